// The search report page: the highlight of the search text and the lines of
// the page.
#include "search/SearchReport.h"

#include "SearchTestSupport.h"
#include "base/HtmlHelpers.h"
#include "reader/PageBuilder.h"
#include "base/Prefs.h"
#include "data/Verification.h"
#include "search/HadithSearch.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace {

// Mark builds the markup the tests expect around one highlighted piece, using the fixed colour
// "#ABCDEF" passed below. Its argument is the text as it should appear, which is the typed search
// text, or its escaped form when that text holds markup characters.
std::string Mark(const std::string& Typed) {
    return "<B><FONT COLOR=#ABCDEF>" + Typed + "</FONT></B>";
}

TEST(SearchReportHighlight, ReplacesEveryOccurrenceWithTheTypedText) {
    struct TCase {
        std::string Text, Search, Expected;
    };
    // The mark always holds the search as typed and never the slice of Text that matched. For
    // example, "Mercy MERCY mercy" searched with "mercy" gives three lowercase marks. In "aaa",
    // the match at 0 consumes two bytes and the scan resumes at 2, so the last "a" is left plain.
    // The letters of the tags in "<B>b</B>" match "b" case-insensitively, which gives three marks.
    const TCase Cases[] = {
        // Every occurrence, also inside longer words.
        {"pray and prayer", "pray", Mark("pray") + " and " + Mark("pray") + "er"},
        // Found ignoring case, shown as typed.
        {"Mercy MERCY mercy", "mercy", Mark("mercy") + " " + Mark("mercy") + " " + Mark("mercy")},
        {"mercy", "MeRcY", Mark("MeRcY")},
        // Letters beyond a-z fold too.
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", Mark("\xC3\xA9t\xC3\xA9")},
        // Markup is part of the text.
        {"<B>b</B>", "b", "<" + Mark("b") + ">" + Mark("b") + "</" + Mark("b") + ">"},
        // Left to right, without overlaps.
        {"aaa", "aa", Mark("aa") + "a"},
        // Nothing to replace.
        {"nothing here", "pray", "nothing here"},
        {"some text", "", "some text"},
        {"", "x", ""},
        // Markup characters typed are shown as text, not taken as markup.
        {"if a < b & c", "< b &", "if a " + Mark("&lt; b &amp;") + " c"},
        {"x<I>y", "<i>", "x" + Mark("&lt;i&gt;") + "y"},
        // A byte that is not UTF-8 matches only itself.
        {"a\xFF"
         "b",
         "\xFF", "a" + Mark("\xFF") + "b"},
    };
    // All cases run in one test, so the streamed text names the case that failed.
    for (const TCase& C : Cases)
        EXPECT_EQ(HighlightSearchText(C.Text, C.Search, "#ABCDEF"), C.Expected)
            << "text \"" << C.Text << "\" search \"" << C.Search << "\"";
}

// The "about:blank" prefix is dropped and the rest is uppercased, so lowercase input gives the
// same key. A bare prefix or an empty string gives an empty key.
TEST(SearchReportLinks, NavigationTargetsGiveTheLinkKey) {
    EXPECT_EQ(ReportLinkTarget("about:blankHCOLL_TEST_COLL_3"), "HCOLL_TEST_COLL_3");
    EXPECT_EQ(ReportLinkTarget("hcoll_test_coll_3"), "HCOLL_TEST_COLL_3");
    EXPECT_EQ(ReportLinkTarget("about:blank"), "");
    EXPECT_EQ(ReportLinkTarget(""), "");
    EXPECT_EQ(SearchReportBanner("pray"), "Search Report [pray]");
}

// SetUp resets verification, the preference globals and the page builder state, so an AppPrefs
// value one test sets (ColorWordHL) cannot reach the next. TearDown resets the preferences and
// verification again. Tests read Shell's EventRuns counter. Dir holds the written collection
// files.
class SearchReportPage : public ::testing::Test {
protected:
    void SetUp() override {
        ResetVerification();
        ResetPrefsGlobals();
        ResetPageBuilderState();
    }
    void TearDown() override {
        ResetPrefsGlobals();
        ResetVerification();
    }

    TFakeShell Shell;
    TTempDir Dir;
};

