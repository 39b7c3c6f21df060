// Keys a desktop user expects: Return and Escape in the message boxes,
// Escape in the windows that are not dialogs, and the first typed letters
// going where the user types.
#include "ProgramFixture.h"
#include "base/Shell.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/search/SearchWindow.h"

#include <QLineEdit>

namespace {

class KeyboardFocusTest : public ProgramFixture {};

// Presses Key in the message box once it shows, on the control that has its
// focus, as the keyboard would.
int AnswerWithKey(Qt::Key Key, uint16_t Buttons) {
    QTimer::singleShot(0, [Key] {
        QWidget* Modal = QApplication::activeModalWidget();
        ASSERT_NE(Modal, nullptr);
        QWidget* Target = Modal->focusWidget() ? Modal->focusWidget() : Modal;
        QTest::keyClick(Target, Key);
    });
    return ShowMsgDlg(mkInformation, MsgHeightSmall, true, "Bookmark Added!", "Added.", Buttons);
}

TEST_F(KeyboardFocusTest, ReturnAndEscapeAnswerMessageBoxes) {
    Start();
    const struct {
        uint16_t Buttons;
        Qt::Key Key;
        int Result;
    } Cases[] = {
        {mbsOK, Qt::Key_Return, mrOk},        {mbsOK, Qt::Key_Enter, mrOk},
        {mbsYesNo, Qt::Key_Return, mrYes},    {mbsYesNoCancel, Qt::Key_Return, mrYes},
        {mbsOKCancel, Qt::Key_Return, mrOk},  {mbsAbortRetryIgnore, Qt::Key_Return, mrRetry},
        {mbsYesNo, Qt::Key_Escape, mrCancel}, {mbsOKCancel, Qt::Key_Escape, mrCancel},
        {mbsOK, Qt::Key_Return, mrOk}, // after a set whose default was another button
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Buttons) + " key " + std::to_string(Case.Key));
        EXPECT_EQ(AnswerWithKey(Case.Key, Case.Buttons), Case.Result);
    }
}

TEST_F(KeyboardFocusTest, EscapeClosesTheBookmarksAndGlossaryWindows) {
    TfrmMain& W = Start();
    const struct {
        const char* What;
        std::function<void()> Open;
        QWidget* Window;
    } Cases[] = {
        {"bookmarks", [&W] { W.btnBookmarks->click(); }, Program->Bookmarks.get()},
        {"glossary", [&W] { W.mnuiGlossary->trigger(); }, Program->Gloss.get()},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Case.Open();
        ASSERT_TRUE(Case.Window->isVisible());
        Case.Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Case.Window));
        QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : Case.Window;
        QTest::keyClick(Target, Qt::Key_Escape);
        EXPECT_FALSE(Case.Window->isVisible());
    }
}

TEST_F(KeyboardFocusTest, SearchWindowTakesTypingInSearchFor) {
    TfrmMain& W = Start();
    QString Typed;
    QTimer::singleShot(0, [&Typed] {
        auto* Search = qobject_cast<TfrmSearch*>(QApplication::activeModalWidget());
        ASSERT_NE(Search, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Search));
        QTest::keyClicks(QApplication::focusWidget(), "mercy");
        Typed = Search->txtSearch->text();
        Search->close();
    });
    W.mnuiSearch->trigger();
    EXPECT_EQ(Typed, "mercy");
}

} // namespace
