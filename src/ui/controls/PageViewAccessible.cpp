#include "ui/controls/PageViewAccessible.h"

#include "ui/controls/ComboBoxAccessible.h"
#include "ui/controls/MenuAccessible.h"
#include "ui/controls/OrvURLLabel.h"
#include "ui/controls/ReaderEvents.h"
#include "ui/controls/ReaderNotice.h"
#include "ui/controls/SlotGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <algorithm>

namespace {

// Each of these becomes one line end in the spoken text, so a cell or frame boundary reads as a
// line break.
bool IsLineBreakMark(QChar C) {
    // Paragraph and line separators, and the markers of tables and frames.
    return C == QChar::ParagraphSeparator || C == QChar::LineSeparator || C.unicode() == 0xFDD0 ||
           C.unicode() == 0xFDD1;
}

// Linear scan over the fragments of Position's block; an empty format when no fragment covers
// Position.
QTextCharFormat FormatAt(const QTextDocument& Document, int Position) {
    const QTextBlock Block = Document.findBlock(Position);
    for (auto It = Block.begin(); !It.atEnd(); ++It) {
        const QTextFragment F = It.fragment();
        if (F.isValid() && Position >= F.position() && Position < F.position() + F.length())
            return F.charFormat();
    }
    return {};
}

// One link of a page, as a screen reader meets it.
class TPageLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds its owner and an index into the owner's Links; the owner deletes it whenever the links
    // are rebuilt and in its own destructor.
    TPageLinkAccessible(TPageViewAccessible* Owner, int Index) : FOwner(Owner), FIndex(Index) {}

    // Valid while the view widget exists; whether Index still names a link is checked separately
    // by Valid() on each use.
    bool isValid() const override { return FOwner->View() != nullptr; }
    // No QObject of its own: a link is a stretch of text, not a widget.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FOwner->window(); }
    QAccessibleInterface* parent() const override { return FOwner; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Link; }

