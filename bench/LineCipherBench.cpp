// Line cipher throughput: whole DecodeLine calls for three line lengths, and
// the per-line key set-up alone, whose share of a call these figures show.
#include "data/LineCipher.h"
#include "data/OrvEncDec.h"

#include <benchmark/benchmark.h>
#include <cryptopp/blowfish.h>
#include <cryptopp/ripemd.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string PlainLine(size_t Length) {
    std::string Text;
    for (size_t i = 0; i < Length; ++i)
        Text += static_cast<char>('!' + (i * 11) % 90);
    return Text;
}

void BM_DecodeLine(benchmark::State& State) {
    const size_t Length = static_cast<size_t>(State.range(0));
    const int Index = 1234;
    const std::string Line = EncodeLine(PlainLine(Length), Index);
    for (auto _ : State)
        benchmark::DoNotOptimize(DecodeLine(Line, Index));
    State.SetItemsProcessed(State.iterations());
    State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Length));
}
BENCHMARK(BM_DecodeLine)->Arg(100)->Arg(1000)->Arg(10000);

// Lines deciphered in groups, as a whole-collection run reads them: the time
// per line, to set against BM_DecodeLine and the floor.
void BM_DecodeLines(benchmark::State& State) {
    const size_t Length = static_cast<size_t>(State.range(0));
    constexpr int Count = 64;
    std::vector<std::string> Texts;
    std::vector<TLineToDecode> Lines(Count);
    for (int i = 0; i < Count; ++i)
        Texts.push_back(EncodeLine(PlainLine(Length), 1234 + i));
    for (int i = 0; i < Count; ++i)
        Lines[static_cast<size_t>(i)] = {&Texts[static_cast<size_t>(i)], 1234 + i, {}, nullptr};
    for (auto _ : State) {
        DecodeLines(Lines.data(), Lines.size());
        benchmark::DoNotOptimize(Lines.data());
    }
    State.SetItemsProcessed(State.iterations() * Count);
    State.SetBytesProcessed(State.iterations() * Count * static_cast<int64_t>(Length));
}
BENCHMARK(BM_DecodeLines)->Arg(100)->Arg(1000)->Arg(10000);

void BM_EncodeLine(benchmark::State& State) {
    const size_t Length = static_cast<size_t>(State.range(0));
    const std::string Text = PlainLine(Length);
    for (auto _ : State)
        benchmark::DoNotOptimize(EncodeLine(Text, 1234));
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_EncodeLine)->Arg(100)->Arg(10000);

// What every line pays before its own bytes: digest, enciphering key
// schedule and IV.
void BM_KeySetup(benchmark::State& State) {
    TOrvEncDec Cipher;
    const std::string KeyString = KeyTemplate() + "969924";
    for (auto _ : State) {
        Cipher.InitKey(KeyString);
        benchmark::DoNotOptimize(Cipher.IV());
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_KeySetup);

// A line of a block or more also needs the deciphering schedule.
void BM_KeySetupForDecode(benchmark::State& State) {
    TOrvEncDec Cipher;
    const std::string KeyString = KeyTemplate() + "969924";
    TOrvEncDec::TBlock Block{};
    for (auto _ : State) {
        Cipher.InitKey(KeyString);
        Cipher.Decode(Block.data(), Block.size());
        benchmark::DoNotOptimize(Block);
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_KeySetupForDecode);

// The floor of DecodeLine: what no line can avoid. One digest, one key
// schedule, the line's blocks through the cipher and a bare table Base64
// decode of its text (no skipped characters, no checks).
void BM_DecodeLineFloor(benchmark::State& State) {
    const size_t Length = static_cast<size_t>(State.range(0));
    const std::string Line = EncodeLine(PlainLine(Length), 1234);
    const std::string KeyString = KeyTemplate() + "969924";
    std::array<int8_t, 256> Values;
    Values.fill(0);
    const std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < Alphabet.size(); ++i)
        Values[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    for (auto _ : State) {
        uint8_t Key[32];
        CryptoPP::RIPEMD256().CalculateDigest(
            Key, reinterpret_cast<const uint8_t*>(KeyString.data()), KeyString.size());
        CryptoPP::Blowfish::Decryption Cipher(Key, sizeof Key);
        std::string Bytes(Line.size() / 4 * 3, '\0');
        char* Out = Bytes.data();
        for (size_t i = 0; i + 4 <= Line.size(); i += 4) {
            const uint32_t V = (uint32_t(Values[uint8_t(Line[i])]) << 18) |
                               (uint32_t(Values[uint8_t(Line[i + 1])]) << 12) |
                               (uint32_t(Values[uint8_t(Line[i + 2])]) << 6) |
                               uint32_t(Values[uint8_t(Line[i + 3])]);
            *Out++ = static_cast<char>(V >> 16);
            *Out++ = static_cast<char>(V >> 8);
            *Out++ = static_cast<char>(V);
        }
        uint8_t* Data = reinterpret_cast<uint8_t*>(Bytes.data());
        for (size_t i = 0; i + 8 <= Length; i += 8)
            Cipher.ProcessBlock(Data + i);
        benchmark::DoNotOptimize(Bytes);
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_DecodeLineFloor)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
