// The resolve command of tarvix-pack, run as the built tool.
#include "ToolTestCollections.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(ResolveCommand, PrintsTheHadithATypedTextNamesOrWhyNone) {
    const std::string Tool = FindPackTool();
    if (Tool.empty())
        GTEST_SKIP() << "tarvix-pack is not built beside the tests";
    TTempDir Dir;
    const std::string Prog = Dir.File("prog/");
    std::filesystem::create_directories(Prog);
    // The collection has three hadiths, so valid numbers run from 1 to 3.
    ASSERT_TRUE(WriteCollectionFile(
        Prog + "Small.dbh", ToolTestCollection("SMALL", "Small", {"One.", "Two.", "Three."})));

    struct TCase {
        std::string View;
        std::string Text;
        int Status;
        std::string Out;
        std::string Err;
    };
    // The typed text is trimmed and leading zeros are ignored, so " 003 " gives 3. A view may be
    // the name alone or ID::Name. A number above the count still exits with 0: it prints the last
    // hadith and sends a notice to stderr.
    const TCase Cases[] = {
        {"Small", "2", 0, "2\n", ""},
        {"SMALL::Small", " 003 ", 0, "3\n", ""},
        {"Small", "60", 0, "3\n",
         "tarvix-pack resolve: There is no hadith 60 in Small: showing hadith 3\n"},
        // Without references only numbers name hadiths.
        {"Small", "4290b", 1, "",
         "tarvix-pack resolve: \"4290b\" is not the number of a hadith.\n"},
        {"Small", "", 1, "", "tarvix-pack resolve: Type the number of a hadith.\n"},
        {"Large", "2", 1, "",
         "tarvix-pack resolve: no collection \"Large\" in the program folder\n"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.View + " / " + C.Text);
        const TToolRun R = RunTool(Tool, {"resolve", Prog, C.View, C.Text}, Dir.Path());
        EXPECT_EQ(R.Status, C.Status);
        EXPECT_EQ(R.Out, C.Out);
        // When the expected Err is empty, find returns 0 rather than npos, so any stderr passes.
        EXPECT_NE(R.Err.find(C.Err), std::string::npos) << R.Err;
    }
    // Leaving out the typed text is a usage error and exits with 2.
    EXPECT_EQ(RunTool(Tool, {"resolve", Prog, "Small"}, Dir.Path()).Status, 2);
}

} // namespace
