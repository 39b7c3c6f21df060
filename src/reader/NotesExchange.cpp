// The notes and bookmarks file in JSON, and putting both back by reference.
#include "reader/NotesExchange.h"

#include "base/TextUtils.h"
#include "base/TxError.h"
#include "bookmarks/BookmarkList.h"
#include "data/JsonReader.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"

#include <cstdio>

namespace {

// Written into every file's "format" member. ParseNotesAndBookmarks does not read it back; it
// checks only "version".
const char* const FormatName = "Tarvix notes and bookmarks";
// ParseNotesAndBookmarks refuses a file with a higher "version" and reads one with this version or
// a lower one.
const int FormatVersion = 1;

std::string Quoted(const std::string& Text) {
    std::string Out = "\"";
    for (const char C : Text) {
        switch (C) {
        case '"':
            Out += "\\\"";
            break;
        case '\\':
            Out += "\\\\";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(C) < 0x20) {
                char Code[8];
                std::snprintf(Code, sizeof Code, "\\u%04x", static_cast<unsigned char>(C));
                Out += Code;
            } else {
                Out += C;
            }
        }
    }
    return Out + "\"";
}

// Writes both members even when one is empty; callers decide beforehand whether a reference is
// written at all.
std::string ReferenceJson(const THadithReference& R) {
    return "{\"scheme\": " + Quoted(R.Scheme) + ", \"label\": " + Quoted(R.Label) + "}";
}

// Every refusal starts with the same phrase and names the path, e.g. "notes[2].hadith is not a
// whole number from 1 to 1000000000".
[[noreturn]] void Refuse(const std::string& Where, const std::string& What) {
    throw ETxError("Not a notes and bookmarks file: " + Where + " " + What);
}

// Returns a reference into Object. A missing member throws instead of giving a null.
const TJsonValue& Member(const TJsonValue& Object, const std::string& Where, const char* Name) {
    const TJsonValue* V = Object.Find(Name);
    if (!V)
        Refuse(Where, std::string("has no \"") + Name + "\"");
    return *V;
}

std::string TextMember(const TJsonValue& Object, const std::string& Where, const char* Name) {
    const TJsonValue& V = Member(Object, Where, Name);
    if (!V.IsString())
        Refuse(Where + "." + Name, "is not a text");
    return V.StringValue();
}

// Both bounds are inclusive. A value AsInteger cannot read, or one outside Least to Most, throws
// with the range in the message.
long long WholeMember(const TJsonValue& Object, const std::string& Where, const char* Name,
                      long long Least, long long Most) {
    const TJsonValue& V = Member(Object, Where, Name);
    long long N = 0;
    if (!V.AsInteger(N) || N < Least || N > Most)
        Refuse(Where + "." + Name, "is not a whole number from " + std::to_string(Least) + " to " +
                                       std::to_string(Most));
    return N;
}

// An optional "reference": {"scheme", "label"}.
THadithReference ReferenceMember(const TJsonValue& Object, const std::string& Where) {
    const TJsonValue* V = Object.Find("reference");
    // An absent or null "reference" gives an empty reference. Only a present value that is not an
    // object is refused.
    if (!V || V->IsNull())
        return {};
    const std::string At = Where + ".reference";
    if (!V->IsObject())
        Refuse(At, "is not an object");
    // Once the object is present, both "scheme" and "label" must be texts.
    return {TextMember(*V, At, "scheme"), TextMember(*V, At, "label")};
}

// Returns null when the member is absent or null. The caller refuses the file only when both lists
// are null.
const std::vector<TJsonValue>* ArrayMember(const TJsonValue& Root, const char* Name) {
    const TJsonValue* V = Root.Find(Name);
    if (!V || V->IsNull())
        return nullptr;
    if (!V->IsArray())
        Refuse(std::string("\"") + Name + "\"", "is not a list");
    return &V->Items();
}

} // namespace

