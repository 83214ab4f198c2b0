// The main window's refresh as the engine runs it: order-dependent outcomes,
// the pressure and pen-width rulings, re-entry, bound points, white page,
// unit captions and ticks.
#include "chart_fixture.h"

#include "chart/bound_points.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/point_labels.h"
#include "chart/redraw.h"
#include "chart/refresh.h"
#include "chart/table_box.h"
#include "chart/theme.h"
#include "chart/drawing_layer.h"
#include "core/interface_state.h"

namespace {

// Runs the refresh, OdswiezWykres, and reads what it leaves in the chart's globals: axis range,
// pressure, image, undo count, table boxes and pen. The fixture fills some KrokiOdswiezania hooks
// with lambdas that record messages, window texts and the number of passes, so a case sees both
// the state and the calls made to the window. Some cases call a helper directly instead, such as
// PrzeliczPunktyZwiazane or WartosciEntalpii. Settings, hooks, units and language are global, so
// SetUp gives them known values and TearDown resets them.
class Refresh : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        KrokiOdswiezania = TKrokiOdswiezania{};
        KrokiOdswiezania.komunikat = [this](const QString& tytul, const QString& tekst) {
            komunikaty.push_back(tytul + "|" + tekst);
        };
        KrokiOdswiezania.pokazWysokosc = [this](const QString& t) { wysokosc = t; };
        KrokiOdswiezania.pokazCisnienie = [this](const QString& w, const QString& j) { cisnienie = w + " " + j; };
        KrokiOdswiezania.zapiszSladTestu = [this](const QString&) { ++przebiegi; };
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego.ComboBox2 = 0;
        // The image size is fixed because the collapsed table's handle is checked against the
        // width of 640.
        StanOknaGlownego.SzerokoscObrazu = 640;
        StanOknaGlownego.WysokoscObrazu = 480;
        ZakresOsi = TZakresOsi{};
        WidokPowiekszony = OdswiezanieWidoku = false;
        TrybBialejKartki = false;
        IleElementow = 0;
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(2);
    }
    void TearDown() override
    {
        // The hooks hold the fixture, and in some cases locals of the test body, by reference.
        // Those locals are gone by now, so the hooks are dropped before the base class tears down
        // the rest.
        KrokiOdswiezania = TKrokiOdswiezania{};
        TrybBialejKartki = false;
        UstawieniaWykresu = TUstawieniaWykresu{};
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        ChartTest::TearDown();
    }
    std::vector<QString> komunikaty;
    QString wysokosc, cisnienie;
    int przebiegi = 0;
};

TEST_F(Refresh, WideningToThePointsAndRangeCorrections)
{
    // The widened top ends in 5: 43 goes to 45, but 46 goes to 55, not 50. 45 needs nothing beyond
    // itself, and 40 already fits the range.
    struct { double t; int tmax; } przypadki[] = {{43, 45}, {46, 55}, {45, 45}, {40, 40}};
    for (const auto& c : przypadki) {
        IlePunktow = 0;
        // The refresh writes the widened top back into this setting, so without the reset each
        // turn would start from the range of the one before.
        UstawieniaWykresu.UpDown2.Position = 40;
        punkt("A", c.t, 0.005);
        OdswiezWykres();
        EXPECT_EQ(ZakresOsi.TMax, c.tmax) << c.t;
        EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, c.tmax) << c.t;
    }
    IlePunktow = 0;
    UstawieniaWykresu.UpDown1.Position = 20;
    // The top lies below the bottom here. The refresh lifts it to 20 + 3 = 23 and stores that in
    // the setting too.
    UstawieniaWykresu.UpDown2.Position = 10;
    OdswiezWykres();
    EXPECT_EQ(ZakresOsi.TMax, 23);
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 23);

    // A zoomed view keeps its range.
    WidokPowiekszony = true;
    // 90 is far above 23, so without the zoom flag this point would widen the axis as in the cases
    // above.
    punkt("B", 90, 0.005);
    OdswiezWykres();
    EXPECT_EQ(ZakresOsi.TMax, 23);
    WidokPowiekszony = false;
}

