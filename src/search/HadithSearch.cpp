// The text search over one hadith collection.
#include "search/HadithSearch.h"

#include "base/Shell.h"
#include "base/TextUtils.h"
#include "data/WorkAhead.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"
#include "scripture/VerseTags.h"
#include "search/SearchMatch.h"
#include "search/SearchMemory.h"

#include <algorithm>
#include <memory>
#include <optional>

// The hadith text with its verse tags expanded. Both the lone search below and the scan read texts
// in this form, so a scan finds what SearchHadith finds.
std::string PreparedSearchText(const THadithHelper& Collection, int N) {
    return ExpandVerseTags(Collection.GetHadithText(N));
}

// Returns what FindTextFrom gives, searching from byte 0. An empty search text returns -1 without
// reading the hadith, so a hadith that fails to load raises nothing then.
int SearchHadith(const THadithHelper& Collection, int N, const std::string& SearchText,
                 bool CaseSensitive, bool WholeWord) {
    if (SearchText.empty())
        return -1;
    return FindTextFrom(SearchText, PreparedSearchText(Collection, N), 0, CaseSensitive, WholeWord);
}

namespace {

// Hadiths deciphered per hand-out to a worker: two groups of lines keyed together.
constexpr size_t ReadAheadGroup = 8;

// PreparedSearchText of neighbouring hadiths, deciphered together.
void PrepareSearchTexts(const THadithHelper& Collection, int First, size_t Count,
                        TWorkAhead<std::string>::TItem* Out) {
    // These arrays are reused by each pass, and each pass fills at most ReadAheadGroup entries.
    // For example, Count 20 gives passes with Done 0, 8 and 16, and N 8, 8 and 4.
    std::string Texts[ReadAheadGroup];
    std::exception_ptr Errors[ReadAheadGroup];
    for (size_t Done = 0; Done < Count; Done += ReadAheadGroup) {
        const size_t N = std::min(ReadAheadGroup, Count - Done);
        Collection.GetHadithTexts(First + static_cast<int>(Done), N, Texts, Errors);
        for (size_t i = 0; i < N; ++i) {
            TWorkAhead<std::string>::TItem& Item = Out[Done + i];
            // An error stays with its own item and does not stop its neighbours. It surfaces only
            // when that item is taken.
            if (Errors[i])
                Item.Error = Errors[i];
            else
                Item.Value = ExpandVerseTags(Texts[i]);
        }
    }
}

bool SameOptions(const TSearchOptions& A, const TSearchOptions& B) {
    // Any change to these fields between two hadiths makes a narrowed run hand over to a scan.
    return A.SearchText == B.SearchText && A.CaseSensitive == B.CaseSensitive &&
           A.WholeWord == B.WholeWord && A.IgnoreMarks == B.IgnoreMarks &&
           A.WordForms == B.WordForms && A.OtherSpellings == B.OtherSpellings;
}

// The hits of one hadith, for both kinds of run.
struct THitSink {
    // Only references are held, so the hit list and callbacks must outlive the sink. It lives on
    // the stack of RunHadithSearch.
    std::vector<int>& Hits;
    const std::function<void(int)>& OnHit;
    const std::function<void(int, const TSearchMatch&)>& OnMatch;

