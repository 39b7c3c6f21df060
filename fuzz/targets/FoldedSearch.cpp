// The folded search over parts of a text finds what the fold of the whole
// text finds, for any pattern and text: the first byte chooses letter case
// and whole words, the second how long the pattern is.
#include "FuzzSupport.h"
#include "search/ArabicFold.h"
#include "search/FoldedSearch.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    if (Size < 2)
        return 0;
    const TFoldCase Case = Data[0] & 1 ? TFoldCase::AsciiUpper : TFoldCase::Exact;
    const bool WholeWord = (Data[0] & 2) != 0;
    const size_t PatternSize = std::min<size_t>(Data[1], Size - 2);
    const std::string Pattern(reinterpret_cast<const char*>(Data) + 2, PatternSize);
    const std::string Text(reinterpret_cast<const char*>(Data) + 2 + PatternSize,
                           Size - 2 - PatternSize);
    const TFoldMatch Whole = FindFolded(Pattern, Text, Case, WholeWord);
    const TFoldMatch Parts = TFoldedSearch(Pattern, Case, WholeWord).Find(Text);
    const TFoldMatch OnDemand = TFoldOnDemand(Text).Find(FoldedPattern(Pattern), Case, WholeWord);
    if (Parts.Start != Whole.Start || Parts.End != Whole.End)
        std::abort();
    if (OnDemand.Start != Whole.Start || OnDemand.End != Whole.End)
        std::abort();
    return 0;
}
