/*
 * Keeps the installed translation hook in a file-local pointer, which the Base state reset sets
 * back to null; TxTranslate passes texts through the hook or returns them unchanged, and TxArgs
 * fills numbered places.
 */
#include "base/Translate.h"

#include "base/ProgramState.h"

#include <vector>

namespace {

TTranslateHook CurrentHook = nullptr;

[[maybe_unused]] const bool TranslateRegistered =
    RegisterStateReset(TStateLayer::Base, "TranslateHook", [] { CurrentHook = nullptr; });

} // namespace

void SetTranslateHook(TTranslateHook Hook) {
    CurrentHook = Hook;
}

std::string TxTranslate(const char* Context, const char* Source) {
    if (!CurrentHook)
        return Source;
    return CurrentHook(Context, Source);
}

std::string TxArgs(const std::string& Text, std::initializer_list<std::string> Args) {
    const std::vector<std::string> A(Args);
    std::string Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '%' && I + 1 < Text.size() && Text[I + 1] >= '1' && Text[I + 1] <= '9') {
            // Only %1 to %9 are places, and one without an argument stays as written: with two
            // arguments, "%1 of %3" gives the first argument, " of %3".
            const size_t N = static_cast<size_t>(Text[I + 1] - '1');
            if (N < A.size()) {
                Out += A[N];
                ++I;
                continue;
            }
        }
        Out += Text[I];
    }
    return Out;
}
