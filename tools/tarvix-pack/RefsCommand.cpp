// "refs": prints the references and grades one hadith of a collection
// carries beyond its number.
#include "PackCommand.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "hadith/HadithHelper.h"

#include <iostream>

namespace {

// Needs exactly the collection file and the number. A wrong argument count or a non-integer number
// throws a usage error, which the caller reports. A collection that fails to load, or a number
// outside the collection, is reported on standard error and returns 1.
int RunRefs(const TArgs& Args) {
    if (Args.size() != 2)
        throw EUsage{"expected FILE.dbh and a hadith NUMBER"};
    // Trimming comes before the integer check, so a number typed as " 12 " is accepted.
    const std::string Number = TrimText(Args[1]);
    if (!IsIntegerText(Number))
        throw EUsage{"\"" + Args[1] + "\" is not a hadith number"};
    const THadithHelper Collection(Args[0]);
    if (!Collection.IsValid()) {
        std::cerr << "tarvix-pack refs: " << Args[0] << ": not a valid collection ("
                  << Collection.LoadError() << ")\n";
        return 1;
    }
    const int N = StrToIntDef(Number, 0);
    // Hadiths count from 1. In a collection of 50, both 0 and 51 are rejected and the valid range
    // is printed.
    if (N < 1 || N > Collection.HadithCount()) {
        std::cerr << "tarvix-pack refs: " << Collection.CollectionName() << " has hadiths 1 to "
                  << Collection.HadithCount() << "\n";
        return 1;
    }
    const THadithCitations& Cited = Collection.Citations();
    std::cout << Collection.CollectionName() << ", hadith " << N << "\nReferences:";
    // An empty list prints "References: none" on one line. Otherwise the header stands alone and
    // each entry follows, indented.
    if (Cited.ReferencesOf(N).empty())
        std::cout << " none";
    std::cout << '\n';
    for (const THadithReference& R : Cited.ReferencesOf(N))
        std::cout << "  " << R.Scheme << ": " << R.Label << '\n';
    std::cout << "Grades:";
    if (Cited.GradesOf(N).empty())
        std::cout << " none";
    std::cout << '\n';
    for (const THadithGrade& G : Cited.GradesOf(N))
        std::cout << "  " << G.Grader << ": " << G.Grade << '\n';
    return 0;
}

TPackCommandRegistrar Register("refs", "refs FILE.dbh NUMBER", RunRefs);

} // namespace
