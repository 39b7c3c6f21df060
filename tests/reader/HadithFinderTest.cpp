// The jump box's table of forms, and the hadiths a typed text names in a
// collection with and without references.
#include "reader/HadithFinder.h"

#include "base/ProgramState.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithCitations.h"
#include "hadith/HadithHelper.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(HadithReferenceParseTest, TheTableOfForms) {
    const std::string NotANumber = " is not the number of a hadith.";
    struct Case {
        std::string Text;
        TReferenceForm Form;
        std::optional<int> Number;
        std::string Key;
    };
    const std::vector<Case> Cases = {
        {"7", TReferenceForm::Number, 7, "N:7"},
        {"  2592\t", TReferenceForm::Number, 2592, "N:2592"},
        {"007", TReferenceForm::Number, 7, "N:7"},
        {"\xC2\xA0"
         "12\xE2\x80\x83",
         TReferenceForm::Number, 12, "N:12"},    // no-break and em spaces, as a text box trims
        {"0", TReferenceForm::Number, 0, "N:0"}, // the Active View decides what it shows
        {"999999999", TReferenceForm::Number, 999999999, "N:999999999"},
        // Ten digits are no hadith's number, yet may be a label.
        {"1000000000", TReferenceForm::Label, std::nullopt, "N:1000000000"},
        // Labels stay text: a sub-number is never a fraction.
        {"3604.1", TReferenceForm::Label, std::nullopt, "L:3604.1"},
        {"3604.10", TReferenceForm::Label, std::nullopt, "L:3604.10"},
        {"1171.01", TReferenceForm::Label, std::nullopt, "L:1171.01"},
        {"4290b", TReferenceForm::Label, std::nullopt, "L:4290b"},
        {"04290B", TReferenceForm::Label, std::nullopt, "L:4290b"},
        {"12.3abc", TReferenceForm::Label, std::nullopt, "L:12.3abc"},
        {"39:19", TReferenceForm::BookHadith, std::nullopt, "B:39:19"},
        {" 039 : 019 ", TReferenceForm::BookHadith, std::nullopt, "B:39:19"},
        {"Book 39, Hadith 19", TReferenceForm::BookHadith, std::nullopt, "B:39:19"},
        {"book 39 hadith 19", TReferenceForm::BookHadith, std::nullopt, "B:39:19"},
        {"BOOK  39 ,HADITH 19", TReferenceForm::BookHadith, std::nullopt, "B:39:19"},
        {"Book 39:19", TReferenceForm::BookHadith, std::nullopt, "B:39:19"},
        {"Book 2, Hadith 4290b", TReferenceForm::BookHadith, std::nullopt, "B:2:4290b"},
        // Anything else is matched as written.
        {"12abcd", TReferenceForm::None, std::nullopt, "T:12abcd"},
        {"Book 3", TReferenceForm::None, std::nullopt, "T:book 3"},
        {"12   3", TReferenceForm::None, std::nullopt, "T:12 3"},
        {"-3", TReferenceForm::None, std::nullopt, "T:-3"},
        {"+3", TReferenceForm::None, std::nullopt, "T:+3"},
        {"39:", TReferenceForm::None, std::nullopt, "T:39:"},
        {"3604.", TReferenceForm::None, std::nullopt, "T:3604."},
        {"\xD9\xA3", TReferenceForm::None, std::nullopt, "T:\xD9\xA3"}, // Arabic 3
        {"", TReferenceForm::None, std::nullopt, ""},
        {"   ", TReferenceForm::None, std::nullopt, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE("'" + C.Text + "'");
        const THadithReferenceParse Got = ParseHadithReference(C.Text);
        EXPECT_EQ(Got.Form, C.Form);
        EXPECT_EQ(Got.Number, C.Number);
        EXPECT_EQ(Got.Key, C.Key);
        EXPECT_EQ(ReferenceKey(C.Text), C.Key); // a stored label reads the same way
        // Without references a collection knows numbers only.
        if (C.Number)
            EXPECT_EQ(Got.Message, "");
        else if (C.Key.empty())
            EXPECT_EQ(Got.Message, "Type the number of a hadith.");
        else
            EXPECT_NE(Got.Message.find(NotANumber), std::string::npos) << Got.Message;
    }
    EXPECT_EQ(ParseHadithReference(" 4290b ").Message, "\"4290b\" is not the number of a hadith.");
}

