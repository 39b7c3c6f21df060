// The per-hadith tables: value lookup with defaults, and the category counts.
#include "hadith/HadithMetaData.h"

#include "HadithHelperSamples.h"
#include "hadith/HadithHelper.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HadithMetaDataTest, ValuesAndDefaults) {
    // Each entry is number=value. Beyond the cases' own notes: "6" has no "=" and sets nothing,
    // "7=a=b" is split at the first "=" so the value keeps the second one, a negative number is a
    // key like any other, and a number with no entry gets the same fallback text as a blank value.
    THadithCat Cat({"1=Prayer", "2=", "3=  ", "4= Fasting ", "1=Second", "012=Padded", " 5=Spaced",
                    "6", "7=a=b", "-1=Negative"});
    struct TCase {
        int N;
        const char* Value;
    };
    const TCase Cases[] = {
        {1, "Prayer"},                               // the first entry of a number wins
        {2, "Uncategorised"},                        // empty
        {3, "Uncategorised"},                        // blank
        {4, " Fasting "},                            // stored untrimmed
        {12, "Uncategorised"}, {5, "Uncategorised"}, // names are exact decimals
        {6, "Uncategorised"},  {7, "a=b"},           {-1, "Negative"}, {99, "Uncategorised"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Cat.GetValue(C.N), C.Value) << C.N;

    // The class table falls back to its own text for a blank value, not to the category text.
    THadithClass Class({"1= "});
    EXPECT_EQ(Class.GetValue(1), "Unclassified");
    THadithInfo Info({"1=x"}, 0);
    EXPECT_EQ(Info.GetValue(1), "x");
    // A number with no entry in the info table also gets a fallback text of its own.
    EXPECT_EQ(Info.GetValue(2), "No Additional Information");
}

class HadithCatCountsTest : public ::testing::Test {
protected:
    // Every test starts from the same verification state, so an earlier test's result cannot carry
    // over.
    void SetUp() override { ResetVerification(); }

    // Writes the source as a collection file and loads it. EXPECT is used rather than ASSERT, so
    // the helper is still returned and the load error appears in the failure message.
    std::unique_ptr<THadithHelper> Load(const TCollectionSource& Source) {
        auto H = std::make_unique<THadithHelper>(Dir.Write("C.dbh", CollectionFileText(Source)));
        EXPECT_TRUE(H->IsValid()) << H->LoadError();
        return H;
    }

    TFakeShell Shell;
    TTempDir Dir;
};

TEST_F(HadithCatCountsTest, CountsInOrderOfFirstHadithWithScriptureLast) {
    TCollectionSource Source = SampleCollection();
    // Six hadith, with verse markers in the 2nd and 5th. Prayer counts 1 and 3, because " prayer "
    // is grouped with it after trimming and without case. Fasting counts 2 and 6, and
    // Uncategorised counts 4 (no entry) and 5 (blank). The Qur'anic group counts 2 and 5 again, so
    // the counts add up to 8, not 6.
    Source.Records = {{"", "a"}, {"", "<<QVERSE:1:1>>"},   {"", "c"},
                      {"", "d"}, {"", "e <<QVERSE:2:2>>"}, {"", "f"}};
    Source.Categories = {{1, "Prayer"}, {2, "Fasting"}, {3, " prayer "}, {5, "  "}, {6, "FASTING"}};
    auto H = Load(Source);

    TStringList List{"old"};
    H->GetCategoryCounts(List, false);
    // Called with false, the counts are appended after what the list already held.
    EXPECT_EQ(List, (TStringList{"old", "Prayer|2", "Fasting|2", "Uncategorised|2",
                                 "Qur'anic Ahadith|2"}));
    // From the cache the second time.
    H->GetCategoryCounts(List, true);
    // Called with true, the list is replaced: "old" is gone and only the four counts are left.
    EXPECT_EQ(List.size(), 4u);
    EXPECT_EQ(H->Categories().CountCache(), List);
}

TEST_F(HadithCatCountsTest, EmptyCategoryTableCountsEverythingUncategorised) {
    TCollectionSource Source = SampleCollection();
    Source.Categories.clear();
    auto H = Load(Source);
    TStringList List;
    H->GetCategoryCounts(List, true);
    EXPECT_EQ(List, (TStringList{"Uncategorised|3", "Qur'anic Ahadith|1"}));

    Source.Records = {{"", "no verse"}};
    // A fresh helper counts again, and the verse-marker group is left out when no hadith has a
    // marker.
    H = Load(Source);
    H->GetCategoryCounts(List, true);
    EXPECT_EQ(List, (TStringList{"Uncategorised|1"}));
}

} // namespace
