// Text helpers shared by the importers of hadith books: names, HTML
// fragments and members of the JSON sources.
#pragma once

#include "hadith/BookImport.h"

#include <string>

class TJsonValue;

namespace BookText {

// Calls Progress, when set, with Permille kept within 0..1000.
void Report(const TBookProgress& Progress, int Permille);
// One line of plain text: control characters as blanks, runs of blanks as one.
std::string OneLine(const std::string& Text);
// Plain text that names something in a header, a tree or a view key: the
// characters those places give a meaning to are replaced by look-alikes.
std::string SafeName(const std::string& Text);
// A value shown inside a page: escaped markup, and the characters the
// collection file gives a meaning to ("|", "=") as character references.
std::string SafeHtml(const std::string& Plain);
// True when Text holds nothing a reader would see.
bool IsBlankText(const std::string& Text);
// A text of the book as an HTML fragment on one line: hand-wrapped lines
// joined, an empty line separating paragraphs.
std::string TextHtml(const std::string& Text);
// In place of a text the source does not have in Language.
std::string MissingTextNotice(const std::string& Language);
// The group key of a book's title: capitals, digits and "_".
std::string GroupKeyOf(const std::string& Title);
// The text of member Key when Object is an object and the member a string.
std::string StringMember(const TJsonValue* Object, const char* Key);
// A number or string member as written: a number's token text ("3604.1"
// stays so), a string on one line and trimmed; empty for anything else.
std::string TokenText(const TJsonValue* Value);
// The names of the numbering schemes the importers keep.
inline const std::string SchemeNumberInBook = "Number in the book";
inline const std::string SchemeArabicNumbering = "Arabic numbering";
inline const std::string SchemeInBook = "In-book reference";
inline const std::string SchemeRecordId = "Record id";

// The author and introduction as a collection's description.
std::string DescriptionOf(const std::string& Author, const std::string& Introduction);
// The file name without its folder and last extension.
std::string BaseNameOf(const std::string& FileName);

} // namespace BookText
