// The label of a hadith (see HadithLabel.h).
#include "hadith/HadithLabel.h"

#include "base/Translate.h"

std::string HadithLabel(int N, THadithLabelForm Form) {
    const char* Prefix = "Hadith ";
    switch (Form) {
    case THadithLabelForm::Listed:
        Prefix = "Hadith # ";
        break;
    case THadithLabelForm::Headed:
        // Shown, never stored: it follows the interface language.
        return TxArgs(TxTranslate("THadithLabel", "Hadith #%1"), {std::to_string(N)});
    case THadithLabelForm::Cited:
        break;
    }
    return Prefix + std::to_string(N);
}
