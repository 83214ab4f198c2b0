// The AHU block diagram: chains found on the chart and their loading, the
// panel's geometry and records on a 1600 x 900 picture, the hover texts and the
// exhaust side drawn on request.
#include "analysis/block_diagram_drawing.h"
#include "analysis/block_diagram_state.h"
#include "analysis/clean_state.h"
#include "analysis/diagram_area.h"
#include "analysis/exhaust_side.h"

#include "ahu/calculator.h"
#include "assistant/chart_services.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_layer.h"
#include "chart/process_kinds.h"
#include "chart/view.h"
#include "core/interface_state.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace analysis;

namespace {

// Builds small charts from named points and processes, has the block diagram code turn them into
// chains, load them and draw them, and compares the results with fixed numbers and texts.
// Everything passes through program-wide state: the chart tables, the diagram's settings, the
// calculator's and exhaust side's results, and the picture drawn on. The fixture therefore resets
// that state around each test. Chains have to be built before one is loaded by its number, while a
// draw works from the chart without an earlier build call. Hover texts are read from the chart
// tables or from block records written by hand, so they need no drawing.
int Win(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The code under test keeps its state in globals, so a scale, pin or chart point left by one test
// would shift the pixels or texts expected by the next. The static helpers work on those same
// globals.
class BlockDiagramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscStanAnalizy();
        // Language 2 gives the English texts compared below and unit system 0 gives C, m3/h and
        // kW. ProcessTexts switches to unit system 1 for a moment and has to put 0 back.
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        StanOknaGlownego.ComboBox2 = 0;
        StanOknaGlownego.ProstokatTabeli = QRect();
        StanOknaGlownego.SchematWidoczny = true;
        // Scale 1, no offset, no pin and an expanded panel are the basis of the pixel positions in
        // OnePanelForAHandDrawnChain. Changing one of them here moves those numbers.
        SkalaSchematu = 1.0;
        PrzesuniecieSchematuX = PrzesuniecieSchematuY = 0;
        SchematPrzypiety = SchematZwiniety = false;
        PinezkaSchematuT = PinezkaSchematuX = -9999;
        UkladSchematu = -1;
        PozycjaSchematuX = PozycjaSchematuY = 0;
        ObrazSchematuNaOkno = nullptr;
        ahu::WynikiKCW = {};
        // The expected rectangles are absolute pixels on a picture of this size, and Jasne reads
        // colours back from it, so the size, the format and the white ground are all fixed here.
        ObrazWykresu = QImage(1600, 900, QImage::Format_RGB32);
        ObrazWykresu.fill(Qt::white);
    }
    void TearDown() override
    {
        ObrazWykresu = QImage();
        WyczyscStanAnalizy();
    }

