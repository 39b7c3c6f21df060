/*
 * Lays a tree, seen only through TTreeAccess, out as a flat list in depth-first order, parents
 * before their children, and searches it by position, caption, data value or caption path. Every
 * function rebuilds that list with FlatNodes, so a returned index is a position in that order and
 * is only valid until the tree changes. PathMatchDepth does the path walking, which FindNodeByPath
 * and SelectNodePath share.
 */
#include "controls/TreeHelpers.h"

#include "base/TextUtils.h"

namespace {

// A null Parent stands for the root, so the top-level nodes come first in each subtree's turn.
void Collect(const TTreeAccess& Tree, TTreeNodeRef Parent, std::vector<TTreeNodeRef>& Out) {
    const int Count = Tree.ChildCount(Parent);
    for (int i = 0; i < Count; ++i) {
        TTreeNodeRef Node = Tree.Child(Parent, i);
        Out.push_back(Node);
        Collect(Tree, Node, Out);
    }
}

bool Matches(const std::string& Caption, const std::string& Text, bool Exact) {
    // Exact compares case-sensitively with no trimming; otherwise SameTextTrim decides.
    return Exact ? Caption == Text : SameTextTrim(Caption, Text);
}

} // namespace

std::vector<TTreeNodeRef> FlatNodes(const TTreeAccess& Tree) {
    std::vector<TTreeNodeRef> Out;
    Collect(Tree, nullptr, Out);
    return Out;
}

int FlatIndexOf(const TTreeAccess& Tree, TTreeNodeRef Node) {
    const auto Nodes = FlatNodes(Tree);
    for (size_t i = 0; i < Nodes.size(); ++i)
        if (Nodes[i] == Node)
            return static_cast<int>(i);
    // -1 when the node is not in the tree.
    return -1;
}

TTreeNodeRef NodeAtFlatIndex(const TTreeAccess& Tree, int Index) {
    const auto Nodes = FlatNodes(Tree);
    if (Index < 0 || Index >= static_cast<int>(Nodes.size()))
        return nullptr;
    return Nodes[static_cast<size_t>(Index)];
}

int NodeLevel(const TTreeAccess& Tree, TTreeNodeRef Node) {
    // Starts at -1, so a top-level node is level 0, its child is level 1, and a null node gives
    // -1.
    int Level = -1;
    for (TTreeNodeRef N = Node; N; N = Tree.ParentOf(N))
        ++Level;
    return Level;
}

int FindNodeByText(const TTreeAccess& Tree, const std::string& Text, bool Exact) {
    const auto Nodes = FlatNodes(Tree);
    for (size_t i = 0; i < Nodes.size(); ++i)
        if (Matches(Tree.Caption(Nodes[i]), Text, Exact))
            return static_cast<int>(i);
    return -1;
}

int FindNodeAtLevel(const TTreeAccess& Tree, const std::string& Text, bool Exact, int Level) {
    const auto Nodes = FlatNodes(Tree);
    for (size_t i = 0; i < Nodes.size(); ++i)
        if (NodeLevel(Tree, Nodes[i]) == Level && Matches(Tree.Caption(Nodes[i]), Text, Exact))
            return static_cast<int>(i);
    return -1;
}

int FindNodeByData(const TTreeAccess& Tree, intptr_t Data) {
    const auto Nodes = FlatNodes(Tree);
    for (size_t i = 0; i < Nodes.size(); ++i)
        if (Tree.Data(Nodes[i]) == Data)
            return static_cast<int>(i);
    return -1;
}

std::string GetNodePath(const TTreeAccess& Tree, TTreeNodeRef Node, const std::string& Separator) {
    std::string Path;
    for (TTreeNodeRef N = Node; N; N = Tree.ParentOf(N)) {
        const std::string Part = TrimText(Tree.Caption(N));
        // For captions "A", "B", "C" from top to bottom with separator "/", this builds "A/B/C".
        // Each caption is trimmed.
        Path = Path.empty() ? Part : Part + Separator + Path;
    }
    return Path;
}

// For each part of the path: the first node at the current depth whose
// caption matches must exist, else the walk stops. Then, among that node and
// every node after it in flat order, the last one that matches and is a child
// of the current node becomes the current node, one level deeper; when there
// is none the part is passed over at the same depth.
int PathMatchDepth(const TTreeAccess& Tree, const std::string& Path, const std::string& Separator,
                   TTreeNodeRef* LastNode, std::vector<TTreeNodeRef>* Walked) {
    const auto Nodes = FlatNodes(Tree);
    const TStringList Parts = SplitText(Path, Separator);
    TTreeNodeRef Current = nullptr;
    int Depth = 0;
    for (const std::string& Part : Parts) {
        int First = -1;
        for (size_t i = 0; i < Nodes.size(); ++i) {
            // This first search ignores the parent; it only requires some node at this depth to
            // match.
            if (NodeLevel(Tree, Nodes[i]) == Depth && SameTextTrim(Tree.Caption(Nodes[i]), Part)) {
                First = static_cast<int>(i);
                break;
            }
        }
        if (First < 0) {
            if (LastNode)
                *LastNode = Current;
            // Returns the depth whose part failed. For "A/X", where A is found and no X exists at
            // depth 1, the result is 1 with LastNode set to A.
            return Depth;
        }
        TTreeNodeRef Found = nullptr;
        for (size_t i = static_cast<size_t>(First); i < Nodes.size(); ++i)
            if (Tree.ParentOf(Nodes[i]) == Current && SameTextTrim(Tree.Caption(Nodes[i]), Part))
                Found = Nodes[i];
        if (Found) {
            Current = Found;
            ++Depth;
            if (Walked)
                Walked->push_back(Found);
        }
    }
    if (LastNode)
        *LastNode = Current;
    // -1 means no part stopped the walk, even when some parts were passed over.
    return -1;
}

TTreeNodeRef FindNodeByPath(const TTreeAccess& Tree, const std::string& Path,
                            const std::string& Separator) {
    TTreeNodeRef Last = nullptr;
    // The node returned can lie above the path's last part when parts were passed over.
    if (PathMatchDepth(Tree, Path, Separator, &Last) != -1)
        return nullptr;
    return Last;
}

bool SelectNodePath(const TTreeAccess& Tree, const std::string& Path, const std::string& Separator,
                    std::vector<TTreeNodeRef>& Walked) {
    Walked.clear();
    // Walked receives each node stepped into, in order from the top.
    return PathMatchDepth(Tree, Path, Separator, nullptr, &Walked) == -1;
}
