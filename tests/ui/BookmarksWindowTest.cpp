// The bookmarks window: adding, renaming in place, deleting with its
// question and with the Delete key, opening each kind, the file buttons, and
// a damaged main file met at the first showing.
#include "ui/bookmarks/BookmarksWindow.h"

#include "ModalRun.h"
#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "data/LineCipher.h"
#include "support/TempDir.h"
#include "ui/controls/MsgDlg.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvListView.h"
#include "ui/controls/QtShell.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The heading and text of one message as the dialog showed it.
struct TShownMessage {
    std::string Heading;
    std::string Text;
};

class BookmarksWindowTest : public ::testing::Test {
protected:
    // Points the program path at a fresh folder and installs QtShell, so messages go through
    // TfrmMsgDlg. The answer queue is cleared, so answers left by an earlier test cannot answer
    // this one's messages.
    void SetUp() override {
        SetAppPath(Dir.Path());
        QtShell.PauseScale = 0;
        SetShell(&QtShell);
        TfrmMsgDlg::AnswerQueue().clear();
        // Records each message's heading and text when the dialog answers it, in the order the
        // messages come.
        TfrmMsgDlg::OnAnswering() = [this](TfrmMsgDlg& Dlg) {
            Messages.push_back(
                {Dlg.lblHeading->text().toStdString(), Dlg.lblMessage->text().toStdString()});
        };
        // A message nobody answers is closed after a second or two and
        // counted, so a fault cannot hang the run.
        Watchdog.setInterval(1000);
        // A message counts only if it is still visible on two ticks in a row. One shown and
        // answered between ticks is never counted. For example, visible at one second and again at
        // two seconds means counted and closed with mrCancel.
        QObject::connect(&Watchdog, &QTimer::timeout, [this] {
            const bool Visible = frmMsgDlg().isVisible();
            if (Visible && WasVisible) {
                ++Unanswered;
                frmMsgDlg().done(mrCancel);
            }
            WasVisible = Visible;
        });
        Watchdog.start();
    }
    // Stops the watchdog before the checks, so a late tick cannot change the count. The queue and
    // hook are then cleared so they cannot reach the next test.
    void TearDown() override {
        Watchdog.stop();
        EXPECT_EQ(Unanswered, 0) << "a message was shown without a queued answer";
        EXPECT_TRUE(TfrmMsgDlg::AnswerQueue().empty()) << "an expected message did not come";
        TfrmMsgDlg::AnswerQueue().clear();
        TfrmMsgDlg::OnAnswering() = nullptr;
        SetShell(nullptr);
        ResetAppGlobals();
    }

