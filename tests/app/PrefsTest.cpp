/*
 * These tests check the preferences module through its globals. AppPrefs is the live record,
 * LoadPrefs and SavePrefs move it to and from an INI file, and the reset functions blank it
 * between tests. Most tests save into a private temporary folder and compare exact bytes with
 * DefaultFileText, which pins down the key order, the CRLF line ends and which sections appear
 * only once set. Other tests cover the partial saves (zoom, search choices, remembered window),
 * failed writes, the file's location from environment variables, fitting a kept window onto the
 * screens, and zoom steps.
 */
#include "base/Prefs.h"

#include "base/AppGlobals.h"
#include "base/TextUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // Resets the app globals before the preference globals, then sets the app path, so that
    // defaults built from it, such as the disk cache folder ending in DiskCache, come from one
    // known path in every test.
    void SetUp() override {
        ResetAppGlobals();
        ResetPrefsGlobals();
        SetAppPath("/opt/tarvix");
    }
    // Resets in the reverse order of SetUp, so a test's changes to AppPrefs or to the app path
    // cannot reach the next test.
    void TearDown() override {
        ResetPrefsGlobals();
        ResetAppGlobals();
    }

    // Builds a new default record on each call instead of keeping one, so comparing two calls
    // checks that SetDefaultPrefs gives the same record every time.
    TTxPrefs Defaults() const {
        TTxPrefs D;
        SetDefaultPrefs(D);
        return D;
    }

    // Each test gets its own folder: File gives a path inside it, and Write and Read create and
    // read files there.
    TTempDir Dir;
};

// Sets an environment variable for one scope and puts the old value back.
class TScopedEnv {
public:
    TScopedEnv(const char* Name, const char* Value) : FName(Name) {
        // The string from getenv may be overwritten by a later setenv, so the old value is copied
        // into FOld before anything is changed.
        if (const char* Old = std::getenv(Name))
            FOld = Old;
        // A null Value means the variable must be absent for this scope, not set to an empty
        // string.
        if (Value)
            setenv(Name, Value, 1);
        else
            unsetenv(Name);
    }
    ~TScopedEnv() {
        // A variable that did not exist before is unset again, not left empty, so the environment
        // ends as it began.
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }

private:
    // Only the caller's pointer is kept, so Name must outlive this object; the callers here pass
    // string literals.
    const char* FName;
    std::optional<std::string> FOld;
};

// The exact bytes a save of the default record gives: CRLF line ends, four sections in a fixed
// order, and none of the sections written only once set ([MainWindow], [View], [Search]). The
// cache folder follows the app path set in SetUp.
const char* const DefaultFileText = "[General]\r\n"
                                    "Maximise=0\r\n"
                                    "NewsOnStart=1\r\n"
                                    "StartUpTips=1\r\n"
                                    "AutoHCount=0\r\n"
                                    "HighlightGlossWords=1\r\n"
                                    "HelpHints=1\r\n"
                                    "[Language]\r\n"
                                    "ActiveColl=DORREL_ANVESH::Dorrel and Anvesh (Arabic)\r\n"
                                    "[RemoteAudio]\r\n"
                                    "RemoteAudioServer=audio.tarvix.org\r\n"
                                    "DiskCacheDir=/opt/tarvix/DiskCache\r\n"
                                    "EnableRemoteAudio=0\r\n"
                                    "[ColorScheme]\r\n"
                                    "ColorScheme=0\r\n"
                                    "ColorWordHL=1\r\n";

} // namespace

TEST_F(PrefsTest, DefaultsOfAFirstStart) {
    const TTxPrefs D = Defaults();
    EXPECT_FALSE(D.Maximise);
    EXPECT_TRUE(D.NewsOnStart);
    EXPECT_TRUE(D.StartUpTips);
    EXPECT_TRUE(D.HighlightGlossWords);
    EXPECT_TRUE(D.HelpHints);
    EXPECT_FALSE(D.AutoHCount);
    EXPECT_FALSE(D.EnableRemoteAudio);
    EXPECT_EQ(D.ActiveColl, "DORREL_ANVESH::Dorrel and Anvesh (Arabic)");
    EXPECT_EQ(D.RemoteAudioServer, DefaultRemoteAudioServer);
    EXPECT_EQ(D.DiskCacheDir, "/opt/tarvix/DiskCache");
    EXPECT_EQ(D.ColorScheme, 0);
    EXPECT_EQ(D.ColorWordHL, 1);

    // A missing file leaves the defaults in AppPrefs, and loading does not create the file.
    LoadPrefs(Dir.File("missing.ini"));
    EXPECT_EQ(AppPrefs, D);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("missing.ini")));
}

TEST_F(PrefsTest, SavedFileHasEveryKeyInOrderWithItsValueForm) {
    AppPrefs = Defaults();
    // Saving twice to one path replaces the text, so the second read shows only the second save.
    ASSERT_TRUE(SavePrefs(Dir.File("Tarvix.ini")));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);

    // Changing two values must change only their own lines, each in its usual place within its
    // section.
    AppPrefs.ColorWordHL = 4;
    AppPrefs.Maximise = true;
    ASSERT_TRUE(SavePrefs(Dir.File("Tarvix.ini")));
    const std::string Text = Dir.Read("Tarvix.ini");
    EXPECT_NE(Text.find("[ColorScheme]\r\nColorScheme=0\r\nColorWordHL=4\r\n"), std::string::npos);
    EXPECT_NE(Text.find("[General]\r\nMaximise=1\r\n"), std::string::npos);
}

