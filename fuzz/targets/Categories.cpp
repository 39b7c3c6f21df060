// The categories file (HIndex.dbx): reading it and building the main tree.
#include "FuzzSupport.h"
#include "controls/MemoryTree.h"
#include "base/TxError.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CategoryHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    const std::string File = FuzzWriteFile("HIndex.dbx", FuzzFileBytes(Data, Size, 0));
    THadithCatHelper Categories(File, std::string());
    try {
        Categories.LoadCategories();
        TMemoryTree Tree;
        FillMainTree(Tree, TStringList{"Introduction"}, Categories);
        StripCategoryCounts(Tree);
    } catch (const ETxError&) {
        // Reported to the user as a damaged file.
    }
    return 0;
}
