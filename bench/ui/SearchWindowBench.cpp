// The program's search window on the offscreen platform, over a generated
// collection whose search gives about 2,000 hits: from the click on
// "Search" to the filled result list, laid out and painted.
#include "base/AppGlobals.h"
#include "support/LibraryCollection.h"
#include "support/ProgramFolderCopy.h"
#include "ui/app/MainWindow.h"
#include "ui/app/Program.h"
#include "ui/controls/MsgDlg.h"
#include "ui/search/SearchWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Library hadiths in the searched collection: a whole-word search finds
// "Allah" in 1,996 of them, "messenger" in 1,980.
constexpr int SearchedHadiths = 2800;

// A private program folder: the built content and the generated collection.
class TSearchFolder : public TBenchProgramFolder {
public:
    TSearchFolder() : TBenchProgramFolder("tarvix-search-bench") {
        if (Folder.empty())
            return;
        TLibraryCollectionOptions Options;
        Options.HadithCount = SearchedHadiths;
        Ready = WriteLibraryCollection(Folder + "Library.dbh", Options);
    }

    bool Ready = false;
};

// Selects the collection whose view key holds Name; false when none does.
bool ChooseCollection(TfrmSearch& Search, const char* Name) {
    const int Index = Search.cbxLang->findText(QString::fromLatin1(Name), Qt::MatchContains);
    if (Index < 0)
        return false;
    Search.cbxLang->setCurrentIndex(Index);
    Search.cbxLangChange();
    return Search.SearchColl != nullptr;
}

// The search window of a started program, shown, searching for Word whole.
// Arg 0: every run reads the collection afresh (another collection was
// searched in between); 1: the window still holds the texts of the last run.
void SearchWindowFill(benchmark::State& State, const char* Word) {
    TSearchFolder Folder;
    if (!Folder.Ready) {
        State.SkipWithError("could not build the program folder");
        return;
    }
    ResetProgramState();
    SetAppPath(Folder.Folder, "tarvix");
    TfrmMsgDlg::AnswerQueue().assign(3, mrOk);
    auto Program = std::make_unique<TTarvixProgram>();
    Program->Shell.PauseScale = 0;
    Program->Show();
    Program->Main->tmrStartUp->stop();
    Program->Main->tmrStartUp2->stop();
    TfrmSearch& Search = *Program->Search;
    Search.PrepareSearch();
    Search.show();
    QApplication::processEvents();
    if (!ChooseCollection(Search, "Library Collection")) {
        State.SkipWithError("the generated collection is not offered");
        return;
    }
    const bool Fresh = State.range(0) == 0;
    Search.txtSearch->setText(QString::fromLatin1(Word));
    Search.btnSearchClick(); // the texts are held from now on
    int Hits = 0;
    for (auto _ : State) {
        State.PauseTiming();
        if (Fresh) {
            // Another collection's run lets the held texts go.
            ChooseCollection(Search, "Dorrel and Anvesh (English)");
            Search.btnSearchClick();
            ChooseCollection(Search, "Library Collection");
        }
        QApplication::processEvents();
        State.ResumeTiming();
        Search.btnSearchClick();
        // The list as the user sees it: laid out and painted.
        QApplication::processEvents();
        Search.repaint();
        Hits = Search.lbxResults->count();
    }
    State.counters["hits"] = Hits;
    if (TfrmMsgDlg::AnswerQueue().size() != 3 || Hits == 0)
        State.SkipWithError("the search did not run cleanly");
    Search.close();
    Program.reset();
    ResetProgramState();
}

void BM_SearchWindowAllah(benchmark::State& State) {
    SearchWindowFill(State, "Allah");
}
BENCHMARK(BM_SearchWindowAllah)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchWindowMessenger(benchmark::State& State) {
    SearchWindowFill(State, "messenger");
}
BENCHMARK(BM_SearchWindowMessenger)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
