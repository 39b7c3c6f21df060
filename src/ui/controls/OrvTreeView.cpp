/*
 * Implements the tree view. A delegate draws the item under the mouse underlined in HotTrackColor,
 * and items tell screen readers their depth. The TTreeAccess calls map node references onto
 * QTreeWidgetItem pointers. Mouse moves, leaving and Clear keep the view's FHot and the delegate's
 * Hot on the same item, or both null. Each node keeps its data and image indexes in item roles,
 * and its icon is rebuilt from the image list whenever those indexes are set.
 */
#include "ui/controls/OrvTreeView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

namespace {

// Draws the hot item's caption underlined in the hot-track colour on the
// tree's own background; other items are drawn as usual.
class THotDelegate : public QStyledItemDelegate {
public:
    THotDelegate(TOrvTreeView* Tree) : QStyledItemDelegate(Tree), FTree(Tree) {}
    QTreeWidgetItem* Hot = nullptr;

    void paint(QPainter* P, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        // Only an unselected hot item is restyled, and on a copy of the option, so selected items
        // keep the normal selection look.
        if (Hot && FTree->itemFromIndex(Index) == Hot && !(Option.state & QStyle::State_Selected)) {
            QStyleOptionViewItem Opt = Option;
            Opt.font.setUnderline(true);
            Opt.palette.setColor(QPalette::Text, FTree->HotTrackColor);
            QStyledItemDelegate::paint(P, Opt, Index);
            return;
        }
        QStyledItemDelegate::paint(P, Option, Index);
    }

private:
    TOrvTreeView* FTree;
};

// A screen reader hears an item's level from its description; a tree without
// branches has none to tell.
class TLevelledItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    QVariant data(int Column, int Role) const override {
        if (Role != Qt::AccessibleDescriptionRole || Column != 0)
            return QTreeWidgetItem::data(Column, Role);
        // Counts the item and each ancestor: a top-level item is level 1, and a grandchild of one
        // is level 3.
        int Level = 1;
        for (const QTreeWidgetItem* Up = parent(); Up; Up = Up->parent())
            ++Level;
        // A top-level item tells no level while no top-level item has children; once any branch
        // exists, it says level 1.
        if (Level == 1 && !HasBranches(treeWidget()))
            return QString();
        return QStringLiteral("level %1").arg(Level);
    }

private:
    static bool HasBranches(const QTreeWidget* Tree) {
        // Top-level items are enough to check, since any deeper item hangs under a top-level item
        // with children; a null tree has no branches.
        for (int I = 0; Tree && I < Tree->topLevelItemCount(); ++I)
            if (Tree->topLevelItem(I)->childCount() > 0)
                return true;
        return false;
    }
};

} // namespace

TOrvTreeView::TOrvTreeView(QWidget* Parent) : QTreeWidget(Parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate is parented to the tree, and the static casts in the mouse handlers and Clear
    // rely on it staying the item delegate.
    setItemDelegate(new THotDelegate(this));
}

void TOrvTreeView::mouseMoveEvent(QMouseEvent* Event) {
    QTreeWidget::mouseMoveEvent(Event);
    QTreeWidgetItem* Now = itemAt(Event->position().toPoint());
    // Repaints only when the hot item changes, and repaints the whole viewport so both the old and
    // the new hot item are redrawn.
    if (Now != FHot) {
        FHot = Now;
        static_cast<THotDelegate*>(itemDelegate())->Hot = FHot;
        viewport()->update();
    }
}

void TOrvTreeView::leaveEvent(QEvent* Event) {
    QTreeWidget::leaveEvent(Event);
    FHot = nullptr;
    static_cast<THotDelegate*>(itemDelegate())->Hot = nullptr;
    viewport()->update();
}

void TOrvTreeView::Clear() {
    // Both hot pointers are cleared before clear() deletes the items, so none is left pointing at
    // a deleted item.
    FHot = nullptr;
    static_cast<THotDelegate*>(itemDelegate())->Hot = nullptr;
    clear();
}

