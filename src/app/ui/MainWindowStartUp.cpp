// The main window's creation sequence, first showing and start-up timers:
// the content modules are created, registered and read in a fixed order.
#include "base/AppGlobals.h"
#include "reader/ContentLoader.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "app/ui/ExpectedFingerprints.h"
#include "app/ui/MainWindow.h"
#include "app/ui/TarvixApplication.h"
#include "data/LineCipher.h"
#include "base/TextUtils.h"
#include "data/Verification.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "online/RemoteAudio.h"
#include "online/ui/QtHttpClient.h"
#include "glossary/GlossaryHelper.h"
#include "scripture/MainDocManager.h"
#include "scripture/QuranDLLHelper.h"
#include "scripture/TransManager.h"
#include "scripture/VerseQuoteLinks.h"
#include "search/SearchChoices.h"

#include <QAction>
#include <QSignalBlocker>

namespace {

// The module gets its full path, the fingerprint it must match and its text direction; the
// language, translator and font tag are then copied from Info. The caller owns the result.
std::unique_ptr<TQuranDLLHelper> MakeScripture(const TScriptureModuleInfo& Info,
                                               const std::string& Expected) {
    auto Module =
        std::make_unique<TQuranDLLHelper>(AppPath + Info.FileName, Expected, Info.RightToLeft);
    Module->SetLanguage(Info.LanguageName, Info.Description);
    Module->SetTranslator(Info.Translator);
    Module->SetFontTag(Info.FontTag);
    return Module;
}

} // namespace

void TfrmMain::FormCreate() {
    AppVersion = "1.81";
    AppTitle = "Tarvix";
    Starting = true;
    ByNumberNodeIndex = -1;
    // The line cipher is set up before any module is made, and so before FormShow reads any
    // enciphered content.
    InitLineCipher();
    MainWindow = this;
    if (InitWindow) {
        InitWindow->show();
        InitWindow->repaint();
    }

    // The program's own check runs at once. A failure only marks the run as failed: creation goes
    // on, so every module still exists for FormShow and FormDestroy.
    AppVerify = std::make_unique<TAppVerify>();
    VerificationManager.AddModule(AppVerify.get());
    if (!AppVerify->Verify())
        VerificationFailed();

    ::GlossaryHelper =
        std::make_unique<TGlossaryHelper>(AppPath + "Gloss.dbx", ExpectedGlossaryFingerprint());
    VerificationManager.AddModule(&MainDocManager);
    for (const char* Name : BuiltInDocumentNames)
        MainDocManager.AddBuiltInDocument(AppPath + Name);
    VerificationManager.AddModule(&TransManager);
    VerificationManager.AddModule(&HadithCollManager);
    // The categories helper gets its file and expected fingerprint before it is registered, so
    // verification sees both.
    HadithCatHelper.SetFileName(AppPath + "HIndex.dbx");
    HadithCatHelper.SetExpectedFingerprint(ExpectedCategoriesFingerprint());
    VerificationManager.AddModule(&HadithCatHelper);

    ArabicScripture = MakeScripture(ArabicScriptureInfo, ExpectedArabicScriptureFingerprint());
    EnglishScripture = MakeScripture(EnglishScriptureInfo, ExpectedEnglishScriptureFingerprint());
    // The registry only refers to the modules, which this window owns through ArabicScripture and
    // EnglishScripture; FormDestroy relies on that split.
    TransManager.RegisterModule(ArabicScripture.get());
    TransManager.RegisterModule(EnglishScripture.get());
    TransManager.SetArabicModule(ArabicScripture.get());
    TransManager.SetEnglishModule(EnglishScripture.get());

    // A missing built-in collection marks failure, yet both are still added: entry 0 as the Arabic
    // collection and entry 1 as the English one.
    for (const char* Name : BuiltInCollectionNames)
        if (!FileExists(AppPath + Name))
            VerificationFailed();
    ArabicCollection = HadithCollManager.AddCollection(
        std::make_unique<THadithHelper>(AppPath + BuiltInCollectionNames[0]));
    EnglishCollection = HadithCollManager.AddCollection(
        std::make_unique<THadithHelper>(AppPath + BuiltInCollectionNames[1]));
    // A built-in collection that is missing or damaged has already ended the
    // program through the verification failure; the registry is left as is.
    if (!VerificationHasFailed && ArabicCollection && EnglishCollection) {
        HadithCollManager.SetArabicModule(ArabicCollection);
        HadithCollManager.SetEnglishModule(EnglishCollection);
    }
    // OnBusy maps true to bsAudio and false to bsIdle. OpenFile reports false when no opener is
    // linked, so a recitation never calls an empty function.
    RemoteAudio = std::make_unique<TQRemoteAudio>(ExpectedRemoteAudioFingerprint());
    HttpClient = std::make_unique<TQtHttpClient>();
    RemoteAudio->SetHttpClient(HttpClient.get());
    RemoteAudio->OnBusy = [this](bool Busy) { SetBusyState(Busy ? bsAudio : bsIdle); };
    RemoteAudio->OpenFile = [this](const std::string& Path) {
        return Links.OpenFile ? Links.OpenFile(Path) : false;
    };
    VerificationManager.AddModule(RemoteAudio.get());
    CurrentHadith = 1;
}

