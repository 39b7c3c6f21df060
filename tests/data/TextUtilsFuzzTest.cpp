// Randomised tests of the text utilities: random byte strings (fixed seed)
// go through the primitives, and each result is checked against properties
// that must hold for any input, not only against "no crash".
#include "base/TextUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Loop count shared by every randomised test below; with the fixed seeds, each run sees the same
// inputs, so a failure reproduces exactly.
constexpr int Iterations = 4000;

// Random source for the tests. Each test builds its own with a fixed seed, so the sequence of
// texts, patterns and numbers is the same on every run.
class TRandomText {
public:
    explicit TRandomText(uint32_t Seed) : FGen(Seed) {}

    // Mostly bytes from a small alphabet rich in delimiters and line breaks,
    // so that patterns actually occur; sometimes any byte at all.
    std::string Text(size_t MaxLen) {
        // The explicit length 16 is needed because the literal holds a NUL byte; without it the
        // string would end at that byte. Being static, it is built once and shared by all calls.
        static const std::string Alphabet("ab<>|:= .\r\n\t\0\xC7zA", 16);
        // The length is drawn from 0 to MaxLen inclusive, so empty texts occur too.
        std::string S(Below(MaxLen + 1), '\0');
        // Below(4) yields 0 to 3, so one text in four uses the full byte range and the rest use
        // only the alphabet.
        const bool AnyByte = Below(4) == 0;
        for (char& C : S)
            C = AnyByte ? static_cast<char>(Below(256)) : Alphabet[Below(Alphabet.size())];
        return S;
    }

    // A pattern: often a piece of the text itself.
    std::string PatternFor(const std::string& T, size_t MaxLen) {
        // For a non-empty text, half the time the pattern is copied out of it, which makes matches
        // common. An empty text always falls through to a fresh random pattern.
        if (!T.empty() && Below(2) == 0) {
            const size_t From = Below(T.size());
            // The length is 1 to min(MaxLen, bytes left after From), so the piece is never empty
            // and never runs past the end. For example, size 10, From 8 and MaxLen 4 give
            // Below(2), so length 1 or 2.
            return T.substr(From, 1 + Below(std::min(MaxLen, T.size() - From)));
        }
        return Text(MaxLen);
    }

    // Precondition N >= 1; every caller passes a size plus one, a non-empty size or a constant.
    size_t Below(size_t N) { return std::uniform_int_distribution<size_t>(0, N - 1)(FGen); }
    int Int(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(FGen); }
    // Takes the full 64-bit output as a signed value, so negative numbers occur about as often as
    // positive ones.
    int64_t Int64() { return static_cast<int64_t>(FGen()); }

private:
    // The 64-bit engine's output width is what lets Int64 reach the whole int64_t range.
    std::mt19937_64 FGen;
};

// An empty Part counts as a substring of any text, since find of an empty string returns 0.
bool IsSubstring(const std::string& Part, const std::string& Whole) {
    return Whole.find(Part) != std::string::npos;
}

size_t CountNonOverlapping(const std::string& T, const std::string& P) {
    size_t N = 0;
    for (size_t I = T.find(P); I != std::string::npos; I = T.find(P, I + P.size()))
        ++N;
    return N;
}

// Whether an occurrence of S could have a word boundary inside it: a
// boundary character within S, or S starting inside a longer character.
bool HasDelimiter(const std::string& S) {
    // A first byte of the form 10xxxxxx is a UTF-8 continuation byte, so an occurrence of S could
    // begin in the middle of a character that started earlier.
    if (!S.empty() && (static_cast<unsigned char>(S[0]) & 0xC0) == 0x80)
        return true;
    // Asks whether the character starting at each byte offset of S is a boundary.
    for (size_t K = 0; K < S.size(); ++K)
        if (WordBoundaryAfter(S, K))
            return true;
    return false;
}

