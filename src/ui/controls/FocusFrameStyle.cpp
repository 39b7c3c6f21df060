/*
 * Gives controls a proxy style that replaces the focus rectangle with a one-pixel frame in the
 * palette's window-text colour, drawn only for keyboard focus; all other primitives go to the base
 * style. Apply() shares one style object.
 */
#include "ui/controls/FocusFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

void TFocusFrameStyle::Apply(QWidget* Control) {
    // QPointer lets the shared style be made again if it was destroyed; parented to qApp, it lives
    // with the application.
    static QPointer<TFocusFrameStyle> Shared;
    if (!Shared) {
        Shared = new TFocusFrameStyle();
        Shared->setParent(qApp);
    }
    // The palette the control was given stays: a new style would polish it anew.
    const QPalette Kept = Control->palette();
    // Only an explicitly set palette is put back; an inherited one is left to the style.
    const bool OwnPalette = Control->testAttribute(Qt::WA_SetPalette);
    Control->setStyle(Shared);
    if (OwnPalette)
        Control->setPalette(Kept);
}

void TFocusFrameStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option,
                                     QPainter* Painter, const QWidget* Widget) const {
    if (Element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    // Focus gained by mouse draws no mark at all.
    if (!(Option->state & State_KeyboardFocusChange))
        return;
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing, false);
    Painter->setPen(QPen(Option->palette.color(QPalette::WindowText), 1));
    Painter->setBrush(Qt::NoBrush);
    // Shrinking by one keeps the pen inside: a 100x20 rect draws 100x20 pixels, not 101x21.
    Painter->drawRect(Option->rect.adjusted(0, 0, -1, -1));
    Painter->restore();
}

bool ShowsKeyboardFocus(const QWidget* Control) {
    return Control && Control->hasFocus() &&
           Control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
