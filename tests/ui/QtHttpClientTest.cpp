// The network HTTP client against a small HTTP server of the test itself on
// 127.0.0.1: answers, time-outs, refused connections, the proxy, and a
// recitation fetched into the cache.
#include "ui/online/QtHttpClient.h"

#include "base/AppGlobals.h"
#include "data/Verification.h"
#include "online/RemoteAudio.h"
#include "scripture/AudioIndexWriter.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>

namespace {

// ExtraHeaders are pasted in unchanged, so each must end in "\r\n". Content-Length is counted from
// Body: "hello" gives 5, and an empty body gives 0.
std::string CannedReply(const std::string& StatusLine, const std::string& Body,
                        const std::string& ExtraHeaders = std::string()) {
    return StatusLine + "\r\nContent-Type: text/plain\r\n" + ExtraHeaders +
           "Content-Length: " + std::to_string(Body.size()) + "\r\nConnection: close\r\n\r\n" +
           Body;
}

// Serves one canned reply per request on 127.0.0.1, or stays silent. Runs on
// the test's thread: the client's wait lets it work. Stops with the object.
class TTestHttpServer {
public:
    // Port 0 lets the system choose a free port, and Listening records whether that worked. One
    // newConnection signal can stand for several sockets, so the handler takes them until none is
    // pending.
    TTestHttpServer() {
        Listening = Server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&Server, &QTcpServer::newConnection, &Server, [this] {
            while (QTcpSocket* Socket = Server.nextPendingConnection())
                Accept(Socket); // the server owns the socket
        });
    }

    quint16 Port() const { return Server.serverPort(); }
    std::string Host() const { return "127.0.0.1:" + std::to_string(Port()); }
    std::string Url(const std::string& Path) const { return "http://" + Host() + Path; }

    bool Listening = false;
    // When true, a request is still recorded but never answered and its socket stays open, so the
    // client can only end by its time-out.
    bool Silent = false;
    // Replies in turn; the last one is repeated.
    std::deque<std::string> Replies{CannedReply("HTTP/1.1 200 OK", "hello")};
    // The first line of each request, e.g. "GET /x HTTP/1.1", in the order requests arrived.
    std::vector<std::string> RequestLines;
    int RequestCount() const { return static_cast<int>(RequestLines.size()); }

private:
    void Accept(QTcpSocket* Socket) {
        // The buffer is shared with the lambda so it persists across readyRead calls on the same
        // socket; it waits for the blank line that ends the headers and ignores any request body.
        auto Received = std::make_shared<QByteArray>();
        QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket, Received] {
            Received->append(Socket->readAll());
            const qsizetype End = Received->indexOf("\r\n\r\n");
            if (End < 0)
                return;
            RequestLines.push_back(Received->left(Received->indexOf("\r\n")).toStdString());
            Received->clear();
            if (Silent)
                return;
            // The front reply is copied, and it is removed only while another stays behind, so the
            // last reply answers every later request.
            const std::string Reply = Replies.front();
            if (Replies.size() > 1)
                Replies.pop_front();
            Socket->write(Reply.data(), static_cast<qint64>(Reply.size()));
            // Qt closes only after the written data has gone out, which matches the "Connection:
            // close" of the canned replies.
            Socket->disconnectFromHost();
        });
    }

    QTcpServer Server;
};

// A port on 127.0.0.1 that nothing listens on.
quint16 ClosedPort() {
    // Binding port 0 and closing at once yields a port that was free a moment ago; 0 means no port
    // could be had, which the callers assert against.
    QTcpServer Probe;
    if (!Probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 Port = Probe.serverPort();
    Probe.close();
    return Port;
}

} // namespace

TEST(QtHttpClient, GetGivesStatusHeaderAndBody) {
    TTestHttpServer Server;
    ASSERT_TRUE(Server.Listening);
    TQtHttpClient Client;
    struct Case {
        std::string Reply;
        int Status;
        int Code;
        std::string Body;
    };
    // Code is what HttpStatusFromHeader gives for each status: 200 gives 0, 404 gives 5, 500 gives
    // 6 and 302 gives 7. The 302 is expected as a status of its own, not followed.
    const Case Cases[] = {
        {CannedReply("HTTP/1.1 200 OK", "line 1\r\nline 2", "X-Test: yes\r\n"), 200, 0,
         "line 1\r\nline 2"},
        {CannedReply("HTTP/1.1 404 Not Found", "<p>missing</p>"), 404, 5, "<p>missing</p>"},
        {CannedReply("HTTP/1.0 500 Internal Server Error", ""), 500, 6, ""},
        {CannedReply("HTTP/1.1 302 Found", "", "Location: /elsewhere\r\n"), 302, 7, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Status);
        // One reply per case, so each Get is answered by its own case's reply.
        Server.Replies = {C.Reply};
        const THttpResponse R = Client.Get(Server.Url("/file.ram"), HttpTimeoutMs, "", 0);
        EXPECT_TRUE(R.Connected) << R.Error;
        EXPECT_EQ(R.Status, C.Status);
        EXPECT_EQ(R.Body, C.Body);
        // Even the HTTP/1.0 reply of the 500 case is expected to give a header that starts with
        // "HTTP/1.1 500".
        EXPECT_EQ(R.Header.rfind("HTTP/1.1 " + std::to_string(C.Status), 0), 0u) << R.Header;
        EXPECT_EQ(TQRemoteAudio::HttpStatusFromHeader(R.Header), C.Code);
        // Only the 200 case sends X-Test, so the header must hold it there and nowhere else.
        EXPECT_EQ(R.Header.find("X-Test: yes\r\n") != std::string::npos, C.Status == 200);
    }
    EXPECT_EQ(Server.RequestCount(), 4);
    EXPECT_EQ(Server.RequestLines[0], "GET /file.ram HTTP/1.1");
}

