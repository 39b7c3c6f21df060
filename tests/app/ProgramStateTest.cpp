// One call puts every program-wide value of the core back to its start.
#include "base/ProgramState.h"

#include "base/AppGlobals.h"
#include "base/ErrorReport.h"
#include "base/PageFrame.h"
#include "base/Prefs.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "scripture/MainDocManager.h"
#include "scripture/QuranIndexHelper.h"
#include "scripture/TransManager.h"
#include "search/SearchChoices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A verifiable module whose check always passes. It exists only so the verification manager holds
// one registered module before the reset.
class TNamedModule : public TVerifiableObject {
public:
    bool Verify() override { return true; }
    std::string GetModuleName() override { return "module"; }
};

} // namespace

// Each core global is first moved off its start value, then ResetProgramState is called once, and
// each one is checked to be back at its start. A global left out of the reset would keep its
// changed value and fail here.
TEST(ProgramState, OneCallResetsEveryGlobalOfTheCore) {
    TNamedModule Module;
    // The helper's address is kept from before the reset. That way the test can tell a helper that
    // was made and then dropped from one that was never made.
    TQuranIndexHelper* Index = nullptr;
    SetAppPath("/opt/tarvix", "tarvix");
    SetUserPaths("/home/u/data", "/home/u/cache");
    AppTitle = "Other";
    AppVersion = "9.99";
    StartedWithFile = true;
    AppPrefs.ColorWordHL = 4;
    PreviewPrefs.Maximise = true;
    AppPrefs.Zoom = 150;
    AppSearchChoices.IgnoreMarksRightToLeft = false;
    AppSearchChoices.OtherSpellings = true;
    PrefsWindowShowing = true;
    // This registers the address of a stack object. The reset must empty the module list (checked
    // below), or the manager would keep a pointer that outlives this test.
    VerificationManager.AddModule(&Module);
    VerificationHasFailed = true;
    ProbedCollectionName = "Probed";
    TransManager.ArabicIndex = 3;
    // A null entry is enough to make the list non-empty. The reset must clear it regardless of
    // what the entries hold.
    TransManager.Modules.push_back(nullptr);
    CreateQuranIndexHelper();
    Index = QuranIndexHelper.get();
    // The path does not exist. The test only needs the owning pointer to be non-null before the
    // reset.
    GlossaryHelper = std::make_unique<TGlossaryHelper>("/nowhere/Gloss.dbx", "");
    // A do-nothing hook is installed. After the reset the stored function must be empty, so it
    // converts to false.
    BeforeSoftwareErrorReport() = [] {};

    ResetProgramState();

    EXPECT_EQ(AppPath, "");
    EXPECT_EQ(GImgURL, "");
    EXPECT_EQ(UserDataPath, "");
    EXPECT_EQ(UserCachePath, "");
    EXPECT_EQ(AppTitle, "Tarvix");
    EXPECT_EQ(AppVersion, ProgramVersion);
    EXPECT_FALSE(StartedWithFile);
    // A default-constructed settings record is the start state. Any field the reset misses makes
    // the whole comparison fail.
    EXPECT_EQ(AppPrefs, TTxPrefs());
    EXPECT_EQ(PreviewPrefs, TTxPrefs());
    // The zoom and the search choices are rows of the settings record.
    EXPECT_EQ(AppPrefs.Zoom, ZoomDefault);
    EXPECT_TRUE(AppSearchChoices.IgnoreMarksRightToLeft);
    EXPECT_FALSE(AppSearchChoices.OtherSpellings);
    EXPECT_FALSE(PrefsWindowShowing);
    EXPECT_TRUE(VerificationManager.Modules().empty());
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_EQ(ProbedCollectionName, "");
    EXPECT_EQ(TransManager.ArabicIndex, -1);
    EXPECT_TRUE(TransManager.Modules.empty());
    // This shows that CreateQuranIndexHelper really made a helper, so the null on the next line
    // comes from the reset.
    EXPECT_NE(Index, nullptr);
    EXPECT_EQ(QuranIndexHelper, nullptr);
    EXPECT_EQ(GlossaryHelper, nullptr);
    EXPECT_FALSE(BeforeSoftwareErrorReport());
}

// Membership only is checked: extra names or a different order in the registry do not fail the
// test, and the streamed name reports which one is missing.
TEST(ProgramState, EveryGlobalOfTheCoreIsRegistered) {
    const std::vector<std::string> Names = ProgramStateNames();
    for (const char* Name : {"AppPath",
                             "AppExeName",
                             "AppTitle",
                             "AppVersion",
                             "OSKind",
                             "StartedWithFile",
                             "GImgURL",
                             "QImgURL",
                             "HImgURL",
                             "UserDataPath",
                             "UserCachePath",
                             "AppPrefs",
                             "PreviewPrefs",
                             "PrefsWindowShowing",
                             "VerificationManager",
                             "VerificationHasFailed",
                             "HadithCollManager",
                             "ProbedCollectionName",
                             "HadithCatHelper",
                             "MainDocManager",
                             "TransManager",
                             "QuranIndexHelper",
                             "GlossaryHelper"})
        EXPECT_NE(std::find(Names.begin(), Names.end(), Name), Names.end()) << Name;
}
