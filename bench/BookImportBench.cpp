// Importing generated JSON hadith books: reading, converting, enciphering and
// writing the collections and the branch. One book with chapters of 7,000
// hadiths in 97 chapters (about 600 bytes of Arabic and 800 of English text
// each); one book given as three language editions of 7,500 hadiths.
#include "base/TextUtils.h"
#include "hadith/BookImport.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Checked after each import against the count of English records, so every generated hadith has to
// come through.
const int BookHadithCount = 7000;
// Hadith N goes to chapter 1 + (N - 1) * 97 / 7000, so N = 1 lands in chapter 1 and N = 7000 in
// chapter 1 + 678903 / 7000 = 97, about 72 hadiths to a chapter.
const int BookChapterCount = 97;

std::string GeneratedBook() {
    std::string Arabic, English;
    // Whole units are appended until the text reaches 600 bytes; every hadith shares this one text
    // and adds only its number.
    while (Arabic.size() < 600)
        Arabic += "\u0642\u0627\u0644 \u0631\u0633\u0648\u0644 \u0627\u0644\u0644\u0647 ";
    while (English.size() < 800)
        English += "The Prophet said: deeds are judged by intentions & <reward> | follows. ";
    // The Arabic and English metadata titles come before the chapters and hadiths, all in one JSON
    // object.
    std::string J = "{\"metadata\": {\"arabic\": {\"title\": \"\u0643\u062a\u0627\u0628\"},"
                    " \"english\": {\"title\": \"Generated Book\", \"author\": \"Bench\"}},"
                    " \"chapters\": [";
    for (int C = 1; C <= BookChapterCount; ++C)
        J += std::string(C > 1 ? "," : "") + "{\"id\": " + std::to_string(C) +
             ", \"bookId\": 1, \"arabic\": \"\u0628\u0627\u0628\", \"english\": \"Chapter on " +
             std::to_string(C) + "\"}";
    J += "], \"hadiths\": [";
    // The text fields carry the JSON escapes \n and \r\n followed by the hadith number, so every
    // text differs and the parser has to decode escapes.
    for (int N = 1; N <= BookHadithCount; ++N)
        J += std::string(N > 1 ? ",\n" : "\n") + "{\"id\": " + std::to_string(N) +
             ", \"idInBook\": " + std::to_string(N) + ", \"chapterId\": " +
             std::to_string(1 + (N - 1) * BookChapterCount / BookHadithCount) +
             ", \"bookId\": 1, \"arabic\": \"" + Arabic + "\\n" + std::to_string(N) +
             "\", \"english\": {\"narrator\": \"Narrated Someone " + std::to_string(N % 50) +
             ":\", \"text\": \"" + English + "\\r\\n" + std::to_string(N) + "\"}}";
    // Closes the hadiths array and the top-level object opened at the first line of the document.
    return J + "]}";
}

