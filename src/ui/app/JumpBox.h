// The main window's jump box: a number box that, while the Active View's
// hadiths carry references, also keeps any text typed into it, for the
// reading session's parser to judge when Go is pressed.
#pragma once

#include <QSpinBox>

class TJumpBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // On: typed text stays as typed, leaving the box included. Off: a
    // number box that corrects what it holds to its range.
    void SetTakesReferences(bool On);
    bool TakesReferences() const { return FTakesReferences; }

protected:
    QValidator::State validate(QString& Text, int& Pos) const override;
    void fixup(QString& Text) const override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    bool FTakesReferences = false;
};
