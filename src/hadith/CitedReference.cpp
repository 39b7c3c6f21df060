// The cited and the kept references of a hadith.
#include "hadith/CitedReference.h"

#include "base/Prefs.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"

#include <algorithm>

std::string SchemeReferenceText(const THadithHelper& Collection, int N, const std::string& Scheme) {
    // Example: Scheme "S" with label "12" for hadith N gives "S: 12". An empty scheme or label
    // gives empty text, so callers can test for nothing to cite.
    if (Scheme.empty())
        return std::string();
    const std::string Label = Collection.Citations().LabelOf(N, Scheme);
    return Label.empty() ? std::string() : Scheme + ": " + Label;
}

std::string CitedReferenceText(const THadithHelper& Collection, int N) {
    return SchemeReferenceText(Collection, N, AppPrefs.CiteBy);
}

std::string WithCitedReference(const std::string& Label, const THadithHelper& Collection, int N) {
    const std::string Cited = CitedReferenceText(Collection, N);
    // An empty cited text leaves Label as it is, with no empty brackets.
    return Cited.empty() ? Label : Label + " (" + Cited + ")";
}

std::vector<std::string> LoadedSchemes(const THadithCollManager& Manager) {
    std::vector<std::string> Schemes;
    // Each collection's schemes are added in that collection's own order, skipping any already
    // listed, so the first collection that has a shared scheme decides where it stands.
    for (int I = 0; I < Manager.CollectionCount(); ++I)
        for (const std::string& S : Manager.CollectionAt(I)->Citations().Schemes())
            if (std::find(Schemes.begin(), Schemes.end(), S) == Schemes.end())
                Schemes.push_back(S);
    return Schemes;
}

namespace {

// The loaded collections of a group, Preferred first when it is one of them.
std::vector<const THadithHelper*> GroupCollections(const THadithCollManager& Manager,
                                                   const std::string& GroupKey,
                                                   const THadithHelper* Preferred) {
    std::vector<const THadithHelper*> Members;
    // Preferred is listed only when it belongs to the group. The loop below skips it, so it never
    // appears twice.
    if (Preferred && SameTextTrim(Preferred->CollectionID(), GroupKey))
        Members.push_back(Preferred);
    for (int I = 0; I < Manager.CollectionCount(); ++I) {
        const THadithHelper* C = Manager.CollectionAt(I);
        if (C != Preferred && SameTextTrim(C->CollectionID(), GroupKey))
            Members.push_back(C);
    }
    return Members;
}

bool CarriesScheme(const THadithCitations& Citations, const std::string& Scheme) {
    const std::vector<std::string>& S = Citations.Schemes();
    return std::find(S.begin(), S.end(), Scheme) != S.end();
}

} // namespace

THadithReference KeptReference(const THadithCollManager& Manager, const std::string& GroupKey,
                               int N, const THadithHelper* Preferred) {
    const std::vector<const THadithHelper*> Members =
        GroupCollections(Manager, GroupKey, Preferred);
    // First pass: the cite-by scheme is asked of each member in order. The first non-empty label
    // wins and is returned under that scheme.
    if (!AppPrefs.CiteBy.empty())
        for (const THadithHelper* C : Members)
            if (std::string Label = C->Citations().LabelOf(N, AppPrefs.CiteBy); !Label.empty())
                return {AppPrefs.CiteBy, std::move(Label)};
    // A label that is only the hadith's own number moves with the numbers
    // and could not find the hadith again; another is kept before it.
    const std::string Own = std::to_string(N);
    // The second pass covers every member before any fallback, so a label that is not the hadith's
    // number, from any member, beats a number-only label from Preferred.
    for (const THadithHelper* C : Members)
        for (const THadithReference& R : C->Citations().ReferencesOf(N))
            if (R.Label != Own)
                return R;
    for (const THadithHelper* C : Members)
        if (const auto& Refs = C->Citations().ReferencesOf(N); !Refs.empty())
            return Refs.front();
    // An empty reference comes back when no member carries any.
    return {};
}

TReferencePlace PlaceByReference(const THadithCollManager& Manager, const std::string& GroupKey,
                                 int N, const THadithReference& Kept) {
    TReferencePlace Place;
    // An empty scheme or label cannot be searched, so the result stays Unchecked.
    if (Kept.Scheme.empty() || Kept.Label.empty())
        return Place;
    bool Checked = false;
    for (const THadithHelper* C : GroupCollections(Manager, GroupKey, nullptr)) {
        const THadithCitations& Citations = C->Citations();
        // Collections without the scheme neither confirm nor refute the reference; only those that
        // carry it count.
        if (!CarriesScheme(Citations, Kept.Scheme))
            continue;
        Checked = true;
        // The first carrying collection in which N still has the label settles the result as Same,
        // even when earlier collections listed candidates.
        if (Citations.LabelOf(N, Kept.Scheme) == Kept.Label) {
            Place.Kind = TReferencePlace::Same;
            Place.Number = N;
            return Place;
        }
        // Numbers outside 1 to the collection's hadith count are dropped.
        for (int M : Citations.HadithsWithLabel(Kept.Scheme, Kept.Label))
            if (M >= 1 && M <= C->HadithCount())
                Place.Candidates.push_back(M);
    }
    // No member carried the scheme, so the result is Unchecked with no candidates.
    if (!Checked)
        return Place;
    // Sorting and removing duplicates merge a number that several collections report. Exactly one
    // number left means Moved; none or several means Unplaced.
    std::sort(Place.Candidates.begin(), Place.Candidates.end());
    Place.Candidates.erase(std::unique(Place.Candidates.begin(), Place.Candidates.end()),
                           Place.Candidates.end());
    if (Place.Candidates.size() == 1) {
        Place.Kind = TReferencePlace::Moved;
        Place.Number = Place.Candidates.front();
    } else {
        Place.Kind = TReferencePlace::Unplaced;
    }
    return Place;
}

TReferencePlacer ReferencePlacer(const THadithCollManager& Manager) {
    // Manager is captured by reference, so it must outlive the returned placer.
    return [&Manager](const std::string& GroupKey, int N, const THadithReference& Kept) {
        return PlaceByReference(Manager, GroupKey, N, Kept);
    };
}

std::string UnplacedText(const std::string& What, const std::string& GroupKey, int N,
                         const THadithReference& Kept, const TReferencePlace& Place) {
    std::string Why;
    // Example: candidates 3 and 7 give "hadiths 3, 7 carry it", and no candidates give the "no
    // hadith" text.
    if (Place.Candidates.empty()) {
        Why = "no hadith carries that reference now";
    } else {
        Why = "hadiths ";
        for (size_t I = 0; I < Place.Candidates.size(); ++I)
            Why += (I ? ", " : "") + std::to_string(Place.Candidates[I]);
        Why += " carry it";
    }
    return What + " on " + HadithLabel(N, THadithLabelForm::Headed) + " of " + GroupKey +
           " (made on " + Kept.Scheme + ": " + Kept.Label + "): " + Why +
           "; it stays where it was.";
}
