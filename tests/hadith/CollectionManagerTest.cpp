/*
 * Exercises the hadith collection registry and its installer against temporary folders and a fake
 * shell that records captions, messages and pauses. The fixture resets the global state before and
 * after each test and points the program path at a fresh folder; collection files are written from
 * a TCollectionSource. The first tests cover registering, which folds duplicate names by case and
 * blanks, then lookup by "group::name" keys, groups, key lists, tree filling, folder loading with
 * damaged or font-lacking files, and verification. The install tests cover copying a chosen file
 * into the program or user folder, backup names, protected names, files already in place and
 * failed copies that must leave the folder as it was.
 */
#include "hadith/CollectionManager.h"

#include "base/AppGlobals.h"
#include "base/TxError.h"
#include "controls/MemoryTree.h"
#include "data/Verification.h"
#include "hadith/BookImport.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionWriter.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// Every source carries the same two records, two categories, one class and one information entry,
// so tests differ only by ID, name and text format.
TCollectionSource Source(const std::string& ID, const std::string& Name,
                         const std::string& TextFormat = "PLAIN") {
    TCollectionSource S;
    S.ID = ID;
    S.Name = Name;
    S.TextFormat = TextFormat;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    S.Records = {{"Chain one", "Text one"}, {"", "Text two"}};
    S.Categories = {{1, "Faith"}, {2, "Prayer"}};
    S.Classes = {{1, "Sound"}};
    S.Information = {{2, "Note"}};
    return S;
}

std::string FileText(const TCollectionSource& S) {
    return CollectionFileText(S);
}

// The file of S with one byte of its last line changed.
std::string TamperedText(const TCollectionSource& S) {
    std::string Text = FileText(S);
    // Toggling between 'A' and 'B' changes the byte whatever it held, so the file always differs
    // from what its checks expect.
    char& C = Text[Text.size() - 4];
    C = C == 'A' ? 'B' : 'A';
    return Text;
}

// A program folder with a fake shell and a fresh registry.
class CollectionManagerTest : public ::testing::Test {
protected:
    // Globals, verification state and the registry are cleared before the program path is set, so
    // no test sees state left by another; TearDown clears the same three again.
    void SetUp() override {
        ResetAppGlobals();
        ResetVerification();
        ResetHadithCollManager();
        SetAppPath(App.Path());
    }
    void TearDown() override {
        ResetHadithCollManager();
        ResetVerification();
        ResetAppGlobals();
    }

    std::string Put(const TTempDir& Dir, const std::string& FileName,
                    const TCollectionSource& S) const {
        return Dir.Write(FileName, FileText(S));
    }
    // Registers the collection of a file written into the program folder.
    THadithHelper* Register(const std::string& FileName, const TCollectionSource& S) {
        auto Collection = std::make_unique<THadithHelper>(Put(App, FileName, S));
        EXPECT_TRUE(Collection->IsValid()) << FileName << ": " << Collection->LoadError();
        return Manager.AddCollection(std::move(Collection));
    }
    // Names come back in registry order, which the load tests compare against.
    std::vector<std::string> Names() const {
        std::vector<std::string> Result;
        for (int I = 0; I < Manager.CollectionCount(); ++I)
            Result.push_back(Manager.CollectionAt(I)->CollectionName());
        return Result;
    }

    TFakeShell FakeShell;
    TTempDir App;
    THadithCollManager Manager;
};

// Runs F and returns the ETxError message it raised ("" when none).
template <typename F> std::string ErrorOf(F&& Call) {
    try {
        Call();
    } catch (const ETxError& E) {
        return E.what();
    }
    return std::string();
}

} // namespace

TEST_F(CollectionManagerTest, RegistersOncePerNameAndStartsOnTheFirst) {
    // With nothing registered the active index 0 points at no collection, so ActiveView gives
    // nullptr rather than throwing.
    EXPECT_EQ(Manager.ActiveView(), nullptr); // index 0 of an empty registry
    EXPECT_EQ(Manager.EnglishModule(), nullptr);
    EXPECT_FALSE(Manager.HasCollection(nullptr));

    THadithHelper* Arabic = Register("A.dbh", Source("DORREL_ANVESH", "Dorrel (Arabic)"));
    THadithHelper* English = Register("E.dbh", Source("DORREL_ANVESH", "Dorrel (English)"));
    ASSERT_NE(Arabic, nullptr);
    ASSERT_NE(English, nullptr);
    EXPECT_EQ(Manager.ActiveView(), Arabic);
    // With no English module set, EnglishModule falls back to the first registered collection,
    // here the Arabic one.
    EXPECT_EQ(Manager.EnglishModule(), Arabic);
    EXPECT_EQ(Manager.ArabicIndex(), 0);

    // The same name in other case and with blanks is the same collection.
    EXPECT_EQ(Register("B.dbh", Source("OTHER", " DORREL (english) ")), nullptr);
    EXPECT_EQ(Register("C.dbh", Source("DORREL_ANVESH", "Dorrel (English)")), nullptr);
    EXPECT_EQ(Names(), (TLines{"Dorrel (Arabic)", "Dorrel (English)"}));
    EXPECT_FALSE(Manager.GroupExists("OTHER"));
    EXPECT_EQ(Manager.GroupMemberCount("DORREL_ANVESH"), 2);

    // Out-of-range indexes on either side raise ETxError naming the index instead of returning
    // nullptr.
    EXPECT_EQ(ErrorOf([&] { Manager.CollectionAt(2); }), "List index out of bounds (2)");
    EXPECT_EQ(ErrorOf([&] { Manager.CollectionAt(-1); }), "List index out of bounds (-1)");
}

