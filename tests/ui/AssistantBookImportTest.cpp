// The language assistant's "Import a hadith book (JSON)...": the book goes
// into the user's collections with the progress bar moving, its chapters
// into the category tree, and its collection is handed on to be shown.
#include "base/AppGlobals.h"
#include "base/UserFolders.h"
#include "data/Verification.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "support/FakeShell.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "ui/controls/OrvButton.h"
#include "ui/windows/AssistantWindow.h"

#include <QProgressBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The book has two chapters. Its third hadith has no idInBook, so the import drops it as "no
// number in the book".
const char* const Book = R"({"metadata": {"english": {"title": "Garden"}},
  "chapters": [{"id": 1, "english": "Intentions"}, {"id": 2, "english": "Sincerity"}],
  "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ", "english": {"text": "a"}},
              {"idInBook": 2, "chapterId": 2, "arabic": "ب", "english": {"text": "b"}},
              {"chapterId": 2, "arabic": "ج"}]})";

class AssistantBookImportTest : public ::testing::Test {
protected:
    // The globals are reset before the app and user paths point at temporary folders. The category
    // tree starts with a "Faith" line so the test can see the import append after it.
    // ShowImportedCollection and the progress bar's valueChanged signal are recorded for the tests
    // to check.
    void SetUp() override {
        ResetAppGlobals();
        ResetVerification();
        ResetHadithCollManager();
        ResetHadithCatHelper();
        SetAppPath(App.Path());
        UserDataPath = User.Path();
        HadithCatHelper.SetLines({"Faith"});
        Dlg = std::make_unique<TfrmAssistantDlg>();
        Dlg->ShowImportedCollection = [this](const std::string& Name) { Shown.push_back(Name); };
        QObject::connect(Dlg->prgImportBook, &QProgressBar::valueChanged,
                         [this](int V) { Progress.push_back(V); });
    }
    // The dialog is destroyed before the globals it uses are reset, and the resets run in the
    // reverse order of SetUp.
    void TearDown() override {
        Dlg.reset();
        ResetHadithCatHelper();
        ResetHadithCollManager();
        ResetVerification();
        ResetAppGlobals();
    }

    // TFakeShell records each message box and answers it from its Answers list.
    TFakeShell Shell;
    TTempDir App, User, Downloads;
    std::unique_ptr<TfrmAssistantDlg> Dlg;
    std::vector<std::string> Shown;
    std::vector<int> Progress;
};

TEST_F(AssistantBookImportTest, ImportsIntoTheUsersCollectionsAndShowsTheEnglishOne) {
    const std::string File = Downloads.Write("garden.json", Book);
    // ChooseBookFiles takes the place of the file dialog and returns the chosen paths.
    Dlg->ChooseBookFiles = [&] { return std::vector<std::string>{File}; };
    Dlg->btnImportBook->click();

    // The file names come from the book's title in upper case plus the language, and the chapters
    // go into the category tree.
    EXPECT_TRUE(std::filesystem::exists(User.File("GARDEN_Arabic.dbh")));
    EXPECT_TRUE(std::filesystem::exists(User.File("GARDEN_English.dbh")));
    ASSERT_EQ(HadithCollManager.CollectionCount(), 2);
    EXPECT_TRUE(HadithCollManager.GroupExists("GARDEN"));
    EXPECT_EQ(Shown, std::vector<std::string>{"Garden (English)"});
    // The chapters are added as a title line followed by tab-indented lines in the form "id.
    // name".
    EXPECT_EQ(HadithCatHelper.Lines(),
              (TStringList{"Faith", "Garden", "\t1. Intentions", "\t2. Sincerity"}));
    ASSERT_FALSE(Progress.empty());
    // The bar ends at 1000 and is hidden once the import finishes.
    EXPECT_EQ(Progress.back(), 1000);
    EXPECT_TRUE(Dlg->prgImportBook->isHidden());

    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Hadith Book Imported!");
    const std::string& Text = Shell.Messages[0].Text;
    EXPECT_NE(Text.find("Garden (English): 2 hadiths"), std::string::npos) << Text;
    // The summary names each collection's count and the dropped record.
    EXPECT_NE(Text.find("hadith record 3: no number in the book"), std::string::npos) << Text;

    // Importing it again asks first: No keeps the files as they are, Yes
    // replaces them and adds no second branch.
    const std::string Arabic = User.Read("GARDEN_Arabic.dbh");
    // Overwriting the file with "kept" shows whether answering No touches the existing files.
    User.Write("GARDEN_Arabic.dbh", "kept");
    Shell.Messages.clear();
    // No is answered to "Book Already Installed", so that question is the only message and the
    // file keeps "kept".
    Shell.Answers = {mrNo};
    Dlg->btnImportBook->click();
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Book Already Installed");
    EXPECT_EQ(Shell.Messages[0].Buttons, mbsYesNo);
    EXPECT_EQ(User.Read("GARDEN_Arabic.dbh"), "kept");
    EXPECT_TRUE(Dlg->prgImportBook->isHidden());
    EXPECT_TRUE(Dlg->btnImportBook->isEnabled());

    Shell.Messages.clear();
    Shell.Answers = {mrYes};
    Dlg->btnImportBook->click();
    // After Yes there are two messages: the question, then the import summary. The file gets back
    // its first-import content, with no extra collections or tree lines.
    ASSERT_EQ(Shell.Messages.size(), 2u);
    EXPECT_EQ(Shell.Messages[1].Heading, "Hadith Book Imported!");
    EXPECT_EQ(User.Read("GARDEN_Arabic.dbh"), Arabic);
    EXPECT_EQ(HadithCollManager.CollectionCount(), 2);
    EXPECT_EQ(HadithCatHelper.Lines().size(), 4u);
}

