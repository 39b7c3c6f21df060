/*
 * The search dialog: the user picks a plain-view collection, sets the match options and types a
 * text, and btnSearchClick runs FRun over that collection. Each hit FRun reports goes through
 * AddResult, which adds hits to lbxResults in batches no more often than every 100 ms. The window
 * remembers which collection the listed results came from (FResultsRun, FResultsViewKey), so Goto,
 * Search Report and bookmarking act on those results even after the combo box changes. Option
 * boxes write into AppSearchChoices and save at once, and PrepareSearch or PrepareBookmarkedSearch
 * reload the controls before each showing. Each show queues FormShow, which runs a bookmarked
 * search and warns of a missing collection once the window is up.
 */
#include "ui/search/SearchWindow.h"

#include "base/MsgDlgTypes.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "search/SearchChoices.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/QtText.h"
#include "ui/controls/ReaderNotice.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <cstddef>

namespace {

// The window has a fixed size and no layout, so every control below is placed by absolute geometry
// inside these 433 by 480 px.
constexpr int ClientWidth = 433;
constexpr int ClientHeight = 480;
// Room for the two boxes of folding and other spellings under "Whole word/phrase".
constexpr int Below = 44;
// How long the hits found wait before they join the list and its count.
constexpr qint64 ResultGroupMs = 100;

// An 18 px high white label at a fixed position, readable on the black window.
QLabel* AddLabel(QWidget* Parent, const QString& Text, int X, int Y, int W) {
    auto* Label = new QLabel(Text, Parent);
    SetTextColour(Label, Qt::white);
    Label->setGeometry(X, Y, W, 18);
    return Label;
}

TOrvButton* AddButton(QWidget* Parent, const char* Name, const QString& Caption,
                      const QString& Hint, int X, int Y, int W) {
    auto* Button = new TOrvButton(Caption, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setToolTip(Hint);
    Button->setGeometry(X, Y, W, 25);
    Button->setAutoDefault(false);
    return Button;
}

// Every box starts 300 px wide; those that start at x = 200 are narrowed afterwards, because 200 +
// 300 would pass the 433 px window.
QCheckBox* AddCheckBox(QWidget* Parent, const char* Name, const QString& Caption,
                       const QString& Hint, int X, int Y) {
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    Box->setToolTip(Hint);
    StyleDarkCheckBox(Box);
    Box->setGeometry(X, Y, 300, 20);
    return Box;
}

} // namespace

TfrmSearch::TfrmSearch(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(tr("Search The Hadith"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    setPalette(Pal);
    setAutoFillBackground(true);

    spnlBanner = new TSchemePanel(this, AppPrefs.ColorScheme);
    spnlBanner->setObjectName(QStringLiteral("spnlBanner"));
    spnlBanner->setGeometry(0, 0, ClientWidth, 28);
    lblBanner = new QLabel(tr("Search for text in the Hadith"), spnlBanner);
    lblBanner->setObjectName(QStringLiteral("lblBanner"));
    QFont HeadFont = lblBanner->font();
    HeadFont.setBold(true);
    lblBanner->setFont(HeadFont);
    SetTextColour(lblBanner, Qt::white);
    lblBanner->setGeometry(8, 0, ClientWidth - 16, 28);

    QLabel* CollectionLabel = AddLabel(this, tr("Collection:"), 8, 38, 120);
    cbxLang = new QComboBox(this);
    CollectionLabel->setBuddy(cbxLang);
    cbxLang->setObjectName(QStringLiteral("cbxLang"));
    cbxLang->setToolTip(
        tr("Select the Text/Translation that you wish to search,\r\ni.e. the Language you wish to "
           "search."));
    cbxLang->setGeometry(8, 56, ClientWidth - 16, 22);
    // activated fires only on a user's choice, not on setCurrentIndex from code, so code that
    // selects an entry calls SelectSearchColl itself.
    connect(cbxLang, &QComboBox::activated, this, Guarded([this] { cbxLangChange(); }));

    AddLabel(this, tr("Search Scope:"), 8, 86, 120);
    chkAll = AddCheckBox(this, "chkAll", tr("Search All Ahadith in the Collection"),
                         tr("Searches All Ahadith in the Collection"), 8, 104);
    // Disabled, so the user never changes the scope: PrepareSearch sets it back to checked, and
    // only PrepareBookmarkedSearch clears it, from a bookmark.
    chkAll->setChecked(true);
    chkAll->setEnabled(false);
    connect(chkAll, &QCheckBox::clicked, this, Guarded([this] { chkAllClick(); }));
    chkCase =
        AddCheckBox(this, "chkCase", tr("Case Sensitive"),
                    tr("If selected this option means that searching for\r\n\"Word\" will only "
                       "find results matching \"Word\"\r\nbut Not \"word\" because the case "
                       "(capitalisation)\r\nof the letters must match exactly."),
                    8, 126);
    chkCase->setChecked(false);
    chkWordForms = AddCheckBox(
        this, "chkWordForms", tr("Match word forms"),
        tr("Find the other forms of each word too: pray finds prayed and praying,\r\n"
           "الصلاة finds بالصلاة and والصلاة. Whole words are matched, in any letter case."),
        200, 126);
    // 433 - 208 = 225 px, which ends the box at 425, 8 px from the right edge.
    chkWordForms->setGeometry(200, 126, ClientWidth - 208, 20);
    chkWordForms->setChecked(AppSearchChoices.MatchWordForms);
    connect(chkWordForms, &QCheckBox::clicked, this, Guarded([this] { chkWordFormsClick(); }));
    chkWhole = AddCheckBox(this, "chkWhole", tr("Whole word/phrase"),
                           tr("Search for whole words only, not\r\na partial word."), 8, 148);
    chkWhole->setChecked(true);
    // Not kept in AppSearchChoices, so it starts unchecked and keeps its state only as long as
    // this window object lives.
    chkNotes = AddCheckBox(this, "chkNotes", tr("Search my notes too"),
                           tr("Also list the hadiths whose note,\r\nwritten by you, "
                              "holds the text."),
                           200, 148);
    chkNotes->setGeometry(200, 148, ClientWidth - 208, 20);
    chkNotes->setChecked(false);
    chkIgnoreMarks =
        AddCheckBox(this, "chkIgnoreMarks", tr("Ignore Arabic vowel marks and letter forms"),
                    tr("Find a word whatever its vowel marks, and whichever form of alef,\r\n"
                       "yeh, teh marbuta or hamza it is written with."),
                    8, 170);
    chkIgnoreMarks->setGeometry(8, 170, ClientWidth - 16, 20);
    connect(chkIgnoreMarks, &QCheckBox::clicked, this, Guarded([this] { chkIgnoreMarksClick(); }));
    chkSpellings = AddCheckBox(this, "chkSpellings", tr("Include other spellings (Glossary)"),
                               tr("When the word is a term of the glossary, also find the other\r\n"
                                  "spellings the glossary lists for it."),
                               8, 192);
    chkSpellings->setGeometry(8, 192, ClientWidth - 16, 20);
    chkSpellings->setChecked(AppSearchChoices.OtherSpellings);
    connect(chkSpellings, &QCheckBox::clicked, this, Guarded([this] { chkSpellingsClick(); }));

    // 176 + 44 = 220: the lower controls sit 44 px below their first places to make room for the
    // two extra option rows.
    QLabel* SearchLabel = AddLabel(this, tr("Search for:"), 8, 176 + Below, 120);
    txtSearch = new QLineEdit(this);
    SearchLabel->setBuddy(txtSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setToolTip(tr("Enter the word/phrase you wish to search for."));
    txtSearch->setGeometry(8, 194 + Below, 310, 22);
    btnSearch = AddButton(this, "btnSearch", tr("Search"), tr("Perform the search."), 320,
                          192 + Below, 105);
    btnSearch->setDefault(true);
    connect(btnSearch, &QPushButton::clicked, this, Guarded([this] { btnSearchClick(); }));
    // The texts kept for repeated searches go when the system runs short.
    auto* MemoryCheck = new QTimer(this);
    MemoryCheck->setObjectName(QStringLiteral("tmrSearchMemory"));
    connect(MemoryCheck, &QTimer::timeout, this, Guarded([this] {
                if (!FSearching)
                    FRun.ReleaseMemoryIfLow(AvailableMemoryBytes());
            }));
    MemoryCheck->start(10000);

    QLabel* ResultsLabel = AddLabel(this, tr("Search Results:"), 8, 224 + Below, 120);
    lblResults = new QLabel(this);
    lblResults->setObjectName(QStringLiteral("lblResults"));
    SetTextColour(lblResults, Qt::white);
    lblResults->setGeometry(130, 224 + Below, 188, 18);
    // The count is right-aligned so it ends flush with the list's right edge at x = 318.
    lblResults->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbxResults = new QListWidget(this);
    lbxResults->setObjectName(QStringLiteral("lbxResults"));
    ResultsLabel->setBuddy(lbxResults);
    // The list is named after its label's text for screen readers.
    lbxResults->setAccessibleName(ResultsLabel->text());
    lbxResults->setGeometry(8, 242 + Below, 310, 186);
    // Return on a result would otherwise reach the window's default button
    // and run the search again.
    lbxResults->installEventFilter(this);
    // Goes through OpenChosenResult, which does nothing while btnGoTo is disabled, so a
    // double-click during a run is ignored.
    connect(lbxResults, &QListWidget::itemDoubleClicked, this,
            Guarded([this] { OpenChosenResult(); }));

    btnSearchRpt =
        AddButton(this, "btnSearchRpt", tr("Search Report"),
                  tr("View a report of the Search Results. This will\r\ndisplay the Verses that "
                     "contain the Search phrase."),
                  320, 242 + Below, 105);
    connect(btnSearchRpt, &QPushButton::clicked, this, Guarded([this] { btnSearchRptClick(); }));
    btnGoTo = AddButton(this, "btnGoTo", tr("Goto..."), tr("Go to the selected verse."), 320,
                        272 + Below, 105);
    connect(btnGoTo, &QPushButton::clicked, this, Guarded([this] { btnGoToClick(); }));
    btnBookmark =
        AddButton(this, "btnBookmark", QStringLiteral("B+"),
                  tr("Add a Search Bookmark.\r\n(Bookmarks your Search)."), 320, 302 + Below, 105);
    connect(btnBookmark, &QPushButton::clicked, this, Guarded([this] { btnBookmarkClick(); }));
    btnBookmarks = AddButton(this, "btnBookmarks", tr("Bookmarks"),
                             tr("View your Bookmark collection."), 320, 332 + Below, 105);
    connect(btnBookmarks, &QPushButton::clicked, this, Guarded([this] { btnBookmarksClick(); }));
    btnClose = AddButton(this, "btnClose", tr("Close"), tr("Close the search dialog."), 320,
                         403 + Below, 105);
    connect(btnClose, &QPushButton::clicked, this, Guarded([this] { btnCloseClick(); }));
}

// The combo is emptied and refilled, so callers select an entry afterwards.
void TfrmSearch::FillCollections() {
    TStringList Keys;
    HadithCollManager.ListPlainViewKeys(Keys);
    cbxLang->clear();
    for (const std::string& Key : Keys)
        cbxLang->addItem(QString::fromStdString(Key));
}

// Prefers the English module's view key; failing that the first entry, and -1 (no selection, so
// SearchColl becomes null) when the combo is empty.
void TfrmSearch::SelectDefaultCollection() {
    int Index = -1;
    if (const THadithHelper* English = HadithCollManager.EnglishModule())
        Index = cbxLang->findText(QString::fromStdString(ViewKey(*English)), Qt::MatchExactly);
    // Without a searchable English collection the first entry stands in.
    if (Index < 0 && cbxLang->count() > 0)
        Index = 0;
    cbxLang->setCurrentIndex(Index);
}

// Order matters: refresh the option boxes, refill and select in the combo, and only then
// SelectSearchColl, so SearchColl and chkIgnoreMarks match the final selection; txtSearch keeps
// the last text typed.
void TfrmSearch::PrepareSearch() {
    spnlBanner->SetScheme(AppPrefs.ColorScheme);
    chkSpellings->setChecked(AppSearchChoices.OtherSpellings);
    chkWordForms->setChecked(AppSearchChoices.MatchWordForms);
    FRun.ForgetSpellings(); // the glossary may have been loaded since
    FillCollections();
    SelectDefaultCollection();
    SelectSearchColl();
    SearchChapter = 1;
    chkAll->setChecked(true);
}

// A window already open is prepared again but not given a second exec().
void TfrmSearch::ShowSearch() {
    PrepareSearch();
    if (!isVisible())
        exec();
}

void TfrmSearch::PrepareBookmarkedSearch(const std::string& SearchText, int Chapter,
                                         bool Restricted, const std::string& Key) {
    (void)Chapter; // stored with the bookmark; a search is never restricted to it
    spnlBanner->SetScheme(AppPrefs.ColorScheme);
    chkSpellings->setChecked(AppSearchChoices.OtherSpellings);
    FRun.ForgetSpellings();
    FillCollections();
    txtSearch->setText(QString::fromStdString(SearchText));
    chkAll->setChecked(!Restricted);
    std::vector<std::string> Keys;
    for (int I = 0; I < cbxLang->count(); ++I)
        Keys.push_back(ToStdString(cbxLang->itemText(I)));
    // An empty key quietly falls back to the default collection; a key that matches no entry also
    // falls back, and records the key so FormShow can warn of it.
    const int Found = IndexOfViewKey(Keys, Key);
    if (Key.empty() || Found < 0) {
        if (!Key.empty()) {
            CollMissing = true;
            MissingCollLabel = Key;
        }
        SelectDefaultCollection();
    } else {
        cbxLang->setCurrentIndex(Found);
    }
    SelectSearchColl();
    SearchChapter = 1;
    // FormShow runs the search once, after the window is shown.
    RunOnShow = true;
}

void TfrmSearch::ShowBookmarkedSearch(const std::string& SearchText, int Chapter, bool Restricted,
                                      const std::string& Key) {
    PrepareBookmarkedSearch(SearchText, Chapter, Restricted, Key);
    if (isVisible())
        FormShow(); // already open (a bookmark chosen meanwhile): run it here
    else
        exec();
}

void TfrmSearch::SelectSearchColl() {
    // With no entry selected there is no collection to search.
    SearchColl = cbxLang->currentIndex() < 0
                     ? nullptr
                     : HadithCollManager.FindCollection(ToStdString(cbxLang->currentText()));
    // Folding is remembered apart for right-to-left collections and others.
    chkIgnoreMarks->setChecked(AppSearchChoices.IgnoreMarksFor(SearchRightToLeft()));
}

// Without a collection, the left-to-right setting applies.
bool TfrmSearch::SearchRightToLeft() const {
    return SearchColl && SearchColl->RightToLeftText();
}

void TfrmSearch::chkSpellingsClick() {
    AppSearchChoices.OtherSpellings = chkSpellings->isChecked();
    SaveSearchChoices();
}

void TfrmSearch::chkWordFormsClick() {
    AppSearchChoices.MatchWordForms = chkWordForms->isChecked();
    SaveSearchChoices();
}

void TfrmSearch::chkIgnoreMarksClick() {
    // Saved under the current collection's direction only: checking it with a right-to-left
    // collection selected leaves the left-to-right choice as it was.
    AppSearchChoices.SetIgnoreMarksFor(SearchRightToLeft(), chkIgnoreMarks->isChecked());
    SaveSearchChoices();
}

// Before any run, this is the selected collection; after a run, it is the run's collection looked
// up again by view key, and null if the run had none or the key is no longer found.
THadithHelper* TfrmSearch::ResultsCollection() const {
    if (!FResultsRun)
        return SearchColl;
    return FResultsViewKey.empty() ? nullptr : HadithCollManager.FindCollection(FResultsViewKey);
}

void TfrmSearch::cbxLangChange() {
    SelectSearchColl();
}

void TfrmSearch::SetSearchBusy(bool Busy) {
    // Only the buttons are disabled; the option boxes and text stay live during a run.
    for (TOrvButton* Button :
         {btnSearch, btnSearchRpt, btnBookmark, btnBookmarks, btnGoTo, btnClose})
        Button->setEnabled(!Busy);
}

TSearchOptions TfrmSearch::CurrentOptions() const {
    // Read from the controls each time it is called; other spellings are looked up through FRun
    // only when their box is checked.
    TSearchOptions Options{ToStdString(txtSearch->text()), chkCase->isChecked(),
                           chkWhole->isChecked()};
    Options.IgnoreMarks = chkIgnoreMarks->isChecked();
    Options.WordForms = chkWordForms->isChecked();
    if (chkSpellings->isChecked())
        Options.OtherSpellings = FRun.OtherSpellingsOf(Options.SearchText);
    return Options;
}

std::vector<TSearchResultEntry> TfrmSearch::Results() const {
    const std::vector<TSearchHit>& Hits = FRun.Hits();
    // Only hits already listed are reported: with 12 hits and 10 listed, the first 10.
    return ReportEntries(std::vector<TSearchHit>(
        Hits.begin(), Hits.begin() + static_cast<std::ptrdiff_t>(std::min(FListed, Hits.size()))));
}

void TfrmSearch::btnSearchClick() {
    // Returns if a run is already in progress, so a second click never starts a nested run.
    if (FSearching)
        return;
    FSearching = true;
    // The old hits and the list go first, so a run that ends at once shows 0.
    FRun.ReplaceHits({});
    ListAgain();
    FPendingSince.start();
    lblResults->setText(QStringLiteral("0"));
    FResultsRun = true;
    // Empty when no collection is selected; ResultsCollection then gives null, and Goto and the
    // report do nothing.
    FResultsViewKey = SearchColl ? ViewKey(*SearchColl) : std::string();
    SetSearchBusy(true);
    if (SetBusyState)
        SetBusyState(bsWorking);
    // A collection that cannot give a hadith raises; the window and the main
    // window must not stay busy after it.
    struct TRestore {
        TfrmSearch* Window;
        // Pending hits are listed before the count is set, so the label and the spoken count
        // include them; FSearching is cleared last.
        ~TRestore() {
            Window->ShowPendingResults();
            Window->SetSearchBusy(false);
            Window->lblResults->setText(QString::number(Window->FListed));
            Window->AnnounceResults();
            if (Window->SetBusyState)
                Window->SetBusyState(bsIdle);
            Window->FSearching = false;
        }
    } Restore{this};
    // The run keeps the collection it started on: a choice made in the list
    // meanwhile applies to the next run, so no number outside it is asked for.
    const THadithHelper* Collection = SearchColl;
    // The destructor above still runs here, showing and announcing zero results.
    if (!Collection)
        return;
    // A callable rather than a value, so FRun gets the options from the controls whenever it calls
    // it.
    FRun.Options = [this] { return CurrentOptions(); };
    FRun.OnHit = [this](const TSearchHit&) { AddResult(); };
    // A null notes pointer leaves notes out of the run.
    FRun.Run(*Collection, chkAll->isChecked(), chkNotes->isChecked() ? &UserNotes : nullptr);
    ShowPendingResults();
    // Hadiths found through their notes join the list in number order.
    if (FRun.HasNoteHits())
        ListAgain();
}

void TfrmSearch::ShowResults(std::vector<TSearchHit> Hits) {
    // Replaces the hits wholesale and lists them from the top; FResultsRun and FResultsViewKey are
    // left unchanged.
    FRun.ReplaceHits(std::move(Hits));
    ListAgain();
}

void TfrmSearch::ListAgain() {
    lbxResults->clear();
    FListed = 0;
    ShowPendingResults();
}

void TfrmSearch::AddResult() {
    // Batching: with hits arriving every 10 ms, about every tenth one lists the waiting group; the
    // last group waits for the ShowPendingResults call after Run.
    if (FPendingSince.elapsed() >= ResultGroupMs)
        ShowPendingResults();
}

void TfrmSearch::ShowPendingResults() {
    // The 100 ms wait restarts even when nothing new is listed.
    FPendingSince.restart();
    const std::vector<TSearchHit>& Hits = FRun.Hits();
    if (FListed >= Hits.size())
        return;
    for (; FListed < Hits.size(); ++FListed) {
        // Filled before it joins the list, so the list hears of it once.
        auto* Item = new QListWidgetItem(QString::fromStdString(Hits[FListed].Caption()));
        // The hadith number is stored on the item; btnGoToClick reads the number from FRun.Hits by
        // row instead.
        Item->setData(Qt::UserRole, Hits[FListed].Number);
        lbxResults->addItem(Item);
    }
    lblResults->setText(QString::number(FListed));
}

void TfrmSearch::btnGoToClick() {
    const QListWidgetItem* Item = lbxResults->currentItem();
    const int Row = lbxResults->currentRow();
    const THadithHelper* Collection = ResultsCollection();
    // The row must be selected and inside the listed hits, so it indexes FRun.Hits at a hit the
    // user can see.
    if (!Item || !Item->isSelected() || !Collection || Row < 0 ||
        static_cast<size_t>(Row) >= std::min(FListed, FRun.Hits().size()))
        return;
    // The link joins the name of the results' collection with the hit's hadith number.
    const std::string Link = CollectionLinkKey(Collection->CollectionName(),
                                               FRun.Hits()[static_cast<size_t>(Row)].Number);
    if (OpenCollectionLink)
        OpenCollectionLink(Link);
    close();
}

void TfrmSearch::OpenChosenResult() {
    // btnGoTo is disabled during a run, so Return or double-click then does nothing.
    if (btnGoTo->isEnabled())
        btnGoToClick();
}

bool TfrmSearch::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == lbxResults && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        // With no current item, Return goes on to the window and its default Search button.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && lbxResults->currentItem()) {
            // The wrapper is called at once, so this key path gets the same wrapping as the signal
            // handlers.
            Guarded([this] { OpenChosenResult(); })();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmSearch::btnSearchRptClick() {
    // A large result count asks for confirmation first, and a No answer drops the report.
    if (ReportNeedsConfirmation(static_cast<int>(FListed)) &&
        ShowMsgDlg(mkWarning, MsgHeightSmall, true, LargeReportHeading, LargeReportText,
                   mbsYesNo) == mrNo)
        return;
    THadithHelper* Collection = ResultsCollection();
    if (ShowSearchReport && Collection)
        ShowSearchReport(Collection, ToStdString(txtSearch->text()), Results());
}

void TfrmSearch::btnBookmarkClick() {
    // The search bookmarked is the one whose results are listed.
    const std::string Key = FResultsRun ? FResultsViewKey : ToStdString(cbxLang->currentText());
    if (AddSearchBookmark)
        AddSearchBookmark(TSearchBookmarkInfo{ToStdString(txtSearch->text()), SearchChapter,
                                              !chkAll->isChecked(), Key});
}

void TfrmSearch::btnBookmarksClick() {
    if (ShowBookmarks)
        ShowBookmarks();
}

void TfrmSearch::btnCloseClick() {
    close();
}

// The zero-delay timer runs FormShow once the event loop of exec() is going.
void TfrmSearch::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // The first letters typed go into "Search for".
    txtSearch->setFocus(Qt::OtherFocusReason);
    // After the window is on screen, as its own show event would run.
    QTimer::singleShot(0, this, Guarded([this] { FormShow(); }));
}

void TfrmSearch::hideEvent(QHideEvent* Event) {
    // Cancel is called only during a run; the run's TRestore then puts the window back to idle.
    if (FSearching)
        FRun.Cancel();
    QDialog::hideEvent(Event);
}

void TfrmSearch::FormShow() {
    // Cleared before the search runs, so a later show does not run it again; the search finishes
    // before the warning below.
    if (RunOnShow) {
        RunOnShow = false;
        btnSearchClick();
    }
    if (CollMissing) {
        CollMissing = false;
        ShowMsgDlg(mkWarning, MsgHeightMedium, true, MissingCollectionHeading,
                   MissingCollectionText(MissingCollLabel), mbsOK);
    }
}

void TfrmSearch::AnnounceResults() {
    // The count of listed results picks the wording: 0 gives "No results found", 1 gives "1 result
    // found", 25 gives "25 results found".
    const int Count = static_cast<int>(FListed);
    AnnounceToReader(this, Count == 0   ? tr("No results found")
                           : Count == 1 ? tr("1 result found")
                                        : tr("%1 results found").arg(Count));
}
