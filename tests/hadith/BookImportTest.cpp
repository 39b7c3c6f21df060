// Importing a JSON hadith book: the collections and the chapter branch it
// writes, how they load, and the records it has to drop.
#include "hadith/BookImport.h"

#include "base/TxError.h"
#include "controls/MemoryTree.h"
#include "data/Fingerprint.h"
#include "data/JsonReader.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CategoryHelper.h"
#include "hadith/Classification.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Several chapters, markup and "|" in texts and captions, a hadith without
// English text, one without Arabic text, and records that cannot be read.
const char* const TestBook = R"({
  "metadata": {
    "arabic": {"title": "كتاب الاختبار", "author": "مؤلف", "introduction": "مقدمة"},
    "english": {"title": "Book of_Tests", "author": "A. Writer", "introduction": "Line 1\nLine <2>"}
  },
  "chapters": [
    {"id": 1, "bookId": 9, "arabic": "باب الإيمان", "english": "Faith"},
    {"id": 2, "bookId": 9, "arabic": "باب", "english": "Deeds | Words [and] <b>Manners</b>"},
    {"id": 3, "bookId": 9, "arabic": "", "english": ""}
  ],
  "hadiths": [
    {"id": 103, "idInBook": 3, "chapterId": 2, "bookId": 9, "arabic": "النص الثالث",
     "english": {"narrator": "Narrated A | B:", "text": "Line one\r\nLine <b>two</b> & \"3\" 12=x\n\n"}},
    {"id": 101, "idInBook": 1, "chapterId": 1, "bookId": 9, "arabic": "النص الأول",
     "english": {"narrator": "", "text": "First"}},
    {"id": 102, "idInBook": 2, "chapterId": 1, "bookId": 9, "arabic": "النص الثاني",
     "english": {"narrator": "Narrated C:", "text": ""}},
    {"id": 104, "chapterId": 1, "arabic": "no number", "english": {"text": "x"}},
    {"id": 105, "idInBook": 1, "chapterId": 1, "arabic": "again", "english": {"text": "again"}},
    {"id": 106, "idInBook": 4, "chapterId": 3, "arabic": "", "english": {"narrator": "", "text": "Only English"}},
    7,
    {"id": 108, "idInBook": 5, "chapterId": 3, "arabic": "", "english": {"text": " "}}
  ]
})";

// HadithCatHelper is shared across tests, so it is reset on both sides. The manager is cleared
// after each test, so collections loaded by one test are gone before the next.
class BookImportTest : public ::testing::Test {
protected:
    void SetUp() override { ResetHadithCatHelper(); }
    void TearDown() override {
        ResetHadithCatHelper();
        Manager.Clear();
    }

    // Each call writes TestBook afresh as tests.json and imports it into Out, so a test can call
    // it once and read the files it produced.
    THadithBookImport Import() {
        const std::string File = Source.Write("tests.json", TestBook);
        return ImportHadithBook(File, Out.Path());
    }
    // The loaded file must open cleanly, and its fingerprint over HeaderSize bytes must equal the
    // one it expects. The helper is then moved into the manager, and the test keeps only the
    // returned pointer.
    THadithHelper* Load(const std::string& File) {
        auto H = std::make_unique<THadithHelper>(File);
        EXPECT_TRUE(H->IsValid()) << File << ": " << H->LoadError();
        EXPECT_EQ(FileFingerprint(File, H->HeaderSize()), H->ExpectedFingerprint());
        return Manager.AddCollection(std::move(H));
    }

    TTempDir Source, Out;
    THadithCollManager Manager;
};