TEST_F(AssistantBookImportTest, TheFirstImportOnANewAccountMakesTheUsersFolder) {
    // A home folder with nothing in it, not even .local/share, and no XDG
    // variables: the user's folder comes from HOME alone.
    TTempDir Home;
    // HOME is set to the temporary folder's path less its last character.
    TScopedEnv HomeEnv("HOME", Home.Path().substr(0, Home.Path().size() - 1));
    TScopedEnv DataEnv("XDG_DATA_HOME", "");
    // TScopedEnv keeps the variable to restore it later. unsetenv then removes it, since an empty
    // value is not the same as an unset variable.
    unsetenv("XDG_DATA_HOME");
    // Clearing the path set in SetUp makes the folder come from the environment.
    UserDataPath.clear();
    SetUserFoldersFromEnvironment();
    const std::string Folder = Home.File(".local/share/Tarvix/");
    ASSERT_EQ(UserDataFolder(), Folder);
    // The folder does not exist yet, so the import itself must create .local/share/Tarvix/.
    ASSERT_FALSE(std::filesystem::exists(Home.File(".local")));

    // The file is named forty.json, but the output names come from the book's title "Garden", not
    // from the file name.
    const std::string File = Downloads.Write("forty.json", Book);
    Dlg->ChooseBookFiles = [&] { return std::vector<std::string>{File}; };
    Dlg->btnImportBook->click();

    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Hadith Book Imported!") << Shell.Messages[0].Text;
    for (const char* Name : {"GARDEN_Arabic.dbh", "GARDEN_English.dbh", "GARDEN_Chapters.dbx"})
        EXPECT_TRUE(std::filesystem::is_regular_file(Folder + Name)) << Name;
    EXPECT_EQ(Shown, std::vector<std::string>{"Garden (English)"});
}

TEST_F(AssistantBookImportTest, ABrokenBookIsReportedAndChangesNothing) {
    const std::string File = Downloads.Write("broken.json", "{\"hadiths\": [");
    // The first click gets an empty choice, which must show nothing; the second click gets the
    // broken file.
    std::vector<std::vector<std::string>> Answers = {{}, {File}};
    size_t Asked = 0;
    Dlg->ChooseBookFiles = [&] { return Answers[Asked++]; };
    Dlg->btnImportBook->click(); // nothing chosen
    EXPECT_TRUE(Shell.Messages.empty());
    Dlg->btnImportBook->click();
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Import Failed!");
    EXPECT_NE(Shell.Messages[0].Text.find("Not valid JSON"), std::string::npos);
    EXPECT_EQ(HadithCollManager.CollectionCount(), 0);
    EXPECT_TRUE(Shown.empty());
    // An empty user folder shows that the failed import wrote no files.
    EXPECT_TRUE(std::filesystem::is_empty(User.Path()));
    EXPECT_TRUE(Dlg->btnImportBook->isEnabled());
}

TEST_F(AssistantBookImportTest, TheEditionsOfABookChosenTogetherBecomeOneGroup) {
    // Each edition has the same two hadiths and differs only in text and grade. Hadith 1 has an
    // Arabic number string and a grade, and hadith 2 has empty text.
    const auto Edition = [](const std::string& Text, const std::string& Grade) {
        return R"({"metadata": {"name": "Garden", "sections": {"0": "", "1": "Intentions"}},
          "hadiths": [{"hadithnumber": 1, "arabicnumber": "1.01", "text": ")" +
               Text + R"(", "grades": [{"name": "Grader", "grade": ")" + Grade +
               R"("}], "reference": {"book": 1, "hadith": 1}},
          {"hadithnumber": 3604.1, "text": "", "reference": {"book": 1, "hadith": 2}}]})";
    };
    // Three editions chosen together become three collections in one group, with one "Garden"
    // branch in the tree.
    const std::vector<std::string> Files = {
        Downloads.Write("ara-garden.json", Edition("نص", "صحيح")),
        Downloads.Write("eng-garden.json", Edition("text", "Sahih")),
        Downloads.Write("ind-garden.json", Edition("teks", "Shahih"))};
    Dlg->ChooseBookFiles = [&] { return Files; };
    Dlg->btnImportBook->click();

    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Heading, "Hadith Book Imported!") << Shell.Messages[0].Text;
    EXPECT_NE(Shell.Messages[0].Text.find("Garden (Indonesian): 2 hadiths (1 without Indonesian "
                                          "text)"),
              std::string::npos)
        << Shell.Messages[0].Text;
    ASSERT_EQ(HadithCollManager.CollectionCount(), 3);
    EXPECT_EQ(Shown, std::vector<std::string>{"Garden (English)"});
    // Section "0" has an empty name, and only "1. Intentions" is added.
    EXPECT_EQ(HadithCatHelper.Lines(), (TStringList{"Faith", "Garden", "\t1. Intentions"}));
    ASSERT_FALSE(Progress.empty());
    // With three files, the progress values never go back, and the last one is 1000.
    EXPECT_TRUE(std::is_sorted(Progress.begin(), Progress.end()));
    EXPECT_EQ(Progress.back(), 1000);
    const THadithHelper* Indonesian = HadithCollManager.FindCollection("Garden (Indonesian)");
    ASSERT_TRUE(Indonesian);
    // Each collection keeps its own citations. Indonesian hadith 2 keeps the label "3604.1", and
    // hadith 1 has the Indonesian edition's own grade.
    EXPECT_EQ(Indonesian->Citations().LabelOf(2, "Number in the book"), "3604.1");
    EXPECT_EQ(Indonesian->Citations().GradesOf(1),
              (std::vector<THadithGrade>{{"Grader", "Shahih"}}));
}

} // namespace
