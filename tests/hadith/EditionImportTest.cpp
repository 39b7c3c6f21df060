// Importing a book given as language editions: one group whose collections
// share numbers, every numbering kept as a reference, grades per language,
// the records that cannot be placed, bad files, and a library left as it was
// when an import fails or is stopped.
#include "hadith/EditionImport.h"

#include "base/TxError.h"
#include "hadith/BookImport.h"
#include "hadith/BookText.h"
#include "hadith/CategoryHelper.h"
#include "hadith/HadithHelper.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BookText;

// Quirks: sections "0" without a name; ranges that overlap at 3, so they do
// not tell the section of hadith 3; "arabicnumber" as a number, a string and
// missing; 3604.09 then 3604.1 (sub-number 10); a gap; two hadiths with one
// reference; an empty text with grades; "<br>" in a text; a repeated number,
// a record without one and one that is no object.
const char* const EnglishEdition = R"({"metadata": {"name": "Garden of Tests",
  "sections": {"0": "", "1": "Faith", "2": "Knowledge"},
  "section_details": {"0": {"hadithnumber_first": 0, "hadithnumber_last": 0,
                            "arabicnumber_first": 0, "arabicnumber_last": 0},
                      "1": {"hadithnumber_first": 1, "hadithnumber_last": 3,
                            "arabicnumber_first": 1, "arabicnumber_last": 3},
                      "2": {"hadithnumber_first": 3, "hadithnumber_last": 3604.1,
                            "arabicnumber_first": 3, "arabicnumber_last": 3604.1}}},
 "hadiths": [
  {"hadithnumber": 1, "arabicnumber": 1, "text": "First<br>line two<BR />end",
   "grades": [{"name": "Al-Albani", "grade": "Sahih"}], "reference": {"book": 1, "hadith": 1}},
  {"hadithnumber": 2, "arabicnumber": "1171.01", "text": "Second | 2=x", "grades": [],
   "reference": {"book": 1, "hadith": 2}},
  {"hadithnumber": 3, "text": "", "grades": [{"name": "Zubair", "grade": "Da'if"}],
   "reference": {"book": 2, "hadith": 1}},
  {"hadithnumber": 3604.09, "arabicnumber": 3604.09, "text": "Nine", "grades": [],
   "reference": {"book": 2, "hadith": 5}},
  {"hadithnumber": 3604.1, "arabicnumber": 3604.1, "text": "Ten", "grades": [],
   "reference": {"book": 2, "hadith": 5}},
  {"hadithnumber": 2, "text": "again"},
  {"arabicnumber": 9, "text": "no number"},
  7
 ]})";

// Lacks 3604.1, has 5000 that the English edition lacks, grades its own way.
const char* const ArabicEdition = R"({"metadata": {"name": "Garden of Tests",
  "sections": {"0": "", "1": "كتاب الإيمان", "2": "كتاب العلم"}},
 "hadiths": [
  {"hadithnumber": 1, "arabicnumber": 1, "text": "النص الأول",
   "grades": [{"name": "الألباني", "grade": "صحيح"}], "reference": {"book": 1, "hadith": 1}},
  {"hadithnumber": 2, "arabicnumber": "1171.01", "text": "الثاني", "reference": {"book": 1, "hadith": 2}},
  {"hadithnumber": 3, "text": "الثالث", "reference": {"book": 2, "hadith": 1}},
  {"hadithnumber": 3604.09, "arabicnumber": 3604.09, "text": "التاسع", "reference": {"book": 2, "hadith": 5}},
  {"hadithnumber": 5000, "text": "الأخير", "reference": {"book": 2, "hadith": 9}}
 ]})";

// The Indonesian edition uses "section" without any section details and gives only hadith 1. Every
// other number shows as missing in it.
const char* const IndonesianEdition =
    R"({"metadata": {"name": "Garden of Tests", "section": {"1": "Iman"}},
 "hadiths": [{"hadithnumber": 1, "arabicnumber": 1, "text": "Pertama",
   "grades": [{"name": "Al-Albani", "grade": "Shahih"}], "reference": {"book": 1, "hadith": 1}}]})";

class EditionImportTest : public ::testing::Test {
protected:
    void SetUp() override { ResetHadithCatHelper(); }
    void TearDown() override { ResetHadithCatHelper(); }

