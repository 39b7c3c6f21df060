// The language assistant window: six pages changed only by the program, a
// page cursor behind "<< Prev" and "Next >>", the task list, and the two
// trees of installed collections.
#include "ui/windows/AssistantWindow.h"

#include "base/MsgDlgTypes.h"
#include "hadith/CollectionManager.h"
#include "reader/ReaderModel.h"
#include "ui/controls/MirroredPlacement.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvHotList.h"
#include "ui/controls/OrvTextStore.h"
#include "ui/controls/OrvTreeView.h"
#include "ui/controls/OrvURLLabel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Colours given as the packed value 0x00BBGGRR.
QColor ColourValue(int Value) {
    // Unpacks the low byte as red, the next as green and the third as blue; the top byte is
    // ignored. Example: 0x00112233 gives red 0x33, green 0x22, blue 0x11.
    return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF);
}
// Computed once when the program starts; BottomColour fills the button strip and PaleColour fills
// every note panel.
const QColor BottomColour = ColourValue(4079166);
const QColor PaleColour = ColourValue(14740459);

// QT_TRANSLATE_NOOP only marks the text for extraction under the "TfrmAssistantDlg" context; it is
// translated later by Shown, so both must use the same context.
const char* const IntroText = QT_TRANSLATE_NOOP(
    "TfrmAssistantDlg",
    "The Language Assistant will help you learn about Tarvix's powerful features...\r\n\r\n"
    "Please follow the Step-By-Step instructions...");

const char* const CollectionsText = QT_TRANSLATE_NOOP(
    "TfrmAssistantDlg",
    "Hadith Collections are a set of Ahadith (multiple hadith), which are collected by well "
    "known and reputable scholars. Collections of Ahadith can be translated into other "
    "languages.\r\n\r\nA collection therefore represents a set of Ahadith in a particular "
    "language.\r\n\r\nThe list on the left hand side shows all collections which Tarvix can "
    "display.");

// Uses the small <B> markup read by SmallMarkupToHtml rather than plain text, so it must go
// through that function and a rich-text label.
const char* const ActiveViewMarkup = QT_TRANSLATE_NOOP(
    "TfrmAssistantDlg",
    "Only one view can be displayed at a time.\r\n\r\n<B>Switching between Views</B>\r\n\r\n"
    "You can easily select a view in the Main\r\nHadith screen by choosing it from the\r\n"
    "Views list.\r\n\r\nWhilst views in Corvale are more\r\ncomplex, in Tarvix a View is "
    "simply\r\nthe displayed Hadith collection.\r\n\r\nThe views list is located at the lower "
    "right\r\nhand side of the Main Hadith screen.");

const char* const CollManagerMarkup = QT_TRANSLATE_NOOP(
    "TfrmAssistantDlg",
    "The Collections Manager allows you to\r\nadd new Hadith collections and view\r\ninfo "
    "about installed ones.\r\n\r\nAlso included is information about the\r\nnumber of hadith "
    "in a collection, and\r\nthe number of hadith in a particular\r\ncategory.\r\n\r\nNOTE: The "
    "collections manager is\r\naccessible from the main \"Languages\"\r\nmenu.");

