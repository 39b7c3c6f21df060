// What a copy from a hadith page puts on the clipboard: the page's HTML as
// plain lines, the reference under a selection, and a whole hadith.
#include "reader/HadithReference.h"

#include "base/AppGlobals.h"
#include "reader/ContentLoader.h"
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "scripture/ScriptureWriter.h"
#include "scripture/TransManager.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The cases trace the conversion. Runs of white space collapse to one space and are trimmed, and
// four <BR> in a row give only one blank line. Paragraphs and tables are set off by blank lines,
// with cells joined by a space and rows by a line break. Named, decimal and hex entities are
// decoded, the numeric ones to UTF-8, while unknown or malformed ones and a bare < or > stay as
// they are. Comments, the HEAD part and a tag cut off at the end vanish.
TEST(HtmlToPlainText, PagesBecomeTheLinesAReaderSees) {
    const struct {
        const char* Html;
        const char* Plain;
    } Cases[] = {
        {"plain words", "plain words"},
        {"  runs \r\n of\t white   space ", "runs of white space"},
        {"one<BR>two<br/>three", "one\ntwo\nthree"},
        {"one<BR><BR><BR><BR>two", "one\n\ntwo"},
        {"<P>first</P><P>second</P>", "first\n\nsecond"},
        {"line <BR> next", "line\nnext"},
        {"<B>bold</B> and <FONT FACE=\"Verdana\" SIZE=2>font</FONT>", "bold and font"},
        {"a<TABLE><TR><TD>x</TD><TD>y</TD></TR><TR><TD>z</TD></TR></TABLE>b",
         "a\n\nx y\nz\n\nb"},
        {"&lt;tag&gt; &amp; &quot;q&quot; &#65;&#x42;&nbsp;c", "<tag> & \"q\" AB c"},
        {"&#1575;&#x644;", "\xD8\xA7\xD9\x84"},
        {"&unknown; &#xZZ; & alone", "&unknown; &#xZZ; & alone"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<!-- hidden <B> -->shown", "shown"},
        {"<HEAD><STYLE>A {color:red}</STYLE></HEAD><BODY>text</BODY>", "text"},
        {"cut <B", "cut"},
        {"\xD8\xA7\xD9\x84\xD8\xAD\xD8\xAF\xD9\x8A\xD8\xAB<BR>text",
         "\xD8\xA7\xD9\x84\xD8\xAD\xD8\xAF\xD9\x8A\xD8\xAB\ntext"},
        {"", ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(HtmlToPlainText(C.Html), C.Plain) << C.Html;
    // The reverse direction escapes < and turns each line break into <BR>.
    EXPECT_EQ(PlainTextToHtml("a<b\nc"), "a&lt;b<BR>c");
}

TEST(HadithReference, SelectionsCarryTheReferenceUnderABlankLine) {
    const std::string Ref = "\xE2\x80\x94 Sample, Hadith 7";
    // The selection's own trailing line break is not doubled: one more break makes the single
    // blank line before the reference.
    EXPECT_EQ(TextWithReference("Actions are by intentions.\n", Ref),
              "Actions are by intentions.\n\n" + Ref);
    EXPECT_EQ(TextWithReference("text", ""), "text");
    // A selection of only white space leaves just the reference, and an empty reference leaves the
    // text alone.
    EXPECT_EQ(TextWithReference(" \n", Ref), Ref);
    // The reference goes in its own paragraph just before the closing body tag, which is found in
    // any case, with & escaped; without a body tag it is appended at the end.
    EXPECT_EQ(HtmlWithReference("<html><body><b>x</b></BODY></html>", "\xE2\x80\x94 A & B"),
              "<html><body><b>x</b><p>\xE2\x80\x94 A &amp; B</p></BODY></html>");
    EXPECT_EQ(HtmlWithReference("<b>x</b>", Ref), "<b>x</b><p>" + Ref + "</p>");
}

class HadithPlainTextTest : public ::testing::Test {
protected:
    // Resets the globals first, then writes a three-record collection and one seven-verse chapter
    // as module 1 and module 2, loads the folder the way start-up does and makes the collection
    // the active view.
    void SetUp() override {
        Reset();
        TCollectionSource S;
        S.ID = "SAMPLE_GROUP";
        S.Name = "Sample Collection";
        // Record 2 carries a valid tag for verses 2 to 3 of chapter 1; record 3 carries one whose
        // verse part cannot be read.
        S.Records = {
            {"Narrated <B>Abu Test</B>:", "Actions are by intentions &amp; deeds.<BR>Second line."},
            {"", "Recite <<QVERSE:1:2-3>> often."},
            {"", "Bad tag <<QVERSE:x>> here."},
        };
        ASSERT_TRUE(WriteCollectionFile(Dir.File("Sample.dbh"), S));
        std::vector<TStringList> Arabic(1), English(1);
        for (int V = 1; V <= 7; ++V) {
            Arabic[0].push_back("Arabic verse 1:" + std::to_string(V));
            English[0].push_back("English verse 1:" + std::to_string(V));
        }
        ASSERT_TRUE(WriteScriptureModule(Dir.File("CvModule1.dll"), Arabic));
        ASSERT_TRUE(WriteScriptureModule(Dir.File("CvModule2.dll"), English));
        LoadProgramFolder(Dir.Path(), Report);
        HadithCollManager.SetActiveView("Sample Collection");
    }
    void TearDown() override { Reset(); }
    void Reset() {
        ResetPrefsGlobals();
        ResetHadithCollManager();
        TransManager.Reset();
        ResetVerification();
        ResetAppGlobals();
    }
    // Only valid after SetActiveView has succeeded, since it dereferences the active view
    // directly.
    const THadithHelper& Active() { return *HadithCollManager.ActiveView(); }

    TFakeShell Shell;
    TTempDir Dir;
    TLoadReport Report;
};

TEST_F(HadithPlainTextTest, ChainTextAndReference) {
    EXPECT_EQ(HadithReference(Active(), 1), "\xE2\x80\x94 Sample Collection, Hadith 1");
    // Chain and text are separated by a blank line, tags go and &amp; becomes &, and the reference
    // follows after another blank line.
    EXPECT_EQ(HadithPlainText(Active(), 1),
              "Narrated Abu Test:\n\nActions are by intentions & deeds.\nSecond line.\n\n"
              "\xE2\x80\x94 Sample Collection, Hadith 1");
}

TEST_F(HadithPlainTextTest, CopyHadithCitesTheChosenSchemeBesideTheNumber) {
    THadithCitations C;
    C.AddReference(1, "In-book", "Book 39, Hadith 19");
    C.AddReference(3, "Arabic numbering", "4290b");
    HadithCollManager.ActiveView()->SetCitations(C);
    struct TCase {
        std::string CiteBy;
        int N;
        std::string Reference;
    };
    const std::string Dash = "\xE2\x80\x94 Sample Collection, ";
    const TCase Cases[] = {
        {"", 1, Dash + "Hadith 1"},
        {"In-book", 1, Dash + "Hadith 1 (In-book: Book 39, Hadith 19)"},
        {"In-book", 3, Dash + "Hadith 3"}, // no label in that scheme
        {"Arabic numbering", 3, Dash + "Hadith 3 (Arabic numbering: 4290b)"},
    };
    for (const TCase& T : Cases) {
        SCOPED_TRACE(T.CiteBy + " " + std::to_string(T.N));
        AppPrefs.CiteBy = T.CiteBy;
        const std::string Copied = CopiedHadithText(Active(), T.N);
        // Checks only what follows the last blank line, which is the reference.
        EXPECT_EQ(Copied.substr(Copied.rfind("\n\n") + 2), T.Reference);
    }
}

TEST_F(HadithPlainTextTest, VerseTablesBecomeTheirArabicAndEnglishLines) {
    // The tag expands into the Arabic verses and then the English ones, each line headed by a
    // zero-padded chapter.verse number such as 001.002, with blank lines around both blocks.
    EXPECT_EQ(HadithPlainText(Active(), 2),
              "Recite\n\n001.002 Arabic verse 1:2\n001.003 Arabic verse 1:3\n\n"
              "001.002 English verse 1:2\n001.003 English verse 1:3\n\noften.\n\n"
              "\xE2\x80\x94 Sample Collection, Hadith 2");
    // A tag that cannot be rendered still says what it referred to.
    EXPECT_EQ(HadithPlainText(Active(), 3),
              "Bad tag [Al-Qur'an x] here.\n\n\xE2\x80\x94 Sample Collection, Hadith 3");
    // The fixture holds three records, so number 4 raises.
    EXPECT_THROW(HadithPlainText(Active(), 4), ETxError);
}

} // namespace
