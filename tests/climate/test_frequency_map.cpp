// The annual frequency map and the extreme design points: the colour scale,
// the grid's rows at the lowest temperature, the cell size, the kinds, the
// premultiplied bitmap, the legend's place, the silent and the warned
// failures; the summer and winter points with their bubbles.
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/refresh.h"
#include "climate/climate_map.h"
#include "climate/epw_fixture.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "climate/extreme_points.h"
#include "climate/frequency_map.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace climate;

namespace {

class MapaCzestosci : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setUnitSystem(0);
        UstawStalyWidok();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        StanOknaGlownego.CheckBox9 = true;
        komunikaty.clear();
        KrokiOdswiezania.komunikat = [this](const QString&, const QString& t) { komunikaty << t; };
        RodzajMapyKlimatu = 1;
        SiatkaMapyAktualna = false;
        BitmapaMapyAktualna = false;
        DymekLataUsuniety = DymekZimyUsuniety = false;
        LokalizacjaDymkow.clear();
        for (auto& s : StylDymkowEkstremow) s = TStylDymka{};
    }
    void TearDown() override
    {
        KrokiOdswiezania.komunikat = nullptr;
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }
    // The loaded table stands for the map's file.
    void Godziny(std::initializer_list<std::pair<double, double>> tRH)
    {
        WyczyscGodzinyEPW();
        for (const auto& [t, rh] : tRH) {
            TGodzinaEPW& g = GodzinyEPW[++IleGodzinEPW];
            g.Nr = IleGodzinEPW;
            g.T = t;
            g.RH = rh;
        }
        PlikKlimatu = PlikEPW = "/tabela.epw";
        MapaKlimatuWczytana = true;
    }
    QString Rok(const QString& nazwa, const std::function<double(int)>& t)
    {
        const QString plik = dir.filePath(nazwa);
        QFile f(plik);
        f.open(QIODevice::WriteOnly);
        f.write(epwtest::Rok(8760, t));
        return plik;
    }
    int Babelki(const QString& tekst)
    {
        int n = 0;
        for (int i = 1; i <= IleElementow; ++i) n += Elementy[i].Rodzaj == 7 && Elementy[i].Tekst.str() == tekst;
        return n;
    }

    QStringList komunikaty;
    QTemporaryDir dir;
};

TEST_F(MapaCzestosci, ColourScale)
{
    const struct {
        double s;
        QColor kolor;
    } przypadki[] = {{0, {0, 0, 255}},     {0.33, {0, 255, 255}}, {0.5, {131, 255, 124}}, {0.66, {255, 255, 0}},
                     {1, {255, 0, 0}},     {NAN, {0, 0, 255}},    {-3, {0, 0, 255}},      {7, {255, 0, 0}}};
    for (const auto& p : przypadki) EXPECT_EQ(KolorMapy(p.s), p.kolor) << p.s;
}

TEST_F(MapaCzestosci, LowestRowTakesLessThanOneStepBelow)
{
    Godziny({{-10.5, 50}, {-11, 50}, {20, 50}});
    ZbudujSiatkeMapy();
    ASSERT_TRUE(SiatkaMapyAktualna);
    EXPECT_EQ(WierszeMapy, 51);
    EXPECT_EQ(SumyWierszyMapy[0], 1);
    int razem = 0;
    for (int s : SumyWierszyMapy) razem += s;
    EXPECT_EQ(razem, 2) << "-11 °C lies a whole step below TMin and is not counted";
    EXPECT_EQ(SumyWierszyMapy[30], 1);
}

TEST_F(MapaCzestosci, CellSizeFromTheSettings)
{
    const struct {
        const char* edit14;
        bool ip;
        double krok;
    } przypadki[] = {{"0,4", false, 1}, {"0,4", true, 2}, {"abc", false, 1}, {"0,5", false, 0.5}, {"2,5", true, 2.5}};
    for (const auto& p : przypadki) {
        core::InterfaceState::instance().setUnitSystem(p.ip ? 1 : 0);
        UstawieniaWykresu.Edit14 = p.edit14;
        EXPECT_EQ(KrokTMapy(), p.krok) << p.edit14 << " ip " << p.ip;
    }
    core::InterfaceState::instance().setUnitSystem(0);
    UstawieniaWykresu.Edit14 = "1";
    EXPECT_EQ(TekstRozmiaruKomorkiMapy(), QString::fromUtf8("1°C × 0,5 g/kg"));
    core::InterfaceState::instance().setUnitSystem(1);
    UstawieniaWykresu.Edit14 = "2,256";
    EXPECT_EQ(TekstRozmiaruKomorkiMapy(), QString::fromUtf8("2,26°F × 0,5 gr/lb"));
}

