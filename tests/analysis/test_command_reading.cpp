// Reading an analysis command into the run context: gains and their owners,
// chilled water, airflows, season, fans, heat pipe, the supply chain, and the
// unit conversion of IP input and of degrees F written with SI selected.
#include "analysis/analyzer.h"

#include "analysis_fixture.h"
#include "physics/converters.h"

#include <cmath>
#include <functional>

using namespace analysis;

namespace {

using CommandReadingTest = AnalysisTest;

// ExampleCommand runs this text as it stands. The next test compares its result with an upper-case
// spelling of the same command, so the figures in both strings and in the checks have to change
// together.
const char* const kPrzyklad =
    "analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000";

// Calls AnalizaSystemuWKontekscie itself instead of going through Czytaj, because the return
// value, the rejection flag and the number of answers are checked as well as the context that the
// call fills.
TEST_F(CommandReadingTest, ExampleCommand)
{
    TKontekstAnalizy k;
    EXPECT_TRUE(AnalizaSystemuWKontekscie(QString::fromLatin1(kPrzyklad), k));
    EXPECT_FALSE(AnalizaOdrzucona);
    EXPECT_EQ(assistant::OdpowiedziAsystenta().size(), 1);  // the answer only
    EXPECT_DOUBLE_EQ(k.QZyski, 30);
    EXPECT_DOUBLE_EQ(k.MwZyski, 5);
    EXPECT_TRUE(k.ZyskiPodane);
    EXPECT_DOUBLE_EQ(k.VNawiew, 5000);
    // The airflow was typed, so it is not one for the run to choose. The case with only q and no
    // nawiew clause expects the opposite.
    EXPECT_FALSE(k.VNawiewDobierany);
    EXPECT_TRUE(k.Lato);
    EXPECT_DOUBLE_EQ(k.TPom, 24);
    EXPECT_DOUBLE_EQ(k.RhPomPodana, 50);
    EXPECT_NEAR(k.RhPomieszczenia, 0.417, 0.0005);  // a fraction: the room RH the solve reached
    EXPECT_TRUE(k.RhPomZnana);
    // Sections count from 1, so Sekcje[1] is the first one. ASSERT ends the test here when the
    // count is wrong, before a section that was not read gets examined.
    ASSERT_EQ(k.IleSekcji, 1);
    EXPECT_EQ(k.Sekcje[1].Rodzaj, kChlodnica);
    // The typed tsc is kept as it was given. The 9 checked next was never typed, so after a run a
    // section holds worked-out values beside the typed ones.
    EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TSc], 8);
    EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TChl], 9);  // an ADP-only coil at a stated airflow
}

// Case and Polish diacritics must be folded before any word is matched: "CHŁODNICA" has to start
// the same coil section as "chlodnica".
TEST_F(CommandReadingTest, CapitalsAndPolishLettersReadAsAscii)
{
    const TKontekstAnalizy a = Czytaj(QString::fromLatin1(kPrzyklad));
    const TKontekstAnalizy b = Czytaj(QStringLiteral(
        "ANALIZA SYSTEM LATO CHŁODNICA TSC=8 ZYSKI Q=30 MW=5 POMIESZCZENIE T=24 RH=50 NAWIEW V=5000"));
    // Comparing the stored command text shows that the folding happens in the text itself. The
    // checks below then show that the folded words and keys are still read.
    EXPECT_EQ(a.Komenda, b.Komenda);
    EXPECT_DOUBLE_EQ(b.QZyski, 30);
    ASSERT_EQ(b.IleSekcji, 1);
    EXPECT_EQ(b.Sekcje[1].Rodzaj, kChlodnica);
    EXPECT_DOUBLE_EQ(b.Sekcje[1][Par::TSc], 8);
}

// One row of the parser table. The check is a std::function because each lambda has its own type,
// and only a common wrapper lets them share one array.
struct Case {
    const char* name;
    const char* command;
    std::function<void(const TKontekstAnalizy&)> check;
};

// Runs one row. A fatal ASSERT inside a check returns from that lambda only, so the remaining rows
// still run, and the trace puts the row's name on each failure message.
void Sprawdz(const Case& c)
{
    SCOPED_TRACE(c.name);
    c.check(AnalysisTest::Czytaj(QString::fromUtf8(c.command)));
}

// NaN marks a figure that the command did not give. It needs its own test because NaN compares
// unequal to everything, itself included, so EXPECT_DOUBLE_EQ could never confirm it.
bool NaN(double v)
{
    return std::isnan(v);
}