// Sets every field it names away from its default. RememberWindow is true so that the window
// fields are written at all, and SideBySide is set so its key is written.
TEST_F(PrefsTest, EveryFieldSurvivesASaveAndALoad) {
    TTxPrefs P;
    P.Maximise = true;
    P.NewsOnStart = false;
    P.StartUpTips = false;
    P.HighlightGlossWords = false;
    P.HelpHints = false;
    P.AutoHCount = true;
    P.EnableRemoteAudio = true;
    P.ActiveColl = "Fenwir (English)";
    P.RemoteAudioServer = "recite.example.net";
    // The trailing space stays: only blank strings are replaced by defaults, as
    // ValidateReplacesOnlyBlankStrings shows.
    P.DiskCacheDir = "/home/user/My Cache ";
    P.ColorScheme = 5;
    P.ColorWordHL = 3;
    P.RememberWindow = true;
    P.WindowLeft = 7;
    P.WindowTop = 8;
    P.WindowWidth = 901;
    P.WindowHeight = 702;
    P.WindowMaximised = true;
    P.SideBySide = true;
    AppPrefs = P;
    ASSERT_TRUE(SavePrefs(Dir.File("Tarvix.ini")));
    // Resetting before the load proves the values come from the file and not from memory left over
    // from the save.
    ResetPrefsGlobals();
    LoadPrefs(Dir.File("Tarvix.ini"));
    EXPECT_EQ(AppPrefs, P);
}

// The bookmarks window's Close button is asked for by hand in the file: off
// unless there, and a save neither writes it nor drops it.
TEST_F(PrefsTest, BookmarksCloseButtonIsReadAndLeftAsItIsBySaves) {
    EXPECT_FALSE(Defaults().BookmarksCloseButton);
    const std::string File = Dir.File("Tarvix.ini");
    {
        // Written in binary mode so the CRLF stays as given. The file holds only this key, so
        // every other field loads its default.
        std::ofstream Out(File, std::ios::binary);
        Out << "[General]\r\nBookmarksCloseButton=1\r\n";
    }
    LoadPrefs(File);
    EXPECT_TRUE(AppPrefs.BookmarksCloseButton);
    // Changing another field before the save shows that the save keeps a key it does not write
    // itself.
    AppPrefs.Maximise = true;
    ASSERT_TRUE(SavePrefs(File));
    ResetPrefsGlobals();
    LoadPrefs(File);
    EXPECT_TRUE(AppPrefs.BookmarksCloseButton);
    EXPECT_TRUE(AppPrefs.Maximise);
}

// The languages side by side came later: a file of a user who never set it
// keeps its layout through saves; once set, it stays in the file, off as well.
TEST_F(PrefsTest, SideBySideIsWrittenOnlyOnceSet) {
    EXPECT_FALSE(Defaults().SideBySide);
    const std::string File = Dir.File("Tarvix.ini");
    AppPrefs = Defaults();
    ASSERT_TRUE(SavePrefs(File));
    // A second save still gives the default text: an unset SideBySide is never added to the file.
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);

    AppPrefs.SideBySide = true;
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), std::string(DefaultFileText) + "[View]\r\nSideBySide=1\r\n");
    ResetPrefsGlobals();
    LoadPrefs(File);
    EXPECT_TRUE(AppPrefs.SideBySide);

    // Once set, the key stays and is written as 0 when turned off.
    AppPrefs.SideBySide = false;
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), std::string(DefaultFileText) + "[View]\r\nSideBySide=0\r\n");
    // The zoom shares its section and is kept.
    ASSERT_TRUE(SaveZoom(150, File));
    // The zoom was written into [View] by SaveZoom; a whole save that rewrites SideBySide there
    // must keep Zoom beside it.
    AppPrefs.SideBySide = true;
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_EQ(LoadZoom(File), 150);
    LoadPrefs(File);
    EXPECT_TRUE(AppPrefs.SideBySide);
}

// Cite by: the collection's own number until the user picks a scheme, and
// only then in the file.
TEST_F(PrefsTest, CiteByIsWrittenOnlyOnceSet) {
    // An empty CiteBy stands for the collection's own number and adds nothing to the file.
    EXPECT_EQ(Defaults().CiteBy, "");
    const std::string File = Dir.File("Tarvix.ini");
    AppPrefs = Defaults();
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);

    AppPrefs.CiteBy = "In-book";
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_EQ(Dir.Read("Tarvix.ini"),
              std::string(DefaultFileText) + "[View]\r\nCiteBy=In-book\r\n");
    ResetPrefsGlobals();
    LoadPrefs(File);
    EXPECT_EQ(AppPrefs.CiteBy, "In-book");

    // Back to the own number: the key stays, empty.
    AppPrefs.CiteBy.clear();
    // After it was set once, the key is kept with an empty value, and reloading gives the empty
    // string again.
    ASSERT_TRUE(SavePrefs(File));
    ResetPrefsGlobals();
    LoadPrefs(File);
    EXPECT_EQ(AppPrefs.CiteBy, "");
}

