// The sun mascot by pixel probes: background, disc and face colours, blinking,
// the dark star's reach, the light theme's night poses, the chat pose and the
// widget overload's panel rules.
#include "chart/theme.h"
#include "shell/mascot.h"
#include "shell/ui/mascot_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace {

// Fuchsia and white read the same with red and blue swapped, so the byte order of the colour does
// not matter in these tests.
constexpr int kFuksja = 0xFF00FF;
constexpr int kBialy = 0xFFFFFF;

QImage Klatka(bool ciemny, int takt, int ozywienie, bool swieto, int stan, int tlo = kBialy)
{
    // The theme is a global switch. It is set for this one drawing and put back to light, so no
    // test inherits the dark theme from another.
    CiemnyMotyw = ciemny;
    QImage obraz;
    RysujMaskote(obraz, tlo, takt, ozywienie, swieto, stan);
    CiemnyMotyw = false;
    return obraz;
}

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

TEST(Maskotka, BackgroundDiscAndFace)
{
    const QImage jasna = Klatka(false, 10, 0, false, 0, kFuksja);
    ASSERT_EQ(jasna.size(), QSize(52, 52));
    for (QPoint p : {QPoint(0, 0), QPoint(51, 0), QPoint(0, 51), QPoint(51, 51)}) EXPECT_EQ(jasna.pixel(p), Rgb(255, 0, 255));
    EXPECT_EQ(jasna.pixel(26, 26), Rgb(255, 215, 0));
    EXPECT_EQ(Klatka(true, 10, 0, false, 0).pixel(26, 26), Rgb(255, 236, 160));
    // The same arguments, the same pixels.
    EXPECT_EQ(Klatka(true, 77, 3, true, 16), Klatka(true, 77, 3, true, 16));
}

TEST(Maskotka, OnlyThePlainFaceBlinks)
{
    const QRgb oko = Rgb(0x30, 0x30, 0x30);
    // The ticks fit a blink of six ticks in every 160: 325 - 320 = 5 is still closed, while 166 -
    // 160 = 6 is open again. Excitement or another state keeps the eyes open at the very same
    // ticks.
    for (int takt : {0, 5, 160, 325}) {
        EXPECT_NE(Klatka(false, takt, 0, false, 0).pixel(20, 19), oko) << takt;
        EXPECT_EQ(Klatka(false, takt, 2, false, 0).pixel(20, 19), oko) << "excited " << takt;
        EXPECT_EQ(Klatka(false, takt, 0, false, 7).pixel(20, 19), oko) << "state 7 " << takt;
    }
    for (int takt : {6, 100, 166}) EXPECT_EQ(Klatka(false, takt, 0, false, 0).pixel(20, 19), oko) << takt;
}

TEST(Maskotka, TheDarkStarStaysWithinReach)
{
    // Steps of 7 sample 29 moments of the animation instead of all 200.
    for (int takt = 0; takt < 200; takt += 7) {
        const QImage o = Klatka(true, takt, 5, true, 0);
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 52; ++x) {
                const QRgb p = o.pixel(x, y);
                // Only pixels of exactly these two colours are measured. Their limit is 26 px from
                // the centre, half the picture's width.
                if (p != Rgb(255, 216, 96) && p != Rgb(240, 160, 32)) continue;
                EXPECT_LE(std::hypot(x - 26, y - 26), 26.0) << x << "," << y << " tick " << takt;
            }
    }
}

TEST(Maskotka, NightPosesInTheLightThemeAndTheChatPose)
{
    // In the light theme the three night states must match state 0 pixel for pixel; in the dark
    // one state 14 has to differ.
    for (int stan : {13, 14, 15}) EXPECT_EQ(Klatka(false, 40, 0, false, stan), Klatka(false, 40, 0, false, 0)) << stan;
    EXPECT_NE(Klatka(true, 40, 0, false, 14), Klatka(true, 40, 0, false, 0));
    for (bool ciemny : {false, true}) EXPECT_EQ(Klatka(ciemny, 30, 0, false, 20, kFuksja).pixel(26, 16), Rgb(255, 0, 255));
}

TEST(Maskotka, WidgetOverloadTakesThePanelsColourAndStopsWhileItIsHidden)
{
    QWidget panel;
    QPalette pal = panel.palette();
    pal.setColor(panel.backgroundRole(), QColor(10, 20, 30));
    panel.setPalette(pal);
    QLabel obraz(&panel);
    panel.show();
    // Fuchsia is passed as the background but the panel has a colour of its own, so the corner
    // pixel shows which of the two was used.
    RysujMaskote(&obraz, &panel, 3, 0, false, kFuksja, 0);
    EXPECT_EQ(obraz.pixmap().toImage().pixel(0, 0), Rgb(10, 20, 30));
    const QImage przed = obraz.pixmap().toImage();
    panel.hide();
    // Tick, excitement and state all differ from the first call, so a redraw would show.
    RysujMaskote(&obraz, &panel, 90, 5, true, kFuksja, 19);
    EXPECT_EQ(obraz.pixmap().toImage(), przed);
    // Without a panel there is no visibility to ask about and no colour to take, so it draws on
    // the colour passed in.
    RysujMaskote(&obraz, nullptr, 90, 0, false, kFuksja, 0);
    EXPECT_EQ(obraz.pixmap().toImage().pixel(0, 0), Rgb(255, 0, 255));
}

}  // namespace
