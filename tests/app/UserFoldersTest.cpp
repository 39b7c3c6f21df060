// The user's folders after the XDG rules, and the one-time copy of the
// bookmarks an older run kept in the program folder.
#include "base/UserFolders.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(UserFoldersTest, FollowTheXdgVariablesElseTheHomeFolder) {
    struct TCase {
        const char* Data;
        const char* Cache;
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
        TScopedEnv Data("XDG_DATA_HOME", Case.Data ? Case.Data : "");
        TScopedEnv Cache("XDG_CACHE_HOME", Case.Cache ? Case.Cache : "");
        if (!Case.Data)
            unsetenv("XDG_DATA_HOME");
        if (!Case.Cache)
            unsetenv("XDG_CACHE_HOME");
        EXPECT_EQ(UserDataFolderFromEnvironment(), Case.WantData);
        EXPECT_EQ(UserCacheFolderFromEnvironment(), Case.WantCache);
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
    SetAppPath("/opt/tarvix");
    EXPECT_EQ(UserDataFolder(), "/opt/tarvix/");
    TTxPrefs Defaults;
    SetDefaultPrefs(Defaults);
    EXPECT_EQ(Defaults.DiskCacheDir, "/opt/tarvix/DiskCache");
    ResetAppGlobals();
}

class CopyOldBookmarksTest : public ::testing::Test {
protected:
    std::string User() const { return Dir.Path() + "user/Tarvix/"; }
    std::string Read(const std::string& Name) const { return Dir.Read("user/Tarvix/" + Name); }
    TTempDir Dir;
    TTempDir Prog;
};

TEST_F(CopyOldBookmarksTest, CopiesOnceAndNeverOverwrites) {
    Prog.Write("TxBookmarks.dbx", "main");
    Prog.Write("Bookmarks.bak", "backup");
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), User()), 2);
    EXPECT_EQ(Read("TxBookmarks.dbx"), "main");
    EXPECT_EQ(Read("Bookmarks.bak"), "backup");
    // Copied, not moved.
    EXPECT_EQ(Prog.Read("TxBookmarks.dbx"), "main");

    // Once the user's folder has bookmarks, it is the master copy.
    Dir.Write("user/Tarvix/TxBookmarks.dbx", "changed since");
    Prog.Write("TxBookmarks.bad", "damaged");
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), User()), 0);
    EXPECT_EQ(Read("TxBookmarks.dbx"), "changed since");
    EXPECT_FALSE(fs::exists(User() + "TxBookmarks.bad"));
}

TEST_F(CopyOldBookmarksTest, CopiesNothingWithoutOldBookmarksOrFromTheUserFolderItself) {
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), User()), 0);
    EXPECT_FALSE(fs::exists(User())); // no folder made for nothing
    Prog.Write("TxBookmarks.dbx", "main");
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), Prog.Path()), 0);
    EXPECT_EQ(CopyOldBookmarks(Prog.Path(), ""), 0);
}

TEST_F(CopyOldBookmarksTest, AReadOnlyProgramFolderIsAnInstallationAndLeftAlone) {
    Prog.Write("TxBookmarks.dbx", "shipped");
    ::chmod(Prog.Path().c_str(), 0555);
    const bool Enforced = ::access(Prog.Path().c_str(), W_OK) != 0;
    const int Copied = CopyOldBookmarks(Prog.Path(), User());
    ::chmod(Prog.Path().c_str(), 0755);
    if (!Enforced)
        GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_EQ(Copied, 0);
    EXPECT_FALSE(fs::exists(User() + "TxBookmarks.dbx"));
}

} // namespace
