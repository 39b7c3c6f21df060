// The three per-hadith tables of a collection file (category, classification,
// additional information): "N=value" entries with a default text for blanks.
#pragma once

#include "base/TextUtils.h"
#include "data/Verification.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The pseudo-category of hadiths that quote scripture.
inline const std::string ScriptureCategoryName = "Qur'anic Ahadith";

class THadithMetaData : public TVerifiableObject {
public:
    // Takes the entry lines.
    explicit THadithMetaData(TStringList Entries);

    // These tables are never registered or verified.
    bool Verify() override { return false; }
    std::string GetModuleName() override { return std::string(); }

    // The value of the first entry named exactly N; the default text when blank.
    virtual std::string GetValue(int N) const;
    virtual std::string DefaultText() const = 0;

    const TStringList& Table() const { return FTable; }

protected:
    // The stored value of hadith N (untrimmed), empty when there is no entry.
    std::string RawValue(int N) const;

private:
    TStringList FTable;
    // (hadith number, index of its first entry), sorted by number, so a
    // lookup costs no scan; a pair per entry keeps large collections small.
    std::vector<std::pair<int, uint32_t>> FIndex;
};

class THadithCat : public THadithMetaData {
public:
    using THadithMetaData::THadithMetaData;
    std::string DefaultText() const override { return "Uncategorised"; }

    // Count lines "category|count" of hadiths 1..HadithCount in the order of
    // each category's first hadith, then "Qur'anic Ahadith|K" when
    // ScriptureCount() gives K > 0 hadiths that quote scripture. Computed
    // once; later calls copy the cache.
    void GetCategoryCounts(TStringList& List, bool Clear, int HadithCount,
                           const std::function<size_t()>& ScriptureCount) const;
    const TStringList& CountCache() const { return FCountCache; }

private:
    mutable TStringList FCountCache;
    mutable bool FCountsFilled = false;
};

class THadithClass : public THadithMetaData {
public:
    using THadithMetaData::THadithMetaData;
    std::string DefaultText() const override { return "Unclassified"; }
};

class THadithInfo : public THadithMetaData {
public:
    using THadithMetaData::THadithMetaData;
    // CodePage: that of a code-page collection, whose values are converted
    // to character references; 0 for any other.
    THadithInfo(TStringList Entries, uint16_t CodePage)
        : THadithMetaData(std::move(Entries)), FCodePage(CodePage) {}
    std::string DefaultText() const override { return "No Additional Information"; }
    std::string GetValue(int N) const override;

private:
    uint16_t FCodePage;
};
