/*
 * Keeps the one zoom percentage the page views share in a single instance, which emits Changed for
 * each real change. ZoomIn, ZoomOut and Reset all pass through SetPercent, which clamps the value
 * and drops repeats. Shortcuts added to a window call that instance through Guarded.
 */
#include "ui/controls/PageZoom.h"

#include "base/Prefs.h"
#include "base/ProgramState.h"
#include "ui/controls/SlotGuard.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {

// A reset of the Controls state layer brings the zoom back to ZoomDefault.
[[maybe_unused]] const bool ZoomRegistered = RegisterStateReset(
    TStateLayer::Controls, "TPageZoom", [] { TPageZoom::Instance().Reset(); });

} // namespace

TPageZoom& TPageZoom::Instance() {
    static TPageZoom Zoom;
    return Zoom;
}

void TPageZoom::SetPercent(int Percent) {
    const int P = ClampZoom(Percent);
    // The comparison is made after clamping, so asking to go past a limit while already at it
    // emits nothing.
    if (P == FPercent)
        return;
    FPercent = P;
    emit Changed(P);
}

void TPageZoom::ZoomIn() {
    SetPercent(NextZoom(FPercent, 1));
}

void TPageZoom::ZoomOut() {
    SetPercent(NextZoom(FPercent, -1));
}

void TPageZoom::Reset() {
    SetPercent(ZoomDefault);
}

void TPageZoom::AddZoomKeys(QWidget* Window) {
    // Ctrl+= zooms in as well as the standard zoom-in key.
    const struct {
        QKeySequence Key;
        void (TPageZoom::*Action)();
    } Keys[] = {{QKeySequence::ZoomIn, &TPageZoom::ZoomIn},
                {QKeySequence(Qt::CTRL | Qt::Key_Equal), &TPageZoom::ZoomIn},
                {QKeySequence::ZoomOut, &TPageZoom::ZoomOut},
                {QKeySequence(Qt::CTRL | Qt::Key_0), &TPageZoom::Reset}};
    for (const auto& K : Keys) {
        auto* Shortcut = new QShortcut(K.Key, Window);
        // The keys work anywhere inside Window, not only in the focused widget.
        Shortcut->setContext(Qt::WindowShortcut);
        connect(Shortcut, &QShortcut::activated, &Instance(), Guarded(&Instance(), K.Action));
    }
}
