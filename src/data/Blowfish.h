// Blowfish with a key schedule that serves both directions: deciphering runs
// the same P-array backwards, so a line is keyed once, not once per direction.
#pragma once

#include <cstddef>
#include <cstdint>

class TBlowfish {
public:
    static constexpr size_t BlockSize = 8;
    static constexpr size_t MaxKeyLength = 56;

    TBlowfish() = default;
    TBlowfish(const TBlowfish&) = delete;
    TBlowfish& operator=(const TBlowfish&) = delete;
    // Key schedules are key material.
    ~TBlowfish();

    // Key is 1 to MaxKeyLength bytes; longer keys use their first MaxKeyLength.
    void SetKey(const uint8_t* Key, size_t Length);
    // Keys Count ciphers, each as SetKey would. One schedule is a chain of
    // dependent table look-ups; several run side by side keep the processor
    // busy while each waits, so a group keys faster than one at a time.
    static void SetKeys(TBlowfish* const* Ciphers, const uint8_t* const* Keys,
                        const size_t* Lengths, size_t Count);
    // Blocks are big-endian word pairs; In and Out may be the same.
    void EncryptBlock(const uint8_t* In, uint8_t* Out) const;
    void DecryptBlock(const uint8_t* In, uint8_t* Out) const;

private:
    template <size_t N>
    static void SetKeysSideBySide(TBlowfish* const* Ciphers, const uint8_t* const* Keys,
                                  const size_t* Lengths);
    void StartSchedule(const uint8_t* Key, size_t Length);
    void Encrypt(uint32_t& L, uint32_t& R) const;
    uint32_t F(uint32_t X) const {
        return ((FS[X >> 24] + FS[256 + ((X >> 16) & 0xFF)]) ^ FS[512 + ((X >> 8) & 0xFF)]) +
               FS[768 + (X & 0xFF)];
    }

    uint32_t FP[18] = {};
    uint32_t FS[4 * 256] = {};
};
