// The group's languages side by side: the hadith page, the category page and
// Copy Hadith with the option on, and the pages as before with it off.
#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/ProgramState.h"
#include "base/TextUtils.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "notes/HadithNotes.h"
#include "reader/ContentLoader.h"
#include "reader/HadithReference.h"
#include "reader/PageBuilder.h"
#include "reader/SideBySide.h"
#include "scripture/ScriptureWriter.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pages and the column lists are matched against these exact names, so each collection file
// must be written with the same Name.
const char* const English = "Sample Collection";
const char* const Arabic = "Sample Collection (Arabic)";
const char* const Dutch = "Sample Collection (Dutch)";

// Four hadiths, all in one category. Only hadith 1 has a chain, a grade link and information.
// Hadith 2 carries a verse marker that the page builder must replace with the verse text.
TCollectionSource EnglishCollection() {
    TCollectionSource S;
    S.ID = "SAMPLE_GROUP";
    S.Name = English;
    S.Font = "FACE=\"Verdana\" SIZE=\"3\"";
    S.Align = "JUSTIFY";
    S.Records = {
        {"Narrated by Abu Test", "Actions are by intentions."},
        {"", "Recite <<QVERSE:1:2>> often."},
        {"", "Third text."},
        {"", "Fourth text."},
    };
    S.Categories = {{1, "Prayer"}, {2, "Prayer"}, {3, "Prayer"}, {4, "Prayer"}};
    S.Classes = {{1, "RR_SHIH"}};
    S.Information = {{1, "English note"}};
    return S;
}

// Hadith 3 has a blank record and hadith 4 is beyond its last.
TCollectionSource ArabicCollection() {
    // The same ID as the English source puts this collection in the same group. The right-to-left
    // flags make its text and information come out wrapped in BDO DIR=RTL. Only three records are
    // given, and the third is just spaces.
    TCollectionSource S;
    S.ID = "SAMPLE_GROUP";
    S.Name = Arabic;
    S.Font = "FACE=\"Traditional Arabic\" SIZE=\"5\"";
    S.Align = "RIGHT";
    S.RightToLeftText = true;
    S.RightToLeftInfo = true;
    S.Records = {
        {"\xD8\xB9\xD9\x86 \xD8\xB9\xD9\x85\xD8\xB1", "\xD8\xA5\xD9\x86\xD9\x85\xD8\xA7 one"},
        {"", "\xD8\xA7\xD9\x82\xD8\xB1\xD8\xA3 <<QVERSE:1:3>> two"},
        {"", "  "},
    };
    S.Categories = {{1, "Prayer"}, {2, "Prayer"}, {3, "Prayer"}};
    S.Classes = {{1, "RR_HASN"}};
    S.Information = {{1, "Arabic note"}};
    return S;
}

// A copy of the English source under another group ID, so it has no partner to stand beside.
TCollectionSource OtherGroup() {
    TCollectionSource S = EnglishCollection();
    S.ID = "OTHER_GROUP";
    S.Name = "Other Collection";
    return S;
}

// One chapter of seven verses, each text naming its language and chapter:verse. A page can then be
// searched for, say, "English verse 1:3" to see which module a verse came from.
std::vector<TStringList> Scripture(const std::string& Language) {
    std::vector<TStringList> Chapters(1);
    for (int V = 1; V <= 7; ++V)
        Chapters[0].push_back(Language + " verse 1:" + std::to_string(V));
    return Chapters;
}

// The next search starts one past the last hit, so overlapping hits are counted: "aa" in "aaa"
// gives 2.
size_t Count(const std::string& Text, const std::string& Part) {
    size_t N = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
        ++N;
    return N;
}

class SideBySidePageTest : public ::testing::Test {
protected:
    // Earlier tests' globals are cleared first. Then three collections and two scripture modules
    // are written to the temporary folder, the folder is loaded, and English is made the Active
    // View. Each test starts from this same state.
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(WriteCollectionFile(Dir.File("Sample.dbh"), EnglishCollection()));
        ASSERT_TRUE(WriteCollectionFile(Dir.File("SampleAr.dbh"), ArabicCollection()));
        ASSERT_TRUE(WriteCollectionFile(Dir.File("Other.dbh"), OtherGroup()));
        ASSERT_TRUE(WriteScriptureModule(Dir.File("CvModule1.dll"), Scripture("Arabic")));
        ASSERT_TRUE(WriteScriptureModule(Dir.File("CvModule2.dll"), Scripture("English")));
        LoadProgramFolder(Dir.Path(), Report);
        SetDefaultPrefs(AppPrefs);
        HadithCollManager.SetActiveView(English);
    }
    // Resetting again keeps the collections loaded here from reaching later tests.
    void TearDown() override { ResetProgramState(); }

    // Pages of both kinds with the option as given.
    std::vector<std::string> Pages(bool SideBySide) {
        // Hadith 1 exists in both languages, hadith 3 is blank in Arabic, and the category covers
        // all four. The fixed order lets whole lists be compared for equality.
        AppPrefs.SideBySide = SideBySide;
        return {BuildHadithPage(1), BuildHadithPage(3), BuildCategoryPage("Prayer")};
    }

    // Held for the fixture's life, so messages shown while loading go to the fake rather than to a
    // real dialog.
    TFakeShell Shell;
    TTempDir Dir;
    // Collects the results of LoadProgramFolder and LoadFurtherCollections.
    TLoadReport Report;
};

