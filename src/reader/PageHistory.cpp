// Back and Forward over the pages of the main window.
#include "reader/PageHistory.h"

#include "base/TextUtils.h"
#include "controls/TreeHelpers.h"

#include <algorithm>

// A limit of 0 is raised to 1, so trimming in Visit always leaves the page just added and Current
// is never null after a Visit.
TPageHistory::TPageHistory(std::size_t Limit) : FLimit(std::max<std::size_t>(1, Limit)) {}

void TPageHistory::Visit(const TPageRequest& Page) {
    // When Back gives page B and the window then shows B and reports it, nothing changes here, so
    // the Forward entries survive.
    if (const TPageRequest* Now = Current(); Now && *Now == Page)
        return;
    // Drops every entry after the position, so Forward is lost once a new page is visited. The
    // guard keeps begin() + FPosition + 1 inside the vector while it has no pages.
    if (!FPages.empty())
        FPages.erase(FPages.begin() + static_cast<std::ptrdiff_t>(FPosition) + 1, FPages.end());
    FPages.push_back(Page);
    // With limit 3 and pages A B C, visiting D gives A B C D, and one entry is erased from the
    // front to leave B C D with the position at 2.
    if (FPages.size() > FLimit)
        FPages.erase(FPages.begin(),
                     FPages.begin() + static_cast<std::ptrdiff_t>(FPages.size() - FLimit));
    FPosition = FPages.size() - 1;
}

std::optional<TPageRequest> TPageHistory::GoBack() {
    if (!CanGoBack())
        return std::nullopt;
    // Steps first and then returns the entry at the new position, which is what Current gives
    // afterwards.
    return FPages[--FPosition];
}

std::optional<TPageRequest> TPageHistory::GoForward() {
    if (!CanGoForward())
        return std::nullopt;
    return FPages[++FPosition];
}

const TPageRequest* TPageHistory::Current() const {
    // FPosition always indexes an entry whenever the list is not empty.
    return FPages.empty() ? nullptr : &FPages[FPosition];
}

void TPageHistory::Clear() {
    FPages.clear();
    FPosition = 0;
}

namespace {

// A caption as it reads without category counts: a node carrying a count
// (data above 0) ends in " [count]" while the counts are shown.
std::string CaptionWithoutCount(const TTreeAccess& Tree, TTreeNodeRef Node) {
    // Only the suffix built from this node's own data is removed. With data 12, "Prayer [12]"
    // becomes "Prayer", while "Prayer [5]" stays as it is.
    const std::string Caption = TrimText(Tree.Caption(Node));
    const intptr_t Count = Tree.Data(Node);
    if (Count <= 0)
        return Caption;
    const std::string Suffix = " [" + std::to_string(Count) + "]";
    if (Caption.size() >= Suffix.size() &&
        Caption.compare(Caption.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
        return TrimText(Caption.substr(0, Caption.size() - Suffix.size()));
    return Caption;
}

} // namespace

std::string PageNodeKey(const TTreeAccess& Tree, TTreeNodeRef Node) {
    std::string Key;
    // Walks up to the root and prepends each caption, so the key reads from the top down, as in
    // "Hadith Categories>Faith>Prayer".
    for (TTreeNodeRef N = Node; N; N = Tree.ParentOf(N)) {
        const std::string Part = CaptionWithoutCount(Tree, N);
        Key = Key.empty() ? Part : Part + ">" + Key;
    }
    return Key;
}

TTreeNodeRef FindPageNode(const TTreeAccess& Tree, const std::string& Key) {
    // An empty key finds no node.
    if (Key.empty())
        return nullptr;
    // Rebuilds each node's key in turn, so the cost grows with node count times depth. When two
    // nodes share a path, the first in flat order wins.
    for (TTreeNodeRef Node : FlatNodes(Tree))
        if (PageNodeKey(Tree, Node) == Key)
            return Node;
    return nullptr;
}
