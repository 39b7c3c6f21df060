// The main window's creation, first showing and start-up timers. The content
// modules come from the core's loading sequence; the window adds what needs
// the shell: the network client, the busy state, opening fetched files.
#include "base/AppGlobals.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "data/LineCipher.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"
#include "hadith/BookImport.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "online/RemoteAudio.h"
#include "reader/ContentLoader.h"
#include "scripture/MainDocManager.h"
#include "scripture/QuranDLLHelper.h"
#include "scripture/TransManager.h"
#include "scripture/VerseQuoteLinks.h"
#include "search/SearchChoices.h"
#include "ui/app/ExpectedFingerprints.h"
#include "ui/app/MainWindow.h"
#include "ui/app/TarvixApplication.h"
#include "ui/app/WindowPlace.h"
#include "ui/controls/QtText.h"
#include "ui/online/QtHttpClient.h"

#include <QAction>
#include <QSignalBlocker>

// The content checks of the program: each module against the fingerprint the
// program was built with.
static TContentChecks ProgramChecks() {
    // The same checks are built twice, once for creating the modules and once for loading them, so
    // both stages judge by the same fingerprints.
    TContentChecks Checks;
    Checks.Program = true;
    Checks.Categories = ExpectedCategoriesFingerprint();
    Checks.Glossary = ExpectedGlossaryFingerprint();
    Checks.ArabicScripture = ExpectedArabicScriptureFingerprint();
    Checks.EnglishScripture = ExpectedEnglishScriptureFingerprint();
    Checks.RemoteAudio = ExpectedRemoteAudioFingerprint();
    return Checks;
}

// Marks the reading state as starting and creates the content modules. The report they fill is
// kept in Content, so FormShow can load the modules from it later.
void TfrmMain::FormCreate() {
    AppVersion = ProgramVersion;
    AppTitle = "Tarvix";
    Reading.SetStarting(true);
    InitLineCipher();
    MainWindow = this;
    if (InitWindow) {
        InitWindow->show();
        InitWindow->repaint();
    }
    // The report must outlive this call: FormShow's LoadContentModules reads the same object.
    Content = std::make_unique<TLoadReport>();
    CreateContentModules(ProgramChecks(), *Content);
    // The window takes the audio module out of the report and owns it from here on.
    RemoteAudio = std::move(Content->RemoteAudio);
    HttpClient = std::make_unique<TQtHttpClient>();
    // The module holds a raw pointer to the client. FormDestroy releases RemoteAudio before
    // HttpClient, so the module is gone before the client it points to.
    RemoteAudio->SetHttpClient(HttpClient.get());
    RemoteAudio->OnBusy = [this](bool Busy) { SetBusyState(Busy ? bsAudio : bsIdle); };
    RemoteAudio->OpenFile = [this](const std::string& Path) {
        // Without an OpenFile link, opening a fetched file reports false.
        return Links.OpenFile ? Links.OpenFile(Path) : false;
    };
    Reading.SetCurrentHadith(1);
}

// Restores preferences, window place and search choices, loads the content and fills the tree and
// the views. It then starts the start-up timers, unless verification failed.
void TfrmMain::FormShow() {
    const TPageVisit Visit(*this); // the start-up's pages are one
    LoadPrefs();
    FWindowPlace->Restore();
    LoadSearchChoices();
    {
        // The blocker keeps the check set from saved choices from firing toggled. The state is
        // applied once by the call just after the block.
        const QSignalBlocker Quiet(mnuiVerseQuoteLinks);
        mnuiVerseQuoteLinks->setChecked(AppSearchChoices.VerseQuoteLinks);
    }
    SetVerseQuoteLinksShown(AppSearchChoices.VerseQuoteLinks);
    {
        // Blocked so that SetSideBySide does not run here, save the preferences and redraw before
        // the content is loaded.
        const QSignalBlocker Quiet(mnuiSideBySide);
        mnuiSideBySide->setChecked(AppPrefs.SideBySide);
    }
    ApplyPrefs(AppPrefs);
    LoadPageZoom();
    TTarvixApplication::ShowHints = true;
    LoadContentModules(ProgramChecks(), *Content);
    // Needed only for the first recitation; the window shows sooner without it.
    if (!VerificationHasFailed)
        RemoteAudio->DeferAudioIndex();
    RefillMainTree();
    pagesMain->setCurrentWidget(tabHadith);
    ApplyPrefs(AppPrefs);
    if (VerificationHasFailed)
        return; // the program ends at the loop's first turn
    ShowWelcome();
    FillActiveViewList();
    // Both timers are started only on a normal start. tmrStartUp2Timer stops its own timer first,
    // so its work runs once.
    tmrStartUp->start();
    tmrStartUp2->start();
}

// Does the start-up steps that follow the first showing, each only when its link is set. The
// reading state leaves "starting" only at the very end.
void TfrmMain::tmrStartUp2Timer() {
    tmrStartUp2->stop();
    if (Links.HideInitWindow)
        Links.HideInitWindow();
    if (AppPrefs.Maximise)
        showMaximized();
    if (Links.ShowVerifyWindowAuto)
        Links.ShowVerifyWindowAuto();
    if (Links.CheckRequiredFonts)
        Links.CheckRequiredFonts();
    if (!HadithCollManager.BadCollections().empty() && Links.ShowBadCollections)
        Links.ShowBadCollections();
    if (!HadithCollManager.MissingFontCollections().empty() && Links.ShowMissingFonts)
        Links.ShowMissingFonts();
    // Placing notes by reference comes after the collections have been loaded and reported on.
    ReattachNotesAndBookmarks();
    // A start with a new collection file shows its ready message instead of the tips.
    if (StartedWithFile) {
        ShowMsgDlg(
            mkInformation, MsgHeightSmall, true, ToStdString(tr("New Hadith Collection is ready!")),
            ToStdString(
                tr("Your newly installed Hadith Collection is ready to read and has been set as "
                   "the \"Active View\".\r\n\r\nIn future, you can select this Hadith Collection "
                   "from the\"Active View\" list on the Main screen.")),
            mbsOK);
    } else if (AppPrefs.StartUpTips && Links.ShowTips) {
        Links.ShowTips();
    }
    if (AppPrefs.NewsOnStart && Links.ShowNewsIfConnected)
        Links.ShowNewsIfConnected();
    Reading.SetStarting(false);
}

// The order matters: the modules go first, then the audio module, then the HTTP client it points
// to.
void TfrmMain::FormDestroy() {
    // The scripture registry forgets the modules as they go.
    Content.reset();
    RemoteAudio.reset();
    HttpClient.reset();
}

// The tree's change handler is disconnected while the tree is filled, so it does not run for each
// node added.
void TfrmMain::RefillMainTree() {
    TStringList Titles;
    for (int i = 0; i < MainDocManager.DocumentCount(); ++i)
        Titles.push_back(MainDocManager.DocumentAt(i).Title());
    ConnectTreeChange(false);
    Reading.FillMainTree(*trvHadithCat, Titles);
    ConnectTreeChange(true);
}

// After a collection import, rebuilds the tree and the view list, selects the by-number node and
// makes the new collection the Active View.
void TfrmMain::ShowImportedCollection(const std::string& Name) {
    const TPageVisit Visit(*this);
    RefillMainTree();
    FillActiveViewList();
    if (TTreeNodeRef Node = ByNumberNode())
        trvHadithCat->Select(Node);
    ChangeActiveView(Name);
    // A new import may number the hadiths otherwise.
    ReattachNotesAndBookmarks();
    if (Links.CollectionsChanged)
        Links.CollectionsChanged();
}
