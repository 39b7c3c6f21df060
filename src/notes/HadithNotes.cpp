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

THadithNotes UserNotes;

namespace {

std::string KeyOf(const std::string& GroupLinkKey) {
    return UpperCaseAscii(TrimText(GroupLinkKey));
}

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

std::string NotesText(const std::map<std::string, std::string>& Notes) {
    std::string Text;
    int Index = 0;
    for (const auto& [Key, Note] : Notes)
        Text += EncodeLine(Key + "=" + Escaped(Note), Index++) + "\r\n";
    return Text;
}

// A free name beside a damaged notes file for keeping it.
std::string KeepName(const std::string& FileName) {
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
    return FFolder.empty() ? UserDataFolder() : FFolder;
}

std::string THadithNotes::FileName() const {
    return Folder() + NotesFileName;
}

bool THadithNotes::ReadNotesFile(const std::string& FileName,
                                 std::map<std::string, std::string>& Notes, int& DamagedLines) {
    DamagedLines = 0;
    TStringList Lines;
    if (!LoadFileLines(FileName, Lines))
        return false;
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (TrimText(Lines[i]).empty())
            continue;
        std::string Record;
        try {
            Record = DecodeLine(TrimText(Lines[i]), static_cast<int>(i));
        } catch (const ETxError&) {
            ++DamagedLines;
            continue;
        }
        const size_t Eq = Record.find('=');
        const std::string Key = Eq == std::string::npos ? "" : KeyOf(Record.substr(0, Eq));
        if (Key.empty() || LinkKeyNumber(Key) < 1) {
            ++DamagedLines;
            continue;
        }
        const std::string Note = Unescaped(Record.substr(Eq + 1));
        if (!TrimText(Note).empty())
            Notes[Key] = Note;
    }
    return true;
}

void THadithNotes::LoadOnce() const {
    if (FLoaded)
        return;
    FLoaded = true;
    FNotes.clear();
    const std::string File = FileName();
    if (!FileExists(File))
        return;
    int Damaged = 0;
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

bool THadithNotes::Save(const std::map<std::string, std::string>& Notes) {
    const std::string File = FileName();
    // The first note of a new account makes the user's folder.
    if (!MakeFolderPath(Folder()).empty())
        return false;
    // A file that did not read whole is kept aside before it is replaced,
    // so what could not be read is not lost.
    if (FDamaged) {
        std::string Old;
        if (LoadFileText(File, Old) && !SaveTextToFileAtomic(Old, KeepName(File)))
            return false;
        FDamaged = false;
    }
    if (!SaveTextToFileAtomic(NotesText(Notes), File))
        return false;
    FNotes = Notes;
    return true;
}

bool THadithNotes::SetNote(const std::string& GroupLinkKey, const std::string& Text) {
    LoadOnce();
    const std::string Key = KeyOf(GroupLinkKey);
    if (Key.empty())
        return false;
    std::map<std::string, std::string> Notes = FNotes;
    if (TrimText(Text).empty())
        Notes.erase(Key);
    else
        Notes[Key] = Text;
    if (Notes == FNotes)
        return true;
    return Save(Notes);
}

std::vector<int> THadithNotes::SearchNotes(const THadithHelper& Collection,
                                           const std::string& SearchText, bool CaseSensitive,
                                           bool WholeWord) const {
    std::vector<int> Hits;
    if (SearchText.empty())
        return Hits;
    const std::string Group = UpperCaseAscii(Collection.CollectionID());
    for (const auto& [Key, Note] : Notes()) {
        if (UpperCaseAscii(LinkKeyGroup(Key)) != Group)
            continue;
        const int N = LinkKeyNumber(Key);
        if (N >= 1 && N <= Collection.HadithCount() &&
            FindTextFrom(SearchText, Note, 0, CaseSensitive, WholeWord) != -1)
            Hits.push_back(N);
    }
    std::sort(Hits.begin(), Hits.end());
    return Hits;
}

bool THadithNotes::ExportNotes(const std::string& FileName) const {
    LoadOnce();
    if (FNotes.empty())
        return true;
    return SaveTextToFileAtomic(NotesText(FNotes), FileName);
}

int THadithNotes::ImportNotes(const std::string& FileName) {
    LoadOnce();
    std::map<std::string, std::string> Imported;
    int Damaged = 0;
    if (!ReadNotesFile(FileName, Imported, Damaged))
        throw ETxError("Cannot read the notes file \"" + FileName + "\"");
    std::map<std::string, std::string> Notes = FNotes;
    int Changed = 0;
    for (const auto& [Key, Note] : Imported) {
        std::string& Mine = Notes[Key];
        if (Mine == Note || (!Mine.empty() && Mine.find(Note) != std::string::npos))
            continue;
        Mine = Mine.empty() ? Note : Mine + "\n\n" + Note;
        ++Changed;
    }
    if (Changed > 0 && !Save(Notes))
        throw ETxError("Cannot write the notes file \"" + THadithNotes::FileName() + "\"");
    return Changed;
}

void THadithNotes::Reset() {
    FLoaded = false;
    FDamaged = false;
    FNotes.clear();
}

namespace {

[[maybe_unused]] const bool NotesRegistered =
    RegisterStateReset(TStateLayer::Services, "UserNotes", ResetUserNotes);

} // namespace

void ResetUserNotes() {
    UserNotes.Reset();
}

std::string NoteHtml(const std::string& Note) {
    if (TrimText(Note).empty())
        return std::string();
    std::string Body = HtmlEscape(Note);
    Body = ReplaceAll(ReplaceAll(Body, "\r\n", "\n"), "\r", "\n");
    Body = ReplaceAll(Body, "\n", "<BR>");
    return "<BR><FONT FACE=\"Verdana\" SIZE=2><B>My Note</B></FONT>\r\n"
           "<HR SIZE=1 NOSHADE COLOR=SILVER>\r\n"
           "<TABLE BORDER=0 WIDTH=100% BGCOLOR=\"#FFFBE6\"><TR><TD>"
           "<FONT FACE=\"Verdana\" SIZE=2>" +
           Body + "</FONT></TD></TR></TABLE>";
}