// The interface language is a later addition too: written once chosen, in the
// general section, and read alone before the windows are built.
TEST_F(PrefsTest, InterfaceLanguageIsWrittenOnlyOnceSetAndReadAlone) {
    const std::string File = Dir.File("Tarvix.ini");
    AppPrefs = Defaults();
    EXPECT_EQ(AppPrefs.InterfaceLanguage, "");
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);
    // With no key in the file, LoadInterfaceLanguage returns the empty string.
    EXPECT_EQ(LoadInterfaceLanguage(File), "");

    AppPrefs.InterfaceLanguage = "ar";
    ASSERT_TRUE(SavePrefs(File));
    const std::string Saved = Dir.Read("Tarvix.ini");
    EXPECT_NE(Saved.find("[General]\r\nMaximise=0\r\n"), std::string::npos);
    EXPECT_NE(Saved.find("InterfaceLanguage=ar\r\n"), std::string::npos);
    // Comparing positions shows the key is placed in [General], before the [Language] heading.
    EXPECT_LT(Saved.find("InterfaceLanguage=ar"), Saved.find("[Language]"));
    // LoadInterfaceLanguage reads this one key straight from the file, before any full load.
    EXPECT_EQ(LoadInterfaceLanguage(File), "ar");
    ResetPrefsGlobals();
    LoadPrefs(File);
    EXPECT_EQ(AppPrefs.InterfaceLanguage, "ar");

    // Back to the system's choice: the key stays, empty.
    AppPrefs.InterfaceLanguage.clear();
    ASSERT_TRUE(SavePrefs(File));
    EXPECT_NE(Dir.Read("Tarvix.ini").find("InterfaceLanguage=\r\n"), std::string::npos);
    EXPECT_EQ(LoadInterfaceLanguage(File), "");
    // A missing file gives the empty string too, not an error.
    EXPECT_EQ(LoadInterfaceLanguage(Dir.File("missing.ini")), "");
}

// Each of the 22 changes alters one field. If operator== ignored that field, the index named by
// SCOPED_TRACE would fail.
TEST_F(PrefsTest, RecordsDifferInAnyOneField) {
    const std::function<void(TTxPrefs&)> Changes[] = {
        [](TTxPrefs& P) { P.Maximise = !P.Maximise; },
        [](TTxPrefs& P) { P.NewsOnStart = !P.NewsOnStart; },
        [](TTxPrefs& P) { P.StartUpTips = !P.StartUpTips; },
        [](TTxPrefs& P) { P.HighlightGlossWords = !P.HighlightGlossWords; },
        [](TTxPrefs& P) { P.HelpHints = !P.HelpHints; },
        [](TTxPrefs& P) { P.AutoHCount = !P.AutoHCount; },
        [](TTxPrefs& P) { P.EnableRemoteAudio = !P.EnableRemoteAudio; },
        [](TTxPrefs& P) { P.ActiveColl += "x"; },
        [](TTxPrefs& P) { P.RemoteAudioServer += "x"; },
        [](TTxPrefs& P) { P.DiskCacheDir += "x"; },
        [](TTxPrefs& P) { ++P.ColorScheme; },
        [](TTxPrefs& P) { ++P.ColorWordHL; },
        [](TTxPrefs& P) { P.BookmarksCloseButton = !P.BookmarksCloseButton; },
        [](TTxPrefs& P) { P.RememberWindow = !P.RememberWindow; },
        [](TTxPrefs& P) { ++P.WindowLeft; },
        [](TTxPrefs& P) { ++P.WindowTop; },
        [](TTxPrefs& P) { ++P.WindowWidth; },
        [](TTxPrefs& P) { ++P.WindowHeight; },
        [](TTxPrefs& P) { P.WindowMaximised = !P.WindowMaximised; },
        [](TTxPrefs& P) { P.SideBySide = !P.SideBySide; },
        [](TTxPrefs& P) { P.CiteBy = "In-book"; },
        [](TTxPrefs& P) { P.InterfaceLanguage += "x"; },
    };
    const TTxPrefs D = Defaults();
    // Two separate default records must compare equal before single changes can be told apart.
    EXPECT_EQ(D, Defaults());
    for (size_t I = 0; I < std::size(Changes); ++I) {
        SCOPED_TRACE(I);
        TTxPrefs P = D;
        Changes[I](P);
        EXPECT_NE(P, D);
    }
}

