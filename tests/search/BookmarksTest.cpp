// The bookmark records and files: every kind through save, reload and
// import; damaged and unreadable files; the main file guarded against
// imports and against being written over after a failed reading; Clear All
// with its backup; atomic saving.
#include "base/AppGlobals.h"
#include "data/LineCipher.h"
#include "base/TxError.h"
#include "bookmarks/BookmarkList.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

// Readable failures.
void PrintTo(const TBookmark& B, std::ostream* Out) {
    *Out << BookmarkRecord(B);
}

namespace {

// One bookmark of each kind, in kind order 0 to 6, as the leading numbers of the expected records
// in the record test show. Tests compare lists against a fresh call and index it by position, so
// the order must stay. The last four entries come from the Make functions, so their descriptions
// and data are themselves built by the code under test.
std::vector<TBookmark> EveryKind() {
    return {
        {bkQuranChapter, "Al-Fatiha", "Qur'an Chapter: 1", {"001"}},
        {bkQuranVerse, "Throne verse", "Qur'an Chapter & Verse: 2:255", {"002.255"}},
        {bkCommentary, "Notes", "Commentary", {}},
        MakeGlossBookmark("Sunnah"),
        {bkSearch, "prayer", "\"prayer\", Chapter: 3", {"prayer", "3", "Y"}},
        MakeSearchBookmark("\xd8\xb5\xd9\x84\xd8\xa7\xd8\xa9", 2, false,
                           "DORREL_ANVESH::Dorrel and Anvesh (Arabic)"),
        MakeHadithBookmark("HGROUP_DORREL_ANVESH_12"),
    };
}

// Enciphered lines as the bookmark files hold them.
std::string FileOf(const std::vector<std::string>& Records) {
    // Each record is enciphered with its zero-based position as the line number and ends with
    // CRLF, the last one included. The damaged-file test shows that a record enciphered for
    // another position does not read, so the index must match the line.
    std::string Text;
    for (size_t i = 0; i < Records.size(); ++i)
        Text += EncodeLine(Records[i], static_cast<int>(i)) + "\r\n";
    return Text;
}

// The inverse of FileOf: each line is deciphered with its own zero-based index, so a file written
// with other line numbers comes back unreadable.
std::vector<std::string> RecordsOf(const std::string& FileText) {
    std::vector<std::string> Result;
    const TStringList Lines = TextToLines(FileText);
    for (size_t i = 0; i < Lines.size(); ++i)
        Result.push_back(DecodeLine(Lines[i], static_cast<int>(i)));
    return Result;
}

// Adds in vector order, so the list's order equals the vector's; duplicates are added as they
// come.
void Fill(TBookmarkList& List, const std::vector<TBookmark>& Items) {
    for (const TBookmark& B : Items)
        List.Add(B);
}

// Each test gets a fresh folder and a fake shell that records messages, plays back the answers
// queued in Answers and counts event runs.
class BookmarksTest : public ::testing::Test {
protected:
    TFakeShell FakeShell;
    TTempDir Dir;
};

} // namespace

// A record is the kind number, name and description, then each data field, all joined by "||". A
// commentary has no data but still ends in "||", which is why a kind 2 record without it is
// reported as damaged.
TEST_F(BookmarksTest, RecordsJoinKindNameDescriptionAndDataWithBars) {
    const std::vector<std::string> Expected = {
        "0||Al-Fatiha||Qur'an Chapter: 1||001",
        "1||Throne verse||Qur'an Chapter & Verse: 2:255||002.255",
        "2||Notes||Commentary||",
        "3||Sunnah||Glossary Term: Sunnah||Sunnah",
        "4||prayer||\"prayer\", Chapter: 3||prayer||3||Y",
        "5||\xd8\xb5\xd9\x84\xd8\xa7\xd8\xa9||\"\xd8\xb5\xd9\x84\xd8\xa7\xd8\xa9\", Chapter: All, "
        "Lang: DORREL_ANVESH::Dorrel and Anvesh (Arabic)||\xd8\xb5\xd9\x84\xd8\xa7\xd8\xa9||2||N||"
        "DORREL_ANVESH::Dorrel and Anvesh (Arabic)",
        "6||#12,DORREL_ANVESH||Hadith: #12,DORREL_ANVESH||HGROUP_DORREL_ANVESH_12",
    };
    const std::vector<TBookmark> Items = EveryKind();
    ASSERT_EQ(Items.size(), Expected.size());
    for (size_t i = 0; i < Items.size(); ++i) {
        // Labels any failure with the expected record, since the loop checks seven kinds in turn.
        SCOPED_TRACE(Expected[i]);
        EXPECT_EQ(BookmarkRecord(Items[i]), Expected[i]);
        EXPECT_EQ(ParseBookmarkRecord(Expected[i]), Items[i]);
    }
    // Spaces around fields go; fields beyond the kind's are ignored.
    EXPECT_EQ(ParseBookmarkRecord(" 3 ||  Sunnah || d ||Sunnah||extra"),
              (TBookmark{bkGlossTerm, "Sunnah", "d", {"Sunnah"}}));
}

