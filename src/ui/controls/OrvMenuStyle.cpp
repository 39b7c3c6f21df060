/*
 * Gives selected menus a proxy style whose drawControl sends each menu item to DrawItem. DrawItem
 * paints the background, the selection bar or outline, the text, the shortcut, the check mark or
 * icon and the submenu arrow in this object's colours. Which menus get styled comes from the
 * virtual TargetMenus. Apply runs once from a zero-delay timer after construction and styles each
 * target menu together with every submenu reachable from it. Styled menus are remembered through
 * QPointer, so the destructor can hand the ones still alive back to the application style.
 */
#include "ui/controls/OrvMenuStyle.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Hands the drawing of menu items to the owning style object.
class TMenuDrawStyle : public QProxyStyle {
public:
    explicit TMenuDrawStyle(const TOrvMenuStyle* Owner) : FOwner(Owner) {}

    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override {
        // Only menu items, separators included, are drawn by the owner; every other element goes
        // to the base style.
        if (Element == CE_MenuItem) {
            if (const auto* Item = qstyleoption_cast<const QStyleOptionMenuItem*>(Option)) {
                FOwner->DrawItem(*Painter, *Item);
                return;
            }
        }
        QProxyStyle::drawControl(Element, Option, Painter, Widget);
    }

private:
    const TOrvMenuStyle* FOwner;
};

void CollectWithSubmenus(QMenu* Menu, QList<QMenu*>& Into) {
    // The contains check stops at a menu reached a second time, including a cycle of submenus; a
    // null menu, from an action without one, ends that branch.
    if (!Menu || Into.contains(Menu))
        return;
    Into.append(Menu);
    for (QAction* Action : Menu->actions())
        CollectWithSubmenus(Action->menu(), Into);
}

} // namespace

TOrvMenuStyle::TOrvMenuStyle(QWidget* Form) : QObject(Form), FForm(Form) {
    FStyle = new TMenuDrawStyle(this);
    // Parented to this object, so the proxy style is deleted along with it.
    FStyle->setParent(this);
    // The menus are not styled here: the subclass is not built yet, and the
    // form usually makes its menus after its style objects.
    QTimer::singleShot(0, this, &TOrvMenuStyle::Apply);
}

TOrvMenuStyle::~TOrvMenuStyle() {
    // Menus that outlive this object go back to the application's style.
    for (const QPointer<QMenu>& Menu : FStyled)
        if (Menu && Menu->style() == FStyle)
            Menu->setStyle(nullptr);
}

QList<QMenu*> TOrvMenuStyle::MainMenus() const {
    QList<QMenu*> Result;
    // Without a form there are no menus to style.
    if (!FForm)
        return Result;
    // findChildren searches recursively, so nested menu bars also contribute each of their menus
    // and its submenus.
    for (QMenuBar* Bar : FForm->findChildren<QMenuBar*>())
        for (QAction* Action : Bar->actions())
            CollectWithSubmenus(Action->menu(), Result);
    return Result;
}

void TOrvMenuStyle::Apply() {
    for (QMenu* Menu : TargetMenus())
        StyleMenu(Menu);
}

void TOrvMenuStyle::StyleMenu(QMenu* Menu) {
    QList<QMenu*> Menus;
    CollectWithSubmenus(Menu, Menus);
    for (QMenu* M : Menus) {
        // Menus that are already styled are skipped, so FStyled gains no duplicates when Apply or
        // StyleMenu runs again.
        if (IsStyled(M))
            continue;
        M->setStyle(FStyle);
        FStyled.append(M);
    }
}

bool TOrvMenuStyle::IsStyled(const QMenu* Menu) const {
    return Menu && Menu->style() == FStyle;
}

void TOrvMenuStyle::DrawItem(QPainter& Painter, const QStyleOptionMenuItem& Option) const {
    QRect R = Option.rect;
    if (LeftStripe)
        R.setLeft(R.left() + StripeWidth);

    if (Option.menuItemType == QStyleOptionMenuItem::Separator) {
        Painter.fillRect(R, BackColor);
        // A thick separator fills its whole rectangle with the separator colour; a thin one is a
        // single line across its middle.
        if (ThickSeperator) {
            Painter.fillRect(R, SeperatorColor);
        } else {
            Painter.setPen(SeperatorColor);
            const int Y = R.top() + R.height() / 2;
            Painter.drawLine(R.left(), Y, R.right(), Y);
        }
        return;
    }

    const bool Checked = Option.checkType != QStyleOptionMenuItem::NotCheckable && Option.checked;
    // The text moves right by ImageOffset only when an icon or a check mark takes the left box.
    const int Offset = (!Option.icon.isNull() || Checked) ? ImageOffset : 0;
    // The access key's "&" is not shown; the shortcut after the tab goes
    // to the right end of the item, where the menu keeps room for it.
    QString Text = Option.text.section(QLatin1Char('\t'), 0, 0);
    Text.remove(QLatin1Char('&'));
    const QString Shortcut = Option.text.section(QLatin1Char('\t'), 1);

    const bool Enabled = Option.state & QStyle::State_Enabled;
    const bool Selected = Option.state & QStyle::State_Selected;
    QColor TextColour = FontColor;
    Painter.fillRect(R, BackColor);
    // Without ShowSelectBar, a selected item keeps its text colour and gets an outline in the
    // separator colour.
    if (Selected) {
        if (ShowSelectBar) {
            Painter.fillRect(R, BarColor);
            TextColour = BarFontColor;
        } else {
            Painter.setPen(SeperatorColor);
            Painter.drawRect(R.adjusted(0, 0, -1, -1));
        }
    }
    // Disabled overrides selection: the background is repainted over any bar or outline and the
    // text is greyed.
    if (!Enabled) {
        Painter.fillRect(R, BackColor);
        TextColour = DisabledFontColor;
    }

    Painter.setFont(Option.font);
    Painter.setPen(TextColour);
    const QRect TextRect(R.left() + Offset + 4, R.top() + 1, std::max(0, R.width() - Offset - 4),
                         std::max(0, R.height() - 1));
    Painter.drawText(TextRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    if (!Shortcut.isEmpty()) {
        // The shortcut box ends ShortcutMargin pixels before the right edge, and the shortcut is
        // right-aligned in it.
        const QRect KeyRect(TextRect.left(), TextRect.top(),
                            std::max(0, R.right() - ShortcutMargin - TextRect.left()),
                            TextRect.height());
        Painter.drawText(KeyRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, Shortcut);
    }

    // A 16 by 16 box on the left holds the icon, or a check mark when there is no icon; an icon
    // wins over the check mark.
    const QRect ImageRect(R.left() + 4, R.top() + 1, 16, 16);
    if (!Option.icon.isNull()) {
        Option.icon.paint(&Painter, ImageRect, Qt::AlignCenter,
                          Enabled ? QIcon::Normal : QIcon::Disabled);
    } else if (Checked) {
        Painter.drawText(ImageRect, Qt::AlignCenter, QString(QChar(0x2713)));
    }

    if (Option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        // Submenus keep their arrow, in the text's colour.
        const int Cx = R.right() - 8;
        const int Cy = R.top() + R.height() / 2;
        const QPoint Arrow[3] = {{Cx - 2, Cy - 4}, {Cx + 2, Cy}, {Cx - 2, Cy + 4}};
        Painter.setBrush(TextColour);
        Painter.drawPolygon(Arrow, 3);
        // The brush is reset so that later drawing with this painter does not fill shapes.
        Painter.setBrush(Qt::NoBrush);
    }
}
