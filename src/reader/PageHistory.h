// The pages the reader opened in the main window, for Back and Forward: a
// list of page requests with a position in it. The window hands over each
// page it shows and shows the request it is handed back.
#pragma once

#include "controls/TreeAccess.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One page of the main window: the node of the category tree, the hadith
// of the by-number page, and the Active View it was read in.
struct TPageRequest {
    std::string Node; // PageNodeKey of the selected node
    int Hadith = 0;   // the hadith shown by number; 0 on other pages
    std::string View; // the Active View's key

    bool operator==(const TPageRequest& Other) const {
        return Node == Other.Node && Hadith == Other.Hadith && View == Other.View;
    }
    bool operator!=(const TPageRequest& Other) const { return !(*this == Other); }
};

class TPageHistory {
public:
    static constexpr std::size_t DefaultLimit = 100;
    // Limit: how many pages are kept at most (at least 1).
    explicit TPageHistory(std::size_t Limit = DefaultLimit);

    // A page was shown. The page already current changes nothing (a page
    // shown again, or the one Back or Forward just gave); any other drops
    // the pages ahead of the position and becomes the last one, and the
    // oldest page goes when the list is full.
    void Visit(const TPageRequest& Page);

    bool CanGoBack() const { return FPosition > 0; }
    bool CanGoForward() const { return FPosition + 1 < FPages.size(); }
    // One step and the page to show then; nothing (and no step) at the end.
    std::optional<TPageRequest> GoBack();
    std::optional<TPageRequest> GoForward();

    // nullptr before the first page.
    const TPageRequest* Current() const;
    std::size_t Count() const { return FPages.size(); }
    std::size_t Position() const { return FPosition; }
    std::size_t Limit() const { return FLimit; }
    void Clear();

private:
    std::vector<TPageRequest> FPages;
    std::size_t FPosition = 0;
    std::size_t FLimit;
};

// The key of a tree node in a page request: the path of its captions from
// the top, joined by ">", without the " [count]" the category counts add.
std::string PageNodeKey(const TTreeAccess& Tree, TTreeNodeRef Node);
// The first node in flat order whose key is Key; nullptr when none is.
TTreeNodeRef FindPageNode(const TTreeAccess& Tree, const std::string& Key);
