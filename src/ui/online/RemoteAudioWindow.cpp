// The remote recitation settings window.
#include "ui/online/RemoteAudioWindow.h"

#include "base/MsgDlgTypes.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "online/CacheFolder.h"
#include "online/RemoteAudio.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>

namespace {

// The dialog's fixed client size; every control is placed at absolute coordinates inside it.
constexpr int ClientWidth = 420;
constexpr int ClientHeight = 282;

// Auto-fill is turned on so the black is actually painted behind the widget, not only set in its
// palette.
void PaintBlack(QWidget* W) {
    QPalette Pal = W->palette();
    Pal.setColor(QPalette::Window, Qt::black);
    Pal.setColor(QPalette::WindowText, Qt::white);
    W->setPalette(Pal);
    W->setAutoFillBackground(true);
}

// A Verdana label of 8 points unless PointSize says otherwise, painted black and placed at Place.
QLabel* MakeLabel(const QString& Text, QWidget* Parent, const QRect& Place, bool Bold = false,
                  int PointSize = 8) {
    auto* L = new QLabel(Text, Parent);
    QFont F("Verdana", PointSize);
    F.setBold(Bold);
    L->setFont(F);
    PaintBlack(L);
    L->setGeometry(Place);
    return L;
}

TOrvButton* MakeButton(const QString& Caption, const QString& Name, QWidget* Parent,
                       const QRect& Place) {
    auto* B = new TOrvButton(Caption, Parent);
    B->setObjectName(Name);
    B->setGeometry(Place);
    return B;
}

} // namespace

// CustomizeWindowHint turns off the default title-bar hints, so the window gets a title bar
// without the usual title-bar buttons.
TfrmRemoteAudioDlg::TfrmRemoteAudioDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmRemoteAudioDlg");
    setWindowTitle(tr("Remote Qur'an Audio"));
    setFixedSize(ClientWidth, ClientHeight);
    PaintBlack(this);

    lblWinName = MakeLabel(tr("REMOTE QUR'AN RECITATION"), this, {8, 6, 340, 20}, true, 10);
    lblWinName->setObjectName("lblWinName");
    auto* Rule = new QFrame(this);
    Rule->setFrameShape(QFrame::HLine);
    Rule->setFrameShadow(QFrame::Sunken);
    Rule->setGeometry(8, 28, ClientWidth - 16, 2);

    Label1 =
        MakeLabel(tr("Each verse's recitation is downloaded from a Velorin server when you click "
                     "its audio icon, so an Internet connection is needed while you listen. "
                     "The free RealAudio player software is required to play the recitations."),
                  this, {8, 36, ClientWidth - 16, 56});
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);

    chkRemoteAudio = new QCheckBox(tr("Enable Remote Qur'an Recitation"), this);
    chkRemoteAudio->setObjectName("chkRemoteAudio");
    chkRemoteAudio->setFont(QFont("Verdana", 8));
    StyleDarkCheckBox(chkRemoteAudio);
    chkRemoteAudio->setGeometry(8, 96, 300, 20);
    // Only a click previews; filling the controls from a record does not.
    connect(chkRemoteAudio, &QCheckBox::clicked, this, Guarded([this] { chkRemoteAudioClick(); }));

    pnlRemoteAudio = new QWidget(this);
    pnlRemoteAudio->setObjectName("pnlRemoteAudio");
    PaintBlack(pnlRemoteAudio);
    pnlRemoteAudio->setGeometry(8, 120, ClientWidth - 16, 32);
    QLabel* ServerLabel = MakeLabel(tr("Recitation Server: "), pnlRemoteAudio, {4, 6, 118, 20});
    txtRAServer = new QLineEdit(pnlRemoteAudio);
    ServerLabel->setBuddy(txtRAServer);
    txtRAServer->setObjectName("txtRAServer");
    txtRAServer->setToolTip(tr("Enter the Velorin Qur'an Recitation Server."));
    txtRAServer->setGeometry(122, 5, 170, 22);
    btnDefaultServer =
        MakeButton(tr("Default Server"), "btnDefaultServer", pnlRemoteAudio, {296, 4, 108, 24});
    connect(btnDefaultServer, &QPushButton::clicked, this,
            Guarded([this] { btnDefaultServerClick(); }));

    pnlTempFiles = new QWidget(this);
    pnlTempFiles->setObjectName("pnlTempFiles");
    PaintBlack(pnlTempFiles);
    pnlTempFiles->setGeometry(8, 158, ClientWidth - 16, 76);
    MakeLabel(tr("Temporary Files Location (Directory)"), pnlTempFiles, {4, 4, 300, 16});
    // Only a label, so the folder can change only through Choose Folder or Defaults, never by
    // typing.
    lblDiskCacheDir = MakeLabel(QString(), pnlTempFiles, {4, 22, ClientWidth - 24, 16});
    lblDiskCacheDir->setObjectName("lblDiskCacheDir");
    btnChooseFolder =
        MakeButton(tr("Choose Folder"), "btnChooseFolder", pnlTempFiles, {4, 46, 110, 24});
    btnClearTempFiles =
        MakeButton(tr("Clear Temp. Files"), "btnClearTempFiles", pnlTempFiles, {122, 46, 124, 24});
    connect(btnChooseFolder, &QPushButton::clicked, this,
            Guarded([this] { btnChooseFolderClick(); }));
    connect(btnClearTempFiles, &QPushButton::clicked, this,
            Guarded([this] { btnClearTempFilesClick(); }));

    btnOK = MakeButton(tr("OK"), "btnOK", this, {190, 248, 69, 24});
    btnCancel = MakeButton(tr("Cancel"), "btnCancel", this, {267, 248, 69, 24});
    btnDefaults = MakeButton(tr("Defaults"), "btnDefaults", this, {343, 248, 69, 24});
    connect(btnOK, &QPushButton::clicked, this, Guarded([this] { btnOKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, Guarded([this] { reject(); }));
    connect(btnDefaults, &QPushButton::clicked, this, Guarded([this] { btnDefaultsClick(); }));

    // The folder picker opens at the file system's root and yields an empty string when the user
    // cancels.
    ChooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, tr("Choose Temp Dir"), QDir::rootPath(),
                                                 QFileDialog::ShowDirsOnly)
            .toStdString();
    };
    // Both panels start disabled; FillFromPrefs sets them from the enable setting when the dialog
    // is shown.
    EnableControls(false);
}

