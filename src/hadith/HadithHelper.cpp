// Loading and reading one hadith collection file.
#include "hadith/HadithHelper.h"

#include "base/Shell.h"
#include "base/TxError.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"
#include "data/TextFormats.h"
#include "data/WorkAhead.h"
#include "hadith/CollectionWriter.h"

#include <algorithm>
#include <atomic>
#include <ios>
#include <stdexcept>

namespace {

// The header lines that ReadHeader decodes and LoadCollection then erases, so that body index 0 is
// hadith 1's record.
const int HeaderLineCount = 8;

// Stops loading; the text says why (kept for diagnostics, never shown).
struct ELoadFailure {
    std::string Reason;
};

[[noreturn]] void FailLoad(const std::string& Reason) {
    throw ELoadFailure{Reason};
}

// Pre-increment on an atomic gives each constructor call a distinct value starting at 1, even when
// collections are built on several threads.
uint64_t NextSerial() {
    static std::atomic<uint64_t> Last{0};
    return ++Last;
}

// The index is reported zero-based: hadith N appears as N-1, and a short header appears as its
// line count.
[[noreturn]] void ListIndexError(long long Index) {
    throw ETxError("List index out of bounds (" + std::to_string(Index) + ")");
}

// Anything other than TRUE, including the empty value of a missing item, reads as false.
bool TrueFlag(const std::string& Value) {
    return SameTextTrim(Value, "TRUE");
}

// Lets a Field1 with fewer than three items read the missing ones as empty instead of indexing
// past the end.
std::string ItemOrEmpty(const TStringList& Items, size_t Index) {
    return Index < Items.size() ? Items[Index] : std::string();
}

} // namespace

// Empty tables exist before loading starts, so Categories(), Classes() and Information() have
// something to return even when LoadCollection fails before reaching the tables.
THadithHelper::THadithHelper(const std::string& FileName)
    : FFileName(FileName), FSerial(NextSerial()), FCodePage(0),
      FCategories(new THadithCat(TStringList())), FClasses(new THadithClass(TStringList())),
      FInformation(new THadithInfo(TStringList(), 0)) {
    LoadCollection();
}

THadithHelper::~THadithHelper() = default;

bool THadithHelper::IsPlainText() const {
    return FTextFormat == tfPlain;
}

bool THadithHelper::Verify() {
    std::string Computed = FileFingerprint(FFileName, FHeaderSize);
    Shell().SetVerifyStatus(Computed);
    // An empty text means the file could not be read: never a match, even
    // against a header that carries no fingerprint.
    return !Computed.empty() && Computed == FExpectedFingerprint;
}

