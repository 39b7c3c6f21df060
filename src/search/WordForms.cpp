// Matching by word forms (see WordForms.h).
#include "search/WordForms.h"

#include "base/HtmlHelpers.h"
#include "base/TextUtils.h"
#include "search/ArabicFold.h"
#include "search/ArabicLetters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <libstemmer.h>
#include <memory>
#include <unordered_map>

namespace {

using namespace ArabicLetters;

// The shortest stem the prefix layer leaves: three letters, the length of
// most Arabic roots.
constexpr size_t MinArabicStem = 3;

// A cache of stems grows to this many words, then starts again.
constexpr size_t StemCacheWords = 1 << 17;

using TCodes = std::u32string;

TCodes Decode(const std::string& Text) {
    TCodes Codes;
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const auto Size = static_cast<int32_t>(Text.size());
    for (int32_t I = 0; I < Size;) {
        UChar32 C;
        U8_NEXT(Bytes, I, Size, C);
        if (C >= 0)
            Codes.push_back(static_cast<char32_t>(C));
    }
    return Codes;
}

std::string Encode(const TCodes& Codes) {
    std::string Out;
    for (char32_t C : Codes)
        AppendUtf8(Out, C);
    return Out;
}

bool IsArabic(char32_t C) {
    return (C >= 0x0620 && C <= 0x064A) || (C >= 0x0671 && C <= 0x06D3);
}

bool IsMark(char32_t C) {
    return C == Tatweel || u_charType(static_cast<UChar32>(C)) == U_NON_SPACING_MARK;
}

bool IsAlef(char32_t C) {
    return C == Alef || C == AlefWasla || C == 0x0622 || C == 0x0623 || C == 0x0625;
}

bool IsWeak(char32_t C) {
    return C == Alef || C == Waw || C == Yeh;
}

// Whether the article (al-) starts Word at I.
bool ArticleAt(const TCodes& Word, size_t I) {
    return Word.size() > I + 1 && IsAlef(Word[I]) && Word[I + 1] == Lam;
}

// The article, a preposition and the article, or the contracted li-l-.
bool ArticleFormAt(const TCodes& Word, size_t I) {
    if (ArticleAt(Word, I))
        return true;
    if (Word.size() <= I + 1)
        return false;
    const char32_t C = Word[I];
    return ((C == Beh || C == Kaf) && ArticleAt(Word, I + 1)) || (C == Lam && Word[I + 1] == Lam);
}

// The prefixes of an Arabic word (marks gone) that the stemmer leaves in
// place: the conjunctions wa- and fa-, then bi-, ka- or li- before the
// article, then the article, each only while the rest keeps a stem's
// length. A word whose first letter may be its own (فاطمة, وضوء) is
// long enough only with a further prefix after it.
TCodes StripArabicPrefixes(TCodes Word) {
    static const TCodes Allah = {Alef, Lam, Lam, Heh};
    static const TCodes LiLlah = {Lam, Lam, Heh};
    if (Word == LiLlah)
        return Allah;
    if (!Word.empty() && (Word[0] == Waw || Word[0] == Feh)) {
        const size_t Rest = Word.size() - 1;
        if ((ArticleFormAt(Word, 1) && Rest >= MinArabicStem + 1) || Rest >= MinArabicStem + 2)
            Word.erase(0, 1);
    }
    if (Word.size() >= 2 && (Word[0] == Beh || Word[0] == Kaf) && ArticleAt(Word, 1) &&
        Word.size() - 1 >= MinArabicStem + 1)
        Word.erase(0, 1);
    else if (Word.size() >= 2 + MinArabicStem && Word[0] == Lam && Word[1] == Lam && Word != LiLlah)
        Word[0] = Alef; // li-l-salah: li- and the article with its alef dropped
    if (ArticleAt(Word, 0) && Word.size() - 2 >= MinArabicStem)
        Word.erase(0, 2);
    return Word;
}

// The Snowball stemmers of one thread (a stemmer keeps state per call).
class TStemmers {
public:
    TStemmers()
        : FArabic(sb_stemmer_new("arabic", "UTF_8"), sb_stemmer_delete),
          FEnglish(sb_stemmer_new("english", "UTF_8"), sb_stemmer_delete) {}