    // Temperature comes before moisture content here, while FormatujStanKrotko and gestosc take
    // moisture first. A failed ASSERT leaves this helper but not the calling test, which then runs
    // on without the point.
    static void Punkt(const char* nazwa, double t, double x, const char* kod = "")
    {
        QString m;
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QString::fromUtf8(nazwa), m, t, x)) << m.toStdString();
        // The tables count from 1 and a new point goes to the end, so IlePunktow is the index of
        // the point just inserted. The code has to be written before another point is added.
        Wykres.Punkty[IlePunktow].KodPrzemiany = QString::fromUtf8(kod);
    }
    // Returns the new process's number, which is the table's count after the insertion and counts
    // from 1. EXPECT is used because gtest's ASSERT needs a function returning void.
    static int Proces(const char* a, const char* b, double v)
    {
        QString m;
        EXPECT_TRUE(assistant::DodajPrzemiane(QString::fromUtf8(a), QString::fromUtf8(b), m, v));
        return IlePrzemian;
    }
    // Chains count from 0, unlike points and processes. Just the first IleBlokow entries of the
    // kinds belong to the chain, so the rest of the array is cut off before comparing.
    static std::vector<int> Rodzaje(int c)
    {
        const TLancuchPrzemian& l = LancuchyPrzemian[size_t(c)];
        return {l.Rodzaje.begin(), l.Rodzaje.begin() + l.IleBlokow};
    }
    // Lists the names of the loaded blocks in order. Blocks count from 1, so entry 0 of
    // BlokiSchematu is skipped.
    static QStringList Bloki()
    {
        QStringList l;
        for (int i = 1; i <= IleBlokowSchematu; ++i) l << BlokiSchematu[i].str();
        return l;
    }
    // The AHU with recovery, mixing and two coils, recirculating from the room.
    static void Centrala()
    {
        Punkt("OA", 0, 0.002);
        Punkt("HR", 12, 0.002, "ODZYSK");
        Punkt("MA", 16, 0.004, "MIESZANIE");
        Punkt("CC", 14, 0.004, "CHLODZENIE");
        Punkt("HC", 18, 0.004, "GRZANIE");
        Punkt("RA", 20, 0.006, "NAWIEW");
        Proces("OA", "HR", 1000);
        Proces("HR", "MA", 1000);
        Proces("MA", "CC", 2000);
        Proces("CC", "HC", 2000);
        // The fraction is deliberate input for the flow check: the chain's flow is still expected
        // to be a whole 2000.
        Proces("HC", "RA", 2000.4);
        // Closes a loop, since MA is already passed on the way to RA. A search that followed it
        // would not end at the room.
        Proces("RA", "MA", 1000);
    }
    static void Reczny()
    {
        Punkt("A", 10, 0.005);
        Punkt("B", 20, 0.005);
        Punkt("C", 25, 0.004);
        Proces("A", "B", 0);
        Proces("B", "C", 0);
    }
    // Counts near-white or near-black pixels inside a block, which tells the colour its name was
    // written in. Three pixels are left out on each side to keep the border from counting: a 52 x
    // 26 block is searched over 46 x 20 pixels.
    static int Jasne(const QRect& r, bool biale)
    {
        int ile = 0;
        for (int y = r.top() + 3; y < r.bottom() - 2; ++y)
            for (int x = r.left() + 3; x < r.right() - 2; ++x) {
                const QColor c = ObrazWykresu.pixelColor(x, y);
                if (biale ? c.lightness() > 235 : c.lightness() < 30) ++ile;
            }
        return ile;
    }
    // Finds the first record with exactly this point name, case included, or gives null. The
    // pointer leads into ObszaryBlokow, which a draw fills anew, so look the record up again after
    // drawing.
    static const TBlokSchematu* Rekord(const QString& nazwa)
    {
        for (const TBlokSchematu& b : ObszaryBlokow)
            if (b.punkt == nazwa) return &b;
        return nullptr;
    }
};

TEST_F(BlockDiagramTest, ChainsFollowTheDrawnProcessesAndColourTheSections)
{
    Centrala();
    // Colours are stored plus one, which leaves 0 free to mean no colour. Win(1, 2, 3) is 1 + 512
    // + 196608 = 197121, stored as 197122.
    KoloryPrzemian[4] = Win(1, 2, 3) + 1;  // CC -> HC coloured by the user
    ASSERT_EQ(ZbudujLancuchyPrzemian(), 1);
    EXPECT_EQ(Rodzaje(0), (std::vector<int>{0, 1, 2, 3, 4, 9}));  // RA -> MA is not followed: MA is in the chain
    EXPECT_EQ(LancuchyPrzemian[0].Przeplyw, 2000);
    // A process takes the colour of the block it leads to: process 1 ends in HR, of kind 1, and
    // process 3 ends in CC, of kind 3.
    EXPECT_EQ(KoloryPrzemian[1], KolorSekcji(1) + 1);
    EXPECT_EQ(KoloryPrzemian[3], KolorSekcji(3) + 1);
    EXPECT_EQ(KoloryPrzemian[4], Win(1, 2, 3) + 1);
    EXPECT_EQ(KoloryPrzemian[5], 0);  // into the room: no section colour

    // An unknown code is a room-kind block; a cycle ends the chain.
    WyczyscStanAnalizy();
    Punkt("S", 10, 0.005);
    Punkt("A", 12, 0.005, "XYZ");
    Punkt("B", 14, 0.005, "GRZANIE");
    Proces("S", "A", 100);
    Proces("A", "B", 100);
    // The lower-case name still has to close the loop on A, so names are matched without regard to
    // case and the chain stays at three blocks.
    Proces("B", "a", 100);
    ASSERT_EQ(ZbudujLancuchyPrzemian(), 1);
    EXPECT_EQ(Rodzaje(0), (std::vector<int>{0, 9, 4}));

    // Nine starts give eight chains.
    WyczyscStanAnalizy();
    for (int i = 1; i <= 9; ++i) {
        const QByteArray a = "S" + QByteArray::number(i), b = "E" + QByteArray::number(i);
        Punkt(a.constData(), 10 + i, 0.005);
        Punkt(b.constData(), 20 + i, 0.005);
        // The flow tells the chains apart: 100 for the first pair up to 900 for the ninth. The
        // eighth chain carrying 800 shows that chains keep the drawing order and that the ninth is
        // the one dropped.
        Proces(a.constData(), b.constData(), 100 * i);
    }
    EXPECT_EQ(ZbudujLancuchyPrzemian(), 8);
    EXPECT_EQ(LancuchyPrzemian[7].Przeplyw, 800);
}