void THadithHelper::LoadCollection() {
    // When VerificationHasFailed is set, nothing is read: FIsValid stays false and LoadError stays
    // empty.
    if (VerificationHasFailed)
        return;
    try {
        // Straight into lines: a large collection is never in memory twice.
        TStringList L;
        // A read failure becomes an ELoadFailure and is caught below like the other load errors.
        if (!LoadFileLines(FFileName, L))
            FailLoad("Cannot read the file");

        // There are five steps: the header, each of the three tables, then the citations and the
        // record list.
        InitProgressMax(5);
        InitCaption("Loading...");
        InitProgressPos(0);

        ReadHeader(L);
        // A fingerprint mismatch only marks the collection invalid; loading goes on, and a later
        // failure replaces the reason.
        FIsValid = Verify();
        if (!FIsValid)
            FLoadError = "Fingerprint mismatch";

        // After this erase, with HCOUNT = H, the three markers sit at body indexes H, H+2 and H+4,
        // and their tables at H+1, H+3 and H+5.
        L.erase(L.begin(), L.begin() + HeaderLineCount);
        InitCaption(FCollectionName);
        InitProgressPos(1);

        // The three tables sit after the records; check that the lines are
        // there before touching them, whatever HCOUNT claims.
        const long long H = FHadithCount;
        auto BodyLine = [&L](long long Index) -> std::string {
            if (Index < 0 || Index >= static_cast<long long>(L.size()))
                ListIndexError(Index);
            // DecodeLine is given the body index, the same scheme records use (hadith N at N-1).
            return DecodeLine(L[static_cast<size_t>(Index)], static_cast<int>(Index));
        };

        // Each table is built even if an earlier marker was missing, but the chained flags let
        // only a file with all three markers keep its records.
        bool M1 = BodyLine(H) == "<[METADATA:CAT]>";
        FCategories.reset(new THadithCat(SplitText(BodyLine(H + 1), "|")));
        InitProgressPos(2);

        bool M2 = M1 && BodyLine(H + 2) == "<[METADATA:CLASS]>";
        FClasses.reset(new THadithClass(SplitText(BodyLine(H + 3), "|")));
        InitProgressPos(3);

        bool M3 = M2 && BodyLine(H + 4) == "<[METADATA:INFO]>";
        // Only code-page files pass their page to the information table; other formats pass 0.
        FInformation.reset(new THadithInfo(SplitText(BodyLine(H + 5), "|"),
                                           FTextFormat == tfCodePage ? FCodePage : 0));
        InitProgressPos(4);

        // ReadCitations must run before the resize, because the citation lines lie after the
        // tables that the resize cuts off.
        if (M3) {
            ReadCitations(L);
            L.resize(static_cast<size_t>(H));
            FHadithLines = std::move(L);
            InitProgressPos(5);
        } else {
            FIsValid = false;
            FLoadError = "Metadata marker missing";
        }
    } catch (const ELoadFailure& E) {
        FIsValid = false;
        FLoadError = E.Reason;
    } catch (const ETxError& E) {
        // Bad Base64, a failed conversion, too few lines: all mean a damaged
        // file. Anything else (no memory, a fault of this program) is no
        // verdict on the file and goes on to the program's handler.
        FIsValid = false;
        FLoadError = E.what();
    } catch (const std::ios_base::failure& E) {
        FIsValid = false;
        FLoadError = E.what();
    }
}

// The references and grades follow the three tables in files that have
// them; a file without them, or with lines there this loader cannot read,
// loads as one without any.
void THadithHelper::ReadCitations(const TStringList& Body) {
    // Citations follow the six table lines: with H = 100, markers sit at 106 and 108 and tables at
    // 107 and 109, so at least 110 lines are needed.
    const size_t First = static_cast<size_t>(FHadithCount) + 6;
    if (Body.size() < First + 4)
        return;
    try {
        auto Line = [&Body](size_t Index) {
            return DecodeLine(Body[Index], static_cast<int>(Index));
        };
        // If either marker is missing, FCitations is left as it was, as for a file without
        // citations.
        if (Line(First) != CitationReferencesMarker || Line(First + 2) != CitationGradesMarker)
            return;
        // Built in a local and moved in only after both lines parse, so a throw on the grades line
        // leaves no half-filled references behind.
        THadithCitations Citations;
        ReadCitationTableLine(Line(First + 1), false, FHadithCount, Citations);
        ReadCitationTableLine(Line(First + 3), true, FHadithCount, Citations);
        FCitations = std::move(Citations);
    } catch (const ETxError&) {
    }
}

