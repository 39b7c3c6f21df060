// Importing a hadith book from either of the two public JSON layouts as
// collections of one group, with the book's chapters (or sections) as a
// category branch of its own: a book with chapters (metadata, chapters,
// hadiths with Arabic and English texts) gives an Arabic and an English
// collection; editions (one file per language edition of a book, or per
// section of one) give a collection per edition, numbered alike. The branch file is named, with its fingerprint, in the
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
class TJsonValue;

// A record of the book that could not be imported: its 1-based position in
// the book's list of hadiths and why.
struct TDroppedBookRecord {
    int Position = 0;
    std::string Reason;
    std::string File; // the source file's name when the book came from several
};

// A collection of a book beyond its Arabic and English ones (another
// language, or a second edition in one of those).
struct TBookEdition {
    std::string Language;     // as the collection's name and file name show it
    TCollectionSource Source; // numbered as the book's other collections
    int Without = 0;          // hadiths whose page says the source has no text
};

struct THadithBook {
    std::string GroupKey;
    std::string Title; // plain text, as the tree and the collection names show it
    TCollectionSource Arabic;
    TCollectionSource English;                // no records: the book has no English text
    std::vector<TBookEdition> MoreEditions;   // editions only
    bool FromEditions = false;                // the branch holds sections, not chapters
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
    std::string Arabic;  // full paths; empty when the book has no Arabic text
    std::string English; // empty when the book has no English text
    std::vector<std::string> More; // those of MoreEditions, in order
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
// A file of either layout; the files of several editions of one book are
// read together by ImportHadithBookFiles. Nothing is put in Folder until
// every file of the book is written: an import that fails, or is stopped by
// Progress raising, leaves the folder as it was.
THadithBookImport ImportHadithBook(const std::string& BookFile, const std::string& Folder,
                                   const TBookProgress& Progress = {},
                                   const TBookReplaceCheck& MayReplace = {});
// One book from one file of either layout or from several edition files.
THadithBookImport ImportHadithBookFiles(const TStringList& BookFiles, const std::string& Folder,
                                        const TBookProgress& Progress = {},
                                        const TBookReplaceCheck& MayReplace = {});

// Every collection of the book with records, with its file: Arabic, the
// more editions, English (so the English one comes last).
std::vector<std::pair<const TCollectionSource*, std::string>>
BookCollections(const THadithBook& Book, const THadithBookFiles& Files);

// "hadith record N: reason" lines of the dropped records ("FILE: hadith
// record N: reason" for a book of several files).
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
// "Arabic", "English", or the language of one of the more editions.
std::string CollectionLanguage(const THadithBook& Book, const TCollectionSource& Collection);
// "3 hadiths (1 without English text)" for one of the book's collections.
std::string HadithCountText(const THadithBook& Book, const TCollectionSource& Collection);
// "1 chapter", "12 chapters" ("sections" for editions).
std::string ChapterCountText(const THadithBook& Book);
// The message after an import: what was written and which records were
// dropped (the first ten of them).
std::string BookImportSummary(const THadithBookImport& Import);
