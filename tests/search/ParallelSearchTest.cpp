// Runs over a whole collection decipher ahead on worker threads: the search
// and the scripture list must give exactly what reading the hadiths one by
// one in order gives, errors included, and no worker may outlive a run.
#include "SearchTestSupport.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "data/WorkAhead.h"
#include "search/HadithSearch.h"
#include "search/SearchMemory.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

size_t ThreadCount() {
    size_t Count = 0;
    for (const auto& Entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)Entry;
        ++Count;
    }
    return Count;
}

// Worker threads end just after join returns; the kernel may list them a
// moment longer.
bool BackTo(size_t Threads) {
    for (int Try = 0; Try < 200 && ThreadCount() != Threads; ++Try)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ThreadCount() == Threads;
}

const int Records = 1500; // many windows of results ahead

// Hadith N's text; some quote scripture, some are empty.
std::string PlainText(int N) {
    if (N % 97 == 0)
        return std::string();
    std::string Text = "Hadith " + std::to_string(N) + (N % 3 ? " they pray" : " the prayer");
    if (N % 11 == 0)
        Text += " <<QVERSE:2:" + std::to_string(N % 286 + 1) + ">>";
    if (N % 5 == 0)
        Text += " <B>Pray</B>";
    return Text;
}

TCollectionSource Numbered(const std::string& Name, const std::string& Format,
                           const std::string& (*Word)(int)) {
    TCollectionSource S = TextCollection({}, Name);
    S.TextFormat = Format;
    for (int N = 1; N <= Records; ++N)
        S.Records.push_back({"chain", PlainText(N) + " " + Word(N)});
    return S;
}

const std::string& NoWord(int) {
    static const std::string None;
    return None;
}

// Arabic words in code page 1256, and the same as character references.
const std::string& CodePageWord(int N) {
    static const std::string Words[] = {"\xC7\xE1\xD5\xE1\xC7\xC9", "\xD5\xE6\xE3"};
    return Words[N % 2];
}
const std::string& NcrWord(int N) {
    static const std::string Words[] = {"&#1575;&#1604;&#1589;&#1604;&#1575;&#1577;",
                                        "&#1589;&#1608;&#1605;"};
    return Words[N % 2];
}

// Replaces the stored line of hadith N with text that is not Base64.
void DamageRecord(const std::string& File, int N) {
    std::string Text;
    ASSERT_TRUE(LoadFileText(File, Text));
    TStringList Lines = TextToLines(Text);
    Lines[static_cast<size_t>(7 + N)] = "!!not a line!!";
    std::string Joined;
    for (size_t I = 0; I < Lines.size(); ++I)
        Joined += Lines[I] + "\r\n";
    ASSERT_TRUE(SaveTextToFile(Joined, File));
}

struct TOutcome {
    std::vector<int> Hits;
    std::string Error; // the message of the exception that ended the run
    bool operator==(const TOutcome& O) const { return Hits == O.Hits && Error == O.Error; }
};

std::ostream& operator<<(std::ostream& Out, const TOutcome& O) {
    return Out << O.Hits.size() << " hits, error \"" << O.Error << "\"";
}

// Reading the hadiths one at a time, as a search did before it ran ahead.
TOutcome Sequential(const THadithHelper& C, const TSearchOptions& O) {
    TOutcome Result;
    try {
        for (int N = 1; N <= C.HadithCount(); ++N)
            if (SearchHadith(C, N, O.SearchText, O.CaseSensitive, O.WholeWord) != -1)
                Result.Hits.push_back(N);
    } catch (const ETxError& E) {
        Result.Error = E.what();
    }
    return Result;
}

TOutcome RunParallel(const THadithHelper& C, const TSearchOptions& O, TSearchMemory* Memory) {
    TOutcome Result;
    try {
        const std::vector<int> Hits = RunHadithSearch(
            C, true, [&] { return O; }, [&](int N) { Result.Hits.push_back(N); }, Memory);
        EXPECT_EQ(Hits, Result.Hits);
    } catch (const ETxError& E) {
        Result.Error = E.what();
    }
    return Result;
}

class ParallelSearch : public ::testing::Test {
protected:
    void SetUp() override { ResetVerification(); }
    void TearDown() override { ResetVerification(); }

    std::unique_ptr<THadithHelper> Load(const TCollectionSource& Source, int Damaged = 0) {
        InitLineCipher();
        const std::string File = Dir.File(Source.Name + ".dbh");
        if (!WriteCollectionFile(File, Source))
            return nullptr;
        if (Damaged)
            DamageRecord(File, Damaged);
        return std::make_unique<THadithHelper>(File);
    }

    TFakeShell Shell;
    TTempDir Dir;
};

