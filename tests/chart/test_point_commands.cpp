// Point commands on the document: which chart clicks define a point, a point
// from the read-out state, the point-move end, deleting a point in the middle,
// and the point definition dialog's airflow fields and process.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "chart/user_zones.h"
#include "chart/view.h"

namespace {

// Drives the point commands on the global chart tables, whose entries start at 1 and are counted
// by separate variables. A click is first ruled on from flags, the active tool and the rectangles
// on screen. Adding or moving a point then copies StanBiezacy, so ObliczOdczytKursora has to run
// before either. Processes and coefficients refer to points by name, which is why deleting one has
// to break those links as well as shift the table. The airflow conversion works on the texts of
// four fields alone.
class PointCommands : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        RodzajNarzedzia = 0;
        // These flags are globals, and the ones that swallow clicks would, if left set, turn an
        // expected new point into no action.
        PierwszyNaroznik = PrzesuwanieElementu = PominKlikniecie = PoPrzeciaganiuTabeli = false;
        SchematPrzesuniety = OpisZostalPrzesuniety = PrzesuwaniePunktu = false;
        ProstokatSchematu = QRect();
        ProstokatyOpisow.wyczysc();
        UstawStalyWidok();
    }
};

TEST_F(PointCommands, ClickRulesSwallowInTheirOrderAndClearTheirFlag)
{
    // Table, diagram and label rectangles are kept apart from each other and from (300, 300), so a
    // result at the free spot can come only from a flag, a tool or the point count.
    StanOknaGlownego.ProstokatTabeli = QRect(0, 0, 50, 50);
    ProstokatSchematu = QRect(100, 0, 50, 50);
    punkt("A", 20, 0.008);
    ProstokatyOpisow[1] = TProstokat{200, 200, 240, 220};
    const QPoint wolne(300, 300);

    struct Wiersz {
        const char* nazwa;
        bool* flaga;
        QPoint poz;
    };
    const Wiersz flagi[] = {
        {"tool click already taken", &PominKlikniecie, wolne},
        {"first corner placed", &PierwszyNaroznik, wolne},
        {"element dragged", &PrzesuwanieElementu, wolne},
        {"table was dragged", &PoPrzeciaganiuTabeli, wolne},
        {"diagram was dragged", &SchematPrzesuniety, wolne},
        {"label was dragged", &OpisZostalPrzesuniety, wolne},
    };
    for (const Wiersz& w : flagi) {
        SCOPED_TRACE(w.nazwa);
        // Reset each time, so the check below shows that a swallowed click does not mark the chart
        // as changed.
        WykresZmieniony = false;
        *w.flaga = true;
        EXPECT_EQ(RozstrzygnijKlikniecie(w.poz), TSkutekKlikniecia::Nic);
        EXPECT_FALSE(WykresZmieniony);
        // The other four flags are good for one click and are cleared by the click they swallow.
        // These two are not expected to be cleared here, so the loop resets them itself.
        if (w.flaga != &PierwszyNaroznik && w.flaga != &PrzesuwanieElementu) {
            EXPECT_FALSE(*w.flaga);
        }
        *w.flaga = false;
    }
    RodzajNarzedzia = 2;
    PominKlikniecie = true;
    EXPECT_EQ(RozstrzygnijKlikniecie(wolne), TSkutekKlikniecia::Nic);
    // The flag has to be used up even while a tool is active; otherwise it would stay behind and
    // swallow a later click.
    EXPECT_FALSE(PominKlikniecie);
    RodzajNarzedzia = 0;
    RodzajNarzedzia = 3;  // a toolbox tool
    EXPECT_EQ(RozstrzygnijKlikniecie(wolne), TSkutekKlikniecia::Nic);
    RodzajNarzedzia = 0;
    RysowanieStrefy = true;  // the zone tool
    EXPECT_EQ(RozstrzygnijKlikniecie(wolne), TSkutekKlikniecia::Nic);
    RysowanieStrefy = false;

    // One position inside each of the table, the diagram and the label of point 1.
    for (QPoint p : {QPoint(10, 10), QPoint(120, 10), QPoint(210, 210)}) {
        WykresZmieniony = false;
        EXPECT_EQ(RozstrzygnijKlikniecie(p), TSkutekKlikniecia::Nic) << p.x();
        EXPECT_FALSE(WykresZmieniony);
    }
    // A hidden block diagram does not take the click.
    StanOknaGlownego.SchematWidoczny = false;
    EXPECT_EQ(RozstrzygnijKlikniecie(QPoint(120, 10)), TSkutekKlikniecia::NowyPunkt);

    WykresZmieniony = false;
    EXPECT_EQ(RozstrzygnijKlikniecie(wolne), TSkutekKlikniecia::NowyPunkt);
    EXPECT_TRUE(WykresZmieniony);
    // While a point is being moved, the same free click ends the move instead of defining a point.
    PrzesuwaniePunktu = true;
    EXPECT_EQ(RozstrzygnijKlikniecie(wolne), TSkutekKlikniecia::PrzesunPunkt);
    PrzesuwaniePunktu = false;
    // With "A" this fills the table to 50 points, so a click that would give a new point now
    // reports the limit.
    for (int i = 2; i <= 50; ++i) punkt(QStringLiteral("P%1").arg(i), 20, 0.008);
    EXPECT_EQ(RozstrzygnijKlikniecie(wolne), TSkutekKlikniecia::LimitPunktow);
}

