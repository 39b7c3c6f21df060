// What the main window shows, decided without a screen: the page of a node
// of the main tree, the hadith a number stands for in the Active View, the
// category counts, and the collection the Active View selects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class THadithHelper;

// The page a node of the main tree shows.
enum class TPageKind {
    Welcome,        // the "Hadith Categories" node
    HadithByNumber, // "View Hadith by Number"
    Document,       // a main document
    Category,       // a category of the tree
};

// The page of a node with Data, given how many main documents there are.
// Data that names no document in range is a category.
TPageKind PageKindOfNode(intptr_t NodeData, int DocumentCount);

// The hadith shown for a wanted number, and the status line that says so.
struct THadithChoice {
    int Shown = 1;
    std::string Status;
};

// A number beyond the Active View's last hadith shows its nearest one and
// says so; the wanted number itself is kept by the caller for the next view.
THadithChoice HadithToShow(int Wanted, const THadithHelper* ActiveView);

// The count of hadiths one category holds.
struct TCategoryCount {
    std::string Path; // as in the category tree, levels joined by '>'
    int Count = 0;
};

// The counts of every category Collection holds; none without a collection.
std::vector<TCategoryCount> CategoryCounts(const THadithHelper* Collection);

// The collection name the Active View list selects. At start: the installed
// collection the program was started with, when it was registered; else the
// saved choice, when still there; else the built-in English collection.
// Later: the Active View as it is. Empty: none.
std::string ActiveViewToSelect(bool Starting, bool StartedWithFile, const std::string& StartedWith,
                               const std::string& Saved);

// The explanation of collection groups both the collections manager and the
// assistant show.
extern const char* const CollectionGroupsText;
