/*
 * Keeps the user's bookmarks in memory and moves them between that list and enciphered bookmark
 * files, one record per line. The methods that change, save or import the list call LoadMainFile
 * first; it reads the main file once per object and appends its records, so later edits and merges
 * land after them. FBookmarksLoaded and FMainFileDamaged carry that state from call to call. File
 * reading and writing run inside TWorkingScope, which raises FWorking and OnWorking; CheckIdle
 * refuses list changes while FWorking is above zero, because those loops process window events. A
 * main file that was read only in part is not written over until SaveMainFile has asked the user
 * to move it aside.
 */
#include "bookmarks/BookmarkList.h"

#include "base/AppGlobals.h"
#include "base/Shell.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "data/LineCipher.h"
#include "hadith/HadithHelper.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Reports the start and the end of a file operation, also when it fails, and
// blocks changes to the list while window events run in between.
class TBookmarkList::TWorkingScope {
public:
    // Only the step from 0 to 1 reports true. A nested scope, which takes the count from 1 to 2,
    // calls OnWorking no second time.
    explicit TWorkingScope(TBookmarkList& List) : FList(List) {
        if (FList.FWorking++ == 0 && FList.OnWorking)
            FList.OnWorking(true);
    }
    // Only the step back to 0 reports false. The destructor also runs during unwinding, so a read
    // or write that throws still ends the busy state.
    ~TWorkingScope() {
        if (--FList.FWorking == 0 && FList.OnWorking)
            FList.OnWorking(false);
    }
    // Copying is deleted: a copy would decrement FWorking a second time, leaving the count below
    // its real value.
    TWorkingScope(const TWorkingScope&) = delete;
    TWorkingScope& operator=(const TWorkingScope&) = delete;

private:
    // Held by reference, so the scope must not outlive the list it counts on.
    TBookmarkList& FList;
};

namespace {

// The path as the file system resolves it, so "./", ".." and links name
// the same file as the plain path does.
std::string FullFileName(const std::string& FileName) {
    std::error_code Ec;
    // If the absolute form cannot be built, the given path is used as it is.
    fs::path P = fs::absolute(fs::path(FileName), Ec);
    if (Ec)
        P = fs::path(FileName);
    // weakly_canonical resolves the part of the path that exists and keeps the rest, so a main
    // file not yet created still compares. On error, the lexically normalised path is used
    // instead.
    const fs::path Canonical = fs::weakly_canonical(P, Ec);
    return (Ec ? P.lexically_normal() : Canonical).string();
}

bool PathExists(const std::string& FileName) {
    std::error_code Ec;
    // An error while checking counts as existing. The path is then treated as taken or present,
    // and the following read or rename reports the real failure.
    return fs::exists(fs::path(FileName), Ec) || Ec;
}

} // namespace

TBookmarkList::TBookmarkList(std::string Folder) : FFolder(std::move(Folder)) {}

std::string TBookmarkList::Folder() const {
    // With no folder given, UserDataFolder is asked on each call. A trailing slash is added so
    // file names can be appended directly; an empty result gets no slash.
    std::string Result = FFolder.empty() ? UserDataFolder() : FFolder;
    if (!Result.empty() && Result.back() != '/')
        Result += '/';
    return Result;
}

std::string TBookmarkList::MainFileName() const {
    return Folder() + BookmarksFileName;
}

std::string TBookmarkList::BackupFileName() const {
    return Folder() + BookmarksBackupName;
}

bool TBookmarkList::IsMainFile(const std::string& FileName) const {
    // Only ASCII letters are folded. "/Data/A.txt" and "/data/a.TXT" compare equal, while names
    // that differ in the case of a non-ASCII letter do not.
    return UpperCaseAscii(FullFileName(FileName)) == UpperCaseAscii(FullFileName(MainFileName()));
}

const TBookmark& TBookmarkList::Item(int Index) const {
    if (Index < 0 || Index >= Count())
        throw ETxError("List index out of bounds (" + std::to_string(Index) + ")");
    return FItems[static_cast<size_t>(Index)];
}

void TBookmarkList::CheckIdle() const {
    // FWorking is above zero only inside a TWorkingScope. Those loops call ProcessEvents, so a
    // user action could otherwise change FItems while it is being written or filled.
    if (FWorking > 0)
        throw ETxError("The bookmarks are being read or written; please try again.");
}

