// Lookup of the per-hadith tables and the category counts.
#include "hadith/HadithMetaData.h"

#include "data/TextFormats.h"

#include <algorithm>
#include <cstdlib>

namespace {

// N when Name is exactly the decimal text of an int ("12", "-3"); the entry
// names are compared as text, so "012" or "+12" must not match hadith 12.
bool CanonicalNumber(const std::string& Name, int& N) {
    // The cap of 11 characters still admits "-2147483648", the longest int text, and it rejects
    // any longer name before strtoll is called.
    if (Name.empty() || Name.size() > 11)
        return false;
    char* End = nullptr;
    long long Value = std::strtoll(Name.c_str(), &End, 10);
    // End must reach the end of the name, so "12a" fails. The range test rejects values such as
    // "3000000000" that fit in long long but not in int.
    if (End != Name.c_str() + Name.size() || Value < INT32_MIN || Value > INT32_MAX)
        return false;
    // The round trip drops forms that strtoll reads but that are not the canonical text: " 12",
    // "+12", "012" and "-0", since to_string(0) gives "0".
    if (std::to_string(Value) != Name)
        return false;
    N = static_cast<int>(Value);
    return true;
}

} // namespace

// An entry with no '=', or whose name is not canonical, stays in FTable and is returned by
// Table(), but no number can find it.
THadithMetaData::THadithMetaData(TStringList Entries) : FTable(std::move(Entries)) {
    for (size_t i = 0; i < FTable.size(); ++i) {
        size_t Eq = FTable[i].find('=');
        if (Eq == std::string::npos)
            continue;
        int N = 0;
        if (CanonicalNumber(FTable[i].substr(0, Eq), N))
            FIndex.emplace_back(N, static_cast<uint32_t>(i));
    }
    // By number, then by position: the first entry of a number is kept.
    std::sort(FIndex.begin(), FIndex.end());
    // For example, "5=a" at index 0 and "5=b" at index 3 sort as (5,0),(5,3), and unique keeps
    // (5,0), so GetValue(5) gives "a".
    FIndex.erase(std::unique(FIndex.begin(), FIndex.end(),
                             [](const auto& A, const auto& B) { return A.first == B.first; }),
                 FIndex.end());
    FIndex.shrink_to_fit();
}

std::string THadithMetaData::RawValue(int N) const {
    // This is a binary search for the first pair whose number is not below N. It works only
    // because the constructor left FIndex sorted and without duplicates.
    auto It = std::lower_bound(FIndex.begin(), FIndex.end(), N,
                               [](const auto& Entry, int Wanted) { return Entry.first < Wanted; });
    if (It == FIndex.end() || It->first != N)
        return std::string();
    const std::string& Entry = FTable[It->second];
    // The value is everything after the first '=', so "7=a=b" gives "a=b". Every indexed entry
    // holds a '='.
    return Entry.substr(Entry.find('=') + 1);
}

std::string THadithMetaData::GetValue(int N) const {
    std::string Value = RawValue(N);
    // A value of only spaces counts as blank, but a value that is not blank comes back untrimmed.
    if (TrimText(Value).empty())
        return DefaultText();
    return Value;
}

std::string THadithInfo::GetValue(int N) const {
    std::string Value = RawValue(N);
    if (TrimText(Value).empty())
        return DefaultText();
    // Only stored values are converted; the default text is returned as written.
    if (FCodePage != 0)
        return CodePageToNcr(Value, FCodePage);
    return Value;
}

void THadithCat::GetCategoryCounts(TStringList& List, bool Clear, int HadithCount,
                                   const std::function<size_t()>& ScriptureCount) const {
    // The cache is built on the first call only. Later calls ignore HadithCount and ScriptureCount
    // and copy the first result.
    if (!FCountsFilled) {
        TStringList Cache;
        // Trimmed, upper-cased category -> its line in Cache (the SameTextTrim key).
        std::unordered_map<std::string, size_t> Lines;
        std::vector<int> Counts;
        // A hadith with no entry, or with a blank one, is counted under "Uncategorised". A
        // HadithCount of 0 or less gives no category lines.
        for (int N = 1; N <= HadithCount; ++N) {
            std::string C = GetValue(N);
            // " faith " and "Faith" share one line, spelled as the first hadith had it, so "Faith"
            // then " faith " give "Faith|2".
            std::string Key = UpperCaseAscii(TrimText(C));
            auto It = Lines.find(Key);
            if (It == Lines.end()) {
                Lines.emplace(Key, Cache.size());
                Cache.push_back(C);
                Counts.push_back(1);
            } else {
                ++Counts[It->second];
            }
        }
        for (size_t i = 0; i < Cache.size(); ++i)
            Cache[i] += "|" + std::to_string(Counts[i]);
        if (const size_t Scripture = ScriptureCount(); Scripture > 0)
            Cache.push_back(ScriptureCategoryName + "|" + std::to_string(Scripture));
        FCountCache = std::move(Cache);
        FCountsFilled = true;
    }
    // When Clear is false, the count lines go after what List already holds.
    if (Clear)
        List.clear();
    List.insert(List.end(), FCountCache.begin(), FCountCache.end());
}
