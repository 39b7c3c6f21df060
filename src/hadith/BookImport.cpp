// Converting a public JSON hadith book into collection files.
#include "hadith/BookImport.h"

#include "base/HtmlHelpers.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "data/JsonReader.h"
#include "data/LineCipher.h"
#include "hadith/BookText.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/EditionImport.h"
#include "hadith/HadithHelper.h"
#include "hadith/StagedFiles.h"

#include <algorithm>
#include <future>
#include <map>
#include <string>

using namespace BookText;

namespace {

// "1 hadith", "0 hadiths", "3 hadiths": only a count of exactly 1 takes the singular.
std::string CountOf(size_t Count, const char* One, const char* Many) {
    return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

// True with Value set from a JSON integer or from a string whose trimmed text is integer text;
// false when the key is absent or holds anything else.
bool IntegerMember(const TJsonValue& Object, const char* Key, long long& Value) {
    const TJsonValue* V = Object.Find(Key);
    if (!V)
        return false;
    if (V->AsInteger(Value))
        return true;
    // Some books give their numbers as strings.
    if (V->IsString() && IsIntegerText(TrimText(V->StringValue()))) {
        Value = StrToIntDef(V->StringValue(), 0);
        return true;
    }
    return false;
}

// One accepted hadith record of a chapter book, before it is split into the Arabic and English
// collections.
struct TBookHadith {
    long long NumberInBook = 0;
    std::string RecordId; // the source's "id", as written
    std::string Arabic;   // HTML
    std::string Narrator; // HTML
    std::string English;  // HTML
    // "Title>Chapter caption" when the record's chapter is known; empty otherwise.
    std::string Category;
    std::string ChapterCaption; // plain
    std::string ArabicChapter;  // plain
};

// The items go on lines of their own. "<BP>" would be the usual separator,
// but the page turns it into a line break and a "*", which reads as a stray
// mark before every item but the first.
std::string InformationOf(const TBookHadith& H, bool ArabicInfo) {
    // E.g. "<B>Chapter:</B> 3. Prayer<BR><B>Number in the book:</B> 12"; the Arabic chapter line
    // is added only for the Arabic collection, and the number is always present.
    std::string Info;
    if (!H.ChapterCaption.empty())
        Info = "<B>Chapter:</B> " + SafeHtml(H.ChapterCaption);
    if (ArabicInfo && !H.ArabicChapter.empty())
        Info += (Info.empty() ? "" : "<BR>") + SafeHtml(H.ArabicChapter);
    Info += (Info.empty() ? "" : "<BR>") + std::string("<B>Number in the book:</B> ") +
            std::to_string(H.NumberInBook);
    return Info;
}

// A language as a part of a file name: letters and digits, "_" for the rest.
std::string FileWord(const std::string& Language) {
    // "Urdu (Pakistan)" gives "Urdu__Pakistan_"; each byte outside ASCII letters and digits,
    // including each byte of a multi-byte character, becomes one '_'.
    std::string Word;
    for (char C : Language)
        Word +=
            ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')) ? C : '_';
    return Word;
}

THadithBook ConvertChapterBook(const TJsonValue& Root, const std::string& FallbackTitle,
                               const TBookProgress& Progress);

} // namespace

THadithBook ConvertHadithBook(const std::string& JsonText, const std::string& FallbackTitle,
                              const TBookProgress& Progress) {
    // Reported before parsing, so the caller sees the start even when parsing a large text takes
    // long.
    Report(Progress, 0);
    return ConvertChapterBook(ParseJson(JsonText), FallbackTitle, Progress);
}

namespace {

THadithBook ConvertChapterBook(const TJsonValue& Root, const std::string& FallbackTitle,
                               const TBookProgress& Progress) {
    if (!Root.IsObject())
        throw ETxError("A hadith book is a JSON object with \"metadata\", \"chapters\" and "
                       "\"hadiths\"");
    const TJsonValue* Hadiths = Root.Find("hadiths");
    if (!Hadiths || !Hadiths->IsArray())
        throw ETxError("The book has no list of \"hadiths\"");
    Report(Progress, 100);

    const TJsonValue* Metadata = Root.Find("metadata");
    const TJsonValue* MetaArabic = Metadata ? Metadata->Find("arabic") : nullptr;
    const TJsonValue* MetaEnglish = Metadata ? Metadata->Find("english") : nullptr;

    THadithBook Book;
    // The title falls back from the English metadata title to the Arabic one, the caller's
    // fallback and finally "Hadith Book", then is cut to 120 bytes.
    Book.Title = SafeName(StringMember(MetaEnglish, "title"));
    if (Book.Title.empty())
        Book.Title = SafeName(StringMember(MetaArabic, "title"));
    if (Book.Title.empty())
        Book.Title = SafeName(FallbackTitle);
    if (Book.Title.empty())
        Book.Title = "Hadith Book";
    Book.Title = Book.Title.substr(0, 120);
    // GroupKey names the book's files, so it must not be empty; it falls back to the fallback
    // title, then to "HADITH_BOOK".
    Book.GroupKey = GroupKeyOf(Book.Title);
    if (Book.GroupKey.empty())
        Book.GroupKey = GroupKeyOf(FallbackTitle);
    if (Book.GroupKey.empty())
        Book.GroupKey = "HADITH_BOOK";

    // Chapters: one tree entry each, in the order of their ids, which is the
    // book's own order (the sources do not always list them so: a chapter 0
    // may come last); an id given twice keeps its first chapter.
    struct TChapter {
        long long Id;
        std::string Caption;
    };
    std::vector<TChapter> Chapters;
    std::map<long long, size_t> ChapterIndex; // id -> index in Branch
    std::map<long long, std::string> ArabicChapters;
    if (const TJsonValue* List = Root.Find("chapters"); List && List->IsArray()) {
        for (const TJsonValue& C : List->Items()) {
            long long Id = 0;
            // ArabicChapters gets an entry for every accepted chapter, so it also serves as the
            // set of ids seen: a chapter whose id repeats an earlier one is skipped.
            if (!C.IsObject() || !IntegerMember(C, "id", Id) || ArabicChapters.count(Id))
                continue;
            std::string Caption = SafeName(StringMember(&C, "english"));
            if (Caption.empty())
                Caption = SafeName(StringMember(&C, "arabic"));
            // Id 3 with English caption "Prayer" becomes "3. Prayer"; without any caption it
            // becomes "3. Chapter".
            Caption = std::to_string(Id) + ". " + (Caption.empty() ? "Chapter" : Caption);
            ArabicChapters[Id] = OneLine(StringMember(&C, "arabic"));
            Chapters.push_back({Id, Caption});
        }
    }
    std::stable_sort(Chapters.begin(), Chapters.end(),
                     [](const TChapter& A, const TChapter& B) { return A.Id < B.Id; });
    // Branch entry 0 is the book title at level 0, and chapters follow at level 1, so ChapterIndex
    // values start at 1.
    Book.Branch.push_back({0, Book.Title, ""});
    for (const TChapter& C : Chapters) {
        ChapterIndex[C.Id] = Book.Branch.size();
        Book.Branch.push_back({1, C.Caption, ""});
    }

    std::vector<TBookHadith> Converted;
    std::map<long long, int> SeenNumbers; // number in the book -> position
    const auto& Items = Hadiths->Items();
    const int Total = static_cast<int>(Items.size());
    for (int i = 0; i < Total; ++i) {
        // Progress every 256 records, spread over 100 to 500: record 512 of 1024 reports 100 + 400
        // * 512 / 1024 = 300.
        if ((i & 255) == 0)
            Report(Progress, 100 + 400 * i / std::max(1, Total));
        // Position is the 1-based place in the source's list, used in drop reasons and in
        // SeenNumbers.
        const int Position = i + 1;
        const TJsonValue& R = Items[static_cast<size_t>(i)];
        auto Drop = [&](const std::string& Why) { Book.Dropped.push_back({Position, Why, ""}); };
        if (!R.IsObject()) {
            Drop("not an object");
            continue;
        }
        TBookHadith H;
        if (!IntegerMember(R, "idInBook", H.NumberInBook) || H.NumberInBook < 1) {
            Drop("no number in the book (\"idInBook\")");
            continue;
        }
        // The first record with a number keeps it. SeenNumbers is filled only once a record is
        // accepted, so a record dropped later does not take its number.
        if (auto Seen = SeenNumbers.find(H.NumberInBook); Seen != SeenNumbers.end()) {
            Drop("number in the book " + std::to_string(H.NumberInBook) +
                 " already given to hadith record " + std::to_string(Seen->second));
            continue;
        }
        const TJsonValue* Arabic = R.Find("arabic");
        const TJsonValue* English = R.Find("english");
        // An absent or null "arabic" or "english" is accepted and read as empty text.
        if ((Arabic && !Arabic->IsString() && !Arabic->IsNull()) ||
            (English && !English->IsObject() && !English->IsNull())) {
            Drop("its \"arabic\" is not a text or its \"english\" is not an object");
            continue;
        }
        H.Arabic = TextHtml(StringMember(&R, "arabic"));
        H.Narrator = IsBlankText(StringMember(English, "narrator"))
                         ? std::string()
                         : SafeHtml(OneLine(StringMember(English, "narrator")));
        H.English = TextHtml(StringMember(English, "text"));
        // Dropped when both texts are empty after conversion, since the record would have nothing
        // to show in either collection.
        if (H.Arabic.empty() && H.English.empty()) {
            Drop("it has neither an Arabic nor an English text");
            continue;
        }
        SeenNumbers[H.NumberInBook] = Position;
        H.RecordId = TokenText(R.Find("id"));
        long long ChapterId = 0;
        // A chapterId that no chapter declares leaves the record without chapter caption and
        // category.
        if (IntegerMember(R, "chapterId", ChapterId)) {
            if (auto C = ChapterIndex.find(ChapterId); C != ChapterIndex.end()) {
                H.ChapterCaption = Book.Branch[C->second].Caption;
                H.Category = Book.Title + ">" + H.ChapterCaption;
                H.ArabicChapter = ArabicChapters[ChapterId];
            }
        }
        Converted.push_back(std::move(H));
    }
    if (Converted.empty())
        throw ETxError("The book holds no hadith that can be imported");

    // Numbers are unique by now, so this ordering fixes each hadith's record number in both
    // collections.
    std::stable_sort(
        Converted.begin(), Converted.end(),
        [](const TBookHadith& A, const TBookHadith& B) { return A.NumberInBook < B.NumberInBook; });
    // Reading and conversion end at 500; the remaining share of the caller's Progress is not used
    // here.
    Report(Progress, 500);

    const std::string Key = Book.GroupKey;
    TCollectionSource& A = Book.Arabic;
    A.ID = Key;
    A.Name = Book.Title + " (Arabic)";
    A.Font = "FACE=\"Traditional Arabic\" SIZE=\"5\"";
    A.Description = DescriptionOf(OneLine(StringMember(MetaArabic, "author")),
                                  OneLine(StringMember(MetaArabic, "introduction")))
                        .substr(0, 2000);
    A.RightToLeftText = true;
    A.Align = "RIGHT";
    TCollectionSource& E = Book.English;
    E.ID = Key;
    E.Name = Book.Title + " (English)";
    E.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    E.Description = DescriptionOf(OneLine(StringMember(MetaEnglish, "author")),
                                  OneLine(StringMember(MetaEnglish, "introduction")))
                        .substr(0, 2000);
    for (TCollectionSource* S : {&A, &E}) {
        // Header values must read back as written: no header literals.
        S->Description = ReplaceAll(ReplaceAll(S->Description, "<", "("), ">", ")");
        if (S->Description.empty())
            S->Description = Book.Title;
    }

    // N is the 1-based number the record gets in S; categories, information and both citation
    // schemes are keyed by it, so they must be added right after the record.
    auto AddRecord = [](TCollectionSource& S, const std::string& Chain, const std::string& Text,
                        const TBookHadith& H, bool ArabicInfo) {
        const int N = static_cast<int>(S.Records.size()) + 1;
        S.Records.push_back({Chain, Text});
        if (!H.Category.empty())
            S.Categories.emplace_back(N, H.Category);
        S.Information.emplace_back(N, InformationOf(H, ArabicInfo));
        S.Citations.AddReference(N, SchemeNumberInBook, std::to_string(H.NumberInBook));
        if (!H.RecordId.empty())
            S.Citations.AddReference(N, SchemeRecordId, H.RecordId);
    };
    // Every hadith goes into both collections in the order of its number in
    // the book, so a number names the same hadith in both; a text the source
    // lacks is replaced by a notice. A book without any English text gets no
    // English collection.
    const bool WithEnglish = std::any_of(Converted.begin(), Converted.end(),
                                         [](const TBookHadith& H) { return !H.English.empty(); });
    for (const TBookHadith& H : Converted) {
        if (H.Arabic.empty())
            ++Book.WithoutArabic;
        // Every converted hadith gets an Arabic record, so the Arabic collection holds as many
        // records as Converted.
        AddRecord(A, "", H.Arabic.empty() ? MissingTextNotice("Arabic") : H.Arabic, H, true);
        if (!WithEnglish)
            continue;
        if (H.English.empty())
            ++Book.WithoutEnglish;
        // The narrator goes in as the record's chain; an English text missing from this record is
        // replaced by the notice and counted in WithoutEnglish.
        AddRecord(E, H.Narrator, H.English.empty() ? MissingTextNotice("English") : H.English, H,
                  false);
    }
    return Book;
}

} // namespace

THadithBookFiles HadithBookFileNames(const THadithBook& Book, const std::string& Folder) {
    THadithBookFiles Files;
    // The branch file always gets a name, "_Sections" for edition books and "_Chapters" otherwise;
    // collection files are named only when they have records.
    Files.Branch = Folder + Book.GroupKey + (Book.FromEditions ? "_Sections.dbx" : "_Chapters.dbx");
    if (!Book.Arabic.Records.empty())
        Files.Arabic = Folder + Book.GroupKey + "_Arabic.dbh";
    if (!Book.English.Records.empty())
        Files.English = Folder + Book.GroupKey + "_English.dbh";
    for (const TBookEdition& E : Book.MoreEditions)
        Files.More.push_back(Folder + Book.GroupKey + "_" + FileWord(E.Language) + ".dbh");
    return Files;
}

std::vector<std::pair<const TCollectionSource*, std::string>>
BookCollections(const THadithBook& Book, const THadithBookFiles& Files) {
    std::vector<std::pair<const TCollectionSource*, std::string>> List;
    if (!Book.Arabic.Records.empty())
        List.emplace_back(&Book.Arabic, Files.Arabic);
    // The order is Arabic, further editions, then English; RegisterImportedBook shows the last one
    // registered, so English is shown when present.
    for (size_t i = 0; i < Book.MoreEditions.size(); ++i)
        List.emplace_back(&Book.MoreEditions[i].Source,
                          i < Files.More.size() ? Files.More[i] : std::string());
    if (!Book.English.Records.empty())
        List.emplace_back(&Book.English, Files.English);
    return List;
}

THadithBookFiles WriteHadithBook(THadithBook& Book, const std::string& Folder,
                                 const TBookProgress& Progress) {
    const THadithBookFiles Files = HadithBookFileNames(Book, Folder);
    // Files.Branch starts with Folder, so this leaves the bare file name the header must name.
    const std::string BranchName = Files.Branch.substr(Folder.size());
    const std::string BranchText = CategoriesFileText(Book.Branch);
    // Every collection's reserved header carries the branch name and the fingerprint of
    // BranchText, which LoadBookBranch later compares with the file on disk.
    const std::string Reference = BookBranchField(BranchName, BranchText);
    Book.Arabic.Reserved = {Reference};
    Book.English.Reserved = {Reference};
    for (TBookEdition& E : Book.MoreEditions)
        E.Source.Reserved = {Reference};

    // Every file is enciphered and written under a passing name first; only
    // when all are on disk do they take their names, so a failure (or a stop)
    // on the way leaves the folder as it was.
    ForceFolder(Folder);
    TStagedFiles Staged;
    Staged.Stage(Files.Branch, BranchText);
    // The collections are enciphered side by side (the slow part); each is
    // staged, and the progress shown, on this thread as it comes.
    const auto Collections = BookCollections(Book, Files);
    std::vector<std::future<std::string>> Texts;
    for (const auto& Collection : Collections)
        Texts.push_back(std::async(std::launch::async, [Source = Collection.first] {
            return CollectionFileText(*Source);
        }));
    for (size_t i = 0; i < Collections.size(); ++i) {
        Staged.Stage(Collections[i].second, Texts[i].get());
        // Staged in the same order as the tasks; with three collections the steps report 316, 633
        // and 950.
        Report(Progress, static_cast<int>(950 * (i + 1) / Collections.size()));
    }
    // Only here do the staged files take their final names, so the folder changes only when every
    // file was staged.
    Staged.Commit();
    Report(Progress, 1000);
    return Files;
}

THadithBookImport ImportHadithBookFiles(const TStringList& BookFiles, const std::string& Folder,
                                        const TBookProgress& Progress,
                                        const TBookReplaceCheck& MayReplace) {
    if (BookFiles.empty())
        throw ETxError("No book file was given");
    THadithBookImport Import;
    // Part maps a stage's 0 to 1000 onto From..To of the caller's progress: Part(600, 1000) at 500
    // reports 800; without a caller progress it gives an empty callback.
    auto Part = [&Progress](int From, int To) -> TBookProgress {
        if (!Progress)
            return {};
        return [=](int Permille) { Progress(From + (To - From) * Permille / 1000); };
    };
    // Reading and conversion up to 60%, enciphering and writing the rest.
    // The files are read one at a time: only one is in memory as a whole.
    const size_t Count = BookFiles.size();
    const TBookProgress Reading = Part(0, 600);
    TEditionBookBuilder Editions;
    bool WithChapters = false;
    for (size_t i = 0; i < Count; ++i) {
        const std::string& File = BookFiles[i];
        // find_last_of gives npos without a '/', and npos + 1 wraps to 0, so the whole path is
        // shown.
        const std::string Shown = File.substr(File.find_last_of('/') + 1);
        TJsonValue Root;
        {
            // Text lives only inside this block, so just one file's raw text is held at a time.
            std::string Text;
            if (!LoadFileText(File, Text))
                throw ETxError("Cannot read \"" + File + "\"");
            try {
                Root = ParseJson(Text);
            } catch (const ETxError& E) {
                // With several files the file name is put before the parse error, so the message
                // says which file failed.
                throw ETxError(Count > 1 ? Shown + ": " + E.what() : std::string(E.what()));
            }
        }
        const TBookShape Shape = BookShapeOf(Root);
        // A single file that is not an edition is a chapter book and is converted on its own; with
        // several files each one goes to the edition builder, whatever its shape.
        if (Count == 1 && Shape != TBookShape::Editions) {
            if (Shape == TBookShape::Neither)
                throw ETxError(BookShapeProblem(Root));
            Import.Book = ConvertChapterBook(Root, BaseNameOf(File), Reading);
            WithChapters = true;
            break;
        }
        Editions.Add(File, Root);
        // Reading uses 0 to 700 of its share for the files and 700 to 1000 for Finish: Finish at
        // 1000 reports 700 + 300 = 1000.
        Report(Reading, static_cast<int>(700 * (i + 1) / Count));
    }
    if (!WithChapters)
        Import.Book =
            Editions.Finish([&Reading](int Permille) { Report(Reading, 700 + 3 * Permille / 10); });
    // MayReplace is asked only when some target file already exists; a refusal returns the
    // converted book with Files left empty and writes nothing.
    if (MayReplace) {
        const THadithBookFiles Names = HadithBookFileNames(Import.Book, Folder);
        TStringList Existing;
        TStringList All = {Names.Arabic, Names.English, Names.Branch};
        All.insert(All.end(), Names.More.begin(), Names.More.end());
        for (const std::string& File : All)
            if (!File.empty() && FileExists(File))
                Existing.push_back(File);
        if (!Existing.empty() && !MayReplace(Import.Book, Existing))
            return Import;
    }
    Import.Files = WriteHadithBook(Import.Book, Folder, Part(600, 1000));
    return Import;
}

THadithBookImport ImportHadithBook(const std::string& BookFile, const std::string& Folder,
                                   const TBookProgress& Progress,
                                   const TBookReplaceCheck& MayReplace) {
    return ImportHadithBookFiles({BookFile}, Folder, Progress, MayReplace);
}

TStringList DroppedRecordLines(const THadithBook& Book) {
    TStringList Lines;
    // E.g. "b.json: hadith record 7: not an object"; the file prefix appears only when the record
    // names one.
    for (const TDroppedBookRecord& D : Book.Dropped)
        Lines.push_back((D.File.empty() ? "" : D.File + ": ") + "hadith record " +
                        std::to_string(D.Position) + ": " + D.Reason);
    return Lines;
}

TStringList LoadBookBranch(const THadithHelper& Collection) {
    // Empty when the header names no branch, when the file beside the collection is missing or no
    // longer matches the fingerprint, when it does not decode, or when it has fewer than two
    // lines.
    const TBookBranchRef Ref = BookBranchRefOf(Collection.HeaderLines());
    if (Ref.Name.empty())
        return {};
    const std::string& File = Collection.FileName();
    // Keeps the trailing '/'; a file name without one gives an empty folder, and the branch name
    // is then used as it stands.
    const std::string Folder = File.substr(0, File.find_last_of('/') + 1);
    std::string Bytes;
    if (!LoadFileText(Folder + Ref.Name, Bytes) || TextFingerprint(Bytes) != Ref.Fingerprint)
        return {};
    TStringList Lines = TextToLines(Bytes);
    try {
        DecodeLinesInPlace(Lines);
    } catch (const ETxError&) {
        return {};
    }
    if (Lines.size() < 2)
        return {};
    // The first decoded line is dropped; the rest are the branch's tree lines.
    Lines.erase(Lines.begin());
    return Lines;
}

int AddBookBranches(THadithCatHelper& Categories, const THadithCollManager& Manager) {
    int Added = 0;
    TStringList Lines = Categories.Lines();
    for (int i = 0; i < Manager.CollectionCount(); ++i) {
        TStringList Branch = LoadBookBranch(*Manager.CollectionAt(i));
        // The top entry must be a top-level caption the tree does not have.
        if (Branch.empty() || Branch[0].empty() || Branch[0][0] == '\t' || Branch[0][0] == ' ' ||
            std::find(Lines.begin(), Lines.end(), Branch[0]) != Lines.end())
            continue;
        Lines.insert(Lines.end(), Branch.begin(), Branch.end());
        ++Added;
    }
    // The tree is replaced only when at least one branch was added.
    if (Added > 0)
        Categories.SetLines(Lines);
    return Added;
}

THadithHelper* RegisterImportedBook(const THadithBookFiles& Files, THadithCollManager& Manager,
                                    THadithCatHelper& Categories) {
    THadithHelper* Shown = nullptr;
    TStringList All = {Files.Arabic};
    All.insert(All.end(), Files.More.begin(), Files.More.end());
    All.push_back(Files.English);
    for (const std::string& File : All) {
        if (File.empty())
            continue;
        auto Collection = std::make_unique<THadithHelper>(File);
        if (!Collection->IsValid())
            continue;
        const std::string Name = Collection->CollectionName();
        THadithHelper* Registered = Manager.AddCollection(std::move(Collection));
        // When AddCollection returns null, the collection already registered under the same name
        // is used instead.
        if (!Registered)
            Registered = Manager.FindCollection(Name);
        if (Registered)
            Shown = Registered; // the English one when there is one: it comes last
    }
    AddBookBranches(Categories, Manager);
    return Shown;
}

std::string CollectionLanguage(const THadithBook& Book, const TCollectionSource& Collection) {
    // The collection is identified by its address, so it must be a member of Book itself; any
    // other collection reads as "English".
    if (&Collection == &Book.Arabic)
        return "Arabic";
    for (const TBookEdition& E : Book.MoreEditions)
        if (&Collection == &E.Source)
            return E.Language;
    return "English";
}

std::string HadithCountText(const THadithBook& Book, const TCollectionSource& Collection) {
    const std::string Language = CollectionLanguage(Book, Collection);
    // The English count is the default, replaced for the Arabic collection or a matching further
    // edition.
    int Without = Book.WithoutEnglish;
    if (&Collection == &Book.Arabic)
        Without = Book.WithoutArabic;
    for (const TBookEdition& E : Book.MoreEditions)
        if (&Collection == &E.Source)
            Without = E.Without;
    std::string Line = CountOf(Collection.Records.size(), "hadith", "hadiths");
    if (Without > 0)
        Line += " (" + std::to_string(Without) + " without " + Language + " text)";
    return Line;
}

std::string ChapterCountText(const THadithBook& Book) {
    // Branch entry 0 is the book title, so it is not counted.
    if (Book.FromEditions)
        return CountOf(Book.Branch.size() - 1, "section", "sections");
    return CountOf(Book.Branch.size() - 1, "chapter", "chapters");
}

std::string BookImportSummary(const THadithBookImport& Import) {
    const THadithBook& B = Import.Book;
    std::string Text = "\"" + B.Title + "\" has been imported into your collections:\r\n\r\n";
    for (const auto& [S, File] : BookCollections(B, Import.Files))
        Text += S->Name + ": " + HadithCountText(B, *S) + "\r\n";
    Text += ChapterCountText(B) + " in the category tree";
    if (!B.Dropped.empty()) {
        Text += "\r\n\r\n" + std::to_string(B.Dropped.size()) +
                " hadith record(s) could not be imported:";
        const TStringList Lines = DroppedRecordLines(B);
        // At most ten dropped-record lines are listed, then "..." when there are more.
        for (size_t i = 0; i < Lines.size() && i < 10; ++i)
            Text += "\r\n" + Lines[i];
        if (Lines.size() > 10)
            Text += "\r\n...";
    }
    return Text;
}
