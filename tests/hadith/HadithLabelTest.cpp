// The label of a hadith: every page, list and copied text takes its form
// from here, so these are the forms the stored pages and tests rely on.
#include "hadith/HadithLabel.h"

#include <gtest/gtest.h>

TEST(HadithLabel, EachFormAsThePagesAndListsShowIt) {
    const struct {
        int N;
        THadithLabelForm Form;
        const char* Label;
    } Cases[] = {
        {7, THadithLabelForm::Listed, "Hadith # 7"},
        {7, THadithLabelForm::Headed, "Hadith #7"},
        {7, THadithLabelForm::Cited, "Hadith 7"},
        {12345, THadithLabelForm::Listed, "Hadith # 12345"},
        {0, THadithLabelForm::Headed, "Hadith #0"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(HadithLabel(C.N, C.Form), C.Label) << C.N;
}
