/*
 * Builds every window of the program and connects them through function slots, so that each window
 * reaches the others only through callbacks the program sets. The constructor first creates the
 * start-up window and points the shell's caption and progress reports at it. It then creates the
 * main window, installing a file given on the command line in between, and then the remaining
 * dialogs, each wired to the main window's operations. WireMainWindow fills the main window's link
 * table before that window's own set-up runs, and WireSearchAndBookmarks links the search, report
 * and bookmarks windows. Show defers the index work to the event loop, and the destructor removes
 * the windows before it clears the globals that point at them.
 */
#include "ui/app/Program.h"

#include "base/AppGlobals.h"
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "notes/HadithNotes.h"
#include "reader/PageBuilder.h"
#include "scripture/MainDocManager.h"
#include "scripture/QuranIndexHelper.h"
#include "scripture/TransManager.h"
#include "search/IndexPassageCandidates.h"
#include "windows/ReqFonts.h"
#include "ui/app/IndexStatus.h"
#include "ui/app/InitWindow.h"
#include "ui/app/MainWindow.h"
#include "ui/app/PrefsWindow.h"
#include "ui/app/TarvixApplication.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/MsgDlg.h"
#include "ui/controls/PageZoom.h"
#include "ui/data/VerifyWindow.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/notes/NoteWindow.h"
#include "ui/online/NewsWindow.h"
#include "ui/online/RemoteAudioWindow.h"
#include "ui/search/FindPassageWindow.h"
#include "ui/search/SearchReportWindow.h"
#include "ui/search/SearchWindow.h"
#include "ui/search/VerseQuotes.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/AssistantWindow.h"
#include "ui/windows/BadCollsWindow.h"
#include "ui/windows/CollInfoWindow.h"
#include "ui/windows/FontSupport.h"
#include "ui/windows/MissingFontsWindow.h"
#include "ui/windows/TipsWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QTimer>
#include <QUrl>

