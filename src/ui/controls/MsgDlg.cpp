/*
 * Builds one black message window with a coloured heading, a rule under it, a wrapped plain-text
 * message and a dark strip of three buttons on the right, and runs it modally for each message.
 * ShowMsgDlg fills the texts, sets caption and colours from the kind, picks which buttons show and
 * which result each returns, chooses the Return button and then calls exec. A clicked button ends
 * the loop with the result stored in its FResults slot. Caption, colours and buttons carry over
 * from the previous call wherever a call leaves them unset. A queued test answer is given from a
 * zero-delay timer once exec is running.
 */
#include "ui/controls/MsgDlg.h"

#include "base/MsgDlgTypes.h"
#include "ui/controls/SlotGuard.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace {

struct TKindStyle {
    const char* Indent; // the title's leading spaces, kept out of the translated text
    const char* Caption;
    QColor Colour;
};

// Indexed directly by Kind, so the row order must follow the kind values up to mkCritical. The
// captions are only marked here; tr() translates them at run time under the TfrmMsgDlg context,
// which must match the context named in each row.
const TKindStyle KindStyles[] = {
    {" ", QT_TRANSLATE_NOOP("TfrmMsgDlg", "Warning!"), QColor(255, 255, 0)},
    {" ", QT_TRANSLATE_NOOP("TfrmMsgDlg", "Error!"), QColor(255, 128, 64)},
    {" ", QT_TRANSLATE_NOOP("TfrmMsgDlg", "Information!"), QColor(91, 173, 255)},
    {" ", QT_TRANSLATE_NOOP("TfrmMsgDlg", "Confirmation!"), QColor(0, 255, 0)},
    {"  ", QT_TRANSLATE_NOOP("TfrmMsgDlg", "Severe/Critical Error!"), QColor(255, 0, 0)},
};

// Every message is this wide; only the height changes per call.
constexpr int DesignWidth = 442;
constexpr int StripWidth = 89;

} // namespace

// A function-local static, built on first use and shared by every instance; ShowMsgDlg takes
// answers from the front, one per message.
std::deque<int>& TfrmMsgDlg::AnswerQueue() {
    static std::deque<int> Queue;
    return Queue;
}

std::function<void(TfrmMsgDlg&)>& TfrmMsgDlg::OnAnswering() {
    static std::function<void(TfrmMsgDlg&)> Hook;
    return Hook;
}

TfrmMsgDlg::TfrmMsgDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmMsgDlg");
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    Pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(Pal);

    lblHeading = new QLabel(this);
    lblHeading->setObjectName("lblHeading");
    QFont HeadingFont("Verdana");
    HeadingFont.setPixelSize(13);
    HeadingFont.setBold(true);
    lblHeading->setFont(HeadingFont);

    FRule = new QFrame(this);
    FRule->setAutoFillBackground(true);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    QFont MessageFont("Verdana");
    MessageFont.setPixelSize(11);
    lblMessage->setFont(MessageFont);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so markup-like characters in a message show exactly as typed.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setStyleSheet("color: white;");

    FStrip = new QWidget(this);
    FStrip->setAutoFillBackground(true);
    QPalette StripPal = FStrip->palette();
    StripPal.setColor(QPalette::Window, QColor(62, 62, 62));
    FStrip->setPalette(StripPal);

    btnR1 = new TOrvButton(FStrip);
    btnR2 = new TOrvButton(FStrip);
    btnR3 = new TOrvButton(FStrip);
    TOrvButton* Buttons[] = {btnR1, btnR2, btnR3};
    const char* Names[] = {"btnR1", "btnR2", "btnR3"};
    for (int i = 0; i < 3; ++i) {
        Buttons[i]->setObjectName(Names[i]);
        // The buttons stack 28 pixels apart inside the strip, at y = 24, 52 and 80.
        Buttons[i]->setGeometry(8, 24 + 28 * i, 75, 25);
        // Without auto-default a focused button does not take over Return; the default is chosen
        // explicitly in ShowMsgDlg.
        Buttons[i]->setAutoDefault(false);
        // The slot reads FResults when the button is clicked, so SetButton can change a button's
        // answer without reconnecting.
        connect(Buttons[i], &QPushButton::clicked, this, Guarded([this, i] { done(FResults[i]); }));
    }
    // The designed look before the first call: one "OK" button.
    SetButton(btnR1, tr("OK"), mrOk);
    btnR2->hide();
    btnR3->hide();
    resize(DesignWidth, 147);
    Layout();
}

void TfrmMsgDlg::SetButton(TOrvButton* Button, const QString& Caption, int Result) {
    Button->setText(Caption);
    Button->show();
    // Any button other than btnR1 or btnR2 writes the third slot.
    if (Button == btnR1)
        FResults[0] = Result;
    else if (Button == btnR2)
        FResults[1] = Result;
    else
        FResults[2] = Result;
}

