// The main window's part in the user's notes: "Add Note..." beside B+ and in
// the Edit menu, for the hadith on screen.
#include "base/MsgDlgTypes.h"
#include "base/Shell.h"
#include "hadith/CitedReference.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"
#include "notes/HadithNotes.h"
#include "ui/app/MainWindow.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SlotGuard.h"

#include <QBoxLayout>
#include <QMenu>

void TfrmMain::BuildNoteControls() {
    btnNote = new TOrvButton(tr("Add Note..."), pnlNav);
    btnNote->setObjectName("btnNote");
    btnNote->setToolTip(tr("Add or edit your note on this hadith."));
    btnNote->setEnabled(false);
    if (auto* Row = qobject_cast<QBoxLayout*>(pnlNav->layout()))
        Row->insertWidget(Row->indexOf(btnBookmark) + 1, btnNote);
    // The Edit menu follows File; another part of the window may have made it.
    QMenu* Edit = mnuMain->findChild<QMenu*>("mnuEdit");
    if (!Edit) {
        Edit = new QMenu(tr("&Edit"), mnuMain);
        Edit->setObjectName("mnuEdit");
        const QList<QAction*> Menus = mnuMain->actions();
        mnuMain->insertMenu(Menus.size() > 1 ? Menus[1] : nullptr, Edit);
    }
    if (!Edit->isEmpty())
        Edit->addSeparator();
    mnuiAddNote = Edit->addAction(tr("Add &Note..."));
    mnuiAddNote->setObjectName("mnuiAddNote");
    mnuiAddNote->setEnabled(false);
    connect(btnNote, &QPushButton::clicked, this, Guarded(this, &TfrmMain::btnNoteClick));
    connect(mnuiAddNote, &QAction::triggered, this, Guarded(this, &TfrmMain::btnNoteClick));
    BuildNotesFileItems();
}

void TfrmMain::btnNoteClick() {
    THadithHelper* Active = HadithCollManager.ActiveView();
    if (!Reading.HadithPageShown() || !Active || !Links.EditNote)
        return;
    const int N = Reading.ShownHadith();
    const std::string Key = GroupLinkKey(Active->CollectionID(), N);
    const std::optional<std::string> Text =
        Links.EditNote(ToStdString(tr("My note on %1 of %2 (shown in every language of the group)")
                                       .arg(ToQString(HadithLabel(N, THadithLabelForm::Headed)),
                                            ToQString(Active->CollectionID()))),
                       UserNotes.Note(Key));
    if (!Text)
        return;
    // The reference the hadith carries is kept with the note, so the note
    // finds its hadith again after a new import numbers the group otherwise.
    if (!UserNotes.SetNote(Key, *Text,
                           KeptReference(HadithCollManager, Active->CollectionID(), N, Active))) {
        ShowMsgDlg(
            mkWarning, MsgHeightSmall, true, ToStdString(tr("Note not Saved!")),
            ToStdString(tr("Your note could not be saved in \"%1\".\r\n\r\nPlease check that the "
                           "folder can be written to.")
                            .arg(ToQString(UserNotes.FileName()))),
            mbsOK);
        return;
    }
    ShowCurrentPage();
}