    // Writes the three editions to Source and returns their paths in the order Arabic, English,
    // Indonesian. A later call overwrites the same names.
    TStringList EditionFiles() {
        return {Source.Write("ara-garden.json", ArabicEdition),
                Source.Write("eng-garden.json", EnglishEdition),
                Source.Write("ind-garden.json", IndonesianEdition)};
    }
    // EXPECT rather than ASSERT: a collection that fails to load is still returned, and the load
    // error is printed with its file.
    std::unique_ptr<THadithHelper> Load(const std::string& File) {
        auto H = std::make_unique<THadithHelper>(File);
        EXPECT_TRUE(H->IsValid()) << File << ": " << H->LoadError();
        return H;
    }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> Files;
        for (const auto& Entry : std::filesystem::directory_iterator(Out.Path()))
            Files[Entry.path().filename().string()] =
                std::filesystem::is_regular_file(Entry.path())
                    ? Out.Read(Entry.path().filename().string())
                    : "(folder)";
        return Files;
    }

    TTempDir Source, Out;
};

TEST_F(EditionImportTest, EditionsOfOneBookShareNumbersAndKeepEveryReference) {
    // The file names come from the title, upper-cased with spaces turned into underscores: "Garden
    // of Tests" becomes GARDEN_OF_TESTS.
    const THadithBookImport I = ImportHadithBookFiles(EditionFiles(), Out.Path());
    EXPECT_EQ(I.Files.Arabic, Out.File("GARDEN_OF_TESTS_Arabic.dbh"));
    EXPECT_EQ(I.Files.English, Out.File("GARDEN_OF_TESTS_English.dbh"));
    // Languages other than Arabic and English go into More.
    EXPECT_EQ(I.Files.More, TStringList{Out.File("GARDEN_OF_TESTS_Indonesian.dbh")});
    auto Ar = Load(I.Files.Arabic);
    auto En = Load(I.Files.English);
    auto Id = Load(I.Files.More[0]);
    for (const THadithHelper* H : {Ar.get(), En.get(), Id.get()}) {
        EXPECT_EQ(H->CollectionID(), "GARDEN_OF_TESTS");
        // Six is the union of the numbers: 1, 2, 3, 3604.09 and 3604.1 from English, whose last
        // three records are dropped, plus 5000 from Arabic. Each collection holds all six, even
        // those it gives no text for.
        EXPECT_EQ(H->HadithCount(), 6) << H->CollectionName();
    }
    EXPECT_EQ(Id->CollectionName(), "Garden of Tests (Indonesian)");
    EXPECT_TRUE(Ar->RightToLeftText());

    // Numbered by the value of "hadithnumber" in every collection: 1, 2, 3,
    // 3604.09, 3604.1, 5000; a hadith an edition lacks, or gives no text,
    // says so.
    const std::string NoEnglish = "<I>No English text for this hadith in the source.</I>";
    // N is the position in the collection (1 to 6). Number is the "hadithnumber" as written.
    struct TRow {
        int N;
        const char* Number;
        std::string English;
        std::string Arabic;
    };
    // Row 1 turns "<br>" and "<BR />" into "<BR>". Row 2 turns "|" and "=" into &#124; and &#61;.
    // Row 3 treats an empty English text as missing. Arabic text is wrapped in BDO DIR=RTL, the
    // placeholder included.
    const std::vector<TRow> Rows = {
        {1, "1", "First<BR>line two<BR>end", "<BDO DIR=RTL>النص الأول</BDO>"},
        {2, "2", "Second &#124; 2&#61;x", "<BDO DIR=RTL>الثاني</BDO>"},
        {3, "3", NoEnglish, "<BDO DIR=RTL>الثالث</BDO>"},
        {4, "3604.09", "Nine", "<BDO DIR=RTL>التاسع</BDO>"},
        {5, "3604.1", "Ten",
         "<BDO DIR=RTL><I>No Arabic text for this hadith in the source.</I></BDO>"},
        {6, "5000", NoEnglish, "<BDO DIR=RTL>الأخير</BDO>"},
    };
    for (const TRow& R : Rows) {
        SCOPED_TRACE(R.N);
        EXPECT_EQ(En->GetHadithText(R.N), R.English);
        EXPECT_EQ(Ar->GetHadithText(R.N), R.Arabic);
        for (const THadithHelper* H : {Ar.get(), En.get(), Id.get()})
            EXPECT_EQ(H->Citations().LabelOf(R.N, SchemeNumberInBook), R.Number);
    }
    // The Indonesian edition gives only hadith 1, so hadith 2 gets the placeholder named by its
    // language.
    EXPECT_EQ(Id->GetHadithText(2), "<I>No Indonesian text for this hadith in the source.</I>");

    // Every numbering as written; two hadiths under one in-book reference.
    const THadithCitations& C = En->Citations();
    // The references come in order: number in book, Arabic numbering, then the in-book reference
    // built from "book" and "hadith".
    EXPECT_EQ(C.ReferencesOf(1),
              (std::vector<THadithReference>{{SchemeNumberInBook, "1"},
                                             {SchemeArabicNumbering, "1"},
                                             {SchemeInBook, "Book 1, Hadith 1"}}));
    // The string "1171.01" is kept as written, not turned into a number.
    EXPECT_EQ(C.LabelOf(2, SchemeArabicNumbering), "1171.01");
    // Hadith 3 has no "arabicnumber", so that numbering is empty for it.
    EXPECT_EQ(C.LabelOf(3, SchemeArabicNumbering), "");
    // 3604.1 is kept as "3604.1" and not read as 3604.10 beside 3604.09.
    EXPECT_EQ(C.LabelOf(5, SchemeArabicNumbering), "3604.1");
    // Records 3604.09 and 3604.1 both give Book 2, Hadith 5, so that label leads to positions 4
    // and 5.
    EXPECT_EQ(C.HadithsWithLabel(SchemeInBook, "Book 2, Hadith 5"), std::vector<int>({4, 5}));
    // A hadith the English edition lacks keeps the numbers the Arabic gives.
    EXPECT_EQ(C.LabelOf(6, SchemeInBook), "Book 2, Hadith 9");
    // The Arabic edition lacks 3604.1, yet it gets the reference the English edition gives.
    EXPECT_EQ(Ar->Citations().LabelOf(5, SchemeInBook), "Book 2, Hadith 5");

    // Grades per language, an empty text's grades included.
    EXPECT_EQ(C.GradesOf(1), (std::vector<THadithGrade>{{"Al-Albani", "Sahih"}}));
    // Hadith 3 has an empty English text, yet its grade is kept.
    EXPECT_EQ(C.GradesOf(3), (std::vector<THadithGrade>{{"Zubair", "Da'if"}}));
    EXPECT_EQ(Ar->Citations().GradesOf(1), (std::vector<THadithGrade>{{"الألباني", "صحيح"}}));
    EXPECT_EQ(Id->Citations().GradesOf(1), (std::vector<THadithGrade>{{"Al-Albani", "Shahih"}}));
    // The Arabic record for hadith 3 has no grades, and none are borrowed from the English.
    EXPECT_TRUE(Ar->Citations().GradesOf(3).empty());

    // Sections named as the English edition names them; "0" has no name and
    // is no entry; hadith 3, in both ranges, goes by its reference.
    ASSERT_EQ(I.Book.Branch.size(), 3u);
    EXPECT_EQ(I.Book.Branch[1].Caption, "1. Faith");
    EXPECT_EQ(I.Book.Branch[2].Caption, "2. Knowledge");
    EXPECT_EQ(En->GetCategory(1), "Garden of Tests>1. Faith");
    // Hadith 3 lies in both ranges, 1 to 3 and 3 to 3604.1. Its reference "book": 2 places it in
    // Knowledge.
    EXPECT_EQ(En->GetCategory(3), "Garden of Tests>2. Knowledge");
    // The Arabic collection lacks hadith 3604.1, yet it still gets the section from the English
    // edition.
    EXPECT_EQ(Ar->GetCategory(5), "Garden of Tests>2. Knowledge");
    EXPECT_EQ(En->GetInformation(5),
              "<B>Section:</B> 2. Knowledge<BR><B>Number in the book:</B> 3604.1");

    // The records that could not be placed, each with its file and reason.
    EXPECT_EQ(DroppedRecordLines(I.Book),
              (TStringList{"eng-garden.json: hadith record 6: hadith number 2 already given to "
                           "hadith record 2 of eng-garden.json",
                           "eng-garden.json: hadith record 7: no hadith number (\"hadithnumber\")",
                           "eng-garden.json: hadith record 8: not an object"}));
    // The two without English text are hadith 3, with its empty text, and 5000, which only the
    // Arabic edition has.
    EXPECT_EQ(HadithCountText(I.Book, I.Book.English), "6 hadiths (2 without English text)");
    EXPECT_EQ(ChapterCountText(I.Book), "2 sections");
}

