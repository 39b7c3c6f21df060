// The search indexes of a run of the program (see SearchIndexes.h).
#include "search/SearchIndexes.h"

#include "base/AppGlobals.h"
#include "base/ProgramState.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "hadith/HadithHelper.h"
#include "search/SearchIndex.h"

#include <cstdio>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

std::unique_ptr<TSearchIndexes> SearchIndexes;

namespace {

void ResetSearchIndexes() {
    SearchIndexes.reset();
}

[[maybe_unused]] const bool SearchIndexesRegistered =
    RegisterStateReset(TStateLayer::Services, "SearchIndexes", ResetSearchIndexes);

} // namespace

std::string SearchIndexFolder() {
    const std::string Cache =
        UserCachePath.empty() ? UserCacheFolderFromEnvironment() : UserCachePath;
    if (Cache.empty())
        return std::string();
    return Cache + (Cache.back() == '/' ? "" : "/") + "index";
}

TSearchIndexes::TSearchIndexes(std::string Folder) : FFolder(std::move(Folder)) {
    FWorker = std::thread([this] { Work(); });
}

TSearchIndexes::~TSearchIndexes() {
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FStopping = true;
        FQueue.clear();
    }
    FWake.notify_all();
    FWorker.join();
}

void TSearchIndexes::Prepare(const std::vector<std::string>& CollectionFiles) {
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        for (const std::string& File : CollectionFiles)
            if (std::find(FQueue.begin(), FQueue.end(), File) == FQueue.end())
                FQueue.push_back(File);
    }
    FWake.notify_all();
}

void TSearchIndexes::WaitIdle() {
    std::unique_lock<std::mutex> Lock(FMutex);
    FIdle.wait(Lock, [this] { return FQueue.empty() && !FBusy; });
}

void TSearchIndexes::SetOnProgress(std::function<void(const TIndexProgress&)> OnProgress) {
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
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            FWake.wait(Lock, [this] { return FStopping || !FQueue.empty(); });
            if (FStopping)
                return;
            File = FQueue.front();
            FQueue.pop_front();
            FBusy = true;
        }
        PrepareOne(File);
        bool Finished = false;
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FBusy = false;
            Finished = FQueue.empty() && !FStopping;
        }
        if (Finished) {
            TIndexProgress Done;
            Done.Finished = true;
            Report(Done);
        }
        FIdle.notify_all();
    }
}

void TSearchIndexes::PrepareOne(const std::string& FileName) {
    const THadithHelper Collection(FileName);
    if (!Collection.IsValid() || !Collection.IsPlainText())
        return;
    TIndexProgress Progress;
    Progress.CollectionName = Collection.CollectionName();
    Progress.Total = Collection.HadithCount();
    Report(Progress);
    const TIndexIdentity Identity = IndexIdentityOf(Collection);
    if (Identity.Fingerprint.empty())
        return;
    const std::string IndexFile = TSearchIndex::FileNameFor(FFolder, Identity.Fingerprint);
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
            Progress.Problem = Error.what();
            Report(Progress);
            return;
        }
        Index = TSearchIndex::Open(IndexFile, Identity);
        if (!Index)
            return;
    }
    std::lock_guard<std::mutex> Lock(FMutex);
    FReady[FileName] = std::move(Index);
}

std::shared_ptr<TSearchIndex> TSearchIndexes::IndexOf(const THadithHelper& Collection) {
    std::lock_guard<std::mutex> Lock(FMutex);
    const auto Found = FReady.find(Collection.FileName());
    if (Found == FReady.end() || !Found->second->BelongsTo(Collection))
        return nullptr;
    return Found->second;
}

void TSearchIndexes::Drop(const std::string& FileName) {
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
                                                           const TSearchOptions& Options) {
    const std::shared_ptr<TSearchIndex> Index = IndexOf(Collection);
    if (!Index)
        return std::nullopt;
    std::optional<std::vector<int>> Found = Index->Candidates(Options);
    if (Index->Failed())
        Drop(Collection.FileName());
    return Found;
}

TSearchNarrowing TSearchIndexes::Narrowing() {
    return [this](const THadithHelper& Collection, const TSearchOptions& Options) {
        return Candidates(Collection, Options);
    };
}
