// The jump box's table of forms and the hadiths a typed reference names.
#include "reader/HadithFinder.h"

#include "base/Translate.h"

#include "hadith/HadithCitations.h"
#include "hadith/HadithHelper.h"

#include <cstddef>

namespace {

// The blanks a text box trims: ASCII white space and the Unicode separators.
const std::vector<std::string>& Blanks() {
    static const std::vector<std::string> List = [] {
        std::vector<std::string> B = {" ",
                                      "\t",
                                      "\n",
                                      "\v",
                                      "\f",
                                      "\r",
                                      "\xC2\x85",
                                      "\xC2\xA0",
                                      "\xE1\x9A\x80",
                                      "\xE2\x80\xA8",
                                      "\xE2\x80\xA9",
                                      "\xE2\x80\xAF",
                                      "\xE2\x81\x9F",
                                      "\xE3\x80\x80"};
        for (char C = '\x80'; C != '\x8B'; ++C) // U+2000 to U+200A
            B.push_back(std::string("\xE2\x80") + C);
        return B;
    }();
    return List;
}

// Whether a blank may begin with this byte: ASCII white space, or the lead
// byte of a separator's UTF-8 form.
bool MayBeginBlank(char C) {
    const auto U = static_cast<unsigned char>(C);
    return U == ' ' || (U >= '\t' && U <= '\r') || U == 0xC2 || U == 0xE1 || U == 0xE2 || U == 0xE3;
}

// Whether a blank may end with this byte.
bool MayEndBlank(char C) {
    const auto U = static_cast<unsigned char>(C);
    return U == ' ' || (U >= '\t' && U <= '\r') || U >= 0x80;
}

std::string Trimmed(const std::string& Text) {
    // Most labels have no blank at either end.
    if (!Text.empty() && !MayBeginBlank(Text.front()) && !MayEndBlank(Text.back()))
        return Text;
    size_t First = 0, Last = Text.size();
    for (bool Cut = true; Cut && First < Last;) {
        Cut = false;
        for (const std::string& B : Blanks())
            if (Last - First >= B.size() && Text.compare(First, B.size(), B) == 0) {
                First += B.size();
                Cut = true;
                break;
            }
    }
    for (bool Cut = true; Cut && First < Last;) {
        Cut = false;
        for (const std::string& B : Blanks())
            if (Last - First >= B.size() && Text.compare(Last - B.size(), B.size(), B) == 0) {
                Last -= B.size();
                Cut = true;
                break;
            }
    }
    return Text.substr(First, Last - First);
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}
bool IsLetter(char C) {
    return C >= 'a' && C <= 'z';
}
bool IsInnerBlank(char C) {
    return C == ' ' || C == '\t';
}

std::string LowerAscii(std::string Text) {
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    return Text;
}

// A number or a label at Pos of lower-cased text: digits, then a sub-number
// ('.' and digits) and up to three letters, each optional. Leading zeros of
// the whole number are dropped; the sub-number stays as written.
struct TToken {
    std::string Text;
    bool Digits = false; // nothing but the whole number
    size_t DigitCount = 0;
    size_t End = 0;
};

std::optional<TToken> TokenAt(const std::string& S, size_t Pos) {
    size_t I = Pos;
    while (I < S.size() && IsDigit(S[I]))
        ++I;
    if (I == Pos)
        return std::nullopt;
    TToken T;
    T.DigitCount = I - Pos;
    size_t Zeros = Pos;
    while (Zeros + 1 < I && S[Zeros] == '0')
        ++Zeros;
    T.Text = S.substr(Zeros, I - Zeros);
    T.Digits = true;
    if (I + 1 < S.size() && S[I] == '.' && IsDigit(S[I + 1])) {
        const size_t Sub = I;
        for (++I; I < S.size() && IsDigit(S[I]);)
            ++I;
        T.Text += S.substr(Sub, I - Sub);
        T.Digits = false;
    }
    const size_t Letters = I;
    while (I < S.size() && IsLetter(S[I]) && I - Letters < 3)
        ++I;
    if (I < S.size() && IsLetter(S[I]))
        return std::nullopt; // a word, not a label
    if (I > Letters) {
        T.Text += S.substr(Letters, I - Letters);
        T.Digits = false;
    }
    T.End = I;
    return T;
}

size_t SkipBlanks(const std::string& S, size_t Pos) {
    while (Pos < S.size() && IsInnerBlank(S[Pos]))
        ++Pos;
    return Pos;
}

bool TakeWord(const std::string& S, size_t& Pos, const std::string& Word) {
    if (S.compare(Pos, Word.size(), Word) != 0)
        return false;
    Pos += Word.size();
    return true;
}

// "B:H", "book B:H" or "book B[,] hadith H", blanks allowed between the parts.
std::optional<std::string> BookHadithKey(const std::string& S) {
    size_t Pos = 0;
    const bool Worded = TakeWord(S, Pos, "book");
    Pos = SkipBlanks(S, Pos);
    const std::optional<TToken> Book = TokenAt(S, Pos);
    if (!Book)
        return std::nullopt;
    Pos = SkipBlanks(S, Book->End);
    if (Worded && !(Pos < S.size() && S[Pos] == ':')) {
        if (Pos < S.size() && S[Pos] == ',')
            Pos = SkipBlanks(S, Pos + 1);
        if (!TakeWord(S, Pos, "hadith"))
            return std::nullopt;
    } else if (Pos < S.size() && S[Pos] == ':') {
        ++Pos;
    } else {
        return std::nullopt;
    }
    Pos = SkipBlanks(S, Pos);
    const std::optional<TToken> Hadith = TokenAt(S, Pos);
    if (!Hadith || Hadith->End != S.size())
        return std::nullopt;
    return "B:" + Book->Text + ":" + Hadith->Text;
}

// Inner runs of blanks read as one space.
std::string OneSpaced(const std::string& S) {
    std::string Out;
    for (size_t I = 0; I < S.size(); ++I) {
        if (!IsInnerBlank(S[I])) {
            Out += S[I];
            continue;
        }
        Out += ' ';
        I = SkipBlanks(S, I) - 1;
    }
    return Out;
}

// The table: the first form whose reader takes the whole text gives it.
struct TFormRead {
    TReferenceForm Form;
    std::string Key;
    std::optional<int> Number;
};

const std::vector<std::optional<TFormRead> (*)(const std::string&)>& ReferenceForms() {
    static const std::vector<std::optional<TFormRead> (*)(const std::string&)> Forms = {
        // Number, and Label: one token; nine digits at most make a number.
        [](const std::string& S) -> std::optional<TFormRead> {
            const std::optional<TToken> T = TokenAt(S, 0);
            if (!T || T->End != S.size())
                return std::nullopt;
            if (T->Digits && T->DigitCount <= 9)
                return TFormRead{TReferenceForm::Number, "N:" + T->Text, std::stoi(T->Text)};
            return TFormRead{TReferenceForm::Label, (T->Digits ? "N:" : "L:") + T->Text, {}};
        },
        [](const std::string& S) -> std::optional<TFormRead> {
            if (std::optional<std::string> Key = BookHadithKey(S))
                return TFormRead{TReferenceForm::BookHadith, *Key, {}};
            return std::nullopt;
        },
    };
    return Forms;
}

TFormRead ReadForm(const std::string& Trimmed) {
    const std::string S = LowerAscii(Trimmed);
    for (const auto& Form : ReferenceForms())
        if (std::optional<TFormRead> Read = Form(S))
            return *Read;
    return {TReferenceForm::None, S.empty() ? std::string() : "T:" + OneSpaced(S), {}};
}

} // namespace

