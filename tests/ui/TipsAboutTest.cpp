// The tips window (paging, the shuffled first tip, the start-up box that
// saves the settings at once) and the about window.
#include "ModalRun.h"
#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "support/FakeShell.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "windows/TipTexts.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvTextStore.h"
#include "ui/controls/OrvURLLabel.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/TipsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

namespace {

// Gathers the title of every tip that TarvixTips returns into a set. Repeated titles collapse into
// one, so tests compare distinct titles with what the window shows.
std::set<std::string> AllTitles() {
    const TTextStoreItems Tips = TarvixTips();
    std::set<std::string> Titles;
    for (const TTextStoreItem& Item : Tips.Items())
        Titles.insert(Item.Title);
    return Titles;
}

// Dir, Shell and Dlg are built with the fixture, before SetUp runs. Dlg therefore exists before
// the config home points at Dir and before the defaults are set.
class TipsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points XDG_CONFIG_HOME at the test's temporary folder so any settings file the window
        // writes lands there. TearDown resets the optional, which destroys the TScopedEnv before
        // the globals are cleared.
        ConfigHome.emplace("XDG_CONFIG_HOME", Dir.Path());
        // Clearing the globals and then applying the defaults makes each test start from the same
        // settings, whatever an earlier test left behind.
        ResetPrefsGlobals();
        SetDefaultPrefs(AppPrefs);
    }
    void TearDown() override {
        ConfigHome.reset();
        ResetPrefsGlobals();
    }
    std::string Heading() const { return Dlg.lblHeading->text().toStdString(); }

    TTempDir Dir;
    TFakeShell Shell;
    TfrmTipsDlg Dlg;

private:
    // Held in an optional because the override needs Dir's path, which exists only once the
    // fixture is built; it is made in SetUp and ended in TearDown.
    std::optional<TScopedEnv> ConfigHome;
};

TEST_F(TipsWindowTest, EachOpeningStartsAtTheFirstTipAndPagesThroughAll) {
    EXPECT_EQ(Dlg.windowTitle(), "Tips and Info!");
    EXPECT_EQ(Dlg.size(), QSize(411, 295));
    // The dialog is opened twice. The second opening starts with the cursor left on the last tip,
    // so it checks that ShowTips returns to index 0 rather than resuming there.
    for (int Opening = 0; Opening < 2; ++Opening) {
        std::vector<std::string> Seen;
        // Each flag starts at the opposite of its expected value, and IndexAtStart at -1, so the
        // checks fail if the modal callback never runs.
        bool PrevAtStart = true, NextAtStart = false, NextAtEnd = true, PrevAtEnd = false;
        int IndexAtStart = -1;
        RunModal(
            Dlg, [&] { Dlg.ShowTips(); },
            [&] {
                IndexAtStart = Dlg.TipCursor->Index();
                PrevAtStart = Dlg.btnPrev->isEnabled();
                NextAtStart = Dlg.btnNext->isEnabled();
                Seen.push_back(Heading());
                // Nine clicks from the first of ten tips reach index 9, the last one. Seen then
                // holds ten headings, the first recorded before any click.
                for (int I = 0; I < 9; ++I) {
                    QTest::mouseClick(Dlg.btnNext, Qt::LeftButton);
                    Seen.push_back(Heading());
                }
                NextAtEnd = Dlg.btnNext->isEnabled();
                PrevAtEnd = Dlg.btnPrev->isEnabled();
                // Going back once from index 9 lands on 8, whose heading was stored in Seen[8] on
                // the way forward.
                Dlg.btnPrev->click();
                EXPECT_EQ(Dlg.TipCursor->Index(), 8);
                EXPECT_EQ(Heading(), Seen[8]);
                Dlg.btnClose->click();
            });
        EXPECT_EQ(Dlg.result(), QDialog::Accepted);
        EXPECT_EQ(IndexAtStart, 0);
        EXPECT_FALSE(PrevAtStart);
        EXPECT_TRUE(NextAtStart);
        EXPECT_FALSE(NextAtEnd);
        EXPECT_TRUE(PrevAtEnd);
        // Headings are the titles in double quotation marks; all ten appear once.
        std::set<std::string> Titles;
        for (const std::string& H : Seen) {
            ASSERT_GE(H.size(), 2u);
            EXPECT_EQ(H.front(), '"');
            EXPECT_EQ(H.back(), '"');
            // Strips the surrounding quotes; for "\"Ab\"" the size is 4, so substr(1, 2) gives Ab.
            Titles.insert(H.substr(1, H.size() - 2));
        }
        // Ten headings that match the set of ten titles means no title was skipped or repeated.
        EXPECT_EQ(Titles, AllTitles());
    }
}