// Notes come out in the map's key order and bookmarks in list order. The indentation is written by
// hand.
std::string NotesAndBookmarksJson(const TNotesAndBookmarks& Content) {
    std::string J = "{\n  \"format\": " + Quoted(FormatName) +
                    ",\n  \"version\": " + std::to_string(FormatVersion) + ",\n  \"notes\": [";
    bool First = true;
    for (const auto& [Key, Text] : Content.Notes) {
        // First decides whether a comma goes before the entry, so the last entry has no trailing
        // comma.
        J += First ? "\n" : ",\n";
        First = false;
        // The key is split into group and number here; ParseNotesAndBookmarks joins them again
        // with GroupLinkKey.
        J += "    {\"group\": " + Quoted(LinkKeyGroup(Key)) +
             ", \"hadith\": " + std::to_string(LinkKeyNumber(Key)) + ", \"text\": " + Quoted(Text);
        auto Ref = Content.NoteReferences.find(Key);
        // A note's reference is written only when its scheme is non-empty. The reader also drops
        // note references whose label is empty.
        if (Ref != Content.NoteReferences.end() && !Ref->second.Scheme.empty())
            J += ", \"reference\": " + ReferenceJson(Ref->second);
        J += "}";
    }
    // An empty list closes on its own line, giving "notes": [].
    J += First ? "],\n  \"bookmarks\": [" : "\n  ],\n  \"bookmarks\": [";
    First = true;
    for (const TBookmark& B : Content.Bookmarks) {
        J += First ? "\n" : ",\n";
        First = false;
        J += "    {\"type\": " + std::to_string(B.Kind) + ", \"name\": " + Quoted(B.Name) +
             ", \"description\": " + Quoted(B.Description) + ", \"data\": [";
        // All data fields are written, but the reader keeps only the first BookmarkDataFieldCount
        // of them.
        for (size_t I = 0; I < B.Data.size(); ++I)
            J += (I ? ", " : "") + Quoted(B.Data[I]);
        J += "]";
        if (!B.Made.Scheme.empty())
            J += ", \"reference\": " + ReferenceJson(B.Made);
        J += "}";
    }
    J += First ? "]\n}\n" : "\n  ]\n}\n";
    return J;
}

TNotesAndBookmarks ParseNotesAndBookmarks(const std::string& Json) {
    // The whole Result is built locally, so the first fault throws before anything is returned.
    const TJsonValue Root = ParseJson(Json);
    if (!Root.IsObject())
        Refuse("the file", "is not a JSON object");
    // A missing "version" is accepted. A value that is not an integer is refused with the
    // later-version message.
    if (const TJsonValue* Version = Root.Find("version")) {
        long long V = 0;
        if (!Version->AsInteger(V) || V > FormatVersion)
            throw ETxError("The notes and bookmarks file is of a later version than this Tarvix "
                           "reads (version " +
                           std::to_string(FormatVersion) + ")");
    }
    const std::vector<TJsonValue>* Notes = ArrayMember(Root, "notes");
    const std::vector<TJsonValue>* Bookmarks = ArrayMember(Root, "bookmarks");
    // Either list is enough. A file holding only "bookmarks" imports no notes.
    if (!Notes && !Bookmarks)
        Refuse("the file", "has neither \"notes\" nor \"bookmarks\"");
    TNotesAndBookmarks Result;
    for (size_t I = 0; Notes && I < Notes->size(); ++I) {
        const TJsonValue& E = (*Notes)[I];
        const std::string Where = "notes[" + std::to_string(I) + "]";
        if (!E.IsObject())
            Refuse(Where, "is not an object");
        // The group is trimmed first. An empty group, or one holding a line break, is refused with
        // the same "is empty" message.
        const std::string Group = TrimText(TextMember(E, Where, "group"));
        if (Group.empty() || Group.find('\n') != std::string::npos)
            Refuse(Where + ".group", "is empty");
        // Limiting the number to 1 through 1000000000 keeps the cast to int in range.
        const long long N = WholeMember(E, Where, "hadith", 1, 1000000000);
        const std::string Key = GroupLinkKey(Group, static_cast<int>(N));
        const std::string Text = TextMember(E, Where, "text");
        // A note holding only white space is skipped after its group and number have been checked.
        // It also adds no reference.
        if (TrimText(Text).empty())
            continue;
        // operator[] creates the entry when it is new. Later entries for the same key are joined
        // with a blank line, so "a" then "b" gives "a\n\nb".
        std::string& Mine = Result.Notes[Key];
        // Two entries for one hadith in one file: both are kept.
        Mine = Mine.empty() ? Text : Mine + "\n\n" + Text;
        // Because emplace does not overwrite, the first reference found for a key is kept.
        if (THadithReference R = ReferenceMember(E, Where); !R.Scheme.empty() && !R.Label.empty())
            Result.NoteReferences.emplace(Key, std::move(R));
    }
    for (size_t I = 0; Bookmarks && I < Bookmarks->size(); ++I) {
        const TJsonValue& E = (*Bookmarks)[I];
        const std::string Where = "bookmarks[" + std::to_string(I) + "]";
        if (!E.IsObject())
            Refuse(Where, "is not an object");
        TBookmark B;
        // The kind is range-checked before BookmarkDataFieldCount is asked about it.
        B.Kind = static_cast<int>(WholeMember(E, Where, "type", 0, BookmarkKindCount - 1));
        B.Name = TextMember(E, Where, "name");
        B.Description = TextMember(E, Where, "description");
        const TJsonValue& Data = Member(E, Where, "data");
        const size_t Needed = static_cast<size_t>(BookmarkDataFieldCount(B.Kind));
        // Extra data items are allowed and ignored; fewer than Needed are refused.
        if (!Data.IsArray() || Data.Items().size() < Needed)
            Refuse(Where + ".data", "is not a list of " + std::to_string(Needed) + " texts");
        for (size_t F = 0; F < Needed; ++F) {
            if (!Data.Items()[F].IsString())
                Refuse(Where + ".data[" + std::to_string(F) + "]", "is not a text");
            B.Data.push_back(Data.Items()[F].StringValue());
        }
        // A hadith bookmark's first field must be a link key whose number is at least 1.
        if (B.Kind == bkHadith && LinkKeyNumber(B.Data[0]) < 1)
            Refuse(Where + ".data[0]", "is not a hadith's group link key");
        // A bookmark keeps its reference as read, even with an empty label, unlike a note.
        B.Made = ReferenceMember(E, Where);
        Result.Bookmarks.push_back(CleanBookmark(std::move(B)));
    }
    return Result;
}

