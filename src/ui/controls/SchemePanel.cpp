/*
 * Panels paint a tiled wallpaper chosen by a scheme number, or black when the picture does not
 * load. Each panel adds itself to a shared list when made and removes itself when destroyed, so
 * SetSchemeOfAll can recolour every live panel at once.
 */
#include "ui/controls/SchemePanel.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// The panels in existence; all on the one user-interface thread.
std::vector<TSchemePanel*>& LivePanels() {
    static std::vector<TSchemePanel*> Panels;
    return Panels;
}

} // namespace

TSchemePanel::TSchemePanel(QWidget* Parent, int Scheme) : QWidget(Parent) {
    SetScheme(Scheme);
    LivePanels().push_back(this);
}

TSchemePanel::~TSchemePanel() {
    auto& Panels = LivePanels();
    Panels.erase(std::remove(Panels.begin(), Panels.end(), this), Panels.end());
}

void TSchemePanel::SetSchemeOfAll(int Scheme) {
    for (TSchemePanel* Panel : LivePanels())
        Panel->SetScheme(Scheme);
}

QString TSchemePanel::WallpaperName(int Scheme) {
    static const char* const Names[] = {"GREEN", "GOLD", "AQUA", "BLUE", "PURPLE", "SILVER"};
    // A number outside 0..5 falls back to GREEN; scheme 7, for example, loads :/PIC/WALL_GREEN.
    const char* Name = (Scheme >= 0 && Scheme <= 5) ? Names[Scheme] : "GREEN";
    return QStringLiteral(":/PIC/WALL_") + QLatin1String(Name);
}

void TSchemePanel::SetScheme(int Scheme) {
    // A wallpaper that failed to load is tried again even when the scheme is unchanged.
    if (Scheme == FScheme && !FWallpaper.isNull())
        return;
    FScheme = Scheme;
    FWallpaper = QPixmap(WallpaperName(Scheme));
    update();
}

void TSchemePanel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    if (FWallpaper.isNull())
        P.fillRect(rect(), Qt::black);
    else
        P.drawTiledPixmap(rect(), FWallpaper);
}
