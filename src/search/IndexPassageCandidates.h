// The hadiths likely to hold a passage, from the search indexes: the words
// of the passage are looked up, and the hadiths holding the most of them,
// rare words counting more, come first.
#pragma once

#include "search/PassageCandidates.h"

#include <functional>
#include <memory>

class TSearchIndex;

class TIndexPassageCandidates : public TPassageCandidates {
public:
    // Which index answers for a collection (null: none ready, the finder
    // reads every hadith).
    using TIndexOf = std::function<std::shared_ptr<TSearchIndex>(const THadithHelper&)>;
    // Without IndexOf, the program's search indexes (SearchIndexes).
    explicit TIndexPassageCandidates(TIndexOf IndexOf = nullptr);

    std::optional<std::vector<int>> Candidates(const THadithHelper& Collection,
                                               const std::vector<std::string>& Words,
                                               size_t Limit) override;

private:
    TIndexOf FIndexOf;
};
