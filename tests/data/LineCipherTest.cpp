// The line cipher: the library primitives it is built on, its keying and
// chaining, the Base64 text form, and its behaviour on damaged lines.
#include "data/LineCipher.h"

#include "data/Blowfish.h"
#include "data/OrvEncDec.h"
#include "base/TxError.h"
#include "support/ReferenceCipher.h"

#include <cryptopp/blowfish.h>
#include <cryptopp/ripemd.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Turns each pair of hex digits into one byte, high digit first; a trailing lone digit is ignored.
std::string FromHex(const std::string& Hex) {
    std::string Bytes;
    for (size_t i = 0; i + 1 < Hex.size(); i += 2)
        Bytes += static_cast<char>(std::stoi(Hex.substr(i, 2), nullptr, 16));
    return Bytes;
}

// Lower-case hex, high nibble first, so results compare directly with the lower-case vectors
// below.
std::string ToHex(const uint8_t* Data, size_t Length) {
    static const char Digits[] = "0123456789abcdef";
    std::string Hex;
    for (size_t i = 0; i < Length; ++i) {
        Hex += Digits[Data[i] >> 4];
        Hex += Digits[Data[i] & 15];
    }
    return Hex;
}

// Every byte value from 0 to 255 once, in order, NUL and high bytes included.
std::string AllBytes() {
    std::string Text;
    for (int C = 0; C < 256; ++C)
        Text += static_cast<char>(C);
    return Text;
}

// Printable text of any length: byte i is '!' plus (7i mod 90), so it stays between '!' and 'z'; i
// = 1 gives '(' and i = 13 gives '"'.
std::string Pattern(size_t Length) {
    std::string Text;
    for (size_t i = 0; i < Length; ++i)
        Text += static_cast<char>('!' + (i * 7) % 90);
    return Text;
}

// Small values, both ends of the int range and negatives, so nothing in the line routines may
// assume a small or positive index.
const int Indexes[] = {0, 1, 2, 7, 8, 255, 1000, 2732190, 2732191, 3000000, INT_MAX, -1, INT_MIN};

} // namespace

// ---- library primitives, through the very calls the cipher makes ------------

TEST(CipherPrimitives, Ripemd256StandardVectors) {
    const struct {
        std::string Message, Digest;
    } Cases[] = {
        {"", "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d"},
        {"a", "f9333e45d857f5d90a91bab70a1eba0cfb1be4b0783c9acfcd883a9134692925"},
        {"abc", "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65"},
        {"message digest", "87e971759a1ce47a514d5c914c392c9018c7c46bc14465554afcdf54a5070c0e"},
    };
    for (const auto& Case : Cases) {
        uint8_t Digest[CryptoPP::RIPEMD256::DIGESTSIZE];
        CryptoPP::RIPEMD256().CalculateDigest(
            Digest, reinterpret_cast<const uint8_t*>(Case.Message.data()), Case.Message.size());
        // Digests are compared as hex text, so a failure prints both values readably.
        EXPECT_EQ(ToHex(Digest, sizeof Digest), Case.Digest) << '"' << Case.Message << '"';
    }
}

