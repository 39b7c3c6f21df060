#include "ui/app/WindowPlace.h"
#include "ui/controls/SlotGuard.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

TWindowPlaceKeeper::TWindowPlaceKeeper(QWidget* Window, QComboBox* ActiveView)
    : QObject(Window), FWindow(Window) {
    FSaveTimer.setSingleShot(true);
    FSaveTimer.setInterval(SaveDelayMs);
    connect(&FSaveTimer, &QTimer::timeout, this, Guarded(this, &TWindowPlaceKeeper::SaveNow));
    FWindow->installEventFilter(this);
    // The list shows the Active View that was chosen, however it was.
    connect(ActiveView, &QComboBox::currentIndexChanged, this, Guarded([this] {
                if (FFollowing)
                    SaveNow();
            }));
}

TWindowPlaceKeeper::~TWindowPlaceKeeper() {
    if (FSaveTimer.isActive())
        SaveNow();
}

void TWindowPlaceKeeper::Restore() {
    FWritten = AppPrefs;
    FFollowing = true;
    if (!AppPrefs.RememberWindow)
        return;
    std::vector<TScreenRect> Screens;
    for (const QScreen* Screen : QGuiApplication::screens()) {
        const QRect Free = Screen->availableGeometry();
        Screens.push_back({Free.x(), Free.y(), Free.width(), Free.height()});
    }
    // Read before the window moves: its moves are followed into AppPrefs.
    const TScreenRect Kept{AppPrefs.WindowLeft, AppPrefs.WindowTop, AppPrefs.WindowWidth,
                           AppPrefs.WindowHeight};
    const bool Maximised = AppPrefs.WindowMaximised;
    TScreenRect Place;
    if (FitWindowPlace(Kept, Screens, Place))
        FWindow->setGeometry(Place.Left, Place.Top, Place.Width, Place.Height);
    // Maximised once the window is up: a state set while it is being shown
    // does not hold.
    if (Maximised)
        QTimer::singleShot(0, FWindow, [Window = FWindow] {
            Window->setWindowState(Window->windowState() | Qt::WindowMaximized);
        });
}

void TWindowPlaceKeeper::PrefsApplied() {
    // Just chosen: the place the window has now is the one to keep.
    if (FFollowing && AppPrefs.RememberWindow) {
        TakePlace();
        SaveNow();
    }
}

void TWindowPlaceKeeper::TakePlace() {
    // Without the choice the settings in force keep the window's fields as
    // they were read.
    if (!AppPrefs.RememberWindow)
        return;
    const Qt::WindowStates State = FWindow->windowState();
    if (State & Qt::WindowMinimized)
        return;
    const bool Maximised = State & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // A maximised window keeps the size it goes back to.
    const QRect R = Maximised ? FWindow->normalGeometry() : FWindow->geometry();
    if (R.isValid()) {
        AppPrefs.WindowLeft = R.x();
        AppPrefs.WindowTop = R.y();
        AppPrefs.WindowWidth = R.width();
        AppPrefs.WindowHeight = R.height();
    }
    AppPrefs.WindowMaximised = Maximised;
}

void TWindowPlaceKeeper::SaveNow() {
    FSaveTimer.stop();
    if (!AppPrefs.RememberWindow)
        return;
    const TTxPrefs& P = AppPrefs;
    if (P.WindowLeft == FWritten.WindowLeft && P.WindowTop == FWritten.WindowTop &&
        P.WindowWidth == FWritten.WindowWidth && P.WindowHeight == FWritten.WindowHeight &&
        P.WindowMaximised == FWritten.WindowMaximised && P.ActiveColl == FWritten.ActiveColl &&
        FWritten.RememberWindow)
        return;
    // A place that cannot be written is tried again at the next change; the
    // reader's work does not wait on it.
    if (SaveRememberedWindow())
        FWritten = AppPrefs;
}

bool TWindowPlaceKeeper::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FWindow && FFollowing) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            TakePlace();
            FSaveTimer.start();
            break;
        case QEvent::Close:
            TakePlace();
            SaveNow();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(Watched, Event);
}
