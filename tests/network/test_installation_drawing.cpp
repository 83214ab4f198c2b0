// The installation drawing rendered headless and read back through the
// recording canvas and the label rectangles: the empty sheet, the grid
// threshold, segment and node labels before and after a calculation, hidden
// labels, the cut-off node, the length thresholds of fittings and arrows, and
// the language of the labels. VY_EDITOR_PNG=<folder> keeps the pictures.
#include "network/editor/installation_drawing.h"

#include "network/engine/installation.h"
#include "model_fixture.h"

#include <QImage>
#include <QPainter>

using namespace network;

namespace {

using P = TPlotnoZapis::TPrymityw;

// The drawing state and the label rectangles are members, so a test can select something before
// drawing and read the rectangles afterwards. Each drawing fills the rectangles anew.
class InstallationDrawing : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // At zoom 1 a metre is 40 px and the origin lies at (120, 420). The pixel values in the
        // tests follow from this: a node at x = 0.25 m is at 120 + 10 = 130.
        ZoomWidoku = 1;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
    }
    // Returns the index of the new node. It sets the height Z, which the drawing needs, and leaves
    // the remaining fields at their defaults.
    static int W3(double x, double z, TRodzajWezla r = rwWezel)
    {
        TWezelRV w;
        w.X = x;
        w.Z = z;
        w.Rodzaj = r;
        Wezly.append(w);
        return Wezly.size() - 1;
    }
    // Draws on a recorder over a real picture; keeps the picture when asked.
    TPlotnoZapis Rysuj(const QString& nazwa = QString(), int W = 800, int H = 500)
    {
        // The recorder passes its calls on to a painter on a real image. The painter is ended
        // before the image is saved, so that the picture is complete.
        QImage obraz(W, H, QImage::Format_RGB32);
        QPainter p(&obraz);
        TPlotnoQt qt(p);
        TPlotnoZapis z(&qt);
        RysujInstalacje(z, W, H, Model, stan, prostokaty);
        p.end();
        if (!nazwa.isEmpty() && qEnvironmentVariableIsSet("VY_EDITOR_PNG"))
            obraz.save(qEnvironmentVariable("VY_EDITOR_PNG") + "/" + nazwa + ".png");
        return z;
    }
    static int Ile(const TPlotnoZapis& z, TPlotnoZapis::TRodzaj r, const QColor& pioro, int szer = -1)
    {
        // A negative width means that the width does not matter.
        int n = 0;
        for (const P& p : z.Zapis)
            if (p.Rodzaj == r && p.Pioro == pioro && (szer < 0 || p.Szerokosc == szer)) ++n;
        return n;
    }
    static int Kropki(const TPlotnoZapis& z)
    {
        // A grid dot is recognised as a fill with the grid's brush, which tells it apart from the
        // white background.
        int n = 0;
        for (const P& p : z.Zapis) n += p.Rodzaj == TPlotnoZapis::Wypelnienie_ && p.Pedzel == kolory::Siatka;
        return n;
    }
    TStanRysunkuRV stan;
    TProstokatyRysunku prostokaty;
};

TEST_F(InstallationDrawing, EmptySheetHasBackgroundGridAndAxisCrossOnly)
{
    const TPlotnoZapis z = Rysuj("empty");
    ASSERT_FALSE(z.Zapis.isEmpty());
    EXPECT_EQ(z.Zapis[0].Rodzaj, TPlotnoZapis::Wypelnienie_);
    EXPECT_EQ(z.Zapis[0].Pedzel, QColor(Qt::white));
    EXPECT_GT(Kropki(z), 100);
    // One line for each of the three axes, whose captions follow in the order X, vertical, depth.
    EXPECT_EQ(Ile(z, TPlotnoZapis::Linia_, kolory::Osie, 2), 3);
    EXPECT_EQ(z.Teksty(), (QStringList{"X", "pion", "głąb"}));
    for (const P& p : z.Zapis) EXPECT_NE(p.Rodzaj, TPlotnoZapis::Elipsa_);
    EXPECT_TRUE(prostokaty.EtykW.isEmpty());
    EXPECT_TRUE(prostokaty.EtykO.isEmpty());
    EXPECT_TRUE(prostokaty.Not.isEmpty());
}

