// A search run without a window: its hits and where they came from, the
// merge of the user's notes, its progress and its end when cancelled.
#include "search/SearchRun.h"

#include "SearchTestSupport.h"
#include "glossary/GlossaryHelper.h"
#include "glossary/GlossaryWriter.h"
#include "hadith/CollectionManager.h"
#include "notes/HadithNotes.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace {

// The fixture's five hadiths meet the glossary term "Hijamah" as follows: hadith 1 by the spelling
// "Hijama", hadith 2 by "Cupping" and hadith 4 by the term itself. Hadith 3 holds none, but its
// note does.
class SearchRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Coll = LoadCollection(
            Dir, TextCollection({"He had hijama done.", "Cupping is a cure.", "nothing here",
                                 "The Hijamah, then salat.", "Patience."}));
        ASSERT_TRUE(Coll);
        TGlossaryTerm Cupping;
        Cupping.Term = "Hijamah";
        Cupping.AlternateSpellings = "Hijama, Cupping";
        Cupping.Meaning = "Cupping";
        // The helper is put in the global GlossaryHelper, which TearDown resets, so later tests do
        // not see this glossary.
        const std::string File = Dir.File("Gloss.dbx");
        WriteGlossaryFile(File, {Cupping});
        // Not loaded: the run loads it when it first needs a spelling.
        GlossaryHelper = std::make_unique<TGlossaryHelper>(File, "");
        const std::string Group = Coll->CollectionID();
        // Notes are keyed by collection ID and hadith number. The note on hadith 4 repeats a text
        // hit; the note on hadith 3 is its only source.
        ASSERT_TRUE(Notes.SetNote(GroupLinkKey(Group, 3), "hijamah, in my own words"));
        ASSERT_TRUE(Notes.SetNote(GroupLinkKey(Group, 4), "hijamah again"));
    }
    void TearDown() override { ResetGlossaryHelper(); }

    // Options as the window's controls would give them.
    TSearchOptionsProvider OptionsOf(const std::string& Text, bool Spellings) {
        // The run calls this provider to read its options. With Spellings set, the glossary's
        // other spellings of Text are looked up through the run itself.
        return [this, Text, Spellings] {
            TSearchOptions O(Text, false, true);
            if (Spellings)
                O.OtherSpellings = Run.OtherSpellingsOf(Text);
            return O;
        };
    }

    TFakeShell Shell;
    TTempDir Dir;
    std::unique_ptr<THadithHelper> Coll;
    THadithNotes Notes{Dir.Path()};
    // One run object serves every case, and each call to Run starts its hit list afresh.
    TSearchRun Run;
};

