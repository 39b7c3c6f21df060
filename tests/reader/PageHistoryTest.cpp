// Back and Forward over the main window's pages, without a screen.
#include "reader/PageHistory.h"

#include "controls/MemoryTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hadith defaults to 0 and View to "A", so Page("n", 3) is the request {"n", 3, "A"} and each test
// names only what it varies.
TPageRequest Page(const std::string& Node, int Hadith = 0, const std::string& View = "A") {
    return {Node, Hadith, View};
}

std::vector<std::string> Walk(TPageHistory& H) {
    // Every page from the first to the last, leaving the position where it was.
    std::vector<std::string> Seen;
    const std::size_t Start = H.Position();
    while (H.GoBack()) {
    }
    // The body runs at most once: it skips the walk when an empty history has no Current, then
    // clears P.
    for (const TPageRequest* P = H.Current(); P; P = nullptr) {
        Seen.push_back(P->Node + "/" + std::to_string(P->Hadith) + "/" + P->View);
        while (auto Next = H.GoForward())
            Seen.push_back(Next->Node + "/" + std::to_string(Next->Hadith) + "/" + Next->View);
    }
    // The forward walk ends on the last entry, so Back is repeated until Position drops to the
    // saved Start.
    while (H.Position() > Start)
        H.GoBack();
    return Seen;
}

// An empty history has no Current and refuses both moves. A move at either end returns nothing and
// leaves Current in place, and no move changes Count.
TEST(PageHistory, BackAndForwardWalkThePagesAndStopAtTheEnds) {
    TPageHistory H;
    EXPECT_EQ(H.Current(), nullptr);
    EXPECT_FALSE(H.GoBack());
    EXPECT_FALSE(H.GoForward());
    H.Visit(Page("Welcome"));
    H.Visit(Page("Cats>Faith"));
    H.Visit(Page("Cats>By Number", 7));
    EXPECT_TRUE(H.CanGoBack());
    EXPECT_FALSE(H.CanGoForward());
    EXPECT_EQ(H.GoBack(), Page("Cats>Faith"));
    EXPECT_EQ(H.GoBack(), Page("Welcome"));
    EXPECT_FALSE(H.CanGoBack());
    EXPECT_FALSE(H.GoBack());
    EXPECT_EQ(*H.Current(), Page("Welcome"));
    EXPECT_EQ(H.GoForward(), Page("Cats>Faith"));
    EXPECT_EQ(H.GoForward(), Page("Cats>By Number", 7));
    EXPECT_FALSE(H.GoForward());
    EXPECT_EQ(H.Count(), 3u);
}

// From a, b, c, d, two Backs stand on b. Visiting x there replaces c and d, leaving a, b, x.
TEST(PageHistory, AVisitAfterGoingBackDropsThePagesAhead) {
    TPageHistory H;
    for (const char* N : {"a", "b", "c", "d"})
        H.Visit(Page(N));
    H.GoBack();
    H.GoBack();
    // The page Back gave is shown again when it is re-shown: nothing is dropped.
    H.Visit(Page("b"));
    EXPECT_TRUE(H.CanGoForward());
    H.Visit(Page("x"));
    EXPECT_FALSE(H.CanGoForward());
    EXPECT_EQ(Walk(H), (std::vector<std::string>{"a/0/A", "b/0/A", "x/0/A"}));
}

// Pages match only when Node, Hadith and View are all equal, and only against the current entry.
TEST(PageHistory, TheSamePageTwiceInARowIsOneEntry) {
    TPageHistory H;
    H.Visit(Page("Cats>By Number", 3, "A"));
    H.Visit(Page("Cats>By Number", 3, "A"));
    EXPECT_EQ(H.Count(), 1u);
    // Another hadith, or the same one in another Active View, is another page.
    H.Visit(Page("Cats>By Number", 4, "A"));
    H.Visit(Page("Cats>By Number", 4, "B"));
    H.Visit(Page("Cats>By Number", 3, "A")); // not in a row: kept
    EXPECT_EQ(Walk(H), (std::vector<std::string>{"Cats>By Number/3/A", "Cats>By Number/4/A",
                                                 "Cats>By Number/4/B", "Cats>By Number/3/A"}));
}

// With a limit of 3, five visits keep n/3 to n/5, with the position on the last of them at index
// 2. A limit of 0 is raised to 1.
TEST(PageHistory, TheOldestPagesGoWhenTheListIsFull) {
    TPageHistory H(3);
    for (int N = 1; N <= 5; ++N)
        H.Visit(Page("n", N));
    EXPECT_EQ(H.Count(), 3u);
    EXPECT_EQ(H.Position(), 2u);
    EXPECT_EQ(Walk(H), (std::vector<std::string>{"n/3/A", "n/4/A", "n/5/A"}));
    EXPECT_EQ(TPageHistory(0).Limit(), 1u);
    EXPECT_EQ(TPageHistory().Limit(), TPageHistory::DefaultLimit);
}

// A key joins captions from the top level down with ">", so the top-level Faith and the nested
// Faith get different keys. Once Faith shows " [12]" and its data holds 12, its key stays the one
// taken before. Prayer's " [x]" has no count behind it, so it stays in its key. An empty or
// unknown key finds nothing.
TEST(PageHistory, ANodeIsFoundByItsKeyWithOrWithoutCategoryCounts) {
    TMemoryTree Tree;
    TTreeNodeRef Doc = Tree.AddChild(nullptr, "Faith");
    TTreeNodeRef Root = Tree.AddChild(nullptr, "Hadith Categories");
    TTreeNodeRef Faith = Tree.AddChild(Root, "Faith");
    TTreeNodeRef Prayer = Tree.AddChild(Faith, "Prayer [x]");
    EXPECT_EQ(PageNodeKey(Tree, Doc), "Faith");
    EXPECT_EQ(PageNodeKey(Tree, Prayer), "Hadith Categories>Faith>Prayer [x]");
    const std::string FaithKey = PageNodeKey(Tree, Faith);
    // Counts shown: the caption carries " [count]" and the node its count.
    Tree.SetCaption(Faith, "Faith [12]");
    Tree.SetData(Faith, 12);
    EXPECT_EQ(PageNodeKey(Tree, Faith), FaithKey);
    EXPECT_EQ(FindPageNode(Tree, FaithKey), Faith);
    EXPECT_EQ(FindPageNode(Tree, "Faith"), Doc);
    EXPECT_EQ(FindPageNode(Tree, "Hadith Categories>Faith>Prayer [x]"), Prayer);
    EXPECT_EQ(FindPageNode(Tree, "Hadith Categories>Fasting"), nullptr);
    EXPECT_EQ(FindPageNode(Tree, ""), nullptr);
}

} // namespace
