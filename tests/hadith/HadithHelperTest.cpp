// Loading collection files: header values, validity rules, record access,
// category lists and link keys.
#include "hadith/HadithHelper.h"

#include "HadithHelperSamples.h"
#include "base/TxError.h"
#include "data/LineCipher.h"
#include "data/TextFormats.h"
#include "support/BuiltContent.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The verification flag is global and stops loading when set, so each test starts and ends with it
// cleared.
class HadithHelperTest : public ::testing::Test {
protected:
    void SetUp() override { ResetVerification(); }
    void TearDown() override { ResetVerification(); }

    // Writes the text as "Test.dbh" in the temporary folder and loads it through the constructor;
    // damage shows through IsValid and LoadError rather than as an exception.
    std::unique_ptr<THadithHelper> Load(const std::string& Text) {
        return std::make_unique<THadithHelper>(Dir.Write("Test.dbh", Text));
    }
    std::unique_ptr<THadithHelper> Load(const TCollectionSource& Source) {
        return Load(CollectionFileText(Source));
    }
    // The edit works on the plain lines of the sample collection, which are enciphered afresh
    // afterwards.
    template <typename TEdit> std::unique_ptr<THadithHelper> LoadEdited(TEdit Edit) {
        return Load(EditedCollection(SampleCollection(), Edit));
    }

    TFakeShell Shell;
    TTempDir Dir;
};

TEST_F(HadithHelperTest, WrittenCollectionLoadsWithEveryValue) {
    TCollectionSource Source = SampleCollection();
    Source.RightToLeftInfo = true;
    std::string Text = CollectionFileText(Source);
    auto H = Load(Text);

    ASSERT_TRUE(H->IsValid()) << H->LoadError();
    EXPECT_TRUE(H->Verify());
    EXPECT_EQ(H->GetModuleName(), "Hadith collection");
    EXPECT_EQ(H->CollectionID(), "Dorrel_Anvesh");
    EXPECT_EQ(H->CollectionName(), "Dorrel and Anvesh (English)");
    EXPECT_EQ(H->HadithCount(), 3);
    EXPECT_EQ(H->TextFormat(), tfPlain);
    EXPECT_TRUE(H->IsPlainText());
    EXPECT_EQ(H->CodePage(), 0);
    EXPECT_TRUE(H->WordHighlight());
    EXPECT_FALSE(H->RightToLeftText());
    EXPECT_TRUE(H->RightToLeftInfo());
    EXPECT_EQ(H->TextAlign(), "JUSTIFY");
    // FontTag wraps the stored FONT value in "<FONT " and ">", while FontFace is the FACE value
    // without its quotes.
    EXPECT_EQ(H->FontTag(), "<FONT FACE=\"Traditional Arabic\" SIZE=\"5\">");
    EXPECT_EQ(H->FontFace(), "Traditional Arabic");
    EXPECT_EQ(H->Translator(), "A. Translator");
    EXPECT_EQ(H->Description(), "A sample collection");

    // The header size is the stored header lines with their CR LF.
    TStringList Stored = TextToLines(Text);
    // The header is the first eight stored lines, each counted with a two-byte CR LF; a stored
    // line of 40 characters adds 42.
    uint32_t Size = 0;
    for (int i = 0; i < 8; ++i)
        Size += static_cast<uint32_t>(Stored[i].size()) + 2;
    EXPECT_EQ(H->HeaderSize(), Size);
    EXPECT_EQ(H->HeaderLines(), TStringList(Stored.begin(), Stored.begin() + 8));
    // Records stay as stored, enciphered.
    EXPECT_EQ(H->HadithLines(), TStringList(Stored.begin() + 8, Stored.begin() + 11));

    // The record is its number, "=", the chain inside ISN tags, then the text; chain and text are
    // cut out of it.
    EXPECT_EQ(H->GetHadithRecord(1), "1=<ISN>Narrated by A from B</ISN>The first hadith.");
    EXPECT_EQ(H->GetNarratorChain(1), "Narrated by A from B");
    EXPECT_EQ(H->GetHadithText(1), "The first hadith.");
    EXPECT_EQ(H->GetNarratorChain(3), "");
    EXPECT_EQ(H->GetHadithText(3), "Third.");
    EXPECT_EQ(H->GetCategory(1), "Prayer");
    // A hadith absent from a table gets that table's default word; hadith 2's information is only
    // blanks, so it gets the default too, and hadith 1's is wrapped because RightToLeftInfo is
    // set.
    EXPECT_EQ(H->GetCategory(3), "Uncategorised");
    EXPECT_EQ(H->GetClassification(1), "RR_SHIH,LI_MUSN");
    EXPECT_EQ(H->GetClassification(2), "Unclassified");
    EXPECT_EQ(H->GetInformation(1), "<BDO DIR=RTL>Reported<BP>twice</BDO>");
    EXPECT_EQ(H->GetInformation(2), "No Additional Information");

    // Loading reports a maximum of 5 and every position from 0 to 5, and first shows "Loading..."
    // and then the collection name.
    EXPECT_EQ(Shell.ProgressMax, 5);
    EXPECT_EQ(Shell.ProgressPositions, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Shell.Captions,
              (std::vector<std::string>{"Loading...", "Dorrel and Anvesh (English)"}));
}