// The save, reload and import paths are each compared with EveryKind, so any field a kind loses on
// the way shows up as a mismatch.
TEST_F(BookmarksTest, EveryKindSurvivesSaveReloadAndImportIntoAnEmptyList) {
    TBookmarkList List(Dir.Path());
    List.LoadMainFile();
    EXPECT_TRUE(List.BookmarksLoaded()) << "a missing main file is an empty list";
    EXPECT_EQ(List.Count(), 0);
    Fill(List, EveryKind());
    ASSERT_TRUE(List.SaveMainFile());

    // One enciphered record a line, each with its own line number.
    const std::vector<std::string> Records = RecordsOf(Dir.Read(BookmarksFileName));
    ASSERT_EQ(Records.size(), 7u);
    for (size_t i = 0; i < Records.size(); ++i)
        EXPECT_EQ(Records[i], BookmarkRecord(EveryKind()[i]));
    // The save runs events once per record; the meddling test's count of 14 rests on the same
    // per-record rate.
    EXPECT_EQ(FakeShell.EventRuns, 7) << "events run once per record";

    TBookmarkList Reloaded(Dir.Path());
    Reloaded.LoadMainFile();
    EXPECT_EQ(Reloaded.Items(), EveryKind());
    EXPECT_TRUE(Reloaded.Item(2).Data.empty()) << "a commentary has no data field";

    // The import goes into a list in another folder, so nothing it reads can come from this
    // folder's main file.
    List.ExportBookmarks(Dir.File("Shared.cbk"));
    TTempDir Other;
    TBookmarkList Fresh(Other.Path());
    ASSERT_TRUE(Fresh.ImportBookmarks(Dir.File("Shared.cbk")));
    EXPECT_EQ(Fresh.Items(), EveryKind());
    TBookmarkList FreshReloaded(Other.Path());
    FreshReloaded.LoadMainFile();
    EXPECT_EQ(FreshReloaded.Items(), EveryKind()) << "the import was saved to the main file";
}

// Restarted never loads the main file itself, yet its result starts with the two saved hadith
// bookmarks. The import therefore reads the main file before appending, and it keeps duplicates.
TEST_F(BookmarksTest, ImportAppendsRecordsOfOtherKindsWithAllTheirFields) {
    const std::vector<TBookmark> Every = EveryKind();
    // Dir.Path() is joined straight onto "source", so the test relies on it ending with a
    // separator. This list's main file then lies in the subfolder.
    TBookmarkList Source(Dir.Path() + "source");
    Fill(Source, {Every.begin(), Every.begin() + 6});
    // The folder is created first so the export has somewhere to write. The failure test shows
    // that saving into a missing folder throws.
    std::filesystem::create_directory(Dir.File("source"));
    Source.ExportBookmarks(Dir.File("source/Marks.cbk"));

    TBookmarkList List(Dir.Path());
    Fill(List, {Every[6], Every[6]});
    ASSERT_TRUE(List.SaveMainFile());
    TBookmarkList Restarted(Dir.Path());
    ASSERT_TRUE(Restarted.ImportBookmarks(Dir.File("source/Marks.cbk")));

    std::vector<TBookmark> Expected = {Every[6], Every[6]};
    Expected.insert(Expected.end(), Every.begin(), Every.begin() + 6);
    EXPECT_EQ(Restarted.Items(), Expected) << "the main file is read before the import";
    TBookmarkList Reloaded(Dir.Path());
    Reloaded.LoadMainFile();
    EXPECT_EQ(Reloaded.Items(), Expected);
}

