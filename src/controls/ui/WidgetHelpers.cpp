/*
 * Small helpers for Qt widgets. They select the first list row that begins with a line edit's
 * text, ignoring ASCII case, and give focus only to a visible, enabled control in a visible
 * window. Others scroll a tree to its top and close a window on Escape.
 */
#include "controls/ui/WidgetHelpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QTreeView>

#include <string>

namespace {

// Only a to z are folded; every other byte, including the UTF-8 bytes of non-ASCII letters, must
// match exactly.
unsigned char FoldAscii(unsigned char C) {
    return (C >= 'a' && C <= 'z') ? static_cast<unsigned char>(C - 'a' + 'A') : C;
}

bool BeginsWith(const std::string& Text, const std::string& Start) {
    if (Start.size() > Text.size())
        return false;
    for (size_t i = 0; i < Start.size(); ++i)
        if (FoldAscii(static_cast<unsigned char>(Text[i])) !=
            FoldAscii(static_cast<unsigned char>(Start[i])))
            return false;
    return true;
}

} // namespace

void ListTypeAhead(QLineEdit* Edit, QListWidget* List) {
    if (!Edit || !List)
        return;
    // Both texts are compared as UTF-8 bytes. Empty text selects nothing, and when no row matches
    // the selection stays as it was.
    const std::string Start = Edit->text().toStdString();
    if (Start.empty())
        return;
    for (int i = 0; i < List->count(); ++i) {
        if (BeginsWith(List->item(i)->text().toStdString(), Start)) {
            List->setCurrentRow(i);
            return;
        }
    }
}

void SafeFocus(QWidget* Control) {
    if (!Control || !Control->isVisible() || !Control->isEnabled())
        return;
    QWidget* Form = Control->window();
    if (!Form || !Form->isVisible())
        return;
    Control->setFocus();
}

void ScrollTreeToTop(QTreeView* Tree) {
    if (Tree)
        Tree->scrollToTop();
}

void CloseOnEscape(QWidget* Window) {
    // The shortcut is parented to Window, which owns it, and its window context lets it fire from
    // whichever child has focus.
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), Window);
    Escape->setContext(Qt::WindowShortcut);
    QObject::connect(Escape, &QShortcut::activated, Window, &QWidget::close);
}
