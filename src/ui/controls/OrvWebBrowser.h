// The page view of the main window and the search report. Pages are written
// in as HTML text; links never navigate: their targets are reported, and the
// owner decides what they do. Pictures addressed "res://<program>/<GROUP>/<NAME>"
// come from the program's resources.
#pragma once

#include <QTextBrowser>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TPageIntake;

class TOrvWebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TOrvWebBrowser(QWidget* Parent = nullptr);
    ~TOrvWebBrowser() override;

    // A long page's top is shown at once, the whole page as soon as it is read.
    void LoadHtml(const std::string& Html);
    std::string Html() const { return FHtml; }
    // Scrolls to every anchor whose name contains Text; the last one ends in view.
    void ScrollToAnchor(const std::string& Text);
    void ScrollAnchorIntoView(int Index);
    std::vector<std::string> AnchorNames();
    std::string GetSelectedText() const;
    // The whole page is laid out (a long one is read and laid out while the
    // window answers input, its top shown first).
    bool PageLaidOut() const;
    // The whole page in the view now, waiting for it to be read if need be.
    void FinishPage();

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
    std::vector<TAnchor> Anchors();
    void LayOutAhead();
    void StartIntake(const QString& Page, qreal Width);
    void RetireIntake();
    void LetGoOfRetired();
    void SwapInWholePage();
    void ScrollPositionToTop(int Position);
    std::string FHtml;
    int FZoom = 100;
    // The layout has reached at least this position of the page.
    int FLaidTo = 0;
    // The page is laid out in steps of our own (see eventFilter).
    bool FOwnSteps = false;
    // Characters of the page a stretch of our steps covers (see LayOutAhead).
    int FStretchChars = 0;
    bool FAsksCellHeights = false;
    // The whole of the page on show being read, and pages given up while
    // they were read, let go once read.
    std::unique_ptr<TPageIntake> FIntake;
    int FIntakeId = 0;
    std::vector<std::unique_ptr<TPageIntake>> FRetired;
};
