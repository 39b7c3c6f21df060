/*
 * Builds the fixed-size verification dialog and acts as the view that
 * VerificationManager.VerifyAll drives: the module list filled unticked, a tick per module through
 * TickModule, status text, and Repaint between steps. Status text also arrives from the shell
 * through the OnVerifyStatus hook, which is set here and removed in the destructor. A run starts
 * from Verify Now, or in automatic mode from tmrVerify once the modal loop is running. FAutoClose
 * marks that mode, and every way of closing clears it.
 */
#include "ui/data/VerifyWindow.h"

#include "base/Prefs.h"
#include "base/Shell.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/QtShell.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {
constexpr int ClientWidth = 399;
constexpr int ClientHeight = 174;
// Delay between entering automatic mode and the run. The timer counts while exec() runs the
// dialog's loop.
constexpr int VerifyDelayMs = 500;

} // namespace

TfrmVerifydlg::TfrmVerifydlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmVerifydlg"));
    setWindowTitle(tr("Anti-Tamper"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    setPalette(Pal);
    setAutoFillBackground(true);

    spnlName = new TSchemePanel(this, AppPrefs.ColorScheme);
    spnlName->setObjectName(QStringLiteral("spnlName"));
    spnlName->setGeometry(0, 0, ClientWidth, 28);
    lblWinName = new QLabel(tr("Verifies All Corvale Software Components"), spnlName);
    lblWinName->setObjectName(QStringLiteral("lblWinName"));
    QFont HeadFont = lblWinName->font();
    HeadFont.setBold(true);
    lblWinName->setFont(HeadFont);
    SetTextColour(lblWinName, Qt::white);
    lblWinName->setGeometry(8, 0, ClientWidth - 16, 28);
    lblWinName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    chklbxVerify = new QListWidget(this);
    chklbxVerify->setObjectName(QStringLiteral("chklbxVerify"));
    chklbxVerify->setAccessibleName(lblWinName->text());
    chklbxVerify->setGeometry(8, 36, 272, 104);
    // The list only displays results: the user cannot tick an entry, and TickModule does the
    // ticking.
    chklbxVerify->setEnabled(false);

    lblItem_ID = new QLabel(this);
    lblItem_ID->setObjectName(QStringLiteral("lblItem_ID"));
    QFont StatusFont = lblItem_ID->font();
    StatusFont.setBold(true);
    lblItem_ID->setFont(StatusFont);
    SetTextColour(lblItem_ID, Qt::white);
    lblItem_ID->setGeometry(8, 146, ClientWidth - 16, 20);

    btnOK = new TOrvButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(292, 36, 99, 25);
    // accept() ends in done(), which stops a pending automatic run.
    connect(btnOK, &QPushButton::clicked, this, Guarded(this, &QDialog::accept));

    btnVerify = new TOrvButton(tr("Verify Now"), this);
    btnVerify->setObjectName(QStringLiteral("btnVerify"));
    btnVerify->setGeometry(292, 68, 99, 25);
    connect(btnVerify, &QPushButton::clicked, this, Guarded(this, &TfrmVerifydlg::btnVerifyClick));

    tmrVerify = new QTimer(this);
    tmrVerify->setObjectName(QStringLiteral("tmrVerify"));
    tmrVerify->setInterval(VerifyDelayMs);
    connect(tmrVerify, &QTimer::timeout, this, Guarded(this, &TfrmVerifydlg::tmrVerifyTimer));

    if (QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());

    // The modules' fingerprints reach the status line through the shell.
    FShell = dynamic_cast<TQtShell*>(&Shell());
    // FShell stays null when the shell is not the Qt one. In that case no hook is set and the
    // destructor has nothing to undo.
    if (FShell)
        FShell->OnVerifyStatus = [this](const std::string& Text) { SetVerifyStatus(Text); };
    FAutoClose = false;
}

// The hook captures this, so it must be cleared before the window is destroyed.
TfrmVerifydlg::~TfrmVerifydlg() {
    if (FShell)
        FShell->OnVerifyStatus = nullptr;
}

void TfrmVerifydlg::ShowVerifyWindow() {
    spnlName->SetScheme(AppPrefs.ColorScheme);
    SetVerifyStatus(ToStdString(tr("Click on \"Verify Now\" to start...")));
    FillModuleList(VerificationManager.ModuleNames());
    SetButtonsEnabled(true);
    // exec() blocks until the dialog closes. When the dialog is already showing, the call only
    // resets the status, the list and the buttons.
    if (!isVisible())
        exec();
}

void TfrmVerifydlg::ShowVerifyWindowAuto() {
    // The mode and the timer are set before ShowVerifyWindow, because its exec() does not return
    // until the dialog is closed.
    FAutoClose = true;
    tmrVerify->start();
    ShowVerifyWindow();
}

void TfrmVerifydlg::tmrVerifyTimer() {
    // Stopped first so it fires only once. Otherwise Repaint's processEvents during the run could
    // deliver another timeout.
    tmrVerify->stop();
    VerificationManager.VerifyAll(*this);
}

void TfrmVerifydlg::btnVerifyClick() {
    // The buttons stay off for the whole run, so neither can be pressed through events processed
    // inside Repaint.
    SetButtonsEnabled(false);
    VerificationManager.VerifyAll(*this);
    SetButtonsEnabled(true);
}

void TfrmVerifydlg::SetVerifyStatus(const std::string& Text) {
    lblItem_ID->setText(QString::fromStdString(Text));
    Repaint();
}

void TfrmVerifydlg::FillModuleList(const std::vector<std::string>& Names) {
    chklbxVerify->clear();
    for (const std::string& Name : Names) {
        auto* Item = new QListWidgetItem(QString::fromStdString(Name), chklbxVerify);
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(Qt::Unchecked);
    }
}

void TfrmVerifydlg::SetButtonsEnabled(bool Enabled) {
    btnOK->setEnabled(Enabled);
    btnVerify->setEnabled(Enabled);
}

void TfrmVerifydlg::TickModule(int Index) {
    if (QListWidgetItem* Item = chklbxVerify->item(Index))
        Item->setCheckState(Qt::Checked);
}

void TfrmVerifydlg::Repaint() {
    update();
    // Lets paint and input events run while VerifyAll keeps the thread busy, so the ticks and
    // status appear step by step.
    QCoreApplication::processEvents();
}

void TfrmVerifydlg::closeEvent(QCloseEvent* Event) {
    QDialog::closeEvent(Event);
    FAutoClose = false;
}

void TfrmVerifydlg::done(int Result) {
    // A timer still counting here would start VerifyAll after the dialog has closed.
    tmrVerify->stop();
    FAutoClose = false;
    QDialog::done(Result);
}
