#include "ui/controls/OrvWebBrowser.h"

#include "base/AppGlobals.h"
#include "base/PageFrame.h"
#include "reader/PageBuilder.h"
#include "ui/controls/PageDocument.h"
#include "ui/controls/PageIntake.h"
#include "ui/windows/FontSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

#include <memory>

TEST(OrvWebBrowser, ALinkClickReportsItsTargetAndNavigatesNowhere) {
    TOrvWebBrowser Browser;
    Browser.resize(400, 300);
    Browser.show();
    Browser.LoadHtml(
        "<BODY><A HREF=\"HCOLL_DORREL_AND_ANVESH_(ENGLISH)_12\">Hadith #12</A></BODY>");
    QSignalSpy Links(&Browser, &TOrvWebBrowser::LinkClicked);
    // Put the cursor on the link and follow it from the keyboard, as a click does.
    Browser.setFocus();
    QTest::keyClick(&Browser, Qt::Key_Tab);
    QTest::keyClick(&Browser, Qt::Key_Return);
    ASSERT_EQ(Links.count(), 1);
    EXPECT_EQ(Links[0][0].toString(), "HCOLL_DORREL_AND_ANVESH_(ENGLISH)_12");
    EXPECT_NE(Browser.toPlainText().indexOf("Hadith #12"), -1); // still the same page
    EXPECT_EQ(Browser.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(Browser.Writing);
}

TEST(OrvWebBrowser, PictureAddressesMapToResourceGroups) {
    EXPECT_EQ(TOrvWebBrowser::ResourcePath("res:///opt/tarvix/tarvix/GIMG/HDR_GOLD"),
              ":/GIMG/HDR_GOLD");
    EXPECT_EQ(TOrvWebBrowser::ResourcePath("res:///a b/tarvix/HIMG/welcome1"), ":/HIMG/WELCOME1");
    EXPECT_EQ(TOrvWebBrowser::ResourcePath("http://example.org/x.png"), "");
    EXPECT_EQ(TOrvWebBrowser::ResourcePath("res://x"), "");
}

TEST(OrvWebBrowser, ScrollsToTheLastAnchorWhoseNameContainsTheText) {
    TOrvWebBrowser Browser;
    Browser.resize(300, 120);
    Browser.show();
    std::string Html = "<BODY>";
    for (int i = 0; i < 60; ++i) {
        if (i == 20)
            Html += "<A NAME=\"HCLASS_RA\"></A>";
        if (i == 40)
            Html += "<A NAME=\"X_HCLASS_RA_2\"></A>";
        Html += "<P>Line " + std::to_string(i) + "</P>";
    }
    Browser.LoadHtml(Html + "</BODY>");
    const auto Names = Browser.AnchorNames();
    ASSERT_EQ(Names.size(), 2u);
    Browser.ScrollToAnchor("HCLASS_RA");
    const int AtSecond = Browser.verticalScrollBar()->value();
    EXPECT_GT(AtSecond, 0);
    Browser.ScrollAnchorIntoView(0);
    EXPECT_LT(Browser.verticalScrollBar()->value(), AtSecond);
    Browser.ScrollToAnchor("NO_SUCH_ANCHOR"); // nothing moves
    Browser.ScrollAnchorIntoView(7);          // out of range: ignored
}

TEST(OrvWebBrowser, DoubleClickReportsTheWord) {
    TOrvWebBrowser Browser;
    Browser.resize(300, 100);
    Browser.show();
    Browser.LoadHtml("<BODY>salat</BODY>");
    QSignalSpy Words(&Browser, &TOrvWebBrowser::WordDoubleClicked);
    QTest::mouseDClick(Browser.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(Words.count(), 1);
    EXPECT_EQ(Words[0][0].toString(), "salat");
    EXPECT_EQ(Browser.GetSelectedText(), "salat");
}

TEST(OrvWebBrowser, PagePicturesComeFromTheProgramResources) {
    for (const char* Name :
         {":/GIMG/HDR_GOLD", ":/GIMG/AUDIO", ":/HIMG/WELCOME1", ":/HIMG/WELCOME2"})
        EXPECT_FALSE(QImage(Name).isNull()) << Name;
    TOrvWebBrowser Browser;
    Browser.LoadHtml("<BODY><IMG SRC=\"res:///opt/tarvix/tarvix/GIMG/HDR_GOLD\"></BODY>");
    const QVariant Picture = Browser.document()->resource(
        QTextDocument::ImageResource, QUrl("res:///opt/tarvix/tarvix/GIMG/HDR_GOLD"));
    EXPECT_EQ(Picture.value<QImage>().size(), QSize(492, 39));
}

namespace {

std::vector<QTextTable*> Tables(QTextFrame* Frame) {
    std::vector<QTextTable*> Found;
    for (QTextFrame* Child : Frame->childFrames()) {
        if (auto* Table = qobject_cast<QTextTable*>(Child))
            Found.push_back(Table);
        for (QTextTable* Inner : Tables(Child))
            Found.push_back(Inner);
    }
    return Found;
}

// Where the view draws the text from Position on, for Length characters.
QRect TextRect(TOrvWebBrowser& Browser, int Position, int Length) {
    QTextCursor Cursor(Browser.document());
    QRect R;
    for (int P = Position; P <= Position + Length; ++P) {
        Cursor.setPosition(P);
        R |= Browser.cursorRect(Cursor);
    }
    return R;
}

int Find(const TOrvWebBrowser& Browser, const QString& Text) {
    return Browser.document()->find(Text).selectionStart();
}

} // namespace

// The header table of the page head: 494 wide, its cell 39 high under the
// whole 492 x 39 picture, the title in the middle, the info strip below.
TEST(OrvWebBrowser, PageHeadShowsTheWholeHeaderPicture) {
    SetAppPath("/opt/tarvix/");
    for (const int Width : {620, 1000}) {
        SCOPED_TRACE(Width);
        TOrvWebBrowser Browser;
        Browser.resize(Width, 300);
        Browser.show();
        Browser.LoadHtml(BuildPageHead("Hadith Number: 34",
                                       "<BR><FONT FACE=\"Verdana\" SIZE=1><B>Hadith Group:</B> "
                                       "FENWIR</FONT>") +
                         "</TABLE></BODY>");
        QTextTable* Header = nullptr;
        for (QTextTable* Table : Tables(Browser.document()->rootFrame()))
            if (Table->cellAt(0, 0).format().background().style() == Qt::TexturePattern)
                Header = Table;
        ASSERT_NE(Header, nullptr);
        EXPECT_EQ(Header->cellAt(0, 0).format().background().textureImage().size(), QSize(492, 39));
        EXPECT_EQ(Browser.document()->documentLayout()->frameBoundingRect(Header).width(), 494);
        // The cell: the title's line between its paddings, 39 high, the title
        // in the middle; the info strip below the whole cell.
        const QTextTableCell Cell = Header->cellAt(0, 0);
        const QTextTableCellFormat F = Cell.format().toTableCellFormat();
        const QTextBlock Title = Browser.document()->findBlock(Cell.firstPosition());
        ASSERT_EQ(Title.text(), "Hadith Number: 34");
        ASSERT_EQ(Title.layout()->lineCount(), 1);
        EXPECT_NEAR(F.topPadding() + Title.layout()->lineAt(0).height() + F.bottomPadding(), 39, 1);
        EXPECT_NEAR(F.topPadding(), F.bottomPadding(), 1);
        const QRect TitleRect = TextRect(Browser, Title.position(), 17);
        const qreal CellTop = TitleRect.top() - F.topPadding();
        EXPECT_GE(TextRect(Browser, Find(Browser, "Hadith Group:"), 1).top(), CellTop + 39);
        EXPECT_NEAR(TitleRect.center().x(),
                    TextRect(Browser, Find(Browser, "Hadith Group:"), 1).left() + 245, 3);
    }
    ResetAppGlobals();
}

// The print under the page head (FONT SIZE=1) is drawn at no less than
// 10 px where the base text is 12 px; larger sizes keep what they ask for.
TEST(OrvWebBrowser, SmallPrintIsReadable) {
    TOrvWebBrowser Browser;
    Browser.LoadHtml("<BODY><FONT FACE=\"Verdana\" SIZE=1><B>Hadith Group:</B> FENWIR</FONT>"
                     "<BR><FONT SIZE=2>small</FONT> <FONT SIZE=4>large</FONT></BODY>");
    QTextDocument& Doc = *Browser.document();
    const qreal Base = Doc.defaultFont().pointSizeF();
    auto SizeAt = [&](const QString& Word) {
        QTextCursor C = Doc.find(Word);
        return C.charFormat().font().pointSizeF();
    };
    EXPECT_GE(SizeAt("Hadith Group:"), Base * 10 / 12 - 0.01);
    EXPECT_GE(SizeAt("FENWIR"), Base * 10 / 12 - 0.01);
    EXPECT_TRUE(QTextCursor(Doc.find("Hadith Group:")).charFormat().font().bold());
    EXPECT_NEAR(SizeAt("small"), Base * 0.8, 0.01);
    EXPECT_GT(SizeAt("large"), Base);
}

// The line of the English translation in a verse table that sits in a
// right-to-left hadith text reads left to right, its verse label first.
TEST(OrvWebBrowser, LeftToRightLinesOfARightToLeftTextReadLeftToRight) {
    TOrvWebBrowser Browser;
    Browser.resize(700, 400);
    Browser.show();
    Browser.LoadHtml(
        "<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN=\"RIGHT\"><FONT SIZE=\"5\"><BDO DIR=RTL>"
        "\u0627\u0644\u0644\u0647\u0645 \u0631\u0628\u0646\u0627<BR><BR>"
        "<TABLE BORDER=1 CELLPADDING=3 CELLSPACING=0><TR><TD ALIGN=\"Right\"><FONT "
        "FACE=\"Verdana\" SIZE=\"2\"><B>002.201</B></FONT> <BDO "
        "DIR=RTL>\u0648\u0645\u0646\u0647\u0645</BDO></TD></TR><TR><TD ALIGN=\"Left\"><I><FONT "
        "FACE=\"Verdana\" SIZE=\"2\"><B>002.201</B> But among them is he who says, \"Our "
        "Lord\"</FONT></I><BR></TD></TR></TABLE><BR></BDO></FONT></TD></TR></TABLE>");
    const int English = Find(Browser, "002.201 But");
    ASSERT_GE(English, 0);
    const QRect Label = TextRect(Browser, English, 7);
    const QRect Words = TextRect(Browser, English + 8, 10);
    EXPECT_LT(Label.right(), Words.left());
    // The Arabic verse keeps its right-to-left reading: its label comes first, on the right.
    const int Arabic = Find(Browser, "002.201");
    ASSERT_LT(Arabic, English);
    EXPECT_GT(TextRect(Browser, Arabic, 7).left(), TextRect(Browser, Arabic + 8, 5).right());
}

// The narrator line of a hadith page sits where the text beneath it is aligned.
TEST(OrvWebBrowser, NarratorLineIsAlignedWithTheTextBeneath) {
    for (const std::string Align : {"RIGHT", "CENTER", "LEFT"}) {
        SCOPED_TRACE(Align);
        TOrvWebBrowser Browser;
        Browser.resize(700, 300);
        Browser.show();
        Browser.LoadHtml("<TABLE BORDER=0 WIDTH=100%><TR><TD>"
                         "<TABLE BORDER=0><TR><TD ALIGN=\"" +
                         Align +
                         "\">"
                         "<FONT COLOR=\"#006400\" FACE=\"Verdana\">Narrated Anas:<BR><BR>"
                         "</FONT></TD></TR></TABLE>"
                         "<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN=\"" +
                         Align +
                         "\">"
                         "<FONT FACE=\"Verdana\">He said: a text</FONT></TD></TR></TABLE>"
                         "</TD></TR></TABLE>");
        const QRect Chain = TextRect(Browser, Find(Browser, "Narrated Anas:"), 14);
        const QRect Text = TextRect(Browser, Find(Browser, "He said: a text"), 15);
        if (Align == "RIGHT")
            EXPECT_NEAR(Chain.right(), Text.right(), 2);
        else if (Align == "CENTER")
            EXPECT_NEAR(Chain.center().x(), Text.center().x(), 2);
        else
            EXPECT_NEAR(Chain.left(), Text.left(), 2);
    }
}

// The small pause marks above the first line of 2:255 stay inside the cell.
TEST(OrvWebBrowser, QuranicMarksStayInsideTheVerseCell) {
    if (IndexOfSameText(InstalledFontFamilies(), "Amiri") < 0)
        GTEST_SKIP() << "the Arabic face is not installed (scripts/setup installs it)";
    InstallFontSubstitutes();
    TOrvWebBrowser Browser;
    Browser.resize(900, 300);
    Browser.show();
    Browser.LoadHtml("<TABLE BORDER=1 CELLPADDING=3 CELLSPACING=0><TR><TD ALIGN=\"Right\"><FONT "
                     "FACE=\"Traditional Arabic\" SIZE=\"5\"><BDO DIR=RTL>"
                     "\u0671\u0644\u0644\u0651\u064E\u0647\u064F \u0644\u064E\u0622 "
                     "\u0671\u0644\u06E1\u0642\u064E\u064A\u0651\u064F\u0648\u0645\u064F\u06DA "
                     "\u0644\u064E\u0627 \u0646\u064E\u0648\u06E1\u0645\u065E\u06DA"
                     "</BDO></FONT></TD></TR></TABLE>");
    QTextTable* Table = Tables(Browser.document()->rootFrame()).at(0);
    const QTextTableCell Cell = Table->cellAt(0, 0);
    const QTextBlock Block = Browser.document()->findBlock(Cell.firstPosition());
    ASSERT_TRUE(Block.layout() && Block.layout()->lineCount() > 0);
    // Ink above the first line's top reaches into the room above it in the cell.
    qreal InkTop = 0;
    for (const QGlyphRun& Run : Block.layout()->lineAt(0).glyphRuns()) {
        const QList<quint32> Glyphs = Run.glyphIndexes();
        const QList<QPointF> At = Run.positions();
        for (qsizetype I = 0; I < Glyphs.size(); ++I)
            InkTop = std::min(InkTop, At[I].y() + Run.rawFont().boundingRect(Glyphs[I]).top() -
                                          Block.layout()->lineAt(0).y());
    }
    ASSERT_LT(InkTop, 0) << "the marks no longer reach above the line here";
    const QTextTableCellFormat F = Cell.format().toTableCellFormat();
    const qreal Room = F.hasProperty(QTextFormat::TableCellTopPadding)
                           ? F.topPadding()
                           : Table->format().cellPadding();
    EXPECT_GE(Room + InkTop, 0);
}

// Line breaks take the room a browser gives them: a break after text is as
// high as that text, and a break that ends a paragraph adds no empty line.
// (Verse tables in a right-to-left text end their lines with breaks left in
// the text's larger font.)
TEST(OrvWebBrowser, LineBreaksAddNoRoomABrowserDoesNotShow) {
    struct TCase {
        std::string Html;
        QString Text; // the paragraph's first words
        int Lines;    // lines it is laid out in
    };
    const TCase Cases[] = {
        {"<FONT SIZE=5><TABLE BORDER=1><TR><TD><I><FONT SIZE=2>002.201 But among them</FONT></I>"
         "<BR></TD></TR></TABLE></FONT>",
         "002.201 But", 1},
        {"<FONT SIZE=5>Narrated Anas:<BR><BR></FONT><TABLE><TR><TD>x</TD></TR></TABLE>",
         "Narrated Anas:", 2},
        {"<P>one<BR>two<BR><BR>three</P>", "one", 4},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Html);
        TOrvWebBrowser Browser;
        Browser.resize(600, 300);
        Browser.show();
        Browser.LoadHtml(Case.Html);
        const QTextBlock Block = Browser.document()->findBlock(Find(Browser, Case.Text));
        ASSERT_TRUE(Block.layout());
        EXPECT_EQ(Block.layout()->lineCount(), Case.Lines);
        // Every line of text is as high as its text.
        for (int I = 0; I < Block.layout()->lineCount(); ++I) {
            const QTextLine Line = Block.layout()->lineAt(I);
            if (Line.textLength() <= 1)
                continue;
            QTextCursor Cursor(Browser.document());
            Cursor.setPosition(Block.position() + Line.textStart() + 1);
            EXPECT_LE(Line.height(), QFontMetricsF(Cursor.charFormat().font()).height() + 1);
        }
    }
}

namespace {

// Counts the view's width changes made while it holds a page with Marker.
class TWidthWatch : public QObject {
public:
    TWidthWatch(TOrvWebBrowser& Browser, const QString& Marker)
        : FBrowser(Browser), FMarker(Marker) {
        Browser.viewport()->installEventFilter(this);
    }
    int ChangesWithThePage = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Resize && FBrowser.document()->toPlainText().contains(FMarker))
            ++ChangesWithThePage;
        return false;
    }

private:
    TOrvWebBrowser& FBrowser;
    QString FMarker;
};

} // namespace

