#include "ui/controls/OrvWebBrowser.h"

#include "base/HtmlHelpers.h"
#include "ui/controls/PageDocument.h"
#include "ui/controls/PageIntake.h"
#include "ui/controls/QtText.h"
#include "ui/controls/SlotGuard.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>

#include <algorithm>

TOrvWebBrowser::TOrvWebBrowser(QWidget* Parent) : QTextBrowser(Parent) {
    // A page lays itself out and its texts carry their own direction; under a
    // right-to-left interface it would otherwise open scrolled to its right
    // edge, the start of its left-to-right lines cut off.
    setLayoutDirection(Qt::LeftToRight);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, Guarded([this](const QUrl& Url) {
                emit LinkClicked(QUrl::fromPercentEncoding(Url.toEncoded()));
            }));
    document()->documentLayout()->installEventFilter(this);
}

// Waits for the pages still being read: they post to this view.
TOrvWebBrowser::~TOrvWebBrowser() = default;

namespace {

// A page this long (in characters of HTML) is taken to need the scroll bar.
constexpr qsizetype LongPageChars = 64 * 1024;

// The page is laid out below the first screenful in steps of about this many
// milliseconds between turns of the event loop, ...
constexpr qint64 LayoutStepMs = 25;
// ... each of a few stretches of about this many characters.
constexpr int LayoutStretchChars = 2000;
// A long page's top shown while the whole of it is read: this many
// characters of its body, a few screenfuls.
constexpr qsizetype TopBodyChars = 64 * 1024;

} // namespace