    // Appends answers to the queue. The tests queue them in the order their messages will appear,
    // and each message takes the next one.
    static void Answer(std::initializer_list<int> Answers) {
        for (int A : Answers)
            TfrmMsgDlg::AnswerQueue().push_back(A);
    }
    // Writes the main file through a separate list in the same folder, before any window reads it.
    void WriteMain(const std::vector<TBookmark>& Marks) {
        TBookmarkList List(Dir.Path());
        for (const TBookmark& B : Marks)
            List.Add(B);
        ASSERT_TRUE(List.SaveMainFile());
    }
    // Reads the main file with a fresh list, so the tests check what is on disk, not what the
    // window holds.
    std::vector<TBookmark> ReadMain() const {
        TBookmarkList List(Dir.Path());
        List.LoadMainFile();
        return List.Items();
    }
    // The names in the first column, in row order.
    static std::vector<std::string> Names(const TfrmBookmarks& W) {
        std::vector<std::string> Result;
        for (int i = 0; i < W.lsvBookmarks->Count(); ++i)
            Result.push_back(W.lsvBookmarks->Item(i)->text(0).toStdString());
        return Result;
    }
    // The open in-place editor (closed ones wait for their deletion).
    static QLineEdit* Editor(const TfrmBookmarks& W) {
        // Returns the first visible editor, or nullptr when no edit is open.
        for (QLineEdit* E : W.lsvBookmarks->findChildren<QLineEdit*>())
            if (E->isVisible())
                return E;
        return nullptr;
    }
    // Return keeps, Escape drops an edit; the view finishes it after the key.
    static void EndEdit(TfrmBookmarks& W, QLineEdit* Edit, Qt::Key Key) {
        QTest::keyClick(Edit, Key);
        // Waits up to five seconds for the view to leave editing. The deferred deletes are then
        // flushed so the closed editor is gone before Editor looks again.
        EXPECT_TRUE(QTest::qWaitFor([&W] { return !W.lsvBookmarks->IsEditing(); }, 5000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void Show(TfrmBookmarks& W) {
        // Waits until the window is exposed, so clicks and keys reach it.
        W.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&W));
    }
    // visualItemRect gives viewport coordinates, which is what a click on the viewport needs.
    static QPoint ItemCentre(const TfrmBookmarks& W, int Index) {
        return W.lsvBookmarks->visualItemRect(W.lsvBookmarks->Item(Index)).center();
    }

    TTempDir Dir;
    TQtShell QtShell;
    std::vector<TShownMessage> Messages;
    QTimer Watchdog;
    // Whether a message was visible at the previous watchdog tick.
    bool WasVisible = false;
    // How many messages the watchdog had to close.
    int Unanswered = 0;
};

} // namespace

TEST_F(BookmarksWindowTest, AddOperationsReadTheFileFirstListSaveAndReportEachBookmark) {
    WriteMain({MakeGlossBookmark("Earlier")});
    TfrmBookmarks W;
    std::vector<uint8_t> Busy;
    // Records each busy state the window reports, in order.
    W.SetBusyState = [&Busy](uint8_t State) { Busy.push_back(State); };
    // The window has not been shown, so the file is not read yet. The first add reads it, which
    // keeps "Earlier" as the first row.
    EXPECT_FALSE(W.BookmarksLoaded());

    // One OK for each "Bookmark Added!" report.
    Answer({mrOk, mrOk, mrOk});
    // Other windows reach it through its base.
    TfrmBookmarksBase& Base = W;
    Base.AddGlossBookmark("Sunnah");
    // The hadith key turns into the name "#12,DORREL_ANVESH" and the matching description, as the
    // rows below expect.
    W.AddHadithBookmark("HGROUP_DORREL_ANVESH_12");
    W.AddSearchBookmark("prayer", 3, true, "DORREL_ANVESH::Dorrel and Anvesh (English)");

    struct TRow {
        const char* Name;
        const char* Type;
        const char* Description;
        int Kind;
    };
    const TRow Rows[] = {
        {"Earlier", "Glossary Term", "Glossary Term: Earlier", bkGlossTerm},
        {"Sunnah", "Glossary Term", "Glossary Term: Sunnah", bkGlossTerm},
        {"#12,DORREL_ANVESH", "Hadith", "Hadith: #12,DORREL_ANVESH", bkHadith},
        {"prayer", "Hadith Search",
         "\"prayer\", Chapter: 3, Lang: DORREL_ANVESH::Dorrel and Anvesh (English)", bkSearchColl},
    };
    ASSERT_EQ(W.lsvBookmarks->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(Rows[i].Name);
        const QTreeWidgetItem* Item = W.lsvBookmarks->Item(i);
        EXPECT_EQ(Item->text(0).toStdString(), Rows[i].Name);
        EXPECT_EQ(Item->text(1).toStdString(), Rows[i].Type);
        EXPECT_EQ(Item->text(2).toStdString(), Rows[i].Description);
        EXPECT_EQ(W.lsvBookmarks->ItemData(i), Rows[i].Kind);
    }
    ASSERT_EQ(Messages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Messages[i].Heading, "Bookmark Added!");
        // Rows[i + 1] skips "Earlier": it was read from the file, not added, so it has no report.
        EXPECT_EQ(Messages[i].Text, std::string("Bookmark (") + Rows[i + 1].Description +
                                        "), has been added to your collection.");
    }
    // The file on disk matches the window's list, and it holds four records.
    EXPECT_EQ(ReadMain(), W.Bookmarks().Items());
    EXPECT_EQ(ReadMain().size(), 4u);
    // One reading and three savings, each between working and idle.
    EXPECT_EQ(Busy, (std::vector<uint8_t>{bsWorking, bsIdle, bsWorking, bsIdle, bsWorking, bsIdle,
                                          bsWorking, bsIdle}));
}

