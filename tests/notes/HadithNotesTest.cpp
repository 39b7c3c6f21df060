// The user's notes: kept per group, saved and read again, shown on the
// hadith pages of every language of the group, searched, exported and
// imported beside a bookmark file.
#include "notes/HadithNotes.h"

#include "base/AppGlobals.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "reader/PageBuilder.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The key is in upper case, and the tests read it back in lower case, so keys match without case.
const std::string Key1 = "HGROUP_DORREL_ANVESH_1";
// Holds "=", a backslash, a CRLF and non-Latin text, which the notes file must carry through a
// save; the CRLF comes back as a plain newline.
const std::string Multiline = "First line\nsecond = line \\ with a backslash\r\nنص";

TEST(HadithNotes, ANoteSurvivesARestartAndBlankTextRemovesIt) {
    TTempDir User;
    {
        THadithNotes Notes(User.Path());
        EXPECT_EQ(Notes.Note(Key1), "");
        EXPECT_FALSE(std::filesystem::exists(Notes.FileName())); // nothing until a note
        ASSERT_TRUE(Notes.SetNote(Key1, Multiline));
        ASSERT_TRUE(Notes.SetNote("hgroup_other_7", "Other"));
    }
    THadithNotes Again(User.Path());
    EXPECT_EQ(Again.Note("hgroup_dorrel_anvesh_1"),
              "First line\nsecond = line \\ with a backslash\nنص");
    EXPECT_EQ(Again.Note("HGROUP_OTHER_7"), "Other");
    // Text made only of blanks and newlines removes the note, so the file keeps just the other
    // note.
    ASSERT_TRUE(Again.SetNote(Key1, "  \n "));
    EXPECT_EQ(THadithNotes(User.Path()).Count(), 1);
}

TEST(HadithNotes, TheFirstNoteMakesTheUsersFolder) {
    TTempDir Home;
    // Several levels of this folder do not exist yet, and the first SetNote makes them all.
    const std::string Folder = Home.File(".local/share/Tarvix/");
    {
        THadithNotes Notes(Folder);
        ASSERT_TRUE(Notes.SetNote(Key1, "first"));
    }
    EXPECT_EQ(THadithNotes(Folder).Note(Key1), "first");
}

TEST(HadithNotes, AFileThatCannotBeWrittenChangesNothing) {
    // A file where the folder should be: not even root can make the folder.
    TTempDir Home;
    Home.Write("share", "a file");
    THadithNotes Notes(Home.File("share/Tarvix/"));
    // SetNote reports the failure, and the note is not kept in memory either.
    EXPECT_FALSE(Notes.SetNote(Key1, "text"));
    EXPECT_EQ(Notes.Note(Key1), "");
}

TEST(HadithNotes, ADamagedFileIsKeptAsideBeforeItIsReplaced) {
    TTempDir User;
    {
        THadithNotes Notes(User.Path());
        ASSERT_TRUE(Notes.SetNote(Key1, "kept"));
    }
    // A line that is not base64 is appended to a good file. The note before it still loads, and
    // the first save copies the damaged text to a ".damaged" file before writing, so both notes
    // are kept.
    const std::string Damaged = User.Read(NotesFileName) + "not*base64\r\n";
    User.Write(NotesFileName, Damaged);
    THadithNotes Notes(User.Path());
    EXPECT_EQ(Notes.Note(Key1), "kept");
    ASSERT_TRUE(Notes.SetNote("HGROUP_X_2", "new"));
    EXPECT_EQ(User.Read(std::string(NotesFileName) + ".damaged"), Damaged);
    EXPECT_EQ(THadithNotes(User.Path()).Count(), 2);
}

TEST(HadithNotes, ExportAndImportRoundTripAndNeverDropANote) {
    TTempDir Mine, Theirs, Shared;
    THadithNotes A(Mine.Path());
    ASSERT_TRUE(A.SetNote(Key1, Multiline));
    ASSERT_TRUE(A.SetNote("HGROUP_X_3", "three"));
    // The notes file beside a bookmark file has the bookmark file's name with ".notes" added.
    const std::string Exported = NotesFileBeside(Shared.File("Bookmarks.cbk"));
    EXPECT_EQ(Exported, Shared.File("Bookmarks.cbk.notes"));
    ASSERT_TRUE(A.ExportNotes(Exported));

    THadithNotes B(Theirs.Path());
    ASSERT_TRUE(B.SetNote("HGROUP_X_3", "my own"));
    // Two notes are imported: the new one is added, and the note B already has gets the imported
    // text after a blank line. Importing again changes nothing, the merged notes are saved, and a
    // missing file throws ETxError.
    EXPECT_EQ(B.ImportNotes(Exported), 2);
    EXPECT_EQ(B.Note(Key1), "First line\nsecond = line \\ with a backslash\nنص");
    EXPECT_EQ(B.Note("HGROUP_X_3"), "my own\n\nthree");
    EXPECT_EQ(B.ImportNotes(Exported), 0); // nothing new the second time
    EXPECT_EQ(THadithNotes(Theirs.Path()).Notes(), B.Notes());
    EXPECT_THROW(B.ImportNotes(Shared.File("missing.notes")), ETxError);
}

