// export-notes and import-notes of tarvix-pack, run as the built tool: the
// user's notes and bookmarks out to the JSON file and merged into another
// folder, twice without duplicates; a file of another shape changes nothing.
#include "bookmarks/BookmarkList.h"
#include "data/LineCipher.h"
#include "notes/HadithNotes.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

namespace {

// Each step below goes through the built tool. The test is skipped, not failed, when that tool
// cannot be found.
TEST(NotesCommands, ExportThenImportIntoAnotherFolderMergesWithoutDuplicates) {
    const std::string Tool = FindPackTool();
    if (Tool.empty())
        GTEST_SKIP() << "tarvix-pack is not built beside the tests";
    TFakeShell Shell;
    InitLineCipher();
    TTempDir From, To, Scratch;
    {
        // This block ends before the tool runs, so these objects are already destroyed by the time
        // export-notes reads From. Only what SetNote and SaveMainFile stored on disk can reach the
        // tool.
        THadithNotes Notes(From.Path());
        ASSERT_TRUE(Notes.SetNote("HGROUP_G_4", "note", {"In-book", "Book 2, Hadith 1"}));
        TBookmarkList Marks(From.Path());
        Marks.Add(MakeHadithBookmark("HGROUP_G_4", {"In-book", "Book 2, Hadith 1"}));
        ASSERT_TRUE(Marks.SaveMainFile());
    }
    const std::string File = Scratch.File("out.json");
    const TToolRun Out =
        RunTool(Tool, {"export-notes", File, "--data", From.Path()}, Scratch.Path());
    ASSERT_EQ(Out.Status, 0) << Out.Err;
    EXPECT_EQ(Out.Out, "1 notes, 1 bookmarks written to " + File + "\n");

    // The same import runs twice into To. The first run adds the one note and the one bookmark.
    // The second finds both already there and adds none, which shows that the merge skips
    // duplicates.
    for (const char* Expected :
         {"1 notes and 1 bookmarks added from ", "0 notes and 0 bookmarks added from "}) {
        const TToolRun In =
            RunTool(Tool, {"import-notes", File, "--data", To.Path()}, Scratch.Path());
        ASSERT_EQ(In.Status, 0) << In.Err;
        EXPECT_EQ(In.Out, Expected + File + "\n");
    }
    THadithNotes Notes(To.Path());
    EXPECT_EQ(Notes.Note("HGROUP_G_4"), "note");
    EXPECT_EQ(Notes.Reference("HGROUP_G_4"), (THadithReference{"In-book", "Book 2, Hadith 1"}));
    TBookmarkList Marks(To.Path());
    Marks.LoadMainFile();
    // A count of one after two imports confirms that the bookmark was not added a second time.
    ASSERT_EQ(Marks.Count(), 1);
    EXPECT_EQ(Marks.Item(0).Made, (THadithReference{"In-book", "Book 2, Hadith 1"}));

    // This object's only key is "hadiths", so it has neither of the two keys import-notes takes.
    // The tool must exit with 1 and name both keys on stderr.
    const std::string Bad = Scratch.Write("bad.json", R"({"hadiths": []})");
    const TToolRun Refused =
        RunTool(Tool, {"import-notes", Bad, "--data", To.Path()}, Scratch.Path());
    EXPECT_EQ(Refused.Status, 1);
    EXPECT_NE(Refused.Err.find("neither \"notes\" nor \"bookmarks\""), std::string::npos)
        << Refused.Err;
}

} // namespace
