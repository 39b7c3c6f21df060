// Writing hadith collection files.
#include "hadith/CollectionWriter.h"

#include "base/TxError.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"

#include <zlib.h>

#include <algorithm>

namespace {

const size_t HeaderLineCount = 8;

// Every refusal throws ETxError, so a build that meets one yields no line list at all.
void Refuse(const std::string& What) {
    throw ETxError("Cannot store " + What + " in a collection");
}

bool HasLineBreak(const std::string& Text) {
    return Text.find_first_of("\r\n") != std::string::npos;
}

// Reads a header value back as the loader does and refuses it when it would
// come back different.
void CheckReadsBack(const std::string& Line, const std::string& Open, const std::string& Close,
                    const std::string& Value, const std::string& What) {
    // The value is compared with what lies between its markers in the finished line. A value
    // holding its own closing marker reads back cut short and is refused.
    if (HasLineBreak(Value) || TextBetween(Line, Open, Close) != Value)
        Refuse("the " + What + " \"" + Value + "\"");
}

// Entries are "N=value" joined by '|': {{1,"Faith"},{2,"Prayer"}} gives "1=Faith|2=Prayer", and an
// empty table gives an empty line. A value with '|' or a line break would split an entry or the
// line, so it is refused.
std::string TableLine(const TMetaTableSource& Table, const std::string& What) {
    std::string Line;
    for (size_t i = 0; i < Table.size(); ++i) {
        const std::string& Value = Table[i].second;
        if (HasLineBreak(Value) || Value.find('|') != std::string::npos)
            Refuse("the " + What + " value \"" + Value + "\"");
        if (i > 0)
            Line += "|";
        Line += std::to_string(Table[i].first) + "=" + Value;
    }
    return Line;
}

// '|' separates entries and a tab separates the two halves of one, so both are escaped, and '%' is
// escaped as well so escapes stay unambiguous. "50%|x" becomes "50%25%7Cx".
std::string EscapeCitation(const std::string& Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (char C : Text) {
        // clang-format off
        switch (C) {
        case '%': Out += "%25"; break;
        case '|': Out += "%7C"; break;
        case '\t': Out += "%09"; break;
        case '\r': Out += "%0D"; break;
        case '\n': Out += "%0A"; break;
        default: Out += C;
        }
        // clang-format on
    }
    return Out;
}

// Only the five known codes are replaced. Any other '%' is kept as it stands, and a '%' near the
// end with fewer than three characters left never matches.
std::string UnescapeCitation(const std::string& Text) {
    static const std::pair<const char*, char> Escapes[] = {
        {"%25", '%'}, {"%7C", '|'}, {"%09", '\t'}, {"%0D", '\r'}, {"%0A", '\n'}};
    std::string Out;
    Out.reserve(Text.size());
    for (size_t i = 0; i < Text.size(); ++i) {
        bool Replaced = false;
        if (Text[i] == '%')
            for (const auto& [Code, C] : Escapes)
                if (Text.compare(i, 3, Code) == 0) {
                    Out += C;
                    // With the loop's ++i this moves past all three characters of the code.
                    i += 2;
                    Replaced = true;
                    break;
                }
        if (!Replaced)
            Out += Text[i];
    }
    return Out;
}

std::string Flag(bool Value) {
    return Value ? "TRUE" : "FALSE";
}

} // namespace

// crc32 takes a uInt length, so the bytes go in chunks of at most 2^30. The length is cut to 32
// bits, and four parts are built from the CRC and the length in different radixes, three of them
// reversed.
std::string TextFingerprint(const std::string& Bytes) {
    uLong Crc = crc32(0L, Z_NULL, 0);
    size_t Done = 0;
    while (Done < Bytes.size()) {
        uInt Chunk = static_cast<uInt>(std::min<size_t>(Bytes.size() - Done, 1u << 30));
        Crc = crc32(Crc, reinterpret_cast<const Bytef*>(Bytes.data() + Done), Chunk);
        Done += Chunk;
    }
    uint32_t R = static_cast<uint32_t>(Crc);
    uint32_t L = static_cast<uint32_t>(Bytes.size());
    return ToRadix(32, R) + "-" + ReverseText(ToRadix(22, L)) + "=" + ReverseText(ToRadix(18, R)) +
           "-" + ReverseText(ToRadix(14, L));
}

