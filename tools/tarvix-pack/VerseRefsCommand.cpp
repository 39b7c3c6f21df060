// "verse-refs": the hadiths of a program folder's collections that quote a
// verse, one line each: collection name, a tab, the hadith number; by
// collection name, then number.
#include "PackCommand.h"
#include "reader/ContentLoader.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "scripture/VerseQuoteLinks.h"
#include "search/VerseIndex.h"

#include <filesystem>
#include <iostream>

namespace {

const char* const VerseRefsUsage = "verse-refs DIR CHAPTER:VERSE";

int RunVerseRefs(const TArgs& Args) {
    if (Args.size() != 2)
        throw EUsage{"expected DIR and CHAPTER:VERSE"};
    const std::string& Dir = Args[0];
    // The verse as a tag would name it, so it is checked as tags are.
    const std::vector<TVerseRange> Ranges = VerseTagRanges("<<QVERSE:" + Args[1] + ">>");
    if (Ranges.size() != 1 || Args[1].find('-') != std::string::npos)
        throw ETxError("\"" + Args[1] + "\" is not a verse (CHAPTER:VERSE, chapter 1-114)");
    std::error_code Error;
    if (!std::filesystem::is_directory(Dir, Error))
        throw ETxError("\"" + Dir + "\" is not a folder");
    TLoadReport Report;
    LoadProgramFolder(Dir, Report);
    for (const std::string& Problem : Report.Problems)
        std::cerr << "tarvix-pack verse-refs: " << Problem << '\n';
    std::vector<const THadithHelper*> Collections;
    for (int I = 0; I < HadithCollManager.CollectionCount(); ++I)
        Collections.push_back(HadithCollManager.CollectionAt(I));
    for (const TVerseQuote& Quote : TVerseIndex::Build(Collections).QuotesOf(Ranges[0]))
        std::cout << Quote.CollectionName << '\t' << Quote.Number << '\n';
    return 0;
}

TPackCommandRegistrar Register("verse-refs", VerseRefsUsage, RunVerseRefs);

} // namespace
