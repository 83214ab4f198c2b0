// The kept chart background: a refresh that reuses it gives the same picture
// and the same drawing state as one that draws everything afresh, and every
// class of input the background depends on makes the next refresh draw it anew.
// A refresh runs the point physics only for points whose state moved.
#include "chart_fixture.h"

#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/process_kinds.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/refresh.h"
#include "chart/theme.h"
#include "core/interface_state.h"

#include <QDir>

#include <functional>
#include <cstring>
#include <set>

namespace {

class BackgroundCache : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        KrokiOdswiezania = TKrokiOdswiezania{};
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        StanOknaGlownego.SzerokoscObrazu = 900;
        StanOknaGlownego.WysokoscObrazu = 640;
        ZakresOsi = TZakresOsi{};
        WidokPowiekszony = OdswiezanieWidoku = false;
        TrybBialejKartki = false;
        IleElementow = 0;
        IleStref = 0;
        core::InterfaceState::instance().setUnitSystem(0);
        TloWykresuBezPamieci = false;
        ZapomnijTloWykresu();
        tlo = KolorTlaWykresu;
        siatka = KolorSiatki;

        // Points, processes between them (the table shows them), a comfort zone.
        for (int i = 0; i < 12; ++i) punkt(QStringLiteral("P%1").arg(i + 1), -5 + 3.5 * i, 0.002 + 0.0011 * i);
        for (int i = 0; i < 6; ++i) przemiana(QStringLiteral("P%1").arg(2 * i + 1), QStringLiteral("P%1").arg(2 * i + 2));
        IleStref = 1;
        TStrefaUzytkownika& s = Strefy[1];
        s = TStrefaUzytkownika{};
        s.Nazwa = QStringLiteral("Komfort");
        s.Widoczna = true;
        const double wierzcholki[][2] = {{20, 6}, {26, 6}, {26, 11}, {20, 11}};
        for (const auto& w : wierzcholki) {
            ++s.Ile;
            s.X[s.Ile] = w[0];
            s.Y[s.Ile] = w[1];
        }
    }
    void TearDown() override
    {
        TloWykresuBezPamieci = false;
        ZapomnijTloWykresu();
        KrokiOdswiezania = TKrokiOdswiezania{};
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        KolorTlaWykresu = tlo;
        KolorSiatki = siatka;
        KatomierzZaznaczony = false;
        IleStref = 0;
        IleMieszan = 0;
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }

    int tlo = 0, siatka = 0;

    // What one refresh leaves: the picture, its copy and the drawing state the
    // later drawing and the window read.
    struct Wynik {
        QImage obraz, kopia;
        TPlotnoWykresu plotno;
        double cisnienie = 0;
        QRect katomierz;
        int podzialkiPoziome = 0, podzialkiPionowe = 0;
        QRect tabela;
    };
    static Wynik Odswiez(bool bezPamieci)
    {
        TloWykresuBezPamieci = bezPamieci;
        OdswiezWykres();
        TloWykresuBezPamieci = false;
        return {ObrazWykresu.copy(), KopiaObrazuWykresu.copy(), PlotnoWykresu, CisnienieBarometryczne,
                ObszarKatomierza, LiczbaPodzialekPoziomych, LiczbaPodzialekPionowych,
                StanOknaGlownego.ProstokatTabeli};
    }
    static void Takie(const Wynik& a, const Wynik& b, const char* gdzie)
    {
        SCOPED_TRACE(gdzie);
        ASSERT_FALSE(a.obraz.isNull());
        EXPECT_TRUE(a.obraz == b.obraz);
        EXPECT_TRUE(a.kopia == b.kopia);
        EXPECT_EQ(a.plotno.kolorPiora, b.plotno.kolorPiora);
        EXPECT_EQ(a.plotno.kolorCzcionki, b.plotno.kolorCzcionki);
        EXPECT_EQ(a.plotno.wysokoscCzcionki, b.plotno.wysokoscCzcionki);
        EXPECT_EQ(a.plotno.gruboscPiora, b.plotno.gruboscPiora);
        EXPECT_EQ(a.cisnienie, b.cisnienie);
        EXPECT_EQ(a.katomierz, b.katomierz);
        EXPECT_EQ(a.podzialkiPoziome, b.podzialkiPoziome);
        EXPECT_EQ(a.podzialkiPionowe, b.podzialkiPionowe);
        EXPECT_EQ(a.tabela, b.tabela);
    }
};

