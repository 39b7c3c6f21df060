// The reading session without a screen: the page a node gives, the hadith
// number kept within the Active View, and typed text read as a reference.
#include "reader/ReadingSession.h"

#include "base/AppGlobals.h"
#include "base/ProgramState.h"
#include "base/TxError.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "reader/PageBuilder.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Five hadiths, three of them in categories, registered from a temporary
// program folder and made the Active View.
class ReadingSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        SetAppPath(Dir.Path());
        AppTitle = "Tarvix";
        AppVersion = "9.9";
    }
    void TearDown() override { ResetProgramState(); }

    void RegisterActiveView() {
        TCollectionSource S;
        S.ID = "FIVE";
        S.Name = "Five Hadiths";
        for (int N = 1; N <= 5; ++N)
            S.Records.push_back({"", "Text " + std::to_string(N) + "."});
        S.Categories = {{1, "Worship>Prayer"}, {2, "Worship>Prayer"}, {3, "Faith"}};
        const std::string File = Dir.File("FIVE.dbh");
        ASSERT_TRUE(WriteCollectionFile(File, S));
        auto Helper = std::make_unique<THadithHelper>(File);
        ASSERT_TRUE(Helper->IsValid()) << Helper->LoadError();
        HadithCollManager.AddCollection(std::move(Helper));
        HadithCollManager.SetActiveView("Five Hadiths");
        ASSERT_NE(HadithCollManager.ActiveView(), nullptr);
    }

    TFakeShell Shell;
    TTempDir Dir;
    TReadingSession Session;
};

} // namespace

TEST(HadithReferenceParseTest, TypedTextNamesAHadithOrSaysWhyNot) {
    struct Case {
        std::string Text;
        std::optional<int> Number;
        std::string Message;
    };
    const std::vector<Case> Cases = {
        {"7", 7, ""},
        {"  2592\t", 2592, ""},
        {"007", 7, ""},
        {"\xC2\xA0"
         "12\xE2\x80\x83",
         12, ""},     // no-break and em spaces, as a text box trims
        {"0", 0, ""}, // a number; the Active View decides what it shows
        {"999999999", 999999999, ""},
        {"1000000000", std::nullopt, "\"1000000000\" is not the number of a hadith."},
        {"", std::nullopt, "Type the number of a hadith."},
        {"   ", std::nullopt, "Type the number of a hadith."},
        {"-3", std::nullopt, "\"-3\" is not the number of a hadith."},
        {"+3", std::nullopt, "\"+3\" is not the number of a hadith."},
        {"12 3", std::nullopt, "\"12 3\" is not the number of a hadith."},
        {"Book 3", std::nullopt, "\"Book 3\" is not the number of a hadith."},
        {"\xD9\xA3", std::nullopt, "\"\xD9\xA3\" is not the number of a hadith."}, // Arabic 3
    };
    for (const Case& C : Cases) {
        const THadithReferenceParse Got = ParseHadithReference(C.Text);
        EXPECT_EQ(Got.Number, C.Number) << "'" << C.Text << "'";
        EXPECT_EQ(Got.Message, C.Message) << "'" << C.Text << "'";
    }
}

TEST_F(ReadingSessionTest, HadithNodeShowsTheWantedHadithKeptWithinTheView) {
    RegisterActiveView();
    const std::string Plain = "Viewing a Hadith by it's Number";
    struct Case {
        int Wanted;
        int Shown;
        std::string Status;
    };
    const std::vector<Case> Cases = {
        {3, 3, Plain},
        {5, 5, Plain},
        {60, 5, "There is no hadith 60 in Five Hadiths: showing hadith 5"},
        {0, 1, "There is no hadith 0 in Five Hadiths: showing hadith 1"},
    };
    for (const Case& C : Cases) {
        Session.SetCurrentHadith(C.Wanted);
        const TPageAnswer A = Session.PageForNode(ViewByNumberNodeData, "View Hadith by Number");
        ASSERT_FALSE(A.Failure) << "wanted " << C.Wanted;
        EXPECT_EQ(A.Kind, TPageKind::HadithByNumber);
        EXPECT_EQ(A.Html, BuildHadithPage(C.Shown)) << "wanted " << C.Wanted;
        EXPECT_EQ(A.Status, C.Status);
        EXPECT_EQ(A.Caption, "Tarvix");
        EXPECT_EQ(A.Info1, "Browsing Hadith Collection:");
        EXPECT_EQ(A.Info2, Plain);
        EXPECT_TRUE(A.CountsFollow);
        EXPECT_TRUE(Session.HadithPageShown());
        EXPECT_EQ(Session.ShownHadith(), C.Shown);
        // The wanted number is kept for a later, larger view.
        EXPECT_EQ(Session.CurrentHadith(), C.Wanted);
    }
}

