// Chart editing and lookup services: point insertion with its checks and name
// suffixes, deletion with processes, processes by name, fog companions and the
// lookups by name, section word and kind.
#include "assistant/chart_services.h"
#include "assistant/language.h"
#include "assistant/request_text.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"

#include <algorithm>
#include <limits>

namespace {

using namespace assistant;

// Language and unit system are global, and some tests switch them to English or to °F and gr/lb.
// They are therefore set before each test and put back after it, so that the Polish messages
// expected here do not depend on the test order.
class ChartServices : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
    }
    void TearDown() override
    {
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        ChartTest::TearDown();
    }
    // Inserts a point that must be accepted and returns the name it was stored under, which can
    // differ from the one asked for. The default state, 20 °C with 0.008 kg/kg, is about 55 %
    // humidity, well below saturation.
    QString wstaw(const QString& nazwa, double t = 20, double x = 0.008)
    {
        QString k;
        EXPECT_TRUE(WstawPunktNaWykres(nazwa, k, t, x)) << k.toStdString();
        // Points are numbered from 1 and a new one goes last, so the count is also its index.
        return Wykres.Punkty[IlePunktow].Nazwa.str();
    }
    QString komunikat;
};

TEST_F(ChartServices, InsertedPointCarriesItsPropertiesAndAnSiMessage)
{
    // The moisture is worked out from 50 % humidity at 20 °C and 101325 Pa, so the insertion has
    // to arrive back at 0.5.
    const double x = wilgoc_x(0.5, cisnienie_nasycenia(20), 101325);
    ASSERT_TRUE(WstawPunktNaWykres("  A ", komunikat, 20, x));
    ASSERT_EQ(IlePunktow, 1);
    const TPunktWykresu& p = Wykres.Punkty[1];
    // The blanks around the given name are not stored.
    EXPECT_EQ(p.Nazwa.str(), "A");
    EXPECT_NEAR(p.RH, 0.5, 1e-12);
    EXPECT_EQ(p.PolozenieOpisu.str(), "_D");
    EXPECT_NEAR(p.TR, 9.3, 1e-9);
    EXPECT_DOUBLE_EQ(p.Pg, 101325 - p.Pp);
    EXPECT_TRUE(WykresZmieniony);
    // Moisture is stored in kg/kg and shown in g/kg: about 0.00724 becomes 7,24.
    EXPECT_EQ(komunikat, QString::fromUtf8("Wstawiono punkt \"A\": t=20,0°C, rh=50,0%, x=7,24 g/kg, h=38,48 kJ/kg"));
}

TEST_F(ChartServices, MessageNumbersAreFixedPointWithAnExactHalfRoundedUp)
{
    // 20.25 and -6.25 are exact binary values: the fixed format takes the
    // half away from zero (banker's rounding would give 20,2 and -6,2).
    ASSERT_TRUE(WstawPunktNaWykres("H", komunikat, 20.25, 0.0));
    // Completely dry air is a valid state; only negative moisture is refused.
    EXPECT_TRUE(komunikat.startsWith(QString::fromUtf8("Wstawiono punkt \"H\": t=20,3°C, rh=0,0%, x=0,00 g/kg, h=")))
        << komunikat.toStdString();
    ASSERT_TRUE(WstawPunktNaWykres("N", komunikat, -6.25, 0.0));
    EXPECT_TRUE(komunikat.contains(QString::fromUtf8("t=-6,3°C"))) << komunikat.toStdString();
}

TEST_F(ChartServices, MessagesFollowTheInterfaceLanguageAndUnits)
{
    core::InterfaceState::instance().setLanguageNumber(2);
    // Changes only how the message shows the numbers; the arguments stay in °C and kg/kg. 20 °C
    // gives 20 · 1.8 + 32 = 68, and 0.01 gives 0.01 · 7000 = 70 gr/lb.
    core::InterfaceState::instance().setUnitSystem(1);
    ASSERT_TRUE(WstawPunktNaWykres("B", komunikat, 20, 0.01));
    // 68 °F; x = 70 gr/lb; h = 45.478 kJ/kg → 27.233 Btu/lb.
    EXPECT_EQ(komunikat, QString::fromUtf8("Inserted point \"B\": t=68,0°F, rh=68,7%, x=70,00 gr/lb, h=27,23 BTU/lb"));
    // A failed deletion also answers in the interface language.
    EXPECT_FALSE(UsunPunktZPrzemianami("nope", komunikat));
    EXPECT_EQ(komunikat, "Point \"nope\" not found.");
}

