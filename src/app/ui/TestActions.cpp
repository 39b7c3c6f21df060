/*
 * Drives the program from a script of commands when it runs on the offscreen platform and
 * TARVIX_TEST_ACTIONS names a readable file. One heap-allocated TActionRun is shared by two 50 ms
 * timers. Tick runs script lines, but only after start-up is over, while no modal window is open
 * and no command is still running. Answer clicks the first button of each message and closes other
 * dialogs after a wait, keeping each message heading it saw. A report command writes the bookmark
 * count, the loaded collections, the messages and the paths handed to the remote audio's OpenFile
 * to a file. The quit command stops both timers and ends the event loop, and the run is deleted as
 * the application quits.
 */
#include "app/ui/TestActions.h"

#include "app/ui/MainWindow.h"
#include "controls/ui/MsgDlg.h"
#include "app/ui/Program.h"
#include "controls/ui/OrvButton.h"
#include "base/TextUtils.h"
#include "hadith/CollectionManager.h"
#include "online/RemoteAudio.h"
#include "bookmarks/ui/BookmarksWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TActionRun {
    TTarvixProgram& Program;
    std::vector<std::string> Lines;
    // Index of the next script line to run. wait-file steps it back so the same line is tried
    // again.
    size_t Next = 0;
    std::vector<std::string> Messages;
    std::vector<std::string> Opened;
    QTimer Tick;
    // A timer does not fire again while its own handler runs: the answering
    // has one of its own for the windows the commands open.
    QTimer Answer;
    // Starts at 0 ms, so it has already expired and the first pass can run commands. wait-file
    // sets it to 100 ms between its tries.
    QDeadlineTimer WaitUntil;
    // Counts answer ticks while the same modal window stays open. It goes back to zero once no
    // modal window is open.
    int ModalTicks = 0;
    // Set while RunCommands runs. Step returns at once while it is set.
    bool Busy = false;

    explicit TActionRun(TTarvixProgram& P) : Program(P) {}

    // Messages get their first button; other modal windows some patience
    // (the verification window closes itself), then are closed.
    bool AnswerModal() {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal) {
            ModalTicks = 0;
            return false;
        }
        // The heading is stored for the report before the click closes the message.
        if (auto* Msg = qobject_cast<TfrmMsgDlg*>(Modal)) {
            Messages.push_back(Msg->lblHeading->text().toStdString());
            Msg->btnR1->click();
        } else if (++ModalTicks > 100) {
            if (auto* Dlg = qobject_cast<QDialog*>(Modal))
                Dlg->reject();
            ModalTicks = 0;
        }
        return true;
    }

    // As the bookmarks window would list them; the list reads its file on
    // first use only.
    int BookmarkCount() const {
        // Once the list is loaded, or when it has no file, the list's own count stands. Otherwise
        // the file is read directly, which leaves the list unloaded. A file that cannot be read
        // gives -1.
        const TBookmarkList& List = Program.Bookmarks->Bookmarks();
        if (List.BookmarksLoaded() || !FileExists(List.MainFileName()))
            return List.Count();
        try {
            return static_cast<int>(
                TBookmarkList::ReadBookmarkFile(List.MainFileName()).Records.size());
        } catch (const std::exception&) {
            return -1;
        }
    }

    void Report(const std::string& FileName) const {
        std::ofstream Out(FileName, std::ios::binary | std::ios::trunc);
        // Each line is a keyword and its value, for example "bookmarks 3". Then come one
        // collection, message and opened line per entry.
        Out << "bookmarks " << BookmarkCount() << '\n';
        for (int I = 0; I < HadithCollManager.CollectionCount(); ++I)
            Out << "collection " << HadithCollManager.CollectionAt(I)->CollectionName() << '\n';
        for (const std::string& M : Messages)
            Out << "message " << M << '\n';
        for (const std::string& F : Opened)
            Out << "opened " << F << '\n';
    }

    void Step() {
        // Commands run nested event loops (fetching, messages): only the
        // answering goes on meanwhile.
        if (QApplication::activeModalWidget() || Busy || Program.Main->Starting)
            return;
        Busy = true;
        RunCommands();
        Busy = false;
    }

    void RunCommands() {
        // A wait that is still running holds the script back. A deadline that never expires does
        // not hold it back.
        if (!WaitUntil.hasExpired() && !WaitUntil.isForever())
            return;
        while (Next < Lines.size()) {
            // Each line is split at its first blank into a command and its trimmed argument. For
            // example, "wait-file /tmp/out" gives "wait-file" and "/tmp/out". Unknown commands are
            // skipped.
            const std::string Line = Lines[Next++];
            const size_t Blank = Line.find(' ');
            const std::string Command = Line.substr(0, Blank);
            const std::string Argument =
                Blank == std::string::npos ? std::string() : TrimText(Line.substr(Blank + 1));
            if (Command == "bookmark") {
                Program.Main->btnBookmarkClick();
            } else if (Command == "link") {
                Program.Main->ProcessLink(Argument);
                return; // messages it shows come first
            } else if (Command == "wait-file") {
                if (!FileExists(Argument)) {
                    // Steps back to this same line, which is tried again once 100 ms have passed.
                    --Next;
                    WaitUntil = QDeadlineTimer(100);
                    return;
                }
            } else if (Command == "report") {
                Report(Argument);
            } else if (Command == "quit") {
                Tick.stop();
                Answer.stop();
                // Quitting through a zero-time single shot lets the current handler return first.
                // aboutToQuit then deletes the run.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                return;
            }
        }
    }
};

} // namespace

void StartTestActions(TTarvixProgram& Program) {
    const char* File = std::getenv("TARVIX_TEST_ACTIONS");
    // The driver runs only on the offscreen platform and with a non-empty file name. An unreadable
    // file also leaves the program untouched.
    if (!File || !*File || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    std::string Text;
    if (!LoadFileText(File, Text))
        return;
    auto* Run = new TActionRun(Program);
    Run->Lines = TextToLines(Text);
    Run->WaitUntil = QDeadlineTimer(0);
    if (Program.Main->RemoteAudio)
        Program.Main->RemoteAudio->OpenFile = [Run](const std::string& Path) {
            Run->Opened.push_back(Path);
            return true;
        };
    QObject::connect(&Run->Tick, &QTimer::timeout, [Run] { Run->Step(); });
    QObject::connect(&Run->Answer, &QTimer::timeout, [Run] { Run->AnswerModal(); });
    Run->Answer.start(50);
    // The run, with its timers, lives until the application is about to quit.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [Run] { delete Run; });
    Run->Tick.start(50);
}