// A label shows a CR LF as one line break.
QString Shown(const char* Text, const char* Context = "TfrmAssistantDlg") {
    // Translation comes first and is looked up by the untranslated text. Example: "A\r\n\r\nB"
    // becomes "A\n\nB", which a plain label shows with one blank line between.
    return QCoreApplication::translate(Context, Text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The small markup of the two note labels: text with <B> and </B> (any case)
// as its only tags. Everything else is escaped, so the text shows as written.
QString SmallMarkupToHtml(const char* Markup) {
    // Translating before parsing lets a translation use <B> and </B> too.
    QString Text = QCoreApplication::translate("TfrmAssistantDlg", Markup);
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString Html;
    // Walks the text one token at a time. Example: "<B>Hi</B>\nA&B" becomes
    // "<b>Hi</b><br>A&amp;B". A "<" that starts no bold tag is escaped to "&lt;".
    for (int i = 0; i < Text.size();) {
        const QStringView Rest = QStringView(Text).mid(i);
        if (Rest.startsWith(u"<b>", Qt::CaseInsensitive)) {
            Html += QStringLiteral("<b>");
            i += 3;
        } else if (Rest.startsWith(u"</b>", Qt::CaseInsensitive)) {
            Html += QStringLiteral("</b>");
            i += 4;
        } else if (Text[i] == u'\n') {
            Html += QStringLiteral("<br>");
            ++i;
        } else {
            // Each other character is escaped on its own, so "&", "<" and ">" cannot open markup
            // in the rich-text label.
            Html += QString(Text[i]).toHtmlEscaped();
            ++i;
        }
    }
    return Html;
}

// Lets TOrvNavPointer enable and disable a Qt button through TNavButton. It holds a pointer it
// does not own; the button's Qt parent deletes it.
class TButtonAdapter : public TNavButton {
public:
    explicit TButtonAdapter(QWidget* Button) : FButton(Button) {}
    void SetEnabled(bool Enabled) override { FButton->setEnabled(Enabled); }

private:
    QWidget* FButton;
};

void SetBackground(QWidget* W, const QColor& C) {
    QPalette P = W->palette();
    P.setColor(QPalette::Window, C);
    W->setPalette(P);
    // Without autoFillBackground the palette's Window colour is not painted behind the widget.
    W->setAutoFillBackground(true);
}

QLabel* TextLabel(const QString& Text, QWidget* Parent, bool Bold = false, bool Wrap = true) {
    auto* L = new QLabel(Text, Parent);
    // Plain text keeps strings such as "<< Prev"-style text from being read as markup.
    L->setTextFormat(Qt::PlainText);
    L->setWordWrap(Wrap);
    SetTextColour(L, Qt::white);
    if (Bold) {
        QFont F = L->font();
        F.setBold(true);
        L->setFont(F);
    }
    return L;
}

// The pale note panel: a bold heading over its content, dark text.
QFrame* PalePanel(const QString& Heading, QWidget* Parent, QVBoxLayout*& Body) {
    // Body is an out parameter so callers can add content under the heading. An empty Heading adds
    // no label, as on the tasks page.
    auto* Panel = new QFrame(Parent);
    Panel->setFrameShape(QFrame::Box);
    SetBackground(Panel, PaleColour);
    SetTextColour(Panel, Qt::black);
    Body = new QVBoxLayout(Panel);
    Body->setContentsMargins(8, 6, 8, 8);
    Body->setSpacing(6);
    if (!Heading.isEmpty()) {
        auto* L = new QLabel(Heading, Panel);
        L->setTextFormat(Qt::PlainText);
        QFont F = L->font();
        F.setBold(true);
        L->setFont(F);
        SetTextColour(L, Qt::black);
        Body->addWidget(L);
    }
    return Panel;
}

QLabel* PanelText(const QString& Text, QWidget* Panel) {
    // Top-left alignment keeps short text at the top of a tall panel instead of centred.
    auto* L = new QLabel(Text, Panel);
    L->setTextFormat(Qt::PlainText);
    L->setWordWrap(true);
    L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(L, Qt::black);
    return L;
}

// A small likeness of part of the main window inside a red frame, where a
// screen picture would stand.
QFrame* ScreenPicture(QWidget* Parent, const QString& Caption, const QString& Content) {
    auto* Frame = new QFrame(Parent);
    // The selector uses the object name because the two QLabel children are QFrames too; a bare
    // QFrame selector would give them the red border as well.
    Frame->setStyleSheet(QStringLiteral("QFrame#ScreenPicture { border: 2px solid red; "
                                        "background: rgb(212,208,200); }"));
    Frame->setObjectName(QStringLiteral("ScreenPicture"));
    auto* Layout = new QVBoxLayout(Frame);
    Layout->setContentsMargins(10, 10, 10, 10);
    auto* Title = new QLabel(Caption, Frame);
    SetTextColour(Title, Qt::black);
    QFont F = Title->font();
    F.setBold(true);
    Title->setFont(F);
    Layout->addWidget(Title);
    auto* Box = new QLabel(Content, Frame);
    Box->setStyleSheet(QStringLiteral("background: rgb(229,229,229); color: black; "
                                      "border: 1px solid gray; padding: 2px;"));
    Layout->addWidget(Box);
    Layout->addStretch(1);
    return Frame;
}

} // namespace

// The build order matters: the pages create btnTransInfo, OrvButton1 and the task controls before
// they are connected below, and FormCreate needs btnPrev and btnNext.
TfrmAssistantDlg::TfrmAssistantDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmAssistantDlg");
    setWindowTitle(tr("Assistant"));
    // The size is fixed, so the pages' layouts must fit 631 by 430 pixels.
    setFixedSize(631, 430);
    SetBackground(this, Qt::black);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    lblBanner = TextLabel(tr("Language Assistant"), this, true, false);
    lblBanner->setObjectName("lblBanner");
    QFont BannerFont = lblBanner->font();
    BannerFont.setPointSize(14);
    lblBanner->setFont(BannerFont);
    lblBanner->setContentsMargins(10, 6, 10, 6);
    Layout->addWidget(lblBanner);

    // lblStep is not put in any layout here; ShowAssistantPage moves it into the step row of
    // whichever page is active.
    lblStep = TextLabel(QString(), this, true, false);
    lblStep->setObjectName("lblStep");
    lblStep->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    pagesLang = new QStackedWidget(this);
    pagesLang->setObjectName("pagesLang");
    // The order of addWidget gives each page the stack index that NewPage stored, and
    // ShowAssistantPage and hlTasksItemClick rely on these indexes matching.
    pagesLang->addWidget(BuildIntroPage());
    pagesLang->addWidget(BuildTasksPage());
    pagesLang->addWidget(BuildCollectionsPage());
    pagesLang->addWidget(BuildGroupsPage());
    pagesLang->addWidget(BuildViewPage());
    pagesLang->addWidget(BuildManagerPage());
    Layout->addWidget(pagesLang, 1);

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName("pnlBottom");
    SetBackground(pnlBottom, BottomColour);
    pnlBottom->setFixedHeight(40);
    auto* BottomLayout = new QHBoxLayout(pnlBottom);
    BottomLayout->setContentsMargins(8, 6, 8, 6);
    btnPrev = new TOrvButton(ReadingArrows(tr("<< Prev")), pnlBottom);
    btnPrev->setObjectName("btnPrev");
    btnNext = new TOrvButton(ReadingArrows(tr("Next >>")), pnlBottom);
    btnNext->setObjectName("btnNext");
    btnClose = new TOrvButton(tr("Close"), pnlBottom);
    btnClose->setObjectName("btnClose");
    for (TOrvButton* B : {btnPrev, btnNext, btnClose})
        B->setMinimumWidth(80);
    BottomLayout->addStretch(1);
    BottomLayout->addWidget(btnPrev);
    BottomLayout->addWidget(btnNext);
    BottomLayout->addSpacing(16);
    BottomLayout->addWidget(btnClose);
    Layout->addWidget(pnlBottom);

    // Each handler runs through Guarded; the handlers are also public, so they can be called
    // directly.
    connect(btnPrev, &QPushButton::clicked, this, Guarded([this] { btnPrevClick(); }));
    connect(btnNext, &QPushButton::clicked, this, Guarded([this] { btnNextClick(); }));
    connect(btnClose, &QPushButton::clicked, this, Guarded([this] { btnCloseClick(); }));
    connect(btnTransInfo, &QPushButton::clicked, this, Guarded([this] { btnTransInfoClick(); }));
    connect(OrvButton1, &QPushButton::clicked, this, Guarded([this] { OrvButton1Click(); }));
    connect(btnImportBook, &QPushButton::clicked, this, Guarded([this] { btnImportBookClick(); }));

    // An open dialog that is cancelled returns a null QString, which becomes an empty std::string,
    // so OrvButton1Click installs nothing.
    ChooseCollectionFile = [this] {
        return QFileDialog::getOpenFileName(this, tr("Install Hadith Collection"), QString(),
                                            tr("Tarvix Collection (*.dbh);;All files (*)"))
            .toStdString();
    };

    // FormCreate runs last because the adapters it makes wrap btnPrev and btnNext, which must
    // already exist.
    FormCreate();
}

