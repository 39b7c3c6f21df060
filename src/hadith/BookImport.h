// Importing a hadith book from the common public JSON layout (metadata,
// chapters, hadiths with Arabic and English texts) as an Arabic and an
// English collection of one group, with the book's chapters as a category
// branch of its own. The branch file is named, with its fingerprint, in the
// collections' first reserved header line, so the program finds it beside an
// imported collection and only ever adds an unaltered one to the tree.
#pragma once

#include "base/TextUtils.h"
#include "hadith/BookBranchRef.h"
#include "hadith/CategoriesWriter.h"
#include "hadith/CollectionWriter.h"

#include <functional>
#include <string>
#include <vector>

class THadithHelper;
class THadithCatHelper;
class THadithCollManager;

// A record of the book that could not be imported: its 1-based position in
// the book's list of hadiths and why.
struct TDroppedBookRecord {
    int Position = 0;
    std::string Reason;
};

struct THadithBook {
    std::string GroupKey;
    std::string Title; // plain text, as the tree and the collection names show it
    TCollectionSource Arabic;
    TCollectionSource English;                // no records: the book has no English text
    std::vector<TCategoryEntrySource> Branch; // the title, then one entry per chapter
    std::vector<TDroppedBookRecord> Dropped;
    int WithoutArabic = 0;  // hadiths whose page says the source has no Arabic text
    int WithoutEnglish = 0; // the same in the English collection
};

// Called now and then with the part done, 0 to 1000.
using TBookProgress = std::function<void(int Permille)>;

// The collections of a book. Its hadiths are numbered 1, 2, ... in the order
// of their number in the book, the same in both collections, so a number
// names the same hadith in every language of the group; where the source has
// no text in a language, the record says so. Lines the source wrapped by
// hand are joined into paragraphs (an empty line separates paragraphs); the
// chapters follow the order of their ids. FallbackTitle names the book when
// its metadata gives no title. ETxError when the text is not JSON of this
// layout or no hadith can be imported.
THadithBook ConvertHadithBook(const std::string& JsonText, const std::string& FallbackTitle,
                              const TBookProgress& Progress = {});

struct THadithBookFiles {
    std::string Arabic;  // full paths
    std::string English; // empty when the book has no English text
    std::string Branch;
};

// Writes the branch file and the collections into Folder (ending in "/"),
// each replaced whole; the folder and its parents are made when missing.
// ETxError when the folder cannot be made or a file cannot be written.
THadithBookFiles WriteHadithBook(THadithBook& Book, const std::string& Folder,
                                 const TBookProgress& Progress = {});

// The files WriteHadithBook writes for Book into Folder.
THadithBookFiles HadithBookFileNames(const THadithBook& Book, const std::string& Folder);

// Asked once a book is read, before anything is written, with those of its
// files that are in the folder already (full paths); false writes nothing.
using TBookReplaceCheck =
    std::function<bool(const THadithBook& Book, const TStringList& ExistingFiles)>;

// Reads, converts and writes a book file. Files stays empty when
// MayReplace declined to replace the book's files.
struct THadithBookImport {
    THadithBook Book;
    THadithBookFiles Files;
};
THadithBookImport ImportHadithBook(const std::string& BookFile, const std::string& Folder,
                                   const TBookProgress& Progress = {},
                                   const TBookReplaceCheck& MayReplace = {});

// "hadith record N: reason" lines of the dropped records.
TStringList DroppedRecordLines(const THadithBook& Book);

// The deciphered entry lines of the branch file an imported collection
// names; empty when it names none, or the file is missing, unreadable or
// altered.
TStringList LoadBookBranch(const THadithHelper& Collection);
// Appends to the category lines the branch of every registered collection
// whose top entry the tree does not hold yet; returns how many were added.
int AddBookBranches(THadithCatHelper& Categories, const THadithCollManager& Manager);

// Registers the collections written for a book (a name registered already
// keeps its collection until the next start) and adds the book's branch to
// the categories. Returns the collection to show first: the English one,
// else the Arabic one; nullptr when neither is registered.
THadithHelper* RegisterImportedBook(const THadithBookFiles& Files, THadithCollManager& Manager,
                                    THadithCatHelper& Categories);
// "3 hadiths (1 without English text)" for one of the book's collections.
std::string HadithCountText(const THadithBook& Book, const TCollectionSource& Collection);
// "1 chapter", "12 chapters".
std::string ChapterCountText(const THadithBook& Book);
// The message after an import: what was written and which records were
// dropped (the first ten of them).
std::string BookImportSummary(const THadithBookImport& Import);
