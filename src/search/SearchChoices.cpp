// The remembered search choices (see SearchChoices.h).
#include "search/SearchChoices.h"

#include "base/IniFile.h"
#include "base/Prefs.h"

TSearchChoices AppSearchChoices;

namespace {
const char* const Section = "Search";
}

void LoadSearchChoices(const std::string& FileName) {
    TIniFile Ini;
    Ini.LoadFromFile(FileName.empty() ? PrefsFileName() : FileName);
    const TSearchChoices D;
    TSearchChoices& C = AppSearchChoices;
    C.IgnoreMarksRightToLeft =
        Ini.ReadBool(Section, "IgnoreArabicMarksRightToLeft", D.IgnoreMarksRightToLeft);
    C.IgnoreMarksLeftToRight =
        Ini.ReadBool(Section, "IgnoreArabicMarksLeftToRight", D.IgnoreMarksLeftToRight);
    C.OtherSpellings = Ini.ReadBool(Section, "OtherSpellings", D.OtherSpellings);
    C.VerseQuoteLinks = Ini.ReadBool(Section, "VerseQuoteLinks", D.VerseQuoteLinks);
}

bool SaveSearchChoices(const std::string& FileName) {
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    const TSearchChoices& C = AppSearchChoices;
    Ini.WriteBool(Section, "IgnoreArabicMarksRightToLeft", C.IgnoreMarksRightToLeft);
    Ini.WriteBool(Section, "IgnoreArabicMarksLeftToRight", C.IgnoreMarksLeftToRight);
    Ini.WriteBool(Section, "OtherSpellings", C.OtherSpellings);
    Ini.WriteBool(Section, "VerseQuoteLinks", C.VerseQuoteLinks);
    return SaveSettingsFile(Ini, Name);
}
