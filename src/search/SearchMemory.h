// The prepared texts of the collection searched last, kept in memory so a
// repeated search in it only matches. Only one collection is held: a search
// of another one replaces it. Never written anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class THadithHelper;

class TSearchMemory {
public:
    // The prepared texts of hadiths 1..HadithCount of Collection, or null
    // when this memory does not hold them.
    const std::vector<std::string>* TextsOf(const THadithHelper& Collection) const;
    void Keep(const THadithHelper& Collection, std::vector<std::string> Texts);
    void Clear();
    bool Empty() const { return FSerial == 0; }

private:
    uint64_t FSerial = 0; // of the collection held; 0: none
    std::vector<std::string> FTexts;
};
