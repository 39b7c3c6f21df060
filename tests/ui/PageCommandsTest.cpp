// The reading comforts of the page views, used as a reader would: copying
// from a hadith page with its reference, zooming that survives a restart,
// and printing or writing the page and the search report to PDF files.
#include "ProgramFixture.h"
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/HadithReference.h"
#include "reader/PageBuilder.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/controls/PagePrinting.h"
#include "ui/controls/PageZoom.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/scripture/OrvHTML.h"
#include "ui/search/SearchReportWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QTextCursor>

#include <filesystem>

namespace {

// Separator that opens every reference line the copy commands append; the expected clipboard texts
// below are built by putting it in front of the collection name and hadith number.
const std::string Dash = "\xE2\x80\x94";

// The text pdftotext reads from a PDF file, with its lines joined by blanks.
std::string PdfText(const std::string& File) {
    // pdftotext writes to standard output ("-") in UTF-8. If it does not finish within 30 seconds
    // or exits nonzero, a non-fatal failure is recorded and an empty string is returned, so the
    // later find() checks fail with a message instead of stopping the test.
    QProcess Run;
    Run.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(File), "-"});
    if (!Run.waitForFinished(30000) || Run.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << File << " (scripts/setup installs it)";
        return std::string();
    }
    // simplified() turns line breaks and runs of whitespace into single blanks, so a phrase that
    // wraps across PDF lines can still be found as one string.
    return QString::fromUtf8(Run.readAllStandardOutput()).simplified().toStdString();
}

// Each test starts the program itself through the helpers below and may replace the page output
// dialog hooks, which the fixture puts back afterwards.
class PageCommandsTest : public ProgramFixture {
protected:
    // Restores the hooks copied into Saved before the base teardown. A lambda installed by one
    // test captures that test's locals by reference, so it must not survive into the next test.
    void TearDown() override {
        PageOutputDialogs() = Saved;
        ProgramFixture::TearDown();
    }

    // Starts the program, switches to the named collection view and shows hadith N. It returns the
    // main window so the test can drive its menus and browser.
    TfrmMain& StartOnHadith(const std::string& Collection, int N) {
        TfrmMain& Main = Start();
        Main.ChangeActiveView(Collection);
        Main.ShowHadith(N);
        return Main;
    }
    // Selects the first Length characters of the page text starting at Text.
    static QString Select(TOrvWebBrowser& Browser, const QString& Text, int Length) {
        // If Text is not on the page, Found is null; EXPECT_FALSE records the failure but the
        // selection is still attempted.
        QTextCursor Found = Browser.document()->find(Text);
        EXPECT_FALSE(Found.isNull()) << Text.toStdString();
        // A fresh cursor is positioned from the match start so the selection spans exactly Length
        // characters, not the matched text. For example, "Hadith #34" with 10 selects just that
        // match.
        QTextCursor Cursor(Browser.document());
        Cursor.setPosition(Found.selectionStart());
        Cursor.setPosition(Found.selectionStart() + Length, QTextCursor::KeepAnchor);
        Browser.setTextCursor(Cursor);
        return Cursor.selectedText();
    }
    static std::string Clipboard() {
        return QGuiApplication::clipboard()->text().toStdString();
    }
    static std::string ClipboardHtml() {
        // mimeData() may return null, and then the HTML is taken as empty.
        const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
        return Data ? Data->html().toStdString() : std::string();
    }

    // The default member initializer runs when the fixture is built, before any test body changes
    // the hooks, so TearDown can restore the original hooks.
    TPageOutputDialogs Saved = PageOutputDialogs();
};

