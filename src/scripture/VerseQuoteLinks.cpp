// Verse tags read as ranges, and the links under verse tables.
#include "scripture/VerseQuoteLinks.h"

#include "base/ProgramState.h"
#include "base/TextUtils.h"

#include <algorithm>

namespace {

// These markers must match the ones VerseTags.cpp renders.
const std::string TagOpen = "<<QVERSE:";
const std::string TagClose = ">>";

// The flag is false at start and is set back to false whenever the Content state layer is reset.
bool ShownFlag = false;

// The registration runs during static initialisation; the constant exists only for that side
// effect.
[[maybe_unused]] const bool ShownRegistered =
    RegisterStateReset(TStateLayer::Content, "VerseQuoteLinksShown", [] { ShownFlag = false; });

// For example, "2:5-10" splits into "2", "5" and "10"; without a dash, the single number serves as
// both ends. The ends are clamped to 1 and to the chapter's verse count, so "2:0-3" reads as
// verses 1 to 3, while a start past the chapter's end gives V1 > V2 and is rejected.
bool ParseRef(const std::string& Ref, TVerseRange& Range) {
    const size_t Colon = Ref.find(':');
    if (Colon == std::string::npos)
        return false;
    const std::string ChapterText = Ref.substr(0, Colon);
    const std::string Verses = Ref.substr(Colon + 1);
    const size_t Dash = Verses.find('-');
    const std::string First = Dash == std::string::npos ? Verses : Verses.substr(0, Dash);
    const std::string Last = Dash == std::string::npos ? Verses : Verses.substr(Dash + 1);
    if (!IsIntegerText(ChapterText) || !IsIntegerText(First) || !IsIntegerText(Last))
        return false;
    const int Chapter = StrToIntDef(ChapterText, 0);
    if (!IsValidChapter(Chapter))
        return false;
    const int Count = ChapterVerseCount(Chapter);
    const int V1 = std::max(StrToIntDef(First, 0), 1);
    const int V2 = std::min(StrToIntDef(Last, 0), Count);
    if (V1 > V2)
        return false;
    Range = {Chapter, V1, Chapter, V2};
    return true;
}

// Calls Found(ref as written, end of the tag, range) for each tag.
template <typename F> void ForEachTag(const std::string& Text, F Found) {
    // A tag with no closing ">>" ends the scan, so no later tag is seen. A tag that fails to parse
    // is skipped, and the scan resumes after its ">>".
    size_t At = 0;
    while ((At = Text.find(TagOpen, At)) != std::string::npos) {
        const size_t RefStart = At + TagOpen.size();
        const size_t Close = Text.find(TagClose, RefStart);
        if (Close == std::string::npos)
            return;
        TVerseRange Range;
        if (ParseRef(Text.substr(RefStart, Close - RefStart), Range))
            Found(Close + TagClose.size(), Range);
        At = Close + TagClose.size();
    }
}

} // namespace

std::vector<TVerseRange> VerseTagRanges(const std::string& Text) {
    std::vector<TVerseRange> Ranges;
    // The tag end is not needed to collect ranges.
    ForEachTag(Text, [&](size_t, const TVerseRange& R) { Ranges.push_back(R); });
    return Ranges;
}

std::string VerseQuoteLink(const TVerseRange& Range) {
    // Only the start chapter is written, which is enough because ParseRef always gives ranges
    // within one chapter. For a range ending at verse 7, the suffix is "-" + IntToZeroPadded(7,
    // 3), which is "-007".
    std::string Link = VerseQuoteLinkPrefix + FormatVerseRef(Range.StartChapter, Range.StartVerse);
    if (Range.EndVerse != Range.StartVerse)
        Link += "-" + IntToZeroPadded(Range.EndVerse, 3);
    return Link;
}

bool ParseVerseQuoteLink(const std::string& Link, TVerseRange& Range) {
    // The link is upper-cased before the search, so the upper-case prefix is found in any letter
    // case; anything before the prefix is dropped.
    std::string Ref = UpperCaseAscii(Link);
    const size_t Prefix = Ref.find(VerseQuoteLinkPrefix);
    if (Prefix != std::string::npos)
        Ref = Ref.substr(Prefix + std::string(VerseQuoteLinkPrefix).size());
    const size_t Dot = Ref.find('.');
    if (Dot == std::string::npos)
        return false;
    // CCC.VVV[-VVV] read as the tag form CCC:VVV[-VVV].
    return ParseRef(Ref.substr(0, Dot) + ":" + Ref.substr(Dot + 1), Range);
}

// Text is copied up to the end of each well-formed tag, followed by the link; malformed tags get
// no link, and the rest of the text is copied at the end.
std::string AddVerseQuoteLinks(const std::string& Text) {
    std::string Result;
    size_t Copied = 0;
    ForEachTag(Text, [&](size_t TagEnd, const TVerseRange& R) {
        Result.append(Text, Copied, TagEnd - Copied);
        Result += "<BR><FONT FACE=\"Verdana\" SIZE=\"1\"><A HREF=\"" + VerseQuoteLink(R) + "\">" +
                  VerseQuoteLinkCaption + "</A></FONT><BR>";
        Copied = TagEnd;
    });
    Result.append(Text, Copied, std::string::npos);
    return Result;
}

void SetVerseQuoteLinksShown(bool Shown) {
    // This only switches a flag; the page builder reads it through VerseQuoteLinksShown.
    ShownFlag = Shown;
}

bool VerseQuoteLinksShown() {
    return ShownFlag;
}
