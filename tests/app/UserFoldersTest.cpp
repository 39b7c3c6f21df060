// The user's folders after the XDG rules, and the one-time copy of the
// bookmarks an older run kept in the program folder.
#include "base/UserFolders.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/TxError.h"
#include "bookmarks/Bookmark.h"
#include "bookmarks/BookmarkList.h"
#include "data/Verification.h"
#include "hadith/BookImport.h"
#include "hadith/CollectionManager.h"
#include "notes/HadithNotes.h"
#include "support/FakeShell.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each case sets HOME and the two XDG variables, then checks three things: the functions that read
// the environment directly, the globals that SetUserFoldersFromEnvironment stores, and the disk
// cache default that SetDefaultPrefs derives from the cache folder.
TEST(UserFoldersTest, FollowTheXdgVariablesElseTheHomeFolder) {
    struct TCase {
        const char* Data;
        const char* Cache;
        // The expected folders end in "/", so appending "DiskCache" needs no separator; for
        // example, "/xdg/cache/Tarvix/" becomes "/xdg/cache/Tarvix/DiskCache".
        std::string WantData;
        std::string WantCache;
    } Cases[] = {
        {"/xdg/data/", "/xdg/cache", "/xdg/data/Tarvix/", "/xdg/cache/Tarvix/"},
        // Relative values are invalid and ignored.
        {"data", "cache", "/home/someone/.local/share/Tarvix/", "/home/someone/.cache/Tarvix/"},
        {nullptr, nullptr, "/home/someone/.local/share/Tarvix/", "/home/someone/.cache/Tarvix/"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.WantData);
        TScopedEnv Home("HOME", "/home/someone");
        // A null case still goes through TScopedEnv with an empty value, and the unsetenv below
        // then removes the variable, so the third case checks an absent variable and not an empty
        // one.
        TScopedEnv Data("XDG_DATA_HOME", Case.Data ? Case.Data : "");
        TScopedEnv Cache("XDG_CACHE_HOME", Case.Cache ? Case.Cache : "");
        if (!Case.Data)
            unsetenv("XDG_DATA_HOME");
        if (!Case.Cache)
            unsetenv("XDG_CACHE_HOME");
        EXPECT_EQ(UserDataFolderFromEnvironment(), Case.WantData);
        EXPECT_EQ(UserCacheFolderFromEnvironment(), Case.WantCache);
        // The globals are reset for each case, so folders stored by an earlier case cannot satisfy
        // this one's expectations.
        ResetAppGlobals();
        SetAppPath("/usr/lib/tarvix");
        SetUserFoldersFromEnvironment();
        EXPECT_EQ(UserDataFolder(), Case.WantData);
        EXPECT_EQ(UserCachePath, Case.WantCache);
        TTxPrefs Defaults;
        SetDefaultPrefs(Defaults);
        EXPECT_EQ(Defaults.DiskCacheDir, Case.WantCache + "DiskCache");
    }
    // Until the entry sets them, the program folder stands in.
    ResetAppGlobals();
    // SetUserFoldersFromEnvironment is not called here, so both the data folder and the disk cache
    // default are expected to fall back on the program path with a "/" added.
    SetAppPath("/opt/tarvix");
    EXPECT_EQ(UserDataFolder(), "/opt/tarvix/");
    TTxPrefs Defaults;
    SetDefaultPrefs(Defaults);
    EXPECT_EQ(Defaults.DiskCacheDir, "/opt/tarvix/DiskCache");
    // The reset keeps "/opt/tarvix" from reaching later tests.
    ResetAppGlobals();
}

// MakeFolderPath returns an empty string on success, or otherwise a message that quotes the folder
// and goes on to give a reason; a regular file named "file" blocks both that path and anything
// below it.
TEST(UserFoldersTest, MakeFolderPathMakesParentsOrNamesTheFolderItCannotMake) {
    TTempDir Dir;
    Dir.Write("file", "in the way");
    struct TCase {
        std::string Folder;
        std::string Problem; // start of the message; empty when the folder is made
    } Cases[] = {
        {Dir.File("a/b/c/"), ""},
        {Dir.File("a/b/c"), ""}, // there already
        {Dir.File("x/y"), ""},
        {Dir.File("file"), "Cannot create the folder \"" + Dir.File("file") + "\": "},
        {Dir.File("file/sub/"), "Cannot create the folder \"" + Dir.File("file/sub/") + "\": "},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Folder);
        const std::string Problem = MakeFolderPath(C.Folder);
        // A prefix check alone passes for any result when the expected problem is empty, so the
        // next line also compares emptiness, and the line after requires the folder to exist
        // exactly when it was made.
        EXPECT_EQ(Problem.substr(0, C.Problem.size()), C.Problem);
        EXPECT_EQ(Problem.empty(), C.Problem.empty()) << Problem;
        EXPECT_EQ(fs::is_directory(C.Folder), C.Problem.empty());
        if (!C.Problem.empty()) {
            EXPECT_GT(Problem.size(), C.Problem.size()); // and says why
            try {
                // Given a file path below a folder that cannot be made, ForceFolderOf must throw
                // ETxError with the same opening phrase instead of returning the message.
                ForceFolderOf(C.Folder + "/name.dbx");
                ADD_FAILURE() << "no error";
            } catch (const ETxError& E) {
                EXPECT_EQ(std::string(E.what()).rfind("Cannot create the folder", 0), 0u);
            }
        }
    }
}

