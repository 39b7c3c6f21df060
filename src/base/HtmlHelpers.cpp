// Small HTML routines and the colour scheme table.
#include "base/HtmlHelpers.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace {

// One scheme: its link colour and the name of its header picture. Its index in Schemes is the
// scheme number.
struct TSchemeRow {
    TColour Colour;
    const char* HeaderPicture;
};

constexpr std::array<TSchemeRow, 6> Schemes{{
    {{0x00, 0x64, 0x00}, "HDR_GREEN"},
    {{0x79, 0x79, 0x00}, "HDR_GOLD"},
    {{0x2B, 0x77, 0x7D}, "HDR_AQUA"},
    {{0x4E, 0x74, 0x9A}, "HDR_BLUE"},
    {{0x7E, 0x30, 0x81}, "HDR_PURPLE"},
    {{0x80, 0x80, 0x80}, "HDR_SILVER"},
}};

constexpr int GoldScheme = 1;

// Out-of-range numbers, such as -1 or 6, fall back to Gold, which is row 1.
const TSchemeRow& SchemeRow(int Scheme) {
    if (Scheme < 0 || Scheme >= static_cast<int>(Schemes.size()))
        Scheme = GoldScheme;
    return Schemes[static_cast<size_t>(Scheme)];
}

// Writes two upper-case hex digits, high nibble first, so 0x7D gives "7D".
void AppendHex(std::string& Text, uint8_t Value) {
    static const char Digits[] = "0123456789ABCDEF";
    Text += Digits[Value >> 4];
    Text += Digits[Value & 0x0F];
}

} // namespace

// For example, {0x2B, 0x77, 0x7D} gives "#2B777D".
std::string ColorToHtml(const TColour& Colour) {
    std::string Text = "#";
    AppendHex(Text, Colour.R);
    AppendHex(Text, Colour.G);
    AppendHex(Text, Colour.B);
    return Text;
}

std::string MakeFontTag(const std::string& Face, const std::string& Size,
                        const std::string& Colour) {
    return "<FONT FACE=\"" + Face + "\" SIZE=\"" + Size + "\" COLOR=\"" + Colour + "\">";
}

// Only "&", "<" and ">" are replaced. Quotes and every other character pass through unchanged.
std::string HtmlEscape(const std::string& Text) {
    std::string Result;
    Result.reserve(Text.size());
    for (char C : Text) {
        switch (C) {
        case '&':
            Result += "&amp;";
            break;
        case '<':
            Result += "&lt;";
            break;
        case '>':
            Result += "&gt;";
            break;
        default:
            Result += C;
        }
    }
    return Result;
}

std::string MakeAnchor(const std::string& Text, const std::string& Href,
                       const std::string& Target) {
    std::string Anchor = "<A HREF=\"" + Href + "\"";
    if (!Target.empty())
        Anchor += " TARGET=\"" + Target + "\"";
    return Anchor + ">" + Text + "</A>";
}

TColour SchemeColour(int Scheme) {
    return SchemeRow(Scheme).Colour;
}

std::string SchemeHeaderPicture(int Scheme) {
    return SchemeRow(Scheme).HeaderPicture;
}

