/*
 * The bookmarks window: a banner, a three-column list and a row of buttons, with the records held
 * in FBookmarks and read from the main bookmarks file on the first show. Each change to the
 * records is followed by RefreshList, which rebuilds every item from FBookmarks and stores the
 * record's index on it, so the list's item indices and the record indices agree after every
 * rebuild. Going to a bookmark passes its target out through the ShowTerm, ShowBookmarkedSearch
 * and ShowGroupHadith callbacks, and only when they are set. The event filter adds the keyboard
 * and click-to-rename behaviour to the list. ShowFrom moves the window under a modal owner, and
 * Release moves it back to the top level when that owner hides.
 */
#include "ui/bookmarks/BookmarksWindow.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "hadith/CitedReference.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvListView.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The Name column's starting width, and also the least it keeps when RefreshList fits the column
// to its names.
constexpr int NameColumnWidth = 80;

// Where each item's record sits in the list, so a sort by a column can put
// the records in the order the view shows.
constexpr int RecordRole = TOrvListView::DataRole + 1;

// Width bounds of the window; the minimum can grow once the layout is built, so that every button
// fits.
constexpr int MinWidth = 440;
constexpr int MaxWidth = 616;
constexpr int MinHeight = 220;
constexpr int BannerHeight = 28;

// Text is taken by value, so replace edits a copy and the caller's string is left unchanged.
QString Hint(QString Text) {
    // The hints break their lines with CR LF; a tooltip wants a plain LF.
    return Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The object name set here lets findChild find the button by name.
TOrvButton* MakeButton(const char* Name, const QString& Caption, const QString& HintText,
                       QWidget* Parent) {
    auto* Button = new TOrvButton(Caption, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setToolTip(Hint(HintText));
    return Button;
}

// Only marked for translation here; it is translated where it is used, through tr(FileFilter) in
// the TfrmBookmarks context.
const char* const FileFilter =
    QT_TRANSLATE_NOOP("TfrmBookmarks", "Corvale Bookmarks (*.cbk);;All files (*)");

} // namespace

TfrmBookmarks::TfrmBookmarks(QWidget* Parent) : TfrmBookmarksBase(Parent) {
    setObjectName("frmBookmarks");
    setWindowTitle(tr("Bookmarks"));
    setWindowFlags(windowFlags() | Qt::Tool);
    setMinimumSize(MinWidth, MinHeight);
    setMaximumWidth(MaxWidth);
    // The starting size lies between MinWidth and MaxWidth; it may still be widened below.
    resize(520, 300);
    // The black window background shows only because autofill is turned on as well.
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    setPalette(Pal);
    setAutoFillBackground(true);
    CloseOnEscape(this);

    spnlBanner = new TSchemePanel(this, AppPrefs.ColorScheme);
    spnlBanner->setObjectName("spnlBanner");
    spnlBanner->setFixedHeight(BannerHeight);
    lblBanner = new QLabel(tr("My Bookmarks"), spnlBanner);
    lblBanner->setObjectName("lblBanner");
    QFont BannerFont = lblBanner->font();
    BannerFont.setBold(true);
    lblBanner->setFont(BannerFont);
    QPalette BannerPal = lblBanner->palette();
    BannerPal.setColor(QPalette::WindowText, Qt::white);
    lblBanner->setPalette(BannerPal);
    auto* BannerLayout = new QHBoxLayout(spnlBanner);
    BannerLayout->setContentsMargins(8, 0, 8, 0);
    BannerLayout->addWidget(lblBanner);

    lsvBookmarks = new TOrvListView(this);
    lsvBookmarks->setObjectName("lsvBookmarks");
    // The list takes the banner's translated text as its accessible name.
    lsvBookmarks->setAccessibleName(lblBanner->text());
    lsvBookmarks->AddColumn(tr("Name"), NameColumnWidth);
    lsvBookmarks->AddColumn(tr("Type"), 140);
    lsvBookmarks->AddColumn(tr("Description"), 265);

    btnGo = MakeButton("btnGo", tr("Go"), tr("Goto Bookmark."), this);
    // The default button answers Return in the window; inside the list, Return is caught first by
    // the event filter.
    btnGo->setDefault(true);
    btnDelete = MakeButton("btnDelete", tr("Delete"), tr("Delete Bookmark."), this);
    btnImport = MakeButton("btnImport", tr("Import Bookmarks"),
                           tr("Import Bookmarks from a file\r\ninto your collection."), this);
    btnExport = MakeButton("btnExport", tr("Export Bookmarks"),
                           tr("Export your Bookmark collection\r\nto a file."), this);
    btnClearAll = MakeButton("btnClearAll", tr("Clear All"),
                             tr("Delete all Bookmarks in your collection."), this);
    btnClose = MakeButton("btnClose", tr("Close"), tr("Close the Bookmarks window."), this);
    // Set here and again on every show, because the preference can change while the window exists.
    btnClose->setVisible(AppPrefs.BookmarksCloseButton);

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(btnGo);
    Buttons->addWidget(btnDelete);
    Buttons->addStretch(1);
    Buttons->addWidget(btnImport);
    Buttons->addWidget(btnExport);
    Buttons->addWidget(btnClearAll);
    Buttons->addWidget(btnClose);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 6);
    Layout->addWidget(spnlBanner);
    auto* Body = new QVBoxLayout;
    Body->setContentsMargins(6, 0, 6, 0);
    Body->addWidget(lsvBookmarks, 1);
    Body->addLayout(Buttons);
    Layout->addLayout(Body, 1);
    // A translation may need more room than the English texts: the window
    // never starts narrower than its buttons.
    setMinimumWidth(std::max(minimumWidth(), Layout->minimumSize().width()));
    // expandedTo with a height of 0 only ever widens. For example, with a minimum width of 560, a
    // size of 520x300 becomes 560x300.
    resize(size().expandedTo(QSize(minimumWidth(), 0)));

    connect(lsvBookmarks, &QTreeWidget::itemSelectionChanged, this,
            Guarded(this, &TfrmBookmarks::UpdateBookmarkButtons));
    // Stopping the edit timer keeps the first click of a double-click from opening the name for
    // editing.
    connect(lsvBookmarks, &QTreeWidget::itemDoubleClicked, this, Guarded([this] {
                FEditTimer.stop();
                GoToBookmark();
            }));
    connect(lsvBookmarks, &TOrvListView::OnEdited, this,
            Guarded(this, &TfrmBookmarks::lsvBookmarksEdited));
    // Runs after the view's own handler has sorted the items.
    connect(lsvBookmarks->header(), &QHeaderView::sectionClicked, this,
            Guarded(this, &TfrmBookmarks::lsvBookmarksColumnClick));
    connect(btnGo, &QPushButton::clicked, this, Guarded(this, &TfrmBookmarks::GoToBookmark));
    connect(btnDelete, &QPushButton::clicked, this, Guarded(this, &TfrmBookmarks::btnDeleteClick));
    connect(btnImport, &QPushButton::clicked, this, Guarded(this, &TfrmBookmarks::btnImportClick));
    connect(btnExport, &QPushButton::clicked, this, Guarded(this, &TfrmBookmarks::btnExportClick));
    connect(btnClearAll, &QPushButton::clicked, this,
            Guarded(this, &TfrmBookmarks::btnClearAllClick));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Key events go to the list itself, and mouse presses to its viewport, so the filter watches
    // both.
    lsvBookmarks->installEventFilter(this);
    lsvBookmarks->viewport()->installEventFilter(this);

    // On timeout the name is opened for editing only if the clicked item is still the selected
    // one.
    FEditTimer.setSingleShot(true);
    connect(&FEditTimer, &QTimer::timeout, this, Guarded([this] {
        if (FEditIndex >= 0 && FEditIndex == lsvBookmarks->SelectedIndex())
            lsvBookmarks->EditCaption(FEditIndex);
    }));

    // Tells the owner, through SetBusyState when it is set, while the list is working.
    FBookmarks.OnWorking = [this](bool Working) {
        if (SetBusyState)
            SetBusyState(Working ? bsWorking : bsIdle);
    };
    // File choice goes through these std::function members, which are checked for being empty
    // before each use.
    ChooseImportFile = [this] { return RunFileDialog(false); };
    ChooseExportFile = [this] { return RunFileDialog(true); };
    FormCreate();
}

