// Tree and list fillers of the categories.
#include "hadith/CategoryFillers.h"

#include "hadith/HadithHelper.h"

#include <climits>
#include <functional>

namespace {

// FillMainTree names the root with this caption and StripCategoryCounts finds the root by it, so
// both must use this one constant.
const std::string HadithCategoriesCaption = "Hadith Categories";

// Visits every node in pre-order; stops when Visit returns false.
bool ForEachNode(TTreeAccess& Tree, TTreeNodeRef Parent,
                 const std::function<bool(TTreeNodeRef)>& Visit) {
    int Count = Tree.ChildCount(Parent);
    for (int i = 0; i < Count; ++i) {
        TTreeNodeRef Node = Tree.Child(Parent, i);
        // A false from Visit, or from any deeper call, is passed straight up, so the whole walk
        // stops, not just the current branch.
        if (!Visit(Node) || !ForEachNode(Tree, Node, Visit))
            return false;
    }
    return true;
}

} // namespace

intptr_t DocumentNodeData(int Index) {
    // Example: Index 0 gives -1 and Index 7 gives -8. Index 8 would give -9, the "by number"
    // node's data, so it steps on to -10. Likewise Index 784 skips -786 and gets -787. The data
    // always stays negative, so StripCategoryCounts never reads it as a count.
    intptr_t Data = -static_cast<intptr_t>(Index) - 1;
    if (Data <= ViewByNumberNodeData)
        --Data;
    if (Data <= HadithCategoriesNodeData)
        --Data;
    return Data;
}

int DocumentIndexOfNodeData(intptr_t Data) {
    // This undoes DocumentNodeData: -10 gives N 10, which is past 9 and becomes 9, so the index is
    // 8. Data of 0 or above and the two fixed values name no document.
    if (Data >= 0 || Data == ViewByNumberNodeData || Data == HadithCategoriesNodeData)
        return -1;
    intptr_t N = -Data;
    if (N > -HadithCategoriesNodeData)
        --N;
    if (N > -ViewByNumberNodeData)
        --N;
    // Data beyond what an int index can hold also gives -1.
    return N - 1 > INT_MAX ? -1 : static_cast<int>(N - 1);
}

void FillMainTree(TTreeAccess& Tree, const TStringList& DocumentTitles,
                  const THadithCatHelper& Categories) {
    // Documents go first, in the order of DocumentTitles. The categories root follows them, and
    // "View Hadith by Number" is its first child, ahead of the categories.
    Tree.Clear();
    for (size_t i = 0; i < DocumentTitles.size(); ++i) {
        TTreeNodeRef Node = Tree.AddChild(nullptr, DocumentTitles[i]);
        Tree.SetData(Node, DocumentNodeData(static_cast<int>(i)));
        Tree.SetImages(Node, 1, 2);
    }
    TTreeNodeRef Root = Tree.AddChild(nullptr, HadithCategoriesCaption);
    Tree.SetData(Root, HadithCategoriesNodeData);
    Tree.SetImages(Root, 0, 0);
    TTreeNodeRef ByNumber = Tree.AddChild(Root, "View Hadith by Number");
    Tree.SetData(ByNumber, ViewByNumberNodeData);
    Tree.SetImages(ByNumber, 1, 2);
    Categories.BuildCategoryTree(Tree, Root);
}

void StripCategoryCounts(TTreeAccess& Tree) {
    bool HasRoot = false;
    // This walk looks for the root caption. Returning false stops it at the first match, so
    // HasRoot stays true.
    ForEachNode(Tree, nullptr, [&](TTreeNodeRef Node) {
        HasRoot = Tree.Caption(Node) == HadithCategoriesCaption;
        return !HasRoot;
    });
    if (!HasRoot)
        return;
    ForEachNode(Tree, nullptr, [&](TTreeNodeRef Node) {
        const intptr_t Count = Tree.Data(Node);
        // Only positive data is a count. Documents and fixed nodes carry negative data and pass
        // through untouched.
        if (Count <= 0)
            return true;
        const std::string Caption = Tree.Caption(Node);
        // Example: data 12 and caption "Fasting [12]" give "Fasting". A caption without that exact
        // ending keeps its text, but its data is still set to 0.
        const std::string Suffix = " [" + std::to_string(Count) + "]";
        if (Caption.size() >= Suffix.size() &&
            Caption.compare(Caption.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
            Tree.SetCaption(Node, TrimText(Caption.substr(0, Caption.size() - Suffix.size())));
        Tree.SetData(Node, 0);
        return true;
    });
}

std::string StripBracketed(const std::string& Text, const std::string& Sep) {
    std::string Result;
    TStringList Items = SplitText(Text, Sep);
    for (size_t i = 0; i < Items.size(); ++i) {
        std::string Item = Items[i];
        // Only the first '[' and the ']' after it are sought, but RemoveAll drops every copy of
        // that exact bracketed text in the item. An item with a '[' and no later ']' is kept
        // whole.
        size_t Open = Item.find('[');
        if (Open != std::string::npos) {
            size_t Close = Item.find(']', Open + 1);
            if (Close != std::string::npos)
                Item = RemoveAll(Item, Item.substr(Open, Close - Open + 1));
        }
        if (i > 0)
            Result += Sep;
        // The items are trimmed and joined again with Sep; e.g. "Fasting [12]; Prayer [3]" with
        // Sep "; " gives "Fasting; Prayer".
        Result += TrimText(Item);
    }
    return Result;
}

void FillCategoryCountList(const THadithHelper* Collection, TCountListAccess& ListView) {
    ListView.Clear();
    // Without a collection the list is only emptied.
    if (!Collection)
        return;
    TStringList Counts;
    Collection->GetCategoryCounts(Counts, true);
    for (const std::string& Line : Counts)
        ListView.AddCaption(Line);
}