    QString text(QAccessible::Text T) const override {
        if (!Valid())
            return {};
        // Name is the link's spoken text, Value its target address.
        const auto& L = FOwner->Links()[static_cast<size_t>(FIndex)];
        if (T == QAccessible::Name)
            return L.Text;
        if (T == QAccessible::Value)
            return L.Target.toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The box spans the cursor rectangles at the link's start and end in viewport coordinates,
    // mapped to the screen; a link wrapping over two lines gets the box covering both ends.
    QRect rect() const override {
        QTextBrowser* View = FOwner->View();
        if (!Valid() || !View)
            return {};
        const auto& L = FOwner->Links()[static_cast<size_t>(FIndex)];
        QTextCursor C(View->document());
        C.setPosition(L.Start);
        QRect R = View->cursorRect(C);
        C.setPosition(L.End);
        R = R.united(View->cursorRect(C));
        return QRect(View->viewport()->mapToGlobal(R.topLeft()), R.size());
    }

    QAccessible::State state() const override {
        QAccessible::State S;
        S.focusable = true;
        S.linked = true;
        QTextBrowser* View = FOwner->View();
        // Focused only while the view has focus and its selection is exactly this link's range, as
        // Tab between links leaves it.
        S.focused = View && View->hasFocus() && FOwner->SelectedLink() == FIndex;
        S.invisible = !View || !View->isVisible();
        return S;
    }

    void* interface_cast(QAccessible::InterfaceType T) override {
        if (T == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Pressing emits the view's anchorClicked with the link's target.
    void doAction(const QString& Name) override {
        QTextBrowser* View = FOwner->View();
        if (Name == pressAction() && View && Valid())
            emit View->anchorClicked(FOwner->Links()[static_cast<size_t>(FIndex)].Target);
    }

private:
    // Links can shrink on a Refresh while this interface is still referenced, so every use
    // rechecks the index against the current links.
    bool Valid() const { return FIndex >= 0 && FIndex < static_cast<int>(FOwner->Links().size()); }

    TPageViewAccessible* FOwner;
    int FIndex;
};

// A web address label: a link a keyboard can press.
class TUrlLabelAccessible : public QAccessibleWidget {
public:
    // Exposes a URL label with the Link role rather than its widget class's default role.
    explicit TUrlLabelAccessible(TOrvURLLabel* Label)
        : QAccessibleWidget(Label, QAccessible::Link) {}

    QString text(QAccessible::Text T) const override {
        auto* Label = static_cast<TOrvURLLabel*>(widget());
        if (T == QAccessible::Name)
            return Label->accessibleName().isEmpty() ? Label->text() : Label->accessibleName();
        if (T == QAccessible::Value)
            return Label->URLPrefix() + Label->URL();
        return QAccessibleWidget::text(T);
    }
    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.linked = true;
        return S;
    }
    QStringList actionNames() const override {
        // Press is listed ahead of the widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& Name) override {
        auto* Label = static_cast<TOrvURLLabel*>(widget());
        // Press activates the label; any other action goes to the base class.
        if (Name == pressAction())
            Label->Activate();
        else
            QAccessibleWidget::doAction(Name);
    }
};

// Tab between links moves the view's cursor without telling anyone; this
// looks again once the key has been handled.
class TLinkKeyWatch : public QObject {
public:
    // Parented to the view, so it is deleted with the view if the view goes first.
    TLinkKeyWatch(QWidget* View, std::function<void()> After)
        : QObject(View), FAfter(std::move(After)) {
        View->installEventFilter(this);
    }

protected:
    // Queued so After runs once the view has handled the key and moved its cursor; the event is
    // never consumed.
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            if (Key == Qt::Key_Tab || Key == Qt::Key_Backtab)
                QMetaObject::invokeMethod(this, FAfter, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> FAfter;
};

// A reader does not say the name of a menu whose first item takes the focus
// as it opens, so the menu's title is told.
class TMenuNamer : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it sees every object's events; only a titled menu being
    // shown is acted on, and the event always continues.
    bool eventFilter(QObject* Object, QEvent* Event) override {
        auto* Menu = qobject_cast<QMenu*>(Object);
        if (!Menu || Event->type() != QEvent::Show || Menu->title().isEmpty())
            return false;
        // Announced on the menu's parent widget when it has one, else on the menu; the name comes
        // from the menu's accessible interface, so a menu named File is announced as "File menu".
        if (QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(Menu))
            AnnounceToReader(Menu->parentWidget() ? Menu->parentWidget() : Menu,
                             QCoreApplication::translate("TOrvWebBrowser", "%1 menu")
                                 .arg(Iface->text(QAccessible::Name)));
        return false;
    }
};

// Qt calls this for the class names of an object's hierarchy; comparing ClassName with the
// object's own class name means only the call for the most derived class can match.
QAccessibleInterface* TarvixAccessibleFactory(const QString& ClassName, QObject* Object) {
    if (!Object || !Object->isWidgetType())
        return nullptr;
    auto* Widget = static_cast<QWidget*>(Object);
    // Only the most derived class decides, so a window is matched once.
    if (ClassName != QLatin1String(Object->metaObject()->className()))
        return nullptr;
    // Only the two page view classes get the page interface; other text browsers keep Qt's
    // default.
    if (auto* View = qobject_cast<QTextBrowser*>(Widget);
        View && (ClassName == "TOrvWebBrowser" || ClassName == "TOrvHTML"))
        return new TPageViewAccessible(View);
    if (auto* Label = qobject_cast<TOrvURLLabel*>(Widget))
        return new TUrlLabelAccessible(Label);
    if (auto* Box = qobject_cast<QComboBox*>(Widget))
        return new TComboBoxAccessible(Box);
    if (auto* Menu = qobject_cast<QMenu*>(Widget))
        return new TMenuAccessible(Menu);
    // A notice is reported with the Notification role so it is read as one.
    if (qobject_cast<TReaderNotice*>(Widget))
        return new QAccessibleWidget(Widget, QAccessible::Notification);
    // Pages on top of each other hold nothing to say themselves: a reader
    // spoke "layered pane" before every control it entered.
    if (qobject_cast<QStackedWidget*>(Widget) && Widget->accessibleName().isEmpty())
        return new QAccessibleWidget(Widget, QAccessible::Pane);
    // A plain top-level widget would otherwise be exposed as a mere "filler".
    if (Widget->isWindow() && !Widget->inherits("QDialog") && ClassName.startsWith("Tfrm"))
        return new QAccessibleWidget(Widget, QAccessible::Window);
    return nullptr;
}

// Events of page views go on in spoken offsets; everything else as it came.
QAccessible::UpdateHandler NextUpdateHandler = nullptr;
void PageViewUpdates(QAccessibleEvent* Event);

// Hands an event to the handler that was installed before this one, or, when there was none,
// straight to the platform.
void PassOn(QAccessibleEvent* Event) {
    if (NextUpdateHandler) {
        NextUpdateHandler(Event);
        return;
    }
    // Without a handler Qt hands the event to the platform's bridge. The
    // handler in place is put back, be it this one or one installed after it.
    const QAccessible::UpdateHandler Current = QAccessible::installUpdateHandler(nullptr);
    // Removing the handler for this one call keeps updateAccessibility from sending the event back
    // into PageViewUpdates.
    QAccessible::updateAccessibility(Event);
    QAccessible::installUpdateHandler(Current);
}

// Text events whose interface is a page view are replaced by the same change in spoken offsets, or
// dropped when SpokenEvent gives none; all other events go through the filters below.
void PageViewUpdates(QAccessibleEvent* Event) {
    switch (Event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (auto* Page = dynamic_cast<TPageViewAccessible*>(Event->accessibleInterface())) {
            if (const std::unique_ptr<QAccessibleEvent> Spoken = Page->SpokenEvent(*Event))
                PassOn(Spoken.get());
            return;
        }
        break;
    default:
        break;
    }
    // Events ReaderNeedsEvent rejects go nowhere; when FocusedItemOf gives an item, a Focus event
    // on that item is sent in the event's place.
    if (!ReaderNeedsEvent(*Event))
        return;
    if (QAccessibleInterface* Item = FocusedItemOf(*Event)) {
        QAccessibleEvent ItemFocus(Item, QAccessible::Focus);
        PassOn(&ItemFocus);
        return;
    }
    PassOn(Event);
}

} // namespace

// Spoken text, its position map and the links, all for one Document; Revision and Characters are
// that document's values when they were read.
struct TPageViewAccessible::TCache {
    // Set by every change of the text: a page may replace another of the same
    // length without a new revision.
    bool Dirty = true;
    const QTextDocument* Document = nullptr;
    int Revision = -1;
    int Characters = -1;
    QString Text;
    std::vector<int> Positions;
    std::vector<TLink> Links;
};

// Selection changes and Tab presses both lead to SelectionChanged, which reports focus on a link;
// any text change marks the cache dirty.
TPageViewAccessible::TPageViewAccessible(QTextBrowser* View)
    : QAccessibleWidget(View, QAccessible::Document), FCache(std::make_unique<TCache>()) {
    FSelectionWatch = QObject::connect(View, &QTextEdit::selectionChanged, View,
                                       Guarded([this] { SelectionChanged(); }));
    FKeyWatch = new TLinkKeyWatch(View, [this] { SelectionChanged(); });
    FTextWatch = QObject::connect(View, &QTextEdit::textChanged, View,
                                  Guarded([this] { FCache->Dirty = true; }));
}

// Connections are cut first so no slot reaches this object while it is being destroyed; link
// interfaces are removed from Qt's registry, which deletes them.
TPageViewAccessible::~TPageViewAccessible() {
    QObject::disconnect(FSelectionWatch);
    QObject::disconnect(FTextWatch);
    delete FKeyWatch.data();
    for (QAccessibleInterface* I : FLinkIfaces)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(I));
}

