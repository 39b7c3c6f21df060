// Shared pieces of the fuzz targets: a quiet shell, a scratch folder for the
// files the readers open, and the enciphering of plain lines for the
// variants that reach the parsers behind the line cipher.
#pragma once

#include "data/LineCipher.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Once per process: installs the quiet shell, makes the scratch folder and
// points AppPath at it. Every target calls it first.
void FuzzSetUp();

// The scratch folder, with a trailing "/".
const std::string& FuzzFolder();

// Writes Bytes to the named file of the scratch folder; returns its path.
std::string FuzzWriteFile(const std::string& Name, const std::string& Bytes);

// Enciphers every line of Text with its index: lines before HeaderLines
// count from 0, the body after them counts from 0 again. Lines are joined
// with CR LF, as the content files are.
std::string FuzzEncipherLines(const std::string& Text, int HeaderLines);

// The file the reader gets from the fuzzer's input. In the plain variants
// (TARVIX_FUZZ_ENCIPHER_LINES) the input is plain lines, enciphered here
// first; otherwise the input is the file as it is.
inline std::string FuzzFileBytes(const uint8_t* Data, size_t Size, int HeaderLines) {
#ifdef TARVIX_FUZZ_IDENTITY_CIPHER
    // The identity routines must win over the core's, or this target would
    // fuzz the cipher again, slowly, under the wrong name.
    static const bool Identity = EncodeLine("identity", 1) == "identity";
    if (!Identity)
        std::abort();
#endif
    std::string Text(reinterpret_cast<const char*>(Data), Size);
#ifdef TARVIX_FUZZ_ENCIPHER_LINES
    return FuzzEncipherLines(Text, HeaderLines);
#else
    (void)HeaderLines;
    return Text;
#endif
}