namespace {

// A character reference to nothing printable stands for U+FFFD.
void AppendCharacter(std::string& Out, uint32_t Code) {
    // Zero, values past U+10FFFF and the UTF-16 surrogate range are not characters on their own.
    if (Code == 0 || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        Code = 0xFFFD;
    AppendUtf8(Out, Code);
}

// The character a reference at Text[Pos] ("&...;") stands for, appended to
// Out; returns the length of the reference, 0 when it is none we know.
size_t DecodeReference(const std::string& Text, size_t Pos, std::string& Out) {
    // A reference is looked for only when its ";" lies at most 10 characters after the "&", so a
    // stray "&" cannot reach a distant ";".
    const size_t End = Text.find(';', Pos);
    if (End == std::string::npos || End - Pos > 10)
        return 0;
    const std::string Name = Text.substr(Pos + 1, End - Pos - 1);
    if (Name.size() > 1 && Name[0] == '#') {
        const bool Hex = Name[1] == 'x' || Name[1] == 'X';
        const std::string Digits = Name.substr(Hex ? 2 : 1);
        if (Digits.empty())
            return 0;
        uint32_t Code = 0;
        for (char C : Digits) {
            const int D = std::isdigit(static_cast<unsigned char>(C))    ? C - '0'
                          : Hex && C >= 'a' && C <= 'f'                   ? C - 'a' + 10
                          : Hex && C >= 'A' && C <= 'F'                   ? C - 'A' + 10
                                                                          : -1;
            if (D < 0)
                return 0;
            // The value is capped at 0x110000, just past the last code point. A long digit run
            // therefore cannot overflow and still ends as U+FFFD: "&#99999999;" reaches the cap.
            Code = std::min<uint32_t>(Code * (Hex ? 16 : 10) + static_cast<uint32_t>(D), 0x110000);
        }
        AppendCharacter(Out, Code);
        return End - Pos + 1;
    }
    // Names match case-insensitively, so "&AMP;" gives "&". nbsp becomes a plain blank, which
    // HtmlToPlainText then treats as white space.
    static const struct {
        const char* Name;
        const char* Text;
    } Named[] = {{"amp", "&"},  {"lt", "<"},   {"gt", ">"},
                 {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    std::string Lower = Name;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    for (const auto& N : Named)
        if (Lower == N.Name) {
            Out += N.Text;
            return End - Pos + 1;
        }
    return 0;
}

// Builds the lines: blanks are held back until a visible character follows
// on the same line, breaks until anything visible follows at all.
class TPlainLines {
public:
    // Pending breaks are written only between visible texts, so none lead or trail the result. A
    // pending blank turns into one space only when no break is pending. For example, Visible("a"),
    // Blank, Break(1), Visible("b") gives "a\nb".
    void Visible(const std::string& Text) {
        if (Text.empty())
            return;
        if (!FOut.empty())
            FOut.append(static_cast<size_t>(FBreaks), '\n');
        if (FBlank && FBreaks == 0 && !FOut.empty())
            FOut += ' ';
        FBreaks = 0;
        FBlank = false;
        FOut += Text;
    }
    void Blank() { FBlank = true; }
    // Count: 1 ends the line, 2 leaves a blank line.
    void Break(int Count) {
        // The larger request wins, so a paragraph that follows a row still leaves a blank line.
        FBreaks = std::max(FBreaks, Count);
        FBlank = false;
    }
    // A line break of the page (<BR>): each one counts, up to a blank line.
    void LineBreak() {
        // Three <BR> in a row count 1, 2, 2, which gives two newlines and so one empty line.
        FBreaks = std::min(2, FBreaks + 1);
        FBlank = false;
    }
    const std::string& Text() const { return FOut; }

private:
    std::string FOut;
    // The number of newlines, 0 to 2, waiting for the next visible text.
    int FBreaks = 0;
    bool FBlank = false;
};

// Takes the letters and digits after "<" or "</", upper-cased, up to the first other character.
// "<td class=x>" gives "TD" and "</p>" gives "P".
std::string TagName(const std::string& Html, size_t Start, size_t End) {
    size_t P = Start + 1;
    if (P < End && Html[P] == '/')
        ++P;
    std::string Name;
    while (P < End && std::isalnum(static_cast<unsigned char>(Html[P])))
        Name += static_cast<char>(std::toupper(static_cast<unsigned char>(Html[P++])));
    return Name;
}

} // namespace

std::string HtmlToPlainText(const std::string& Html) {
    TPlainLines Lines;
    std::string Word;
    auto FlushWord = [&] {
        Lines.Visible(Word);
        Word.clear();
    };
    size_t I = 0;
    while (I < Html.size()) {
        const char C = Html[I];
        // A "<" starts a tag only when a letter, "/" or "!" follows it, so "a < b" stays as text.
        if (C == '<' && I + 1 < Html.size() &&
            (std::isalpha(static_cast<unsigned char>(Html[I + 1])) || Html[I + 1] == '/' ||
             Html[I + 1] == '!')) {
            if (Html.compare(I, 4, "<!--") == 0) {
                const size_t Close = Html.find("-->", I + 4);
                // A comment that is never closed hides the rest of the page.
                I = Close == std::string::npos ? Html.size() : Close + 3;
                continue;
            }
            const size_t Close = Html.find('>', I);
            if (Close == std::string::npos)
                break; // an unfinished tag shows nothing
            const std::string Name = TagName(Html, I, Close);
            const bool Closing = Html[I + 1] == '/';
            I = Close + 1;
            if (!Closing && (Name == "STYLE" || Name == "SCRIPT" || Name == "HEAD")) {
                size_t P = I;
                while (P < Html.size()) {
                    P = Html.find("</", P);
                    if (P == std::string::npos)
                        break;
                    if (TagName(Html, P, Html.size()) == Name)
                        break;
                    P += 2;
                }
                I = P == std::string::npos ? Html.size() : P;
                continue;
            }
            // Ends the current word without adding a blank, so inline tags join the text around
            // them: "a<B>b</B>" reads "ab".
            FlushWord();
            if (Name == "BR") {
                Lines.LineBreak();
            } else if (Name == "P" || Name == "TABLE" || Name == "BLOCKQUOTE" ||
                       (Name.size() == 2 && Name[0] == 'H' && Name[1] >= '1' && Name[1] <= '6')) {
                Lines.Break(2);
            } else if (Name == "TR" || Name == "DIV" || Name == "HR" || Name == "LI" ||
                       Name == "UL" || Name == "OL" || Name == "CENTER") {
                Lines.Break(1);
            } else if (Name == "TD" || Name == "TH") {
                // Cells in one row are separated by a single blank.
                Lines.Blank();
            }
            continue;
        }
        // A run of white space collapses into one pending blank.
        if (C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f') {
            FlushWord();
            Lines.Blank();
            ++I;
            continue;
        }
        if (C == '&') {
            std::string Decoded;
            // A reference that is not known, such as "&copy;", stays as written, one character at
            // a time.
            if (const size_t Length = DecodeReference(Html, I, Decoded)) {
                if (Decoded == " ") {
                    FlushWord();
                    Lines.Blank();
                } else {
                    Word += Decoded;
                }
                I += Length;
                continue;
            }
        }
        Word += C;
        ++I;
    }
    FlushWord();
    return Lines.Text();
}

// Escaping comes first, so the inserted <BR> tags are not escaped. "a<b\nc" gives "a&lt;b<BR>c",
// and "\r" is kept as it is.
std::string PlainTextToHtml(const std::string& Text) {
    std::string Result;
    for (char C : HtmlEscape(Text))
        if (C == '\n')
            Result += "<BR>";
        else
            Result += C;
    return Result;
}

std::string TextWithReference(const std::string& Text, const std::string& Reference) {
    if (Reference.empty())
        return Text;
    size_t End = Text.size();
    // Trailing white space, line breaks included, is dropped before the blank line, so "Text\n"
    // gives the same result as "Text". Text that is all white space yields the reference alone.
    while (End > 0 && std::isspace(static_cast<unsigned char>(Text[End - 1])))
        --End;
    if (End == 0)
        return Reference;
    return Text.substr(0, End) + "\n\n" + Reference;
}

std::string HtmlWithReference(const std::string& Html, const std::string& Reference) {
    if (Reference.empty())
        return Html;
    const std::string Paragraph = "<p>" + HtmlEscape(Reference) + "</p>";
    // The search runs in a lower-case copy so that "</BODY>" is found too. Lower-casing maps byte
    // to byte, so positions still fit Html. The paragraph goes before the last closing body tag,
    // or at the end when there is none.
    std::string Lower = Html;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    const size_t Body = Lower.rfind("</body>");
    if (Body == std::string::npos)
        return Html + Paragraph;
    return Html.substr(0, Body) + Paragraph + Html.substr(Body);
}

// Counts from the "&" through a bounded run of letters, digits and "#" up to a ";". At least one
// such character is needed: "&amp;" gives 5, while "&;" and "&amp" give 0. The name is not checked
// against known references.
size_t CharacterReferenceLength(const std::string& Text, size_t I) {
    size_t J = I + 1;
    while (J < Text.size() && J - I <= 10 &&
           (isalnum(static_cast<unsigned char>(Text[J])) || Text[J] == '#'))
        ++J;
    return J < Text.size() && Text[J] == ';' && J > I + 1 ? J + 1 - I : 0;
}
