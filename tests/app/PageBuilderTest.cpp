// The pages of the main window, compared whole, built from a program folder
// of fixture content read the way the start-up reads it.
#include "reader/PageBuilder.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/ProgramState.h"
#include "base/TextUtils.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "reader/ContentLoader.h"
#include "scripture/MainDocManager.h"
#include "scripture/MainDocWriter.h"
#include "scripture/ScriptureWriter.h"
#include "scripture/TransManager.h"
#include "scripture/VerseTags.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A readable expected page: the lines of a raw literal (its first line break
// dropped), each followed by CR LF, then every {KEY} replaced by its value.
std::string PageText(const std::string& Lines, const std::map<std::string, std::string>& Values) {
    // The raw literals start with a line break after R"( that is not part of the page, so it is
    // dropped.
    std::string Text = Lines.substr(Lines.front() == '\n' ? 1 : 0);
    // Line ends become CR LF before the keys are filled, so values that already hold CR LF, such
    // as a built head, are not turned into CR CR LF.
    Text = ReplaceAll(Text, "\n", "\r\n");
    // std::map visits keys in sorted order, and a value put in early is searched by the later
    // keys, which is why ExpectedHead fills the title and info apart.
    for (const auto& [Key, Value] : Values)
        Text = ReplaceAll(Text, "{" + Key + "}", Value);
    return Text;
}

// Compares line by line first, so a failure names the first differing line.
void ExpectSamePage(const std::string& Actual, const std::string& Expected) {
    const TStringList A = SplitText(Actual, "\r\n");
    const TStringList E = SplitText(Expected, "\r\n");
    // ASSERT_EQ leaves this helper at the first differing line and names it by its 1-based number;
    // if all shared lines match, the size and whole-text checks catch extra lines and anything the
    // split hides.
    for (size_t I = 0; I < std::min(A.size(), E.size()); ++I)
        ASSERT_EQ(A[I], E[I]) << "line " << I + 1;
    EXPECT_EQ(A.size(), E.size());
    EXPECT_EQ(Actual, Expected);
}

// The shared head; the header table is its one long line.
const char* const HeadLines = R"(
<HEAD>
<STYLE TYPE="text/css" MEDIA="Screen">
A:link:      {color:{C}}
A:active:    {color:{C}}
A:visited:   {color:{C}}
A:hover:     {color:{C}}
</STYLE>
</HEAD>
<BODY BGCOLOR="#EBEBE0">
<CENTER>
<TABLE BORDER=0 WIDTH=100%>
<TR><TD WIDTH=42 VALIGN=TOP></TD>
<TD ALIGN=CENTER VALIGN=TOP>
<TABLE BORDER=0 WIDTH=494><TR><TD BACKGROUND="{GIMG}{PIC}" ALIGN=CENTER VALIGN=CENTER HEIGHT=39><FONT FACE="Verdana" SIZE=1><B>{TITLE}</B></TD></TR><TR><TD>{INFO}</TD></TR></TABLE>
</TD></TR>
)";

// Only C, GIMG and PIC are keys here, so the style sheet's own braces in {color:{C}} survive as
// {color:#...}.
std::string ExpectedHead(const std::string& Colour, const std::string& Picture,
                         const std::string& Title, const std::string& Info) {
    // Title and info last, so that nothing they hold is taken as a key.
    std::string Head = PageText(HeadLines, {{"C", Colour}, {"GIMG", GImgURL}, {"PIC", Picture}});
    Head = ReplaceAll(Head, "{TITLE}", Title);
    return ReplaceAll(Head, "{INFO}", Info);
}

