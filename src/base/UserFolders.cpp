/*
 * Finds the user's home and XDG data and cache folders, makes folders on demand, and copies old
 * bookmark files into the user's folder. HomeFolder feeds XdgBaseFolder, whose result the two
 * FromEnvironment functions extend with a Tarvix subfolder; SetUserFoldersFromEnvironment passes
 * both to SetUserPaths only when both are non-empty. MakeFolderPath reports a failure as text,
 * which ForceFolder and ForceFolderOf raise as ETxError.
 */
#include "base/UserFolders.h"

#include "base/AppGlobals.h"
#include "base/ProgramFiles.h"
#include "base/TxError.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// An empty base stays empty, so callers can tell there is no home folder; otherwise the result
// ends in '/'.
std::string TarvixFolderIn(const std::string& Base) {
    return Base.empty() ? std::string() : Base + "/Tarvix/";
}

bool SameFolder(const std::string& A, const std::string& B) {
    std::error_code Ec;
    return fs::equivalent(A, B, Ec) && !Ec;
}

} // namespace

std::string HomeFolder() {
    if (const char* Home = std::getenv("HOME"); Home && *Home)
        return Home;
    // Falls back to the account entry of the current user when HOME is unset or empty.
    if (const passwd* Pw = ::getpwuid(::getuid()))
        if (Pw->pw_dir)
            return Pw->pw_dir;
    return std::string();
}

std::string MakeFolderPath(const std::string& Folder) {
    if (Folder.empty())
        return std::string();
    std::error_code Ec;
    fs::create_directories(fs::path(Folder), Ec);
    // create_directories also fails on a trailing "/" of a folder that exists.
    std::error_code IsFolderEc;
    if (fs::is_directory(fs::path(Folder), IsFolderEc))
        return std::string();
    // With no error reported yet no folder in place, something that is not a folder holds the
    // path.
    const std::string Why = Ec ? Ec.message() : std::string("a file of that name is in the way");
    return "Cannot create the folder \"" + Folder + "\": " + Why;
}

void ForceFolder(const std::string& Folder) {
    if (const std::string Problem = MakeFolderPath(Folder); !Problem.empty())
        throw ETxError(Problem);
}

void ForceFolderOf(const std::string& FileName) {
    const size_t Slash = FileName.rfind('/');
    // Slash > 0 skips a bare name and a file directly under the root; the folder passed keeps its
    // trailing '/'.
    if (Slash != std::string::npos && Slash > 0)
        ForceFolder(FileName.substr(0, Slash + 1));
}

std::string XdgBaseFolder(const char* Variable, const char* HomeRelative) {
    // A relative value is invalid and ignored, as the XDG rules say.
    const char* Value = std::getenv(Variable);
    std::string Base = Value ? Value : "";
    if (Base.empty() || Base.front() != '/') {
        const std::string Home = HomeFolder();
        if (Home.empty())
            return std::string();
        Base = Home + "/" + HomeRelative;
    }
    // Trailing slashes go, but a bare "/" is kept: "/data//" becomes "/data".
    while (Base.size() > 1 && Base.back() == '/')
        Base.pop_back();
    return Base;
}

std::string UserDataFolderFromEnvironment() {
    return TarvixFolderIn(XdgBaseFolder("XDG_DATA_HOME", ".local/share"));
}

std::string UserCacheFolderFromEnvironment() {
    return TarvixFolderIn(XdgBaseFolder("XDG_CACHE_HOME", ".cache"));
}

void SetUserFoldersFromEnvironment() {
    const std::string Data = UserDataFolderFromEnvironment();
    const std::string Cache = UserCacheFolderFromEnvironment();
    if (Data.empty() || Cache.empty())
        return;
    SetUserPaths(Data, Cache);
}

int CopyOldBookmarks(const std::string& ProgramFolder, const std::string& UserFolder) {
    const char* const Names[] = {BookmarksFileName, BookmarksBackupName, "TxBookmarks.bad"};
    std::error_code Ec;
    if (ProgramFolder.empty() || UserFolder.empty() || SameFolder(ProgramFolder, UserFolder))
        return 0;
    // Only a folder the program could write to can hold bookmarks of its own.
    if (::access(ProgramFolder.c_str(), W_OK) != 0)
        return 0;
    const fs::path From(ProgramFolder), To(UserFolder);
    bool Any = false;
    for (const char* Name : Names) {
        if (fs::exists(To / Name, Ec))
            return 0; // the user's folder has bookmarks already: it is the master
        // Any records whether the program folder holds at least one of the three files; with none,
        // nothing is copied and no folder is made.
        Any = Any || fs::is_regular_file(From / Name, Ec);
    }
    if (!Any)
        return 0;
    fs::create_directories(To, Ec);
    int Copied = 0;
    // skip_existing leaves an existing target alone; a file counts only when the copy reports
    // success.
    for (const char* Name : Names)
        if (fs::is_regular_file(From / Name, Ec) &&
            fs::copy_file(From / Name, To / Name, fs::copy_options::skip_existing, Ec) && !Ec)
            ++Copied;
    return Copied;
}
