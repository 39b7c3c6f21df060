/*
 * Turns the frame's hover and mouse events into enter, exit and click signals; FPressed carries a
 * left press over to the release that may complete the click.
 */
#include "ui/controls/OrvPanel.h"

#include <QMouseEvent>

TOrvPanel::TOrvPanel(QWidget* Parent) : QFrame(Parent) {
    setAttribute(Qt::WA_Hover);
}

void TOrvPanel::enterEvent(QEnterEvent* Event) {
    QFrame::enterEvent(Event);
    emit OnMouseEnter();
}

void TOrvPanel::leaveEvent(QEvent* Event) {
    QFrame::leaveEvent(Event);
    emit OnMouseExit();
}

void TOrvPanel::mousePressEvent(QMouseEvent* Event) {
    QFrame::mousePressEvent(Event);
    FPressed = Event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the panel.
void TOrvPanel::mouseReleaseEvent(QMouseEvent* Event) {
    QFrame::mouseReleaseEvent(Event);
    // Cleared before the test, so a release with no left press before it never emits OnClick.
    const bool WasPressed = FPressed;
    FPressed = false;
    if (WasPressed && Event->button() == Qt::LeftButton &&
        rect().contains(Event->position().toPoint()))
        emit OnClick();
}