TEST(CipherPrimitives, BlowfishStandardVectorsBothDirections) {
    const struct {
        std::string Key, Plain, Cipher;
    } Cases[] = {
        {"0000000000000000", "0000000000000000", "4ef997456198dd78"},
        {"ffffffffffffffff", "ffffffffffffffff", "51866fd5b85ecb8a"},
        {"3000000000000000", "1000000000000001", "7d856f9a613063f2"},
        {"0123456789abcdef", "1111111111111111", "61f9c3802281b096"},
        {"fedcba9876543210", "0123456789abcdef", "0aceab0fc6a0a28d"},
        // Longer keys: the cipher is keyed with 32 bytes.
        {"f0e1d2c3b4a5968778695a4b3c2d1e0f0011223344556677", "fedcba9876543210",
         "05044b62fa52d080"},
        {"6162636465666768696a6b6c6d6e6f707172737475767778797a", "424c4f5746495348",
         "324ed0fef413a203"},
    };
    // Each vector goes through the library and then through TBlowfish, keyed once for both
    // directions; decrypting the output must give the plain block back.
    for (const auto& Case : Cases) {
        const std::string Key = FromHex(Case.Key), Plain = FromHex(Case.Plain);
        CryptoPP::Blowfish::Encryption E(reinterpret_cast<const uint8_t*>(Key.data()), Key.size());
        CryptoPP::Blowfish::Decryption D(reinterpret_cast<const uint8_t*>(Key.data()), Key.size());
        uint8_t Out[8], Back[8];
        E.ProcessBlock(reinterpret_cast<const uint8_t*>(Plain.data()), Out);
        EXPECT_EQ(ToHex(Out, 8), Case.Cipher) << "key " << Case.Key;
        D.ProcessBlock(Out, Back);
        EXPECT_EQ(ToHex(Back, 8), Case.Plain) << "key " << Case.Key;

        // The program's own Blowfish, one schedule for both directions.
        TBlowfish Own;
        Own.SetKey(reinterpret_cast<const uint8_t*>(Key.data()), Key.size());
        Own.EncryptBlock(reinterpret_cast<const uint8_t*>(Plain.data()), Out);
        EXPECT_EQ(ToHex(Out, 8), Case.Cipher) << "own, key " << Case.Key;
        Own.DecryptBlock(Out, Back);
        EXPECT_EQ(ToHex(Back, 8), Case.Plain) << "own, key " << Case.Key;
    }
}

TEST(CipherPrimitives, OwnBlowfishMatchesTheLibraryOnRandomKeysAndBlocks) {
    std::mt19937 Random(4168);
    TBlowfish Own;
    for (int Round = 0; Round < 300; ++Round) {
        // Key lengths the library accepts, the line cipher's 32 among them.
        std::vector<uint8_t> Key(Round % 3 == 0 ? 32 : 4 + Random() % 53);
        for (uint8_t& B : Key)
            B = uint8_t(Random());
        CryptoPP::Blowfish::Encryption E(Key.data(), Key.size());
        CryptoPP::Blowfish::Decryption D(Key.data(), Key.size());
        Own.SetKey(Key.data(), Key.size());
        for (int Block = 0; Block < 8; ++Block) {
            uint8_t Plain[8], Theirs[8], Ours[8];
            for (uint8_t& B : Plain)
                B = uint8_t(Random());
            E.ProcessBlock(Plain, Theirs);
            Own.EncryptBlock(Plain, Ours);
            ASSERT_EQ(ToHex(Ours, 8), ToHex(Theirs, 8)) << "round " << Round;
            // Decryption is fed the plain block as if it were ciphertext, so both decrypt paths
            // are compared on random input, not only on undoing an encryption.
            D.ProcessBlock(Plain, Theirs);
            Own.DecryptBlock(Plain, Ours);
            ASSERT_EQ(ToHex(Ours, 8), ToHex(Theirs, 8)) << "round " << Round;
        }
    }
}