void THadithHelper::ReadHeader(TStringList& L) {
    // A header with fewer than eight lines raises the same bounds error as a short body.
    if (L.size() < static_cast<size_t>(HeaderLineCount))
        ListIndexError(static_cast<long long>(L.size()));

    uint64_t Size = 0;
    for (int i = 0; i < HeaderLineCount; ++i) {
        // Uses the raw line length plus two per line, taken before decoding; this is the header
        // size Verify passes to FileFingerprint. Lines of 40 and 60 characters add 104.
        Size += L[i].size() + 2;
        // FHeaderLines keeps each line as read, before it is replaced by its decoded form.
        FHeaderLines.push_back(L[i]);
        L[i] = DecodeLine(L[i], i);
    }
    FHeaderSize = static_cast<uint32_t>(Size);

    FExpectedFingerprint = TextBetween(L[0], "<<CRCSL3:", ">>+");
    FCollectionID = TextBetween(L[1], "<<ID:", ">>");
    FCollectionName = TextBetween(L[1], "|<<N:", ">>|<<HCOUNT:");
    FHadithCount = StrToInt(TextBetween(L[1], "|<<HCOUNT:", ">>+"));

    std::string Word = TextBetween(L[2], "<<TF:", ">>");
    std::string WordHL = TextBetween(L[2], "|<<WORDHL:", ">>|<<FONT:");
    std::string Font = TextBetween(L[2], "|<<FONT:", ">>+");
    FTranslator = TextBetween(L[3], "<<TR:", ">>");
    FDescription = TextBetween(L[3], "|<<D:", ">>+");
    std::string Field1 = TextBetween(L[4], "<<Field1:", ">>");

    // A TF word may carry a bracketed number: W[1256] gives code page 1256 and leaves W for
    // TextFormatOf.
    if (ContainsText("[", Word) && ContainsText("]", Word)) {
        std::string Number = TextBetween(Word, "[", "]");
        if (!IsIntegerText(Number))
            FailLoad("Invalid TF/CP word whilst Intialising Collection!!");
        int Page = StrToInt(Number);
        // A code page is a 16-bit number; anything else would wrap silently.
        if (Page < 0 || Page > 0xFFFF)
            FailLoad("Invalid TF/CP word whilst Intialising Collection!!");
        FCodePage = static_cast<uint16_t>(Page);
        Word = TextBefore(Word, "[");
    }
    FTextFormat = TextFormatOf(Word);
    if (FTextFormat == tfNone)
        FailLoad("Invalid TF whilst Intialising Collection!");
    // A code-page format needs a nonzero page, so a code-page word without brackets fails here.
    if (FTextFormat == tfCodePage && FCodePage == 0)
        FailLoad("Invalid TF/CP word whilst Intialising Collection!!");

    FWordHighlight = TrueFlag(WordHL);

    // The items are positional: right-to-left text, right-to-left information, alignment. Without
    // Field1 these keep their defaults, and FTextAlign stays empty rather than LEFT.
    if (!Field1.empty()) {
        TStringList Items = SplitText(Field1, "|");
        FRightToLeftText = TrueFlag(TextAfter(ItemOrEmpty(Items, 0), "BDORTL:"));
        FRightToLeftInfo = TrueFlag(TextAfter(ItemOrEmpty(Items, 1), "BDORTL_INFO:"));
        FTextAlign = TextAfter(ItemOrEmpty(Items, 2), "ALIGN:");
        if (FTextAlign.empty())
            FTextAlign = "LEFT";
    }

    // The face is the quoted value ending at a quote followed by a blank: Font FACE="Naskh" SIZE=3
    // gives the tag <FONT FACE="Naskh" SIZE=3> and the face Naskh.
    FFontTag = "<FONT " + Font + ">";
    FFontFace = TextBetween(FFontTag, "=\"", "\" ");
}

std::string THadithHelper::GetHadithRecord(int N) const {
    // Checks both the header count and the lines held, since a damaged load holds no records
    // whatever HCOUNT says.
    if (N < 1 || N > FHadithCount || N > static_cast<long long>(FHadithLines.size()))
        ListIndexError(static_cast<long long>(N) - 1);
    return DecodeLine(FHadithLines[N - 1], N - 1);
}

std::string THadithHelper::ConvertText(const std::string& Text) const {
    // Only code-page files are converted, using the file's page; every other format passes through
    // unchanged.
    if (FTextFormat == tfCodePage)
        return CodePageToNcr(Text, FCodePage);
    return Text;
}

