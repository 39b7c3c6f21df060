/*
 * Checks how a scheme number picks the panel's tiled wallpaper, with any number outside 0 to 5
 * falling back to green, and how one static call sets the scheme of every live panel, skipping
 * panels already destroyed.
 */
#include "ui/controls/SchemePanel.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(SchemePanel, EachSchemeTilesItsWallpaperAndUnknownNumbersShowGreen) {
    const struct {
        int Scheme;
        const char* Name;
    } Cases[] = {{0, "GREEN"},  {1, "GOLD"},  {2, "AQUA"},   {3, "BLUE"},   {4, "PURPLE"},
                 {5, "SILVER"}, {6, "GREEN"}, {-1, "GREEN"}, {255, "GREEN"}};
    TSchemePanel Panel;
    // Scheme 6, -1 and 255 all map to the green wallpaper, yet Scheme() still reports the number
    // given.
    for (const auto& C : Cases) {
        EXPECT_EQ(TSchemePanel::WallpaperName(C.Scheme), QString(":/PIC/WALL_") + C.Name);
        Panel.SetScheme(C.Scheme);
        EXPECT_EQ(Panel.Scheme(), C.Scheme);
        ASSERT_FALSE(Panel.Wallpaper().isNull()) << C.Name;
    }

    Panel.SetScheme(3);
    const QImage Wall = Panel.Wallpaper().toImage();
    // A width of two tiles plus 3 pixels makes the second tile start inside the grab, so a pixel
    // one tile width to the right must match the same tile pixel.
    Panel.resize(Wall.width() * 2 + 3, Wall.height() + 2);
    const QImage Shot = Panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage Tile = Wall.convertToFormat(QImage::Format_RGB32);
    // Both formats are converted to RGB32 so that the pixel values compare exactly.
    for (const QPoint P : {QPoint(0, 0), QPoint(Tile.width() / 2, Tile.height() / 3)}) {
        EXPECT_EQ(Shot.pixel(P), Tile.pixel(P));
        EXPECT_EQ(Shot.pixel(P + QPoint(Tile.width(), 0)), Tile.pixel(P));
    }
}

TEST(SchemePanel, SchemeOfAllReachesEveryPanelInExistence) {
    TSchemePanel A(nullptr, 0);
    auto B = std::make_unique<TSchemePanel>(nullptr, 1);
    // A and B are made with schemes 0 and 1, so 4 can only come from the static call.
    TSchemePanel::SetSchemeOfAll(4);
    EXPECT_EQ(A.Scheme(), 4);
    EXPECT_EQ(B->Scheme(), 4);
    B.reset(); // a panel gone is not reached again
    TSchemePanel::SetSchemeOfAll(2);
    EXPECT_EQ(A.Scheme(), 2);
}