TEST(CipherPrimitives, KeyingSideBySideMatchesKeyingOneAtATime) {
    std::mt19937 Random(521);
    // For group sizes 1 to 9, SetKeys keys all ciphers in one call from parallel arrays of cipher
    // pointers, key pointers and lengths; each must then act exactly like a cipher keyed alone
    // with SetKey.
    for (size_t Count = 1; Count <= 9; ++Count) {
        std::vector<std::vector<uint8_t>> Keys(Count);
        std::vector<TBlowfish> Grouped(Count);
        std::vector<TBlowfish*> Ciphers;
        std::vector<const uint8_t*> KeyOf;
        std::vector<size_t> Lengths;
        for (size_t i = 0; i < Count; ++i) {
            // Lengths from 1 byte to past the longest a key may be.
            Keys[i].resize(i == 0 ? 32 : 1 + Random() % 60);
            for (uint8_t& B : Keys[i])
                B = uint8_t(Random());
            Ciphers.push_back(&Grouped[i]);
            KeyOf.push_back(Keys[i].data());
            Lengths.push_back(Keys[i].size());
        }
        TBlowfish::SetKeys(Ciphers.data(), KeyOf.data(), Lengths.data(), Count);
        for (size_t i = 0; i < Count; ++i) {
            TBlowfish Alone;
            Alone.SetKey(Keys[i].data(), Keys[i].size());
            for (int Block = 0; Block < 4; ++Block) {
                uint8_t Plain[8], Theirs[8], Ours[8];
                for (uint8_t& B : Plain)
                    B = uint8_t(Random());
                Alone.EncryptBlock(Plain, Theirs);
                Grouped[i].EncryptBlock(Plain, Ours);
                ASSERT_EQ(ToHex(Ours, 8), ToHex(Theirs, 8)) << Count << " keyed, cipher " << i;
                Alone.DecryptBlock(Plain, Theirs);
                Grouped[i].DecryptBlock(Plain, Ours);
                ASSERT_EQ(ToHex(Ours, 8), ToHex(Theirs, 8)) << Count << " keyed, cipher " << i;
            }
        }
    }
}

// ---- small transforms -------------------------------------------------------

TEST(MirrorChars, MapsPrintableCodesAndKeepsControlCodes) {
    const struct {
        int In, Out;
    } Cases[] = {{32, 255}, {255, 32}, {65, 222}, {127, 160}, {128, 159},
                 {9, 9},    {10, 10},  {13, 13},  {0, 0},     {31, 31}};
    // The cases fit 287 minus the code: 32 and 255 swap, 65 gives 222, 127 gives 160; codes below
    // 32 such as tab and line breaks pass unchanged.
    for (const auto& Case : Cases)
        EXPECT_EQ(uint8_t(MirrorChars(std::string(1, char(Case.In)))[0]), Case.Out) << Case.In;

    // Mirroring twice over all 256 byte values must give the input back.
    const std::string All = AllBytes();
    EXPECT_EQ(MirrorChars(MirrorChars(All)), All);
    EXPECT_EQ(MirrorChars(""), "");
}

TEST(DecodeTriplets, ReadsGroupsOfThreeDigits) {
    // Each three decimal digits make one byte: "065066067" gives 65, 66, 67, and "255000" gives
    // 0xFF then a NUL.
    EXPECT_EQ(DecodeTriplets("065066067"), "ABC");
    EXPECT_EQ(DecodeTriplets("255000"), std::string("\xFF\0", 2));
    // A length that is not a multiple of three gives an empty result as a whole, not its complete
    // groups: "1234" yields "" rather than one byte.
    for (const char* Empty : {"", "1", "12", "1234", "06506"})
        EXPECT_EQ(DecodeTriplets(Empty), "") << Empty;
    // A text of whole groups holding a non-digit raises EConvertError instead.
    for (const char* Bad : {"06A", "065x66", "065..."})
        EXPECT_THROW(DecodeTriplets(Bad), EConvertError) << Bad;
}

TEST(KeyTemplate, ScrambledFormDecodesToAWellFormedPattern) {
    // 123 digits make exactly 41 three-digit groups, the length the decoded template must have.
    const std::string& Digits = ScrambledKeyTemplate();
    ASSERT_EQ(Digits.size(), 123u);
    EXPECT_EQ(Digits.find_first_not_of("0123456789"), std::string::npos);

    const std::string& Template = KeyTemplate();
    ASSERT_EQ(Template.size(), 41u);
    // The template holds exactly one '%', and it begins a "%d".
    EXPECT_EQ(Template.find('%'), Template.find("%d"));
    EXPECT_EQ(Template.find('%', Template.find('%') + 1), std::string::npos);
    for (unsigned char C : Template)
        EXPECT_TRUE(C >= 32 && C <= 126) << int(C);
}

// ---- Base64 -------------------------------------------------------------------