// The double-click interval plus 100 ms, for example 400 ms becomes 500 ms. A second click
// therefore lands before the timer fires, and its double-click event stops the timer.
int TfrmBookmarks::EditDelayMs() {
    return QApplication::doubleClickInterval() + 100;
}

void TfrmBookmarks::FormCreate() {
    // The kind names are the constant BookmarkKindNames table and
    // BookmarksLoaded starts false in the list: nothing is read until the
    // window first shows or a bookmark is added.
    UpdateBookmarkButtons();
}

// Shows coming from the window system, such as a restore, are spontaneous and skip FormShow.
void TfrmBookmarks::showEvent(QShowEvent* Event) {
    TfrmBookmarksBase::showEvent(Event);
    if (!Event->spontaneous())
        FormShow();
}

// The scheme and the close button are refreshed on every show; the file is loaded only while the
// list reports it as not yet loaded.
void TfrmBookmarks::FormShow() {
    spnlBanner->SetScheme(AppPrefs.ColorScheme);
    btnClose->setVisible(AppPrefs.BookmarksCloseButton);
    if (!FBookmarks.BookmarksLoaded()) {
        FBookmarks.LoadMainFile();
        RefreshList(-1);
    }
    UpdateBookmarkButtons();
}

// Signals are blocked so that clearing and refilling do not fire itemSelectionChanged; the buttons
// are updated once at the end instead. Selected is handed as-is to SetSelectedIndex after the
// rebuild.
void TfrmBookmarks::RefreshList(int Selected) {
    const QSignalBlocker Blocker(lsvBookmarks);
    lsvBookmarks->clear();
    for (int i = 0; i < FBookmarks.Count(); ++i) {
        const TBookmark& B = FBookmarks.Item(i);
        // Texts go in column by column: a bar in a name is only a character.
        auto* Item = new QTreeWidgetItem(lsvBookmarks);
        // DataRole carries the kind, and RecordRole carries i, the record's index at this rebuild.
        Item->setData(0, TOrvListView::DataRole, QVariant::fromValue<qintptr>(B.Kind));
        Item->setData(0, RecordRole, i);
        Item->setText(0, QString::fromStdString(B.Name));
        // B.Kind indexes the kind name table directly, so it must lie within that table's range.
        Item->setText(1, QString::fromLatin1(BookmarkKindNames[B.Kind]));
        Item->setText(2, QString::fromStdString(B.Description));
    }
    // The names are never cut: their column grows to the longest one.
    lsvBookmarks->resizeColumnToContents(0);
    // For example, if the longest name needs 60 px the column stays at 80; if it needs 150 it gets
    // 150.
    lsvBookmarks->setColumnWidth(0, std::max(NameColumnWidth, lsvBookmarks->columnWidth(0)));
    lsvBookmarks->SetSelectedIndex(Selected);
    UpdateBookmarkButtons();
}

