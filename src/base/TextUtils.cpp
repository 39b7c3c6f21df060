// Text utilities of the data files: extraction primitives of the tagged-record
// syntax, comparison, whole-word search, splitting, small conversions and the
// file helpers shared by every reader.
#include "base/TextUtils.h"

#include "base/TxError.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <signal.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// The 22 signs of the first whole-word search, then the rest of the ASCII
// punctuation and symbols.
const std::string WordDelimiters = " .?!-+=()[]{}<>,'\";:\\/#$%&*@^_`|~";

namespace {

const std::string CrLf = "\r\n";

unsigned char UpperAscii(unsigned char C) {
    return (C >= 'a' && C <= 'z') ? static_cast<unsigned char>(C - 'a' + 'A') : C;
}

// Parses a trimmed decimal text with an optional sign into a signed 32-bit
// value; false for anything else (empty, stray characters, overflow).
bool ParseInt32(const std::string& Text, int& Value) {
    const std::string S = TrimText(Text);
    size_t I = 0;
    bool Negative = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) {
        Negative = S[I] == '-';
        ++I;
    }
    if (I >= S.size())
        return false;
    // The magnitude of INT_MIN is one more than INT_MAX.
    const int64_t Limit = Negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    int64_t Magnitude = 0;
    for (; I < S.size(); ++I) {
        const char C = S[I];
        if (C < '0' || C > '9')
            return false;
        Magnitude = Magnitude * 10 + (C - '0');
        if (Magnitude > Limit)
            return false;
    }
    Value = static_cast<int>(Negative ? -Magnitude : Magnitude);
    return true;
}

// Windows-style wildcard match ("*" any run, "?" one character); names
// compare with ASCII case folded, as masks do on the original platform.
bool MatchMask(const char* Mask, const char* Name) {
    const char* StarMask = nullptr;
    const char* StarName = nullptr;
    while (*Name) {
        if (*Mask == '*') {
            StarMask = ++Mask;
            StarName = Name;
        } else if (*Mask == '?' || (*Mask && UpperAscii(static_cast<unsigned char>(*Mask)) ==
                                                 UpperAscii(static_cast<unsigned char>(*Name)))) {
            ++Mask;
            ++Name;
        } else if (StarMask) {
            Mask = StarMask;
            Name = ++StarName;
        } else {
            return false;
        }
    }
    while (*Mask == '*')
        ++Mask;
    return *Mask == '\0';
}

