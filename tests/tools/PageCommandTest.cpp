// The page command of tarvix-pack, run as the built tool: it must print
// exactly the page the library builds from the same program folder.
#include "base/Prefs.h"
#include "base/ProgramState.h"
#include "data/Verification.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "reader/ContentLoader.h"
#include "reader/PageBuilder.h"
#include "scripture/MainDocManager.h"
#include "scripture/MainDocWriter.h"
#include "scripture/ScriptureWriter.h"
#include "scripture/TransManager.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each collection has two records. Only the first has a chain and a verse tag, so only hadith 1
// depends on the scripture modules. Both are given the category Faith.
TCollectionSource Collection(const std::string& ID, const std::string& Name,
                             const std::string& Text) {
    TCollectionSource S;
    S.ID = ID;
    S.Name = Name;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    S.Records = {{"A chain", Text + " <<QVERSE:1:3>>"}, {"", Text + " two"}};
    S.Categories = {{1, "Faith"}, {2, "Faith"}};
    return S;
}

class PageCommandTest : public ::testing::Test {
protected:
    struct TRun {
        int Status = -1;
        std::string Out, Err;
    };

    // Builds a small program folder: two collections, two scripture modules, and one main
    // document. Other built-in files such as Introduction.dbi are left out on purpose.
    void SetUp() override {
        Tool = FindPackTool();
        if (Tool.empty())
            GTEST_SKIP() << "tarvix-pack is not built beside the tests";
        // The trailing slash lets file names be appended straight to ProgDir.
        const std::string Folder = Dir.File("prog/");
        fs::create_directories(Folder);
        ProgDir = Folder;
        ASSERT_TRUE(WriteCollectionFile(ProgDir + "A_First.dbh",
                                        Collection("FIRST", "First Collection", "First text")));
        ASSERT_TRUE(WriteCollectionFile(
            ProgDir + "DorAnv_English.dbh",
            Collection("DORREL_ANVESH", "Dorrel and Anvesh (English)", "English text")));
        std::vector<TStringList> Chapters(1);
        // Each module has one chapter of seven verses, so the tag's verse 1:3 exists.
        for (int V = 1; V <= 7; ++V)
            Chapters[0].push_back("verse " + std::to_string(V));
        ASSERT_TRUE(WriteScriptureModule(ProgDir + "CvModule1.dll", Chapters));
        ASSERT_TRUE(WriteScriptureModule(ProgDir + "CvModule2.dll", Chapters));
        TMainDocContent Doc;
        Doc.DocName = "MDOC_SCIENCE";
        Doc.Title = "Science";
        Doc.BodyLines = {"<P>Body</P>"};
        ASSERT_TRUE(WriteMainDocFile(ProgDir + "HadithScience.dbi", Doc));
    }
    // LibraryPage loads into process-wide state such as AppPrefs and HadithCollManager. Resetting
    // it here keeps one test's load from leaking into the next.
    void TearDown() override { ResetGlobals(); }

    static void ResetGlobals() { ResetProgramState(); }

    TRun Run(const std::vector<std::string>& Args) {
        // Every run is the page command, run with Dir as its working folder.
        std::vector<std::string> Full{"page"};
        Full.insert(Full.end(), Args.begin(), Args.end());
        const TToolRun R = RunTool(Tool, Full, Dir.Path());
        TRun Result;
        Result.Status = R.Status;
        Result.Out = R.Out;
        Result.Err = R.Err;
        return Result;
    }

    // The page the library builds from the same folder and settings.
    std::string LibraryPage(uint8_t Scheme, bool Audio, const std::string& ActiveView,
                            const std::function<std::string()>& Build) {
        // The order matters. Globals are reset before loading so nothing from an earlier load
        // remains. Defaults are applied before Scheme and Audio so they don't overwrite them.
        // Build runs last so it sees every setting.
        ResetGlobals();
        TLoadReport Report;
        LoadProgramFolder(ProgDir, Report);
        SetDefaultPrefs(AppPrefs);
        AppPrefs.ColorWordHL = Scheme;
        AppPrefs.EnableRemoteAudio = Audio;
        // An empty ActiveView keeps whichever view loading the folder chose.
        if (!ActiveView.empty())
            HadithCollManager.SetActiveView(ActiveView);
        return Build();
    }

    TFakeShell Shell;
    TTempDir Dir;
    std::string Tool;
    std::string ProgDir;
};

TEST_F(PageCommandTest, PrintsTheLibrarysPage) {
    struct TCase {
        std::vector<std::string> Args;
        uint8_t Scheme;
        bool Audio;
        std::string ActiveView;
        std::function<std::string()> Build;
    };
    // Each case pairs tool arguments with the scheme, audio flag and view the tool must end up
    // using, and with the library call that builds the same page. The third case passes the name
    // in lowercase and still expects First Collection. The fourth and fifth cases reach the same
    // document by file name and by DocName.
    const std::vector<TCase> Cases = {
        // The built-in English collection is the default Active View.
        {{"--hadith", "1"},
         0,
         false,
         "Dorrel and Anvesh (English)",
         [] { return BuildHadithPage(1); }},
        {{"--category", "Faith", "--collection", "FIRST::First Collection", "--scheme", "9",
          "--audio"},
         9,
         true,
         "First Collection",
         [] { return BuildCategoryPage("Faith"); }},
        {{"--category", "", "--collection", "first collection"},
         0,
         false,
         "First Collection",
         [] { return BuildCategoryPage(""); }},
        {{"--document", "HadithScience.dbi", "--scheme", "4"},
         4,
         false,
         "",
         [] { return BuildMainDocPage(0); }},
        {{"--document", "MDOC_SCIENCE"}, 0, false, "", [] { return BuildMainDocPage(0); }},
        {{"--welcome"}, 0, false, "", [] { return BuildWelcomePage(); }},
    };
    for (const TCase& C : Cases) {
        std::vector<std::string> Args = {ProgDir};
        Args.insert(Args.end(), C.Args.begin(), C.Args.end());
        const TRun R = Run(Args);
        // A label for failure messages. With a single argument, 1 % 1 is 0, so {"--welcome"} gives
        // "--welcome --welcome".
        const std::string What = C.Args.front() + " " + C.Args[1 % C.Args.size()];
        EXPECT_EQ(R.Status, 0) << What << "\n" << R.Err;
        EXPECT_EQ(R.Out, LibraryPage(C.Scheme, C.Audio, C.ActiveView, C.Build)) << What;
        // The fixture lacks some built-in files: each is named on stderr.
        EXPECT_NE(R.Err.find("Introduction.dbi: missing"), std::string::npos) << What;
    }
}

