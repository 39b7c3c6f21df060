/*
 * Turns the argument list into a TCommandLine and supplies the help and version texts. Arguments
 * are read in order: help or version stops at once, any other dash option stops with an error, and
 * the first argument that is not an option becomes File.
 */
#include "reader/CommandLine.h"

#include "base/AppGlobals.h"

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
    TCommandLine Result;
    bool OptionsEnded = false;
    for (const std::string& Arg : Args) {
        if (!OptionsEnded && Arg == "--") {
            OptionsEnded = true;
        } else if (!OptionsEnded && Arg.size() > 1 && Arg[0] == '-') {
            if (Arg == "--help" || Arg == "-h") {
                Result.Action = TCommandLine::caHelp;
                return Result;
            }
            if (Arg == "--version") {
                Result.Action = TCommandLine::caVersion;
                return Result;
            }
            // Never taken for a file name: "--versoin" would be installed.
            Result.Action = TCommandLine::caError;
            Result.Error = "unknown option '" + Arg + "'";
            return Result;
        } else if (Result.File.empty()) {
            Result.File = Arg;
        }
    }
    return Result;
}

std::string UsageText() {
    return "Usage: tarvix [FILE.dbh]\n"
           "A reader of hadith collections.\n"
           "\n"
           "  FILE.dbh      install this collection file and show it\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "When Tarvix is running already, its window is raised and given the file.\n";
}

std::string VersionText() {
    return AppTitle + " " + AppVersion + "\n";
}
