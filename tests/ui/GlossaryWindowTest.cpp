// The glossary window over the built glossary: showing, back and forward,
// the word spelling query, words double-clicked in a page, links inside term
// pages and the bookmark buttons.
#include "ui/glossary/GlossaryWindow.h"

#include "BuiltInFingerprints.h"
#include "base/HtmlHelpers.h"
#include "base/TextUtils.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"
#include "support/BuiltContent.h"
#include "support/FakeShell.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/scripture/OrvHTML.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Packs a TColour into one 0xRRGGBB integer, the form passed to BuildTermPage; for example R=0x12,
// G=0x34, B=0x56 gives 0x123456.
uint32_t Rgb(const TColour& C) {
    return (static_cast<uint32_t>(C.R) << 16) | (static_cast<uint32_t>(C.G) << 8) | C.B;
}

std::string Text(const QString& S) {
    return S.toStdString();
}

// Where a link of a page is on screen, in the view's viewport; the view is
// scrolled to it first. (-1, -1) when the page has no such link.
QPoint LinkPoint(QTextBrowser& View, const QString& Href) {
    // Walks every fragment of every block, and the first fragment whose anchor is Href decides the
    // point.
    for (QTextBlock Block = View.document()->begin(); Block.isValid(); Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            if (!Fragment.isValid() || Fragment.charFormat().anchorHref() != Href)
                continue;
            QTextCursor Cursor(View.document());
            // One character past the fragment's start puts the cursor inside the link text, so its
            // rectangle lies on the link and not on the text before it.
            Cursor.setPosition(Fragment.position() + 1);
            View.setTextCursor(Cursor);
            // Scrolling first keeps the returned point inside the visible viewport, where a mouse
            // click can land on it.
            View.ensureCursorVisible();
            return View.cursorRect(Cursor).center();
        }
    }
    return QPoint(-1, -1);
}

// Gives the foreground colour of the first fragment linked to Href, or an invalid QColor when
// there is none, so a missing link fails the colour comparison.
QColor LinkColourOnPage(QTextBrowser& View, const QString& Href) {
    for (QTextBlock Block = View.document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().anchorHref() == Href)
                return It.fragment().charFormat().foreground().color();
    return QColor();
}

// Records only the terms given to AddGlossBookmark, so a test can see which term the bookmark
// button passes.
class TFakeBookmarks : public TfrmBookmarksBase {
public:
    void AddGlossBookmark(const std::string& Term) override { Terms.push_back(Term); }
    std::vector<std::string> Terms;
};

// Each test gets a newly built glossary helper, checked against the built-in fingerprint, and a
// new window whose ProcessLink records links instead of handing them on.
class GlossaryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string File = BuiltProgramFolder() + "Gloss.dbx";
        if (!FileExists(File))
            GTEST_SKIP() << "no built glossary at " << File;
        // The verification state is reset here and in TearDown, so one test's verification result
        // does not reach the next.
        ResetVerification();
        ::GlossaryHelper = std::make_unique<TGlossaryHelper>(File, GlossFingerprint);
        // A glossary that fails verification stops the test before it is loaded.
        ASSERT_TRUE(::GlossaryHelper->Verify());
        ::GlossaryHelper->LoadGlossary();
        Gloss = std::make_unique<TfrmGloss>();
        Gloss->ProcessLink = [this](const std::string& Link) { Links.push_back(Link); };
    }
    void TearDown() override {
        // The window is destroyed first; the global helper and the verification state are then
        // cleared for the next test.
        Gloss.reset();
        ResetGlossaryHelper();
        ResetVerification();
    }

    // Tests compare list rows with this index, so they assume the list shows terms in the helper's
    // order; it gives -1 for an unknown term.
    int TermIndex(const std::string& Term) const {
        const auto& Terms = ::GlossaryHelper->Terms();
        for (size_t i = 0; i < Terms.size(); ++i)
            if (Terms[i].Term == Term)
                return static_cast<int>(i);
        return -1;
    }
    // The term whose page is on show, as the window's edit box names it.
    std::string Shown() const { return Text(Gloss->txtTerm->text()); }
    std::string ShownPage() const { return Gloss->Browser->Html(); }
    // The page of a term in the window's link colour.
    std::string PageOf(const std::string& Term) const {
        // Builds the expected page straight from the helper in the window's own link colour, so a
        // comparison proves the window shows exactly that page.
        return ::GlossaryHelper->BuildTermPage(TermIndex(Term), Rgb(Gloss->LinkColour));
    }
    // Asserting on the link first makes a missing link fail with its name, instead of clicking at
    // (-1, -1).
    void ClickLink(const QString& Href) {
        const QPoint At = LinkPoint(*Gloss->Browser, Href);
        ASSERT_NE(At, QPoint(-1, -1)) << "no link to " << Text(Href);
        QTest::mouseClick(Gloss->Browser->viewport(), Qt::LeftButton, {}, At);
    }

    TFakeShell Shell;
    std::unique_ptr<TfrmGloss> Gloss;
    std::vector<std::string> Links;
};

