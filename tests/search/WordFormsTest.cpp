// Matching by word forms: the stems of English and Arabic words (the
// prefixes the Arabic stemmer leaves, words that must keep their letters),
// the match and highlight in a text, the search over a collection with the
// choice on and off, and the choice in the settings file.
#include "search/WordForms.h"

#include "SearchTestSupport.h"
#include "base/IniFile.h"
#include "base/ProgramState.h"
#include "search/HadithSearch.h"
#include "search/SearchChoices.h"
#include "search/SearchMatch.h"
#include "search/SearchReport.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace {

TEST(WordForms, FormsOfAWordShareItsStem) {
    struct TCase {
        const char* Word;
        std::string Stem;
    };
    const std::string Salah = "\u0635\u0644";              // salah and its plural, weak end gone
    const std::string Muslim = "\u0645\u0633\u0644\u0645"; // muslim
    const TCase Cases[] = {
        // bi-, wa-, fa-, li- with the article; the plural
        {"\u0628\u0627\u0644\u0635\u0644\u0627\u0629", Salah},
        {"\u0648\u0627\u0644\u0635\u0644\u0627\u0629", Salah},
        {"\u0641\u0627\u0644\u0635\u0644\u0627\u0629", Salah},
        {"\u0644\u0644\u0635\u0644\u0627\u0629", Salah},
        {"\u0627\u0644\u0635\u0644\u0648\u0627\u062A", Salah},
        {"\u0627\u0644\u0635\u0651\u064E\u0644\u064E\u0627\u0629\u064F", Salah}, // with marks
        {"\u0648\u0627\u0644\u0645\u0633\u0644\u0645\u0648\u0646", Muslim},
        {"\u0644\u0644\u0645\u0633\u0644\u0645\u064A\u0646", Muslim},
        {"\u0645\u0633\u0644\u0645", Muslim},
        // the name of God after wa-, bi- and in li-llah
        {"\u0648\u0627\u0644\u0644\u0647", "\u0627\u0644\u0644\u0647"},
        {"\u0628\u0627\u0644\u0644\u0647", "\u0627\u0644\u0644\u0647"},
        {"\u0644\u0644\u0647", "\u0627\u0644\u0644\u0647"},
        // a final nun that is no plural ending stays (al-Muhaymin, mu'min)
        {"\u0627\u0644\u0645\u0647\u064A\u0645\u0646", "\u0645\u0647\u064A\u0645\u0646"},
        {"\u0645\u0624\u0645\u0646", "\u0645\u0648\u0645\u0646"},
        {"\u0627\u0644\u0645\u0624\u0645\u0646\u0648\u0646", "\u0645\u0648\u0645\u0646"},
        // fa- before "their children", written with or without the hamza
        {"\u0641\u0627\u0637\u0641\u0627\u0644\u0647\u0645", "\u0627\u0637\u0641\u0627\u0644"},
        {"\u0641\u0623\u0637\u0641\u0627\u0644\u0647\u0645", "\u0627\u0637\u0641\u0627\u0644"},
        // a first letter that is the word's own is not a prefix (Fatimah)
        {"\u0641\u0627\u0637\u0645\u0629", "\u0641\u0627\u0637\u0645"},
        {"\u0648\u0641\u0627\u0637\u0645\u0629", "\u0641\u0627\u0637\u0645"},
        {"pray", "pray"},
        {"prayed", "pray"},
        {"praying", "pray"},
        {"Prays", "pray"},
        // the one who prays is found with the verb, as are others of its kind
        {"prayers", "pray"},
        {"Prayer", "pray"},
        {"employers", "employ"},
        {"lawyer", "lawyer"}, // no verb in -wy
        {"buyer", "buy"},
        {"\u1E62al\u0101h", "salah"}, // transliteration: accents and case go
        {"2592", "2592"},
        {"--", ""},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(WordStem(C.Word), C.Stem) << C.Word;
}

TEST(WordForms, WordsSkipMarkupAndMatchAsPhrases) {
    const std::string Text = "<P>He <B>prayed</B> &amp; they were praying \u0648\u0627\u0644\u0635"
                             "\u0644\u0627\u0629 &#1575; here</P>";
    const std::vector<TFormWord> Words = FormWords(Text);
    std::vector<std::string> Stems;
    for (const TFormWord& W : Words)
        Stems.push_back(W.Stem);
    EXPECT_EQ(Stems, (std::vector<std::string>{"he", "pray", "they", "were", "pray", "\u0635\u0644",
                                               "here"}));
    EXPECT_EQ(Text.substr(Words[1].Start, Words[1].End - Words[1].Start), "prayed");

    struct TCase {
        std::string Pattern;
        int Position;
    };
    const TCase Cases[] = {
        {"pray", static_cast<int>(Text.find("prayed"))},
        {"were prays", static_cast<int>(Text.find("were"))},
        {"he pray", static_cast<int>(Text.find("He"))}, // across markup
        {"\u0628\u0627\u0644\u0635\u0644\u0627\u0629", static_cast<int>(Text.find("\u0648"))},
        {"pra", -1},                                                // no part of a word
        {"\xFFpraying\xC3", static_cast<int>(Text.find("prayed"))}, // stray bytes drop out
        {"they pray", -1}, // the words must follow each other
        {"amp", -1},       // a reference is no word
        {"B", -1},         // nor is a tag
        {"", -1},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(FindWordFormsIn(C.Pattern, Text), C.Position) << C.Pattern;
}

TEST(WordForms, HighlightMarksEveryMatchedForm) {
    const std::string Text = "I pray; he prayed. Prayers were prayed.";
    EXPECT_EQ(HighlightWordForms(Text, "praying", "Red"),
              "I <B><FONT COLOR=Red>pray</FONT></B>; he <B><FONT COLOR=Red>prayed</FONT></B>. "
              "<B><FONT COLOR=Red>Prayers</FONT></B> were <B><FONT COLOR=Red>prayed</FONT></B>.");
    EXPECT_EQ(HighlightWordForms(Text, "were pray", "Red"),
              "I pray; he prayed. Prayers <B><FONT COLOR=Red>were prayed</FONT></B>.");
    EXPECT_EQ(HighlightWordForms(Text, "...", "Red"), Text);
}

TEST(WordForms, SearchFindsFormsOnlyWhenAsked) {
    TFakeShell Shell;
    TTempDir Dir;
    auto Coll = LoadCollection(
        Dir, TextCollection({"\u0642\u0627\u0645 \u0625\u0644\u0649 \u0627\u0644\u0635\u0651\u064E"
                             "\u0644\u0627\u0629\u0650",
                             "\u0648\u0627\u0644\u0635\u0644\u0627\u0629 \u062E\u064A\u0631",
                             "He prayed at night", "The prayer hall", "a spray of water"}));
    ASSERT_TRUE(Coll);
    auto Run = [&](const std::string& Text, bool WordForms) {
        TSearchOptions Options{Text, false, true};
        Options.WordForms = WordForms;
        return RunHadithSearch(*Coll, true, [&] { return Options; });
    };
    const std::string Salah = "\u0627\u0644\u0635\u0644\u0627\u0629";
    EXPECT_EQ(Run(Salah, false), std::vector<int>{});
    EXPECT_EQ(Run(Salah, true), (std::vector<int>{1, 2}));
    EXPECT_EQ(Run("praying", false), std::vector<int>{});
    EXPECT_EQ(Run("praying", true), (std::vector<int>{3, 4}));
    EXPECT_EQ(Run("PRAYERS", true), (std::vector<int>{3, 4}));
    EXPECT_EQ(Run("sprays", true), std::vector<int>{5}); // not a form of pray

    // The report highlights the forms found, marks and all.
    TSearchResultEntry Entry{"Hadith # 1", 1};
    Entry.WordForms = true;
    const TStringList Lines = BuildSearchReportLines(*Coll, Salah, {Entry});
    bool Marked = false;
    for (const std::string& Line : Lines)
        Marked =
            Marked || Line.find(">\u0627\u0644\u0635\u0651\u064E\u0644\u0627\u0629\u0650</FONT>") !=
                          std::string::npos;
    EXPECT_TRUE(Marked);
}

TEST(WordForms, ChoiceIsWrittenOnlyOnceSet) {
    ResetProgramState();
    TTempDir Dir;
    const std::string File = Dir.File("Tarvix.ini");
    AppSearchChoices.OtherSpellings = true;
    ASSERT_TRUE(SaveSearchChoices(File));
    TIniFile Ini;
    Ini.LoadFromFile(File);
    EXPECT_FALSE(Ini.ValueExists("Search", "MatchWordForms")); // a file as before

    AppSearchChoices.MatchWordForms = true;
    ASSERT_TRUE(SaveSearchChoices(File));
    AppSearchChoices.MatchWordForms = false;
    LoadSearchChoices(File);
    EXPECT_TRUE(AppSearchChoices.MatchWordForms);

    // Once in the file, turning it off is written too.
    AppSearchChoices.MatchWordForms = false;
    ASSERT_TRUE(SaveSearchChoices(File));
    Ini.LoadFromFile(File);
    EXPECT_TRUE(Ini.ValueExists("Search", "MatchWordForms"));
    EXPECT_FALSE(Ini.ReadBool("Search", "MatchWordForms", true));
    ResetProgramState();
}

} // namespace
