// The news service's replies, tree and links.
#include "online/NewsManager.h"

#include "base/TextUtils.h"

namespace {

// A field separator that is three characters long, found by text search.
const char* const FieldSeparator = "<|>";
constexpr size_t FirstEntryLine = 2;

std::string NewsRequestAddress(const std::string& ScriptAddress, int Count) {
    return ScriptAddress + "?N=" + std::to_string(Count);
}

bool StartsWithFolded(const std::string& Text, const std::string& Prefix) {
    return Text.size() >= Prefix.size() &&
           UpperCaseAscii(Text.substr(0, Prefix.size())) == UpperCaseAscii(Prefix);
}

} // namespace

bool IsNewsReplyMarker(const std::string& Line) {
    return SameTextTrim(Line, NewsReplyMarker);
}

TDirectNewsItem ParseNewsLine(const std::string& Line) {
    const TStringList Fields = SplitText(Line, FieldSeparator);
    const auto Field = [&Fields](size_t I) {
        // A missing field reads as empty: "5<|>u" gives the key 5, the address "u" and an empty
        // title.
        return I < Fields.size() ? Fields[I] : std::string();
    };
    TDirectNewsItem Item;
    // A key of 0 equals ndNone, so OpenNewsNode never opens that entry.
    Item.NewsItemID = StrToIntDef(Field(0), 0);
    Item.URL = Field(1);
    Item.Title = Field(2);
    return Item;
}

TDirectSiteItem ParseSiteLine(const std::string& Line) {
    TDirectSiteItem Item;
    // Only the first separator splits: "a<|>b<|>c" gives the anchor "a" and the name "b<|>c".
    Item.Anchor = TextBefore(Line, FieldSeparator);
    Item.Name = TextAfter(Line, FieldSeparator);
    return Item;
}

bool IsWebAddress(const std::string& Address) {
    for (const char* Scheme : {"http://", "https://"})
        if (StartsWithFolded(Address, Scheme) && Address.size() > std::string(Scheme).size())
            return true;
    return false;
}

bool TNewsManager::TakeReply(const THttpResponse& Reply, std::vector<std::string>& Lines) {
    Connected = false;
    ServerBusy = false;
    Lines.clear();
    // With no answer both flags stay false. A reply that is not HTTP falls through and counts as
    // busy.
    if (!Reply.Connected && !Reply.NotHttp)
        return false; // no answer
    // Only a whole reply with status 200 and the marker is news; any other
    // answer of the server means it is busy or unavailable.
    if (Reply.Connected && Reply.Status == 200 && !Reply.Truncated)
        Lines = TextToLines(Reply.Body);
    if (Lines.empty() || !IsNewsReplyMarker(Lines[0])) {
        ServerBusy = true;
        Lines.clear();
        return false;
    }
    Connected = true;
    return true;
}

THttpResponse TNewsManager::Get(const std::string& Address) const {
    return FHttpClient ? FHttpClient->Get(Address, HttpTimeoutMs, std::string(), 0)
                       : THttpResponse{};
}

void TNewsManager::TakeNewsReply(const THttpResponse& Reply) {
    News.clear();
    std::vector<std::string> Lines;
    if (!TakeReply(Reply, Lines))
        return;
    // A reply that holds only the marker gives an empty page address and no entries.
    NewsPageURL = Lines.size() > 1 ? Lines[1] : std::string();
    for (size_t I = FirstEntryLine; I < Lines.size(); ++I)
        News.push_back(ParseNewsLine(Lines[I]));
}

void TNewsManager::TakeSitesReply(const THttpResponse& Reply) {
    Sites.clear();
    std::vector<std::string> Lines;
    if (!TakeReply(Reply, Lines))
        return;
    SitesPageURL = Lines.size() > 1 ? Lines[1] : std::string();
    for (size_t I = FirstEntryLine; I < Lines.size(); ++I)
        Sites.push_back(ParseSiteLine(Lines[I]));
}

void TNewsManager::FetchNews(const std::string& ScriptAddress, int Count) {
    TakeNewsReply(Get(NewsRequestAddress(ScriptAddress, Count)));
}

void TNewsManager::FetchSites(const std::string& ScriptAddress) {
    TakeSitesReply(Get(ScriptAddress));
}