TEST_F(BlockDiagramTest, ASecondSystemLoadsItsStoredEntry)
{
    Centrala();
    Punkt("OA_2", 0, 0.002);
    Punkt("HC_2", 18, 0.002, "GRZANIE");
    Punkt("RA_2", 20, 0.002, "NAWIEW");
    Proces("OA_2", "HC_2", 500);
    Proces("HC_2", "RA_2", 500);
    TZapisanyUklad u;
    // The stored entry is found through the suffix shared by the names of the second system's
    // points, here OA_2, HC_2 and RA_2.
    u.Klucz = "_2";
    u.NawiewnoWywiewny = true;
    u.PrzeplywWywiewu = 480;
    u.NazwaWariantu = "zima";
    ZapisaneUklady = {TZapisanyUklad{}, u};
    ASSERT_EQ(ZbudujLancuchyPrzemian(), 2);
    WczytajLancuchDoSchematu(1);
    EXPECT_EQ(Bloki(), (QStringList{"OA_2", "HC_2", "RA_2"}));
    EXPECT_EQ(PrzeplywSchematu, 500);
    EXPECT_TRUE(SchematNawiewnoWywiewny);
    EXPECT_EQ(SchematPrzeplywWywiewu, 480);
    EXPECT_EQ(NazwaUkladuSchematu, "zima");
    EXPECT_FALSE(OpisyBlokow[4].isEmpty());
    EXPECT_TRUE(OpisyBlokow[10].isEmpty());
    // Going back to the first chain has to replace what the second one loaded: the variant name
    // must not stay behind.
    WczytajLancuchDoSchematu(0);
    EXPECT_TRUE(SchematOdzysk);  // a recovery block makes the unit supply-and-exhaust
    EXPECT_TRUE(SchematNawiewnoWywiewny);
    EXPECT_TRUE(NazwaUkladuSchematu.isEmpty());
    // Two chains exist, numbered 0 and 1. A number past the end leaves an empty diagram, not the
    // blocks loaded before.
    WczytajLancuchDoSchematu(2);
    EXPECT_EQ(IleBlokowSchematu, 0);
}

