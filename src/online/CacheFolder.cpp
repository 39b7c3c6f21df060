// The rules of the recitation cache folder.
#include "online/CacheFolder.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/UserFolders.h"
#include "base/TextUtils.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The path as the file system resolves it, so other spellings and links of
// a folder compare equal.
fs::path Canonical(const std::string& Folder) {
    // weakly_canonical resolves the part of the path that exists through its links and keeps the
    // rest as written, so a cache folder that is not created yet still compares.
    std::error_code Ec;
    fs::path P = fs::weakly_canonical(fs::path(Folder), Ec);
    // On an error only lexical normalising is left: "/a/./b/../c" becomes "/a/c", and links are
    // not resolved.
    if (Ec)
        P = fs::path(Folder).lexically_normal();
    // "a/b/" and "a/b" name one folder.
    return P.has_filename() ? P : P.parent_path();
}

} // namespace

std::string UserCacheFolder() {
    const std::string Base = XdgBaseFolder("XDG_CACHE_HOME", ".cache");
    // An empty base gives "/tmp/Tarvix" rather than a relative "/Tarvix" path.
    return (Base.empty() ? std::string("/tmp") : Base) + "/Tarvix";
}

std::string ResolveCacheFolder(const std::string& Setting) {
    // A setting starting with '/' is kept as it is. "audio" becomes UserCacheFolder() + "/audio".
    if (Setting.empty() || Setting.front() == '/')
        return Setting;
    return UserCacheFolder() + "/" + Setting;
}

TCacheClearPlan PlanCacheClear(const std::string& Setting, const std::set<std::string>& Names) {
    TCacheClearPlan Plan;
    Plan.Folder = ResolveCacheFolder(Setting);
    if (Plan.Folder.empty()) {
        Plan.Refusal = "no folder";
        return Plan;
    }
    const fs::path Folder = Canonical(Plan.Folder);
    const std::string Home = HomeFolder();
    const std::string Settings = fs::path(PrefsFileName()).parent_path().string();
    // Only an exact match with one of these folders is refused. A subfolder of the home folder,
    // such as "~/rec", is allowed.
    const std::pair<std::string, const char*> Refused[] = {
        {"/", "the root of the file system"},
        {AppPath, "the program folder"},
        {Home, "your home folder"},
        {Settings, "the settings folder"},
    };
    for (const auto& [Path, Why] : Refused)
        if (!Path.empty() && Canonical(Path) == Folder) {
            Plan.Refusal = Why;
            return Plan;
        }
    std::error_code Ec;
    // The scan ends at the first error, so a folder that is missing or unreadable gives an empty
    // plan with no refusal.
    for (fs::directory_iterator It(Folder, Ec); !Ec && It != fs::directory_iterator();
         It.increment(Ec)) {
        std::error_code StatusEc;
        // symlink_status judges a link itself: a link to a folder is not skipped here and is
        // listed only when its own name matches. An entry whose status cannot be read is passed
        // over.
        if (fs::is_directory(It->symlink_status(StatusEc)) || StatusEc)
            continue;
        const std::string Name = It->path().filename().string();
        // A temporary file carries its recitation file's name before ".tmp".
        const size_t Tmp = Name.rfind(".tmp");
        const std::string Target = Tmp == std::string::npos ? Name : Name.substr(0, Tmp);
        if (Names.count(Name) > 0 || (Names.count(Target) > 0 && IsAtomicTempName(Name, Target)))
            Plan.Files.push_back(It->path().string());
    }
    return Plan;
}
