// The user's own notes on hadiths: plain text kept per group link key, so a
// note shows in every language of the group. They live in one file in the
// user's data folder, one enciphered "KEY=text" record a line (line breaks
// and backslashes written as "\n" and "\\"), replaced whole on every change.
// Exported and imported beside a bookmark file, whose format stays as it is.
// The reference each note was made on lives in a file of its own beside it
// (one enciphered "KEY=scheme<TAB>label" record a line), so a notes file
// stays as earlier versions read and write it.
#pragma once

#include "base/TextUtils.h"
#include "hadith/CitedReference.h"
#include "hadith/HadithCitations.h"

#include <map>
#include <string>
#include <vector>

class THadithHelper;

inline constexpr const char* NotesFileName = "TxNotes.dbx";
inline constexpr const char* NoteReferencesFileName = "TxNoteRefs.dbx";

// The notes file that goes with an exported or imported bookmark file.
std::string NotesFileBeside(const std::string& BookmarkFile);

class THadithNotes {
public:
    // Folder holds the notes file; when empty, the user's data folder
    // (UserDataFolder()) at the time of each use.
    explicit THadithNotes(std::string Folder = std::string());

    std::string FileName() const;

    // The note of a group link key (letter case ignored); empty when none.
    std::string Note(const std::string& GroupLinkKey) const;
    // Sets a note, or removes it when the text is blank, and saves the file.
    // False (nothing changed) when the file cannot be written.
    bool SetNote(const std::string& GroupLinkKey, const std::string& Text);
    // The same, keeping Made as the reference the note was made on (an
    // empty one keeps what the note had).
    bool SetNote(const std::string& GroupLinkKey, const std::string& Text,
                 const THadithReference& Made);
    // The reference a note was made on; empty when none was kept.
    THadithReference Reference(const std::string& GroupLinkKey) const;
    // Every kept reference, by upper-cased key (only keys with a note).
    const std::map<std::string, THadithReference>& References() const;
    // Every note, by upper-cased key.
    const std::map<std::string, std::string>& Notes() const;
    int Count() const { return static_cast<int>(Notes().size()); }

    // The hadith numbers of a collection whose note holds the search text,
    // ascending (the search's own matching rules).
    std::vector<int> SearchNotes(const THadithHelper& Collection, const std::string& SearchText,
                                 bool CaseSensitive, bool WholeWord) const;

    // Writes every note into another file; false when it cannot be written.
    // Without notes nothing is written (true).
    bool ExportNotes(const std::string& FileName) const;
    // Adds the notes of another file: a note for a hadith that has a
    // different one already is added below it, so neither is lost. Returns
    // how many notes changed; ETxError when the file cannot be read or
    // this one cannot be written.
    int ImportNotes(const std::string& FileName);
    // Adds notes (by group link key) the same way, with the references they
    // were made on (kept where a note has none yet). Returns how many
    // notes changed; false in Saved when the file could not be written
    // (nothing changed then).
    int MergeNotes(const std::map<std::string, std::string>& Notes,
                   const std::map<std::string, THadithReference>& References, bool& Saved);

    // Moves each note whose hadith no longer carries the reference it was
    // made on to the one hadith that does (below a note already there);
    // a note that cannot be placed stays where it is and is listed. Saves
    // when a note moved; false in Saved when that failed (nothing moved).
    TReattachReport Reattach(const TReferencePlacer& Place, bool& Saved);

    // Reads a notes file: the records that read (damaged lines are skipped
    // and counted). False when the file cannot be read at all.
    static bool ReadNotesFile(const std::string& FileName, std::map<std::string, std::string>& Notes,
                              int& DamagedLines);

    // Forgets what was read (tests; the file is read again on next use).
    void Reset();

private:
    void LoadOnce() const;
    bool Save(const std::map<std::string, std::string>& Notes);
    bool Save(const std::map<std::string, std::string>& Notes,
              const std::map<std::string, THadithReference>& References);
    std::string Folder() const;

    std::string FFolder;
    mutable bool FLoaded = false;
    mutable bool FDamaged = false; // the file had lines that did not read
    mutable std::map<std::string, std::string> FNotes;
    mutable std::map<std::string, THadithReference> FReferences;
};

// The notes of the program's user.
extern THadithNotes UserNotes;
void ResetUserNotes();

// The lines a hadith page shows under the hadith (without a final line
// break); empty without a note.
std::string NoteHtml(const std::string& Note);
