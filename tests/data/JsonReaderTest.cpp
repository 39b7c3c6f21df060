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
    try {
        ParseJson("{\"a\": 1,\n \"text\": \"ok \xC3\x28\"}");
        FAIL() << "accepted";
    } catch (const ETxError& E) {
        EXPECT_STREQ(E.what(), "Not valid JSON (line 2, column 14): string is not UTF-8");
    }
}
