// The page view of the main window and the search report. Pages are written
// in as HTML text; links never navigate: their targets are reported, and the
// owner decides what they do. Pictures addressed "res://<program>/<GROUP>/<NAME>"
// come from the program's resources.
#pragma once

#include <QTextBrowser>

#include <functional>
#include <memory>
#include <string>

class TOrvWebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TOrvWebBrowser(QWidget* Parent = nullptr);

    void LoadHtml(const std::string& Html);
    std::string Html() const { return FHtml; }
    // Scrolls to every anchor whose name contains Text; the last one ends in view.
    void ScrollToAnchor(const std::string& Text);
    void ScrollAnchorIntoView(int Index);
    std::vector<std::string> AnchorNames() const;
    std::string GetSelectedText() const;
    // The whole page is laid out (a long one is laid out a screenful at a
    // time while the window answers input).
    bool PageLaidOut() const;

    bool Writing = false;

    // The page at Percent of its size (50..300); the page on show is laid
    // out again and keeps its place.
    void SetZoom(int Percent);
    int Zoom() const { return FZoom; }

    // The page on show as it goes to paper: laid out at its own size,
    // whatever the zoom of the view.
    std::unique_ptr<QTextDocument> PageForPrinting() const;

    // Where the page's text comes from ("— Collection, Hadith 7"), or empty.
    // A copied selection carries it under a blank line.
    std::function<std::string()> SelectionReference;

    // Qt resource path of a "res://" picture address, empty when it is none.
    static QString ResourcePath(const QString& Address);

signals:
    // The link's target as the page holds it.
    void LinkClicked(const QString& Target);
    // The word under a double-click, selected.
    void WordDoubleClicked(const QString& Word);

protected:
    QVariant loadResource(int Type, const QUrl& Name) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TAnchor {
        std::string Name;
        int Position;
    };
    std::vector<TAnchor> Anchors() const;
    void LayOutAhead();
    void ScrollPositionToTop(int Position);
    std::string FHtml;
    int FZoom = 100;
    // The layout has reached at least this position of the page.
    int FLaidTo = 0;
    // The page is laid out in steps of our own (see eventFilter).
    bool FOwnSteps = false;
};