// Refreshes that change only the foreground (a point moved, a process added,
// the protractor selected) reuse the kept background and give the picture a
// full redraw gives, pixel for pixel; the redraw path (RysujWykres) as well.
TEST_F(BackgroundCache, ReusedBackgroundGivesThePictureOfAFullRedraw)
{
    Odswiez(false);
    const long long narysowane = LiczbaRysowanTlaWykresu;
    const std::pair<const char*, std::function<void()>> zmiany[] = {
        {"nothing changed", [] {}},
        {"point moved", [] {
             Wykres.Punkty[3].T += 4;
             PrzeliczPunkt(3);
         }},
        {"process added", [this] { przemiana(QStringLiteral("P1"), QStringLiteral("P12")); }},
        {"protractor selected", [] { KatomierzZaznaczony = true; }},
        {"zone hidden", [] { Strefy[1].Widoczna = false; }},
    };
    for (const auto& [nazwa, zmien] : zmiany) {
        zmien();
        const Wynik zPamieci = Odswiez(false);
        const Wynik odNowa = Odswiez(true);
        Takie(zPamieci, odNowa, nazwa);
        Odswiez(false);  // keeps the background again after the reference dropped it
    }
    // One fresh drawing per reference run and one per refill; none for the reused runs.
    EXPECT_EQ(LiczbaRysowanTlaWykresu - narysowane, 2 * long(std::size(zmiany)));

    // The redraw of the document (no window) shares the background.
    PrzeliczWykresPrzedRysowaniem();
    TloWykresuBezPamieci = true;
    RysujWykres();
    const QImage odNowa = ObrazWykresu.copy();
    TloWykresuBezPamieci = false;
    RysujWykres();
    const long long przed = LiczbaRysowanTlaWykresu;
    RysujWykres();
    EXPECT_EQ(LiczbaRysowanTlaWykresu, przed);
    EXPECT_TRUE(ObrazWykresu == odNowa);
    ObrazWykresu.save(QDir::currentPath() + "/chart_background_cache.png");
}

// Each class of input of the background makes the next refresh draw it anew,
// and the picture is the one a full redraw gives.
TEST_F(BackgroundCache, EachInputOfTheBackgroundRedrawsIt)
{
    const std::pair<const char*, std::function<void()>> zmiany[] = {
        {"range", [] { UstawieniaWykresu.UpDown2.UstawPozycje(50); }},
        {"image size", [] { StanOknaGlownego.SzerokoscObrazu = 960; }},
        {"layout", [] { StanOknaGlownego.ComboBox2 = 1; }},
        {"units", [] { core::InterfaceState::instance().setUnitSystem(1); }},
        {"pressure", [] { UstawieniaWykresu.Edit1 = QStringLiteral("90000"); }},
        {"theme colour", [] { KolorTlaWykresu = KolorRGB(40, 40, 40); }},
        {"grid colour", [] { KolorSiatki = KolorRGB(90, 90, 90); }},
        {"isoline switch", [] { UstawieniaWykresu.CheckBox2 = false; }},
        {"isoline colour", [] { UstawieniaWykresu.ColorBox1 = KolorRGB(0, 160, 160); }},
        {"isoline width", [] { UstawieniaWykresu.Edit8 = QStringLiteral("3"); }},
        {"wet-bulb width", [] { UstawieniaWykresu.Edit13 = QStringLiteral("2"); }},
    };
    for (const auto& [nazwa, zmien] : zmiany) {
        Odswiez(false);
        const long long przed = LiczbaRysowanTlaWykresu;
        zmien();
        const Wynik zPamieci = Odswiez(false);
        EXPECT_EQ(LiczbaRysowanTlaWykresu, przed + 1) << nazwa;
        Takie(zPamieci, Odswiez(true), nazwa);
    }
}

// A pressure text that is not a number keeps the pressure the chart had: the
// key follows the pressure drawn, not the text.
TEST_F(BackgroundCache, BadPressureTextKeepsThePressureDrawn)
{
    UstawieniaWykresu.Edit1 = QStringLiteral("95000");
    Odswiez(false);
    UstawieniaWykresu.Edit1 = QStringLiteral("abc");
    const Wynik zPamieci = Odswiez(false);
    EXPECT_EQ(zPamieci.cisnienie, 95000);
    Takie(zPamieci, Odswiez(true), "bad pressure text");
}

