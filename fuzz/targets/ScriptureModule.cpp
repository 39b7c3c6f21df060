// A scripture module file: the resource container, then the verse lines the
// pages and the search read from it.
#include "FuzzSupport.h"
#include "data/Fingerprint.h"
#include "data/Verification.h"
#include "scripture/QuranDLLHelper.h"
#include "scripture/ResourceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    ResetVerification();
    const std::string File =
        FuzzWriteFile("CvModule1.dll", std::string(reinterpret_cast<const char*>(Data), Size));
    TResourceList List;
    ReadResourceList(File, List);
    // The module checks its file's fingerprint first; here it matches, as a
    // made-up file with a made-up fingerprint would.
    TQuranDLLHelper Module(File, FileFingerprint(File, 0), Size % 2 == 0);
    Module.LoadText();
    for (int Chapter : {1, 2, 9, 114})
        for (int Verse : {1, 2, 7, 129, 286}) {
            Module.GetVerseText(Chapter, Verse);
            Module.FindInVerse(Chapter, Verse, "the", Verse % 2 == 0, Verse > 100);
        }
    Module.GetVerseTextByRef("002.255");
    return 0;
}
