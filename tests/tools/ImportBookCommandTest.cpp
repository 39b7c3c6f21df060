// "tarvix-pack import-book" as a user runs it: what it prints, what it writes
// and what its exit status says.
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two hadiths in two chapters; the second has empty English text, which the report counts as
// without English text, and the title "Small" gives the SMALL_ file prefix.
const char* const CleanBook = R"({"metadata": {"english": {"title": "Small"}},
  "chapters": [{"id": 1, "english": "One"}, {"id": 2, "english": "Two"}],
  "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ", "english": {"narrator": "N:", "text": "a"}},
              {"idInBook": 2, "chapterId": 2, "arabic": "ب", "english": {"text": ""}}]})";

// One run of import-book; Printed holds fragments looked for in stdout and stderr together, and
// Written says whether the Arabic file appeared.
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
    // Appends a third record with no idInBook before the closing brackets, so the importer drops
    // it and exits with status 3 while still writing the rest.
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
        // The Arabic file is the sign of a write; an empty read counts as not written.
        EXPECT_EQ(!Dir.Read("SMALL_Arabic.dbh").empty(), C.Written) << C.Name;
    }
}

// Nested missing folders are created, but a path running through an existing file fails with
// status 1 and a message naming the folder with a trailing slash.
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

// Given a folder, the tool imports each book in it in turn; one failure makes the status 1, yet
// the other book is still written.
TEST(ImportBookCommand, AFolderImportsEachBookAndSaysWhatBecameOfIt) {
    const std::string Tool = FindPackTool();
    ASSERT_FALSE(Tool.empty());
    TTempDir Books, Out;
    Books.Write("a.json", CleanBook);
    Books.Write("b.json", "{\"hadiths\": [");
    const std::vector<std::string> Args = {"import-book", Books.Path(), "--out-dir", Out.Path()};

    const TToolRun First = RunTool(Tool, Args, Out.Path());
    EXPECT_EQ(First.Status, 1) << First.Err; // a file could not be imported
    // rfind from position 0 can only match at the start, so the output must begin with these two
    // reports in this order.
    EXPECT_EQ(First.Out.rfind("a.json: imported \"Small\": Arabic 2 hadiths, English 2 hadiths "
                              "(1 without English text), 2 chapters\nb.json: not imported: Not "
                              "valid JSON (line 1",
                              0),
              0u)
        << First.Out;
    EXPECT_FALSE(Out.Read("SMALL_Arabic.dbh").empty());

    // Run again on the clean book alone: it is there already and stays as
    // it is, unless --replace is given.
    Books.Write("b.json", CleanBook);
    // Overwrites the installed file with a marker so the next runs show whether it was replaced.
    Out.Write("SMALL_Arabic.dbh", "kept");
    const TToolRun Again = RunTool(Tool, Args, Out.Path());
    EXPECT_EQ(Again.Status, 0) << Again.Err;
    // Both books now share the title, so both are reported as already installed.
    EXPECT_NE(Again.Out.find("a.json: not imported: \"Small\" is installed already and was not "
                             "replaced\nb.json: not imported: \"Small\" is installed already"),
              std::string::npos)
        << Again.Out;
    EXPECT_EQ(Out.Read("SMALL_Arabic.dbh"), "kept");
    std::vector<std::string> Replacing = Args;
    Replacing.push_back("--replace");
    // With --replace the status stays 0 and the marker is overwritten.
    EXPECT_EQ(RunTool(Tool, Replacing, Out.Path()).Status, 0);
    EXPECT_NE(Out.Read("SMALL_Arabic.dbh"), "kept");
}
