// The reference and plain text of a hadith for the clipboard.
#include "reader/HadithReference.h"

#include "base/HtmlHelpers.h"
#include "hadith/CitedReference.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"
#include "reader/SideBySide.h"
#include "scripture/VerseTags.h"

// The reference is the collection's name followed by the cited label of N, which
// WithCitedReference extends when the hadith carries a reference in the scheme the user cites by.
std::string HadithReference(const THadithHelper& Collection, int N) {
    return "\xE2\x80\x94 " + Collection.CollectionName() + ", " +
           WithCitedReference(HadithLabel(N, THadithLabelForm::Cited), Collection, N);
}

// Chain and text are turned into plain text before they are joined, so the blank line goes in only
// when both are non-empty. A hadith without a narrator chain starts straight with its text.
std::string HadithPlainText(const THadithHelper& Collection, int N) {
    const std::string Chain = HtmlToPlainText(Collection.GetNarratorChain(N));
    const std::string Text = HtmlToPlainText(VerseTagsAsLines(Collection.GetHadithText(N)));
    std::string Result = Chain;
    if (!Result.empty() && !Text.empty())
        Result += "\n\n";
    Result += Text;
    return TextWithReference(Result, HadithReference(Collection, N));
}

// The Active View's text comes first. The loop skips the Active View if SideBySideColumns lists
// it, and it skips every column where ColumnHadith reports the hadith missing.
std::string CopiedHadithText(const THadithHelper& Active, int N) {
    std::string Result = HadithPlainText(Active, N);
    for (const THadithHelper* C : SideBySideColumns(Active))
        if (C != &Active && !ColumnHadith(*C, N, false).Missing)
            Result += "\n\n" + HadithPlainText(*C, N);
    return Result;
}
