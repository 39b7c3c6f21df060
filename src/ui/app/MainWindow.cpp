#include "ui/app/MainWindow.h"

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
    explicit TStatusIcon(TfrmMain* Owner) : QWidget(Owner), FOwner(Owner) {
        setFixedSize(18, 18);
        setObjectName("StatusIcon");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        P.drawPixmap(1, 1, QPixmap(QString(":/PIC/STATUS%1").arg(FOwner->BusyIcon())));
    }

private:
    TfrmMain* FOwner;
};

// The category report list of the collections manager.
class TCategoryReportList : public TCountListAccess {
public:
    explicit TCategoryReportList(TOrvListView* List) : FList(List) {}
    void Clear() override { FList->clear(); }
    void AddCaption(const std::string& Text) override { FList->AddCaption(Text); }

private:
    TOrvListView* FList;
};

namespace {

QLabel* WhiteLabel(const QString& Text, QWidget* Parent, bool Bold = false, int Pixels = 11) {
    auto* Label = new QLabel(Text, Parent);
    QFont F("Verdana");
    F.setPixelSize(Pixels);
    F.setBold(Bold);
    Label->setFont(F);
    Label->setStyleSheet("color: white; background: transparent;");
    return Label;
}

TOrvButton* Button(const char* Name, const QString& Caption, QWidget* Parent) {
    auto* B = new TOrvButton(Caption, Parent);
    B->setObjectName(Name);
    B->setMinimumWidth(75);
    return B;
}

QAction* MenuItem(QMenu* Menu, const char* Name, const QString& Caption,
                  const QKeySequence& Shortcut = {}) {
    QAction* A = Menu->addAction(Caption);
    A->setObjectName(Name);
    if (!Shortcut.isEmpty())
        A->setShortcut(Shortcut);
    return A;
}

// Lets a number above the maximum be typed; leaving the box or Go then
// corrects it to the maximum instead of keeping only its first digits.
class TJumpSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& Text, int& Pos) const override {
        const QValidator::State State = QSpinBox::validate(Text, Pos);
        if (State != QValidator::Invalid)
            return State;
        const QString Digits = Text.trimmed();
        bool IsNumber = false;
        const qlonglong N = Digits.toLongLong(&IsNumber);
        const bool AllDigits =
            IsNumber && Digits.size() <= 9 &&
            std::all_of(Digits.begin(), Digits.end(), [](QChar C) { return C.isDigit(); });
        return AllDigits && N > maximum() ? QValidator::Intermediate : State;
    }
    void fixup(QString& Text) const override {
        bool IsNumber = false;
        const qlonglong N = Text.trimmed().toLongLong(&IsNumber);
        if (IsNumber && N > maximum())
            Text = locale().toString(maximum());
        else
            QSpinBox::fixup(Text);
    }
};

} // namespace

TfrmMain::TfrmMain(QWidget* Parent) : TfrmMainBase(Parent) {
    setObjectName("frmMain");
    setWindowTitle("Tarvix");
    resize(883, 670);
    setMinimumSize(880, 670);
    setAutoFillBackground(true);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    setPalette(Pal);
    BuildControls();
    BuildNoteControls();
    BuildNavigationControls();
    FWindowPlace = new TWindowPlaceKeeper(this, cbxHColls);
    BuildLibraryControls();
    tmrStartUp = new QTimer(this);
    tmrStartUp->setObjectName("tmrStartUp");
    tmrStartUp->setInterval(500);
    tmrStartUp->setSingleShot(false);
    connect(tmrStartUp, &QTimer::timeout, this, Guarded(this, &TfrmMain::tmrStartUpTimer));
    tmrStartUp2 = new QTimer(this);
    tmrStartUp2->setObjectName("tmrStartUp2");
    tmrStartUp2->setInterval(1000);
    connect(tmrStartUp2, &QTimer::timeout, this, Guarded(this, &TfrmMain::tmrStartUp2Timer));
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            Guarded([this](QSessionManager& Manager) {
                if (!Manager.allowsInteraction())
                    return;
                const bool MayEnd = QueryEndSession();
                Manager.release();
                if (MayEnd)
                    QCoreApplication::exit(0); // nothing is saved
                else
                    Manager.cancel();
            }));
}

TfrmMain::~TfrmMain() {
    FormDestroy();
}

