// The replies of the news server's two scripts: the first byte picks the
// script, the rest is the reply's body; then the tree and a click on every
// node, as the news window does.
#include "FuzzSupport.h"
#include "controls/MemoryTree.h"
#include "online/NewsManager.h"

#include <cstdlib>

namespace {

class TReplyClient : public THttpClient {
public:
    std::string Body;
    THttpResponse Get(const std::string&, int, const std::string&, int) override {
        THttpResponse R;
        R.Connected = true;
        R.Status = 200;
        R.Header = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
        R.Body = Body;
        return R;
    }
};

void ClickAll(const TNewsManager& News, TMemoryTree& Tree, TTreeNodeRef Parent) {
    for (int i = 0; i < Tree.ChildCount(Parent); ++i) {
        TTreeNodeRef Node = Tree.Child(Parent, i);
        News.OpenNewsNode(Tree.Data(Node), Tree.Caption(Node));
        ClickAll(News, Tree, Node);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    if (Size == 0)
        return 0;
    TReplyClient Client;
    Client.Body.assign(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    TNewsManager News;
    News.SetHttpClient(&Client);
    News.OpenURL = [](const std::string& Address) {
        if (!IsWebAddress(Address))
            std::abort(); // only web pages may reach the desktop's opener
    };
    if (Data[0] & 1)
        News.FetchSites("http://news.example/cgi-bin/QuarvelDirect.cgi");
    else
        News.FetchNews("http://news.example/cgi-bin/QuarvelNewsBlock.cgi", NewsItemsWanted);
    TMemoryTree Tree;
    News.FillNewsTree(Tree);
    ClickAll(News, Tree, nullptr);
    return 0;
}
