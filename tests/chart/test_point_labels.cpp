// Points and labels: the side each label takes, the label font height, hidden
// points, own colours, manual offsets, the hit test and the point tree's texts.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "core/interface_state.h"

#include <QStandardItemModel>

#include <cmath>

namespace {

// Checks how points and their labels are placed, drawn, hit and put into text. Drawing the labels
// picks a side for each point from the points and drawn processes around it and stores it in the
// point; drawing a label frame records its rectangle under the point's index. Expected pixels rest
// on the fixed view that SetUp sets after the base fixture, and the texts depend on the unit
// system, a singleton that is put back after each test.
class PointLabels : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        TrybBialejKartki = false;
        core::InterfaceState::instance().setUnitSystem(0);
        UstawStalyWidok();
    }
    void TearDown() override
    {
        // The singleton outlives the fixture, so a test that switched to IP units would change the
        // texts of later ones.
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }
    // A point at pixel (px, py) of the test layout.
    int punktNa(const QString& nazwa, int px, int py)
    {
        // Inverts the fixed view: 10 px per degree and per g/kg, with -10 °C at y = 480 and 0 g/kg
        // at x = 20. Pixel (100, 180) gives -10 + 300 / 10 = 20 °C and 80 / 10 / 1000 = 0.008
        // kg/kg.
        return punkt(nazwa, -10 + (500 - 20 - py) / 10.0, (px - 20) / 10.0 / 1000);
    }
};

TEST_F(PointLabels, LabelsAvoidOtherPointsAndProcessLines)
{
    punktNa("A", 100, 180);
    RysujOpisyPunktow();
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), "_P");

    // B stands 10 px to the right, inside A's right-hand label, so A turns left; nothing lies to
    // the right of B, which keeps the default side.
    punktNa("B", 110, 180);
    RysujOpisyPunktow();
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), "_L");
    EXPECT_EQ(Wykres.Punkty[2].PolozenieOpisu.str(), "_P");

    // A hidden point still pushes labels, but is neither drawn nor hit.
    Wykres.Punkty[2].Ukryty = true;
    RysujOpisyPunktow();
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), "_L");
    EXPECT_EQ(ZnajdzPunktPodKursorem(110, 180), 0);
    // A miss of 7 px on both axes, 9.9 px in a straight line, still hits, while 9 px on one axis
    // does not, so the reach is measured per axis and not as a circle.
    EXPECT_EQ(ZnajdzPunktPodKursorem(107, 173), 1);
    EXPECT_EQ(ZnajdzPunktPodKursorem(109, 180), 0);
    TrybBialejKartki = true;
    // On the blank sheet even a direct hit on a visible point finds nothing.
    EXPECT_EQ(ZnajdzPunktPodKursorem(100, 180), 0);
}

TEST_F(PointLabels, ADrawnProcessThroughTheTextMovesTheLabel)
{
    punktNa("A", 100, 200);
    punktNa("C", 150, 20);   // a process line straight down through A's right-hand text
    punktNa("D", 150, 480);
    przemiana("C", "D");
    RysujOpisyPunktow();
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), "_L");
    Wykres.Przemiany[1].Rysuj = false;  // an undrawn process does not count
    RysujOpisyPunktow();
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu.str(), "_P");
    EXPECT_NEAR(OdlegloscOdOdcinka(5, 5, 0, 0, 10, 0), 5, 1e-12);
    // The foot of the perpendicular falls before the segment, so the distance runs to its end: √(9
    // + 16) = 5. The next case has a segment of no length, which must not lead to a division by
    // zero.
    EXPECT_NEAR(OdlegloscOdOdcinka(-3, 4, 0, 0, 10, 0), 5, 1e-12);
    EXPECT_NEAR(OdlegloscOdOdcinka(3, 4, 0, 0, 0, 0), 5, 1e-12);
}

TEST_F(PointLabels, FontHeightFromTheSettings)
{
    UstawieniaWykresu.Edit2 = "abc";
    // Text that is not a number falls back to 12, and so does a negative one.
    EXPECT_EQ(RozmiarCzcionkiOpisow(), 12);
    UstawieniaWykresu.Edit2 = "-3";
    EXPECT_EQ(RozmiarCzcionkiOpisow(), 12);
    UstawieniaWykresu.Edit2 = "14";
    EXPECT_EQ(RozmiarCzcionkiOpisow(), 14);
    UstawieniaWykresu.Edit2 = "abc";
    UstawieniaWykresu.CheckBox30 = true;
    ZakresOsi.TMin = 10;
    ZakresOsi.TMax = 30;
    // With CheckBox30 set the height follows the temperature range: 20 degrees give 48, 120
    // degrees give 12.
    EXPECT_EQ(RozmiarCzcionkiOpisow(), 48);
    ZakresOsi.TMin = -60;
    ZakresOsi.TMax = 60;
    EXPECT_EQ(RozmiarCzcionkiOpisow(), 12);
}

