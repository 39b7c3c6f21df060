// The user's notes on hadiths.
#include "notes/HadithNotes.h"

#include "base/AppGlobals.h"
#include "base/HtmlHelpers.h"
#include "base/ProgramState.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "data/LineCipher.h"
#include "hadith/HadithHelper.h"

#include <algorithm>

// This one shared instance is cleared through ResetUserNotes, which is registered below.
THadithNotes UserNotes;

namespace {

// Keys are trimmed and ASCII upper-cased, so a key typed in any case or with surrounding spaces
// finds the same note.
std::string KeyOf(const std::string& GroupLinkKey) {
    return UpperCaseAscii(TrimText(GroupLinkKey));
}

// Each backslash is doubled, and each line break (CR LF, a lone CR or a lone LF) becomes a
// backslash followed by n. This keeps a note on one line of the file: "a", CR LF, "b" becomes a,
// backslash, n, b.
std::string Escaped(const std::string& Text) {
    std::string Out;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char C = Text[i];
        if (C == '\\') {
            Out += "\\\\";
        } else if (C == '\r' || C == '\n') {
            if (C == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
                ++i;
            Out += "\\n";
        } else {
            Out += C;
        }
    }
    return Out;
}

// A backslash followed by n gives LF, and a backslash followed by any other character gives that
// character. A backslash at the very end stays as it is. Line breaks always come back as LF,
// whatever they were before escaping.
std::string Unescaped(const std::string& Text) {
    std::string Out;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\\' && i + 1 < Text.size()) {
            Out += Text[i + 1] == 'n' ? '\n' : Text[i + 1];
            ++i;
        } else {
            Out += Text[i];
        }
    }
    return Out;
}

// There is one record per note, in key order. Index is the record's line number, which DecodeLine
// receives again in ForEachRecord. Because no blank lines are written, the numbers match.
std::string NotesText(const std::map<std::string, std::string>& Notes) {
    std::string Text;
    int Index = 0;
    for (const auto& [Key, Note] : Notes)
        Text += EncodeLine(Key + "=" + Escaped(Note), Index++) + "\r\n";
    return Text;
}

// A field of a reference record: as a note's text is kept, tabs too escaped
// since one separates the scheme from the label.
std::string RefField(const std::string& Text) {
    // Escaped does not touch tabs, so they are escaped afterwards. A tab in a field therefore
    // cannot be mistaken for the separator.
    return ReplaceAll(Escaped(Text), "\t", "\\t");
}

std::string RefFieldText(const std::string& Field) {
    std::string Out;
    for (size_t i = 0; i < Field.size(); ++i) {
        if (Field[i] == '\\' && i + 1 < Field.size()) {
            const char C = Field[++i];
            Out += C == 'n' ? '\n' : C == 't' ? '\t' : C;
        } else {
            Out += Field[i];
        }
    }
    return Out;
}

// A reference is written only for a key that also has a note and only when its scheme is not
// empty. Its line number comes from its own count, as in NotesText.
std::string ReferencesText(const std::map<std::string, std::string>& Notes,
                           const std::map<std::string, THadithReference>& Refs) {
    std::string Text;
    int Index = 0;
    for (const auto& [Key, Ref] : Refs)
        if (Notes.count(Key) && !Ref.Scheme.empty())
            Text +=
                EncodeLine(Key + "=" + RefField(Ref.Scheme) + "\t" + RefField(Ref.Label), Index++) +
                "\r\n";
    return Text;
}

// Calls OnRecord with each deciphered line of FileName that is not blank,
// or with null for a line that does not decipher; false when the file
// cannot be read.
template <class TOnRecord> bool ForEachRecord(const std::string& FileName, TOnRecord&& OnRecord) {
    TStringList Lines;
    if (!LoadFileLines(FileName, Lines))
        return false;
    // Blank lines are skipped but still advance i, so each record is decoded with its position in
    // the file.
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (TrimText(Lines[i]).empty())
            continue;
        std::string Record;
        try {
            Record = DecodeLine(TrimText(Lines[i]), static_cast<int>(i));
        } catch (const ETxError&) {
            OnRecord(nullptr);
            continue;
        }
        OnRecord(&Record);
    }
    return true;
}

