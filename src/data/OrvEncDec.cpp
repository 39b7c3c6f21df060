// The cipher component of the line cipher (see OrvEncDec.h).
#include "data/OrvEncDec.h"

#include <cryptopp/misc.h>
#include <cryptopp/ripemd.h>

#include <algorithm>
#include <cstring>

// Wipes the IV and the feedback register when the component goes away; the state held inside
// FCipher is not touched here.
TOrvEncDec::~TOrvEncDec() {
    CryptoPP::SecureWipeBuffer(FIV.data(), FIV.size());
    CryptoPP::SecureWipeBuffer(FFeedback.data(), FFeedback.size());
}

void TOrvEncDec::InitKey(const std::string& KeyString) {
    InitKey(KeyString.data(), KeyString.size());
}

// The key string is hashed to 32 bytes and the whole digest becomes the Blowfish key. The digest
// buffer is wiped once SetKey has it. StartFeedback must come last, because the IV is enciphered
// under the new key.
void TOrvEncDec::InitKey(const char* KeyString, size_t Length) {
    static_assert(CryptoPP::RIPEMD256::DIGESTSIZE == 32, "the key is the whole digest");
    uint8_t Key[CryptoPP::RIPEMD256::DIGESTSIZE];
    CryptoPP::RIPEMD256().CalculateDigest(Key, reinterpret_cast<const uint8_t*>(KeyString), Length);
    FCipher.SetKey(Key, sizeof Key);
    CryptoPP::SecureWipeBuffer(Key, sizeof Key);
    StartFeedback();
}

// Hashes up to four key strings per pass into the rows of Keys and keys their ciphers together
// through TBlowfish::SetKeys. For example, Count 6 gives a pass of 4 and then a pass of 2. Each
// component gets its IV only after its own cipher is keyed. The single wipe at the end covers
// every row used.
void TOrvEncDec::InitKeys(TOrvEncDec* const* Items, const std::string* KeyStrings, size_t Count) {
    constexpr size_t Group = 4;
    constexpr size_t DigestSize = CryptoPP::RIPEMD256::DIGESTSIZE;
    uint8_t Keys[Group][DigestSize];
    for (size_t First = 0; First < Count; First += Group) {
        const size_t N = std::min(Group, Count - First);
        TBlowfish* Ciphers[Group];
        const uint8_t* KeyOf[Group];
        size_t Lengths[Group];
        for (size_t i = 0; i < N; ++i) {
            const std::string& K = KeyStrings[First + i];
            CryptoPP::RIPEMD256().CalculateDigest(
                Keys[i], reinterpret_cast<const uint8_t*>(K.data()), K.size());
            Ciphers[i] = &Items[First + i]->FCipher;
            KeyOf[i] = Keys[i];
            Lengths[i] = DigestSize;
        }
        TBlowfish::SetKeys(Ciphers, KeyOf, Lengths, N);
        for (size_t i = 0; i < N; ++i)
            Items[First + i]->StartFeedback();
    }
    CryptoPP::SecureWipeBuffer(&Keys[0][0], sizeof Keys);
}

void TOrvEncDec::StartFeedback() {
    FIV.fill(0xFF);
    FCipher.EncryptBlock(FIV.data(), FIV.data());
    FFeedback = FIV;
}

// Per block: C = E(P xor F), then F becomes F xor C. Resetting F to the IV on each call makes
// every line independent of the ones before it.
void TOrvEncDec::Encode(uint8_t* Data, size_t Length) {
    FFeedback = FIV;
    size_t i = 0;
    for (; i + BlockSize <= Length; i += BlockSize) {
        TBlock P;
        for (size_t k = 0; k < BlockSize; ++k)
            P[k] = Data[i + k] ^ FFeedback[k];
        FCipher.EncryptBlock(P.data(), Data + i);
        for (size_t k = 0; k < BlockSize; ++k)
            FFeedback[k] ^= Data[i + k];
    }
    FinishPartial(Data + i, Length - i);
}

// C is copied before the in-place decryption overwrites it. P = D(C) xor F, and F is updated with
// the same C as in Encode, so both directions keep the register in step.
void TOrvEncDec::Decode(uint8_t* Data, size_t Length) {
    FFeedback = FIV;
    size_t i = 0;
    for (; i + BlockSize <= Length; i += BlockSize) {
        TBlock C;
        std::memcpy(C.data(), Data + i, BlockSize);
        FCipher.DecryptBlock(C.data(), Data + i);
        for (size_t k = 0; k < BlockSize; ++k) {
            Data[i + k] ^= FFeedback[k];
            FFeedback[k] ^= C[k];
        }
    }
    FinishPartial(Data + i, Length - i);
}

// For a 13-byte input, one whole block goes through the loop and the last 5 bytes are XORed with
// the first 5 bytes of E(F). Because only XOR touches the data, this step is the same for Encode
// and Decode.
void TOrvEncDec::FinishPartial(uint8_t* Data, size_t Rest) {
    if (Rest == 0)
        return;
    TBlock B;
    FCipher.EncryptBlock(FFeedback.data(), B.data());
    for (size_t k = 0; k < Rest; ++k)
        Data[k] ^= B[k];
    for (size_t k = 0; k < BlockSize; ++k)
        FFeedback[k] ^= B[k];
}