TEST(Base64, EncodesWithPadsAndNoLineBreaks) {
    const struct {
        std::string Bytes, Text;
    } Cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xFF\xFE\xFD", "//79"}};
    // Each pair is checked both ways; one, two or three trailing bytes end in two, one or no pads,
    // and 200 bytes must come out as one unbroken line.
    for (const auto& Case : Cases) {
        EXPECT_EQ(Base64Encode(Case.Bytes), Case.Text);
        EXPECT_EQ(Base64Decode(Case.Text), Case.Bytes);
    }
    EXPECT_EQ(Base64Encode(std::string(200, 'x')).find_first_of("\r\n"), std::string::npos);
}

TEST(Base64, DecodingSkipsFillerCompletesGroupsAndCountsPads) {
    const struct {
        std::string Text, Bytes;
    } Cases[] = {
        {"Zm9v YmFy", "foobar"},
        {"Zm9vYmFy\r", "foobar"},
        {" \t$()[]{},;:-_\\*\"'\r\nZm9vYmFy", "foobar"},
        {"Zg", "f"},   // completed to "Zg=="
        {"Zm8", "fo"}, // completed to "Zm8="
        {"Z", ""},     // "Z===" drops all three bytes
        {"====", ""},  // more pads than bytes never underflows
        {"========", ""},
        {"", ""},
        {"   ", ""},
    };
    // Whitespace and the listed punctuation are skipped, a short final group is completed with
    // pads, and each pad removes one byte from the end, never below zero; so "Zg==Zm9v" gives two
    // groups, six bytes, minus two pads, four.
    for (const auto& Case : Cases)
        EXPECT_EQ(Base64Decode(Case.Text), Case.Bytes) << '"' << Case.Text << '"';
    // A pad in the middle still counts as a zero digit and drops one byte
    // from the end.
    EXPECT_EQ(Base64Decode("Zg==Zm9v").size(), 4u);
}

TEST(Base64, DecodesExactlyAsTheFirstDecoderOnRandomAndMalformedText) {
    std::mt19937 Random(1964);
    const std::string Near = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
                             "==== \t\r\n$()[]{},;:-_\\*\"'";
    int Rejected = 0;
    // Each text goes to ReferenceBase64Decode first; where that raises Base64Decode must raise
    // too, otherwise return the same bytes.
    for (int Round = 0; Round < 4000; ++Round) {
        std::string Text(Random() % 200, '\0');
        // Mostly the accepted sets (stray pads, filler, odd lengths); every
        // fourth round any byte at all, and some texts with one bad byte.
        for (char& C : Text)
            C = Round % 4 == 3 ? char(Random() % 256) : Near[Random() % Near.size()];
        // Every seventh round overwrites one position with any byte, so mostly valid texts also
        // meet a single foreign character.
        if (Round % 7 == 0 && !Text.empty())
            Text[Random() % Text.size()] = char(Random() % 256);
        std::string Expected;
        bool Raised = false;
        try {
            Expected = ReferenceBase64Decode(Text);
        } catch (const ETxError&) {
            Raised = true;
            ++Rejected;
        }
        if (Raised)
            EXPECT_THROW(Base64Decode(Text), ETxError) << "round " << Round;
        else
            EXPECT_EQ(Base64Decode(Text), Expected) << "round " << Round;
    }
    // The bounds make sure both the refusing and the decoding path were exercised many times.
    EXPECT_GT(Rejected, 500);
    EXPECT_LT(Rejected, 3000);
}

TEST(Base64, RejectsCharactersOutsideBothSets) {
    // '!', '.', '@', '#', a high byte and an embedded NUL are neither Base64 digits nor skipped
    // filler, so each must raise an error naming Base64.
    const std::string Bad[] = {"Zm9v!", "Zm.9v", "Zm9v\x80", "Zm9v@", "#", std::string("Zm\0v", 4)};
    for (const std::string& Text : Bad) {
        try {
            Base64Decode(Text);
            ADD_FAILURE() << "no error for " << Text;
        } catch (const ETxError& E) {
            EXPECT_NE(std::string(E.what()).find("Base64"), std::string::npos);
        }
    }
}

