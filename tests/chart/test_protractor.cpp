// The SHR/eps protractor: its rectangle, placement, resize limits, pinning,
// the needle's hover rule, the SHR line laid by a click, and its hints.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/direction_lines.h"
#include "chart/drawing_layer.h"
#include "chart/chart_grid.h"
#include "chart/protractor.h"
#include "chart/user_zones.h"
#include "chart/point_commands.h"
#include "chart/redraw.h"
#include "chart/view.h"
#include "core/interface_state.h"

#include <QDir>

#include <cmath>

namespace {

class Protractor : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        StanOknaGlownego.GroupBox3Widoczny = StanOknaGlownego.Panel4Widoczny = StanOknaGlownego.Panel5Widoczny = false;
        StanOknaGlownego.SzerokoscObrazu = 1000;
        StanOknaGlownego.WysokoscObrazu = 700;
        ResetKatomierzaPoZmianieUkladu();
        KatomierzPrzypiety = false;
        KotwicaKatomierzaT = KotwicaKatomierzaX = -9999;
        KatomierzPrzesuwany = KatomierzSkalowany = false;
        WskazowkaAktywna = false;
        TrybBialejKartki = false;
        ZakresOsi = TZakresOsi{};
        WidokPowiekszony = false;
        AktualizujWidok();
        ChartHooks.przerysuj = [this] {
            ++przerysowania;
            AktualizujWidok();
            RysujWykres();
        };
        KatomierzHooks = ProtractorHooks{};
        KatomierzHooks.zapiszLogAsystenta = [this](const QString& tag, const QString& t) { log = tag + ":" + t; };
        KatomierzHooks.asystentOdpowiedz = [this](const QString& t) { odpowiedz = t; };
        PrzerysujWykres();
    }
    void TearDown() override
    {
        KatomierzHooks = ProtractorHooks{};
        ChartTest::TearDown();
    }
    int przerysowania = 0;
    QString log, odpowiedz;
};

TEST_F(Protractor, RectangleAndPlacement)
{
    const QPoint c = KatomierzSrodek;
    EXPECT_EQ(ObszarKatomierza, QRect(c.x() - 101, c.y() - 38, 202, 38 + 117));
    // Mollier default: bottom right, inside the limits.
    EXPECT_EQ(c, QPoint(1000 - 95 - 70, std::min(700 - 20 - 95 - 70, 700 - 44 - 95)));

    // Unpinned it keeps R + 28 from the left and 40 from the top.
    KatomierzPolozenie = QPoint(5, 5);
    PrzerysujWykres();
    EXPECT_EQ(KatomierzSrodek, QPoint(95 + 28, 40));

    // A visible panel at the default place pushes it to the first free candidate.
    KatomierzPolozenie = QPoint(-1, -1);
    StanOknaGlownego.GroupBox3Widoczny = true;
    StanOknaGlownego.ProstokatGroupBox3 = QRect(700, 400, 300, 300);
    PrzerysujWykres();
    EXPECT_FALSE(CzyPaneleZaslaniajaKatomierz(KatomierzSrodek.x(), KatomierzSrodek.y()));
    // Bottom left holds the enthalpy labels of the Mollier chart: top left then.
    EXPECT_EQ(KatomierzSrodek, QPoint(95 + 100, 95 + 60));
    // In both layouts its own place leaves every enthalpy label readable.
    for (int uklad : {0, 1}) {
        StanOknaGlownego.ComboBox2 = uklad;
        PrzerysujWykres();
        ASSERT_FALSE(ProstokatyOpisowEntalpii.empty());
        for (const QRect& r : ProstokatyOpisowEntalpii)
            EXPECT_FALSE(r.intersects(ObszarKatomierza)) << uklad << ": " << r.x() << "," << r.y();
    }
    StanOknaGlownego.ComboBox2 = 0;

    StanOknaGlownego.CheckBox10 = false;
    PrzerysujWykres();
    EXPECT_TRUE(ObszarKatomierza.isEmpty());
    EXPECT_FALSE(CzyKursorNaKatomierzu(KatomierzSrodek.x(), KatomierzSrodek.y()));
}

