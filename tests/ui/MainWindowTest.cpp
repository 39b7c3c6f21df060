// The main window over the built content: the page each tree node builds with
// its caption and labels, links clicked in pages, the category counts, the
// Active View, the link commands and the preferences window it opens.
#include "ProgramFixture.h"
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "controls/TreeHelpers.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithCitations.h"
#include "hadith/HadithHelper.h"
#include "reader/PageBuilder.h"
#include "scripture/MainDocManager.h"
#include "scripture/MainDocWriter.h"
#include "ui/app/HadithChoiceDlg.h"
#include "ui/app/PrefsWindow.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/SchemePanel.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/search/SearchWindow.h"
#include "ui/windows/TipsWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <fstream>
#include <iterator>

namespace {

// Drives the main window through the fixture's Start() and checks what a user would see: the HTML
// in Browser, the window caption, the two info labels, the status text and which controls are
// enabled. Actions go in as a user's would: selecting tree nodes, emitting the Active View list's
// activated signal, clicking buttons, or typing into the spin box's QLineEdit. Expected pages are
// rebuilt with the same builders the window uses, so comparing them checks which page was chosen
// rather than its markup. Modal dialogs are answered in one of two ways: a zero-delay QTimer
// queued before the blocking menu trigger, or answers pushed onto the message dialog's queue.
// Headings collects the headings of shown messages. The global managers and AppPrefs are shared
// state, read directly by the checks.
const char* const Bismillah = "In the Name of Allah, Most Gracious, Most Merciful";
const char* const PrayerPath = "Supplication and Remembrance>Supplications>Supplications in Prayer";

// True when Text finishes with Tail. The size test comes first so the subtraction cannot wrap when
// Tail is longer. An empty Tail always matches.
bool EndsWith(const std::string& Text, const std::string& Tail) {
    return Text.size() >= Tail.size() &&
           Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
}

// Helpers that read the window as a user does, so tests compare shown text rather than internal
// fields.
class MainWindowTest : public ProgramFixture {
protected:
    // Paths are given below the root caption, with '>' between levels. The root is prefixed here,
    // so "Faith" looks up "Hadith Categories>Faith". Callers test the result against nullptr to
    // catch a failed lookup.
    TTreeNodeRef CategoryNode(const std::string& Path) {
        return FindNodeByPath(*Main().trvHadithCat, "Hadith Categories>" + Path, ">");
    }
    TfrmMain& Main() { return *Program->Main; }
    std::string Html() { return Main().Browser->Html(); }
    // Gives an empty string when no Active View is set, so a comparison fails instead of
    // dereferencing null.
    std::string ActiveName() {
        THadithHelper* Active = HadithCollManager.ActiveView();
        return Active ? Active->CollectionName() : std::string();
    }
    // Picks an item of the Active View list as the user does.
    void ChooseView(const QString& Key) {
        // setCurrentIndex does not emit activated, which is the signal of a user's choice, so it
        // is emitted by hand afterwards. ASSERT_GE returns only from this helper, so the calling
        // test goes on after the failure is recorded.
        const int Index = Main().cbxHColls->findText(Key);
        ASSERT_GE(Index, 0) << Key.toStdString();
        Main().cbxHColls->setCurrentIndex(Index);
        emit Main().cbxHColls->activated(Index);
    }
    // The number and collection a hadith page names in its heading, as the
    // user reads them; {0, ""} on any other page.
    std::pair<int, std::string> ShownHadith() {
        const QString Page = QString::fromStdString(Html());
        const QRegularExpressionMatch Number =
            QRegularExpression("<B>Hadith Number: (\\d+)</B>").match(Page);
        const QRegularExpressionMatch Collection =
            QRegularExpression("<B>Hadith Collection:</B> ([^<]*)</FONT>").match(Page);
        if (!Number.hasMatch() || !Collection.hasMatch())
            return {0, std::string()};
        return {Number.captured(1).toInt(), Collection.captured(1).toStdString()};
    }
    // Builds the expectation in the same pair form as ShownHadith, so one EXPECT_EQ compares both
    // number and collection.
    std::pair<int, std::string> Hadith(int N, const std::string& Collection) {
        return {N, Collection};
    }
    // The tree is walked flat, so nested categories are included. Any caption holding '[' is taken
    // as one carrying a count.
    std::vector<std::string> CaptionsWithCounts() {
        std::vector<std::string> Found;
        for (TTreeNodeRef Node : FlatNodes(*Main().trvHadithCat))
            if (Main().trvHadithCat->Caption(Node).find('[') != std::string::npos)
                Found.push_back(Main().trvHadithCat->Caption(Node));
        return Found;
    }
};

// Table-driven. Each row names a node kind, its page builder and the caption, labels and status it
// must set. A null builder means a hadith page, checked through ShownHadith instead. Bookmark also
// stands as the expectation for HadithPageShown, since only the hadith page enables bookmarking.
TEST_F(MainWindowTest, EachKindOfNodeBuildsItsPageCaptionAndLabels) {
    TfrmMain& W = Start();
    // The flat indexes below rest on this count: the three documents come first, and the root
    // follows them at index 3.
    ASSERT_EQ(MainDocManager.DocumentCount(), 3);
    struct TCase {
        const char* What;
        TTreeNodeRef Node;
        std::function<std::string()> Page;
        QString Caption, Info1, Info2, Status;
        bool Bookmark;
    };
    // Set before any selection, so the by-number row can expect hadith 3.
    W.Reading.SetCurrentHadith(3);
    const TCase Cases[] = {
        {"root", NodeAtFlatIndex(*W.trvHadithCat, 3), [] { return BuildWelcomePage(); }, "Tarvix",
         "Welcome to Tarvix 1.81", Bismillah, "Welcome to Tarvix 1.81", false},
        {"by number", W.ByNumberNode(), nullptr, "Tarvix", "Browsing Hadith Collection:",
         "Viewing a Hadith by it's Number", "Viewing a Hadith by it's Number", true},
        {"document", NodeAtFlatIndex(*W.trvHadithCat, 1), [] { return BuildMainDocPage(1); },
         "Tarvix - The Science of Hadith", "The Science of Hadith", Bismillah,
         "The Science of Hadith", false},
        {"category", CategoryNode("Worship>Prayer>Friday Prayer"),
         [] { return BuildCategoryPage("Worship>Prayer>Friday Prayer"); },
         "Tarvix - Browsing Category :: Worship>Prayer>Friday Prayer",
         "Browsing Hadith Collection:", "Worship>Prayer>Friday Prayer",
         "Hadith Category: Worship>Prayer>Friday Prayer", false},
        {"category with hadiths", CategoryNode(PrayerPath),
         [] { return BuildCategoryPage(PrayerPath); },
         QString("Tarvix - Browsing Category :: ") + PrayerPath, "Browsing Hadith Collection:",
         PrayerPath, QString("Hadith Category: ") + PrayerPath, false},
    };
    // Each case starts from another node, so every selection is a change.
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // A null node means the path lookup failed, and selecting it would test nothing.
        ASSERT_NE(Case.Node, nullptr);
        W.trvHadithCat->Select(Case.Node);
        // Rows without a builder are hadith pages. They are compared by heading against the number
        // set above and the current Active View.
        if (Case.Page)
            EXPECT_EQ(Html(), Case.Page());
        else
            EXPECT_EQ(ShownHadith(), Hadith(3, ActiveName()));
        EXPECT_EQ(W.windowTitle(), Case.Caption);
        EXPECT_EQ(W.lblInfo1->text(), Case.Info1);
        EXPECT_EQ(W.lblInfo2->text(), Case.Info2);
        EXPECT_EQ(W.StatusText->text(), Case.Status);
        EXPECT_EQ(W.btnBookmark->isEnabled(), Case.Bookmark);
        EXPECT_EQ(W.Reading.HadithPageShown(), Case.Bookmark);
        // Every page ends idle, with the controls usable again.
        EXPECT_EQ(W.BusyIcon(), 0);
        EXPECT_TRUE(W.pnlNav->isEnabled());
    }
    // The category page lists the Active View's hadiths as links.
    EXPECT_NE(Html().find("HCOLL_DORREL_AND_ANVESH_(ARABIC)_"), std::string::npos);
}

