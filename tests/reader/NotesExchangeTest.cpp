// Notes and bookmarks that keep the reference they were made on: put back on
// their hadith after a new import numbers the collection otherwise, stored
// so earlier versions still read both stores, and moved through the plain
// JSON file with a merge that adds nothing twice.
#include "reader/NotesExchange.h"

#include "base/Prefs.h"
#include "base/ProgramState.h"
#include "base/TxError.h"
#include "bookmarks/BookmarkList.h"
#include "data/LineCipher.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

const THadithReference RefA{"In-book", "Book 1, Hadith 2"};
const THadithReference RefB{"In-book", "Book 1, Hadith 3"};
const THadithReference RefGone{"In-book", "Book 9, Hadith 9"};
const THadithReference RefTwice{"In-book", "Book 1, Hadith 5"};
const THadithReference RefStays{"In-book", "Book 1, Hadith 1"};

std::string Key(int N) {
    return GroupLinkKey("SAMPLE_GROUP", N);
}

class NotesExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        InitLineCipher();
        TCollectionSource S;
        S.ID = "SAMPLE_GROUP";
        S.Name = "Sample";
        for (int N = 1; N <= 6; ++N)
            S.Records.push_back({"", "Text " + std::to_string(N)});
        ASSERT_TRUE(WriteCollectionFile(Lib.File("Sample.dbh"), S));
        Coll = HadithCollManager.AddCollection(
            std::make_unique<THadithHelper>(Lib.File("Sample.dbh")));
        ASSERT_NE(Coll, nullptr);
    }
    void TearDown() override { ResetProgramState(); }

    // The collection as a new import numbers it: Labels[N-1] in "In-book".
    void Import(const std::vector<std::string>& Labels) {
        THadithCitations C;
        for (size_t I = 0; I < Labels.size(); ++I) {
            const int N = static_cast<int>(I) + 1;
            C.AddReference(N, "Hadith number", std::to_string(N));
            if (!Labels[I].empty())
                C.AddReference(N, "In-book", Labels[I]);
        }
        Coll->SetCitations(C);
    }

    TFakeShell Shell;
    TTempDir Lib, User;
    THadithHelper* Coll = nullptr;
};

TEST_F(NotesExchangeTest, NotesAndBookmarksFollowTheirReferenceAfterANewImport) {
    Import({"Book 1, Hadith 1", "Book 1, Hadith 2", "Book 1, Hadith 3", "", "", ""});
    // Made as the windows make them: the hadith's reference kept with each,
    // one that is more than its number unless the user cites by another.
    EXPECT_EQ(KeptReference(HadithCollManager, "SAMPLE_GROUP", 2), RefA);
    EXPECT_EQ(KeptReference(HadithCollManager, "SAMPLE_GROUP", 4),
              (THadithReference{"Hadith number", "4"}));
    AppPrefs.CiteBy = "Hadith number";
    EXPECT_EQ(KeptReference(HadithCollManager, "SAMPLE_GROUP", 2),
              (THadithReference{"Hadith number", "2"}));
    AppPrefs.CiteBy.clear();
    {
        THadithNotes Notes(User.Path());
        TBookmarkList Marks(User.Path());
        ASSERT_TRUE(Notes.SetNote(Key(1), "stays", RefStays));
        ASSERT_TRUE(Notes.SetNote(Key(2), "on A", RefA));
        ASSERT_TRUE(Notes.SetNote(Key(3), "on B", RefB));
        ASSERT_TRUE(Notes.SetNote(Key(4), "gone", RefGone));
        ASSERT_TRUE(Notes.SetNote(Key(5), "no reference"));
        ASSERT_TRUE(Notes.SetNote(Key(6), "twice", RefTwice));
        Marks.Add(MakeHadithBookmark(Key(2), RefA));
        TBookmark Renamed = MakeHadithBookmark(Key(3), RefB);
        Renamed.Name = "My favourite";
        Marks.Add(Renamed);
        Marks.Add(MakeHadithBookmark(Key(4), RefGone));
        ASSERT_TRUE(Marks.SaveMainFile());
    }

    // The corrected edition: A and B swap places, hadith 4's reference is
    // gone, and two other hadiths carry hadith 6's.
    Import({"Book 1, Hadith 1", "Book 1, Hadith 3", "Book 1, Hadith 2", "Book 1, Hadith 5",
            "Book 1, Hadith 5", "Book 1, Hadith 6"});
    THadithNotes Notes(User.Path());
    TBookmarkList Marks(User.Path());
    const TReattachReport Report =
        ReattachByReference(Notes, Marks, ReferencePlacer(HadithCollManager));

    EXPECT_EQ(Report.Moved, 4); // two notes, two bookmarks
    ASSERT_EQ(Report.Unplaced.size(), 3u);
    EXPECT_EQ(Report.Unplaced[0], "The note on Hadith #4 of SAMPLE_GROUP (made on In-book: Book "
                                  "9, Hadith 9): no hadith carries that reference now; it stays "
                                  "where it was.");
    EXPECT_NE(Report.Unplaced[1].find("hadiths 4, 5 carry it"), std::string::npos);
    EXPECT_NE(Report.Unplaced[2].find("The bookmark \"#4,SAMPLE_GROUP\""), std::string::npos);
    EXPECT_NE(UnplacedMessage(Report).find(Report.Unplaced[2]), std::string::npos);

    // Read again from the stores: nothing lost, each where its reference is.
    THadithNotes Read(User.Path());
    const std::map<std::string, std::string> Expected = {
        {Key(1), "stays"}, {Key(2), "on B"},         {Key(3), "on A"},
        {Key(4), "gone"},  {Key(5), "no reference"}, {Key(6), "twice"}};
    EXPECT_EQ(Read.Notes(), Expected);
    EXPECT_EQ(Read.Reference(Key(3)), RefA);
    EXPECT_EQ(Read.Reference(Key(2)), RefB);
    TBookmarkList ReadMarks(User.Path());
    ReadMarks.LoadMainFile();
    ASSERT_EQ(ReadMarks.Count(), 3);
    EXPECT_EQ(ReadMarks.Item(0), MakeHadithBookmark(Key(3), RefA)); // its name follows
    EXPECT_EQ(ReadMarks.Item(1).Name, "My favourite");              // the user's stays
    EXPECT_EQ(ReadMarks.Item(1).Field(0), Key(2));
    EXPECT_EQ(ReadMarks.Item(2).Field(0), Key(4));

    // Once in place, a second pass changes nothing.
    EXPECT_EQ(ReattachByReference(Read, ReadMarks, ReferencePlacer(HadithCollManager)).Moved, 0);
}

