// What the search index stores of a hadith text and what it looks up for a
// search text. The index only narrows: every hadith a search can match must
// be among the hadiths it names, so its key is a fold that both the plain
// and the Arabic-folded match pass through unchanged, one character at a
// time (see IndexKeyText).
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TSearchOptions;

// The text the index keeps of Text: the Arabic fold's letters without its
// small letters and without any hamza (the fold drops a hamza before an
// alef, which depends on the next letter; dropping every one keeps the key
// a fold of single characters). Bytes that are not UTF-8 become U+FFFD.
std::string IndexKeyText(const std::string& Text);

// Whether Text holds a small letter of the scripture's spelling. The folded
// match may skip such a letter or match it with the full letter, so the key
// cannot narrow a folded search for such a text.
bool HoldsSmallLetters(const std::string& Text);

// Whether Key has the three characters the index's smallest piece holds.
bool LongEnoughKey(const std::string& Key);

// The pieces the index cuts Key into, as it stores them: every run of
// three characters, ASCII letters in small letters.
std::vector<std::string> KeyTrigrams(const std::string& Key);

// The full-text query that asks for Key as one run of characters, quoted as
// a string: what was typed is never read as query syntax.
std::string KeyQuery(const std::string& Key);

// For each text a search looks for (SearchSpellings), the key a hadith's key
// must hold to match it; nothing when one of them cannot be looked up (too
// short, or not well-formed UTF-8), and the search must read every hadith.
std::optional<std::vector<std::string>> SearchKeys(const TSearchOptions& Options);
