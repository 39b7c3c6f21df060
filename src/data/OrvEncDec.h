// The cipher component of the line cipher: Blowfish keyed from a RIPEMD-256
// digest, chained in the content files' own mode. Not reentrant: every line
// re-keys it, so each thread keeps its own.
#pragma once

#include "data/Blowfish.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class TOrvEncDec {
public:
    static constexpr size_t BlockSize = 8;
    using TBlock = std::array<uint8_t, BlockSize>;

    TOrvEncDec() = default;
    TOrvEncDec(const TOrvEncDec&) = delete;
    TOrvEncDec& operator=(const TOrvEncDec&) = delete;
    ~TOrvEncDec();

    // Key = the whole RIPEMD-256 digest of KeyString; IV = E_K(eight 0xFF).
    // One key schedule serves both directions.
    void InitKey(const std::string& KeyString);
    void InitKey(const char* KeyString, size_t Length);
    // Keys Count components at once, each as InitKey(KeyStrings[i]) would.
    static void InitKeys(TOrvEncDec* const* Items, const std::string* KeyStrings, size_t Count);
    // Both work in place; the output is exactly as long as the input and the
    // feedback register starts at the IV for every call.
    void Encode(uint8_t* Data, size_t Length);
    void Decode(uint8_t* Data, size_t Length);

    const TBlock& IV() const { return FIV; }

private:
    void StartFeedback();
    // The final r < 8 bytes: XOR with the first r bytes of E_K(F).
    void FinishPartial(uint8_t* Data, size_t Rest);

    TBlowfish FCipher;
    TBlock FIV{};
    TBlock FFeedback{};
};
