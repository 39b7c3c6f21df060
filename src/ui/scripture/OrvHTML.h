// The light HTML view of the glossary's term pages. Pages are loaded from a
// string; a clicked link never navigates: its target goes to OnHotSpotClick
// and the owner decides what it means.
#pragma once

#include <QColor>
#include <QTextBrowser>

#include <functional>
#include <string>

class TOrvHTML : public QTextBrowser {
    Q_OBJECT
public:
    explicit TOrvHTML(QWidget* Parent = nullptr);

    void LoadFromString(const std::string& Html);
    const std::string& Html() const { return FHtml; }

    // Colour of the links of the pages loaded from now on; the page on show
    // is laid out again in it.
    void SetDefFontColor(const QColor& Colour);
    QColor DefFontColor() const { return FLinkColour; }
    // Colour of a link under the mouse.
    void SetDefHotSpotColor(const QColor& Colour);
    QColor DefHotSpotColor() const { return FHotSpotColour; }
    // Target of the link under the mouse; empty when there is none.
    const QString& HotAnchor() const { return FHotAnchor; }

    // A link was clicked: its target as the page holds it.
    std::function<void(const std::string& Target)> OnHotSpotClick;
    // Ctrl+C released in a view whose key-up runs FilterKeyUp: the clipboard's
    // text.
    std::function<void(QObject* Sender, const std::string& Text)> OnCopyText;
    void FilterKeyUp(QKeyEvent* Event);

    // The page at Percent of its size (50..300); the page on show is laid
    // out again.
    void SetZoom(int Percent);
    int Zoom() const { return FZoom; }

protected:
    void mouseMoveEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void ApplyLinkColour();
    // Makes Target the hot link: the former one takes the link colour
    // again, Target's text the hot-spot colour.
    void SetHotAnchor(const QString& Target);
    void ColourAnchor(const QString& Target, const QColor& Colour);

    std::string FHtml;
    QColor FLinkColour{Qt::blue};
    QColor FHotSpotColour{Qt::blue};
    QString FHotAnchor;
    int FZoom = 100;
};
