// The main window's part in managing the library: "Remove Collection" in the
// collections manager, and "Import Hadith Books..." / "Import a Folder of
// Hadith Books..." in the File menu. The core decides what goes and what is
// imported; the window asks, shows the progress and the outcome.
#include "base/AppGlobals.h"
#include "base/MsgDlgTypes.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "hadith/BookBatchImport.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionRemoval.h"
#include "hadith/HadithHelper.h"
#include "reader/ReaderModel.h"
#include "ui/app/MainWindow.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SlotGuard.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>

// Adds the library controls to the main window and carries out what they start.
// BuildLibraryControls puts the Remove Collection button next to OrvButton1 and places two import
// actions at the top of the File menu. A click on the button runs btnRemoveCollClick, which plans
// the removal, asks for confirmation, releases readers, removes the collection, then refreshes the
// trees, the active view and the collections manager. Both menu actions lead to ImportBooks, which
// runs the batch import under a window-modal progress dialog, registers each imported book,
// refreshes the collection tree and ends with ShowBookImportReport. The file choosers
// ChooseBookFiles and ChooseBookFolder are set here and called only if set.
void TfrmMain::BuildLibraryControls() {
    btnRemoveColl = new TOrvButton(tr("Remove Collection"), tabColls);
    btnRemoveColl->setObjectName("btnRemoveColl");
    btnRemoveColl->setMinimumWidth(75);
    btnRemoveColl->setToolTip(tr("Remove the selected collection that you installed."));
    // The button goes, right after OrvButton1, into each box layout under tabColls that holds
    // OrvButton1; if none holds it, the button is parented to tabColls but sits in no layout.
    for (QBoxLayout* Row : tabColls->findChildren<QBoxLayout*>())
        if (Row->indexOf(OrvButton1) >= 0)
            Row->insertWidget(Row->indexOf(OrvButton1) + 1, btnRemoveColl);
    connect(btnRemoveColl, &QPushButton::clicked, this,
            Guarded(this, &TfrmMain::btnRemoveCollClick));
    connect(trvColls, &QTreeWidget::currentItemChanged, this,
            Guarded([this] { UpdateRemoveCollButton(); }));
    // Sets the button's state for the selection already present, since no change signal has
    // arrived yet.
    UpdateRemoveCollButton();

    QMenu* File = mnuMain->findChild<QMenu*>("mnuFile");
    // Without a menu named mnuFile, neither import action nor chooser is created.
    if (!File)
        return;
    // Inserting before a null action appends, so an empty File menu gets both items and the
    // separator at its end; otherwise they go above its first item, in this order.
    QAction* First = File->actions().isEmpty() ? nullptr : File->actions().first();
    mnuiImportBooks = new QAction(tr("&Import Hadith Books..."), File);
    mnuiImportBooks->setObjectName("mnuiImportBooks");
    mnuiImportBookFolder = new QAction(tr("Import a &Folder of Hadith Books..."), File);
    mnuiImportBookFolder->setObjectName("mnuiImportBookFolder");
    File->insertAction(First, mnuiImportBooks);
    File->insertAction(First, mnuiImportBookFolder);
    File->insertSeparator(First);
    ChooseBookFiles = [this] {
        std::vector<std::string> Files;
        for (const QString& F :
             QFileDialog::getOpenFileNames(this, tr("Import Hadith Books"), QString(),
                                           tr("Hadith books (*.json);;All files (*)")))
            Files.push_back(F.toStdString());
        return Files;
    };
    ChooseBookFolder = [this] {
        return QFileDialog::getExistingDirectory(this, tr("Import a Folder of Hadith Books"))
            .toStdString();
    };
    connect(mnuiImportBooks, &QAction::triggered, this, Guarded([this] {
                if (ChooseBookFiles)
                    ImportBooks(ChooseBookFiles());
            }));
    connect(mnuiImportBookFolder, &QAction::triggered, this, Guarded([this] {
                // A cancelled folder dialog yields an empty string, so nothing is imported; a
                // chosen folder is passed as the only element.
                const std::string Folder = ChooseBookFolder ? ChooseBookFolder() : std::string();
                if (!Folder.empty())
                    ImportBooks({Folder});
            }));
}

void TfrmMain::UpdateRemoveCollButton() {
    TTreeNodeRef Node = trvColls->Selected();
    // A node whose data is -1 cannot be removed, so the button is disabled for it and when nothing
    // is selected.
    btnRemoveColl->setEnabled(Node && trvColls->Data(Node) != -1);
}