// Hadiths 1 and 2 fall under Prayer and 3 under none; only 1 has a chain, classes and information,
// and 2 has a verse tag, so each page test covers a different mix.
TCollectionSource FixtureCollection() {
    TCollectionSource S;
    S.ID = "SAMPLE_GROUP";
    S.Name = "Sample Collection";
    S.Font = "FACE=\"Verdana\" SIZE=\"3\"";
    S.Align = "JUSTIFY";
    S.Records = {
        {"Narrated by Abu Test", "Actions are by intentions."},
        {"", "Recite <<QVERSE:1:2>> often."},
        {"", "Third text."},
    };
    S.Categories = {{1, "Prayer"}, {2, "Prayer"}};
    S.Classes = {{1, "RR_SHIH,LI_MUSN"}};
    // On the page <BP> becomes "<BR>*", giving "Reported<BR>*twice".
    S.Information = {{1, "Reported<BP>twice"}};
    return S;
}

// One chapter of seven verses, each reading "<Language> verse 1:<n>", so pages can be checked for
// a verse's text.
std::vector<TStringList> FixtureScripture(const std::string& Language) {
    std::vector<TStringList> Chapters(1);
    for (int V = 1; V <= 7; ++V)
        Chapters[0].push_back(Language + " verse 1:" + std::to_string(V));
    return Chapters;
}

class PageBuilderTest : public ::testing::Test {
protected:
    // Resets all program state, then writes a collection, the Arabic and English modules and the
    // introduction document into the temporary folder, and loads it as start-up does.
    void SetUp() override {
        ResetGlobals();
        ASSERT_TRUE(WriteCollectionFile(Dir.File("Sample.dbh"), FixtureCollection()));
        ASSERT_TRUE(WriteScriptureModule(Dir.File("CvModule1.dll"), FixtureScripture("Arabic")));
        ASSERT_TRUE(WriteScriptureModule(Dir.File("CvModule2.dll"), FixtureScripture("English")));
        TMainDocContent Doc;
        Doc.DocName = "MDOC_INTRO";
        Doc.Title = "Introduction 50% done";
        Doc.FontAttributes = "FACE=\"Verdana\"";
        // <VER> in the document becomes AppVersion when the page is built, so "1.81" appears in
        // the expected page.
        Doc.BodyLines = {"<P>Tarvix <VER></P>", "<<QVERSE:1:1>>"};
        ASSERT_TRUE(WriteMainDocFile(Dir.File("Introduction.dbi"), Doc));
        LoadProgramFolder(Dir.Path(), Report);
        AppVersion = "1.81";
        SetDefaultPrefs(AppPrefs);
        // Scheme 0 is green, the colour most expected heads use unless a test picks another.
        AppPrefs.ColorWordHL = 0;
    }
    void TearDown() override { ResetGlobals(); }

    // Used by SetUp, TearDown and the tests that reload, so no state leaks between tests.
    void ResetGlobals() { ResetProgramState(); }

    void UseCollection(const std::string& Name) { HadithCollManager.SetActiveView(Name); }

    TFakeShell Shell;
    TTempDir Dir;
    TLoadReport Report;
};

TEST_F(PageBuilderTest, LoaderSkipsMissingFilesWithoutEndingTheProgram) {
    // Only the two built-in collections, the other built-in documents and
    // the categories are missing from the fixture folder.
    const TStringList Expected = {
        "HadithScience.dbi: missing, document skipped",
        "Distribution.dbi: missing, document skipped",
        "DorAnv_Arabic.dbh: missing, collection skipped",
        "DorAnv_English.dbh: missing, collection skipped",
        "Fenwir_English.dbh: missing",
        "HIndex.dbx: missing, categories skipped",
    };
    // Each missing file gives one report line, and none raises a message or fails verification.
    EXPECT_EQ(Report.Problems, Expected);
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_TRUE(Shell.Messages.empty());
    // One document and one collection: just the fixture's.
    EXPECT_EQ(MainDocManager.DocumentCount(), 1);
    EXPECT_EQ(HadithCollManager.CollectionCount(), 1);
    ASSERT_NE(TransManager.ArabicModule(), nullptr);
    EXPECT_FALSE(TransManager.ArabicModule()->TextLines.empty());
    EXPECT_EQ(TransManager.EnglishModule()->LanguageName, "English (Saheeh International)");
}

