// The search index: it only narrows, so a run that asks it finds exactly
// what a scan finds; a file it cannot trust is never used and is built
// again; what was typed is looked up as text, never as query syntax.
#include "search/SearchIndex.h"

#include "SearchTestSupport.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "search/HadithSearch.h"
#include "search/IndexKey.h"
#include "search/SearchIndexes.h"
#include "search/SearchMatch.h"
#include "search/SearchMemory.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Words of a generated library: English in several letter cases and with
// markup, Arabic with and without marks, hamza forms, the scripture's
// spelling with small letters, and characters that mean something to SQL
// or to a full-text query.
const char* const LibraryWords[] = {"prayer",     "Prayer",    "PRAYER",
                                    "prayers",    "pray",      "<B>fasting</B>",
                                    "charity,",   "faith.",    "the",
                                    "The",        "messenger", "Allah",
                                    "intentions", "deeds",     "50%",
                                    "\"quoted\"", "it's",      "a*b",
                                    "OR",         "NEAR",      "AND",
                                    "x-y",        "قال",       "رسول",
                                    "الله",       "الصلاة",    "الصَّلَاةُ",
                                    "ٱلصَّلَوٰةَ",     "الزَّكَوٰةِ",    "أبي",
                                    "إلى",        "سماء",      "ءامنوا",
                                    "مسئول",      "هريرة",     "يصيبها",
                                    "الإيمان",    "بِٱلْحَقِّ",     "عَلَىٰ",
                                    "مُوسَىٰ",       "والصلاة",   "فالصلاة",
                                    "الصلوات",    "جاءا",      "<<QVERSE:2:43>>"};

TCollectionSource GeneratedLibrary(int Count) {
    std::mt19937 Rng(31u);
    std::vector<std::string> Texts;
    for (int N = 1; N <= Count; ++N) {
        // The generator seed is fixed, so every run builds the same library and a failed
        // comparison repeats exactly.
        std::string Text = N % 3 ? "<DIV DIR=RTL>" : "";
        // `Rng() % 40` gives 0 to 39, so each hadith has 4 to 43 words drawn from `LibraryWords`,
        // repeats allowed.
        const size_t Words = 4 + Rng() % 40;
        for (size_t W = 0; W < Words; ++W) {
            // A space goes only between words, so a text never starts with a space. Only hadiths
            // with the markup prefix have a space right after it.
            if (W)
                Text += ' ';
            Text += LibraryWords[Rng() % std::size(LibraryWords)];
        }
        // Hadiths 37, 74, 111 and so on end with a byte that is not valid UTF-8 on its own. This
        // makes index and scan meet undecodable text in the same hadiths.
        if (N % 37 == 0)
            Text += " bad \xC3 byte";
        Texts.push_back(Text);
    }
    return TextCollection(Texts, "Generated Library");
}

// What a run reports: each hit with the spelling that matched and where.
struct TRunResult {
    // Each hit is the hadith number, the spelling that matched and its position. Vector equality
    // means two runs agree only if they report the same hits in the same order.
    std::vector<std::tuple<int, std::string, int>> Hits;
    bool operator==(const TRunResult& Other) const { return Hits == Other.Hits; }
};

// Runs one search whose options never change during the run, and collects every match. A null
// `Narrowing` makes it a plain scan. A given `Memory` lets the run keep or reuse prepared texts
// across calls.
TRunResult RunWith(const THadithHelper& Coll, const TSearchOptions& Options,
                   const TSearchNarrowing& Narrowing, TSearchMemory* Memory = nullptr) {
    TRunResult Result;
    // The options callback returns the same copy each time it is asked, so nothing changes
    // mid-run. The match callback records every hit the run reports.
    RunHadithSearch(
        Coll, true, [&] { return Options; }, nullptr, Memory, nullptr,
        [&](int N, const TSearchMatch& M) { Result.Hits.emplace_back(N, M.Spelling, M.Position); },
        Narrowing);
    return Result;
}

// Uses `EXPECT` rather than `ASSERT` so that a failed build or open still returns, possibly with a
// null index. Every caller then asserts the pointer itself.
std::unique_ptr<TSearchIndex> BuildIndex(const THadithHelper& Coll, const std::string& File) {
    const TIndexIdentity Identity = IndexIdentityOf(Coll);
    EXPECT_TRUE(TSearchIndex::Build(Coll, Identity, File));
    // `Why` starts as `Missing`, so an `Open` that never sets it cannot pass the check against
    // `Ready`.
    TIndexCheck Why = TIndexCheck::Missing;
    auto Index = TSearchIndex::Open(File, Identity, &Why);
    EXPECT_EQ(Why, TIndexCheck::Ready) << IndexCheckText(Why);
    return Index;
}

