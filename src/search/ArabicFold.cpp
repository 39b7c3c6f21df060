// Arabic-aware folding and matching (see ArabicFold.h).
#include "search/ArabicFold.h"

#include "base/TextUtils.h"
#include "search/ArabicLetters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace {

using namespace ArabicLetters;
constexpr char32_t NotUtf8 = FoldedNotUtf8;

bool InArabicBlocks(UChar32 C) {
    switch (ublock_getCode(C)) {
    case UBLOCK_ARABIC:
    case UBLOCK_ARABIC_SUPPLEMENT:
    case UBLOCK_ARABIC_EXTENDED_A:
    case UBLOCK_ARABIC_PRESENTATION_FORMS_A:
    case UBLOCK_ARABIC_PRESENTATION_FORMS_B:
        return true;
    default:
        return false;
    }
}

// The small letters of the scripture's spelling, as the letter typed for them.
char32_t SmallLetter(char32_t C) {
    switch (C) {
    case SuperscriptAlef:
        return Alef;
    case 0x06E5: // small waw
        return Waw;
    case 0x06E6: // small yeh
    case 0x06E7: // small high yeh
        return Yeh;
    default:
        return 0;
    }
}

// Vowel marks, shadda, sukun, tanwin, Qur'anic annotation signs, tatweel and
// the hamza written above or below a carrier letter.
bool IgnoredArabicAsked(char32_t C) {
    if (C == Tatweel || C == 0x0674 /* high hamza */)
        return true;
    if ((C >= 0x0610 && C <= 0x061A) || (C >= 0x064B && C <= 0x065F) ||
        (C >= 0x06D6 && C <= 0x06ED))
        return true;
    return u_charType(static_cast<UChar32>(C)) == U_NON_SPACING_MARK;
}

// What the folder needs to know of each character of the Arabic block,
// asked of the character database once: a hadith text is mostly these.
struct TArabicBlock {
    static constexpr char32_t First = 0x0600;
    static constexpr char32_t Last = 0x06FF;
    bool Ignored[Last - First + 1] = {};
    bool Plain[Last - First + 1] = {}; // no decomposition: added as it is

    TArabicBlock() {
        UErrorCode Status = U_ZERO_ERROR;
        const icu::Normalizer2* Nfkd = icu::Normalizer2::getNFKDInstance(Status);
        icu::UnicodeString Parts;
        for (char32_t C = First; C <= Last; ++C) {
            Ignored[C - First] = IgnoredArabicAsked(C);
            Plain[C - First] = U_SUCCESS(Status) && Nfkd &&
                               !Nfkd->getDecomposition(static_cast<UChar32>(C), Parts);
        }
    }
    static const TArabicBlock& Get() {
        static const TArabicBlock Block;
        return Block;
    }
    static bool In(char32_t C) { return C >= First && C <= Last; }
};

bool IgnoredArabic(char32_t C) {
    return TArabicBlock::In(C) ? TArabicBlock::Get().Ignored[C - TArabicBlock::First]
                               : IgnoredArabicAsked(C);
}

char32_t ArabicLetterForm(char32_t C) {
    switch (C) {
    case 0x0622: // the composed alef forms, should one come undecomposed
    case 0x0623:
    case 0x0625:
    case 0x0671: // alef wasla
    case 0x0672:
    case 0x0673:
    case 0x0675:
        return Alef;
    case AlefMaksura:
    case 0x0626:
        return Yeh;
    case 0x0624:
        return Waw;
    case TehMarbuta:
        return Heh;
    default:
        return C;
    }
}

bool IsArabicLetter(char32_t C) {
    return C >= 0x0620 && C <= 0x064A;
}

class TFolder {
public:
    explicit TFolder(TFoldedText& Out) : FOut(Out) {}

