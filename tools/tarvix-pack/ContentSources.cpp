// Reading the content sources into the values the file writers take.
#include "ContentSources.h"

#include "JsonFields.h"
#include "MonajatDatabase.h"
#include "base/TxError.h"
#include "hadith/CategoriesWriter.h"
#include "hadith/Classification.h"
#include "scripture/ChapterTable.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

bool HasLineBreak(const std::string& Text) {
    return Text.find_first_of("\r\n") != std::string::npos;
}

bool IsAscii(const std::string& Text) {
    return std::all_of(Text.begin(), Text.end(), [](char C) { return (C & 0x80) == 0; });
}

// A bare file name: written inside the output folder and nowhere else.
std::string PlainFileName(TJsonFields& Fields, const char* Key) {
    // Refuses an empty name, ".", "..", any forward or back slash and any line break.
    const std::string Name = Fields.String(Key);
    if (Name.empty() || Name == "." || Name == ".." ||
        Name.find_first_of("/\\") != std::string::npos || HasLineBreak(Name))
        Fields.Fail(Key, "\"" + Name + "\" is not a plain file name");
    return Name;
}

// Header values sit between "<<X:" and ">>" on one line.
std::string HeaderValue(TJsonFields& Fields, const char* Key) {
    // Each forbidden piece would end the header early, open another one or split the value. A
    // carriage return or line feed is reported as "a line break" so the message does not itself
    // break.
    const std::string Value = Fields.String(Key);
    for (const char* Bad : {">>", "<<", "|", "\r", "\n"})
        if (Value.find(Bad) != std::string::npos)
            Fields.Fail(Key, std::string("a header value may not hold \"") +
                                 (Bad[0] == '\r' || Bad[0] == '\n' ? "a line break" : Bad) + "\"");
    return Value;
}

std::string FolderOf(const std::string& FileName) {
    // Keeps the trailing slash, and only forward slashes count: "src/doc.json" gives "src/". A
    // name with no slash gives an empty string, so joining it with a body name yields a bare name
    // in the current folder.
    const size_t Slash = FileName.find_last_of('/');
    return Slash == std::string::npos ? std::string() : FileName.substr(0, Slash + 1);
}

std::string TrimTrailingBlanks(std::string Line) {
    // Strips spaces, tabs and carriage returns from the end only. Leading tabs survive, which the
    // category reader needs as its indent.
    while (!Line.empty() && (Line.back() == ' ' || Line.back() == '\t' || Line.back() == '\r'))
        Line.pop_back();
    return Line;
}

