// Importing many hadith books in one run (see BookBatchImport.h).
#include "hadith/BookBatchImport.h"

#include "base/TxError.h"
#include "data/JsonReader.h"
#include "hadith/EditionImport.h"

#include <map>
#include <sys/stat.h>

namespace {

// False when stat fails, so a missing path is passed on as a file and its import reports why it
// cannot be read.
bool IsFolder(const std::string& Path) {
    struct stat St;
    return ::stat(Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

// Only '/' separates folders; a path without one is returned whole.
std::string FileNameOf(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// "Title": 3 hadiths in Arabic, 3 in English (1 without English text),
// 2 chapters; and the records dropped.
std::string ImportedText(const THadithBookImport& Import) {
    const THadithBook& B = Import.Book;
    std::string Text = "imported \"" + B.Title + "\": ";
    bool First = true;
    for (const auto& [S, File] : BookCollections(B, Import.Files)) {
        Text += std::string(First ? "" : ", ") + CollectionLanguage(B, *S) + " " +
                HadithCountText(B, *S);
        First = false;
    }
    Text += ", " + ChapterCountText(B);
    if (!B.Dropped.empty())
        Text += "; " + std::to_string(B.Dropped.size()) + " hadith record(s) dropped";
    return Text;
}

} // namespace

TStringList BookFilesOf(const TStringList& Chosen) {
    TStringList Files;
    for (const std::string& Path : Chosen) {
        if (!IsFolder(Path)) {
            Files.push_back(Path);
            continue;
        }
        // One '/' between folder and name, whether or not the chosen path ended in one.
        const std::string Folder = Path.back() == '/' ? Path : Path + "/";
        TStringList Names;
        ListFolder(Folder + "*.json", faReadOnly | faArchive, Names);
        for (const std::string& Name : Names)
            Files.push_back(Folder + Name);
    }
    return Files;
}

namespace {

// The book an edition file belongs to; empty for any other file (or one
// that cannot be read: its import says why).
std::string EditionBookOf(const std::string& File) {
    std::string Text;
    if (!LoadFileText(File, Text))
        return std::string();
    // Every edition names a "hadithnumber" early on; other files are not
    // read whole here.
    if (Text.find("\"hadithnumber\"") > (1u << 18))
        return std::string();
    try {
        const TJsonValue Root = ParseJson(Text);
        if (BookShapeOf(Root) != TBookShape::Editions)
            return std::string();
        const TJsonValue* Metadata = Root.Find("metadata");
        const TJsonValue* Name = Metadata ? Metadata->Find("name") : nullptr;
        return Name && Name->IsString() ? TrimText(Name->StringValue()) : std::string();
    } catch (const ETxError&) {
        return std::string();
    }
}

} // namespace

std::vector<TStringList> BookGroupsOf(const TStringList& Files) {
    std::vector<TStringList> Groups;
    // ByBook maps a book name to its index in Groups; groups keep the order of each book's first
    // file.
    std::map<std::string, size_t> ByBook;
    for (const std::string& File : Files) {
        const std::string Book = EditionBookOf(File);
        if (!Book.empty()) {
            if (auto It = ByBook.find(Book); It != ByBook.end()) {
                Groups[It->second].push_back(File);
                continue;
            }
            ByBook.emplace(Book, Groups.size());
        }
        Groups.push_back({File});
    }
    return Groups;
}

std::vector<TBookImportOutcome> ImportHadithBooks(const TStringList& AllFiles,
                                                  const std::string& Folder,
                                                  const TBookBatchHooks& Hooks) {
    std::vector<TBookImportOutcome> Outcomes;
    const std::vector<TStringList> Books = BookGroupsOf(AllFiles);
    const int Count = static_cast<int>(Books.size());
    for (int I = 0; I < Count; ++I) {
        TBookImportOutcome Outcome;
        const TStringList& Files = Books[I];
        Outcome.File = Files[0];
        Outcome.Files = Files;
        std::string Name;
        for (const std::string& File : Files)
            Name += (Name.empty() ? "" : ", ") + FileNameOf(File);
        TBookProgress Part;
        if (Hooks.Progress)
            Part = [&Hooks, I, Count](int Permille) {
                Hooks.Progress((I * 1000 + Permille) / Count);
            };
        bool Declined = false;
        std::string Title;
        // Called by the import only when some of the book's files already exist; it records the
        // title for the message, and an unset MayReplace counts as declining.
        const TBookReplaceCheck Check = [&](const THadithBook& Book, const TStringList& Existing) {
            Title = Book.Title;
            Declined = !Hooks.MayReplace || !Hooks.MayReplace(Book, Existing);
            return !Declined;
        };
        try {
            const THadithBookImport Import = ImportHadithBookFiles(Files, Folder, Part, Check);
            // A declined book also comes back without an exception, so Declined is what tells it
            // from one that was written.
            if (Declined) {
                Outcome.KeptInstalled = true;
                Outcome.Line = Name + ": not imported: \"" + Title +
                               "\" is installed already and was not replaced";
            } else {
                Outcome.Imported = true;
                Outcome.Dropped = Import.Book.Dropped.size();
                Outcome.Line = Name + ": " + ImportedText(Import);
                if (Hooks.Imported)
                    Hooks.Imported(Import);
            }
        } catch (const ETxError& E) {
            // The error ends only this book; the loop goes on with the next group.
            Outcome.Line = Name + ": not imported: " + E.what();
        }
        Outcomes.push_back(std::move(Outcome));
        if (Hooks.Progress)
            Hooks.Progress((I + 1) * 1000 / Count);
    }
    return Outcomes;
}

std::string BookBatchReport(const std::vector<TBookImportOutcome>& Outcomes) {
    size_t Imported = 0;
    for (const TBookImportOutcome& O : Outcomes)
        Imported += O.Imported ? 1 : 0;
    // Counts only outcomes with Imported set, e.g. "1 of 1 book imported." or "2 of 3 books
    // imported."
    std::string Text = std::to_string(Imported) + " of " + std::to_string(Outcomes.size()) +
                       (Outcomes.size() == 1 ? " book" : " books") + " imported.";
    for (const TBookImportOutcome& O : Outcomes)
        Text += "\r\n" + O.Line;
    return Text;
}
