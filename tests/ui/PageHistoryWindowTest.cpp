// Back and Forward in the main window: the keys, the mouse's buttons and the
// View menu's items retrace the pages the reader opened, each shown again as
// it was (its tree node, its hadith, its Active View).
#include "ProgramFixture.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"

namespace {

class PageHistoryWindowTest : public ProgramFixture {
protected:
    TfrmMain& StartActive() {
        TfrmMain& W = Start();
        W.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&W));
        return W;
    }
    static std::string Selected(TfrmMain& W) {
        return PageNodeKey(*W.trvHadithCat, W.trvHadithCat->Selected());
    }
    static std::string ActiveName() {
        const THadithHelper* A = HadithCollManager.ActiveView();
        return A ? A->CollectionName() : std::string();
    }
};

const std::string Pillars = "Hadith Categories>Faith>Pillars of Islam";
const std::string ByNumber = "Hadith Categories>View Hadith by Number";

TEST_F(PageHistoryWindowTest, BackAndForwardRetraceTheOpenedPages) {
    TfrmMain& W = StartActive();
    const std::string Arabic = HadithCollManager.ArabicModule()->CollectionName();
    const std::string English = HadithCollManager.EnglishModule()->CollectionName();
    ASSERT_EQ(ActiveName(), Arabic);
    // The start shows one page: nowhere to go yet.
    EXPECT_EQ(W.PageHistory().Count(), 1u);
    EXPECT_FALSE(W.mnuiBack->isEnabled());
    EXPECT_FALSE(W.mnuiForward->isEnabled());
    const std::string Welcome = Selected(W);

    W.trvHadithCat->Select(FindPageNode(*W.trvHadithCat, Pillars)); // a tree selection
    W.spnHadithNo->setValue(3);
    W.btnGo->click(); // a jump by number
    // A link into the other language: the view changes and the hadith shows,
    // one page for the reader.
    emit W.Browser->LinkClicked(QString::fromStdString(CollectionLinkKey(English, 5)));
    ASSERT_EQ(ActiveName(), English);
    ASSERT_EQ(W.Reading.ShownHadith(), 5);
    EXPECT_EQ(W.PageHistory().Count(), 4u);
    EXPECT_TRUE(W.mnuiBack->isEnabled());

    // Alt+Left in the page view: hadith 3 in the Arabic view it was read in.
    W.Browser->setFocus();
    QTest::keyClick(W.Browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Selected(W), ByNumber);
    EXPECT_EQ(W.Reading.ShownHadith(), 3);
    EXPECT_EQ(ActiveName(), Arabic);
    EXPECT_EQ(W.cbxHColls->currentText().toStdString(), "DORREL_ANVESH::" + Arabic);
    EXPECT_TRUE(W.mnuiForward->isEnabled());

    // The menu item, then the mouse's back button over the page.
    W.mnuiBack->trigger();
    EXPECT_EQ(Selected(W), Pillars);
    EXPECT_FALSE(W.Reading.HadithPageShown());
    QTest::mouseClick(W.Browser->viewport(), Qt::BackButton);
    EXPECT_EQ(Selected(W), Welcome);
    EXPECT_FALSE(W.mnuiBack->isEnabled());
    W.mnuiBack->trigger(); // nowhere to go: nothing happens
    EXPECT_EQ(Selected(W), Welcome);

    // Forward: the mouse's button over the tree, then Alt+Right.
    QTest::mouseClick(W.trvHadithCat->viewport(), Qt::ForwardButton, {}, QPoint(5, 5));
    EXPECT_EQ(Selected(W), Pillars);
    QTest::keyClick(W.trvHadithCat, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(W.Reading.ShownHadith(), 3);
    EXPECT_EQ(ActiveName(), Arabic);
    W.mnuiForward->trigger();
    EXPECT_EQ(W.Reading.ShownHadith(), 5);
    EXPECT_EQ(ActiveName(), English);
    EXPECT_FALSE(W.mnuiForward->isEnabled());

    // Opening a page after going back drops the pages ahead.
    W.mnuiBack->trigger();
    W.mnuiBack->trigger();
    ASSERT_EQ(Selected(W), Pillars);
    W.ShowHadith(9);
    EXPECT_FALSE(W.mnuiForward->isEnabled());
    EXPECT_EQ(W.PageHistory().Count(), 3u);
}

// A bookmark opens its hadith in the group's first collection: the change
// of view and the hadith are one page.
TEST_F(PageHistoryWindowTest, ABookmarkOpenedInAnotherLanguageIsOnePage) {
    TfrmMain& W = StartActive();
    const std::string Group = HadithCollManager.EnglishModule()->CollectionID();
    const THadithHelper* First = HadithCollManager.GroupMember(Group, 0);
    ASSERT_NE(First, nullptr);
    const THadithHelper* Other = First == HadithCollManager.EnglishModule()
                                     ? HadithCollManager.ArabicModule()
                                     : HadithCollManager.EnglishModule();
    W.ChangeActiveView(Other->CollectionName());
    W.trvHadithCat->Select(FindPageNode(*W.trvHadithCat, Pillars));
    const std::size_t Before = W.PageHistory().Count();
    W.ShowGroupHadith(Group, 4);
    ASSERT_EQ(ActiveName(), First->CollectionName());
    ASSERT_EQ(W.Reading.ShownHadith(), 4);
    EXPECT_EQ(W.PageHistory().Count(), Before + 1);
    W.GoBack();
    EXPECT_EQ(Selected(W), Pillars);
    EXPECT_EQ(ActiveName(), Other->CollectionName());
}

} // namespace
