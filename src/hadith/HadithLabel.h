// The label that names a hadith by its number, in the forms the pages,
// lists and copied texts use.
#pragma once

#include <string>

enum class THadithLabelForm {
    Listed, // "Hadith # N": result lists and reports
    Headed, // "Hadith #N": hadith pages, category pages, notices, note captions
    Cited,  // "Hadith N": the reference under a copied text
};

std::string HadithLabel(int N, THadithLabelForm Form);