// Each case writes a small file, loads it into a blank record, checks the values, then confirms
// the file's text has not changed.
TEST_F(PrefsTest, ValuesReadFromTheFile) {
    struct Case {
        const char* Lines; // under their sections
        void (*Check)(const TTxPrefs&);
    };
    const Case Cases[] = {
        // Blank strings take their defaults.
        {"[Language]\nActiveColl=   \n[RemoteAudio]\nRemoteAudioServer=\nDiskCacheDir=\"\"\n",
         [](const TTxPrefs& P) {
             // Spaces alone, an empty value and a pair of quote characters all count as blank
             // here, so each field falls back to its default.
             EXPECT_EQ(P.ActiveColl, DefaultActiveColl);
             EXPECT_EQ(P.RemoteAudioServer, DefaultRemoteAudioServer);
             EXPECT_EQ(P.DiskCacheDir, "/opt/tarvix/DiskCache");
         }},
        // Schemes outside 0..5 stay; the stored integer keeps its low byte.
        {"[ColorScheme]\nColorScheme=9\nColorWordHL=255\n",
         [](const TTxPrefs& P) {
             // Values are not limited to a range of schemes: 9 and 255 are kept as written.
             EXPECT_EQ(P.ColorScheme, 9);
             EXPECT_EQ(P.ColorWordHL, 255);
         }},
        {"[ColorScheme]\nColorScheme=261\nColorWordHL=-1\n",
         [](const TTxPrefs& P) {
             // Only the low byte of the integer is kept: 261 is 256 plus 5, giving 5, and -1 as a
             // byte is 255.
             EXPECT_EQ(P.ColorScheme, 5);
             EXPECT_EQ(P.ColorWordHL, 255);
         }},
        // Unreadable numbers give their defaults.
        {"[ColorScheme]\nColorScheme=Blue\nColorWordHL=\n[General]\nNewsOnStart=yes\n"
         "Maximise=true\n",
         [](const TTxPrefs& P) {
             // "Blue" and an empty value are not integers, so the fields keep 0 and 1. "yes" and
             // "true" are not integers either, so NewsOnStart stays true and Maximise stays false.
             EXPECT_EQ(P.ColorScheme, 0);
             EXPECT_EQ(P.ColorWordHL, 1);
             EXPECT_TRUE(P.NewsOnStart);
             EXPECT_FALSE(P.Maximise);
         }},
        // Any non-zero integer is true; names ignore case.
        {"[general]\nmaximise=2\nHELPHINTS=0\n[remoteaudio]\nEnableRemoteAudio=-1\n",
         [](const TTxPrefs& P) {
             // The lowercase section names and mixed-case keys still match. 2 and -1 both count as
             // true, and 0 turns HelpHints off.
             EXPECT_TRUE(P.Maximise);
             EXPECT_FALSE(P.HelpHints);
             EXPECT_TRUE(P.EnableRemoteAudio);
             EXPECT_TRUE(P.StartUpTips); // missing key: default
         }},
        // A key in the wrong section is not read.
        {"[General]\nActiveColl=Elsewhere\nColorScheme=3\n",
         [](const TTxPrefs& P) {
             // Both keys sit under [General] here, so neither is read and both keep their
             // defaults.
             EXPECT_EQ(P.ActiveColl, DefaultActiveColl);
             EXPECT_EQ(P.ColorScheme, 0);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Lines);
        // The text uses LF only, so the check after the load would also catch any rewrite of line
        // ends.
        const std::string Name = Dir.Write("Tarvix.ini", C.Lines);
        // Resetting before each case keeps values from an earlier case out of this one.
        ResetPrefsGlobals();
        LoadPrefs(Name);
        C.Check(AppPrefs);
        // Loading never corrects the file itself.
        EXPECT_EQ(Dir.Read("Tarvix.ini"), C.Lines);
    }
}

// P is default-constructed and not built by SetDefaultPrefs. A tab counts as blank, a value padded
// with spaces does not, the out-of-range scheme 200 stays, and NewsOnStart stays false because
// ValidatePrefs fills only blank strings.
TEST_F(PrefsTest, ValidateReplacesOnlyBlankStrings) {
    TTxPrefs P;
    P.ActiveColl = "\t";
    P.RemoteAudioServer = " host ";
    P.DiskCacheDir = "";
    P.ColorScheme = 200;
    ValidatePrefs(P);
    EXPECT_EQ(P.ActiveColl, DefaultActiveColl);
    EXPECT_EQ(P.RemoteAudioServer, " host ");
    EXPECT_EQ(P.DiskCacheDir, "/opt/tarvix/DiskCache");
    EXPECT_EQ(P.ColorScheme, 200);
    EXPECT_FALSE(P.NewsOnStart);
}

TEST_F(PrefsTest, SavingKeepsWhatItDoesNotKnow) {
    // A comment line, an unknown section and a known section holding only some of its keys.
    const std::string Name = Dir.Write("Tarvix.ini", "; written by hand\n"
                                                     "[ColorScheme]\n"
                                                     "ColorWordHL=2\n"
                                                     "[Window]\n"
                                                     "Left=10\n");
    LoadPrefs(Name);
    ASSERT_TRUE(SavePrefs(Name));
    const std::string Text = Dir.Read("Tarvix.ini");
    // rfind with start 0 can match only at position 0, so this checks the start of the file. The
    // comment and [Window] stay in place, the missing ColorScheme key is added after the existing
    // key in its section, the missing sections follow, and every line now ends in CRLF.
    EXPECT_EQ(Text.rfind("; written by hand\r\n[ColorScheme]\r\nColorWordHL=2\r\nColorScheme=0\r\n"
                         "[Window]\r\nLeft=10\r\n[General]\r\n",
                         0),
              0u)
        << Text;
    ResetPrefsGlobals();
    LoadPrefs(Name);
    // The hand-written value is still read after the save.
    EXPECT_EQ(AppPrefs.ColorWordHL, 2);
}

TEST_F(PrefsTest, AFailedWriteLeavesTheOldFileAndSaysSo) {
    const std::string Old = "[ColorScheme]\nColorWordHL=2\n";
    const std::string Name = Dir.Write("Tarvix.ini", Old);
    AppPrefs = Defaults();

    // The disk fills up in the middle of the write.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Saved), 0);
    rlimit Small = Saved;
    Small.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    // Nothing but the save runs while the limit is low, and both the limit and the handler are put
    // back before any assertion can end the test early.
    const bool Written = SavePrefs(Name);
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);

    EXPECT_FALSE(Written);
    // The old text must survive a failed save whole.
    EXPECT_EQ(Dir.Read("Tarvix.ini"), Old);
    int Entries = 0;
    // The folder must hold only the settings file afterwards, so no temporary file may be left
    // behind.
    for ([[maybe_unused]] const auto& E : std::filesystem::directory_iterator(Dir.Path()))
        ++Entries;
    EXPECT_EQ(Entries, 1) << "temporary file left behind";

    // A folder that cannot be made.
    Dir.Write("plain", "x");
    // "plain" is a file, so no folder can be made under it and the save must return false.
    EXPECT_FALSE(SavePrefs(Dir.File("plain/Tarvix.ini")));
}