TEST_F(ChartServices, InsertionRefusesImpossibleStatesAndLeavesTheChartAlone)
{
    // Every ordered comparison with NaN is false, so a check written as "below the minimum or
    // above the maximum" would let it through. The NaN rows make sure it is refused for both
    // inputs.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Przypadek {
        double t, x;
        const char* komunikat;
    } odrzucone[] = {
        {250.1, 0.005, "Temperatura poza zakresem programu."},
        {-80.1, 0.0, "Temperatura poza zakresem programu."},
        {nan, 0.005, "Temperatura poza zakresem programu."},
        {20, -0.0001, "Zawartosc wilgoci nie moze byc ujemna."},
        {20, nan, "Zawartosc wilgoci nie moze byc ujemna."},
        {20, 0.02, "Ten stan lezy POWYZEJ krzywej nasycenia (rh>100%) - punkt nie istnieje fizycznie."},
        {20, std::numeric_limits<double>::infinity(),
         "Ten stan lezy POWYZEJ krzywej nasycenia (rh>100%) - punkt nie istnieje fizycznie."},
    };
    // Each refusal has its own message. At 20 °C saturation lies near 0.0147 kg/kg, so 0.02 is
    // about 135 % humidity and is refused, as is infinite moisture.
    for (const auto& c : odrzucone) {
        EXPECT_FALSE(WstawPunktNaWykres("X", komunikat, c.t, c.x)) << c.t << " " << c.x;
        EXPECT_EQ(komunikat, c.komunikat);
    }
    EXPECT_EQ(IlePunktow, 0);
    // A refused insertion must not mark the chart as changed, or the user would be taken to have
    // edited something.
    EXPECT_FALSE(WykresZmieniony);

    // The limits themselves belong to the range: 250 and -80 are accepted, while 250.1 and -80.1
    // above are not.
    wstaw("T250", 250, 0.0);
    wstaw("Tm80", -80, 0.0);
    EXPECT_EQ(IlePunktow, 2);
}

TEST_F(ChartServices, AStateJustAboveSaturationIsStoredSaturated)
{
    const double ps = cisnienie_nasycenia(20);
    // Humidity of 100.05 % is treated as a rounding excess, not as an impossible state. The point
    // is accepted with RH exactly 1 and with the saturation pressure.
    const double x = wilgoc_x(1.0005, ps, 101325);
    wstaw("S", 20, x);
    EXPECT_EQ(Wykres.Punkty[1].RH, 1);
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].Pp, ps);
}

TEST_F(ChartServices, ClashingNamesGetSuffixes)
{
    EXPECT_EQ(wstaw("Supply air"), "Supply air");
    // Names hold ten characters, so the base is cut to eight to make room for the suffix: "Supply
    // a" + "_2". Cutting after adding would lose the suffix and the name would clash again.
    EXPECT_EQ(wstaw("Supply air"), "Supply a_2");
    EXPECT_EQ(wstaw("supply AIR"), "supply A_3");  // taken names compare without case
    EXPECT_EQ(wstaw("P1"), "P1");
    // A short name has room for the suffix and is not cut.
    EXPECT_EQ(wstaw("P1"), "P1_2");
}

TEST_F(ChartServices, AllSuffixesTakenIsRefusedNamingTheLastTried)
{
    wstaw("AB");
    // Eight further insertions take the suffixes _2 to _9, which makes nine points with the plain
    // AB.
    for (int k = 2; k <= 9; ++k) wstaw("AB");
    EXPECT_EQ(Wykres.Punkty[9].Nazwa.str(), "AB_9");
    EXPECT_FALSE(WstawPunktNaWykres("AB", komunikat, 20, 0.008));
    EXPECT_EQ(komunikat, "Punkt o nazwie \"AB_9\" juz istnieje (wyczerpano tez przyrostki _2.._9).");
    EXPECT_EQ(IlePunktow, 9);
}

TEST_F(ChartServices, AnEmptyNameTakesTheNextFreePNumber)
{
    // Five points exist, so the first number tried is the count + 1, which gives P6.
    for (int i = 0; i < 5; ++i) wstaw(QString("N%1").arg(i));
    EXPECT_EQ(wstaw(""), "P6");
    wstaw("P8");
    EXPECT_EQ(wstaw("   "), "P9");  // the count + 1 is 8, P8 is taken
}

