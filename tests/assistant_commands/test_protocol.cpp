// The command protocol: line → status, reply or text command for each of its
// commands, what they change on the chart, and the guard in front of the
// commands that delete content or open a file dialog.
#include "assistant/confirmation.h"
#include "assistant/knowledge/memory.h"
#include "assistant/chart_services.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/file_commands.h"
#include "assistant_commands/interpreter.h"
#include "analysis/last_analysis.h"
#include "assistant_commands/protocol.h"
#include "assistant_commands/visibility.h"
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"
#include "platform/settings_store.h"

#include <QTemporaryDir>

namespace {

using namespace assistant;

// Every test starts from the same small chart: P1 at 20 C and 50 %, P2 at 30 C and x=0.012, and
// one process P1-P2. The hooks turn redraws, questions and saves into counters, so a test can tell
// that a line did its work once, or did nothing, without a window or a dialog.
class Protocol : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // remember and forget write the user's settings: a folder of the test's own.
        platform::SetSettingsFolders(ustawienia.path() + QStringLiteral("/user"), ustawienia.path() + QStringLiteral("/machine"));
        // Language 1 gives the Polish replies the tables expect and unit system 0 gives SI. Both
        // sit in a process-wide singleton, so they are set here rather than taken from whichever
        // test ran before.
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        CzekaNaPotwierdzenieCzyszczenia = false;
        // Lines count as typed by the user, so the deletions in most tests run without a question.
        // The guard test sets this flag itself for each run.
        LiniaOdUzytkownika = true;
        ChartHooks.przerysuj = [this] { ++przerysowania; };
        // Stands in for the OK/Cancel dialog. The answer is zgoda, which starts as false, so a
        // question a test did not prepare for counts as Cancel and shows up in pytania.
        ZapytajOKAnuluj = [this](const QString&) {
            ++pytania;
            return zgoda;
        };
        // The hooks are filled by position: the first counts saves, the second throws an int, so
        // that opening a project exercises the path where the hook fails and the reply must still
        // arrive.
        PlikiAsystentaHooks = {[this] { ++zapisy; }, [] { throw 1; }, nullptr, nullptr};
        punktRH("P1", 20, 50);
        punkt("P2", 30, 0.012);
        przemiana("P1", "P2");
    }
    void TearDown() override
    {
        // The question and save hooks capture this fixture. They are dropped before it is
        // destroyed, since a call after that would reach a dead object.
        ZapytajOKAnuluj = nullptr;
        PlikiAsystentaHooks = {};
        WyczyscSesje();
        CzekaNaPotwierdzenieCzyszczenia = false;
        LiniaOdUzytkownika = false;
        core::InterfaceState::instance().setUnitSystem(0);
        platform::SetSettingsFolders(QString(), QString());
        ChartTest::TearDown();
    }
    // Qt deletes the folder when the fixture is destroyed, which is after TearDown has pointed the
    // settings away from it.
    QTemporaryDir ustawienia;
    // Places a point by relative humidity in percent. punkt takes a humidity ratio in kg/kg, so rh
    // becomes a fraction and is converted with the saturation pressure at t and the barometric
    // pressure: 20 C and 50 % give about 0.00724. The result is the point's index in
    // Wykres.Punkty.
    int punktRH(const QString& nazwa, double t, double rh)
    {
        return punkt(nazwa, t, wilgoc_x(rh / 100, cisnienie_nasycenia(t), CisnienieBarometryczne));
    }
    // Runs one line and returns its status. 1 means the line was dealt with here and odpowiedz
    // holds the answer, which may also be a "not found"; 2 means komenda holds a text command
    // still to be run; 3 means the line was refused, with the reason in odpowiedz.
    int wykonaj(const QString& linia)
    {
        return AsystentProtokolWykonaj(linia, odpowiedz, komenda);
    }
    // Both are overwritten by the next wykonaj, so a test that compares two replies has to copy
    // the first.
    QString odpowiedz, komenda;
    int przerysowania = 0, pytania = 0, zapisy = 0;
    bool zgoda = false;
};