TfrmAssistantDlg::~TfrmAssistantDlg() {
    // FormDestroy drops the cursor and adapters while the buttons they point at are still alive;
    // the Qt children are deleted after this.
    FormDestroy();
}

void TfrmAssistantDlg::FormCreate() {
    FPrevAdapter = std::make_unique<TButtonAdapter>(btnPrev);
    FNextAdapter = std::make_unique<TButtonAdapter>(btnNext);
    // The cursor covers PageCount pages, the indexes 0 to 5 that the Build functions filled.
    PageCursor = std::make_unique<TOrvNavPointer>(PageCount);
    // After this the cursor sets the enabled state of both buttons as its index moves, for example
    // disabling btnPrev at index 0.
    PageCursor->SetButtons(FPrevAdapter.get(), FNextAdapter.get());
}

void TfrmAssistantDlg::FormDestroy() {
    // The cursor is reset first so it never holds pointers to adapters that are already freed.
    PageCursor.reset();
    FNextAdapter.reset();
    FPrevAdapter.reset();
}

QWidget* TfrmAssistantDlg::NewPage(int Index) {
    // The page has no parent here; QStackedWidget::addWidget in the constructor takes ownership.
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("tabStep%1").arg(Index));
    auto* Layout = new QVBoxLayout(Page);
    Layout->setContentsMargins(10, 4, 10, 8);
    Layout->setSpacing(6);
    auto* StepRow = new QHBoxLayout;
    // The stretch comes first, so lblStep, appended later, sits at the right end of the row.
    StepRow->addStretch(1);
    Layout->addLayout(StepRow);
    // Index must be below PageCount; these rows are where ShowAssistantPage places lblStep.
    FStepRows[Index] = StepRow;
    Pages[Index] = Page;
    return Page;
}

