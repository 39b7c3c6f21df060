// The preferences window: filling and reading back the controls, the live
// preview, and what OK, Cancel and Defaults leave in AppPrefs and the file.
#include "ui/app/PrefsWindow.h"

#include "base/IniFile.h"
#include "base/ProgramState.h"
#include "reader/PageBuilder.h"
#include "support/FakeShell.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace {

// Stems of each panel's radio buttons and swatches, indexed by scheme number 0 to 5; the highlight
// panel's controls add "2" to the stem, so "Prpl" names rbPrpl and, on that panel, rbPrpl2.
const char* const RadioNames[6] = {"Grn", "Gold", "Aqua", "Blue", "Prpl", "Silver"};

class PrefsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // XDG_CONFIG_HOME points into Dir, so PrefsFileName and every save land in the temporary
        // folder; the failed-save test relies on this when it puts a file named Tarvix there.
        ConfigHome.emplace("XDG_CONFIG_HOME", Dir.Path());
        ResetProgramState();
        SetDefaultPrefs(AppPrefs);
        // Applied keeps the calls in order, so Applied.back() is what the window left applied when
        // it closed.
        Dlg.ApplyPrefs = [this](const TTxPrefs& P) { Applied.push_back(P); };
    }
    void TearDown() override {
        ConfigHome.reset();
        ResetProgramState();
    }

    // Opens the window the way the menu does and runs WhileOpen once it is on
    // screen; WhileOpen closes it. A watchdog closes it should a check fail
    // before that, so a broken test never hangs.
    void RunShowPrefs(std::function<void()> WhileOpen) {
        // A zero timer fires only once ShowPrefs is running its event loop, so WhileOpen runs with
        // the window already shown; OpenSeen records that it was visible then.
        QTimer::singleShot(0, &Dlg, [this, WhileOpen] {
            OpenSeen = Dlg.isVisible();
            WhileOpen();
        });
        // The watchdog is local, so it is destroyed when RunShowPrefs returns and cannot fire
        // during a later test.
        QTimer Watchdog;
        Watchdog.setSingleShot(true);
        QObject::connect(&Watchdog, &QTimer::timeout, &Dlg, [this] {
            ADD_FAILURE() << "the preferences window was left open";
            Dlg.done(QDialog::Rejected);
        });
        Watchdog.start(5000);
        // The checks after this call assume ShowPrefs returns only once the window has closed,
        // whether by WhileOpen or by the watchdog.
        Dlg.ShowPrefs();
        EXPECT_TRUE(OpenSeen);
        EXPECT_FALSE(Dlg.isVisible());
    }

    // Looks the button up by object name; for example, Radio("Gold", true) finds rbGold2. It gives
    // null when there is no such child.
    QRadioButton* Radio(const char* Stem, bool HighlightPanel) {
        return Dlg.findChild<QRadioButton*>(QString("rb") + Stem + (HighlightPanel ? "2" : ""));
    }
    QWidget* Swatch(const char* Stem, bool HighlightPanel) {
        return Dlg.findChild<QWidget*>(QString("shp") + Stem + (HighlightPanel ? "2" : ""));
    }
    // Scheme number of the checked radio button of a panel; -1 for none.
    int CheckedScheme(bool HighlightPanel) {
        int Found = -1;
        for (int I = 0; I < 6; ++I)
            if (Radio(RadioNames[I], HighlightPanel)->isChecked()) {
                EXPECT_EQ(Found, -1) << "two radio buttons checked";
                Found = I;
            }
        return Found;
    }
    // One entry per list item, in list order, matching the order of the captions checked below.
    std::vector<bool> Ticks() {
        std::vector<bool> T;
        for (int I = 0; I < Dlg.chklbxGen->count(); ++I)
            T.push_back(Dlg.chklbxGen->item(I)->checkState() == Qt::Checked);
        return T;
    }
    // An exact caption match; null when no item carries it.
    QListWidgetItem* GenItem(const char* Caption) {
        const auto Found = Dlg.chklbxGen->findItems(Caption, Qt::MatchExactly);
        return Found.isEmpty() ? nullptr : Found.front();
    }
    // Reads the whole file as bytes; a missing file gives an empty string.
    std::string FileText() {
        std::ifstream In(PrefsFileName(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }

    TTempDir Dir;
    // Records the messages the window shows, so the tests can require none, or exactly one
    // warning.
    TFakeShell FakeShell;
    TfrmPrefsDlg Dlg;
    std::vector<TTxPrefs> Applied;
    bool OpenSeen = false;

private:
    std::optional<TScopedEnv> ConfigHome;
};

} // namespace

