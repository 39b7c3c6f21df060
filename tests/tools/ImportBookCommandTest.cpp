// "tarvix-pack import-book" as a user runs it: what it prints, what it writes
// and what its exit status says.
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const CleanBook = R"({"metadata": {"english": {"title": "Small"}},
  "chapters": [{"id": 1, "english": "One"}, {"id": 2, "english": "Two"}],
  "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ", "english": {"narrator": "N:", "text": "a"}},
              {"idInBook": 2, "chapterId": 2, "arabic": "ب", "english": {"text": ""}}]})";

struct TCase {
    const char* Name;
    std::string Book;
    bool WithOutDir;
    int Status;
    std::vector<const char*> Printed; // on either stream
    bool Written;
};

TEST(ImportBookCommand, StatusSaysWhetherRecordsWereDropped) {
    const std::string Tool = FindPackTool();
    ASSERT_FALSE(Tool.empty());
    std::string Dropping = CleanBook;
    Dropping.replace(Dropping.rfind("]}"), 2, R"(, {"arabic": "x"}]})");
    const std::vector<TCase> Cases = {
        {"clean",
         CleanBook,
         true,
         0,
         {"SMALL_Arabic.dbh: 2 hadiths\n", "SMALL_English.dbh: 2 hadiths (1 without English text)",
          "2 chapters under"},
         true},
        {"one dropped",
         Dropping,
         true,
         3,
         {"dropped hadith record 3: no number in the book", "1 hadith record(s) dropped"},
         true},
        {"not JSON", "{\"hadiths\": [", true, 1, {"Not valid JSON (line 1"}, false},
        {"no folder", CleanBook, false, 2, {"--out-dir"}, false},
    };
    for (const TCase& C : Cases) {
        TTempDir Dir;
        const std::string Book = Dir.Write("book.json", C.Book);
        std::vector<std::string> Args = {"import-book", Book};
        if (C.WithOutDir)
            Args.insert(Args.end(), {"--out-dir", Dir.Path()});
        const TToolRun R = RunTool(Tool, Args, Dir.Path());
        EXPECT_EQ(R.Status, C.Status) << C.Name << '\n' << R.Err;
        for (const char* Text : C.Printed)
            EXPECT_NE((R.Out + R.Err).find(Text), std::string::npos) << C.Name << ": " << Text;
        EXPECT_EQ(!Dir.Read("SMALL_Arabic.dbh").empty(), C.Written) << C.Name;
    }
}

TEST(ImportBookCommand, MakesTheOutputFolderOrSaysWhyItCannot) {
    const std::string Tool = FindPackTool();
    ASSERT_FALSE(Tool.empty());
    TTempDir Dir;
    const std::string Book = Dir.Write("book.json", CleanBook);
    Dir.Write("file", "in the way");
    const TToolRun Made =
        RunTool(Tool, {"import-book", Book, "--out-dir", Dir.File("new/sub")}, Dir.Path());
    EXPECT_EQ(Made.Status, 0) << Made.Err;
    EXPECT_FALSE(Dir.Read("new/sub/SMALL_Chapters.dbx").empty());

    const TToolRun Refused =
        RunTool(Tool, {"import-book", Book, "--out-dir", Dir.File("file/sub")}, Dir.Path());
    EXPECT_EQ(Refused.Status, 1);
    EXPECT_NE(Refused.Err.find("Cannot create the folder \"" + Dir.File("file/sub/") + "\""),
              std::string::npos)
        << Refused.Err;
}

} // namespace
