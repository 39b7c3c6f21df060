// The main window's size and place and its Active View, kept in the settings
// when the reader chose "Keep window size and place": put back at the
// next start, and written as soon as they change. Without the choice the
// window starts as it always did and nothing is written.
#pragma once

#include "base/Prefs.h"

#include <QObject>
#include <QTimer>

class QComboBox;
class QWidget;

class TWindowPlaceKeeper : public QObject {
    Q_OBJECT
public:
    // Follows Window's size, place and state, and the Active View list's
    // choice; both from Restore on.
    TWindowPlaceKeeper(QWidget* Window, QComboBox* ActiveView);
    ~TWindowPlaceKeeper() override;

    // Once the settings are read: the kept place is given to the window
    // (fitted onto the screens there are now), and changes are followed.
    void Restore();
    // Writes the window's keys and the Active View when they changed since
    // last written and are to be kept.
    void SaveNow();
    // The settings in force were applied (the preferences' OK among others).
    void PrefsApplied();

    // A move or a resize is written once the window has kept still this long.
    static constexpr int SaveDelayMs = 400;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // AppPrefs' window fields from the window as it is, when they are kept.
    void TakePlace();

    QWidget* FWindow;
    QTimer FSaveTimer;
    bool FFollowing = false;
    TTxPrefs FWritten; // as last written (or read)
};
