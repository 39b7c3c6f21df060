// Importing a folder of hadith books: one outcome per file, a damaged file
// reported without stopping the run, one progress for the whole run, and a
// question before a book already there is replaced.
#include "hadith/BookBatchImport.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// Builds a book JSON with the title under metadata.english, one chapter with id 1, and Hadiths
// records numbered 1 to N, all in chapter 1. For N = 2 the array holds two objects joined by ", ",
// each with one Arabic letter and the English text "t".
std::string BookJson(const std::string& Title, int Hadiths) {
    std::string Json = R"({"metadata": {"english": {"title": ")" + Title +
                       R"("}}, "chapters": [{"id": 1, "english": "One"}], "hadiths": [)";
    for (int N = 1; N <= Hadiths; ++N)
        Json += std::string(N > 1 ? ", " : "") + R"({"idInBook": )" + std::to_string(N) +
                R"(, "chapterId": 1, "arabic": "ن", "english": {"text": "t"}})";
    return Json + "]}";
}

// Keeps each outcome's report line in order so a whole run can be compared with one list.
TLines LinesOf(const std::vector<TBookImportOutcome>& Outcomes) {
    TLines Lines;
    for (const TBookImportOutcome& O : Outcomes)
        Lines.push_back(O.Line);
    return Lines;
}

// The folder holds two good books, a truncated file, a text file and a directory whose name ends
// in .json.
TEST(BookBatchImport, AFolderImportGoesOnPastADamagedFile) {
    TTempDir Books, Out;
    Books.Write("a_first.json", BookJson("First", 2));
    Books.Write("b_damaged.json", "{\"hadiths\": [");
    Books.Write("C_Third.JSON", BookJson("Third", 1));
    Books.Write("readme.txt", "not a book");
    std::filesystem::create_directory(Books.File("sub.json"));

    // Only files ending in .json, in any letter case, are listed; readme.txt and the directory are
    // skipped. The order ignores case, which is why C_Third.JSON comes after b_damaged.json.
    const TLines Files = BookFilesOf({Books.Path()});
    EXPECT_EQ(Files, (TLines{Books.File("a_first.json"), Books.File("b_damaged.json"),
                             Books.File("C_Third.JSON")}));
    // A file given as it is stays in the list, whatever its name.
    EXPECT_EQ(BookFilesOf({Books.File("readme.txt")}), (TLines{Books.File("readme.txt")}));

    std::vector<int> Progress;
    int Registered = 0;
    TBookBatchHooks Hooks;
    Hooks.Progress = [&](int P) { Progress.push_back(P); };
    // Called only for books actually imported: two of the three here. By the time it runs, the
    // Arabic collection file is already on disk.
    Hooks.Imported = [&](const THadithBookImport& I) {
        ++Registered;
        EXPECT_TRUE(std::filesystem::exists(I.Files.Arabic));
    };
    // The truncated file yields an outcome with Imported and KeptInstalled both false, and the
    // third file is still imported after it.
    const auto Outcomes = ImportHadithBooks(Files, Out.Path(), Hooks);
    ASSERT_EQ(Outcomes.size(), 3u);
    EXPECT_TRUE(Outcomes[0].Imported);
    EXPECT_FALSE(Outcomes[1].Imported);
    EXPECT_FALSE(Outcomes[1].KeptInstalled);
    EXPECT_TRUE(Outcomes[2].Imported);
    EXPECT_EQ(Outcomes[0].Line, "a_first.json: imported \"First\": Arabic 2 hadiths, English 2 "
                                "hadiths, 1 chapter");
    EXPECT_EQ(Outcomes[1].Line.rfind("b_damaged.json: not imported: Not valid JSON", 0), 0u)
        << Outcomes[1].Line;
    EXPECT_EQ(Registered, 2);
    // Output names come from the title in upper case, so "Third" gives THIRD_English.dbh in the
    // output folder.
    EXPECT_TRUE(std::filesystem::exists(Out.File("THIRD_English.dbh")));
    // One bar for the run: never back, ending full.
    ASSERT_FALSE(Progress.empty());
    EXPECT_TRUE(std::is_sorted(Progress.begin(), Progress.end()));
    EXPECT_EQ(Progress.back(), 1000);
    // The report opens with the count of imported books over all files, then a line break, then
    // one line per outcome in file order.
    EXPECT_EQ(BookBatchReport(Outcomes).rfind("2 of 3 books imported.\r\na_first.json: ", 0), 0u);
}