// Null once the view widget has been destroyed; most methods return early on it.
QTextBrowser* TPageViewAccessible::View() const {
    return qobject_cast<QTextBrowser*>(object());
}

// Static so it works on any document. Raw text a, b, paragraph mark, image with alt text "Logo",
// c, paragraph mark gives "ab\nLogoc" with Positions 0,1,2,3,3,3,3,4: the image's position repeats
// for each alt character and the final line end is dropped.
QString TPageViewAccessible::SpokenText(const QTextDocument& Document, std::vector<int>* Positions) {
    const QString Raw = Document.toRawText();
    QString Out;
    Out.reserve(Raw.size());
    if (Positions)
        Positions->clear();
    // Each spoken character appends its document position, so Positions stays as long as Out and
    // never decreases, which FromDocument's binary search needs.
    auto Add = [&](QChar C, int Position) {
        Out += C;
        if (Positions)
            Positions->push_back(Position);
    };
    for (int I = 0; I < Raw.size(); ++I) {
        const QChar C = Raw[I];
        if (IsLineBreakMark(C)) {
            Add('\n', I);
        } else if (C == QChar::ObjectReplacementCharacter) {
            const QString Alt =
                FormatAt(Document, I).property(QTextFormat::ImageAltText).toString().simplified();
            for (QChar A : Alt)
                Add(A, I);
        } else if (C.unicode() == 0x200B || C.unicode() == 0xFEFF) {
            // invisible place holders of anchors
        } else {
            // A no-break space is spoken as a plain space.
            Add(C == QChar::Nbsp ? QChar(' ') : C, I);
        }
    }
    // Line ends after the last words are no text of the page.
    while (Out.endsWith('\n')) {
        Out.chop(1);
        // Positions is shortened with the text so both keep the same length.
        if (Positions)
            Positions->pop_back();
    }
    return Out;
}