TEST_F(GlossaryWindowTest, EachShowingListsEveryTermAndStartsAtTheFirst) {
    // Before its first showing, nothing is recorded, so both history buttons are disabled and the
    // word query panel is hidden.
    EXPECT_FALSE(Gloss->btnBack->isEnabled());
    EXPECT_FALSE(Gloss->btnForward->isEnabled());
    EXPECT_FALSE(Gloss->pnlWordQuery->isVisibleTo(Gloss.get()));

    // The colour is set before showing, so the first page is built in scheme colour 1.
    Gloss->SetLinkColour(SchemeColour(1));
    Gloss->ShowGlossary();
    ASSERT_EQ(Gloss->lbxTerms->count(), ::GlossaryHelper->TermCount());
    EXPECT_GT(Gloss->lbxTerms->count(), 100);
    EXPECT_EQ(Gloss->lbxTerms->currentRow(), 0);
    const std::string First = ::GlossaryHelper->Terms()[0].Term;
    EXPECT_EQ(Shown(), First);
    EXPECT_EQ(ShownPage(), ::GlossaryHelper->BuildTermPage(0, Rgb(SchemeColour(1))));
    EXPECT_EQ(Gloss->History.Items(), std::vector<std::string>{First});
    EXPECT_TRUE(Gloss->btnLookUp->isDefault());
    EXPECT_FALSE(Gloss->btnProperSpelling->isDefault());

    // Showing again starts over at the first term and records it again.
    ASSERT_TRUE(Gloss->ShowTerm("Zakat", true));
    // The earlier entries survive hiding, and showing again appends the first term once more,
    // giving three entries with back enabled.
    Gloss->hide();
    Gloss->ShowGlossary();
    EXPECT_EQ(Shown(), First);
    EXPECT_EQ(Gloss->History.Items(), (std::vector<std::string>{First, "Zakat", First}));
    EXPECT_TRUE(Gloss->btnBack->isEnabled());
    EXPECT_FALSE(Gloss->btnForward->isEnabled());
}

TEST_F(GlossaryWindowTest, BackAndForwardWalkTheLogOfShownTerms) {
    Gloss->ShowGlossary();
    const std::string First = ::GlossaryHelper->Terms()[0].Term;
    for (const char* Word : {"Adab", "adhan", "Salah"}) // headword, letter case, alternate
        ASSERT_TRUE(Gloss->ShowTerm(Word, true)) << Word;
    // The history holds each term as the glossary spells it: "adhan" is recorded as "Adhan" and
    // "Salah" as "Salat".
    EXPECT_EQ(Gloss->History.Items(), (std::vector<std::string>{First, "Adab", "Adhan", "Salat"}));

    // Two steps back from index 3 land on index 1, "Adab".
    QTest::mouseClick(Gloss->btnBack, Qt::LeftButton);
    QTest::mouseClick(Gloss->btnBack, Qt::LeftButton);
    EXPECT_EQ(Gloss->History.Current(), 1);
    EXPECT_EQ(Shown(), "Adab");
    EXPECT_EQ(ShownPage(), PageOf("Adab"));
    EXPECT_EQ(Gloss->lbxTerms->currentRow(), TermIndex("Adab"));
    EXPECT_EQ(Gloss->History.Count(), 4); // going back records nothing
    EXPECT_TRUE(Gloss->btnBack->isEnabled());
    EXPECT_TRUE(Gloss->btnForward->isEnabled());

    // A term shown after going back is appended; nothing is cut off, and
    // back leads to the entry that was last before it.
    ASSERT_TRUE(Gloss->ShowTerm("Hadiths", true));
    // "Hadiths" is found as "Hadith" and appended at index 4, although the current entry was 1;
    // Adhan and Salat stay in the log.
    EXPECT_EQ(Gloss->History.Items(),
              (std::vector<std::string>{First, "Adab", "Adhan", "Salat", "Hadith"}));
    EXPECT_EQ(Gloss->History.Current(), 4);
    EXPECT_FALSE(Gloss->btnForward->isEnabled());
    // Back goes to the entry before the new one, Salat at index 3, not to Adab where the user came
    // from.
    QTest::mouseClick(Gloss->btnBack, Qt::LeftButton);
    EXPECT_EQ(Shown(), "Salat");
    QTest::mouseClick(Gloss->btnForward, Qt::LeftButton);
    EXPECT_EQ(Shown(), "Hadith");
    EXPECT_FALSE(Gloss->btnForward->isEnabled());

    // Walking to the start disables back.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(Gloss->btnBack, Qt::LeftButton);
    // Four steps back from index 4 reach index 0, the first term.
    EXPECT_EQ(Gloss->History.Current(), 0);
    EXPECT_EQ(Shown(), First);
    EXPECT_FALSE(Gloss->btnBack->isEnabled());
    EXPECT_EQ(Gloss->History.Count(), 5);
}

