// The hadiths an index offers for a passage: the one it was taken from
// first, even with words missing or changed; nothing without an index.
#include "search/IndexPassageCandidates.h"

#include "SearchTestSupport.h"
#include "search/ArabicFold.h"
#include "search/SearchIndex.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>

namespace {

// Hadiths of common words and rarer ones made of syllables, Arabic with
// marks and English.
std::vector<std::string> Texts(int Count) {
    const char* const Common[] = {"the", "and", "said", "قال", "عن", "of", "he", "الله"};
    const char* const Latin[] = {"ka", "lu", "mi", "so", "te", "ra", "bo", "ne", "di", "fa"};
    const char* const Arabic[] = {"بَ", "تِ", "ثُ", "جَ", "حِ", "خُ", "دَ", "رِ", "سُ", "شَ"};
    std::mt19937 Rng(5);
    std::vector<std::string> Result;
    for (int N = 0; N < Count; ++N) {
        std::string Text;
        for (int W = 0; W < 24; ++W) {
            Text += W ? " " : "";
            if (Rng() % 3 == 0) {
                Text += Common[Rng() % std::size(Common)];
                continue;
            }
            const auto& Syllables = Rng() % 2 ? Latin : Arabic;
            for (int S = 0; S < 3; ++S)
                Text += Syllables[Rng() % 10];
        }
        Result.push_back(Text);
    }
    return Result;
}

std::vector<std::string> WordsOf(const std::string& Text) {
    std::vector<std::string> Words;
    size_t From = 0;
    while (From <= Text.size()) {
        const size_t End = std::min(Text.find(' ', From), Text.size());
        Words.push_back(Text.substr(From, End - From));
        From = End + 1;
    }
    return Words;
}

// The index of Coll, built in Dir and opened; null when either failed.
std::shared_ptr<TSearchIndex> BuiltIndex(const TTempDir& Dir, const THadithHelper& Coll) {
    const TIndexIdentity Identity = IndexIdentityOf(Coll);
    if (!TSearchIndex::Build(Coll, Identity, Dir.File("c.idx")))
        return nullptr;
    return TSearchIndex::Open(Dir.File("c.idx"), Identity);
}

} // namespace

TEST(IndexPassageCandidates, ThePassagesHadithComesFirstWithWordsDroppedOrChanged) {
    TFakeShell Shell;
    TTempDir Dir;
    const std::vector<std::string> All = Texts(400);
    auto Coll = LoadCollection(Dir, TextCollection(All));
    ASSERT_TRUE(Coll);
    std::shared_ptr<TSearchIndex> Index = BuiltIndex(Dir, *Coll);
    ASSERT_TRUE(Index);
    TIndexPassageCandidates Finder([&](const THadithHelper&) { return Index; });

    int First = 0;
    const int Tried = 40;
    for (int N = 1; N <= Tried; ++N) {
        // Marks removed, every fifth word changed or dropped.
        std::vector<std::string> Words;
        const std::vector<std::string> Original = WordsOf(All[static_cast<size_t>(N - 1)]);
        for (size_t I = 0; I < Original.size(); ++I) {
            if (I % 5 == 1)
                continue;
            Words.push_back(I % 5 == 3 ? "xyzzy" : ArabicFolded(Original[I]));
        }
        const auto Found = Finder.Candidates(*Coll, Words, 20);
        ASSERT_TRUE(Found) << Index->Failed() << " " << Words.size();
        ASSERT_LE(Found->size(), 20u);
        First += !Found->empty() && Found->front() == N;
        EXPECT_NE(std::find(Found->begin(), Found->end(), N), Found->end()) << N;
    }
    // Rare words are shared by chance; a tie may put another first now and then.
    EXPECT_GE(First, Tried * 9 / 10);
}

TEST(IndexPassageCandidates, WithoutAnIndexOrAWordToLookUpItCannotNarrow) {
    TFakeShell Shell;
    TTempDir Dir;
    auto Coll = LoadCollection(Dir, TextCollection({"the camel", "the river"}));
    ASSERT_TRUE(Coll);
    TIndexPassageCandidates NoIndex([](const THadithHelper&) { return nullptr; });
    EXPECT_EQ(NoIndex.Candidates(*Coll, {"camel"}, 10), std::nullopt);
    // The program's indexes, when none are set up.
    EXPECT_EQ(TIndexPassageCandidates().Candidates(*Coll, {"camel"}, 10), std::nullopt);

    std::shared_ptr<TSearchIndex> Index = BuiltIndex(Dir, *Coll);
    ASSERT_TRUE(Index);
    TIndexPassageCandidates Finder([&](const THadithHelper&) { return Index; });
    EXPECT_EQ(Finder.Candidates(*Coll, {"of", "a"}, 10), std::nullopt);
    EXPECT_EQ(Finder.Candidates(*Coll, {"camel", "of"}, 10), std::vector<int>{1});
}

// A library of few words: every word is in most hadiths, so no word places
// a passage; the order of its words does.
TEST(IndexPassageCandidates, WhenEveryWordIsCommonNeighbouringPairsPlaceThePassage) {
    TFakeShell Shell;
    TTempDir Dir;
    const std::vector<std::string> Vocabulary = {"river", "camel", "night", "water", "prayer"};
    // Each hadith holds every word, in an order of its own.
    std::vector<std::string> All;
    std::vector<std::string> Order = Vocabulary;
    for (int N = 0; N < 60; ++N) {
        std::string Text;
        for (const std::string& W : Order)
            Text += (Text.empty() ? "" : " ") + W;
        All.push_back(Text);
        std::next_permutation(Order.begin(), Order.end());
    }
    auto Coll = LoadCollection(Dir, TextCollection(All));
    ASSERT_TRUE(Coll);
    std::shared_ptr<TSearchIndex> Index = BuiltIndex(Dir, *Coll);
    ASSERT_TRUE(Index);
    TIndexPassageCandidates Finder([&](const THadithHelper&) { return Index; });
    const int N = 7;
    const auto Found = Finder.Candidates(*Coll, WordsOf(All[N - 1]), 60);
    ASSERT_TRUE(Found);
    // Narrowed: not every hadith, and the quoted one among the first.
    EXPECT_LT(Found->size(), All.size());
    EXPECT_NE(std::find(Found->begin(), Found->end(), N), Found->end());
}
