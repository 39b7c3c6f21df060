// The command line: options are never taken for a collection file.
#include "reader/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Each case gives the arguments after the program name and the expected action, file and error.
// The cases show that the first file wins, that a help option ends the reading so a later file is
// not kept, that a file read before an option stays, and that after "--" every argument is a file.
TEST(CommandLineTest, ReadsOptionsAndTheFile) {
    struct TCase {
        std::vector<std::string> Args;
        TCommandLine::TAction Action;
        std::string File;
        std::string Error;
    } Cases[] = {
        {{}, TCommandLine::caRun, "", ""},
        {{"Coll.dbh"}, TCommandLine::caRun, "Coll.dbh", ""},
        {{"A.dbh", "B.dbh"}, TCommandLine::caRun, "A.dbh", ""}, // the first one counts
        {{"--help"}, TCommandLine::caHelp, "", ""},
        {{"-h", "A.dbh"}, TCommandLine::caHelp, "", ""},
        {{"A.dbh", "--version"}, TCommandLine::caVersion, "A.dbh", ""},
        {{"--versoin"}, TCommandLine::caError, "", "unknown option '--versoin'"},
        {{"-x", "--help"}, TCommandLine::caError, "", "unknown option '-x'"},
        {{"--", "--help"}, TCommandLine::caRun, "--help", ""},
        {{"-"}, TCommandLine::caRun, "-", ""},
    };
    for (const TCase& Case : Cases) {
        const TCommandLine Got = ParseCommandLine(Case.Args);
        // Names the case by its first argument, or "(none)" for the empty list, which has no
        // element 0.
        SCOPED_TRACE(Case.Args.empty() ? std::string("(none)") : Case.Args[0]);
        EXPECT_EQ(Got.Action, Case.Action);
        EXPECT_EQ(Got.File, Case.File);
        EXPECT_EQ(Got.Error, Case.Error);
    }
}

TEST(CommandLineTest, UsageAndVersionTexts) {
    EXPECT_EQ(VersionText(), "Tarvix 1.81\n");
    EXPECT_EQ(UsageText().rfind("Usage: tarvix [FILE.dbh]\n", 0), 0u);
}

} // namespace
