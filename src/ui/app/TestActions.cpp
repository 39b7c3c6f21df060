#include "ui/app/TestActions.h"

#include "base/TextUtils.h"
#include "hadith/CollectionManager.h"
#include "online/RemoteAudio.h"
#include "ui/app/MainWindow.h"
#include "ui/app/Program.h"
#include "ui/app/ProgramWindows.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/MsgDlg.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/SlotGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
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
    size_t Next = 0;
    std::vector<std::string> Messages;
    std::vector<std::string> Opened;
    QTimer Tick;
    // A timer does not fire again while its own handler runs: the answering
    // has one of its own for the windows the commands open.
    QTimer Answer;
    QDeadlineTimer WaitUntil;
    int ModalTicks = 0;
    bool Busy = false;
    // The window a "show" opened: it stays open, modal or not, until "close".
    QPointer<QWidget> Shown;
    bool WaitShown = false;

    explicit TActionRun(TTarvixProgram& P) : Program(P) {}

    // Messages get their first button; other modal windows some patience
    // (the verification window closes itself), then are closed.
    bool AnswerModal() {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal || Modal == Shown) {
            ModalTicks = 0;
            return Modal != nullptr;
        }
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
        QWidget* Modal = QApplication::activeModalWidget();
        if ((Modal && Modal != Shown) || Busy || Program.Main->Reading.Starting())
            return;
        Busy = true;
        RunCommands();
        Busy = false;
    }

    // Opens a window of the program as the program does. A modal window's
    // loop must not run inside this driver's timer, so it opens from the
    // event loop; the commands go on once it shows.
    bool Show(const std::string& Name) {
        const TProgramWindow* W = FindProgramWindow(Name);
        if (!W)
            return false;
        Shown = W->Window(Program);
        WaitShown = true;
        TTarvixProgram* P = &Program;
        QTimer::singleShot(0, qApp, [P, Open = W->Open] { Open(*P); });
        return true;
    }

    void Close(QWidget* Window) {
        if (Window == Shown)
            Shown = nullptr;
        if (!Window || Window == Program.Main.get())
            return;
        if (auto* Dlg = qobject_cast<QDialog*>(Window))
            Dlg->reject();
        else
            Window->close();
    }

    // A control of the shown (else the active) window by its object name.
    template <typename T> T* Child(const std::string& Name) const {
        QWidget* Window = Shown ? Shown.data() : QApplication::activeWindow();
        return Window ? Window->findChild<T*>(QString::fromStdString(Name)) : nullptr;
    }

    // A key press to the control that has the focus, as the keyboard gives it.
    static void PressKey(const std::string& Name) {
        static const std::pair<const char*, int> Keys[] = {
            {"Tab", Qt::Key_Tab}, {"Backtab", Qt::Key_Backtab}, {"Return", Qt::Key_Return},
            {"Escape", Qt::Key_Escape}, {"Space", Qt::Key_Space}, {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down}};
        QWidget* Focus = QApplication::focusWidget();
        for (const auto& [KeyName, Key] : Keys) {
            if (Name != KeyName || !Focus)
                continue;
            const Qt::KeyboardModifiers Mods =
                Key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent Press(QEvent::KeyPress, Key, Mods);
            QCoreApplication::sendEvent(Focus, &Press);
            if (QWidget* Now = QApplication::focusWidget()) {
                QKeyEvent Release(QEvent::KeyRelease, Key, Mods);
                QCoreApplication::sendEvent(Now, &Release);
            }
        }
    }

    void RunCommands() {
        if (!WaitUntil.hasExpired() && !WaitUntil.isForever())
            return;
        if (WaitShown) {
            if (Shown && !Shown->isVisible())
                return;
            WaitShown = false;
        }
        while (Next < Lines.size()) {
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
                    --Next;
                    WaitUntil = QDeadlineTimer(100);
                    return;
                }
            } else if (Command == "show") {
                if (!Show(Argument))
                    Messages.push_back("no window " + Argument);
                return;
            } else if (Command == "close") {
                if (const TProgramWindow* W = FindProgramWindow(Argument))
                    Close(W->Window(Program));
            } else if (Command == "focus") {
                if (QWidget* W = Child<QWidget>(Argument)) {
                    W->activateWindow();
                    W->setFocus(Qt::TabFocusReason);
                }
            } else if (Command == "press") {
                if (auto* Button = Child<QAbstractButton>(Argument))
                    Button->click();
            } else if (Command == "key") {
                PressKey(Argument);
            } else if (Command == "touch") {
                QWidget* Window = Shown ? Shown.data() : QApplication::activeWindow();
                std::ofstream Out(Argument, std::ios::binary | std::ios::trunc);
                Out << (Window ? Window->windowTitle().toStdString() : std::string()) << '\n';
            } else if (Command == "report") {
                Report(Argument);
            } else if (Command == "quit") {
                Tick.stop();
                Answer.stop();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                return;
            }
        }
    }
};

} // namespace

void StartTestActions(TTarvixProgram& Program) {
    const char* File = std::getenv("TARVIX_TEST_ACTIONS");
    if (!File || !*File)
        return;
    // On a display only when asked for as well: the accessibility walk needs
    // a real platform.
    const char* OnDisplay = std::getenv("TARVIX_TEST_ACTIONS_ON_DISPLAY");
    if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
        !(OnDisplay && std::string(OnDisplay) == "1"))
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
    QObject::connect(&Run->Tick, &QTimer::timeout, Guarded([Run] { Run->Step(); }));
    QObject::connect(&Run->Answer, &QTimer::timeout, Guarded([Run] { Run->AnswerModal(); }));
    Run->Answer.start(50);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, Guarded([Run] { delete Run; }));
    Run->Tick.start(50);
}