// Option sets a window can give: whole word or part, letter case, folding,
// other spellings, word forms.
std::vector<TSearchOptions> OptionSets(const std::string& Text) {
    // Yields ten sets per text: all eight combinations of the three flags, then one with other
    // spellings and one with word forms. For example, `Bits` 5 sets the first constructor flag and
    // `IgnoreMarks` and clears the second flag.
    std::vector<TSearchOptions> Sets;
    for (int Bits = 0; Bits < 8; ++Bits) {
        TSearchOptions O(Text, Bits & 1, Bits & 2);
        O.IgnoreMarks = Bits & 4;
        Sets.push_back(O);
    }
    TSearchOptions Spellings(Text, false, true);
    // Of these three spellings, "prayers" and "الصلوات" occur in the generated library and
    // "Hijama" occurs in none of its words.
    Spellings.OtherSpellings = {"prayers", "الصلوات", "Hijama"};
    Sets.push_back(Spellings);
    TSearchOptions Forms(Text, false, true);
    // Word forms are tried only with the flags (false, true), not across all eight combinations.
    Forms.WordForms = true;
    Sets.push_back(Forms);
    return Sets;
}

// Typed texts: words, parts of words, phrases, markup, Arabic with and
// without marks and hamza, short ones the index cannot narrow, and query
// or SQL syntax that must be looked for as text.
const char* const TypedTexts[] = {"prayer",
                                  "PRAYER",
                                  "pray",
                                  "ray",
                                  "er",
                                  "the messenger",
                                  "faith",
                                  "Faith.",
                                  "<B>",
                                  "fasting</B>",
                                  "DIV DIR",
                                  "font",
                                  "Allah",
                                  "narrated",
                                  "Narrated by",
                                  "الصلاة",
                                  "الصَّلَاةُ",
                                  "الصلوة",
                                  "صلاة",
                                  "الزكاة",
                                  "الزكوة",
                                  "أبي",
                                  "ابي",
                                  "سماء",
                                  "سماء ءامنوا",
                                  "امنوا",
                                  "جاء",
                                  "مسؤول",
                                  "مسئول",
                                  "على",
                                  "موسى",
                                  "موسا",
                                  "بالحق",
                                  "رسول الله",
                                  "هريرة",
                                  "الإيمان",
                                  "ه",
                                  "لا",
                                  "50%",
                                  "%",
                                  "\"quoted\"",
                                  "\"",
                                  "it's",
                                  "'",
                                  "a*b",
                                  "*",
                                  "OR",
                                  "prayer OR fasting",
                                  "NEAR(prayer fasting)",
                                  "k: prayer",
                                  "-x",
                                  "x-y",
                                  "'); DROP TABLE meta; --",
                                  "\" OR 1=1 --",
                                  "QVERSE",
                                  "[Al-Qur'an 2:43]",
                                  "Qur'an",
                                  "\xC3 byte",
                                  "bad",
                                  "nothing like it"};

} // namespace

