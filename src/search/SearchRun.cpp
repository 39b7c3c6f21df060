// One search over one collection, with its hits and its end.
#include "search/SearchRun.h"

#include "base/TxError.h"
#include "glossary/GlossaryHelper.h"
#include "glossary/GlossarySpellings.h"
#include "hadith/CitedReference.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "search/SearchIndexes.h"
#include "search/SearchMatch.h"

#include <algorithm>

// Cited comes before Spelling, so a hit with both reads as the caption, then " (Cited)", then "
// [Spelling]".
std::string TSearchHit::Caption() const {
    const std::string Listed = Cited.empty() ? SearchResultCaption(Number)
                                             : SearchResultCaption(Number) + " (" + Cited + ")";
    return Spelling.empty() ? Listed : Listed + " [" + Spelling + "]";
}

// Only the fields that decide how the report highlights are carried over. NoteHit, ViewKey and
// CollectionName do not reach the entry, and Cited reaches it only through the caption.
TSearchResultEntry TSearchHit::ReportEntry() const {
    TSearchResultEntry Entry{Caption(), Number};
    Entry.Spelling = Spelling;
    Entry.IgnoreMarks = IgnoreMarks;
    Entry.WordForms = WordForms;
    return Entry;
}

// The entries keep the order of Hits, so the report lists hadiths in the same order as the result
// list.
std::vector<TSearchResultEntry> ReportEntries(const std::vector<TSearchHit>& Hits) {
    std::vector<TSearchResultEntry> List;
    List.reserve(Hits.size());
    for (const TSearchHit& Hit : Hits)
        List.push_back(Hit.ReportEntry());
    return List;
}

// Clearing FCancelled here means a Cancel() made before Run starts is lost. Only a cancel made
// during the scan ends it.
void TSearchRun::Run(const THadithHelper& Collection, bool ScanAll, const THadithNotes* Notes) {
    FHits.clear();
    FStarted = true;
    FCancelled = false;
    FViewKey = ::ViewKey(Collection);
    const std::string Name = Collection.CollectionName();
    // The destructor clears FRunning on every exit, including an exception from RunHadithSearch,
    // so ReleaseMemoryIfLow can free the kept texts again after a failed run.
    struct TEnd {
        bool& Running;
        ~TEnd() { Running = false; }
    } End{FRunning};
    FRunning = true;
    const int Total = Collection.HadithCount();
    int Reached = 0;
    TSearchOptions Now;
    // RunHadithSearch calls Ask once per hadith. Each call refreshes Now, so NewHit and the hit
    // callback stamp a hit with the options in force for that hadith, not those at the start of
    // the run.
    auto Ask = [&] {
        Now = Options ? Options() : TSearchOptions();
        if (OnProgress)
            OnProgress(++Reached, Total);
        return Now;
    };
    auto NewHit = [&](int N) {
        TSearchHit Hit;
        Hit.ViewKey = FViewKey;
        Hit.CollectionName = Name;
        Hit.Number = N;
        Hit.IgnoreMarks = Now.IgnoreMarks;
        Hit.Cited = CitedReferenceText(Collection, N);
        Hit.WordForms = Now.WordForms;
        return Hit;
    };
    // The narrowing used is the run's own Narrowing if set, else the program's search indexes if
    // any, else an empty TSearchNarrowing.
    RunHadithSearch(
        Collection, ScanAll, Ask, nullptr, &FMemory, [this] { return FCancelled; },
        [&](int N, const TSearchMatch& Match) {
            TSearchHit Hit = NewHit(N);
            // Only a run that looked for other spellings says which one matched.
            if (!Now.OtherSpellings.empty())
                Hit.Spelling = Match.Spelling;
            FHits.push_back(std::move(Hit));
            if (OnHit)
                OnHit(FHits.back());
        },
        Narrowing ? Narrowing : (SearchIndexes ? SearchIndexes->Narrowing() : TSearchNarrowing()));
    // Notes are searched only after a full scan that was not cancelled and has an options provider
    // to say what to look for.
    if (!Notes || !ScanAll || FCancelled || !Options)
        return;
    // Options are read once more, so the note search uses the text and flags current at the end of
    // the scan.
    Now = Options();
    const std::vector<int> Noted =
        Notes->SearchNotes(Collection, Now.SearchText, Now.CaseSensitive, Now.WholeWord);
    // This merges two number-ordered lists in one pass; it keeps number order only when Noted
    // ascends as FHits does. Example: text hits 3 and 7 with noted 5, 7 and 9 give 3, 5 (note), 7
    // (text) and 9 (note).
    std::vector<TSearchHit> All;
    All.reserve(FHits.size() + Noted.size());
    auto Text = FHits.begin();
    for (int N : Noted) {
        for (; Text != FHits.end() && Text->Number < N; ++Text)
            All.push_back(std::move(*Text));
        if (Text != FHits.end() && Text->Number == N)
            continue; // the text's hit says more
        TSearchHit Hit = NewHit(N);
        Hit.NoteHit = true;
        All.push_back(std::move(Hit));
    }
    // Text hits numbered above the last noted hadith are still pending and go at the end.
    std::move(Text, FHits.end(), std::back_inserter(All));
    FHits = std::move(All);
}

bool TSearchRun::HasNoteHits() const {
    return std::any_of(FHits.begin(), FHits.end(), [](const TSearchHit& H) { return H.NoteHit; });
}

// The result is cached per word. ForgetSpellings clears FSpellingsKnown so the same word is looked
// up again. A glossary that fails to load still marks the word as known, so it is not retried
// until then.
const std::vector<std::string>& TSearchRun::OtherSpellingsOf(const std::string& Word) const {
    if (Word != FSpellingsWord || !FSpellingsKnown) {
        FSpellingsWord = Word;
        FSpellingsKnown = true;
        FSpellings.clear();
        if (GlossaryHelper) {
            try {
                if (!GlossaryHelper->Loaded())
                    GlossaryHelper->LoadGlossary();
                FSpellings = GlossarySpellings(*GlossaryHelper, Word);
            } catch (const ETxError&) {
                // Without a readable glossary only the typed text is looked for.
            }
        }
    }
    return FSpellings;
}

// Run hands FMemory to RunHadithSearch, so freeing it while a scan is under way would pull the
// texts out from under it.
void TSearchRun::ReleaseMemoryIfLow(uint64_t AvailableBytes) {
    if (!FRunning)
        FMemory.ReleaseIfMemoryLow(AvailableBytes);
}