TEST_F(ChartServices, InsertionStopsAtFortyNinePoints)
{
    for (int i = 1; i <= 49; ++i) wstaw(QString("N%1").arg(i));
    // A copy of the whole chart record, so the comparison below shows any trace of the refused
    // insertion and not just a changed count.
    const TRekordWykresu przed = Wykres;
    EXPECT_FALSE(WstawPunktNaWykres("N50", komunikat, 20, 0.008));
    EXPECT_EQ(komunikat, "Osiagnieto maksymalna liczbe punktow (49).");
    EXPECT_EQ(IlePunktow, 49);
    EXPECT_TRUE(Wykres == przed);
}

TEST_F(ChartServices, DeletingAPointRemovesEveryProcessThatUsesIt)
{
    wstaw("OA");
    wstaw("M");
    wstaw("SA");
    // Processes name their end points as text, so X-Y and Z-W can exist without such points. Slots
    // 2 and 4 use M and must go; slot 3 then moves down to 2.
    przemiana("X", "Y");
    przemiana("OA", "M");
    przemiana("Z", "W");
    przemiana("M", "SA");
    // Colour, selection and results live in arrays beside the process record. Slot 3 is marked in
    // each, so that a removal that forgets to shift one of them shows up in slot 2.
    KoloryPrzemian[3] = 33;
    ZaznaczonePrzemiany[3] = true;
    WynikiPrzemian[3].Qt = "3";
    // Inserting the points had set the flag; cleared here, it can be set again only by the
    // deletion.
    WykresZmieniony = false;

    // The point is found without regard to case, and the message repeats the name as it was typed.
    ASSERT_TRUE(UsunPunktZPrzemianami("m", komunikat));
    EXPECT_EQ(komunikat, "Usunieto punkt \"m\" (wraz z przemianami, ktore go uzywaly).");
    ASSERT_EQ(IlePunktow, 2);
    // SA moves from index 3 to 2, so a point index kept from before a deletion is no longer valid.
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), "SA");
    ASSERT_EQ(IlePrzemian, 2);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "X-Y");
    EXPECT_EQ(Wykres.Przemiany[2].Nazwa.str(), "Z-W");
    EXPECT_EQ(KoloryPrzemian[2], 33);
    EXPECT_TRUE(ZaznaczonePrzemiany[2]);
    EXPECT_EQ(WynikiPrzemian[2].Qt.str(), "3");
    // The slot left free must be reset, or the next process stored there would start with an old
    // colour and selection.
    EXPECT_EQ(KoloryPrzemian[3], 0);
    EXPECT_FALSE(ZaznaczonePrzemiany[3]);
    EXPECT_TRUE(WykresZmieniony);
    // Free slots 3..20 have their labels hidden, the two remaining drawn ones not.
    EXPECT_EQ(ukryteEtykiety.size(), 18u);
    EXPECT_EQ(*std::min_element(ukryteEtykiety.begin(), ukryteEtykiety.end()), 3);

    EXPECT_FALSE(UsunPunktZPrzemianami("M", komunikat));
    EXPECT_EQ(komunikat, "Nie znalazlem punktu \"M\".");
}

TEST_F(ChartServices, AddingAProcessTwiceUpdatesItsAirflowAndTheReverseIsNew)
{
    ASSERT_TRUE(DodajPrzemiane("A", "B", komunikat, 1000));
    // A plain addition leaves the message empty; text appears when an existing process is updated
    // or the call is refused.
    EXPECT_TRUE(komunikat.isEmpty());
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_TRUE(Wykres.Przemiany[1].Rysuj);
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), "A");

    // The existing process is found without regard to case and keeps its slot. Only the airflow
    // changes, from 1000 to 2500.
    ASSERT_TRUE(DodajPrzemiane("a", "b", komunikat, 2500));
    EXPECT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].V, 2500);
    EXPECT_EQ(komunikat, "Przemiana a-b juz istniala - zaktualizowano przeplyw.");

    // Direction counts: B-A is another process than A-B and takes its own slot.
    ASSERT_TRUE(DodajPrzemiane("B", "A", komunikat, 10));
    EXPECT_EQ(IlePrzemian, 2);
    EXPECT_EQ(Wykres.Przemiany[2].Nazwa.str(), "B-A");

    // A name longer than a stored process name still finds its process.
    ASSERT_TRUE(DodajPrzemiane("ABCDEFGHIJ", "KLMNOPQRST", komunikat, 1));
    // The joined name has 10 + 1 + 10 = 21 characters and is stored with 20. If the full name were
    // compared with the stored one, this call would add a duplicate.
    ASSERT_TRUE(DodajPrzemiane("ABCDEFGHIJ", "KLMNOPQRST", komunikat, 2));
    EXPECT_EQ(IlePrzemian, 3);
    EXPECT_EQ(Wykres.Przemiany[3].Nazwa.str(), "ABCDEFGHIJ-KLMNOPQRS");
}

