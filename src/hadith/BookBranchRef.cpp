// The branch file an imported collection names (see BookBranchRef.h).
#include "hadith/BookBranchRef.h"

#include "base/TxError.h"
#include "data/LineCipher.h"
#include "hadith/CollectionWriter.h"

#include <fstream>

namespace {

const char* const BranchOpen = "<<BOOKCATS:";
const char* const BranchMiddle = ">>|<<FP:";
const char* const BranchClose = ">>";

} // namespace

std::string BookBranchField(const std::string& Name, const std::string& BranchText) {
    return BranchOpen + Name + BranchMiddle + TextFingerprint(BranchText) + BranchClose;
}

TBookBranchRef BookBranchRefOf(const TStringList& HeaderLines) {
    if (HeaderLines.size() < 6)
        return {};
    std::string Line;
    try {
        Line = DecodeLine(HeaderLines[5], 5);
    } catch (const ETxError&) {
        return {};
    }
    TBookBranchRef Ref;
    Ref.Name = TextAfterBefore(Line, BranchOpen, BranchMiddle);
    Ref.Fingerprint = TextAfterBefore(Line, BranchMiddle, BranchClose);
    // Only a file beside the collection.
    if (Ref.Name.empty() || Ref.Fingerprint.empty() || Ref.Name.find('/') != std::string::npos ||
        Ref.Name == "." || Ref.Name == "..")
        return {};
    return Ref;
}

TBookBranchRef ReadBookBranchRef(const std::string& CollectionFile) {
    std::ifstream In(CollectionFile, std::ios::binary);
    TStringList Header;
    std::string Line;
    // A header line is short; a file that is no collection ends the reading
    // early instead of being read whole.
    while (Header.size() < 6 && std::getline(In, Line) && Line.size() < 65536) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        Header.push_back(Line);
    }
    return BookBranchRefOf(Header);
}

bool IsBookBranchFile(const std::string& File, const TBookBranchRef& Ref) {
    std::string Bytes;
    return !Ref.Name.empty() && LoadFileText(File, Bytes) &&
           TextFingerprint(Bytes) == Ref.Fingerprint;
}
