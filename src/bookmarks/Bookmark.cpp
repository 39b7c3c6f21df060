/*
 * Converts bookmarks to and from their "||"-joined record text and builds the bookmarks the add
 * operations make. BookmarkRecord and TryParseBookmarkRecord both take each kind's data field
 * count from DataFieldCounts, and a hadith bookmark may add a scheme and label after those fields.
 * The Make functions pass every bookmark through CleanBookmark, and BookmarkTarget maps a stored
 * bookmark to what opening it shows.
 */
#include "bookmarks/Bookmark.h"

#include "base/TxError.h"
#include "hadith/HadithHelper.h"

#include <iterator>

// Indexed by kind number; kinds 4 and 5 share one display name.
const char* const BookmarkKindNames[BookmarkKindCount] = {
    "Qur'an Chapter", "Qur'an Chapter & Verse", "Commentary", "Glossary Term",
    "Hadith Search",  "Hadith Search",          "Hadith",
};

namespace {
// Data field counts by kind number; bkSearchColl (5) carries four: text, chapter, Yes/No flag and
// view key.
const int DataFieldCounts[BookmarkKindCount] = {1, 1, 0, 1, 3, 4, 1};
const std::string FieldSep = "||";
} // namespace

bool IsBookmarkKind(int Kind) {
    return Kind >= 0 && Kind < BookmarkKindCount;
}

int BookmarkDataFieldCount(int Kind) {
    return IsBookmarkKind(Kind) ? DataFieldCounts[Kind] : 0;
}

std::string BookmarkFieldText(const std::string& Text) {
    std::string Result = Text;
    for (char& C : Result)
        if (C == '|' || C == '\r' || C == '\n')
            C = ' ';
    return TrimText(Result);
}

TBookmark CleanBookmark(TBookmark Bookmark) {
    Bookmark.Name = BookmarkFieldText(Bookmark.Name);
    Bookmark.Description = BookmarkFieldText(Bookmark.Description);
    for (std::string& Field : Bookmark.Data)
        Field = BookmarkFieldText(Field);
    Bookmark.Made.Scheme = BookmarkFieldText(Bookmark.Made.Scheme);
    Bookmark.Made.Label = BookmarkFieldText(Bookmark.Made.Label);
    // Made survives only on a hadith bookmark with both parts non-empty after cleaning, so
    // BookmarkRecord and operator== never see half a reference.
    if (Bookmark.Kind != bkHadith || Bookmark.Made.Scheme.empty() || Bookmark.Made.Label.empty())
        Bookmark.Made = THadithReference();
    return Bookmark;
}

std::string BookmarkRecord(const TBookmark& Bookmark) {
    std::string Record =
        std::to_string(Bookmark.Kind) + FieldSep + Bookmark.Name + FieldSep + Bookmark.Description;
    const size_t Count = static_cast<size_t>(BookmarkDataFieldCount(Bookmark.Kind));
    // A kind without data still ends its record with the separator.
    if (Count == 0)
        return Record + FieldSep;
    // Field(i) gives empty text for a missing data field, so a bookmark with too few Data entries
    // still writes its kind's full field count.
    for (size_t i = 0; i < Count; ++i)
        Record += FieldSep + Bookmark.Field(i);
    if (Bookmark.Kind == bkHadith && !Bookmark.Made.Scheme.empty() && !Bookmark.Made.Label.empty())
        Record += FieldSep + Bookmark.Made.Scheme + FieldSep + Bookmark.Made.Label;
    return Record;
}

namespace {

// A bar at either end of a field would run into the separator when the
// record is written again ("a|" + "||" reads back as "a" and "|"), so such
// bars go with the blanks they uncover: what is read is written back the same.
std::string WithoutEdgeBars(std::string Field) {
    // Repeats until a pass changes nothing, because trimming can uncover new edge bars: " |x"
    // trims to "|x" in the first pass and loses the bar in the second.
    for (;;) {
        const size_t Before = Field.size();
        const size_t First = Field.find_first_not_of('|');
        Field = First == std::string::npos ? std::string() : Field.substr(First);
        while (!Field.empty() && Field.back() == '|')
            Field.pop_back();
        Field = TrimText(Field);
        if (Field.size() == Before)
            return Field;
    }
}

} // namespace

