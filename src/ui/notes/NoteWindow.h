// The note editor: a plain-text box for the user's note on one hadith.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class TOrvButton;

class TfrmNoteDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNoteDlg(QWidget* Parent = nullptr);

    // Shows the editor modally with Heading over Text; the edited text when
    // the user chose OK (empty text removes the note), nothing on Cancel.
    std::optional<std::string> EditNote(const std::string& Heading, const std::string& Text);

    QLabel* lblHeading = nullptr;
    QPlainTextEdit* memNote = nullptr;
    TOrvButton* btnOK = nullptr;
    TOrvButton* btnCancel = nullptr;
};
