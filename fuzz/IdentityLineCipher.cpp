// Linked only into the fuzz targets named *_identity, ahead of the core
// library, whose definitions of these two routines it overrides: lines are
// stored as plain text, so the parsers behind the cipher run at full speed.
// Never part of the program.
#include "data/LineCipher.h"

std::string DecodeLine(const std::string& Text, int) {
    return Text;
}

std::string EncodeLine(const std::string& Text, int) {
    return Text;
}
