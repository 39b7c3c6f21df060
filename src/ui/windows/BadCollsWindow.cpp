/*
 * Lists the collection files that the collection manager reports as damaged and lets the user
 * delete their own. The constructor builds the banner, the warning text, the list and the buttons
 * from the shared dialog helpers. Each time the window is shown, showEvent calls FormShow, which
 * refills the list. Entries for files that ship with the program get a note appended and never
 * enable deleting. btnDeleteClick hands the listed names, the user's damaged names and the user
 * data folder to DeleteBadCollectionFiles, then keeps only the noted entries.
 */
#include "ui/windows/BadCollsWindow.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "hadith/CollectionManager.h"
#include "windows/BadCollFiles.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/windows/DialogLook.h"

#include <QLabel>
#include <QListWidget>

using namespace AuxWindows;

namespace {
constexpr int ClientWidth = 462;
constexpr int ClientHeight = 276;

// The damaged files found in the user's folder, by bare name.
TStringList UserBadCollections() {
    // The manager's names and files are parallel lists matched by position, and the loop stops at
    // the shorter one. Example: with 3 names and 2 files, only the first two names are checked and
    // the third is dropped.
    TStringList Result;
    const TStringList& Names = HadithCollManager.BadCollections();
    const TStringList& Files = HadithCollManager.BadCollectionFiles();
    for (size_t I = 0; I < Names.size() && I < Files.size(); ++I)
        if (IsUserCollectionFile(Files[I]))
            Result.push_back(Names[I]);
    return Result;
}
} // namespace

TfrmBadCollsDlg::TfrmBadCollsDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmBadCollsDlg");
    SetUpDialog(this, ClientWidth, ClientHeight, tr("Warning!"));
    spnlName = MakeBanner(this, ClientWidth, QStringLiteral("lblWinName"),
                          tr("Damaged Hadith Collections"), lblWinName);

    const TWarningBody Body = MakeWarningBody(
        this, ClientWidth, ClientHeight, tr("Damaged Hadith Collection Files"),
        tr("One or more External Hadith Collections files in your Tarvix folder are damaged. "
           "They have not been loaded.\r\n\r\nIt is recommended that you delete the faulty "
           "files and obtain new copies of these Hadith Collections..."),
        92, tr("Damaged Installed Collection Files: -"), QStringLiteral("lbxBadColls"));
    lblHeading = Body.Heading;
    lblMessage = Body.Message;
    lbxBadColls = Body.List;
    btnOK = Body.OK;
    auto* ButtonPanel = Body.ButtonPanel;
    btnDelete = new TOrvButton(tr("Delete Files"), ButtonPanel);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setGeometry(4, 44, 90, 25);
    // Guarded wraps the member handler, so the click runs through the same guard as the other
    // slots in these windows.
    connect(btnDelete, &QPushButton::clicked, this,
            Guarded(this, &TfrmBadCollsDlg::btnDeleteClick));
}

void TfrmBadCollsDlg::FormShow() {
    spnlName->SetScheme(AppPrefs.ColorScheme);
    // The list is rebuilt from scratch each time the window is shown, so an earlier delete or a
    // new load result is reflected.
    lbxBadColls->clear();
    bool AnyDeletable = false;
    const TStringList& Names = HadithCollManager.BadCollections();
    const TStringList& Files = HadithCollManager.BadCollectionFiles();
    for (size_t I = 0; I < Names.size(); ++I) {
        // Files that ship with the program are not the user's to delete.
        if (I < Files.size() && !IsUserCollectionFile(Files[I])) {
            auto* Item =
                new QListWidgetItem(QString::fromStdString(Names[I] + InstallationFileNote));
            Item->setToolTip(QString::fromUtf8(InstallationFileHint));
            lbxBadColls->addItem(Item);
            continue;
        }
        lbxBadColls->addItem(QString::fromStdString(Names[I]));
        AnyDeletable = true;
    }
    // The button is disabled when every entry belongs to the installation or the list is empty.
    btnDelete->setEnabled(AnyDeletable);
}

void TfrmBadCollsDlg::btnDeleteClick() {
    TStringList Entries;
    for (int I = 0; I < lbxBadColls->count(); ++I)
        Entries.push_back(lbxBadColls->item(I)->text().toStdString());
    // Every list text is passed, including installation entries that carry the note suffix,
    // alongside the user-only names worked out from the manager.
    DeleteBadCollectionFiles(Entries, UserBadCollections(), UserDataFolder());
    // What belongs to the installation stays listed.
    for (int I = lbxBadColls->count() - 1; I >= 0; --I)
        if (!lbxBadColls->item(I)->text().endsWith(QString::fromUtf8(InstallationFileNote)))
            delete lbxBadColls->takeItem(I);
    btnDelete->setEnabled(false);
}

void TfrmBadCollsDlg::showEvent(QShowEvent* Event) {
    // Refilling before the base class handles the event means the list is current when the window
    // first paints.
    FormShow();
    QDialog::showEvent(Event);
}