void TfrmMain::FormShow() {
    LoadPrefs();
    // The signal blocker keeps setChecked from firing the menu item's own handler; the links are
    // then shown or hidden by the direct call below.
    LoadSearchChoices();
    {
        const QSignalBlocker Quiet(mnuiVerseQuoteLinks);
        mnuiVerseQuoteLinks->setChecked(AppSearchChoices.VerseQuoteLinks);
    }
    SetVerseQuoteLinksShown(AppSearchChoices.VerseQuoteLinks);
    ApplyPrefs(AppPrefs);
    TTarvixApplication::ShowHints = true;
    // Content is read only when verification has not failed. The tree is filled either way, from
    // whatever documents MainDocManager holds.
    if (!VerificationHasFailed) {
        MainDocManager.LoadDocuments();
        HadithCollManager.LoadCollections();
        HadithCatHelper.LoadCategories();
        if (::GlossaryHelper)
            ::GlossaryHelper->LoadGlossary();
        ArabicScripture->LoadText();
        EnglishScripture->LoadText();
        // Needed only for the first recitation; the window shows sooner without it.
        RemoteAudio->DeferAudioIndex();
    }
    TStringList Titles;
    for (int i = 0; i < MainDocManager.DocumentCount(); ++i)
        Titles.push_back(MainDocManager.DocumentAt(i).Title());
    // The tree is filled with its change handler disconnected, so the nodes added here reach no
    // handler; the handler is connected again afterwards.
    ConnectTreeChange(false);
    FillMainTree(*trvHadithCat, Titles);
    ConnectTreeChange(true);
    if (::GlossaryHelper)
        VerificationManager.AddModule(::GlossaryHelper.get());
    pagesMain->setCurrentWidget(tabHadith);
    // The preferences are applied a second time, now that the tree is filled and the hadith page
    // is current.
    ApplyPrefs(AppPrefs);
    if (VerificationHasFailed)
        return; // the program ends at the loop's first turn
    ShowWelcome();
    FillActiveViewList();
    tmrStartUp->start();
    tmrStartUp2->start();
}

void TfrmMain::tmrStartUp2Timer() {
    // The timer is stopped first, so this sequence runs only once. Each link is checked before it
    // is called, so an unset one is skipped.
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
    // A collection installed at start-up shows its message in place of the start-up tips.
    if (StartedWithFile) {
        ShowMsgDlg(mkInformation, MsgHeightSmall, true, "New Hadith Collection is ready!",
                   "Your newly installed Hadith Collection is ready to read and has been set as "
                   "the \"Active View\".\r\n\r\nIn future, you can select this Hadith Collection "
                   "from the\"Active View\" list on the Main screen.",
                   mbsOK);
    } else if (AppPrefs.StartUpTips && Links.ShowTips) {
        Links.ShowTips();
    }
    if (AppPrefs.NewsOnStart && Links.ShowNewsIfConnected)
        Links.ShowNewsIfConnected();
    Starting = false;
}

// RemoteAudio goes before HttpClient because it holds a pointer to that client, set in FormCreate.
void TfrmMain::FormDestroy() {
    // The scripture modules are registered with the scripture registry,
    // which only refers to them: it forgets them before they go.
    if (ArabicScripture || EnglishScripture)
        TransManager.Reset();
    ArabicScripture.reset();
    EnglishScripture.reset();
    RemoteAudio.reset();
    HttpClient.reset();
}