// The rows show how arguments are chosen. An unpaired quote runs to the end of the line, so
// name="A t=5 v=3 makes one long name. Arguments come out in a fixed order, h before wbt before
// dpt, whatever the order typed. For humidify_water to_x wins over to_rh. nr=2.5 is cut to 2,
// while nr=1e300 fits no process number and the names p1 and p2 are used instead.
TEST_F(Protocol, LinesGiveTheirStatusReplyAndTextCommand)
{
    struct Case {
        const char* linia;
        int status;
        const char* odpowiedz;
        const char* komenda;
    } cases[] = {
        // Reading the line: quotes, case, the unpaired quote, no name.
        {"cmd=ADD_POINT t=20 rh=50 name=\"My P\"", 2, "", "wstaw punkt t=20 rh=50 nazwa=My P"},
        {"cmd=add_point t=5 name=A\"B", 2, "", "wstaw punkt t=5 nazwa=AB"},
        {"cmd=add_point name=\"A t=5 v=3", 2, "", "wstaw punkt nazwa=A t=5 v=3"},
        {"cmd=add_point wbt=15 dpt=9 v=800 h=40", 2, "", "wstaw punkt h=40 wbt=15 dpt=9 v=800"},
        {"cmd=", 3, "Nieznana komenda protokolu: ", ""},
        {"t=20 rh=50", 3, "Nieznana komenda protokolu: ", ""},
        {"cmd=Calcx t=20", 3, "Nieznana komenda protokolu: calcx", ""},
        // calc: the first two readable of t, rh, x, h, wbt, dpt.
        {"cmd=calc t=20 rh=50", 1, "t=20,0C, rh=50,0%, x=7,24g/kg, h=38,48kJ/kg, wbt=13,7C, dpt=9,3C, ro=1,199kg/m3", ""},
        {"cmd=oblicz t=20 rh=50 x=8", 1, "t=20,0C, rh=50,0%, x=7,24g/kg, h=38,48kJ/kg, wbt=13,7C, dpt=9,3C, ro=1,199kg/m3", ""},
        {"cmd=calc t=abc rh=50 x=7.24", 1, "t=", ""},
        {"cmd=calc t=20", 1, "Podaj dokladnie dwie wielkosci: t/rh/x/h/wbt/dpt.", ""},
        {"cmd=calc t=20 rh=-5,5", 1, "Podaj dokladnie dwie wielkosci: t/rh/x/h/wbt/dpt.", ""},
        {"cmd=calc x=8 dpt=10", 1, "Nie moge policzyc tego stanu: ", ""},
        {"cmd=ask", 1, "Doprecyzuj polecenie.", ""},
        {"cmd=ask text=\"Ktore pomieszczenie?\"", 1, "Ktore pomieszczenie?", ""},
        {"cmd=zapamietaj key=jednostki value=SI", 1, "Zapamietane.", ""},
        {"cmd=forget key=jednostki", 1, "Zapomniane.", ""},
        // Rewrites into the interpreter's catalogue.
        {"cmd=undo", 2, "", "cofnij"},
        {"cmd=list target=PROCESSES", 2, "", "lista przemian"},
        {"cmd=list", 2, "", "lista punktow"},
        {"cmd=set_view layout=carrier units=IP", 2, "", "jednostki ip"},
        {"cmd=set_view units=xyz layout=Mollier", 2, "", "mollier"},
        {"cmd=set_view", 3, "set_view: units=si|ip albo layout=mollier|carrier", ""},
        {"cmd=change_point name=P1 dpt=5 t=25 new_name=Q", 2, "", "zmien P1 t=25 dpt=5 nazwa=Q"},
        {"cmd=change_point t=25", 3, "change_point: brak name=", ""},
        {"cmd=add_process type=HEAT p1=P1 to_rh=40 to_x=5 to_t=30 v=1000", 2, "", "ogrzej P1 do 30 v=1000"},
        {"cmd=add_process type=humidify_steam p1=P1 to_rh=60", 2, "", "nawilz P1 do rh=60 steam"},
        {"cmd=add_process type=humidify_water p1=P1 to_rh=60 to_x=8", 2, "", "nawilz P1 do x=8 water"},
        {"cmd=add_process type=dehumidify p1=P2", 2, "", "osusz P2"},
        {"cmd=add_process type=mix p1=A p2=B ratio1=1 v=9", 2, "", "zmieszaj A B 1  v=9"},
        {"cmd=add_process type=connect p1=A p2=B v=5", 2, "", "polacz A B v=5"},
        {"cmd=add_process type=fly p1=A", 3, "add_process: nieznany type=fly", ""},
        {"cmd=change_airflow nr=2.5 v=500", 2, "", "edytuj przemiane 2 v=500"},
        {"cmd=change_airflow nr=1e300 p1=P1 p2=P2 v=500", 2, "", "edytuj przemiane P1 P2 v=500"},
        {"cmd=change_airflow nr=1", 3, "change_airflow: brak v=", ""},
        {"cmd=hide target=MAP", 2, "", "ukryj mape"},
        {"cmd=show target=protractor", 2, "", "pokaz katomierz"},
        // Refusals and not-found replies that leave the chart alone.
        {"cmd=hide target=point", 3, "hide: brak name=", ""},
        {"cmd=show target=process p1=P1", 3, "show: podaj nr= albo p1= i p2=", ""},
        {"cmd=hide target=zones", 3, "hide: nieznany target=zones", ""},
        {"cmd=hide target=isolines kind=xyz", 1, "Izolinie: gotowe.", ""},
        {"cmd=show target=epsilon name=E7", 1, "Nie znalazlem linii E7", ""},
        {"cmd=set_color target=point name=P1 color=blurple", 3, "Nieznany kolor: blurple", ""},
        {"cmd=set_color target=zone color=red", 3, "set_color: target=point|process|epsilon", ""},
        {"cmd=set_color target=process nr=2 color=red", 1, "Nie znalazlem takiej przemiany.", ""},
        {"cmd=set_size target=point name=P1 pt=97", 3, "set_size: pt=4..96", ""},
        {"cmd=set_size target=point name=P1 pt=1e300", 3, "set_size: pt=4..96", ""},
        {"cmd=set_size target=point name=P1", 3, "set_size: pt=4..96", ""},
        {"cmd=set_size target=point name=P7 pt=10", 1, "Nie znalazlem punktu P7", ""},
        {"cmd=set_size target=process pt=10", 3, "set_size: target=point|epsilon", ""},
        {"cmd=delete_point", 3, "delete_point: brak name=", ""},
        {"cmd=delete_process p1=P2 p2=P7", 1, "Nie znalazlem takiej przemiany.", ""},
        {"cmd=delete_process nr=4294967296", 1, "Nie znalazlem takiej przemiany.", ""},
        {"cmd=delete_slope name=E1", 1, "Nie znalazlem linii E1", ""},
        {"cmd=add_slope point=P7 shr=0.8", 1, "Nie znalazlem punktu P7", ""},
        {"cmd=add_slope point=P1 shr=6", 1, "SHR poza zakresem -5..5.", ""},
        {"cmd=add_slope point=P1", 3, "add_slope: brak shr= albo eps=", ""},
    };
    // Status 2 only hands back text, so even the rows for undo, add_point and add_process must
    // leave the chart equal to this copy.
    const TRekordWykresu przed = Wykres;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        EXPECT_EQ(wykonaj(QString::fromUtf8(c.linia)), c.status);
        // With t unreadable the state is computed from rh=50 and the rounded x=7.24, so only the
        // first three values of the reply are compared. This test has to come first: the row's own
        // expected text "t=" does not end in ": " and would otherwise be compared in full.
        if (QByteArray(c.linia).contains("t=abc"))
            EXPECT_TRUE(odpowiedz.startsWith(QStringLiteral("t=20,0C, rh=50,0%, x=7,24g/kg")));
        else if (QByteArray(c.odpowiedz).endsWith(": "))
            EXPECT_TRUE(odpowiedz.startsWith(QString::fromUtf8(c.odpowiedz))) << odpowiedz.toStdString();
        else
            EXPECT_EQ(odpowiedz, QString::fromUtf8(c.odpowiedz));
        // Each row also checks the output it does not use. A rewrite that follows a calc row must
        // come back with an empty reply, so the protocol has to clear both strings on every call.
        EXPECT_EQ(komenda, QString::fromUtf8(c.komenda));
    }
    EXPECT_EQ(Wykres, przed);
    EXPECT_EQ(IleWspolczynnikow, 0);
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(przerysowania, 1);  // only the isolines redrew
}