// Every position, no stepping: the first occurrence with boundaries on both sides.
int BruteWholeWord(const std::string& P, const std::string& T) {
    // An empty pattern names no word, the same answer FindWholeWord gives.
    if (P.empty())
        return -1;
    // Tries every start, overlapping ones included, so this is the reference result when nothing
    // may be skipped.
    for (size_t I = 0; I + P.size() <= T.size(); ++I) {
        if (T.compare(I, P.size(), P) != 0)
            continue;
        if (WordBoundaryBefore(T, I) && WordBoundaryAfter(T, I + P.size()))
            return static_cast<int>(I);
    }
    return -1;
}

// The whole-word search as first written, over capitalised copies: after an
// occurrence without boundaries it goes on past that occurrence's end.
int SteppingWholeWord(const std::string& P, const std::string& T) {
    if (P.empty())
        return -1;
    // After a rejected occurrence, the next search starts at its end, not one byte later. In
    // "yx-x-x" with "x-x", the copy at 1 is rejected, the search resumes at 4, the copy at 3 is
    // never tried, and the result is -1.
    for (size_t From = 0, Pos; (Pos = T.find(P, From)) != std::string::npos; From = Pos + P.size())
        if (WordBoundaryBefore(T, Pos) && WordBoundaryAfter(T, Pos + P.size()))
            return static_cast<int>(Pos);
    return -1;
}

TEST(TextUtilsFuzz, ExtractionPrimitives) {
    TRandomText R(20261211);
    for (int I = 0; I < Iterations; ++I) {
        const std::string T = R.Text(48);
        const std::string Open = R.PatternFor(T, 4);
        const std::string Close = R.PatternFor(T, 4);
        // Puts this iteration's inputs into every failure message that follows.
        SCOPED_TRACE(testing::PrintToString(T) + " " + testing::PrintToString(Open) + " " +
                     testing::PrintToString(Close));

        const std::string Bef = TextBefore(T, Open);
        const std::string Aft = TextAfter(T, Open);
        // Both functions return "" when the delimiter is empty or absent, so the two cases are
        // checked together.
        if (Open.empty() || !IsSubstring(Open, T)) {
            EXPECT_EQ(Bef, "");
            EXPECT_EQ(Aft, "");
        } else {
            // Otherwise the text splits exactly around one occurrence of Open.
            EXPECT_EQ(Bef + Open + Aft, T);
            // That occurrence must be the first. An earlier one would start inside Bef and end
            // before the last byte of Open, so it would show up in Bef plus Open without its last
            // byte.
            EXPECT_FALSE(IsSubstring(Open, Bef + Open.substr(0, Open.size() - 1)));
        }

        const std::string Btw = TextBetween(T, Open, Close);
        // Whatever TextBetween returns, including "", lies somewhere in T.
        EXPECT_TRUE(IsSubstring(Btw, T));
        if (!Btw.empty()) {
            // A non-empty result starts right after the first Open.
            const size_t Start = T.find(Open) + Open.size();
            EXPECT_EQ(T.compare(Start, Btw.size(), Btw), 0);
            // Close is searched from the start of the whole text, so a non-empty result must end
            // exactly at the first Close anywhere in T.
            EXPECT_EQ(T.find(Close), Start + Btw.size());
        }

        const std::string AB = TextAfterBefore(T, Open, Close);
        // TextAfterBefore works only on the part after the first Open, so its result lies inside
        // Aft.
        EXPECT_TRUE(IsSubstring(AB, Aft));
        if (!Close.empty()) {
            // The result stops before the first Close, so it cannot contain Close.
            EXPECT_FALSE(IsSubstring(Close, AB));
        }
        if (!AB.empty()) {
            // A non-empty result sits at the start of Aft and is directly followed by Close.
            EXPECT_EQ(Aft.compare(0, AB.size() + Close.size(), AB + Close), 0);
        }
    }
}