// The cache sits behind a pointer so this const method can rebuild it; FLinkIfaces and
// FAnnouncedLink are changed through Self.
void TPageViewAccessible::Refresh() const {
    QTextBrowser* V = View();
    if (!V)
        return;
    const QTextDocument* Doc = V->document();
    // Skipped only when nothing shows a change: same document object, revision and character
    // count, and no dirty mark from textChanged.
    if (!FCache->Dirty && FCache->Document == Doc && FCache->Revision == Doc->revision() &&
        FCache->Characters == Doc->characterCount())
        return;
    auto* Self = const_cast<TPageViewAccessible*>(this);
    FCache->Dirty = false;
    FCache->Document = Doc;
    FCache->Revision = Doc->revision();
    FCache->Characters = Doc->characterCount();
    FCache->Text = SpokenText(*Doc, &FCache->Positions);
    FCache->Links.clear();
    // Touching anchor fragments with the same target (one ends where the next starts) are merged
    // into one link, since a format change inside a link splits it into several fragments.
    for (QTextBlock Block = Doc->begin(); Block.isValid(); Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            if (!F.isValid() || !F.charFormat().isAnchor() || F.charFormat().anchorHref().isEmpty())
                continue;
            const QString Href = F.charFormat().anchorHref();
            auto& Links = FCache->Links;
            if (!Links.empty() && Links.back().End == F.position() &&
                Links.back().Target == QUrl(Href))
                Links.back().End = F.position() + F.length();
            else
                Links.push_back({F.position(), F.position() + F.length(), QString(), QUrl(Href)});
        }
    }
    for (TLink& L : FCache->Links) {
        // Link text is cut from the spoken text, so an image link is named by its alt text; an
        // empty name falls back to the target address.
        const int From = FromDocument(L.Start);
        const int To = FromDocument(L.End);
        L.Text = FCache->Text.mid(From, To - From).simplified();
        if (L.Text.isEmpty())
            L.Text = L.Target.toString();
    }
    // Old link interfaces are deleted and new ones made for every link; FAnnouncedLink is reset so
    // the next selection change on a link announces it again.
    for (QAccessibleInterface* I : Self->FLinkIfaces)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(I));
    Self->FLinkIfaces.clear();
    for (size_t I = 0; I < FCache->Links.size(); ++I)
        Self->FLinkIfaces.push_back(new TPageLinkAccessible(Self, static_cast<int>(I)));
    Self->FAnnouncedLink = -1;
}

