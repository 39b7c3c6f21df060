#include "LibraryLoad.h"

#include "base/TxError.h"
#include "base/UserFolders.h"
#include "reader/ContentLoader.h"

#include <filesystem>
#include <iostream>

void LoadLibraryFolders(const std::string& Dir, const std::string& Command) {
    std::error_code Error;
    if (!std::filesystem::is_directory(Dir, Error))
        throw ETxError("\"" + Dir + "\" is not a folder");
    // The books the user installed load beside the program's, as in the program.
    SetUserFoldersFromEnvironment();
    TLoadReport Report;
    LoadProgramFolder(Dir, Report);
    for (const std::string& Problem : Report.Problems)
        std::cerr << "tarvix-pack " << Command << ": " << Problem << '\n';
}