TEST_F(Protractor, ResizeWithinLimitsAndPinning)
{
    KatomierzZaznaczony = true;
    PrzerysujWykres();
    const QPoint c = KatomierzSrodek;
    const QRect u = UchwytyKatomierza[2];
    ASSERT_FALSE(u.isEmpty());
    const QPoint chwyt = u.center();
    ASSERT_TRUE(KatomierzKlikniecie(chwyt.x(), chwyt.y()));
    ASSERT_TRUE(KatomierzSkalowany);
    KatomierzPrzeciaganie(c.x() + 2 * (chwyt.x() - c.x()), c.y() + 2 * (chwyt.y() - c.y()));
    EXPECT_NEAR(KatomierzPromien, 190, 1);
    KatomierzPrzeciaganie(c.x() + 20 * (chwyt.x() - c.x()), c.y() + 20 * (chwyt.y() - c.y()));
    EXPECT_EQ(KatomierzPromien, 320);
    KatomierzPrzeciaganie(c.x() + 1, c.y() + 1);
    EXPECT_EQ(KatomierzPromien, 45);
    KatomierzPuszczenie();
    EXPECT_FALSE(CzyTrwaPrzeciaganie());

    // Pinned, it follows its chart point when the ranges change.
    KatomierzPromien = 95;
    PrzerysujWykres();
    PrzelaczPrzypiecieKatomierza();
    ASSERT_TRUE(KatomierzPrzypiety);
    const double t = KotwicaKatomierzaT, x = KotwicaKatomierzaX;
    UstawieniaWykresu.UpDown2.Position = 60;
    PrzerysujWykres();
    int px, py;
    WykresNaEkran(t, x, px, py);
    EXPECT_EQ(KatomierzSrodek, QPoint(px, py));
    EXPECT_EQ(PozycjaMenuPrzypieciaKatomierza(), "Odepnij katomierz od wykresu (pinezka)");
    PrzelaczPrzypiecieKatomierza();
    EXPECT_EQ(KatomierzPolozenie, KatomierzSrodek);
    ResetKatomierzaPoZmianieUkladu();
    EXPECT_EQ(KatomierzPromien, 95);
    EXPECT_EQ(KatomierzPolozenie, QPoint(-1, -1));
}

TEST_F(Protractor, PressesTakeTheBoxOnlyWithoutAToolAndSwallowTheClick)
{
    const QPoint c = KatomierzSrodek;
    const QPoint tarcza = c + QPoint(0, 30);
    for (int stan = 0; stan < 2; ++stan) {
        (stan == 0 ? PierwszyNaroznik : RysowanieStrefy) = true;
        EXPECT_FALSE(KatomierzKlikniecie(tarcza.x(), tarcza.y())) << stan;
        EXPECT_FALSE(CzyTrwaPrzeciaganie()) << stan;
        PierwszyNaroznik = RysowanieStrefy = false;
    }
    // Loose: selected, its drag starts, the click that follows is swallowed.
    PominKlikniecie = false;
    ASSERT_TRUE(KatomierzKlikniecie(tarcza.x(), tarcza.y()));
    EXPECT_TRUE(KatomierzZaznaczony);
    EXPECT_TRUE(KatomierzPrzesuwany);
    EXPECT_TRUE(PominKlikniecie);
    KatomierzPrzeciaganie(tarcza.x() - 50, tarcza.y() - 20);
    EXPECT_EQ(ObszarKatomierza, ObliczObszarKatomierza(c.x() - 50, c.y() - 20));
    KatomierzPuszczenie();
    EXPECT_EQ(KatomierzSrodek, c - QPoint(50, 20));
    // Pinned: a press only selects it.
    PrzelaczPrzypiecieKatomierza();
    KatomierzZaznaczony = false;
    PominKlikniecie = false;
    const QPoint nowa = KatomierzSrodek + QPoint(0, 30);
    ASSERT_TRUE(KatomierzKlikniecie(nowa.x(), nowa.y()));
    EXPECT_TRUE(KatomierzZaznaczony);
    EXPECT_TRUE(PominKlikniecie);
    EXPECT_FALSE(CzyTrwaPrzeciaganie());
    KatomierzPrzypiety = false;
}

