// The main window's Back and Forward over the pages the reader opened (the
// View menu's items, Alt+Left and Alt+Right, the mouse's back and forward
// buttons) and the key to the jump box. The history itself is the core's
// TPageHistory: the window hands it each page it shows and shows the page
// it is handed back.
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "ui/app/MainWindow.h"
#include "ui/controls/SlotGuard.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The mouse's back and forward buttons anywhere over the main window, the
// page view included (its own handling would take them otherwise).
class THistoryButtons : public QObject {
public:
    explicit THistoryButtons(TfrmMain* Owner) : QObject(Owner), FOwner(Owner) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type Type = Event->type();
        if (Type != QEvent::MouseButtonPress && Type != QEvent::MouseButtonRelease &&
            Type != QEvent::MouseButtonDblClick)
            return false;
        const Qt::MouseButton Button = static_cast<QMouseEvent*>(Event)->button();
        if (Button != Qt::BackButton && Button != Qt::ForwardButton)
            return false;
        auto* Widget = qobject_cast<QWidget*>(Watched);
        if (!Widget || Widget->window() != FOwner)
            return false;
        if (Type == QEvent::MouseButtonPress) {
            if (Button == Qt::BackButton)
                Guarded(FOwner, &TfrmMain::GoBack)();
            else
                Guarded(FOwner, &TfrmMain::GoForward)();
        }
        return true;
    }

private:
    TfrmMain* FOwner;
};

} // namespace

TfrmMain::TPageVisit::TPageVisit(TfrmMain& Owner) : FOwner(Owner) {
    FOwner.Reading.BeginStep();
}

TfrmMain::TPageVisit::~TPageVisit() {
    if (FOwner.Reading.EndStep())
        FOwner.UpdateHistoryCommands();
}

void TfrmMain::BuildNavigationControls() {
    mnuiBack = new QAction(tr("&Back"), mnuView);
    mnuiBack->setObjectName("mnuiBack");
    // Back points the way the reader came from: to the right in a
    // right-to-left language.
    const bool Rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    const Qt::Key Behind = Rtl ? Qt::Key_Right : Qt::Key_Left;
    const Qt::Key Ahead = Rtl ? Qt::Key_Left : Qt::Key_Right;
    mnuiBack->setShortcuts({QKeySequence(Qt::ALT | Behind), QKeySequence(Qt::Key_Back)});
    mnuiForward = new QAction(tr("&Forward"), mnuView);
    mnuiForward->setObjectName("mnuiForward");
    mnuiForward->setShortcuts({QKeySequence(Qt::ALT | Ahead), QKeySequence(Qt::Key_Forward)});
    mnuiJump = new QAction(tr("&Jump to Hadith"), mnuView);
    mnuiJump->setObjectName("mnuiJump");
    mnuiJump->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    const QList<QAction*> Zoom = mnuView->actions();
    QAction* Before = Zoom.isEmpty() ? nullptr : Zoom.front();
    mnuView->insertActions(Before, {mnuiBack, mnuiForward, mnuiJump});
    if (Before)
        mnuView->insertSeparator(Before);
    connect(mnuiBack, &QAction::triggered, this, Guarded(this, &TfrmMain::GoBack));
    connect(mnuiForward, &QAction::triggered, this, Guarded(this, &TfrmMain::GoForward));
    connect(mnuiJump, &QAction::triggered, this, Guarded(this, &TfrmMain::FocusJumpBox));
    new THistoryButtons(this);
    UpdateHistoryCommands();
    MarkKeyboardFocus();
}

void TfrmMain::MarkKeyboardFocus() {
    // The Active View list is drawn from its style sheet; the desktop
    // style's focus mark there only darkens its outline, which the dark
    // panel swallows. A focused list gets a frame in the light blue of the
    // web address, which stands out from the dark panel (about 7:1).
    cbxHColls->setStyleSheet(cbxHColls->styleSheet() +
                             " QComboBox:focus { border: 2px solid rgb(91,173,255); }");
}

void TfrmMain::PageShown() {
    if (Reading.PageShown())
        UpdateHistoryCommands();
}

bool TfrmMain::ShowPageRequest(const TPageRequest& Page) {
    TTreeNodeRef Node = TreeNode(Reading.NodeOfKey(Page.Node));
    if (!Node)
        return false;
    const TPageVisit Visit(*this);
    if (pagesMain->currentWidget() != tabHadith)
        pagesMain->setCurrentWidget(tabHadith);
    Reading.Revisit(Page);
    ConnectTreeChange(false);
    trvHadithCat->Select(Node);
    ConnectTreeChange(true);
    const THadithHelper* Active = HadithCollManager.ActiveView();
    if (!Page.View.empty() && Active && Active->CollectionName() != Page.View &&
        HadithCollManager.FindCollection(Page.View))
        ChangeActiveView(Page.View); // shows the page in that view
    else
        ShowCurrentPage();
    return true;
}

void TfrmMain::GoBack() {
    // A step asked for while a page is being built waits for none: it is dropped.
    if (FBusyIcon == 2)
        return;
    Reading.StepBack([this](const TPageRequest& Page) { return ShowPageRequest(Page); });
    UpdateHistoryCommands();
}

void TfrmMain::GoForward() {
    if (FBusyIcon == 2)
        return;
    Reading.StepForward([this](const TPageRequest& Page) { return ShowPageRequest(Page); });
    UpdateHistoryCommands();
}

void TfrmMain::UpdateHistoryCommands() {
    mnuiBack->setEnabled(Reading.History().CanGoBack());
    mnuiForward->setEnabled(Reading.History().CanGoForward());
}

void TfrmMain::FocusJumpBox() {
    if (pagesMain->currentWidget() != tabHadith) {
        pagesMain->setCurrentWidget(tabHadith);
        UpdateCommands();
    }
    if (!spnHadithNo->isEnabled())
        return;
    spnHadithNo->setFocus(Qt::ShortcutFocusReason);
    spnHadithNo->selectAll();
}
