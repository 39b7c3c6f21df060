// The report of the hadiths quoting a verse (see VerseReport.h).
#include "search/VerseReport.h"

#include "base/HtmlHelpers.h"
#include "base/PageFrame.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "scripture/VerseTags.h"
#include "search/SearchReport.h"
#include "search/VerseIndex.h"

// Example: chapter 2, verses 255 to 255 give the chapter name and "2:255"; verses 1 to 5 give
// "2:1-5".
std::string VerseRangeTitle(const TVerseRange& Range) {
    std::string Ref = std::to_string(Range.StartChapter) + ":" + std::to_string(Range.StartVerse);
    if (Range.EndVerse != Range.StartVerse)
        Ref += "-" + std::to_string(Range.EndVerse);
    return ChapterName(Range.StartChapter, 2) + " " + Ref;
}

std::string VerseReportBanner(const TVerseRange& Range) {
    return VerseReportCaption + " [" + VerseRangeTitle(Range) + "]";
}

TStringList BuildVerseReportLines(const TVerseIndex* Index, const TVerseRange& Range) {
    TStringList Lines;
    Lines.push_back(BuildPageHead(VerseReportCaption, ""));
    Lines.push_back("</TABLE>");
    Lines.push_back("<BR><BR>");
    Lines.push_back("<FONT FACE=Verdana SIZE=2><B>" + HtmlEscape(VerseRangeTitle(Range)) +
                    "</B></FONT><BR><BR>");
    // A page without an index ends here with the not-ready notice and no table. The window shows
    // the page again once the index is built.
    if (!Index) {
        Lines.push_back("<FONT FACE=Verdana SIZE=2>" + VerseReportNotReady + "</FONT>");
        Lines.push_back("</BODY>");
        return Lines;
    }
    const std::vector<TVerseQuote> Quotes = Index->QuotesOf(Range);
    if (Quotes.empty())
        Lines.push_back("<FONT FACE=Verdana SIZE=2>" + VerseReportNone + "</FONT>");
    Lines.push_back("<TABLE BORDER=0 WIDTH=100%>");
    // Every entry gets the highlight colour of the saved scheme, given to AppendReportEntry.
    const std::string Colour = ColorToHtml(SchemeColour(AppPrefs.ColorWordHL));
    // Quotes arrive sorted by collection name, so each collection's heading is written once,
    // before its first hadith.
    std::string Shown; // the collection whose heading is out
    for (const TVerseQuote& Quote : Quotes) {
        // Pending events run once per entry, so a long list does not freeze the window.
        Shell().ProcessEvents();
        const THadithHelper* Collection = HadithCollManager.FindCollection(Quote.CollectionName);
        // The index may be older than the installed collections. Quotes of a collection since
        // removed, or numbered past its current count, are left out.
        if (!Collection || Quote.Number > Collection->HadithCount())
            continue;
        if (Quote.CollectionName != Shown) {
            Shown = Quote.CollectionName;
            Lines.push_back("<TR><TD COLSPAN=2><FONT FACE=Verdana SIZE=2><B>" + HtmlEscape(Shown) +
                            "</B></FONT><BR><BR></TD></TR>");
        }
        std::string Body;
        try {
            Body = ExpandVerseTags(Collection->GetHadithText(Quote.Number));
        } catch (const ETxError& Error) {
            // An unreadable hadith shows its escaped error text as its body, and the rest of the
            // page is still built.
            Body = HtmlEscape(Error.what());
        }
        AppendReportEntry(Lines, *Collection, Quote.Number, Colour, std::string(), Body);
    }
    Lines.push_back("</TABLE>");
    Lines.push_back("</BODY>");
    return Lines;
}
