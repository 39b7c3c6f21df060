// Read access to the monajat database.
#include "MonajatDatabase.h"

#include "base/TextUtils.h"
#include "base/TxError.h"

#include <algorithm>

namespace {

// A NULL column gives an empty string. The byte count is taken after the text pointer, so the copy
// keeps the full length of the value.
std::string ColumnText(sqlite3_stmt* Query, int Column) {
    const unsigned char* Text = sqlite3_column_text(Query, Column);
    if (!Text)
        return std::string();
    return std::string(reinterpret_cast<const char*>(Text),
                       static_cast<size_t>(sqlite3_column_bytes(Query, Column)));
}

// Accepts only ASCII letters, digits and underscores, with no leading digit. "hadith_2" passes;
// "2x", "a-b" and "" fail.
bool IsPlainName(const std::string& Name) {
    return !Name.empty() && !(Name[0] >= '0' && Name[0] <= '9') &&
           std::all_of(Name.begin(), Name.end(), [](char C) {
               return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ||
                      C == '_';
           });
}

} // namespace

// Opens the file read-only and prepares the one statement that Row reuses for every lookup. Any
// failure closes the handle and throws, so a constructed object always has both FDb and FQuery.
TMonajatDatabase::TMonajatDatabase(const std::string& FileName, const std::string& Table,
                                   const std::string& Where)
    : FFileName(FileName) {
    // The table name goes into the statement text: only a plain identifier.
    if (!IsPlainName(Table))
        throw ETxError(Where + ": \"" + Table + "\" is not a plain table name");
    if (!FileExists(FileName))
        throw ETxError(Where + ": the database \"" + FileName +
                       "\" does not exist (install monajat-data, or pass --monajat FILE)");
    // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed either
    // way. A null handle means SQLite could not allocate one.
    if (sqlite3_open_v2(FileName.c_str(), &FDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string Message = FDb ? sqlite3_errmsg(FDb) : "out of memory";
        sqlite3_close(FDb);
        FDb = nullptr;
        throw ETxError(Where + ": cannot open \"" + FileName + "\": " + Message);
    }
    const std::string Sql =
        "SELECT text, merits FROM \"" + Table + "\" WHERE ref = ?1 AND lang = ?2 AND id = ?3";
    // Preparation fails, for example, when the table or one of its columns does not exist.
    if (sqlite3_prepare_v2(FDb, Sql.c_str(), -1, &FQuery, nullptr) != SQLITE_OK) {
        const std::string Message = sqlite3_errmsg(FDb);
        sqlite3_close(FDb);
        FDb = nullptr;
        throw ETxError(Where + ": cannot read table \"" + Table + "\" of \"" + FileName +
                       "\": " + Message);
    }
}

// Finalizes the statement before closing the connection that owns it.
TMonajatDatabase::~TMonajatDatabase() {
    sqlite3_finalize(FQuery);
    sqlite3_close(FDb);
}

// Looks up exactly one row for Ref, Lang and Id. Resetting and clearing first makes the prepared
// statement reusable. SQLITE_TRANSIENT makes SQLite copy the strings. Every row is stepped through
// so duplicates are counted, and only the first is kept.
TMonajatRow TMonajatDatabase::Row(const std::string& Ref, const std::string& Lang,
                                  const std::string& Id, const std::string& Where) {
    sqlite3_reset(FQuery);
    sqlite3_clear_bindings(FQuery);
    sqlite3_bind_text(FQuery, 1, Ref.c_str(), static_cast<int>(Ref.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(FQuery, 2, Lang.c_str(), static_cast<int>(Lang.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(FQuery, 3, Id.c_str(), static_cast<int>(Id.size()), SQLITE_TRANSIENT);
    TMonajatRow Row;
    int Found = 0;
    int Step;
    while ((Step = sqlite3_step(FQuery)) == SQLITE_ROW) {
        if (++Found == 1) {
            Row.Text = ColumnText(FQuery, 0);
            Row.Merits = ColumnText(FQuery, 1);
        }
    }
    // A step error ends the loop with a code other than SQLITE_DONE and is reported as a read
    // failure.
    if (Step != SQLITE_DONE)
        throw ETxError(Where + ": reading \"" + FFileName + "\" failed: " + sqlite3_errmsg(FDb));
    const std::string What = "ref " + Ref + ", lang " + Lang + ", id " + Id;
    // Zero matches and several matches are both errors, and the message names the key values.
    if (Found == 0)
        throw ETxError(Where + ": no database row with " + What);
    if (Found > 1)
        throw ETxError(Where + ": " + std::to_string(Found) + " database rows with " + What);
    return Row;
}