void TOrvWebBrowser::LoadHtml(const std::string& Html) {
    Writing = true;
    FHtml = Html;
    RetireIntake();
    bool AsksCellHeights = false;
    QString Page = ViewHtml(ToQString(Html), &AsksCellHeights);
    FAsksCellHeights = AsksCellHeights;
    const bool LongPage = Page.size() > LongPageChars;
    // The top of a long page is shown at once, and the whole page read
    // meanwhile on a worker thread (see SwapInWholePage).
    QString Whole;
    if (LongPage) {
        QString Top = TopOfPage(Page, TopBodyChars);
        if (!Top.isEmpty()) {
            Whole = std::move(Page);
            Page = std::move(Top);
        } else {
            // Laid out a screenful at a time, not whole as a table is.
            Page = TakeOutBody(Page);
        }
    }
    FLaidTo = 0;
    FOwnSteps = false;
    // A long page will show the scroll bar: show it before the page is laid
    // out, so the page is laid out once at the width it keeps rather than
    // again when the bar appears. A guess that proves wrong costs what the
    // bar appearing did before.
    const bool Long = LongPage && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                      !verticalScrollBar()->isVisible();
    if (Long)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No layout while the page is put together: each format adjustment would
    // otherwise lay a long page out up to the place it touches.
    QTextDocument* Doc = document();
    const QSizeF PageSize = Doc->pageSize();
    if (!Whole.isEmpty())
        StartIntake(Whole, PageSize.width());
    Doc->setPageSize(QSizeF(0, 0));
    setHtml(Page);
    AdjustPageFormats(*Doc);
    ScaleBackgroundPictures(*Doc, LayoutScale(*Doc));
    Doc->setPageSize(PageSize);
    if (AsksCellHeights) {
        ApplyCellHeights(*Doc);
        // A change made while a page is laid out lazily leaves the engine
        // taking what lies between the change and its next resting point as
        // laid out: the page is laid out afresh, lazily, from the top.
        if (LongPage)
            Doc->setPageSize(PageSize);
    }
    if (Long) {
        // The first screenful laid out tells the bar whether it stays.
        cursorForPosition(QPoint(0, viewport()->height()));
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    Writing = false;
}

namespace {

bool HasLines(const QTextBlock& Block) {
    return Block.isValid() && Block.layout() && Block.layout()->lineCount() > 0;
}

} // namespace

void TOrvWebBrowser::StartIntake(const QString& Page, qreal Width) {
    const TPageIntake::TSettings Settings{document()->defaultFont(),
                                          document()->defaultStyleSheet(),
                                          FZoom,
                                          ScreenDpi(),
                                          FAsksCellHeights ? Width : 0};
    const int Id = ++FIntakeId;
    FIntake = std::make_unique<TPageIntake>(Page, Settings, this, [this, Id] {
        if (FIntake && Id == FIntakeId)
            SwapInWholePage();
        else
            LetGoOfRetired();
    });
}

void TOrvWebBrowser::RetireIntake() {
    if (FIntake) {
        FIntake->Cancel();
        FRetired.push_back(std::move(FIntake));
    }
    LetGoOfRetired();
}

void TOrvWebBrowser::LetGoOfRetired() {
    // Only those whose worker is done: no wait.
    FRetired.erase(std::remove_if(FRetired.begin(), FRetired.end(),
                                  [](const auto& Intake) { return Intake->Done(); }),
                   FRetired.end());
}

void TOrvWebBrowser::FinishPage() {
    if (FIntake)
        SwapInWholePage();
}

void TOrvWebBrowser::SwapInWholePage() {
    const std::unique_ptr<TPageIntake> Intake = std::move(FIntake);
    std::unique_ptr<QTextDocument> Whole = Intake->Take();
    if (!Whole)
        return;
    Writing = true;
    // The reader's place on the top, which the whole page begins with.
    QScrollBar* Bar = verticalScrollBar();
    const int Scrolled = Bar->value();
    const int LastSeen =
        Scrolled > 0 ? cursorForPosition(QPoint(0, viewport()->height())).position() : 0;
    const QTextCursor Selected = textCursor();
    const int SelectionFrom = Selected.anchor();
    const int SelectionTo = Selected.position();
    const int SelectionEnd = std::max(SelectionFrom, SelectionTo);
    const bool KeepSelection =
        Selected.hasSelection() && SelectionEnd < Whole->characterCount() &&
        document()->toPlainText().left(SelectionEnd) == Whole->toPlainText().left(SelectionEnd);

    // The view's own first document is let go by the view; later ones are ours.
    QTextDocument* Old = document()->parent() == this ? document() : nullptr;
    QTextDocument* Doc = Whole.release();
    Doc->setParent(this);
    if (FZoom != 100)
        SetDocumentZoom(*Doc, FZoom);
    ScaleBackgroundPictures(*Doc, LayoutScale(*Doc));
    setDocument(Doc);
    if (Old)
        Old->deleteLater();
    Doc->documentLayout()->installEventFilter(this);
    FLaidTo = 0;
    FOwnSteps = false;
    // Cell heights were applied as the page was read, at the width it had then.
    const qreal CellsWidth = Intake->CellHeightsWidth();
    if (FAsksCellHeights && (CellsWidth <= 0 || Doc->pageSize().width() != CellsWidth)) {
        ApplyCellHeights(*Doc);
        // Laid out afresh, lazily, from the top (see LoadHtml).
        Doc->setPageSize(Doc->pageSize());
    }
    if (KeepSelection) {
        QTextCursor Kept(Doc);
        Kept.setPosition(SelectionFrom);
        Kept.setPosition(SelectionTo, QTextCursor::KeepAnchor);
        setTextCursor(Kept);
    }
    if (Scrolled > 0) {
        // Laid out down to the place, so the bar reaches it.
        QTextCursor Place(Doc);
        Place.setPosition(std::min(LastSeen, Doc->characterCount() - 1));
        cursorRect(Place);
        if (Scrolled > Bar->maximum())
            Bar->setMaximum(Scrolled);
        Bar->setValue(Scrolled);
    }
    Writing = false;
}

bool TOrvWebBrowser::PageLaidOut() const {
    if (FIntake)
        return false;
    // An empty block after a table may be left without lines.
    QTextBlock Last = document()->lastBlock();
    while (Last.length() <= 1 && Last.previous().isValid())
        Last = Last.previous();
    return HasLines(Last);
}

bool TOrvWebBrowser::eventFilter(QObject* Watched, QEvent* Event) {
    // The engine lays a page out below the first screenful on a repeating
    // timer, in steps that double up to a good part of a long page each.
    // Its steps are let through while they stay short; from the first that
    // takes a step's time on, steps of that length are taken here instead
    // (fewer and longer steps would pause the window; many more and shorter
    // ones cost the engine a walk over the whole page each).
    if (Event->type() == QEvent::Timer && Watched == document()->documentLayout()) {
        const int Id = static_cast<QTimerEvent*>(Event)->timerId();
        const QAbstractEventDispatcher* Dispatcher = QAbstractEventDispatcher::instance();
        if (Dispatcher)
            for (const auto& Timer : Dispatcher->registeredTimers(Watched))
                if (Timer.timerId == Id && Timer.interval > 0) {
                    if (FOwnSteps) {
                        LayOutAhead();
                    } else {
                        QElapsedTimer Clock;
                        Clock.start();
                        Watched->event(Event);
                        FOwnSteps = Clock.elapsed() >= LayoutStepMs;
                    }
                    return true;
                }
    }
    return QTextBrowser::eventFilter(Watched, Event);
}

void TOrvWebBrowser::LayOutAhead() {
    QTextDocument* Doc = document();
    QAbstractTextDocumentLayout* Layout = Doc->documentLayout();
    // A page laid out anew (at another width) has lost its lines: go on from
    // the first block without any, found by halves.
    QTextBlock Reached = Doc->findBlock(FLaidTo);
    if (!Reached.isValid())
        Reached = Doc->lastBlock();
    if (!HasLines(Reached)) {
        // The engine's steps start short again.
        FOwnSteps = false;
        int Low = 0;
        int High = Reached.blockNumber();
        while (Low < High) {
            const int Middle = (Low + High) / 2;
            if (HasLines(Doc->findBlockByNumber(Middle)))
                Low = Middle + 1;
            else
                High = Middle;
        }
        FLaidTo = Doc->findBlockByNumber(Low).position();
    }
    // A stretch that reaches into a table costs the whole table, and some
    // text (Arabic in its own fonts) is slow to lay out: a stretch begins only
    // while the step has the time of the last one left, and stretches that
    // alone outlast a step are halved, down to a few lines.
    if (FStretchChars <= 0)
        FStretchChars = LayoutStretchChars;
    QElapsedTimer Clock;
    Clock.start();
    qint64 Last = 0;
    const int End = Doc->characterCount();
    while (FLaidTo < End && Clock.elapsed() + Last < LayoutStepMs) {
        const qint64 Begun = Clock.elapsed();
        FLaidTo = std::min(FLaidTo + FStretchChars, End);
        const QTextBlock Block = FLaidTo >= End ? Doc->lastBlock() : Doc->findBlock(FLaidTo);
        Layout->blockBoundingRect(Block);
        Last = Clock.elapsed() - Begun;
        if (Last > LayoutStepMs)
            FStretchChars = std::max(FStretchChars / 2, LayoutStretchChars / 8);
        else if (Last < LayoutStepMs / 4)
            FStretchChars = std::min(FStretchChars * 2, LayoutStretchChars);
    }
}

QString TOrvWebBrowser::ResourcePath(const QString& Address) {
    if (!Address.startsWith("res://", Qt::CaseInsensitive))
        return {};
    const QStringList Parts = Address.split('/', Qt::SkipEmptyParts);
    if (Parts.size() < 3)
        return {};
    return ":/" + Parts[Parts.size() - 2].toUpper() + "/" + Parts.last().toUpper();
}

QVariant TOrvWebBrowser::loadResource(int Type, const QUrl& Name) {
    const QString Path = ResourcePath(QUrl::fromPercentEncoding(Name.toEncoded()));
    if (!Path.isEmpty()) {
        if (Type == QTextDocument::ImageResource) {
            QImage Picture(Path);
            if (!Picture.isNull())
                return Picture;
        }
        return {};
    }
    // Nothing else is fetched: pages are self-contained.
    return {};
}

void TOrvWebBrowser::mouseDoubleClickEvent(QMouseEvent* Event) {
    QTextBrowser::mouseDoubleClickEvent(Event);
    QTextCursor Cursor = textCursor();
    if (!Cursor.hasSelection()) {
        Cursor = cursorForPosition(Event->position().toPoint());
        Cursor.select(QTextCursor::WordUnderCursor);
        setTextCursor(Cursor);
    }
    emit WordDoubleClicked(Cursor.selectedText());
}

std::vector<TOrvWebBrowser::TAnchor> TOrvWebBrowser::Anchors() {
    FinishPage();
    std::vector<TAnchor> Out;
    for (QTextBlock Block = document()->begin(); Block.isValid(); Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            if (!Fragment.isValid())
                continue;
            for (const QString& Name : Fragment.charFormat().anchorNames()) {
                if (Out.empty() || Out.back().Name != Name.toStdString() ||
                    Out.back().Position != Fragment.position())
                    Out.push_back({Name.toStdString(), Fragment.position()});
            }
        }
    }
    return Out;
}

