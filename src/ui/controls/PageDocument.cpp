#include "ui/controls/PageDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The user state of a cell's first block: height * 4 + vertical alignment.
enum TCellAlign { caTop = 0, caMiddle = 1, caBottom = 2 };

QString CellHeightStyle(const QString& Attributes) {
    static const QRegularExpression Height(R"(\bHEIGHT\s*=\s*["']?\s*(\d{1,5})\b)",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression VAlign(R"(\bVALIGN\s*=\s*["']?\s*([A-Za-z]+))",
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch H = Height.match(Attributes);
    if (!H.hasMatch())
        return QString();
    const int Pixels = H.captured(1).toInt();
    if (Pixels <= 0)
        return QString();
    // A browser centres cell content unless asked otherwise ("center" included).
    int Align = caMiddle;
    const QString V = VAlign.match(Attributes).captured(1).toLower();
    if (V == "top" || V == "baseline")
        Align = caTop;
    else if (V == "bottom")
        Align = caBottom;
    return QString(" STYLE=\"-qt-user-state:%1\"").arg(Pixels * 4 + Align);
}

bool IsQuranicMark(QChar C) {
    return C.unicode() >= 0x06D6 && C.unicode() <= 0x06ED && C.unicode() != 0x06DD &&
           C.unicode() != 0x06DE && C.unicode() != 0x06E9;
}

// Left-to-right letters and no right-to-left ones.
bool OnlyLeftToRight(const QString& Text) {
    bool Left = false;
    for (const QChar C : Text) {
        switch (C.direction()) {
        case QChar::DirL:
            Left = true;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            return false;
        default:
            break;
        }
    }
    return Left;
}

qreal EffectivePadding(const QTextTableCell& Cell, const QTextTable& Table, bool Top) {
    const QTextTableCellFormat F = Cell.format().toTableCellFormat();
    const int Property =
        Top ? QTextFormat::TableCellTopPadding : QTextFormat::TableCellBottomPadding;
    if (F.hasProperty(Property))
        return Top ? F.topPadding() : F.bottomPadding();
    return Table.format().cellPadding();
}

// A fixed-width table inside a cell is stretched to the cell by the engine;
// with an automatic width and fixed columns it keeps the width it asks for.
void KeepFixedWidth(QTextTable& Table) {
    QTextTableFormat F = Table.format();
    if (F.width().type() != QTextLength::FixedLength || Table.columns() <= 0)
        return;
    const int Columns = Table.columns();
    QList<QTextLength> Constraints = F.columnWidthConstraints();
    Constraints.resize(Columns);
    qreal Free = F.width().rawValue() - 2 * F.border() - (Columns + 1) * F.cellSpacing() -
                 2 * Columns * F.cellPadding();
    int Open = 0;
    for (const QTextLength& C : Constraints) {
        if (C.type() == QTextLength::FixedLength)
            Free -= C.rawValue();
        else
            ++Open;
    }
    for (QTextLength& C : Constraints)
        if (C.type() != QTextLength::FixedLength)
            C = QTextLength(QTextLength::FixedLength, std::max<qreal>(0, Free / Open));
    F.setColumnWidthConstraints(Constraints);
    F.setWidth(QTextLength());
    Table.setFormat(F);
}

// The table's cells all align their text right, or all centre it.
void AlignLikeItsCells(QTextTable& Table) {
    QTextTableFormat F = Table.format();
    if (F.width().type() != QTextLength::VariableLength || Table.columns() != 1)
        return;
    Qt::Alignment Common;
    for (int Row = 0; Row < Table.rows(); ++Row) {
        const QTextTableCell Cell = Table.cellAt(Row, 0);
        const Qt::Alignment A =
            Table.document()->findBlock(Cell.firstPosition()).blockFormat().alignment() &
            (Qt::AlignRight | Qt::AlignHCenter);
        if (!A || (Row > 0 && A != Common))
            return;
        Common = A;
    }
    F.setAlignment((F.alignment() & ~Qt::AlignHorizontal_Mask) | Common);
    Table.setFormat(F);
}