std::string THadithHelper::RightToLeft(const std::string& Text) const {
    return "<BDO DIR=RTL>" + Text + "</BDO>";
}

std::string THadithHelper::GetNarratorChain(int N) const {
    std::string Chain = ConvertText(TextBetween(GetHadithRecord(N), "<ISN>", "</ISN>"));
    // Wrapping is skipped for an empty chain, so a record without a chain yields an empty string.
    if (!Chain.empty() && FRightToLeftText)
        Chain = RightToLeft(Chain);
    return Chain;
}

std::string THadithHelper::GetHadithText(int N) const {
    return TextOfRecord(N, GetHadithRecord(N));
}

THadithHelper::THadithParts THadithHelper::GetHadithParts(int N) const {
    return PartsOfRecord(N, GetHadithRecord(N));
}

THadithHelper::THadithParts THadithHelper::PartsOfRecord(int N, std::string Record) const {
    THadithParts Parts;
    Parts.Chain = ConvertText(TextBetween(Record, "<ISN>", "</ISN>"));
    if (!Parts.Chain.empty() && FRightToLeftText)
        Parts.Chain = RightToLeft(Parts.Chain);
    // BlankText looks past the label and the chain. With N = 5 and the record 5=<ISN>chain</ISN>
    // followed by two blanks, From is 2, ChainEnd 12 and TextFrom 18. The trimmed rest is empty,
    // so BlankText is true. It is measured on the raw record because right-to-left wrapping would
    // make Text non-empty.
    const std::string Label = std::to_string(N) + "=";
    const size_t From = Record.compare(0, Label.size(), Label) == 0 ? Label.size() : 0;
    const size_t ChainEnd = Record.find("</ISN>");
    const size_t TextFrom = ChainEnd == std::string::npos ? From : ChainEnd + 6;
    Parts.BlankText = TrimText(Record.substr(std::max(From, TextFrom))).empty();
    Parts.Text = TextOfRecord(N, std::move(Record));
    return Parts;
}

bool THadithHelper::HoldsRecord(int N) const {
    return N >= 1 && N <= FHadithCount && N <= static_cast<long long>(FHadithLines.size());
}

void THadithHelper::GetHadithParts(const int* Numbers, size_t Count, THadithParts* Parts,
                                   std::exception_ptr* Errors) const {
    // Out-of-range entries keep a default Text and get their bounds error in OutOfRange, which
    // takes precedence over whatever DecodeLines leaves in Lines[i].Error.
    std::vector<TLineToDecode> Lines(Count);
    std::vector<std::exception_ptr> OutOfRange(Count);
    for (size_t i = 0; i < Count; ++i) {
        const int N = Numbers[i];
        if (!HoldsRecord(N)) {
            try {
                ListIndexError(static_cast<long long>(N) - 1);
            } catch (...) {
                OutOfRange[i] = std::current_exception();
            }
            continue;
        }
        Lines[i].Text = &FHadithLines[static_cast<size_t>(N - 1)];
        Lines[i].LineIndex = N - 1;
    }
    DecodeLines(Lines.data(), Count);
    for (size_t i = 0; i < Count; ++i) {
        // Parts[i] is reset first, so a failed entry holds empty parts rather than what the
        // caller's array held before.
        Errors[i] = OutOfRange[i] ? OutOfRange[i] : Lines[i].Error;
        Parts[i] = THadithParts();
        if (Errors[i])
            continue;
        try {
            // Each decoded line is used once, so Plain is moved rather than copied.
            Parts[i] = PartsOfRecord(Numbers[i], std::move(Lines[i].Plain));
        } catch (...) {
            Errors[i] = std::current_exception();
        }
    }
}

