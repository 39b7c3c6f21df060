// Right to left without touching each window: controls placed by fixed
// geometry (setGeometry, move) are not moved by the layout direction, so
// once a window is first shown under a right-to-left direction every such
// control is moved to the mirror place in its parent. Controls that a layout
// places, and the inner parts of Qt's composite controls, are left to Qt.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Mirrors the fixed places inside Window once (later calls do nothing).
void MirrorFixedPlacement(QWidget* Window);

// Watches the application and mirrors each window when it is first shown,
// while the application's layout direction is right to left.
class TMirroredPlacement : public QObject {
public:
    explicit TMirroredPlacement(QObject* Parent = nullptr);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// A text with "<<" and ">>" (Back, Forward, Prev, Next) pointing the
// reader's way: swapped under a right-to-left layout direction.
QString ReadingArrows(const QString& Text);
