// Finding a hadith from a passage of its text (see PassageFinder.h).
#include "search/PassageFinder.h"

#include "base/HtmlHelpers.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "data/WorkAhead.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"
#include "search/PassageCandidates.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace {

// Hadiths deciphered per hand-out to a worker.
constexpr size_t ReadGroup = 8;

// Folds the listed alef forms into alef, the two yeh forms into yeh, the hamza waw into waw and
// teh marbuta into heh. Other basic Arabic letters stay as they are. Anything else takes ICU's
// default case fold, so a Latin capital matches its small letter.
char32_t FoldedCode(char32_t C) {
    switch (C) {
    case 0x0622:
    case 0x0623:
    case 0x0625:
    case 0x0671:
    case 0x0672:
    case 0x0673:
    case 0x0675:
        return 0x0627; // alef
    case 0x0649:
    case 0x0626:
        return 0x064A; // yeh
    case 0x0624:
        return 0x0648; // waw
    case 0x0629:
        return 0x0647; // teh marbuta as heh
    default:
        if (C >= 0x0621 && C <= 0x064A)
            return C;
        return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(C), U_FOLD_CASE_DEFAULT));
    }
}

// Tatweel and every nonspacing mark are left out of the folded word, so a word matches with or
// without its vowel marks.
bool Dropped(char32_t C) {
    return C == 0x0640 /* tatweel */ || u_charType(static_cast<UChar32>(C)) == U_NON_SPACING_MARK;
}

// Calls OnWord(Start, End, Folded) for every word of Text; Folded is a
// buffer reused from word to word.
template <class TOnWord> void ForEachWord(const std::string& Text, TOnWord&& OnWord) {
    std::string Folded;
    size_t Start = 0;
    bool InWord = false;
    // Reports a word only when one is open and something of it survived folding, so a run of vowel
    // marks alone is not a word.
    auto EndWord = [&](size_t End) {
        if (InWord && !Folded.empty())
            OnWord(Start, End, Folded);
        Folded.clear();
        InWord = false;
    };
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const auto Size = static_cast<int32_t>(Text.size());
    for (int32_t I = 0; I < Size;) {
        const auto At = static_cast<size_t>(I);
        const unsigned char B = Bytes[I];
        if (B < 0x80) {
            // A tag ends the word and is skipped through its '>'. An unclosed '<' skips the rest
            // of the text.
            if (B == '<') {
                EndWord(At);
                const size_t Close = Text.find('>', At);
                I = Close == std::string::npos ? Size : static_cast<int32_t>(Close + 1);
                continue;
            }
            if (B == '&') {
                // A character reference ends the word and is skipped whole. When the length is 0,
                // the '&' falls through as an ordinary byte.
                if (const size_t Length = CharacterReferenceLength(Text, At)) {
                    EndWord(At);
                    I += static_cast<int32_t>(Length);
                    continue;
                }
            }
            ++I;
            // An ASCII delimiter ends the word. Any other ASCII byte joins it, with A-Z lowered by
            // adding 32.
            if (IsWordDelimiter(B)) {
                EndWord(At);
                continue;
            }
            if (!InWord)
                Start = At;
            InWord = true;
            Folded += static_cast<char>(B >= 'A' && B <= 'Z' ? B + 32 : B);
            continue;
        }
        UChar32 C;
        // Ill-formed bytes become U+FFFD, which then goes through the boundary test like any other
        // character.
        U8_NEXT(Bytes, I, Size, C);
        if (C < 0)
            C = 0xFFFD;
        const auto Code = static_cast<char32_t>(C);
        if (Code >= 0x0621 && Code <= 0x065F) {
            // Arabic letters, tatweel and vowel marks: all inside a word, and
            // most of what an Arabic collection holds, so without a look-up.
            if (!InWord)
                Start = At;
            InWord = true;
            // Only letters below U+064B are kept, tatweel aside. The marks from U+064B to U+065F
            // open or continue a word but add nothing to it.
            if (Code < 0x064B && Code != 0x0640)
                AppendUtf8(Folded, FoldedCode(Code));
            continue;
        }
        // Outside the Arabic block, IsWordBoundary decides whether a character ends the word.
        // Otherwise the character joins the word unless Dropped.
        if (IsWordBoundary(Code)) {
            EndWord(At);
            continue;
        }
        if (!InWord)
            Start = At;
        InWord = true;
        if (!Dropped(Code))
            AppendUtf8(Folded, FoldedCode(Code));
    }
    // Closes a word that runs to the end of the text.
    EndWord(Text.size());
}

