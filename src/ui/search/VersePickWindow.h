// The small window of "Hadiths Quoting a Verse...": a chapter, picked by its
// name from the chapter table, and a verse of it.
#pragma once

#include "scripture/ChapterTable.h"

#include <QDialog>

class QComboBox;
class QSpinBox;
class TOrvButton;

class TfrmVersePickDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVersePickDlg(QWidget* Parent = nullptr);

    // The verse chosen now (a range of one verse).
    TVerseRange ChosenVerse() const;
    // Shows the window modally; true with a choice made.
    bool PickVerse(TVerseRange& Range);

    void cbxChapterChange();

    QComboBox* cbxChapter = nullptr;
    QSpinBox* spnVerse = nullptr;
    TOrvButton* btnOK = nullptr;
    TOrvButton* btnCancel = nullptr;
};
