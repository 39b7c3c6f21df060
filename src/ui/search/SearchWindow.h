// The search window: finds the hadiths of one collection that contain a
// text, lists them, and leads on to a hadith, a search report or a search
// bookmark. The run itself, its hits and its memory live in
// search/SearchRun; the window starts it, cancels it and shows its hits.
#pragma once

#include "search/SearchRun.h"

#include <QDialog>
#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class THadithHelper;
class TOrvButton;
class TSchemePanel;

class TfrmSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSearch(QWidget* Parent = nullptr);

    // Ways out to the rest of the program, set when the windows are wired.
    // Each may stay unset: its action is then skipped.
    std::function<void(const std::string&)> OpenCollectionLink; // "HCOLL_..." of a hadith
    std::function<void(uint8_t)> SetBusyState;                  // the main window's bsIdle ...
    std::function<void()> ShowBookmarks;
    std::function<void(const TSearchBookmarkInfo&)> AddSearchBookmark;
    std::function<void(THadithHelper*, const std::string&, const std::vector<TSearchResultEntry>&)>
        ShowSearchReport;

    // Opening the window: the preparation, then the modal showing.
    void ShowSearch();
    void ShowBookmarkedSearch(const std::string& SearchText, int Chapter, bool Restricted,
                              const std::string& ViewKey);
    void PrepareSearch();
    void PrepareBookmarkedSearch(const std::string& SearchText, int Chapter, bool Restricted,
                                 const std::string& ViewKey);

    void SelectSearchColl();
    // The collection the listed results were found in: a choice made in
    // "Collection:" after a run must not give its numbers to another
    // collection. Before any run, SearchColl; nullptr when that collection
    // is no longer installed.
    THadithHelper* ResultsCollection() const;
    void SetSearchBusy(bool Busy);
    // The result list as the report takes it.
    std::vector<TSearchResultEntry> Results() const;
    // Lists Hits in place of the results shown; they become the run's.
    void ShowResults(std::vector<TSearchHit> Hits);
    // The options the controls hold now.
    TSearchOptions CurrentOptions() const;
    bool Searching() const { return FSearching; }

    // Event handlers.
    void btnSearchClick();
    void btnGoToClick();
    void btnSearchRptClick();
    void btnBookmarkClick();
    void btnBookmarksClick();
    void btnCloseClick();
    void cbxLangChange();
    void chkIgnoreMarksClick();
    void chkSpellingsClick();
    void chkWordFormsClick();
    void chkAllClick() {}
    void cbxChapterChange() {}
    void FormShow();

    // Controls.
    TSchemePanel* spnlBanner = nullptr;
    QLabel* lblBanner = nullptr;
    QComboBox* cbxLang = nullptr;
    QCheckBox* chkAll = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkWhole = nullptr;
    QCheckBox* chkNotes = nullptr; // "Search my notes too"; off: the notes are not searched
    QCheckBox* chkIgnoreMarks = nullptr;
    QCheckBox* chkSpellings = nullptr;
    QCheckBox* chkWordForms = nullptr;
    QLineEdit* txtSearch = nullptr;
    TOrvButton* btnSearch = nullptr;
    QListWidget* lbxResults = nullptr;
    QLabel* lblResults = nullptr;
    TOrvButton* btnSearchRpt = nullptr;
    TOrvButton* btnGoTo = nullptr;
    TOrvButton* btnBookmark = nullptr;
    TOrvButton* btnBookmarks = nullptr;
    TOrvButton* btnClose = nullptr;

    // Fields.
    THadithHelper* SearchColl = nullptr; // not owned
    int SearchChapter = 1;
    bool RunOnShow = false;
    bool CollMissing = false;
    std::string MissingCollLabel;

protected:
    void showEvent(QShowEvent* Event) override;
    // A run under way ends when the window goes.
    void hideEvent(QHideEvent* Event) override;
    // Return or Enter on a chosen result opens it, as a double-click does.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillCollections();
    // Selects the built-in English collection's entry, else the first one.
    void SelectDefaultCollection();
    bool SearchRightToLeft() const;
    // The chosen result opened as "Goto..." does, while that button is on.
    void OpenChosenResult();
    void AddResult();
    // Tells a screen reader how many results the search found.
    void AnnounceResults();
    // Hits of a run join the list in groups, a few times a second: after any
    // change the list lays out all its entries again on the next turn of the
    // event loop, and a run turns it once per hadith. The list's rows are the
    // first FListed hits of the run, in its order.
    size_t FListed = 0;
    QElapsedTimer FPendingSince;
    void ShowPendingResults();
    void ListAgain();

    bool FSearching = false;
    TSearchRun FRun;
    // The view key of the collection of the last run, once a run was made.
    bool FResultsRun = false;
    std::string FResultsViewKey;
};