TEST_F(PointCommands, NewPointTakesTheReadOutStateAndAnAutomaticLabel)
{
    // Fills StanBiezacy, the state the new point is copied from.
    ObliczOdczytKursora(22, 0.009);
    ASSERT_TRUE(DodajPunktZOdczytu(QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("_D")));
    ASSERT_EQ(IlePunktow, 1);
    const TPunktWykresu& p = Wykres.Punkty[1];
    // The twelve letters passed in are cut to the ten that the name field holds.
    EXPECT_EQ(p.Nazwa.str(), "ABCDEFGHIJ");
    EXPECT_EQ(p.T, StanBiezacy.T);
    EXPECT_EQ(p.X, StanBiezacy.X);
    EXPECT_EQ(p.RH, StanBiezacy.RH);
    EXPECT_EQ(p.H, StanBiezacy.H);
    EXPECT_EQ(p.Ro, StanBiezacy.Ro);
    EXPECT_EQ(p.TM, StanBiezacy.TM);
    EXPECT_EQ(p.TR, StanBiezacy.TR);
    EXPECT_FALSE(p.NaPrzemianie);
    EXPECT_FALSE(p.NaWspolczynniku);
    EXPECT_TRUE(p.KodPrzemiany.isEmpty());
    // Nothing around: the automatic side is the right one, whatever was passed.
    EXPECT_EQ(p.PolozenieOpisu.str(), "_P");

    // An empty name is refused and the count stays as it was.
    EXPECT_FALSE(DodajPunktZOdczytu(QString(), QStringLiteral("_D")));
    EXPECT_EQ(IlePunktow, 1);
}

TEST_F(PointCommands, NewPointLabelAvoidsAPointOnItsRightSide)
{
    UstawStalyWidok();
    int px = 0, py = 0;
    // The screen conversion takes moisture in g/kg (9), while points and the read-out take kg/kg
    // (0.009), hence the division by 1000 below.
    WykresNaEkran(22, 9, px, py);
    // A point 40 px to the right sits inside a right-hand label: the left side wins.
    double t = 0, x = 0;
    EkranNaWykres(px + 40, py, t, x);
    punkt("B", t, x / 1000);
    ObliczOdczytKursora(22, 0.009);
    ASSERT_TRUE(DodajPunktZOdczytu(QStringLiteral("A"), QStringLiteral("_P")));
    EXPECT_EQ(Wykres.Punkty[2].PolozenieOpisu.str(), "_L");
}

