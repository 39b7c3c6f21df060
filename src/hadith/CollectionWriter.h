// Builds hadith collection files (*.dbh) from plain values, enciphered line
// by line as THadithHelper reads them, with the fingerprint of everything
// after the header in the header's first line.
#pragma once

#include "base/TextUtils.h"
#include "hadith/HadithCitations.h"

#include <string>
#include <utility>
#include <vector>

struct THadithRecordSource {
    std::string Chain; // narrator chain; empty: the record has none
    std::string Text;  // HTML fragment, in the collection's text format
};

// (hadith number, value) entries of one per-hadith table, in file order.
using TMetaTableSource = std::vector<std::pair<int, std::string>>;

struct TCollectionSource {
    std::string ID;                   // group key
    std::string Name;                 // collection name
    std::string TextFormat = "PLAIN"; // "PLAIN", "NCR" or e.g. "CODEPAGE[1256]"
    bool WordHighlight = false;
    std::string Font; // attributes inside "<FONT " ... ">"
    std::string Translator;
    std::string Description;
    bool RightToLeftText = false;
    bool RightToLeftInfo = false;
    std::string Align = "LEFT";
    // Free header lines 5 to 7, in order; "<<RESERVED:i>>" stands for any
    // not given. A fourth is refused.
    TStringList Reserved;
    std::vector<THadithRecordSource> Records; // hadiths 1 to H in order
    TMetaTableSource Categories;
    TMetaTableSource Classes;
    TMetaTableSource Information;
    // References and grades of hadiths 1 to H; when empty the file holds no
    // table of them and is byte for byte what it was before they existed.
    THadithCitations Citations;
};

// The fingerprint text of a byte string (as a file of exactly these bytes).
std::string TextFingerprint(const std::string& Bytes);

// The plain lines of the file: eight header lines (line 0 without its
// fingerprint yet), the records, the three markers and tables, then, only
// when there are any, the markers and lines of the references and grades
// (see CitationTableLine). ETxError when
// a value cannot be stored so that it reads back the same (line breaks,
// header values holding their closing literals, "|" in table values,
// "<ISN>" or "</ISN>" inside a chain or text).
TStringList CollectionPlainLines(const TCollectionSource& Source);

// The line of the references (Grades false) or grades of a collection:
// "N=scheme<TAB>label" (or "N=grader<TAB>grade") entries joined by "|", with
// '%', '|', TAB, CR and LF written as "%25", "%7C", "%09", "%0D", "%0A".
// Readers that know only the three tables stop before these lines.
std::string CitationTableLine(const THadithCitations& Citations, bool Grades);
// Adds the entries of such a line to Citations, for hadiths 1..HadithCount
// only; an entry that is not of this form is skipped, and so is one beyond
// MaxCitationsPerHadith references (or grades) of a hadith or beyond
// MaxCitationSchemes schemes in all.
inline constexpr size_t MaxCitationsPerHadith = 64;
inline constexpr size_t MaxCitationSchemes = 64;
void ReadCitationTableLine(const std::string& Line, bool Grades, int HadithCount,
                           THadithCitations& Citations);
inline const std::string CitationReferencesMarker = "<[METADATA:REFS]>";
inline const std::string CitationGradesMarker = "<[METADATA:GRADES]>";

// Enciphers plain lines laid out as above (header lines with indexes 0-7,
// every later line with its index counted from 0 after the header), puts the
// fingerprint of the stored body into line 0 and joins all with CR LF.
// Fewer than eight lines: ETxError.
std::string EncipherCollectionLines(const TStringList& PlainLines);

// The whole file text, and the file itself (replaced whole; false when it
// cannot be written).
std::string CollectionFileText(const TCollectionSource& Source);
bool WriteCollectionFile(const std::string& FileName, const TCollectionSource& Source);