// The passage as tables a hadith is scored against.
class TPassage {
public:
    // Gives each distinct word an id in first-seen order. FNeed counts how often each id occurs
    // and FSequence keeps the passage as ids. Each neighbouring pair of ids then gets its own id
    // and count. For "a b a b": a=0, b=1, FNeed {2,2}, pair (0,1) needed twice and (1,0) once.
    explicit TPassage(const std::vector<std::string>& Words) {
        for (const std::string& Word : Words) {
            auto [It, Added] = FIds.emplace(Word, static_cast<int>(FNeed.size()));
            if (Added)
                FNeed.push_back(0);
            ++FNeed[static_cast<size_t>(It->second)];
            FSequence.push_back(It->second);
        }
        for (size_t I = 1; I < FSequence.size(); ++I) {
            auto [It, Added] =
                FPairIds.emplace(PairKey(FSequence[I - 1], FSequence[I]), FPairNeed.size());
            if (Added)
                FPairNeed.push_back(0);
            ++FPairNeed[It->second];
        }
    }

    size_t Total() const { return FSequence.size(); }
    int IdOf(const std::string& Word) const {
        const auto It = FIds.find(Word);
        return It == FIds.end() ? -1 : It->second;
    }

    struct TScore {
        int Held = 0;
        int Pairs = 0;
        int Length = 0;
    };

    TScore Score(const std::string& Text) const {
        // Score is called from TWorkAhead's workers at the same time, so each thread keeps its own
        // buffers. Reusing them saves two allocations per hadith.
        thread_local std::vector<int> Got, PairGot;
        Got.assign(FNeed.size(), 0);
        PairGot.assign(FPairNeed.size(), 0);
        TScore S;
        int Previous = -1;
        ForEachWord(Text, [&](size_t, size_t, const std::string& Word) {
            // Length counts every word of the hadith, whether it belongs to the passage or not.
            ++S.Length;
            const int Id = IdOf(Word);
            if (Id >= 0) {
                ++Got[static_cast<size_t>(Id)];
                if (Previous >= 0) {
                    const auto It = FPairIds.find(PairKey(Previous, Id));
                    if (It != FPairIds.end())
                        ++PairGot[It->second];
                }
            }
            // An unknown word sets Previous to -1, so a pair counts only for two passage words
            // standing side by side.
            Previous = Id;
        });
        for (size_t I = 0; I < FNeed.size(); ++I)
            S.Held += std::min(Got[I], FNeed[I]);
        for (size_t I = 0; I < FPairNeed.size(); ++I)
            S.Pairs += std::min(PairGot[I], FPairNeed[I]);
        return S;
    }

private:
    static uint64_t PairKey(int A, int B) {
        // Packs two ids into one 64-bit key with A in the high half. Ids are never negative, so
        // the unsigned casts lose nothing.
        return (static_cast<uint64_t>(static_cast<uint32_t>(A)) << 32) | static_cast<uint32_t>(B);
    }

    std::unordered_map<std::string, int> FIds;
    std::vector<int> FNeed;
    std::vector<int> FSequence;
    std::unordered_map<uint64_t, size_t> FPairIds;
    std::vector<int> FPairNeed;
};

struct TRanked {
    TPassageHit Hit;
    // The position of the hit's collection in the list given to Find, used only to break ties.
    size_t CollectionIndex = 0;
};

