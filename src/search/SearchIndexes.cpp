// The search indexes of a run of the program (see SearchIndexes.h).
#include "search/SearchIndexes.h"

#include "base/AppGlobals.h"
#include "base/ProgramState.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "hadith/HadithHelper.h"
#include "search/SearchIndex.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// The single instance searches use; resetting it runs the destructor, which stops and joins the
// worker before the pointer becomes null.
std::unique_ptr<TSearchIndexes> SearchIndexes;

namespace {

// Destroying the TSearchIndexes here means no worker thread survives a reset of the Services
// layer.
void ResetSearchIndexes() {
    SearchIndexes.reset();
}

[[maybe_unused]] const bool SearchIndexesRegistered =
    RegisterStateReset(TStateLayer::Services, "SearchIndexes", ResetSearchIndexes);

// Whether the process that named a part file may still be writing it. A part
// file of this very process belongs to a build under way on another thread:
// a build that ends removes its own.
bool MayBeWriting(long Writer) {
    // Ids that are not positive or do not fit pid_t are refused, so kill below is never asked
    // about 0 or a negative id, which name process groups rather than one process.
    if (Writer <= 0 || Writer > std::numeric_limits<pid_t>::max())
        return false;
    if (Writer == static_cast<long>(::getpid()))
        return true;
    // Signal 0 only checks that the process exists. EPERM means it exists under another user, so
    // only ESRCH counts as gone.
    return ::kill(static_cast<pid_t>(Writer), 0) == 0 || errno != ESRCH;
}

} // namespace

int RemoveStaleIndexFiles(const std::string& Folder, const std::set<std::string>& Keep) {
    // Keep holds full paths, but the listing gives bare names, so only the part after the last '/'
    // is compared. A name without '/' stays whole, since rfind gives npos and npos + 1 wraps to 0.
    std::set<std::string> KeepNames;
    for (const std::string& File : Keep)
        KeepNames.insert(File.substr(File.rfind('/') + 1));
    // The folder is opened once, and that descriptor serves the listing, fstatat and unlinkat.
    // Every name is therefore resolved in this very folder. A missing or unreadable folder removes
    // nothing and returns 0.
    const int Dir = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Dir < 0)
        return 0;
    // Once fdopendir succeeds, the listing owns Dir and closedir closes it. Dir is closed by hand
    // only on failure.
    DIR* Listing = ::fdopendir(Dir);
    if (!Listing) {
        ::close(Dir);
        return 0;
    }
    // Names are gathered first and removed after the walk, because whether readdir returns entries
    // removed during it is unspecified.
    std::vector<std::string> Stale;
    while (const dirent* Entry = ::readdir(Listing)) {
        const std::string Name = Entry->d_name;
        long Writer = 0;
        // An index file is stale when Keep lacks its name. A part file is stale when its writer is
        // gone, for example one named by a process that has exited. Any other name, "." and ".."
        // included, is never gathered.
        if (TSearchIndex::IsIndexFileName(Name)
                ? KeepNames.count(Name) == 0
                : TSearchIndex::IsPartFileName(Name, &Writer) && !MayBeWriting(Writer))
            Stale.push_back(Name);
    }
    int Removed = 0;
    for (const std::string& Name : Stale) {
        // Looked at and removed by name within the folder: a symbolic link
        // is neither followed nor removed.
        struct stat Info {};
        // A file that vanished or cannot be removed is simply not counted, so the result is the
        // number actually removed.
        if (::fstatat(Dir, Name.c_str(), &Info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(Info.st_mode) && ::unlinkat(Dir, Name.c_str(), 0) == 0)
            ++Removed;
    }
    ::closedir(Listing);
    return Removed;
}

std::string SearchIndexFolder() {
    // Once set, UserCachePath wins. Otherwise the environment's folder is used, for example "/c"
    // or "/c/" both give "/c/index".
    const std::string Cache =
        UserCachePath.empty() ? UserCacheFolderFromEnvironment() : UserCachePath;
    // Besides meaning "no folder", this check keeps Cache.back() from being called on an empty
    // string.
    if (Cache.empty())
        return std::string();
    return Cache + (Cache.back() == '/' ? "" : "/") + "index";
}

TSearchIndexes::TSearchIndexes(std::string Folder) : FFolder(std::move(Folder)) {
    // The thread starts in the body, after every member is built, so Work never touches an
    // unconstructed mutex, queue or map.
    FWorker = std::thread([this] { Work(); });
}

