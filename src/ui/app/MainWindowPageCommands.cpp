// The main window's reading comforts: printing the page or writing it to a
// PDF file, copying with the reference of the hadith on show, and the zoom
// of the page view.
#include "base/HtmlHelpers.h"
#include "base/Prefs.h"
#include "base/Shell.h"
#include "base/TxError.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "reader/HadithReference.h"
#include "ui/app/MainWindow.h"
#include "ui/controls/PagePrinting.h"
#include "ui/controls/PageZoom.h"
#include "ui/controls/SlotGuard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace {

// Makes an action owned by the menu, appends it at the end and gives it an object name so
// findChild can find it. An empty shortcut list leaves it with no key.
QAction* PageMenuItem(QMenu* Menu, const char* Name, const QString& Caption,
                      const QList<QKeySequence>& Shortcuts = {}) {
    auto* A = new QAction(Caption, Menu);
    A->setObjectName(Name);
    A->setShortcuts(Shortcuts);
    Menu->addAction(A);
    return A;
}

} // namespace

// Print and PDF export share PrintPageCommand, differing only in the flag. Both are inserted
// before Exit with a separator between them and Exit.
void TfrmMain::BuildPageMenus(QMenu* File) {
    mnuiPrint = new QAction(tr("&Print..."), File);
    mnuiPrint->setObjectName("mnuiPrint");
    mnuiPrint->setShortcut(QKeySequence::Print);
    mnuiExportPdf = new QAction(tr("Export to P&DF..."), File);
    mnuiExportPdf->setObjectName("mnuiExportPdf");
    File->insertActions(mnuiExit, {mnuiPrint, mnuiExportPdf});
    File->insertSeparator(mnuiExit);
    connect(mnuiPrint, &QAction::triggered, this, Guarded([this] { PrintPageCommand(false); }));
    connect(mnuiExportPdf, &QAction::triggered, this, Guarded([this] { PrintPageCommand(true); }));

    // The menu is named "mnuEdit" so that BuildNoteControls finds it and adds its note item here
    // instead of making a second Edit menu.
    mnuEdit = mnuMain->addMenu(tr("&Edit"));
    mnuEdit->setObjectName("mnuEdit");
    mnuiCopy = PageMenuItem(mnuEdit, "mnuiCopy", tr("&Copy"), {QKeySequence::Copy});
    mnuiCopyHadith = PageMenuItem(mnuEdit, "mnuiCopyHadith", tr("Copy &Hadith"),
                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    // It stays disabled until UpdatePageCommands sees a hadith page.
    mnuiCopyHadith->setEnabled(false);
    // Ctrl+C belongs to the control with the focus; the item's own key acts
    // only in the page view, which copies through the same path.
    mnuiCopy->setShortcutContext(Qt::WidgetShortcut);
    // The key works only after WirePageView adds this action to Browser. Until then only the menu
    // item copies.
    connect(mnuiCopy, &QAction::triggered, this, Guarded([this] { Browser->copy(); }));
    connect(mnuiCopyHadith, &QAction::triggered, this, Guarded(this, &TfrmMain::CopyHadith));

    mnuView = mnuMain->addMenu(tr("&View"));
    mnuView->setObjectName("mnuView");
    // The zoom is one shared object. Its slots are connected with it as the receiver, so they run
    // in its context.
    TPageZoom& Zoom = TPageZoom::Instance();
    // Ctrl+= is added beside the standard zoom-in key so the unshifted key also zooms.
    mnuiZoomIn = PageMenuItem(mnuView, "mnuiZoomIn", tr("Zoom &In"),
                              {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuiZoomOut = PageMenuItem(mnuView, "mnuiZoomOut", tr("Zoom &Out"), {QKeySequence::ZoomOut});
    mnuiZoomReset = PageMenuItem(mnuView, "mnuiZoomReset", tr("&Reset Zoom"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(mnuiZoomIn, &QAction::triggered, &Zoom, Guarded(&Zoom, &TPageZoom::ZoomIn));
    connect(mnuiZoomOut, &QAction::triggered, &Zoom, Guarded(&Zoom, &TPageZoom::ZoomOut));
    connect(mnuiZoomReset, &QAction::triggered, &Zoom, Guarded(&Zoom, &TPageZoom::Reset));
    mnuView->addSeparator();
    mnuiSideBySide =
        PageMenuItem(mnuView, "mnuiSideBySide", tr("Show the Group's Languages &Side by Side"));
    mnuiSideBySide->setCheckable(true);
    connect(mnuiSideBySide, &QAction::toggled, this,
            Guarded([this](bool On) { SetSideBySide(On); }));
}

// Serves both code and the menu. Example: called with true while the box is unchecked, it checks
// the box. toggled(true) then calls back in with the check now matching, so the preference is set,
// saved and the page redrawn. The outer call then just returns.
void TfrmMain::SetSideBySide(bool On) {
    if (mnuiSideBySide->isChecked() != On) {
        mnuiSideBySide->setChecked(On); // comes back here through toggled
        return;
    }
    if (AppPrefs.SideBySide == On)
        return;
    AppPrefs.SideBySide = On;
    // A failed save only warns. The setting stays in force for this run.
    if (!SavePrefs())
        WarnPrefsNotSaved();
    ShowCurrentPage();
}

// It must run after BuildPageMenus, since it uses mnuiCopy.
void TfrmMain::WirePageView() {
    Browser->addAction(mnuiCopy);
    // The reference is empty when no hadith page is shown or there is no active view.
    Browser->SelectionReference = [this] { return ShownHadithReference(); };
    TPageZoom::Follow(Browser);
}

// Copy Hadith needs a hadith on show. Printing needs only the hadith tab in front, whatever page
// it holds.
void TfrmMain::UpdatePageCommands() {
    mnuiCopyHadith->setEnabled(Reading.HadithPageShown());
    const bool PageShowing = pagesMain->currentWidget() == tabHadith;
    mnuiPrint->setEnabled(PageShowing);
    mnuiExportPdf->setEnabled(PageShowing);
}

// The saved zoom is set before the connection is made. So setting it never triggers SaveZoom, even
// if SetPercent emits Changed.
void TfrmMain::LoadPageZoom() {
    TPageZoom::Instance().SetPercent(LoadZoom());
    connect(&TPageZoom::Instance(), &TPageZoom::Changed, this,
            Guarded([](int Percent) { SaveZoom(Percent); }));
}

std::string TfrmMain::ShownHadithReference() const {
    const THadithHelper* Active = HadithCollManager.ActiveView();
    if (!Reading.HadithPageShown() || !Active)
        return std::string();
    return HadithReference(*Active, Reading.ShownHadith());
}

void TfrmMain::CopyHadith() {
    const THadithHelper* Active = HadithCollManager.ActiveView();
    if (!Reading.HadithPageShown() || !Active)
        return;
    const std::string Text = CopiedHadithText(*Active, Reading.ShownHadith());
    auto* Data = new QMimeData();
    Data->setText(QString::fromStdString(Text));
    Data->setHtml(QString::fromStdString(PlainTextToHtml(Text)));
    // The clipboard takes ownership of the data. Both plain text and HTML are given, so plain and
    // rich targets each get a form they take.
    QGuiApplication::clipboard()->setMimeData(Data);
}

void TfrmMain::PrintPageCommand(bool ToPdf) {
    // The status text gives the print title, with the window title as fallback when it is empty.
    // With a hadith page on show, the suggested name becomes, e.g., "Collection - Hadith 12".
    const QString Title = StatusText->text().isEmpty() ? windowTitle() : StatusText->text();
    QString Suggested = Title;
    if (const THadithHelper* Active = HadithCollManager.ActiveView();
        Active && Reading.HadithPageShown())
        Suggested = QString::fromStdString(Active->CollectionName()) +
                    tr(" - Hadith %1").arg(Reading.ShownHadith());
    RunPageOutput(this, *Browser->PageForPrinting(), ToPdf, Title, Suggested);
}