QWidget* TfrmAssistantDlg::BuildIntroPage() {
    QWidget* Page = NewPage(0);
    // This cast holds because NewPage always gives the page a QVBoxLayout.
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    auto* Header = new QLabel(Page);
    Header->setPixmap(QPixmap(":/GIMG/HDR_GREEN"));
    Layout->addWidget(Header);
    auto* Row = new QHBoxLayout;
    auto* Picture = new QLabel(Page);
    Picture->setPixmap(QPixmap(":/HIMG/WELCOME2").scaledToHeight(240, Qt::SmoothTransformation));
    Row->addWidget(Picture, 0, Qt::AlignTop);
    QVBoxLayout* Body = nullptr;
    QFrame* Panel = PalePanel(tr("As Salaamu Alaikum,"), Page, Body);
    Body->addWidget(PanelText(Shown(IntroText), Panel));
    Body->addStretch(1);
    Row->addWidget(Panel, 1);
    Layout->addLayout(Row, 1);
    return Page;
}

QWidget* TfrmAssistantDlg::BuildTasksPage() {
    QWidget* Page = NewPage(1);
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    auto* Row = new QHBoxLayout;

    // The order of the entries matters: entry 0 and entry 1 must match the two hot list items set
    // below, since hlTasksItemSelect looks them up by the same index.
    tsTasks = new TOrvTextStore(this);
    tsTasks->setObjectName("tsTasks");
    tsTasks->Storage.Add(
        QT_TRANSLATE_NOOP("TfrmAssistantDlg", "Introduction!"),
        QT_TRANSLATE_NOOP("TfrmAssistantDlg",
                          "If you're new to Tarvix, we strongly recommend you take the brief "
                          "\"Introduction to Hadith Collections\".\r\n\r\nYou will gain an insight "
                          "into how Tarvix utilises such concepts in just a few minutes!"));
    tsTasks->Storage.Add(
        QT_TRANSLATE_NOOP("TfrmAssistantDlg", "Close"),
        QT_TRANSLATE_NOOP("TfrmAssistantDlg",
                          "Closes the Language Assistant - you can always return at a later "
                          "time.\r\n\r\nDon't forget you can use the Collections Manager to manage "
                          "and install new Hadith Collections, this feature is accessible from the "
                          "Languages menu."));

    hlTasks = new TOrvHotList(Page);
    hlTasks->setObjectName("hlTasks");
    Row->addWidget(hlTasks, 1);

    QVBoxLayout* Body = nullptr;
    QFrame* Panel = PalePanel(QString(), Page, Body);
    Panel->setFixedWidth(260);
    lblTaskTitle = PanelText(QString(), Panel);
    lblTaskTitle->setObjectName("lblTaskTitle");
    QFont F = lblTaskTitle->font();
    F.setBold(true);
    lblTaskTitle->setFont(F);
    lblTaskText = PanelText(QString(), Panel);
    lblTaskText->setObjectName("lblTaskText");
    Body->addWidget(lblTaskTitle);
    Body->addWidget(lblTaskText);
    Body->addStretch(1);
    Row->addWidget(Panel);
    Layout->addLayout(Row, 1);

    connect(hlTasks, &TOrvHotList::OnItemClick, this,
            Guarded([this](int I) { hlTasksItemClick(I); }));
    connect(hlTasks, &TOrvHotList::OnItemSelect, this,
            Guarded([this](int I) { hlTasksItemSelect(I); }));
    // Item 0 leads to the collections page and item 1 closes the window, as hlTasksItemClick
    // decides.
    hlTasks->SetItems({tr("Introduction to Hadith Collections|A brief look and explanation of "
                          "Collections - Essential for new users."),
                       tr("Back to Tarvix|Exit the Language Assistant.")});
    // Fills the side panel with the first entry before the user selects anything.
    hlTasksItemSelect(0);
    return Page;
}

