/*
 * Decides what the main window shows without touching a screen. It maps a tree node's data to a
 * page kind, clamps a wanted hadith number to the Active View and builds the matching status line,
 * parses a collection's category counts, and picks the collection the Active View list selects.
 * Nothing here keeps state of its own. The functions read only their arguments and the global
 * collection manager, and HadithToShow and CategoryCounts accept a null collection.
 */
#include "reader/ReaderModel.h"

#include "base/TextUtils.h"
#include "base/Translate.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"

#include <algorithm>

const char* const CollectionGroupsText = TX_TRANSLATE_NOOP(
    "TReaderModel",
    "Hadith Collections are automatically placed into the Groups in which they belong. Hadith "
    "collections belonging to the same Collection Group contain the same Hadiths, but differ in "
    "other ways such as language.\r\n\r\nFor example, both Hadith Collection [Dorrel and Anvesh "
    "(Arabic)] and Hadith Collection [Dorrel and Anvesh (English)] belong to the same Group "
    "[DORREL_ANVESH], and the latter collection is the English translation.\r\n\r\nGroups are "
    "created automatically; thus there is no need to install any additional groups.");

TPageKind PageKindOfNode(intptr_t NodeData, int DocumentCount) {
    // The two fixed data values are tested first, so they are never read as a document index.
    if (NodeData == HadithCategoriesNodeData)
        return TPageKind::Welcome;
    if (NodeData == ViewByNumberNodeData)
        return TPageKind::HadithByNumber;
    const int Index = DocumentIndexOfNodeData(NodeData);
    // Data whose index falls outside 0 to DocumentCount - 1 counts as a category.
    if (Index >= 0 && Index < DocumentCount)
        return TPageKind::Document;
    return TPageKind::Category;
}

THadithChoice HadithToShow(int Wanted, const THadithHelper* ActiveView) {
    // The default status is kept when there is no Active View or the wanted number lies within it.
    THadithChoice Choice{Wanted, TxTranslate("TReadingSession", "Viewing a Hadith by it's Number")};
    if (!ActiveView)
        return Choice;
    // max keeps the upper bound at least 1 so clamp's range stays valid for an empty view. Wanting
    // 7500 in a view of 7000 shows 7000 and says so.
    const int Count = std::max(1, ActiveView->HadithCount());
    Choice.Shown = std::clamp(Wanted, 1, Count);
    if (Choice.Shown != Wanted)
        Choice.Status = TxArgs(
            TxTranslate("TReadingSession", "There is no hadith %1 in %2: showing hadith %3"),
            {std::to_string(Wanted), ActiveView->CollectionName(), std::to_string(Choice.Shown)});
    return Choice;
}

std::vector<TCategoryCount> CategoryCounts(const THadithHelper* Collection) {
    std::vector<TCategoryCount> Counts;
    if (!Collection)
        return Counts;
    TStringList Lines;
    Collection->GetCategoryCounts(Lines, true);
    for (const std::string& Line : Lines) {
        // "path|count"; a category never holds a '|' of its own.
        const size_t Bar = Line.find('|');
        // Lines with no bar, or with a count that is not an integer, are skipped rather than
        // failing the whole list.
        if (Bar == std::string::npos)
            continue;
        const std::string Count = Line.substr(Bar + 1);
        if (IsIntegerText(Count))
            Counts.push_back({Line.substr(0, Bar), StrToInt(Count)});
    }
    return Counts;
}

std::string ActiveViewToSelect(bool Starting, bool StartedWithFile, const std::string& StartedWith,
                               const std::string& Saved) {
    // Outside start-up, the list simply follows the manager's current Active View.
    if (!Starting) {
        const THadithHelper* Active = HadithCollManager.ActiveView();
        return Active ? Active->CollectionName() : std::string();
    }
    // An installed file that was not registered after all (its font is
    // missing, say) must not stop the start-up: read as without it.
    if (StartedWithFile && HadithCollManager.FindCollection(StartedWith))
        return StartedWith;
    // The saved choice is used only while that collection is still registered.
    if (HadithCollManager.FindCollection(Saved))
        return Saved;
    if (const THadithHelper* English = HadithCollManager.EnglishModule())
        return English->CollectionName();
    return std::string();
}
