// The page of a passage search: every hadith found, best first, with its
// collection, the share of the passage it holds and its references under
// its link, and its text with the passage's words highlighted.
#pragma once

#include "base/TextUtils.h"
#include "search/PassageFinder.h"

#include <string>
#include <vector>

inline const std::string PassageReportCaption = "Find a Hadith from Its Text";

// The lines of the page; lets pending events run once per hit. A hadith
// that can no longer be read shows its link and no text.
TStringList BuildPassageReportLines(const std::vector<TPassageHit>& Hits,
                                    const std::string& Passage);
