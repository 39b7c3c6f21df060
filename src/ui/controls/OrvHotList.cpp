/*
 * Shows a vertical stack of panels inside a scroll area, one per item string, each split at
 * DelimChar into a bold title and a wrapped description. SetItems stores the strings, and Rebuild
 * deletes and recreates every panel, lays them out, colours them and highlights the first.
 * LayoutPanels runs again on each resize, because description heights depend on the width. The
 * highlight is the single index FHighlighted, moved by the mouse entering a panel or by keys, and
 * ApplyColours repaints all panels from it. A panel click, Return or Space reports the highlighted
 * index through OnItemClick.
 */
#include "ui/controls/OrvHotList.h"

#include "ui/controls/OrvPanel.h"
#include "ui/controls/SlotGuard.h"
#include "ui/controls/WidgetHelpers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace {
constexpr int PanelMargin = 20; // panel narrower than the list
constexpr int LabelLeft = 16;
constexpr int TitleTop = 2;
constexpr int DescriptionTop = 26;
constexpr int PanelExtra = 18; // panel height beyond its two labels
constexpr int PanelGap = 1;

// Auto-fill is turned on as well, since without it the palette's window colour is not painted
// behind the widget.
void SetBackground(QWidget* W, const QColor& C) {
    QPalette P = W->palette();
    P.setColor(QPalette::Window, C);
    W->setPalette(P);
    W->setAutoFillBackground(true);
}

} // namespace

TOrvHotList::TOrvHotList(QWidget* Parent) : QScrollArea(Parent) {
    // Not widget-resizable, because LayoutPanels sizes FContent by hand to the summed panel
    // heights.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    FContent = new QWidget;
    setWidget(FContent);
    SetBackground(viewport(), FColor);
    SetBackground(FContent, FColor);
    // Strong focus lets the list receive the arrow, Return and Space keys.
    setFocusPolicy(Qt::StrongFocus);
}

void TOrvHotList::SetColor(const QColor& Value) {
    FColor = Value;
    SetBackground(viewport(), FColor);
    SetBackground(FContent, FColor);
    ApplyColours();
}

void TOrvHotList::SetFontColor(const QColor& Value) {
    FFontColor = Value;
    ApplyColours();
}

void TOrvHotList::SetItems(const QStringList& Items) {
    FItems = Items;
    Rebuild();
}

TOrvPanel* TOrvHotList::Panel(int Index) const {
    return Valid(Index) ? FPanels[Index].Panel : nullptr;
}
QWidget* TOrvHotList::Stripe(int Index) const {
    return Valid(Index) ? FPanels[Index].Stripe : nullptr;
}
QLabel* TOrvHotList::TitleLabel(int Index) const {
    return Valid(Index) ? FPanels[Index].Title : nullptr;
}
QLabel* TOrvHotList::DescriptionLabel(int Index) const {
    return Valid(Index) ? FPanels[Index].Description : nullptr;
}

void TOrvHotList::Rebuild() {
    // Deleting a panel also deletes its stripe and labels, which are its children.
    for (TItemParts& Parts : FPanels)
        delete Parts.Panel;
    FPanels.clear();
    FHighlighted = 0;

    for (int i = 0; i < FItems.size(); ++i) {
        const QString& Item = FItems[i];
        // An empty DelimChar means no split. "Save|Writes the file" gives the title "Save" and the
        // description "Writes the file", while "Writes the file" alone gives "Untitled" and the
        // whole text. Only the first delimiter splits; any later ones stay in the description.
        const int Delim = DelimChar.isEmpty() ? -1 : Item.indexOf(DelimChar);
        const QString Title = Delim < 0 ? QStringLiteral("Untitled") : Item.left(Delim);
        const QString Description = Delim < 0 ? Item : Item.mid(Delim + DelimChar.size());

        TItemParts Parts;
        Parts.Panel = new TOrvPanel(FContent);
        Parts.Panel->setFrameShape(QFrame::NoFrame);
        SetBackground(Parts.Panel, FColor);
        Parts.Stripe = new QWidget(Parts.Panel);
        Parts.Title = new QLabel(Title, Parts.Panel);
        QFont TitleFont = font();
        TitleFont.setBold(true);
        // A font set in pixels reports a point size of -1, so the extra 2 goes to whichever unit
        // the font uses.
        if (TitleFont.pointSizeF() > 0)
            TitleFont.setPointSizeF(TitleFont.pointSizeF() + 2);
        else
            TitleFont.setPixelSize(TitleFont.pixelSize() + 2);
        Parts.Title->setFont(TitleFont);
        Parts.Description = new QLabel(Description, Parts.Panel);
        Parts.Description->setWordWrap(true);
        Parts.Description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Clicks and the mouse entering go to the panel under the labels.
        for (QWidget* W : {Parts.Stripe, static_cast<QWidget*>(Parts.Title),
                           static_cast<QWidget*>(Parts.Description)})
            W->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Each connection captures its own index i, so the mouse entering a panel highlights that
        // item.
        connect(Parts.Panel, &TOrvPanel::OnMouseEnter, this, Guarded([this, i] { Highlight(i); }));
        // A click reports FHighlighted rather than the panel's own index, so it counts on the
        // mouse entering having highlighted that panel first.
        connect(Parts.Panel, &TOrvPanel::OnClick, this,
                Guarded([this] { emit OnItemClick(FHighlighted); }));
        FPanels.push_back(Parts);
    }
    LayoutPanels();
    // Children added to an already visible widget stay hidden until they are shown.
    for (TItemParts& Parts : FPanels)
        Parts.Panel->show();
    ApplyColours();
    if (!FPanels.empty())
        Highlight(0);
}

