/*
 * Shows one collection's name, translator, hadith count and description in a small tool window
 * with a fixed layout. The constructor places each caption label and value box at set pixel
 * positions. FillCollInfo copies the collection's fields into the boxes and its name into the
 * title, and ShowCollInfo fills the window and then runs it modally.
 */
#include "ui/windows/CollInfoWindow.h"

#include "base/Prefs.h"
#include "hadith/HadithHelper.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/SchemePanel.h"
#include "ui/windows/DialogLook.h"

#include <QLabel>

using namespace AuxWindows;

namespace {
constexpr int ClientWidth = 430;
constexpr int ClientHeight = 295;
// A packed colour value, read through ColourValue, that fills every value box.
constexpr unsigned ValueBoxColour = 15066597;

QLabel* Caption(QWidget* Parent, const QString& Text, int Y) {
    auto* L = new QLabel(Text, Parent);
    SetVerdana(L, 8, false);
    SetTextColour(L, Qt::white);
    // Each caption takes the 96 pixels to the left of the value boxes, which start at x 112.
    L->setGeometry(12, Y, 96, 20);
    L->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return L;
}

QLabel* ValueBox(QWidget* Parent, const char* Name, bool Bold, const QRect& Place) {
    auto* L = new QLabel(Parent);
    L->setObjectName(QString::fromLatin1(Name));
    // The sunken panel frame makes each value look like a read-only field.
    L->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetBackground(L, ColourValue(ValueBoxColour));
    SetTextColour(L, Qt::black);
    SetVerdana(L, 8, Bold);
    L->setGeometry(Place);
    L->setIndent(4);
    L->setTextFormat(Qt::PlainText);
    return L;
}
} // namespace

TfrmCollInfoDlg::TfrmCollInfoDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmCollInfoDlg");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetUpDialog(this, ClientWidth, ClientHeight, tr("Collection Information"));
    spnlName = MakeBanner(this, ClientWidth, QStringLiteral("lblTransInfo"),
                          tr("Collection Information"), lblTransInfo);

    // Example: 430 - 112 - 12 gives each box a width of 306, leaving a right margin of 12 that
    // matches the caption's left margin.
    const int BoxX = 112, BoxWidth = ClientWidth - BoxX - 12;
    // The rows start at y 44 and step by 26; with a height of 20, this leaves a gap of 6 between
    // rows.
    Caption(this, tr("Name:"), 44);
    lblCollName = ValueBox(this, "lblCollName", true, QRect(BoxX, 44, BoxWidth, 20));
    Caption(this, tr("Translator:"), 70);
    lblCollTranslator = ValueBox(this, "lblCollTranslator", false, QRect(BoxX, 70, BoxWidth, 20));
    Caption(this, tr("Searcheable:"), 96);
    lblCollSearch = ValueBox(this, "lblCollSearch", false, QRect(BoxX, 96, BoxWidth, 20));
    Caption(this, tr("Hadith Count:"), 122);
    lblCollHCount = ValueBox(this, "lblCollHCount", true, QRect(BoxX, 122, BoxWidth, 20));
    Caption(this, tr("Desciption"), 148);
    // The description box spans the full width below its caption and ends at y 250, above the OK
    // button at y 260.
    lblCollDesc = ValueBox(this, "lblCollDesc", false, QRect(12, 170, ClientWidth - 24, 80));
    lblCollDesc->setWordWrap(true);
    lblCollDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    btnOK = new TOrvButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // It sits at x 343, so its 75-pixel width ends 12 pixels from the right edge.
    btnOK->setGeometry(ClientWidth - 87, ClientHeight - 35, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmCollInfoDlg::FillCollInfo(const THadithHelper& Coll) {
    const QString Name = QString::fromStdString(Coll.CollectionName());
    // The same bracketed title goes to the window caption and the banner label.
    const QString Title = tr("Collection Information [") + Name + QStringLiteral("]");
    setWindowTitle(Title);
    lblTransInfo->setText(Title);
    // The banner's colours are taken from the preferences each time, so a change of scheme shows
    // on the next fill.
    spnlName->SetScheme(AppPrefs.ColorScheme);
    lblCollName->setText(Name);
    lblCollTranslator->setText(QString::fromStdString(Coll.Translator()));
    // The searchable field always shows "N/A", whatever the collection.
    lblCollSearch->setText(QStringLiteral("N/A"));
    lblCollHCount->setText(QString::number(Coll.HadithCount()));
    lblCollDesc->setText(DisplayText(QString::fromStdString(Coll.Description())));
}

void TfrmCollInfoDlg::ShowCollInfo(const THadithHelper* Coll) {
    // A null collection opens no window.
    if (!Coll)
        return;
    FillCollInfo(*Coll);
    // exec blocks until OK or the close button ends the dialog.
    exec();
}
