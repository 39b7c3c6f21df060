// Removing a collection from the user's folder: what is refused, which files
// go, what stays (notes, bookmarks, a category file still in use) and how
// the registry looks afterwards.
#include "hadith/CollectionRemoval.h"

#include "base/AppGlobals.h"
#include "base/ProgramFiles.h"
#include "data/Verification.h"
#include "hadith/BookImport.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// A book in the layout with chapters. Importing it writes three files into the user's folder:
// MUWATTA_Arabic.dbh, MUWATTA_English.dbh and the shared MUWATTA_Chapters.dbx. It also registers
// "Muwatta (Arabic)" and "Muwatta (English)" under the group MUWATTA, with a branch titled
// "Muwatta" in the category tree.
const char* const Book = R"({"metadata": {"english": {"title": "Muwatta"}},
  "chapters": [{"id": 1, "english": "Prayer"}, {"id": 2, "english": "Fasting"}],
  "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ", "english": {"text": "first"}},
              {"idInBook": 2, "chapterId": 2, "arabic": "ب", "english": {"text": "second"}}]})";

// Builds the text of a collection file through CollectionFileText, so the fixture needs no
// hand-written file. The ID is the group key: both built-ins are given "BUILTIN", which is why the
// removal test expects two members in that group and keys such as "BUILTIN::Built-in English".
std::string CollectionText(const std::string& ID, const std::string& Name) {
    TCollectionSource S;
    S.ID = ID;
    S.Name = Name;
    S.TextFormat = "PLAIN";
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    S.Records = {{"Chain", "Text one"}, {"", "Text two"}};
    return CollectionFileText(S);
}

// A program folder with the built-in English and Arabic collections, and a
// user's folder holding an imported book and a collection of its own.
class CollectionRemovalTest : public ::testing::Test {
protected:
    // The resets come first so that no state from an earlier test leaks in. SetUserPaths must come
    // before ImportHadithBook, because the import writes into UserDataFolder(), which is
    // User/Tarvix. Mine.dbh is written next to the book's files so that both kinds of user
    // collection are present before Load registers everything.
    void SetUp() override {
        ResetAppGlobals();
        ResetVerification();
        ResetHadithCollManager();
        ResetHadithCatHelper();
        SetAppPath(App.Path());
        SetUserPaths(User.Path() + "Tarvix", User.Path() + "cache");
        App.Write("English.dbh", CollectionText("BUILTIN", "Built-in English"));
        App.Write("Arabic.dbh", CollectionText("BUILTIN", "Built-in Arabic"));
        Files = ImportHadithBook(Export.Write("muwatta.json", Book), UserDataFolder()).Files;
        User.Write("Tarvix/Mine.dbh", CollectionText("MINE", "My Collection"));
        Load();
    }
    // Resets the same globals in the reverse order, so the next test starts from an empty manager
    // and tree.
    void TearDown() override {
        ResetHadithCatHelper();
        ResetHadithCollManager();
        ResetVerification();
        ResetAppGlobals();
    }
    // As at start: both folders, the built-in modules, the book's branch.
    void Load() {
        // Loading finds the five collections of both folders. The English and Arabic modules are
        // then pointed at the built-ins, so the removal test can check that they survive.
        // AddBookBranches puts the imported book's "Muwatta" branch into the tree.
        Manager.LoadCollections();
        Manager.SetEnglishModule(Manager.FindCollection("Built-in English"));
        Manager.SetArabicModule(Manager.FindCollection("Built-in Arabic"));
        AddBookBranches(HadithCatHelper, Manager);
    }
    // Gives the names in the order the manager holds them. The tests compare whole vectors, so
    // that order is part of what they check.
    TLines Names() const {
        TLines Result;
        for (int I = 0; I < Manager.CollectionCount(); ++I)
            Result.push_back(Manager.CollectionAt(I)->CollectionName());
        return Result;
    }
    // Lists every entry of the user's data folder with the pattern "*". The results are compared
    // as exact vectors, so an extra or leftover file fails the check.
    TLines UserFiles() const {
        TLines List;
        ListFolder(UserDataFolder() + "*", faAnyFile, List);
        return List;
    }
    // The book's branch is taken to be present when the category helper holds a line exactly equal
    // to the book title "Muwatta".
    bool BranchInTree() const {
        const TLines& Lines = HadithCatHelper.Lines();
        return std::find(Lines.begin(), Lines.end(), "Muwatta") != Lines.end();
    }

    TFakeShell FakeShell;
    // App plays the program folder. User holds the data folder "Tarvix" and the cache. Export
    // keeps the source JSON so the book can be imported again after removal.
    TTempDir App, User, Export;
    // A reference to the global manager, so what the tests see is what the rest of the program
    // would see.
    THadithCollManager& Manager = HadithCollManager;
    THadithBookFiles Files;
};