// The first import installs "Same". Rewriting the source with three hadiths makes each later
// import find that book's files already in place.
TEST(BookBatchImport, ABookAlreadyThereIsReplacedOnlyWhenTheAnswerSaysSo) {
    TTempDir Books, Out;
    const std::string File = Books.Write("book.json", BookJson("Same", 2));
    ASSERT_TRUE(ImportHadithBooks({File}, Out.Path())[0].Imported);
    Books.Write("book.json", BookJson("Same", 3));

    for (const bool Answer : {false, true}) {
        SCOPED_TRACE(Answer);
        TLines Asked;
        TBookBatchHooks Hooks;
        // The callback receives the new book and the three files already installed for it, Arabic,
        // English and the chapter branch, and its answer decides the outcome.
        Hooks.MayReplace = [&](const THadithBook& Book, const TLines& Existing) {
            Asked.push_back(Book.Title);
            EXPECT_EQ(Existing, (TLines{Out.File("SAME_Arabic.dbh"), Out.File("SAME_English.dbh"),
                                        Out.File("SAME_Chapters.dbx")}));
            return Answer;
        };
        // Answer false leaves the old book and reports it as kept; true replaces it, and the line
        // counts the three new hadiths.
        const auto Outcomes = ImportHadithBooks({File}, Out.Path(), Hooks);
        EXPECT_EQ(Asked, (TLines{"Same"}));
        EXPECT_EQ(Outcomes[0].Imported, Answer);
        EXPECT_EQ(Outcomes[0].KeptInstalled, !Answer);
        EXPECT_EQ(LinesOf(Outcomes),
                  (TLines{Answer ? "book.json: imported \"Same\": Arabic 3 hadiths, English 3 "
                                   "hadiths, 1 chapter"
                                 : "book.json: not imported: \"Same\" is installed already and "
                                   "was not replaced"}));
    }
    // Without anyone to ask, nothing is replaced.
    EXPECT_TRUE(ImportHadithBooks({File}, Out.Path())[0].KeptInstalled);
}

// Files in this second format carry metadata.name and hadithnumber. Editions sharing a name are
// joined into one book, while the chapter-format file is imported on its own.
TEST(BookBatchImport, TheEditionsOfOneBookInAFolderAreImportedTogether) {
    TTempDir Books, Out;
    const auto Edition = [](const std::string& Name, const std::string& Text) {
        return R"({"metadata": {"name": ")" + Name +
               R"("}, "hadiths": [{"hadithnumber": 1, "text": ")" + Text + R"("}]})";
    };
    Books.Write("z_book.json", BookJson("Chapters", 1));
    Books.Write("ara-garden.json", Edition("Garden", "\u0646"));
    Books.Write("eng-garden.json", Edition("Garden", "one"));
    Books.Write("eng-other.json", Edition("Other", "two"));
    Books.Write("ind-garden.json", Edition("Garden", "satu"));

    // The three Garden editions make one outcome whose line names all their files joined by ", ".
    // It lists Arabic, Indonesian and English, and counts sections instead of chapters.
    const auto Outcomes = ImportHadithBooks(BookFilesOf({Books.Path()}), Out.Path());
    EXPECT_EQ(LinesOf(Outcomes),
              (TLines{"ara-garden.json, eng-garden.json, ind-garden.json: imported \"Garden\": "
                      "Arabic 1 hadith, Indonesian 1 hadith, English 1 hadith, 0 sections",
                      "eng-other.json: imported \"Other\": English 1 hadith, 0 sections",
                      "z_book.json: imported \"Chapters\": Arabic 1 hadith, English 1 hadith, 1 "
                      "chapter"}));
    // The grouped outcome keeps all three source files, one per edition.
    EXPECT_EQ(Outcomes[0].Files.size(), 3u);
    for (const char* Name : {"GARDEN_Arabic.dbh", "GARDEN_English.dbh", "GARDEN_Indonesian.dbh",
                             "GARDEN_Sections.dbx", "OTHER_English.dbh"})
        EXPECT_TRUE(std::filesystem::exists(Out.File(Name))) << Name;
}

} // namespace