TEST(TextUtilsFuzz, WordSearch) {
    TRandomText R(7);
    for (int I = 0; I < Iterations; ++I) {
        const std::string T = R.Text(40);
        const std::string P = R.PatternFor(T, 5);
        // Half the iterations search without case; the reference checks then use the upper-cased
        // copies FT and FP.
        const bool Case = R.Below(2) == 0;
        SCOPED_TRACE(testing::PrintToString(T) + " " + testing::PrintToString(P));

        const int W = FindWholeWord(P, T, Case);
        const std::string FT = Case ? T : UpperCaseAscii(T);
        const std::string FP = Case ? P : UpperCaseAscii(P);
        if (W >= 0) {
            // ASSERT rather than EXPECT, because the comparisons below take W as an offset into
            // the text.
            ASSERT_LE(static_cast<size_t>(W) + P.size(), T.size());
            EXPECT_EQ(FT.compare(static_cast<size_t>(W), FP.size(), FP), 0);
            // Boundaries are judged on the original text T, not on the folded copy.
            EXPECT_TRUE(WordBoundaryBefore(T, static_cast<size_t>(W)));
            EXPECT_TRUE(WordBoundaryAfter(T, static_cast<size_t>(W) + P.size()));
        }
        // Without delimiters inside the pattern, stepping past a rejected
        // occurrence can never skip a valid one.
        if (!HasDelimiter(P)) {
            // The brute-force search also tries overlapping starts. When P holds no boundary and
            // does not start mid-character, no valid copy can overlap a rejected one, so both
            // searches must agree.
            EXPECT_EQ(W, BruteWholeWord(FP, FT));
        }
        // This comparison runs for every P, so FindWholeWord must match the stepping search even
        // where the stepping search skips an overlapping valid copy.
        EXPECT_EQ(W, SteppingWholeWord(FP, FT));

        // Any start, including negative and far beyond the end.
        const int Start =
            R.Below(4) == 0 ? R.Int(INT_MIN, INT_MAX) : R.Int(-3, static_cast<int>(T.size()) + 3);
        const bool Whole = R.Below(2) == 0;
        const int F = FindTextFrom(P, T, Start, Case, Whole);
        // Negative starts, INT_MIN included, are clamped to 0.
        const size_t From = static_cast<size_t>(std::max(Start, 0));
        // An empty pattern, or a start at or past the end, must give -1.
        if (P.empty() || From >= T.size()) {
            EXPECT_EQ(F, -1);
            continue;
        }
        if (Whole) {
            // A whole-word search from From must equal a search in the tail, shifted back by From.
            // The tail's first byte counts as a text start: with T "ab", P "b" and Start 1, the
            // tail "b" gives 0, so F must be 1.
            const int InPart = FindWholeWord(P, T.substr(From), Case);
            EXPECT_EQ(F, InPart < 0 ? -1 : static_cast<int>(From) + InPart);
        } else {
            // A plain search expects the first match at or after From in the folded text.
            const size_t Expected = FT.find(FP, From);
            EXPECT_EQ(F, Expected == std::string::npos ? -1 : static_cast<int>(Expected));
        }
    }
}

