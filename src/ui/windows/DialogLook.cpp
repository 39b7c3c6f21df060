/*
 * Gives the small auxiliary windows a shared look from plain Qt widgets. SetUpDialog sizes,
 * colours and centres a dialog, and MakeBanner puts the scheme panel and its label under the top
 * strip. MakeWarningBody lays out the heading, message, captioned list and button panel beneath
 * the banner. Every widget is created with a parent, so the dialog deletes it. Positions are
 * computed from BannerTop and BannerHeight, so a window's own widgets line up with the banner.
 */
#include "ui/windows/DialogLook.h"

#include "base/Prefs.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/SchemePanel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace AuxWindows {

// Bytes are unpacked low to high as red, green and blue: 0x123456 gives red 0x56, green 0x34 and
// blue 0x12, and the top byte is ignored.
QColor ColourValue(unsigned Value) {
    return QColor(static_cast<int>(Value & 0xFF), static_cast<int>((Value >> 8) & 0xFF),
                  static_cast<int>((Value >> 16) & 0xFF));
}

void SetUpDialog(QDialog* Dialog, int Width, int Height, const QString& Caption) {
    Dialog->setWindowTitle(Caption);
    // The size is fixed before centring because the move below uses rect(). With no primary
    // screen, the window system places the dialog.
    Dialog->setFixedSize(Width, Height);
    SetBackground(Dialog, Qt::black);
    if (QScreen* Screen = QGuiApplication::primaryScreen())
        Dialog->move(Screen->availableGeometry().center() - Dialog->rect().center());
}

TSchemePanel* MakeBanner(QWidget* Parent, int Width, const QString& LabelName, const QString& Text,
                         QLabel*& Label) {
    // The panel is always named "spnlName", whatever LabelName is. Label receives the new label so
    // the caller can keep it as a member.
    auto* Banner = new TSchemePanel(Parent, AppPrefs.ColorScheme);
    Banner->setObjectName(QStringLiteral("spnlName"));
    Banner->setGeometry(0, BannerTop, Width, BannerHeight);
    Label = new QLabel(Text, Banner);
    Label->setObjectName(LabelName);
    SetVerdana(Label, 8, true);
    SetTextColour(Label, Qt::white);
    // The label is inset 8 pixels on each side and fills the banner's height, so the vertical
    // centring applies to the whole strip.
    Label->setGeometry(8, 0, Width - 16, BannerHeight);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return Banner;
}

void SetBackground(QWidget* W, const QColor& C) {
    QPalette P = W->palette();
    P.setColor(QPalette::Window, C);
    W->setPalette(P);
    // Without auto-fill a child widget does not paint its palette's Window colour, so the colour
    // would not show.
    W->setAutoFillBackground(true);
}

void SetVerdana(QWidget* W, int PointSize, bool Bold, bool Italic) {
    // Each call builds a fresh font that replaces the widget's whole font, so size, weight and
    // slant set by earlier calls do not carry over.
    QFont F(QStringLiteral("Verdana"));
    F.setPointSize(PointSize);
    F.setBold(Bold);
    F.setItalic(Italic);
    W->setFont(F);
}

QFrame* MakeRule(QWidget* Parent, int X, int Y, int Width) {
    auto* Rule = new QFrame(Parent);
    Rule->setFrameShape(QFrame::HLine);
    Rule->setFrameShadow(QFrame::Sunken);
    Rule->setGeometry(X, Y, Width, 2);
    return Rule;
}

QString DisplayText(const QString& Text) {
    QString Result = Text;
    Result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return Result;
}

TWarningBody MakeWarningBody(QDialog* Dialog, int Width, int Height, const QString& Heading,
                             const QString& Message, int MessageHeight, const QString& ListCaption,
                             const QString& ListName) {
    constexpr int ButtonPanelWidth = 97;
    constexpr unsigned ButtonPanelColour = 4079166;
    // The text column ends 8 pixels left of the button panel. For a 462-wide window it is 462 - 97
    // - 16 = 349 pixels.
    const int TextWidth = Width - ButtonPanelWidth - 16;
    const int Top = BannerTop + BannerHeight;
    TWarningBody Body;

    Body.Heading = new QLabel(Heading, Dialog);
    Body.Heading->setObjectName(QStringLiteral("lblHeading"));
    SetVerdana(Body.Heading, 10, true);
    // A heading longer than its line (a translation may be) is set smaller
    // rather than cut off.
    for (int Size = 9;
         Size >= 7 && Body.Heading->fontMetrics().horizontalAdvance(Heading) > TextWidth; --Size)
        SetVerdana(Body.Heading, Size, true);
    SetTextColour(Body.Heading, Qt::yellow);
    Body.Heading->setGeometry(8, Top + 6, TextWidth, 20);
    MakeRule(Dialog, 8, Top + 28, TextWidth);

    Body.Message = new QLabel(DisplayText(Message), Dialog);
    Body.Message->setObjectName(QStringLiteral("lblMessage"));
    SetVerdana(Body.Message, 8, false);
    SetTextColour(Body.Message, Qt::white);
    Body.Message->setWordWrap(true);
    Body.Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Body.Message->setGeometry(8, Top + 36, TextWidth, MessageHeight);

    // The caption sits 4 pixels under the message, and the list fills the rest down to 8 pixels
    // above the bottom. With Height 284 and MessageHeight 100, CaptionTop is 172 and the list
    // starts at 192 and is 84 pixels high.
    const int CaptionTop = Top + 40 + MessageHeight;
    auto* Caption = new QLabel(ListCaption, Dialog);
    SetVerdana(Caption, 8, true);
    SetTextColour(Caption, Qt::white);
    Caption->setGeometry(8, CaptionTop, TextWidth, 18);

    Body.List = new QListWidget(Dialog);
    Body.List->setObjectName(ListName);
    Caption->setBuddy(Body.List);
    Body.List->setAccessibleName(ListCaption);
    Body.List->setGeometry(8, CaptionTop + 20, TextWidth, Height - CaptionTop - 28);

    Body.ButtonPanel = new QWidget(Dialog);
    Body.ButtonPanel->setObjectName(QStringLiteral("pnlButtons"));
    SetBackground(Body.ButtonPanel, ColourValue(ButtonPanelColour));
    Body.ButtonPanel->setGeometry(Width - ButtonPanelWidth, Top, ButtonPanelWidth, Height - Top);
    Body.OK = new TOrvButton(QCoreApplication::translate("TDialogLook", "OK"), Body.ButtonPanel);
    Body.OK->setObjectName(QStringLiteral("btnOK"));
    Body.OK->setGeometry(11, 12, 75, 25);
    Body.OK->setDefault(true);
    QObject::connect(Body.OK, &QPushButton::clicked, Dialog, &QDialog::accept);
    return Body;
}

} // namespace AuxWindows
