// Arabic folding: what each mark and letter form becomes, matching with the
// scripture's small letters, byte spans back to the original text, and the
// search and report over a collection with the folding on and off.
#include "search/ArabicFold.h"

#include "SearchTestSupport.h"
#include "search/FoldedSearch.h"
#include "search/HadithSearch.h"
#include "search/SearchMatch.h"
#include "search/SearchReport.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(ArabicFold, MarksAreDroppedAndLetterFormsMadeOne) {
    struct TCase {
        const char* Name;
        std::string Text, Folded;
    };
    const TCase Cases[] = {
        {"fatha damma kasra", "\u0643\u064E\u062A\u064F\u0628\u0650", "\u0643\u062A\u0628"},
        {"tanwin (three forms)", "\u0628\u064B\u0628\u064C\u0628\u064D", "\u0628\u0628\u0628"},
        {"shadda and sukun", "\u0645\u0651\u0645\u0652", "\u0645\u0645"},
        {"superscript alef", "\u0647\u0670\u0630\u0627", "\u0647\u0630\u0627"},
        {"marks U+0610-U+061A", "\u0645\u0610\u0645\u061A", "\u0645\u0645"},
        {"marks U+0653-U+065F", "\u0645\u0653\u0645\u065F", "\u0645\u0645"},
        {"annotation marks U+06D6-U+06ED", "\u0645\u06D6\u0645\u06DF\u0645\u06ED",
         "\u0645\u0645\u0645"},
        {"tatweel", "\u0633\u0640\u0644\u0627\u0645", "\u0633\u0644\u0627\u0645"},
        {"alef with hamza above", "\u0623", "\u0627"},
        {"alef with hamza below", "\u0625", "\u0627"},
        {"alef with madda", "\u0622", "\u0627"},
        {"alef wasla", "\u0671", "\u0627"},
        {"alef maksura", "\u0649", "\u064A"},
        {"teh marbuta", "\u0629", "\u0647"},
        {"waw with hamza", "\u0624", "\u0648"},
        {"yeh with hamza", "\u0626", "\u064A"},
        {"hamza before alef", "\u0621\u064E\u0627\u0645", "\u0627\u0645"},
        {"hamza elsewhere stays", "\u0633\u0645\u0627\u0621", "\u0633\u0645\u0627\u0621"},
        {"presentation form lam-alef", "\uFEFB", "\u0644\u0627"},
        {"Latin is left as it is", "Caf\u00E9 <B>x</B> \u00C9", "Caf\u00E9 <B>x</B> \u00C9"},
        {"mixed", "Allah \u0627\u0644\u0644\u0651\u064E\u0647", "Allah \u0627\u0644\u0644\u0647"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ArabicFolded(C.Text), C.Folded) << C.Name;
}

TEST(ArabicFold, MatchesGiveTheOriginalSpanMarksIncluded) {
    // "qala: " then the scripture's spelling of as-salah with its marks.
    const std::string Before = "\u0642\u0627\u0644: ";
    const std::string Salah = "\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u064E";
    const std::string Text = Before + Salah + " \u062E\u064A\u0631";
    const TFoldMatch M =
        FindFolded("\u0627\u0644\u0635\u0644\u0627\u0629", Text, TFoldCase::AsciiUpper, true);
    ASSERT_TRUE(M.Found());
    EXPECT_EQ(Text.substr(static_cast<size_t>(M.Start), static_cast<size_t>(M.End - M.Start)),
              Salah);

    // After the text's marks, before the Latin that follows.
    const std::string Mixed = "see \u0643\u064E\u062A\u064E\u0628\u064E, then";
    const TFoldMatch K = FindFolded("\u0643\u062A\u0628", Mixed, TFoldCase::AsciiUpper, true);
    ASSERT_TRUE(K.Found());
    EXPECT_EQ(K.Start, 4);
    EXPECT_EQ(Mixed.substr(static_cast<size_t>(K.End)), ", then");

    EXPECT_EQ(HighlightFoldedText(Mixed, "\u0643\u062A\u0628", "#112233"),
              "see <B><FONT COLOR=#112233>\u0643\u064E\u062A\u064E\u0628\u064E</FONT></B>, then");
}

