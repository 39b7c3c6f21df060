// The tree item store: reading and writing indented lines, navigation, and
// the enciphered store of one file.
#include "base/AppGlobals.h"
#include "data/LineCipher.h"
#include "base/TxError.h"
#include "scripture/BasicTreeManager.h"
#include "scripture/QuranIndexHelper.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Walks the store in depth-first order through NextItem, starting from FirstItem, and collects
// each item's text.
std::vector<std::string> Texts(const TOrvTreeItems& Store) {
    std::vector<std::string> Result;
    for (TOrvTreeItem* Item = Store.FirstItem(); Item; Item = Item->NextItem())
        Result.push_back(Item->Text);
    return Result;
}

} // namespace

// The count of leading blanks gives an item's level. Its parent is the nearest earlier item one
// level up: C, at level 2, goes under B.
TEST(TreeStore, LoadsIndentedLinesAndSavesThemBack) {
    const TStringList Lines = {"A", " B", "  C", " D", "E"};
    TOrvTreeItems Store;
    Store.LoadFromStrings(Lines);
    ASSERT_EQ(Store.Count(), 5);
    TOrvTreeItem* A = Store.Item(0);
    TOrvTreeItem* B = Store.Item(1);
    TOrvTreeItem* C = Store.Item(2);
    TOrvTreeItem* D = Store.Item(3);
    TOrvTreeItem* E = Store.Item(4);
    EXPECT_EQ(A->Parent, nullptr);
    EXPECT_EQ(E->Parent, nullptr);
    EXPECT_EQ(B->Parent, A);
    EXPECT_EQ(D->Parent, A);
    EXPECT_EQ(C->Parent, B);
    EXPECT_EQ(C->Level(), 2);
    EXPECT_EQ(A->ChildCount(), 2);
    // IndexOfChild sees only direct children, so A's grandchild C gives -1. Child beyond the last
    // index gives null.
    EXPECT_EQ(A->IndexOfChild(D), 1);
    EXPECT_EQ(A->IndexOfChild(C), -1);
    EXPECT_EQ(A->Child(2), nullptr);
    EXPECT_EQ(B->FirstChild(), C);
    EXPECT_EQ(C->FirstChild(), nullptr);
    EXPECT_EQ(B->NextSibling(), D);
    EXPECT_EQ(D->NextSibling(), nullptr);
    EXPECT_EQ(A->NextSibling(), E);
    EXPECT_EQ(C->NextItem(), D);
    EXPECT_EQ(D->NextItem(), E);
    EXPECT_EQ(E->NextItem(), nullptr);
    EXPECT_EQ(Store.IndexOf(D), 3);

    // Saving with true replaces the list's old content with one blank per level. Saving with false
    // writes a form of 10 lines for these 5 items. A null list is accepted.
    TStringList Saved = {"old"};
    Store.SaveToStrings(&Saved, true);
    EXPECT_EQ(Saved, Lines);
    Store.SaveToStrings(&Saved, false);
    EXPECT_EQ(Saved.size(), 10u);
    Store.SaveToStrings(nullptr, true);
}

