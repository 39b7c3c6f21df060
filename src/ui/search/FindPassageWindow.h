// The window of "Find a Hadith from Its Text...": a box for the passage,
// the search over every installed collection (search/PassageFinder) and the
// page of what it found (search/PassageReport); a click on a hadith's link
// opens it in the main window.
#pragma once

#include "search/PassageFinder.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class TOrvButton;
class TOrvWebBrowser;
class TPassageCandidates;

class TfrmFindPassage : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFindPassage(QWidget* Parent = nullptr);

    // Ways out to the rest of the program, set when the windows are wired.
    std::function<void(const std::string&)> OpenCollectionLink;
    std::function<void(uint8_t)> SetBusyState;
    // A narrowing for the finder, when the program has one.
    TPassageCandidates* Candidates = nullptr;

    // Shows the window modally.
    void ShowFindPassage();
    // Finds the passage in the box over the installed collections and shows
    // the page of the hits.
    void btnFindClick();

    const std::vector<TPassageHit>& Hits() const { return FHits; }

    QPlainTextEdit* txtPassage = nullptr;
    TOrvButton* btnFind = nullptr;
    QLabel* lblFound = nullptr;
    TOrvWebBrowser* Browser = nullptr;
    TOrvButton* btnClose = nullptr;

protected:
    void hideEvent(QHideEvent* Event) override;

private:
    std::vector<TPassageHit> FHits;
    bool FFinding = false;
    bool FStopped = false;
};
