// Reading JSON: numbers keep the text they were written with, and text that
// is not UTF-8 is refused with its place.
#include "data/JsonReader.h"

#include "base/TxError.h"

#include <gtest/gtest.h>

TEST(JsonReader, NumbersKeepTheirTokenText) {
    const TJsonValue V =
        ParseJson(R"([3604.09, 3604.1, 3604.10, 1171.01, -0, 1e3, 7, "3604.1", null])");
    const std::vector<std::string> Expected = {"3604.09", "3604.1", "3604.10", "1171.01", "-0",
                                               "1e3",     "7",      "",        ""};
    ASSERT_EQ(V.Items().size(), Expected.size());
    for (size_t i = 0; i < Expected.size(); ++i)
        EXPECT_EQ(V.Items()[i].NumberText(), Expected[i]) << i;
    EXPECT_DOUBLE_EQ(V.Items()[1].NumberValue(), 3604.1);
    EXPECT_EQ(V.Items()[7].StringValue(), "3604.1");
}

TEST(JsonReader, TextThatIsNotUtf8IsRefusedWithItsPlace) {
    // The column counts characters: the Arabic letters before the bad byte
    // are two bytes each but one column.
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"{\"a\": 1,\n \"text\": \"ok \xC3\x28\"}", "line 2, column 14"},
        {"{\"text\": \"\xD9\x86\xD8\xB5 \xFF\"}", "line 1, column 14"},
        {"[\"\xED\xA0\x80\"]", "line 1, column 3"}, // a surrogate written as UTF-8
    };
    for (const auto& [Text, Place] : Cases) {
        try {
            ParseJson(Text);
            ADD_FAILURE() << "accepted " << Place;
        } catch (const ETxError& E) {
            EXPECT_EQ(std::string(E.what()), "Not valid JSON (" + Place + "): string is not UTF-8");
        }
    }
}
