// Converting the edition files of a hadith book into collections of one group.
#include "hadith/EditionImport.h"

#include "base/TxError.h"
#include "data/JsonReader.h"
#include "hadith/BookText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace BookText;

namespace {

// Matched exactly against the lower-cased text before the first dash of an edition name, so
// "ENG-garden" finds "eng"; the table holds both two- and three-letter codes of each language.
struct TLanguage {
    const char* Code;
    const char* Name;
    bool RightToLeft;
};

// The language codes the edition files' names start with.
const TLanguage Languages[] = {
    {"ara", "Arabic", true},  {"ar", "Arabic", true},       {"eng", "English", false},
    {"en", "English", false}, {"ind", "Indonesian", false}, {"id", "Indonesian", false},
    {"urd", "Urdu", true},    {"ur", "Urdu", true},         {"tur", "Turkish", false},
    {"tr", "Turkish", false}, {"ben", "Bengali", false},    {"bn", "Bengali", false},
    {"fra", "French", false}, {"fr", "French", false},      {"rus", "Russian", false},
    {"ru", "Russian", false}, {"tam", "Tamil", false},      {"ta", "Tamil", false},
    {"fas", "Persian", true}, {"per", "Persian", true},     {"fa", "Persian", true},
    {"msa", "Malay", false},  {"ms", "Malay", false},       {"deu", "German", false},
    {"de", "German", false},  {"spa", "Spanish", false},    {"es", "Spanish", false},
    {"uzb", "Uzbek", false},  {"uz", "Uzbek", false},       {"hin", "Hindi", false},
    {"hi", "Hindi", false},   {"swa", "Swahili", false},    {"sw", "Swahili", false},
};

// Takes its own copy and changes only the bytes 'A' to 'Z', so UTF-8 sequences keep their length
// and any index into the result also fits the original text.
std::string LowerAscii(std::string Text) {
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    return Text;
}

// With no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole path comes back;
// "a/b/eng-x.json" gives "eng-x.json".
std::string FileNameOnly(const std::string& Path) {
    return Path.substr(Path.find_last_of('/') + 1);
}

// Only the part before the first dash is looked up: "eng-garden" gives the English entry, "garden"
// (no dash) or "xx-garden" gives nullptr. The pointer is into the static table, so it stays valid.
const TLanguage* LanguageOfEdition(const std::string& EditionName) {
    const size_t Dash = EditionName.find('-');
    if (Dash == std::string::npos)
        return nullptr;
    const std::string Code = LowerAscii(EditionName.substr(0, Dash));
    for (const TLanguage& L : Languages)
        if (Code == L.Code)
            return &L;
    return nullptr;
}

// Empty when there is no '/', which ends the upward walk in EditionNameOf; "a/b/c.json" gives
// "a/b".
std::string FolderOf(const std::string& Path) {
    const size_t Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? std::string() : Path.substr(0, Slash);
}

// The edition a file belongs to: "eng-name" of "eng-name.json", or of the
// folder "eng-name/" (or "eng-name/sections/") a section file sits in; a
// folder counts only when its name starts with a language code.
std::string EditionNameOf(const std::string& Path) {
    // A base name holding a dash is taken as the edition name as it stands, whether or not its
    // prefix is a known language code.
    const std::string Name = BaseNameOf(Path);
    if (Name.find('-') != std::string::npos)
        return Name;
    std::string Folder = FolderOf(Path);
    // At most two folders up are tried: for "eng-x/sections/1.json", "sections" is not a language
    // and "eng-x" is.
    for (int Up = 0; Up < 2 && !Folder.empty(); ++Up) {
        const std::string Parent = FileNameOnly(Folder);
        if (LanguageOfEdition(Parent))
            return Parent;
        Folder = FolderOf(Folder);
    }
    // When no folder qualifies, the base name itself names the edition, so such files form an
    // edition with no language code.
    return Name;
}

// Only the lead byte is tested. The loop stops one byte short of the end, because a lead byte in
// the last position has no following byte.
bool HoldsArabicLetters(const std::string& Text) {
    // U+0600..U+06FF are D8 80 .. DB BF in UTF-8.
    for (size_t i = 0; i + 1 < Text.size(); ++i) {
        const unsigned char C = static_cast<unsigned char>(Text[i]);
        if (C >= 0xD8 && C <= 0xDB)
            return true;
    }
    return false;
}

// The order of a hadith number: its leading decimal value ("3604.09" before
// "3604.1", which stands for sub-number 10 and so comes after), numbers
// without one last.
double NumberOrder(const std::string& Number) {
    // strtod reads the longest leading decimal, so "12a" orders as 12. Text with no number, and
    // any value strtod gives as infinite, gets infinity and so sorts after every finite number.
    const char* Start = Number.c_str();
    char* End = nullptr;
    const double Value = std::strtod(Start, &End);
    if (End == Start || !std::isfinite(Value))
        return std::numeric_limits<double>::infinity();
    return Value;
}

// A text of an edition as an HTML fragment: "<br>" (in any of its
// spellings) is a line break; the rest as in a book with chapters.
std::string EditionTextHtml(const std::string& Text) {
    // The search runs on a lower-cased copy of the same length, so positions found there cut the
    // original Text. For example, "a<BR />b" splits into "a" and "b" and gives "a<BR>b".
    std::vector<std::string> Parts;
    const std::string Lower = LowerAscii(Text);
    size_t Start = 0;
    for (;;) {
        size_t At = Lower.find("<br", Start);
        size_t After = std::string::npos;
        while (At != std::string::npos) {
            // After "<br", any spaces and then one optional '/' may come before '>'. "<br  />" is
            // a break, but "<brown>" is not, and the search goes on from At + 3.
            size_t P = At + 3;
            while (P < Lower.size() && Lower[P] == ' ')
                ++P;
            if (P < Lower.size() && Lower[P] == '/')
                ++P;
            if (P < Lower.size() && Lower[P] == '>') {
                After = P + 1;
                break;
            }
            At = Lower.find("<br", At + 3);
        }
        // No further break: the rest of the text is the last part.
        if (At == std::string::npos) {
            Parts.push_back(TextHtml(Text.substr(Start)));
            break;
        }
        Parts.push_back(TextHtml(Text.substr(Start, At - Start)));
        // The next part starts just after the '>' of the break.
        Start = After;
    }
    // Breaks at the start or end add no "<BR>". Inner empty parts stay, so "a<br><br>b" keeps both
    // breaks as "a<BR><BR>b".
    while (!Parts.empty() && Parts.back().empty())
        Parts.pop_back();
    size_t First = 0;
    while (First < Parts.size() && Parts[First].empty())
        ++First;
    std::string Out;
    for (size_t i = First; i < Parts.size(); ++i)
        Out += (i > First ? "<BR>" : "") + Parts[i];
    return Out;
}

// One record of one edition; Finish lines these up across editions by Number.
struct TEditionHadith {
    std::string Number; // "hadithnumber" as written
    std::string Text;   // HTML; empty when the edition gives none
    std::string ArabicNumber;
    std::string InBook;  // "Book 39, Hadith 19"
    std::string Section; // id of its section; empty when none can be told
    // Grader and grade pairs; a pair is kept when at least one side is non-empty.
    std::vector<THadithGrade> Grades;
    std::string Place; // "hadith record 2 of eng-name.json", for messages
};

struct TEdition {
    std::string Name; // "eng-name"
    std::string Code; // "eng"
    std::string Language;
    bool RightToLeft = false;
    // Set only for editions whose name gave no language, when a text holds Arabic letters; Finish
    // then names such an edition Arabic.
    bool Arabic = false;
    std::vector<TEditionHadith> Hadiths;
    // Hadith number to its index in Hadiths. Add uses it to drop a repeated number, and Finish
    // uses it to find an edition's record for each number.
    std::map<std::string, size_t> ByNumber;
    // Merged over all files of the edition; for an id given twice, the first caption stays because
    // emplace does not replace.
    std::map<std::string, std::string> Sections; // id -> name, of every file of it
};

// The first member of those named, when it is an object.
const TJsonValue* ObjectMember(const TJsonValue* Object, std::initializer_list<const char*> Keys) {
    // Keys are tried in order, and a key whose value is not an object is passed over rather than
    // ending the search. A null or non-object Object gives nullptr.
    if (!Object || !Object->IsObject())
        return nullptr;
    for (const char* Key : Keys)
        if (const TJsonValue* V = Object->Find(Key); V && V->IsObject())
            return V;
    return nullptr;
}

// Items that are not objects are skipped, so the shape is judged by the first object in the list.
const TJsonValue* FirstHadith(const TJsonValue& Root) {
    const TJsonValue* Hadiths = Root.Find("hadiths");
    if (!Hadiths || !Hadiths->IsArray())
        return nullptr;
    for (const TJsonValue& H : Hadiths->Items())
        if (H.IsObject())
            return &H;
    return nullptr;
}

} // namespace