bool TryParseBookmarkRecord(const std::string& Record, TBookmark& Result, std::string& Problem) {
    TStringList Fields = SplitText(Record, FieldSep);
    for (std::string& Field : Fields)
        Field = WithoutEdgeBars(std::move(Field));
    const std::string KindText = Fields.empty() ? std::string() : Fields[0];
    int Kind = -1;
    // StrToInt runs only on text IsIntegerText accepts; an empty record or empty first field is
    // reported as not a bookmark type.
    if (!IsIntegerText(KindText) || !IsBookmarkKind(Kind = StrToInt(KindText))) {
        Problem = "'" + KindText + "' is not a bookmark type";
        return false;
    }
    // Kind, name and description come first: a hadith record needs 3 + 1 = 4 fields, a search of
    // kind 5 needs 7.
    const size_t Needed = 3 + static_cast<size_t>(BookmarkDataFieldCount(Kind));
    if (Fields.size() < Needed) {
        Problem = "A bookmark of type " + std::string(BookmarkKindNames[Kind]) + " needs " +
                  std::to_string(Needed) + " fields; the record has " +
                  std::to_string(Fields.size());
        return false;
    }
    Result.Kind = Kind;
    Result.Name = std::move(Fields[1]);
    Result.Description = std::move(Fields[2]);
    Result.Made = THadithReference();
    // The optional scheme and label sit at positions Needed and Needed + 1; a hadith record with 6
    // fields sets both, one with 5 keeps an empty reference.
    if (Kind == bkHadith && Fields.size() >= Needed + 2 && !Fields[Needed].empty() &&
        !Fields[Needed + 1].empty())
        Result.Made = {Fields[Needed], Fields[Needed + 1]};
    // Only the kind's data fields are kept; any fields after them are dropped.
    Result.Data.assign(std::make_move_iterator(Fields.begin() + 3),
                       std::make_move_iterator(Fields.begin() + static_cast<std::ptrdiff_t>(Needed)));
    return true;
}

TBookmark ParseBookmarkRecord(const std::string& Record) {
    TBookmark Result;
    std::string Problem;
    if (!TryParseBookmarkRecord(Record, Result, Problem))
        throw ETxError(Problem);
    return Result;
}

TBookmark MakeGlossBookmark(const std::string& Term) {
    TBookmark B;
    B.Kind = bkGlossTerm;
    B.Name = Term;
    B.Description = std::string(BookmarkKindNames[bkGlossTerm]) + ": " + Term;
    B.Data = {Term};
    return CleanBookmark(B);
}

TBookmark MakeSearchBookmark(const std::string& SearchText, int Chapter, bool Restricted,
                             const std::string& ViewKey) {
    TBookmark B;
    B.Kind = bkSearchColl;
    B.Name = SearchText;
    B.Description = QuoteText(SearchText) +
                    ", Chapter: " + (Restricted ? std::to_string(Chapter) : std::string("All")) +
                    ", Lang: " + ViewKey;
    B.Data = {SearchText, std::to_string(Chapter), YesNoFlag(Restricted), ViewKey};
    return CleanBookmark(B);
}

TBookmark MakeHadithBookmark(const std::string& GroupLinkKey, const THadithReference& Made) {
    TBookmark B;
    B.Kind = bkHadith;
    B.Name = "#" + std::to_string(LinkKeyNumber(GroupLinkKey)) + "," + LinkKeyGroup(GroupLinkKey);
    B.Description = std::string(BookmarkKindNames[bkHadith]) + ": " + B.Name;
    B.Data = {GroupLinkKey};
    B.Made = Made;
    return CleanBookmark(B);
}

TBookmark MovedHadithBookmark(const TBookmark& Bookmark, const std::string& GroupLinkKey) {
    // Fresh bookmarks on the old key show which name and description were generated; only those
    // follow the new key.
    const TBookmark Was = MakeHadithBookmark(Bookmark.Field(0));
    const TBookmark Now = MakeHadithBookmark(GroupLinkKey, Bookmark.Made);
    TBookmark Moved = Bookmark;
    Moved.Data = Now.Data;
    if (Moved.Name == Was.Name)
        Moved.Name = Now.Name;
    if (Moved.Description == Was.Description)
        Moved.Description = Now.Description;
    return Moved;
}

TBookmarkTarget BookmarkTarget(const TBookmark& Bookmark) {
    TBookmarkTarget T;
    switch (Bookmark.Kind) {
    case bkGlossTerm:
        T.Kind = TBookmarkTarget::GlossTerm;
        T.Text = Bookmark.Field(0);
        break;
    case bkSearch:
    case bkSearchColl:
        T.Kind = TBookmarkTarget::Search;
        T.Text = Bookmark.Field(0);
        // A chapter that is not a number opens as chapter 1.
        T.Number = StrToIntDef(Bookmark.Field(1), 1);
        T.Restricted = YesNoFlag(Bookmark.Field(2));
        if (Bookmark.Kind == bkSearchColl)
            T.ViewKey = Bookmark.Field(3);
        break;
    case bkHadith:
        T.Kind = TBookmarkTarget::Hadith;
        T.Text = LinkKeyGroup(Bookmark.Field(0));
        T.Number = LinkKeyNumber(Bookmark.Field(0));
        break;
    default:
        break;
    }
    return T;
}
