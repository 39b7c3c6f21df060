// "tarvix-pack import-book" with the edition files of one book, then
// "tarvix-pack refs" on what it wrote, as a user runs them.
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The English edition carries each field the refs command prints. Record 1 gives its numbers as
// JSON numbers. Record 2 gives its Arabic number as a string, has empty text and has two grades.
// Record 3 has no hadith number, so the import drops it.
const char* const English =
    R"({"metadata": {"name": "Small Garden", "sections": {"0": "", "2": "Knowledge"}},
 "hadiths": [
  {"hadithnumber": 3604.09, "arabicnumber": 3604.09, "text": "Nine", "reference": {"book": 2, "hadith": 5}},
  {"hadithnumber": 3604.1, "arabicnumber": "3604.1", "text": "",
   "grades": [{"name": "Al-Albani", "grade": "Sahih"}, {"name": "Zubair", "grade": "Hasan"}],
   "reference": {"book": 2, "hadith": 5}},
  {"text": "no number"}]})";

// The Arabic edition has only the 3604.1 record, with one grade written in Arabic. The Arabic file
// still lists two hadiths, and hadith 1 has no Arabic text.
const char* const Arabic = R"({"metadata": {"name": "Small Garden"},
 "hadiths": [{"hadithnumber": 3604.1, "text": "النص", "grades": [{"name": "الألباني", "grade": "صحيح"}]}]})";

// Unlike the other tool tests, a missing tool fails this test instead of skipping it.
TEST(RefsCommand, PrintsTheReferencesAndGradesOfOneHadith) {
    const std::string Tool = FindPackTool();
    ASSERT_FALSE(Tool.empty());
    TTempDir Dir;
    // The import runs with the temporary folder as its working directory, and its output files go
    // to "out".
    const TToolRun Import =
        RunTool(Tool,
                {"import-book", Dir.Write("eng-garden.json", English),
                 Dir.Write("ara-garden.json", Arabic), "--out-dir", Dir.File("out")},
                Dir.Path());
    // A record was dropped: written, with status 3 and the record named.
    EXPECT_EQ(Import.Status, 3) << Import.Err;
    // Each output file is named from the metadata name in upper case, with spaces turned to
    // underscores, followed by the language. Both editions report the same two hadiths.
    EXPECT_NE(Import.Out.find("SMALL_GARDEN_English.dbh: 2 hadiths (1 without English text)"),
              std::string::npos)
        << Import.Out;
    EXPECT_NE(Import.Out.find("SMALL_GARDEN_Arabic.dbh: 2 hadiths (1 without Arabic text)"),
              std::string::npos)
        << Import.Out;
    // Records are counted from 1, so the third JSON record is "hadith record 3".
    EXPECT_NE(Import.Err.find("dropped eng-garden.json: hadith record 3: no hadith number"),
              std::string::npos)
        << Import.Err;

    // On success, Printed must equal the whole of stdout; otherwise it only has to appear
    // somewhere in stderr.
    struct TCase {
        std::vector<std::string> Args;
        int Status;
        std::string Printed;
    };
    const std::string EnglishFile = Dir.File("out/SMALL_GARDEN_English.dbh");
    // The number passed is the hadith's position in the file (1 or 2), not its number in the book.
    // Arabic hadith 1 is absent from the Arabic edition, yet its expected references are those of
    // English record 1. A position past the end exits with 1, a JSON source file given in place of
    // a collection exits with 1, and a non-numeric argument exits with 2.
    const std::vector<TCase> Cases = {
        {{EnglishFile, "2"},
         0,
         "Small Garden (English), hadith 2\n"
         "References:\n"
         "  Number in the book: 3604.1\n"
         "  Arabic numbering: 3604.1\n"
         "  In-book reference: Book 2, Hadith 5\n"
         "Grades:\n"
         "  Al-Albani: Sahih\n"
         "  Zubair: Hasan\n"},
        {{Dir.File("out/SMALL_GARDEN_Arabic.dbh"), "2"},
         0,
         "Small Garden (Arabic), hadith 2\n"
         "References:\n"
         "  Number in the book: 3604.1\n"
         "Grades:\n"
         "  الألباني: صحيح\n"},
        {{Dir.File("out/SMALL_GARDEN_Arabic.dbh"), "1"},
         0,
         "Small Garden (Arabic), hadith 1\n"
         "References:\n"
         "  Number in the book: 3604.09\n"
         "  Arabic numbering: 3604.09\n"
         "  In-book reference: Book 2, Hadith 5\n"
         "Grades: none\n"},
        {{EnglishFile, "3"}, 1, "has hadiths 1 to 2"},
        {{Dir.File("eng-garden.json"), "1"}, 1, "not a valid collection"},
        {{EnglishFile, "two"}, 2, "is not a hadith number"},
    };
    // inspect shows them beside each hadith's other values.
    const TToolRun Inspect = RunTool(Tool, {"inspect", EnglishFile, "--compact"}, Dir.Path());
    // The compact inspect output lists the keys of each reference object in the order label,
    // scheme. Only the first two references are matched.
    EXPECT_EQ(Inspect.Status, 0) << Inspect.Err;
    EXPECT_NE(Inspect.Out.find(R"("references":[{"label":"3604.1","scheme":"Number in the book"},)"
                               R"({"label":"3604.1","scheme":"Arabic numbering"})"),
              std::string::npos)
        << Inspect.Out;
    EXPECT_NE(Inspect.Out.find(R"("grades":[{"grade":"Sahih","grader":"Al-Albani"})"),
              std::string::npos);

    for (const TCase& C : Cases) {
        std::vector<std::string> Args = {"refs"};
        Args.insert(Args.end(), C.Args.begin(), C.Args.end());
        const TToolRun R = RunTool(Tool, Args, Dir.Path());
        // C.Args[1] is the hadith argument, which names the failing case.
        EXPECT_EQ(R.Status, C.Status) << C.Args[1] << R.Err;
        if (C.Status == 0)
            EXPECT_EQ(R.Out, C.Printed);
        else
            EXPECT_NE(R.Err.find(C.Printed), std::string::npos) << R.Err;
    }
}

} // namespace
