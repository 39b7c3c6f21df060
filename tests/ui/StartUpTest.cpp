// The program from its entry to the reading page: the first start without a
// settings file, a collection file named on the command line, and a missing
// built-in collection that ends the program.
#include "ProgramFixture.h"
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "data/Verification.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "reader/PageBuilder.h"
#include "scripture/QuranIndexHelper.h"
#include "ui/app/InitWindow.h"
#include "ui/data/VerifyWindow.h"
#include "ui/windows/MissingFontsWindow.h"
#include "ui/windows/TipsWindow.h"

#include <cctype>
#include <filesystem>
#include <ostream>

namespace {

// Runs the program through ProgramFixture and answers its modal windows: the verification window
// may run and close itself, the tips window is recorded in TipsShown and rejected, and any other
// modal gets false.
class StartUpTest : public ProgramFixture {
protected:
    // The verification window closes itself when it has checked everything.
    bool AllowedModals(QWidget* Modal) override {
        // qobject_cast yields nullptr for any widget that is not a verification window, so only
        // that window is allowed to run.
        return qobject_cast<TfrmVerifydlg*>(Modal) != nullptr;
    }
    // The tips window opens modally at the end of the start-up.
    bool AnswerModal(QWidget* Modal) override {
        // Returns true only for the tips window, after rejecting it; StartWithUnknownFontTest
        // calls this as its fallback, so it keeps the same handling.
        auto* Tips = qobject_cast<TfrmTipsDlg*>(Modal);
        if (!Tips)
            return false;
        TipsShown = true;
        Tips->reject();
        return true;
    }
    // Set once a tips window has been answered; the argument tests expect it only when the
    // start-up was given no file, since the ready message then takes the tips' place.
    bool TipsShown = false;
    // Lets the second start-up timer run to its end.
    void FinishStartUp(TfrmMain& W) {
        // Waits up to 20 seconds for the reading part to leave its starting state; a timeout only
        // fails this expectation, so the checks after it still run and report.
        EXPECT_TRUE(QTest::qWaitFor([&W] { return !W.Reading.Starting(); }, 20000));
    }
    std::string ActiveName() {
        // ActiveView may be null; the empty name then fails the comparison instead of
        // dereferencing a null pointer.
        THadithHelper* Active = HadithCollManager.ActiveView();
        return Active ? Active->CollectionName() : std::string();
    }
};

// A start with no settings file must leave the preferences equal to the defaults, show the welcome
// page with both start-up timers running, and still write no settings file after the timers end.
TEST_F(StartUpTest, FirstStartWithoutSettingsFile) {
    TfrmMain& W = Start(std::string(), true);
    ASSERT_FALSE(Program->Shell.TerminateRequested());
    EXPECT_FALSE(FileExists(PrefsFileName()));
    // The defaults, but for the Active View, which holds the bare name once
    // the view is chosen.
    TTxPrefs Defaults;
    SetDefaultPrefs(Defaults);
    Defaults.ActiveColl = "Dorrel and Anvesh (Arabic)";
    EXPECT_EQ(AppPrefs, Defaults);
    // DiskCacheDir is derived from the program folder, so it is compared with App.Path() joined to
    // the folder name rather than with a fixed path.
    EXPECT_EQ(AppPrefs.DiskCacheDir, App.Path() + "DiskCache");

    // The default Active View is the built-in Arabic collection.
    EXPECT_EQ(ActiveName(), "Dorrel and Anvesh (Arabic)");
    // The list shows a view as its ID, two colons, then its name, while ActiveName returns the
    // name alone.
    EXPECT_EQ(W.cbxHColls->currentText(), "DORREL_ANVESH::Dorrel and Anvesh (Arabic)");
    // The spinner's maximum is the active collection's hadith count; the argument tests check the
    // same rule through HadithCount.
    EXPECT_EQ(W.spnHadithNo->maximum(), 17);
    EXPECT_EQ(W.spnHadithNo->value(), 1);
    EXPECT_FALSE(W.chkAutoCount->isChecked());

    // Green wallpaper, Gold page colour; the welcome page is on show.
    const QImage Wallpaper = W.spnlMain->palette().brush(QPalette::Window).texture().toImage();
    // Checking wallpaper 1 as well shows the two images differ, so the match with wallpaper 0
    // cannot pass on identical pictures.
    EXPECT_EQ(Wallpaper, QPixmap(TfrmMain::WallpaperOf(0)).toImage());
    EXPECT_NE(Wallpaper, QPixmap(TfrmMain::WallpaperOf(1)).toImage());
    EXPECT_EQ(W.Browser->Html(), BuildWelcomePage());
    EXPECT_EQ(W.windowTitle(), "Tarvix");
    EXPECT_EQ(W.lblInfo1->text(), "Welcome to Tarvix 1.81");
    EXPECT_EQ(W.pagesMain->currentWidget(), W.tabHadith);
    // These checks describe the state before the timers fire, so they must come before
    // FinishStartUp.
    EXPECT_TRUE(Program->Init->isVisible());
    EXPECT_TRUE(W.tmrStartUp->isActive());
    EXPECT_TRUE(W.tmrStartUp2->isActive());

    // The timers: the start-up window goes, the verification window runs and
    // closes itself, the tips follow; no message on the way.
    FinishStartUp(W);
    EXPECT_FALSE(Program->Init->isVisible());
    EXPECT_FALSE(W.isMaximized());
    EXPECT_TRUE(TipsShown);
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_TRUE(Headings.empty());
    EXPECT_FALSE(W.tmrStartUp2->isActive());
    // tmrStartUp may still be active once the second timer has ended, so it gets its own short
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&W] { return !W.tmrStartUp->isActive(); }, 2000));
    EXPECT_EQ(W.Browser->Html(), BuildWelcomePage());
    W.ShowHadith(1);
    EXPECT_NE(W.Browser->Html().find("#797900"), std::string::npos);
    // Nothing of the start-up writes the settings.
    EXPECT_FALSE(FileExists(PrefsFileName()));
}