TSearchIndexes::~TSearchIndexes() {
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        // Both are set under the lock. Work then returns at its next wake-up without taking a
        // pending removal. A running build ends because its progress callback answers false once
        // FStopping is seen.
        FStopping = true;
        FQueue.clear();
    }
    FWake.notify_all();
    // The join waits for the build under way to stop, so no member is destroyed while Work still
    // uses it.
    FWorker.join();
}

// The caller holds FMutex. A file already waiting is not queued twice. A file the worker has
// already popped may be queued again.
void TSearchIndexes::Queue(const std::vector<std::string>& CollectionFiles) {
    for (const std::string& File : CollectionFiles)
        if (std::find(FQueue.begin(), FQueue.end(), File) == FQueue.end())
            FQueue.push_back(File);
}

void TSearchIndexes::Prepare(const std::vector<std::string>& CollectionFiles) {
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        Queue(CollectionFiles);
        // A collection installed since the whole set was given.
        if (FRemovalPending)
            FInstalled.insert(CollectionFiles.begin(), CollectionFiles.end());
    }
    FWake.notify_all();
}

void TSearchIndexes::PrepareInstalled(const std::vector<std::string>& CollectionFiles) {
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        Queue(CollectionFiles);
        // This replaces FInstalled rather than merging, since the set given last is the whole
        // installed set. Work takes the removal only after the queue empties, so each of these
        // files has been checked first.
        FInstalled = std::set<std::string>(CollectionFiles.begin(), CollectionFiles.end());
        FRemovalPending = true;
    }
    FWake.notify_all();
}

void TSearchIndexes::WaitIdle() {
    std::unique_lock<std::mutex> Lock(FMutex);
    // FBusy is needed because Work pops a file before handling it. An empty queue with no removal
    // pending can still mean a build is running.
    FIdle.wait(Lock, [this] { return FQueue.empty() && !FRemovalPending && !FBusy; });
}

void TSearchIndexes::SetOnProgress(std::function<void(const TIndexProgress&)> OnProgress) {
    // FReportMutex is separate from FMutex, so a slow callback does not hold up IndexOf for
    // searches. Report keeps this lock while calling, which is what makes SetOnProgress wait for
    // it.
    std::lock_guard<std::mutex> Lock(FReportMutex);
    FOnProgress = std::move(OnProgress);
}

void TSearchIndexes::Report(const TIndexProgress& Progress) {
    std::lock_guard<std::mutex> Lock(FReportMutex);
    if (FOnProgress)
        FOnProgress(Progress);
}

void TSearchIndexes::Work() {
    // Building is background work: reading and searching come first. The
    // deciphering threads a build starts inherit this.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    for (;;) {
        std::string File;
        std::optional<std::set<std::string>> Installed;
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            FWake.wait(Lock, [this] { return FStopping || !FQueue.empty() || FRemovalPending; });
            if (FStopping)
                return;
            // Queued files go before a pending removal. The removal therefore runs only once every
            // file queued so far has a known index file.
            if (!FQueue.empty()) {
                File = FQueue.front();
                FQueue.pop_front();
            } else {
                // The set is cleared after the move, because a moved-from set is only valid with
                // unspecified contents.
                Installed = std::move(FInstalled);
                FInstalled.clear();
                FRemovalPending = false;
            }
            // FBusy is set under the same lock as the pop, so WaitIdle never sees an empty queue
            // before the work is marked.
            FBusy = true;
        }
        if (Installed)
            RemoveStale(*Installed);
        else
            PrepareOne(File);
        bool Finished = false;
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FBusy = false;
            // Finished is only true when nothing else waits, so a batch of files ends with a
            // single report. That report is sent outside FMutex.
            Finished = FQueue.empty() && !FRemovalPending && !FStopping;
        }
        if (Finished) {
            TIndexProgress Done;
            Done.Finished = true;
            Report(Done);
        }
        // WaitIdle re-checks its predicate itself, so notifying outside the lock is enough.
        FIdle.notify_all();
    }
}

