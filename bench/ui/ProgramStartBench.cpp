// The program as a person meets it, on the offscreen platform: from the
// program's creation to the welcome page on screen, and a category page of
// 1,000 hadiths built and shown in the main window; the same with the
// 20,000-hadith library collection installed, and its all-hadiths page.
#include "base/AppGlobals.h"
#include "controls/TreeHelpers.h"
#include "hadith/CollectionWriter.h"
#include "reader/PageBuilder.h"
#include "support/LibraryCollection.h"
#include "support/ProgramFolderCopy.h"
#include "ui/app/MainWindow.h"
#include "ui/app/Program.h"
#include "ui/app/TarvixApplication.h"
#include "ui/controls/MsgDlg.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/controls/PageDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int HadithTotal = 1000;

// LargeTwoLanguages: the large collection and a right-to-left one of its group.
enum class TExtraCollection { None, Large, LargeTwoLanguages, Library, LibraryPart };

// Hadiths of the part of the library whose page is taken apart step by step.
constexpr int LibraryPartCount = 2000;

// A private program folder: the built content, and optionally one more
// collection whose hadiths all belong to the category "Faith".
class TBenchFolder : public TBenchProgramFolder {
public:
    explicit TBenchFolder(TExtraCollection Extra) : TBenchProgramFolder("tarvix-start-bench") {
        if (Folder.empty())
            return;
        if ((Extra == TExtraCollection::Large || Extra == TExtraCollection::LargeTwoLanguages) &&
            !WriteLargeCollection())
            return;
        if (Extra == TExtraCollection::LargeTwoLanguages && !WriteLargeRightToLeftCollection())
            return;
        // Every library hadith under one category: its page is the whole collection.
        if (Extra == TExtraCollection::Library &&
            !WriteLibraryCollection(Folder + "Library.dbh",
                                    {"LIBRARY", "Library Collection", "Faith"}))
            return;
        if (Extra == TExtraCollection::LibraryPart &&
            !WriteLibraryCollection(Folder + "Library.dbh",
                                    {"LIBRARY", "Library Collection", "Faith", LibraryPartCount}))
            return;
        Ready = true;
    }
    bool Ready = false;

private:
    bool WriteLargeCollection() {
        TCollectionSource S;
        S.ID = "BENCH";
        S.Name = "Bench Collection";
        S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
        for (int N = 1; N <= HadithTotal; ++N) {
            std::string Text = "Hadith " + std::to_string(N) + ": ";
            while (Text.size() < 1000)
                Text += "He said, <I>the deeds are judged by their intentions</I>, and more. ";
            S.Records.push_back({"Narrated by someone", Text});
            S.Categories.emplace_back(N, "Faith");
        }
        return WriteCollectionFile(Folder + "Bench.dbh", S);
    }

    // The same hadiths in Arabic letters, as long.
    bool WriteLargeRightToLeftCollection() {
        TCollectionSource S;
        S.ID = "BENCH";
        S.Name = "Bench Collection (Arabic)";
        S.Font = "FACE=\"Traditional Arabic\" SIZE=\"5\"";
        S.RightToLeftText = true;
        S.Align = "RIGHT";
        for (int N = 1; N <= HadithTotal; ++N) {
            std::string Text = std::to_string(N) + " ";
            while (Text.size() < 1000)
                Text += "\xD8\xA5\xD9\x86\xD9\x85\xD8\xA7 \xD8\xA7\xD9\x84\xD8\xA3\xD8\xB9"
                        "\xD9\x85\xD8\xA7\xD9\x84 \xD8\xA8\xD8\xA7\xD9\x84\xD9\x86\xD9\x8A"
                        "\xD8\xA7\xD8\xAA. ";
            S.Records.push_back({"\xD8\xB9\xD9\x86 \xD8\xB9\xD9\x85\xD8\xB1", Text});
            S.Categories.emplace_back(N, "Faith");
        }
        return WriteCollectionFile(Folder + "BenchAr.dbh", S);
    }
};

// Creates the program on a folder and shows it; the start-up timers are
// stopped (they open the modal verification window). Messages would wait for
// a person: a few answers are queued, and any one used means a broken run.
std::unique_ptr<TTarvixProgram> StartProgram(const std::string& Folder) {
    ResetProgramState();
    SetAppPath(Folder, "tarvix");
    TfrmMsgDlg::AnswerQueue().assign(3, mrOk);
    auto Program = std::make_unique<TTarvixProgram>();
    Program->Shell.PauseScale = 0;
    Program->Show();
    Program->Main->tmrStartUp->stop();
    Program->Main->tmrStartUp2->stop();
    // The first paint of the window and its page.
    QApplication::processEvents();
    Program->Main->repaint();
    return Program;
}

bool Broken(const TTarvixProgram& Program) {
    return TfrmMsgDlg::AnswerQueue().size() != 3 || Program.Shell.TerminateRequested();
}

