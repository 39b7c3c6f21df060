// The interface language for the core's own words: the page frame's headings,
// the messages the core raises. The core has no translator of its own; the
// program installs one (Qt's), and without one every text stays as written,
// so pages and messages are byte for byte the English ones.
//
// lupdate reads TxTranslate like QCoreApplication::translate (the build passes
// it as an alias), so a text written TxTranslate("Context", "Text") is listed
// for the translators under Context.
#pragma once

#include <initializer_list>
#include <string>

// Source is UTF-8; the result is the translation in UTF-8, or Source.
using TTranslateHook = std::string (*)(const char* Context, const char* Source);

void SetTranslateHook(TTranslateHook Hook);

std::string TxTranslate(const char* Context, const char* Source);

// Replaces %1, %2, ... in Text by Args in order, each once and all in one
// pass, so an argument holding "%2" is never taken for a place. A translation
// may move the places; the English text keeps them where it had its pieces.
std::string TxArgs(const std::string& Text, std::initializer_list<std::string> Args);

// Marks a text for the translators where it is defined; the text is
// translated where it is shown.
#define TX_TRANSLATE_NOOP(Context, Text) Text
