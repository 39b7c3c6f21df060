// The reference and plain text of a hadith for the clipboard.
#include "app/HadithReference.h"

#include "app/HtmlHelpers.h"
#include "hadith/HadithHelper.h"
#include "scripture/VerseTags.h"

#include <algorithm>
#include <cctype>

// Nothing here checks that N is one of the collection's hadiths; the number is written in decimal
// exactly as given.
std::string HadithReference(const THadithHelper& Collection, int N) {
    return "\xE2\x80\x94 " + Collection.CollectionName() + ", Hadith " + std::to_string(N);
}

std::string TextWithReference(const std::string& Text, const std::string& Reference) {
    if (Reference.empty())
        return Text;
    size_t End = Text.size();
    // Trailing white space is dropped so that exactly one blank line comes before the reference:
    // "abc \n" gives End 3, then "abc", "\n\n" and the reference.
    while (End > 0 && std::isspace(static_cast<unsigned char>(Text[End - 1])))
        --End;
    // Empty or all-space text gives the reference alone, with no blank lines above it.
    if (End == 0)
        return Reference;
    return Text.substr(0, End) + "\n\n" + Reference;
}

std::string HtmlWithReference(const std::string& Html, const std::string& Reference) {
    if (Reference.empty())
        return Html;
    const std::string Paragraph = "<p>" + HtmlEscape(Reference) + "</p>";
    // A lower-cased copy lets "</BODY>" match too. Since tolower changes each byte in place, the
    // position found in Lower also cuts Html, and rfind picks the last closing tag.
    std::string Lower = Html;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    const size_t Body = Lower.rfind("</body>");
    if (Body == std::string::npos)
        return Html + Paragraph;
    return Html.substr(0, Body) + Paragraph + Html.substr(Body);
}

std::string HadithPlainText(const THadithHelper& Collection, int N) {
    const std::string Chain = HtmlToPlainText(Collection.GetNarratorChain(N));
    const std::string Text = HtmlToPlainText(VerseTagsAsLines(Collection.GetHadithText(N)));
    std::string Result = Chain;
    // The blank line goes in only when both parts have text, so an empty chain leaves the hadith
    // text first.
    if (!Result.empty() && !Text.empty())
        Result += "\n\n";
    Result += Text;
    return TextWithReference(Result, HadithReference(Collection, N));
}
