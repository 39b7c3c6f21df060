// A folded search (ArabicFold.h) of one pattern over many texts, each text
// folded only around the places a match could stand. A match holds one of
// the pattern's letters, the anchor, so it holds the bytes of a character
// whose fold gives that letter; around each such place, the text is folded
// only between the spaces (or line breaks) a match cannot run past.
#pragma once

#include "search/ArabicFold.h"

#include <string>
#include <vector>

class TFoldedSearch {
public:
    TFoldedSearch(const std::string& Pattern, TFoldCase Case, bool WholeWord);

    // The first match in Text: the Start and End FindFolded(Pattern, Text,
    // Case, WholeWord) gives (EndChar is not kept).
    TFoldMatch Find(const std::string& Text) const;

    // The letter looked for first, 0 when the whole text is folded instead
    // (no letter fits: a pattern of spaces and alefs, say).
    char32_t Anchor() const { return FAnchor; }

private:
    size_t NextAnchor(const std::string& Text, size_t From) const;

    std::u32string FPattern;
    TFoldCase FCase;
    bool FWholeWord;
    char32_t FAnchor = 0;
    // The UTF-8 bytes of every character whose fold gives the anchor: those
    // of one or two bytes, and the three-byte ones, found by their first byte.
    std::vector<std::string> FShortSources;
    std::vector<std::string> FLongSources;
    std::string FLongLeads;
    size_t FSpaces = 0;    // spaces the pattern holds
    std::string FHardCuts; // line breaks and tabs the pattern does not hold
};