void TfrmMsgDlg::Layout() {
    const int W = width();
    const int H = height();
    // At the design width of 442, TextWidth = 442 - 89 - 30 = 323; the heading and rule run from x
    // 12 to 337, and the strip starts at 353.
    const int TextWidth = W - StripWidth - 30;
    lblHeading->setGeometry(12, 12, TextWidth + 2, 16);
    FRule->setGeometry(12, 30, TextWidth + 2, 3);
    // The message gets the window height minus 55, floored at zero; at height 147 that is 92
    // pixels.
    lblMessage->setGeometry(16, 40, TextWidth - 2, std::max(0, H - 55));
    FStrip->setGeometry(W - StripWidth, 0, StripWidth, H);
}

void TfrmMsgDlg::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    Layout();
}

int TfrmMsgDlg::ShowMsgDlg(uint8_t Kind, int Height, bool ColouredHeading, const QString& Heading,
                           const QString& Text, uint16_t Buttons) {
    lblMessage->setText(Text);
    lblHeading->setText(Heading);
    // A kind past mkCritical leaves the title and colours as the previous call set them.
    if (Kind <= mkCritical) {
        setWindowTitle(KindStyles[Kind].Indent + tr(KindStyles[Kind].Caption));
        QPalette Pal = lblHeading->palette();
        Pal.setColor(QPalette::WindowText, KindStyles[Kind].Colour);
        lblHeading->setPalette(Pal);
        QPalette RulePal = FRule->palette();
        RulePal.setColor(QPalette::Window, KindStyles[Kind].Colour);
        FRule->setPalette(RulePal);
    }
    // Only the heading turns white; the rule keeps the kind's colour.
    if (!ColouredHeading) {
        QPalette Pal = lblHeading->palette();
        Pal.setColor(QPalette::WindowText, Qt::white);
        lblHeading->setPalette(Pal);
    }
    switch (Buttons) {
    case mbsOK:
        SetButton(btnR1, tr("OK"), mrOk);
        btnR2->hide();
        btnR3->hide();
        break;
    case mbsYesNo:
        SetButton(btnR1, tr("Yes"), mrYes);
        SetButton(btnR2, tr("No"), mrNo);
        btnR3->hide();
        break;
    case mbsYesNoCancel:
        SetButton(btnR1, tr("Yes"), mrYes);
        SetButton(btnR2, tr("No"), mrNo);
        SetButton(btnR3, tr("Cancel"), mrCancel);
        break;
    case mbsOKCancel:
        SetButton(btnR1, tr("OK"), mrOk);
        SetButton(btnR2, tr("Cancel"), mrCancel);
        btnR3->hide();
        break;
    case mbsAbortRetryIgnore:
        SetButton(btnR1, tr("Abort"), mrAbort);
        SetButton(btnR2, tr("Retry"), mrRetry);
        SetButton(btnR3, tr("Ignore"), mrIgnore);
        break;
    default:
        break; // buttons stay as the previous call left them
    }
    // The size is fixed, so the user cannot resize the window; the height is chosen per message by
    // the caller.
    setFixedSize(DesignWidth, Height);
    // Return answers the expected button (OK, Yes, or Retry among Abort,
    // Retry and Ignore); Escape is the close box.
    TOrvButton* Default = FResults[0] == mrAbort && !btnR2->isHidden() ? btnR2 : btnR1;
    // The other two buttons lose the default flag, so none keeps Return from the previous call.
    // For Abort, Retry, Ignore, slot 0 holds mrAbort and btnR2 is visible, so Retry becomes the
    // default.
    for (TOrvButton* B : {btnR1, btnR2, btnR3})
        B->setDefault(B == Default);
    Default->setFocus(Qt::OtherFocusReason);

    // The answer leaves the queue before exec, so each message consumes at most one. The
    // zero-delay timer fires only once exec's event loop is running.
    if (!AnswerQueue().empty()) {
        const int Answer = AnswerQueue().front();
        AnswerQueue().pop_front();
        QTimer::singleShot(0, this, [this, Answer] {
            if (OnAnswering())
                OnAnswering()(*this);
            TOrvButton* Buttons[] = {btnR1, btnR2, btnR3};
            for (int i = 0; i < 3; ++i) {
                // Only a shown button counts, so a stale result in a hidden button's slot is never
                // clicked.
                if (!Buttons[i]->isHidden() && FResults[i] == Answer) {
                    Buttons[i]->click();
                    return;
                }
            }
            // No visible button gives this answer, so the dialog closes with it directly.
            done(Answer);
        });
    }
    // The close box answers mrCancel.
    setResult(mrCancel);
    const int Result = exec();
    // The close box and Escape reject the dialog, which yields QDialog::Rejected; that is reported
    // as mrCancel.
    return Result == QDialog::Rejected ? mrCancel : Result;
}

TfrmMsgDlg& frmMsgDlg() {
    // Built without a parent on the first call and never deleted, so every later message reuses it
    // and its leftover state.
    static TfrmMsgDlg* Instance = new TfrmMsgDlg();
    return *Instance;
}