// Go selects the by-number node by itself, so no selection is made beforehand.
TEST_F(MainWindowTest, GoShowsTheNumberedHadithAndKeepsItAcrossPages) {
    TfrmMain& W = Start();
    W.spnHadithNo->setValue(7);
    W.btnGo->click();
    EXPECT_EQ(W.trvHadithCat->Selected(), W.ByNumberNode());
    EXPECT_EQ(W.Reading.CurrentHadith(), 7);
    EXPECT_EQ(ShownHadith(), Hadith(7, ActiveName()));
    // Away and back: the same hadith again.
    W.trvHadithCat->Select(CategoryNode("Faith"));
    W.trvHadithCat->Select(W.ByNumberNode());
    EXPECT_EQ(ShownHadith(), Hadith(7, ActiveName()));
    // Go on the page already shown still shows the new number.
    W.spnHadithNo->setValue(9);
    // The by-number node is already selected here, so no selection change happens. Go itself must
    // rebuild the page.
    W.btnGo->click();
    EXPECT_EQ(ShownHadith(), Hadith(9, ActiveName()));
}

// A category link names its collection in the key. Opening it switches the Active View to that
// collection even while another view is active.
TEST_F(MainWindowTest, ClickedHadithLinkInCategoryPageOpensThatHadith) {
    TfrmMain& W = Start();
    ChooseView("DORREL_ANVESH::Dorrel and Anvesh (English)");
    W.trvHadithCat->Select(CategoryNode(PrayerPath));
    // Group 1 is the whole link key, passed back as a click. Group 2 is the hadith number expected
    // on screen.
    const QRegularExpression Href("HREF=\"(HCOLL_DORREL_AND_ANVESH_\\(ENGLISH\\)_(\\d+))\"");
    const QRegularExpressionMatch Link = Href.match(QString::fromStdString(Html()));
    ASSERT_TRUE(Link.hasMatch()) << Html();
    const int N = Link.captured(2).toInt();

    // Back to the Arabic view: the link still opens the English hadith.
    ChooseView("DORREL_ANVESH::Dorrel and Anvesh (Arabic)");
    W.trvHadithCat->Select(CategoryNode(PrayerPath));
    ASSERT_EQ(ActiveName(), "Dorrel and Anvesh (Arabic)");
    // Stands for the user clicking the link found earlier in the English page.
    emit W.Browser->LinkClicked(Link.captured(1));

    EXPECT_EQ(ActiveName(), "Dorrel and Anvesh (English)");
    EXPECT_EQ(W.cbxHColls->currentText(), "DORREL_ANVESH::Dorrel and Anvesh (English)");
    // Opening a linked hadith lands on the by-number node, so the labels and bookmark button match
    // that page.
    EXPECT_EQ(W.trvHadithCat->Selected(), W.ByNumberNode());
    EXPECT_EQ(W.Reading.CurrentHadith(), N);
    EXPECT_EQ(ShownHadith(), Hadith(N, "Dorrel and Anvesh (English)"));
    EXPECT_EQ(W.lblInfo2->text(), "Viewing a Hadith by it's Number");
    EXPECT_TRUE(W.btnBookmark->isEnabled());
}