// A new account: a home folder with nothing in it and no XDG variables, so
// neither ~/.config, ~/.local/share nor ~/.cache is there.
class FreshHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Members are built before SetUp runs, so this removes the variables the TScopedEnv
        // members set to "", leaving them absent rather than empty.
        for (const char* Name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            unsetenv(Name);
        ResetAppGlobals();
        ResetVerification();
        ResetHadithCollManager();
        // The program path is set first, and HOME already points at the empty temporary folder, so
        // the data folder resolves to Home/.local/share/Tarvix/.
        SetAppPath(App.Path());
        SetUserFoldersFromEnvironment();
    }
    void TearDown() override {
        ResetHadithCollManager();
        ResetVerification();
        ResetAppGlobals();
    }

    TTempDir Home, App, Downloads;
    // Without its trailing "/", as a login sets it.
    TScopedEnv HomeEnv{"HOME", Home.Path().substr(0, Home.Path().size() - 1)};
    TScopedEnv ConfigEnv{"XDG_CONFIG_HOME", ""};
    TScopedEnv DataEnv{"XDG_DATA_HOME", ""};
    TScopedEnv CacheEnv{"XDG_CACHE_HOME", ""};
    // Messages the code would show go to Shell.Messages, where the tests read their heading and
    // text.
    TFakeShell Shell;
};

// Settings are expected under .config/Tarvix and everything else under the data folder.
TEST_F(FreshHomeTest, EveryWriterMakesTheFolderItWritesInto) {
    const std::string Book =
        Downloads.Write("book.json", R"({"metadata": {"english": {"title": "The Forty"}},
                        "chapters": [{"id": 1, "english": "Intentions"}],
                        "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ",
                                     "english": {"text": "a"}}]})");
    // The folder is named here but not created; each writer has to make it.
    const std::string Data = Home.File(".local/share/Tarvix/");
    ASSERT_EQ(UserDataFolder(), Data);
    struct TCase {
        const char* Writer;
        std::function<void()> Write;
        std::string Written;
    };
    // The book's title "The Forty" matches the THE_FORTY_ prefix of the file names that the import
    // and install cases expect.
    const TCase Cases[] = {
        {"settings", [] { EXPECT_TRUE(SavePrefs()); }, Home.File(".config/Tarvix/Tarvix.ini")},
        {"bookmarks",
         [] {
             TBookmarkList List;
             List.Add(MakeHadithBookmark("HGROUP_FORTY_1"));
             EXPECT_TRUE(List.SaveMainFile());
         },
         Data + "TxBookmarks.dbx"},
        {"notes", [] { EXPECT_TRUE(THadithNotes().SetNote("HGROUP_FORTY_1", "mine")); },
         Data + NotesFileName},
        {"book import", [&] { ImportHadithBook(Book, UserDataFolder()); },
         Data + "THE_FORTY_Chapters.dbx"},
        {"collection install",
         [&] {
             // The book is first exported into Downloads, so the install copies a collection from
             // outside the data folder; the one shell message must carry the success heading, and
             // its text is printed otherwise.
             const THadithBookImport Exported = ImportHadithBook(Book, Downloads.Path());
             HadithCollManager.InstallCollection(Exported.Files.English);
             ASSERT_EQ(Shell.Messages.size(), 1u);
             EXPECT_EQ(Shell.Messages[0].Heading, "Installation Successful!")
                 << Shell.Messages[0].Text;
         },
         Data + "THE_FORTY_English.dbh"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Writer);
        // Each writer on its own finds no folder.
        fs::remove_all(Home.File(".local"));
        fs::remove_all(Home.File(".config"));
        Shell.Messages.clear();
        try {
            C.Write();
        } catch (const ETxError& E) {
            ADD_FAILURE() << E.what();
        }
        EXPECT_TRUE(fs::is_regular_file(C.Written));
    }
}