TEST_F(PrefsWindowTest, WindowHasItsControls) {
    EXPECT_EQ(Dlg.windowTitle(), "Preferences");
    // Taller than the first window by the row of the interface language.
    EXPECT_EQ(Dlg.size(), QSize(443, 274));
    EXPECT_EQ(Dlg.btnOK->text(), "OK");
    EXPECT_EQ(Dlg.btnCancel->text(), "Cancel");
    EXPECT_EQ(Dlg.btnDefaults->text(), "Defaults");
    // Indexes 0 to 5 belong to the wallpaper panel and 6 to 11 to the highlight panel; each tag is
    // the scheme number, so rbGold2 at index 7 carries tag 1.
    const QRadioButton* Named[12] = {Dlg.rbGrn,   Dlg.rbGold,   Dlg.rbAqua,  Dlg.rbBlue,
                                     Dlg.rbPrpl,  Dlg.rbSilver, Dlg.rbGrn2,  Dlg.rbGold2,
                                     Dlg.rbAqua2, Dlg.rbBlue2,  Dlg.rbPrpl2, Dlg.rbSilver2};
    for (int I = 0; I < 12; ++I) {
        ASSERT_NE(Named[I], nullptr);
        EXPECT_EQ(Named[I]->property("tag").toInt(), I % 6) << I;
        EXPECT_EQ(Named[I]->parentWidget(), I < 6 ? Dlg.pnlColorScheme : Dlg.pnlColorWordHL);
        ASSERT_NE(Swatch(RadioNames[I % 6], I >= 6), nullptr);
        EXPECT_EQ(Swatch(RadioNames[I % 6], I >= 6)->size(), QSize(14, 14));
    }
}

TEST_F(PrefsWindowTest, FillShowsTicksAndSchemesAndReadBackReturnsThem) {
    struct TCase {
        TTxPrefs P;
        int WantScheme, WantWordHL;
    };
    std::vector<TCase> Cases;
    TTxPrefs A; // every switch off but one at each end
    A.Maximise = true;
    A.HelpHints = true;
    A.ColorScheme = 3;
    A.ColorWordHL = 0;
    Cases.push_back({A, 3, 0});
    // The scheme values 9 and 255 lie outside 0 to 5, so no radio button on either panel matches
    // them, and the expected scheme is -1.
    TTxPrefs B; // the rest on; schemes outside the table select nothing
    B.NewsOnStart = B.StartUpTips = B.AutoHCount = B.HighlightGlossWords = true;
    B.RememberWindow = true;
    B.ColorScheme = 9;
    B.ColorWordHL = 255;
    Cases.push_back({B, -1, -1});
    // Copying A keeps its ticks, so only the schemes change between this case and the first.
    TTxPrefs C = A; // the last scheme of each panel
    C.ColorScheme = 5;
    C.ColorWordHL = 5;
    Cases.push_back({C, 5, 5});

    RunShowPrefs([&] {
        // Each fill replaces the previous one, a selection included.
        for (const TCase& Case : Cases) {
            Dlg.FillFromPrefs(Case.P);
            ASSERT_EQ(Dlg.chklbxGen->count(), 7);
            const char* Captions[7] = {
                "Maximise on startup",           "News on startup (if connected)",
                "Show Tips on startup",          "Auto Count Hadith in Category",
                "Highlight Glossary words",      "Show Helping Hints",
                "Keep window size and place"};
            for (int I = 0; I < 7; ++I)
                EXPECT_EQ(Dlg.chklbxGen->item(I)->text(), Captions[I]);
            const TTxPrefs& P = Case.P;
            EXPECT_EQ(Ticks(),
                      (std::vector<bool>{P.Maximise, P.NewsOnStart, P.StartUpTips, P.AutoHCount,
                                         P.HighlightGlossWords, P.HelpHints, P.RememberWindow}));
            EXPECT_EQ(CheckedScheme(false), Case.WantScheme);
            EXPECT_EQ(CheckedScheme(true), Case.WantWordHL);

            // Reading back gives the record again; with no scheme selected the
            // field keeps what it held.
            Dlg.EditPrefs = TTxPrefs();
            Dlg.EditPrefs.ColorScheme = 77;
            Dlg.EditPrefs.ColorWordHL = 78;
            Dlg.ReadBackPrefs();
            TTxPrefs Want = P;
            Want.ColorScheme = Case.WantScheme < 0 ? 77 : P.ColorScheme;
            Want.ColorWordHL = Case.WantWordHL < 0 ? 78 : P.ColorWordHL;
            Want.ActiveColl = Want.RemoteAudioServer = Want.DiskCacheDir = "";
            EXPECT_EQ(Dlg.EditPrefs, Want);
        }
        // Filling never previews.
        EXPECT_TRUE(Applied.empty());
        Dlg.btnCancel->click();
    });
}

