// The report of the hadiths quoting a verse: one page in the style of the
// search report, for every installed collection each hadith whose verse tags
// include the verse, with its link. Until the index is ready the page says
// so; the window shows it again once the index is there.
#pragma once

#include "base/TextUtils.h"
#include "scripture/ChapterTable.h"

#include <string>

class TVerseIndex;

inline const std::string VerseReportCaption = "Hadiths Quoting a Verse";
inline const std::string VerseReportNotReady =
    "The list of the verses each hadith quotes is still being made. This page fills in as soon "
    "as it is ready.";
inline const std::string VerseReportNone =
    "No hadith of the installed collections quotes this verse.";

// "Al-Baqara [The Cow] 2:255" (2:1-5 for a range).
std::string VerseRangeTitle(const TVerseRange& Range);
// "Hadiths Quoting a Verse [" + title + "]": the banner above the page.
std::string VerseReportBanner(const TVerseRange& Range);

// The page's lines. Index null: the index is not ready yet. Hadiths of a
// collection no longer installed are left out.
TStringList BuildVerseReportLines(const TVerseIndex* Index, const TVerseRange& Range);