TEST_F(CollectionRemovalTest, RefusesWhatBelongsToTheInstallation) {
    const TLines Before = Names();
    // Five collections are expected: the two built-ins, the user's own one and the two imported
    // from the book. Every count below starts from this.
    ASSERT_EQ(Before, (TLines{"Built-in Arabic", "Built-in English", "My Collection",
                              "Muwatta (Arabic)", "Muwatta (English)"}))
        << "fixture";
    // The cases cover three ways in: a group-qualified key, a plain name, and a name that matches
    // nothing. The last gets a different message.
    struct TCase {
        const char* Name;
        std::string Refusal;
    } const Cases[] = {
        {"BUILTIN::Built-in English",
         "\"Built-in English\" belongs to the installation of Tarvix and cannot be removed."},
        {"Built-in Arabic",
         "\"Built-in Arabic\" belongs to the installation of Tarvix and cannot be removed."},
        {"Nothing Such", "\"Nothing Such\" is not an installed collection."},
    };
    // The refusal text names the application through AppTitle. It is set before the loop so the
    // expected strings match.
    AppTitle = "Tarvix";
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TCollectionRemoval Plan = PlanCollectionRemoval(Manager, C.Name);
        EXPECT_EQ(Plan.Refusal, C.Refusal);
        // A refused plan passed to RemoveInstalledCollection is expected to report the same
        // refusal as its Problem and to remove nothing.
        const TCollectionRemoved Done = RemoveInstalledCollection(Manager, HadithCatHelper, Plan);
        EXPECT_FALSE(Done.Removed);
        EXPECT_EQ(Done.Problem, C.Refusal);
    }
    // A collection of the program folder is refused even when the user's
    // data folder is the program folder itself.
    SetUserPaths(App.Path(), User.Path() + "cache");
    App.Write("Extra.dbh", CollectionText("EXTRA", "Extra"));
    Manager.AddCollection(std::make_unique<THadithHelper>(App.File("Extra.dbh")));
    EXPECT_NE(PlanCollectionRemoval(Manager, "Extra").Refusal.find("belongs to the installation"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(App.File("Extra.dbh")));
    EXPECT_TRUE(std::filesystem::exists(App.File("English.dbh")));
    // Six means the five loaded collections plus "Extra", so none of the refused removals took
    // anything out.
    EXPECT_EQ(Manager.CollectionCount(), 6);
}

TEST_F(CollectionRemovalTest, TheCategoryFileGoesWithTheLastCollectionNamingIt) {
    // The English collection is made the Active View so that the second removal below can report
    // WasActiveView.
    Manager.SetActiveView("Muwatta (English)");
    ASSERT_TRUE(BranchInTree());

    // The English collection still names the chapter file: it stays. The
    // Active View, registered after the removed one, stays the same.
    const TCollectionRemoval Arabic = PlanCollectionRemoval(Manager, "MUWATTA::Muwatta (Arabic)");
    EXPECT_EQ(Arabic.Refusal, "");
    EXPECT_EQ(Arabic.CollectionFile, Files.Arabic);
    // No category file is planned here, because "Muwatta (English)" still names
    // MUWATTA_Chapters.dbx.
    EXPECT_TRUE(Arabic.CategoryFiles.empty());
    const TCollectionRemoved First = RemoveInstalledCollection(Manager, HadithCatHelper, Arabic);
    EXPECT_TRUE(First.Removed);
    EXPECT_EQ(First.Problem, "");
    EXPECT_FALSE(First.WasActiveView);
    ASSERT_NE(Manager.ActiveView(), nullptr);
    EXPECT_EQ(Manager.ActiveView()->CollectionName(), "Muwatta (English)");
    // Only the Arabic collection file is gone. The shared chapter file and the English file stay.
    EXPECT_EQ(UserFiles(), (TLines{"Mine.dbh", "MUWATTA_Chapters.dbx", "MUWATTA_English.dbh"}));
    EXPECT_TRUE(BranchInTree());

    // The last one takes it along, and the book's branch leaves the tree.
    const TCollectionRemoval English = PlanCollectionRemoval(Manager, "Muwatta (English)");
    // With no other collection naming it, the chapter file is now planned for deletion along with
    // the collection.
    EXPECT_EQ(English.CategoryFiles, (TLines{Files.Branch}));
    // The question names the folder, then lists the collection file and the category file, the
    // latter marked "(its categories)". It ends with the promise that notes and bookmarks are
    // kept.
    EXPECT_EQ(CollectionRemovalQuestion(English),
              "Remove the collection \"Muwatta (English)\"?\r\n\r\nThese files will be deleted "
              "from " +
                  User.Path() +
                  "Tarvix:\r\nMUWATTA_English.dbh\r\nMUWATTA_Chapters.dbx (its "
                  "categories)\r\n\r\nYour notes and bookmarks are kept: they come back if the "
                  "collection is installed again.");
    const TCollectionRemoved Second = RemoveInstalledCollection(Manager, HadithCatHelper, English);
    EXPECT_TRUE(Second.Removed);
    EXPECT_TRUE(Second.WasActiveView);
    // Removing the collection that was the Active View leaves no Active View at all.
    EXPECT_EQ(Manager.ActiveView(), nullptr);
    EXPECT_EQ(UserFiles(), (TLines{"Mine.dbh"}));
    EXPECT_FALSE(BranchInTree());

    // The other indexes still name their own collections; the emptied group
    // is gone.
    EXPECT_EQ(Names(), (TLines{"Built-in Arabic", "Built-in English", "My Collection"}));
    EXPECT_EQ(Manager.EnglishModule()->CollectionName(), "Built-in English");
    EXPECT_EQ(Manager.ArabicModule()->CollectionName(), "Built-in Arabic");
    // The group MUWATTA disappears once both of its members are gone, while BUILTIN keeps its two
    // members.
    EXPECT_FALSE(Manager.GroupExists("MUWATTA"));
    EXPECT_EQ(Manager.GroupMemberCount("BUILTIN"), 2);
    TStringList Keys;
    Manager.ListViewKeys(Keys);
    // View keys have the form "GROUP::Name". No key is left over from the removed book.
    EXPECT_EQ(Keys, (TLines{"BUILTIN::Built-in Arabic", "BUILTIN::Built-in English",
                            "MINE::My Collection"}));
}