TEST(SearchIndex, RunsWithTheIndexFindExactlyWhatAScanFinds) {
    TFakeShell Shell;
    TTempDir Dir;
    std::vector<std::unique_ptr<THadithHelper>> Collections;
    // The generated library comes first; every `.dbh` collection in the built content folder is
    // then added to it.
    Collections.push_back(LoadCollection(Dir, GeneratedLibrary(300)));
    if (const std::string Built = BuiltContentDir(); !Built.empty())
        for (const auto& Entry : fs::directory_iterator(Built))
            if (Entry.path().extension() == ".dbh")
                Collections.push_back(std::make_unique<THadithHelper>(Entry.path().string()));
    // At least one built collection is required besides the generated one, so the comparison also
    // covers real content.
    ASSERT_GE(Collections.size(), 2u) << "the built content is missing";

    int Compared = 0;
    int Narrowed = 0;
    for (const auto& Coll : Collections) {
        // The scan keeps the prepared texts after its first run and then
        // only matches, as it does for a repeated search.
        TSearchMemory Memory;
        ASSERT_TRUE(Coll && Coll->IsValid());
        // Each collection's index file sits in the temporary folder and is named after the
        // collection file's stem.
        std::unique_ptr<TSearchIndex> Index =
            BuildIndex(*Coll, Dir.File(fs::path(Coll->FileName()).stem().string() + ".idx"));
        // And runs through the index with the texts at hand, which skip
        // lookups of common words.
        TSearchMemory IndexMemory;
        // A throwaway search for "x" loads the prepared texts into `IndexMemory`. The next line
        // checks they are there before any warm run relies on them.
        RunWith(*Coll, TSearchOptions("x", false, false), nullptr, &IndexMemory);
        ASSERT_NE(IndexMemory.TextsOf(*Coll), nullptr);
        ASSERT_TRUE(Index);
        // Words of the collection's own texts join the typed ones.
        std::vector<std::string> Texts(std::begin(TypedTexts), std::end(TypedTexts));
        // The step is about a twelfth of the count, and at least 1. With 300 hadiths the step is
        // 25, so hadiths 1, 26, …, 276 give 12 samples.
        for (int N = 1; N <= Coll->HadithCount(); N += std::max(1, Coll->HadithCount() / 12)) {
            const std::string Text = PreparedSearchText(*Coll, N);
            const size_t At = Text.size() / 2;
            // Takes the word after the first space at or past the middle. If no later space
            // follows, the length becomes huge and `substr` runs to the end: "a bc def" has size
            // 8, so `At` is 4, `Start` is 4 and the word is "def". A text with no space past the
            // middle adds nothing.
            const size_t Start = Text.find(' ', At);
            if (Start != std::string::npos)
                Texts.push_back(Text.substr(Start + 1, Text.find(' ', Start + 1) - Start - 1));
        }
        for (const std::string& Text : Texts) {
            for (const TSearchOptions& Options : OptionSets(Text)) {
                // `Used` records whether the index answered with a list rather than declining. It
                // feeds the count of narrowed searches.
                bool Used = false;
                const TRunResult WithIndex =
                    RunWith(*Coll, Options,
                            [&](const THadithHelper&, const TSearchOptions& O, bool InMemory) {
                                // An empty optional means the index cannot narrow this search, and
                                // the run falls back to scanning every hadith.
                                auto Found = Index->Candidates(O, InMemory);
                                Used = Found.has_value();
                                return Found;
                            });
                // Repeats the index run with the prepared texts at hand, where common words may be
                // matched in memory instead of looked up.
                const TRunResult Warm = RunWith(
                    *Coll, Options,
                    [&](const THadithHelper&, const TSearchOptions& O, bool InMemory) {
                        // `IndexMemory` was filled above, so every narrowing call in this run must
                        // be told the texts are in memory.
                        EXPECT_TRUE(InMemory);
                        return Index->Candidates(O, InMemory);
                    },
                    &IndexMemory);
                // Having the texts at hand may change how candidates are found, but never what the
                // run reports.
                EXPECT_EQ(Warm, WithIndex) << Coll->CollectionName() << ": \"" << Text << "\"";
                // The scan reuses one `Memory` across all texts and options of this collection.
                // The check therefore also covers a scan that only matches already-prepared texts.
                EXPECT_EQ(WithIndex, RunWith(*Coll, Options, nullptr, &Memory))
                    << Coll->CollectionName() << ": \"" << Text << "\" case "
                    << Options.CaseSensitive << " whole " << Options.WholeWord << " marks "
                    << Options.IgnoreMarks << " forms " << Options.WordForms;
                // No query may leave the index in its failed state, even typed query or SQL
                // syntax.
                EXPECT_FALSE(Index->Failed()) << Text;
                ++Compared;
                Narrowed += Used;
            }
        }
    }
    // With 60 typed texts and 10 option sets each, even one collection passes 100 comparisons.
    EXPECT_GE(Compared, 100);
    // Most searches were answered through the index, not by scanning.
    EXPECT_GT(Narrowed, Compared / 2);
}

TEST(SearchIndex, NarrowsToTheHadithsThatHoldTheTextAndFallsBackWhenItCannot) {
    TFakeShell Shell;
    TTempDir Dir;
    auto Coll =
        LoadCollection(Dir, TextCollection({"The prayer at night.", "Fasting in the month.",
                                            "قال الصَّلَاةُ", "أقيموا ٱلصَّلَوٰةَ", "nothing here"}));
    ASSERT_TRUE(Coll);
    auto Index = BuildIndex(*Coll, Dir.File("c.idx"));
    ASSERT_TRUE(Index);
    // `Expected` holds the 1-based hadiths the index names. An empty optional means the index
    // declines and the run must scan; an empty list means it answers that no hadith can hold the
    // text.
    struct TCase {
        const char* Text;
        bool IgnoreMarks;
        std::optional<std::vector<int>> Expected;
    } Cases[] = {
        {"prayer", false, std::vector<int>{1}},
        {"PRAYER", false, std::vector<int>{1}},
        {"month", false, std::vector<int>{2}},
        {"absent", false, std::vector<int>{}},
        {"الصلاة", false, std::vector<int>{3}},
        // A folded search also reads every hadith in the scripture's spelling.
        {"الصلاة", true, std::vector<int>{3, 4}},
        {"at", false, std::nullopt},
        {"\xC3 x", false, std::nullopt},
    };
    for (const TCase& C : Cases) {
        TSearchOptions O(C.Text, false, false);
        O.IgnoreMarks = C.IgnoreMarks;
        // "PRAYER" yields hadith 1, whose text holds only lowercase "prayer", so with these flags
        // the lookup does not tell letter case apart. "at" and "\xC3 x" are declined, not answered
        // empty.
        EXPECT_EQ(Index->Candidates(O), C.Expected) << C.Text;
    }
}

