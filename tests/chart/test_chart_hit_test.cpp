// Processes under the pointer, their recognised kinds and hover texts, and the
// chart's hover hints.
#include "chart_fixture.h"

#include "chart/chart_hit_test.h"
#include "chart/chart_settings.h"
#include "chart/process_lines.h"
#include "chart/protractor.h"
#include "physics/humid_air.h"
#include "core/interface_state.h"

namespace {

// Checks how a process is found under the pointer, how its kind is recognised from its end points,
// and how both feed the hover texts. The search returns a process number, the description is built
// from that number, and HintWykresu joins these with the hints of the table and the drawn
// elements. Everything is read from global tables, so SetUp fixes the view, the language and the
// units and empties whatever else could answer for the pointer.
class ChartHitTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawStalyWidok();  // px = 20 + 10 x [g/kg], py = 480 − 10 (t + 10)
        // The expected texts are English, so the language is set here and put back in TearDown; it
        // is held by a single shared object and would otherwise carry over to other tests.
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        IleElementow = 0;
        IleStref = 0;
        TrybBialejKartki = false;
        // An empty rectangle contains no point, so the protractor cannot catch the pointer.
        ObszarKatomierza = QRect();
        PrzyciskPinezkiKatomierza = QRect();
    }
    void TearDown() override
    {
        core::InterfaceState::instance().setLanguageNumber(1);
        ChartTest::TearDown();
    }
};

TEST_F(ChartHitTest, RecognisedKindsOfProcesses)
{
    struct { double t1, x1, t2, x2; const char* rodzaj; } przypadki[] = {
        {20, 8, 30, 8, "heating"},
        {30, 8, 20, 8, "dry cooling"},
        {20, 8, 20, 10, "steam humidification (isothermal)"},
        {20, 8, 30, 12, "polytropic (humidification with heating/cooling)"},
        {30, 5, 20, 9, "adiabatic water humidification (h=const)"},
        {26, 10, 14, 9.5, "condensing dehumidification / wet cooling (ends near saturation)"},
        {30, 12, 20, 10, "wet cooling / condensing dehumidification"},
        {20, 10, 30, 8, "desiccant (adsorption) drying"},
        {20, 10, 20.1, 8, "polytropic (isothermal drying)"},
        {20, 8, 20.19, 8.04, ""},
    };
    for (const auto& c : przypadki) {
        // Starting from empty tables makes each case process number 1 and lets the names S and E
        // lead to the points just added.
        IlePunktow = IlePrzemian = 0;
        punkt("S", c.t1, c.x1 / 1000);
        punkt("E", c.t2, c.x2 / 1000);
        przemiana("S", "E");
        EXPECT_EQ(NazwaPrzemiany(1), QString::fromUtf8(c.rodzaj)) << c.t1 << " " << c.x1 << " → " << c.t2 << " " << c.x2;
    }
    EXPECT_EQ(NazwaPrzemiany(2), QString());
    Wykres.Przemiany[1].Punkt2 = "X";  // end point missing
    EXPECT_EQ(NazwaPrzemiany(1), QString());
}

TEST_F(ChartHitTest, AdiabaticEndNearSaturation)
{
    // Along constant enthalpy to 95 % RH.
    punkt("S", 30, 0.005);
    const double h = Wykres.Punkty[1].H;
    // A little above the wet-bulb temperature of the start state the air is almost saturated.
    const double t = temp_mokra(0.005, 30, CisnienieBarometryczne) + 0.2;
    // The humidity comes from h = 1.005 t + x (2501 + 1.84 t), solved for x, so that the end has
    // the same enthalpy as the start.
    punkt("E", t, (h - 1.005 * t) / (2501 + 1.84 * t));
    przemiana("S", "E");
    // Guards the setup: if the end were drier, the name below would fail for a reason unrelated to
    // the recognition.
    ASSERT_GE(Wykres.Punkty[2].RH, 0.93);
    EXPECT_EQ(NazwaPrzemiany(1), "adiabatic cooling / water humidification (h=const, ends near saturation)");
}

TEST_F(ChartHitTest, HoverTextOfAProcess)
{
    punkt("A", 20, 0.008);
    punkt("B", 30, 0.008);
    przemiana("A", "B", 0);
    // The spaces around a result are trimmed, and an empty result gets no line at all, whereas a
    // flow of 0 is still shown.
    WynikiPrzemian[1].Qt = " 3,4 ";
    WynikiPrzemian[1].W = "";
    EXPECT_EQ(OpisPrzemianyPodKursorem(1), QString::fromUtf8("A-B\r\nV=0m³/h\r\nQt=3,4kW\r\ndetected: heating"));

    // Under 0.2 K and 0.05 g/kg: no "detected" line, and no trailing break.
    Wykres.Punkty[2].T = 20.1;
    WynikiPrzemian[1].Qt = "";
    Wykres.Przemiany[1].V = 1500.5;
    EXPECT_EQ(OpisPrzemianyPodKursorem(1), QString::fromUtf8("A-B\r\nV=1500m³/h"));

    // Only the text is converted, the stored flow stays in m³/h: 1000 · 0.5886 = 588.6, shown as
    // 589.
    core::InterfaceState::instance().setUnitSystem(1);
    Wykres.Przemiany[1].V = 1000;
    EXPECT_EQ(OpisPrzemianyPodKursorem(1), QString::fromUtf8("A-B\r\nV=589cfm"));
    core::InterfaceState::instance().setUnitSystem(0);
    // Numbers outside the table give an empty text, at the lower end as well as the upper.
    EXPECT_EQ(OpisPrzemianyPodKursorem(0), QString());
    EXPECT_EQ(OpisPrzemianyPodKursorem(21), QString());
}

