// The reading session without a screen: the page a node gives, the hadith
// number kept within the Active View, and typed text read as a reference.
#include "reader/ReadingSession.h"

#include "base/AppGlobals.h"
#include "base/ProgramState.h"
#include "base/TxError.h"
#include "controls/TreeHelpers.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithCitations.h"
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
        // Flat order: 0 Hadith Categories, 1 View Hadith by Number,
        // 2 Worship, 3 Prayer, 4 Faith.
        HadithCatHelper.SetLines({"Worship", "\tPrayer", "Faith"});
        Session.FillMainTree(View, {});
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
    TMemoryTree View;
    TReadingSession Session;
};

enum { RootNode = 0, ByNumber = 1, WorshipNode = 2, PrayerNode = 3, FaithNode = 4 };

} // namespace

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
        const TPageAnswer A = Session.PageForNode(Session.ByNumberNode());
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

TEST_F(ReadingSessionTest, CategoryNodeShowsTheCategoryItsTreeNames) {
    RegisterActiveView();
    struct Case {
        int Node;
        std::string Path;
    };
    const std::vector<Case> Cases = {
        {FaithNode, "Faith"},
        {PrayerNode, "Worship>Prayer"},
        {WorshipNode, "Worship"},
    };
    for (const Case& C : Cases) {
        Session.SetCurrentHadith(4);
        Session.PageForNode(ByNumber);
        EXPECT_EQ(Session.CategoryPath(C.Node), C.Path);
        const TPageAnswer A = Session.PageForNode(C.Node);
        ASSERT_FALSE(A.Failure) << C.Path;
        EXPECT_EQ(A.Kind, TPageKind::Category);
        EXPECT_EQ(A.Html, BuildCategoryPage(C.Path)) << C.Path;
        EXPECT_EQ(A.Caption, "Tarvix - Browsing Category :: " + C.Path);
        EXPECT_EQ(A.Info1, "Browsing Hadith Collection:");
        EXPECT_EQ(A.Info2, C.Path);
        EXPECT_EQ(A.Status, "Hadith Category: " + C.Path);
        EXPECT_TRUE(A.CountsFollow);
        EXPECT_FALSE(Session.HadithPageShown());
        // Leaving the hadith page keeps the hadith it showed.
        EXPECT_EQ(Session.ShownHadith(), 4);
    }
    // The fixed nodes and a node past the tree name no category.
    EXPECT_EQ(Session.CategoryPath(RootNode), "");
    EXPECT_EQ(Session.CategoryPath(ByNumber), "");
    EXPECT_EQ(Session.CategoryPath(99), "");
    EXPECT_TRUE(Session.PageForNode(99).Failure);
}

TEST_F(ReadingSessionTest, TreeNodesAreKnownByIndexKeyAndCategory) {
    // The window's tree is filled with the session's.
    EXPECT_EQ(View.Dump(), "Hadith Categories [-786]\n  View Hadith by Number [-9]\n  Worship\n"
                           "    Prayer\n  Faith\n");
    ASSERT_EQ(Session.NodeCount(), 5);
    EXPECT_EQ(Session.ByNumberNode(), ByNumber);
    EXPECT_EQ(Session.NodeOfData(HadithCategoriesNodeData), RootNode);
    EXPECT_EQ(Session.NodeOfData(12345), -1);
    EXPECT_EQ(Session.NodeKey(PrayerNode), "Hadith Categories>Worship>Prayer");
    EXPECT_EQ(Session.NodeOfKey("Hadith Categories>Worship>Prayer"), PrayerNode);
    EXPECT_EQ(Session.NodeOfKey("Hadith Categories>Fasting"), -1);
    EXPECT_EQ(Session.NodeOfKey(""), -1);
    // From the root down, as far as the path is found.
    EXPECT_EQ(Session.NodesToCategory("Worship>Prayer"),
              (std::vector<int>{RootNode, WorshipNode, PrayerNode}));
    EXPECT_EQ(Session.NodesToCategory("Faith"), (std::vector<int>{RootNode, FaithNode}));
    EXPECT_EQ(Session.NodesToCategory("Fasting"), std::vector<int>{RootNode});
}

