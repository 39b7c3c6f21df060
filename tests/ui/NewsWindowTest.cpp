// The news window against a news server of the test on 127.0.0.1: the tree
// each kind of reply gives, clicks on its nodes, requests that fail or never
// end, the start-up option and the update timer.
#include "ui/online/NewsWindow.h"

#include "LocalHttpServer.h"
#include "base/HtmlHelpers.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvTreeView.h"
#include "ui/controls/SchemePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A reply counts as data only with this line in it. SitesBody shows the match ignores letter case
// and surrounding blanks.
const std::string Marker = "<[Velorin Direct - Data Service]>";
const std::string NewsRequest = "GET /cgi-bin/QuarvelNewsBlock.cgi?N=3 HTTP/1.1";
const std::string SitesRequest = "GET /cgi-bin/QuarvelDirect.cgi HTTP/1.1";

// Marker line, then the folder's page address, then key<|>address<|>title lines. Key 7 becomes
// node data 7. Key x is no number, so "T" gets data 0, and clicking it opens nothing.
const std::string NewsBody = Marker + "\r\nhttp://news.example/page\r\n" +
                             "7<|>http://news.example/7<|>Title\r\n"
                             "x<|>http://news.example/x<|>T\r\n";
// After the list address come anchor<|>caption lines. Clicking "Questions" opens the list address
// with "#faq" appended.
const std::string SitesBody = "  <[velorin direct - DATA SERVICE]>  \r\n"
                              "http://sites.example/list\r\nfaq<|>Questions\r\n";

// Answers the news script with NewsReply and the sites script with
// SitesReply (whole replies; nullopt: no answer).
TLocalHttpServer::THandler Scripts(std::optional<std::string> NewsReply,
                                   std::optional<std::string> SitesReply) {
    // Any request line without NewsScriptPath gets SitesReply, including requests that only check
    // whether the server answers.
    return [NewsReply, SitesReply](const std::string& Line) {
        return Line.find(NewsScriptPath) != std::string::npos ? NewsReply : SitesReply;
    };
}

std::optional<std::string> Ok(const std::string& Body) {
    return HttpReply("HTTP/1.1 200 OK", Body);
}

constexpr int ShortTimeoutMs = 300;

class NewsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Server.Listening);
        News.ServerHost = Server.Host();
        // A server that never answers costs a short wait, not the real one.
        News.NewsManager.TimeoutMs = ShortTimeoutMs;
        // Records addresses instead of launching a browser; returning true reports the open as
        // done.
        News.UrlOpener = [this](const std::string& Address) {
            Opened.push_back(Address);
            return true;
        };
        News.OnStartupOptionChanged = [this](bool Value) { OptionEvents.push_back(Value); };
    }

    // The tree as "caption [data]" lines, two blanks per level.
    std::string TreeDump() const {
        std::string Out;
        // std::function lets the lambda call itself for each child. Nodes whose data is 0 are
        // dumped without brackets.
        std::function<void(QTreeWidgetItem*, int)> Walk = [&](QTreeWidgetItem* Item, int Level) {
            const intptr_t Data = News.trvNews->Data(Item);
            Out += std::string(static_cast<size_t>(Level) * 2, ' ') + Item->text(0).toStdString() +
                   (Data != 0 ? " [" + std::to_string(Data) + "]" : std::string()) + "\n";
            for (int I = 0; I < Item->childCount(); ++I)
                Walk(Item->child(I), Level + 1);
        };
        for (int I = 0; I < News.trvNews->topLevelItemCount(); ++I)
            Walk(News.trvNews->topLevelItem(I), 0);
        return Out;
    }

    QTreeWidgetItem* FindNode(const QString& Caption) const {
        const auto Found = News.trvNews->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
        return Found.isEmpty() ? nullptr : Found.front();
    }

    // Clicks a node with the mouse; what it opened.
    std::vector<std::string> ClickNode(const QString& Caption) {
        Opened.clear();
        QTreeWidgetItem* Item = FindNode(Caption);
        EXPECT_NE(Item, nullptr) << Caption.toStdString();
        if (!Item)
            return Opened;
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree widget itself.
        const QRect Place = News.trvNews->visualItemRect(Item);
        QTest::mouseClick(News.trvNews->viewport(), Qt::LeftButton, Qt::NoModifier, Place.center());
        // Proves the click really landed on the node, so an empty Opened means the node opened
        // nothing, not that the click missed.
        EXPECT_EQ(News.trvNews->currentItem(), Item);
        return Opened;
    }

    void ShowWindow() {
        News.show();
        // Clicks reach only a window that the window system has exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&News));
    }

    TLocalHttpServer Server;
    TfrmNews News;
    std::vector<std::string> Opened;
    std::vector<bool> OptionEvents;
};

} // namespace