// Two collections of one group in the registry, the notes in the user's
// folder, as the program has them.
class NotesOnPagesTest : public ::testing::Test {
protected:
    // Both collections share one ID, which makes them one group, and note keys take the form
    // HGROUP_<ID>_<number> as Key1 shows. Globals, verification, manager and notes are reset first
    // so nothing leaks in from an earlier test, and the paths are set before the collections are
    // loaded.
    void SetUp() override {
        ResetAppGlobals();
        ResetVerification();
        ResetHadithCollManager();
        ResetUserNotes();
        SetAppPath(App.Path());
        UserDataPath = User.Path();
        for (const char* Name : {"Arabic", "English"}) {
            TCollectionSource S;
            S.ID = "DORREL_ANVESH";
            S.Name = std::string("Dorrel and Anvesh (") + Name + ")";
            S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
            S.Records = {{"", std::string(Name) + " one about fasting"},
                         {"", std::string(Name) + " two"}};
            ASSERT_TRUE(WriteCollectionFile(App.File(std::string(Name) + ".dbh"), S));
        }
        HadithCollManager.LoadCollections();
        ASSERT_EQ(HadithCollManager.CollectionCount(), 2);
    }
    // Resets everything in the reverse order of SetUp.
    void TearDown() override {
        ResetUserNotes();
        ResetHadithCollManager();
        ResetVerification();
        ResetAppGlobals();
    }
    // A page is built for the active view, so the view is switched before building it.
    std::string Page(const std::string& Collection, int N) {
        HadithCollManager.SetActiveView(Collection);
        return BuildHadithPage(N);
    }

    TFakeShell Shell;
    TTempDir App, User;
};

TEST_F(NotesOnPagesTest, ANoteShowsUnderItsHadithInEveryLanguageOfTheGroup) {
    const std::string Plain1 = Page("Dorrel and Anvesh (English)", 1);
    const std::string Plain2 = Page("Dorrel and Anvesh (English)", 2);
    // The note holds HTML characters and a newline; the page shows them escaped, with the newline
    // as <BR>.
    ASSERT_TRUE(UserNotes.SetNote(Key1, "Read <this> & remember\nevery day"));
    const std::string Shown = "<B>My Note</B>";
    const std::string Body = "Read &lt;this&gt; &amp; remember<BR>every day";
    for (const char* Name : {"Dorrel and Anvesh (Arabic)", "Dorrel and Anvesh (English)"}) {
        const std::string P = Page(Name, 1);
        EXPECT_NE(P.find(Body), std::string::npos) << Name;
        // Under the hadith text, before its classification.
        EXPECT_LT(P.find(" one about fasting"), P.find(Shown)) << Name;
        EXPECT_LT(P.find(Shown), P.find("Classification of this Hadith")) << Name;
    }
    // Another hadith's page stays as it was, to the byte; so does this one's
    // once the note is gone.
    EXPECT_EQ(Page("Dorrel and Anvesh (English)", 2), Plain2);
    // An empty text removes the note, and the page goes back to its form without it.
    ASSERT_TRUE(UserNotes.SetNote(Key1, ""));
    EXPECT_EQ(Page("Dorrel and Anvesh (English)", 1), Plain1);
}

TEST_F(NotesOnPagesTest, SearchFindsNotesOfTheSearchedGroupOnly) {
    // Hadith 9 lies past the two records of the collection and OTHER is another group, so neither
    // is ever found. Only note 2 matches "patience" without case; with case nothing matches,
    // because note 2 starts with a capital.
    ASSERT_TRUE(UserNotes.SetNote("HGROUP_DORREL_ANVESH_2", "Patience in hardship"));
    ASSERT_TRUE(UserNotes.SetNote("HGROUP_DORREL_ANVESH_9", "patience, beyond the collection"));
    ASSERT_TRUE(UserNotes.SetNote("HGROUP_OTHER_1", "patience elsewhere"));
    // Punctuation of other scripts ends a word too.
    ASSERT_TRUE(UserNotes.SetNote(
        "HGROUP_DORREL_ANVESH_1",
        "the \u201CJannah\u201D\u200F\u060C \u0627\u0644\u062C\u0646\u0629\u061F"));
    const THadithHelper& En = *HadithCollManager.FindCollection("Dorrel and Anvesh (English)");
    struct TCase {
        const char* Text;
        bool CaseSensitive, WholeWord;
        std::vector<int> Hits;
    };
    // A whole-word search refuses the partial word "Patien", which a partial-word search finds;
    // "Janna" fails in the same way, and an empty text finds nothing.
    for (const TCase& C : std::vector<TCase>{{"patience", false, true, {2}},
                                             {"patience", true, true, {}},
                                             {"Patien", false, true, {}},
                                             {"Patien", false, false, {2}},
                                             {"Jannah", false, true, {1}},
                                             {"\u0627\u0644\u062C\u0646\u0629", false, true, {1}},
                                             {"Janna", false, true, {}},
                                             {"", false, false, {}}})
        EXPECT_EQ(UserNotes.SearchNotes(En, C.Text, C.CaseSensitive, C.WholeWord), C.Hits)
            << C.Text;
}

} // namespace