TEST_F(SideBySidePageTest, OffOrAloneInItsGroupThePagesAreTheActiveViewsAlone) {
    const std::vector<std::string> Off = Pages(false);
    for (const std::string& Page : Off) {
        EXPECT_EQ(Page.find(Arabic), std::string::npos);
        EXPECT_EQ(Page.find("\xD8\xA5\xD9\x86\xD9\x85\xD8\xA7"), std::string::npos);
        EXPECT_EQ(Page.find("CELLPADDING=6"), std::string::npos);
    }
    // The same pages as a program folder without the Arabic collection gives.
    ResetProgramState();
    // Without the Arabic file the group has one language. The pages built then are the baseline
    // that the option-off pages must match byte for byte.
    std::remove(Dir.File("SampleAr.dbh").c_str());
    LoadProgramFolder(Dir.Path(), Report);
    SetDefaultPrefs(AppPrefs);
    HadithCollManager.SetActiveView(English);
    EXPECT_EQ(Pages(false), Off);
    // On, with no other language in the group, nothing changes either.
    EXPECT_EQ(Pages(true), Off);
    EXPECT_TRUE(SideBySideColumns(*HadithCollManager.ActiveView()).empty());
}

// Dutch is a left-to-right copy of English in the same group. The Active View comes first only
// when it is left-to-right. The right-to-left collection is always last, so with Arabic active the
// order is still English, Dutch, Arabic.
TEST_F(SideBySidePageTest, ColumnsPutTheRightToLeftLanguagesOnTheRight) {
    ASSERT_TRUE(WriteCollectionFile(Dir.File("SampleNl.dbh"), [] {
        TCollectionSource S = EnglishCollection();
        S.Name = Dutch;
        return S;
    }()));
    // Picks up the newly written Dutch file without reloading the whole folder.
    LoadFurtherCollections(Report);
    AppPrefs.SideBySide = true;
    auto Names = [](const std::string& Active) {
        HadithCollManager.SetActiveView(Active);
        std::vector<std::string> Result;
        for (const THadithHelper* C : SideBySideColumns(*HadithCollManager.ActiveView()))
            Result.push_back(C->CollectionName());
        return Result;
    };
    const std::vector<std::string> FromEnglish = {English, Dutch, Arabic};
    const std::vector<std::string> FromDutch = {Dutch, English, Arabic};
    EXPECT_EQ(Names(English), FromEnglish);
    EXPECT_EQ(Names(Dutch), FromDutch);
    EXPECT_EQ(Names(Arabic), FromEnglish);
    // A group with one collection yields no columns. With the option off, even a group of three
    // yields none.
    EXPECT_TRUE(Names("Other Collection").empty());
    AppPrefs.SideBySide = false;
    EXPECT_TRUE(Names(English).empty());
}

