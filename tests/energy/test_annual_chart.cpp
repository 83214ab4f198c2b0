// The annual chart's view: axis steps, zoom about an hour and the hour under a pixel.
#include <gtest/gtest.h>

#include "energy/annual_chart.h"
#include "energy/shared_values.h"
#include "energy_fixture.h"

using namespace energy;

namespace {

struct Widok {
    Widok(int od, int doGodz)
    {
        IleGodzinWykresu = kGodzinRoku;
        WynikiGotowe = true;
        PierwszaGodzinaWykresu = od;
        OstatniaGodzinaWykresu = doGodz;
    }
    ~Widok()
    {
        WynikiGotowe = false;
        UstawCalyRok();
    }
};

}  // namespace

TEST(AnnualChart, TidyAxisSteps)
{
    const struct {
        int n;
        double zakres, krok;
    } wiersze[] = {{5, 1, 0.2}, {6, 0.5, 0.1}, {5, 0, 1}, {0, 10, 1}, {6, 37, 10}, {5, 1200, 500}, {6, 12, 2}};
    for (const auto& w : wiersze) EXPECT_DOUBLE_EQ(LadnyKrokOsi(w.n, w.zakres), w.krok) << w.n << " " << w.zakres;
}

TEST(AnnualChart, ZoomAboutAnHour)
{
    const struct {
        const char* znaczenie;
        int od, doGodz, godzina;
        bool przybliz;
        int noweOd, noweDo;
    } wiersze[] = {
        {"whole year in at its middle", 1, 8760, 4380, true, 1136, 7624},
        {"whole year in at the first hour", 1, 8760, 1, true, 1, 6489},
        {"whole year in at the last hour", 1, 8760, 8760, true, 2272, 8760},
        {"100 hours in", 1001, 1100, 1001, true, 1001, 1074},
        {"24 hours stay 24", 101, 124, 110, true, 101, 124},
        {"out past the year", 1000, 8000, 5000, false, 1, 8760},
    };
    for (const auto& w : wiersze) {
        Widok v(w.od, w.doGodz);
        ASSERT_TRUE(ZmienWidokWykresu(w.godzina, w.przybliz)) << w.znaczenie;
        EXPECT_EQ(PierwszaGodzinaWykresu, w.noweOd) << w.znaczenie;
        EXPECT_EQ(OstatniaGodzinaWykresu, w.noweDo) << w.znaczenie;
    }
    // Repeated zooms stop at a day and at the year; the hour keeps its place.
    Widok v(1, 8760);
    for (int k = 0; k < 40; ++k) ZmienWidokWykresu(3000, true);
    EXPECT_EQ(OstatniaGodzinaWykresu - PierwszaGodzinaWykresu + 1, 24);
    EXPECT_TRUE(PierwszaGodzinaWykresu <= 3000 && 3000 <= OstatniaGodzinaWykresu);
    for (int k = 0; k < 40; ++k) ZmienWidokWykresu(3000, false);
    EXPECT_EQ(PierwszaGodzinaWykresu, 1);
    EXPECT_EQ(OstatniaGodzinaWykresu, 8760);

    WynikiGotowe = false;
    EXPECT_FALSE(ZmienWidokWykresu(3000, true));
}

TEST(AnnualChart, HourUnderAPixel)
{
    Widok v(1, 24);
    WykresLewaKrawedz = 66;
    WykresSzerokosc = 46;
    const std::pair<int, int> wiersze[] = {{67, 1}, {71, 3}, {66, 1}, {112, 24}, {0, 1}, {500, 24}};
    for (const auto& [x, h] : wiersze) EXPECT_EQ(GodzinaZPiksela(x), h) << x;
    WykresSzerokosc = 0;
    EXPECT_EQ(GodzinaZPiksela(80), 1);
    WykresSzerokosc = 1;
}

TEST(AnnualChart, ArgbColour)
{
    EXPECT_EQ(KolorArgb(0xE6463C, 255), 0xFFE6463Cu);
    EXPECT_EQ(KolorArgb(0x5A5A5A, 0x5A), 0x5A5A5A5Au);
}

