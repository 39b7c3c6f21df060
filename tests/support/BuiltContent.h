// The program folder the build filled with the built-in content.
#pragma once

#include <string>

// The folder TARVIX_DIST_DIR names, else "dist" beside the tests folder; with
// a trailing slash. Empty when neither can be found.
std::string BuiltProgramFolder();