bool WriteAll(int Fd, const std::string& Bytes) {
    size_t Done = 0;
    while (Done < Bytes.size()) {
        const ssize_t N = ::write(Fd, Bytes.data() + Done, Bytes.size() - Done);
        if (N < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        Done += static_cast<size_t>(N);
    }
    return true;
}

bool IsRealDirectory(const std::string& Path) {
    struct stat St;
    return ::lstat(Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

// "Attributes to normal": the owner may read, write and (for folders) enter.
bool MakeNormal(const std::string& Path, bool Folder) {
    struct stat St;
    if (::lstat(Path.c_str(), &St) != 0)
        return false;
    if (S_ISLNK(St.st_mode))
        return true; // chmod would follow the link and change its target
    const mode_t Wanted = St.st_mode | S_IRUSR | S_IWUSR | (Folder ? S_IXUSR : 0);
    if ((St.st_mode & 07777) == (Wanted & 07777))
        return true;
    return ::chmod(Path.c_str(), Wanted & 07777) == 0;
}

} // namespace

// ---- extraction primitives ----------------------------------------------------

std::string TextBefore(const std::string& Text, const std::string& Delim) {
    if (Delim.empty())
        return std::string();
    const size_t P = Text.find(Delim);
    return P == std::string::npos ? std::string() : Text.substr(0, P);
}

std::string TextAfter(const std::string& Text, const std::string& Delim) {
    if (Delim.empty())
        return std::string();
    const size_t P = Text.find(Delim);
    return P == std::string::npos ? std::string() : Text.substr(P + Delim.size());
}

std::string TextBetween(const std::string& Text, const std::string& Open,
                        const std::string& Close) {
    if (Open.empty() || Close.empty())
        return std::string();
    const size_t P1 = Text.find(Open);
    const size_t P2 = Text.find(Close);
    if (P1 == std::string::npos || P2 == std::string::npos || P1 >= P2)
        return std::string();
    const size_t Start = P1 + Open.size();
    if (P2 <= Start)
        return std::string(); // Close begins inside Open
    return Text.substr(Start, P2 - Start);
}

std::string TextAfterBefore(const std::string& Text, const std::string& Open,
                            const std::string& Close) {
    return TextBefore(TextAfter(Text, Open), Close);
}

// ---- comparison and search ----------------------------------------------------

bool ContainsText(const std::string& Sub, const std::string& Text) {
    return !Sub.empty() && Text.find(Sub) != std::string::npos;
}

namespace {

// The text between its leading and trailing blanks.
std::pair<size_t, size_t> TrimmedRange(std::string_view Text) {
    size_t First = 0;
    size_t Last = Text.size();
    while (First < Last && static_cast<unsigned char>(Text[First]) <= 32)
        ++First;
    while (Last > First && static_cast<unsigned char>(Text[Last - 1]) <= 32)
        --Last;
    return {First, Last};
}

} // namespace

std::string TrimText(const std::string& Text) {
    const auto [First, Last] = TrimmedRange(Text);
    return Text.substr(First, Last - First);
}

std::string UpperCaseAscii(const std::string& Text) {
    std::string Result = Text;
    for (char& C : Result)
        C = static_cast<char>(UpperAscii(static_cast<unsigned char>(C)));
    return Result;
}

bool SameTextTrim(std::string_view A, std::string_view B) {
    // Compared in place: settings and list look-ups call this for every name.
    const auto [AFirst, ALast] = TrimmedRange(A);
    const auto [BFirst, BLast] = TrimmedRange(B);
    if (ALast - AFirst != BLast - BFirst)
        return false;
    for (size_t I = 0; I < ALast - AFirst; ++I)
        if (UpperAscii(static_cast<unsigned char>(A[AFirst + I])) !=
            UpperAscii(static_cast<unsigned char>(B[BFirst + I])))
            return false;
    return true;
}

int IndexOfSameText(const TStringList& List, const std::string& Text) {
    for (size_t I = 0; I < List.size(); ++I)
        if (SameTextTrim(List[I], Text))
            return static_cast<int>(I);
    return -1;
}

int IndexOfSameTextBeforeBar(const TStringList& List, const std::string& Text) {
    for (size_t I = 0; I < List.size(); ++I) {
        const std::string& Item = List[I];
        // An item without a bar is compared whole rather than as an empty name.
        const size_t Bar = Item.find('|');
        const std::string Name = Bar == std::string::npos ? Item : Item.substr(0, Bar);
        if (SameTextTrim(Name, Text))
            return static_cast<int>(I);
    }
    return -1;
}

bool IsWordDelimiter(unsigned char C) {
    return C <= 32 || C == 127 || WordDelimiters.find(static_cast<char>(C)) != std::string::npos;
}

bool IsWordBoundary(char32_t C) {
    if (C < 128)
        return IsWordDelimiter(static_cast<unsigned char>(C));
    if (C > 0x10FFFF)
        return false;
    // Joiners and the soft hyphen sit inside a word (Persian and Urdu words
    // hold a zero-width non-joiner); the direction marks and the other format
    // characters stand between words.
    if (C == 0x200C || C == 0x200D || C == 0x00AD)
        return false;
    constexpr uint32_t Between =
        U_GC_P_MASK | U_GC_S_MASK | U_GC_Z_MASK | U_GC_CC_MASK | U_GC_CF_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(C)) & Between) != 0;
}

