// The line cipher shared by every content file: each line is enciphered on
// its own with a key built from the line's index.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

// The cipher component. Every call re-keys it, so each thread has its own
// instance: lines may be deciphered on several threads at once.
class TOrvEncDec;

// Builds the key template. Called once before any content file is read; the
// line routines build it themselves if it was not.
void InitLineCipher();
const std::string& KeyTemplate();
// The scrambled form of the key template: 123 decimal digits.
const std::string& ScrambledKeyTemplate();

std::string DecodeLine(const std::string& Text, int LineIndex); // ETxError on bad Base64
// A line to decipher among several: Text and LineIndex in, Plain or Error out.
struct TLineToDecode {
    const std::string* Text = nullptr;
    int LineIndex = 0;
    std::string Plain;
    std::exception_ptr Error;
};
// Deciphers each line as DecodeLine would, keying the lines together (see
// TBlowfish::SetKeys). A line that fails keeps its own error; the others are
// deciphered all the same.
void DecodeLines(TLineToDecode* Lines, size_t Count);
// Deciphers a whole file's lines in place, Lines[i] with key index
// FirstIndex + i, as a loop of DecodeLine would, but keyed in groups (about
// twice as fast on short lines). At the first line, in order, that does not
// decipher it throws that line's error: the lines before it are deciphered,
// it and the lines after it are left as they were.
void DecodeLinesInPlace(std::vector<std::string>& Lines, int FirstIndex = 0);
std::string EncodeLine(const std::string& Text, int LineIndex);
std::string MirrorChars(const std::string& Text);
std::string DecodeTriplets(const std::string& Digits); // EConvertError on a non-number group

// The text form of an enciphered line. Encoding pads with '=' and never
// breaks lines. Decoding ignores the skipped characters (blank, tab, CR, LF
// and $()[]{},;:-_\*"'), completes the text with '=' to whole groups and
// drops one byte per '='; any other character raises ETxError.
std::string Base64Encode(const std::string& Bytes);
std::string Base64Decode(const std::string& Text);
