// Linked only into the fuzz targets named *_identity, ahead of the core
// library, whose definitions of these routines it overrides: lines are
// stored as plain text, so the parsers behind the cipher run at full speed.
// Never part of the program.
#include "data/LineCipher.h"

std::string DecodeLine(const std::string& Text, int) {
    return Text;
}

void DecodeLines(TLineToDecode* Lines, size_t Count) {
    for (size_t i = 0; i < Count; ++i) {
        Lines[i].Plain = Lines[i].Text ? *Lines[i].Text : std::string();
        Lines[i].Error = nullptr;
    }
}

// Every line is already plain.
void DecodeLinesInPlace(std::vector<std::string>&, int) {}

std::string EncodeLine(const std::string& Text, int) {
    return Text;
}