// Better first: more of the passage, then the shorter hadith, then the
// collection and the number.
bool Better(const TRanked& A, const TRanked& B) {
    // Words held and pairs held weigh the same in one sum.
    const int ScoreA = A.Hit.Held + A.Hit.Pairs;
    const int ScoreB = B.Hit.Held + B.Hit.Pairs;
    if (ScoreA != ScoreB)
        return ScoreA > ScoreB;
    if (A.Hit.Length != B.Hit.Length)
        return A.Hit.Length < B.Hit.Length;
    if (A.CollectionIndex != B.CollectionIndex)
        return A.CollectionIndex < B.CollectionIndex;
    return A.Hit.Number < B.Hit.Number;
}

} // namespace

std::string PassageWord(const std::string& Word) {
    std::string Folded;
    ForEachWord(Word, [&](size_t, size_t, const std::string& W) { Folded += W; });
    return Folded;
}

std::vector<std::string> PassageWords(const std::string& Text) {
    std::vector<std::string> Words;
    ForEachWord(Text, [&](size_t, size_t, const std::string& W) { Words.push_back(W); });
    return Words;
}

int TPassageHit::Percent() const {
    // Rounds down, so 7 of 9 words gives 77. The result is 0 when Total is not positive.
    return Total <= 0 ? 0 : Held * 100 / Total;
}

std::string TPassageHit::Caption() const {
    std::string Text = CollectionName + ", " + HadithLabel(Number, THadithLabelForm::Listed) +
                       " (" + std::to_string(Percent()) + "%)";
    for (const THadithReference& R : References)
        Text += "; " + R.Scheme + ": " + R.Label;
    return Text;
}

std::vector<TPassageHit> TPassageFinder::Find(const std::vector<const THadithHelper*>& Collections,
                                              const std::string& Passage) const {
    const std::vector<std::string> Words = PassageWords(Passage);
    if (Words.empty() || Limit == 0)
        return {};
    const TPassage Tables(Words);
    const int Total = static_cast<int>(Tables.Total());
    // A third of the passage, rounded up and at least 1. A passage of 9 words needs 3, 10 words
    // need 4, and 1 word needs 1.
    const int Needed = std::max(1, (Total + 2) / 3);
    // Using Better as the heap's order puts the worst hit kept at the front, ready to be pushed
    // out.
    std::vector<TRanked> Best; // a heap, worst on top, at most Limit long
    auto Consider = [&](const THadithHelper& Collection, size_t Index, int N,
                        const TPassage::TScore& S) {
        if (S.Held < Needed)
            return;
        TRanked R;
        R.Hit.Collection = &Collection;
        R.Hit.Number = N;
        R.Hit.Held = S.Held;
        R.Hit.Pairs = S.Pairs;
        R.Hit.Total = Total;
        R.Hit.Length = S.Length;
        R.CollectionIndex = Index;
        // When the heap is full, a new hit replaces the worst only if it is strictly better, so an
        // equal later hit is dropped.
        if (Best.size() == Limit) {
            if (!Better(R, Best.front()))
                return;
            std::pop_heap(Best.begin(), Best.end(), Better);
            Best.pop_back();
        }
        Best.push_back(std::move(R));
        std::push_heap(Best.begin(), Best.end(), Better);
    };
    auto IsStopped = [this] { return Stopped && Stopped(); };

    for (size_t Index = 0; Index < Collections.size() && !IsStopped(); ++Index) {
        const THadithHelper* Collection = Collections[Index];
        if (!Collection || Collection->HadithCount() <= 0)
            continue;
        std::optional<std::vector<int>> Narrowed;
        if (Candidates)
            Narrowed = Candidates->Candidates(*Collection, Words, CandidateLimit);
        // An empty narrowing falls back to reading every hadith, the same as having none.
        if (Narrowed && !Narrowed->empty()) {
            for (const int N : *Narrowed) {
                if (N < 1 || N > Collection->HadithCount())
                    continue; // a narrowing may be out of date: it costs time, never a result
                try {
                    Consider(*Collection, Index, N, Tables.Score(Collection->GetHadithText(N)));
                } catch (const ETxError&) {
                    // A hadith that cannot be read holds nothing of the passage.
                }
            }
            // A narrowed collection is never read in full.
            continue;
        }
        const int Count = Collection->HadithCount();
        // Workers decipher and score hadiths 1 to Count ahead of this thread. Each item carries
        // either a score or the error of reading its hadith.
        TWorkAhead<TPassage::TScore> Ahead(
            1, Count, ReadGroup,
            [Collection, &Tables](int First, size_t N, TWorkAhead<TPassage::TScore>::TItem* Out) {
                std::string Texts[ReadGroup];
                std::exception_ptr Errors[ReadGroup];
                // A hand-out of N hadiths is read in slices of at most ReadGroup, the size of the
                // fixed Texts and Errors arrays.
                for (size_t Done = 0; Done < N; Done += ReadGroup) {
                    const size_t M = std::min(ReadGroup, N - Done);
                    Collection->GetHadithTexts(First + static_cast<int>(Done), M, Texts, Errors);
                    for (size_t I = 0; I < M; ++I) {
                        if (Errors[I])
                            Out[Done + I].Error = Errors[I];
                        else
                            Out[Done + I].Value = Tables.Score(Texts[I]);
                    }
                }
            },
            512);
        for (int N = 1; N <= Count; ++N) {
            // Items are taken in hadith order, one per number. Stopped is asked only at every
            // 1024th hadith rather than for each one.
            if ((N & 1023) == 0 && IsStopped())
                break;
            const TWorkAhead<TPassage::TScore>::TItem Item = Ahead.Take();
            // A hadith whose read failed is skipped, as it is in the narrowed path.
            if (!Item.Error)
                Consider(*Collection, Index, N, Item.Value);
        }
    }

    // Heap order is not sorted order, so the hits are sorted best first here.
    std::sort(Best.begin(), Best.end(), Better);
    std::vector<TPassageHit> Hits;
    Hits.reserve(Best.size());
    for (TRanked& R : Best) {
        TPassageHit& Hit = R.Hit;
        // The collection name, view key and references are looked up only for the hits kept, not
        // for every hadith scored.
        Hit.CollectionName = Hit.Collection->CollectionName();
        Hit.ViewKey = ::ViewKey(*Hit.Collection);
        Hit.References = Hit.Collection->Citations().ReferencesOf(Hit.Number);
        Hits.push_back(std::move(Hit));
    }
    return Hits;
}