// ---- the line routines ----------------------------------------------------------

TEST(LineCipher, RoundTripsEveryShapeOfLineAtEveryIndex) {
    std::vector<std::string> Texts = {
        "\t<HN>1</HN>\t<HT>text with a tab</HT>",
        "line\r\nwith\rbreaks\n",
        AllBytes(),
        std::string(5, '\0'),
        "\xD8\xA7\xD9\x84\xD8\xAD\xD8\xAF\xD9\x8A\xD8\xAB",
    };
    // Lengths 0 to 40 cover every remainder modulo eight several times; the longer ones sit either
    // side of 64, 4096 and 8192.
    for (size_t Length = 0; Length <= 40; ++Length)
        Texts.push_back(Pattern(Length));
    for (size_t Length : {63u, 64u, 65u, 4095u, 4096u, 4097u, 8191u, 8193u, 10000u})
        Texts.push_back(Pattern(Length));

    for (int Index : Indexes) {
        for (const std::string& Text : Texts) {
            const std::string Line = EncodeLine(Text, Index);
            ASSERT_EQ(DecodeLine(Line, Index), Text)
                << "index " << Index << ", length " << Text.size();
            // The Base64 decodes to exactly as many bytes as the text, so the cipher keeps length:
            // n bytes in, n bytes out.
            EXPECT_EQ(Base64Decode(Line).size(), Text.size());
        }
    }
}

TEST(LineCipher, FollowsTheKeyingAndChainingOfTheContentFiles) {
    // Lengths below, at and past block and piece boundaries.
    for (int Index : Indexes) {
        for (size_t Length : {1u, 7u, 8u, 9u, 16u, 23u, 4096u, 4101u}) {
            const std::string Plain = Pattern(Length);
            // ReferenceEncipher from the test support code gives the expected cipher bytes;
            // EncodeLine must equal their Base64 form exactly.
            EXPECT_EQ(EncodeLine(Plain, Index), Base64Encode(ReferenceEncipher(Plain, Index)))
                << "index " << Index << ", length " << Length;
        }
    }
}

TEST(LineCipher, KnownLinesNeverChange) {
    // Content files already made depend on these exact values.
    const struct {
        std::string Plain;
        int Index;
        std::string Line;
    } Cases[] = {
        {"a", 5, "0g=="},
        {"12345678", 5, "DYK9B8s35EQ="},
        {"1234567890123456x", 5, "DYK9B8s35ESUFUhRrhgyoh4="},
    };
    // One byte gives four characters with two pads, eight bytes twelve with one, seventeen bytes
    // twenty-four with one.
    for (const auto& Case : Cases) {
        EXPECT_EQ(EncodeLine(Case.Plain, Case.Index), Case.Line);
        EXPECT_EQ(DecodeLine(Case.Line, Case.Index), Case.Plain);
    }
}

TEST(LineCipher, EmptyAndOneByteLines) {
    EXPECT_EQ(EncodeLine("", 3), "");
    EXPECT_EQ(DecodeLine("", 3), "");
    for (int Index : Indexes) {
        const std::string Line = EncodeLine("x", Index);
        // At every index one byte gives one cipher byte, hence two Base64 digits and two pads.
        ASSERT_EQ(Line.size(), 4u);
        EXPECT_EQ(Line.substr(2), "==");
    }
}

TEST(LineCipher, TheIndexChangesTheLineAndAWrongIndexGivesWrongTextQuietly) {
    const std::string Text = "<HN>12</HN><HT>Actions are judged by intentions</HT>";
    // Lines for indexes 0 and 1 differ, and decoding with the wrong index raises nothing: it gives
    // text of the right length but the wrong content.
    const std::string Line0 = EncodeLine(Text, 0), Line1 = EncodeLine(Text, 1);
    EXPECT_NE(Line0, Line1);
    std::string Wrong;
    EXPECT_NO_THROW(Wrong = DecodeLine(Line0, 1));
    EXPECT_NE(Wrong, Text);
    EXPECT_EQ(Wrong.size(), Text.size());
}

