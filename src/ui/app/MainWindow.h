// The main window: the category tree and the page view, the Active View
// list, jumping by number, category counts and the collections manager.
#pragma once

#include "base/Prefs.h"
#include "reader/PageHistory.h"
#include "reader/ReadingSession.h"
#include "ui/app/JumpBox.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvListView.h"
#include "ui/controls/OrvTreeView.h"
#include "ui/controls/OrvURLLabel.h"
#include "ui/controls/OrvWebBrowser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TBookmarkList;
class THadithHelper;
struct TLoadReport;
class TQRemoteAudio;
class THttpClient;
class TGlossaryHelper;
class TCategoryReportList;
class TStatusIcon;
class TWindowPlaceKeeper;

// Windows the main window opens; the program entry fills these in, tests may
// replace them.
struct TMainWindowLinks {
    std::function<void()> ShowSearch;
    // After a collection was installed, imported or removed.
    std::function<void()> CollectionsChanged;
    std::function<void(const std::string&)> ShowVerseQuotes; // a "QREFS_" link
    std::function<void()> PickVerseQuotes;
    std::function<void()> FindPassage;
    std::function<void()> ShowBookmarks;
    std::function<void()> ShowGlossary;
    std::function<void()> ShowWordQuery;
    std::function<void()> ShowTips;
    std::function<void()> ShowAssistant;
    std::function<void()> ShowPrefs;
    std::function<void()> ShowRemoteAudio;
    std::function<void()> ShowVerifyWindow;
    std::function<void()> ShowVerifyWindowAuto;
    std::function<void()> ShowAbout;
    std::function<void()> ShowNews;
    std::function<void()> ShowNewsIfConnected;
    std::function<void()> ShowBadCollections;
    std::function<void()> ShowMissingFonts;
    std::function<void()> CheckRequiredFonts;
    std::function<void(const std::string&)> AddHadithBookmark;
    // Runs a change on the user's bookmark list (the bookmarks window's).
    std::function<void(const std::function<void(TBookmarkList&)>&)> ChangeBookmarks;
    // Opens the note editor with a heading and the current text; the new
    // text, or nothing when the user cancelled.
    std::function<std::optional<std::string>(const std::string&, const std::string&)> EditNote;
    std::function<void(const std::string&, bool)> ShowTerm;
    std::function<std::string()> ChooseCollectionFile;
    std::function<void()> HideInitWindow;
    std::function<void(bool)> SetInitLoadingMode;
    // The parts of applying settings that concern other windows (glossary
    // link colour, news window, recitation module).
    std::function<void(const TTxPrefs&)> ApplyPrefsToOthers;
    // Opens a fetched recitation file with the desktop's player.
    std::function<bool(const std::string&)> OpenFile;
};

