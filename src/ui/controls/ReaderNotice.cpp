/*
 * Keeps one hidden notice per window that never takes focus; AnnounceToReader sets its accessible
 * name and raises ObjectShow for it.
 */
#include "ui/controls/ReaderNotice.h"

#include <QAccessible>

TReaderNotice::TReaderNotice(QWidget* Window) : QWidget(Window) {
    setObjectName("ReaderNotice");
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void AnnounceToReader(QWidget* Control, const QString& Text) {
    if (!Control || Text.isEmpty())
        return;
    QWidget* Window = Control->window();
    // Only direct children are searched, because the notice is always made as the window's own
    // child.
    auto* Notice = Window->findChild<TReaderNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Notice)
        Notice = new TReaderNotice(Window);
    Notice->setAccessibleName(Text);
    QAccessibleEvent Shown(Notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Shown);
}
