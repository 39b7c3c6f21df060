// The program's windows as the entry creates them: class, object name and
// caption of each.
#include "base/AppGlobals.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/online/NewsWindow.h"
#include "ui/online/RemoteAudioWindow.h"
#include "ui/search/SearchReportWindow.h"
#include "ui/search/SearchWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/AssistantWindow.h"
#include "ui/windows/BadCollsWindow.h"
#include "ui/windows/CollInfoWindow.h"
#include "ui/windows/MissingFontsWindow.h"
#include "ui/windows/TipsWindow.h"

#include <gtest/gtest.h>

#include <memory>

// Each case owns its window through a unique_ptr, so all twelve windows live until the test ends
// and are destroyed with the array.
TEST(ProgramWindowsTest, EachWindowHasItsClassNameAndCaption) {
    struct TCase {
        std::unique_ptr<QWidget> Window;
        const char* ClassName;
        // A QString rather than a literal, because the About caption is built at run time from
        // AppVersion.
        QString Caption;
    };
    TCase Cases[] = {
        {std::make_unique<TfrmNews>(), "TfrmNews", "Velorin Direct"},
        {std::make_unique<TfrmBookmarks>(), "TfrmBookmarks", "Bookmarks"},
        {std::make_unique<TfrmCollInfoDlg>(), "TfrmCollInfoDlg", "Collection Information"},
        {std::make_unique<TfrmRemoteAudioDlg>(), "TfrmRemoteAudioDlg", "Remote Qur'an Audio"},
        {std::make_unique<TfrmSearch>(), "TfrmSearch", "Search The Hadith"},
        {std::make_unique<TfrmSearchReportDlg>(), "TfrmSearchReportDlg", "Search Report"},
        {std::make_unique<TfrmGloss>(), "TfrmGloss", "Glossary"},
        {std::make_unique<TfrmAssistantDlg>(), "TfrmAssistantDlg", "Assistant"},
        {std::make_unique<TfrmTipsDlg>(), "TfrmTipsDlg", "Tips and Info!"},
        {std::make_unique<TfrmAboutDlg>(), "TfrmAboutDlg",
         QString::fromStdString("About Tarvix Version " + AppVersion)},
        {std::make_unique<TfrmBadCollsDlg>(), "TfrmBadCollsDlg", "Warning!"},
        {std::make_unique<TfrmMissingFontsDlg>(), "TfrmMissingFontsDlg", "Warning!"},
    };
    for (const TCase& Case : Cases) {
        // The class name labels any failure, since the loop checks every window before the test
        // reports.
        SCOPED_TRACE(Case.ClassName);
        EXPECT_STREQ(Case.Window->metaObject()->className(), Case.ClassName);
        // ClassName + 1 drops the first character, so "TfrmNews" expects the object name
        // "frmNews".
        EXPECT_EQ(Case.Window->objectName(), QString(Case.ClassName + 1));
        EXPECT_EQ(Case.Window->windowTitle(), Case.Caption);
        // Every window is expected to have black as its palette's Window colour.
        EXPECT_EQ(Case.Window->palette().color(QPalette::Window), QColor(Qt::black));
    }
}
