// What a screen reader is told and finds, beyond names: a start-up that does
// not drown it, lists and trees that take the focus with their current item,
// boxes that say their value, tree items with their true state and level,
// containers that say nothing, menus that say their name, and the end of a
// search and the page a category opens told without moving the focus.
#include "ProgramFixture.h"
#include "ReaderEventLog.h"
#include "ui/controls/OrvTreeView.h"
#include "ui/data/VerifyWindow.h"
#include "ui/search/SearchWindow.h"
#include "ui/windows/TipsWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <iostream>

namespace {

class ScreenReaderTest : public ProgramFixture {
protected:
    // The verification window closes itself; the tips window is closed.
    bool AllowedModals(QWidget* Modal) override {
        return qobject_cast<TfrmVerifydlg*>(Modal) != nullptr;
    }
    bool AnswerModal(QWidget* Modal) override {
        auto* Tips = qobject_cast<TfrmTipsDlg*>(Modal);
        if (!Tips)
            return false;
        Tips->reject();
        return true;
    }
};

// The last focus told, as "role name".
std::string LastFocus(const TReaderEventLog& Log) {
    const auto Focus = Log.OfType(QAccessible::Focus);
    if (Focus.empty())
        return "none";
    return std::to_string(Focus.back().Role) + " " + Focus.back().Name.toStdString();
}

void ShowActive(QWidget& Window) {
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
}

} // namespace

TEST_F(ScreenReaderTest, StartUpTellsFewEventsAndNoNameOfAnUnseenControl) {
    TReaderEventLog Log;
    TfrmMain& W = Start(std::string(), true);
    ASSERT_TRUE(QTest::qWaitFor([&W] { return !W.Reading.Starting(); }, 20000));

    int Progress = 0;
    QStringList Unseen;
    for (const TToldEvent& E : Log.Events) {
        if (E.Type == QAccessible::ValueChanged && qobject_cast<QProgressBar*>(E.Object))
            ++Progress;
        if ((E.Type == QAccessible::NameChanged || E.Type == QAccessible::DescriptionChanged) &&
            !E.WindowMade)
            Unseen << E.Name;
    }
    std::cout << "accessibility events told during the start-up: " << Log.Events.size()
              << " (progress values " << Progress << ")\n";
    // A tenth of the way at a time: a few steps for each collection loaded.
    EXPECT_LE(Progress, 60);
    EXPECT_LT(Log.Events.size(), 1000u);
    EXPECT_TRUE(Unseen.isEmpty()) << Unseen.size() << ": " << Unseen.join(" | ").toStdString();
}

TEST(ScreenReader, AProgressBarTellsATenthAtATimeAndNothingWhileHidden) {
    TReaderEventLog Log;
    QWidget Window;
    auto* Bar = new QProgressBar(&Window);
    Bar->setRange(0, 6235);
    ShowActive(Window);
    for (int V = 0; V <= 6235; ++V)
        Bar->setValue(V);
    const auto Told = Log.OfType(QAccessible::ValueChanged);
    EXPECT_GE(Told.size(), 10u);
    EXPECT_LE(Told.size(), 11u);
    Window.hide();
    Log.Events.clear();
    Bar->setValue(10);
    EXPECT_TRUE(Log.OfType(QAccessible::ValueChanged).empty());
    // Shown but not where the reader is (a start-up picture): nothing either.
    QWidget Other;
    Window.show();
    ShowActive(Other);
    ASSERT_FALSE(Window.isActiveWindow());
    for (int V = 0; V <= 6235; V += 100)
        Bar->setValue(V);
    EXPECT_TRUE(Log.OfType(QAccessible::ValueChanged).empty());
}

TEST(ScreenReader, ListsAndTreesTakeTheFocusWithTheirCurrentItem) {
    TReaderEventLog Log;
    QWidget Window;
    auto* Layout = new QVBoxLayout(&Window);
    auto* Edit = new QLineEdit(&Window);
    auto* List = new QListWidget(&Window);
    List->addItems({"Hadith # 2", "Hadith # 3", "Hadith # 7"});
    auto* Tree = new TOrvTreeView(&Window);
    TTreeNodeRef Branch = Tree->AddChild(nullptr, "Pillars of Islam");
    Tree->AddChild(Branch, "Prayer");
    Tree->AddChild(Branch, "Fasting");
    Tree->AddChild(nullptr, "Uncategorised");
    Tree->ExpandAll();
    for (QWidget* W :
         {static_cast<QWidget*>(Edit), static_cast<QWidget*>(List), static_cast<QWidget*>(Tree)})
        Layout->addWidget(W);
    ShowActive(Window);
    Edit->setFocus();

    // Tab into the list: its first result, not "list with 3 items".
    QTest::keyClick(Edit, Qt::Key_Tab);
    ASSERT_TRUE(List->hasFocus());
    EXPECT_EQ(LastFocus(Log), std::to_string(QAccessible::ListItem) + " Hadith # 2");
    QTest::keyClick(List, Qt::Key_Down);
    EXPECT_EQ(LastFocus(Log), std::to_string(QAccessible::ListItem) + " Hadith # 3");

    // Into the tree on an item shown below an open branch.
    Tree->setCurrentItem(TOrvTreeView::Item(Tree->Child(Branch, 1)));
    QTest::keyClick(List, Qt::Key_Tab);
    ASSERT_TRUE(Tree->hasFocus());
    EXPECT_EQ(LastFocus(Log), std::to_string(QAccessible::TreeItem) + " Fasting");

    // An item inside a closed branch is not taken for the one in its row.
    QTest::keyClick(Tree, Qt::Key_Tab, Qt::ShiftModifier);
    TOrvTreeView::Item(Branch)->setExpanded(false);
    Log.Events.clear();
    QTest::keyClick(List, Qt::Key_Tab);
    ASSERT_TRUE(Tree->hasFocus());
    EXPECT_EQ(LastFocus(Log), std::to_string(QAccessible::Tree) + " ");
}

