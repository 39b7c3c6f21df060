// The main window's controls: the menus, the hadith page with its tree, page
// view and jump box, the collections manager page, and the busy state they show.
#include "base/AppGlobals.h"
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "controls/TreeHelpers.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CategoryHelper.h"
#include "hadith/Classification.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "online/HttpClient.h"
#include "online/RemoteAudio.h"
#include "reader/ContentLoader.h"
#include "reader/LinkCommands.h"
#include "reader/PageBuilder.h"
#include "reader/ReaderModel.h"
#include "reader/ReadingSession.h"
#include "scripture/MainDocManager.h"
#include "scripture/QuranDLLHelper.h"
#include "scripture/VerseQuoteLinks.h"
#include "search/SearchChoices.h"
#include "ui/app/MainWindow.h"
#include "ui/app/TarvixApplication.h"
#include "ui/app/WindowPlace.h"
#include "ui/controls/OrvMainMenuStyle.h"
#include "ui/controls/QtText.h"
#include "ui/controls/ReaderNotice.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

// The status bar's first panel: the busy icon, drawn by hand.
class TStatusIcon : public QWidget {
public:
    // Fixed at 18 by 18 pixels so the status bar's first panel keeps one width whatever picture it
    // shows. The owner is kept to read its busy icon on each paint; as a child of the owner, the
    // widget is deleted with it.
    explicit TStatusIcon(TfrmMain* Owner) : QWidget(Owner), FOwner(Owner) {
        setFixedSize(18, 18);
        setObjectName("StatusIcon");
    }

protected:
    // Builds the resource name from the owner's busy icon on every paint, so busy icon 2 draws
    // ":/PIC/STATUS2" one pixel in from the corner. SetBusyState calls update() after each change,
    // and that repaint picks up the new number.
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        P.drawPixmap(1, 1, QPixmap(QString(":/PIC/STATUS%1").arg(FOwner->BusyIcon())));
    }

private:
    // Not owned: the owner is the widget's parent and outlives it.
    TfrmMain* FOwner;
};

namespace {

// Font size in pixels rather than points, and a transparent background so the dark panels and the
// wallpaper show behind the text. Defaults are 11 pixels, not bold; the collections page heading
// asks for 13.
QLabel* WhiteLabel(const QString& Text, QWidget* Parent, bool Bold = false, int Pixels = 11) {
    auto* Label = new QLabel(Text, Parent);
    QFont F("Verdana");
    F.setPixelSize(Pixels);
    F.setBold(Bold);
    Label->setFont(F);
    Label->setStyleSheet("color: white; background: transparent;");
    return Label;
}

// At least 75 pixels wide, or wider when the caption needs it. A short caption such as "Go"
// therefore starts at 75, and callers that want less set a smaller minimum afterwards.
TOrvButton* Button(const char* Name, const QString& Caption, QWidget* Parent) {
    auto* B = new TOrvButton(Caption, Parent);
    B->setObjectName(Name);
    B->setMinimumWidth(std::max(75, B->minimumSizeHint().width()));
    return B;
}

// The object name lets the action be found by name. A shortcut is set only when one was given, so
// the default empty sequence leaves the item without one.
QAction* MenuItem(QMenu* Menu, const char* Name, const QString& Caption,
                  const QKeySequence& Shortcut = {}) {
    QAction* A = Menu->addAction(Caption);
    A->setObjectName(Name);
    if (!Shortcut.isEmpty())
        A->setShortcut(Shortcut);
    return A;
}

} // namespace

