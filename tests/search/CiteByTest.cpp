// The scheme the user cites by beside the number in the search results and
// the search report; the number alone where the hadith has no label in it.
#include "SearchTestSupport.h"
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/ProgramState.h"
#include "search/SearchReport.h"
#include "search/SearchRun.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh program state and a three-hadith collection where hadith 1 is labelled in
// two schemes, hadith 2 only in "Arabic numbering" and hadith 3 in none, so each case can compare
// labelled and unlabelled hadiths side by side.
class CiteByTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        // Every text holds "mercy", so a search for it hits all three hadiths in order.
        Coll = LoadCollection(Dir, TextCollection({"mercy one", "mercy two", "mercy three"}));
        ASSERT_TRUE(Coll && Coll->IsValid());
        THadithCitations C;
        C.AddReference(1, "In-book", "Book 39, Hadith 19");
        C.AddReference(1, "Arabic numbering", "3604.1");
        C.AddReference(2, "Arabic numbering", "3604.10");
        Coll->SetCitations(C);
    }
    void TearDown() override { ResetProgramState(); }

    // Runs a real search for "mercy" and returns each hit's caption in hit order; it is called
    // after the preference is set, so the captions follow the current CiteBy.
    std::vector<std::string> Captions() {
        TSearchRun Run;
        Run.Options = [] { return TSearchOptions("mercy", false, true); };
        Run.Run(*Coll, true);
        std::vector<std::string> Result;
        for (const TSearchHit& Hit : Run.Hits())
            Result.push_back(Hit.Caption());
        return Result;
    }

    TFakeShell Shell;
    TTempDir Dir;
    std::unique_ptr<THadithHelper> Coll;
};

TEST_F(CiteByTest, ResultsAndReportShowTheChosenReferenceBesideTheNumber) {
    struct TCase {
        std::string CiteBy;
        std::vector<std::string> Captions;
    };
    const TCase Cases[] = {
        // The default: the number alone, as before.
        {"", {"Hadith # 1", "Hadith # 2", "Hadith # 3"}},
        {"In-book", {"Hadith # 1 (In-book: Book 39, Hadith 19)", "Hadith # 2", "Hadith # 3"}},
        // Labels kept as written: 3604.10 is not 3604.1.
        {"Arabic numbering",
         {"Hadith # 1 (Arabic numbering: 3604.1)", "Hadith # 2 (Arabic numbering: 3604.10)",
          "Hadith # 3"}},
        // A scheme this collection does not carry.
        {"Volume", {"Hadith # 1", "Hadith # 2", "Hadith # 3"}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.CiteBy);
        AppPrefs.CiteBy = C.CiteBy;
        EXPECT_EQ(Captions(), C.Captions);
    }

    AppPrefs.CiteBy = "In-book";
    // The entries carry empty captions and hadith numbers 1 and 3; the report line right after
    // each hadith's link line holds the reference, if it has one.
    const TStringList Lines = BuildSearchReportLines(*Coll, "mercy", {{"", 1}, {"", 3}});
    // The expected link line is built from the same highlight colour the report is expected to
    // use, so the check does not depend on that colour's value.
    const std::string Link = "<B><A HREF=\"HCOLL_TEST_COLL_1\"><FONT COLOR=" +
                             ColorToHtml(SchemeColour(AppPrefs.ColorWordHL)) +
                             ">Hadith # 1</FONT></A></B><BR> ";
    const auto At = std::find(Lines.begin(), Lines.end(), Link);
    ASSERT_NE(At, Lines.end());
    EXPECT_EQ(*(At + 1), "In-book: Book 39, Hadith 19<BR> ");
    // Hadith 3 has no label in the scheme: its entry is as before.
    const auto Third = std::find_if(Lines.begin(), Lines.end(), [](const std::string& L) {
        return L.find(">Hadith # 3</FONT>") != std::string::npos;
    });
    ASSERT_NE(Third, Lines.end());
    // A closing tag right after the link line means no reference line was inserted for hadith 3.
    EXPECT_EQ(*(Third + 1), "</FONT>");
}

// The reference text must be HTML-escaped, so a label holding markup or an ampersand is shown as
// written; the scheme name, colon and trailing break are not escaped.
TEST_F(CiteByTest, AReferenceIsShownAsTextInTheReport) {
    THadithCitations C;
    C.AddReference(1, "Scheme", "<b>1</b> & 2");
    Coll->SetCitations(C);
    AppPrefs.CiteBy = "Scheme";
    const TStringList Lines = BuildSearchReportLines(*Coll, "mercy", {{"", 1}});
    EXPECT_NE(std::find(Lines.begin(), Lines.end(), "Scheme: &lt;b&gt;1&lt;/b&gt; &amp; 2<BR> "),
              Lines.end());
}

} // namespace
