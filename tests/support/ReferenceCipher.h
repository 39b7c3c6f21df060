// Independent transcriptions of the content files' line cipher, built
// straight on the library primitives (two Blowfish key schedules per line,
// the Base64 decoder as it was first written), so the program's own faster
// routines are pinned to them.
#pragma once

#include <string>

// The key string of a line: the template with the wrapped index times 786.
std::string ReferenceKeyString(int LineIndex);
// Enciphered bytes of Plain (before Base64).
std::string ReferenceEncipher(const std::string& Plain, int LineIndex);
// The plain text of a Base64 line; ETxError for a character outside both sets.
std::string ReferenceDecodeLine(const std::string& Line, int LineIndex);
std::string ReferenceBase64Decode(const std::string& Text);