// Order matters here. The menu is built first because setMenuBar needs mnuMain. Both pages are
// built before WirePageView, which needs the page view to exist. ApplyPrefs with the default
// settings runs last, once every control it may touch exists.
void TfrmMain::BuildControls() {
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    BuildMenu();
    Layout->setMenuBar(mnuMain);
    // Created with the window as parent and kept in no field, so it lives and dies with the
    // window.
    new TOrvMainMenuStyle(this);

    // Top strip.
    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setFixedHeight(42);
    auto* TopLayout = new QHBoxLayout(pnlTop);
    TopLayout->setContentsMargins(8, 2, 8, 2);
    auto* TopText = new QVBoxLayout();
    TopText->setSpacing(0);
    TopText->addWidget(WhiteLabel(
        tr("TARVIX  [Supports Multiple Hadith Collections and Languages]"), pnlTop, true));
    TopText->addWidget(WhiteLabel(tr("A free reader of hadith collections, made by the Tarvix "
                                     "developers"),
                                  pnlTop));
    TopLayout->addLayout(TopText, 1);
    // The web site menu item built in BuildMenu reads this label only when triggered, so it can be
    // connected before the label exists.
    WebAddress = new TOrvURLLabel(pnlTop);
    WebAddress->setObjectName("lblWebAddress");
    WebAddress->setStyleSheet("color: rgb(91,173,255); background: transparent;");
    TopLayout->addWidget(WebAddress);
    imgBismillah2 = new QLabel(pnlTop);
    imgBismillah2->setObjectName("imgBismillah2");
    imgBismillah2->setPixmap(QPixmap(":/PIC/BISMILLAH"));
    imgBismillah2->setCursor(Qt::PointingHandCursor);
    // A mouse release on this picture opens the About window through eventFilter.
    imgBismillah2->installEventFilter(this);
    TopLayout->addWidget(imgBismillah2);
    imgLogo = new QLabel(pnlTop);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(QPixmap(":/PIC/LOGO"));
    TopLayout->addWidget(imgLogo);
    Layout->addWidget(pnlTop);
    // A one-pixel white line under the top strip.
    auto* Rule = new QWidget(this);
    Rule->setFixedHeight(1);
    Rule->setStyleSheet("background: white;");
    Layout->addWidget(Rule);

    // The wallpapered middle with the two pages.
    spnlMain = new QWidget(this);
    spnlMain->setObjectName("spnlMain");
    // Needed so the brush set in this widget's palette is painted behind the two pages.
    spnlMain->setAutoFillBackground(true);
    auto* MainLayout = new QVBoxLayout(spnlMain);
    MainLayout->setContentsMargins(6, 6, 6, 6);
    pagesMain = new QStackedWidget(spnlMain);
    pagesMain->setObjectName("pagesMain");
    tabHadith = BuildHadithPage();
    tabColls = BuildCollectionsPage();
    // The hadith page is index 0 of the stack and the collections manager is index 1.
    pagesMain->addWidget(tabHadith);
    pagesMain->addWidget(tabColls);
    MainLayout->addWidget(pagesMain);
    Layout->addWidget(spnlMain, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(true);
    StatusBar->setStyleSheet("QStatusBar { background: rgb(212,208,200); }");
    // SetBusyState repaints this icon, so busy states can be shown only once it exists.
    FStatusIcon = new TStatusIcon(this);
    StatusBar->addWidget(FStatusIcon);
    StatusText = new QLabel(StatusBar);
    StatusText->setObjectName("StatusText");
    StatusText->setMinimumWidth(100);
    // A stretch of 1 gives the status text all the width the icon leaves.
    StatusBar->addWidget(StatusText, 1);
    Layout->addWidget(StatusBar);
    WirePageView();

    // Builds a default settings record in place and applies it, so every control starts with the
    // default look before any saved settings arrive.
    ApplyPrefs([] {
        TTxPrefs P;
        SetDefaultPrefs(P);
        return P;
    }());
}

void TfrmMain::BuildMenu() {
    mnuMain = new QMenuBar(this);
    mnuMain->setObjectName("mnuMain");
    // The bar keeps the desktop's light look over the black window.
    mnuMain->setStyleSheet("QMenuBar { background: rgb(212,208,200); color: black; }"
                           "QMenuBar::item { background: transparent; padding: 2px 8px; }"
                           "QMenuBar::item:selected { background: rgb(160,160,160); }");
    QMenu* File = mnuMain->addMenu(tr("&File"));
    File->setObjectName("mnuFile");
    mnuiExit = MenuItem(File, "mnuiExit", tr("E&xit Tarvix"));
    // Exit goes through close(), so it takes the same closeEvent path as closing the window's
    // frame.
    connect(mnuiExit, &QAction::triggered, this, Guarded(this, &QWidget::close));
    // Called before Tools is added, so any menus it adds to the bar sit between File and Tools.
    BuildPageMenus(File);

    mnuTools = mnuMain->addMenu(tr("&Tools"));
    mnuTools->setObjectName("mnuTools");
    mnuiSearch = MenuItem(mnuTools, "mnuiSearch", tr("&Search The Hadith"));
    mnuiVerseQuotes = MenuItem(mnuTools, "mnuiVerseQuotes", tr("Hadiths &Quoting a Verse..."));
    mnuiFindPassage = MenuItem(mnuTools, "mnuiFindPassage", tr("&Find a Hadith from Its Text..."));
    mnuiVerseQuoteLinks = MenuItem(mnuTools, "mnuiVerseQuoteLinks",
                                   tr("&Links Under Verses to Hadiths Quoting Them"));
    // The toggled signal connected below also fires when the check is changed by code, not only by
    // a click.
    mnuiVerseQuoteLinks->setCheckable(true);
    mnuTools->addSeparator();
    mnuiGlossary = MenuItem(mnuTools, "mnuiGlossary", tr("&Glossary of Islamic Terms"),
                            QKeySequence("Ctrl+G"));
    mnuiBookmarks =
        MenuItem(mnuTools, "mnuiBookmarks", tr("My &Bookmarks"), QKeySequence("Ctrl+B"));
    mnuTools->addSeparator();
    mnuiTips = MenuItem(mnuTools, "mnuiTips", tr("Display &Tips and Info"), QKeySequence("Ctrl+T"));

    mnuLanguages = mnuMain->addMenu(tr("&Languages"));
    mnuLanguages->setObjectName("mnuLanguages");
    mnuiCollsMan = MenuItem(mnuLanguages, "mnuiCollsMan", tr("&Collections Manager"));
    mnuiAssistant = MenuItem(mnuLanguages, "mnuiAssistant", tr("Language &Assistant"));

    mnuOptions = mnuMain->addMenu(tr("&Options"));
    mnuOptions->setObjectName("mnuOptions");
    mnuiPrefs = MenuItem(mnuOptions, "mnuiPrefs", tr("&Preferences"));
    mnuiRemoteAudio = MenuItem(mnuOptions, "mnuiRemoteAudio", tr("&Remote Audio"));
    mnuiVerify = MenuItem(mnuOptions, "mnuiVerify", tr("&Verify Software"));

    QMenu* About = mnuMain->addMenu(tr("&About"));
    About->setObjectName("mnuAbout");
    mnuiAbout = MenuItem(About, "mnuiAbout", tr("&About Tarvix"));
    mnuiWebSite = MenuItem(About, "mnuiWebSite", tr("Tarvix on the &Web"));
    About->addSeparator();
    mnuiNews = MenuItem(About, "mnuiNews", tr("Velorin Direct (&News)"));

    // An empty std::function throws when called, so each menu link is checked first. An item whose
    // link is not filled in does nothing.
    auto Call = [](const std::function<void()>& F) {
        if (F)
            F();
    };
    connect(mnuiSearch, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.ShowSearch); }));
    connect(mnuiVerseQuotes, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.PickVerseQuotes); }));
    connect(mnuiFindPassage, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.FindPassage); }));
    // SetVerseQuoteLinks remembers the choice and shows the page again with or without the links.
    connect(mnuiVerseQuoteLinks, &QAction::toggled, this,
            Guarded([this](bool Shown) { SetVerseQuoteLinks(Shown); }));
    connect(mnuiGlossary, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.ShowGlossary); }));
    connect(mnuiBookmarks, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.ShowBookmarks); }));
    connect(mnuiTips, &QAction::triggered, this, Guarded([this, Call] { Call(Links.ShowTips); }));
    connect(mnuiCollsMan, &QAction::triggered, this, Guarded([this] { ShowCollectionsManager(); }));
    connect(mnuiAssistant, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.ShowAssistant); }));
    connect(mnuiPrefs, &QAction::triggered, this, Guarded([this, Call] { Call(Links.ShowPrefs); }));
    connect(mnuiRemoteAudio, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.ShowRemoteAudio); }));
    connect(mnuiVerify, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.ShowVerifyWindow); }));
    connect(mnuiAbout, &QAction::triggered, this, Guarded([this, Call] { Call(Links.ShowAbout); }));
    // The web site item opens the address through the label at the top.
    connect(mnuiWebSite, &QAction::triggered, this,
            Guarded([this] { WebAddress->OpenURL(WebAddress->URLType(), WebAddress->URL()); }));
    connect(mnuiNews, &QAction::triggered, this, Guarded([this, Call] { Call(Links.ShowNews); }));
}