TEST_F(SearchRunTest, HitsSayTheirCollectionTheSpellingAndWhetherANoteHeldTheText) {
    struct TExpected {
        int Number;
        std::string Spelling;
        bool NoteHit;
    };
    struct TCase {
        const char* Name;
        std::string Text;
        bool ScanAll, Spellings, WithNotes;
        std::vector<TExpected> Hits;
    };
    // Without spellings, Spelling stays empty. With them, each hit names the spelling that
    // matched, and that can be the typed term itself, as for hadith 4. A note hit carries no
    // spelling. Hits stay in hadith order, with the note hit of hadith 3 placed between the text
    // hits. With ScanAll false, or an empty text, nothing is found, even with notes.
    const TCase Cases[] = {
        {"text only", "Hijamah", true, false, false, {{4, "", false}}},
        {"other spellings",
         "Hijamah",
         true,
         true,
         false,
         {{1, "Hijama", false}, {2, "Cupping", false}, {4, "Hijamah", false}}},
        // Hadith 4 is found in its text and its note: the text's hit stays.
        {"notes join in order", "Hijamah", true, false, true, {{3, "", true}, {4, "", false}}},
        {"notes with spellings",
         "Hijamah",
         true,
         true,
         true,
         {{1, "Hijama", false}, {2, "Cupping", false}, {3, "", true}, {4, "Hijamah", false}}},
        {"nothing scanned", "Hijamah", false, false, true, {}},
        {"empty text", "", true, false, true, {}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Run.Options = OptionsOf(C.Text, C.Spellings);
        std::vector<int> Told;
        Run.OnHit = [&](const TSearchHit& Hit) { Told.push_back(Hit.Number); };
        // A null notes pointer keeps notes out of the search.
        Run.Run(*Coll, C.ScanAll, C.WithNotes ? &Notes : nullptr);
        EXPECT_TRUE(Run.Started());
        EXPECT_EQ(Run.ViewKey(), ViewKey(*Coll));
        ASSERT_EQ(Run.Hits().size(), C.Hits.size());
        std::vector<int> FromText;
        for (size_t I = 0; I < C.Hits.size(); ++I) {
            const TSearchHit& Hit = Run.Hits()[I];
            EXPECT_EQ(Hit.Number, C.Hits[I].Number);
            EXPECT_EQ(Hit.Spelling, C.Hits[I].Spelling);
            EXPECT_EQ(Hit.NoteHit, C.Hits[I].NoteHit);
            EXPECT_EQ(Hit.ViewKey, ViewKey(*Coll));
            EXPECT_EQ(Hit.CollectionName, Coll->CollectionName());
            if (!Hit.NoteHit)
                FromText.push_back(Hit.Number);
        }
        // Only the hits of the text are handed out while the run goes on.
        EXPECT_EQ(Told, FromText);
        // In these cases, note hits exist just when notes were given, scanning was allowed and
        // anything was found.
        EXPECT_EQ(Run.HasNoteHits(), C.WithNotes && C.ScanAll && !C.Hits.empty());
    }
}

// Entries follow the hit order: entry 0 is hadith 1, found by "Hijama", and entry 2 is the note
// hit on hadith 3. A spelling hit takes its caption from SpellingResultCaption; a note hit takes
// the plain numbered caption. Each entry carries the IgnoreMarks setting of the options.
TEST_F(SearchRunTest, ReportEntriesCarryCaptionSpellingAndFolding) {
    Run.Options = [this] {
        TSearchOptions O("Hijamah", false, true);
        O.OtherSpellings = Run.OtherSpellingsOf("Hijamah");
        O.IgnoreMarks = true;
        return O;
    };
    Run.Run(*Coll, true, &Notes);
    const std::vector<TSearchResultEntry> Entries = ReportEntries(Run.Hits());
    ASSERT_EQ(Entries.size(), 4u);
    EXPECT_EQ(Entries[0].Caption, SpellingResultCaption(1, "Hijama"));
    EXPECT_EQ(Entries[0].Spelling, "Hijama");
    EXPECT_TRUE(Entries[0].IgnoreMarks);
    EXPECT_EQ(Entries[2].Caption, SearchResultCaption(3)); // the note's hit
    EXPECT_EQ(Entries[2].Number, 3);
    EXPECT_TRUE(Entries[2].Spelling.empty());
}

TEST_F(SearchRunTest, ProgressReachesEveryHadithUnlessTheRunIsCancelled) {
    struct TCase {
        int CancelAtHit; // 0: never
        int LastReached;
        std::vector<int> Hits;
    };
    // Without a cancel, progress reaches 5 of 5, and the note of hadith 3 is merged into the hits
    // afterwards. Cancelling at the first or second hit stops the progress at that hadith and
    // leaves the hits as they were.
    const TCase Cases[] = {
        {0, 5, {1, 2, 3, 4}}, // the note of hadith 3 joins a run that ended
        {1, 1, {1}},          // no note is searched after a cancel
        {2, 2, {1, 2}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.CancelAtHit);
        Run.Options = OptionsOf("Hijamah", true);
        int Reached = 0, Total = 0, Calls = 0;
        // Progress is reported once per hadith, counting up from 1, with the total of 5 each time.
        Run.OnProgress = [&](int R, int T) {
            EXPECT_EQ(R, ++Calls);
            Reached = R;
            Total = T;
        };
        // Hits are handed out while the run is still going. The run is cancelled when the number
        // of hits so far reaches the case's threshold.
        Run.OnHit = [&](const TSearchHit&) {
            EXPECT_TRUE(Run.Running());
            if (static_cast<int>(Run.Hits().size()) == C.CancelAtHit)
                Run.Cancel();
        };
        Run.Run(*Coll, true, &Notes);
        EXPECT_FALSE(Run.Running());
        EXPECT_EQ(Run.Cancelled(), C.CancelAtHit != 0);
        EXPECT_EQ(Reached, C.LastReached);
        EXPECT_EQ(Total, 5);
        std::vector<int> Numbers;
        for (const TSearchHit& Hit : Run.Hits())
            Numbers.push_back(Hit.Number);
        EXPECT_EQ(Numbers, C.Hits);
    }
    // The next run starts afresh and keeps the texts until memory runs short.
    Run.OnHit = nullptr;
    Run.OnProgress = nullptr;
    Run.Run(*Coll, true);
    EXPECT_FALSE(Run.Cancelled());
    EXPECT_EQ(Run.Hits().size(), 3u);
    EXPECT_FALSE(Run.Memory().Empty());
    Run.ReleaseMemoryIfLow(1);
    EXPECT_TRUE(Run.Memory().Empty());
}

TEST_F(SearchRunTest, AnUnreadableGlossaryLeavesOnlyTheTypedText) {
    // A glossary file that cannot be read, and no helper at all, both give an empty list of other
    // spellings.
    GlossaryHelper = std::make_unique<TGlossaryHelper>(Dir.File("Missing.dbx"), "");
    EXPECT_TRUE(Run.OtherSpellingsOf("Hijamah").empty());
    ResetGlossaryHelper();
    EXPECT_TRUE(Run.OtherSpellingsOf("Hijama").empty());
}

} // namespace