// Each row is a separate command read into a fresh context, so rows can be added or reordered
// freely. The checks look at the context after the whole run, which is why some expect defaults,
// caps or derived values instead of typed ones.
TEST_F(CommandReadingTest, ParserCases)
{
    const Case cases[] = {
        {"bare q after a coil is the coil's",
         "analiza system lato chlodnica q=12 pomieszczenie t=24 rh=50 nawiew v=5000",
         [](const TKontekstAnalizy& k) {
             // With no zyski word, q goes to the coil before it and both gains stay NaN. That is
             // different from zero gains, which count as given.
             EXPECT_TRUE(NaN(k.QZyski));
             EXPECT_TRUE(NaN(k.MwZyski));
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::Q], 12);
         }},
        {"bare q after zyski is the room's",
         "analiza system lato chlodnica tsc=8 zyski cos q=12 mw=2 pomieszczenie t=24 rh=50 nawiew v=5000",
         [](const TKontekstAnalizy& k) {
             // The unknown word "cos" between zyski and its keys does not break the clause, and
             // the earlier coil does not claim this q.
             EXPECT_DOUBLE_EQ(k.QZyski, 12);
             EXPECT_DOUBLE_EQ(k.MwZyski, 2);
         }},
        {"only q gives zero moisture gains",
         "analiza system lato chlodnica zyski q=20 pomieszczenie t=24 rh=50",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.QZyski, 20);
             EXPECT_DOUBLE_EQ(k.MwZyski, 0.0001);  // zero moisture gains stand as 0.0001 kg/h for the slope
             EXPECT_TRUE(k.ZyskiPodane);
             // No nawiew clause, volume or air changes are given, so the supply airflow is left
             // for the run to choose.
             EXPECT_TRUE(k.VNawiewDobierany);
         }},
        {"only mw gives zero heat gains", "analiza system lato chlodnica zyski mw=3 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.QZyski, 0);
             EXPECT_DOUBLE_EQ(k.MwZyski, 3);
         }},
        {"chilled water supply and return", "analiza system lato woda=7/12 chlodnica pomieszczenie t=24 nawiew v=5000",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.TWodyZasilanie, 7);
             EXPECT_DOUBLE_EQ(k.TWodyPowrot, 12);
             // The water clause is cut from the command once it is read, so its figures cannot be
             // taken for something else later.
             EXPECT_FALSE(k.Komenda.contains(QStringLiteral("woda")));
         }},
        {"chilled water supply only", "analiza system lato woda=7 chlodnica pomieszczenie t=24 nawiew v=5000",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.TWodyZasilanie, 7);
             EXPECT_TRUE(NaN(k.TWodyPowrot));
         }},
        {"chilled water with comma decimals", "analiza system woda=6,5/12.5 chlodnica",
         [](const TKontekstAnalizy& k) {
             // Comma and point both work as the decimal sign, even within one pair. The slash
             // alone separates supply from return.
             EXPECT_DOUBLE_EQ(k.TWodyZasilanie, 6.5);
             EXPECT_DOUBLE_EQ(k.TWodyPowrot, 12.5);
         }},
        {"chilled water without figures", "analiza system woda= 7 chlodnica",
         [](const TKontekstAnalizy& k) {
             // The figure must follow the equals sign directly. After a space the 7 is not picked
             // up, and both temperatures stay unset.
             EXPECT_TRUE(NaN(k.TWodyZasilanie));
             EXPECT_TRUE(NaN(k.TWodyPowrot));
         }},
        {"airflow from volume and air changes",
         "analiza system lato mieszanie=80 chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 pomieszczenie t=20 "
         "rh=50 kubatura=5000 wymiany=20",
         [](const TKontekstAnalizy& k) {
             // Volume times air changes: 5000 * 20 = 100000. An airflow found this way counts as
             // given, so it is flagged as coming from air changes and not as one to be chosen.
             EXPECT_DOUBLE_EQ(k.VNawiew, 100000);
             EXPECT_TRUE(k.VZWymian);
             EXPECT_FALSE(k.VNawiewDobierany);
             ASSERT_EQ(k.IleSekcji, 3);
             // The recirculation share stays in percent, 80, whereas a recovery efficiency is
             // stored as a fraction, so odzysk=80 reads as 0.8.
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::Recyrkulacja], 80);
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::RhPom], 50);
         }},
        {"air changes by ach=", "analiza system chlodnica zyski q=20 mw=1 pomieszczenie t=20 kubatura 300 ach=4",
         [](const TKontekstAnalizy& k) { EXPECT_DOUBLE_EQ(k.VNawiew, 1200); }},
        {"extract as a share of the supply",
         "analiza system lato chlodnica zyski q=20 mw=1 pomieszczenie t=24 nawiew v=10000 wywiew v=7000 p=90",
         [](const TKontekstAnalizy& k) {
             // A percentage beats a typed extract flow: 90 % of 10000 gives 9000, and the v=7000
             // in the same clause has no effect.
             EXPECT_DOUBLE_EQ(k.PWywiew, 90);
             EXPECT_DOUBLE_EQ(k.VWywiew, 9000);
             EXPECT_TRUE(k.WywiewPodany);
         }},
        {"extract share above 500 ignored",
         "analiza system lato chlodnica zyski q=20 mw=1 pomieszczenie t=24 nawiew v=10000 wywiew p=600",
         [](const TKontekstAnalizy& k) {
             // A share out of range is dropped, not cut to the limit. With nothing else in the
             // clause the extract then counts as not given, although the word wywiew was written.
             EXPECT_DOUBLE_EQ(k.PWywiew, 0);
             EXPECT_DOUBLE_EQ(k.VWywiew, 10000);  // the extract follows the supply
             EXPECT_FALSE(k.WywiewPodany);
         }},
        {"heat pipe capped at 18 K", "analiza system lato rura ciepla dt=25 chlodnica pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.RuraCiepla);
             // The typed 25 is cut to the limit of 18, unlike the extract share above, which is
             // discarded when it is too large.
             EXPECT_DOUBLE_EQ(k.DtRuryCiepla, 18);
         }},
        {"heat pipe default 3 K", "analiza system lato heat pipe chlodnica pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             EXPECT_TRUE(k.RuraCiepla);
             EXPECT_DOUBLE_EQ(k.DtRuryCiepla, 3);
             ASSERT_EQ(k.IleSekcji, 3);  // its two halves wrap the coil
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::Delta], 3);
             // The coil sits between the halves as section 2, so a heat pipe shifts the index of
             // the coil and of whatever follows it.
             EXPECT_DOUBLE_EQ(k.Sekcje[3][Par::Delta], 3);
         }},
        {"SI room temperature read as degrees F",
         "analiza system lato chlodnica tsc=50 t=59 zyski q=20 mw=1 pomieszczenie t=75 rh=50",
         [](const TKontekstAnalizy& k) {
             // With SI selected, a room temperature of 75 is taken as Fahrenheit and the coil
             // temperatures are converted along with it: (75 - 32) / 1.8 = 23.889, (50 - 32) / 1.8
             // = 10 and (59 - 32) / 1.8 = 15.
             EXPECT_TRUE(k.StopnieF);
             EXPECT_NEAR(k.TPom, 23.889, 1e-3);
             // The figure as typed survives the conversion here. When IP is selected, the same
             // field holds the converted value instead.
             EXPECT_DOUBLE_EQ(k.TPomPodana, 75);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TSc], 10);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TChl], 15);
         }},
        {"SI room temperature of 44 stays C", "analiza system lato chlodnica pomieszczenie t=44",
         [](const TKontekstAnalizy& k) {
             // Marks the other side of the guess: 44 is hot for a room but still read as Celsius,
             // so no other temperature is converted either.
             EXPECT_FALSE(k.StopnieF);
             EXPECT_DOUBLE_EQ(k.TPom, 44);
         }},
        {"winter by zimie", "analiza system w zimie nagrzewnica pomieszczenie t=20",
         [](const TKontekstAnalizy& k) { EXPECT_FALSE(k.Lato); }},
        {"winter by winter", "analiza system winter nagrzewnica pomieszczenie t=20",
         [](const TKontekstAnalizy& k) { EXPECT_FALSE(k.Lato); }},
        {"winter by negative gains", "analiza system nagrzewnica zyski q=-20 mw=0 pomieszczenie t=20",
         [](const TKontekstAnalizy& k) {
             // No season word is present, so the sign of the heat gain decides. The rows that
             // follow show that a written lato outweighs both a negative gain and the word straty.
             EXPECT_FALSE(k.Lato);
             EXPECT_DOUBLE_EQ(k.QZyski, -20);
         }},
        {"negative gains with lato stay summer", "analiza system lato nagrzewnica zyski q=-20 pomieszczenie t=20",
         [](const TKontekstAnalizy& k) { EXPECT_TRUE(k.Lato); }},
        {"lato with straty stays summer", "analiza system lato straty nagrzewnica pomieszczenie t=20",
         [](const TKontekstAnalizy& k) { EXPECT_TRUE(k.Lato); }},
        {"straty alone is winter", "analiza system straty nagrzewnica pomieszczenie t=20",
         [](const TKontekstAnalizy& k) { EXPECT_FALSE(k.Lato); }},
        {"cold water is no winter", "analiza system zimna woda chlodnica pomieszczenie t=20",
         [](const TKontekstAnalizy& k) { EXPECT_TRUE(k.Lato); }},
        {"trial run", "analiza system probny chlodnica pomieszczenie t=20",
         [](const TKontekstAnalizy& k) { EXPECT_TRUE(k.Probny); }},
        {"fans clause and a fan section",
         "analiza system lato wentylatory dp=400 chlodnica wentylator dp=600 zyski q=20 mw=1 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             // The plural word describes the fans of the whole system and adds no section, while
             // the singular one places a fan in the chain. Their pressures, 400 and 600, must not
             // mix.
             EXPECT_TRUE(k.WentylatoryOpisane);
             EXPECT_DOUBLE_EQ(k.DpWentylatorow, 400);
             ASSERT_EQ(k.IleSekcji, 2);
             EXPECT_EQ(k.Sekcje[1].Rodzaj, kChlodnica);
             EXPECT_EQ(k.Sekcje[2].Rodzaj, kWentylator);
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::Dp], 600);
         }},
        {"fans clauses by word preference, the first read wins",
         "analiza system wentylatory dp=400 zyski q=1 mw=1 wentylatorami dp=500 dt=2 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             // The clause that comes second in the text wins, because wentylatorami is looked for
             // before wentylatory. The other clause must not turn into a fan section either, hence
             // the count of 0.
             EXPECT_DOUBLE_EQ(k.DpWentylatorow, 500);
             EXPECT_DOUBLE_EQ(k.DtWentylatorow, 2);
             EXPECT_EQ(k.IleSekcji, 0);
         }},
        {"no fans and an exhaust fan",
         "analiza system bez wentylatorow chlodnica wentylator wywiewny dt=1.5 dp=300 sprawnosc=60 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             // The refusal of fans does not cancel the exhaust fan that is described separately,
             // and the exhaust fan does not count as a supply section.
             EXPECT_TRUE(k.BezWentylatorow);
             EXPECT_TRUE(k.WentylatorWywiewu);
             EXPECT_DOUBLE_EQ(k.DtWentylatoraWywiewu, 1.5);
             EXPECT_DOUBLE_EQ(k.DpWentylatoraWywiewu, 300);
             EXPECT_DOUBLE_EQ(k.EtaWentylatoraWywiewu, 60);
             ASSERT_EQ(k.IleSekcji, 1);
             EXPECT_EQ(k.Sekcje[1].Rodzaj, kChlodnica);
         }},
        {"exhaust-side coils",
         "analiza system odzysk=70 wyw_chlodnica tsc=12 q=5 zraszanie_wywiew=90 chlodnica pomieszczenie t=24",
         [](const TKontekstAnalizy& k) {
             // Exhaust-side coils live in their own array, also counted from 1, and do not take up
             // places in the supply chain.
             ASSERT_EQ(k.IleSekcjiWywiewu, 2);
             EXPECT_EQ(k.SekcjeWywiewu[1].Rodzaj, kChlodnica);
             EXPECT_DOUBLE_EQ(k.SekcjeWywiewu[1].TSc, 12);
             EXPECT_DOUBLE_EQ(k.SekcjeWywiewu[1].Q, 5);
             EXPECT_EQ(k.SekcjeWywiewu[2].Rodzaj, kNawilzacz);
             // A figure written straight after the word, with no key of its own, goes into Liczba.
             EXPECT_DOUBLE_EQ(k.SekcjeWywiewu[2].Liczba, 90);
             ASSERT_EQ(k.IleSekcji, 2);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::EtaOdzysku], 0.7);
             // The supply coil has no q of its own. The 5 typed for the exhaust coil must not
             // reach it, although both words contain "chlodnica".
             EXPECT_TRUE(NaN(k.Sekcje[2][Par::Q]));
         }},
        {"at most 12 exhaust-side coils",
         "analiza system wyw_nagrzewnica t=1 wyw_nagrzewnica t=2 wyw_nagrzewnica t=3 wyw_nagrzewnica t=4 "
         "wyw_nagrzewnica t=5 wyw_nagrzewnica t=6 wyw_nagrzewnica t=7 wyw_nagrzewnica t=8 wyw_nagrzewnica t=9 "
         "wyw_nawilzacz x=5 wyw_nagrzewnica t=11 wyw_nagrzewnica t=12 wyw_nagrzewnica t=13 chlodnica "
         "pomieszczenie t=20",
         [](const TKontekstAnalizy& k) {
             EXPECT_EQ(k.IleSekcjiWywiewu, 12);
             EXPECT_EQ(k.SekcjeWywiewu[10].Rodzaj, kNawilzacz);
             EXPECT_DOUBLE_EQ(k.SekcjeWywiewu[10].X, 5);
             // The last place holds the twelfth coil written, so the cap keeps the first twelve in
             // order instead of overwriting earlier ones.
             EXPECT_DOUBLE_EQ(k.SekcjeWywiewu[12].T, 12);
             EXPECT_EQ(k.IleSekcji, 2);  // the 13th stays in the text, its "nagrzewnica" becomes a heater
             EXPECT_EQ(k.Sekcje[1].Rodzaj, kNagrzewnica);
         }},
        {"at most 24 sections",
         "analiza system nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica "
         "nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica "
         "nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica nagrzewnica "
         "nagrzewnica nagrzewnica t=30 pomieszczenie t=20",
         [](const TKontekstAnalizy& k) {
             EXPECT_EQ(k.IleSekcji, 24);
             // The t=30 belongs to the last heater word, which lies past the cap. It is lost with
             // that heater and does not slide back to section 24.
             EXPECT_TRUE(NaN(k.Sekcje[24][Par::T]));
         }},
        {"chain in air-flow order",
         "analiza system lato odzysk=80 chlodnica tsc=5 t=7 osuszacz x=6 chlodnica tsc=2 zyski q=7 mw=2 "
         "pomieszczenie t=10 rh=50",
         [](const TKontekstAnalizy& k) {
             ASSERT_EQ(k.IleSekcji, 4);
             // Listed in the order written. The array counts from 0 and the sections from 1, hence
             // the i - 1 below.
             const int rodzaje[] = {kOdzysk, kChlodnica, kOsuszacz, kChlodnica};
             for (int i = 1; i <= 4; ++i)
                 EXPECT_EQ(k.Sekcje[i].Rodzaj, rodzaje[i - 1]) << i;
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::EtaOdzysku], 0.8);
             // A single recovery figure covers heat only. Moisture recovery stays unset unless a
             // second figure follows a slash, as in odzysk 75/60.
             EXPECT_TRUE(NaN(k.Sekcje[1][Par::EtaWilgoci]));
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::TSc], 5);
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::TChl], 7);
             EXPECT_DOUBLE_EQ(k.Sekcje[3][Par::X], 6);
             EXPECT_FALSE(k.Sekcje[3].Kondensacyjny);
             EXPECT_DOUBLE_EQ(k.Sekcje[4][Par::TSc], 2);
             // The second coil keeps only its own keys: the t=7 of the first coil does not carry
             // over to it.
             EXPECT_TRUE(NaN(k.Sekcje[4][Par::TChl]));
         }},
        {"section keys by kind",
         "analiza system odzysk 75/60 nawilzacz para rh=45 mw=8 osuszanie kond udzial=30 kads=2 "
         "gwc eta=50 tgrunt=9 wentylator delta=1.2 eta=65 nagrzewnica nawiew t=30 pomieszczenie t=22",
         [](const TKontekstAnalizy& k) {
             ASSERT_EQ(k.IleSekcji, 6);
             // Only the recovery figures become fractions. The eta of the ground exchanger and of
             // the fan, and the udzial of the dryer, stay in percent below.
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::EtaOdzysku], 0.75);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::EtaWilgoci], 0.6);
             EXPECT_TRUE(k.Sekcje[2].Para);
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::Rh], 45);
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::Mw], 8);
             EXPECT_TRUE(k.Sekcje[3].Kondensacyjny);
             EXPECT_DOUBLE_EQ(k.Sekcje[3][Par::Udzial], 30);
             EXPECT_DOUBLE_EQ(k.Sekcje[3][Par::KAds], 2);
             EXPECT_DOUBLE_EQ(k.Sekcje[4][Par::Sprawnosc], 50);
             EXPECT_DOUBLE_EQ(k.Sekcje[4][Par::TGrunt], 9);
             EXPECT_DOUBLE_EQ(k.Sekcje[5][Par::Delta], 1.2);
             EXPECT_DOUBLE_EQ(k.Sekcje[5][Par::Sprawnosc], 65);
             EXPECT_DOUBLE_EQ(k.Sekcje[6][Par::T], 30);  // "nawiew" does not end a section clause
         }},
        {"removed phrases do not leave keys behind",
         "analiza system chlodnica rh wynikowe=50 pomieszczenie t=24 rh=55",
         [](const TKontekstAnalizy& k) {
             // The phrase goes together with its =50. If only the words were removed, the figure
             // could end up as the coil's own rh.
             EXPECT_TRUE(NaN(k.Sekcje[1][Par::RhChl]));
             // Here the field still holds the typed percentage, whereas after the solve in
             // ExampleCommand it holds a fraction.
             EXPECT_DOUBLE_EQ(k.RhPomieszczenia, 55);
         }},
        {"SHR from epsilon", "analiza system chlodnica nawiew v=3000 pomieszczenie t=25 epsilon=10000",
         [](const TKontekstAnalizy& k) { EXPECT_NEAR(k.SHR, 1 - (2501 + 1.84 * 25) / 10000, 1e-12); }},
        {"fresh air and minimum airflows", "analiza system chlodnica pomieszczenie t=24 swieze=2000 vmin=-5",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.VSwieze, 2000);
             // A negative minimum airflow is raised to 0 and not kept as typed.
             EXPECT_DOUBLE_EQ(k.VMin, 0);
         }},
        {"bare mw after a humidifier is the humidifier's",
         "analiza system lato zyski q=5 nawilzacz mw=8 pomieszczenie t=24 nawiew v=5000",
         [](const TKontekstAnalizy& k) {
             EXPECT_DOUBLE_EQ(k.QZyski, 5);
             EXPECT_DOUBLE_EQ(k.MwZyski, 0.0001);
             // The humidifier stands between zyski and mw, so the nearest owner takes the key. The
             // gains clause is left with q only and gets the small moisture value.
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::Mw], 8);
         }},
        {"heat pipe figure not above zero gives 3 K", "analiza system lato rura_ciepla dt=0 delta=5 chlodnica",
         [](const TKontekstAnalizy& k) { EXPECT_DOUBLE_EQ(k.DtRuryCiepla, 3); }},
        {"heat pipe delta when no dt", "analiza system lato rura_ciepla delta=5 chlodnica",
         [](const TKontekstAnalizy& k) { EXPECT_DOUBLE_EQ(k.DtRuryCiepla, 5); }},
        {"degrees F reach wet bulbs and section temperatures, not ground, exhaust side or differences",
         "analiza system lato gwc t=59 tgrunt=50 wyw_nagrzewnica t=86 nagrzewnica delta=9 zyski q=20 mw=1 "
         "pomieszczenie t=75 wbt=65",
         [](const TKontekstAnalizy& k) {
             // The room's 75 triggers the conversion, and the wet bulb follows: (65 - 32) / 1.8 =
             // 18.333. The section's t=59 becomes 15, while tgrunt, the exhaust coil's t and the
             // delta keep their typed figures.
             EXPECT_TRUE(k.StopnieF);
             EXPECT_NEAR(k.WbtPom, 18.333, 1e-3);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::T], 15);
             EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TGrunt], 50);
             EXPECT_DOUBLE_EQ(k.SekcjeWywiewu[1].T, 86);
             EXPECT_DOUBLE_EQ(k.Sekcje[2][Par::Delta], 9);
         }},
        {"coil wall floor", "analiza system chlodnica tsc=-40 pomieszczenie t=24",
         [](const TKontekstAnalizy& k) { EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TSc], -30); }},
    };
    for (const Case& c : cases)
        Sprawdz(c);
}

