#include "ui/app/TarvixApplication.h"

#include "base/ErrorReport.h"
#include "base/ProgramState.h"
#include "ui/controls/PageViewAccessible.h"

#include <QPalette>

bool TTarvixApplication::ShowHints = true;

namespace {
[[maybe_unused]] const bool ApplicationRegistered =
    RegisterStateReset(TStateLayer::Program, "TTarvixApplication::ShowHints",
                       [] { TTarvixApplication::ShowHints = true; });
} // namespace

TTarvixApplication::TTarvixApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    InstallAccessibility();
    // Selected entries of trees and lists: the desktop's light blue put their
    // white text at under 4:1; this blue gives 7:1.
    QPalette Pal = palette();
    Pal.setColor(QPalette::Highlight, SelectionColour);
    Pal.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(Pal);
}

std::function<void()>& TTarvixApplication::OnBeforeReport() {
    return BeforeSoftwareErrorReport();
}

void TTarvixApplication::ReportException(const std::string& Message) {
    ReportSoftwareError(Message);
}

bool TTarvixApplication::notify(QObject* Receiver, QEvent* Event) {
    if (!ShowHints && Event->type() == QEvent::ToolTip)
        return true;
    // Slots hand their exceptions over themselves (SlotGuard.h); this is the
    // last resort for an event handler that throws.
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ReportCurrentException();
    }
    return false;
}
