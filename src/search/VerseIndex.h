// Which hadiths quote which verse: read from the verse tags of the hadith
// texts of every installed collection, a range counting for each of its
// verses. Built once, off the window's thread, by TVerseIndexBuilder; the
// program never waits for it.
#pragma once

#include "scripture/ChapterTable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class THadithHelper;

struct TVerseQuote {
    std::string CollectionName;
    int Number = 0;
    bool operator==(const TVerseQuote& O) const {
        return CollectionName == O.CollectionName && Number == O.Number;
    }
};

class TVerseIndex {
public:
    // Reads every hadith of the collections. A hadith that cannot be read is
    // left out (the page and the search say why when it is opened). Stopped,
    // when it answers true, ends the reading early.
    static TVerseIndex Build(const std::vector<const THadithHelper*>& Collections,
                             const std::function<bool()>& Stopped = nullptr);

    // The hadiths quoting any verse of Range, by collection name, then
    // number, each once.
    std::vector<TVerseQuote> QuotesOf(const TVerseRange& Range) const;
    size_t VerseCount() const { return FQuotes.size(); }

private:
    std::map<int, std::vector<TVerseQuote>> FQuotes; // chapter * 1000 + verse
};

// Builds the index on a worker thread. Destroying the builder (or Stop) ends
// the worker and waits for it.
class TVerseIndexBuilder {
public:
    TVerseIndexBuilder() = default;
    ~TVerseIndexBuilder();
    TVerseIndexBuilder(const TVerseIndexBuilder&) = delete;
    TVerseIndexBuilder& operator=(const TVerseIndexBuilder&) = delete;

    // Starts a build over Collections unless one over the same collections
    // is done or under way. OnReady runs on the worker thread once the index
    // is there. The collections must outlive the build.
    void Start(const std::vector<const THadithHelper*>& Collections,
               std::function<void()> OnReady = nullptr);
    void Stop();

    // Whether the index held (or being built) is of exactly these collections.
    bool Covers(const std::vector<const THadithHelper*>& Collections) const;
    // The finished index, or null while it is built (or before a start).
    std::shared_ptr<const TVerseIndex> Index() const;
    // The thread the last index was built on.
    std::thread::id BuiltOn() const;

private:
    static std::vector<uint64_t> Serials(const std::vector<const THadithHelper*>& Collections);

    mutable std::mutex FLock;
    std::shared_ptr<const TVerseIndex> FIndex;
    std::thread::id FBuiltOn;
    std::vector<uint64_t> FSerials;
    std::atomic<bool> FStop{false};
    std::thread FWorker;
};
