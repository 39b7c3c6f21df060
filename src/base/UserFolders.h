// The user's folders after the XDG rules: where settings, bookmarks,
// installed collections and the recitation cache live, and the one-time copy
// of bookmarks that older runs kept beside the program.
#pragma once

#include <string>

// Makes Folder and every missing parent, as each writer of the user's files
// does before it writes: a new account has none of them. Empty when the
// folder is there afterwards, else a message that names the folder and says
// why it could not be made.
std::string MakeFolderPath(const std::string& Folder);
// As MakeFolderPath; ETxError with its message when the folder cannot be made.
void ForceFolder(const std::string& Folder);
// ForceFolder of the folder FileName lies in.
void ForceFolderOf(const std::string& FileName);

// The user's home folder ($HOME, else the account's); empty when there is none.
std::string HomeFolder();

// $Variable when it holds an absolute folder, else HOME + "/" + HomeRelative;
// empty without any home folder. No trailing "/".
std::string XdgBaseFolder(const char* Variable, const char* HomeRelative);

// $XDG_DATA_HOME/Tarvix/ and $XDG_CACHE_HOME/Tarvix/ (empty without a home).
std::string UserDataFolderFromEnvironment();
std::string UserCacheFolderFromEnvironment();

// Sets UserDataPath and UserCachePath from the environment; without a home
// folder they stay empty and the program folder is used as before.
void SetUserFoldersFromEnvironment();

// Copies the bookmark files an older run wrote into a writable program
// folder into the user's folder, unless the user's folder has bookmarks of
// its own already: copied, never moved, never overwriting. Returns how many
// files were copied.
int CopyOldBookmarks(const std::string& ProgramFolder, const std::string& UserFolder);
