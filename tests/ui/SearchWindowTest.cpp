// The search window and the search report window on the built content:
// results of a search, the busy state, the ways out to the main window and
// the report's highlight and link.
#include "ui/search/SearchWindow.h"

#include "base/AppGlobals.h"
#include "base/HtmlHelpers.h"
#include "base/MsgDlgTypes.h"
#include "base/Prefs.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/ContentLoader.h"
#include "scripture/VerseTags.h"
#include "search/HadithSearch.h"
#include "search/SearchChoices.h"
#include "support/BuiltContent.h"
#include "support/FakeShell.h"
#include "ui/app/Program.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/search/SearchReportWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Copies the UTF-8 bytes with their explicit length, so embedded zero bytes are kept.
std::string Utf8(const QString& Text) {
    const QByteArray Bytes = Text.toUtf8();
    return std::string(Bytes.constData(), static_cast<size_t>(Bytes.size()));
}

// Case-insensitive count of Word in Text (ASCII words only).
size_t CountFolded(const std::string& Text, const std::string& Word) {
    const std::string T = UpperCaseAscii(Text), W = UpperCaseAscii(Word);
    size_t Count = 0;
    // The search resumes after the whole match, so matches never overlap: "ALLAHALLAH" counts 2.
    for (size_t At = T.find(W); At != std::string::npos; At = T.find(W, At + W.size()))
        ++Count;
    return Count;
}

// The fake shell, with a look at the window when a message comes.
class TSearchShell : public TFakeShell {
public:
    // OnMessage runs before the base records the message, so a test sees the window's state at the
    // moment the message is shown.
    int ShowMessage(uint8_t Kind, int Height, bool ColouredHeading, const std::string& Heading,
                    const std::string& Text, uint16_t Buttons) override {
        if (OnMessage)
            OnMessage();
        return TFakeShell::ShowMessage(Kind, Height, ColouredHeading, Heading, Text, Buttons);
    }
    // OnEvents runs after the base has counted the event run; the search calls this once per
    // hadith scanned, as the checks against HadithCount show.
    void ProcessEvents() override {
        TFakeShell::ProcessEvents();
        if (OnEvents)
            OnEvents();
    }
    std::function<void()> OnMessage;
    std::function<void()> OnEvents;
};

// Closes whatever modal window is open after a while, so a failing check
// never hangs the run.
class TWatchdog {
public:
    explicit TWatchdog(QDialog& Window, int Ms = 10000) {
        FTimer.setSingleShot(true);
        // The lambda is tied to the window as context, so it is dropped if the window is destroyed
        // first.
        QObject::connect(&FTimer, &QTimer::timeout, &Window, [&Window] {
            ADD_FAILURE() << "watchdog closed " << Window.objectName().toStdString();
            Window.close();
        });
        FTimer.start(Ms);
    }

private:
    QTimer FTimer;
};

class SearchWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Dist = BuiltProgramFolder();
        // Without the built English module file there is nothing to search, so the whole fixture
        // skips.
        if (Dist.empty() || !std::filesystem::exists(Dist + "DorAnv_English.dbh"))
            GTEST_SKIP() << "no built content";
        Report = std::make_unique<TLoadReport>();
        LoadProgramFolder(Dist, *Report);
        ASSERT_NE(HadithCollManager.EnglishModule(), nullptr);
        // Each busy state is recorded; at bsWorking the buttons that would start another action or
        // leave are checked to be off, while the inputs stay usable.
        Window.SetBusyState = [this](uint8_t State) {
            BusyStates.push_back(State);
            // While the run goes on, the six buttons are off and the rest on.
            if (State == bsWorking) {
                for (TOrvButton* B : {Window.btnSearch, Window.btnSearchRpt, Window.btnBookmark,
                                      Window.btnBookmarks, Window.btnGoTo, Window.btnClose})
                    EXPECT_FALSE(B->isEnabled()) << B->objectName().toStdString();
                for (QWidget* W : std::initializer_list<QWidget*>{Window.cbxLang, Window.txtSearch,
                                                                  Window.chkCase, Window.chkWhole})
                    EXPECT_TRUE(W->isEnabled()) << W->objectName().toStdString();
            }
        };
        // Links collects every hadith the window asks the main window to open.
        Window.OpenCollectionLink = [this](const std::string& Link) { Links.push_back(Link); };
    }
    void TearDown() override {
        Report.reset();
        ResetProgramState();
    }

    // Each item's text must be "Hadith # N" for the number kept in its UserRole data; the numbers
    // are returned in list order.
    std::vector<int> Listed() const {
        std::vector<int> Numbers;
        for (int I = 0; I < Window.lbxResults->count(); ++I) {
            const QListWidgetItem* Item = Window.lbxResults->item(I);
            const int N = Item->data(Qt::UserRole).toInt();
            EXPECT_EQ(Utf8(Item->text()), "Hadith # " + std::to_string(N));
            Numbers.push_back(N);
        }
        return Numbers;
    }

    // Checkboxes are set before the click so that the run reads the wanted options.
    void Search(const std::string& Text, bool WholeWord, bool CaseSensitive = false) {
        Window.txtSearch->setText(QString::fromStdString(Text));
        Window.chkWhole->setChecked(WholeWord);
        Window.chkCase->setChecked(CaseSensitive);
        QTest::mouseClick(Window.btnSearch, Qt::LeftButton);
    }

    TSearchShell Shell;
    std::string Dist;
    std::unique_ptr<TLoadReport> Report;
    TfrmSearch Window;
    std::vector<uint8_t> BusyStates;
    std::vector<std::string> Links;
};

