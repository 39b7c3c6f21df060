/*
 * Checks the application's error reporting, its start-up window and the reset of its globals. An
 * exception thrown from an event or from a slot wrapped by Guarded becomes one "Software Error"
 * message box, and the program then keeps running. Answers queued on TfrmMsgDlg::AnswerQueue let
 * each modal box return without a user. The OnAnswering hook reads the heading and text of each
 * box as it is answered. The shell, hooks and globals set by a test are cleared at its end so
 * later tests start clean.
 */
#include "base/AppGlobals.h"
#include "base/ProgramState.h"
#include "base/TxError.h"
#include "ui/app/InitWindow.h"
#include "ui/app/TarvixApplication.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/MsgDlg.h"
#include "ui/controls/QtShell.h"
#include "ui/controls/SlotGuard.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <utility>
#include <vector>

TEST(Application, AnExceptionInAnEventIsReportedAndTheProgramGoesOn) {
    TQtShell Shell;
    SetShell(&Shell);
    TfrmInit Init;
    ASSERT_TRUE(Init.isVisible());
    // OnBeforeReport runs before the box appears, so the start-up window is already hidden when
    // OnAnswering checks it.
    TTarvixApplication::OnBeforeReport() = [&] { Init.hide(); };
    QString Heading, Text;
    bool InitHidden = false;
    // One queued mrOk answers the single report.
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    TfrmMsgDlg::OnAnswering() = [&](TfrmMsgDlg& Dlg) {
        Heading = Dlg.lblHeading->text();
        Text = Dlg.lblMessage->text();
        InitHidden = !Init.isVisible();
    };
    QEventLoop Loop;
    // The exception is thrown from a timer event inside the loop. The 50 ms timer ends the loop,
    // and Loop.exec returning shows the exception did not escape it.
    QTimer::singleShot(0, [] { throw ETxError("Hadith Collection Module not Registered"); });
    QTimer::singleShot(50, &Loop, &QEventLoop::quit);
    Loop.exec();
    EXPECT_EQ(Heading, "A Software Error has occured!");
    // The report wraps the message in quotes and separates its lines with \r\n pairs.
    EXPECT_EQ(Text.toStdString(),
              "The following Software error has occured: - \r\n\r\n\"Hadith Collection Module not "
              "Registered\"\r\n\r\n\r\n\r\nIf this problem persists, please report it.");
    EXPECT_TRUE(InitHidden);
    // These hooks are static, so they are cleared before the next test runs.
    TTarvixApplication::OnBeforeReport() = nullptr;
    TfrmMsgDlg::OnAnswering() = nullptr;
    SetShell(nullptr);
}

TEST(Application, StartUpWindowShowsVersionAndSwitchesModes) {
    TfrmInit Init;
    EXPECT_EQ(Init.windowTitle(), "TARVIX Version 1.81");
    EXPECT_EQ(Init.lblVersion->text(), "Version 1.81");
    // The progress maximum is 113 before SetProgressMax changes it.
    EXPECT_EQ(Init.Progress->maximum(), 113);
    // Passing false switches to installing mode, which changes the caption and hides the progress
    // bar; passing true restores both.
    Init.SetLoadingMode(false);
    EXPECT_EQ(Init.lblLoadCaption->text(), "Installing Translation");
    EXPECT_FALSE(Init.Progress->isVisible());
    Init.SetLoadingMode(true);
    EXPECT_EQ(Init.lblLoadCaption->text(), "Loading...");
    EXPECT_TRUE(Init.Progress->isVisible());
    Init.SetProgressMax(10);
    Init.SetProgressPos(4);
    EXPECT_EQ(Init.Progress->value(), 4);
}

// A slot that throws hands the exception to the one handler at the slot
// itself: nothing goes through Qt's signal delivery, even when the signal is
// emitted outside any event.
TEST(Application, AnExceptionInASlotReachesTheOneHandler) {
    TQtShell Shell;
    SetShell(&Shell);
    std::vector<std::pair<QString, QString>> Reports; // heading, text
    TfrmMsgDlg::OnAnswering() = [&](TfrmMsgDlg& Dlg) {
        Reports.emplace_back(Dlg.lblHeading->text(), Dlg.lblMessage->text());
    };
    QPushButton Button;
    // Guarded catches the exception inside the slot itself, so click() returns normally even
    // though the signal is emitted with no event running.
    QObject::connect(&Button, &QPushButton::clicked, &Button,
                     Guarded([] { throw ETxError("Hadith Collection Module not Registered"); }));
    // Take throws std::ios_base::failure rather than ETxError, showing that other exception types
    // are reported too, with their own text.
    struct TTarget {
        int Calls = 0;
        void Take(const QString& Text) {
            ++Calls;
            throw std::ios_base::failure(Text.toStdString());
        }
    } Target;
    QPushButton Other;
    // setObjectName emits objectNameChanged directly, which exercises the member-function form of
    // Guarded.
    QObject::connect(&Other, &QPushButton::objectNameChanged, &Other,
                     Guarded(&Target, &TTarget::Take));

    Button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Button));
    // Exactly three answers are queued; an empty queue at the end shows exactly three boxes were
    // answered.
    TfrmMsgDlg::AnswerQueue().assign(3, mrOk);
    // click() emits the signal synchronously, while mouseClick goes through Qt's mouse events.
    // Reports[1] == Reports[0] shows both paths give the same report.
    EXPECT_NO_THROW(Button.click()); // the signal straight from the call, no event
    QTest::mouseClick(&Button, Qt::LeftButton);
    EXPECT_NO_THROW(Other.setObjectName("cannot read"));

    ASSERT_EQ(Reports.size(), 3u);
    for (const auto& [Heading, Text] : Reports)
        EXPECT_EQ(Heading, "A Software Error has occured!");
    EXPECT_EQ(Reports[0].second.toStdString(),
              SoftwareErrorText("Hadith Collection Module not Registered"));
    EXPECT_EQ(Reports[1], Reports[0]);
    // One call shows the slot ran once and was not retried after throwing.
    EXPECT_EQ(Target.Calls, 1);
    EXPECT_NE(Reports[2].second.toStdString().find("cannot read"), std::string::npos);
    EXPECT_TRUE(TfrmMsgDlg::AnswerQueue().empty());
    TfrmMsgDlg::OnAnswering() = nullptr;
    SetShell(nullptr);
}

TEST(Application, ProgramStateResetsTheWindowGlobals) {
    // A local subclass with no-op overrides gives InitWindow something to point at without
    // building the real window.
    struct TInit : TfrmInitBase {
        void SetLoadCaption(const std::string&) override {}
        void SetProgressMax(int) override {}
        void SetProgressPos(int) override {}
    } Init;
    InitWindow = &Init;
    TTarvixApplication::ShowHints = false;
    TTarvixApplication::OnBeforeReport() = [] {};
    // After the reset, InitWindow is null, ShowHints is back to true and OnBeforeReport is empty.
    ResetProgramState();
    EXPECT_EQ(InitWindow, nullptr);
    EXPECT_TRUE(TTarvixApplication::ShowHints);
    EXPECT_FALSE(TTarvixApplication::OnBeforeReport());
    const std::vector<std::string> Names = ProgramStateNames();
    // ProgramStateNames must name each of these globals.
    for (const char* Name : {"MainWindow", "InitWindow", "BookmarksWindow",
                             "TTarvixApplication::ShowHints", "AppPrefs", "HadithCollManager"})
        EXPECT_NE(std::find(Names.begin(), Names.end(), Name), Names.end()) << Name;
}
