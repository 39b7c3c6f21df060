// The page of a passage search (see PassageReport.h).
#include "search/PassageReport.h"

#include "base/HtmlHelpers.h"
#include "base/PageFrame.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "hadith/HadithHelper.h"
#include "scripture/VerseTags.h"
#include "search/SearchReport.h"

// Builds the passage search page as lines of HTML. It starts with a head, then gives one entry per
// hit in the order given. Each entry has a note with the collection name, the hit's percent of the
// passage and its references, and the hadith text with verse tags expanded and the passage
// highlighted in the word-highlight colour.
TStringList BuildPassageReportLines(const std::vector<TPassageHit>& Hits,
                                    const std::string& Passage) {
    TStringList Lines;
    Lines.push_back(BuildPageHead(TxTranslate("TPassageReport", "Passage"), ""));
    Lines.push_back("</TABLE>");
    Lines.push_back("<BR><BR>");
    Lines.push_back("<TABLE BORDER=0 WIDTH=100%>");
    // Computed once, so every entry highlights in the same colour.
    const std::string Colour = ColorToHtml(SchemeColour(AppPrefs.ColorWordHL));
    for (const TPassageHit& Hit : Hits) {
        // Lets pending events run between hits.
        Shell().ProcessEvents();
        // A hit without a collection gives no entry at all.
        if (!Hit.Collection)
            continue;
        std::string Note = HtmlEscape(Hit.CollectionName) + "<BR>" + std::to_string(Hit.Percent()) +
                           "% of the passage";
        for (const THadithReference& R : Hit.References)
            Note += "<BR>" + HtmlEscape(R.Scheme) + ": " + HtmlEscape(R.Label);
        std::string Body;
        try {
            // On a read error Body stays empty, and the entry is still appended with its link and
            // note.
            Body = HighlightPassage(ExpandVerseTags(Hit.Collection->GetHadithText(Hit.Number)),
                                    Passage, Colour);
        } catch (const ETxError&) {
            // The collection changed since the search: the link stays.
        }
        AppendReportEntry(Lines, *Hit.Collection, Hit.Number, Colour, "<I>" + Note + "</I>", Body);
    }
    Lines.push_back("</TABLE>");
    Lines.push_back("</BODY>");
    return Lines;
}