TEST_F(PointCommands, PointMoveTakesTheStateAndKeepsNameLinksAndLook)
{
    punkt("A", 10, 0.005);
    // The process link, colour and label side get values of their own, so a move that replaced the
    // whole record would show.
    Wykres.Punkty[1].Przemiana = "A-B";
    Wykres.Punkty[1].NaPrzemianie = true;
    Wykres.Punkty[1].Kolor = 7;
    Wykres.Punkty[1].PolozenieOpisu = "_G";
    PrzesuwaniePunktu = true;
    ObliczOdczytKursora(30, 0.012);
    PrzesunPunktDoOdczytu(1);
    // Taking the new state also ends the move mode.
    EXPECT_FALSE(PrzesuwaniePunktu);
    const TPunktWykresu& p = Wykres.Punkty[1];
    EXPECT_EQ(p.T, StanBiezacy.T);
    EXPECT_EQ(p.Pp, StanBiezacy.Pp);
    EXPECT_EQ(p.Nazwa.str(), "A");
    EXPECT_EQ(p.Przemiana.str(), "A-B");
    EXPECT_EQ(p.Kolor, 7);
    EXPECT_EQ(p.PolozenieOpisu.str(), "_G");
}

TEST_F(PointCommands, DeletingPointThreeOfFiveShiftsTheRestAndKeepsProcesses)
{
    for (int i = 1; i <= 5; ++i) {
        punkt(QStringLiteral("P%1").arg(i), 10 + i, 0.005);
        TPunktWykresu& p = Wykres.Punkty[i];
        // Values that differ from point to point make the whole-record comparisons below fail if
        // the shift forgets a field.
        p.Kolor = 100 + i;
        p.OpisDX = i;
        p.OpisDY = -i;
        p.Ukryty = i == 4;
        p.KodPrzemiany = QStringLiteral("K%1").arg(i);
        // Selection lives in an array beside the points, so it has to be shifted along with them.
        ZaznaczonePunkty[i] = i == 5;
    }
    // Copied before the deletion, as these two slots are about to be overwritten.
    const TPunktWykresu czwarty = Wykres.Punkty[4], piaty = Wykres.Punkty[5];
    przemiana("P3", "P4");
    przemiana("P1", "P3");
    przemiana("p3", "P5");  // another name: letters differ in case
    Wykres.Wspolczynniki[1].Nazwa = "eps";
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "P3";
    Wykres.Wspolczynniki[1].Rysuj = true;
    IleWspolczynnikow = 1;

    ASSERT_TRUE(UsunPunktWykresu(3));
    EXPECT_EQ(IlePunktow, 4);
    EXPECT_EQ(Wykres.Punkty[3], czwarty);
    EXPECT_EQ(Wykres.Punkty[4], piaty);
    // The slot freed at the end goes back to a default record, leaving no second copy of the last
    // point.
    EXPECT_EQ(Wykres.Punkty[5], TPunktWykresu{});
    EXPECT_TRUE(ZaznaczonePunkty[4]);
    EXPECT_FALSE(ZaznaczonePunkty[5]);

    ASSERT_EQ(IlePrzemian, 3);
    // The process keeps its place in the table; the end that named the deleted point is emptied
    // and drawing is switched off.
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), "");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt2.str(), "P4");
    EXPECT_FALSE(Wykres.Przemiany[1].Rysuj);
    EXPECT_EQ(Wykres.Przemiany[2].Punkt2.str(), "");
    EXPECT_FALSE(Wykres.Przemiany[2].Rysuj);
    EXPECT_TRUE(Wykres.Przemiany[3].Rysuj);
    EXPECT_EQ(Wykres.Przemiany[3].Punkt1.str(), "p3");
    // Labels are hidden for the two processes that lost an end and not for the third, whose "p3"
    // does not match.
    EXPECT_EQ(ukryteEtykiety, (std::vector<int>{1, 2}));
    // A coefficient drawn through the deleted point loses that link and is no longer drawn.
    EXPECT_TRUE(Wykres.Wspolczynniki[1].PunktPrzeciecia.isEmpty());
    EXPECT_FALSE(Wykres.Wspolczynniki[1].Rysuj);
    EXPECT_TRUE(WykresZmieniony);

    // Four points remain, so 5 is now past the end although the array still has that slot.
    for (int n : {0, 5, -1}) EXPECT_FALSE(UsunPunktWykresu(n)) << n;
    EXPECT_EQ(IlePunktow, 4);
}