// The source's lines; a byte-order mark is refused (the sources are plain UTF-8).
TStringList SourceLines(const std::string& FileName, const std::string& Where) {
    std::string Text;
    if (!LoadFileText(FileName, Text))
        throw ETxError(Where + ": cannot read the file");
    // compare works even when the text is shorter than three bytes, so a tiny file simply passes
    // this test.
    if (Text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        throw ETxError(Where + ": starts with a byte-order mark; save it as UTF-8 without one");
    return TextToLines(Text);
}

// ---- collections ------------------------------------------------------------

struct TMonajatSettings {
    // The database path. A non-empty override given to ReadMonajatSettings replaces the value from
    // the JSON.
    std::string Database;
    std::string Table;
    std::string Ref;
    std::string Lang;
    // Applied in the map's key order, the byte order of the From texts, so one replacement can act
    // on the output of an earlier one.
    std::map<std::string, std::string> Substitutions;
    using TCorrections = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;
    TCorrections Corrections;       // of the text column
    TCorrections MeritsCorrections; // of the merits column
    // When set, a non-empty merits text becomes the last information item of its hadith.
    bool AppendMerits = false;
};

// An object of id -> list of [from, to] pairs.
TMonajatSettings::TCorrections ReadCorrections(TJsonFields Corrections) {
    TMonajatSettings::TCorrections Result;
    // Walks the raw JSON object so that its keys are the hadith ids themselves. Each must map to
    // an array of two-string arrays, and an empty from text is refused.
    for (auto It = Corrections.Raw().begin(); It != Corrections.Raw().end(); ++It) {
        const std::string Id = Utf8Of(It.key());
        const std::string Where = Corrections.WhereOf(Corrections.PathOf(Id.c_str()));
        if (!It.value().isArray())
            throw ETxError(Where + ": expected a list of [from, to] pairs");
        auto& Pairs = Result[Id];
        const QJsonArray List = It.value().toArray();
        for (qsizetype I = 0; I < List.size(); ++I) {
            // toArray on a non-array yields an empty array, so the size test below also reports
            // non-array items with the same message.
            const QJsonArray Pair = List.at(I).toArray();
            const std::string ItemWhere = Where + "[" + std::to_string(I) + "]";
            if (!List.at(I).isArray() || Pair.size() != 2)
                throw ETxError(ItemWhere + ": expected a [from, to] pair of strings");
            const std::string From = JsonString(Pair.at(0), ItemWhere);
            if (From.empty())
                throw ETxError(ItemWhere + ": an empty text cannot be replaced");
            Pairs.emplace_back(From, JsonString(Pair.at(1), ItemWhere));
        }
        Corrections.Skip(Id.c_str());
    }
    return Result;
}

// Applies the id's corrections; each one must find its text.
std::string Corrected(std::string Text, const TMonajatSettings::TCorrections& Corrections,
                      const std::string& Id, const std::string& Where, const char* Column) {
    auto Fix = Corrections.find(Id);
    if (Fix == Corrections.end())
        return Text;
    // Pairs run in listed order, each on the text the earlier ones produced, so a later From must
    // still occur after earlier replacements. One that finds nothing stops the build and names the
    // column.
    for (const auto& [From, To] : Fix->second) {
        if (Text.find(From) == std::string::npos)
            throw ETxError(Where + ": \"" + From + "\" does not occur in the database " + Column);
        Text = ReplaceAll(Text, From, To);
    }
    return Text;
}

// database, table, ref and lang are required strings, and append_merits defaults to false. The
// three replacement maps are optional, and Finish comes only after every key has been read.
TMonajatSettings ReadMonajatSettings(TJsonFields Source, const std::string& Override) {
    TMonajatSettings S;
    S.Database = Source.String("database");
    if (!Override.empty())
        S.Database = Override;
    S.Table = Source.String("table");
    S.Ref = Source.String("ref");
    S.Lang = Source.String("lang");
    S.AppendMerits = Source.OptBool("append_merits", false);
    if (Source.Has("substitutions"))
        S.Substitutions = Source.StringMap("substitutions");
    // Empty From keys are refused after the map is read, since there is nothing to search for.
    for (const auto& [From, To] : S.Substitutions)
        if (From.empty())
            Source.Fail("substitutions", "an empty text cannot be replaced");
    if (Source.Has("corrections"))
        S.Corrections = ReadCorrections(Source.Object("corrections"));
    if (Source.Has("merits_corrections"))
        S.MeritsCorrections = ReadCorrections(Source.Object("merits_corrections"));
    Source.Finish();
    return S;
}

std::string ApplySubstitutions(std::string Text, const std::map<std::string, std::string>& Map) {
    for (const auto& [From, To] : Map)
        Text = ReplaceAll(Text, From, To);
    return Text;
}

// A database text as one line: lines trimmed, empty ones dropped, joined by
// one blank.
std::string JoinDatabaseLines(const std::string& Text) {
    // Example: "  first \n\n second\n" gives "first second". A text of only blanks gives an empty
    // string.
    std::string Out;
    for (const std::string& Line : TextToLines(Text)) {
        const std::string T = TrimText(Line);
        if (T.empty())
            continue;
        if (!Out.empty())
            Out += ' ';
        Out += T;
    }
    return Out;
}

// How a collection's record texts are stored: unchanged UTF-8, numeric character references, or
// bytes of the code page in CodePage. CodePage is set only for InCodePage.
struct TTextFormat {
    enum { Plain, Ncr, InCodePage } Kind = Plain;
    int CodePage = 0;
};

// Accepts exactly "PLAIN", "NCR" or "CODEPAGE[digits]" with one to five digits. "CODEPAGE[]" fails
// the length test and "CODEPAGE[12a]" fails the digit test. For a code page, a one-letter probe
// goes through CodePageText, so an unknown code page is reported on text_format before any hadith
// is read.
TTextFormat ParseTextFormat(TJsonFields& C, const std::string& Value) {
    TTextFormat F;
    if (Value == "PLAIN")
        return F;
    if (Value == "NCR") {
        F.Kind = TTextFormat::Ncr;
        return F;
    }
    const std::string Prefix = "CODEPAGE[";
    if (Value.compare(0, Prefix.size(), Prefix) == 0 && Value.size() > Prefix.size() + 1 &&
        Value.back() == ']') {
        const std::string Number = Value.substr(Prefix.size(), Value.size() - Prefix.size() - 1);
        if (Number.size() <= 5 && std::all_of(Number.begin(), Number.end(),
                                              [](char Ch) { return Ch >= '0' && Ch <= '9'; })) {
            F.Kind = TTextFormat::InCodePage;
            F.CodePage = std::stoi(Number);
            CodePageText("A", F.CodePage, C.WhereOf(C.PathOf("text_format")));
            return F;
        }
    }
    C.Fail("text_format", "\"" + Value + "\" is not PLAIN, NCR or CODEPAGE[n]");
}

// The label the reader removes from a record ("12=" in hadith 12), not as
// the tail of a longer number.
bool HoldsOwnLabel(const std::string& Text, int N) {
    // For N=12, "112=" has the label after a digit, so it is part of a longer number and does not
    // count. "see 12=" or "12=" at the very start does count. The search restarts one byte after
    // each hit.
    const std::string Label = std::to_string(N) + "=";
    for (size_t At = Text.find(Label); At != std::string::npos; At = Text.find(Label, At + 1))
        if (At == 0 || Text[At - 1] < '0' || Text[At - 1] > '9')
            return true;
    return false;
}

// Rejects what would change how the reader splits the record: a line break, the ISN and METADATA
// markers, and the record's own label "N=".
void CheckRecordValue(TJsonFields& H, const char* Key, const std::string& Value, int N) {
    if (HasLineBreak(Value))
        H.Fail(Key, "holds a line break");
    for (const char* Bad : {"<ISN>", "</ISN>", "<[METADATA:"})
        if (Value.find(Bad) != std::string::npos)
            H.Fail(Key, std::string("holds \"") + Bad + "\", which the reader takes as structure");
    if (HoldsOwnLabel(Value, N))
        H.Fail(Key, "holds \"" + std::to_string(N) +
                        "=\", the hadith's own label, which the reader removes from the text");
}

void CheckTableValue(TJsonFields& H, const char* Key, const std::string& Value) {
    // Used for the joined information value and the category, and an empty value passes.
    if (HasLineBreak(Value) || Value.find('|') != std::string::npos)
        H.Fail(Key, "a table value may not hold \"|\" or a line break");
}

const std::set<std::string>& ClassificationCodes() {
    // Built once, on the first call, from every row of ClassificationTable; later calls reuse the
    // same set.
    static const std::set<std::string> Codes = [] {
        std::set<std::string> S;
        for (const TClassificationRow& Row : ClassificationTable)
            S.insert(Row.Code);
        return S;
    }();
    return Codes;
}

// Verse tags the reader can render: "<<QVERSE:c:v>>" or "<<QVERSE:c:v1-v2>>"
// with verses of the chapter. Anything else breaks the page that holds it.
// Empty when all are sound, else what is wrong.
std::string VerseTagProblem(const std::string& Text) {
    const std::string Open = "<<QVERSE:";
    // Each opening is checked in turn, and the first faulty tag ends the scan with its message.
    for (size_t At = Text.find(Open); At != std::string::npos; At = Text.find(Open, At + 1)) {
        const size_t Close = Text.find(">>", At + Open.size());
        if (Close == std::string::npos)
            return "a verse tag without its closing \">>\"";
        const std::string Ref = Text.substr(At + Open.size(), Close - At - Open.size());
        const std::string Bad = "verse tag \"" + Ref + "\" ";
        const size_t Colon = Ref.find(':');
        const size_t Dash = Ref.find('-');
        // Number gives -1 for empty, non-digit or longer-than-four-digit text, so stoi never sees
        // text it cannot parse.
        const auto Number = [](const std::string& Digits) {
            if (Digits.empty() || Digits.size() > 4 ||
                !std::all_of(Digits.begin(), Digits.end(),
                             [](char Ch) { return Ch >= '0' && Ch <= '9'; }))
                return -1;
            return std::stoi(Digits);
        };
        // No colon, or a dash before the colon as in "2-5:7", is refused. "2:5-7" gives Chapter 2,
        // First 5 and Last 7. "2:255" has no dash, so Last equals First.
        if (Colon == std::string::npos || (Dash != std::string::npos && Dash < Colon))
            return Bad + "is not chapter:verse or chapter:first-last";
        const int Chapter = Number(Ref.substr(0, Colon));
        const int First = Number(Ref.substr(
            Colon + 1, Dash == std::string::npos ? std::string::npos : Dash - Colon - 1));
        const int Last = Dash == std::string::npos ? First : Number(Ref.substr(Dash + 1));
        if (Chapter < 0 || First < 0 || Last < 0)
            return Bad + "is not chapter:verse or chapter:first-last";
        if (!IsValidChapter(Chapter))
            return Bad + "names no chapter";
        // Verse 0, a reversed range such as 5-3, or a last verse past ChapterVerseCount for that
        // chapter is refused.
        if (First < 1 || Last < First || Last > ChapterVerseCount(Chapter))
            return Bad + "names verses outside 1-" + std::to_string(ChapterVerseCount(Chapter));
    }
    return std::string();
}

} // namespace

