// Building the page of a large category: 1,000 hadiths of about 1 KB each,
// every record deciphered and written into one page.
#include "base/AppGlobals.h"
#include "reader/PageBuilder.h"
#include "base/Prefs.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int HadithTotal = 1000;

std::string HadithText(int N) {
    std::string Text = "Hadith " + std::to_string(N) + ": ";
    while (Text.size() < 1000)
        Text += "He said, <I>the deeds are judged by their intentions</I>, and more. ";
    return Text;
}

// A program folder with one collection whose hadiths all share a category.
class TLargeCategory {
public:
    // Builds a unique folder through mkdtemp, which rewrites the XXXXXX of Pattern in place. Any
    // failure returns early with Ready still false.
    TLargeCategory() {
        std::string Pattern = (fs::temp_directory_path() / "tarvix-page-bench-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
            return;
        Folder = Pattern + "/";
        TCollectionSource S;
        S.ID = "BENCH";
        S.Name = "Bench Collection";
        S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
        for (int N = 1; N <= HadithTotal; ++N) {
            S.Records.push_back({"Narrated by someone", HadithText(N)});
            // Every record gets the one category "Intentions", so the page built for it gathers
            // all 1,000 hadiths.
            S.Categories.emplace_back(N, "Intentions");
        }
        if (!WriteCollectionFile(Folder + "Bench.dbh", S))
            return;
        // The app path and default prefs are set before the collection joins the global manager.
        // SetActiveView looks it up by S.Name, so the two strings must match.
        SetAppPath(Folder);
        SetDefaultPrefs(AppPrefs);
        HadithCollManager.AddCollection(std::make_unique<THadithHelper>(Folder + "Bench.dbh"));
        HadithCollManager.SetActiveView("Bench Collection");
        Ready = HadithCollManager.ActiveView() && HadithCollManager.ActiveView()->IsValid();
    }
    ~TLargeCategory() {
        // Drops the manager's helper, which holds the file, before its folder is removed. Folder
        // is empty only when mkdtemp failed.
        ResetHadithCollManager();
        std::error_code Ignored;
        if (!Folder.empty())
            fs::remove_all(Folder, Ignored);
    }

    bool Ready = false;
    std::string Folder;
};

void BM_CategoryPage(benchmark::State& State) {
    // Built once per run, outside the timed loop, so only BuildCategoryPage is measured.
    TLargeCategory Content;
    if (!Content.Ready) {
        State.SkipWithError("could not build the collection");
        return;
    }
    size_t PageBytes = 0;
    for (auto _ : State) {
        const std::string Page = BuildCategoryPage("Intentions");
        PageBytes = Page.size();
        benchmark::DoNotOptimize(Page.data());
    }
    State.counters["page_bytes"] = static_cast<double>(PageBytes);
    // Counts each hadith written as an item, so the reported rate is hadiths per second.
    State.SetItemsProcessed(State.iterations() * HadithTotal);
}
BENCHMARK(BM_CategoryPage)->Unit(benchmark::kMillisecond);

} // namespace
