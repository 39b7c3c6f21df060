// Finding a hadith from a passage over the generated library of 50,000
// hadiths: with every hadith read, and with a narrowing that hands over a
// few hundred candidates (what an index gives). And the search by word
// forms beside the whole-word search over the same library. CPU is of the
// whole process (the reading runs on worker threads), steadier than the
// wall time on a busy machine.
#include "data/LineCipher.h"
#include "hadith/HadithHelper.h"
#include "search/HadithSearch.h"
#include "search/PassageCandidates.h"
#include "search/PassageFinder.h"
#include "support/LibraryCollection.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

const int PassageHadithCount = 50000;
// The hadith the passage is taken from.
const int QuotedHadith = 31415;

class TPassageLibrary {
public:
    TPassageLibrary() {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / "tarvix-passage-bench-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        FFolder = Pattern;
        InitLineCipher();
        TLibraryCollectionOptions Options;
        Options.HadithCount = PassageHadithCount;
        const std::string FileName = FFolder + "/Library.dbh";
        if (!WriteLibraryCollection(FileName, Options))
            throw std::runtime_error("cannot write the library collection");
        FHelper = std::make_unique<THadithHelper>(FileName);
        if (!FHelper->IsValid())
            throw std::runtime_error("library collection is invalid: " + FHelper->LoadError());
        // 15 words of a hadith, the 4th and 12th dropped and the 8th changed.
        const std::vector<std::string> Words = PassageWords(FHelper->GetHadithText(QuotedHadith));
        const size_t From = Words.size() > 15 ? (Words.size() - 15) / 2 : 0;
        for (size_t I = From; I < From + 15 && I < Words.size(); ++I) {
            const size_t K = I - From;
            if (K == 3 || K == 11)
                continue;
            FPassage += (FPassage.empty() ? "" : " ") + (K == 7 ? std::string("zzyzx") : Words[I]);
        }
    }
    ~TPassageLibrary() {
        FHelper.reset();
        std::error_code Ignored;
        std::filesystem::remove_all(FFolder, Ignored);
    }
    const THadithHelper& Helper() const { return *FHelper; }
    const std::string& Passage() const { return FPassage; }

private:
    std::string FFolder;
    std::unique_ptr<THadithHelper> FHelper;
    std::string FPassage;
};

const TPassageLibrary& Library() {
    static TPassageLibrary L;
    return L;
}

// Hands over 500 numbers spread over the collection, the quoted one among
// them, as a narrowing of an index would.
class TSpreadCandidates : public TPassageCandidates {
public:
    std::optional<std::vector<int>> Candidates(const THadithHelper& Collection,
                                               const std::vector<std::string>&,
                                               size_t Limit) override {
        std::vector<int> Numbers{QuotedHadith};
        const int Step = std::max(1, Collection.HadithCount() / static_cast<int>(Limit));
        for (int N = 1; N <= Collection.HadithCount() && Numbers.size() < Limit; N += Step)
            Numbers.push_back(N);
        return Numbers;
    }
};

void RunFind(benchmark::State& State, TPassageCandidates* Candidates) {
    const TPassageLibrary& L = Library();
    TPassageFinder Finder;
    Finder.Candidates = Candidates;
    std::vector<TPassageHit> Hits;
    for (auto _ : State) {
        Hits = Finder.Find({&L.Helper()}, L.Passage());
        benchmark::DoNotOptimize(Hits.data());
    }
    State.counters["found_first"] = !Hits.empty() && Hits[0].Number == QuotedHadith ? 1 : 0;
    State.counters["hits"] = static_cast<double>(Hits.size());
}

void BM_FindPassageReadingEveryHadith(benchmark::State& State) {
    RunFind(State, nullptr);
}
BENCHMARK(BM_FindPassageReadingEveryHadith)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_FindPassageNarrowed(benchmark::State& State) {
    TSpreadCandidates Candidates;
    RunFind(State, &Candidates);
}
BENCHMARK(BM_FindPassageNarrowed)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void RunLibrarySearch(benchmark::State& State, const std::string& Text, bool WordForms) {
    const THadithHelper& Coll = Library().Helper();
    TSearchOptions Options{Text, false, true};
    Options.WordForms = WordForms;
    size_t Hits = 0;
    for (auto _ : State) {
        Hits = RunHadithSearch(Coll, true, [&] { return Options; }).size();
        benchmark::DoNotOptimize(Hits);
    }
    State.counters["hits"] = static_cast<double>(Hits);
}

void BM_LibrarySearchWholeWord(benchmark::State& State) {
    RunLibrarySearch(State, "praying", false);
}
BENCHMARK(BM_LibrarySearchWholeWord)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LibrarySearchWordForms(benchmark::State& State) {
    RunLibrarySearch(State, "praying", true);
}
BENCHMARK(BM_LibrarySearchWordForms)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A word the library does not hold: every word of every hadith is stemmed
// (from the cache), the dearest case.
void BM_LibrarySearchWordFormsMissing(benchmark::State& State) {
    RunLibrarySearch(State, "camels", true);
}
BENCHMARK(BM_LibrarySearchWordFormsMissing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LibrarySearchWordFormsArabic(benchmark::State& State) {
    RunLibrarySearch(State, "\u0628\u0627\u0644\u0635\u0644\u0627\u0629", true);
}
BENCHMARK(BM_LibrarySearchWordFormsArabic)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