TEST_F(BlockDiagramTest, TheCalculatorsPlotTakesItsAirflows)
{
    Punkt("OA", 0, 0.002);
    Punkt("SUP", 20, 0.002, "NAWIEW");
    Wykres.Punkty[2].Opis = "exhoust";
    // The process carries 100, so the 3000 expected below can only come from the calculator's
    // results and not from the chart.
    Proces("OA", "SUP", 100);
    ahu::TWynikiKCW& w = ahu::WynikiKCW;
    w.Vs = 3000;
    w.Ve = 2800;
    w.Recyrkulacja = 0.3;
    w.RoNawiewu = w.EA.Ro = 1.2;
    w.OA.Ro = 1.35;
    w.EHA.Ro = 1.25;
    ASSERT_EQ(ZbudujLancuchyPrzemian(), 1);
    WczytajLancuchDoSchematu(0);
    // Recirculation is a share of the extract: 0.3 x 2800 = 840.
    EXPECT_EQ(SchematPrzeplywRecyrkulacji, 840);
    EXPECT_EQ(SchematPrzeplywWywiewu, 2800);
    EXPECT_EQ(PrzeplywSchematu, 3000);
    // The air left after recirculation is converted to the density at the discharge: (2800 - 840)
    // x 1.2 / 1.25 = 1881.6, rounded to 1882. The intake works the same way from the supply: (3000
    // - 840) x 1.2 / 1.35 = 1920.
    EXPECT_EQ(SchematPrzeplywWyrzutu, 1882);
    EXPECT_EQ(SchematPrzeplywCzerpni, 1920);
    // ASSERT is needed here because back() on an empty log is undefined.
    ASSERT_FALSE(assistant::LogAsystenta().isEmpty());
    EXPECT_EQ(assistant::LogAsystenta().back().first, "A2-BAZY");
    EXPECT_EQ(assistant::LogAsystenta().back().second,
              "KCW Vn=3000,0 m3/h (baza NAWIEWU, ro=1,2000)  |  ta sama masa w bazie POMIESZCZENIA = 3000,0 m3/h "
              "(ro=1,2000)  |  rozjazd = 0,00 %");
    w.EHA.Ro = 0.01;  // no discharge density: the plain difference
    WczytajLancuchDoSchematu(0);
    EXPECT_EQ(SchematPrzeplywWyrzutu, 1960);
}

TEST_F(BlockDiagramTest, SuggestedBlocksStandAfterTheirBlockWhileThereIsRoom)
{
    Centrala();
    ZbudujLancuchyPrzemian();
    // Names the block after which a heater is suggested. It is written in lower case on purpose:
    // it has to find CC, and the suggestion then appears as HC? right behind it.
    PodpowiedzNagrzewnicyPo = "cc";
    WczytajLancuchDoSchematu(0);
    EXPECT_EQ(Bloki(), (QStringList{"OA", "HR", "MA", "CC", "HC?", "HC", "RA"}));
    EXPECT_EQ(RodzajeBlokowSchematu[5], kBlokNagrzewnicaPodpowiedz);
    WstawBlokiPodpowiedzi();  // a kind-10 block exists already
    EXPECT_EQ(IleBlokowSchematu, 7);

    IleBlokowSchematu = 27;
    for (int i = 1; i <= 27; ++i) {
        BlokiSchematu[i] = i == 3 ? QStringLiteral("CC") : QStringLiteral("B%1").arg(i);
        // Kind 9 throughout removes the suggested heater of the earlier load. Without that the
        // insertion would be refused because a suggestion exists, and the limit of 27 blocks would
        // go untested.
        RodzajeBlokowSchematu[i] = 9;
    }
    WstawBlokiPodpowiedzi();
    EXPECT_EQ(IleBlokowSchematu, 27);
    // CC is block 3, so a suggestion would have landed at 4 and pushed B4 onwards.
    EXPECT_EQ(BlokiSchematu[4].str(), "B4");
}

