/*
 * Builds accessible interfaces for a QMenu: the menu takes its title without access-key marks as
 * its name, its actions as children, and the item that opens it as its parent. Each action gets a
 * TMenuItemAccessible, made lazily in child(), registered with Qt and cached by action so repeated
 * queries return the same interface; the destructor deletes those still registered. Each item
 * takes its role, state, name and actions from its QAction.
 */
#include "ui/controls/MenuAccessible.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QWindow>

namespace {

// A caption as it is read: without the access key's mark.
QString Spoken(const QString& Caption) {
    // A lone & is removed and a doubled one becomes one: "&Open" gives "Open"; in "Save && Exit"
    // the first & is kept (an & follows it), the second removed, giving "Save & Exit".
    return QString(Caption).remove(QRegularExpression("&(?!&)")).replace("&&", "&");
}

} // namespace

TMenuAccessible::TMenuAccessible(QMenu* Menu) : QAccessibleWidget(Menu, QAccessible::PopupMenu) {}

TMenuAccessible::~TMenuAccessible() {
    // Only ids Qt still knows are deleted; one Qt already dropped with its action is skipped.
    for (const auto& [Action, Id] : FItems)
        if (QAccessible::accessibleInterface(Id))
            QAccessible::deleteAccessibleInterface(Id);
}

QMenu* TMenuAccessible::Menu() const {
    return static_cast<QMenu*>(widget());
}

QString TMenuAccessible::text(QAccessible::Text T) const {
    // An explicit accessible name wins over the title.
    if (T == QAccessible::Name && Menu()->accessibleName().isEmpty())
        return Spoken(Menu()->title());
    return QAccessibleWidget::text(T);
}

// The item that opens the menu, in its menu or menu bar, as Qt has it.
QAccessibleInterface* TMenuAccessible::parent() const {
    QAction* Opener = Menu()->menuAction();
    // The menu's parent widget is tried first, then the widgets the opener action is attached to.
    QList<QObject*> Candidates{Menu()->parentWidget()};
    if (Opener)
        Candidates += Opener->associatedObjects();
    for (QObject* Candidate : Candidates) {
        auto* Holder = qobject_cast<QWidget*>(Candidate);
        // Only menus and menu bars can hold the opener.
        if (!Holder || !(qobject_cast<QMenu*>(Holder) || qobject_cast<QMenuBar*>(Holder)))
            continue;
        QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Holder);
        // The opener's place among the holder's actions is used as a child index, which matches
        // holders whose children follow action order, as TMenuAccessible's do.
        const int Index = Opener ? static_cast<int>(Holder->actions().indexOf(Opener)) : -1;
        if (Iface && Index >= 0)
            if (QAccessibleInterface* Item = Iface->child(Index))
                return Item;
        // No matching item: the holder itself is the parent.
        if (Iface)
            return Iface;
    }
    // No menu or menu bar found: Qt's default parent.
    return QAccessibleWidget::parent();
}

// Children are the menu's actions in its order: Qt tells the focus on an item
// by its index among them.
int TMenuAccessible::childCount() const {
    return static_cast<int>(Menu()->actions().size());
}

QAccessibleInterface* TMenuAccessible::child(int Index) const {
    const QList<QAction*> Actions = Menu()->actions();
    if (Index < 0 || Index >= Actions.size())
        return nullptr;
    QAction* Action = Actions[Index];
    const auto It = FItems.find(Action);
    // A cached id is reused only while Qt still has it and it still points to this action;
    // otherwise the stale entry is dropped and a new interface made.
    if (It != FItems.end()) {
        QAccessibleInterface* Known = QAccessible::accessibleInterface(It->second);
        if (Known && Known->object() == Action)
            return Known;
        FItems.erase(It);
    }
    auto* Item = new TMenuItemAccessible(Menu(), Action);
    // Registered so Qt manages the interface's lifetime; the id is cached for later queries.
    FItems[Action] = QAccessible::registerAccessibleInterface(Item);
    return Item;
}

int TMenuAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    // Only this file's item interfaces map to an index; an action no longer in the menu gives -1.
    const auto* Item = dynamic_cast<const TMenuItemAccessible*>(Child);
    return Item ? static_cast<int>(Menu()->actions().indexOf(Item->Action())) : -1;
}

QAccessibleInterface* TMenuAccessible::childAt(int X, int Y) const {
    // X and Y are screen coordinates; mapFromGlobal() makes them menu-local for actionAt().
    QAction* Action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(X, Y)));
    return Action ? child(static_cast<int>(Menu()->actions().indexOf(Action))) : nullptr;
}