std::vector<std::string> TOrvWebBrowser::AnchorNames() {
    std::vector<std::string> Names;
    for (const auto& A : Anchors())
        Names.push_back(A.Name);
    return Names;
}

void TOrvWebBrowser::ScrollAnchorIntoView(int Index) {
    const auto List = Anchors();
    if (Index < 0 || Index >= static_cast<int>(List.size()))
        return;
    ScrollPositionToTop(List[static_cast<size_t>(Index)].Position);
}

void TOrvWebBrowser::ScrollPositionToTop(int Position) {
    FinishPage();
    QTextCursor Cursor(document());
    Cursor.setPosition(Position);
    // Lays the page out down to Position; the bar learns the new length of
    // a page laid out in steps only on the next turn of the event loop.
    const QRect R = cursorRect(Cursor);
    QScrollBar* Bar = verticalScrollBar();
    const int Target = Bar->value() + R.top();
    if (Target > Bar->maximum())
        Bar->setMaximum(Target);
    Bar->setValue(Target);
}

void TOrvWebBrowser::ScrollToAnchor(const std::string& Text) {
    const auto List = Anchors();
    for (size_t i = 0; i < List.size(); ++i)
        if (List[i].Name.find(Text) != std::string::npos)
            ScrollAnchorIntoView(static_cast<int>(i));
}