// Chapters are tested first, so a file with "chapters" and also hadiths with "hadithnumber" counts
// as a book with chapters. An edition needs a "hadithnumber" in its first hadith object, or a
// section object in its metadata.
TBookShape BookShapeOf(const TJsonValue& Root) {
    if (!Root.IsObject())
        return TBookShape::Neither;
    const TJsonValue* Hadiths = Root.Find("hadiths");
    if (!Hadiths || !Hadiths->IsArray())
        return TBookShape::Neither;
    const TJsonValue* First = FirstHadith(Root);
    if (Root.Find("chapters") || (First && First->Find("idInBook")))
        return TBookShape::Chapters;
    const TJsonValue* Metadata = Root.Find("metadata");
    if ((First && First->Find("hadithnumber")) ||
        ObjectMember(Metadata, {"sections", "section", "section_details", "section_detail"}))
        return TBookShape::Editions;
    return TBookShape::Neither;
}

// Follows the tests of BookShapeOf in the same order; the last message holds only when the shape
// is Neither.
std::string BookShapeProblem(const TJsonValue& Root) {
    if (!Root.IsObject())
        return "A hadith book is a JSON object with \"metadata\" and \"hadiths\"";
    const TJsonValue* Hadiths = Root.Find("hadiths");
    if (!Hadiths || !Hadiths->IsArray())
        return "The book has no list of \"hadiths\"";
    return "The file is neither a book with chapters nor an edition: it has no \"chapters\", "
           "and its hadiths have no \"idInBook\" and no \"hadithnumber\"";
}

