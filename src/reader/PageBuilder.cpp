// The page templates of the main window.
#include "reader/PageBuilder.h"

#include "base/AppGlobals.h"
#include "base/PageFrame.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "data/TextFormats.h"
#include "hadith/Classification.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "notes/HadithNotes.h"
#include "scripture/MainDocManager.h"
#include "scripture/VerseQuoteLinks.h"
#include "scripture/VerseTags.h"

namespace {

const std::string CrLf = "\r\n";
const std::string Rule = "<HR SIZE=1 NOSHADE COLOR=SILVER>";

// The links to other hadiths quoting a verse go in only when switched on.
std::string WithQuoteLinks(const std::string& Text) {
    return VerseQuoteLinksShown() ? AddVerseQuoteLinks(Text) : Text;
}

THadithHelper& ActiveCollection() {
    THadithHelper* H = HadithCollManager.ActiveView();
    if (!H)
        throw ETxError("Hadith Collection Module not Registered");
    return *H;
}

// Links and classification names keep the saved scheme even while the
// preferences window previews another one.
std::string SavedSchemeHtml() {
    return ColorToHtml(SchemeColour(AppPrefs.ColorWordHL));
}

// The collection's font attributes without the leading "<FONT ", so that one
// FONT tag can carry a colour as well.
std::string FontTagAttributes(const std::string& FontTag) {
    const std::string Open = "<FONT ";
    if (FontTag.size() >= Open.size() && FontTag[Open.size() - 1] == ' ' &&
        SameTextTrim(FontTag.substr(0, Open.size()), "<FONT"))
        return FontTag.substr(Open.size());
    // Not a FONT tag at all: close the coloured one at least.
    return ">";
}

std::string InfoStripStart() {
    return "<BR><FONT FACE=\"Verdana\" SIZE=1><B>Hadith Group:</B> ";
}

} // namespace

std::string BuildWelcomePage() {
    TPageLines L;
    L << "<BODY BGCOLOR=\"#EBEBE0\">";
    L << "<CENTER><BR>";
    L << "<IMG SRC=\"" + HImgURL + "WELCOME1\"><BR><BR>";
    L << "<IMG SRC=\"" + HImgURL + "WELCOME2\"><BR><BR>";
    L << "<FONT FACE=Verdana SIZE=2>";
    // The credit ends in a link so that the closing "</A>" of the line has its
    // opening tag.
    L << "<B>Tarvix, a reader of hadith collections</B><BR>"
         "<A HREF=\"FEAT_TIPS\">Tips for getting started</A>";
    L << "</FONT>";
    L << "</CENTER>";
    return L.Text();
}

std::string BuildMainDocPage(int Index) {
    const TMainDoc& D = MainDocManager.DocumentAt(Index);
    TPageLines L;
    L << BuildPageHead(D.Title(), "<BR><BR>");
    L << "</TABLE></BODY>";
    L << "</CENTER>";
    L << "<FONT FACE=Verdana SIZE=2>";
    L << RenderVerseTags(WithQuoteLinks(ExpandAppMacros(D.BodyText())), AppPrefs.EnableRemoteAudio);
    L << "</FONT>";
    return L.Text();
}