TStringList CollectionPlainLines(const TCollectionSource& Source) {
    TStringList Lines;
    Lines.push_back("<<CRCSL3:>>+");
    std::string H = std::to_string(Source.Records.size());
    Lines.push_back("<<ID:" + Source.ID + ">>|<<N:" + Source.Name + ">>|<<HCOUNT:" + H + ">>+");
    CheckReadsBack(Lines[1], "<<ID:", ">>", Source.ID, "group key");
    CheckReadsBack(Lines[1], "|<<N:", ">>|<<HCOUNT:", Source.Name, "collection name");
    CheckReadsBack(Lines[1], "|<<HCOUNT:", ">>+", H, "hadith count");

    std::string WordHL = Flag(Source.WordHighlight);
    Lines.push_back("<<TF:" + Source.TextFormat + ">>|<<WORDHL:" + WordHL +
                    ">>|<<FONT:" + Source.Font + ">>+");
    CheckReadsBack(Lines[2], "<<TF:", ">>", Source.TextFormat, "text format");
    CheckReadsBack(Lines[2], "|<<WORDHL:", ">>|<<FONT:", WordHL, "word highlight flag");
    CheckReadsBack(Lines[2], "|<<FONT:", ">>+", Source.Font, "font");

    Lines.push_back("<<TR:" + Source.Translator + ">>|<<D:" + Source.Description + ">>+");
    CheckReadsBack(Lines[3], "<<TR:", ">>", Source.Translator, "translator");
    CheckReadsBack(Lines[3], "|<<D:", ">>+", Source.Description, "description");

    // Field1 has no marker after ALIGN, so '|' would start another field. Only an alignment
    // without '|' and without blanks at either end is accepted.
    if (Source.Align.find('|') != std::string::npos || TrimText(Source.Align) != Source.Align)
        Refuse("the alignment \"" + Source.Align + "\"");
    std::string Field1 = "BDORTL:" + Flag(Source.RightToLeftText) +
                         "|BDORTL_INFO:" + Flag(Source.RightToLeftInfo) + "|ALIGN:" + Source.Align;
    Lines.push_back("<<Field1:" + Field1 + ">>");
    CheckReadsBack(Lines[4], "<<Field1:", ">>", Field1, "alignment");

    // Reserved lines: free content, enciphered and counted like the others.
    if (Source.Reserved.size() > HeaderLineCount - 5)
        Refuse("more than three reserved header lines");
    for (size_t i = 5; i < HeaderLineCount; ++i) {
        const size_t R = i - 5;
        if (R < Source.Reserved.size() && HasLineBreak(Source.Reserved[R]))
            Refuse("the reserved header line \"" + Source.Reserved[R] + "\"");
        Lines.push_back(R < Source.Reserved.size() ? Source.Reserved[R]
                                                   : "<<RESERVED:" + std::to_string(i) + ">>");
    }

    // Records are numbered from 1 as "1=<ISN>chain</ISN>text", leaving out the tags when the chain
    // is empty. ISN tags inside a part would break the chain's bounds, so they are refused.
    for (size_t i = 0; i < Source.Records.size(); ++i) {
        const THadithRecordSource& Record = Source.Records[i];
        for (const std::string* Part : {&Record.Chain, &Record.Text})
            if (HasLineBreak(*Part) || Part->find("<ISN>") != std::string::npos ||
                Part->find("</ISN>") != std::string::npos)
                Refuse("the record of hadith " + std::to_string(i + 1));
        std::string Line = std::to_string(i + 1) + "=";
        if (!Record.Chain.empty())
            Line += "<ISN>" + Record.Chain + "</ISN>";
        Lines.push_back(Line + Record.Text);
    }
    Lines.push_back("<[METADATA:CAT]>");
    Lines.push_back(TableLine(Source.Categories, "category"));
    Lines.push_back("<[METADATA:CLASS]>");
    Lines.push_back(TableLine(Source.Classes, "classification"));
    Lines.push_back("<[METADATA:INFO]>");
    Lines.push_back(TableLine(Source.Information, "information"));
    // The citation section is written only when there are citations. The range check takes the
    // first and last of Hadiths() as its bounds, which must lie within 1..Records.size().
    if (!Source.Citations.Empty()) {
        const std::vector<int> Numbers = Source.Citations.Hadiths();
        if (Numbers.front() < 1 || Numbers.back() > static_cast<int>(Source.Records.size()))
            Refuse("references of a hadith the collection does not hold");
        Lines.push_back(CitationReferencesMarker);
        Lines.push_back(CitationTableLine(Source.Citations, false));
        Lines.push_back(CitationGradesMarker);
        Lines.push_back(CitationTableLine(Source.Citations, true));
    }
    return Lines;
}

