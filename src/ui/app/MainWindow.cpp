/*
 * Runs the main window: it builds the controls, shows the reading session's pages in the browser,
 * and routes links, jumps, collection changes and the collections manager. The category tree and
 * the session share flat node indexes: TreeNode and TreeIndex convert between the two, and most
 * navigation ends in ShowCurrentPage, which asks Reading for the selected node's page. Switching
 * collections goes through ChangeActiveView, which resets the jump box's value, range and
 * reference mode. Counts shown on tree nodes live in the nodes' data, and HideCounts restores the
 * captions from the session. FormShow runs on the first show, and the first tick of tmrStartUp
 * shows the welcome page.
 */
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
#include "ui/app/HadithChoiceDlg.h"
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
#include <map>

// The category report list of the collections manager.
class TCategoryReportList : public TCountListAccess {
public:
    // Adapts the report list view to the TCountListAccess interface the category count filler
    // writes to. It only holds the pointer, so the list must outlive it.
    explicit TCategoryReportList(TOrvListView* List) : FList(List) {}
    void Clear() override { FList->clear(); }
    void AddCaption(const std::string& Text) override { FList->AddCaption(Text); }

private:
    TOrvListView* FList;
};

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
    // The window-place keeper is given cbxHColls, so it is made after the Build calls that set up
    // the controls.
    FWindowPlace = new TWindowPlaceKeeper(this, cbxHColls);
    BuildLibraryControls();
    tmrStartUp = new QTimer(this);
    tmrStartUp->setObjectName("tmrStartUp");
    tmrStartUp->setInterval(500);
    // The timer repeats, but its handler stops it on the first tick, so the welcome page is shown
    // once.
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

// ---- pages ----------------------------------------------------------------------

void TfrmMain::SetInfo(const QString& Caption, const QString& Info1, const QString& Info2,
                       const QString& Status) {
    // The status text doubles as the browser's accessible name, which AnnounceShownPage later
    // reads back.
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
    // When the menu check differs, the handler only sets the check and returns, so the work below
    // runs once, with the check already matching. The page is rebuilt only when the shown state
    // really changes, and the saved choice is written only when it differs.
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
    // The session answers for the selected node's flat index. A category page shows its caption
    // and info and sets the busy state before its HTML loads; other pages show them after. A
    // failure stored in the answer is rethrown to the caller before any HTML loads. Counts are
    // filled only when the page says they follow and automatic counting is checked.
    const TPageAnswer A = Reading.PageForNode(TreeIndex(Node));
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
    // Focus is set only while the tab and window are visible. The page is then built through
    // ShowCurrentPage, because selecting the node that is already selected raises no change.
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    if (tabHadith->isVisible() && isVisible())
        tabHadith->setFocus();
    trvHadithCat->Select(TreeNode(Reading.NodeOfData(HadithCategoriesNodeData)));
    ShowCurrentPage();
}

TTreeNodeRef TfrmMain::TreeNode(int Index) const {
    // An index of -1 maps to no node; any other index counts nodes in the tree's flat order, as
    // the session numbers them.
    return Index < 0 ? nullptr : NodeAtFlatIndex(*trvHadithCat, Index);
}

int TfrmMain::TreeIndex(TTreeNodeRef Node) const {
    return Node ? FlatIndexOf(*trvHadithCat, Node) : -1;
}

TTreeNodeRef TfrmMain::ByNumberNode() {
    return TreeNode(Reading.ByNumberNode());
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
    // The current hadith is set before the by-number node is selected, so the page built for that
    // node shows hadith N.
    Reading.SetCurrentHadith(N);
    SelectAndShow(*this, ByNumberNode());
}

void TfrmMain::ShowMainDoc(const std::string& Key) {
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    // An unknown key gives -1 and changes nothing. Otherwise the document's index is used directly
    // as the node's flat index in the tree.
    const int Index = MainDocManager.IndexOfDocument(Key);
    if (Index != -1)
        SelectAndShow(*this, NodeAtFlatIndex(*trvHadithCat, Index));
}