// The kept references; a line that does not read is left out (the note
// itself stays, only its reference is missing).
void ReadReferencesFile(const std::string& FileName,
                        std::map<std::string, THadithReference>& Refs) {
    // A record is dropped when it does not decipher, when it has no '=' or no tab after the '=',
    // or when its scheme or label is empty.
    ForEachRecord(FileName, [&Refs](const std::string* Record) {
        if (!Record)
            return;
        const size_t Eq = Record->find('=');
        const size_t Tab = Record->find('\t', Eq == std::string::npos ? 0 : Eq);
        if (Eq == std::string::npos || Tab == std::string::npos)
            return;
        THadithReference Ref{RefFieldText(Record->substr(Eq + 1, Tab - Eq - 1)),
                             RefFieldText(Record->substr(Tab + 1))};
        if (!Ref.Scheme.empty() && !Ref.Label.empty())
            Refs[KeyOf(Record->substr(0, Eq))] = std::move(Ref);
    });
}

// Note added below Mine unless Mine holds it already; true when Mine changed.
bool AddNoteText(std::string& Mine, const std::string& Note) {
    // A note already contained anywhere in Mine adds nothing. For example, Mine "a" blank line "b"
    // with Note "b" returns false, so importing the same file twice changes nothing the second
    // time.
    if (Mine == Note || (!Mine.empty() && Mine.find(Note) != std::string::npos))
        return false;
    Mine = Mine.empty() ? Note : Mine + "\n\n" + Note;
    return true;
}

// A free name beside a damaged notes file for keeping it.
std::string KeepName(const std::string& FileName) {
    // The names tried are ".damaged", then ".damaged2", ".damaged3" and so on, and the first one
    // that does not exist is returned.
    for (int i = 1;; ++i) {
        const std::string Name = FileName + ".damaged" + (i > 1 ? std::to_string(i) : "");
        if (!FileExists(Name))
            return Name;
    }
}

} // namespace

std::string NotesFileBeside(const std::string& BookmarkFile) {
    return BookmarkFile + ".notes";
}

THadithNotes::THadithNotes(std::string Folder) : FFolder(std::move(Folder)) {}

std::string THadithNotes::Folder() const {
    // An empty FFolder means the user data folder, which is looked up again on every call.
    return FFolder.empty() ? UserDataFolder() : FFolder;
}

std::string THadithNotes::FileName() const {
    return Folder() + NotesFileName;
}

bool THadithNotes::ReadNotesFile(const std::string& FileName,
                                 std::map<std::string, std::string>& Notes, int& DamagedLines) {
    // DamagedLines counts records that do not decipher, that lack '=', that have an empty key, or
    // whose key number is below 1. A note that is blank after unescaping is skipped without being
    // counted. The result is false only when the file cannot be read.
    DamagedLines = 0;
    return ForEachRecord(FileName, [&](const std::string* Record) {
        // A null record leaves Eq at npos, which makes Key empty and counts the line as damaged.
        const size_t Eq = Record ? Record->find('=') : std::string::npos;
        const std::string Key = Eq == std::string::npos ? "" : KeyOf(Record->substr(0, Eq));
        if (Key.empty() || LinkKeyNumber(Key) < 1) {
            ++DamagedLines;
            return;
        }
        const std::string Note = Unescaped(Record->substr(Eq + 1));
        if (!TrimText(Note).empty())
            Notes[Key] = Note;
    });
}

void THadithNotes::LoadOnce() const {
    if (FLoaded)
        return;
    // FLoaded is set before reading, so a failed read is not retried until Reset. When the notes
    // file is missing, the references file is not read either.
    FLoaded = true;
    FNotes.clear();
    FReferences.clear();
    const std::string File = FileName();
    if (!FileExists(File))
        return;
    ReadReferencesFile(Folder() + NoteReferencesFileName, FReferences);
    int Damaged = 0;
    // A file that did not read whole sets FDamaged, so the next Save keeps a copy of it before
    // replacing it.
    if (!ReadNotesFile(File, FNotes, Damaged) || Damaged > 0)
        FDamaged = true;
}

const std::map<std::string, std::string>& THadithNotes::Notes() const {
    LoadOnce();
    return FNotes;
}

std::string THadithNotes::Note(const std::string& GroupLinkKey) const {
    LoadOnce();
    auto It = FNotes.find(KeyOf(GroupLinkKey));
    return It == FNotes.end() ? std::string() : It->second;
}

// Save keeps the references held now. Those whose keys are not in Notes are dropped, both from the
// file and from memory.
bool THadithNotes::Save(const std::map<std::string, std::string>& Notes) {
    return Save(Notes, FReferences);
}

