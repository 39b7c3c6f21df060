/*
 * Widget helpers shared by the windows: type-ahead selection of a list row from an edit's text,
 * focus that waits for a visible window, closing on Escape, a check box palette for black windows,
 * text colouring and a contrast ratio of two colours. None of them keeps state, and the ASCII
 * folding and luminance routines are private to this file.
 */
#include "ui/controls/WidgetHelpers.h"

#include "ui/controls/FocusFrameStyle.h"

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QShortcut>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Only a-z are raised. Every other byte, including each byte of a multi-byte UTF-8 letter, is
// compared exactly.
unsigned char FoldAscii(unsigned char C) {
    return (C >= 'a' && C <= 'z') ? static_cast<unsigned char>(C - 'a' + 'A') : C;
}

// Text "Allah" and Start "al" both fold to "AL" over the first two bytes, so the result is true. A
// Start longer than Text is false at once.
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
    // The shortcut is a child of Window and is destroyed with it. WindowShortcut makes it fire
    // while any widget of that window has the focus.
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), Window);
    Escape->setContext(Qt::WindowShortcut);
    QObject::connect(Escape, &QShortcut::activated, Window, &QWidget::close);
}

void StyleDarkCheckBox(QCheckBox* Box) {
    QPalette Pal = Box->palette();
    Pal.setColor(QPalette::WindowText, Qt::white);
    // A button's background role is Button, the light grey of the desktop's
    // buttons: filled, it put the white caption on light grey.
    Pal.setColor(QPalette::Window, Qt::black);
    Pal.setColor(QPalette::Button, Qt::black);
    Pal.setColor(QPalette::Base, Qt::white);
    Pal.setColor(QPalette::Text, Qt::black);
    // Disabled: a grey caption and a grey box, still readable.
    Pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    Pal.setColor(QPalette::Disabled, QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    Pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    Box->setPalette(Pal);
    // With no fill, the black of the window behind shows around the box.
    Box->setAutoFillBackground(false);
    TFocusFrameStyle::Apply(Box);
}

namespace {

double RelativeLuminance(const QColor& C) {
    auto Linear = [](double Channel) {
        // Converts a 0..1 sRGB channel to linear light before the weighted sum.
        return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
}

} // namespace

double ContrastRatio(const QColor& A, const QColor& B) {
    const double La = RelativeLuminance(A);
    const double Lb = RelativeLuminance(B);
    // The lighter luminance goes over the darker one, each plus 0.05. White against black gives
    // 1.05 / 0.05 = 21, and a colour against itself gives 1.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

void SetTextColour(QWidget* W, const QColor& C) {
    QPalette P = W->palette();
    P.setColor(QPalette::WindowText, C);
    // WindowText colours labels, and Text colours the contents of edits and lists.
    P.setColor(QPalette::Text, C);
    W->setPalette(P);
}