TEST_F(Protractor, StretchFrameFollowsTheRadiusAndLeavesNoTrace)
{
    KatomierzZaznaczony = true;
    PrzerysujWykres();
    const QImage czysty = ObrazWykresu.copy();
    const QPoint c = KatomierzSrodek;
    const QPoint chwyt = UchwytyKatomierza[2].center();
    ASSERT_TRUE(KatomierzKlikniecie(chwyt.x(), chwyt.y()));
    EXPECT_NE(ObrazWykresu, czysty);  // the frame shows from the press
    KatomierzPrzeciaganie(c.x() + 2 * (chwyt.x() - c.x()), c.y() + 2 * (chwyt.y() - c.y()));
    const int r = KatomierzPromien;
    const auto R = [](double v) { return int(std::nearbyint(v)); };
    EXPECT_EQ(ObszarKatomierza, QRect(QPoint(c.x() - r - 6, c.y() - R(38.0 * r / 95)),
                                      QPoint(c.x() + r + 6 - 1, c.y() + r + R(22.0 * r / 95) - 1)));
    // The frame drawn is the frame erased: back where the press started, the chart is clean.
    KatomierzPrzeciaganie(chwyt.x(), chwyt.y());
    KatomierzPrzeciaganie(c.x() + 2 * (chwyt.x() - c.x()), c.y() + 2 * (chwyt.y() - c.y()));
    RysujProstokatXOR(ObszarKatomierza);
    EXPECT_EQ(ObrazWykresu, czysty);
    RysujProstokatXOR(ObszarKatomierza);
    KatomierzPuszczenie();
    EXPECT_FALSE(CzyTrwaPrzeciaganie());
}

TEST_F(Protractor, NeedleHoverAndClick)
{
    const QPoint c = KatomierzSrodek;
    KatomierzRuchMyszy(c.x() + 5, c.y());
    EXPECT_FALSE(WskazowkaAktywna);
    KatomierzRuchMyszy(c.x() + 6, c.y() + 1);
    EXPECT_TRUE(WskazowkaAktywna);
    KatomierzRuchMyszy(c.x(), c.y() + 95 + 17);
    EXPECT_FALSE(WskazowkaAktywna);
    RodzajNarzedzia = 2;  // a drawing tool is active
    KatomierzRuchMyszy(c.x() + 30, c.y() + 30);
    EXPECT_FALSE(WskazowkaAktywna);
    RodzajNarzedzia = 0;

    KatomierzRuchMyszy(c.x() + 30, c.y() + 30);
    ASSERT_TRUE(WskazowkaAktywna);
    ASSERT_TRUE(KatomierzKlikniecie(c.x() + 30, c.y() + 30));
    ASSERT_EQ(IleElementow, 1);
    EXPECT_EQ(Elementy[1].Rodzaj, 2);
    EXPECT_EQ(Elementy[1].Tekst.str(), "SHR");
    EXPECT_TRUE(log.startsWith("KATOMIERZ:linia z przybornika, eps="));
    EXPECT_FALSE(WskazowkaAktywna);
    EXPECT_TRUE(WykresZmieniony);

    IleElementow = MaksElementow;
    KatomierzRuchMyszy(c.x() + 30, c.y() + 30);
    ASSERT_TRUE(KatomierzKlikniecie(c.x() + 30, c.y() + 30));
    EXPECT_EQ(odpowiedz, "Nie moge dolozyc kolejnej linii - lista elementow rysunkowych jest pelna.");
    IleElementow = 1;
    ObrazWykresu.save(QDir::currentPath() + "/chart_protractor.png");
    KatomierzOpuszczenieWykresu();
    EXPECT_FALSE(WskazowkaAktywna);
    EXPECT_TRUE(PodpowiedzKatomierza("x").endsWith("TYPOWE WARTOSCI SHR\r\nx"));
}

