// Managing the library in the running program: removing a collection of the
// user's folder from the collections manager (refused for the program's
// own, confirmed first, the Active View chosen again as at start) and
// importing a folder of hadith books from the File menu.
#include "ProgramFixture.h"
#include "controls/TreeHelpers.h"
#include "hadith/BookImport.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "ui/controls/MsgDlg.h"
#include "ui/search/VerseQuotes.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds a small book with the given title, one chapter and two hadiths that each have Arabic and
// English text; the title is put into the JSON string as it is, so it should hold no quote or
// backslash.
std::string BookJson(const std::string& Title) {
    return R"({"metadata": {"english": {"title": ")" + Title +
           R"("}}, "chapters": [{"id": 1, "english": "Intentions"}],
  "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ", "english": {"text": "a"}},
              {"idInBook": 2, "chapterId": 1, "arabic": "ب", "english": {"text": "b"}}]})";
}

// Each test gets its own user data folder and a place to write books from, and the book import
// report is answered here so its text can be checked.
class LibraryProgramTest : public ProgramFixture {
protected:
    // Returns early when the base set-up skipped the test, before pointing the user data path at
    // the fresh temporary folder where imports and removals land.
    void SetUp() override {
        ProgramFixture::SetUp();
        if (IsSkipped())
            return;
        UserDataPath = User.File("share/Tarvix/");
    }
    // Only the book import report is handled: its text is kept in Report and the dialog accepted;
    // returning false leaves any other modal window to the fixture.
    bool AnswerModal(QWidget* Modal) override {
        if (Modal->objectName() != "frmBookImportReport")
            return false;
        if (auto* Text = Modal->findChild<QPlainTextEdit*>("memImportReport"))
            Report = Text->toPlainText().toStdString();
        qobject_cast<QDialog*>(Modal)->accept();
        return true;
    }
    // Selects a collection in the manager's tree, as a click does.
    void SelectCollection(TfrmMain& W, const std::string& Name) {
        // The manager is shown first so its tree holds the collections; the first node whose
        // caption matches is selected, and a missing name fails the test.
        W.ShowCollectionsManager();
        for (TTreeNodeRef Node : FlatNodes(*W.trvColls))
            if (W.trvColls->Caption(Node) == Name) {
                W.trvColls->Select(Node);
                return;
            }
        ADD_FAILURE() << Name << " is not in the collections tree";
    }
    // The item texts of the Active View list, which take the form "KEY::Name (Language)" in the
    // checks below.
    std::vector<std::string> ViewList(TfrmMain& W) const {
        std::vector<std::string> Keys;
        for (int I = 0; I < W.cbxHColls->count(); ++I)
            Keys.push_back(W.cbxHColls->itemText(I).toStdString());
        return Keys;
    }
    static bool Has(const std::vector<std::string>& List, const std::string& Item) {
        return std::find(List.begin(), List.end(), Item) != List.end();
    }

    TTempDir User, Export;
    std::string Report;
};

TEST_F(LibraryProgramTest, RemovingAskedForAndTheActiveViewFallsBack) {
    // Imported into the user folder before the program starts, so Garden is installed at start-up
    // like any user collection.
    const THadithBookFiles Files =
        ImportHadithBook(Export.Write("garden.json", BookJson("Garden")), UserDataPath).Files;
    TfrmMain& W = Start();
    W.Reading.SetStarting(false);
    // Garden is made the Active View so that removing it must make the view fall back.
    W.ChangeActiveView("Garden (English)");
    const std::string English = HadithCollManager.EnglishModule()->CollectionName();

    // The program's own collection: refused with a reason.
    SelectCollection(W, English);
    ASSERT_TRUE(W.btnRemoveColl->isEnabled());
    // The queued answer closes the refusal message.
    TfrmMsgDlg::AnswerQueue().push_back(mrOk);
    W.btnRemoveColl->click();
    EXPECT_EQ(Headings, std::vector<std::string>{"Cannot Remove Collection!"});
    EXPECT_NE(frmMsgDlg().lblMessage->text().toStdString().find("belongs to the installation"),
              std::string::npos);
    EXPECT_NE(HadithCollManager.FindCollection(English), nullptr);

    // No keeps it; Yes removes it at once.
    SelectCollection(W, "Garden (English)");
    // No answers the "Remove Collection?" question, so the file stays, and the question names the
    // file it would delete.
    TfrmMsgDlg::AnswerQueue().push_back(mrNo);
    W.btnRemoveColl->click();
    EXPECT_EQ(Headings.back(), "Remove Collection?");
    EXPECT_TRUE(std::filesystem::exists(Files.English));
    EXPECT_NE(frmMsgDlg().lblMessage->text().toStdString().find("GARDEN_English.dbh"),
              std::string::npos);

    // The verse index worker reads every collection: it is stopped first.
    bool Released = false;
    // The original release is kept and still called, so the wrapper only records that removal went
    // through it.
    const std::function<void()> Release = W.ReleaseCollections;
    ASSERT_TRUE(Release);
    W.ReleaseCollections = [&] {
        Released = true;
        Release();
    };
    // A verse index run is started so a worker is reading the collections when the removal comes.
    Program->VerseQuotes->StartIndex();
    // The search indexes are checked again, so the removed one's goes.
    int Changed = 0;
    const std::function<void()> Check = W.Links.CollectionsChanged;
    ASSERT_TRUE(Check);
    W.Links.CollectionsChanged = [&] {
        ++Changed;
        Check();
    };
    TfrmMsgDlg::AnswerQueue().push_back(mrYes);
    W.btnRemoveColl->click();
    // Three headings in all: the refusal, the question answered No and the one answered Yes, so a
    // finished removal adds no message of its own.
    EXPECT_EQ(Headings.size(), 3u);
    EXPECT_TRUE(Released);
    EXPECT_EQ(Changed, 1);
    EXPECT_FALSE(std::filesystem::exists(Files.English));
    EXPECT_TRUE(std::filesystem::exists(Files.Branch)); // the Arabic one still names it
    EXPECT_EQ(HadithCollManager.FindCollection("Garden (English)"), nullptr);
    EXPECT_FALSE(Has(ViewList(W), "GARDEN::Garden (English)"));
    EXPECT_TRUE(Has(ViewList(W), "GARDEN::Garden (Arabic)"));
    ASSERT_NE(HadithCollManager.ActiveView(), nullptr);
    // With Garden gone, the Active View falls back to the program's English module, and the list
    // shows its key.
    EXPECT_EQ(HadithCollManager.ActiveView()->CollectionName(), English);
    EXPECT_EQ(W.cbxHColls->currentText().toStdString(),
              ViewKey(*HadithCollManager.EnglishModule()));
    for (TTreeNodeRef Node : FlatNodes(*W.trvColls))
        EXPECT_NE(W.trvColls->Caption(Node), "Garden (English)");
    // The information label is emptied, as no collection is selected any more.
    EXPECT_EQ(W.lblCollInfo->text().toStdString(), "Hadith Collection Information []");
}