TEST_F(MapaCzestosci, KindsColourByCellRowOrColumn)
{
    Godziny({{20, 50}, {20, 80}, {20, 80}, {5, 50}});
    for (int rodzaj : {1, 2, 3}) {
        RodzajMapyKlimatu = rodzaj;
        SiatkaMapyAktualna = false;
        ZbudujSiatkeMapy();
        for (int i = 0; i < WierszeMapy; ++i)
            for (int j = 0; j < KolumnyMapy; ++j) {
                const int oczekiwana = rodzaj == 1 ? SiatkaMapy[i][j] : rodzaj == 2 ? SumyWierszyMapy[i] : SumyKolumnMapy[j];
                ASSERT_EQ(WartoscKomorkiMapy(i, j), oczekiwana);
            }
    }
    RodzajMapyKlimatu = 2;
    EXPECT_EQ(MaksimumMapy(), 3) << "the band of 20 °C holds three hours";
}

TEST_F(MapaCzestosci, PremultipliedCellsAndTransparentKey)
{
    QImage b(2, 1, QImage::Format_ARGB32_Premultiplied);
    b.setPixel(0, 0, qRgb(255, 0, 0));
    b.setPixel(1, 0, qRgb(255, 0, 255));
    PrzyciemnijMapeCzestosci(b);
    const auto* p = reinterpret_cast<const uchar*>(b.constScanLine(0));
    // Bytes B, G, R, A in memory.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(p), 8), QByteArray("\x00\x00\xa0\xa0\x00\x00\x00\x00", 8));
}

TEST_F(MapaCzestosci, LegendPlaceAndBar)
{
    Godziny({{20, 50}, {21, 50}});
    StanOknaGlownego.PrzesuniecieLegendyX = -5;
    StanOknaGlownego.PrzesuniecieLegendyY = 7;
    RysujMapeCzestosci();
    const QRect r = StanOknaGlownego.ProstokatLegendy;
    EXPECT_EQ(r.right(), 600 - 5 - 16);
    EXPECT_EQ(r.top(), 7 + 10);
    EXPECT_EQ(r.bottom(), 7 + 224);
    const int left = r.left() + 8, top = r.top() + 38;
    EXPECT_EQ(ObrazWykresu.pixelColor(left + 5, top + 160), QColor(0, 0, 255));
    EXPECT_EQ(ObrazWykresu.pixelColor(left + 5, top + 1), QColor(255, 5, 0));
    EXPECT_NE(ObrazWykresu.pixelColor(left + 22, top + 80), QColor(255, 5, 0)) << "the bar's lines leave out their last pixel";
}

TEST_F(MapaCzestosci, NothingDrawnWithNoHourInRange)
{
    Godziny({{60, 50}, {70, 50}});
    const QImage przed = ObrazWykresu.copy();
    RysujMapeCzestosci();
    EXPECT_EQ(MaksKomorkiMapy, 0);
    EXPECT_EQ(ObrazWykresu, przed);
    EXPECT_TRUE(StanOknaGlownego.ProstokatLegendy.isEmpty());
}

TEST_F(MapaCzestosci, MapDrawnTranslucentInsideTheMargins)
{
    Godziny({{20, 50}});
    RysujMapeCzestosci();
    // 20 °C, 50 %: x ≈ 7.3 g/kg → column 14 (7..7.5 g/kg), row 30 (20..21 °C).
    int px, py;
    WykresNaEkran(20.5, 7.25, px, py);
    const QColor c = ObrazWykresu.pixelColor(px, py);
    EXPECT_GT(c.red(), 150);
    EXPECT_LT(c.green(), 120) << "a maximum cell is red over the white chart";
}

TEST_F(MapaCzestosci, MissingFileWarnsOnceAndTurnsTheMapOff)
{
    Godziny({{20, 50}});
    PlikKlimatu = dir.filePath("usuniety.epw");
    RysujMapeCzestosci();
    RysujMapeCzestosci();
    EXPECT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty.value(0).contains("ponownie"));
    EXPECT_EQ(RodzajMapyKlimatu, 0);
    EXPECT_FALSE(MapaKlimatuWczytana);
}

TEST_F(MapaCzestosci, IndexOutOfRangeEndsTheMapSilently)
{
    Godziny({{20, 50}, {1e300, 50}});
    RysujMapeCzestosci();
    EXPECT_EQ(RodzajMapyKlimatu, 0);
    EXPECT_TRUE(komunikaty.isEmpty());
}

TEST_F(MapaCzestosci, AFailedStationLeavesTheMapOnThePreviousOne)
{
    const QString dobry = Rok("dobry.epw", [](int i) { return -5.0 + (i % 300) * 0.1; });
    QFile f(dir.filePath("krotki.epw"));
    f.open(QIODevice::WriteOnly);
    f.write(epwtest::Rok(7999, [](int) { return 30.0; }));
    f.close();
    ASSERT_TRUE(UstawPlikMapyKlimatu(dobry, "Dobry", "POL"));
    ZbudujSiatkeMapy();
    const auto siatka = SiatkaMapy;
    EXPECT_FALSE(WczytajEPW(dir.filePath("krotki.epw")));  // as a failed station leaves the table
    SiatkaMapyAktualna = false;
    ZakresOsi.TMax = 45;  // an axis change
    ZbudujSiatkeMapy();
    EXPECT_EQ(PlikEPW, dobry) << "the map re-reads its own file";
    EXPECT_EQ(SumyWierszyMapy[35], 0) << "no hour of the failed file (30 °C) is counted";
    EXPECT_GT(SumyWierszyMapy[5], 0);
}