void TfrmMain::ShowClassificationHelp(const std::string& Code) {
    // Opens the hadith-science page through the same path a clicked link takes, then scrolls to
    // the anchor for Code.
    ProcessLink(HadithScienceLink);
    Browser->ScrollToAnchor(ClassificationAnchor(Code));
}

void TfrmMain::ShowGroupHadith(const std::string& Group, int N) {
    const TPageVisit Visit(*this);
    HideCounts();
    const TGroupPage Page = Reading.PageForGroup(Group, N);
    // A message from the session means the group's collection is missing: a warning is shown and
    // the view stays as it was.
    if (!Page.Message.empty()) {
        ShowMsgDlg(mkWarning, MsgHeightMedium, true, ToStdString(tr("Collection Missing!")),
                   Page.Message, mbsOK);
        return;
    }
    ChangeActiveView(Page.View);
    ShowHadith(Page.Hadith);
}

void TfrmMain::OpenCollectionLink(const std::string& Link) {
    const TPageVisit Visit(*this);
    HideCounts();
    const TLinkPage Page = Reading.PageForLink(Link);
    TTreeNodeRef Node = ByNumberNode();
    // The by-number node is selected with tree change signals off, so the selection does not build
    // a page for the old view. ChangeActiveView may already build a page for the new view, and the
    // final ShowCurrentPage shows the link's hadith.
    ConnectTreeChange(false);
    trvHadithCat->Select(Node);
    ConnectTreeChange(true);
    ChangeActiveView(Page.View);
    Reading.SetCurrentHadith(Page.Hadith);
    ShowCurrentPage();
}

void TfrmMain::OpenCategoryInCollection(const std::string& Name, const std::string& Category) {
    const TPageVisit Visit(*this);
    HideCounts();
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    ChangeActiveView(Name);
    // Each node on the session's path to the category is expanded, and the last is selected. An
    // empty path, for a category not found, selects nothing.
    const std::vector<int> Walked = Reading.NodesToCategory(Category);
    for (int Index : Walked)
        if (TTreeNodeRef Node = TreeNode(Index))
            TOrvTreeView::Item(Node)->setExpanded(true);
    if (!Walked.empty())
        SelectAndShow(*this, TreeNode(Walked.back()));
}

void TfrmMain::ChangeActiveView(const std::string& Key) {
    THadithHelper* Active = HadithCollManager.ActiveView();
    // When the active view already has this name, as SameTextTrim compares them, nothing happens.
    // The jump box is set to 1 while its old range still holds.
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
    // The maximum is at least 1, so a collection without hadiths still leaves the box a valid
    // range. References are taken only when the collection's citations are not empty. When its key
    // is not listed, findText gives -1 and the box shows no selection.
    spnHadithNo->setMaximum(std::max(1, Active->HadithCount()));
    spnHadithNo->SetTakesReferences(!Active->Citations().Empty());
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
    // The session picks the view to open from how the program started, the file it started with,
    // the probed collection name and the saved preference. An empty key leaves the list's first
    // entry unopened.
    const std::string Key = ActiveViewToSelect(Reading.Starting(), StartedWithFile,
                                               ProbedCollectionName, AppPrefs.ActiveColl);
    if (!Key.empty())
        ChangeActiveView(Key);
}

// ---- counts -----------------------------------------------------------------------

void TfrmMain::ShowCounts() {
    // Old counts are cleared first, so nodes without a count this time do not keep one. Tree
    // change signals are off while captions and data change, so no page is rebuilt. Events are
    // processed after each node, so the tree repaints during a long count.
    SetBusyState(bsBusy);
    HideCounts();
    ConnectTreeChange(false);
    for (const TNodeCount& C : Reading.CategoryCounts())
        if (TTreeNodeRef Node = TreeNode(C.Node)) {
            trvHadithCat->SetData(Node, C.Count);
            trvHadithCat->SetCaption(Node, Reading.NodeCaption(C.Node, C.Count));
            Shell().ProcessEvents();
        }
    ConnectTreeChange(true);
    SetBusyState(bsIdle);
}