TEST(TextUtilsFuzz, ReplaceAll) {
    TRandomText R(99);
    for (int I = 0; I < Iterations; ++I) {
        const std::string T = R.Text(48);
        const std::string P = R.PatternFor(T, 4);
        // The replacement can be empty, so removal is also exercised through ReplaceAll.
        const std::string Rep = R.Text(4);
        SCOPED_TRACE(testing::PrintToString(T) + " " + testing::PrintToString(P) + " " +
                     testing::PrintToString(Rep));

        const std::string Out = ReplaceAll(T, P, Rep);
        // An empty pattern must leave the text unchanged.
        if (P.empty()) {
            EXPECT_EQ(Out, T);
            continue;
        }
        const size_t N = CountNonOverlapping(T, P);
        // Each of the N matches swaps P.size() bytes for Rep.size() bytes. For "aaaa", "aa" and
        // "b": N is 2, and 2 + 4 = 4 + 2.
        EXPECT_EQ(Out.size() + N * P.size(), T.size() + N * Rep.size());
        EXPECT_EQ(RemoveAll(T, P).size(), T.size() - N * P.size());
        // Replacing the pattern with itself must give back the text.
        EXPECT_EQ(ReplaceAll(T, P, P), T);

        // A marker byte that occurs in neither text nor pattern makes the
        // replacement reversible.
        std::string Marker;
        // T holds at most 48 bytes and P at most 4, so at most 52 distinct bytes are used, and one
        // of the 255 candidates is always free.
        for (int C = 1; C < 256 && Marker.empty(); ++C)
            if (T.find(static_cast<char>(C)) == std::string::npos &&
                P.find(static_cast<char>(C)) == std::string::npos)
                Marker = std::string(1, static_cast<char>(C));
        ASSERT_FALSE(Marker.empty());
        // Marker is one byte that is absent from T and P, so after the first pass it stands
        // exactly where the matches were, and the second pass restores them.
        EXPECT_EQ(ReplaceAll(ReplaceAll(T, P, Marker), Marker, P), T);
    }
}

// The list split the long way: line breaks normalised through a string
// list, separators rewritten as line breaks, split again, trimmed.
TStringList SplitByRewriting(const std::string& Text, const std::string& Sep) {
    // Each split item is one line of the rewritten text, trimmed afterwards.
    TStringList Items = TextToLines(ReplaceAll(LinesToText(TextToLines(Text)), Sep, "\r\n"));
    for (std::string& Item : Items)
        Item = TrimText(Item);
    return Items;
}

TEST(TextUtilsFuzz, SplitText) {
    TRandomText R(31337);
    for (int I = 0; I < Iterations; ++I) {
        const std::string T = R.Text(40);
        const std::string AnySep = R.PatternFor(T, 3);
        // Any separator, even one holding line breaks, must give the same list as the rewriting
        // route.
        EXPECT_EQ(SplitText(T, AnySep), SplitByRewriting(T, AnySep))
            << testing::PrintToString(T) << " " << testing::PrintToString(AnySep);
        std::string Sep = AnySep;
        // Line breaks are taken out of the separator, because the count below assumes a separator
        // never spans two lines.
        Sep.erase(
            std::remove_if(Sep.begin(), Sep.end(), [](char C) { return C == '\r' || C == '\n'; }),
            Sep.end());
        SCOPED_TRACE(testing::PrintToString(T) + " " + testing::PrintToString(Sep));

        const TStringList Items = SplitText(T, Sep);
        size_t Expected = 0;
        // An empty text yields no lines and therefore expects no items.
        for (const std::string& Line : TextToLines(T))
            Expected += 1 + (Sep.empty() ? 0 : CountNonOverlapping(Line, Sep));
        EXPECT_EQ(Items.size(), Expected);
        for (const std::string& Item : Items) {
            // Items come out trimmed and free of line breaks, and each is a piece of T.
            EXPECT_EQ(Item, TrimText(Item));
            EXPECT_EQ(Item.find_first_of("\r\n"), std::string::npos);
            EXPECT_TRUE(IsSubstring(Item, T));
            if (!Sep.empty()) {
                EXPECT_FALSE(IsSubstring(Sep, Item));
            }
        }
    }
}

