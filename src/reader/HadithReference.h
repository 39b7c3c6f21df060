// What is copied from a hadith page: the reference that says where a text
// comes from (base/HtmlHelpers puts it under a selection), and a whole
// hadith as plain text.
#pragma once

#include <string>

class THadithHelper;

// "— " + the collection's name + ", Hadith " + N, then the reference in the
// scheme the user cites by, when the hadith has one: " (Scheme: Label)".
std::string HadithReference(const THadithHelper& Collection, int N);
// Hadith N of Collection as plain text: the narrator chain, the text (verse
// tables as their Arabic and English lines) and the reference, set apart by
// blank lines. ETxError when N is not one of its hadiths.
std::string HadithPlainText(const THadithHelper& Collection, int N);
// What Copy Hadith puts on the clipboard for hadith N of the Active View:
// HadithPlainText, and with the group's languages side by side, that of
// each collection shown that holds the hadith, the Active View's first.
std::string CopiedHadithText(const THadithHelper& Active, int N);
