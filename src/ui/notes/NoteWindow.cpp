// The note editor.
#include "ui/notes/NoteWindow.h"

#include "ui/controls/OrvButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

// Builds the controls once; EditNote refills them on each use, so one dialog can edit several
// notes in turn.
TfrmNoteDlg::TfrmNoteDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmNote");
    setWindowTitle(tr("My Note"));
    resize(460, 300);
    auto* Layout = new QVBoxLayout(this);
    lblHeading = new QLabel(this);
    lblHeading->setObjectName("lblHeading");
    lblHeading->setWordWrap(true);
    Layout->addWidget(lblHeading);
    memNote = new QPlainTextEdit(this);
    memNote->setObjectName("memNote");
    memNote->setAccessibleName(tr("Note"));
    // Tab leaves the box for the buttons instead of going into the note.
    memNote->setTabChangesFocus(true);
    // The heading's shortcut letter, if its text has one, moves focus into the note box.
    lblHeading->setBuddy(memNote);
    // Stretch factor 1 gives all extra height to the note box when the dialog is resized.
    Layout->addWidget(memNote, 1);
    auto* Buttons = new QHBoxLayout;
    // The stretch ahead of the buttons keeps them at the right edge.
    Buttons->addStretch(1);
    btnOK = new TOrvButton(tr("OK"), this);
    btnOK->setObjectName("btnOK");
    btnCancel = new TOrvButton(tr("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    Buttons->addWidget(btnOK);
    Buttons->addWidget(btnCancel);
    Layout->addLayout(Buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> TfrmNoteDlg::EditNote(const std::string& Heading,
                                                 const std::string& Text) {
    lblHeading->setText(QString::fromStdString(Heading));
    memNote->setPlainText(QString::fromStdString(Text));
    // The cursor starts after the existing text, so typing adds to the end of the note.
    memNote->moveCursor(QTextCursor::End);
    memNote->setFocus();
    // exec blocks until accept or reject, and closing the window rejects, so only OK yields a
    // value, which may be an empty string.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return memNote->toPlainText().toStdString();
}