void TBookmarkList::Add(const TBookmark& Bookmark) {
    CheckIdle();
    // The file is read first, so the file's records come before the new one rather than being
    // appended after it.
    LoadMainFile();
    FItems.push_back(Bookmark);
}

void TBookmarkList::Delete(int Index) {
    CheckIdle();
    LoadMainFile();
    // Called only to throw ETxError for a bad index before erase is reached.
    Item(Index);
    FItems.erase(FItems.begin() + Index);
}

std::string TBookmarkList::Rename(int Index, const std::string& Name) {
    CheckIdle();
    LoadMainFile();
    // Checks the index so the reference below is valid.
    Item(Index);
    TBookmark& B = FItems[static_cast<size_t>(Index)];
    // The stored form from BookmarkFieldText is returned, since it may differ from the Name passed
    // in.
    B.Name = BookmarkFieldText(Name);
    return B.Name;
}

void TBookmarkList::Reorder(const std::vector<int>& Order) {
    CheckIdle();
    LoadMainFile();
    if (Order.size() != FItems.size())
        throw ETxError("The new order of the bookmarks does not match the list");
    // Seen catches a repeated index. For {0,0,1}, the second 0 throws, and FItems stays untouched
    // because the new order is built in a separate vector.
    std::vector<bool> Seen(FItems.size(), false);
    std::vector<TBookmark> Sorted;
    Sorted.reserve(FItems.size());
    // On list [A,B,C] with Order {2,0,1}, Sorted becomes [C,A,B].
    for (int Old : Order) {
        if (Old < 0 || Old >= Count() || Seen[static_cast<size_t>(Old)])
            throw ETxError("The new order of the bookmarks does not match the list");
        Seen[static_cast<size_t>(Old)] = true;
        Sorted.push_back(FItems[static_cast<size_t>(Old)]);
    }
    FItems = std::move(Sorted);
}

TBookmarkFileContent TBookmarkList::ReadBookmarkFile(const std::string& FileName) {
    std::string Text;
    if (!LoadFileText(FileName, Text))
        throw ETxError("Cannot open file \"" + FileName + "\".");
    // A byte-order mark and blank lines at the end come from editors and
    // copies; they are no records.
    const std::string Bom = "\xEF\xBB\xBF";
    if (Text.compare(0, Bom.size(), Bom) == 0)
        Text.erase(0, Bom.size());
    TStringList Lines = TextToLines(Text);
    // Only trailing blank lines are dropped. A blank line in the middle is still parsed and ends
    // up as a skipped line.
    while (!Lines.empty() && TrimText(Lines.back()).empty())
        Lines.pop_back();
    TBookmarkFileContent Result;
    Result.Records.reserve(Lines.size());
    for (size_t n = 0; n < Lines.size(); ++n) {
        // Keeps the window answering during long files. Callers hold a TWorkingScope, so the list
        // cannot be changed meanwhile.
        Shell().ProcessEvents();
        std::string Problem;
        try {
            TBookmark Record;
            // DecodeLine gets the zero-based line index, the same index WriteList passed to
            // EncodeLine for that record.
            if (TryParseBookmarkRecord(DecodeLine(Lines[n], static_cast<int>(n)), Record,
                                       Problem)) {
                Result.Records.push_back(std::move(Record));
                continue;
            }
        } catch (const ETxError& E) {
            // Only ETxError is turned into a skipped line; any other exception leaves the whole
            // read.
            Problem = E.what(); // the line did not decipher
        }
        if (Result.SkippedLines.empty())
            Result.FirstProblem = Problem;
        // Stored 1-based, as the message shows them: the first line (n = 0) is reported as 1.
        Result.SkippedLines.push_back(static_cast<int>(n) + 1);
        Result.Problems.push_back(Problem);
    }
    return Result;
}

void TBookmarkList::LoadBookmarks(const std::string& FileName) {
    CheckIdle();
    // Records of another file go after the listed ones; the main file is read
    // only once.
    LoadMainFile();
    // For the main file itself, LoadMainFile has already read it, so appending it again would
    // double its records.
    if (!IsMainFile(FileName))
        AppendFile(FileName);
}