TEST_F(SideBySidePageTest, HadithPageHoldsEachLanguageInItsOwnColumn) {
    AppPrefs.SideBySide = true;
    // The note is stored under the group key rather than a collection's key, so both columns share
    // it and the page must show it once.
    ASSERT_TRUE(UserNotes.SetNote(GroupLinkKey("SAMPLE_GROUP", 1), "My own remark"));
    for (const char* Active : {English, Arabic}) {
        SCOPED_TRACE(Active);
        HadithCollManager.SetActiveView(Active);
        const std::string Page = BuildHadithPage(1);
        // The head names the Active View.
        EXPECT_NE(Page.find("<B>Hadith Collection:</B> " + std::string(Active) + "</FONT>"),
                  std::string::npos);
        // English on the left, Arabic on the right, each its own cell with its
        // alignment, font, chain, text, classification and information.
        const size_t EnglishCell = Page.find("<TD WIDTH=50% VALIGN=TOP ALIGN=\"JUSTIFY\">");
        const size_t ArabicCell = Page.find("<TD WIDTH=50% VALIGN=TOP ALIGN=\"RIGHT\">");
        ASSERT_NE(EnglishCell, std::string::npos);
        ASSERT_NE(ArabicCell, std::string::npos);
        EXPECT_LT(EnglishCell, ArabicCell);
        const size_t EnglishText = Page.find("Actions are by intentions.");
        const size_t ArabicText =
            Page.find("<BDO DIR=RTL>\xD8\xA5\xD9\x86\xD9\x85\xD8\xA7 one</BDO>");
        ASSERT_NE(EnglishText, std::string::npos);
        ASSERT_NE(ArabicText, std::string::npos);
        EXPECT_LT(EnglishText, ArabicText);
        EXPECT_NE(Page.find("Narrated by Abu Test"), std::string::npos);
        EXPECT_NE(Page.find("<BDO DIR=RTL>\xD8\xB9\xD9\x86 \xD8\xB9\xD9\x85\xD8\xB1</BDO>"),
                  std::string::npos);
        EXPECT_NE(Page.find("<FONT FACE=\"Traditional Arabic\" SIZE=\"5\">"), std::string::npos);
        // Each collection has its own link name, built from its name in capitals with spaces
        // turned to underscores, then the hadith number: "Sample Collection (Arabic)" and 1 give
        // HCOLL_SAMPLE_COLLECTION_(ARABIC)_1.
        for (const char* Part :
             {"HREF=\"RR_SHIH\"", "HREF=\"RR_HASN\"", "English note",
              "<BDO DIR=RTL>Arabic note</BDO>", "HREF=\"HCOLL_SAMPLE_COLLECTION_1\"",
              "HREF=\"HCOLL_SAMPLE_COLLECTION_(ARABIC)_1\""})
            EXPECT_NE(Page.find(Part), std::string::npos) << Part;
        // The group's one note, once.
        EXPECT_EQ(Count(Page, "My own remark"), 1u);
    }
    // A verse in the other language's column becomes its table.
    HadithCollManager.SetActiveView(English);
    // Hadith 2 holds a verse marker in both languages. Both verses appear as English module text,
    // and no raw marker is left on the page.
    const std::string Two = BuildHadithPage(2);
    EXPECT_NE(Two.find("English verse 1:2"), std::string::npos);
    EXPECT_NE(Two.find("English verse 1:3"), std::string::npos);
    EXPECT_EQ(Two.find("<<QVERSE:"), std::string::npos);
}

// References and grades get a row each, one cell a language, when any
// language has them; the others' pages stay as they were.
TEST_F(SideBySidePageTest, ReferencesAndGradesGetARowOfTheirOwn) {
    // The page for hadith 3 is taken before any citations exist. It must come out equal
    // afterwards, because the citations given below cover only hadith 1.
    AppPrefs.SideBySide = true;
    const std::string Before = BuildHadithPage(3);
    THadithCitations C;
    C.AddReference(1, "In-book", "Book 39, Hadith 19");
    C.AddGrade(1, "Grader", "Sahih");
    // Only the Arabic collection gets citations, yet the row still appears once, with an empty
    // English cell.
    HadithCollManager.FindCollection(Arabic)->SetCitations(C);
    const std::string Page = BuildHadithPage(1);
    EXPECT_EQ(Count(Page, "<B>References</B>"), 1u);
    EXPECT_EQ(Count(Page, "<B>Grades</B>"), 1u);
    const size_t Row = Page.find("<B>References</B>");
    const size_t Cell = Page.find("<BDO DIR=RTL><B>In-book:</B> Book 39, Hadith 19</BDO>");
    ASSERT_NE(Cell, std::string::npos);
    EXPECT_LT(Row, Cell);
    // The English cell of the row is there, empty.
    EXPECT_NE(Page.find("<TD WIDTH=50% VALIGN=TOP ALIGN=\"JUSTIFY\">\r\n<FONT FACE=\"Verdana\" "
                        "SIZE=2>\r\n\r\n</FONT>",
                        Row),
              std::string::npos);
    EXPECT_EQ(BuildHadithPage(3), Before);
}

