/*
 * Builds the start-up window: a fixed-size, frameless black window that stays on top, with a
 * picture that covers it whole. A progress bar and white labels are placed over the picture at
 * fixed pixel positions. The constructor centres the window on the primary screen and shows it.
 * Loaders then drive it through SetProgressMax, SetProgressPos and SetLoadCaption, and
 * SetLoadingMode switches between the loading look and the translation-install look.
 */
#include "ui/app/InitWindow.h"

#include "base/AppGlobals.h"

#include <QApplication>
#include <QScreen>

namespace {

// Every label gets the same 11-pixel font and white text on a transparent background, so the
// picture behind shows through. Only boldness, alignment and geometry differ between labels.
QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Text, bool Bold,
                  Qt::Alignment Align, const QRect& Where) {
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(Name);
    QFont F("Verdana");
    F.setPixelSize(11);
    F.setBold(Bold);
    Label->setFont(F);
    Label->setStyleSheet("color: white; background: transparent;");
    Label->setAlignment(Align);
    Label->setGeometry(Where);
    return Label;
}

} // namespace

TfrmInit::TfrmInit(QWidget* Parent) : TfrmInitBase(Parent) {
    setObjectName("frmInit");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(505, 279);
    setAutoFillBackground(true);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    setPalette(Pal);

    auto* Picture = new QLabel(this);
    Picture->setPixmap(QPixmap(":/PIC/STARTUP"));
    Picture->setGeometry(0, 0, 505, 279);

    Progress = new QProgressBar(this);
    Progress->setObjectName("Progress");
    Progress->setGeometry(260, 168, 229, 13);
    Progress->setTextVisible(false);
    // This maximum holds only until a loader calls SetProgressMax.
    Progress->setMaximum(113);
    Progress->setStyleSheet("QProgressBar { background: rgb(235,235,224); border: 0; }"
                            "QProgressBar::chunk { background: rgb(0,160,0); }");

    lblLoadCaption = MakeLabel(this, "lblLoadCaption", tr("Loading..."), false, Qt::AlignCenter,
                               QRect(240, 186, 269, 16));
    lblVersion = MakeLabel(this, "lblVersion", "", true, Qt::AlignRight | Qt::AlignVCenter,
                           QRect(300, 150, 190, 14));
    lblNotes = MakeLabel(this, "lblNotes",
                         tr("Supports Multiple-Languages!\r\n[For Free Distribution only]"), false,
                         Qt::AlignLeft | Qt::AlignTop, QRect(12, 236, 260, 30));
    lblWebAddress = MakeLabel(this, "lblWebAddress", "www.tarvix.org", false,
                              Qt::AlignRight | Qt::AlignVCenter, QRect(300, 250, 190, 14));

    setWindowTitle(tr("TARVIX Version %1").arg(QString::fromStdString(AppVersion)));
    lblVersion->setText(tr("Version %1").arg(QString::fromStdString(AppVersion)));

    // The move puts the window's centre on the screen's centre. With no primary screen, the window
    // stays wherever Qt places it.
    if (QScreen* Screen = QApplication::primaryScreen())
        move(Screen->geometry().center() - rect().center());
    show();
}

// Off hides the bar and shows the installing caption. On shows the bar and puts the loading
// caption back.
void TfrmInit::SetLoadingMode(bool Loading) {
    Progress->setVisible(Loading);
    lblLoadCaption->setText(Loading ? tr("Loading...") : tr("Installing Translation"));
}

void TfrmInit::SetLoadCaption(const std::string& Text) {
    // repaint draws the label now instead of waiting for the event loop, so the caption changes
    // even while loading keeps the loop busy.
    lblLoadCaption->setText(QString::fromStdString(Text));
    repaint();
}

void TfrmInit::SetProgressMax(int Value) {
    Progress->setMaximum(Value);
}

void TfrmInit::SetProgressPos(int Value) {
    // processEvents runs before the value is set, so pending paints and input are handled while a
    // loader keeps the thread busy. The new value is painted on a later pass.
    QApplication::processEvents();
    Progress->setValue(Value);
}