TEST_F(Protocol, RememberAndForgetKeepTheFact)
{
    wykonaj(QStringLiteral("cmd=remember key=jednostki value=SI"));
    EXPECT_EQ(PamiecWszystko(), QStringLiteral("jednostki: SI"));
    // The key is matched without regard to case, so JEDNOSTKI removes the fact stored as
    // jednostki.
    wykonaj(QStringLiteral("cmd=forget key=JEDNOSTKI"));
    EXPECT_EQ(PamiecWszystko(), QString());
}

TEST_F(Protocol, CalcReadsLeadingDigitsAndIPUnits)
{
    wykonaj(QStringLiteral("cmd=calc t=21 rh=50"));
    const QString z21 = odpowiedz;
    wykonaj(QStringLiteral("cmd=calc t=21,5 rh=50"));
    // A comma ends the number, so 21,5 is read as 21 and gives the same state. The fraction needs
    // a dot, although the replies themselves print a comma.
    EXPECT_EQ(odpowiedz, z21);

    // In IP the same state comes in and goes out in °F, gr/lb, Btu/lb, lb/ft³.
    core::InterfaceState::instance().setUnitSystem(1);
    // 68 F is (68-32)/1.8 = 20 C, the state of the SI rows: 7.24 g/kg times 7 is about 50.7 gr/lb.
    // Enthalpy is more than a change of unit, because the IP scale starts at 0 F: 38.48/2.326 =
    // 16.54, plus 0.24*32 = 7.68, gives 24.22.
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=calc t=68 rh=50")), 1);
    EXPECT_EQ(odpowiedz.toStdString(), "t=68,0F, rh=50,0%, x=50,70gr/lb, h=24,22BTU/lb, wbt=56,7F, dpt=48,7F, "
                                       "ro=0,0748lb/ft3");
    // Only calc reads IP: a point insertion keeps the numbers as written.
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=add_point t=68 rh=50")), 2);
    EXPECT_EQ(komenda, QStringLiteral("wstaw punkt t=68 rh=50"));
}