TEST_F(NewsWindowTest, RepliesFillTheTreeAndClickedNodesOpenTheirPages) {
    Server.Handler = Scripts(Ok(NewsBody), Ok(SitesBody));
    std::vector<std::pair<std::string, bool>> DuringRequests; // status text, button enabled
    // Runs as each request arrives, which records what the window shows while the update is still
    // under way.
    Server.OnRequest = [this, &DuringRequests] {
        DuringRequests.emplace_back(News.StatusText->text().toStdString(),
                                    News.btnUpdate->isEnabled());
    };
    ShowWindow();
    QTest::mouseClick(News.btnUpdate, Qt::LeftButton);

    // One click asks for the news first and then the sites.
    EXPECT_EQ(Server.RequestLines, (std::vector<std::string>{NewsRequest, SitesRequest}));
    const std::pair<std::string, bool> Busy{"Connecting to Velorin Server", false};
    EXPECT_EQ(DuringRequests, (std::vector<std::pair<std::string, bool>>{Busy, Busy}));
    EXPECT_EQ(News.StatusText->text(), "");
    EXPECT_TRUE(News.btnUpdate->isEnabled());

    // Both roots and the site entry carry negative data (-10, -20, -40); news items carry their
    // key.
    EXPECT_EQ(TreeDump(), "Project News [-10]\n"
                          "  Title [7]\n"
                          "  T\n"
                          "Internet Sites [-20]\n"
                          "  Questions [-40]\n");
    for (const char* Root : {"Project News", "Internet Sites"}) {
        ASSERT_NE(FindNode(Root), nullptr);
        EXPECT_TRUE(FindNode(Root)->isExpanded());
        EXPECT_FALSE(FindNode(Root)->icon(0).isNull());
    }

    // A root opens the page address taken from the second line of its reply.
    const std::pair<QString, std::string> Clicks[] = {
        {"Title", "http://news.example/7"},
        {"T", ""}, // no key
        {"Questions", "http://sites.example/list#faq"},
        {"Project News", "http://news.example/page"},
        {"Internet Sites", "http://sites.example/list"},
    };
    for (const auto& [Caption, Address] : Clicks) {
        SCOPED_TRACE(Caption.toStdString());
        EXPECT_EQ(ClickNode(Caption),
                  Address.empty() ? std::vector<std::string>{} : std::vector<std::string>{Address});
    }
}

TEST_F(NewsWindowTest, AnswersWithoutTheMarkerShowServerBusy) {
    // A 404 carrying the full NewsBody still fails, so a reply is only read when its status is OK.
    // The SSH banner has no HTTP status line at all.
    const std::optional<std::string> Replies[] = {
        Ok("<html><body>Service Unavailable</body></html>"),
        Ok(""),
        HttpReply("HTTP/1.1 404 Not Found", "no such script"),
        HttpReply("HTTP/1.1 500 Internal Server Error", "try later"),
        // An error page that starts like news, and an answer that is no HTTP.
        HttpReply("HTTP/1.1 404 Not Found", NewsBody),
        std::string("SSH-2.0-OpenSSH_9.2\r\n"),
    };
    for (const auto& Reply : Replies) {
        SCOPED_TRACE(*Reply);
        Server.Handler = Scripts(Reply, Reply);
        // Both scripts get the same bad reply, and the tree then holds a single node instead of
        // two folders.
        News.UpdateNews();
        EXPECT_EQ(TreeDump(), "Server Busy/Unavailable\n");
        EXPECT_EQ(ClickNode("Server Busy/Unavailable"), std::vector<std::string>{});
    }
}