namespace {

// A finished run's shared values: a year at 5 °C (hour h of the year 5 + h/10000 °C
// in the stretch tests), every energy 0, the whole year in view.
struct Rok {
    Rok()
    {
        energytest::ResetujWspolne();
        energytest::UstawKlimat(5, 50);
        WynikiGotowe = true;
        UstawCalyRok();
        okno.SetCheckBox(15, true);
        we.W = 1140;
        we.H = 482;  // plot area 1000 × 400
        we.Okno = &okno;
        we.Tekst = energytest::TekstZNumerem;
        we.SzerokoscTekstu = [](const QString& t) { return 6 * int(t.size()); };
    }
    ~Rok()
    {
        energytest::ResetujWspolne();
        UstawCalyRok();
    }
    TForm21Model okno;
    TWejscieWykresu we;
};

}  // namespace

TEST(AnnualChartContent, AxesFromTheStretch)
{
    Rok r;
    TTrescWykresu c = PoliczWykresRoczny(r.we);
    // All energies 0: the right axis runs 0..1 by 0.2.
    EXPECT_DOUBLE_EQ(c.Pmax, 1);
    EXPECT_DOUBLE_EQ(c.KrokP, 0.2);
    EXPECT_EQ(c.ZnacznikiP.size(), 6);
    EXPECT_EQ(c.Obszar, QRect(66, 26, 1000, 400));
    EXPECT_EQ(WykresSzerokosc, 1000);
    // 0.5 K between the extremes: steps of 0.1.
    GodzinyKlimatu21[100].T = 5.5;
    c = PoliczWykresRoczny(r.we);
    EXPECT_DOUBLE_EQ(c.KrokT, 0.1);
    EXPECT_EQ(c.Etykiety[23], QStringLiteral("5,5"));
    EXPECT_EQ(c.Etykiety[24], QStringLiteral("5"));
    // Hourly energies set the right axis; in IP they count in Btu/h.
    TabeleGodzinowe21.EhU[7] = 3.3;
    c = PoliczWykresRoczny(r.we);
    EXPECT_DOUBLE_EQ(c.KrokP, 1);
    EXPECT_DOUBLE_EQ(c.Pmax, 4);
    r.we.IP = true;
    c = PoliczWykresRoczny(r.we);
    EXPECT_DOUBLE_EQ(c.KrokP, 5000);
    EXPECT_DOUBLE_EQ(c.Pmax, 15000);
    EXPECT_EQ(c.Etykiety[23], QStringLiteral("41,9"));
}

TEST(AnnualChartContent, DatesUpTo2000HoursThenTwelveBands)
{
    Rok r;
    const auto rzymskie = [](const TTrescWykresu& c) {
        int n = 0;
        for (const TNapisWykresu& t : c.Napisy) n += t.Tekst == QStringLiteral("XII") || t.Tekst == QStringLiteral("I");
        return n;
    };
    PierwszaGodzinaWykresu = 1;
    OstatniaGodzinaWykresu = 2000;
    TTrescWykresu c = PoliczWykresRoczny(r.we);
    EXPECT_EQ(rzymskie(c), 0);
    EXPECT_TRUE(c.Pasma.isEmpty());
    ASSERT_FALSE(c.Napisy.isEmpty());
    EXPECT_EQ(c.Napisy[0].Tekst, QStringLiteral("1.1  [2601] 1"));
    EXPECT_EQ(c.Napisy[1].Tekst, QStringLiteral("25.3  [2601] 8"));
    EXPECT_EQ(c.Napisy[2].Tekst, QStringLiteral("[2602]: 2000 [2566]"));
    OstatniaGodzinaWykresu = 2001;
    c = PoliczWykresRoczny(r.we);
    EXPECT_EQ(rzymskie(c), 2);
    EXPECT_EQ(c.Pasma.size(), 6);
    EXPECT_EQ(c.Pasma[0], QRect(66, 26, 83, 400));
}

TEST(AnnualChartContent, ColumnsHoldTheExtremesOfTheirHours)
{
    Rok r;
    for (int h = 1; h <= kGodzinRoku; ++h) GodzinyKlimatu21[h].T = (h % 17) - 8;
    TabeleGodzinowe21.EhU[9] = -4;   // drawn at 0
    TabeleGodzinowe21.EcU[20] = 2;   // no cooler in the unit: not drawn
    TabeleGodzinowe21.CO2[3] = 0.002;
    const TTrescWykresu c = PoliczWykresRoczny(r.we);
    ASSERT_EQ(c.KolumnaMin.size(), 1000u);
    for (int j : {0, 1, 499, 998, 999}) {
        const int h0 = 1 + j * 8760 / 1000, h1 = (j + 1) * 8760 / 1000;
        double lo = 1e9, hi = -1e9;
        for (int h = h0; h <= h1; ++h) {
            lo = std::min(lo, GodzinyKlimatu21[h].T);
            hi = std::max(hi, GodzinyKlimatu21[h].T);
        }
        EXPECT_EQ(c.KolumnaMin[j], lo) << j;
        EXPECT_EQ(c.KolumnaMax[j], hi) << j;
    }
    EXPECT_EQ(c.KolumnySerii[0][1], 0);
    EXPECT_TRUE(c.KolumnySerii[2].empty());
    EXPECT_DOUBLE_EQ(c.KolumnySerii[9][0], 2);  // kg of CO2
    EXPECT_EQ(c.LiniaZera, c.YTemperatury(0));
}

