// The hang rule on big files: a reader may take at most one second per
// megabyte. Loads a 50 MB collection (with its category counts), a 5 MB
// bookmarks file, a 1 MB category tree and a 1 MB glossary, reports the time
// and the seconds per megabyte, and fails the run when the budget is exceeded.
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "bookmarks/BookmarkList.h"
#include "controls/MemoryTree.h"
#include "glossary/GlossaryHelper.h"
#include "data/LineCipher.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CategoryHelper.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr double MegaByte = 1024.0 * 1024.0;
constexpr double SecondsPerMegaByteAllowed = 1.0;

const TBenchTempFolder& Folder() {
    static const TBenchTempFolder F("tarvix-bench");
    return F;
}

// A collection of about 50 MB: records of about 1 KB of plain text.
const std::string& LargeCollection() {
    static const std::string File = [] {
        const std::string Name = Folder().File("Large.dbh");
        TCollectionSource S;
        S.ID = "LARGE";
        S.Name = "Large Collection";
        S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
        std::string Filler;
        while (Filler.size() < 1000)
            Filler += "A long hadith text that fills the collection to its size. ";
        const int Count = 38000;
        for (int N = 1; N <= Count; ++N) {
            S.Records.push_back({"Narrator " + std::to_string(N % 211),
                                 "Hadith " + std::to_string(N) + ". " + Filler});
            S.Categories.push_back(
                {N, "Part " + std::to_string(N % 40) + ">Chapter " + std::to_string(N % 400)});
            S.Classes.push_back({N, "RR_SHIH,LI_MUSN"});
            S.Information.push_back({N, "Reference " + std::to_string(N)});
        }
        if (!WriteCollectionFile(Name, S))
            throw std::runtime_error("cannot write the large collection");
        return Name;
    }();
    return File;
}

// A bookmarks file of about 5 MB.
const std::string& LargeBookmarksFolder() {
    static const std::string Path = [] {
        const std::string Sub = Folder().File("bookmarks/");
        fs::create_directories(Sub);
        TBookmarkList List(Sub);
        const auto AddUpTo = [&List](int Count) {
            for (int i = List.Count(); i < Count; ++i)
                List.Add(MakeSearchBookmark("search words number " + std::to_string(i), i % 300,
                                            i % 2 == 0,
                                            "DORREL_ANVESH::Dorrel and Anvesh (English)"));
            List.SaveMainFile();
        };
        // A first thousand tells the size of a record.
        AddUpTo(1000);
        const double PerRecord = static_cast<double>(fs::file_size(Sub + BookmarksFileName)) / 1000;
        AddUpTo(static_cast<int>(5 * MegaByte / PerRecord) + 1);
        return Sub;
    }();
    return Path;
}

// Writes an enciphered file of about 1 MB to the bench folder: Head first,
// then AddGroup(N, Write) for N = 0, 1, ... until the file is that big.
template <typename TAddGroup>
std::string EncipheredMegaByteFile(const std::string& FileName, const TStringList& Head,
                                   TAddGroup AddGroup) {
    const std::string Name = Folder().File(FileName);
    std::ofstream Out(Name, std::ios::binary);
    int Index = 0;
    const auto Write = [&](const std::string& Line) { Out << EncodeLine(Line, Index++) << "\r\n"; };
    for (const std::string& Line : Head)
        Write(Line);
    for (int N = 0; Out.tellp() < static_cast<std::streamoff>(MegaByte); ++N)
        AddGroup(N, Write);
    if (!Out)
        throw std::runtime_error("cannot write the large file " + Name);
    return Name;
}

// A categories file of about 1 MB: many top-level entries, each with a few
// entries below it.
const std::string& LargeCategories() {
    static const std::string File =
        EncipheredMegaByteFile("HIndex.dbx", {"Categories"}, [](int Top, const auto& Write) {
            Write("Book " + std::to_string(Top) + " <A:b" + std::to_string(Top));
            for (int Sub = 0; Sub < 3; ++Sub)
                Write("\tChapter " + std::to_string(Sub) + " of book " + std::to_string(Top));
        });
    return File;
}

// A glossary of about 1 MB: short terms, each with a short meaning, the
// shape of lines where keying costs the most.
const std::string& LargeGlossary() {
    static const std::string File =
        EncipheredMegaByteFile("Glossary.dbx", {}, [](int Term, const auto& Write) {
            Write("<<T:term " + std::to_string(Term) + ">>|<<O:other " + std::to_string(Term) + ">>");
            Write("The meaning of term " + std::to_string(Term) + ".");
        });
    return File;
}

// Processor time of this process: on a shared machine the wall time also
// counts the waits for a processor.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Runs Load in every iteration and judges the slowest one.
template <typename TLoad> void TimeLoads(benchmark::State& State, double Bytes, TLoad Load) {
    double Longest = 0;
    double LongestWall = 0;
    for (auto _ : State) {
        const double CpuBegin = CpuSeconds();
        const auto Begin = std::chrono::steady_clock::now();
        Load();
        Longest = std::max(Longest, CpuSeconds() - CpuBegin);
        LongestWall = std::max(
            LongestWall,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count());
    }
    const double PerMegaByte = Longest / (Bytes / MegaByte);
    State.counters["MB"] = Bytes / MegaByte;
    State.counters["cpu_s"] = Longest;
    State.counters["wall_s"] = LongestWall;
    State.counters["cpu_s_per_MB"] = PerMegaByte;
    if (PerMegaByte > SecondsPerMegaByteAllowed)
        State.SkipWithError("slower than one second per megabyte");
}

void BM_Load50MBCollection(benchmark::State& State) {
    const std::string& File = LargeCollection();
    TimeLoads(State, static_cast<double>(fs::file_size(File)), [&] {
        THadithHelper H(File);
        if (!H.IsValid())
            State.SkipWithError("invalid collection");
        TStringList Counts;
        H.GetCategoryCounts(Counts, true);
        benchmark::DoNotOptimize(Counts.size());
    });
}
BENCHMARK(BM_Load50MBCollection)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Load5MBBookmarks(benchmark::State& State) {
    const std::string& Sub = LargeBookmarksFolder();
    TimeLoads(State, static_cast<double>(fs::file_size(Sub + BookmarksFileName)), [&] {
        TBookmarkList List(Sub);
        List.LoadMainFile();
        benchmark::DoNotOptimize(List.Count());
    });
}
BENCHMARK(BM_Load5MBBookmarks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

void BM_Load1MBCategories(benchmark::State& State) {
    const std::string& File = LargeCategories();
    TimeLoads(State, static_cast<double>(fs::file_size(File)), [&] {
        THadithCatHelper Categories(File, std::string());
        Categories.LoadCategories();
        TMemoryTree Tree;
        FillMainTree(Tree, TStringList{"Introduction"}, Categories);
        benchmark::DoNotOptimize(Tree.Dump().size());
    });
}
BENCHMARK(BM_Load1MBCategories)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Load1MBGlossary(benchmark::State& State) {
    const std::string& File = LargeGlossary();
    TimeLoads(State, static_cast<double>(fs::file_size(File)), [&] {
        TGlossaryHelper Glossary(File, std::string());
        Glossary.LoadGlossary();
        if (Glossary.TermCount() == 0)
            State.SkipWithError("no terms read");
        benchmark::DoNotOptimize(Glossary.TermCount());
    });
}
BENCHMARK(BM_Load1MBGlossary)->Unit(benchmark::kMillisecond)->Iterations(3);