// When only the news reply fails, the news folder stays in the tree with no children and the sites
// still show.
TEST_F(NewsWindowTest, FailedNewsRequestLeavesAnEmptyNewsFolderBesideTheSites) {
    Server.Handler = Scripts(Ok("busy"), Ok(SitesBody));
    News.UpdateNews();
    EXPECT_EQ(TreeDump(), "Project News [-10]\nInternet Sites [-20]\n  Questions [-40]\n");
}

TEST_F(NewsWindowTest, ClosedPortShowsNoConnection) {
    // 0 means no closed port could be found, and the test cannot run without one.
    const quint16 Port = ClosedLocalPort();
    ASSERT_NE(Port, 0);
    News.ServerHost = "127.0.0.1:" + std::to_string(Port);
    News.UpdateNews();
    EXPECT_EQ(TreeDump(), "Internet connection unavailable\n");
    EXPECT_TRUE(News.btnUpdate->isEnabled());

    // Nothing shows the window when the server cannot be reached.
    News.ShowNewsIfConnected();
    EXPECT_FALSE(News.isVisible());
}

TEST_F(NewsWindowTest, ServerThatNeverAnswersEndsAtTheTimeOuts) {
    // With no answer, every request ends at ShortTimeoutMs. The reachability check and the update
    // together leave three request lines.
    Server.Handler = Scripts(std::nullopt, std::nullopt);
    EXPECT_FALSE(News.IsServerReachable());
    News.UpdateNews();
    EXPECT_EQ(TreeDump(), "Internet connection unavailable\n");
    EXPECT_EQ(Server.RequestLines.size(), 3u);
}

TEST_F(NewsWindowTest, ShowNewsIfConnectedShowsAndUpdatesWhenTheServerAnswers) {
    Server.Handler = Scripts(Ok(NewsBody), Ok(SitesBody));
    News.ShowNewsIfConnected();
    EXPECT_TRUE(News.isVisible());
    // The first sites request is the reachability check made before the window shows. The news and
    // sites pair after it is the update.
    EXPECT_EQ(Server.RequestLines,
              (std::vector<std::string>{SitesRequest, NewsRequest, SitesRequest}));
    EXPECT_NE(FindNode("Title"), nullptr);
    News.close();
}

TEST_F(NewsWindowTest, StartUpOptionAndUpdateTimer) {
    EXPECT_TRUE(News.tmrNewsUpdate->isActive()) << "runs from creation, window hidden";
    // 300000 ms, so an update runs every five minutes.
    EXPECT_EQ(News.tmrNewsUpdate->interval(), 300000);

    TTxPrefs P;
    P.NewsOnStart = true;
    News.ApplyPrefs(P);
    EXPECT_TRUE(News.ShowAtStartup);
    ShowWindow();
    EXPECT_TRUE(News.chkStartUp->isChecked());
    EXPECT_TRUE(OptionEvents.empty()) << "showing the window raises nothing";

    QTest::mouseClick(News.chkStartUp, Qt::LeftButton);
    EXPECT_FALSE(News.ShowAtStartup);
    EXPECT_EQ(OptionEvents, std::vector<bool>{false});

    // Closing stops the timer and reports the option once more, still false.
    News.close();
    EXPECT_FALSE(News.tmrNewsUpdate->isActive());
    EXPECT_EQ(OptionEvents, (std::vector<bool>{false, false}));

    // Showing again ticks the box as the option now stands.
    News.ShowAtStartup = true;
    ShowWindow();
    EXPECT_TRUE(News.chkStartUp->isChecked());

    // An update starts the stopped timer again, and its ticks update.
    Server.Handler = Scripts(Ok(NewsBody), Ok(SitesBody));
    News.UpdateNews();
    EXPECT_TRUE(News.tmrNewsUpdate->isActive());
    // A 20 ms interval lets a tick arrive quickly. The UpdateNews above already sent two requests,
    // so a count of four or more proves a tick updated.
    News.tmrNewsUpdate->setInterval(20);
    News.tmrNewsUpdate->start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Server.RequestLines.size() >= 4; }, 5000));
    News.tmrNewsUpdate->stop();
    News.close();
}