QWidget* TfrmAssistantDlg::BuildCollectionsPage() {
    QWidget* Page = NewPage(2);
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    auto* Row = new QHBoxLayout;

    auto* Left = new QVBoxLayout;
    QLabel* CollsLabel = TextLabel(tr("Currently Installed Hadith Collections"), Page, true);
    Left->addWidget(CollsLabel);
    trvColls = new TOrvTreeView(Page);
    // With the tree as its buddy, the label's shortcut moves focus to the tree, and screen readers
    // get the label's text as the tree's name.
    CollsLabel->setBuddy(trvColls);
    trvColls->setAccessibleName(CollsLabel->text());
    trvColls->setObjectName("trvColls");
    Left->addWidget(trvColls, 1);
    auto* Buttons = new QHBoxLayout;
    btnTransInfo = new TOrvButton(tr("Collection Information"), Page);
    btnTransInfo->setObjectName("btnTransInfo");
    OrvButton1 = new TOrvButton(tr("Install Collection"), Page);
    OrvButton1->setObjectName("OrvButton1");
    Buttons->addWidget(btnTransInfo);
    Buttons->addWidget(OrvButton1);
    Left->addLayout(Buttons);
    AddBookImportControls(Page, Left);
    Row->addLayout(Left, 1);

    auto* Right = new QVBoxLayout;
    QVBoxLayout* Body = nullptr;
    QFrame* Panel = PalePanel(tr("Collections explained"), Page, Body);
    Body->addWidget(PanelText(Shown(CollectionsText), Panel));
    Body->addStretch(1);
    Right->addWidget(Panel, 1);
    Right->addWidget(
        TextLabel(tr("Download more Hadith Collections from the Velorin website:"), Page));
    lblURLVelorin = new TOrvURLLabel(Page);
    lblURLVelorin->setObjectName("lblURLVelorin");
    lblURLVelorin->SetURLType(utHTTP);
    // DefaultURL serves as both the link target and the text shown.
    lblURLVelorin->SetURL(TOrvURLLabel::DefaultURL);
    lblURLVelorin->setText(TOrvURLLabel::DefaultURL);
    lblURLVelorin->setCursor(Qt::PointingHandCursor);
    SetTextColour(lblURLVelorin, QColor(91, 173, 255));
    lblURLVelorin->HighlightColor = QColor(255, 255, 255);
    Right->addWidget(lblURLVelorin);
    Row->addLayout(Right, 1);

    Layout->addLayout(Row, 1);
    return Page;
}