TEST_F(PrefsWindowTest, OpensOnAppPrefs) {
    AppPrefs.ColorScheme = 2;
    AppPrefs.ColorWordHL = 4;
    AppPrefs.StartUpTips = false;
    RunShowPrefs([&] {
        EXPECT_EQ(Dlg.EditPrefs, AppPrefs);
        EXPECT_EQ(CheckedScheme(false), 2);
        EXPECT_EQ(CheckedScheme(true), 4);
        EXPECT_EQ(GenItem("Show Tips on startup")->checkState(), Qt::Unchecked);
        // PrefsWindowShowing is true only while the window is open, and is cleared when it closes.
        EXPECT_TRUE(PrefsWindowShowing);
        Dlg.btnCancel->click();
    });
    EXPECT_FALSE(PrefsWindowShowing);
}

TEST_F(PrefsWindowTest, SwatchPreviewsAndCancelRestoresWithoutSaving) {
    // Cancel by the button and by Escape alike.
    const std::function<void()> Closers[] = {
        [this] { Dlg.btnCancel->click(); },
        [this] { QTest::keyClick(&Dlg, Qt::Key_Escape); },
    };
    for (const auto& Close : Closers) {
        Applied.clear();
        RunShowPrefs([&] {
            // Prpl is index 4, so clicking its swatch on the highlight panel checks rbPrpl2 and
            // previews ColorWordHL 4, leaving ColorScheme at its default.
            QTest::mouseClick(Swatch("Prpl", true), Qt::LeftButton);
            EXPECT_TRUE(Dlg.rbPrpl2->isChecked());
            ASSERT_EQ(Applied.size(), 1u);
            EXPECT_EQ(Applied[0].ColorWordHL, 4);
            EXPECT_EQ(Applied[0].ColorScheme, AppPrefs.ColorScheme);
            // The preview is also kept in PreviewPrefs, which is where the page builder reads its
            // scheme from.
            EXPECT_EQ(PreviewPrefs, Applied[0]);
            // Pages built meanwhile take the scheme being tried.
            EXPECT_EQ(PageHeadScheme(), 4);

            // The wallpaper panel's swatch previews its own field.
            QTest::mouseClick(Swatch("Silver", false), Qt::LeftButton);
            ASSERT_EQ(Applied.size(), 2u);
            // Silver is index 5 on the wallpaper panel; the highlight value 4 from the first click
            // is carried along.
            EXPECT_EQ(Applied[1].ColorScheme, 5);
            EXPECT_EQ(Applied[1].ColorWordHL, 4);
            Close();
        });
        // Two previews plus one on closing: Cancel reapplies the unchanged AppPrefs, whose
        // ColorWordHL is still the default 1.
        ASSERT_EQ(Applied.size(), 3u);
        EXPECT_EQ(Applied.back(), AppPrefs);
        EXPECT_EQ(AppPrefs.ColorWordHL, 1);
        EXPECT_EQ(PageHeadScheme(), 1);
        EXPECT_TRUE(FakeShell.Messages.empty());
        // Cancel writes nothing, so the settings file never appears.
        EXPECT_FALSE(std::ifstream(PrefsFileName()).good());
    }
}