// Tables from Body on in the root frame are in the page's body table, taken
// out of it (see ViewHtml).
void AdjustTables(QTextFrame& Frame, int Body = -1) {
    for (QTextFrame* Child : Frame.childFrames()) {
        auto* Table = qobject_cast<QTextTable*>(Child);
        if (Table && (qobject_cast<QTextTable*>(&Frame) ||
                      (Body >= 0 && Child->firstPosition() > Body))) {
            KeepFixedWidth(*Table);
            AlignLikeItsCells(*Table);
        }
        AdjustTables(*Child);
    }
}

// How far the ink of Block's marked text reaches above the top of its line.
// Each run of one format is shaped in its own font, on the view's device.
qreal MarkOverflow(const QTextBlock& Block, const QTextDocument& Doc) {
    qreal Top = 0;
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
        const QTextFragment Fragment = It.fragment();
        const QString Text = Fragment.text();
        if (!std::any_of(Text.begin(), Text.end(), IsQuranicMark))
            continue;
        QTextLayout Layout(Text, Fragment.charFormat().font(), Doc.documentLayout()->paintDevice());
        Layout.beginLayout();
        QTextLine Line = Layout.createLine();
        if (Line.isValid())
            Line.setLineWidth(1e6);
        Layout.endLayout();
        for (const QGlyphRun& Run : Layout.glyphRuns()) {
            const QRawFont Font = Run.rawFont();
            const QList<quint32> Glyphs = Run.glyphIndexes();
            const QList<QPointF> Positions = Run.positions();
            for (qsizetype I = 0; I < Glyphs.size() && I < Positions.size(); ++I)
                Top = std::min(Top, Positions[I].y() + Font.boundingRect(Glyphs[I]).top());
        }
    }
    return std::max<qreal>(0, std::ceil(-Top));
}

void MakeRoomForMarks(QTextDocument& Doc, const QTextBlock& Block) {
    const qreal Overflow = std::ceil(MarkOverflow(Block, Doc) / LayoutScale(Doc));
    if (Overflow <= 0)
        return;
    QTextCursor Cursor(Block);
    if (QTextTable* Table = Cursor.currentTable()) {
        QTextTableCell Cell = Table->cellAt(Block.position());
        if (Cell.isValid() && Cell.firstPosition() == Block.position()) {
            QTextTableCellFormat F = Cell.format().toTableCellFormat();
            F.setTopPadding(EffectivePadding(Cell, *Table, true) + Overflow);
            Cell.setFormat(F);
            return;
        }
    }
    QTextBlockFormat F = Block.blockFormat();
    F.setTopMargin(F.topMargin() + Overflow);
    Cursor.setBlockFormat(F);
}

// Line breaks as a browser lays them out: a break that ends a line of text
// takes that text's font (left in a larger inherited font it would make the
// line taller than its text), and a break that ends a paragraph opens no
// empty line after it. Positions of the breaks to remove go to Removals.
void FitLineBreaks(QTextDocument& Doc, const QTextBlock& Block, std::vector<int>& Removals) {
    QTextCharFormat Before;
    bool AfterText = false;
    std::vector<std::pair<int, QTextCharFormat>> Breaks;
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
        const QTextFragment Fragment = It.fragment();
        const QString Text = Fragment.text();
        if (AfterText && Text.startsWith(QChar::LineSeparator) &&
            Before.font() != Fragment.charFormat().font())
            Breaks.emplace_back(Fragment.position(), Before);
        Before = Fragment.charFormat();
        AfterText = !Text.endsWith(QChar::LineSeparator);
    }
    // Formats change only after the walk: a change splits the fragments walked.
    QTextCursor Cursor(&Doc);
    for (const auto& [Position, Format] : Breaks) {
        Cursor.setPosition(Position);
        Cursor.setPosition(Position + 1, QTextCursor::KeepAnchor);
        Cursor.setCharFormat(Format);
    }
    const QString Text = Block.text();
    if (Text.size() > 1 && Text.endsWith(QChar::LineSeparator))
        Removals.push_back(Block.position() + static_cast<int>(Text.size()) - 1);
}

