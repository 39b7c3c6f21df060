// The verse-refs command of tarvix-pack, run as the built tool.
#include "ToolTestCollections.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(VerseRefsCommand, PrintsEveryQuotingHadithByCollectionThenNumber) {
    const std::string Tool = FindPackTool();
    if (Tool.empty())
        GTEST_SKIP() << "tarvix-pack is not built beside the tests";
    TTempDir Dir;
    const std::string Prog = Dir.File("prog/");
    std::filesystem::create_directories(Prog);
    // Zeta's hadith 3 quotes the range 2:1-5, so a search for 2:3 or 2:4 also lists it. Zeta is
    // written first, but Alpha sorts first.
    ASSERT_TRUE(WriteCollectionFile(
        Prog + "Zeta.dbh",
        ToolTestCollection("Z", "Zeta", {"<<QVERSE:2:4>>", "x", "range <<QVERSE:2:1-5>>"})));
    ASSERT_TRUE(WriteCollectionFile(
        Prog + "Alpha.dbh",
        ToolTestCollection("A", "Alpha", {"<<QVERSE:2:255>>", "<<QVERSE:2:3>>"})));

    struct TCase {
        std::string Verse;
        int Status;
        std::string Out;
    };
    // Results are ordered by collection name, then hadith number. 2:287 and 115:1 are rejected
    // (exit 1), as are a chapter with no verse and a range, while 2:6 succeeds with no output.
    const TCase Cases[] = {
        {"2:3", 0, "Alpha\t2\nZeta\t3\n"},
        {"2:4", 0, "Zeta\t1\nZeta\t3\n"},
        {"2:6", 0, ""},
        {"2:287", 1, ""},
        {"115:1", 1, ""},
        {"2", 1, ""},
        {"2:1-3", 1, ""},
    };
    for (const TCase& C : Cases) {
        const TToolRun R = RunTool(Tool, {"verse-refs", Prog, C.Verse}, Dir.Path());
        // Any nonzero status counts as 1 here.
        EXPECT_EQ(R.Status == 0 ? 0 : 1, C.Status) << C.Verse;
        EXPECT_EQ(R.Out, C.Out) << C.Verse;
    }
    // A program folder that does not exist makes the command fail.
    EXPECT_NE(RunTool(Tool, {"verse-refs", Dir.File("none/"), "2:3"}, Dir.Path()).Status, 0);
}

} // namespace
