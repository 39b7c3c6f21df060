// The reading session: which page a node, a number or typed text asks for.
#include "reader/ReadingSession.h"

#include "base/AppGlobals.h"
#include "base/TextUtils.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "hadith/CategoryFillers.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/PageBuilder.h"
#include "scripture/MainDocManager.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The blanks a text box trims: ASCII white space and the Unicode separators.
const std::vector<std::string>& Blanks() {
    static const std::vector<std::string> List = [] {
        std::vector<std::string> B = {" ",
                                      "\t",
                                      "\n",
                                      "\v",
                                      "\f",
                                      "\r",
                                      "\xC2\x85",
                                      "\xC2\xA0",
                                      "\xE1\x9A\x80",
                                      "\xE2\x80\xA8",
                                      "\xE2\x80\xA9",
                                      "\xE2\x80\xAF",
                                      "\xE2\x81\x9F",
                                      "\xE3\x80\x80"};
        for (char C = '\x80'; C != '\x8B'; ++C) // U+2000 to U+200A
            B.push_back(std::string("\xE2\x80") + C);
        return B;
    }();
    return List;
}

std::string Trimmed(const std::string& Text) {
    size_t First = 0, Last = Text.size();
    for (bool Cut = true; Cut && First < Last;) {
        Cut = false;
        for (const std::string& B : Blanks())
            if (Last - First >= B.size() && Text.compare(First, B.size(), B) == 0) {
                First += B.size();
                Cut = true;
                break;
            }
    }
    for (bool Cut = true; Cut && First < Last;) {
        Cut = false;
        for (const std::string& B : Blanks())
            if (Last - First >= B.size() && Text.compare(Last - B.size(), B.size(), B) == 0) {
                Last -= B.size();
                Cut = true;
                break;
            }
    }
    return Text.substr(First, Last - First);
}

// A hadith number: one to nine digits, so it always fits an int.
std::optional<int> PlainNumber(const std::string& Text) {
    if (Text.empty() || Text.size() > 9 ||
        !std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; }))
        return std::nullopt;
    return std::stoi(Text);
}

// The forms a typed reference may take, tried in order on the trimmed text.
const std::vector<std::function<std::optional<int>(const std::string&)>>& ReferenceForms() {
    static const std::vector<std::function<std::optional<int>(const std::string&)>> Forms = {
        PlainNumber,
    };
    return Forms;
}

} // namespace

THadithReferenceParse ParseHadithReference(const std::string& Text) {
    const std::string T = Trimmed(Text);
    for (const auto& Form : ReferenceForms())
        if (std::optional<int> N = Form(T))
            return {N, {}};
    if (T.empty())
        return {std::nullopt, TxTranslate("TReadingSession", "Type the number of a hadith.")};
    return {std::nullopt,
            TxArgs(TxTranslate("TReadingSession", "\"%1\" is not the number of a hadith."), {T})};
}

TPageAnswer TReadingSession::PageForNode(intptr_t Data, const std::string& CategoryPath) {
    TPageAnswer A;
    A.Kind = PageKindOfNode(Data, MainDocManager.DocumentCount());
    const std::string& Title = AppTitle;
    try {
        switch (A.Kind) {
        case TPageKind::Welcome:
            FHadithPageShown = false;
            A.Html = BuildWelcomePage();
            A.Info1 = TxArgs(TxTranslate("TReadingSession", "Welcome to Tarvix %1"), {AppVersion});
            A.Caption = Title;
            A.Info2 = TxTranslate("TReadingSession",
                                  "In the Name of Allah, Most Gracious, Most Merciful");
            A.Status = A.Info1;
            break;
        case TPageKind::HadithByNumber: {
            FHadithPageShown = true;
            // A number kept from a larger collection stays kept.
            const THadithChoice Choice =
                HadithToShow(FCurrentHadith, HadithCollManager.ActiveView());
            FShownHadith = Choice.Shown;
            A.Html = BuildHadithPage(FShownHadith);
            A.Caption = Title;
            A.Info1 = TxTranslate("TReadingSession", "Browsing Hadith Collection:");
            A.Info2 = TxTranslate("TReadingSession", "Viewing a Hadith by it's Number");
            A.Status = Choice.Status;
            A.CountsFollow = true;
            break;
        }
        case TPageKind::Document: {
            FHadithPageShown = false;
            const int Index = DocumentIndexOfNodeData(Data);
            const std::string DocTitle = MainDocManager.DocumentAt(Index).Title();
            A.Html = BuildMainDocPage(Index);
            A.Caption = Title + " - " + DocTitle;
            A.Info1 = DocTitle;
            A.Info2 = TxTranslate("TReadingSession",
                                  "In the Name of Allah, Most Gracious, Most Merciful");
            A.Status = DocTitle;
            break;
        }
        case TPageKind::Category: {
            FHadithPageShown = false;
            std::string Path = StripBracketed(CategoryPath, ">");
            Path = RemoveAll(Path, "Hadith Categories>");
            A.Caption = Title + TxArgs(TxTranslate("TReadingSession", " - Browsing Category :: %1"),
                                       {Path});
            A.Info1 = TxTranslate("TReadingSession", "Browsing Hadith Collection:");
            A.Info2 = Path;
            A.Status = TxArgs(TxTranslate("TReadingSession", "Hadith Category: %1"), {Path});
            A.CountsFollow = true;
            A.Html = BuildCategoryPage(Path);
            break;
        }
        }
    } catch (...) {
        // Handed on as it came; the window raises it where the page would show.
        A.Failure = std::current_exception();
    }
    return A;
}

TLinkPage TReadingSession::PageForLink(const std::string& Link) {
    const int N = LinkKeyNumber(Link);
    const THadithHelper* C = HadithCollManager.FindCollection(LinkKeyCollection(Link));
    if (!C)
        throw ETxError("Hadith Collection Module not Registered");
    FCurrentHadith = N;
    return {ViewKey(*C), N};
}

TPageRequest TReadingSession::ShownPage(const std::string& NodeKey) const {
    TPageRequest Page;
    if (NodeKey.empty())
        return Page;
    Page.Node = NodeKey;
    if (FHadithPageShown)
        Page.Hadith = FShownHadith;
    if (const THadithHelper* Active = HadithCollManager.ActiveView())
        Page.View = Active->CollectionName();
    return Page;
}

void TReadingSession::PageShown(const std::string& NodeKey) {
    if (!NodeKey.empty())
        FHistory.Visit(ShownPage(NodeKey));
}

std::optional<TPageRequest> TReadingSession::GoBack() {
    return FHistory.GoBack();
}

std::optional<TPageRequest> TReadingSession::GoForward() {
    return FHistory.GoForward();
}

void TReadingSession::Revisit(const TPageRequest& Page) {
    if (Page.Hadith > 0)
        FCurrentHadith = Page.Hadith;
}

TGroupPage TReadingSession::PageForGroup(const std::string& Group, int N) const {
    if (const THadithHelper* C = HadithCollManager.GroupMember(Group, 0))
        return {C->CollectionName(), N, {}};
    return {{},
            N,
            TxArgs(TxTranslate("TReadingSession",
                               "A Hadith collection you were using is no longer available, the "
                               "file may have been removed, therefore you cannot access any "
                               "Ahadith from this collection.\r\n\r\nIf you wish to restore it's "
                               "working order, please install the following Hadith "
                               "Collection(s): -\r\n\r\n%1"),
                   {Group})};
}
