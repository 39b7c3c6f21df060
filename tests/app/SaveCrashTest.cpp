// The user's two files under hard failure: a process killed at a random
// moment of a save leaves the bookmarks file and the settings file whole, as
// the version before or after the cut save, and the next start clears the
// temporary file it left; a full disk or an unwritable folder makes every
// save report failure and keeps the old file.
#include "base/AppGlobals.h"
#include "base/IniFile.h"
#include "base/Prefs.h"
#include "base/TxError.h"
#include "bookmarks/BookmarkList.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// 300 kills per file in the suite; TARVIX_KILL_ROUNDS asks for more.
int KillRounds() {
    const char* Text = std::getenv("TARVIX_KILL_ROUNDS");
    const int Rounds = Text ? std::atoi(Text) : 0;
    return Rounds > 0 ? Rounds : 300;
}

// Version V of the bookmarks: a changing number of records, each naming V,
// so every version differs from its neighbours in content and in length.
std::vector<TBookmark> BookmarkVersion(int V) {
    std::vector<TBookmark> List;
    for (int i = 0; i <= V % 7; ++i) {
        TBookmark B = MakeGlossBookmark("Term " + std::to_string(V) + "." + std::to_string(i) +
                                        std::string(static_cast<size_t>(V % 13) * 9, 'x'));
        List.push_back(CleanBookmark(B));
    }
    return List;
}

TTxPrefs PrefsVersion(int V) {
    TTxPrefs P;
    SetDefaultPrefs(P);
    P.Maximise = V % 2 == 1;
    P.ActiveColl = "GROUP::View " + std::to_string(V);
    P.DiskCacheDir = "/cache/" + std::string(static_cast<size_t>(V % 17) * 5, 'd');
    P.ColorScheme = static_cast<uint8_t>(V % 6);
    return P;
}

int TempFileCount(const std::string& Folder) {
    int Count = 0;
    for (const auto& Entry : fs::directory_iterator(Folder))
        if (Entry.path().filename().string().find(".tmp") != std::string::npos)
            ++Count;
    return Count;
}

struct TKillStats {
    int Kills = 0;
    int FilesChecked = 0;
    int Lost = 0; // read back whole, but as neither neighbouring version
    int Torn = 0; // could not be read back whole
    int TempFilesAfterStart = 0;
    int CutMidWrite = 0; // kills that left a temporary file: the save was cut
};

// Which version a file holds: Read returns the version number it finds, or
// nothing when the file is damaged.
struct TKillTarget {
    std::function<void(int Version)> Save;                     // in the child, repeatedly
    std::function<std::optional<int>(int Low, int High)> Read; // Low..High are allowed
    std::function<void()> Start;                               // the next start's reading
    std::string Folder;
};

// Runs Rounds rounds: a child saves versions Current+1, Current+2, ... and
// tells which one it begins through a pipe; the parent kills it after a
// random delay and checks the file and the folder.
TKillStats RunKillRounds(const TKillTarget& Target, int Rounds, int MaxDelayUs) {
    TKillStats Stats;
    std::mt19937 Random(20261213);
    std::uniform_int_distribution<int> Delay(0, MaxDelayUs);
    int Current = 0;
    Target.Save(Current);
    for (int Round = 0; Round < Rounds; ++Round) {
        int Pipe[2];
        if (::pipe(Pipe) != 0)
            throw std::runtime_error("pipe");
        const pid_t Child = ::fork();
        if (Child < 0)
            throw std::runtime_error("fork");
        if (Child == 0) {
            ::close(Pipe[0]);
            for (int V = Current + 1;; ++V) {
                if (::write(Pipe[1], &V, sizeof V) != sizeof V)
                    ::_exit(2);
                Target.Save(V);
            }
        }
        ::close(Pipe[1]);
        ::usleep(static_cast<useconds_t>(Delay(Random)));
        ::kill(Child, SIGKILL);
        int Status = 0;
        ::waitpid(Child, &Status, 0);
        int Started = Current;
        int V = 0;
        while (::read(Pipe[0], &V, sizeof V) == sizeof V)
            Started = V;
        ::close(Pipe[0]);
        ++Stats.Kills;
        if (TempFileCount(Target.Folder) > 0)
            ++Stats.CutMidWrite;

        // Before the cut save: Started - 1 (or the version the round began
        // with); after it: Started.
        const int Low = Started > Current ? Started - 1 : Current;
        const std::optional<int> Found = Target.Read(Low, Started);
        ++Stats.FilesChecked;
        if (!Found) {
            ++Stats.Torn;
        } else if (*Found < Low || *Found > Started) {
            ++Stats.Lost;
        } else {
            Current = *Found;
        }
        Target.Start();
        Stats.TempFilesAfterStart += TempFileCount(Target.Folder);
    }
    return Stats;
}

void Report(const char* File, const TKillStats& S) {
    std::cout << "[ kills    ] " << File << ": " << S.Kills << " kills, " << S.FilesChecked
              << " files checked, " << S.Lost << " lost, " << S.Torn << " torn, "
              << S.TempFilesAfterStart << " temporary files after the next start; " << S.CutMidWrite
              << " kills cut a save mid-write\n";
}