TEST_F(PrefsTest, AnUnwritableFolderLeavesTheOldFile) {
    const std::string Old = "[General]\nMaximise=1\n";
    std::filesystem::create_directory(Dir.File("ro"));
    const std::string Name = Dir.Write("ro/Tarvix.ini", Old);
    // Read and execute without write: the folder can be listed and entered, but no file can be
    // created or replaced in it.
    std::filesystem::permissions(Dir.File("ro"), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    // Some users are not bound by permission bits. Then the folder stays writable and the test
    // cannot show anything.
    if (access(Dir.File("ro").c_str(), W_OK) == 0)
        GTEST_SKIP() << "permissions are not enforced for this user";
    AppPrefs = Defaults();
    EXPECT_FALSE(SavePrefs(Name));
    EXPECT_EQ(Dir.Read("ro/Tarvix.ini"), Old);
}

TEST_F(PrefsTest, FileNameFollowsTheUsersConfigurationFolder) {
    {
        // An absolute XDG_CONFIG_HOME is used, and its trailing slash gives no double slash in the
        // name.
        TScopedEnv Xdg("XDG_CONFIG_HOME", "/xdg/conf/");
        TScopedEnv Home("HOME", "/home/someone");
        EXPECT_EQ(PrefsFileName(), "/xdg/conf/Tarvix/Tarvix.ini");
    }
    {
        // A relative XDG_CONFIG_HOME is ignored, and the name falls back to .config under HOME.
        TScopedEnv Xdg("XDG_CONFIG_HOME", "relative/conf");
        TScopedEnv Home("HOME", "/home/someone");
        EXPECT_EQ(PrefsFileName(), "/home/someone/.config/Tarvix/Tarvix.ini");
    }
    {
        // An unset XDG_CONFIG_HOME falls back to HOME the same way. Each block restores both
        // variables when it closes.
        TScopedEnv Xdg("XDG_CONFIG_HOME", nullptr);
        TScopedEnv Home("HOME", "/home/someone");
        EXPECT_EQ(PrefsFileName(), "/home/someone/.config/Tarvix/Tarvix.ini");
    }
}

TEST_F(PrefsTest, DefaultFileIsCreatedWithItsFolder) {
    // The configuration folder points into the temporary folder, where neither config nor its
    // subfolder exists yet.
    TScopedEnv Xdg("XDG_CONFIG_HOME", Dir.File("config").c_str());
    AppPrefs = Defaults();
    AppPrefs.ColorScheme = 3;
    // With no argument, SavePrefs uses PrefsFileName and must create the missing folders on the
    // way.
    ASSERT_TRUE(SavePrefs());
    // "[General]" is 9 characters, so the file starts with the first section.
    EXPECT_EQ(Dir.Read("config/Tarvix/Tarvix.ini").substr(0, 9), "[General]");
    ResetPrefsGlobals();
    LoadPrefs();
    EXPECT_EQ(AppPrefs.ColorScheme, 3);
}

// Fuzzer finding: a settings file whose values changed when it was saved and
// read again (a second byte order mark turned into part of a header once the
// first was gone).
TEST_F(PrefsTest, WhatIsReadIsSavedAndReadBackTheSame) {
    std::string Reproducer;
    // The reproducer file is found through the TARVIX_SOURCE_DIR environment variable.
    ASSERT_TRUE(LoadFileText(std::string(std::getenv("TARVIX_SOURCE_DIR")) +
                                 "/tests/reproducers/settings-roundtrip.ini",
                             Reproducer));
    const std::string Bom = "\xEF\xBB\xBF";
    // Three inputs: the reproducer, a text starting with Bom twice, and one starting with Bom
    // once. Each must read the same before and after a save.
    for (const std::string& Text :
         {Reproducer, Bom + Bom + "[General]\nAutoHCount=1\n", Bom + "[General]\nMaximise=1\n"}) {
        const std::string Name = Dir.Write("Tarvix.ini", Text);
        LoadPrefs(Name);
        // Copies what the first load read, to compare with the load after the save.
        const TTxPrefs Read = AppPrefs;
        ASSERT_TRUE(SavePrefs(Name));
        ResetPrefsGlobals();
        LoadPrefs(Name);
        EXPECT_EQ(AppPrefs, Read) << Text;
    }
    // The single-Bom case comes last, so Maximise being true shows that the header right after the
    // mark was still read.
    EXPECT_TRUE(AppPrefs.Maximise);
}

// The window's size and place are kept only when the reader chose so; the
// file of a reader who did not is the file it always was.
TEST_F(PrefsTest, TheWindowPlaceIsSavedAndReadOnlyWhileRemembered) {
    const std::string Name = Dir.File("Tarvix.ini");
    const TTxPrefs D = Defaults();
    EXPECT_FALSE(D.RememberWindow);
    EXPECT_EQ(D.WindowWidth, 0);

    AppPrefs = D;
    // These values exist only in memory. With RememberWindow false, neither save may write them.
    AppPrefs.WindowLeft = 40; // a place known in memory, not chosen to be kept
    AppPrefs.WindowWidth = 900;
    ASSERT_TRUE(SavePrefs(Name));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);
    ASSERT_TRUE(SaveRememberedWindow(Name));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);
    LoadPrefs(Name);
    // Nothing about the window was written, so a load gives the default record back.
    EXPECT_EQ(AppPrefs, D);

    TTxPrefs Kept = D;
    Kept.RememberWindow = true;
    // A negative left edge is allowed and is written as -8.
    Kept.WindowLeft = -8; // a frame a little off the left edge
    Kept.WindowTop = 30;
    Kept.WindowWidth = 1024;
    Kept.WindowHeight = 700;
    Kept.WindowMaximised = true;
    AppPrefs = Kept;
    ASSERT_TRUE(SavePrefs(Name));
    // [MainWindow] comes after the default sections, with its six keys in this order.
    EXPECT_EQ(Dir.Read("Tarvix.ini"), std::string(DefaultFileText) +
                                          "[MainWindow]\r\nRememberWindow=1\r\nLeft=-8\r\n"
                                          "Top=30\r\nWidth=1024\r\nHeight=700\r\n"
                                          "Maximised=1\r\n");
    ResetPrefsGlobals();
    LoadPrefs(Name);
    EXPECT_EQ(AppPrefs, Kept);

    // Turned off again: the keys go, and the file is the default one again.
    AppPrefs.RememberWindow = false;
    // Turning the choice off removes every window key, along with the section heading.
    ASSERT_TRUE(SavePrefs(Name));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);
}