TEST_F(ParallelSearch, GivesTheHitsAndErrorsOfReadingOneByOne) {
    std::vector<std::unique_ptr<THadithHelper>> Collections;
    Collections.push_back(Load(Numbered("Plain", "PLAIN", NoWord)));
    Collections.push_back(Load(Numbered("CodePage", "CODEPAGE[1256]", CodePageWord)));
    Collections.push_back(Load(Numbered("Ncr", "NCR", NcrWord)));
    Collections.push_back(Load(Numbered("Damaged", "PLAIN", NoWord), 1234));
    for (const auto& C : Collections)
        ASSERT_TRUE(C && C->HadithLines().size() == Records) << C->LoadError();

    const TSearchOptions Options[] = {
        {"pray", false, true},
        {"Pray", true, false},
        {"[Al-Qur'an 2:", false, false},
        {"&#1589;", false, false},
        {"hadith 1499", false, true},
        {"", false, true}, // never looks at a hadith, so never meets the damage
    };
    for (const auto& C : Collections) {
        TSearchMemory Memory;
        for (const TSearchOptions& O : Options) {
            const TOutcome Expected = Sequential(*C, O);
            const std::string Where = C->CollectionName() + " \"" + O.SearchText + "\"";
            EXPECT_EQ(RunParallel(*C, O, nullptr), Expected) << Where;
            // Through the memory: filled by a complete run, then only matched.
            EXPECT_EQ(RunParallel(*C, O, &Memory), Expected) << Where;
            EXPECT_EQ(RunParallel(*C, O, &Memory), Expected) << Where;
        }
        EXPECT_EQ(Memory.TextsOf(*C) != nullptr, C->CollectionName() != "Damaged");
    }
    // The damage is met where it lies, after the hits before it.
    const TOutcome Damaged = RunParallel(*Collections[3], Options[0], nullptr);
    EXPECT_NE(Damaged.Error.find("Base64"), std::string::npos);
    EXPECT_FALSE(Damaged.Hits.empty());
    EXPECT_LT(Damaged.Hits.back(), 1234);
    EXPECT_TRUE(RunParallel(*Collections[1], Options[3], nullptr).Hits.size() > Records / 3);
}

TEST_F(ParallelSearch, MemoryHoldsOnlyTheCollectionSearchedLast) {
    auto A = Load(Numbered("A", "PLAIN", NoWord));
    auto B = Load(Numbered("B", "PLAIN", NoWord));
    TSearchMemory Memory;
    const TSearchOptions O{"pray", false, true};
    RunParallel(*A, O, &Memory);
    EXPECT_NE(Memory.TextsOf(*A), nullptr);
    RunParallel(*B, O, &Memory);
    EXPECT_EQ(Memory.TextsOf(*A), nullptr);
    ASSERT_NE(Memory.TextsOf(*B), nullptr);
    // A collection object loaded anew is not the one remembered.
    const std::string File = B->FileName();
    B.reset();
    THadithHelper Again(File);
    EXPECT_EQ(Memory.TextsOf(Again), nullptr);
    // A repeated run reads nothing: the options are still asked per hadith.
    int Asked = 0;
    auto Hits = RunHadithSearch(
        *A, true,
        [&] {
            ++Asked;
            return O;
        },
        nullptr, &Memory);
    auto Repeat = RunHadithSearch(
        *A, true,
        [&] {
            ++Asked;
            return O;
        },
        nullptr, &Memory);
    EXPECT_EQ(Hits, Repeat);
    EXPECT_EQ(Asked, 2 * Records);
}

TEST_F(ParallelSearch, NoWorkerOutlivesAStoppedFailedOrAbandonedRun) {
    auto C = Load(Numbered("Plain", "PLAIN", NoWord));
    auto Damaged = Load(Numbered("Damaged", "PLAIN", NoWord), 700);
    const size_t Before = ThreadCount();
    const TSearchOptions O{"pray", false, true};

    // Stopped a few hadiths in (the window was closed): workers were running.
    size_t During = 0;
    const auto Hits = RunHadithSearch(
        *C, true, [&] { return O; }, nullptr, nullptr,
        [&] {
            During = std::max(During, ThreadCount());
            return Shell.EventRuns > 20;
        });
    EXPECT_GT(During, Before);
    EXPECT_TRUE(BackTo(Before));
    EXPECT_FALSE(Hits.empty());
    EXPECT_LE(Hits.back(), 20);

    // Ended by a damaged record.
    EXPECT_THROW(RunHadithSearch(*Damaged, true, [&] { return O; }), ETxError);
    EXPECT_TRUE(BackTo(Before));

    // Ended by the caller's own exception from inside the run.
    EXPECT_THROW(RunHadithSearch(
                     *C, true, [&] { return O; }, [](int) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_TRUE(BackTo(Before));

    // Work still under way when the run is dropped.
    std::atomic<int> Started{0};
    {
        TWorkAhead<int> Ahead(1, 100000, [&](int N) {
            ++Started;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return N;
        });
        EXPECT_EQ(Ahead.Take().Value, 1);
        EXPECT_EQ(Ahead.Take().Value, 2);
    }
    EXPECT_LT(Started.load(), 100000);
    EXPECT_TRUE(BackTo(Before));
}

TEST_F(ParallelSearch, ScriptureListMatchesReadingOneByOneAndIsKept) {
    auto C = Load(Numbered("Plain", "PLAIN", NoWord));
    TStringList Expected;
    for (int N = 1; N <= Records; ++N)
        if (ContainsText(ScriptureTagOpen, C->GetHadithText(N)))
            Expected.push_back(CollectionLinkKey(C->CollectionName(), N));
    TStringList List{"kept"};
    C->ListScriptureHadiths(List, false, false);
    EXPECT_EQ(List, Expected);
    TStringList Again{"kept"};
    C->ListScriptureHadiths(Again, true, false);
    ASSERT_EQ(Again.size(), Expected.size() + 1);
    EXPECT_EQ(TStringList(Again.begin() + 1, Again.end()), Expected);

    // A damaged record raises with the entries before it listed, every time.
    auto Damaged = Load(Numbered("Damaged", "PLAIN", NoWord), 800);
    const auto Before800 = std::count_if(Expected.begin(), Expected.end(),
                                         [](const auto& Key) { return LinkKeyNumber(Key) < 800; });
    for (int Round = 0; Round < 2; ++Round) {
        TStringList Partial;
        EXPECT_THROW(Damaged->ListScriptureHadiths(Partial, false, false), ETxError);
        EXPECT_EQ(Partial.size(), static_cast<size_t>(Before800));
    }
}

} // namespace
