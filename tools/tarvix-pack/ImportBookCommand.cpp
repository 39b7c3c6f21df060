// "import-book": turns a public JSON hadith book into an Arabic and an
// English collection with a category branch of its chapters.
#include "PackCommand.h"
#include "hadith/BookImport.h"

#include <iostream>

namespace {

// Exit status when the collections were written but records were dropped.
const int SomeDropped = 3;

int RunImportBook(const TArgs& Given) {
    TArgs Args = Given;
    std::string Folder = TakeOption(Args, "--out-dir");
    if (Args.size() != 1 || Folder.empty())
        throw EUsage{"expected one BOOK and --out-dir DIR"};
    if (Folder.back() != '/')
        Folder += '/';
    const THadithBookImport Import = ImportHadithBook(Args[0], Folder);
    const THadithBook& Book = Import.Book;
    std::cout << Import.Files.Arabic << ": " << HadithCountText(Book, Book.Arabic) << '\n';
    if (!Import.Files.English.empty())
        std::cout << Import.Files.English << ": " << HadithCountText(Book, Book.English) << '\n';
    std::cout << Import.Files.Branch << ": " << ChapterCountText(Book) << " under \"" << Book.Title
              << "\"\n";
    for (const std::string& Line : DroppedRecordLines(Book))
        std::cerr << "dropped " << Line << '\n';
    if (!Book.Dropped.empty()) {
        std::cerr << Book.Dropped.size() << " hadith record(s) dropped\n";
        return SomeDropped;
    }
    return 0;
}

TPackCommandRegistrar Register("import-book", "import-book BOOK.json --out-dir DIR", RunImportBook);

} // namespace
