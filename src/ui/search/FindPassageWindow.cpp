/*
 * A modal dialog for finding a hadith from a typed passage: TPassageFinder searches every
 * installed plain-text collection, and the hits are kept in FHits, counted in lblFound and shown
 * as a report page in Browser. The search runs on the UI thread, but the finder's Stopped callback
 * processes events, so the window stays live while it works. Hiding the window sets FStopped,
 * which ends the search and leaves the label and page untouched. A clicked report link is turned
 * into a collection link by ReportLinkTarget and passed to OpenCollectionLink, and then the window
 * closes.
 */
#include "ui/search/FindPassageWindow.h"

#include "base/Prefs.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "search/PassageReport.h"
#include "search/SearchReport.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/OrvWebBrowser.h"
#include "ui/controls/PageZoom.h"
#include "ui/controls/QtText.h"
#include "ui/controls/ReaderNotice.h"
#include "ui/controls/SlotGuard.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmFindPassage::TfrmFindPassage(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmFindPassage"));
    setWindowTitle(tr("Find a Hadith from Its Text"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(640, 560);

    auto* Layout = new QVBoxLayout(this);
    auto* Prompt = new QLabel(
        tr("Paste or type a passage of a hadith, in any language of your collections. Vowel marks "
           "are not needed, and some words may be missing or different."),
        this);
    Prompt->setWordWrap(true);
    Layout->addWidget(Prompt);
    txtPassage = new QPlainTextEdit(this);
    txtPassage->setObjectName(QStringLiteral("txtPassage"));
    txtPassage->setAccessibleName(tr("Passage"));
    // Tab moves focus out of the box instead of typing a tab character.
    txtPassage->setTabChangesFocus(true);
    txtPassage->setFixedHeight(90);
    Prompt->setBuddy(txtPassage);
    Layout->addWidget(txtPassage);

    auto* Row = new QHBoxLayout;
    btnFind = new TOrvButton(tr("&Find"), this);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setToolTip(
        tr("Find the hadiths that hold the passage in every installed collection."));
    btnFind->setDefault(true);
    connect(btnFind, &QPushButton::clicked, this, Guarded([this] { btnFindClick(); }));
    Row->addWidget(btnFind);
    lblFound = new QLabel(this);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    Row->addWidget(lblFound, 1);
    Layout->addLayout(Row);

    Browser = new TOrvWebBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setAccessibleName(tr("Hadiths found"));
    Layout->addWidget(Browser, 1);
    connect(Browser, &TOrvWebBrowser::LinkClicked, this, Guarded([this](const QString& Target) {
                // A target that ReportLinkTarget does not take gives an empty string; that click
                // is ignored and the window stays open.
                const std::string Link = ReportLinkTarget(Target.toStdString());
                if (Link.empty())
                    return;
                if (OpenCollectionLink)
                    OpenCollectionLink(Link);
                close();
            }));
    TPageZoom::Follow(Browser);

    btnClose = new TOrvButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Close is never made the default button when it has focus, so Return keeps going to Find.
    btnClose->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    auto* Bottom = new QHBoxLayout;
    Bottom->addStretch(1);
    Bottom->addWidget(btnClose);
    Layout->addLayout(Bottom);
}

void TfrmFindPassage::ShowFindPassage() {
    // The box gets focus whether or not the window is open; a window already shown is not given a
    // second exec().
    txtPassage->setFocus(Qt::OtherFocusReason);
    if (!isVisible())
        exec();
}

void TfrmFindPassage::btnFindClick() {
    // A second click can arrive through the events processed during a search; it returns here
    // instead of starting a nested search.
    if (FFinding)
        return;
    const std::string Passage = ToStdString(txtPassage->toPlainText());
    // A passage with no words gets a prompt and never reaches the finder or the busy state.
    if (PassageWords(Passage).empty()) {
        lblFound->setText(tr("Type or paste a passage first."));
        return;
    }
    FFinding = true;
    FStopped = false;
    btnFind->setEnabled(false);
    lblFound->setText(tr("Searching..."));
    if (SetBusyState)
        SetBusyState(bsWorking);
    // The destructor runs on every way out below, including an exception from the finder, so Find
    // is enabled again, the busy state goes back to idle and FFinding is cleared.
    struct TRestore {
        TfrmFindPassage* Window;
        ~TRestore() {
            Window->btnFind->setEnabled(true);
            if (Window->SetBusyState)
                Window->SetBusyState(bsIdle);
            Window->FFinding = false;
        }
    } Restore{this};

    std::vector<const THadithHelper*> Collections;
    // Only plain-text collections are passed; the pointers belong to HadithCollManager.
    for (int I = 0; I < HadithCollManager.CollectionCount(); ++I)
        if (HadithCollManager.CollectionAt(I)->IsPlainText())
            Collections.push_back(HadithCollManager.CollectionAt(I));
    TPassageFinder Finder;
    Finder.Candidates = Candidates;
    // The window stays responsive; closing it ends the search.
    Finder.Stopped = [this] {
        // Each check lets queued events run; a click on Close hides the window, hideEvent sets
        // FStopped, and this check returns true.
        QCoreApplication::processEvents();
        return FStopped;
    };
    FHits = Finder.Find(Collections, Passage);
    // FHits already holds what Find returned, but a stopped search leaves "Searching..." and the
    // old page on show.
    if (FStopped)
        return;
    const int Count = static_cast<int>(FHits.size());
    // The count picks the wording: 0 gives "No hadith holds this passage.", 1 gives "1 hadith
    // found", 7 gives "7 hadiths found, the closest first".
    const QString Said = Count == 0   ? tr("No hadith holds this passage.")
                         : Count == 1 ? tr("1 hadith found")
                                      : tr("%1 hadiths found, the closest first").arg(Count);
    lblFound->setText(Said);
    Browser->LoadHtml(LinesToText(BuildPassageReportLines(FHits, Passage)));
    // The label's text is also spoken to a screen reader.
    AnnounceToReader(this, Said);
}

void TfrmFindPassage::hideEvent(QHideEvent* Event) {
    // Set on every hide, whether by Close, the title bar or a followed link; the finder's Stopped
    // callback returns this flag.
    FStopped = true;
    QDialog::hideEvent(Event);
}