TEST_F(SearchWindowTest, OffersOnlyPlainCollectionsAndSelectsTheEnglishOne) {
    Window.PrepareSearch();
    TStringList Plain;
    HadithCollManager.ListPlainViewKeys(Plain);
    ASSERT_EQ(Window.cbxLang->count(), static_cast<int>(Plain.size()));
    for (int I = 0; I < Window.cbxLang->count(); ++I) {
        THadithHelper* C = HadithCollManager.FindCollection(Utf8(Window.cbxLang->itemText(I)));
        ASSERT_NE(C, nullptr);
        EXPECT_TRUE(C->IsPlainText());
    }
    EXPECT_EQ(Utf8(Window.cbxLang->currentText()), ViewKey(*HadithCollManager.EnglishModule()));
    EXPECT_EQ(Window.SearchColl, HadithCollManager.EnglishModule());
    EXPECT_TRUE(Window.chkAll->isChecked());
    EXPECT_FALSE(Window.chkAll->isEnabled());
    EXPECT_EQ(Window.SearchChapter, 1);
    // The tooltip holds a CRLF line break inside its text.
    EXPECT_EQ(Window.btnSearchRpt->toolTip(),
              "View a report of the Search Results. This will\r\ndisplay the Verses that "
              "contain the Search phrase.");
}