// Filled by each Add and read by Finish. Title and TitleFile are the first non-empty metadata name
// and the file it came from, for the mismatch message.
struct TEditionBookBuilder::TState {
    std::string Title;
    std::string TitleFile;
    std::vector<TEdition> Editions;
    std::vector<TDroppedBookRecord> Dropped;
    // Files counts the files accepted; Finish uses it to leave file names out of drop messages
    // when there was only one.
    size_t Files = 0;
};

TEditionBookBuilder::TEditionBookBuilder() : F(new TState) {}
TEditionBookBuilder::~TEditionBookBuilder() = default;

// A file that is not an edition throws before any state changes. Several files of one edition,
// such as section files, add to the same TEdition.
void TEditionBookBuilder::Add(const std::string& FileName, const TJsonValue& Root) {
    const std::string Shown = FileNameOnly(FileName);
    if (BookShapeOf(Root) != TBookShape::Editions) {
        if (BookShapeOf(Root) == TBookShape::Chapters)
            throw ETxError(Shown + ": a book with chapters is imported on its own, not with "
                                   "editions");
        throw ETxError(Shown + ": " + BookShapeProblem(Root));
    }
    ++F->Files;
    const TJsonValue* Metadata = Root.Find("metadata");
    // Files without a name do not take part in the title check; two different non-empty names
    // throw.
    const std::string Title = SafeName(StringMember(Metadata, "name"));
    if (!Title.empty()) {
        if (F->Title.empty()) {
            F->Title = Title;
            F->TitleFile = Shown;
        } else if (Title != F->Title) {
            throw ETxError(F->TitleFile + " and " + Shown + " are editions of different books (\"" +
                           F->Title + "\" and \"" + Title + "\")");
        }
    }

    const std::string EditionName = EditionNameOf(FileName);
    auto It = std::find_if(F->Editions.begin(), F->Editions.end(),
                           [&](const TEdition& E) { return E.Name == EditionName; });
    if (It == F->Editions.end()) {
        TEdition E;
        E.Name = EditionName;
        const size_t Dash = EditionName.find('-');
        E.Code =
            Dash == std::string::npos ? std::string() : LowerAscii(EditionName.substr(0, Dash));
        // An empty code, from a name without a dash, matches no entry, so Language stays empty
        // until Finish picks one.
        for (const TLanguage& L : Languages)
            if (E.Code == L.Code) {
                E.Language = L.Name;
                E.RightToLeft = L.RightToLeft;
            }
        F->Editions.push_back(std::move(E));
        It = F->Editions.end() - 1;
    }
    TEdition& E = *It;

    // Sections: the names (an empty one, such as that of section "0", names
    // nothing) and the ranges of hadith numbers the details give, which
    // are used only where they tell one section.
    const TJsonValue* Names = ObjectMember(Metadata, {"sections", "section"});
    std::vector<std::string> FileSections;
    if (Names)
        for (const auto& [Id, Name] : Names->Members()) {
            const std::string Caption = SafeName(Name.IsString() ? Name.StringValue() : "");
            if (Caption.empty())
                continue;
            FileSections.push_back(Id);
            E.Sections.emplace(Id, Caption);
        }
    struct TRange {
        std::string Id;
        double First, Last;
    };
    std::vector<TRange> Ranges;
    // A range is kept only for a section that has a caption and when both ends are numbers with 0
    // < First <= Last; an end without a number orders as infinity and so fails these tests.
    if (const TJsonValue* Details = ObjectMember(Metadata, {"section_details", "section_detail"}))
        for (const auto& [Id, D] : Details->Members()) {
            const double First = NumberOrder(TokenText(D.Find("hadithnumber_first")));
            const double Last = NumberOrder(TokenText(D.Find("hadithnumber_last")));
            if (E.Sections.count(Id) && First > 0 && Last >= First && std::isfinite(Last))
                Ranges.push_back({Id, First, Last});
        }
    // Example: with ranges "1" for 1-50 and "2" for 51-100, number "60" gives "2". A number in no
    // range, or in two overlapping ones, falls back to the record's reference book, but only when
    // that is a known section id, else empty.
    auto SectionOf = [&](const std::string& Number, const std::string& ReferenceBook) {
        // A file of one section holds that section's hadiths.
        if (FileSections.size() == 1)
            return FileSections[0];
        const double Order = NumberOrder(Number);
        const TRange* Found = nullptr;
        for (const TRange& R : Ranges)
            if (Order >= R.First && Order <= R.Last) {
                // A second range holding the number makes the ranges ambiguous, so they give no
                // answer.
                if (Found)
                    return E.Sections.count(ReferenceBook) ? ReferenceBook : std::string();
                Found = &R;
            }
        if (Found)
            return Found->Id;
        return E.Sections.count(ReferenceBook) ? ReferenceBook : std::string();
    };

    // BookShapeOf has confirmed "hadiths" is an array, so Find here does not return null.
    const auto& Items = Root.Find("hadiths")->Items();
    for (size_t i = 0; i < Items.size(); ++i) {
        const TJsonValue& R = Items[i];
        // Records are counted from 1 in drop entries, as in Place.
        auto Drop = [&](const std::string& Why) {
            F->Dropped.push_back({static_cast<int>(i + 1), Why, Shown});
        };
        if (!R.IsObject()) {
            Drop("not an object");
            continue;
        }
        TEditionHadith H;
        H.Number = TokenText(R.Find("hadithnumber"));
        if (H.Number.empty()) {
            Drop("no hadith number (\"hadithnumber\")");
            continue;
        }
        // The first record with a number wins, also across different files of the same edition.
        if (auto Seen = E.ByNumber.find(H.Number); Seen != E.ByNumber.end()) {
            Drop("hadith number " + H.Number + " already given to " +
                 E.Hadiths[Seen->second].Place);
            continue;
        }
        const TJsonValue* Text = R.Find("text");
        // An absent or null text is allowed and gives an empty Text, which Finish shows as a
        // missing-text notice.
        if (Text && !Text->IsString() && !Text->IsNull()) {
            Drop("its \"text\" is not a text");
            continue;
        }
        const std::string Plain = Text && Text->IsString() ? Text->StringValue() : std::string();
        if (!E.Arabic && E.Language.empty() && HoldsArabicLetters(Plain))
            E.Arabic = true;
        H.Text = EditionTextHtml(Plain);
        H.ArabicNumber = TokenText(R.Find("arabicnumber"));
        std::string ReferenceBook;
        // InBook is set only when both "book" and "hadith" are given; ReferenceBook alone still
        // helps SectionOf.
        if (const TJsonValue* Ref = R.Find("reference"); Ref && Ref->IsObject()) {
            ReferenceBook = TokenText(Ref->Find("book"));
            const std::string InBook = TokenText(Ref->Find("hadith"));
            if (!ReferenceBook.empty() && !InBook.empty())
                H.InBook = "Book " + ReferenceBook + ", Hadith " + InBook;
        }
        H.Section = SectionOf(H.Number, ReferenceBook);
        H.Place = "hadith record " + std::to_string(i + 1) + " of " + Shown;
        if (const TJsonValue* Grades = R.Find("grades"); Grades && Grades->IsArray())
            for (const TJsonValue& G : Grades->Items()) {
                const std::string Grader = OneLine(StringMember(&G, "name"));
                const std::string Grade = OneLine(StringMember(&G, "grade"));
                if (!Grader.empty() || !Grade.empty())
                    H.Grades.push_back({Grader, Grade});
            }
        // The index is the size before push_back, which is the new record's position.
        E.ByNumber.emplace(H.Number, E.Hadiths.size());
        E.Hadiths.push_back(std::move(H));
    }
}

