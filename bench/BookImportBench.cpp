// Importing a generated JSON hadith book of 7,000 hadiths in 97 chapters
// (about 600 bytes of Arabic and 800 of English text each): reading,
// converting, enciphering and writing both collections and the branch.
#include "hadith/BookImport.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

const int BookHadithCount = 7000;
const int BookChapterCount = 97;

std::string GeneratedBook() {
    std::string Arabic, English;
    while (Arabic.size() < 600)
        Arabic += "\u0642\u0627\u0644 \u0631\u0633\u0648\u0644 \u0627\u0644\u0644\u0647 ";
    while (English.size() < 800)
        English += "The Prophet said: deeds are judged by intentions & <reward> | follows. ";
    std::string J = "{\"metadata\": {\"arabic\": {\"title\": \"\u0643\u062a\u0627\u0628\"},"
                    " \"english\": {\"title\": \"Generated Book\", \"author\": \"Bench\"}},"
                    " \"chapters\": [";
    for (int C = 1; C <= BookChapterCount; ++C)
        J += std::string(C > 1 ? "," : "") + "{\"id\": " + std::to_string(C) +
             ", \"bookId\": 1, \"arabic\": \"\u0628\u0627\u0628\", \"english\": \"Chapter on " +
             std::to_string(C) + "\"}";
    J += "], \"hadiths\": [";
    for (int N = 1; N <= BookHadithCount; ++N)
        J += std::string(N > 1 ? ",\n" : "\n") + "{\"id\": " + std::to_string(N) +
             ", \"idInBook\": " + std::to_string(N) +
             ", \"chapterId\": " + std::to_string(1 + (N - 1) * BookChapterCount / BookHadithCount) +
             ", \"bookId\": 1, \"arabic\": \"" + Arabic + "\\n" + std::to_string(N) +
             "\", \"english\": {\"narrator\": \"Narrated Someone " + std::to_string(N % 50) +
             ":\", \"text\": \"" + English + "\\r\\n" + std::to_string(N) + "\"}}";
    return J + "]}";
}

void BM_ImportBook7000(benchmark::State& State) {
    TBenchTempFolder Folder("tarvix-bench-book");
    const std::string Book = Folder.File("book.json");
    const std::string Json = GeneratedBook();
    std::ofstream(Book, std::ios::binary) << Json;
    for (auto _ : State) {
        THadithBookImport Import = ImportHadithBook(Book, Folder.File(""));
        if (Import.Book.English.Records.size() != BookHadithCount)
            State.SkipWithError("not every hadith was imported");
        benchmark::DoNotOptimize(Import);
    }
    State.counters["book_bytes"] = static_cast<double>(Json.size());
    State.counters["hadiths"] = BookHadithCount;
}
BENCHMARK(BM_ImportBook7000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