// Each case saves settings, starts the program from them, then destroys it, resets the state and
// sets the application path again, so the next case starts on the same folder.
TEST_F(StartUpTest, SavedActiveViewAndSchemesAreTakenFromTheSettingsFile) {
    // A saved view that is no longer installed falls back to the English one.
    struct TCase {
        const char* ActiveColl;
        const char* WantActive;
    } Cases[] = {{"Fenwir (English)", "Fenwir (English)"},
                 {"GONE::Gone Collection", "Dorrel and Anvesh (English)"}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.ActiveColl);
        // Starting from a new TTxPrefs before SetDefaultPrefs keeps values of the previous case
        // out of the saved file.
        AppPrefs = TTxPrefs();
        SetDefaultPrefs(AppPrefs);
        AppPrefs.ActiveColl = Case.ActiveColl;
        AppPrefs.ColorScheme = 3;
        AppPrefs.ColorWordHL = 0;
        AppPrefs.AutoHCount = true;
        ASSERT_TRUE(SavePrefs());
        // Clearing the loaded globals makes Start read the values back from the file SavePrefs
        // wrote.
        ResetPrefsGlobals();
        TfrmMain& W = Start();
        EXPECT_EQ(ActiveName(), Case.WantActive);
        EXPECT_EQ(W.spnlMain->palette().brush(QPalette::Window).texture().toImage(),
                  QPixmap(TfrmMain::WallpaperOf(3)).toImage());
        W.ShowHadith(1);
        // With ColorWordHL set to 0, the hadith page must contain the HTML form of scheme colour
        // 0.
        EXPECT_NE(W.Browser->Html().find(ColorToHtml(SchemeColour(0))), std::string::npos);
        EXPECT_TRUE(W.chkAutoCount->isChecked());
        Program.reset();
        ResetProgramState();
        SetAppPath(App.Path(), "tarvix");
    }
}

