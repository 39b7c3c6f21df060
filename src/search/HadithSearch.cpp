// The text search over one hadith collection.
#include "search/HadithSearch.h"

#include "base/Shell.h"
#include "base/TextUtils.h"
#include "data/WorkAhead.h"
#include "hadith/HadithHelper.h"
#include "scripture/VerseTags.h"
#include "search/SearchMatch.h"
#include "search/SearchMemory.h"

#include <memory>

std::string PreparedSearchText(const THadithHelper& Collection, int N) {
    return ExpandVerseTags(Collection.GetHadithText(N));
}

int SearchHadith(const THadithHelper& Collection, int N, const std::string& SearchText,
                 bool CaseSensitive, bool WholeWord) {
    if (SearchText.empty())
        return -1;
    return FindTextFrom(SearchText, PreparedSearchText(Collection, N), 0, CaseSensitive, WholeWord);
}

std::vector<int> RunHadithSearch(const THadithHelper& Collection, bool ScanAll,
                                 const TSearchOptionsProvider& Options,
                                 const std::function<void(int)>& OnHit, TSearchMemory* Memory,
                                 const std::function<bool()>& Stopped,
                                 const std::function<void(int, const TSearchMatch&)>& OnMatch) {
    std::vector<int> Hits;
    if (!ScanAll || !Options)
        return Hits;
    const int Count = Collection.HadithCount();
    const std::vector<std::string>* Known = Memory ? Memory->TextsOf(Collection) : nullptr;
    std::unique_ptr<TWorkAhead<std::string>> Ahead;
    std::vector<std::string> Fresh;
    bool EveryTextRead = true;
    if (!Known && Count > 0) {
        Ahead = std::make_unique<TWorkAhead<std::string>>(
            1, Count, [&Collection](int N) { return PreparedSearchText(Collection, N); });
        if (Memory) {
            // The collection searched last gives way to this one.
            Memory->Clear();
            Fresh.reserve(static_cast<size_t>(Count));
        }
    }
    for (int N = 1; N <= Count; ++N) {
        Shell().ProcessEvents();
        if (Stopped && Stopped())
            return Hits;
        const TSearchOptions Now = Options();
        const std::string* Text = nullptr;
        std::string Own;
        if (Known) {
            Text = &(*Known)[static_cast<size_t>(N - 1)];
        } else {
            TWorkAhead<std::string>::TItem Item = Ahead->Take();
            // An empty search text never looks at the hadith, so its error
            // does not count then, as in a lone SearchHadith.
            if (Item.Error) {
                EveryTextRead = false;
                if (!Now.SearchText.empty())
                    std::rethrow_exception(Item.Error);
            } else if (Memory) {
                Fresh.push_back(std::move(Item.Value));
                Text = &Fresh.back();
            } else {
                Own = std::move(Item.Value);
                Text = &Own;
            }
        }
        if (!Text || Now.SearchText.empty())
            continue;
        const TSearchMatch Match = MatchSearchText(Now, *Text);
        if (Match.Found()) {
            Hits.push_back(N);
            if (OnHit)
                OnHit(N);
            if (OnMatch)
                OnMatch(N, Match);
        }
    }
    if (Memory && !Known && EveryTextRead && Count > 0)
        Memory->Keep(Collection, std::move(Fresh));
    return Hits;
}

std::string SearchResultCaption(int N) {
    return "Hadith # " + std::to_string(N);
}

std::string SpellingResultCaption(int N, const std::string& Spelling) {
    return SearchResultCaption(N) + " [" + Spelling + "]";
}

bool ReportNeedsConfirmation(int ResultCount) {
    return ResultCount >= LargeReportResults;
}

const char* const LargeReportHeading = "More than 1000 Results!";
const char* const LargeReportText =
    "The search report contains more than 1000 Ahadith, it may take a minute or two to generate "
    "depending on the speed of your computer\r\n\r\nDo you want to continue?";

const char* const MissingCollectionHeading = "Language/Translation not installed!";

std::string MissingCollectionText(const std::string& ViewKey) {
    return "This search bookmark was performed on the following translation:\r\n\r\n" + ViewKey +
           "\r\n\r\nSince this translation is not installed, the Default English one will be "
           "used. - Your search may yield different\r\n(if not any) results!\r\n\r\nIf you wish "
           "to rectify this problem, install the translation mentioned above.";
}

int IndexOfViewKey(const std::vector<std::string>& Keys, const std::string& ViewKey) {
    const std::string Wanted = UpperCaseAscii(ViewKey);
    for (size_t I = 0; I < Keys.size(); ++I)
        if (UpperCaseAscii(Keys[I]) == Wanted)
            return static_cast<int>(I);
    return -1;
}