TEST_F(BookmarksWindowTest, RenamingInPlaceSavesTheNewName) {
    const std::vector<TBookmark> Marks = {MakeGlossBookmark("Sunnah"),
                                          MakeHadithBookmark("HGROUP_FENWIR_7")};
    WriteMain(Marks);
    TfrmBookmarks W;
    Show(W);
    ASSERT_EQ(W.lsvBookmarks->Count(), 2);

    // F2 opens the selected name; Return keeps the edit.
    W.lsvBookmarks->SetSelectedIndex(1);
    QTest::keyClick(W.lsvBookmarks, Qt::Key_F2);
    QLineEdit* Edit = Editor(W);
    ASSERT_NE(Edit, nullptr);
    Edit->setText("Patience");
    EndEdit(W, Edit, Qt::Key_Return);
    std::vector<TBookmark> Expected = Marks;
    Expected[1].Name = "Patience";
    EXPECT_EQ(ReadMain(), Expected) << "only the name changed";

    // Escape drops the edit.
    QTest::keyClick(W.lsvBookmarks, Qt::Key_F2);
    Edit = Editor(W);
    ASSERT_NE(Edit, nullptr);
    Edit->setText("Dropped");
    EndEdit(W, Edit, Qt::Key_Escape);
    EXPECT_EQ(Names(W), (std::vector<std::string>{"Sunnah", "Patience"}));
    EXPECT_EQ(ReadMain(), Expected);

    // A click on the bookmark that is already selected opens its name too.
    QTest::mouseClick(W.lsvBookmarks->viewport(), Qt::LeftButton, {}, ItemCentre(W, 0));
    EXPECT_EQ(W.lsvBookmarks->SelectedIndex(), 0);
    // Waits past the double-click interval, so the next click is a second single click and not a
    // double-click, which would open the bookmark.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_FALSE(W.lsvBookmarks->IsEditing()) << "selecting does not edit";
    QTest::mouseClick(W.lsvBookmarks->viewport(), Qt::LeftButton, {}, ItemCentre(W, 0));
    EXPECT_TRUE(QTest::qWaitFor([&W] { return W.lsvBookmarks->IsEditing(); }, 5000));
    Edit = Editor(W);
    ASSERT_NE(Edit, nullptr);
    Edit->setText("A name with | bar");
    EndEdit(W, Edit, Qt::Key_Return);
    // The bar typed into the name is stored as a space, in both the file and the list. The stored
    // lines use || between fields.
    Expected[0].Name = "A name with   bar";
    EXPECT_EQ(ReadMain(), Expected);
    EXPECT_EQ(Names(W)[0], "A name with   bar");
}

