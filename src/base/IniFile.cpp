// INI file in memory: parsing, lookup, updating in place and saving whole.
#include "base/IniFile.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsQuote(char C) {
    return C == '"' || C == '\'';
}

// Decimal only, optional sign, the whole text; no partial numbers, so "12abc"
// is as unreadable as "abc".
bool ParseInt32(const std::string& Text, int& Value) {
    size_t I = 0;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
        Negative = Text[I] == '-';
        ++I;
    }
    if (I == Text.size())
        return false;
    int64_t Result = 0;
    for (; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C < '0' || C > '9')
            return false;
        Result = Result * 10 + (C - '0');
        // Each digit is checked against INT32_MAX + 1, the size of INT32_MIN, so a long digit run
        // stops long before int64 could overflow. "-2147483648" passes, and "2147483648" fails the
        // range check below.
        if (Result > int64_t(INT32_MAX) + 1)
            return false;
    }
    if (Negative)
        Result = -Result;
    if (Result > INT32_MAX || Result < INT32_MIN)
        return false;
    Value = static_cast<int>(Result);
    return true;
}

std::string WithoutLineBreaks(const std::string& Text) {
    std::string Result;
    Result.reserve(Text.size());
    for (char C : Text)
        if (C != '\r' && C != '\n')
            Result += C;
    return Result;
}

} // namespace

// Line breaks are removed so the value stays on its own line. Quotes are added when the value
// starts or ends with a blank or control character, which reading would trim. They are also added
// when the value is already enclosed in a matching pair, which reading would strip. Either way,
// IniReadValue gives the value back.
std::string IniValueText(const std::string& Value) {
    const std::string V = WithoutLineBreaks(Value);
    if (V.empty())
        return V;
    const bool BlankAtEnd =
        static_cast<unsigned char>(V.front()) <= 32 || static_cast<unsigned char>(V.back()) <= 32;
    const bool Enclosed = V.size() >= 2 && IsQuote(V.front()) && V.front() == V.back();
    return BlankAtEnd || Enclosed ? '"' + V + '"' : V;
}

// Trims the text, then removes one pair of matching outer quotes. Inner quotes stay.
std::string IniReadValue(const std::string& Stored) {
    std::string V = TrimText(Stored);
    if (V.size() >= 2 && IsQuote(V.front()) && V.front() == V.back())
        V = V.substr(1, V.size() - 2);
    return V;
}

bool TIniFile::LoadFromFile(const std::string& FileName) {
    std::string Text;
    // A file that cannot be read leaves no sections, just as an empty file would, but the call
    // returns false.
    if (!LoadFileText(FileName, Text)) {
        FSections.clear();
        return false;
    }
    LoadFromText(Text);
    return true;
}

void TIniFile::LoadFromText(const std::string& Text) {
    FSections.clear();
    std::string Body = Text;
    // An editor may have saved the file with a byte order mark; it would hide
    // the first section header. All of them go: one left behind would turn
    // into a header's mark once the file is saved without the first.
    while (Body.compare(0, 3, "\xEF\xBB\xBF") == 0)
        Body.erase(0, 3);
    // Each line keeps its raw text, so saving reproduces comments, blank lines and spacing exactly
    // as read.
    for (const std::string& Raw : TextToLines(Body)) {
        const std::string Trimmed = TrimText(Raw);
        if (!Trimmed.empty() && Trimmed.front() == '[') {
            TSection S;
            // A header without a "]" takes the rest of the line as its name.
            const size_t Close = Trimmed.find(']');
            S.Name = TrimText(
                Trimmed.substr(1, Close == std::string::npos ? std::string::npos : Close - 1));
            S.HasHeader = true;
            S.HeaderRaw = Raw;
            FSections.push_back(std::move(S));
            continue;
        }
        // Lines before the first header go into a section without a header. That section is
        // written back but is never found by name.
        if (FSections.empty())
            FSections.emplace_back();
        TLine L;
        L.Raw = Raw;
        const size_t Eq = Raw.find('=');
        // A line whose first visible character is ";" is a comment even when it has an "=". A line
        // with "=" but an empty key is kept, but it is not an entry.
        if (Eq != std::string::npos && Trimmed.front() != ';') {
            L.Key = TrimText(Raw.substr(0, Eq));
            L.IsEntry = !L.Key.empty();
            L.Value = IniReadValue(Raw.substr(Eq + 1));
        }
        FSections.back().Lines.push_back(std::move(L));
    }
}

// Rebuilds the text from the raw lines in their stored order. Lines changed by WriteString carry
// their new raw text.
std::string TIniFile::ToText() const {
    TStringList Lines;
    for (const TSection& S : FSections) {
        if (S.HasHeader)
            Lines.push_back(S.HeaderRaw);
        for (const TLine& L : S.Lines)
            Lines.push_back(L.Raw);
    }
    return LinesToText(Lines);
}

