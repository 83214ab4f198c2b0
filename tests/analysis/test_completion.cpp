// Completion of an analysis command before it is solved: where the outdoor air
// comes from, the room cases, the sections added to the chain, labels and
// figures, the mixing degree from two figures and humidities from wet bulbs.
#include "analysis/analyzer.h"
#include "analysis/last_analysis.h"

#include "analysis_fixture.h"
#include "assistant/chart_services.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>

using namespace analysis;

namespace {

using CompletionTest = AnalysisTest;

const QString kNotaBrakMapy = QStringLiteral(
    "INTAKE NOTE: a climate-map extreme was requested but no climate map is loaded (no extreme point) - DEFAULT "
    "outdoor air was used. Load a map: mapa <city> <country>.");

TEST_F(CompletionTest, OutdoorAirSources)
{
    RunCases({
        {"summer default", "analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.TZew, 32);
             EXPECT_DOUBLE_EQ(k.RhZew, 40);
             EXPECT_FALSE(k.TZewPodana);
             EXPECT_TRUE(k.NotaCzerpni.isEmpty());
         }},
        {"winter default", "analiza system zima nagrzewnica zyski q=-10 mw=0 pomieszczenie t=20",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.TZew, -20);
             EXPECT_DOUBLE_EQ(k.RhZew, 100);
         }},
        {"stated t keeps the default rh 45", "analiza system lato zewnetrze t=30 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.TZew, 30);
             EXPECT_DOUBLE_EQ(k.RhZew, 45);
             EXPECT_TRUE(k.TZewPodana);
         }},
        {"intake clause read when no outdoor clause", "analiza system czerpnia t=29 rh=35 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.TZew, 29);
             EXPECT_DOUBLE_EQ(k.RhZew, 35);
         }},
        {"extreme asked, no map: default air, the notes begin with the intake note",
         "analiza system lato summer_ex chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.EkstremumMapy);
             EXPECT_DOUBLE_EQ(k.TZew, 32);
             EXPECT_EQ(k.NotaCzerpni, kNotaBrakMapy);
             EXPECT_TRUE(k.UwagiAnalizy.startsWith(kNotaBrakMapy)) << k.UwagiAnalizy.toStdString();
         },
         true},
    });
}

TEST_F(CompletionTest, ExtremePointOfTheChartIsTheOutdoorAir)
{
    // Each analysis draws its system (taking the extreme point over as OA), so
    // each starts from the same chart.
    const auto wykres = [] {
        WyczyscTabeleWykresu();
        QString m;
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("P1"), m, 20, 0.005));
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("WINTER_EX"), m, -18, 0.0005));
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("SUMMER_EX"), m, 33, 0.012));
    };
    wykres();
    const double rh = Wykres.Punkty[3].RH * 100;
    const TKontekstAnalizy k = Czytaj(QStringLiteral("analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24"));
    EXPECT_DOUBLE_EQ(k.TZew, 33);
    EXPECT_DOUBLE_EQ(k.RhZew, rh);
    EXPECT_EQ(k.IndeksPunktuEkstremum, 3);
    wykres();
    const TKontekstAnalizy z = Czytaj(QStringLiteral("analiza system zima nagrzewnica zyski q=-10 mw=0 pomieszczenie t=20"));
    EXPECT_DOUBLE_EQ(z.TZew, -18);
    EXPECT_EQ(z.IndeksPunktuEkstremum, 2);
}