TEST_F(GlossaryWindowTest, AnEntryThatIsNoLongerATermShowsNothing) {
    Gloss->ShowGlossary();
    ASSERT_TRUE(Gloss->ShowTerm("Sawm", true));
    // The log is now First, Sawm, "No such term", then Zakat at index 3; stepping back onto index
    // 2 moves the position but leaves the Zakat page, and forward onto it leaves the Sawm page.
    Gloss->History.Add("No such term");
    ASSERT_TRUE(Gloss->ShowTerm("Zakat", true));
    Gloss->btnBackClick();
    EXPECT_EQ(Gloss->History.Current(), 2);
    EXPECT_EQ(ShownPage(), PageOf("Zakat"));
    Gloss->btnBackClick();
    EXPECT_EQ(ShownPage(), PageOf("Sawm"));
    Gloss->btnForwardClick();
    EXPECT_EQ(Gloss->History.Current(), 2);
    EXPECT_EQ(Shown(), "Sawm");
    EXPECT_EQ(ShownPage(), PageOf("Sawm"));
}

TEST_F(GlossaryWindowTest, TypingSelectsATermThatLookUpShows) {
    Gloss->ShowGlossary();
    const std::string FirstPage = ShownPage();
    Gloss->txtTerm->clear();
    // Typing only moves the list's selection, to the first term that begins with "zak"; no page is
    // shown and nothing is recorded.
    QTest::keyClicks(Gloss->txtTerm, "zak");
    EXPECT_EQ(Gloss->lbxTerms->currentRow(), TermIndex("Zakat"));
    EXPECT_EQ(ShownPage(), FirstPage); // nothing shown yet
    EXPECT_EQ(Gloss->History.Count(), 1);
    // No term begins so: the selection stays.
    QTest::keyClicks(Gloss->txtTerm, "q");
    EXPECT_EQ(Gloss->lbxTerms->currentRow(), TermIndex("Zakat"));
    // Return presses the default button, "Look Up".
    QTest::keyClick(Gloss->txtTerm, Qt::Key_Return);
    EXPECT_EQ(Shown(), "Zakat");
    EXPECT_EQ(ShownPage(), PageOf("Zakat"));
    EXPECT_EQ(Gloss->History.Strings(Gloss->History.Current()), "Zakat");

    // A click in the list shows the term clicked.
    QListWidgetItem* Item = Gloss->lbxTerms->item(TermIndex("Adab"));
    // A click in the list shows the term and records it, making three entries: the first term,
    // Zakat and Adab.
    Gloss->lbxTerms->scrollToItem(Item);
    QTest::mouseClick(Gloss->lbxTerms->viewport(), Qt::LeftButton, {},
                      Gloss->lbxTerms->visualItemRect(Item).center());
    EXPECT_EQ(Shown(), "Adab");
    EXPECT_EQ(Gloss->History.Count(), 3);
}