class PunktyEkstremalne : public MapaCzestosci {};

TEST_F(PunktyEkstremalne, SummerAndWinterPointsWithBubbles)
{
    Godziny({{30, 40}, {-8, 50}, {-8, 90}, {25, 80}});
    DodajPunktyEkstremalne();
    const int lato = PierwszyPunktONazwie(QStringLiteral("SUMMER_EX"));
    const int zima = PierwszyPunktONazwie(QStringLiteral("WINTER_EX"));
    ASSERT_GT(lato, 0);
    ASSERT_GT(zima, 0);
    EXPECT_EQ(Wykres.Punkty[lato].T, 25) << "25 °C at 80 % holds more enthalpy than 30 °C at 40 %";
    EXPECT_NEAR(Wykres.Punkty[zima].X, wilgoc_x_epw(-8, 50, 101300), 1e-12) << "a tie keeps the earlier hour";
    EXPECT_EQ(Wykres.Punkty[zima].PolozenieOpisu.str(), "_D");
    EXPECT_EQ(Babelki("Summer\rExtreme"), 1);
    EXPECT_EQ(Babelki("Winter\rExtreme"), 1);
    EXPECT_EQ(Elementy[IleElementow].Znacznik, 777);

    StanOknaGlownego.ComboBox2 = 1;  // Carrier
    DodajPunktyEkstremalne();
    EXPECT_EQ(Wykres.Punkty[PierwszyPunktONazwie(QStringLiteral("WINTER_EX"))].PolozenieOpisu.str(), "_P");
    EXPECT_EQ(Babelki("Winter\rExtreme"), 1);
}

TEST_F(PunktyEkstremalne, AUserPointNearbyCarriesTheBubble)
{
    Godziny({{30, 50}, {-8, 50}});
    const double x = wilgoc_x_epw(30, 50, 101300);
    punkt("MOJ", 30.1, x + 0.0002);
    DodajPunktyEkstremalne();
    EXPECT_EQ(PierwszyPunktONazwie(QStringLiteral("SUMMER_EX")), 0);
    ASSERT_EQ(Babelki("Summer\rExtreme"), 1);
}

TEST_F(PunktyEkstremalne, AFullTableGetsNoSummerPoint)
{
    Godziny({{30, 50}, {-8, 50}});
    for (int i = 0; i < 50; ++i) punkt(QString("P%1").arg(i), 0, 0.001 * (i % 5));
    DodajPunktyEkstremalne();
    EXPECT_EQ(IlePunktow, 50);
    EXPECT_EQ(Babelki("Summer\rExtreme"), 0);
    EXPECT_EQ(Babelki("Winter\rExtreme"), 0);
}

TEST_F(PunktyEkstremalne, ADeletedBubbleStaysAwayUntilAnotherStation)
{
    const QString a = Rok("a.epw", [](int i) { return -5.0 + (i % 300) * 0.1; });
    const QString b = Rok("b.epw", [](int i) { return -7.0 + (i % 300) * 0.1; });
    ASSERT_TRUE(UstawPlikMapyKlimatu(a, "A", "POL"));
    ZbudujSiatkeMapy();
    int n = 0;
    for (int i = 1; i <= IleElementow; ++i)
        if (Elementy[i].Tekst.str() == "Winter\rExtreme") n = i;
    ASSERT_GT(n, 0);
    Elementy[n].Kolor = 0x00FF00;  // the user recolours it; a rebuild remembers the look
    SiatkaMapyAktualna = false;
    ZbudujSiatkeMapy();
    for (int i = 1; i <= IleElementow; ++i)
        if (Elementy[i].Tekst.str() == "Winter\rExtreme") n = i;
    OznaczUsunietyDymekEkstremum(n);
    UsunElementRysunku(n);

    ZakresOsi.XMax = 40;  // an axis change rebuilds the grid
    ZbudujSiatkeMapy();
    EXPECT_EQ(Babelki("Winter\rExtreme"), 0);
    EXPECT_EQ(Babelki("Summer\rExtreme"), 1);

    ASSERT_TRUE(UstawPlikMapyKlimatu(b, "B", "POL"));
    ZbudujSiatkeMapy();
    ASSERT_EQ(Babelki("Winter\rExtreme"), 1);
    for (int i = 1; i <= IleElementow; ++i)
        if (Elementy[i].Tekst.str() == "Winter\rExtreme") { EXPECT_EQ(Elementy[i].Kolor, 0x00FF00); }
}

}  // namespace