TEST_F(PointLabels, OwnColourAndManualOffset)
{
    const int n = punktNa("A", 300, 250);
    // 256 is 0x0000FF plus one; taken directly as a chart colour it would be nearly black, not the
    // red expected below.
    Wykres.Punkty[n].Kolor = 256;
    RysujPunktZOpisem(n, 300, 250, 12, 0, QStringList{"A"});
    EXPECT_EQ(QColor(ObrazWykresu.pixel(300, 250)), QColor(255, 0, 0));

    Wykres.Punkty[n].PolozenieOpisu = "";
    Wykres.Punkty[n].OpisPrzesuniety = true;
    Wykres.Punkty[n].OpisDX = 5;
    Wykres.Punkty[n].OpisDY = -30;
    RysujRamkeOpisu(n, 300, 250, 0, 0, QStringList{"A", "", "line"});
    const TProstokat& r = ProstokatyOpisow[n];
    // A manual offset counts from the point and the frame adds its padding: 4 to the left here, 2
    // at the top.
    EXPECT_EQ(r.Left, 300 + 5 - 4);
    EXPECT_EQ(r.Top, 250 - 30 - 2);  // stacks downward from the offset
    EXPECT_GT(r.Bottom, 250 - 30 + 2);

    Wykres.Punkty[n].OpisPrzesuniety = false;
    Wykres.Punkty[n].PolozenieOpisu = "_G";
    Wykres.Punkty[n].OpisDX = Wykres.Punkty[n].OpisDY = 0;
    RysujRamkeOpisu(n, 300, 250, -30, -10, QStringList{"A"});
    EXPECT_EQ(ProstokatyOpisow[n].Bottom, 250 - 10 + 2);  // "_G" grows upward

    EXPECT_EQ(ProstokatOpisu(100, 100, 50, 20, ""), ProstokatOpisu(100, 100, 50, 20, "_P"));
    // An unknown side gets the rectangle of "_D", yet its offset below is zero.
    EXPECT_EQ(ProstokatOpisu(100, 100, 50, 20, "??"), ProstokatOpisu(100, 100, 50, 20, "_D"));
    EXPECT_EQ(PrzesuniecieOpisu("??", 50), QPoint(0, 0));
    // The text's width of 50 plus a gap of 10.
    EXPECT_EQ(PrzesuniecieOpisu("_L", 50), QPoint(-60, 0));
}

TEST_F(PointLabels, PointTreeLines)
{
    punkt("A", 20, 0.0072422);
    DrzewoPunktow().clear();
    WypelnijDrzewoPunktow(IlePunktow);
    ASSERT_EQ(DrzewoPunktow().rowCount(), 1);
    QStandardItem* wezel = DrzewoPunktow().item(0);
    EXPECT_EQ(wezel->text(), "A");
    QStringList linie;
    for (int i = 0; i < wezel->rowCount(); ++i) linie << wezel->child(i)->text();
    // The two pressures add up to the barometric one: 1166,29 + 100158,71 = 101325 Pa.
    EXPECT_EQ(linie, (QStringList{"DBT= 20 C", "X= 7,24 g/kg", QString::fromUtf8("ø= 50 %"), "h= 38,48 kJ/kg",
                                  QString::fromUtf8("ρ= 1,2 kg/m³"), "vp= 1166,29 Pa", "vd= 100158,71 Pa",
                                  "DPT= 9,3 C", "WBT= 13,73 C"}));
    core::InterfaceState::instance().setUnitSystem(1);
    const QStringList ip = LinieDrzewaPunktu(Wykres.Punkty[1]);
    EXPECT_EQ(ip[1], "W= 50,7 gr/lb");
    // More than a change of unit: 38.48 / 2.326 is 16.54, and the rest comes from IP enthalpy
    // counting dry air from 0 °F instead of 0 °C.
    EXPECT_EQ(ip[3], "h= 24,22 Btu/lb");

    UstawieniaWykresu.CheckBox9 = UstawieniaWykresu.CheckBox13 = true;
    const QStringList opis = LinieOpisuPunktu(Wykres.Punkty[1]);
    EXPECT_EQ(opis[1], QString::fromUtf8("DBT=68°F"));
    // A quantity that is switched off leaves an empty line, so the others keep their index.
    EXPECT_TRUE(opis[2].isEmpty());
    EXPECT_TRUE(opis[5].startsWith("d=0,07"));
}

TEST_F(PointLabels, SelectionRingIsWindowsGreyAndHiddenPointsLeaveNoInk)
{
    const int n = punktNa("A", 200, 200);
    WybranyPunkt = n;
    RysujPunktZOpisem(n, 200, 200, 12, 0, {});
    int szare = 0, innegoSzarego = 0;
    for (int k = 0; k < 64; ++k) {
        const double a = k * 2 * M_PI / 64;
        const QRgb c = ObrazWykresu.pixel(200 + int(std::lround(10 * std::cos(a))), 200 + int(std::lround(10 * std::sin(a))));
        // Windows grey is 0x808080, whereas Qt::gray is (160, 160, 164), so the two counts tell
        // them apart. Rounding may miss the ring at some angles, hence one match is enough.
        szare += (c & 0xFFFFFF) == 0x808080;
        innegoSzarego += (c & 0xFFFFFF) == (QColor(Qt::gray).rgb() & 0xFFFFFF);
    }
    EXPECT_GT(szare, 0);
    EXPECT_EQ(innegoSzarego, 0);
    WybranyPunkt = 0;

    ObrazWykresu.fill(Qt::white);
    const QImage puste = ObrazWykresu.copy();
    Wykres.Punkty[n].Ukryty = true;
    RysujPunktyWykresu();
    EXPECT_EQ(ObrazWykresu, puste);
}

}  // namespace