// Copies ASCII bytes and turns each multi-byte UTF-8 sequence into a decimal reference. Example:
// "é" is C3 A9, so the lead byte gives Length 2 and bits C3 & 1F = 3. Then (3 << 6) | 29h = 233,
// written as "&#233;". A stray continuation byte, a lead byte of F8 or above, a cut-off sequence
// or a bad continuation byte throws.
std::string NcrText(const std::string& Utf8, const std::string& Where) {
    std::string Out;
    for (size_t I = 0; I < Utf8.size();) {
        const unsigned char C = static_cast<unsigned char>(Utf8[I]);
        if (C < 0x80) {
            Out += static_cast<char>(C);
            ++I;
            continue;
        }
        int Length = C >= 0xF0 ? 4 : C >= 0xE0 ? 3 : C >= 0xC0 ? 2 : 0;
        if (C >= 0xF8 || Length == 0 || I + Length > Utf8.size())
            throw ETxError(Where + ": not UTF-8 text");
        // 0x7F >> Length keeps the payload bits of the lead byte: five for two bytes, four for
        // three and three for four.
        uint32_t Code = C & (0x7F >> Length);
        for (int K = 1; K < Length; ++K) {
            const unsigned char Next = static_cast<unsigned char>(Utf8[I + K]);
            if ((Next & 0xC0) != 0x80)
                throw ETxError(Where + ": not UTF-8 text");
            Code = (Code << 6) | (Next & 0x3F);
        }
        Out += "&#" + std::to_string(Code) + ";";
        I += Length;
    }
    return Out;
}

