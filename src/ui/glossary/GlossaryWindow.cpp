/*
 * Builds and runs the glossary window: a scheme heading, a row of look-up and navigation buttons,
 * a splitter with the term list beside the term page and a hidden spelling-query panel, and a
 * status bar. Terms, pages and spellings come from the global GlossaryHelper, whose term index is
 * used directly as the list row. A list click or key, Look Up, a term link, Back and Forward all
 * end in ShowSelectedTerm. That method loads the page, copies the term into txtTerm and, unless
 * the step comes from History, records it there. Focus in either edit picks the default button
 * that Return presses.
 */
#include "ui/glossary/GlossaryWindow.h"

#include "base/Prefs.h"
#include "base/TextUtils.h"
#include "glossary/GlossaryHelper.h"
#include "ui/controls/FormBases.h"
#include "ui/controls/MirroredPlacement.h"
#include "ui/controls/OrvButton.h"
#include "ui/controls/PageZoom.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SchemePanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"
#include "ui/scripture/OrvHTML.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Minimum window size. The window opens 144 wider and 90 taller than this, at 700 by 450.
constexpr int MinWidth = 556;
constexpr int MinHeight = 360;
constexpr int HeadingHeight = 28;
constexpr int StatusPanelWidth = 50;
// Starting width of the term list. The splitter gives the page the rest of the 700-pixel opening
// width, which is 530.
constexpr int TermListWidth = 170;

// These strings are only marked for translation here. tr() translates them where they are shown,
// under the TfrmGloss context.
const char* const InitialPrefSpellingText =
    QT_TRANSLATE_NOOP("TfrmGloss", "Type word above to find it's proper spelling!");
const char* const NotInGlossaryText =
    QT_TRANSLATE_NOOP("TfrmGloss", "Word is not in the Glossary!");
const char* const CorrectSpellingText =
    QT_TRANSLATE_NOOP("TfrmGloss", "The spelling you entered is Correct!");

QColor ToQColor(const TColour& C) {
    return QColor(C.R, C.G, C.B);
}

// Packs the colour as 0xRRGGBB for the page builder: R 0x12, G 0x34 and B 0x56 give 0x123456.
uint32_t ToRgb(const TColour& C) {
    return (static_cast<uint32_t>(C.R) << 16) | (static_cast<uint32_t>(C.G) << 8) | C.B;
}

TOrvButton* MakeButton(const char* Name, const QString& Caption, QWidget* Parent) {
    auto* Button = new TOrvButton(Caption, Parent);
    Button->setObjectName(QString::fromUtf8(Name));
    // With autoDefault off, the default button is set only through SetDefaultButton.
    Button->setAutoDefault(false);
    return Button;
}

} // namespace

void TfrmGloss::TNavWidget::SetEnabled(bool Enabled) {
    if (FWidget)
        FWidget->setEnabled(Enabled);
}