TEST_F(PageCommandTest, SideBySidePrintsTheGroupsLanguagesInColumns) {
    // This collection shares the FIRST ID with First Collection and is marked right-to-left, so
    // --side-by-side has a second column to print.
    TCollectionSource Arabic = Collection("FIRST", "First Collection (Arabic)", "Arabic text");
    Arabic.RightToLeftText = true;
    Arabic.Align = "RIGHT";
    ASSERT_TRUE(WriteCollectionFile(ProgDir + "A_First_Ar.dbh", Arabic));
    const struct {
        std::vector<std::string> Args;
        std::function<std::string()> Build;
    } Cases[] = {
        {{"--hadith", "1"}, [] { return BuildHadithPage(1); }},
        {{"--category", "Faith"}, [] { return BuildCategoryPage("Faith"); }},
    };
    for (const auto& C : Cases) {
        std::vector<std::string> Args = {ProgDir, "--collection", "First Collection"};
        Args.insert(Args.end(), C.Args.begin(), C.Args.end());
        const TRun Alone = Run(Args);
        Args.push_back("--side-by-side");
        const TRun Columns = Run(Args);
        EXPECT_EQ(Columns.Status, 0) << Columns.Err;
        // SideBySide is set inside Build, after LibraryPage has applied the defaults, which would
        // otherwise reset it.
        EXPECT_EQ(Columns.Out, LibraryPage(0, false, "First Collection", [&C] {
                      AppPrefs.SideBySide = true;
                      return C.Build();
                  }));
        EXPECT_NE(Columns.Out.find("<BDO DIR=RTL>Arabic text"), std::string::npos);
        // Without --side-by-side, the page must match the library's single-column page and show no
        // Arabic text.
        EXPECT_EQ(Alone.Out, LibraryPage(0, false, "First Collection", C.Build));
        EXPECT_EQ(Alone.Out.find("Arabic text"), std::string::npos);
    }
}

TEST_F(PageCommandTest, WithoutTheEnglishCollectionTheFirstIsShown) {
    // With the English collection removed, the default view must fall back to First Collection.
    fs::remove(ProgDir + "DorAnv_English.dbh");
    const TRun R = Run({ProgDir, "--hadith", "2"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, LibraryPage(0, false, "First Collection", [] { return BuildHadithPage(2); }));
}

TEST_F(PageCommandTest, MissingModulesAreReportedAndBadRequestsFail) {
    fs::remove(ProgDir + "CvModule2.dll");
    // Hadith 2 carries no verse tag, so it still builds. The missing module is only reported on
    // stderr, and the status stays 0.
    TRun R = Run({ProgDir, "--hadith", "2"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_NE(R.Err.find("CvModule2.dll: missing, scripture module skipped"), std::string::npos);

    // Hadith 1 quotes scripture, which now cannot be shown.
    const std::vector<std::vector<std::string>> Failing = {
        {ProgDir, "--hadith", "1"},
        {ProgDir, "--hadith", "3"},
        {ProgDir, "--hadith", "1", "--collection", "Nobody"},
        {ProgDir, "--document", "MDOC_NONE"},
        {ProgDir + "absent/", "--welcome"},
    };
    // Each of these requests fails with status 1, empty stdout and a "tarvix-pack page: " message.
    // The causes are a verse tag with a missing module, hadith 3 of a two-record collection, an
    // unknown collection, an unknown document, and a folder that does not exist.
    for (const std::vector<std::string>& Args : Failing) {
        R = Run(Args);
        EXPECT_EQ(R.Status, 1) << Args.back();
        EXPECT_TRUE(R.Out.empty()) << Args.back();
        EXPECT_NE(R.Err.find("tarvix-pack page: "), std::string::npos) << Args.back();
    }
    const std::vector<std::vector<std::string>> Misused = {
        {ProgDir},
        {ProgDir, "--welcome", "--hadith", "1"},
        {"--welcome"},
        {ProgDir, "--hadith", "x"},
        {ProgDir, "--welcome", "--scheme", "256"},
    };
    // Each of these is a usage error with status 2: no page chosen, two pages chosen, no folder, a
    // non-numeric hadith, and a scheme of 256, which does not fit the 0–255 range of the uint8_t
    // scheme.
    for (const std::vector<std::string>& Args : Misused) {
        R = Run(Args);
        EXPECT_EQ(R.Status, 2) << Args.back();
        EXPECT_NE(R.Err.find("usage:"), std::string::npos) << Args.back();
    }
}

} // namespace