TEST_F(PrefsTest, ARememberedWindowAndActiveViewAreWrittenAloneAsTheyChange) {
    const std::string Name = Dir.File("Tarvix.ini");
    AppPrefs = Defaults();
    // A full save with RememberWindow true writes the window keys with their default zeros.
    AppPrefs.RememberWindow = true;
    ASSERT_TRUE(SavePrefs(Name));
    // The zoom is in the file so the test can show that a window save keeps it.
    ASSERT_TRUE(SaveZoom(150, Name));
    const std::string Before = Dir.Read("Tarvix.ini");
    // Changed in memory: only the window's keys and the Active View are written.
    AppPrefs.Maximise = true;
    AppPrefs.ColorScheme = 4;
    AppPrefs.ActiveColl = "Fenwir (English)";
    AppPrefs.WindowLeft = 12;
    AppPrefs.WindowTop = 34;
    AppPrefs.WindowWidth = 990;
    AppPrefs.WindowHeight = 680;
    // Writes only the window keys and ActiveColl. Maximise and ColorScheme change only in memory,
    // so a reload gives their saved defaults.
    ASSERT_TRUE(SaveRememberedWindow(Name));
    ResetPrefsGlobals();
    LoadPrefs(Name);
    EXPECT_FALSE(AppPrefs.Maximise);
    EXPECT_EQ(AppPrefs.ColorScheme, 0);
    EXPECT_EQ(AppPrefs.ActiveColl, "Fenwir (English)");
    EXPECT_EQ(AppPrefs.WindowLeft, 12);
    EXPECT_EQ(AppPrefs.WindowTop, 34);
    EXPECT_EQ(AppPrefs.WindowWidth, 990);
    EXPECT_EQ(AppPrefs.WindowHeight, 680);
    EXPECT_EQ(LoadZoom(Name), 150);
    // The expected text is the old file with values swapped in place, which proves that nothing
    // else moved or changed.
    std::string Expected = Before;
    Expected.replace(Expected.find("DORREL_ANVESH::Dorrel and Anvesh (Arabic)"),
                     std::string("DORREL_ANVESH::Dorrel and Anvesh (Arabic)").size(),
                     "Fenwir (English)");
    // Each From, such as "Left=0", occurs once, because the earlier full save wrote the window
    // keys as zero.
    for (const auto& [From, To] : {std::pair<std::string, std::string>{"Left=0", "Left=12"},
                                   {"Top=0", "Top=34"},
                                   {"Width=0", "Width=990"},
                                   {"Height=0", "Height=680"}})
        Expected.replace(Expected.find(From), From.size(), To);
    EXPECT_EQ(Dir.Read("Tarvix.ini"), Expected);

    // Without the choice the Active View waits for the next full save.
    AppPrefs.RememberWindow = false;
    AppPrefs.ActiveColl = "Other";
    // With RememberWindow false, the window save writes nothing, not even ActiveColl.
    ASSERT_TRUE(SaveRememberedWindow(Name));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), Expected);
}