TEST_F(HadithHelperTest, HeaderFieldsAreReadWithTheirFixedLiterals) {
    // An ID holding ">>" is cut at the first ">>" of the line; a name may hold it.
    auto H = LoadEdited(
        [](TStringList& L) { L[1] = "<<ID:AB>>CD>>|<<N:Name >> with arrows>>|<<HCOUNT:3>>+"; });
    ASSERT_TRUE(H->IsValid());
    EXPECT_EQ(H->CollectionID(), "AB");
    EXPECT_EQ(H->CollectionName(), "Name >> with arrows");

    // An empty Field1 leaves the flags false and the alignment empty; a
    // short one defaults the missing items.
    H = LoadEdited([](TStringList& L) { L[4] = "<<Field1:>>"; });
    ASSERT_TRUE(H->IsValid());
    EXPECT_FALSE(H->RightToLeftText());
    EXPECT_FALSE(H->RightToLeftInfo());
    EXPECT_EQ(H->TextAlign(), "");
    // " true " with spaces reads as true; the items left out default to false and "LEFT", unlike
    // the empty alignment of an empty Field1.
    H = LoadEdited([](TStringList& L) { L[4] = "<<Field1:BDORTL: true >>"; });
    ASSERT_TRUE(H->IsValid());
    EXPECT_TRUE(H->RightToLeftText());
    EXPECT_FALSE(H->RightToLeftInfo());
    EXPECT_EQ(H->TextAlign(), "LEFT");

    // "yes" is not read as true, and a FONT value without FACE gives an empty face.
    H = LoadEdited([](TStringList& L) { L[2] = "<<TF:PLAIN>>|<<WORDHL:yes>>|<<FONT:SIZE=3>>+"; });
    ASSERT_TRUE(H->IsValid());
    EXPECT_FALSE(H->WordHighlight());
    EXPECT_EQ(H->FontTag(), "<FONT SIZE=3>");
    EXPECT_EQ(H->FontFace(), "");
}

// The words are matched ignoring case and surrounding blanks, with blanks also allowed inside the
// brackets; the code page must be a number from 1 to 65535, so 0 and 70000 fail, and a rejected
// format keeps no records.
TEST_F(HadithHelperTest, TextFormatWords) {
    struct TCase {
        const char* Word;
        bool Valid;
        uint8_t Format;
        uint16_t CodePage;
    };
    const TCase Cases[] = {
        {" plain ", true, tfPlain, 0},
        {"NCR", true, tfNCR, 0},
        {"CODEPAGE[1256]", true, tfCodePage, 1256},
        {"codepage [ 1251 ]", true, tfCodePage, 1251},
        {"CODEPAGE", false, 0, 0},
        {"CODEPAGE[abc]", false, 0, 0},
        {"CODEPAGE[0]", false, 0, 0},
        {"CODEPAGE]1256[", false, 0, 0},
        {"CODEPAGE[70000]", false, 0, 0}, // not a 16-bit code page
        {"PLAINTEXT", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Word);
        TCollectionSource Source = SampleCollection();
        Source.TextFormat = C.Word;
        auto H = Load(Source);
        EXPECT_EQ(H->IsValid(), C.Valid) << H->LoadError();
        if (C.Valid) {
            EXPECT_EQ(H->TextFormat(), C.Format);
            EXPECT_EQ(H->CodePage(), C.CodePage);
        } else {
            EXPECT_TRUE(H->HadithLines().empty());
        }
    }
}