void THadithHelper::GetHadithTexts(int First, size_t Count, std::string* Texts,
                                   std::exception_ptr* Errors) const {
    std::vector<TLineToDecode> Lines(Count);
    for (size_t i = 0; i < Count; ++i) {
        const int N = First + static_cast<int>(i);
        if (N < 1 || N > FHadithCount || N > static_cast<long long>(FHadithLines.size())) {
            try {
                ListIndexError(static_cast<long long>(N) - 1);
            } catch (...) {
                Lines[i].Error = std::current_exception();
            }
            continue;
        }
        Lines[i].Text = &FHadithLines[static_cast<size_t>(N - 1)];
        Lines[i].LineIndex = N - 1;
    }
    // The bounds errors are copied aside before DecodeLines runs, so the caller sees them whatever
    // DecodeLines stores in Lines[i].Error.
    std::vector<std::exception_ptr> OutOfRange(Count);
    for (size_t i = 0; i < Count; ++i)
        OutOfRange[i] = Lines[i].Error;
    DecodeLines(Lines.data(), Count);
    for (size_t i = 0; i < Count; ++i) {
        Errors[i] = OutOfRange[i] ? OutOfRange[i] : Lines[i].Error;
        Texts[i].clear();
        if (Errors[i])
            continue;
        try {
            Texts[i] = TextOfRecord(First + static_cast<int>(i), std::move(Lines[i].Plain));
        } catch (...) {
            Errors[i] = std::current_exception();
        }
    }
}

// With N = 12, the record 12=<ISN>x</ISN>text loses its 12= prefix and keeps only "text". A record
// without a chain keeps everything after the label.
std::string THadithHelper::TextOfRecord(int N, std::string Record) const {
    std::string Label = std::to_string(N) + "=";
    // Only the record's own leading label goes; the same characters inside
    // the text are part of the hadith and stay.
    if (Record.compare(0, Label.size(), Label) == 0)
        Record.erase(0, Label.size());
    std::string Text = ContainsText("</ISN>", Record) ? TextAfter(Record, "</ISN>") : Record;
    Text = ConvertText(Text);
    if (FRightToLeftText)
        Text = RightToLeft(Text);
    return Text;
}

std::string THadithHelper::GetCategory(int N) const {
    return FCategories->GetValue(N);
}

std::string THadithHelper::GetClassification(int N) const {
    return FClasses->GetValue(N);
}

std::string THadithHelper::GetInformation(int N) const {
    std::string Info = FInformation->GetValue(N);
    // Wrapping is skipped for empty values and for the table's default text, which is shown as is.
    if (!Info.empty() && Info != FInformation->DefaultText() && FRightToLeftInfo)
        Info = RightToLeft(Info);
    return Info;
}

void THadithHelper::GetCategoryCounts(TStringList& List, bool Clear) const {
    // The scripture count is passed as a callback, so it comes from ListScriptureHadiths and its
    // cache only when the table calls it. The record count passed is the number of lines held, 0
    // for a damaged file.
    FCategories->GetCategoryCounts(List, Clear, static_cast<int>(FHadithLines.size()), [this] {
        TStringList Scripture;
        ListScriptureHadiths(Scripture, false, false);
        return Scripture.size();
    });
}

std::string THadithHelper::LinkKeyOf(int N, bool UseGroupKeys) const {
    return UseGroupKeys ? GroupLinkKey(FCollectionID, N) : CollectionLinkKey(FCollectionName, N);
}

// The loops below run over the records actually held, which is HadithCount
// for every valid collection and nothing for a damaged one.
void THadithHelper::ListHadithsInCategory(TStringList& List, const std::string& Category,
                                          bool UseGroupKeys, bool Append) const {
    if (!Append)
        List.clear();
    // The scripture category is answered by scanning hadith texts, not from the category table.
    if (SameTextTrim(Category, ScriptureCategoryName)) {
        ListScriptureHadiths(List, Append, UseGroupKeys);
        return;
    }
    // A blank category lists every hadith.
    bool All = TrimText(Category).empty();
    int Count = static_cast<int>(FHadithLines.size());
    for (int N = 1; N <= Count; ++N)
        if (All || SameTextTrim(GetCategory(N), Category))
            List.push_back(LinkKeyOf(N, UseGroupKeys));
}

