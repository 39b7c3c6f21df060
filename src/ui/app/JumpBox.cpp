// The jump box: a number box that keeps a typed reference while the Active
// View has references.
#include "ui/app/JumpBox.h"

#include "reader/HadithFinder.h"
#include "ui/controls/QtText.h"

#include <QCoreApplication>
#include <QLineEdit>

void TJumpBox::SetTakesReferences(bool On) {
    FTakesReferences = On;
    setToolTip(On ? QCoreApplication::translate(
                        "TJumpBox", "The hadith's number, or any of its references: for example "
                                    "2592, 4290b, 3604.1, 39:19 or Book 39, Hadith 19.")
                  : QString());
}

QValidator::State TJumpBox::validate(QString& Text, int& Pos) const {
    if (FTakesReferences) {
        // The number box would trim the blanks a reference is typed with.
        QString Number = Text;
        int NumberPos = Pos;
        return QSpinBox::validate(Number, NumberPos) == QValidator::Acceptable && Number == Text
                   ? QValidator::Acceptable
                   : QValidator::Intermediate;
    }
    const QValidator::State State = QSpinBox::validate(Text, Pos);
    if (State != QValidator::Invalid)
        return State;
    // A number above the maximum may be typed; leaving the box or Go then
    // corrects it to the maximum instead of keeping only its first digits.
    const std::optional<int> N = ParseHadithReference(ToStdString(Text)).Number;
    return N && *N > maximum() ? QValidator::Intermediate : State;
}

void TJumpBox::fixup(QString& Text) const {
    if (FTakesReferences)
        return;
    const std::optional<int> N = ParseHadithReference(ToStdString(Text)).Number;
    if (N && *N > maximum())
        Text = locale().toString(maximum());
    else
        QSpinBox::fixup(Text);
}

void TJumpBox::focusOutEvent(QFocusEvent* Event) {
    // A number box writes its value back into the text when it is left,
    // which would take a reference away as Go is clicked.
    const QString Typed = lineEdit()->text();
    QSpinBox::focusOutEvent(Event);
    if (FTakesReferences && lineEdit()->text() != Typed)
        lineEdit()->setText(Typed);
}
