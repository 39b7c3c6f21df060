// The news window.
#include "ui/online/NewsWindow.h"

#include "base/HtmlHelpers.h"
#include "ui/controls/FocusFrameStyle.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvTreeView.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"
#include "ui/online/QtHttpClient.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The lowest size the window allows; the constructor may raise the width when the layout needs
// more.
constexpr int MinWidth = 440;
constexpr int MinHeight = 280;

// Sets only the palette; the Window colour fills a widget's background only when auto-fill is on,
// as the constructor turns on for the window itself.
void SetColours(QWidget* W, const QColor& Back, const QColor& Text) {
    QPalette Pal = W->palette();
    Pal.setColor(QPalette::Window, Back);
    Pal.setColor(QPalette::WindowText, Text);
    W->setPalette(Pal);
}

} // namespace

TfrmNews::TfrmNews(QWidget* Parent)
    : QWidget(Parent, Qt::Window), FHttpClient(std::make_unique<TQtHttpClient>()) {
    setObjectName("frmNews");
    setWindowTitle(tr("Velorin Direct"));
    setMinimumSize(MinWidth, MinHeight);
    resize(480, 340);
    SetColours(this, Qt::black, Qt::white);
    setAutoFillBackground(true);

    // The heading strip takes its colour scheme from AppPrefs now; ApplyPrefs changes it later.
    spnlName = new TSchemePanel(this, AppPrefs.ColorScheme);
    spnlName->setObjectName("spnlName");
    spnlName->setFixedHeight(28);
    lblWinName =
        new QLabel(tr("Velorin Direct - Latest Project and Software Updates News"), spnlName);
    lblWinName->setObjectName("lblWinName");
    QFont HeadFont = lblWinName->font();
    HeadFont.setBold(true);
    lblWinName->setFont(HeadFont);
    SetColours(lblWinName, Qt::black, Qt::white);
    auto* HeadLayout = new QHBoxLayout(spnlName);
    HeadLayout->setContentsMargins(8, 0, 8, 0);
    HeadLayout->addWidget(lblWinName);

    trvNews = new TOrvTreeView(this);
    trvNews->setObjectName("trvNews");
    trvNews->setAccessibleName(lblWinName->text());
    // A window of its own, not a dialog: Escape is wired by hand.
    auto* CloseKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(CloseKey, &QShortcut::activated, this, Guarded(this, &QWidget::close));
    QStyle* S = style();
    trvNews->SetImageList(
        {S->standardIcon(QStyle::SP_DirIcon), S->standardIcon(QStyle::SP_FileIcon),
         S->standardIcon(QStyle::SP_DriveNetIcon), S->standardIcon(QStyle::SP_MessageBoxWarning)});
    connect(trvNews, &QTreeWidget::itemClicked, this, Guarded([this] { trvNewsClick(); }));

    chkStartUp = new QCheckBox(tr("In Future, Show News at startup, if connection found"), this);
    chkStartUp->setObjectName("chkStartUp");
    SetColours(chkStartUp, Qt::black, Qt::white);
    TFocusFrameStyle::Apply(chkStartUp);
    // Only the user's click raises the event; showing the window sets the
    // box without it.
    connect(chkStartUp, &QCheckBox::clicked, this, Guarded([this] { chkStartUpClick(); }));

    btnUpdate = new TOrvButton(tr("Update"), this);
    btnUpdate->setObjectName("btnUpdate");
    btnUpdate->setFixedSize(75, 25);
    connect(btnUpdate, &QPushButton::clicked, this, Guarded([this] { btnUpdateClick(); }));

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(true);
    StatusText = new QLabel(StatusBar);
    StatusText->setObjectName("StatusText");
    StatusBar->addWidget(StatusText, 1);

    auto* Controls = new QHBoxLayout;
    Controls->setContentsMargins(8, 0, 8, 0);
    Controls->addWidget(chkStartUp, 1);
    Controls->addWidget(btnUpdate);
    auto* Body = new QVBoxLayout;
    Body->setContentsMargins(8, 8, 8, 8);
    Body->addWidget(trvNews, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(4);
    Layout->addWidget(spnlName);
    Layout->addLayout(Body, 1);
    Layout->addLayout(Controls);
    Layout->addWidget(StatusBar);
    // A translation may need more room than the English texts.
    setMinimumWidth(std::max(minimumWidth(), Layout->minimumSize().width()));
    resize(size().expandedTo(QSize(minimumWidth(), 0)));

    // The manager uses the window's own client and opens its links through ShellOpenURL, so a
    // replaced UrlOpener sees them too.
    NewsManager.SetHttpClient(FHttpClient.get());
    NewsManager.OpenURL = [this](const std::string& Address) { ShellOpenURL(Address); };
    UrlOpener = [](const std::string& Address) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(Address)));
    };

    // Runs from creation, so the news are fetched even while the window is
    // hidden, until it is closed for the first time.
    tmrNewsUpdate = new QTimer(this);
    tmrNewsUpdate->setObjectName("tmrNewsUpdate");
    tmrNewsUpdate->setInterval(UpdateIntervalMs);
    connect(tmrNewsUpdate, &QTimer::timeout, this, Guarded([this] { tmrNewsUpdateTimer(); }));
    tmrNewsUpdate->start();
}

