/*
 * Ties the verse index builder to a report window and a verse picker. ShowReport first has the
 * builder cover the collections installed now. It then shows the report the current index allows,
 * remembering the range and whether it waits for the index. When a build ends on its worker, a
 * queued call runs IndexReady on this object's thread. IndexReady replaces the page only while a
 * waiting report is still visible. The destructor stops the builder so that no finished build
 * calls back into a destroyed object.
 */
#include "ui/search/VerseQuotes.h"

#include "hadith/CollectionManager.h"
#include "scripture/VerseQuoteLinks.h"
#include "search/VerseReport.h"
#include "ui/search/SearchReportWindow.h"
#include "ui/search/VersePickWindow.h"

#include <QMetaObject>

namespace {

// Pointers in the manager's order, from index 0 to CollectionCount() - 1.
std::vector<const THadithHelper*> InstalledCollections() {
    std::vector<const THadithHelper*> List;
    for (int I = 0; I < HadithCollManager.CollectionCount(); ++I)
        List.push_back(HadithCollManager.CollectionAt(I));
    return List;
}

} // namespace

TVerseQuotes::TVerseQuotes(QWidget* Parent) : QObject(Parent) {
    Report = std::make_unique<TfrmSearchReportDlg>(Parent);
    Report->setObjectName(QStringLiteral("frmVerseReport"));
    // The report's callbacks forward to this object's own and test them at each call, so these may
    // be set after construction.
    Report->OpenCollectionLink = [this](const std::string& Link) {
        if (OpenCollectionLink)
            OpenCollectionLink(Link);
    };
    Report->SetBusyState = [this](uint8_t State) {
        if (SetBusyState)
            SetBusyState(State);
    };
    Picker = std::make_unique<TfrmVersePickDlg>(Parent);
}

TVerseQuotes::~TVerseQuotes() {
    // No worker may call back into a window that is gone.
    FBuilder.Stop();
}

void TVerseQuotes::StartIndex() {
    const std::vector<const THadithHelper*> Collections = InstalledCollections();
    if (FBuilder.Covers(Collections))
        return;
    // OnReady runs on the worker (which this object outlives: it stops the
    // builder first); the rest happens on the window's thread.
    FBuilder.Start(Collections, [this] {
        QMetaObject::invokeMethod(
            this, [this] { IndexReady(); }, Qt::QueuedConnection);
    });
}

void TVerseQuotes::IndexReady() {
    // A report closed meanwhile, or one shown when the index already existed, is left as it is.
    if (!FWaiting || !Report->isVisible())
        return;
    FWaiting = false;
    Report->ReplaceReportPage(BuildVerseReportLines(FBuilder.Index().get(), FShown));
}

void TVerseQuotes::ShowReportOfLink(const std::string& Link) {
    TVerseRange Range;
    if (ParseVerseQuoteLink(Link, Range))
        ShowReport(Range);
}

void TVerseQuotes::ShowReport(const TVerseRange& Range) {
    StartIndex(); // a collection installed meanwhile makes a new index
    const std::shared_ptr<const TVerseIndex> Index = FBuilder.Index();
    FShown = Range;
    // With no index yet, Index is null and the page is built from a null pointer; IndexReady later
    // puts the full page in its place.
    FWaiting = !Index;
    Report->ShowReportPage(VerseReportCaption, VerseReportBanner(Range),
                           BuildVerseReportLines(Index.get(), Range));
}

void TVerseQuotes::PickAndShowReport() {
    TVerseRange Range;
    if (Picker->PickVerse(Range))
        ShowReport(Range);
}
