// The page templates of the main window.
#include "reader/PageBuilder.h"

#include "base/AppGlobals.h"
#include "base/HtmlHelpers.h"
#include "base/PageFrame.h"
#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "data/TextFormats.h"
#include "data/WorkAhead.h"
#include "hadith/Classification.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "hadith/HadithLabel.h"
#include "notes/HadithNotes.h"
#include "reader/SideBySide.h"
#include "scripture/MainDocManager.h"
#include "scripture/VerseQuoteLinks.h"
#include "scripture/VerseTags.h"

#include <exception>
#include <memory>
#include <vector>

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
    return "<BR><FONT FACE=\"Verdana\" SIZE=1><B>" + TxTranslate("TPageBuilder", "Hadith Group:") +
           "</B> ";
}

using TColumns = std::vector<const THadithHelper*>;

// The opening of the cell of collection C, one of Count columns.
std::string ColumnCell(const THadithHelper& C, size_t Count) {
    return "<TD WIDTH=" + ColumnWidth(Count) + " VALIGN=TOP ALIGN=\"" + C.TextAlign() + "\">";
}

const std::string ColumnsTable = "<TABLE BORDER=0 WIDTH=100% CELLPADDING=6><TR>";

// The row of collection names over the columns, each a link to hadith N of
// that collection (none when N is 0).
void AddColumnCaptions(TPageLines& L, const TColumns& Columns, int N, const std::string& K) {
    L << ColumnsTable;
    for (const THadithHelper* C : Columns) {
        std::string Name = "<FONT COLOR=\"" + K + "\"><B>" + C->CollectionName() + "</B></FONT>";
        if (N > 0)
            Name = "<A HREF=\"" + CollectionLinkKey(C->CollectionName(), N) + "\">" + Name + "</A>";
        L << ColumnCell(*C, Columns.size()) + "<FONT FACE=\"Verdana\" SIZE=1>" + Name +
                 "</FONT></TD>";
    }
    L << "</TR></TABLE>";
}

// One row of the category page: hadith N's text in each column.
void AddCategoryRow(TPageLines& L, const TColumns& Columns, const std::vector<TColumnHadith>& Row,
                    bool WithAudio) {
    L << ColumnsTable;
    for (size_t I = 0; I < Columns.size(); ++I) {
        const THadithHelper& C = *Columns[I];
        L << ColumnCell(C, Columns.size());
        if (Row[I].Missing) {
            L << Row[I].Notice;
        } else {
            L << C.FontTag();
            L << RenderVerseTags(WithQuoteLinks(Row[I].Text), WithAudio);
            L << "</FONT>";
        }
        L << "</TD>";
    }
    L << "</TR></TABLE>";
}

// The columns of the hadiths Numbers lists, row by row, deciphered ahead on
// worker threads while the page is written: the page has each text of every
// language to decipher.
class TRowsAhead {
public:
    using TRow = std::vector<TColumnHadith>;
    TRowsAhead(const TColumns& Columns, std::vector<int> Numbers)
        : FColumns(Columns), FNumbers(std::move(Numbers)),
          FAhead(0, static_cast<int>(FNumbers.size()) - 1, 8,
                 [this](int First, size_t Count, TWorkAhead<TRow>::TItem* Out) {
                     Fill(First, Count, Out);
                 }) {}
    TRow Take() {
        TWorkAhead<TRow>::TItem Item = FAhead.Take();
        if (Item.Error)
            std::rethrow_exception(Item.Error);
        return std::move(Item.Value);
    }

private:
    void Fill(int First, size_t Count, TWorkAhead<TRow>::TItem* Out) const {
        std::vector<TColumnHadith> Column(Count);
        for (size_t I = 0; I < Count; ++I)
            Out[I].Value.resize(FColumns.size());
        for (size_t C = 0; C < FColumns.size(); ++C) {
            ColumnHadiths(*FColumns[C], FNumbers.data() + First, Count, Column.data());
            for (size_t I = 0; I < Count; ++I)
                Out[I].Value[C] = std::move(Column[I]);
        }
    }