namespace {

// The items go on lines of their own, as in a book with chapters.
std::string EditionInformation(const std::string& SectionCaption, const std::string& Number) {
    // Example: caption "3. Prayer" and number "12" give "<B>Section:</B> 3. Prayer<BR><B>Number in
    // the book:</B> 12".
    std::string Info;
    if (!SectionCaption.empty())
        Info = "<B>Section:</B> " + SafeHtml(SectionCaption) + "<BR>";
    return Info + "<B>Number in the book:</B> " + SafeHtml(Number);
}

} // namespace

// Moves the dropped records out of the state and reorders and prunes Editions, so it is meant to
// be called once, after every Add.
THadithBook TEditionBookBuilder::Finish(const TBookProgress& Progress) {
    THadithBook Book;
    Book.FromEditions = true;
    Book.Dropped = std::move(F->Dropped);
    // With a single file, drop messages need not name it.
    if (F->Files <= 1)
        for (TDroppedBookRecord& D : Book.Dropped)
            D.File.clear();

    // Languages: from the file names, else Arabic by the script of the texts.
    std::map<std::string, int> Seen;
    // Two editions both named "English" become "English" and "English 2", so collection names stay
    // distinct.
    for (TEdition& E : F->Editions) {
        if (E.Language.empty()) {
            E.Language = E.Arabic ? "Arabic" : E.Code.empty() ? "Translation" : SafeName(E.Code);
            E.RightToLeft = E.Arabic;
        }
        if (int Count = ++Seen[E.Language]; Count > 1)
            E.Language += " " + std::to_string(Count);
    }
    // Editions whose records were all dropped produce no collection.
    F->Editions.erase(std::remove_if(F->Editions.begin(), F->Editions.end(),
                                     [](const TEdition& E) { return E.Hadiths.empty(); }),
                      F->Editions.end());
    if (F->Editions.empty())
        throw ETxError("The book holds no hadith that can be imported");

    // Without a name in the metadata, the edition's name without its
    // language code ("garden" of "eng-garden") names the book.
    std::string Fallback = F->Editions[0].Name;
    // The code is stripped only when it is a known language code, so "xx-garden" stays whole.
    if (LanguageOfEdition(Fallback))
        Fallback = Fallback.substr(Fallback.find('-') + 1);
    Book.Title = F->Title.empty() ? SafeName(Fallback) : F->Title;
    if (Book.Title.empty())
        Book.Title = "Hadith Book";
    // The title is cut to at most 120 bytes; an empty title or group key gets a fixed default.
    Book.Title = Book.Title.substr(0, 120);
    Book.GroupKey = GroupKeyOf(Book.Title);
    if (Book.GroupKey.empty())
        Book.GroupKey = "HADITH_BOOK";

    // Every hadith number any edition gives, in the order of its value.
    std::vector<std::pair<double, std::string>> Numbers;
    {
        // Each number string enters once. Sorting the pairs orders by value, then by text on ties,
        // so "5" comes before "5.0" and numbers without a value come last in text order.
        std::map<std::string, bool> Known;
        for (const TEdition& E : F->Editions)
            for (const TEditionHadith& H : E.Hadiths)
                if (Known.emplace(H.Number, true).second)
                    Numbers.emplace_back(NumberOrder(H.Number), H.Number);
    }
    std::sort(Numbers.begin(), Numbers.end());

    // Sections, named as the English edition names them where there is one.
    std::vector<const TEdition*> ByPreference;
    // English editions come first; since emplace keeps the first caption it gets for an id, their
    // section names win.
    for (const TEdition& E : F->Editions)
        if (E.Code == "eng" || E.Code == "en")
            ByPreference.push_back(&E);
    for (const TEdition& E : F->Editions)
        if (!(E.Code == "eng" || E.Code == "en"))
            ByPreference.push_back(&E);
    std::map<std::string, std::string> SectionNames;
    for (const TEdition* E : ByPreference)
        for (const auto& [Id, Name] : E->Sections)
            SectionNames.emplace(Id, Name);
    std::vector<std::string> SectionIds;
    for (const auto& S : SectionNames)
        SectionIds.push_back(S.first);
    // Sorted by numeric value, not text, so "10" follows "9"; ids of equal value keep the map's
    // text order.
    std::stable_sort(
        SectionIds.begin(), SectionIds.end(),
        [](const std::string& A, const std::string& B) { return NumberOrder(A) < NumberOrder(B); });
    std::map<std::string, std::string> SectionCaptions;
    // The title entry goes in with 0, then one entry with 1 per section, captioned as in "3.
    // Prayer".
    Book.Branch.push_back({0, Book.Title, ""});
    for (const std::string& Id : SectionIds) {
        SectionCaptions[Id] = Id + ". " + SectionNames[Id];
        Book.Branch.push_back({1, SectionCaptions[Id], ""});
    }
    // Finish reports on a 0 to 1000 scale: 200 after the sections, then up to 1000 over all
    // records.
    Report(Progress, 200);

    // One collection per edition: the first Arabic and the first English
    // edition where the book's other files expect them, any other after.
    bool HaveArabic = false, HaveEnglish = false;
    const size_t Total = F->Editions.size() * Numbers.size();
    size_t Done = 0;
    for (const TEdition& E : F->Editions) {
        TCollectionSource* S = nullptr;
        int* Without = nullptr;
        // The first Arabic and the first English edition fill Book.Arabic and Book.English;
        // renamed duplicates such as "English 2" never match and go to MoreEditions.
        if (E.Language == "Arabic" && !HaveArabic) {
            HaveArabic = true;
            S = &Book.Arabic;
            Without = &Book.WithoutArabic;
        } else if (E.Language == "English" && !HaveEnglish) {
            HaveEnglish = true;
            S = &Book.English;
            Without = &Book.WithoutEnglish;
        } else {
            // S and Without point into the last element of MoreEditions and are used only until
            // the next edition pushes another one.
            Book.MoreEditions.push_back({E.Language, {}, 0});
            S = &Book.MoreEditions.back().Source;
            Without = &Book.MoreEditions.back().Without;
        }
        S->ID = Book.GroupKey;
        S->Name = Book.Title + " (" + E.Language + ")";
        S->Description = Book.Title;
        if (E.RightToLeft) {
            S->Font = "FACE=\"Traditional Arabic\" SIZE=\"5\"";
            S->RightToLeftText = true;
            S->Align = "RIGHT";
        } else {
            S->Font = "FACE=\"Verdana\" SIZE=\"2\"";
        }
        S->Records.reserve(Numbers.size());
        // Every edition gets a record for every number, so hadith N is the same hadith in all
        // collections of the group.
        for (size_t i = 0; i < Numbers.size(); ++i) {
            // Progress is reported only every 1024 records.
            if ((++Done & 1023) == 0)
                Report(Progress, 200 + static_cast<int>(800 * Done / std::max<size_t>(1, Total)));
            const int N = static_cast<int>(i + 1);
            const std::string& Number = Numbers[i].second;
            const TEditionHadith* Own = nullptr;
            if (auto It = E.ByNumber.find(Number); It != E.ByNumber.end())
                Own = &E.Hadiths[It->second];
            // A hadith this edition lacks is shown with the numbers and the
            // section the first edition that has it gives.
            const TEditionHadith* Known = Own;
            // Never ends null: each number in Numbers came from some remaining edition.
            for (size_t k = 0; !Known && k < F->Editions.size(); ++k)
                if (auto It = F->Editions[k].ByNumber.find(Number);
                    It != F->Editions[k].ByNumber.end())
                    Known = &F->Editions[k].Hadiths[It->second];
            // Missing and empty texts both count in Without and get the notice instead of a text.
            if (!Own || Own->Text.empty()) {
                ++*Without;
                S->Records.push_back({"", MissingTextNotice(E.Language)});
            } else {
                S->Records.push_back({"", Own->Text});
            }
            std::string Caption;
            // A category is written only when the section is known, and the Information line then
            // also names the section.
            if (auto C = SectionCaptions.find(Known->Section); C != SectionCaptions.end()) {
                Caption = C->second;
                S->Categories.emplace_back(N, Book.Title + ">" + Caption);
            }
            S->Information.emplace_back(N, EditionInformation(Caption, Number));
            S->Citations.AddReference(N, SchemeNumberInBook, Number);
            if (!Known->ArabicNumber.empty())
                S->Citations.AddReference(N, SchemeArabicNumbering, Known->ArabicNumber);
            if (!Known->InBook.empty())
                S->Citations.AddReference(N, SchemeInBook, Known->InBook);
            // Grades are taken only from the edition's own record, never from another edition.
            if (Own)
                for (const THadithGrade& G : Own->Grades)
                    S->Citations.AddGrade(N, G.Grader, G.Grade);
        }
    }
    Report(Progress, 1000);
    return Book;
}

// Files is taken by value so that each text can be freed once it is parsed.
THadithBook ConvertHadithEditions(std::vector<TBookSourceFile> Files,
                                  const TBookProgress& Progress) {
    TEditionBookBuilder Builder;
    const size_t Count = Files.size();
    for (size_t i = 0; i < Count; ++i) {
        TJsonValue Root;
        try {
            Root = ParseJson(Files[i].Text);
        } catch (const ETxError& E) {
            // With several files, a parse error names the file it came from.
            throw ETxError(Count > 1 ? FileNameOnly(Files[i].FileName) + ": " + E.what()
                                     : std::string(E.what()));
        }
        // Swapping with an empty string releases the text's memory before the next file is parsed.
        std::string().swap(Files[i].Text);
        Builder.Add(Files[i].FileName, Root);
        // Reading the files fills 0 to 700 of the overall progress.
        Report(Progress, static_cast<int>(700 * (i + 1) / std::max<size_t>(1, Count)));
    }
    // Finish's 0 to 1000 maps onto 700 to 1000; for example, its 200 becomes 760.
    return Builder.Finish([&Progress](int Permille) { Report(Progress, 700 + 3 * Permille / 10); });
}