TEST(LineCipher, FillerInsideALineIsIgnoredAndForeignCharactersRaise) {
    const std::string Text = "<HN>7</HN> some record text";
    const std::string Line = EncodeLine(Text, 9);
    // Spaces and a tab are spliced inside the line, and a CR or spaces added at its ends, all of
    // which decoding skips.
    const std::string Spaced =
        Line.substr(0, 5) + "  " + Line.substr(5, 6) + "\t" + Line.substr(11);
    EXPECT_EQ(DecodeLine(Spaced, 9), Text);
    EXPECT_EQ(DecodeLine(Line + "\r", 9), Text);
    EXPECT_EQ(DecodeLine(" " + Line + " ", 9), Text);

    // The same line with '!' or '.' inserted at position 3 must raise.
    for (char Bad : {'!', '.'}) {
        std::string Damaged = Line;
        Damaged.insert(3, 1, Bad);
        EXPECT_THROW(DecodeLine(Damaged, 9), ETxError) << Bad;
    }
}

TEST(LineCipher, OneCipherObjectCarriesNoStateFromLineToLine) {
    // The shared cipher is re-keyed for every line, so interleaving lines of
    // other indexes changes nothing.
    const std::string A = EncodeLine("first line", 0);
    // Other indexes and lengths run between the two encodings of the same text, which must still
    // match.
    EncodeLine(Pattern(1000), 77);
    DecodeLine(EncodeLine("other", 3), 3);
    EXPECT_EQ(EncodeLine("first line", 0), A);

    // Keyed once, Encode runs twice on equal buffers; equal results show a call does not continue
    // from where the last one stopped.
    TOrvEncDec Cipher;
    Cipher.InitKey("some key");
    std::string Data = Pattern(30), Again = Data;
    Cipher.Encode(reinterpret_cast<uint8_t*>(Data.data()), Data.size());
    Cipher.Encode(reinterpret_cast<uint8_t*>(Again.data()), Again.size());
    EXPECT_EQ(Data, Again); // the feedback register restarts at the IV
}

TEST(LineCipher, RandomInputDecodesOrRaisesExactlyAsTheReference) {
    std::mt19937 Random(20261211);
    const std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
                                 "= \t\r\n$()[]{},;:-_\\*\"'";
    int Decoded = 0, Rejected = 0;
    for (int Round = 0; Round < 3000; ++Round) {
        const size_t Length = Random() % 300;
        std::string Text(Length, '\0');
        // Half the rounds use any byte, half stay inside the accepted sets so
        // that the decipher step is reached with odd lengths and stray pads.
        for (char& C : Text)
            C = Round % 2 ? char(Random() % 256) : Alphabet[Random() % Alphabet.size()];
        // Any int, negatives included, serves as the index.
        const int Index = int(Random());
        try {
            const std::string Plain = DecodeLine(Text, Index);
            // Base64 gives at most three bytes per four characters and the cipher keeps length, so
            // the plain text can never be longer than the input.
            EXPECT_LE(Plain.size(), Length);
            EXPECT_EQ(Plain, ReferenceDecodeLine(Text, Index)) << "round " << Round;
            ++Decoded;
        } catch (const ETxError&) {
            EXPECT_THROW(ReferenceDecodeLine(Text, Index), ETxError) << "round " << Round;
            ++Rejected;
        }
    }
    // Both counts must pass 1000 of the 3000 rounds, so neither outcome goes untested.
    EXPECT_GT(Decoded, 1000);
    EXPECT_GT(Rejected, 1000);
}