// Over 40 shuffles the first tip must differ at least once. Each shuffle still shows index 0, so
// only the order of the stored tips changes.
TEST_F(TipsWindowTest, TheFirstTipVariesAndNoTipIsLost) {
    std::set<std::string> FirstTips;
    for (int Opening = 0; Opening < 40; ++Opening) {
        Dlg.ShuffleTips();
        Dlg.ShowTip();
        EXPECT_EQ(Dlg.TipCursor->Index(), 0);
        FirstTips.insert(Heading());
    }
    EXPECT_GT(FirstTips.size(), 1u);
    std::set<std::string> Stored;
    for (const TTextStoreItem& Item : Dlg.tsTips->Storage.Items())
        Stored.insert(Item.Title);
    // A count of 10 and an equal title set show that shuffling only reorders the stored items and
    // never drops or copies one.
    EXPECT_EQ(Dlg.tsTips->Storage.Count(), 10);
    EXPECT_EQ(Stored, AllTitles());
}

TEST_F(TipsWindowTest, MessageShowsParagraphBreaksAsLineBreaks) {
    auto& Items = Dlg.tsTips->Storage.Items();
    const auto It = std::find_if(Items.begin(), Items.end(), [](const TTextStoreItem& I) {
        return I.Title == "Multiple Languages!";
    });
    ASSERT_NE(It, Items.end());
    // Swapping moves the wanted tip to the front without changing the count, so index 0 shows it.
    std::swap(Items[0], *It);
    Dlg.TipCursor->SetIndex(0);
    Dlg.ShowTip();
    EXPECT_EQ(Heading(), "\"Multiple Languages!\"");
    const QString Message = Dlg.lblMessage->text();
    EXPECT_FALSE(Message.contains('\r'));
    // The stored paragraph break shows as two newlines with no carriage return left behind.
    EXPECT_TRUE(Message.contains("get started.\n\nAdditional Hadith Collections"));
}

TEST_F(TipsWindowTest, StartUpBoxSavesTheSettingAtOnce) {
    // Ticked from creation, whatever the setting.
    AppPrefs.StartUpTips = false;
    // Built after StartUpTips is set false, so a ticked box shows the window ignores the setting
    // at creation.
    TfrmTipsDlg Fresh;
    EXPECT_TRUE(Fresh.chkStartUpTips->isChecked());
    EXPECT_EQ(Fresh.chkStartUpTips->text(), "In Future, Show tips at startup");

    AppPrefs.StartUpTips = true;
    AppPrefs.ColorScheme = 3;
    // The click unticks the box. Its handler must write StartUpTips and save the whole settings
    // file at once, which the reload below confirms.
    Fresh.chkStartUpTips->click();
    EXPECT_FALSE(AppPrefs.StartUpTips);
    ASSERT_TRUE(FileExists(PrefsFileName()));
    // rfind with position 0 only matches at the start, so this is a starts-with test placing the
    // file under Dir.
    EXPECT_EQ(PrefsFileName().rfind(Dir.Path(), 0), 0u);
    // Clearing the globals before LoadPrefs makes the values come from the saved file, not from
    // memory.
    ResetPrefsGlobals();
    LoadPrefs();
    EXPECT_FALSE(AppPrefs.StartUpTips); // the default would be on
    EXPECT_EQ(AppPrefs.ColorScheme, 3); // saved whole

    // The second click ticks the box again and saves StartUpTips as true.
    Fresh.chkStartUpTips->click();
    ResetPrefsGlobals();
    LoadPrefs();
    EXPECT_TRUE(AppPrefs.StartUpTips);
    EXPECT_TRUE(Shell.Messages.empty());

    // Setting the box from code saves nothing.
    AppPrefs.StartUpTips = true;
    // setChecked changes the state without a click. The setting staying true shows that the save
    // is tied to the click, not to any change of state.
    Fresh.chkStartUpTips->setChecked(false);
    EXPECT_TRUE(AppPrefs.StartUpTips);
}

