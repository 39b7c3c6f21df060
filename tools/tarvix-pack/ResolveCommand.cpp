// "resolve": what a text typed in the jump box names in a collection of a
// program folder: the hadith number(s), one line each, with the scheme and
// label that matched; or, on standard error, the message the reader gets.
#include "LibraryLoad.h"
#include "PackCommand.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/ContentLoader.h"
#include "reader/HadithFinder.h"
#include "reader/ReaderModel.h"

#include <filesystem>
#include <iostream>

namespace {

const char* const ResolveUsage = "resolve DIR VIEW TEXT  (VIEW: a collection name or view key)";

int RunResolve(const TArgs& Args) {
    if (Args.size() != 3)
        throw EUsage{"expected DIR, VIEW and TEXT"};
    const std::string& Dir = Args[0];
    LoadLibraryFolders(Dir, "resolve");
    const THadithHelper* View = HadithCollManager.FindCollection(Args[1]);
    if (!View)
        throw ETxError("no collection \"" + Args[1] + "\" in the program folder");
    const THadithLookup Found = FindHadithByReference(Args[2], View);
    if (Found.Matches.empty())
        throw ETxError(Found.Message);
    for (const THadithMatch& M : Found.Matches) {
        if (!M.Scheme.empty()) {
            std::cout << M.Hadith << '\t' << M.Scheme << ": " << M.Label << '\n';
            continue;
        }
        // A number beyond the collection shows its nearest hadith, as the
        // page does, and says so.
        const THadithChoice Shown = HadithToShow(M.Hadith, View);
        std::cout << Shown.Shown << '\n';
        if (Shown.Shown != M.Hadith)
            std::cerr << "tarvix-pack resolve: " << Shown.Status << '\n';
    }
    return 0;
}

TPackCommandRegistrar Register("resolve", ResolveUsage, RunResolve);

} // namespace