TEST(LineCipher, LinesDecipheredTogetherReadAsEachAlone) {
    std::mt19937 Random(3406);
    // Batches of 0 to 11 lines; each is empty, damaged by a trailing '!', or valid with up to 3000
    // bytes, each with its own index.
    for (size_t Count = 0; Count <= 11; ++Count) {
        std::vector<std::string> Texts(Count);
        std::vector<TLineToDecode> Lines(Count);
        for (size_t i = 0; i < Count; ++i) {
            const int Index = int(Random() % 100000);
            switch (Random() % 4) {
            case 0:
                Texts[i] = ""; // an empty line deciphers to nothing
                break;
            case 1:
                Texts[i] = EncodeLine(Pattern(Random() % 40), Index) + "!"; // damaged
                break;
            default:
                Texts[i] = EncodeLine(Pattern(1 + Random() % 3000), Index);
                break;
            }
            Lines[i].Text = &Texts[i];
            Lines[i].LineIndex = Index;
            // "left over" proves DecodeLines overwrites Plain: with the text on success, with
            // nothing when it stores an error.
            Lines[i].Plain = "left over";
        }
        // One call fills Plain and Error for every entry; a bad line does not stop the rest, and
        // each result must match decoding that line alone.
        DecodeLines(Lines.data(), Lines.size());
        for (size_t i = 0; i < Count; ++i) {
            try {
                const std::string Alone = DecodeLine(Texts[i], Lines[i].LineIndex);
                EXPECT_FALSE(Lines[i].Error) << Count << " lines, line " << i;
                EXPECT_EQ(Lines[i].Plain, Alone) << Count << " lines, line " << i;
            } catch (const ETxError& E) {
                ASSERT_TRUE(Lines[i].Error) << Count << " lines, line " << i;
                // The stored error is an exception_ptr that rethrows as ETxError.
                EXPECT_THROW(std::rethrow_exception(Lines[i].Error), ETxError);
                EXPECT_TRUE(Lines[i].Plain.empty());
            }
        }
    }
}

TEST(LineCipher, AWholeFileInPlaceReadsAsALoopOfLinesAndStopsAtTheFirstBadOne) {
    std::mt19937 Random(1207);
    // Counts around the keying groups; two starting key indexes.
    for (const size_t Count : {size_t(0), size_t(1), size_t(3), size_t(4), size_t(5), size_t(200)})
        for (const int FirstIndex : {0, 3}) {
            // About one line in five is empty; line i is encoded at key index FirstIndex + i, the
            // index DecodeLinesInPlace must use for it.
            std::vector<std::string> Lines(Count);
            for (size_t i = 0; i < Count; ++i)
                Lines[i] = Random() % 5 == 0 ? std::string()
                                             : EncodeLine(Pattern(1 + Random() % 120),
                                                          FirstIndex + static_cast<int>(i));
            std::vector<std::string> Expected = Lines;
            for (size_t i = 0; i < Count; ++i)
                Expected[i] = DecodeLine(Expected[i], FirstIndex + static_cast<int>(i));
            DecodeLinesInPlace(Lines, FirstIndex);
            EXPECT_EQ(Lines, Expected) << Count << " lines from key index " << FirstIndex;
        }

    // Damaged lines at 70 and 100: the first one's error, the lines before it
    // deciphered, it and everything after it as read.
    std::vector<std::string> Read(130);
    // Line i is encoded at key index i with 20 + i bytes, so the call below without a start index
    // must begin at 0.
    for (size_t i = 0; i < Read.size(); ++i)
        Read[i] = EncodeLine(Pattern(20 + i), static_cast<int>(i));
    Read[70] += "!";
    Read[100] += "?";
    std::string LoopError;
    try {
        DecodeLine(Read[70], 70);
    } catch (const ETxError& E) {
        LoopError = E.what();
    }
    ASSERT_FALSE(LoopError.empty());
    std::vector<std::string> Lines = Read;
    try {
        DecodeLinesInPlace(Lines);
        ADD_FAILURE() << "a damaged line went through";
    } catch (const ETxError& E) {
        EXPECT_EQ(std::string(E.what()), LoopError);
    }
    for (size_t i = 0; i < 70; ++i)
        EXPECT_EQ(Lines[i], Pattern(20 + i)) << "line " << i;
    for (size_t i = 70; i < Read.size(); ++i)
        EXPECT_EQ(Lines[i], Read[i]) << "line " << i;
}
