// A folded search over many texts (see FoldedSearch.h).
//
// Why the parts folded are enough: every match holds the bytes of a
// character whose fold gives the anchor. Around such a place the text is
// folded from after the (N+1)th space before it to the (N+1)th space after
// it, N being the spaces of the pattern, and never across a line break or
// tab the pattern lacks: a match holding the place cannot reach further,
// and folding starts afresh after an ASCII character, so the part folds as
// it does inside the whole text. A match found in a part is then the first
// of the whole text: one starting earlier would hold a place looked at
// before, or run past this part's end and so hold more spaces than the
// pattern has.
#include "search/FoldedSearch.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace {

std::string Utf8(char32_t Code) {
    char Bytes[4];
    int32_t Length = 0;
    UBool Error = false;
    U8_APPEND(Bytes, Length, 4, static_cast<UChar32>(Code), Error);
    return Error ? std::string() : std::string(Bytes, static_cast<size_t>(Length));
}

// For each folded code, the characters of the Arabic blocks whose fold
// gives it (a letter of a ligature, the full letter of a small one).
const std::map<char32_t, std::vector<std::string>>& ArabicSources() {
    static const std::map<char32_t, std::vector<std::string>> Sources = [] {
        std::map<char32_t, std::vector<std::string>> Map;
        auto AddRange = [&Map](char32_t First, char32_t Last) {
            for (char32_t C = First; C <= Last; ++C) {
                const std::string Bytes = Utf8(C);
                if (Bytes.empty())
                    continue;
                for (const TFoldedChar& F : FoldArabicText(Bytes)) {
                    std::vector<std::string>& List = Map[F.Code];
                    if (std::find(List.begin(), List.end(), Bytes) == List.end())
                        List.push_back(Bytes);
                }
            }
        };
        AddRange(0x0600, 0x08FF);
        AddRange(0xFB50, 0xFEFF);
        return Map;
    }();
    return Sources;
}

// How seldom a letter stands in a text, roughly: the commoner letters of
// Arabic and English come first in these lists.
int Rarity(char32_t C) {
    static const std::u32string Arabic = U"اليمونهرتبعكفدسقحجذشخصضطزثغظء";
    static const std::u32string English = U"ETAOINSHRDLCUMWFGYPBVKJXQZ";
    const char32_t Upper = C >= U'a' && C <= U'z' ? C - 32 : C;
    size_t At = Arabic.find(C);
    if (At != std::u32string::npos)
        return static_cast<int>(At);
    At = English.find(Upper);
    if (At != std::u32string::npos)
        return static_cast<int>(At);
    return 100;
}

// The folded characters of the parts looked at last on this thread, kept
// for their memory.
thread_local TFoldedText PartChars;

} // namespace

TFoldedSearch::TFoldedSearch(const std::string& Pattern, TFoldCase Case, bool WholeWord)
    : FPattern(FoldedPattern(Pattern)), FCase(Case), FWholeWord(WholeWord) {
    for (const char32_t C : FPattern) {
        if (C == U' ')
            ++FSpaces;
    }
    for (const char Cut : {'\n', '\r', '\t'}) {
        if (FPattern.find(static_cast<char32_t>(Cut)) == std::u32string::npos)
            FHardCuts += Cut;
    }
    // Case folding beyond ASCII has more sources than listed here.
    if (Case == TFoldCase::Unicode)
        return;
    int Best = -1;
    for (const char32_t C : FPattern) {
        // An alef is also matched by a waw or alef maksura carrying a small
        // alef; spaces and bytes that are not UTF-8 do not anchor.
        if (C == 0x0627 || C <= U' ' || C > 0x10FFFF || Rarity(C) <= Best)
            continue;
        Best = Rarity(C);
        FAnchor = C;
    }
    if (FAnchor == 0)
        return;
    std::vector<std::string> Sources;
    const auto& Arabic = ArabicSources();
    if (const auto Found = Arabic.find(FAnchor); Found != Arabic.end())
        Sources = Found->second;
    // A character outside the Arabic blocks folds to itself.
    const bool InBlocks =
        (FAnchor >= 0x0600 && FAnchor <= 0x08FF) || (FAnchor >= 0xFB50 && FAnchor <= 0xFEFF);
    if (!InBlocks) {
        Sources.push_back(Utf8(FAnchor));
        if (Case == TFoldCase::AsciiUpper && FAnchor < 128 &&
            std::isalpha(static_cast<int>(FAnchor)))
            Sources.push_back(Utf8(FAnchor ^ 0x20));
    }
    for (const std::string& Source : Sources) {
        if (Source.size() < 3) {
            FShortSources.push_back(Source);
        } else {
            FLongSources.push_back(Source);
            if (FLongLeads.find(Source[0]) == std::string::npos)
                FLongLeads += Source[0];
        }
    }
}

size_t TFoldedSearch::NextAnchor(const std::string& Text, size_t From) const {
    size_t Next = std::string::npos;
    for (const std::string& Source : FShortSources) {
        const size_t At = Text.find(Source, From);
        Next = std::min(Next, At);
    }
    for (const char Lead : FLongLeads) {
        for (size_t At = Text.find(Lead, From); At < Next; At = Text.find(Lead, At + 1)) {
            const bool Source =
                std::any_of(FLongSources.begin(), FLongSources.end(), [&](const std::string& S) {
                    return Text.compare(At, S.size(), S) == 0;
                });
            if (Source) {
                Next = At;
                break;
            }
        }
    }
    return Next;
}

TFoldMatch TFoldedSearch::Find(const std::string& Text) const {
    if (FPattern.empty())
        return TFoldMatch();
    if (FAnchor == 0)
        return TFoldOnDemand(Text).Find(FPattern, FCase, FWholeWord);
    auto Cut = [this](char C, size_t& Spaces) {
        return (C == ' ' && ++Spaces > FSpaces) || FHardCuts.find(C) != std::string::npos;
    };
    TFoldedText& Chars = PartChars;
    // A very long part's memory is not kept.
    if (Chars.capacity() > (size_t(1) << 16))
        TFoldedText().swap(Chars);
    size_t From = 0;
    for (size_t At; (At = NextAnchor(Text, From)) != std::string::npos;) {
        size_t First = At, Spaces = 0;
        while (First > 0 && !Cut(Text[First - 1], Spaces))
            --First;
        size_t End = At;
        Spaces = 0;
        while (End < Text.size() && !Cut(Text[End], Spaces))
            ++End;
        FoldArabicRange(Text, First, End, Chars);
        TFoldMatch Match = FindFolded(FPattern, Chars, FCase, FWholeWord);
        if (Match.Found()) {
            Match.EndChar = 0;
            return Match;
        }
        // Without spaces in the pattern every place up to End has this part.
        From = FSpaces == 0 ? End : At + 1;
    }
    return TFoldMatch();
}