std::string TOrvWebBrowser::GetSelectedText() const {
    QString Text = textCursor().selectedText();
    Text.replace(QChar::ParagraphSeparator, '\n');
    return Text.toStdString();
}

void TOrvWebBrowser::SetZoom(int Percent) {
    if (Percent == FZoom)
        return;
    FZoom = Percent;
    // The text at the top stays at the top (a long page is laid out again
    // only down to it before the view answers again).
    const int Top = verticalScrollBar()->value() > 0 ? cursorForPosition(QPoint(0, 0)).position() : 0;
    // Not laid out again whole at the new size only to be replaced.
    QTextDocument* Doc = document();
    const QSizeF PageSize = Doc->pageSize();
    Doc->setPageSize(QSizeF(0, 0));
    SetDocumentZoom(*Doc, Percent);
    Doc->setPageSize(PageSize);
    if (!FHtml.empty()) {
        const std::string Page = FHtml;
        LoadHtml(Page);
    }
    if (Top > 0) {
        FinishPage();
        if (Top < document()->characterCount())
            ScrollPositionToTop(Top);
    }
}

QMimeData* TOrvWebBrowser::createMimeDataFromSelection() const {
    const std::string Reference = SelectionReference ? SelectionReference() : std::string();
    if (Reference.empty() || !textCursor().hasSelection())
        return QTextBrowser::createMimeDataFromSelection();
    const QTextDocumentFragment Selection = textCursor().selection();
    // The anchors' zero-width marks are the view's own, not the page's text.
    QString Plain = Selection.toPlainText();
    Plain.remove(QChar(0x200B));
    auto* Data = new QMimeData();
    Data->setText(QString::fromStdString(TextWithReference(Plain.toStdString(), Reference)));
    Data->setHtml(
        QString::fromStdString(HtmlWithReference(Selection.toHtml().toStdString(), Reference)));
    return Data;
}

std::unique_ptr<QTextDocument> TOrvWebBrowser::PageForPrinting() const {
    auto Doc = std::make_unique<TPageResourcesDocument>();
    Doc->setDefaultFont(document()->defaultFont());
    Doc->setDefaultStyleSheet(document()->defaultStyleSheet());
    bool AsksCellHeights = false;
    Doc->setHtml(ViewHtml(QString::fromUtf8(FHtml.data(), static_cast<qsizetype>(FHtml.size())),
                          &AsksCellHeights));
    AdjustPageFormats(*Doc);
    if (AsksCellHeights)
        ApplyCellHeights(*Doc);
    return Doc;
}