    const TColumns& FColumns;
    const std::vector<int> FNumbers;
    TWorkAhead<TRow> FAhead; // last: its workers read the members above
};

// A row of cells, one a column, each holding what Cell gives for its
// collection (nothing for a collection without the hadith).
template <class F>
void AddColumnsRow(TPageLines& L, const TColumns& Columns, const std::vector<TColumnHadith>& Row,
                   F Cell) {
    L << ColumnsTable;
    for (size_t I = 0; I < Columns.size(); ++I) {
        L << ColumnCell(*Columns[I], Columns.size());
        if (!Row[I].Missing) {
            L << "<FONT FACE=\"Verdana\" SIZE=2>";
            L << Cell(*Columns[I]);
            L << "</FONT>";
        }
        L << "</TD>";
    }
    L << "</TR></TABLE>";
}

// The head of a hadith's page down to the rule under its number and
// category, alone or with the group's languages beside it.
void AddHadithPageTop(TPageLines& L, const THadithHelper& H, int N) {
    const std::string Info = InfoStripStart() + H.CollectionID() + "<BR>" + "<B>" +
                             TxTranslate("TPageBuilder", "Hadith Collection:") + "</B> " +
                             H.CollectionName() + "</FONT>";
    L << BuildPageHead(
        TxArgs(TxTranslate("TPageBuilder", "Hadith Number: %1"), {std::to_string(N)}), Info);
    L << "</TABLE>";
    L << "<BR><BR>";
    L << "<TABLE BORDER=0 WIDTH=100%>";
    L << "<TR><TD>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>" + HadithLabel(N, THadithLabelForm::Headed) + ", ";
    L << TxTranslate("TPageBuilder", "Category:") + "</B> " + H.GetCategory(N);
    L << "</FONT>";
    L << Rule;
}

// The user's note, kept for the whole group (a hadith without one gets no
// line at all), then the heading of the classification.
void AddNoteAndClassificationHead(TPageLines& L, const THadithHelper& H, int N) {
    if (const std::string Note = NoteHtml(UserNotes.Note(GroupLinkKey(H.CollectionID(), N)));
        !Note.empty())
        L << Note;
    L << "<BR><BR>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>" + TxTranslate("TPageBuilder", "Classification of this Hadith") + "</B>";
    L << "</FONT>";
    L << Rule;
}

// A hadith carries references beyond its own number when one of them says
// something else than the number; only then is the block shown.
bool HasOtherReferences(const THadithHelper& C, int N) {
    const std::string Own = std::to_string(N);
    for (const THadithReference& R : C.Citations().ReferencesOf(N))
        if (R.Label != Own)
            return true;
    return false;
}

// "<B>Name:</B> value" lines of the References or Grades block, in the
// collection's direction as its information is; empty when there are none.
template <class TItems, class F>
std::string CitationLines(const THadithHelper& C, const TItems& Items, F NameAndValue) {
    std::string Html;
    for (const auto& Item : Items) {
        const auto [Name, Value] = NameAndValue(Item);
        if (!Html.empty())
            Html += "<BR>";
        Html += "<B>" + HtmlEscape(Name) + ":</B> " + HtmlEscape(Value);
    }
    if (!Html.empty() && C.RightToLeftInfo())
        Html = "<BDO DIR=RTL>" + Html + "</BDO>";
    return Html;
}

std::string ReferencesHtml(const THadithHelper& C, int N) {
    if (!HasOtherReferences(C, N))
        return std::string();
    return CitationLines(C, C.Citations().ReferencesOf(N), [](const THadithReference& R) {
        return std::pair<const std::string&, const std::string&>(R.Scheme, R.Label);
    });
}

std::string GradesHtml(const THadithHelper& C, int N) {
    return CitationLines(C, C.Citations().GradesOf(N), [](const THadithGrade& G) {
        return std::pair<const std::string&, const std::string&>(G.Grader, G.Grade);
    });
}

// Heading is marked for the translators where it is written.
void AddBlockHeading(TPageLines& L, const char* Heading) {
    L << "<BR><BR>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>" + TxTranslate("TPageBuilder", Heading) + "</B>";
    L << "</FONT>";
    L << Rule;
}