TEST_F(BookmarksWindowTest, DeletingAsksAndSavesTheMainFileEitherWay) {
    const std::vector<TBookmark> Marks = {MakeGlossBookmark("A"), MakeGlossBookmark("B"),
                                          MakeGlossBookmark("C")};
    WriteMain(Marks);
    // The same records with bare line feeds: a rewrite shows as CR LF again.
    const std::string Canonical = Dir.Read(BookmarksFileName);
    std::string Bare = Canonical;
    for (size_t At; (At = Bare.find("\r\n")) != std::string::npos;)
        Bare.erase(At, 1);
    Dir.Write(BookmarksFileName, Bare);

    TfrmBookmarks W;
    Show(W);
    // Delete stays disabled until a bookmark is selected.
    EXPECT_FALSE(W.btnDelete->isEnabled());
    W.lsvBookmarks->SetSelectedIndex(1);
    EXPECT_TRUE(W.btnDelete->isEnabled());

    Answer({mrNo});
    QTest::mouseClick(W.btnDelete, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Heading, "Delete Bookmark?");
    // The question names the bookmark by its description.
    EXPECT_EQ(Messages[0].Text,
              "Delete Bookmark Glossary Term: B from your collection?\r\n\r\nAre you sure?");
    EXPECT_EQ(W.lsvBookmarks->Count(), 3);
    // Even after No, the main file is written again, back in its CR LF form with the same records.
    EXPECT_EQ(Dir.Read(BookmarksFileName), Canonical) << "rewritten, unchanged";

    Answer({mrYes});
    QTest::mouseClick(W.btnDelete, Qt::LeftButton);
    EXPECT_EQ(Names(W), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(ReadMain(), (std::vector<TBookmark>{Marks[0], Marks[2]}));
    // No selection remains after the delete, so Go and Delete are both disabled.
    EXPECT_FALSE(W.btnDelete->isEnabled());
    EXPECT_FALSE(W.btnGo->isEnabled());
}

TEST_F(BookmarksWindowTest, DeleteKeyDeletesTheSelectedBookmark) {
    WriteMain({MakeGlossBookmark("A"), MakeGlossBookmark("B")});
    TfrmBookmarks W;
    Show(W);

    // With nothing selected the key asks nothing, and TearDown would report any message left
    // unanswered.
    QTest::keyClick(W.lsvBookmarks, Qt::Key_Delete);
    EXPECT_TRUE(Messages.empty()) << "nothing selected, nothing asked";

    // Not while a name is being edited: there the key belongs to the editor.
    W.lsvBookmarks->SetSelectedIndex(0);
    QTest::keyClick(W.lsvBookmarks, Qt::Key_F2);
    QLineEdit* Edit = Editor(W);
    ASSERT_NE(Edit, nullptr);
    QTest::keyClick(Edit, Qt::Key_Delete);
    EXPECT_TRUE(Messages.empty());
    EndEdit(W, Edit, Qt::Key_Escape);

    // The Escape leaves the first bookmark selected, so the key now asks about "A" and deletes it.
    Answer({mrYes});
    QTest::keyClick(W.lsvBookmarks, Qt::Key_Delete);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Heading, "Delete Bookmark?");
    EXPECT_EQ(Names(W), std::vector<std::string>{"B"});
    ASSERT_EQ(ReadMain().size(), 1u);
    EXPECT_EQ(ReadMain()[0].Name, "B");
}

