// The list of hadiths a typed reference names, to choose the one to show.
#include "ui/app/HadithChoiceDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The list rows are built from the dialog's own copy FMatches, in the same order, so the row
// number Chosen reads later points at the same match. Row 0 is made current here, so pressing Show
// without a click picks the first match.
THadithChoiceDlg::THadithChoiceDlg(QWidget* Parent, const std::string& Typed,
                                   const std::vector<THadithMatch>& Matches)
    : QDialog(Parent), FMatches(Matches) {
    setObjectName("dlgHadithChoice");
    setWindowTitle(tr("Which Hadith?"));
    auto* Layout = new QVBoxLayout(this);
    auto* Question = new QLabel(tr("\"%1\" names more than one hadith. Choose the one to show:")
                                    .arg(QString::fromStdString(Typed)),
                                this);
    Question->setWordWrap(true);
    Layout->addWidget(Question);
    lbxHadiths = new QListWidget(this);
    lbxHadiths->setObjectName("lbxHadiths");
    lbxHadiths->setAccessibleName(tr("Hadiths"));
    Question->setBuddy(lbxHadiths);
    for (const THadithMatch& M : FMatches)
        lbxHadiths->addItem(MatchText(M));
    lbxHadiths->setCurrentRow(0);
    Layout->addWidget(lbxHadiths);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("Show"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row by double-click or Enter accepts the dialog just as Show does, and the row
    // activated is then the current row that Chosen reads.
    connect(lbxHadiths, &QListWidget::itemActivated, this, &QDialog::accept);
    Layout->addWidget(Buttons);
    resize(420, 240);
}

// With no scheme, a match is named only by its number in the collection. Otherwise the scheme and
// label follow: Hadith 2592 with scheme "Book" and label "39:19" gives "Hadith 2592 (Book:
// 39:19)". The two-argument arg fills %2 and %3 in one pass, so a scheme text that itself holds
// "%3" is not filled again.
QString THadithChoiceDlg::MatchText(const THadithMatch& Match) {
    if (Match.Scheme.empty())
        return tr("Hadith %1 (its number in this collection)").arg(Match.Hadith);
    return tr("Hadith %1 (%2: %3)")
        .arg(Match.Hadith)
        .arg(QString::fromStdString(Match.Scheme), QString::fromStdString(Match.Label));
}

// Row is -1 when the list has no current row, as with an empty Matches. Any row outside FMatches
// gives nothing rather than reading past its end.
std::optional<int> THadithChoiceDlg::Chosen() const {
    const int Row = lbxHadiths->currentRow();
    if (Row < 0 || Row >= static_cast<int>(FMatches.size()))
        return std::nullopt;
    return FMatches[Row].Hadith;
}

std::optional<int> ChooseHadith(QWidget* Parent, const std::string& Typed,
                                const std::vector<THadithMatch>& Matches) {
    // The dialog lives on the stack for the whole modal loop, and Chosen is read from it before it
    // goes. Cancel, Escape or closing the window all give nothing.
    THadithChoiceDlg Dlg(Parent, Typed, Matches);
    if (Dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return Dlg.Chosen();
}
