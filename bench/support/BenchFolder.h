// A temporary folder for benchmark files, removed with its content when the
// benchmark program ends.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TBenchTempFolder {
public:
    explicit TBenchTempFolder(const std::string& Prefix) {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / (Prefix + "-XXXXXX")).string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        FPath = Pattern;
    }
    ~TBenchTempFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TBenchTempFolder(const TBenchTempFolder&) = delete;
    TBenchTempFolder& operator=(const TBenchTempFolder&) = delete;

    std::string File(const std::string& Name) const { return FPath + "/" + Name; }

private:
    std::string FPath;
};

// Arg 0 of a benchmark: Call on a freshly loaded object every time (loading
// not timed); Arg 1: Call once before timing, then again and again.
template <typename TLoad, typename TCall>
void FirstOrRepeated(benchmark::State& State, TLoad Load, TCall Call) {
    const bool Repeat = State.range(0) != 0;
    auto Object = Load();
    if (Repeat)
        Call(*Object);
    for (auto _ : State) {
        if (!Repeat) {
            State.PauseTiming();
            Object = Load();
            State.ResumeTiming();
        }
        Call(*Object);
    }
}
