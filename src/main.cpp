// Tarvix: a reader of hadith collections.
#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/UserFolders.h"
#include "reader/CommandLine.h"
#include "ui/app/InterfaceLanguage.h"
#include "ui/app/Program.h"
#include "ui/app/ProgramRequests.h"
#include "ui/app/SingleInstance.h"
#include "ui/app/TarvixApplication.h"
#include "ui/app/TestActions.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The variables only show that a display is named; opening one can still fail, which
// StartUpMessages handles.
bool DisplayNamed() {
    for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* Value = std::getenv(Name); Value && *Value)
            return true;
    return false;
}

void NoDisplay() {
    std::fputs("tarvix: cannot open a display: Tarvix needs a graphical desktop "
               "(without one, run it under xvfb-run -a)\n",
               stderr);
}

// While the application object connects to the display, a failure there is
// fatal to Qt; it becomes the one-line message instead of an abort.
void StartUpMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    // _exit skips destructors and atexit handlers while the application object is half built.
    // Because _exit does not flush stdio buffers, stderr is flushed first.
    if (Type == QtFatalMsg) {
        NoDisplay();
        std::fflush(stderr);
        ::_exit(ExitNoDisplay);
    }
    // The platform's own complaints come before the fatal one; the line above
    // says it all.
    const bool Platform = Context.category && std::string(Context.category).rfind("qt.qpa", 0) == 0;
    // Debug and info messages are dropped, and so is every message whose category starts with
    // "qt.qpa". Each remaining message is printed on a line of its own.
    if (Type != QtDebugMsg && Type != QtInfoMsg && !Platform)
        std::fprintf(stderr, "%s\n", qPrintable(Message));
}

} // namespace

int main(int argc, char** argv) {
    const TCommandLine Command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (Command.Action) {
    case TCommandLine::caHelp:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case TCommandLine::caVersion:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case TCommandLine::caError:
        // The usage text follows the error so the user sees the valid options.
        std::fprintf(stderr, "tarvix: %s\n%s", Command.Error.c_str(), UsageText().c_str());
        return ExitUsage;
    case TCommandLine::caRun:
        break;
    }
    // This runs before the application object exists, so a missing display exits with
    // ExitNoDisplay without starting Qt.
    if (!DisplayNamed()) {
        NoDisplay();
        return ExitNoDisplay;
    }

    // The handler stays installed only while the application object is built, which is where the
    // display is opened. The earlier handler is restored afterwards.
    const QtMessageHandler Previous = qInstallMessageHandler(StartUpMessages);
    TTarvixApplication App(argc, argv);
    qInstallMessageHandler(Previous);
    Q_INIT_RESOURCE(tarvix);

    // A file named relative to this start means nothing to a running program.
    const QString File =
        Command.File.empty()
            ? QString()
            : QFileInfo(QString::fromLocal8Bit(Command.File.c_str())).absoluteFilePath();
    TSingleInstance Instance;
    // The absolute path goes to Start. On stHandedOver another instance has taken the request, and
    // this process exits with 0.
    switch (Instance.Start(File)) {
    case TSingleInstance::stHandedOver:
        return 0;
    case TSingleInstance::stNoAnswer:
        std::fputs("tarvix: Tarvix is running already but does not answer\n", stderr);
        return 1;
    case TSingleInstance::stFirst:
        break;
    }

    // AppPath must be set here, since CopyOldBookmarks and the translations folder below both read
    // it.
    SetAppPath(QCoreApplication::applicationDirPath().toStdString(),
               QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
    SetUserFoldersFromEnvironment();
    CopyOldBookmarks(AppPath, UserDataPath);

    // Taken at start only: every window is built in it.
    TInterfaceLanguage Language;
    Language.Install(
        TInterfaceLanguage::Choose(QString::fromStdString(LoadInterfaceLanguage()),
                                   [](const char* Name) { return qEnvironmentVariable(Name); }),
        QString::fromStdString(AppPath + "translations"));

    // The program receives the absolute path, or an empty string when no file was given.
    TTarvixProgram Program(Command.File.empty() ? std::string() : File.toStdString());
    // If the shell asked to terminate while the program was being built, main returns 1 before any
    // window is shown.
    if (Program.Shell.TerminateRequested())
        return 1;
    TProgramRequests Requests(Program);
    // The lambda captures Requests by reference; that is sound because Requests lives on main's
    // stack until exec returns.
    Instance.SetOnRequest([&Requests](const QString& Requested) { Requests.Add(Requested); });
    StartTestActions(Program);
    Program.Show();
    // The event loop's return value becomes the process exit code.
    return App.exec();
}
