// Converting a public JSON hadith book into collection files.
#include "hadith/BookImport.h"

#include "base/HtmlHelpers.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "data/JsonReader.h"
#include "data/LineCipher.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

void Report(const TBookProgress& Progress, int Permille) {
    if (Progress)
        Progress(std::clamp(Permille, 0, 1000));
}

// One line of plain text: control characters as blanks, runs of blanks as one.
std::string OneLine(const std::string& Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (char C : Text) {
        const bool Blank = static_cast<unsigned char>(C) <= 32;
        if (Blank) {
            if (!Out.empty() && Out.back() != ' ')
                Out += ' ';
        } else {
            Out += C;
        }
    }
    return TrimText(Out);
}

// Plain text that names something in a header, a tree or a view key: the
// characters those places give a meaning to are replaced by look-alikes.
std::string SafeName(const std::string& Text) {
    std::string Out;
    for (char C : OneLine(Text)) {
        // clang-format off
        switch (C) {
        case '_': Out += ' '; break;   // link keys turn blanks into "_"
        case '|': Out += '/'; break;   // table and list separators
        case '<': Out += '('; break;   // header literals, anchors, markup
        case '>': Out += ')'; break;   // category paths
        case '[': Out += '('; break;   // count suffixes are cut at "["
        case ']': Out += ')'; break;
        default: Out += C;
        }
        // clang-format on
    }
    return OneLine(Out);
}

// A value shown inside a page: escaped markup, and the characters the
// collection file gives a meaning to ("|" in tables, "=" of the record
// labels) as character references.
std::string SafeHtml(const std::string& Plain) {
    std::string Out;
    Out.reserve(Plain.size() + Plain.size() / 8);
    for (char C : HtmlEscape(Plain)) {
        if (C == '|')
            Out += "&#124;";
        else if (C == '=')
            Out += "&#61;";
        else if (C == '"')
            Out += "&quot;";
        else
            Out += C;
    }
    return Out;
}

// True when Text holds nothing a reader would see: blanks, no-break and
// zero-width spaces, byte order marks.
bool IsBlankText(const std::string& Text) {
    static const char* const InvisibleRuns[] = {
        "\xC2\xA0",                                                     // no-break space
        "\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D", "\xE2\x80\x8E", // zero-width, marks
        "\xE2\x80\x8F", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", // separators
        "\xE3\x80\x80", "\xEF\xBB\xBF"};
    size_t i = 0;
    while (i < Text.size()) {
        if (static_cast<unsigned char>(Text[i]) <= 32) {
            ++i;
            continue;
        }
        bool Skipped = false;
        for (const char* Run : InvisibleRuns) {
            const size_t Length = std::char_traits<char>::length(Run);
            if (Text.compare(i, Length, Run) == 0) {
                i += Length;
                Skipped = true;
                break;
            }
        }
        if (!Skipped)
            return false;
    }
    return true;
}

// A text of the book as an HTML fragment on one line. The sources wrap their
// lines by hand: the lines of a paragraph are joined with a blank, and only
// an empty line (a blank one) separates paragraphs.
std::string TextHtml(const std::string& Text) {
    std::string Out, Paragraph;
    auto EndParagraph = [&] {
        if (Paragraph.empty())
            return;
        if (!Out.empty())
            Out += "<BR><BR>";
        Out += SafeHtml(Paragraph);
        Paragraph.clear();
    };
    size_t Start = 0;
    while (Start <= Text.size()) {
        size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string::npos)
            End = Text.size();
        const std::string Line = Text.substr(Start, End - Start);
        if (IsBlankText(Line))
            EndParagraph();
        else
            Paragraph += (Paragraph.empty() ? "" : " ") + OneLine(Line);
        // CR LF is one line break, not an empty line between two.
        Start = End + (Text.compare(End, 2, "\r\n") == 0 ? 2 : 1);
    }
    EndParagraph();
    return Out;
}

// In place of a text the source does not have, so the page says so instead
// of showing an empty box.
std::string MissingTextNotice(const char* Language) {
    return std::string("<I>No ") + Language + " text for this hadith in the source.</I>";
}