TEST_F(CollectionRemovalTest, AFileThatCannotBeDeletedChangesNothing) {
    // A folder in the file's place cannot be unlinked, not even by root.
    const std::string Mine = User.Path() + "Tarvix/Mine.dbh";
    // The plan is made before the file is swapped for a folder, so it names a path that the
    // removal then cannot unlink.
    const TCollectionRemoval Plan = PlanCollectionRemoval(Manager, "My Collection");
    ASSERT_TRUE(std::filesystem::remove(Mine));
    ASSERT_TRUE(std::filesystem::create_directory(Mine));
    const TCollectionRemoved Done = RemoveInstalledCollection(Manager, HadithCatHelper, Plan);
    EXPECT_FALSE(Done.Removed);
    // rfind with position 0 checks a prefix. The message must begin with the quoted path, and
    // whatever follows ": " is left free.
    EXPECT_EQ(Done.Problem.rfind("Cannot delete \"" + Mine + "\": ", 0), 0u) << Done.Problem;
    // A failed deletion leaves the collection registered and the folder where it was.
    EXPECT_NE(Manager.FindCollection("My Collection"), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(Mine));
}

TEST_F(CollectionRemovalTest, NotesAndBookmarksStayAndComeBackWithTheCollection) {
    THadithNotes Notes;
    // The note is keyed by group and hadith number, not by a file. That is what lets it find its
    // hadith again after the files are deleted and written anew.
    const std::string Key = GroupLinkKey("MUWATTA", 2);
    ASSERT_TRUE(Notes.SetNote(Key, "Read again on Friday"));
    User.Write("Tarvix/" + std::string(BookmarksFileName), "marks");
    // The notes file is read after the note is set, so the byte comparison below proves that
    // removal did not rewrite it.
    const std::string NotesBytes = User.Read("Tarvix/" + std::string(NotesFileName));

    // English goes first and Arabic last, so the second removal also takes the chapter file along.
    for (const char* Name : {"Muwatta (English)", "Muwatta (Arabic)"})
        ASSERT_TRUE(RemoveInstalledCollection(Manager, HadithCatHelper,
                                              PlanCollectionRemoval(Manager, Name))
                        .Removed);
    EXPECT_EQ(User.Read("Tarvix/" + std::string(NotesFileName)), NotesBytes);
    EXPECT_EQ(User.Read("Tarvix/" + std::string(BookmarksFileName)), "marks");

    // Installed again from the same book: the note is on its hadith again.
    const THadithBookImport Again = ImportHadithBook(Export.File("muwatta.json"), UserDataFolder());
    // RegisterImportedBook registers the new files and puts the branch back. It returns the
    // collection to show, here the English one.
    THadithHelper* Shown = RegisterImportedBook(Again.Files, Manager, HadithCatHelper);
    ASSERT_NE(Shown, nullptr);
    EXPECT_EQ(Shown->CollectionName(), "Muwatta (English)");
    EXPECT_TRUE(BranchInTree());
    THadithNotes Reread;
    // A fresh THadithNotes reads the note back, keyed by the ID the new collection carries.
    EXPECT_EQ(Reread.Note(GroupLinkKey(Shown->CollectionID(), 2)), "Read again on Friday");
}

} // namespace
