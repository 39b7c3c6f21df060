// Arabic-aware matching: a text and a search text are compared after their
// vowel marks, Qur'anic annotation signs and tatweel are dropped and the
// letter forms a keyboard may type differently are made one. The folded
// text keeps, per character, the byte span it came from, so a match can be
// shown on the original text, marks included.
//
// The scripture's own spelling writes some long vowels as small letters
// (a superscript alef, a small waw or yeh) where a keyboard types the full
// letter. Such a small letter is kept as an optional letter: it matches the
// full letter typed in its place, or nothing. A waw or alef maksura carrying
// a superscript alef (as in the scripture's spelling of salah, zakah,
// tawrah) also matches a typed alef.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Codes of bytes that are not UTF-8 start here, past the Unicode range.
constexpr char32_t FoldedNotUtf8 = 0x110000;

// One character of folded text.
struct TFoldedChar {
    char32_t Code = 0;  // folded code; a byte that is not UTF-8 gets FoldedNotUtf8 + the byte
    uint32_t Start = 0; // original bytes [Start, End), the marks that follow included
    uint32_t End = 0;
    bool Optional = false; // a small letter: may match nothing
    bool AlefToo = false;  // also matches a typed alef
};

using TFoldedText = std::vector<TFoldedChar>;

TFoldedText FoldArabicText(const std::string& Text);
// Folds bytes [From, To) of Text into Out (emptied first), the byte spans
// those of Text. From and To must be the ends of Text or stand next to an
// ASCII space or line break, where folding starts afresh.
void FoldArabicRange(const std::string& Text, size_t From, size_t To, TFoldedText& Out);
// The folded text as UTF-8 (optional letters left out): what a pattern
// becomes before it is compared.
std::string ArabicFolded(const std::string& Text);

// A match in the original text: bytes [Start, End); Start is -1 when none.
struct TFoldMatch {
    int Start = -1;
    int End = -1;
    size_t EndChar = 0; // folded character after the match
    bool Found() const { return Start >= 0; }
};

enum class TFoldCase {
    Exact,      // codes compared as they are
    AsciiUpper, // a-z taken as A-Z, as the plain search does
    Unicode     // Unicode case folding, as the report's highlight does
};

// First match of Pattern in Text at or after byte From, both folded. With
// WholeWord the characters either side of the match (in the folded text)
// must be word boundaries (IsWordBoundary), as in the plain whole-word
// search; marks folded away belong to the letter before them. An empty
// pattern, or one that folds to nothing, never matches.
TFoldMatch FindFolded(const std::string& Pattern, const std::string& Text, TFoldCase Case,
                      bool WholeWord, size_t From = 0);
// Same over a pattern and a text folded already (repeated matching).
std::u32string FoldedPattern(const std::string& Pattern);
TFoldMatch FindFolded(const std::u32string& Pattern, const TFoldedText& Text, TFoldCase Case,
                      bool WholeWord, size_t FromChar = 0);

// The first match of a pattern in a text folded only as far as it takes:
// the text is folded in growing parts, each ending before a space or line
// break, and searched again after each; a word near the start of a long
// text is found without folding the rest. Finds what FindFolded over the
// whole folded text finds.
class TFoldOnDemand {
public:
    explicit TFoldOnDemand(const std::string& Text); // Text must outlive this
    ~TFoldOnDemand();
    TFoldOnDemand(const TFoldOnDemand&) = delete;
    TFoldOnDemand& operator=(const TFoldOnDemand&) = delete;

    TFoldMatch Find(const std::u32string& Pattern, TFoldCase Case, bool WholeWord);

private:
    struct TState;
    void Grow();

    const std::string& FText;
    TFoldedText FChars;
    size_t FBytes = 0; // of FText folded into FChars
    std::unique_ptr<TState> FState;
};
