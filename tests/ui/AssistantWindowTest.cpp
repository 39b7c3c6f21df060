// The language assistant: page stepping and button states, the task list,
// the collection trees, collection information and installing a file.
#include "ui/windows/AssistantWindow.h"

#include "base/AppGlobals.h"
#include "base/MsgDlgTypes.h"
#include "data/Verification.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvHotList.h"
#include "ui/controls/OrvPanel.h"
#include "ui/controls/OrvTreeView.h"
#include "ui/controls/OrvURLLabel.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both collections are given this ID, and the grouped tree later shows it as the single group
// caption holding both collections.
const std::string GroupKey = "DORREL_ANVESH";
const std::string Arabic = "Dorrel and Anvesh (Arabic)";
const std::string English = "Dorrel and Anvesh (English)";

// Builds a collection with the given ID and name, a fixed font, two records (the second with an
// empty chain) and two categories. Only ID and Name differ between the collections the tests
// write.
TCollectionSource Source(const std::string& ID, const std::string& Name) {
    TCollectionSource S;
    S.ID = ID;
    S.Name = Name;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    S.Records = {{"Chain one", "Text one"}, {"", "Text two"}};
    S.Categories = {{1, "Faith"}, {2, "Prayer"}};
    return S;
}

// Returns the captions of Parent's direct children in tree order. The tests pass nullptr to read
// the top-level nodes.
std::vector<std::string> Captions(const TOrvTreeView& Tree, TTreeNodeRef Parent) {
    std::vector<std::string> Result;
    for (int i = 0; i < Tree.ChildCount(Parent); ++i)
        Result.push_back(Tree.Caption(Tree.Child(Parent, i)));
    return Result;
}

// A program folder holding two collections of one group, loaded into the
// registry.
class AssistantWindowTest : public ::testing::Test {
protected:
    // Resets the globals first, so no state from an earlier test remains. Then makes the temporary
    // folder the program path and writes and loads two collections of one group. The count check
    // stops the test before the dialog exists if either file was not read. The dialog is built
    // last, once the registry is filled.
    void SetUp() override {
        ResetAppGlobals();
        ResetVerification();
        ResetHadithCollManager();
        SetAppPath(App.Path());
        ASSERT_TRUE(WriteCollectionFile(App.File("arabic.dbh"), Source(GroupKey, Arabic)));
        ASSERT_TRUE(WriteCollectionFile(App.File("english.dbh"), Source(GroupKey, English)));
        HadithCollManager.LoadCollections();
        ASSERT_EQ(HadithCollManager.CollectionCount(), 2);
        Dlg = std::make_unique<TfrmAssistantDlg>();
    }
    // Destroys the dialog first, then resets the registry, verification and globals, in the
    // reverse order of SetUp.
    void TearDown() override {
        Dlg.reset();
        ResetHadithCollManager();
        ResetVerification();
        ResetAppGlobals();
    }

    // Opens the assistant, runs Action once it is on screen and returns the
    // modal result. Action must close the window; a watchdog ends it (with
    // result 99) if it does not, so a fault cannot hang the run.
    int ShowAndRun(std::function<void()> Action) {
        // Poll is parented to the dialog and checks every 5 ms. Action therefore runs only once
        // ShowAssistant has made the window visible and started its modal run.
        TfrmAssistantDlg& D = *Dlg;
        auto* Poll = new QTimer(&D);
        Poll->setInterval(5);
        // Action is captured by value, so it lives as long as the connection, not just as long as
        // this call.
        QObject::connect(Poll, &QTimer::timeout, &D, [&D, Poll, Action] {
            if (!D.isVisible())
                return;
            // The timer stops before Action runs, so later ticks cannot start Action a second
            // time. The timer then deletes itself from the event loop.
            Poll->stop();
            Poll->deleteLater();
            Action();
        });
        Poll->start();
        QTimer::singleShot(20000, &D, [&D] { D.done(99); });
        // Blocks until the dialog ends, either through Action or through the 99 fallback, and
        // returns that modal result.
        return D.ShowAssistant();
    }

