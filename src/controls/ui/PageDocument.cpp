/*
 * Carries into a Qt rich-text document the parts of a page's HTML layout that the engine leaves
 * out, in three steps run in order. ViewHtml rewrites the HTML text before import, encoding each
 * requested cell height and vertical alignment as a block user state of height * 4 + alignment.
 * AdjustPageFormats then changes only the formats of the imported document: it handles nested
 * table widths and alignment, left-to-right direction, room above annotation marks and line-break
 * fonts, and deletes trailing breaks last. ApplyCellHeights runs once the layout exists, reads the
 * encoded state back and turns any missing height into cell padding.
 */
#include "controls/ui/PageDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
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

// Builds the style attribute that ViewHtml inserts into a TD tag, or returns an empty string when
// the tag has no positive HEIGHT. Only HEIGHT values of one to five digits match, so the encoded
// value stays well inside int. Example: HEIGHT="30" VALIGN=bottom gives 30 * 4 + 2 = 122, and
// HEIGHT=30 alone gives 121.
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
    // A missing VALIGN captures an empty string, which matches none of the names and keeps the
    // middle default.
    const QString V = VAlign.match(Attributes).captured(1).toLower();
    if (V == "top" || V == "baseline")
        Align = caTop;
    else if (V == "bottom")
        Align = caBottom;
    return QString(" STYLE=\"-qt-user-state:%1\"").arg(Pixels * 4 + Align);
}

// True for code points from 0x06D6 to 0x06ED except three excluded ones. This is the test for
// whether a block or fragment needs room above its line.
bool IsQuranicMark(QChar C) {
    return C.unicode() >= 0x06D6 && C.unicode() <= 0x06ED && C.unicode() != 0x06DD &&
           C.unicode() != 0x06DE && C.unicode() != 0x06E9;
}

// Left-to-right letters and no right-to-left ones.
bool OnlyLeftToRight(const QString& Text) {
    // Neutral characters such as digits, spaces and punctuation are skipped. Text with no strong
    // letters at all gives false, so such a paragraph keeps its inherited direction.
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

// Returns the padding the cell actually gets: its own top or bottom padding when set, otherwise
// the table-wide cell padding. Callers add to this value rather than to the raw property, so an
// unset padding is not taken as zero.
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
    // Only tables with a fixed total width and at least one column are changed.
    if (F.width().type() != QTextLength::FixedLength || Table.columns() <= 0)
        return;
    const int Columns = Table.columns();
    QList<QTextLength> Constraints = F.columnWidthConstraints();
    // Resizing pads missing constraints with default variable lengths, which the loop below counts
    // as open.
    Constraints.resize(Columns);
    // This is the width left for content after the borders, the spacing between and around the
    // columns, and the padding on both sides of each column. Example: width 300, border 1, spacing
    // 2, padding 3, and two columns with one fixed at 100 give 300 - 2 - 6 - 12 - 100 = 180 for
    // the one open column.
    qreal Free = F.width().rawValue() - 2 * F.border() - (Columns + 1) * F.cellSpacing() -
                 2 * Columns * F.cellPadding();
    int Open = 0;
    for (const QTextLength& C : Constraints) {
        if (C.type() == QTextLength::FixedLength)
            Free -= C.rawValue();
        else
            ++Open;
    }
    // Open is positive whenever this assignment runs, since each non-fixed constraint was counted.
    // A negative remainder gives the open columns zero width.
    for (QTextLength& C : Constraints)
        if (C.type() != QTextLength::FixedLength)
            C = QTextLength(QTextLength::FixedLength, std::max<qreal>(0, Free / Open));
    F.setColumnWidthConstraints(Constraints);
    // Clearing the width leaves the default variable length, so the engine no longer stretches the
    // table and the fixed columns decide its width.
    F.setWidth(QTextLength());
    Table.setFormat(F);
}

// The table's cells all align their text right, or all centre it.
void AlignLikeItsCells(QTextTable& Table) {
    QTextTableFormat F = Table.format();
    // Only one-column tables of variable width qualify.
    if (F.width().type() != QTextLength::VariableLength || Table.columns() != 1)
        return;
    Qt::Alignment Common;
    for (int Row = 0; Row < Table.rows(); ++Row) {
        const QTextTableCell Cell = Table.cellAt(Row, 0);
        const Qt::Alignment A =
            Table.document()->findBlock(Cell.firstPosition()).blockFormat().alignment() &
            (Qt::AlignRight | Qt::AlignHCenter);
        // A row with neither right nor centred alignment, or one that differs from the earlier
        // rows, leaves the table unchanged.
        if (!A || (Row > 0 && A != Common))
            return;
        Common = A;
    }
    // Only the horizontal bits are replaced, so the table's vertical alignment is kept.
    F.setAlignment((F.alignment() & ~Qt::AlignHorizontal_Mask) | Common);
    Table.setFormat(F);
}

// Walks the frame tree depth first. A table is adjusted only when its parent frame is itself a
// table, that is, when it sits inside a cell. Top-level tables are left alone but are still
// searched for nested ones.
void AdjustTables(QTextFrame& Frame) {
    for (QTextFrame* Child : Frame.childFrames()) {
        auto* Table = qobject_cast<QTextTable*>(Child);
        if (Table && qobject_cast<QTextTable*>(&Frame)) {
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
        // Each marked fragment is shaped separately, in its own font and on the layout's paint
        // device, so the glyph metrics match what the view draws.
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
            // Top becomes the highest ink top of any glyph relative to the line's top. It starts
            // at 0, so glyphs that stay inside the line contribute nothing.
            for (qsizetype I = 0; I < Glyphs.size() && I < Positions.size(); ++I)
                Top = std::min(Top, Positions[I].y() + Font.boundingRect(Glyphs[I]).top());
        }
    }
    // The value is negated and rounded up to whole units: an ink top at -3.2 gives 4, and no
    // overflow gives 0.
    return std::max<qreal>(0, std::ceil(-Top));
}

