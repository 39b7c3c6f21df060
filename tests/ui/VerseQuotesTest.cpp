// The report of the hadiths quoting a verse in the running program: shown
// at once with a note while the index is made, filled in when it is ready;
// the link under a verse table when switched on, and the pages unchanged
// while it is off.
#include "ui/search/VerseQuotes.h"

#include "hadith/CollectionManager.h"
#include "reader/ContentLoader.h"
#include "reader/PageBuilder.h"
#include "scripture/VerseQuoteLinks.h"
#include "search/VerseReport.h"
#include "support/BuiltContent.h"
#include "support/FakeShell.h"
#include "ui/app/Program.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/search/SearchReportWindow.h"
#include "ui/search/VersePickWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class VerseQuotesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        const std::string Dist = BuiltProgramFolder();
        if (!std::filesystem::exists(Dist + "Fenwir_English.dbh"))
            GTEST_SKIP() << "no built content";
        LoadProgramFolder(Dist, Report);
        Fenwir = HadithCollManager.FindCollection("Fenwir (English)");
        ASSERT_NE(Fenwir, nullptr);
    }
    void TearDown() override { ResetProgramState(); }

    TFakeShell Shell;
    TLoadReport Report;
    THadithHelper* Fenwir = nullptr;
};

TEST_F(VerseQuotesTest, ReportFillsInOnceTheIndexIsReady) {
    // Fenwir hadith 39 quotes 40:60.
    TVerseQuotes Quotes;
    std::string First, Filled;
    QTimer::singleShot(0, [&] {
        First = Quotes.Report->ReportText();
        // The index arrives while the report is up.
        QTimer* Poll = new QTimer(Quotes.Report.get());
        QObject::connect(Poll, &QTimer::timeout, [&, Poll] {
            if (Quotes.Report->ReportText().find("HCOLL_") != std::string::npos) {
                Filled = Quotes.Report->ReportText();
                Poll->stop();
                Quotes.Report->close();
            }
        });
        Poll->start(20);
        QTimer::singleShot(20000, Quotes.Report.get(), [&] { Quotes.Report->close(); });
    });
    Quotes.ShowReportOfLink("QREFS_040.060");
    // Either the index was quick enough to be in the first page, or the page
    // said it was coming and then filled in.
    if (First.find("HCOLL_") == std::string::npos) {
        EXPECT_NE(First.find(VerseReportNotReady), std::string::npos);
    }
    ASSERT_FALSE(Filled.empty()) << "the report never filled in";
    EXPECT_NE(Filled.find("\"" + CollectionLinkKey("Fenwir (English)", 39) + "\""),
              std::string::npos);
    EXPECT_EQ(Filled.find(VerseReportNotReady), std::string::npos);
    EXPECT_EQ(Quotes.Report->lblSrchReport->text().toStdString(),
              "Hadiths Quoting a Verse [Al-Ghafir [The Forgiver] 40:60]");
}

TEST_F(VerseQuotesTest, PickerOffersEveryChapterAndItsVerses) {
    TfrmVersePickDlg Picker;
    ASSERT_EQ(Picker.cbxChapter->count(), 114);
    Picker.cbxChapter->setCurrentIndex(1);
    EXPECT_EQ(Picker.spnVerse->maximum(), 286);
    Picker.spnVerse->setValue(255);
    const TVerseRange R = Picker.ChosenVerse();
    EXPECT_EQ(R.StartChapter, 2);
    EXPECT_EQ(R.EndVerse, 255);
    Picker.cbxChapter->setCurrentIndex(113);
    EXPECT_EQ(Picker.spnVerse->maximum(), 6);
}

TEST_F(VerseQuotesTest, HadithPageGetsTheLinkOnlyWhenSwitchedOn) {
    HadithCollManager.SetActiveView("Fenwir (English)");
    const std::string Plain = BuildHadithPage(39);
    EXPECT_EQ(Plain.find("QREFS_"), std::string::npos);
    SetVerseQuoteLinksShown(true);
    const std::string Linked = BuildHadithPage(39);
    SetVerseQuoteLinksShown(false);
    const size_t Table = Linked.find("040.060");
    const size_t Link =
        Linked.find("<A HREF=\"QREFS_040.060\">Other hadiths quoting this verse</A>");
    ASSERT_NE(Link, std::string::npos);
    EXPECT_LT(Table, Link);
    EXPECT_EQ(BuildHadithPage(39), Plain);
}

} // namespace