TEST_F(PrefsTest, AKeptWindowIsFittedOntoTheScreensThereAreNow) {
    // A 1920 by 1050 screen at the origin, and a 1280 by 1000 screen to its right.
    const std::vector<TScreenRect> Two = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
    const struct {
        TScreenRect Kept;
        std::vector<TScreenRect> Screens;
        bool Placed;
        TScreenRect Place;
    } Cases[] = {
        {{100, 80, 900, 700}, Two, true, {100, 80, 900, 700}},      // as it was
        {{2000, 100, 900, 700}, Two, true, {2000, 100, 900, 700}},  // on the second screen
        {{1800, 100, 900, 700}, Two, true, {1920, 100, 900, 700}},  // mostly on the second
        {{5000, 4000, 900, 700}, Two, true, {1020, 350, 900, 700}}, // that screen is gone
        {{-300, -50, 900, 700}, Two, true, {0, 0, 900, 700}},       // partly off the edge
        {{0, 0, 3000, 2000}, Two, true, {0, 0, 1920, 1050}},        // larger than the screen
        {{100, 80, 0, 700}, Two, false, {}},                        // never kept
        {{100, 80, 900, 700}, {}, false, {}},                       // no screen
    };
    for (const auto& C : Cases) {
        TScreenRect Place;
        EXPECT_EQ(FitWindowPlace(C.Kept, C.Screens, Place), C.Placed) << C.Kept.Left;
        if (C.Placed) {
            // Place is compared only when a place was found, because otherwise its value is not
            // defined by the call.
            EXPECT_EQ(Place, C.Place) << C.Kept.Left << "," << C.Kept.Top;
        }
    }
}

TEST_F(PrefsTest, ZoomStepsStayWithinTheirRange) {
    const struct {
        int From, Direction, To;
    } Cases[] = {{100, 1, 110},   {100, -1, 90}, {300, 1, 300}, {50, -1, 50},
                 {250, 1, 300},   {67, -1, 50},  {105, 1, 110}, {105, -1, 100},
                 {1000, -1, 250}, {-5, 1, 67},   {175, 0, 100}};
    for (const auto& C : Cases)
        EXPECT_EQ(NextZoom(C.From, C.Direction), C.To) << C.From << " " << C.Direction;
}

TEST_F(PrefsTest, ZoomIsItsOwnKeyAndLeavesTheRestOfTheFile) {
    const std::string Name = Dir.File("Tarvix.ini");
    // With no file, LoadZoom gives the default of 100.
    EXPECT_EQ(LoadZoom(Name), 100); // no file yet
    AppPrefs = Defaults();
    ASSERT_TRUE(SavePrefs(Name));
    ASSERT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText); // settings saved, never zoomed
    ASSERT_TRUE(SaveZoom(150, Name));
    // Saving the zoom alone adds a [View] section holding only Zoom.
    EXPECT_EQ(Dir.Read("Tarvix.ini"), std::string(DefaultFileText) + "[View]\r\nZoom=150\r\n");
    EXPECT_EQ(LoadZoom(Name), 150);
    // Saving the other settings keeps the zoom.
    ASSERT_TRUE(SavePrefs(Name));
    EXPECT_EQ(LoadZoom(Name), 150);
    Dir.Write("Tarvix.ini", "[View]\nZoom=900\n");
    // 900 is above the largest step, so it loads as 300.
    EXPECT_EQ(LoadZoom(Name), 300);
    Dir.Write("Tarvix.ini", "[View]\nZoom=tiny\n");
    // A value that is not a number loads as the default 100.
    EXPECT_EQ(LoadZoom(Name), 100);
}