TEST_F(ChartServices, AFullProcessTableRefusesAndStaysUnchanged)
{
    for (int i = 1; i <= 20; ++i) ASSERT_TRUE(DodajPrzemiane(QString("A%1").arg(i), "B", komunikat, i));
    const TRekordWykresu przed = Wykres;
    WykresZmieniony = false;
    EXPECT_FALSE(DodajPrzemiane("C", "D", komunikat, 1));
    EXPECT_EQ(komunikat, "Osiagnieto maksymalna liczbe przemian (20).");
    // A full table refuses this call too, although A1-B exists and only its airflow would change.
    // The comparison with the copy shows that the 99 was not stored.
    EXPECT_FALSE(DodajPrzemiane("A1", "B", komunikat, 99));
    EXPECT_EQ(IlePrzemian, 20);
    EXPECT_TRUE(Wykres == przed);
    EXPECT_FALSE(WykresZmieniony);
}

TEST_F(ChartServices, PointAndProcessInOneStep)
{
    wstaw("OA", -10, 0.001);
    wstaw("HC", 20, 0.001);
    // HC is taken, so the point becomes HC_2. The process must end at that stored name; with the
    // requested one it would lead to the older HC point.
    ASSERT_TRUE(DodajPunktIPrzemiane(1, "GRZANIE", "HC", komunikat, 25, 0.001, 3000));
    ASSERT_EQ(IlePunktow, 3);
    EXPECT_EQ(Wykres.Punkty[3].Nazwa.str(), "HC_2");
    // The process code is kept on the end point, where PodajKodPrzemiany looks for it first.
    EXPECT_EQ(Wykres.Punkty[3].KodPrzemiany.str(), "GRZANIE");
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "OA-HC_2");
    EXPECT_EQ(Wykres.Przemiany[1].V, 3000);
    EXPECT_TRUE(komunikat.endsWith(" Utworzono przemiane OA-HC_2.")) << komunikat.toStdString();
    EXPECT_TRUE(komunikat.startsWith("Wstawiono punkt \"HC_2\""));

    // There is no point 9 to start from. The call fails before it inserts anything, so no loose
    // point X is left.
    EXPECT_FALSE(DodajPunktIPrzemiane(9, "GRZANIE", "X", komunikat, 25, 0.001, 1));
    EXPECT_EQ(IlePunktow, 3);
}

TEST_F(ChartServices, PointStaysWhenItsProcessDoesNotFit)
{
    wstaw("OA");
    for (int i = 1; i <= 20; ++i) DodajPrzemiane(QString("A%1").arg(i), "B", komunikat, i);
    // The point is inserted before the process is tried and is not taken back when the table is
    // full. False therefore does not mean an unchanged chart: the count goes from 1 to 2.
    EXPECT_FALSE(DodajPunktIPrzemiane(1, "CHLODZENIE", "CC", komunikat, 15, 0.008, 1000));
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(IlePrzemian, 20);
    EXPECT_TRUE(komunikat.endsWith(" Osiagnieto maksymalna liczbe przemian (20)."));
}