// With no results the page has exactly six lines: the head, the closing table, breaks, an empty
// borderless table and the end of the body, with no result rows.
TEST_F(SearchReportPage, EmptyResultListGivesTheHeadAndAnEmptyTable) {
    auto Coll = LoadCollection(Dir, TextCollection({"alpha"}));
    ASSERT_TRUE(Coll && Coll->IsValid());
    const TStringList Lines = BuildSearchReportLines(*Coll, "alpha", {});
    EXPECT_EQ(Lines, (TStringList{BuildPageHead("Search Report", ""), "</TABLE>", "<BR><BR>",
                                  "<TABLE BORDER=0 WIDTH=100%>", "</TABLE>", "</BODY>"}));
}

TEST_F(SearchReportPage, EachResultGetsItsLinkAndHighlightedText) {
    // Highlight colour index 3 is chosen, and C is its HTML form. Both the link caption and the
    // highlighted words use it.
    AppPrefs.ColorWordHL = 3;
    const std::string C = ColorToHtml(SchemeColour(3));
    auto Coll = LoadCollection(
        Dir, TextCollection({"first", "Pray, pray <<QVERSE:1:1-7>>", "none", "the Prayer"}));
    ASSERT_TRUE(Coll && Coll->IsValid());
    const TStringList Lines =
        BuildSearchReportLines(*Coll, "pray", {{"Hadith # 2", 2}, {"Hadith # 4", 4}});
    // The page has 4 lines before the first result, 12 lines for each result and 2 closing lines:
    // with two results, 4 + 24 + 2 = 30.
    ASSERT_EQ(Lines.size(), 4u + 2 * 12 + 2);
    // Here the shell records as many event runs as there are listed results.
    EXPECT_EQ(Shell.EventRuns, 2);
    const std::string Mk = "<B><FONT COLOR=" + C + ">pray</FONT></B>";
    const TStringList First(Lines.begin() + 4, Lines.begin() + 16);
    EXPECT_EQ(First, (TStringList{
                         "<TR><TD WIDTH=42 VALIGN=TOP>",
                         "<FONT FACE=Verdana SIZE=1>",
                         "<B><A HREF=\"HCOLL_TEST_COLL_2\"><FONT COLOR=" + C +
                             ">Hadith # 2</FONT></A></B><BR> ",
                         "</FONT>",
                         "</TD>",
                         "<TD>",
                         "<FONT FACE=\"Verdana\" SIZE=\"2\">",
                         Mk + ", " + Mk + " [Al-Qur'an 1:1-7]",
                         "</FONT>",
                         "<BR><BR>",
                         "<HR SIZE=1 NOSHADE COLOR=SILVER>",
                         "</TD></TR>",
                     }));
    EXPECT_EQ(Lines[16 + 2], "<B><A HREF=\"HCOLL_TEST_COLL_4\"><FONT COLOR=" + C +
                                 ">Hadith # 4</FONT></A></B><BR> ");
    EXPECT_EQ(Lines[16 + 7], "the " + Mk + "er");
    EXPECT_EQ(Lines[Lines.size() - 2], "</TABLE>");
    EXPECT_EQ(Lines.back(), "</BODY>");
}

// The report of a real search on the built English collection highlights
// at least once per listed hadith.
TEST_F(SearchReportPage, BuiltEnglishCollection) {
    // An empty folder means no built content, and the test is skipped instead of failing.
    const std::string Dist = BuiltContentDir();
    if (Dist.empty())
        GTEST_SKIP() << "no built content";
    // The line cipher is set up before the built collection is opened.
    InitLineCipher();
    THadithHelper Coll(Dist + "DorAnv_English.dbh");
    ASSERT_TRUE(Coll.IsValid());
    std::vector<TSearchResultEntry> Results;
    // The options ask for "Allah", not case-sensitive, whole words. Each hit number becomes a
    // report entry with its standard caption.
    for (int N : RunHadithSearch(Coll, true, [] { return TSearchOptions{"Allah", false, true}; }))
        Results.push_back({SearchResultCaption(N), N});
    ASSERT_FALSE(Results.empty());
    const TStringList Lines = BuildSearchReportLines(Coll, "Allah", Results);
    // The colour is whatever ColorWordHL holds after the reset in SetUp.
    const std::string Mk =
        "<B><FONT COLOR=" + ColorToHtml(SchemeColour(AppPrefs.ColorWordHL)) + ">Allah</FONT></B>";
    for (size_t I = 0; I < Results.size(); ++I)
        EXPECT_NE(Lines[4 + I * 12 + 7].find(Mk), std::string::npos) << Results[I].Number;
}

} // namespace