// Every key of Tarvix.ini is a row of one table; reading a file and saving it
// whole gives back its bytes, and the keys written only when the user changes
// them (the zoom, the search choices) are left as the file has them.
TEST_F(PrefsTest, ALoadAndASaveGiveBackTheFileByteForByte) {
    // Text of the default record, with none of the keys written only on change.
    const std::string Plain = DefaultFileText;
    const std::string EveryKey = "[General]\r\n"
                                 "Maximise=1\r\n"
                                 "NewsOnStart=0\r\n"
                                 "StartUpTips=0\r\n"
                                 "AutoHCount=1\r\n"
                                 "HighlightGlossWords=0\r\n"
                                 "HelpHints=0\r\n"
                                 "BookmarksCloseButton=1\r\n"
                                 "[Language]\r\n"
                                 "ActiveColl=Bukhari\r\n"
                                 "[RemoteAudio]\r\n"
                                 "RemoteAudioServer=example.org\r\n"
                                 "DiskCacheDir=/tmp/cache\r\n"
                                 "EnableRemoteAudio=1\r\n"
                                 "[ColorScheme]\r\n"
                                 "ColorScheme=3\r\n"
                                 "ColorWordHL=5\r\n"
                                 "[MainWindow]\r\n"
                                 "RememberWindow=1\r\n"
                                 "Left=10\r\n"
                                 "Top=20\r\n"
                                 "Width=800\r\n"
                                 "Height=600\r\n"
                                 "Maximised=1\r\n"
                                 "[View]\r\n"
                                 "SideBySide=1\r\n"
                                 "Zoom=125\r\n"
                                 "[Search]\r\n"
                                 "IgnoreArabicMarksRightToLeft=0\r\n"
                                 "IgnoreArabicMarksLeftToRight=1\r\n"
                                 "OtherSpellings=1\r\n"
                                 "VerseQuoteLinks=1\r\n";
    // A [Search] section holding all four search choices as their own save writes them.
    const std::string SearchSet = "[Search]\r\n"
                                  "IgnoreArabicMarksRightToLeft=1\r\n"
                                  "IgnoreArabicMarksLeftToRight=0\r\n"
                                  "OtherSpellings=1\r\n"
                                  "VerseQuoteLinks=0\r\n";
    const struct {
        const char* Name;
        std::string Text;
        // A save of the zoom's and the search choices' own keys keeps it too
        // (the file holds both, in their written form).
        bool GroupSavesKeep;
    } Cases[] = {
        {"defaults", Plain, false},
        {"every key set", EveryKey, true},
        {"zoom set", Plain + "[View]\r\nZoom=150\r\n", false},
        {"zoom before side by side", Plain + "[View]\r\nZoom=75\r\nSideBySide=0\r\n", false},
        {"search choices set", Plain + SearchSet, false},
        {"zoom and search choices set", Plain + "[View]\r\nZoom=200\r\n" + SearchSet, true},
        {"unknown keys and sections",
         "; kept by hand\r\n[Extra]\r\nWhat=ever\r\n" + Plain +
             "Unknown=1\r\n[Search]\r\nOtherSpellings=1\r\nLater=x\r\n[View]\r\nZoom=150\r\n",
         false},
        {"hand-written values of the keys written on change",
         Plain + "[View]\r\nZoom=0900\r\n[Search]\r\nOtherSpellings=7\r\nVerseQuoteLinks=\r\n",
         false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::string Name = Dir.Write("Tarvix.ini", C.Text);
        ResetPrefsGlobals();
        LoadPrefs(Name);
        ASSERT_TRUE(SavePrefs(Name));
        // Loading and saving the whole record must give back the file's exact bytes.
        EXPECT_EQ(Dir.Read("Tarvix.ini"), C.Text);
        if (C.GroupSavesKeep) {
            // The group saves rewrite their own keys from AppPrefs. For files that already hold
            // all of them in their written form, the bytes come out the same.
            ASSERT_TRUE(SavePrefsGroup(TPrefsGroup::Zoom, Name));
            ASSERT_TRUE(SavePrefsGroup(TPrefsGroup::SearchChoices, Name));
            EXPECT_EQ(Dir.Read("Tarvix.ini"), C.Text);
        }
    }

    // The keys written on change are read with the rest.
    Dir.Write("Tarvix.ini", EveryKey);
    ResetPrefsGlobals();
    LoadPrefs(Dir.File("Tarvix.ini"));
    // Values of the keys written only on change, read from the file that has every key.
    EXPECT_EQ(AppPrefs.Zoom, 125);
    EXPECT_FALSE(AppPrefs.IgnoreMarksRightToLeft);
    EXPECT_TRUE(AppPrefs.IgnoreMarksLeftToRight);
    EXPECT_TRUE(AppPrefs.OtherSpellings);
    EXPECT_TRUE(AppPrefs.VerseQuoteLinks);
    // A blank record starts them at their defaults, as a first start does.
    ResetPrefsGlobals();
    // After a reset and a load of a missing file, the record equals a fresh default record,
    // including the fields written only on change.
    LoadPrefs(Dir.File("missing.ini"));
    EXPECT_EQ(AppPrefs, Defaults());
    ResetPrefsGlobals();
    // A reset alone already gives the zoom and search defaults, with no load at all.
    EXPECT_EQ(AppPrefs.Zoom, ZoomDefault);
    EXPECT_TRUE(AppPrefs.IgnoreMarksRightToLeft);
}

// The search choices are written by their own save alone, all four at once,
// and a whole save leaves a file without them as it is.
TEST_F(PrefsTest, SearchChoicesAreWrittenOnlyByTheirOwnSave) {
    const std::string Name = Dir.File("Tarvix.ini");
    AppPrefs = Defaults();
    AppPrefs.OtherSpellings = true;
    // A whole save never writes the search choices, even after one was changed.
    ASSERT_TRUE(SavePrefs(Name));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), DefaultFileText);
    // The group save writes all four choices at once, as a new section after the others.
    ASSERT_TRUE(SavePrefsGroup(TPrefsGroup::SearchChoices, Name));
    EXPECT_EQ(Dir.Read("Tarvix.ini"), std::string(DefaultFileText) +
                                          "[Search]\r\n"
                                          "IgnoreArabicMarksRightToLeft=1\r\n"
                                          "IgnoreArabicMarksLeftToRight=0\r\n"
                                          "OtherSpellings=1\r\n"
                                          "VerseQuoteLinks=0\r\n");
    ResetPrefsGlobals();
    // LoadPrefsGroup reads this group alone from the file.
    LoadPrefsGroup(TPrefsGroup::SearchChoices, Name);
    EXPECT_TRUE(AppPrefs.OtherSpellings);
    // NewsOnStart keeps the blank record's value, false, which shows that nothing outside the
    // group was read.
    EXPECT_FALSE(AppPrefs.NewsOnStart); // nothing else read: the blank record's
}