TEST_F(PointCommands, LastPointOfANameIsFoundExactly)
{
    punkt("A", 10, 0.005);
    punkt("B", 10, 0.005);
    punkt("A", 10, 0.005);
    // Names may repeat and the highest index wins. Points start at 1, which leaves 0 free to mean
    // not found.
    EXPECT_EQ(OstatniPunktONazwie("A"), 3);
    EXPECT_EQ(OstatniPunktONazwie("B"), 2);
    EXPECT_EQ(OstatniPunktONazwie("a"), 0);
    EXPECT_EQ(OstatniPunktONazwie(""), 0);
}

TEST_F(PointCommands, AirflowFieldsFollowEachHandlersRounding)
{
    struct Wiersz {
        const char* nazwa;
        TPolePrzeplywu zrodlo;
        TPolaPrzeplywu wejscie, wynik;
    };
    // At density 1.2, 1000 m3/h gives 1200 kg/h. In the last row 0,5 × 1.2 = 0.6 shows as 1 in
    // kg/h, while lb/h is 0.6 × 2.204623 = 1,3227738, so it comes from the unrounded mass.
    const Wiersz tabela[] = {
        {"volume in m3/h", TPolePrzeplywu::M3h, {"1000", "", "", ""}, {"1000", "1200", "588,58", "2645,5476"}},
        {"mass in kg/h", TPolePrzeplywu::Kgh, {"", "1200", "", ""}, {"1000", "1200", "588,58", "2645,5476"}},
        {"volume in cfm", TPolePrzeplywu::Cfm, {"", "", "588,58", ""}, {"1000", "1200", "588,58", "2645,5476"}},
        {"mass in lb/h", TPolePrzeplywu::Lbh, {"", "", "", "2645,5476"}, {"1000", "1200", "588,58", "2645,5476"}},
        {"fraction of m3/h", TPolePrzeplywu::M3h, {"0,5", "", "", ""}, {"0,5", "1", "0,29429", "1,3227738"}},
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.nazwa);
        TPolaPrzeplywu p = w.wejscie;
        ASSERT_TRUE(PrzeliczPolaPrzeplywu(w.zrodlo, 1.2, p));
        EXPECT_EQ(p.m3h, w.wynik.m3h);
        EXPECT_EQ(p.kgh, w.wynik.kgh);
        EXPECT_EQ(p.cfm, w.wynik.cfm);
        EXPECT_EQ(p.lbh, w.wynik.lbh);
    }
    TPolaPrzeplywu p{"abc", "1", "2", "3"};
    EXPECT_FALSE(PrzeliczPolaPrzeplywu(TPolePrzeplywu::M3h, 1.2, p));
    // A source text that is not a number leaves the other fields untouched.
    EXPECT_EQ(p.kgh, "1");
    p.m3h = "1000";
    EXPECT_FALSE(PrzeliczPolaPrzeplywu(TPolePrzeplywu::M3h, 0, p));  // no point, no density
    EXPECT_EQ(p.kgh, "1");
}

TEST_F(PointCommands, ProcessToTheNewPointIsCutAndStopsAtTwenty)
{
    ASSERT_TRUE(DodajPrzemianeDoNowegoPunktu("B - A very long process name", "BBBBBBBBBBBB", "A", 1000));
    ASSERT_EQ(IlePrzemian, 1);
    const TPrzemianaWykresu& p = Wykres.Przemiany[1];
    EXPECT_EQ(p.Nazwa.str(), "B - A very long proc");
    // End names are cut to ten characters, the same length as a point's name, so a long name still
    // matches its point; the process name is cut to twenty.
    EXPECT_EQ(p.Punkt1.str(), "BBBBBBBBBB");
    EXPECT_EQ(p.Punkt2.str(), "A");
    EXPECT_TRUE(p.Rysuj);
    EXPECT_EQ(p.V, 1000);
    // Nineteen more processes fill the table, and the next one is refused without changing the
    // count.
    for (int i = 2; i <= 20; ++i) przemiana("X", "Y");
    EXPECT_FALSE(DodajPrzemianeDoNowegoPunktu("n", "X", "Y", 1));
    EXPECT_EQ(IlePrzemian, 20);
}

}  // namespace
