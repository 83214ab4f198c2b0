// The pressure chart painted on a recorder over a real picture: the axis range
// and grid step, the units of water and air, ticks at distinct distances, the
// message for a missing route, the too-small boxes, and the route the chart
// opens with from a segment.
#include "network/editor/pressure_chart.h"

#include "network/engine/model.h"
#include "model_fixture.h"

#include <QImage>
#include <QPainter>

using namespace network;

namespace {

using P = TPlotnoZapis::TPrymityw;

// The helpers are static because they work on the global model and on the recorder passed to them,
// so the fixture keeps no state of its own between calls. A test fills or calculates a chart,
// draws it with Rysuj and then searches the returned record.
class PressureChart : public ModelFixture {
protected:
    // Draws on a recorder over a real picture of W × H.
    static TPlotnoZapis Rysuj(const TWykresCisnienRV& w, int W = 1000, int H = 600, QImage* obraz = nullptr)
    {
        // QImage leaves these pixels uninitialised, so the white checked later in the too-small
        // boxes has to be painted by the chart itself.
        QImage o(W, H, QImage::Format_RGB888);
        QPainter p(&o);
        TPlotnoQt qt(p);
        TPlotnoZapis z(&qt);
        w.RysujNa(z, W, H);
        // Painting has to be finished before the picture is copied out to the caller.
        p.end();
        if (obraz) *obraz = o;
        return z;
    }
    // Keeps the order of drawing. Series, grid lines and ticks are told apart by pen colour alone,
    // so a changed colour in the chart shows up here as missing lines.
    static QVector<P> Linie(const TPlotnoZapis& z, const QColor& kolor)
    {
        QVector<P> w;
        for (const P& p : z.Zapis)
            if (p.Rodzaj == TPlotnoZapis::Linia_ && p.Pioro == kolor) w << p;
        return w;
    }
    // Matches the whole text and returns the first hit, or null when it was not drawn. The pointer
    // leads into z.Zapis, so it is valid only while that recorder lives unchanged.
    static const P* Tekst(const TPlotnoZapis& z, const QString& t)
    {
        for (const P& p : z.Zapis)
            if (p.Rodzaj == TPlotnoZapis::Tekst_ && p.Tekst == t) return &p;
        return nullptr;
    }
    // Nodes 0..n-1 in a row, numbered 1..n, joined by segments of the given lengths.
    static void Rzad(const QVector<double>& dlugosci)
    {
        // Runs one step past the lengths, because n segments need n + 1 nodes; the first node is
        // the source.
        for (int i = 0; i <= dlugosci.size(); ++i) {
            const int w = Wezel(i, 0, i == 0 ? rwZrodlo : rwWezel);
            Wezly[w].Numer = i + 1;
        }
        // The nodes stand 1 apart on the drawing, so the length is written over afterwards; the
        // distances on the chart follow Dlug, not the spacing.
        for (int i = 0; i < dlugosci.size(); ++i) Odcinki[Rura(i, i + 1)].Dlug = dlugosci[i];
    }
};

TEST_F(PressureChart, ScaleOfTheAxis)
{
    struct {
        // zakres is the span after padding by 8 % at both ends: 0..100 gives 100 · 1,16 = 116. A
        // span below 1 is first widened by 1 on each side, so 0..0,5 becomes -1..1,5 and 2,5 ·
        // 1,16 = 2,9.
        double pmin, pmax, zakres, krok;
    } przypadki[] = {
        {5, 5, 2.32, 0.4},          // flat: widened by 1, then 8 %
        {0, 100, 116, 20},          // 10^1 doubled once
        {-3, 47, 58, 10},           // 10^1 kept
        {0, 0.5, 2.9, 0.4},         // below 1 still widened
    };
    for (const auto& p : przypadki) {
        const TSkalaWykresuRV s = SkalaWykresu(p.pmin, p.pmax);
        EXPECT_NEAR(s.zakres, p.zakres, 1e-9) << p.pmin << ".." << p.pmax;
        EXPECT_NEAR(s.krok, p.krok, 1e-9) << p.pmin << ".." << p.pmax;
        // Whatever the magnitude, the grid must divide the axis into 4 to 10 steps; these cases
        // give 5,8 and 7,25.
        EXPECT_GE(s.zakres / s.krok, 4);
        EXPECT_LE(s.zakres / s.krok, 10);
    }
}

TEST_F(PressureChart, FlatWaterProfileLiesAtMidHeightWithKpaLabels)
{
    TWykresCisnienRV w;
    EXPECT_EQ(w.Dzielnik, 1000);
    EXPECT_EQ(w.Miejsca, 1);
    EXPECT_EQ(w.JedStat, "statyczne [kPa]");
    // Each segment brings both of its ends, so the inner node stands twice at distance 5 and two
    // segments make four points.
    w.Odl = {0, 5, 5, 10};
    w.Ps = w.Pd = w.Pc = {5, 5, 5, 5};
    w.Op = {"1", "2", "2", "3"};
    QImage obraz;
    const TPlotnoZapis z = Rysuj(w, 1000, 600, &obraz);
    // Plot 78..790 × 46..546: the middle is y 296.
    for (const QColor& k : {QColor(0x00, 0x30, 0xA0), QColor(0xE0, 0x80, 0x00), QColor(0x20, 0x60, 0x20)}) {
        const QVector<P> l = Linie(z, k);
        // Four points need three joins. More lines of the same colour may follow them, so only the
        // first three are checked.
        ASSERT_GE(l.size(), 3) << k.name().toStdString();
        for (int i = 0; i < 3; ++i) {
            // The padded axis runs from 3,84 to 6,16, so 5 lies at 46 + 500 · (6,16 - 5) / 2,32 =
            // 296.
            EXPECT_EQ(l[i].Punkty[0].y(), 296);
            EXPECT_EQ(l[i].Punkty[1].y(), 296);
        }
    }
    EXPECT_EQ(obraz.pixelColor(400, 296), QColor(0x20, 0x60, 0x20));   // the total line is drawn last
    // Grid every 0,4 kPa from 4,0 to 6,0; labels right-aligned 8 px left of the plot.
    for (const char* t : {"4,0", "4,4", "4,8", "5,2", "5,6", "6,0"}) EXPECT_NE(Tekst(z, t), nullptr) << t;
    // The neighbouring steps 3,6 and 6,4 fall outside 3,84..6,16 and must get no label.
    EXPECT_EQ(Tekst(z, "3,6"), nullptr);
    EXPECT_EQ(Tekst(z, "6,4"), nullptr);
    const P* l4 = Tekst(z, "4,0");
    EXPECT_EQ(l4->KolorTekstu, QColor(0x50, 0x50, 0x50));
    EXPECT_LT(l4->Punkty[0].x(), 70);
    EXPECT_EQ(Linie(z, QColor(0xE4, 0xE4, 0xE4)).size(), 6);
    // Legend and captions.
    EXPECT_NE(Tekst(z, "p statyczne [kPa]"), nullptr);
    EXPECT_EQ(Tekst(z, "p całkowite [kPa]")->Punkty[0], QPoint(790 + 52, 46 + 48));
    EXPECT_EQ(Tekst(z, "kPa")->Punkty[0], QPoint(6, 26));
    EXPECT_EQ(Tekst(z, "Rozkład ciśnień wzdłuż wybranej trasy")->Punkty[0], QPoint(78, 10));

    // Air: Pa without decimals.
    GestoscPlynu = 1.2;
    // A new chart is needed here: the divisor and unit are already set when the object is
    // constructed, so w keeps its kPa after the density changes.
    TWykresCisnienRV a;
    EXPECT_EQ(a.Dzielnik, 1);
    EXPECT_EQ(a.JedOsi, "Pa");
    a.Odl = {0, 10};
    a.Ps = {0, 100};
    a.Pd = {5, 5};
    a.Pc = {5, 105};
    a.Op = {"1", "2"};
    const TPlotnoZapis za = Rysuj(a);
    for (const char* t : {"0", "20", "100"}) EXPECT_NE(Tekst(za, t), nullptr) << t;
    // The zero line is darker.
    bool zero = false;
    // Other lines may share this grey, so the zero line is recognised by its start at the left
    // edge of the plot, x 78. It exists because 0..105 pads to -8,4..113,4, which contains 0.
    for (const P& p : Linie(za, QColor(0xA0, 0xA0, 0xA0))) zero = zero || p.Punkty[0].x() == 78;
    EXPECT_TRUE(zero);
}

TEST_F(PressureChart, ThreeSegmentRouteHasOneTickPerNode)
{
    Rzad({10, 20, 10});
    TWykresCisnienRV w;
    w.PrzeliczTrase(0, 3);
    ASSERT_EQ(w.Odl.size(), 6);
    EXPECT_TRUE(w.Komunikat.isEmpty());
    const TPlotnoZapis z = Rysuj(w);
    const QVector<P> ticks = Linie(z, QColor(0xDC, 0xDC, 0xDC));
    // The six points hold only four distinct distances, since each inner node ends one segment and
    // starts the next.
    ASSERT_EQ(ticks.size(), 4);
    // Worked for the second tick: 78 + 10 / 40 · 712 = 256.
    const int xs[] = {78, 256, 612, 790};   // 0, 10, 30, 40 m over 712 px
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ticks[i].Punkty[0], QPoint(xs[i], 46));
    for (const char* t : {"1", "2", "3", "4", "10,0", "30,0", "40,0"}) {
        // Counted rather than looked up with Tekst, which would not notice a label drawn twice
        // over itself.
        int n = 0;
        for (const QString& s : z.Teksty()) n += s == t;
        EXPECT_EQ(n, 1) << t;
    }
    EXPECT_EQ(Tekst(z, "2")->Punkty[0].y(), 546 + 4);
    EXPECT_EQ(Tekst(z, "10,0")->Punkty[0].y(), 546 + 18);
}

