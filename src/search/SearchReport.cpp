// The search report page.
#include "search/SearchReport.h"

#include "base/HtmlHelpers.h"
#include "base/PageFrame.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/Translate.h"
#include "hadith/CitedReference.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"
#include "scripture/VerseTags.h"
#include "search/SearchMatch.h"
#include "search/WordForms.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

// One character of a UTF-8 text: where it starts, how many bytes, and its
// case-folded code. A byte that is not well-formed UTF-8 stands for itself
// with a code above the Unicode range, so it only matches the same byte.
struct TFoldedChar {
    size_t Start;
    size_t Length;
    UChar32 Code;
};

std::vector<TFoldedChar> FoldText(const std::string& Text) {
    std::vector<TFoldedChar> Result;
    // There is at most one entry per byte, so Text.size() bounds the reservation.
    Result.reserve(Text.size());
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Text.data());
    const int32_t Size = static_cast<int32_t>(Text.size());
    int32_t I = 0;
    while (I < Size) {
        const int32_t Start = I;
        UChar32 C = 0;
        U8_NEXT(Bytes, I, Size, C);
        // U8_NEXT gives a negative code for ill-formed input. Restarting at Start + 1 consumes
        // exactly that one byte. Adding 0x110000 puts it above 0x10FFFF, for example byte 0xFF
        // becomes 0x1100FF, so it only equals the same byte.
        if (C < 0) {
            I = Start + 1;
            C = 0x110000 + Bytes[Start];
        } else {
            // Simple case folding maps one code to one code, so text and pattern characters stay
            // in step one to one.
            C = u_foldCase(C, U_FOLD_CASE_DEFAULT);
        }
        Result.push_back({static_cast<size_t>(Start), static_cast<size_t>(I - Start), C});
    }
    return Result;
}

} // namespace

std::string SearchReportBanner(const std::string& SearchText) {
    return TxArgs(TxTranslate("TSearchReport", "Search Report [%1]"), {SearchText});
}

std::string HighlightSearchText(const std::string& Text, const std::string& SearchText,
                                const std::string& Colour) {
    if (SearchText.empty() || Text.empty())
        return Text;
    // Matching compares folded codes character by character from each start position. Mismatches
    // move on by one character, and matches skip past themselves, so hits never overlap.
    const std::vector<TFoldedChar> Chars = FoldText(Text);
    const std::vector<TFoldedChar> Pattern = FoldText(SearchText);
    // The typed text is shown as text: markup in it must not become part of
    // the page.
    const std::string Marked =
        "<B><FONT COLOR=" + Colour + ">" + HtmlEscape(SearchText) + "</FONT></B>";
    std::string Result;
    Result.reserve(Text.size());
    size_t Copied = 0; // bytes of Text already in Result
    size_t I = 0;
    while (I + Pattern.size() <= Chars.size()) {
        size_t K = 0;
        while (K < Pattern.size() && Chars[I + K].Code == Pattern[K].Code)
            ++K;
        if (K < Pattern.size()) {
            ++I;
            continue;
        }
        const TFoldedChar& Last = Chars[I + Pattern.size() - 1];
        Result.append(Text, Copied, Chars[I].Start - Copied);
        Result += Marked;
        // Copied moves to the byte after the hit's last character, whatever that character's
        // length.
        Copied = Last.Start + Last.Length;
        I += Pattern.size();
    }
    Result.append(Text, Copied, std::string::npos);
    return Result;
}

void AppendReportEntry(TStringList& Lines, const THadithHelper& Collection, int N,
                       const std::string& Colour, const std::string& Note,
                       const std::string& Body) {
    // The number links to the hadith through its collection key, shown in the highlight colour.
    const std::string Link = CollectionLinkKey(Collection.CollectionName(), N);
    Lines.push_back("<TR><TD WIDTH=42 VALIGN=TOP>");
    Lines.push_back("<FONT FACE=Verdana SIZE=1>");
    Lines.push_back("<B><A HREF=\"" + Link + "\"><FONT COLOR=" + Colour + ">" +
                    HadithLabel(N, THadithLabelForm::Listed) + "</FONT></A></B><BR> ");
    // A cited reference is shown only when the hadith has one, escaped like the spelling note.
    if (const std::string Cited = CitedReferenceText(Collection, N); !Cited.empty())
        Lines.push_back(HtmlEscape(Cited) + "<BR> ");
    if (!Note.empty())
        Lines.push_back(Note);
    Lines.push_back("</FONT>");
    Lines.push_back("</TD>");
    Lines.push_back("<TD>");
    Lines.push_back(Collection.FontTag());
    Lines.push_back(Body);
    Lines.push_back("</FONT>");
    Lines.push_back("<BR><BR>");
    Lines.push_back("<HR SIZE=1 NOSHADE COLOR=SILVER>");
    Lines.push_back("</TD></TR>");
}

TStringList BuildSearchReportLines(const THadithHelper& Collection, const std::string& SearchText,
                                   const std::vector<TSearchResultEntry>& Results) {
    TStringList Lines;
    Lines.push_back(BuildPageHead("Search Report", ""));
    Lines.push_back("</TABLE>");
    Lines.push_back("<BR><BR>");
    Lines.push_back("<TABLE BORDER=0 WIDTH=100%>");
    const std::string Colour = ColorToHtml(SchemeColour(AppPrefs.ColorWordHL));
    for (const TSearchResultEntry& Entry : Results) {
        // Events are processed per entry so the window stays responsive while a long report is
        // built.
        Shell().ProcessEvents();
        const std::string Text = ExpandVerseTags(Collection.GetHadithText(Entry.Number));
        // An entry matched by another spelling highlights that spelling and notes it in italics.
        // Otherwise the typed text is highlighted with no note.
        const std::string& Shown = Entry.Spelling.empty() ? SearchText : Entry.Spelling;
        AppendReportEntry(Lines, Collection, Entry.Number, Colour,
                          Entry.Spelling.empty() ? std::string()
                                                 : "<I>" + HtmlEscape(Entry.Spelling) + "</I>",
                          Entry.WordForms     ? HighlightWordForms(Text, Shown, Colour)
                          : Entry.IgnoreMarks ? HighlightFoldedText(Text, Shown, Colour)
                                              : HighlightSearchText(Text, Shown, Colour));
    }
    Lines.push_back("</TABLE>");
    Lines.push_back("</BODY>");
    return Lines;
}

std::string ReportLinkTarget(const std::string& Address) {
    // The address is upper-cased before every "ABOUT:BLANK" is removed, so "about:blank#x" gives
    // "#X".
    return RemoveAll(UpperCaseAscii(Address), "ABOUT:BLANK");
}
