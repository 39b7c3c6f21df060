// The bookmarks file as the program reads it at its first use, and the
// promise that writing the list back loses nothing of what was read.
#include "FuzzSupport.h"
#include "base/TxError.h"
#include "bookmarks/BookmarkList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    FuzzWriteFile(BookmarksFileName, FuzzFileBytes(Data, Size, 0));
    TBookmarkList List(FuzzFolder());
    try {
        List.LoadMainFile();
    } catch (const ETxError&) {
        return 0; // reported; the damaged file is kept aside before any save
    }
    const std::string Export = FuzzFolder() + "Export.cbk";
    List.ExportBookmarks(Export);
    const TBookmarkFileContent Again = TBookmarkList::ReadBookmarkFile(Export);
    if (!Again.SkippedLines.empty() || Again.Records != List.Items())
        std::abort(); // a saved list reads back different
    return 0;
}
