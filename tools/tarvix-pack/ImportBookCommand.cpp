// "import-book": turns a public JSON hadith book (a book with chapters, or
// the edition files of one book) into collections of one group with a
// category branch of its chapters or sections.
#include "PackCommand.h"
#include "hadith/BookBatchImport.h"
#include "hadith/BookImport.h"

#include <iostream>
#include <sys/stat.h>

namespace {

// Exit status when the collections were written but records were dropped.
const int SomeDropped = 3;

// Exit status of a folder import when a book could not be imported.
const int SomeFailed = 1;

bool IsFolder(const std::string& Path) {
    struct stat St;
    return ::stat(Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

// Every *.json of a folder in turn, one line per file. A book whose files
// are in DIR already is left as it is unless --replace is given.
int RunImportFolder(const std::string& BookFolder, const std::string& Folder, bool Replace) {
    const TStringList Files = BookFilesOf({BookFolder});
    if (Files.empty()) {
        std::cerr << "no .json file in \"" << BookFolder << "\"\n";
        return SomeFailed;
    }
    TBookBatchHooks Hooks;
    Hooks.MayReplace = [Replace](const THadithBook&, const TStringList&) { return Replace; };
    int Status = 0;
    for (const TBookImportOutcome& O : ImportHadithBooks(Files, Folder, Hooks)) {
        std::cout << O.Line << '\n';
        if (!O.Imported && !O.KeptInstalled)
            Status = SomeFailed;
        else if (Status == 0 && O.Dropped > 0)
            Status = SomeDropped;
    }
    return Status;
}

int RunImportBook(const TArgs& Given) {
    TArgs Args = Given;
    std::string Folder = TakeOption(Args, "--out-dir");
    const bool Replace = TakeFlag(Args, "--replace");
    if (Args.empty() || Folder.empty())
        throw EUsage{"expected a BOOK (the editions of one book, or a FOLDER) and --out-dir DIR"};
    if (Folder.back() != '/')
        Folder += '/';
    if (Args.size() == 1 && IsFolder(Args[0]))
        return RunImportFolder(Args[0], Folder, Replace);
    const THadithBookImport Import = ImportHadithBookFiles(Args, Folder);
    const THadithBook& Book = Import.Book;
    for (const auto& [Collection, File] : BookCollections(Book, Import.Files))
        std::cout << File << ": " << HadithCountText(Book, *Collection) << '\n';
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

TPackCommandRegistrar Register("import-book",
                               "import-book BOOK.json...|FOLDER --out-dir DIR [--replace]",
                               RunImportBook);

} // namespace