TEST_F(FreshHomeTest, AFolderThatCannotBeMadeIsNamedInTheMessage) {
    // Regular files named .local and .config block both folder chains; each writer then reports in
    // its own way: SavePrefs returns false, SaveMainFile and ImportHadithBook throw, and
    // InstallCollection shows a message.
    Home.Write(".local", "a file where the folder should be");
    Home.Write(".config", "and another");
    EXPECT_FALSE(SavePrefs());
    // SavePrefs only returns false here; the warning that names the folder comes from
    // WarnPrefsNotSaved.
    WarnPrefsNotSaved();
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_NE(Shell.Messages[0].Text.find("Cannot create the folder \"" +
                                          Home.File(".config/Tarvix") + "\""),
              std::string::npos)
        << Shell.Messages[0].Text;
    Shell.Messages.clear();

    TBookmarkList Bookmarks;
    Bookmarks.Add(MakeHadithBookmark("HGROUP_FORTY_1"));
    try {
        Bookmarks.SaveMainFile();
        ADD_FAILURE() << "saved";
    } catch (const ETxError& E) {
        EXPECT_EQ(
            std::string(E.what()).rfind("Cannot create the folder \"" + UserDataFolder() + "\"", 0),
            0u)
            << E.what();
    }

    // A book without metadata or chapters is enough here, because the import into the data folder
    // is expected to fail at folder creation.
    const std::string Book = Downloads.Write(
        "book.json", R"({"hadiths": [{"idInBook": 1, "arabic": "أ", "english": {"text": "a"}}]})");
    try {
        ImportHadithBook(Book, UserDataFolder());
        ADD_FAILURE() << "imported";
    } catch (const ETxError& E) {
        EXPECT_EQ(std::string(E.what()).rfind(
                      "Cannot create the folder \"" + UserDataFolder() + "\": ", 0),
                  0u)
            << E.what();
    }
    // The export into Downloads succeeds, so InstallCollection gets as far as the data folder; it
    // must report through the shell, since a thrown error would fail this test.
    HadithCollManager.InstallCollection(ImportHadithBook(Book, Downloads.Path()).Files.Arabic);
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Installation Failed!");
    EXPECT_NE(Shell.Messages[0].Text.find("Cannot create the folder \"" + UserDataFolder() + "\""),
              std::string::npos)
        << Shell.Messages[0].Text;
}

class CopyOldBookmarksTest : public ::testing::Test {
protected:
    // The user folder sits below Dir and is not created in advance; Prog plays the part of the
    // program folder that holds the old files.
    std::string User() const { return Dir.Path() + "user/Tarvix/"; }
    std::string Read(const std::string& Name) const { return Dir.Read("user/Tarvix/" + Name); }
    TTempDir Dir;
    TTempDir Prog;
};

TEST_F(CopyOldBookmarksTest, CopiesOnceAndNeverOverwrites) {
    Prog.Write("TxBookmarks.dbx", "main");
    Prog.Write("Bookmarks.bak", "backup");
    // Both files are copied, so the count is 2.
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), User()), 2);
    EXPECT_EQ(Read("TxBookmarks.dbx"), "main");
    EXPECT_EQ(Read("Bookmarks.bak"), "backup");
    // Copied, not moved.
    EXPECT_EQ(Prog.Read("TxBookmarks.dbx"), "main");

    // Once the user's folder has bookmarks, it is the master copy.
    Dir.Write("user/Tarvix/TxBookmarks.dbx", "changed since");
    // The user folder already has a main bookmark file, so this call returns 0 and copies nothing,
    // not even a file that was absent from the user folder.
    Prog.Write("TxBookmarks.bad", "damaged");
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), User()), 0);
    EXPECT_EQ(Read("TxBookmarks.dbx"), "changed since");
    EXPECT_FALSE(fs::exists(User() + "TxBookmarks.bad"));
}

TEST_F(CopyOldBookmarksTest, CopiesNothingWithoutOldBookmarksOrFromTheUserFolderItself) {
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), User()), 0);
    // With nothing to copy, the user folder is not created.
    EXPECT_FALSE(fs::exists(User())); // no folder made for nothing
    Prog.Write("TxBookmarks.dbx", "main");
    // A target that is the program folder itself, or an empty target, yields 0 even when old
    // bookmarks exist.
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), Prog.Path()), 0);
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), ""), 0);
}

TEST_F(CopyOldBookmarksTest, AReadOnlyProgramFolderIsAnInstallationAndLeftAlone) {
    Prog.Write("TxBookmarks.dbx", "shipped");
    ::chmod(Prog.Path().c_str(), 0555);
    // If writing still succeeds, as it does for root, the program folder does not count as
    // read-only and the case is skipped.
    const bool Enforced = ::access(Prog.Path().c_str(), W_OK) != 0;
    const int Copied = CopyOldBookmarks(Prog.Path(), User());
    ::chmod(Prog.Path().c_str(), 0755);
    if (!Enforced)
        GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_EQ(Copied, 0);
    EXPECT_FALSE(fs::exists(User() + "TxBookmarks.dbx"));
}

} // namespace
