/*
 * Builds the missing-fonts warning from the shared warning body. Each time the window is shown, it
 * fills the list from the collection manager and repaints the banner in the current scheme.
 */
#include "ui/windows/MissingFontsWindow.h"

#include "base/Prefs.h"
#include "hadith/CollectionManager.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/SchemePanel.h"
#include "ui/windows/DialogLook.h"

#include <QLabel>
#include <QListWidget>

using namespace AuxWindows;

namespace {
constexpr int ClientWidth = 462;
constexpr int ClientHeight = 284;
} // namespace

TfrmMissingFontsDlg::TfrmMissingFontsDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmMissingFontsDlg");
    SetUpDialog(this, ClientWidth, ClientHeight, tr("Warning!"));
    spnlName = MakeBanner(this, ClientWidth, QStringLiteral("lblWinName"),
                          tr("Missing Fonts - Some Hadith Collections Cannot be "
                             "displayed "),
                          lblWinName);

    // The message gets 100 pixels, which places the list caption and sizes the list below it.
    const TWarningBody Body = MakeWarningBody(
        this, ClientWidth, ClientHeight, tr("Cannot display some collections - Font Missing"),
        tr("Due to one or more fonts being missing, one or more External Hadith Collection "
           "files cannot be displayed \r\n\r\nTo fix this problem you must install the missing "
           "fonts into your \"Windows Fonts folder\". They can be downloaded from the Velorin "
           "website."),
        100, tr("Affected Collection - \"Missing font name\""), QStringLiteral("lbxMissingFonts"));
    lblHeading = Body.Heading;
    lblMessage = Body.Message;
    lbxMissingFonts = Body.List;
    btnOK = Body.OK;
}

void TfrmMissingFontsDlg::FormShow() {
    spnlName->SetScheme(AppPrefs.ColorScheme);
    // Cleared first so that a window shown again does not list the same notes twice.
    lbxMissingFonts->clear();
    for (const std::string& Note : HadithCollManager.MissingFontCollections())
        lbxMissingFonts->addItem(QString::fromStdString(Note));
}

void TfrmMissingFontsDlg::showEvent(QShowEvent* Event) {
    // FormShow runs before the base handler, so the list and scheme are already current when the
    // base show handling runs.
    FormShow();
    QDialog::showEvent(Event);
}