std::string BuildCategoryPage(const std::string& Category) {
    const THadithHelper& H = ActiveCollection();
    TStringList List;
    H.ListHadithsInCategory(List, Category, false, true);
    const std::string Info = InfoStripStart() + H.CollectionID() + "<BR>" + "<B>Item Count:</B> " +
                             std::to_string(List.size()) + "<BR>" + "<B>Hadith Collection:</B> " +
                             H.CollectionName() + "</FONT>";
    const std::string K = SavedSchemeHtml();
    const bool WithAudio = AppPrefs.EnableRemoteAudio;

    TPageLines L;
    L << BuildPageHead(Category, Info);
    L << "</TABLE>";
    L << "<BR><BR>";
    L << "<TABLE BORDER=0 WIDTH=100%>";
    L << "<TR><TD>";
    L << H.FontTag();
    for (const std::string& Entry : List) {
        const int N = LinkKeyNumber(Entry);
        L << "<BR><A HREF=\"" + CollectionLinkKey(H.CollectionName(), N) + "\">";
        L << "<FONT COLOR=\"" + K + "\">";
        L << "<FONT FACE=\"Verdana\" SIZE=2>";
        L << "<B>Hadith #" + std::to_string(N) + "</B></FONT></A>";
        L << Rule;
        L << "</FONT>";
        L << "<TABLE BORDER=0><TR><TD ALIGN=\"" + H.TextAlign() + "\">";
        L << H.FontTag();
        L << RenderVerseTags(WithQuoteLinks(H.GetHadithText(N)), WithAudio);
        L << "</FONT>";
        L << "</TD></TR></TABLE>";
        L << "<BR>";
    }
    if (List.empty()) {
        L << "<FONT FACE=\"Verdana\" SIZE=2>";
        L << "<B>No Ahadith found in this category!</B></A>";
        L << Rule;
        L << "No Ahadith were found under this category, for the current Hadith collection. Use "
             "the \"Show Count\" feature to show which categories contain Ahadith, or select the "
             "\"Uncategorised\" category. Alternatively select another Hadith collection!";
        L << "</FONT>";
    }
    L << "</FONT>";
    L << Rule;
    L << "</TD></TR>";
    L << "</TABLE>";
    L << "</BODY>";
    return L.Text();
}

std::string BuildHadithPage(int N) {
    const THadithHelper& H = ActiveCollection();
    const std::string K = SavedSchemeHtml();
    const std::string& A = H.TextAlign();
    const std::string Number = std::to_string(N);
    const std::string Info = InfoStripStart() + H.CollectionID() + "<BR>" +
                             "<B>Hadith Collection:</B> " + H.CollectionName() + "</FONT>";

    TPageLines L;
    L << BuildPageHead("Hadith Number: " + Number, Info);
    L << "</TABLE>";
    L << "<BR><BR>";
    L << "<TABLE BORDER=0 WIDTH=100%>";
    L << "<TR><TD>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>Hadith #" + Number + ", ";
    L << "Category:</B> " + H.GetCategory(N);
    L << "</FONT>";
    L << Rule;
    const std::string Chain = H.GetNarratorChain(N);
    if (!Chain.empty()) {
        L << "<TABLE BORDER=0><TR><TD ALIGN=\"" + A + "\">";
        L << "<FONT COLOR=\"" + K + "\" " + FontTagAttributes(H.FontTag());
        L << Chain + "<BR><BR>";
        L << "</FONT>";
        L << "</TD></TR></TABLE>";
    }
    L << "<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN=\"" + A + "\">";
    L << H.FontTag();
    L << RenderVerseTags(WithQuoteLinks(H.GetHadithText(N)), AppPrefs.EnableRemoteAudio);
    L << "</FONT>";
    L << "</TD></TR></TABLE>";
    // The user's note, kept for the whole group; a hadith without one gets
    // no line at all.
    if (const std::string Note = NoteHtml(UserNotes.Note(GroupLinkKey(H.CollectionID(), N)));
        !Note.empty())
        L << Note;
    L << "<BR><BR>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>Classification of this Hadith</B>";
    L << "</FONT>";
    L << Rule;
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << ClassificationHtml(H, N, K);
    L << "</FONT></FONT>";
    L << "<BR><BR>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>Information for this Hadith</B>";
    L << "</FONT>";
    L << Rule;
    L << "<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN=\"" + A + "\">";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << InformationHtml(H, N);
    L << "</FONT>";
    L << "</TD></TR></TABLE>";
    L << Rule;
    L << "</TD></TR>";
    L << "</TABLE>";
    L << "</BODY>";
    return L.Text();
}