TTarvixProgram::TTarvixProgram(const std::string& FirstArgument) {
    // The shell is registered before anything else, so reports made while the windows are being
    // built reach this program; the destructor unregisters it as its last step.
    SetShell(&Shell);
    // The scripture core's index module exists before any window.
    CreateQuranIndexHelper();
    // Pages name the fonts the collections were made with; installed
    // families stand in for the ones a Linux desktop does not have.
    // A collection whose face is not installed is shown in a fallback face,
    // so none is left out for its font.
    InstallFontSubstitutes();
    // The returned message box is not used here; it is only reached once, before any other window
    // is built.
    frmMsgDlg();
    Init = std::make_unique<TfrmInit>();
    Init->SetLoadingMode(true);
    // The global InitWindow borrows the owned window; the destructor clears it only after Init has
    // been reset.
    InitWindow = Init.get();
    Shell.OnLoadCaption = [this](const std::string& T) { Init->SetLoadCaption(T); };
    Shell.OnProgressMax = [this](int V) { Init->SetProgressMax(V); };
    Shell.OnProgressPos = [this](int V) { Init->SetProgressPos(V); };
    // Before the application reports anything, a visible start-up window is hidden. The check on
    // Init covers a report made in the destructor after Init is gone, since this hook is cleared
    // only later.
    TTarvixApplication::OnBeforeReport() = [this] {
        if (Init && Init->isVisible())
            Init->hide();
    };
    News = std::make_unique<TfrmNews>();
    News->OnStartupOptionChanged = [](bool Value) {
        AppPrefs.NewsOnStart = Value;
        // As with every other setting, a choice that will not survive the
        // next start is reported.
        if (!SavePrefs())
            WarnPrefsNotSaved();
    };
    Bookmarks = std::make_unique<TfrmBookmarks>();
    BookmarksWindow = Bookmarks.get();
    StartedWithFile = false;
    QApplication::setApplicationName("Tarvix");

    // A path to a file that does not exist is treated like no argument at all, and the start goes
    // on as a plain one.
    if (!FirstArgument.empty() && FileExists(FirstArgument)) {
        StartedWithFile = true;
        // The start-up window leaves loading mode only while the main window is created and the
        // given file is installed, and goes back into it for the rest of the start.
        Init->SetLoadingMode(false);
        CreateMainWindow();
        HadithCollManager.InstallCollection(FirstArgument);
        Init->SetLoadingMode(true);
    } else {
        CreateMainWindow();
    }
    Prefs = std::make_unique<TfrmPrefsDlg>();
    // Live trials from the preferences window and from the remote audio window both go through the
    // main window's ApplyPrefs.
    Prefs->ApplyPrefs = [this](const TTxPrefs& P) { Main->ApplyPrefs(P); };
    CollInfo = std::make_unique<TfrmCollInfoDlg>();
    RemoteAudioDlg = std::make_unique<TfrmRemoteAudioDlg>();
    // The dialog borrows the main window's player. The destructor resets RemoteAudioDlg before
    // Main, so the pointer never outlives its owner.
    RemoteAudioDlg->RemoteAudio = Main->RemoteAudio.get();
    RemoteAudioDlg->ApplyPrefs = [this](const TTxPrefs& P) { Main->ApplyPrefs(P); };
    Search = std::make_unique<TfrmSearch>();
    SearchReport = std::make_unique<TfrmSearchReportDlg>();
    // This must follow the creation of Search and SearchReport, because the wiring dereferences
    // both of them, as well as Bookmarks and Main.
    WireSearchAndBookmarks();
    Gloss = std::make_unique<TfrmGloss>();
    Gloss->ProcessLink = [this](const std::string& Link) { Main->ProcessLink(Link); };
    Gloss->AddGlossBookmark = [this](const std::string& Term) {
        Bookmarks->AddGlossBookmark(Term);
    };
    // Raised and given the focus, as the other windows are: a screen reader
    // heard nothing of a window a desktop left behind the main one.
    Gloss->ShowBookmarks = [this] { Bookmarks->ShowFrom(nullptr); };
    Assistant = std::make_unique<TfrmAssistantDlg>();
    Assistant->ShowCollInfo = [this](const THadithHelper& C) { CollInfo->ShowCollInfo(&C); };
    // The std::function is copied as it stands now. It was filled in WireMainWindow, so this line
    // depends on CreateMainWindow having run first.
    Assistant->ChooseCollectionFile = Main->Links.ChooseCollectionFile;
    Assistant->ShowImportedCollection = [this](const std::string& Name) {
        Main->ShowImportedCollection(Name);
    };
    Tips = std::make_unique<TfrmTipsDlg>();
    About = std::make_unique<TfrmAboutDlg>();
    BadColls = std::make_unique<TfrmBadCollsDlg>();
    MissingFonts = std::make_unique<TfrmMissingFontsDlg>();
    VerseQuotes = std::make_unique<TVerseQuotes>();
    VerseQuotes->OpenCollectionLink = [this](const std::string& Link) {
        Main->OpenCollectionLink(Link);
    };
    VerseQuotes->SetBusyState = [this](uint8_t State) { Main->SetBusyState(State); };
    // These links name windows that do not exist yet when WireMainWindow runs, so they are set
    // here, once their targets have been created.
    Main->Links.ShowVerseQuotes = [this](const std::string& Link) {
        VerseQuotes->ShowReportOfLink(Link);
    };
    Main->Links.PickVerseQuotes = [this] { VerseQuotes->PickAndShowReport(); };
    FindPassage = std::make_unique<TfrmFindPassage>();
    // The candidates are held through their base type. FindPassage borrows them and is reset in
    // the destructor's body, before the members themselves are destroyed.
    PassageCandidates = std::make_unique<TIndexPassageCandidates>();
    FindPassage->Candidates = PassageCandidates.get();
    FindPassage->OpenCollectionLink = [this](const std::string& Link) {
        Main->OpenCollectionLink(Link);
    };
    FindPassage->SetBusyState = [this](uint8_t State) { Main->SetBusyState(State); };
    Main->Links.FindPassage = [this] { FindPassage->ShowFindPassage(); };
    // The verse index worker reads every collection; a removal waits for it.
    Main->ReleaseCollections = [this] { VerseQuotes->Builder().Stop(); };
    // Created last, once the main window's status bar exists. After that, every change to the
    // collections prepares the search indexes again.
    IndexStatus = new TIndexStatus(*Main->StatusBar);
    Main->Links.CollectionsChanged = [this] { IndexStatus->PrepareAll(); };
}

