// The search index of one collection: an SQLite file in the user's cache
// holding, per hadith, the trigrams of its prepared text's key (IndexKey.h)
// and where they stand, so a text is looked up as one run of characters.
// It names the hadiths a search can match; the matcher decides. The file is
// built under a temporary name and renamed when complete, and checked when
// opened: its format, the collection it was built for, and a checksum over
// everything it holds, so a file cut short, damaged, of another version or
// of another collection is never used.
#pragma once

#include "search/SearchNarrowing.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class THadithHelper;
struct TSearchOptions;
struct sqlite3;

// The collection an index belongs to.
struct TIndexIdentity {
    std::string Fingerprint; // FileFingerprint of the whole collection file
    std::string CollectionID;
    std::string HeaderFingerprint; // the one the file's header expects
    int HadithCount = 0;
    bool operator==(const TIndexIdentity& Other) const {
        return Fingerprint == Other.Fingerprint && CollectionID == Other.CollectionID &&
               HeaderFingerprint == Other.HeaderFingerprint && HadithCount == Other.HadithCount;
    }
};

// Reads the whole file for its fingerprint; an empty fingerprint when it
// cannot be read.
TIndexIdentity IndexIdentityOf(const THadithHelper& Collection);

enum class TIndexCheck {
    Ready,
    Missing,
    Damaged,        // not an index, cut short, or its checksum fails
    OtherVersion,   // written by another version of the index
    OtherCollection // built for another collection
};
const char* IndexCheckText(TIndexCheck Check);

class TSearchIndex {
public:
    // Raised to the layout of the file: an older file is rebuilt.
    static constexpr int FormatVersion = 2;

    // Folder + "/" + the fingerprint (its characters that cannot stand in a
    // file name replaced) + ".idx".
    static std::string FileNameFor(const std::string& Folder, const std::string& Fingerprint);
    // Whether Name (without its folder) is one FileNameFor makes.
    static bool IsIndexFileName(const std::string& Name);
    // Whether Name (without its folder) is the temporary file a Build writes
    // before renaming it: an index's name, ".part-", the id of the process
    // that writes it, "-" and a number. Writer gets that id.
    static bool IsPartFileName(const std::string& Name, long* Writer = nullptr);

    // Opens and checks FileName against For; null with Why set when the file
    // cannot be used.
    static std::unique_ptr<TSearchIndex>
    Open(const std::string& FileName, const TIndexIdentity& For, TIndexCheck* Why = nullptr);
    static TIndexCheck Check(const std::string& FileName, const TIndexIdentity& For);

    // Writes the index of Collection to FileName (mode 0600), through a
    // temporary file in the same folder renamed when complete. Progress gets
    // the hadiths done so far and may return false to stop: the build then
    // ends with nothing written. Raises ETxError with the reason (folder not
    // writable, disk full, a hadith that cannot be read) and leaves nothing
    // behind. Returns false when stopped.
    static bool Build(const THadithHelper& Collection, const TIndexIdentity& For,
                      const std::string& FileName,
                      const std::function<bool(int Done, int Total)>& Progress = nullptr);

    ~TSearchIndex();
    TSearchIndex(const TSearchIndex&) = delete;
    TSearchIndex& operator=(const TSearchIndex&) = delete;

    const TIndexIdentity& Identity() const { return FIdentity; }
    const std::string& FileName() const { return FFileName; }
    // Whether Collection is the one this index was built for, as far as the
    // loaded collection tells (its file name is not kept: a copy elsewhere
    // is the same collection).
    bool BelongsTo(const THadithHelper& Collection) const;

    // Every hadith that can match Options, ascending; nothing when the index
    // cannot narrow this search (too short a text, text that is not UTF-8)
    // or a lookup failed. Failed() then tells the index is unusable.
    // TextsInMemory: matching every text is cheap (see SearchNarrowing.h);
    // a word whose every trigram stands in most hadiths is then not looked up.
    std::optional<std::vector<int>> Candidates(const TSearchOptions& Options,
                                               bool TextsInMemory = false);
    // Whether every trigram of Key stands in more than half the hadiths,
    // as the index counted them when built.
    bool CommonKey(const std::string& Key) const;
    // Up to Limit hadiths holding the most of Words (weighted by how rare
    // each word is), best first; words shorter than three characters and
    // words held by more than half the hadiths do not count, and only the
    // PassageLookups longest words are looked up.
    static constexpr size_t PassageLookups = 8;
    std::optional<std::vector<int>> PassageCandidates(const std::vector<std::string>& Words,
                                                      size_t Limit);
    bool Failed() const { return FFailed; }

private:
    TSearchIndex(sqlite3* Db, std::string FileName, TIndexIdentity Identity,
                 std::unordered_set<std::string> CommonTrigrams);
    std::optional<std::vector<int>> Lookup(const std::string& Key);

    sqlite3* FDb;
    std::string FFileName;
    TIndexIdentity FIdentity;
    std::unordered_set<std::string> FCommonTrigrams;
    bool FFailed = false;
};