TEST_F(MainWindowTest, AutomaticCountsAppearOnCategoriesAndNeverInTitles) {
    TfrmMain& W = Start();
    // Starts with counts off, so no caption carries a bracket before the box is checked.
    ASSERT_FALSE(W.chkAutoCount->isChecked()); // the default settings
    W.trvHadithCat->Select(CategoryNode("Faith"));
    EXPECT_TRUE(CaptionsWithCounts().empty());

    // Counts are the Active View's, on exactly the categories that have hadiths
    // (nodes found by their captions before the counts are added).
    TStringList Counts;
    // Each line reads "path|count", and only positive counts are expected on screen. For example,
    // a line "Faith|4" expects the Faith node's caption to end in " [4]".
    HadithCollManager.ActiveView()->GetCategoryCounts(Counts, true);
    std::vector<std::pair<TTreeNodeRef, std::string>> Counted;
    for (const std::string& Line : Counts)
        if (StrToInt(TextAfter(Line, "|")) > 0) {
            Counted.emplace_back(CategoryNode(TextBefore(Line, "|")), TextAfter(Line, "|"));
            ASSERT_NE(Counted.back().first, nullptr) << Line;
        }
    // Looked up now, while its caption still has no count appended.
    TTreeNodeRef Parent = CategoryNode("Supplication and Remembrance>Supplications");
    ASSERT_NE(Parent, nullptr);
    W.chkAutoCount->setChecked(true);
    W.trvHadithCat->Select(CategoryNode(PrayerPath));
    const size_t WithHadiths = Counted.size();
    for (const auto& [Node, Count] : Counted) {
        const std::string Caption = W.trvHadithCat->Caption(Node);
        EXPECT_TRUE(EndsWith(Caption, " [" + Count + "]")) << Caption;
    }
    // Stops the equality below from passing when no category has hadiths at all.
    ASSERT_GT(WithHadiths, 0u);
    EXPECT_EQ(CaptionsWithCounts().size(), WithHadiths);
    // Caption and label use the bare path, without the count shown on the node.
    EXPECT_EQ(W.windowTitle(), QString("Tarvix - Browsing Category :: ") + PrayerPath);
    EXPECT_EQ(W.lblInfo2->text(), PrayerPath);

    // A node captioned with its count gives its path without it.
    ASSERT_NE(W.trvHadithCat->Caption(Parent).find(" ["), std::string::npos);
    W.trvHadithCat->Select(Parent);
    EXPECT_EQ(W.lblInfo2->text(), "Supplication and Remembrance>Supplications");
    EXPECT_EQ(W.StatusText->text(), "Hadith Category: Supplication and Remembrance>Supplications");
    EXPECT_EQ(Html(), BuildCategoryPage("Supplication and Remembrance>Supplications"));
    EXPECT_EQ(CaptionsWithCounts().size(), WithHadiths); // shown again, not doubled

    // After hiding, no node holds a positive data value. The test reads this as no count left
    // stored.
    W.btnHideHCatCount->click();
    EXPECT_TRUE(CaptionsWithCounts().empty());
    for (TTreeNodeRef Node : FlatNodes(*W.trvHadithCat))
        EXPECT_LE(W.trvHadithCat->Data(Node), 0);
    // Showing again restores the same set without selecting a category page.
    W.btnShowHCatCount->click();
    EXPECT_EQ(CaptionsWithCounts().size(), WithHadiths);

    // The hadith page counts too; a new Active View removes them.
    W.trvHadithCat->Select(W.ByNumberNode());
    EXPECT_EQ(CaptionsWithCounts().size(), WithHadiths);
    // Unchecked first, so the view change is not followed by new counts.
    W.chkAutoCount->setChecked(false);
    ChooseView("FENWIR::Fenwir (English)");
    EXPECT_TRUE(CaptionsWithCounts().empty());
    // The by-number page stays selected across the view change.
    EXPECT_EQ(W.lblInfo2->text(), "Viewing a Hadith by it's Number");
}

// The spin box range follows the Active View's size: 17 for the starting view and 67 for the
// other.
TEST_F(MainWindowTest, ChangingActiveViewResetsTheSpinEdit) {
    TfrmMain& W = Start();
    ASSERT_EQ(W.spnHadithNo->maximum(), 17);
    W.spnHadithNo->setValue(5);
    W.btnGo->click();
    ChooseView("FENWIR::Fenwir (English)");
    EXPECT_EQ(ActiveName(), "Fenwir (English)");
    // The box returns to 1 on a view change, while Reading keeps the number of the page on show.
    EXPECT_EQ(W.spnHadithNo->value(), 1);
    EXPECT_EQ(W.spnHadithNo->maximum(), 67);
    // The choice is held in AppPrefs at once, yet it is not written to disk.
    EXPECT_EQ(AppPrefs.ActiveColl, "Fenwir (English)");
    // The page on show is rebuilt with the new collection; the number stays.
    EXPECT_EQ(W.Reading.CurrentHadith(), 5);
    EXPECT_EQ(ShownHadith(), Hadith(5, "Fenwir (English)"));

    // 60 fits only the larger view. Reading 1 afterwards, not 17, shows the box is reset rather
    // than clamped.
    W.spnHadithNo->setValue(60);
    ChooseView("DORREL_ANVESH::Dorrel and Anvesh (English)");
    EXPECT_EQ(W.spnHadithNo->value(), 1);
    EXPECT_EQ(W.spnHadithNo->maximum(), 17);
    EXPECT_EQ(W.cbxHColls->currentText(), "DORREL_ANVESH::Dorrel and Anvesh (English)");
    // The settings file is written only when a settings window saves.
    EXPECT_FALSE(FileExists(PrefsFileName()));
}

