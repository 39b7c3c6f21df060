/*
 * A report dialog that shows a page of HTML lines in a web view under a coloured banner. The page
 * is built first, by PrepareSearchReport from search results or by PrepareReportPage from ready
 * lines, and both store ReportLines and load them. The Show... variants then run FormShow on a
 * window already open, or enter exec(). Each show queues FormShow, which ends the main window's
 * busy state and, while ReportLoaded is false, starts tmrShow to load the page once more after a
 * short delay. A clicked hadith link opens the hadith through OpenCollectionLink, then closes the
 * search window and this one.
 */
#include "ui/search/SearchReportWindow.h"

#include "base/Prefs.h"
#include "base/Shell.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/controls/PagePrinting.h"
#include "ui/controls/PageZoom.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The starting size; child positions below are worked out from it as fixed pixel geometry.
constexpr int ClientWidth = 633;
constexpr int ClientHeight = 449;
// Delay in milliseconds before tmrShowTimer loads the page again after a show.
constexpr int ReloadDelayMs = 300;

// An empty named panel of fixed height, used for the coloured strips and the button bar.
QWidget* AddPanel(QWidget* Parent, const char* Name, int Height) {
    auto* Panel = new QWidget(Parent);
    Panel->setObjectName(QString::fromLatin1(Name));
    Panel->setFixedHeight(Height);
    return Panel;
}

} // namespace