TEST_F(ChartServices, FogCompanionFollowsAPointAboveSaturation)
{
    wstaw("OA", 5, 0.004);
    // Above saturation: written directly, as a drag or a mixing can leave it.
    const int n = punkt("WARM_HUMID", 30, 0.035);
    przemiana("OA", "WARM_HUMID");
    // Cleared so that the later check shows whether adding the companion by itself marks the chart
    // as changed.
    WykresZmieniony = false;
    UzupelnijPunktyMgly();
    ASSERT_EQ(IlePunktow, 3);
    const TPunktWykresu& mg = Wykres.Punkty[3];
    // The companion takes the base name with an apostrophe. With ten characters allowed,
    // WARM_HUMID is first cut to nine.
    EXPECT_EQ(mg.Nazwa.str(), "WARM_HUMI'");
    const double tw = temp_mokra(Wykres.Punkty[n].X, 30, 101325);
    // The companion lies on the saturation curve at the wet-bulb temperature of its base point, so
    // it is compared with the values worked out from the same functions.
    EXPECT_DOUBLE_EQ(mg.T, tw);
    EXPECT_DOUBLE_EQ(mg.X, wilgoc_x(1, cisnienie_nasycenia(tw), 101325));
    EXPECT_NEAR(mg.RH, 1, 1e-9);
    // The companion follows from the base point and can appear during a redraw, so adding it does
    // not count as an edit.
    EXPECT_FALSE(WykresZmieniony);

    // It survives the next redraw, and so do processes attached to it.
    przemiana("WARM_HUMI'", "SA");
    // A second pass must recognise the companion by its name. Adding it again would give a double,
    // and removing and rebuilding it would take the attached process along.
    UzupelnijPunktyMgly();
    EXPECT_EQ(IlePunktow, 3);
    EXPECT_EQ(IlePrzemian, 2);

    // Dried below saturation: the companion and its process go.
    Wykres.Punkty[n].X = 0.010;
    // Writing X directly leaves the values derived from it old, so they are worked out anew before
    // the fog pass reads the point.
    PrzeliczPunkt(n);
    UzupelnijPunktyMgly();
    EXPECT_EQ(IlePunktow, 2);
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "OA-WARM_HUMID");
    // Unlike the addition, this removal also takes a process from the chart, and the flag is set.
    EXPECT_TRUE(WykresZmieniony);
}

TEST_F(ChartServices, FogCompanionGoesWithItsBaseAndNeedsAFreeSlot)
{
    punkt("A", 30, 0.035);
    UzupelnijPunktyMgly();
    ASSERT_EQ(IlePunktow, 2);
    // The next pass must not leave a companion whose base is gone: both points have disappeared by
    // then.
    ASSERT_TRUE(UsunPunktZPrzemianami("A", komunikat));
    UzupelnijPunktyMgly();
    EXPECT_EQ(IlePunktow, 0);

    // Points added directly can fill all 50 places, one more than an insertion allows. W then lies
    // above saturation with no slot left for its companion, and the pass must neither write past
    // the end nor replace W.
    for (int i = 1; i <= 49; ++i) punkt(QString("N%1").arg(i), 20, 0.005);
    punkt("W", 30, 0.035);
    UzupelnijPunktyMgly();
    EXPECT_EQ(IlePunktow, 50);
    EXPECT_EQ(Wykres.Punkty[50].Nazwa.str(), "W");
}

TEST_F(ChartServices, FindingPointsBySectionWordsAndBlanks)
{
    wstaw("room");
    wstaw("supply air");
    EXPECT_EQ(ZnajdzPunktPoNazwie("room"), 1);   // no RA yet: the point named room
    wstaw("RA");
    // Once RA exists, the word is taken as its section and wins over the point that is literally
    // called room.
    EXPECT_EQ(ZnajdzPunktPoNazwie("Room"), 3);
    // Underscore and blank count as the same character in a search.
    EXPECT_EQ(ZnajdzPunktPoNazwie("supply_air"), 2);
    EXPECT_EQ(ZnajdzPunktPoNazwie("SUPPLY AIR"), 2);
    // Zero means not found; it is never a valid index because points start at 1.
    EXPECT_EQ(ZnajdzPunktPoNazwie("exhaust"), 0);

    // Polish and English words lead to the same codes, with case, outer blanks and underscores
    // ignored. An unknown word comes back as it was, so it can still be searched for as a name.
    struct {
        const char* slowo;
        const char* kod;
    } kody[] = {{"pomieszczenie", "RA"}, {" Outdoor_Air ", "OA"}, {"komora mieszania", "MA"},
                {"cooling coil", "CC"}, {"GWC", "GWC"}, {"fan", "SF"}, {"nieznane", "nieznane"}};
    for (const auto& k : kody) EXPECT_EQ(KodSekcjiZeSlowa(k.slowo), k.kod) << k.slowo;
}

