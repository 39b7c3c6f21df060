// The line cipher: per-line keying from the key template, Blowfish in the
// content files' own chaining mode, and the Base64 text form of a line.
#include "data/LineCipher.h"

#include "data/OrvEncDec.h"
#include "base/TextUtils.h"
#include "base/TxError.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Provisioning data of the content files: files open only with the template
// they were made with, so this value must never change. A plain array, so it
// is ready before any static initialiser of another file calls the cipher.
constexpr char ScrambledTemplate[] =
    "174219234161185216236244188198226233172213187250175215231245177200249235189203193167"
    "197230254180205237223178211252232169206";

constexpr int32_t KeyMultiplier = 786;

// Built on first use; a function-local static, so threads that decipher
// at once all see it whole.
const std::string& KeyTemplateStore() {
    static const std::string Template =
        MirrorChars(ReverseText(DecodeTriplets(ScrambledKeyTemplate())));
    return Template;
}

// Every line re-keys the cipher, so each thread that deciphers has its own.
TOrvEncDec& EncDec() {
    thread_local TOrvEncDec Cipher;
    return Cipher;
}

// The standard printf-like formatting of the template with one integer.
// The template holds exactly one "%d"; a "%%" would stand for a '%'.
std::string FormatKey(const std::string& Pattern, int32_t N) {
    std::string Result;
    Result.reserve(Pattern.size() + 12);
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern[i] == '%' && i + 1 < Pattern.size()) {
            if (Pattern[i + 1] == 'd') {
                Result += std::to_string(N);
                ++i;
                continue;
            }
            if (Pattern[i + 1] == '%') {
                Result += '%';
                ++i;
                continue;
            }
        }
        Result += Pattern[i];
    }
    return Result;
}

// Signed 32-bit product with wrap-around, as the data files were made.
int32_t KeyNumber(int LineIndex) {
    const uint32_t Product =
        static_cast<uint32_t>(LineIndex) * static_cast<uint32_t>(KeyMultiplier);
    int32_t N;
    std::memcpy(&N, &Product, sizeof N);
    return N;
}

void KeyForLine(int LineIndex) {
    EncDec().InitKey(FormatKey(KeyTemplateStore(), KeyNumber(LineIndex)));
}

// Components of DecodeLines, keyed together; per thread as EncDec().
constexpr size_t LineGroup = 4;
std::array<TOrvEncDec, LineGroup>& GroupEncDec() {
    thread_local std::array<TOrvEncDec, LineGroup> Ciphers;
    return Ciphers;
}

void MirrorInPlace(std::string& Text) {
    for (char& C : Text) {
        const unsigned char Code = static_cast<unsigned char>(C);
        if (Code >= 32)
            C = static_cast<char>(287 - Code);
    }
}

constexpr char Base64Chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// What a character is to the decoder: a digit value 0-63, or one of these.
enum : uint8_t { B64Pad = 64, B64Skip = 65, B64Bad = 66 };

constexpr std::array<uint8_t, 256> MakeBase64Table() {
    std::array<uint8_t, 256> Table{};
    for (auto& Entry : Table)
        Entry = B64Bad;
    for (uint8_t i = 0; i < 64; ++i)
        Table[static_cast<uint8_t>(Base64Chars[i])] = i;
    Table['='] = B64Pad;
    for (char C : {' ', '$', '(', ')',  '[', ']', '{',  '}',  ',',  ';',
                   ':', '-', '_', '\\', '*', '"', '\'', '\t', '\n', '\r'})
        Table[static_cast<uint8_t>(C)] = B64Skip;
    return Table;
}

constexpr std::array<uint8_t, 256> Base64Table = MakeBase64Table();

} // namespace