    // The page shown, its step label and the two button states.
    struct TPageState {
        // The pagesLang index expected; 0 is the introduction and 1 to 5 are the steps.
        int Page;
        QString Step;
        bool PrevEnabled;
        bool NextEnabled;
    };
    // Checks that the stack and PageCursor agree on the page. It also checks that the one step
    // label sits on the current page and is visible, so the label must follow each page change.
    // SCOPED_TRACE tags every failure with the page number.
    void ExpectState(const TPageState& S) {
        SCOPED_TRACE("page " + std::to_string(S.Page));
        EXPECT_EQ(Dlg->pagesLang->currentIndex(), S.Page);
        EXPECT_EQ(Dlg->PageCursor->Index(), S.Page);
        EXPECT_EQ(Dlg->lblStep->text(), S.Step);
        EXPECT_EQ(Dlg->lblStep->parentWidget(), Dlg->pagesLang->currentWidget());
        EXPECT_TRUE(Dlg->lblStep->isVisible());
        EXPECT_EQ(Dlg->btnPrev->isEnabled(), S.PrevEnabled);
        EXPECT_EQ(Dlg->btnNext->isEnabled(), S.NextEnabled);
    }
    // Every step page has the same state. For example, Step(5) gives {5, "Step 5 of 5", true,
    // false}: Prev is on, and Next is off only on the last page. Page 0 differs and is written out
    // by hand.
    static TPageState Step(int Page) {
        return {Page, QString("Step %1 of 5").arg(Page), true, Page < 5};
    }
    // Highlights the task before clicking its panel. The panel's title and text follow the
    // highlighted item, which the task test checks after ClickTask(0).
    void ClickTask(int Index) {
        Dlg->hlTasks->Highlight(Index);
        QTest::mouseClick(Dlg->hlTasks->Panel(Index), Qt::LeftButton);
    }

    // Collects the messages the dialog shows. The install tests count and read them through
    // Messages.
    TFakeShell Shell;
    // The temporary program folder; SetUp makes it the program path and writes the collection
    // files into it.
    TTempDir App;
    // Held by pointer so TearDown can destroy it before the registry is reset.
    std::unique_ptr<TfrmAssistantDlg> Dlg;
};

} // namespace

TEST_F(AssistantWindowTest, WindowShowsItsTextsAndButtons) {
    EXPECT_EQ(Dlg->windowTitle(), "Assistant");
    EXPECT_EQ(Dlg->size(), QSize(631, 430));
    EXPECT_EQ(Dlg->lblBanner->text(), "Language Assistant");
    EXPECT_EQ(Dlg->btnPrev->text(), "<< Prev");
    EXPECT_EQ(Dlg->btnNext->text(), "Next >>");
    EXPECT_EQ(Dlg->btnClose->text(), "Close");
    EXPECT_EQ(Dlg->btnTransInfo->text(), "Collection Information");
    EXPECT_EQ(Dlg->OrvButton1->text(), "Install Collection");
    // One page widget for each page the class declares.
    EXPECT_EQ(Dlg->pagesLang->count(), TfrmAssistantDlg::PageCount);
    // Only the link type and the presence of a URL are checked, not the address itself.
    EXPECT_EQ(Dlg->lblURLVelorin->URLType(), utHTTP);
    EXPECT_FALSE(Dlg->lblURLVelorin->URL().isEmpty());
    // Each task item holds its title and its description in one string, split by a bar.
    EXPECT_EQ(Dlg->hlTasks->Items(),
              QStringList({"Introduction to Hadith Collections|A brief look and explanation of "
                           "Collections - Essential for new users.",
                           "Back to Tarvix|Exit the Language Assistant."}));

    // Plain texts by page (CR LF shows as one line break).
    const std::vector<std::pair<int, QString>> Texts = {
        {0, "As Salaamu Alaikum,"},
        {0, "The Language Assistant will help you learn about Tarvix's powerful features...\n\n"
            "Please follow the Step-By-Step instructions..."},
        {2, "Currently Installed Hadith Collections"},
        {2, "Collections explained"},
        {2, "Hadith Collections are a set of Ahadith (multiple hadith), which are collected by "
            "well known and reputable scholars. Collections of Ahadith can be translated into "
            "other languages.\n\nA collection therefore represents a set of Ahadith in a "
            "particular language.\n\nThe list on the left hand side shows all collections which "
            "Tarvix can display."},
        {2, "Download more Hadith Collections from the Velorin website:"},
        {3, "Installed Hadith Collections (in their Groups)"},
        {3, "The above Tree shows the Installed Hadith Collections, placed into their "
            "automatically created Groups."},
        {3, "Groups Explained"},
        {3, "Hadith Collections are automatically placed into the Groups in which they belong. "
            "Hadith collections belonging to the same Collection Group contain the same Hadiths, "
            "but differ in other ways such as language.\n\nFor example, both Hadith Collection "
            "[Dorrel and Anvesh (Arabic)] and Hadith Collection [Dorrel and Anvesh (English)] "
            "belong to the same Group [DORREL_ANVESH], and the latter collection is the English "
            "translation.\n\nGroups are created automatically; thus there is no need to install "
            "any additional groups."},
        {4, "The \"Active\" View"},
        {4, "Easily Selecting a View..."},
        {5, "This is the \"Collections Manager\"..."},
        {5, "Collection Manager"},
    };
    // Matches each text against every QLabel on its page. The test therefore fixes which page
    // holds a text, but not its place or its label's name. On failure it reports the page and the
    // text.
    for (const auto& [Page, Text] : Texts) {
        bool Found = false;
        for (const QLabel* L : Dlg->Pages[Page]->findChildren<QLabel*>())
            Found = Found || L->text() == Text;
        EXPECT_TRUE(Found) << Page << ": " << Text.toStdString();
    }

    // The small-markup labels keep their bold part and line breaks, nothing else.
    EXPECT_EQ(Dlg->lblActiveView->textFormat(), Qt::RichText);
    // Rich text, so the whole string is compared with its tags and line breaks.
    EXPECT_EQ(Dlg->lblActiveView->text(),
              "Only one view can be displayed at a time.<br><br><b>Switching between "
              "Views</b><br><br>You can easily select a view in the Main<br>Hadith screen by "
              "choosing it from the<br>Views list.<br><br>Whilst views in Corvale are "
              "more<br>complex, in Tarvix a View is simply<br>the displayed Hadith "
              "collection.<br><br>The views list is located at the lower right<br>hand side of "
              "the Main Hadith screen.");
    EXPECT_EQ(Dlg->lblCollManager->text(),
              "The Collections Manager allows you to<br>add new Hadith collections and "
              "view<br>info about installed ones.<br><br>Also included is information about "
              "the<br>number of hadith in a collection, and<br>the number of hadith in a "
              "particular<br>category.<br><br>NOTE: The collections manager is<br>accessible "
              "from the main &quot;Languages&quot;<br>menu.");
}

