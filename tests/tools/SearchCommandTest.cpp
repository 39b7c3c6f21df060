// The search command of tarvix-pack, run as the built tool: it prints the
// hadith numbers the search window lists, one per line.
#include "data/LineCipher.h"
#include "hadith/CollectionWriter.h"
#include "glossary/GlossaryWriter.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both test files get these five records and differ only in text format. Record 1 has "pray" only
// in its chain as well as "pray." in its text, and the "chain" case shows chains are not searched.
// Record 2 has "pray" only inside "prayer". Record 4 quotes a verse through a tag, and record 5 is
// vocalised Arabic.
TCollectionSource Collection(const std::string& Name, const std::string& Format) {
    TCollectionSource S;
    S.ID = "GROUP";
    S.Name = Name;
    S.TextFormat = Format;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    S.Records = {{"A chain with pray", "They pray."},
                 {"", "prayer time"},
                 {"", "nothing"},
                 {"", "Pray <<QVERSE:1:3>>"},
                 // "qala innama", vocalised
                 {"", "\u0642\u064E\u0627\u0644\u064E \u0625\u0650\u0646\u0651\u064E"
                      "\u0645\u064E\u0627"}};
    return S;
}

class SearchCommandTest : public ::testing::Test {
protected:
    struct TRun {
        int Status = -1;
        std::string Out;
    };

    // A GTEST_SKIP in SetUp also skips the test body. Plain.dbh is searchable, while Refs.dbh uses
    // the NCR format, which the search refuses.
    void SetUp() override {
        Tool = FindPackTool();
        if (Tool.empty())
            GTEST_SKIP() << "tarvix-pack is not built beside the tests";
        ProgDir = Dir.File("prog/");
        fs::create_directories(ProgDir);
        ASSERT_TRUE(WriteCollectionFile(ProgDir + "Plain.dbh", Collection("Plain One", "PLAIN")));
        ASSERT_TRUE(WriteCollectionFile(ProgDir + "Refs.dbh", Collection("Refs One", "NCR")));
    }

    // Prefixes "search" and keeps only the exit status and stdout.
    TRun Run(const std::vector<std::string>& Args) {
        std::vector<std::string> Full{"search"};
        Full.insert(Full.end(), Args.begin(), Args.end());
        const TToolRun R = RunTool(Tool, Full, Dir.Path());
        return {R.Status, R.Out};
    }

    TTempDir Dir;
    std::string Tool;
    std::string ProgDir;
};

TEST_F(SearchCommandTest, PrintsTheNumbersTheWindowLists) {
    struct TCase {
        std::vector<std::string> Args;
        std::string Out;
    };
    const std::string File = ProgDir + "Plain.dbh";
    // Worked cases: "pray" finds 1, 2 and 4, while the whole word drops 2 ("prayer").
    // Case-sensitive "Pray" finds only 4. "Al-Qur'an 1:3" matches record 4, so the verse tag is
    // searched as its displayed form. The unvocalised Arabic word finds record 5 only with
    // --ignore-marks. Word forms link praying, prayers, pray and prayer.
    const TCase Cases[] = {
        {{File, "pray", "--whole-word"}, "1\n4\n"},
        {{File, "pray"}, "1\n2\n4\n"},
        {{File, "Pray", "--case-sensitive"}, "4\n"},
        {{File, "Al-Qur'an 1:3", "--whole-word"}, "4\n"},
        {{File, "chain"}, ""},
        {{"Plain One", "pray", "--dir", ProgDir, "--whole-word"}, "1\n4\n"},
        {{"GROUP::Plain One", "pray", "--dir", ProgDir}, "1\n2\n4\n"},
        // Arabic folding only when asked for; the output stays one number a line.
        {{File, "\u0627\u0646\u0645\u0627", "--whole-word"}, ""},
        {{File, "\u0627\u0646\u0645\u0627", "--whole-word", "--ignore-marks"}, "5\n"},
        {{File, "PRAY", "--ignore-marks", "--whole-word"}, "1\n4\n"},
        // By word forms: praying and prayers find pray and prayer alike.
        {{File, "praying", "--word-forms"}, "1\n2\n4\n"},
        {{File, "prayers", "--word-forms"}, "1\n2\n4\n"},
    };
    for (const TCase& C : Cases) {
        const TRun R = Run(C.Args);
        EXPECT_EQ(R.Status, 0) << C.Args[0] << " " << C.Args[1];
        EXPECT_EQ(R.Out, C.Out) << C.Args[0] << " " << C.Args[1];
    }
}

TEST_F(SearchCommandTest, OtherSpellingsComeFromTheFoldersGlossaryAndAreNamed) {
    // InitLineCipher is called before the glossary file is written.
    InitLineCipher();
    TGlossaryTerm Term;
    Term.Term = "Salah";
    Term.AlternateSpellings = "pray, Salat";
    Term.Meaning = "Prayer";
    WriteGlossaryFile(ProgDir + "Gloss.dbx", {Term});
    // With --spellings each line is the hadith number, a tab, then the glossary spelling that
    // matched. Here "pray" stands in for "Salah" in hadiths 1 and 4.
    TRun R = Run({"Plain One", "Salah", "--dir", ProgDir, "--whole-word", "--spellings"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "1\tpray\n4\tpray\n");
    // Without --spellings, "Salah" is searched alone and matches nothing.
    R = Run({"Plain One", "Salah", "--dir", ProgDir, "--whole-word"});
    EXPECT_EQ(R.Out, "");
    // Without a program folder there is no glossary to ask.
    R = Run({ProgDir + "Plain.dbh", "Salah", "--spellings"});
    EXPECT_NE(R.Status, 0);
    EXPECT_EQ(R.Out, "");
}

TEST_F(SearchCommandTest, RefusesWhatTheWindowWouldNotSearch) {
    // Each refusal must exit nonzero and leave stdout empty, including a run with no search text.
    const std::vector<std::vector<std::string>> Cases = {
        {ProgDir + "Refs.dbh", "pray"},         // not plain text
        {"Refs One", "pray", "--dir", ProgDir}, // the same, by name
        {ProgDir + "Missing.dbh", "pray"},      // no file
        {"Nowhere", "pray", "--dir", ProgDir},  // no such collection
        {ProgDir + "Plain.dbh"},                // no text
    };
    for (const auto& Args : Cases) {
        const TRun R = Run(Args);
        EXPECT_NE(R.Status, 0) << Args[0];
        EXPECT_EQ(R.Out, "") << Args[0];
    }
}

} // namespace
