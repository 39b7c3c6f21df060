// Every window of the program by a short name, with the way the program opens
// it: for the tests and the test driver that visit each window in turn.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TTarvixProgram;

struct TProgramWindow {
    std::string Name;
    std::function<QWidget*(TTarvixProgram&)> Window;
    // Opens it as the program does; for a modal window the call returns once
    // the window is closed.
    std::function<void(TTarvixProgram&)> Open;
};

const std::vector<TProgramWindow>& ProgramWindows();
// nullptr when no window has that name.
const TProgramWindow* FindProgramWindow(const std::string& Name);