// With every text at hand, a word whose trigrams all stand in most hadiths
// is matched against them all rather than looked up; phrases and rarer
// words are still looked up.
TEST(SearchIndex, CommonWordsAreNotLookedUpWhenTheTextsAreAtHand) {
    TFakeShell Shell;
    TTempDir Dir;
    auto Coll = LoadCollection(Dir, TextCollection({"Prayer at night.", "prayer at dawn",
                                                    "the prayer in the month", "fasting"}));
    ASSERT_TRUE(Coll);
    auto Index = BuildIndex(*Coll, Dir.File("c.idx"));
    ASSERT_TRUE(Index);
    // "prayer" stands in three of the four hadiths, so it counts as common in either letter case.
    // "prayers" stands in none and "fasting" in one, so neither counts.
    EXPECT_TRUE(Index->CommonKey("prayer"));
    EXPECT_TRUE(Index->CommonKey("PRAYER"));
    EXPECT_FALSE(Index->CommonKey("fasting"));
    EXPECT_FALSE(Index->CommonKey("prayers"));
    struct TCase {
        const char* Text;
        bool InMemory;
        std::optional<std::vector<int>> Expected;
    } Cases[] = {
        {"prayer", false, std::vector<int>{1, 2, 3}},
        {"prayer", true, std::nullopt},
        {"Prayer", true, std::nullopt},
        {"prayer at", true, std::vector<int>{1, 2}},
        {"fasting", true, std::vector<int>{4}},
    };
    // Without the texts in memory, a common word is still looked up. With them, it is declined so
    // the run matches every text directly. The phrase "prayer at" skips hadith 3, whose text has
    // "prayer in", so it still narrows.
    for (const TCase& C : Cases)
        EXPECT_EQ(Index->Candidates(TSearchOptions(C.Text, false, true), C.InMemory), C.Expected)
            << C.Text << " " << C.InMemory;
}

TEST(SearchIndex, QueriesQuoteTheWholeTextSoTypedSyntaxIsText) {
    // The whole typed text becomes one quoted string, so OR inside it is a word, not an operator.
    EXPECT_EQ(KeyQuery("a OR b"), "\"a OR b\"");
    // An inner double quote is doubled, so `say "no"` stays one quoted string.
    EXPECT_EQ(KeyQuery("say \"no\""), "\"say \"\"no\"\"\"");
    EXPECT_FALSE(LongEnoughKey("ab"));
    // "قا" is four bytes in UTF-8 but only two letters, and fails like "ab". The length rule
    // counts letters, not bytes, and three are needed.
    EXPECT_FALSE(LongEnoughKey("قا"));
    EXPECT_TRUE(LongEnoughKey("قال"));
}

TEST(SearchIndex, ChangedOptionsDuringARunApplyFromTheHadithAfterTheLastOneRead) {
    TFakeShell Shell;
    TTempDir Dir;
    auto Coll = LoadCollection(
        Dir, TextCollection({"alpha", "beta", "alpha beta", "beta", "alpha", "gamma beta"}));
    ASSERT_TRUE(Coll);
    auto Index = BuildIndex(*Coll, Dir.File("c.idx"));
    ASSERT_TRUE(Index);
    // After the first hit the window's text changes from alpha to beta.
    auto Run = [&](const TSearchNarrowing& Narrowing) {
        bool Hit = false;
        // The options callback is asked again as the run goes on. `Hit` flips at the first
        // reported hadith, so later hadiths are searched for "beta".
        return RunHadithSearch(
            *Coll, true, [&] { return TSearchOptions(Hit ? "beta" : "alpha", false, true); },
            [&](int) { Hit = true; }, nullptr, nullptr, nullptr, Narrowing);
    };
    const std::vector<int> Scan = Run(nullptr);
    // Hadith 1 matches "alpha". From hadith 2 on the text is "beta", found in 2, 3, 4 and 6;
    // hadith 5 holds only alpha.
    EXPECT_EQ(Scan, (std::vector<int>{1, 2, 3, 4, 6}));
    // The index run must narrow again with the new text from the hadith after the last one read.
    // Reusing the alpha candidates would miss 2, 4 and 6.
    EXPECT_EQ(Run([&](const THadithHelper&, const TSearchOptions& O, bool InMemory) {
                  return Index->Candidates(O, InMemory);
              }),
              Scan);
}

