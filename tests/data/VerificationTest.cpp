// The verification registry's run over its modules, the one failure
// message, and the program's self-check.
#include "data/Verification.h"

#include "base/MsgDlgTypes.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// A shell that also writes its pauses into the shared log, so the order of
// checks and pauses shows.
class TLoggingShell : public TFakeShell {
public:
    // Only a reference to the log is kept. The fixture declares Log before Shell, so the log is
    // built first and destroyed last.
    explicit TLoggingShell(TLog& Log) : FLog(Log) {}
    // The base pause runs first, so whatever TFakeShell records still happens. The log line then
    // falls between the verify and tick entries of the module just checked.
    void Pause(int Milliseconds) override {
        TFakeShell::Pause(Milliseconds);
        FLog.push_back("pause " + std::to_string(Milliseconds));
    }

private:
    TLog& FLog;
};

// Module whose Verify result is fixed at construction. Each check logs "verify <name>" and then
// runs the optional hook, which tests use to register modules or report a failure from inside a
// run.
class TFakeModule : public TVerifiableObject {
public:
    TFakeModule(TLog& Log, std::string Name, bool Passes, std::function<void()> OnVerify = {})
        : FLog(Log), FName(std::move(Name)), FPasses(Passes), FOnVerify(std::move(OnVerify)) {}
    // Logging before the hook runs means any log lines the hook causes come after this module's
    // verify entry.
    bool Verify() override {
        FLog.push_back("verify " + FName);
        if (FOnVerify)
            FOnVerify();
        return FPasses;
    }
    std::string GetModuleName() override { return FName; }

private:
    TLog& FLog;
    std::string FName;
    bool FPasses;
    std::function<void()> FOnVerify;
};

// View that turns each call the run makes into one log line. This lets a test compare view
// updates, shell pauses and module checks as a single ordered list. AutoClose is fixed at
// construction.
class TFakeView : public TVerifyView {
public:
    TFakeView(TLog& Log, bool AutoClose) : FLog(Log), FAutoClose(AutoClose) {}
    // For the modules Core, Docs and Gloss this yields "fill Core Docs Gloss": one space before
    // each name.
    void FillModuleList(const std::vector<std::string>& Names) override {
        std::string Line = "fill";
        for (const std::string& Name : Names)
            Line += " " + Name;
        FLog.push_back(Line);
    }
    void SetButtonsEnabled(bool Enabled) override {
        FLog.push_back(Enabled ? "buttons on" : "buttons off");
    }
    void TickModule(int Index) override { FLog.push_back("tick " + std::to_string(Index)); }
    void SetStatus(const std::string& Text) override { FLog.push_back("status " + Text); }
    void Repaint() override { FLog.push_back("repaint"); }
    bool AutoClose() const override { return FAutoClose; }
    void CloseWindow() override { FLog.push_back("close"); }

private:
    TLog& FLog;
    bool FAutoClose;
};

// ResetVerification clears the shared registry and the failure flag, as the last test shows.
// Calling it on both sides keeps each test from seeing modules or a failure left by another.
class VerificationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetVerification(); }
    void TearDown() override { ResetVerification(); }
    TLog Log;
    // Declared after Log so the reference it stores binds to a log that already exists.
    TLoggingShell Shell{Log};
};

} // namespace

// Docs, at index 1, fails, so the log has no "tick 1". Every module is still followed by "pause
// 400", and only indices 0 and 2 are ticked. Since AutoClose is false, the run ends by turning the
// buttons back on.
TEST_F(VerificationTest, RunChecksEachModuleInOrderPausesAndTicksThePassedOnes) {
    TFakeModule Core(Log, "Core", true), Docs(Log, "Docs", false), Gloss(Log, "Gloss", true);
    for (TFakeModule* Module : {&Core, &Docs, &Gloss})
        VerificationManager.AddModule(Module);
    TFakeView View(Log, false);

    VerificationManager.VerifyAll(View);

    const TLog Expected = {"fill Core Docs Gloss",
                           "buttons off",
                           "repaint",
                           "verify Core",
                           "pause 400",
                           "tick 0",
                           "verify Docs",
                           "pause 400",
                           "verify Gloss",
                           "pause 400",
                           "tick 2",
                           "status Verification Complete - Passed.",
                           "buttons on"};
    EXPECT_EQ(Log, Expected);
}

// The cases show that the completion status follows the last module only. {false, true} completes
// even though the first module failed; {true, false} does not.
TEST_F(VerificationTest, CompletionTextDependsOnTheLastModuleAlone) {
    const struct {
        std::vector<bool> Results;
        bool Completes;
    } Cases[] = {
        {{true, true}, true},
        {{false, true}, true},
        {{true, false}, false},
        {{}, false}, // an empty registry shows no completion text
    };
    for (const auto& Case : Cases) {
        ResetVerification();
        Log.clear();
        std::vector<TFakeModule> Modules;
        Modules.reserve(Case.Results.size());
        for (bool Passes : Case.Results)
            Modules.emplace_back(Log, "M", Passes);
        // All modules are created before any is registered, so the pointers given to AddModule are
        // taken after the vector has stopped growing.
        for (TFakeModule& Module : Modules)
            VerificationManager.AddModule(&Module);
        TFakeView View(Log, false);
        VerificationManager.VerifyAll(View);

        // The whole log is searched, because the status line comes just before the final "buttons
        // on" and is absent in the failing cases.
        const bool Completed = std::find(Log.begin(), Log.end(),
                                         "status Verification Complete - Passed.") != Log.end();
        EXPECT_EQ(Completed, Case.Completes) << Case.Results.size() << " modules";
        EXPECT_EQ(Log.back(), "buttons on");
    }
}