TEST_F(HadithHelperTest, DamagedFilesGiveInvalidCollections) {
    const std::string Good = CollectionFileText(SampleCollection());
    TStringList Lines = TextToLines(Good);
    auto Join = [](const TStringList& L) { return LinesToText(L); };

    // Records stay enciphered while loading, so damage inside them shows
    // only through the fingerprint; the structure is still read then.
    struct TCase {
        const char* Name;
        std::string Text;
        bool RecordsKept;
    };
    std::vector<TCase> Cases;
    Cases.push_back({"empty file", "", false});
    // Seven lines are fewer than the eight-line header.
    Cases.push_back({"seven lines", Join(TStringList(Lines.begin(), Lines.begin() + 7)), false});
    // Eleven lines are the header and the three records with none of the tables.
    Cases.push_back({"no metadata", Join(TStringList(Lines.begin(), Lines.begin() + 11)), false});
    Cases.push_back(
        {"last table missing", Join(TStringList(Lines.begin(), Lines.end() - 1)), false});
    TStringList BadMarker = Lines;
    BadMarker[11] = "*** not base64 ***";
    Cases.push_back({"bad base64 marker", Join(BadMarker), false});
    TStringList BadHeader = Lines;
    BadHeader[2] = "#####";
    Cases.push_back({"bad base64 header", Join(BadHeader), false});
    TStringList BadRecord = Lines;
    BadRecord[9] = "not base64 at all!";
    Cases.push_back({"bad base64 record", Join(BadRecord), true});
    // Every line kept, but the LF-only line ends shrink the header by 8 bytes.
    Cases.push_back({"LF line ends", ReplaceAll(Good, "\r\n", "\n"), true});
    std::string Flipped = Good;
    // The fifth byte from the end is switched between 'A' and 'B', so it always differs from the
    // original.
    Flipped[Flipped.size() - 5] = Flipped[Flipped.size() - 5] == 'A' ? 'B' : 'A';
    Cases.push_back({"body byte changed", Flipped, true});

    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto H = Load(C.Text);
        EXPECT_FALSE(H->IsValid());
        EXPECT_EQ(H->HadithLines().size(), C.RecordsKept ? 3u : 0u);
    }

    // A missing file also gives an invalid collection rather than an exception, and it cannot be
    // verified.
    auto Missing = std::make_unique<THadithHelper>(Dir.File("NoSuch.dbh"));
    EXPECT_FALSE(Missing->IsValid());
    EXPECT_FALSE(Missing->Verify());
}

TEST_F(HadithHelperTest, HeaderChangesDoNotTouchTheFingerprint) {
    // The fingerprint covers only what follows the header.
    TStringList Lines = TextToLines(CollectionFileText(SampleCollection()));
    // EncodeLine's second argument is the line's position: header lines count from the first line,
    // later lines from the first record, as in the round trip below.
    Lines[3] = EncodeLine("<<TR:Someone else entirely>>|<<D:Longer description>>+", 3);
    auto H = Load(LinesToText(Lines));
    EXPECT_TRUE(H->IsValid());
    EXPECT_EQ(H->Translator(), "Someone else entirely");
}

TEST_F(HadithHelperTest, MetadataMarkersMustStandInPlace) {
    // Each marker in turn replaced; the fingerprint is recomputed, so only
    // the marker makes the difference.
    for (int Marker : {0, 2, 4}) {
        SCOPED_TRACE(Marker);
        auto H = LoadEdited([Marker](TStringList& L) { L[8 + 3 + Marker] = "<[METADATA:cat]>"; });
        EXPECT_FALSE(H->IsValid());
        EXPECT_TRUE(H->HadithLines().empty());
    }
}