void TfrmMain::BuildControls() {
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    BuildMenu();
    Layout->setMenuBar(mnuMain);
    new TOrvMainMenuStyle(this);

    // Top strip.
    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setFixedHeight(42);
    auto* TopLayout = new QHBoxLayout(pnlTop);
    TopLayout->setContentsMargins(8, 2, 8, 2);
    auto* TopText = new QVBoxLayout();
    TopText->setSpacing(0);
    TopText->addWidget(
        WhiteLabel("TARVIX  [Supports Multiple Hadith Collections and Languages]", pnlTop, true));
    TopText->addWidget(WhiteLabel("A free reader of hadith collections, made by the Tarvix "
                                  "developers",
                                  pnlTop));
    TopLayout->addLayout(TopText, 1);
    WebAddress = new TOrvURLLabel(pnlTop);
    WebAddress->setObjectName("lblWebAddress");
    WebAddress->setStyleSheet("color: rgb(91,173,255); background: transparent;");
    TopLayout->addWidget(WebAddress);
    imgBismillah2 = new QLabel(pnlTop);
    imgBismillah2->setObjectName("imgBismillah2");
    imgBismillah2->setPixmap(QPixmap(":/PIC/BISMILLAH"));
    imgBismillah2->setCursor(Qt::PointingHandCursor);
    imgBismillah2->installEventFilter(this);
    TopLayout->addWidget(imgBismillah2);
    imgLogo = new QLabel(pnlTop);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(QPixmap(":/PIC/LOGO"));
    TopLayout->addWidget(imgLogo);
    Layout->addWidget(pnlTop);
    auto* Rule = new QWidget(this);
    Rule->setFixedHeight(1);
    Rule->setStyleSheet("background: white;");
    Layout->addWidget(Rule);

    // The wallpapered middle with the two pages.
    spnlMain = new QWidget(this);
    spnlMain->setObjectName("spnlMain");
    spnlMain->setAutoFillBackground(true);
    auto* MainLayout = new QVBoxLayout(spnlMain);
    MainLayout->setContentsMargins(6, 6, 6, 6);
    pagesMain = new QStackedWidget(spnlMain);
    pagesMain->setObjectName("pagesMain");
    tabHadith = BuildHadithPage();
    tabColls = BuildCollectionsPage();
    pagesMain->addWidget(tabHadith);
    pagesMain->addWidget(tabColls);
    MainLayout->addWidget(pagesMain);
    Layout->addWidget(spnlMain, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(true);
    StatusBar->setStyleSheet("QStatusBar { background: rgb(212,208,200); }");
    FStatusIcon = new TStatusIcon(this);
    StatusBar->addWidget(FStatusIcon);
    StatusText = new QLabel(StatusBar);
    StatusText->setObjectName("StatusText");
    StatusText->setMinimumWidth(100);
    StatusBar->addWidget(StatusText, 1);
    Layout->addWidget(StatusBar);
    WirePageView();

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
    QMenu* File = mnuMain->addMenu("&File");
    File->setObjectName("mnuFile");
    mnuiExit = MenuItem(File, "mnuiExit", "E&xit Tarvix");
    connect(mnuiExit, &QAction::triggered, this, Guarded(this, &QWidget::close));
    BuildPageMenus(File);

    mnuTools = mnuMain->addMenu("&Tools");
    mnuTools->setObjectName("mnuTools");
    mnuiSearch = MenuItem(mnuTools, "mnuiSearch", "&Search The Hadith");
    mnuiVerseQuotes = MenuItem(mnuTools, "mnuiVerseQuotes", "Hadiths &Quoting a Verse...");
    mnuiVerseQuoteLinks =
        MenuItem(mnuTools, "mnuiVerseQuoteLinks", "&Links Under Verses to Hadiths Quoting Them");
    mnuiVerseQuoteLinks->setCheckable(true);
    mnuTools->addSeparator();
    mnuiGlossary =
        MenuItem(mnuTools, "mnuiGlossary", "&Glossary of Islamic Terms", QKeySequence("Ctrl+G"));
    mnuiBookmarks = MenuItem(mnuTools, "mnuiBookmarks", "My &Bookmarks", QKeySequence("Ctrl+B"));
    mnuTools->addSeparator();
    mnuiTips = MenuItem(mnuTools, "mnuiTips", "Display &Tips and Info", QKeySequence("Ctrl+T"));

    mnuLanguages = mnuMain->addMenu("&Languages");
    mnuLanguages->setObjectName("mnuLanguages");
    mnuiCollsMan = MenuItem(mnuLanguages, "mnuiCollsMan", "&Collections Manager");
    mnuiAssistant = MenuItem(mnuLanguages, "mnuiAssistant", "Language &Assistant");

    mnuOptions = mnuMain->addMenu("&Options");
    mnuOptions->setObjectName("mnuOptions");
    mnuiPrefs = MenuItem(mnuOptions, "mnuiPrefs", "&Preferences");
    mnuiRemoteAudio = MenuItem(mnuOptions, "mnuiRemoteAudio", "&Remote Audio");
    mnuiVerify = MenuItem(mnuOptions, "mnuiVerify", "&Verify Software");

    QMenu* About = mnuMain->addMenu("&About");
    About->setObjectName("mnuAbout");
    mnuiAbout = MenuItem(About, "mnuiAbout", "&About Tarvix");
    mnuiWebSite = MenuItem(About, "mnuiWebSite", "Tarvix on the &Web");
    About->addSeparator();
    mnuiNews = MenuItem(About, "mnuiNews", "Velorin Direct (&News)");

    auto Call = [](const std::function<void()>& F) {
        if (F)
            F();
    };
    connect(mnuiSearch, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.ShowSearch); }));
    connect(mnuiVerseQuotes, &QAction::triggered, this,
            Guarded([this, Call] { Call(Links.PickVerseQuotes); }));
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
    lblJump = WhiteLabel("Jump to Hadith", pnlNav);
    lblJump->setObjectName("lblJump");
    // Never narrower than its text, whatever the number box needs.
    lblJump->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    NavLayout->addWidget(lblJump);
    spnHadithNo = new TJumpSpinBox(pnlNav);
    lblJump->setBuddy(spnHadithNo);
    spnHadithNo->setObjectName("spnHadithNo");
    spnHadithNo->setRange(1, 10000);
    spnHadithNo->setValue(1);
    spnHadithNo->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Wide enough for five digits from the start, so the row never needs
    // more room later than the splitter gave it at first.
    spnHadithNo->setMinimumWidth(spnHadithNo->minimumSizeHint().width());
    // Enter in the box is Go, as a default button would make it.
    if (auto* Edit = spnHadithNo->findChild<QLineEdit*>())
        Edit->installEventFilter(this);
    spnHadithNo->installEventFilter(this);
    NavLayout->addWidget(spnHadithNo);
    btnGo = Button("btnGo", "Go", pnlNav);
    btnGo->setMinimumWidth(40);
    btnGo->setDefault(true);
    NavLayout->addWidget(btnGo);
    btnBookmark = Button("btnBookmark", "B+", pnlNav);
    btnBookmark->setMinimumWidth(30);
    btnBookmark->setToolTip("Add Bookmark.");
    NavLayout->addWidget(btnBookmark);
    btnBookmarks = Button("btnBookmarks", "Bookmarks", pnlNav);
    NavLayout->addWidget(btnBookmarks);
    LeftLayout->addWidget(pnlNav);
    trvHadithCat = new TOrvTreeView(Left);
    trvHadithCat->setObjectName("trvHadithCat");
    trvHadithCat->setAccessibleName("Hadith Categories");
    trvHadithCat->setStyleSheet("QTreeWidget { background: rgb(229,229,229); }");
    QFont TreeFont("Verdana");
    TreeFont.setPixelSize(11);
    trvHadithCat->setFont(TreeFont);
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
    Split->setSizes({301, 560});
    Layout->addWidget(Split, 1);

    // The Active View and the counts.
    pnlDisplay = new QWidget(Page);
    pnlDisplay->setObjectName("pnlDisplay");
    auto* DisplayLayout = new QHBoxLayout(pnlDisplay);
    DisplayLayout->setContentsMargins(2, 4, 2, 2);
    QLabel* ViewLabel = WhiteLabel("Active View:", pnlDisplay, true);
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
    btnShowHCatCount = Button("btnShowHCatCount", "Show Count", pnlDisplay);
    btnHideHCatCount = Button("btnHideHCatCount", "Hide Count", pnlDisplay);
    DisplayLayout->addWidget(btnShowHCatCount);
    DisplayLayout->addWidget(btnHideHCatCount);
    chkAutoCount = new QCheckBox("Automatic", pnlDisplay);
    chkAutoCount->setObjectName("chkAutoCount");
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
    connect(cbxHColls, QOverload<int>::of(&QComboBox::activated), this,
            Guarded(this, &TfrmMain::cbxHCollsChange));
    connect(Browser, &TOrvWebBrowser::LinkClicked, this, Guarded([this](const QString& Target) {
                const TNavigation Nav =
                    BrowserBeforeNavigate(ToStdString(Target), Browser->Writing);
                ProcessLink(Nav.Link);
            }));
    connect(Browser, &TOrvWebBrowser::WordDoubleClicked, this, Guarded([this](const QString&) {
                if (Links.ShowTerm)
                    Links.ShowTerm(Browser->GetSelectedText(), true);
            }));
    ConnectTreeChange(true);
    connect(trvHadithCat, &QTreeWidget::itemActivated, this,
            Guarded(this, &TfrmMain::AnnounceShownPage));
    return Page;
}