const std::vector<TPageViewAccessible::TLink>& TPageViewAccessible::Links() const {
    Refresh();
    return FCache->Links;
}

// A negative offset gives 0; an offset at or past the end gives one past the last spoken
// character's position (0 for empty text), so an end offset still covers that character.
int TPageViewAccessible::ToDocument(int Offset) const {
    Refresh();
    const auto& P = FCache->Positions;
    if (Offset < 0)
        return 0;
    if (Offset >= static_cast<int>(P.size()))
        return P.empty() ? 0 : P.back() + 1;
    return P[static_cast<size_t>(Offset)];
}

// Index of the first spoken character at or after Position, by binary search; callers must have
// run Refresh. With Positions 0,1,2,3,3,3,3,4, position 3 gives 3 and position 5 gives 8, the
// text's length.
int TPageViewAccessible::FromDocument(int Position) const {
    const auto& P = FCache->Positions;
    return static_cast<int>(std::lower_bound(P.begin(), P.end(), Position) - P.begin());
}

// A link counts as selected only when the selection covers exactly its document range.
int TPageViewAccessible::SelectedLink() const {
    QTextBrowser* V = View();
    if (!V)
        return -1;
    const QTextCursor C = V->textCursor();
    if (!C.hasSelection())
        return -1;
    const auto& L = Links();
    for (size_t I = 0; I < L.size(); ++I)
        if (L[I].Start == C.selectionStart() && L[I].End == C.selectionEnd())
            return static_cast<int>(I);
    return -1;
}

// Only a change of selected link is reported; moving off a link resets FAnnouncedLink without an
// event, so coming back to the same link announces it again.
void TPageViewAccessible::SelectionChanged() {
    QTextBrowser* V = View();
    const int Link = V && V->hasFocus() ? SelectedLink() : -1;
    if (Link == FAnnouncedLink)
        return;
    FAnnouncedLink = Link;
    if (Link < 0)
        return;
    // The keyboard moved onto a link: the screen reader's focus follows it.
    QAccessibleEvent Event(FLinkIfaces[static_cast<size_t>(Link)], QAccessible::Focus);
    // Goes through the installed update handler, which passes a Focus event on rather than
    // rewriting it.
    QAccessible::updateAccessibility(&Event);
}

// Caret and selection events are rebuilt from the view's current cursor in spoken offsets; insert,
// remove and update events compare the cached text with a fresh read.
std::unique_ptr<QAccessibleEvent> TPageViewAccessible::SpokenEvent(const QAccessibleEvent& Event) {
    switch (Event.type()) {
    case QAccessible::TextCaretMoved:
        return std::make_unique<QAccessibleTextCursorEvent>(this, cursorPosition());
    case QAccessible::TextSelectionChanged: {
        int Start = 0, End = 0;
        selection(0, &Start, &End);
        auto Spoken = std::make_unique<QAccessibleTextSelectionEvent>(this, Start, End);
        Spoken->setCursorPosition(cursorPosition());
        return Spoken;
    }
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        break;
    default:
        return nullptr;
    }
    // The change as one replacement between the text as it was read and now.
    const QString Old = FCache->Text;
    FCache->Dirty = true;
    Refresh();
    const QString& New = FCache->Text;
    // Common prefix first, then common suffix, the suffix never reaching into the prefix: old
    // "abcd" and new "abXd" give prefix 2 and suffix 1, so "c" is removed and "X" inserted, an
    // update at offset 2.
    qsizetype Prefix = 0;
    while (Prefix < Old.size() && Prefix < New.size() && Old[Prefix] == New[Prefix])
        ++Prefix;
    qsizetype Suffix = 0;
    while (Suffix < Old.size() - Prefix && Suffix < New.size() - Prefix &&
           Old[Old.size() - 1 - Suffix] == New[New.size() - 1 - Suffix])
        ++Suffix;
    const QString Removed = Old.mid(Prefix, Old.size() - Prefix - Suffix);
    const QString Inserted = New.mid(Prefix, New.size() - Prefix - Suffix);
    const int At = static_cast<int>(Prefix);
    // No spoken change, for instance when only formats changed, gives no event.
    if (Removed.isEmpty() && Inserted.isEmpty())
        return nullptr;
    if (Removed.isEmpty())
        return std::make_unique<QAccessibleTextInsertEvent>(this, At, Inserted);
    if (Inserted.isEmpty())
        return std::make_unique<QAccessibleTextRemoveEvent>(this, At, Removed);
    return std::make_unique<QAccessibleTextUpdateEvent>(this, At, Removed, Inserted);
}