bool WordBoundaryBefore(std::string_view Text, size_t Pos) {
    if (Pos == 0 || Pos > Text.size())
        return true;
    const auto Last = static_cast<unsigned char>(Text[Pos - 1]);
    if (Last < 128)
        return IsWordDelimiter(Last);
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    auto I = static_cast<int32_t>(Pos);
    UChar32 C = 0;
    U8_PREV(Bytes, 0, I, C);
    // A byte that is not part of a well-formed character is a word character.
    return C >= 0 && IsWordBoundary(static_cast<char32_t>(C));
}

bool WordBoundaryAfter(std::string_view Text, size_t Pos) {
    if (Pos >= Text.size())
        return true;
    const auto First = static_cast<unsigned char>(Text[Pos]);
    if (First < 128)
        return IsWordDelimiter(First);
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    auto I = static_cast<int32_t>(Pos);
    UChar32 C = 0;
    U8_NEXT(Bytes, I, static_cast<int32_t>(Text.size()), C);
    return C >= 0 && IsWordBoundary(static_cast<char32_t>(C));
}

namespace {

// The byte of Pattern a search looks for first: one that is not the lead
// byte of a character (every Arabic letter starts with one of two such
// bytes) and not a space, where the pattern has one.
size_t AnchorOf(std::string_view Pattern) {
    for (size_t I = 0; I < Pattern.size(); ++I) {
        const auto C = static_cast<unsigned char>(Pattern[I]);
        if (C != ' ' && C < 0xC0)
            return I;
    }
    return 0;
}

// Where Pattern (in capitals unless CaseSensitive) first occurs in Text at
// or after From, ASCII letter case ignored unless CaseSensitive; npos when
// nowhere. Nothing is copied: memchr finds the places the anchor byte
// stands (either case of a letter), and only those are compared.
size_t FindBytes(std::string_view Text, std::string_view Pattern, size_t From, bool CaseSensitive) {
    const size_t Size = Pattern.size();
    if (Size == 0 || Text.size() < Size || From > Text.size() - Size)
        return std::string_view::npos;
    if (CaseSensitive)
        return Text.find(Pattern, From);
    const size_t Anchor = AnchorOf(Pattern);
    const auto Upper = static_cast<unsigned char>(Pattern[Anchor]);
    const auto Lower =
        static_cast<unsigned char>(Upper >= 'A' && Upper <= 'Z' ? Upper + ('a' - 'A') : Upper);
    const char* const Begin = Text.data();
    // The anchor may stand up to here.
    const char* const Last = Begin + (Text.size() - Size) + Anchor;
    auto Next = [Last](const char* At, unsigned char Byte) -> const char* {
        if (At > Last)
            return nullptr;
        return static_cast<const char*>(std::memchr(At, Byte, static_cast<size_t>(Last - At) + 1));
    };
    const char* At = Begin + From + Anchor;
    const char* NextUpper = Next(At, Upper);
    const char* NextLower = Lower == Upper ? nullptr : Next(At, Lower);
    while (NextUpper || NextLower) {
        const bool TakeUpper = NextUpper && (!NextLower || NextUpper < NextLower);
        const char* Hit = TakeUpper ? NextUpper : NextLower;
        const char* Start = Hit - Anchor;
        size_t I = 0;
        while (I < Size && UpperAscii(static_cast<unsigned char>(Start[I])) ==
                               static_cast<unsigned char>(Pattern[I]))
            ++I;
        if (I == Size)
            return static_cast<size_t>(Start - Begin);
        if (TakeUpper)
            NextUpper = Next(Hit + 1, Upper);
        else
            NextLower = Next(Hit + 1, Lower);
    }
    return std::string_view::npos;
}

int FindWholeWordIn(std::string_view Pattern, std::string_view Text, bool CaseSensitive) {
    // An empty pattern occurs everywhere and names no word.
    if (Pattern.empty() || Pattern.size() > Text.size())
        return -1;
    const std::string P =
        CaseSensitive ? std::string(Pattern) : UpperCaseAscii(std::string(Pattern));
    size_t From = 0;
    while (From <= Text.size()) {
        const size_t Pos = FindBytes(Text, P, From, CaseSensitive);
        if (Pos == std::string_view::npos)
            return -1;
        const size_t End = Pos + P.size();
        // Letter case never changes a boundary: only a-z and A-Z differ.
        if (WordBoundaryBefore(Text, Pos) && WordBoundaryAfter(Text, End))
            return static_cast<int>(Pos);
        From = End;
    }
    return -1;
}

} // namespace

