// A reading session of the main window: the page on show and the hadith it
// shows, decided without a screen. The window hands over a tree node, a
// hadith number or typed text and shows the answer it gets back.
#pragma once

#include "base/TextUtils.h"
#include "controls/MemoryTree.h"
#include "reader/HadithFinder.h"
#include "reader/LinkCommands.h"
#include "reader/PageHistory.h"
#include "reader/ReaderModel.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The next page as data: what the window puts in its page view, title,
// heading captions and status line.
struct TPageAnswer {
    TPageKind Kind = TPageKind::Welcome;
    std::string Html;
    std::string Caption; // the window's title
    std::string Info1;   // lblInfo1
    std::string Info2;   // lblInfo2
    std::string Status;
    // The category counts follow the page when the reader wants them shown
    // automatically.
    bool CountsFollow = false;
    // The page could not be built; the window reports it where the page
    // would have been shown (a category's captions are already set then).
    std::exception_ptr Failure;
};

// Where a link to one collection's hadith leads: the Active View to choose
// (its view key) and the hadith to show in it.
struct TLinkPage {
    std::string View;
    int Hadith = 0;
};

// Where a link to a group's hadith leads: the name of the group's first
// collection to make the Active View, or the message that says the group
// has no collection left.
struct TGroupPage {
    std::string View;
    int Hadith = 0;
    std::string Message;
};

// A category's count of the Active View's hadiths, by node.
struct TNodeCount {
    int Node = -1; // flat index in the main tree
    int Count = 0;
};

class TReadingSession {
public:
    // ---- the main tree ----
    // Fills View with the main tree (FillMainTree) and keeps the same tree
    // as the session's own. Nodes are named by their flat index, which is
    // the same in View and here.
    void FillMainTree(TTreeAccess& View, const TStringList& DocumentTitles);
    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    // The node's caption, with " [Count]" when Count is above 0.
    std::string NodeCaption(int Node, int Count = 0) const;
    // The node's data as filled (no count ever): a page kind's key.
    intptr_t NodeData(int Node) const;
    // The category a category node shows ("Faith>Prayer"); empty for the
    // other nodes.
    std::string CategoryPath(int Node) const;
    // The first node with Data; -1 when none has it.
    int NodeOfData(intptr_t Data) const;
    // "View Hadith by Number".
    int ByNumberNode() const;
    // A node's key in the history: its captions from the top, joined by
    // '>'; the node of a key, -1 when none has it.
    std::string NodeKey(int Node) const;
    int NodeOfKey(const std::string& Key) const;
    // The nodes from "Hadith Categories" down to a category given as
    // "Faith>Prayer", as far as its parts are found (SelectNodePath): the
    // last one is to be selected, the others opened.
    std::vector<int> NodesToCategory(const std::string& Category) const;
    // The categories of the Active View that hold hadiths and their counts,
    // in flat order; none without an Active View.
    std::vector<TNodeCount> CategoryCounts() const;

    // ---- pages ----
    // The page of a node of the main tree; it becomes the node on show.
    TPageAnswer PageForNode(int Node);

    // The page a collection link ("HCOLL_" key) opens; the hadith becomes
    // the one to show. ETxError when its collection is not registered.
    TLinkPage PageForLink(const std::string& Link);

    // The page a group link (a bookmark's "HGROUP_" key) opens. The hadith
    // is not yet the one to show: the view changes first.
    TGroupPage PageForGroup(const std::string& Group, int N) const;

    // What the text typed in the jump box names in the Active View.
    THadithLookup FindHadith(const std::string& Text) const;

    // The link commands of a page link, decided against the loaded content.
    TLinkActions LinkActions(const std::string& Link) const;

    // The hadith the next by-number page is to show (kept when the Active
    // View has fewer hadiths, for a later, larger view).
    int CurrentHadith() const { return FCurrentHadith; }
    void SetCurrentHadith(int N) { FCurrentHadith = N; }
    // The hadith the hadith page shows: CurrentHadith, or the Active View's
    // nearest one when CurrentHadith lies outside it.
    int ShownHadith() const { return FShownHadith; }
    // Whether the page on show is a hadith's.
    bool HadithPageShown() const { return FHadithPageShown; }

    // Whether the program is still starting (the first showing's steps).
    bool Starting() const { return FStarting; }
    void SetStarting(bool On) { FStarting = On; }

    // ---- history ----
    // The page on show as a history entry (no node: no page shown yet).
    TPageRequest ShownPage() const;
    // The page last answered is on show: the history takes it now, or at
    // the end of the step under way. True when the history took it.
    bool PageShown();
    // The pages shown inside one step (a link that changes the Active View,
    // then shows the hadith) are one visit: steps nest, and the page on
    // show goes to the history when the outermost one ends. EndStep: true
    // when the history took a page then.
    void BeginStep() { ++FStepDepth; }
    bool EndStep();
    bool InStep() const { return FStepDepth > 0; }
    // Back or Forward: steps until Show takes an entry (false: its node is
    // gone) or the end is reached. A step asked for while another step is
    // under way is dropped. True when a page was shown.
    bool StepBack(const std::function<bool(const TPageRequest&)>& Show);
    bool StepForward(const std::function<bool(const TPageRequest&)>& Show);
    // An entry of the history is shown again: its hadith, when it has one,
    // becomes the one to show.
    void Revisit(const TPageRequest& Page);

    // The pages opened, for Back and Forward.
    TPageHistory& History() { return FHistory; }
    const TPageHistory& History() const { return FHistory; }

private:
    struct TNode {
        std::string Caption;
        intptr_t Data = 0;
        std::string Key;
        std::string Category;
    };
    bool Step(bool Back, const std::function<bool(const TPageRequest&)>& Show);

    TMemoryTree FTree;
    std::vector<TNode> FNodes;
    int FShownNode = -1;
    int FCurrentHadith = 1;
    int FShownHadith = 1;
    bool FHadithPageShown = false;
    bool FStarting = false;
    int FStepDepth = 0;
    bool FShownInStep = false;
    bool FSteppingHistory = false;
    TPageHistory FHistory;
};
