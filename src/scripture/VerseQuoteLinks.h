// The verses a text quotes through its verse tags, and the small link under
// each verse table that leads to the other hadiths quoting those verses.
// The links are off until switched on, so pages stay as they always were.
#pragma once

#include "scripture/ChapterTable.h"

#include <string>
#include <vector>

// The ranges of every well-formed verse tag of Text, in text order: the
// chapter in 1-114, the verses within the chapter (a range running past its
// end stops at the last verse). Malformed tags and ranges that hold no verse
// are left out; nothing raises.
std::vector<TVerseRange> VerseTagRanges(const std::string& Text);

// "QREFS_" + CCC.VVV, or + CCC.VVV-VVV for a range: the link of the report
// on hadiths quoting those verses.
inline constexpr const char* VerseQuoteLinkPrefix = "QREFS_";
std::string VerseQuoteLink(const TVerseRange& Range);
// The range a link names (the prefix may be left off, letter case does not
// matter); false when it names no verse of the chapter table.
bool ParseVerseQuoteLink(const std::string& Link, TVerseRange& Range);

inline constexpr const char* VerseQuoteLinkCaption = "Other hadiths quoting this verse";
// Text with the link put after every well-formed verse tag, so that it comes
// under the tag's table once the tags are rendered.
std::string AddVerseQuoteLinks(const std::string& Text);

// Whether the page builder puts the links in (off at program start).
void SetVerseQuoteLinksShown(bool Shown);
bool VerseQuoteLinksShown();