// Bars, CR and LF inside a text would split the record. Each of them becomes a space: "a||b\r\nc"
// turns into "a  b  c", two spaces for the bars and two for CRLF.
TEST_F(BookmarksTest, TextsThatWouldBreakTheRecordAreCleaned) {
    TBookmarkList List(Dir.Path());
    List.Add(MakeSearchBookmark("a||b\r\nc", 4, true, "K::Name"));
    List.Add(MakeGlossBookmark("Sunnah"));
    // Rename returns the cleaned name. " new|name\n " becomes "new name": the bar turns into a
    // space, and the newline and edge spaces are trimmed.
    EXPECT_EQ(List.Rename(1, " new|name\n "), "new name");
    ASSERT_TRUE(List.SaveMainFile());

    TBookmarkList Reloaded(Dir.Path());
    Reloaded.LoadMainFile();
    ASSERT_EQ(Reloaded.Count(), 2);
    // Data is the search text, chapter, "Y" because the search was restricted, and the view key,
    // in that order.
    EXPECT_EQ(Reloaded.Item(0).Data, (TStringList{"a  b  c", "4", "Y", "K::Name"}));
    EXPECT_EQ(Reloaded.Item(0).Description, "\"a  b  c\", Chapter: 4, Lang: K::Name");
    EXPECT_EQ(Reloaded.Item(1).Name, "new name");
    EXPECT_EQ(Reloaded.Item(1).Data, TStringList{"Sunnah"});
}

// The Make functions derive the description from the data. A restricted search names its chapter
// and an unrestricted one says "All", though the data still keeps the chapter with "N". A quote
// already at an edge of the text is not doubled.
TEST_F(BookmarksTest, AddOperationsMakeTheirNamesDescriptionsAndData) {
    struct TCase {
        TBookmark Made;
        TBookmark Expected;
    };
    // A hadith key splits into its number after the last underscore and its group between the
    // prefix and that number: "HGROUP_FENWIR_3047" gives "#3047,FENWIR". "HGROUP_BAD" has no
    // number and gives "#0," with an empty group.
    const TCase Cases[] = {
        {MakeGlossBookmark("Hadith"), {bkGlossTerm, "Hadith", "Glossary Term: Hadith", {"Hadith"}}},
        {MakeSearchBookmark("\"quoted\"", 7, true, "G::C"),
         {bkSearchColl,
          "\"quoted\"",
          "\"quoted\", Chapter: 7, Lang: G::C",
          {"\"quoted\"", "7", "Y", "G::C"}}},
        {MakeSearchBookmark("open\"", 7, false, "G::C"),
         {bkSearchColl,
          "open\"",
          "\"open\", Chapter: All, Lang: G::C",
          {"open\"", "7", "N", "G::C"}}},
        {MakeHadithBookmark("HGROUP_FENWIR_3047"),
         {bkHadith, "#3047,FENWIR", "Hadith: #3047,FENWIR", {"HGROUP_FENWIR_3047"}}},
        {MakeHadithBookmark("HGROUP_BAD"), {bkHadith, "#0,", "Hadith: #0,", {"HGROUP_BAD"}}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Expected.Name);
        EXPECT_EQ(Case.Made, Case.Expected);
    }
}