TfrmSearchReportDlg::TfrmSearchReportDlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmSearchReportDlg"));
    setWindowTitle(tr("Search Report"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(ClientWidth, ClientHeight);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    setPalette(Pal);
    setAutoFillBackground(true);

    auto* Layout = new QVBoxLayout(this);
    // No margins or spacing, so the panels sit edge to edge on the black window background.
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    pnlStrip = AddPanel(this, "pnlStrip", 4);
    Layout->addWidget(pnlStrip);

    spnlBanner = new TSchemePanel(this, AppPrefs.ColorScheme);
    spnlBanner->setObjectName(QStringLiteral("spnlBanner"));
    spnlBanner->setFixedHeight(28);
    lblSrchReport = new QLabel(tr("Search Report []"), spnlBanner);
    lblSrchReport->setObjectName(QStringLiteral("lblSrchReport"));
    // It shows typed text, which must never be taken for markup.
    lblSrchReport->setTextFormat(Qt::PlainText);
    QFont HeadFont = lblSrchReport->font();
    HeadFont.setBold(true);
    lblSrchReport->setFont(HeadFont);
    QPalette LabelPal = lblSrchReport->palette();
    LabelPal.setColor(QPalette::WindowText, Qt::white);
    lblSrchReport->setPalette(LabelPal);
    // Placed by geometry inside the banner rather than by a layout: 633 - 16 gives 617 px wide, 8
    // px in from each side at the starting width.
    lblSrchReport->setGeometry(8, 0, ClientWidth - 16, 28);
    Layout->addWidget(spnlBanner);

    pnlGap = AddPanel(this, "pnlGap", 21);
    Layout->addWidget(pnlGap);

    Browser = new TOrvWebBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Layout->addWidget(Browser, 1);
    connect(Browser, &TOrvWebBrowser::LinkClicked, this, Guarded([this](const QString& Target) {
                BrowserBeforeNavigate2(Target.toStdString());
            }));

    pnlBottom = AddPanel(this, "pnlBottom", 37);
    OrvButton1 = new TOrvButton(tr("Close"), pnlBottom);
    OrvButton1->setObjectName(QStringLiteral("OrvButton1"));
    // X is 633 - 107 = 526, so the 99 px button ends at 625, 8 px from the right edge; the
    // position is fixed within pnlBottom and does not follow a resize.
    OrvButton1->setGeometry(ClientWidth - 107, 6, 99, 25);
    OrvButton1->setAutoDefault(false);
    connect(OrvButton1, &QPushButton::clicked, this, Guarded([this] { OrvButton1Click(); }));
    // The report on paper or in a PDF file, and zoomed like the main page.
    btnPrint = new TOrvButton(tr("&Print..."), pnlBottom);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setGeometry(8, 6, 99, 25);
    btnExportPdf = new TOrvButton(tr("&Export to PDF..."), pnlBottom);
    btnExportPdf->setObjectName(QStringLiteral("btnExportPdf"));
    btnExportPdf->setGeometry(113, 6, 120, 25);
    // Both buttons share one handler; comparing B with btnExportPdf picks PDF output over
    // printing.
    for (TOrvButton* B : {btnPrint, btnExportPdf}) {
        B->setAutoDefault(false);
        connect(B, &QPushButton::clicked, this, Guarded([this, B] {
                    RunPageOutput(this, *Browser->PageForPrinting(), B == btnExportPdf,
                                  lblSrchReport->text(), lblSrchReport->text());
                }));
    }
    TPageZoom::Follow(Browser);
    TPageZoom::AddZoomKeys(this);
    Layout->addWidget(pnlBottom);

    tmrShow = new QTimer(this);
    tmrShow->setObjectName(QStringLiteral("tmrShow"));
    tmrShow->setInterval(ReloadDelayMs);
    // Repeating, but tmrShowTimer stops it on its first tick, so each start gives one tick.
    tmrShow->setSingleShot(false);
    connect(tmrShow, &QTimer::timeout, this, Guarded([this] { tmrShowTimer(); }));
}

void TfrmSearchReportDlg::PrepareSearchReport(const THadithHelper& Collection,
                                              const std::string& SearchText,
                                              const std::vector<TSearchResultEntry>& Results) {
    // The working state is ended by FormShow once the window shows, or by the catch below if
    // building fails.
    if (SetBusyState)
        SetBusyState(bsWorking);
    // Cleared first, so a failed build leaves none of the previous report's lines behind.
    ReportLines.clear();
    spnlBanner->SetScheme(AppPrefs.ColorScheme);
    setWindowTitle(tr(SearchReportCaption.c_str()));
    lblSrchReport->setText(QString::fromStdString(SearchReportBanner(SearchText)));
    // Any exception from building the lines is caught only to reset the busy state, then rethrown
    // unchanged.
    try {
        ReportLines = BuildSearchReportLines(Collection, SearchText, Results);
    } catch (...) {
        // The error goes on to the program's handler; the main window must
        // not stay busy meanwhile.
        if (SetBusyState)
            SetBusyState(bsIdle);
        throw;
    }
    // The page is loaded before the window shows, and processing events lets it settle first.
    Browser->LoadHtml(ReportText());
    Shell().ProcessEvents();
}

void TfrmSearchReportDlg::ShowSearchReport(const THadithHelper& Collection,
                                           const std::string& SearchText,
                                           const std::vector<TSearchResultEntry>& Results) {
    PrepareSearchReport(Collection, SearchText, Results);
    // An open window gets no new show event, so FormShow is called directly; otherwise exec()
    // blocks until the window closes.
    if (isVisible())
        FormShow();
    else
        exec();
}

void TfrmSearchReportDlg::PrepareReportPage(const std::string& Caption, const std::string& Banner,
                                            const TStringList& Lines) {
    // Unlike PrepareSearchReport, this neither sets the busy state nor builds lines: the caption
    // and banner are used as given.
    spnlBanner->SetScheme(AppPrefs.ColorScheme);
    setWindowTitle(QString::fromStdString(Caption));
    lblSrchReport->setText(QString::fromStdString(Banner));
    ReportLines = Lines;
    Browser->LoadHtml(ReportText());
    Shell().ProcessEvents();
}

void TfrmSearchReportDlg::ShowReportPage(const std::string& Caption, const std::string& Banner,
                                         const TStringList& Lines) {
    PrepareReportPage(Caption, Banner, Lines);
    if (isVisible())
        FormShow();
    else
        exec();
}

void TfrmSearchReportDlg::ReplaceReportPage(const TStringList& Lines) {
    // Only the page changes; caption, banner and ReportLoaded stay as they were, and no events are
    // processed.
    ReportLines = Lines;
    Browser->LoadHtml(ReportText());
}

void TfrmSearchReportDlg::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // FormShow lets events through; run inside show() they could close the
    // window before exec() starts its loop, which then waits for ever on a
    // hidden window. Queued, it runs once that loop is going.
    QMetaObject::invokeMethod(this, &TfrmSearchReportDlg::FormShow, Qt::QueuedConnection);
}

void TfrmSearchReportDlg::FormShow() {
    // Pending events run before the main window is told the work is over.
    Shell().ProcessEvents();
    if (SetBusyState)
        SetBusyState(bsIdle);
    // ReportLoaded is set by tmrShowTimer and not cleared in this file, so only the first show
    // starts the delayed load.
    if (!ReportLoaded)
        tmrShow->start();
}

void TfrmSearchReportDlg::tmrShowTimer() {
    Shell().ProcessEvents();
    // Stopped first, so the repeating timer gives only this one tick.
    tmrShow->stop();
    if (!ReportLoaded) {
        Browser->LoadHtml(ReportText());
        ReportLoaded = true;
    }
}

void TfrmSearchReportDlg::BrowserBeforeNavigate2(const std::string& Address) {
    // Links that ReportLinkTarget does not take give an empty string and are ignored, with the
    // window left open.
    const std::string Link = ReportLinkTarget(Address);
    if (Link.empty())
        return;
    // The hadith is opened first, then the search window is closed, then this one; closing this
    // one ends its exec().
    if (OpenCollectionLink)
        OpenCollectionLink(Link);
    if (CloseSearchWindow)
        CloseSearchWindow();
    close();
}

void TfrmSearchReportDlg::OrvButton1Click() {
    close();
}
