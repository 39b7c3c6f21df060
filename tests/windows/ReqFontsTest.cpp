// The required-fonts check: which fonts count as installed, the order and text
// of the warnings, and the notes of collections whose font is missing.
#include "windows/ReqFonts.h"

#include "base/AppGlobals.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace {

// Wraps a fixed list in the callable that TAppReqFonts asks for its installed families. The lambda
// captures List by value, so it outlives the argument.
TAppReqFonts::TFamilyList Families(TStringList List) {
    return [List] { return List; };
}

TEST(ReqFontsTest, InstalledMatchesTrimmedNamesWithoutCaseOrThroughASubstitute) {
    struct TCase {
        const char* Name;
        TStringList Installed;
        bool Expected;
    };
    // Names match whole and trimmed, so "Verdana Pro" does not stand for "Verdana". A substitute
    // counts only for its own names: "DejaVu Sans" covers "MS Sans Serif", "Verdana" and "Arial",
    // but "DejaVu Sans Mono" covers none of them.
    const TCase Cases[] = {
        {"Verdana", {"Verdana"}, true},
        {"verdana", {"VERDANA"}, true},
        {"Verdana ", {"Verdana"}, true},
        {"Verdana", {" Verdana\t"}, true},
        {"Verdana", {"Verdana Pro"}, false},
        {"Verdana", {}, false},
        // Substitutes stand in for the names this platform lacks.
        {"Traditional Arabic", {"Amiri"}, true},
        {"traditional arabic ", {"amiri"}, true},
        {"MS Sans Serif", {"DejaVu Sans"}, true},
        {"Verdana", {"DejaVu Sans"}, true},
        {"MS Sans Serif", {"DejaVu Sans Mono", "Amiri"}, false},
        {"Traditional Arabic", {"DejaVu Sans"}, false},
        // Fonts without a substitute must be there by name.
        {"Garamond", {"DejaVu Sans", "Amiri"}, false},
        {"Arial", {"DejaVu Sans"}, true},
        {"Garamond", {"garamond"}, true},
        // Only letters a-z fold.
        {"Ärial", {"äRIAL"}, false},
    };
    for (const TCase& C : Cases) {
        // Each case gets a fresh TAppReqFonts, so it sees only its own families.
        TAppReqFonts Fonts(Families(C.Installed));
        EXPECT_EQ(Fonts.IsFontInstalled(C.Name), C.Expected) << C.Name;
    }
    // No family list: nothing counts as installed.
    EXPECT_FALSE(TAppReqFonts().IsFontInstalled("Verdana"));
}

TEST(ReqFontsTest, CheckReportsEachMissingFontInTheOrderAddedEveryTime) {
    TAppReqFonts Fonts(Families({"Verdana", "Liberation Serif"}));
    // Without a handler the check is silent.
    Fonts.AddReqFont("Gentium");
    // This "Gentium" stays in the list, so the later check reports it first, even though no
    // handler was set yet.
    Fonts.CheckReqFonts();

    std::vector<std::string> Missing;
    Fonts.OnFontMissing = [&](TAppReqFonts* Sender, const std::string& Name) {
        EXPECT_EQ(Sender, &Fonts);
        Missing.push_back(Name);
    };
    Fonts.AddReqFont("Verdana");
    Fonts.AddReqFont("Courier");
    Fonts.AddReqFont("Gentium"); // a duplicate is kept and reported again
    Fonts.CheckReqFonts();
    // "Verdana" is installed and is skipped. The rest come in the order they were added, and the
    // first "Gentium" comes before the duplicate.
    EXPECT_EQ(Missing, (std::vector<std::string>{"Gentium", "Courier", "Gentium"}));
    // Nothing is remembered between checks.
    Fonts.CheckReqFonts();
    // The second check reports the same three again: 3 + 3 = 6.
    EXPECT_EQ(Missing.size(), 6u);
}

class MainWindowFontsTest : public ::testing::Test {
protected:
    // Tests here change globals such as AppTitle, so each one is undone.
    void TearDown() override { ResetAppGlobals(); }
    // The warnings that CheckMainWindowFonts shows are read back from Shell.Messages.
    TFakeShell Shell;
};

TEST_F(MainWindowFontsTest, NoSubstituteGivesThreeWarningsInOrder) {
    TAppReqFonts Fonts(Families({"Liberation Sans", "Noto Serif"}));
    CheckMainWindowFonts(Fonts);
    // The fonts are added in a fixed order, and the warnings follow that same order.
    EXPECT_EQ(Fonts.ReqFonts, (TStringList{"Traditional Arabic", "MS Sans Serif", "Verdana"}));
    ASSERT_EQ(Shell.Messages.size(), 3u);
    const char* const Names[] = {"Traditional Arabic", "MS Sans Serif", "Verdana"};
    for (size_t I = 0; I < 3; ++I) {
        const TRecordedMessage& M = Shell.Messages[I];
        EXPECT_EQ(M.Kind, mkWarning);
        EXPECT_EQ(M.Height, MsgHeightSmall);
        EXPECT_EQ(M.Buttons, mbsOK);
        EXPECT_EQ(M.Heading, "Required Font Missing");
        EXPECT_EQ(M.Text, std::string("The font named \"") + Names[I] +
                              "\" which Tarvix requires is missing.\r\n\r\nPlease install this "
                              "font, otherwise certain text may not appear correctly.");
    }
}

TEST_F(MainWindowFontsTest, WarningsFollowWhatIsInstalled) {
    struct TCase {
        TStringList Installed;
        std::vector<std::string> Warned;
    };
    const TCase Cases[] = {
        {{"Amiri", "DejaVu Sans"}, {}},
        {{"Traditional Arabic", "MS Sans Serif", "Verdana"}, {}},
        {{"DejaVu Sans"}, {"Traditional Arabic"}},
        {{"Amiri", "Verdana"}, {"MS Sans Serif"}},
    };
    for (const TCase& C : Cases) {
        Shell.Messages.clear();
        TAppReqFonts Fonts(Families(C.Installed));
        CheckMainWindowFonts(Fonts);
        std::vector<std::string> Warned;
        for (const TRecordedMessage& M : Shell.Messages)
            Warned.push_back(M.Text.substr(16, M.Text.find('"', 16) - 16));
        EXPECT_EQ(Warned, C.Warned) << C.Installed.front();
    }
    // The text names the program by its title.
    AppTitle = "Reader";
    EXPECT_NE(FontMissingText("Verdana").find("\"Verdana\" which Reader requires"),
              std::string::npos);
}

} // namespace
