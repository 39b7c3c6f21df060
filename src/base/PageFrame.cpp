// The frame every page shares: its head, colours and header table.
#include "base/PageFrame.h"

#include "base/AppGlobals.h"
#include "base/Prefs.h"

bool PrefsWindowShowing = false;

TPageLines& TPageLines::operator<<(const std::string& Line) {
    FText += Line;
    FText += "\r\n";
    return *this;
}

int PageHeadScheme() {
    return PrefsWindowShowing ? PreviewPrefs.ColorWordHL : AppPrefs.ColorWordHL;
}

std::string BuildPageHead(const std::string& Title, const std::string& Info) {
    const int S = PageHeadScheme();
    const std::string C = ColorToHtml(SchemeColour(S));
    TPageLines L;
    L << "<HEAD>";
    L << "<STYLE TYPE=\"text/css\" MEDIA=\"Screen\">";
    L << "A:link:      {color:" + C + "}";
    L << "A:active:    {color:" + C + "}";
    L << "A:visited:   {color:" + C + "}";
    L << "A:hover:     {color:" + C + "}";
    L << "</STYLE>";
    L << "</HEAD>";
    L << "<BODY BGCOLOR=\"" + ColorToHtml(PageBackground) + "\">";
    L << "<CENTER>";
    L << "<TABLE BORDER=0 WIDTH=100%>";
    L << "<TR><TD WIDTH=42 VALIGN=TOP></TD>";
    L << "<TD ALIGN=CENTER VALIGN=TOP>";
    L << BuildHeaderTable(S, Title, Info);
    L << "</TD></TR>";
    return L.Text();
}

std::string BuildHeaderTable(int Scheme, const std::string& Title, const std::string& Info) {
    // Joined piece by piece rather than through a format template: the info
    // strip carries the collection's group key and name, and a "%" there (or
    // in the title) must show as itself, never act as a format directive.
    return "<TABLE BORDER=0 WIDTH=494><TR><TD BACKGROUND=\"" + GImgURL +
           SchemeHeaderPicture(Scheme) +
           "\" ALIGN=CENTER VALIGN=CENTER HEIGHT=39><FONT FACE=\"Verdana\" SIZE=1><B>" + Title +
           "</B></TD></TR><TR><TD>" + Info + "</TD></TR></TABLE>";
}