// Converts in two steps with ICU: UTF-8 to UTF-16, then UTF-16 to the code page through a
// converter that stops at the first unmappable character.
std::string CodePageText(const std::string& Utf8, int CodePage, const std::string& Where) {
    UErrorCode Status = U_ZERO_ERROR;
    int32_t Units = 0;
    // The first call has no buffer and only measures. ICU puts the needed length in Units and
    // reports U_BUFFER_OVERFLOW_ERROR, which is the expected outcome, so only other failures mean
    // bad UTF-8.
    u_strFromUTF8(nullptr, 0, &Units, Utf8.data(), static_cast<int32_t>(Utf8.size()), &Status);
    if (Status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(Status))
        throw ETxError(Where + ": not UTF-8 text");
    std::u16string Wide(static_cast<size_t>(Units), u'\0');
    Status = U_ZERO_ERROR;
    u_strFromUTF8(reinterpret_cast<UChar*>(Wide.data()), Units, nullptr, Utf8.data(),
                  static_cast<int32_t>(Utf8.size()), &Status);
    if (U_FAILURE(Status))
        throw ETxError(Where + ": not UTF-8 text");

    // The unique_ptr closes the converter on every exit, the throws below included.
    std::unique_ptr<UConverter, void (*)(UConverter*)> Converter(nullptr, ucnv_close);
    // Tries "windows-N" first, then "cpN". A failed open is cleared so that the test after the
    // loop sees no converter.
    for (const std::string& Name :
         {"windows-" + std::to_string(CodePage), "cp" + std::to_string(CodePage)}) {
        Status = U_ZERO_ERROR;
        Converter.reset(ucnv_open(Name.c_str(), &Status));
        if (U_SUCCESS(Status) && Converter)
            break;
        Converter.reset();
    }
    if (!Converter)
        throw ETxError(Where + ": unknown code page " + std::to_string(CodePage));
    Status = U_ZERO_ERROR;
    // With the STOP callback, an unmappable character makes ucnv_fromUChars fail instead of
    // writing a substitute byte.
    ucnv_setFromUCallBack(Converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &Status);
    // Four bytes per UTF-16 unit plus 16 are reserved, and the result is cut to the Length ICU
    // returns.
    std::string Out(Wide.size() * 4 + 16, '\0');
    Status = U_ZERO_ERROR;
    const int32_t Length = ucnv_fromUChars(
        Converter.get(), Out.data(), static_cast<int32_t>(Out.size()),
        reinterpret_cast<const UChar*>(Wide.data()), static_cast<int32_t>(Wide.size()), &Status);
    if (U_FAILURE(Status)) {
        // Name the first character the code page lacks.
        for (size_t I = 0; I < Wide.size(); ++I) {
            const size_t Count =
                (I + 1 < Wide.size() && Wide[I] >= 0xD800 && Wide[I] < 0xDC00) ? 2 : 1;
            char Probe[16];
            UErrorCode One = U_ZERO_ERROR;
            // The reset clears converter state left by the failed full run before each
            // one-character probe.
            ucnv_reset(Converter.get());
            ucnv_fromUChars(Converter.get(), Probe, sizeof Probe,
                            reinterpret_cast<const UChar*>(Wide.data() + I),
                            static_cast<int32_t>(Count), &One);
            if (U_FAILURE(One)) {
                char Hex[16];
                snprintf(Hex, sizeof Hex, "U+%04X", static_cast<unsigned>(Wide[I]));
                throw ETxError(Where + ": character " + Hex + " is not in code page " +
                               std::to_string(CodePage));
            }
            I += Count - 1;
        }
        // Reached when every character converts on its own but the whole run still failed.
        throw ETxError(Where + ": cannot convert to code page " + std::to_string(CodePage));
    }
    Out.resize(static_cast<size_t>(Length));
    return Out;
}

