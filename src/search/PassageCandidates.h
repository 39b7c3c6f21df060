// Narrows a search for a passage to the hadiths of one collection likely to
// hold it, so the finder ranks a few hundred hadiths and not all of them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class THadithHelper;

class TPassageCandidates {
public:
    virtual ~TPassageCandidates() = default;
    // Up to Limit numbers of hadiths of Collection that hold many of Words
    // (the passage's words, folded as the finder folds them), best first;
    // nothing when it cannot narrow for this collection (the finder then
    // reads every hadith).
    virtual std::optional<std::vector<int>> Candidates(const THadithHelper& Collection,
                                                       const std::vector<std::string>& Words,
                                                       size_t Limit) = 0;
};