TEST_F(PressureChart, NoRouteAndTooSmallBoxes)
{
    Rzad({10});
    TWykresCisnienRV w;
    // A route from a node to itself has no segments, so it is reported like one between
    // unconnected nodes.
    w.PrzeliczTrase(1, 1);
    EXPECT_TRUE(w.Odl.isEmpty());
    EXPECT_EQ(w.Komunikat, "Te dwa węzły nie są ze sobą połączone – wybierz inną trasę.");
    const TPlotnoZapis z = Rysuj(w);
    // The first entry is the background and the second the message; no axes or grid are drawn.
    ASSERT_EQ(z.Zapis.size(), 2);
    EXPECT_EQ(z.Zapis[1].Tekst, w.Komunikat);
    EXPECT_EQ(z.Zapis[1].Punkty[0], QPoint(78, 46));
    EXPECT_EQ(z.Zapis[1].KolorTekstu, QColor(0xC0, 0x30, 0x30));
    EXPECT_EQ(z.Zapis[1].Punkty_, 10);

    w.PrzeliczTrase(0, 1);
    EXPECT_EQ(w.Odl.size(), 2);
    // One side below its limit is enough to leave only the background. The limits are 328 wide and
    // 140 high, and both are tried from the other side below.
    for (const QSize s : {QSize(327, 600), QSize(600, 139)}) {
        QImage obraz;
        const TPlotnoZapis b = Rysuj(w, s.width(), s.height(), &obraz);
        ASSERT_EQ(b.Zapis.size(), 1) << s.width() << "×" << s.height();
        EXPECT_EQ(b.Zapis[0].Pedzel, QColor(Qt::white));
        EXPECT_EQ(obraz.pixelColor(s.width() / 2, s.height() / 2), QColor(Qt::white));
    }
    EXPECT_GT(Rysuj(w, 328, 600).Zapis.size(), 1);
    EXPECT_GT(Rysuj(w, 600, 140).Zapis.size(), 1);
}

