// What a screen reader gets from a page view: a named document whose text has
// no table markers or picture place holders, and links it can announce.
#include "ui/controls/PageViewAccessible.h"
#include "ui/controls/OrvWebBrowser.h"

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

// A picture with alternative text speaks several characters where the page
// has one, and markers speak none: offsets after them, asked for or told in
// the view's events, must still name the same words.
TEST(PageViewAccessible, OffsetsAfterAPictureNameTheWordsOnScreen) {
    TOrvWebBrowser View;
    View.resize(500, 300);
    View.LoadHtml("<P><IMG SRC=\"res://x/GIMG/AUDIO\" ALT=\"Remote Audio\"> then "
                  "<A HREF=\"HCOLL_X_34\">Hadith #34</A> and the rest</P>");
    View.show();
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    auto* Page = dynamic_cast<TPageViewAccessible*>(QAccessible::queryAccessibleInterface(&View));
    ASSERT_NE(Page, nullptr);
    const QString Spoken = Page->text(0, Page->characterCount());
    ASSERT_EQ(Spoken, "Remote Audio then Hadith #34 and the rest");

    // Tab onto the link: the selection asked for and the one told are its words.
    View.setFocus();
    View.setTextCursor(QTextCursor(View.document()));
    QTest::keyClick(&View, Qt::Key_Tab);
    const QTextCursor OnLink = View.textCursor();
    ASSERT_EQ(OnLink.selectedText(), "Hadith #34");
    int Start = -1, End = -1;
    Page->selection(0, &Start, &End);
    EXPECT_EQ(Spoken.mid(Start, End - Start), "Hadith #34");
    const int Caret = Page->cursorPosition();
    EXPECT_EQ(Caret, OnLink.position() == OnLink.selectionEnd() ? End : Start);
    const auto Moved = Page->SpokenEvent(QAccessibleTextCursorEvent(&View, OnLink.position()));
    ASSERT_NE(Moved, nullptr);
    EXPECT_EQ(static_cast<QAccessibleTextCursorEvent&>(*Moved).cursorPosition(), Caret);
    const auto Selected = Page->SpokenEvent(
        QAccessibleTextSelectionEvent(&View, OnLink.selectionStart(), OnLink.selectionEnd()));
    ASSERT_NE(Selected, nullptr);
    auto& Told = static_cast<QAccessibleTextSelectionEvent&>(*Selected);
    EXPECT_EQ(Told.selectionStart(), Start);
    EXPECT_EQ(Told.selectionEnd(), End);

    // A selection and a caret set by the screen reader land on the same words.
    const int Rest = static_cast<int>(Spoken.indexOf("rest"));
    Page->setSelection(0, Rest, Rest + 4);
    EXPECT_EQ(View.textCursor().selectedText(), "rest");
    Page->setCursorPosition(Rest);
    QTextCursor After = View.textCursor();
    After.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    EXPECT_EQ(After.selectedText(), "rest");

    // A new page is told as spoken text at spoken offsets: applied to the old
    // text the change gives the new, and it carries no markers. The second
    // page replaces one of the same length.
    const char* const Pages[] = {
        "<TABLE><TR><TD><IMG SRC=\"res://x/GIMG/AUDIO\" ALT=\"Remote Audio\"></TD>"
        "<TD>002.255</TD></TR></TABLE><P>Hadith #34 and the rest</P>",
        "<TABLE><TR><TD><IMG SRC=\"res://x/GIMG/AUDIO\" ALT=\"Remote Audio\"></TD>"
        "<TD>002.255</TD></TR></TABLE><P>Hadith #35 and the rest</P>"};
    for (const char* Html : Pages) {
        const QString Before = Page->text(0, Page->characterCount());
        const int OldLength = View.document()->characterCount();
        View.LoadHtml(Html);
        const auto Change = Page->SpokenEvent(QAccessibleTextUpdateEvent(
            &View, 0, QString(OldLength, ' '), View.document()->toRawText()));
        const QString Now = Page->text(0, Page->characterCount());
        EXPECT_TRUE(Now.contains("Hadith #3")) << Now.toStdString();
        ASSERT_NE(Change, nullptr) << Html;
        QString Removed, Inserted;
        int At = -1;
        if (Change->type() == QAccessible::TextUpdated) {
            auto& U = static_cast<QAccessibleTextUpdateEvent&>(*Change);
            At = U.changePosition();
            Removed = U.textRemoved();
            Inserted = U.textInserted();
        } else if (Change->type() == QAccessible::TextInserted) {
            auto& I = static_cast<QAccessibleTextInsertEvent&>(*Change);
            At = I.changePosition();
            Inserted = I.textInserted();
        } else {
            ADD_FAILURE() << "event " << Change->type();
        }
        EXPECT_EQ(Before.left(At) + Inserted + Before.mid(At + Removed.size()), Now);
        for (QChar Bad : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ObjectReplacementCharacter),
                          QChar(QChar::ParagraphSeparator)})
            EXPECT_FALSE(Inserted.contains(Bad)) << std::hex << Bad.unicode();
    }
    EXPECT_TRUE(Page->text(0, Page->characterCount()).endsWith("Hadith #35 and the rest"));
}