TEST(ArabicFold, TypedSpellingsFindTheScriptureSpelling) {
    struct TCase {
        const char* Name;
        std::string Typed, Text;
        bool Found;
    };
    const TCase Cases[] = {
        {"aamanu typed with madda", "\u0622\u0645\u0646\u0648\u0627",
         "\u0621\u064E\u0627\u0645\u0650\u0646\u064F\u0648\u0627\u06DF", true},
        {"aamanu typed with hamza and alef", "\u0621\u0627\u0645\u0646\u0648\u0627",
         "\u0621\u064E\u0627\u0645\u0650\u0646\u064F\u0648\u0627\u06DF", true},
        {"ar-rahman", "\u0627\u0644\u0631\u062D\u0645\u0646",
         "\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650", true},
        {"as-samawat", "\u0627\u0644\u0633\u0645\u0627\u0648\u0627\u062A",
         "\u0671\u0644\u0633\u0651\u064E\u0645\u064E\u0640\u0670\u0648\u064E\u0670\u062A\u0650",
         true},
        {"as-salah", "\u0627\u0644\u0635\u0644\u0627\u0629",
         "\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u064E", true},
        {"at-tawrah", "\u0627\u0644\u062A\u0648\u0631\u0627\u0629",
         "\u0671\u0644\u062A\u0651\u064E\u0648\u06E1\u0631\u064E\u0649\u0670\u0629\u064E", true},
        {"ibrahim (small yeh)", "\u0627\u0628\u0631\u0627\u0647\u064A\u0645",
         "\u0625\u0650\u0628\u06E1\u0631\u064E\u0670\u0647\u0650\u0640\u06E7\u0645\u064E", true},
        {"small letters may stay untyped", "\u0627\u0628\u0631\u0647\u0645",
         "\u0625\u0650\u0628\u06E1\u0631\u064E\u0670\u0647\u0650\u0640\u06E7\u0645\u064E", true},
        // No false hits: a waw that begins a word stays a waw (wahid is not ahad),
        // and the small letters do not join two words.
        {"ahad is not wahid", "\u0627\u062D\u062F", "\u0648\u064E\u0670\u062D\u0650\u062F\u064C",
         false},
        {"part of a word", "\u0635\u0644",
         "\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u064E", false},
        {"a different word", "\u0627\u0644\u0635\u0644\u0628",
         "\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u064E", false},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(FindFolded(C.Typed, C.Text, TFoldCase::AsciiUpper, true).Found(), C.Found)
            << C.Name;
}

TEST(ArabicFold, CaseAndWholeWordRulesApplyToTheFoldedText) {
    const std::string Text = "Allah \u0627\u0644\u0644\u0651\u064E\u0647\u064F al-Rahman";
    EXPECT_TRUE(FindFolded("ALLAH", Text, TFoldCase::AsciiUpper, true).Found());
    EXPECT_FALSE(FindFolded("ALLAH", Text, TFoldCase::Exact, true).Found());
    EXPECT_FALSE(FindFolded("Rahma", Text, TFoldCase::AsciiUpper, true).Found());
    EXPECT_TRUE(FindFolded("Rahma", Text, TFoldCase::AsciiUpper, false).Found());
    // Marks after the last letter do not make the word longer.
    EXPECT_TRUE(FindFolded("\u0627\u0644\u0644\u0647", Text, TFoldCase::AsciiUpper, true).Found());
    // Nothing to look for.
    EXPECT_FALSE(FindFolded("", Text, TFoldCase::AsciiUpper, false).Found());
    EXPECT_FALSE(FindFolded("\u064E\u0651", Text, TFoldCase::AsciiUpper, false).Found());
}

class ArabicSearchTest : public ::testing::Test {
protected:
    TFakeShell Shell;
    TTempDir Dir;
};

// Folding only as far as a match needs, or only around the places a match
// could stand, finds what folding the whole text finds: long texts of
// vocalised words, small letters, hamzas, ligatures (one of whole words),
// markup and every kind of space, searched one after another on the same
// text for words, phrases and pieces that run across where a part of the
// text ends.
TEST(ArabicFold, FoldingOnDemandFindsWhatTheWholeFoldFinds) {
    const std::vector<std::string> Words = {
        "\u0627\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u0650",
        "\u0633\u064E\u0645\u064E\u0627\u0621\u064C",
        "\u0625\u0650\u0646\u0651\u064E\u0645\u064E\u0627",
        "\u0639\u064E\u0644\u064E\u0649\u0670",
        "\u0642\u064E\u0627\u0644\u064E",
        "\u0621\u064E\u0627\u0645",
        "\u0645\u064E\u0627\u0644\u0650\u0643\u0650",
        "Prayer",
        "prayer",
        "<B>Allah</B>",
        "the",
        "\xC7",
        "\u0627\u0644\u0644\u0651\u064E\u0647\u0650",
        "\u0628\u0650\u0627\u0644\u0646\u0651\u0650\u064A\u0651\u064E\u0627\u062A\u0650",
        "\uFDFA",
        "\u0635\u0644\u0649",
        "\u0635\u0644\u0649 \u0627\u0644\u0644\u0647",
        "\uFEFB\u064E",
        "\u0644\u0627",
        "\u0635\u064E\u0644\u0627\u0629\tprayer",
        "\u0645\u0648\u06E5\u0633\u0649"};
    std::vector<std::string> Vocabulary = Words;
    const std::string Spaces[] = {" ", " ", " ", "\n", "\r\n", "\t", "  ", "."};
    std::mt19937 Random(1214);
    auto Below = [&Random](size_t N) {
        return std::uniform_int_distribution<size_t>(0, N - 1)(Random);
    };
    // And words made up of letters, marks and small letters, so that a
    // phrase seldom comes twice.
    const std::string Letters[] = {"\u0628", "\u0633", "\u0645", "\u0644", "\u0627", "\u0648",
                                   "\u0629", "\u0621", "\u064E", "\u0670", "\u0651", "k",
                                   "T",      "\u0635", "\uFEFB", "\u06E5", "\u0649", "\u0623"};
    for (int I = 0; I < 200; ++I) {
        std::string Word;
        for (size_t K = 2 + Below(5); K > 0; --K)
            Word += Letters[Below(std::size(Letters))];
        Vocabulary.push_back(Word);
    }
    // An empty text, with patterns that anchor and that do not.
    for (const char* Pattern : {"\u0627\u0627", "\u0635\u0644\u0627\u0629", ""}) {
        EXPECT_FALSE(
            TFoldOnDemand("").Find(FoldedPattern(Pattern), TFoldCase::Exact, true).Found());
        EXPECT_FALSE(TFoldedSearch(Pattern, TFoldCase::Exact, true).Find("").Found());
    }
    for (int Round = 0; Round < 300; ++Round) {
        std::string Text;
        std::vector<size_t> Starts;
        const size_t Count = 1 + Below(Round % 3 == 0 ? 400 : 40);
        for (size_t I = 0; I < Count; ++I) {
            Starts.push_back(Text.size());
            Text += Vocabulary[Below(Vocabulary.size())];
            Text += Spaces[Below(std::size(Spaces))];
        }
        TFoldOnDemand OnDemand(Text);
        const TFoldedText Whole = FoldArabicText(Text);
        for (int Search = 0; Search < 4; ++Search) {
            std::string Pattern;
            if (Below(3) == 0) {
                Pattern = Words[Below(Words.size())];
            } else {
                // Whole words of the text, sometimes with a piece of the next,
                // often across where the first or second part ends.
                size_t From = Below(Starts.size());
                const size_t Ends[] = {512, 2048};
                const size_t End = Ends[Below(2)];
                if (Below(2) == 0 && Text.size() > End) {
                    From = 0;
                    while (From + 1 < Starts.size() && Starts[From + 1] < End)
                        ++From;
                }
                const size_t To = std::min(Starts.size(), From + 1 + Below(3));
                Pattern = Text.substr(
                    Starts[From], (To < Starts.size() ? Starts[To] : Text.size()) - Starts[From]);
                if (Below(2) == 0 && Pattern.size() > 2)
                    Pattern.pop_back();
            }
            const bool WholeWord = Below(2) == 0;
            const TFoldCase Case = Below(2) == 0 ? TFoldCase::AsciiUpper : TFoldCase::Exact;
            const std::u32string Folded = FoldedPattern(Pattern);
            const TFoldMatch Expected = FindFolded(Folded, Whole, Case, WholeWord);
            const TFoldMatch Got = OnDemand.Find(Folded, Case, WholeWord);
            ASSERT_EQ(Got.Start, Expected.Start) << "round " << Round << " pattern " << Pattern;
            ASSERT_EQ(Got.End, Expected.End) << "round " << Round << " pattern " << Pattern;
            const TFoldMatch Around = TFoldedSearch(Pattern, Case, WholeWord).Find(Text);
            ASSERT_EQ(Around.Start, Expected.Start) << "round " << Round << " pattern " << Pattern;
            ASSERT_EQ(Around.End, Expected.End) << "round " << Round << " pattern " << Pattern;
        }
    }
}

TEST_F(ArabicSearchTest, VocalisedHadithFoundByUnvocalisedQueryOnlyWhenFolding) {
    // "innama al-a'malu bin-niyyat", vocalised, and an unrelated hadith.
    const std::string Vocalised = "\u0625\u0650\u0646\u0651\u064E\u0645\u064E\u0627 "
                                  "\u0671\u0644\u0623\u064E\u0639\u0652\u0645\u064E\u0627"
                                  "\u0644\u064F \u0628\u0650\u0671\u0644\u0646\u0651\u0650"
                                  "\u064A\u0651\u064E\u0627\u062A\u0650";
    TCollectionSource Source = TextCollection({"\u0642\u0627\u0644", Vocalised});
    Source.RightToLeftText = true;
    auto Coll = LoadCollection(Dir, Source);
    ASSERT_TRUE(Coll);
    TSearchOptions Options("\u0627\u0644\u0627\u0639\u0645\u0627\u0644", false, true);
    EXPECT_TRUE(RunHadithSearch(*Coll, true, [&] { return Options; }).empty());
    Options.IgnoreMarks = true;
    EXPECT_EQ(RunHadithSearch(*Coll, true, [&] { return Options; }), std::vector<int>{2});

    // The report shows the hadith's own letters, marks and all, highlighted.
    TSearchResultEntry Entry("Hadith # 2", 2);
    Entry.IgnoreMarks = true;
    const std::string Page =
        LinesToText(BuildSearchReportLines(*Coll, Options.SearchText, {Entry}));
    EXPECT_NE(
        Page.find(">\u0671\u0644\u0623\u064E\u0639\u0652\u0645\u064E\u0627\u0644\u064F</FONT></B>"),
        std::string::npos);
}

} // namespace