// The two section files lie in a folder named eng-garden, which gives their language.
TEST_F(EditionImportTest, SectionFilesOfOneEditionMakeOneCollection) {
    TTempDir Book;
    std::filesystem::create_directories(Book.File("eng-garden/sections"));
    const std::string One = Book.Write("eng-garden/sections/1.json", R"({"metadata":
        {"name": "Garden", "section": {"1": "Faith"}, "section_detail": {"1": {}}},
        "hadiths": [{"hadithnumber": 2, "text": "b"}, {"hadithnumber": 1, "text": "a"}]})");
    const std::string Two = Book.Write("eng-garden/sections/2.json", R"({"metadata":
        {"name": "Garden", "section": {"2": "Deeds"}},
        "hadiths": [{"hadithnumber": "3", "text": "c"}]})");
    // The files are passed in reverse order, and the second gives its number as the string "3".
    const THadithBook B = ConvertHadithEditions({{Two, Book.Read("eng-garden/sections/2.json")},
                                                 {One, Book.Read("eng-garden/sections/1.json")}});
    ASSERT_EQ(B.English.Records.size(), 3u);
    EXPECT_TRUE(B.Arabic.Records.empty());
    // Records are ordered by number whatever the order of files and records: the first is hadith
    // 1, text "a".
    EXPECT_EQ(B.English.Records[0].Text, "a");
    // Each number maps to "Title>N. Section" from the file it came from.
    EXPECT_EQ(
        B.English.Categories,
        (TMetaTableSource{{1, "Garden>1. Faith"}, {2, "Garden>1. Faith"}, {3, "Garden>2. Deeds"}}));
}

