// A main document (*.dbi): its header and body as the page builder gets them.
#include "scripture/MainDoc.h"

#include "FuzzSupport.h"
#include "data/Verification.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    ResetVerification();
    const std::string File = FuzzWriteFile("Fuzz.dbi", FuzzFileBytes(Data, Size, 8));
    TMainDoc Doc(File);
    Doc.BodyText();
    return 0;
}