bool TBookmarkList::AppendFile(const std::string& FileName) {
    TBookmarkFileContent Read;
    {
        // The scope ends before the records are inserted and the message is shown. The dialog
        // therefore runs with the busy state off.
        TWorkingScope Working(*this);
        Read = ReadBookmarkFile(FileName);
    }
    // Readable records are appended even when other lines were skipped.
    FItems.insert(FItems.end(), Read.Records.begin(), Read.Records.end());
    if (Read.SkippedLines.empty())
        return true;
    ShowMsgDlg(mkWarning, MsgHeightMedium, true,
               TxTranslate("TBookmarkList", "Some Bookmarks could not be read!"),
               SkippedLinesText(FileName, Read), mbsOK);
    return false;
}

std::string SkippedLinesText(const std::string& FileName, const TBookmarkFileContent& Content) {
    constexpr size_t MaxListed = 10;
    const std::vector<int>& Lines = Content.SkippedLines;
    std::string Numbers;
    for (size_t i = 0; i < Lines.size() && i < MaxListed; ++i)
        Numbers += (i ? ", " : "") + std::to_string(Lines[i]);
    if (Lines.size() > MaxListed)
        Numbers += " and " + std::to_string(Lines.size() - MaxListed) + " more";
    // With one skipped line, the text reads "Line … has been left out"; otherwise "Lines … have".
    // The closing count is of the records that did read.
    return std::string(Lines.size() == 1 ? "Line " : "Lines ") + Numbers +
           " of the bookmarks file \"" + FileName + "\" could not be read (" +
           Content.FirstProblem + ") and " + (Lines.size() == 1 ? "has" : "have") +
           " been left out.\r\n\r\nThe " + std::to_string(Content.Records.size()) +
           " other bookmark(s) of the file have been read.";
}

void TBookmarkList::WriteList(const std::string& FileName) {
    CheckIdle();
    // The scope covers the whole write, including the folder creation and the save.
    TWorkingScope Working(*this);
    // The user's folder may not exist before the first bookmark.
    if (FileName == MainFileName() || FileName == BackupFileName())
        ForceFolder(Folder());
    TStringList Lines;
    Lines.reserve(FItems.size());
    for (size_t i = 0; i < FItems.size(); ++i) {
        Shell().ProcessEvents();
        Lines.push_back(EncodeLine(BookmarkRecord(FItems[i]), static_cast<int>(i)));
    }
    // The text is saved in one step, so a failed write leaves the previous file in place.
    if (!SaveTextToFileAtomic(LinesToText(Lines), FileName))
        throw ETxError("Cannot create file \"" + FileName + "\".");
}

bool TBookmarkList::SaveBookmarks(const std::string& FileName) {
    // The main file goes through SaveMainFile, so the damaged-file question is asked.
    if (IsMainFile(FileName))
        return SaveMainFile();
    // An export must include the file's records, not only the ones added this run.
    LoadMainFile();
    WriteList(FileName);
    return true;
}

void TBookmarkList::LoadMainFile() {
    if (FBookmarksLoaded)
        return;
    CheckIdle();
    const std::string Main = MainFileName();
    // One reading a run: a second one after a failure could add the records
    // read meanwhile twice.
    FBookmarksLoaded = true;
    // Saves cut short by a crash leave their temporary files behind.
    RemoveStaleSaveFiles(Main);
    RemoveStaleSaveFiles(BackupFileName());
    // A missing main file leaves an empty list that is not marked damaged.
    if (!PathExists(Main))
        return;
    // A file read only in part is damaged too: writing it over would lose the
    // lines that were left out.
    try {
        // AppendFile returns false when lines were skipped.
        FMainFileDamaged = !AppendFile(Main);
    } catch (...) {
        // A file that could not be opened at all is also marked damaged, and the error still
        // reaches the caller.
        FMainFileDamaged = true;
        throw;
    }
}

std::string TBookmarkList::DamagedKeepName() const {
    const std::string Stem = Folder() + "TxBookmarks";
    std::string Name = Stem + ".bad";
    // Tries TxBookmarks.bad, then TxBookmarks1.bad, TxBookmarks2.bad and so on until a name is not
    // found.
    for (int i = 1; PathExists(Name); ++i)
        Name = Stem + std::to_string(i) + ".bad";
    return Name;
}

