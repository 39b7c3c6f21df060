// Tips.
#include "windows/TipTexts.h"

#include "base/Translate.h"

// The titles and texts are only marked for translation here. TfrmTipsDlg::ShowTip translates them
// under its class context, so the context string must stay "TfrmTipsDlg" for a translation to be
// found.
TTextStoreItems TarvixTips() {
    TTextStoreItems Tips;
    // Tips are paged in the order they are added, except that each showing swaps a random tip into
    // the first place.
    Tips.Add(TX_TRANSLATE_NOOP("TfrmTipsDlg", "Double-clicking unfamilier words"),
             TX_TRANSLATE_NOOP(
                 "TfrmTipsDlg",
                 "Any Islamic and Arabic words within the text can be double-clicked to show the "
                 "Glossary and reveal their meaning."));
    // Each title is shown in quotes on one unwrapped plain-text line, 20 pixels high in bold
    // Verdana 10, so a long title is cut at the window's width.
    Tips.Add(
        TX_TRANSLATE_NOOP("TfrmTipsDlg", "Bookmarking a Glossary Word"),
        TX_TRANSLATE_NOOP(
            "TfrmTipsDlg",
            "You can bookmark any Glossary term by clicking on the \"Add Bookmark\" button (B+) "
            "while in the glossary."));
    Tips.Add(TX_TRANSLATE_NOOP("TfrmTipsDlg", "Find the proper spelling of Islamic Words"),
             TX_TRANSLATE_NOOP(
                 "TfrmTipsDlg",
                 "The Glossary has a \"Word Query\" feature which allows you to find the proper "
                 "spelling of a Word by typing it in and clicking on the \"Find Proper Spelling\" "
                 "button."));
    // The title carries a web address, but the heading label shows plain text, so it is not a
    // link.
    Tips.Add(
        TX_TRANSLATE_NOOP("TfrmTipsDlg", "Visit www.tarvix.org"),
        TX_TRANSLATE_NOOP(
            "TfrmTipsDlg",
            "You can visit the Velorin website at any time by clicking on the web address text "
            "in the top-right corner of a window. There you will find the latest news and "
            "additional Hadith Collections."));
    Tips.Add(TX_TRANSLATE_NOOP("TfrmTipsDlg", "Colour Scheme!"),
             TX_TRANSLATE_NOOP("TfrmTipsDlg",
                               "You can choose your own colour scheme for this software from the "
                               "Options->Preferences menu."));
    // The "\r\n\r\n" in a text becomes a blank line, because ShowTip passes the message through
    // DisplayText before setting it.
    Tips.Add(TX_TRANSLATE_NOOP("TfrmTipsDlg", "Multiple Languages!"),
             TX_TRANSLATE_NOOP(
                 "TfrmTipsDlg",
                 "With Tarvix you can view multiple hadith texts (called collections) in multiple "
                 "languages! - For more information use the \"Language Assistant\" to help you get "
                 "started.\r\n\r\nAdditional Hadith Collections can be downloaded from the Velorin "
                 "website and installed."));
    Tips.Add(
        TX_TRANSLATE_NOOP("TfrmTipsDlg", "Velorin Direct - Latest project news!"),
        TX_TRANSLATE_NOOP("TfrmTipsDlg",
                          "Velorin Direct brings you the latest Velorin project news and updates "
                          "info.\r\n\r\nVelorin Direct is accessible from the \"About Menu\"."));
    // The message label word-wraps in a box 112 pixels high at Verdana 10, so a text much longer
    // than this one may not fit.
    Tips.Add(
        TX_TRANSLATE_NOOP("TfrmTipsDlg", "Collections Manager"),
        TX_TRANSLATE_NOOP(
            "TfrmTipsDlg",
            "The Collections Manager is the main area of the program that allows you to install "
            "Hadith Texts (called Collections). It also also provides information about a "
            "specific Hadith collection."));
    Tips.Add(
        TX_TRANSLATE_NOOP("TfrmTipsDlg", "Hadith Counts"),
        TX_TRANSLATE_NOOP(
            "TfrmTipsDlg",
            "The main screen features Show and Hide Hadith count features. These show and hide "
            "the count of individual hadith in a particular category."));
    Tips.Add(
        TX_TRANSLATE_NOOP("TfrmTipsDlg", "Helping Hints"),
        TX_TRANSLATE_NOOP(
            "TfrmTipsDlg",
            "If \"Show Helping Hints\" option is turned on (Options->Preferences menu) then "
            "resting the cursor over buttons and text-boxes will tell you about their function."));
    // Returned by value and assigned to the dialog's tsTips->Storage, which ShuffleTips then
    // reorders.
    return Tips;
}
