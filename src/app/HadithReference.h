// What is copied from a hadith page: the reference that says where a text
// comes from, a selection with that reference under it, and a whole hadith
// as plain text.
#pragma once

#include <string>

class THadithHelper;

// "— " + the collection's name + ", Hadith " + N.
std::string HadithReference(const THadithHelper& Collection, int N);
// Text, a blank line and the reference; Text alone when Reference is empty.
std::string TextWithReference(const std::string& Text, const std::string& Reference);
// The HTML of a copied selection with the reference as a paragraph of its
// own at the end of the body.
std::string HtmlWithReference(const std::string& Html, const std::string& Reference);
// Hadith N of Collection as plain text: the narrator chain, the text (verse
// tables as their Arabic and English lines) and the reference, set apart by
// blank lines. ETxError when N is not one of its hadiths.
std::string HadithPlainText(const THadithHelper& Collection, int N);