// Name falls back from the view's accessible name to the document title, then to the window's
// title.
QString TPageViewAccessible::text(QAccessible::Text T) const {
    QTextBrowser* V = View();
    if (T == QAccessible::Name && V) {
        if (!V->accessibleName().isEmpty())
            return V->accessibleName();
        const QString Title = V->documentTitle();
        if (!Title.isEmpty())
            return Title;
        return V->window()->windowTitle();
    }
    return QAccessibleWidget::text(T);
}

// Read-only, multi-line, selectable and focusable, whatever the base class reports.
QAccessible::State TPageViewAccessible::state() const {
    QAccessible::State S = QAccessibleWidget::state();
    S.readOnly = true;
    S.multiLine = true;
    S.selectableText = true;
    S.focusable = true;
    return S;
}

void* TPageViewAccessible::interface_cast(QAccessible::InterfaceType T) {
    if (T == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(T);
}

// Children are the link interfaces, in document order.
int TPageViewAccessible::childCount() const {
    Refresh();
    return static_cast<int>(FLinkIfaces.size());
}

QAccessibleInterface* TPageViewAccessible::child(int Index) const {
    Refresh();
    if (Index < 0 || Index >= static_cast<int>(FLinkIfaces.size()))
        return nullptr;
    return FLinkIfaces[static_cast<size_t>(Index)];
}

int TPageViewAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    Refresh();
    const auto It = std::find(FLinkIfaces.begin(), FLinkIfaces.end(), Child);
    return It == FLinkIfaces.end() ? -1 : static_cast<int>(It - FLinkIfaces.begin());
}

// X and Y are screen coordinates, matched against each link's screen box; the first link
// containing them wins.
QAccessibleInterface* TPageViewAccessible::childAt(int X, int Y) const {
    Refresh();
    for (QAccessibleInterface* I : FLinkIfaces)
        if (I->rect().contains(X, Y))
            return I;
    return nullptr;
}

// Only one selection, index 0; both offsets are 0 when there is none.
void TPageViewAccessible::selection(int SelectionIndex, int* StartOffset, int* EndOffset) const {
    *StartOffset = *EndOffset = 0;
    QTextBrowser* V = View();
    if (!V || SelectionIndex != 0 || !V->textCursor().hasSelection())
        return;
    Refresh();
    *StartOffset = FromDocument(V->textCursor().selectionStart());
    *EndOffset = FromDocument(V->textCursor().selectionEnd());
}

int TPageViewAccessible::selectionCount() const {
    QTextBrowser* V = View();
    return V && V->textCursor().hasSelection() ? 1 : 0;
}

void TPageViewAccessible::addSelection(int StartOffset, int EndOffset) {
    setSelection(0, StartOffset, EndOffset);
}

void TPageViewAccessible::removeSelection(int SelectionIndex) {
    QTextBrowser* V = View();
    if (!V || SelectionIndex != 0)
        return;
    QTextCursor C = V->textCursor();
    C.clearSelection();
    V->setTextCursor(C);
}