TEST(AnnualChartContent, SeriesAndLegendFollowTheTicks)
{
    Rok r;
    for (int b : {16, 17, 18, 20}) r.okno.SetCheckBox(b, true);
    TTrescWykresu c = PoliczWykresRoczny(r.we);
    QStringList legenda;
    for (const TWpisLegendy& l : c.Legenda) legenda << l.Tekst;
    // Line 2447 is blank in this table: its default, line 2605, stands.
    EXPECT_EQ(legenda, (QStringList{"[2605]", "[2591]", "[2593]", "[2595]", "[2598]", "[2600]"}));
    EXPECT_EQ(c.Legenda[1].Kolor, 0xE6463Cu);
    EXPECT_EQ(c.Legenda[1].x, 66 + 14 + 36 + 18);

    // All boxes cleared: only the band, its middle line and the first entry.
    r.we.Zaznaczone.fill(false);
    c = PoliczWykresRoczny(r.we);
    EXPECT_EQ(c.Legenda.size(), 1);
    for (const auto& k : c.KolumnySerii) EXPECT_TRUE(k.empty());
    EXPECT_EQ(c.KolumnaMin.size(), 1000u);

    // A narrow picture: the legend stops where the next text would not fit.
    r.we.Zaznaczone = kPoczatkoweSerieWykresu;
    r.we.W = 260;
    c = PoliczWykresRoczny(r.we);
    EXPECT_EQ(c.Legenda.size(), 2);
}

TEST(AnnualChartContent, NoResultsOrNoRoom)
{
    Rok r;
    WynikiGotowe = false;
    TTrescWykresu c = PoliczWykresRoczny(r.we);
    EXPECT_TRUE(c.BrakWynikow);
    EXPECT_EQ(c.Komunikat, QStringLiteral("Brak danych - uruchom obliczenia (przycisk OBLICZ)."));
    EXPECT_TRUE(c.Legenda.isEmpty());
    EXPECT_TRUE(c.Etykiety.empty());

    // A 40 px high picture: labels follow the stretch, nothing is drawn.
    WynikiGotowe = true;
    WykresSzerokosc = 777;
    r.we.H = 40;
    GodzinyKlimatu21[3].T = 9;
    CisnienieObliczen = 0;
    c = PoliczWykresRoczny(r.we);
    EXPECT_TRUE(c.ZaMaly);
    EXPECT_EQ(c.Etykiety[23], QStringLiteral("9"));
    EXPECT_TRUE(c.KolumnaMin.empty());
    EXPECT_EQ(WykresSzerokosc, 777);
    EXPECT_EQ(CisnienieObliczen, 101325);

    // A stretch under a day grows to one.
    r.we.H = 482;
    PierwszaGodzinaWykresu = 8750;
    OstatniaGodzinaWykresu = 8755;
    c = PoliczWykresRoczny(r.we);
    EXPECT_EQ(c.Od, 8737);
    EXPECT_EQ(c.Do, 8760);
}

TEST(AnnualChartContent, DesignTemperatureFollowsTheYearWhileZoomedToJuly)
{
    energytest::Kalkulator k;
    energytest::UstawKlimat(10, 50);
    GodzinyKlimatu21[30].T = -33.4;  // the coldest hour, in January, below the curve's -30
    k.okno.SetCheckBox(15, true);
    PierwszaGodzinaWykresu = 4345;
    OstatniaGodzinaWykresu = 5088;
    ASSERT_EQ(k.Oblicz(), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(k.okno41.EditText(24), QStringLiteral("-34"));
    EXPECT_EQ(PierwszaGodzinaWykresu, 4345);
    UstawCalyRok();
}
