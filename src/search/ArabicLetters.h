// The Arabic letters the folding, the index key and the word forms name.
#pragma once

namespace ArabicLetters {

constexpr char32_t Hamza = 0x0621;
constexpr char32_t Alef = 0x0627;
constexpr char32_t Beh = 0x0628;
constexpr char32_t TehMarbuta = 0x0629;
constexpr char32_t Tatweel = 0x0640;
constexpr char32_t Feh = 0x0641;
constexpr char32_t Kaf = 0x0643;
constexpr char32_t Lam = 0x0644;
constexpr char32_t Noon = 0x0646;
constexpr char32_t Heh = 0x0647;
constexpr char32_t Waw = 0x0648;
constexpr char32_t AlefMaksura = 0x0649;
constexpr char32_t Yeh = 0x064A;
constexpr char32_t SuperscriptAlef = 0x0670;
constexpr char32_t AlefWasla = 0x0671;

} // namespace ArabicLetters