TEST_F(BookImportTest, WritesTwoCollectionsOfOneGroupNumberedAlike) {
    // Of the eight hadith records, four are kept: numbers 1, 2, 3 and 4 in the book. The title
    // "Book of_Tests" gives the group key BOOK_OF_TESTS and the name "Book of Tests".
    const THadithBookImport I = Import();
    EXPECT_EQ(I.Files.Arabic, Out.File("BOOK_OF_TESTS_Arabic.dbh"));
    EXPECT_EQ(I.Files.English, Out.File("BOOK_OF_TESTS_English.dbh"));
    THadithHelper* Ar = Load(I.Files.Arabic);
    THadithHelper* En = Load(I.Files.English);
    ASSERT_TRUE(Ar && En);

    EXPECT_EQ(Ar->CollectionID(), "BOOK_OF_TESTS");
    EXPECT_EQ(En->CollectionID(), "BOOK_OF_TESTS");
    EXPECT_EQ(Ar->CollectionName(), "Book of Tests (Arabic)");
    EXPECT_EQ(En->CollectionName(), "Book of Tests (English)");
    EXPECT_TRUE(Ar->RightToLeftText());
    EXPECT_EQ(Ar->FontFace(), "Traditional Arabic");
    EXPECT_FALSE(En->RightToLeftText());

    // Every hadith is in both, numbered as in the book; a text the source
    // lacks is replaced by a notice.
    ASSERT_EQ(Ar->HadithCount(), 4);
    // Both collections hold the same four hadiths, because a record missing one language is kept
    // with a notice instead of being dropped.
    ASSERT_EQ(En->HadithCount(), 4);
    EXPECT_EQ(Ar->GetHadithText(1), "<BDO DIR=RTL>النص الأول</BDO>");
    EXPECT_EQ(En->GetHadithText(1), "First");
    EXPECT_EQ(Ar->GetHadithText(2), "<BDO DIR=RTL>النص الثاني</BDO>");
    // Hadith 2 has an empty English text, so the notice is shown in italics; its narrator line is
    // still kept.
    EXPECT_EQ(En->GetHadithText(2), "<I>No English text for this hadith in the source.</I>");
    EXPECT_EQ(En->GetNarratorChain(2), "Narrated C:");
    EXPECT_EQ(Ar->GetHadithText(3), "<BDO DIR=RTL>النص الثالث</BDO>");
    // Record 106 has no Arabic text, so the notice is wrapped in the same right-to-left tags as a
    // real Arabic text.
    EXPECT_EQ(Ar->GetHadithText(4),
              "<BDO DIR=RTL><I>No Arabic text for this hadith in the source.</I></BDO>");
    EXPECT_EQ(En->GetHadithText(4), "Only English");
    // Each hadith gets the same category path in both languages, so one chapter lists matching
    // hadiths in each.
    for (int N = 1; N <= 4; ++N)
        EXPECT_EQ(Ar->GetCategory(N), En->GetCategory(N)) << N;

    // Chapter and number in the book in the information.
    EXPECT_EQ(En->GetInformation(1), "<B>Chapter:</B> 1. Faith<BR><B>Number in the book:</B> 1");
    // The Arabic collection adds the Arabic chapter name as a line of its own between the chapter
    // and the number.
    EXPECT_EQ(Ar->GetInformation(2),
              "<B>Chapter:</B> 1. Faith<BR>باب الإيمان<BR><B>Number in the book:</B> 2");
}

TEST_F(BookImportTest, EscapesMarkupAndMakesSeparatorsAndLineBreaksSafe) {
    const THadithBookImport I = Import();
    THadithHelper* En = Load(I.Files.English);
    ASSERT_TRUE(En);
    // "|" in a narrator becomes &#124;, and an empty narrator stays empty.
    EXPECT_EQ(En->GetNarratorChain(3), "Narrated A &#124; B:");
    EXPECT_EQ(En->GetNarratorChain(1), "");
    // "12=" would otherwise be taken for the record label of hadith 12.
    EXPECT_EQ(En->GetHadithText(3),
              "Line one Line &lt;b&gt;two&lt;/b&gt; &amp; &quot;3&quot; 12&#61;x");
    // In captions, "|" becomes "/", and square and angle brackets become round ones instead of
    // being escaped. The category path joins the book name and the chapter with ">".
    const std::string Chapter2 = "Book of Tests>2. Deeds / Words (and) (b)Manners(/b)";
    EXPECT_EQ(En->GetCategory(3), Chapter2);
    EXPECT_EQ(En->GetInformation(3), "<B>Chapter:</B> 2. Deeds / Words (and) (b)Manners(/b)"
                                     "<BR><B>Number in the book:</B> 3");
    // The description is "Author: ", the author, ". ", then the introduction with its line break
    // joined into a space and <2> turned into (2).
    EXPECT_EQ(En->Description(), "Author: A. Writer. Line 1 Line (2)");
}

