/*
 * An application object that sets a selection palette when constructed and wraps every event
 * delivery. An exception escaping any event handler is caught in notify and shown in the error
 * message box, and the program keeps running. OnBeforeReport is a shared hook that runs first on
 * each such report.
 */
#include "app/ui/TarvixApplication.h"

#include "base/Shell.h"
#include "controls/ui/PageViewAccessible.h"

#include <QPalette>

#include <exception>

TTarvixApplication::TTarvixApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    InstallAccessibility();
    // Selected entries of trees and lists: the desktop's light blue put their
    // white text at under 4:1; this blue gives 7:1.
    QPalette Pal = palette();
    Pal.setColor(QPalette::Highlight, SelectionColour);
    Pal.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(Pal);
}

// The single function object is shared by all callers and created on first use. ReportException
// skips it while it is empty.
std::function<void()>& TTarvixApplication::OnBeforeReport() {
    static std::function<void()> Hook;
    return Hook;
}

std::string SoftwareErrorText(const std::string& Message) {
    return "The following Software error has occured: - \r\n\r\n\"" + Message +
           "\"\r\n\r\n\r\n\r\nIf this problem persists, please report it.";
}

void TTarvixApplication::ReportException(const std::string& Message) {
    if (OnBeforeReport())
        OnBeforeReport()();
    ShowMsgDlg(mkError, MsgHeightMedium, true, "A Software Error has occured!",
               SoftwareErrorText(Message), mbsOK);
}

// Returning true for a tooltip event marks it as handled, so no hint appears while ShowHints is
// off. If a handler throws, the exception is reported and the event counts as unhandled.
bool TTarvixApplication::notify(QObject* Receiver, QEvent* Event) {
    if (!ShowHints && Event->type() == QEvent::ToolTip)
        return true;
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& E) {
        ReportException(E.what());
    } catch (...) {
        ReportException("Unknown error");
    }
    return false;
}