TNotesAndBookmarks UserNotesAndBookmarks(const THadithNotes& Notes, TBookmarkList& Bookmarks) {
    TNotesAndBookmarks Content;
    Content.Notes = Notes.Notes();
    Content.NoteReferences = Notes.References();
    // The main bookmarks file is loaded before Items is read, which is why Bookmarks is not const.
    Bookmarks.LoadMainFile();
    Content.Bookmarks = Bookmarks.Items();
    return Content;
}

void ExportNotesAndBookmarks(const std::string& FileName, const THadithNotes& Notes,
                             TBookmarkList& Bookmarks) {
    if (!SaveTextToFileAtomic(NotesAndBookmarksJson(UserNotesAndBookmarks(Notes, Bookmarks)),
                              FileName))
        throw ETxError("Cannot create file \"" + FileName + "\".");
}

TMergeCounts ImportNotesAndBookmarks(const std::string& FileName, THadithNotes& Notes,
                                     TBookmarkList& Bookmarks) {
    std::string Text;
    if (!LoadFileText(FileName, Text))
        throw ETxError("Cannot open file \"" + FileName + "\".");
    // Read whole before anything changes: a bad file changes nothing.
    const TNotesAndBookmarks Given = ParseNotesAndBookmarks(Text);
    // Notes are merged and saved before the bookmarks are touched. A notes save failure leaves the
    // bookmarks unchanged, but a bookmarks failure comes after the notes are already written.
    TMergeCounts Counts;
    bool Saved = true;
    Counts.Notes = Notes.MergeNotes(Given.Notes, Given.NoteReferences, Saved);
    if (!Saved)
        throw ETxError("Cannot write the notes file \"" + Notes.FileName() + "\"");
    // The copy lets the save be skipped when the merge added nothing.
    const std::vector<TBookmark> Before = Bookmarks.Items();
    Counts.Bookmarks = Bookmarks.MergeBookmarks(Given.Bookmarks);
    if (Bookmarks.Items() != Before && !Bookmarks.SaveMainFile())
        throw ETxError("The bookmarks were not saved: your bookmarks file is damaged.");
    return Counts;
}

TReattachReport ReattachByReference(THadithNotes& Notes, TBookmarkList& Bookmarks,
                                    const TReferencePlacer& Place) {
    bool Saved = true;
    // Bookmarks are reattached only after the notes store was written.
    TReattachReport Report = Notes.Reattach(Place, Saved);
    if (!Saved)
        throw ETxError("Cannot write the notes file \"" + Notes.FileName() + "\"");
    const TReattachReport Marks = Bookmarks.Reattach(Place);
    // The bookmarks file is rewritten only when at least one bookmark moved.
    if (Marks.Moved > 0)
        Bookmarks.SaveMainFile();
    // The report gathers the notes' and the bookmarks' results together.
    Report.Add(Marks);
    return Report;
}

std::string UnplacedMessage(const TReattachReport& Report) {
    if (Report.Unplaced.empty())
        return std::string();
    // Lines end in CRLF. A blank line follows the heading, and each unplaced entry gets its own
    // line.
    std::string Text = "These notes and bookmarks were made on a reference that the hadith at "
                       "their number no longer carries, and could not be placed again:\r\n";
    for (const std::string& Line : Report.Unplaced)
        Text += "\r\n" + Line;
    return Text + "\r\n\r\nThey are kept where they were.";
}
