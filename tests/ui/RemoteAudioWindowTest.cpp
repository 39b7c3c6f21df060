// The remote recitation settings window: the working copy and its preview,
// what OK, Cancel and Defaults leave in AppPrefs and the settings file, the
// folder chooser and the cache buttons acting on the recitation module.
#include "ui/online/RemoteAudioWindow.h"

#include "base/AppGlobals.h"
#include "base/MsgDlgTypes.h"
#include "online/RemoteAudio.h"
#include "scripture/AudioIndexWriter.h"
#include "support/FakeShell.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "ui/controls/OrvButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Each test starts from default prefs, with remote audio off, server "audio.example" and the cache
// at Program/Cache. Saved is the snapshot later compared to show that nothing was stored, so a
// test that edits AppPrefs before Run must take it again.
class RemoteAudioWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the prefs globals are reset, so that a settings location taken from
        // XDG_CONFIG_HOME falls inside the temporary Config folder and the tests never touch the
        // user's own file.
        ConfigHome.emplace("XDG_CONFIG_HOME", Config.Path());
        ResetPrefsGlobals();
        SetAppPath(Program.Path());
        SetDefaultPrefs(AppPrefs);
        AppPrefs.EnableRemoteAudio = false;
        AppPrefs.RemoteAudioServer = "audio.example";
        AppPrefs.DiskCacheDir = Program.File("Cache");
        Saved = AppPrefs;
        // The module's cache folder matches the prefs, so the Clear button acts on Program/Cache.
        Audio.SetCacheFolder(AppPrefs.DiskCacheDir);
        Dlg.RemoteAudio = &Audio;
        // Each preview or apply is recorded here rather than changing the program; the size of
        // Applied counts how often the window applied a copy.
        Dlg.ApplyPrefs = [this](const TTxPrefs& P) { Applied.push_back(P); };
        // Stands in for the folder dialog. An empty ChosenFolder acts as a cancelled choice, and
        // ChooserRuns shows whether the button reached the dialog at all.
        Dlg.ChooseFolder = [this] {
            ++ChooserRuns;
            return ChosenFolder;
        };
    }
    void TearDown() override {
        // The environment is restored before the globals are reset, so any reload during the reset
        // does not read the temporary folder.
        ConfigHome.reset();
        ResetPrefsGlobals();
        ResetAppGlobals();
    }

    // Opens the window modally as the menu does and runs WhileOpen once it is
    // on screen; WhileOpen closes it. A watchdog closes it should a check
    // fail first, so a broken test never hangs.
    int Run(std::function<void()> WhileOpen) {
        // OpenSeen is captured by reference, which is valid only because exec() below blocks until
        // the window closes.
        bool OpenSeen = false;
        // A zero-delay timer fires only once exec() runs its event loop, so WhileOpen sees the
        // window already shown.
        QTimer::singleShot(0, &Dlg, [this, WhileOpen, &OpenSeen] {
            OpenSeen = Dlg.isVisible();
            WhileOpen();
        });
        QTimer Watchdog;
        Watchdog.setSingleShot(true);
        QObject::connect(&Watchdog, &QTimer::timeout, &Dlg, [this] {
            ADD_FAILURE() << "the remote audio window was left open";
            Dlg.done(QDialog::Rejected);
        });
        // The 5000 ms are far longer than any check needs; the watchdog also fails the test, so a
        // hang is reported and not hidden.
        Watchdog.start(5000);
        const int Result = Dlg.exec();
        EXPECT_TRUE(OpenSeen);
        EXPECT_FALSE(Dlg.isVisible());
        return Result;
    }

    bool SettingsFileExists() const { return fs::exists(PrefsFileName()); }

    TTempDir Config;
    TTempDir Program;
    TFakeShell FakeShell;
    TQRemoteAudio Audio;
    TfrmRemoteAudioDlg Dlg;
    TTxPrefs Saved;
    std::vector<TTxPrefs> Applied;
    std::string ChosenFolder;
    int ChooserRuns = 0;
    // Optional so it can be made in SetUp, after Config exists, and dropped in TearDown on
    // purpose.
    std::optional<TScopedEnv> ConfigHome;
};

} // namespace

