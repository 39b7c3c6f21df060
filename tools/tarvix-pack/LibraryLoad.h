// Loading what the program would show: a program folder and the books the
// user installed, for the commands that answer as the program does.
#pragma once

#include <string>

// Loads the program folder Dir and the user's folder the environment names,
// printing each problem met as "tarvix-pack COMMAND: ..." on standard error.
// Raises ETxError when Dir is not a folder.
void LoadLibraryFolders(const std::string& Dir, const std::string& Command);