TTreeNodeRef TOrvTreeView::AddChild(TTreeNodeRef Parent, const std::string& Caption) {
    // Nodes are TLevelledItem so they answer the accessible-description role; a null parent makes
    // a top-level node.
    auto* Node = Parent ? new TLevelledItem(Item(Parent)) : new TLevelledItem(this);
    Node->setText(0, QString::fromStdString(Caption));
    // Data starts at zero, the same value Data gives for a null node.
    Node->setData(0, DataRole, QVariant::fromValue<qlonglong>(0));
    return Node;
}

std::string TOrvTreeView::Caption(TTreeNodeRef Node) const {
    return Node ? Item(Node)->text(0).toStdString() : std::string();
}

void TOrvTreeView::SetCaption(TTreeNodeRef Node, const std::string& Caption) {
    if (Node)
        Item(Node)->setText(0, QString::fromStdString(Caption));
}

intptr_t TOrvTreeView::Data(TTreeNodeRef Node) const {
    return Node ? static_cast<intptr_t>(Item(Node)->data(0, DataRole).toLongLong()) : 0;
}

void TOrvTreeView::SetData(TTreeNodeRef Node, intptr_t Data) {
    if (Node)
        Item(Node)->setData(0, DataRole, QVariant::fromValue<qlonglong>(Data));
}

void TOrvTreeView::SetImages(TTreeNodeRef Node, int ImageIndex, int SelectedIndex) {
    if (!Node)
        return;
    Item(Node)->setData(0, ImageRole, ImageIndex);
    Item(Node)->setData(0, SelectedImageRole, SelectedIndex);
    UpdateIcon(Item(Node));
}

void TOrvTreeView::UpdateIcon(QTreeWidgetItem* Node) {
    // A role never set counts as -1, so a node given no images gets an empty icon.
    const int Index = Node->data(0, ImageRole).isValid() ? Node->data(0, ImageRole).toInt() : -1;
    const int Selected =
        Node->data(0, SelectedImageRole).isValid() ? Node->data(0, SelectedImageRole).toInt() : -1;
    QIcon Icon;
    // An index outside the image list adds no picture for that state: with 3 images, index 3 adds
    // nothing.
    if (Index >= 0 && Index < FImages.size())
        Icon.addPixmap(FImages[Index].pixmap(16, 16), QIcon::Normal);
    if (Selected >= 0 && Selected < FImages.size())
        Icon.addPixmap(FImages[Selected].pixmap(16, 16), QIcon::Selected);
    Node->setIcon(0, Icon);
}

int TOrvTreeView::ChildCount(TTreeNodeRef Parent) const {
    return Parent ? Item(Parent)->childCount() : topLevelItemCount();
}

TTreeNodeRef TOrvTreeView::Child(TTreeNodeRef Parent, int Index) const {
    // Out-of-range indexes give null: with 2 children, Index 2 returns null.
    if (Index < 0 || Index >= ChildCount(Parent))
        return nullptr;
    return Parent ? Item(Parent)->child(Index) : topLevelItem(Index);
}

TTreeNodeRef TOrvTreeView::ParentOf(TTreeNodeRef Node) const {
    return Node ? Item(Node)->parent() : nullptr;
}

void TOrvTreeView::ExpandAll() {
    // Branches only: Qt marks every leaf expanded too, and a screen reader
    // said "expanded" on each of them.
    for (QTreeWidgetItemIterator It(this, QTreeWidgetItemIterator::HasChildren); *It; ++It)
        (*It)->setExpanded(true);
}

void TOrvTreeView::BeginUpdate() {
    // Only the outermost BeginUpdate turns painting off: after Begin, Begin, End the depth is 1
    // and painting stays off.
    if (FUpdateDepth++ == 0)
        setUpdatesEnabled(false);
}

void TOrvTreeView::EndUpdate() {
    // An EndUpdate with no open BeginUpdate is ignored, so the depth never goes below zero.
    if (FUpdateDepth > 0 && --FUpdateDepth == 0)
        setUpdatesEnabled(true);
}

void TOrvTreeView::Select(TTreeNodeRef Node) {
    if (Node) {
        setCurrentItem(Item(Node));
        scrollToItem(Item(Node));
    }
}
