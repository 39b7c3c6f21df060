#include "ui/controls/MirroredPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

const char* const MirroredProperty = "TarvixMirrored";

bool InLayout(const QLayout* Layout, const QWidget* W) {
    if (!Layout)
        return false;
    for (int I = 0; I < Layout->count(); ++I) {
        QLayoutItem* Item = Layout->itemAt(I);
        if (Item->widget() == W)
            return true;
        if (InLayout(Item->layout(), W))
            return true;
    }
    return false;
}

// Qt's own controls whose parts are theirs to place (editors of spin and
// combo boxes, the handle of a slider): nothing inside them is touched.
bool IsComposite(const QWidget* W) {
    for (const char* Class :
         {"QAbstractSpinBox", "QComboBox", "QAbstractSlider", "QTabBar", "QAbstractButton",
          "QLineEdit", "QProgressBar", "QMenuBar", "QScrollBar"})
        if (W->inherits(Class))
            return true;
    return false;
}

// Containers that place their children themselves (scroll areas and their
// viewports, splitters, tab widgets): their children keep their places, but
// what is inside those children is looked at.
bool PlacesItsChildren(const QWidget* W) {
    if (W->inherits("QAbstractScrollArea") || W->inherits("QSplitter") ||
        W->inherits("QTabWidget") || W->inherits("QStatusBar") || W->inherits("QToolBar"))
        return true;
    const QWidget* Parent = W->parentWidget();
    return Parent && Parent->inherits("QAbstractScrollArea");
}

void MirrorChildren(QWidget* Parent) {
    if (IsComposite(Parent))
        return;
    const bool Placed = PlacesItsChildren(Parent);
    const int Width = Parent->width();
    for (QObject* Object : Parent->children()) {
        auto* Child = qobject_cast<QWidget*>(Object);
        if (!Child || Child->isWindow())
            continue;
        if (!Placed && !InLayout(Parent->layout(), Child))
            Child->move(Width - Child->x() - Child->width(), Child->y());
        MirrorChildren(Child);
    }
}

} // namespace

void MirrorFixedPlacement(QWidget* Window) {
    if (!Window || Window->property(MirroredProperty).toBool())
        return;
    Window->setProperty(MirroredProperty, true);
    MirrorChildren(Window);
}

TMirroredPlacement::TMirroredPlacement(QObject* Parent) : QObject(Parent) {}

bool TMirroredPlacement::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Show && QApplication::layoutDirection() == Qt::RightToLeft)
        if (auto* W = qobject_cast<QWidget*>(Watched); W && W->isWindow())
            MirrorFixedPlacement(W);
    return false;
}

QString ReadingArrows(const QString& Text) {
    if (QApplication::layoutDirection() != Qt::RightToLeft)
        return Text;
    QString Swapped = Text;
    Swapped.replace(QStringLiteral("<<"), QStringLiteral("\x01"));
    Swapped.replace(QStringLiteral(">>"), QStringLiteral("<<"));
    Swapped.replace(QStringLiteral("\x01"), QStringLiteral(">>"));
    return Swapped;
}
