// The reading session: which page a node, a number or typed text asks for.
#include "reader/ReadingSession.h"

#include "base/AppGlobals.h"
#include "base/TextUtils.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "controls/TreeHelpers.h"
#include "hadith/CategoryFillers.h"
#include "hadith/Classification.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/PageBuilder.h"
#include "scripture/MainDocManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

// Clears a flag however the scope is left.
class TFlagScope {
public:
    // Sets the flag on entry and clears it on any exit, so an exception thrown from Show in Step
    // still lets later steps run.
    explicit TFlagScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace

// Both trees are filled from the same titles, so a flat index names the same node in View and in
// FTree. The shown node is reset because earlier indexes may now point elsewhere.
void TReadingSession::FillMainTree(TTreeAccess& View, const TStringList& DocumentTitles) {
    ::FillMainTree(FTree, DocumentTitles);
    ::FillMainTree(View, DocumentTitles);
    FNodes.clear();
    FShownNode = -1;
    // Caption, data, key and category are cached per node, so the later queries never walk the
    // tree.
    for (TTreeNodeRef Ref : FlatNodes(FTree)) {
        TNode Node;
        Node.Caption = FTree.Caption(Ref);
        Node.Data = FTree.Data(Ref);
        Node.Key = PageNodeKey(FTree, Ref);
        // Bracketed parts of a caption never reach the category's name.
        Node.Category = RemoveAll(StripBracketed(Node.Key, ">"), "Hadith Categories>");
        FNodes.push_back(std::move(Node));
    }
}

std::string TReadingSession::NodeCaption(int Node, int Count) const {
    if (Node < 0 || Node >= NodeCount())
        return std::string();
    const std::string& Caption = FNodes[Node].Caption;
    // "Prayer" with 12 gives "Prayer [12]". CaptionWithoutCount strips this suffix again when keys
    // are built.
    return Count > 0 ? Caption + " [" + std::to_string(Count) + "]" : Caption;
}

intptr_t TReadingSession::NodeData(int Node) const {
    return Node >= 0 && Node < NodeCount() ? FNodes[Node].Data : 0;
}

std::string TReadingSession::CategoryPath(int Node) const {
    // Only category nodes answer. Welcome, by-number and document nodes return an empty path even
    // though their TNode holds a Category string.
    if (Node < 0 || Node >= NodeCount() ||
        PageKindOfNode(FNodes[Node].Data, MainDocManager.DocumentCount()) != TPageKind::Category)
        return std::string();
    return FNodes[Node].Category;
}

int TReadingSession::ByNumberNode() const {
    return NodeOfData(ViewByNumberNodeData);
}

int TReadingSession::NodeOfData(intptr_t Data) const {
    for (int I = 0; I < NodeCount(); ++I)
        if (FNodes[I].Data == Data)
            return I;
    return -1;
}

std::string TReadingSession::NodeKey(int Node) const {
    return Node >= 0 && Node < NodeCount() ? FNodes[Node].Key : std::string();
}

int TReadingSession::NodeOfKey(const std::string& Key) const {
    if (Key.empty())
        return -1;
    for (int I = 0; I < NodeCount(); ++I)
        if (FNodes[I].Key == Key)
            return I;
    return -1;
}

std::vector<int> TReadingSession::NodesToCategory(const std::string& Category) const {
    std::vector<TTreeNodeRef> Walked;
    // Category paths lack the root caption, so it is prepended here. Only the nodes SelectNodePath
    // actually walked are returned, as flat indexes that are valid in View too.
    SelectNodePath(FTree, "Hadith Categories>" + Category, ">", Walked);
    std::vector<int> Nodes;
    for (TTreeNodeRef Ref : Walked)
        Nodes.push_back(FlatIndexOf(FTree, Ref));
    return Nodes;
}

std::vector<TNodeCount> TReadingSession::CategoryCounts() const {
    // A later line for the same node wins, as when the counts were written
    // one after the other.
    std::map<int, int> ByNode;
    // Paths not found in the tree are skipped. The map orders the result by flat index.
    for (const TCategoryCount& C : ::CategoryCounts(HadithCollManager.ActiveView()))
        if (TTreeNodeRef Ref = FindNodeByPath(FTree, "Hadith Categories>" + C.Path, ">"))
            ByNode[FlatIndexOf(FTree, Ref)] = C.Count;
    std::vector<TNodeCount> Counts;
    for (const auto& [Node, Count] : ByNode)
        if (Count > 0)
            Counts.push_back({Node, Count});
    return Counts;
}

TPageAnswer TReadingSession::PageForNode(int Node) {
    TPageAnswer A;
    // An index out of range fails without changing the node on show.
    if (Node < 0 || Node >= NodeCount()) {
        A.Failure = std::make_exception_ptr(ETxError("There is no such page in the tree."));
        return A;
    }
    // Set before building, so a failed page still counts as the node on show for ShownPage and
    // PageShown.
    FShownNode = Node;
    const intptr_t Data = FNodes[Node].Data;
    A.Kind = PageKindOfNode(Data, MainDocManager.DocumentCount());
    const std::string& Title = AppTitle;
    try {
        switch (A.Kind) {
        case TPageKind::Welcome:
            FHadithPageShown = false;
            A.Html = BuildWelcomePage();
            A.Info1 = TxArgs(TxTranslate("TReadingSession", "Welcome to Tarvix %1"), {AppVersion});
            A.Caption = Title;
            A.Info2 = TxTranslate("TReadingSession",
                                  "In the Name of Allah, Most Gracious, Most Merciful");
            A.Status = A.Info1;
            break;
        case TPageKind::HadithByNumber: {
            FHadithPageShown = true;
            // A number kept from a larger collection stays kept.
            const THadithChoice Choice =
                HadithToShow(FCurrentHadith, HadithCollManager.ActiveView());
            FShownHadith = Choice.Shown;
            A.Html = BuildHadithPage(FShownHadith);
            A.Caption = Title;
            A.Info1 = TxTranslate("TReadingSession", "Browsing Hadith Collection:");
            A.Info2 = TxTranslate("TReadingSession", "Viewing a Hadith by it's Number");
            A.Status = Choice.Status;
            A.CountsFollow = true;
            break;
        }
        case TPageKind::Document: {
            FHadithPageShown = false;
            const int Index = DocumentIndexOfNodeData(Data);
            const std::string DocTitle = MainDocManager.DocumentAt(Index).Title();
            A.Html = BuildMainDocPage(Index);
            A.Caption = Title + " - " + DocTitle;
            A.Info1 = DocTitle;
            A.Info2 = TxTranslate("TReadingSession",
                                  "In the Name of Allah, Most Gracious, Most Merciful");
            A.Status = DocTitle;
            break;
        }
        case TPageKind::Category: {
            FHadithPageShown = false;
            // The captions are filled before BuildCategoryPage, which may throw, so a failed
            // category answer still carries them.
            const std::string& Path = FNodes[Node].Category;
            A.Caption = Title + TxArgs(TxTranslate("TReadingSession", " - Browsing Category :: %1"),
                                       {Path});
            A.Info1 = TxTranslate("TReadingSession", "Browsing Hadith Collection:");
            A.Info2 = Path;
            A.Status = TxArgs(TxTranslate("TReadingSession", "Hadith Category: %1"), {Path});
            A.CountsFollow = true;
            A.Html = BuildCategoryPage(Path);
            break;
        }
        }
    } catch (...) {
        // Handed on as it came; the window raises it where the page would show.
        A.Failure = std::current_exception();
    }
    return A;
}

TLinkPage TReadingSession::PageForLink(const std::string& Link) {
    const int N = LinkKeyNumber(Link);
    const THadithHelper* C = HadithCollManager.FindCollection(LinkKeyCollection(Link));
    // FCurrentHadith changes only once the collection is found, so a thrown error leaves it
    // untouched.
    if (!C)
        throw ETxError("Hadith Collection Module not Registered");
    FCurrentHadith = N;
    return {ViewKey(*C), N};
}

THadithLookup TReadingSession::FindHadith(const std::string& Text) const {
    return FindHadithByReference(Text, HadithCollManager.ActiveView());
}

TLinkActions TReadingSession::LinkActions(const std::string& Link) const {
    TLinkQueries Queries;
    Queries.IsClassificationCode = [](const std::string& Text) {
        return IsClassificationCode(Text);
    };
    Queries.IndexOfDocument = [](const std::string& Name) {
        return MainDocManager.IndexOfDocument(Name);
    };
    return ProcessLinkActions(Link, Queries);
}

TPageRequest TReadingSession::ShownPage() const {
    TPageRequest Page;
    if (FShownNode < 0)
        return Page;
    Page.Node = FNodes[FShownNode].Key;
    // Hadith stays 0 on pages other than the hadith page. The view is read at call time, not when
    // the page was built.
    if (FHadithPageShown)
        Page.Hadith = FShownHadith;
    if (const THadithHelper* Active = HadithCollManager.ActiveView())
        Page.View = Active->CollectionName();
    return Page;
}

bool TReadingSession::PageShown() {
    if (FShownNode < 0)
        return false;
    // Inside a step the page is only marked. EndStep of the outermost step hands it to the
    // history.
    if (FStepDepth > 0) {
        FShownInStep = true;
        return false;
    }
    FHistory.Visit(ShownPage());
    return true;
}

bool TReadingSession::EndStep() {
    // The guard keeps an unmatched EndStep from driving the depth below zero.
    if (FStepDepth > 0)
        --FStepDepth;
    if (FStepDepth > 0 || !FShownInStep)
        return false;
    // Cleared before PageShown, which runs at depth 0 here and so records the page at once.
    FShownInStep = false;
    return PageShown();
}

bool TReadingSession::Step(bool Back, const std::function<bool(const TPageRequest&)>& Show) {
    // A step asked for while Show runs, or while a page step is open, is dropped.
    if (FSteppingHistory || FStepDepth > 0)
        return false;
    const TFlagScope Stepping(FSteppingHistory);
    // Each entry Show refuses has already moved the position, so that entry is passed over. At the
    // end the position rests on the last entry tried. An accepted page that the window reports
    // through PageShown equals the current entry, so Visit changes nothing.
    while (const std::optional<TPageRequest> Page = Back ? FHistory.GoBack() : FHistory.GoForward())
        if (Show(*Page))
            return true;
    return false;
}

bool TReadingSession::StepBack(const std::function<bool(const TPageRequest&)>& Show) {
    return Step(true, Show);
}

bool TReadingSession::StepForward(const std::function<bool(const TPageRequest&)>& Show) {
    return Step(false, Show);
}

void TReadingSession::Revisit(const TPageRequest& Page) {
    // A Hadith of 0 marks a page other than the hadith page, and the kept number stays as it is.
    if (Page.Hadith > 0)
        FCurrentHadith = Page.Hadith;
}

TGroupPage TReadingSession::PageForGroup(const std::string& Group, int N) const {
    // The group's member at index 0 becomes the view. With none, the view stays empty and the
    // message names the group.
    if (const THadithHelper* C = HadithCollManager.GroupMember(Group, 0))
        return {C->CollectionName(), N, {}};
    return {{},
            N,
            TxArgs(TxTranslate("TReadingSession",
                               "A Hadith collection you were using is no longer available, the "
                               "file may have been removed, therefore you cannot access any "
                               "Ahadith from this collection.\r\n\r\nIf you wish to restore it's "
                               "working order, please install the following Hadith "
                               "Collection(s): -\r\n\r\n%1"),
                   {Group})};
}
