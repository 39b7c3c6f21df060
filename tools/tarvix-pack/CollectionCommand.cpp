// "collection": makes one collection file from one collection source.
#include "ContentBuild.h"
#include "ContentSources.h"
#include "PackCommand.h"
#include "base/TxError.h"

#include <iostream>

namespace {

// Both options are taken out of a copy of the arguments, so exactly one positional SOURCE must
// remain; none or two of them is a usage error.
int RunCollection(const TArgs& Given) {
    TArgs Args = Given;
    std::string Out = TakeOption(Args, "--out");
    const std::string Monajat = TakeOption(Args, "--monajat");
    if (Args.size() != 1)
        throw EUsage{"expected one SOURCE"};
    const std::string Source = Args[0];
    // The source path is given twice: once as the file to read and once as the name used in its
    // error messages.
    const TCollectionBuild Collection = ReadCollectionSource(Source, Source, Monajat);
    // Without --out the file gets the collection's own file name, in the current folder.
    if (Out.empty())
        Out = Collection.FileName;
    std::string Bytes;
    try {
        Bytes = CollectionFileText(Collection.Source);
    } catch (const ETxError& E) {
        // Writer errors are prefixed with the source path so the message says which input failed.
        throw ETxError(Source + ": " + E.what());
    }
    if (!WriteFileBytes(Out, Bytes))
        throw ETxError("cannot write \"" + Out + "\"");
    std::cout << Out << ": " << Collection.Source.Records.size() << " hadiths, " << Bytes.size()
              << " bytes\n";
    return 0;
}

// Registers the command under "collection" when the program starts, with its usage line.
TPackCommandRegistrar Register("collection",
                               "collection SOURCE.json [--out FILE.dbh] [--monajat FILE]",
                               RunCollection);

} // namespace
