/*
 * Exercises the store of hadith references and grades: labels are kept as exact strings, so
 * "3604.1" and "3604.10" stay apart, one label may name several hadiths, an identical repeat is
 * kept once, and an empty scheme searches every scheme.
 */
#include "hadith/HadithCitations.h"

#include <gtest/gtest.h>

TEST(HadithCitations, KeepsLabelsAsWrittenAndFindsEveryHadithCarryingOne) {
    THadithCitations C;
    C.AddReference(7, "Arabic numbering", "3604.1");
    C.AddReference(8, "Arabic numbering", "3604.10");
    C.AddReference(9, "In-book", "Book 39, Hadith 19");
    C.AddReference(12, "In-book", "Book 39, Hadith 19"); // two hadiths under one label
    C.AddReference(12, "In-book", "Book 39, Hadith 19"); // a repeat is kept once
    C.AddGrade(9, "Al-Albani", "Sahih");

    EXPECT_EQ(C.LabelOf(7, "Arabic numbering"), "3604.1");
    EXPECT_EQ(C.HadithsWithLabel("Arabic numbering", "3604.1"), std::vector<int>({7}));
    EXPECT_EQ(C.HadithsWithLabel("", "Book 39, Hadith 19"), std::vector<int>({9, 12}));
    EXPECT_TRUE(C.HadithsWithLabel("In-book", "3604.1").empty());
    EXPECT_EQ(C.ReferencesOf(12).size(), 1u);
    EXPECT_EQ(C.Schemes(), std::vector<std::string>({"Arabic numbering", "In-book"}));
    EXPECT_EQ(C.GradesOf(9), std::vector<THadithGrade>({{"Al-Albani", "Sahih"}}));
    EXPECT_TRUE(C.GradesOf(7).empty());
    EXPECT_TRUE(C.ReferencesOf(100).empty());
    EXPECT_EQ(C.Hadiths(), std::vector<int>({7, 8, 9, 12}));
}