TEST_F(InstallationDrawing, GridIsDrawnOnlyWhenItsDotsAreFivePixelsApart)
{
    KrokSiatki = 0.5;                     // 20 px
    const int pol = Kropki(Rysuj());
    // Columns times rows, with two spare in each direction to cover the edges: (40 + 2) × (25 + 2)
    // = 1134 dots.
    EXPECT_EQ(pol, (800 / 20 + 2) * (500 / 20 + 2));
    KrokSiatki = 0.05;                    // read as 0.1: 4 px
    EXPECT_EQ(Kropki(Rysuj()), 0);
    // A step of 0.1 m is now 0.1 × 40 × 1.25 = 5 px, just enough for the grid to appear, and
    // denser than at 20 px.
    ZoomWidoku = 1.25;                    // 0.1 m at 5 px
    EXPECT_GT(Kropki(Rysuj()), pol);
}

TEST_F(InstallationDrawing, LabelsBeforeACalculation)
{
    const int zr = W3(0, 0, rwZrodlo);
    const int a = W3(5, 0, rwOdplyw);
    const int b = W3(5, 3, rwOdplyw);
    Wezly[a].Przeplyw = 1.5;
    Wezly[b].Nazwa = "R2";
    Rura(zr, a);
    const int s2 = Rura(a, b, 50);
    // The length given by hand replaces the 3 m between the nodes, and the asterisk in the label
    // marks it.
    Odcinki[s2].DlugoscReczna = 7.25;
    const QStringList t = Rysuj("before").Teksty();
    EXPECT_TRUE(t.contains("L=5,00 m")) << t.join(" | ").toStdString();
    EXPECT_TRUE(t.contains("L=7,25 m*  d=50 mm"));
    EXPECT_TRUE(t.contains("ŹRÓDŁO"));
    EXPECT_TRUE(t.contains("Q=1,50 m³/h"));
    EXPECT_TRUE(t.contains("R2"));
    // Rectangle of a one-line label block: 3 px left of its text, 2 above, 13 px per line.
    const TProstokatRV r = prostokaty.EtykW[zr];
    // With the node at (120, 420) and its text starting 10 px to the right and 4 below, the
    // rectangle runs from 127 on the left and from 422 to 437 vertically.
    EXPECT_EQ(r.Left, 120 + 10 - 3);
    EXPECT_EQ(r.Top, 420 + 4 - 2);
    EXPECT_EQ(r.Bottom, 420 + 4 + 13);

    Wezly[zr].Nazwa = "S";
    Wezly[zr].EtykUkryty = true;
    Odcinki[s2].EtykUkryty = true;
    const QStringList u = Rysuj().Teksty();
    EXPECT_FALSE(u.contains("S: ŹRÓDŁO"));
    // A hidden label keeps its entry, only empty, so the positions in the list still match the
    // node and segment indexes.
    EXPECT_EQ(prostokaty.EtykW[zr], TProstokatRV{});
    EXPECT_EQ(prostokaty.EtykO[s2], TProstokatRV{});
    EXPECT_EQ(prostokaty.EtykW[0].Left, 0);
    Wezly[zr].EtykUkryty = false;
    EXPECT_TRUE(Rysuj().Teksty().contains("S: ŹRÓDŁO"));

    // A segment whose end lies outside the node table is not drawn.
    TOdcinekRV zly;
    // There is no node 40. The segment must be skipped without a line, yet still get an empty
    // rectangle of its own, or the list would be shorter than the table of segments.
    zly.W1 = zr;
    zly.W2 = 40;
    Odcinki.append(zly);
    const int lini = Ile(Rysuj(), TPlotnoZapis::Linia_, kolory::Rura, 3);
    EXPECT_EQ(lini, 2);
    EXPECT_EQ(prostokaty.EtykO.last(), TProstokatRV{});

    English();
    const QStringList e = Rysuj().Teksty();
    EXPECT_TRUE(e.contains("S: SOURCE"));
    EXPECT_TRUE(e.contains("riser"));
}

