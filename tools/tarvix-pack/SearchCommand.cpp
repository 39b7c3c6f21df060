// "search": prints the hadith numbers that the search window lists for a
// text, one per line, searching one collection file or a collection of a
// program folder; through the collection's search index in the user's
// cache when a usable one is there.
#include "PackCommand.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "data/LineCipher.h"
#include "glossary/GlossaryHelper.h"
#include "glossary/GlossarySpellings.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/ContentLoader.h"
#include "search/HadithSearch.h"
#include "search/SearchIndex.h"
#include "search/SearchIndexes.h"
#include "search/SearchMatch.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

const char* const SearchUsage =
    "search COLLECTION TEXT [--dir DIR] [--case-sensitive] [--whole-word] [--ignore-marks] "
    "[--spellings] [--word-forms] [--no-index]  "
    "(COLLECTION: a .dbh file, or with --dir a collection name or view key of that folder; "
    "--spellings uses the glossary of --dir and prints NUMBER<TAB>SPELLING; the collection's "
    "search index is used when one is ready, --no-index reads every hadith)";

// Flags and the --dir option are taken out first, so only the collection and the search text
// remain in Args. A --dir value of "\x01" marks the option as not given.
int RunSearch(const TArgs& Given) {
    TArgs Args = Given;
    const bool CaseSensitive = TakeFlag(Args, "--case-sensitive");
    const bool WholeWord = TakeFlag(Args, "--whole-word");
    const bool IgnoreMarks = TakeFlag(Args, "--ignore-marks");
    const bool Spellings = TakeFlag(Args, "--spellings");
    const bool WordForms = TakeFlag(Args, "--word-forms");
    const bool NoIndex = TakeFlag(Args, "--no-index");
    const std::string Dir = TakeOption(Args, "--dir", "\x01");
    if (Args.size() != 2)
        throw EUsage{"expected COLLECTION and TEXT"};
    const std::string& Wanted = Args[0];
    TSearchOptions Options{Args[1], CaseSensitive, WholeWord};
    Options.IgnoreMarks = IgnoreMarks;
    Options.WordForms = WordForms;

    // Kept alive while the search runs: the scripture modules and the file.
    TLoadReport Report;
    // OwnFile owns the collection only when a single file is searched. With --dir the collection
    // stays with HadithCollManager. Collection is the non-owning pointer used in both cases.
    std::unique_ptr<THadithHelper> OwnFile;
    const THadithHelper* Collection = nullptr;
    if (Dir != "\x01") {
        std::error_code Error;
        if (!std::filesystem::is_directory(Dir, Error))
            throw ETxError("\"" + Dir + "\" is not a folder");
        LoadProgramFolder(Dir, Report);
        for (const std::string& Problem : Report.Problems)
            std::cerr << "tarvix-pack search: " << Problem << '\n';
        Collection = HadithCollManager.FindCollection(Wanted);
        if (!Collection)
            throw ETxError("no collection \"" + Wanted + "\" in the program folder");
    } else {
        if (!FileExists(Wanted))
            throw ETxError("\"" + Wanted + "\" is not a file");
        // Only the single-file path calls this, before the helper reads the file.
        InitLineCipher();
        OwnFile = std::make_unique<THadithHelper>(Wanted);
        if (!OwnFile->IsValid())
            throw ETxError("\"" + Wanted + "\" is not a valid collection file");
        Collection = OwnFile.get();
    }
    // The search window offers only these.
    if (!Collection->IsPlainText())
        throw ETxError("\"" + Collection->CollectionName() +
                       "\" is not stored as plain text and cannot be searched");

    // Only a ready index is used: building one is the index command's job.
    std::unique_ptr<TSearchIndex> Index;
    // An index is tried unless --no-index is given or no cache folder is known. Its file name
    // comes from the collection's fingerprint. When Open yields nothing, Narrowing stays empty and
    // every hadith is read.
    if (!NoIndex && !SearchIndexFolder().empty()) {
        const TIndexIdentity Identity = IndexIdentityOf(*Collection);
        Index = TSearchIndex::Open(
            TSearchIndex::FileNameFor(SearchIndexFolder(), Identity.Fingerprint), Identity);
    }
    TSearchNarrowing Narrowing;
    // The lambda holds Index by reference. Index lives until RunSearch returns, and that happens
    // only after the search that calls it has finished.
    if (Index)
        Narrowing = [&Index](const THadithHelper&, const TSearchOptions& O, bool InMemory) {
            return Index->Candidates(O, InMemory);
        };

    // The check for --dir comes after the collection was already loaded, so a file-only call with
    // --spellings still opens the file before failing. The glossary is read from Gloss.dbx in that
    // folder. Each match is printed through the callback with its spelling, and the returned list
    // is ignored.
    if (Spellings) {
        if (Dir == "\x01")
            throw EUsage{"--spellings needs the program folder given with --dir"};
        TGlossaryHelper Glossary((std::filesystem::path(Dir) / "Gloss.dbx").string(), "");
        Glossary.LoadGlossary();
        Options.OtherSpellings = GlossarySpellings(Glossary, Options.SearchText);
        RunHadithSearch(
            *Collection, true, [&] { return Options; }, nullptr, nullptr, nullptr,
            [](int N, const TSearchMatch& Match) {
                std::cout << N << '\t' << Match.Spelling << '\n';
            },
            Narrowing);
        return 0;
    }
    // Without --spellings, the numbers the search returns are printed in the order it gives them.
    for (const int N : RunHadithSearch(
             *Collection, true, [&] { return Options; }, nullptr, nullptr, nullptr, nullptr,
             Narrowing))
        std::cout << N << '\n';
    return 0;
}

TPackCommandRegistrar Register("search", SearchUsage, RunSearch);

} // namespace
