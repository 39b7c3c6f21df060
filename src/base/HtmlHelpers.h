// Small HTML routines of the pages and the colours of the colour schemes,
// shared by the page builder, the glossary window and the search report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A colour as its red, green and blue parts.
struct TColour {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;

    bool operator==(const TColour& Other) const {
        return R == Other.R && G == Other.G && B == Other.B;
    }
    bool operator!=(const TColour& Other) const { return !(*this == Other); }
};

// The page colour of every page, "#EBEBE0".
inline constexpr TColour PageBackground{235, 235, 224};

// "#RRGGBB" with upper-case hexadecimal digits.
std::string ColorToHtml(const TColour& Colour);
// "<FONT FACE="Face" SIZE="Size" COLOR="Colour">"; Colour is an HTML colour text.
std::string MakeFontTag(const std::string& Face, const std::string& Size,
                        const std::string& Colour);
// Text as the text of an HTML page shows it: "&", "<" and ">" as character
// references.
std::string HtmlEscape(const std::string& Text);
// Length of a character reference (&amp; &#1575;) starting at I, or 0.
size_t CharacterReferenceLength(const std::string& Text, size_t I);
// "<A HREF="Href"", a TARGET attribute only when Target is not empty, then
// ">" + Text + "</A>".
std::string MakeAnchor(const std::string& Text, const std::string& Href,
                       const std::string& Target = std::string());

// Link and highlight colour of a scheme: 0 Green, 1 Gold, 2 Aqua, 3 Blue,
// 4 Purple, 5 Silver; any other number is taken as Gold.
TColour SchemeColour(int Scheme);
// Name of the scheme's header picture ("HDR_GREEN" ...), Gold's for any other.
std::string SchemeHeaderPicture(int Scheme);

// The text a reader sees in an HTML page, as plain lines: tags dropped, line
// breaks and table rows as new lines, paragraphs and tables set apart by a
// blank line, runs of white space as one blank, character references
// decoded. Lines are trimmed; there is never more than one blank line in a
// row, and none at either end.
std::string HtmlToPlainText(const std::string& Html);
// Plain text as HTML: escaped, each line break a <BR>.
std::string PlainTextToHtml(const std::string& Text);
// Text, a blank line and the reference that says where it comes from; Text
// alone when Reference is empty.
std::string TextWithReference(const std::string& Text, const std::string& Reference);
// The HTML of a copied selection with the reference as a paragraph of its
// own at the end of the body.
std::string HtmlWithReference(const std::string& Html, const std::string& Reference);
