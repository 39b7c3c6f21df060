// The language assistant's import of a hadith book (JSON) into the user's
// collections.
#include "base/AppGlobals.h"
#include "base/MsgDlgTypes.h"
#include "base/Shell.h"
#include "base/TxError.h"
#include "hadith/BookImport.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvTreeView.h"
#include "ui/controls/QtText.h"
#include "ui/windows/AssistantWindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressBar>

// Adds the import button and a hidden progress bar to the page's column. It also sets
// ChooseBookFiles, the file chooser that btnImportBookClick calls. That handler does nothing while
// the chooser is unset, and another chooser can be put in its place.
void TfrmAssistantDlg::AddBookImportControls(QWidget* Page, QBoxLayout* Column) {
    btnImportBook = new TOrvButton(tr("Import a hadith book (JSON)..."), Page);
    btnImportBook->setObjectName("btnImportBook");
    Column->addWidget(btnImportBook);
    prgImportBook = new QProgressBar(Page);
    prgImportBook->setObjectName("prgImportBook");
    prgImportBook->setAccessibleName(tr("Import progress"));
    // The range 0 to 1000 matches the permille value of the import's progress callback: 250 fills
    // a quarter of the bar.
    prgImportBook->setRange(0, 1000);
    prgImportBook->setTextVisible(false);
    prgImportBook->hide();
    Column->addWidget(prgImportBook);
    ChooseBookFiles = [this] {
        std::vector<std::string> Files;
        for (const QString& File : QFileDialog::getOpenFileNames(
                 this, tr("Import a Hadith Book"), QString(),
                 tr("Hadith book or its editions (*.json);;All files (*)")))
            Files.push_back(File.toStdString());
        return Files;
    };
}

void TfrmAssistantDlg::btnImportBookClick() {
    if (!ChooseBookFiles)
        return;
    const std::vector<std::string> Files = ChooseBookFiles();
    // An empty list, as from a cancelled dialog, ends here before any control changes.
    if (Files.empty())
        return;
    prgImportBook->setValue(0);
    prgImportBook->show();
    btnImportBook->setEnabled(false);
    THadithBookImport Import;
    THadithHelper* Shown = nullptr;
    std::string Failure;
    // A book installed already is replaced only when the user says so.
    bool Declined = false;
    // The refusal is kept in Declined so that it can be told apart from a finished import once
    // ImportHadithBookFiles returns. Any answer but mrYes, including closing the message, counts
    // as No.
    const auto MayReplace = [&Declined](const THadithBook& Book, const TStringList&) {
        Declined = ShowMsgDlg(mkConfirmation, MsgHeightSmall, true,
                              ToStdString(tr("Book Already Installed")),
                              ToStdString(tr("\"%1\" is installed already.\r\n\r\nReplace it with "
                                             "the book being imported?")
                                              .arg(ToQString(Book.Title))),
                              mbsYesNo) != mrYes;
        return !Declined;
    };
    try {
        Import = ImportHadithBookFiles(
            Files, UserDataFolder(),
            [this](int Permille) {
                prgImportBook->setValue(Permille);
                // Keeps the bar moving; the user cannot start anything meanwhile.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            MayReplace);
        // After a refusal the controls are restored and the handler returns with no message and
        // nothing registered.
        if (Declined) {
            prgImportBook->hide();
            btnImportBook->setEnabled(true);
            return;
        }
        // A null result means the written collections could not be loaded. It becomes a Failure
        // and the handler returns before Shown is dereferenced below.
        Shown = RegisterImportedBook(Import.Files, HadithCollManager, HadithCatHelper);
        if (!Shown)
            Failure = ToStdString(tr("The collections written for this book could not be loaded."));
    } catch (const ETxError& E) {
        Failure = E.what();
    }
    // Reached both after a failure and after success, so the bar is hidden and the button enabled
    // again before any message shows.
    prgImportBook->hide();
    btnImportBook->setEnabled(true);
    if (!Failure.empty()) {
        ShowMsgDlg(
            mkWarning, MsgHeightMedium, true, ToStdString(tr("Import Failed!")),
            ToStdString(
                tr("The hadith book could not be imported:\r\n\r\n%1").arg(ToQString(Failure))),
            mbsOK);
        return;
    }
    // Both collection trees are refilled; the second argument is true only for trvColls2.
    for (TOrvTreeView* Tree : {trvColls, trvColls2})
        HadithCollManager.FillCollectionTree(*Tree, Tree == trvColls2);
    // Shown is not null here, since a null result set Failure and returned above.
    if (ShowImportedCollection)
        ShowImportedCollection(Shown->CollectionName());
    ShowMsgDlg(mkInformation, MsgHeightMedium, true, ToStdString(tr("Hadith Book Imported!")),
               BookImportSummary(Import) +
                   ToStdString(tr("\r\n\r\nIt is now the \"Active View\".")),
               mbsOK);
}