THadithReferenceParse ParseHadithReference(const std::string& Text) {
    const std::string T = Trimmed(Text);
    const TFormRead Read = ReadForm(T);
    THadithReferenceParse P;
    P.Form = Read.Form;
    P.Number = Read.Number;
    P.Key = Read.Key;
    if (!P.Number)
        P.Message =
            T.empty() ? TxTranslate("TReadingSession", "Type the number of a hadith.")
                      : TxArgs(TxTranslate("TReadingSession", "\"%1\" is not the number of a hadith."),
                               {T});
    return P;
}

std::string ReferenceKey(const std::string& Label) {
    return ReadForm(Trimmed(Label)).Key;
}

THadithLookup FindHadithByReference(const std::string& Text, const THadithHelper* Collection) {
    const THadithReferenceParse P = ParseHadithReference(Text);
    const bool Cited = Collection && !Collection->Citations().Empty();
    THadithLookup Found;
    if (!Cited || P.Key.empty()) {
        if (P.Number)
            Found.Matches.push_back({*P.Number, {}, {}});
        else
            Found.Message = P.Message;
        return Found;
    }
    const int Count = Collection->HadithCount();
    const bool Own = P.Number && *P.Number >= 1 && *P.Number <= Count;
    if (Own)
        Found.Matches.push_back({*P.Number, {}, {}});
    const THadithCitations& Citations = Collection->Citations();
    for (const int N : Citations.Hadiths()) {
        if (N < 1 || N > Count || (Own && N == *P.Number))
            continue;
        for (const THadithReference& R : Citations.ReferencesOf(N))
            if (ReferenceKey(R.Label) == P.Key) {
                Found.Matches.push_back({N, R.Scheme, R.Label});
                break;
            }
    }
    if (!Found.Matches.empty())
        return Found;
    if (P.Number) {
        // Beyond the collection and carried by none: as without references.
        Found.Matches.push_back({*P.Number, {}, {}});
        return Found;
    }
    Found.Message =
        TxArgs(TxTranslate("TReadingSession", "No hadith in %1 carries the reference \"%2\"."),
               {Collection->CollectionName(), Trimmed(Text)});
    return Found;
}
