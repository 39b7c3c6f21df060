// The manual page of tarvix-pack names every command the tool itself lists
// under "help", and no other, so the two cannot drift apart.
#include "base/TextUtils.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace {

// The commands of "tarvix-pack help": the first word of each indented line.
std::set<std::string> HelpCommands(const std::string& Help) {
    std::set<std::string> Names;
    std::istringstream Lines(Help);
    std::string Line;
    while (std::getline(Lines, Line))
        if (Line.compare(0, 2, "  ") == 0) {
            std::istringstream Words(Line);
            std::string Name;
            if (Words >> Name)
                Names.insert(Name);
        }
    return Names;
}

// The commands of the page's COMMANDS section: the first word of each
// comma-separated name in the tag line of every ".TP" entry
// (".B import\-book BOOK.json", ".BR decode \", \" encode").
std::set<std::string> ManPageCommands(const std::string& Page) {
    std::set<std::string> Names;
    std::istringstream Lines(Page);
    std::string Line;
    bool InCommands = false, TagNext = false;
    while (std::getline(Lines, Line)) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        if (Line.compare(0, 4, ".SH ") == 0) {
            InCommands = Line == ".SH COMMANDS";
            continue;
        }
        if (!InCommands)
            continue;
        if (Line == ".TP") {
            TagNext = true;
            continue;
        }
        if (!TagNext)
            continue;
        TagNext = false;
        const size_t Space = Line.find(' ');
        std::string Tag =
            ReplaceAll(Line.substr(Space == std::string::npos ? 0 : Space + 1), "\\-", "-");
        Tag = ReplaceAll(Tag, "\"", "");
        for (const std::string& Piece : SplitText(Tag, ",")) {
            std::istringstream Words(Piece);
            std::string Name;
            if (Words >> Name)
                Names.insert(Name);
        }
    }
    return Names;
}

TEST(ManPage, TarvixPackListsTheCommandsOfItsHelp) {
    const std::string Tool = FindPackTool();
    ASSERT_FALSE(Tool.empty());
    TTempDir Dir;
    const TToolRun Help = RunTool(Tool, {"help"}, Dir.Path());
    ASSERT_EQ(Help.Status, 0) << Help.Err;
    const std::set<std::string> Listed = HelpCommands(Help.Out);
    ASSERT_GE(Listed.size(), 10u) << Help.Out;

    std::string Page;
    const char* Source = std::getenv("TARVIX_SOURCE_DIR");
    ASSERT_TRUE(Source);
    ASSERT_TRUE(LoadFileText(std::string(Source) + "/packaging/tarvix-pack.1", Page));
    EXPECT_EQ(ManPageCommands(Page), Listed);
}

} // namespace