TEST_F(Refresh, PressureTextsAltitudeAndLabels)
{
    UstawieniaWykresu.Edit1 = "101325";
    OdswiezWykres();
    EXPECT_EQ(wysokosc, " -2,1 m");  // language line 1232 stays empty until the language files come
    EXPECT_EQ(cisnienie, "1013 hPa");
    core::InterfaceState::instance().setUnitSystem(1);
    OdswiezWykres();
    // Edit1 still holds 101325 Pa; only the display changes. 101325 / 100 is shown as 1013 hPa
    // without decimals, and 101325 / 3386.39 as 29,9213.
    EXPECT_EQ(cisnienie, "29,9213 InHg");
    EXPECT_TRUE(komunikaty.empty());
}

// Zero or below has no altitude (the power of the pressure is not finite): one
// message per text, and the altitude and the chart at the standard pressure.
TEST_F(Refresh, PressureAtOrBelowZeroIsReportedAndDrawnAtTheStandardPressure)
{
    for (const char* zly : {"0", "-5"}) {
        komunikaty.clear();
        // Emptied so that the altitude checked below comes from this text and is not left from the
        // previous one.
        wysokosc.clear();
        UstawieniaWykresu.Edit1 = zly;
        OdswiezWykres();
        // The second refresh with the same bad text must stay silent; otherwise every redraw would
        // bring up the message again.
        OdswiezWykres();
        ASSERT_EQ(komunikaty.size(), 1u) << zly;
        EXPECT_EQ(komunikaty[0], "VY GRAF|Invalid floating point operation");
        EXPECT_EQ(CisnienieBarometryczne, 101325) << zly;
        EXPECT_EQ(wysokosc, " -2,1 m") << zly;
    }
}

TEST_F(Refresh, BadPressureTextIsReportedOnceAndTheChartDrawsAtTheLastPressure)
{
    // A good pressure other than 101325 comes first, so the check can tell keeping the last value
    // from falling back to the standard one.
    UstawieniaWykresu.Edit1 = "95000";
    OdswiezWykres();
    UstawieniaWykresu.Edit1 = "abc";
    OdswiezWykres();
    OdswiezWykres();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "VY GRAF|'abc' is not a valid floating point value");
    EXPECT_EQ(CisnienieBarometryczne, 95000);
    EXPECT_FALSE(ObrazWykresu.isNull());
    EXPECT_TRUE(KopiaObrazuWykresuAktualna);

    // Mended, then broken again with another text: one more message.
    UstawieniaWykresu.Edit1 = "100000";
    OdswiezWykres();
    // The comma is the decimal sign, so a second one makes the text unreadable. The pressure then
    // stays at 100000, the latest good value, not at the earlier 95000.
    UstawieniaWykresu.Edit1 = "1,2,3";
    OdswiezWykres();
    EXPECT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(CisnienieBarometryczne, 100000);
}

TEST_F(Refresh, BadPenWidthKeepsTheLastValidOne)
{
    // The calls below share this variable and their order matters: "7" replaces the 4, so "x"
    // returns 7.
    int ostatnia = 4;
    EXPECT_EQ(GruboscPioraUstawien("7", ostatnia), 7);
    EXPECT_EQ(GruboscPioraUstawien("x", ostatnia), 7);
    EXPECT_EQ(GruboscPioraUstawien("0", ostatnia), 1);
    // Not a whole number, so it counts as bad and is not rounded to 2 or 3. It returns 1 because
    // the call with "0" stored its raised value as the last valid one.
    EXPECT_EQ(GruboscPioraUstawien("2,5", ostatnia), 1);

    // Unlike a bad pressure, a bad width gives no message, and the refresh still runs to its end.
    UstawieniaWykresu.Edit10 = "abc";
    punkt("A", 20, 0.005);
    punkt("B", 30, 0.005);
    przemiana("A", "B");
    OdswiezWykres();
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_TRUE(KopiaObrazuWykresuAktualna);
}

