// The settings file: read into the settings record, written back, and read
// again: a save must keep every value it was given.
#include "FuzzSupport.h"
#include "base/Prefs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    const std::string File =
        FuzzWriteFile("Tarvix.ini", std::string(reinterpret_cast<const char*>(Data), Size));
    LoadPrefs(File);
    const TTxPrefs Read = AppPrefs;
    if (!SavePrefs(File))
        std::abort();
    LoadPrefs(File);
    if (AppPrefs != Read)
        std::abort(); // a value changed on its way through the file
    return 0;
}
