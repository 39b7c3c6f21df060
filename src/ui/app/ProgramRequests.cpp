#include "ui/app/ProgramRequests.h"

#include "base/TextUtils.h"
#include "hadith/CollectionManager.h"
#include "ui/app/MainWindow.h"
#include "ui/app/Program.h"
#include "ui/controls/SlotGuard.h"

#include <QApplication>
#include <QGuiApplication>

TProgramRequests::TProgramRequests(TTarvixProgram& Program) : FProgram(Program) {
    FRetry.setSingleShot(true);
    FRetry.setInterval(250);
    connect(&FRetry, &QTimer::timeout, this, Guarded(this, &TProgramRequests::Flush));
}

void TProgramRequests::Add(const QString& File) {
    TfrmMain* Main = FProgram.Main.get();
    if (!Main)
        return;
    if (Main->isMinimized())
        Main->showNormal();
    // Without a screen there is nothing to raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        Main->raise();
        Main->activateWindow();
    }
    // As at a first start, a name of no existing file is ignored.
    if (!File.isEmpty() && FileExists(File.toStdString()))
        FPending << File;
    Flush();
}

void TProgramRequests::Flush() {
    // Installing in the middle of the loading would race the loaders, and
    // the one message box may be showing already.
    if ((FProgram.Main && FProgram.Main->Reading.Starting()) || QApplication::activeModalWidget()) {
        FRetry.start();
        return;
    }
    while (!FPending.isEmpty())
        HadithCollManager.InstallCollection(FPending.takeFirst().toStdString());
}