// The kind numbers run from 1 to 8 without gaps, and the word, label and code of each kind are
// looked up by that number. A new or renumbered kind has to be carried through this table and the
// loop at the end.
TEST_F(CommandReadingTest, SectionKindsWordsLabelsAndCodes)
{
    struct Row { int kind; const char* word; const char* label; const char* code; } rows[] = {
        {kOdzysk, "odzysk", "HR", "ODZYSK"},          {kMieszanie, "mieszanie", "MA", "MIESZANIE"},
        {kChlodnica, "chlodnica", "CC", "CHLODZENIE"}, {kNagrzewnica, "nagrzewnica", "HC", "GRZANIE"},
        {kNawilzacz, "nawilz", "HU", "NAWILZ_WODA"},   {kOsuszacz, "osusz", "DH", "OSUSZ_SORP"},
        {kWentylator, "wentylator", "SF", "WENTYLATOR"}, {kGwc, "gwc", "GWC", "GWC"},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(OpisRodzaju(r.kind).Slowo, r.word) << r.kind;
        EXPECT_STREQ(OpisRodzaju(r.kind).Etykieta, r.label) << r.kind;
        // The two flags choose the steam variant of a humidifier and the condensing variant of a
        // dryer. With both false, the codes are those for water and sorption.
        EXPECT_EQ(KodPrzemianyRodzaju(r.kind, false, false), QString::fromLatin1(r.code)) << r.kind;
    }
    EXPECT_EQ(KodPrzemianyRodzaju(kNawilzacz, true, false), QStringLiteral("NAWILZ_PARA"));
    EXPECT_EQ(KodPrzemianyRodzaju(kOsuszacz, false, true), QStringLiteral("OSUSZ_KOND"));
    // Numbers on either side of the valid range give an empty code instead of reading past the
    // table.
    EXPECT_TRUE(KodPrzemianyRodzaju(0, false, false).isEmpty());
    EXPECT_TRUE(KodPrzemianyRodzaju(9, false, false).isEmpty());

    // The words in a command start sections of their kinds, in the order written.
    const TKontekstAnalizy k = Czytaj(QStringLiteral(
        "analiza system gwc wentylator osuszanie nawilzanie nagrzewnica chlodnica mieszanie odzysk pomieszczenie t=24"));
    ASSERT_EQ(k.IleSekcji, 8);
    // The command names the kinds from last to first, so section 1 must be kind 8 and section 8
    // must be kind 1.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(k.Sekcje[i].Rodzaj, 9 - i) << i;
}

