// Text helpers shared by the importers of hadith books.
#include "hadith/BookText.h"

#include "base/HtmlHelpers.h"
#include "data/JsonReader.h"

#include <algorithm>
#include <string>

namespace BookText {

void Report(const TBookProgress& Progress, int Permille) {
    if (Progress)
        Progress(std::clamp(Permille, 0, 1000));
}

// One line of plain text: control characters as blanks, runs of blanks as one.
std::string OneLine(const std::string& Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (char C : Text) {
        const bool Blank = static_cast<unsigned char>(C) <= 32;
        if (Blank) {
            if (!Out.empty() && Out.back() != ' ')
                Out += ' ';
        } else {
            Out += C;
        }
    }
    return TrimText(Out);
}

// Plain text that names something in a header, a tree or a view key: the
// characters those places give a meaning to are replaced by look-alikes.
std::string SafeName(const std::string& Text) {
    std::string Out;
    for (char C : OneLine(Text)) {
        // clang-format off
        switch (C) {
        case '_': Out += ' '; break;   // link keys turn blanks into "_"
        case '|': Out += '/'; break;   // table and list separators
        case '<': Out += '('; break;   // header literals, anchors, markup
        case '>': Out += ')'; break;   // category paths
        case '[': Out += '('; break;   // count suffixes are cut at "["
        case ']': Out += ')'; break;
        default: Out += C;
        }
        // clang-format on
    }
    return OneLine(Out);
}

// A value shown inside a page: escaped markup, and the characters the
// collection file gives a meaning to ("|" in tables, "=" of the record
// labels) as character references.
std::string SafeHtml(const std::string& Plain) {
    std::string Out;
    Out.reserve(Plain.size() + Plain.size() / 8);
    for (char C : HtmlEscape(Plain)) {
        if (C == '|')
            Out += "&#124;";
        else if (C == '=')
            Out += "&#61;";
        else if (C == '"')
            Out += "&quot;";
        else
            Out += C;
    }
    return Out;
}

// True when Text holds nothing a reader would see: blanks, no-break and
// zero-width spaces, byte order marks.
bool IsBlankText(const std::string& Text) {
    static const char* const InvisibleRuns[] = {
        "\xC2\xA0",                                                     // no-break space
        "\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D", "\xE2\x80\x8E", // zero-width, marks
        "\xE2\x80\x8F", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", // separators
        "\xE3\x80\x80", "\xEF\xBB\xBF"};
    size_t i = 0;
    while (i < Text.size()) {
        if (static_cast<unsigned char>(Text[i]) <= 32) {
            ++i;
            continue;
        }
        bool Skipped = false;
        for (const char* Run : InvisibleRuns) {
            const size_t Length = std::char_traits<char>::length(Run);
            if (Text.compare(i, Length, Run) == 0) {
                i += Length;
                Skipped = true;
                break;
            }
        }
        if (!Skipped)
            return false;
    }
    return true;
}

// A text of the book as an HTML fragment on one line. The sources wrap their
// lines by hand: the lines of a paragraph are joined with a blank, and only
// an empty line (a blank one) separates paragraphs.
std::string TextHtml(const std::string& Text) {
    std::string Out, Paragraph;
    auto EndParagraph = [&] {
        if (Paragraph.empty())
            return;
        if (!Out.empty())
            Out += "<BR><BR>";
        Out += SafeHtml(Paragraph);
        Paragraph.clear();
    };
    size_t Start = 0;
    while (Start <= Text.size()) {
        size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string::npos)
            End = Text.size();
        const std::string Line = Text.substr(Start, End - Start);
        if (IsBlankText(Line))
            EndParagraph();
        else
            Paragraph += (Paragraph.empty() ? "" : " ") + OneLine(Line);
        // CR LF is one line break, not an empty line between two.
        Start = End + (Text.compare(End, 2, "\r\n") == 0 ? 2 : 1);
    }
    EndParagraph();
    return Out;
}

// In place of a text the source does not have, so the page says so instead
// of showing an empty box.
std::string MissingTextNotice(const std::string& Language) {
    return "<I>No " + Language + " text for this hadith in the source.</I>";
}

std::string GroupKeyOf(const std::string& Title) {
    std::string Key;
    for (char C : Title) {
        if ((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'))
            Key += C;
        else if (C >= 'a' && C <= 'z')
            Key += static_cast<char>(C - 'a' + 'A');
        else if (!Key.empty() && Key.back() != '_')
            Key += '_';
    }
    while (!Key.empty() && Key.back() == '_')
        Key.pop_back();
    return Key.substr(0, 60);
}

std::string StringMember(const TJsonValue* Object, const char* Key) {
    if (!Object || !Object->IsObject())
        return std::string();
    const TJsonValue* V = Object->Find(Key);
    return V && V->IsString() ? V->StringValue() : std::string();
}

// The book's author and introduction as a collection's description. The
// author is no translator, so the header's translator field stays empty.
std::string DescriptionOf(const std::string& Author, const std::string& Introduction) {
    if (Author.empty())
        return Introduction;
    std::string Text = "Author: " + Author;
    if (!Introduction.empty())
        Text += (Text.back() == '.' ? " " : ". ") + Introduction;
    return Text;
}

std::string BaseNameOf(const std::string& FileName) {
    std::string Name = FileName.substr(FileName.find_last_of('/') + 1);
    const size_t Dot = Name.rfind('.');
    return Dot == std::string::npos || Dot == 0 ? Name : Name.substr(0, Dot);
}

std::string TokenText(const TJsonValue* Value) {
    if (!Value)
        return std::string();
    if (Value->IsNumber())
        return Value->NumberText();
    if (Value->IsString())
        return OneLine(Value->StringValue());
    return std::string();
}

} // namespace BookText
