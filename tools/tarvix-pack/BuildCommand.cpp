// "build": turns the content sources into every content file of the program
// folder and, on request, the header of the fingerprints the program expects.
#include "ContentBuild.h"
#include "PackCommand.h"
#include "base/TextUtils.h"
#include "base/TxError.h"

#include <filesystem>
#include <iostream>

namespace {

// Reads the options, builds every content file and writes them under --out. It prints one line per
// file, then writes the fingerprints header if one was asked for. Errors leave by exception, so a
// normal end always returns 0.
int RunBuild(const TArgs& Given) {
    TArgs Args = Given;
    TBuildOptions Options;
    const std::string OutDir = TakeOption(Args, "--out");
    Options.SourcesDir = TakeOption(Args, "--sources", "content");
    Options.PackageDir = TakeOption(Args, "--npm");
    Options.MonajatDatabase = TakeOption(Args, "--monajat");
    const std::string Header = TakeOption(Args, "--fingerprints-header");
    // Whatever the TakeOption calls did not consume is an argument this command does not know.
    if (!Args.empty())
        throw EUsage{"unexpected argument \"" + Args[0] + "\""};
    if (OutDir.empty())
        throw EUsage{"--out DIR is required"};
    // Trailing slashes are dropped but a lone "/" is kept. For example, "content//" becomes
    // "content".
    while (Options.SourcesDir.size() > 1 && Options.SourcesDir.back() == '/')
        Options.SourcesDir.pop_back();

    const TContentBuild Build = BuildContent(Options);
    WriteContent(Build, OutDir);
    for (const TBuiltFile& File : Build.Files)
        std::cout << File.Path << ": " << File.Bytes.size() << " bytes, " << File.Summary
                  << ", fingerprint " << File.Fingerprint << '\n';
    if (!Header.empty()) {
        std::error_code Error;
        // The error_code form lets a failure here turn into the same ETxError as a failed write.
        std::filesystem::create_directories(std::filesystem::path(Header).parent_path(), Error);
        if (Error || !WriteFileIfChanged(Header, FingerprintsHeaderText(Build)))
            throw ETxError("cannot write \"" + Header + "\"");
        std::cout << "fingerprints: " << Header << '\n';
    }
    return 0;
}

// Registers the command under "build" with its usage line when the program starts.
TPackCommandRegistrar Register("build",
                               "build --out DIR [--sources DIR] [--npm DIR] [--monajat FILE] "
                               "[--fingerprints-header FILE]",
                               RunBuild);

} // namespace