    // Each hit is recorded in Hits first, then passed to OnHit, then to OnMatch. An empty search
    // text records nothing.
    void Match(int N, const TSearchOptions& Now, const std::string& Text) {
        if (Now.SearchText.empty())
            return;
        const TSearchMatch Match = MatchSearchText(Now, Text);
        if (!Match.Found())
            return;
        Hits.push_back(N);
        if (OnHit)
            OnHit(N);
        if (OnMatch)
            OnMatch(N, Match);
    }
};

// Reads and matches only Candidates (ascending). Returns the first hadith
// still to be scanned: past the end when the run is over, else the one
// after the last candidate matched before the options changed (the new
// ones are left in Pending): the hadiths skipped since were not looked at
// with the old options, so they get the new ones, as in a scan.
int RunNarrowed(const THadithHelper& Collection, const std::vector<int>& Candidates,
                const TSearchOptions& Wanted, const TSearchOptionsProvider& Options,
                TSearchMemory* Memory, const std::function<bool()>& Stopped, THitSink& Sink,
                std::optional<TSearchOptions>& Pending, bool& Ended) {
    // Returning Count + 1 tells the caller the run is over.
    const int Count = Collection.HadithCount();
    // Texts kept in memory are indexed by hadith number minus one.
    const std::vector<std::string>* Known = Memory ? Memory->TextsOf(Collection) : nullptr;
    std::unique_ptr<TWorkAhead<std::string>> Ahead;
    // The worker hands out positions 0 to size - 1 in Candidates, not hadith numbers. The lambda
    // maps each position to its hadith through Candidates.
    if (!Known && !Candidates.empty())
        Ahead = std::make_unique<TWorkAhead<std::string>>(
            0, static_cast<int>(Candidates.size()) - 1, ReadAheadGroup,
            [&Collection, &Candidates](int First, size_t N, TWorkAhead<std::string>::TItem* Out) {
                THadithHelper::THadithParts Parts[ReadAheadGroup];
                std::exception_ptr Errors[ReadAheadGroup];
                Collection.GetHadithParts(&Candidates[static_cast<size_t>(First)], N, Parts,
                                          Errors);
                for (size_t I = 0; I < N; ++I) {
                    if (Errors[I])
                        Out[I].Error = Errors[I];
                    else
                        Out[I].Value = ExpandVerseTags(Parts[I].Text);
                }
            });
    // Last starts at 0, so an option change before the first candidate returns 1, which means a
    // full scan.
    int Last = 0;
    for (const int N : Candidates) {
        Shell().ProcessEvents();
        if (Stopped && Stopped()) {
            Ended = true;
            return Count + 1;
        }
        // An example: with candidates 5, 40 and 90, a change seen before 90 returns 41. Hadiths 41
        // onward are then scanned with the new options, and 40 keeps its old result.
        TSearchOptions Now = Options();
        if (!SameOptions(Now, Wanted)) {
            Pending = std::move(Now);
            return Last + 1;
        }
        Last = N;
        if (Known) {
            Sink.Match(N, Now, (*Known)[static_cast<size_t>(N - 1)]);
            continue;
        }
        // Ahead exists here, because Known is null and the loop runs only over a non-empty
        // Candidates.
        TWorkAhead<std::string>::TItem Item = Ahead->Take();
        // Now equals Wanted, whose search text is non-empty because narrowing is asked only then.
        // So a candidate's read error always counts.
        if (Item.Error)
            std::rethrow_exception(Item.Error);
        Sink.Match(N, Now, Item.Value);
    }
    return Count + 1;
}

} // namespace