TEST_F(PrefsWindowTest, OkSavesAppliesAndKeepsTheOtherFields) {
    AppPrefs.ActiveColl = "SOME_GROUP::Some Collection";
    AppPrefs.DiskCacheDir = "/tmp/cache";
    RunShowPrefs([&] {
        QTest::mouseClick(Swatch("Prpl", true), Qt::LeftButton);
        GenItem("Show Tips on startup")->setCheckState(Qt::Unchecked);
        GenItem("Maximise on startup")->setCheckState(Qt::Checked);
        // OK copies the edited record into AppPrefs, applies it and saves it; the fields the
        // window has no controls for survive from AppPrefs.
        Dlg.btnOK->click();
    });
    EXPECT_EQ(Dlg.result(), QDialog::Accepted);
    EXPECT_EQ(AppPrefs.ColorWordHL, 4);
    EXPECT_FALSE(AppPrefs.StartUpTips);
    EXPECT_TRUE(AppPrefs.Maximise);
    EXPECT_EQ(AppPrefs.ActiveColl, "SOME_GROUP::Some Collection");
    ASSERT_FALSE(Applied.empty());
    EXPECT_EQ(Applied.back(), AppPrefs);
    EXPECT_TRUE(FakeShell.Messages.empty());

    TIniFile Ini;
    ASSERT_TRUE(Ini.LoadFromFile(PrefsFileName()));
    // Each field is written under its own section, and booleans are stored as "0" or "1".
    EXPECT_EQ(Ini.ReadString("ColorScheme", "ColorWordHL", ""), "4");
    EXPECT_EQ(Ini.ReadString("General", "StartUpTips", ""), "0");
    EXPECT_EQ(Ini.ReadString("General", "Maximise", ""), "1");
    EXPECT_EQ(Ini.ReadString("Language", "ActiveColl", ""), "SOME_GROUP::Some Collection");
    EXPECT_EQ(Ini.ReadString("RemoteAudio", "DiskCacheDir", ""), "/tmp/cache");
}

TEST_F(PrefsWindowTest, DefaultsThenCancelLeavesFileAndSettingsAlone) {
    AppPrefs.ColorScheme = 3;
    AppPrefs.ColorWordHL = 0;
    AppPrefs.NewsOnStart = false;
    AppPrefs.Maximise = true;
    // A saved file to compare against: Cancel after Defaults must leave it byte for byte the same.
    ASSERT_TRUE(SavePrefs());
    const std::string Before = FileText();
    const TTxPrefs Saved = AppPrefs;

    RunShowPrefs([&] {
        Dlg.btnDefaults->click();
        // The window shows the defaults but applies nothing yet.
        TTxPrefs D;
        SetDefaultPrefs(D);
        EXPECT_EQ(Dlg.EditPrefs, D);
        // The defaults are wallpaper scheme 0 and highlight scheme 1.
        EXPECT_EQ(CheckedScheme(false), 0);
        EXPECT_EQ(CheckedScheme(true), 1);
        EXPECT_EQ(GenItem("News on startup (if connected)")->checkState(), Qt::Checked);
        EXPECT_TRUE(Applied.empty());
        EXPECT_TRUE(Dlg.isVisible());
        Dlg.btnCancel->click();
    });
    EXPECT_EQ(FileText(), Before);
    EXPECT_EQ(AppPrefs, Saved);
    // The only apply is the one Cancel makes, and it restores the settings saved before the window
    // opened.
    ASSERT_EQ(Applied.size(), 1u);
    EXPECT_EQ(Applied[0], Saved);
}

TEST_F(PrefsWindowTest, FailedSaveWarnsAndKeepsTheNewSettings) {
    // A plain file where the settings folder should be: the save must fail.
    Dir.Write("Tarvix", "not a folder");
    RunShowPrefs([&] {
        QTest::mouseClick(Swatch("Aqua", false), Qt::LeftButton);
        Dlg.btnOK->click();
    });
    ASSERT_EQ(FakeShell.Messages.size(), 1u);
    EXPECT_EQ(FakeShell.Messages[0].Kind, mkWarning);
    EXPECT_NE(FakeShell.Messages[0].Text.find(PrefsFileName()), std::string::npos);
    // Aqua is index 2; the new scheme stays in AppPrefs and stays applied, even though it could
    // not be written.
    EXPECT_EQ(AppPrefs.ColorScheme, 2);
    ASSERT_FALSE(Applied.empty());
    EXPECT_EQ(Applied.back(), AppPrefs);
    // The failed save leaves the blocking file's contents as they were.
    EXPECT_EQ(Dir.Read("Tarvix"), "not a folder");
}