// The built-in modules are matched by object identity, and setting one records its index in the
// registry.
TEST_F(CollectionManagerTest, BuiltInModulesMustBeTheRegisteredObjects) {
    THadithHelper* Arabic = Register("A.dbh", Source("G", "Arabic"));
    THadithHelper* English = Register("E.dbh", Source("G", "English"));
    Manager.SetArabicModule(Arabic);
    Manager.SetEnglishModule(English);
    EXPECT_EQ(Manager.ArabicIndex(), 0);
    EXPECT_EQ(Manager.EnglishIndex(), 1);
    EXPECT_EQ(Manager.EnglishModule(), English);

    // A second object over the same file is not the registered one.
    const THadithHelper Twin(App.File("E.dbh"));
    // A refused setter still clears the earlier choice: the index drops to -1 and the module
    // getter gives nullptr.
    EXPECT_EQ(ErrorOf([&] { Manager.SetEnglishModule(&Twin); }),
              "English Hadith Module not Registered");
    EXPECT_EQ(Manager.EnglishIndex(), -1);
    EXPECT_EQ(Manager.EnglishModule(), nullptr);
    EXPECT_EQ(ErrorOf([&] { Manager.SetArabicModule(nullptr); }),
              "Arabic Hadith Module not Registered");
    EXPECT_EQ(Manager.ArabicIndex(), -1);
}