TEST_F(Refresh, ARequestDuringARefreshRunsOnceAfterIt)
{
    int zagniezdzone = 0;
    KrokiOdswiezania.legenda = [&] {
        EXPECT_TRUE(TrwaOdswiezanie());
        // Only the first pass asks for another refresh; if each pass did, they would never end.
        // The inner call returns at once, and its request runs as the second pass, which makes
        // przebiegi 2.
        if (zagniezdzone++ == 0) OdswiezWykres();  // as a modal window closing inside the refresh
    };
    OdswiezWykres();
    EXPECT_EQ(przebiegi, 2);
    // The flag must be down again, or later refreshes would be taken for nested ones.
    EXPECT_FALSE(TrwaOdswiezanie());

    // A failing hook ends that pass only; the refresh does not raise.
    KrokiOdswiezania.legenda = [] { throw std::runtime_error("x"); };
    EXPECT_NO_THROW(OdswiezWykres());
}

TEST_F(Refresh, NothingBeforeTheWindowsExist)
{
    bool gotowe = false;
    KrokiOdswiezania.oknaGotowe = [&] { return gotowe; };
    int undo = IleCofniec;
    // A changed chart would normally give an undo step, so an unchanged count shows that the
    // refresh stopped before recording one.
    punkt("A", 20, 0.005);
    OdswiezWykres();
    EXPECT_TRUE(cisnienie.isEmpty());
    EXPECT_EQ(IleCofniec, undo);
    gotowe = true;
    OdswiezWykres();
    EXPECT_FALSE(cisnienie.isEmpty());
}

TEST_F(Refresh, WhitePageShowsOnlyTheElementsAndRecordsNoUndoStep)
{
    OdswiezWykres();  // the undo detector's reference
    ASSERT_EQ(IleCofniec, 0);
    // The point serves twice: it must not appear on the white page, and it is a change that must
    // not be recorded while that page is on.
    punkt("A", 20, 0.005);
    IleElementow = 1;
    Elementy[1] = TElementRysunku{};
    Elementy[1].Rodzaj = 3;
    Elementy[1].X1 = 0, Elementy[1].Y1 = 5, Elementy[1].X2 = 10, Elementy[1].Y2 = 10;
    Elementy[1].Kolor = 0xFF;
    Elementy[1].Grubosc = 2;
    TrybBialejKartki = true;
    OdswiezWykres();
    EXPECT_EQ(IleCofniec, 0);
    int ax, ay, bx, by;
    WykresNaEkran(0, 5, ax, ay);
    WykresNaEkran(10, 10, bx, by);
    // The corners are put in order because a higher chart value may have the smaller screen
    // coordinate. The 4 px margin leaves room for the line's width.
    const QRect element = QRect(QPoint(ax, ay), QPoint(bx, by)).normalized().adjusted(-4, -4, 4, 4);
    int inne = 0, czerwone = 0;
    for (int y = 0; y < ObrazWykresu.height(); ++y)
        for (int x = 0; x < ObrazWykresu.width(); ++x) {
            const QRgb c = ObrazWykresu.pixel(x, y);
            if (c == qRgb(255, 255, 255)) continue;
            // Anything not white is counted, whatever its colour; one such pixel outside the
            // element's rectangle means something else was drawn.
            if (element.contains(x, y)) ++czerwone;
            else ++inne;
        }
    EXPECT_GT(czerwone, 0);
    EXPECT_EQ(inne, 0);

    TrybBialejKartki = false;
    OdswiezWykres();
    // The change held back on the white page is recorded now, and the point and the element
    // together make one step.
    EXPECT_EQ(IleCofniec, 1);
}