// Only glossary, search and hadith bookmarks lead somewhere; the Qur'an and commentary kinds give
// None.
TEST_F(BookmarksTest, GoToTargets) {
    using T = TBookmarkTarget;
    struct TCase {
        TBookmark Bookmark;
        T::TKind Kind;
        std::string Text;
        int Number;
        bool Restricted;
        std::string ViewKey;
    };
    // The second search case shows an unreadable chapter "twelve" becoming 1, and a lower-case "y"
    // not counting as restricted.
    const TCase Cases[] = {
        {{bkQuranChapter, "n", "d", {"001"}}, T::None, "", 0, false, ""},
        {{bkQuranVerse, "n", "d", {"001.002"}}, T::None, "", 0, false, ""},
        {{bkCommentary, "n", "d", {}}, T::None, "", 0, false, ""},
        {MakeGlossBookmark("Sunnah"), T::GlossTerm, "Sunnah", 0, false, ""},
        {{bkSearch, "n", "d", {"fast", "12", "Y"}}, T::Search, "fast", 12, true, ""},
        {{bkSearch, "n", "d", {"fast", "twelve", "y"}}, T::Search, "fast", 1, false, ""},
        {MakeSearchBookmark("fast", 5, true, "G::C"), T::Search, "fast", 5, true, "G::C"},
        {MakeHadithBookmark("HGROUP_DORREL_ANVESH_12"), T::Hadith, "DORREL_ANVESH", 12, false, ""},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(BookmarkRecord(Case.Bookmark));
        const T Target = BookmarkTarget(Case.Bookmark);
        EXPECT_EQ(Target.Kind, Case.Kind);
        EXPECT_EQ(Target.Text, Case.Text);
        EXPECT_EQ(Target.Number, Case.Number);
        EXPECT_EQ(Target.Restricted, Case.Restricted);
        EXPECT_EQ(Target.ViewKey, Case.ViewKey);
    }
}

TEST_F(BookmarksTest, DamagedLinesAreSkippedAndReportedTheRestIsRead) {
    const std::string Good = EncodeLine("3||Sunnah||Glossary Term: Sunnah||Sunnah", 0) + "\r\n";
    const std::string Last = "\r\n" + EncodeLine("3||Last||Glossary Term: Last||Last", 2);
    struct TCase {
        const char* What;
        std::string Bytes;
        const char* Message;
    };
    // A blank line inside the file counts as damage, unlike blank lines at its end. Kind 5 needs
    // seven fields and kind 2 needs three.
    const TCase Cases[] = {
        {"kind not a number", Good + EncodeLine("x||n||d||t", 1) + Last,
         "'x' is not a bookmark type"},
        {"kind above 6", Good + EncodeLine("7||n||d||t", 1) + Last, "'7' is not a bookmark type"},
        {"kind below 0", Good + EncodeLine("-1||n||d||t", 1) + Last, "'-1' is not a bookmark type"},
        {"too few fields", Good + EncodeLine("5||n||d||s||1||Y", 1) + Last, "needs 7 fields"},
        {"kind 2 without its trailing bars", Good + EncodeLine("2||n", 1) + Last, "needs 3 fields"},
        {"not Base64", Good + "@@@@" + Last, "Base64"},
        {"enciphered for another line", Good + EncodeLine("3||n||d||t", 5) + Last, ""},
        {"blank line inside", Good + " " + Last, ""},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        FakeShell.Messages.clear();
        const std::string File = Dir.Write("Damaged.cbk", Case.Bytes);
        const TBookmarkFileContent Read = TBookmarkList::ReadBookmarkFile(File);
        EXPECT_EQ(Read.SkippedLines, std::vector<int>{2});
        EXPECT_NE(Read.FirstProblem.find(Case.Message), std::string::npos) << Read.FirstProblem;

        // LoadBookmarks appends to what the list already holds, so "Kept" stays first. The damaged
        // lines of a file give one warning for the whole file, not one per line.
        TBookmarkList List(Dir.Path());
        List.Add(MakeGlossBookmark("Kept"));
        List.LoadBookmarks(File);
        ASSERT_EQ(List.Count(), 3);
        EXPECT_EQ(List.Item(1).Name, "Sunnah");
        EXPECT_EQ(List.Item(2).Name, "Last");
        ASSERT_EQ(FakeShell.Messages.size(), 1u);
        const TRecordedMessage& M = FakeShell.Messages[0];
        EXPECT_EQ(M.Kind, mkWarning);
        EXPECT_EQ(M.Heading, "Some Bookmarks could not be read!");
        EXPECT_NE(M.Text.find("Line 2 of the bookmarks file \"" + File + "\""), std::string::npos)
            << M.Text;
        EXPECT_FALSE(List.MainFileDamaged()) << "another file's damage is not the main file's";
    }
    // A byte-order mark and blank lines at the end are no damage.
    FakeShell.Messages.clear();
    // The byte-order mark and the trailing blank lines, one holding only a space, produce no
    // skipped lines.
    const std::string Clean = Dir.Write("Clean.cbk", "\xEF\xBB\xBF" + Good + " \r\n\r\n");
    const TBookmarkFileContent Read = TBookmarkList::ReadBookmarkFile(Clean);
    EXPECT_EQ(Read.Records.size(), 1u);
    EXPECT_TRUE(Read.SkippedLines.empty());

    TBookmarkList List(Dir.Path());
    // A missing file throws instead of warning; no message is shown for either call.
    EXPECT_THROW(List.LoadBookmarks(Dir.File("missing.cbk")), ETxError);
    EXPECT_THROW(List.ImportBookmarks(Dir.File("missing.cbk")), ETxError);
    EXPECT_TRUE(FakeShell.Messages.empty());
}