TEST_F(LibraryProgramTest, AFolderImportReportsEachFileAndAsksBeforeReplacing) {
    TTempDir Books;
    Books.Write("a_garden.json", BookJson("Garden"));
    // Cut off after the opening bracket, so this file fails to parse.
    Books.Write("b_damaged.json", "{\"hadiths\": [");
    Books.Write("c_orchard.json", BookJson("Orchard"));
    TfrmMain& W = Start();
    W.Reading.SetStarting(false);
    // Stands in for the folder dialog, so the import reads the prepared folder.
    W.ChooseBookFolder = [&] { return Books.Path(); };
    ASSERT_NE(W.mnuiImportBookFolder, nullptr);
    W.mnuiImportBookFolder->trigger();

    // The report is answered by AnswerModal rather than a message box, so no heading is recorded.
    EXPECT_TRUE(Headings.empty()); // nothing was installed yet: no question
    const std::vector<std::string> Lines = [&] {
        std::vector<std::string> L;
        std::string Line;
        std::istringstream In(Report);
        while (std::getline(In, Line))
            L.push_back(Line);
        return L;
    }();
    // A summary line, then one line for each file in name order: a_garden, b_damaged, c_orchard.
    ASSERT_EQ(Lines.size(), 4u) << Report;
    EXPECT_EQ(Lines[0], "2 of 3 books imported.");
    EXPECT_EQ(Lines[1].rfind("a_garden.json: imported \"Garden\": Arabic 2 hadiths", 0), 0u);
    EXPECT_EQ(Lines[2].rfind("b_damaged.json: not imported: Not valid JSON", 0), 0u) << Lines[2];
    EXPECT_EQ(Lines[3].rfind("c_orchard.json: imported \"Orchard\"", 0), 0u);
    EXPECT_NE(HadithCollManager.FindCollection("Garden (English)"), nullptr);
    EXPECT_TRUE(Has(ViewList(W), "ORCHARD::Orchard (English)"));
    // The last book imported, Orchard, becomes the Active View.
    EXPECT_EQ(HadithCollManager.ActiveView()->CollectionName(), "Orchard (English)");
    EXPECT_NE(FindNodeByPath(*W.trvHadithCat, "Hadith Categories>Orchard", ">"), nullptr);

    // Chosen again as files: each book installed already is asked about.
    const std::string Garden = User.Read("share/Tarvix/GARDEN_Arabic.dbh");
    User.Write("share/Tarvix/ORCHARD_Arabic.dbh", "kept");
    W.ChooseBookFiles = [&] {
        return std::vector<std::string>{Books.File("a_garden.json"), Books.File("c_orchard.json")};
    };
    // Answers in file order: Yes replaces Garden, No keeps Orchard's hand-written file.
    TfrmMsgDlg::AnswerQueue() = {mrYes, mrNo};
    W.mnuiImportBooks->trigger();
    EXPECT_EQ(Headings,
              (std::vector<std::string>{"Book Already Installed", "Book Already Installed"}));
    EXPECT_EQ(User.Read("share/Tarvix/ORCHARD_Arabic.dbh"), "kept");
    EXPECT_EQ(User.Read("share/Tarvix/GARDEN_Arabic.dbh"), Garden);
    EXPECT_NE(Report.find("1 of 2 books imported."), std::string::npos) << Report;
    EXPECT_NE(Report.find("c_orchard.json: not imported: \"Orchard\" is installed already and "
                          "was not replaced"),
              std::string::npos)
        << Report;
}

} // namespace