int FindWholeWord(const std::string& Pattern, const std::string& Text, bool CaseSensitive) {
    return FindWholeWordIn(Pattern, Text, CaseSensitive);
}

int FindTextFrom(const std::string& Pattern, const std::string& Text, int Start, bool CaseSensitive,
                 bool WholeWord) {
    // A negative offset searches from the start, so the result is always a
    // true position in Text.
    if (Start < 0)
        Start = 0;
    if (Pattern.empty() || static_cast<size_t>(Start) >= Text.size())
        return -1;
    // The text from Start on, as if it began there: a word may start at Start.
    const std::string_view Part = std::string_view(Text).substr(static_cast<size_t>(Start));
    int Found;
    if (WholeWord) {
        Found = FindWholeWordIn(Pattern, Part, CaseSensitive);
    } else {
        const size_t Pos =
            FindBytes(Part, CaseSensitive ? Pattern : UpperCaseAscii(Pattern), 0, CaseSensitive);
        Found = Pos == std::string_view::npos ? -1 : static_cast<int>(Pos);
    }
    return Found < 0 ? -1 : Start + Found;
}

int CompareInt(int A, int B) {
    return A < B ? -1 : (A > B ? 1 : 0);
}

// ---- building and splitting ---------------------------------------------------

std::string ReplaceAll(const std::string& Text, const std::string& Pattern,
                       const std::string& Replacement) {
    if (Pattern.empty())
        return Text;
    size_t Count = 0;
    for (size_t P = Text.find(Pattern); P != std::string::npos;
         P = Text.find(Pattern, P + Pattern.size()))
        ++Count;
    if (Count == 0)
        return Text;
    std::string Result;
    Result.reserve(Text.size() - Count * Pattern.size() + Count * Replacement.size());
    size_t From = 0;
    for (size_t P = Text.find(Pattern); P != std::string::npos; P = Text.find(Pattern, From)) {
        Result.append(Text, From, P - From);
        Result += Replacement;
        From = P + Pattern.size();
    }
    Result.append(Text, From, std::string::npos);
    return Result;
}

std::string RemoveAll(const std::string& Text, const std::string& Pattern) {
    return ReplaceAll(Text, Pattern, std::string());
}

namespace {

// Where the line from Start ends, and where the next one begins.
std::pair<size_t, size_t> LineEnd(const std::string& Text, size_t Start) {
    const size_t N = Text.size();
    // memchr rather than a loop: every file the program reads is split here.
    const char* Begin = Text.data() + Start;
    const char* Lf = static_cast<const char*>(std::memchr(Begin, '\n', N - Start));
    const size_t LfAt = Lf ? static_cast<size_t>(Lf - Text.data()) : N;
    const char* Cr = static_cast<const char*>(std::memchr(Begin, '\r', LfAt - Start));
    const size_t End = Cr ? static_cast<size_t>(Cr - Text.data()) : LfAt;
    size_t Next = End;
    if (Next < N && Text[Next] == '\r' && Next + 1 < N && Text[Next + 1] == '\n')
        Next += 2;
    else if (Next < N)
        ++Next;
    return {End, Next};
}

} // namespace