TEST(SearchIndex, AHadithThatCannotBeReadRaisesAsInAScan) {
    TFakeShell Shell;
    TTempDir Dir;
    auto Coll = LoadCollection(Dir, TextCollection({"alpha one", "beta", "alpha two"}));
    ASSERT_TRUE(Coll);
    const std::string File = Coll->FileName();
    // The collection is closed before its file is rewritten below.
    Coll.reset();
    // The record of hadith 2 no longer deciphers.
    std::string Text;
    ASSERT_TRUE(LoadFileText(File, Text));
    TStringList Lines = TextToLines(Text);
    Lines[7 + 2] = "!!not a line!!";
    std::string Joined;
    for (const std::string& Line : Lines)
        Joined += Line + "\r\n";
    ASSERT_TRUE(SaveTextToFile(Joined, File));
    Coll = std::make_unique<THadithHelper>(File);
    // The changed collection still loads all three hadith lines, so the failure surfaces only when
    // hadith 2 is read during the search.
    ASSERT_EQ(Coll->HadithLines().size(), 3u); // loaded, though its fingerprint now fails
    auto Index = BuildIndex(*Coll, Dir.File("c.idx"));
    ASSERT_TRUE(Index);
    // The same search runs once as a scan and once narrowed, and both must behave alike.
    for (const bool UseIndex : {false, true}) {
        std::vector<int> Seen;
        const TSearchNarrowing Narrowing = [&](const THadithHelper&, const TSearchOptions& O,
                                               bool InMemory) {
            return Index->Candidates(O, InMemory);
        };
        EXPECT_THROW(RunHadithSearch(
                         *Coll, true, [] { return TSearchOptions("alpha", false, true); },
                         [&](int N) { Seen.push_back(N); }, nullptr, nullptr, nullptr,
                         UseIndex ? Narrowing : nullptr),
                     ETxError);
        // Hadith 1 is reported, then reading hadith 2 throws, so hadith 3 is never reached in
        // either mode.
        EXPECT_EQ(Seen, std::vector<int>{1}) << UseIndex;
    }
}

