// The user's notes in the running program: "Add Note..." on a hadith page,
// the note in both languages of the group and after a restart, the search
// box that takes notes in, and notes exported and imported with bookmarks.
#include "ProgramFixture.h"

#include "base/MsgDlgTypes.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/OrvButton.h"
#include "ui/notes/NoteWindow.h"
#include "ui/search/SearchWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

const std::string NoteText = "Remember <this>\nevery morning";
// NoteText as the page shows it: angle brackets escaped, and the line break turned into <BR>.
const std::string NoteShown = "Remember &lt;this&gt;<BR>every morning";

class NotesWindowsTest : public ProgramFixture {
protected:
    TfrmMain& StartOn(int N, bool Arabic = false) {
        TfrmMain& W = Start();
        const THadithHelper* C =
            Arabic ? HadithCollManager.ArabicModule() : HadithCollManager.EnglishModule();
        W.ChangeActiveView(C->CollectionName());
        W.ShowHadith(N);
        return W;
    }
    // Drops the running program and its globals but keeps the same application folder, so the next
    // Start reads back the saved notes.
    void Restart() {
        Program.reset();
        ResetProgramState();
        ResetAppGlobals();
        SetAppPath(App.Path(), "tarvix");
    }
    static bool Holds(const std::string& Text, const std::string& Part) {
        return Text.find(Part) != std::string::npos;
    }
};

TEST_F(NotesWindowsTest, ANoteShowsInBothLanguagesAndSurvivesARestart) {
    TfrmMain& W = StartOn(2);
    const std::string Before = W.Browser->Html();
    ASSERT_TRUE(W.btnNote->isEnabled());
    ASSERT_TRUE(W.mnuiAddNote->isEnabled());
    std::vector<std::string> Given;
    // Stands in for the editor. It records the text the editor would open with and returns
    // NoteText as if it had been typed and confirmed.
    W.Links.EditNote = [&](const std::string&, const std::string& Text) {
        Given.push_back(Text);
        return std::optional<std::string>(NoteText);
    };
    W.btnNote->click();
    EXPECT_TRUE(Holds(W.Browser->Html(), NoteShown));
    EXPECT_FALSE(Holds(Before, "My Note"));

    W.ChangeActiveView(HadithCollManager.ArabicModule()->CollectionName());
    W.ShowHadith(2);
    EXPECT_TRUE(Holds(W.Browser->Html(), NoteShown));
    W.ShowHadith(3);
    EXPECT_FALSE(Holds(W.Browser->Html(), "My Note"));

    // Cancelling the editor from the Edit menu changes nothing.
    W.ShowHadith(2);
    W.Links.EditNote = [&](const std::string&, const std::string& Text) {
        Given.push_back(Text);
        return std::optional<std::string>();
    };
    W.mnuiAddNote->trigger();
    // The first edit opened empty. The cancelled edit opened with the saved note, and returning
    // nullopt kept it.
    EXPECT_EQ(Given, (std::vector<std::string>{"", NoteText}));

    Restart();
    TfrmMain& Again = StartOn(2);
    EXPECT_TRUE(Holds(Again.Browser->Html(), NoteShown));
    Again.ShowWelcome();
    // The welcome page has no hadith, so the note button is disabled.
    EXPECT_FALSE(Again.btnNote->isEnabled());
}

// An exception behind "Add Note..." (the button or the Edit menu's item)
// goes to the one report of software errors, not out through the signal
// into whoever emitted it; the page stays as it was.
TEST_F(NotesWindowsTest, AFailingNoteEditorGoesToTheErrorReport) {
    TfrmMain& W = StartOn(2);
    const std::string Before = W.Browser->Html();
    W.Links.EditNote = [](const std::string&, const std::string&) -> std::optional<std::string> {
        throw ETxError("Cannot read the notes file");
    };
    // Two OK answers, one for each error box; the check below proves both boxes appeared and were
    // answered.
    TfrmMsgDlg::AnswerQueue().assign(2, mrOk);
    EXPECT_NO_THROW(W.btnNote->click());
    EXPECT_NO_THROW(W.mnuiAddNote->trigger());
    EXPECT_EQ(Headings, std::vector<std::string>(2, "A Software Error has occured!"));
    EXPECT_TRUE(TfrmMsgDlg::AnswerQueue().empty());
    EXPECT_EQ(W.Browser->Html(), Before);
}