TfrmNews::~TfrmNews() = default;

// FUpdating and the disabled button keep a second update from starting until EndUpdate. A timer
// stopped by closing the window starts again here, so a later update resumes the periodic fetches.
void TfrmNews::BeginUpdate() {
    FUpdating = true;
    btnUpdate->setEnabled(false);
    StatusText->setText(tr("Connecting to Velorin Server"));
    if (!tmrNewsUpdate->isActive())
        tmrNewsUpdate->start();
}

void TfrmNews::EndUpdate() {
    // The tree is rebuilt from whatever the manager holds after the fetches, then scrolled to its
    // top entry.
    NewsManager.FillNewsTree(*trvNews);
    ScrollTreeToTop(trvNews);
    StatusText->clear();
    btnUpdate->setEnabled(true);
    // Cleared last, so no new update can begin while the tree is being refilled.
    FUpdating = false;
}

void TfrmNews::UpdateNews() {
    // The blocking fetches still run timer events, so a tick during them reaches
    // UpdateNewsInBackground, which this same flag turns away.
    if (FUpdating)
        return;
    BeginUpdate();
    // News first, then sites, each waiting for its reply; EndUpdate fills the tree afterwards
    // whatever the fetches returned.
    NewsManager.FetchNews(HttpUrl(ServerHost, NewsScriptPath), NewsItemsWanted);
    NewsManager.FetchSites(HttpUrl(ServerHost, SitesScriptPath));
    EndUpdate();
}

void TfrmNews::UpdateNewsInBackground() {
    if (FUpdating)
        return;
    BeginUpdate();
    // EndUpdate runs from the callback, so FUpdating stays set and the button stays disabled until
    // both replies are in.
    NewsManager.FetchAllAsync(HttpUrl(ServerHost, NewsScriptPath), NewsItemsWanted,
                              HttpUrl(ServerHost, SitesScriptPath), [this] { EndUpdate(); });
}

bool TfrmNews::IsServerReachable() {
    return NewsManager.IsServerReachable(HttpUrl(ServerHost, SitesScriptPath));
}

void TfrmNews::ShowNewsIfConnected() {
    // A single request to the sites script decides whether anything is shown at all.
    if (!IsServerReachable())
        return;
    show();
    UpdateNews();
}

void TfrmNews::ApplyPrefs(const TTxPrefs& P) {
    ShowAtStartup = P.NewsOnStart;
    const TColour Hot = SchemeColour(P.ColorWordHL);
    // The scheme colour's red, green and blue parts become the tree's hover colour; the viewport
    // is repainted so the new colour shows at once.
    trvNews->HotTrackColor = QColor(Hot.R, Hot.G, Hot.B);
    trvNews->viewport()->update();
    spnlName->SetScheme(P.ColorScheme);
}

void TfrmNews::ShellOpenURL(const std::string& Address) {
    if (UrlOpener)
        UrlOpener(Address);
}

void TfrmNews::chkStartUpClick() {
    ShowAtStartup = chkStartUp->isChecked();
    if (OnStartupOptionChanged)
        OnStartupOptionChanged(ShowAtStartup);
}

void TfrmNews::trvNewsClick() {
    const TTreeNodeRef Node = trvNews->Selected();
    // Nothing happens without a selection or for entries whose data is ndNone; any other entry
    // hands its data and caption to the manager.
    if (!Node || trvNews->Data(Node) == ndNone)
        return;
    NewsManager.OpenNewsNode(trvNews->Data(Node), trvNews->Caption(Node));
}

void TfrmNews::tmrNewsUpdateTimer() {
    // Nobody asked for this one: the program must not stop for it.
    UpdateNewsInBackground();
}

void TfrmNews::showEvent(QShowEvent* Event) {
    // Only a show made by the program refreshes the box from ShowAtStartup; a show from the window
    // system, such as a restore, leaves the box as the user left it.
    if (!Event->spontaneous())
        chkStartUp->setChecked(ShowAtStartup);
    QWidget::showEvent(Event);
}

void TfrmNews::closeEvent(QCloseEvent* Event) {
    // Stopping the timer ends the background updates; the option is reported even when unchanged,
    // so the current value is stored on every close.
    tmrNewsUpdate->stop();
    if (OnStartupOptionChanged)
        OnStartupOptionChanged(ShowAtStartup);
    QWidget::closeEvent(Event);
}
