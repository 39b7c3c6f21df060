/*
 * A read-only text browser that keeps the HTML of the page on show in FHtml, so it can load that
 * page again when the link colour or the zoom changes. It colours the link under the mouse by
 * editing the character formats of the laid-out document, not the HTML. Mouse moves and leaving
 * the view feed SetHotAnchor, which keeps one hot target in FHotAnchor and swaps the two colours
 * through ColourAnchor. Navigation is switched off, so a click only hands the link's target text
 * to OnHotSpotClick and the view never leaves the page it was given.
 */
#include "ui/scripture/OrvHTML.h"

#include "base/HtmlHelpers.h"
#include "ui/controls/PageDocument.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SlotGuard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TOrvHTML::TOrvHTML(QWidget* Parent) : QTextBrowser(Parent) {
    // Without this, QTextBrowser would load the target itself; with it, the anchorClicked handler
    // below is all a click does.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Base, QColor(PageBackground.R, PageBackground.G, PageBackground.B));
    Pal.setColor(QPalette::Text, Qt::black);
    setPalette(Pal);
    document()->setDefaultFont(QFont(QStringLiteral("Verdana")));
    // Set before any page loads, because the style sheet that colours links only takes effect when
    // a page is loaded.
    ApplyLinkColour();
    connect(this, &QTextBrowser::anchorClicked, this, Guarded([this](const QUrl& Url) {
                // The page's own text of the target, not a URL made of it.
                const QString Target = QUrl::fromPercentEncoding(Url.toEncoded());
                // Percent-decoding gives back the written form, so a target written "my term"
                // arrives as "my term", not "my%20term".
                if (OnHotSpotClick)
                    OnHotSpotClick(Target.toStdString());
            }));
}

void TOrvHTML::LoadFromString(const std::string& Html) {
    // Kept so that SetDefFontColor and SetZoom can load the same page again.
    FHtml = Html;
    FHotAnchor.clear(); // the new page has no link under the mouse yet
    // The hot target is cleared before the load: if the new page had a link with the same target,
    // SetHotAnchor would otherwise see no change and never colour it.
    setHtml(ToQString(Html));
}

// Link colour comes from the style sheet at load time, so the page on show is loaded again; an
// empty FHtml means nothing was loaded and there is nothing to redo.
void TOrvHTML::SetDefFontColor(const QColor& Colour) {
    FLinkColour = Colour;
    ApplyLinkColour();
    if (!FHtml.empty())
        LoadFromString(FHtml);
}

// Only the current hot link uses this colour, so it is the only text recoloured in place.
void TOrvHTML::SetDefHotSpotColor(const QColor& Colour) {
    FHotSpotColour = Colour;
    if (!FHotAnchor.isEmpty())
        ColourAnchor(FHotAnchor, FHotSpotColour);
}

void TOrvHTML::mouseMoveEvent(QMouseEvent* Event) {
    QTextBrowser::mouseMoveEvent(Event);
    // anchorAt gives an empty string away from links, which clears the hot link.
    SetHotAnchor(anchorAt(Event->position().toPoint()));
}

void TOrvHTML::leaveEvent(QEvent* Event) {
    QTextBrowser::leaveEvent(Event);
    SetHotAnchor(QString());
}

void TOrvHTML::SetHotAnchor(const QString& Target) {
    // Moves within the same link return here and do no document walk.
    if (Target == FHotAnchor)
        return;
    if (!FHotAnchor.isEmpty())
        ColourAnchor(FHotAnchor, FLinkColour);
    FHotAnchor = Target;
    if (!FHotAnchor.isEmpty())
        ColourAnchor(FHotAnchor, FHotSpotColour);
}

void TOrvHTML::ColourAnchor(const QString& Target, const QColor& Colour) {
    // Every block and fragment of the page is searched, so a link split over several fragments
    // (for example, part of it bold) has each piece coloured.
    for (QTextBlock Block = document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            if (!Fragment.isValid() || !Fragment.charFormat().isAnchor() ||
                Fragment.charFormat().anchorHref() != Target)
                continue;
            QTextCursor Cursor(document());
            Cursor.setPosition(Fragment.position());
            Cursor.setPosition(Fragment.position() + Fragment.length(), QTextCursor::KeepAnchor);
            // Only the foreground is set, and the format is merged, so the anchor and its href
            // stay on the fragment and later searches still find it.
            QTextCharFormat Format;
            Format.setForeground(Colour);
            Cursor.mergeCharFormat(Format);
        }
}

void TOrvHTML::ApplyLinkColour() {
    // The rich-text engine colours links from the style sheet, at load time.
    document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(FLinkColour.name()));
    // The palette's Link role is set as well as the style sheet, so both sources of link colour
    // agree.
    QPalette Pal = palette();
    Pal.setColor(QPalette::Link, FLinkColour);
    setPalette(Pal);
}

void TOrvHTML::FilterKeyUp(QKeyEvent* Event) {
    // A null event or any key other than Ctrl+C does nothing; the clipboard is read at key-up,
    // after the copy has happened.
    if (!Event || Event->key() != Qt::Key_C || !(Event->modifiers() & Qt::ControlModifier))
        return;
    if (OnCopyText)
        OnCopyText(this, QGuiApplication::clipboard()->text().toStdString());
}

void TOrvHTML::SetZoom(int Percent) {
    // The same percent returns at once, with no reload.
    if (Percent == FZoom)
        return;
    FZoom = Percent;
    SetDocumentZoom(*document(), Percent);
    if (!FHtml.empty()) {
        // A copy, so the argument passed is not the very member that LoadFromString assigns to.
        const std::string Page = FHtml;
        LoadFromString(Page);
    }
}