TEST_F(InstallationDrawing, SelectedCutOffNodeAndTheLengthThresholds)
{
    const int a = W3(0, 0, rwZrodlo), b = W3(0.25, 0);   // 10 px apart
    Wezly[b].Odciety = true;
    stan.FZaznW = b;
    const int s = Rura(a, b);
    WstawArm(s, arZawKulowy);
    InstalacjaPoliczona = true;
    Odcinki[s].Q = 1;
    Odcinki[s].Kier1do2 = true;
    TPlotnoZapis z = Rysuj();
    // The flag is needed because the checks inside the loop would pass unnoticed if no such
    // ellipse were drawn.
    bool tarcza = false;
    for (const P& p : z.Zapis)
        if (p.Rodzaj == TPlotnoZapis::Elipsa_ && p.Pedzel == kolory::Odciety) {
            tarcza = true;
            EXPECT_EQ(p.Pioro, kolory::Czerwony);
            EXPECT_EQ(p.Szerokosc, 3);
            // The node is at (130, 420) and its disc has a radius of 6, so the corner is (124,
            // 414).
            EXPECT_EQ(p.Punkty[0], QPoint(130 - 6, 414));
        }
    EXPECT_TRUE(tarcza);
    EXPECT_FALSE(z.Teksty().contains("ZK"));   // under 12 px: no fitting symbol

    // Fittings from 12 px; the flow arrow beyond 22 px; the natural-flow arrow beyond 30 px.
    ZapamietanePrzeplywy = {2.0};
    ZapamietaneKierunki = {true};
    // At 40 px per metre the rows are 12, 22, 23, 30 and 32 px long. The fitting appears at
    // exactly 12 px, while 22 and 30 px are still too short for the two arrows.
    struct {
        double m;
        bool symbol, strzalka, naturalna;
    } rows[] = {{0.3, true, false, false}, {0.55, true, false, false}, {0.575, true, true, false},
                {0.75, true, true, false}, {0.8, true, true, true}};
    for (const auto& r : rows) {
        Wezly[b].X = r.m;
        z = Rysuj(QStringLiteral("thresholds-%1").arg(r.m));
        EXPECT_EQ(z.Teksty().contains("ZK"), r.symbol) << r.m;
        // An arrow is counted as two lines of its colour, 2 px wide.
        EXPECT_EQ(Ile(z, TPlotnoZapis::Linia_, kolory::CiemnaZielen, 2) == 2, r.strzalka) << r.m;
        EXPECT_EQ(Ile(z, TPlotnoZapis::Linia_, kolory::Purpura, 2) == 2, r.naturalna) << r.m;
    }
}

TEST_F(InstallationDrawing, ACalculatedNetworkShowsItsResults)
{
    const int zr = W3(0, 0, rwZrodlo);
    const int w = W3(6, 0);
    const int a = W3(12, 0, rwOdplyw);
    const int b = W3(6, -4, rwOdplyw);
    // The flows of 2 and 1 add up on the segment from the source, giving the label 3,00.
    Wezly[a].Przeplyw = 2;
    Wezly[b].Przeplyw = 1;
    Wezly[b].TypOdb = toGrzejnik;
    Rura(zr, w);
    const int s = Rura(w, a);
    Rura(w, b);
    WstawArm(s, arZawKulowy);
    Odcinki[s].Zawor = zwRegulacyjny;
    // The bar splits the note into two lines. At 13 px a line and 2 px above, its rectangle is 2 +
    // 26 = 28 px high.
    DodajNotatke("pierwsza|druga", 2, 3);
    stan.FZaznNot = 0;
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    const QStringList t = Rysuj("calculated", 900, 600).Teksty();
    EXPECT_TRUE(t.contains("Q=3,00 m³/h")) << t.join(" | ").toStdString();
    EXPECT_TRUE(t.contains("1"));        // node numbers
    EXPECT_TRUE(t.contains("pierwsza"));
    EXPECT_EQ(prostokaty.Not.size(), 1);
    EXPECT_FALSE(prostokaty.Not[0].Pusty());
    EXPECT_EQ(prostokaty.Not[0].Bottom - prostokaty.Not[0].Top, 2 + 26);
    // Only the start of the velocity label is checked, since its value depends on the sizes chosen
    // by the calculation.
    bool v = false;
    for (const QString& x : t) v = v || x.startsWith("v=");
    EXPECT_TRUE(v);
}

}  // namespace