// The same tolerance applies to the main file, and because the file is not marked damaged, the
// next save asks nothing.
TEST_F(BookmarksTest, MainFileWithABomOrATrailingBlankLineIsNotDamaged) {
    Dir.Write(BookmarksFileName,
              "\xEF\xBB\xBF" +
                  FileOf({"3||A||Glossary Term: A||A", "6||B||Hadith: B||HGROUP_X_1"}) + "\r\n");
    TBookmarkList List(Dir.Path());
    List.LoadMainFile();
    EXPECT_EQ(List.Count(), 2);
    EXPECT_FALSE(List.MainFileDamaged());
    List.Add(MakeGlossBookmark("New"));
    EXPECT_TRUE(List.SaveMainFile());
    EXPECT_TRUE(FakeShell.Messages.empty());
}

TEST_F(BookmarksTest, DamagedMainFileIsNeverWrittenOverUnlessTheUserAgrees) {
    // The second record lacks the hadith data field, so the file reads one bookmark and is marked
    // damaged.
    const std::string Damaged = FileOf({"3||A||Glossary Term: A||A", "6||B||Hadith: B"});
    Dir.Write(BookmarksFileName, Damaged);
    std::vector<bool> Working;

    TBookmarkList List(Dir.Path());
    // OnWorking is called with true before the read and false after it, so a caller can show a
    // busy state around the load.
    List.OnWorking = [&Working](bool W) { Working.push_back(W); };
    List.LoadMainFile(); // the first record reads, the second is reported
    EXPECT_TRUE(List.MainFileDamaged());
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(Working, (std::vector<bool>{true, false}));
    ASSERT_EQ(FakeShell.Messages.size(), 1u);
    EXPECT_EQ(FakeShell.Messages[0].Heading, "Some Bookmarks could not be read!");
    List.LoadMainFile(); // read once a run: no second report, nothing read twice
    EXPECT_EQ(List.Count(), 1);
    FakeShell.Messages.clear();

    // Every way of writing the main file asks first; No keeps the file.
    List.Add(MakeGlossBookmark("New"));
    // Four No answers, one for each way of writing below: save, save under the main name in other
    // letters, export onto it, and Clear All.
    FakeShell.Answers = {mrNo, mrNo, mrNo, mrNo};
    EXPECT_FALSE(List.SaveMainFile());
    EXPECT_FALSE(List.SaveBookmarks(Dir.File("TXBOOKMARKS.DBX")));
    List.ExportBookmarks(Dir.File(BookmarksFileName));
    // Clear All empties the list in memory even though the file is kept. The later reload finds
    // only "Newer", not "A", "New" and "Newer".
    List.ClearBookmarks();
    EXPECT_EQ(Dir.Read(BookmarksFileName), Damaged);
    ASSERT_EQ(FakeShell.Messages.size(), 4u);
    EXPECT_EQ(FakeShell.Messages[0].Kind, mkWarning);
    EXPECT_EQ(FakeShell.Messages[0].Buttons, mbsYesNo);
    EXPECT_NE(FakeShell.Messages[0].Text.find("\"TxBookmarks.bad\""), std::string::npos);
    EXPECT_TRUE(List.MainFileDamaged());

    // Yes keeps the damaged file under a free name, then writes the list.
    Dir.Write("TxBookmarks.bad", "an older one");
    List.Add(MakeGlossBookmark("Newer"));
    FakeShell.Answers = {mrYes};
    EXPECT_TRUE(List.SaveMainFile());
    EXPECT_FALSE(List.MainFileDamaged());
    EXPECT_EQ(Dir.Read("TxBookmarks.bad"), "an older one");
    EXPECT_EQ(Dir.Read("TxBookmarks1.bad"), Damaged);
    TBookmarkList Reloaded(Dir.Path());
    Reloaded.LoadMainFile();
    ASSERT_EQ(Reloaded.Count(), 1);
    EXPECT_EQ(Reloaded.Item(0).Name, "Newer");
    // The single Yes question is the fifth message; once the damaged file is kept, the flag clears
    // and the next save asks nothing.
    EXPECT_EQ(FakeShell.Messages.size(), 5u);
    EXPECT_TRUE(List.SaveMainFile()) << "no question once the damaged file is kept";
    EXPECT_EQ(FakeShell.Messages.size(), 5u);
}