// A line's slope comes from shr when it is readable, else from eps. At shr=1 the divisor 1-shr is
// zero, so a fixed 1500000 is used, and 1.0009 is close enough to get the same. For shr=0.5 at P1
// the value is (2501 + 1.84*20)/0.5 = 5075.6.
TEST_F(Protocol, SlopeLinesAreAddedAndDeleted)
{
    const double t1 = Wykres.Punkty[1].T;
    struct Case {
        const char* linia;
        double eps;
    } cases[] = {
        {"cmd=add_slope point=p1 shr=1", 1500000},
        {"cmd=add_slope point=P1 shr=1.0009", 1500000},
        {"cmd=add_slope point=P1 shr=0.5", (2501 + 1.84 * t1) / 0.5},
        {"cmd=add_slope point=P1 shr=abc eps=5000", 5000},
        {"cmd=add_slope point=P2 eps=-200", -200},
    };
    // n is both the expected count and the index of the newest line, because the chart's tables
    // are counted from 1. The name follows it, E1 to E5.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        EXPECT_EQ(wykonaj(QString::fromUtf8(c.linia)), 1);
        // Stops the test on a wrong count, since the next line uses n as an index. The first two
        // rows ask for the same slope through the same point and still make two lines.
        ASSERT_EQ(IleWspolczynnikow, ++n);
        const TWspolczynnikKierunkowy& e = Wykres.Wspolczynniki[n];
        EXPECT_EQ(e.Nazwa.str(), QStringLiteral("E%1").arg(n));
        EXPECT_DOUBLE_EQ(e.Wartosc, c.eps);
        EXPECT_TRUE(e.Rysuj);
    }
    EXPECT_EQ(Wykres.Wspolczynniki[1].PunktPrzeciecia.str(), QStringLiteral("P1"));  // the stored name
    EXPECT_EQ(Wykres.Wspolczynniki[5].PunktPrzeciecia.str(), QStringLiteral("P2"));
    // This sixth line, E6, repeats the first. It is the one that moves into slot 5 when E5 is
    // deleted below.
    wykonaj(QStringLiteral("cmd=add_slope point=P1 shr=1"));
    EXPECT_EQ(odpowiedz, QStringLiteral("Dodano wspolczynnik kierunkowy przez punkt P1 (eps=1500000 kJ/kg)"));
    EXPECT_TRUE(WykresZmieniony);

    // A full table refuses before shr is read.
    while (IleWspolczynnikow < MaksLiniiKierunkowych) wykonaj(QStringLiteral("cmd=add_slope point=P1 eps=1000"));
    // shr=6 would draw the range refusal if there were room, so the reply tells which check runs
    // first.
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=add_slope point=P1 shr=6")), 1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Osiagnieto maksymalna liczbe wspolczynnikow (20)."));
    EXPECT_EQ(IleWspolczynnikow, MaksLiniiKierunkowych);

    // Deleting a line (here by its anchor point) detaches the points placed on it.
    const int p3 = punktRH("P3", 24, 40);
    // P3 is tied to E5 by hand, through both the flag and the line's name. Deleting the line must
    // clear the two together, or the point would refer to a line that is gone.
    Wykres.Punkty[p3].NaWspolczynniku = true;
    Wykres.Punkty[p3].Wspolczynnik = QStringLiteral("E5");
    // Colours are kept in an array parallel to the lines. The mark on slot 6 shows whether the
    // array is shifted along with the table.
    KoloryWspolczynnikow[6] = 77;
    // No line is called p2, so the name is taken as an anchor point, in any case of letters. E5 is
    // the only line through P2, as those added after it all go through P1.
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=delete_slope name=p2")), 1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Usunieto linie wsp. kierunkowego."));
    EXPECT_EQ(IleWspolczynnikow, MaksLiniiKierunkowych - 1);
    // The lines behind the deleted one move down a slot but keep their names, so from here on slot
    // 5 holds E6 and a name no longer tells the index.
    EXPECT_EQ(Wykres.Wspolczynniki[5].Nazwa.str(), QStringLiteral("E6"));
    EXPECT_EQ(KoloryWspolczynnikow[5], 77);
    EXPECT_FALSE(Wykres.Punkty[p3].NaWspolczynniku);
    EXPECT_TRUE(Wykres.Punkty[p3].Wspolczynnik.isEmpty());
}

