// The glossary (Gloss.dbx): reading the terms, looking words up and building
// every term's page.
#include "FuzzSupport.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    ResetVerification();
    const std::string File = FuzzWriteFile("Gloss.dbx", FuzzFileBytes(Data, Size, 0));
    TGlossaryHelper Glossary(File, std::string());
    try {
        Glossary.LoadGlossary();
    } catch (const ETxError&) {
        return 0; // reported to the user as a damaged file
    }
    TStringList Terms;
    Glossary.ListTerms(Terms);
    for (int i = 0; i < Glossary.TermCount() && i < 64; ++i) {
        Glossary.BuildTermPage(i, 0x729B70);
        const TGlossaryTerm Term = Glossary.GetTerm(i);
        Glossary.FindTermFlexible(Term.Term + "s");
        Glossary.ProperSpelling(Term.AlternateSpellings, i % 2 == 0);
    }
    Glossary.FindTerm("Hadith");
    return 0;
}