std::string CountOf(size_t Count, const char* One, const char* Many) {
    return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

std::string GroupKeyOf(const std::string& Title) {
    std::string Key;
    for (char C : Title) {
        if ((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'))
            Key += C;
        else if (C >= 'a' && C <= 'z')
            Key += static_cast<char>(C - 'a' + 'A');
        else if (!Key.empty() && Key.back() != '_')
            Key += '_';
    }
    while (!Key.empty() && Key.back() == '_')
        Key.pop_back();
    return Key.substr(0, 60);
}

std::string StringMember(const TJsonValue* Object, const char* Key) {
    if (!Object || !Object->IsObject())
        return std::string();
    const TJsonValue* V = Object->Find(Key);
    return V && V->IsString() ? V->StringValue() : std::string();
}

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

struct TBookHadith {
    long long NumberInBook = 0;
    std::string Arabic;   // HTML
    std::string Narrator; // HTML
    std::string English;  // HTML
    std::string Category;
    std::string ChapterCaption; // plain
    std::string ArabicChapter;  // plain
};

// The items go on lines of their own. "<BP>" would be the usual separator,
// but the page turns it into a line break and a "*", which reads as a stray
// mark before every item but the first.
std::string InformationOf(const TBookHadith& H, bool ArabicInfo) {
    std::string Info;
    if (!H.ChapterCaption.empty())
        Info = "<B>Chapter:</B> " + SafeHtml(H.ChapterCaption);
    if (ArabicInfo && !H.ArabicChapter.empty())
        Info += (Info.empty() ? "" : "<BR>") + SafeHtml(H.ArabicChapter);
    Info += (Info.empty() ? "" : "<BR>") + std::string("<B>Number in the book:</B> ") +
            std::to_string(H.NumberInBook);
    return Info;
}

// The book's author and introduction as a collection's description. The
// author is no translator, so the header's translator field stays empty.
std::string DescriptionOf(const std::string& Author, const std::string& Introduction) {
    if (Author.empty())
        return Introduction;
    std::string Text = "Author: " + Author;
    if (!Introduction.empty())
        Text += (Text.back() == '.' ? " " : ". ") + Introduction;
    return Text;
}

std::string BaseNameOf(const std::string& FileName) {
    std::string Name = FileName.substr(FileName.find_last_of('/') + 1);
    const size_t Dot = Name.rfind('.');
    return Dot == std::string::npos || Dot == 0 ? Name : Name.substr(0, Dot);
}

} // namespace

THadithBook ConvertHadithBook(const std::string& JsonText, const std::string& FallbackTitle,
                              const TBookProgress& Progress) {
    Report(Progress, 0);
    const TJsonValue Root = ParseJson(JsonText);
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
    Book.Title = SafeName(StringMember(MetaEnglish, "title"));
    if (Book.Title.empty())
        Book.Title = SafeName(StringMember(MetaArabic, "title"));
    if (Book.Title.empty())
        Book.Title = SafeName(FallbackTitle);
    if (Book.Title.empty())
        Book.Title = "Hadith Book";
    Book.Title = Book.Title.substr(0, 120);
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
            if (!C.IsObject() || !IntegerMember(C, "id", Id) || ArabicChapters.count(Id))
                continue;
            std::string Caption = SafeName(StringMember(&C, "english"));
            if (Caption.empty())
                Caption = SafeName(StringMember(&C, "arabic"));
            Caption = std::to_string(Id) + ". " + (Caption.empty() ? "Chapter" : Caption);
            ArabicChapters[Id] = OneLine(StringMember(&C, "arabic"));
            Chapters.push_back({Id, Caption});
        }
    }
    std::stable_sort(Chapters.begin(), Chapters.end(),
                     [](const TChapter& A, const TChapter& B) { return A.Id < B.Id; });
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
        if ((i & 255) == 0)
            Report(Progress, 100 + 400 * i / std::max(1, Total));
        const int Position = i + 1;
        const TJsonValue& R = Items[static_cast<size_t>(i)];
        auto Drop = [&](const std::string& Why) { Book.Dropped.push_back({Position, Why}); };
        if (!R.IsObject()) {
            Drop("not an object");
            continue;
        }
        TBookHadith H;
        if (!IntegerMember(R, "idInBook", H.NumberInBook) || H.NumberInBook < 1) {
            Drop("no number in the book (\"idInBook\")");
            continue;
        }
        if (auto Seen = SeenNumbers.find(H.NumberInBook); Seen != SeenNumbers.end()) {
            Drop("number in the book " + std::to_string(H.NumberInBook) +
                 " already given to hadith record " + std::to_string(Seen->second));
            continue;
        }
        const TJsonValue* Arabic = R.Find("arabic");
        const TJsonValue* English = R.Find("english");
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
        if (H.Arabic.empty() && H.English.empty()) {
            Drop("it has neither an Arabic nor an English text");
            continue;
        }
        SeenNumbers[H.NumberInBook] = Position;
        long long ChapterId = 0;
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

    std::stable_sort(
        Converted.begin(), Converted.end(),
        [](const TBookHadith& A, const TBookHadith& B) { return A.NumberInBook < B.NumberInBook; });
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

    auto AddRecord = [](TCollectionSource& S, const std::string& Chain, const std::string& Text,
                        const TBookHadith& H, bool ArabicInfo) {
        const int N = static_cast<int>(S.Records.size()) + 1;
        S.Records.push_back({Chain, Text});
        if (!H.Category.empty())
            S.Categories.emplace_back(N, H.Category);
        S.Information.emplace_back(N, InformationOf(H, ArabicInfo));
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
        AddRecord(A, "", H.Arabic.empty() ? MissingTextNotice("Arabic") : H.Arabic, H, true);
        if (!WithEnglish)
            continue;
        if (H.English.empty())
            ++Book.WithoutEnglish;
        AddRecord(E, H.Narrator, H.English.empty() ? MissingTextNotice("English") : H.English, H,
                  false);
    }
    return Book;
}

