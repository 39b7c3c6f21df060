// The main window by keyboard: a clear mark on the control Tab reaches, the
// menus showing their shortcut keys, and the key to the jump box.
#include "ProgramFixture.h"
#include "ui/controls/WidgetHelpers.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/online/NewsWindow.h"
#include "ui/online/RemoteAudioWindow.h"
#include "ui/search/SearchWindow.h"
#include "ui/windows/TipsWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>

namespace {

class MainWindowKeysTest : public ProgramFixture {
protected:
    TfrmMain& StartActive() {
        TfrmMain& W = Start();
        W.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&W));
        return W;
    }
};

// Pixels that a focus mark changed and that stand out (3:1) from the panel
// the control sits on: a mark only darker or lighter than the control was,
// but lost against the panel, is not seen.
int SeenMarks(const QImage& Before, const QImage& After, const QColor& Panel) {
    int N = 0;
    for (int Y = 0; Y < std::min(Before.height(), After.height()); ++Y)
        for (int X = 0; X < std::min(Before.width(), After.width()); ++X) {
            const QColor Old = Before.pixelColor(X, Y), New = After.pixelColor(X, Y);
            if (ContrastRatio(Old, New) >= 1.5 && ContrastRatio(New, Panel) >= 3.0)
                ++N;
        }
    return N;
}

QImage Shot(QWidget* W) {
    return W->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The panel's colour just above a control.
QColor PanelAbove(QWidget* Control) {
    QWidget* Parent = Control->parentWidget();
    const QRect R = Control->geometry();
    // Above the control, or below it when it touches its parent's top.
    const QPoint At(R.center().x(), R.top() >= 2 ? R.top() - 2 : R.bottom() + 2);
    return Shot(Parent).pixelColor(At);
}

TEST_F(MainWindowKeysTest, TabReachesEachControlWithAClearFocusMark) {
    TfrmMain& W = StartActive();
    const struct {
        const char* Name;
        QWidget* From; // Tab (or Shift+Tab) from here reaches Target
        Qt::Key Key;
        QWidget* Target;
    } Cases[] = {
        {"styled button", W.spnHadithNo, Qt::Key_Tab, W.btnGo},
        {"Active View list", W.btnShowHCatCount, Qt::Key_Backtab, W.cbxHColls},
        {"check box", W.btnHideHCatCount, Qt::Key_Tab, W.chkAutoCount},
    };
    const QImage UnfocusedBox = Shot(W.chkAutoCount);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.From->setFocus(Qt::MouseFocusReason);
        const QImage Before = Shot(C.Target);
        QTest::keyClick(QApplication::focusWidget(), C.Key);
        ASSERT_EQ(QApplication::focusWidget(), C.Target);
        // A frame around the control or its caption: dozens of pixels.
        EXPECT_GE(SeenMarks(Before, Shot(C.Target), PanelAbove(C.Target)), 60);
    }
    // Leaving takes the mark away again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), W.chkAutoCount);
    W.btnGo->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Shot(W.chkAutoCount), UnfocusedBox);
}

// The check boxes of the other windows, reached by Tab, show it too.
TEST_F(MainWindowKeysTest, EveryCheckBoxShowsWhenTabReachesIt) {
    Start();
    const std::vector<QWidget*> Windows = {Program->Search.get(), Program->Gloss.get(),
                                           Program->News.get(), Program->Tips.get(),
                                           Program->RemoteAudioDlg.get()};
    int Boxes = 0;
    for (QWidget* Window : Windows) {
        ASSERT_NE(Window, nullptr);
        SCOPED_TRACE(Window->objectName().toStdString());
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        for (QCheckBox* Box : Window->findChildren<QCheckBox*>()) {
            if (!Box->isVisibleTo(Window) || !Box->isEnabled())
                continue;
            SCOPED_TRACE(Box->objectName().toStdString());
            if (Box->hasFocus())
                QTest::keyClick(Box, Qt::Key_Tab);
            const QImage Before = Shot(Box);
            const QColor Panel = PanelAbove(Box);
            for (int I = 0; I < 80 && QApplication::focusWidget() != Box; ++I)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Window,
                                Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), Box);
            EXPECT_GE(SeenMarks(Before, Shot(Box), Panel), 40);
            ++Boxes;
        }
        Window->hide();
    }
    EXPECT_GE(Boxes, 5);
}

