// The hadiths likely to hold a passage (see IndexPassageCandidates.h).
#include "search/IndexPassageCandidates.h"

#include "search/SearchIndex.h"
#include "search/SearchIndexes.h"

TIndexPassageCandidates::TIndexPassageCandidates(TIndexOf IndexOf) : FIndexOf(std::move(IndexOf)) {}

std::optional<std::vector<int>>
TIndexPassageCandidates::Candidates(const THadithHelper& Collection,
                                    const std::vector<std::string>& Words, size_t Limit) {
    std::shared_ptr<TSearchIndex> Index;
    if (FIndexOf)
        Index = FIndexOf(Collection);
    else if (SearchIndexes)
        Index = SearchIndexes->IndexOf(Collection);
    if (!Index)
        return std::nullopt;
    std::optional<std::vector<int>> Found = Index->PassageCandidates(Words, Limit);
    // No word the index could look up says nothing about where the passage is.
    if (Found && Found->empty())
        return std::nullopt;
    return Found;
}