void TfrmRemoteAudioDlg::FillFromPrefs(const TTxPrefs& P) {
    chkRemoteAudio->setChecked(P.EnableRemoteAudio);
    txtRAServer->setText(QString::fromStdString(P.RemoteAudioServer));
    lblDiskCacheDir->setText(QString::fromStdString(P.DiskCacheDir));
    EnableControls(P.EnableRemoteAudio);
}

void TfrmRemoteAudioDlg::ReadBackPrefs() {
    // The cache folder is not read back here: it lives in EditPrefs, which Choose Folder and
    // Defaults set directly.
    EditPrefs.EnableRemoteAudio = chkRemoteAudio->isChecked();
    // Blanks around a host name are never part of it.
    EditPrefs.RemoteAudioServer = TrimText(txtRAServer->text().toStdString());
}

void TfrmRemoteAudioDlg::EnableControls(bool Enabled) {
    pnlRemoteAudio->setEnabled(Enabled);
    pnlTempFiles->setEnabled(Enabled);
}

void TfrmRemoteAudioDlg::chkRemoteAudioClick() {
    // The enable box takes effect at once: the panels follow it, and the edited settings are kept
    // as PreviewPrefs and passed to ApplyPrefs, while AppPrefs stays unchanged until OK.
    EnableControls(chkRemoteAudio->isChecked());
    ReadBackPrefs();
    PreviewPrefs = EditPrefs;
    if (ApplyPrefs)
        ApplyPrefs(EditPrefs);
}

void TfrmRemoteAudioDlg::btnDefaultServerClick() {
    // Only the edit box changes; EditPrefs takes the server at the next read-back, on OK or a
    // click of the enable box.
    txtRAServer->setText(DefaultRemoteAudioServer);
}

void TfrmRemoteAudioDlg::btnChooseFolderClick() {
    const std::string Folder = ChooseFolder ? ChooseFolder() : std::string();
    // An empty result means no folder was chosen, and the setting stays as it was.
    if (Folder.empty())
        return;
    // PlanCacheClear is asked about the folder with no files; a non-empty Refusal says what the
    // folder is, and that text goes into the warning.
    const std::string Refusal = PlanCacheClear(Folder, {}).Refusal;
    if (!Refusal.empty()) {
        ShowMsgDlg(mkWarning, MsgHeightMedium, true,
                   ToStdString(tr("Not a Temporary Files Folder!")),
                   ToStdString(tr("The folder\r\n%1\r\nis %2, which is never used for temporary "
                                  "files.\r\n\r\nPlease choose another folder.")
                                   .arg(ToQString(Folder), ToQString(Refusal))),
                   mbsOK);
        return;
    }
    // Only the dialog's copy takes the folder; AppPrefs gets it on OK.
    EditPrefs.DiskCacheDir = Folder;
    if (RemoteAudio)
        RemoteAudio->CheckCacheFolder();
    lblDiskCacheDir->setText(QString::fromStdString(Folder));
}

void TfrmRemoteAudioDlg::btnClearTempFilesClick() {
    // Without a RemoteAudio object the button does nothing.
    if (RemoteAudio)
        RemoteAudio->ClearCache();
}

void TfrmRemoteAudioDlg::btnOKClick() {
    // The controls are read back into EditPrefs, which becomes AppPrefs; only then is it saved and
    // applied, in that order.
    ReadBackPrefs();
    AppPrefs = EditPrefs;
    const bool Saved = SavePrefs();
    if (ApplyPrefs)
        ApplyPrefs(AppPrefs);
    // The settings stay in force for this run either way; the user must know
    // that they will be gone at the next start.
    if (!Saved)
        WarnPrefsNotSaved();
    accept();
}

void TfrmRemoteAudioDlg::btnDefaultsClick() {
    // A fresh record set to the program's defaults; only its server and cache folder are copied,
    // so the enable box keeps its state and nothing is applied until OK.
    TTxPrefs Defaults;
    SetDefaultPrefs(Defaults);
    EditPrefs.RemoteAudioServer = Defaults.RemoteAudioServer;
    EditPrefs.DiskCacheDir = Defaults.DiskCacheDir;
    txtRAServer->setText(QString::fromStdString(EditPrefs.RemoteAudioServer));
    lblDiskCacheDir->setText(QString::fromStdString(EditPrefs.DiskCacheDir));
}

void TfrmRemoteAudioDlg::showEvent(QShowEvent* Event) {
    // Each show made by the program starts again from AppPrefs, dropping edits left from an
    // earlier Cancel, and centres the dialog on the primary screen's free area. For example, an
    // area of 1920 by 1040 at the origin has its centre at 959, 519; the 420 by 282 dialog's own
    // centre is 209, 140, so it moves to 750, 379.
    if (!Event->spontaneous()) {
        EditPrefs = AppPrefs;
        FillFromPrefs(EditPrefs);
        if (QScreen* Screen = QGuiApplication::primaryScreen())
            move(Screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(Event);
}