TEST_F(ReadingSessionTest, CountsAreDataByNodeAndCaptionsComeFromTheTree) {
    EXPECT_TRUE(Session.CategoryCounts().empty()); // no Active View
    RegisterActiveView();
    std::vector<std::pair<int, int>> Got;
    for (const TNodeCount& C : Session.CategoryCounts())
        Got.emplace_back(C.Node, C.Count);
    EXPECT_EQ(Got, (std::vector<std::pair<int, int>>{{PrayerNode, 2}, {FaithNode, 1}}));
    EXPECT_EQ(Session.NodeCaption(PrayerNode, 2), "Prayer [2]");
    EXPECT_EQ(Session.NodeCaption(PrayerNode), "Prayer");
    EXPECT_EQ(Session.NodeCaption(99, 3), "");
    // What the window's tree shows never feeds back: a caption changed
    // there changes no path.
    View.SetCaption(NodeAtFlatIndex(View, PrayerNode), "Prayer [2]");
    EXPECT_EQ(Session.PageForNode(PrayerNode).Info2, "Worship>Prayer");
}

TEST_F(ReadingSessionTest, WelcomeNodeAndPagesThatCannotBeBuilt) {
    const TPageAnswer Welcome = Session.PageForNode(RootNode);
    ASSERT_FALSE(Welcome.Failure);
    EXPECT_EQ(Welcome.Kind, TPageKind::Welcome);
    EXPECT_EQ(Welcome.Html, BuildWelcomePage());
    EXPECT_EQ(Welcome.Caption, "Tarvix");
    EXPECT_EQ(Welcome.Info1, "Welcome to Tarvix 9.9");
    EXPECT_EQ(Welcome.Status, "Welcome to Tarvix 9.9");
    EXPECT_FALSE(Welcome.CountsFollow);
    // Without an Active View a category keeps its captions, so the window
    // can show them before it reports the failure.
    const TPageAnswer Category = Session.PageForNode(FaithNode);
    ASSERT_TRUE(Category.Failure);
    EXPECT_THROW(std::rethrow_exception(Category.Failure), ETxError);
    EXPECT_EQ(Category.Info2, "Faith");
    // A hadith page without a view fails too, yet the session knows the
    // hadith page is the one asked for.
    Session.SetCurrentHadith(2);
    const TPageAnswer Hadith = Session.PageForNode(ByNumber);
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
    const std::string ByNumberKey = "Hadith Categories>View Hadith by Number";
    struct Step {
        int Node;
        int Wanted;
        TPageRequest Want;
    };
    const std::vector<Step> Steps = {
        {ByNumber, 3, {ByNumberKey, 3, "Five Hadiths"}},
        {FaithNode, 3, {"Hadith Categories>Faith", 0, "Five Hadiths"}},
        {ByNumber, 60, {ByNumberKey, 5, "Five Hadiths"}},
    };
    EXPECT_FALSE(Session.PageShown()); // no page yet
    for (const Step& S : Steps) {
        Session.SetCurrentHadith(S.Wanted);
        ASSERT_FALSE(Session.PageForNode(S.Node).Failure);
        EXPECT_TRUE(Session.PageShown());
        EXPECT_EQ(Session.ShownPage(), S.Want);
    }
    ASSERT_EQ(Session.History().Count(), 3u);

    // Each step offers entries until Show takes one; an entry whose node
    // is gone is passed over.
    std::vector<TPageRequest> Offered;
    auto Show = [&Offered, this](bool Takes) {
        return [&Offered, Takes, this](const TPageRequest& Page) {
            Offered.push_back(Page);
            Session.Revisit(Page);
            return Takes;
        };
    };
    ASSERT_TRUE(Session.StepBack(Show(true)));
    EXPECT_EQ(Offered, std::vector<TPageRequest>{Steps[1].Want});
    EXPECT_EQ(Session.CurrentHadith(), 60); // no hadith: the wanted one stays
    ASSERT_TRUE(Session.StepBack(Show(true)));
    EXPECT_EQ(Session.CurrentHadith(), 3);
    EXPECT_FALSE(Session.StepBack(Show(true)));
    Offered.clear();
    EXPECT_FALSE(Session.StepForward(Show(false))); // every entry ahead is gone
    EXPECT_EQ(Offered, (std::vector<TPageRequest>{Steps[1].Want, Steps[2].Want}));
    EXPECT_FALSE(Session.History().CanGoForward());

    // A new page drops the pages ahead.
    ASSERT_TRUE(Session.StepBack(Show(true)));
    Session.SetCurrentHadith(2);
    Session.PageForNode(ByNumber);
    Session.PageShown();
    EXPECT_FALSE(Session.History().CanGoForward());
    EXPECT_EQ(Session.History().Count(), 3u);
    EXPECT_EQ(*Session.History().Current(), (TPageRequest{ByNumberKey, 2, "Five Hadiths"}));
}

