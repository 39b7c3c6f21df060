/*
 * Checks TOrvButton's painting from grabbed images. Caption colours are counted inside a 2-pixel
 * inset, so the frame does not count. An idle button draws a silver caption. A hot button, after
 * an enter event, draws a white caption and a raised frame with a grey shadow. A disabled button
 * draws grey with a dotted silver-and-black edge. A second test checks that an access-key "&" adds
 * no drawn width to the caption.
 */
#include "ui/controls/OrvButton.h"

#include <QEnterEvent>
#include <QImage>

#include <QTest>
#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Skips a 2-pixel border on each side, so frame pixels are not counted as caption.
int CountColour(const QImage& Image, const QColor& Colour) {
    int N = 0;
    for (int y = 2; y < Image.height() - 2; ++y)
        for (int x = 2; x < Image.width() - 2; ++x)
            if (Image.pixelColor(x, y) == Colour)
                ++N;
    return N;
}

} // namespace

TEST(OrvButton, CaptionColourAndFrameFollowHotAndEnabledStates) {
    const QColor Silver(0xC0, 0xC0, 0xC0), Grey(0x80, 0x80, 0x80), White(Qt::white);
    TOrvButton Button("Verify Now");
    QFont F = Button.font();
    F.setPixelSize(16);
    F.setBold(true);
    Button.setFont(F);
    Button.resize(120, 30);
    // RGB32 gives exact pixel colours for the comparisons below.
    auto Shot = [&] { return Button.grab().toImage().convertToFormat(QImage::Format_RGB32); };

    QImage Idle = Shot();
    EXPECT_GT(CountColour(Idle, Silver), 0);
    EXPECT_EQ(CountColour(Idle, White), 0);

    // Sent straight to the button, so the hot state follows without any real mouse movement.
    QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&Button, &Enter);
    ASSERT_TRUE(Button.IsHot());
    QImage Hot = Shot();
    EXPECT_GT(CountColour(Hot, White), 0);
    EXPECT_EQ(Hot.pixelColor(0, 0), White);   // raised frame
    // (119, 29) is the bottom-right pixel of the 120×30 button.
    EXPECT_EQ(Hot.pixelColor(119, 29), Grey); // its shadow along the outer edge
    EXPECT_EQ(Hot.pixelColor(119, 15), Grey);

    // Disabled under the mouse: grey caption in the silver outline, dotted.
    Button.setEnabled(false);
    QImage Disabled = Shot();
    EXPECT_GT(CountColour(Disabled, Grey), 0);
    EXPECT_EQ(CountColour(Disabled, White), 0);
    EXPECT_EQ(CountColour(Disabled, Silver), 0);
    // Counts the two colours along the top row. They must fill the whole row between them, which
    // with more than 20 of each shows the dotted outline.
    int SilverOnTop = 0, BlackOnTop = 0;
    for (int X = 0; X < Disabled.width(); ++X) {
        SilverOnTop += Disabled.pixelColor(X, 0) == Silver;
        BlackOnTop += Disabled.pixelColor(X, 0) == QColor(Qt::black);
    }
    EXPECT_GT(SilverOnTop, 20);
    EXPECT_GT(BlackOnTop, 20);
    EXPECT_EQ(SilverOnTop + BlackOnTop, Disabled.width());
}

TEST(OrvButton, AccessKeyMarkIsNotDrawn) {
    // The caption with its access-key mark draws no wider than without it:
    // the "&" is not painted as a letter.
    auto CaptionWidth = [](const QString& Caption) {
        TOrvButton Button(Caption);
        Button.resize(200, 30);
        const QImage Shot = Button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The background is black, so the span of non-black pixels inside the inset is the drawn
        // caption.
        int Left = Shot.width(), Right = -1;
        for (int y = 2; y < Shot.height() - 2; ++y)
            for (int x = 2; x < Shot.width() - 2; ++x)
                if (Shot.pixelColor(x, y) != QColor(Qt::black)) {
                    Left = std::min(Left, x);
                    Right = std::max(Right, x);
                }
        return Right - Left;
    };
    const int Plain = CaptionWidth("Print...");
    ASSERT_GT(Plain, 0);
    // Allows one pixel of difference, since the caption's position can shift when the mark is
    // removed.
    EXPECT_LE(CaptionWidth("&Print..."), Plain + 1);
}