// Ink across a ray at distance d from the centre along (dx, dy): the darkness
// summed over ±4 px perpendicular to it (about the ray's width in px).
double TuszWPoprzek(QPoint c, double dx, double dy, double d)
{
    double suma = 0;
    for (double o = -4; o <= 4; o += 0.5) {
        const int x = int(std::lround(c.x() + d * dx - o * dy)), y = int(std::lround(c.y() + d * dy + o * dx));
        suma += (255 - qGray(ObrazWykresu.pixel(x, y))) / 255.0 * 0.5;
    }
    return suma;
}

TEST_F(Protractor, HalfShrIsATwoPixelRayFromTheCentre)
{
    StanOknaGlownego.ComboBox2 = 1;  // Carrier: the SHR rays fan out below the base line
    PrzerysujWykres();
    const QPoint c = KatomierzSrodek;
    const int R = KatomierzPromien;
    double dx5, dy5, dx6, dy6;  // SHR 0,5 and a minor ray well apart from it, 0,3
    KierunekLiniiSHR(0.5, dx5, dy5);
    KierunekLiniiSHR(0.3, dx6, dy6);
    // Near the centre only the main rays run; the others start on the inner arc.
    EXPECT_GT(TuszWPoprzek(c, dx5, dy5, 25), 1.4);
    EXPECT_LT(TuszWPoprzek(c, dx6, dy6, 25), 0.6);  // at most a grey grid line
    // Between the arcs the main ray carries about twice the ink of a minor one.
    const double glowny = TuszWPoprzek(c, dx5, dy5, 0.85 * R), zwykly = TuszWPoprzek(c, dx6, dy6, 0.85 * R);
    EXPECT_GT(zwykly, 0.5);
    EXPECT_GT(glowny, 1.6 * zwykly);
}

// A real click comes after a hover: the pin button and the corner handles lie
// within the needle's reach and must still win over it.
TEST_F(Protractor, PinAndHandlesWinOverTheNeedleAfterAHover)
{
    KatomierzZaznaczony = true;
    PrzerysujWykres();
    const QPoint pin = PrzyciskPinezkiKatomierza.center();
    ASSERT_FALSE(PrzyciskPinezkiKatomierza.isEmpty());
    KatomierzRuchMyszy(pin.x(), pin.y());
    ASSERT_TRUE(WskazowkaAktywna);
    ASSERT_TRUE(KatomierzKlikniecie(pin.x(), pin.y()));
    EXPECT_TRUE(KatomierzPrzypiety);
    EXPECT_EQ(IleElementow, 0);
    PrzelaczPrzypiecieKatomierza();

    for (int i = 0; i < 4; ++i) {
        const QPoint u = UchwytyKatomierza[size_t(i)].center();
        KatomierzRuchMyszy(u.x(), u.y());
        ASSERT_TRUE(KatomierzKlikniecie(u.x(), u.y())) << i;
        EXPECT_TRUE(KatomierzSkalowany) << i;
        KatomierzPuszczenie();
    }
    EXPECT_EQ(IleElementow, 0);
}

TEST_F(Protractor, TheNeedleDoesNothingBeforeTheFirstRedraw)
{
    ObszarKatomierza = QRect();
    KatomierzSrodek = QPoint(0, 0);
    SkalaPozioma = SkalaPionowa = 0;
    WskazowkaAktywna = true;
    WykresZmieniony = false;
    KatomierzKlikniecie(30, 30);
    EXPECT_EQ(IleElementow, 0);
    EXPECT_FALSE(WykresZmieniony);
}

}  // namespace
