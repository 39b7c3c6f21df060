// Several files that must change together: each is written in full under a
// passing name in its own folder, and only when all are there do they take
// their names. A set destroyed before Commit removes what it wrote; a rename
// that fails in Commit puts back the files already replaced.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TStagedFiles {
public:
    TStagedFiles() = default;
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    // Writes Text for FileName under a passing name, first removing those a
    // writer that has ended left for it; ETxError when it cannot be written.
    void Stage(const std::string& FileName, const std::string& Text);
    // Gives every staged file its name; ETxError, with every target as it
    // was before, when one cannot take it.
    void Commit();

private:
    void Discard();
    // (target, passing name)
    std::vector<std::pair<std::string, std::string>> FFiles;
    bool FCommitted = false;
};