TEST_F(PageBuilderTest, LoaderNotesDamagedFilesOnceAndKeepsGoing) {
    // SetUp has already loaded the valid folder, so state is cleared before the damaged one is
    // loaded.
    ResetGlobals();
    Dir.Write("CvModule2.dll", "not a module");
    Dir.Write("Introduction.dbi", "not a document");
    Dir.Write("DorAnv_English.dbh", "not a collection");
    TLoadReport Damaged;
    // A damaged file makes the load report false.
    EXPECT_FALSE(LoadProgramFolder(Dir.Path(), Damaged));
    for (const char* Line : {
             "Introduction.dbi: not a valid main document, skipped",
             "CvModule2.dll: not a scripture module file (no readable QDATA resource), skipped",
             "DorAnv_English.dbh: not a valid collection file (List index out of bounds (1)), "
             "skipped",
         }) {
        // Each damage is reported exactly once, whatever else the report holds.
        EXPECT_EQ(std::count(Damaged.Problems.begin(), Damaged.Problems.end(), Line), 1) << Line;
    }
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_TRUE(Shell.Messages.empty());
    // The damaged English module leaves no English module, while the Arabic one still loads.
    EXPECT_EQ(TransManager.EnglishModule(), nullptr);
    EXPECT_NE(TransManager.ArabicModule(), nullptr);
    // The valid collection beside the damaged one still loads.
    EXPECT_EQ(HadithCollManager.CollectionCount(), 1);
}

TEST(HtmlHelpersTest, ColoursAndSmallRoutines) {
    EXPECT_EQ(ColorToHtml(PageBackground), "#EBEBE0");
    // Each component is written as two upper-case hex digits, in the order given.
    EXPECT_EQ(ColorToHtml(TColour{0x0A, 0xB0, 0xFF}), "#0AB0FF");
    struct TSchemeCase {
        int Scheme;
        const char* Colour;
        const char* Picture;
    };
    // Schemes 0 to 5 have their own colour and picture; 6, 255 and -1 all fall back to the gold of
    // scheme 1.
    const TSchemeCase Cases[] = {
        {0, "#006400", "HDR_GREEN"}, {1, "#797900", "HDR_GOLD"},   {2, "#2B777D", "HDR_AQUA"},
        {3, "#4E749A", "HDR_BLUE"},  {4, "#7E3081", "HDR_PURPLE"}, {5, "#808080", "HDR_SILVER"},
        {6, "#797900", "HDR_GOLD"},  {255, "#797900", "HDR_GOLD"}, {-1, "#797900", "HDR_GOLD"},
    };
    for (const TSchemeCase& C : Cases) {
        EXPECT_EQ(ColorToHtml(SchemeColour(C.Scheme)), C.Colour) << C.Scheme;
        EXPECT_EQ(SchemeHeaderPicture(C.Scheme), C.Picture) << C.Scheme;
    }
    EXPECT_EQ(MakeFontTag("Verdana", "2", "#006400"),
              "<FONT FACE=\"Verdana\" SIZE=\"2\" COLOR=\"#006400\">");
    // An empty target adds no TARGET attribute.
    EXPECT_EQ(MakeAnchor("Go", "FEAT_SEARCH", ""), "<A HREF=\"FEAT_SEARCH\">Go</A>");
    EXPECT_EQ(MakeAnchor("Go", "x.htm", "_blank"), "<A HREF=\"x.htm\" TARGET=\"_blank\">Go</A>");
}

// The info cell of a hadith head: the collection's group key and its name.
const char* const HadithInfo = "<BR><FONT FACE=\"Verdana\" SIZE=1><B>Hadith Group:</B> "
                               "SAMPLE_GROUP<BR><B>Hadith Collection:</B> Sample Collection</FONT>";