TEST_F(CollectionManagerTest, FindAndActiveViewMatchNamesAlike) {
    Register("E.dbh", Source("FENWIR", "Fenwir (English)"));
    THadithHelper* Target =
        Register("A.dbh", Source("DORREL_ANVESH", "Dorrel and Anvesh (Arabic)"));

    struct TCase {
        std::string Key;
        bool Found;  // FindCollection finds Target
        bool Active; // SetActiveView accepts it
    };
    // Keys are matched by name after trimming and ignoring case; any "group::" prefix is dropped
    // without checking it against the group.
    const TCase Cases[] = {
        {"DORREL_ANVESH::Dorrel and Anvesh (Arabic)", true, true},
        {"Dorrel and Anvesh (Arabic)", true, true},
        {"FENWIR::Dorrel and Anvesh (Arabic)", true, true}, // the prefix is not checked
        // What the start-up accepts from a settings file it can also select.
        {"DORREL AND ANVESH (ARABIC)", true, true},
        {"dorrel_anvesh::dorrel and anvesh (arabic)", true, true},
        {"  Dorrel and Anvesh (Arabic) ", true, true},
        {"Dorrel and Anvesh", false, false},
        {"DORREL_ANVESH", false, false},
        {"", false, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE("key \"" + Case.Key + "\"");
        EXPECT_EQ(Manager.FindCollection(Case.Key), Case.Found ? Target : nullptr);
        // Each case starts from Fenwir being active, so a refused key is seen to reset the active
        // index to -1 and not leave the earlier view.
        Manager.SetActiveView("Fenwir (English)");
        const std::string Error = ErrorOf([&] { Manager.SetActiveView(Case.Key); });
        if (Case.Active) {
            EXPECT_EQ(Error, "");
            EXPECT_EQ(Manager.ActiveIndex(), 1);
            EXPECT_EQ(Manager.ActiveView(), Target);
        } else {
            EXPECT_EQ(Error, "Hadith Collection Module not Registered");
            EXPECT_EQ(Manager.ActiveIndex(), -1);
            EXPECT_EQ(Manager.ActiveView(), nullptr);
        }
    }
    // IndexOfCollection trims and ignores case like the others but takes the key as a whole name,
    // so a "group::" prefix makes it miss.
    EXPECT_EQ(Manager.IndexOfCollection(" fenwir (ENGLISH)"), 0);
    EXPECT_EQ(Manager.IndexOfCollection("DORREL_ANVESH::Dorrel and Anvesh (Arabic)"), -1);
}

TEST_F(CollectionManagerTest, GroupsFollowKeysIgnoringCase) {
    THadithHelper* A = Register("1.dbh", Source("Dorrel_Anvesh", "Arabic"));
    THadithHelper* F = Register("2.dbh", Source("FENWIR", "Fenwir"));
    THadithHelper* E = Register("3.dbh", Source("DORREL_ANVESH", "English"));

    // Group IDs compare without case, so "Dorrel_Anvesh" and "DORREL_ANVESH" form one group whose
    // members follow registration order.
    ASSERT_EQ(Manager.GroupCount(), 2);
    EXPECT_EQ(Manager.GroupAt(0), "Dorrel_Anvesh"); // spelled as first seen
    EXPECT_EQ(Manager.GroupAt(1), "FENWIR");
    EXPECT_EQ(ErrorOf([&] { Manager.GroupAt(2); }), "List index out of bounds (2)");
    EXPECT_TRUE(Manager.GroupExists("dorrel_anvesh"));
    EXPECT_EQ(Manager.GroupMemberCount("DORREL_ANVESH"), 2);
    EXPECT_EQ(Manager.GroupMember("dorrel_ANVESH", 0), A);
    EXPECT_EQ(Manager.GroupMember("DORREL_ANVESH", 1), E);
    EXPECT_EQ(Manager.GroupMember("FENWIR", 0), F);
    // GroupMember answers nullptr for a bad index or unknown group instead of raising, unlike
    // GroupAt.
    EXPECT_EQ(Manager.GroupMember("FENWIR", 1), nullptr);
    EXPECT_EQ(Manager.GroupMember("FENWIR", -1), nullptr);
    EXPECT_EQ(Manager.GroupMember("NOPE", 0), nullptr);
    EXPECT_EQ(Manager.GroupMemberCount("NOPE"), 0);

    // Adding a member twice leaves the count unchanged.
    Manager.AddToGroup(E); // already a member
    EXPECT_EQ(Manager.GroupMemberCount("DORREL_ANVESH"), 2);
}

TEST_F(CollectionManagerTest, ListsViewKeysGroupByGroup) {
    Register("1.dbh", Source("G1", "Plain One"));
    Register("2.dbh", Source("G2", "Code Page", "CODEPAGE[1256]"));
    Register("3.dbh", Source("G2", "Entities", "NCR"));
    Register("4.dbh", Source("g1", "Plain Two", " plain "));
    Register("5.dbh", Source("G2", "Plain Three"));

    // Keys start with "stale" to show that both listings clear the list before filling it.
    TLines Keys{"stale"};
    Manager.ListViewKeys(Keys);
    // Keys follow group order, then member order within each group, and each key uses the
    // collection's own spelling of its ID ("g1").
    EXPECT_EQ(Keys, (TLines{"G1::Plain One", "g1::Plain Two", "G2::Code Page", "G2::Entities",
                            "G2::Plain Three"}));
    Manager.ListPlainViewKeys(Keys);
    // Only PLAIN collections are kept, and the format is compared trimmed and without case, so "
    // plain " counts.
    EXPECT_EQ(Keys, (TLines{"G1::Plain One", "g1::Plain Two", "G2::Plain Three"}));
}

TEST_F(CollectionManagerTest, FillsTheCollectionTreeWithOrWithoutGroups) {
    Register("1.dbh", Source("G1", "One"));
    Register("2.dbh", Source("G2", "Two"));
    Register("3.dbh", Source("G1", "Three"));

    TMemoryTree Tree;
    Tree.AddChild(nullptr, "old node");
    Manager.FillCollectionTree(Tree, true);
    // Group nodes carry data -1 and are expanded, collections carry 1; the old node is cleared
    // first.
    EXPECT_EQ(Tree.Dump(), "G1 [-1]\n  One [1]\n  Three [1]\nG2 [-1]\n  Two [1]\n");
    EXPECT_TRUE(TMemoryTree::AsNode(Tree.Child(nullptr, 0))->Expanded);

    Manager.FillCollectionTree(Tree, false);
    // Without groups the collections still appear in group order, so "Three" comes before "Two".
    EXPECT_EQ(Tree.Dump(), "One [1]\nThree [1]\nTwo [1]\n");
}

// Built-in collections registered before loading keep the first places; a name already seen is
// dropped without being listed as damaged.
TEST_F(CollectionManagerTest, LoadsTheFolderAndListsDamagedFiles) {
    // The built-in collections are registered before the folder is read.
    Register("Builtin_Arabic.dbh", Source("DA", "Built-in Arabic"));
    Register("Builtin_English.dbh", Source("DA", "Built-in English"));

    Put(App, "Fenwir_A.dbh", Source("FENWIR", "Fenwir"));
    Put(App, "Upper.DBH", Source("OTHER", "Upper Case Extension"));
    // The same name found again: dropped silently.
    Put(App, "Fenwir_B.dbh", Source("FENWIR", "FENWIR"));
    App.Write("Garbage.dbh", "not a collection\r\n");
    std::string Cut = FileText(Source("X", "Cut short"));
    App.Write("Cut.dbh", Cut.substr(0, Cut.size() - 40));
    App.Write("Tampered.dbh", TamperedText(Source("X", "Tampered")));
    App.Write("Empty.dbh", "");
    // Not ordinary collection files: left alone.
    Put(App, ".Hidden.dbh", Source("H", "Hidden"));
    Put(App, "Other.txt", Source("T", "Text"));
    // A folder with the collection extension must be skipped rather than read as a file.
    ASSERT_EQ(::mkdir(App.File("Folder.dbh").c_str(), 0755), 0);

    Manager.LoadCollections();
    EXPECT_EQ(Names(),
              (TLines{"Built-in Arabic", "Built-in English", "Fenwir", "Upper Case Extension"}));
    // Damaged files are listed by bare file name; hidden files, other extensions and the folder
    // are absent from both lists.
    EXPECT_EQ(Manager.BadCollections(),
              (TLines{"Cut.dbh", "Empty.dbh", "Garbage.dbh", "Tampered.dbh"}));
    EXPECT_TRUE(Manager.MissingFontCollections().empty());
    ASSERT_FALSE(FakeShell.Captions.empty());
    // Loading leaves "Loading..." as the last caption and shows no message.
    EXPECT_EQ(FakeShell.Captions.back(), "Loading...");
    EXPECT_TRUE(FakeShell.Messages.empty());
}

TEST_F(CollectionManagerTest, CollectionsNeedingAMissingFontAreNotedInsteadOfRegistered) {
    Put(App, "A.dbh", Source("G", "Needs a font"));
    Put(App, "B.dbh", Source("G", "Shown"));
    // A nonempty note keeps the collection out of the registry and records the note; an empty note
    // lets it register.
    Manager.MissingFontNote = [](const THadithHelper& Collection) {
        return Collection.CollectionName() == "Needs a font" ? std::string("Needs a font: Verdana")
                                                             : std::string();
    };
    Manager.LoadCollections();
    EXPECT_EQ(Names(), (TLines{"Shown"}));
    EXPECT_EQ(Manager.MissingFontCollections(), (TLines{"Needs a font: Verdana"}));
    EXPECT_TRUE(Manager.BadCollections().empty());
}

// After a failed verification loading stops before any file is read, so even the damaged file goes
// unlisted.
TEST_F(CollectionManagerTest, LoadsNothingAfterAFailedVerification) {
    Put(App, "A.dbh", Source("G", "A"));
    App.Write("Bad.dbh", "x");
    VerificationHasFailed = true;
    Manager.LoadCollections();
    EXPECT_EQ(Manager.CollectionCount(), 0);
    EXPECT_TRUE(Manager.BadCollections().empty());
}

TEST_F(CollectionManagerTest, VerifiesEveryCollectionWithAPauseAfterEach) {
    Register("A.dbh", Source("G", "A"));
    Register("B.dbh", Source("G", "B"));
    EXPECT_EQ(Manager.GetModuleName(), "Hadith Collection Modules");
    EXPECT_TRUE(Manager.Verify());
    // One 200 ms pause is taken after each of the two collections.
    EXPECT_EQ(FakeShell.Pauses, (std::vector<int>{200, 200}));
}

TEST_F(CollectionManagerTest, ResetEmptiesTheGlobalRegistry) {
    HadithCollManager.AddCollection(
        std::make_unique<THadithHelper>(Put(App, "A.dbh", Source("G", "A"))));
    HadithCollManager.SetActiveView("A");
    ProbedCollectionName = "A";
    ResetHadithCollManager();
    EXPECT_EQ(HadithCollManager.CollectionCount(), 0);
    EXPECT_EQ(HadithCollManager.GroupCount(), 0);
    // After the reset the active index is 0 again, as in a new registry, and the probed name is
    // emptied.
    EXPECT_EQ(HadithCollManager.ActiveIndex(), 0);
    EXPECT_EQ(ProbedCollectionName, "");
}

// ---- installing ------------------------------------------------------------

namespace {

// The install messages are compared whole, so these texts must match character for character.
const std::string InvalidText =
    "Collection file is Invalid. It may have been damaged, please obtain another copy and try "
    "again.\r\n\r\nIf you downloaded the file, try re-downloading and installing it "
    "again.\r\n\r\nIf this problems persists, please contact Velorin.";
const std::string RestartText =
    "Your new Hadith Collection has been installed!\r\n\r\nTo view the Collection you must "
    "*Restart* Tarvix.";
const std::string StartedText =
    "Your new Hadith Collection has been installed!\r\n\r\nNote: The \"Collections\" manager "
    "and \"Language Assistant\" provide powerful features that you can use with your new "
    "Hadith collection.";
const std::string FailedText =
    "There was an error installing the collection. This error is most likely to be caused by "
    "file attributes or permissions of files in your Tarvix program folder\r\n\r\nNote: You can "
    "also install Hadith collections by copying the Hadith file (*.dbh) to your Tarvix folder.";

} // namespace

class CollectionInstallTest : public CollectionManagerTest {
protected:
    // The one message the install showed.
    TRecordedMessage Only() const {
        EXPECT_EQ(FakeShell.Messages.size(), 1u);
        if (FakeShell.Messages.empty())
            return {};
        const TRecordedMessage& M = FakeShell.Messages.front();
        EXPECT_EQ(M.Height, MsgHeightSmall);
        EXPECT_EQ(M.Buttons, mbsOK);
        return M;
    }
    // Files of the program folder, sorted.
    TLines AppFiles() const {
        TLines Files;
        // The "*" pattern with faAnyFile lists every entry of the program folder, which shows
        // leftover temporaries too.
        ListFolder(App.Path() + "*", faAnyFile, Files);
        return Files;
    }

    TTempDir Downloads;
};

TEST_F(CollectionInstallTest, InstallsANewFile) {
    const std::string Bytes = FileText(Source("NEW", "New Collection"));
    const std::string File = Downloads.Write("New.dbh", Bytes);
    Manager.InstallCollection(File);

    const TRecordedMessage M = Only();
    EXPECT_EQ(M.Kind, mkInformation);
    EXPECT_EQ(M.Heading, "Installation Successful!");
    EXPECT_EQ(M.Text, RestartText + "\r\n\r\nInstalled into " +
                          WithoutTrailingBackslash(App.Path()) + ":\r\nNew.dbh");
    EXPECT_EQ(App.Read("New.dbh"), Bytes);
    // The copy leaves no temporary file beside the installed one.
    EXPECT_EQ(AppFiles(), (TLines{"New.dbh"})); // no temporary left behind
    EXPECT_EQ(ProbedCollectionName, "New Collection");
    // Installing only copies and probes the name; the collection is not registered until the
    // folder is loaded again.
    EXPECT_EQ(Manager.CollectionCount(), 0); // loaded only at the next start
    EXPECT_EQ(Downloads.Read("New.dbh"), Bytes);
}

TEST_F(CollectionInstallTest, StartedWithAFileAnnouncesTheCollection) {
    StartedWithFile = true;
    AppTitle = "Reader";
    Manager.InstallCollection(Put(Downloads, "New.dbh", Source("NEW", "Started")));
    const TRecordedMessage M = Only();
    EXPECT_EQ(M.Heading, "Installation Successful!");
    EXPECT_EQ(M.Text, StartedText + "\r\n\r\nInstalled into " +
                          WithoutTrailingBackslash(App.Path()) + ":\r\nNew.dbh");
    // A successful install keeps StartedWithFile set, unlike the failing ones below, and picks the
    // announcement text.
    EXPECT_TRUE(StartedWithFile);
    EXPECT_EQ(ProbedCollectionName, "Started");
}

// An imported book gives an English and an Arabic collection plus a chapter file; the install must
// carry the chapter file along only when it sits beside the collection and matches it.
TEST_F(CollectionInstallTest, BringsTheChapterFileOfAnImportedBookAlong) {
    const char* const Book = R"({"metadata": {"english": {"title": "Muwatta"}},
      "chapters": [{"id": 1, "english": "Prayer"}],
      "hadiths": [{"idInBook": 1, "chapterId": 1, "arabic": "أ", "english": {"text": "a"}}]})";
    // What each case does to the chapter file beside the collection, and
    // what the message then says after the list of installed files.
    struct TCase {
        const char* Name;
        std::function<void(const std::string& ChapterFile)> Change;
        std::string Listed;
        std::string Note;
    };
    const TCase Cases[] = {
        {"beside it", [](const std::string&) {}, "MUWATTA_English.dbh\r\nMUWATTA_Chapters.dbx", ""},
        {"missing", [](const std::string& F) { std::remove(F.c_str()); }, "MUWATTA_English.dbh",
         "The chapter file MUWATTA_Chapters.dbx was not installed: it is not beside the "
         "collection file."},
        {"altered", [](const std::string& F) { std::ofstream(F, std::ios::app) << "AAAA\r\n"; },
         "MUWATTA_English.dbh", "was not installed: it does not match the collection"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeShell.Messages.clear();
        ResetHadithCatHelper();
        Manager.Clear();
        // A new account: not even the user's folder is there yet.
        TTempDir Home, Export;
        // The user folder does not exist yet, so the install has to create it before copying.
        UserDataPath = Home.File("share/Tarvix/");
        const THadithBookImport I =
            ImportHadithBook(Export.Write("muwatta.json", Book), Export.Path());
        C.Change(I.Files.Branch);
        Manager.InstallCollection(I.Files.English);

        const TRecordedMessage M = Only();
        EXPECT_EQ(M.Heading, "Installation Successful!");
        // The message as specified, then what was installed.
        EXPECT_EQ(M.Text.rfind(RestartText + "\r\n\r\nInstalled into " + Home.File("share/Tarvix") +
                                   ":\r\n" + C.Listed,
                               0),
                  0u)
            << M.Text;
        if (!C.Note.empty())
            EXPECT_NE(M.Text.find(C.Note), std::string::npos) << M.Text;
        // The chapter file reaches the user folder exactly in the case that has no note.
        EXPECT_EQ(std::filesystem::exists(UserDataPath + "MUWATTA_Chapters.dbx"), C.Note.empty());

        // The book's other collection finds the same file in place: no
        // backup of it is made.
        FakeShell.Messages.clear();
        Manager.InstallCollection(I.Files.Arabic);
        // Each case's message names the chapter file, either listed or in its note.
        EXPECT_NE(Only().Text.find("MUWATTA_Chapters.dbx"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(UserDataPath + "MUWATTA_Chapters.bak"));

        // At the next start the book is in the tree with its chapters.
        Manager.LoadCollections();
        ASSERT_EQ(Manager.CollectionCount(), 2);
        // AddBookBranches gives one book branch only when the chapter file was installed.
        EXPECT_EQ(AddBookBranches(HadithCatHelper, Manager), C.Note.empty() ? 1 : 0);
    }
    ResetHadithCatHelper();
}

TEST_F(CollectionInstallTest, RefusesMissingAndInvalidFiles) {
    struct TCase {
        std::string Name;
        // With empty bytes the path is only built, so the file stays missing.
        std::string Bytes; // nothing written when empty
        std::string Heading;
        std::string Text;
    };
    const std::string Tampered = TamperedText(Source("X", "Tampered"));
    const TCase Cases[] = {
        {"Missing.dbh", "", "Collection file Missing!",
         "Cannot find the file you selected. Please try again."},
        {"Garbage.dbh", "no collection here", "Translation is Invalid!", InvalidText},
        {"Tampered.dbh", Tampered, "Translation is Invalid!", InvalidText},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeShell.Messages.clear();
        // StartedWithFile and the probed name are set before each install so the checks show a
        // refusal clears the flag and leaves the name alone.
        StartedWithFile = true;
        ProbedCollectionName = "Before";
        const std::string File =
            Case.Bytes.empty() ? Downloads.File(Case.Name) : Downloads.Write(Case.Name, Case.Bytes);
        Manager.InstallCollection(File);
        const TRecordedMessage M = Only();
        EXPECT_EQ(M.Kind, mkError);
        EXPECT_EQ(M.Heading, Case.Heading);
        EXPECT_EQ(M.Text, Case.Text);
        EXPECT_FALSE(StartedWithFile);
        EXPECT_EQ(ProbedCollectionName, "Before");
        EXPECT_TRUE(AppFiles().empty());
    }
    // A folder is not a collection file.
    FakeShell.Messages.clear();
    // A folder path is reported as a missing file, not as an invalid one.
    Manager.InstallCollection(Downloads.Path());
    EXPECT_EQ(Only().Heading, "Collection file Missing!");
}

TEST_F(CollectionInstallTest, TheInstalledFileItselfIsAlreadyInstalled) {
    const std::string Bytes = FileText(Source("G", "Installed"));
    const std::string Installed = App.Write("Installed.dbh", Bytes);
    ASSERT_EQ(::symlink(Installed.c_str(), Downloads.File("Installed.dbh").c_str()), 0);
    // The same file under its own name, another spelling, or a link that
    // would be copied onto itself.
    const TLines Paths{Installed, App.Path() + "./Installed.dbh", Downloads.File("Installed.dbh")};
    for (const std::string& Path : Paths) {
        SCOPED_TRACE(Path);
        FakeShell.Messages.clear();
        Manager.InstallCollection(Path);
        const TRecordedMessage M = Only();
        EXPECT_EQ(M.Kind, mkWarning);
        EXPECT_EQ(M.Heading, "Already Installed!");
        EXPECT_EQ(M.Text, "This Collection is already installed!");
        // The warning path leaves the installed bytes and the folder listing unchanged.
        EXPECT_EQ(App.Read("Installed.dbh"), Bytes);
        EXPECT_EQ(AppFiles(), (TLines{"Installed.dbh"}));
    }
}

TEST_F(CollectionInstallTest, AFolderNamedLikeTheProgramFolderIsAnotherFolder) {
    // Folder names are compared as the file system sees them: "PROG" is a different folder from
    // the program's "prog", so its file is copied in.
    SetAppPath(App.File("prog"));
    ASSERT_EQ(::mkdir(App.File("prog").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(App.File("PROG").c_str(), 0755), 0);
    const std::string Bytes = FileText(Source("G", "Elsewhere"));
    Manager.InstallCollection(App.Write("PROG/Coll.dbh", Bytes));
    EXPECT_EQ(Only().Heading, "Installation Successful!");
    EXPECT_EQ(App.Read("prog/Coll.dbh"), Bytes);
}

TEST_F(CollectionInstallTest, KeepsTheFormerFileAsBackup) {
    struct TCase {
        std::string Name;
        std::string Backup;
    };
    // The backup takes the name before the first dot plus ".bak" unless that name is the target,
    // the bookmarks backup or a backup of another collection; then the full name plus ".bak" is
    // used.
    const TCase Cases[] = {
        {"Coll.dbh", "Coll.bak"}, // the name up to its first dot
        // Coll.dbh keeps its backup under Coll.bak: another name is used.
        {"Coll.v2.dbh", "Coll.v2.dbh.bak"},
        {"NoDot", ".bak"},
        {"Old.bak", "Old.bak.bak"},             // never the target itself
        {"Bookmarks.dbh", "Bookmarks.dbh.bak"}, // nor the bookmarks backup
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeShell.Messages.clear();
        const std::string Old = FileText(Source("G", "Old " + Case.Name));
        const std::string New = FileText(Source("G", "New " + Case.Name));
        App.Write(Case.Name, Old);
        App.Write(Case.Backup, "older backup");
        // Read-only files are replaced all the same.
        ::chmod(App.File(Case.Name).c_str(), 0444);
        ::chmod(App.File(Case.Backup).c_str(), 0444);
        Manager.InstallCollection(Downloads.Write(Case.Name, New));
        EXPECT_EQ(Only().Heading, "Installation Successful!");
        EXPECT_EQ(App.Read(Case.Name), New);
        EXPECT_EQ(App.Read(Case.Backup), Old);
    }
    // The cases share one folder, so the listing holds each target beside its backup and nothing
    // else.
    EXPECT_EQ(AppFiles(),
              (TLines{".bak", "Bookmarks.dbh", "Bookmarks.dbh.bak", "Coll.bak", "Coll.dbh",
                      "Coll.v2.dbh", "Coll.v2.dbh.bak", "NoDot", "Old.bak", "Old.bak.bak"}));
}

TEST_F(CollectionInstallTest, ABackupBelongingToAnotherFileIsKept) {
    // A.C.dbh was replaced once and keeps its former copy as A.bak.
    App.Write("A.C.dbh", FileText(Source("G", "C")));
    App.Write("A.bak", "backup of A.C.dbh");
    App.Write("Bookmarks.bak", "the bookmarks backup");
    const std::string Old = FileText(Source("G", "Old B"));
    App.Write("A.B.dbh", Old);
    App.Write("Bookmarks.dbh", Old);
    for (const char* Name : {"A.B.dbh", "Bookmarks.dbh"})
        Manager.InstallCollection(Put(Downloads, Name, Source("G", "New B")));
    ASSERT_EQ(FakeShell.Messages.size(), 2u);
    for (const auto& M : FakeShell.Messages)
        EXPECT_EQ(M.Heading, "Installation Successful!");
    EXPECT_EQ(App.Read("A.bak"), "backup of A.C.dbh");
    EXPECT_EQ(App.Read("Bookmarks.bak"), "the bookmarks backup");
    EXPECT_EQ(App.Read("A.B.dbh.bak"), Old);
    EXPECT_EQ(App.Read("Bookmarks.dbh.bak"), Old);
}

TEST_F(CollectionInstallTest, AFailedInstallationLeavesTheProgramFolderAsItWas) {
    // A folder in the target's place cannot be replaced by the copy.
    ASSERT_EQ(::mkdir(App.File("Coll.dbh").c_str(), 0755), 0);
    App.Write("Coll.dbh/inside", "kept");
    App.Write("Coll.bak", "older backup");
    StartedWithFile = true;
    Manager.InstallCollection(Put(Downloads, "Coll.dbh", Source("G", "New")));

    const TRecordedMessage M = Only();
    // The failure message is shown as information, and StartedWithFile is cleared.
    EXPECT_EQ(M.Kind, mkInformation);
    EXPECT_EQ(M.Heading, "Installation Failed!");
    EXPECT_EQ(M.Text, FailedText);
    EXPECT_FALSE(StartedWithFile);
    EXPECT_EQ(App.Read("Coll.dbh/inside"), "kept");
    // The older backup is not overwritten when the copy fails.
    EXPECT_EQ(App.Read("Coll.bak"), "older backup");
    EXPECT_EQ(AppFiles(), (TLines{"Coll.bak", "Coll.dbh"}));
}

TEST_F(CollectionInstallTest, AFailedCopyKeepsTheInstalledFileInPlace) {
    const std::string Old = FileText(Source("G", "Old"));
    App.Write("Coll.dbh", Old);
    App.Write("Coll.bak", "older backup");
    const std::string File = Put(Downloads, "Coll.dbh", Source("G", "New"));

    // Writes stop after a few bytes, as on a full disk.
    rlimit Saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Saved), 0);
    const auto OldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Saved;
    Small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
    Manager.InstallCollection(File);
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    ::signal(SIGXFSZ, OldHandler);

    EXPECT_EQ(Only().Heading, "Installation Failed!");
    // The installed file and its earlier backup survive the failed copy untouched.
    EXPECT_EQ(App.Read("Coll.dbh"), Old);
    EXPECT_EQ(App.Read("Coll.bak"), "older backup");
    EXPECT_EQ(AppFiles(), (TLines{"Coll.bak", "Coll.dbh"}));
}

