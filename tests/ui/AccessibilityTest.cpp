// Every window as a screen reader and the keyboard meet it: the window is
// exposed with its title, each control a person can use has a spoken name,
// Tab reaches every enabled control, the first focus is where the user starts,
// menus have access keys and a secondary window closes with Escape.
#include "ModalRun.h"
#include "ProgramFixture.h"

#include "base/MsgDlgTypes.h"
#include "hadith/CollectionManager.h"
#include "ui/app/ProgramWindows.h"
#include "ui/windows/AssistantWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <set>

namespace {

bool InteractiveRole(QAccessible::Role Role) {
    switch (Role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTabList:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Items of lists and trees speak their own text; a box's inner parts are
// spoken through the box.
bool SpeaksForItsChildren(QAccessible::Role Role) {
    switch (Role) {
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

QString Describe(QAccessibleInterface* I) {
    QObject* O = I->object();
    QString Name = O ? O->objectName() : QString();
    if (Name.isEmpty() && O)
        Name = O->metaObject()->className();
    return Name + " (role " + QString::number(I->role(), 16) + ")";
}

// A spoken name, or (as Qt gives drop-down lists on Linux) a label tied to it.
bool HasSpokenName(QAccessibleInterface* I) {
    if (!I->text(QAccessible::Name).trimmed().isEmpty())
        return true;
    return !I->relations(QAccessible::Label).isEmpty();
}

void CollectUnnamed(QAccessibleInterface* Parent, QStringList& Faults) {
    for (int c = 0; c < Parent->childCount(); ++c) {
        QAccessibleInterface* Child = Parent->child(c);
        if (!Child || Child->state().invisible)
            continue;
        auto* W = qobject_cast<QWidget*>(Child->object());
        const bool Focusable = W && W->isEnabled() && (W->focusPolicy() & Qt::TabFocus) &&
                               !W->focusProxy();
        if ((InteractiveRole(Child->role()) || Focusable) && !HasSpokenName(Child))
            Faults << "no spoken name: " + Describe(Child);
        if (!SpeaksForItsChildren(Child->role()))
            CollectUnnamed(Child, Faults);
    }
}

// An access key: the letter after a single '&'.
QChar AccessKey(const QString& Text) {
    for (int i = 0; i + 1 < Text.size(); ++i) {
        if (Text[i] != '&')
            continue;
        if (Text[i + 1] != '&')
            return Text[i + 1].toLower();
        ++i;
    }
    return {};
}

void CheckAccessKeys(const QString& Where, const QList<QAction*>& Actions, QStringList& Faults) {
    std::set<QChar> Used;
    for (QAction* A : Actions) {
        if (A->isSeparator() || !A->isVisible())
            continue;
        const QChar Key = AccessKey(A->text());
        if (Key.isNull())
            Faults << Where + ": no access key in \"" + A->text() + "\"";
        else if (!Used.insert(Key).second)
            Faults << Where + ": access key '" + Key + "' twice (\"" + A->text() + "\")";
    }
}

bool ReachesByTab(QWidget* W) {
    return W->isVisible() && W->isEnabled() && (W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           !W->focusProxy();
}

// Radio buttons of one group are one stop: Tab enters the group, arrows move in it.
QList<QAbstractButton*> RadioGroup(QWidget* W) {
    auto* Button = qobject_cast<QAbstractButton*>(W);
    if (Button && Button->group())
        return Button->group()->buttons();
    return {};
}

void CheckTabWalk(QWidget* Window, QStringList& Faults) {
    std::set<QWidget*> Expected;
    for (QWidget* W : Window->findChildren<QWidget*>())
        if (W->window() == Window && ReachesByTab(W))
            Expected.insert(W);
    std::set<QWidget*> Reached;
    // Links of a page are stops of their own, so the walk may be long.
    for (int i = 0; i < 1500; ++i) {
        QWidget* Focus = QApplication::focusWidget();
        if (!Focus || Focus->window() != Window) {
            Faults << "Tab left the window";
            break;
        }
        Reached.insert(Focus);
        for (QAbstractButton* B : RadioGroup(Focus))
            Reached.insert(B);
        bool All = true;
        for (QWidget* W : Expected)
            All = All && Reached.count(W);
        if (All)
            break;
        QTest::keyClick(Focus, Qt::Key_Tab);
    }
    for (QWidget* W : Expected)
        if (!Reached.count(W))
            Faults << "not reached by Tab: " + W->objectName() + " (" +
                          W->metaObject()->className() + ")";
}

// What the walk expects of a window beyond what every window must do.
struct TWindowCase {
    std::string Name;
    const char* FirstFocus = nullptr;
    // Further views of the window to check, reached by these steps.
    std::function<int(QWidget*)> Views = [](QWidget*) { return 1; };
    std::function<void(QWidget*, int)> GoToView = [](QWidget*, int) {};
    // Opens it otherwise than the program's list does.
    std::function<void(TTarvixProgram&)> Open = nullptr;
};

} // namespace

class AccessibilityTest : public ProgramFixture {};

TEST_F(AccessibilityTest, EveryWindowIsNamedAndWalkableByKeyboard) {
    TfrmMain& Main = Start();
    ASSERT_TRUE(Main.isVisible());
    ASSERT_NE(HadithCollManager.EnglishModule(), nullptr);

    std::vector<TWindowCase> Cases = {
        {"main", "trvHadithCat"},
        {"search", "txtSearch"},
        {"bookmarks", "lsvBookmarks"},
        {"preferences", "chklbxGen"},
        {"glossary", "txtTerm"},
        {"language assistant", "btnNext", [](QWidget*) { return 6; },
         [](QWidget* W, int) { static_cast<TfrmAssistantDlg*>(W)->btnNext->click(); }},
        {"about", "btnOK"},
        {"message box", "btnR1"},
        {"message box", "btnR1", TWindowCase().Views, TWindowCase().GoToView,
         [](TTarvixProgram&) {
             frmMsgDlg().ShowMsgDlg(mkConfirmation, MsgHeightSmall, true, "Heading", "Text",
                                    mbsYesNoCancel);
         }},
    };
    // Every other window of the program: named and walkable, wherever the focus starts.
    for (const TProgramWindow& W : ProgramWindows())
        if (std::none_of(Cases.begin(), Cases.end(),
                         [&](const TWindowCase& C) { return C.Name == W.Name; }))
            Cases.push_back({W.Name});
    ASSERT_EQ(Cases.size(), ProgramWindows().size() + 1);

    for (const TWindowCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TProgramWindow* Listed = FindProgramWindow(Case.Name);
        ASSERT_NE(Listed, nullptr);
        QWidget* Window = Listed->Window(*Program);
        const auto Open = Case.Open ? Case.Open : Listed->Open;
        QStringList Faults;
        auto Check = [&] {
            // The offscreen platform may leave the window that just closed active.
            Window->activateWindow();
            if (!QTest::qWaitForWindowActive(Window, 2000))
                Faults << "window never active";
            QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Window);
            if (Iface->role() != QAccessible::Window && Iface->role() != QAccessible::Dialog)
                Faults << "window role " + QString::number(Iface->role(), 16);
            if (Iface->text(QAccessible::Name) != Window->windowTitle())
                Faults << "window name \"" + Iface->text(QAccessible::Name) + "\"";
            QWidget* Focus = QApplication::focusWidget();
            if (Case.FirstFocus && (!Focus || Focus->objectName() != Case.FirstFocus))
                Faults << "first focus on " + (Focus ? Focus->objectName() : "nothing");
            for (QMenuBar* Bar : Window->findChildren<QMenuBar*>())
                CheckAccessKeys(Bar->objectName(), Bar->actions(), Faults);
            for (QMenu* Menu : Window->findChildren<QMenu*>())
                CheckAccessKeys(Menu->objectName(), Menu->actions(), Faults);
            const int Views = Case.Views(Window);
            for (int View = 0; View < Views; ++View) {
                if (View > 0)
                    Case.GoToView(Window, View);
                QStringList ViewFaults;
                CollectUnnamed(QAccessible::queryAccessibleInterface(Window), ViewFaults);
                if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != Window) {
                    ViewFaults << "no focus in the window";
                    QTest::keyClick(Window, Qt::Key_Tab);
                }
                CheckTabWalk(Window, ViewFaults);
                for (const QString& F : ViewFaults)
                    Faults << (Views > 1 ? QString("view %1: ").arg(View) : QString()) + F;
            }
            if (Window != Program->Main.get()) {
                QWidget* Focus2 = QApplication::focusWidget();
                QTest::keyClick(Focus2 ? Focus2 : Window, Qt::Key_Escape);
                QCoreApplication::processEvents();
                if (Window->isVisible()) {
                    Faults << "Escape does not close the window";
                    Window->close();
                }
            }
        };
        auto* Dialog = qobject_cast<QDialog*>(Window);
        if (Dialog)
            RunModal(*Dialog, [&] { Open(*Program); }, Check);
        else {
            Open(*Program);
            Check();
        }
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join("\n").toStdString();
    }
}