TEST_F(PressureChart, RouteFromASegmentAndTheTexts)
{
    // Source 0 - tee 1 - receiver 2 (critical); tee 1 - receiver 3 on a side branch; 4 - 5 apart.
    const int z = Wezel(0, 0, rwZrodlo), t = Wezel(5, 0), a = Wezel(10, 0, rwOdplyw), b = Wezel(5, 4, rwOdplyw);
    const int c = Wezel(20, 0), d = Wezel(25, 0);
    Rura(z, t);
    Rura(t, a);
    const int bok = Rura(t, b);
    const int obok = Rura(c, d);
    TSciezkaRV ka, kb;
    ka.Lisc = a;
    ka.DpPa = 100;
    kb.Lisc = b;
    kb.DpPa = 50;
    Sciezki = {ka, kb};
    struct {
        // Segments 0 and 1 lie on the critical path; 0 is shared with the side branch, and the
        // critical path wins. No segment (-1), one on no path (obok) and an index outside the
        // table (99) fall back to the critical path as well.
        int odcinek, od, doW;
    } przypadki[] = {{-1, z, a}, {0, z, a}, {1, z, a}, {bok, z, b}, {obok, z, a}, {99, z, a}};
    for (const auto& p : przypadki) {
        // -5 is no node index, so an output left unset would fail the comparison.
        int od = -5, doW = -5;
        TrasaWykresu(p.odcinek, od, doW);
        EXPECT_EQ(od, p.od) << p.odcinek;
        EXPECT_EQ(doW, p.doW) << p.odcinek;
    }

    Wezly[a].Numer = 3;
    Wezly[a].Nazwa = "R1";
    EXPECT_EQ(OpisWezlaWykresu(a), "3 – odbiornik (R1)");
    // Without a number of its own a node is shown as # and its index + 1; t has index 1.
    EXPECT_EQ(OpisWezlaWykresu(t), "#2 – węzeł");
    EXPECT_EQ(OpisWezlaWykresu(z), "#1 – źródło");
    EXPECT_FALSE(OpisWykresuCisnien().contains("Punkt zerowy"));
    Wezly[z].Numer = 1;
    WezelOdniesienia = z;
    EXPECT_TRUE(OpisWykresuCisnien().endsWith("  Punkt zerowy: węzeł nr 1 (źródło (ogólne) z zadanym ciśnieniem) – nie zmienia się z wyborem trasy."))
        << OpisWykresuCisnien().toStdString();
    // a is the end of the critical path, so it is named as the critical receiver and not just as a
    // receiver.
    WezelOdniesienia = a;
    EXPECT_TRUE(OpisWykresuCisnien().contains("węzeł nr 3 (odbiornik krytyczny)"));
}

}  // namespace