// Text of the smallest sizes a page asks for (FONT SIZE=1 and below) is
// drawn at the smallest size a browser uses, 10 px against its 12 px base
// text here, so the print under the page head stays readable. Fragments
// are collected first: a format change splits the fragments walked.
void RaiseSmallPrint(QTextDocument& Doc, const QTextBlock& Block) {
    const qreal Least = Doc.defaultFont().pointSizeF() * 10 / 12;
    std::vector<std::pair<QTextFragment, QTextCharFormat>> Small;
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
        const QTextFragment Fragment = It.fragment();
        QTextCharFormat F = Fragment.charFormat();
        if (!F.hasProperty(QTextFormat::FontSizeAdjustment) ||
            F.intProperty(QTextFormat::FontSizeAdjustment) > -2 || F.font().pointSizeF() >= Least)
            continue;
        F.clearProperty(QTextFormat::FontSizeAdjustment);
        F.setFontPointSize(Least);
        Small.emplace_back(Fragment, F);
    }
    QTextCursor Cursor(&Doc);
    for (const auto& [Fragment, Format] : Small) {
        Cursor.setPosition(Fragment.position());
        Cursor.setPosition(Fragment.position() + Fragment.length(), QTextCursor::KeepAnchor);
        Cursor.setCharFormat(Format);
    }
}

// The measuring device of a zoomed document; a child of the document, so it
// lives as long as the layout that measures on it.
class TZoomDevice : public QObject {
public:
    TZoomDevice(QTextDocument* Doc, double Dpi) : QObject(Doc), Image(1, 1, QImage::Format_RGB32) {
        const int DotsPerMeter = static_cast<int>(std::lround(Dpi / 0.0254));
        Image.setDotsPerMeterX(DotsPerMeter);
        Image.setDotsPerMeterY(DotsPerMeter);
    }
    QImage Image;
};

TZoomDevice* ZoomDeviceOf(const QTextDocument& Doc) {
    for (QObject* Child : Doc.children())
        if (auto* Device = dynamic_cast<TZoomDevice*>(Child))
            return Device;
    return nullptr;
}

// The user state of the first block of a page body taken out of its table
// (see ViewHtml); AdjustPageFormats finds it and clears it.
constexpr int BodyMark = 0x7AB0D7;

// The opening of the one-cell table of the page's full width that the page
// templates wrap the rest of a page in.
const QRegularExpression& BodyTableStart() {
    static const QRegularExpression Start(R"(<TABLE BORDER=0 WIDTH=100%>\s*<TR>\s*<TD>)",
                                          QRegularExpression::CaseInsensitiveOption);
    return Start;
}

// A tag name of a table part, case-insensitively, at Text[At] (after "<" or "</").
bool TagIs(QStringView Text, qsizetype At, QLatin1StringView Name) {
    if (At + Name.size() > Text.size() ||
        Text.mid(At, Name.size()).compare(Name, Qt::CaseInsensitive) != 0)
        return false;
    if (At + Name.size() == Text.size())
        return true;
    const QChar After = Text[At + Name.size()];
    return !After.isLetterOrNumber();
}

// Where the one-cell body table of Html opens and where its closing tags
// begin and end, when the page ends with one (only closing BODY and HTML tags
// after it). Table tags are counted to find it; a comment is skipped.
struct TBodyTable {
    qsizetype Open = -1;
    qsizetype OpenEnd = -1;
    qsizetype Close = -1;
    qsizetype CloseEnd = -1;
};

