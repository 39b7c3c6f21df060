// What is copied from a hadith page: the reference that says where a text
// comes from (base/HtmlHelpers puts it under a selection), and a whole
// hadith as plain text.
#pragma once

#include <string>

class THadithHelper;

// "— " + the collection's name + ", Hadith " + N.
std::string HadithReference(const THadithHelper& Collection, int N);
// Hadith N of Collection as plain text: the narrator chain, the text (verse
// tables as their Arabic and English lines) and the reference, set apart by
// blank lines. ETxError when N is not one of its hadiths.
std::string HadithPlainText(const THadithHelper& Collection, int N);