void THadithHelper::ListScriptureHadiths(TStringList& List, bool Append, bool UseGroupKeys) const {
    if (!Append)
        List.clear();
    // Once a full scan has succeeded, later calls reuse the numbers without reading any text.
    if (FScriptureHadithsKnown) {
        for (const int N : FScriptureHadiths)
            List.push_back(LinkKeyOf(N, UseGroupKeys));
        return;
    }
    const int Count = static_cast<int>(FHadithLines.size());
    std::vector<int> Found;
    if (Count > 0) {
        // Texts are deciphered in batches of eight by the TWorkAhead worker ahead of the loop
        // below; Take hands results back in order 1..Count.
        constexpr size_t Group = 8;
        TWorkAhead<bool> Ahead(
            1, Count, Group, [this](int First, size_t N, TWorkAhead<bool>::TItem* Out) {
                std::string Texts[Group];
                std::exception_ptr Errors[Group];
                GetHadithTexts(First, N, Texts, Errors);
                for (size_t i = 0; i < N; ++i) {
                    Out[i].Error = Errors[i];
                    // An unreadable hadith carries its error and a false value.
                    Out[i].Value = !Errors[i] && ContainsText(ScriptureTagOpen, Texts[i]);
                }
            });
        for (int N = 1; N <= Count; ++N) {
            TWorkAhead<bool>::TItem Item = Ahead.Take();
            // The rethrow leaves FScriptureHadithsKnown false and List holding the entries found
            // so far, so a later call scans again.
            if (Item.Error)
                std::rethrow_exception(Item.Error);
            if (Item.Value) {
                Found.push_back(N);
                List.push_back(LinkKeyOf(N, UseGroupKeys));
            }
        }
    }
    // The cache is set only after every hadith has been read.
    FScriptureHadiths = std::move(Found);
    FScriptureHadithsKnown = true;
}

std::string CollectionLinkKey(const std::string& Name, int N) {
    // For example, the name Forty Sayings and N = 5 give HCOLL_FORTY_SAYINGS_5.
    return "HCOLL_" + ReplaceAll(UpperCaseAscii(Name), " ", "_") + "_" + std::to_string(N);
}

std::string GroupLinkKey(const std::string& GroupKey, int N) {
    // Blanks in the group key are not replaced; only the case changes.
    return "HGROUP_" + UpperCaseAscii(GroupKey) + "_" + std::to_string(N);
}

int LinkKeyNumber(const std::string& Key) {
    // Works for both key kinds because the number always follows the last underscore:
    // HCOLL_FORTY_SAYINGS_5 gives 5. A key without '_' or with a non-integer tail gives 0.
    size_t Bar = Key.rfind('_');
    if (Bar == std::string::npos)
        return 0;
    return StrToIntDef(Key.substr(Bar + 1), 0);
}

namespace {

// The text after Prefix up to the last '_' of the key.
std::string KeyMiddle(const std::string& Key, const std::string& Prefix) {
    std::string Rest = TextAfter(Key, Prefix);
    // Splitting at the last '_' keeps underscores inside the name in the middle part.
    size_t Bar = Rest.rfind('_');
    return Bar == std::string::npos ? std::string() : Rest.substr(0, Bar);
}

} // namespace

std::string LinkKeyCollection(const std::string& Key) {
    // HCOLL_FORTY_SAYINGS_5 gives FORTY SAYINGS, still upper case as stored in the key.
    return ReplaceAll(KeyMiddle(Key, "HCOLL_"), "_", " ");
}

std::string LinkKeyGroup(const std::string& Key) {
    return KeyMiddle(Key, "HGROUP_");
}