// The head is one line of the page and ends with its own CR LF, so an empty
// line follows it.
const char* const HadithOneBody = R"(
{HEAD}
</TABLE>
<BR><BR>
<TABLE BORDER=0 WIDTH=100%>
<TR><TD>
<FONT FACE="Verdana" SIZE=2>
<B>Hadith #1, 
Category:</B> Prayer
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<TABLE BORDER=0><TR><TD ALIGN="JUSTIFY">
<FONT COLOR="{K}" FACE="Verdana" SIZE="3">
Narrated by Abu Test<BR><BR>
</FONT>
</TD></TR></TABLE>
<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE="3">
Actions are by intentions.
</FONT>
</TD></TR></TABLE>
<BR><BR>
<FONT FACE="Verdana" SIZE=2>
<B>Classification of this Hadith</B>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<FONT FACE="Verdana" SIZE=2>
<A HREF="RR_SHIH"><FONT COLOR="{K}">Sahih</FONT></A>, <A HREF="LI_MUSN"><FONT COLOR="{K}">Musnad</FONT></A>
</FONT></FONT>
<BR><BR>
<FONT FACE="Verdana" SIZE=2>
<B>Information for this Hadith</B>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE=2>
Reported<BR>*twice
</FONT>
</TD></TR></TABLE>
<HR SIZE=1 NOSHADE COLOR=SILVER>
</TD></TR>
</TABLE>
</BODY>
)";

TEST_F(PageBuilderTest, HadithPageWithNarratorChain) {
    UseCollection("Sample Collection");
    // Scheme 3 is blue, and the K colour of the chain text and class links follows it, as the body
    // expects.
    AppPrefs.ColorWordHL = 3;
    const std::string Head = ExpectedHead("#4E749A", "HDR_BLUE", "Hadith Number: 1", HadithInfo);
    ExpectSamePage(BuildHadithPage(1), PageText(HadithOneBody, {{"HEAD", Head}, {"K", "#4E749A"}}));
}

// Under another interface language only the frame's own words change: every
// line that differs holds a translated text, and the hadith's lines stay.
TEST_F(PageBuilderTest, FrameWordsFollowTheInterfaceLanguageAndTheTextsDoNot) {
    const std::string English = BuildHadithPage(1);
    // The hook wraps each source text in marker bytes, so any translated text can be told apart in
    // the page.
    SetTranslateHook([](const char*, const char* Source) {
        return "\xC2\xAB" + std::string(Source) + "\xC2\xBB";
    });
    const std::string Translated = BuildHadithPage(1);
    SetTranslateHook(nullptr);
    // Clearing the hook brings back the untranslated page exactly.
    EXPECT_EQ(BuildHadithPage(1), English);
    for (const char* Words :
         {"\xC2\xABHadith Number: 1\xC2\xBB", "<B>\xC2\xABInformation for this Hadith\xC2\xBB</B>",
          "<B>\xC2\xABHadith #1\xC2\xBB, ",
          "<B>\xC2\xAB"
          "Classification of this Hadith\xC2\xBB</B>"})
        EXPECT_NE(Translated.find(Words), std::string::npos) << Words;
    const TStringList E = SplitText(English, "\r\n");
    const TStringList T = SplitText(Translated, "\r\n");
    // Translation changes words only, never the number of lines.
    ASSERT_EQ(E.size(), T.size());
    int Changed = 0;
    for (size_t I = 0; I < E.size(); ++I)
        if (E[I] != T[I]) {
            ++Changed;
            EXPECT_NE(T[I].find("\xC2\xAB"), std::string::npos) << T[I];
        }
    // At least the four frame texts above must have changed lines, and every changed line holds
    // the marker, so the hadith's own text is untouched.
    EXPECT_GE(Changed, 4);
}

// The places of a translated text are filled in one pass: what fills one is
// never read as another place.
TEST(TranslateTest, PlacesAreFilledOnceInOrder) {
    // Each %n is read once from the template, so an argument holding "%2" stays as it is; a % with
    // no digit and a place with no argument are left as written.
    EXPECT_EQ(TxArgs("%1 of %2", {"a", "b"}), "a of b");
    EXPECT_EQ(TxArgs("%2, %1", {"a", "b"}), "b, a");
    EXPECT_EQ(TxArgs("%1 and %2", {"%2", "x"}), "%2 and x");
    EXPECT_EQ(TxArgs("100% %1 %3", {"sure"}), "100% sure %3");
}

