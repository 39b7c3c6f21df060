// Deleting the damaged collection files the damaged collections window lists.
#pragma once

#include "base/TextUtils.h"

#include <string>

// Deletes Folder + Name, making a read-only file writable first. Only a bare
// file name (no folder part, not "." or "..") of a plain file or a link is
// taken: nothing outside Folder can go. Errors are ignored. True when the
// file was deleted.
bool DeleteCollectionFile(const std::string& Folder, const std::string& Name);

// DeleteCollectionFile for every entry of Entries, in order, that is also an
// entry of Allowed (the collection manager's list of damaged files), so only
// files the program itself found damaged are ever deleted.
void DeleteBadCollectionFiles(const TStringList& Entries, const TStringList& Allowed,
                              const std::string& Folder);

// Shown after the name of a damaged file that came with the program: only
// the user's own files can be deleted.
inline constexpr const char* InstallationFileNote = "  (belongs to the installation)";
inline constexpr const char* InstallationFileHint =
    "This file came with Tarvix and is not deleted here: reinstall Tarvix to repair it.";

// True when FileName lies in the user's folder (UserDataFolder()).
bool IsUserCollectionFile(const std::string& FileName);
