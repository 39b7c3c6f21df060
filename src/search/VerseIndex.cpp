// The index of verses quoted by hadiths (see VerseIndex.h).
#include "search/VerseIndex.h"

#include "base/TxError.h"
#include "hadith/HadithHelper.h"
#include "scripture/VerseQuoteLinks.h"

#include <algorithm>

// Keys are chapter times 1000 plus verse, so 2:255 is stored under 2255. Only StartChapter is
// used, so a range is taken as lying in one chapter.
TVerseIndex TVerseIndex::Build(const std::vector<const THadithHelper*>& Collections,
                               const std::function<bool()>& Stopped) {
    TVerseIndex Index;
    for (const THadithHelper* Collection : Collections) {
        if (!Collection)
            continue;
        const std::string Name = Collection->CollectionName();
        for (int N = 1; N <= Collection->HadithCount(); ++N) {
            // Stopped is checked before each hadith. A stopped build returns what it has read so
            // far, and the builder throws that away.
            if (Stopped && Stopped())
                return Index;
            std::string Text;
            try {
                Text = Collection->GetHadithText(N);
            } catch (const ETxError&) {
                continue; // a damaged hadith quotes nothing we can read
            }
            for (const TVerseRange& R : VerseTagRanges(Text))
                for (int V = R.StartVerse; V <= R.EndVerse; ++V) {
                    std::vector<TVerseQuote>& List = Index.FQuotes[R.StartChapter * 1000 + V];
                    const TVerseQuote Quote{Name, N};
                    // If a hadith tags the same verse twice, its entry is already last in that
                    // verse's list, so it is added only once.
                    if (List.empty() || !(List.back() == Quote))
                        List.push_back(Quote);
                }
        }
    }
    return Index;
}

// A hadith quoting several verses of Range is collected once per verse. The sort by collection
// name then number puts those copies side by side, so unique leaves each hadith once.
std::vector<TVerseQuote> TVerseIndex::QuotesOf(const TVerseRange& Range) const {
    std::vector<TVerseQuote> Quotes;
    for (int V = Range.StartVerse; V <= Range.EndVerse; ++V) {
        const auto Found = FQuotes.find(Range.StartChapter * 1000 + V);
        if (Found != FQuotes.end())
            Quotes.insert(Quotes.end(), Found->second.begin(), Found->second.end());
    }
    std::sort(Quotes.begin(), Quotes.end(), [](const TVerseQuote& A, const TVerseQuote& B) {
        return A.CollectionName != B.CollectionName ? A.CollectionName < B.CollectionName
                                                    : A.Number < B.Number;
    });
    Quotes.erase(std::unique(Quotes.begin(), Quotes.end()), Quotes.end());
    return Quotes;
}

TVerseIndexBuilder::~TVerseIndexBuilder() {
    Stop();
}

// Null collections are skipped and the serials are sorted, so the order in which collections are
// passed does not change what counts as the same set.
std::vector<uint64_t>
TVerseIndexBuilder::Serials(const std::vector<const THadithHelper*>& Collections) {
    std::vector<uint64_t> List;
    for (const THadithHelper* C : Collections)
        if (C)
            List.push_back(C->Serial());
    std::sort(List.begin(), List.end());
    return List;
}

void TVerseIndexBuilder::Start(const std::vector<const THadithHelper*>& Collections,
                               std::function<void()> OnReady) {
    const std::vector<uint64_t> Wanted = Serials(Collections);
    {
        std::lock_guard<std::mutex> Guard(FLock);
        // A joinable worker counts as under way even when it has finished but has not been joined
        // yet.
        if ((FIndex || FWorker.joinable()) && FSerials == Wanted)
            return; // done or under way
    }
    // Stop joins the old worker first. Assigning a new thread to a joinable std::thread would
    // terminate the program.
    Stop();
    {
        std::lock_guard<std::mutex> Guard(FLock);
        FSerials = Wanted;
        // Index() then returns null until the new build is stored, so callers never see an index
        // of the old collections.
        FIndex.reset();
    }
    FStop = false;
    // The worker uses this, which the destructor keeps valid by calling Stop and joining.
    FWorker = std::thread([this, Collections, OnReady = std::move(OnReady)] {
        auto Index = std::make_shared<const TVerseIndex>(
            TVerseIndex::Build(Collections, [this] { return FStop.load(); }));
        // When stopped, the build leaves FIndex null, so Stop clears FSerials and a later Start
        // builds again.
        if (FStop)
            return;
        {
            std::lock_guard<std::mutex> Guard(FLock);
            FIndex = std::move(Index);
            FBuiltOn = std::this_thread::get_id();
        }
        // OnReady runs outside the lock, on the worker thread, after the index can be read through
        // Index().
        if (OnReady)
            OnReady();
    });
}

void TVerseIndexBuilder::Stop() {
    FStop = true;
    if (FWorker.joinable())
        FWorker.join();
    std::lock_guard<std::mutex> Guard(FLock);
    // Without this, Covers would report a stopped build's collections as indexed.
    if (!FIndex)
        FSerials.clear(); // an unfinished build covers nothing
}

bool TVerseIndexBuilder::Covers(const std::vector<const THadithHelper*>& Collections) const {
    std::lock_guard<std::mutex> Guard(FLock);
    return (FIndex || FWorker.joinable()) && FSerials == Serials(Collections);
}

// The caller gets its own shared pointer, so the index stays alive even if a later build replaces
// it.
std::shared_ptr<const TVerseIndex> TVerseIndexBuilder::Index() const {
    std::lock_guard<std::mutex> Guard(FLock);
    return FIndex;
}

std::thread::id TVerseIndexBuilder::BuiltOn() const {
    std::lock_guard<std::mutex> Guard(FLock);
    return FBuiltOn;
}