// Reads the header fields first, then the optional database source, then each hadith in order.
// Each record is assembled, checked for structure the reader would misread, and converted to the
// text format. It is filed under its number with its category, classification codes and
// information. Corrections for ids that no hadith lists are refused at the end.
TCollectionBuild ReadCollectionSource(const std::string& FileName, const std::string& Where,
                                      const std::string& MonajatDatabase) {
    TJsonFields C(ReadJsonFile(FileName, Where), Where);
    TCollectionBuild B;
    TCollectionSource& S = B.Source;
    B.FileName = PlainFileName(C, "file");
    // install must be one of the two words, and only "extra" sets Extra.
    B.Extra = C.Choice("install", {"built-in", "extra"}) == "extra";
    S.ID = HeaderValue(C, "group");
    // The group key must be non-empty and built only from A-Z, 0-9 and the underscore.
    if (S.ID.empty() || !std::all_of(S.ID.begin(), S.ID.end(), [](char Ch) {
            return (Ch >= 'A' && Ch <= 'Z') || (Ch >= '0' && Ch <= '9') || Ch == '_';
        }))
        C.Fail("group", "a group key is A-Z, 0-9 and _ only");
    S.Name = HeaderValue(C, "name");
    if (TrimText(S.Name).empty() || S.Name.find('_') != std::string::npos)
        C.Fail("name",
               "a collection name is not blank and holds no _ (link keys turn it into a blank)");
    S.TextFormat = HeaderValue(C, "text_format");
    const TTextFormat Format = ParseTextFormat(C, S.TextFormat);
    S.WordHighlight = C.Bool("word_highlight");
    S.Font = HeaderValue(C, "font");
    S.Translator = HeaderValue(C, "translator");
    S.Description = HeaderValue(C, "description");
    S.RightToLeftText = C.Bool("rtl_text");
    S.RightToLeftInfo = C.Bool("rtl_info");
    S.Align = C.Choice("align", {"LEFT", "RIGHT", "CENTER"});
    // This check runs on the UTF-8 header values after they have all been read.
    if (Format.Kind == TTextFormat::InCodePage)
        for (const std::string* Value : {&S.ID, &S.Name, &S.Font, &S.Translator, &S.Description})
            if (!IsAscii(*Value))
                C.Fail("text_format", "a CODEPAGE collection keeps its header in ASCII");

    // A "source" object switches the hadiths to database texts. The database is opened once here
    // and queried for each id.
    const bool FromDatabase = C.Has("source");
    TMonajatSettings Monajat;
    std::unique_ptr<TMonajatDatabase> Database;
    if (FromDatabase) {
        Monajat = ReadMonajatSettings(C.Object("source"), MonajatDatabase);
        Database = std::make_unique<TMonajatDatabase>(Monajat.Database, Monajat.Table,
                                                      C.WhereOf(C.PathOf("source")));
    }

    const QJsonArray Hadiths = C.Array("hadiths");
    std::set<std::string> Ids;
    for (qsizetype I = 0; I < Hadiths.size(); ++I) {
        // N is the 1-based hadith number. It is used for the label check and as the key of the
        // category, class and information entries.
        const int N = static_cast<int>(I) + 1;
        TJsonFields H(Hadiths.at(I), Where, C.PathOf("hadiths", static_cast<int>(I)));
        THadithRecordSource Record;
        Record.Chain = H.OptString("chain");
        std::vector<std::string> Information;
        if (FromDatabase) {
            if (H.Has("text"))
                H.Fail("text", "a collection with a \"source\" takes its texts from the database");
            const std::string Id = H.String("id");
            // Ids must be unique within the collection, and the set also serves the corrections
            // check after the loop.
            if (!Ids.insert(Id).second)
                H.Fail("id", "id \"" + Id + "\" is listed twice");
            const std::string HWhere = H.WhereOf(H.PathOf("id"));
            TMonajatRow Row = Database->Row(Monajat.Ref, Monajat.Lang, Id, HWhere);
            // The text is built in this order: join the lines, apply this id's corrections, apply
            // the substitutions, HTML-escape, then append the suffix after "<BR><BR>". The suffix
            // is added after escaping, so its markup stays as written.
            std::string Text = Corrected(JoinDatabaseLines(Row.Text), Monajat.Corrections, Id,
                                         C.WhereOf("source.corrections." + Id), "text");
            Text = HtmlEscape(ApplySubstitutions(Text, Monajat.Substitutions));
            const std::string Suffix = H.OptString("text_suffix");
            if (!Suffix.empty())
                Text += "<BR><BR>" + Suffix;
            Record.Text = Text;
            Information = H.OptStringList("information");
            // Merits take the same steps with their own corrections but get no suffix.
            const std::string Merits = HtmlEscape(ApplySubstitutions(
                Corrected(JoinDatabaseLines(Row.Merits), Monajat.MeritsCorrections, Id,
                          C.WhereOf("source.merits_corrections." + Id), "merits"),
                Monajat.Substitutions));
            if (Monajat.AppendMerits && !Merits.empty())
                Information.push_back(Merits);
        } else {
            for (const char* Key : {"id", "text_suffix"})
                if (H.Has(Key))
                    H.Fail(Key, "only collections with a \"source\" take this field");
            std::string Text;
            // Without a database, the text is the list of paragraphs joined by "<BR><BR>".
            for (const std::string& Paragraph : H.StringList("text"))
                Text += (Text.empty() ? "" : "<BR><BR>") + Paragraph;
            Record.Text = Text;
            Information = H.OptStringList("information");
        }
        const std::string Category = H.OptString("category");
        const std::vector<std::string> Codes = H.OptStringList("classification");
        // Finish comes after every field of the hadith has been read, and the checks below still
        // report through H.
        H.Finish();

        CheckRecordValue(H, "chain", Record.Chain, N);
        const std::string TagProblem = VerseTagProblem(Record.Text);
        if (!TagProblem.empty())
            H.Fail(FromDatabase ? "text_suffix" : "text", TagProblem);
        if (Record.Chain.find("<<QVERSE:") != std::string::npos)
            H.Fail("chain", "verse tags are not rendered in the chain; write (Al-Qur'an c:v)");
        CheckRecordValue(H, FromDatabase ? "text_suffix" : "text", Record.Text, N);
        std::string InfoValue;
        for (const std::string& Item : Information) {
            if (Item.find("<<QVERSE:") != std::string::npos)
                H.Fail("information",
                       "verse tags are not rendered in the information; write (Al-Qur'an c:v)");
            CheckRecordValue(H, "information", Item, N);
            // The items are joined with "<BP>" into one information value, which must then also
            // pass the table check.
            InfoValue += (InfoValue.empty() ? "" : "<BP>") + Item;
        }
        CheckTableValue(H, "information", InfoValue);
        CheckTableValue(H, "category", Category);
        std::string ClassValue;
        for (const std::string& Code : Codes) {
            // Each code must be in ClassificationTable. Codes are joined with commas in listed
            // order, with duplicates kept.
            if (!ClassificationCodes().count(Code))
                H.Fail("classification", "\"" + Code + "\" is not a classification code");
            ClassValue += (ClassValue.empty() ? "" : ",") + Code;
        }

        // Conversion comes after all the checks, so they look at the UTF-8 text.
        if (Format.Kind == TTextFormat::Ncr) {
            Record.Chain = NcrText(Record.Chain, H.WhereOf(H.PathOf("chain")));
            Record.Text = NcrText(Record.Text, H.WhereOf(H.PathOf("text")));
            InfoValue = NcrText(InfoValue, H.WhereOf(H.PathOf("information")));
        } else if (Format.Kind == TTextFormat::InCodePage) {
            // Texts run through the substitutions before conversion. For a collection without a
            // source the map is empty and the text is unchanged.
            const auto Convert = [&](const std::string& Text, const char* Key) {
                return CodePageText(ApplySubstitutions(Text, Monajat.Substitutions),
                                    Format.CodePage, H.WhereOf(H.PathOf(Key)));
            };
            Record.Chain = Convert(Record.Chain, "chain");
            // A database text is reported against the hadith's id field.
            Record.Text = Convert(Record.Text, FromDatabase ? "id" : "text");
            InfoValue = Convert(InfoValue, "information");
            if (!IsAscii(Category))
                H.Fail("category", "a CODEPAGE collection keeps its categories in ASCII");
        }

        S.Records.push_back(Record);
        // Only non-empty category, class and information values get an entry, each keyed by N.
        if (!Category.empty())
            S.Categories.emplace_back(N, Category);
        if (!ClassValue.empty())
            S.Classes.emplace_back(N, ClassValue);
        if (!InfoValue.empty())
            S.Information.emplace_back(N, InfoValue);
    }
    // This runs after the loop because Ids is complete only then. Without a source, both maps are
    // empty and nothing is checked.
    const std::pair<std::string, const TMonajatSettings::TCorrections*> Lists[] = {
        {"corrections", &Monajat.Corrections}, {"merits_corrections", &Monajat.MeritsCorrections}};
    for (const auto& [Field, List] : Lists)
        for (const auto& [Id, Pairs] : *List)
            if (!Ids.count(Id))
                throw ETxError(C.WhereOf("source." + Field + "." + Id) +
                               ": the collection lists no hadith with this id");
    C.Finish();
    return B;
}

