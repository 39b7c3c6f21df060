/*
 * Shows the tips dialog. The constructor lays out the banner, heading, tip panel, start-up check
 * box and button panel, loads the tip texts into a text store, and ties a navigation cursor to
 * Prev and Next through enabler objects. ShowTips moves a random tip to the front, shows it and
 * runs the dialog modally. Prev and Next move the cursor and redisplay, and each user click on the
 * check box writes and saves the preference.
 */
#include "ui/windows/TipsWindow.h"

#include "base/Prefs.h"
#include "base/Shell.h"
#include "windows/TipTexts.h"
#include "ui/controls/FocusFrameStyle.h"
#include "ui/controls/MirroredPlacement.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvTextStore.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/windows/DialogLook.h"

#include <QCheckBox>
#include <QLabel>

#include <chrono>
#include <utility>

using namespace AuxWindows;

namespace {
constexpr int ClientWidth = 411;
constexpr int ClientHeight = 295;
constexpr unsigned TipPanelColour = 14740459;
constexpr unsigned BottomPanelColour = 4079166;

// The cursor's view of a button: only its enabled state.
class TButtonEnabler : public TNavButton {
public:
    explicit TButtonEnabler(QWidget* Button) : FButton(Button) {}
    void SetEnabled(bool Enabled) override { FButton->setEnabled(Enabled); }

private:
    QWidget* FButton;
};
} // namespace

TfrmTipsDlg::TfrmTipsDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmTipsDlg");
    // CustomizeWindowHint with only WindowTitleHint leaves the title bar without the default
    // buttons such as close, so Close is the button for leaving the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetUpDialog(this, ClientWidth, ClientHeight, tr("Tips and Info!"));
    spnlName = MakeBanner(this, ClientWidth, QStringLiteral("lblWinName"),
                          tr("Software Tips and Information"), lblWinName);

    const int Top = BannerTop + BannerHeight;
    lblHeading = new QLabel(this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setTextFormat(Qt::PlainText);
    SetVerdana(lblHeading, 10, true);
    SetTextColour(lblHeading, Qt::white);
    lblHeading->setGeometry(8, Top + 6, ClientWidth - 16, 20);
    MakeRule(this, 8, Top + 28, ClientWidth - 16);

    auto* TipPanel = new QWidget(this);
    TipPanel->setObjectName(QStringLiteral("pnlTip"));
    SetBackground(TipPanel, ColourValue(TipPanelColour));
    TipPanel->setGeometry(8, Top + 36, ClientWidth - 16, 148);
    auto* DidYouKnow = new QLabel(tr("Did you know?"), TipPanel);
    SetVerdana(DidYouKnow, 10, true);
    SetTextColour(DidYouKnow, Qt::black);
    DidYouKnow->setGeometry(8, 6, ClientWidth - 32, 20);
    lblMessage = new QLabel(TipPanel);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetVerdana(lblMessage, 10, false);
    SetTextColour(lblMessage, Qt::black);
    lblMessage->setGeometry(8, 30, ClientWidth - 32, 112);

    chkStartUpTips = new QCheckBox(tr("In Future, Show tips at startup"), this);
    chkStartUpTips->setObjectName(QStringLiteral("chkStartUpTips"));
    SetTextColour(chkStartUpTips, Qt::white);
    TFocusFrameStyle::Apply(chkStartUpTips);
    chkStartUpTips->setGeometry(8, Top + 190, ClientWidth - 16, 20);
    chkStartUpTips->setChecked(true);
    // Only the user's clicks save; setting the box from code does not.
    connect(chkStartUpTips, &QCheckBox::clicked, this,
            Guarded(this, &TfrmTipsDlg::chkStartUpTipsClick));

    // With Top = 4 + 28 = 32, the bottom panel is 295 - 248 = 47 pixels high and starts below the
    // check box, which ends at 242. ButtonY = (47 - 25) / 2 = 11 centres the 25-pixel buttons in
    // it.
    const int BottomHeight = ClientHeight - (Top + 216);
    auto* BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("pnlBottom"));
    SetBackground(BottomPanel, ColourValue(BottomPanelColour));
    BottomPanel->setGeometry(0, ClientHeight - BottomHeight, ClientWidth, BottomHeight);
    const int ButtonY = (BottomHeight - 25) / 2;
    btnPrev = new TOrvButton(ReadingArrows(tr("<< Prev")), BottomPanel);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnPrev->setGeometry(8, ButtonY, 75, 25);
    connect(btnPrev, &QPushButton::clicked, this, Guarded(this, &TfrmTipsDlg::btnPrevClick));
    btnNext = new TOrvButton(ReadingArrows(tr("Next >>")), BottomPanel);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setGeometry(88, ButtonY, 75, 25);
    connect(btnNext, &QPushButton::clicked, this, Guarded(this, &TfrmTipsDlg::btnNextClick));
    btnClose = new TOrvButton(tr("Close"), BottomPanel);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(ClientWidth - 83, ButtonY, 75, 25);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    tsTips = new TOrvTextStore(this);
    tsTips->setObjectName(QStringLiteral("tsTips"));
    tsTips->Storage = TarvixTips();

    FPrevButton = std::make_unique<TButtonEnabler>(btnPrev);
    FNextButton = std::make_unique<TButtonEnabler>(btnNext);
    // The cursor starts with the number of stored tips; ShuffleTips sets the count again on each
    // showing.
    TipCursor = std::make_unique<TOrvNavPointer>(tsTips->Storage.Count());
    TipCursor->SetButtons(FPrevButton.get(), FNextButton.get());

    const auto Now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The clock's tick count is cut down to the generator's seed type. Seeding happens once per
    // dialog, so later openings of the same dialog continue the same sequence.
    FRandom.seed(static_cast<std::mt19937::result_type>(Now));
}