TEST_F(NewsWindowTest, TimerUpdateRunsInTheBackgroundWhileTheWindowTakesInput) {
    // The news script never answers: its request ends at the time-out.
    Server.Handler = Scripts(std::nullopt, Ok(SitesBody));
    ShowWindow();
    // Calls the timer slot directly. It returns while the requests are still open, so the checks
    // below see the update in progress.
    News.tmrNewsUpdateTimer();
    // Back before the server could have answered: the update still runs.
    EXPECT_FALSE(News.btnUpdate->isEnabled());
    EXPECT_EQ(News.StatusText->text(), "Connecting to Velorin Server");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Server.RequestLines.empty(); }, 2000));

    // Input while the update goes on, as the window system delivers it.
    const QPoint Box = News.chkStartUp->mapTo(&News, News.chkStartUp->rect().center());
    const bool Before = News.chkStartUp->isChecked();
    // The click goes through the window handle, so it travels the same event path as real input.
    // It is only handled if the event loop keeps running during the update. Box was mapped into
    // the window's coordinates for this reason.
    QTest::mouseClick(News.windowHandle(), Qt::LeftButton, {}, Box);
    EXPECT_NE(News.chkStartUp->isChecked(), Before);
    EXPECT_EQ(OptionEvents, std::vector<bool>{!Before});
    News.UpdateNews(); // Update starts nothing while an update is under way
    EXPECT_FALSE(News.btnUpdate->isEnabled()) << "still updating";
    EXPECT_EQ(Server.RequestLines.size(), 1u);

    // The result shows as after an update by hand.
    ASSERT_TRUE(QTest::qWaitFor([this] { return News.btnUpdate->isEnabled(); }, 3 * HttpTimeoutMs));
    EXPECT_EQ(Server.RequestLines, (std::vector<std::string>{NewsRequest, SitesRequest}));
    EXPECT_EQ(TreeDump(), "Project News [-10]\nInternet Sites [-20]\n  Questions [-40]\n");
    EXPECT_EQ(News.StatusText->text(), "");
    News.close();
}

// Gone keeps the default time-out, so its request is still pending when the window is destroyed at
// the end of the block.
TEST_F(NewsWindowTest, BackgroundUpdateEndsQuietlyWithTheWindow) {
    Server.Handler = Scripts(std::nullopt, std::nullopt);
    {
        TfrmNews Gone;
        Gone.ServerHost = Server.Host();
        Gone.UpdateNewsInBackground();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Server.RequestLines.empty(); }, 2000));
    }
    // Lets queued events run after the destruction; the test passes if nothing answers into the
    // freed window.
    QTest::qWait(50); // nothing may answer into the destroyed window
}

TEST_F(NewsWindowTest, ApplyPrefsColoursTheTreeAndTheHeading) {
    TTxPrefs P;
    P.NewsOnStart = false;
    P.ColorWordHL = 4;
    P.ColorScheme = 3;
    News.ShowAtStartup = true;
    News.ApplyPrefs(P);
    // Colour index 4 matches ColorWordHL, the value the tree's hot-track colour is expected to
    // follow.
    const TColour Purple = SchemeColour(4);
    EXPECT_EQ(News.trvNews->HotTrackColor, QColor(Purple.R, Purple.G, Purple.B));
    EXPECT_EQ(News.spnlName->Scheme(), 3);
    // NewsOnStart false overrides the true set just before ApplyPrefs.
    EXPECT_FALSE(News.ShowAtStartup);
}