// ---- main documents -----------------------------------------------------------

TDocumentBuild ReadDocumentSource(const std::string& FileName, const std::string& Where) {
    // Reads the JSON header of a main document, then its body file from the same folder as the
    // JSON.
    TJsonFields D(ReadJsonFile(FileName, Where), Where);
    TDocumentBuild B;
    TMainDocContent& C = B.Content;
    B.FileName = PlainFileName(D, "file");
    C.DocName = HeaderValue(D, "name");
    // "MDOC_Intro" passes, while "MDOC_" and "MDOC_Two Words" fail.
    if (C.DocName.compare(0, 5, "MDOC_") != 0 || C.DocName.size() == 5 ||
        C.DocName.find_first_of(" \t") != std::string::npos)
        D.Fail("name", "a document name is \"MDOC_\" and one word");
    C.Title = HeaderValue(D, "title");
    if (C.Title.find('[') != std::string::npos)
        D.Fail("title", "a title may not hold \"[\" (the tree cuts captions there)");
    // The integer is stored as its decimal text.
    C.SortPriority = std::to_string(D.Integer("sort_priority"));
    C.PLFlag = D.Bool("pl");
    C.WordHighlight = D.Bool("word_highlight");
    C.FontAttributes = HeaderValue(D, "font");
    C.Description = HeaderValue(D, "description");
    const std::string Body = PlainFileName(D, "body");
    // Finish is called before the body is read, so a header fault is reported without opening the
    // body.
    D.Finish();
    // Messages name the body beside Where, while the file itself is read beside FileName.
    const std::string BodyWhere = FolderOf(Where) + Body;
    for (const std::string& Line : SourceLines(FolderOf(FileName) + Body, BodyWhere)) {
        // Trailing blanks are cut and empty lines dropped. Each kept line must have sound verse
        // tags, and the first bad one stops the read with the body's name.
        std::string Kept = TrimTrailingBlanks(Line);
        if (!Kept.empty()) {
            const std::string TagProblem = VerseTagProblem(Kept);
            if (!TagProblem.empty())
                throw ETxError(BodyWhere + ": " + TagProblem);
            C.BodyLines.push_back(std::move(Kept));
        }
    }
    return B;
}