TEST_F(GlossaryWindowTest, WordQueryAnswersWithTheTermsSpelling) {
    struct TCase {
        const char* Word;
        const char* Answer;
        // In this table, Answer is the label's text and Confirmed and Popup are the window's state
        // after asking. Copied is what the copy item puts on the clipboard, which for an unknown
        // word is the label's message itself.
        const char* ShownTerm; // nullptr: the page stays as it was
        bool Confirmed;
        bool Popup;
        const char* Copied;
    };
    const TCase Cases[] = {
        {"salat", "Salat", "Salat", false, true, "Salat"},    // letter case
        {"  Namaz ", "Salat", "Salat", false, true, "Salat"}, // alternate spelling
        {"Salat", "The spelling you entered is Correct!", "Salat", true, true, "Salat"},
        {"Salats", "The spelling you entered is Correct!", "Salat", true, true, "Salat"},
        {"Hadith's", "The spelling you entered is Correct!", "Hadith", true, true, "Hadith"},
        {"Qwerty", "Word is not in the Glossary!", nullptr, false, false,
         "Word is not in the Glossary!"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Word);
        // Hiding before each ShowWordQuery makes every case start from a fresh showing, with the
        // panel open and "Close Word Query" unticked.
        Gloss->hide();
        Gloss->ShowWordQuery();
        EXPECT_TRUE(Gloss->pnlWordQuery->isVisible());
        EXPECT_FALSE(Gloss->chkCloseWordQry->isChecked());
        EXPECT_TRUE(Gloss->btnProperSpelling->isDefault());
        EXPECT_FALSE(Gloss->btnLookUp->isDefault());
        const std::string Before = ShownPage();
        Gloss->txtTerm2->setText(Case.Word);
        // Return in the query box asks, as "Find Proper Spelling" does.
        QTest::keyClick(Gloss->txtTerm2, Qt::Key_Return);
        EXPECT_EQ(Text(Gloss->lblPrefSpelling->text()), Case.Answer);
        EXPECT_EQ(ShownPage(), Case.ShownTerm ? PageOf(Case.ShownTerm) : Before);
        EXPECT_EQ(Gloss->PrefSpellingConfirmed, Case.Confirmed);
        EXPECT_EQ(Gloss->PrefSpellingHasPopup(), Case.Popup);
        // The clipboard is cleared first, so text left by the previous case cannot pass the check.
        QGuiApplication::clipboard()->clear();
        Gloss->pmnuiCopyPrefSpelling->trigger();
        EXPECT_EQ(Text(QGuiApplication::clipboard()->text()), Case.Copied);
    }
    // The menu shows the text without its access key marker.
    EXPECT_EQ(Text(Gloss->pmnuiCopyPrefSpelling->text()), "&Copy Preferred Spelling");

    // A blank word changes nothing.
    Gloss->txtTerm2->setText("   ");
    // The expected text is the answer left by the last case, "Qwerty", so this shows that the
    // blank word did not change the label.
    Gloss->btnProperSpelling->click();
    EXPECT_EQ(Text(Gloss->lblPrefSpelling->text()), "Word is not in the Glossary!");

    // Ticking "Close Word Query" closes the panel and gives Return back to
    // "Look Up".
    QTest::mouseClick(Gloss->chkCloseWordQry, Qt::LeftButton);
    // The box is unticked again for each case by ShowWordQuery, as the loop's check shows.
    EXPECT_FALSE(Gloss->pnlWordQuery->isVisible());
    EXPECT_TRUE(Gloss->btnLookUp->isDefault());
    EXPECT_FALSE(Gloss->btnProperSpelling->isDefault());
}

// The glossary window was never opened here; a word that is no term leaves it hidden, with no
// history and an empty page.
TEST_F(GlossaryWindowTest, ADoubleClickedWordOpensItsTermAndAnyOtherWordNothing) {
    // The main window's page view hands a double-clicked word on so.
    TOrvWebBrowser Page;
    QObject::connect(&Page, &TOrvWebBrowser::WordDoubleClicked, Gloss.get(),
                     [&] { Gloss->ShowTerm(Page.GetSelectedText(), true); });
    Page.resize(400, 120);
    Page.show();
    Page.LoadHtml("<BODY>Neither nothing nor zakat.</BODY>");
    // Gives a point one character inside the first occurrence of Word, so a double-click there
    // selects that whole word.
    const auto WordPoint = [&Page](const QString& Word) {
        QTextCursor Cursor = Page.document()->find(Word);
        Cursor.setPosition(Cursor.selectionStart() + 1);
        return Page.cursorRect(Cursor).center();
    };

    QTest::mouseDClick(Page.viewport(), Qt::LeftButton, {}, WordPoint("nothing"));
    ASSERT_EQ(Page.GetSelectedText(), "nothing");
    EXPECT_FALSE(Gloss->isVisible());
    EXPECT_EQ(Gloss->History.Count(), 0);
    EXPECT_TRUE(ShownPage().empty());

    QTest::mouseDClick(Page.viewport(), Qt::LeftButton, {}, WordPoint("zakat"));
    ASSERT_EQ(Page.GetSelectedText(), "zakat");
    // A word that is a term opens the window and shows its page.
    EXPECT_TRUE(Gloss->isVisible());
    EXPECT_EQ(Shown(), "Zakat");
    EXPECT_EQ(ShownPage(), PageOf("Zakat"));
    EXPECT_EQ(Gloss->lbxTerms->currentRow(), TermIndex("Zakat"));
    // Opening the window put its first term before it.
    EXPECT_EQ(Gloss->History.Items(),
              (std::vector<std::string>{::GlossaryHelper->Terms()[0].Term, "Zakat"}));
}

