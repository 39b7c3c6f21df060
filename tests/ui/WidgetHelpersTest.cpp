/*
 * Tests three helpers. ListTypeAhead moves a list's current row to the first entry that begins
 * with an edit's text. SafeFocus gives focus to a control only when it is showing and enabled on a
 * visible form. ScrollTreeToTop brings a tree back to its first item. Each test ends by passing
 * null to its helper, and the test passes as long as that call returns.
 */
#include "ui/controls/WidgetHelpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(WidgetHelpers, ListTypeAheadSelectsTheFirstEntryBeginningWithTheText) {
    QLineEdit Edit;
    QListWidget List;
    List.addItems({"Bukhari", "bulugh", "Muslim", "Abu Dawud", "\xC3\x89tude"});
    // For example, "BUL" selects "bulugh" at row 1 and not "Bukhari", because the third letters
    // differ. "Abu Dawud and" is longer than every entry, so the row stays at 2.
    const struct {
        const char* Text;
        int Expected; // row selected afterwards, starting from row 2
    } Cases[] = {
        {"", 2},
        {"bu", 0},
        {"BUL", 1},
        {"x", 2},
        {"muslim", 2},
        {"abu d", 3},
        {"Abu Dawud and", 2},
        {"\xC3\x89", 4},
        // Only a-z fold: an accented capital does not match its small form.
        {"\xC3\xA9", 2},
    };
    for (const auto& C : Cases) {
        // Resetting before each case keeps one case's result from feeding into the next.
        List.setCurrentRow(2);
        Edit.setText(QString::fromUtf8(C.Text));
        ListTypeAhead(&Edit, &List);
        EXPECT_EQ(List.currentRow(), C.Expected) << C.Text;
    }
    // With no selection at all, an empty text leaves it so.
    List.setCurrentRow(-1);
    Edit.clear();
    ListTypeAhead(&Edit, &List);
    EXPECT_EQ(List.currentRow(), -1);
    ListTypeAhead(nullptr, &List);
    ListTypeAhead(&Edit, nullptr);
}

TEST(WidgetHelpers, SafeFocusOnlyFocusesShowingControlsOfVisibleForms) {
    QWidget Form;
    auto* Layout = new QVBoxLayout(&Form);
    auto* First = new QLineEdit(&Form);
    auto* Second = new QLineEdit(&Form);
    Layout->addWidget(First);
    Layout->addWidget(Second);

    // The form has never been shown, so the call must not take focus.
    SafeFocus(Second); // form not visible yet
    EXPECT_NE(Form.focusWidget(), Second);

    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    First->setFocus();
    // A hidden control, and then a disabled one, must leave focus where it was.
    Second->hide();
    SafeFocus(Second);
    EXPECT_EQ(Form.focusWidget(), First);
    Second->show();
    Second->setEnabled(false);
    SafeFocus(Second);
    EXPECT_EQ(Form.focusWidget(), First);
    Second->setEnabled(true);
    SafeFocus(Second);
    EXPECT_EQ(Form.focusWidget(), Second);
    SafeFocus(nullptr);
}

TEST(WidgetHelpers, ScrollTreeToTopShowsTheFirstItem) {
    QTreeWidget Tree;
    for (int i = 0; i < 200; ++i)
        new QTreeWidgetItem(&Tree, QStringList{QString::number(i)});
    Tree.resize(200, 100);
    Tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tree));
    // Without this check, a tree that never scrolled would pass the final check without testing
    // anything.
    Tree.scrollToBottom();
    ASSERT_GT(Tree.verticalScrollBar()->value(), 0);
    ScrollTreeToTop(&Tree);
    EXPECT_EQ(Tree.verticalScrollBar()->value(), 0);
    ScrollTreeToTop(nullptr);
}
