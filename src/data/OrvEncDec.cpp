// The cipher component of the line cipher (see OrvEncDec.h).
#include "data/OrvEncDec.h"

#include <cryptopp/misc.h>
#include <cryptopp/ripemd.h>

#include <cstring>

TOrvEncDec::~TOrvEncDec() {
    CryptoPP::SecureWipeBuffer(FIV.data(), FIV.size());
    CryptoPP::SecureWipeBuffer(FFeedback.data(), FFeedback.size());
}

void TOrvEncDec::InitKey(const std::string& KeyString) {
    InitKey(KeyString.data(), KeyString.size());
}

void TOrvEncDec::InitKey(const char* KeyString, size_t Length) {
    static_assert(CryptoPP::RIPEMD256::DIGESTSIZE == 32, "the key is the whole digest");
    uint8_t Key[CryptoPP::RIPEMD256::DIGESTSIZE];
    CryptoPP::RIPEMD256().CalculateDigest(Key, reinterpret_cast<const uint8_t*>(KeyString), Length);
    FCipher.SetKey(Key, sizeof Key);
    CryptoPP::SecureWipeBuffer(Key, sizeof Key);
    FIV.fill(0xFF);
    FCipher.EncryptBlock(FIV.data(), FIV.data());
    FFeedback = FIV;
}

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
