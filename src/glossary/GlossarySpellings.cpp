// Other spellings of a glossary term (see GlossarySpellings.h).
#include "glossary/GlossarySpellings.h"

#include "base/TextUtils.h"
#include "glossary/GlossaryHelper.h"

// Listed tells whether S is the word itself or a spelling already collected, both compared under
// SameTextTrim, so each spelling is returned once and the word never is.
std::vector<std::string> GlossarySpellings(const TGlossaryHelper& Glossary,
                                           const std::string& Word) {
    std::vector<std::string> Others;
    if (TrimText(Word).empty())
        return Others;
    auto Listed = [&Others, &Word](const std::string& S) {
        if (SameTextTrim(S, Word))
            return true;
        for (const std::string& O : Others)
            if (SameTextTrim(O, S))
                return true;
        return false;
    };
    for (const TGlossaryTerm& T : Glossary.Terms()) {
        TStringList All = SplitCommaList(T.Term);
        for (const std::string& List : {T.AlternateSpellings, T.TranslationSpelling})
            for (const std::string& S : SplitCommaList(List))
                All.push_back(S);
        // A term counts when any headword part, alternate spelling or translation spelling matches
        // the word; then all its non-blank items are added trimmed, so for headword "Salat" with
        // alternates "Salaat,Salah", asking for "salah" gives "Salat" and "Salaat".
        bool IsSpelling = false;
        for (const std::string& S : All)
            IsSpelling = IsSpelling || SameTextTrim(S, Word);
        if (!IsSpelling)
            continue;
        for (const std::string& S : All)
            if (!TrimText(S).empty() && !Listed(S))
                Others.push_back(TrimText(S));
    }
    return Others;
}