TEST_F(CollectionInstallTest, NeverTakesTheNameOfAProgramFile) {
    // Valid collections renamed after the program's own files, in any letter
    // case. (A "Bookmarks.dbh" is harmless: its backup never takes
    // Bookmarks.bak, see the backup-name tests.)
    const TLines Names = {"TxBookmarks.dbx", "gloss.DBX",          "QREMOTEAUD.dbx",
                          "tarvix",          "DorAnv_English.DBH", "tarvix.ini"};
    App.Write("TxBookmarks.dbx", "my bookmarks");
    App.Write("Bookmarks.bak", "my backup");
    for (const std::string& Name : Names) {
        SCOPED_TRACE(Name);
        FakeShell.Messages.clear();
        StartedWithFile = true;
        Manager.InstallCollection(Put(Downloads, Name, Source("G", "Renamed " + Name)));
        const TRecordedMessage M = Only();
        EXPECT_EQ(M.Kind, mkError);
        EXPECT_EQ(M.Heading, "Cannot Install Collection!");
        EXPECT_NE(M.Text.find("\"" + Name + "\""), std::string::npos) << M.Text;
        EXPECT_FALSE(StartedWithFile);
        EXPECT_EQ(AppFiles(), (TLines{"Bookmarks.bak", "TxBookmarks.dbx"}));
    }
    EXPECT_EQ(App.Read("TxBookmarks.dbx"), "my bookmarks");
    EXPECT_EQ(App.Read("Bookmarks.bak"), "my backup");
}