    void Add(char32_t C, size_t Start, size_t End) {
        if (const char32_t Letter = SmallLetter(C)) {
            AddSmallLetter(Letter, Start, End);
            return;
        }
        if (IgnoredArabic(C)) {
            // The mark belongs to the letter before it, for highlighting.
            if (!FOut.empty() && FOut.back().End < End)
                FOut.back().End = static_cast<uint32_t>(End);
            return;
        }
        if (C == TehMarbuta && FWawBeforeAlef != NoChar && FWawBeforeAlef + 2 == FOut.size())
            FOut[FWawBeforeAlef].AlefToo = true;
        FWawBeforeAlef = NoChar;
        FLastWasMaksura = C == AlefMaksura;
        TFoldedChar Char;
        Char.Code = ArabicLetterForm(C);
        Char.Start = static_cast<uint32_t>(Start);
        Char.End = static_cast<uint32_t>(End);
        FOut.push_back(Char);
    }

    void AddOther(char32_t C, size_t Start, size_t End) {
        FWawBeforeAlef = NoChar;
        FLastWasMaksura = false;
        TFoldedChar Char;
        Char.Code = C;
        Char.Start = static_cast<uint32_t>(Start);
        Char.End = static_cast<uint32_t>(End);
        FOut.push_back(Char);
    }

private:
    static constexpr size_t NoChar = static_cast<size_t>(-1);

    void AddSmallLetter(char32_t Letter, size_t Start, size_t End) {
        if (Letter == Alef && !FOut.empty() && !FOut.back().Optional) {
            // An alef maksura with a superscript alef is read as an alef.
            if (FLastWasMaksura)
                FOut.back().AlefToo = true;
            // So is a waw inside a word before a superscript alef and a teh
            // marbuta (salah, zakah, hayah); decided when the teh marbuta comes.
            else if (FOut.back().Code == Waw && FOut.size() >= 2 &&
                     IsArabicLetter(FOut[FOut.size() - 2].Code))
                FWawBeforeAlef = FOut.size() - 1;
        }
        FLastWasMaksura = false;
        TFoldedChar Char;
        Char.Code = Letter;
        Char.Start = static_cast<uint32_t>(Start);
        Char.End = static_cast<uint32_t>(End);
        Char.Optional = true;
        FOut.push_back(Char);
    }

    TFoldedText& FOut;
    size_t FWawBeforeAlef = NoChar;
    bool FLastWasMaksura = false;
};

// A hamza standing directly before an alef is dropped; its bytes go to the alef.
void DropHamzaBeforeAlef(TFoldedText& Chars, size_t From = 0) {
    size_t Kept = From;
    for (size_t I = From; I < Chars.size(); ++I) {
        if (Chars[I].Code == Hamza && !Chars[I].Optional && I + 1 < Chars.size() &&
            Chars[I + 1].Code == Alef && !Chars[I + 1].Optional) {
            Chars[I + 1].Start = Chars[I].Start;
            continue;
        }
        // Nothing moves until the first hamza is dropped.
        if (Kept != I)
            Chars[Kept] = Chars[I];
        ++Kept;
    }
    Chars.resize(Kept);
}

bool SameChar(char32_t A, char32_t B, TFoldCase Case) {
    if (A == B)
        return true;
    switch (Case) {
    case TFoldCase::Exact:
        return false;
    case TFoldCase::AsciiUpper: {
        auto Upper = [](char32_t C) { return C >= U'a' && C <= U'z' ? C - 32 : C; };
        return Upper(A) == Upper(B);
    }
    case TFoldCase::Unicode:
        if (A >= NotUtf8 || B >= NotUtf8)
            return false;
        return u_foldCase(static_cast<UChar32>(A), U_FOLD_CASE_DEFAULT) ==
               u_foldCase(static_cast<UChar32>(B), U_FOLD_CASE_DEFAULT);
    }
    return false;
}

// The plain search's rule, on the folded character (bytes that are not
// UTF-8 have codes past the Unicode range: word characters).
bool DelimiterAt(const TFoldedText& Text, size_t Index) {
    return Index >= Text.size() || IsWordBoundary(Text[Index].Code);
}