// A size is rounded before it is checked against 4..96, so 3.6 passes as 4 and 96.4 as 96, and
// 12.5 goes down to 12. A colour is stored as its value plus one, with blue in the high byte:
// #0000FF becomes 0xFF0000 + 1. A slope line is found by its own name or by its anchor point, so
// P3 and E1 mean the same line here.
TEST_F(Protocol, ColourSizeAndVisibilityChangeTheChart)
{
    punktRH("P3", 24, 40);
    wykonaj(QStringLiteral("cmd=add_slope point=P3 eps=3000"));
    // The added slope line belongs to the preparation, so the count starts again for the rows.
    przerysowania = 0;
    int czerwony = 0;
    ASSERT_TRUE(KolorZTekstu(QStringLiteral("red"), czerwony));
    struct Case {
        const char* linia;
        const char* odpowiedz;
        std::function<bool()> zmiana;
    } cases[] = {
        {"cmd=set_color target=process nr=1 color=red", "Kolor zmieniony.",
         [&] { return KoloryPrzemian[1] == czerwony + 1; }},
        {"cmd=set_color target=point name=p2 color=#0000FF", "Kolor zmieniony.",
         [&] { return Wykres.Punkty[2].Kolor == 0xFF0000 + 1; }},
        {"cmd=set_color target=epsilon name=P3 color=red", "Kolor zmieniony.",
         [&] { return KoloryWspolczynnikow[1] == czerwony + 1; }},
        {"cmd=set_size target=point name=P1 pt=3.6", "Rozmiar opisu zmieniony.",
         [] { return Wykres.Punkty[1].RozmiarCzcionki == 4; }},
        {"cmd=set_size target=point name=P1 pt=96.4", "Rozmiar opisu zmieniony.",
         [] { return Wykres.Punkty[1].RozmiarCzcionki == 96; }},
        {"cmd=set_size target=epsilon name=E1 pt=12.5", "Rozmiar opisu zmieniony.",
         [] { return RozmiaryOpisowWspolczynnikow[1] == 12; }},
        {"cmd=hide target=epsilon name=e1", "Linia E1: gotowe.", [] { return !Wykres.Wspolczynniki[1].Rysuj; }},
        {"cmd=show target=epsilon name=all", "Linie wsp. kierunkowego: 1", [] { return Wykres.Wspolczynniki[1].Rysuj; }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Cleared for each row, so that every command has to mark the document as changed by
        // itself.
        WykresZmieniony = false;
        EXPECT_EQ(wykonaj(QString::fromUtf8(c.linia)), 1);
        EXPECT_EQ(odpowiedz, QString::fromUtf8(c.odpowiedz));
        EXPECT_TRUE(c.zmiana());
        EXPECT_TRUE(WykresZmieniony);
        // Exactly one redraw per command; a second one would fail the count just as a missing one
        // would.
        EXPECT_EQ(przerysowania, ++n);
    }

    // Isolines and label lines are view settings: redrawn, the document unchanged.
    WykresZmieniony = false;
    // Both boxes start off, so after kind=RH it is visible that only the RH labels were switched
    // on.
    UstawieniaWykresu.CheckBox11 = false;
    UstawieniaWykresu.CheckBox9 = false;
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=show target=labels kind=RH")), 1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Etykiety: gotowe."));
    EXPECT_TRUE(UstawieniaWykresu.CheckBox11());
    EXPECT_FALSE(UstawieniaWykresu.CheckBox9());
    // Without kind= all three isoline sets are switched. The next line then turns on density
    // alone, and CheckBox1 has to stay off from this step.
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=hide target=isolines")), 1);
    EXPECT_FALSE(UstawieniaWykresu.CheckBox1() || UstawieniaWykresu.CheckBox2() || UstawieniaWykresu.CheckBox3());
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=show target=isolines kind=density")), 1);
    EXPECT_TRUE(UstawieniaWykresu.CheckBox2());
    EXPECT_FALSE(UstawieniaWykresu.CheckBox1());
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(przerysowania, n + 3);
    // The view settings are global, so they go back to their defaults for the tests that follow.
    UstawieniaWykresu = TUstawieniaWykresu{};
}