// Spoken offsets are turned back into document positions; an end past the text lands after the
// last character.
void TPageViewAccessible::setSelection(int SelectionIndex, int StartOffset, int EndOffset) {
    QTextBrowser* V = View();
    if (!V || SelectionIndex != 0)
        return;
    QTextCursor C(V->document());
    C.setPosition(ToDocument(StartOffset));
    C.setPosition(ToDocument(EndOffset), QTextCursor::KeepAnchor);
    V->setTextCursor(C);
}

int TPageViewAccessible::cursorPosition() const {
    QTextBrowser* V = View();
    if (!V)
        return 0;
    Refresh();
    return FromDocument(V->textCursor().position());
}

void TPageViewAccessible::setCursorPosition(int Position) {
    QTextBrowser* V = View();
    if (!V)
        return;
    QTextCursor C(V->document());
    C.setPosition(ToDocument(Position));
    V->setTextCursor(C);
}

// Start is clamped to the text; a negative end means the end of the text, otherwise end is clamped
// between start and the length.
QString TPageViewAccessible::text(int StartOffset, int EndOffset) const {
    Refresh();
    const int Size = static_cast<int>(FCache->Text.size());
    StartOffset = std::clamp(StartOffset, 0, Size);
    EndOffset = EndOffset < 0 ? Size : std::clamp(EndOffset, StartOffset, Size);
    return FCache->Text.mid(StartOffset, EndOffset - StartOffset);
}

int TPageViewAccessible::characterCount() const {
    Refresh();
    return static_cast<int>(FCache->Text.size());
}

// Position comes from the cursor rectangle, width from the advance of the spoken character in the
// font at that position, or 1 past the end of the text.
QRect TPageViewAccessible::characterRect(int Offset) const {
    QTextBrowser* V = View();
    if (!V)
        return {};
    QTextCursor C(V->document());
    C.setPosition(ToDocument(Offset));
    QRect R = V->cursorRect(C);
    const QFontMetrics Metrics(C.charFormat().font());
    const QString Char = text(Offset, Offset + 1);
    R.setWidth(Char.isEmpty() ? 1 : Metrics.horizontalAdvance(Char));
    return QRect(V->viewport()->mapToGlobal(R.topLeft()), R.size());
}

// -1 without a view; otherwise the cursor position nearest the point, mapped to a spoken offset.
int TPageViewAccessible::offsetAtPoint(const QPoint& Point) const {
    QTextBrowser* V = View();
    if (!V)
        return -1;
    const QPoint Local = V->viewport()->mapFromGlobal(Point);
    Refresh();
    return FromDocument(V->cursorForPosition(Local).position());
}

// Showing the end first and then the start leaves the start in view when the range is taller than
// the view; the cursor ends at the start.
void TPageViewAccessible::scrollToSubstring(int StartIndex, int EndIndex) {
    QTextBrowser* V = View();
    if (!V)
        return;
    QTextCursor C(V->document());
    C.setPosition(ToDocument(EndIndex));
    V->setTextCursor(C);
    V->ensureCursorVisible();
    C.setPosition(ToDocument(StartIndex));
    V->setTextCursor(C);
    V->ensureCursorVisible();
}

// No text attributes are reported; the range is the single offset.
QString TPageViewAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const {
    *StartOffset = Offset;
    *EndOffset = Offset;
    return {};
}

// May be called more than once: the factory and menu filter are installed only the first time,
// while the update handler is put in front again on each call; Before becomes the next handler
// only when it is not PageViewUpdates, so the chain never passes events back to itself.
void InstallAccessibility() {
    static bool Installed = false;
    if (!Installed) {
        QAccessible::installFactory(TarvixAccessibleFactory);
        if (qApp)
            qApp->installEventFilter(new TMenuNamer(qApp));
    }
    Installed = true;
    // Ahead of whatever handler there is (normally none: the platform's).
    const QAccessible::UpdateHandler Before = QAccessible::installUpdateHandler(PageViewUpdates);
    if (Before != PageViewUpdates)
        NextUpdateHandler = Before;
}
