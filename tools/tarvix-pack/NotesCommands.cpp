// "export-notes" and "import-notes": the user's notes and bookmarks as the
// plain JSON file the program's File menu writes and reads.
#include "PackCommand.h"
#include "base/UserFolders.h"
#include "bookmarks/BookmarkList.h"
#include "notes/HadithNotes.h"
#include "reader/NotesExchange.h"

#include <iostream>

namespace {

const char* const ExportUsage =
    "export-notes FILE.json [--data DIR]  (the user's notes and bookmarks as JSON; DIR: the "
    "folder that holds them, else the user's data folder)";
const char* const ImportUsage =
    "import-notes FILE.json [--data DIR]  (merges notes and bookmarks of FILE.json into those "
    "of DIR, else of the user's data folder, without duplicates)";

// Must run before the argument count is checked, because it removes --data from Args. Without
// --data, the environment's data folder is used, and a trailing '/' is always added.
std::string DataFolder(TArgs& Args) {
    std::string Dir = TakeOption(Args, "--data");
    if (Dir.empty())
        Dir = UserDataFolderFromEnvironment();
    if (Dir.empty())
        throw EUsage{"no --data DIR and no home folder"};
    if (Dir.back() != '/')
        Dir += '/';
    return Dir;
}

// Loads the notes and bookmarks from Dir, writes them to FILE.json, and prints how many were
// written.
int RunExport(const TArgs& Given) {
    TArgs Args = Given;
    const std::string Dir = DataFolder(Args);
    if (Args.size() != 1)
        throw EUsage{"expected one FILE.json"};
    THadithNotes Notes(Dir);
    TBookmarkList Bookmarks(Dir);
    ExportNotesAndBookmarks(Args[0], Notes, Bookmarks);
    std::cout << Notes.Count() << " notes, " << Bookmarks.Count() << " bookmarks written to "
              << Args[0] << '\n';
    return 0;
}

// Merges FILE.json into the stores of Dir and prints only the counts the merge actually added.
int RunImport(const TArgs& Given) {
    TArgs Args = Given;
    const std::string Dir = DataFolder(Args);
    if (Args.size() != 1)
        throw EUsage{"expected one FILE.json"};
    THadithNotes Notes(Dir);
    TBookmarkList Bookmarks(Dir);
    const TMergeCounts Counts = ImportNotesAndBookmarks(Args[0], Notes, Bookmarks);
    std::cout << Counts.Notes << " notes and " << Counts.Bookmarks << " bookmarks added from "
              << Args[0] << '\n';
    return 0;
}

// These objects are built when the program starts, which is when the two commands are registered.
const TPackCommandRegistrar ExportRegistrar("export-notes", ExportUsage, RunExport);
const TPackCommandRegistrar ImportRegistrar("import-notes", ImportUsage, RunImport);

} // namespace
