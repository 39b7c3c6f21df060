// A menu as a screen reader meets it: named by its title, its items each with
// a role and state a reader says. A checkable item is a check box: this Qt
// tells the desktop no "checkable" state, so an item not checked was heard as
// a plain command ("Links Under Verses to Hadiths Quoting Them").
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

class QAction;
class QMenu;

class TMenuAccessible : public QAccessibleWidget {
public:
    explicit TMenuAccessible(QMenu* Menu);
    ~TMenuAccessible() override;

    QMenu* Menu() const;

    QString text(QAccessible::Text T) const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // One interface per action, kept for the screen reader's references.
    mutable std::map<const QAction*, QAccessible::Id> FItems;
};

class TMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TMenuItemAccessible(QMenu* Owner, QAction* Action);

    QAction* Action() const { return FAction; }

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int Index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override;
    QString text(QAccessible::Text T) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType T) override;

    QStringList actionNames() const override;
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString& Name) const override;

private:
    QPointer<QMenu> FOwner;
    QPointer<QAction> FAction;
};
