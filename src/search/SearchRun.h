// One search over one collection, owned apart from any window: what it looks
// for, the hits it found (number, the collection, the spelling that matched,
// whether only the user's note held the text), how far it got, its end when
// cancelled, and the prepared texts it keeps for the next run. A window
// starts it, cancels it and shows what it hands out.
#pragma once

#include "search/HadithSearch.h"
#include "search/SearchMemory.h"
#include "search/SearchReport.h"

#include <functional>
#include <string>
#include <vector>

class THadithHelper;
class THadithNotes;

// One hit of a run.
struct TSearchHit {
    std::string ViewKey;        // of the collection it was found in
    std::string CollectionName; // that collection's name, as its links carry it
    int Number = 0;
    // When the glossary's other spellings were looked for, the spelling
    // that matched (the search text or one of them); else empty.
    std::string Spelling;
    bool IgnoreMarks = false; // found after Arabic folding
    bool WordForms = false;   // found by word forms
    bool NoteHit = false;     // found in the user's note, not in the text
    // The hadith's reference in the scheme the user cites by ("Scheme:
    // Label"); empty when it has none there.
    std::string Cited;

    // "Hadith # N", then " (Cited)" and " [Spelling]" when there are.
    std::string Caption() const;
    TSearchResultEntry ReportEntry() const;
};

class TSearchRun {
public:
    // Asked once per hadith, after pending events ran, so a change made
    // during a run applies to the hadiths not yet scanned.
    TSearchOptionsProvider Options;
    // Each hit of the text as it is found, in number order.
    std::function<void(const TSearchHit&)> OnHit;
    // Before each hadith is matched: how many of Total were reached.
    std::function<void(int Reached, int Total)> OnProgress;
    // Which hadiths to read (see RunHadithSearch); when empty, the
    // program's search indexes narrow, once they are ready.
    TSearchNarrowing Narrowing;

    // Scans Collection (nothing when ScanAll is false; a search is never
    // restricted to a chapter). With Notes, a run that was not cancelled
    // then adds the hadiths whose note holds the text, in number order,
    // hits of the text keeping what they say. A hadith that cannot be read
    // raises; the hits found until then stay. Collection is not kept.
    void Run(const THadithHelper& Collection, bool ScanAll, const THadithNotes* Notes = nullptr);
    // Ends a run under way before its next hadith.
    void Cancel() { FCancelled = true; }
    bool Cancelled() const { return FCancelled; }
    bool Running() const { return FRunning; }

    // Whether a run was started, and the collection of the last one.
    bool Started() const { return FStarted; }
    const std::string& ViewKey() const { return FViewKey; }
    // The hits of the last run, in number order.
    const std::vector<TSearchHit>& Hits() const { return FHits; }
    bool HasNoteHits() const;
    // Hits from elsewhere (none: a run that found nothing) stand in place
    // of the last run's.
    void ReplaceHits(std::vector<TSearchHit> Hits) { FHits = std::move(Hits); }

    // The glossary's other spellings of Word (loading the glossary on first
    // need), asked once per word; empty without a readable glossary.
    const std::vector<std::string>& OtherSpellingsOf(const std::string& Word) const;
    // The glossary may have been loaded or changed since.
    void ForgetSpellings() { FSpellingsKnown = false; }

    // The prepared texts of the collection searched last.
    TSearchMemory& Memory() { return FMemory; }
    // Gives the kept texts back when the system runs short, unless a run
    // is using them.
    void ReleaseMemoryIfLow(uint64_t AvailableBytes);

private:
    std::vector<TSearchHit> FHits;
    std::string FViewKey;
    bool FStarted = false;
    bool FRunning = false;
    bool FCancelled = false;
    TSearchMemory FMemory;
    mutable std::string FSpellingsWord;
    mutable bool FSpellingsKnown = false;
    mutable std::vector<std::string> FSpellings;
};

// The list a search report takes.
std::vector<TSearchResultEntry> ReportEntries(const std::vector<TSearchHit>& Hits);
