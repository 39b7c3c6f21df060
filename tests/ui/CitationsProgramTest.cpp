// References and grades in the running program: the page blocks in an
// English and an Arabic collection, "Cite by" chosen in the preferences and
// used by Copy Hadith, and the File menu's export and import of notes and
// bookmarks with notes put back by reference after the library changed.
// With TARVIX_SHOT_DIR set, the pages are also saved there as pictures.
#include "ProgramFixture.h"
#include "base/Prefs.h"
#include "bookmarks/BookmarkList.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "reader/NotesExchange.h"
#include "ui/app/PrefsWindow.h"
#include "ui/bookmarks/BookmarksWindow.h"
#include "ui/controls/OrvWebBrowser.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QScrollBar>

namespace {

class CitationsProgramTest : public ProgramFixture {
protected:
    // Hadith 13 of the built group carries references and grades in both
    // languages; hadith 14 carries hadith 13's old in-book label.
    static void GiveCitations(const std::string& Collection, bool Arabic) {
        THadithHelper* C = HadithCollManager.FindCollection(Collection);
        ASSERT_NE(C, nullptr);
        THadithCitations Cit;
        Cit.AddReference(13, "Hadith number", "13");
        Cit.AddReference(13, "In-book", "Book 39, Hadith 19");
        Cit.AddReference(13, "Arabic numbering", "3604.1");
        Cit.AddReference(14, "In-book", "Book 39, Hadith 20");
        if (Arabic) {
            Cit.AddGrade(13, "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x84\xD8\xA8\xD8\xA7\xD9\x86\xD9\x8A",
                         "\xD8\xB5\xD8\xAD\xD9\x8A\xD8\xAD");
        } else {
            Cit.AddGrade(13, "Al-Albani", "Sahih");
            Cit.AddGrade(13, "Zubair Ali Zai", "Sahih (Muslim)");
        }
        C->SetCitations(Cit);
    }
    static void SaveShot(QWidget& Window, const std::string& Name) {
        if (const char* Dir = std::getenv("TARVIX_SHOT_DIR"); Dir && *Dir)
            EXPECT_TRUE(Window.grab().save(QString::fromStdString(std::string(Dir) + "/" + Name)));
    }
    static void Shoot(TfrmMain& Main, const std::string& Name) {
        const char* Dir = std::getenv("TARVIX_SHOT_DIR");
        if (!Dir || !*Dir)
            return;
        Main.resize(1000, 720);
        QTest::qWait(300);
        // The blocks are at the foot of the page.
        Main.Browser->verticalScrollBar()->setValue(Main.Browser->verticalScrollBar()->maximum());
        QTest::qWait(100);
        SaveShot(Main, Name);
    }
    static std::string PageText(TfrmMain& Main) {
        return Main.Browser->document()->toPlainText().toStdString();
    }
};

TEST_F(CitationsProgramTest, HadithPagesShowReferencesAndGradesInBothLanguages) {
    TfrmMain& Main = Start();
    GiveCitations("Dorrel and Anvesh (English)", false);
    GiveCitations("Dorrel and Anvesh (Arabic)", true);
    struct TCase {
        std::string Collection, Shot, Grade;
    };
    const TCase Cases[] = {
        {"Dorrel and Anvesh (English)", "references-english.png", "Al-Albani: Sahih"},
        {"Dorrel and Anvesh (Arabic)", "references-arabic.png",
         "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x84\xD8\xA8\xD8\xA7\xD9\x86\xD9\x8A: "
         "\xD8\xB5\xD8\xAD\xD9\x8A\xD8\xAD"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Collection);
        Main.ChangeActiveView(C.Collection);
        Main.ShowHadith(13);
        const std::string Text = PageText(Main);
        EXPECT_NE(Text.find("References"), std::string::npos);
        EXPECT_NE(Text.find("In-book: Book 39, Hadith 19"), std::string::npos);
        EXPECT_NE(Text.find(C.Grade), std::string::npos);
        Shoot(Main, C.Shot);
        // A hadith without them has neither block.
        Main.ShowHadith(12);
        EXPECT_EQ(PageText(Main).find("References"), std::string::npos);
    }
}

TEST_F(CitationsProgramTest, CiteByChosenInThePreferencesGoesIntoCopyHadith) {
    TfrmMain& Main = Start();
    GiveCitations("Dorrel and Anvesh (English)", false);
    Main.ChangeActiveView("Dorrel and Anvesh (English)");
    Main.ShowHadith(13);
    TfrmPrefsDlg& Prefs = *Program->Prefs;
    QStringList Listed;
    QTimer::singleShot(0, &Prefs, [&] {
        for (int I = 0; I < Prefs.cbxCiteBy->count(); ++I)
            Listed << Prefs.cbxCiteBy->itemText(I);
        Prefs.cbxCiteBy->setCurrentIndex(Prefs.cbxCiteBy->findText("In-book"));
        SaveShot(Prefs, "prefs-cite-by.png");
        Prefs.btnOK->click();
    });
    Main.Links.ShowPrefs();
    EXPECT_EQ(Listed, QStringList({"Number in the collection", "Hadith number", "In-book",
                                   "Arabic numbering"}));
    EXPECT_EQ(AppPrefs.CiteBy, "In-book");
    Main.mnuiCopyHadith->trigger();
    const std::string Copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(Copied.find("Hadith 13 (In-book: Book 39, Hadith 19)"), std::string::npos) << Copied;
}

TEST_F(CitationsProgramTest, FileMenuExportsAndImportsAndNotesFollowTheirReference) {
    TfrmMain& Main = Start();
    GiveCitations("Dorrel and Anvesh (English)", false);
    Main.ChangeActiveView("Dorrel and Anvesh (English)");
    Main.ShowHadith(13);
    Main.Links.EditNote = [](const std::string&, const std::string&) {
        return std::optional<std::string>("My note");
    };
    Main.btnNoteClick();
    const std::string Key = GroupLinkKey("DORREL_ANVESH", 13);
    EXPECT_EQ(UserNotes.Reference(Key), (THadithReference{"In-book", "Book 39, Hadith 19"}));

    TTempDir Out;
    const std::string File = Out.File("mine.json");
    Main.ChooseNotesFile = [&File](bool) { return File; };
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    Main.mnuiExportNotes->trigger();
    ASSERT_TRUE(std::filesystem::exists(File));

    // Imported into an empty store: the note comes back, once.
    ASSERT_TRUE(UserNotes.SetNote(Key, ""));
    for (int Round = 0; Round < 2; ++Round) {
        TfrmMsgDlg::AnswerQueue().push_back(mrOk);
        Main.mnuiImportNotes->trigger();
    }
    EXPECT_EQ(UserNotes.Count(), 1);
    EXPECT_EQ(UserNotes.Note(Key), "My note");

    // A new import: hadith 14 carries hadith 13's reference now; the note
    // follows it and shows there.
    THadithCitations Shifted;
    Shifted.AddReference(14, "In-book", "Book 39, Hadith 19");
    HadithCollManager.FindCollection("Dorrel and Anvesh (English)")->SetCitations(Shifted);
    Main.ShowImportedCollection("Dorrel and Anvesh (English)");
    EXPECT_EQ(UserNotes.Note(Key), "");
    EXPECT_EQ(UserNotes.Note(GroupLinkKey("DORREL_ANVESH", 14)), "My note");
    Main.ShowHadith(14);
    EXPECT_NE(PageText(Main).find("My note"), std::string::npos);
}

} // namespace