TEST_F(BlockDiagramTest, OnePanelForAHandDrawnChain)
{
    Reczny();
    RysujSchematBlokowy();
    // A QRect made from two points includes both corners, so the panel is 204 x 84 pixels. The
    // blocks run from x = 40 to 227 and end at y = 869, which leaves 8 pixels to the panel's left,
    // right and bottom edges.
    EXPECT_EQ(ProstokatSchematu, QRect(QPoint(32, 794), QPoint(235, 877)));
    ASSERT_EQ(ObszaryBlokow.size(), 3u);
    // The step is 68 pixels: a block 52 wide and a gap of 16.
    const int xs[] = {40, 108, 176};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ObszaryBlokow[i].prostokat, QRect(xs[i], 844, 52, 26));
    EXPECT_EQ(ObszaryBlokow[0].podpis, OpisyBlokow[0]);
    EXPECT_EQ(IkonaPinezkiSchematu, QRect(QPoint(215, 797), QPoint(228, 810)));
    EXPECT_EQ(IkonaZwijaniaSchematu, QRect(QPoint(198, 797), QPoint(211, 810)));
    EXPECT_EQ(UchwytRozmiaruSchematu, QRect(QPoint(224, 866), QPoint(235, 877)));
    EXPECT_EQ(GoraSchematu, 794);
    // The lower limit is one past the last row of the panel, 877, while the upper limit is the
    // first row itself.
    EXPECT_EQ(DolSchematu, 878);

    // The area for the window: the blocks' union through the window's mapping.
    ObrazSchematuNaOkno = [](QPoint p) { return p + QPoint(5, 7); };
    // The union of the blocks is 188 x 26 at (40, 844), and the mapping moves it by (5, 7). The
    // panel's margins and icons are not part of it.
    EXPECT_EQ(PodajObszarSchematu(), QRect(45, 851, 188, 26));

    // Offsets move everything; the Carrier layout puts the panel back.
    PrzesuniecieSchematuX = 10;
    PrzesuniecieSchematuY = -20;
    RysujSchematBlokowy();
    EXPECT_EQ(ProstokatSchematu.topLeft(), QPoint(42, 774));
    EXPECT_EQ(ObszaryBlokow[1].prostokat.topLeft(), QPoint(118, 824));
    // Pinned where it stands, it keeps its place.
    ZakresOsi = TZakresOsi{40, -10, 50, 0};
    SkalaPozioma = SkalaPionowa = 10;
    WysokoscWykresu = 900;
    const QRect ramka = ProstokatSchematu;
    EkranNaWykres(ramka.left(), ramka.top(), PinezkaSchematuT, PinezkaSchematuX);
    SchematPrzypiety = true;
    RysujSchematBlokowy();
    // The offsets of 10 and -20 are still set. Adding them to the pinned place would move the
    // panel a second time.
    EXPECT_EQ(ProstokatSchematu, ramka);
    StanOknaGlownego.ComboBox2 = 1;
    RysujSchematBlokowy();
    EXPECT_EQ(PrzesuniecieSchematuX, 0);
    EXPECT_EQ(PrzesuniecieSchematuY, 0);
    EXPECT_FALSE(SchematPrzypiety);
    // The layout setting has to go back, or the later draws would reset offset and pin again.
    StanOknaGlownego.ComboBox2 = 0;

    // Half scale: the smallest font and blocks of at most 26 px.
    SkalaSchematu = 0.5;
    EXPECT_EQ(GeometriaSchematu(0.5, 1544, 3, true, false, false).Czcionka, 5);
    RysujSchematBlokowy();
    for (const TBlokSchematu& b : ObszaryBlokow) EXPECT_LE(b.prostokat.width(), 26);

    // Collapsed with no stored place: the handle only; hidden: nothing.
    SchematZwiniety = true;
    PozycjaSchematuX = PozycjaSchematuY = 0;
    RysujSchematBlokowy();
    EXPECT_EQ(UchwytZwinietegoSchematu, QRect(40, 840, 46, 18));
    EXPECT_TRUE(ObszaryBlokow.empty());
    EXPECT_TRUE(ProstokatSchematu.isEmpty());
    // Expanded again first, so that the empty result below comes from hiding the diagram and not
    // from collapsing it.
    SchematZwiniety = false;
    StanOknaGlownego.SchematWidoczny = false;
    RysujSchematBlokowy();
    EXPECT_TRUE(ObszaryBlokow.empty());
    // The icons and the handle have to be emptied along with the panel, otherwise their old
    // rectangles would remain after the diagram is gone.
    EXPECT_TRUE(ProstokatSchematu.isEmpty() && IkonaPinezkiSchematu.isEmpty() && UchwytZwinietegoSchematu.isEmpty());
    EXPECT_TRUE(PodajObszarSchematu().isEmpty());
}