// Counts that are huge, negative, overflowing, not numbers, or simply not the three records held
// ("4") are all rejected before any record is kept, and access then raises or lists nothing.
TEST_F(HadithHelperTest, AbsurdHadithCountsNeverReachMemory) {
    for (const char* Count : {"2000000000", "-1", "-2147483648", "4", "99999999999", "x"}) {
        SCOPED_TRACE(Count);
        auto H = LoadEdited([Count](TStringList& L) {
            L[1] = std::string("<<ID:G>>|<<N:Name>>|<<HCOUNT:") + Count + ">>+";
        });
        EXPECT_FALSE(H->IsValid());
        EXPECT_TRUE(H->HadithLines().empty());
        EXPECT_THROW(H->GetHadithRecord(1), ETxError);
        TStringList List;
        H->ListHadithsInCategory(List, "", false, false);
        EXPECT_TRUE(List.empty());
    }
    // A collection without hadiths is fine.
    TCollectionSource Empty = SampleCollection();
    Empty.Records.clear();
    Empty.Categories.clear();
    // Records and categories are both cleared, so no table refers to a hadith that is not there.
    auto H = Load(Empty);
    EXPECT_TRUE(H->IsValid());
    EXPECT_EQ(H->HadithCount(), 0);
}

// With the flag already set the constructor reads nothing: no name and no progress.
TEST_F(HadithHelperTest, VerificationFailureStopsLoading) {
    std::string File = Dir.Write("Test.dbh", CollectionFileText(SampleCollection()));
    VerificationHasFailed = true;
    THadithHelper H(File);
    EXPECT_FALSE(H.IsValid());
    EXPECT_EQ(H.CollectionName(), "");
    EXPECT_TRUE(Shell.ProgressPositions.empty());
}

// Only numbers from 1 to HadithCount are accepted; 0, negatives and numbers past the end all
// raise.
TEST_F(HadithHelperTest, RecordNumbersOutsideTheCollectionRaise) {
    auto H = Load(SampleCollection());
    for (int N : {0, -1, 4, 1000000}) {
        SCOPED_TRACE(N);
        EXPECT_THROW(H->GetHadithRecord(N), ETxError);
        EXPECT_THROW(H->GetHadithText(N), ETxError);
        EXPECT_THROW(H->GetNarratorChain(N), ETxError);
    }
}

// Only the leading "12=" is cut; removing every "12=" would also damage "1+11=12=twelve".
TEST_F(HadithHelperTest, HadithTextLosesOnlyItsOwnLabel) {
    TCollectionSource Source = SampleCollection();
    Source.Records.resize(12, {"", "filler"});
    Source.Records[11] = {"", "Sums: 1+11=12=twelve, 112=more"};
    auto H = Load(Source);
    ASSERT_TRUE(H->IsValid());
    EXPECT_EQ(H->GetHadithRecord(12).substr(0, 3), "12=");
    EXPECT_EQ(H->GetHadithText(12), "Sums: 1+11=12=twelve, 112=more");
}

// An empty chain stays empty with no wrapping, but an empty text is still wrapped in BDO tags.
TEST_F(HadithHelperTest, RightToLeftWrapping) {
    TCollectionSource Source = SampleCollection();
    Source.RightToLeftText = true;
    Source.Records = {{"", ""}, {"chain", "text"}};
    Source.Information = {{1, "info"}};
    auto H = Load(Source);
    ASSERT_TRUE(H->IsValid());
    EXPECT_EQ(H->GetNarratorChain(1), "");
    EXPECT_EQ(H->GetHadithText(1), "<BDO DIR=RTL></BDO>");
    EXPECT_EQ(H->GetNarratorChain(2), "<BDO DIR=RTL>chain</BDO>");
    EXPECT_EQ(H->GetHadithText(2), "<BDO DIR=RTL>text</BDO>");
    // Information follows its own flag, which is off here.
    EXPECT_EQ(H->GetInformation(1), "info");
}