// A splitter puts the jump row and category tree on the left and the heading strip and page view
// on the right. The Active View row runs along the bottom.
QWidget* TfrmMain::BuildHadithPage() {
    auto* Page = new QWidget();
    Page->setObjectName("tabHadith");
    auto* Layout = new QVBoxLayout(Page);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* Split = new QSplitter(Qt::Horizontal, Page);

    // Navigation: jump by number above the category tree.
    auto* Left = new QWidget(Split);
    auto* LeftLayout = new QVBoxLayout(Left);
    LeftLayout->setContentsMargins(0, 0, 0, 0);
    pnlNav = new QWidget(Left);
    pnlNav->setObjectName("pnlNav");
    auto* NavLayout = new QHBoxLayout(pnlNav);
    NavLayout->setContentsMargins(2, 2, 2, 2);
    NavLayout->setSpacing(3);
    lblJump = WhiteLabel(tr("Jump to Hadith"), pnlNav);
    lblJump->setObjectName("lblJump");
    // Never narrower than its text, whatever the number box needs.
    lblJump->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    NavLayout->addWidget(lblJump);
    spnHadithNo = new TJumpBox(pnlNav);
    lblJump->setBuddy(spnHadithNo);
    spnHadithNo->setObjectName("spnHadithNo");
    // The number runs from 1 to 10000. When editing finishes with a number out of range, the box
    // moves it to the nearest bound: 12000 becomes 10000 and 0 becomes 1.
    spnHadithNo->setRange(1, 10000);
    spnHadithNo->setValue(1);
    spnHadithNo->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Wide enough for five digits from the start, so the row never needs
    // more room later than the splitter gave it at first.
    spnHadithNo->setMinimumWidth(spnHadithNo->minimumSizeHint().width());
    // Enter in the box is Go, as a default button would make it.
    if (auto* Edit = spnHadithNo->findChild<QLineEdit*>())
        Edit->installEventFilter(this);
    // Key presses reach the inner line edit first, so both it and the box are filtered.
    // eventFilter turns Return or Enter in either into a click on Go, because setDefault alone
    // does nothing outside a dialog.
    spnHadithNo->installEventFilter(this);
    NavLayout->addWidget(spnHadithNo);
    btnGo = Button("btnGo", tr("Go"), pnlNav);
    btnGo->setMinimumWidth(40);
    btnGo->setDefault(true);
    NavLayout->addWidget(btnGo);
    btnBookmark = Button("btnBookmark", tr("B+"), pnlNav);
    // At least 30 pixels, or wider when the caption needs it, replacing the 75-pixel minimum that
    // Button set.
    btnBookmark->setMinimumWidth(std::max(30, btnBookmark->minimumSizeHint().width()));
    btnBookmark->setToolTip(tr("Add Bookmark."));
    NavLayout->addWidget(btnBookmark);
    btnBookmarks = Button("btnBookmarks", tr("Bookmarks"), pnlNav);
    NavLayout->addWidget(btnBookmarks);
    LeftLayout->addWidget(pnlNav);
    trvHadithCat = new TOrvTreeView(Left);
    trvHadithCat->setObjectName("trvHadithCat");
    trvHadithCat->setAccessibleName(tr("Hadith Categories"));
    trvHadithCat->setStyleSheet("QTreeWidget { background: rgb(229,229,229); }");
    QFont TreeFont("Verdana");
    TreeFont.setPixelSize(11);
    trvHadithCat->setFont(TreeFont);
    // The tree's three pictures, addressed by index 0 to 2.
    trvHadithCat->SetImageList({QIcon(":/PIC/TREE0"), QIcon(":/PIC/TREE1"), QIcon(":/PIC/TREE2")});
    LeftLayout->addWidget(trvHadithCat, 1);
    // Focus given to the page lands where the reader chooses first (a focus
    // proxy would make Tab skip the controls above the tree).
    Page->installEventFilter(this);
    // No fixed minimum: the splitter keeps the panel as wide as the jump row
    // needs, so no caption of it is ever cut.

    // The page with its heading strip.
    auto* Right = new QWidget(Split);
    auto* RightLayout = new QVBoxLayout(Right);
    RightLayout->setContentsMargins(0, 0, 0, 0);
    RightLayout->setSpacing(0);
    spnlName = new QWidget(Right);
    spnlName->setObjectName("spnlName");
    spnlName->setAutoFillBackground(true);
    auto* NameLayout = new QVBoxLayout(spnlName);
    NameLayout->setContentsMargins(6, 2, 6, 2);
    NameLayout->setSpacing(0);
    lblInfo1 = WhiteLabel("", spnlName, true);
    lblInfo1->setObjectName("lblInfo1");
    lblInfo2 = WhiteLabel("", spnlName, true);
    lblInfo2->setObjectName("lblInfo2");
    // A long category path must not take width from the navigation panel.
    for (QLabel* Info : {lblInfo1, lblInfo2})
        Info->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    NameLayout->addWidget(lblInfo1);
    NameLayout->addWidget(lblInfo2);
    RightLayout->addWidget(spnlName);
    Browser = new TOrvWebBrowser(Right);
    Browser->setObjectName("Browser");
    RightLayout->addWidget(Browser, 1);
    Split->addWidget(Left);
    Split->addWidget(Right);
    // Starting widths of 301 and 560 pixels; the splitter scales them to the width it really has.
    Split->setSizes({301, 560});
    Layout->addWidget(Split, 1);

    // The Active View and the counts.
    pnlDisplay = new QWidget(Page);
    pnlDisplay->setObjectName("pnlDisplay");
    auto* DisplayLayout = new QHBoxLayout(pnlDisplay);
    DisplayLayout->setContentsMargins(2, 4, 2, 2);
    QLabel* ViewLabel = WhiteLabel(tr("Active View:"), pnlDisplay, true);
    DisplayLayout->addWidget(ViewLabel);
    cbxHColls = new QComboBox(pnlDisplay);
    ViewLabel->setBuddy(cbxHColls);
    cbxHColls->setObjectName("cbxHColls");
    // Dark selection with white text: white on the light list was unreadable.
    cbxHColls->setStyleSheet(
        "QComboBox, QComboBox QAbstractItemView { background: rgb(229,229,229); color: black;"
        " selection-background-color: rgb(48,48,48); selection-color: white; }");
    cbxHColls->setMinimumWidth(320);
    DisplayLayout->addWidget(cbxHColls, 1);
    btnShowHCatCount = Button("btnShowHCatCount", tr("Show Count"), pnlDisplay);
    btnHideHCatCount = Button("btnHideHCatCount", tr("Hide Count"), pnlDisplay);
    DisplayLayout->addWidget(btnShowHCatCount);
    DisplayLayout->addWidget(btnHideHCatCount);
    chkAutoCount = new QCheckBox(tr("Automatic"), pnlDisplay);
    chkAutoCount->setObjectName("chkAutoCount");
    // Automatic counting starts switched on.
    chkAutoCount->setChecked(true);
    StyleDarkCheckBox(chkAutoCount);
    DisplayLayout->addWidget(chkAutoCount);
    Layout->addWidget(pnlDisplay);

    connect(btnGo, &QPushButton::clicked, this, Guarded(this, &TfrmMain::btnGoClick));
    connect(btnBookmark, &QPushButton::clicked, this, Guarded(this, &TfrmMain::btnBookmarkClick));
    connect(btnBookmarks, &QPushButton::clicked, this, Guarded([this] {
                if (Links.ShowBookmarks)
                    Links.ShowBookmarks();
            }));
    connect(btnShowHCatCount, &QPushButton::clicked, this,
            Guarded(this, &TfrmMain::btnShowHCatCountClick));
    connect(btnHideHCatCount, &QPushButton::clicked, this,
            Guarded(this, &TfrmMain::btnHideHCatCountClick));
    // activated fires only when the user picks an item, even the same one again. Refilling the
    // list or setting its index from code does not run cbxHCollsChange.
    connect(cbxHColls, QOverload<int>::of(&QComboBox::activated), this,
            Guarded(this, &TfrmMain::cbxHCollsChange));
    // BrowserBeforeNavigate turns the clicked target and the page's current writing into a
    // navigation. Only its Link goes on to ProcessLink.
    connect(Browser, &TOrvWebBrowser::LinkClicked, this, Guarded([this](const QString& Target) {
                const TNavigation Nav =
                    BrowserBeforeNavigate(ToStdString(Target), Browser->Writing);
                ProcessLink(Nav.Link);
            }));
    // The double-clicked word the signal carries is not used. The browser's selected text is
    // passed to ShowTerm with true.
    connect(Browser, &TOrvWebBrowser::WordDoubleClicked, this, Guarded([this](const QString&) {
                if (Links.ShowTerm)
                    Links.ShowTerm(Browser->GetSelectedText(), true);
            }));
    // Connected through ConnectTreeChange, not directly, so the change handler can be disconnected
    // and reconnected later without doubling up.
    ConnectTreeChange(true);
    // itemActivated comes from Return or a double-click on a category, so a screen reader hears
    // the page that the current-item change already opened.
    connect(trvHadithCat, &QTreeWidget::itemActivated, this,
            Guarded(this, &TfrmMain::AnnounceShownPage));
    return Page;
}