TEST_F(ReadingSessionTest, CategoryNodeShowsItsPathWithoutCounts) {
    RegisterActiveView();
    struct Case {
        std::string NodePath; // as the tree shows it
        std::string Path;
    };
    const std::vector<Case> Cases = {
        {"Hadith Categories>Faith", "Faith"},
        {"Hadith Categories [5]>Worship [2]>Prayer [2]", "Worship>Prayer"},
        {"Hadith Categories>Worship", "Worship"},
    };
    for (const Case& C : Cases) {
        Session.SetCurrentHadith(4);
        Session.PageForNode(ViewByNumberNodeData, "");
        const TPageAnswer A = Session.PageForNode(0, C.NodePath);
        ASSERT_FALSE(A.Failure) << C.NodePath;
        EXPECT_EQ(A.Kind, TPageKind::Category);
        EXPECT_EQ(A.Html, BuildCategoryPage(C.Path)) << C.NodePath;
        EXPECT_EQ(A.Caption, "Tarvix - Browsing Category :: " + C.Path);
        EXPECT_EQ(A.Info1, "Browsing Hadith Collection:");
        EXPECT_EQ(A.Info2, C.Path);
        EXPECT_EQ(A.Status, "Hadith Category: " + C.Path);
        EXPECT_TRUE(A.CountsFollow);
        EXPECT_FALSE(Session.HadithPageShown());
        // Leaving the hadith page keeps the hadith it showed.
        EXPECT_EQ(Session.ShownHadith(), 4);
    }
}

TEST_F(ReadingSessionTest, WelcomeNodeAndPagesThatCannotBeBuilt) {
    const TPageAnswer Welcome = Session.PageForNode(HadithCategoriesNodeData, "Hadith Categories");
    ASSERT_FALSE(Welcome.Failure);
    EXPECT_EQ(Welcome.Kind, TPageKind::Welcome);
    EXPECT_EQ(Welcome.Html, BuildWelcomePage());
    EXPECT_EQ(Welcome.Caption, "Tarvix");
    EXPECT_EQ(Welcome.Info1, "Welcome to Tarvix 9.9");
    EXPECT_EQ(Welcome.Status, "Welcome to Tarvix 9.9");
    EXPECT_FALSE(Welcome.CountsFollow);
    // Without an Active View a category keeps its captions, so the window
    // can show them before it reports the failure.
    const TPageAnswer Category = Session.PageForNode(0, "Hadith Categories>Faith");
    ASSERT_TRUE(Category.Failure);
    EXPECT_THROW(std::rethrow_exception(Category.Failure), ETxError);
    EXPECT_EQ(Category.Info2, "Faith");
    // A hadith page without a view fails too, yet the session knows the
    // hadith page is the one asked for.
    Session.SetCurrentHadith(2);
    const TPageAnswer Hadith = Session.PageForNode(ViewByNumberNodeData, "");
    EXPECT_TRUE(Hadith.Failure);
    EXPECT_TRUE(Session.HadithPageShown());
    EXPECT_EQ(Session.ShownHadith(), 2);
}

