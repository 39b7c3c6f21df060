// The categories module: reading its file, entry lines, branches and the
// category tree, and its verification.
#include "base/AppGlobals.h"
#include "controls/MemoryTree.h"
#include "base/TxError.h"
#include "hadith/CategoriesWriter.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionWriter.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Counts the repaint brackets, which must pair up even on an error.
class TCountingTree : public TMemoryTree {
public:
    // Depth rises on each BeginUpdate and falls on each EndUpdate, so a value of zero after a
    // build shows that every opened update bracket was closed again, including on the path where
    // the build throws.
    void BeginUpdate() override { ++Depth; }
    void EndUpdate() override { --Depth; }
    int Depth = 0;
};

// Builds the tree for the given entry lines under a single "Root" node and returns the tree's text
// dump, in which each nesting level adds two spaces of indent; it also checks that the update
// brackets balanced.
std::string Tree(const TStringList& Lines) {
    THadithCatHelper Helper;
    Helper.SetLines(Lines);
    TCountingTree T;
    TTreeNodeRef Root = T.AddChild(nullptr, "Root");
    Helper.BuildCategoryTree(T, Root);
    EXPECT_EQ(T.Depth, 0);
    return T.Dump();
}

// Each leading tab or space counts as one level, so " \t" gives level 2; the caption is the rest
// with the space before "<A:" trimmed, and the anchor keeps its "<A:" prefix, so "Times of prayer
// <A:times" splits into "Times of prayer" and "<A:times".
TEST(HadithCatHelperTest, ParseCategoryLine) {
    struct TCase {
        const char* Line;
        int Level;
        const char* Caption;
        const char* Anchor;
    };
    const TCase Cases[] = {
        {"Prayer", 0, "Prayer", ""},
        {"\t\tTimes of prayer <A:times", 2, "Times of prayer", "<A:times"},
        {" \tMixed", 2, "Mixed", ""},
        {"Trailing <A:", 0, "Trailing", ""}, // an empty anchor is no anchor
        {"", 0, "", ""},
        {"\t", 1, "", ""},
    };
    for (const TCase& C : Cases) {
        TCategoryLine L = THadithCatHelper::ParseCategoryLine(C.Line);
        EXPECT_EQ(L.Level, C.Level) << C.Line;
        EXPECT_EQ(L.Caption, C.Caption) << C.Line;
        EXPECT_EQ(L.Anchor, C.Anchor) << C.Line;
    }
}

// A branch is the level-0 line whose caption equals the name, anchor ignored, plus every deeper
// line up to the next level-0 line; the "Second" branch stops before "Third".
TEST(HadithCatHelperTest, CategoryBranch) {
    THadithCatHelper Helper;
    // With no lines loaded there is no first branch to fall back on, so the result is empty.
    EXPECT_TRUE(Helper.CategoryBranch("Any").empty());
    Helper.SetLines({"First", "\tF1", "Second <A:s", "\tS1", "\t\tS11", "Third", "\tT1"});
    EXPECT_EQ(Helper.CategoryBranch("Second"), (TStringList{"Second <A:s", "\tS1", "\t\tS11"}));
    EXPECT_EQ(Helper.CategoryBranch("Third"), (TStringList{"Third", "\tT1"}));
    // Exact match only; anything else gives the first branch.
    EXPECT_EQ(Helper.CategoryBranch("second"), (TStringList{"First", "\tF1"}));
}

// A line becomes a child of the nearest earlier line with a lower level, and a node's caption
// drops its anchor, as with "E <A:e" shown as "E".
TEST(HadithCatHelperTest, TreesFromEntryLevels) {
    EXPECT_EQ(Tree({"A", "\tB", "\tC", "\t\tD", "\tE <A:e", "F"}),
              "Root\n  A\n    B\n    C\n      D\n    E\n  F\n");
    // Two levels deeper than the top entry is still its child.
    EXPECT_EQ(Tree({"A", "\t\tB"}), "Root\n  A\n    B\n");
    // Climbing back up several levels at once.
    EXPECT_EQ(Tree({"A", "\tB", "\t\tC", "\t\t\tD", "\tE"}),
              "Root\n  A\n    B\n      C\n        D\n    E\n");
    // No lines leave the root without children and raise nothing.
    EXPECT_EQ(Tree({}), "Root\n");
    // A caption met twice takes the first one's branch both times; one that
    // is no line of its own takes the first line's.
    EXPECT_EQ(Tree({"A", "\tB", "A <A:2", "\tC"}), "Root\n  A\n    B\n  A\n    B\n");
    EXPECT_EQ(Tree({"Z", "\tY", " X"}), "Root\n  Z\n    Y\n  Z\n    Y\n");
}

// Under a level-0 entry a jump of two levels is accepted, but a jump of three raises ETxError, and
// its message carries the level and the caption without its tabs.
TEST(HadithCatHelperTest, LevelErrorStopsTheTree) {
    THadithCatHelper Helper;
    Helper.SetLines({"Top", "\t\t\tDeep one"});
    TCountingTree T;
    TTreeNodeRef Root = T.AddChild(nullptr, "Root");
    try {
        Helper.BuildCategoryTree(T, Root);
        FAIL() << "no error";
    } catch (const ETxError& E) {
        EXPECT_STREQ(E.what(), "Invalid level (3) for item \"Deep one\"");
    }
    // The build threw, yet the bracket it opened was closed.
    EXPECT_EQ(T.Depth, 0);

    Helper.SetLines({"A", "\tB", "\t\t\t\tC"});
    // The same tree is reused; here the jump is from level 1 to level 4, again three levels.
    EXPECT_THROW(Helper.BuildCategoryTree(T, Root), ETxError);
}

