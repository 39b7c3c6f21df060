// The search indexes' background work on the main window's status line: a
// label at its right end says which collection is being indexed and how far
// it got, or why an index could not be built; reading goes on meanwhile.
#pragma once

#include <QObject>

#include <memory>

class QLabel;
class QStatusBar;
class QTimer;
struct TIndexProgress;

class TIndexStatus : public QObject {
    Q_OBJECT
public:
    explicit TIndexStatus(QStatusBar& Bar);
    // Stops the indexes' worker: nothing is reported to a window gone.
    ~TIndexStatus() override;

    // Sets up the program's search indexes on first call, then queues every
    // registered collection for a check and, when needed, a build; the
    // index files of collections no longer installed are removed after.
    void PrepareAll();

    QLabel* Label() const { return FLabel; }

private:
    void Show(const TIndexProgress& Progress);

    QLabel* FLabel = nullptr;
    QTimer* FHide = nullptr;
    // A folder that cannot be written fails every collection alike: said once
    // per round of checks.
    bool FProblemSaid = false;
};
