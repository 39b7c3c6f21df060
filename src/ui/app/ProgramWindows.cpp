/*
 * Gives every program window a short name and two functions: one returns the window's widget from
 * a program object, and the other opens the window by the same link or method the program uses.
 * The table is a function-local static, built on the first call and shared by every later one. Its
 * lambdas hold no program; the program is passed in on each call. FindProgramWindow scans the
 * table in order and returns a pointer into that static vector, so the pointer stays valid for the
 * rest of the run.
 */
#include "ui/app/ProgramWindows.h"

#include "hadith/CollectionManager.h"
#include "reader/LinkCommands.h"
#include "search/HadithSearch.h"
#include "ui/app/MainWindow.h"
#include "ui/app/PrefsWindow.h"
#include "ui/app/Program.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/MsgDlg.h"
#include "ui/data/VerifyWindow.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/online/NewsWindow.h"
#include "ui/online/RemoteAudioWindow.h"
#include "ui/search/FindPassageWindow.h"
#include "ui/search/SearchReportWindow.h"
#include "ui/search/SearchWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/AssistantWindow.h"
#include "ui/windows/BadCollsWindow.h"
#include "ui/windows/CollInfoWindow.h"
#include "ui/windows/MissingFontsWindow.h"
#include "ui/windows/TipsWindow.h"

const std::vector<TProgramWindow>& ProgramWindows() {
    using P = TTarvixProgram;
    // The main window's entry only activates it and does not show it. The message box's widget
    // comes from frmMsgDlg rather than from the program, and it is opened by showing an
    // unclassified message.
    static const std::vector<TProgramWindow> Windows = {
        {"main", [](P& Pr) -> QWidget* { return Pr.Main.get(); },
         [](P& Pr) { Pr.Main->activateWindow(); }},
        {"search", [](P& Pr) -> QWidget* { return Pr.Search.get(); },
         [](P& Pr) { Pr.Search->ShowSearch(); }},
        {"search report", [](P& Pr) -> QWidget* { return Pr.SearchReport.get(); },
         [](P& Pr) {
             // The report is filled with a fixed query and two results built from the numbers 1
             // and 2, on the English module. With no English module loaded, nothing opens.
             if (THadithHelper* English = HadithCollManager.EnglishModule())
                 Pr.SearchReport->ShowSearchReport(
                     *English, "Allah",
                     {{SearchResultCaption(1), 1}, {SearchResultCaption(2), 2}});
         }},
        {"find passage", [](P& Pr) -> QWidget* { return Pr.FindPassage.get(); },
         [](P& Pr) { Pr.Main->Links.FindPassage(); }},
        {"bookmarks", [](P& Pr) -> QWidget* { return Pr.Bookmarks.get(); },
         [](P& Pr) { Pr.Main->Links.ShowBookmarks(); }},
        {"preferences", [](P& Pr) -> QWidget* { return Pr.Prefs.get(); },
         [](P& Pr) { Pr.Main->Links.ShowPrefs(); }},
        {"glossary", [](P& Pr) -> QWidget* { return Pr.Gloss.get(); },
         [](P& Pr) { Pr.Main->Links.ShowGlossary(); }},
        {"language assistant", [](P& Pr) -> QWidget* { return Pr.Assistant.get(); },
         [](P& Pr) { Pr.Main->Links.ShowAssistant(); }},
        {"about", [](P& Pr) -> QWidget* { return Pr.About.get(); },
         [](P& Pr) { Pr.Main->Links.ShowAbout(); }},
        {"message box", [](P&) -> QWidget* { return &frmMsgDlg(); },
         [](P&) { ShowUnclassifiedMessage(); }},
        {"tips", [](P& Pr) -> QWidget* { return Pr.Tips.get(); },
         [](P& Pr) { Pr.Main->Links.ShowTips(); }},
        {"news", [](P& Pr) -> QWidget* { return Pr.News.get(); },
         [](P& Pr) { Pr.Main->Links.ShowNews(); }},
        {"remote audio", [](P& Pr) -> QWidget* { return Pr.RemoteAudioDlg.get(); },
         [](P& Pr) { Pr.Main->Links.ShowRemoteAudio(); }},
        {"verify", [](P& Pr) -> QWidget* { return Pr.Verify.get(); },
         [](P& Pr) { Pr.Main->Links.ShowVerifyWindow(); }},
        {"collection information", [](P& Pr) -> QWidget* { return Pr.CollInfo.get(); },
         [](P& Pr) {
             // Like the search report, this needs the English module; without it the window stays
             // closed.
             if (THadithHelper* English = HadithCollManager.EnglishModule())
                 Pr.CollInfo->ShowCollInfo(English);
         }},
        {"damaged collections", [](P& Pr) -> QWidget* { return Pr.BadColls.get(); },
         [](P& Pr) { Pr.Main->Links.ShowBadCollections(); }},
        {"missing fonts", [](P& Pr) -> QWidget* { return Pr.MissingFonts.get(); },
         [](P& Pr) { Pr.Main->Links.ShowMissingFonts(); }},
    };
    return Windows;
}

const TProgramWindow* FindProgramWindow(const std::string& Name) {
    // The first entry whose name matches exactly is returned, so a name differing only in letter
    // case finds nothing.
    for (const TProgramWindow& W : ProgramWindows())
        if (W.Name == Name)
            return &W;
    return nullptr;
}
