/*
 * Tests the verification window against fake modules registered with VerificationManager. Each
 * fake returns a fixed result and can run a hook in the middle of its check to sample the window's
 * state. The fixture installs a TQtShell so status lines sent through Shell() reach the open
 * window. ShowVerifyWindow and ShowVerifyWindowAuto return only once the window closes, so every
 * action on the open window is scheduled beforehand on timers owned by the dialog. Watchdog ends a
 * window that never closes.
 */
#include "ui/data/VerifyWindow.h"

#include "base/Shell.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/QtShell.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A verifiable module whose Verify runs OnVerify, when one is set, and then returns the result
// given at construction. GetModuleName supplies the text of its line in the list.
class TFakeModule : public TVerifiableObject {
public:
    TFakeModule(std::string Name, bool Result) : FName(std::move(Name)), FResult(Result) {}
    bool Verify() override {
        if (OnVerify)
            OnVerify();
        return FResult;
    }
    std::string GetModuleName() override { return FName; }
    std::function<void()> OnVerify;

private:
    std::string FName;
    bool FResult;
};

// Returns one flag per list line, true where the line is checked, in list order.
std::vector<bool> Ticks(const QListWidget& List) {
    std::vector<bool> Result;
    for (int i = 0; i < List.count(); ++i)
        Result.push_back(List.item(i)->checkState() == Qt::Checked);
    return Result;
}

class VerifyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shell is installed before the verification state is cleared. TearDown reverses both
        // steps and unhooks the shell before the member QtShell is destroyed with the fixture.
        SetShell(&QtShell);
        ResetVerification();
    }
    void TearDown() override {
        ResetVerification();
        SetShell(nullptr);
    }
    // Ends a window that failed to close itself, so a fault cannot hang the run.
    static void Watchdog(TfrmVerifydlg& Dlg, bool& Fired) {
        // The timer is owned by the dialog, so it dies with it. After 20 s it sets Fired and ends
        // the window with code 99, which no button produces, so a test can tell a stuck window
        // from a normal close.
        QTimer::singleShot(20000, &Dlg, [&Dlg, &Fired] {
            Fired = true;
            Dlg.done(99);
        });
    }
    // Runs Action once the window is on screen (the window processes
    // pending events before it shows, so a plain zero timer comes too early).
    static void WhenShown(TfrmVerifydlg& Dlg, std::function<void()> Action) {
        // Owned by the dialog and polling every 5 ms until the window is visible, then it runs
        // Action once.
        auto* Poll = new QTimer(&Dlg);
        Poll->setInterval(5);
        QObject::connect(Poll, &QTimer::timeout, &Dlg, [&Dlg, Poll, Action] {
            if (!Dlg.isVisible())
                return;
            Poll->stop();
            // deleteLater is used because the timer is still inside its own timeout slot at this
            // point.
            Poll->deleteLater();
            Action();
        });
        Poll->start();
    }
    TQtShell QtShell;
};

} // namespace

TEST_F(VerifyWindowTest, AutomaticRunTicksEveryModuleReportsSuccessAndClosesItself) {
    TFakeModule Core("Application System Core", true);
    TFakeModule Docs("Main Documents Module", true);
    TFakeModule Gloss("Glossary Module", true);
    VerificationManager.AddModule(&Core);
    VerificationManager.AddModule(&Docs);
    VerificationManager.AddModule(&Gloss);

    bool Fired = false;
    {
        TfrmVerifydlg Dlg;
        EXPECT_EQ(Dlg.windowTitle(), "Anti-Tamper");
        EXPECT_EQ(Dlg.size(), QSize(399, 174));
        EXPECT_EQ(Dlg.findChild<QLabel*>("lblWinName")->text(),
                  "Verifies All Corvale Software Components");
        EXPECT_FALSE(Dlg.chklbxVerify->isEnabled());
        EXPECT_EQ(Dlg.tmrVerify->interval(), 500);

        // What the window shows while the second module is checked; its
        // fingerprint reaches the status line through the shell.
        bool Visible = false, ButtonsEnabled = true;
        std::vector<bool> TicksMeanwhile;
        QString StatusMeanwhile;
        // Runs while the second of three modules is checked. It records whether the window is
        // visible, whether either button is enabled, the ticks and the status line at that moment.
        Docs.OnVerify = [&] {
            Shell().SetVerifyStatus("35V8E96-9=830FFAA5-9");
            Visible = Dlg.isVisible();
            ButtonsEnabled = Dlg.btnOK->isEnabled() || Dlg.btnVerify->isEnabled();
            TicksMeanwhile = Ticks(*Dlg.chklbxVerify);
            StatusMeanwhile = Dlg.lblItem_ID->text();
        };
        Watchdog(Dlg, Fired);
        // The three checks finish first; then the window closes itself, and only after that does
        // this call return.
        Dlg.ShowVerifyWindowAuto();

        EXPECT_FALSE(Fired);
        EXPECT_FALSE(Dlg.isVisible());
        // AutoClose is cleared once the automatic run has closed the window.
        EXPECT_FALSE(Dlg.AutoClose());
        EXPECT_TRUE(Visible);
        EXPECT_FALSE(ButtonsEnabled);
        // Only the first module is ticked while the second is being checked, because a line is
        // ticked after its module passes.
        EXPECT_EQ(TicksMeanwhile, (std::vector<bool>{true, false, false}));
        EXPECT_EQ(StatusMeanwhile, "35V8E96-9=830FFAA5-9");
        EXPECT_EQ(Ticks(*Dlg.chklbxVerify), (std::vector<bool>{true, true, true}));
        EXPECT_EQ(Dlg.chklbxVerify->item(2)->text(), "Glossary Module");
        EXPECT_EQ(Dlg.lblItem_ID->text(), "Verification Complete - Passed.");
    }
    // A closed window no longer receives status lines.
    EXPECT_FALSE(QtShell.OnVerifyStatus);
}

