// A reading session of the main window: the page on show and the hadith it
// shows, decided without a screen. The window hands over a tree node, a
// hadith number or typed text and shows the answer it gets back.
#pragma once

#include "reader/PageHistory.h"
#include "reader/ReaderModel.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

// What typed text names: a hadith number, or why it names none.
struct THadithReferenceParse {
    std::optional<int> Number;
    std::string Message; // set when Number is not
};

// Typed text as a hadith reference. One table of forms; today the only form
// is a number of up to nine digits, blanks around it allowed.
THadithReferenceParse ParseHadithReference(const std::string& Text);

// The next page as data: what the window puts in its page view, title,
// heading captions and status line.
struct TPageAnswer {
    TPageKind Kind = TPageKind::Welcome;
    std::string Html;
    std::string Caption; // the window's title
    std::string Info1;   // lblInfo1
    std::string Info2;   // lblInfo2
    std::string Status;
    // The category counts follow the page when the reader wants them shown
    // automatically.
    bool CountsFollow = false;
    // The page could not be built; the window reports it where the page
    // would have been shown (a category's captions are already set then).
    std::exception_ptr Failure;
};

// Where a link to one collection's hadith leads: the Active View to choose
// (its view key) and the hadith to show in it.
struct TLinkPage {
    std::string View;
    int Hadith = 0;
};

// Where a link to a group's hadith leads: the name of the group's first
// collection to make the Active View, or the message that says the group
// has no collection left.
struct TGroupPage {
    std::string View;
    int Hadith = 0;
    std::string Message;
};

class TReadingSession {
public:
    // The page of a tree node with Data; CategoryPath is the node's path of
    // captions joined by '>', as the tree shows them.
    TPageAnswer PageForNode(intptr_t Data, const std::string& CategoryPath);

    // The page a collection link ("HCOLL_" key) opens; the hadith becomes
    // the one to show. ETxError when its collection is not registered.
    TLinkPage PageForLink(const std::string& Link);

    // The page a group link (a bookmark's "HGROUP_" key) opens. The hadith
    // is not yet the one to show: the view changes first.
    TGroupPage PageForGroup(const std::string& Group, int N) const;

    // The hadith the next by-number page is to show (kept when the Active
    // View has fewer hadiths, for a later, larger view).
    int CurrentHadith() const { return FCurrentHadith; }
    void SetCurrentHadith(int N) { FCurrentHadith = N; }
    // The hadith the hadith page shows: CurrentHadith, or the Active View's
    // nearest one when CurrentHadith lies outside it.
    int ShownHadith() const { return FShownHadith; }
    // Whether the page on show is a hadith's.
    bool HadithPageShown() const { return FHadithPageShown; }

    // The page on show as a history entry, given its node's key (empty:
    // no node, and no entry).
    TPageRequest ShownPage(const std::string& NodeKey) const;
    // A page was shown: the history takes it as the current one.
    void PageShown(const std::string& NodeKey);
    // Back or Forward: one step and the entry to show; nothing at either end.
    std::optional<TPageRequest> GoBack();
    std::optional<TPageRequest> GoForward();
    // An entry of the history is shown again: its hadith, when it has one,
    // becomes the one to show.
    void Revisit(const TPageRequest& Page);

    // The pages opened, for Back and Forward.
    TPageHistory& History() { return FHistory; }
    const TPageHistory& History() const { return FHistory; }

private:
    int FCurrentHadith = 1;
    int FShownHadith = 1;
    bool FHadithPageShown = false;
    TPageHistory FHistory;
};
