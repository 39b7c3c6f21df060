// The glossary's HTML view: the colour of a link under the mouse.
#include "ui/scripture/OrvHTML.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

// Colour the view draws the text of link Target in.
QColor ColourOf(TOrvHTML& View, const QString& Target) {
    for (QTextBlock Block = View.document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().anchorHref() == Target)
                return It.fragment().charFormat().foreground().color();
    return {};
}

// Centre of link Target's text in the view's viewport.
QPoint PointOf(TOrvHTML& View, const QString& Target) {
    for (QTextBlock Block = View.document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().anchorHref() == Target) {
                QTextCursor C(View.document());
                C.setPosition(It.fragment().position() + 1);
                return View.cursorRect(C).center();
            }
    return {};
}

void MoveTo(TOrvHTML& View, QPoint Where) {
    QMouseEvent Move(QEvent::MouseMove, Where, View.viewport()->mapToGlobal(Where), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(View.viewport(), &Move);
}

TEST(OrvHTMLTest, LinkUnderTheMouseTakesTheHotSpotColour) {
    TOrvHTML View;
    View.resize(400, 200);
    View.SetDefFontColor(QColor(0, 128, 0));
    View.SetDefHotSpotColor(QColor(200, 0, 0));
    View.LoadFromString("<P><A HREF=\"SALAT\">salat</A> and <A HREF=\"ZAKAT\">zakat</A></P>"
                        "<P>plain text far from the links</P>");
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
    ASSERT_EQ(ColourOf(View, "SALAT"), QColor(0, 128, 0));

    MoveTo(View, PointOf(View, "SALAT"));
    EXPECT_EQ(View.HotAnchor(), "SALAT");
    EXPECT_EQ(ColourOf(View, "SALAT"), QColor(200, 0, 0));
    EXPECT_EQ(ColourOf(View, "ZAKAT"), QColor(0, 128, 0));

    MoveTo(View, PointOf(View, "ZAKAT"));
    EXPECT_EQ(ColourOf(View, "SALAT"), QColor(0, 128, 0));
    EXPECT_EQ(ColourOf(View, "ZAKAT"), QColor(200, 0, 0));

    // A new hot-spot colour reaches the link under the mouse at once.
    View.SetDefHotSpotColor(QColor(0, 0, 200));
    EXPECT_EQ(ColourOf(View, "ZAKAT"), QColor(0, 0, 200));

    MoveTo(View, QPoint(380, 180));
    EXPECT_EQ(View.HotAnchor(), "");
    EXPECT_EQ(ColourOf(View, "ZAKAT"), QColor(0, 128, 0));
}

} // namespace
