// The verses hadiths quote: tags read as ranges, the links under verse
// tables, the index over several collections built on a worker thread, and
// the report page before and after the index is ready.
#include "search/VerseIndex.h"

#include "SearchTestSupport.h"
#include "reader/PageBuilder.h"
#include "hadith/CollectionManager.h"
#include "scripture/VerseQuoteLinks.h"
#include "search/VerseReport.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

#include <future>

namespace {

// Same compares the four fields one by one.
bool Same(const TVerseRange& A, const TVerseRange& B) {
    return A.StartChapter == B.StartChapter && A.StartVerse == B.StartVerse &&
           A.EndChapter == B.EndChapter && A.EndVerse == B.EndVerse;
}

TEST(VerseQuoteLinks, TagsAreReadAsRangesAndBadOnesLeftOut) {
    // Of the eight tags only three are kept. "x:1" is not a number, "2:10-5" runs backwards, and
    // "115:1" and "112:0" are rejected. The last tag has no closing brackets. "1:5-99" is cut to
    // 1:5-7.
    const std::vector<TVerseRange> Ranges =
        VerseTagRanges("a <<QVERSE:2:255>> b <<QVERSE:1:1-7>> <<QVERSE:x:1>> <<QVERSE:2:10-5>> "
                       "<<QVERSE:115:1>> <<QVERSE:1:5-99>> <<QVERSE:112:0>> <<QVERSE:3:1");
    ASSERT_EQ(Ranges.size(), 3u);
    EXPECT_TRUE(Same(Ranges[0], {2, 255, 2, 255}));
    EXPECT_TRUE(Same(Ranges[1], {1, 1, 1, 7}));
    EXPECT_TRUE(Same(Ranges[2], {1, 5, 1, 7})); // stops at the chapter's last verse
}

TEST(VerseQuoteLinks, LinksNameTheirVersesAndComeAfterEachTag) {
    // A link is QREFS_, then the chapter and verse as three digits each with a dot between them. A
    // range adds a dash and its three-digit end verse.
    EXPECT_EQ(VerseQuoteLink({2, 255, 2, 255}), "QREFS_002.255");
    EXPECT_EQ(VerseQuoteLink({1, 1, 1, 7}), "QREFS_001.001-007");
    TVerseRange R;
    // Parsing ignores letter case and drops an "about:blank" prefix.
    ASSERT_TRUE(ParseVerseQuoteLink("qrefs_001.001-007", R));
    EXPECT_TRUE(Same(R, {1, 1, 1, 7}));
    ASSERT_TRUE(ParseVerseQuoteLink("ABOUT:BLANKQREFS_002.255", R));
    EXPECT_TRUE(Same(R, {2, 255, 2, 255}));
    // Links with missing parts, chapter 200, verse 300 of chapter 2 or letters are all refused.
    for (const char* Bad : {"QREFS_", "QREFS_002", "QREFS_200.001", "QREFS_002.300", "QREFS_a.b"})
        EXPECT_FALSE(ParseVerseQuoteLink(Bad, R)) << Bad;

    // A link line is added only after a valid tag; the "9:x" tag stays bare.
    EXPECT_EQ(AddVerseQuoteLinks("x <<QVERSE:2:255>> y <<QVERSE:9:x>>"),
              "x <<QVERSE:2:255>><BR><FONT FACE=\"Verdana\" SIZE=\"1\"><A "
              "HREF=\"QREFS_002.255\">Other hadiths quoting this verse</A></FONT><BR> y "
              "<<QVERSE:9:x>>");
    EXPECT_EQ(AddVerseQuoteLinks("no tags"), "no tags");
}

class VerseIndexTest : public ::testing::Test {
protected:
    // The manager is reset first, so only these two collections are registered. The manager takes
    // ownership, and Add gives back its pointer, or nullptr when loading fails.
    void SetUp() override {
        ResetHadithCollManager();
        // "B Coll" quotes 2:1-5 in hadith 2 and only the neighbour 2:6 in
        // hadith 1; "A Coll" quotes 2:3 in hadith 3 and 2:3 twice in hadith 1.
        B = Add(TextCollection({"see <<QVERSE:2:6>>", "see <<QVERSE:2:1-5>>", "none"}, "B Coll"));
        A = Add(
            TextCollection({"<<QVERSE:2:3>> and <<QVERSE:2:3>>", "x", "<<QVERSE:2:3>>"}, "A Coll"));
        ASSERT_TRUE(A && B);
    }
    void TearDown() override { ResetHadithCollManager(); }

    const THadithHelper* Add(const TCollectionSource& Source) {
        std::unique_ptr<THadithHelper> C = LoadCollection(Dir, Source);
        if (!C || !C->IsValid())
            return nullptr;
        return HadithCollManager.AddCollection(std::move(C));
    }

