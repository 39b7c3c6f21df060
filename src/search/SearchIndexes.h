// The search indexes of the collections a run of the program reads: checked,
// and built when missing or unusable, on a worker thread of their own, one
// collection after another, while the program goes on; a search asks them
// which hadiths to read. A collection without a ready index is scanned.
#pragma once

#include "search/SearchNarrowing.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class THadithHelper;
class TSearchIndex;
struct TSearchOptions;

// What the worker reports, on its own thread.
struct TIndexProgress {
    std::string CollectionName;
    int Done = 0; // hadiths indexed so far, of Total (0: checking)
    int Total = 0;
    bool Finished = false; // nothing more is queued
    std::string Problem;   // why an index could not be built; empty otherwise
};

class TSearchIndexes {
public:
    // Folder: where the index files live ($XDG_CACHE_HOME/Tarvix/index).
    explicit TSearchIndexes(std::string Folder);
    // Stops the worker (a build under way ends, leaving nothing) and waits.
    ~TSearchIndexes();
    TSearchIndexes(const TSearchIndexes&) = delete;
    TSearchIndexes& operator=(const TSearchIndexes&) = delete;

    // Called on the worker thread. Setting it waits for a report under way,
    // so an owner that sets it to nothing is never called after.
    void SetOnProgress(std::function<void(const TIndexProgress&)> OnProgress);

    // Queues the collection files for a check and, when needed, a build.
    // Files that are not plain-text collections are skipped.
    void Prepare(const std::vector<std::string>& CollectionFiles);
    // Until everything queued is done (for tests and the command line).
    void WaitIdle();

    // The narrowing for a search of Collection: nothing unless its index is
    // ready. An index that fails a lookup is dropped and rebuilt.
    std::optional<std::vector<int>> Candidates(const THadithHelper& Collection,
                                               const TSearchOptions& Options);
    // The ready index of Collection, or null.
    std::shared_ptr<TSearchIndex> IndexOf(const THadithHelper& Collection);
    TSearchNarrowing Narrowing();

    const std::string& Folder() const { return FFolder; }

private:
    void Work();
    void PrepareOne(const std::string& FileName);
    void Report(const TIndexProgress& Progress);
    void Drop(const std::string& FileName);

    const std::string FFolder;
    std::mutex FReportMutex;
    std::function<void(const TIndexProgress&)> FOnProgress;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FIdle;
    std::deque<std::string> FQueue;
    bool FBusy = false;
    bool FStopping = false;
    std::map<std::string, std::shared_ptr<TSearchIndex>> FReady; // by collection file
    std::thread FWorker;
};

// Where the index files live: "index" in the user's cache folder (the
// program's UserCachePath once set, else the one the environment names);
// empty without one.
std::string SearchIndexFolder();

// The indexes of this run of the program; null until it sets them (tests,
// tools): searches then scan.
extern std::unique_ptr<TSearchIndexes> SearchIndexes;
