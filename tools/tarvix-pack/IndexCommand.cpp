// "index": checks the search indexes of the collections of a program folder
// and of the user's folder, and builds those that are missing or cannot be
// used, as the program does in the background. One line per collection;
// then the index files of no collection there are removed, and a line says
// how many.
#include "PackCommand.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "data/LineCipher.h"
#include "hadith/HadithHelper.h"
#include "search/SearchIndex.h"
#include "search/SearchIndexes.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>

namespace {

namespace fs = std::filesystem;

const char* const IndexUsage =
    "index DIR [--user DIR] [--cache DIR] [--check]  (the search indexes of the collections of "
    "DIR and of the user's folder, in the cache's \"index\" folder: checked, and built when "
    "missing or unusable, then the index files of other collections and part files left by "
    "stopped builds removed; --check only reports and fails when one is not ready)";

// Lists the regular files of Folder whose extension, upper-cased, is ".DBH", so ".dbh" also
// counts. The paths are sorted so the report order does not depend on the directory order. A
// missing, empty or unreadable folder gives an empty list; errors go into Error and nothing
// throws.
std::vector<std::string> CollectionFiles(const std::string& Folder) {
    std::vector<std::string> Files;
    std::error_code Error;
    if (Folder.empty() || !fs::is_directory(Folder, Error))
        return Files;
    for (const auto& Entry : fs::directory_iterator(Folder, Error))
        if (Entry.is_regular_file() && UpperCaseAscii(Entry.path().extension().string()) == ".DBH")
            Files.push_back(Entry.path().string());
    std::sort(Files.begin(), Files.end());
    return Files;
}

// Checks each collection and builds its index unless --check is given. The exit status is 0 only
// when every valid plain-text collection ended ready or built.
int RunIndex(const TArgs& Given) {
    TArgs Args = Given;
    const bool CheckOnly = TakeFlag(Args, "--check");
    const std::string User = TakeOption(Args, "--user", UserDataFolderFromEnvironment());
    const std::string Cache = TakeOption(Args, "--cache", UserCacheFolderFromEnvironment());
    if (Args.size() != 1)
        throw EUsage{"expected DIR"};
    std::error_code Error;
    if (!fs::is_directory(Args[0], Error))
        throw ETxError("\"" + Args[0] + "\" is not a folder");
    if (Cache.empty())
        throw ETxError("there is no cache folder (set HOME or XDG_CACHE_HOME, or give --cache)");
    // All index files live in the "index" folder of the cache; FileNameFor names each one from its
    // collection's fingerprint.
    const std::string Folder = (fs::path(Cache) / "index").string();

    // The line cipher is set up before any collection below is opened.
    InitLineCipher();
    std::vector<std::string> Files = CollectionFiles(Args[0]);
    std::error_code Same;
    // The user folder is scanned only when it is not the same folder as DIR, so no file is listed
    // twice. If the comparison fails, the result is false and the folder is still scanned;
    // CollectionFiles yields nothing for a folder that does not exist.
    if (!User.empty() && !fs::equivalent(Args[0], User, Same))
        for (const std::string& File : CollectionFiles(User))
            Files.push_back(File);
    int Status = 0;
    // Keep gathers the index file name of every nameable collection, including those that are not
    // ready or fail to build. RemoveStaleIndexFiles therefore never deletes them.
    std::set<std::string> Keep;
    bool KeepKnown = true;
    for (const std::string& File : Files) {
        const THadithHelper Collection(File);
        // An invalid or non-plain-text collection is reported and skipped; it sets no failure
        // status and adds nothing to Keep.
        if (!Collection.IsValid() || !Collection.IsPlainText()) {
            std::cout << File << "\tnot indexed: "
                      << (Collection.IsValid() ? "not plain text" : "not a valid collection")
                      << '\n';
            continue;
        }
        const TIndexIdentity Identity = IndexIdentityOf(Collection);
        if (Identity.Fingerprint.empty()) {
            // Its index cannot be named, so no other file is known to be stale.
            std::cout << File << "\tnot indexed: cannot be read\n";
            KeepKnown = false;
            Status = 1;
            continue;
        }
        const std::string IndexFile = TSearchIndex::FileNameFor(Folder, Identity.Fingerprint);
        Keep.insert(IndexFile);
        const TIndexCheck Check = TSearchIndex::Check(IndexFile, Identity);
        if (Check == TIndexCheck::Ready) {
            std::cout << File << "\tready\t" << IndexFile << '\n';
            continue;
        }
        // In check mode, anything not ready is reported with its check text and makes the run
        // fail, without building.
        if (CheckOnly) {
            std::cout << File << '\t' << IndexCheckText(Check) << '\t' << IndexFile << '\n';
            Status = 1;
            continue;
        }
        // A failed build is reported and sets the status, but the remaining collections are still
        // processed.
        try {
            // The index folder is created only when a build is actually about to happen.
            ForceFolder(Folder);
            TSearchIndex::Build(Collection, Identity, IndexFile);
            std::cout << File << "\tbuilt (was " << IndexCheckText(Check) << ")\t" << IndexFile
                      << '\n';
        } catch (const ETxError& Failure) {
            std::cout << File << "\tnot built: " << Failure.what() << '\n';
            Status = 1;
        }
    }
    // Removal of stale files happens only when building, and only when every collection's index
    // name is known. Otherwise a live index could be taken for stale.
    if (!CheckOnly) {
        if (KeepKnown)
            std::cout << Folder << "\tstale files removed: " << RemoveStaleIndexFiles(Folder, Keep)
                      << '\n';
        else
            std::cout << Folder << "\tstale files not removed: a collection could not be read\n";
    }
    return Status;
}

TPackCommandRegistrar Register("index", IndexUsage, RunIndex);

} // namespace