TEST_F(CompletionTest, OutdoorPointOfThePreviousAnalysisOnlyInItsSeason)
{
    // Each analysis draws and records its own season, so each starts from the
    // same chart and the same last season.
    const auto wykres = [] {
        WyczyscTabeleWykresu();
        QString m;
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("OA"), m, 28, 0.010));
        SezonOstatniejAnalizy = TSezon::Lato;
    };
    wykres();
    const double rh = Wykres.Punkty[1].RH * 100;

    const TKontekstAnalizy lato = Czytaj(QStringLiteral("analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24"));
    EXPECT_DOUBLE_EQ(lato.TZew, 28);
    EXPECT_DOUBLE_EQ(lato.RhZew, rh);
    EXPECT_TRUE(lato.NotaCzerpni.isEmpty());
    wykres();

    const TKontekstAnalizy zima = Czytaj(QStringLiteral("analiza system zima nagrzewnica zyski q=-10 mw=0 pomieszczenie t=20"));
    EXPECT_DOUBLE_EQ(zima.TZew, -20);
    EXPECT_DOUBLE_EQ(zima.RhZew, 100);

    // Asked for the map's extreme that an earlier analysis took over as OA.
    wykres();
    const TKontekstAnalizy ex = Czytaj(
        QStringLiteral("analiza system lato summer ex chlodnica zyski q=10 mw=1 pomieszczenie t=24"));
    EXPECT_DOUBLE_EQ(ex.TZew, 28);
    EXPECT_EQ(ex.NotaCzerpni,
              QStringLiteral("UWAGA CZERPNIA: zadano ekstremum mapy, ale punktu SUMMER_EX/WINTER_EX nie ma juz na "
                             "wykresie (poprzednia analiza przejela go jako OA). Uzyto powietrza zewnetrznego z "
                             "poprzedniej analizy (t=28, rh=")
                  + numtext::FloatToStr(numtext::RoundHalfEven(rh, 1))
                  + QStringLiteral("), aby warianty mialy IDENTYCZNE OA."));

    // Before any analysis there is no season to match.
    wykres();
    WyczyscOstatniaAnalize();
    const TKontekstAnalizy pierwsza =
        Czytaj(QStringLiteral("analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24"));
    EXPECT_DOUBLE_EQ(pierwsza.TZew, 32);
}

TEST_F(CompletionTest, RelativeHumidityFromWetBulbs)
{
    RunCases({
        {"outdoor wet bulb overrides the default", "analiza system lato zewnetrze t=33 wbt=28 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) { EXPECT_NEAR(k.RhZew, 68.9, 0.3); }},
        {"stated outdoor rh wins over the wet bulb",
         "analiza system lato zewnetrze t=33 rh=50 wbt=28 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) { EXPECT_DOUBLE_EQ(k.RhZew, 50); }},
        {"room wet bulb gives the room rh", "analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24 wbt=17",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.RhPomZnana);
             // (then taken as a fraction for the solve)
             const double x = wilgoc_x(k.RhPomieszczenia, cisnienie_nasycenia(24), 101325);
             EXPECT_NEAR(temp_mokra(x, 24, 101325), 17, 0.05);
         }},
        {"wet bulb above the dry bulb: a note with the routine's message",
         "analiza system lato zewnetrze t=20 wbt=26 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.RhZew, 45);
             EXPECT_TRUE(HasNote(k, QStringLiteral("Cannot build the outdoor state from the dry- and wet-bulb "
                                                   "temperatures (20 C / 26 C): ")));
             EXPECT_TRUE(HasNote(k, QStringLiteral(". Give the outdoor rh= instead.")));
         },
         true},
    });
}

TEST_F(CompletionTest, RoomCases)
{
    RunCases({
        {"room temperature from the gains", "analiza system lato chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie rh=50 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.TPomZZyskow);
             EXPECT_DOUBLE_EQ(k.TPom, 24);
             EXPECT_TRUE(std::isnan(k.TPomPodana));
         }},
        {"room temperature on the SHR line", "analiza system lato chlodnica tsc=8 pomieszczenie rh=50 shr=0.8 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.TPomZSHR);
             EXPECT_DOUBLE_EQ(k.TPom, 24);
         }},
        {"free room humidity", "analiza system lato chlodnica tsc=8 t=12 pomieszczenie t=25 nawiew v=3000",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.RhPomSwobodna);
             EXPECT_FALSE(k.TPomZZyskow);
             EXPECT_DOUBLE_EQ(k.TPom, 25);
         }},
        {"a usable SHR is no free room humidity", "analiza system lato chlodnica tsc=8 t=12 pomieszczenie t=25 shr=0.8 nawiew v=3000",
         [](const TKontekstAnalizy& k) { EXPECT_FALSE(k.RhPomSwobodna); }},
        {"sized airflow: no room case", "analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_FALSE(k.TPomZZyskow);
             EXPECT_FALSE(k.TPomZSHR);
             EXPECT_FALSE(k.RhPomSwobodna);
         }},
        {"IP: the start temperature is 24 C once converted",
         "analiza system lato chlodnica tsc=46 zyski q=34120 mw=2 pomieszczenie rh=50 nawiew v=1800",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.TPomZZyskow);
             EXPECT_NEAR(k.TPom, 24, 1e-9);
         },
         false, true},
    });
}