TEST_F(VerifyWindowTest, OnDemandRunWaitsForTheButtonAndEnablesTheButtonsAgain) {
    TFakeModule Core("Application System Core", true);
    TFakeModule Coll("Hadith Collection Modules", false);
    VerificationManager.AddModule(&Core);
    VerificationManager.AddModule(&Coll);

    TfrmVerifydlg Dlg;
    bool Fired = false;
    QString StatusAtOpen;
    std::vector<bool> TicksAtOpen, TicksAfter;
    bool EnabledAtOpen = false, EnabledDuring = true, EnabledAfter = false, VisibleAfter = false;
    QString StatusAfter;
    Coll.OnVerify = [&] { EnabledDuring = Dlg.btnOK->isEnabled() || Dlg.btnVerify->isEnabled(); };
    // The clicks run inside WhenShown because ShowVerifyWindow blocks. The checks run within
    // btnVerify's click, so the state read right after it is the final one.
    WhenShown(Dlg, [&] {
        StatusAtOpen = Dlg.lblItem_ID->text();
        TicksAtOpen = Ticks(*Dlg.chklbxVerify);
        EnabledAtOpen = Dlg.btnOK->isEnabled() && Dlg.btnVerify->isEnabled();
        Dlg.btnVerify->click();
        TicksAfter = Ticks(*Dlg.chklbxVerify);
        StatusAfter = Dlg.lblItem_ID->text();
        EnabledAfter = Dlg.btnOK->isEnabled() && Dlg.btnVerify->isEnabled();
        VisibleAfter = Dlg.isVisible();
        Dlg.btnOK->click();
    });
    Watchdog(Dlg, Fired);
    Dlg.ShowVerifyWindow();

    EXPECT_FALSE(Fired);
    EXPECT_EQ(Dlg.result(), QDialog::Accepted);
    EXPECT_EQ(StatusAtOpen, "Click on \"Verify Now\" to start...");
    EXPECT_EQ(TicksAtOpen, (std::vector<bool>{false, false}));
    EXPECT_TRUE(EnabledAtOpen);
    EXPECT_FALSE(EnabledDuring);
    // The last module failed: its line stays unticked and no success is shown.
    EXPECT_EQ(TicksAfter, (std::vector<bool>{true, false}));
    // After a failed run the status line goes back to the opening prompt instead of a success
    // message.
    EXPECT_EQ(StatusAfter, "Click on \"Verify Now\" to start...");
    EXPECT_TRUE(EnabledAfter);
    EXPECT_TRUE(VisibleAfter);
}

// OK is clicked as soon as the window appears, before tmrVerify's 500 ms interval ends.
TEST_F(VerifyWindowTest, ClosingBeforeTheAutomaticRunStartsCancelsIt) {
    bool Verified = false;
    TFakeModule Core("Application System Core", true);
    Core.OnVerify = [&] { Verified = true; };
    VerificationManager.AddModule(&Core);
    TfrmVerifydlg Dlg;
    WhenShown(Dlg, [&] { Dlg.btnOK->click(); });
    Dlg.ShowVerifyWindowAuto();
    EXPECT_FALSE(Dlg.tmrVerify->isActive());
    EXPECT_FALSE(Dlg.AutoClose());
    // Waiting 700 ms, longer than the timer's 500 ms interval, confirms that the stopped run does
    // not start later and call Verify.
    QTest::qWait(700);
    EXPECT_FALSE(Verified);
}
