/*
 * Turns a QTreeWidget into a flat, single-selection report list. Each top-level item keeps a
 * pointer-sized value in DataRole on column 0, and its column texts come from splitting one string
 * at DelimChar. A header click sorts the list: it takes out every item, stable-sorts them with
 * CompareTexts and adds them back, flipping the order stored per column in FSortDescending.
 * FitLastColumn runs every 100 ms from a timer and on each resize, and stretches the last column
 * over the remaining width. EditCaption makes one item editable, and closeEditor removes the flag
 * again and reports the new caption unless the edit was reverted.
 */
#include "ui/controls/OrvListView.h"

#include "base/TextUtils.h"
#include "base/TxError.h"
#include "ui/controls/SlotGuard.h"

#include <QHeaderView>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr int FitMargin = 20;
constexpr int FitIntervalMs = 100;
} // namespace

TOrvListView::TOrvListView(QWidget* Parent) : QTreeWidget(Parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    // One column until the form adds its own, so items can be selected.
    setHeaderLabels({QString()});
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this,
            Guarded(this, &TOrvListView::ColumnClick));
    FFitTimer.setInterval(FitIntervalMs);
    connect(&FFitTimer, &QTimer::timeout, this, Guarded(this, &TOrvListView::FitLastColumn));
    // The timer runs from the start, matching FFitColumns' initial true; resizeEvent fits the
    // column whether or not the timer runs.
    FFitTimer.start();
}

void TOrvListView::SetFitColumns(bool Value) {
    FFitColumns = Value;
    if (Value)
        FFitTimer.start();
    else
        FFitTimer.stop();
}

void TOrvListView::AddColumn(const QString& Caption, int Width) {
    // The first call reuses the placeholder column: Column is 0 and FColumns becomes 1, so the
    // count stays 1. The second call gives Column 1 and raises the count to 2.
    const int Column = FColumns++;
    if (columnCount() < FColumns)
        setColumnCount(FColumns);
    QTreeWidgetItem* Head = headerItem();
    Head->setText(Column, Caption);
    setColumnWidth(Column, Width);
}

QTreeWidgetItem* TOrvListView::AddItem(const std::string& Text, intptr_t Data) {
    auto* Item = new QTreeWidgetItem(this);
    // The data goes with the item even when the text is empty: it is how
    // callers find their record again.
    Item->setData(0, DataRole, QVariant::fromValue<qintptr>(Data));
    if (Text.empty())
        return Item;
    // Each piece fills the next column, so "a|b|c" sets columns 0, 1 and 2 to a, b and c.
    const TStringList Pieces = SplitText(Text, DelimChar.toStdString());
    for (size_t i = 0; i < Pieces.size(); ++i)
        Item->setText(static_cast<int>(i), QString::fromStdString(Pieces[i]));
    return Item;
}

void TOrvListView::CheckIndex(int Index) const {
    // Unlike Item(), which returns null, an out-of-range index throws here.
    if (Index < 0 || Index >= topLevelItemCount())
        throw ETxError("List index out of bounds (" + std::to_string(Index) + ")");
}

QTreeWidgetItem* TOrvListView::Item(int Index) const {
    return (Index >= 0 && Index < topLevelItemCount()) ? topLevelItem(Index) : nullptr;
}

intptr_t TOrvListView::ItemData(int Index) const {
    CheckIndex(Index);
    return static_cast<intptr_t>(topLevelItem(Index)->data(0, DataRole).value<qintptr>());
}

void TOrvListView::SetItemData(int Index, intptr_t Data) {
    CheckIndex(Index);
    topLevelItem(Index)->setData(0, DataRole, QVariant::fromValue<qintptr>(Data));
}

int TOrvListView::SelectedIndex() const {
    const QList<QTreeWidgetItem*> Selected = selectedItems();
    // Returns -1 when nothing is selected; with single selection, the first selected item is the
    // only one.
    return Selected.isEmpty() ? -1 : indexOfTopLevelItem(Selected.first());
}

void TOrvListView::SetSelectedIndex(int Index) {
    QTreeWidgetItem* Target = Item(Index);
    // An invalid index, -1 included, clears the selection.
    if (!Target) {
        clearSelection();
        return;
    }
    setCurrentItem(Target);
    Target->setSelected(true);
}