QWidget* TfrmMain::BuildCollectionsPage() {
    auto* Page = new QWidget();
    Page->setObjectName("tabColls");
    auto* Layout = new QVBoxLayout(Page);
    Layout->addWidget(WhiteLabel(
        "Hadith Collections Manager - Configure various Hadith Collections", Page, true, 13));
    auto* Body = new QHBoxLayout();
    auto* Left = new QVBoxLayout();
    QLabel* CollsLabel = WhiteLabel("Hadith Collections available to Tarvix", Page, true);
    Left->addWidget(CollsLabel);
    trvColls = new TOrvTreeView(Page);
    CollsLabel->setBuddy(trvColls);
    trvColls->setAccessibleName(CollsLabel->text());
    trvColls->setObjectName("trvColls");
    trvColls->setStyleSheet("QTreeWidget { background: rgb(229,229,229); }");
    Left->addWidget(trvColls, 1);
    Body->addLayout(Left, 1);

    auto* Right = new QVBoxLayout();
    lblCollInfo = WhiteLabel("Hadith Collection Information []", Page, true);
    lblCollInfo->setObjectName("lblCollInfo");
    Right->addWidget(lblCollInfo);
    auto* Buttons = new QHBoxLayout();
    btnHadith4 = Button("btnHadith4", "Back to Hadith", Page);
    OrvButton1 = Button("OrvButton1", "Install Collection", Page);
    OrvButton3 = Button("OrvButton3", "Language Assistant", Page);
    Buttons->addWidget(btnHadith4);
    Buttons->addWidget(OrvButton1);
    Buttons->addWidget(OrvButton3);
    Right->addLayout(Buttons);

    pagesHColl = new QStackedWidget(Page);
    pagesHColl->setObjectName("pagesHColl");
    tabHCollGroup = new QWidget();
    tabHCollGroup->setObjectName("tabHCollGroup");
    auto* GroupLayout = new QVBoxLayout(tabHCollGroup);
    auto* NameRow = new QHBoxLayout();
    NameRow->addWidget(WhiteLabel("Name:", tabHCollGroup, true));
    lblCollGroupName = WhiteLabel("", tabHCollGroup);
    lblCollGroupName->setObjectName("lblCollGroupName");
    NameRow->addWidget(lblCollGroupName, 1);
    GroupLayout->addLayout(NameRow);
    GroupLayout->addWidget(WhiteLabel(
        "Brief Notes about Hadith Collections\r\nand Collection Groups", tabHCollGroup, true));
    auto* Notes = WhiteLabel(QString::fromUtf8(CollectionGroupsText), tabHCollGroup);
    Notes->setWordWrap(true);
    GroupLayout->addWidget(Notes);
    GroupLayout->addStretch(1);

    tabHColl = new QWidget();
    tabHColl->setObjectName("tabHColl");
    auto* CollLayout = new QVBoxLayout(tabHColl);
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
    lblCollName = Field("Name:", "lblCollName");
    lblCollTranslator = Field("Translator:", "lblCollTranslator");
    lblCollSearch = Field("Searcheable:", "lblCollSearch");
    lblCollHCount = Field("Hadith Count:", "lblCollHCount");
    CollLayout->addWidget(WhiteLabel("Desciption of this collection", tabHColl, true));
    lblCollDesc = WhiteLabel("", tabHColl);
    lblCollDesc->setObjectName("lblCollDesc");
    lblCollDesc->setWordWrap(true);
    CollLayout->addWidget(lblCollDesc);
    CollLayout->addWidget(WhiteLabel("Category Report for this collection", tabHColl, true));
    CollLayout->addWidget(WhiteLabel("(Double click to View the selected category)", tabHColl));
    lsvHCollHCatReport = new TOrvListView(tabHColl);
    lsvHCollHCatReport->setObjectName("lsvHCollHCatReport");
    lsvHCollHCatReport->setAccessibleName("Category Report for this collection");
    lsvHCollHCatReport->AddColumn("Category", 310);
    lsvHCollHCatReport->AddColumn("No. of Ahadith", 83);
    CollLayout->addWidget(lsvHCollHCatReport, 1);
    btnHCollHCatReport = Button("btnHCollHCatReport", "Generate Report", tabHColl);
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

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == tabHadith && Event->type() == QEvent::FocusIn)
        trvHadithCat->setFocus(static_cast<QFocusEvent*>(Event)->reason());
    if (Watched == imgBismillah2 && Event->type() == QEvent::MouseButtonRelease && Links.ShowAbout)
        Links.ShowAbout();
    if (Event->type() == QEvent::KeyPress &&
        (Watched == spnHadithNo || Watched == spnHadithNo->findChild<QLineEdit*>())) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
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
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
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
    FStatusIcon->update();
}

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

