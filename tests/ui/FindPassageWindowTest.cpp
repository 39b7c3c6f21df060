// Word forms in the search window and the window that finds a hadith from
// its text, over the built content: the box as it starts and as it is
// remembered, the forms found, the passage found first and its link.
#include "ui/search/FindPassageWindow.h"

#include "base/ProgramState.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/ContentLoader.h"
#include "search/PassageFinder.h"
#include "search/SearchChoices.h"
#include "search/SearchMatch.h"
#include "support/BuiltContent.h"
#include "support/FakeShell.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/search/SearchWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// The program-wide state is cleared before and after each test, so the collections and search
// choices one test loads do not reach the next.
class WordFormsWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        const std::string Dist = BuiltProgramFolder();
        // The test is skipped, not failed, when the built content is missing, because every check
        // below needs real collection text.
        if (Dist.empty() || !std::filesystem::exists(Dist + "DorAnv_English.dbh"))
            GTEST_SKIP() << "no built content";
        Report = std::make_unique<TLoadReport>();
        LoadProgramFolder(Dist, *Report);
        ASSERT_NE(HadithCollManager.EnglishModule(), nullptr);
    }
    void TearDown() override {
        Report.reset();
        ResetProgramState();
    }

    TFakeShell Shell;
    std::unique_ptr<TLoadReport> Report;
};

// Reads back the hadith numbers each result item holds in its Qt::UserRole data, in list order.
std::vector<int> Listed(const TfrmSearch& Window) {
    std::vector<int> Numbers;
    for (int I = 0; I < Window.lbxResults->count(); ++I)
        Numbers.push_back(Window.lbxResults->item(I)->data(Qt::UserRole).toInt());
    return Numbers;
}

TEST_F(WordFormsWindowsTest, SearchWindowBoxFindsFormsAndIsRemembered) {
    TfrmSearch Window;
    Window.PrepareSearch();
    EXPECT_FALSE(Window.chkWordForms->isChecked()); // as it starts: the search as before
    auto Search = [&](const char* Text) {
        Window.txtSearch->setText(QString::fromUtf8(Text));
        QTest::mouseClick(Window.btnSearch, Qt::LeftButton);
        return Listed(Window);
    };
    const std::vector<int> Exact = Search("seeking");
    QTest::mouseClick(Window.chkWordForms, Qt::LeftButton);
    ASSERT_TRUE(Window.chkWordForms->isChecked());
    // std::includes needs both vectors sorted, so this check assumes the results list gives hadith
    // numbers in ascending order.
    const std::vector<int> Forms = Search("seeking");
    // Every hadith with the word itself, and more with its other forms.
    EXPECT_TRUE(std::includes(Forms.begin(), Forms.end(), Exact.begin(), Exact.end()));
    EXPECT_GT(Forms.size(), Exact.size());
    // Each hadith found with word forms on must really match under the window's current options,
    // so the wider search adds no false hits.
    for (int N : Forms)
        EXPECT_TRUE(MatchSearchText(Window.CurrentOptions(),
                                    HadithCollManager.EnglishModule()->GetHadithText(N))
                        .Found())
            << N;

    // Remembered in the settings file, and shown again.
    AppSearchChoices.MatchWordForms = false;
    // Clearing the flag in memory and then reloading shows that ticking the box wrote it to the
    // settings file, not just into AppSearchChoices.
    LoadSearchChoices();
    EXPECT_TRUE(AppSearchChoices.MatchWordForms);
    TfrmSearch Again;
    Again.PrepareSearch();
    EXPECT_TRUE(Again.chkWordForms->isChecked());
}

TEST_F(WordFormsWindowsTest, FindWindowShowsThePassagesHadithFirstWithItsLink) {
    const THadithHelper& Arabic = *HadithCollManager.ArabicModule();
    std::vector<std::string> Words;
    int N = 1;
    // Stops at the first Arabic hadith with at least 20 passage words, leaving N at that hadith's
    // number for the checks below.
    for (; N <= Arabic.HadithCount(); ++N) {
        Words = PassageWords(Arabic.GetHadithText(N));
        if (Words.size() >= 20)
            break;
    }
    // This stops the test when no hadith is long enough, so Words[16] below is always in range.
    ASSERT_GE(Words.size(), 20u);
    std::string Passage; // 15 words without marks, the 5th and 10th left out
    for (size_t I = 2; I < 17; ++I)
        if (I != 6 && I != 11)
            Passage += Words[I] + " ";

    TfrmFindPassage Window;
    std::vector<std::string> Links;
    // The hook records each link instead of opening it, so the test can see exactly what a click
    // would open.
    Window.OpenCollectionLink = [&](const std::string& Link) { Links.push_back(Link); };
    QTest::mouseClick(Window.btnFind, Qt::LeftButton); // nothing typed: nothing searched
    EXPECT_TRUE(Window.Hits().empty());
    Window.txtPassage->setPlainText(QString::fromStdString(Passage));
    QTest::mouseClick(Window.btnFind, Qt::LeftButton);
    ASSERT_FALSE(Window.Hits().empty());
    EXPECT_EQ(Window.Hits()[0].Collection, &Arabic);
    EXPECT_EQ(Window.Hits()[0].Number, N);
    // The Find button is still enabled once the search has finished.
    EXPECT_TRUE(Window.btnFind->isEnabled());

    const std::string Link = CollectionLinkKey(Arabic.CollectionName(), N);
    const std::string Html = Window.Browser->Html();
    // The first hit's link uses the collection link key, and matched words are marked with FONT
    // COLOR tags in the page.
    EXPECT_NE(Html.find("<A HREF=\"" + Link + "\""), std::string::npos);
    EXPECT_NE(Html.find("<FONT COLOR="), std::string::npos);
    // Emitting LinkClicked directly shows that the link reaches OpenCollectionLink once and
    // unchanged.
    emit Window.Browser->LinkClicked(QString::fromStdString(Link));
    EXPECT_EQ(Links, std::vector<std::string>{Link});
}

} // namespace
