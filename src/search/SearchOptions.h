// What a search looks for and how: shared by the run over a collection
// (HadithSearch.h) and the match of one text (SearchMatch.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

// What the window holds in its controls while a run goes on.
struct TSearchOptions {
    TSearchOptions() = default;
    TSearchOptions(std::string Text, bool Case, bool Whole)
        : SearchText(std::move(Text)), CaseSensitive(Case), WholeWord(Whole) {}

    std::string SearchText;
    bool CaseSensitive = false;
    bool WholeWord = true;
    // Compare after Arabic folding (search/ArabicFold.h).
    bool IgnoreMarks = false;
    // Compare the stems of words (search/WordForms.h): whole words, any
    // letter case, marks ignored, whatever the two switches above say.
    bool WordForms = false;
    // Also look for these (the glossary's other spellings of the text).
    std::vector<std::string> OtherSpellings;
};