void TNewsManager::FetchAllAsync(const std::string& NewsScriptAddress, int Count,
                                 const std::string& SitesScriptAddress,
                                 const std::function<void()>& Done) {
    // Done is copied into the handler, so it outlives the caller's argument. Both replies are
    // taken only here, so nothing is replaced before both have arrived.
    const auto Finish = [this, Done](const THttpResponse& NewsReply,
                                     const THttpResponse& SitesReply) {
        TakeNewsReply(NewsReply);
        TakeSitesReply(SitesReply);
        if (Done)
            Done();
    };
    // Without a client both replies are empty, so Connected and ServerBusy end false and Done runs
    // before this call returns.
    if (!FHttpClient) {
        Finish(THttpResponse{}, THttpResponse{});
        return;
    }
    // One request after the other, as an update by hand makes them; the
    // replies are taken together at the end.
    FHttpClient->GetAsync(
        NewsRequestAddress(NewsScriptAddress, Count), HttpTimeoutMs, std::string(), 0,
        [this, SitesScriptAddress, Finish](const THttpResponse& NewsReply) {
            // The sites request starts only after the news reply is in. It reads FHttpClient at
            // that moment.
            FHttpClient->GetAsync(SitesScriptAddress, HttpTimeoutMs, std::string(), 0,
                                  [NewsReply, Finish](const THttpResponse& SitesReply) {
                                      // The news reply is copied into this handler, so it lives
                                      // until the sites reply arrives.
                                      Finish(NewsReply, SitesReply);
                                  });
        });
}

void TNewsManager::FillNewsTree(TTreeAccess& Tree) const {
    Tree.BeginUpdate();
    Tree.Clear();
    const auto Add = [&Tree](TTreeNodeRef Parent, const std::string& Caption, intptr_t Data,
                             int Picture) {
        const TTreeNodeRef Node = Tree.AddChild(Parent, Caption);
        Tree.SetData(Node, Data);
        Tree.SetImages(Node, Picture, Picture);
        return Node;
    };
    // Connected holds the verdict of the last reply taken. After FetchAllAsync, FetchSites or
    // TakeSitesReply that is the sites reply, so news that arrived is not shown when the sites
    // reply failed.
    if (Connected) {
        const TTreeNodeRef NewsRoot = Add(nullptr, "Project News", ndNewsRoot, niNewsFolder);
        for (const TDirectNewsItem& Item : News)
            Add(NewsRoot, Item.Title, Item.NewsItemID, niEntry);
        const TTreeNodeRef SitesRoot = Add(nullptr, "Internet Sites", ndSitesRoot, niSitesFolder);
        for (const TDirectSiteItem& Site : Sites)
            Add(SitesRoot, Site.Name, ndSite, niEntry);
    } else {
        Add(nullptr, ServerBusy ? "Server Busy/Unavailable" : "Internet connection unavailable",
            ndNone, niError);
    }
    Tree.ExpandAll();
    Tree.EndUpdate();
}

void TNewsManager::Open(const std::string& Address) const {
    // The addresses come from the network: anything but a web page (a local
    // file, a program) is never handed to the desktop's opener.
    if (OpenURL && IsWebAddress(Address))
        OpenURL(Address);
}

void TNewsManager::OpenNewsNode(intptr_t NodeData, const std::string& NodeText) const {
    if (NodeData == ndNone)
        return; // the error node, or an entry without a usable key
    // News keys are checked before the root and site values.
    for (const TDirectNewsItem& Item : News)
        if (Item.NewsItemID == NodeData) {
            Open(Item.URL);
            return;
        }
    switch (NodeData) {
    case ndSite:
        for (const TDirectSiteItem& Site : Sites)
            if (Site.Name == NodeText) {
                if (!Site.Anchor.empty())
                    Open(SitesPageURL + "#" + Site.Anchor);
                return;
            }
        return;
    case ndNewsRoot:
        Open(NewsPageURL);
        return;
    case ndSitesRoot:
        Open(SitesPageURL);
        return;
    default:
        return;
    }
}

bool TNewsManager::IsServerReachable(const std::string& ProbeAddress) const {
    // Any HTTP answer counts, such as a 404. A reply that is not HTTP, or a missing client, gives
    // false.
    return FHttpClient && FHttpClient->Get(ProbeAddress, HttpTimeoutMs, std::string(), 0).Connected;
}
