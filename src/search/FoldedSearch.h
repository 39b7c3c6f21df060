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
    char32_t Anchor() const { return FLetters.empty() ? 0 : FLetters.front().Code; }

private:
    // A letter of the pattern and the UTF-8 bytes of every character whose
    // fold gives it: those of one or two bytes, and the three-byte ones,
    // found by their first byte.
    struct TLetter {
        TLetter(char32_t Code, TFoldCase Case);
        // Where the first of them stands in Text within [From, To); npos
        // when none does.
        size_t Next(const std::string& Text, size_t From, size_t To = std::string::npos) const;

        char32_t Code;
        std::vector<std::string> Short, Long;
        std::string LongLeads;
    };

    std::u32string FPattern;
    TFoldCase FCase;
    bool FWholeWord;
    // The rarest letters of the pattern: the first is looked for, and a
    // part around it is folded only when it holds the others too.
    std::vector<TLetter> FLetters;
    size_t FSpaces = 0;    // spaces the pattern holds
    std::string FHardCuts; // line breaks and tabs the pattern does not hold
};
