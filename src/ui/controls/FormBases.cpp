/*
 * Defines the global window pointers and registers a reset for the Controls state layer that sets
 * all three to null.
 */
#include "ui/controls/FormBases.h"

#include "base/ProgramState.h"

TfrmMainBase* MainWindow = nullptr;
TfrmInitBase* InitWindow = nullptr;
TfrmBookmarksBase* BookmarksWindow = nullptr;

namespace {
[[maybe_unused]] const bool WindowsRegistered =
    RegisterStateReset(TStateLayer::Controls, "MainWindow, InitWindow, BookmarksWindow", [] {
        MainWindow = nullptr;
        InitWindow = nullptr;
        BookmarksWindow = nullptr;
    });
} // namespace
