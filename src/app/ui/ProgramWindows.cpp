/*
 * Lists the program's windows by name, each with a way to get its widget from the program object
 * and an action that brings it up. The list is built on the first call and kept for the rest of
 * the run, so references into it and pointers returned by FindProgramWindow stay valid. Most
 * actions go through the main window's links. The search report and collection information actions
 * call the windows directly and need the English collection. The message box is reached through
 * frmMsgDlg rather than a member of the program.
 */
#include "app/ui/ProgramWindows.h"

#include "reader/LinkCommands.h"
#include "app/ui/MainWindow.h"
#include "controls/ui/MsgDlg.h"
#include "app/ui/PrefsWindow.h"
#include "app/ui/Program.h"
#include "data/ui/VerifyWindow.h"
#include "hadith/CollectionManager.h"
#include "online/ui/NewsWindow.h"
#include "online/ui/RemoteAudioWindow.h"
#include "glossary/ui/GlossaryWindow.h"
#include "search/HadithSearch.h"
#include "bookmarks/ui/BookmarksWindow.h"
#include "search/ui/SearchReportWindow.h"
#include "search/ui/SearchWindow.h"
#include "windows/ui/AboutWindow.h"
#include "windows/ui/AssistantWindow.h"
#include "windows/ui/BadCollsWindow.h"
#include "windows/ui/CollInfoWindow.h"
#include "windows/ui/MissingFontsWindow.h"
#include "windows/ui/TipsWindow.h"

const std::vector<TProgramWindow>& ProgramWindows() {
    using P = TTarvixProgram;
    // Because the vector is a function-local static, it is built once, on the first call, and is
    // never changed afterwards.
    static const std::vector<TProgramWindow> Windows = {
        {"main", [](P& Pr) -> QWidget* { return Pr.Main.get(); },
         [](P& Pr) { Pr.Main->activateWindow(); }},
        {"search", [](P& Pr) -> QWidget* { return Pr.Search.get(); },
         [](P& Pr) { Pr.Search->ShowSearch(); }},
        {"search report", [](P& Pr) -> QWidget* { return Pr.SearchReport.get(); },
         [](P& Pr) {
             // The report is shown only when an English collection is registered. It uses the
             // fixed query "Allah" and two results, hadiths 1 and 2, with captions from
             // SearchResultCaption. Without an English collection, the action does nothing.
             if (THadithHelper* English = HadithCollManager.EnglishModule())
                 Pr.SearchReport->ShowSearchReport(
                     *English, "Allah",
                     {{SearchResultCaption(1), 1}, {SearchResultCaption(2), 2}});
         }},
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
             // This action also needs the English collection; without one it does nothing.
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

// The search is linear and compares names exactly, letter case included. The first match wins, and
// an unknown name gives nullptr.
const TProgramWindow* FindProgramWindow(const std::string& Name) {
    for (const TProgramWindow& W : ProgramWindows())
        if (W.Name == Name)
            return &W;
    return nullptr;
}