// ---- glossary -------------------------------------------------------------------

std::vector<TGlossaryTerm> ReadGlossarySource(const std::string& FileName,
                                              const std::string& Where) {
    // Reads the terms list, checking every spelling and that no spelling belongs to two different
    // headwords.
    TJsonFields G(ReadJsonFile(FileName, Where), Where);
    const QJsonArray List = G.Array("terms");
    G.Finish();
    std::vector<TGlossaryTerm> Terms;
    std::map<std::string, std::string> Spelled; // upper-case spelling -> its headword
    for (qsizetype I = 0; I < List.size(); ++I) {
        TJsonFields T(List.at(I), Where, G.PathOf("terms", static_cast<int>(I)));
        TGlossaryTerm Term;
        Term.Term = T.String("term");
        if (TrimText(Term.Term).empty())
            T.Fail("term", "empty headword");
        // Refuses the listed markers and separators, and any 's in any letter case.
        const auto Spellings = [&](const char* Key, const std::vector<std::string>& Items) {
            for (const std::string& W : Items) {
                for (const char* Bad : {">>", "<<", "|", ",", "[P]", "\r", "\n"})
                    if (W.find(Bad) != std::string::npos)
                        T.Fail(Key, "\"" + W + "\" holds \"" + Bad + "\"");
                if (UpperCaseAscii(W).find("'S") != std::string::npos)
                    T.Fail(Key, "\"" + W + "\" holds 's, which look-ups strip from a word");
            }
        };
        Spellings("term", {Term.Term});
        const std::vector<std::string> Alternates = T.StringList("alternates");
        Spellings("alternates", Alternates);
        // Look-ups take the first term with a spelling: a second one would
        // never be found.
        for (const std::string* W : [&] {
                 std::vector<const std::string*> All{&Term.Term};
                 for (const std::string& A : Alternates)
                     All.push_back(&A);
                 return All;
             }()) {
            // Keys are trimmed and ASCII upper-cased, so "Zakat" and " zakat" collide. A repeat
            // that maps to this same headword, such as an alternate equal to the term, passes.
            const auto Known = Spelled.emplace(UpperCaseAscii(TrimText(*W)), Term.Term);
            if (!Known.second && Known.first->second != Term.Term)
                T.Fail(W == &Term.Term ? "term" : "alternates",
                       "\"" + *W + "\" is also a spelling of \"" + Known.first->second + "\"");
        }
        // Alternates are joined with ", ", while translation spellings below are joined with ","
        // alone.
        for (const std::string& W : Alternates)
            Term.AlternateSpellings += (Term.AlternateSpellings.empty() ? "" : ", ") + W;
        const std::vector<std::string> Translation = T.OptStringList("translation_spelling");
        Spellings("translation_spelling", Translation);
        for (const std::string& W : Translation)
            Term.TranslationSpelling += (Term.TranslationSpelling.empty() ? "" : ",") + W;
        Term.Marked = T.OptBool("marked", false);
        Term.Meaning = T.String("meaning");
        if (HasLineBreak(Term.Meaning) || Term.Meaning.find("<<T:") != std::string::npos)
            T.Fail("meaning", "a meaning is one line and holds no \"<<T:\"");
        T.Finish();
        Terms.push_back(std::move(Term));
    }
    return Terms;
}

// ---- category tree --------------------------------------------------------------

