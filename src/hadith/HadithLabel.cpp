// The label of a hadith (see HadithLabel.h).
#include "hadith/HadithLabel.h"

std::string HadithLabel(int N, THadithLabelForm Form) {
    const char* Prefix = "Hadith ";
    switch (Form) {
    case THadithLabelForm::Listed:
        Prefix = "Hadith # ";
        break;
    case THadithLabelForm::Headed:
        Prefix = "Hadith #";
        break;
    case THadithLabelForm::Cited:
        break;
    }
    return Prefix + std::to_string(N);
}