struct TMatcher {
    const std::u32string& Pattern;
    const TFoldedText& Text;
    TFoldCase Case;
    bool WholeWord;
    size_t EndChar = 0;

    bool At(size_t T, size_t P) {
        if (P == Pattern.size()) {
            // Small letters closing the word are part of it.
            size_t End = T;
            while (End < Text.size() && Text[End].Optional)
                ++End;
            if (WholeWord && !DelimiterAt(Text, End))
                return false;
            EndChar = End;
            return true;
        }
        if (T == Text.size())
            return false;
        const TFoldedChar& C = Text[T];
        if (C.Optional)
            return (SameChar(C.Code, Pattern[P], Case) && At(T + 1, P + 1)) || At(T + 1, P);
        if (SameChar(C.Code, Pattern[P], Case) || (C.AlefToo && Pattern[P] == Alef))
            return At(T + 1, P + 1);
        return false;
    }
};

} // namespace

namespace {

// Folds bytes [From, To) of Text onto Out. To stands before an ASCII byte or
// at the end, so it never cuts a character the folder could join to the
// next one (a mark, a small letter, an alef after a hamza).
void FoldRange(const std::string& Text, size_t From, size_t To, TFolder& Folder, TFoldedText& Out) {
    UErrorCode Status = U_ZERO_ERROR;
    const icu::Normalizer2* Nfkd = icu::Normalizer2::getNFKDInstance(Status);
    if (U_FAILURE(Status))
        Nfkd = nullptr;
    const size_t Before = Out.size();
    const TArabicBlock& Block = TArabicBlock::Get();
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const auto Size = static_cast<int32_t>(To);
    auto I = static_cast<int32_t>(From);
    icu::UnicodeString Parts;
    while (I < Size) {
        const int32_t Start = I;
        const auto S = static_cast<size_t>(Start);
        if (Bytes[I] < 0x80) {
            ++I;
            Folder.AddOther(Bytes[Start], S, S + 1);
            continue;
        }
        UChar32 C = 0;
        U8_NEXT(Bytes, I, Size, C);
        if (C >= 0 && TArabicBlock::In(static_cast<char32_t>(C)) &&
            Block.Plain[static_cast<char32_t>(C) - TArabicBlock::First]) {
            Folder.Add(static_cast<char32_t>(C), S, static_cast<size_t>(I));
            continue;
        }
        if (C < 0) {
            I = Start + 1;
            Folder.AddOther(NotUtf8 + Bytes[Start], S, S + 1);
            continue;
        }
        const auto E = static_cast<size_t>(I);
        if (!InArabicBlocks(C)) {
            Folder.AddOther(static_cast<char32_t>(C), S, E);
            continue;
        }
        // Composed letters (alef with hamza or madda, presentation forms,
        // ligatures) come apart into base letters and marks.
        if (Nfkd && Nfkd->getDecomposition(C, Parts)) {
            for (int32_t K = 0; K < Parts.length(); K = Parts.moveIndex32(K, 1))
                Folder.Add(static_cast<char32_t>(Parts.char32At(K)), S, E);
        } else {
            Folder.Add(static_cast<char32_t>(C), S, E);
        }
    }
    DropHamzaBeforeAlef(Out, Before);
}

bool IsCut(unsigned char C) {
    return C == ' ' || C == '\n' || C == '\r' || C == '\t';
}

} // namespace

TFoldedText FoldArabicText(const std::string& Text) {
    TFoldedText Out;
    Out.reserve(Text.size());
    TFolder Folder(Out);
    FoldRange(Text, 0, Text.size(), Folder, Out);
    return Out;
}

void FoldArabicRange(const std::string& Text, size_t From, size_t To, TFoldedText& Out) {
    Out.clear();
    To = std::min(To, Text.size());
    if (From >= To)
        return;
    Out.reserve(To - From);
    TFolder Folder(Out);
    FoldRange(Text, From, To, Folder, Out);
}