TEST_F(EditionImportTest, TheLanguageComesFromTheFileOrFolderNameElseFromTheScript) {
    struct TCase {
        const char* File;
        const char* Text;
        const char* Language;
        bool RightToLeft;
    };
    // Cases in order: an Urdu code, the code read without regard to case, a code from the folder
    // of section files, Arabic script with no code, Latin script with no code as "Translation", an
    // unknown code kept as it stands, and English.
    const std::vector<TCase> Cases = {
        {"/books/urd-garden.json", "x", "Urdu", true},
        {"/books/IND-garden1.json", "x", "Indonesian", false},
        {"/books/ara-garden/sections/2.json", "x", "Arabic", true},
        {"/my-books/garden.json", "نص", "Arabic", true},
        {"/my-books/garden.json", "text", "Translation", false},
        {"/books/xyz-garden.json", "text", "xyz", false},
        {"/books/eng-garden.json", "text", "English", false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.File);
        const THadithBook B = ConvertHadithEditions(
            {{C.File,
              std::string(
                  R"({"metadata": {"name": "G"}, "hadiths": [{"hadithnumber": 1, "text": ")") +
                  C.Text + "\"}]}"}});
        // The test looks for the converted edition in Arabic first, then English, then the first
        // of MoreEditions.
        const TCollectionSource& S = !B.Arabic.Records.empty()    ? B.Arabic
                                     : !B.English.Records.empty() ? B.English
                                                                  : B.MoreEditions.at(0).Source;
        const std::string Language = CollectionLanguage(B, S);
        EXPECT_EQ(Language, C.Language);
        EXPECT_EQ(S.RightToLeftText, C.RightToLeft);
        EXPECT_EQ(S.Name, "G (" + Language + ")");
    }
    // Without a name in the metadata the edition's name, less its language
    // code, names the book.
    EXPECT_EQ(ConvertHadithEditions({{"/books/eng-garden.json",
                                      R"({"metadata": {}, "hadiths": [{"hadithnumber": 1}]})"}})
                  .Title,
              "garden");
}