// The References and Grades blocks under the information of a hadith's
// own page; nothing at all for a hadith without them.
void AddCitationBlocks(TPageLines& L, const THadithHelper& H, int N) {
    const std::pair<const char*, std::string> Blocks[] = {
        {TX_TRANSLATE_NOOP("TPageBuilder", "References"), ReferencesHtml(H, N)},
        {TX_TRANSLATE_NOOP("TPageBuilder", "Grades"), GradesHtml(H, N)}};
    for (const auto& [Heading, Html] : Blocks) {
        if (Html.empty())
            continue;
        AddBlockHeading(L, Heading);
        L << "<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN=\"" + H.TextAlign() + "\">";
        L << "<FONT FACE=\"Verdana\" SIZE=2>";
        L << Html;
        L << "</FONT>";
        L << "</TD></TR></TABLE>";
    }
}

// The same blocks beside each other, one cell a column, when any column
// has them.
void AddColumnCitationBlocks(TPageLines& L, const TColumns& Columns,
                             const std::vector<TColumnHadith>& Row, int N) {
    using THtmlOf = std::string (*)(const THadithHelper&, int);
    const std::pair<const char*, THtmlOf> Blocks[] = {
        {TX_TRANSLATE_NOOP("TPageBuilder", "References"), ReferencesHtml},
        {TX_TRANSLATE_NOOP("TPageBuilder", "Grades"), GradesHtml}};
    for (const auto& Block : Blocks) {
        const char* Heading = Block.first;
        const THtmlOf HtmlOf = Block.second; // a structured binding cannot be captured
        bool Any = false;
        for (size_t I = 0; I < Columns.size(); ++I)
            Any = Any || (!Row[I].Missing && !HtmlOf(*Columns[I], N).empty());
        if (!Any)
            continue;
        AddBlockHeading(L, Heading);
        AddColumnsRow(L, Columns, Row, [&](const THadithHelper& C) { return HtmlOf(C, N); });
    }
}

