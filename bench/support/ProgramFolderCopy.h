// A private program folder for a benchmark of the program: a temporary
// folder holding a copy of the built content (without the built programs),
// to which a benchmark adds its own collections.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TBenchProgramFolder {
public:
    // Folder stays empty when no temporary folder can be made or the content
    // has not been built.
    explicit TBenchProgramFolder(const std::string& Prefix) {
        namespace fs = std::filesystem;
        std::string Pattern = (fs::temp_directory_path() / (Prefix + "-XXXXXX")).string();
        if (!mkdtemp(Pattern.data()))
            return;
        FRoot = Pattern;
        const fs::path Dist(TARVIX_BENCH_DIST_DIR);
        if (!fs::exists(Dist / "Fenwir_English.dbh"))
            return;
        for (const fs::directory_entry& E : fs::directory_iterator(Dist))
            if (E.path().filename().string().rfind("tarvix", 0) != 0)
                fs::copy(E.path(), Pattern + "/" + E.path().filename().string(),
                         fs::copy_options::recursive);
        Folder = Pattern + "/";
    }
    ~TBenchProgramFolder() {
        std::error_code Ignored;
        if (!FRoot.empty())
            std::filesystem::remove_all(FRoot, Ignored);
    }
    TBenchProgramFolder(const TBenchProgramFolder&) = delete;
    TBenchProgramFolder& operator=(const TBenchProgramFolder&) = delete;

    std::string Folder; // with a trailing "/"

private:
    std::string FRoot;
};
