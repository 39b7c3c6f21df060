// A long category page with the group's languages side by side reaches the
// page view as a long page of one language does: its top first, one table a
// hadith, and the whole page after.
#include "base/Prefs.h"
#include "base/ProgramState.h"
#include "hadith/CollectionManager.h"
#include "hadith/CollectionWriter.h"
#include "reader/ContentLoader.h"
#include "reader/PageBuilder.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/controls/PageDocument.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TCollectionSource LongCollection(const std::string& Name, bool RightToLeft, int Count) {
    TCollectionSource S;
    S.ID = "LONG";
    S.Name = Name;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    S.RightToLeftText = RightToLeft;
    S.Align = RightToLeft ? "RIGHT" : "LEFT";
    for (int N = 1; N <= Count; ++N) {
        std::string Text = (RightToLeft ? "\xD8\xB9 " : "En ") + std::to_string(N) + ": ";
        while (Text.size() < 700)
            Text += "the deeds are judged by their intentions, and more. ";
        S.Records.push_back({"", Text});
        S.Categories.emplace_back(N, "Faith");
    }
    return S;
}

TEST(SideBySideView, ALongPageInColumnsShowsItsTopFirstThenTheWhole) {
    ResetProgramState();
    TFakeShell Shell;
    TTempDir Dir;
    ASSERT_TRUE(WriteCollectionFile(Dir.File("Long.dbh"), LongCollection("Long", false, 400)));
    // The Arabic one holds fewer: the last hadiths show the notice.
    ASSERT_TRUE(
        WriteCollectionFile(Dir.File("LongAr.dbh"), LongCollection("Long (Arabic)", true, 390)));
    TLoadReport Report;
    LoadProgramFolder(Dir.Path(), Report);
    SetDefaultPrefs(AppPrefs);
    AppPrefs.SideBySide = true;
    HadithCollManager.SetActiveView("Long");
    const std::string Page = BuildCategoryPage("Faith");

    // The top ends after some hadiths: each row is its own table.
    const QString Top = TopOfPage(ViewHtml(QString::fromStdString(Page)), 64 * 1024);
    ASSERT_FALSE(Top.isEmpty());
    EXPECT_LT(Top.size(), static_cast<qsizetype>(Page.size() / 4));

    TOrvWebBrowser Browser;
    Browser.resize(700, 400);
    Browser.show();
    QApplication::processEvents();
    Browser.LoadHtml(Page);
    EXPECT_FALSE(Browser.PageLaidOut());
    EXPECT_TRUE(Browser.toPlainText().contains("\xD8\xB9 1: "));
    EXPECT_FALSE(Browser.toPlainText().contains("En 400: "));
    QTest::qWaitFor([&] { return Browser.PageLaidOut(); }, 60000);
    ASSERT_TRUE(Browser.PageLaidOut());
    const QString Whole = Browser.toPlainText();
    EXPECT_TRUE(Whole.contains("En 400: "));
    EXPECT_TRUE(Whole.contains("\xD8\xB9 390: "));
    EXPECT_TRUE(Whole.contains("Hadith #391 is not in this collection, which holds 390 hadiths."));
    ResetProgramState();
}

} // namespace