TEST_F(Refresh, BoundPointsFollowTheirProcessOrSlopeLine)
{
    punkt("A", 20, 0.005);
    punkt("B", 30, 0.010);
    przemiana("A", "B");
    const int p = punkt("P", 24, 0.002);
    Wykres.Punkty[p].NaPrzemianie = true;
    Wykres.Punkty[p].Przemiana = "A-B";
    PrzeliczPunktyZwiazane();
    // P keeps its temperature and takes X from the line: 0.005 + (24 - 20) / (30 - 20) × 0.005 =
    // 0.007. The 0.002 it was created with is lost.
    EXPECT_NEAR(Wykres.Punkty[p].X, 0.007, 1e-12);
    EXPECT_EQ(Wykres.Punkty[p].T, 24);
    TPunktWykresu oczekiwany = Wykres.Punkty[p];
    // Computing the point again from T and X must change nothing, which shows that the binding had
    // already renewed TR and H and not X alone.
    PrzeliczPunkt(p);
    EXPECT_NEAR(Wykres.Punkty[p].TR, oczekiwany.TR, 1e-9);
    EXPECT_NEAR(Wykres.Punkty[p].H, oczekiwany.H, 1e-9);

    // The end point edited: the point follows on the next refresh.
    Wykres.Punkty[2].X = 0.015;
    OdswiezWykres();
    EXPECT_NEAR(Wykres.Punkty[p].X, 0.009, 1e-12);

    // Ends of equal temperature: unchanged.
    Wykres.Punkty[2].T = 20;
    const double x = Wykres.Punkty[p].X;
    PrzeliczPunktyZwiazane();
    EXPECT_EQ(Wykres.Punkty[p].X, x);

    // On a slope line of ε 12726 through (24 °C, 9.3 g/kg).
    IlePunktow = IlePrzemian = 0;
    punkt("K", 24, 0.0093);
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = "e1";
    Wykres.Wspolczynniki[1].Wartosc = 12726;
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "K";
    const int q = punkt("Q", 14, 0.001);
    Wykres.Punkty[q].NaWspolczynniku = true;
    Wykres.Punkty[q].Wspolczynnik = "e1";
    PrzeliczPunktyZwiazane();
    // Along ε the enthalpy changes by about 12726 kJ per kg of moisture. Cooling from 24 to 14 °C
    // therefore takes away only about 0.0010, which leads from 0.0093 to about 0.0083.
    EXPECT_NEAR(Wykres.Punkty[q].X, 0.0082979, 5e-8);

    // A missing line leaves the point alone.
    Wykres.Punkty[q].Wspolczynnik = "e2";
    // Set away from the computed value, so that a point left alone differs from one computed
    // again.
    Wykres.Punkty[q].X = 0.001;
    PrzeliczPunktyZwiazane();
    EXPECT_EQ(Wykres.Punkty[q].X, 0.001);
    IleWspolczynnikow = 0;
}

TEST_F(Refresh, UnitSystemChangesCaptionsAndLabelsNotData)
{
    const auto si = PodpisyJednostek(false);
    const auto ip = PodpisyJednostek(true);
    // Both lists must be equally long, or a change of units would leave some caption in the old
    // ones.
    ASSERT_EQ(si.size(), ip.size());
    auto tekst = [](const std::vector<TPodpisJednostki>& v, const char* okno, const char* nazwa) {
        for (const auto& p : v)
            if (QLatin1String(p.okno) == QLatin1String(okno) && QLatin1String(p.kontrolka) == QLatin1String(nazwa))
                return p.tekst;
        // A caption that is not in the list comes back as "?", so it fails the comparison instead
        // of passing for an empty text.
        return QString("?");
    };
    EXPECT_EQ(tekst(si, "Form25", "Label14"), QString::fromUtf8("φ ="));
    EXPECT_EQ(tekst(si, "Form25", "Label11"), QString::fromUtf8("ρ ="));
    EXPECT_EQ(tekst(ip, "Form25", "Label14"), "RH=");
    EXPECT_EQ(tekst(si, "Form29", "Label5"), QString::fromUtf8("ρ"));
    EXPECT_EQ(tekst(ip, "Form29", "Label17"), "in.Hg");
    // Language lines 72 and 73 stay empty until the language files come.
    EXPECT_EQ(tekst(ip, "Form25", "Label44"), " [lb/ft3]");
    EXPECT_EQ(tekst(si, "Form25", "Label42"), " [kJ/kg]");
    TytulPliku = " - noname.vyc";
    EXPECT_EQ(TytulOknaGlownego(), " - noname.vyc");

    UstawieniaWykresu.CheckBox9 = true;
    punkt("A", 20, 0.005);
    const TPunktWykresu przed = Wykres.Punkty[1];
    OdswiezWykres();
    EXPECT_TRUE(LinieOpisuPunktu(Wykres.Punkty[1]).join("|").contains(QString::fromUtf8("DBT=20°C")));
    core::InterfaceState::instance().setUnitSystem(1);
    OdswiezWykres();
    EXPECT_TRUE(LinieOpisuPunktu(Wykres.Punkty[1]).join("|").contains(QString::fromUtf8("DBT=68°F")));
    // Only the label is converted, 20 × 1.8 + 32 = 68. The stored values stay in SI, so changing
    // units back and forth adds no rounding error.
    EXPECT_EQ(Wykres.Punkty[1].T, przed.T);
    EXPECT_EQ(Wykres.Punkty[1].X, przed.X);
}