void TTarvixProgram::CreateMainWindow() {
    // WireMainWindow runs before FormCreate, so the link table is complete when the window's own
    // set-up runs. Several links call windows created later in the constructor, and reach them
    // through this only at the moment they are called.
    Main = std::make_unique<TfrmMain>();
    WireMainWindow();
    Main->FormCreate();
    Verify = std::make_unique<TfrmVerifydlg>();
}

void TTarvixProgram::WireMainWindow() {
    TMainWindowLinks& L = Main->Links;
    L.ShowPrefs = [this] {
        // The global flag is true only for as long as the modal preferences window is open, since
        // ShowPrefs returns only once it has closed.
        PrefsWindowShowing = true;
        Prefs->ShowPrefs();
        PrefsWindowShowing = false;
    };
    L.ShowVerifyWindow = [this] { Verify->ShowVerifyWindow(); };
    L.ShowVerifyWindowAuto = [this] { Verify->ShowVerifyWindowAuto(); };
    L.ShowBookmarks = [this] { Bookmarks->ShowFrom(nullptr); };
    L.AddHadithBookmark = [this](const std::string& Key) { Bookmarks->AddHadithBookmark(Key); };
    L.ChangeBookmarks = [this](const std::function<void(TBookmarkList&)>& Change) {
        Bookmarks->ChangeBookmarks(Change);
    };
    L.EditNote = [this](const std::string& Heading, const std::string& Text) {
        // A new editor is made for each note, parented to the main window and destroyed when the
        // lambda returns; its result is passed straight back.
        TfrmNoteDlg Editor(Main.get());
        return Editor.EditNote(Heading, Text);
    };
    L.ShowSearch = [this] { Search->ShowSearch(); };
    L.ShowGlossary = [this] { Gloss->ShowGlossary(); };
    L.ShowWordQuery = [this] { Gloss->ShowWordQuery(); };
    L.ShowTerm = [this](const std::string& Word, bool Show) {
        // Gloss is created after the main window, so a term asked for during the main window's
        // set-up, or after Gloss is reset, is dropped.
        if (Gloss)
            Gloss->ShowTerm(Word, Show);
    };
    L.ShowTips = [this] { Tips->ShowTips(); };
    L.CheckRequiredFonts = [] {
        // The installed families are read again on every check, not once at the start.
        TAppReqFonts Fonts(InstalledFontFamilies);
        CheckMainWindowFonts(Fonts);
    };
    L.ShowAssistant = [this] { Assistant->ShowAssistant(); };
    L.ShowRemoteAudio = [this] { RemoteAudioDlg->exec(); };
    L.ShowAbout = [this] { About->exec(); };
    L.ShowNews = [this] { News->show(); };
    L.ShowNewsIfConnected = [this] { News->ShowNewsIfConnected(); };
    L.ShowBadCollections = [this] { BadColls->exec(); };
    L.ShowMissingFonts = [this] { MissingFonts->exec(); };
    L.HideInitWindow = [this] { Init->hide(); };
    L.ApplyPrefsToOthers = [this](const TTxPrefs& P) {
        // The glossary's links take the colour of the word-highlight scheme. Each window is
        // checked, since either one may not exist yet.
        if (Gloss)
            Gloss->SetLinkColour(SchemeColour(P.ColorWordHL));
        if (News)
            News->ApplyPrefs(P);
    };
    L.OpenFile = [](const std::string& Path) {
        // The path becomes a local-file URL, and the result tells whether the desktop could open
        // it.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(Path)));
    };
    L.ChooseCollectionFile = [this] {
        // A cancelled dialog yields an empty string. The filter offers collection files first,
        // then all files.
        return QFileDialog::getOpenFileName(
                   Main.get(),
                   QCoreApplication::translate("TTarvixProgram", "Install Hadith Collection"),
                   QString(),
                   QCoreApplication::translate("TTarvixProgram",
                                               "Tarvix Collection (*.dbh);;All files (*)"))
            .toStdString();
    };
}

