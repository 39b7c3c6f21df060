// The other spellings of a word the glossary knows: when the word is a
// term's headword, one of its alternate spellings or one of its translation
// spellings (letter case ignored), every other spelling listed for that term.
#pragma once

#include <string>
#include <vector>

class TGlossaryHelper;

// In the glossary's order, each once, the word itself left out; empty when
// the word is no spelling of any term. Terms must be loaded.
std::vector<std::string> GlossarySpellings(const TGlossaryHelper& Glossary,
                                           const std::string& Word);