TEST_F(ChartServices, FindingDirectionLinesAndProcesses)
{
    Wykres.Wspolczynniki[1].Nazwa = "eps=5000";
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "room_1";
    Wykres.Wspolczynniki[2].Nazwa = "SHR=0,8";
    Wykres.Wspolczynniki[2].PunktPrzeciecia = "RA";
    IleWspolczynnikow = 2;
    EXPECT_EQ(ZnajdzLinieKierunkowa("shr=0,8", false), 2);
    // With false only the name of the line is compared. With true the point it passes through
    // counts as well, which is how "room 1" finds room_1.
    EXPECT_EQ(ZnajdzLinieKierunkowa("room 1", false), 0);
    EXPECT_EQ(ZnajdzLinieKierunkowa("room 1", true), 1);
    // A blank search text finds nothing, even with the wider search.
    EXPECT_EQ(ZnajdzLinieKierunkowa("  ", true), 0);

    przemiana("OA", "Mix_1");
    przemiana(QString::fromUtf8("Chłodnica"), "SA");
    EXPECT_EQ(ZnajdzPrzemianePoNazwie("oa-MIX 1"), 1);
    EXPECT_EQ(ZnajdzPrzemianePoNazwie(""), 0);
    // The two ends may be given in either order, and Polish letters are folded, so "sa" and
    // "chlodnica" find Chłodnica-SA.
    EXPECT_EQ(ZnajdzPrzemianeMiedzy("sa", "chlodnica"), 2);
    EXPECT_EQ(ZnajdzPrzemianeMiedzy("oa", "mix_1"), 1);
    // OA and SA both occur, but in different processes; both ends must belong to the same one.
    EXPECT_EQ(ZnajdzPrzemianeMiedzy("OA", "SA"), 0);
}

TEST_F(ChartServices, ProcessCodesPointCoordinatesAndLastElements)
{
    wstaw("OA");
    wstaw("HC");
    // The code of a process is read from its end point and trimmed. OA-HC thus gives GRZANIE, and
    // the reverse process HC-OA gives CZERPNIA.
    Wykres.Punkty[2].KodPrzemiany = " GRZANIE ";
    Wykres.Punkty[1].KodPrzemiany = "CZERPNIA";
    przemiana("OA", "HC");
    przemiana("HC", "OA");
    przemiana("OA", "GONE");
    EXPECT_EQ(PodajKodPrzemiany(1), "GRZANIE");
    EXPECT_EQ(PodajKodPrzemiany(2), "CZERPNIA");
    EXPECT_EQ(PodajKodPrzemiany(3), "CZERPNIA");  // end point missing: the start's code
    // Only three processes exist; an index past them gives an empty code and does not read an
    // unused slot.
    EXPECT_EQ(PodajKodPrzemiany(4), "");

    double t = 0, x = 0;
    EXPECT_TRUE(PodajTXPunktu("HC", t, x));
    EXPECT_EQ(t, 20);
    EXPECT_EQ(x, 0.008);
    // This lookup needs the exact case, unlike ZnajdzPunktPoNazwie, so pass it a stored name and
    // not typed text.
    EXPECT_FALSE(PodajTXPunktu("hc", t, x));

    Elementy[1].Rodzaj = 2;
    Elementy[2].Rodzaj = 7;
    Elementy[3].Rodzaj = 2;
    IleElementow = 3;
    // With the same kind in slots 1 and 3 the higher index wins; zero means there is no such
    // element.
    EXPECT_EQ(OstatniElementRodzaju(2), 3);
    EXPECT_EQ(OstatniElementRodzaju(7), 2);
    EXPECT_EQ(OstatniElementRodzaju(5), 0);
}

TEST(RequestText, Simplification)
{
    // The flag decides about hyphens: kept when true, turned into blanks when false. The ampersand
    // is dropped either way, so a menu caption can be compared with typed text.
    struct {
        const char* wejscie;
        bool myslniki;
        const char* wynik;
    } przypadki[] = {
        {"Zażółć GĘŚLĄ jaźń", false, "zazolc gesla jazn"},
        {"&Plik-Nowy", false, "plik nowy"},
        {"&Plik-Nowy", true, "plik-nowy"},
        {"ŁÓDŹ Ćma Ńa", false, "lodz cma na"},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(UproscTekst(QString::fromUtf8(c.wejscie), c.myslniki), QString::fromUtf8(c.wynik)) << c.wejscie;
}

TEST(MessageLanguage, PolishOnlyForThePolishInterface)
{
    auto& stan = core::InterfaceState::instance();
    stan.setLanguageNumber(1);
    EXPECT_EQ(WybierzTekstJezyka("tak", "yes"), "tak");
    // German stands for the other languages here: everything but Polish gets the English text.
    stan.setLanguageNumber(3);
    EXPECT_EQ(WybierzTekstJezyka("tak", "yes"), "yes");
    // This test has no fixture to restore the shared language number, so it puts Polish back
    // itself for the tests that follow.
    stan.setLanguageNumber(1);
}

}  // namespace