TEST_F(TipsWindowTest, StartUpBoxWarnsWhenTheSettingsCannotBeSaved) {
    // A file where the settings folder should be.
    setenv("XDG_CONFIG_HOME", Dir.Write("NotAFolder", "x").c_str(), 1);
    AppPrefs.StartUpTips = true;
    Dlg.chkStartUpTips->click();
    // The in-memory setting still changes even though the save fails; the failure surfaces only as
    // one warning through the shell.
    EXPECT_FALSE(AppPrefs.StartUpTips);
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Kind, mkWarning);
    EXPECT_EQ(Shell.Messages[0].Heading, "Preferences Not Saved");
}

class AboutWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        ResetAppGlobals();
        TOrvURLLabel::UrlOpener() = FOldOpener;
    }
    // Captured when the fixture is built and put back in TearDown, so a test that replaces the
    // opener leaves no fake behind for later tests.
    TOrvURLLabel::TUrlOpener FOldOpener = TOrvURLLabel::UrlOpener();
};

TEST_F(AboutWindowTest, CaptionCarriesTheVersionWhenShown) {
    TfrmAboutDlg Dlg;
    // Set after the dialog is built but before exec, so a matching caption shows that the version
    // is read when the window is shown.
    AppVersion = "2.07";
    QString Caption;
    RunModal(
        Dlg, [&] { Dlg.exec(); },
        [&] {
            Caption = Dlg.windowTitle();
            Dlg.btnOK->click();
        });
    EXPECT_EQ(Caption, "About Tarvix Version 2.07");
    EXPECT_EQ(Dlg.result(), QDialog::Accepted);

    EXPECT_EQ(Dlg.lblBismillah->text(), "\"In the Name of Allah, Most Gracious, Most Merciful\"");
    EXPECT_TRUE(Dlg.lblVerse->font().italic());
    EXPECT_TRUE(Dlg.lblVerse->text().endsWith("3:164)"));
    const QString Credits = Dlg.lblCredits->text();
    for (const char* Part :
         {"Saheeh International", "quran-json", "CC BY-SA 4.0", "monajat-data", "GPL-2+"})
        EXPECT_TRUE(Credits.contains(Part)) << Part;
}

TEST_F(AboutWindowTest, WebAddressOpensOnClick) {
    QStringList Opened;
    // The opener lambda records addresses instead of opening them. It captures Opened by
    // reference, which is valid because the dialog and clicks finish inside this test.
    TOrvURLLabel::UrlOpener() = [&Opened](const QString& Address) { Opened << Address; };
    TfrmAboutDlg Dlg;
    Dlg.show();
    QTest::mouseClick(Dlg.lblURLVelorin, Qt::LeftButton);
    // A mouse click and a direct call to the click handler each open the address once, which gives
    // the two entries below.
    Dlg.lblURLVelorinClick();
    Dlg.hide();
    EXPECT_EQ(Opened, (QStringList{"http://www.tarvix.org", "http://www.tarvix.org"}));
    EXPECT_TRUE(Dlg.lblURLVelorin->font().bold());
}

} // namespace