TEST_F(CollectionInstallTest, AChosenFileMustBeACollectionFile) {
    // InstallChosenCollection accepts only files whose extension is ".dbh"; a bare ".dbh", a file
    // without a dot and other extensions are refused.
    for (const std::string Name : {"Coll.dbx", "Coll.dbh.txt", "NoDot", ".dbh"}) {
        SCOPED_TRACE(Name);
        FakeShell.Messages.clear();
        Manager.InstallChosenCollection(Put(Downloads, Name, Source("G", "Other " + Name)));
        const TRecordedMessage M = Only();
        EXPECT_EQ(M.Kind, mkError);
        EXPECT_EQ(M.Heading, "Not a Collection File!");
        EXPECT_TRUE(AppFiles().empty());
    }
    FakeShell.Messages.clear();
    // The extension is compared without case, so "Upper.DBH" installs.
    Manager.InstallChosenCollection(Put(Downloads, "Upper.DBH", Source("G", "Upper")));
    EXPECT_EQ(Only().Heading, "Installation Successful!");
    EXPECT_EQ(AppFiles(), (TLines{"Upper.DBH"}));
}

// The program folder read-only and the user's own folder beside it.
class UserFolderCollectionTest : public CollectionInstallTest {
protected:
    // The user paths are set after the base SetUp so they are not cleared by its reset of the
    // globals; the user folder itself is not created.
    void SetUp() override {
        CollectionInstallTest::SetUp();
        SetUserPaths(User.Path() + "Tarvix", User.Path() + "cache");
    }
    std::string UserFolder() const { return User.Path() + "Tarvix/"; }
    TLines UserFiles() const {
        TLines Files;
        ListFolder(UserFolder() + "*", faAnyFile, Files);
        return Files;
    }