// Positions count from 1 in the hadiths array. Record 106, sixth, is kept because it has English
// text; record 108 has only a space and no Arabic.
TEST_F(BookImportTest, ReportsEveryDroppedRecordByItsPosition) {
    const THadithBookImport I = Import();
    ASSERT_EQ(I.Book.Dropped.size(), 4u);
    EXPECT_EQ(I.Book.Dropped[0].Position, 4); // no number in the book
    EXPECT_EQ(I.Book.Dropped[1].Position, 5); // number 1 given twice
    EXPECT_EQ(I.Book.Dropped[2].Position, 7); // not an object
    EXPECT_EQ(I.Book.Dropped[3].Position, 8); // no text at all
    const TStringList Lines = DroppedRecordLines(I.Book);
    // The fifth record repeats number 1, which the second record (id 101) already holds, and the
    // line names both positions.
    EXPECT_EQ(Lines[1], "hadith record 5: number in the book 1 already given to hadith record 2");
}

TEST_F(BookImportTest, ChaptersBrowseAsABranchOfTheirOwn) {
    const THadithBookImport I = Import();
    THadithHelper* Ar = Load(I.Files.Arabic);
    Load(I.Files.English);
    // The branch has four lines: the book title and its three chapters.
    ASSERT_EQ(LoadBookBranch(*Ar).size(), 4u);
    HadithCatHelper.SetLines({"Faith", "\tPrayer"});
    // Both collections of the book name the same branch, so it is added once and the call returns
    // 1.
    EXPECT_EQ(AddBookBranches(HadithCatHelper, Manager), 1); // both name the same branch

    TMemoryTree Tree;
    FillMainTree(Tree, {});
    EXPECT_EQ(Tree.Dump(), "Hadith Categories [-786]\n"
                           "  View Hadith by Number [-9]\n"
                           "  Faith\n"
                           "    Prayer\n"
                           "  Book of Tests\n"
                           "    1. Faith\n"
                           "    2. Deeds / Words (and) (b)Manners(/b)\n"
                           "    3. Chapter\n");
    TStringList Listed;
    // Listed ids are "HCOLL_", the collection name upper-cased with spaces turned into
    // underscores, "_", and the number. Hadiths 1 and 2 are the ones in chapter 1.
    Ar->ListHadithsInCategory(Listed, "Book of Tests>1. Faith", false, false);
    EXPECT_EQ(Listed,
              (TStringList{"HCOLL_BOOK_OF_TESTS_(ARABIC)_1", "HCOLL_BOOK_OF_TESTS_(ARABIC)_2"}));
}

// Appending a line to the branch file makes it load as nothing. Deleting the file does the same,
// so no branch is added.
TEST_F(BookImportTest, AnAlteredOrMissingBranchFileAddsNothing) {
    const THadithBookImport I = Import();
    THadithHelper* Ar = Load(I.Files.Arabic);
    std::string Branch = Out.Read("BOOK_OF_TESTS_Chapters.dbx");
    Out.Write("BOOK_OF_TESTS_Chapters.dbx", Branch + "AAAA\r\n");
    EXPECT_TRUE(LoadBookBranch(*Ar).empty());
    std::remove(I.Files.Branch.c_str());
    EXPECT_TRUE(LoadBookBranch(*Ar).empty());
    EXPECT_EQ(AddBookBranches(HadithCatHelper, Manager), 0);
}

// The quirks of public books: a chapter 0 listed after the others, texts
// wrapped by hand, texts that are empty or only a no-break space, the
// author in the metadata.
const char* const QuirkyBook = R"({
  "metadata": {"english": {"title": "Quirks", "author": "The Compiler", "introduction": ""}},
  "chapters": [
    {"id": 2, "bookId": 4, "arabic": "باب ٢", "english": "The Book of Dress"},
    {"id": 1, "bookId": 4, "arabic": "باب ١", "english": "The Book of Good Manners"},
    {"id": 0, "bookId": 4, "arabic": "كتاب المقدمات", "english": "The Book of Miscellany"}
  ],
  "hadiths": [
    {"id": 1, "idInBook": 1, "chapterId": 0, "bookId": 4, "arabic": "سطر أول\nسطر ثان",
     "english": {"narrator": "It is narrated\non the authority of A:",
                 "text": "The lines of one\nparagraph, wrapped\r\nby hand.\n\nA second\n  paragraph.\n"}},
    {"id": 2, "idInBook": 2, "chapterId": 1, "bookId": 4, "arabic": "نص",
     "english": {"narrator": "Narrated B:", "text": "\u00a0"}},
    {"id": 3, "idInBook": 3, "chapterId": 2, "bookId": 4, "arabic": "",
     "english": {"narrator": "", "text": "Only in English"}}
  ]
})";

