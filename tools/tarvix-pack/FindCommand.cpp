// "find": the hadiths of a program folder's collections (and the user's)
// that hold a passage, best first, one line each: the collection, its
// number, the share of the passage it holds and its references, separated
// by tabs.
#include "LibraryLoad.h"
#include "PackCommand.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/ContentLoader.h"
#include "search/IndexPassageCandidates.h"
#include "search/PassageFinder.h"
#include "search/SearchIndex.h"
#include "search/SearchIndexes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <iostream>

namespace {

// Shown by the command list; a bad --limit or a wrong argument count is reported as an EUsage
// error.
const char* const FindUsage =
    "find DIR TEXT [--limit N] [--no-index]  (the hadiths that hold the passage TEXT, best first: "
    "collection, number, share held, references; a collection's ready search index narrows "
    "the reading, --no-index reads every hadith)";

// Finds the passage in every plain-text collection and prints the hits in the order TPassageFinder
// returns them. The exit status is 1, with a note on standard error, when no hadith holds the
// passage.
int RunFind(const TArgs& Given) {
    TArgs Args = Given;
    const std::string LimitText = TakeOption(Args, "--limit", "10");
    const bool NoIndex = TakeFlag(Args, "--no-index");
    if (Args.size() != 2)
        throw EUsage{"expected DIR and TEXT"};
    // Limit must come from text that is wholly a number from 1 to 100000. For example, "12x" stops
    // after 2 characters, so Used differs from the size and the text is rejected. std::stol's
    // invalid_argument and out_of_range are both logic_error, so any bad text, including an
    // overflowing one, ends in the same usage message.
    size_t Limit = 0;
    try {
        size_t Used = 0;
        const long Value = std::stol(LimitText, &Used);
        if (Used != LimitText.size() || Value < 1 || Value > 100000)
            throw std::invalid_argument(LimitText);
        Limit = static_cast<size_t>(Value);
    } catch (const std::logic_error&) {
        throw EUsage{"--limit needs a number from 1 to 100000"};
    }
    const std::string& Dir = Args[0];
    LoadLibraryFolders(Dir, "find");
    // Only collections whose IsPlainText holds are passed to the finder; the others are never
    // searched.
    std::vector<const THadithHelper*> Collections;
    for (int I = 0; I < HadithCollManager.CollectionCount(); ++I)
        if (HadithCollManager.CollectionAt(I)->IsPlainText())
            Collections.push_back(HadithCollManager.CollectionAt(I));
    TPassageFinder Finder;
    Finder.Limit = Limit;
    // Only ready indexes narrow: building them is the index command's job.
    std::map<const THadithHelper*, std::shared_ptr<TSearchIndex>> Indexes;
    // Looks up each collection's index once and caches it by the collection's address. A null
    // result is also stored, so a missing index, or an empty SearchIndexFolder, is not looked up
    // again for that collection.
    TIndexPassageCandidates FromIndexes([&](const THadithHelper& Collection) {
        auto It = Indexes.find(&Collection);
        if (It == Indexes.end()) {
            std::shared_ptr<TSearchIndex> Index;
            if (!SearchIndexFolder().empty()) {
                const TIndexIdentity Identity = IndexIdentityOf(Collection);
                Index = TSearchIndex::Open(
                    TSearchIndex::FileNameFor(SearchIndexFolder(), Identity.Fingerprint), Identity);
            }
            It = Indexes.emplace(&Collection, std::move(Index)).first;
        }
        return It->second;
    });
    // With --no-index, FromIndexes is never used, and the finder's Candidates stays as
    // TPassageFinder sets it.
    if (!NoIndex)
        Finder.Candidates = &FromIndexes;
    const std::vector<TPassageHit> Hits = Finder.Find(Collections, Args[1]);
    if (Hits.empty()) {
        std::cerr << "tarvix-pack find: no hadith holds the passage\n";
        return 1;
    }
    // Each line holds the collection name, the number, the percentage, then one "scheme: label"
    // field per reference, all separated by tabs.
    for (const TPassageHit& Hit : Hits) {
        std::cout << Hit.CollectionName << '\t' << Hit.Number << '\t' << Hit.Percent() << '%';
        for (const THadithReference& R : Hit.References)
            std::cout << '\t' << R.Scheme << ": " << R.Label;
        std::cout << '\n';
    }
    return 0;
}

TPackCommandRegistrar Register("find", FindUsage, RunFind);

} // namespace