TEST_F(PageBuilderTest, HadithPageWithoutChainOrMetadata) {
    UseCollection("Sample Collection");
    // Hadith 3 has no chain, category, class or information, so the page drops the chain table and
    // shows Uncategorised, an Unclassified link and the no-information text.
    const std::string Head = ExpectedHead("#006400", "HDR_GREEN", "Hadith Number: 3", HadithInfo);
    const char* const Body = R"(
{HEAD}
</TABLE>
<BR><BR>
<TABLE BORDER=0 WIDTH=100%>
<TR><TD>
<FONT FACE="Verdana" SIZE=2>
<B>Hadith #3, 
Category:</B> Uncategorised
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE="3">
Third text.
</FONT>
</TD></TR></TABLE>
<BR><BR>
<FONT FACE="Verdana" SIZE=2>
<B>Classification of this Hadith</B>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<FONT FACE="Verdana" SIZE=2>
<A HREF="Unclassified"><FONT COLOR="#006400">Unclassified</FONT></A>
</FONT></FONT>
<BR><BR>
<FONT FACE="Verdana" SIZE=2>
<B>Information for this Hadith</B>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE=2>
No Additional Information
</FONT>
</TD></TR></TABLE>
<HR SIZE=1 NOSHADE COLOR=SILVER>
</TD></TR>
</TABLE>
</BODY>
)";
    ExpectSamePage(BuildHadithPage(3), PageText(Body, {{"HEAD", Head}}));
}

// References beyond the hadith's own number and grades are listed under the
// information, as text, in the collection's direction; a hadith without
// them keeps its page as it was.
TEST_F(PageBuilderTest, HadithPageShowsReferencesAndGrades) {
    UseCollection("Sample Collection");
    const std::string Head = ExpectedHead("#006400", "HDR_GREEN", "Hadith Number: 1", HadithInfo);
    // The page of hadith 1 before any citations, in the default green scheme.
    const std::string Plain = PageText(HadithOneBody, {{"HEAD", Head}, {"K", "#006400"}});
    // Hadith 2 gets no citations below, so its page is saved to show it stays the same.
    const std::string PageTwo = BuildHadithPage(2);

    THadithCitations C;
    C.AddReference(1, "Hadith number", "1");
    C.AddReference(1, "In-book", "Book 39, Hadith 19");
    C.AddGrade(1, "Grader <One>", "Sahih & sound");
    C.AddGrade(1, "Grader Two", "Hasan");
    // A reference list holding only the hadith's own number makes no References block, but a grade
    // still makes a Grades block.
    C.AddReference(3, "Hadith number", "3"); // its own number only: no block
    C.AddGrade(3, "Grader Two", "Daif");
    HadithCollManager.ActiveView()->SetCitations(C);

    const std::string Tail =
        "<HR SIZE=1 NOSHADE COLOR=SILVER>\r\n</TD></TR>\r\n</TABLE>\r\n</BODY>\r\n";
    // The blocks go in before this closing tail, so the tail must end the plain page for the
    // splice below.
    ASSERT_EQ(Plain.substr(Plain.size() - Tail.size()), Tail);
    // Labels and values are HTML-escaped, so <One> and & appear as entities, and the entries are
    // joined by <BR>.
    const std::string Blocks = PageText(R"(
<BR><BR>
<FONT FACE="Verdana" SIZE=2>
<B>References</B>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE=2>
<B>Hadith number:</B> 1<BR><B>In-book:</B> Book 39, Hadith 19
</FONT>
</TD></TR></TABLE>
<BR><BR>
<FONT FACE="Verdana" SIZE=2>
<B>Grades</B>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE=2>
<B>Grader &lt;One&gt;:</B> Sahih &amp; sound<BR><B>Grader Two:</B> Hasan
</FONT>
</TD></TR></TABLE>
)",
                                        {});
    ExpectSamePage(BuildHadithPage(1), Plain.substr(0, Plain.size() - Tail.size()) + Blocks + Tail);

    const std::string Three = BuildHadithPage(3);
    EXPECT_EQ(Three.find("<B>References</B>"), std::string::npos);
    EXPECT_NE(Three.find("<B>Grades</B>"), std::string::npos);
    EXPECT_EQ(BuildHadithPage(2), PageTwo);

    // A right-to-left collection's lines go right to left, as its
    // information does.
    TCollectionSource Arabic = FixtureCollection();
    Arabic.Name = "Sample Arabic";
    // Both right-to-left flags and right alignment, so the reference lines are expected inside a
    // right-to-left BDO element in a right-aligned cell.
    Arabic.RightToLeftText = Arabic.RightToLeftInfo = true;
    Arabic.Align = "RIGHT";
    ASSERT_TRUE(WriteCollectionFile(Dir.File("Arabic.dbh"), Arabic));
    // The manager takes the helper, and the returned pointer is used to set its citations.
    THadithHelper* Added =
        HadithCollManager.AddCollection(std::make_unique<THadithHelper>(Dir.File("Arabic.dbh")));
    ASSERT_NE(Added, nullptr);
    THadithCitations A;
    A.AddReference(1, "\xD8\xB1\xD9\x82\xD9\x85", "\xD9\xA2\xD9\xA5");
    Added->SetCitations(A);
    UseCollection("Sample Arabic");
    EXPECT_NE(BuildHadithPage(1).find("<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN=\"RIGHT\">\r\n"
                                      "<FONT FACE=\"Verdana\" SIZE=2>\r\n<BDO DIR=RTL><B>"
                                      "\xD8\xB1\xD9\x82\xD9\x85:</B> \xD9\xA2\xD9\xA5</BDO>\r\n"),
              std::string::npos);
}