class TfrmMain : public TfrmMainBase {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* Parent = nullptr);
    ~TfrmMain() override;

    TMainWindowLinks Links;

    // Creation of the content modules (the window's creation sequence) and
    // the first showing's loading. The program entry calls FormCreate right
    // after constructing the window; FormShow runs on the first show event.
    void FormCreate();
    void FormShow();
    void FormDestroy();

    void ProcessLink(const std::string& Link) override;
    void SetBusyState(uint8_t State) override;
    uint8_t BusyIcon() const { return FBusyIcon; }
    void DisableUI(bool Flag);

    void ShowCurrentPage();
    // Links under verse tables to the hadiths quoting them: on or off,
    // remembered, and the page shown again with or without them.
    void SetVerseQuoteLinks(bool Shown);
    // The group's languages side by side: on or off, saved in the settings,
    // and the page shown again.
    void SetSideBySide(bool On);
    void ShowWelcome();
    void ShowHadith(int N);
    void ShowMainDoc(const std::string& Key);
    void ShowClassificationHelp(const std::string& Code);
    void ShowGroupHadith(const std::string& Group, int N);
    void OpenCollectionLink(const std::string& Link);
    void OpenCategoryInCollection(const std::string& Name, const std::string& Category);
    void ChangeActiveView(const std::string& Key);
    void FillActiveViewList();
    void ShowCounts();
    void HideCounts();
    void ShowCollectionsManager();
    // Refills the category tree (after a book's branch was added) and makes
    // a newly imported collection the Active View.
    void RefillMainTree();
    void ShowImportedCollection(const std::string& Name);
    void UpdateCommands();
    TTreeNodeRef ByNumberNode();
    // Applies a settings record to the windows.
    void ApplyPrefs(const TTxPrefs& P);
    // Wallpaper picture resource of a scheme number.
    static QString WallpaperOf(int Scheme);
    // The session is ending (log-off or shutdown): asks whether the program
    // may end; true when it may.
    bool QueryEndSession();

    // Controls, named as the program names them.
    QMenuBar* mnuMain = nullptr;
    QAction* mnuiExit = nullptr;
    QAction* mnuiSearch = nullptr;
    QAction* mnuiVerseQuotes = nullptr;
    QAction* mnuiFindPassage = nullptr;
    QAction* mnuiVerseQuoteLinks = nullptr; // checkable, off as the program starts
    QAction* mnuiGlossary = nullptr;
    QAction* mnuiBookmarks = nullptr;
    QAction* mnuiTips = nullptr;
    QAction* mnuiCollsMan = nullptr;
    QAction* mnuiAssistant = nullptr;
    QAction* mnuiPrefs = nullptr;
    QAction* mnuiRemoteAudio = nullptr;
    QAction* mnuiVerify = nullptr;
    QAction* mnuiAbout = nullptr;
    QAction* mnuiWebSite = nullptr;
    QAction* mnuiNews = nullptr;
    // Reading comforts: printing, copying with the reference, zoom.
    QAction* mnuiPrint = nullptr;
    QAction* mnuiExportPdf = nullptr;
    QAction* mnuiCopy = nullptr;
    QAction* mnuiCopyHadith = nullptr;
    QAction* mnuiZoomIn = nullptr;
    QAction* mnuiZoomOut = nullptr;
    QAction* mnuiZoomReset = nullptr;
    QAction* mnuiSideBySide = nullptr; // checkable, as saved in the settings
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuLanguages = nullptr;
    QMenu* mnuOptions = nullptr;
    QWidget* spnlMain = nullptr;
    QStackedWidget* pagesMain = nullptr;
    QWidget* tabHadith = nullptr;
    QWidget* tabColls = nullptr;
    QWidget* pnlNav = nullptr;
    QLabel* lblJump = nullptr;
    TJumpBox* spnHadithNo = nullptr;
    TOrvButton* btnGo = nullptr;
    TOrvButton* btnBookmark = nullptr;
    TOrvButton* btnBookmarks = nullptr;
    TOrvButton* btnNote = nullptr;
    QAction* mnuiAddNote = nullptr;
    TOrvTreeView* trvHadithCat = nullptr;
    QWidget* spnlName = nullptr;
    QLabel* lblInfo1 = nullptr;
    QLabel* lblInfo2 = nullptr;
    TOrvWebBrowser* Browser = nullptr;
    QWidget* pnlDisplay = nullptr;
    QComboBox* cbxHColls = nullptr;
    TOrvButton* btnShowHCatCount = nullptr;
    TOrvButton* btnHideHCatCount = nullptr;
    QCheckBox* chkAutoCount = nullptr;
    TOrvTreeView* trvColls = nullptr;
    QLabel* lblCollInfo = nullptr;
    TOrvButton* btnHadith4 = nullptr;
    TOrvButton* OrvButton1 = nullptr;
    TOrvButton* OrvButton3 = nullptr;
    QStackedWidget* pagesHColl = nullptr;
    QWidget* tabHCollGroup = nullptr;
    QWidget* tabHColl = nullptr;
    QLabel* lblCollGroupName = nullptr;
    QLabel* lblCollName = nullptr;
    QLabel* lblCollTranslator = nullptr;
    QLabel* lblCollSearch = nullptr;
    QLabel* lblCollHCount = nullptr;
    QLabel* lblCollDesc = nullptr;
    TOrvListView* lsvHCollHCatReport = nullptr;
    TOrvURLLabel* WebAddress = nullptr;
    TOrvButton* btnHCollHCatReport = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusText = nullptr;
    QLabel* imgBismillah2 = nullptr;
    QLabel* imgLogo = nullptr;
    QTimer* tmrStartUp = nullptr;
    QTimer* tmrStartUp2 = nullptr;

    // The reading: the page and the hadith on show, the main tree's model,
    // the history, whether the program is starting.
    TReadingSession Reading;

    // The content modules the window created and reads.
    std::unique_ptr<TLoadReport> Content;
    std::unique_ptr<TQRemoteAudio> RemoteAudio;
    std::unique_ptr<THttpClient> HttpClient;

    // Event handlers.
    void trvHadithCatChange();
    // Return on a category: a screen reader hears the page it opened.
    void AnnounceShownPage();
    void cbxHCollsChange();
    void btnGoClick();
    void btnBookmarkClick();
    // "Add Note...": edits the note of the hadith on screen, kept for its group.
    void btnNoteClick();
    void btnShowHCatCountClick() { ShowCounts(); }
    void btnHideHCatCountClick() { HideCounts(); }
    void trvCollsChange();
    void btnHCollHCatReportClick();
    void lsvHCollHCatReportDblClick();
    void btnHadith4Click();
    void OrvButton1Click();
    void tmrStartUpTimer();
    void tmrStartUp2Timer();

    // ---- Back and Forward over the pages shown, the jump key
    // (MainWindowNavigation.cpp) ----
    QAction* mnuiBack = nullptr;    // View menu, Alt+Left; off when there is nowhere to go
    QAction* mnuiForward = nullptr; // View menu, Alt+Right
    QAction* mnuiJump = nullptr;    // View menu, Ctrl+J: the jump box, its number selected
    void GoBack();
    void GoForward();
    void FocusJumpBox();
    const TPageHistory& PageHistory() const { return Reading.History(); }

    // Managing the library: removing a collection of the user's folder and
    // importing many hadith books at once (MainWindowLibrary.cpp).
    TOrvButton* btnRemoveColl = nullptr;
    QAction* mnuiImportBooks = nullptr;
    QAction* mnuiImportBookFolder = nullptr;
    // Tests replace these: the files or the folder chosen (none: cancelled),
    // and stopping whatever still reads a collection about to be freed.
    std::function<std::vector<std::string>()> ChooseBookFiles;
    std::function<std::string()> ChooseBookFolder;
    std::function<void()> ReleaseCollections;
    void btnRemoveCollClick();
    void ImportBooks(const std::vector<std::string>& Chosen);

    // Notes and bookmarks as a JSON file, and put back by their references
    // after the library changed (MainWindowNotesFile.cpp). Tests replace the
    // file choice (empty: cancelled).
    QAction* mnuiExportNotes = nullptr;
    QAction* mnuiImportNotes = nullptr;
    std::function<std::string(bool Save)> ChooseNotesFile;
    void ExportNotesAndBookmarks();
    void ImportNotesAndBookmarks();
    void ReattachNotesAndBookmarks();

