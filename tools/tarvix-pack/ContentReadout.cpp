// Reading one content file through the program's own loaders.
#include "ContentReadout.h"

#include "JsonFields.h"
#include "base/AppGlobals.h"
#include "base/Shell.h"
#include "base/TxError.h"
#include "bookmarks/BookmarkList.h"
#include "controls/MemoryTree.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"
#include "data/Verification.h"
#include "glossary/GlossaryHelper.h"
#include "hadith/CategoryHelper.h"
#include "hadith/Classification.h"
#include "hadith/HadithHelper.h"
#include "online/RemoteAudio.h"
#include "scripture/AudioIndexWriter.h"
#include "scripture/ChapterTable.h"
#include "scripture/MainDoc.h"
#include "scripture/QuranDLLHelper.h"
#include "scripture/ResourceFile.h"

#include <QJsonArray>

#include <exception>

namespace {

// Takes the loaders' messages instead of printing them; each becomes a
// problem of the file.
class TRecordingShell : public TShell {
public:
    // Heading and text are joined by a space and line breaks become spaces, so each message is one
    // line; answering mrOk lets the loader go on as if the user had confirmed.
    int ShowMessage(uint8_t, int, bool, const std::string& Heading, const std::string& Text,
                    uint16_t) override {
        Messages.push_back(Heading + " " + ReplaceAll(ReplaceAll(Text, "\r\n", " "), "\n", " "));
        return mrOk;
    }
    // Every message since the recorder was made; InspectFile turns each one into a rejection.
    TStringList Messages;
};

// Installs the recorder as the shell for the lifetime of the scope and clears the shell when it
// ends, so messages raised during an inspection land in Recorder.
struct TShellScope {
    TShellScope() { SetShell(&Recorder); }
    ~TShellScope() { SetShell(nullptr); }
    TRecordingShell Recorder;
};

// Converts by explicit byte count, so the text needs no terminating null and all of its bytes are
// taken.
QString Q(const std::string& Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

QJsonArray JsonList(const TStringList& Items) {
    QJsonArray A;
    for (const std::string& Item : Items)
        A.append(Q(Item));
    return A;
}

// Only 'A' to 'Z' change; every other byte, including UTF-8 sequences, stays as it is.
std::string LowerAscii(std::string Text) {
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    return Text;
}

// Splits only on '/': "dir/QRemoteAud.dbx" gives "QRemoteAud.dbx", and a name without a slash
// comes back whole.
std::string BaseName(const std::string& FileName) {
    const size_t Slash = FileName.find_last_of('/');
    return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

// The size test comes first, so the subtraction cannot wrap when the tail is longer than the text.
bool EndsWith(const std::string& Text, const std::string& Tail) {
    return Text.size() >= Tail.size() &&
           Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
}

// Only the first reason is kept: after "cannot read", a later "bad header" leaves Reason at
// "cannot read". This makes R.Reason name the earliest failure.
void Reject(TInspection& R, const std::string& Reason) {
    if (R.Valid) {
        R.Valid = false;
        R.Reason = Reason;
    }
}

// Appends every HREF value in order of appearance, duplicates included.
void AddLinks(TInspection& R, const std::string& Html) {
    for (const std::string& Link : AttributeValues(Html, "HREF"))
        R.Links.push_back(Link);
}

// ---- one function per kind ----------------------------------------------------

void InspectCollection(const std::string& File, TInspection& R) {
    // Loaded by the program's own collection loader. When it fails without a load error, the
    // reason compares the header's stored fingerprint with one computed from the file past its
    // header.
    THadithHelper H(File);
    if (!H.IsValid())
        Reject(R, !H.LoadError().empty()
                      ? H.LoadError()
                      : "the fingerprint in its header (" + H.ExpectedFingerprint() +
                            ") does not match the file (" + FileFingerprint(File, H.HeaderSize()) +
                            ")");
    // The fields below are filled even for an invalid file, from whatever the loader read.
    QJsonObject& J = R.Json;
    J["collectionId"] = Q(H.CollectionID());
    J["collectionName"] = Q(H.CollectionName());
    J["hadithCount"] = H.HadithCount();
    J["recordCount"] = static_cast<int>(H.HadithLines().size());
    J["textFormat"] = H.TextFormat();
    J["codePage"] = H.CodePage();
    J["wordHighlight"] = H.WordHighlight();
    J["rightToLeftText"] = H.RightToLeftText();
    J["rightToLeftInfo"] = H.RightToLeftInfo();
    J["textAlign"] = Q(H.TextAlign());
    J["fontTag"] = Q(H.FontTag());
    J["fontFace"] = Q(H.FontFace());
    J["translator"] = Q(H.Translator());
    J["description"] = Q(H.Description());
    J["headerSize"] = static_cast<qint64>(H.HeaderSize());
    J["expectedFingerprint"] = Q(H.ExpectedFingerprint());
    J["headerLines"] = JsonList(H.HeaderLines());
    R.Name = H.CollectionName();
    R.Count = H.HadithCount();
    // The header's hadith count and the records actually held are compared because the loop below
    // trusts the header count.
    if (H.HadithCount() != static_cast<int>(H.HadithLines().size()))
        R.Problems.push_back("HCOUNT is " + std::to_string(H.HadithCount()) +
                             " but the file holds " + std::to_string(H.HadithLines().size()) +
                             " records");
    QJsonArray Hadiths;
    // Numbers are 1-based up to the header count. Each hadith has its own try, so one unreadable
    // record becomes a problem and the rest are still read.
    for (int N = 1; N <= H.HadithCount(); ++N) {
        QJsonObject E;
        E["number"] = N;
        try {
            const std::string Text = H.GetHadithText(N);
            const std::string Chain = H.GetNarratorChain(N);
            const std::string Information = H.GetInformation(N);
            E["chain"] = Q(Chain);
            E["text"] = Q(Text);
            E["category"] = Q(H.GetCategory(N));
            E["classification"] = Q(H.GetClassification(N));
            E["information"] = Q(Information);
            // References and grades are written only when present, so a hadith without them has no
            // such keys at all.
            const THadithCitations& Cited = H.Citations();
            if (!Cited.ReferencesOf(N).empty()) {
                QJsonArray References;
                for (const THadithReference& Ref : Cited.ReferencesOf(N))
                    References.append(
                        QJsonObject{{"scheme", Q(Ref.Scheme)}, {"label", Q(Ref.Label)}});
                E["references"] = References;
            }
            if (!Cited.GradesOf(N).empty()) {
                QJsonArray Grades;
                for (const THadithGrade& G : Cited.GradesOf(N))
                    Grades.append(QJsonObject{{"grader", Q(G.Grader)}, {"grade", Q(G.Grade)}});
                E["grades"] = Grades;
            }
            // Adds one "category=" and one "classification=" entry for each hadith that reads
            // without error.
            R.Values.push_back("category=" + H.GetCategory(N));
            R.Values.push_back("classification=" + H.GetClassification(N));
            // Links are gathered from the chain, the text and the information alike.
            for (const std::string* Part : {&Chain, &Text, &Information})
                AddLinks(R, *Part);
            // Text made only of whitespace counts as missing.
            if (TrimText(Text).empty())
                R.Problems.push_back("hadith " + std::to_string(N) + " has no text");
        } catch (const ETxError& Error) {
            // A failing hadith keeps its number and gets an "error" field in place of the fields
            // that were not reached.
            E["error"] = Error.what();
            R.Problems.push_back("hadith " + std::to_string(N) + ": " + Error.what());
        }
        Hadiths.append(E);
    }
    J["hadiths"] = Hadiths;
}

void InspectDocument(const std::string& File, TInspection& R) {
    // An invalid document gets one general reason, because the loader gives no detail; its fields
    // are still read.
    TMainDoc D(File);
    if (!D.IsValid())
        Reject(R, "not a readable main document, or its body does not match the fingerprint in "
                  "its header");
    QJsonObject& J = R.Json;
    J["docName"] = Q(D.DocName());
    J["title"] = Q(D.Title());
    J["description"] = Q(D.Description());
    J["sortPriority"] = D.SortPriority();
    J["plFlag"] = D.PLFlag();
    J["wordHighlight"] = D.WordHighlight();
    J["fontTag"] = Q(D.FontTag());
    J["headerSize"] = static_cast<qint64>(D.HeaderSize());
    J["expectedFingerprint"] = Q(D.ExpectedFingerprint());
    J["bodyLines"] = JsonList(D.BodyLines());
    R.Name = D.DocName();
    R.Count = static_cast<int>(D.BodyLines().size());
    // Links come from HREF attributes and anchors from NAME attributes of the whole body.
    const std::string Body = D.BodyText();
    AddLinks(R, Body);
    R.Anchors = AttributeValues(Body, "NAME");
    // An empty body is reported only for an otherwise valid file, so an unreadable one is not
    // reported twice.
    if (D.IsValid() && D.BodyLines().empty())
        R.Problems.push_back("the document has no body");
}

void InspectCategories(const std::string& File, TInspection& R) {
    // The loader is given the fingerprint computed from this same file in InspectFile.
    THadithCatHelper Categories(File, R.Fingerprint);
    try {
        Categories.LoadCategories();
    } catch (const ETxError& Error) {
        Reject(R, Error.what());
    }
    QJsonArray Lines;
    std::vector<std::string> Stack;
    bool HasScripture = false, HasUncategorised = false;
    // The walk runs even after a failed load, over whatever lines were loaded.
    for (const std::string& Line : Categories.Lines()) {
        const TCategoryLine Entry = THadithCatHelper::ParseCategoryLine(Line);
        QJsonObject E;
        E["level"] = Entry.Level;
        E["caption"] = Q(Entry.Caption);
        if (!Entry.Anchor.empty())
            E["anchor"] = Q(Entry.Anchor);
        Lines.append(E);
        // A path is recorded only when the line is at most one level deeper than the stack. With
        // stack ["A"], a level-1 "B" gives "A>B", but a level-3 line would be left out of R.Paths
        // rather than hung on a wrong parent.
        if (Entry.Level <= static_cast<int>(Stack.size())) {
            Stack.resize(static_cast<size_t>(Entry.Level));
            Stack.push_back(Entry.Caption);
            std::string Path;
            for (const std::string& Caption : Stack)
                Path += (Path.empty() ? "" : ">") + Caption;
            R.Paths.push_back(UpperCaseAscii(Path));
        }
        // Only top-level lines can count as the two required categories, compared through
        // SameTextTrim.
        if (Entry.Level == 0) {
            HasScripture = HasScripture || SameTextTrim(Entry.Caption, ScriptureCategoryName);
            HasUncategorised = HasUncategorised || SameTextTrim(Entry.Caption, "Uncategorised");
        }
    }
    R.Json["lines"] = Lines;
    // The count is all lines, including those left out of R.Paths.
    R.Count = static_cast<int>(Categories.Lines().size());
    // The tree is built as the main window builds it; a bad level stops it.
    TMemoryTree Tree;
    try {
        // The tree gets the same root caption as in the main window; a level the builder rejects
        // rejects the file.
        Categories.BuildCategoryTree(Tree, Tree.AddChild(nullptr, "Hadith Categories"));
        R.Json["tree"] = Q(Tree.Dump());
    } catch (const ETxError& Error) {
        Reject(R, Error.what());
    }
    // These problems are added whether or not the file is valid.
    if (R.Count == 0)
        R.Problems.push_back("no categories");
    if (!HasScripture)
        R.Problems.push_back("no top-level \"" + ScriptureCategoryName + "\"");
    if (!HasUncategorised)
        R.Problems.push_back("no top-level \"Uncategorised\"");
}

void InspectGlossary(const std::string& File, TInspection& R) {
    // Loaded with the file's own fingerprint, as the categories are.
    TGlossaryHelper Glossary(File, R.Fingerprint);
    try {
        Glossary.LoadGlossary();
    } catch (const ETxError& Error) {
        Reject(R, Error.what());
    }
    QJsonArray Terms;
    for (const TGlossaryTerm& T : Glossary.Terms()) {
        QJsonObject E;
        E["term"] = Q(T.Term);
        E["alternateSpellings"] = Q(T.AlternateSpellings);
        E["translationSpelling"] = Q(T.TranslationSpelling);
        E["marked"] = T.Marked;
        E["meaning"] = Q(T.Meaning);
        Terms.append(E);
        AddLinks(R, T.Meaning);
    }
    R.Json["terms"] = Terms;
    R.Count = Glossary.TermCount();
    std::string Text;
    // The file is read again as plain text. Terms and meanings alternate line by line, so 5 lines
    // mean two pairs and one term without its meaning.
    if (LoadFileText(File, Text) && TextToLines(Text).size() % 2 != 0)
        R.Problems.push_back("an odd number of lines: a term without its meaning");
    // An empty glossary is a problem only when it loaded; otherwise the reason already covers it.
    if (R.Valid && R.Count == 0)
        R.Problems.push_back("no terms");
}

void InspectAudioIndex(const std::string& File, TInspection& R) {
    // An unreadable index stops here with no other output.
    const TAudioIndexContent Index = ReadAudioIndexFile(File);
    if (!Index.Read) {
        Reject(R, "cannot read the file");
        return;
    }
    const TStringList& Lines = Index.Lines;
    // The reported line number is how many lines were read when the problem was found.
    if (!Index.Problem.empty())
        Reject(R, "line " + std::to_string(Lines.size()) + ": " + Index.Problem);
    const size_t HeaderCount = AudioIndexHeader().size();
    R.Json["lineCount"] = static_cast<int>(Index.StoredLines);
    R.Json["header"] =
        JsonList(TStringList(Lines.begin(), Lines.begin() + std::min(Lines.size(), HeaderCount)));
    QJsonArray Verses;
    // Absolute counts verses across all chapters. Verse v of chapter c is at HeaderCount plus the
    // verses of the earlier chapters plus v - 1, so chapter 2 verse 1 is at HeaderCount +
    // ChapterVerseCount(1).
    int Absolute = 0;
    for (int Chapter = 1; Chapter <= ChapterCount; ++Chapter)
        for (int Verse = 1, Count = ChapterVerseCount(Chapter); Verse <= Count; ++Verse) {
            const size_t Line = HeaderCount + static_cast<size_t>(Absolute++);
            // Verses past the end of a short file are left out here; the line count check at the
            // end reports the shortfall.
            if (Line >= Lines.size())
                continue;
            QJsonObject E;
            E["verse"] = Q(FormatVerseRef(Chapter, Verse));
            E["file"] = Q(Lines[Line]);
            Verses.append(E);
            if (!IsValidAudioFileName(Lines[Line]))
                R.Problems.push_back("verse " + FormatVerseRef(Chapter, Verse) + ": \"" +
                                     Lines[Line] + "\" is no usable file name");
        }
    R.Json["verses"] = Verses;
    // The count includes the header lines.
    R.Count = static_cast<int>(Lines.size());

    // The recitation module reads the index only under its own name in the
    // program folder.
    if (R.Valid && BaseName(File) == "QRemoteAud.dbx") {
        // AppPath points at the file's folder only while the module loads its index, then goes
        // back to its old value.
        const std::string SavedAppPath = AppPath;
        const size_t Slash = File.find_last_of('/');
        AppPath = Slash == std::string::npos ? std::string("./") : File.substr(0, Slash + 1);
        TQRemoteAudio Audio(R.Fingerprint);
        Audio.SetCacheFolder(AppPath);
        Audio.LoadAudioIndex();
        AppPath = SavedAppPath;
        // This Absolute hides the outer one and restarts at 0 for the second pass. Wrong counts
        // mismatches, but only the first one is reported.
        int Absolute = 0, Wrong = 0;
        for (int Chapter = 1; Chapter <= ChapterCount; ++Chapter)
            for (int Verse = 1, Count = ChapterVerseCount(Chapter); Verse <= Count; ++Verse) {
                const size_t Line = HeaderCount + static_cast<size_t>(Absolute++);
                // A verse with no line in the file is expected to read as an empty name.
                const std::string Expected = Line < Lines.size() ? Lines[Line] : std::string();
                if (Audio.VerseFileName(Chapter, Verse) != Expected && Wrong++ == 0)
                    R.Problems.push_back("the recitation module reads \"" +
                                         Audio.VerseFileName(Chapter, Verse) + "\" for verse " +
                                         FormatVerseRef(Chapter, Verse));
            }
    }
    // One line per verse after the header; more lines are a problem too.
    const size_t Expected = HeaderCount + TotalVerseCount;
    if (Index.StoredLines != Expected)
        R.Problems.push_back(std::to_string(Index.StoredLines) + " lines, expected " +
                             std::to_string(Expected));
}

void InspectModule(const std::string& File, TInspection& R) {
    std::string Text;
    // A module without a readable QDATA resource stops here, with nothing else to report.
    if (!ReadResource(File, "QDATA", Text)) {
        Reject(R, "not a module file with a readable \"QDATA\" resource");
        return;
    }
    const TStringList Stored = TextToLines(Text);
    R.Json["lineCount"] = static_cast<int>(Stored.size());
    // The stored line count is checked before the loader runs, so a short text is reported even if
    // the loader accepts it.
    if (Stored.size() != static_cast<size_t>(ScriptureLineCount))
        R.Problems.push_back(std::to_string(Stored.size()) + " lines, expected " +
                             std::to_string(ScriptureLineCount));
    // Through the loader, as the program reads it.
    TQuranDLLHelper Module(File, R.Fingerprint, false);
    // The loader signals rejection through the global VerificationHasFailed flag, which
    // InspectFile clears before and after each inspection.
    Module.LoadText();
    // Because the flag is cleared for each file, only this load can have set it.
    if (VerificationHasFailed)
        Reject(R, "the scripture module loader rejects the file");
    QJsonArray Chapters;
    int Verses = 0;
    for (int Chapter = 1; Chapter <= ChapterCount; ++Chapter) {
        // The chapter's offset is its heading line and its verses follow it, so verse 3 is at
        // Offset + 3.
        const size_t Offset = static_cast<size_t>(ChapterLineOffset(Chapter));
        QJsonObject C;
        C["chapter"] = Chapter;
        C["name"] = Q(ChapterName(Chapter, 0));
        if (Offset < Stored.size())
            C["line"] = Q(MirrorChars(ReverseText(Stored[Offset])));
        QJsonArray Lines;
        for (int Verse = 1, Count = ChapterVerseCount(Chapter); Verse <= Count; ++Verse) {
            const size_t Index = Offset + static_cast<size_t>(Verse);
            const std::string Plain =
                Index < Stored.size() ? MirrorChars(ReverseText(Stored[Index])) : std::string();
            Lines.append(Q(Plain));
            const std::string Ref = FormatVerseRef(Chapter, Verse);
            // The prefix length is the digit count plus one, so verse 12 must begin with "12|".
            if (Plain.compare(0, std::to_string(Verse).size() + 1, std::to_string(Verse) + "|") !=
                0)
                R.Problems.push_back("verse " + Ref + ": the line does not begin with \"" +
                                     std::to_string(Verse) + "|\"");
            else if (R.Valid && TrimText(Module.GetVerseText(Chapter, Verse)).empty())
                R.Problems.push_back("verse " + Ref + ": no text");
            else
                ++Verses;
        }
        // Verses counts only lines that have the right prefix and, for a valid file, loader text;
        // that number becomes Count.
        C["verses"] = Lines;
        Chapters.append(C);
    }
    R.Json["chapters"] = Chapters;
    R.Count = Verses;
}

// The records as the program's bookmark list reads them: a damaged line is
// left out there, so here it makes the file invalid and the reading goes on.
void InspectBookmarks(const std::string& File, TInspection& R) {
    // Only a failure to read the whole file ends here; damaged lines come back in SkippedLines.
    TBookmarkFileContent Read;
    try {
        Read = TBookmarkList::ReadBookmarkFile(File);
    } catch (const ETxError&) {
        Reject(R, "cannot read the file");
        return;
    }
    // Every line is either a record or a skipped line, so their sum is the line count. The loop
    // merges the records with the skipped line numbers in order.
    const size_t LineCount = Read.Records.size() + Read.SkippedLines.size();
    QJsonArray Marks;
    size_t Next = 0;    // the next record read
    size_t Skipped = 0; // the next skipped line
    for (size_t I = 0; I < LineCount; ++I) {
        const std::string Where = "line " + std::to_string(I);
        if (Skipped < Read.SkippedLines.size() &&
            Read.SkippedLines[Skipped] == static_cast<int>(I) + 1) {
            const std::string Problem = Where + ": " + Read.Problems[Skipped++];
            // The first damaged line becomes the reason; later ones become problems.
            if (R.Valid)
                Reject(R, Problem);
            else
                R.Problems.push_back(Problem);
            continue;
        }
        const TBookmark& B = Read.Records[Next++];
        QJsonObject E;
        E["line"] = static_cast<int>(I);
        E["kind"] = B.Kind;
        // The kind name is looked up by using Kind as an index.
        E["kindName"] = BookmarkKindNames[B.Kind];
        E["name"] = Q(B.Name);
        E["description"] = Q(B.Description);
        E["data"] = JsonList(B.Data);
        Marks.append(E);
    }
    R.Json["bookmarks"] = Marks;
    // The count is the records read, without the skipped lines.
    R.Count = static_cast<int>(Marks.size());
}

} // namespace

// Matching ignores case and looks only at the base name, so "dir/HIndex.DBX" is a categories file.
// Any ".dll" counts as a module.
TContentKind KindOfFile(const std::string& FileName) {
    const std::string Name = LowerAscii(BaseName(FileName));
    if (EndsWith(Name, ".dbh"))
        return TContentKind::Collection;
    if (EndsWith(Name, ".dbi"))
        return TContentKind::Document;
    if (Name == "hindex.dbx")
        return TContentKind::Categories;
    if (Name == "gloss.dbx")
        return TContentKind::Glossary;
    if (Name == "qremoteaud.dbx")
        return TContentKind::AudioIndex;
    if (EndsWith(Name, ".dll"))
        return TContentKind::Module;
    if (Name == "txbookmarks.dbx" || Name == "bookmarks.bak" || EndsWith(Name, ".cbk"))
        return TContentKind::Bookmarks;
    return TContentKind::Unknown;
}

namespace {
// One table serves both directions, so the word for a kind and its name are the same; AudioIndex
// is "audio".
const std::pair<TContentKind, const char*> KindNames[] = {
    {TContentKind::Collection, "collection"}, {TContentKind::Document, "document"},
    {TContentKind::Categories, "categories"}, {TContentKind::Glossary, "glossary"},
    {TContentKind::AudioIndex, "audio"},      {TContentKind::Module, "module"},
    {TContentKind::Bookmarks, "bookmarks"},
};
} // namespace

// The match is exact and case-sensitive; an unknown word gives Unknown.
TContentKind KindNamed(const std::string& Word) {
    for (const auto& [Kind, Name] : KindNames)
        if (Word == Name)
            return Kind;
    return TContentKind::Unknown;
}

const char* KindName(TContentKind Kind) {
    for (const auto& [K, Name] : KindNames)
        if (K == Kind)
            return Name;
    return "unknown";
}

// The search runs on an upper-cased copy, while values are cut from the original Html at the same
// offsets; ASCII upper-casing keeps the length, so the values keep their case. Only double-quoted
// values count: href="X" gives X, and an unclosed quote ends the scan.
TStringList AttributeValues(const std::string& Html, const std::string& Attribute) {
    TStringList Values;
    const std::string Upper = UpperCaseAscii(Html);
    const std::string Open = UpperCaseAscii(Attribute) + "=\"";
    // Searching again from At + 1 finds the next occurrence even after a match that was skipped.
    for (size_t At = Upper.find(Open); At != std::string::npos; At = Upper.find(Open, At + 1)) {
        // Only a whole attribute name ("HREF", not "XHREF").
        if (At > 0 &&
            (std::isalnum(static_cast<unsigned char>(Upper[At - 1])) || Upper[At - 1] == '_'))
            continue;
        const size_t Start = At + Open.size();
        const size_t End = Html.find('"', Start);
        if (End == std::string::npos)
            break;
        Values.push_back(Html.substr(Start, End - Start));
    }
    return Values;
}

TInspection InspectFile(const std::string& FileName, TContentKind Kind) {
    // The scope must live through every loader call, because its messages are read near the end of
    // this function.
    TShellScope Scope;
    ResetVerification();
    TInspection R;
    R.Json["file"] = Q(FileName);
    R.Json["kind"] = KindName(Kind);
    if (!FileExists(FileName)) {
        Reject(R, "the file does not exist");
    } else {
        // The whole file is fingerprinted from offset 0, and that fingerprint is given to the
        // loaders that take one.
        R.Fingerprint = FileFingerprint(FileName, 0);
        R.Json["fingerprint"] = Q(R.Fingerprint);
        try {
            switch (Kind) {
            case TContentKind::Collection:
                InspectCollection(FileName, R);
                break;
            case TContentKind::Document:
                InspectDocument(FileName, R);
                break;
            case TContentKind::Categories:
                InspectCategories(FileName, R);
                break;
            case TContentKind::Glossary:
                InspectGlossary(FileName, R);
                break;
            case TContentKind::AudioIndex:
                InspectAudioIndex(FileName, R);
                break;
            case TContentKind::Module:
                InspectModule(FileName, R);
                break;
            case TContentKind::Bookmarks:
                InspectBookmarks(FileName, R);
                break;
            case TContentKind::Unknown:
                Reject(R, "unknown kind of content file");
                break;
            }
        } catch (const std::exception& Error) {
            Reject(R, Error.what());
        }
    }
    // Every message the loaders showed rejects the file; after the first reason, further messages
    // change nothing.
    for (const std::string& Message : Scope.Recorder.Messages)
        Reject(R, "the loader reported: " + Message);
    // Clearing the verification state again keeps this file's result from affecting the next
    // inspection.
    ResetVerification();
    R.Json["valid"] = R.Valid;
    // A valid file's JSON has no "reason" key.
    if (!R.Valid)
        R.Json["reason"] = Q(R.Reason);
    R.Json["count"] = R.Count;
    R.Json["problems"] = JsonList(R.Problems);
    return R;
}