// A tab and a blank each count as one level, so "\t C", "  D" and " \tE" are all at level 2 under
// B. Saving always writes blanks.
TEST(TreeStore, TabsAndBlanksBothCountAsOneLevel) {
    TOrvTreeItems Store;
    Store.LoadFromStrings({"A", "\tB", "\t C", "  D", " \tE", "F"});
    EXPECT_EQ(Texts(Store), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(Store.Item(3)->Parent, Store.Item(1)); // D under B
    EXPECT_EQ(Store.Item(4)->Parent, Store.Item(1));
    TStringList Saved;
    Store.SaveToStrings(&Saved, true);
    EXPECT_EQ(Saved, (TStringList{"A", " B", "  C", "  D", "  E", "F"}));
}

// The first line is indented two but is placed at level 0. The next line jumps two levels beyond
// it and raises; items placed before the error stay in the store.
TEST(TreeStore, LevelJumpRaisesAndKeepsWhatWasPlaced) {
    TOrvTreeItems Store;
    try {
        Store.LoadFromStrings({"  A", "    B", "C"});
        FAIL();
    } catch (const ETxError& E) {
        EXPECT_STREQ(E.what(), "Invalid Node Level");
    }
    ASSERT_EQ(Store.Count(), 1);
    EXPECT_EQ(Store.Item(0)->Text, "A");
    EXPECT_EQ(Store.Item(0)->Level(), 0);

    // Loading clears the store first, so the count is 2, not 3. Here "   C" jumps from level 1 to
    // level 3.
    EXPECT_THROW(Store.LoadFromStrings({"A", " B", "   C"}), ETxError);
    EXPECT_EQ(Store.Count(), 2);
}

// Text after the first tab is the data text. It is kept only when CreateDataObjects is on, and
// otherwise is dropped for good when saved.
TEST(TreeStore, DataTextsOnlyWhenDataObjectsAreCreated) {
    const TStringList Lines = {"A\tx", " B\ty\tz", " C\t", "D"};
    TOrvTreeItems Plain;
    Plain.LoadFromStrings(Lines);
    EXPECT_EQ(Plain.Item(0)->Text, "A");
    EXPECT_EQ(Plain.Item(0)->Data, nullptr);
    TStringList Saved;
    Plain.SaveToStrings(&Saved, true);
    EXPECT_EQ(Saved, (TStringList{"A", " B", " C", "D"}));

    TOrvTreeItems WithData;
    WithData.CreateDataObjects = true;
    WithData.LoadFromStrings(Lines);
    ASSERT_NE(WithData.Item(0)->Data, nullptr);
    EXPECT_EQ(WithData.Item(0)->Data->Text, "x");
    ASSERT_NE(WithData.Item(1)->Data, nullptr);
    EXPECT_EQ(WithData.Item(1)->Text, "B");
    // Only the first tab splits; later tabs stay inside the data text.
    EXPECT_EQ(WithData.Item(1)->Data->Text, "y\tz");
    EXPECT_EQ(WithData.Item(2)->Data, nullptr); // empty data text
    WithData.SaveToStrings(&Saved, true);
    EXPECT_EQ(Saved, (TStringList{"A\tx", " B\ty\tz", " C", "D"}));
}

TEST(TreeStore, BuiltTreeIsWrittenDepthFirst) {
    TOrvTreeItems Store;
    // Add appends the item as the last child of its parent, or as a root when the parent is null,
    // and may take a data object. Saving writes the data after a tab.
    TOrvTreeItem* R1 = Store.Add(nullptr, "R1");
    TOrvTreeItem* R2 = Store.Add(nullptr, "R2");
    Store.Add(R1, "R1a", std::make_unique<TOrvStrObj>("data"));
    Store.Add(R2, "R2a");
    TStringList Saved;
    Store.SaveToStrings(&Saved, true);
    EXPECT_EQ(Saved, (TStringList{"R1", " R1a\tdata", "R2", " R2a"}));

    // Re-parenting moves an item; a cycle is refused.
    TOrvTreeItem* R1a = R1->FirstChild();
    R2->AddChild(R1a);
    EXPECT_EQ(R1->ChildCount(), 0);
    EXPECT_EQ(R1a->Parent, R2);
    // Both calls would create a cycle: R2 would sit under its own child, and R1a under itself.
    // Both are ignored, with no error.
    R1a->AddChild(R2);
    R1a->AddChild(R1a);
    EXPECT_EQ(R2->Parent, nullptr);
    EXPECT_EQ(R1a->ChildCount(), 0);
    Store.SaveToStrings(&Saved, true);
    // The moved item is saved in its new place: last under R2.
    EXPECT_EQ(Saved, (TStringList{"R1", "R2", " R2a", " R1a\tdata"}));

    // An empty store saves to an empty list, and IndexOf gives -1 for null.
    Store.Clear();
    EXPECT_EQ(Store.FirstItem(), nullptr);
    EXPECT_EQ(Store.IndexOf(nullptr), -1);
    Store.SaveToStrings(&Saved, true);
    EXPECT_TRUE(Saved.empty());
}

TEST(TreeStore, LineEventSeesEveryLineWithItsIndex) {
    TOrvTreeItems Store;
    std::vector<std::pair<int, bool>> Seen;
    // OnLine sees each line with its index before it is parsed on load (Encode false) and after it
    // is written on save (Encode true). The index starts again at 0 for the save. Here the load
    // turns "_B" into " B", which puts it at level 1.
    Store.OnLine = [&](TOrvDataObjManager* Sender, std::string& Line, int Index, bool Encode) {
        EXPECT_EQ(Sender, &Store);
        Seen.emplace_back(Index, Encode);
        if (!Encode)
            Line = ReplaceAll(Line, "_", " ");
    };
    Store.LoadFromStrings({"A", "_B"});
    EXPECT_EQ(Store.Item(1)->Parent, Store.Item(0));
    TStringList Saved;
    Store.SaveToStrings(&Saved, true);
    EXPECT_EQ(Seen,
              (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {0, true}, {1, true}}));
}