TEST_F(GlossaryWindowTest, ShowTermWithoutShowingTheWindowStillSelectsTheTerm) {
    // With false, the term's page is loaded and selected in the list, but the window stays hidden;
    // a blank term returns false.
    EXPECT_TRUE(Gloss->ShowTerm("Wudu", false));
    EXPECT_FALSE(Gloss->isVisible());
    EXPECT_EQ(Gloss->lbxTerms->currentRow(), TermIndex("Wudu"));
    EXPECT_EQ(ShownPage(), PageOf("Wudu"));
    EXPECT_FALSE(Gloss->ShowTerm("   ", false));
}

TEST_F(GlossaryWindowTest, LinksInATermPageShowTermsOrGoToTheMainWindow) {
    Gloss->SetLinkColour(SchemeColour(3));
    Gloss->ShowGlossary();
    Gloss->resize(900, 600);

    // A link to another term shows it and records it.
    ASSERT_TRUE(Gloss->ShowTerm("Adalah", true));
    // Both the link text and the page heading use scheme colour 3, which was set before the first
    // showing.
    const TColour Blue = SchemeColour(3);
    EXPECT_EQ(LinkColourOnPage(*Gloss->Browser, "Dabt"), QColor(Blue.R, Blue.G, Blue.B));
    EXPECT_NE(ShownPage().find(ColorToHtml(Blue)), std::string::npos); // the heading
    ClickLink("Dabt");
    EXPECT_EQ(Shown(), "Dabt");
    EXPECT_EQ(Gloss->History.Strings(Gloss->History.Current()), "Dabt");
    EXPECT_TRUE(Links.empty());

    // Any other target goes to the main window's command dispatcher, and the
    // page stays.
    ASSERT_TRUE(Gloss->ShowTerm("Ahad", true));
    // The count is kept so the click below can show that a link to anything other than a term
    // records nothing.
    const int Recorded = Gloss->History.Count();
    ClickLink("MDOC_HADITH_SCIENCE");
    EXPECT_EQ(Links, std::vector<std::string>{"MDOC_HADITH_SCIENCE"});
    EXPECT_EQ(Shown(), "Ahad");
    EXPECT_EQ(Gloss->History.Count(), Recorded);

    // A page loaded straight into the browser sends its links to the same dispatcher as a term
    // page does.
    Gloss->Browser->LoadFromString("<FONT FACE=\"Verdana\" SIZE=\"1\" COLOR=\"Black\">See the "
                                   "<A HREF=\"FEAT_WORD_SPELL\">word query</A>.</FONT>");
    ClickLink("FEAT_WORD_SPELL");
    EXPECT_EQ(Links, (std::vector<std::string>{"MDOC_HADITH_SCIENCE", "FEAT_WORD_SPELL"}));
}

TEST_F(GlossaryWindowTest, BookmarkButtonsReachTheBookmarksWindow) {
    // Without hooks of its own the window uses the program's bookmarks window.
    TFakeBookmarks Bookmarks;
    ::BookmarksWindow = &Bookmarks;
    // With no hooks set, the buttons fall back to the global BookmarksWindow. It points at this
    // local object, so it is set back to nullptr before the object goes out of scope.
    Gloss->ShowGlossary();
    ASSERT_TRUE(Gloss->ShowTerm("Sunnah", true));
    QTest::mouseClick(Gloss->btnBookmark, Qt::LeftButton);
    EXPECT_EQ(Bookmarks.Terms, std::vector<std::string>{"Sunnah"});
    EXPECT_FALSE(Bookmarks.isVisible());
    QTest::mouseClick(Gloss->btnBookmarks, Qt::LeftButton);
    EXPECT_TRUE(Bookmarks.isVisible());
    ::BookmarksWindow = nullptr;

    // Once the hooks are set, both buttons call them. The global pointer is null by now, so any
    // result must come from the hooks.
    std::vector<std::string> Added;
    int Opened = 0;
    Gloss->AddGlossBookmark = [&](const std::string& Term) { Added.push_back(Term); };
    Gloss->ShowBookmarks = [&] { ++Opened; };
    QTest::mouseClick(Gloss->btnBookmark, Qt::LeftButton);
    QTest::mouseClick(Gloss->btnBookmarks, Qt::LeftButton);
    EXPECT_EQ(Added, std::vector<std::string>{"Sunnah"});
    EXPECT_EQ(Opened, 1);
}

} // namespace
