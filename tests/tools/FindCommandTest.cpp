// The find command of tarvix-pack, run as the built tool: the hadiths of a
// program folder's collections that hold a passage, best first.
#include "ToolTestCollections.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The English query matches hadith 1 word for word and hadith 3 only in part, and the Arabic query
// without marks or hamza still matches the marked text.
TEST(FindCommand, PrintsTheHadithsHoldingThePassageBestFirst) {
    const std::string Tool = FindPackTool();
    // Skips rather than fails when the tool is absent, unlike the import-book tests, which assert
    // it is there.
    if (Tool.empty())
        GTEST_SKIP() << "tarvix-pack is not built beside the tests";
    TTempDir Dir;
    const std::string Prog = Dir.File("prog/");
    std::filesystem::create_directories(Prog);
    ASSERT_TRUE(WriteCollectionFile(
        Prog + "English.dbh",
        ToolTestCollection("G", "English",
                           {"Actions are judged by their intentions.", "nothing here",
                            "He said that actions are judged by intentions alone."})));
    ASSERT_TRUE(WriteCollectionFile(
        Prog + "Arabic.dbh",
        ToolTestCollection(
            "G", "Arabic",
            {"\u0625\u0650\u0646\u0651\u064E\u0645\u064E\u0627 "
             "\u0627\u0644\u0623\u064E\u0639\u0652\u0645\u064E\u0627\u0644\u064F "
             "\u0628\u0650\u0627\u0644\u0646\u0651\u0650\u064A\u0651\u064E\u0627\u062A\u0650"})));

    struct TCase {
        std::vector<std::string> Args;
        int Status;
        std::string Out;
    };
    // Status 0 prints each hit as collection name, hadith number and score separated by tabs; 1
    // means no hit, even for a query with no words; 2 means bad arguments, such as a zero or
    // non-numeric limit or no query.
    const TCase Cases[] = {
        {{"actions are judged by their intentions"}, 0, "English\t1\t100%\nEnglish\t3\t83%\n"},
        {{"actions are judged by their intentions", "--limit", "1"}, 0, "English\t1\t100%\n"},
        {{"\u0627\u0646\u0645\u0627 \u0627\u0644\u0627\u0639\u0645\u0627\u0644"},
         0,
         "Arabic\t1\t100%\n"},
        {{"camels in the valley"}, 1, ""},
        {{"--"}, 1, ""},
        {{"actions", "--limit", "0"}, 2, ""},
        {{"actions", "--limit", "x"}, 2, ""},
        {{}, 2, ""},
    };
    for (const TCase& C : Cases) {
        std::vector<std::string> Args{"find", Prog};
        Args.insert(Args.end(), C.Args.begin(), C.Args.end());
        const TToolRun R = RunTool(Tool, Args, Dir.Path());
        // Labels failures by the first argument, or "(none)" when no query is given.
        const std::string Name = C.Args.empty() ? "(none)" : C.Args[0];
        EXPECT_EQ(R.Status, C.Status) << Name;
        EXPECT_EQ(R.Out, C.Out) << Name;
    }
    // A program folder that does not exist must fail.
    EXPECT_NE(RunTool(Tool, {"find", Dir.File("none/"), "actions"}, Dir.Path()).Status, 0);
}

} // namespace