TEST_F(ReadingSessionTest, PagesOfOneStepAreOneVisitAndStepsDoNotOverlap) {
    RegisterActiveView();
    Session.BeginStep();
    Session.BeginStep(); // a step inside a step
    Session.PageForNode(FaithNode);
    EXPECT_FALSE(Session.PageShown());
    Session.SetCurrentHadith(4);
    Session.PageForNode(ByNumber);
    EXPECT_FALSE(Session.PageShown());
    EXPECT_FALSE(Session.EndStep());
    EXPECT_EQ(Session.History().Count(), 0u);
    EXPECT_TRUE(Session.EndStep()); // the outermost: the last page shown
    ASSERT_EQ(Session.History().Count(), 1u);
    EXPECT_EQ(Session.History().Current()->Hadith, 4);
    // A step in which no page was shown leaves no entry.
    Session.BeginStep();
    EXPECT_FALSE(Session.EndStep());
    EXPECT_EQ(Session.History().Count(), 1u);

    Session.PageForNode(FaithNode);
    Session.PageShown();
    auto Takes = [](const TPageRequest&) { return true; };
    // Back during a step, or from inside Back, is dropped.
    Session.BeginStep();
    EXPECT_FALSE(Session.StepBack(Takes));
    Session.EndStep();
    bool InnerStepped = true;
    EXPECT_TRUE(Session.StepBack([&](const TPageRequest&) {
        InnerStepped = Session.StepBack(Takes);
        return true;
    }));
    EXPECT_FALSE(InnerStepped);
    // A page that cannot be built leaves Back and Forward usable.
    EXPECT_THROW(Session.StepForward(
                     [](const TPageRequest&) -> bool { throw ETxError("page cannot be built"); }),
                 ETxError);
    EXPECT_TRUE(Session.StepBack(Takes));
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

TEST_F(ReadingSessionTest, LinkKeysGiveTheirCommands) {
    RegisterActiveView();
    struct Case {
        std::string Link;
        TLinkActions Want;
    };
    const std::vector<Case> Cases = {
        {CollectionLinkKey("Five Hadiths", 4),
         {{TLinkActionKind::OpenCollectionLink, CollectionLinkKey("Five Hadiths", 4)}}},
        {"RR_SHIH", {{TLinkActionKind::ShowClassificationHelp, "RR_SHIH"}}},
        // No main document is loaded: the link names none.
        {"MDOC_INTRODUCTION", {{TLinkActionKind::ShowMainDoc, "MDOC_INTRODUCTION", -1}}},
        {"FEAT_GLOSSARY", {{TLinkActionKind::ShowGlossary, ""}}},
        {"NOT_A_COMMAND", {}},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Session.LinkActions(C.Link), C.Want) << C.Link;
}

TEST_F(ReadingSessionTest, TypedTextIsReadAgainstTheActiveView) {
    // Without an Active View a number is taken as it is.
    EXPECT_EQ(Session.FindHadith("3").Matches, (std::vector<THadithMatch>{{3, "", ""}}));
    RegisterActiveView();
    EXPECT_EQ(Session.FindHadith("39:19").Message, "\"39:19\" is not the number of a hadith.");
    THadithCitations Cited;
    Cited.AddReference(4, "In-book reference", "Book 39, Hadith 19");
    HadithCollManager.ActiveView()->SetCitations(Cited);
    EXPECT_EQ(Session.FindHadith("39:19").Matches,
              (std::vector<THadithMatch>{{4, "In-book reference", "Book 39, Hadith 19"}}));
    EXPECT_EQ(Session.FindHadith("39:20").Message,
              "No hadith in Five Hadiths carries the reference \"39:20\".");
    // Finding changes nothing of what the session shows.
    EXPECT_EQ(Session.CurrentHadith(), 1);
}
