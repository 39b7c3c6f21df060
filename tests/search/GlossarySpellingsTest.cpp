// Searching with the glossary's other spellings: which spellings a word
// brings in, the hadiths they find, and which spelling each hit says.
#include "glossary/GlossarySpellings.h"

#include "SearchTestSupport.h"
#include "data/LineCipher.h"
#include "glossary/GlossaryHelper.h"
#include "glossary/GlossaryWriter.h"
#include "search/HadithSearch.h"
#include "search/SearchMatch.h"
#include "search/SearchReport.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace {

// Two glossary terms: Hijamah lists its alternates with extra spaces after the comma, which must
// be trimmed, and has a translation spelling; Salah has one alternate and no translation spelling.
class GlossarySpellingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitLineCipher();
        TGlossaryTerm Cupping;
        Cupping.Term = "Hijamah";
        Cupping.AlternateSpellings = "Hijama,  Cupping";
        Cupping.TranslationSpelling = "Hejama";
        Cupping.Meaning = "Cupping";
        TGlossaryTerm Prayer;
        Prayer.Term = "Salah";
        Prayer.AlternateSpellings = "Salat";
        Prayer.Meaning = "Prayer";
        const std::string File = Dir.File("Gloss.dbx");
        WriteGlossaryFile(File, {Cupping, Prayer});
        Glossary = std::make_unique<TGlossaryHelper>(File, "");
        Glossary->LoadGlossary();
        ASSERT_EQ(Glossary->TermCount(), 2);
    }

    TFakeShell Shell;
    TTempDir Dir;
    std::unique_ptr<TGlossaryHelper> Glossary;
};

// A word matching any spelling of a term, in any case, yields the term's other spellings in the
// order term, alternates as written, translation spelling, leaving out the one matched; a partial
// word or blank text yields none.
TEST_F(GlossarySpellingsTest, AnySpellingOfATermBringsInAllTheOthers) {
    using TList = std::vector<std::string>;
    EXPECT_EQ(GlossarySpellings(*Glossary, "Hijamah"), (TList{"Hijama", "Cupping", "Hejama"}));
    EXPECT_EQ(GlossarySpellings(*Glossary, "hijama"), (TList{"Hijamah", "Cupping", "Hejama"}));
    EXPECT_EQ(GlossarySpellings(*Glossary, "HEJAMA"), (TList{"Hijamah", "Hijama", "Cupping"}));
    EXPECT_EQ(GlossarySpellings(*Glossary, "salat"), TList{"Salah"});
    EXPECT_TRUE(GlossarySpellings(*Glossary, "Hijam").empty());
    EXPECT_TRUE(GlossarySpellings(*Glossary, " ").empty());
}

TEST_F(GlossarySpellingsTest, SearchFindsTheOtherSpellingsAndSaysWhichMatched) {
    // Hadith 1 holds an alternate in lower case, hadith 2 another alternate, hadith 3 no spelling,
    // and hadith 4 the term itself.
    auto Coll = LoadCollection(Dir, TextCollection({"He had hijama done.", "Cupping is a cure.",
                                                    "nothing", "The Hijamah, then salat."}));
    ASSERT_TRUE(Coll);
    TSearchOptions Options("Hijamah", false, true);
    // With no other spellings set, only the typed term counts, so hadiths 1 and 2 are missed.
    EXPECT_EQ(RunHadithSearch(*Coll, true, [&] { return Options; }), std::vector<int>{4});

    Options.OtherSpellings = GlossarySpellings(*Glossary, "Hijamah");
    std::vector<std::pair<int, std::string>> Hits;
    // The last callback gets each hit's number and match; the hooks in between are passed as null.
    RunHadithSearch(
        *Coll, true, [&] { return Options; }, nullptr, nullptr, nullptr,
        [&](int N, const TSearchMatch& M) { Hits.emplace_back(N, M.Spelling); });
    // The typed text first, then the others in the glossary's order.
    EXPECT_EQ(Hits, (std::vector<std::pair<int, std::string>>{
                        {1, "Hijama"}, {2, "Cupping"}, {4, "Hijamah"}}));
    EXPECT_EQ(SpellingResultCaption(1, "Hijama"), "Hadith # 1 [Hijama]");

    // The report says the spelling and highlights it.
    TSearchResultEntry Entry("Hadith # 1 [Hijama]", 1);
    // The entry carries the matched spelling while the typed text stays Hijamah: the page must
    // show that spelling in italics and highlight it in hadith 1's text, not the typed term.
    Entry.Spelling = "Hijama";
    const std::string Page = LinesToText(BuildSearchReportLines(*Coll, "Hijamah", {Entry}));
    EXPECT_NE(Page.find("<I>Hijama</I>"), std::string::npos);
    EXPECT_NE(Page.find(">Hijama</FONT></B> done."), std::string::npos);
}

} // namespace
