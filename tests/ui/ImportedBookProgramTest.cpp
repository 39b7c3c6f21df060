// An imported hadith book in the whole program: handed over to the running
// window as a collection file, it comes with its chapter file, and at the
// next start its chapters are in the category tree in the book's order and
// its pages read well.
#include "ProgramFixture.h"
#include "base/ProgramState.h"
#include "controls/TreeHelpers.h"
#include "hadith/BookImport.h"
#include "hadith/CollectionManager.h"
#include "reader/PageBuilder.h"
#include "ui/app/ProgramRequests.h"
#include "ui/controls/MsgDlg.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Chapter 0 listed last, as some public books list it; hadith 2 without
// English text, hadith 3 without Arabic text.
const char* const Book = R"({
  "metadata": {"english": {"title": "Muwatta Malik", "author": "Imam Malik"}},
  "chapters": [{"id": 1, "english": "The Book of Prayer"},
               {"id": 2, "english": "The Book of Fasting"},
               {"id": 0, "english": "The Book of Miscellany"}],
  "hadiths": [
    {"idInBook": 1, "chapterId": 0, "arabic": "نص", "english": {"narrator": "Narrated A:",
     "text": "The first line\nwraps by hand.\n\nA paragraph of its own."}},
    {"idInBook": 2, "chapterId": 1, "arabic": "نص ثان", "english": {"narrator": "", "text": ""}},
    {"idInBook": 3, "chapterId": 2, "arabic": "", "english": {"text": "English only"}}]})";

class ImportedBookProgramTest : public ProgramFixture {
protected:
    void Restart() {
        Program.reset();
        ResetProgramState();
        SetAppPath(App.Path(), "tarvix");
        UserDataPath = UserFolder();
        Start();
    }
    std::string UserFolder() const { return User.File("share/Tarvix/"); }

    TTempDir User, Export;
};

TEST_F(ImportedBookProgramTest, AHandedOverCollectionBringsItsChaptersAlong) {
    const THadithBookImport Imported =
        ImportHadithBook(Export.Write("muwatta.json", Book), Export.Path());
    UserDataPath = UserFolder(); // not made yet: a new account
    Start();
    Program->Main->Reading.SetStarting(false); // as after the start-up timers
    TProgramRequests Requests(*Program);
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    Requests.Add(QString::fromStdString(Imported.Files.English));

    ASSERT_EQ(Headings, std::vector<std::string>{"Installation Successful!"});
    const std::string Message = frmMsgDlg().lblMessage->text().toStdString();
    EXPECT_NE(Message.find("To view the Collection you must *Restart* Tarvix."), std::string::npos)
        << Message;
    EXPECT_NE(Message.find("MUWATTA_MALIK_English.dbh"), std::string::npos) << Message;
    EXPECT_NE(Message.find("MUWATTA_MALIK_Chapters.dbx"), std::string::npos) << Message;
    EXPECT_TRUE(std::filesystem::exists(UserFolder() + "MUWATTA_MALIK_Chapters.dbx"));

    Restart();
    TfrmMain& W = *Program->Main;
    TTreeNodeRef Top = FindNodeByPath(*W.trvHadithCat, "Hadith Categories>Muwatta Malik", ">");
    ASSERT_NE(Top, nullptr);
    std::vector<std::string> Chapters;
    for (int i = 0; i < W.trvHadithCat->ChildCount(Top); ++i)
        Chapters.push_back(W.trvHadithCat->Caption(W.trvHadithCat->Child(Top, i)));
    EXPECT_EQ(Chapters,
              (std::vector<std::string>{"0. The Book of Miscellany", "1. The Book of Prayer",
                                        "2. The Book of Fasting"}));

    HadithCollManager.SetActiveView("Muwatta Malik (English)");
    const std::string First = BuildHadithPage(1);
    EXPECT_NE(First.find("The first line wraps by hand.<BR><BR>A paragraph of its own."),
              std::string::npos);
    EXPECT_EQ(First.find("<BR>*"), std::string::npos);
    EXPECT_NE(BuildHadithPage(2).find("No English text for this hadith in the source."),
              std::string::npos);
}

} // namespace