TEST_F(AssistantWindowTest, PrevAndNextStepThroughTheSixPages) {
    std::vector<std::string> Failures;
    const int Result = ShowAndRun([&] {
        // On showing, the introduction has no Prev and a working Next.
        ExpectState({0, "Introduction", false, true});
        for (int Page = 1; Page <= 5; ++Page) {
            QTest::mouseClick(Dlg->btnNext, Qt::LeftButton);
            ExpectState(Step(Page));
        }
        // A step past the end, even if asked for directly, stays on the last page.
        Dlg->btnNextClick();
        ExpectState(Step(5));
        for (int Page = 4; Page >= 1; --Page) {
            QTest::mouseClick(Dlg->btnPrev, Qt::LeftButton);
            ExpectState(Step(Page));
        }
        QTest::mouseClick(Dlg->btnPrev, Qt::LeftButton);
        ExpectState({0, "Introduction", false, true});
        // The same guard at the first page, where Prev is disabled.
        Dlg->btnPrevClick();
        ExpectState({0, "Introduction", false, true});

        // Three steps leave the dialog on page 3. The second showing then proves it goes back to
        // the introduction from a middle page.
        QTest::mouseClick(Dlg->btnNext, Qt::LeftButton);
        QTest::mouseClick(Dlg->btnNext, Qt::LeftButton);
        QTest::mouseClick(Dlg->btnNext, Qt::LeftButton);
        ExpectState(Step(3));
        QTest::mouseClick(Dlg->btnClose, Qt::LeftButton);
    });
    // The Close button ends the dialog with mrOk.
    EXPECT_EQ(Result, mrOk);

    // Every showing starts again at the introduction.
    EXPECT_EQ(ShowAndRun([&] {
                  ExpectState({0, "Introduction", false, true});
                  Dlg->btnCloseClick();
              }),
              mrOk);
}

