/*
 * Checks the reader model's helpers that need no window: the page kind a tree node's data selects,
 * the hadith number kept within the Active View with its status line, record counts per category,
 * and the Active View picked at start or later. Fixture tests write collections as files into a
 * temporary program folder and register them with the global collection manager. Program state is
 * reset before the folder is set and again after each test, so no registration or Active View
 * carries over to the next test.
 */
#include "reader/ReaderModel.h"

#include "base/AppGlobals.h"
#include "base/ProgramState.h"
#include "data/Verification.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each record gets an empty first field and the text "Text N.", numbered from 1. No categories are
// set.
TCollectionSource Collection(const std::string& ID, const std::string& Name, int Hadiths) {
    TCollectionSource S;
    S.ID = ID;
    S.Name = Name;
    for (int N = 1; N <= Hadiths; ++N)
        S.Records.push_back({"", "Text " + std::to_string(N) + "."});
    return S;
}

// Collections registered from a temporary program folder.
class ReaderModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        SetAppPath(Dir.Path());
    }
    void TearDown() override { ResetProgramState(); }

    // Writes the collection file, loads it, and hands the helper's ownership to HadithCollManager.
    // It returns the pointer AddCollection gives back, for use as an Active View argument.
    THadithHelper* Register(const TCollectionSource& S) {
        const std::string File = Dir.File(S.ID + ".dbh");
        EXPECT_TRUE(WriteCollectionFile(File, S));
        auto Helper = std::make_unique<THadithHelper>(File);
        EXPECT_TRUE(Helper->IsValid()) << Helper->LoadError();
        return HadithCollManager.AddCollection(std::move(Helper));
    }

    TFakeShell Shell;
    TTempDir Dir;
};

} // namespace

// Document nodes count only below the number of documents. DocumentNodeData(3) with 3 documents,
// or any document data with 0 documents, falls to Category. So does plain data such as 0 or a
// category's count like 17.
TEST(PageKindTest, EachKindOfNodeShowsItsPage) {
    struct Case {
        intptr_t Data;
        int Documents;
        TPageKind Want;
    };
    const std::vector<Case> Cases = {
        {HadithCategoriesNodeData, 3, TPageKind::Welcome},
        {ViewByNumberNodeData, 3, TPageKind::HadithByNumber},
        {DocumentNodeData(0), 3, TPageKind::Document},
        {DocumentNodeData(2), 3, TPageKind::Document},
        // Past the last document and beyond the fixed nodes' numbers.
        {DocumentNodeData(3), 3, TPageKind::Category},
        {DocumentNodeData(12), 13, TPageKind::Document},
        {DocumentNodeData(0), 0, TPageKind::Category},
        {0, 3, TPageKind::Category},
        {17, 3, TPageKind::Category}, // a category carrying its count
    };
    for (const Case& C : Cases)
        EXPECT_EQ(PageKindOfNode(C.Data, C.Documents), C.Want) << "data " << C.Data;
}

// Numbers outside 1..5 are moved to the nearest end, with a status naming the wanted number, the
// collection and the hadith shown. Numbers inside the range get the plain status.
TEST_F(ReaderModelTest, HadithNumberIsKeptWithinTheActiveView) {
    const THadithHelper* Five = Register(Collection("FIVE", "Five Hadiths", 5));
    const std::string Plain = "Viewing a Hadith by it's Number";
    struct Case {
        int Wanted;
        int Shown;
        std::string Status;
    };
    const std::vector<Case> Cases = {
        {1, 1, Plain},
        {5, 5, Plain},
        {60, 5, "There is no hadith 60 in Five Hadiths: showing hadith 5"},
        {6, 5, "There is no hadith 6 in Five Hadiths: showing hadith 5"},
        {0, 1, "There is no hadith 0 in Five Hadiths: showing hadith 1"},
        {-4, 1, "There is no hadith -4 in Five Hadiths: showing hadith 1"},
    };
    for (const Case& C : Cases) {
        const THadithChoice Got = HadithToShow(C.Wanted, Five);
        EXPECT_EQ(Got.Shown, C.Shown) << "wanted " << C.Wanted;
        EXPECT_EQ(Got.Status, C.Status) << "wanted " << C.Wanted;
    }
    // Without an Active View the number stands as it is.
    EXPECT_EQ(HadithToShow(60, nullptr).Shown, 60);
    EXPECT_EQ(HadithToShow(60, nullptr).Status, Plain);
}

// Hadiths 1 and 2 share Worship>Prayer, giving it 2, and Faith gets 1. Hadith 4 has no category,
// yet the counts still sum to 4 under some path the test leaves unchecked.
TEST_F(ReaderModelTest, CategoryCountsAreRecordsOfTheCollection) {
    TCollectionSource S = Collection("COUNTED", "Counted", 4);
    S.Categories = {{1, "Worship>Prayer"}, {2, "Worship>Prayer"}, {3, "Faith"}};
    const THadithHelper* Counted = Register(S);
    std::vector<std::pair<std::string, int>> Got;
    for (const TCategoryCount& C : CategoryCounts(Counted))
        Got.emplace_back(C.Path, C.Count);
    EXPECT_NE(std::find(Got.begin(), Got.end(), std::make_pair(std::string("Worship>Prayer"), 2)),
              Got.end());
    EXPECT_NE(std::find(Got.begin(), Got.end(), std::make_pair(std::string("Faith"), 1)),
              Got.end());
    int Total = 0;
    for (const auto& [Path, Count] : Got)
        Total += Count;
    EXPECT_EQ(Total, 4); // the uncategorised one is counted too
    EXPECT_TRUE(CategoryCounts(nullptr).empty());
}

// A true first argument marks the start. A file the program started with wins when its name is
// registered. Otherwise the saved name is used if it is registered, and failing that the English
// module.
TEST_F(ReaderModelTest, ActiveViewAtStartFallsBackInOrder) {
    Register(Collection("ARABIC", "Sample (Arabic)", 2));
    const THadithHelper* English = Register(Collection("ENGLISH", "Sample (English)", 2));
    Register(Collection("OTHER", "Other", 2));
    HadithCollManager.SetEnglishModule(English);
    struct Case {
        bool StartedWithFile;
        std::string StartedWith;
        std::string Saved;
        std::string Want;
    };
    const std::vector<Case> Cases = {
        {false, "", "Other", "Other"},
        {false, "", "Removed", "Sample (English)"},
        {false, "Other", "Sample (Arabic)", "Sample (Arabic)"}, // no file: its name is ignored
        {true, "Other", "Sample (Arabic)", "Other"},
        {true, "Not Registered", "Sample (Arabic)", "Sample (Arabic)"},
        {true, "Not Registered", "Removed", "Sample (English)"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(ActiveViewToSelect(true, C.StartedWithFile, C.StartedWith, C.Saved), C.Want)
            << C.StartedWith << " / " << C.Saved;
}

TEST_F(ReaderModelTest, ActiveViewWithoutFallbackAndLater) {
    // Nothing registered: nothing to select, at start or later.
    EXPECT_EQ(ActiveViewToSelect(true, true, "Other", "Other"), "");
    EXPECT_EQ(ActiveViewToSelect(false, false, "", ""), "");
    Register(Collection("OTHER", "Other", 2));
    Register(Collection("SECOND", "Second", 2));
    // Later the Active View stays as it is, whatever the start was.
    HadithCollManager.SetActiveView("Second");
    // "Other" is registered and passed as both the started and the saved name, yet "Second" is
    // returned.
    EXPECT_EQ(ActiveViewToSelect(false, true, "Other", "Other"), "Second");
}
