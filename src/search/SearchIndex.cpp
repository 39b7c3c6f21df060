// The search index of one collection (see SearchIndex.h).
#include "search/SearchIndex.h"

#include "base/TxError.h"
#include "data/Fingerprint.h"
#include "data/WorkAhead.h"
#include "hadith/HadithHelper.h"
#include "scripture/VerseTags.h"
#include "search/IndexKey.h"
#include "search/SearchOptions.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A hadith every search must read (it cannot be read: the run raises on
// it as a scan would), or every folded search (it holds small letters).
constexpr int SpecialUnreadable = 1;
// These are the values of the what column of the special table. Candidates adds hadiths marked 1
// to every result, and adds those marked 2 only when Options.IgnoreMarks is set.
constexpr int SpecialSmallLetters = 2;

// Hadiths deciphered per hand-out to a worker while building.
constexpr size_t BuildGroup = 8;

// Owns one prepared statement. Construction raises ETxError with SQLite's message when the SQL
// cannot be prepared, and the destructor finalizes it. Copying is deleted, so the statement is
// finalized once.
class TStatement {
public:
    TStatement(sqlite3* Db, const char* Sql) {
        if (sqlite3_prepare_v2(Db, Sql, -1, &FStmt, nullptr) != SQLITE_OK)
            throw ETxError(sqlite3_errmsg(Db));
    }
    ~TStatement() { sqlite3_finalize(FStmt); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    sqlite3_stmt* operator*() const { return FStmt; }

private:
    sqlite3_stmt* FStmt = nullptr;
};

// Runs one or more semicolon-separated statements. On failure it raises, preferring the message
// sqlite3_exec filled in, and frees that buffer before raising.
void Exec(sqlite3* Db, const char* Sql) {
    char* Error = nullptr;
    if (sqlite3_exec(Db, Sql, nullptr, nullptr, &Error) != SQLITE_OK) {
        const std::string Message = Error ? Error : sqlite3_errmsg(Db);
        sqlite3_free(Error);
        throw ETxError(Message);
    }
}

// Steps a statement; true while it has a row. Errors (a damaged file) raise.
bool Step(sqlite3* Db, sqlite3_stmt* Stmt) {
    const int Result = sqlite3_step(Stmt);
    if (Result == SQLITE_ROW)
        return true;
    if (Result == SQLITE_DONE)
        return false;
    // Any other result, such as a busy or constraint error, raises rather than being taken for the
    // end of the rows.
    throw ETxError(sqlite3_errmsg(Db));
}

void BindText(sqlite3_stmt* Stmt, int Index, const std::string& Text) {
    // Binds with an explicit byte length, so embedded NUL bytes are kept. SQLITE_TRANSIENT makes
    // SQLite take its own copy, so Text may go away right after binding.
    sqlite3_bind_text(Stmt, Index, Text.data(), static_cast<int>(Text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* Stmt, int Index) {
    // Read as a blob, so the bytes come back unconverted and with their exact length. A NULL
    // column gives an empty string.
    const auto* Text = reinterpret_cast<const char*>(sqlite3_column_blob(Stmt, Index));
    return Text ? std::string(Text, static_cast<size_t>(sqlite3_column_bytes(Stmt, Index)))
                : std::string();
}

// A checksum over everything the index holds, its own record aside: the
// full-text segments and their directory, the special hadiths and the
// identity. Read through SQLite, so a damaged page also fails here.
std::string ContentChecksum(sqlite3* Db) {
    // Two running sums, CRC-32 and Adler-32, are kept over the same bytes and joined into one text
    // of 16 hex digits.
    uLong Crc = crc32(0, nullptr, 0);
    uLong Adler = adler32(0, nullptr, 0);
    auto Add = [&](const void* Data, size_t Size) {
        const auto* Bytes = static_cast<const Bytef*>(Data);
        Crc = crc32(Crc, Bytes, static_cast<uInt>(Size));
        Adler = adler32(Adler, Bytes, static_cast<uInt>(Size));
    };
    // Every query has an ORDER BY, so the same content always sums the same whatever order the
    // rows are stored in. The meta query leaves out the checksum row, which is written after this
    // sum is taken.
    const char* const Queries[] = {
        "SELECT id, block FROM keys_data ORDER BY id",
        "SELECT segid, term, pgno FROM keys_idx ORDER BY segid, term",
        "SELECT k, v FROM keys_config ORDER BY k",
        "SELECT n, what FROM special ORDER BY n",
        "SELECT term FROM common ORDER BY term",
        "SELECT key, value FROM meta WHERE key <> 'checksum' ORDER BY key",
    };
    for (const char* Sql : Queries) {
        TStatement Stmt(Db, Sql);
        while (Step(Db, *Stmt)) {
            for (int C = 0; C < sqlite3_column_count(*Stmt); ++C) {
                const std::string Value = ColumnText(*Stmt, C);
                // Each value is preceded by its 32-bit length. Moving bytes between neighbouring
                // columns therefore changes the sum: "ab","c" and "a","bc" sum differently.
                const uint32_t Size = static_cast<uint32_t>(Value.size());
                Add(&Size, sizeof Size);
                Add(Value.data(), Value.size());
            }
        }
    }
    char Text[32];
    // Both sums are masked to 32 bits, because uLong may be wider.
    std::snprintf(Text, sizeof Text, "%08lx%08lx", Crc & 0xFFFFFFFFul, Adler & 0xFFFFFFFFul);
    return Text;
}

std::map<std::string, std::string> ReadMeta(sqlite3* Db) {
    std::map<std::string, std::string> Meta;
    TStatement Stmt(Db, "SELECT key, value FROM meta");
    while (Step(Db, *Stmt))
        Meta[ColumnText(*Stmt, 0)] = ColumnText(*Stmt, 1);
    return Meta;
}

// Checks run in order: format, then checksum, then identity. A format other than FormatVersion
// returns early, and an empty or mismatched checksum gives Damaged. Only then does the identity
// decide between Ready and OtherCollection. Any SQLite error while reading, such as a missing
// table, also gives Damaged.
TIndexCheck CheckOpen(sqlite3* Db, const TIndexIdentity& For) {
    try {
        std::map<std::string, std::string> Meta = ReadMeta(Db);
        if (Meta["format"] != std::to_string(TSearchIndex::FormatVersion))
            return Meta.count("format") ? TIndexCheck::OtherVersion : TIndexCheck::Damaged;
        TIndexIdentity Held;
        Held.Fingerprint = Meta["fingerprint"];
        Held.CollectionID = Meta["collection"];
        Held.HeaderFingerprint = Meta["header"];
        // atoi gives 0 for a missing or non-numeric count, which then fails the identity
        // comparison unless For also holds 0.
        Held.HadithCount = std::atoi(Meta["count"].c_str());
        if (Meta["checksum"].empty() || Meta["checksum"] != ContentChecksum(Db))
            return TIndexCheck::Damaged;
        return Held == For ? TIndexCheck::Ready : TIndexCheck::OtherCollection;
    } catch (const ETxError&) {
        return TIndexCheck::Damaged;
    }
}

// Opens with the given flags and turns on extended result codes. On failure it closes any handle
// SQLite allocated and raises. A null handle means allocation failed.
sqlite3* OpenFile(const std::string& FileName, int Flags) {
    sqlite3* Db = nullptr;
    if (sqlite3_open_v2(FileName.c_str(), &Db, Flags, nullptr) != SQLITE_OK) {
        const std::string Message = Db ? sqlite3_errmsg(Db) : "out of memory";
        sqlite3_close(Db);
        throw ETxError(Message);
    }
    sqlite3_extended_result_codes(Db, 1);
    return Db;
}

// Holds a reference to the handle, not a copy. It closes whatever the reference points to when the
// scope ends, including when an exception is raised.
struct TDbCloser {
    sqlite3*& Db;
    ~TDbCloser() { sqlite3_close(Db); }
};

// The part name is the target name, ".part-", the process id, "-" and a random number below one
// million, which is the form IsPartFileName accepts. For example, "x.idx" becomes
// "x.idx.part-4242-17".
std::string TemporaryName(const std::string& FileName) {
    std::random_device Seed;
    return FileName + ".part-" + std::to_string(getpid()) + "-" + std::to_string(Seed() % 1000000);
}

// Must be called right after the failing system call, before anything else can change errno.
std::string SystemError(const std::string& What, const std::string& FileName) {
    return What + " \"" + FileName + "\": " + std::strerror(errno);
}

// The key of hadith N and what makes it special, from its prepared text.
struct TKeyItem {
    // Empty when the hadith could not be read or its key is empty. Such hadiths get no row in the
    // keys table.
    std::string Key;
    int Special = 0;
    std::exception_ptr Error;
};

} // namespace

// Gathers the four fields that TIndexIdentity::operator== compares. The fingerprint comes from
// reading the file, and the other three come from the loaded collection.
TIndexIdentity IndexIdentityOf(const THadithHelper& Collection) {
    TIndexIdentity Identity;
    Identity.Fingerprint = FileFingerprint(Collection.FileName(), 0);
    Identity.CollectionID = Collection.CollectionID();
    Identity.HeaderFingerprint = Collection.ExpectedFingerprint();
    Identity.HadithCount = Collection.HadithCount();
    return Identity;
}

const char* IndexCheckText(TIndexCheck Check) {
    switch (Check) {
    case TIndexCheck::Ready:
        return "ready";
    case TIndexCheck::Missing:
        return "missing";
    case TIndexCheck::Damaged:
        return "damaged";
    case TIndexCheck::OtherVersion:
        return "of another version";
    case TIndexCheck::OtherCollection:
        return "of another collection";
    }
    return "";
}

// Each character other than a letter, digit, "-" or "=" becomes "_", so "ab/c+d" gives
// Folder/ab_c_d.idx. Two fingerprints that differ only in such characters share a name, and the
// identity check in Open tells them apart.
std::string TSearchIndex::FileNameFor(const std::string& Folder, const std::string& Fingerprint) {
    std::string Name;
    for (const char C : Fingerprint)
        Name += std::isalnum(static_cast<unsigned char>(C)) || C == '-' || C == '=' ? C : '_';
    return Folder + "/" + Name + ".idx";
}

namespace {

// The characters FileNameFor can produce, including the "_" it substitutes.
bool IsFileNameCharacter(char C) {
    return std::isalnum(static_cast<unsigned char>(C)) || C == '-' || C == '=' || C == '_';
}

// A process id as TemporaryName writes it: digits, no leading zero.
bool ParseNumber(const std::string& Text, long* Value) {
    // Rejects empty text, a leading zero and more than 18 digits. The 18-digit cap keeps the value
    // within a 64-bit long.
    if (Text.empty() || Text.size() > 18 || Text[0] == '0')
        return false;
    long Number = 0;
    for (const char C : Text) {
        if (C < '0' || C > '9')
            return false;
        Number = Number * 10 + (C - '0');
    }
    *Value = Number;
    return true;
}

} // namespace

// True only for a non-empty stem of FileNameFor's characters followed by ".idx". For example,
// "a.idx" passes, while ".idx" and "a.b.idx" do not.
bool TSearchIndex::IsIndexFileName(const std::string& Name) {
    static const std::string Extension = ".idx";
    if (Name.size() <= Extension.size() ||
        Name.compare(Name.size() - Extension.size(), Extension.size(), Extension) != 0)
        return false;
    return std::all_of(Name.begin(), Name.end() - static_cast<std::ptrdiff_t>(Extension.size()),
                       IsFileNameCharacter);
}

// Splits the name at the last ".part-". The stem must be an index name, followed by a process id
// with no leading zero, "-", and one or more digits. "f.idx.part-4242-17" passes and gives Writer
// 4242, while "f.idx.part-0-17" and "f.idx.part-4242-" are refused. Writer is set only on success.
bool TSearchIndex::IsPartFileName(const std::string& Name, long* Writer) {
    static const std::string Part = ".part-";
    const size_t At = Name.rfind(Part);
    if (At == std::string::npos || !IsIndexFileName(Name.substr(0, At)))
        return false;
    const std::string Rest = Name.substr(At + Part.size());
    const size_t Dash = Rest.find('-');
    long Process = 0;
    if (Dash == std::string::npos || !ParseNumber(Rest.substr(0, Dash), &Process))
        return false;
    const std::string Tail = Rest.substr(Dash + 1);
    if (Tail.empty() ||
        !std::all_of(Tail.begin(), Tail.end(), [](char C) { return C >= '0' && C <= '9'; }))
        return false;
    if (Writer)
        *Writer = Process;
    return true;
}

// Takes ownership of Db, which the destructor closes. It is private, so only Open constructs an
// index, after every check has passed.
TSearchIndex::TSearchIndex(sqlite3* Db, std::string FileName, TIndexIdentity Identity,
                           std::unordered_set<std::string> CommonTrigrams)
    : FDb(Db), FFileName(std::move(FileName)), FIdentity(std::move(Identity)),
      FCommonTrigrams(std::move(CommonTrigrams)) {}

TSearchIndex::~TSearchIndex() {
    sqlite3_close(FDb);
}

// Works in stages. A regular file must exist, otherwise the result is Missing, and a failed
// read-only open gives Damaged. CheckOpen decides the rest, and then the common trigrams are
// loaded into memory for CommonKey. Each failing path after the open closes Db before returning
// null.
std::unique_ptr<TSearchIndex> TSearchIndex::Open(const std::string& FileName,
                                                 const TIndexIdentity& For, TIndexCheck* Why) {
    // Records the reason when one is asked for and returns null, so each failure is a single
    // return.
    auto Say = [Why](TIndexCheck Check) {
        if (Why)
            *Why = Check;
        return nullptr;
    };
    struct stat Info {};
    if (::stat(FileName.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
        return Say(TIndexCheck::Missing);
    sqlite3* Db = nullptr;
    try {
        Db = OpenFile(FileName, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    } catch (const ETxError&) {
        return Say(TIndexCheck::Damaged);
    }
    const TIndexCheck Check = CheckOpen(Db, For);
    if (Check != TIndexCheck::Ready) {
        sqlite3_close(Db);
        return Say(Check);
    }
    std::unordered_set<std::string> Common;
    try {
        TStatement Stmt(Db, "SELECT term FROM common");
        while (Step(Db, *Stmt))
            Common.insert(ColumnText(*Stmt, 0));
    } catch (const ETxError&) {
        sqlite3_close(Db);
        return Say(TIndexCheck::Damaged);
    }
    if (Why)
        *Why = TIndexCheck::Ready;
    return std::unique_ptr<TSearchIndex>(new TSearchIndex(Db, FileName, For, std::move(Common)));
}

// Opens the index and drops it just to learn the reason. Why starts as Missing, but every path
// through Open overwrites it.
TIndexCheck TSearchIndex::Check(const std::string& FileName, const TIndexIdentity& For) {
    TIndexCheck Why = TIndexCheck::Missing;
    Open(FileName, For, &Why);
    return Why;
}

// The order of steps matters. The part file is created exclusively with mode 0600, filled in one
// transaction, vacuumed, summed, given its checksum row, synced, and only then renamed over
// FileName. The TRemove guard deletes the part file on every exit except success, including a stop
// by Progress and any exception.
bool TSearchIndex::Build(const THadithHelper& Collection, const TIndexIdentity& For,
                         const std::string& FileName,
                         const std::function<bool(int Done, int Total)>& Progress) {
    const std::string Part = TemporaryName(FileName);
    // Made here with its mode, so the index is never readable by others,
    // not even while it is written.
    const int Fd = ::open(Part.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (Fd < 0)
        throw ETxError(SystemError("Cannot create the search index", Part));
    ::close(Fd);
    // Holds Part by reference. It is declared after Part, so it is destroyed first while the name
    // is still valid.
    struct TRemove {
        const std::string& Name;
        bool Keep = false;
        ~TRemove() {
            if (!Keep)
                std::remove(Name.c_str());
        }
    } Remove{Part};

    // If OpenFile raises here, TRemove still deletes the empty part file.
    sqlite3* Db = OpenFile(Part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    {
        // Closes Db at the end of this block, before the file is synced and renamed, and on every
        // early return or exception.
        TDbCloser Closer{Db};
        try {
            // The file is renamed into place only when complete, so a crash
            // leaves a stray part file, never a half-written index.
            Exec(Db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; "
                     "PRAGMA cache_size=-16000;");
            // The full-text table's page size option is set before any row is inserted.
            Exec(Db, "BEGIN;"
                     "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT);"
                     "CREATE TABLE special(n INTEGER PRIMARY KEY, what INTEGER);"
                     "CREATE TABLE common(term TEXT PRIMARY KEY) WITHOUT ROWID;"
                     "CREATE VIRTUAL TABLE keys USING fts5(k, tokenize='trigram', "
                     "content='', columnsize=0);"
                     "INSERT INTO keys(keys, rank) VALUES('pgsz', 4050);");
            const int Count = Collection.HadithCount();
            {
                TStatement Insert(Db, "INSERT INTO keys(rowid, k) VALUES(?, ?)");
                TStatement Mark(Db, "INSERT INTO special(n, what) VALUES(?, ?)");
                // The callback deciphers up to BuildGroup hadiths starting at First into Out. The
                // loop below numbers what Take returns by its own counter, from 1 to Count.
                TWorkAhead<TKeyItem> Ahead(
                    1, Count, BuildGroup,
                    [&Collection](int First, size_t N, TWorkAhead<TKeyItem>::TItem* Out) {
                        // The arrays hold BuildGroup entries, so the N handed to this callback
                        // must not exceed BuildGroup.
                        std::string Texts[BuildGroup];
                        std::exception_ptr Errors[BuildGroup];
                        Collection.GetHadithTexts(First, N, Texts, Errors);
                        for (size_t I = 0; I < N; ++I) {
                            TKeyItem& Item = Out[I].Value;
                            // A read error does not stop the build. The hadith is marked
                            // unreadable and gets no key.
                            if (Errors[I]) {
                                Item.Special = SpecialUnreadable;
                                continue;
                            }
                            const std::string Text = ExpandVerseTags(Texts[I]);
                            Item.Key = IndexKeyText(Text);
                            if (HoldsSmallLetters(Text))
                                Item.Special = SpecialSmallLetters;
                        }
                    });
                for (int N = 1; N <= Count; ++N) {
                    TKeyItem Item = Ahead.Take().Value;
                    // A hadith can be both marked and keyed: a readable hadith with small letters
                    // gets a row in both tables.
                    if (Item.Special) {
                        sqlite3_bind_int(*Mark, 1, N);
                        sqlite3_bind_int(*Mark, 2, Item.Special);
                        Step(Db, *Mark);
                        sqlite3_reset(*Mark);
                    }
                    // An empty key adds no row, so such a hadith can come back from Candidates
                    // only through the special table.
                    if (!Item.Key.empty()) {
                        sqlite3_bind_int(*Insert, 1, N);
                        BindText(*Insert, 2, Item.Key);
                        Step(Db, *Insert);
                        sqlite3_reset(*Insert);
                    }
                    // Progress is called every 256 hadiths and at the last one; with a Count of
                    // 1000 it is called at 256, 512, 768 and 1000. When Progress returns false,
                    // Build returns false, and the guards close Db and delete the part file,
                    // leaving no index.
                    if (Progress && (N % 256 == 0 || N == Count) && !Progress(N, Count))
                        return false;
                }
            }
            // One segment: smaller, and each lookup reads one list per trigram.
            Exec(Db, "INSERT INTO keys(keys) VALUES('optimize');");
            // The trigrams of more than half the hadiths: a word made only of
            // them is seldom worth a lookup when the texts are at hand.
            Exec(Db, "CREATE VIRTUAL TABLE temp.grams USING fts5vocab(main, keys, row);");
            {
                // The row form of fts5vocab counts, for each term, the documents that hold it.
                // Terms in more than Count/2 hadiths are stored: with 1001 hadiths, those in 501
                // or more.
                TStatement Common(Db, "INSERT INTO common(term) "
                                      "SELECT term FROM temp.grams WHERE doc > ?");
                sqlite3_bind_int(*Common, 1, Count / 2);
                Step(Db, *Common);
            }
            // Kept open past COMMIT so that the checksum row can be inserted with the same
            // statement after VACUUM.
            TStatement Meta(Db, "INSERT INTO meta(key, value) VALUES(?, ?)");
            const std::pair<const char*, std::string> Rows[] = {
                {"format", std::to_string(FormatVersion)},  {"fingerprint", For.Fingerprint},
                {"collection", For.CollectionID},           {"header", For.HeaderFingerprint},
                {"count", std::to_string(For.HadithCount)},
            };
            for (const auto& Row : Rows) {
                // The keys are string literals, so SQLite need not copy them.
                sqlite3_bind_text(*Meta, 1, Row.first, -1, SQLITE_STATIC);
                BindText(*Meta, 2, Row.second);
                Step(Db, *Meta);
                sqlite3_reset(*Meta);
            }
            Exec(Db, "COMMIT;");
            // VACUUM cannot run inside a transaction, so it follows COMMIT. It compacts the file
            // before the checksum is taken.
            Exec(Db, "VACUUM;");
            // Summed as it will be read: the full-text table writes out
            // what it holds in memory when the transaction ends.
            sqlite3_bind_text(*Meta, 1, "checksum", -1, SQLITE_STATIC);
            BindText(*Meta, 2, ContentChecksum(Db));
            Step(Db, *Meta);
        } catch (const ETxError& Error) {
            // Wraps any SQLite error with the target name. The closer and the remover still run as
            // the exception leaves.
            throw ETxError("Cannot write the search index \"" + FileName + "\": " + Error.what());
        }
    }
    // The file is reopened only to fsync it, so its data is on disk before the rename makes it
    // visible under FileName.
    const int Sync = ::open(Part.c_str(), O_RDONLY | O_CLOEXEC);
    if (Sync < 0 || ::fsync(Sync) != 0) {
        const std::string Message = SystemError("Cannot write the search index", Part);
        if (Sync >= 0)
            ::close(Sync);
        throw ETxError(Message);
    }
    ::close(Sync);
    // On POSIX systems rename replaces an existing file at FileName in one step, so readers see
    // either the old index or the new one.
    if (std::rename(Part.c_str(), FileName.c_str()) != 0)
        throw ETxError(SystemError("Cannot write the search index", FileName));
    // Only now is the guard told to keep the file, since it no longer exists under the name Part.
    Remove.Keep = true;
    return true;
}

// Compares three of the four identity fields. The whole-file fingerprint is left out, so no file
// has to be read.
bool TSearchIndex::BelongsTo(const THadithHelper& Collection) const {
    return Collection.CollectionID() == FIdentity.CollectionID &&
           Collection.HadithCount() == FIdentity.HadithCount &&
           Collection.ExpectedFingerprint() == FIdentity.HeaderFingerprint;
}

// Runs the key as an FTS5 match through KeyQuery. Any error sets FFailed, after which Candidates
// and PassageCandidates return nothing at once.
std::optional<std::vector<int>> TSearchIndex::Lookup(const std::string& Key) {
    std::vector<int> Found;
    try {
        TStatement Stmt(FDb, "SELECT rowid FROM keys WHERE keys MATCH ?");
        BindText(*Stmt, 1, KeyQuery(Key));
        while (Step(FDb, *Stmt))
            Found.push_back(sqlite3_column_int(*Stmt, 0));
    } catch (const ETxError&) {
        FFailed = true;
        return std::nullopt;
    }
    return Found;
}

// A key that yields no trigrams is never common, so all_of's result for an empty range is never
// used.
bool TSearchIndex::CommonKey(const std::string& Key) const {
    const std::vector<std::string> Trigrams = KeyTrigrams(Key);
    return !Trigrams.empty() &&
           std::all_of(Trigrams.begin(), Trigrams.end(),
                       [this](const std::string& T) { return FCommonTrigrams.count(T) != 0; });
}

// SearchKeys gives nothing when the search cannot be narrowed. With texts in memory, if every key
// is a single common word, no lookup is made. Otherwise the hadiths of all keys are unioned, the
// special hadiths are added, and the list is sorted, deduplicated and clipped to 1..HadithCount.
std::optional<std::vector<int>> TSearchIndex::Candidates(const TSearchOptions& Options,
                                                         bool TextsInMemory) {
    if (FFailed)
        return std::nullopt;
    const auto Keys = SearchKeys(Options);
    if (!Keys)
        return std::nullopt;
    // Single words only: a phrase of common trigrams is often rare, and its
    // lookup names few hadiths.
    if (TextsInMemory && std::all_of(Keys->begin(), Keys->end(), [this](const std::string& Key) {
            return Key.find(' ') == std::string::npos && CommonKey(Key);
        }))
        return std::nullopt;
    std::vector<int> All;
    // A union, not an intersection: a hadith matching any one key is a candidate.
    for (const std::string& Key : *Keys) {
        std::optional<std::vector<int>> Found = Lookup(Key);
        if (!Found)
            return std::nullopt;
        All.insert(All.end(), Found->begin(), Found->end());
    }
    try {
        TStatement Stmt(FDb, "SELECT n FROM special WHERE what = ? OR what = ?");
        sqlite3_bind_int(*Stmt, 1, SpecialUnreadable);
        // When marks are not ignored, both parameters hold the unreadable marker, so the query
        // asks for that marker alone.
        sqlite3_bind_int(*Stmt, 2, Options.IgnoreMarks ? SpecialSmallLetters : SpecialUnreadable);
        while (Step(FDb, *Stmt))
            All.push_back(sqlite3_column_int(*Stmt, 0));
    } catch (const ETxError&) {
        FFailed = true;
        return std::nullopt;
    }
    std::sort(All.begin(), All.end());
    All.erase(std::unique(All.begin(), All.end()), All.end());
    // Keeps only numbers within 1..HadithCount.
    All.erase(std::remove_if(All.begin(), All.end(),
                             [this](int N) { return N < 1 || N > FIdentity.HadithCount; }),
              All.end());
    return All;
}

// Scores each hadith by the summed rarity weights of the passage's longest distinct word keys.
// When no word scores, it falls back to neighbouring word pairs, and then returns the best Limit
// hadith numbers.
std::optional<std::vector<int>>
TSearchIndex::PassageCandidates(const std::vector<std::string>& Words, size_t Limit) {
    if (FFailed)
        return std::nullopt;
    std::map<int, double> Scores;
    // A double of at least 1, used for the half-count cutoff and the log weight below.
    const double Total = std::max(1, FIdentity.HadithCount);
    // Each lookup walks the lists of the text's letter triples, long for
    // common words; the longest texts of a passage are the rarest as a rule,
    // and a few of them place it as well as all of them. False when a
    // lookup failed.
    auto ScoreLongest = [&](const std::vector<std::string>& Texts) {
        std::vector<std::string> Keys;
        for (const std::string& Text : Texts) {
            std::string Key = IndexKeyText(Text);
            // Keys too short to look up, and repeated keys, are dropped before sorting.
            if (LongEnoughKey(Key) && std::find(Keys.begin(), Keys.end(), Key) == Keys.end())
                Keys.push_back(std::move(Key));
        }
        // The sort is stable, so keys of equal length keep the passage's order and the cut keeps
        // the earliest of them.
        std::stable_sort(Keys.begin(), Keys.end(), [](const std::string& A, const std::string& B) {
            return A.size() > B.size();
        });
        if (Keys.size() > PassageLookups)
            Keys.resize(PassageLookups);
        for (const std::string& Key : Keys) {
            const std::optional<std::vector<int>> Found = Lookup(Key);
            if (!Found)
                return false;
            // A key found in no hadith adds nothing, and one found in more than half is skipped.
            // Every weight used is therefore at least log 2: with 1000 hadiths, a key in 10 weighs
            // log 100, about 4.6, and one in 500 weighs log 2, about 0.69.
            if (Found->empty() || static_cast<double>(Found->size()) > Total / 2)
                continue;
            // Rarer texts tell more about where a passage comes from.
            const double Weight = std::log(Total / static_cast<double>(Found->size()));
            for (const int N : *Found)
                Scores[N] += Weight;
        }
        return true;
    };
    if (!ScoreLongest(Words))
        return std::nullopt;
    // Every word common (a short text, or a library of few words): the
    // passage's neighbouring pairs, looked up as phrases, are rarer.
    if (Scores.empty()) {
        // The pairs are built from the raw words and go through ScoreLongest, so they are keyed,
        // filtered and cut in the same way as single words.
        std::vector<std::string> Pairs;
        for (size_t I = 0; I + 1 < Words.size(); ++I)
            Pairs.push_back(Words[I] + " " + Words[I + 1]);
        if (!ScoreLongest(Pairs))
            return std::nullopt;
    }
    std::vector<std::pair<double, int>> Ranked;
    Ranked.reserve(Scores.size());
    // Negating the scores makes the ascending partial sort put the highest score first. Equal
    // scores go to the smaller hadith number.
    for (const auto& [N, Score] : Scores)
        Ranked.emplace_back(-Score, N);
    // A Limit of 0, or no scores at all, gives an empty list rather than nothing.
    const size_t Kept = std::min(Limit, Ranked.size());
    std::partial_sort(Ranked.begin(), Ranked.begin() + static_cast<std::ptrdiff_t>(Kept),
                      Ranked.end());
    std::vector<int> Best;
    Best.reserve(Kept);
    for (size_t I = 0; I < Kept; ++I)
        Best.push_back(Ranked[I].second);
    return Best;
}