TEST_F(BookmarksTest, UnreadableMainFileCountsAsDamaged) {
    // A folder in place of the main file makes the read throw, and the list still marks the main
    // file damaged, so later saves ask first.
    std::filesystem::create_directory(Dir.File(BookmarksFileName));
    TBookmarkList List(Dir.Path());
    EXPECT_THROW(List.LoadMainFile(), ETxError);
    EXPECT_TRUE(List.MainFileDamaged());
}

TEST_F(BookmarksTest, ImportingTheMainFileIsRefusedInAnyLetterCase) {
    TBookmarkList Main(Dir.Path());
    Main.Add(MakeGlossBookmark("Sunnah"));
    ASSERT_TRUE(Main.SaveMainFile());
    std::filesystem::create_directory(Dir.File("sub"));
    // Every spelling names the main file: letter case differs, or the path holds ".." or "./".
    // Each must be recognised after the path is normalised.
    const std::string Spellings[] = {
        Dir.File("TxBookmarks.dbx"), Dir.File("TXBOOKMARKS.DBX"), Dir.File("txbookmarks.dbx"),
        Dir.File("sub/../TxBookmarks.dbx"), Dir.Path() + "./TxBookmarks.dbx"};
    for (const std::string& Name : Spellings) {
        SCOPED_TRACE(Name);
        FakeShell.Messages.clear();
        TBookmarkList List(Dir.Path());
        List.LoadMainFile();
        EXPECT_FALSE(List.ImportBookmarks(Name));
        EXPECT_EQ(List.Count(), 1);
        ASSERT_EQ(FakeShell.Messages.size(), 1u);
        const TRecordedMessage& M = FakeShell.Messages[0];
        EXPECT_EQ(M.Kind, mkWarning);
        EXPECT_EQ(M.Height, MsgHeightSmall);
        EXPECT_EQ(M.Buttons, mbsOK);
        EXPECT_EQ(M.Heading, "You can't import your own collection!");
        EXPECT_EQ(M.Text, "The file you selected for import contains your main collection of "
                          "bookmarks.\r\n\r\nYou cannot import from your main collection into "
                          "your main collection!");
    }
    // The refused imports left the main file at its one record.
    EXPECT_EQ(RecordsOf(Dir.Read(BookmarksFileName)).size(), 1u);

    // The same name in another folder is someone else's file.
    std::filesystem::copy_file(Dir.File(BookmarksFileName), Dir.File("sub/TxBookmarks.dbx"));
    // The import first loads the main file's one record and then appends the copy's one, giving
    // two.
    TBookmarkList List(Dir.Path());
    EXPECT_TRUE(List.ImportBookmarks(Dir.File("sub/TxBookmarks.dbx")));
    EXPECT_EQ(List.Count(), 2);

    // Without a folder of its own the list lives in the program folder.
    SetAppPath(Dir.Path());
    TBookmarkList InAppPath;
    EXPECT_EQ(InAppPath.MainFileName(), Dir.File("TxBookmarks.dbx"));
    EXPECT_EQ(InAppPath.BackupFileName(), Dir.File("Bookmarks.bak"));
    EXPECT_TRUE(InAppPath.IsMainFile(Dir.File("TxBookmarks.DBX")));
    ResetAppGlobals();
}