TEST_F(AssistantWindowTest, FirstTaskJumpsToTheCollectionsPageAndSecondCloses) {
    // Before any showing, the task panel already shows the first task's texts.
    EXPECT_EQ(Dlg->lblTaskTitle->text(), "Introduction!");
    EXPECT_EQ(Dlg->lblTaskText->text(),
              "If you're new to Tarvix, we strongly recommend you take the brief \"Introduction "
              "to Hadith Collections\".\n\nYou will gain an insight into how Tarvix utilises "
              "such concepts in just a few minutes!");

    const int Result = ShowAndRun([&] {
        QTest::mouseClick(Dlg->btnNext, Qt::LeftButton);
        ExpectState(Step(1));

        // Highlighting a task shows its texts.
        Dlg->hlTasks->Highlight(1);
        EXPECT_EQ(Dlg->lblTaskTitle->text(), "Close");
        EXPECT_EQ(Dlg->lblTaskText->text(),
                  "Closes the Language Assistant - you can always return at a later time.\n\n"
                  "Don't forget you can use the Collections Manager to manage and install new "
                  "Hadith Collections, this feature is accessible from the Languages menu.");

        // From page 1, the first task leads to page 2, the collections page. Prev then shows that
        // ordinary stepping still works from there.
        ClickTask(0);
        EXPECT_EQ(Dlg->lblTaskTitle->text(), "Introduction!");
        ExpectState(Step(2));
        QTest::mouseClick(Dlg->btnPrev, Qt::LeftButton);
        ExpectState(Step(1));

        // Values outside the list change nothing.
        Dlg->hlTasksItemClick(2);
        Dlg->hlTasksItemClick(-1);
        ExpectState(Step(1));
        EXPECT_TRUE(Dlg->isVisible());

        // The second task ends the dialog with mrCancel, while the Close button gives mrOk.
        ClickTask(1);
    });
    EXPECT_EQ(Result, mrCancel);
    EXPECT_FALSE(Dlg->isVisible());

    // The panel keeps the last highlighted task between showings.
    ShowAndRun([&] {
        EXPECT_EQ(Dlg->lblTaskTitle->text(), "Close");
        Dlg->btnCloseClick();
    });
}

TEST_F(AssistantWindowTest, TreesListTheCollectionsFlatAndInTheirGroups) {
    // The expected names come from the registry's own order, so the test does not depend on the
    // order the files were loaded in.
    const std::vector<std::string> Registered = {
        HadithCollManager.CollectionAt(0)->CollectionName(),
        HadithCollManager.CollectionAt(1)->CollectionName()};
    ShowAndRun([&] {
        const TOrvTreeView& Flat = *Dlg->trvColls;
        EXPECT_EQ(Captions(Flat, nullptr), Registered);
        // The flat tree is one level deep: no collection node has children.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Flat.ChildCount(Flat.Child(nullptr, i)), 0);
        EXPECT_EQ(Flat.Selected(), Flat.Child(nullptr, 0));

        const TOrvTreeView& Grouped = *Dlg->trvColls2;
        // Collections with the same ID share one group node, captioned with that ID.
        EXPECT_EQ(Captions(Grouped, nullptr), std::vector<std::string>{GroupKey});
        const TTreeNodeRef Group = Grouped.Child(nullptr, 0);
        EXPECT_EQ(Captions(Grouped, Group), Registered);
        // The group is expanded, and the group, not a collection, is the selected node.
        EXPECT_TRUE(TOrvTreeView::Item(Group)->isExpanded());
        EXPECT_EQ(Grouped.Selected(), Group);
        Dlg->btnCloseClick();
    });

    // Showing again refills both trees from the registry as it is then.
    ASSERT_TRUE(WriteCollectionFile(App.File("other.dbh"), Source("OTHER", "Other Collection")));
    ASSERT_NE(
        HadithCollManager.AddCollection(std::make_unique<THadithHelper>(App.File("other.dbh"))),
        nullptr);
    ShowAndRun([&] {
        EXPECT_EQ(Dlg->trvColls->ChildCount(nullptr), 3);
        // The new group follows the existing one at the top level.
        EXPECT_EQ(Captions(*Dlg->trvColls2, nullptr),
                  (std::vector<std::string>{GroupKey, "OTHER"}));
        // The selection goes back to the first group on each showing.
        EXPECT_EQ(Dlg->trvColls2->Selected(), Dlg->trvColls2->Child(nullptr, 0));
        Dlg->btnCloseClick();
    });
}