TEST_F(SideBySidePageTest, AHadithMissingInOneLanguageShowsANoticeInItsColumn) {
    AppPrefs.SideBySide = true;
    // Hadith 3 is a blank record in Arabic, and hadith 4 lies past its three records. The second
    // notice reports that record count.
    const struct {
        int N;
        const char* Notice;
    } Cases[] = {
        {3, "Hadith #3 has no text in this collection."},
        {4, "Hadith #4 is not in this collection, which holds 3 hadiths."},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.N);
        const std::string Page = BuildHadithPage(C.N);
        EXPECT_EQ(Count(Page, C.Notice), 1u);
        // The notice stands in the Arabic (right) column; no Arabic hadith shows.
        EXPECT_GT(Page.find(C.Notice), Page.find("ALIGN=\"RIGHT\">"));
        for (const char* Other : {"<BDO DIR=RTL>", "RR_HASN", "Arabic note"})
            EXPECT_EQ(Page.find(Other), std::string::npos) << Other;
        // The English column still shows its own text for the same number.
        EXPECT_NE(Page.find(C.N == 3 ? "Third text." : "Fourth text."), std::string::npos);
    }
    // A number beyond the Active View's own hadiths is refused as before.
    HadithCollManager.SetActiveView(Arabic);
    EXPECT_NE(BuildHadithPage(3).find("Hadith #3 has no text in this collection."),
              std::string::npos);
    // A number past the Active View's own records is refused with an exception rather than given a
    // notice.
    EXPECT_ANY_THROW(BuildHadithPage(4));
}

// The item count of 4 is the Active View's count, even though Arabic has only three hadiths in the
// category.
TEST_F(SideBySidePageTest, CategoryPageShowsEveryHadithInEachLanguageOneTableARow) {
    AppPrefs.SideBySide = true;
    const std::string Page = BuildCategoryPage("Prayer");
    EXPECT_NE(Page.find("<B>Item Count:</B> 4<BR>"), std::string::npos);
    // The captions once, then one two-column table per hadith.
    EXPECT_EQ(Count(Page, "<TABLE BORDER=0 WIDTH=100% CELLPADDING=6><TR>"), 5u);
    EXPECT_EQ(Count(Page, "<TD WIDTH=50% VALIGN=TOP ALIGN=\"RIGHT\">"), 5u);
    const std::vector<std::string> InOrder = {
        "<B>" + std::string(English) + "</B>",
        "<B>" + std::string(Arabic) + "</B>",
        "HCOLL_SAMPLE_COLLECTION_1\"",
        "Actions are by intentions.",
        "\xD8\xA5\xD9\x86\xD9\x85\xD8\xA7 one",
        "HCOLL_SAMPLE_COLLECTION_2\"",
        "English verse 1:2",
        "English verse 1:3",
        "HCOLL_SAMPLE_COLLECTION_3\"",
        "Third text.",
        "Hadith #3 has no text in this collection.",
        "HCOLL_SAMPLE_COLLECTION_4\"",
        "Fourth text.",
        "Hadith #4 is not in this collection, which holds 3 hadiths.",
    };
    // Each search starts where the last match ended, which forces the parts to appear in this
    // order.
    size_t At = 0;
    for (const std::string& Part : InOrder) {
        const size_t Found = Page.find(Part, At);
        ASSERT_NE(Found, std::string::npos) << Part;
        At = Found + Part.size();
    }
    // Chains stay on the hadith's own page, as on the category page alone.
    EXPECT_EQ(Page.find("Narrated by Abu Test"), std::string::npos);
    // An empty category is the same page as before.
    const std::string Empty = BuildCategoryPage("Fasting");
    AppPrefs.SideBySide = false;
    EXPECT_EQ(BuildCategoryPage("Fasting"), Empty);
}

// With the option off, the copy is the Active View's plain text alone. With it on, the Arabic text
// follows after a blank line, along with a line naming the Arabic collection and hadith number.
TEST_F(SideBySidePageTest, CopyHadithCopiesTheLanguagesShown) {
    const THadithHelper& Active = *HadithCollManager.ActiveView();
    const std::string EnglishOne = HadithPlainText(Active, 1);
    EXPECT_EQ(CopiedHadithText(Active, 1), EnglishOne);
    AppPrefs.SideBySide = true;
    const THadithHelper& Ar = *HadithCollManager.FindCollection(Arabic);
    EXPECT_EQ(CopiedHadithText(Active, 1), EnglishOne + "\n\n" + HadithPlainText(Ar, 1));
    EXPECT_NE(CopiedHadithText(Active, 1).find("\xE2\x80\x94 Sample Collection (Arabic), Hadith 1"),
              std::string::npos);
    // A language without the hadith adds nothing.
    for (const int N : {3, 4})
        EXPECT_EQ(CopiedHadithText(Active, N), HadithPlainText(Active, N)) << N;
}

} // namespace
