// The program as a user gets it: installed into a staging folder, its program
// folder made read-only, started offscreen with a fresh home. Bookmarks,
// installed collections and recitations go to the user's folders and outlive
// a restart; the program folder stays as installed.
//
// The installed program is driven by its test-only action file (see
// src/ui/app/TestActions.h). Run as root, the program runs as "nobody", so the
// read-only program folder is enforced as it is for a user.
#include "../ui/LocalHttpServer.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TListing = std::map<std::string, std::string>;

// Every entry under Folder with its kind, size, mode and time of change.
TListing Listing(const fs::path& Folder) {
    TListing Result;
    for (const auto& E : fs::recursive_directory_iterator(Folder)) {
        const fs::file_status S = E.symlink_status();
        std::ostringstream Info;
        Info << static_cast<int>(S.type()) << ' ' << static_cast<int>(S.permissions()) << ' '
             << (fs::is_regular_file(S) ? fs::file_size(E.path()) : 0) << ' '
             << fs::last_write_time(E.path()).time_since_epoch().count();
        Result[fs::relative(E.path(), Folder).string()] = Info.str();
    }
    return Result;
}

std::string ReadFile(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

void WriteFile(const fs::path& File, const std::string& Text) {
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << Text;
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Result.push_back(Line);
    return Result;
}

bool Contains(const std::vector<std::string>& Lines, const std::string& Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

class InstalledProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reachable by the program when it runs as another user.
        fs::permissions(Stage.Path(),
                        fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
        fs::permissions(HomeRoot.Path(),
                        fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
        QProcess Install;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("DESTDIR", QString::fromStdString(Stage.Path()));
        Install.setProcessEnvironment(Env);
        Install.start(TARVIX_TEST_CMAKE, {"--install", TARVIX_TEST_BUILD_DIR, "--prefix", "/usr"});
        ASSERT_TRUE(Install.waitForFinished(300000));
        ASSERT_EQ(Install.exitCode(), 0) << Install.readAllStandardError().toStdString();
        ASSERT_TRUE(fs::exists(Program()));
        ASSERT_TRUE(fs::exists(ProgramFolder() / "Fenwir_English.dbh"));
    }

    fs::path Program() const { return fs::path(Stage.Path()) / "usr/bin/tarvix"; }
    fs::path ProgramFolder() const { return fs::path(Stage.Path()) / "usr/lib/tarvix"; }
    fs::path Home() const { return fs::path(HomeRoot.Path()) / "home"; }

    // Runs the installed program; Env entries with an empty value are removed.
    QProcess* Start(const QStringList& Args, const std::map<QString, QString>& Env) {
        auto* P = new QProcess();
        Processes.emplace_back(P);
        QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
        for (const char* Name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "DISPLAY",
                                 "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            E.remove(Name);
        for (const auto& [Name, Value] : Env)
            if (Value.isEmpty())
                E.remove(Name);
            else
                E.insert(Name, Value);
        P->setProcessEnvironment(E);
        QString Command = QString::fromStdString(Program().string());
        QStringList All = Args;
        if (::geteuid() == 0) {
            All = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", Command} +
                  Args;
            Command = "setpriv";
        }
        P->start(Command, All);
        return P;
    }

    // The environment of a desktop start with a fresh home.
    std::map<QString, QString> Desktop(const fs::path& Actions = fs::path()) const {
        return {{"HOME", QString::fromStdString(Home().string())},
                {"XDG_RUNTIME_DIR", QString::fromStdString((Home() / "run").string())},
                {"QT_QPA_PLATFORM", "offscreen"},
                {"TARVIX_TEST_ACTIONS", QString::fromStdString(Actions.string())}};
    }

    // Waits with the test's event loop running (the recitation server lives here).
    static bool Finish(QProcess* P, int Ms = 60000) {
        return QTest::qWaitFor([P] { return P->state() == QProcess::NotRunning; }, Ms);
    }

    // What a program that did not end had to say, after ending it.
    std::string Stopped(QProcess* P) const {
        P->kill();
        P->waitForFinished(5000);
        std::string Files;
        for (const auto& E : fs::recursive_directory_iterator(Home()))
            Files += E.path().string() + "\n";
        return P->readAllStandardError().toStdString() + Files;
    }

    void MakeHomeTheirs() {
        fs::create_directories(Home() / "run");
        fs::permissions(Home() / "run", fs::perms::owner_all);
        if (::geteuid() == 0)
            for (const auto& E : fs::recursive_directory_iterator(Home()))
                ::lchown(E.path().c_str(), 65534, 65534);
        if (::geteuid() == 0)
            ::chown(Home().c_str(), 65534, 65534);
    }

    TTempDir Stage;
    TTempDir HomeRoot;
    std::vector<std::unique_ptr<QProcess>> Processes;
};

TEST_F(InstalledProgramTest, CommandLineWorksWithoutADisplay) {
    fs::create_directories(Home());
    struct TCase {
        QString Arg;
        int Exit;
        std::string Out;
        std::string ErrStart;
    } Cases[] = {
        {"--help", 0, "Usage: tarvix [FILE.dbh]", ""},
        {"--version", 0, "Tarvix 1.81\n", ""},
        {"--versoin", 2, "", "tarvix: unknown option '--versoin'\nUsage: tarvix"},
        {"", 1, "", "tarvix: cannot open a display"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Arg.toStdString());
        auto Env = Desktop();
        Env["QT_QPA_PLATFORM"] = "";
        QProcess* P = Start(Case.Arg.isEmpty() ? QStringList() : QStringList{Case.Arg}, Env);
        ASSERT_TRUE(Finish(P, 20000));
        EXPECT_EQ(P->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(P->exitCode(), Case.Exit);
        const std::string Out = P->readAllStandardOutput().toStdString();
        const std::string Err = P->readAllStandardError().toStdString();
        EXPECT_EQ(Out.substr(0, Case.Out.size()), Case.Out);
        EXPECT_EQ(Err.substr(0, Case.ErrStart.size()), Case.ErrStart);
        if (Case.Exit == 1) { // one line, nothing of the toolkit
            EXPECT_EQ(std::count(Err.begin(), Err.end(), '\n'), 1) << Err;
        }
    }
    EXPECT_FALSE(fs::exists(Home() / ".local")); // nothing written
}

TEST_F(InstalledProgramTest, UserFilesGoToTheXdgFoldersAndOutliveARestart) {
    TLocalHttpServer Server;
    ASSERT_TRUE(Server.Listening);
    const std::string Recitation = "rtsp://127.0.0.1/Quran_RAM/001001.rm\r\n";
    Server.Handler = [&](const std::string& Line) -> std::optional<std::string> {
        if (Line.rfind("GET /Quran_RAM/", 0) == 0)
            return HttpReply("HTTP/1.1 200 OK", Recitation);
        return HttpReply("HTTP/1.1 404 Not Found", "");
    };
    WriteFile(Home() / ".config/Tarvix/Tarvix.ini",
              "[General]\nNewsOnStart=0\nStartUpTips=0\n"
              "[RemoteAudio]\nEnableRemoteAudio=1\nRemoteAudioServer=" +
                  Server.Host() + "\n");
    const fs::path Download = Home() / "Downloads/Dutch.dbh";
    fs::create_directories(Download.parent_path());
    fs::copy_file(ProgramFolder() / "extra/DorAnv_Dutch.dbh", Download);
    const fs::path Data = Home() / ".local/share/Tarvix";
    const fs::path Cache = Home() / ".cache/Tarvix/DiskCache";
    WriteFile(Home() / "actions1", "bookmark\nlink RAUDIO_001.001\nwait-file " +
                                       (Data / "Dutch.dbh").string() + "\nreport " +
                                       (Home() / "report1").string() + "\nquit\n");
    // The restart also visits two modal windows, which stay open until closed.
    WriteFile(Home() / "actions2", "show preferences\ntouch " + (Home() / "prefs").string() +
                                       "\nclose preferences\nshow message box\ntouch " +
                                       (Home() / "message").string() +
                                       "\nclose message box\nreport " +
                                       (Home() / "report2").string() + "\nquit\n");
    MakeHomeTheirs();

    // Installed and read-only, as a package leaves it.
    for (const auto& E : fs::recursive_directory_iterator(ProgramFolder()))
        fs::permissions(E.path(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(ProgramFolder(), fs::perms::owner_write, fs::perm_options::remove);
    const TListing Installed = Listing(fs::path(Stage.Path()));

    // First start; a second start with a collection file hands it over.
    QProcess* First = Start({}, Desktop(Home() / "actions1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(Home() / "run/tarvix.socket"); }, 30000));
    QProcess* Second = Start({QString::fromStdString(Download.string())}, Desktop());
    ASSERT_TRUE(Finish(Second, 30000));
    EXPECT_EQ(Second->exitCode(), 0) << Second->readAllStandardError().toStdString();
    ASSERT_TRUE(Finish(First, 40000)) << Stopped(First);
    EXPECT_EQ(First->exitCode(), 0) << First->readAllStandardError().toStdString();

    const auto Report1 = Lines(ReadFile(Home() / "report1"));
    EXPECT_TRUE(Contains(Report1, "bookmarks 1")) << ReadFile(Home() / "report1");
    EXPECT_TRUE(Contains(Report1, "message Installation Successful!"));
    ASSERT_EQ(Server.RequestLines.size(), 1u);
    std::vector<fs::path> Fetched;
    if (fs::exists(Cache))
        for (const auto& E : fs::directory_iterator(Cache))
            Fetched.push_back(E.path());
    ASSERT_EQ(Fetched.size(), 1u);
    EXPECT_EQ(ReadFile(Fetched[0]), Recitation);
    EXPECT_TRUE(Contains(Report1, "opened " + Fetched[0].string()));
    EXPECT_TRUE(fs::exists(Data / "TxBookmarks.dbx"));
    EXPECT_EQ(ReadFile(Data / "Dutch.dbh"), ReadFile(Download));
    EXPECT_EQ(Listing(fs::path(Stage.Path())), Installed);

    // The restart finds the bookmark and the installed collection.
    QProcess* Again = Start({}, Desktop(Home() / "actions2"));
    ASSERT_TRUE(Finish(Again, 90000)) << Stopped(Again);
    EXPECT_EQ(Again->exitCode(), 0) << Again->readAllStandardError().toStdString();
    const auto Report2 = Lines(ReadFile(Home() / "report2"));
    EXPECT_TRUE(Contains(Report2, "bookmarks 1")) << ReadFile(Home() / "report2");
    EXPECT_TRUE(Contains(Report2, "collection Dorrel and Anvesh (Dutch)"))
        << ReadFile(Home() / "report2");
    EXPECT_EQ(ReadFile(Home() / "prefs"), "Preferences\n");
    EXPECT_EQ(ReadFile(Home() / "message"), " Information!\n");
    // Closed by the visit, not answered like a message the program showed.
    EXPECT_FALSE(Contains(Report2, "message Unclassified Hadith")) << ReadFile(Home() / "report2");
    EXPECT_EQ(Listing(fs::path(Stage.Path())), Installed);

    // Write access back, so the staging folder can be removed.
    for (const auto& E : fs::recursive_directory_iterator(ProgramFolder()))
        fs::permissions(E.path(), fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(ProgramFolder(), fs::perms::owner_write, fs::perm_options::add);
}

} // namespace