// One save's time, to spread the kills over the whole of a save.
int MaxDelayFor(const std::function<void(int)>& Save) {
    const auto Begin = std::chrono::steady_clock::now();
    for (int V = 1; V <= 5; ++V)
        Save(V);
    const auto Us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - Begin)
                        .count() /
                    5;
    return static_cast<int>(Us) * 3 + 300;
}

void ExpectEveryKillSurvived(const char* File, const TKillTarget& Target) {
    const TKillStats S = RunKillRounds(Target, KillRounds(), MaxDelayFor(Target.Save));
    Report(File, S);
    EXPECT_EQ(S.Kills, KillRounds());
    EXPECT_EQ(S.Lost, 0);
    EXPECT_EQ(S.Torn, 0);
    EXPECT_EQ(S.TempFilesAfterStart, 0);
    EXPECT_GT(S.CutMidWrite, 0) << "no kill fell inside a save";
}

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAppGlobals();
        ResetPrefsGlobals();
    }
    void TearDown() override {
        ResetPrefsGlobals();
        ResetAppGlobals();
    }
    TFakeShell Shell;
    TTempDir Dir;
};

TEST_F(SaveCrashTest, BookmarksFileSurvivesKillsDuringSaves) {
    TKillTarget T;
    T.Folder = Dir.Path();
    T.Save = [&](int V) {
        TBookmarkList List(Dir.Path());
        List.LoadMainFile();
        while (List.Count() > 0)
            List.Delete(0);
        for (const TBookmark& B : BookmarkVersion(V))
            List.Add(B);
        if (!List.SaveMainFile())
            throw std::runtime_error("bookmarks not saved");
    };
    T.Read = [&](int Low, int High) -> std::optional<int> {
        TBookmarkFileContent Content;
        try {
            Content = TBookmarkList::ReadBookmarkFile(Dir.File(BookmarksFileName));
        } catch (const ETxError&) {
            return std::nullopt;
        }
        if (!Content.SkippedLines.empty())
            return std::nullopt;
        const std::vector<TBookmark>& Read = Content.Records;
        for (int V = Low; V <= High; ++V)
            if (Read == BookmarkVersion(V))
                return V;
        return -1;
    };
    T.Start = [&] { TBookmarkList(Dir.Path()).LoadMainFile(); };

    ExpectEveryKillSurvived("bookmarks", T);
}

TEST_F(SaveCrashTest, SettingsFileSurvivesKillsDuringSaves) {
    const std::string Name = Dir.File("Tarvix.ini");
    TKillTarget T;
    T.Folder = Dir.Path();
    T.Save = [&](int V) {
        AppPrefs = PrefsVersion(V);
        if (!SavePrefs(Name))
            throw std::runtime_error("settings not saved");
    };
    T.Read = [&](int Low, int High) -> std::optional<int> {
        // Whole means every key is there; LoadPrefs would fill a missing
        // one with its default.
        TIniFile Ini;
        if (!Ini.LoadFromFile(Name))
            return std::nullopt;
        for (const char* Key : {"Maximise", "NewsOnStart", "StartUpTips", "AutoHCount",
                                "HighlightGlossWords", "HelpHints"})
            if (!Ini.ValueExists("General", Key))
                return std::nullopt;
        if (!Ini.ValueExists("Language", "ActiveColl") ||
            !Ini.ValueExists("RemoteAudio", "RemoteAudioServer") ||
            !Ini.ValueExists("RemoteAudio", "DiskCacheDir") ||
            !Ini.ValueExists("RemoteAudio", "EnableRemoteAudio") ||
            !Ini.ValueExists("ColorScheme", "ColorScheme") ||
            !Ini.ValueExists("ColorScheme", "ColorWordHL"))
            return std::nullopt;
        LoadPrefs(Name);
        for (int V = Low; V <= High; ++V)
            if (AppPrefs == PrefsVersion(V))
                return V;
        return -1;
    };
    T.Start = [&] { LoadPrefs(Name); };

    ExpectEveryKillSurvived("settings", T);
}