TEST_F(ChartHitTest, LowerProcessNumberWinsWithinSixPixels)
{
    // Two horizontal processes 4 px apart; the pointer lies between them.
    punkt("A", 10, 0.010);   // (120, 280)
    punkt("B", 10, 0.030);   // (320, 280)
    punkt("C", 10.4, 0.010); // (120, 276)
    punkt("D", 10.4, 0.030); // (320, 276)
    przemiana("C", "D");
    przemiana("A", "B");
    // The pointer is 2 px from both lines, so the distance does not decide and the lower number
    // wins. C-D was added first and is number 1, although its points come later in the table.
    EXPECT_EQ(ZnajdzOdcinekPrzemiany(200, 278), 1);
    EXPECT_EQ(OdcinekPrzemianyA, QPoint(120, 276));
    // At y = 285 process 1 is 9 px away and process 2 only 5, so 2 is found. At 287 even process 2
    // is 7 px away, beyond the limit.
    EXPECT_EQ(ZnajdzOdcinekPrzemiany(200, 285), 2);
    EXPECT_EQ(ZnajdzOdcinekPrzemiany(200, 287), 0);
    TKontekstHintu k;
    EXPECT_TRUE(HintWykresu(200, 278, k).startsWith("C-D\r\n")) << HintWykresu(200, 278, k).toStdString();
    EXPECT_TRUE(HintWykresu(200, 278, k).endsWith("the colour button changes the line colour."));

    // Not drawn: skipped; white page: nothing.
    Wykres.Przemiany[1].Rysuj = false;
    EXPECT_EQ(ZnajdzOdcinekPrzemiany(200, 278), 2);
    TrybBialejKartki = true;
    EXPECT_EQ(ZnajdzOdcinekPrzemiany(200, 278), 0);
    TrybBialejKartki = false;

    // A stored curve counts when no straight segment is near.
    IlePunktowKrzywej[1] = 2;
    Wykres.Przemiany[1].Rysuj = true;
    KrzywePrzemian[1][0] = QPoint(400, 100);
    KrzywePrzemian[1][1] = QPoint(450, 100);
    // The pointer is 4 px below the curve. The full search finds it, while the search of straight
    // segments alone gives 0.
    EXPECT_EQ(ZnajdzPrzemianePodKursorem(420, 104), 1);
    EXPECT_EQ(ZnajdzOdcinekPrzemiany(420, 104), 0);
    IlePunktowKrzywej[1] = 0;
}

TEST_F(ChartHitTest, HintsOfOverlaysAndElements)
{
    TKontekstHintu k;
    k.autoukrywanieTabeli = QRect(10, 10, 10, 10);
    k.tabelaPokazana = true;
    k.wierszeTabeli = {{QRect(10, 40, 100, 10), QStringLiteral("row 1")}};
    EXPECT_TRUE(HintWykresu(12, 12, k).startsWith("Table auto-hide"));
    EXPECT_EQ(HintWykresu(50, 45, k), "row 1");
    k.tabelaPokazana = false;
    // The row's rectangle is still listed, but a hidden table must not answer for it.
    EXPECT_EQ(HintWykresu(50, 45, k), QString());

    IleElementow = 1;
    Elementy[1] = TElementRysunku{};
    Elementy[1].Rodzaj = 2;
    Elementy[1].X1 = 0, Elementy[1].Y1 = 10, Elementy[1].X2 = 20, Elementy[1].Y2 = 30;  // (120, 380)–(320, 180)
    Elementy[1].Tekst = "SHR";
    Elementy[1].Grubosc = 1;
    k.typoweSHR = QStringLiteral("office 0.8");
    // (220, 280) is the middle of the line. The text "SHR" turns an ordinary line into an SHR line
    // with the typical values added at the end; without that text the general element hint
    // appears.
    EXPECT_TRUE(HintWykresu(220, 280, k).startsWith("SHR LINE\r\n"));
    EXPECT_TRUE(HintWykresu(220, 280, k).endsWith("\r\n\r\nTYPICAL SHR VALUES\r\noffice 0.8"));
    Elementy[1].Tekst = "";
    EXPECT_TRUE(HintWykresu(220, 280, k).startsWith("Drawing element"));
    // While a drawing tool is active no hint is shown, even directly over an element.
    k.narzedzieAktywne = true;
    EXPECT_EQ(HintWykresu(220, 280, k), QString());
}

}  // namespace