    std::string Stem(sb_stemmer* Stemmer, const std::string& Word) const {
        if (!Stemmer)
            return Word;
        const sb_symbol* Out =
            sb_stemmer_stem(Stemmer, reinterpret_cast<const sb_symbol*>(Word.data()),
                            static_cast<int>(Word.size()));
        if (!Out)
            return Word; // out of memory: the word as it is still matches itself
        return std::string(reinterpret_cast<const char*>(Out),
                           static_cast<size_t>(sb_stemmer_length(Stemmer)));
    }

    std::string Arabic(const TCodes& Letters) const {
        const TCodes Word = StripArabicPrefixes(Letters);
        TCodes Stem = Decode(this->Stem(FArabic.get(), Encode(Word)));
        // The stemmer takes a final nun for the nun of a dual or plural even
        // where no long vowel comes before it (المهيمن, مؤمن); such a nun
        // belongs to the word.
        // (The stemmer writes hamza forms plainly: compare folded.)
        const TCodes Plain = Decode(ArabicFolded(Encode(Word)));
        const TCodes PlainStem = Decode(ArabicFolded(Encode(Stem)));
        if (Plain.size() >= 2 && Plain.back() == Noon && PlainStem.size() + 1 == Plain.size() &&
            Plain.compare(0, PlainStem.size(), PlainStem) == 0 && !IsWeak(Plain[Plain.size() - 2]))
            Stem = Word;
        TCodes Folded = Decode(ArabicFolded(Encode(Stem)));
        // A weak last letter is the same root in its forms (صلاة, صلوات, صلى).
        while (Folded.size() >= MinArabicStem && IsWeak(Folded.back()))
            Folded.pop_back();
        return Encode(Folded);
    }

    std::string Other(const TCodes& Letters) const {
        // Letters of the Latin script lose their accents (Ṣalāh, Salah).
        icu::UnicodeString Text;
        for (char32_t C : Letters)
            Text.append(
                static_cast<UChar32>(u_foldCase(static_cast<UChar32>(C), U_FOLD_CASE_DEFAULT)));
        UErrorCode Status = U_ZERO_ERROR;
        const icu::Normalizer2* Nfd = icu::Normalizer2::getNFDInstance(Status);
        if (U_SUCCESS(Status))
            Text = Nfd->normalize(Text, Status);
        TCodes Plain;
        bool Latin = true;
        for (int32_t I = 0; I < Text.length(); I = Text.moveIndex32(I, 1)) {
            const auto C = static_cast<char32_t>(Text.char32At(I));
            if (IsMark(C))
                continue;
            Plain.push_back(C);
            Latin = Latin && (C < 0x0250 || !u_isalpha(static_cast<UChar32>(C)));
        }
        const std::string Word = Encode(Plain);
        if (!Latin)
            return Word;
        std::string Stemmed = Stem(FEnglish.get(), Word);
        // The stemmer keeps the doer of a verb in -ay, -ey, -oy, -uy apart
        // from the verb (prayer, pray); a reader looking for one means both.
        const size_t N = Stemmed.size();
        if (N >= 5 && Stemmed.compare(N - 3, 3, "yer") == 0 &&
            std::string("aeou").find(Stemmed[N - 4]) != std::string::npos)
            Stemmed.resize(N - 2);
        return Stemmed;
    }

private:
    std::unique_ptr<sb_stemmer, void (*)(sb_stemmer*)> FArabic;
    std::unique_ptr<sb_stemmer, void (*)(sb_stemmer*)> FEnglish;
};

std::string ComputeStem(const std::string& Word) {
    thread_local const TStemmers Stemmers;
    TCodes Letters;
    bool Arabic = false;
    for (char32_t C : Decode(Word)) {
        if (IsMark(C) || IsWordBoundary(C))
            continue;
        Arabic = Arabic || IsArabic(C);
        Letters.push_back(C);
    }
    if (Letters.empty())
        return std::string();
    return Arabic ? Stemmers.Arabic(Letters) : Stemmers.Other(Letters);
}

const std::string& CachedStem(const std::string& Word) {
    thread_local std::unordered_map<std::string, std::string> Cache;
    auto Found = Cache.find(Word);
    if (Found != Cache.end())
        return Found->second;
    if (Cache.size() >= StemCacheWords)
        Cache.clear();
    return Cache.emplace(Word, ComputeStem(Word)).first->second;
}

} // namespace

std::string WordStem(const std::string& Word) {
    return ComputeStem(Word);
}