TEST(ScreenReader, AComboBoxSaysItsValueAsText) {
    QWidget Window;
    auto* Label = new QLabel("Active View:", &Window);
    auto* Box = new QComboBox(&Window);
    Label->setBuddy(Box);
    Box->addItems({"DORREL_ANVESH::Dorrel and Anvesh (Arabic)", "FENWIR::Fenwir (English)"});
    Box->setCurrentIndex(1);
    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Box);
    ASSERT_NE(Iface, nullptr);
    EXPECT_EQ(Iface->role(), QAccessible::ComboBox);
    EXPECT_EQ(Iface->text(QAccessible::Value), "FENWIR::Fenwir (English)");
    // A reader reads a box's value from its text when it has one.
    QAccessibleTextInterface* Text = Iface->textInterface();
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->text(0, Text->characterCount()), "FENWIR::Fenwir (English)");
    Box->setCurrentIndex(0);
    EXPECT_EQ(Text->text(0, -1), "DORREL_ANVESH::Dorrel and Anvesh (Arabic)");
    // The box stays a box: its list, its label and its actions.
    EXPECT_EQ(Iface->childCount(), 1);
    EXPECT_EQ(Iface->child(0)->role(), QAccessible::List);
    EXPECT_FALSE(Iface->relations(QAccessible::Label).isEmpty());
    ASSERT_NE(Iface->actionInterface(), nullptr);
    EXPECT_TRUE(Iface->state().expandable);
}

TEST(ScreenReader, TreeItemsSayTheirStateAndLevel) {
    TOrvTreeView Tree;
    TTreeNodeRef Faith = Tree.AddChild(nullptr, "Faith");
    TTreeNodeRef Pillars = Tree.AddChild(Faith, "Pillars of Islam");
    Tree.AddChild(Pillars, "Prayer");
    Tree.AddChild(nullptr, "Uncategorised");
    Tree.ExpandAll();
    Tree.show();
    Tree.doItemsLayout();
    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(&Tree);
    ASSERT_NE(Iface, nullptr);
    QAccessibleTableInterface* Table = Iface->tableInterface();
    ASSERT_NE(Table, nullptr);
    ASSERT_EQ(Table->rowCount(), 4);
    struct TCase {
        int Row;
        const char* Name;
        bool Expandable, Expanded;
        const char* Level;
    } Cases[] = {{0, "Faith", true, true, "level 1"},
                 {1, "Pillars of Islam", true, true, "level 2"},
                 {2, "Prayer", false, false, "level 3"},
                 {3, "Uncategorised", false, false, "level 1"}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        QAccessibleInterface* Cell = Table->cellAt(C.Row, 0);
        ASSERT_NE(Cell, nullptr);
        EXPECT_EQ(Cell->text(QAccessible::Name), C.Name);
        EXPECT_EQ(Cell->state().expandable, C.Expandable);
        EXPECT_EQ(Cell->state().expanded, C.Expanded);
        EXPECT_EQ(Cell->text(QAccessible::Description), C.Level);
    }
    TOrvTreeView::Item(Pillars)->setExpanded(false);
    EXPECT_FALSE(Table->cellAt(1, 0)->state().expanded);
    EXPECT_TRUE(Table->cellAt(1, 0)->state().expandable);

    // A list kept in a tree, without branches, has no levels to tell.
    TOrvTreeView Flat;
    Flat.AddChild(nullptr, "One");
    Flat.AddChild(nullptr, "Two");
    Flat.ExpandAll();
    Flat.doItemsLayout();
    QAccessibleInterface* One =
        QAccessible::queryAccessibleInterface(&Flat)->tableInterface()->cellAt(0, 0);
    ASSERT_NE(One, nullptr);
    EXPECT_EQ(One->text(QAccessible::Name), "One");
    EXPECT_EQ(One->text(QAccessible::Description), "");
}

