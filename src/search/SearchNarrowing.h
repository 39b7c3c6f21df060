// What a run over a collection may ask before it reads every hadith: which
// hadiths can match what it looks for. The answer only narrows; the run's
// own matcher still decides each of them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

class THadithHelper;
struct TSearchOptions;

// Every hadith of Collection that can match Options, ascending; nothing when
// it cannot tell (the run then reads every hadith). TextsInMemory: the run
// holds every text of Collection already, so matching them all is cheap
// and a lookup that would name most of them is not worth its time.
using TSearchNarrowing = std::function<std::optional<std::vector<int>>(
    const THadithHelper& Collection, const TSearchOptions& Options, bool TextsInMemory)>;
