// A collection file (*.dbh) through the loader the program uses, then every
// record operation a page asks for. The record operations run whatever the
// fingerprint says: a file made to match its fingerprint can hold anything.
#include "FuzzSupport.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "hadith/HadithHelper.h"
#include "scripture/VerseTags.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    ResetVerification();
    const std::string File = FuzzWriteFile("Fuzz.dbh", FuzzFileBytes(Data, Size, 8));
    THadithHelper Collection(File);
    // A damaged record raises ETxError, which the program reports to the
    // user; anything else, or a crash, is a fault.
    try {
        TStringList List;
        Collection.GetCategoryCounts(List, true);
        // The references and grades, as a page and the jump box read them;
        // for the first hadiths only, as above (a label may name them all).
        const THadithCitations& Cited = Collection.Citations();
        const std::vector<int> Cites = Cited.Hadiths();
        for (size_t i = 0; i < Cites.size() && i < 64; ++i) {
            for (const THadithReference& R : Cited.ReferencesOf(Cites[i]))
                Cited.HadithsWithLabel(R.Scheme, R.Label);
            Cited.GradesOf(Cites[i]);
        }
        Collection.ListScriptureHadiths(List, false, true);
        const int Held = static_cast<int>(Collection.HadithLines().size());
        for (int N = 1; N <= std::min(Held, 64); ++N) {
            try {
                Collection.GetNarratorChain(N);
                RenderVerseTags(Collection.GetHadithText(N), true);
                const std::string Category = Collection.GetCategory(N);
                Collection.GetClassification(N);
                Collection.GetInformation(N);
                // Listing a category walks every record: done for the first
                // few only, so an input does not cost the square of its length.
                if (N <= 4)
                    Collection.ListHadithsInCategory(List, Category, N % 2 == 0, false);
            } catch (const ETxError&) {
            }
        }
    } catch (const ETxError&) {
    }
    return 0;
}