// Places the panels from the top at the list's current width; descriptions
// wrap to that width, so a resize lays them out again.
void TOrvHotList::LayoutPanels() {
    // A viewport 300 wide gives panels 280 wide and descriptions 260 wide, starting at x 16.
    const int PanelWidth = std::max(0, viewport()->width() - PanelMargin);
    int Top = 0;
    for (TItemParts& Parts : FPanels) {
        Parts.Title->adjustSize();
        Parts.Title->move(LabelLeft, TitleTop);
        const int DescWidth = std::max(1, PanelWidth - PanelMargin);
        Parts.Description->setFixedWidth(DescWidth);
        // heightForWidth gives the wrapped height at exactly this width; the result is floored at
        // zero.
        const int DescHeight = Parts.Description->heightForWidth(DescWidth);
        Parts.Description->setFixedHeight(std::max(0, DescHeight));
        Parts.Description->move(LabelLeft, DescriptionTop);
        // A panel is as tall as its title plus its description plus 18, and the next one starts
        // one pixel lower.
        const int Height = Parts.Title->height() + Parts.Description->height() + PanelExtra;
        Parts.Panel->setGeometry(0, Top, PanelWidth, Height);
        Parts.Stripe->setGeometry(0, 0, StripeWidth, Height);
        Top += Height + PanelGap;
    }
    // The content's height is the running total, and that sets the scroll range.
    FContent->resize(std::max(0, viewport()->width()), Top);
}

void TOrvHotList::resizeEvent(QResizeEvent* Event) {
    QScrollArea::resizeEvent(Event);
    LayoutPanels();
}

void TOrvHotList::ApplyColours() {
    for (int i = 0; i < Count(); ++i) {
        // The lit item gets a white stripe and white text. The others use the list colour for the
        // stripe and the font colour for text, so an idle stripe blends into the background.
        const bool Lit = i == FHighlighted;
        SetBackground(FPanels[i].Panel, FColor);
        SetBackground(FPanels[i].Stripe, Lit ? QColor(Qt::white) : FColor);
        SetTextColour(FPanels[i].Title, Lit ? QColor(Qt::white) : FFontColor);
        SetTextColour(FPanels[i].Description, Lit ? QColor(Qt::white) : FFontColor);
    }
}

void TOrvHotList::Highlight(int Index) {
    // Out-of-range indices are ignored, so Up on the first item and Down on the last leave the
    // highlight where it is.
    if (!Valid(Index))
        return;
    FHighlighted = Index;
    ApplyColours();
    // A screen reader speaks the highlighted item as the list's name.
    setAccessibleName(FPanels[Index].Title->text());
    setAccessibleDescription(FPanels[Index].Description->text());
    // Scrolls only as far as needed to bring the whole panel into view, with no margin.
    ensureWidgetVisible(FPanels[Index].Panel, 0, 0);
    // Emitted on every valid call, even when the index has not changed.
    emit OnItemSelect(Index);
}

void TOrvHotList::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Up:
        Highlight(FHighlighted - 1);
        break;
    case Qt::Key_Down:
        Highlight(FHighlighted + 1);
        break;
    case Qt::Key_Home:
        Highlight(0);
        break;
    case Qt::Key_End:
        Highlight(Count() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (Valid(FHighlighted))
            emit OnItemClick(FHighlighted);
        break;
    default:
        // Other keys go to the scroll area and are not accepted here.
        QScrollArea::keyPressEvent(Event);
        return;
    }
    Event->accept();
}