// The saved name differs from the installed one only in letter case; it must resolve to the
// installed name and key, and start-up must still end with the tips and no error heading.
TEST_F(StartUpTest, SavedActiveViewInOtherLetterCaseStartsNormally) {
    AppPrefs = TTxPrefs();
    SetDefaultPrefs(AppPrefs);
    AppPrefs.ActiveColl = "fenwir (ENGLISH)";
    AppPrefs.NewsOnStart = false;
    ASSERT_TRUE(SavePrefs());
    ResetPrefsGlobals();
    TfrmMain& W = Start(std::string(), true);
    EXPECT_EQ(ActiveName(), "Fenwir (English)");
    EXPECT_EQ(W.cbxHColls->currentText(), "FENWIR::Fenwir (English)");
    EXPECT_EQ(W.spnHadithNo->maximum(), 67);
    EXPECT_TRUE(W.tmrStartUp2->isActive());
    FinishStartUp(W);
    EXPECT_TRUE(TipsShown);
    // Selecting the by-number node of the category tree loads hadith 1 of the active view into the
    // browser.
    W.trvHadithCat->Select(W.ByNumberNode());
    EXPECT_NE(W.Browser->Html().find("<B>Hadith Number: 1</B>"), std::string::npos);
    EXPECT_NE(W.Browser->Html().find("<B>Hadith Collection:</B> Fenwir (English)</FONT>"),
              std::string::npos);
    EXPECT_TRUE(Headings.empty()); // no error report on the way
}

// QuranIndexHelper is a global that Start creates and ResetProgramState clears, so it is null
// before and after; its file name is built from the program folder.
TEST_F(StartUpTest, TheScriptureIndexModuleLivesAsLongAsTheProgram) {
    ASSERT_EQ(QuranIndexHelper, nullptr);
    Start();
    ASSERT_NE(QuranIndexHelper, nullptr);
    EXPECT_EQ(QuranIndexHelper->FileName, App.Path() + "QIndex.dbx");
    EXPECT_EQ(QuranIndexHelper->Value, 0);
    Program.reset();
    ResetProgramState();
    EXPECT_EQ(QuranIndexHelper, nullptr);
}

// With a built-in collection file removed, one mrOk is queued for the single message, verification
// must fail once, and the shell must be asked to terminate.
TEST_F(StartUpTest, MissingBuiltInCollectionFailsVerificationOnceAndEnds) {
    std::filesystem::remove(App.File("Fenwir_English.dbh"));
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    Start();
    EXPECT_EQ(Headings, std::vector<std::string>{"Verification Failed!"});
    EXPECT_TRUE(VerificationHasFailed);
    EXPECT_TRUE(Program->Shell.TerminateRequested());

    // Should the window be shown all the same, nothing more is loaded or said
    // and the start-up timers never run.
    Program->Show();
    // The short wait lets queued events and timers run before the checks that nothing further
    // happened.
    QTest::qWait(50);
    EXPECT_EQ(Headings.size(), 1u);
    EXPECT_FALSE(Program->Main->tmrStartUp2->isActive());
    EXPECT_TRUE(Program->Main->Browser->Html().empty());
}

// A first argument on the command line, as the entry receives it.
struct TArgumentCase {
    // Names the case in test output through PrintTo, and becomes the test name once everything but
    // letters and digits is dropped.
    const char* What;
    // Makes the argument from the test's folders.
    std::string (*Argument)(const std::string& ProgramFolder, const std::string& Elsewhere);
    std::vector<std::string> Headings; // in the order shown
    const char* WantActive;
    // Compared with the StartedWithFile global; it also decides whether the tips or the ready
    // message is expected.
    bool WantStartedWithFile;
};

