// tarvix-screenshot: starts Tarvix on a program folder and saves pictures of
// the main window on a category page and on a hadith page with a verse table
// (also zoomed to 150%), with the group's languages side by side (those of an
// installed book when its title and a category are given, with a PDF of the
// hadith page), and of the glossary, preferences and search windows.
// scripts/screenshot runs it under a virtual display.
#include "base/AppGlobals.h"
#include "base/UserFolders.h"
#include "controls/TreeHelpers.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "ui/app/InterfaceLanguage.h"
#include "ui/app/MainWindow.h"
#include "ui/app/PrefsWindow.h"
#include "ui/app/Program.h"
#include "ui/app/ProgramWindows.h"
#include "ui/app/TarvixApplication.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/MsgDlg.h"
#include "ui/controls/PagePrinting.h"
#include "ui/controls/PageZoom.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/online/RemoteAudioWindow.h"
#include "ui/search/FindPassageWindow.h"
#include "ui/search/SearchReportWindow.h"
#include "ui/search/SearchWindow.h"
#include "ui/search/VerseQuotes.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace {

void RunEvents(int Milliseconds) {
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget& Window, const QString& File) {
    RunEvents(300);
    if (!Window.grab().save(File)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(File));
        return false;
    }
    std::printf("%s\n", qPrintable(File));
    return true;
}