// Top-level entries get image 0 in both states and are expanded; their children get image 1, and
// image 2 when selected.
TEST(HadithCatHelperTest, ImagesOfTheNodes) {
    THadithCatHelper Helper;
    Helper.SetLines({"A", "\tB"});
    TMemoryTree T;
    TTreeNodeRef Root = T.AddChild(nullptr, "Root");
    Helper.BuildCategoryTree(T, Root);
    // T.Root() is the tree's own container, so the first entry is the first child of the added
    // "Root" node.
    const TMemoryTree::TNode& A = *T.Root().Children[0]->Children[0];
    EXPECT_EQ(A.ImageIndex, 0);
    EXPECT_EQ(A.SelectedIndex, 0);
    EXPECT_EQ(A.Children[0]->ImageIndex, 1);
    EXPECT_EQ(A.Children[0]->SelectedIndex, 2);
    EXPECT_TRUE(A.Expanded);
}

// The verification flag, the application globals and the shared HadithCatHelper are reset both
// before and after each test, so no test sees a file name, path or failure left by another.
class HadithCatHelperFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetVerification();
        ResetAppGlobals();
        ResetHadithCatHelper();
    }
    void TearDown() override {
        ResetVerification();
        ResetAppGlobals();
        ResetHadithCatHelper();
    }
    TFakeShell Shell;
    TTempDir Dir;
};

// The shared helper takes its file name from the application path, "HIndex.dbx" inside it, and the
// loaded lines get one tab per level and the anchor appended after " <A:".
TEST_F(HadithCatHelperFileTest, WrittenFileLoadsAndVerifies) {
    std::string Text =
        CategoriesFileText({{0, "Prayer", "prayer"}, {1, "Times", ""}, {0, "Fasting", ""}});
    SetAppPath(Dir.Path());
    Dir.Write("HIndex.dbx", Text);

    THadithCatHelper& Helper = HadithCatHelper;
    EXPECT_EQ(Helper.FileName(), Dir.File("HIndex.dbx"));
    EXPECT_EQ(Helper.GetModuleName(), "Hadith Categories Module");
    Helper.LoadCategories();
    EXPECT_EQ(Helper.Lines(), (TStringList{"Prayer <A:prayer", "\tTimes", "Fasting"}));

    // Verify compares the file's fingerprint with the expected one; on success the fake shell's
    // last verify status holds that fingerprint.
    Helper.SetExpectedFingerprint(TextFingerprint(Text));
    EXPECT_TRUE(Helper.Verify());
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_EQ(Shell.VerifyStatus.back(), TextFingerprint(Text));
}

// A missing file makes the load throw and the verification fail, which sets the global failure
// flag and shows exactly one "Verification Failed!" message.
TEST_F(HadithCatHelperFileTest, MissingOrAlteredFile) {
    THadithCatHelper Missing(Dir.File("HIndex.dbx"), "x");
    EXPECT_THROW(Missing.LoadCategories(), ETxError);
    EXPECT_FALSE(Missing.Verify());
    EXPECT_TRUE(VerificationHasFailed);
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Verification Failed!");

    // Clearing the flag makes the next failure this case's own.
    ResetVerification();
    std::string Text = CategoriesFileText({{0, "Prayer", ""}});
    // The expected fingerprint is taken from the text plus a space, so it cannot match the written
    // file.
    THadithCatHelper Altered(Dir.Write("HIndex.dbx", Text), TextFingerprint(Text + " "));
    EXPECT_FALSE(Altered.Verify());
    EXPECT_TRUE(VerificationHasFailed);

    // A line that is not enciphered text fails the load and keeps the lines.
    Dir.Write("HIndex.dbx", Text + "%%%\r\n");
    Altered.SetLines({"Before"});
    EXPECT_THROW(Altered.LoadCategories(), ETxError);
    // A failed load leaves the lines set before it in place.
    EXPECT_EQ(Altered.Lines(), TStringList{"Before"});
}

// Each refused entry would read back as another level, caption or anchor: leading blanks count as
// levels, "<A:" starts an anchor and line breaks split the entry; level 2 becomes two tabs before
// the caption.
TEST(CategoriesWriterTest, RefusesEntriesThatWouldReadBackDifferently) {
    const TCategoryEntrySource Bad[] = {
        {0, "", ""},
        {0, " Leading", ""},
        {0, "\tTab", ""},
        {0, "Two\r\nLines", ""},
        {0, "Has <A:anchor", ""},
        {-1, "Negative", ""},
        {0, "Anchor", "a\nb"},
    };
    for (const TCategoryEntrySource& E : Bad)
        EXPECT_THROW(CategoryEntryLine(E), ETxError) << E.Caption;
    EXPECT_EQ(CategoryEntryLine({2, "Caption", "x"}), "\t\tCaption <A:x");
}

} // namespace