TEST_F(BlockDiagramTest, NameColourFollowsTheFillsLuminance)
{
    Centrala();
    // With the usual weights 299, 587 and 114 this is 587 x 173 + 114 x 232 = 101551 + 26448 =
    // 127999, one below 128000, half of 256 x 1000. The name on it has to be white still.
    KoloryPrzemian[5] = Win(0, 173, 232) + 1;  // HC -> RA: luminance exactly 127999
    RysujSchematBlokowy();
    const TBlokSchematu *oa = Rekord("OA"), *cc = Rekord("CC"), *ra = Rekord("RA");
    ASSERT_TRUE(oa && cc && ra);
    EXPECT_GT(Jasne(oa->prostokat, false), 0);
    EXPECT_EQ(Jasne(oa->prostokat, true), 0);
    EXPECT_GT(Jasne(cc->prostokat, true), 0);
    // Only the upper half is searched for white, so bright pixels lower down in the room block
    // cannot satisfy the check.
    EXPECT_GT(Jasne(ra->prostokat.adjusted(0, 0, 0, -ra->prostokat.height() / 2), true), 0);
}

TEST_F(BlockDiagramTest, TwoSystemsStackAndRecoveryAddsTheExhaustRow)
{
    Reczny();
    Punkt("D_2", 10, 0.003);
    Punkt("E_2", 20, 0.003);
    Proces("D_2", "E_2", 300);
    RysujSchematBlokowy();
    ASSERT_EQ(ObszaryBlokow.size(), 5u);
    EXPECT_EQ(ObszaryBlokow[3].punkt, "D_2");
    // A smaller y is higher on the picture: the second system stands above the first, with more
    // than 22 pixels between the two rows of blocks.
    EXPECT_LT(ObszaryBlokow[3].prostokat.bottom(), ObszaryBlokow[0].prostokat.top() - 22);

    WyczyscStanAnalizy();
    Punkt("OA", 0, 0.002);
    Punkt("HR", 12, 0.002, "ODZYSK");
    Punkt("RA", 20, 0.006, "NAWIEW");
    Proces("OA", "HR", 1000);
    Proces("HR", "RA", 1000);
    RysujSchematBlokowy();
    const TBlokSchematu *hr = Rekord("HR'"), *eha = Rekord("EHA"), *ra = Rekord("RA");
    ASSERT_TRUE(hr && eha && ra);
    EXPECT_EQ(hr->rodzaj, kBlokWywiewOdzysku);
    // The exhaust block of the recovery has no process of its own on the chart and points to OA ->
    // HR, process 1.
    EXPECT_EQ(hr->przemiana, 1);
    EXPECT_EQ(eha->rodzaj, kBlokWyrzutnia);
    EXPECT_EQ(hr->prostokat.top(), eha->prostokat.top());
    // The room block spans both rows: the supply row, a gap of 30 and the exhaust row make 82
    // pixels.
    EXPECT_EQ(ra->prostokat.height(), 26 + 30 + 26);
}

