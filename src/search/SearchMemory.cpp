// Memory of the collection searched last (see SearchMemory.h).
#include "search/SearchMemory.h"

#include "hadith/HadithHelper.h"

#include <fstream>
#include <sstream>

const std::vector<std::string>* TSearchMemory::TextsOf(const THadithHelper& Collection) const {
    // Serial 0 means nothing is held. The count check refuses texts kept for a collection whose
    // number of hadiths no longer agrees.
    if (FSerial == 0 || FSerial != Collection.Serial() ||
        FTexts.size() != static_cast<size_t>(Collection.HadithCount()))
        return nullptr;
    return &FTexts;
}

void TSearchMemory::Keep(const THadithHelper& Collection, std::vector<std::string> Texts,
                         uint64_t AvailableBytes) {
    // Clearing first means the old texts are gone even when the new ones are refused below.
    Clear();
    size_t Bytes = 0;
    for (const std::string& Text : Texts)
        Bytes += Text.size();
    // For example, with 1 GiB available the limit is 256 MiB, so 300 MiB of text is refused. With
    // 0 (unknown), only the budget applies.
    if (Bytes > FBudget || (AvailableBytes != 0 && Bytes > AvailableBytes / 4))
        return;
    FTexts = std::move(Texts);
    FBytes = Bytes;
    FSerial = Collection.Serial();
}

void TSearchMemory::Keep(const THadithHelper& Collection, std::vector<std::string> Texts) {
    Keep(Collection, std::move(Texts), AvailableMemoryBytes());
}

void TSearchMemory::Clear() {
    FSerial = 0;
    FBytes = 0;
    // Swapping with an empty vector gives the capacity back, which clear alone would keep.
    std::vector<std::string>().swap(FTexts);
}

bool TSearchMemory::ReleaseIfMemoryLow(uint64_t AvailableBytes) {
    // An unknown amount (0) never releases; only a known figure under 128 MiB does.
    if (Empty() || AvailableBytes == 0 || AvailableBytes >= LowMemory)
        return false;
    Clear();
    return true;
}

uint64_t AvailableMemoryBytes() {
    std::ifstream In("/proc/meminfo");
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.rfind("MemAvailable:", 0) != 0)
            continue;
        // Thirteen is the length of "MemAvailable:". The figure is in KiB, so "MemAvailable: 2048
        // kB" gives 2097152.
        std::istringstream Fields(Line.substr(13));
        uint64_t KiB = 0;
        if (Fields >> KiB)
            return KiB * 1024;
        return 0;
    }
    return 0;
}