TBodyTable FindBodyTable(QStringView Html) {
    static const QRegularExpression Tail(
        R"(</TD>\s*</TR>\s*</TABLE>\s*(?:</BODY>\s*)?(?:</HTML>\s*)?$)",
        QRegularExpression::CaseInsensitiveOption);
    const qsizetype TailFrom = std::max<qsizetype>(0, Html.size() - 200);
    const QRegularExpressionMatch End = Tail.match(Html.mid(TailFrom));
    if (!End.hasMatch())
        return {};
    TBodyTable Found;
    Found.Close = TailFrom + End.capturedStart(0);
    Found.CloseEnd = TailFrom + End.capturedStart(0) +
                     End.capturedView(0).indexOf(QLatin1StringView("</TABLE>"), 0,
                                                 Qt::CaseInsensitive) +
                     8;
    int Depth = 0;
    int Rows = 0;
    int Cells = 0;
    qsizetype Open = -1;
    for (qsizetype At = Html.indexOf(u'<'); At >= 0 && At < Found.CloseEnd;
         At = Html.indexOf(u'<', At + 1)) {
        if (Html.mid(At, 4) == u"<!--") {
            const qsizetype CommentEnd = Html.indexOf(u"-->", At + 4);
            if (CommentEnd < 0)
                return {};
            At = CommentEnd + 2;
            continue;
        }
        const bool Closing = At + 1 < Html.size() && Html[At + 1] == u'/';
        const qsizetype Name = At + (Closing ? 2 : 1);
        if (TagIs(Html, Name, QLatin1StringView("TABLE"))) {
            if (!Closing) {
                if (Depth == 0) {
                    Open = At;
                    Rows = Cells = 0;
                }
                ++Depth;
            } else if (--Depth < 0) {
                return {};
            }
        } else if (!Closing && Depth == 1 && TagIs(Html, Name, QLatin1StringView("TR"))) {
            ++Rows;
        } else if (!Closing && Depth == 1 &&
                   (TagIs(Html, Name, QLatin1StringView("TD")) ||
                    TagIs(Html, Name, QLatin1StringView("TH")))) {
            ++Cells;
        }
    }
    // The last table closed must be the one opened last at the top, with one cell.
    if (Depth != 0 || Open < 0 || Rows != 1 || Cells != 1)
        return {};
    const QRegularExpressionMatch Start =
        BodyTableStart().match(Html, Open, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
    if (!Start.hasMatch())
        return {};
    Found.Open = Open;
    Found.OpenEnd = Start.capturedEnd(0);
    return Found;
}

// How far the body table sets its cell's content in from the page's edges.
struct TBodyInset {
    qreal Side = 0;
    qreal Top = 0;
    qreal Bottom = 0;
};

const TBodyInset& BodyInset() {
    static const TBodyInset Inset = [] {
        QTextDocument Doc;
        Doc.setHtml("<TABLE BORDER=0 WIDTH=100%><TR><TD>x</TD></TR></TABLE>");
        TBodyInset I;
        for (QTextFrame* Child : Doc.rootFrame()->childFrames())
            if (auto* Table = qobject_cast<QTextTable*>(Child)) {
                const QTextTableFormat F = Table->format();
                const qreal Around = F.border() + F.padding() + F.cellSpacing() + F.border();
                const QTextTableCell Cell = Table->cellAt(0, 0);
                const QTextTableCellFormat C = Cell.format().toTableCellFormat();
                I.Side = F.leftMargin() + Around +
                         (C.hasProperty(QTextFormat::TableCellLeftPadding) ? C.leftPadding()
                                                                           : F.cellPadding());
                I.Top = F.topMargin() + Around + EffectivePadding(Cell, *Table, true);
                I.Bottom = F.bottomMargin() + Around + EffectivePadding(Cell, *Table, false);
            }
        return I;
    }();
    return Inset;
}

// The position of the body taken out of its table, -1 if none; the mark is
// cleared from every block that carries it.
int TakeBodyMark(QTextDocument& Doc) {
    int Body = -1;
    for (QTextBlock Block = Doc.begin(); Block.isValid(); Block = Block.next())
        if (Block.userState() == BodyMark) {
            if (Body < 0)
                Body = Block.position();
            Block.setUserState(-1);
        }
    return Body;
}

// The root frame's blocks and tables from Body on are set in from the sides
// as the body table's cell set them, the first from the top. The engine places a right-aligned or centred table of the
// root frame as if the frame had no left margin (inside the cell there was
// none), and counts a block's right margin into the page's width: so the
// root frame's left margin moves to its items, and the body's right inset
// goes to the root frame, the items before the body giving it back.
void InsetBody(QTextDocument& Doc, int Body) {
    const TBodyInset& I = BodyInset();
    QTextFrame* Root = Doc.rootFrame();
    QTextFrameFormat RootFormat = Root->frameFormat();
    const qreal Left = RootFormat.leftMargin();
    RootFormat.setLeftMargin(0);
    RootFormat.setRightMargin(RootFormat.rightMargin() + I.Side);
    // The body ends the page.
    RootFormat.setBottomMargin(RootFormat.bottomMargin() + I.Bottom);
    Root->setFrameFormat(RootFormat);
    struct TItem {
        QTextFrame* Frame;
        QTextBlock Block;
        bool InBody;
    };
    std::vector<TItem> Items;
    for (auto It = Root->begin(); !It.atEnd(); ++It) {
        QTextFrame* Frame = It.currentFrame();
        const int Position = Frame ? Frame->firstPosition() : It.currentBlock().position();
        Items.push_back({Frame, Frame ? QTextBlock() : It.currentBlock(), Position >= Body});
    }
    QTextCursor Cursor(&Doc);
    bool First = true;
    for (size_t N = 0; N < Items.size(); ++N) {
        const TItem& Item = Items[N];
        const qreal Side = Item.InBody ? I.Side : 0;
        const qreal RightSide = Item.InBody ? 0 : -I.Side;
        const qreal Top = Item.InBody && First ? I.Top : 0;
        if (Item.InBody)
            First = false;
        if (Item.Frame) {
            QTextFrameFormat F = Item.Frame->frameFormat();
            F.setLeftMargin(F.leftMargin() + Left + Side);
            F.setRightMargin(F.rightMargin() + RightSide);
            F.setTopMargin(F.topMargin() + Top);
            Item.Frame->setFrameFormat(F);
        } else {
            QTextBlockFormat F = Item.Block.blockFormat();
            F.setLeftMargin(F.leftMargin() + Left + Side);
            F.setRightMargin(F.rightMargin() + RightSide);
            F.setTopMargin(F.topMargin() + Top);
            Cursor.setPosition(Item.Block.position());
            Cursor.setBlockFormat(F);
        }
    }
}

} // namespace

