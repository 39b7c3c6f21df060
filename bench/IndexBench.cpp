// The search index on the generated 50,000-hadith library, beside the scan it
// replaces and beside grep over the same texts in plain form, all in one run:
// the build (time, size against the plain texts), a table of 50 searches
// (English and Arabic, whole words and parts, single words and phrases:
// each first scanned, then answered through the index; p50, p95, worst),
// the first search of a new process, and the memory the open index costs.
// The hits through the index are checked against the scan's on the way.
#include "data/LineCipher.h"
#include "hadith/HadithHelper.h"
#include "search/HadithSearch.h"
#include "search/IndexPassageCandidates.h"
#include "search/PassageFinder.h"
#include "search/SearchIndex.h"
#include "search/SearchMatch.h"
#include "search/SearchMemory.h"
#include "support/BenchFolder.h"
#include "support/LibraryCollection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int IndexBenchHadiths = 50000;
constexpr double MegaByte = 1024.0 * 1024.0;

double Seconds(std::chrono::steady_clock::time_point Since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Since).count();
}

double ResidentMegabytes() {
    std::ifstream Status("/proc/self/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::stod(Line.substr(6)) / 1024.0;
    return -1;
}

// The library, its texts as plain lines for grep, and its index once built.
class TIndexLibrary {
public:
    TIndexLibrary() : FFolder("tarvix-index-bench") {
        InitLineCipher();
        FFile = FFolder.File("Library.dbh");
        TLibraryCollectionOptions Options;
        Options.HadithCount = IndexBenchHadiths;
        if (!WriteLibraryCollection(FFile, Options))
            throw std::runtime_error("cannot write the library collection");
        FCollection = std::make_unique<THadithHelper>(FFile);
        std::ofstream Plain(PlainFile(), std::ios::binary);
        for (int N = 1; N <= FCollection->HadithCount(); ++N) {
            std::string Text = PreparedSearchText(*FCollection, N);
            FPlainBytes += Text.size() + 1;
            Plain << Text << '\n';
            FTexts.push_back(std::move(Text));
        }
        FIdentity = IndexIdentityOf(*FCollection);
        FIndexFile = TSearchIndex::FileNameFor(FFolder.File("index"), FIdentity.Fingerprint);
        std::filesystem::create_directories(FFolder.File("index"));
    }

    const THadithHelper& Collection() const { return *FCollection; }
    const std::vector<std::string>& Texts() const { return FTexts; }
    const std::string& File() const { return FFile; }
    std::string PlainFile() const { return FFolder.File("plain.txt"); }
    double PlainBytes() const { return static_cast<double>(FPlainBytes); }
    const TIndexIdentity& Identity() const { return FIdentity; }
    const std::string& IndexFile() const { return FIndexFile; }
    std::string CacheFolder() const { return FFolder.File(""); }

    // Builds the index unless a run before did; the seconds it took, or 0.
    double EnsureIndex() {
        if (TSearchIndex::Check(FIndexFile, FIdentity) == TIndexCheck::Ready)
            return 0;
        const auto Start = std::chrono::steady_clock::now();
        TSearchIndex::Build(*FCollection, FIdentity, FIndexFile);
        return Seconds(Start);
    }

private:
    TBenchTempFolder FFolder;
    std::string FFile;
    std::unique_ptr<THadithHelper> FCollection;
    size_t FPlainBytes = 0;
    std::vector<std::string> FTexts;
    TIndexIdentity FIdentity;
    std::string FIndexFile;
};

TIndexLibrary& Library() {
    static TIndexLibrary Instance;
    return Instance;
}

struct TQuery {
    const char* Text;
    bool WholeWord;
};

// English and Arabic; single words of the library (in nearly every hadith),
// parts of words, phrases, and words it does not hold.
const TQuery QueryTable[] = {
    {"prayer", true},
    {"intentions", true},
    {"migrat", false},
    {"Allah", true},
    {"الصلاة", true},
    {"هريرة", true},
    {"بالني", false},
    {"الإيمان", true},
    {"companions", true},
    {"worldly gain", true},
    {"judged by their", true},
    {"the messenger of Allah said", true},
    {"woman to marry", true},
    {"asked about the month", true},
    {"pray at night", true},
    {"house of water", true},
    {"he said</I> people", false},
    {"journey and", false},
    {"companions book", true},
    {"charity faith deeds", true},
    {"قال رسول الله", true},
    {"عن أبي هريرة", true},
    {"الصلاة الصيام الزكاة", true},
    {"وإنما لكل امرئ", true},
    {"إلى دنيا يصيبها", true},
    {"الحج الجنة", true},
    {"النية الأعمال بالنيات", true},
    {"صلى الله عليه وسلم", true},
    {"فمن كانت هجرته", true},
    {"امرأة ينكحها", true},
    {"ما نوى فمن", true},
    {"الصدقة الجنة", true},
    {"رضي الله عنه", true},
    {"الإسلام الإيمان", true},
    {"hijama", true},
    {"cupping", true},
    {"Ramadan", true},
    {"Bukhari", true},
    {"wudu", false},
    {"zakat", false},
    {"الحجامة", true},
    {"رمضان", true},
    {"البخاري", true},
    {"الوضوء", false},
    {"prayers fasting", true},
    {"fasting charity", false},
    {"water journey companions", true},
    {"morning house", true},
    {"night morning water", false},
    {"الزكاة الحج", true},
};
static_assert(std::size(QueryTable) == 50);

double Percentile(std::vector<double> Values, double P) {
    std::sort(Values.begin(), Values.end());
    const size_t At = std::min(Values.size() - 1, static_cast<size_t>(P * Values.size()));
    return Values[At];
}

// Arabic searches ignore vowel marks and letter forms, as the search window
// starts them; the others compare as typed.
bool Arabic(const char* Text) {
    return std::string(Text).find('\xD8') != std::string::npos ||
           std::string(Text).find('\xD9') != std::string::npos;
}

std::vector<int> Run(const THadithHelper& Coll, const TQuery& Q, TSearchIndex* Index,
                     TSearchMemory* Memory = nullptr) {
    TSearchOptions Options{Q.Text, false, Q.WholeWord};
    Options.IgnoreMarks = Arabic(Q.Text);
    TSearchNarrowing Narrowing;
    if (Index)
        Narrowing = [Index](const THadithHelper&, const TSearchOptions& O, bool InMemory) {
            return Index->Candidates(O, InMemory);
        };
    return RunHadithSearch(
        Coll, true, [&] { return Options; }, nullptr, Memory, nullptr, nullptr, Narrowing);
}

// Wall seconds of a shell command, its output written to a file: GNU grep
// stops at the first match when its output is /dev/null, so a count sent
// there would not read the whole text.
double CommandSeconds(const std::string& Command) {
    static const std::string Output = Library().CacheFolder() + "command-output.txt";
    const auto Start = std::chrono::steady_clock::now();
    if (std::system((Command + " >'" + Output + "' 2>&1").c_str()) == -1)
        return -1;
    return Seconds(Start);
}

std::string Quoted(const std::string& Text) {
    std::string Out = "'";
    for (const char C : Text)
        Out += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return Out + "'";
}

void BM_IndexBuild(benchmark::State& State) {
    TIndexLibrary& Lib = Library();
    double Built = 0;
    for (auto _ : State) {
        std::filesystem::remove(Lib.IndexFile());
        Built = Lib.EnsureIndex();
    }
    const double IndexBytes = static_cast<double>(std::filesystem::file_size(Lib.IndexFile()));
    State.counters["build_s"] = Built;
    State.counters["index_MB"] = IndexBytes / MegaByte;
    State.counters["plain_MB"] = Lib.PlainBytes() / MegaByte;
    State.counters["size_ratio"] = IndexBytes / Lib.PlainBytes();
}
BENCHMARK(BM_IndexBuild)->Iterations(1)->Unit(benchmark::kSecond);

// Each search of the table, as the program's search runs do it (they keep
// the texts of a collection they scanned whole): scanned as today, first
// and repeated; then through the index, first (nothing kept) and warm (the
// second time, the texts of a fallen-back scan kept as a run keeps them).
void BM_IndexQueryTable(benchmark::State& State) {
    TIndexLibrary& Lib = Library();
    Lib.EnsureIndex();
    std::vector<double> ScanFirst, ScanRepeat, IndexFirst, IndexWarm;
    for (auto _ : State) {
        const double Before = ResidentMegabytes();
        std::unique_ptr<TSearchIndex> Index = TSearchIndex::Open(Lib.IndexFile(), Lib.Identity());
        if (!Index) {
            State.SkipWithError("the index is not ready");
            return;
        }
        std::vector<std::vector<int>> Hits;
        for (const TQuery& Q : QueryTable) {
            const auto Start = std::chrono::steady_clock::now();
            Hits.push_back(Run(Lib.Collection(), Q, Index.get()));
            IndexFirst.push_back(Seconds(Start));
        }
        // The open index and its lookups, before any texts are kept.
        State.counters["index_rss_MB"] = ResidentMegabytes() - Before;
        TSearchMemory ScanMemory, IndexMemory;
        Run(Lib.Collection(), QueryTable[0], nullptr, &ScanMemory);
        for (size_t I = 0; I < std::size(QueryTable); ++I) {
            const TQuery& Q = QueryTable[I];
            auto Start = std::chrono::steady_clock::now();
            const std::vector<int> Scanned = Run(Lib.Collection(), Q, nullptr);
            ScanFirst.push_back(Seconds(Start));
            Start = std::chrono::steady_clock::now();
            Run(Lib.Collection(), Q, nullptr, &ScanMemory);
            ScanRepeat.push_back(Seconds(Start));
            Run(Lib.Collection(), Q, Index.get(), &IndexMemory);
            Start = std::chrono::steady_clock::now();
            const std::vector<int> Indexed = Run(Lib.Collection(), Q, Index.get(), &IndexMemory);
            IndexWarm.push_back(Seconds(Start));
            if (Indexed != Scanned || Hits[I] != Scanned) {
                State.SkipWithError((std::string("different hits for ") + Q.Text).c_str());
                return;
            }
        }
    }
    auto Report = [&](const char* Name, const std::vector<double>& Times) {
        State.counters[std::string(Name) + "_p50_ms"] = Percentile(Times, 0.5) * 1000;
        State.counters[std::string(Name) + "_p95_ms"] = Percentile(Times, 0.95) * 1000;
        int Under50 = 0;
        for (const double S : Times)
            Under50 += S < 0.05;
        State.counters[std::string(Name) + "_under_50ms"] = Under50;
    };
    Report("scan_first", ScanFirst);
    Report("scan_repeat", ScanRepeat);
    Report("index_first", IndexFirst);
    Report("index_warm", IndexWarm);
    // Which searches were slow through the index, for the record.
    for (size_t I = 0; I < IndexWarm.size(); ++I)
        if (IndexWarm[I] >= 0.05)
            std::fprintf(stderr, "slow warm: \"%s\" %.0f ms\n", QueryTable[I].Text,
                         IndexWarm[I] * 1000);
}
BENCHMARK(BM_IndexQueryTable)->Iterations(1)->Unit(benchmark::kSecond);

// A warm whole-word search through the index beside grep -w over the plain
// texts, for a word of nearly every hadith, a phrase and a word not there.
// Warm as in the program: the run keeps the texts of a scan it fell back to.
void BM_IndexVersusGrep(benchmark::State& State) {
    TIndexLibrary& Lib = Library();
    Lib.EnsureIndex();
    std::unique_ptr<TSearchIndex> Index = TSearchIndex::Open(Lib.IndexFile(), Lib.Identity());
    const TQuery Queries[] = {{"intentions", true}, {"woman to marry", true}, {"Ramadan", true}};
    const char* const Names[] = {"common", "phrase", "absent"};
    for (auto _ : State) {
        TSearchMemory Memory;
        for (size_t I = 0; I < std::size(Queries); ++I) {
            Run(Lib.Collection(), Queries[I], Index.get(), &Memory);
            std::vector<double> Ours, Grep;
            for (int K = 0; K < 5; ++K) {
                const auto Start = std::chrono::steady_clock::now();
                Run(Lib.Collection(), Queries[I], Index.get(), &Memory);
                Ours.push_back(Seconds(Start));
                Grep.push_back(CommandSeconds("grep -c -w " + Quoted(Queries[I].Text) + " " +
                                              Quoted(Lib.PlainFile())));
            }
            const double O = Percentile(Ours, 0.5), G = Percentile(Grep, 0.5);
            State.counters[std::string(Names[I]) + "_index_ms"] = O * 1000;
            State.counters[std::string(Names[I]) + "_grep_ms"] = G * 1000;
            State.counters[std::string(Names[I]) + "_ratio"] = O / G;
        }
    }
}
BENCHMARK(BM_IndexVersusGrep)->Iterations(1)->Unit(benchmark::kSecond);

// The first search of a new process: the content tool started on the
// library, with the ready index in its cache and with --no-index.
void BM_IndexFirstQueryOfAProcess(benchmark::State& State) {
    TIndexLibrary& Lib = Library();
    Lib.EnsureIndex();
    const std::string Tool = TARVIX_PACK_PATH;
    // The tool finds the index in $XDG_CACHE_HOME/Tarvix/index.
    const std::string Cache = Lib.CacheFolder() + "xdg";
    std::filesystem::create_directories(Cache + "/Tarvix");
    std::error_code Ignored;
    std::filesystem::create_symlink(std::filesystem::path(Lib.IndexFile()).parent_path(),
                                    Cache + "/Tarvix/index", Ignored);
    const std::string Search = "XDG_CACHE_HOME=" + Quoted(Cache) + " " + Quoted(Tool) + " search " +
                               Quoted(Lib.File()) + " 'woman to marry' --whole-word";
    for (auto _ : State) {
        std::vector<double> With, Without;
        for (int K = 0; K < 3; ++K) {
            With.push_back(CommandSeconds(Search));
            Without.push_back(CommandSeconds(Search + " --no-index"));
        }
        State.counters["process_index_ms"] = Percentile(With, 0.5) * 1000;
        State.counters["process_scan_ms"] = Percentile(Without, 0.5) * 1000;
        // In the program the collection is loaded and the index checked at
        // start-up, before the first search: its open and first search alone.
        const auto Start = std::chrono::steady_clock::now();
        std::unique_ptr<TSearchIndex> Index = TSearchIndex::Open(Lib.IndexFile(), Lib.Identity());
        State.counters["open_check_ms"] = Seconds(Start) * 1000;
        const auto Query = std::chrono::steady_clock::now();
        Run(Lib.Collection(), {"woman to marry", true}, Index.get());
        State.counters["first_query_ms"] = Seconds(Query) * 1000;
    }
}
BENCHMARK(BM_IndexFirstQueryOfAProcess)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

namespace {

// The index's lookups alone, without reading or matching a hadith.
void BM_IndexLookups(benchmark::State& State) {
    TIndexLibrary& Lib = Library();
    Lib.EnsureIndex();
    std::unique_ptr<TSearchIndex> Index = TSearchIndex::Open(Lib.IndexFile(), Lib.Identity());
    std::vector<double> Times;
    double Candidates = 0;
    for (auto _ : State) {
        for (const TQuery& Q : QueryTable) {
            const auto Start = std::chrono::steady_clock::now();
            TSearchOptions Options(Q.Text, false, Q.WholeWord);
            Options.IgnoreMarks = Arabic(Q.Text);
            const auto Found = Index->Candidates(Options);
            Times.push_back(Seconds(Start));
            Candidates += Found ? static_cast<double>(Found->size()) : IndexBenchHadiths;
            if (std::getenv("TARVIX_BENCH_VERBOSE"))
                std::fprintf(stderr, "lookup \"%s\": %.1f ms, %d candidates\n", Q.Text,
                             Times.back() * 1000, Found ? static_cast<int>(Found->size()) : -1);
        }
    }
    State.counters["lookup_p50_ms"] = Percentile(Times, 0.5) * 1000;
    State.counters["lookup_p95_ms"] = Percentile(Times, 0.95) * 1000;
    State.counters["candidates_mean"] = Candidates / static_cast<double>(Times.size());
}
BENCHMARK(BM_IndexLookups)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Finding a hadith from a quoted passage through the index: 15 words of a
// hadith, the 4th and 12th dropped and the 8th changed; the finder ranks only
// the hadiths the index offers.
void BM_FindPassageWithIndex(benchmark::State& State) {
    TIndexLibrary& Lib = Library();
    Lib.EnsureIndex();
    std::shared_ptr<TSearchIndex> Index = TSearchIndex::Open(Lib.IndexFile(), Lib.Identity());
    if (!Index) {
        State.SkipWithError("the index could not be opened");
        return;
    }
    const int Quoted = IndexBenchHadiths / 2 + 7;
    const std::vector<std::string> Words = PassageWords(Lib.Collection().GetHadithText(Quoted));
    std::string Passage;
    const size_t From = Words.size() > 15 ? (Words.size() - 15) / 2 : 0;
    for (size_t I = From; I < From + 15 && I < Words.size(); ++I) {
        const size_t K = I - From;
        if (K == 3 || K == 11)
            continue;
        Passage += (Passage.empty() ? "" : " ") + (K == 7 ? std::string("zzyzx") : Words[I]);
    }
    TIndexPassageCandidates Candidates([&Index](const THadithHelper&) { return Index; });
    TPassageFinder Finder;
    Finder.Candidates = &Candidates;
    std::vector<TPassageHit> Hits;
    for (auto _ : State) {
        Hits = Finder.Find({&Lib.Collection()}, Passage);
        benchmark::DoNotOptimize(Hits.data());
    }
    // Generated hadiths repeat their words: a tie with the quoted one may
    // come before it; the share the first one holds says whether it is one.
    State.counters["found_first"] = !Hits.empty() && Hits[0].Number == Quoted ? 1 : 0;
    State.counters["first_share_pct"] = Hits.empty() ? 0 : Hits[0].Percent();
    int Rank = 0;
    for (size_t I = 0; I < Hits.size(); ++I)
        if (Hits[I].Number == Quoted)
            Rank = static_cast<int>(I) + 1;
    State.counters["quoted_rank"] = Rank;
    State.counters["hits"] = static_cast<double>(Hits.size());
}
BENCHMARK(BM_FindPassageWithIndex)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The matcher alone over every prepared text held in memory, as a warm
// search that cannot be narrowed runs it: a word of most hadiths and a word
// of none, English as typed and Arabic folded.
void BM_MatchKeptTexts(benchmark::State& State) {
    const TIndexLibrary& Lib = Library();
    const TQuery Queries[] = {
        {"intentions", true}, {"Ramadan", true}, {"الصلاة", true}, {"رمضان", true}};
    const TQuery& Q = Queries[State.range(0)];
    TSearchOptions Options{Q.Text, false, Q.WholeWord};
    Options.IgnoreMarks = Arabic(Q.Text);
    int Hits = 0;
    for (auto _ : State) {
        Hits = 0;
        for (const std::string& Text : Lib.Texts())
            Hits += MatchSearchText(Options, Text).Found();
    }
    State.counters["hits"] = Hits;
    State.counters["per_text"] = benchmark::Counter(static_cast<double>(Lib.Texts().size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    State.SetLabel(Q.Text);
}
BENCHMARK(BM_MatchKeptTexts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
