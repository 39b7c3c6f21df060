// The search report: one HTML page with the text of every hadith a search
// found, each occurrence of the search text highlighted and a link per
// hadith back to the main window.
#pragma once

#include "base/TextUtils.h"
#include "base/Translate.h"

#include <string>
#include <utility>
#include <vector>

class THadithHelper;

// One entry of the search window's result list.
struct TSearchResultEntry {
    TSearchResultEntry() = default;
    TSearchResultEntry(std::string Text, int N) : Caption(std::move(Text)), Number(N) {}

    std::string Caption; // "Hadith # N"
    int Number = 0;      // the hadith number the entry carries
    // Set by a search that looked for other spellings: the one found here;
    // shown under the link and highlighted in place of the search text.
    std::string Spelling;
    // Found after Arabic folding: highlighted the same way.
    bool IgnoreMarks = false;
    // Found by word forms: every run of words of those forms is highlighted.
    bool WordForms = false;
};

inline const std::string SearchReportCaption =
    TX_TRANSLATE_NOOP("TfrmSearchReportDlg", "Hadith Search Report");
// "Search Report [" + search text + "]": the banner above the page.
std::string SearchReportBanner(const std::string& SearchText);

// Every occurrence of SearchText in Text, found ignoring letter case as
// Unicode folds it (markup included, left to right, not overlapping),
// replaced by the search text as typed (as text: escaped) in bold and in
// Colour. An empty
// search text leaves Text unchanged.
std::string HighlightSearchText(const std::string& Text, const std::string& SearchText,
                                const std::string& Colour);

// The lines of the report page; lets pending events run once per entry.
// The colour is that of the saved highlight scheme.
TStringList BuildSearchReportLines(const THadithHelper& Collection, const std::string& SearchText,
                                   const std::vector<TSearchResultEntry>& Results);

// The rows of one hadith in a report page: its link ("Hadith # N") with
// Note under it when not empty, and Body, in the collection's font.
void AppendReportEntry(TStringList& Lines, const THadithHelper& Collection, int N,
                       const std::string& Colour, const std::string& Note, const std::string& Body);

// A navigation target of the report's page as the link key it names: upper
// case (a-z) and without any "ABOUT:BLANK"; empty when nothing is left.
std::string ReportLinkTarget(const std::string& Address);