// ---- pages ----------------------------------------------------------------------

void TfrmMain::SetInfo(const QString& Caption, const QString& Info1, const QString& Info2,
                       const QString& Status) {
    setWindowTitle(Caption);
    lblInfo1->setText(Info1);
    lblInfo2->setText(Info2);
    StatusText->setText(Status);
    // The page's title, as a screen reader names the page view.
    Browser->setAccessibleName(Status);
}

void TfrmMain::ShowPageHtml(const std::string& Html) {
    Browser->LoadHtml(Html);
}

void TfrmMain::SetVerseQuoteLinks(bool Shown) {
    if (mnuiVerseQuoteLinks->isChecked() != Shown) {
        mnuiVerseQuoteLinks->setChecked(Shown); // comes back here through toggled
        return;
    }
    const bool Changed = VerseQuoteLinksShown() != Shown;
    SetVerseQuoteLinksShown(Shown);
    if (AppSearchChoices.VerseQuoteLinks != Shown) {
        AppSearchChoices.VerseQuoteLinks = Shown;
        SaveSearchChoices();
    }
    if (Changed)
        ShowCurrentPage();
}

void TfrmMain::ShowCurrentPage() {
    TTreeNodeRef Node = trvHadithCat->Selected();
    if (!Node)
        return;
    const intptr_t D = trvHadithCat->Data(Node);
    const TPageAnswer A = Reading.PageForNode(D, GetNodePath(*trvHadithCat, Node, ">"));
    auto Show = [&] {
        SetInfo(QString::fromStdString(A.Caption), QString::fromStdString(A.Info1),
                QString::fromStdString(A.Info2), QString::fromStdString(A.Status));
    };
    const bool Category = A.Kind == TPageKind::Category;
    if (Category) {
        Show();
        SetBusyState(bsBusy);
    }
    if (A.Failure)
        std::rethrow_exception(A.Failure);
    ShowPageHtml(A.Html);
    if (!Category)
        Show();
    if (A.CountsFollow && chkAutoCount->isChecked())
        ShowCounts();
    UpdateCommands();
    SetBusyState(bsIdle);
    PageShown();
}