TEST_F(SaveCrashTest, NextStartRemovesOnlyStaleTemporaryFiles) {
    AppPrefs = PrefsVersion(1);
    ASSERT_TRUE(SavePrefs(Dir.File("Tarvix.ini")));
    TBookmarkList List(Dir.Path());
    List.Add(MakeGlossBookmark("Kept"));
    ASSERT_TRUE(List.SaveMainFile());

    // A process that is surely gone (reaped child) and one that still runs.
    const pid_t Gone = ::fork();
    if (Gone == 0)
        ::_exit(0);
    ::waitpid(Gone, nullptr, 0);
    const std::string Dead = std::to_string(Gone);
    const std::string Alive = std::to_string(::getppid());
    for (const std::string& Name : {"Tarvix.ini.tmp" + Dead + "_0", "Tarvix.ini.tmp" + Dead + "_7",
                                    std::string(BookmarksFileName) + ".tmp" + Dead + "_0",
                                    std::string(BookmarksBackupName) + ".tmp" + Dead + "_1"})
        Dir.Write(Name, "half a sa");
    const std::vector<std::string> Kept = {
        "Tarvix.ini.tmp" + Alive + "_0",  // a writer that still runs
        "Tarvix.ini.tmpnotes",            // not a name a save makes
        "Tarvix.ini.tmp" + Dead + "_0_x", // nor this
        "Other.ini.tmp" + Dead + "_0",    // another file's
    };
    for (const std::string& Name : Kept)
        Dir.Write(Name, "x");

    LoadPrefs(Dir.File("Tarvix.ini"));
    TBookmarkList Next(Dir.Path());
    Next.LoadMainFile();

    std::vector<std::string> Left;
    for (const auto& Entry : fs::directory_iterator(Dir.Path()))
        Left.push_back(Entry.path().filename().string());
    std::sort(Left.begin(), Left.end());
    std::vector<std::string> Expected = Kept;
    Expected.push_back("Tarvix.ini");
    Expected.push_back(BookmarksFileName);
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Left, Expected);
    EXPECT_EQ(AppPrefs, PrefsVersion(1));
    ASSERT_EQ(Next.Count(), 1);
}

// Runs Body in a child process and returns its exit code; the child may
// change its limits and user without touching this process.
int InChild(const std::function<int()>& Body) {
    const pid_t Child = ::fork();
    if (Child == 0)
        ::_exit(Body());
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : 100 + WTERMSIG(Status);
}

// Every save of both files fails and says so; the codes name the first save
// that claimed success.
int SaveEverything(const std::string& Folder) {
    AppPrefs = PrefsVersion(9);
    if (SavePrefs(Folder + "Tarvix.ini"))
        return 10;
    TBookmarkList List(Folder);
    try {
        List.LoadMainFile();
    } catch (const ETxError&) {
        return 11; // the old file must still be readable
    }
    for (int i = 0; i < 40; ++i)
        List.Add(MakeGlossBookmark("A bookmark with a long enough name " + std::to_string(i)));
    const auto Fails = [](const std::function<void()>& Save) {
        try {
            Save();
        } catch (const ETxError&) {
            return true;
        }
        return false;
    };
    if (!Fails([&] { List.SaveMainFile(); }))
        return 12;
    if (!Fails([&] { List.ExportBookmarks(Folder + "Exported.cbk"); }))
        return 13;
    if (!Fails([&] { List.ClearBookmarks(); }))
        return 14;
    return 0;
}

class SaveFailureTest : public SaveCrashTest {
protected:
    void WriteOldFiles(const std::string& Folder) {
        AppPrefs = PrefsVersion(1);
        ASSERT_TRUE(SavePrefs(Folder + "Tarvix.ini"));
        TBookmarkList List(Folder);
        List.Add(MakeGlossBookmark("Old"));
        ASSERT_TRUE(List.SaveMainFile());
        OldPrefs = Read(Folder + "Tarvix.ini");
        OldBookmarks = Read(Folder + BookmarksFileName);
    }
    static std::string Read(const std::string& Name) {
        std::string Text;
        LoadFileText(Name, Text);
        return Text;
    }
    void ExpectOldFilesOnly(const std::string& Folder) {
        EXPECT_EQ(Read(Folder + "Tarvix.ini"), OldPrefs);
        EXPECT_EQ(Read(Folder + BookmarksFileName), OldBookmarks);
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Folder))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        EXPECT_EQ(Names, (std::vector<std::string>{"Tarvix.ini", BookmarksFileName}));
    }
    std::string OldPrefs;
    std::string OldBookmarks;
};

TEST_F(SaveFailureTest, AFullDiskFailsEverySaveAndKeepsTheOldFiles) {
    WriteOldFiles(Dir.Path());
    const int Code = InChild([&] {
        // The limit stands in for a full disk; it stops root as well.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit Small{};
        ::getrlimit(RLIMIT_FSIZE, &Small);
        Small.rlim_cur = 200;
        ::setrlimit(RLIMIT_FSIZE, &Small);
        return SaveEverything(Dir.Path());
    });
    EXPECT_EQ(Code, 0);
    ExpectOldFilesOnly(Dir.Path());
}

TEST_F(SaveFailureTest, AnUnwritableFolderFailsEverySaveAndKeepsTheOldFiles) {
    const std::string Folder = Dir.File("ro/");
    fs::create_directory(Folder);
    WriteOldFiles(Folder);
    // Root ignores folder permissions, so the child gives up root first;
    // the files stay readable for it.
    fs::permissions(Dir.Path(), fs::perms(0755));
    fs::permissions(Folder, fs::perms(0555));
    const int Code = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 20;
        if (::access(Folder.c_str(), W_OK) == 0)
            return 21;
        return SaveEverything(Folder);
    });
    fs::permissions(Folder, fs::perms(0755));
    EXPECT_EQ(Code, 0);
    ExpectOldFilesOnly(Folder);
}

} // namespace