// The chapters here are listed with id 0 last, so the tree order shows whether the branch sorts by
// id.
TEST_F(BookImportTest, AnImportedBookReadsWell) {
    const THadithBookImport I =
        ImportHadithBook(Source.Write("quirks.json", QuirkyBook), Out.Path());
    THadithHelper* Ar = Load(I.Files.Arabic);
    THadithHelper* En = Load(I.Files.English);
    ASSERT_TRUE(Ar && En);

    // Chapters in the order of their ids: chapter 0 first, as in the book.
    HadithCatHelper.SetLines({});
    // Chapter lines are a tab, the id, ". " and the English name, sorted by id, so chapter 0 comes
    // first.
    ASSERT_EQ(AddBookBranches(HadithCatHelper, Manager), 1);
    EXPECT_EQ(HadithCatHelper.Lines(),
              (TStringList{"Quirks", "\t0. The Book of Miscellany", "\t1. The Book of Good Manners",
                           "\t2. The Book of Dress"}));

    // Lines wrapped by hand are joined; an empty line parts paragraphs.
    EXPECT_EQ(En->GetHadithText(1),
              "The lines of one paragraph, wrapped by hand.<BR><BR>A second paragraph.");
    // Single line breaks in a narrator become spaces. For texts, a blank line becomes <BR><BR> and
    // leading spaces on a line are dropped.
    EXPECT_EQ(En->GetNarratorChain(1), "It is narrated on the authority of A:");
    // Arabic texts are joined the same way, inside the right-to-left tags.
    EXPECT_EQ(Ar->GetHadithText(1), "<BDO DIR=RTL>سطر أول سطر ثان</BDO>");

    // A text the source lacks (or that is only a no-break space) is named
    // missing on the page instead of leaving an empty box.
    EXPECT_EQ(En->GetHadithText(2), "<I>No English text for this hadith in the source.</I>");
    // A text that is only a no-break space counts as missing, but the narrator beside it is kept.
    EXPECT_EQ(En->GetNarratorChain(2), "Narrated B:");
    EXPECT_EQ(Ar->GetHadithText(3),
              "<BDO DIR=RTL><I>No Arabic text for this hadith in the source.</I></BDO>");
    // Each count is 1: hadith 2 lacks English and hadith 3 lacks Arabic.
    EXPECT_EQ(I.Book.WithoutEnglish, 1);
    EXPECT_EQ(I.Book.WithoutArabic, 1);

    // The information reads as lines of their own, without a "*" before
    // the number in the book.
    const std::string Info = InformationHtml(*En, 2);
    EXPECT_EQ(Info, "<B>Chapter:</B> 1. The Book of Good Manners<BR><B>Number in the book:</B> 2");
    EXPECT_EQ(InformationHtml(*Ar, 1).find('*'), std::string::npos) << InformationHtml(*Ar, 1);

    // The author is no translator.
    EXPECT_EQ(En->Translator(), "");
    // The metadata author goes into the description, and neither collection gets a translator.
    EXPECT_EQ(En->Description(), "Author: The Compiler");
    EXPECT_EQ(Ar->Translator(), "");
}

// A count of 1 is written in the singular and others in the plural. Missing texts are counted in
// parentheses after the total.
TEST(BookImport, TheSummaryCountsInWords) {
    struct TCase {
        const char* Book;
        std::vector<const char*> Lines;
    } Cases[] = {
        {R"({"metadata": {"english": {"title": "One"}}, "chapters": [{"id": 1, "english": "C"}],
             "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ", "english": {"text": "a"}}]})",
         {"One (Arabic): 1 hadith\r\n", "One (English): 1 hadith\r\n",
          "1 chapter in the category tree"}},
        {R"({"metadata": {"english": {"title": "Two"}},
             "chapters": [{"id": 1, "english": "C"}, {"id": 2, "english": "D"}],
             "hadiths": [{"idInBook": 1, "arabic": "أ", "english": {"text": ""}},
                         {"idInBook": 2, "arabic": "", "english": {"text": "b"}}]})",
         {"Two (Arabic): 2 hadiths (1 without Arabic text)\r\n",
          "Two (English): 2 hadiths (1 without English text)\r\n",
          "2 chapters in the category tree"}},
    };
    for (const TCase& C : Cases) {
        THadithBookImport Import;
        // ConvertHadithBook works on JSON text directly, so the summary is checked without any
        // files being written.
        Import.Book = ConvertHadithBook(C.Book, "x");
        const std::string Summary = BookImportSummary(Import);
        for (const char* Line : C.Lines)
            EXPECT_NE(Summary.find(Line), std::string::npos) << Line << " in\n" << Summary;
    }
}

