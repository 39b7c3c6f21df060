// Finding a hadith from a passage of its text: the passage, pasted in any
// language of the library, with or without vowel marks, partial, some of
// its words missing or different, is looked for in every collection given;
// the hadiths holding most of it, its words in their order counting more,
// come first. With a narrowing (PassageCandidates.h) only the hadiths it
// names are read; without one every hadith is.
#pragma once

#include "hadith/HadithCitations.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class THadithHelper;
class TPassageCandidates;

// A word as the finder compares it: vowel marks and tatweel dropped,
// Arabic letter forms made one, letter case folded.
std::string PassageWord(const std::string& Word);
// The words of a text, each folded; markup tags and character references
// are not words.
std::vector<std::string> PassageWords(const std::string& Text);

struct TPassageHit {
    const THadithHelper* Collection = nullptr;
    std::string CollectionName;
    std::string ViewKey;
    int Number = 0;
    int Held = 0;   // words of the passage the hadith holds
    int Pairs = 0;  // neighbouring words of the passage it holds side by side
    int Total = 0;  // words of the passage
    int Length = 0; // words of the hadith
    std::vector<THadithReference> References;

    // The share of the passage held, 0..100.
    int Percent() const;
    // "Collection, Hadith # N (80%)", then the references as "Scheme: Label".
    std::string Caption() const;
};

class TPassageFinder {
public:
    // Read once per collection when given.
    TPassageCandidates* Candidates = nullptr;
    // At most this many hits, best first.
    size_t Limit = 20;
    // Candidates asked of a narrowing per collection.
    size_t CandidateLimit = 500;
    // Asked between collections and while reading; true ends the search
    // with the hits found so far.
    std::function<bool()> Stopped;

    // The hadiths of Collections holding at least a third of the passage's
    // words, ranked: most of the passage held (its words, and its
    // neighbouring words side by side), then the shorter hadith, then the
    // collection and number. Nothing for a passage without words. A hadith
    // that cannot be read is passed over.
    std::vector<TPassageHit> Find(const std::vector<const THadithHelper*>& Collections,
                                  const std::string& Passage) const;
};

// Text with the words of Passage it holds in bold and in Colour: each such
// word that stands within two words of another (a lone common word is not
// marked).
std::string HighlightPassage(const std::string& Text, const std::string& Passage,
                             const std::string& Colour);