void TfrmMain::HideCounts() {
    // A node showing a count has it as its data; its caption comes back
    // from the session, never cut out of what the tree shows.
    const std::vector<TTreeNodeRef> Nodes = FlatNodes(*trvHadithCat);
    // The loop stops at the smaller of the tree's and the session's node counts, so NodeCaption
    // never gets an index the session lacks.
    for (int I = 0; I < static_cast<int>(Nodes.size()) && I < Reading.NodeCount(); ++I)
        if (trvHadithCat->Data(Nodes[I]) > 0) {
            trvHadithCat->SetCaption(Nodes[I], Reading.NodeCaption(I));
            trvHadithCat->SetData(Nodes[I], 0);
        }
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
    // Data of -1 marks a group node, and only its name is shown on the group page. Any other
    // node's caption is looked up as a collection name; an unknown name leaves the earlier
    // information on the page.
    if (trvColls->Data(Node) == -1) {
        pagesHColl->setCurrentWidget(tabHCollGroup);
        lblCollGroupName->setText(QString::fromStdString(trvColls->Caption(Node)));
        return;
    }
    pagesHColl->setCurrentWidget(tabHColl);
    THadithHelper* C = HadithCollManager.FindCollection(trvColls->Caption(Node));
    if (!C)
        return;
    lblCollInfo->setText(tr("Collection Information [%1]").arg(ToQString(C->CollectionName())));
    lblCollName->setText(QString::fromStdString(C->CollectionName()));
    lblCollTranslator->setText(QString::fromStdString(C->Translator()));
    lblCollSearch->setText(tr("N/A"));
    lblCollHCount->setText(QString::number(C->HadithCount()));
    lblCollDesc->setText(QString::fromStdString(C->Description()));
}

void TfrmMain::btnHCollHCatReportClick() {
    SetBusyState(bsBusy);
    // The report is filled only for a selected node whose caption names a known collection. The
    // busy state returns to idle either way.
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
    // The category opens in the collection whose name the information page shows, which is the one
    // last selected in the tree.
    OpenCategoryInCollection(ToStdString(lblCollName->text()), ToStdString(Row->text(0)));
    SetBusyState(bsIdle);
}

void TfrmMain::btnHadith4Click() {
    pagesMain->setCurrentWidget(tabHadith);
    UpdateCommands();
}

void TfrmMain::OrvButton1Click() {
    // Each Links callback may be unset, and then the button does nothing. An empty file name means
    // nothing was chosen.
    if (!Links.ChooseCollectionFile)
        return;
    const std::string File = Links.ChooseCollectionFile();
    if (!File.empty())
        HadithCollManager.InstallChosenCollection(File);
}

void TfrmMain::UpdateCommands() {
    // Bookmark and note commands need a hadith page on screen.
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
    // The page title set by SetInfo is spoken through the tree, where the user's focus usually is.
    AnnounceToReader(trvHadithCat, Browser->accessibleName());
}

void TfrmMain::cbxHCollsChange() {
    ChangeActiveView(ToStdString(cbxHColls->currentText()));
}

void TfrmMain::btnGoClick() {
    // A box of numbers only corrects its number to its range first, as it
    // does when it is left, and gives it in the digits the parser reads
    // whatever the locale shows.
    std::string Typed;
    if (spnHadithNo->TakesReferences()) {
        Typed = ToStdString(spnHadithNo->text());
    } else {
        // interpretText runs the box's fixup, so a typed 9000 with a maximum of 7563 becomes 7563
        // before the value is read. With references on, text such as "39:19" passes as typed.
        spnHadithNo->interpretText();
        Typed = std::to_string(spnHadithNo->value());
    }
    const THadithLookup Found = Reading.FindHadith(Typed);
    // With no match the session's message is shown. With one match it opens at once. With several,
    // the user picks one, and cancelling shows nothing.
    if (Found.Matches.empty()) {
        ShowJumpMessage(Found.Message);
        return;
    }
    std::optional<int> N = Found.Matches.front().Hadith;
    if (Found.Matches.size() > 1)
        N = ChooseHadith(this, Typed, Found.Matches);
    if (N)
        ShowHadith(*N);
}

