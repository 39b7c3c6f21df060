// The reference a reader cites a hadith by (the "Cite by" setting) and the
// one kept with a note or bookmark, so that either can find its hadith again
// after a new import has numbered the collection differently.
#pragma once

#include "hadith/HadithCitations.h"

#include <functional>
#include <string>
#include <vector>

class THadithHelper;
class THadithCollManager;

// "Scheme: Label" of hadith N in Scheme; empty when Scheme is empty or the
// hadith carries no label in it.
std::string SchemeReferenceText(const THadithHelper& Collection, int N, const std::string& Scheme);
// The same for the scheme the user cites by (AppPrefs.CiteBy).
std::string CitedReferenceText(const THadithHelper& Collection, int N);
// Label followed by " (Scheme: Label)" of the chosen scheme, or Label alone.
std::string WithCitedReference(const std::string& Label, const THadithHelper& Collection, int N);

// Every scheme the loaded collections carry, each once, in the order met.
std::vector<std::string> LoadedSchemes(const THadithCollManager& Manager);

// The reference kept with a note or bookmark made on hadith N of a group:
// the one in the scheme the user cites by, else the first the hadith
// carries that is not just its number, else the first; Preferred (the
// collection shown) is asked before the other collections of the group.
// Empty when no collection gives one.
THadithReference KeptReference(const THadithCollManager& Manager, const std::string& GroupKey,
                               int N, const THadithHelper* Preferred = nullptr);

// Where something made on hadith N of a group, citing Kept, belongs now.
struct TReferencePlace {
    enum TKind {
        Unchecked, // no collection of the group carries Kept's scheme: left as it is
        Same,      // hadith N still carries Kept
        Moved,     // one other hadith carries Kept: Number
        Unplaced,  // no hadith, or several (Candidates), carry Kept
    };
    TKind Kind = Unchecked;
    int Number = 0;
    std::vector<int> Candidates;
};
using TReferencePlacer = std::function<TReferencePlace(const std::string& GroupKey, int N,
                                                       const THadithReference& Kept)>;

// Judged by the loaded collections of the group that carry Kept's scheme.
TReferencePlace PlaceByReference(const THadithCollManager& Manager, const std::string& GroupKey,
                                 int N, const THadithReference& Kept);
// PlaceByReference over Manager.
TReferencePlacer ReferencePlacer(const THadithCollManager& Manager);

// The line of a message about something that could not be placed: what it
// is, where it was and the reference it was made on, then why.
std::string UnplacedText(const std::string& What, const std::string& GroupKey, int N,
                         const THadithReference& Kept, const TReferencePlace& Place);

// What putting notes or bookmarks back by their references did.
struct TReattachReport {
    int Moved = 0;
    // One line each for those that could not be placed (they stay).
    std::vector<std::string> Unplaced;
    void Add(const TReattachReport& Other) {
        Moved += Other.Moved;
        Unplaced.insert(Unplaced.end(), Other.Unplaced.begin(), Other.Unplaced.end());
    }
};