// The second process, P2-P1, closes a loop. Hiding P1 therefore takes both processes with it, and
// the chain from P2 has to stop after 2 points and 2 processes instead of going round. For p1=p2
// p2=P1 the answer is process 1, although process 2 matches the direction typed, because the first
// match in either direction wins.
TEST_F(Protocol, HideAndShowReachTheVisibilityService)
{
    przemiana("P2", "P1");
    // With no season known from an analysis, summer and winter cannot be told apart, and the
    // command answers with a hint to name the starting point.
    analysis::SezonOstatniejAnalizy = analysis::TSezon::Brak;
    struct Case {
        const char* linia;
        const char* odpowiedz;
    } cases[] = {
        {"cmd=hide target=point name=P1", "Ukryto 1 pkt (wraz z ich przemianami: 2)."},
        {"cmd=hide target=chain name=P2", "Ukryto lancuch od punktu P2: 2 pkt, 2 przemian."},
        // The first process joining the two names in either direction, else the names.
        {"cmd=hide target=process p1=p2 p2=P1", "Ukryto przemiane nr 1 (P1-P2)."},
        {"cmd=hide target=process nr=2", "Ukryto przemiane nr 2 (P2-P1)."},
        {"cmd=hide target=process p1=P1 p2=OA", "Nie znalazlem przemiany miedzy P1 i OA."},
        {"cmd=hide target=processes", "Ukryto wszystkie przemiany (2)."},
        {"cmd=hide target=summer", "Nie wiem, ktory uklad to lato, a ktory zima - uzyj: ukryj przemiany od <punkt>."},
        {"cmd=show target=Winter", "Nie wiem, ktory uklad to lato, a ktory zima - uzyj: ukryj przemiany od <punkt>."},
        {"cmd=hide target=all", "Ukryto wszystko: 2 pkt, 2 przemian."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Everything is made visible again before each row; otherwise the counts in the replies
        // would depend on the rows already run.
        for (int i = 1; i <= IlePunktow; ++i) Wykres.Punkty[i].Ukryty = false;
        for (int k = 1; k <= IlePrzemian; ++k) Wykres.Przemiany[k].Rysuj = true;
        WykresZmieniony = false;
        EXPECT_EQ(wykonaj(QString::fromUtf8(c.linia)), 1);
        EXPECT_EQ(odpowiedz, QString::fromUtf8(c.odpowiedz));
        // This holds for every row, including those that found no process or no season and hid
        // nothing.
        EXPECT_TRUE(WykresZmieniony);
    }
}

TEST_F(Protocol, DeletionsOfPointsAndProcesses)
{
    przerysowania = 0;
    // A missing second name does not stop the first deletion; both results are joined in one
    // reply. The process P1-P2 cannot stay without P1 and goes too.
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=delete_point name=P1 name2=P9")), 1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Usunieto punkt \"P1\" (wraz z przemianami, ktore go uzywaly).  "
                                        "Nie znalazlem punktu \"P9\"."));
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(IlePrzemian, 0);
    // One redraw for the whole line, although it named two points.
    EXPECT_EQ(przerysowania, 1);
    EXPECT_TRUE(WykresZmieniony);

    punktRH("P3", 24, 40);
    punktRH("P4", 26, 40);
    przemiana("P2", "P3");
    przemiana("P3", "P4");
    KoloryPrzemian[2] = 9;
    // The names are given in the reverse order and in lower case, and still find process 1, P2-P3.
    // P3-P4 then moves into its place and must bring its colour 9 along from slot 2.
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=delete_process p1=p3 p2=p2")), 1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Usunieto przemiane (punkty zostaly)."));
    ASSERT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1.str(), QStringLiteral("P3"));
    EXPECT_EQ(KoloryPrzemian[1], 9);
    EXPECT_EQ(IlePunktow, 3);
}