QAccessibleInterface* TMenuAccessible::focusChild() const {
    // The highlighted action is the focus, returned through child() so its cached interface is
    // reused.
    QAction* Active = Menu()->activeAction();
    return Active ? child(static_cast<int>(Menu()->actions().indexOf(Active))) : nullptr;
}

TMenuItemAccessible::TMenuItemAccessible(QMenu* Owner, QAction* Action)
    : FOwner(Owner), FAction(Action) {}

bool TMenuItemAccessible::isValid() const {
    // Turns false once the menu or the action is destroyed, as the QPointers then read null.
    return FOwner && FAction;
}

QObject* TMenuItemAccessible::object() const {
    return FAction;
}

QWindow* TMenuItemAccessible::window() const {
    return FOwner ? FOwner->windowHandle() : nullptr;
}

QAccessibleInterface* TMenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(FOwner);
}

QAccessibleInterface* TMenuItemAccessible::child(int Index) const {
    // An item with a submenu has that menu as its single child, at index 0.
    if (Index == 0 && FAction && FAction->menu())
        return QAccessible::queryAccessibleInterface(FAction->menu());
    return nullptr;
}

int TMenuItemAccessible::childCount() const {
    return FAction && FAction->menu() ? 1 : 0;
}

int TMenuItemAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    return Child && FAction && FAction->menu() && Child->object() == FAction->menu() ? 0 : -1;
}

QAccessibleInterface* TMenuItemAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessible::Role TMenuItemAccessible::role() const {
    // A destroyed action reads as a separator.
    if (!FAction || FAction->isSeparator())
        return QAccessible::Separator;
    if (FAction->isCheckable()) {
        const QActionGroup* Group = FAction->actionGroup();
        // A checkable action in an exclusive group is a radio button; alone or in a non-exclusive
        // group, a check box.
        return Group && Group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    return QAccessible::MenuItem;
}

QString TMenuItemAccessible::text(QAccessible::Text T) const {
    if (!FAction)
        return {};
    switch (T) {
    case QAccessible::Name:
        return Spoken(FAction->text());
    case QAccessible::Accelerator:
        return FAction->shortcut().toString(QKeySequence::NativeText);
    case QAccessible::Help:
        return FAction->whatsThis();
    default:
        return {};
    }
}

QRect TMenuItemAccessible::rect() const {
    if (!FOwner || !FAction)
        return {};
    // actionGeometry() is menu-local; the corner is mapped to screen coordinates and the size
    // kept.
    const QRect R = FOwner->actionGeometry(FAction);
    return QRect(FOwner->mapToGlobal(R.topLeft()), R.size());
}

QAccessible::State TMenuItemAccessible::state() const {
    QAccessible::State S;
    // With the menu or action gone, every state flag stays at its default.
    if (!FOwner || !FAction)
        return S;
    S.invisible = !FOwner->isVisible() || !FAction->isVisible();
    S.disabled = !FAction->isEnabled();
    // Focusable only when enabled; focused when it is the menu's active action.
    S.focusable = !S.disabled;
    S.focused = FOwner->activeAction() == FAction;
    S.checkable = FAction->isCheckable();
    S.checked = FAction->isChecked();
    S.hasPopup = FAction->menu() != nullptr;
    return S;
}

void* TMenuItemAccessible::interface_cast(QAccessible::InterfaceType T) {
    // Only the action interface is offered.
    return T == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
}

QStringList TMenuItemAccessible::actionNames() const {
    // Separators, disabled items and destroyed actions offer no actions.
    if (!FAction || FAction->isSeparator() || !FAction->isEnabled())
        return {};
    return {FAction->menu() ? showMenuAction() : pressAction()};
}

void TMenuItemAccessible::doAction(const QString& Name) {
    if (!FAction || !FAction->isEnabled())
        return;
    // showMenu makes a submenu's item the menu's active action; press triggers the action; other
    // names do nothing.
    if (Name == showMenuAction() && FAction->menu() && FOwner)
        FOwner->setActiveAction(FAction);
    else if (Name == pressAction())
        FAction->trigger();
}

QStringList TMenuItemAccessible::keyBindingsForAction(const QString&) const {
    // The one binding is the shortcut in native text, or none when it has no shortcut.
    if (!FAction || FAction->shortcut().isEmpty())
        return {};
    return {FAction->shortcut().toString(QKeySequence::NativeText)};
}