void TfrmBookmarks::UpdateBookmarkButtons() {
    const bool Selected = lsvBookmarks->SelectedIndex() >= 0;
    btnDelete->setEnabled(Selected);
    btnGo->setEnabled(Selected);
}

// The selection is read before Add and handed back to RefreshList. Which message appears depends
// on whether the file could be written.
void TfrmBookmarks::AddAndReport(const TBookmark& Bookmark) {
    const int Selected = lsvBookmarks->SelectedIndex();
    FBookmarks.Add(Bookmark);
    // The list shows the new bookmark even when the file cannot be written.
    RefreshList(Selected);
    if (FBookmarks.SaveMainFile())
        ShowMsgDlg(mkInformation, MsgHeightSmall, true, ToStdString(tr("Bookmark Added!")),
                   ToStdString(tr("Bookmark (%1), has been added to your collection.")
                                   .arg(ToQString(Bookmark.Description))),
                   mbsOK);
    else
        ShowMsgDlg(
            mkWarning, MsgHeightMedium, true, ToStdString(tr("Bookmark Not Saved!")),
            ToStdString(tr("Bookmark (%1), has been added to your list, but your bookmarks file "
                           "has not been written.\r\n\r\nThe bookmark is kept only until %2 "
                           "ends.")
                            .arg(ToQString(Bookmark.Description), ToQString(AppTitle))),
            mbsOK);
}