TfrmGloss::TfrmGloss(QWidget* Parent) : QWidget(Parent) {
    setObjectName("frmGloss");
    setWindowTitle(tr("Glossary"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(MinWidth, MinHeight);
    resize(MinWidth + 144, MinHeight + 90);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, Qt::black);
    setPalette(Pal);
    setAutoFillBackground(true);

    BuildControls();
    CloseOnEscape(this);

    // Made after BuildControls, which creates btnBack and btnForward. History keeps raw pointers
    // to these wrappers, which live as long as the window and are detached in the destructor.
    FBackNav = std::make_unique<TNavWidget>(btnBack);
    FForwardNav = std::make_unique<TNavWidget>(btnForward);
    History.SetButtons(FBackNav.get(), FForwardNav.get());

    // LinkColour also tints each page built in ShowSelectedTerm.
    LinkColour = SchemeColour(AppPrefs.ColorWordHL);
    Browser->SetDefFontColor(ToQColor(LinkColour));
    Browser->SetDefHotSpotColor(ToQColor(LinkColour));
}

TfrmGloss::~TfrmGloss() {
    // The buttons go with the window; the cursor must not reach them after.
    History.SetButtons(nullptr, nullptr);
}

void TfrmGloss::BuildControls() {
    auto* Root = new QVBoxLayout(this);
    Root->setContentsMargins(0, 0, 0, 0);
    Root->setSpacing(0);

    spnlName = new TSchemePanel(this, AppPrefs.ColorScheme);
    spnlName->setObjectName("spnlName");
    spnlName->setFixedHeight(HeadingHeight);
    auto* HeadLayout = new QHBoxLayout(spnlName);
    HeadLayout->setContentsMargins(8, 0, 8, 0);
    lblWinName = new QLabel(tr("Glossary of Islamic and Arabic Terms"), spnlName);
    lblWinName->setObjectName("lblWinName");
    QFont HeadFont = lblWinName->font();
    HeadFont.setBold(true);
    lblWinName->setFont(HeadFont);
    SetTextColour(lblWinName, Qt::white);
    HeadLayout->addWidget(lblWinName);
    Root->addWidget(spnlName);

    auto* TopRow = new QWidget(this);
    TopRow->setObjectName("pnlTop");
    auto* TopLayout = new QHBoxLayout(TopRow);
    TopLayout->setContentsMargins(6, 6, 6, 6);
    TopLayout->setSpacing(4);
    txtTerm = new QLineEdit(TopRow);
    txtTerm->setObjectName("txtTerm");
    txtTerm->setAccessibleName(tr("Term to look up"));
    btnLookUp = MakeButton("btnLookUp", tr("Look Up"), TopRow);
    btnBookmark = MakeButton("btnBookmark", tr("B+"), TopRow);
    btnBookmarks = MakeButton("btnBookmarks", tr("Bookmarks"), TopRow);
    btnBack = MakeButton("btnBack", ReadingArrows("<<"), TopRow);
    btnForward = MakeButton("btnForward", ReadingArrows(">>"), TopRow);
    btnWordQuery = MakeButton("btnWordQuery", tr("Word Query"), TopRow);
    btnBack->setAccessibleDescription(tr("Previous term"));
    btnForward->setAccessibleDescription(tr("Next term"));
    TopLayout->addWidget(txtTerm, 1);
    for (TOrvButton* B : {btnLookUp, btnBookmark, btnBookmarks, btnBack, btnForward, btnWordQuery})
        TopLayout->addWidget(B);
    Root->addWidget(TopRow);

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName("Splitter");
    // Neither pane can be dragged shut.
    Splitter->setChildrenCollapsible(false);
    lbxTerms = new QListWidget(Splitter);
    lbxTerms->setObjectName("lbxTerms");
    lbxTerms->setAccessibleName(lblWinName->text());
    lbxTerms->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* Right = new QWidget(Splitter);
    Right->setObjectName("pnlRight");
    auto* RightLayout = new QVBoxLayout(Right);
    RightLayout->setContentsMargins(0, 0, 0, 0);
    RightLayout->setSpacing(0);
    Browser = new TOrvHTML(Right);
    Browser->setObjectName("Browser");
    RightLayout->addWidget(Browser, 1);

    pnlWordQuery = new QWidget(Right);
    pnlWordQuery->setObjectName("pnlWordQuery");
    auto* QueryLayout = new QVBoxLayout(pnlWordQuery);
    QueryLayout->setContentsMargins(6, 6, 6, 6);
    QueryLayout->setSpacing(4);
    auto* QueryRow = new QHBoxLayout;
    txtTerm2 = new QLineEdit(pnlWordQuery);
    txtTerm2->setObjectName("txtTerm2");
    txtTerm2->setAccessibleName(tr("Word to spell"));
    btnProperSpelling = MakeButton("btnProperSpelling", tr("Find Proper Spelling"), pnlWordQuery);
    chkCloseWordQry = new QCheckBox(tr("Close Word Query"), pnlWordQuery);
    chkCloseWordQry->setObjectName("chkCloseWordQry");
    StyleDarkCheckBox(chkCloseWordQry);
    QueryRow->addWidget(txtTerm2, 1);
    QueryRow->addWidget(btnProperSpelling);
    QueryRow->addWidget(chkCloseWordQry);
    QueryLayout->addLayout(QueryRow);
    lblPrefSpelling = new QLabel(tr(InitialPrefSpellingText), pnlWordQuery);
    lblPrefSpelling->setObjectName("lblPrefSpelling");
    QFont LabelFont = lblPrefSpelling->font();
    LabelFont.setBold(true);
    lblPrefSpelling->setFont(LabelFont);
    SetTextColour(lblPrefSpelling, Qt::white);
    // With this policy the label emits customContextMenuRequested, which is handled below, in
    // place of a standard menu.
    lblPrefSpelling->setContextMenuPolicy(Qt::CustomContextMenu);
    QueryLayout->addWidget(lblPrefSpelling);
    RightLayout->addWidget(pnlWordQuery);
    // Hidden until Word Query opens it.
    pnlWordQuery->hide();

    pmnuWQuery = new QMenu(this);
    pmnuWQuery->setObjectName("pmnuWQuery");
    pmnuiCopyPrefSpelling = pmnuWQuery->addAction(tr("&Copy Preferred Spelling"));
    pmnuiCopyPrefSpelling->setObjectName("pmnuiCopyPrefSpelling");

    Splitter->addWidget(lbxTerms);
    Splitter->addWidget(Right);
    Splitter->setStretchFactor(0, 0);
    // Extra width from resizing goes to the page side, and the list keeps its width.
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({TermListWidth, MinWidth + 144 - TermListWidth});
    Root->addWidget(Splitter, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(true);
    StatusPanel = new QLabel(StatusBar);
    StatusPanel->setObjectName("StatusPanel");
    StatusPanel->setFixedWidth(StatusPanelWidth);
    SetTextColour(StatusPanel, Qt::white);
    StatusBar->addWidget(StatusPanel);
    Root->addWidget(StatusBar);

    connect(btnLookUp, &QPushButton::clicked, this, Guarded(this, &TfrmGloss::btnLookUpClick));
    connect(btnBookmark, &QPushButton::clicked, this, Guarded(this, &TfrmGloss::btnBookmarkClick));
    connect(btnBookmarks, &QPushButton::clicked, this,
            Guarded(this, &TfrmGloss::btnBookmarksClick));
    connect(btnBack, &QPushButton::clicked, this, Guarded(this, &TfrmGloss::btnBackClick));
    connect(btnForward, &QPushButton::clicked, this, Guarded(this, &TfrmGloss::btnForwardClick));
    connect(btnWordQuery, &QPushButton::clicked, this,
            Guarded(this, &TfrmGloss::btnWordQueryClick));
    connect(btnProperSpelling, &QPushButton::clicked, this,
            Guarded(this, &TfrmGloss::btnProperSpellingClick));
    connect(chkCloseWordQry, &QCheckBox::clicked, this,
            Guarded(this, &TfrmGloss::chkCloseWordQryClick));
    // The clicked item argument is dropped, and the handler reads the current row instead.
    connect(lbxTerms, &QListWidget::itemClicked, this, Guarded([this] { lbxTermsClick(); }));
    connect(pmnuiCopyPrefSpelling, &QAction::triggered, this,
            Guarded(this, &TfrmGloss::pmnuiCopyPrefSpellingClick));
    connect(lblPrefSpelling, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& At) {
                // The menu is offered only after a query that found a different spelling.
                if (FPrefSpellingPopup)
                    pmnuWQuery->popup(lblPrefSpelling->mapToGlobal(At));
            }));
    Browser->OnHotSpotClick = [this](const std::string& Target) { BrowserHotSpotClick(Target); };
    TPageZoom::Follow(Browser);
    TPageZoom::AddZoomKeys(this);

    // eventFilter watches these three controls: key releases in txtTerm, focus entering either
    // edit, and key navigation in the list.
    txtTerm->installEventFilter(this);
    txtTerm2->installEventFilter(this);
    lbxTerms->installEventFilter(this);
    // Look Up stays the default until the focus moves into the spelling box.
    SetDefaultButton(btnLookUp);
}

