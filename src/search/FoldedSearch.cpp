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

#include "base/TextUtils.h"
#include "search/ArabicLetters.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <utility>

namespace {

std::string Utf8(char32_t Code) {
    std::string Bytes;
    AppendUtf8(Bytes, Code);
    return Bytes;
}

// The code points of the Arabic blocks, the only ones that fold to
// something other than themselves.
constexpr std::pair<char32_t, char32_t> ArabicRanges[] = {{0x0600, 0x08FF}, {0xFB50, 0xFEFF}};

bool InArabicRanges(char32_t C) {
    return std::any_of(std::begin(ArabicRanges), std::end(ArabicRanges),
                       [C](const auto& R) { return C >= R.first && C <= R.second; });
}

// For each folded code, the characters of the Arabic blocks whose fold
// gives it (a letter of a ligature, the full letter of a small one).
const std::map<char32_t, std::vector<std::string>>& ArabicSources() {
    static const std::map<char32_t, std::vector<std::string>> Sources = [] {
        std::map<char32_t, std::vector<std::string>> Map;
        auto AddRange = [&Map](char32_t First, char32_t Last) {
            for (char32_t C = First; C <= Last; ++C) {
                const std::string Bytes = Utf8(C);
                for (const TFoldedChar& F : FoldArabicText(Bytes)) {
                    std::vector<std::string>& List = Map[F.Code];
                    if (std::find(List.begin(), List.end(), Bytes) == List.end())
                        List.push_back(Bytes);
                }
            }
        };
        for (const auto& [First, Last] : ArabicRanges)
            AddRange(First, Last);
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

// Where Byte stands first in Text within [From, To), else npos.
size_t FindByte(const std::string& Text, char Byte, size_t From, size_t To) {
    if (From >= To)
        return std::string::npos;
    const void* At = std::memchr(Text.data() + From, Byte, To - From);
    return At ? static_cast<size_t>(static_cast<const char*>(At) - Text.data()) : std::string::npos;
}

// Where Source (one or two bytes) starts first in Text within [From, To).
// Two-byte characters are looked for by their second byte: in Arabic text
// nearly every other byte is one of the two first bytes of a letter.
size_t FindShort(const std::string& Text, const std::string& Source, size_t From, size_t To) {
    if (Source.size() == 1)
        return FindByte(Text, Source[0], From, To);
    for (size_t At = FindByte(Text, Source[1], From + 1, To); At != std::string::npos;
         At = FindByte(Text, Source[1], At + 1, To))
        if (Text[At - 1] == Source[0])
            return At - 1;
    return std::string::npos;
}

// The folded characters of the parts looked at last on this thread, kept
// for their memory.
thread_local TFoldedText PartChars;

} // namespace

TFoldedSearch::TLetter::TLetter(char32_t Code, TFoldCase Case) : Code(Code) {
    std::vector<std::string> Sources;
    const auto& Arabic = ArabicSources();
    if (const auto Found = Arabic.find(Code); Found != Arabic.end())
        Sources = Found->second;
    // A character outside the Arabic blocks folds to itself.
    if (!InArabicRanges(Code)) {
        Sources.push_back(Utf8(Code));
        if (Case == TFoldCase::AsciiUpper && Code < 128 && std::isalpha(static_cast<int>(Code)))
            Sources.push_back(Utf8(Code ^ 0x20));
    }
    for (const std::string& Source : Sources) {
        if (Source.size() < 3) {
            Short.push_back(Source);
        } else {
            Long.push_back(Source);
            if (LongLeads.find(Source[0]) == std::string::npos)
                LongLeads += Source[0];
        }
    }
}

size_t TFoldedSearch::TLetter::Next(const std::string& Text, size_t From, size_t To) const {
    To = std::min(To, Text.size());
    size_t Next = std::string::npos;
    for (const std::string& Source : Short)
        Next = std::min(Next, FindShort(Text, Source, From, std::min(To, Next)));
    for (const char Lead : LongLeads) {
        for (size_t At = FindByte(Text, Lead, From, std::min(To, Next)); At != std::string::npos;
             At = FindByte(Text, Lead, At + 1, std::min(To, Next))) {
            const bool Source = std::any_of(Long.begin(), Long.end(), [&](const std::string& S) {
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
    // The rarest letters, rarest first. An alef is also matched by a waw or
    // alef maksura carrying a small alef; spaces and bytes that are not
    // UTF-8 are left out.
    std::u32string Letters;
    for (const char32_t C : FPattern)
        if (C != ArabicLetters::Alef && C > U' ' && C < FoldedNotUtf8 &&
            Letters.find(C) == std::u32string::npos)
            Letters += C;
    std::stable_sort(Letters.begin(), Letters.end(),
                     [](char32_t A, char32_t B) { return Rarity(A) > Rarity(B); });
    constexpr size_t Checked = 3;
    for (size_t I = 0; I < Letters.size() && I < Checked; ++I)
        FLetters.emplace_back(Letters[I], Case);
}

TFoldMatch TFoldedSearch::Find(const std::string& Text) const {
    if (FPattern.empty())
        return TFoldMatch();
    if (FLetters.empty())
        return TFoldOnDemand(Text).Find(FPattern, FCase, FWholeWord);
    auto Cut = [this](char C, size_t& Spaces) {
        return (C == ' ' && ++Spaces > FSpaces) || FHardCuts.find(C) != std::string::npos;
    };
    TFoldedText& Chars = PartChars;
    // A very long part's memory is not kept.
    if (Chars.capacity() > (size_t(1) << 16))
        TFoldedText().swap(Chars);
    const TLetter& Anchor = FLetters.front();
    size_t From = 0;
    for (size_t At; (At = Anchor.Next(Text, From)) != std::string::npos;) {
        size_t First = At, Spaces = 0;
        while (First > 0 && !Cut(Text[First - 1], Spaces))
            --First;
        size_t End = At;
        Spaces = 0;
        while (End < Text.size() && !Cut(Text[End], Spaces))
            ++End;
        // Without spaces in the pattern every place up to End has this part.
        From = FSpaces == 0 ? End : At + 1;
        // A match holds each of the other letters too.
        const bool Plausible =
            std::all_of(FLetters.begin() + 1, FLetters.end(), [&](const TLetter& Letter) {
                return Letter.Next(Text, First, End) != std::string::npos;
            });
        if (!Plausible)
            continue;
        FoldArabicRange(Text, First, End, Chars);
        TFoldMatch Match = FindFolded(FPattern, Chars, FCase, FWholeWord);
        if (Match.Found()) {
            Match.EndChar = 0;
            return Match;
        }
    }
    return TFoldMatch();
}
