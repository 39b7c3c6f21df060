#include "ui/controls/ReaderEvents.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QProgressBar>
#include <QTreeView>
#include <QVariant>
#include <QWindow>

namespace {

// The tenth of its range a progress bar last told a reader.
const char* const ToldTenth = "TarvixToldTenth";

bool NewTenth(QProgressBar* Bar) {
    // A reader follows the progress of the window it is in; each step of a
    // window it is not in (the start-up picture) only held it up.
    if (!Bar->isActiveWindow())
        return false;
    const qint64 Range = qint64(Bar->maximum()) - Bar->minimum();
    const int Tenth =
        Range > 0 ? static_cast<int>((qint64(Bar->value()) - Bar->minimum()) * 10 / Range) : 0;
    const QVariant Told = Bar->property(ToldTenth);
    if (Told.isValid() && Told.toInt() == Tenth)
        return false;
    Bar->setProperty(ToldTenth, Tenth);
    return true;
}

// Rows of a tree count as it shows them: the open branches' items included
// (-1 for an item inside a closed branch).
int ShownRow(const QTreeView* Tree, const QModelIndex& Index) {
    for (QModelIndex Up = Index.parent(); Up.isValid(); Up = Up.parent())
        if (!Tree->isExpanded(Up))
            return -1;
    int Row = 0;
    for (QModelIndex Above = Tree->indexAbove(Index); Above.isValid();
         Above = Tree->indexAbove(Above))
        ++Row;
    return Row;
}

} // namespace

bool ReaderNeedsEvent(QAccessibleEvent& Event) {
    auto* Widget = qobject_cast<QWidget*>(Event.object());
    switch (Event.type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        // Controls get their captions as they are made; no reader has met a
        // control of a window that was never shown.
        return !Widget || Widget->window()->windowHandle() != nullptr;
    case QAccessible::ValueChanged:
        if (auto* Bar = qobject_cast<QProgressBar*>(Widget))
            return NewTenth(Bar);
        return true;
    default:
        return true;
    }
}

QAccessibleInterface* FocusedItemOf(QAccessibleEvent& Event) {
    if (Event.type() != QAccessible::Focus || Event.child() >= 0)
        return nullptr;
    auto* View = qobject_cast<QAbstractItemView*>(Event.object());
    if (!View || !View->currentIndex().isValid())
        return nullptr;
    QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(View);
    QAccessibleTableInterface* Table = Iface ? Iface->tableInterface() : nullptr;
    if (!Table)
        return nullptr;
    const QModelIndex Current = View->currentIndex();
    const auto* Tree = qobject_cast<const QTreeView*>(View);
    const int Row = Tree ? ShownRow(Tree, Current) : Current.row();
    return Row < 0 ? nullptr : Table->cellAt(Row, Current.column());
}
