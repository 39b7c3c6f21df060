// The reader on a library-sized collection (20,000 hadiths, Arabic and
// English, 100 B to 8 KB each): the first search of the collection, a search
// repeated in it, the category counts and the list of hadiths that quote
// scripture, first and repeated, and the peak resident memory.
#include "data/LineCipher.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithMetaData.h"
#include "search/HadithSearch.h"
#include "search/SearchMemory.h"
#include "support/BenchFolder.h"
#include "support/LibraryCollection.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

class TLibraryFile {
public:
    TLibraryFile() : FFolder("tarvix-library-bench"), FFileName(FFolder.File("Library.dbh")) {
        InitLineCipher();
        if (!WriteLibraryCollection(FFileName, {}))
            throw std::runtime_error("cannot write the library collection");
    }
    const std::string& FileName() const { return FFileName; }

private:
    TBenchTempFolder FFolder;
    std::string FFileName;
};

const std::string& LibraryFileName() {
    static TLibraryFile File;
    return File.FileName();
}

std::unique_ptr<THadithHelper> LoadLibrary() {
    auto Helper = std::make_unique<THadithHelper>(LibraryFileName());
    if (!Helper->IsValid())
        throw std::runtime_error("library collection is invalid: " + Helper->LoadError());
    return Helper;
}

const THadithHelper& SharedLibrary() {
    static std::unique_ptr<THadithHelper> Helper = LoadLibrary();
    return *Helper;
}

void ReportMemory(benchmark::State& State) {
    State.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

size_t Search(const THadithHelper& Library, const char* Word, TSearchMemory& Memory) {
    const TSearchOptions Options{Word, false, true};
    return RunHadithSearch(
               Library, true, [&] { return Options; }, nullptr, &Memory)
        .size();
}

// A collection not searched before: every hadith is deciphered.
void BM_LibraryFirstSearch(benchmark::State& State) {
    size_t Hits = 0;
    for (auto _ : State) {
        State.PauseTiming();
        std::unique_ptr<THadithHelper> Library = LoadLibrary();
        TSearchMemory Memory;
        State.ResumeTiming();
        Hits = Search(*Library, "charity", Memory);
        State.PauseTiming();
        Memory.Clear();
        Library.reset();
        State.ResumeTiming();
    }
    State.counters["hits"] = static_cast<double>(Hits);
    ReportMemory(State);
}
BENCHMARK(BM_LibraryFirstSearch)->Unit(benchmark::kMillisecond);

// Another word in the collection searched last.
void BM_LibraryRepeatSearch(benchmark::State& State) {
    const THadithHelper& Library = SharedLibrary();
    TSearchMemory Memory;
    Search(Library, "charity", Memory);
    size_t Hits = 0;
    for (auto _ : State)
        Hits = Search(Library, "fasting", Memory);
    State.counters["hits"] = static_cast<double>(Hits);
    ReportMemory(State);
}
BENCHMARK(BM_LibraryRepeatSearch)->Unit(benchmark::kMillisecond);

// Arg 0: the first counts of a freshly loaded collection; 1: asked again.
void BM_LibraryCategoryCounts(benchmark::State& State) {
    TStringList Counts;
    FirstOrRepeated(State, LoadLibrary,
                    [&](const THadithHelper& H) { H.GetCategoryCounts(Counts, true); });
    State.counters["lines"] = static_cast<double>(Counts.size());
    ReportMemory(State);
}
BENCHMARK(BM_LibraryCategoryCounts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg 0: the first "Qur'anic Ahadith" list of a freshly loaded collection; 1: asked again.
void BM_LibraryQuranicList(benchmark::State& State) {
    TStringList List;
    FirstOrRepeated(State, LoadLibrary,
                    [&](const THadithHelper& H) { H.ListScriptureHadiths(List, false, false); });
    State.counters["entries"] = static_cast<double>(List.size());
    ReportMemory(State);
}
BENCHMARK(BM_LibraryQuranicList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Loading the library collection: the peak resident memory it leaves.
void BM_LibraryLoad(benchmark::State& State) {
    for (auto _ : State)
        benchmark::DoNotOptimize(LoadLibrary()->HadithCount());
    State.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(LibraryFileName())) / 1048576.0;
    ReportMemory(State);
}
BENCHMARK(BM_LibraryLoad)->Unit(benchmark::kMillisecond);

} // namespace