struct TFoldOnDemand::TState {
    explicit TState(TFoldedText& Out) : Folder(Out) {}
    TFolder Folder;
};

namespace {

// The folded characters of the text matched last on this thread, kept for
// their memory: a search folds one hadith after another, and fresh memory
// for each costs more than the folding.
thread_local TFoldedText SpareChars;

} // namespace

TFoldOnDemand::TFoldOnDemand(const std::string& Text) : FText(Text) {
    FChars.swap(SpareChars);
    FChars.clear();
    FState = std::make_unique<TState>(FChars);
}

TFoldOnDemand::~TFoldOnDemand() {
    // A very long text's memory is not kept.
    if (FChars.capacity() <= (size_t(1) << 16))
        FChars.swap(SpareChars);
}

TFoldMatch TFoldOnDemand::Find(const std::u32string& Pattern, TFoldCase Case, bool WholeWord) {
    if (Pattern.empty())
        return TFoldMatch();
    for (;;) {
        // A match found in the part folded so far is the first in the whole
        // text. One that runs past the part's end holds the space or line
        // break the part ends before, so it holds fewer of the pattern's
        // spaces or line breaks before that end than the pattern has; a
        // match inside the part, which holds all of them, can therefore
        // never start after it or end before it.
        if (FBytes > 0 || FText.empty()) {
            const TFoldMatch Match = FindFolded(Pattern, FChars, Case, WholeWord);
            if (Match.Found() || FBytes == FText.size())
                return Match;
        }
        Grow();
    }
}

void TFoldOnDemand::Grow() {
    constexpr size_t FirstPart = 512;
    size_t To = std::max(FirstPart, FBytes * 4);
    if (To >= FText.size())
        To = FText.size();
    while (To < FText.size() && !IsCut(static_cast<unsigned char>(FText[To])))
        ++To;
    // A character takes at least a byte.
    FChars.reserve(FChars.size() + (To - FBytes));
    FoldRange(FText, FBytes, To, FState->Folder, FChars);
    FBytes = To;
}

std::string ArabicFolded(const std::string& Text) {
    std::string Out;
    for (const TFoldedChar& C : FoldArabicText(Text)) {
        if (C.Optional)
            continue;
        if (C.Code >= NotUtf8) {
            Out += static_cast<char>(C.Code - NotUtf8);
            continue;
        }
        AppendUtf8(Out, C.Code);
    }
    return Out;
}

std::u32string FoldedPattern(const std::string& Pattern) {
    std::u32string Codes;
    for (const TFoldedChar& C : FoldArabicText(Pattern))
        if (!C.Optional)
            Codes += C.Code;
    return Codes;
}

TFoldMatch FindFolded(const std::u32string& Pattern, const TFoldedText& Text, TFoldCase Case,
                      bool WholeWord, size_t FromChar) {
    TFoldMatch Match;
    if (Pattern.empty())
        return Match;
    TMatcher Matcher{Pattern, Text, Case, WholeWord};
    for (size_t T = FromChar; T < Text.size(); ++T) {
        // A match starts on a letter the pattern names, never on a skipped one.
        if (Text[T].Optional && !SameChar(Text[T].Code, Pattern[0], Case))
            continue;
        if (WholeWord && T > 0 && !DelimiterAt(Text, T - 1))
            continue;
        if (!Matcher.At(T, 0))
            continue;
        Match.Start = static_cast<int>(Text[T].Start);
        Match.End = static_cast<int>(Text[Matcher.EndChar - 1].End);
        Match.EndChar = Matcher.EndChar;
        return Match;
    }
    return Match;
}

TFoldMatch FindFolded(const std::string& Pattern, const std::string& Text, TFoldCase Case,
                      bool WholeWord, size_t From) {
    const TFoldedText Chars = FoldArabicText(Text);
    size_t FromChar = 0;
    while (FromChar < Chars.size() && Chars[FromChar].Start < From)
        ++FromChar;
    return FindFolded(FoldedPattern(Pattern), Chars, Case, WholeWord, FromChar);
}
