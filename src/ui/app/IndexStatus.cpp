// The search indexes' work on the status line (see IndexStatus.h).
#include "ui/app/IndexStatus.h"

#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "search/SearchIndexes.h"
#include "ui/controls/SlotGuard.h"

#include <QLabel>
#include <QMetaObject>
#include <QStatusBar>
#include <QTimer>

namespace {

// How long a finished or failed build stays said.
constexpr int ShownMilliseconds = 8000;

} // namespace

TIndexStatus::TIndexStatus(QStatusBar& Bar) : QObject(&Bar) {
    FLabel = new QLabel(&Bar);
    FLabel->setObjectName("lblIndexStatus");
    FLabel->hide();
    Bar.addPermanentWidget(FLabel);
    FHide = new QTimer(this);
    FHide->setSingleShot(true);
    connect(FHide, &QTimer::timeout, FLabel, &QLabel::hide);
}

TIndexStatus::~TIndexStatus() {
    // The worker may be about to report; it is stopped before the window goes.
    if (SearchIndexes)
        SearchIndexes->SetOnProgress(nullptr);
    SearchIndexes.reset();
}

void TIndexStatus::PrepareAll() {
    if (!SearchIndexes) {
        const std::string Folder = SearchIndexFolder();
        if (Folder.empty())
            return; // no cache folder: every search scans
        SearchIndexes = std::make_unique<TSearchIndexes>(Folder);
        SearchIndexes->SetOnProgress([this](const TIndexProgress& Progress) {
            // On the worker's thread: shown on the window's.
            QMetaObject::invokeMethod(this, Guarded([this, Progress] { Show(Progress); }),
                                      Qt::QueuedConnection);
        });
    }
    FProblemSaid = false;
    std::vector<std::string> Files;
    for (int I = 0; I < HadithCollManager.CollectionCount(); ++I)
        Files.push_back(HadithCollManager.CollectionAt(I)->FileName());
    // The registry holds every installed collection: the indexes of others
    // go once these are checked.
    SearchIndexes->PrepareInstalled(Files);
}

void TIndexStatus::Show(const TIndexProgress& Progress) {
    const QString Name = QString::fromStdString(Progress.CollectionName);
    if (!Progress.Problem.empty()) {
        // One message, on the status line: searches go on without the index.
        if (FProblemSaid)
            return;
        FProblemSaid = true;
        FLabel->setText(tr("The search index of %1 could not be built; searches read every "
                           "hadith (%2)")
                            .arg(Name, QString::fromStdString(Progress.Problem)));
        FLabel->setToolTip(FLabel->text());
        FLabel->show();
        FHide->start(ShownMilliseconds);
        return;
    }
    if (Progress.Finished) {
        if (FLabel->isVisible() && !FHide->isActive()) {
            FLabel->setText(tr("Search indexes ready"));
            FHide->start(ShownMilliseconds / 4);
        }
        return;
    }
    if (Progress.Done == 0 || FProblemSaid)
        return; // a check of an index that is there goes unsaid
    FHide->stop();
    const int Percent =
        Progress.Total > 0 ? static_cast<int>(100LL * Progress.Done / Progress.Total) : 0;
    FLabel->setText(tr("Indexing %1 for search: %2%").arg(Name).arg(Percent));
    FLabel->setToolTip(QString());
    FLabel->show();
}
