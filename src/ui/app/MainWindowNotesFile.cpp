// The main window's part in moving notes and bookmarks: File menu items that
// export them to and import them from a plain JSON file, and putting them
// back by the references they were made on once the library has changed.
#include "base/MsgDlgTypes.h"
#include "base/Shell.h"
#include "base/TxError.h"
#include "bookmarks/BookmarkList.h"
#include "hadith/CitedReference.h"
#include "hadith/CollectionManager.h"
#include "notes/HadithNotes.h"
#include "reader/NotesExchange.h"
#include "ui/app/MainWindow.h"
#include "ui/controls/SlotGuard.h"

#include <QFileDialog>
#include <QMenu>

// Puts Export and Import just above Exit in the File menu and sets up the file chooser both
// commands share. If no child menu named "mnuFile" exists, it returns before anything is made, so
// ChooseNotesFile stays empty and both commands return at once.
void TfrmMain::BuildNotesFileItems() {
    QMenu* File = mnuMain->findChild<QMenu*>("mnuFile");
    if (!File)
        return;
    QAction* Before = mnuiExit;
    mnuiExportNotes = new QAction(tr("Export &Notes and Bookmarks..."), File);
    mnuiExportNotes->setObjectName("mnuiExportNotes");
    mnuiImportNotes = new QAction(tr("Import Notes and &Bookmarks..."), File);
    mnuiImportNotes->setObjectName("mnuiImportNotes");
    // Just above "Exit".
    File->insertAction(Before, mnuiExportNotes);
    File->insertAction(Before, mnuiImportNotes);
    File->insertSeparator(Before);
    // Save picks the save dialog, otherwise the open dialog. A cancelled dialog gives an empty
    // name, which both callers treat as "do nothing".
    ChooseNotesFile = [this](bool Save) {
        const QString Filter = tr("Notes and bookmarks (*.json);;All files (*)");
        return (Save ? QFileDialog::getSaveFileName(this, tr("Export Notes and Bookmarks"),
                                                    QString(), Filter)
                     : QFileDialog::getOpenFileName(this, tr("Import Notes and Bookmarks"),
                                                    QString(), Filter))
            .toStdString();
    };
    connect(mnuiExportNotes, &QAction::triggered, this,
            Guarded(this, &TfrmMain::ExportNotesAndBookmarks));
    connect(mnuiImportNotes, &QAction::triggered, this,
            Guarded(this, &TfrmMain::ImportNotesAndBookmarks));
}

void TfrmMain::ExportNotesAndBookmarks() {
    // Both the file chooser and the bookmark link are needed. Without either one the command does
    // nothing and shows no message.
    if (!ChooseNotesFile || !Links.ChangeBookmarks)
        return;
    const std::string FileName = ChooseNotesFile(true);
    if (FileName.empty())
        return;
    try {
        // The export runs on the bookmark list that Links.ChangeBookmarks hands to the callback.
        // An ETxError thrown inside it lands in the catch below, which shows its text and skips
        // the success message.
        Links.ChangeBookmarks([&FileName](TBookmarkList& Bookmarks) {
            ::ExportNotesAndBookmarks(FileName, UserNotes, Bookmarks);
        });
    } catch (const ETxError& E) {
        ShowMsgDlg(mkWarning, MsgHeightSmall, true, tr("Not Exported!").toStdString(), E.what(),
                   mbsOK);
        return;
    }
    ShowMsgDlg(mkInformation, MsgHeightSmall, true,
               tr("Notes and Bookmarks Exported").toStdString(),
               tr("Your notes and bookmarks have been written to \"%1\".")
                   .arg(QString::fromStdString(FileName))
                   .toStdString(),
               mbsOK);
}

void TfrmMain::ImportNotesAndBookmarks() {
    if (!ChooseNotesFile || !Links.ChangeBookmarks)
        return;
    const std::string FileName = ChooseNotesFile(false);
    if (FileName.empty())
        return;
    // The counts are declared outside the callback so they are still there for the report after
    // ChangeBookmarks returns.
    TMergeCounts Counts;
    try {
        Links.ChangeBookmarks([&](TBookmarkList& Bookmarks) {
            Counts = ::ImportNotesAndBookmarks(FileName, UserNotes, Bookmarks);
        });
    } catch (const ETxError& E) {
        ShowMsgDlg(mkWarning, MsgHeightMedium, true, tr("Not Imported!").toStdString(), E.what(),
                   mbsOK);
        return;
    }
    ShowMsgDlg(mkInformation, MsgHeightSmall, true,
               tr("Notes and Bookmarks Imported").toStdString(),
               tr("%1 note(s) and %2 bookmark(s) were added; those you had already were left "
                  "as they are.")
                   .arg(Counts.Notes)
                   .arg(Counts.Bookmarks)
                   .toStdString(),
               mbsOK);
    // Notes and bookmarks made on references find their hadiths here too.
    ReattachNotesAndBookmarks();
    // Reattaching redraws only when something moved. This redraw always runs, so newly imported
    // notes appear on the page on show.
    ShowCurrentPage();
}

// Puts each note and bookmark back on the hadith its kept reference now points to. The placer is
// built from the loaded collections. It is called after an import of notes, after a collection
// import and once at start-up.
void TfrmMain::ReattachNotesAndBookmarks() {
    // Without references in the library there is nothing to judge by, and
    // the stores are not even read.
    if (!Links.ChangeBookmarks || LoadedSchemes(HadithCollManager).empty())
        return;
    // The callback fills the report, so it must live outside the try to be read after it.
    TReattachReport Report;
    try {
        Links.ChangeBookmarks([&Report](TBookmarkList& Bookmarks) {
            Report = ReattachByReference(UserNotes, Bookmarks, ReferencePlacer(HadithCollManager));
        });
    } catch (const ETxError& E) {
        ShowMsgDlg(mkWarning, MsgHeightSmall, true, tr("Notes and Bookmarks").toStdString(),
                   E.what(), mbsOK);
        return;
    }
    // An empty message means every item found its place, so no dialog appears.
    if (const std::string Text = UnplacedMessage(Report); !Text.empty())
        ShowMsgDlg(mkWarning, MsgHeightLarge, true,
                   tr("Some Notes or Bookmarks Could Not Be Placed").toStdString(), Text, mbsOK);
    // When nothing moved, the page on show is already right, so no redraw is needed.
    if (Report.Moved > 0)
        ShowCurrentPage();
}