TStringList ReadCategorySource(const std::string& FileName, const std::string& Where) {
    // Reads an indented outline in which each leading tab is one level down. Lines that are empty
    // after trimming or start with # are skipped, but still counted for the line numbers in
    // messages.
    TStringList Entries;
    int Previous = -1;
    std::set<std::string> TopLevel;
    const TStringList Lines = SourceLines(FileName, Where);
    for (size_t I = 0; I < Lines.size(); ++I) {
        const std::string LineWhere = Where + ":" + std::to_string(I + 1);
        const std::string Line = TrimTrailingBlanks(Lines[I]);
        if (Line.empty() || Line[0] == '#')
            continue;
        // Trailing tabs were already trimmed, so a line of only tabs is empty and skipped. Caption
        // therefore has at least one character.
        const size_t Level = Line.find_first_not_of('\t');
        const std::string Caption = Line.substr(Level);
        if (Caption[0] == ' ')
            throw ETxError(LineWhere + ": indent with tabs only");
        for (const char* Bad : {">", "|", "[", "]", " <A:"})
            if (Caption.find(Bad) != std::string::npos)
                throw ETxError(LineWhere + ": a caption may not hold \"" + Bad + "\"");
        // Previous starts at -1, so the first caption must be at level 0. Levels may rise by one
        // at a time but drop by any amount: 0,1,2,0 passes, while 0,2 fails.
        if (static_cast<int>(Level) > Previous + 1)
            throw ETxError(LineWhere + ": \"" + Caption +
                           "\" is more than one level below the line before it");
        // Top-level captions are compared in ASCII upper case, so "Prayer" and "PRAYER" clash.
        // Deeper captions may repeat.
        if (Level == 0 && !TopLevel.insert(UpperCaseAscii(Caption)).second)
            throw ETxError(LineWhere + ": top-level caption \"" + Caption + "\" is repeated");
        Previous = static_cast<int>(Level);
        // Errors from CategoryEntryLine are rethrown with the file and line in front.
        try {
            Entries.push_back(CategoryEntryLine({static_cast<int>(Level), Caption, ""}));
        } catch (const ETxError& E) {
            throw ETxError(LineWhere + ": " + E.what());
        }
    }
    if (Entries.empty())
        throw ETxError(Where + ": no categories");
    return Entries;
}

// ---- scripture ------------------------------------------------------------------

std::vector<TStringList> ReadScriptureSource(const std::string& PackageDir, bool English) {
    // Returns one list per chapter in order, each holding one trimmed, HTML-escaped line per
    // verse. Messages name the file under quran-json/.
    const std::string Name = English ? "dist/quran_en.json" : "dist/quran.json";
    const std::string Where = "quran-json/" + Name;
    const QJsonValue Root = ReadJsonFile(PackageDir + "/" + Name, Where);
    if (!Root.isArray())
        throw ETxError(Where + ": expected a list of chapters");
    const QJsonArray Chapters = Root.toArray();
    // The chapter count, each chapter's id and total_verses, its verse count and each verse id
    // must all match the chapter table.
    if (Chapters.size() != ChapterCount)
        throw ETxError(Where + ": " + std::to_string(Chapters.size()) + " chapters, expected " +
                       std::to_string(ChapterCount));
    std::vector<TStringList> Text;
    for (int C = 1; C <= ChapterCount; ++C) {
        TJsonFields Chapter(Chapters.at(C - 1), Where, "[" + std::to_string(C - 1) + "]");
        const int Count = ChapterVerseCount(C);
        if (Chapter.Integer("id") != C)
            Chapter.Fail("id", "expected chapter " + std::to_string(C));
        if (Chapter.Integer("total_verses") != Count)
            Chapter.Fail("total_verses", "expected " + std::to_string(Count) + " verses");
        // These keys are read only to require them, and their values are dropped.
        for (const char* Key : {"name", "transliteration", "type"})
            Chapter.String(Key);
        if (English)
            Chapter.String("translation");
        const QJsonArray Verses = Chapter.Array("verses");
        Chapter.Finish();
        if (Verses.size() != Count)
            Chapter.Fail("verses", std::to_string(Verses.size()) + " verses, expected " +
                                       std::to_string(Count));
        TStringList Lines;
        for (int V = 1; V <= Count; ++V) {
            TJsonFields Verse(Verses.at(V - 1), Where, Chapter.PathOf("verses", V - 1));
            if (Verse.Integer("id") != V)
                Verse.Fail("id", "expected verse " + std::to_string(V));
            // The English file needs both text and translation, and the translation replaces the
            // text read first.
            std::string Body = Verse.String("text");
            if (English)
                Body = Verse.String("translation");
            Verse.Finish();
            Body = TrimText(Body);
            if (Body.empty() || HasLineBreak(Body))
                Verse.Fail(English ? "translation" : "text", "empty or more than one line");
            Lines.push_back(HtmlEscape(Body));
        }
        Text.push_back(std::move(Lines));
    }
    return Text;
}