void TTarvixProgram::WireSearchAndBookmarks() {
    // One copy of each helper goes to the search window, the search report and the bookmarks
    // window.
    auto OpenLink = [this](const std::string& Link) { Main->OpenCollectionLink(Link); };
    auto SetBusy = [this](uint8_t State) { Main->SetBusyState(State); };
    Search->OpenCollectionLink = OpenLink;
    Search->SetBusyState = SetBusy;
    // The search window passes itself when it opens the bookmarks; every other caller passes
    // nullptr.
    Search->ShowBookmarks = [this] { Bookmarks->ShowFrom(Search.get()); };
    Search->AddSearchBookmark = [this](const TSearchBookmarkInfo& Info) {
        Bookmarks->AddSearchBookmark(Info.SearchText, Info.Chapter, Info.Restricted, Info.ViewKey);
    };
    Search->ShowSearchReport = [this](THadithHelper* Collection, const std::string& Text,
                                      const std::vector<TSearchResultEntry>& Results) {
        // A null collection shows no report at all.
        if (Collection)
            SearchReport->ShowSearchReport(*Collection, Text, Results);
    };
    SearchReport->OpenCollectionLink = OpenLink;
    SearchReport->SetBusyState = SetBusy;
    SearchReport->CloseSearchWindow = [this] { Search->close(); };

    Bookmarks->ShowGroupHadith = [this](const std::string& Group, int N) {
        Main->ShowGroupHadith(Group, N);
    };
    Bookmarks->ShowBookmarkedSearch = [this](const std::string& Text, int Chapter, bool Restricted,
                                             const std::string& ViewKey) {
        Search->ShowBookmarkedSearch(Text, Chapter, Restricted, ViewKey);
    };
    Bookmarks->ShowTerm = [this](const std::string& Term) {
        if (Gloss)
            Gloss->ShowTerm(Term, true);
    };
    Bookmarks->SetBusyState = SetBusy;
}

void TTarvixProgram::Show() {
    Main->show();
    // Once the first page is up and the loop is free, the verse index is
    // made on a worker thread.
    QTimer::singleShot(0, Main.get(), [this] {
        if (VerseQuotes && HadithCollManager.CollectionCount() > 0)
            VerseQuotes->StartIndex();
        // The search indexes are checked, and built where needed, in the
        // background; until one is ready its collection is scanned.
        if (IndexStatus && !VerificationHasFailed)
            IndexStatus->PrepareAll();
    });
}

TTarvixProgram::~TTarvixProgram() {
    // Windows go before the registries they refer to are reset; the verse
    // index worker first of all, as it reads the collections.
    VerseQuotes.reset();
    FindPassage.reset();
    MissingFonts.reset();
    BadColls.reset();
    About.reset();
    Tips.reset();
    Assistant.reset();
    Gloss.reset();
    SearchReport.reset();
    // The bookmarks window may belong to the search window meanwhile.
    if (Bookmarks)
        Bookmarks->Release();
    Search.reset();
    RemoteAudioDlg.reset();
    CollInfo.reset();
    Prefs.reset();
    Verify.reset();
    Main.reset();
    Bookmarks.reset();
    News.reset();
    Init.reset();
    // The global pointers are cleared only once their windows are gone, and the report hook and
    // the shell are cleared last of all.
    MainWindow = nullptr;
    InitWindow = nullptr;
    BookmarksWindow = nullptr;
    TTarvixApplication::OnBeforeReport() = nullptr;
    SetShell(nullptr);
}
