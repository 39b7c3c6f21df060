// The recitation index (QRemoteAud.dbx) and the verse file names it gives.
#include "FuzzSupport.h"
#include "data/Verification.h"
#include "online/RemoteAudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    ResetVerification();
    FuzzWriteFile("QRemoteAud.dbx", FuzzFileBytes(Data, Size, 0));
    TQRemoteAudio Audio;
    Audio.LoadAudioIndex();
    for (int Chapter : {0, 1, 2, 114, 115})
        for (int Verse : {0, 1, 7, 286, 287})
            Audio.CachePath(Audio.VerseFileName(Chapter, Verse));
    return 0;
}