// ---- showing ----------------------------------------------------------------

void TfrmGloss::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // A window restored by the desktop is not a new showing.
    if (!Event->spontaneous())
        FormShow();
}

// Rebuilds the list on each showing, so it follows the helper, then displays the first term and
// records it in History.
void TfrmGloss::FormShow() {
    spnlName->SetScheme(AppPrefs.ColorScheme);
    FillTermList();
    if (lbxTerms->count() > 0)
        SelectTerm(0);
    ShowSelectedTerm(false);
}

// show() comes first, so SafeFocus finds the window visible and puts the focus in txtTerm.
void TfrmGloss::ShowGlossary() {
    show();
    raise();
    activateWindow();
    SafeFocus(txtTerm);
    SetDefaultButton(btnLookUp);
}

void TfrmGloss::ShowWordQuery() {
    show();
    raise();
    activateWindow();
    // Opens the query panel, focuses its box and makes Find Proper Spelling the default.
    btnWordQueryClick();
}

// The page already shown keeps its colours until the next term is loaded, because ShowSelectedTerm
// reads LinkColour when it builds a page.
void TfrmGloss::SetLinkColour(const TColour& Colour) {
    Browser->SetDefFontColor(ToQColor(Colour));
    Browser->SetDefHotSpotColor(ToQColor(Colour));
    LinkColour = Colour;
}

void TfrmGloss::FillTermList() {
    lbxTerms->clear();
    // Without a GlossaryHelper the list stays empty, and the look-ups below return early.
    if (!::GlossaryHelper)
        return;
    TStringList Terms;
    ::GlossaryHelper->ListTerms(Terms);
    for (const std::string& Term : Terms)
        lbxTerms->addItem(ToQString(Term));
}

