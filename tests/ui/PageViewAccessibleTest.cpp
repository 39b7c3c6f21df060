// What a screen reader gets from a page view: a named document whose text has
// no table markers or picture place holders, and links it can announce.
#include "controls/ui/OrvWebBrowser.h"
#include "controls/ui/PageViewAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const Page =
    "<HTML><BODY><TABLE><TR><TD><IMG SRC=\"res://x/GIMG/HDR_GOLD\"></TD>"
    "<TD><B>Faith</B></TD></TR></TABLE>"
    "<A NAME=\"H1\"></A><P>First hadith text.</P>"
    "<TABLE><TR><TD><A HREF=\"RAUDIO_002.255\"><IMG SRC=\"res://x/GIMG/AUDIO\" "
    "ALT=\"Remote Audio\"></A> 002.255</TD></TR></TABLE>"
    "<P><A HREF=\"HCOLL_FENWIR_(ENGLISH)_34\">Hadith #34</A></P></BODY></HTML>";

} // namespace

TEST(PageViewAccessible, SpeaksThePageTextWithoutMarkersAndAnnouncesLinks) {
    TOrvWebBrowser View;
    View.resize(500, 400);
    View.setAccessibleName("Hadith Category: Faith");
    View.LoadHtml(Page);
    View.show();
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));

    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(&View);
    ASSERT_NE(Iface, nullptr);
    EXPECT_EQ(Iface->role(), QAccessible::Document);
    EXPECT_EQ(Iface->text(QAccessible::Name), "Hadith Category: Faith");
    EXPECT_TRUE(Iface->state().readOnly);

    // The raw document does hold the markers the spoken text must not.
    const QString Raw = View.document()->toRawText();
    ASSERT_TRUE(Raw.contains(QChar(0xFDD0)) && Raw.contains(QChar::ObjectReplacementCharacter));
    QAccessibleTextInterface* Text = Iface->textInterface();
    ASSERT_NE(Text, nullptr);
    const QString Spoken = Text->text(0, Text->characterCount());
    for (QChar Bad : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ObjectReplacementCharacter),
                      QChar(0x200B), QChar(QChar::ParagraphSeparator)})
        EXPECT_FALSE(Spoken.contains(Bad)) << std::hex << Bad.unicode();
    // A picture with alternative text speaks it; one without speaks nothing.
    EXPECT_TRUE(Spoken.contains("Remote Audio 002.255")) << Spoken.toStdString();
    EXPECT_TRUE(Spoken.contains("Faith\n")) << Spoken.toStdString();
    EXPECT_TRUE(Spoken.startsWith("\n")) << Spoken.toStdString();

    // Offsets of the spoken text and the view's cursor agree.
    const int At = static_cast<int>(Spoken.indexOf("First"));
    Text->setCursorPosition(At);
    EXPECT_EQ(Text->cursorPosition(), At);
    EXPECT_EQ(View.textCursor().block().text().left(5), "First");
    Text->setSelection(0, At, At + 5);
    EXPECT_EQ(View.textCursor().selectedText(), "First");
    int Start = -1, End = -1;
    Text->selection(0, &Start, &End);
    EXPECT_EQ(Start, At);
    EXPECT_EQ(End, At + 5);

    // Links are children of role link, named by their text or picture.
    ASSERT_EQ(Iface->childCount(), 2) << Spoken.toStdString();
    EXPECT_EQ(Iface->child(0)->role(), QAccessible::Link);
    EXPECT_EQ(Iface->child(0)->text(QAccessible::Name), "Remote Audio");
    EXPECT_EQ(Iface->child(1)->text(QAccessible::Name), "Hadith #34") << Spoken.toStdString();
    EXPECT_EQ(Iface->indexOfChild(Iface->child(1)), 1);

    // Tab onto a link: the screen reader hears a link with its text.
    QApplication::setActiveWindow(&View);
    View.setFocus();
    ASSERT_TRUE(View.hasFocus());
    View.setTextCursor(QTextCursor(View.document()));
    QTest::keyClick(&View, Qt::Key_Tab);
    QTest::keyClick(&View, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Iface->child(1)->state().focused);
    EXPECT_FALSE(Iface->child(0)->state().focused);

    // A new page gives new links.
    View.LoadHtml("<P>No links <A HREF=\"X\">here</A></P>");
    EXPECT_EQ(Iface->childCount(), 1);
    EXPECT_EQ(Text->text(0, Text->characterCount()), "No links here");
}

TEST(PageViewAccessible, WithoutANameOfItsOwnTheViewTakesItsWindowsTitle) {
    TOrvWebBrowser Orphan;
    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(&Orphan);
    ASSERT_NE(Iface, nullptr);
    EXPECT_EQ(Iface->role(), QAccessible::Document);
    // Without a name of its own the view takes its window's title.
    Orphan.setWindowTitle("Search Report");
    EXPECT_EQ(Iface->text(QAccessible::Name), "Search Report");
}
