// Importing many hadith books in one run: the book files of a choice of
// files and folders, each book imported in turn with one progress for the
// whole run, a question before a book already in the folder is replaced,
// and one line per file saying what was imported or why not.
#pragma once

#include "base/TextUtils.h"
#include "hadith/BookImport.h"

#include <functional>
#include <string>
#include <vector>

// The book files of what the user chose, in order: a file as it is, a
// folder as its *.json files (any letter case) sorted by name, not its
// subfolders.
TStringList BookFilesOf(const TStringList& Chosen);

// The books among book files, in order: the edition files of one book (by
// the name their metadata gives) together, any other file alone.
std::vector<TStringList> BookGroupsOf(const TStringList& Files);

struct TBookImportOutcome {
    std::string File;  // the book's first file
    TStringList Files; // every file of the book
    bool Imported = false;
    bool KeptInstalled = false; // its files were there already and were not replaced
    size_t Dropped = 0;         // hadith records the import left out
    std::string Line; // "name.json: ..." (or "a.json, b.json: ...") what was imported, or why not
};

struct TBookBatchHooks {
    // The part of the whole run done, 0 to 1000.
    TBookProgress Progress;
    // Asked for a book whose files are in the folder already; false leaves
    // them as they are. Unset: they are not replaced.
    TBookReplaceCheck MayReplace;
    // Called after each book that was written.
    std::function<void(const THadithBookImport&)> Imported;
};

// Imports each book of the files (see BookGroupsOf) into Folder in turn; a
// book that fails is reported and the run goes on with the next.
std::vector<TBookImportOutcome> ImportHadithBooks(const TStringList& Files,
                                                  const std::string& Folder,
                                                  const TBookBatchHooks& Hooks = {});

// "3 of 4 books imported." and the lines, one per file.
std::string BookBatchReport(const std::vector<TBookImportOutcome>& Outcomes);