// A drag step of one point, then a refresh: only that point's properties are
// computed again; a mixed point and a point bound to a process follow their
// sources only when a source moved, and every kept value is the one a fresh
// computation gives.
TEST_F(BackgroundCache, RefreshRecomputesOnlyThePointsThatMoved)
{
    // P13 mixes P1 and P2; P14 lies on process P3-P4.
    const int mieszany = punkt(QStringLiteral("P13"), 0, 0.001);
    IleMieszan = 1;
    Mieszania[1] = TMieszanie{};
    Mieszania[1].PunktWynikowy = QStringLiteral("P13");
    Mieszania[1].Punkt1 = QStringLiteral("P1");
    Mieszania[1].Punkt2 = QStringLiteral("P2");
    Mieszania[1].V1 = 1000;
    Mieszania[1].V2 = 3000;
    const int zwiazany = punkt(QStringLiteral("P14"), 0, 0.004);
    Wykres.Punkty[zwiazany].NaPrzemianie = true;
    Wykres.Punkty[zwiazany].Przemiana = QStringLiteral("P3-P4");
    OdswiezWykres();
    for (int i = 1; i <= IlePunktow; ++i) PrzeliczPunkt(i);  // at the chart's pressure
    OdswiezWykres();

    std::set<int> przeliczone;
    ChartHooks.przeliczonoPunkt = [&przeliczone](int n) { przeliczone.insert(n); };
    const auto przeciagnij = [&przeliczone](int n, double dt) {
        przeliczone.clear();
        Wykres.Punkty[n].T += dt;
        PrzeliczPunkt(n);  // as the drag does
        OdswiezWykres();
    };
    const struct {
        const char* nazwa;
        int punkt;
        std::set<int> oczekiwane;
    } przypadki[] = {
        {"unrelated point", 8, {8}},
        {"mixing source", 1, {1, mieszany}},
        {"end of the bound point's process", 4, {4, zwiazany}},
    };
    for (const auto& c : przypadki) {
        przeciagnij(c.punkt, 0.5);
        EXPECT_EQ(przeliczone, c.oczekiwane) << c.nazwa;
    }
    przeliczone.clear();
    OdswiezWykres();
    EXPECT_TRUE(przeliczone.empty());

    // The kept values are bit for bit those of a fresh computation.
    for (int i = 1; i <= IlePunktow; ++i) {
        TPunktWykresu swiezy = Wykres.Punkty[i];
        const TPunktWykresu& p = Wykres.Punkty[i];
        if (i == zwiazany) continue;  // bound points take the read-out's rule
        PrzeliczWlasnosciPunktu(swiezy, CisnienieBarometryczne);  // a copy: computed afresh
        SCOPED_TRACE(i);
        for (const auto& [a, b] : {std::pair{p.RH, swiezy.RH}, {p.H, swiezy.H}, {p.Ro, swiezy.Ro}, {p.Pp, swiezy.Pp},
                                   {p.Pg, swiezy.Pg}, {p.TM, swiezy.TM}, {p.TR, swiezy.TR}})
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    }

    // A new pressure: the refresh computes the points it derives (mixed, bound) again.
    UstawieniaWykresu.Edit1 = QStringLiteral("95000");
    OdswiezWykres();
    EXPECT_EQ(przeliczone, (std::set<int>{mieszany, zwiazany}));
}

// The process results are written again from what they were last computed
// from while the process and its points stay; each input changes them.
TEST_F(BackgroundCache, ProcessResultsFollowEachInput)
{
    CisnienieBarometryczne = 101325;
    const auto wyniki = [] {
        TWynikiPrzemianCale cale;
        PrzeliczWynikiPrzemian(&cale);
        return cale[1];
    };
    const auto poczatek = wyniki();
    const std::pair<const char*, std::function<void(bool)>> zmiany[] = {
        {"airflow", [](bool tam) { Wykres.Przemiany[1].V = tam ? 2500 : 1000; }},
        {"start temperature", [](bool tam) { Wykres.Punkty[1].T += tam ? 3 : -3; PrzeliczPunkt(1); }},
        {"end humidity", [](bool tam) { Wykres.Punkty[2].X += tam ? 0.002 : -0.002; PrzeliczPunkt(2); }},
        {"start enthalpy only", [](bool tam) { Wykres.Punkty[1].H += tam ? 1 : -1; }},
        {"pressure", [](bool tam) { CisnienieBarometryczne = tam ? 90000 : 101325; }},
        {"units", [](bool tam) { core::InterfaceState::instance().setUnitSystem(tam ? 1 : 0); }},
    };
    for (const auto& [nazwa, zmien] : zmiany) {
        zmien(true);
        EXPECT_NE(wyniki(), poczatek) << nazwa;
        EXPECT_NE(WynikiPrzemian[1].Qt.str(), poczatek[0]) << nazwa;
        zmien(false);
        EXPECT_EQ(wyniki(), poczatek) << nazwa;
        EXPECT_EQ(WynikiPrzemian[1].Qt.str(), poczatek[0]) << nazwa;
    }
}

}  // namespace