TEST(QtHttpClient, SilentServerEndsAtTheTimeOutWhileEventsRun) {
    TTestHttpServer Server;
    ASSERT_TRUE(Server.Listening);
    Server.Silent = true;
    bool TimerRan = false;
    // The timer at 100 ms can only fire inside the 300 ms wait if the client runs the event loop
    // while it waits; the server also needs that loop to take the connection at all.
    QTimer::singleShot(100, [&TimerRan] { TimerRan = true; });

    const THttpResponse R = TQtHttpClient().Get(Server.Url("/x"), 300, "", 0);

    EXPECT_FALSE(R.Connected);
    EXPECT_EQ(R.Error, "Time-out");
    // One request arrived although none was answered, so the time-out comes from the silence and
    // not from a failed connection.
    EXPECT_EQ(Server.RequestCount(), 1);
    EXPECT_TRUE(TimerRan) << "timers (and painting) go on during the wait";
}

TEST(QtHttpClient, NoServerMeansNotConnected) {
    const quint16 Port = ClosedPort();
    ASSERT_NE(Port, 0);
    TQtHttpClient Client;
    const THttpResponse R =
        Client.Get("http://127.0.0.1:" + std::to_string(Port) + "/x", HttpTimeoutMs, "", 0);
    EXPECT_FALSE(R.Connected);
    EXPECT_FALSE(R.Error.empty());
    // A refused connection must end with its own error, well before HttpTimeoutMs.
    EXPECT_NE(R.Error, "Time-out") << "a refusal ends the request at once";
    EXPECT_TRUE(R.Body.empty());

    // Addresses the client cannot use at all.
    for (const char* Url : {"", "not an address", "http:///x"}) {
        SCOPED_TRACE(Url);
        EXPECT_FALSE(Client.Get(Url, HttpTimeoutMs, "", 0).Connected);
    }
    TTestHttpServer Server;
    // A proxy host with port 0 must fail before anything reaches the server, as the request count
    // of 0 then checks.
    EXPECT_FALSE(Client.Get(Server.Url("/x"), HttpTimeoutMs, "127.0.0.1", 0).Connected)
        << "a proxy without a usable port";
    EXPECT_EQ(Server.RequestCount(), 0);
}

TEST(QtHttpClient, RequestsGoThroughTheProxyWhenOneIsGiven) {
    TTestHttpServer Proxy;
    ASSERT_TRUE(Proxy.Listening);
    Proxy.Replies = {CannedReply("HTTP/1.1 200 OK", "via proxy")};
    const THttpResponse R = TQtHttpClient().Get("http://recitation.invalid/Quran_RAM/y.ram",
                                                HttpTimeoutMs, "127.0.0.1", Proxy.Port());
    EXPECT_TRUE(R.Connected) << R.Error;
    EXPECT_EQ(R.Body, "via proxy");
    ASSERT_EQ(Proxy.RequestCount(), 1);
    EXPECT_EQ(Proxy.RequestLines[0], "GET http://recitation.invalid/Quran_RAM/y.ram HTTP/1.1");
}

class QtRecitationTest : public ::testing::Test {
protected:
    // The audio index is written before LoadAudioIndex reads it, and OpenFile is replaced so that
    // opened paths are recorded rather than opened.
    void SetUp() override {
        ResetAppGlobals();
        ResetVerification();
        SetAppPath(Dir.Path());
        ASSERT_TRUE(WriteAudioIndex(Dir.File("QRemoteAud.dbx"), DefaultAudioVerseFiles()));
        ASSERT_TRUE(Server.Listening);
        Audio.LoadAudioIndex();
        Audio.SetCacheFolder(Dir.File("Cache"));
        Audio.SetServer(Server.Host());
        Audio.SetHttpClient(&Client);
        Audio.OpenFile = [this](const std::string& Path) {
            Opened.push_back(Path);
            return true;
        };
    }
    void TearDown() override { ResetAppGlobals(); }

    TTempDir Dir;
    TFakeShell FakeShell;
    TTestHttpServer Server;
    TQtHttpClient Client;
    TQRemoteAudio Audio;
    std::vector<std::string> Opened;
};

