// The prepared texts of the collection searched last, kept in memory so a
// repeated search in it only matches. Only one collection is held: a search
// of another one replaces it. The texts stay within a budget and are given
// back when the system runs short of memory. Never written anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class THadithHelper;

class TSearchMemory {
public:
    static constexpr size_t DefaultBudget = size_t(256) << 20;
    // Free memory below this, the texts are given back.
    static constexpr uint64_t LowMemory = uint64_t(128) << 20;

    explicit TSearchMemory(size_t Budget = DefaultBudget) : FBudget(Budget) {}

    // The prepared texts of hadiths 1..HadithCount of Collection, or null
    // when this memory does not hold them.
    const std::vector<std::string>* TextsOf(const THadithHelper& Collection) const;
    // Keeps Texts unless they exceed the budget or a quarter of the free
    // memory (AvailableBytes, 0: unknown); whatever was held goes either way.
    void Keep(const THadithHelper& Collection, std::vector<std::string> Texts,
              uint64_t AvailableBytes);
    void Keep(const THadithHelper& Collection, std::vector<std::string> Texts);
    void Clear();
    bool Empty() const { return FSerial == 0; }

    size_t Budget() const { return FBudget; }
    // Bytes of text held.
    size_t Bytes() const { return FBytes; }
    // Gives the texts back when free memory (0: unknown) falls below
    // LowMemory; true when it did.
    bool ReleaseIfMemoryLow(uint64_t AvailableBytes);

private:
    size_t FBudget;
    uint64_t FSerial = 0; // of the collection held; 0: none
    size_t FBytes = 0;
    std::vector<std::string> FTexts;
};

// The memory the system can still give without swapping (MemAvailable of
// /proc/meminfo); 0 when it cannot be read.
uint64_t AvailableMemoryBytes();