TEST_F(BlockDiagramTest, ProcessTexts)
{
    // Process numbers run from 1 to 20. Both sides of that range give an empty text.
    EXPECT_TRUE(OpiszPrzemiane(0).isEmpty());
    EXPECT_TRUE(OpiszPrzemiane(21).isEmpty());
    Punkt("OA", 0, 0.002);
    Punkt("RA", 20, 0.006, "NAWIEW");
    Punkt("MA", 10, 0.004, "MIESZANIE");
    const int oaMa = Proces("OA", "MA", 600);
    // The text for OA -> MA has to look up the other process that ends in MA. The one coming from
    // the room counts as recirculated air, the other as fresh.
    Proces("RA", "MA", 400);
    const QString t = OpiszPrzemiane(oaMa);
    EXPECT_TRUE(t.startsWith("\r\n--------------------\r\nPROCESS: OA-MA\r\n  OA -> MA\r\n")) << t.toStdString();
    EXPECT_TRUE(t.contains("MIXING\r\n  recirculated = 400 m3/h\r\n  feed (fresh) = 600 m3/h\r\n"));
    EXPECT_TRUE(t.contains("AIR STATE: MA\r\n  DBT = 10,00 C\r\n  X   = 4,00 g/kg\r\n"));
    EXPECT_FALSE(t.contains("PROCESS LOAD"));
    EXPECT_FALSE(t.endsWith("\r\n"));
    Wykres.Przemiany[1].V = Wykres.Przemiany[2].V = 0.2;
    EXPECT_FALSE(OpiszPrzemiane(oaMa).contains("MIXING"));

    // The blanks around the number have to be gone from the text shown.
    WynikiPrzemian[oaMa].Qt = " 5,00 ";
    WynikiPrzemian[oaMa].W = "1,2";
    EXPECT_TRUE(OpiszPrzemiane(oaMa).contains("PROCESS LOAD\r\n  Qt = 5,00 kW   (total heat)\r\n  Wt = 1,2 kg/h   "
                                              "(moisture: condensate/humidification)\r\n"));

    // Recovery: the efficiency against the room RA; shown up to 100.5 %.
    Punkt("HR", 20.06, 0.002, "ODZYSK");
    const int oaHr = Proces("OA", "HR", 600);
    EXPECT_TRUE(OpiszPrzemiane(oaHr).contains("HEAT RECOVERY\r\n  temperature efficiency = 100 %\r\n"
                                              "  supply: inlet = 0,0 C, after recovery = 20,1 C\r\n"));
    core::InterfaceState::instance().setUnitSystem(1);
    const QString ip = OpiszPrzemiane(oaHr);
    EXPECT_TRUE(ip.contains("inlet = 0,0 C")) << ip.toStdString();
    EXPECT_TRUE(ip.contains("  DBT = 68,11 F"));
    core::InterfaceState::instance().setUnitSystem(0);
    Wykres.Punkty[IlePunktow].T = 20.2;
    EXPECT_FALSE(OpiszPrzemiane(oaHr).contains("HEAT RECOVERY"));
}

TEST_F(BlockDiagramTest, StateAndExhaustTexts)
{
    EXPECT_EQ(FormatujStanKrotko(0.0072559, 21.37), "21,4 C / 7,26 g/kg / 46% RH");
    // Air at 10 C cannot hold 50 g/kg as vapour, so the computed humidity is far above saturation
    // and is held at 100 %.
    EXPECT_EQ(FormatujStanKrotko(0.05, 10), "10,0 C / 50,00 g/kg / 100% RH");
    Punkt("P1", 20, 0.006);
    Punkt("P2", 24, 0.008);
    // Written straight into the table, so that two points answer to RA once case and blanks are
    // ignored. The 24 C expected below belongs to the second.
    Wykres.Punkty[1].Nazwa = "ra";
    Wykres.Punkty[2].Nazwa = "RA ";
    EXPECT_TRUE(OpiszStanPunktu(" Ra ").startsWith("\r\n--------------------\r\nAIR STATE: RA\r\n  DBT = 24,00 C\r\n"));
    EXPECT_FALSE(OpiszStanPunktu("RA").contains("ro  ="));
    EXPECT_TRUE(OpiszStanPunktu("XX").isEmpty());

    // Before any analysis with recovery the EHA block describes its process.
    Punkt("EHA", 8, 0.006);
    const int n = Proces("RA", "EHA", 900);
    OpisyBlokow[8] = "Exhaust air (EHA)";
    // The records are written by hand, so the hover lookup can be tested without a draw. They
    // cover x from 0 to 19 and from 30 to 49, and x = 25 falls in the gap.
    ObszaryBlokow = {{QRect(0, 0, 20, 20), OpisyBlokow[8], kBlokWyrzutnia, n, "EHA"},
                     {QRect(30, 0, 20, 20), "Room", 9, 0, "ra"}};
    QString hint;
    ASSERT_TRUE(HintBlokuSchematu(5, 5, hint));
    EXPECT_EQ(hint, OpisyBlokow[8] + OpiszPrzemiane(n));
    ASSERT_TRUE(HintBlokuSchematu(35, 5, hint));
    EXPECT_EQ(hint, "Room" + OpiszStanPunktu("ra"));
    EXPECT_FALSE(HintBlokuSchematu(25, 5, hint));

    // Once exhaust results exist, the same EHA block describes the discharge instead of its chart
    // process.
    StronaWywiewna = {true, 24, 0.008, 22, 0.008, 10, 0.006, false, 2000};
    ASSERT_TRUE(HintBlokuSchematu(5, 5, hint));
    EXPECT_TRUE(hint.startsWith(OpisyBlokow[8] + "\r\n--------------------\r\nDISCHARGE (EHA) - air removed after recovery\r\n"
                                                  "  10,0 C / 6,00 g/kg / "));
    EXPECT_TRUE(hint.endsWith("\r\n  discharge flow = 2000 m3/h")) << hint.toStdString();
    EXPECT_TRUE(OpiszStroneWywiewna(kBlokWywiewOdzysku).contains("  inlet (room exhaust) = 24,0 C"));
}