TEST_F(NotesWindowsTest, TheEditorGivesBackWhatWasTypedOrNothingOnCancel) {
    TfrmNoteDlg Editor;
    for (bool Ok : {true, false}) {
        // EditNote blocks in its own modal loop; a zero-delay timer runs this code inside that
        // loop, once the dialog is up.
        QTimer::singleShot(0, &Editor, [&Editor, Ok] {
            EXPECT_EQ(Editor.memNote->toPlainText(), "old");
            Editor.memNote->setPlainText("new\ntext");
            (Ok ? Editor.btnOK : Editor.btnCancel)->click();
        });
        const std::optional<std::string> Result = Editor.EditNote("Heading", "old");
        EXPECT_EQ(Result, Ok ? std::optional<std::string>("new\ntext") : std::nullopt);
    }
}

TEST_F(NotesWindowsTest, SearchFindsANoteOnlyWithItsBoxTicked) {
    Start();
    const THadithHelper* En = HadithCollManager.EnglishModule();
    // The note is stored directly under hadith 3's group key, so no editor is needed.
    ASSERT_TRUE(UserNotes.SetNote(GroupLinkKey(En->CollectionID(), 3), "zebrafinch sighting"));
    TfrmSearch& S = *Program->Search;
    S.PrepareSearch();
    ASSERT_EQ(S.SearchColl, En);
    EXPECT_FALSE(S.chkNotes->isChecked());
    S.txtSearch->setText("zebrafinch");
    auto Listed = [&S] {
        std::vector<int> Numbers;
        for (int I = 0; I < S.lbxResults->count(); ++I)
            Numbers.push_back(S.lbxResults->item(I)->data(Qt::UserRole).toInt());
        return Numbers;
    };
    S.btnSearchClick();
    EXPECT_TRUE(Listed().empty());
    S.chkNotes->setChecked(true);
    S.btnSearchClick();
    EXPECT_EQ(Listed(), std::vector<int>{3});
    EXPECT_EQ(S.lbxResults->item(0)->text(), "Hadith # 3");
}

TEST_F(NotesWindowsTest, NotesTravelBesideTheExportedBookmarksAndComeBack) {
    TfrmMain& W = StartOn(2);
    TfrmMsgDlg::AnswerQueue().push_back(mrOk); // "Bookmark Added!"
    W.btnBookmarkClick();
    TfrmBookmarks& B = *Program->Bookmarks;
    const std::string Plain = App.File("plain.cbk");
    const std::string WithNotes = App.File("shared.cbk");
    B.ChooseExportFile = [&] { return Plain; };
    // Answers Yes to the box the export raises.
    TfrmMsgDlg::AnswerQueue().push_back(mrYes);
    B.btnExportClick();
    EXPECT_FALSE(std::filesystem::exists(NotesFileBeside(Plain))); // no notes, no file

    const std::string Key = GroupLinkKey(HadithCollManager.EnglishModule()->CollectionID(), 2);
    ASSERT_TRUE(UserNotes.SetNote(Key, NoteText));
    B.ChooseExportFile = [&] { return WithNotes; };
    TfrmMsgDlg::AnswerQueue().push_back(mrYes);
    B.btnExportClick();
    // The bookmark file is the same as without notes; they sit beside it.
    EXPECT_EQ(App.Read("shared.cbk"), App.Read("plain.cbk"));
    ASSERT_TRUE(std::filesystem::exists(NotesFileBeside(WithNotes)));

    // An empty text removes the note, so only the import can bring it back.
    ASSERT_TRUE(UserNotes.SetNote(Key, ""));
    B.ChooseImportFile = [&] { return WithNotes; };
    TfrmMsgDlg::AnswerQueue().push_back(mrYes);
    B.btnImportClick();
    EXPECT_EQ(UserNotes.Note(Key), NoteText);
    W.ShowHadith(2);
    EXPECT_TRUE(Holds(W.Browser->Html(), NoteShown));
}

} // namespace