TEST_F(BookmarksTest, ClearAllLeavesTheFormerListInTheBackup) {
    // Clear All copies the former list to the backup file, then leaves an empty main file.
    TBookmarkList List(Dir.Path());
    Fill(List, EveryKind());
    ASSERT_TRUE(List.SaveMainFile());
    List.ClearBookmarks();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(Dir.Read(BookmarksFileName), "");

    TBookmarkList Backup(Dir.Path());
    Backup.LoadBookmarks(Dir.File(BookmarksBackupName));
    EXPECT_EQ(Backup.Items(), EveryKind());

    // A second Clear All of the now empty list keeps that backup.
    List.ClearBookmarks();
    TBookmarkList Again(Dir.Path());
    Again.LoadBookmarks(Dir.File(BookmarksBackupName));
    EXPECT_EQ(Again.Count(), 7);

    // A later list replaces an earlier backup.
    List.Add(MakeGlossBookmark("Later"));
    List.ClearBookmarks();
    TBookmarkList Later(Dir.Path());
    Later.LoadBookmarks(Dir.File(BookmarksBackupName));
    ASSERT_EQ(Later.Count(), 1);
    EXPECT_EQ(Later.Item(0).Name, "Later");
}

// The list plus fifty more bookmarks is larger than the 512-byte limit, so the second save must
// fail partway.
TEST_F(BookmarksTest, FailedWriteLeavesTheOldFileIntact) {
    TBookmarkList List(Dir.Path());
    List.Add(MakeGlossBookmark("Old"));
    ASSERT_TRUE(List.SaveMainFile());
    const std::string Old = Dir.Read(BookmarksFileName);
    for (int i = 0; i < 50; ++i)
        List.Add(MakeGlossBookmark("Bookmark number " + std::to_string(i)));

    // A file size limit makes the write fail for root too; nothing is
    // printed while it is in force.
    rlimit Saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Saved), 0);
    // By default, passing RLIMIT_FSIZE sends SIGXFSZ, which ends the process. Ignored, the signal
    // instead makes the write return an error, which the save reports by throwing.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Saved;
    Small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    bool Threw = false;
    try {
        List.SaveMainFile();
    } catch (const ETxError&) {
        Threw = true;
    }
    // The old limit and handler are restored before any check, so test output can be written
    // again.
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);

    EXPECT_TRUE(Threw) << "a failed write is reported";
    // The save writes elsewhere and replaces the file only on success, so the old contents remain
    // and the folder holds only the main file.
    EXPECT_EQ(Dir.Read(BookmarksFileName), Old);
    TStringList Names;
    ListFolder(Dir.Path() + "*", faAnyFile, Names);
    EXPECT_EQ(Names, TStringList{"TxBookmarks.dbx"}) << "no temporary file is left";
    EXPECT_THROW(List.SaveBookmarks(Dir.File("no/such/folder.cbk")), ETxError);
}

