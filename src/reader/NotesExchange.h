// The user's notes and bookmarks as one plain JSON file, for moving them to
// another machine or keeping them apart from the program's own enciphered
// store (README.md describes its shape), and the
// putting back of both by the references they were made on after a new
// import has numbered a collection differently.
#pragma once

#include "bookmarks/Bookmark.h"
#include "hadith/CitedReference.h"
#include "hadith/HadithCitations.h"

#include <map>
#include <string>
#include <vector>

class TBookmarkList;
class THadithNotes;

// What such a file holds; notes by group link key ("HGROUP_KEY_N").
struct TNotesAndBookmarks {
    std::map<std::string, std::string> Notes;
    std::map<std::string, THadithReference> NoteReferences;
    std::vector<TBookmark> Bookmarks;
};

std::string NotesAndBookmarksJson(const TNotesAndBookmarks& Content);
// ETxError naming what is wrong (and where) for a file of another shape;
// nothing is taken from such a file.
TNotesAndBookmarks ParseNotesAndBookmarks(const std::string& Json);

// Everything the user has.
TNotesAndBookmarks UserNotesAndBookmarks(const THadithNotes& Notes, TBookmarkList& Bookmarks);
// Writes the file (atomically); ETxError when it cannot be written.
void ExportNotesAndBookmarks(const std::string& FileName, const THadithNotes& Notes,
                             TBookmarkList& Bookmarks);

struct TMergeCounts {
    int Notes = 0;     // notes added or changed
    int Bookmarks = 0; // bookmarks added
};
// Reads the file and merges it: a note the user has already is not added
// again, a different one goes below it; a bookmark already in the list is
// not added again. Saves both stores; ETxError when the file cannot be read
// or is not of the shape, or a store cannot be written.
TMergeCounts ImportNotesAndBookmarks(const std::string& FileName, THadithNotes& Notes,
                                     TBookmarkList& Bookmarks);

// Puts notes and bookmarks back by their references and saves what moved;
// ETxError when a store could not be written.
TReattachReport ReattachByReference(THadithNotes& Notes, TBookmarkList& Bookmarks,
                                    const TReferencePlacer& Place);
// The message about those that could not be placed; empty when all were.
std::string UnplacedMessage(const TReattachReport& Report);