TStringList SplitText(const std::string& Text, const std::string& Sep) {
    // Going through the text of a string list first normalises the line
    // breaks and appends one, which is why a trailing separator leaves an
    // empty last item while a trailing line break leaves none.
    if (!Sep.empty() && Sep.find_first_of("\r\n") == std::string::npos) {
        // A separator without line breaks cannot reach across lines, so each
        // line splits on its own: the same items, without the copies.
        TStringList Items;
        const std::string_view All(Text);
        for (size_t Start = 0; Start < All.size();) {
            const auto [End, Next] = LineEnd(Text, Start);
            const std::string_view Line = All.substr(Start, End - Start);
            for (size_t From = 0;;) {
                const size_t At = Line.find(Sep, From);
                const std::string_view Item =
                    Line.substr(From, At == std::string_view::npos ? At : At - From);
                const auto [First, Last] = TrimmedRange(Item);
                Items.emplace_back(Item.substr(First, Last - First));
                if (At == std::string_view::npos)
                    break;
                From = At + Sep.size();
            }
            Start = Next;
        }
        return Items;
    }
    // Each step frees the one before: a collection's tables are long texts.
    std::string Normalised = LinesToText(TextToLines(Text));
    Normalised = ReplaceAll(Normalised, Sep, CrLf);
    TStringList Items = TextToLines(Normalised);
    Normalised = std::string();
    for (std::string& Item : Items)
        Item = TrimText(Item);
    return Items;
}

TStringList SplitCommaList(const std::string& Text) {
    return SplitText(Text, ",");
}

std::string ReverseText(const std::string& Text) {
    return ReplaceAll(std::string(Text.rbegin(), Text.rend()), "\n\r", CrLf);
}

std::string QuoteText(const std::string& Text) {
    if (Text.empty())
        return "\"\"";
    std::string Result = Text;
    if (Result.front() != '"')
        Result.insert(Result.begin(), '"');
    // A lone quote is the opening one; it still needs its closing partner.
    if (Result.back() != '"' || Result.size() == 1)
        Result += '"';
    return Result;
}

std::string QuoteTextAlways(const std::string& Text) {
    return "\"" + Text + "\"";
}

std::string IntToZeroPadded(int64_t Value, int Width) {
    const bool Negative = Value < 0;
    // Magnitude as unsigned so that the most negative value has one too.
    const uint64_t Magnitude =
        Negative ? uint64_t(0) - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    std::string Digits = std::to_string(Magnitude);
    const std::string Sign = Negative ? "-" : "";
    if (Width <= 0)
        return Sign + Digits; // no width asked for: the plain number
    if (Width > 256)
        Width = 256;
    const size_t W = static_cast<size_t>(Width);
    // The sign counts towards the width; zeros go between sign and digits.
    if (Sign.size() + Digits.size() < W)
        Digits.insert(0, W - Sign.size() - Digits.size(), '0');
    std::string Result = Sign + Digits;
    if (Result.size() > W)
        Result.resize(W);
    return Result;
}

std::string YesNoFlag(bool Value) {
    return Value ? "Y" : "N";
}

bool YesNoFlag(const std::string& Text) {
    return Text == "Y";
}

bool IsIntegerText(const std::string& Text) {
    int Value;
    return ParseInt32(Text, Value);
}

int StrToInt(const std::string& Text) {
    int Value;
    if (!ParseInt32(Text, Value))
        throw EConvertError("'" + Text + "' is not a valid integer value");
    return Value;
}

int StrToIntDef(const std::string& Text, int Default) {
    int Value;
    return ParseInt32(Text, Value) ? Value : Default;
}

// ---- string lists -------------------------------------------------------------

TStringList TextToLines(const std::string& Text) {
    TStringList Lines;
    size_t Start = 0;
    const size_t N = Text.size();
    // Counted first, so a long list is never grown by copying.
    size_t Count = 0;
    for (size_t At = 0; At < N; At = LineEnd(Text, At).second)
        ++Count;
    Lines.reserve(Count);
    while (Start < N) {
        const auto [End, Next] = LineEnd(Text, Start);
        Lines.emplace_back(Text, Start, End - Start);
        Start = Next;
    }
    return Lines;
}

std::string LinesToText(const TStringList& Lines) {
    size_t Size = 0;
    for (const std::string& Line : Lines)
        Size += Line.size() + 2;
    std::string Text;
    Text.reserve(Size);
    for (const std::string& Line : Lines) {
        Text += Line;
        Text += CrLf;
    }
    return Text;
}

