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
#include <set>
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
    // The same for the whole set of installed collections: once everything
    // queued is done, the index files of collections not in the set (nor
    // given to a Prepare meanwhile) and the part files of builds stopped in
    // earlier runs are removed from the folder. Nothing is removed when the
    // fingerprint of one of them could not be read.
    void PrepareInstalled(const std::vector<std::string>& CollectionFiles);
    // Until everything queued is done (for tests and the command line).
    void WaitIdle();

    // The narrowing for a search of Collection: nothing unless its index is
    // ready. An index that fails a lookup is dropped and rebuilt.
    std::optional<std::vector<int>> Candidates(const THadithHelper& Collection,
                                               const TSearchOptions& Options,
                                               bool TextsInMemory = false);
    // The ready index of Collection, or null.
    std::shared_ptr<TSearchIndex> IndexOf(const THadithHelper& Collection);
    TSearchNarrowing Narrowing();

    const std::string& Folder() const { return FFolder; }

private:
    void Work();
    void PrepareOne(const std::string& FileName);
    void Report(const TIndexProgress& Progress);
    void Drop(const std::string& FileName);
    void Queue(const std::vector<std::string>& CollectionFiles);
    void RemoveStale(const std::set<std::string>& Installed);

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
    // A removal of stale files waits for the queue to empty; it keeps the
    // indexes of these collection files.
    bool FRemovalPending = false;
    std::set<std::string> FInstalled;
    // Worker only: the index file each collection file checked last has, or
    // "" when it has none (not a plain-text collection); a file whose
    // fingerprint could not be read is absent.
    std::map<std::string, std::string> FIndexFileOf;
    std::thread FWorker;
};

// Removes from Folder the index files whose names Keep does not hold (full
// names, as FileNameFor makes them) and the part files of builds whose
// process is gone. Only regular files named as an index names its files are
// touched: symbolic links, folders and every other file stay. A file that
// cannot be removed stays. Returns how many files were removed.
int RemoveStaleIndexFiles(const std::string& Folder, const std::set<std::string>& Keep);

// Where the index files live: "index" in the user's cache folder (the
// program's UserCachePath once set, else the one the environment names);
// empty without one.
std::string SearchIndexFolder();

// The indexes of this run of the program; null until it sets them (tests,
// tools): searches then scan.
extern std::unique_ptr<TSearchIndexes> SearchIndexes;