// The tree of available collections is on the left. The right side stacks two panels: notes on
// collection groups, and a single collection's details with its category report.
QWidget* TfrmMain::BuildCollectionsPage() {
    auto* Page = new QWidget();
    Page->setObjectName("tabColls");
    auto* Layout = new QVBoxLayout(Page);
    Layout->addWidget(WhiteLabel(
        tr("Hadith Collections Manager - Configure various Hadith Collections"), Page, true, 13));
    auto* Body = new QHBoxLayout();
    auto* Left = new QVBoxLayout();
    QLabel* CollsLabel = WhiteLabel(tr("Hadith Collections available to Tarvix"), Page, true);
    Left->addWidget(CollsLabel);
    trvColls = new TOrvTreeView(Page);
    CollsLabel->setBuddy(trvColls);
    // The accessible name is the label's own text, so a screen reader names the tree as it is
    // captioned.
    trvColls->setAccessibleName(CollsLabel->text());
    trvColls->setObjectName("trvColls");
    trvColls->setStyleSheet("QTreeWidget { background: rgb(229,229,229); }");
    Left->addWidget(trvColls, 1);
    Body->addLayout(Left, 1);

    auto* Right = new QVBoxLayout();
    lblCollInfo = WhiteLabel(tr("Hadith Collection Information []"), Page, true);
    lblCollInfo->setObjectName("lblCollInfo");
    Right->addWidget(lblCollInfo);
    auto* Buttons = new QHBoxLayout();
    btnHadith4 = Button("btnHadith4", tr("Back to Hadith"), Page);
    OrvButton1 = Button("OrvButton1", tr("Install Collection"), Page);
    OrvButton3 = Button("OrvButton3", tr("Language Assistant"), Page);
    Buttons->addWidget(btnHadith4);
    Buttons->addWidget(OrvButton1);
    Buttons->addWidget(OrvButton3);
    Right->addLayout(Buttons);

    // Index 0 shows the group notes and index 1 shows one collection's details.
    pagesHColl = new QStackedWidget(Page);
    pagesHColl->setObjectName("pagesHColl");
    tabHCollGroup = new QWidget();
    tabHCollGroup->setObjectName("tabHCollGroup");
    auto* GroupLayout = new QVBoxLayout(tabHCollGroup);
    auto* NameRow = new QHBoxLayout();
    NameRow->addWidget(WhiteLabel(tr("Name:"), tabHCollGroup, true));
    lblCollGroupName = WhiteLabel("", tabHCollGroup);
    lblCollGroupName->setObjectName("lblCollGroupName");
    NameRow->addWidget(lblCollGroupName, 1);
    GroupLayout->addLayout(NameRow);
    GroupLayout->addWidget(WhiteLabel(
        tr("Brief Notes about Hadith Collections\r\nand Collection Groups"), tabHCollGroup, true));
    // Translated in the "TReaderModel" context, so the text's translation is looked up there and
    // not under this window's tr().
    auto* Notes = WhiteLabel(QCoreApplication::translate("TReaderModel", CollectionGroupsText),
                             tabHCollGroup);
    Notes->setWordWrap(true);
    GroupLayout->addWidget(Notes);
    GroupLayout->addStretch(1);

    tabHColl = new QWidget();
    tabHColl->setObjectName("tabHColl");
    auto* CollLayout = new QVBoxLayout(tabHColl);
    // Each call adds one row of bold caption and word-wrapped value, and returns the value label.
    // The captions' 90-pixel minimum keeps the values lined up in one column.
    auto Field = [&](const QString& Caption, const char* Name) {
        auto* Row = new QHBoxLayout();
        auto* Heading = WhiteLabel(Caption, tabHColl, true);
        Heading->setMinimumWidth(90);
        Row->addWidget(Heading);
        QLabel* Value = WhiteLabel("", tabHColl);
        Value->setObjectName(Name);
        Value->setWordWrap(true);
        Row->addWidget(Value, 1);
        CollLayout->addLayout(Row);
        return Value;
    };
    lblCollName = Field(tr("Name:"), "lblCollName");
    lblCollTranslator = Field(tr("Translator:"), "lblCollTranslator");
    lblCollSearch = Field(tr("Searcheable:"), "lblCollSearch");
    lblCollHCount = Field(tr("Hadith Count:"), "lblCollHCount");
    CollLayout->addWidget(WhiteLabel(tr("Desciption of this collection"), tabHColl, true));
    lblCollDesc = WhiteLabel("", tabHColl);
    lblCollDesc->setObjectName("lblCollDesc");
    lblCollDesc->setWordWrap(true);
    CollLayout->addWidget(lblCollDesc);
    CollLayout->addWidget(WhiteLabel(tr("Category Report for this collection"), tabHColl, true));
    CollLayout->addWidget(WhiteLabel(tr("(Double click to View the selected category)"), tabHColl));
    lsvHCollHCatReport = new TOrvListView(tabHColl);
    lsvHCollHCatReport->setObjectName("lsvHCollHCatReport");
    lsvHCollHCatReport->setAccessibleName(tr("Category Report for this collection"));
    // Starting column widths of 310 and 83 pixels.
    lsvHCollHCatReport->AddColumn(tr("Category"), 310);
    lsvHCollHCatReport->AddColumn(tr("No. of Ahadith"), 83);
    CollLayout->addWidget(lsvHCollHCatReport, 1);
    btnHCollHCatReport = Button("btnHCollHCatReport", tr("Generate Report"), tabHColl);
    CollLayout->addWidget(btnHCollHCatReport, 0, Qt::AlignRight);
    pagesHColl->addWidget(tabHCollGroup);
    pagesHColl->addWidget(tabHColl);
    Right->addWidget(pagesHColl, 1);
    Body->addLayout(Right, 2);
    Layout->addLayout(Body, 1);

    connect(trvColls, &QTreeWidget::currentItemChanged, this,
            Guarded(this, &TfrmMain::trvCollsChange));
    connect(btnHCollHCatReport, &QPushButton::clicked, this,
            Guarded(this, &TfrmMain::btnHCollHCatReportClick));
    connect(lsvHCollHCatReport, &QTreeWidget::itemDoubleClicked, this,
            Guarded(this, &TfrmMain::lsvHCollHCatReportDblClick));
    connect(btnHadith4, &QPushButton::clicked, this, Guarded(this, &TfrmMain::btnHadith4Click));
    connect(OrvButton1, &QPushButton::clicked, this, Guarded(this, &TfrmMain::OrvButton1Click));
    connect(OrvButton3, &QPushButton::clicked, this, Guarded([this] {
                if (Links.ShowAssistant)
                    Links.ShowAssistant();
            }));
    return Page;
}