TEST(OrvWebBrowser, ALongPageIsLaidOutOnceAtTheWidthItKeeps) {
    std::string Long = "<BODY><P>first</P>";
    for (int i = 0; i < 3000; ++i) {
        if (i == 2900)
            Long += "<A NAME=\"HCOLL_LATE_2900\"></A>";
        Long += "<P>Hadith " + std::to_string(i) + " he said, <I>the deeds</I> are judged.</P>";
    }
    Long += "</BODY>";
    // Long in characters, yet one line on screen: the guess proves wrong.
    const std::string LongButShort =
        "<BODY><!--" + std::string(70000, 'x') + "--><P>one line</P></BODY>";

    TOrvWebBrowser Browser;
    Browser.resize(400, 300);
    Browser.show();
    QApplication::processEvents();
    const int FullWidth = Browser.viewport()->width();
    TWidthWatch Watch(Browser, "Hadith 2999");
    Browser.LoadHtml(Long);
    QApplication::processEvents();
    EXPECT_EQ(Watch.ChangesWithThePage, 0);
    EXPECT_TRUE(Browser.verticalScrollBar()->isVisible());
    EXPECT_EQ(Browser.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_LT(Browser.viewport()->width(), FullWidth);
    EXPECT_EQ(Browser.document()->pageSize().width(), Browser.viewport()->width());
    // Anchors near the end are reached as before.
    Browser.ScrollToAnchor("HCOLL_LATE");
    EXPECT_GT(Browser.verticalScrollBar()->value(), 0);
    const QPoint Middle(5, Browser.viewport()->height() / 2);
    EXPECT_NE(Browser.cursorForPosition(Middle).block().text().indexOf("Hadith 29"), -1);

    // The page that fits gives the bar back, and is laid out at the full width.
    Browser.LoadHtml(LongButShort);
    QApplication::processEvents();
    EXPECT_FALSE(Browser.verticalScrollBar()->isVisible());
    EXPECT_EQ(Browser.viewport()->width(), FullWidth);
    EXPECT_EQ(Browser.document()->pageSize().width(), FullWidth);
    EXPECT_EQ(Browser.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

namespace {

// A category page as the page templates make it: the page head, then every
// hadith in one table of the page's width, a short one and a long one right
// aligned (as a right-to-left collection's are) among them, each named.
std::string LongCategoryPage(int Count, const std::string& Word) {
    std::string Page = BuildPageHead(Word, "<BR>Item Count: " + std::to_string(Count)) +
                       "</TABLE>\r\n<BR><BR>\r\n<TABLE BORDER=0 WIDTH=100%>\r\n<TR><TD>\r\n"
                       "<FONT FACE=\"Verdana\" SIZE=\"2\">\r\n";
    for (int N = 1; N <= Count; ++N) {
        const std::string Align = N % 7 == 3 || N % 7 == 4 ? "RIGHT" : "LEFT";
        std::string Text = Word + " " + std::to_string(N) + ": ";
        while (N % 7 != 3 && Text.size() < 700)
            Text += "He said, <I>the deeds are judged by their intentions</I>, and more. ";
        Page += "<BR><A NAME=\"H" + std::to_string(N) + "\"></A><A HREF=\"X_" +
                std::to_string(N) + "\"><FONT COLOR=\"#006400\"><FONT FACE=\"Verdana\" SIZE=2>"
                "<B>Hadith #" + std::to_string(N) + "</B></FONT></A>\r\n"
                "<HR SIZE=1 NOSHADE COLOR=SILVER>\r\n</FONT>\r\n"
                "<TABLE BORDER=0><TR><TD ALIGN=\"" + Align + "\">\r\n"
                "<FONT FACE=\"Verdana\" SIZE=\"2\">\r\n" + Text + "\r\n</FONT>\r\n"
                "</TD></TR></TABLE>\r\n<BR>\r\n";
    }
    return Page + "</FONT>\r\n<HR SIZE=1 NOSHADE COLOR=SILVER>\r\n</TD></TR>\r\n</TABLE>\r\n</BODY>\r\n";
}

// The page as the view would take it in at once, with the view's font,
// measuring device and width.
std::unique_ptr<QTextDocument> AtOnce(const TOrvWebBrowser& Browser, const std::string& Page) {
    auto Doc = std::make_unique<QTextDocument>();
    Doc->setDefaultFont(Browser.document()->defaultFont());
    Doc->documentLayout()->setPaintDevice(Browser.viewport());
    Doc->setPageSize(QSizeF(0, 0)); // no layout before the width is known
    bool AsksCellHeights = false;
    Doc->setHtml(ViewHtml(QString::fromStdString(Page), &AsksCellHeights));
    AdjustPageFormats(*Doc);
    Doc->setTextWidth(Browser.document()->pageSize().width());
    if (AsksCellHeights)
        ApplyCellHeights(*Doc);
    return Doc;
}

// Doc drawn on a picture of the given size.
QImage Drawn(QTextDocument& Doc, QSize Size) {
    QImage Picture(Size, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    QPainter Painter(&Picture);
    Doc.drawContents(&Painter);
    return Picture;
}

// The page is read on a worker thread: wait by the clock, not by turns.
void UntilLaidOut(const TOrvWebBrowser& Browser) {
    QTest::qWaitFor([&] { return Browser.PageLaidOut(); }, 60000);
}

QString WithoutMarks(QString Text) {
    return Text.remove(QChar(0x200B)).trimmed();
}

// A view on screen with its first paint done.
std::unique_ptr<TOrvWebBrowser> ShownView(int Width, int Height) {
    auto View = std::make_unique<TOrvWebBrowser>();
    View->resize(Width, Height);
    View->show();
    QApplication::processEvents();
    return View;
}

} // namespace

TEST(OrvWebBrowser, ALongPageArrivesInStepsAndEndsAsThePageTakenInAtOnce) {
    const std::string Page = LongCategoryPage(400, "Faith");
    const auto View = ShownView(700, 400);
    TOrvWebBrowser& Browser = *View;
    Browser.LoadHtml(Page);
    EXPECT_EQ(Browser.Html(), Page);
    // The first screenful is there, the rest still to come.
    EXPECT_NE(Browser.cursorForPosition(QPoint(5, 5)).position(), 0);
    EXPECT_FALSE(Browser.PageLaidOut());
    UntilLaidOut(Browser);
    ASSERT_TRUE(Browser.PageLaidOut());

    auto Whole = AtOnce(Browser, Page);
    EXPECT_TRUE(WithoutMarks(Browser.toPlainText()) == WithoutMarks(Whole->toPlainText()));
    // What select all and copy give.
    Browser.selectAll();
    QTextCursor All(Whole.get());
    All.select(QTextCursor::Document);
    EXPECT_TRUE(WithoutMarks(Browser.textCursor().selection().toPlainText()) ==
                WithoutMarks(All.selection().toPlainText()));
    const auto Names = Browser.AnchorNames();
    ASSERT_EQ(Names.size(), 400u);
    EXPECT_EQ(Names.front(), "H1");
    EXPECT_EQ(Names.back(), "H400");
    // And it looks the same, to the pixel.
    const QSize Size(qCeil(Whole->pageSize().width()),
                     qCeil(Whole->documentLayout()->documentSize().height()));
    const QSizeF Laid = Browser.document()->documentLayout()->documentSize();
    EXPECT_EQ(Laid.width(), Size.width()); // no bar to scroll sideways
    EXPECT_EQ(Laid.height(), Size.height());
    EXPECT_TRUE(Drawn(*Browser.document(), Size) == Drawn(*Whole, Size));
}

TEST(OrvWebBrowser, TheTopOfAPageEndsAtATagOutsideEveryTable) {
    const QString Head = "<BODY><P>head</P><TABLE BORDER=0 WIDTH=100%><TR><TD>";
    const QString Tail = "</TD></TR></TABLE></BODY>";
    const struct {
        const char* Body;
        qsizetype BodyChars;
        const char* Top; // the body kept; null: no top
    } Cases[] = {
        // A table reached is kept whole.
        {"<P>one</P><TABLE><TR><TD>in</TD></TR></TABLE><P>two</P>", 12,
         "<P>one</P><TABLE><TR><TD>in</TD></TR></TABLE>"},
        // So is a table inside a table, and a comment.
        {"<P>one</P><TABLE><TR><TD><TABLE><TR><TD>in</TD></TR></TABLE></TD></TR></TABLE><P>two</P>", 12,
         "<P>one</P><TABLE><TR><TD><TABLE><TR><TD>in</TD></TR></TABLE></TD></TR></TABLE>"},
        {"<P>one</P><!-- <TABLE> <P>x</P> --><P>two</P><P>three</P>", 12,
         "<P>one</P><!-- <TABLE> <P>x</P> -->"},
        {"<P>one</P><P>two</P>", 3, "<P>one"},
        // A body no longer than asked for has no top of its own.
        {"<P>one</P><P>two</P>", 40, nullptr},
        {"<P>one</P><!-- never closed <P>two</P><P>three</P>", 12, nullptr},
    };
    for (const auto& Case : Cases) {
        const QString Page = Head + Case.Body + Tail;
        const QString Top = TopOfPage(Page, Case.BodyChars);
        if (!Case.Top) {
            EXPECT_TRUE(Top.isEmpty()) << Case.Body;
            continue;
        }
        // The page as TakeOutBody gives it, its body cut.
        QString Expected = TakeOutBody(Page);
        const qsizetype BodyAt = Expected.indexOf(Case.Body);
        ASSERT_GE(BodyAt, 0) << Case.Body;
        Expected.replace(BodyAt, qstrlen(Case.Body), Case.Top);
        EXPECT_EQ(Top.toStdString(), Expected.toStdString()) << Case.Body;
    }
    EXPECT_TRUE(TopOfPage("<BODY><P>" + QString(70000, 'x') + "</P></BODY>", 10).isEmpty());
}

TEST(OrvWebBrowser, ALongPageShowsItsTopWhileTheWholeIsReadAndKeepsThePlaceAndSelection) {
    const std::string Page = LongCategoryPage(400, "Faith");
    const auto View = ShownView(700, 400);
    TOrvWebBrowser& Browser = *View;
    Browser.LoadHtml(Page);
    // Before the event loop turns, only the top is in.
    EXPECT_FALSE(Browser.PageLaidOut());
    EXPECT_TRUE(Browser.toPlainText().contains("Faith 1:"));
    EXPECT_FALSE(Browser.toPlainText().contains("Faith 400:"));
    // The reader scrolls and selects on the top meanwhile.
    QScrollBar* Bar = Browser.verticalScrollBar();
    ASSERT_GT(Bar->maximum(), 100);
    Bar->setValue(100);
    const QString AtTop = Browser.cursorForPosition(QPoint(5, 5)).block().text();
    QTextCursor Selection(Browser.document());
    Selection.setPosition(Browser.cursorForPosition(QPoint(5, 5)).position());
    Selection.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 4);
    Browser.setTextCursor(Selection);
    const QString Selected = Browser.textCursor().selectedText();
    ASSERT_FALSE(Selected.isEmpty());

    UntilLaidOut(Browser);
    ASSERT_TRUE(Browser.PageLaidOut());
    EXPECT_TRUE(Browser.toPlainText().contains("Faith 400:"));
    EXPECT_EQ(Bar->value(), 100);
    EXPECT_EQ(Browser.cursorForPosition(QPoint(5, 5)).block().text().toStdString(), AtTop.toStdString());
    EXPECT_EQ(Browser.textCursor().selectedText().toStdString(), Selected.toStdString());
}

TEST(OrvWebBrowser, ALongPageReachesAnAnchorAndGivesWayToTheNextPage) {
    const auto View = ShownView(600, 300);
    TOrvWebBrowser& Browser = *View;
    // An anchor far down, asked for before that part is laid out.
    Browser.LoadHtml(LongCategoryPage(300, "Faith"));
    Browser.ScrollToAnchor("H290");
    EXPECT_NE(Browser.cursorForPosition(QPoint(5, 5)).block().text().indexOf("Hadith #290"), -1)
        << Browser.verticalScrollBar()->value() << " of " << Browser.verticalScrollBar()->maximum() << ": "
        << Browser.cursorForPosition(QPoint(5, 5)).block().text().toStdString();

    // Another page while this one is still arriving: only the new one is left.
    Browser.LoadHtml(LongCategoryPage(300, "Hope"));
    QApplication::processEvents();
    Browser.LoadHtml(LongCategoryPage(250, "Patience"));
    UntilLaidOut(Browser);
    const QString Text = Browser.toPlainText();
    EXPECT_TRUE(Text.contains("Patience 250:"));
    EXPECT_FALSE(Text.contains("Hope"));
    EXPECT_FALSE(Text.contains("Faith"));
    EXPECT_EQ(Browser.AnchorNames().size(), 250u);
    // The pages took turns: never two read at once.
    EXPECT_EQ(TPageIntake::MostReadAtOnce(), 1);

    // A view closed while its page arrives.
    auto Closing = std::make_unique<TOrvWebBrowser>();
    Closing->show();
    Closing->LoadHtml(LongCategoryPage(300, "Hope"));
    QApplication::processEvents();
    Closing.reset();
    QApplication::processEvents();
}

TEST(OrvWebBrowser, APageGivenUpWhileItIsReadIsNeverHandedOver) {
    QObject Receiver;
    bool Heard = false;
    TPageIntake Intake(ViewHtml(QString::fromStdString(LongCategoryPage(100, "Faith"))), {},
                       &Receiver, [&] { Heard = true; });
    Intake.Cancel();
    EXPECT_EQ(Intake.Take(), nullptr);
    // Its owner still hears that it is done, to let it go.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Heard; }, 60000));
    EXPECT_TRUE(Intake.Done());
}

TEST(OrvWebBrowser, ALongPageZoomedOrPrintedIsWhole) {
    const std::string Page = LongCategoryPage(300, "Faith");
    const auto View = ShownView(600, 300);
    TOrvWebBrowser& Browser = *View;
    Browser.LoadHtml(Page);
    Browser.SetZoom(150);
    UntilLaidOut(Browser);
    EXPECT_EQ(Browser.Html(), Page);
    // The page read on the worker is measured at the zoom too.
    EXPECT_EQ(LayoutScale(*Browser.document()), 1.5);
    EXPECT_TRUE(Browser.toPlainText().contains("Faith 300:"));
    Browser.ScrollToAnchor("H300");
    EXPECT_GT(Browser.verticalScrollBar()->value(), 0);

    const auto Printed = Browser.PageForPrinting();
    EXPECT_TRUE(WithoutMarks(Printed->toPlainText()) ==
                WithoutMarks(AtOnce(Browser, Page)->toPlainText()));
}