TEST_F(MainWindowKeysTest, MenusShowTheirShortcutKeys) {
    TfrmMain& W = Start();
    const struct {
        QAction* Item;
        const char* Key;
    } Keys[] = {
        {W.mnuiGlossary, "Ctrl+G"},
        {W.mnuiBookmarks, "Ctrl+B"},
        {W.mnuiTips, "Ctrl+T"},
        {W.mnuiPrint, "Ctrl+P"},
        {W.mnuiCopyHadith, "Ctrl+Shift+C"},
        {W.mnuiZoomIn, "Ctrl++"},
        {W.mnuiZoomOut, "Ctrl+-"},
        {W.mnuiZoomReset, "Ctrl+0"},
        {W.mnuiBack, "Alt+Left"},
        {W.mnuiForward, "Alt+Right"},
        {W.mnuiJump, "Ctrl+J"},
    };
    // No key is given twice in the window.
    std::vector<QKeySequence> Seen;
    for (QAction* A : W.findChildren<QAction*>())
        for (const QKeySequence& K : A->shortcuts()) {
            EXPECT_EQ(std::count(Seen.begin(), Seen.end(), K), 0) << K.toString().toStdString();
            Seen.push_back(K);
        }
    for (const auto& K : Keys) {
        SCOPED_TRACE(K.Key);
        ASSERT_NE(K.Item, nullptr);
        EXPECT_EQ(K.Item->shortcut(), QKeySequence(K.Key));
        // The item's menu draws the key right of the longest caption.
        auto* Menu = qobject_cast<QMenu*>(K.Item->parent());
        if (!Menu)
            for (QMenu* M : W.mnuMain->findChildren<QMenu*>())
                if (M->actions().contains(K.Item))
                    Menu = M;
        ASSERT_NE(Menu, nullptr);
        Menu->adjustSize();
        int Widest = 0;
        for (QAction* A : Menu->actions())
            Widest = std::max(Widest, Menu->fontMetrics().horizontalAdvance(
                                          A->text().remove('&').section('\t', 0, 0)));
        const QImage Shot = Menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect Item = Menu->actionGeometry(K.Item);
        int Light = 0;
        for (int Y = Item.top(); Y <= Item.bottom(); ++Y)
            for (int X = Item.left() + Widest + 12; X < Item.right(); ++X)
                Light += Shot.pixelColor(X, Y).lightness() > 100;
        EXPECT_GT(Light, 10);
    }
}

TEST_F(MainWindowKeysTest, CtrlJTakesTheKeyboardToTheJumpBox) {
    TfrmMain& W = StartActive();
    W.ShowWelcome();
    W.spnHadithNo->setValue(5);
    W.trvHadithCat->setFocus();
    QTest::keyClick(&W, Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(W.spnHadithNo->hasFocus());
    auto* Edit = W.spnHadithNo->findChild<QLineEdit*>();
    ASSERT_NE(Edit, nullptr);
    EXPECT_EQ(Edit->selectedText(), "5");
    // What is typed replaces the number, and Return goes there.
    QTest::keyClicks(Edit, "7");
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_TRUE(W.Reading.HadithPageShown());
    EXPECT_EQ(W.Reading.ShownHadith(), 7);

    // From the collections manager too.
    W.ShowCollectionsManager();
    W.trvColls->setFocus();
    QTest::keyClick(&W, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(W.pagesMain->currentWidget(), W.tabHadith);
    EXPECT_TRUE(W.spnHadithNo->hasFocus());
}

} // namespace