std::string NameOf(const std::string& Entry) {
    return TextBefore(Entry, "=");
}

std::string ValueOf(const std::string& Entry) {
    return TextAfter(Entry, "=");
}

int IndexOfName(const TStringList& List, const std::string& Name) {
    const std::string Wanted = UpperCaseAscii(Name);
    for (size_t I = 0; I < List.size(); ++I) {
        const size_t Eq = List[I].find('=');
        if (Eq != std::string::npos && UpperCaseAscii(List[I].substr(0, Eq)) == Wanted)
            return static_cast<int>(I);
    }
    return -1;
}

std::string ValueByName(const TStringList& List, const std::string& Name) {
    const int I = IndexOfName(List, Name);
    return I < 0 ? std::string() : ValueOf(List[static_cast<size_t>(I)]);
}

// ---- files --------------------------------------------------------------------

int64_t FileSizeOf(const std::string& FileName) {
    struct stat St;
    if (FileName.empty() || ::stat(FileName.c_str(), &St) != 0 || !S_ISREG(St.st_mode))
        return -1;
    return static_cast<int64_t>(St.st_size);
}

bool FileExists(const std::string& FileName) {
    struct stat St;
    return !FileName.empty() && ::stat(FileName.c_str(), &St) == 0 && S_ISREG(St.st_mode);
}

bool ListFolder(const std::string& Mask, uint32_t Attributes, TStringList& List) {
    const size_t Slash = Mask.rfind('/');
    const std::string Folder = Slash == std::string::npos ? "." : Mask.substr(0, Slash + 1);
    std::string NameMask = Slash == std::string::npos ? Mask : Mask.substr(Slash + 1);
    if (NameMask.empty())
        return false;
    if (NameMask == "*.*")
        NameMask = "*"; // also names without a dot, as on the original platform

    DIR* Dir = ::opendir(Folder.c_str());
    if (!Dir)
        return false;
    TStringList Found;
    while (const dirent* Entry = ::readdir(Dir)) {
        const std::string Name = Entry->d_name;
        if (Name == "." || Name == "..")
            continue;
        if (!MatchMask(NameMask.c_str(), Name.c_str()))
            continue;
        struct stat St;
        const std::string Path = Folder + (Folder.back() == '/' ? "" : "/") + Name;
        if (::stat(Path.c_str(), &St) != 0)
            continue; // a dangling link names nothing to list
        // Dot names are this platform's hidden entries.
        if (Name[0] == '.' && !(Attributes & faHidden))
            continue;
        const bool Wanted = S_ISDIR(St.st_mode)   ? (Attributes & faDirectory) != 0
                            : S_ISREG(St.st_mode) ? (Attributes & faArchive) != 0
                                                  : false; // devices, pipes, sockets
        if (Wanted)
            Found.push_back(Name);
    }
    ::closedir(Dir);
    // A stable order independent of the file system: by name, letters folded.
    std::sort(Found.begin(), Found.end(), [](const std::string& A, const std::string& B) {
        const std::string UA = UpperCaseAscii(A), UB = UpperCaseAscii(B);
        return UA != UB ? UA < UB : A < B;
    });
    List.insert(List.end(), Found.begin(), Found.end());
    return !Found.empty();
}

std::string WithoutTrailingBackslash(const std::string& Path) {
    if (!Path.empty() && Path.back() == '/')
        return Path.substr(0, Path.size() - 1);
    return Path;
}

