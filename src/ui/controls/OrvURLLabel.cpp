/*
 * Implements the link label: hover or keyboard focus switches on a highlight font and colour, and
 * a left click or Return, Enter or Space opens the address through a replaceable opener.
 * UpdateHighlight saves the font and palette when the highlight starts and puts them back when it
 * ends, so every change of hover or focus passes through it.
 */
#include "ui/controls/OrvURLLabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

TOrvURLLabel::TOrvURLLabel(QWidget* Parent) : QLabel(Parent) {
    setAttribute(Qt::WA_Hover);
    // Reached by Tab only, so a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    FURL = DefaultURL;
    setText(FURL);
    HighlightFont = font();
    HighlightFont.setUnderline(true);
}

TOrvURLLabel::TUrlOpener& TOrvURLLabel::UrlOpener() {
    // A function-local static made on first use and shared by all labels, so replacing it changes
    // what every label does.
    static TUrlOpener Opener = [](const QString& Address) {
        QDesktopServices::openUrl(QUrl::fromUserInput(Address));
    };
    return Opener;
}

QString TOrvURLLabel::PrefixOf(TURLType Type) {
    switch (Type) {
    case utHTTP:
        return QStringLiteral("http://");
    case utFTP:
        return QStringLiteral("ftp://");
    case utFILE:
        return QStringLiteral("file:///");
    case utUNC:
        return QStringLiteral("\\\\");
    case utNONE:
        break;
    }
    return QString();
}

void TOrvURLLabel::SetURL(const QString& Value) {
    FURL = Value;
    update();
}

void TOrvURLLabel::OpenURL(TURLType Type, const QString& Address) {
    if (UrlOpener())
        UrlOpener()(PrefixOf(Type) + Address);
}

void TOrvURLLabel::enterEvent(QEnterEvent* Event) {
    QLabel::enterEvent(Event);
    FHovered = true;
    UpdateHighlight();
}

void TOrvURLLabel::leaveEvent(QEvent* Event) {
    QLabel::leaveEvent(Event);
    FHovered = false;
    UpdateHighlight();
}

void TOrvURLLabel::focusInEvent(QFocusEvent* Event) {
    QLabel::focusInEvent(Event);
    UpdateHighlight();
}

void TOrvURLLabel::focusOutEvent(QFocusEvent* Event) {
    QLabel::focusOutEvent(Event);
    UpdateHighlight();
}

void TOrvURLLabel::UpdateHighlight() {
    const bool Wanted = FHovered || hasFocus();
    // Returning when nothing changes means hover and focus arriving together save the normal font
    // only once, so the highlight is never saved as normal.
    if (Wanted == FHighlighted)
        return;
    FHighlighted = Wanted;
    if (Wanted) {
        FSavedFont = font();
        FSavedPalette = palette();
        setFont(HighlightFont);
        QPalette P = palette();
        P.setColor(QPalette::WindowText, HighlightColor);
        setPalette(P);
    } else {
        setFont(FSavedFont);
        setPalette(FSavedPalette);
    }
}

void TOrvURLLabel::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Activate();
        Event->accept();
        return;
    default:
        QLabel::keyPressEvent(Event);
    }
}

void TOrvURLLabel::Activate() {
    // A label of type utNONE ignores clicks and keys.
    if (FURLType != utNONE)
        OpenURL(FURLType, FURL);
}

void TOrvURLLabel::mousePressEvent(QMouseEvent* Event) {
    QLabel::mousePressEvent(Event);
    FPressed = Event->button() == Qt::LeftButton;
}

void TOrvURLLabel::mouseReleaseEvent(QMouseEvent* Event) {
    QLabel::mouseReleaseEvent(Event);
    const bool WasPressed = FPressed;
    // Cleared first, so one press yields at most one activation; a release outside the label opens
    // nothing.
    FPressed = false;
    if (!WasPressed || Event->button() != Qt::LeftButton ||
        !rect().contains(Event->position().toPoint()))
        return;
    Activate();
}