TEST_F(RemoteAudioWindowTest, TickingPreviewsTheCopyAndCancelStoresNothing) {
    const int Result = Run([this] {
        EXPECT_FALSE(Dlg.chkRemoteAudio->isChecked());
        EXPECT_EQ(Dlg.txtRAServer->text(), "audio.example");
        EXPECT_EQ(Dlg.lblDiskCacheDir->text().toStdString(), Program.File("Cache"));
        EXPECT_FALSE(Dlg.pnlRemoteAudio->isEnabled());
        EXPECT_FALSE(Dlg.pnlTempFiles->isEnabled());
        EXPECT_FALSE(Dlg.txtRAServer->isEnabled());

        // The server is typed before the tick, so Applied[0] carrying "typed.example" shows that
        // the tick reads the edit field into the preview copy.
        Dlg.txtRAServer->setText("typed.example");
        QTest::mouseClick(Dlg.chkRemoteAudio, Qt::LeftButton);
        EXPECT_TRUE(Dlg.pnlRemoteAudio->isEnabled());
        EXPECT_TRUE(Dlg.pnlTempFiles->isEnabled());
        EXPECT_TRUE(Dlg.txtRAServer->isEnabled());
        ASSERT_EQ(Applied.size(), 1u);
        EXPECT_TRUE(Applied[0].EnableRemoteAudio);
        EXPECT_EQ(Applied[0].RemoteAudioServer, "typed.example");
        EXPECT_EQ(PreviewPrefs, Applied[0]);
        // The preview goes through ApplyPrefs and PreviewPrefs only; AppPrefs stays as it was
        // saved.
        EXPECT_EQ(AppPrefs, Saved) << "a preview is not stored";

        // Unticking previews again, so a second copy is applied with remote audio off and the
        // panels go back to disabled.
        QTest::mouseClick(Dlg.chkRemoteAudio, Qt::LeftButton);
        EXPECT_FALSE(Dlg.pnlTempFiles->isEnabled());
        ASSERT_EQ(Applied.size(), 2u);
        EXPECT_FALSE(Applied[1].EnableRemoteAudio);

        QTest::mouseClick(Dlg.btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(Result, QDialog::Rejected);
    EXPECT_EQ(AppPrefs, Saved);
    // Cancel writes no settings file at all, not even the saved values.
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_TRUE(FakeShell.Messages.empty());
}

TEST_F(RemoteAudioWindowTest, OkStoresSavesAndAppliesTheCopy) {
    ChosenFolder = Program.File("Chosen Folder");
    Run([this] {
        QTest::mouseClick(Dlg.chkRemoteAudio, Qt::LeftButton);
        // The surrounding spaces are trimmed when OK stores the copy, as Expected below shows with
        // "recitation.example".
        Dlg.txtRAServer->setText("  recitation.example  ");
        QTest::mouseClick(Dlg.btnChooseFolder, Qt::LeftButton);
        EXPECT_EQ(ChooserRuns, 1);
        EXPECT_EQ(Dlg.lblDiskCacheDir->text().toStdString(), ChosenFolder);
        EXPECT_EQ(Dlg.EditPrefs.DiskCacheDir, ChosenFolder);
        EXPECT_TRUE(fs::is_directory(Program.File("Cache")))
            << "the module checks its cache folder";
        // Clears the previews from the tick, so only the apply done by OK is counted.
        Applied.clear();
        QTest::mouseClick(Dlg.btnOK, Qt::LeftButton);
    });
    TTxPrefs Expected = Saved;
    Expected.EnableRemoteAudio = true;
    Expected.RemoteAudioServer = "recitation.example";
    Expected.DiskCacheDir = ChosenFolder;
    EXPECT_EQ(AppPrefs, Expected);
    ASSERT_EQ(Applied.size(), 1u);
    EXPECT_EQ(Applied[0], Expected);

    // Clearing the globals and loading again proves that OK also wrote the settings file, not only
    // AppPrefs.
    ResetPrefsGlobals();
    LoadPrefs();
    EXPECT_EQ(AppPrefs, Expected) << "the settings file holds the copy";
    EXPECT_TRUE(FakeShell.Messages.empty());
}

TEST_F(RemoteAudioWindowTest, TheProgramFolderCannotBeChosenAsTheCache) {
    AppPrefs.EnableRemoteAudio = true;
    ChosenFolder = Program.Path();
    Run([this] {
        QTest::mouseClick(Dlg.btnChooseFolder, Qt::LeftButton);
        // A refused folder leaves both the copy and the label on the previous cache folder.
        EXPECT_EQ(Dlg.EditPrefs.DiskCacheDir, Program.File("Cache"));
        EXPECT_EQ(Dlg.lblDiskCacheDir->text().toStdString(), Program.File("Cache"));
        QTest::mouseClick(Dlg.btnCancel, Qt::LeftButton);
    });
    ASSERT_EQ(FakeShell.Messages.size(), 1u);
    EXPECT_EQ(FakeShell.Messages[0].Heading, "Not a Temporary Files Folder!");
    EXPECT_NE(FakeShell.Messages[0].Text.find("the program folder"), std::string::npos);
}

TEST_F(RemoteAudioWindowTest, CancelledChooserAndDefaultServerButtonLeaveTheCopy) {
    AppPrefs.EnableRemoteAudio = true;
    Run([this] {
        // Cleared inside the run, so the chooser returns an empty path, as a cancelled dialog
        // would.
        ChosenFolder.clear();
        QTest::mouseClick(Dlg.btnChooseFolder, Qt::LeftButton);
        EXPECT_EQ(ChooserRuns, 1);
        EXPECT_EQ(Dlg.EditPrefs.DiskCacheDir, Program.File("Cache"));
        EXPECT_EQ(Dlg.lblDiskCacheDir->text().toStdString(), Program.File("Cache"));

        QTest::mouseClick(Dlg.btnDefaultServer, Qt::LeftButton);
        EXPECT_EQ(Dlg.txtRAServer->text(), DefaultRemoteAudioServer);
        // Default Server changes only the edit field; the copy takes the field's text only on OK.
        EXPECT_EQ(Dlg.EditPrefs.RemoteAudioServer, "audio.example") << "until OK";
        QTest::mouseClick(Dlg.btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(AppPrefs.RemoteAudioServer, "audio.example");
    EXPECT_TRUE(Applied.empty());
}

TEST_F(RemoteAudioWindowTest, DefaultsFillServerAndFolderOnly) {
    AppPrefs.EnableRemoteAudio = true;
    Saved = AppPrefs;
    // Program.Path() ends with a separator, so the default cache folder is "<program>DiskCache".
    const std::string DefaultCache = Program.Path() + "DiskCache";

    // Defaults, then Cancel: nothing changes.
    Run([this, &DefaultCache] {
        QTest::mouseClick(Dlg.btnDefaults, Qt::LeftButton);
        EXPECT_EQ(Dlg.txtRAServer->text(), DefaultRemoteAudioServer);
        EXPECT_EQ(Dlg.lblDiskCacheDir->text().toStdString(), DefaultCache);
        EXPECT_EQ(Dlg.EditPrefs.RemoteAudioServer, DefaultRemoteAudioServer);
        EXPECT_EQ(Dlg.EditPrefs.DiskCacheDir, DefaultCache);
        EXPECT_TRUE(Dlg.chkRemoteAudio->isChecked());
        // Defaults leaves the tick, and the enable flag, as they were.
        EXPECT_TRUE(Dlg.EditPrefs.EnableRemoteAudio);
        EXPECT_TRUE(Applied.empty()) << "nothing is applied before OK";
        QTest::mouseClick(Dlg.btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(AppPrefs, Saved);
    EXPECT_FALSE(SettingsFileExists());

    // The next opening starts again from AppPrefs; Defaults, then OK.
    Run([this] {
        EXPECT_EQ(Dlg.txtRAServer->text(), "audio.example");
        QTest::mouseClick(Dlg.btnDefaults, Qt::LeftButton);
        QTest::mouseClick(Dlg.btnOK, Qt::LeftButton);
    });
    TTxPrefs Expected = Saved;
    Expected.RemoteAudioServer = DefaultRemoteAudioServer;
    Expected.DiskCacheDir = DefaultCache;
    EXPECT_EQ(AppPrefs, Expected);
    EXPECT_TRUE(SettingsFileExists());
}

TEST_F(RemoteAudioWindowTest, ClearTempFilesAsksThenEmptiesTheModulesCache) {
    AppPrefs.EnableRemoteAudio = true;
    // Writing and loading the index gives the module the names of its recitation files; the cache
    // files below are named after verses.
    ASSERT_TRUE(WriteAudioIndex(TQRemoteAudio::IndexFileName(), DefaultAudioVerseFiles()));
    Audio.LoadAudioIndex();
    fs::create_directories(Program.File("Cache/Sub"));
    Program.Write("Cache/001001.ram", "a");
    Program.Write("Cache/002255.ram", "b");
    // A read-only file must still be deleted by a confirmed clear.
    fs::permissions(Program.File("Cache/002255.ram"), fs::perms::owner_read);
    // Only the recitation files of the folder itself are the module's.
    Program.Write("Cache/Sub/002255.ram", "c");
    Program.Write("Cache/notes.txt", "d");

    // Answers are used in order: No for the first click, Yes for the second.
    FakeShell.Answers = {mrNo, mrYes};
    Run([this] {
        QTest::mouseClick(Dlg.btnClearTempFiles, Qt::LeftButton);
        EXPECT_TRUE(fs::exists(Program.File("Cache/001001.ram"))) << "answered No";
        EXPECT_TRUE(fs::exists(Program.File("Cache/002255.ram")));

        QTest::mouseClick(Dlg.btnClearTempFiles, Qt::LeftButton);
        EXPECT_FALSE(fs::exists(Program.File("Cache/001001.ram")));
        EXPECT_FALSE(fs::exists(Program.File("Cache/002255.ram")));
        EXPECT_TRUE(fs::exists(Program.File("Cache/Sub/002255.ram")));
        EXPECT_TRUE(fs::exists(Program.File("Cache/notes.txt")));
        QTest::mouseClick(Dlg.btnCancel, Qt::LeftButton);
    });
    ASSERT_EQ(FakeShell.Messages.size(), 2u);
    EXPECT_EQ(FakeShell.Messages[0].Heading, "Delete Temporary files?");
    EXPECT_EQ(FakeShell.Messages[0].Kind, mkConfirmation);
    EXPECT_EQ(FakeShell.Messages[0].Buttons, mbsYesNo);
    // Clearing the cache leaves the enable setting untouched.
    EXPECT_EQ(AppPrefs.EnableRemoteAudio, true);
}