TEST_F(AssistantWindowTest, CollectionInformationShowsTheSelectedCollection) {
    std::vector<std::string> Shown;
    // Replacing the hook records which collection would be shown, without opening an information
    // window.
    Dlg->ShowCollInfo = [&](const THadithHelper& Collection) {
        Shown.push_back(Collection.CollectionName());
    };
    ShowAndRun([&] {
        // Two Next clicks reach page 2 before the tree and the information button are used.
        QTest::mouseClick(Dlg->btnNext, Qt::LeftButton);
        QTest::mouseClick(Dlg->btnNext, Qt::LeftButton);
        TOrvTreeView& Tree = *Dlg->trvColls;
        // The caption is read from the tree, so the expected name does not depend on the tree's
        // order.
        const std::string Second = Tree.Caption(Tree.Child(nullptr, 1));
        Tree.Select(Tree.Child(nullptr, 1));
        QTest::mouseClick(Dlg->btnTransInfo, Qt::LeftButton);
        EXPECT_EQ(Shown, std::vector<std::string>{Second});

        // No selection, or a node whose collection is no longer registered:
        // nothing to show.
        Tree.setCurrentItem(nullptr);
        QTest::mouseClick(Dlg->btnTransInfo, Qt::LeftButton);
        Tree.Select(Tree.Child(nullptr, 0));
        // The node's caption is changed to a name no registered collection has. This makes the
        // node's collection no longer registered, so nothing is shown.
        Tree.SetCaption(Tree.Child(nullptr, 0), "Removed Collection");
        QTest::mouseClick(Dlg->btnTransInfo, Qt::LeftButton);
        // Still only the first lookup reached the hook.
        EXPECT_EQ(Shown.size(), 1u);
        Dlg->btnCloseClick();
    });

    // With no collection installed the tree is empty and nothing is shown.
    ResetHadithCollManager();
    ShowAndRun([&] {
        EXPECT_EQ(Dlg->trvColls->ChildCount(nullptr), 0);
        Dlg->btnTransInfoClick();
        Dlg->btnCloseClick();
    });
    EXPECT_EQ(Shown.size(), 1u);
}

TEST_F(AssistantWindowTest, InstallCollectionInstallsTheChosenFile) {
    TTempDir Downloads;
    const std::string File = Downloads.File("new.dbh");
    ASSERT_TRUE(WriteCollectionFile(File, Source("NEW", "New Collection")));
    // The first answer is an empty name, as from a cancelled file choice; the second is the real
    // file. Asked both counts the calls and indexes the answers.
    std::vector<std::string> Answers = {"", File};
    int Asked = 0;
    Dlg->ChooseCollectionFile = [&] { return Answers[Asked++]; };

    // Nothing chosen: nothing installed, nothing said.
    Dlg->OrvButton1->click();
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Shell.Messages.empty());

    Dlg->OrvButton1->click();
    EXPECT_EQ(Asked, 2);
    // The chosen file is copied into the program folder under its own name with identical
    // contents.
    EXPECT_EQ(App.Read("new.dbh"), Downloads.Read("new.dbh"));
    // Exactly one message, the success report, for the one install.
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Installation Successful!");
}

TEST_F(AssistantWindowTest, InstallCollectionKeepsTheProgramFiles) {
    // A valid collection renamed after a program file replaces nothing.
    App.Write("TxBookmarks.dbx", "my bookmarks");
    TTempDir Downloads;
    std::vector<std::string> Answers;
    // Each file is a valid collection. The first two are named after program files; the third
    // differs from the bookmarks file only in case and extension.
    for (const char* Name : {"TxBookmarks.dbx", "Gloss.dbx", "txbookmarks.dbh"}) {
        Answers.push_back(Downloads.File(Name));
        ASSERT_TRUE(WriteCollectionFile(Answers.back(), Source("NEW", "Renamed")));
    }
    size_t Asked = 0;
    Dlg->ChooseCollectionFile = [&] { return Answers[Asked++]; };
    // The two program-file names are refused even though their contents are valid. The third name
    // is installed.
    for (const char* Heading :
         {"Not a Collection File!", "Not a Collection File!", "Installation Successful!"}) {
        // Cleared each round, so each click is checked for exactly one message of its own.
        Shell.Messages.clear();
        Dlg->OrvButton1->click();
        ASSERT_EQ(Shell.Messages.size(), 1u);
        EXPECT_EQ(Shell.Messages[0].Heading, Heading);
    }
    // The existing program file still holds its own text, and no file of the refused name was
    // created.
    EXPECT_EQ(App.Read("TxBookmarks.dbx"), "my bookmarks");
    EXPECT_FALSE(std::filesystem::exists(App.File("Gloss.dbx")));
}