// Phrases become the one word the reader knows; what they introduce is read as that word's.
TEST_F(CommandReadingTest, SynonymsBecomeTheirWords)
{
    // The key tgrunt after each phrase shows that a section of the right kind was opened: it has
    // to land in section 1 and must not be listed among the unknown keys.
    for (const char* fraza : {"czerpnia gruntowa", "wymiennik gruntowy", "gruntowy wymiennik ciepla",
                              "gruntowy wymiennik", "ground heat exchanger", "earth tube"}) {
        const TKontekstAnalizy k = Czytaj(QStringLiteral("analiza system %1 tgrunt=8 chlodnica pomieszczenie t=24")
                                              .arg(QString::fromLatin1(fraza)));
        ASSERT_EQ(k.IleSekcji, 2) << fraza;
        EXPECT_EQ(k.Sekcje[1].Rodzaj, kGwc) << fraza;
        EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TGrunt], 8) << fraza;
        EXPECT_TRUE(k.NieznaneKlucze.isEmpty()) << fraza;
    }
    for (const char* fraza : {"rura ciepla", "rure ciepla", "heat pipe", "wrap-around", "wrap around",
                              "kolo pasywne", "passive wheel", "dual wheel"}) {
        const TKontekstAnalizy k =
            Czytaj(QStringLiteral("analiza system %1 dt=4 chlodnica pomieszczenie t=24").arg(QString::fromLatin1(fraza)));
        EXPECT_TRUE(k.RuraCiepla) << fraza;
        EXPECT_DOUBLE_EQ(k.DtRuryCiepla, 4) << fraza;
        EXPECT_EQ(k.IleSekcji, 3) << fraza;  // the pipe's halves wrap the coil
    }
    // Two of these phrases contain the word that opens a supply fan, so the phrase has to be
    // recognised before the single word. The section count of 1 proves it.
    for (const char* fraza : {"wentylator wywiewny", "wentylator wywiewu", "exhaust fan"}) {
        const TKontekstAnalizy k =
            Czytaj(QStringLiteral("analiza system chlodnica %1 dp=250 pomieszczenie t=24").arg(QString::fromLatin1(fraza)));
        EXPECT_TRUE(k.WentylatorWywiewu) << fraza;
        EXPECT_DOUBLE_EQ(k.DpWentylatoraWywiewu, 250) << fraza;
        EXPECT_EQ(k.IleSekcji, 1) << fraza;  // no supply fan
    }
    for (const char* fraza : {"rh wynikowe", "rh wynikowa", "wilgotnosc wynikowa", "resulting rh"}) {
        const TKontekstAnalizy k =
            Czytaj(QStringLiteral("analiza system chlodnica %1=60 pomieszczenie t=24").arg(QString::fromLatin1(fraza)));
        EXPECT_TRUE(NaN(k.Sekcje[1][Par::RhChl])) << fraza;
    }
}