// A point gets at most one note, from the first condition it meets. A at 99.5 % is also above the
// 75 % that is enough for B, yet only saturation is reported. E is ordinary and gets none, so five
// points give 4 notes.
TEST_F(Protocol, CheckNotesEachPointOnce)
{
    // An empty chart is no error: the check answers that it found no problems.
    WyczyscTabeleWykresu();
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=check")), 1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Sprawdzenie projektu: nie znalazlem problemow fizycznych."));

    punktRH("A", 20, 99.5);
    punktRH("B", 20, 75);
    punktRH("C", 20, 15);
    punktRH("D", -25, 50);
    punktRH("E", 22, 45);
    EXPECT_EQ(wykonaj(QStringLiteral("cmd=sprawdz")), 1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Sprawdzenie projektu (4 uwag): - A: stan przy nasyceniu (rh~100%) - ryzyko "
                                        "wykroplenia. - B: wysoka wilgotnosc (75%). - C: bardzo sucho (15%). - D: "
                                        "temperatura nietypowa (-25,0C). "));
    core::InterfaceState::instance().setLanguageNumber(2);
    wykonaj(QStringLiteral("cmd=check"));
    // The language goes back before the comparison, which is possible because odpowiedz already
    // holds the English text. Temperatures keep their decimal comma in both languages.
    core::InterfaceState::instance().setLanguageNumber(1);
    EXPECT_EQ(odpowiedz, QStringLiteral("Design check (4 notes): - A: at saturation (rh~100%) - condensation risk. - B: "
                                        "high humidity (75%). - C: very dry (15%). - D: unusual temperature (-25,0C). "));
}

