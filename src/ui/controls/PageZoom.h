// The zoom the page views share: the main window's page, the search report
// and the glossary. Windows make their views follow it and give the user
// keys or menu items to change it.
#pragma once

#include "ui/controls/SlotGuard.h"

#include <QObject>

class QWidget;

class TPageZoom : public QObject {
    Q_OBJECT
public:
    static TPageZoom& Instance();

    int Percent() const { return FPercent; }
    // Clamped to 50..300; Changed follows when the zoom changes.
    void SetPercent(int Percent);
    void ZoomIn();
    void ZoomOut();
    void Reset();

    // Window answers Ctrl+Plus, Ctrl+Minus and Ctrl+0 (for windows without
    // the main window's View menu).
    static void AddZoomKeys(QWidget* Window);
    // View (anything with SetZoom(int)) takes the zoom now and follows it
    // for as long as it lives.
    template <class TView> static void Follow(TView* View) {
        View->SetZoom(Instance().Percent());
        connect(&Instance(), &TPageZoom::Changed, View,
                Guarded([View](int P) { View->SetZoom(P); }));
    }

signals:
    void Changed(int Percent);

private:
    int FPercent = 100;
};