void TfrmBookmarks::AddGlossBookmark(const std::string& Term) {
    AddAndReport(MakeGlossBookmark(Term));
}

void TfrmBookmarks::AddSearchBookmark(const std::string& SearchText, int Chapter, bool Restricted,
                                      const std::string& ViewKey) {
    AddAndReport(MakeSearchBookmark(SearchText, Chapter, Restricted, ViewKey));
}

void TfrmBookmarks::AddHadithBookmark(const std::string& GroupLinkKey) {
    // The reference the hadith carries goes with it, so the bookmark finds
    // its hadith again after a new import numbers the collection otherwise.
    AddAndReport(MakeHadithBookmark(
        GroupLinkKey, KeptReference(HadithCollManager, LinkKeyGroup(GroupLinkKey),
                                    LinkKeyNumber(GroupLinkKey), HadithCollManager.ActiveView())));
}

// TRefresh's destructor rebuilds the list both when Change returns and when it throws; the
// exception still reaches the caller.
void TfrmBookmarks::ChangeBookmarks(const std::function<void(TBookmarkList&)>& Change) {
    // Shown again also when the change fails half-way.
    struct TRefresh {
        TfrmBookmarks& Window;
        ~TRefresh() { Window.RefreshList(-1); }
    } Refresh{*this};
    Change(FBookmarks);
}

void TfrmBookmarks::ShowFrom(QWidget* Owner) {
    // A modal window blocks every window that is not its own.
    if (Owner && Owner != FOwner && Owner->isVisible() && Owner->isModal()) {
        // A window already under another owner is detached from it first.
        Release();
        // The geometry is read before setParent and put back afterwards, so the window keeps its
        // place on screen.
        const QRect Place = geometry();
        setParent(Owner, windowFlags());
        setGeometry(Place);
        FOwner = Owner;
        // Lets the event filter see the owner's Hide event and call Release.
        Owner->installEventFilter(this);
    }
    show();
    raise();
    activateWindow();
}

// setParent hides a widget, so a window that was visible is shown again after returning to the top
// level.
void TfrmBookmarks::Release() {
    if (!FOwner)
        return;
    FOwner->removeEventFilter(this);
    FOwner = nullptr;
    const bool Visible = isVisible();
    const QRect Place = geometry();
    setParent(nullptr, windowFlags());
    setGeometry(Place);
    if (Visible)
        show();
}

// Bounds are checked against FBookmarks as well as the selection. BookmarkTarget decodes the
// record, and a None target does nothing.
void TfrmBookmarks::GoToBookmark() {
    const int Index = lsvBookmarks->SelectedIndex();
    if (Index < 0 || Index >= FBookmarks.Count())
        return;
    const TBookmarkTarget Target = BookmarkTarget(FBookmarks.Item(Index));
    switch (Target.Kind) {
    case TBookmarkTarget::GlossTerm:
        if (ShowTerm)
            ShowTerm(Target.Text);
        break;
    case TBookmarkTarget::Search:
        if (ShowBookmarkedSearch)
            ShowBookmarkedSearch(Target.Text, Target.Number, Target.Restricted, Target.ViewKey);
        break;
    case TBookmarkTarget::Hadith:
        if (ShowGroupHadith)
            ShowGroupHadith(Target.Text, Target.Number);
        break;
    case TBookmarkTarget::None:
        break;
    }
}

