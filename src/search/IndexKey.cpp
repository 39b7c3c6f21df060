// The search index's key and lookups (see IndexKey.h).
#include "search/IndexKey.h"

#include "base/TextUtils.h"
#include "search/ArabicFold.h"
#include "search/ArabicLetters.h"
#include "search/SearchMatch.h"
#include "search/SearchOptions.h"

#include <unicode/utf8.h>

namespace {

using ArabicLetters::Hamza;

// Walks Text one code point at a time with ICU's U8_NEXT, which sets C negative for an ill-formed
// or cut-off sequence, so that and a NUL both make the text fail. An empty text passes.
bool IsWellFormedUtf8(const std::string& Text) {
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const auto Size = static_cast<int32_t>(Text.size());
    for (int32_t I = 0; I < Size;) {
        UChar32 C = 0;
        U8_NEXT(Bytes, I, Size, C);
        if (C <= 0)
            return false; // a NUL ends a query string too early
    }
    return true;
}

bool IsAscii(const std::string& Text) {
    for (const char C : Text)
        if (static_cast<unsigned char>(C) >= 0x80)
            return false;
    return true;
}

// Splits Text into the bytes of each code point. An ill-formed sequence still becomes one entry of
// the bytes U8_NEXT stepped over, so the pieces always join back to Text and their count is the
// character count.
std::vector<std::string> Utf8Characters(const std::string& Text) {
    std::vector<std::string> Chars;
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const auto Size = static_cast<int32_t>(Text.size());
    for (int32_t I = 0; I < Size;) {
        const int32_t Start = I;
        UChar32 C = 0;
        U8_NEXT(Bytes, I, Size, C);
        Chars.push_back(Text.substr(static_cast<size_t>(Start), static_cast<size_t>(I - Start)));
    }
    return Chars;
}

} // namespace

std::string IndexKeyText(const std::string& Text) {
    // Most texts of a Latin-script collection: nothing to fold.
    if (IsAscii(Text))
        return Text;
    std::string Key;
    Key.reserve(Text.size());
    // A folded character is left out when the fold marks it optional or it is a hamza. Codes at or
    // above FoldedNotUtf8 come from bytes that were not UTF-8 and are written as U+FFFD.
    for (const TFoldedChar& C : FoldArabicText(Text)) {
        if (C.Optional || C.Code == Hamza)
            continue;
        AppendUtf8(Key, C.Code >= FoldedNotUtf8 ? 0xFFFD : C.Code);
    }
    return Key;
}

bool HoldsSmallLetters(const std::string& Text) {
    // U+0670 is CC 99 B0, U+06E5..U+06E7 are DB A5..DB A7.
    for (size_t I = 0; I + 1 < Text.size(); ++I) {
        const auto A = static_cast<unsigned char>(Text[I]);
        const auto B = static_cast<unsigned char>(Text[I + 1]);
        // Testing each adjacent byte pair is enough, because 0xD9 and 0xDB are lead bytes and
        // never continuation bytes. In well-formed text a hit is therefore always the start of one
        // of these characters.
        if ((A == 0xD9 && B == 0xB0) || (A == 0xDB && B >= 0xA5 && B <= 0xA7))
            return true;
    }
    return false;
}

bool LongEnoughKey(const std::string& Key) {
    // Counts characters, not bytes. Three Arabic letters take six bytes and pass, while a
    // two-letter key never does.
    return Utf8Characters(Key).size() >= 3;
}

std::vector<std::string> KeyTrigrams(const std::string& Key) {
    std::vector<std::string> Chars = Utf8Characters(Key);
    // Only single-byte A-Z is lowered; other letters keep their case. A key of n characters gives
    // n-2 pieces, so "abcd" gives "abc" and "bcd", and a key shorter than three gives none.
    for (std::string& C : Chars)
        if (C.size() == 1 && C[0] >= 'A' && C[0] <= 'Z')
            C[0] = static_cast<char>(C[0] - 'A' + 'a');
    std::vector<std::string> Trigrams;
    for (size_t I = 0; I + 3 <= Chars.size(); ++I)
        Trigrams.push_back(Chars[I] + Chars[I + 1] + Chars[I + 2]);
    return Trigrams;
}

std::string KeyQuery(const std::string& Key) {
    std::string Query = "\"";
    for (const char C : Key) {
        // A quote inside Key is doubled, so a"b becomes "a""b".
        if (C == '"')
            Query += '"';
        Query += C;
    }
    return Query + '"';
}

std::optional<std::vector<std::string>> SearchKeys(const TSearchOptions& Options) {
    // A word's other forms hold other letters: the stems are not indexed.
    if (Options.WordForms)
        return std::nullopt;
    const std::vector<std::string> Spellings = SearchSpellings(Options);
    if (Spellings.empty())
        return std::nullopt;
    std::vector<std::string> Keys;
    // One spelling that cannot be looked up gives no keys at all. The index may only narrow, and a
    // hadith matching an unlooked spelling would otherwise be left out.
    for (const std::string& Spelling : Spellings) {
        if (!IsWellFormedUtf8(Spelling))
            return std::nullopt;
        std::string Key = IndexKeyText(Spelling);
        if (!LongEnoughKey(Key))
            return std::nullopt;
        Keys.push_back(std::move(Key));
    }
    return Keys;
}