THadithBookFiles HadithBookFileNames(const THadithBook& Book, const std::string& Folder) {
    THadithBookFiles Files;
    Files.Branch = Folder + Book.GroupKey + "_Chapters.dbx";
    Files.Arabic = Folder + Book.GroupKey + "_Arabic.dbh";
    if (!Book.English.Records.empty())
        Files.English = Folder + Book.GroupKey + "_English.dbh";
    return Files;
}

THadithBookFiles WriteHadithBook(THadithBook& Book, const std::string& Folder,
                                 const TBookProgress& Progress) {
    const THadithBookFiles Files = HadithBookFileNames(Book, Folder);
    auto Save = [](const std::string& Text, const std::string& FileName) {
        if (!SaveTextToFileAtomic(Text, FileName))
            throw ETxError("Cannot write \"" + FileName + "\"");
    };

    const std::string BranchName = Book.GroupKey + "_Chapters.dbx";
    const std::string BranchText = CategoriesFileText(Book.Branch);
    const std::string Reference = BookBranchField(BranchName, BranchText);
    Book.Arabic.Reserved = {Reference};
    Book.English.Reserved = {Reference};
    const bool WithEnglish = !Book.English.Records.empty();
    // Enciphering is the slow part: done before anything is written, so a
    // failure leaves no half of a book behind.
    const std::string ArabicText = CollectionFileText(Book.Arabic);
    Report(Progress, WithEnglish ? 700 : 900);
    const std::string EnglishText = WithEnglish ? CollectionFileText(Book.English) : "";
    Report(Progress, 900);

    ForceFolder(Folder);
    Save(BranchText, Files.Branch);
    Save(ArabicText, Files.Arabic);
    if (WithEnglish)
        Save(EnglishText, Files.English);
    Report(Progress, 1000);
    return Files;
}

