// The program's command line: the options it knows and the collection file
// to install. Read before anything needs a display.
#pragma once

#include <string>
#include <vector>

struct TCommandLine {
    enum TAction { caRun, caHelp, caVersion, caError };
    TAction Action = caRun;
    // The first argument that is not an option; may name no existing file.
    std::string File;
    // For caError: what was wrong, in one line.
    std::string Error;
};

// Args without the program name. "--" ends the options.
TCommandLine ParseCommandLine(const std::vector<std::string>& Args);

std::string UsageText();
std::string VersionText();

// Exit codes of the entry.
inline constexpr int ExitUsage = 2;
inline constexpr int ExitNoDisplay = 1;
