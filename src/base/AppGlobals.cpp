/*
 * Holds the program-wide paths, names and version, and derives the values that depend on them.
 * SetAppPath fills in the program file path and the three picture prefixes from the folder.
 * SetUserPaths fills in the user folders, and ResetAppGlobals puts every value back to its start
 * value.
 */
#include "base/AppGlobals.h"

std::string AppPath;
std::string AppExeName;
std::string AppTitle = "Tarvix";
std::string AppVersion = "1.81";
uint8_t OSKind = OSKindUnknown;
bool StartedWithFile = false;
std::string GImgURL;
std::string QImgURL;
std::string HImgURL;
std::string UserDataPath;
std::string UserCachePath;

namespace {

// Adds a "/" only when the folder lacks one, so an empty folder becomes "/".
std::string WithSlash(std::string Folder) {
    if (Folder.empty() || Folder.back() != '/')
        Folder += '/';
    return Folder;
}

} // namespace

void SetAppPath(const std::string& Folder, const std::string& ExeName) {
    AppPath = WithSlash(Folder);
    AppExeName = AppPath + ExeName;
    GImgURL = "res://" + AppExeName + "/GIMG/";
    QImgURL = "res://" + AppExeName + "/QIMG/";
    HImgURL = "res://" + AppExeName + "/HIMG/";
}

void SetUserPaths(const std::string& DataFolder, const std::string& CacheFolder) {
    UserDataPath = WithSlash(DataFolder);
    UserCachePath = WithSlash(CacheFolder);
}

std::string UserDataFolder() {
    return UserDataPath.empty() ? AppPath : UserDataPath;
}

// These values must match the initialisers above, or a reset would differ from a fresh start.
void ResetAppGlobals() {
    AppPath.clear();
    AppExeName.clear();
    AppTitle = "Tarvix";
    AppVersion = "1.81";
    OSKind = OSKindUnknown;
    StartedWithFile = false;
    GImgURL.clear();
    QImgURL.clear();
    HImgURL.clear();
    UserDataPath.clear();
    UserCachePath.clear();
}
