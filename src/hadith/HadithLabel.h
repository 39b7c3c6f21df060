// The label that names a hadith by its number, in the forms the pages,
// lists and copied texts use.
#pragma once

#include <string>

enum class THadithLabelForm {
    Listed, // "Hadith # N": result lists and reports
    Headed, // "Hadith #N": hadith pages, category pages, notices, note captions
            // (in the interface language; the others stay as written, being stored)
    Cited,  // "Hadith N": the reference under a copied text
};

std::string HadithLabel(int N, THadithLabelForm Form);