std::string HighlightPassage(const std::string& Text, const std::string& Passage,
                             const std::string& Colour) {
    const std::vector<std::string> Words = PassageWords(Passage);
    if (Words.empty())
        return Text;
    const TPassage Tables(Words);
    struct TSpan {
        size_t Start, End;
        bool Held;
    };
    std::vector<TSpan> Spans;
    ForEachWord(Text, [&](size_t Start, size_t End, const std::string& Word) {
        Spans.push_back({Start, End, Tables.IdOf(Word) >= 0});
    });
    // A passage of one word, or of one word repeated, has no other word to stand near, so every
    // occurrence is marked.
    const bool OneWord = std::all_of(Words.begin(), Words.end(),
                                     [&](const std::string& W) { return W == Words.front(); });
    std::string Result;
    size_t Copied = 0;
    for (size_t I = 0; I < Spans.size(); ++I) {
        if (!Spans[I].Held)
            continue;
        bool Near = OneWord;
        // Looks at up to three spans on each side. A held word is marked when another held word
        // lies at most three words away.
        for (size_t J = I >= 3 ? I - 3 : 0; J <= I + 3 && J < Spans.size() && !Near; ++J)
            Near = J != I && Spans[J].Held;
        if (!Near)
            continue;
        // The text between marked words is copied unchanged, tags and references included.
        Result.append(Text, Copied, Spans[I].Start - Copied);
        Result += "<B><FONT COLOR=" + Colour + ">";
        Result.append(Text, Spans[I].Start, Spans[I].End - Spans[I].Start);
        Result += "</FONT></B>";
        Copied = Spans[I].End;
    }
    // Copies whatever follows the last marked word.
    Result.append(Text, Copied, std::string::npos);
    return Result;
}
