/*
 * Tests TOrvHotList, a list of panels built from strings that each hold a title and a description
 * split at a delimiter. It checks the split, each panel's geometry, the highlight colours, and
 * mouse handling, reading the OnItemSelect and OnItemClick signals through QSignalSpy. Every test
 * starts from the fixture's shown 300 x 400 list with a dark blue background and light grey text.
 */
#include "ui/controls/OrvHotList.h"

#include "ui/controls/OrvPanel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stripes show their colour through the Window role of their palette, labels through WindowText,
// so these helpers read exactly those roles.
QColor Background(const QWidget* W) {
    return W->palette().color(QPalette::Window);
}
QColor TextColour(const QLabel* L) {
    return L->palette().color(QPalette::WindowText);
}

class OrvHotListTest : public ::testing::Test {
protected:
    void SetUp() override {
        List.resize(300, 400);
        List.SetColor(QColor(0, 0, 0x40));
        List.SetFontColor(QColor(0xC0, 0xC0, 0xC0));
        List.show();
        // Waiting for exposure lets geometry and enter events act on a laid-out, visible list.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    }
    TOrvHotList List;
};

} // namespace

TEST_F(OrvHotListTest, ItemsSplitAtTheFirstDelimiterAndUntitledWithout) {
    QSignalSpy Selected(&List, &TOrvHotList::OnItemSelect);
    // Only the first "|" splits, so "A|b|c" keeps "b|c" as its text; "|" gives an empty title and
    // text; a string with no delimiter gets the title "Untitled" and keeps all of its text.
    List.SetItems({"Patience|Be patient in all things.", "No title in this one", "A|b|c", "|"});
    ASSERT_EQ(List.Count(), 4);
    const char* Titles[] = {"Patience", "Untitled", "A", ""};
    const char* Texts[] = {"Be patient in all things.", "No title in this one", "b|c", ""};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(List.TitleLabel(i)->text(), Titles[i]) << i;
        EXPECT_EQ(List.DescriptionLabel(i)->text(), Texts[i]) << i;
    }
    EXPECT_TRUE(List.TitleLabel(0)->font().bold());
    // Filling the list highlights item 0, which also emits OnItemSelect(0).
    EXPECT_EQ(List.HighlightedIndex(), 0);
    // The mouse may rest over the first panel and select it once more.
    ASSERT_GE(Selected.count(), 1);
    for (const QList<QVariant>& Args : Selected)
        EXPECT_EQ(Args.at(0).toInt(), 0);

    // A new list replaces the panels.
    List.SetItems({"Only|one"});
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(List.findChildren<TOrvPanel*>().size(), 1);
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    // With no items, HighlightedIndex reads 0 and Panel(0) gives null rather than failing.
    EXPECT_EQ(List.HighlightedIndex(), 0);
    EXPECT_EQ(List.Panel(0), nullptr);
}

TEST_F(OrvHotListTest, PanelsStackOnePixelApartAndWrapTheirDescription) {
    const QString Long = QString("word ").repeated(60);
    List.SetItems({"Short|one line", "Long|" + Long});
    const int Width = List.viewport()->width();
    for (int i = 0; i < 2; ++i) {
        const TOrvPanel* P = List.Panel(i);
        // Layout rules: a panel is the viewport width less 20; both labels sit at x 16, the
        // description 20 narrower than its panel; a panel is its two label heights plus 18; its
        // stripe is 8 wide and as tall as the panel.
        EXPECT_EQ(P->width(), Width - 20);
        EXPECT_EQ(List.TitleLabel(i)->pos(), QPoint(16, 2));
        EXPECT_EQ(List.DescriptionLabel(i)->pos(), QPoint(16, 26));
        EXPECT_EQ(List.DescriptionLabel(i)->width(), P->width() - 20);
        EXPECT_EQ(P->height(),
                  List.TitleLabel(i)->height() + List.DescriptionLabel(i)->height() + 18);
        EXPECT_EQ(List.Stripe(i)->geometry(), QRect(0, 0, 8, P->height()));
    }
    EXPECT_EQ(List.Panel(0)->y(), 0);
    // Each panel starts one pixel below the end of the one before.
    EXPECT_EQ(List.Panel(1)->y(), List.Panel(0)->height() + 1);
    // Sixty repeats of "word " cannot fit on one line, so the description wraps to more than twice
    // the one-line height.
    EXPECT_GT(List.DescriptionLabel(1)->height(), 2 * List.DescriptionLabel(0)->height());
}

TEST_F(OrvHotListTest, HighlightingColoursOneItemWhiteAndTheOthersInTheListColours) {
    List.SetItems({"A|a", "B|b", "C|c"});
    QSignalSpy Selected(&List, &TOrvHotList::OnItemSelect);
    List.Highlight(2);
    EXPECT_EQ(List.HighlightedIndex(), 2);
    ASSERT_EQ(Selected.count(), 1);
    EXPECT_EQ(Selected.at(0).at(0).toInt(), 2);
    for (int i = 0; i < 3; ++i) {
        const bool Lit = i == 2;
        EXPECT_EQ(Background(List.Stripe(i)), Lit ? QColor(Qt::white) : QColor(0, 0, 0x40)) << i;
        EXPECT_EQ(TextColour(List.TitleLabel(i)),
                  Lit ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(TextColour(List.DescriptionLabel(i)), TextColour(List.TitleLabel(i)));
    }
    // Indexes 3 and -1 lie outside the three items: the highlight stays and no signal is emitted.
    List.Highlight(3);
    List.Highlight(-1);
    EXPECT_EQ(List.HighlightedIndex(), 2);
    EXPECT_EQ(Selected.count(), 1);
}

TEST_F(OrvHotListTest, TheMouseHighlightsAnItemAndAClickOnPanelOrLabelReportsIt) {
    List.SetItems({"A|first", "B|second", "C|third"});
    QWindow* Window = List.windowHandle();
    ASSERT_NE(Window, nullptr);
    QSignalSpy Selected(&List, &TOrvHotList::OnItemSelect);
    QSignalSpy Clicked(&List, &TOrvHotList::OnItemClick);

    // List is the top-level widget, so points mapped into its coordinates are the window
    // coordinates that QTest::mouseClick on the QWindow expects.
    auto At = [&](QWidget* W, QPoint P) { return W->mapTo(&List, P); };
    auto Enter = [](QWidget* W) {
        // The enter event goes straight to the panel, so the test does not depend on where the
        // real pointer is.
        QEnterEvent Event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(W, &Event);
    };
    Enter(List.Panel(1));
    EXPECT_EQ(List.HighlightedIndex(), 1);
    ASSERT_EQ(Selected.count(), 1);
    EXPECT_EQ(Selected.at(0).at(0).toInt(), 1);
    // Clicks through the window over a label reach the panel beneath it.
    QTest::mouseClick(Window, Qt::LeftButton, {}, At(List.DescriptionLabel(1), QPoint(3, 3)));
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked.at(0).at(0).toInt(), 1);

    Enter(List.Panel(2));
    EXPECT_EQ(List.HighlightedIndex(), 2);
    QTest::mouseClick(Window, Qt::LeftButton, {}, At(List.TitleLabel(2), QPoint(2, 2)));
    ASSERT_EQ(Clicked.count(), 2);
    EXPECT_EQ(Clicked.at(1).at(0).toInt(), 2);
    // A point near the panel's right edge lies clear of both labels, so this click is taken by the
    // panel itself.
    QTest::mouseClick(Window, Qt::LeftButton, {},
                      At(List.Panel(2), QPoint(List.Panel(2)->width() - 3, 5)));
    EXPECT_EQ(Clicked.count(), 3);
}
