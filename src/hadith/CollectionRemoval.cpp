// Removing a collection from the user's folder (see CollectionRemoval.h).
#include "hadith/CollectionRemoval.h"

#include "base/AppGlobals.h"
#include "hadith/BookImport.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder keeps its trailing slash, so Folder + name is a full path: "/home/u/data/a.dbh" gives
// "/home/u/data/". A bare name gives "./", which SameFolder can still stat.
std::string FolderOf(const std::string& FileName) {
    const size_t Slash = FileName.rfind('/');
    return Slash == std::string::npos ? std::string("./") : FileName.substr(0, Slash + 1);
}

// The text after the last slash, or the whole text when there is none. It lets listed bare names
// be compared with a full path.
std::string FileNameOf(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// Folders are compared as the files they are: the same folder may be
// spelled with or without links.
bool SameFolder(const std::string& A, const std::string& B) {
    // When either stat fails the folders count as different, so a folder that cannot be read
    // matches neither the program folder nor the user's folder.
    struct stat SA, SB;
    return ::stat(A.c_str(), &SA) == 0 && ::stat(B.c_str(), &SB) == 0 && SA.st_dev == SB.st_dev &&
           SA.st_ino == SB.st_ino;
}

// True when another collection file of Folder than Except names the
// category file Name.
bool CategoryFileUsedElsewhere(const std::string& Folder, const std::string& Name,
                               const std::string& Except) {
    // Files holds bare names, joined with Folder for reading. The removed collection's own file is
    // skipped by name, and every other file's branch reference is read, so one match keeps the
    // category file.
    TStringList Files;
    ListFolder(Folder + "*.dbh", faReadOnly | faArchive, Files);
    for (const std::string& File : Files)
        if (File != FileNameOf(Except) && ReadBookBranchRef(Folder + File).Name == Name)
            return true;
    return false;
}

// Removes the lines of Branch from the category lines, where they stand
// together as the tree holds them.
void RemoveBranch(THadithCatHelper& Categories, const TStringList& Branch) {
    // A plan with no branch leaves the category lines untouched and does not call SetLines.
    if (Branch.empty())
        return;
    TStringList Lines = Categories.Lines();
    // Only the first run of lines equal to Branch, in order, is erased. When the lines no longer
    // stand together, nothing is removed.
    const auto At = std::search(Lines.begin(), Lines.end(), Branch.begin(), Branch.end());
    if (At == Lines.end())
        return;
    Lines.erase(At, At + static_cast<std::ptrdiff_t>(Branch.size()));
    Categories.SetLines(Lines);
}

} // namespace

// The checks run in order: registered, installation, user folder, then category files. Callers
// test Refusal.empty() to decide.
TCollectionRemoval PlanCollectionRemoval(const THadithCollManager& Manager,
                                         const std::string& KeyOrName) {
    TCollectionRemoval Plan;
    const THadithHelper* Collection = Manager.FindCollection(KeyOrName);
    if (!Collection) {
        // When nothing matches, the name comes from the key, so "ID::Name" gives "Name" for the
        // message.
        Plan.CollectionName = ViewKeyName(KeyOrName);
        Plan.Refusal = "\"" + Plan.CollectionName + "\" is not an installed collection.";
        return Plan;
    }
    Plan.CollectionName = Collection->CollectionName();
    Plan.CollectionFile = Collection->FileName();
    const std::string Folder = FolderOf(Plan.CollectionFile);
    // The program folder is tested first, so if it is also the user's folder, the installation
    // refusal wins.
    if (SameFolder(Folder, AppPath) || Collection == Manager.ArabicModule() ||
        Collection == Manager.EnglishModule()) {
        Plan.Refusal = "\"" + Plan.CollectionName + "\" belongs to the installation of " +
                       AppTitle + " and cannot be removed.";
        return Plan;
    }
    if (!SameFolder(Folder, UserDataFolder())) {
        Plan.Refusal = "\"" + Plan.CollectionName +
                       "\" is not in your collections folder and cannot be removed here.";
        return Plan;
    }
    // A category file is planned only when it exists beside the collection and no other collection
    // file there names it. BranchLines are read only then, so a shared file keeps its branch.
    const TBookBranchRef Ref = ReadBookBranchRef(Plan.CollectionFile);
    if (!Ref.Name.empty() && FileExists(Folder + Ref.Name) &&
        !CategoryFileUsedElsewhere(Folder, Ref.Name, Plan.CollectionFile)) {
        Plan.CategoryFiles.push_back(Folder + Ref.Name);
        Plan.BranchLines = LoadBookBranch(*Collection);
    }
    return Plan;
}

// The folder is shown once, then each file by bare name, with "\r\n" line breaks.
std::string CollectionRemovalQuestion(const TCollectionRemoval& Plan) {
    std::string Text = "Remove the collection \"" + Plan.CollectionName +
                       "\"?\r\n\r\nThese files will be deleted from " +
                       WithoutTrailingBackslash(FolderOf(Plan.CollectionFile)) + ":\r\n" +
                       FileNameOf(Plan.CollectionFile);
    for (const std::string& File : Plan.CategoryFiles)
        Text += "\r\n" + FileNameOf(File) + " (its categories)";
    return Text + "\r\n\r\nYour notes and bookmarks are kept: they come back if the collection "
                  "is installed again.";
}

// The collection is looked up again by name and its file must equal the planned one. A plan made
// before the registry changed is then reported as "not an installed collection" instead of being
// applied.
TCollectionRemoved RemoveInstalledCollection(THadithCollManager& Manager,
                                             THadithCatHelper& Categories,
                                             const TCollectionRemoval& Plan) {
    TCollectionRemoved Result;
    const THadithHelper* Collection = Manager.FindCollection(Plan.CollectionName);
    if (!Plan.Refusal.empty() || !Collection || Collection->FileName() != Plan.CollectionFile) {
        Result.Problem = Plan.Refusal.empty()
                             ? "\"" + Plan.CollectionName + "\" is not an installed collection."
                             : Plan.Refusal;
        return Result;
    }
    // A collection file that is already gone (ENOENT) counts as deleted. Any other failure returns
    // before anything changes.
    if (::unlink(Plan.CollectionFile.c_str()) != 0 && errno != ENOENT) {
        Result.Problem = "Cannot delete \"" + Plan.CollectionFile + "\": " + std::strerror(errno);
        return Result;
    }
    // Failures to delete category files are gathered in Problem but do not stop removal, so
    // Removed can be true while Problem is not empty.
    for (const std::string& File : Plan.CategoryFiles)
        if (::unlink(File.c_str()) != 0 && errno != ENOENT)
            Result.Problem += (Result.Problem.empty() ? "" : "\r\n") +
                              std::string("Cannot delete \"") + File +
                              "\": " + std::strerror(errno);
    RemoveBranch(Categories, Plan.BranchLines);
    // This is compared before RemoveCollection frees the object, after which Collection must not
    // be used.
    Result.WasActiveView = Manager.ActiveView() == Collection;
    Manager.RemoveCollection(Collection);
    Result.Removed = true;
    return Result;
}