// Each link command is swapped for a recorder, so the test sees which window would open without
// opening any.
TEST_F(MainWindowTest, LinkCommandsReachTheirWindows) {
    TfrmMain& W = Start();
    std::vector<std::string> Calls;
    // Name is captured by value because the inner closures outlive this call. Calls is captured by
    // reference so every closure writes to the same list.
    auto Record = [&Calls](const char* Name) { return [&Calls, Name] { Calls.push_back(Name); }; };
    W.Links.ShowSearch = Record("search");
    W.Links.ShowBookmarks = Record("bookmarks");
    W.Links.ShowGlossary = Record("glossary");
    W.Links.ShowWordQuery = Record("word query");
    W.Links.ShowAssistant = Record("assistant");
    W.Links.ShowRemoteAudio = Record("remote audio");
    W.Links.ShowPrefs = Record("prefs");
    W.Links.ShowTips = Record("tips");
    // The rows after FEAT_TIPS show that only exact upper-case names dispatch. A longer name, a
    // lower-case one, a web address and an empty string each open nothing.
    const struct {
        const char* Link;
        const char* Call; // nullptr: nothing is opened
    } Cases[] = {
        {"FEAT_SEARCH", "search"},
        {"FEAT_BOOKMARKS", "bookmarks"},
        {"FEAT_GLOSSARY", "glossary"},
        {"FEAT_WORD_SPELL", "word query"},
        {"FEAT_ASSISTANT", "assistant"},
        {"FEAT_REMOTE_AUD", "remote audio"},
        {"FEAT_PREFS", "prefs"},
        {"FEAT_TIPS", "tips"},
        {"FEAT_PREFS2", nullptr},
        {"feat_prefs", nullptr},
        {"HTTP://WWW.EXAMPLE.COM", nullptr},
        {"", nullptr},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Link);
        // Cleared for each row, so a call left over from an earlier row cannot satisfy a later
        // one.
        Calls.clear();
        W.ProcessLink(Case.Link);
        EXPECT_EQ(Calls,
                  Case.Call ? std::vector<std::string>{Case.Call} : std::vector<std::string>{});
    }
    // None of the links may fall back to an error message.
    EXPECT_TRUE(Headings.empty());

    // A link in a page goes through the same dispatcher, upper-cased.
    Calls.clear();
    emit W.Browser->LinkClicked("feat_tips");
    EXPECT_EQ(Calls, std::vector<std::string>{"tips"});

    // The collections manager is a tab rather than a window. Its link switches pages, disables its
    // own menu item and fills the tree with one top-level item per group.
    W.ProcessLink("FEAT_COLLS_MAN");
    EXPECT_EQ(W.pagesMain->currentWidget(), W.tabColls);
    EXPECT_FALSE(W.mnuiCollsMan->isEnabled());
    EXPECT_EQ(W.trvColls->topLevelItemCount(), HadithCollManager.GroupCount());

    // A document link also brings the reading page back.
    W.ProcessLink("MDOC_INTRODUCTION");
    EXPECT_EQ(W.pagesMain->currentWidget(), W.tabHadith);
    EXPECT_EQ(W.windowTitle(), "Tarvix - Introduction");
    // MDOC_INTRODUCTION is document 0 among those installed.
    EXPECT_EQ(Html(), BuildMainDocPage(0));
    EXPECT_TRUE(W.mnuiCollsMan->isEnabled());
}

// The code is matched regardless of case and surrounding spaces. Showing the message leaves the
// current page as it was.
TEST_F(MainWindowTest, UnclassifiedShowsItsMessageInEitherCase) {
    TfrmMain& W = Start();
    const std::string Before = Html();
    for (const char* Link : {"Unclassified", "UNCLASSIFIED", " unclassified "}) {
        SCOPED_TRACE(Link);
        Headings.clear();
        // One answer is queued for each message, so the modal dialog closes at once.
        TfrmMsgDlg::AnswerQueue().push_back(mrOk);
        W.ProcessLink(Link);
        EXPECT_EQ(Headings, std::vector<std::string>{"Unclassified Hadith"});
        EXPECT_EQ(frmMsgDlg().lblMessage->text(),
                  "No classification information is stored for this hadith within it's "
                  "collection!");
        EXPECT_EQ(Html(), Before);
    }
}

TEST_F(MainWindowTest, ClassificationLinkScrollsTheHadithScienceDocumentToItsGroup) {
    TfrmMain& W = Start();
    // A real size and a pass of the event loop give the browser a layout, which it needs to be
    // able to scroll.
    W.resize(900, 700);
    QApplication::processEvents();
    std::vector<int> Positions;
    for (const char* Code : {"RA_MRFU", "RR_SHIH"}) {
        SCOPED_TRACE(Code);
        // Each code starts from the welcome page, so the document is opened afresh. The scroll
        // then comes from the link, not from the previous round.
        W.ShowWelcome();
        W.ProcessLink(Code);
        EXPECT_EQ(W.windowTitle(), "Tarvix - The Science of Hadith");
        EXPECT_EQ(Html(), BuildMainDocPage(1));
        bool HasAnchor = false;
        for (const std::string& Name : W.Browser->AnchorNames())
            HasAnchor |= Name.find("HCLASS_" + TextBefore(Code, "_")) != std::string::npos;
        EXPECT_TRUE(HasAnchor);
        Positions.push_back(W.Browser->verticalScrollBar()->value());
    }
    // The two groups are different places of the document, below its top.
    EXPECT_GT(Positions[0], 0);
    EXPECT_GT(Positions[1], 0);
    EXPECT_NE(Positions[0], Positions[1]);
}