void TfrmMain::ShowWelcome() {
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    if (tabHadith->isVisible() && isVisible())
        tabHadith->setFocus();
    trvHadithCat->Select(NodeAtFlatIndex(*trvHadithCat, MainDocManager.DocumentCount()));
    ShowCurrentPage();
}

TTreeNodeRef TfrmMain::ByNumberNode() {
    return NodeAtFlatIndex(*trvHadithCat, FindNodeByData(*trvHadithCat, ViewByNumberNodeData));
}

// Selecting a node that is already selected raises no change: the page is
// then built here so that every caller sees its page.
static void SelectAndShow(TfrmMain& W, TTreeNodeRef Node) {
    if (W.trvHadithCat->Selected() == Node) {
        W.ShowCurrentPage();
        return;
    }
    W.trvHadithCat->Select(Node);
}

void TfrmMain::ShowHadith(int N) {
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    Reading.SetCurrentHadith(N);
    SelectAndShow(*this, ByNumberNode());
}

void TfrmMain::ShowMainDoc(const std::string& Key) {
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    const int Index = MainDocManager.IndexOfDocument(Key);
    if (Index != -1)
        SelectAndShow(*this, NodeAtFlatIndex(*trvHadithCat, Index));
}

void TfrmMain::ShowClassificationHelp(const std::string& Code) {
    ProcessLink(HadithScienceLink);
    Browser->ScrollToAnchor(ClassificationAnchor(Code));
}

