/*
 * Collects reset functions in a start-up registry, each with a layer and a comma-separated list of
 * global names. Resetting and listing both work on a copy that is stable-sorted by layer, so
 * registrations in the same layer keep their registration order.
 */
#include "base/ProgramState.h"

#include <algorithm>

namespace {

struct TStateReset {
    TStateLayer Layer;
    const char* Names;
    void (*Reset)();
};

// Filled while the program's files are initialised: a function-local list is
// there before the first registration whatever the order of the files.
std::vector<TStateReset>& Registry() {
    static std::vector<TStateReset> Resets;
    return Resets;
}

std::vector<TStateReset> ByLayer() {
    std::vector<TStateReset> Sorted = Registry();
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const TStateReset& A, const TStateReset& B) { return A.Layer < B.Layer; });
    return Sorted;
}

} // namespace

bool RegisterStateReset(TStateLayer Layer, const char* Names, void (*Reset)()) {
    Registry().push_back({Layer, Names, Reset});
    return true;
}

void ResetProgramState() {
    const std::vector<TStateReset> Sorted = ByLayer();
    // Runs in reverse order: the Program layer first and Base last, and within one layer the later
    // registration resets first.
    for (auto It = Sorted.rbegin(); It != Sorted.rend(); ++It)
        It->Reset();
}

std::vector<std::string> ProgramStateNames() {
    std::vector<std::string> Names;
    for (const TStateReset& R : ByLayer()) {
        std::string List = R.Names;
        size_t Start = 0;
        while (Start <= List.size()) {
            size_t End = List.find(',', Start);
            if (End == std::string::npos)
                End = List.size();
            std::string Name = List.substr(Start, End - Start);
            // Only leading spaces are dropped, so "A, B" gives "A" and "B". An empty piece, such
            // as one after a trailing comma, is skipped.
            Name.erase(0, Name.find_first_not_of(' '));
            if (!Name.empty())
                Names.push_back(Name);
            Start = End + 1;
        }
    }
    return Names;
}