// Preview, Cancel and OK are each checked through the tree's hot-track colour and the main panel's
// wallpaper. The expected values come from the scheme and wallpaper tables the window uses.
TEST_F(MainWindowTest, PreferencesPreviewCancelAndOk) {
    TfrmMain& W = Start();
    // Colour 1 is the starting word highlight; colour 4 is the one rbPrpl2 selects.
    const QColor Gold = [] {
        const TColour C = SchemeColour(1);
        return QColor(C.R, C.G, C.B);
    }();
    const QColor Purple = [] {
        const TColour C = SchemeColour(4);
        return QColor(C.R, C.G, C.B);
    }();
    // Wallpaper 0 is the starting one; wallpaper 3 is the one rbBlue selects.
    const QImage Green = QPixmap(TfrmMain::WallpaperOf(0)).toImage();
    const QImage Blue = QPixmap(TfrmMain::WallpaperOf(3)).toImage();
    auto Wallpaper = [&W] {
        return W.spnlMain->palette().brush(QPalette::Window).texture().toImage();
    };
    ASSERT_EQ(W.trvHadithCat->HotTrackColor, Gold);
    ASSERT_EQ(Wallpaper(), Green);
    // The two images must differ, or the preview checks could not tell them apart.
    ASSERT_NE(Green, Blue);

    // Opens the window through the menu and runs WhileOpen once it shows.
    auto OpenPrefs = [&W](std::function<void(TfrmPrefsDlg&)> WhileOpen) {
        TfrmPrefsDlg* Dlg = nullptr;
        // Runs inside the dialog's event loop once trigger below opens it. ASSERT_NE returns only
        // from the lambda, so the EXPECT_NE after trigger reports a dialog that never appeared.
        QTimer::singleShot(0, [&Dlg, WhileOpen] {
            Dlg = qobject_cast<TfrmPrefsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(Dlg, nullptr);
            WhileOpen(*Dlg);
        });
        W.mnuiPrefs->trigger();
        EXPECT_NE(Dlg, nullptr);
    };

    // While the dialog is open, both trees and the wallpaper show the preview.
    OpenPrefs([&](TfrmPrefsDlg& Dlg) {
        Dlg.rbPrpl2->click();
        Dlg.rbBlue->click();
        EXPECT_EQ(W.trvHadithCat->HotTrackColor, Purple);
        EXPECT_EQ(W.trvColls->HotTrackColor, Purple);
        EXPECT_EQ(Wallpaper(), Blue);
        Dlg.btnCancel->click();
    });
    // Cancel restores the earlier look and leaves both AppPrefs and the settings file untouched.
    EXPECT_EQ(W.trvHadithCat->HotTrackColor, Gold);
    EXPECT_EQ(Wallpaper(), Green);
    EXPECT_EQ(AppPrefs.ColorWordHL, 1);
    EXPECT_FALSE(FileExists(PrefsFileName()));

    // Only the colour changes this time, so the wallpaper must still be green after OK.
    OpenPrefs([&](TfrmPrefsDlg& Dlg) {
        Dlg.rbPrpl2->click();
        Dlg.btnOK->click();
    });
    EXPECT_EQ(AppPrefs.ColorWordHL, 4);
    EXPECT_EQ(W.trvHadithCat->HotTrackColor, Purple);
    // The glossary's links follow the highlight colour too.
    const TColour Link = Program->Gloss->LinkColour;
    EXPECT_EQ(QColor(Link.R, Link.G, Link.B), Purple);
    EXPECT_EQ(Wallpaper(), Green);
    // The saved file is read whole. The key is searched from the section header onward, so a match
    // in another section does not count.
    std::ifstream In(PrefsFileName(), std::ios::binary);
    const std::string Ini((std::istreambuf_iterator<char>(In)), {});
    const size_t Section = Ini.find("[ColorScheme]");
    ASSERT_NE(Section, std::string::npos) << Ini;
    EXPECT_NE(Ini.find("ColorWordHL=4", Section), std::string::npos) << Ini;
    // Pages built from now on take the new colour.
    W.trvHadithCat->Select(CategoryNode("Faith"));
    // ColorToHtml gives the form pages embed, so finding it shows the new page took colour 4.
    EXPECT_NE(Html().find(ColorToHtml(SchemeColour(4))), std::string::npos);
}

TEST_F(MainWindowTest, BookmarkTakesTheHadithOnScreen) {
    TfrmMain& W = Start();
    std::vector<std::string> Added;
    W.Links.AddHadithBookmark = [&Added](const std::string& Key) { Added.push_back(Key); };
    // Each row opens a hadith another way, then clicks the bookmark. The stored key is always the
    // group key plus the number actually on screen, so 50 against a collection of 17 is bookmarked
    // as 17.
    const struct {
        const char* What;
        std::function<void()> Open;
        std::string Want;
    } Cases[] = {
        {"link", [&W] { W.ProcessLink(CollectionLinkKey("Fenwir (English)", 34)); },
         GroupLinkKey("FENWIR", 34)},
        {"bookmark", [&W] { W.ShowGroupHadith("DORREL_ANVESH", 12); },
         GroupLinkKey("DORREL_ANVESH", 12)},
        {"Go",
         [&W] {
             W.spnHadithNo->setValue(5);
             W.btnGo->click();
         },
         GroupLinkKey("DORREL_ANVESH", 5)},
        // Beyond the collection: the hadith shown is its last one.
        {"number beyond the collection", [&W] { W.ShowGroupHadith("DORREL_ANVESH", 50); },
         GroupLinkKey("DORREL_ANVESH", 17)},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Added.clear();
        Case.Open();
        // An ASSERT here, because clicking a disabled button would give a misleading result.
        ASSERT_TRUE(W.btnBookmark->isEnabled());
        W.btnBookmark->click();
        EXPECT_EQ(Added, std::vector<std::string>{Case.Want});
    }
    EXPECT_TRUE(Headings.empty());
}

// Return and Enter each type a different number, so a page left over from the first round cannot
// satisfy the second.
TEST_F(MainWindowTest, EnterInTheJumpBoxIsGo) {
    TfrmMain& W = Start();
    auto* Edit = W.spnHadithNo->findChild<QLineEdit*>();
    ASSERT_NE(Edit, nullptr);
    for (const auto Key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(Key);
        // Starting on the welcome page means the key press itself must select the by-number node.
        W.ShowWelcome();
        // Selecting all first makes the typed digit replace the text in the box.
        Edit->selectAll();
        QTest::keyClicks(Edit, Key == Qt::Key_Return ? "7" : "9");
        QTest::keyClick(Edit, Key);
        const int Want = Key == Qt::Key_Return ? 7 : 9;
        EXPECT_EQ(W.trvHadithCat->Selected(), W.ByNumberNode());
        EXPECT_EQ(W.Reading.CurrentHadith(), Want);
        EXPECT_EQ(ShownHadith(), Hadith(Want, ActiveName()));
    }
}