void MakeRoomForMarks(QTextDocument& Doc, const QTextBlock& Block) {
    const qreal Overflow = MarkOverflow(Block, Doc);
    if (Overflow <= 0)
        return;
    QTextCursor Cursor(Block);
    // When the block opens a table cell, the room goes into the cell's top padding, added to the
    // padding the cell already has. Any other block, including later blocks of a cell, gets a
    // larger top margin instead.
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
        // A break fragment qualifies only when the fragment before it holds text that does not end
        // in a break and its font differs. That earlier fragment's whole character format is then
        // copied onto the single break character.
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
    // A block of more than one character that ends in a break records the position of that final
    // break. A block holding only a break keeps it. AdjustPageFormats deletes the recorded breaks
    // after all blocks are walked.
    if (Text.size() > 1 && Text.endsWith(QChar::LineSeparator))
        Removals.push_back(Block.position() + static_cast<int>(Text.size()) - 1);
}

// Text of the smallest sizes a page asks for (FONT SIZE=1 and below) is
// drawn at the smallest size a browser uses, 10 px against its 12 px base
// text here, so the print under the page head stays readable. Fragments
// are collected first: a format change splits the fragments walked.
void RaiseSmallPrint(QTextDocument& Doc, const QTextBlock& Block) {
    // Example: a 12-point default font gives a least size of 10 points.
    const qreal Least = Doc.defaultFont().pointSizeF() * 10 / 12;
    std::vector<std::pair<QTextFragment, QTextCharFormat>> Small;
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
        const QTextFragment Fragment = It.fragment();
        QTextCharFormat F = Fragment.charFormat();
        // Only fragments whose size comes from a size adjustment of -2 or lower, and which are
        // still below the least size, are changed.
        if (!F.hasProperty(QTextFormat::FontSizeAdjustment) ||
            F.intProperty(QTextFormat::FontSizeAdjustment) > -2 || F.font().pointSizeF() >= Least)
            continue;
        // The adjustment is cleared so that the explicit point size alone sets the size.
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

} // namespace

QString ViewHtml(const QString& Page, bool* AsksCellHeights) {
    QString Html = Page;
    static const QRegularExpression EmptyAnchor(R"((<A\s+NAME\s*=[^>]*>)\s*</A>)",
                                                QRegularExpression::CaseInsensitiveOption);
    // An empty named anchor gets a zero-width space entity between its tags, and the captured
    // opening tag is kept as it is.
    Html.replace(EmptyAnchor, "\\1&#8203;</A>");

    static const QRegularExpression Cell(R"(<TD\b([^>]*)>)",
                                         QRegularExpression::CaseInsensitiveOption);
    bool Asks = false;
    QString Out;
    qsizetype Done = 0;
    // Output is built only once a cell asks for a height. Text up to each such tag's closing '>'
    // is copied and the style is inserted before that '>'. Done then moves to the '>' so it is
    // copied with the next piece. Pages with no such cells return Html itself.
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

void AdjustPageFormats(QTextDocument& Doc) {
    // Table formats are adjusted first, before any block is walked.
    AdjustTables(*Doc.rootFrame());
    std::vector<int> Removals;
    for (QTextBlock Block = Doc.begin(); Block.isValid(); Block = Block.next()) {
        // The text is read before this block's formats change. Format changes leave the text as it
        // is, so the later checks still see it.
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
    // Breaks are deleted from the last position back, so each deletion shifts only text that lies
    // after the positions still waiting. Deleting during the walk would also move the blocks not
    // yet visited.
    for (auto It = Removals.rbegin(); It != Removals.rend(); ++It) {
        Cursor.setPosition(*It);
        Cursor.deleteChar();
    }
}

void ApplyCellHeights(QTextDocument& Doc) {
    QAbstractTextDocumentLayout* Layout = Doc.documentLayout();
    std::vector<QTextTable*> Tables;
    // Collects every table at any depth, using an explicit stack, before any cell format changes.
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
                // cellAt returns the spanning cell for every place it covers. Only its top-left
                // place is handled, so each cell is padded once.
                if (Cell.row() != Row || Cell.column() != Column)
                    continue; // a spanned place
                const QTextBlock First = Doc.findBlock(Cell.firstPosition());
                const int State = First.userState();
                // Blocks without a user state report -1, and ViewHtml writes only values of 4 or
                // more, so cells that asked for no height are skipped.
                if (State < 4)
                    continue;
                const QTextBlock Last = Doc.findBlock(Cell.lastPosition());
                // Content height is measured from the laid-out block rectangles, from the top of
                // the first block to the bottom of the last, which is why the layout must exist.
                const qreal Content = Layout->blockBoundingRect(Last).bottom() -
                                      Layout->blockBoundingRect(First).top();
                const qreal Top = EffectivePadding(Cell, *Table, true);
                const qreal Bottom = EffectivePadding(Cell, *Table, false);
                // State / 4 is integer division and recovers the pixel height. Example: state 161
                // asks for 40 with middle alignment. With 20 of content and 2 + 2 padding, Extra
                // is 16 and Above is 8, so both paddings become 10. Top alignment puts all the
                // extra below, and bottom alignment puts it all above.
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