void TfrmBookmarks::DeleteBookmark() {
    const int Index = lsvBookmarks->SelectedIndex();
    if (Index < 0 || Index >= FBookmarks.Count())
        return;
    const std::string Description = FBookmarks.Item(Index).Description;
    // Asks for confirmation, and deletes only on Yes.
    const int Answer =
        ShowMsgDlg(mkConfirmation, MsgHeightSmall, true, ToStdString(tr("Delete Bookmark?")),
                   ToStdString(tr("Delete Bookmark %1 from your collection?\r\n\r\nAre you sure?")
                                   .arg(ToQString(Description))),
                   mbsYesNo);
    if (Answer == mrYes) {
        FBookmarks.Delete(Index);
        RefreshList(-1);
    }
    // The main file is saved after either answer.
    FBookmarks.SaveMainFile();
}

// Rename returns the name it kept, and that name is written back into column 0. The item therefore
// shows what was stored, even if it differs from what was typed.
void TfrmBookmarks::lsvBookmarksEdited(int Index, const QString& NewCaption) {
    if (Index < 0 || Index >= FBookmarks.Count())
        return;
    const std::string Kept = FBookmarks.Rename(Index, NewCaption.toStdString());
    if (QTreeWidgetItem* Item = lsvBookmarks->Item(Index))
        Item->setText(0, QString::fromStdString(Kept));
    FBookmarks.SaveMainFile();
}

// Runs after the view's own sort. The RecordRole values are read in view order: a view showing
// records 2, 0, 1 gives Order {2, 0, 1}. Reorder puts FBookmarks in that order, and RefreshList
// then numbers the items 0 to n-1 again, so the sorted view index still selects the same bookmark.
void TfrmBookmarks::lsvBookmarksColumnClick() {
    std::vector<int> Order;
    int Selected = lsvBookmarks->SelectedIndex();
    for (int i = 0; i < lsvBookmarks->Count(); ++i)
        Order.push_back(lsvBookmarks->Item(i)->data(0, RecordRole).toInt());
    FBookmarks.Reorder(Order);
    RefreshList(Selected);
}

void TfrmBookmarks::btnImportClick() {
    if (ShowMsgDlg(
            mkConfirmation, MsgHeightSmall, true, ToStdString(tr("Import into your Bookmarks?")),
            ToStdString(tr("This process will import all bookmarks from a seperate file into your "
                           "collection.\r\n\r\nDo you want to continue?")),
            mbsYesNo) != mrYes)
        return;
    const std::string FileName = ChooseImportFile ? ChooseImportFile() : std::string();
    // An empty name means the dialog was cancelled, or no chooser is set.
    if (FileName.empty())
        return;
    const int Selected = lsvBookmarks->SelectedIndex();
    const bool Imported = FBookmarks.ImportBookmarks(FileName);
    if (Imported)
        RefreshList(Selected);
    // The notes exported with these bookmarks come along.
    if (Imported && FileExists(NotesFileBeside(FileName)))
        UserNotes.ImportNotes(NotesFileBeside(FileName));
}

void TfrmBookmarks::btnExportClick() {
    if (ShowMsgDlg(
            mkConfirmation, MsgHeightSmall, true, ToStdString(tr("Export your Bookmarks?")),
            ToStdString(
                tr("This process will export all bookmarks in your collection to a seperate "
                   "file for back-up, or to share with others.\r\n\r\nDo you want to continue?")),
            mbsYesNo) != mrYes)
        return;
    const std::string FileName = ChooseExportFile ? ChooseExportFile() : std::string();
    if (FileName.empty())
        return;
    // The bookmarks file is written first, so the throw below comes only after it.
    FBookmarks.ExportBookmarks(FileName);
    // The notes go into a file of their own beside it: the bookmark file
    // stays as every reader of it expects.
    if (!UserNotes.ExportNotes(NotesFileBeside(FileName)))
        throw ETxError(
            ToStdString(tr("Cannot write \"%1\"").arg(ToQString(NotesFileBeside(FileName)))));
}