// Ctrl+C on a hadith page adds a blank line and the reference to both the plain and the HTML
// flavors, and the Edit menu item gives the same plain text. The welcome page gets the bare
// selection, and Copy Hadith is disabled there.
TEST_F(PageCommandsTest, CopiedSelectionCarriesTheHadithReference) {
    TfrmMain& Main = StartOnHadith("Fenwir (English)", 34);
    const std::string Reference = Dash + " Fenwir (English), Hadith 34";
    const QString Selected = Select(*Main.Browser, "Hadith #34", 10);
    ASSERT_EQ(Selected, "Hadith #34");
    // The key click reaches the browser's copy shortcut only if the browser has focus.
    Main.Browser->setFocus();
    QTest::keyClick(Main.Browser, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Hadith #34\n\n" + Reference);
    const std::string Html = ClipboardHtml();
    EXPECT_NE(Html.find("Hadith #34"), std::string::npos) << Html;
    EXPECT_NE(Html.find(Reference), std::string::npos) << Html;

    // The Edit menu's item copies the same way.
    QGuiApplication::clipboard()->clear();
    // The clipboard was cleared just before, so this check proves the menu item wrote it rather
    // than the earlier Ctrl+C.
    Main.mnuiCopy->trigger();
    EXPECT_EQ(Clipboard(), "Hadith #34\n\n" + Reference);

    // Other pages name no hadith: the selection alone.
    Main.ShowWelcome();
    Main.Browser->selectAll();
    Main.mnuiCopy->trigger();
    const std::string Welcome = Clipboard();
    EXPECT_FALSE(Welcome.empty());
    // No separator anywhere in the welcome copy means no reference line was appended.
    EXPECT_EQ(Welcome.find(Dash), std::string::npos) << Welcome;
    EXPECT_FALSE(Main.mnuiCopyHadith->isEnabled());
}

// Copy Hadith puts the whole hadith on the clipboard as plain text. It starts with the narrator
// chain, ends with the reference and holds no tags, while the HTML flavor still names the hadith.
TEST_F(PageCommandsTest, CopyHadithCopiesChainTextAndReference) {
    TfrmMain& Main = StartOnHadith("Fenwir (English)", 34);
    ASSERT_TRUE(Main.mnuiCopyHadith->isEnabled());
    Main.mnuiCopyHadith->trigger();
    const THadithHelper& H = *HadithCollManager.ActiveView();
    const std::string Text = Clipboard();
    EXPECT_EQ(Text, HadithPlainText(H, 34));
    const std::string Chain = HtmlToPlainText(H.GetNarratorChain(34));
    ASSERT_FALSE(Chain.empty());
    // rfind with start position 0 returns 0 only when Text begins with Chain, so this is a prefix
    // test.
    EXPECT_EQ(Text.rfind(Chain, 0), 0u) << Text;
    const std::string End = "\n\n" + Dash + " Fenwir (English), Hadith 34";
    // Guards the substr below, which would throw if End were longer than Text.
    ASSERT_GT(Text.size(), End.size());
    EXPECT_EQ(Text.substr(Text.size() - End.size()), End) << Text;
    EXPECT_EQ(Text.find('<'), std::string::npos) << Text;
    EXPECT_NE(ClipboardHtml().find("Hadith 34"), std::string::npos);
}

TEST_F(PageCommandsTest, ZoomGrowsEveryPageViewAndSurvivesARestart) {
    TfrmMain& Main = StartOnHadith("Fenwir (English)", 34);
    // adjustSize() lays the document out so size() reflects the current font size before the
    // height is measured.
    Main.Browser->document()->adjustSize();
    const double Height = Main.Browser->document()->size().height();
    const std::string Settings = Config.Path() + "Tarvix/Tarvix.ini";

    Main.mnuiZoomIn->trigger(); // 110
    Main.mnuiZoomIn->trigger(); // 125
    EXPECT_EQ(Main.Browser->Zoom(), 125);
    // The glossary window's browser, found by its object name, follows the same zoom as the main
    // page.
    EXPECT_EQ(Program->Gloss->findChild<TOrvHTML*>("Browser")->Zoom(), 125);
    Main.Browser->document()->adjustSize();
    // At 125% the height should grow by more than 15%, which leaves room for layout rounding below
    // the full 25%.
    EXPECT_GT(Main.Browser->document()->size().height(), Height * 1.15);
    // The zoom is already written to the settings file, without any explicit save.
    EXPECT_EQ(LoadZoom(Settings), 125);

    // The keys, down to the smallest size and no further.
    Main.Browser->setFocus();
    // Twelve presses of Ctrl+Minus from 125 overshoot the floor, so the check shows the percent
    // stops at 50.
    for (int I = 0; I < 12; ++I)
        QTest::keyClick(Main.Browser, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(TPageZoom::Instance().Percent(), 50);
    // Ctrl+0 returns to the default of 100.
    QTest::keyClick(Main.Browser, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Main.Browser->Zoom(), 100);
    for (int I = 0; I < 3; ++I)
        Main.mnuiZoomIn->trigger(); // 110, 125, 150
    EXPECT_EQ(Main.Browser->Zoom(), 150);

    // Destroying the program and then resetting the zoom singleton clears the in-memory value.
    // After that, the 150 seen in the new run can only come from the settings file.
    Program.reset();
    TPageZoom::Instance().Reset(); // a new run starts at the default
    TfrmMain& Again = StartOnHadith("Fenwir (English)", 34);
    EXPECT_EQ(Again.Browser->Zoom(), 150);
    // The search report window of the new run also starts at the saved zoom.
    EXPECT_EQ(Program->SearchReport->Browser->Zoom(), 150);
}

// A program whose zoom stays at the default saves its preferences without any Zoom entry.
TEST_F(PageCommandsTest, ANeverZoomedProgramWritesNoZoom) {
    TfrmMain& Main = StartOnHadith("Fenwir (English)", 34);
    EXPECT_EQ(Main.Browser->Zoom(), 100);
    ASSERT_TRUE(SavePrefs());
    std::string Text;
    ASSERT_TRUE(LoadFileText(Config.Path() + "Tarvix/Tarvix.ini", Text));
    EXPECT_EQ(Text.find("Zoom"), std::string::npos) << Text;
}

TEST_F(PageCommandsTest, ExportToPdfWritesThePageText) {
    TfrmMain& Main = StartOnHadith("Fenwir (English)", 34);
    Main.mnuiZoomIn->trigger(); // the paper is not zoomed, but nothing breaks
    const std::string File = App.Path() + "page.pdf";
    QString Offered;
    // Stands in for the file dialog: it records the suggested name and returns a fixed path, so no
    // dialog is shown.
    PageOutputDialogs().ChoosePdfFile = [&](QWidget*, const QString& Suggested) {
        Offered = Suggested;
        return QString::fromStdString(File);
    };
    Main.mnuiExportPdf->trigger();
    EXPECT_EQ(Offered, "Fenwir (English) - Hadith 34.pdf");
    const std::string Text = PdfText(File);
    EXPECT_NE(Text.find("Hadith #34"), std::string::npos) << Text;
    const std::string Chain = HtmlToPlainText(HadithCollManager.ActiveView()->GetNarratorChain(34));
    // The chain is simplified the same way PdfText simplifies the PDF, so line breaks do not
    // prevent the match.
    EXPECT_NE(Text.find(QString::fromStdString(Chain).simplified().toStdString()),
              std::string::npos)
        << Text;
    // Headings staying empty means the export showed no message box.
    EXPECT_TRUE(Headings.empty());

    // Right-to-left text reaches the paper as Arabic letters.
    Main.ChangeActiveView("Dorrel and Anvesh (Arabic)");
    Main.ShowHadith(13);
    Main.mnuiExportPdf->trigger();
    const QString Arabic = QString::fromStdString(PdfText(File));
    // Passes if any character falls in the range the test takes as Arabic letters.
    EXPECT_TRUE(std::any_of(Arabic.begin(), Arabic.end(),
                            [](QChar C) { return C.unicode() >= 0x0621 && C.unicode() <= 0x064A; }))
        << Arabic.toStdString();
}

TEST_F(PageCommandsTest, AFailedOrCancelledExportSaysSoAndLeavesNoFile) {
    TfrmMain& Main = StartOnHadith("Fenwir (English)", 34);
    QString Answer;
    PageOutputDialogs().ChoosePdfFile = [&](QWidget*, const QString&) { return Answer; };

    // Answer is still empty here, which the hook treats as a cancelled dialog. The single heading
    // asserted below shows that the cancel raised no message.
    Main.mnuiExportPdf->trigger(); // cancelled
    Answer = QString::fromStdString(App.Path() + "no such folder/page.pdf");
    // Queues an OK answer for the failure message box so the dialog closes on its own.
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    Main.mnuiExportPdf->trigger();
    ASSERT_EQ(Headings, std::vector<std::string>{"Export Failed!"});
    EXPECT_FALSE(std::filesystem::exists(Answer.toStdString()));

    // A folder chosen in place of a file is no file to write.
    Answer = QString::fromStdString(App.Path());
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    Main.mnuiExportPdf->trigger();
    // The second failure adds a second message heading.
    EXPECT_EQ(Headings.size(), 2u);
    // No entry with ".part" in its name may remain in the folder after the failed exports.
    for (const auto& E : std::filesystem::directory_iterator(App.Path()))
        EXPECT_EQ(E.path().string().find(".part"), std::string::npos) << E.path();
}

TEST_F(PageCommandsTest, PrintGoesThroughThePrintDialog) {
    TfrmMain& Main = StartOnHadith("Fenwir (English)", 34);
    const std::string File = App.Path() + "printed.pdf";
    bool Accept = false;
    int Asked = 0;
    // Stands in for the print dialog. It counts calls, points the printer at a PDF file and
    // returns Accept to decide whether printing goes ahead.
    PageOutputDialogs().SetUpPrinter = [&](QWidget*, QPrinter& Printer) {
        ++Asked;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(QString::fromStdString(File));
        return Accept;
    };
    Main.mnuiPrint->trigger();
    EXPECT_EQ(Asked, 1);
    // The dialog was rejected, so no output file was written.
    EXPECT_FALSE(std::filesystem::exists(File)); // cancelled: nothing printed
    Accept = true;
    Main.mnuiPrint->trigger();
    EXPECT_NE(PdfText(File).find("Hadith #34"), std::string::npos);

    // The collections manager shows no page to print.
    Main.ShowCollectionsManager();
    // With no page shown, both Print and Export to PDF are disabled.
    EXPECT_FALSE(Main.mnuiPrint->isEnabled());
    EXPECT_FALSE(Main.mnuiExportPdf->isEnabled());
}

TEST_F(PageCommandsTest, SideBySideShowsCopiesAndPrintsTheGroupsLanguagesAndIsRemembered) {
    TfrmMain& Main = StartOnHadith("Dorrel and Anvesh (English)", 13);
    const std::string Settings = Config.Path() + "Tarvix/Tarvix.ini";
    // The single-language HTML is kept so the page can be compared after side by side is turned
    // off again.
    const std::string Alone = Main.Browser->Html();
    auto HasArabic = [](const QString& Text) {
        return std::any_of(Text.begin(), Text.end(),
                           [](QChar C) { return C.unicode() >= 0x0621 && C.unicode() <= 0x064A; });
    };
    // The English page's verse table holds Arabic too: the Arabic column is
    // told by its caption.
    const QString ArabicCaption = "Dorrel and Anvesh (Arabic)";
    EXPECT_FALSE(Main.mnuiSideBySide->isChecked());
    // The Arabic column's caption appears only with side by side on; the Arabic verse text alone
    // would not tell.
    EXPECT_FALSE(Main.Browser->toPlainText().contains(ArabicCaption));

    Main.mnuiSideBySide->trigger();
    EXPECT_TRUE(Main.mnuiSideBySide->isChecked());
    EXPECT_TRUE(AppPrefs.SideBySide);
    std::string Text;
    ASSERT_TRUE(LoadFileText(Settings, Text));
    // Turning the option on saves it at once, under the View section with CRLF line endings.
    EXPECT_NE(Text.find("[View]\r\nSideBySide=1"), std::string::npos) << Text;
    // With the preference on, the browser holds exactly what BuildHadithPage produces for this
    // hadith.
    EXPECT_EQ(Main.Browser->Html(), BuildHadithPage(13));
    EXPECT_TRUE(Main.Browser->toPlainText().contains(ArabicCaption));

    Main.mnuiCopyHadith->trigger();
    const std::string Copied = Clipboard();
    // The copy carries a reference line for each language shown, English and Arabic.
    EXPECT_EQ(Copied, CopiedHadithText(*HadithCollManager.ActiveView(), 13));
    for (const char* Name : {"English", "Arabic"})
        EXPECT_NE(Copied.find(Dash + " Dorrel and Anvesh (" + Name + "), Hadith 13"),
                  std::string::npos)
            << Copied;

    const std::string File = App.Path() + "columns.pdf";
    PageOutputDialogs().ChoosePdfFile = [&](QWidget*, const QString&) {
        return QString::fromStdString(File);
    };
    Main.mnuiExportPdf->trigger();
    const QString Pdf = QString::fromStdString(PdfText(File));
    EXPECT_TRUE(HasArabic(Pdf)) << Pdf.toStdString();
    EXPECT_TRUE(Pdf.contains(ArabicCaption)) << Pdf.toStdString();
    EXPECT_TRUE(Pdf.contains("O Allah! Our Lord!")) << Pdf.toStdString();

    // A new run starts with the columns; switched off, the page is as before.
    Program.reset();
    TfrmMain& Again = StartOnHadith("Dorrel and Anvesh (English)", 13);
    // The new run reads SideBySide=1 back from the settings file.
    EXPECT_TRUE(Again.mnuiSideBySide->isChecked());
    EXPECT_TRUE(Again.Browser->toPlainText().contains(ArabicCaption));
    Again.mnuiSideBySide->trigger();
    EXPECT_FALSE(AppPrefs.SideBySide);
    // Switching the option off restores the page HTML exactly as it was before.
    EXPECT_EQ(Again.Browser->Html(), Alone);
    ASSERT_TRUE(LoadFileText(Settings, Text));
    EXPECT_NE(Text.find("[View]\r\nSideBySide=0"), std::string::npos) << Text;
}

TEST_F(PageCommandsTest, SearchReportPrintsAndZooms) {
    Start();
    TfrmSearchReportDlg Report;
    // Builds a report for the term "Allah" with two result entries, hadith 1 and 2.
    Report.PrepareSearchReport(*HadithCollManager.EnglishModule(), "Allah",
                               {{"Hadith # 1", 1}, {"Hadith # 2", 2}});
    // Setting the zoom singleton updates the browser of the report that is already open.
    TPageZoom::Instance().SetPercent(200);
    EXPECT_EQ(Report.Browser->Zoom(), 200);
    const std::string File = App.Path() + "report.pdf";
    PageOutputDialogs().ChoosePdfFile = [&](QWidget*, const QString& Suggested) {
        // The suggested file name is built from the search term in square brackets.
        EXPECT_EQ(Suggested, "Search Report [Allah].pdf");
        return QString::fromStdString(File);
    };
    QTest::mouseClick(Report.btnExportPdf, Qt::LeftButton);
    const std::string Text = PdfText(File);
    // The PDF text starts with the report title, since a position-0 rfind is a prefix test.
    EXPECT_EQ(Text.rfind("Search Report", 0), 0u) << Text;
    EXPECT_NE(Text.find("none except You forgives sins"), std::string::npos) << Text;
}

} // namespace