// gtest prints a parameter with PrintTo when one is found; otherwise this struct, with its
// function pointer, would be shown as raw bytes.
void PrintTo(const TArgumentCase& Case, std::ostream* Out) {
    *Out << Case.What;
}

class StartWithArgumentTest : public StartUpTest,
                              public ::testing::WithParamInterface<TArgumentCase> {
protected:
    // Each case gets its own temporary folder, apart from the program folder, for the files its
    // argument function makes.
    TTempDir Elsewhere;
};

TEST_P(StartWithArgumentTest, InstallsAndChoosesTheActiveView) {
    const TArgumentCase& Case = GetParam();
    const std::string Argument = Case.Argument(App.Path(), Elsewhere.Path());
    // One mrOk is queued per expected heading, so every expected message is answered; the headings
    // seen are compared with the list after start-up.
    for (size_t I = 0; I < Case.Headings.size(); ++I)
        TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    // The start-up window shows no progress bar while the file is installed.
    std::vector<bool> ProgressShown;
    TfrmMsgDlg::OnAnswering() = [&](TfrmMsgDlg& Dlg) {
        Headings.push_back(Dlg.lblHeading->text().toStdString());
        // While Program is null the main program is not built yet; InitWindow is then cast to
        // TfrmInit to read whether its progress bar is visible, giving one ProgressShown entry per
        // message shown that early.
        if (Program == nullptr && InitWindow != nullptr)
            ProgressShown.push_back(
                static_cast<TfrmInit*>(InitWindow)
                    ->Progress->isVisibleTo(static_cast<TfrmInit*>(InitWindow)));
    };

    TfrmMain& W = Start(Argument, true);
    ASSERT_FALSE(Program->Shell.TerminateRequested());
    FinishStartUp(W);
    EXPECT_EQ(Headings, Case.Headings);
    EXPECT_EQ(StartedWithFile, Case.WantStartedWithFile);
    EXPECT_EQ(ActiveName(), Case.WantActive);
    THadithHelper* Active = HadithCollManager.ActiveView();
    ASSERT_NE(Active, nullptr);
    // ViewKey of the active view must equal the list text, tying the combo box to the chosen
    // collection.
    EXPECT_EQ(W.cbxHColls->currentText().toStdString(), ViewKey(*Active));
    EXPECT_EQ(W.spnHadithNo->maximum(), Active->HadithCount());
    // The ready message takes the place of the tips.
    EXPECT_EQ(TipsShown, !Case.WantStartedWithFile);
    if (Case.WantStartedWithFile) {
        EXPECT_EQ(frmMsgDlg().lblMessage->text(),
                  "Your newly installed Hadith Collection is ready to read and has been set as "
                  "the \"Active View\".\r\n\r\nIn future, you can select this Hadith Collection "
                  "from the\"Active View\" list on the Main screen.");
        // One message came before the program existed, and at that moment the progress bar was
        // hidden.
        EXPECT_EQ(ProgressShown, std::vector<bool>{false});
    }
    // After start-up the progress bar is visible again and the caption no longer mentions
    // installing, so the install state does not remain in the start-up window.
    EXPECT_TRUE(Program->Init->Progress->isVisibleTo(Program->Init.get()));
    EXPECT_EQ(Program->Init->lblLoadCaption->text().toStdString().find("Installing"),
              std::string::npos);
}