bool DeleteFolderTree(const std::string& Folder, bool StopOnError, bool RemoveFolder) {
    const std::string Base = WithoutTrailingBackslash(Folder);
    // Only a real folder is walked: a link to a folder elsewhere is never
    // followed, so nothing outside the tree can be deleted.
    if (Base.empty() || !IsRealDirectory(Base))
        return false;
    bool Ok = MakeNormal(Base, true);
    if (!Ok && StopOnError)
        return false;
    DIR* Dir = ::opendir(Base.c_str());
    if (!Dir)
        return false;
    TStringList Names;
    while (const dirent* Entry = ::readdir(Dir)) {
        const std::string Name = Entry->d_name;
        if (Name != "." && Name != "..")
            Names.push_back(Name);
    }
    ::closedir(Dir);

    for (const std::string& Name : Names) {
        const std::string Path = Base + "/" + Name;
        bool Done;
        if (IsRealDirectory(Path)) {
            Done = DeleteFolderTree(Path, StopOnError, true);
        } else {
            MakeNormal(Path, false);
            Done = ::unlink(Path.c_str()) == 0;
        }
        if (!Done) {
            Ok = false;
            if (StopOnError)
                return false;
        }
    }
    if (!Ok)
        return false;
    if (!MakeNormal(Base, true))
        return false;
    return !RemoveFolder || ::rmdir(Base.c_str()) == 0;
}

namespace {

// Reads a file piece by piece: OnOpen gets its size, OnPiece every piece in
// order. False when it cannot be opened (a folder cannot) or read.
bool ReadFilePieces(const std::string& FileName, size_t PieceSize,
                    const std::function<void(size_t)>& OnOpen,
                    const std::function<void(const char*, size_t)>& OnPiece) {
    const int Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    struct stat St;
    if (::fstat(Fd, &St) != 0 || S_ISDIR(St.st_mode)) {
        ::close(Fd);
        return false;
    }
    const size_t Size = St.st_size > 0 ? static_cast<size_t>(St.st_size) : 0;
    OnOpen(Size);
    // A small file needs no big buffer, and the buffer needs no zeroing: the
    // settings and bookmarks are read often and are a few kilobytes.
    const size_t BufferSize =
        std::max<size_t>(std::min(PieceSize, std::max<size_t>(Size + 1, 4096)), 1);
    const std::unique_ptr<char[]> Buffer(new char[BufferSize]);
    for (;;) {
        const ssize_t N = ::read(Fd, Buffer.get(), BufferSize);
        if (N < 0) {
            if (errno == EINTR)
                continue;
            ::close(Fd);
            return false;
        }
        if (N == 0)
            break;
        OnPiece(Buffer.get(), static_cast<size_t>(N));
    }
    ::close(Fd);
    return true;
}

} // namespace

bool LoadFileText(const std::string& FileName, std::string& Text) {
    std::string Bytes;
    if (!ReadFilePieces(
            FileName, 65536, [&](size_t Size) { Bytes.reserve(Size); },
            [&](const char* Piece, size_t Length) { Bytes.append(Piece, Length); }))
        return false;
    Text = std::move(Bytes);
    return true;
}

bool LoadFileLines(const std::string& FileName, TStringList& Lines, size_t ChunkSize) {
    Lines.clear();
    std::string Carry;    // the start of a line that runs on into the next piece
    bool AfterCr = false; // the last piece ended in CR: a LF next belongs to it
    bool Open = false;    // a line has begun and not yet ended
    auto OnPiece = [&](const char* P, size_t Got) {
        const char* End = P + Got;
        if (AfterCr && *P == '\n')
            ++P;
        AfterCr = false;
        while (P < End) {
            const char* Stop = P;
            while (Stop < End && *Stop != '\r' && *Stop != '\n')
                ++Stop;
            if (Stop == End) {
                Carry.append(P, Stop);
                Open = true;
                break;
            }
            // Exactly sized: these lines stay in memory as long as the file.
            if (Carry.empty()) {
                Lines.emplace_back(P, Stop);
            } else {
                Carry.append(P, Stop);
                Lines.emplace_back(Carry.data(), Carry.size());
                Carry.clear();
            }
            Open = false;
            if (*Stop == '\r') {
                if (Stop + 1 == End)
                    AfterCr = true;
                else if (Stop[1] == '\n')
                    ++Stop;
            }
            P = Stop + 1;
        }
    };
    if (!ReadFilePieces(
            FileName, ChunkSize, [](size_t) {}, OnPiece)) {
        Lines.clear();
        return false;
    }
    if (Open)
        Lines.emplace_back(Carry.data(), Carry.size());
    return true;
}