void TSearchIndexes::PrepareOne(const std::string& FileName) {
    const THadithHelper Collection(FileName);
    if (!Collection.IsValid() || !Collection.IsPlainText()) {
        // An empty name records "no index" for a file that is not a plain-text collection.
        // RemoveStale can then tell it apart from an unread file and keeps nothing for it.
        FIndexFileOf[FileName] = std::string();
        return;
    }
    TIndexProgress Progress;
    Progress.CollectionName = Collection.CollectionName();
    Progress.Total = Collection.HadithCount();
    Report(Progress);
    const TIndexIdentity Identity = IndexIdentityOf(Collection);
    if (Identity.Fingerprint.empty()) {
        // The entry is erased so the file reads as unknown, which makes the next RemoveStale
        // remove nothing at all.
        FIndexFileOf.erase(FileName);
        return;
    }
    const std::string IndexFile = TSearchIndex::FileNameFor(FFolder, Identity.Fingerprint);
    // The name is recorded before the build, so a later removal keeps this file name even when the
    // build fails or is stopped.
    FIndexFileOf[FileName] = IndexFile;
    // Open gives null when the file is missing or unusable, and only then is a build tried.
    std::shared_ptr<TSearchIndex> Index = TSearchIndex::Open(IndexFile, Identity);
    if (!Index) {
        try {
            ForceFolder(FFolder);
            const bool Built = TSearchIndex::Build(Collection, Identity, IndexFile,
                                                   [this, &Progress](int Done, int Total) {
                                                       Progress.Done = Done;
                                                       Progress.Total = Total;
                                                       Report(Progress);
                                                       std::lock_guard<std::mutex> Lock(FMutex);
                                                       return !FStopping;
                                                   });
            if (!Built)
                return;
        } catch (const ETxError& Error) {
            // The problem is reported with this collection's progress. No index becomes ready, so
            // searches of it scan.
            Progress.Problem = Error.what();
            Report(Progress);
            return;
        }
        // The freshly built file is opened and checked the same way as one found on disk.
        Index = TSearchIndex::Open(IndexFile, Identity);
        if (!Index)
            return;
    }
    // Only FReady is shared with searching threads. FIndexFileOf belongs to the worker and needs
    // no lock.
    std::lock_guard<std::mutex> Lock(FMutex);
    FReady[FileName] = std::move(Index);
}

void TSearchIndexes::RemoveStale(const std::set<std::string>& Installed) {
    std::set<std::string> Keep;
    for (const std::string& File : Installed) {
        const auto Found = FIndexFileOf.find(File);
        // Each installed file must map to a name. For example, {A: "/f/x", B: ""} gives Keep
        // {"/f/x"}, while an unmapped C stops the removal entirely.
        if (Found == FIndexFileOf.end())
            return; // which index file is its cannot be told
        if (!Found->second.empty())
            Keep.insert(Found->second);
    }
    {
        // Closed here (or by the last search that holds one), so that the
        // space of a removed file is given back.
        std::lock_guard<std::mutex> Lock(FMutex);
        // Ready indexes of collections no longer installed are erased. A search still holding one
        // keeps it open until it lets go.
        for (auto It = FReady.begin(); It != FReady.end();)
            It = Installed.count(It->first) ? std::next(It) : FReady.erase(It);
    }
    RemoveStaleIndexFiles(FFolder, Keep);
}

std::shared_ptr<TSearchIndex> TSearchIndexes::IndexOf(const THadithHelper& Collection) {
    std::lock_guard<std::mutex> Lock(FMutex);
    const auto Found = FReady.find(Collection.FileName());
    // An index found under the file name but not matching the collection's present content is not
    // handed out, so the search scans instead.
    if (Found == FReady.end() || !Found->second->BelongsTo(Collection))
        return nullptr;
    return Found->second;
}

void TSearchIndexes::Drop(const std::string& FileName) {
    // Gone takes the index out under the lock. The file removal and Prepare run after the lock is
    // released, since Prepare locks the non-recursive FMutex itself.
    std::shared_ptr<TSearchIndex> Gone;
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        const auto Found = FReady.find(FileName);
        if (Found == FReady.end())
            return;
        Gone = std::move(Found->second);
        FReady.erase(Found);
    }
    // Its next check fails the same way and builds it again.
    std::remove(Gone->FileName().c_str());
    Prepare({FileName});
}

std::optional<std::vector<int>> TSearchIndexes::Candidates(const THadithHelper& Collection,
                                                           const TSearchOptions& Options,
                                                           bool TextsInMemory) {
    // The shared pointer keeps the index alive for this lookup even if the worker drops it
    // meanwhile.
    const std::shared_ptr<TSearchIndex> Index = IndexOf(Collection);
    if (!Index)
        return std::nullopt;
    std::optional<std::vector<int>> Found = Index->Candidates(Options, TextsInMemory);
    // This lookup's answer is returned as it is. Only later searches find the index gone and
    // queued for a rebuild.
    if (Index->Failed())
        Drop(Collection.FileName());
    return Found;
}

TSearchNarrowing TSearchIndexes::Narrowing() {
    // The lambda captures this, so a narrowing is usable only while this object lives.
    return [this](const THadithHelper& Collection, const TSearchOptions& Options,
                  bool TextsInMemory) { return Candidates(Collection, Options, TextsInMemory); };
}
