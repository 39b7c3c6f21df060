// A drop-down box as a screen reader meets it: Qt's box (its list, its line
// edit when it has one, its actions and label) whose chosen text can also be
// read as text, for a reader takes a box's value from its text: without it
// only "Active View: combo box" was heard, never which collection is shown.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

class TComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TComboBoxAccessible(QComboBox* Box);

    QComboBox* Box() const;

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text T) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType T) override;

    QStringList actionNames() const override;
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString& Name) const override;

    // Text interface: the chosen text, read only.
    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;
};