bool TBookmarkList::SaveMainFile() {
    // Records never read would be lost by writing the file.
    LoadMainFile();
    const std::string Main = MainFileName();
    // If the damaged file is no longer there, nothing is left to protect, and the list is written
    // without asking.
    if (FMainFileDamaged && PathExists(Main)) {
        const std::string Keep = DamagedKeepName();
        // The dialog shows only the file name, not the folder.
        const std::string KeepName = fs::path(Keep).filename().string();
        const int Answer =
            ShowMsgDlg(mkWarning, MsgHeightMedium, true,
                       TxTranslate("TBookmarkList", "Your Bookmarks file is damaged!"),
                       TxArgs(TxTranslate("TBookmarkList",
                                          "Your bookmarks file could not be read completely, so it "
                                          "has not been changed.\r\n\r\n"
                                          "Do you want to keep it as \"%1\" and save your "
                                          "bookmarks in a new file?\r\n\r\n"
                                          "If not, the changes you make stay only until Tarvix "
                                          "ends."),
                              {KeepName}),
                       mbsYesNo);
        // On No, FMainFileDamaged stays true, so every later save asks again and the list lives
        // only in memory.
        if (Answer != mrYes)
            return false;
        if (std::rename(Main.c_str(), Keep.c_str()) != 0)
            throw ETxError("Cannot rename file \"" + Main + "\" to \"" + Keep + "\".");
    }
    // The damaged file has been moved aside, so later saves write without asking.
    FMainFileDamaged = false;
    WriteList(Main);
    return true;
}

bool TBookmarkList::ImportBookmarks(const std::string& FileName) {
    if (IsMainFile(FileName)) {
        ShowMsgDlg(mkWarning, MsgHeightSmall, true,
                   TxTranslate("TBookmarkList", "You can't import your own collection!"),
                   TxTranslate("TBookmarkList",
                               "The file you selected for import contains your main collection of "
                               "bookmarks.\r\n\r\nYou cannot import from your main collection into "
                               "your main collection!"),
                   mbsOK);
        return false;
    }
    LoadBookmarks(FileName);
    // Import saves at once, so this call may raise the damaged-file question.
    SaveMainFile();
    return true;
}

void TBookmarkList::ExportBookmarks(const std::string& FileName) {
    // For the main file's path this becomes SaveMainFile; for any other path the whole list is
    // written there.
    SaveBookmarks(FileName);
}

void TBookmarkList::ClearBookmarks() {
    // Loads first so the backup also holds the records of the file.
    LoadMainFile();
    CheckIdle();
    // Clearing an empty list twice must not wipe the backup of the first time.
    if (!FItems.empty())
        WriteList(BackupFileName());
    FItems.clear();
    SaveMainFile();
}

int TBookmarkList::MergeBookmarks(const std::vector<TBookmark>& Bookmarks) {
    CheckIdle();
    LoadMainFile();
    int Added = 0;
    for (const TBookmark& Given : Bookmarks) {
        // Each incoming bookmark is cleaned before being compared and stored.
        const TBookmark B = CleanBookmark(Given);
        bool Known = false;
        // Bookmarks appended earlier in this loop are searched too. Two equal targets in Bookmarks
        // are therefore added once and counted once.
        for (TBookmark& Mine : FItems) {
            if (!Mine.SameTarget(B))
                continue;
            Known = true;
            // What the other copy knows of its hadith is not lost.
            if (Mine.Made.Scheme.empty())
                Mine.Made = B.Made;
            break;
        }
        if (!Known) {
            FItems.push_back(B);
            ++Added;
        }
    }
    return Added;
}

TReattachReport TBookmarkList::Reattach(const TReferencePlacer& Place) {
    CheckIdle();
    LoadMainFile();
    TReattachReport Report;
    for (TBookmark& B : FItems) {
        // Only hadith bookmarks with a known scheme can be placed again.
        if (B.Kind != bkHadith || B.Made.Scheme.empty())
            continue;
        // The group and number come from the bookmark's first field, its link key.
        const std::string Group = LinkKeyGroup(B.Field(0));
        const int N = LinkKeyNumber(B.Field(0));
        const TReferencePlace P = Place(Group, N, B.Made);
        if (P.Kind == TReferencePlace::Moved) {
            // The bookmark is rebuilt on the same group with the number Place returned.
            B = MovedHadithBookmark(B, GroupLinkKey(Group, P.Number));
            ++Report.Moved;
        } else if (P.Kind == TReferencePlace::Unplaced) {
            Report.Unplaced.push_back(
                UnplacedText("The bookmark \"" + B.Name + "\"", Group, N, B.Made, P));
        }
    }
    return Report;
}