TEST_F(ScreenReaderTest, MainWindowContainersSayNothingAndMenusSayTheirName) {
    TfrmMain& W = Start();
    // The page switchers hold nothing to say: plain panels, not layered panes.
    for (QStackedWidget* Pages : W.findChildren<QStackedWidget*>()) {
        SCOPED_TRACE(Pages->objectName().toStdString());
        QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Pages);
        EXPECT_NE(Iface->role(), QAccessible::LayeredPane);
        EXPECT_TRUE(Iface->text(QAccessible::Name).isEmpty());
    }
    // A menu opened says its title, without the access key's mark.
    TReaderEventLog Log;
    QStringList Names, Titles;
    for (QAction* A : W.findChild<QMenuBar*>()->actions())
        if (QMenu* Menu = A->menu()) {
            Menu->popup(W.mapToGlobal(QPoint(0, 0)));
            Names << QAccessible::queryAccessibleInterface(Menu)->text(QAccessible::Name);
            Titles << QString(A->text()).remove('&');
            Menu->hide();
        }
    EXPECT_TRUE(Names.startsWith("File") && Names.contains("Tools"))
        << Names.join(",").toStdString();
    EXPECT_EQ(Names, Titles);
    // ... and is told as it opens, for the focus goes straight to its first item.
    QStringList Told;
    for (const TToldEvent& E : Log.OfType(QAccessible::ObjectShow))
        if (E.Role == QAccessible::Notification)
            Told << E.Name;
    EXPECT_EQ(Told.value(0), "File menu");
    EXPECT_EQ(Told.size(), Titles.size());
}

TEST_F(ScreenReaderTest, ASearchsResultsAndTheOpenedPageAreToldWhereTheFocusIs) {
    TfrmMain& W = Start();
    TReaderEventLog Log;
    auto Notices = [&Log] {
        // Ends with an empty entry, so the last of none is none.
        QStringList Said;
        for (const TToldEvent& E : Log.OfType(QAccessible::ObjectShow))
            if (E.Role == QAccessible::Notification)
                Said << E.Name;
        return Said << QString();
    };

    TfrmSearch& Search = *Program->Search;
    Search.PrepareSearch();
    Search.txtSearch->setText("Allah");
    Search.btnSearch->click();
    ASSERT_GT(Search.lbxResults->count(), 1);
    EXPECT_EQ(Notices(),
              (QStringList{QString("%1 results found").arg(Search.lbxResults->count()), ""}));
    Search.txtSearch->setText("qzxqzx");
    Search.btnSearch->click();
    EXPECT_EQ(Notices().value(Notices().size() - 2), "No results found");

    // Return on a category: the page it opened, while the focus stays in the tree.
    ShowActive(W);
    W.trvHadithCat->setFocus();
    W.trvHadithCat->setCurrentItem(W.trvHadithCat->topLevelItem(1));
    const QString Page = W.Browser->accessibleName();
    ASSERT_FALSE(Page.isEmpty());
    QTest::keyClick(W.trvHadithCat, Qt::Key_Return);
    EXPECT_EQ(Notices().value(Notices().size() - 2), Page);
    EXPECT_TRUE(W.trvHadithCat->hasFocus());
}

TEST_F(ScreenReaderTest, MenuItemsSayTheirRoleAndACheckableItemItsState) {
    TfrmMain& W = Start();
    ShowActive(W);
    TReaderEventLog Log;
    QMenu* Tools = W.mnuTools;
    Tools->popup(W.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Tools));
    QAccessibleInterface* Menu = QAccessible::queryAccessibleInterface(Tools);
    ASSERT_EQ(Menu->childCount(), Tools->actions().size());
    QAccessibleInterface* Links =
        Menu->child(static_cast<int>(Tools->actions().indexOf(W.mnuiVerseQuoteLinks)));
    ASSERT_NE(Links, nullptr);
    EXPECT_EQ(Links->role(), QAccessible::CheckBox);
    EXPECT_EQ(Links->text(QAccessible::Name), "Links Under Verses to Hadiths Quoting Them");
    EXPECT_TRUE(Links->state().checkable);
    EXPECT_EQ(Links->state().checked, W.mnuiVerseQuoteLinks->isChecked());
    EXPECT_EQ(Menu->indexOfChild(Links), Tools->actions().indexOf(W.mnuiVerseQuoteLinks));
    EXPECT_EQ(Links->parent(), Menu);

    // The keyboard on the items: each told with its role and name.
    Tools->setActiveAction(W.mnuiSearch);
    EXPECT_EQ(LastFocus(Log), std::to_string(QAccessible::MenuItem) + " Search The Hadith");
    Tools->setActiveAction(W.mnuiVerseQuoteLinks);
    EXPECT_EQ(LastFocus(Log), std::to_string(QAccessible::CheckBox) +
                                  " Links Under Verses to Hadiths Quoting Them");
    QAccessibleInterface* Glossary =
        Menu->child(static_cast<int>(Tools->actions().indexOf(W.mnuiGlossary)));
    EXPECT_EQ(Glossary->text(QAccessible::Accelerator),
              QKeySequence("Ctrl+G").toString(QKeySequence::NativeText));
    Tools->hide();
}