QWidget* TfrmAssistantDlg::BuildGroupsPage() {
    QWidget* Page = NewPage(3);
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    auto* Row = new QHBoxLayout;

    auto* Left = new QVBoxLayout;
    QLabel* GroupsLabel =
        TextLabel(tr("Installed Hadith Collections (in their Groups)"), Page, true);
    Left->addWidget(GroupsLabel);
    trvColls2 = new TOrvTreeView(Page);
    GroupsLabel->setBuddy(trvColls2);
    trvColls2->setAccessibleName(GroupsLabel->text());
    trvColls2->setObjectName("trvColls2");
    Left->addWidget(trvColls2, 1);
    Left->addWidget(TextLabel(tr("The above Tree shows the Installed Hadith Collections, placed "
                                 "into their automatically created Groups."),
                              Page));
    Row->addLayout(Left, 1);

    QVBoxLayout* Body = nullptr;
    QFrame* Panel = PalePanel(tr("Groups Explained"), Page, Body);
    // This text is looked up under the "TReaderModel" context rather than this window's, so its
    // translation is shared with that model.
    Body->addWidget(PanelText(Shown(CollectionGroupsText, "TReaderModel"), Panel));
    Body->addStretch(1);
    Row->addWidget(Panel, 1);

    Layout->addLayout(Row, 1);
    return Page;
}

QWidget* TfrmAssistantDlg::BuildViewPage() {
    QWidget* Page = NewPage(4);
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    auto* Row = new QHBoxLayout;

    QVBoxLayout* Body = nullptr;
    QFrame* Panel = PalePanel(tr("The \"Active\" View"), Page, Body);
    // The converted markup is HTML, so the label must be set to RichText; under plain text the
    // tags would show literally.
    lblActiveView = new QLabel(SmallMarkupToHtml(ActiveViewMarkup), Panel);
    lblActiveView->setObjectName("lblActiveView");
    lblActiveView->setTextFormat(Qt::RichText);
    SetTextColour(lblActiveView, Qt::black);
    Body->addWidget(lblActiveView);
    Body->addStretch(1);
    Row->addWidget(Panel, 1);

    auto* Right = new QVBoxLayout;
    Right->addWidget(TextLabel(tr("Easily Selecting a View..."), Page, true));
    // The trailing down-pointing triangle makes the box look like a drop-down list.
    Right->addWidget(
        ScreenPicture(Page, tr("Active View:"), "Dorrel and Anvesh (English)   \u25BE"), 1);
    Row->addLayout(Right, 1);

    Layout->addLayout(Row, 1);
    return Page;
}

QWidget* TfrmAssistantDlg::BuildManagerPage() {
    QWidget* Page = NewPage(5);
    auto* Layout = static_cast<QVBoxLayout*>(Page->layout());
    Layout->addWidget(TextLabel(tr("This is the \"Collections Manager\"..."), Page, true));
    auto* Row = new QHBoxLayout;
    Row->addWidget(ScreenPicture(Page,
                                 tr("Hadith Collections Manager - Configure various Hadith "
                                    "Collections"),
                                 tr("Hadith Collections available to Tarvix")),
                   1);
    QVBoxLayout* Body = nullptr;
    QFrame* Panel = PalePanel(tr("Collection Manager"), Page, Body);
    lblCollManager = new QLabel(SmallMarkupToHtml(CollManagerMarkup), Panel);
    lblCollManager->setObjectName("lblCollManager");
    lblCollManager->setTextFormat(Qt::RichText);
    SetTextColour(lblCollManager, Qt::black);
    Body->addWidget(lblCollManager);
    Body->addStretch(1);
    Row->addWidget(Panel, 1);
    Layout->addLayout(Row, 1);
    return Page;
}

