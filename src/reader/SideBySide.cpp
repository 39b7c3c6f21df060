// The columns of a page that shows a hadith in the languages of its group.
#include "reader/SideBySide.h"

#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"

#include <algorithm>

bool ReadsRightToLeft(const THadithHelper& Collection) {
    return Collection.RightToLeftText() || SameTextTrim(Collection.TextAlign(), "RIGHT");
}

std::vector<const THadithHelper*> SideBySideColumns(const THadithHelper& Active) {
    if (!AppPrefs.SideBySide)
        return {};
    const std::string& Group = Active.CollectionID();
    std::vector<const THadithHelper*> Left{};
    std::vector<const THadithHelper*> Right{};
    (ReadsRightToLeft(Active) ? Right : Left).push_back(&Active);
    const int Count = HadithCollManager.GroupMemberCount(Group);
    for (int I = 0; I < Count; ++I) {
        const THadithHelper* C = HadithCollManager.GroupMember(Group, I);
        if (C && C != &Active && C->IsValid())
            (ReadsRightToLeft(*C) ? Right : Left).push_back(C);
    }
    if (Left.size() + Right.size() < 2)
        return {};
    // A reader of Arabic starts at the right: the first of that side goes there.
    Left.insert(Left.end(), Right.rbegin(), Right.rend());
    return Left;
}

TColumnHadith ColumnHadith(const THadithHelper& Collection, int N, bool WithChain) {
    TColumnHadith Column;
    std::string Why;
    if (N < 1 || N > Collection.HadithCount() ||
        N > static_cast<long long>(Collection.HadithLines().size())) {
        Why = "is not in this collection, which holds " +
              std::to_string(
                  std::min<long long>(Collection.HadithCount(), Collection.HadithLines().size())) +
              " hadiths.";
    } else {
        try {
            THadithHelper::THadithParts Parts = Collection.GetHadithParts(N);
            if (Parts.BlankText) {
                Why = "has no text in this collection.";
            } else {
                Column.Text = std::move(Parts.Text);
                if (WithChain)
                    Column.Chain = std::move(Parts.Chain);
                return Column;
            }
        } catch (const ETxError& E) {
            // A damaged record of another language spoils only its column.
            Why = "could not be read from this collection (" + HtmlEscape(E.what()) + ").";
        }
    }
    Column.Missing = true;
    Column.Notice = "<FONT FACE=\"Verdana\" SIZE=2 COLOR=GRAY><I>Hadith #" + std::to_string(N) +
                    " " + Why + "</I></FONT>";
    return Column;
}

std::string ColumnWidth(size_t Count) {
    return std::to_string(Count == 0 ? 100 : 100 / Count) + "%";
}