// Typing is not limited to the maximum while editing. The correction happens when the text is
// interpreted.
TEST_F(MainWindowTest, TypedNumberAboveTheMaximumIsCorrectedToIt) {
    TfrmMain& W = Start();
    ASSERT_EQ(W.spnHadithNo->maximum(), 17);
    auto* Edit = W.spnHadithNo->findChild<QLineEdit*>();
    ASSERT_NE(Edit, nullptr);
    Edit->selectAll();
    QTest::keyClicks(Edit, "50");
    EXPECT_EQ(Edit->text(), "50");  // the second digit is not refused
    W.spnHadithNo->interpretText(); // as when the box is left
    EXPECT_EQ(W.spnHadithNo->value(), 17);
    EXPECT_EQ(Edit->text(), "17");
    // Enter on a number too large shows the last hadith.
    Edit->selectAll();
    // 99 is above 17, so Enter shows hadith 17 and Reading also holds 17.
    QTest::keyClicks(Edit, "99");
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(W.Reading.CurrentHadith(), 17);
    EXPECT_EQ(ShownHadith(), Hadith(17, ActiveName()));
}

// A kept number past the end of the new view is shown as that view's last hadith and reported in
// the status line. The number is kept, so the larger view shows it again.
TEST_F(MainWindowTest, KeptNumberBeyondTheActiveViewIsShownAsItsLastHadithAndKept) {
    TfrmMain& W = Start();
    ChooseView("FENWIR::Fenwir (English)");
    // 60 fits the larger view of 67 hadiths.
    W.spnHadithNo->setValue(60);
    W.btnGo->click();
    ASSERT_EQ(ShownHadith(), Hadith(60, "Fenwir (English)"));

    ChooseView("DORREL_ANVESH::Dorrel and Anvesh (English)");
    EXPECT_EQ(ShownHadith(), Hadith(17, "Dorrel and Anvesh (English)"));
    EXPECT_EQ(W.Reading.CurrentHadith(), 60);
    EXPECT_EQ(W.StatusText->text(),
              "There is no hadith 60 in Dorrel and Anvesh (English): showing hadith 17");
    // The bookmark keeps the hadith on screen.
    EXPECT_EQ(W.Reading.ShownHadith(), 17);

    // Back in the larger view, the kept 60 shows again and the status line returns to its usual
    // text.
    ChooseView("FENWIR::Fenwir (English)");
    EXPECT_EQ(ShownHadith(), Hadith(60, "Fenwir (English)"));
    EXPECT_EQ(W.StatusText->text(), "Viewing a Hadith by it's Number");

    // Opening by group switches the Active View to that group's Arabic view here, and still keeps
    // 50 as the number.
    W.ShowGroupHadith("DORREL_ANVESH", 50);
    EXPECT_EQ(ActiveName(), "Dorrel and Anvesh (Arabic)");
    EXPECT_EQ(ShownHadith(), Hadith(17, "Dorrel and Anvesh (Arabic)"));
    EXPECT_EQ(W.Reading.CurrentHadith(), 50);
    EXPECT_EQ(W.StatusText->text(),
              "There is no hadith 50 in Dorrel and Anvesh (Arabic): showing hadith 17");
    EXPECT_TRUE(Headings.empty()); // never an error report
}

// Writes 25 extra document files before Start, giving 28 documents. Each needs its own node at its
// flat index.
TEST_F(MainWindowTest, NinthAndLaterDocumentsKeepTheirOwnNodes) {
    for (int i = 1; i <= 25; ++i) {
        TMainDocContent Doc;
        Doc.DocName = "MDOC_EXTRA" + std::to_string(i);
        Doc.Title = "Extra document " + std::to_string(i);
        // All extras share one priority. The loop below compares by index, so their order comes
        // from DocumentAt.
        Doc.SortPriority = "200";
        Doc.BodyLines = {"Extra body " + std::to_string(i)};
        ASSERT_TRUE(WriteMainDocFile(App.File("Extra" + std::to_string(i) + ".dbi"), Doc));
    }
    TfrmMain& W = Start();
    ASSERT_EQ(MainDocManager.DocumentCount(), 28);
    // Each document's node sits at the flat index equal to its document index.
    for (int i = 0; i < MainDocManager.DocumentCount(); ++i) {
        SCOPED_TRACE(i);
        W.trvHadithCat->Select(NodeAtFlatIndex(*W.trvHadithCat, i));
        EXPECT_EQ(Html(), BuildMainDocPage(i));
        EXPECT_EQ(W.lblInfo1->text().toStdString(), MainDocManager.DocumentAt(i).Title());
    }
    W.spnHadithNo->setValue(3);
    W.btnGo->click();
    EXPECT_EQ(W.trvHadithCat->Selected(), W.ByNumberNode());
    // The by-number node keeps its own caption after all the documents.
    EXPECT_EQ(W.trvHadithCat->Caption(W.ByNumberNode()), "View Hadith by Number");
    EXPECT_EQ(ShownHadith(), Hadith(3, ActiveName()));
}