// Every figure is chosen to come out round in SI: 3412 gives 1, 34120 gives 10, 22.04623 gives 10,
// 5885.8 gives 10000 and 42 gives 6.
TEST_F(CommandReadingTest, IpInputConvertedToSi)
{
    // The unit system has to be chosen before the command is read, since the conversion takes
    // place during reading.
    IP(true);
    const TKontekstAnalizy k = Czytaj(QStringLiteral(
        "analiza system lato rura_ciepla chlodnica tsc=50 q=3412 delta=9 nagrzewnica t=95 "
        "wentylator dp=1 osuszacz x=42 nawilzacz mw=2.204623 wyw_chlodnica tsc=41 q=6824 wyw_wentylator dp=2 dt=1.8 "
        "zyski q=34120 mw=22.04623 pomieszczenie t=75.2 rh=50 nawiew v=5885.8 kubatura=1000 swieze=588.58"));
    // With IP selected, degrees F are expected, so the guess made for SI input must stay off.
    // Otherwise 75.2 could be converted twice.
    EXPECT_FALSE(k.StopnieF);
    EXPECT_NEAR(k.TPom, 24, 1e-9);
    EXPECT_NEAR(k.TPomPodana, 24, 1e-9);
    EXPECT_NEAR(k.QZyski, 10, 1e-9);
    EXPECT_NEAR(k.MwZyski, 10, 1e-9);
    EXPECT_NEAR(k.VNawiew, 10000, 1e-6);
    EXPECT_NEAR(k.VSwieze, 1000, 1e-6);
    EXPECT_NEAR(k.Kubatura, 28.3168, 1e-9);
    EXPECT_NEAR(k.DtRuryCiepla, 3, 1e-12);  // 5.4 F default
    EXPECT_NEAR(k.DtWentylatoraWywiewu, 1, 1e-12);
    EXPECT_NEAR(k.DpWentylatoraWywiewu, 2 * 249.0889, 1e-9);
    // The fresh-air minimum brings a mixing box first; the heat pipe's halves wrap the coil.
    ASSERT_EQ(k.IleSekcji, 8);
    EXPECT_EQ(k.Sekcje[1].Rodzaj, kMieszanie);
    EXPECT_NEAR(k.Sekcje[2][Par::Delta], 3, 1e-12);
    EXPECT_NEAR(k.Sekcje[3][Par::TSc], 10, 1e-9);
    EXPECT_NEAR(k.Sekcje[3][Par::Q], 1, 1e-12);
    // A difference is only divided by 1.8, with no 32 taken off: 9 becomes 5. A temperature such
    // as t=95 loses the 32 first and becomes 35.
    EXPECT_NEAR(k.Sekcje[3][Par::Delta], 5, 1e-12);
    EXPECT_NEAR(k.Sekcje[4][Par::Delta], 3, 1e-12);
    EXPECT_NEAR(k.Sekcje[5][Par::T], 35, 1e-9);
    EXPECT_NEAR(k.Sekcje[6][Par::Dp], 249.0889, 1e-9);
    EXPECT_NEAR(k.Sekcje[7][Par::X], 6, 1e-12);
    EXPECT_NEAR(k.Sekcje[8][Par::Mw], 1, 1e-12);
    EXPECT_NEAR(k.SekcjeWywiewu[1].TSc, 5, 1e-9);
    EXPECT_NEAR(k.SekcjeWywiewu[1].Q, 2, 1e-12);
    EXPECT_DOUBLE_EQ(k.RhPomPodana, 50);  // percentages stay as they are
}