bool THadithNotes::Save(const std::map<std::string, std::string>& Notes,
                        const std::map<std::string, THadithReference>& References) {
    const std::string File = FileName();
    // The first note of a new account makes the user's folder.
    if (!MakeFolderPath(Folder()).empty())
        return false;
    // A file that did not read whole is kept aside before it is replaced,
    // so what could not be read is not lost.
    if (FDamaged) {
        std::string Old;
        // An old file that cannot be read is not kept, and the save goes on. FDamaged is cleared
        // in either case once this point is passed.
        if (LoadFileText(File, Old) && !SaveTextToFileAtomic(Old, KeepName(File)))
            return false;
        FDamaged = false;
    }
    // The references first: one without its note is never read, while a
    // note whose reference was not written would lose it.
    const std::string RefsFile = Folder() + NoteReferencesFileName;
    const std::string RefsText = ReferencesText(Notes, References);
    // When there are no references to write, the empty text is written only over an existing file,
    // so no new empty file is made.
    if ((!RefsText.empty() || FileExists(RefsFile)) && !SaveTextToFileAtomic(RefsText, RefsFile))
        return false;
    if (!SaveTextToFileAtomic(NotesText(Notes), File))
        return false;
    // Memory changes only after both files are written, so a failed write leaves FNotes and
    // FReferences as they were.
    FNotes = Notes;
    FReferences.clear();
    // This applies the same filter as ReferencesText, so memory matches what the file holds.
    for (const auto& [Key, Ref] : References)
        if (Notes.count(Key) && !Ref.Scheme.empty())
            FReferences[Key] = Ref;
    return true;
}

bool THadithNotes::SetNote(const std::string& GroupLinkKey, const std::string& Text) {
    // An empty reference never replaces one, so a note edited this way keeps its existing
    // reference.
    return SetNote(GroupLinkKey, Text, THadithReference());
}

bool THadithNotes::SetNote(const std::string& GroupLinkKey, const std::string& Text,
                           const THadithReference& Made) {
    LoadOnce();
    const std::string Key = KeyOf(GroupLinkKey);
    if (Key.empty())
        return false;
    std::map<std::string, std::string> Notes = FNotes;
    std::map<std::string, THadithReference> Refs = FReferences;
    // Blank text removes both the note and its reference. A note without a complete Made keeps any
    // reference it already has.
    if (TrimText(Text).empty()) {
        Notes.erase(Key);
        Refs.erase(Key);
    } else {
        Notes[Key] = Text;
        if (!Made.Scheme.empty() && !Made.Label.empty())
            Refs[Key] = Made;
    }
    // When nothing changed, the result is true and no file is written.
    if (Notes == FNotes && Refs == FReferences)
        return true;
    return Save(Notes, Refs);
}

THadithReference THadithNotes::Reference(const std::string& GroupLinkKey) const {
    LoadOnce();
    auto It = FReferences.find(KeyOf(GroupLinkKey));
    return It == FReferences.end() ? THadithReference() : It->second;
}

const std::map<std::string, THadithReference>& THadithNotes::References() const {
    LoadOnce();
    return FReferences;
}

std::vector<int> THadithNotes::SearchNotes(const THadithHelper& Collection,
                                           const std::string& SearchText, bool CaseSensitive,
                                           bool WholeWord) const {
    std::vector<int> Hits;
    // An empty search text gives no hits.
    if (SearchText.empty())
        return Hits;
    const std::string Group = UpperCaseAscii(Collection.CollectionID());
    for (const auto& [Key, Note] : Notes()) {
        // Only notes of this collection count, with the group compared ignoring ASCII case and the
        // number within 1..HadithCount.
        if (UpperCaseAscii(LinkKeyGroup(Key)) != Group)
            continue;
        const int N = LinkKeyNumber(Key);
        if (N >= 1 && N <= Collection.HadithCount() &&
            FindTextFrom(SearchText, Note, 0, CaseSensitive, WholeWord) != -1)
            Hits.push_back(N);
    }
    // The map orders keys as text, so a key ending in 10 comes before one ending in 9. The sort
    // puts the hits in numeric order.
    std::sort(Hits.begin(), Hits.end());
    return Hits;
}

bool THadithNotes::ExportNotes(const std::string& FileName) const {
    LoadOnce();
    // With no notes, the result is true and no file is created. Export writes the notes without
    // their references.
    if (FNotes.empty())
        return true;
    return SaveTextToFileAtomic(NotesText(FNotes), FileName);
}

int THadithNotes::ImportNotes(const std::string& FileName) {
    LoadOnce();
    std::map<std::string, std::string> Imported;
    int Damaged = 0;
    // Only a file that cannot be read throws; its damaged lines are simply skipped. The imported
    // notes carry no references.
    if (!ReadNotesFile(FileName, Imported, Damaged))
        throw ETxError("Cannot read the notes file \"" + FileName + "\"");
    bool Saved = true;
    const int Changed = MergeNotes(Imported, {}, Saved);
    if (!Saved)
        throw ETxError("Cannot write the notes file \"" + THadithNotes::FileName() + "\"");
    return Changed;
}