TEST_F(QtRecitationTest, PathWithoutLeadingSlashIsSentWithOne) {
    std::string Body, Header;
    // The default reply answers, so a result of 0 comes with the body "hello".
    EXPECT_EQ(Audio.HttpGet(Server.Host(), "Quran_RAM/x", "", "", Body, Header), 0);
    EXPECT_EQ(Body, "hello");
    ASSERT_EQ(Server.RequestCount(), 1);
    EXPECT_EQ(Server.RequestLines[0], "GET /Quran_RAM/x HTTP/1.1");
}

TEST_F(QtRecitationTest, FetchedRecitationIsCachedAndLaterClicksNeedNoRequest) {
    // The 404 answers the first click and the 200, being last, answers every later request.
    Server.Replies = {CannedReply("HTTP/1.1 404 Not Found", "no such file"),
                      CannedReply("HTTP/1.1 200 OK", "rtsp://media.example/002255.rm\n")};
    const std::string Local = Dir.File("Cache/002255.ram");

    // "002.255" maps to the cache file 002255.ram; the 404 must leave one message, no file and
    // nothing opened.
    Audio.PlayVerseRef("002.255");
    ASSERT_EQ(FakeShell.Messages.size(), 1u);
    EXPECT_NE(FakeShell.Messages[0].Text.find("\"Not Found on Server\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Local));
    EXPECT_TRUE(Opened.empty());

    Audio.PlayVerseRef("002.255");
    // The body's "\n" ending is stored as "\r\n".
    EXPECT_EQ(Dir.Read("Cache/002255.ram"), "rtsp://media.example/002255.rm\r\n");
    Audio.PlayVerseRef("002.255");

    // The third click is served from the cache, so there are still only two requests, and both
    // successful clicks open the same local file.
    EXPECT_EQ(Server.RequestCount(), 2);
    EXPECT_EQ(Server.RequestLines[1], "GET /Quran_RAM/002255.ram HTTP/1.1");
    EXPECT_EQ(Opened, (std::vector<std::string>{Local, Local}));
    EXPECT_EQ(FakeShell.Messages.size(), 1u);
}

TEST_F(QtRecitationTest, OnlyAWholeRecitationReplyIsCached) {
    const std::string Chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    // Each reply here is either broken off (100 bytes announced but 13 sent, or a chunk of 5
    // announced and never sent), empty, or an HTML page, and each must give one "Status Unknown"
    // error with no cache file and nothing opened.
    const std::string Refused[] = {
        // Broken off: shorter than announced; a chunk announced, never sent.
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nrtsp://a/1.rm",
        Chunked + "5",
        CannedReply("HTTP/1.1 200 OK", ""),
        CannedReply("HTTP/1.1 200 OK", "<p>Please log in</p>", "Content-Type: text/html\r\n"),
        CannedReply("HTTP/1.1 200 OK", "\r\n<!DOCTYPE html><html>Error</html>"),
    };
    for (const std::string& Reply : Refused) {
        SCOPED_TRACE(Reply);
        FakeShell.Messages.clear();
        Server.Replies = {Reply};
        Audio.PlayVerse(1, 1);
        ASSERT_EQ(FakeShell.Messages.size(), 1u);
        EXPECT_EQ(FakeShell.Messages[0].Heading, "Remote Recitation Server Error");
        EXPECT_NE(FakeShell.Messages[0].Text.find("\"Status Unknown\""), std::string::npos)
            << FakeShell.Messages[0].Text;
        EXPECT_FALSE(std::filesystem::exists(Dir.File("Cache/001001.ram")));
        EXPECT_TRUE(Opened.empty());
    }
    // A whole one, chunked or not, is kept and opened.
    FakeShell.Messages.clear();
    Server.Replies = {Chunked + "d\r\nrtsp://a/1.rm\r\n0\r\n\r\n"};
    Audio.PlayVerse(1, 1);
    EXPECT_TRUE(FakeShell.Messages.empty());
    EXPECT_EQ(Dir.Read("Cache/001001.ram"), "rtsp://a/1.rm\r\n");
    EXPECT_EQ(Opened.size(), 1u);
}

TEST(QtHttpClient, ReplyThatIsNoHttpIsAnAnswerOfItsOwn) {
    TTestHttpServer Server;
    ASSERT_TRUE(Server.Listening);
    Server.Replies = {"SSH-2.0-OpenSSH_9.2\r\n"};
    const THttpResponse R = TQtHttpClient().Get(Server.Url("/x"), HttpTimeoutMs, "", 0);
    // An answer that is not HTTP sets NotHttp, while a refused connection, where nobody answered,
    // leaves it false.
    EXPECT_FALSE(R.Connected);
    EXPECT_TRUE(R.NotHttp);

    const quint16 Port = ClosedPort();
    ASSERT_NE(Port, 0);
    const THttpResponse None = TQtHttpClient().Get(
        "http://127.0.0.1:" + std::to_string(Port) + "/x", HttpTimeoutMs, "", 0);
    EXPECT_FALSE(None.NotHttp) << "nobody answered";
}