TEST_F(EditionImportTest, BadFilesAreRefusedWithWhatIsMissingAndWriteNothing) {
    // A book with chapters, used to show that it cannot be mixed with editions.
    const std::string Chapters = R"({"chapters": [], "hadiths": [{"idInBook": 1, "arabic": "x"}]})";
    struct TCase {
        const char* Name;
        std::vector<std::pair<const char*, std::string>> Files;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {"neither layout",
         {{"a.json", R"({"metadata": {}, "hadiths": [{"number": 1, "text": "x"}]})"}},
         "neither a book with chapters nor an edition: it has no \"chapters\", and its hadiths "
         "have no \"idInBook\" and no \"hadithnumber\""},
        {"no hadiths",
         {{"eng-a.json", R"({"metadata": {"name": "A", "sections": {}}})"}},
         "The book has no list of \"hadiths\""},
        {"not an object", {{"eng-a.json", "[1]"}}, "a JSON object with \"metadata\""},
        {"not UTF-8",
         {{"eng-a.json",
           "{\"metadata\": {\"name\": \"A\"},\n\"hadiths\": [{\"text\": \"\xFF\"}]}"}},
         "Not valid JSON (line 2, column 23): string is not UTF-8"},
        {"not UTF-8 in the second file",
         {{"eng-a.json", EnglishEdition}, {"ara-a.json", "{\"x\": \"\xC0\xAF\"}"}},
         "ara-a.json: Not valid JSON (line 1, column 8)"},
        {"two books",
         {{"eng-a.json", EnglishEdition},
          {"eng-b.json", R"({"metadata": {"name": "Other"}, "hadiths": [{"hadithnumber": 1}]})"}},
         "eng-a.json and eng-b.json are editions of different books (\"Garden of Tests\" and "
         "\"Other\")"},
        {"chapters among editions",
         {{"eng-a.json", EnglishEdition}, {"book.json", Chapters}},
         "book.json: a book with chapters is imported on its own"},
        {"nothing to import",
         {{"eng-a.json",
           R"({"metadata": {"name": "A"}, "hadiths": [{"hadithnumber": "", "text": "x"}]})"}},
         "The book holds no hadith that can be imported"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TStringList Files;
        for (const auto& [Name, Text] : C.Files)
            Files.push_back(Source.Write(Name, Text));
        // A call that returns at all fails the case. The thrown message need only contain the
        // expected text.
        try {
            ImportHadithBookFiles(Files, Out.Path());
            ADD_FAILURE() << "imported";
        } catch (const ETxError& E) {
            EXPECT_NE(std::string(E.what()).find(C.Message), std::string::npos) << E.what();
        }
        // The refusal has to come before anything is written, since Out must stay empty for every
        // case.
        EXPECT_TRUE(Snapshot().empty());
    }
}

TEST_F(EditionImportTest, AnImportThatFailsOrIsStoppedLeavesTheLibraryAsItWas) {
    // A first import, then one of a changed edition that cannot finish.
    ImportHadithBookFiles(EditionFiles(), Out.Path());
    const auto Before = Snapshot();
    ASSERT_EQ(Before.size(), 4u);
    // "First" becomes "Changed", so text of hadith 1 shows whether a later import really went
    // through.
    std::string Changed = EnglishEdition;
    Changed.replace(Changed.find("First"), 5, "Changed");
    Source.Write("eng-garden.json", Changed);
    const TStringList Files = {Source.File("ara-garden.json"), Source.File("eng-garden.json"),
                               Source.File("ind-garden.json")};

    // Stopped while the files are written (the user's stop raises from the
    // progress report).
    for (const int StopAt : {100, 700, 950}) {
        SCOPED_TRACE(StopAt);
        // Progress is passed in permille. Throwing at 100, 700 and 950 stops the import early,
        // midway and near the end of writing.
        const auto Stop = [StopAt](int Permille) {
            if (Permille >= StopAt)
                throw ETxError("The import was stopped");
        };
        EXPECT_THROW(ImportHadithBookFiles(Files, Out.Path(), Stop), ETxError);
        // Whenever it is stopped, the folder must match the first import byte for byte.
        EXPECT_EQ(Snapshot(), Before);
    }

    // The last collection cannot take its name: those already replaced come
    // back as they were.
    std::filesystem::remove(Out.File("GARDEN_OF_TESTS_English.dbh"));
    // A folder with content in the English file's place keeps the import from giving that file its
    // name.
    std::filesystem::create_directories(Out.File("GARDEN_OF_TESTS_English.dbh/x"));
    auto Blocked = Snapshot();
    EXPECT_THROW(ImportHadithBookFiles(Files, Out.Path()), ETxError);
    // The snapshot holds the blocking "(folder)". Files already replaced by the failed import must
    // be back as they were.
    EXPECT_EQ(Snapshot(), Blocked);

    // What an import that was killed left behind goes with the next one.
    std::filesystem::remove_all(Out.File("GARDEN_OF_TESTS_English.dbh"));
    // A temporary file named after a collection file is left as if by an import that was killed.
    Out.Write("GARDEN_OF_TESTS_English.dbh.tmp999999999_1002", "left by a killed import");
    const THadithBookImport Done = ImportHadithBookFiles(Files, Out.Path());
    EXPECT_EQ(THadithHelper(Done.Files.English).GetHadithText(1), "Changed<BR>line two<BR>end");
    // Four files again: the new import removed the leftover and wrote its own files, with hadith 1
    // now "Changed".
    EXPECT_EQ(Snapshot().size(), 4u);
}

} // namespace
