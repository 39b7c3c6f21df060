// Matching by word forms: each word is reduced to its stem, so a search
// for one form of a word finds the others (pray, prayed, praying; الصلاة,
// بالصلاة, والصلاة). English and Arabic words go through the Snowball
// stemmers; Arabic words first lose the prefixed conjunctions, prepositions
// and article the stemmer leaves in place. Words of other scripts are only
// case-folded. Vowel marks never count and letter case is ignored.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The stem a word is compared by (UTF-8, Arabic letter forms folded as
// search/ArabicFold.h folds them); empty for text without a letter or digit.
std::string WordStem(const std::string& Word);

// One word of a text: its bytes [Start, End) and its stem.
struct TFormWord {
    size_t Start = 0;
    size_t End = 0;
    std::string Stem;
};

// The words of Text in order; markup tags and character references are
// not words. Stems of words seen before on this thread come from a cache.
std::vector<TFormWord> FormWords(const std::string& Text);
// The stems of the words of a search text.
std::vector<std::string> FormStems(const std::string& Text);

// Index in Words of the first run of consecutive words whose stems are
// Stems, from word From on; -1 when none (or Stems is empty).
int FindWordForms(const std::vector<std::string>& Stems, const std::vector<TFormWord>& Words,
                  size_t From = 0);
// Byte offset in Text of the first match of Pattern by word forms, or -1.
int FindWordFormsIn(const std::string& Pattern, const std::string& Text);
// The same for the stems of a pattern (FormStems).
int FindStemsIn(const std::vector<std::string>& Stems, const std::string& Text);

// Every run of words matching Pattern by word forms wrapped in bold and in
// Colour; the text between and inside the words stays as it is.
std::string HighlightWordForms(const std::string& Text, const std::string& Pattern,
                               const std::string& Colour);