// PrefsWindowShowing makes the head read PreviewPrefs instead of AppPrefs.
TEST_F(PageBuilderTest, PreviewedSchemeColoursTheHeadOnly) {
    UseCollection("Sample Collection");
    AppPrefs.ColorWordHL = 0;
    // The preview copy differs only in scheme 4, purple.
    PreviewPrefs = AppPrefs;
    PreviewPrefs.ColorWordHL = 4;
    PrefsWindowShowing = true;
    const std::string Previewed =
        ExpectedHead("#7E3081", "HDR_PURPLE", "Hadith Number: 1", HadithInfo);
    // Only the head takes the preview scheme; K stays the saved green inside the body.
    ExpectSamePage(BuildHadithPage(1),
                   PageText(HadithOneBody, {{"HEAD", Previewed}, {"K", "#006400"}}));

    // Closing the window brings the saved scheme back to the head.
    PrefsWindowShowing = false;
    EXPECT_EQ(BuildPageHead("T", "I"), ExpectedHead("#006400", "HDR_GREEN", "T", "I"));
}

TEST_F(PageBuilderTest, SchemeOutsideTheTableIsGold) {
    // Both values are outside schemes 0 to 5, so the head is gold.
    for (const uint8_t Scheme : {uint8_t{6}, uint8_t{200}}) {
        AppPrefs.ColorWordHL = Scheme;
        EXPECT_EQ(BuildPageHead("Title", "<BR>"),
                  ExpectedHead("#797900", "HDR_GOLD", "Title", "<BR>"));
    }
}