// Bytes of the named code page become decimal character references in the chain, the text and the
// information, and the information is wrapped after that conversion.
TEST_F(HadithHelperTest, CodePageTextsBecomeCharacterReferences) {
    TCollectionSource Source = SampleCollection();
    Source.TextFormat = "CODEPAGE[1256]";
    Source.RightToLeftInfo = true;
    Source.Records = {{"\xC7 chain", "text \xC7"}};
    Source.Information = {{1, "\xC7"}};
    auto H = Load(Source);
    ASSERT_TRUE(H->IsValid()) << H->LoadError();
    EXPECT_EQ(H->GetNarratorChain(1), "&#1575; chain");
    EXPECT_EQ(H->GetHadithText(1), "text &#1575;");
    EXPECT_EQ(H->GetInformation(1), "<BDO DIR=RTL>&#1575;</BDO>");
    EXPECT_EQ(H->GetInformation(2), "No Additional Information");
}

TEST_F(HadithHelperTest, ListingHadithsOfACategory) {
    auto H = Load(SampleCollection());
    ASSERT_TRUE(H->IsValid());
    const std::string K = "HCOLL_DORREL_AND_ANVESH_(ENGLISH)_";

    // The list is replaced, not added to, so "kept" is gone afterwards.
    TStringList List{"kept"};
    H->ListHadithsInCategory(List, "  ", false, false);
    EXPECT_EQ(List, (TStringList{K + "1", K + "2", K + "3"}));

    // Category names match ignoring case and surrounding blanks; a blank name lists every hadith.
    H->ListHadithsInCategory(List, " prayer", false, false);
    EXPECT_EQ(List, (TStringList{K + "1"}));
    H->ListHadithsInCategory(List, "uncategorised", true, true);
    EXPECT_EQ(List, (TStringList{K + "1", "HGROUP_DORREL_ANVESH_3"}));

    // The scripture pseudo-category ignores the stored categories.
    H->ListHadithsInCategory(List, "qur'anic ahadith ", false, false);
    EXPECT_EQ(List, (TStringList{K + "2"}));
    H->ListScriptureHadiths(List, true, true);
    EXPECT_EQ(List, (TStringList{K + "2", "HGROUP_DORREL_ANVESH_2"}));
}

// A collection key is "HCOLL_", the upper-cased name with spaces turned into underscores, "_" and
// the number; a group key uses the upper-cased ID after "HGROUP_". The number is read after the
// last underscore: a missing, non-numeric or overflowing one gives 0, and a negative one is kept.
TEST(HadithLinkKeyTest, KeysAndTheirParts) {
    const std::string Key = CollectionLinkKey("Dorrel and Anvesh (English)", 5);
    EXPECT_EQ(Key, "HCOLL_DORREL_AND_ANVESH_(ENGLISH)_5");
    EXPECT_EQ(LinkKeyCollection(Key), "DORREL AND ANVESH (ENGLISH)");
    EXPECT_EQ(LinkKeyNumber(Key), 5);

    const std::string Group = GroupLinkKey("Dorrel_Anvesh", 12);
    EXPECT_EQ(Group, "HGROUP_DORREL_ANVESH_12");
    EXPECT_EQ(LinkKeyGroup(Group), "DORREL_ANVESH");
    EXPECT_EQ(LinkKeyNumber(Group), 12);

    struct TCase {
        const char* Key;
        int Number;
    };
    const TCase Numbers[] = {{"NOUNDERSCORE", 0}, {"HCOLL_X_", 0}, {"HCOLL_X_abc", 0},
                             {"HCOLL_X_-3", -3},  {"A_B_7", 7},    {"HCOLL_X_99999999999", 0}};
    for (const TCase& C : Numbers)
        EXPECT_EQ(LinkKeyNumber(C.Key), C.Number) << C.Key;
    EXPECT_EQ(LinkKeyCollection("HGROUP_X_1"), "");
    EXPECT_EQ(LinkKeyGroup("HGROUP_NOSEP"), "");
}

} // namespace