std::string Base64Encode(const std::string& Bytes) {
    std::string Result;
    Result.reserve((Bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= Bytes.size(); i += 3) {
        const uint32_t V = (uint32_t(uint8_t(Bytes[i])) << 16) |
                           (uint32_t(uint8_t(Bytes[i + 1])) << 8) | uint8_t(Bytes[i + 2]);
        Result += Base64Chars[(V >> 18) & 63];
        Result += Base64Chars[(V >> 12) & 63];
        Result += Base64Chars[(V >> 6) & 63];
        Result += Base64Chars[V & 63];
    }
    const size_t Rest = Bytes.size() - i;
    if (Rest > 0) {
        uint32_t V = uint32_t(uint8_t(Bytes[i])) << 16;
        if (Rest == 2)
            V |= uint32_t(uint8_t(Bytes[i + 1])) << 8;
        Result += Base64Chars[(V >> 18) & 63];
        Result += Base64Chars[(V >> 12) & 63];
        Result += Rest == 2 ? Base64Chars[(V >> 6) & 63] : '=';
        Result += '=';
    }
    return Result;
}

std::string Base64Decode(const std::string& Text) {
    // One pass. Skipped characters go; every '=' counts as a zero digit and
    // shortens the output by one byte, wherever it stands; the text is
    // completed with '=' to whole groups; a text of pads alone gives nothing.
    std::string Result(Text.size() / 4 * 3 + 3, '\0');
    char* Out = Result.data();
    uint32_t V = 0;
    int Digits = 0;
    size_t Pads = 0;
    for (const char Char : Text) {
        const uint8_t D = Base64Table[static_cast<uint8_t>(Char)];
        if (D < 64) {
            V = (V << 6) | D;
        } else if (D == B64Skip) {
            continue;
        } else if (D == B64Pad) {
            V <<= 6;
            ++Pads;
        } else {
            throw ETxError("Base64 decoding error: invalid character");
        }
        if (++Digits == 4) {
            *Out++ = static_cast<char>(V >> 16);
            *Out++ = static_cast<char>(V >> 8);
            *Out++ = static_cast<char>(V);
            V = 0;
            Digits = 0;
        }
    }
    if (Digits > 0) {
        V <<= 6 * (4 - Digits);
        Pads += static_cast<size_t>(4 - Digits);
        *Out++ = static_cast<char>(V >> 16);
        *Out++ = static_cast<char>(V >> 8);
        *Out++ = static_cast<char>(V);
    }
    const size_t Size = static_cast<size_t>(Out - Result.data());
    Result.resize(Pads >= Size ? 0 : Size - Pads);
    return Result;
}

// ---- the line routines ------------------------------------------------------

void InitLineCipher() {
    KeyTemplateStore();
}

const std::string& KeyTemplate() {
    return KeyTemplateStore();
}

const std::string& ScrambledKeyTemplate() {
    static const std::string Digits = ScrambledTemplate;
    return Digits;
}

std::string DecodeLine(const std::string& Text, int LineIndex) {
    if (Text.empty())
        return std::string();
    std::string Bytes = Base64Decode(Text);
    KeyForLine(LineIndex);
    EncDec().Decode(reinterpret_cast<uint8_t*>(Bytes.data()), Bytes.size());
    MirrorInPlace(Bytes);
    return Bytes;
}

void DecodeLines(TLineToDecode* Lines, size_t Count) {
    std::array<TOrvEncDec, LineGroup>& Ciphers = GroupEncDec();
    for (size_t First = 0; First < Count; First += LineGroup) {
        const size_t End = std::min(Count, First + LineGroup);
        // Lines with bytes to decipher, keyed together below.
        TLineToDecode* Keyed[LineGroup];
        std::string Keys[LineGroup];
        size_t N = 0;
        for (size_t i = First; i < End; ++i) {
            TLineToDecode& Line = Lines[i];
            Line.Plain.clear();
            Line.Error = nullptr;
            if (!Line.Text || Line.Text->empty())
                continue;
            try {
                Line.Plain = Base64Decode(*Line.Text);
            } catch (...) {
                Line.Error = std::current_exception();
                continue;
            }
            Keys[N] = FormatKey(KeyTemplateStore(), KeyNumber(Line.LineIndex));
            Keyed[N++] = &Line;
        }
        TOrvEncDec* Items[LineGroup];
        for (size_t i = 0; i < N; ++i)
            Items[i] = &Ciphers[i];
        TOrvEncDec::InitKeys(Items, Keys, N);
        for (size_t i = 0; i < N; ++i) {
            std::string& Bytes = Keyed[i]->Plain;
            Ciphers[i].Decode(reinterpret_cast<uint8_t*>(Bytes.data()), Bytes.size());
            MirrorInPlace(Bytes);
        }
    }
}

void DecodeLinesInPlace(std::vector<std::string>& Lines, int FirstIndex) {
    // One keying group at a time: after a damaged line at most the rest of
    // its group is deciphered in vain (a damaged file costs no more than the
    // loop did), and the results go back in line order so that a failing line
    // stops the writing where a loop would.
    constexpr size_t Chunk = LineGroup;
    std::array<TLineToDecode, Chunk> Work;
    for (size_t First = 0; First < Lines.size(); First += Chunk) {
        const size_t Count = std::min(Chunk, Lines.size() - First);
        for (size_t i = 0; i < Count; ++i) {
            Work[i].Text = &Lines[First + i];
            Work[i].LineIndex = FirstIndex + static_cast<int>(First + i);
        }
        DecodeLines(Work.data(), Count);
        for (size_t i = 0; i < Count; ++i) {
            if (Work[i].Error)
                std::rethrow_exception(Work[i].Error);
            Lines[First + i] = std::move(Work[i].Plain);
        }
    }
}

std::string EncodeLine(const std::string& Text, int LineIndex) {
    if (Text.empty())
        return std::string();
    KeyForLine(LineIndex);
    std::string Bytes = MirrorChars(Text);
    EncDec().Encode(reinterpret_cast<uint8_t*>(Bytes.data()), Bytes.size());
    return Base64Encode(Bytes);
}

std::string MirrorChars(const std::string& Text) {
    std::string Result = Text;
    MirrorInPlace(Result);
    return Result;
}

std::string DecodeTriplets(const std::string& Digits) {
    std::string Result;
    if (Digits.size() < 3 || Digits.size() % 3 != 0)
        return Result;
    Result.reserve(Digits.size() / 3);
    for (size_t i = 0; i < Digits.size(); i += 3) {
        const std::string Group = Digits.substr(i, 3);
        const int Code = StrToInt(Group);
        Result += static_cast<char>(static_cast<unsigned char>(Code & 0xFF));
    }
    return Result;
}
