// Places of the main window's floating panels: the plotted-area mask of the
// chart in both layouts, and the place search (free place kept, a taken one
// left for the nearest free place, the plotted area avoided where there is room).
#include "chart/chart_document.h"
#include "chart/panel_places.h"
#include "chart/view.h"

#include <gtest/gtest.h>

namespace {

class PanelPlaces : public ::testing::Test {
protected:
    // A 1000 × 600 image of 0..20 g/kg and -20..40 °C at sea level.
    void SetUp() override
    {
        zakres_ = ZakresOsi;
        ZakresOsi = TZakresOsi{40, -20, 20, 0};
        SzerokoscWykresu = 1000;
        WysokoscWykresu = 600;
        CisnienieBarometryczne = 101325;
    }
    void TearDown() override
    {
        ZakresOsi = zakres_;
        StanOknaGlownego.ComboBox2 = 0;
        SkalaPozioma = SkalaPionowa = 0;
    }
    void Uklad(bool mollier)
    {
        StanOknaGlownego.ComboBox2 = mollier ? 0 : 1;
        SkalaPozioma = (SzerokoscWykresu - 60) / double(mollier ? 20 : 60);
        SkalaPionowa = (WysokoscWykresu - 60) / double(mollier ? 60 : 20);
    }
    // The image's pixel of a chart state, in the panels' container (image at (5, 7)).
    QPoint Piksel(double t, double x)
    {
        int px = 0, py = 0;
        WykresNaEkran(t, x, px, py);
        return QPoint(px, py) + kPoczatek;
    }
    static constexpr QPoint kPoczatek{5, 7};
    TZakresOsi zakres_;
};

TEST_F(PanelPlaces, TheMaskHoldsTheAirStatesUpToSaturationInsideTheFrame)
{
    for (bool mollier : {true, false}) {
        SCOPED_TRACE(mollier ? "Mollier" : "Carrier");
        Uklad(mollier);
        const TMaskaWykresu maska(QSize(SzerokoscWykresu, WysokoscWykresu), kPoczatek);
        ASSERT_FALSE(maska.Pusta());
        const QSize s(40, 40);
        // Warm dry air is plotted; cold air at 18 g/kg lies past saturation; the
        // margins outside the frame hold nothing.
        EXPECT_GE(maska.Pokrycie(QRect(Piksel(30, 3) - QPoint(20, 20), s)), 40 * 40);  // to the cell
        EXPECT_EQ(maska.Pokrycie(QRect(Piksel(-10, 18) - QPoint(20, 20), s)), 0);
        EXPECT_EQ(maska.Pokrycie(QRect(kPoczatek, QSize(15, 600))), 0);
        EXPECT_EQ(maska.Pokrycie(QRect(-200, -200, 100, 100)), 0);
    }
    // No scales yet (before the first redraw): nothing known, nothing plotted.
    SkalaPozioma = 0;
    EXPECT_TRUE(TMaskaWykresu(QSize(1000, 600), kPoczatek).Pusta());
}

TEST_F(PanelPlaces, APanelKeepsAFreePlaceElseTakesTheNearestFreeOneOffThePlottedArea)
{
    const QRect obszar(0, 0, 1020, 640);
    const QSize panel(200, 100);
    // Free: kept, only pulled inside the area.
    EXPECT_EQ(MiejscePanelu(panel, QPoint(300, 200), obszar, {}), QPoint(300, 200));
    EXPECT_EQ(MiejscePanelu(panel, QPoint(950, -40), obszar, {}), QPoint(1020 - 200 - 2, 2));
    // Taken: the nearest place that meets nothing.
    const QPoint p = MiejscePanelu(panel, QPoint(300, 200), obszar, {QRect(250, 150, 300, 200)});
    EXPECT_FALSE(QRect(p, panel).intersects(QRect(250, 150, 300, 200)));
    EXPECT_LE(std::abs(p.y() - 200) + std::abs(p.x() - 300), 160);
    // With the plotted area: a place over warm dry air gives way to one that
    // covers none of it, and meets nothing taken all the same.
    Uklad(true);
    const TMaskaWykresu maska(QSize(SzerokoscWykresu, WysokoscWykresu), kPoczatek);
    const QRect zajety(600, 500, 100, 100);
    const QPoint q = MiejscePanelu(panel, Piksel(30, 3), obszar, {zajety}, &maska);
    EXPECT_EQ(maska.Pokrycie(QRect(q, panel)), 0);
    EXPECT_FALSE(QRect(q, panel).intersects(zajety));
    EXPECT_GT(maska.Pokrycie(QRect(Piksel(30, 3), panel)), 0);
}

}  // namespace