// Counts are shown and then hidden in turn. A document title that itself holds brackets must come
// back unchanged, both in the tree and in the page built from it.
TEST_F(MainWindowTest, HideCountKeepsBracketsOfDocumentTitles) {
    TMainDocContent Doc;
    Doc.DocName = "MDOC_NOTES";
    Doc.Title = "Notes [draft]";
    Doc.BodyLines = {"Notes body"};
    ASSERT_TRUE(WriteMainDocFile(App.File("Notes.dbi"), Doc));
    TfrmMain& W = Start();
    const int Index = MainDocManager.IndexOfDocument("MDOC_NOTES");
    ASSERT_GE(Index, 0);
    TTreeNodeRef Node = NodeAtFlatIndex(*W.trvHadithCat, Index);
    W.btnShowHCatCount->click();
    W.btnHideHCatCount->click();
    EXPECT_EQ(W.trvHadithCat->Caption(Node), "Notes [draft]");
    W.trvHadithCat->Select(Node);
    EXPECT_EQ(Html(), BuildMainDocPage(Index));
    EXPECT_EQ(W.lblInfo1->text(), "Notes [draft]");
}

// The banner's two images must load, must differ from each other, and must differ from the tree's
// first icon.
TEST_F(MainWindowTest, TopStripShowsItsOwnPictures) {
    TfrmMain& W = Start();
    const QImage Bismillah = W.imgBismillah2->pixmap().toImage();
    ASSERT_NE(W.imgLogo, nullptr);
    const QImage Logo = W.imgLogo->pixmap().toImage();
    EXPECT_FALSE(Bismillah.isNull());
    EXPECT_FALSE(Logo.isNull());
    EXPECT_NE(Bismillah, QPixmap(":/PIC/TREE0").toImage());
    EXPECT_NE(Bismillah, Logo);
}

// At the smallest window size and with ever wider maximums, the label, spin box and bookmarks
// button must each keep room for their text.
TEST_F(MainWindowTest, JumpLabelIsNeverCut) {
    TfrmMain& W = Start();
    W.resize(W.minimumSize());
    for (const int Maximum : {17, 1500, 10000}) {
        SCOPED_TRACE(Maximum);
        W.spnHadithNo->setMaximum(Maximum);
        // The value is set to the maximum, so the box shows its widest number.
        W.spnHadithNo->setValue(Maximum);
        // Layout runs in the event loop, so widths are read only after it.
        QApplication::processEvents();
        const int Needed = W.lblJump->fontMetrics().horizontalAdvance(W.lblJump->text());
        EXPECT_GE(W.lblJump->width(), Needed);
        EXPECT_GE(W.spnHadithNo->width(), W.spnHadithNo->minimumSizeHint().width());
        EXPECT_GE(W.btnBookmarks->width(),
                  W.btnBookmarks->fontMetrics().horizontalAdvance(W.btnBookmarks->text()));
    }
}

// Bookmarks and Glossary are shown, while Search is not, and all three banners must still follow
// the scheme.
TEST_F(MainWindowTest, ColourSchemeReachesEveryOpenWindowLive) {
    TfrmMain& W = Start();
    Program->Bookmarks->show();
    Program->Gloss->ShowGlossary();
    std::vector<TSchemePanel*> Panels = {Program->Bookmarks->spnlBanner, Program->Gloss->spnlName,
                                         Program->Search->spnlBanner};
    // True only when every banner's wallpaper matches that scheme's picture.
    auto AllShow = [&Panels](int Scheme) {
        for (TSchemePanel* Panel : Panels)
            if (Panel->Wallpaper().toImage() !=
                QPixmap(TSchemePanel::WallpaperName(Scheme)).toImage())
                return false;
        return true;
    };
    ASSERT_TRUE(AllShow(0));
    // Queued before trigger, so it runs inside the dialog's event loop.
    QTimer::singleShot(0, [] {
        auto* Dlg = qobject_cast<TfrmPrefsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(Dlg, nullptr);
        Dlg->rbBlue->click();
        Dlg->btnCancel->click();
    });
    // Looked at right after the click's preview, before Cancel.
    bool BlueWhileOpen = false;
    // Slots run in the order they were connected. This one, added last, sees the state left by
    // handlers connected earlier.
    QObject::connect(Program->Prefs->rbBlue, &QRadioButton::clicked,
                     [&] { BlueWhileOpen = AllShow(3); });
    W.mnuiPrefs->trigger();
    EXPECT_TRUE(BlueWhileOpen);
    EXPECT_TRUE(AllShow(0)); // Cancel undoes the preview
    // A number outside the table gives the Green wallpaper everywhere.
    TTxPrefs Odd = AppPrefs;
    Odd.ColorScheme = 9;
    W.ApplyPrefs(Odd);
    EXPECT_TRUE(AllShow(0));
    // A number within the table is used as it stands.
    Odd.ColorScheme = 4;
    W.ApplyPrefs(Odd);
    EXPECT_TRUE(AllShow(4));
}

// Defaults reset only what the dialog shows. Fields it does not show, and the chosen collection,
// survive the save.
TEST_F(MainWindowTest, PreferencesDefaultsKeepWhatTheWindowDoesNotShow) {
    TfrmMain& W = Start();
    ChooseView("FENWIR::Fenwir (English)");
    AppPrefs.RemoteAudioServer = "audio.example.org";
    AppPrefs.DiskCacheDir = "/tmp/elsewhere";
    AppPrefs.EnableRemoteAudio = true;
    AppPrefs.StartUpTips = false;
    AppPrefs.ColorWordHL = 4;
    QTimer::singleShot(0, [] {
        auto* Dlg = qobject_cast<TfrmPrefsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(Dlg, nullptr);
        Dlg->btnDefaults->click();
        Dlg->btnOK->click();
    });
    W.mnuiPrefs->trigger();
    // Clearing the globals and loading again reads the values back from the written file rather
    // than from memory.
    ResetPrefsGlobals();
    LoadPrefs();
    const TTxPrefs Loaded = AppPrefs;
    EXPECT_EQ(Loaded.ActiveColl, "Fenwir (English)");
    EXPECT_EQ(Loaded.RemoteAudioServer, "audio.example.org");
    EXPECT_EQ(Loaded.DiskCacheDir, "/tmp/elsewhere");
    EXPECT_TRUE(Loaded.EnableRemoteAudio);
    // What the window shows went back to its defaults.
    EXPECT_TRUE(Loaded.StartUpTips);
    EXPECT_EQ(Loaded.ColorWordHL, 1);
}