namespace {

// Calls OnWord(Start, End, Stem) for each word of Text with a stem, in
// order, until it returns true. Stem lives until the next word.
template <class TOnWord> void ForEachFormWord(const std::string& Text, TOnWord&& OnWord) {
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const auto Size = static_cast<int32_t>(Text.size());
    std::string Word;
    size_t Start = 0;
    bool Done = false;
    auto EndWord = [&](size_t End) {
        if (Word.empty())
            return;
        const std::string& Stem = CachedStem(Word);
        if (!Stem.empty())
            Done = OnWord(Start, End, Stem);
        Word.clear();
    };
    for (int32_t I = 0; I < Size && !Done;) {
        const auto At = static_cast<size_t>(I);
        if (Text[At] == '<') {
            EndWord(At);
            const size_t Close = Text.find('>', At);
            I = Close == std::string::npos ? Size : static_cast<int32_t>(Close + 1);
            continue;
        }
        if (Text[At] == '&') {
            if (const size_t Length = CharacterReferenceLength(Text, At)) {
                EndWord(At);
                I += static_cast<int32_t>(Length);
                continue;
            }
        }
        UChar32 C;
        U8_NEXT(Bytes, I, Size, C);
        if (C >= 0 && IsWordBoundary(static_cast<char32_t>(C))) {
            EndWord(At);
            continue;
        }
        if (Word.empty())
            Start = At;
        Word.append(Text, At, static_cast<size_t>(I) - At);
    }
    if (!Done)
        EndWord(Text.size());
}

} // namespace

std::vector<TFormWord> FormWords(const std::string& Text) {
    std::vector<TFormWord> Words;
    ForEachFormWord(Text, [&](size_t Start, size_t End, const std::string& Stem) {
        Words.push_back(TFormWord{Start, End, Stem});
        return false;
    });
    return Words;
}

std::vector<std::string> FormStems(const std::string& Text) {
    std::vector<std::string> Stems;
    for (TFormWord& Word : FormWords(Text))
        Stems.push_back(std::move(Word.Stem));
    return Stems;
}

int FindWordForms(const std::vector<std::string>& Stems, const std::vector<TFormWord>& Words,
                  size_t From) {
    if (Stems.empty() || Words.size() < Stems.size())
        return -1;
    for (size_t I = From; I + Stems.size() <= Words.size(); ++I) {
        size_t K = 0;
        while (K < Stems.size() && Words[I + K].Stem == Stems[K])
            ++K;
        if (K == Stems.size())
            return static_cast<int>(I);
    }
    return -1;
}

int FindWordFormsIn(const std::string& Pattern, const std::string& Text) {
    return FindStemsIn(FormStems(Pattern), Text);
}

int FindStemsIn(const std::vector<std::string>& Stems, const std::string& Text) {
    if (Stems.empty())
        return -1;
    if (Stems.size() == 1) {
        // One word, the usual search: compared as the text is read.
        int Position = -1;
        ForEachFormWord(Text, [&](size_t Start, size_t, const std::string& Stem) {
            if (Stem != Stems.front())
                return false;
            Position = static_cast<int>(Start);
            return true;
        });
        return Position;
    }
    const std::vector<TFormWord> Words = FormWords(Text);
    const int Found = FindWordForms(Stems, Words);
    return Found < 0 ? -1 : static_cast<int>(Words[static_cast<size_t>(Found)].Start);
}

std::string HighlightWordForms(const std::string& Text, const std::string& Pattern,
                               const std::string& Colour) {
    const std::vector<std::string> Stems = FormStems(Pattern);
    if (Stems.empty())
        return Text;
    const std::vector<TFormWord> Words = FormWords(Text);
    std::string Result;
    Result.reserve(Text.size());
    size_t Copied = 0;
    for (int Found = FindWordForms(Stems, Words); Found >= 0;
         Found = FindWordForms(Stems, Words, static_cast<size_t>(Found) + Stems.size())) {
        const size_t Start = Words[static_cast<size_t>(Found)].Start;
        const size_t End = Words[static_cast<size_t>(Found) + Stems.size() - 1].End;
        Result.append(Text, Copied, Start - Copied);
        Result += "<B><FONT COLOR=" + Colour + ">";
        Result.append(Text, Start, End - Start);
        Result += "</FONT></B>";
        Copied = End;
    }
    Result.append(Text, Copied, std::string::npos);
    return Result;
}
