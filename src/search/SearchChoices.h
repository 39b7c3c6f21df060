// The choices of the search additions that the settings file remembers:
// Arabic folding (one choice for right-to-left collections, one for the
// others), other spellings, the links under verse tables and word forms.
// They are rows of the settings record (base/Prefs.h), in their own section
// of Tarvix.ini written only when the user changes them (word forms only
// once set, so a file keeps its lines); as they start, search and pages are
// as before.
#pragma once

#include "base/Prefs.h"

#include <string>

// The search choices of a settings record, seen by their names.
class TSearchChoices {
public:
    constexpr explicit TSearchChoices(TTxPrefs& P)
        : IgnoreMarksRightToLeft(P.IgnoreMarksRightToLeft),
          IgnoreMarksLeftToRight(P.IgnoreMarksLeftToRight), OtherSpellings(P.OtherSpellings),
          VerseQuoteLinks(P.VerseQuoteLinks), MatchWordForms(P.MatchWordForms) {}

    bool& IgnoreMarksRightToLeft;
    bool& IgnoreMarksLeftToRight;
    bool& OtherSpellings;
    bool& VerseQuoteLinks;
    bool& MatchWordForms;

    bool IgnoreMarksFor(bool RightToLeft) const {
        return RightToLeft ? IgnoreMarksRightToLeft : IgnoreMarksLeftToRight;
    }
    void SetIgnoreMarksFor(bool RightToLeft, bool Ignore) {
        (RightToLeft ? IgnoreMarksRightToLeft : IgnoreMarksLeftToRight) = Ignore;
    }
};

// The choices in force: those of AppPrefs, which ResetProgramState() resets.
extern TSearchChoices AppSearchChoices;

// Reads the section from the settings file (PrefsFileName() when empty); a
// missing file or key gives the default.
void LoadSearchChoices(const std::string& FileName = std::string());
// Writes the section, keeping every other line of the file; false when the
// file could not be written (it is then unchanged).
bool SaveSearchChoices(const std::string& FileName = std::string());