    TTempDir User;
};

TEST_F(UserFolderCollectionTest, LoadsTheProgramFolderThenTheUserFolder) {
    Put(App, "Shipped.dbh", Source("G", "Shipped"));
    App.Write("ShippedBad.dbh", "damaged");
    ASSERT_EQ(::mkdir(UserFolder().c_str(), 0755), 0);
    Put(User, "Tarvix/Mine.dbh", Source("G", "Mine"));
    // Named like a shipped collection: the shipped one stays, this one is
    // dropped as any duplicate is.
    Put(User, "Tarvix/Again.dbh", Source("OTHER", "SHIPPED"));
    User.Write("Tarvix/MineBad.dbh", "damaged");

    Manager.LoadCollections();
    EXPECT_EQ(Names(), (TLines{"Shipped", "Mine"}));
    EXPECT_EQ(Manager.CollectionAt(0)->FileName(), App.File("Shipped.dbh"));
    EXPECT_FALSE(Manager.GroupExists("OTHER"));
    // Damaged files are listed program folder first, then user folder; BadCollectionFiles holds
    // the same files with full paths.
    EXPECT_EQ(Manager.BadCollections(), (TLines{"ShippedBad.dbh", "MineBad.dbh"}));
    EXPECT_EQ(Manager.BadCollectionFiles(),
              (TLines{App.File("ShippedBad.dbh"), UserFolder() + "MineBad.dbh"}));
}