TEST_F(BlockDiagramTest, ExhaustSideOnRequest)
{
    EXPECT_TRUE(JestProsbaOStroneWywiewna("rysuj wywiew"));
    EXPECT_FALSE(JestProsbaOStroneWywiewna("analiza centrala wywiew rysuj"));

    // True although nothing is drawn: the request was dealt with by the reply, and the chart stays
    // empty.
    EXPECT_TRUE(RysujStroneWywiewna());
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().back().startsWith("Run a system analysis with heat recovery first"));
    EXPECT_EQ(IlePunktow, 0);

    Punkt("RA", 24, 0.008, "NAWIEW");
    StronaWywiewna = {true, 24, 0.008, 26, 0.008, 10, 0.006, false, 2000};
    // Inserting RA has touched the chart already, so the flag is cleared to show that the drawing
    // sets it.
    WykresZmieniony = false;
    EXPECT_TRUE(RysujStroneWywiewna());
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().back().startsWith("Drew the EXHAUST-side processes"));
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), "EHA");
    EXPECT_EQ(Wykres.Punkty[2].KodPrzemiany.str(), "WYWIEW");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt2.str(), "EHA");
    EXPECT_NEAR(Wykres.Przemiany[1].V, 2000, 1e-9);
    EXPECT_EQ(KoloryPrzemian[1], KolorSekcji(7) + 1);
    EXPECT_TRUE(WykresZmieniony);

    // Sections, the last a heater: RA -> HC' -> EHA_2, the second at the heater's density.
    StronaWywiewna.Sekcje = true;
    SchematIleSekcjiWywiewu = 2;
    // The cooler, kind 3, gets no point of its own here. The heater does, because it ends the row.
    SchematRodzajeWywiewu = {3, 4};
    EXPECT_TRUE(RysujStroneWywiewna());
    // EHA is taken by the first drawing, so the new point gets the next free suffix.
    EXPECT_EQ(Wykres.Punkty[3].Nazwa.str(), "EHA_2");
    EXPECT_EQ(Wykres.Punkty[4].Nazwa.str(), "HC'");
    ASSERT_EQ(IlePrzemian, 3);
    EXPECT_EQ(Wykres.Przemiany[2].Nazwa.str(), "RA-HC'");
    EXPECT_EQ(KoloryPrzemian[2], KolorSekcji(5) + 1);
    EXPECT_EQ(Wykres.Przemiany[3].Nazwa.str(), "HC'-EHA_2");
    EXPECT_EQ(KoloryPrzemian[3], KolorSekcji(7) + 1);
    const double roRA = gestosc(0.008, 24, CisnienieBarometryczne), roS = gestosc(0.008, 26, CisnienieBarometryczne);
    // The mass flow stays the same while the volume follows the density. Air at 26 C is lighter
    // than at 24 C, so the second process carries slightly more than 2000.
    EXPECT_NEAR(Wykres.Przemiany[3].V, 2000 * roRA / roS, 1e-9);

    // EHA above saturation: refused, the heater point stays and the chart counts as changed.
    StronaWywiewna.XWyrzutu = 0.05;
    WykresZmieniony = false;
    EXPECT_FALSE(RysujStroneWywiewna());
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().back().startsWith(
        "FAILED to draw the exhaust side - the EHA point was rejected: "));
    EXPECT_EQ(Wykres.Punkty[IlePunktow].Nazwa.str(), "HC'_2");
    EXPECT_TRUE(WykresZmieniony);
}

}  // namespace