TEST_F(SearchWindowTest, WholeWordSearchListsTheRightHadithsInOrder) {
    Window.PrepareSearch();
    // Events run while the content loads are counted too, so the count is reset before the search.
    Shell.EventRuns = 0; // loading ran events too
    Search("Allah", true);
    const std::vector<int> Whole = Listed();
    EXPECT_EQ(Whole, (std::vector<int>{1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(Utf8(Window.lblResults->text()), std::to_string(Whole.size()));
    EXPECT_EQ(BusyStates, (std::vector<uint8_t>{bsWorking, bsIdle}));
    EXPECT_TRUE(Window.btnSearch->isEnabled());
    // One event run per hadith in the English collection.
    EXPECT_EQ(Shell.EventRuns, HadithCollManager.EnglishModule()->HadithCount());

    Search("Allah", false);
    const std::vector<int> Partial = Listed();
    EXPECT_GT(Partial.size(), Whole.size());
    // std::includes needs both ranges sorted, which holds because results list in ascending
    // number.
    EXPECT_TRUE(std::includes(Partial.begin(), Partial.end(), Whole.begin(), Whole.end()));

    // An empty search text clears the list and sets the count to "0".
    Search("", false);
    EXPECT_EQ(Window.lbxResults->count(), 0);
    EXPECT_EQ(Utf8(Window.lblResults->text()), "0");
}

TEST_F(SearchWindowTest, GotoOpensTheSelectedHadithAndClosesTheWindow) {
    Window.PrepareSearch();
    Search("Allah", true);
    ASSERT_GT(Window.lbxResults->count(), 1);
    // Go To with no row selected opens nothing.
    QTest::mouseClick(Window.btnGoTo, Qt::LeftButton);
    EXPECT_TRUE(Links.empty()); // nothing selected yet

    // Shown first, so that checking the window is hidden afterwards proves that Go To closed it.
    Window.show();
    Window.lbxResults->setCurrentRow(1);
    const int N = Window.lbxResults->item(1)->data(Qt::UserRole).toInt();
    QTest::mouseClick(Window.btnGoTo, Qt::LeftButton);
    EXPECT_EQ(Links, (std::vector<std::string>{CollectionLinkKey(
                         HadithCollManager.EnglishModule()->CollectionName(), N)}));
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(SearchWindowTest, ReturnOnAResultOpensItAndReturnInTheSearchBoxSearches) {
    Window.PrepareSearch();
    Search("Allah", true);
    ASSERT_GT(Window.lbxResults->count(), 2);
    const std::string Collection = HadithCollManager.EnglishModule()->CollectionName();
    struct TCase {
        const char* Name;
        int Row;
        std::function<void()> Open;
    };
    // Three ways to open a row; each must open the hadith and close the window without running a
    // search.
    const TCase Cases[] = {
        {"Return", 1, [this] { QTest::keyClick(Window.lbxResults, Qt::Key_Return); }},
        {"keypad Enter", 2,
         [this] { QTest::keyClick(Window.lbxResults, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"double-click", 0,
         [this] {
             const QRect Rect = Window.lbxResults->visualItemRect(Window.lbxResults->item(0));
             // The press that starts a double-click, then the double-click.
             QTest::mouseClick(Window.lbxResults->viewport(), Qt::LeftButton, {}, Rect.center());
             QTest::mouseDClick(Window.lbxResults->viewport(), Qt::LeftButton, {}, Rect.center());
         }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Links.clear();
        BusyStates.clear();
        Window.show();
        Window.lbxResults->setFocus();
        Window.lbxResults->setCurrentRow(C.Row);
        // The number is read before the window closes and the list may change.
        const int N = Window.lbxResults->item(C.Row)->data(Qt::UserRole).toInt();
        C.Open();
        EXPECT_EQ(Links, std::vector<std::string>{CollectionLinkKey(Collection, N)});
        EXPECT_TRUE(BusyStates.empty()); // no search ran
        EXPECT_FALSE(Window.isVisible());
    }

    // In "Search for", Return still runs the search.
    Links.clear();
    Window.show();
    Window.txtSearch->setFocus();
    Window.txtSearch->setText(QStringLiteral("Allah"));
    // With the focus in the search box, Return searches and leaves the window open.
    QTest::keyClick(Window.txtSearch, Qt::Key_Return);
    EXPECT_EQ(BusyStates, (std::vector<uint8_t>{bsWorking, bsIdle}));
    EXPECT_TRUE(Links.empty());
    EXPECT_TRUE(Window.isVisible());
    Window.close();
}

// The list fills while the run goes on, and its count says how many it holds.
TEST_F(SearchWindowTest, CountFollowsTheListWhileARunGoesOn) {
    Window.PrepareSearch();
    Search("Allah", true);
    const std::vector<int> Full = Listed();
    ASSERT_GT(Full.size(), 5u);
    int Samples = 0;
    int MostSeen = 0;
    // Called at each event run during the search: the label must always match the list's current
    // size.
    Shell.OnEvents = [&] {
        ++Samples;
        const int Count = Window.lbxResults->count();
        MostSeen = std::max(MostSeen, Count);
        EXPECT_EQ(Utf8(Window.lblResults->text()), std::to_string(Count))
            << "event run " << Samples;
        // A slow run: the hits found join the list a few times a second.
        QTest::qSleep(30);
    };
    Search("Allah", true);
    Shell.OnEvents = nullptr;
    EXPECT_EQ(Samples, HadithCollManager.EnglishModule()->HadithCount());
    // MostSeen above 0 proves the list grew during the run; below the full size proves it was not
    // filled only at the end.
    EXPECT_GT(MostSeen, 0);
    EXPECT_LT(MostSeen, static_cast<int>(Full.size()));
    EXPECT_EQ(Listed(), Full);
    EXPECT_EQ(Utf8(Window.lblResults->text()), std::to_string(Full.size()));
}

TEST_F(SearchWindowTest, ClosingTheWindowEndsTheRunAndARepeatGivesTheSameList) {
    Window.PrepareSearch();
    Window.show();
    Search("Allah", false);
    const std::vector<int> Full = Listed();
    ASSERT_GT(Full.size(), 5u);
    // Again, from memory this time.
    Search("Allah", false);
    EXPECT_EQ(Listed(), Full);

    Shell.EventRuns = 0;
    // Closing on the third event run stops the search there, so the third hadith is not scanned.
    Shell.OnEvents = [this] {
        if (Shell.EventRuns == 3)
            Window.close();
    };
    Search("Allah", false);
    Shell.OnEvents = nullptr;
    EXPECT_EQ(Shell.EventRuns, 3);
    const std::vector<int> Cut = Listed();
    // Only hits from hadiths scanned before the close remain: if Full starts 1, 2, 3, Cut is {1,
    // 2}.
    EXPECT_EQ(Cut, std::vector<int>(Full.begin(), std::find_if(Full.begin(), Full.end(),
                                                               [](int N) { return N >= 3; })));
    // After the cut the window is idle again and can search once more.
    EXPECT_FALSE(Window.Searching());
    EXPECT_TRUE(Window.btnSearch->isEnabled());
}

TEST_F(SearchWindowTest, ResultsKeepTheCollectionTheyWereFoundIn) {
    Window.PrepareSearch();
    THadithHelper* English = HadithCollManager.EnglishModule();
    Search("Allah", true);
    ASSERT_GT(Window.lbxResults->count(), 0);
    // Another collection chosen after the run, as the user would.
    int Other = -1;
    for (int I = 0; I < Window.cbxLang->count() && Other < 0; ++I)
        if (Utf8(Window.cbxLang->itemText(I)) != ViewKey(*English))
            Other = I;
    ASSERT_GE(Other, 0) << "the built content has a second searchable collection";
    Window.cbxLang->setCurrentIndex(Other);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted here to act like the user.
    emit Window.cbxLang->activated(Other);
    ASSERT_NE(Window.SearchColl, English);

    std::vector<THadithHelper*> Reported;
    Window.ShowSearchReport = [&](THadithHelper* Coll, const std::string&,
                                  const std::vector<TSearchResultEntry>&) {
        Reported.push_back(Coll);
    };
    std::vector<TSearchBookmarkInfo> Added;
    Window.AddSearchBookmark = [&](const TSearchBookmarkInfo& Info) { Added.push_back(Info); };
    // Report, bookmark and Go To all use the collection of the last run, not the one now chosen in
    // the box.
    QTest::mouseClick(Window.btnSearchRpt, Qt::LeftButton);
    QTest::mouseClick(Window.btnBookmark, Qt::LeftButton);
    Window.show();
    const int Last = Window.lbxResults->count() - 1;
    Window.lbxResults->setCurrentRow(Last);
    const int N = Window.lbxResults->item(Last)->data(Qt::UserRole).toInt();
    QTest::mouseClick(Window.btnGoTo, Qt::LeftButton);

    EXPECT_EQ(Reported, std::vector<THadithHelper*>{English});
    ASSERT_EQ(Added.size(), 1u);
    EXPECT_EQ(Added[0].ViewKey, ViewKey(*English));
    EXPECT_EQ(Links, std::vector<std::string>{CollectionLinkKey(English->CollectionName(), N)});

    // The next run belongs to the collection chosen now.
    Window.PrepareSearch();
    Window.cbxLang->setCurrentIndex(Other);
    emit Window.cbxLang->activated(Other);
    Search("Allah", false);
    QTest::mouseClick(Window.btnSearchRpt, Qt::LeftButton);
    ASSERT_EQ(Reported.size(), 2u);
    EXPECT_EQ(Reported[1], Window.SearchColl);
}

TEST_F(SearchWindowTest, ReportShowsTypedMarkupAsText) {
    TfrmSearchReportDlg ReportWindow;
    // Markup, an ampersand and an unclosed tag, which must all be shown as typed.
    const std::string Typed = "<b>Allah</b> & <i";
    ReportWindow.PrepareSearchReport(*HadithCollManager.EnglishModule(), Typed,
                                     {{SearchResultCaption(1), 1}});
    EXPECT_EQ(ReportWindow.lblSrchReport->textFormat(), Qt::PlainText);
    EXPECT_EQ(Utf8(ReportWindow.lblSrchReport->text()), "Search Report [" + Typed + "]");
    const std::string Html = ReportWindow.Browser->Html();
    // The raw typed string must not appear in the HTML; it can only be there escaped.
    EXPECT_EQ(Html.find(Typed), std::string::npos);
}

// Closed the moment it is on screen (a quick Escape, a message answered by a
// timer), the report's modal run must end rather than wait on a hidden window.
TEST_F(SearchWindowTest, ReportClosedAsSoonAsItShowsEndsItsModalRun) {
    // Letting events through as the program's shell does.
    Shell.OnEvents = [] { QCoreApplication::processEvents(); };
    TfrmSearchReportDlg ReportWindow;
    QTimer Closer;
    // The zero-interval timer polls on every event loop pass until the report is visible, then
    // rejects it once.
    QObject::connect(&Closer, &QTimer::timeout, &ReportWindow, [&] {
        if (!ReportWindow.isVisible())
            return;
        Closer.stop();
        ReportWindow.reject();
    });
    Closer.start(0);
    // A run left waiting is ended by showing the window again and closing it.
    QTimer Rescue;
    Rescue.setSingleShot(true);
    // The report is shown again before reject so that a modal run still waiting on a hidden window
    // can end.
    QObject::connect(&Rescue, &QTimer::timeout, &ReportWindow, [&] {
        ADD_FAILURE() << "the modal run outlived its window";
        ReportWindow.show();
        ReportWindow.reject();
    });
    Rescue.start(3000);
    // Blocks in the report's modal run until one of the timers closes it.
    ReportWindow.ShowSearchReport(*HadithCollManager.EnglishModule(), "Allah",
                                  {{SearchResultCaption(1), 1}});
    Shell.OnEvents = nullptr;
    EXPECT_FALSE(Closer.isActive());
    EXPECT_FALSE(ReportWindow.isVisible());
}

TEST_F(SearchWindowTest, ReportOfAThousandResultsNeedsConfirmation) {
    Window.PrepareSearch();
    int Reports = 0;
    Window.ShowSearchReport = [&](THadithHelper*, const std::string&,
                                  const std::vector<TSearchResultEntry>& Results) {
        ++Reports;
        EXPECT_EQ(static_cast<int>(Results.size()), Window.lbxResults->count());
    };
    // Builds hits numbered 1 to Count and shows them as results without scanning.
    auto Fill = [&](int Count) {
        std::vector<TSearchHit> Hits(static_cast<size_t>(Count));
        for (int N = 1; N <= Count; ++N)
            Hits[static_cast<size_t>(N - 1)].Number = N;
        Window.ShowResults(std::move(Hits));
    };
    // 999 results open the report straight away, with no message.
    Fill(999);
    QTest::mouseClick(Window.btnSearchRpt, Qt::LeftButton);
    EXPECT_TRUE(Shell.Messages.empty());
    EXPECT_EQ(Reports, 1);

    // At 1000 results a Yes/No warning comes first; No shows no report.
    Fill(1000);
    Shell.Answers.push_back(mrNo);
    QTest::mouseClick(Window.btnSearchRpt, Qt::LeftButton);
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Kind, mkWarning);
    EXPECT_EQ(Shell.Messages[0].Height, MsgHeightSmall);
    EXPECT_EQ(Shell.Messages[0].Buttons, mbsYesNo);
    EXPECT_EQ(Shell.Messages[0].Heading, "More than 1000 Results!");
    EXPECT_EQ(Reports, 1);

    // Yes to the same warning shows the report.
    Shell.Answers.push_back(mrYes);
    QTest::mouseClick(Window.btnSearchRpt, Qt::LeftButton);
    EXPECT_EQ(Reports, 2);
}

TEST_F(SearchWindowTest, BookmarkAndBookmarksButtons) {
    Window.PrepareSearch();
    std::vector<TSearchBookmarkInfo> Added;
    int Shown = 0;
    Window.AddSearchBookmark = [&](const TSearchBookmarkInfo& Info) { Added.push_back(Info); };
    Window.ShowBookmarks = [&] { ++Shown; };
    Window.txtSearch->setText("two words");
    QTest::mouseClick(Window.btnBookmark, Qt::LeftButton);
    QTest::mouseClick(Window.btnBookmarks, Qt::LeftButton);
    ASSERT_EQ(Added.size(), 1u);
    EXPECT_EQ(Added[0].SearchText, "two words");
    // Chapter 1 and not restricted, because "all" is ticked after PrepareSearch.
    EXPECT_EQ(Added[0].Chapter, 1);
    EXPECT_FALSE(Added[0].Restricted);
    EXPECT_EQ(Added[0].ViewKey, ViewKey(*HadithCollManager.EnglishModule()));
    EXPECT_EQ(Shown, 1);
}

TEST_F(SearchWindowTest, BookmarkedSearchRunsOnShowThenReportsAMissingCollection) {
    struct TCase {
        std::string Key;
        bool Restricted;
        bool Message;
        bool Results;
    };
    const std::string English = ViewKey(*HadithCollManager.EnglishModule());
    // An empty key falls back to English, an uppercase key still matches, a missing collection
    // gives a message after the run, and a restricted search lists nothing.
    const TCase Cases[] = {
        {"", false, false, true},
        {UpperCaseAscii(English), false, false, true},
        {"Nowhere::Missing Collection", false, true, true},
        {English, true, false, false}, // restricted: nothing is scanned
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Key);
        Shell.Messages.clear();
        Window.lbxResults->clear();
        int ResultsAtMessage = -1;
        // Records the list size when the message comes, to show that the run had finished first.
        Shell.OnMessage = [&] { ResultsAtMessage = Window.lbxResults->count(); };
        // Closes the window once the showing's run and message are over.
        QTimer Closer;
        // Closes the window only after the run started by showing it and any message are over.
        QObject::connect(&Closer, &QTimer::timeout, &Window, [&] {
            if (!Window.RunOnShow && !Window.Searching())
                Window.close();
        });
        Closer.start(20);
        TWatchdog Dog(Window);
        // Blocks until the window is closed by the Closer or the watchdog.
        Window.ShowBookmarkedSearch("Allah", 7, C.Restricted, C.Key);
        Closer.stop();
        EXPECT_EQ(Window.SearchColl, HadithCollManager.EnglishModule());
        EXPECT_EQ(Utf8(Window.txtSearch->text()), "Allah");
        EXPECT_EQ(Window.chkAll->isChecked(), !C.Restricted);
        EXPECT_EQ(Window.SearchChapter, 1);
        EXPECT_EQ(Window.lbxResults->count() > 0, C.Results);
        // The message comes after the run.
        if (C.Message) {
            EXPECT_EQ(ResultsAtMessage, Window.lbxResults->count());
        }
        EXPECT_FALSE(Window.CollMissing);
        ASSERT_EQ(Shell.Messages.size(), C.Message ? 1u : 0u);
        if (C.Message) {
            EXPECT_EQ(Shell.Messages[0].Heading, "Language/Translation not installed!");
            EXPECT_EQ(Shell.Messages[0].Height, MsgHeightMedium);
            EXPECT_EQ(Shell.Messages[0].Text, MissingCollectionText(C.Key));
        }
    }
}

TEST_F(SearchWindowTest, ReportHighlightsEveryOccurrenceAndItsLinkOpensTheHadith) {
    TfrmSearchReportDlg ReportWindow;
    std::vector<uint8_t> ReportBusy;
    int SearchClosed = 0;
    ReportWindow.SetBusyState = [&](uint8_t State) { ReportBusy.push_back(State); };
    ReportWindow.OpenCollectionLink = [this](const std::string& Link) { Links.push_back(Link); };
    // Following a report link also closes the search window, counted once.
    ReportWindow.CloseSearchWindow = [&] {
        ++SearchClosed;
        Window.close();
    };
    // Forwards to the real report window, which blocks in its own modal run.
    Window.ShowSearchReport = [&](THadithHelper* Coll, const std::string& Text,
                                  const std::vector<TSearchResultEntry>& Results) {
        ReportWindow.ShowSearchReport(*Coll, Text, Results);
    };

    Window.PrepareSearch();
    Search("Allah", true);
    const std::vector<int> Found = Listed();
    ASSERT_FALSE(Found.empty());
    const THadithHelper& English = *HadithCollManager.EnglishModule();
    const std::string Target = CollectionLinkKey(English.CollectionName(), Found.back());
    bool Reloaded = false;
    // Once the report shows, wait for its delayed second load, then click
    // the last hadith's link.
    QTimer Clicker;
    // Waits until the report is visible and its delayed second load is done before clicking, so
    // the click acts on the final page.
    QObject::connect(&Clicker, &QTimer::timeout, &ReportWindow, [&] {
        if (!ReportWindow.isVisible() || !ReportWindow.ReportLoaded)
            return;
        Clicker.stop();
        Reloaded = true;
        emit ReportWindow.Browser->LinkClicked(QString::fromStdString(Target));
    });
    Clicker.start(20);
    Window.show();
    TWatchdog Dog(ReportWindow);
    QTest::mouseClick(Window.btnSearchRpt, Qt::LeftButton);

    EXPECT_TRUE(Reloaded);
    EXPECT_EQ(Links, std::vector<std::string>{Target});
    EXPECT_EQ(SearchClosed, 1);
    EXPECT_FALSE(ReportWindow.isVisible());
    EXPECT_FALSE(Window.isVisible());
    EXPECT_EQ(ReportBusy, (std::vector<uint8_t>{bsWorking, bsIdle}));
    EXPECT_EQ(ReportWindow.windowTitle(), "Hadith Search Report");
    EXPECT_EQ(Utf8(ReportWindow.lblSrchReport->text()), "Search Report [Allah]");

    // Every occurrence of the word, in any case and inside longer words,
    // is replaced by the highlighted typed text.
    const std::string Html = ReportWindow.Browser->Html();
    // The highlight uses the word colour from the current scheme around the typed text.
    const std::string Mark =
        "<B><FONT COLOR=" + ColorToHtml(SchemeColour(AppPrefs.ColorWordHL)) + ">Allah</FONT></B>";
    size_t Expected = 0;
    // Counts each occurrence in the tag-expanded text of every found hadith, in any case and
    // inside longer words.
    for (int N : Found)
        Expected += CountFolded(ExpandVerseTags(English.GetHadithText(N)), "Allah");
    EXPECT_EQ(CountFolded(Html, Mark), Expected);
    // Each mark holds "Allah" once, so equal counts mean no occurrence was left outside a mark.
    EXPECT_EQ(CountFolded(Html, "Allah"), Expected); // none left unmarked
    for (int N : Found)
        EXPECT_NE(Html.find("<A HREF=\"" + CollectionLinkKey(English.CollectionName(), N) + "\""),
                  std::string::npos)
            << N;
}

TEST_F(SearchWindowTest, FoldingBoxFollowsTheCollectionsDirectionAndIsRemembered) {
    Window.PrepareSearch();
    // As it starts: off for the English collection, so its search is as before.
    EXPECT_FALSE(Window.chkIgnoreMarks->isChecked());
    const int Arabic = Window.cbxLang->findText(QStringLiteral("Arabic"), Qt::MatchContains);
    ASSERT_GE(Arabic, 0);
    Window.cbxLang->setCurrentIndex(Arabic);
    Window.cbxLangChange();
    // The Arabic collection is right-to-left, which turns folding on.
    ASSERT_TRUE(Window.SearchColl->RightToLeftText());
    EXPECT_TRUE(Window.chkIgnoreMarks->isChecked());

    // "inni" typed without its hamza finds the hadiths written with it only
    // when folding.
    Search("\u0627\u0646\u064A", true);
    const std::vector<int> Folded = Listed();
    EXPECT_FALSE(Folded.empty());
    // Unticked by the user, the same search finds nothing, so folding alone made the matches.
    QTest::mouseClick(Window.chkIgnoreMarks, Qt::LeftButton);
    EXPECT_FALSE(Window.chkIgnoreMarks->isChecked());
    Search("\u0627\u0646\u064A", true);
    EXPECT_TRUE(Listed().empty());

    // The choice is kept for right-to-left collections, in the settings too.
    EXPECT_FALSE(AppSearchChoices.IgnoreMarksRightToLeft);
    EXPECT_FALSE(AppSearchChoices.IgnoreMarksLeftToRight);
    AppSearchChoices.IgnoreMarksRightToLeft = true;
    // Loading again sets the right-to-left choice back to the stored false, showing that the
    // unticked box was saved.
    LoadSearchChoices();
    EXPECT_FALSE(AppSearchChoices.IgnoreMarksRightToLeft);
    Window.PrepareSearch();
    Window.cbxLang->setCurrentIndex(Arabic);
    Window.cbxLangChange();
    // The next preparation follows the stored choice and leaves the box unticked.
    EXPECT_FALSE(Window.chkIgnoreMarks->isChecked());
}

} // namespace