// Twelve hadiths; with references, as the two editions of a book give them.
class HadithFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        TCollectionSource S;
        S.ID = "BOOK";
        S.Name = "The Book (English)";
        for (int N = 1; N <= 12; ++N)
            S.Records.push_back({"", "Text " + std::to_string(N) + "."});
        const std::string File = Dir.File("BOOK.dbh");
        ASSERT_TRUE(WriteCollectionFile(File, S));
        Book = std::make_unique<THadithHelper>(File);
        ASSERT_TRUE(Book->IsValid()) << Book->LoadError();
    }
    void TearDown() override { ResetProgramState(); }

    void Cite() {
        THadithCitations C;
        C.AddReference(1, "Arabic numbering", "1");
        C.AddReference(2, "Arabic numbering", "3"); // the number 3 names hadith 3 and 2
        C.AddReference(3, "Arabic numbering", "4");
        C.AddReference(4, "Arabic numbering", "3604.1");
        C.AddReference(5, "Arabic numbering", "3604.10");
        C.AddReference(6, "Arabic numbering", "4290b");
        C.AddReference(7, "Arabic numbering", "4290b"); // two hadiths under one label
        C.AddReference(7, "Older edition", "4290b");    // one match per hadith
        C.AddReference(8, "In-book reference", "Book 39, Hadith 19");
        C.AddReference(9, "In-book reference", "39:20");
        C.AddReference(10, "Arabic numbering", "500"); // beyond the collection's own numbers
        C.AddReference(11, "Arabic numbering", "Introduction 2");
        C.AddReference(40, "Arabic numbering", "600"); // no such hadith here
        Book->SetCitations(C);
    }

    TFakeShell Shell;
    TTempDir Dir;
    std::unique_ptr<THadithHelper> Book;
};

THadithMatch Own(int N) {
    return {N, "", ""};
}
THadithMatch By(int N, const std::string& Scheme, const std::string& Label) {
    return {N, Scheme, Label};
}

struct TLookupCase {
    std::string Text;
    std::vector<THadithMatch> Matches;
    std::string Message;
};

void Check(const std::vector<TLookupCase>& Cases, const THadithHelper* Collection) {
    for (const TLookupCase& C : Cases) {
        SCOPED_TRACE("'" + C.Text + "'");
        const THadithLookup Got = FindHadithByReference(C.Text, Collection);
        EXPECT_EQ(Got.Matches, C.Matches);
        EXPECT_EQ(Got.Message, C.Message);
    }
}

TEST_F(HadithFinderTest, WithoutReferencesOnlyNumbersNameHadiths) {
    const std::vector<TLookupCase> Cases = {
        {"5", {Own(5)}, ""},
        {"60", {Own(60)}, ""}, // the page shows the last hadith and says so
        {"4290b", {}, "\"4290b\" is not the number of a hadith."},
        {"39:19", {}, "\"39:19\" is not the number of a hadith."},
        {"", {}, "Type the number of a hadith."},
    };
    Check(Cases, Book.get());
    Check(Cases, nullptr);
}

TEST_F(HadithFinderTest, ReferencesOfEverySchemeNameTheirHadiths) {
    Cite();
    const std::string None = "No hadith in The Book (English) carries the reference ";
    Check(
        {
            // Own number first, then the hadiths carrying the number elsewhere.
            {"3", {Own(3), By(2, "Arabic numbering", "3")}, ""},
            {"1", {Own(1)}, ""}, // its own label repeats its number: one match
            {"5", {Own(5)}, ""},
            {"500", {By(10, "Arabic numbering", "500")}, ""},
            {"0500", {By(10, "Arabic numbering", "500")}, ""},
            // Neither an own number nor a label: as without references.
            {"60", {Own(60)}, ""},
            {"600", {Own(600)}, ""}, // its hadith is not in the collection
            {"3604.1", {By(4, "Arabic numbering", "3604.1")}, ""},
            {"3604.10", {By(5, "Arabic numbering", "3604.10")}, ""},
            {"4290B", {By(6, "Arabic numbering", "4290b"), By(7, "Arabic numbering", "4290b")}, ""},
            {"Book 39, Hadith 19", {By(8, "In-book reference", "Book 39, Hadith 19")}, ""},
            {"39:19", {By(8, "In-book reference", "Book 39, Hadith 19")}, ""},
            {"book 39 hadith 20", {By(9, "In-book reference", "39:20")}, ""},
            {"introduction  2", {By(11, "Arabic numbering", "Introduction 2")}, ""},
            {"39:21", {}, None + "\"39:21\"."},
            {"3604.2", {}, None + "\"3604.2\"."},
            {" Book 3 ", {}, None + "\"Book 3\"."},
            {"", {}, "Type the number of a hadith."},
        },
        Book.get());
}

} // namespace