TEST_F(NotesExchangeTest, StoresStayReadableByEarlierVersionsAndTheirFilesStillLoad) {
    // A bookmark record carries its reference after the fields an earlier
    // version reads; that version's records read without one.
    const TBookmark Mark = MakeHadithBookmark(Key(2), RefA);
    EXPECT_EQ(BookmarkRecord(Mark),
              "6||#2,SAMPLE_GROUP||Hadith: #2,SAMPLE_GROUP||HGROUP_SAMPLE_GROUP_2||In-book||Book "
              "1, Hadith 2");
    EXPECT_EQ(ParseBookmarkRecord(BookmarkRecord(Mark)), Mark);
    const TBookmark Old = ParseBookmarkRecord("6||n||d||HGROUP_SAMPLE_GROUP_2");
    EXPECT_EQ(Old.Made, THadithReference());
    EXPECT_EQ(BookmarkRecord(Old), "6||n||d||HGROUP_SAMPLE_GROUP_2");

    // The notes file itself holds notes alone, as before; the references
    // are in a file beside it.
    THadithNotes Notes(User.Path());
    ASSERT_TRUE(Notes.SetNote(Key(2), "a note", RefA));
    std::map<std::string, std::string> Plain;
    int Damaged = 0;
    ASSERT_TRUE(THadithNotes::ReadNotesFile(Notes.FileName(), Plain, Damaged));
    EXPECT_EQ(Damaged, 0);
    EXPECT_EQ(Plain, (std::map<std::string, std::string>{{Key(2), "a note"}}));
    // Without the file beside it (an earlier version's folder) the notes load.
    std::filesystem::remove(User.File(NoteReferencesFileName));
    THadithNotes Earlier(User.Path());
    EXPECT_EQ(Earlier.Note(Key(2)), "a note");
    EXPECT_EQ(Earlier.Reference(Key(2)), THadithReference());
    // A note edited without a reference keeps the one it has; removed, it
    // takes its reference along.
    ASSERT_TRUE(Notes.SetNote(Key(2), "edited"));
    EXPECT_EQ(THadithNotes(User.Path()).Reference(Key(2)), RefA);
    ASSERT_TRUE(Notes.SetNote(Key(2), ""));
    ASSERT_TRUE(Notes.SetNote(Key(2), "new"));
    EXPECT_EQ(THadithNotes(User.Path()).Reference(Key(2)), THadithReference());
}