void TfrmMain::btnRemoveCollClick() {
    TTreeNodeRef Node = trvColls->Selected();
    // The same test as UpdateRemoveCollButton, so a click without a removable selection does
    // nothing.
    if (!Node || trvColls->Data(Node) == -1)
        return;
    const TCollectionRemoval Plan =
        PlanCollectionRemoval(HadithCollManager, trvColls->Caption(Node));
    // A non-empty Refusal stops before any question is asked.
    if (!Plan.Refusal.empty()) {
        ShowMsgDlg(mkWarning, MsgHeightSmall, true, ToStdString(tr("Cannot Remove Collection!")),
                   Plan.Refusal, mbsOK);
        return;
    }
    if (ShowMsgDlg(mkConfirmation, MsgHeightLarge, true, ToStdString(tr("Remove Collection?")),
                   CollectionRemovalQuestion(Plan), mbsYesNo) != mrYes)
        return;
    // Nothing may go on reading the collection once it is freed.
    if (ReleaseCollections)
        ReleaseCollections();
    const TCollectionRemoved Done =
        RemoveInstalledCollection(HadithCollManager, HadithCatHelper, Plan);
    // The views are refreshed only when the collection was actually removed; a Problem can still
    // be reported after either outcome.
    if (Done.Removed) {
        RefillMainTree();
        FillActiveViewList();
        // Chosen again as at start-up: the saved choice is gone, so the
        // built-in English collection.
        if (Done.WasActiveView) {
            const std::string Key = ActiveViewToSelect(true, false, "", AppPrefs.ActiveColl);
            if (!Key.empty())
                ChangeActiveView(Key);
        }
        ShowCollectionsManager();
        // The heading named the collection that is gone.
        lblCollInfo->setText(tr("Hadith Collection Information []"));
        // Its search index goes with it.
        if (Links.CollectionsChanged)
            Links.CollectionsChanged();
    }
    // The title separates a removal that succeeded with a problem from one that failed.
    if (!Done.Problem.empty())
        ShowMsgDlg(
            mkWarning, MsgHeightMedium, true,
            ToStdString(Done.Removed ? tr("Collection Removed") : tr("Cannot Remove Collection!")),
            Done.Problem, mbsOK);
}

void TfrmMain::ImportBooks(const std::vector<std::string>& Chosen) {
    if (Chosen.empty())
        return; // the dialog was cancelled
    const TStringList Files = BookFilesOf(Chosen);
    // The range 0 to 1000 matches the permille passed to Hooks.Progress. The empty cancel text
    // gives no cancel button. With auto close and auto reset off, the dialog stays up at 1000
    // until it is closed after the import.
    QProgressDialog Progress(tr("Importing hadith books..."), QString(), 0, 1000, this);
    Progress.setObjectName("prgImportBooks");
    Progress.setWindowTitle(tr("Import Hadith Books"));
    Progress.setWindowModality(Qt::WindowModal);
    Progress.setMinimumDuration(0);
    Progress.setAutoClose(false);
    Progress.setAutoReset(false);
    Progress.setValue(0);
    // Holds the helper of the last book that registered; only that one is shown after the batch.
    THadithHelper* LastShown = nullptr;
    TBookBatchHooks Hooks;
    Hooks.Progress = [&Progress](int Permille) {
        Progress.setValue(Permille);
        // Keeps the bar moving; the user cannot start anything meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    Hooks.MayReplace = [](const THadithBook& Book, const TStringList& Existing) {
        std::string Text =
            ToStdString(tr("\"%1\" is installed already:\r\n").arg(ToQString(Book.Title)));
        for (const std::string& File : Existing)
            Text += "\r\n" + File.substr(File.rfind('/') + 1);
        Text += ToStdString(tr("\r\n\r\nReplace it with the book being imported?"));
        return ShowMsgDlg(mkConfirmation, MsgHeightLarge, true,
                          ToStdString(tr("Book Already Installed")), Text, mbsYesNo) == mrYes;
    };
    Hooks.Imported = [&LastShown](const THadithBookImport& Import) {
        if (THadithHelper* Shown =
                RegisterImportedBook(Import.Files, HadithCollManager, HadithCatHelper))
            LastShown = Shown;
    };
    // The hooks run during this call and capture Progress and LastShown by reference, so they are
    // valid only while ImportBooks runs.
    const std::vector<TBookImportOutcome> Outcomes =
        ImportHadithBooks(Files, UserDataFolder(), Hooks);
    Progress.close();
    // The tree is refilled only if at least one book registered.
    if (LastShown) {
        HadithCollManager.FillCollectionTree(*trvColls, true);
        ShowImportedCollection(LastShown->CollectionName());
    }
    ShowBookImportReport(
        Outcomes.empty() ? ToStdString(tr("No hadith book (*.json) was found in what you chose."))
                         : BookBatchReport(Outcomes));
}

void TfrmMain::ShowBookImportReport(const std::string& Report) {
    QDialog Dlg(this);
    Dlg.setObjectName("frmBookImportReport");
    Dlg.setWindowTitle(tr("Import Hadith Books"));
    // The layout, text box and buttons are parented to Dlg, so they are deleted with it when this
    // function returns.
    auto* Layout = new QVBoxLayout(&Dlg);
    auto* Text = new QPlainTextEdit(&Dlg);
    Text->setObjectName("memImportReport");
    Text->setAccessibleName(tr("What was imported"));
    Text->setReadOnly(true);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString Lines = QString::fromStdString(Report);
    // The report uses CR LF line ends; they are turned into single line breaks for the text box.
    Lines.replace("\r\n", "\n");
    Text->setPlainText(Lines);
    Layout->addWidget(Text);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &Dlg);
    connect(Buttons, &QDialogButtonBox::accepted, &Dlg, &QDialog::accept);
    Layout->addWidget(Buttons);
    Dlg.resize(640, 320);
    // Blocks until OK is pressed or the dialog is closed.
    Dlg.exec();
}