THadithBookImport ImportHadithBook(const std::string& BookFile, const std::string& Folder,
                                   const TBookProgress& Progress,
                                   const TBookReplaceCheck& MayReplace) {
    std::string Text;
    if (!LoadFileText(BookFile, Text))
        throw ETxError("Cannot read \"" + BookFile + "\"");
    THadithBookImport Import;
    // Conversion up to 60%, enciphering and writing the rest.
    auto Part = [&Progress](int From, int To) -> TBookProgress {
        if (!Progress)
            return {};
        return [=](int Permille) { Progress(From + (To - From) * Permille / 1000); };
    };
    Import.Book = ConvertHadithBook(Text, BaseNameOf(BookFile), Part(0, 300));
    if (MayReplace) {
        const THadithBookFiles Names = HadithBookFileNames(Import.Book, Folder);
        TStringList Existing;
        for (const std::string& File : {Names.Arabic, Names.English, Names.Branch})
            if (!File.empty() && FileExists(File))
                Existing.push_back(File);
        if (!Existing.empty() && !MayReplace(Import.Book, Existing))
            return Import;
    }
    Import.Files = WriteHadithBook(Import.Book, Folder, Part(300, 1000));
    return Import;
}

TStringList DroppedRecordLines(const THadithBook& Book) {
    TStringList Lines;
    for (const TDroppedBookRecord& D : Book.Dropped)
        Lines.push_back("hadith record " + std::to_string(D.Position) + ": " + D.Reason);
    return Lines;
}

TStringList LoadBookBranch(const THadithHelper& Collection) {
    const TBookBranchRef Ref = BookBranchRefOf(Collection.HeaderLines());
    if (Ref.Name.empty())
        return {};
    const std::string& File = Collection.FileName();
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
    if (Added > 0)
        Categories.SetLines(Lines);
    return Added;
}

THadithHelper* RegisterImportedBook(const THadithBookFiles& Files, THadithCollManager& Manager,
                                    THadithCatHelper& Categories) {
    THadithHelper* Shown = nullptr;
    for (const std::string& File : {Files.Arabic, Files.English}) {
        if (File.empty())
            continue;
        auto Collection = std::make_unique<THadithHelper>(File);
        if (!Collection->IsValid())
            continue;
        const std::string Name = Collection->CollectionName();
        THadithHelper* Registered = Manager.AddCollection(std::move(Collection));
        if (!Registered)
            Registered = Manager.FindCollection(Name);
        if (Registered)
            Shown = Registered; // the English one when there is one: it comes last
    }
    AddBookBranches(Categories, Manager);
    return Shown;
}

std::string HadithCountText(const THadithBook& Book, const TCollectionSource& Collection) {
    const bool Arabic = &Collection == &Book.Arabic;
    const int Without = Arabic ? Book.WithoutArabic : Book.WithoutEnglish;
    std::string Line = CountOf(Collection.Records.size(), "hadith", "hadiths");
    if (Without > 0)
        Line += " (" + std::to_string(Without) + " without " + (Arabic ? "Arabic" : "English") +
                " text)";
    return Line;
}

std::string ChapterCountText(const THadithBook& Book) {
    return CountOf(Book.Branch.size() - 1, "chapter", "chapters");
}

std::string BookImportSummary(const THadithBookImport& Import) {
    const THadithBook& B = Import.Book;
    std::string Text = "\"" + B.Title + "\" has been imported into your collections:\r\n\r\n";
    for (const TCollectionSource* S : {&B.Arabic, &B.English})
        if (!S->Records.empty())
            Text += S->Name + ": " + HadithCountText(B, *S) + "\r\n";
    Text += ChapterCountText(B) + " in the category tree";
    if (!B.Dropped.empty()) {
        Text += "\r\n\r\n" + std::to_string(B.Dropped.size()) +
                " hadith record(s) could not be imported:";
        const TStringList Lines = DroppedRecordLines(B);
        for (size_t i = 0; i < Lines.size() && i < 10; ++i)
            Text += "\r\n" + Lines[i];
        if (Lines.size() > 10)
            Text += "\r\n...";
    }
    return Text;
}
