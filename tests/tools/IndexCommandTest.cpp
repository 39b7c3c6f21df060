// The index command of tarvix-pack and the search command's use of what it
// builds: an index is built once, reported ready after, built again when
// damaged, and a search through it prints what a scan prints.
#include "hadith/CollectionWriter.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Builds an in-memory collection in group GROUP with one record per text, each under the chain "A
// chain"; Format sets its text format.
TCollectionSource Collection(const std::string& Name, const std::string& Format,
                             const std::vector<std::string>& Texts) {
    TCollectionSource S;
    S.ID = "GROUP";
    S.Name = Name;
    S.TextFormat = Format;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    for (const std::string& Text : Texts)
        S.Records.push_back({"A chain", Text});
    return S;
}

// How many output lines end with State.
int Lines(const std::string& Out, const std::string& State) {
    int Count = 0;
    std::istringstream In(Out);
    for (std::string Line; std::getline(In, Line);)
        Count += Line.find('\t' + State) != std::string::npos;
    return Count;
}

} // namespace

TEST(IndexCommand, BuildsChecksAndRebuildsAndSearchUsesTheIndex) {
    const std::string Tool = FindPackTool();
    if (Tool.empty())
        GTEST_SKIP() << "tarvix-pack is not built beside the tests";
    TTempDir Dir;
    // Points the cache at this test's temporary folder, which is where the index files land, below
    // cache/Tarvix/index.
    const TScopedEnv Cache("XDG_CACHE_HOME", Dir.File("cache"));
    const std::string Prog = Dir.File("prog/");
    const std::string User = Dir.File("user/");
    fs::create_directories(Prog);
    fs::create_directories(User);
    ASSERT_TRUE(WriteCollectionFile(
        Prog + "Plain.dbh", Collection("Plain One", "PLAIN",
                                       {"They pray.", "prayer time", "nothing", "\"50%\" OR *"})));
    ASSERT_TRUE(WriteCollectionFile(Prog + "Refs.dbh", Collection("Refs", "NCR", {"pray"})));
    ASSERT_TRUE(WriteCollectionFile(User + "Mine.dbh", Collection("Mine", "PLAIN", {"my prayer"})));
    auto Index = [&](std::vector<std::string> Args) {
        Args.insert(Args.begin(), {"index", Prog, "--user", User});
        return RunTool(Tool, Args, Dir.Path());
    };

    // Before any build, --check exits 1: the two PLAIN collections are missing, and the NCR one
    // cannot be indexed.
    TToolRun R = Index({"--check"});
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(Lines(R.Out, "missing"), 2) << R.Out;
    EXPECT_EQ(Lines(R.Out, "not indexed: not plain text"), 1) << R.Out;
    // Building creates just the two missing indexes; a second check then finds both ready and
    // exits 0.
    R = Index({});
    EXPECT_EQ(R.Status, 0) << R.Out << R.Err;
    EXPECT_EQ(Lines(R.Out, "built (was missing)"), 2) << R.Out;
    R = Index({"--check"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(Lines(R.Out, "ready"), 2) << R.Out;

    // Each search runs through the index and again with --no-index, and the outputs must match;
    // the quoted, percent, OR and star text makes sure characters that look like query syntax give
    // the same result both ways.
    const std::vector<std::vector<std::string>> Searches = {
        {Prog + "Plain.dbh", "pray"},
        {Prog + "Plain.dbh", "pray", "--whole-word"},
        {Prog + "Plain.dbh", "\"50%\" OR", "--whole-word"},
        {Prog + "Plain.dbh", "absent text"},
    };
    for (const auto& Search : Searches) {
        std::vector<std::string> Args{"search"};
        Args.insert(Args.end(), Search.begin(), Search.end());
        const TToolRun WithIndex = RunTool(Tool, Args, Dir.Path());
        Args.push_back("--no-index");
        const TToolRun Scan = RunTool(Tool, Args, Dir.Path());
        EXPECT_EQ(WithIndex.Status, 0);
        EXPECT_EQ(WithIndex.Out, Scan.Out) << Search[1];
    }

    // Cut short: reported, then built again.
    for (const auto& Entry : fs::directory_iterator(Dir.File("cache/Tarvix/index")))
        fs::resize_file(Entry.path(), fs::file_size(Entry.path()) / 2);
    // Each index file was cut to half its size, so both are reported damaged and then rebuilt.
    R = Index({"--check"});
    EXPECT_EQ(Lines(R.Out, "damaged"), 2) << R.Out;
    R = Index({});
    EXPECT_EQ(Lines(R.Out, "built (was damaged)"), 2) << R.Out;
    const TToolRun Again = RunTool(Tool, {"search", Prog + "Plain.dbh", "pray"}, Dir.Path());
    // After the rebuild the search finds records 1 and 2 of Plain, "They pray." and "prayer time".
    EXPECT_EQ(Again.Out, "1\n2\n");
}

// After building, the files of collections no longer in either folder and
// of stopped builds go, and a line says how many; --check removes nothing.
TEST(IndexCommand, RemovesTheIndexesOfCollectionsNoLongerThereAndSaysHowMany) {
    const std::string Tool = FindPackTool();
    if (Tool.empty())
        GTEST_SKIP() << "tarvix-pack is not built beside the tests";
    TTempDir Dir;
    const std::string Prog = Dir.File("prog/");
    const std::string User = Dir.File("user/");
    // Here --cache names the folder directly, so the index files sit in cache/index without the
    // Tarvix level.
    const std::string Folder = Dir.File("cache/index");
    fs::create_directories(Prog);
    fs::create_directories(User);
    ASSERT_TRUE(
        WriteCollectionFile(Prog + "Plain.dbh", Collection("Plain One", "PLAIN", {"pray"})));
    ASSERT_TRUE(WriteCollectionFile(User + "Mine.dbh", Collection("Mine", "PLAIN", {"my prayer"})));
    auto Index = [&](std::vector<std::string> Args) {
        Args.insert(Args.begin(), {"index", Prog, "--user", User, "--cache", Dir.File("cache")});
        return RunTool(Tool, Args, Dir.Path());
    };
    TToolRun R = Index({});
    ASSERT_EQ(R.Status, 0) << R.Out << R.Err;
    // The first build has nothing to remove.
    EXPECT_EQ(Lines(R.Out, "stale files removed: 0"), 1) << R.Out;

    fs::remove(User + "Mine.dbh");
    std::string Part;
    // The part file takes the name of the last index file found plus a suffix whose process id is
    // not running, as a stopped build would leave.
    for (const auto& Entry : fs::directory_iterator(Folder))
        Part = Entry.path().string() + ".part-999999999-1"; // no such process
    std::ofstream(Part) << "cut short";
    std::ofstream(Dir.File("cache/index/notes.txt")) << "kept";
    R = Index({"--check"});
    // --check reports nothing stale and leaves all four entries: the two indexes, the part file
    // and notes.txt.
    EXPECT_EQ(R.Out.find("stale"), std::string::npos) << R.Out;
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 4);
    // The build finds only Plain ready and removes Mine's index and the part file, leaving Plain's
    // index and notes.txt, which is not an index file.
    R = Index({});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(Lines(R.Out, "ready"), 1) << R.Out;
    EXPECT_EQ(Lines(R.Out, "stale files removed: 2"), 1) << R.Out;
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::exists(Dir.File("cache/index/notes.txt")));
    // A check after the cleanup passes with status 0.
    R = Index({"--check"});
    EXPECT_EQ(R.Status, 0) << R.Out;
}
