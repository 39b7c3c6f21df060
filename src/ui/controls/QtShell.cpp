#include "ui/controls/QtShell.h"

#include "base/AppGlobals.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/MsgDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>

int TQtShell::ShowMessage(uint8_t Kind, int Height, bool ColouredHeading,
                          const std::string& Heading, const std::string& Text, uint16_t Buttons) {
    if (OnBeforeMessage)
        OnBeforeMessage();
    const QString H = QString::fromStdString(Heading);
    const QString T = QString::fromStdString(Text);
    // The one message box cannot show two messages at once: a message asked
    // for while it is open (from a timer, say) gets a window of its own.
    if (frmMsgDlg().isVisible()) {
        TfrmMsgDlg Second;
        return Second.ShowMsgDlg(Kind, Height, ColouredHeading, H, T, Buttons);
    }
    return frmMsgDlg().ShowMsgDlg(Kind, Height, ColouredHeading, H, T, Buttons);
}

namespace {

// A collection loaded on a worker thread (for the search index) reports its
// loading as on start-up; only the window's own thread may touch the window.
bool OnWindowThread() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void TQtShell::SetLoadCaption(const std::string& Text) {
    if (!OnWindowThread())
        return;
    if (OnLoadCaption)
        OnLoadCaption(Text);
}

void TQtShell::SetProgressMax(int Value) {
    if (!OnWindowThread())
        return;
    if (OnProgressMax)
        OnProgressMax(Value);
}

void TQtShell::SetProgressPos(int Value) {
    if (!OnWindowThread())
        return;
    if (OnProgressPos)
        OnProgressPos(Value);
}

void TQtShell::ProcessEvents() {
    if (!OnWindowThread())
        return;
    QCoreApplication::processEvents();
}

// The pause blocks the program but keeps its windows painted.
void TQtShell::Pause(int Milliseconds) {
    const qint64 Length = static_cast<qint64>(Milliseconds * PauseScale);
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Length) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(5);
    }
}

void TQtShell::SetVerifyStatus(const std::string& Text) {
    if (!OnWindowThread())
        return;
    if (OnVerifyStatus)
        OnVerifyStatus(Text);
}

void TQtShell::Terminate() {
    FTerminateRequested = true;
    // Queued, so the loop ends after the current event, or as soon as it starts.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

void TQtShell::ShowPlainMessage(const std::string& Text) {
    QMessageBox Box(QMessageBox::NoIcon, QString::fromStdString(AppTitle),
                    QString::fromStdString(Text), QMessageBox::Ok);
    Box.setObjectName("PlainMessage");
    Box.exec();
}

bool TQtShell::HasInitWindow() const {
    return InitWindow != nullptr;
}