protected:
    void showEvent(QShowEvent* Event) override;
    // Closing the main window ends the program, whatever other windows show.
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildControls();
    void BuildMenu();
    // The File menu's print items and the Edit and View menus; the page view
    // wiring once it exists.
    void BuildPageMenus(QMenu* File);
    void WirePageView();
    void UpdatePageCommands();
    // The reference of the hadith on show; empty on other pages.
    std::string ShownHadithReference() const;
    void CopyHadith();
    void PrintPageCommand(bool ToPdf);
    // The saved zoom, and saving each change of it from now on.
    void LoadPageZoom();
    void BuildNoteControls();
    void BuildNotesFileItems();
    void BuildLibraryControls();
    void UpdateRemoveCollButton();
    void ShowBookImportReport(const std::string& Report);
    QWidget* BuildHadithPage();
    QWidget* BuildCollectionsPage();
    void SetInfo(const QString& Caption, const QString& Info1, const QString& Info2,
                 const QString& Status);
    void ConnectTreeChange(bool Connected);
    void ShowPageHtml(const std::string& Html);
    // The tree's node at a flat index of the session's tree, and back.
    TTreeNodeRef TreeNode(int Index) const;
    int TreeIndex(TTreeNodeRef Node) const;
    // The jump box's text names no hadith: the reader is told, the page stays.
    void ShowJumpMessage(const std::string& Message);
    // Carries out one command of a link.
    void RunLinkAction(const TLinkAction& Action);

    // ---- navigation (MainWindowNavigation.cpp) ----
    // Pages shown inside one step (a link that changes the Active View, then
    // the hadith) are one visit: the scope holds the session's step.
    class TPageVisit {
    public:
        explicit TPageVisit(TfrmMain& Owner);
        ~TPageVisit();
        TPageVisit(const TPageVisit&) = delete;
        TPageVisit& operator=(const TPageVisit&) = delete;

    private:
        TfrmMain& FOwner;
    };
    void BuildNavigationControls();
    // Focus marks of controls whose look gives them none.
    void MarkKeyboardFocus();
    // ShowCurrentPage calls it once a page is on show.
    void PageShown();
    // Shows a page of the history; false when its node is gone.
    bool ShowPageRequest(const TPageRequest& Page);
    void UpdateHistoryCommands();
    // The window's size and place, kept when the reader chose so (WindowPlace.h).
    TWindowPlaceKeeper* FWindowPlace = nullptr;

    uint8_t FBusyIcon = 0;
    bool FShown = false;
    bool FTreeChangeConnected = false;
    QMetaObject::Connection FTreeChange;
    TStatusIcon* FStatusIcon = nullptr;
};