// Only what a damaged file causes makes a collection invalid: a fault of the
// program or a lack of memory on the way goes on to the caller.
TEST_F(HadithHelperTest, AFaultThatIsNoDamageOfTheFileIsNotCalledOne) {
    class TFailingShell : public TFakeShell {
    public:
        // The exception comes from the first progress call, which the loader must pass on rather
        // than record as a damaged file.
        void SetProgressMax(int) override { throw std::bad_alloc(); }
    };
    const std::string File = Dir.Write("Test.dbh", CollectionFileText(SampleCollection()));
    {
        TFailingShell Failing;
        EXPECT_THROW(THadithHelper H(File), std::bad_alloc);
    }
    // The fixture's shell is put back as the one the loader reports to before the next load.
    SetShell(&Shell);
    // A damaged file still gives an invalid collection with its reason.
    auto Damaged = Load("not a collection");
    EXPECT_FALSE(Damaged->IsValid());
    EXPECT_FALSE(Damaged->LoadError().empty());
}

namespace {

// Awkward text in every field: the table's separators, its escape character,
// line breaks, labels that are not numbers, two hadiths under one label.
THadithCitations SampleCitations() {
    THadithCitations C;
    C.AddReference(1, "Number in the book", "3604.1");
    C.AddReference(1, "In-book reference", "Book 39, Hadith 19");
    C.AddReference(3, "In-book reference", "Book 39, Hadith 19");
    // The scheme holds the table's separator, text shaped like an escape and a tab, and the label
    // holds a CR LF; all of it must be escaped on writing and restored on reading.
    C.AddReference(3, "Odd|scheme%7C\t", "4290b\r\nx");
    C.AddGrade(1, "\u0627\u0644\u0623\u0644\u0628\u0627\u0646\u064a", "\u0635\u062d\u064a\u062d");
    C.AddGrade(2, "Grader = 100%", "Hasan | Sahih");
    return C;
}

// Compares the hadith numbers, then each hadith's references and grades in their order.
void ExpectSameCitations(const THadithCitations& A, const THadithCitations& B) {
    EXPECT_EQ(A.Hadiths(), B.Hadiths());
    for (const int N : B.Hadiths()) {
        EXPECT_EQ(A.ReferencesOf(N), B.ReferencesOf(N)) << N;
        EXPECT_EQ(A.GradesOf(N), B.GradesOf(N)) << N;
    }
}

} // namespace

TEST_F(HadithHelperTest, ReferencesAndGradesComeBackAsWritten) {
    TCollectionSource Source = SampleCollection();
    Source.Citations = SampleCitations();
    auto H = Load(Source);
    ASSERT_TRUE(H->IsValid()) << H->LoadError();
    ExpectSameCitations(H->Citations(), SampleCitations());
    EXPECT_EQ(H->Citations().HadithsWithLabel("", "Book 39, Hadith 19"), std::vector<int>({1, 3}));
    // Records and the three tables read as before.
    EXPECT_EQ(H->HadithLines().size(), 3u);
    EXPECT_EQ(H->GetInformation(1), "Reported<BP>twice");

    // Loading keeps at most 64 references and grades a hadith, and 64
    // schemes in all, however many a file holds.
    std::string Many;
    for (int i = 0; i < 5000; ++i)
        Many += (i ? "|" : "") + std::string(i % 2 ? "1" : "2") + "=s" + std::to_string(i) + "\tx";
    THadithCitations Read;
    ReadCitationTableLine(Many, false, 3, Read);
    ReadCitationTableLine(Many, true, 3, Read);
    // With 64 schemes already known, "s0" is accepted but "s9999" is not; hadiths 0 and 4 lie
    // outside the count of 3, "x" is no number and "no tab" has no label, so only "s0" with "y" is
    // added for hadith 3.
    ReadCitationTableLine("3=s0\ty|3=s9999\ty|0=s0\tz|4=s0\tz|x=s0\tz|3=no tab", false, 3, Read);
    // Only s0 to s63 are accepted, 32 for each hadith, and grades are not limited by the scheme
    // count, so hadith 1 reaches the 64-grade limit.
    EXPECT_EQ(Read.Schemes().size(), 64u);
    EXPECT_EQ(Read.ReferencesOf(1).size(), 32u);
    EXPECT_EQ(Read.ReferencesOf(2).size(), 32u);
    EXPECT_EQ(Read.GradesOf(1).size(), 64u);
    EXPECT_EQ(Read.ReferencesOf(3), (std::vector<THadithReference>{{"s0", "y"}}));
    EXPECT_EQ(Read.Hadiths(), std::vector<int>({1, 2, 3}));

    // A hadith the collection does not hold cannot be given references.
    Source.Citations.AddReference(4, "Number in the book", "9");
    // The writer refuses references to hadith 4 when the collection holds only 3.
    EXPECT_THROW(CollectionFileText(Source), ETxError);
}