void TfrmGloss::SelectTerm(int Index) {
    // An index outside the list is ignored and the selection stays as it was.
    if (Index < 0 || Index >= lbxTerms->count())
        return;
    FSelectingByCode = true;
    lbxTerms->setCurrentRow(Index);
    FSelectingByCode = false;
}

bool TfrmGloss::ShowTerm(const std::string& Word, bool ShowWindow) {
    if (!::GlossaryHelper)
        return false;
    // FindTermFlexible gives a negative index when there is no such term. Otherwise its index is
    // used as the list row.
    const int Index = ::GlossaryHelper->FindTermFlexible(Word);
    if (Index < 0)
        return false;
    if (ShowWindow) {
        // On a hidden window this show() runs FormShow first, which displays and records the first
        // term before the requested one is selected below.
        show();
        raise();
        activateWindow();
    }
    // A window that was never shown has no list yet to select the term in.
    if (lbxTerms->count() != ::GlossaryHelper->TermCount())
        FillTermList();
    SelectTerm(Index);
    ShowSelectedTerm(false);
    return true;
}

void TfrmGloss::ShowSelectedTerm(bool WithoutHistory) {
    const int Index = lbxTerms->currentRow();
    // A row of -1, meaning no selection, or a row past the helper's terms loads nothing.
    if (Index < 0 || !::GlossaryHelper || Index >= ::GlossaryHelper->TermCount())
        return;
    // The page is rebuilt from the helper each time a term is shown, with the link colour packed
    // by ToRgb.
    Browser->LoadFromString(::GlossaryHelper->BuildTermPage(Index, ToRgb(LinkColour)));
    const QString Text = lbxTerms->item(Index)->text();
    txtTerm->setText(Text);
    // Back and Forward pass true, so stepping through History does not add to it.
    if (!WithoutHistory)
        History.Add(ToStdString(Text));
}

// ---- look-up and history ------------------------------------------------------

void TfrmGloss::txtTermKeyUp() {
    FSelectingByCode = true;
    // Selects the first term that begins with the typed text without loading its page. Look Up or
    // Return then shows it.
    ListTypeAhead(txtTerm, lbxTerms);
    FSelectingByCode = false;
}

void TfrmGloss::btnBackClick() {
    // GoBack only moves History's position. ShowHistoryTerm then displays whatever term sits
    // there.
    History.GoBack();
    ShowHistoryTerm();
}

void TfrmGloss::btnForwardClick() {
    History.GoForward();
    ShowHistoryTerm();
}

void TfrmGloss::ShowHistoryTerm() {
    // A Current() below zero means History has no position, as when it is empty.
    if (!::GlossaryHelper || History.Current() < 0)
        return;
    // The stored text is looked up again, so a text that no longer finds a term is passed over.
    const int Index = ::GlossaryHelper->FindTermFlexible(History.Strings(History.Current()));
    if (Index < 0)
        return;
    if (lbxTerms->count() != ::GlossaryHelper->TermCount())
        FillTermList();
    SelectTerm(Index);
    // true keeps this step out of History.
    ShowSelectedTerm(true);
    show();
}

void TfrmGloss::btnBookmarkClick() {
    const int Index = lbxTerms->currentRow();
    if (Index < 0)
        return;
    const std::string Term = ToStdString(lbxTerms->item(Index)->text());
    // A set callback takes precedence. Otherwise the bookmarks window gets the term if it exists,
    // and with neither nothing happens.
    if (AddGlossBookmark)
        AddGlossBookmark(Term);
    else if (::BookmarksWindow)
        ::BookmarksWindow->AddGlossBookmark(Term);
}

void TfrmGloss::btnBookmarksClick() {
    if (ShowBookmarks) {
        ShowBookmarks();
    } else if (::BookmarksWindow) {
        ::BookmarksWindow->show();
        ::BookmarksWindow->raise();
        ::BookmarksWindow->activateWindow();
    }
}

void TfrmGloss::BrowserHotSpotClick(const std::string& Target) {
    // A link naming a glossary term opens that term here. Any other target goes to ProcessLink or,
    // when that is unset, to the main window.
    if (ShowTerm(Target, true))
        return;
    if (ProcessLink)
        ProcessLink(Target);
    else if (::MainWindow)
        ::MainWindow->ProcessLink(Target);
}

// ---- word spelling query ----------------------------------------------------