bool TIniFile::SaveToFile(const std::string& FileName) const {
    return SaveTextToFileAtomic(ToText(), FileName);
}

// When a name repeats, the first matching section wins. FindEntry searches only that section and
// returns its first matching entry.
int TIniFile::SectionIndex(std::string_view Section) const {
    for (size_t I = 0; I < FSections.size(); ++I)
        if (FSections[I].HasHeader && SameTextTrim(FSections[I].Name, Section))
            return static_cast<int>(I);
    return -1;
}

const TIniFile::TLine* TIniFile::FindEntry(std::string_view Section,
                                           std::string_view Key) const {
    const int S = SectionIndex(Section);
    if (S < 0)
        return nullptr;
    for (const TLine& L : FSections[static_cast<size_t>(S)].Lines)
        if (L.IsEntry && SameTextTrim(L.Key, Key))
            return &L;
    return nullptr;
}

bool TIniFile::SectionExists(std::string_view Section) const {
    return SectionIndex(Section) >= 0;
}

bool TIniFile::ValueExists(std::string_view Section, std::string_view Key) const {
    return FindEntry(Section, Key) != nullptr;
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key,
                                 const std::string& Default) const {
    const TLine* L = FindEntry(Section, Key);
    return L ? L->Value : Default;
}

int TIniFile::ReadInteger(std::string_view Section, std::string_view Key, int Default) const {
    const TLine* L = FindEntry(Section, Key);
    int Value = 0;
    // A value that is not a whole decimal number, such as "1.5" or "yes", gives Default.
    return L && ParseInt32(L->Value, Value) ? Value : Default;
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const {
    // Any non-zero integer reads as true, and an unreadable value gives Default.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Key,
                           const std::string& Value) {
    const std::string CleanKey = TrimText(WithoutLineBreaks(Key));
    int Index = SectionIndex(Section);
    // A missing section is added at the end, with a header "[Name]" built from the cleaned name.
    if (Index < 0) {
        TSection New;
        New.Name = TrimText(WithoutLineBreaks(Section));
        New.HasHeader = true;
        New.HeaderRaw = "[" + New.Name + "]";
        FSections.push_back(std::move(New));
        Index = static_cast<int>(FSections.size()) - 1;
    }
    TSection* S = &FSections[static_cast<size_t>(Index)];
    TLine L;
    L.Key = CleanKey;
    L.IsEntry = true;
    L.Raw = CleanKey + "=" + IniValueText(Value);
    // The value is read back from the raw text just as a later load would read it, so ReadString
    // gives what the file will hold.
    L.Value = IniReadValue(L.Raw.substr(CleanKey.size() + 1));
    size_t InsertAt = 0;
    // The first entry with a matching key is replaced in place. Otherwise, the new line goes right
    // after the section's last entry, ahead of any trailing comments or blank lines, or at the
    // front when the section has no entries.
    for (size_t I = 0; I < S->Lines.size(); ++I) {
        TLine& Old = S->Lines[I];
        if (!Old.IsEntry)
            continue;
        if (SameTextTrim(Old.Key, CleanKey)) {
            // The key keeps the spelling it has in the file.
            L.Key = Old.Key;
            L.Raw = Old.Key + "=" + IniValueText(Value);
            Old = std::move(L);
            return;
        }
        InsertAt = I + 1;
    }
    S->Lines.insert(S->Lines.begin() + static_cast<std::ptrdiff_t>(InsertAt), std::move(L));
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Key, int Value) {
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Key, bool Value) {
    WriteString(Section, Key, Value ? "1" : "0");
}

// Unlike the lookups, this removes matching entries from every section of that name.
void TIniFile::DeleteKey(std::string_view Section, std::string_view Key) {
    for (auto S = FSections.begin(); S != FSections.end();) {
        if (!S->HasHeader || !SameTextTrim(S->Name, Section)) {
            ++S;
            continue;
        }
        bool Removed = false;
        for (auto L = S->Lines.begin(); L != S->Lines.end();) {
            if (L->IsEntry && SameTextTrim(L->Key, Key)) {
                L = S->Lines.erase(L);
                Removed = true;
            } else {
                ++L;
            }
        }
        // A section the removal left with blank lines alone goes with its header.
        const bool Blank = std::all_of(S->Lines.begin(), S->Lines.end(),
                                       [](const TLine& L) { return TrimText(L.Raw).empty(); });
        // Only a section that this call removed entries from is dropped, so an already empty
        // section stays.
        if (Removed && Blank)
            S = FSections.erase(S);
        else
            ++S;
    }
}