TEST_F(ReadingSessionTest, CollectionLinkOpensItsHadithOrSaysTheCollectionIsMissing) {
    RegisterActiveView();
    struct Case {
        std::string Link;
        std::string View; // empty: the collection is not registered
        int Hadith;
    };
    const std::vector<Case> Cases = {
        {CollectionLinkKey("Five Hadiths", 4), "FIVE::Five Hadiths", 4},
        {CollectionLinkKey("Five Hadiths", 60), "FIVE::Five Hadiths", 60},
        {"HCOLL_FIVE_HADITHS_x", "FIVE::Five Hadiths", 0},
        {CollectionLinkKey("Removed Collection", 3), "", 0},
    };
    for (const Case& C : Cases) {
        Session.SetCurrentHadith(2);
        if (C.View.empty()) {
            EXPECT_THROW(Session.PageForLink(C.Link), ETxError) << C.Link;
            EXPECT_EQ(Session.CurrentHadith(), 2) << C.Link;
            continue;
        }
        const TLinkPage Page = Session.PageForLink(C.Link);
        EXPECT_EQ(Page.View, C.View) << C.Link;
        EXPECT_EQ(Page.Hadith, C.Hadith) << C.Link;
        EXPECT_EQ(Session.CurrentHadith(), C.Hadith) << C.Link;
    }
}

TEST_F(ReadingSessionTest, HistoryGoesBackAndForwardOverThePagesShown) {
    RegisterActiveView();
    // What each page leaves in the history: its node, and the hadith shown
    // (kept within the view) only on the by-number page.
    struct Step {
        intptr_t Data;
        std::string Node;
        int Wanted;
        TPageRequest Want;
    };
    const std::vector<Step> Steps = {
        {ViewByNumberNodeData,
         "View Hadith by Number",
         3,
         {"View Hadith by Number", 3, "Five Hadiths"}},
        {0, "Hadith Categories>Faith", 3, {"Hadith Categories>Faith", 0, "Five Hadiths"}},
        {ViewByNumberNodeData,
         "View Hadith by Number",
         60,
         {"View Hadith by Number", 5, "Five Hadiths"}},
    };
    for (const Step& S : Steps) {
        Session.SetCurrentHadith(S.Wanted);
        ASSERT_FALSE(Session.PageForNode(S.Data, S.Node).Failure);
        Session.PageShown(S.Node);
        EXPECT_EQ(Session.ShownPage(S.Node), S.Want);
    }
    Session.PageShown(""); // no node: no page
    ASSERT_EQ(Session.History().Count(), 3u);

    std::optional<TPageRequest> Page = Session.GoBack();
    ASSERT_TRUE(Page);
    EXPECT_EQ(*Page, Steps[1].Want);
    Session.Revisit(*Page); // no hadith: the wanted one stays
    EXPECT_EQ(Session.CurrentHadith(), 60);
    Page = Session.GoBack();
    ASSERT_TRUE(Page);
    EXPECT_EQ(*Page, Steps[0].Want);
    Session.Revisit(*Page);
    EXPECT_EQ(Session.CurrentHadith(), 3);
    EXPECT_FALSE(Session.GoBack());
    Page = Session.GoForward();
    ASSERT_TRUE(Page);
    EXPECT_EQ(*Page, Steps[1].Want);
    // A new page drops the pages ahead.
    Session.SetCurrentHadith(2);
    Session.PageForNode(ViewByNumberNodeData, "");
    Session.PageShown("View Hadith by Number");
    EXPECT_FALSE(Session.GoForward());
    EXPECT_EQ(Session.History().Count(), 3u);
    EXPECT_EQ(*Session.History().Current(),
              (TPageRequest{"View Hadith by Number", 2, "Five Hadiths"}));
}

TEST_F(ReadingSessionTest, GroupLinkOpensTheGroupsFirstCollectionOrSaysItIsMissing) {
    RegisterActiveView();
    const TGroupPage Found = Session.PageForGroup("FIVE", 4);
    EXPECT_EQ(Found.View, "Five Hadiths");
    EXPECT_EQ(Found.Hadith, 4);
    EXPECT_EQ(Found.Message, "");
    const TGroupPage Missing = Session.PageForGroup("GONE", 4);
    EXPECT_EQ(Missing.View, "");
    EXPECT_EQ(Missing.Message,
              "A Hadith collection you were using is no longer available, the file may have been "
              "removed, therefore you cannot access any Ahadith from this collection.\r\n\r\nIf "
              "you wish to restore it's working order, please install the following Hadith "
              "Collection(s): -\r\n\r\nGONE");
    // Neither changes the hadith to show: the view changes first.
    EXPECT_EQ(Session.CurrentHadith(), 1);
}