namespace {

std::string ReadBytes(const std::string& File) {
    std::ifstream In(File, std::ios::binary);
    // Reads the whole file in binary mode. A missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteBytes(const std::string& File, const std::string& Bytes) {
    // Truncates first, so writing "" leaves an empty file and shorter bytes leave no tail of the
    // old content.
    std::ofstream(File, std::ios::binary | std::ios::trunc) << Bytes;
}

void SetMeta(const std::string& File, const std::string& Key, const std::string& Value) {
    sqlite3* Db = nullptr;
    // A failed `ASSERT` here returns only from this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(File.c_str(), &Db), SQLITE_OK);
    const std::string Sql = "UPDATE meta SET value = '" + Value + "' WHERE key = '" + Key + "'";
    EXPECT_EQ(sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(Db);
}

class SearchIndexes : public ::testing::Test {
protected:
    // Two collections, "Own" and "Other", are loaded. `IndexFile` is where the indexes object
    // would place Own's index, named by its fingerprint under the index folder.
    void SetUp() override {
        Coll = LoadCollection(
            Dir, TextCollection(
                     {"The prayer at night.", "Fasting.", "prayer and fasting", "nothing"}, "Own"));
        Other = LoadCollection(Dir, TextCollection({"another collection's prayer"}, "Other"));
        ASSERT_TRUE(Coll && Other);
        Identity = IndexIdentityOf(*Coll);
        IndexFile = TSearchIndex::FileNameFor(Folder(), Identity.Fingerprint);
    }
    std::string Folder() const { return Dir.Path() + "index"; }

    // Prepares the indexes of the collection as the program does at start.
    std::unique_ptr<TSearchIndexes> Prepared(std::vector<TIndexProgress>* Reports = nullptr) {
        auto Indexes = std::make_unique<TSearchIndexes>(Folder());
        if (Reports)
            Indexes->SetOnProgress([Reports](const TIndexProgress& P) { Reports->push_back(P); });
        Indexes->Prepare({Coll->FileName()});
        Indexes->WaitIdle();
        return Indexes;
    }

    // Searches Own for "prayer" through whatever narrowing the indexes offer. Hadiths 1 and 3 are
    // expected whether or not an index exists.
    std::vector<int> Found(TSearchIndexes& Indexes) {
        return RunHadithSearch(
            *Coll, true, [] { return TSearchOptions("prayer", false, true); }, nullptr, nullptr,
            nullptr, nullptr, Indexes.Narrowing());
    }

    TFakeShell Shell;
    TTempDir Dir;
    std::unique_ptr<THadithHelper> Coll;
    std::unique_ptr<THadithHelper> Other;
    TIndexIdentity Identity;
    std::string IndexFile;
};

} // namespace

TEST_F(SearchIndexes, BuildsAPrivateFileNamedByTheFingerprintAndNarrowsWithIt) {
    auto Indexes = Prepared();
    ASSERT_TRUE(Indexes->IndexOf(*Coll));
    struct stat Info {};
    ASSERT_EQ(::stat(IndexFile.c_str(), &Info), 0);
    // Only the owner may read or write the index file.
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
    EXPECT_EQ(fs::path(IndexFile).parent_path(), fs::path(Folder()));
    // After a finished build the folder holds exactly one entry: no part file or other leftover
    // remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
    EXPECT_EQ(Indexes->Candidates(*Coll, TSearchOptions("prayer", false, true)),
              (std::vector<int>{1, 3}));
    // Another collection is never answered from this index.
    EXPECT_EQ(Indexes->Candidates(*Other, TSearchOptions("prayer", false, true)), std::nullopt);
    EXPECT_EQ(Found(*Indexes), (std::vector<int>{1, 3}));
}

TEST_F(SearchIndexes, AnIndexThatFailsItsCheckIsBuiltAgain) {
    std::string OthersIndex;
    {
        // Other's index is built outside the index folder, so it is never Prepared's; the "another
        // collection's" case copies it over Own's file.
        const TIndexIdentity OtherIdentity = IndexIdentityOf(*Other);
        OthersIndex = Dir.File("other.idx");
        ASSERT_TRUE(TSearchIndex::Build(*Other, OtherIdentity, OthersIndex));
    }
    // The first Prepare builds a good index; its bytes are kept so each case starts from the same
    // file.
    const std::string Good = [&] {
        Prepared();
        return ReadBytes(IndexFile);
    }();
    struct TCase {
        const char* Name;
        std::function<void()> Damage;
        TIndexCheck Expected;
    } Cases[] = {
        {"cut short", [&] { WriteBytes(IndexFile, Good.substr(0, Good.size() / 2)); },
         TIndexCheck::Damaged},
        {"random bytes",
         [&] {
             std::mt19937 Rng(7);
             std::string Noise(Good.size(), '\0');
             for (char& C : Noise)
                 C = static_cast<char>(Rng());
             WriteBytes(IndexFile, Noise);
         },
         TIndexCheck::Damaged},
        // Bytes changed inside the lists, where the file's own structure
        // still holds: only the checksum tells.
        {"lists changed",
         [&] {
             // Only one block's contents are zeroed and its length is kept, so the database still
             // opens and only the stored checksum disagrees.
             sqlite3* Db = nullptr;
             ASSERT_EQ(sqlite3_open(IndexFile.c_str(), &Db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(Db,
                                    "UPDATE keys_data SET block = zeroblob(length(block)) "
                                    "WHERE id = (SELECT max(id) FROM keys_data)",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(Db);
         },
         TIndexCheck::Damaged},
        {"another version", [&] { SetMeta(IndexFile, "format", "0"); }, TIndexCheck::OtherVersion},
        {"another collection's",
         [&] { fs::copy_file(OthersIndex, IndexFile, fs::copy_options::overwrite_existing); },
         TIndexCheck::OtherCollection},
        {"empty", [&] { WriteBytes(IndexFile, ""); }, TIndexCheck::Damaged},
    };
    for (const TCase& C : Cases) {
        // Every case restores the good file first, so no case sees an earlier case's damage or
        // rebuild.
        WriteBytes(IndexFile, Good);
        C.Damage();
        const TIndexCheck Check = TSearchIndex::Check(IndexFile, Identity);
        // Damage may also be caught by another non-ready check; any verdict but `Ready` is
        // accepted for damaged files.
        EXPECT_TRUE(Check == C.Expected ||
                    (C.Expected == TIndexCheck::Damaged && Check != TIndexCheck::Ready))
            << C.Name << ": " << IndexCheckText(Check);
        // Preparing again must replace the bad file with one that checks ready, and the search
        // must give the same hits.
        auto Indexes = Prepared();
        EXPECT_EQ(TSearchIndex::Check(IndexFile, Identity), TIndexCheck::Ready) << C.Name;
        EXPECT_EQ(Found(*Indexes), (std::vector<int>{1, 3})) << C.Name;
    }
}

TEST_F(SearchIndexes, AFolderThatCannotBeMadeLeavesNoIndexAndOneMessageAndSearchScans) {
    // A file stands where the cache folder should go: not even root can
    // make it.
    WriteBytes(Dir.File("cache"), "a file");
    // The index folder would have to be made inside a plain file, which fails for any user.
    auto Indexes = std::make_unique<TSearchIndexes>(Dir.File("cache") + "/index");
    std::vector<TIndexProgress> Reports;
    Indexes->SetOnProgress([&Reports](const TIndexProgress& P) { Reports.push_back(P); });
    Indexes->Prepare({Coll->FileName()});
    Indexes->WaitIdle();
    // A failure must be reported in exactly one progress message, not once per attempt or not at
    // all.
    int Problems = 0;
    for (const TIndexProgress& P : Reports)
        Problems += !P.Problem.empty();
    EXPECT_EQ(Problems, 1);
    EXPECT_FALSE(Indexes->IndexOf(*Coll));
    // With no index, search scans and still finds hadiths 1 and 3.
    EXPECT_EQ(Found(*Indexes), (std::vector<int>{1, 3}));
}

TEST_F(SearchIndexes, AFullDiskLeavesNoPartialIndexAndOneMessageAndSearchScans) {
    // Writes past this size fail as on a full disk.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Old{};
    getrlimit(RLIMIT_FSIZE, &Old);
    rlimit Small = Old;
    // The limit is 4096 bytes for this process, so the build's writes fail partway.
    Small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    std::vector<TIndexProgress> Reports;
    auto Indexes = Prepared(&Reports);
    // The limit and the signal handler are restored before any check, so a failed check cannot
    // leave later tests under the limit.
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
    int Problems = 0;
    for (const TIndexProgress& P : Reports)
        Problems += !P.Problem.empty();
    EXPECT_EQ(Problems, 1);
    EXPECT_FALSE(Indexes->IndexOf(*Coll));
    // A build cut short must remove its part file, so the folder is left empty.
    EXPECT_TRUE(fs::is_empty(Folder())) << "a part file was left behind";
    EXPECT_EQ(Found(*Indexes), (std::vector<int>{1, 3}));
}

namespace {

// The id of a process that has ended.
pid_t EndedProcess() {
    // The child exits at once and `waitpid` reaps it, so the returned id is no longer a running
    // process.
    const pid_t Child = ::fork();
    if (Child == 0)
        ::_exit(0);
    ::waitpid(Child, nullptr, 0);
    return Child;
}

} // namespace

// Once the installed collections are checked, the files the index made for
// others and those of builds stopped in earlier runs go; nothing else does.
TEST_F(SearchIndexes, ACheckOfTheInstalledCollectionsRemovesOnlyStaleIndexFiles) {
    // Own's index and Other's index are both built in the index folder before the check.
    fs::create_directories(Folder());
    ASSERT_TRUE(TSearchIndex::Build(*Coll, Identity, IndexFile));
    const std::string OthersIndex =
        TSearchIndex::FileNameFor(Folder(), IndexIdentityOf(*Other).Fingerprint);
    ASSERT_TRUE(TSearchIndex::Build(*Other, IndexIdentityOf(*Other), OthersIndex));
    const std::string IndexName = fs::path(IndexFile).filename().string();
    // Part files are named by the owning process id and one more number. The cases pair an ended
    // id, the running parent's id and id 0 with "42".
    const std::string Ended = std::to_string(EndedProcess());
    // A process that still runs: a build of another program under way.
    const std::string Running = std::to_string(::getppid());
    fs::create_directories(Dir.File("outside"));
    const std::string Outside = Dir.Write("outside/Aa0.idx", "not ours to remove");

    // The stale-file check must leave links and subfolders alone even when they carry an
    // index-like name.
    enum TKind { Plain, Link, SubFolder };
    struct TCase {
        std::string Name;
        TKind Kind;
        bool Kept;
    } Cases[] = {
        {IndexName, Plain, true},
        {fs::path(OthersIndex).filename().string(), Plain, false},
        {"Aa0-_=.idx", Plain, false}, // of a collection edition long gone
        {IndexName + ".part-" + Ended + "-42", Plain, false},
        {IndexName + ".part-" + Running + "-42", Plain, true},
        {IndexName + ".part-" + Ended, Plain, true},
        {IndexName + ".part-0-42", Plain, true},
        {"notes.txt", Plain, true},
        {"Aa0.idx.bak", Plain, true},
        {"Aa0.IDX", Plain, true},
        {"a b.idx", Plain, true},
        {".idx", Plain, true},
        {"Bb1.idx", Link, true},
        {"Cc2.idx", SubFolder, true},
    };
    for (const TCase& C : Cases) {
        const std::string Path = Folder() + "/" + C.Name;
        if (C.Kind == Link)
            fs::create_symlink(Outside, Path);
        else if (C.Kind == SubFolder)
            fs::create_directories(Path);
        else if (!fs::exists(Path))
            WriteBytes(Path, "bytes");
    }
    auto Indexes = std::make_unique<TSearchIndexes>(Folder());
    Indexes->PrepareInstalled({Coll->FileName()});
    Indexes->WaitIdle();
    for (const TCase& C : Cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(Folder() + "/" + C.Name)), C.Kept) << C.Name;
    // The link's target outside the folder must be left unread and unchanged.
    EXPECT_EQ(ReadBytes(Outside), "not ours to remove");
    EXPECT_EQ(Found(*Indexes), (std::vector<int>{1, 3}));
}

// An import queues its one new collection: the indexes of the others stay,
// and so does the new one's when it is queued while the installed set is
// still being checked.
TEST_F(SearchIndexes, ACollectionQueuedAloneKeepsTheIndexesOfTheOthers) {
    const std::string OthersIndex =
        TSearchIndex::FileNameFor(Folder(), IndexIdentityOf(*Other).Fingerprint);
    auto Indexes = std::make_unique<TSearchIndexes>(Folder());
    // Both collections are checked and indexed. Queuing Other alone afterwards must not drop Own's
    // index.
    Indexes->PrepareInstalled({Coll->FileName(), Other->FileName()});
    Indexes->WaitIdle();
    Indexes->Prepare({Other->FileName()});
    Indexes->WaitIdle();
    EXPECT_TRUE(fs::exists(IndexFile));
    EXPECT_TRUE(fs::exists(OthersIndex));
    EXPECT_TRUE(Indexes->IndexOf(*Coll) && Indexes->IndexOf(*Other));

    // The worker is held in its check of the installed set while the other
    // collection is queued.
    std::promise<void> Held;
    std::promise<void> Release;
    std::shared_future<void> Released = Release.get_future().share();
    // Only the first progress report blocks, and it keeps the worker inside its check of the
    // installed set until `Release` is set.
    std::atomic<bool> First{true};
    Indexes->SetOnProgress([&](const TIndexProgress&) {
        if (First.exchange(false)) {
            Held.set_value();
            Released.wait();
        }
    });
    Indexes->PrepareInstalled({Coll->FileName()});
    // Other is queued only after the worker is known to be held, so the queuing always happens
    // during the check.
    Held.get_future().wait();
    Indexes->Prepare({Other->FileName()});
    Release.set_value();
    Indexes->WaitIdle();
    // Later runs report without the hold.
    Indexes->SetOnProgress(nullptr);
    EXPECT_TRUE(fs::exists(OthersIndex));
    EXPECT_TRUE(Indexes->IndexOf(*Other));

    // Left out of the next installed set, it is gone: file and index.
    Indexes->PrepareInstalled({Coll->FileName()});
    Indexes->WaitIdle();
    EXPECT_FALSE(fs::exists(OthersIndex));
    EXPECT_FALSE(Indexes->IndexOf(*Other));
    EXPECT_TRUE(fs::exists(IndexFile));
    EXPECT_EQ(Found(*Indexes), (std::vector<int>{1, 3}));
}

TEST_F(SearchIndexes, AStaleFileThatCannotBeRemovedStays) {
    fs::create_directories(Folder());
    const std::string Stale = Folder() + "/Aa0.idx";
    WriteBytes(Stale, "bytes");
    ::chmod(Folder().c_str(), 0555);
    // Run apart, as a user without the right to change the folder even when
    // the tests run as root.
    const pid_t Child = ::fork();
    if (Child == 0) {
        // Exit codes 100 and 101 mark a failed setup, apart from the count of removed files
        // returned on success.
        if (::chdir(Folder().c_str()) != 0)
            ::_exit(100);
        // Root ignores the folder's permission bits, so a root child first switches to user and
        // group 65534.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(101);
        ::_exit(RemoveStaleIndexFiles(".", {}));
    }
    int Status = -1;
    ::waitpid(Child, &Status, 0);
    ::chmod(Folder().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(Status));
    // The child's exit status is the number of files it removed, which must be 0.
    EXPECT_EQ(WEXITSTATUS(Status), 0) << "none removed";
    EXPECT_TRUE(fs::exists(Stale));
    // With write permission back, the same stale file is removed and counted as 1.
    EXPECT_EQ(RemoveStaleIndexFiles(Folder(), {}), 1);
    EXPECT_FALSE(fs::exists(Stale));
}
