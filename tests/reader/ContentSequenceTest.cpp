// The content sequence over the built program folder: the program's checked
// run and the tools' run create and read the same content, and the program
// registers its modules for verification in a fixed order.
#include "base/AppGlobals.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "online/RemoteAudio.h"
#include "reader/ContentLoader.h"
#include "scripture/MainDocManager.h"
#include "scripture/TransManager.h"
#include "support/BuiltContent.h"
#include "support/FakeShell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// What a run leaves in the registries, as the reader sees it.
struct TLoaded {
    std::vector<std::string> Documents;
    std::vector<std::string> Collections;
    std::string Arabic, English;
    int Categories = 0;
    bool operator==(const TLoaded& O) const {
        return Documents == O.Documents && Collections == O.Collections && Arabic == O.Arabic &&
               English == O.English && Categories == O.Categories;
    }
};

TLoaded Loaded() {
    TLoaded L;
    for (int I = 0; I < MainDocManager.DocumentCount(); ++I)
        L.Documents.push_back(MainDocManager.DocumentAt(I).Title());
    for (int I = 0; I < HadithCollManager.CollectionCount(); ++I)
        L.Collections.push_back(HadithCollManager.CollectionAt(I)->CollectionName());
    if (HadithCollManager.ArabicModule())
        L.Arabic = HadithCollManager.ArabicModule()->CollectionName();
    if (HadithCollManager.EnglishModule())
        L.English = HadithCollManager.EnglishModule()->CollectionName();
    L.Categories = static_cast<int>(HadithCatHelper.Lines().size());
    return L;
}

class ContentSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dist = BuiltProgramFolder();
        if (Dist.empty() || !std::filesystem::exists(Dist + "DorAnv_English.dbh"))
            GTEST_SKIP() << "no built content in " << Dist;
        Reset();
    }
    void TearDown() override { Reset(); }
    void Reset() {
        TransManager.Reset();
        ResetGlossaryHelper();
        ResetHadithCollManager();
        ResetMainDocManager();
        ResetHadithCatHelper();
        ResetVerification();
        ResetAppGlobals();
    }
    // The checks the program makes, with the fingerprints the files have.
    TContentChecks ProgramChecks() const {
        TContentChecks Checks;
        Checks.Program = true;
        Checks.Categories = FileFingerprint(Dist + "HIndex.dbx", 0);
        Checks.Glossary = FileFingerprint(Dist + "Gloss.dbx", 0);
        Checks.ArabicScripture = FileFingerprint(Dist + "CvModule1.dll", 0);
        Checks.EnglishScripture = FileFingerprint(Dist + "CvModule2.dll", 0);
        Checks.RemoteAudio = FileFingerprint(Dist + "QRemoteAud.dbx", 0);
        return Checks;
    }
    // The program's creation steps over Folder.
    void CreateAsProgram(const std::string& Folder, TLoadReport& Program) {
        SetAppPath(Folder);
        InitLineCipher();
        CreateContentModules(ProgramChecks(), Program);
    }

    TFakeShell Shell;
    std::string Dist;
};

} // namespace

TEST_F(ContentSequenceTest, ProgramAndToolsReadTheSameContent) {
    TLoaded ByTool;
    {
        TLoadReport Tool;
        ASSERT_TRUE(LoadProgramFolder(Dist, Tool)) << Tool.Problems.front();
        ByTool = Loaded();
    }
    EXPECT_EQ(ByTool.Documents.size(), 3u);
    EXPECT_GT(ByTool.Categories, 0);
    EXPECT_EQ(ByTool.English, "Dorrel and Anvesh (English)");
    Reset();

    TLoadReport Program;
    CreateAsProgram(Dist, Program);
    // Before the first showing only the built-in content is there.
    EXPECT_EQ(MainDocManager.DocumentCount(), 3);
    EXPECT_TRUE(HadithCatHelper.Lines().empty());
    LoadContentModules(ProgramChecks(), Program);
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_EQ(Loaded(), ByTool);
    ASSERT_NE(::GlossaryHelper, nullptr);
    EXPECT_GT(::GlossaryHelper->TermCount(), 0);

    // The order the verification window lists and checks them in.
    const std::vector<TVerifiableObject*> Want = {
        Program.AppVerify.get(), &MainDocManager,  &TransManager,
        &HadithCollManager,      &HadithCatHelper, Program.RemoteAudio.get(),
        ::GlossaryHelper.get(),
    };
    EXPECT_EQ(VerificationManager.Modules(), Want);
}

TEST_F(ContentSequenceTest, MissingBuiltInCollectionEndsTheProgramButIsSkippedByTools) {
    // A copy of the folder without the English collection.
    TTempDir Copy;
    std::filesystem::copy(Dist, Copy.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(Copy.File("DorAnv_English.dbh"));
    const std::string Folder = Copy.Path();
    {
        TLoadReport Tool;
        EXPECT_FALSE(LoadProgramFolder(Folder, Tool));
        EXPECT_NE(std::find(Tool.Problems.begin(), Tool.Problems.end(),
                            "DorAnv_English.dbh: missing, collection skipped"),
                  Tool.Problems.end());
        EXPECT_FALSE(VerificationHasFailed);
        EXPECT_EQ(HadithCollManager.ArabicModule()->CollectionName(), "Dorrel and Anvesh (Arabic)");
    }
    Reset();

    TLoadReport Program;
    CreateAsProgram(Folder, Program);
    EXPECT_TRUE(VerificationHasFailed);
    EXPECT_EQ(Shell.TerminateRequests, 1);
    // Nothing is read once the program is ending.
    LoadContentModules(ProgramChecks(), Program);
    EXPECT_TRUE(HadithCatHelper.Lines().empty());
}
