// Matching one prepared hadith text against what the search window holds:
// the typed text, and with the glossary's help its other spellings; each
// compared as typed or, when asked, after Arabic folding.
#pragma once

#include <string>
#include <vector>

struct TSearchOptions;

struct TSearchMatch {
    int Position = -1;    // byte offset in the text, -1 when nothing matched
    std::string Spelling; // the search text or other spelling that matched
    bool Found() const { return Position >= 0; }
};

// The texts a run looks for, in order: the search text, then each other
// spelling not equal to one before it (letter case ignored). Empty when
// the search text is empty: an empty search never matches.
std::vector<std::string> SearchSpellings(const TSearchOptions& Options);

// The first of SearchSpellings that occurs in Text, under the options'
// case, whole-word and folding rules. Without folding and other spellings
// this is the plain FindTextFrom of the search text. By word forms the
// position is that of the first word of the match.
TSearchMatch MatchSearchText(const TSearchOptions& Options, const std::string& Text);

// Every match of Pattern in Text after Arabic folding (letter case ignored as
// Unicode folds it, not overlapping, markup included) wrapped in bold and in
// Colour; the original characters stay, their marks included.
std::string HighlightFoldedText(const std::string& Text, const std::string& Pattern,
                                const std::string& Colour);