void TfrmMain::ShowGroupHadith(const std::string& Group, int N) {
    const TPageVisit Visit(*this);
    HideCounts();
    THadithHelper* C = HadithCollManager.GroupMember(Group, 0);
    if (C) {
        ChangeActiveView(C->CollectionName());
        ShowHadith(N);
        return;
    }
    ShowMsgDlg(mkWarning, MsgHeightMedium, true, "Collection Missing!",
               "A Hadith collection you were using is no longer available, the file may have "
               "been removed, therefore you cannot access any Ahadith from this collection.\r\n"
               "\r\nIf you wish to restore it's working order, please install the following "
               "Hadith Collection(s): -\r\n\r\n" +
                   Group,
               mbsOK);
}

void TfrmMain::OpenCollectionLink(const std::string& Link) {
    const TPageVisit Visit(*this);
    HideCounts();
    const int N = LinkKeyNumber(Link);
    THadithHelper* C = HadithCollManager.FindCollection(LinkKeyCollection(Link));
    if (!C)
        throw ETxError("Hadith Collection Module not Registered");
    Reading.SetCurrentHadith(N);
    TTreeNodeRef Node = ByNumberNode();
    ConnectTreeChange(false);
    trvHadithCat->Select(Node);
    ConnectTreeChange(true);
    ChangeActiveView(ViewKey(*C));
    Reading.SetCurrentHadith(N);
    ShowCurrentPage();
}

void TfrmMain::OpenCategoryInCollection(const std::string& Name, const std::string& Category) {
    const TPageVisit Visit(*this);
    HideCounts();
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    ChangeActiveView(Name);
    std::vector<TTreeNodeRef> Walked;
    SelectNodePath(*trvHadithCat, "Hadith Categories>" + Category, ">", Walked);
    for (TTreeNodeRef Node : Walked)
        TOrvTreeView::Item(Node)->setExpanded(true);
    if (!Walked.empty())
        SelectAndShow(*this, Walked.back());
}

void TfrmMain::ChangeActiveView(const std::string& Key) {
    THadithHelper* Active = HadithCollManager.ActiveView();
    if (Active && SameTextTrim(Active->CollectionName(), Key))
        return;
    Shell().ProcessEvents();
    spnHadithNo->setValue(1);
    HadithCollManager.SetActiveView(Key);
    HideCounts();
    ShowCurrentPage();
    Active = HadithCollManager.ActiveView();
    if (!Active)
        return;
    AppPrefs.ActiveColl = Active->CollectionName();
    spnHadithNo->setMaximum(std::max(1, Active->HadithCount()));
    cbxHColls->setCurrentIndex(cbxHColls->findText(QString::fromStdString(ViewKey(*Active))));
}

void TfrmMain::FillActiveViewList() {
    const TPageVisit Visit(*this);
    cbxHColls->clear();
    TStringList Keys;
    HadithCollManager.ListViewKeys(Keys);
    for (const std::string& K : Keys)
        cbxHColls->addItem(QString::fromStdString(K));
    cbxHColls->setCurrentIndex(cbxHColls->count() > 0 ? 0 : -1);
    const std::string Key =
        ActiveViewToSelect(Starting, StartedWithFile, ProbedCollectionName, AppPrefs.ActiveColl);
    if (!Key.empty())
        ChangeActiveView(Key);
}

// ---- counts -----------------------------------------------------------------------

void TfrmMain::ShowCounts() {
    SetBusyState(bsBusy);
    HideCounts();
    ConnectTreeChange(false);
    for (const TCategoryCount& C : CategoryCounts(HadithCollManager.ActiveView())) {
        TTreeNodeRef Node = FindNodeByPath(*trvHadithCat, "Hadith Categories>" + C.Path, ">");
        if (Node) {
            trvHadithCat->SetData(Node, C.Count);
            Shell().ProcessEvents();
        }
    }
    for (TTreeNodeRef Node : FlatNodes(*trvHadithCat)) {
        const intptr_t Data = trvHadithCat->Data(Node);
        if (Data > 0)
            trvHadithCat->SetCaption(Node, trvHadithCat->Caption(Node) + " [" +
                                               std::to_string(Data) + "]");
    }
    ConnectTreeChange(true);
    SetBusyState(bsIdle);
}