// Exit must close every top-level window, Tips included, and must write no settings.
TEST_F(MainWindowTest, ExitEndsTheProgramWhateverElseIsOpen) {
    TfrmMain& W = Start();
    Program->Tips->show();
    ASSERT_TRUE(Program->Tips->isVisible());
    W.mnuiExit->trigger();
    EXPECT_FALSE(W.isVisible());
    // Nothing is left open to keep the program running.
    for (QWidget* Top : QApplication::topLevelWidgets())
        EXPECT_FALSE(Top->isVisible()) << Top->objectName().toStdString();
    EXPECT_FALSE(FileExists(PrefsFileName()));
}

// Only mrYes lets the session end. One answer is queued per round so the question returns at once,
// and the window stays open throughout.
TEST_F(MainWindowTest, LogOffQuestionLetsTheSessionEndOnlyOnYes) {
    TfrmMain& W = Start();
    const struct {
        int Answer;
        bool MayEnd;
    } Cases[] = {{mrYes, true}, {mrNo, false}, {mrCancel, false}};
    for (const auto& [Answer, MayEnd] : Cases) {
        Headings.clear();
        TfrmMsgDlg::AnswerQueue().push_back(Answer);
        EXPECT_EQ(W.QueryEndSession(), MayEnd) << Answer;
        EXPECT_EQ(Headings, std::vector<std::string>{"Windows Log off/Shutdown"});
        EXPECT_EQ(frmMsgDlg().lblMessage->text(),
                  "Windows is trying to Shutdown Tarvix, would you like to do so?");
    }
    EXPECT_TRUE(W.isVisible());
}

} // namespace

namespace {

// References are installed on one view before it is chosen. In that view the jump box takes
// reference labels as well as numbers.
TEST_F(MainWindowTest, JumpBoxTakesTheReferencesOfTheActiveView) {
    TfrmMain& W = Start();
    THadithCitations Cited;
    // Two hadiths share one label, so that label needs the choice dialog.
    Cited.AddReference(19, "In-book reference", "Book 39, Hadith 19");
    Cited.AddReference(20, "Arabic numbering", "4290b");
    Cited.AddReference(21, "Arabic numbering", "4290b");
    HadithCollManager.FindCollection("Fenwir (English)")->SetCitations(Cited);
    ChooseView("FENWIR::Fenwir (English)");
    auto* Edit = W.spnHadithNo->findChild<QLineEdit*>();
    ASSERT_NE(Edit, nullptr);
    auto Type = [Edit](const char* Text) {
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    };
    // Typed, then Go clicked: the box is left first and keeps the text.
    W.ShowWelcome();
    Type("39:19");
    // Stands for leaving the box. The text must stay as typed rather than be turned into a number.
    QFocusEvent Out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(W.spnHadithNo, &Out);
    EXPECT_EQ(Edit->text(), "39:19");
    W.btnGo->click();
    EXPECT_EQ(ShownHadith(), Hadith(19, "Fenwir (English)"));
    EXPECT_EQ(W.trvHadithCat->Selected(), W.ByNumberNode());

    // A label two hadiths carry: the reader chooses, or cancels.
    for (const int Row : {1, -1}) {
        SCOPED_TRACE(Row);
        std::vector<std::string> Offered;
        // Row 1 picks the second listed hadith; -1 rejects the dialog.
        QTimer::singleShot(0, [&Offered, Row] {
            auto* Dlg = qobject_cast<THadithChoiceDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(Dlg, nullptr);
            for (int I = 0; I < Dlg->lbxHadiths->count(); ++I)
                Offered.push_back(Dlg->lbxHadiths->item(I)->text().toStdString());
            if (Row < 0) {
                Dlg->reject();
                return;
            }
            Dlg->lbxHadiths->setCurrentRow(Row);
            Dlg->accept();
        });
        // Typed in upper case, yet it still matches the lower-case label.
        Type("4290B");
        QTest::keyClick(Edit, Qt::Key_Return);
        EXPECT_EQ(Offered, (std::vector<std::string>{"Hadith 20 (Arabic numbering: 4290b)",
                                                     "Hadith 21 (Arabic numbering: 4290b)"}));
        // Cancelling leaves the page picked in the round before, so 21 holds in both rounds.
        EXPECT_EQ(ShownHadith(), Hadith(21, "Fenwir (English)"));
    }

    // A reference no hadith carries is said plainly; the page stays.
    const std::string Before = Html();
    Type("Book 39, Hadith 18");
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Html(), Before);
    EXPECT_EQ(W.StatusText->text(),
              "No hadith in Fenwir (English) carries the reference \"Book 39, Hadith 18\".");
    EXPECT_EQ(Edit->text(), "Book 39, Hadith 18"); // kept to be corrected
    EXPECT_TRUE(Headings.empty());

    // A view without references takes numbers only, as it always has.
    ChooseView("DORREL_ANVESH::Dorrel and Anvesh (English)");
    // The box is reset to 1 on the view change.
    EXPECT_EQ(Edit->text(), "1");
    // Letters are refused in this view, so only the digits stay.
    Type("12b");
    EXPECT_EQ(Edit->text(), "12");
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(ShownHadith(), Hadith(12, "Dorrel and Anvesh (English)"));
    // Whatever digits the box shows them in.
    W.spnHadithNo->setLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    W.spnHadithNo->setValue(7);
    ASSERT_NE(Edit->text(), "7");
    W.btnGo->click();
    EXPECT_EQ(ShownHadith(), Hadith(7, "Dorrel and Anvesh (English)"));
}

} // namespace
