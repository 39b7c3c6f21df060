// A clear frame around a control that has the keyboard's focus: the desktop
// style's own focus mark is a faint tint, lost on the program's dark panels.
// The frame takes the control's text colour and shows, as the desktop's
// does, once the focus has moved by keyboard.
#pragma once

#include <QProxyStyle>

class TFocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Gives Control the frame (one style object, kept by the application).
    static void Apply(QWidget* Control);

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget = nullptr) const override;
};

// True when Control has the focus and the focus last moved by keyboard, so
// its focus mark is due.
bool ShowsKeyboardFocus(const QWidget* Control);