int TOrvListView::CompareTexts(const std::string& A, const std::string& B) {
    // Both texts must be integers to compare as numbers: "10" against "9" gives 1, while "10"
    // against "9a" compares bytes and gives -1, since '1' is below '9'.
    if (IsIntegerText(A) && IsIntegerText(B))
        return CompareInt(StrToInt(A), StrToInt(B));
    // Byte order: unsigned, so UTF-8 letters come after ASCII.
    const int R = std::memcmp(A.data(), B.data(), std::min(A.size(), B.size()));
    if (R != 0)
        return R < 0 ? -1 : 1;
    // When one text is a prefix of the other, the shorter sorts first, so "ab" comes before "abc".
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

void TOrvListView::ColumnClick(int Column) {
    if (Column < 0)
        return;
    // operator[] creates a false entry on first use, so the first click sorts ascending and stores
    // true for the next click.
    bool& Descending = FSortDescending[Column];
    const bool SortDescending = Descending;
    Descending = !Descending;

    QTreeWidgetItem* Current = currentItem();
    std::vector<QTreeWidgetItem*> Items;
    // Taking every item out and adding it back reorders the rows while the view's own sorting
    // stays off; stable_sort keeps equal rows in their previous order.
    while (topLevelItemCount() > 0)
        Items.push_back(takeTopLevelItem(0));
    std::stable_sort(Items.begin(), Items.end(), [&](QTreeWidgetItem* L, QTreeWidgetItem* R) {
        const int C = CompareTexts(L->text(Column).toStdString(), R->text(Column).toStdString());
        return SortDescending ? C > 0 : C < 0;
    });
    for (QTreeWidgetItem* It : Items)
        addTopLevelItem(It);
    // The item that was current before the sort is made current again.
    if (Current)
        setCurrentItem(Current);
}

void TOrvListView::FitLastColumn() {
    const int Columns = columnCount();
    if (Columns == 0)
        return;
    int Others = 0;
    for (int i = 0; i < Columns - 1; ++i)
        Others += columnWidth(i);
    // A width of 500 with other columns of 120 and 80 gives the last column 500 - 200 - 20 = 280;
    // the result is never negative.
    const int Width = std::max(0, width() - Others - FitMargin);
    // The width is set only when it differs, since the timer calls this every 100 ms.
    if (columnWidth(Columns - 1) != Width)
        setColumnWidth(Columns - 1, Width);
}

void TOrvListView::resizeEvent(QResizeEvent* Event) {
    QTreeWidget::resizeEvent(Event);
    FitLastColumn();
}

void TOrvListView::drawRow(QPainter* Painter, const QStyleOptionViewItem& Option,
                           const QModelIndex& Index) const {
    QTreeWidget::drawRow(Painter, Option, Index);
    if (!GridLines)
        return;
    Painter->save();
    Painter->setPen(palette().color(QPalette::Mid));
    const QRect R = Option.rect;
    // Draws a line along the bottom of each row, then one at each visible section's right edge.
    // The positions are in viewport coordinates, so the lines follow horizontal scrolling.
    Painter->drawLine(R.left(), R.bottom(), R.right(), R.bottom());
    for (int Section = 0; Section < header()->count(); ++Section) {
        if (header()->isSectionHidden(Section))
            continue;
        const int X =
            header()->sectionViewportPosition(Section) + header()->sectionSize(Section) - 1;
        Painter->drawLine(X, R.top(), X, R.bottom());
    }
    Painter->restore();
}

void TOrvListView::EditCaption(int Index) {
    QTreeWidgetItem* Target = Item(Index);
    if (!Target)
        return;
    // The item is editable only for this edit; closeEditor clears the flag again.
    Target->setFlags(Target->flags() | Qt::ItemIsEditable);
    FEditing = Target;
    setCurrentItem(Target);
    editItem(Target, 0);
}

void TOrvListView::closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) {
    QTreeWidget::closeEditor(Editor, Hint);
    QTreeWidgetItem* Edited = FEditing;
    FEditing = nullptr;
    // An editor not opened through EditCaption finds FEditing null, and nothing is emitted.
    if (!Edited)
        return;
    Edited->setFlags(Edited->flags() & ~Qt::ItemIsEditable);
    // RevertModelCache is the hint for a cancelled edit; any other hint counts as confirmed.
    if (Hint != QAbstractItemDelegate::RevertModelCache)
        emit OnEdited(indexOfTopLevelItem(Edited), Edited->text(0));
}
