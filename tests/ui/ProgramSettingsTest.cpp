// Settings the program saves on its own, outside the settings windows.
#include "ProgramFixture.h"
#include "base/Prefs.h"
#include "ui/online/NewsWindow.h"

class ProgramSettingsTest : public ProgramFixture {};

TEST_F(ProgramSettingsTest, ANewsChoiceThatCannotBeSavedIsReported) {
    Start();
    Headings.clear();
    // The settings folder cannot be made: a file holds its name.
    Config.Write("Tarvix", "x");
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    Program->News->OnStartupOptionChanged(!AppPrefs.NewsOnStart);
    EXPECT_EQ(Headings, std::vector<std::string>{"Preferences Not Saved"});

    // Once the file can be written, the choice is saved without a word.
    std::filesystem::remove(Config.File("Tarvix"));
    Program->News->OnStartupOptionChanged(false);
    EXPECT_EQ(Headings.size(), 1u);
    LoadPrefs(); // a missing key would give the default, true
    EXPECT_FALSE(AppPrefs.NewsOnStart);
}