// The text goes through a string list on its way to the file, so a reader of
// the file sees CR LF line breaks with one after the last line.
bool SaveTextToFile(const std::string& Text, const std::string& FileName) {
    const std::string Bytes = LinesToText(TextToLines(Text));
    const int Fd = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Fd < 0)
        return false;
    const bool Written = WriteAll(Fd, Bytes);
    return (::close(Fd) == 0) && Written;
}

bool IsAtomicTempName(const std::string& Name, const std::string& Target) {
    // Target + ".tmp" + process id + "_" + attempt.
    const std::string Prefix = Target + ".tmp";
    if (Name.size() <= Prefix.size() || Name.compare(0, Prefix.size(), Prefix) != 0)
        return false;
    const std::string Rest = Name.substr(Prefix.size());
    const size_t Bar = Rest.find('_');
    const auto Digits = [](const std::string& T) {
        return !T.empty() && T.find_first_not_of("0123456789") == std::string::npos;
    };
    return Bar != std::string::npos && Digits(Rest.substr(0, Bar)) && Digits(Rest.substr(Bar + 1));
}

bool SaveTextToFileAtomic(const std::string& Text, const std::string& FileName) {
    if (FileName.empty() || FileName.back() == '/')
        return false;
    const std::string Bytes = LinesToText(TextToLines(Text));
    // The temporary file lives in the target's folder so the rename stays on
    // one file system; a new name is tried until one is free.
    std::string Temp;
    int Fd = -1;
    for (unsigned Attempt = 0; Fd < 0 && Attempt < 100; ++Attempt) {
        Temp = FileName + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(Attempt);
        Fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd < 0 && errno != EEXIST)
            return false;
    }
    if (Fd < 0)
        return false;
    // The replaced file keeps its permissions; a new one gets the usual ones.
    struct stat St;
    bool Ok = true;
    if (::stat(FileName.c_str(), &St) == 0)
        Ok = ::fchmod(Fd, St.st_mode & 07777) == 0;
    Ok = Ok && WriteAll(Fd, Bytes) && ::fsync(Fd) == 0;
    Ok = (::close(Fd) == 0) && Ok;
    if (Ok)
        Ok = ::rename(Temp.c_str(), FileName.c_str()) == 0;
    if (!Ok) {
        ::unlink(Temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const size_t Slash = FileName.rfind('/');
    const std::string Folder = Slash == std::string::npos ? "." : FileName.substr(0, Slash + 1);
    const int DirFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (DirFd >= 0) {
        ::fsync(DirFd);
        ::close(DirFd);
    }
    return true;
}

int RemoveStaleSaveFiles(const std::string& FileName) {
    const size_t Slash = FileName.rfind('/');
    const std::string Folder = Slash == std::string::npos ? "." : FileName.substr(0, Slash + 1);
    const std::string Target = Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
    DIR* Dir = ::opendir(Folder.c_str());
    if (!Dir)
        return 0;
    TStringList Stale;
    while (const dirent* Entry = ::readdir(Dir)) {
        const std::string Name = Entry->d_name;
        if (!IsAtomicTempName(Name, Target))
            continue;
        // The writer's process id follows ".tmp". A file of a running writer
        // is left alone; this process saves nothing while it cleans, so its
        // own id counts as gone.
        const size_t IdStart = Target.size() + 4;
        const std::string Id = Name.substr(IdStart, Name.find('_', IdStart) - IdStart);
        if (Id.size() > 9)
            continue;
        const pid_t Pid = static_cast<pid_t>(std::stol(Id));
        if (Pid != ::getpid() && (::kill(Pid, 0) == 0 || errno != ESRCH))
            continue;
        Stale.push_back(Folder + Name);
    }
    ::closedir(Dir);
    int Removed = 0;
    for (const std::string& Path : Stale)
        if (::unlink(Path.c_str()) == 0)
            ++Removed;
    return Removed;
}

void AppendUtf8(std::string& Out, uint32_t Code) {
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (Code >> 18));
        Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}