// With AutoClose true the run's last entry is "close", and "buttons on" never appears.
TEST_F(VerificationTest, AutomaticRunClosesTheWindowInsteadOfEnablingButtons) {
    TFakeModule Core(Log, "Core", true);
    VerificationManager.AddModule(&Core);
    TFakeView View(Log, true);
    VerificationManager.VerifyAll(View);
    EXPECT_EQ(Log.back(), "close");
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "buttons on"), 0);
}

// Core's hook registers Late each time Core is verified. Adding a null pointer leaves ModuleNames
// unchanged, while adding Core twice keeps both entries.
TEST_F(VerificationTest, RegistryKeepsDuplicatesAndSurvivesModulesAddedDuringTheRun) {
    TFakeModule Late(Log, "Late", true);
    TFakeModule Core(Log, "Core", true, [&] { VerificationManager.AddModule(&Late); });
    VerificationManager.AddModule(&Core);
    VerificationManager.AddModule(&Core);
    VerificationManager.AddModule(nullptr);
    EXPECT_EQ(VerificationManager.ModuleNames(), (std::vector<std::string>{"Core", "Core"}));

    TFakeView View(Log, false);
    VerificationManager.VerifyAll(View);
    // The run covers the modules listed when it began.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "verify Core"), 2);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "verify Late"), 0);
    // Core was verified twice and added Late each time, so the registry holds Core, Core, Late,
    // Late. That makes 2 + 2 = 4 entries, none of them for the null pointer.
    EXPECT_EQ(VerificationManager.Modules().size(), 4u);
}

// Both modules call VerificationFailed while being verified, yet the shell records one message and
// one terminate request. The flag stays set until ResetVerification.
TEST_F(VerificationTest, TwoFailuresShowOneCriticalMessageAndEndTheProgramOnce) {
    TFakeModule Cats(Log, "Cats", false, [] { VerificationFailed(); });
    TFakeModule Gloss(Log, "Gloss", false, [] { VerificationFailed(); });
    VerificationManager.AddModule(&Cats);
    VerificationManager.AddModule(&Gloss);
    TFakeView View(Log, true);
    VerificationManager.VerifyAll(View);

    EXPECT_TRUE(VerificationHasFailed);
    ASSERT_EQ(Shell.Messages.size(), 1u);
    const TRecordedMessage& Message = Shell.Messages[0];
    EXPECT_EQ(Message.Kind, mkCritical);
    EXPECT_EQ(Message.Height, MsgHeightLarge);
    EXPECT_EQ(Message.Heading, "Verification Failed!");
    EXPECT_EQ(Message.Buttons, mbsOK);
    // rfind with start position 0 can only match at the front, so comparing its result with 0
    // tests that the text begins with the given string.
    EXPECT_EQ(
        Message.Text.rfind("Severe Software Error:  Verification Failed\r\n\r\nOne or more", 0),
        0u);
    EXPECT_NE(Message.Text.find("1) This Software may have been Tampered with.\r\n2) Faulty"),
              std::string::npos);
    // 35 is the length of the expected ending: four characters for the two line breaks plus 31 for
    // "Re-install this Software again.".
    EXPECT_EQ(Message.Text.substr(Message.Text.size() - 35),
              "\r\n\r\nRe-install this Software again.");
    EXPECT_EQ(Shell.TerminateRequests, 1);
    // Both modules were still checked: the run ends its loop.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "verify Gloss"), 1);

    // Reset clears both the failure flag and the registry, which is what the fixture relies on
    // between tests.
    ResetVerification();
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_TRUE(VerificationManager.Modules().empty());
}

// On a correct build the program's own module passes its check without setting the failure flag or
// showing any message.
TEST_F(VerificationTest, SelfCheckPassesOnACorrectBuild) {
    TAppVerify App;
    EXPECT_EQ(App.GetModuleName(), "Application System Core");
    EXPECT_TRUE(App.Verify());
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_TRUE(Shell.Messages.empty());
}

// The file holds the nine digits, and 0 is the second argument both times. A missing file yields
// an empty result. Each result is also passed to the shell's VerifyStatus, in call order.
TEST_F(VerificationTest, FingerprintForVerifyShowsTheComputedText) {
    TTempDir Dir;
    const std::string File = Dir.Write("digits.dbx", "123456789");
    EXPECT_EQ(FingerprintForVerify(File, 0), "35V8E96-9=830FFAA5-9");
    EXPECT_EQ(FingerprintForVerify(Dir.File("absent.dbx"), 0), "");
    EXPECT_EQ(Shell.VerifyStatus, (std::vector<std::string>{"35V8E96-9=830FFAA5-9", ""}));
}