const char* const CategoryBody = R"(
{HEAD}
</TABLE>
<BR><BR>
<TABLE BORDER=0 WIDTH=100%>
<TR><TD>
<FONT FACE="Verdana" SIZE="3">
<BR><A HREF="HCOLL_SAMPLE_COLLECTION_1">
<FONT COLOR="#797900">
<FONT FACE="Verdana" SIZE=2>
<B>Hadith #1</B></FONT></A>
<HR SIZE=1 NOSHADE COLOR=SILVER>
</FONT>
<TABLE BORDER=0><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE="3">
Actions are by intentions.
</FONT>
</TD></TR></TABLE>
<BR>
<BR><A HREF="HCOLL_SAMPLE_COLLECTION_2">
<FONT COLOR="#797900">
<FONT FACE="Verdana" SIZE=2>
<B>Hadith #2</B></FONT></A>
<HR SIZE=1 NOSHADE COLOR=SILVER>
</FONT>
<TABLE BORDER=0><TR><TD ALIGN="JUSTIFY">
<FONT FACE="Verdana" SIZE="3">
Recite {VERSE} often.
</FONT>
</TD></TR></TABLE>
<BR>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
</TD></TR>
</TABLE>
</BODY>
)";

// Category heads add the item count between the group and the collection name.
std::string CategoryInfo(int Count, const std::string& Group, const std::string& Name) {
    return "<BR><FONT FACE=\"Verdana\" SIZE=1><B>Hadith Group:</B> " + Group +
           "<BR><B>Item Count:</B> " + std::to_string(Count) + "<BR><B>Hadith Collection:</B> " +
           Name + "</FONT>";
}

TEST_F(PageBuilderTest, CategoryPageShowsEveryHadithInFull) {
    UseCollection("Sample Collection");
    // Scheme 1 is gold, which also colours each hadith link in CategoryBody.
    AppPrefs.ColorWordHL = 1;
    // Remote audio changes the verse tables, so both settings are compared.
    for (const bool Audio : {false, true}) {
        AppPrefs.EnableRemoteAudio = Audio;
        const std::string Head = ExpectedHead("#797900", "HDR_GOLD", "Prayer",
                                              CategoryInfo(2, "SAMPLE_GROUP", "Sample Collection"));
        // The expected verse table is built by the same renderer with the same audio flag, and
        // checked to hold the English text so that an empty render cannot pass.
        const std::string Verse = RenderVerseTags("<<QVERSE:1:2>>", Audio);
        ASSERT_NE(Verse.find("English verse 1:2"), std::string::npos);
        // Links are HCOLL_ plus the collection name upper-cased with spaces as underscores, then
        // the hadith number.
        ExpectSamePage(BuildCategoryPage("Prayer"),
                       PageText(CategoryBody, {{"HEAD", Head}, {"VERSE", Verse}}));
    }
}

TEST_F(PageBuilderTest, BlankCategoryListsEveryHadith) {
    UseCollection("Sample Collection");
    // An empty category name stands for every hadith, so the count is 3 and all three links
    // appear.
    const std::string Page = BuildCategoryPage("");
    EXPECT_NE(Page.find("<B>Item Count:</B> 3<BR>"), std::string::npos);
    for (const char* Link : {"HCOLL_SAMPLE_COLLECTION_1\"", "HCOLL_SAMPLE_COLLECTION_2\"",
                             "HCOLL_SAMPLE_COLLECTION_3\""})
        EXPECT_NE(Page.find(Link), std::string::npos) << Link;
}

TEST_F(PageBuilderTest, EmptyCategoryPage) {
    UseCollection("Sample Collection");
    // No hadith is under this category, so the count is 0, and the title keeps its > as given.
    const std::string Head = ExpectedHead("#006400", "HDR_GREEN", "Fasting>Voluntary",
                                          CategoryInfo(0, "SAMPLE_GROUP", "Sample Collection"));
    const char* const Body = R"(
{HEAD}
</TABLE>
<BR><BR>
<TABLE BORDER=0 WIDTH=100%>
<TR><TD>
<FONT FACE="Verdana" SIZE="3">
<FONT FACE="Verdana" SIZE=2>
<B>No Ahadith found in this category!</B></A>
<HR SIZE=1 NOSHADE COLOR=SILVER>
No Ahadith were found under this category, for the current Hadith collection. Use the "Show Count" feature to show which categories contain Ahadith, or select the "Uncategorised" category. Alternatively select another Hadith collection!
</FONT>
</FONT>
<HR SIZE=1 NOSHADE COLOR=SILVER>
</TD></TR>
</TABLE>
</BODY>
)";
    ExpectSamePage(BuildCategoryPage("Fasting>Voluntary"), PageText(Body, {{"HEAD", Head}}));
}