// Arg: 1 with the library collection installed.
void BM_StartToWelcomePage(benchmark::State& State) {
    TBenchFolder Folder(State.range(0) != 0 ? TExtraCollection::Library : TExtraCollection::None);
    if (!Folder.Ready) {
        State.SkipWithError("no built content");
        return;
    }
    for (auto _ : State) {
        std::unique_ptr<TTarvixProgram> Program = StartProgram(Folder.Folder);
        State.PauseTiming();
        const bool Failed = Broken(*Program) || Program->Main->Browser->Html().empty();
        Program.reset();
        ResetProgramState();
        State.ResumeTiming();
        if (Failed) {
            State.SkipWithError("the program did not start cleanly");
            return;
        }
    }
}
BENCHMARK(BM_StartToWelcomePage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// How a page arrives in the view, in milliseconds of the clock and of the
// process's CPU: until its first screenful is drawn, the longest turn of the
// event loop after that while the rest is laid out, and until the whole page
// is laid out.
struct TArrival {
    double FirstMs = 0, FirstCpuMs = 0, LongestPauseMs = 0, WholeMs = 0, WholeCpuMs = 0;
};

double CpuMs() {
    timespec T{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
    return T.tv_sec * 1e3 + T.tv_nsec / 1e6;
}

double ClockMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The welcome page in the main window, laid out whole: where each timed
// page starts from.
void ShowWelcomeLaidOut(TfrmMain& W) {
    W.ShowWelcome();
    while (!W.Browser->PageLaidOut())
        QApplication::processEvents();
}

// Runs Show (which puts a page into View), paints the view, then turns the
// event loop until the page is laid out.
template <class F>
TArrival PageArrival(TOrvWebBrowser& View, F Show) {
    TArrival A;
    const double Clock0 = ClockMs();
    const double Cpu0 = CpuMs();
    Show();
    View.viewport()->repaint();
    A.FirstMs = ClockMs() - Clock0;
    A.FirstCpuMs = CpuMs() - Cpu0;
    while (!View.PageLaidOut()) {
        const double Turn = ClockMs();
        QApplication::processEvents();
        A.LongestPauseMs = std::max(A.LongestPauseMs, ClockMs() - Turn);
        // A window with nothing to do sleeps in its event loop, leaving the
        // processor to the page's reader thread.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    A.WholeMs = ClockMs() - Clock0;
    A.WholeCpuMs = CpuMs() - Cpu0;
    return A;
}

void ReportArrival(benchmark::State& State, const TArrival& Sum) {
    const auto Avg = benchmark::Counter::kAvgIterations;
    State.counters["first_screen_ms"] = benchmark::Counter(Sum.FirstMs, Avg);
    State.counters["first_screen_cpu_ms"] = benchmark::Counter(Sum.FirstCpuMs, Avg);
    State.counters["longest_pause_ms"] = benchmark::Counter(Sum.LongestPauseMs, Avg);
    State.counters["whole_page_ms"] = benchmark::Counter(Sum.WholeMs, Avg);
    State.counters["whole_page_cpu_ms"] = benchmark::Counter(Sum.WholeCpuMs, Avg);
}

void Add(TArrival& Sum, const TArrival& A) {
    Sum.FirstMs += A.FirstMs;
    Sum.FirstCpuMs += A.FirstCpuMs;
    Sum.LongestPauseMs += A.LongestPauseMs;
    Sum.WholeMs += A.WholeMs;
    Sum.WholeCpuMs += A.WholeCpuMs;
}

// The page of the category "Faith" (every hadith of the extra collection)
// built and shown, starting from the welcome page each time, until the whole
// page is laid out.
void ShowWholeCollectionPage(benchmark::State& State, TExtraCollection Extra,
                             const char* Collection, bool AutoCount, bool SideBySide = false) {
    TBenchFolder Folder(Extra);
    if (!Folder.Ready) {
        State.SkipWithError("could not build the program folder");
        return;
    }
    std::unique_ptr<TTarvixProgram> Program = StartProgram(Folder.Folder);
    TfrmMain& W = *Program->Main;
    W.ChangeActiveView(Collection);
    W.chkAutoCount->setChecked(AutoCount);
    TTreeNodeRef Faith = FindNodeByPath(*W.trvHadithCat, "Hadith Categories>Faith", ">");
    if (Broken(*Program) || !Faith) {
        State.SkipWithError("the program did not start cleanly");
        return;
    }
    W.SetSideBySide(SideBySide);
    size_t PageBytes = 0;
    TArrival Sum;
    for (auto _ : State) {
        State.PauseTiming();
        ShowWelcomeLaidOut(W);
        State.ResumeTiming();
        Add(Sum, PageArrival(*W.Browser, [&] { W.trvHadithCat->Select(Faith); }));
        PageBytes = W.Browser->Html().size();
    }
    ReportArrival(State, Sum);
    State.counters["page_bytes"] = static_cast<double>(PageBytes);
    State.counters["peak_rss_MB"] = PeakResidentMegabytes();
    // Saved in the settings: the programs of the benchmarks after start without.
    W.SetSideBySide(false);
    Program.reset();
    ResetProgramState();
}

// 1,000 hadiths. Arg: 1 with "Automatic" counts ticked (the tree is relabelled as well).
void BM_CategoryPageShown(benchmark::State& State) {
    ShowWholeCollectionPage(State, TExtraCollection::Large, "Bench Collection",
                            State.range(0) != 0);
    State.SetItemsProcessed(State.iterations() * HadithTotal);
}
BENCHMARK(BM_CategoryPageShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same 1,000 hadiths with the group's two languages side by side.
void BM_CategoryPageShownSideBySide(benchmark::State& State) {
    ShowWholeCollectionPage(State, TExtraCollection::LargeTwoLanguages, "Bench Collection", false,
                            true);
    State.SetItemsProcessed(State.iterations() * HadithTotal);
}
BENCHMARK(BM_CategoryPageShownSideBySide)->Unit(benchmark::kMillisecond);

// The page of all 20,000 library hadiths.
void BM_LibraryAllHadithsPage(benchmark::State& State) {
    ShowWholeCollectionPage(State, TExtraCollection::Library, "Library Collection", false);
}
BENCHMARK(BM_LibraryAllHadithsPage)->Iterations(1)->Unit(benchmark::kMillisecond);

// The steps by which the view takes in the page of 2,000 library hadiths, on
// its own document at the view's width. Arg 0: the rich-text import of the
// page alone; 1: the import and the format adjustments; 2: the import and a
// full layout; 3: all three. Only the steps named are timed.
void LibraryPageIntake(benchmark::State& State, TfrmMain& W) {
    const QString Page = ViewHtml(QString::fromStdString(BuildCategoryPage("Faith")));
    const bool Adjust = State.range(0) % 2 == 1;
    const bool Layout = State.range(0) >= 2;
    const qreal Width = W.Browser->viewport()->width();
    for (auto _ : State) {
        QTextDocument Doc;
        Doc.setDefaultFont(W.Browser->document()->defaultFont());
        Doc.documentLayout()->setPaintDevice(W.Browser->viewport());
        Doc.setPageSize(QSizeF(0, 0));
        Doc.setHtml(Page);
        if (Adjust)
            AdjustPageFormats(Doc);
        if (Layout) {
            Doc.setTextWidth(Width);
            benchmark::DoNotOptimize(Doc.documentLayout()->documentSize());
        }
        State.PauseTiming();
        Doc.clear();
        State.ResumeTiming();
    }
    State.counters["page_chars"] = static_cast<double>(Page.size());
}

// Runs Steps on the main window of a program over the 2,000-hadith part of
// the library, its collection active.
void OnLibraryPart(benchmark::State& State, void (*Steps)(benchmark::State&, TfrmMain&)) {
    TBenchFolder Folder(TExtraCollection::LibraryPart);
    if (!Folder.Ready) {
        State.SkipWithError("could not build the program folder");
        return;
    }
    std::unique_ptr<TTarvixProgram> Program = StartProgram(Folder.Folder);
    TfrmMain& W = *Program->Main;
    W.ChangeActiveView("Library Collection");
    Steps(State, W);
    Program.reset();
    ResetProgramState();
}

void BM_LibraryPageIntake(benchmark::State& State) {
    OnLibraryPart(State, LibraryPageIntake);
}
BENCHMARK(BM_LibraryPageIntake)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same page into the main window's view and painted, until laid out
// whole. Arg 0: as plain rich text, without the view's own adjustments; 1: as
// the view takes it in.
void LibraryPageIntoView(benchmark::State& State, TfrmMain& W) {
    const std::string Page = BuildCategoryPage("Faith");
    const QString Plain = ViewHtml(QString::fromStdString(Page));
    TArrival Sum;
    for (auto _ : State) {
        State.PauseTiming();
        ShowWelcomeLaidOut(W);
        State.ResumeTiming();
        Add(Sum, PageArrival(*W.Browser, [&] {
                if (State.range(0) == 0)
                    W.Browser->QTextBrowser::setHtml(Plain);
                else
                    W.Browser->LoadHtml(Page);
            }));
    }
    ReportArrival(State, Sum);
}

void BM_LibraryPageIntoView(benchmark::State& State) {
    OnLibraryPart(State, LibraryPageIntoView);
}
BENCHMARK(BM_LibraryPageIntoView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // No settings file of a real user is read.
    std::string Config = (fs::temp_directory_path() / "tarvix-bench-config-XXXXXX").string();
    if (mkdtemp(Config.data()))
        setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
    int Result = 0;
    {
        TTarvixApplication App(argc, argv);
        Q_INIT_RESOURCE(tarvix);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    std::error_code Ignored;
    fs::remove_all(Config, Ignored);
    return Result;
}