int TfrmAssistantDlg::ShowAssistant() {
    // The pages have no tabs to hide: only the program changes them.
    PageCursor->SetIndex(0);
    ShowAssistantPage();
    for (TOrvTreeView* Tree : {trvColls, trvColls2}) {
        // The second argument is true only for trvColls2, the tree shown in groups; both trees are
        // refilled on every call.
        HadithCollManager.FillCollectionTree(*Tree, Tree == trvColls2);
        // Selecting the first top-level node, when there is one, gives btnTransInfoClick a node to
        // use without a click first.
        if (Tree->ChildCount(nullptr) > 0)
            Tree->Select(Tree->Child(nullptr, 0));
    }
    // Focus on btnNext makes Enter or Space step forward from the introduction.
    btnNext->setFocus();
    return exec();
}

void TfrmAssistantDlg::ShowAssistantPage() {
    const int Index = PageCursor->Index();
    // An index outside 0 to 5 leaves the current page and label as they are.
    if (Index < 0 || Index >= PageCount)
        return;
    pagesLang->setCurrentIndex(Index);
    // The label is moved only when the page changes. FStepPage starts at -1, so the first call has
    // no row to remove it from.
    if (FStepPage != Index) {
        if (FStepPage >= 0)
            FStepRows[FStepPage]->removeWidget(lblStep);
        // Adding the label to another page's layout reparents it, and reparenting hides a widget;
        // the show() call below is needed for that reason.
        FStepRows[Index]->addWidget(lblStep);
        FStepPage = Index;
    }
    lblStep->show();
    // Index 0 shows "Introduction" and the other pages show their index. Example: index 3 gives
    // "Step 3 of 5".
    lblStep->setText(Index == 0 ? tr("Introduction") : tr("Step %1 of 5").arg(Index));
}

void TfrmAssistantDlg::btnPrevClick() {
    // The cursor decides the new index and the button states; the page shown follows from it.
    PageCursor->GoPrev();
    ShowAssistantPage();
}

void TfrmAssistantDlg::btnNextClick() {
    PageCursor->GoNext();
    ShowAssistantPage();
}

void TfrmAssistantDlg::hlTasksItemClick(int aVal) {
    if (aVal == 0) {
        // Jumps to the collections page (index 2) and skips the task list.
        PageCursor->SetIndex(2);
        ShowAssistantPage();
    } else if (aVal == 1) {
        // Ends the modal loop, and ShowAssistant returns mrCancel.
        done(mrCancel);
    }
}

void TfrmAssistantDlg::hlTasksItemSelect(int aVal) {
    // tr here translates the marked text kept in Storage, and its context matches the one given to
    // QT_TRANSLATE_NOOP.
    lblTaskTitle->setText(tr(tsTasks->Storage.Title(aVal).c_str()));
    lblTaskText->setText(tr(tsTasks->Storage.Text(aVal).c_str())
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TfrmAssistantDlg::btnTransInfoClick() {
    // With no node selected, nothing is shown.
    const TTreeNodeRef Node = trvColls->Selected();
    if (!Node)
        return;
    // The tree may be older than the registry: a name no longer registered
    // has no information to show.
    const THadithHelper* Collection = HadithCollManager.FindCollection(trvColls->Caption(Node));
    // Nothing happens when the name is no longer registered or when the program has not set
    // ShowCollInfo.
    if (Collection && ShowCollInfo)
        ShowCollInfo(*Collection);
}

void TfrmAssistantDlg::OrvButton1Click() {
    // Without a chooser there is no file to install, so the click does nothing.
    if (!ChooseCollectionFile)
        return;
    const std::string FileName = ChooseCollectionFile();
    // An empty name means no file was chosen, so nothing is installed.
    if (!FileName.empty())
        HadithCollManager.InstallChosenCollection(FileName);
}

void TfrmAssistantDlg::btnCloseClick() {
    // ShowAssistant returns mrOk after Close, and mrCancel after the "Back" task.
    done(mrOk);
}