    TFakeShell Shell;
    TTempDir Dir;
    const THadithHelper* A = nullptr;
    const THadithHelper* B = nullptr;
};

TEST_F(VerseIndexTest, ListsHadithsQuotingAVerseInsideARangeAndNotItsNeighbour) {
    // Quotes come out sorted by collection name, then by number, whatever the build order. Hadith
    // 1 of "A Coll" quotes 2:3 twice but is listed once.
    const TVerseIndex Index = TVerseIndex::Build({B, A});
    const std::vector<TVerseQuote> Three = Index.QuotesOf({2, 3, 2, 3});
    EXPECT_EQ(Three, (std::vector<TVerseQuote>{{"A Coll", 1}, {"A Coll", 3}, {"B Coll", 2}}));
    EXPECT_EQ(Index.QuotesOf({2, 6, 2, 6}), (std::vector<TVerseQuote>{{"B Coll", 1}}));
    EXPECT_TRUE(Index.QuotesOf({2, 7, 2, 7}).empty());
    // A range asks for each of its verses, every hadith once.
    EXPECT_EQ(Index.QuotesOf({2, 5, 2, 6}),
              (std::vector<TVerseQuote>{{"B Coll", 1}, {"B Coll", 2}}));
}

TEST_F(VerseIndexTest, BuildsOnAWorkerThreadOnceForTheSameCollections) {
    TVerseIndexBuilder Builder;
    std::promise<void> Ready;
    int Calls = 0;
    // The promise is fulfilled in the callback. The 20-second wait turns a hung build into a
    // failure instead of a blocked test.
    Builder.Start({A, B}, [&] {
        ++Calls;
        Ready.set_value();
    });
    ASSERT_EQ(Ready.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    Builder.Stop(); // joins the worker; the finished index stays
    ASSERT_NE(Builder.Index(), nullptr);
    EXPECT_NE(Builder.BuiltOn(), std::this_thread::get_id());
    EXPECT_EQ(Builder.Index()->QuotesOf({2, 3, 2, 3}).size(), 3u);
    // Covers ignores the order of the collections. Starting again on the same set builds nothing,
    // so the callback still ran only once.
    EXPECT_TRUE(Builder.Covers({B, A}));
    EXPECT_FALSE(Builder.Covers({A}));
    Builder.Start({B, A}, [&] { ++Calls; });
    Builder.Stop();
    EXPECT_EQ(Calls, 1);

    // Another set of collections makes a new index; stopping a build under
    // way leaves none and never hangs.
    TVerseIndexBuilder Other;
    Other.Start({A});
    Other.Stop();
    // Stopping at once may leave no index. If the build finished, "A Coll" alone gives two quotes
    // of 2:3.
    EXPECT_TRUE(Other.Index() == nullptr || Other.Index()->QuotesOf({2, 3, 2, 3}).size() == 2u);
}

TEST_F(VerseIndexTest, ReportSaysWhenTheIndexIsNotReadyThenListsEveryQuotingHadith) {
    // Without an index the page says it is not ready and lists no hadith links.
    const std::string Waiting = LinesToText(BuildVerseReportLines(nullptr, {2, 3, 2, 3}));
    EXPECT_NE(Waiting.find(VerseReportNotReady), std::string::npos);
    EXPECT_EQ(Waiting.find("HCOLL_"), std::string::npos);

    const TVerseIndex Index = TVerseIndex::Build({A, B});
    const std::string Page = LinesToText(BuildVerseReportLines(&Index, {2, 3, 2, 3}));
    EXPECT_EQ(Page.find(VerseReportNotReady), std::string::npos);
    // Links are looked for as quoted HREF values, in the index's order. Hadith 1 of "B Coll"
    // quotes only 2:6, so it is absent.
    const size_t A1 = Page.find("\"" + CollectionLinkKey("A Coll", 1) + "\"");
    const size_t A3 = Page.find("\"" + CollectionLinkKey("A Coll", 3) + "\"");
    const size_t B2 = Page.find("\"" + CollectionLinkKey("B Coll", 2) + "\"");
    ASSERT_NE(A1, std::string::npos);
    ASSERT_NE(A3, std::string::npos);
    ASSERT_NE(B2, std::string::npos);
    EXPECT_TRUE(A1 < A3 && A3 < B2);
    EXPECT_EQ(Page.find(CollectionLinkKey("B Coll", 1)), std::string::npos);
    EXPECT_NE(Page.find("Al-Baqara [The Cow] 2:3"), std::string::npos);
    EXPECT_EQ(VerseReportBanner({1, 1, 1, 7}),
              "Hadiths Quoting a Verse [Al-Fatiha [The Opening] 1:1-7]");

    // A verse no hadith quotes gives the "none" text.
    const std::string None = LinesToText(BuildVerseReportLines(&Index, {3, 1, 3, 1}));
    EXPECT_NE(None.find(VerseReportNone), std::string::npos);
}

} // namespace