TEST_F(PageBuilderTest, PercentSignsInNamesShowAsThemselves) {
    // Format directives in the group key, the name and the category must
    // come out unchanged and never read anything.
    TCollectionSource S = FixtureCollection();
    S.ID = "G%d%s";
    S.Name = "100% Sound %s%n%%";
    ASSERT_TRUE(WriteCollectionFile(Dir.File("Percent.dbh"), S));
    // Loads the collection written after SetUp so it can be chosen by name.
    LoadFurtherCollections(Report);
    UseCollection("100% Sound %s%n%%");
    const std::string Page = BuildCategoryPage("Prayer %s");
    const std::string Head = ExpectedHead("#006400", "HDR_GREEN", "Prayer %s",
                                          CategoryInfo(0, "G%d%s", "100% Sound %s%n%%"));
    // Only the head is compared: it holds the group key, the name and the category as title, each
    // with its percent signs unchanged.
    EXPECT_EQ(Page.substr(0, Head.size()), Head);
    EXPECT_NE(BuildHadithPage(1).find("<B>Hadith Collection:</B> 100% Sound %s%n%%</FONT>"),
              std::string::npos);
}

TEST_F(PageBuilderTest, MainDocumentPage) {
    AppPrefs.ColorWordHL = 2;
    // Scheme 2 is aqua; a document head has only two line breaks as info, and the 50% in the title
    // is shown unchanged.
    const std::string Head =
        ExpectedHead("#2B777D", "HDR_AQUA", "Introduction 50% done", "<BR><BR>");
    const char* const Body = R"(
{HEAD}
</TABLE></BODY>
</CENTER>
<FONT FACE=Verdana SIZE=2>
<P>Tarvix 1.81</P>
{VERSE}
</FONT>
)";
    ExpectSamePage(
        BuildMainDocPage(0),
        PageText(Body, {{"HEAD", Head}, {"VERSE", RenderVerseTags("<<QVERSE:1:1>>", false)}}));
}

TEST_F(PageBuilderTest, WelcomePage) {
    // The welcome page has no shared head and starts at BODY.
    const char* const Body = R"(
<BODY BGCOLOR="#EBEBE0">
<CENTER><BR>
<IMG SRC="{HIMG}WELCOME1"><BR><BR>
<IMG SRC="{HIMG}WELCOME2"><BR><BR>
<FONT FACE=Verdana SIZE=2>
<B>Tarvix, a reader of hadith collections</B><BR><A HREF="FEAT_TIPS">Tips for getting started</A>
</FONT>
</CENTER>
)";
    // An empty image URL would let the expected image sources match a page that lacks the prefix.
    ASSERT_FALSE(HImgURL.empty());
    ExpectSamePage(BuildWelcomePage(), PageText(Body, {{"HIMG", HImgURL}}));
}

TEST_F(PageBuilderTest, RequestsOutsideTheContentRaise) {
    // A failed choice leaves no Active View.
    EXPECT_THROW(UseCollection("No Such Collection"), ETxError);
    // With no active view both page kinds raise.
    EXPECT_THROW(BuildCategoryPage("Prayer"), ETxError);
    EXPECT_THROW(BuildHadithPage(1), ETxError);
    UseCollection("Sample Collection");
    // Numbers run from 1 to the three records, so 0, 4 and -1 raise.
    for (const int N : {0, 4, -1})
        EXPECT_THROW(BuildHadithPage(N), ETxError) << N;
    // Only one document is loaded, at index 0.
    EXPECT_THROW(BuildMainDocPage(1), ETxError);
    EXPECT_THROW(BuildMainDocPage(-1), ETxError);
}

} // namespace
