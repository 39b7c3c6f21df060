/*
 * Builds a modal picker for one chapter and one verse of it. A combo box lists the 114 chapters by
 * number and name, and a spin box holds the verse. Each change of chapter resets the spin box's
 * upper limit through cbxChapterChange. PickVerse runs the window with exec and reads the choice
 * back through ChosenVerse only when it is accepted.
 */
#include "ui/search/VersePickWindow.h"

#include "ui/controls/OrvButton.h"
#include "ui/controls/SlotGuard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmVersePickDlg::TfrmVersePickDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmVersePick"));
    setWindowTitle(tr("Hadiths Quoting a Verse"));
    auto* Layout = new QVBoxLayout(this);
    auto* Form = new QFormLayout;
    cbxChapter = new QComboBox(this);
    cbxChapter->setObjectName(QStringLiteral("cbxChapter"));
    for (int C = 1; C <= 114; ++C)
        cbxChapter->addItem(QString::number(C) + QStringLiteral(". ") +
                            QString::fromStdString(ChapterName(C, 2)));
    spnVerse = new QSpinBox(this);
    spnVerse->setObjectName(QStringLiteral("spnVerse"));
    Form->addRow(tr("&Chapter:"), cbxChapter);
    Form->addRow(tr("&Verse:"), spnVerse);
    Layout->addLayout(Form);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    btnOK = new TOrvButton(tr("Show"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new TOrvButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Buttons->addWidget(btnOK);
    Buttons->addWidget(btnCancel);
    Layout->addLayout(Buttons);
    connect(cbxChapter, &QComboBox::currentIndexChanged, this,
            Guarded([this] { cbxChapterChange(); }));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The connection was made after the items were added, and setting index 0 again emits no
    // change, so the explicit call sets the first chapter's verse range.
    cbxChapter->setCurrentIndex(0);
    cbxChapterChange();
}

void TfrmVersePickDlg::cbxChapterChange() {
    const int Chapter = cbxChapter->currentIndex() + 1;
    // QSpinBox clamps its value to the new range, so a verse past the new chapter's end becomes
    // its last verse. A chapter that fails IsValidChapter leaves only verse 1.
    spnVerse->setRange(1, IsValidChapter(Chapter) ? ChapterVerseCount(Chapter) : 1);
}

TVerseRange TfrmVersePickDlg::ChosenVerse() const {
    const int Chapter = cbxChapter->currentIndex() + 1;
    return {Chapter, spnVerse->value(), Chapter, spnVerse->value()};
}

bool TfrmVersePickDlg::PickVerse(TVerseRange& Range) {
    // On Cancel or on closing the window, Range is left untouched.
    if (exec() != QDialog::Accepted)
        return false;
    Range = ChosenVerse();
    return true;
}
