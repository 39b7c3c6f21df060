// Collection loading and the whole-collection operations on a synthetic
// collection of 10,000 hadiths of about 1 KB each.
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

const int BenchHadithCount = 10000;

// The collection file, written once into a temporary folder removed at exit.
class TBenchCollection {
public:
    // FFolder is declared before FFileName, so the folder exists before File names the collection
    // inside it; reordering the fields would break this.
    TBenchCollection() : FFolder("tarvix-bench"), FFileName(FFolder.File("Bench.dbh")) {
        TCollectionSource S;
        S.ID = "BENCH";
        S.Name = "Benchmark Collection";
        S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
        std::string Filler;
        // Whole sentences are added until the filler reaches 900 bytes, so each text is about 1 KB
        // with its header.
        while (Filler.size() < 900)
            Filler += "The reader browses hadith texts of the collection. ";
        for (int N = 1; N <= BenchHadithCount; ++N) {
            std::string Text = "Hadith " + std::to_string(N) + ". " + Filler;
            // Every 20th hadith, 500 in all, ends in a verse marker for chapter 2. The verse is N
            // % 286 + 1, so N = 20 gives verse 21.
            if (N % 20 == 0)
                Text += " <<QVERSE:2:" + std::to_string(N % 286 + 1) + ">>";
            S.Records.push_back({"Narrated by narrator " + std::to_string(N % 97), Text});
            // Hadiths are spread over 50 categories, 200 in each; "Category 7" holds N = 7, 57,
            // 107 and so on.
            S.Categories.push_back({N, "Category " + std::to_string(N % 50)});
            S.Classes.push_back({N, "RR_SHIH,LI_MUSN"});
            // Every third hadith gets an information entry, 3333 in all.
            if (N % 3 == 0)
                S.Information.push_back({N, "Information about hadith " + std::to_string(N)});
        }
        if (!WriteCollectionFile(FFileName, S))
            throw std::runtime_error("cannot write the benchmark collection");
    }
    const std::string& FileName() const { return FFileName; }

private:
    TBenchTempFolder FFolder;
    std::string FFileName;
};

const TBenchCollection& BenchCollection() {
    // Built on first use only, so the file is written once per run for every benchmark that needs
    // it.
    static TBenchCollection Collection;
    return Collection;
}

const THadithHelper& LoadedCollection() {
    // Loaded once for the whole run, but its validity is checked again on every call and a failure
    // throws with the load error.
    static THadithHelper Helper(BenchCollection().FileName());
    if (!Helper.IsValid())
        throw std::runtime_error("benchmark collection is invalid: " + Helper.LoadError());
    return Helper;
}

void BM_LoadCollection(benchmark::State& State) {
    const std::string& File = BenchCollection().FileName();
    for (auto _ : State) {
        // A new helper is built on each iteration, so the whole load from the file is what gets
        // timed.
        THadithHelper H(File);
        if (!H.IsValid())
            State.SkipWithError("invalid collection");
        benchmark::DoNotOptimize(H.HadithCount());
    }
    // Iterations times the file size gives the load throughput in bytes per second.
    State.SetBytesProcessed(State.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(File)));
}
BENCHMARK(BM_LoadCollection)->Unit(benchmark::kMillisecond);

std::unique_ptr<THadithHelper> FreshCollection() {
    // Each call loads a separate helper, so nothing left by earlier calls can speed up a first
    // request.
    return std::make_unique<THadithHelper>(BenchCollection().FileName());
}

// Arg 0: the first counts of a freshly loaded collection; 1: asked again.
void BM_GetCategoryCounts(benchmark::State& State) {
    TStringList Counts;
    FirstOrRepeated(State, FreshCollection,
                    [&](const THadithHelper& H) { H.GetCategoryCounts(Counts, true); });
}
BENCHMARK(BM_GetCategoryCounts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg 0: the first "Qur'anic Ahadith" list of a freshly loaded collection; 1: asked again.
void BM_ListScriptureHadiths(benchmark::State& State) {
    TStringList List;
    FirstOrRepeated(State, FreshCollection,
                    [&](const THadithHelper& H) { H.ListScriptureHadiths(List, false, false); });
}
BENCHMARK(BM_ListScriptureHadiths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListHadithsInCategory(benchmark::State& State) {
    const THadithHelper& H = LoadedCollection();
    for (auto _ : State) {
        // Declared inside the loop, so each listing starts from an empty list and its allocations
        // are timed.
        TStringList List;
        H.ListHadithsInCategory(List, "Category 7", false, false);
        benchmark::DoNotOptimize(List.data());
    }
}
BENCHMARK(BM_ListHadithsInCategory)->Unit(benchmark::kMillisecond);

} // namespace