double ScreenDpi() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->logicalDotsPerInchY() : 96.0;
}

void SetDocumentZoom(QTextDocument& Doc, int Percent) {
    SetDocumentZoom(Doc, Percent, ScreenDpi());
}

void SetDocumentZoom(QTextDocument& Doc, int Percent, double Dpi) {
    QAbstractTextDocumentLayout* Layout = Doc.documentLayout();
    TZoomDevice* Old = ZoomDeviceOf(Doc);
    if (Percent == 100) {
        if (Old && Layout->paintDevice() == &Old->Image)
            Layout->setPaintDevice(nullptr);
    } else {
        auto* Device = new TZoomDevice(&Doc, Dpi * Percent / 100.0);
        Layout->setPaintDevice(&Device->Image);
    }
    delete Old;
    Doc.markContentsDirty(0, Doc.characterCount());
}

double LayoutScale(const QTextDocument& Doc) {
    const QPaintDevice* Device = Doc.documentLayout()->paintDevice();
    const TZoomDevice* Zoom = ZoomDeviceOf(Doc);
    if (!Device || !Zoom || Device != &Zoom->Image)
        return 1.0;
    return Device->logicalDpiY() / 96.0;
}

QString ViewHtml(const QString& Page, bool* AsksCellHeights) {
    QString Html = Page;
    static const QRegularExpression EmptyAnchor(R"((<A\s+NAME\s*=[^>]*>)\s*</A>)",
                                                QRegularExpression::CaseInsensitiveOption);
    Html.replace(EmptyAnchor, "\\1&#8203;</A>");

    static const QRegularExpression Cell(R"(<TD\b([^>]*)>)",
                                         QRegularExpression::CaseInsensitiveOption);
    bool Asks = false;
    QString Out;
    qsizetype Done = 0;
    for (auto It = Cell.globalMatch(Html); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        const QString Style = CellHeightStyle(M.captured(1));
        if (Style.isEmpty())
            continue;
        if (!Asks)
            Out.reserve(Html.size() + 64);
        Asks = true;
        const qsizetype Close = M.capturedEnd(0) - 1;
        Out += QStringView(Html).mid(Done, Close - Done);
        Out += Style;
        Done = Close;
    }
    if (AsksCellHeights)
        *AsksCellHeights = Asks;
    if (!Asks)
        return Html;
    Out += QStringView(Html).mid(Done);
    return Out;
}