TEST(TreeStore, EncipheredFileRoundTrip) {
    TTempDir Dir;
    const TStringList Lines = {"Chapters", " Al-Fatiha\t1", "  The Opening", " Al-Baqara\t2",
                               "Themes"};
    // A manager built this way starts out ciphered.
    TBasicTreeManager Writer(Dir.File("Index.dbx"), 0);
    EXPECT_TRUE(Writer.Ciphered());
    Writer.CreateDataObjects = true;
    Writer.OnLine = nullptr; // load plain lines, then write enciphered
    Writer.LoadFromStrings(Lines);
    // Ciphering is switched on only after the plain lines are loaded, so it applies to the save
    // alone.
    Writer.SetCiphered(true);
    ASSERT_TRUE(Writer.SaveToFile());

    const TStringList OnDisk = TextToLines(Dir.Read("Index.dbx"));
    ASSERT_EQ(OnDisk.size(), Lines.size());
    // Each line on disk decodes with its own line index, so the cipher depends on the line's
    // position and the plain text does not appear in the file.
    for (size_t I = 0; I < Lines.size(); ++I)
        EXPECT_EQ(DecodeLine(OnDisk[I], static_cast<int>(I)), Lines[I]);
    EXPECT_EQ(Dir.Read("Index.dbx").find("Fatiha"), std::string::npos);

    TBasicTreeManager Reader(Dir.File("Index.dbx"), 0);
    Reader.CreateDataObjects = true;
    ASSERT_TRUE(Reader.LoadFromFile());
    // Switched off after loading, so the saved strings come out plain and can be compared with the
    // originals.
    Reader.SetCiphered(false);
    TStringList Saved;
    Reader.SaveToStrings(&Saved, true);
    EXPECT_EQ(Saved, Lines);

    // A missing file makes LoadFromFile return false and leaves the store empty.
    TBasicTreeManager Missing(Dir.File("none.dbx"), 0);
    EXPECT_FALSE(Missing.LoadFromFile());
    EXPECT_EQ(Missing.Count(), 0);
}

TEST(TreeStore, ScriptureIndexLivesInTheProgramFolder) {
    // TQuranIndexHelper takes its file name from the application path. The globals are reset at
    // the end so later tests see the default path.
    SetAppPath("/opt/tarvix");
    TQuranIndexHelper Index;
    EXPECT_EQ(Index.FileName, "/opt/tarvix/QIndex.dbx");
    EXPECT_EQ(Index.Value, 0);
    EXPECT_TRUE(Index.Ciphered());
    EXPECT_EQ(Index.Count(), 0);
    ResetAppGlobals();
}

TEST(TreeStore, RandomTreesRoundTripAndRandomIndentsNeverCrash) {
    // A fixed seed keeps the random trees the same on every run.
    std::mt19937 Random(7);
    for (int Round = 0; Round < 50; ++Round) {
        TOrvTreeItems Store;
        std::vector<TOrvTreeItem*> Placed;
        for (int I = 0; I < 40; ++I) {
            // About one item in four becomes a root, and about half carry data. Saving, reloading
            // with data objects on and saving again must give identical lines.
            TOrvTreeItem* Parent =
                Placed.empty() || Random() % 4 == 0 ? nullptr : Placed[Random() % Placed.size()];
            auto Data =
                Random() % 2 ? std::make_unique<TOrvStrObj>("d " + std::to_string(I)) : nullptr;
            Placed.push_back(Store.Add(Parent, "item " + std::to_string(I), std::move(Data)));
        }
        TStringList First;
        Store.SaveToStrings(&First, true);
        ASSERT_EQ(First.size(), 40u);
        TOrvTreeItems Copy;
        Copy.CreateDataObjects = true;
        Copy.LoadFromStrings(First);
        TStringList Second;
        Copy.SaveToStrings(&Second, true);
        EXPECT_EQ(Second, First);

        TStringList Noise;
        // Each noise line has 0 to 3 indent characters, all tabs or all blanks. A load may raise,
        // but only with the level error.
        for (int I = 0; I < 20; ++I)
            Noise.push_back(std::string(Random() % 4, " \t"[Random() % 2]) + "n");
        try {
            Copy.LoadFromStrings(Noise);
        } catch (const ETxError& E) {
            EXPECT_STREQ(E.what(), "Invalid Node Level");
        }
        // Whatever the failed load placed still saves as one line per item.
        TStringList Saved;
        Copy.SaveToStrings(&Saved, true);
        EXPECT_EQ(Saved.size(), static_cast<size_t>(Copy.Count()));
    }
}