TEST_F(BookmarksWindowTest, GoOpensEachKindInItsWindow) {
    // One record of each kind, each given as kind, name, description and arguments.
    WriteMain({
        {bkQuranChapter, "Chapter", "Qur'an Chapter: 1", {"001"}},
        {bkQuranVerse, "Verse", "Qur'an Chapter & Verse: 2:255", {"002.255"}},
        {bkCommentary, "Notes", "Commentary", {}},
        MakeGlossBookmark("Sunnah"),
        {bkSearch, "fast", "\"fast\", Chapter: All", {"fast", "x", "N"}},
        MakeSearchBookmark("prayer", 4, true, "FENWIR::Fenwir (English)"),
        MakeHadithBookmark("HGROUP_DORREL_ANVESH_12"),
    });
    TfrmBookmarks W;
    std::vector<std::string> Calls;
    // The hooks are replaced so each opening is recorded as a line of text instead of opening a
    // window.
    W.ShowTerm = [&Calls](const std::string& Term) { Calls.push_back("term " + Term); };
    W.ShowBookmarkedSearch = [&Calls](const std::string& Text, int Chapter, bool Restricted,
                                      const std::string& ViewKey) {
        Calls.push_back("search " + Text + " " + std::to_string(Chapter) + " " +
                        (Restricted ? "Y" : "N") + " [" + ViewKey + "]");
    };
    W.ShowGroupHadith = [&Calls](const std::string& Group, int N) {
        Calls.push_back("hadith " + Group + " " + std::to_string(N));
    };
    Show(W);
    // Go needs a selection.
    EXPECT_FALSE(W.btnGo->isEnabled());

    // The three Qur'an and commentary kinds call none of these hooks. The plain search with
    // arguments "fast", "x", "N" is expected as chapter 1, not restricted, with an empty view key.
    const char* const Expected[] = {
        nullptr,
        nullptr,
        nullptr,
        "term Sunnah",
        "search fast 1 N []",
        "search prayer 4 Y [FENWIR::Fenwir (English)]",
        "hadith DORREL_ANVESH 12",
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        Calls.clear();
        W.lsvBookmarks->SetSelectedIndex(i);
        // Go is enabled for every kind, including those that record no call.
        ASSERT_TRUE(W.btnGo->isEnabled());
        QTest::mouseClick(W.btnGo, Qt::LeftButton);
        if (Expected[i])
            EXPECT_EQ(Calls, std::vector<std::string>{Expected[i]});
        else
            EXPECT_TRUE(Calls.empty());
    }

    // A double-click and the Return key open the bookmark as well.
    Calls.clear();
    W.lsvBookmarks->SetSelectedIndex(3);
    // The signal is emitted directly rather than built from two mouse clicks.
    emit W.lsvBookmarks->itemDoubleClicked(W.lsvBookmarks->Item(3), 0);
    W.lsvBookmarks->SetSelectedIndex(6);
    QTest::keyClick(W.lsvBookmarks, Qt::Key_Return);
    EXPECT_EQ(Calls, (std::vector<std::string>{"term Sunnah", "hadith DORREL_ANVESH 12"}));
}