std::vector<int> RunHadithSearch(const THadithHelper& Collection, bool ScanAll,
                                 const TSearchOptionsProvider& Options,
                                 const std::function<void(int)>& OnHit, TSearchMemory* Memory,
                                 const std::function<bool()>& Stopped,
                                 const std::function<void(int, const TSearchMatch&)>& OnMatch,
                                 const TSearchNarrowing& Narrowing) {
    std::vector<int> Hits;
    // No scan is asked for, or there is no way to get the options: no hits.
    if (!ScanAll || !Options)
        return Hits;
    THitSink Sink{Hits, OnHit, OnMatch};
    const int Count = Collection.HadithCount();
    int First = 1;
    std::optional<TSearchOptions> Pending;
    if (Narrowing && Count > 0) {
        Shell().ProcessEvents();
        if (Stopped && Stopped())
            return Hits;
        Pending = Options();
        // Narrowing is told whether the collection's texts are in memory.
        std::optional<std::vector<int>> Candidates =
            Pending->SearchText.empty()
                ? std::nullopt
                : Narrowing(Collection, *Pending, Memory && Memory->TextsOf(Collection));
        // Most of the collection named and its texts not in memory: a scan
        // reads it as fast, and keeps the texts for the next search.
        if (Candidates && Candidates->size() > static_cast<size_t>(Count) / 2 &&
            !(Memory && Memory->TextsOf(Collection)))
            Candidates.reset();
        if (Candidates) {
            // In order, once each, and only hadiths the collection has.
            std::sort(Candidates->begin(), Candidates->end());
            Candidates->erase(std::unique(Candidates->begin(), Candidates->end()),
                              Candidates->end());
            Candidates->erase(std::remove_if(Candidates->begin(), Candidates->end(),
                                             [Count](int N) { return N < 1 || N > Count; }),
                              Candidates->end());
            // Pending is emptied so that RunNarrowed refills it only when the options change.
            const TSearchOptions Wanted = std::move(*Pending);
            Pending.reset();
            bool Ended = false;
            First = RunNarrowed(Collection, *Candidates, Wanted, Options, Memory, Stopped, Sink,
                                Pending, Ended);
            // The run was stopped, or every candidate was seen. Otherwise scanning resumes at
            // First, with the options left in Pending.
            if (Ended || First > Count)
                return Hits;
        }
    }
    // The options asked for hadith First, when the run above asked already.
    auto Ask = [&] {
        // The options RunNarrowed read are used once, for hadith First. After that they are read
        // afresh for each hadith.
        if (!Pending)
            return Options();
        TSearchOptions Now = std::move(*Pending);
        Pending.reset();
        return Now;
    };
    const std::vector<std::string>* Known = Memory ? Memory->TextsOf(Collection) : nullptr;
    std::unique_ptr<TWorkAhead<std::string>> Ahead;
    std::vector<std::string> Fresh;
    // Only a scan from hadith 1 can gather the whole collection, as memory indexes texts by N - 1.
    bool EveryTextRead = First == 1;
    bool Keeping = false;
    size_t FreshBytes = 0;
    if (!Known && First <= Count) {
        Ahead = std::make_unique<TWorkAhead<std::string>>(
            First, Count, ReadAheadGroup,
            [&Collection](int From, size_t N, TWorkAhead<std::string>::TItem* Out) {
                PrepareSearchTexts(Collection, From, N, Out);
            });
        // Only a full scan replaces what memory holds.
        if (Memory && First == 1) {
            // The collection searched last gives way to this one.
            Memory->Clear();
            Keeping = true;
            // The reserve means push_back never reallocates while texts are gathered.
            Fresh.reserve(static_cast<size_t>(Count));
        }
    }
    for (int N = First; N <= Count; ++N) {
        // RunNarrowed has just processed events and checked Stopped before leaving options in
        // Pending, so this is not repeated.
        if (!Pending) {
            Shell().ProcessEvents();
            if (Stopped && Stopped())
                return Hits;
        }
        const TSearchOptions Now = Ask();
        const std::string* Text = nullptr;
        std::string Own;
        if (Known) {
            Text = &(*Known)[static_cast<size_t>(N - 1)];
        } else {
            TWorkAhead<std::string>::TItem Item = Ahead->Take();
            // An empty search text never looks at the hadith, so its error
            // does not count then, as in a lone SearchHadith.
            if (Item.Error) {
                // With one text missing, the gathered texts would be misindexed, so they are not
                // kept.
                EveryTextRead = false;
                if (!Now.SearchText.empty())
                    std::rethrow_exception(Item.Error);
            } else if (Keeping && (FreshBytes += Item.Value.size()) <= Memory->Budget()) {
                Fresh.push_back(std::move(Item.Value));
                Text = &Fresh.back();
            } else {
                // Past the memory's budget nothing more is gathered.
                if (Keeping) {
                    Keeping = false;
                    // Swapping with an empty vector frees the gathered texts' memory at once.
                    std::vector<std::string>().swap(Fresh);
                }
                Own = std::move(Item.Value);
                Text = &Own;
            }
        }
        // Text stays null only for a failed read under an empty search text.
        if (Text)
            Sink.Match(N, Now, *Text);
    }
    // Texts are kept only when every hadith was gathered within the budget and without error.
    if (Keeping && EveryTextRead)
        Memory->Keep(Collection, std::move(Fresh));
    return Hits;
}

std::string SearchResultCaption(int N) {
    return HadithLabel(N, THadithLabelForm::Listed);
}

std::string SpellingResultCaption(int N, const std::string& Spelling) {
    // For example, a spelling "x" gives the hadith's caption followed by " [x]".
    return SearchResultCaption(N) + " [" + Spelling + "]";
}

bool ReportNeedsConfirmation(int ResultCount) {
    // The count itself at LargeReportResults already needs confirmation.
    return ResultCount >= LargeReportResults;
}

const char* const LargeReportHeading = "More than 1000 Results!";
const char* const LargeReportText =
    "The search report contains more than 1000 Ahadith, it may take a minute or two to generate "
    "depending on the speed of your computer\r\n\r\nDo you want to continue?";

const char* const MissingCollectionHeading = "Language/Translation not installed!";

std::string MissingCollectionText(const std::string& ViewKey) {
    // The view key is shown on its own, between blank lines.
    return "This search bookmark was performed on the following translation:\r\n\r\n" + ViewKey +
           "\r\n\r\nSince this translation is not installed, the Default English one will be "
           "used. - Your search may yield different\r\n(if not any) results!\r\n\r\nIf you wish "
           "to rectify this problem, install the translation mentioned above.";
}

// Keys are compared with ASCII letters upper-cased. The index of the first equal key is returned,
// or -1 when none is equal.
int IndexOfViewKey(const std::vector<std::string>& Keys, const std::string& ViewKey) {
    const std::string Wanted = UpperCaseAscii(ViewKey);
    for (size_t I = 0; I < Keys.size(); ++I)
        if (UpperCaseAscii(Keys[I]) == Wanted)
            return static_cast<int>(I);
    return -1;
}