void TfrmMain::HideCounts() {
    StripCategoryCounts(*trvHadithCat);
}

// ---- collections manager --------------------------------------------------------

void TfrmMain::ShowCollectionsManager() {
    setWindowTitle(QString::fromStdString(AppTitle));
    HadithCollManager.FillCollectionTree(*trvColls, true);
    pagesMain->setCurrentWidget(tabColls);
    if (trvColls->topLevelItemCount() > 0)
        trvColls->setCurrentItem(trvColls->topLevelItem(0));
    UpdateCommands();
}

void TfrmMain::trvCollsChange() {
    TTreeNodeRef Node = trvColls->Selected();
    if (!Node)
        return;
    if (trvColls->Data(Node) == -1) {
        pagesHColl->setCurrentWidget(tabHCollGroup);
        lblCollGroupName->setText(QString::fromStdString(trvColls->Caption(Node)));
        return;
    }
    pagesHColl->setCurrentWidget(tabHColl);
    THadithHelper* C = HadithCollManager.FindCollection(trvColls->Caption(Node));
    if (!C)
        return;
    lblCollInfo->setText(
        QString::fromStdString("Collection Information [" + C->CollectionName() + "]"));
    lblCollName->setText(QString::fromStdString(C->CollectionName()));
    lblCollTranslator->setText(QString::fromStdString(C->Translator()));
    lblCollSearch->setText("N/A");
    lblCollHCount->setText(QString::number(C->HadithCount()));
    lblCollDesc->setText(QString::fromStdString(C->Description()));
}

void TfrmMain::btnHCollHCatReportClick() {
    SetBusyState(bsBusy);
    if (TTreeNodeRef Node = trvColls->Selected()) {
        TCategoryReportList List(lsvHCollHCatReport);
        if (THadithHelper* C = HadithCollManager.FindCollection(trvColls->Caption(Node)))
            FillCategoryCountList(C, List);
    }
    SetBusyState(bsIdle);
}

void TfrmMain::lsvHCollHCatReportDblClick() {
    QTreeWidgetItem* Row = lsvHCollHCatReport->currentItem();
    if (!Row)
        return;
    SetBusyState(bsBusy);
    OpenCategoryInCollection(ToStdString(lblCollName->text()), ToStdString(Row->text(0)));
    SetBusyState(bsIdle);
}

void TfrmMain::btnHadith4Click() {
    pagesMain->setCurrentWidget(tabHadith);
    UpdateCommands();
}

void TfrmMain::OrvButton1Click() {
    if (!Links.ChooseCollectionFile)
        return;
    const std::string File = Links.ChooseCollectionFile();
    if (!File.empty())
        HadithCollManager.InstallChosenCollection(File);
}

void TfrmMain::UpdateCommands() {
    btnBookmark->setEnabled(Reading.HadithPageShown());
    btnNote->setEnabled(Reading.HadithPageShown());
    mnuiAddNote->setEnabled(Reading.HadithPageShown());
    mnuiCollsMan->setEnabled(pagesMain->currentWidget() != tabColls);
    UpdatePageCommands();
}

// ---- controls ---------------------------------------------------------------------

void TfrmMain::trvHadithCatChange() {
    ShowCurrentPage();
}

void TfrmMain::AnnounceShownPage() {
    AnnounceToReader(trvHadithCat, Browser->accessibleName());
}

void TfrmMain::cbxHCollsChange() {
    ChangeActiveView(ToStdString(cbxHColls->currentText()));
}

void TfrmMain::btnGoClick() {
    spnHadithNo->interpretText();
    ShowHadith(spnHadithNo->value());
}

void TfrmMain::btnBookmarkClick() {
    THadithHelper* Active = HadithCollManager.ActiveView();
    // The hadith on screen; the box's number only away from a hadith page.
    const int N = Reading.HadithPageShown() ? Reading.ShownHadith() : spnHadithNo->value();
    if (Active && Links.AddHadithBookmark)
        Links.AddHadithBookmark(GroupLinkKey(Active->CollectionID(), N));
}

// ---- links --------------------------------------------------------------------------

