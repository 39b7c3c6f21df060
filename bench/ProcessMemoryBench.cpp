// Peak resident memory of whole processes, as a user's system monitor shows
// it: the content tool searching the library collection (set against the
// size of the file it searches), and the program started on its built-in
// content until its first window is up. TARVIX_BENCH_PACK and
// TARVIX_BENCH_PROGRAM name other builds to measure (an older one, say).
#include "support/BenchFolder.h"
#include "support/LibraryCollection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr double MegaByte = 1024.0 * 1024.0;

// Starts Args[0] with the environment plus Extra; 0 when it cannot start.
pid_t Start(const std::vector<std::string>& Args, const std::vector<std::string>& Extra = {}) {
    std::vector<char*> Argv;
    for (const std::string& A : Args)
        Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    std::vector<std::string> EnvText(Extra);
    for (char** E = environ; *E; ++E)
        EnvText.emplace_back(*E);
    std::vector<char*> Env;
    for (std::string& E : EnvText)
        Env.push_back(E.data());
    Env.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t Pid = 0;
    const int Failed = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), Env.data());
    posix_spawn_file_actions_destroy(&Actions);
    return Failed ? 0 : Pid;
}

// The high-water mark of a live process in megabytes, or -1. The rusage of
// a spawned child cannot tell it: it starts from the spawning process's own.
double HighWaterMark(pid_t Pid) {
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind("VmHWM:", 0) == 0)
            return std::stod(Line.substr(6)) / 1024.0;
    return -1;
}

// Follows the child until it ends: its last high-water mark, -1 when none
// was read; Status its exit status.
double WatchPeak(pid_t Pid, int& Status) {
    double Peak = -1;
    for (;;) {
        const double Now = HighWaterMark(Pid);
        if (Now > Peak)
            Peak = Now;
        const pid_t Done = waitpid(Pid, &Status, WNOHANG);
        if (Done == Pid || Done < 0)
            return Peak;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string Chosen(const char* Variable, const std::string& Default) {
    const char* Value = std::getenv(Variable);
    return Value && *Value ? Value : Default;
}

const std::string& LibraryFile() {
    static const TBenchTempFolder Folder("tarvix-memory-bench");
    static const std::string File = [] {
        const std::string Name = Folder.File("Library.dbh");
        if (!WriteLibraryCollection(Name, {}))
            throw std::runtime_error("cannot write the library collection");
        return Name;
    }();
    return File;
}

// The content tool's search of the 20,000-hadith library, whole words.
void BM_PackSearchPeakMemory(benchmark::State& State) {
    const std::string& File = LibraryFile();
    double Peak = 0;
    for (auto _ : State) {
        const pid_t Pid = Start({Chosen("TARVIX_BENCH_PACK", TARVIX_PACK_PATH), "search", File, "charity", "--whole-word"});
        int Status = 0;
        Peak = Pid ? WatchPeak(Pid, Status) : -1;
        if (Peak < 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
            State.SkipWithError("the search did not run");
            return;
        }
    }
    const double FileMB = static_cast<double>(std::filesystem::file_size(File)) / MegaByte;
    State.counters["file_MB"] = FileMB;
    State.counters["peak_rss_MB"] = Peak;
    State.counters["peak_per_file"] = Peak / FileMB;
}
BENCHMARK(BM_PackSearchPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program on its built-in content, offscreen, with settings and data in
// a folder of its own; its peak once the window has been up for two seconds.
void BM_ProgramPeakMemory(benchmark::State& State) {
    const std::string Program =
        Chosen("TARVIX_BENCH_PROGRAM", std::string(TARVIX_BENCH_DIST_DIR) + "/tarvix");
    if (!std::filesystem::exists(Program)) {
        State.SkipWithError("the program is not built");
        return;
    }
    const TBenchTempFolder Home("tarvix-memory-home");
    double Peak = 0;
    for (auto _ : State) {
        const pid_t Pid = Start({Program}, {"QT_QPA_PLATFORM=offscreen",
                                            "XDG_CONFIG_HOME=" + Home.File("config"),
                                            "XDG_DATA_HOME=" + Home.File("data"),
                                            "XDG_CACHE_HOME=" + Home.File("cache")});
        if (!Pid) {
            State.SkipWithError("the program did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double Live = HighWaterMark(Pid);
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
        if (Live < 0) {
            State.SkipWithError("the program ended before its window was up");
            return;
        }
        Peak = Live;
    }
    State.counters["peak_rss_MB"] = Peak;
}
BENCHMARK(BM_ProgramPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