TEST_F(UserFolderCollectionTest, InstallsIntoTheUserFolderWithItsBackup) {
    ::chmod(App.Path().c_str(), 0555);
    const std::string Old = FileText(Source("G", "Old"));
    const std::string New = FileText(Source("G", "New"));
    Manager.InstallCollection(Downloads.Write("Coll.dbh", Old));
    EXPECT_EQ(Only().Heading, "Installation Successful!");
    FakeShell.Messages.clear();
    Manager.InstallCollection(Downloads.Write("Coll.dbh", New));
    EXPECT_EQ(Only().Heading, "Installation Successful!");
    ::chmod(App.Path().c_str(), 0755);

    EXPECT_EQ(User.Read("Tarvix/Coll.dbh"), New);
    EXPECT_EQ(User.Read("Tarvix/Coll.bak"), Old);
    EXPECT_EQ(UserFiles(), (TLines{"Coll.bak", "Coll.dbh"}));
    EXPECT_TRUE(AppFiles().empty());

    // The backup name is chosen among the user folder's files: "Coll.bak"
    // is taken by the backup of Coll.dbh.
    const std::string OldV2 = FileText(Source("G", "Old v2"));
    User.Write("Tarvix/Coll.v2.dbh", OldV2);
    FakeShell.Messages.clear();
    Manager.InstallCollection(Downloads.Write("Coll.v2.dbh", New));
    EXPECT_EQ(Only().Heading, "Installation Successful!");
    EXPECT_EQ(User.Read("Tarvix/Coll.v2.dbh.bak"), OldV2);
    EXPECT_EQ(User.Read("Tarvix/Coll.bak"), Old);
}

TEST_F(UserFolderCollectionTest, AFileOfEitherFolderIsAlreadyInstalled) {
    const std::string Bytes = FileText(Source("G", "Here"));
    ASSERT_EQ(::mkdir(UserFolder().c_str(), 0755), 0);
    // A file already in either folder counts as installed, and neither folder gains a file.
    for (const std::string& File :
         {App.Write("Shipped.dbh", Bytes), User.Write("Tarvix/Mine.dbh", Bytes)}) {
        SCOPED_TRACE(File);
        FakeShell.Messages.clear();
        Manager.InstallCollection(File);
        EXPECT_EQ(Only().Heading, "Already Installed!");
    }
    EXPECT_EQ(AppFiles(), (TLines{"Shipped.dbh"}));
    EXPECT_EQ(UserFiles(), (TLines{"Mine.dbh"}));
}
