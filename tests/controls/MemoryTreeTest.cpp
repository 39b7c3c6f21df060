/*
 * Builds a two-level tree in TMemoryTree, with nullptr standing for the root, and checks lookup by
 * position, parent links, captions, the dump (two spaces of indent per level, data in brackets
 * only where set) and clearing.
 */
#include "controls/MemoryTree.h"

#include <gtest/gtest.h>

TEST(MemoryTree, BuildsWalksAndDumpsNodesInOrder) {
    TMemoryTree Tree;
    TTreeNodeRef A = Tree.AddChild(nullptr, "A");
    TTreeNodeRef B = Tree.AddChild(A, "B");
    TTreeNodeRef C = Tree.AddChild(nullptr, "C");
    Tree.SetData(B, -9);
    EXPECT_EQ(Tree.ChildCount(nullptr), 2);
    EXPECT_EQ(Tree.Child(nullptr, 0), A);
    EXPECT_EQ(Tree.Child(nullptr, 1), C);
    EXPECT_EQ(Tree.Child(A, 0), B);
    EXPECT_EQ(Tree.Caption(Tree.Child(nullptr, 1)), "C");
    EXPECT_EQ(Tree.ParentOf(B), A);
    EXPECT_EQ(Tree.ParentOf(A), nullptr);
    EXPECT_EQ(Tree.Child(A, 5), nullptr);
    EXPECT_EQ(Tree.Dump(), "A\n  B [-9]\nC\n");
    Tree.Clear();
    EXPECT_EQ(Tree.ChildCount(nullptr), 0);
}