std::string SideBySideHadithPage(const THadithHelper& H, const TColumns& Columns, int N) {
    const std::string K = SavedSchemeHtml();
    const bool WithAudio = AppPrefs.EnableRemoteAudio;

    TPageLines L;
    AddHadithPageTop(L, H, N);
    AddColumnCaptions(L, Columns, N, K);
    std::vector<TColumnHadith> Row;
    for (const THadithHelper* C : Columns)
        Row.push_back(ColumnHadith(*C, N, true));
    L << ColumnsTable;
    for (size_t I = 0; I < Columns.size(); ++I) {
        const THadithHelper* C = Columns[I];
        const TColumnHadith& Column = Row[I];
        L << ColumnCell(*C, Columns.size());
        if (Column.Missing) {
            L << Column.Notice;
        } else {
            if (!Column.Chain.empty()) {
                L << "<FONT COLOR=\"" + K + "\" " + FontTagAttributes(C->FontTag());
                L << Column.Chain + "<BR><BR>";
                L << "</FONT>";
            }
            L << C->FontTag();
            L << RenderVerseTags(WithQuoteLinks(Column.Text), WithAudio);
            L << "</FONT>";
        }
        L << "</TD>";
    }
    L << "</TR></TABLE>";
    // One note for the whole group, under every column.
    AddNoteAndClassificationHead(L, H, N);
    AddColumnsRow(L, Columns, Row,
                  [&](const THadithHelper& C) { return ClassificationHtml(C, N, K); });
    L << "<BR>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>" + TxTranslate("TPageBuilder", "Information for this Hadith") + "</B>";
    L << "</FONT>";
    L << Rule;
    AddColumnsRow(L, Columns, Row, [&](const THadithHelper& C) { return InformationHtml(C, N); });
    AddColumnCitationBlocks(L, Columns, Row, N);
    L << Rule;
    L << "</TD></TR>";
    L << "</TABLE>";
    L << "</BODY>";
    return L.Text();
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
    L << "<B>" + TxTranslate("TPageBuilder", "Tarvix, a reader of hadith collections") +
             "</B><BR>"
             "<A HREF=\"FEAT_TIPS\">" +
             TxTranslate("TPageBuilder", "Tips for getting started") + "</A>";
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
    const std::string Info = InfoStripStart() + H.CollectionID() + "<BR>" + "<B>" +
                             TxTranslate("TPageBuilder", "Item Count:") + "</B> " +
                             std::to_string(List.size()) + "<BR>" + "<B>" +
                             TxTranslate("TPageBuilder", "Hadith Collection:") + "</B> " +
                             H.CollectionName() + "</FONT>";
    const std::string K = SavedSchemeHtml();
    const bool WithAudio = AppPrefs.EnableRemoteAudio;
    const TColumns Columns = List.empty() ? TColumns() : SideBySideColumns(H);

    TPageLines L;
    L << BuildPageHead(Category, Info);
    L << "</TABLE>";
    L << "<BR><BR>";
    L << "<TABLE BORDER=0 WIDTH=100%>";
    L << "<TR><TD>";
    std::unique_ptr<TRowsAhead> Rows;
    if (!Columns.empty()) {
        AddColumnCaptions(L, Columns, 0, K);
        std::vector<int> Numbers;
        for (const std::string& Entry : List)
            Numbers.push_back(LinkKeyNumber(Entry));
        Rows = std::make_unique<TRowsAhead>(Columns, std::move(Numbers));
    }
    L << H.FontTag();
    for (const std::string& Entry : List) {
        const int N = LinkKeyNumber(Entry);
        L << "<BR><A HREF=\"" + CollectionLinkKey(H.CollectionName(), N) + "\">";
        L << "<FONT COLOR=\"" + K + "\">";
        L << "<FONT FACE=\"Verdana\" SIZE=2>";
        L << "<B>" + HadithLabel(N, THadithLabelForm::Headed) + "</B></FONT></A>";
        L << Rule;
        L << "</FONT>";
        // Each hadith its own table: the view can show the top of a long
        // page before it has read the rest.
        if (Rows) {
            AddCategoryRow(L, Columns, Rows->Take(), WithAudio);
            L << "<BR>";
            continue;
        }
        L << "<TABLE BORDER=0><TR><TD ALIGN=\"" + H.TextAlign() + "\">";
        L << H.FontTag();
        L << RenderVerseTags(WithQuoteLinks(H.GetHadithText(N)), WithAudio);
        L << "</FONT>";
        L << "</TD></TR></TABLE>";
        L << "<BR>";
    }
    if (List.empty()) {
        L << "<FONT FACE=\"Verdana\" SIZE=2>";
        L << "<B>" + TxTranslate("TPageBuilder", "No Ahadith found in this category!") + "</B></A>";
        L << Rule;
        L << TxTranslate("TPageBuilder",
                         "No Ahadith were found under this category, for the current Hadith "
                         "collection. Use the \"Show Count\" feature to show which categories "
                         "contain Ahadith, or select the \"Uncategorised\" category. "
                         "Alternatively select another Hadith collection!");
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
    if (const TColumns Columns = SideBySideColumns(H); !Columns.empty()) {
        // N must be one of the Active View's hadiths, as on its own page.
        H.GetHadithRecord(N);
        return SideBySideHadithPage(H, Columns, N);
    }
    const std::string K = SavedSchemeHtml();
    const std::string& A = H.TextAlign();

    TPageLines L;
    AddHadithPageTop(L, H, N);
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
    AddNoteAndClassificationHead(L, H, N);
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << ClassificationHtml(H, N, K);
    L << "</FONT></FONT>";
    L << "<BR><BR>";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << "<B>" + TxTranslate("TPageBuilder", "Information for this Hadith") + "</B>";
    L << "</FONT>";
    L << Rule;
    L << "<TABLE BORDER=0 WIDTH=100%><TR><TD ALIGN=\"" + A + "\">";
    L << "<FONT FACE=\"Verdana\" SIZE=2>";
    L << InformationHtml(H, N);
    L << "</FONT>";
    L << "</TD></TR></TABLE>";
    AddCitationBlocks(L, H, N);
    L << Rule;
    L << "</TD></TR>";
    L << "</TABLE>";
    L << "</BODY>";
    return L.Text();
}
