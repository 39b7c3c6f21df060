// Memory of the collection searched last (see SearchMemory.h).
#include "search/SearchMemory.h"

#include "hadith/HadithHelper.h"

const std::vector<std::string>* TSearchMemory::TextsOf(const THadithHelper& Collection) const {
    if (FSerial == 0 || FSerial != Collection.Serial() ||
        FTexts.size() != static_cast<size_t>(Collection.HadithCount()))
        return nullptr;
    return &FTexts;
}

void TSearchMemory::Keep(const THadithHelper& Collection, std::vector<std::string> Texts) {
    FTexts = std::move(Texts);
    FSerial = Collection.Serial();
}

void TSearchMemory::Clear() {
    FSerial = 0;
    std::vector<std::string>().swap(FTexts);
}
