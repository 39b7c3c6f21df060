/*
 * Lays out a fixed-size about box by hand. A coloured title panel comes first, then centred white
 * text labels stacked down a running Y, a rule, a clickable address label and an OK button near
 * the bottom. All positions are absolute and derive from ClientWidth, ClientHeight and each
 * label's height plus a gap. showEvent calls FormShow before the base class shows the window, so
 * the caption and the panel's scheme follow AppVersion and the preference at every showing.
 */
#include "ui/windows/AboutWindow.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvURLLabel.h"
#include "ui/controls/SchemePanel.h"
#include "ui/windows/DialogLook.h"

#include <QLabel>

using namespace AuxWindows;

namespace {
// Fixed client size given to SetUpDialog. The Y offsets below are stacked against it, so a change
// here means checking the whole stack.
constexpr int ClientWidth = 420;
constexpr int ClientHeight = 392;
constexpr int TitleHeight = 56;

// Plain text keeps the strings from being read as rich text. The 16-pixel margin on each side
// gives a width of 420 - 32 = 388.
QLabel* TextLabel(QWidget* Parent, const char* Name, const QString& Text, int Y, int Height) {
    auto* L = new QLabel(Text, Parent);
    L->setObjectName(QString::fromLatin1(Name));
    L->setTextFormat(Qt::PlainText);
    L->setWordWrap(true);
    L->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(L, Qt::white);
    L->setGeometry(16, Y, ClientWidth - 32, Height);
    return L;
}
} // namespace

TfrmAboutDlg::TfrmAboutDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmAboutDlg");
    // Only the title hint is asked for, so the window requests a title bar without the usual
    // minimize, maximize and close buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetUpDialog(this, ClientWidth, ClientHeight,
                tr("About Tarvix Version %1").arg(QString::fromStdString(AppVersion)));

    imgTitle = new TSchemePanel(this, AppPrefs.ColorScheme);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setGeometry(0, BannerTop, ClientWidth, TitleHeight);
    // The title label is a child of the panel, so its geometry 0, 0, ClientWidth, TitleHeight
    // fills the panel itself.
    lblTitle = new QLabel(QString::fromStdString(AppTitle), imgTitle);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    SetVerdana(lblTitle, 20, true);
    SetTextColour(lblTitle, Qt::white);
    lblTitle->setGeometry(0, 0, ClientWidth, TitleHeight);
    lblTitle->setAlignment(Qt::AlignCenter);

    // Tracing the stack: 68 below BannerTop, then 26, 10, 112 and 70 more, puts the address label
    // at BannerTop + 286, ending at BannerTop + 306. The OK button starts at 392 - 37 = 355.
    int Y = BannerTop + TitleHeight + 12;
    lblBismillah = TextLabel(this, "lblBismillah",
                             tr("\"In the Name of Allah, Most Gracious, Most Merciful\""), Y, 20);
    SetVerdana(lblBismillah, 8, true);
    Y += 26;
    MakeRule(this, 16, Y, ClientWidth - 32);
    Y += 10;

    lblVerse =
        TextLabel(this, "lblVerse",
                  tr("Certainly did Allah confer [great] favor upon the believers when He sent "
                     "among them a Messenger from themselves, reciting to them His verses and "
                     "purifying them and teaching them the Book and wisdom, although they had "
                     "been before in manifest error.\n(Qur'an, Ali 'Imran 3:164)"),
                  Y, 104);
    SetVerdana(lblVerse, 9, false, true);
    Y += 112;

    lblCredits =
        TextLabel(this, "lblCredits",
                  tr("The English translation of the Qur'an is Saheeh International, taken "
                     "with the Arabic text from the npm package quran-json (CC BY-SA 4.0). "
                     "The supplications come from Debian's monajat-data (GPL-2+). See the "
                     "NOTICE file for details."),
                  Y, 64);
    SetVerdana(lblCredits, 8, false);
    Y += 70;

    lblURLVelorin = new TOrvURLLabel(this);
    lblURLVelorin->setObjectName(QStringLiteral("lblURLVelorin"));
    lblURLVelorin->SetURLType(utHTTP);
    lblURLVelorin->SetURL(TOrvURLLabel::DefaultURL);
    lblURLVelorin->setText(TOrvURLLabel::DefaultURL);
    SetVerdana(lblURLVelorin, 10, true);
    SetTextColour(lblURLVelorin, Qt::white);
    // The highlight font is copied after SetVerdana, so it differs from the label's font only by
    // the underline. Copied earlier, it would carry the default font.
    lblURLVelorin->HighlightFont = lblURLVelorin->font();
    lblURLVelorin->HighlightFont.setUnderline(true);
    lblURLVelorin->HighlightColor = Qt::white;
    lblURLVelorin->setCursor(Qt::PointingHandCursor);
    lblURLVelorin->setAlignment(Qt::AlignCenter);
    lblURLVelorin->setGeometry(16, Y, ClientWidth - 32, 20);

    btnOK = new TOrvButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // (420 - 75) / 2 = 172 centres the 75-wide button. Its top at 355 leaves 12 pixels below its
    // 25-pixel height.
    btnOK->setGeometry((ClientWidth - 75) / 2, ClientHeight - 37, 75, 25);
    btnOK->setDefault(true);
    btnOK->setFocus(); // the address label comes first in the Tab order
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAboutDlg::FormShow() {
    setWindowTitle(tr("About Tarvix Version %1").arg(QString::fromStdString(AppVersion)));
    imgTitle->SetScheme(AppPrefs.ColorScheme);
}

// The label opens its address itself when clicked; this is the same action
// for callers without a mouse.
void TfrmAboutDlg::lblURLVelorinClick() {
    // Hands the label's own type and address back to it.
    lblURLVelorin->OpenURL(lblURLVelorin->URLType(), lblURLVelorin->URL());
}

void TfrmAboutDlg::showEvent(QShowEvent* Event) {
    FormShow();
    QDialog::showEvent(Event);
}