TEST_F(BookmarksTest, ChangesWaitWhileAFileIsReadOrWritten) {
    // A shell whose event processing tries to change the list, as a click
    // arriving during a load would.
    class TMeddlingShell : public TFakeShell {
    public:
        // Adding while the list is reading or writing throws ETxError; each refusal is counted
        // instead of changing the list.
        void ProcessEvents() override {
            try {
                List->Add(MakeGlossBookmark("Meddler"));
            } catch (const ETxError&) {
                ++Refused;
            }
        }
        TBookmarkList* List = nullptr;
        int Refused = 0;
    } Meddling;

    TBookmarkList List(Dir.Path());
    Fill(List, EveryKind());
    Meddling.List = &List;
    ASSERT_TRUE(List.SaveMainFile());
    TBookmarkList Reloaded(Dir.Path());
    Meddling.List = &Reloaded;
    Reloaded.LoadMainFile();
    EXPECT_EQ(Reloaded.Items(), EveryKind());
    // Fourteen refusals: seven during the save and seven during the load, one per record, and no
    // "Meddler" entered either list.
    EXPECT_EQ(Meddling.Refused, 14);
}

TEST_F(BookmarksTest, ListChanges) {
    TBookmarkList List(Dir.Path());
    Fill(List, {MakeGlossBookmark("a"), MakeGlossBookmark("b"), MakeGlossBookmark("c")});
    // The new order lists old positions: item 2 first, then 0, then 1, giving c, a, b.
    List.Reorder({2, 0, 1});
    EXPECT_EQ(List.Item(0).Name, "c");
    EXPECT_EQ(List.Item(2).Name, "b");
    // Deleting position 1 removes "a" and leaves c, b, so only 0 and 1 remain valid.
    List.Delete(1);
    EXPECT_EQ(List.Item(1).Name, "b");
    for (int Bad : {-1, 2})
        EXPECT_THROW(List.Delete(Bad), ETxError);
    EXPECT_THROW(List.Rename(5, "x"), ETxError);
    // A permutation with a repeated index, or of the wrong length, is refused and leaves the list
    // as it was.
    EXPECT_THROW(List.Reorder({0, 0}), ETxError);
    EXPECT_THROW(List.Reorder({0}), ETxError);
    EXPECT_EQ(List.Count(), 2);
}

// Fuzzer findings: a field read with a bar at its edge ran into the
// separator when the list was saved, so the saved file read back different.
TEST_F(BookmarksTest, WhatIsReadIsWrittenBackTheSame) {
    // Bars at a field's edge are dropped on reading, a control character next to such a bar goes
    // with it, and spaces are trimmed. Bars inside a field stay, and the separator never absorbs
    // them.
    const struct {
        const char* Record;
        const char* Name;
        const char* Description;
    } Cases[] = {
        {"2||Notes||Commentary|", "Notes", "Commentary"},
        {"2|||Notes||| Commentary ||", "Notes", "Commentary"},
        {"3||One|\x01||Gloss||One", "One", "Gloss"},
        {"3||a|b||c | d||e", "a|b", "c | d"}, // inner bars stay
    };
    for (const auto& C : Cases) {
        const TBookmark B = ParseBookmarkRecord(C.Record);
        EXPECT_EQ(B.Name, C.Name) << C.Record;
        EXPECT_EQ(B.Description, C.Description) << C.Record;
        EXPECT_EQ(ParseBookmarkRecord(BookmarkRecord(B)), B) << C.Record;
    }

    // The fuzzer's reproducers, plain lines enciphered as the main file.
    const std::string Folder =
        std::string(std::getenv("TARVIX_SOURCE_DIR")) + "/tests/reproducers/";
    for (const char* Name : {"bookmarks-edge-bar.txt", "bookmarks-edge-bar-after-control.txt"}) {
        std::string Plain;
        ASSERT_TRUE(LoadFileText(Folder + Name, Plain)) << Name;
        // Each plain reproducer line is enciphered as a main-file record, then the list is loaded,
        // exported and read back. The export must contain no skipped lines and the same bookmarks.
        Dir.Write(BookmarksFileName, FileOf(TextToLines(Plain)));
        TBookmarkList List(Dir.Path());
        List.LoadMainFile();
        ASSERT_GT(List.Count(), 0) << Name;
        List.ExportBookmarks(Dir.File("Exported.cbk"));
        const TBookmarkFileContent Again =
            TBookmarkList::ReadBookmarkFile(Dir.File("Exported.cbk"));
        EXPECT_TRUE(Again.SkippedLines.empty()) << Name;
        EXPECT_EQ(Again.Records, List.Items()) << Name;
    }
}