// Each entry is "N=first<tab>second", and a hadith with several entries repeats its number. Hadith
// 3 with reference ("Book","12") gives "3=Book\t12".
std::string CitationTableLine(const THadithCitations& Citations, bool Grades) {
    std::string Line;
    auto Add = [&Line](int N, const std::string& First, const std::string& Second) {
        if (!Line.empty())
            Line += '|';
        Line += std::to_string(N) + '=' + EscapeCitation(First) + '\t' + EscapeCitation(Second);
    };
    for (const int N : Citations.Hadiths()) {
        if (Grades)
            for (const THadithGrade& G : Citations.GradesOf(N))
                Add(N, G.Grader, G.Grade);
        else
            for (const THadithReference& R : Citations.ReferencesOf(N))
                Add(N, R.Scheme, R.Label);
    }
    return Line;
}

// Malformed entries are skipped silently instead of failing the whole line.
void ReadCitationTableLine(const std::string& Line, bool Grades, int HadithCount,
                           THadithCitations& Citations) {
    size_t Start = 0;
    while (Start < Line.size()) {
        size_t End = Line.find('|', Start);
        if (End == std::string::npos)
            End = Line.size();
        const std::string Entry = Line.substr(Start, End - Start);
        Start = End + 1;
        const size_t Eq = Entry.find('=');
        // The tab is looked for only after '=', so a tab in the number part does not count.
        const size_t Tab = Entry.find('\t', Eq == std::string::npos ? 0 : Eq);
        if (Eq == std::string::npos || Tab == std::string::npos)
            continue;
        const std::string Number = Entry.substr(0, Eq);
        // At most nine digits keeps std::stoi within int.
        if (Number.empty() || Number.size() > 9 ||
            Number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int N = std::stoi(Number);
        // Numbers outside 1..HadithCount are dropped.
        if (N < 1 || N > HadithCount)
            continue;
        const std::string First = UnescapeCitation(Entry.substr(Eq + 1, Tab - Eq - 1));
        const std::string Second = UnescapeCitation(Entry.substr(Tab + 1));
        // Far more than any book gives; the limits keep a damaged or hostile
        // file from costing time that grows with the square of its length.
        if (Grades) {
            // Each hadith takes at most MaxCitationsPerHadith entries. Once MaxCitationSchemes
            // schemes exist, references in a new scheme are dropped while known schemes still add.
            if (Citations.GradesOf(N).size() < MaxCitationsPerHadith)
                Citations.AddGrade(N, First, Second);
        } else if (Citations.ReferencesOf(N).size() < MaxCitationsPerHadith) {
            const auto& Schemes = Citations.Schemes();
            if (Schemes.size() < MaxCitationSchemes ||
                std::find(Schemes.begin(), Schemes.end(), First) != Schemes.end())
                Citations.AddReference(N, First, Second);
        }
    }
}

// PlainLines[0] is never used; it is rebuilt from the body's fingerprint.
std::string EncipherCollectionLines(const TStringList& PlainLines) {
    if (PlainLines.size() < HeaderLineCount)
        throw ETxError("A collection needs its eight header lines");
    std::string Body;
    // Body lines are indexed from 0 at the first record line, not by their place in the file.
    for (size_t i = HeaderLineCount; i < PlainLines.size(); ++i)
        Body += EncodeLine(PlainLines[i], static_cast<int>(i - HeaderLineCount)) + "\r\n";
    // The fingerprint covers the enciphered body, CRLFs included, so it must be built after the
    // body.
    std::string Header = EncodeLine("<<CRCSL3:" + TextFingerprint(Body) + ">>+", 0) + "\r\n";
    for (size_t i = 1; i < HeaderLineCount; ++i)
        Header += EncodeLine(PlainLines[i], static_cast<int>(i)) + "\r\n";
    return Header + Body;
}

std::string CollectionFileText(const TCollectionSource& Source) {
    return EncipherCollectionLines(CollectionPlainLines(Source));
}

// Refusals throw while the text is built, before SaveTextToFileAtomic touches the file. The result
// is whatever that save returns.
bool WriteCollectionFile(const std::string& FileName, const TCollectionSource& Source) {
    return SaveTextToFileAtomic(CollectionFileText(Source), FileName);
}