namespace {

// Html with the body table's content up to BodyEnd taken out of the table.
QString BodyOutOfTable(const QString& Html, const TBodyTable& Body, qsizetype BodyEnd) {
    // The alignment is the one a cell gives its blocks.
    QString Out;
    Out.reserve(Body.Open + (BodyEnd - Body.OpenEnd) + (Html.size() - Body.CloseEnd) + 64);
    Out += QStringView(Html).left(Body.Open);
    Out += QString("<DIV ALIGN=LEFT STYLE=\"text-align:left; -qt-user-state:%1\">").arg(BodyMark);
    Out += QStringView(Html).mid(Body.OpenEnd, BodyEnd - Body.OpenEnd);
    Out += QLatin1StringView("</DIV>");
    Out += QStringView(Html).mid(Body.CloseEnd);
    return Out;
}

} // namespace

QString TakeOutBody(const QString& Html) {
    const TBodyTable Body = FindBodyTable(Html);
    if (Body.Open < 0)
        return Html;
    return BodyOutOfTable(Html, Body, Body.Close);
}

QString TopOfPage(const QString& Html, qsizetype BodyChars) {
    const TBodyTable Body = FindBodyTable(Html);
    if (Body.Open < 0)
        return {};
    int Depth = 0;
    for (qsizetype At = Html.indexOf(u'<', Body.OpenEnd); At >= 0 && At < Body.Close;
         At = Html.indexOf(u'<', At + 1)) {
        if (QStringView(Html).mid(At, 4) == u"<!--") {
            const qsizetype CommentEnd = Html.indexOf(u"-->", At + 4);
            if (CommentEnd < 0)
                return {};
            At = CommentEnd + 2;
            continue;
        }
        // Cut between two tags outside every table: what is left open there
        // (a font, a paragraph) the engine closes at the end.
        if (Depth == 0 && At - Body.OpenEnd >= BodyChars)
            return BodyOutOfTable(Html, Body, At);
        const bool Closing = At + 1 < Html.size() && Html[At + 1] == u'/';
        if (TagIs(Html, At + (Closing ? 2 : 1), QLatin1StringView("TABLE")))
            Depth += Closing ? -1 : 1;
    }
    return {};
}

void AdjustPageFormats(QTextDocument& Doc) {
    const int Body = TakeBodyMark(Doc);
    if (Body >= 0)
        InsetBody(Doc, Body);
    AdjustTables(*Doc.rootFrame(), Body);
    std::vector<int> Removals;
    for (QTextBlock Block = Doc.begin(); Block.isValid(); Block = Block.next()) {
        const QString Text = Block.text();
        RaiseSmallPrint(Doc, Block);
        if (Text.contains(QChar::LineSeparator))
            FitLineBreaks(Doc, Block, Removals);
        if (Block.blockFormat().layoutDirection() == Qt::RightToLeft && OnlyLeftToRight(Text)) {
            QTextBlockFormat F = Block.blockFormat();
            F.setLayoutDirection(Qt::LeftToRight);
            QTextCursor(Block).setBlockFormat(F);
        }
        if (std::any_of(Text.begin(), Text.end(), IsQuranicMark))
            MakeRoomForMarks(Doc, Block);
    }
    QTextCursor Cursor(&Doc);
    for (auto It = Removals.rbegin(); It != Removals.rend(); ++It) {
        Cursor.setPosition(*It);
        Cursor.deleteChar();
    }
}

