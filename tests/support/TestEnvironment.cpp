#include "support/TestEnvironment.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

pid_t HomeOwner = 0;
std::string HomeToRemove;

void RemoveHome() {
    // A forked child that ends normally must not take its parent's home along.
    if (::getpid() != HomeOwner)
        return;
    std::error_code Ignored;
    fs::remove_all(HomeToRemove, Ignored);
}

// Homes left by test processes that died before they could remove them.
void RemoveHomesOfEndedProcesses(const fs::path& Homes) {
    std::error_code Ec;
    for (fs::directory_iterator It(Homes, Ec); !Ec && It != fs::directory_iterator();
         It.increment(Ec)) {
        const std::string Name = It->path().filename().string();
        if (Name.empty() || Name.size() > 9 ||
            Name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t Pid = static_cast<pid_t>(std::stol(Name));
        if (::kill(Pid, 0) != 0 && errno == ESRCH) {
            std::error_code Ignored;
            fs::remove_all(It->path(), Ignored);
        }
    }
}

} // namespace

void SetUpTestEnvironment() {
    std::error_code Ignored;
    // build/tests/<program> -> build/test-home/<program>/<process id>, build/dist.
    // Each test process starts on a home of its own that holds none of the
    // user's folders (.config, .local/share, .cache), as a new account's, so
    // every writer has to make the folder it writes into. ctest runs the
    // tests of one program in parallel processes: one home per process.
    const fs::path Exe = fs::read_symlink("/proc/self/exe", Ignored);
    const fs::path Build = Exe.parent_path().parent_path();
    const fs::path Homes = Build / "test-home" / Exe.filename();
    RemoveHomesOfEndedProcesses(Homes);
    const fs::path Home = Homes / std::to_string(::getpid());
    fs::remove_all(Home, Ignored);
    fs::create_directories(Home / ".runtime", Ignored);
    fs::permissions(Home / ".runtime", fs::perms::owner_all, Ignored);
    HomeOwner = ::getpid();
    HomeToRemove = Home.string();
    std::atexit(RemoveHome);
    setenv("HOME", Home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Home / ".config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (Home / ".cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (Home / ".local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (Home / ".runtime").c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TARVIX_SOURCE_DIR", TARVIX_TEST_SOURCE_DIR, 0);
    setenv("TARVIX_DIST_DIR", (Build / "dist").c_str(), 0);
}
