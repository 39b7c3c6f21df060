// Reference line cipher (see ReferenceCipher.h).
#include "support/ReferenceCipher.h"

#include "data/LineCipher.h"
#include "base/TxError.h"

#include <cryptopp/blowfish.h>
#include <cryptopp/ripemd.h>

#include <cstdint>

namespace {

// A line's key material: 32 bytes hold a RIPEMD-256 digest, 8 bytes one Blowfish block.
struct TReferenceKey {
    uint8_t Key[32];
    uint8_t IV[8];
};

// Hashes the line's key string into the Blowfish key, then enciphers a block of 0xFF bytes under
// that key to get the starting feedback, so both depend only on the line index.
TReferenceKey KeyFor(int LineIndex) {
    TReferenceKey K;
    const std::string KeyString = ReferenceKeyString(LineIndex);
    CryptoPP::RIPEMD256().CalculateDigest(K.Key, reinterpret_cast<const uint8_t*>(KeyString.data()),
                                          KeyString.size());
    const uint8_t Ones[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    CryptoPP::Blowfish::Encryption(K.Key, sizeof K.Key).ProcessBlock(Ones, K.IV);
    return K;
}

// -1 skipped, -2 '=', -3 anything else.
int Base64Value(unsigned char C) {
    if (C >= 'A' && C <= 'Z')
        return C - 'A';
    if (C >= 'a' && C <= 'z')
        return C - 'a' + 26;
    if (C >= '0' && C <= '9')
        return C - '0' + 52;
    if (C == '+')
        return 62;
    if (C == '/')
        return 63;
    if (C == '=')
        return -2;
    // Whitespace, quotes and bracketing or separator punctuation are dropped before decoding
    // rather than rejected.
    const std::string Skipped = " $()[]{},;:-_\\*\"'\t\n\r";
    return Skipped.find(static_cast<char>(C)) != std::string::npos ? -1 : -3;
}

} // namespace

std::string ReferenceKeyString(int LineIndex) {
    // Multiplied in 64 bits, then the low 32 bits are read as signed: index 3 gives 2358, while
    // index 3000000 gives 2358000000, which wraps to -1936967296.
    const int64_t Wide = int64_t(LineIndex) * 786;
    const int32_t N = static_cast<int32_t>(static_cast<uint32_t>(Wide & 0xFFFFFFFF));
    std::string KeyString = KeyTemplate();
    KeyString.replace(KeyString.find("%d"), 2, std::to_string(N));
    return KeyString;
}

// Chains each full 8-byte block: XOR with the feedback, encipher, then the feedback becomes the
// ciphertext XOR the old feedback; ReferenceDecodeLine undoes these steps.
std::string ReferenceEncipher(const std::string& Plain, int LineIndex) {
    const TReferenceKey K = KeyFor(LineIndex);
    CryptoPP::Blowfish::Encryption E(K.Key, sizeof K.Key);
    uint8_t F[8];
    std::copy(K.IV, K.IV + 8, F);
    std::string S = MirrorChars(Plain);
    size_t i = 0;
    for (; i + 8 <= S.size(); i += 8) {
        uint8_t P[8], C[8];
        for (int k = 0; k < 8; ++k)
            P[k] = uint8_t(S[i + k]) ^ F[k];
        E.ProcessBlock(P, C);
        for (int k = 0; k < 8; ++k) {
            S[i + k] = char(C[k]);
            F[k] = C[k] ^ F[k];
        }
    }
    // A tail shorter than a block is XORed with the enciphered feedback, so the output keeps the
    // input's length.
    if (i < S.size()) {
        uint8_t B[8];
        E.ProcessBlock(F, B);
        for (size_t k = 0; i + k < S.size(); ++k)
            S[i + k] = char(uint8_t(S[i + k]) ^ B[k]);
    }
    return S;
}

std::string ReferenceDecodeLine(const std::string& Line, int LineIndex) {
    if (Line.empty())
        return std::string();
    std::string S = ReferenceBase64Decode(Line);
    const TReferenceKey K = KeyFor(LineIndex);
    CryptoPP::Blowfish::Encryption E(K.Key, sizeof K.Key);
    // Full blocks need the decryption schedule, but the tail uses the encryption one, as when
    // enciphering.
    CryptoPP::Blowfish::Decryption D(K.Key, sizeof K.Key);
    uint8_t F[8];
    std::copy(K.IV, K.IV + 8, F);
    size_t i = 0;
    for (; i + 8 <= S.size(); i += 8) {
        uint8_t C[8], P[8];
        for (int k = 0; k < 8; ++k)
            C[k] = uint8_t(S[i + k]);
        D.ProcessBlock(C, P);
        for (int k = 0; k < 8; ++k) {
            S[i + k] = char(P[k] ^ F[k]);
            F[k] ^= C[k];
        }
    }
    if (i < S.size()) {
        uint8_t B[8];
        E.ProcessBlock(F, B);
        for (size_t k = 0; i + k < S.size(); ++k)
            S[i + k] = char(uint8_t(S[i + k]) ^ B[k]);
    }
    // MirrorChars comes last here, matching its first place in ReferenceEncipher.
    return MirrorChars(S);
}

std::string ReferenceBase64Decode(const std::string& Text) {
    std::string Clean;
    for (unsigned char C : Text) {
        const int V = Base64Value(C);
        if (V == -3)
            throw ETxError("Base64 decoding error: invalid character");
        if (V != -1)
            Clean += static_cast<char>(C);
    }
    // Missing padding is supplied, so "QQ" decodes like "QQ==".
    while (Clean.size() % 4 != 0)
        Clean += '=';
    std::string Result;
    size_t Pads = 0;
    for (size_t i = 0; i < Clean.size(); i += 4) {
        uint32_t V = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int D = Base64Value(static_cast<unsigned char>(Clean[i + k]));
            // Each '=' adds six zero bits and one byte to drop: "QQ==" builds 0x410000, three
            // bytes, then two are dropped, leaving "A".
            if (D == -2) {
                ++Pads;
                V <<= 6;
            } else {
                V = (V << 6) | static_cast<uint32_t>(D);
            }
        }
        Result += static_cast<char>((V >> 16) & 0xFF);
        Result += static_cast<char>((V >> 8) & 0xFF);
        Result += static_cast<char>(V & 0xFF);
    }
    // Padding is counted over the whole text, and more pads than bytes yields an empty result.
    Result.resize(Pads >= Result.size() ? 0 : Result.size() - Pads);
    return Result;
}
