// Finding a hadith from a passage: passages taken from the built content,
// marks removed and a fifth of their words dropped or changed, find their
// hadith first; ranking, narrowing and bad passages over a small fixture;
// the highlight of the words found.
#include "search/PassageFinder.h"

#include "SearchTestSupport.h"
#include "search/PassageCandidates.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Joins Count words starting at From with single spaces; From + Count must not pass the end of
// Words.
std::string Joined(const std::vector<std::string>& Words, size_t From, size_t Count) {
    std::string Text;
    for (size_t I = From; I < From + Count; ++I)
        Text += (Text.empty() ? "" : " ") + Words[I];
    return Text;
}

// True when Part occurs in Words as one unbroken run in the same order, so a top hit with the
// quoted words scattered does not count.
bool HoldsInOrder(const std::vector<std::string>& Words, const std::vector<std::string>& Part) {
    return std::search(Words.begin(), Words.end(), Part.begin(), Part.end()) != Words.end();
}

// Needs the built collections; with no built content directory the test is skipped instead of
// failing.
TEST(PassageFinder, PassagesOfTheBuiltContentFindTheirHadithFirst) {
    const std::string Dist = BuiltContentDir();
    if (Dist.empty())
        GTEST_SKIP() << "no built content";
    TFakeShell Shell;
    InitLineCipher();
    std::vector<std::unique_ptr<THadithHelper>> Owned;
    std::vector<const THadithHelper*> Collections;
    for (const char* Name : {"DorAnv_Arabic.dbh", "DorAnv_English.dbh", "Fenwir_English.dbh"}) {
        Owned.push_back(std::make_unique<THadithHelper>(Dist + Name));
        ASSERT_TRUE(Owned.back()->IsValid()) << Name;
        Collections.push_back(Owned.back().get());
    }
    TPassageFinder Finder;
    // Keeps at most three hits per passage; only the top one is checked.
    Finder.Limit = 3;
    int Tried = 0;
    for (const THadithHelper* Collection : Collections) {
        const int Count = Collection->HadithCount();
        // Hadiths spread over the collection, each long enough for a passage.
        for (int N = 1, Taken = 0; N <= Count && Taken < 8; N += std::max(1, Count / 12)) {
            const std::vector<std::string> Words = PassageWords(Collection->GetHadithText(N));
            if (Words.size() < 20)
                continue;
            ++Taken;
            // A 15-word window in the middle: for 31 words From is 8, covering words 8 to 22; at
            // the 20-word minimum From is 2, leaving words on each side.
            const size_t From = (Words.size() - 15) / 2;
            const std::vector<std::string> Quoted(Words.begin() + From, Words.begin() + From + 15);
            // 15 words: two dropped, one changed; the marks were folded away.
            std::vector<std::string> Passage = Quoted;
            Passage[7] = "zzyzx";
            // The later index is erased first so that erasing 3 does not shift it: the passage
            // loses original words 3 and 11 and keeps 13 words, with word 7 changed.
            Passage.erase(Passage.begin() + 11);
            Passage.erase(Passage.begin() + 3);
            const std::string Text = Joined(Passage, 0, Passage.size());
            const std::vector<TPassageHit> Hits = Finder.Find(Collections, Text);
            ASSERT_FALSE(Hits.empty()) << Text;
            // The hadith itself, or one with the same words (a repeated text).
            const TPassageHit& Top = Hits.front();
            // The check is against the unaltered quote, so a hadith repeating those 15 words in
            // order is accepted as top.
            EXPECT_TRUE(
                (Top.Collection == Collection && Top.Number == N) ||
                HoldsInOrder(PassageWords(Top.Collection->GetHadithText(Top.Number)), Quoted))
                << Collection->CollectionName() << " #" << N << " gave " << Top.CollectionName
                << " #" << Top.Number << " for: " << Text;
            EXPECT_GE(Top.Percent(), 75);
            ++Tried;
        }
    }
    // At least 12 passages must have been tried across the three collections, so the test cannot
    // pass by skipping short hadiths.
    EXPECT_GE(Tried, 12);
}

// A narrowing that records the words it was asked about and returns a preset answer, ignoring the
// limit.
class TFixedCandidates : public TPassageCandidates {
public:
    std::optional<std::vector<int>> Answer;
    std::vector<std::string> WordsAsked;
    std::optional<std::vector<int>>
    Candidates(const THadithHelper&, const std::vector<std::string>& Words, size_t) override {
        WordsAsked = Words;
        return Answer;
    }
};

class PassageFinderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Hadiths 1 and 2 say much the same in different words, 2 with markup; 3 is Arabic with
        // its marks; 4 shares only a few words such as "the reward" with 1.
        Coll = LoadCollection(
            Dir,
            TextCollection({
                "The reward of deeds depends upon the intentions and every person will get "
                "the reward according to what he has intended.",
                "<B>Actions</B> are judged by intentions, so each man will have what he "
                "intended.",
                "\u0625\u0650\u0646\u0651\u064E\u0645\u064E\u0627 "
                "\u0627\u0644\u0652\u0623\u064E\u0639\u0652\u0645\u064E\u0627\u0644\u064F "
                "\u0628\u0650\u0627\u0644\u0646\u0651\u0650\u064A\u0651\u064E\u0627\u062A\u0650",
                "He spoke of the reward and of the night prayer at length.",
            }));
        ASSERT_TRUE(Coll);
    }
    // Hit numbers in rank order.
    std::vector<int> Numbers(const std::vector<TPassageHit>& Hits) {
        std::vector<int> N;
        for (const TPassageHit& H : Hits)
            N.push_back(H.Number);
        return N;
    }
    TFakeShell Shell;
    TTempDir Dir;
    std::unique_ptr<THadithHelper> Coll;
};