// Copies the extra collection out of the program folder so the argument names a file not yet
// installed; paths are joined by plain concatenation, so both folders are expected to end with a
// separator.
std::string CopyOfExtra(const std::string& ProgramFolder, const std::string& Elsewhere) {
    std::filesystem::copy_file(ProgramFolder + "extra/Fenwir_NCR.dbh",
                               Elsewhere + "Fenwir_NCR.dbh");
    return Elsewhere + "Fenwir_NCR.dbh";
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, StartWithArgumentTest,
    ::testing::Values(TArgumentCase{"a valid new collection",
                                    &CopyOfExtra,
                                    {"Installation Successful!", "New Hadith Collection is ready!"},
                                    "Fenwir Arabic Phrases (NCR)",
                                    true},
                      TArgumentCase{"a collection in the program folder itself",
                                    [](const std::string& ProgramFolder, const std::string&) {
                                        // A file already in the program folder is reported as
                                        // already installed, yet still becomes the active view.
                                        return ProgramFolder + "Fenwir_English.dbh";
                                    },
                                    {"Already Installed!", "New Hadith Collection is ready!"},
                                    "Fenwir (English)",
                                    true},
                      TArgumentCase{"an invalid file",
                                    [](const std::string&, const std::string& Elsewhere) {
                                        // A short text file is no collection; it must be refused
                                        // with one heading and the default view kept.
                                        const std::string Name = Elsewhere + "Broken.dbh";
                                        SaveTextToFileAtomic("not a collection\r\n", Name);
                                        return Name;
                                    },
                                    {"Translation is Invalid!"},
                                    "Dorrel and Anvesh (Arabic)",
                                    false},
                      TArgumentCase{"a name that is no file",
                                    [](const std::string&, const std::string& Elsewhere) {
                                        // A name with no file behind it shows no message at all
                                        // and keeps the default view.
                                        return Elsewhere + "Missing.dbh";
                                    },
                                    {},
                                    "Dorrel and Anvesh (Arabic)",
                                    false}),
    [](const ::testing::TestParamInfo<TArgumentCase>& Info) {
        // Only letters and digits are kept, so "a valid new collection" becomes
        // "avalidnewcollection"; isalnum gets an unsigned char because a negative char value is
        // undefined for it.
        std::string Name;
        for (const char C : std::string(Info.param.What))
            if (std::isalnum(static_cast<unsigned char>(C)))
                Name += C;
        return Name;
    });

} // namespace

namespace {

// A collection named on the command line whose font face is not installed
// is registered all the same and shown with a fallback face.
class StartWithUnknownFontTest : public StartUpTest {
protected:
    // The missing-fonts window is recorded and rejected; any other modal goes to StartUpTest, so
    // the tips are still answered.
    bool AnswerModal(QWidget* Modal) override {
        if (auto* Fonts = qobject_cast<TfrmMissingFontsDlg*>(Modal)) {
            MissingFontsShown = true;
            Fonts->reject();
            return true;
        }
        return StartUpTest::AnswerModal(Modal);
    }
    bool MissingFontsShown = false;
    TTempDir Elsewhere;
};

} // namespace

// The collection names a face that is not installed; two mrOk answers are queued for the messages
// of an install, and the collection must end up registered, active, outside the missing-font list,
// and shown without the missing-fonts window.
TEST_F(StartWithUnknownFontTest, TheCollectionIsRegisteredAndShown) {
    TCollectionSource Source;
    Source.ID = "ODD_FACE";
    Source.Name = "Odd Face Collection";
    Source.Font = "FACE=\"No Such Face\" SIZE=\"2\"";
    Source.Records = {{"", "A text."}};
    const std::string File = Elsewhere.File("OddFace.dbh");
    ASSERT_TRUE(WriteCollectionFile(File, Source));
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);

    TfrmMain& W = Start(File, true);
    ASSERT_FALSE(Program->Shell.TerminateRequested());
    FinishStartUp(W);
    EXPECT_EQ(Headings.front(), "Installation Successful!");
    EXPECT_NE(HadithCollManager.FindCollection("Odd Face Collection"), nullptr);
    EXPECT_TRUE(HadithCollManager.MissingFontCollections().empty());
    EXPECT_FALSE(MissingFontsShown);
    EXPECT_EQ(ActiveName(), "Odd Face Collection");
    W.ShowHadith(1);
    // indexOf gives -1 when the text is absent, so this checks that the record's text reached the
    // browser.
    EXPECT_NE(W.Browser->toPlainText().indexOf("A text."), -1);
}