void TfrmGloss::SetDefaultButton(TOrvButton* Default) {
    // Passing either button makes it the only default, and passing anything else clears both.
    btnLookUp->setDefault(Default == btnLookUp);
    btnProperSpelling->setDefault(Default == btnProperSpelling);
}

void TfrmGloss::btnWordQueryClick() {
    // Unchecked each time the panel opens, so the next click on the box hides the panel again.
    chkCloseWordQry->setChecked(false);
    pnlWordQuery->show();
    SafeFocus(txtTerm2);
    // Entering the box makes its button the default; the focus event comes
    // only once the desktop has activated the window.
    if (txtTerm2->isVisible())
        SetDefaultButton(btnProperSpelling);
}

void TfrmGloss::chkCloseWordQryClick() {
    if (chkCloseWordQry->isChecked())
        pnlWordQuery->hide();
    SetDefaultButton(btnLookUp);
}

void TfrmGloss::btnProperSpellingClick() {
    if (!::GlossaryHelper)
        return;
    // Blanks around the word are trimmed, and an empty word does nothing.
    const std::string Word = TrimText(ToStdString(txtTerm2->text()));
    if (Word.empty())
        return;
    const std::string Spelling = ::GlossaryHelper->ProperSpelling(Word, false).Spelling;
    // There are three outcomes. A different preferred spelling goes into the label, its term is
    // opened and the label's menu is turned on. A word that matches no term reports that it is not
    // in the glossary and turns the menu off. A word spelt as the glossary spells it is confirmed
    // and its term opened, with the menu setting left as it was.
    if (Spelling != Word) {
        lblPrefSpelling->setText(ToQString(Spelling));
        ShowTerm(Spelling, true);
        ShowSelectedTerm(true);
        FPrefSpellingPopup = true;
        PrefSpellingConfirmed = false;
    } else if (::GlossaryHelper->FindTermFlexible(Word) == -1) {
        lblPrefSpelling->setText(tr(NotInGlossaryText));
        FPrefSpellingPopup = false;
        PrefSpellingConfirmed = false;
    } else {
        lblPrefSpelling->setText(tr(CorrectSpellingText));
        PrefSpellingConfirmed = true;
        ShowTerm(Word, true);
    }
}

void TfrmGloss::pmnuiCopyPrefSpellingClick() {
    QClipboard* Clipboard = QGuiApplication::clipboard();
    if (!Clipboard)
        return;
    // When confirmed, the term in txtTerm, which ShowTerm filled, is copied. Otherwise the label's
    // text is copied.
    Clipboard->setText(PrefSpellingConfirmed ? txtTerm->text() : lblPrefSpelling->text());
}

// ---- keys and focus -------------------------------------------------------------

void TfrmGloss::keyPressEvent(QKeyEvent* Event) {
    // Return in any control of the window presses its default button.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        // The spelling button wins only while its panel shows. Return is accepted even when
        // neither button is default, so it goes no further.
        if (btnProperSpelling->isDefault() && pnlWordQuery->isVisible())
            btnProperSpelling->click();
        else if (btnLookUp->isDefault())
            btnLookUp->click();
        Event->accept();
        return;
    }
    // All other keys take the normal path.
    QWidget::keyPressEvent(Event);
}

bool TfrmGloss::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == txtTerm) {
        if (Event->type() == QEvent::KeyRelease)
            txtTermKeyUp();
        else if (Event->type() == QEvent::FocusIn)
            SetDefaultButton(btnLookUp);
    } else if (Watched == txtTerm2) {
        if (Event->type() == QEvent::FocusIn)
            SetDefaultButton(btnProperSpelling);
    } else if (Watched == lbxTerms) {
        // A selection moved with the keys shows its term, as a click does.
        // Only key events may be taken as QKeyEvent.
        const bool IsKey = Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease;
        // Auto-repeated keys are ignored. Holding Down from row 3 to row 7 records row 3 at the
        // first press, then loads the page once, for row 7, on release.
        const bool Repeat = IsKey && static_cast<QKeyEvent*>(Event)->isAutoRepeat();
        if (Event->type() == QEvent::KeyPress && !Repeat) {
            FKeyRow = lbxTerms->currentRow();
        } else if (Event->type() == QEvent::KeyRelease && !Repeat) {
            // A release that left the row unchanged loads nothing.
            if (lbxTerms->currentRow() >= 0 && lbxTerms->currentRow() != FKeyRow)
                lbxTermsClick();
            FKeyRow = lbxTerms->currentRow();
        }
    }
    // The base result is returned, so the filter only watches and each event still reaches its
    // control.
    return QWidget::eventFilter(Watched, Event);
}
