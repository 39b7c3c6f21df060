// The columns of a page that shows a hadith in the languages of its group.
#include "reader/SideBySide.h"

#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"

#include <algorithm>
#include <exception>

// A collection goes on the right side when it declares right-to-left text or when its text
// alignment is "RIGHT" under SameTextTrim; either one is enough.
bool ReadsRightToLeft(const THadithHelper& Collection) {
    return Collection.RightToLeftText() || SameTextTrim(Collection.TextAlign(), "RIGHT");
}

// Sorts Active and each valid group member into a left and a right side, then appends the right
// side reversed. Example: Active is A (right to left) and the group's order is E (left to right),
// B, C (both right to left); then Left=[E] and Right=[A,B,C], and the result is [E,C,B,A], so A is
// rightmost and a right-to-left reader meets A, B, C in group order.
std::vector<const THadithHelper*> SideBySideColumns(const THadithHelper& Active) {
    if (!AppPrefs.SideBySide)
        return {};
    const std::string& Group = Active.CollectionID();
    std::vector<const THadithHelper*> Left{};
    std::vector<const THadithHelper*> Right{};
    (ReadsRightToLeft(Active) ? Right : Left).push_back(&Active);
    // Active may itself be listed among its group's members; the pointer comparison below keeps it
    // from being added twice, and null or invalid members are skipped.
    const int Count = HadithCollManager.GroupMemberCount(Group);
    for (int I = 0; I < Count; ++I) {
        const THadithHelper* C = HadithCollManager.GroupMember(Group, I);
        if (C && C != &Active && C->IsValid())
            (ReadsRightToLeft(*C) ? Right : Left).push_back(C);
    }
    // Fewer than two columns means Active alone, and the empty result tells the caller to show the
    // single view.
    if (Left.size() + Right.size() < 2)
        return {};
    // A reader of Arabic starts at the right: the first of that side goes there.
    Left.insert(Left.end(), Right.rbegin(), Right.rend());
    return Left;
}

namespace {

// Text and Chain stay empty and only Notice is set. Why goes into the HTML as given, so any
// outside text in it must already be escaped, as FromParts does with the error message.
TColumnHadith MissingHadith(int N, const std::string& Why) {
    TColumnHadith Column;
    Column.Missing = true;
    Column.Notice = "<FONT FACE=\"Verdana\" SIZE=2 COLOR=GRAY><I>" +
                    HadithLabel(N, THadithLabelForm::Headed) + " " + Why + "</I></FONT>";
    return Column;
}

// Takes the smaller of the declared count and the lines actually present. Example: a count of 7000
// with 6900 lines gives 6900, so hadith 6950 is reported as not held instead of being read past
// the last line.
long long RecordsHeld(const THadithHelper& Collection) {
    return std::min<long long>(Collection.HadithCount(),
                               static_cast<long long>(Collection.HadithLines().size()));
}

// The column of hadith N, held by Collection, from its parts or the error
// reading them raised.
TColumnHadith FromParts(int N, THadithHelper::THadithParts Parts, std::exception_ptr Error,
                        bool WithChain) {
    // Only ETxError is turned into a notice here; a stored exception of any other type leaves this
    // function.
    if (Error) {
        try {
            std::rethrow_exception(Error);
        } catch (const ETxError& E) {
            // A damaged record of another language spoils only its column.
            return MissingHadith(
                N,
                TxArgs(TxTranslate("TPageBuilder", "could not be read from this collection (%1)."),
                       {HtmlEscape(E.what())}));
        }
    }
    if (Parts.BlankText)
        return MissingHadith(N, TxTranslate("TPageBuilder", "has no text in this collection."));
    TColumnHadith Column;
    Column.Text = std::move(Parts.Text);
    // Without WithChain the chain is dropped, so Chain stays empty even when the record has one.
    if (WithChain)
        Column.Chain = std::move(Parts.Chain);
    return Column;
}

TColumnHadith NotHeld(const THadithHelper& Collection, int N) {
    return MissingHadith(
        N, TxArgs(TxTranslate("TPageBuilder", "is not in this collection, which holds %1 hadiths."),
                  {std::to_string(RecordsHeld(Collection))}));
}

} // namespace

TColumnHadith ColumnHadith(const THadithHelper& Collection, int N, bool WithChain) {
    // N is checked before any read; 0, a negative N or one past RecordsHeld gives the "not in this
    // collection" notice.
    if (N < 1 || N > RecordsHeld(Collection))
        return NotHeld(Collection, N);
    THadithHelper::THadithParts Parts;
    std::exception_ptr Error;
    // The error is captured rather than handled here, so the single and the batch paths both build
    // their column through FromParts.
    try {
        Parts = Collection.GetHadithParts(N);
    } catch (const ETxError&) {
        Error = std::current_exception();
    }
    return FromParts(N, std::move(Parts), Error, WithChain);
}

void ColumnHadiths(const THadithHelper& Collection, const int* Numbers, size_t Count,
                   TColumnHadith* Columns) {
    // Held and Where run in parallel: Where[i] is the slot in Numbers and Columns for Held[i].
    // Example: Numbers {5, 0, 9} with 8 hadiths held gives notices in Columns[1] and Columns[2],
    // Held {5} and Where {0}.
    std::vector<int> Held;
    std::vector<size_t> Where;
    for (size_t I = 0; I < Count; ++I) {
        if (Numbers[I] < 1 || Numbers[I] > RecordsHeld(Collection)) {
            Columns[I] = NotHeld(Collection, Numbers[I]);
        } else {
            Held.push_back(Numbers[I]);
            Where.push_back(I);
        }
    }
    std::vector<THadithHelper::THadithParts> Parts(Held.size());
    std::vector<std::exception_ptr> Errors(Held.size());
    // One call reads every held number, filling Parts[i] or Errors[i] for each i.
    Collection.GetHadithParts(Held.data(), Held.size(), Parts.data(), Errors.data());
    for (size_t I = 0; I < Held.size(); ++I)
        Columns[Where[I]] = FromParts(Held[I], std::move(Parts[I]), Errors[I], false);
}

std::string ColumnWidth(size_t Count) {
    // Integer division truncates, so 3 columns give "33%"; a count of 0 gives "100%" instead of
    // dividing by zero.
    return std::to_string(Count == 0 ? 100 : 100 / Count) + "%";
}