TEST_F(BookmarksWindowTest, ImportExportAndClearAllAskFirst) {
    WriteMain({MakeGlossBookmark("Mine")});
    TTempDir Other;
    {
        // A separate file with two bookmarks, for the import further down.
        TBookmarkList Shared(Other.Path());
        Shared.Add(MakeHadithBookmark("HGROUP_FENWIR_7"));
        Shared.Add(MakeSearchBookmark("fast", 2, false, "FENWIR::Fenwir (English)"));
        Shared.ExportBookmarks(Other.File("Shared.cbk"));
    }
    TfrmBookmarks W;
    int Chosen = 0;
    std::string ImportName;
    // Chosen counts calls to both file choosers. An empty ImportName stands for a cancelled
    // choice.
    W.ChooseImportFile = [&] {
        ++Chosen;
        return ImportName;
    };
    W.ChooseExportFile = [&] {
        ++Chosen;
        return Dir.File("Out.cbk");
    };
    Show(W);

    Answer({mrNo, mrNo, mrNo});
    QTest::mouseClick(W.btnImport, Qt::LeftButton);
    QTest::mouseClick(W.btnExport, Qt::LeftButton);
    QTest::mouseClick(W.btnClearAll, Qt::LeftButton);
    // Every No came before a chooser was opened, and nothing changed.
    EXPECT_EQ(Chosen, 0) << "No stops before the dialog";
    ASSERT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Messages[0].Heading, "Import into your Bookmarks?");
    EXPECT_EQ(Messages[0].Text, "This process will import all bookmarks from a seperate file into "
                                "your collection.\r\n\r\nDo you want to continue?");
    EXPECT_EQ(Messages[1].Heading, "Export your Bookmarks?");
    EXPECT_EQ(Messages[1].Text,
              "This process will export all bookmarks in your collection to a seperate file for "
              "back-up, or to share with others.\r\n\r\nDo you want to continue?");
    EXPECT_EQ(Messages[2].Heading, "Delete All Bookmarks?");
    EXPECT_EQ(Messages[2].Text,
              "This will delete All bookmarks in your collection.\r\n\r\nIt is recommended that "
              "you first backup (export your bookmarks to a file) before clearing your current "
              "collection.\r\n\r\nDo you wish to continue, and clear All bookmarks?");
    EXPECT_EQ(Names(W), std::vector<std::string>{"Mine"});

    // A cancelled dialog and the main file itself import nothing.
    Messages.clear();
    // Yes to the first import, which has no file chosen. Yes to the second, and OK to its refusal.
    Answer({mrYes, mrYes, mrOk});
    QTest::mouseClick(W.btnImport, Qt::LeftButton);
    // The main file's name in capitals is still recognised as the main file.
    ImportName = Dir.File("TXBOOKMARKS.DBX");
    QTest::mouseClick(W.btnImport, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Messages[2].Heading, "You can't import your own collection!");
    EXPECT_EQ(Names(W), std::vector<std::string>{"Mine"});

    Answer({mrYes});
    ImportName = Other.File("Shared.cbk");
    QTest::mouseClick(W.btnImport, Qt::LeftButton);
    // The imported bookmarks are added after the existing one, in file order.
    EXPECT_EQ(Names(W), (std::vector<std::string>{"Mine", "#7,FENWIR", "fast"}));
    EXPECT_EQ(ReadMain(), W.Bookmarks().Items());

    Answer({mrYes});
    QTest::mouseClick(W.btnExport, Qt::LeftButton);
    // The exported file holds exactly the window's records.
    EXPECT_EQ(TBookmarkList::ReadBookmarkFile(Dir.File("Out.cbk")).Records, W.Bookmarks().Items());
    const std::vector<TBookmark> Former = W.Bookmarks().Items();

    Answer({mrYes});
    QTest::mouseClick(W.btnClearAll, Qt::LeftButton);
    EXPECT_EQ(W.lsvBookmarks->Count(), 0);
    // Clearing empties the main file, and the backup file keeps the records the list held before
    // clearing.
    EXPECT_EQ(Dir.Read(BookmarksFileName), "");
    EXPECT_EQ(TBookmarkList::ReadBookmarkFile(Dir.File(BookmarksBackupName)).Records, Former);
}

TEST_F(BookmarksWindowTest, DamagedMainFileIsReportedAndKeptUntilTheUserAgrees) {
    // A byte-order mark, a damaged second line and a blank line at the end:
    // the records that read are listed, the damaged line is reported.
    const std::string Damaged = "\xEF\xBB\xBF" + EncodeLine("3||A||Glossary Term: A||A", 0) +
                                "\r\n" + EncodeLine("9||x||y", 1) + "\r\n" +
                                EncodeLine("3||C||Glossary Term: C||C", 2) + "\r\n\r\n";
    // The first showing reads this file and reports the damaged line.
    Dir.Write(BookmarksFileName, Damaged);
    TfrmBookmarks W;
    Answer({mrOk});
    Show(W);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Heading, "Some Bookmarks could not be read!");
    EXPECT_NE(Messages[0].Text.find("Line 2 of"), std::string::npos) << Messages[0].Text;
    EXPECT_EQ(Names(W), (std::vector<std::string>{"A", "C"}));

    // Not written over: the new bookmark is said to last until the end.
    Messages.clear();
    // No to the first question leaves the damaged file untouched; OK answers the "not saved"
    // report.
    Answer({mrNo, mrOk});
    W.AddGlossBookmark("New");
    EXPECT_EQ(Names(W), (std::vector<std::string>{"A", "C", "New"}));
    EXPECT_EQ(Dir.Read(BookmarksFileName), Damaged);
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Heading, "Bookmark Not Saved!");
    EXPECT_NE(Messages[1].Text.find("kept only until Tarvix ends"), std::string::npos)
        << Messages[1].Text;

    Messages.clear();
    // Yes moves the damaged file aside as TxBookmarks.bad and writes a new main file. It holds
    // four records: A, C, New and Newer.
    Answer({mrYes, mrOk});
    W.AddGlossBookmark("Newer");
    EXPECT_EQ(Messages.back().Heading, "Bookmark Added!");
    EXPECT_EQ(Dir.Read("TxBookmarks.bad"), Damaged);
    EXPECT_EQ(ReadMain().size(), 4u);

    // The kept file imports the same way: its good records, its bad line
    // reported.
    Messages.clear();
    W.ChooseImportFile = [this] { return Dir.File("TxBookmarks.bad"); };
    Answer({mrYes, mrOk});
    QTest::mouseClick(W.btnImport, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Heading, "Some Bookmarks could not be read!");
    // The import appends A and C again, so duplicates are kept, and the main file then holds six.
    EXPECT_EQ(Names(W), (std::vector<std::string>{"A", "C", "New", "Newer", "A", "C"}));
    EXPECT_EQ(ReadMain().size(), 6u);
}

