// The replies of the news server's two scripts: the first byte picks the
// script and how the reply came, the rest is the reply's body; then the tree and a click on every
// node, as the news window does.
#include "FuzzSupport.h"
#include "controls/MemoryTree.h"
#include "online/NewsManager.h"

#include <cstdlib>

namespace {

class TReplyClient : public THttpClient {
public:
    THttpResponse Reply;
    THttpResponse Get(const std::string&, int, const std::string&, int) override { return Reply; }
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
    // The first byte: bit 0 picks the script; the others how the reply came.
    TReplyClient Client;
    THttpResponse& R = Client.Reply;
    R.NotHttp = (Data[0] & 4) != 0;
    R.Connected = !R.NotHttp;
    R.Truncated = R.Connected && (Data[0] & 2) != 0;
    R.Status = R.Connected ? ((Data[0] & 8) ? 404 : 200) : 0;
    R.Header = R.Connected ? "HTTP/1.1 " + std::to_string(R.Status) + " X\r\n" : std::string();
    R.Body.assign(reinterpret_cast<const char*>(Data) + 1, Size - 1);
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