TEST_F(HadithHelperTest, ReferencesFollowTheTablesWhereOlderReadersStop) {
    TCollectionSource Plain = SampleCollection();
    TCollectionSource Cited = Plain;
    Cited.Citations = SampleCitations();
    const TStringList Before = CollectionPlainLines(Plain);
    const TStringList After = CollectionPlainLines(Cited);
    // Every line a reader of the three tables reads is unchanged; the
    // references come after the information table only.
    ASSERT_EQ(After.size(), Before.size() + 4);
    EXPECT_EQ(TStringList(After.begin(), After.begin() + Before.size()), Before);
    EXPECT_EQ(After[Before.size()], "<[METADATA:REFS]>");
    EXPECT_EQ(After[Before.size() + 2], "<[METADATA:GRADES]>");

    // Without references the file is what it always was (pinned bytes).
    EXPECT_EQ(TextFingerprint(CollectionFileText(Plain)), "26FN6LO-AC1=6DAED9F3-2C3");
    EXPECT_TRUE(Load(Plain)->Citations().Empty());

    // The fingerprint covers them: a changed reference fails verification.
    auto Tampered = Load([&] {
        TStringList Lines = TextToLines(CollectionFileText(Cited));
        // Three lines from the end is the REFS table line; it is enciphered with its proper
        // position, so it still reads, but the fingerprint no longer matches.
        const size_t Refs = Lines.size() - 3;
        Lines[Refs] = EncodeLine("1=Number in the book\t1", static_cast<int>(Refs - 8));
        return LinesToText(Lines);
    }());
    EXPECT_FALSE(Tampered->IsValid());

    // Lines there this loader cannot read leave a collection without them.
    for (const size_t Line : {size_t(0), size_t(2)}) {
        auto H = Load(EditedCollection(
            Cited, [&](TStringList& L) { L[L.size() - 4 + Line] = "<[METADATA:OTHER]>"; }));
        EXPECT_TRUE(H->IsValid()) << Line;
        EXPECT_TRUE(H->Citations().Empty()) << Line;
    }
}

TEST_F(HadithHelperTest, ABuiltCollectionRoundTripsUnchanged) {
    const std::string Folder = BuiltProgramFolder();
    // The test is skipped when no built program folder is available.
    if (Folder.empty())
        GTEST_SKIP() << "no built program folder";
    for (const char* Name : {"DorAnv_English.dbh", "Fenwir_English.dbh"}) {
        SCOPED_TRACE(Name);
        std::string Bytes;
        ASSERT_TRUE(LoadFileText(Folder + Name, Bytes));
        THadithHelper H(Folder + Name);
        ASSERT_TRUE(H.IsValid()) << H.LoadError();
        EXPECT_TRUE(H.Citations().Empty());
        // Deciphered and written again: the same bytes, fingerprint included.
        TStringList Plain = TextToLines(Bytes);
        // Header lines are keyed by their position and later lines by their position minus 8, the
        // same keys EncodeLine takes.
        for (size_t i = 0; i < Plain.size(); ++i)
            Plain[i] = DecodeLine(Plain[i], static_cast<int>(i < 8 ? i : i - 8));
        EXPECT_EQ(EncipherCollectionLines(Plain), Bytes);
        // The lines are the 8 header lines, one per hadith, and 3 table markers each followed by
        // its table line.
        EXPECT_EQ(Plain.size(), 8u + H.HadithCount() + 6u);
    }
}