TEST_F(Refresh, ProcessTableShownCollapsedOrLeftOut)
{
    punkt("A", 20, 0.005);
    punkt("B", 30, 0.005);
    przemiana("A", "B");
    PolozenieTabeli = QPoint();
    OdswiezWykres();
    EXPECT_FALSE(StanOknaGlownego.ProstokatTabeli.isEmpty());
    EXPECT_FALSE(WynikiPrzemian[1].Qt.str().isEmpty());

    TabelaZwinieta = true;
    PolozenieTabeli = QPoint();
    // Cleared so that the check below proves that the results are computed even when the table
    // itself is not drawn.
    WynikiPrzemian[1] = TWynikPrzemiany{};
    OdswiezWykres();
    EXPECT_TRUE(StanOknaGlownego.ProstokatTabeli.isEmpty());
    EXPECT_EQ(ObszaryTabeli.uchwytZwinietej.Left, 640 - 120);
    EXPECT_EQ(ObszaryTabeli.uchwytZwinietej.Top, 40);
    EXPECT_FALSE(WynikiPrzemian[1].Qt.str().isEmpty());
    TabelaZwinieta = false;

    UstawieniaWykresu.CheckBox17 = false;
    OdswiezWykres();
    EXPECT_TRUE(StanOknaGlownego.ProstokatTabeli.isEmpty());
    // The previous refresh left the handle at (520, 40). With the table switched off it must be
    // reset, or an invisible handle would remain.
    EXPECT_EQ(ObszaryTabeli.uchwytZwinietej, TProstokat{});
}

TEST_F(Refresh, TickStepsAndIsenthalpSteps)
{
    // The step doubles at 50: 49 gives 49 divisions of 1, and 50 gives 25 divisions of 2.
    struct { int xmax; double krok; } przypadki[] = {{49, 1}, {50, 2}};
    for (const auto& c : przypadki) {
        UstawieniaWykresu.UpDown3.Position = c.xmax;
        OdswiezWykres();
        EXPECT_EQ(KrokSiatkiPoziomej, c.krok) << c.xmax;
        EXPECT_EQ(KrokSiatkiPionowej, 5);
        EXPECT_EQ(LiczbaPodzialekPoziomych, int(std::nearbyint(c.xmax / c.krok)));
    }
    StanOknaGlownego.ComboBox2 = 1;  // Carrier: the axes swap
    OdswiezWykres();
    EXPECT_EQ(KrokSiatkiPoziomej, 5);
    // The maximum of 50 is still set from the loop, so its step of 2 now shows on the vertical
    // axis.
    EXPECT_EQ(KrokSiatkiPionowej, 2);
    StanOknaGlownego.ComboBox2 = 0;

    // Pairs on either side of each limit: up to 15 the step is 1, up to 40 it is 2, above that 5.
    struct { int tmin, tmax; double krok; } izentalpy[] = {{0, 15, 1}, {0, 16, 2}, {0, 40, 2}, {0, 41, 5}};
    for (const auto& c : izentalpy) {
        // The range is written directly, with no refresh after it, because a refresh would take
        // the range from the settings again.
        ZakresOsi.TMin = c.tmin;
        ZakresOsi.TMax = c.tmax;
        const auto h = WartosciEntalpii();
        ASSERT_GE(h.size(), 2u);
        EXPECT_DOUBLE_EQ(h[1] - h[0], c.krok) << c.tmax;
    }
}

}  // namespace