void TfrmMain::ShowJumpMessage(const std::string& Message) {
    // The message goes to the status line and is announced, and the box is focused with its text
    // selected so the reference can be typed again.
    const QString Text = QString::fromStdString(Message);
    StatusText->setText(Text);
    AnnounceToReader(spnHadithNo, Text);
    spnHadithNo->setFocus();
    spnHadithNo->selectAll();
}

void TfrmMain::btnBookmarkClick() {
    THadithHelper* Active = HadithCollManager.ActiveView();
    // The hadith on screen; the box's number only away from a hadith page.
    const int N = Reading.HadithPageShown() ? Reading.ShownHadith() : spnHadithNo->value();
    // The bookmark key is built from the collection's ID and the hadith number. Nothing happens
    // with no active view or no bookmark callback.
    if (Active && Links.AddHadithBookmark)
        Links.AddHadithBookmark(GroupLinkKey(Active->CollectionID(), N));
}

// ---- links --------------------------------------------------------------------------

void TfrmMain::ProcessLink(const std::string& Link) {
    // Every action the session derives from the link runs, in order.
    for (const TLinkAction& A : Reading.LinkActions(Link))
        RunLinkAction(A);
}

void TfrmMain::RunLinkAction(const TLinkAction& A) {
    // The windows a feature link opens.
    static const std::map<TLinkActionKind, std::function<void()> TMainWindowLinks::*> Windows = {
        {TLinkActionKind::ShowSearch, &TMainWindowLinks::ShowSearch},
        {TLinkActionKind::ShowBookmarks, &TMainWindowLinks::ShowBookmarks},
        {TLinkActionKind::ShowGlossary, &TMainWindowLinks::ShowGlossary},
        {TLinkActionKind::ShowWordQuery, &TMainWindowLinks::ShowWordQuery},
        {TLinkActionKind::ShowAssistant, &TMainWindowLinks::ShowAssistant},
        {TLinkActionKind::ShowRemoteAudio, &TMainWindowLinks::ShowRemoteAudio},
        {TLinkActionKind::ShowPrefs, &TMainWindowLinks::ShowPrefs},
        {TLinkActionKind::ShowTips, &TMainWindowLinks::ShowTips},
    };
    // Window-opening kinds go through the table of member pointers into Links, and an unset
    // callback makes the link do nothing. The switch handles the remaining kinds, and a kind in
    // neither does nothing.
    if (const auto W = Windows.find(A.Kind); W != Windows.end()) {
        if (const std::function<void()>& Open = Links.*(W->second))
            Open();
        return;
    }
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
    case TLinkActionKind::ShowVerseQuotes:
        if (Links.ShowVerseQuotes)
            Links.ShowVerseQuotes(A.Text);
        break;
    case TLinkActionKind::ShowCollectionsManager:
        ShowCollectionsManager();
        break;
    default:
        break;
    }
}

// ---- settings -----------------------------------------------------------------------

QString TfrmMain::WallpaperOf(int Scheme) {
    return TSchemePanel::WallpaperName(Scheme);
}

void TfrmMain::ApplyPrefs(const TTxPrefs& P) {
    chkAutoCount->setChecked(P.AutoHCount);
    // The wallpaper is painted on both panels, the hot-track colour is set on both trees, and the
    // tooltip palette is fixed to grey with black text. The window-place keeper hears of the
    // change last.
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
    // FShown keeps FormShow to the first show only, not later shows such as a restore from
    // minimised.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

bool TfrmMain::QueryEndSession() {
    // True only when the answer is Yes.
    return ShowMsgDlg(
               mkConfirmation, MsgHeightSmall, true, ToStdString(tr("Windows Log off/Shutdown")),
               ToStdString(tr("Windows is trying to Shutdown Tarvix, would you like to do so?")),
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
    // The repeating timer is stopped before the page is built, so a later tick cannot run
    // ShowWelcome again.
    tmrStartUp->stop();
    ShowWelcome();
}