TEST_F(PassageFinderFixture, RanksByTheShareAndOrderOfThePassageHeld) {
    TPassageFinder Finder;
    struct TCase {
        const char* Name;
        std::string Passage;
        std::vector<int> Numbers;
    };
    // An empty list means no hit; the index-syntax and bad-byte passages still find 4 then 1 from
    // their plain words.
    const TCase Cases[] = {
        {"words in order beat the same words scattered",
         "every person will get the reward according to what he intended",
         {1, 2}},
        {"markup and case do not count", "ACTIONS are judged by intentions", {2}},
        {"Arabic without its marks",
         "\u0627\u0646\u0645\u0627 \u0627\u0644\u0627\u0639\u0645\u0627\u0644 "
         "\u0628\u0627\u0644\u0646\u064A\u0627\u062A",
         {3}},
        {"a passage with no word", " ,;-- ", {}},
        {"index syntax is text", "\"reward\" AND prayer* OR % NEAR(x)", {4, 1}},
        {"nothing like it", "camels grazing in the valley", {}},
        {"bytes that are not UTF-8", "\xC3 reward \xFF night prayer\xE2\x80", {4, 1}},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Numbers(Finder.Find({Coll.get()}, C.Passage)), C.Numbers) << C.Name;

    const std::vector<TPassageHit> Hits = Finder.Find({Coll.get()}, "judged by intentions");
    ASSERT_FALSE(Hits.empty());
    EXPECT_EQ(Hits[0].Percent(), 100);
    EXPECT_EQ(Hits[0].Caption(), "Test Coll, Hadith # 2 (100%)");
    // With a citation set, the caption adds the reference after a semicolon.
    THadithCitations Citations;
    Citations.AddReference(2, "In-book", "Book 1, Hadith 2");
    Coll->SetCitations(Citations);
    EXPECT_EQ(Finder.Find({Coll.get()}, "judged by intentions")[0].Caption(),
              "Test Coll, Hadith # 2 (100%); In-book: Book 1, Hadith 2");
    Finder.Limit = 1;
    // With Limit 1 only the best-ranked hit is kept.
    EXPECT_EQ(Numbers(Finder.Find({Coll.get()}, "the reward")), std::vector<int>{4});
}

TEST_F(PassageFinderFixture, ANarrowingLimitsTheReadingUnlessItCannotNarrow) {
    TFixedCandidates Narrowing;
    TPassageFinder Finder;
    Finder.Candidates = &Narrowing;
    const std::string Passage = "Every PERSON will get the reward";

    // Numbers outside the collection are dropped, and only the hadiths the narrowing named are
    // read, so hadith 1 is not found.
    Narrowing.Answer = std::vector<int>{4, 99, -1}; // out of range: passed over
    EXPECT_EQ(Numbers(Finder.Find({Coll.get()}, Passage)), std::vector<int>{4});
    // The narrowing is asked with the passage's words lower-cased.
    EXPECT_EQ(Narrowing.WordsAsked,
              (std::vector<std::string>{"every", "person", "will", "get", "the", "reward"}));

    // No answer and an empty answer both mean the narrowing could not narrow, so every hadith is
    // read and hadith 1 is found again.
    for (const auto& Answer :
         {std::optional<std::vector<int>>(), std::optional<std::vector<int>>(std::vector<int>{})}) {
        Narrowing.Answer = Answer;
        EXPECT_EQ(Numbers(Finder.Find({Coll.get()}, Passage)), (std::vector<int>{1, 4}));
    }
}

TEST(PassageFinder, HighlightMarksThePassageNotLoneCommonWords) {
    // Only the passage's words are marked, along their run, and the extra "the" inside that run is
    // left unmarked.
    EXPECT_EQ(HighlightPassage("The man said: the reward is by the intention.",
                               "reward is by intention", "Red"),
              "The man said: the <B><FONT COLOR=Red>reward</FONT></B> <B><FONT "
              "COLOR=Red>is</FONT></B> <B><FONT COLOR=Red>by</FONT></B> the <B><FONT "
              "COLOR=Red>intention</FONT></B>.");
    // A lone common word shared with the passage is not enough to mark anything.
    EXPECT_EQ(HighlightPassage("The man said it", "the reward", "Red"), "The man said it");
    // The passage without marks still marks the word in the hadith, which is output with its marks
    // kept.
    EXPECT_EQ(
        HighlightPassage("\u0642\u0627\u0644\u064E \u0627\u0644\u0644\u0651\u064E\u0647\u064F",
                         "\u0627\u0644\u0644\u0647", "Red"),
        "\u0642\u0627\u0644\u064E <B><FONT COLOR=Red>\u0627\u0644\u0644\u0651\u064E\u0647"
        "\u064F</FONT></B>");
}

} // namespace
