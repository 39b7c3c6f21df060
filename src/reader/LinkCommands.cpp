// The link dispatcher's decision as data.
#include "reader/LinkCommands.h"

#include "base/MsgDlgTypes.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "base/Translate.h"

namespace {

// Ties an exact feature link text to the action it raises. The table is searched in order, and the
// first match ends the search.
struct TFeature {
    const char* Link;
    TLinkActionKind Kind;
};

const TFeature Features[] = {
    {"FEAT_SEARCH", TLinkActionKind::ShowSearch},
    {"FEAT_BOOKMARKS", TLinkActionKind::ShowBookmarks},
    {"FEAT_GLOSSARY", TLinkActionKind::ShowGlossary},
    {"FEAT_WORD_SPELL", TLinkActionKind::ShowWordQuery},
    {"FEAT_COLLS_MAN", TLinkActionKind::ShowCollectionsManager},
    {"FEAT_ASSISTANT", TLinkActionKind::ShowAssistant},
    {"FEAT_REMOTE_AUD", TLinkActionKind::ShowRemoteAudio},
    {"FEAT_PREFS", TLinkActionKind::ShowPrefs},
    {"FEAT_TIPS", TLinkActionKind::ShowTips},
};

} // namespace

// The URL is upper-cased first so that "ABOUT:BLANK" is removed in any letter case. For example,
// "about:blankfeat_tips" becomes "ABOUT:BLANKFEAT_TIPS" and then "FEAT_TIPS".
std::string BrowserLinkText(const std::string& Url) {
    std::string U = RemoveAll(UpperCaseAscii(Url), "ABOUT:BLANK");
    return RemoveAll(U, std::string(1, '\x01'));
}

TNavigation BrowserBeforeNavigate(const std::string& Url, bool Writing) {
    // Cancel is the inverse of Writing, so a navigation goes ahead only while a page is being
    // written.
    return {!Writing, BrowserLinkText(Url)};
}

TLinkActions ProcessLinkActions(const std::string& Link, const TLinkQueries& Queries) {
    TLinkActions Actions;
    std::string L = Link;
    // A recitation link plays and the rest of the table still sees the
    // shortened text.
    if (ContainsText("RAUDIO_", L)) {
        // From here on L lacks the prefix. A link that also holds HCOLL_ or QREFS_ adds that
        // action after the play action.
        L = RemoveAll(L, "RAUDIO_");
        Actions.push_back({TLinkActionKind::PlayVerseRef, L});
    }
    // HCOLL_ and QREFS_ links end the dispatch here, so none of the later tests can add actions to
    // them.
    if (ContainsText("HCOLL_", L)) {
        Actions.push_back({TLinkActionKind::OpenCollectionLink, L});
        return Actions;
    }
    // The link under a verse table: the report of the hadiths quoting it.
    if (ContainsText("QREFS_", L)) {
        Actions.push_back({TLinkActionKind::ShowVerseQuotes, L});
        return Actions;
    }
    // Every one of the following tests is made; more than one may act.
    if (ContainsText("MDOC_", L)) {
        // An unset IndexOfDocument query gives -1, the same as an unknown document name.
        const int Index = Queries.IndexOfDocument ? Queries.IndexOfDocument(L) : -1;
        Actions.push_back({TLinkActionKind::ShowMainDoc, L, Index});
    }
    if (Queries.IsClassificationCode && Queries.IsClassificationCode(L))
        Actions.push_back({TLinkActionKind::ShowClassificationHelp, L});
    // This link is matched with SameTextTrim, while the feature links below must equal L exactly.
    if (SameTextTrim(L, "Unclassified"))
        Actions.push_back({TLinkActionKind::ShowUnclassified, std::string()});
    for (const TFeature& F : Features)
        if (L == F.Link) {
            Actions.push_back({F.Kind, std::string()});
            break;
        }
    return Actions;
}

std::string ClassificationAnchor(const std::string& Code) {
    // Keeps the text before the first underscore, so "RR_SHIH" gives "HCLASS_RR". A code without
    // an underscore is used whole.
    const size_t Bar = Code.find('_');
    return "HCLASS_" + (Bar == std::string::npos ? Code : Code.substr(0, Bar));
}

void ShowUnclassifiedMessage() {
    ShowMsgDlg(mkInformation, MsgHeightSmall, true,
               TxTranslate("TLinkCommands", UnclassifiedHeading),
               TxTranslate("TLinkCommands", UnclassifiedText), mbsOK);
}