// The flag makes repeated calls harmless. Asking to connect twice keeps one connection, so each
// tree change runs trvHadithCatChange once. Disconnecting uses the stored handle, so other
// connections to the tree's signal stay.
void TfrmMain::ConnectTreeChange(bool Connected) {
    if (Connected && !FTreeChangeConnected) {
        FTreeChange = connect(trvHadithCat, &QTreeWidget::currentItemChanged, this,
                              Guarded(this, &TfrmMain::trvHadithCatChange));
        FTreeChangeConnected = true;
    } else if (!Connected && FTreeChangeConnected) {
        disconnect(FTreeChange);
        FTreeChangeConnected = false;
    }
}

// Handles three cases and passes every event on to the base filter. The only exception is Return
// or Enter in the jump box, which is consumed.
bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == tabHadith && Event->type() == QEvent::FocusIn)
        trvHadithCat->setFocus(static_cast<QFocusEvent*>(Event)->reason());
    // The release is not consumed, and nothing opens when the About link is not filled in.
    if (Watched == imgBismillah2 && Event->type() == QEvent::MouseButtonRelease && Links.ShowAbout)
        Links.ShowAbout();
    if (Event->type() == QEvent::KeyPress &&
        (Watched == spnHadithNo || Watched == spnHadithNo->findChild<QLineEdit*>())) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        // Go is clicked only while enabled (DisableUI disables pnlNav and with it btnGo). The key
        // is consumed either way, so the spin box never handles Enter itself.
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            if (btnGo->isEnabled())
                btnGo->click();
            return true;
        }
    }
    return TfrmMainBase::eventFilter(Watched, Event);
}