TEST_F(CommandReadingTest, IpCoilWallFloorAfterConversion)
{
    IP(true);
    const TKontekstAnalizy k = Czytaj(QStringLiteral("analiza system chlodnica tsc=-25 chlodnica tsc=-20 pomieszczenie t=75"));
    // The floor has to come after the conversion. Checked before it, -25 would pass as warmer than
    // -30 and then end up below the limit.
    EXPECT_DOUBLE_EQ(k.Sekcje[1][Par::TSc], -30);  // -25 F is -31.7 C
    // -20 F is about -28.9 C, above the floor, so it passes through unchanged apart from the
    // conversion.
    EXPECT_NEAR(k.Sekcje[2][Par::TSc], F2T(-20), 1e-12);
}

TEST_F(CommandReadingTest, IpAirflowFromCubicFeet)
{
    IP(true);
    const TKontekstAnalizy k =
        Czytaj(QStringLiteral("analiza system chlodnica zyski q=1 mw=1 pomieszczenie t=75 kubatura=6000 wymiany=6"));
    // The volume is in cubic feet and the changes are per hour, so 6000 * 6 / 60 = 600 cubic feet
    // per minute, which is then converted.
    EXPECT_NEAR(k.VNawiew, CFM2V(600), 1e-9);
}

// Runs one command with the last argument false and then true, and expects the same success and
// the same answers.
TEST_F(CommandReadingTest, FlagDoesNotChangeTheRun)
{
    assistant::OstatniePytanie = QStringLiteral("x");
    EXPECT_TRUE(AnalizaSystemu(QStringLiteral("analiza system chlodnica pomieszczenie t=250"), false));
    const QStringList a = assistant::OdpowiedziAsystenta();
    // The first answers are already copied into a. Clearing the session keeps them from being
    // counted again in the second list, which would make the comparison fail.
    assistant::WyczyscSesje();
    EXPECT_TRUE(AnalizaSystemu(QStringLiteral("analiza system chlodnica pomieszczenie t=250"), true));
    EXPECT_EQ(assistant::OdpowiedziAsystenta(), a);
}

}  // namespace
