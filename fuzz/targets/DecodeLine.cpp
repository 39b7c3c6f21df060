// DecodeLine and the Base64 text form: any text either deciphers or raises
// the Base64 error, and both directions give back what they were given.
#include "FuzzSupport.h"
#include "data/LineCipher.h"
#include "base/TxError.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    if (Size < 2)
        return 0;
    int Index = 0;
    std::memcpy(&Index, Data, 2);
    const std::string Text(reinterpret_cast<const char*>(Data) + 2, Size - 2);
    try {
        DecodeLine(Text, Index);
        Base64Decode(Text);
    } catch (const ETxError&) {
    }
    if (Base64Decode(Base64Encode(Text)) != Text)
        std::abort();
    if (DecodeLine(EncodeLine(Text, Index), Index) != Text)
        std::abort();
    return 0;
}