// ---- busy state ---------------------------------------------------------------

void TfrmMain::SetBusyState(uint8_t State) {
    // Qt stacks override cursors, so all of them are removed first. Each state then leaves at most
    // one cursor set.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Working shows the wait cursor and icon 1. Busy shows the busy cursor and icon 2 and disables
    // the UI. Locked shows icon 0 and disables the UI. Audio shows icon 8. Any other value shows
    // icon 0 and enables the UI. Working and audio leave the enabled state as it was: going from
    // busy to working keeps the UI disabled.
    switch (State) {
    case bsWorking:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FBusyIcon = 1;
        break;
    case bsBusy:
        QApplication::setOverrideCursor(Qt::BusyCursor);
        FBusyIcon = 2;
        DisableUI(true);
        break;
    case bsLocked:
        FBusyIcon = 0;
        DisableUI(true);
        break;
    case bsAudio:
        FBusyIcon = 8;
        break;
    default:
        FBusyIcon = 0;
        DisableUI(false);
        break;
    }
    // Schedules a repaint, so the status icon's paintEvent draws the new number.
    FStatusIcon->update();
}

// Disabling a panel disables its children too, so this covers the jump row with Go and the Active
// View row. Each menu's menuAction is disabled too so its title greys out on the bar. The File
// menu, any menus from BuildPageMenus, the category tree and the page view stay enabled.
void TfrmMain::DisableUI(bool Flag) {
    pnlDisplay->setEnabled(!Flag);
    pnlNav->setEnabled(!Flag);
    mnuTools->setEnabled(!Flag);
    mnuLanguages->setEnabled(!Flag);
    mnuOptions->setEnabled(!Flag);
    mnuTools->menuAction()->setEnabled(!Flag);
    mnuLanguages->menuAction()->setEnabled(!Flag);
    mnuOptions->menuAction()->setEnabled(!Flag);
}