// After a process arrowhead the pen is the process pen colour, solid, width 2:
// the XOR previews draw with it, not with the colour of the points.
TEST_F(Refresh, PenAfterTheArrowheadsIsTheProcessPen)
{
    UstawieniaWykresu.CheckBox8 = true;
    UstawieniaWykresu.ColorBox4 = 0x0000FF;
    punkt("A", 20, 0.005);
    punkt("B", 30, 0.005);
    przemiana("A", "B");
    OdswiezWykres();
    // The canvas pen is shared, so whatever is drawn last decides it; nothing drawn after the
    // arrowheads may leave another pen.
    EXPECT_EQ(PlotnoWykresu.kolorPiora, KolorPioraPrzemian);
    EXPECT_EQ(PlotnoWykresu.gruboscPiora, 2);
}

// Each point's label position sets the offset as it is drawn; the last stays.
TEST_F(Refresh, LabelOffsetOfTheLastDrawnPointStays)
{
    UstawieniaWykresu.RadioButton1 = true;  // default "DÓŁ" (0, −10)
    OdswiezWykres();
    EXPECT_EQ(QPoint(PrzesuniecieOpisuX, PrzesuniecieOpisuY), QPoint(0, -10));
    punkt("A", 20, 0.005);
    punkt("B", 25, 0.006);
    Wykres.Punkty[2].PolozenieOpisu = QStringLiteral("_G");
    OdswiezWykres();
    // The label placement may move the label to a free side; the offset is the drawn one.
    const QString kod = Wykres.Punkty[2].PolozenieOpisu.str();
    ASSERT_NE(kod, "_L");
    EXPECT_EQ(QPoint(PrzesuniecieOpisuX, PrzesuniecieOpisuY), PrzesuniecieOpisu(kod, 0)) << kod.toStdString();
    // If drawing the labels did not set the offset, the (0, -10) of the first refresh would still
    // be here.
    EXPECT_NE(QPoint(PrzesuniecieOpisuX, PrzesuniecieOpisuY), QPoint(0, -10));
}

// A collapsed table forgets the diagram's hover areas before the diagram is drawn.
TEST_F(Refresh, CollapsedTableForgetsTheHoverBeforeTheDiagram)
{
    std::vector<QString> kroki;
    KrokiOdswiezania.rozmiarObrazu = [&] { kroki.push_back("rozmiar"); };
    KrokiOdswiezania.wyczyscNajechanie = [&] { kroki.push_back("najechanie"); };
    KrokiOdswiezania.rysujSchematBlokowy = [&] { kroki.push_back("schemat"); };
    OdswiezWykres();
    // Without a process the hover hook is not called at all.
    EXPECT_EQ(kroki, (std::vector<QString>{"rozmiar", "schemat"}));

    punkt("A", 20, 0.005);
    punkt("B", 30, 0.005);
    przemiana("A", "B");
    UstawieniaWykresu.CheckBox17 = true;
    TabelaZwinieta = true;
    kroki.clear();
    OdswiezWykres();
    // SetUp and TearDown do not touch this flag, so leaving it on would collapse the table in
    // later cases.
    TabelaZwinieta = false;
    EXPECT_EQ(kroki, (std::vector<QString>{"rozmiar", "najechanie", "schemat"}));
}