// Takes the picture of a modal window once it is on screen, then closes it.
bool SaveModal(QDialog& Dialog, const std::function<void()>& Open, const QString& File,
               int DelayMs = 0) {
    bool Ok = false;
    QTimer::singleShot(DelayMs, &Dialog, [&] {
        Ok = Save(Dialog, File);
        Dialog.reject();
    });
    Open();
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: tarvix-screenshot PROGRAM_FOLDER OUTPUT_FOLDER [BOOK CATEGORY]\n");
        return 2;
    }
    // A private settings folder: the pictures show the default settings.
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    TTarvixApplication App(argc, argv);
    Q_INIT_RESOURCE(tarvix);
    // A copy of the content, so the bookmark added below stays out of the
    // real program folder.
    QTemporaryDir Folder;
    const QDir Source(QString::fromLocal8Bit(argv[1]));
    for (const QFileInfo& File : Source.entryInfoList(QDir::Files))
        if (!File.isExecutable())
            QFile::copy(File.absoluteFilePath(), Folder.filePath(File.fileName()));
    SetAppPath(Folder.path().toStdString() + "/");
    // A book is installed in the user's folder: the environment names it.
    if (argc > 4)
        SetUserFoldersFromEnvironment();
    const QString Out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(Out);
    // The windows in the language the environment names (LANGUAGE=ar ...).
    TInterfaceLanguage Language;
    Language.Install(TInterfaceLanguage::Choose(QString(),
                                                [](const char* Name) {
                                                    return qEnvironmentVariable(Name);
                                                }),
                     Source.filePath("translations"));

    TTarvixProgram Program;
    if (Program.Shell.TerminateRequested()) {
        std::fprintf(stderr, "Tarvix did not start: its content failed verification\n");
        return 1;
    }
    Program.Shell.PauseScale = 0;
    Program.Show();
    TfrmMain& Main = *Program.Main;
    Main.tmrStartUp2->stop(); // no verification window or tips over the pictures
    Main.resize(1000, 720);
    RunEvents(700);
    Main.tmrStartUp2->stop();

    bool Ok = true;
    Main.ChangeActiveView("Fenwir (English)");
    Main.OpenCategoryInCollection("Fenwir (English)", "Faith");
    Ok &= Save(Main, Out + "/category-page.png");
    Main.ShowHadith(34);
    Ok &= Save(Main, Out + "/hadith-page.png");
    TPageZoom::Instance().SetPercent(150);
    Ok &= Save(Main, Out + "/hadith-page-zoomed.png");
    Main.ChangeActiveView("Dorrel and Anvesh (Arabic)");
    Main.ShowHadith(13);
    Ok &= Save(Main, Out + "/arabic-hadith-page-zoomed.png");
    TPageZoom::Instance().Reset();
    Ok &= Save(Main, Out + "/arabic-hadith-page.png");
    // A note written on a hadith shows under it in every language of its group.
    Main.Links.EditNote = [](const std::string&, const std::string&) {
        return std::optional<std::string>("Learn this supplication by heart.\n"
                                          "Recite it after the morning prayer.");
    };
    Main.btnNoteClick();
    Ok &= Save(Main, Out + "/note-page-arabic.png");
    Main.ChangeActiveView("Dorrel and Anvesh (English)");
    Main.ShowHadith(13);
    Ok &= Save(Main, Out + "/note-page.png");
    // The group's languages side by side: the built-in group, or the book of
    // that title installed in the user's folder, at the category given.
    {
        const bool Book = argc > 4;
        const std::string Title = Book ? argv[3] : "Dorrel and Anvesh";
        const std::string Category =
            Book ? argv[4] : "Supplication and Remembrance>Supplications>Supplications in Prayer";
        Main.SetSideBySide(true);
        for (const std::string Language : {"English", "Arabic"}) {
            const QString Name = QString::fromStdString(Language).toLower();
            Main.OpenCategoryInCollection(Title + " (" + Language + ")", Category);
            Ok &= Save(Main, Out + "/side-by-side-category-" + Name + ".png");
            Main.ShowHadith(Book ? 1 : 13);
            Ok &= Save(Main, Out + "/side-by-side-hadith-" + Name + ".png");
        }
        PageOutputDialogs().ChoosePdfFile = [&Out](QWidget*, const QString&) {
            return Out + "/side-by-side-hadith.pdf";
        };
        Main.mnuiExportPdf->trigger();
        Main.SetSideBySide(false);
        // A reference typed in the jump box, in each language of the book.
        if (Book && argc > 5) {
            for (const std::string Language : {"English", "Arabic"}) {
                Main.ChangeActiveView(Title + " (" + Language + ")");
                if (auto* Edit = Main.spnHadithNo->findChild<QLineEdit*>())
                    Edit->setText(QString::fromUtf8(argv[5]));
                Main.btnGo->click();
                Ok &= Save(Main, Out + "/jump-" + QString::fromStdString(Language).toLower() + ".png");
            }
        }
    }
    Main.ShowWelcome();
    Ok &= Save(Main, Out + "/welcome-page.png");
    // A double-click on "salat" in a page opens the glossary at its term.
    Main.Links.ShowTerm("salat", true);
    Ok &= Save(*Program.Gloss, Out + "/glossary.png");
    Program.Gloss->close();
    Ok &= SaveModal(
        *Program.Prefs, [&] { Main.Links.ShowPrefs(); }, Out + "/preferences.png");
    Ok &= SaveModal(
        *Program.Search, [&] { Main.Links.ShowSearch(); }, Out + "/search.png");
    Ok &= SaveModal(
        *Program.RemoteAudioDlg, [&] { Main.Links.ShowRemoteAudio(); }, Out + "/remote-audio.png");
    // The search report after its page's second, delayed load.
    Ok &= SaveModal(
        *Program.SearchReport, [&] { FindProgramWindow("search report")->Open(Program); },
        Out + "/search-report.png", 600);
    // The Arabic collection: the box of vowel marks and letter forms ticked,
    // a word typed without its hamza found.
    {
        TfrmSearch& S = *Program.Search;
        S.PrepareSearch();
        S.cbxLang->setCurrentIndex(
            S.cbxLang->findText(QStringLiteral("Arabic"), Qt::MatchContains));
        S.cbxLangChange();
        S.txtSearch->setText(QString::fromUtf8("\u0627\u0646\u064A"));
        QTimer::singleShot(0, &S, [&] {
            S.btnSearchClick();
            Ok &= Save(S, Out + "/search-arabic.png");
            S.reject();
        });
        S.exec();
    }
    // A passage of an Arabic hadith typed without its marks, two of its words
    // left out and one changed: the hadith is found first.
    {
        TfrmFindPassage& F = *Program.FindPassage;
        const std::vector<std::string> Words = PassageWords(
            HadithCollManager.FindCollection("Dorrel and Anvesh (Arabic)")->GetHadithText(13));
        std::string Passage;
        for (size_t I = 0; I < Words.size() && I < 14; ++I)
            if (I != 4 && I != 9)
                Passage += (I == 7 ? std::string("\u0642\u0627\u0644") : Words[I]) + " ";
        F.txtPassage->setPlainText(QString::fromStdString(Passage));
        QTimer::singleShot(0, &F, [&] {
            F.btnFindClick();
            Ok &= Save(F, Out + "/find-passage.png");
            F.reject();
        });
        Main.Links.FindPassage();
    }
    // A verse quoted by hadiths: the link under its table, and the report.
    Main.ChangeActiveView("Fenwir (English)");
    Main.SetVerseQuoteLinks(true);
    Main.ShowHadith(39);
    Ok &= Save(Main, Out + "/hadith-page-verse-link.png");
    Main.SetVerseQuoteLinks(false);
    RunEvents(1000); // the index is made in the background meanwhile
    {
        // Building the page lets pending events run: the picture waits until
        // the window is up.
        TfrmSearchReportDlg& R = *Program.VerseQuotes->Report;
        QTimer::singleShot(800, &R, [&] {
            Ok &= Save(R, Out + "/verse-report.png");
            R.reject();
        });
        Main.Links.ShowVerseQuotes("QREFS_040.060");
    }
    TfrmMsgDlg::AnswerQueue().push_back(mrOk); // "Bookmark Added!"
    Main.Links.AddHadithBookmark("HGROUP_FENWIR_34");
    Program.Bookmarks->show();
    Ok &= Save(*Program.Bookmarks, Out + "/bookmarks.png");
    return Ok ? 0 : 1;
}
