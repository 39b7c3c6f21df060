/*
 * Gives a QComboBox an accessible interface whose children are its drop-down view and, when
 * editable, its line edit, and whose name and value are both the shown text. A box that is not
 * editable also answers as a read-only text interface over currentText(), with no selection,
 * cursor or attributes. The popup's visibility drives the focus child, the expanded and collapsed
 * states, and the toggle done by either action.
 */
#include "ui/controls/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

TComboBoxAccessible::TComboBoxAccessible(QComboBox* Box)
    : QAccessibleWidget(Box, QAccessible::ComboBox) {}

QComboBox* TComboBoxAccessible::Box() const {
    return static_cast<QComboBox*>(widget());
}

// The drop-down list first, then the line edit of an editable box.
int TComboBoxAccessible::childCount() const {
    return Box()->lineEdit() ? 2 : 1;
}

QAccessibleInterface* TComboBoxAccessible::child(int Index) const {
    if (Index == 0)
        return QAccessible::queryAccessibleInterface(Box()->view());
    // Index 1 exists only when there is a line edit, matching childCount(); any other index gives
    // null.
    if (Index == 1 && Box()->lineEdit())
        return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
}

int TComboBoxAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    if (!Child)
        return -1;
    if (Child->object() == Box()->view())
        return 0;
    if (Box()->lineEdit() && Child->object() == Box()->lineEdit())
        return 1;
    return -1;
}

// No hit-testing: a point never resolves to the list or the line edit.
QAccessibleInterface* TComboBoxAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* TComboBoxAccessible::focusChild() const {
    // The list has the keyboard while it is open.
    if (Box()->view()->isVisible())
        return child(0);
    // While the popup is closed no child is reported as focused.
    return nullptr;
}

QString TComboBoxAccessible::text(QAccessible::Text T) const {
    switch (T) {
    case QAccessible::Name:
        // As Qt names a box on this desktop: by its text; its label is a relation.
    case QAccessible::Value:
        // Name falls through to this line, so name and value are the same string: the line edit's
        // text when editable, otherwise the current item's text.
        return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
    default:
        return QAccessibleWidget::text(T);
    }
}

QAccessible::State TComboBoxAccessible::state() const {
    QAccessible::State S = QAccessibleWidget::state();
    // Expandable is set whatever the item count; expanded follows the popup and collapsed is
    // always its opposite.
    S.expandable = true;
    S.expanded = Box()->view()->isVisible();
    S.collapsed = !S.expanded;
    S.editable = Box()->isEditable();
    return S;
}

void* TComboBoxAccessible::interface_cast(QAccessible::InterfaceType T) {
    // An editable box's text is its line edit's, read there.
    if (T == QAccessible::TextInterface && !Box()->isEditable())
        return static_cast<QAccessibleTextInterface*>(this);
    // Every other interface type, and the text interface of an editable box, is left to
    // QAccessibleWidget.
    return QAccessibleWidget::interface_cast(T);
}

QStringList TComboBoxAccessible::actionNames() const {
    // Both names do the same toggle in doAction().
    return {showMenuAction(), pressAction()};
}

void TComboBoxAccessible::doAction(const QString& Name) {
    // Unknown action names are ignored.
    if (Name != showMenuAction() && Name != pressAction())
        return;
    // Either action toggles: an open popup is hidden, a closed one shown, so two calls return to
    // the start.
    if (Box()->view()->isVisible())
        Box()->hidePopup();
    else
        Box()->showPopup();
}

QStringList TComboBoxAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

// There is never a selection, so any index gets the empty range 0 to 0.
void TComboBoxAccessible::selection(int, int* StartOffset, int* EndOffset) const {
    *StartOffset = *EndOffset = 0;
}

QString TComboBoxAccessible::text(int StartOffset, int EndOffset) const {
    const QString All = Box()->currentText();
    const int Size = static_cast<int>(All.size());
    // Example with "Abcde" (Size 5): text(2, -1) gives 2..5, "cde"; text(4, 2) raises End to 4,
    // giving an empty string; a negative end means the end of the text.
    StartOffset = std::clamp(StartOffset, 0, Size);
    EndOffset = EndOffset < 0 ? Size : std::clamp(EndOffset, StartOffset, Size);
    return All.mid(StartOffset, EndOffset - StartOffset);
}

int TComboBoxAccessible::characterCount() const {
    return static_cast<int>(Box()->currentText().size());
}

// Every character reports the whole box's rectangle.
QRect TComboBoxAccessible::characterRect(int) const {
    return rect();
}

int TComboBoxAccessible::offsetAtPoint(const QPoint&) const {
    return 0;
}

// No attributes: the run reported is the empty range at Offset.
QString TComboBoxAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const {
    *StartOffset = *EndOffset = Offset;
    return {};
}