TEST_F(BookmarksWindowTest, UsableFromAModalWindowAndOnItsOwnAfterwards) {
    WriteMain({MakeGlossBookmark("Mine")});
    TfrmBookmarks W;
    QDialog Owner;
    size_t MessagesWhileOpen = 0;
    RunModal(
        Owner, [&Owner] { Owner.exec(); },
        [&] {
            // Shown from inside the owner's modal run.
            W.ShowFrom(&Owner);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
            // A click as the window system gives it: a window that the modal
            // one blocks never gets it.
            Answer({mrNo});
            // The click is sent to the window handle at a point mapped into the window, so it goes
            // through normal window event delivery, where modal blocking applies.
            QTest::mouseClick(W.windowHandle(), Qt::LeftButton, {},
                              W.btnClearAll->mapTo(&W, W.btnClearAll->rect().center()));
            MessagesWhileOpen = Messages.size();
            // Ends the owner's exec, and with it the modal run.
            Owner.accept();
        });
    ASSERT_EQ(MessagesWhileOpen, 1u);
    EXPECT_EQ(Messages[0].Heading, "Delete All Bookmarks?");
    // Still open, and a window of its own once the owner is gone.
    EXPECT_TRUE(W.isVisible());
    // Its parent is now null, and its list is unchanged because the question was answered No.
    EXPECT_EQ(W.parentWidget(), nullptr);
    EXPECT_EQ(Names(W), std::vector<std::string>{"Mine"});
}

// The Close button is there only when the settings ask for it; then it is one
// more stop of the keyboard and closes the window and nothing else.
TEST_F(BookmarksWindowTest, CloseButtonOnlyWhenTheSettingsAskForIt) {
    WriteMain({MakeGlossBookmark("A")});
    for (const bool Wanted : {false, true}) {
        SCOPED_TRACE(Wanted);
        // Set before the window is built, so each window reads the value it is tested with.
        AppPrefs.BookmarksCloseButton = Wanted;
        TfrmBookmarks W;
        Show(W);
        EXPECT_EQ(W.btnClose->isVisible(), Wanted);
        if (!Wanted)
            continue;
        EXPECT_EQ(W.btnClose->text(), "Close");
        // The button accepts keyboard focus through Tab.
        EXPECT_EQ(W.btnClose->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Reached from the last button before it.
        W.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
        W.btnClearAll->setFocus();
        QTest::keyClick(W.btnClearAll, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), W.btnClose);
        // Space presses the focused button. It closes the window without a message and leaves the
        // file untouched.
        QTest::keyClick(W.btnClose, Qt::Key_Space);
        EXPECT_FALSE(W.isVisible());
        EXPECT_TRUE(Messages.empty());
        EXPECT_EQ(ReadMain().size(), 1u);
    }
    // Leaves the setting off for the tests that follow.
    AppPrefs.BookmarksCloseButton = false;
}