int THadithNotes::MergeNotes(const std::map<std::string, std::string>& Imported,
                             const std::map<std::string, THadithReference>& References,
                             bool& Saved) {
    LoadOnce();
    Saved = true;
    std::map<std::string, std::string> Notes = FNotes;
    std::map<std::string, THadithReference> Refs = FReferences;
    int Changed = 0;
    for (const auto& [Given, Note] : Imported) {
        const std::string Key = KeyOf(Given);
        // Changed counts only keys whose text actually grew. Entries with an invalid key or a
        // blank note are skipped.
        if (Key.empty() || LinkKeyNumber(Key) < 1 || TrimText(Note).empty())
            continue;
        if (AddNoteText(Notes[Key], Note))
            ++Changed;
        // References are looked up by the key as given, before trimming, and are added only where
        // the key has none yet.
        auto Ref = References.find(Given);
        if (Ref != References.end() && !Ref->second.Scheme.empty() && !Refs.count(Key))
            Refs[Key] = Ref->second;
    }
    if (Notes == FNotes && Refs == FReferences)
        return 0;
    Saved = Save(Notes, Refs);
    // When the save fails, the result is 0 and Saved is false.
    return Saved ? Changed : 0;
}

TReattachReport THadithNotes::Reattach(const TReferencePlacer& Place, bool& Saved) {
    LoadOnce();
    Saved = true;
    TReattachReport Report;
    struct TMove {
        std::string Key;
        std::string Note;
        THadithReference Made;
    };
    std::vector<TMove> Moves;
    std::map<std::string, std::string> Notes;
    std::map<std::string, THadithReference> Refs;
    // Those that stay first, so a note moved onto a hadith goes below the
    // note already there.
    for (const auto& [Key, Note] : FNotes) {
        auto Ref = FReferences.find(Key);
        if (Ref != FReferences.end()) {
            const std::string Group = LinkKeyGroup(Key);
            const int N = LinkKeyNumber(Key);
            const TReferencePlace P = Place(Group, N, Ref->second);
            if (P.Kind == TReferencePlace::Moved) {
                // A moved note keeps its group and takes the number that Place gives.
                Moves.push_back({GroupLinkKey(Group, P.Number), Note, Ref->second});
                continue;
            }
            if (P.Kind == TReferencePlace::Unplaced)
                Report.Unplaced.push_back(UnplacedText("The note", Group, N, Ref->second, P));
            Refs[Key] = Ref->second;
        }
        Notes[Key] = Note;
    }
    // With no moves nothing is saved, even when some notes are unplaced.
    if (Moves.empty())
        return Report;
    for (const TMove& M : Moves) {
        AddNoteText(Notes[M.Key], M.Note);
        // emplace keeps any reference the target hadith already has. Several notes moved onto one
        // hadith are appended in key order.
        Refs.emplace(M.Key, M.Made);
    }
    Saved = Save(Notes, Refs);
    if (Saved)
        Report.Moved = static_cast<int>(Moves.size());
    return Report;
}

void THadithNotes::Reset() {
    // After a reset, the next access reads the files from disk again.
    FLoaded = false;
    FDamaged = false;
    FNotes.clear();
    FReferences.clear();
}

namespace {

// The reset is registered during static initialisation, before main runs.
[[maybe_unused]] const bool NotesRegistered =
    RegisterStateReset(TStateLayer::Services, "UserNotes", ResetUserNotes);

} // namespace

void ResetUserNotes() {
    UserNotes.Reset();
}

std::string NoteHtml(const std::string& Note) {
    // A blank note gives an empty string, so the page shows no note section.
    if (TrimText(Note).empty())
        return std::string();
    std::string Body = HtmlEscape(Note);
    // The text is escaped before the breaks become <BR>, so the tags themselves are not escaped.
    // CR LF and a lone CR are turned into LF first, so each break gives exactly one <BR>.
    Body = ReplaceAll(ReplaceAll(Body, "\r\n", "\n"), "\r", "\n");
    Body = ReplaceAll(Body, "\n", "<BR>");
    return "<BR><FONT FACE=\"Verdana\" SIZE=2><B>My Note</B></FONT>\r\n"
           "<HR SIZE=1 NOSHADE COLOR=SILVER>\r\n"
           "<TABLE BORDER=0 WIDTH=100% BGCOLOR=\"#FFFBE6\"><TR><TD>"
           "<FONT FACE=\"Verdana\" SIZE=2>" +
           Body + "</FONT></TD></TR></TABLE>";
}