void BM_ImportBook7000(benchmark::State& State) {
    TBenchTempFolder Folder("tarvix-bench-book");
    const std::string Book = Folder.File("book.json");
    const std::string Json = GeneratedBook();
    // The temporary stream is flushed and closed at the end of this statement, before the loop
    // reads the file.
    std::ofstream(Book, std::ios::binary) << Json;
    for (auto _ : State) {
        // The file is imported again on every iteration into the temporary folder, so each timing
        // includes reading, converting and writing.
        THadithBookImport Import = ImportHadithBook(Book, Folder.File(""));
        if (Import.Book.English.Records.size() != BookHadithCount)
            State.SkipWithError("not every hadith was imported");
        benchmark::DoNotOptimize(Import);
    }
    State.counters["book_bytes"] = static_cast<double>(Json.size());
    State.counters["hadiths"] = BookHadithCount;
}
// A fixed three iterations, because each import of the generated book is slow.
BENCHMARK(BM_ImportBook7000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

namespace {

// A generated book given as three language editions (Arabic, English,
// Indonesian) of 7,500 hadiths, about 20 MB of JSON each, with the quirks of
// the public files: sections (an empty "0", ranges that overlap), numbers
// with sub-numbers (3604.09, then 3604.1), "arabicnumber" as a number, a
// string or missing, gaps, two hadiths under one reference, empty texts that
// still have grades, "<br>" in texts, grades that differ between languages.
const int EditionHadithCount = 7500;
const int EditionSectionCount = 97;
// Text length per hadith, reached by whole units, each before the number is appended.
const size_t EditionTextBytes = 2600;

std::string GeneratedEdition(const std::string& Language) {
    const bool Arabic = Language == "ara";
    std::string Unit = Arabic
                           ? "\u0642\u0627\u0644 \u0631\u0633\u0648\u0644 \u0627\u0644\u0644\u0647 "
                       : Language == "eng" ? "The Prophet said: deeds are judged by intentions. "
                                           : "Nabi bersabda: amal tergantung niatnya. ";
    std::string Text;
    while (Text.size() < EditionTextBytes)
        Text += Text.size() % 5 == 0 ? "<br>" + Unit : Unit;
    std::string J = "{\"metadata\": {\"name\": \"Generated Garden\", \"sections\": {\"0\": \"\"";
    for (int S = 1; S <= EditionSectionCount; ++S)
        J += ", \"" + std::to_string(S) + "\": \"Section " + std::to_string(S) + "\"";
    J += "}, \"section_details\": {\"0\": {\"hadithnumber_first\": 0, \"hadithnumber_last\": 0}";
    // 7500 / 97 + 1 = 78 hadiths per section. Section S runs from (S - 1) * 78 + 1 to S * 78 + 1,
    // so each section's last number is the next one's first (1..79, then 79..157).
    const int PerSection = EditionHadithCount / EditionSectionCount + 1;
    for (int S = 1; S <= EditionSectionCount; ++S)
        J += ", \"" + std::to_string(S) +
             "\": {\"hadithnumber_first\": " + std::to_string((S - 1) * PerSection + 1) +
             ", \"hadithnumber_last\": " + std::to_string(S * PerSection + 1) + "}";
    J += "}}, \"hadiths\": [";
    for (int i = 1; i <= EditionHadithCount; ++i) {
        // Every tenth number a gap; every 50th a sub-number pair .09 / .1.
        const int Whole = i + i / 10;
        // Whole = i + i / 10 skips one number at each tenth hadith: i = 9 gives 9 and i = 10 gives
        // 11.
        std::string Number = std::to_string(Whole);
        // i = 50 has Whole 55 and becomes 55.09. The next hadith, i = 51 with Whole 56, becomes
        // 55.1, and both are written as bare JSON numbers.
        if (i % 50 == 0)
            Number += ".09";
        else if (i % 50 == 1 && i > 1)
            Number = std::to_string(Whole - 1) + ".1";
        // Sections by position use the same 78 per section: i = 78 is in section 1 and i = 79 in
        // section 2.
        const int Section = 1 + (i - 1) / PerSection;
        // The Arabic number is a JSON string when i % 3 is 0, a bare number when it is 1, and left
        // out when it is 2.
        std::string ArabicNumber = i % 3 == 0   ? "\"arabicnumber\": \"" + Number + "\", "
                                   : i % 3 == 1 ? "\"arabicnumber\": " + Number + ", "
                                                : "";
        // Every 97th hadith gets an empty text but keeps its grades.
        const bool Empty = i % 97 == 0;
        std::string Grades = "[{\"name\": \"Grader " + std::to_string(i % 4) + "\", \"grade\": \"" +
                             (Arabic ? "\u0635\u062d\u064a\u062d" : "Sahih") + "\"}";
        // Only the Indonesian edition lists a second grader, so the grades differ between
        // languages.
        if (Language == "ind")
            Grades += ", {\"name\": \"Penilai\", \"grade\": \"Shahih\"}";
        Grades += "]";
        // The reference hadith (i + 1) / 2 puts two hadiths under each reference: i = 1 and 2
        // share 1, i = 3 and 4 share 2.
        J += std::string(i > 1 ? ",\n" : "\n") + "{\"hadithnumber\": " + Number + ", " +
             ArabicNumber + "\"text\": \"" + (Empty ? "" : Text + std::to_string(i)) +
             "\", \"grades\": " + Grades +
             ", \"reference\": {\"book\": " + std::to_string(Section) +
             ", \"hadith\": " + std::to_string((i + 1) / 2) + "}}";
    }
    return J + "]}";
}

void BM_ImportEditions7500x3(benchmark::State& State) {
    TBenchTempFolder Folder("tarvix-bench-editions");
    TStringList Files;
    size_t Bytes = 0;
    for (const char* Language : {"ara", "eng", "ind"}) {
        const std::string Json = GeneratedEdition(Language);
        Bytes += Json.size();
        Files.push_back(Folder.File(std::string(Language) + "-garden.json"));
        std::ofstream(Files.back(), std::ios::binary) << Json;
    }
    for (auto _ : State) {
        THadithBookImport Import = ImportHadithBookFiles(Files, Folder.File("out/"));
        // The import must give 7500 English records and exactly one further edition, and must drop
        // nothing.
        if (Import.Book.English.Records.size() != EditionHadithCount ||
            Import.Book.MoreEditions.size() != 1 || !Import.Book.Dropped.empty())
            State.SkipWithError("not every hadith was imported");
        benchmark::DoNotOptimize(Import);
    }
    State.counters["json_bytes"] = static_cast<double>(Bytes);
    State.counters["hadiths"] = EditionHadithCount;
}
BENCHMARK(BM_ImportEditions7500x3)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
