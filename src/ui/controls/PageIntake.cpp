#include "ui/controls/PageIntake.h"

#include "ui/controls/OrvWebBrowser.h"
#include "ui/controls/PageDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QThread>
#include <QUrl>

QVariant TPageResourcesDocument::loadResource(int Type, const QUrl& Name) {
    const QString Path = TOrvWebBrowser::ResourcePath(QUrl::fromPercentEncoding(Name.toEncoded()));
    if (Type == QTextDocument::ImageResource && !Path.isEmpty()) {
        QImage Picture(Path);
        if (!Picture.isNull())
            return Picture;
    }
    return {};
}

TPageIntake::TPageIntake(QString Html, TSettings Settings, QObject* Receiver,
                         std::function<void()> Ready)
    : FCellHeightsWidth(Settings.CellHeightsWidth) {
    QThread* Home = Receiver->thread();
    FWorker = QThread::create([this, Html = std::move(Html), Settings = std::move(Settings), Home,
                               Receiver, Ready = std::move(Ready)] {
        Read(Html, Settings, Home);
        // Posted, not run here: the receiver's thread runs it when it next
        // turns its event loop (the receiver outlives this thread: see the
        // constructor's note).
        QMetaObject::invokeMethod(Receiver, Ready, Qt::QueuedConnection);
    });
    FWorker->start();
}

TPageIntake::~TPageIntake() {
    Cancel();
    FWorker->wait();
    delete FWorker;
}

namespace {

// One page is read at a time: a reader clicking through long pages would
// otherwise have them all read at once, each as large in memory as a page.
std::mutex& ReadingTurn() {
    static std::mutex Turn;
    return Turn;
}
std::atomic<int> ReadingNow{0};
std::atomic<int> MostAtOnce{0};

} // namespace

void TPageIntake::Cancel() {
    FCancelled = true;
}

int TPageIntake::MostReadAtOnce() {
    return MostAtOnce;
}

void TPageIntake::Read(const QString& Html, const TSettings& Settings, QThread* Home) {
    std::unique_ptr<QTextDocument> Page;
    {
        const std::lock_guard<std::mutex> Turn(ReadingTurn());
        if (!FCancelled) {
            const int Now = ++ReadingNow;
            for (int Most = MostAtOnce; Now > Most && !MostAtOnce.compare_exchange_weak(Most, Now);)
                ;
            Page = ReadPage(Html, Settings);
            --ReadingNow;
        }
    }
    // A page given up goes at once, not when the view hears of it.
    if (FCancelled)
        Page.reset();
    if (Page)
        Page->moveToThread(Home);
    std::lock_guard<std::mutex> Hold(FLock);
    FPage = std::move(Page);
    FDone = true;
    FFinished.notify_all();
}

std::unique_ptr<QTextDocument> TPageIntake::ReadPage(const QString& Html, const TSettings& Settings) {
    auto Page = std::make_unique<TPageResourcesDocument>();
    Page->setUndoRedoEnabled(false);
    Page->setDefaultFont(Settings.Font);
    Page->setDefaultStyleSheet(Settings.StyleSheet);
    // Not laid out here: the view lays it out at its width.
    Page->setPageSize(QSizeF(0, 0));
    // Measured as the view measures (the marks' room depends on it).
    if (Settings.Zoom != 100)
        SetDocumentZoom(*Page, Settings.Zoom, Settings.Dpi);
    Page->setHtml(TakeOutBody(Html));
    AdjustPageFormats(*Page);
    if (Settings.CellHeightsWidth > 0) {
        // Only what the cells hold is laid out (they are at the top of a
        // page); the view lays the page out afresh.
        Page->setTextWidth(Settings.CellHeightsWidth);
        ApplyCellHeights(*Page);
        Page->setPageSize(QSizeF(0, 0));
    }
    // The layout's timers would stay with this thread: the page gets a new
    // layout on the view's (and the zoom's measuring device with it).
    Page->setDocumentLayout(nullptr);
    return Page;
}

bool TPageIntake::Done() const {
    std::lock_guard<std::mutex> Hold(FLock);
    return FDone;
}

std::unique_ptr<QTextDocument> TPageIntake::Take() {
    std::unique_lock<std::mutex> Hold(FLock);
    FFinished.wait(Hold, [this] { return FDone; });
    return std::move(FPage);
}
