// The search indexes in the running program: built in the background after
// start-up with their progress on the status line, used by searches once
// ready, and the index files of collections no longer installed removed; a
// cache folder that cannot be written gives one message on the status line,
// no window, and searches that still find everything.
#include "ProgramFixture.h"
#include "hadith/CollectionManager.h"
#include "search/SearchIndex.h"
#include "search/SearchIndexes.h"
#include "search/SearchRun.h"
#include "ui/controls/QtShell.h"

#include <QStatusBar>

#include <set>
#include <thread>

namespace {

class IndexStatusTest : public ProgramFixture {
protected:
    // Distinct texts the status line's index label showed until Done.
    std::vector<std::string> Watch(TfrmMain& Main, const std::function<bool()>& Done) {
        auto* Label = Main.StatusBar->findChild<QLabel*>("lblIndexStatus");
        EXPECT_TRUE(Label);
        std::vector<std::string> Seen;
        auto Look = [&] {
            const std::string Text = Label->isVisible() ? Label->text().toStdString() : "";
            if (!Text.empty() && (Seen.empty() || Seen.back() != Text))
                Seen.push_back(Text);
        };
        for (int Waited = 0; Label && Waited < 30000 && !Done(); Waited += 5) {
            QTest::qWait(5);
            Look();
        }
        EXPECT_TRUE(Done());
        if (Label)
            Look();
        return Seen;
    }

    std::vector<int> Search(const char* Text) {
        TSearchRun Run;
        Run.Options = [Text] { return TSearchOptions(Text, false, true); };
        Run.Run(*HadithCollManager.FindCollection("Fenwir (English)"), true);
        std::vector<int> Numbers;
        for (const TSearchHit& Hit : Run.Hits())
            Numbers.push_back(Hit.Number);
        return Numbers;
    }

    TTempDir Cache;
};

} // namespace

TEST_F(IndexStatusTest, IndexesAreBuiltAfterStartUpWithTheirProgressOnTheStatusLine) {
    TScopedEnv CacheHome("XDG_CACHE_HOME", Cache.Path());
    TfrmMain& Main = Start();
    const std::vector<int> Scanned = Search("prayer");
    const THadithHelper* Fenwir = HadithCollManager.FindCollection("Fenwir (English)");
    ASSERT_TRUE(Fenwir);
    const std::vector<std::string> Seen =
        Watch(Main, [&] { return SearchIndexes && SearchIndexes->IndexOf(*Fenwir) != nullptr; });
    bool SaidProgress = false;
    for (const std::string& Text : Seen)
        SaidProgress = SaidProgress || Text.rfind("Indexing ", 0) == 0;
    EXPECT_TRUE(SaidProgress) << (Seen.empty() ? "" : Seen.front());
    EXPECT_TRUE(Headings.empty());
    EXPECT_TRUE(std::filesystem::exists(Cache.Path() + "Tarvix/index"));
    EXPECT_FALSE(Scanned.empty());
    EXPECT_EQ(Search("prayer"), Scanned);
}

TEST_F(IndexStatusTest, ACacheThatCannotBeWrittenIsOneMessageOnTheStatusLine) {
    // A file stands where the cache folder should be.
    const std::string Blocked = Cache.Write("blocked", "a file");
    TScopedEnv CacheHome("XDG_CACHE_HOME", Blocked);
    TfrmMain& Main = Start();
    const std::vector<int> Scanned = Search("prayer");
    const std::vector<std::string> Seen = Watch(Main, [&] {
        return SearchIndexes &&
               !Main.StatusBar->findChild<QLabel*>("lblIndexStatus")->text().isEmpty();
    });
    std::set<std::string> Said;
    for (const std::string& Text : Seen)
        if (Text.find("could not be built") != std::string::npos)
            Said.insert(Text.substr(0, Text.find(';')));
    SearchIndexes->WaitIdle();
    QTest::qWait(50);
    auto* Label = Main.StatusBar->findChild<QLabel*>("lblIndexStatus");
    EXPECT_TRUE(Label->text().contains("could not be built"));
    // The first collection's message stays: the others failed alike.
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Label->text().toStdString(), Seen.back());
    // One message, though every collection failed alike, and never a window.
    EXPECT_EQ(Said.size(), 1u);
    EXPECT_TRUE(Headings.empty());
    EXPECT_EQ(Search("prayer"), Scanned);
}

TEST_F(IndexStatusTest, TheCheckAfterStartUpRemovesTheIndexesOfCollectionsNoLongerInstalled) {
    TScopedEnv CacheHome("XDG_CACHE_HOME", Cache.Path());
    const std::string Folder = Cache.Path() + "Tarvix/index/";
    std::filesystem::create_directories(Folder);
    const std::string Stale = Cache.Write("Tarvix/index/Aa0.idx", "of a removed collection");
    const std::string Other = Cache.Write("Tarvix/index/notes.txt", "not the index's");
    TfrmMain& Main = Start();
    Watch(Main, [] { return SearchIndexes != nullptr; });
    SearchIndexes->WaitIdle();
    EXPECT_FALSE(std::filesystem::exists(Stale));
    EXPECT_TRUE(std::filesystem::exists(Other));
    const THadithHelper* Fenwir = HadithCollManager.FindCollection("Fenwir (English)");
    ASSERT_TRUE(Fenwir);
    const std::shared_ptr<TSearchIndex> Index = SearchIndexes->IndexOf(*Fenwir);
    ASSERT_TRUE(Index);
    EXPECT_TRUE(std::filesystem::exists(Index->FileName()));
}

TEST(QtShellThreads, ReportsFromAWorkerThreadNeverReachTheWindows) {
    // A collection the index worker loads reports its loading like any other.
    TQtShell Shell;
    int Calls = 0;
    Shell.OnLoadCaption = [&](const std::string&) { ++Calls; };
    Shell.OnProgressMax = [&](int) { ++Calls; };
    Shell.OnProgressPos = [&](int) { ++Calls; };
    Shell.OnVerifyStatus = [&](const std::string&) { ++Calls; };
    std::thread([&] {
        Shell.SetLoadCaption("Loading...");
        Shell.SetProgressMax(5);
        Shell.SetProgressPos(1);
        Shell.SetVerifyStatus("x");
        Shell.ProcessEvents();
    }).join();
    EXPECT_EQ(Calls, 0);
    Shell.SetLoadCaption("Loading...");
    EXPECT_EQ(Calls, 1);
}