TEST(TextUtilsFuzz, SameTextTrimIgnoresOnlyAsciiCaseAndEdgeBlanks) {
    TRandomText R(4242);
    for (int I = 0; I < Iterations; ++I) {
        const std::string A = R.Text(8);
        // A non-zero Below(2) makes B start as a copy of A, so equal pairs are common.
        std::string B = R.Below(2) ? A : R.Text(8);
        // About one byte in three goes through toupper, which takes an unsigned char value so that
        // bytes above 127 are not passed as negatives.
        for (char& C : B)
            if (R.Below(3) == 0)
                C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        // Adds up to two spaces before and two tabs after, edges that trimming removes.
        if (R.Below(2))
            B = std::string(R.Below(3), ' ') + B + std::string(R.Below(3), '\t');
        SCOPED_TRACE(testing::PrintToString(A) + " " + testing::PrintToString(B));
        // Reference: the two texts are the same when they are equal after trimming and ASCII
        // upper-casing.
        EXPECT_EQ(SameTextTrim(A, B), UpperCaseAscii(TrimText(A)) == UpperCaseAscii(TrimText(B)));
    }
}

TEST(TextUtilsFuzz, NumberConversions) {
    TRandomText R(4242);
    for (int I = 0; I < Iterations; ++I) {
        const int64_t Value = R.Int64();
        // The range -10 to 300 covers no width, ordinary widths and widths above the cap of 256.
        const int Width = R.Int(-10, 300);
        const std::string Plain = std::to_string(Value);
        const std::string Padded = IntToZeroPadded(Value, Width);
        SCOPED_TRACE(Plain + " width " + std::to_string(Width));
        if (Width <= 0) {
            EXPECT_EQ(Padded, Plain);
        } else {
            // Widths above 256 are capped.
            const size_t W = static_cast<size_t>(std::min(Width, 256));
            ASSERT_EQ(Padded.size(), W);
            // A number as long as the width or longer is cut to its first W characters, sign
            // included: 12345 at width 3 gives "123".
            if (Plain.size() >= W) {
                EXPECT_EQ(Padded, Plain.substr(0, W));
            } else {
                // The sign stays first and the zeros go between it and the digits. For -7 at width
                // 3: Sign 1, 3 - 2 = 1 zero, then the digits from offset 2: "-07".
                const size_t Sign = Value < 0 ? 1 : 0;
                EXPECT_EQ(Padded.substr(0, Sign), Plain.substr(0, Sign));
                EXPECT_EQ(Padded.substr(Sign, W - Plain.size()),
                          std::string(W - Plain.size(), '0'));
                EXPECT_EQ(Padded.substr(W - (Plain.size() - Sign)), Plain.substr(Sign));
            }
        }

        // Truncates to 32 bits so that the value fits an int; the blanks around it must be trimmed
        // by the parser.
        const int Small = static_cast<int>(static_cast<int32_t>(Value));
        EXPECT_EQ(StrToIntDef(" " + std::to_string(Small) + "\t", 0), Small);

        // Random text: valid exactly when it is a sign and digits within range.
        const std::string T = R.Below(2) ? R.Text(12) : std::to_string(Value % 100000000000LL);
        const std::string Trimmed = TrimText(T);
        // Reference: an optional sign, then at least one digit and nothing but digits.
        size_t Digits = (!Trimmed.empty() && (Trimmed[0] == '+' || Trimmed[0] == '-')) ? 1 : 0;
        bool Valid = Trimmed.size() > Digits &&
                     Trimmed.find_first_not_of("0123456789", Digits) == std::string::npos;
        long long Parsed = 0;
        if (Valid) {
            // errno is cleared first, because strtoll sets ERANGE on overflow but leaves it
            // untouched on success.
            errno = 0;
            Parsed = std::strtoll(Trimmed.c_str(), nullptr, 10);
            // The value must also fit in an int, not only in a long long.
            Valid = errno == 0 && Parsed >= INT_MIN && Parsed <= INT_MAX;
        }
        SCOPED_TRACE(testing::PrintToString(T));
        EXPECT_EQ(IsIntegerText(T), Valid);
        // Two different defaults ensure a failed parse cannot pass for a value equal to the
        // default.
        EXPECT_EQ(StrToIntDef(T, 17), Valid ? static_cast<int>(Parsed) : 17);
        EXPECT_EQ(StrToIntDef(T, -17), Valid ? static_cast<int>(Parsed) : -17);
    }
}

} // namespace
