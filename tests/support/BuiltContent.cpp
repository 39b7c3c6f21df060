/*
 * Locates the built program content folder for tests: an environment variable wins, else dist two
 * levels above the running executable.
 */
#include "support/BuiltContent.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string BuiltProgramFolder() {
    if (const char* Value = std::getenv("TARVIX_DIST_DIR"))
        return std::string(Value) + "/";
    std::error_code Error;
    const auto Exe = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::string() : (Exe.parent_path().parent_path() / "dist").string() + "/";
}
