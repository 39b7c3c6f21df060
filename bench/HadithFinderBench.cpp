// Finding a hadith by a typed reference in an edition of 7,500 hadiths that
// carries four schemes: what Go costs in the jump box.
#include "hadith/CollectionWriter.h"
#include "hadith/HadithCitations.h"
#include "hadith/HadithHelper.h"
#include "reader/HadithFinder.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

const int EditionHadiths = 7500;

// The edition, written and loaded once; its references as an import gives
// them: the own number, a shifted Arabic numbering with sub-numbers and
// letters, and the book and hadith in two spellings.
THadithHelper& Edition() {
    static TBenchTempFolder Folder("tarvix-bench-finder");
    static std::unique_ptr<THadithHelper> Helper = [] {
        TCollectionSource S;
        S.ID = "EDITION";
        S.Name = "Edition (English)";
        for (int N = 1; N <= EditionHadiths; ++N)
            S.Records.push_back({"", "Hadith " + std::to_string(N) + "."});
        const std::string File = Folder.File("Edition.dbh");
        if (!WriteCollectionFile(File, S))
            throw std::runtime_error("cannot write the benchmark edition");
        auto H = std::make_unique<THadithHelper>(File);
        THadithCitations C;
        for (int N = 1; N <= EditionHadiths; ++N) {
            C.AddReference(N, "Hadith number", std::to_string(N));
            const int Arabic = N + N / 10;
            C.AddReference(N, "Arabic numbering",
                           N % 7 == 0 ? std::to_string(Arabic) + ".1"
                                      : std::to_string(Arabic) + (N % 11 == 0 ? "b" : ""));
            C.AddReference(N, "In-book reference",
                           "Book " + std::to_string(N / 100 + 1) + ", Hadith " +
                               std::to_string(N % 100 + 1));
            C.AddReference(N, "USC-MSA reference",
                           std::to_string(N / 100 + 1) + ":" + std::to_string(N % 100 + 1));
        }
        H->SetCitations(C);
        return H;
    }();
    return *Helper;
}

void BM_FindHadithByReference(benchmark::State& State, const char* Typed) {
    const THadithHelper& Collection = Edition();
    for (auto _ : State)
        benchmark::DoNotOptimize(FindHadithByReference(Typed, &Collection));
}

BENCHMARK_CAPTURE(BM_FindHadithByReference, Number, "2592")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHadithByReference, BookHadith, "Book 39, Hadith 19")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHadithByReference, Missing, "4290z")->Unit(benchmark::kMillisecond);

} // namespace