TEST_F(CompletionTest, ChainCompletion)
{
    auto Rodzaje = [](const TKontekstAnalizy& k) {
        QList<int> r;
        for (int i = 1; i <= k.IleSekcji; ++i)
            r << k.Sekcje[i].Rodzaj;
        return r;
    };
    auto Etykiety = [](const TKontekstAnalizy& k) {
        QStringList r;
        for (int i = 1; i <= k.IleSekcji; ++i)
            r << k.Sekcje[i].Etykieta;
        return r;
    };
    RunCases({
        {"heat pipe wraps the first coil",
         "analiza system lato rura_ciepla odzysk chlodnica nagrzewnica zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Rodzaje(k), (QList<int>{kOdzysk, kChlodnica, kChlodnica, kNagrzewnica, kNagrzewnica}));
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::Delta], 3);
             EXPECT_DOUBLE_EQ(k.Sekcje[4][Par::Delta], 3);
             EXPECT_TRUE(std::isnan(k.Sekcje[3][Par::Delta]));
             EXPECT_EQ(Etykiety(k), (QStringList{"HR", "CC", "CC2", "HC", "HC2"}));
             EXPECT_EQ(k.Sekcje[2].KodPrzemiany, QStringLiteral("CHLODZENIE"));
             EXPECT_EQ(k.Sekcje[4].KodPrzemiany, QStringLiteral("GRZANIE"));
             EXPECT_TRUE(k.RuraCieplaWstawiona);
             EXPECT_EQ(k.IleOdzyskow, 1);
         }},
        {"heat pipe without a coil inserts nothing",
         "analiza system lato rura_ciepla odzysk nagrzewnica zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Rodzaje(k), (QList<int>{kOdzysk, kNagrzewnica}));
             EXPECT_FALSE(k.RuraCieplaWstawiona);
         }},
        {"fans clause: fan after the mixing box, exhaust fan for the recovery",
         "analiza system lato wentylatory odzysk mieszanie chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Rodzaje(k), (QList<int>{kOdzysk, kMieszanie, kWentylator, kChlodnica}));
             EXPECT_DOUBLE_EQ(k.Sekcje[3][Par::Delta], 1);
             EXPECT_EQ(k.Sekcje[3].Etykieta, QStringLiteral("SF"));
             EXPECT_TRUE(k.WentylatorWywiewu);
             EXPECT_TRUE(k.WentylatorWywiewuDodany);
         }},
        {"fans clause figures go to the fan",
         "analiza system lato gwc chlodnica wentylatory dp=400 eta=60 zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Rodzaje(k), (QList<int>{kGwc, kWentylator, kChlodnica}));
             EXPECT_TRUE(std::isnan(k.Sekcje[2][Par::Delta]));
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::Dp], 400);
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::Sprawnosc], 60);
             EXPECT_FALSE(k.WentylatorWywiewu);  // no recovery
         }},
        {"no fans: no fan and no exhaust fan",
         "analiza system lato bez wentylatorow wentylatory odzysk chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Rodzaje(k), (QList<int>{kOdzysk, kChlodnica}));
             EXPECT_FALSE(k.WentylatorWywiewu);
         }},
        {"IP fans clause: 1.8 F, 1 K once converted",
         "analiza system lato wentylatory odzysk chlodnica zyski q=34120 mw=2 pomieszczenie t=75",
         [&](const TKontekstAnalizy& k) {
             ASSERT_EQ(k.Sekcje[2].Rodzaj, kWentylator);
             EXPECT_NEAR(k.Sekcje[2][Par::Delta], 1, 1e-12);
         },
         false, true},
        {"fresh-air minimum brings a mixing box after the recovery",
         "analiza system lato odzysk chlodnica swieze=800 zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Rodzaje(k), (QList<int>{kOdzysk, kMieszanie, kChlodnica}));
             EXPECT_EQ(k.Sekcje[2].Etykieta, QStringLiteral("MA"));
             EXPECT_TRUE(k.MaMieszanie);
             EXPECT_DOUBLE_EQ(k.VSwieze, 800);
         }},
        {"recovery figure above 100 %: clamped with a note",
         "analiza system lato odzysk=120 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_TRUE(HasNote(k, QStringLiteral("Sprawnosc/recyrkulacje poza zakresem 0-100% przycieto do granicy.")));
             EXPECT_DOUBLE_EQ(k.EtaOdzyskuUkladu, 1);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::EtaOdzysku], 1);
         }},
        {"figures of the last section that states them; a box's own figure stays in %",
         "analiza system lato odzysk=60/40 odzysk=70 mieszanie=30 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Etykiety(k), (QStringList{"HR", "HR2", "MA", "CC"}));
             EXPECT_DOUBLE_EQ(k.EtaOdzyskuUkladu, 0.7);
             EXPECT_DOUBLE_EQ(k.EtaWilgociUkladu, 0.4);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::EtaWilgoci], 0.4);
             EXPECT_DOUBLE_EQ(k.Recyrkulacja, 0.3);
             EXPECT_DOUBLE_EQ(k.Sekcje[3][Par::Recyrkulacja], 30);
             EXPECT_EQ(k.IleOdzyskow, 2);
             EXPECT_FALSE(k.UwagiAnalizy.contains(QStringLiteral("przycieto")));
         }},
        {"mixing degree from two figures",
         "analiza system lato odzysk mieszanie=80 chlodnica swieze=2000 zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.etaRecCap, 0.8);
             EXPECT_DOUBLE_EQ(k.Recyrkulacja, 0);
             EXPECT_TRUE(HasNote(
                 k, QStringLiteral("MIXING DEGREE FROM YOUR TWO FIGURES: \"swieze=2000 m3/h\" is the MINIMUM intake "
                                   "and \"mieszanie=80\" the recirculation CEILING (80% of the extract). The degree "
                                   "itself is iterated between those bounds - both hold at once and the tighter one "
                                   "decides. To force an EXACT percentage, drop \"swieze=\".")));
             const auto& log = assistant::LogAsystenta();
             EXPECT_TRUE(log.contains(qMakePair(
                 QStringLiteral("ANALIZA"),
                 QStringLiteral("swieze= jest MINIMUM czerpni, mieszanie=80% dziala jako SUFIT recyrkulacji "
                                "(etaRecCap), stopien miedzy tymi granicami dobiora iteracja"))));
         },
         true},
        {"one figure only: no ceiling", "analiza system lato mieszanie=80 chlodnica zyski q=10 mw=1 pomieszczenie t=24",
         [&](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.etaRecCap, 0);
             EXPECT_DOUBLE_EQ(k.Recyrkulacja, 0.8);
         }},
        {"requested supply temperature appends a heater",
         "analiza system lato odzysk chlodnica zyski q=10 mw=1 pomieszczenie t=24 nawiew t=30",
         [&](const TKontekstAnalizy& k) {
             EXPECT_EQ(Rodzaje(k), (QList<int>{kOdzysk, kChlodnica, kNagrzewnica}));
             EXPECT_DOUBLE_EQ(k.Sekcje[3][Par::T], 30);
             EXPECT_EQ(k.Sekcje[3].Etykieta, QStringLiteral("HC"));
         }},
        {"mixing box holds the room rh when nothing else controls humidity",
         "analiza system lato mieszanie nagrzewnica zyski q=10 mw=20 pomieszczenie t=28 rh=55 nawiew v=10000",
         [&](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::RhPom], 55);
             EXPECT_TRUE(HasNote(
                 k, QStringLiteral("ZALOZENIE: komora mieszania bez stopnia, a RH pomieszczenia zadane i zadna sekcja "
                                   "nie steruje wilgocia - udzial powietrza swiezego dobieram ITERACYJNIE pod te "
                                   "wilgotnosc (jak \"mieszanie rhpom=\"). Chcesz inaczej? Podaj \"mieszanie=<%>\".")));
         }},
        {"small moisture gains leave the mixing box alone",
         "analiza system lato mieszanie nagrzewnica zyski q=10 mw=1 pomieszczenie t=28 rh=55 nawiew v=10000",
         [&](const TKontekstAnalizy& k) { EXPECT_TRUE(std::isnan(k.Sekcje[1][Par::RhPom])); }},
    });
}

TEST_F(CompletionTest, WarningsOfThePreviousRunAreCleared)
{
    OstrzezeniaAnalizy = QStringLiteral("stare");
    Czytaj(QStringLiteral("analiza system lato chlodnica zyski q=10 mw=1 pomieszczenie t=24"));
    EXPECT_TRUE(OstrzezeniaAnalizy.isEmpty());
}

}  // namespace