void ApplyCellHeights(QTextDocument& Doc) {
    QAbstractTextDocumentLayout* Layout = Doc.documentLayout();
    const qreal Scale = LayoutScale(Doc);
    std::vector<QTextTable*> Tables;
    std::vector<QTextFrame*> Pending{Doc.rootFrame()};
    while (!Pending.empty()) {
        QTextFrame* Frame = Pending.back();
        Pending.pop_back();
        for (QTextFrame* Child : Frame->childFrames()) {
            if (auto* Table = qobject_cast<QTextTable*>(Child))
                Tables.push_back(Table);
            Pending.push_back(Child);
        }
    }
    for (QTextTable* Table : Tables)
        for (int Row = 0; Row < Table->rows(); ++Row)
            for (int Column = 0; Column < Table->columns(); ++Column) {
                QTextTableCell Cell = Table->cellAt(Row, Column);
                if (Cell.row() != Row || Cell.column() != Column)
                    continue; // a spanned place
                const QTextBlock First = Doc.findBlock(Cell.firstPosition());
                const int State = First.userState();
                if (State < 4)
                    continue;
                const QTextBlock Last = Doc.findBlock(Cell.lastPosition());
                const qreal Content = (Layout->blockBoundingRect(Last).bottom() -
                                       Layout->blockBoundingRect(First).top()) /
                                      Scale;
                const qreal Top = EffectivePadding(Cell, *Table, true);
                const qreal Bottom = EffectivePadding(Cell, *Table, false);
                const qreal Extra = State / 4 - (Content + Top + Bottom);
                if (Extra <= 0)
                    continue;
                const qreal Above = State % 4 == caTop      ? 0
                                    : State % 4 == caBottom ? Extra
                                                            : std::floor(Extra / 2);
                QTextTableCellFormat F = Cell.format().toTableCellFormat();
                F.setTopPadding(Top + Above);
                F.setBottomPadding(Bottom + Extra - Above);
                Cell.setFormat(F);
            }
}

void ScaleBackgroundPictures(QTextDocument& Doc, double Factor) {
    if (Factor == 1.0)
        return;
    auto Scaled = [Factor](const QBrush& Brush, QBrush& Out) {
        if (Brush.style() != Qt::TexturePattern || Brush.textureImage().isNull())
            return false;
        const QImage& Picture = Brush.textureImage();
        Out = QBrush(Picture.scaled(std::max(1, qRound(Picture.width() * Factor)),
                                    std::max(1, qRound(Picture.height() * Factor)),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return true;
    };
    std::vector<QTextFrame*> Pending{Doc.rootFrame()};
    while (!Pending.empty()) {
        QTextFrame* Frame = Pending.back();
        Pending.pop_back();
        QBrush Brush;
        QTextFrameFormat FrameFormat = Frame->frameFormat();
        if (Scaled(FrameFormat.background(), Brush)) {
            FrameFormat.setBackground(Brush);
            Frame->setFrameFormat(FrameFormat);
        }
        if (auto* Table = qobject_cast<QTextTable*>(Frame))
            for (int Row = 0; Row < Table->rows(); ++Row)
                for (int Column = 0; Column < Table->columns(); ++Column) {
                    QTextTableCell Cell = Table->cellAt(Row, Column);
                    if (Cell.row() != Row || Cell.column() != Column)
                        continue;
                    QTextCharFormat F = Cell.format();
                    if (Scaled(F.background(), Brush)) {
                        F.setBackground(Brush);
                        Cell.setFormat(F);
                    }
                }
        for (QTextFrame* Child : Frame->childFrames())
            Pending.push_back(Child);
    }
}