// FPrevButton and FNextButton are declared after TipCursor, so they are destroyed before it.
TfrmTipsDlg::~TfrmTipsDlg() {
    // The cursor must not reach the buttons while they go.
    TipCursor->SetButtons(nullptr, nullptr);
}

void TfrmTipsDlg::ShowTips() {
    ShuffleTips();
    ShowTip();
    // Reapplied on each showing, so a scheme changed in the preferences since the last showing is
    // used.
    spnlName->SetScheme(AppPrefs.ColorScheme);
    exec();
}

void TfrmTipsDlg::ShuffleTips() {
    // Items is a reference into the store, so the swap below persists across openings.
    auto& Items = tsTips->Storage.Items();
    TipCursor->SetCount(static_cast<int>(Items.size()));
    // With no tips the cursor gets count 0 and the distribution is never built, since Items.size()
    // - 1 would wrap round.
    if (Items.empty())
        return;
    std::uniform_int_distribution<size_t> Draw(0, Items.size() - 1);
    // Only the first place changes. For example, drawing 4 swaps tips 0 and 4, and paging forward
    // then meets the old first tip at place 4.
    std::swap(Items[0], Items[Draw(FRandom)]);
    TipCursor->SetIndex(0);
}

void TfrmTipsDlg::ShowTip() {
    const int Index = TipCursor->Index();
    // The stored titles and texts are untranslated source strings, so tr looks them up under this
    // class's context. The message also goes through DisplayText, which turns CR LF into line
    // feeds.
    lblHeading->setText(QStringLiteral("\"") + tr(tsTips->Storage.Title(Index).c_str()) +
                        QStringLiteral("\""));
    lblMessage->setText(DisplayText(tr(tsTips->Storage.Text(Index).c_str())));
}

void TfrmTipsDlg::btnPrevClick() {
    TipCursor->GoPrev();
    ShowTip();
}

void TfrmTipsDlg::btnNextClick() {
    TipCursor->GoNext();
    ShowTip();
}

void TfrmTipsDlg::chkStartUpTipsClick() {
    AppPrefs.StartUpTips = chkStartUpTips->isChecked();
    // The choice holds for this run either way; the user must know that it
    // will be gone at the next start.
    if (!SavePrefs())
        WarnPrefsNotSaved();
}