void TfrmBookmarks::btnClearAllClick() {
    if (ShowMsgDlg(
            mkConfirmation, MsgHeightMedium, true, ToStdString(tr("Delete All Bookmarks?")),
            ToStdString(
                tr("This will delete All bookmarks in your collection.\r\n\r\nIt is recommended "
                   "that you first backup (export your bookmarks to a file) before clearing your "
                   "current collection.\r\n\r\nDo you wish to continue, and clear All "
                   "bookmarks?")),
            mbsYesNo) != mrYes)
        return;
    FBookmarks.ClearBookmarks();
    RefreshList(-1);
}

// In save mode a new file name is accepted, while open mode requires an existing file. The cbk
// suffix is added when none is typed. The result is empty when the dialog is cancelled or no file
// is selected.
std::string TfrmBookmarks::RunFileDialog(bool Save) {
    QFileDialog Dialog(this, Save ? tr("Select Bookmarks file to Export to")
                                  : tr("Select Bookmarks file to Import"));
    Dialog.setNameFilter(tr(FileFilter));
    Dialog.setDefaultSuffix("cbk");
    Dialog.selectFile("Bookmarks.cbk");
    if (Save) {
        Dialog.setAcceptMode(QFileDialog::AcceptSave);
        Dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        Dialog.setAcceptMode(QFileDialog::AcceptOpen);
        Dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::string();
    return Dialog.selectedFiles().first().toStdString();
}

bool TfrmBookmarks::eventFilter(QObject* Watched, QEvent* Event) {
    // Before the owner's child windows go with it.
    if (Watched == FOwner && Event->type() == QEvent::Hide) {
        Release();
        return false;
    }
    // Keys are left to the editor while a name is being edited.
    if (Watched == lsvBookmarks && !lsvBookmarks->IsEditing()) {
        if (Event->type() == QEvent::KeyRelease) {
            auto* Key = static_cast<QKeyEvent*>(Event);
            // Acting on the release and skipping auto-repeat means that holding Delete down
            // triggers only once.
            if (Key->key() == Qt::Key_Delete && !Key->isAutoRepeat()) {
                btnDeleteClick();
                return true;
            }
        } else if (Event->type() == QEvent::KeyPress) {
            auto* Key = static_cast<QKeyEvent*>(Event);
            switch (Key->key()) {
            case Qt::Key_F2:
                lsvBookmarks->EditCaption(lsvBookmarks->SelectedIndex());
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                GoToBookmark();
                return true;
            default:
                break;
            }
        }
    }
    if (Watched == lsvBookmarks->viewport()) {
        // A click on the bookmark that was already selected opens its name for
        // editing once no double-click follows.
        if (Event->type() == QEvent::MouseButtonPress) {
            auto* Mouse = static_cast<QMouseEvent*>(Event);
            QTreeWidgetItem* Hit = lsvBookmarks->itemAt(Mouse->position().toPoint());
            FEditTimer.stop();
            // Only a left press on an item that is already selected, while no edit is running,
            // arms the rename.
            FPressOnSelected = Mouse->button() == Qt::LeftButton && Hit && Hit->isSelected() &&
                               !lsvBookmarks->IsEditing();
            // The top-level index of the item under the press, or -1 when the press hits empty
            // space.
            FEditIndex = Hit ? lsvBookmarks->indexOfTopLevelItem(Hit) : -1;
        } else if (Event->type() == QEvent::MouseButtonRelease) {
            // The rename timer starts only on a release that follows an armed press.
            if (FPressOnSelected)
                FEditTimer.start(EditDelayMs());
            FPressOnSelected = false;
        } else if (Event->type() == QEvent::MouseButtonDblClick) {
            FEditTimer.stop();
            FPressOnSelected = false;
        }
    }
    // Every event goes on to the base class, including those handled above that were not consumed.
    return TfrmBookmarksBase::eventFilter(Watched, Event);
}