void TfrmMain::ProcessLink(const std::string& Link) {
    TLinkQueries Queries;
    Queries.IsClassificationCode = [](const std::string& Text) {
        return IsClassificationCode(Text);
    };
    Queries.IndexOfDocument = [](const std::string& Name) {
        return MainDocManager.IndexOfDocument(Name);
    };
    auto Call = [](const std::function<void()>& F) {
        if (F)
            F();
    };
    for (const TLinkAction& A : ProcessLinkActions(Link, Queries)) {
        switch (A.Kind) {
        case TLinkActionKind::PlayVerseRef:
            if (RemoteAudio)
                RemoteAudio->PlayVerseRef(A.Text);
            break;
        case TLinkActionKind::OpenCollectionLink:
            OpenCollectionLink(A.Text);
            break;
        case TLinkActionKind::ShowMainDoc:
            ShowMainDoc(A.Text);
            break;
        case TLinkActionKind::ShowClassificationHelp:
            ShowClassificationHelp(A.Text);
            break;
        case TLinkActionKind::ShowUnclassified:
            ShowUnclassifiedMessage();
            break;
        case TLinkActionKind::ShowSearch:
            Call(Links.ShowSearch);
            break;
        case TLinkActionKind::ShowVerseQuotes:
            if (Links.ShowVerseQuotes)
                Links.ShowVerseQuotes(A.Text);
            break;
        case TLinkActionKind::ShowBookmarks:
            Call(Links.ShowBookmarks);
            break;
        case TLinkActionKind::ShowGlossary:
            Call(Links.ShowGlossary);
            break;
        case TLinkActionKind::ShowWordQuery:
            Call(Links.ShowWordQuery);
            break;
        case TLinkActionKind::ShowCollectionsManager:
            ShowCollectionsManager();
            break;
        case TLinkActionKind::ShowAssistant:
            Call(Links.ShowAssistant);
            break;
        case TLinkActionKind::ShowRemoteAudio:
            Call(Links.ShowRemoteAudio);
            break;
        case TLinkActionKind::ShowPrefs:
            Call(Links.ShowPrefs);
            break;
        case TLinkActionKind::ShowTips:
            Call(Links.ShowTips);
            break;
        }
    }
}

// ---- settings -----------------------------------------------------------------------

QString TfrmMain::WallpaperOf(int Scheme) {
    return TSchemePanel::WallpaperName(Scheme);
}

void TfrmMain::ApplyPrefs(const TTxPrefs& P) {
    chkAutoCount->setChecked(P.AutoHCount);
    const QPixmap Wallpaper(WallpaperOf(P.ColorScheme));
    for (QWidget* Panel : {spnlMain, spnlName}) {
        QPalette Pal = Panel->palette();
        Pal.setBrush(QPalette::Window, QBrush(Wallpaper));
        Panel->setPalette(Pal);
    }
    // The scheme store is shared: the other windows' panels follow at once.
    TSchemePanel::SetSchemeOfAll(P.ColorScheme);
    const TColour Hot = SchemeColour(P.ColorWordHL);
    const QColor HotColour(Hot.R, Hot.G, Hot.B);
    trvHadithCat->HotTrackColor = HotColour;
    trvColls->HotTrackColor = HotColour;
    if (RemoteAudio) {
        RemoteAudio->SetCacheFolder(AppPrefs.DiskCacheDir);
        RemoteAudio->SetServer(AppPrefs.RemoteAudioServer);
    }
    if (Links.ApplyPrefsToOthers)
        Links.ApplyPrefsToOthers(P);
    QPalette Tip = QToolTip::palette();
    Tip.setColor(QPalette::ToolTipBase, QColor(229, 229, 229));
    Tip.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(Tip);
    TTarvixApplication::ShowHints = P.HelpHints;
    if (FWindowPlace)
        FWindowPlace->PrefsApplied();
}

// ---- start-up -----------------------------------------------------------------------

void TfrmMain::showEvent(QShowEvent* Event) {
    TfrmMainBase::showEvent(Event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

bool TfrmMain::QueryEndSession() {
    return ShowMsgDlg(mkConfirmation, MsgHeightSmall, true, "Windows Log off/Shutdown",
                      "Windows is trying to Shutdown Tarvix, would you like to do so?",
                      mbsYesNo) == mrYes;
}

void TfrmMain::closeEvent(QCloseEvent* Event) {
    TfrmMainBase::closeEvent(Event);
    // Other top-level windows (tips, news, bookmarks, search) would otherwise
    // keep the program running with no main window; with the last one closed
    // the program ends.
    if (Event->isAccepted())
        QApplication::closeAllWindows();
}

void TfrmMain::tmrStartUpTimer() {
    tmrStartUp->stop();
    ShowWelcome();
}
