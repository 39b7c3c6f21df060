// The choices of the search additions that the settings file remembers:
// Arabic folding (one choice for right-to-left collections, one for the
// others), other spellings, and the links under verse tables. Kept in their
// own section of Tarvix.ini; as they start, search and pages are as before.
#pragma once

#include <string>

struct TSearchChoices {
    bool IgnoreMarksRightToLeft = true;
    bool IgnoreMarksLeftToRight = false;
    bool OtherSpellings = false;
    bool VerseQuoteLinks = false;

    bool IgnoreMarksFor(bool RightToLeft) const {
        return RightToLeft ? IgnoreMarksRightToLeft : IgnoreMarksLeftToRight;
    }
    void SetIgnoreMarksFor(bool RightToLeft, bool Ignore) {
        (RightToLeft ? IgnoreMarksRightToLeft : IgnoreMarksLeftToRight) = Ignore;
    }
};

// The choices in force; read by LoadSearchChoices.
extern TSearchChoices AppSearchChoices;

// Reads the section from the settings file (PrefsFileName() when empty); a
// missing file or key gives the default.
void LoadSearchChoices(const std::string& FileName = std::string());
// Writes the section, keeping every other line of the file; false when the
// file could not be written (it is then unchanged).
bool SaveSearchChoices(const std::string& FileName = std::string());
