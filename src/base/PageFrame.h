// The frame every page shares (the main window's pages and the search
// report): the style sheet and body, and the 494-pixel header table.
#pragma once

#include "base/HtmlHelpers.h"

#include <string>

// The page text: each line followed by CR LF. A line may hold several.
class TPageLines {
public:
    TPageLines& operator<<(const std::string& Line);
    const std::string& Text() const { return FText; }

private:
    std::string FText;
};

// True while the preferences window is showing: page heads then take the
// scheme being tried (PreviewPrefs) instead of the saved one. The window sets
// and clears it.
extern bool PrefsWindowShowing;

// The scheme that colours page heads now: PreviewPrefs.ColorWordHL while the
// preferences window is showing, else AppPrefs.ColorWordHL.
int PageHeadScheme();

// The style sheet, body and the opened outer table with the header table in
// its first row; the outer table stays open for the page to close.
std::string BuildPageHead(const std::string& Title, const std::string& Info);
// The 494-pixel header table: Title in bold on the scheme's header picture,
// Info in a second row. Title and Info appear exactly as given.
std::string BuildHeaderTable(int Scheme, const std::string& Title, const std::string& Info);
