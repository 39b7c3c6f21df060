// Writing a set of files that take their names together.
#include "hadith/StagedFiles.h"

#include "base/TextUtils.h"
#include "base/TxError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name the atomic save's clean-up knows as its own passing file:
// target + ".tmp" + process id + "_" + number.
std::string PassingName(const std::string& Target, int Number) {
    return Target + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(Number);
}

void SyncFolderOf(const std::string& FileName) {
    const size_t Slash = FileName.rfind('/');
    const std::string Folder = Slash == std::string::npos ? "." : FileName.substr(0, Slash + 1);
    const int Fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd >= 0) {
        ::fsync(Fd);
        ::close(Fd);
    }
}

} // namespace

TStagedFiles::~TStagedFiles() {
    if (!FCommitted)
        Discard();
}

void TStagedFiles::Discard() {
    for (const auto& File : FFiles)
        ::unlink(File.second.c_str());
    FFiles.clear();
}

void TStagedFiles::Stage(const std::string& FileName, const std::string& Text) {
    // What a writer that was killed left under passing names of this file.
    RemoveStaleSaveFiles(FileName);
    const std::string Passing = PassingName(FileName, 1000 + static_cast<int>(FFiles.size()));
    if (!SaveTextToFileAtomic(Text, Passing))
        throw ETxError("Cannot write \"" + FileName + "\"");
    FFiles.emplace_back(FileName, Passing);
}

void TStagedFiles::Commit() {
    // Each target there already is kept under a second name (a hard link)
    // until every new file has its name.
    std::vector<std::string> Kept(FFiles.size());
    for (size_t i = 0; i < FFiles.size(); ++i) {
        const std::string& Target = FFiles[i].first;
        const std::string Keep = PassingName(Target, 2000 + static_cast<int>(i));
        struct stat St;
        if (::lstat(Target.c_str(), &St) != 0 || !S_ISREG(St.st_mode))
            continue; // nothing to keep: a new name, or no file (its rename fails below)
        if (::link(Target.c_str(), Keep.c_str()) == 0) {
            Kept[i] = Keep;
        } else if (::rename(Target.c_str(), Keep.c_str()) == 0) {
            // No hard links here: the old file moves aside instead, which it
            // may do as its successor takes the name a moment later.
            Kept[i] = Keep;
        } else {
            for (size_t j = 0; j < i; ++j)
                if (!Kept[j].empty() && ::access(FFiles[j].first.c_str(), F_OK) != 0)
                    ::rename(Kept[j].c_str(), FFiles[j].first.c_str());
                else if (!Kept[j].empty())
                    ::unlink(Kept[j].c_str());
            Discard();
            throw ETxError("Cannot replace \"" + Target + "\"");
        }
    }
    auto DropKept = [&Kept] {
        for (const std::string& K : Kept)
            if (!K.empty())
                ::unlink(K.c_str());
    };
    for (size_t i = 0; i < FFiles.size(); ++i) {
        if (::rename(FFiles[i].second.c_str(), FFiles[i].first.c_str()) == 0)
            continue;
        const std::string Failed = FFiles[i].first;
        // Back to the files as they were: the replaced ones from their
        // second names, the new ones removed.
        for (size_t j = 0; j < i; ++j) {
            if (!Kept[j].empty())
                ::rename(Kept[j].c_str(), FFiles[j].first.c_str());
            else
                ::unlink(FFiles[j].first.c_str());
            Kept[j].clear();
        }
        DropKept();
        FFiles.erase(FFiles.begin(), FFiles.begin() + static_cast<long>(i));
        Discard();
        throw ETxError("Cannot write \"" + Failed + "\"");
    }
    FCommitted = true;
    DropKept();
    if (!FFiles.empty())
        SyncFolderOf(FFiles.front().first);
}