// Each text fails for a different reason: no object, hadiths not an array, an empty array, a sole
// record dropped for lacking any text, or JSON that cannot be parsed.
TEST(BookImport, RefusesWhatIsNotAHadithBook) {
    for (const char* Text : {"", "[]", "{\"hadiths\": 3}", "{\"hadiths\": []}",
                             "{\"hadiths\": [{\"idInBook\": 1, \"arabic\": \"\"}]}",
                             "{\"hadiths\": [", "\xEF\xBB\xBF{\"hadiths\": [{]}"})
        EXPECT_THROW(ConvertHadithBook(Text, "x"), ETxError) << Text;
}

// With no title, the file name gives the title, with underscores turned into spaces, and the
// upper-cased group key.
TEST(BookImport, TitleFallsBackToTheFileNameAndNumbersMayBeTexts) {
    const THadithBook B = ConvertHadithBook(
        R"({"hadiths": [{"idInBook": "2", "arabic": "ب", "english": {"text": "b"}},
                        {"idInBook": 1, "arabic": "أ", "english": {"text": "a"}}]})",
        "my_book");
    EXPECT_EQ(B.Title, "my book");
    EXPECT_EQ(B.GroupKey, "MY_BOOK");
    // A number given as the text "2" is accepted, and records are ordered by number, so "a"
    // (number 1) comes first. With no chapters listed, no categories are made.
    ASSERT_EQ(B.English.Records.size(), 2u);
    EXPECT_EQ(B.English.Records[0].Text, "a");
    EXPECT_TRUE(B.English.Categories.empty());
}

TEST(JsonReader, ReadsValuesAndRefusesBrokenText) {
    const TJsonValue V = ParseJson(R"( {"a": [1, -2.5e-1, true, null, "x\u00e9\ud83d\ude00\n"],
                                        "b": {}} )");
    ASSERT_TRUE(V.IsObject());
    const auto& A = V.Find("a")->Items();
    ASSERT_EQ(A.size(), 5u);
    long long I = 0;
    // 1 fits an integer; -2.5e-1 does not, but it still reads as the number -0.25.
    EXPECT_TRUE(A[0].AsInteger(I));
    EXPECT_EQ(I, 1);
    EXPECT_FALSE(A[1].AsInteger(I));
    EXPECT_DOUBLE_EQ(A[1].NumberValue(), -0.25);
    EXPECT_TRUE(A[2].BoolValue());
    EXPECT_TRUE(A[3].IsNull());
    EXPECT_EQ(A[4].StringValue(), "x\xC3\xA9\xF0\x9F\x98\x80\n");
    EXPECT_EQ(V.Find("c"), nullptr);

    // Refused in turn: a missing colon, a trailing comma, an unclosed string, a lone high
    // surrogate, bytes that are not valid UTF-8, a leading zero, text after the value, a raw tab
    // in a string, and arrays nested 300 deep.
    const std::string Deep(300, '[');
    for (const std::string& Bad :
         {std::string("{\"a\" 1}"), std::string("[1,]"), std::string("\"abc"),
          std::string("\"\\ud800\""), std::string("\"\xC0\xAF\""), std::string("01"),
          std::string("[1] 2"), std::string("\"a\tb\""), Deep})
        EXPECT_THROW(ParseJson(Bad), ETxError) << Bad.substr(0, 20);
}

} // namespace

// Hadith 3 is the first record of the source, with id 103. Both collections keep its number in the
// book and its id as references, and no grades are stored for it.
TEST_F(BookImportTest, KeepsTheBooksNumberAndRecordIdAsReferences) {
    const THadithBookImport I = Import();
    for (const std::string& File : {I.Files.Arabic, I.Files.English}) {
        THadithHelper* H = Load(File);
        ASSERT_TRUE(H);
        // Hadith 3 is the first record of the source: its number in the
        // book and its id stay with it.
        EXPECT_EQ(H->Citations().ReferencesOf(3),
                  (std::vector<THadithReference>{{"Number in the book", "3"}, {"Record id", "103"}}))
            << File;
        EXPECT_TRUE(H->Citations().GradesOf(3).empty());
    }
}
