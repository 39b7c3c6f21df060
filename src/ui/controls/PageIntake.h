// A long page read into a document of its own on a worker thread while the
// view shows the top of it; the view then swaps the whole page in. The
// rich-text engine reads HTML at about 7 MB a second, and only whole: too
// long for the window to wait on a page of a thousand hadiths. Pages take
// turns on their threads; one given up before its turn is never read.
#pragma once

#include <QFont>
#include <QString>
#include <QTextDocument>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class QThread;

// A page whose pictures ("res://" addresses) come from the program's
// resources: safe to read on any thread, and without the view.
class TPageResourcesDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int Type, const QUrl& Name) override;
};

class TPageIntake {
public:
    // What the document takes from the view before it reads the page.
    struct TSettings {
        QFont Font;
        QString StyleSheet;
        int Zoom = 100;
        double Dpi = 96; // the screen's, read on the window's thread
        // Cells that ask for a height get it at this width of the page; 0:
        // none asks.
        qreal CellHeightsWidth = 0;
    };

    // Reads Html (from ViewHtml) as the view would, body taken out of its
    // table and formats adjusted; then Ready is called on Receiver's thread.
    // Receiver must outlive the intake (whose destructor waits for the worker).
    TPageIntake(QString Html, TSettings Settings, QObject* Receiver, std::function<void()> Ready);
    // Waits for the worker.
    ~TPageIntake();
    TPageIntake(const TPageIntake&) = delete;
    TPageIntake& operator=(const TPageIntake&) = delete;

    // The page is no longer wanted: not read if its turn has not come, let go
    // once read if it has.
    void Cancel();
    bool Done() const;
    qreal CellHeightsWidth() const { return FCellHeightsWidth; }
    // The page, belonging to Receiver's thread; waits for it if need be.
    // Null once taken, or when cancelled.
    std::unique_ptr<QTextDocument> Take();

    // The most pages ever read at the same moment (pages take turns: 1).
    static int MostReadAtOnce();

private:
    void Read(const QString& Html, const TSettings& Settings, QThread* Home);
    static std::unique_ptr<QTextDocument> ReadPage(const QString& Html, const TSettings& Settings);

    std::atomic<bool> FCancelled{false};
    mutable std::mutex FLock;
    std::condition_variable FFinished;
    bool FDone = false;
    std::unique_ptr<QTextDocument> FPage;
    QThread* FWorker = nullptr;
    const qreal FCellHeightsWidth;
};
