// A library-sized collection for the benchmarks: 20,000 hadiths with an
// Arabic text and its English rendering, of realistic lengths (100 B to
// 8 KB), a few verse tags, spread over categories. Generated from a fixed
// seed, so every run and every machine builds the same file.
#pragma once

#include <string>
#include <vector>

inline constexpr int LibraryHadithCount = 20000;

struct TLibraryCollectionOptions {
    std::string ID = "LIBRARY";
    std::string Name = "Library Collection";
    // Empty: the hadiths spread over a realistic set of categories.
    std::string SingleCategory;
    // The first this many hadiths of the library (the same texts).
    int HadithCount = LibraryHadithCount;
};

// Writes the collection file; false when it cannot be written.
bool WriteLibraryCollection(const std::string& FileName, const TLibraryCollectionOptions& Options);

// Peak resident memory of this process so far, in megabytes.
double PeakResidentMegabytes();