TEST_F(NotesExchangeTest, ExportAndImportRoundTripMergingWithoutDuplicates) {
    TTempDir Other;
    const std::string File = Other.File("mine.json");
    {
        THadithNotes Notes(User.Path());
        TBookmarkList Marks(User.Path());
        ASSERT_TRUE(Notes.SetNote(Key(2), "Line one\n\"quoted\" \\ tab\there", RefA));
        ASSERT_TRUE(Notes.SetNote(Key(3), "plain"));
        Marks.Add(MakeHadithBookmark(Key(2), RefA));
        Marks.Add(MakeGlossBookmark("Hijamah"));
        Marks.Add(MakeSearchBookmark("mercy", 1, false, "Sample"));
        ASSERT_TRUE(Marks.SaveMainFile());
        ExportNotesAndBookmarks(File, Notes, Marks);
    }
    const TNotesAndBookmarks Exported = ParseNotesAndBookmarks(Other.Read("mine.json"));
    EXPECT_EQ(Exported.Notes.at(Key(2)), "Line one\n\"quoted\" \\ tab\there");
    EXPECT_EQ(Exported.NoteReferences.at(Key(2)), RefA);
    EXPECT_EQ(Exported.Bookmarks.size(), 3u);

    // Another user's store: one note the same, one different, one bookmark
    // already there.
    TTempDir Second;
    {
        THadithNotes Notes(Second.Path());
        TBookmarkList Marks(Second.Path());
        ASSERT_TRUE(Notes.SetNote(Key(3), "plain"));
        ASSERT_TRUE(Notes.SetNote(Key(5), "theirs"));
        Marks.Add(MakeGlossBookmark("Hijamah"));
        ASSERT_TRUE(Marks.SaveMainFile());
    }
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        THadithNotes Notes(Second.Path());
        TBookmarkList Marks(Second.Path());
        const TMergeCounts Counts = ImportNotesAndBookmarks(File, Notes, Marks);
        EXPECT_EQ(Counts.Notes, Round == 0 ? 1 : 0);
        EXPECT_EQ(Counts.Bookmarks, Round == 0 ? 2 : 0);
    }
    THadithNotes Notes(Second.Path());
    EXPECT_EQ(Notes.Count(), 3);
    EXPECT_EQ(Notes.Note(Key(2)), "Line one\n\"quoted\" \\ tab\there");
    EXPECT_EQ(Notes.Reference(Key(2)), RefA);
    EXPECT_EQ(Notes.Note(Key(5)), "theirs");
    TBookmarkList Marks(Second.Path());
    Marks.LoadMainFile();
    ASSERT_EQ(Marks.Count(), 3);
    EXPECT_EQ(Marks.Item(0), MakeGlossBookmark("Hijamah"));
    EXPECT_EQ(Marks.Item(1), MakeHadithBookmark(Key(2), RefA));
    EXPECT_EQ(Marks.Item(2), MakeSearchBookmark("mercy", 1, false, "Sample"));
}

TEST_F(NotesExchangeTest, AFileOfAnotherShapeIsRefusedWholeAndChangesNothing) {
    const std::string Note = R"({"group": "G", "hadith": 1, "text": "kept?"})";
    struct TCase {
        std::string Json;
        std::string Message; // a part of it
    };
    const TCase Cases[] = {
        {"[1, 2]", "the file is not a JSON object"},
        {R"({"hadiths": []})", "has neither \"notes\" nor \"bookmarks\""},
        {R"({"notes": {}})", "\"notes\" is not a list"},
        {"{\"notes\": [" + Note + R"(, {"group": "G", "hadith": 0, "text": "x"}]})",
         "notes[1].hadith is not a whole number from 1"},
        {"{\"notes\": [" + Note + R"(, {"group": "G", "text": "x"}]})",
         "notes[1] has no \"hadith\""},
        {"{\"notes\": [" + Note + R"(], "bookmarks": [{"type": 6, "name": "n",
          "description": "d", "data": []}]})",
         "bookmarks[0].data is not a list of 1 texts"},
        {R"({"bookmarks": [{"type": 9, "name": "n", "description": "d", "data": []}]})",
         "bookmarks[0].type is not a whole number from 0 to 6"},
        {R"({"bookmarks": [{"type": 6, "name": "n", "description": "d", "data": ["x"]}]})",
         "bookmarks[0].data[0] is not a hadith's group link key"},
        {R"({"version": 2, "notes": []})", "later version"},
        {"{\"notes\": [\"\xFF\"]}", "line 1"},
    };
    TTempDir Other;
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Json);
        const std::string File = Other.Write("bad.json", C.Json);
        THadithNotes Notes(User.Path());
        TBookmarkList Marks(User.Path());
        try {
            ImportNotesAndBookmarks(File, Notes, Marks);
            ADD_FAILURE() << "accepted";
        } catch (const ETxError& E) {
            EXPECT_NE(std::string(E.what()).find(C.Message), std::string::npos) << E.what();
        }
        EXPECT_EQ(Notes.Count(), 0);
        EXPECT_EQ(Marks.Count(), 0);
    }
    THadithNotes Notes(User.Path());
    TBookmarkList Marks(User.Path());
    EXPECT_THROW(ImportNotesAndBookmarks(Other.File("missing.json"), Notes, Marks), ETxError);
}

} // namespace