// A model line that deletes or opens a file dialog asks first; Cancel keeps
// everything and answers with the guard's reply, OK runs it. The user's own
// line runs at once.
TEST_F(Protocol, ModelLinesThatDeleteOrTouchFilesAskFirst)
{
    // Gives delete_slope a line to remove. It is part of the start state that every run below is
    // set back to.
    wykonaj(QStringLiteral("cmd=add_slope point=P1 eps=1000"));
    struct Case {
        const char* linia;
        const char* odpowiedz;
        // Checked only for runs that go ahead; it looks for the effect itself, as the reply alone
        // would not prove that anything was deleted or saved.
        std::function<bool()> wykonana;
    } cases[] = {
        {"cmd=delete_point name=P1", "Usunieto punkt \"P1\" (wraz z przemianami, ktore go uzywaly).",
         [] { return IlePunktow == 1; }},
        {"cmd=delete_process nr=1", "Usunieto przemiane (punkty zostaly).", [] { return IlePrzemian == 0; }},
        {"cmd=delete_slope name=E1", "Usunieto linie wsp. kierunkowego.", [] { return IleWspolczynnikow == 0; }},
        {"cmd=save_project", "Zapis projektu (.vyc).", [this] { return zapisy == 1; }},
        {"cmd=open_project", "Otwieranie projektu (.vyc).", [] { return true; }},  // its error is swallowed
        {"cmd=save_image", "Zapis wykresu jako obraz.", [] { return true; }},      // no window: nothing runs
    };
    const TRekordWykresu start = Wykres;
    const int slopes = IleWspolczynnikow;
    for (const Case& c : cases) {
        for (const bool odUzytkownika : {false, true}) {
            for (const bool ok : {false, true}) {
                // Three runs per line remain: model with Cancel, model with OK, and user. The user
                // is not asked, so the prepared answer would make no difference to a fourth.
                if (odUzytkownika && !ok) continue;
                SCOPED_TRACE(std::string(c.linia) + (odUzytkownika ? " user" : " model") + (ok ? " OK" : " Cancel"));
                // A run that went ahead has deleted something, so the chart is put back first. The
                // counts are set beside the record and must agree with it: two points and one
                // process from the fixture, plus the slope line.
                Wykres = start;
                IlePunktow = 2;
                IlePrzemian = 1;
                IleWspolczynnikow = slopes;
                // Emptied so that the reply list checked after Cancel holds this run's refusal and
                // nothing older.
                WyczyscSesje();
                zapisy = pytania = 0;
                zgoda = ok;
                LiniaOdUzytkownika = odUzytkownika;
                EXPECT_EQ(wykonaj(QString::fromUtf8(c.linia)), 1);
                EXPECT_EQ(pytania, odUzytkownika ? 0 : 1);
                if (!ok) {
                    // On Cancel the guard puts its refusal straight into the session's replies and
                    // leaves odpowiedz empty. The status is still 1, so the line counts as dealt
                    // with.
                    EXPECT_TRUE(odpowiedz.isEmpty());
                    EXPECT_EQ(OdpowiedziAsystenta(),
                              QStringList{QStringLiteral("Anulowano - polecenie modelu nie zostalo wykonane.")});
                    EXPECT_EQ(Wykres, start);
                    EXPECT_EQ(zapisy, 0);
                } else {
                    EXPECT_EQ(odpowiedz, QString::fromUtf8(c.odpowiedz));
                    EXPECT_TRUE(c.wykonana());
                }
            }
        }
    }
}

TEST_F(Protocol, RewrittenLinesRunThroughTheInterpreter)
{
    // The interpreter takes the line after its leading blanks, in any case of
    // "cmd=", and runs a rewritten command itself.
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("  CMD=add_point t=25 rh=40 name=Q1"), false));
    const int q = ZnajdzPunktPoNazwie(QStringLiteral("Q1"));
    // The index is 0 or less when the point was not created. The test stops here rather than read
    // a wrong slot, and prints the assistant's replies to show why.
    ASSERT_GT(q, 0) << OdpowiedziAsystenta().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(Wykres.Punkty[q].T, 25);
    WyczyscSesje();
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("cmd=calc t=20 rh=50"), false));
    // A reply of status 1 is passed on to the session by the interpreter, exactly once and
    // unchanged.
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{QStringLiteral(
                                         "t=20,0C, rh=50,0%, x=7,24g/kg, h=38,48kJ/kg, wbt=13,7C, dpt=9,3C, ro=1,199kg/m3")});
}

}  // namespace
