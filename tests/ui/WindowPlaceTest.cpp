// The main window's size, place and Active View at the next start: put back
// only when the reader chose "Keep window size and place", and written
// as soon as they change; without the choice the settings file stays as it
// always was.
#include "ui/app/WindowPlace.h"

#include "ProgramFixture.h"
#include "base/IniFile.h"
#include "base/TextUtils.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "ui/app/PrefsWindow.h"

#include <QListWidget>
#include <QScreen>

namespace {

class WindowPlaceTest : public ProgramFixture {
protected:
    std::string SettingsFile() { return Config.Path() + "Tarvix/Tarvix.ini"; }
    void WriteSettings(const std::string& Text) {
        std::filesystem::create_directories(Config.Path() + "Tarvix");
        ASSERT_TRUE(SaveTextToFileAtomic(Text, SettingsFile()));
    }
    std::string ReadSettings() {
        std::string Text;
        LoadFileText(SettingsFile(), Text);
        return Text;
    }
    TIniFile Settings() {
        TIniFile Ini;
        Ini.LoadFromFile(SettingsFile());
        return Ini;
    }
    void Restart() {
        Program.reset();
        ResetProgramState();
        SetAppPath(App.Path(), "tarvix");
    }
    // The kept place as the window can take it on this screen.
    static QRect Expected(const QRect& Kept, const QWidget& W) {
        std::vector<TScreenRect> Screens;
        for (const QScreen* S : QGuiApplication::screens()) {
            const QRect A = S->availableGeometry();
            Screens.push_back({A.x(), A.y(), A.width(), A.height()});
        }
        TScreenRect P;
        EXPECT_TRUE(FitWindowPlace({Kept.x(), Kept.y(), Kept.width(), Kept.height()}, Screens, P));
        return {P.Left, P.Top, std::max(P.Width, W.minimumWidth()),
                std::max(P.Height, W.minimumHeight())};
    }
};

const std::string Kept = "[MainWindow]\r\nRememberWindow=1\r\nLeft=30\r\nTop=20\r\n"
                         "Width=900\r\nHeight=680\r\nMaximised=0\r\n";

TEST_F(WindowPlaceTest, AKeptPlaceIsPutBackOnlyWhenChosen) {
    // Kept keys in the file, but the choice off: the window starts as always.
    WriteSettings("[MainWindow]\r\nRememberWindow=0\r\nLeft=30\r\nTop=20\r\nWidth=900\r\n"
                  "Height=680\r\n");
    TfrmMain& Plain = Start();
    EXPECT_EQ(Plain.size(), QSize(883, 670));
    EXPECT_NE(Plain.pos(), QPoint(30, 20));
    Restart();

    WriteSettings(Kept);
    TfrmMain& W = Start();
    EXPECT_EQ(W.geometry(), Expected(QRect(30, 20, 900, 680), W));
    EXPECT_FALSE(W.isMaximized());
    Restart();

    WriteSettings(std::string(Kept).replace(Kept.find("Maximised=0"), 11, "Maximised=1"));
    TfrmMain& Max = Start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Max.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowPlaceTest, ChangesAreWrittenAsTheyHappenWhenChosen) {
    WriteSettings(Kept);
    TfrmMain& W = Start();
    const std::string English = HadithCollManager.EnglishModule()->CollectionName();
    W.ChangeActiveView(English);
    EXPECT_EQ(Settings().ReadString("Language", "ActiveColl", ""), English); // at once

    W.move(W.pos() + QPoint(7, 5));
    const QRect Moved = W.geometry();
    QTest::qWait(TWindowPlaceKeeper::SaveDelayMs + 200);
    TIniFile Ini = Settings();
    EXPECT_EQ(Ini.ReadInteger("MainWindow", "Left", -1), Moved.x());
    EXPECT_EQ(Ini.ReadInteger("MainWindow", "Top", -1), Moved.y());
    EXPECT_EQ(Ini.ReadInteger("MainWindow", "Width", -1), Moved.width());

    // Maximised: the state is kept with the size it goes back to.
    W.setWindowState(Qt::WindowMaximized);
    QTest::qWait(TWindowPlaceKeeper::SaveDelayMs + 200);
    Ini = Settings();
    EXPECT_TRUE(Ini.ReadBool("MainWindow", "Maximised", false));
    EXPECT_EQ(Ini.ReadInteger("MainWindow", "Width", -1), Moved.width());

    // The next start shows the window and the Active View as they were left.
    Restart();
    TfrmMain& Again = Start();
    QCoreApplication::processEvents();
    EXPECT_EQ(HadithCollManager.ActiveView()->CollectionName(), English);
    EXPECT_TRUE(Again.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowPlaceTest, WithoutTheChoiceNothingIsWrittenAndTheFileStaysAsItWas) {
    // A settings file the program wrote before: saved again untouched.
    const std::string Before = "[General]\r\nMaximise=0\r\nNewsOnStart=0\r\nStartUpTips=0\r\n"
                               "AutoHCount=0\r\nHighlightGlossWords=1\r\nHelpHints=1\r\n"
                               "[Language]\r\nActiveColl=DORREL_ANVESH::Dorrel and Anvesh "
                               "(Arabic)\r\n";
    WriteSettings(Before);
    TfrmMain& W = Start();
    W.ChangeActiveView(HadithCollManager.EnglishModule()->CollectionName());
    W.move(W.pos() + QPoint(9, 9));
    W.resize(W.size() + QSize(20, 10));
    QTest::qWait(TWindowPlaceKeeper::SaveDelayMs + 200);
    W.close();
    EXPECT_EQ(ReadSettings(), Before);
    EXPECT_FALSE(AppPrefs.RememberWindow);
}

// Ticking the item in the preferences keeps the window where it is now.
TEST_F(WindowPlaceTest, ChoosingItInThePreferencesKeepsThePlaceThereAndThen) {
    TfrmMain& W = Start();
    W.move(40, 35);
    QTimer::singleShot(0, [] {
        auto* Dlg = qobject_cast<TfrmPrefsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(Dlg, nullptr);
        const auto Found =
            Dlg->chklbxGen->findItems("Keep window size and place", Qt::MatchExactly);
        ASSERT_EQ(Found.size(), 1);
        EXPECT_EQ(Found.front()->checkState(), Qt::Unchecked); // off unless chosen
        // The caption is read whole beside its box (11 pixels and a gap of 9).
        EXPECT_LE(Dlg->chklbxGen->fontMetrics().horizontalAdvance(Found.front()->text()) + 20,
                  Dlg->chklbxGen->viewport()->width());
        Found.front()->setCheckState(Qt::Checked);
        Dlg->btnOK->click();
    });
    W.mnuiPrefs->trigger();
    TIniFile Ini = Settings();
    EXPECT_TRUE(Ini.ReadBool("MainWindow", "RememberWindow", false));
    EXPECT_EQ(Ini.ReadInteger("MainWindow", "Left", -1), W.geometry().x());
    EXPECT_EQ(Ini.ReadInteger("MainWindow", "Width", -1), W.geometry().width());
}

} // namespace
