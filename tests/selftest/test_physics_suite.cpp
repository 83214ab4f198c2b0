// The physics scenarios and the invariants on drawn states: the corpus and
// its reading rules, the summary-line values, both judges as tables of
// cases, and both suites on the program's engine (as the batch run runs them
// and, for the physics scenarios, as the menu starts them).
#include "suite_check.h"

#include "analysis/context.h"
#include "analysis/run_end.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"
#include "selftest/batch_mode.h"
#include "selftest/drawn_invariants.h"
#include "selftest/physics_corpus.h"
#include "selftest/report.h"
#include "selftest/test_trace.h"
#include "selftest/ui/physics_suite.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

// Tests the physics scenarios from the corpus text up to full runs on the engine. Table tests
// cover the line rules, the values read from a summary line, the judge of a trial sizing and the
// invariants of a drawn process. The suite tests then run TestFizyki and TestStanowNarysowanych
// and read their reports, with trace, progress and message hooks recording what happened on the
// way. The runs share global flags, the assistant's session and the trace listener, so these are
// reset around them. PrintTo stands in QString's own namespace because GoogleTest finds it by
// argument-dependent lookup.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using namespace selftest;

QString L(const char* s) { return QString::fromUtf8(s); }

// ---------------------------------------------------------------- corpus

TEST(KorpusFizyki, WbudowanyMa42LinieI30ScenariuszyWKolejnosci)
{
    const QStringList& k = DomyslnyKorpusFizyki();
    // Fatal, because the quotes below index up to k[41].
    ASSERT_EQ(k.size(), 42);
    // The other 12 of the 42 lines are headings, remarks and the mode line; none of them counts as
    // a scenario.
    EXPECT_EQ(LiczbaScenariuszyFizyki(k), 30);
    // Every line that is no comment is an analysis the suite runs.
    for (const QString& l : k)
        EXPECT_NE(RodzajLiniiKorpusu(l), TLiniaKorpusu::NieAnaliza) << l.toStdString();
    // nr is the zero-based position in the list. The quotes pin the headings, the mode line and
    // lines at the edges of the groups, so a scenario inserted or moved shifts at least one of
    // them.
    const struct {
        int nr;
        const char* linia;
    } cytaty[] = {
        {0, "# TEST FIZYKI VY-GRAF - scenariusze doboru ukladu."},
        {1, "# Kazda linia to komenda analizy; liczona w pamieci (probnie), NIC nie jest rysowane."},
        {2, "# Program sprawdza: brak NAN, brak flag fizycznych, KIERUNEK bilansu ciepla i wilgoci, RH."},
        {3, "# Linie z # sa pomijane. Mozesz dopisywac wlasne przypadki."},
        {4, "# --- ZIMA: straty ciepla -> nawiew MUSI byc cieplejszy od pomieszczenia ---"},
        {5, "analiza system zima odzysk=50 nagrzewnica nawiew v=28000 zyski q=-50 mw=0 pomieszczenie t=16 rh=50"},
        {10, "analiza system zima odzysk=80 nagrzewnica nawilzacz woda zyski q=-100 mw=2 pomieszczenie t=22 rh=45"},
        {11, "# --- LATO: zyski ciepla -> nawiew MUSI byc chlodniejszy od pomieszczenia ---"},
        {12, "analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24 rh=50"},
        {16, "analiza system lato odzysk=80 chlodnica tsc=5 t=7 osuszacz x=6 chlodnica tsc=2 zyski q=7 mw=2 pomieszczenie "
             "t=10 rh=50"},
        {17, "# --- PRZYPADKI SKRAJNE I NIETYPOWE ---"},
        {20, "analiza system lato odzysk=90 chlodnica tsc=10 zyski q=50 mw=8 pomieszczenie t=26 rh=60"},
        {22, "analiza system lato mieszanie=100 chlodnica tsc=7 zyski q=10 mw=1 pomieszczenie t=24 rh=50"},
        {23, "# --- ZAPYTANIA BLEDNE, SPRZECZNE I NIECHLUJNE ---"},
        {24, "# Tu NIE chodzi o to, by wynik byl \"ladny\" - program ma NIE WYWALIC SIE, NIE dac NAN"},
        {25, "# i nie udawac, ze policzyl cos niemozliwego. Naruszenia fizyki maja byc zglaszane flaga,"},
        {26, "# wiec flagi i niedowiezione RH sa tu tylko INFORMACJA, nie bledem."},
        {27, "#TRYB=ODPORNOSC"},
        {28, "analiza system zima nagrzewnica t=5 zyski q=-50 mw=0 pomieszczenie t=24 rh=50"},
        {38, "analiza system lato odzysk=50 chlodnica tsc=7 zyski q=30 mw=0 pomieszczenie t=24 rh=101"},
        {41, "analiza system zima nawilzacz woda zyski q=-40 mw=0 pomieszczenie t=20 rh=60"},
    };
    for (const auto& c : cytaty) EXPECT_EQ(k[c.nr], L(c.linia)) << c.nr;
    // Six winter, five summer, five edge scenarios before the robustness line, fourteen after it.
    EXPECT_EQ(LiczbaScenariuszyFizyki(k.mid(0, 11)), 6);
    // Each slice starts at its heading, which is not counted: six lines from 11 hold five
    // scenarios. The groups make 6 + 5 + 5 + 14 = 30, the total above.
    EXPECT_EQ(LiczbaScenariuszyFizyki(k.mid(11, 6)), 5);
    EXPECT_EQ(LiczbaScenariuszyFizyki(k.mid(17, 6)), 5);
    // Starts just behind "#TRYB=ODPORNOSC" at 27, so these fourteen are the ones judged under the
    // looser robustness rules.
    EXPECT_EQ(LiczbaScenariuszyFizyki(k.mid(28)), 14);
}

TEST(KorpusFizyki, RodzajeLinii)
{
    // Blanks at the ends and letter case do not matter. A mode line has to match whole, otherwise
    // it is an ordinary remark and the mode stays as it was. A scenario has to begin with the
    // analysis command; "dobierz system analiza system" only contains it and is turned away.
    const struct {
        const char* linia;
        TLiniaKorpusu rodzaj;
    } przypadki[] = {
        {"", TLiniaKorpusu::Pomin},
        {"   ", TLiniaKorpusu::Pomin},
        {"# analiza system lato", TLiniaKorpusu::Pomin},
        {"  #tryb=odpornosc  ", TLiniaKorpusu::TrybOdpornosci},
        {"#TRYB=NORMALNY", TLiniaKorpusu::TrybNormalny},
        {"#TRYB=ODPORNOSC teraz", TLiniaKorpusu::Pomin},  // the whole line or nothing
        {"  ANALIZA SYSTEM lato zyski q=1", TLiniaKorpusu::Scenariusz},
        {"analiza centrali zima zyski q=-5", TLiniaKorpusu::Scenariusz},
        // Lines of any other command are never run: the file is anyone's to edit.
        {"zapisz projekt jako x", TLiniaKorpusu::NieAnaliza},
        {"wyczysc wykres", TLiniaKorpusu::NieAnaliza},
        {"cmd=delete_all", TLiniaKorpusu::NieAnaliza},
        {"dobierz system analiza system", TLiniaKorpusu::NieAnaliza},
    };
    for (const auto& p : przypadki) EXPECT_EQ(RodzajLiniiKorpusu(L(p.linia)), p.rodzaj) << p.linia;
}

TEST(KorpusFizyki, LinieTekstuIKomendaProbna)
{
    // The byte-order mark goes, LF and CR LF both end a line, and an empty line inside the text is
    // kept as an empty entry. The closing break adds no entry, so five breaks or marks leave
    // exactly a, b, "" and c.
    EXPECT_EQ(LinieKorpusuFizyki(QString(QChar(0xFEFF)) + L("a\r\nb\n\r\nc\r\n")), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(LinieKorpusuFizyki(L("a")), QStringList{"a"});
    // A null text gives no lines at all, not one empty line.
    EXPECT_TRUE(LinieKorpusuFizyki(QString()).isEmpty());

    // The trial word is appended only if it is not there yet, in any case and at any place in the
    // command. Without it the sizing would not be a trial and could draw on the chart.
    const struct {
        const char* linia;
        const char* komenda;
    } przypadki[] = {
        {"analiza system lato zyski q=1", "analiza system lato zyski q=1 probny"},
        {"analiza system lato zyski q=1 PROBNY", "analiza system lato zyski q=1 PROBNY"},
        {"analiza system Probny lato", "analiza system Probny lato"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(KomendaProbna(L(p.linia)), L(p.komenda));
}

TEST(KorpusFizyki, WartoscZPodsumowania)
{
    // A value counts only if its key follows a blank, "=" touches the number, and the whole text
    // up to the next blank is one number. Comma and dot both serve as the decimal mark. So "1,2,3"
    // and a lone "-" give NaN, and tnaw_c is not found inside tnaw_c_min.
    const struct {
        const char* linia;
        const char* klucz;
        double wartosc;  // NaN: none
    } przypadki[] = {
        {"x tnaw_c=21,5 y", "tnaw_c", 21.5},
        {"x tnaw_c=21.5", "tnaw_c", 21.5},
        {"sezon=zima zyski_q_kw=-50,0 flagi=brak", "zyski_q_kw", -50},
        {"a tnaw_c_min=3 tnaw_c=7", "tnaw_c", 7},  // the key whole, not a longer one
        {"x tnaw_c=21,5", "tpom_c", NAN},
        {"tnaw_c=21,5", "tnaw_c", NAN},  // no blank before the key
        {"x tnaw_c=NAN", "tnaw_c", NAN},
        {"x tnaw_c= 5", "tnaw_c", NAN},
        {"x tnaw_c=1,2,3", "tnaw_c", NAN},
        {"x tnaw_c=-", "tnaw_c", NAN},
    };
    for (const auto& p : przypadki) {
        const double v = WartoscZPodsumowania(L(p.linia), L(p.klucz));
        // NaN equals nothing, itself included, so the rows without a value need isnan in place of
        // a comparison.
        if (std::isnan(p.wartosc))
            EXPECT_TRUE(std::isnan(v)) << p.linia << " -> " << v;
        else
            EXPECT_DOUBLE_EQ(v, p.wartosc) << p.linia;
    }
}

// ---------------------------------------------------------------- judge of a trial sizing

// A summary line of the engine's shape with the values that matter here.
QString Podsumowanie(const char* tpom, const char* tnaw, const char* q, const char* xpom = "8,00",
                     const char* xnaw = "7,00", const char* mw = "0,0", const char* reszta = "sekcje=HR,CC flagi=brak")
{
    // The values come in as text, so a row can set the decimal comma exactly as the judge will
    // quote it, or put "nan" in place of a number. There is no rh_cel_pct here, so these rows set
    // no RH target. The defaults have no moisture load and no flags, which leaves the temperatures
    // and q to decide.
    return QStringLiteral("sezon=lato vn_m3h=5000 swieze_m3h=5000 recyrkulacja_pct=0 tpom_c=") + L(tpom) +
           QStringLiteral(" xpom_gkg=") + L(xpom) + QStringLiteral(" rh_uzyskane_pct=50 tnaw_c=") + L(tnaw) +
           QStringLiteral(" xnaw_gkg=") + L(xnaw) + QStringLiteral(" zyski_q_kw=") + L(q) + QStringLiteral(" zyski_mw_kgh=") +
           L(mw) + u' ' + L(reszta);
}

QString PodsumowanieRH(const char* cel, const char* uzyskane, const char* sekcje)
{
    // Here the directions are already right: supply 30 over a room at 20 with a loss of 50 kW, and
    // equal moisture with no moisture load. With no flags either, only the RH and the sections can
    // bring a finding.
    return QStringLiteral("sezon=zima tpom_c=20,0 xpom_gkg=5,00 rh_uzyskane_pct=") + L(uzyskane) +
           QStringLiteral(" rh_cel_pct=") + L(cel) +
           QStringLiteral(" tnaw_c=30,0 xnaw_gkg=5,00 zyski_q_kw=-50,0 zyski_mw_kgh=0,0 sekcje=") + L(sekcje) +
           QStringLiteral(" flagi=brak");
}

// For RH a miss of 2 points passes and one of 5 does not. The miss is an error when the system has
// a section for that direction, HU when too dry or CC when too humid, and only information when it
// has none. A t= given to a section before "pomieszczenie" also turns it into information, since
// that outlet is fixed; the room's own t= does not.
TEST(SedziaFizyki, Tabela)
{
    // Longer than 150 characters on purpose: both refusal rows expect the text cut there, as an
    // error in normal mode and as information in robustness mode.
    const QString dlugaOdmowa = QStringLiteral("Ta liczba jest poza zakresem, w ktorym psychrometria ma sens, wiec NIC nie "
                                               "policzylem: rh=101 (0..100 %). Popraw ja i powtorz polecenie. Dalszy tekst, "
                                               "ktory nie miesci sie w 150 znakach.");
    // Has a humidifier and no t= ahead of "pomieszczenie", so in the RH rows it is the command of
    // a system free to control its humidity.
    const QString komenda = QStringLiteral("analiza system zima nagrzewnica nawilzacz para zyski q=-50 mw=0 pomieszczenie t=20 rh=50");
    // The pairs of rows mark the limits. The supply has to differ from the room by more than 0.2
    // K: 23,8 against 24,0 fails and 23,7 passes. For moisture 0.01 g/kg the wrong way is
    // tolerated and 0.02 is not. A load of 0.4 kW is too small to have a direction. Robustness
    // mode still fails on NaN and on silence.
    const struct {
        const char* nazwa;
        QString podsumowanie;
        bool odpornosc;
        QString komenda;
        std::function<void(TWejscieOcenyFizyki&)> stan;  // the flags the run left
        QString blad;
        QStringList info;
    } przypadki[] = {
        {"lato: nawiew 0,1 K ponizej pomieszczenia", Podsumowanie("24,0", "23,9", "30,0"), false, komenda, {},
         "ZYSKI ciepla, a nawiew NIE jest chlodniejszy od pomieszczenia (tnaw=23,9, tpom=24,0); ", {}},
        {"lato: 0,2 K to jeszcze za malo", Podsumowanie("24,0", "23,8", "30,0"), false, komenda, {},
         "ZYSKI ciepla, a nawiew NIE jest chlodniejszy od pomieszczenia (tnaw=23,8, tpom=24,0); ", {}},
        {"lato: 0,3 K ponizej", Podsumowanie("24,0", "23,7", "30,0"), false, komenda, {}, "", {}},
        {"zima: nawiew 0,2 K powyzej przy stratach", Podsumowanie("20,0", "20,2", "-50,0"), false, komenda, {},
         "STRATY ciepla, a nawiew NIE jest cieplejszy od pomieszczenia (tnaw=20,2, tpom=20,0); ", {}},
        {"zima: 0,3 K powyzej", Podsumowanie("20,0", "20,3", "-50,0"), false, komenda, {}, "", {}},
        {"obciazenie ponizej 0,5 kW nie ma kierunku", Podsumowanie("20,0", "20,0", "0,4"), false, komenda, {}, "", {}},
        {"zyski wilgoci: nawiew 0,01 g/kg wilgotniejszy", Podsumowanie("24,0", "18,0", "30,0", "8,00", "8,01", "2,0"),
         false, komenda, {}, "", {}},
        {"zyski wilgoci: 0,02 g/kg wilgotniejszy", Podsumowanie("24,0", "18,0", "30,0", "8,00", "8,02", "2,0"), false,
         komenda, {}, "ZYSKI wilgoci, a nawiew nie jest suchszy od pomieszczenia; ", {}},
        {"straty wilgoci: nawiew 0,01 g/kg suchszy", Podsumowanie("24,0", "18,0", "30,0", "8,00", "7,99", "-2,0"), false,
         komenda, {}, "", {}},
        {"straty wilgoci: 0,02 g/kg suchszy", Podsumowanie("24,0", "18,0", "30,0", "8,00", "7,98", "-2,0"), false,
         komenda, {}, "STRATY wilgoci, a nawiew nie jest wilgotniejszy od pomieszczenia; ", {}},
        {"=nan w linii", Podsumowanie("24,0", "nan", "30,0"), false, komenda, {}, "NAN w wyniku; ", {}},
        {"=nan w odpornosci", Podsumowanie("24,0", "nan", "30,0"), true, komenda, {}, "NAN w wyniku; ", {}},
        {"flagi", Podsumowanie("24,0", "18,0", "30,0", "8,00", "7,00", "0,0", "sekcje=CC flagi=CC:PONIZEJ_5GKG"), false,
         komenda, {}, "flagi fizyczne: CC:PONIZEJ_5GKG; ", {}},
        {"flagi w odpornosci", Podsumowanie("24,0", "18,0", "30,0", "8,00", "7,00", "0,0", "sekcje=CC flagi=CC:PONIZEJ_5GKG"),
         true, komenda, {}, "", {"[INFO] zgloszone naruszenia: CC:PONIZEJ_5GKG"}},
        {"ustalenia po kolei", Podsumowanie("24,0", "24,0", "30,0", "8,00", "7,00", "0,0", "sekcje=CC flagi=CC:PONIZEJ_5GKG"),
         false, komenda,
         [](TWejscieOcenyFizyki& w) {
             // Adds a second finding to a row that already has a flag and a wrong direction. All
             // three are reported in one text in a fixed order: flags, guard, direction.
             w.StraznikBilansu = true;
             w.OpisStraznika = QStringLiteral("wymagana temperatura nawiewu = 17,5 C (lancuch dal 24 C)");
         },
         "flagi fizyczne: CC:PONIZEJ_5GKG; straznik bilansu: wymagana temperatura nawiewu = 17,5 C (lancuch dal 24 C); "
         "ZYSKI ciepla, a nawiew NIE jest chlodniejszy od pomieszczenia (tnaw=24,0, tpom=24,0); ",
         {}},
        {"nawilzacz przy nasyceniu", Podsumowanie("20,0", "30,0", "-50,0"), false, komenda,
         [](TWejscieOcenyFizyki& w) {
             w.NawilzaczNasycony = true;
             // Printed with one decimal and a comma: 12.34 becomes 12,3 here, and 8.06 becomes 8,1
             // in the robustness row.
             w.TMinNawilzacza = 12.34;
         },
         "nawilzacz parowy przy NASYCENIU - zadane X nieosiagalne bez podgrzania do 12,3 C przed nawilzaczem; ", {}},
        {"odpornosc: straznik i nasycenie to informacja", Podsumowanie("20,0", "10,0", "-50,0"), true, komenda,
         [](TWejscieOcenyFizyki& w) {
             // With a loss of 50 kW the supply of this row is 10 against a room at 20, which is
             // the wrong direction. Robustness mode passes over that and lists the guard and the
             // saturation as information only.
             w.StraznikBilansu = true;
             w.OpisStraznika = QStringLiteral("opis");
             w.NawilzaczNasycony = true;
             w.TMinNawilzacza = 8.06;
         },
         "", {"[INFO] straznik bilansu zadzialal: opis", "[INFO] nawilzacz przy nasyceniu, min. 8,1 C"}},
        {"odmowa w odpornosci", QString(), true, komenda, [&](TWejscieOcenyFizyki& w) { w.Odpowiedz = dlugaOdmowa; }, "",
         {QStringLiteral("[INFO] odmowa z podpowiedzia: ") + dlugaOdmowa.left(150)}},
        {"odmowa w trybie normalnym", QString(), false, komenda, [&](TWejscieOcenyFizyki& w) { w.Odpowiedz = dlugaOdmowa; },
         QStringLiteral("analiza odmowila: ") + dlugaOdmowa.left(150), {}},
        {"cisza", QString(), true, komenda, [](TWejscieOcenyFizyki& w) { w.Odpowiedz = QStringLiteral("  "); },
         "brak wyniku I brak komunikatu (program zamilkl)", {}},
        {"cisza w trybie normalnym", QString(), false, komenda, {}, "brak wyniku I brak komunikatu (program zamilkl)", {}},
        {"RH chybione o 5, wylot sekcji ustalony", PodsumowanieRH("50", "45", "HR,HC,HU"), false,
         QStringLiteral("analiza system zima chlodnica t=14 nagrzewnica nawilzacz para zyski q=-50 pomieszczenie t=20 rh=50 probny"),
         {}, "", {"[INFO] RH 45% wobec celu 50% - uklad nie ma czym tego wyrownac (HR,HC,HU flagi=brak)"}},
        {"RH chybione o 5, jest nawilzacz", PodsumowanieRH("50", "45", "HR,HC,HU"), false, komenda, {},
         "RH pomieszczenia 45% zamiast 50% (uklad MA czym sterowac); ", {}},
        {"t= tylko w pomieszczeniu nie ustala sekcji", PodsumowanieRH("50", "45", "HC,SU"), false,
         QStringLiteral("analiza system zima nagrzewnica nawilzacz pomieszczenie t=20 rh=50"), {},
         "RH pomieszczenia 45% zamiast 50% (uklad MA czym sterowac); ", {}},
        {"RH za wysokie, jest osuszanie", PodsumowanieRH("50", "58", "CC,HC"), false, komenda, {},
         "RH pomieszczenia 58% zamiast 50% (uklad MA czym sterowac); ", {}},
        {"RH za niskie bez nawilzacza", PodsumowanieRH("50", "30", "HR,HC"), false, komenda, {}, "",
         {"[INFO] RH 30% wobec celu 50% - uklad nie ma czym tego wyrownac (HR,HC flagi=brak)"}},
        {"RH o 2 punkty to jeszcze trafienie", PodsumowanieRH("50", "48", "HR,HC,HU"), false, komenda, {}, "", {}},
        {"odpornosc nie ocenia kierunku ani RH", PodsumowanieRH("50", "30", "HU"), true, komenda, {}, "", {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TWejscieOcenyFizyki w;
        w.Podsumowanie = p.podsumowanie;
        w.Odpornosc = p.odpornosc;
        w.Komenda = p.komenda;
        // Most rows leave stan empty, and calling an empty std::function throws. It runs after the
        // common fields are set, so a row may override them.
        if (p.stan) p.stan(w);
        const TOcenaFizyki o = OcenScenariuszFizyki(w);
        // Both results are compared whole, which makes wording and order of the findings part of
        // the contract. An empty Blad means the scenario passed.
        EXPECT_EQ(o.Blad, p.blad);
        EXPECT_EQ(o.Info, p.info);
    }
}

TEST(SedziaFizyki, LinieScenariusza)
{
    // The summary "s" is passed in but not expected back: a passed scenario prints its verdict
    // alone.
    EXPECT_EQ(LinieScenariuszaFizyki(QStringLiteral("analiza a"), {}, QStringLiteral("s")),
              QStringList{QStringLiteral("[OK]   analiza a")});
    // Information comes before the verdict line of its scenario, for passed and failed ones alike.
    EXPECT_EQ(LinieScenariuszaFizyki(QStringLiteral("analiza a"), {QString(), {QStringLiteral("[INFO] i")}}, QString()),
              (QStringList{"[INFO] i", "[OK]   analiza a"}));
    EXPECT_EQ(LinieScenariuszaFizyki(QStringLiteral("analiza a"), {QStringLiteral("b; "), {QStringLiteral("[INFO] i")}},
                                     QStringLiteral("sezon=lato")),
              (QStringList{"[INFO] i", "[BLAD] analiza a", "       b; ", "       wynik: sezon=lato"}));
    // With a refusal there is no summary, and then the "wynik:" line is left out and not printed
    // empty.
    EXPECT_EQ(LinieScenariuszaFizyki(QStringLiteral("analiza a"), {QStringLiteral("analiza odmowila: x"), {}}, QString()),
              (QStringList{"[BLAD] analiza a", "       analiza odmowila: x"}));
}

// ---------------------------------------------------------------- invariants on drawn states

constexpr double kP = 101325;

// A state at t of the enthalpy h [kJ/kg] and x [kg/kg].
TStanNarysowany ZEntalpii(double h, double x) { return {temperatura_z_entalpii(h, x), x}; }
// A state at t of the relative humidity fi.
TStanNarysowany ZWilgotnosci(double t, double fi) { return {t, wilgoc_x(fi, cisnienie_nasycenia(t), kP)}; }

TEST(NiezmiennikiNarysowane, ParyPunktow)
{
    const TStanNarysowany a{20, 0.005};  // h = 32.789 kJ/kg
    // A process with a rule of its own counts two invariants, that rule and saturation. Cooling
    // has no such rule, so it counts one and sets bezWlasnego. Each broken invariant lowers
    // spelnione by one and adds one text to bledy.
    const struct {
        const char* nazwa;
        const char* kod;
        TStanNarysowany p1, p2;
        bool odpornosc;
        int niezmienniki, spelnione;
        bool bezWlasnego;
        QStringList bledy;
    } przypadki[] = {
        {"nagrzewnica 0,01 g/kg w bok", "GRZANIE", a, {30, 0.00501}, false, 2, 1, false,
         {"nagrzewnica ZMIENIA X (linia ukosna): 5,000 -> 5,010 g/kg"}},
        {"nagrzewnica 0,004 g/kg w bok", "GRZANIE", a, {30, 0.005004}, false, 2, 2, false, {}},
        // 20 C, 5 -> 8 g/kg: the start's 32.789 kJ/kg plus 0.003 x 2676 is 40.817 kJ/kg.
        {"nawilzacz parowy 0,03 kJ/kg nad entalpia pary", "NAWILZ_PARA", a, ZEntalpii(40.817 + 0.03, 0.008), false, 2, 2,
         false, {}},
        {"nawilzacz parowy 0,03 kJ/kg pod entalpia pary", "NAWILZ_PARA", a, ZEntalpii(40.817 - 0.03, 0.008), false, 2, 2,
         false, {}},
        {"nawilzacz parowy izotermiczny za malo niesie", "NAWILZ_PARA", a, {20, 0.008}, false, 2, 1, false,
         {"nawilzacz parowy nie niesie entalpii pary: h2=40,402, oczekiwane 40,817 kJ/kg  (dt=0,000 K)"}},
        {"nawilzacz wodny adiabatyczny", "NAWILZ_WODA", a, ZEntalpii(32.789 + 0.03, 0.006), false, 2, 2, false, {}},
        {"nawilzacz wodny z entalpia", "NAWILZ_WODA", a, ZEntalpii(32.889, 0.006), false, 2, 1, false,
         {"nawilzacz wodny NIE jest adiabatyczny: h 32,789 -> 32,889 kJ/kg"}},
        {"osuszacz suszy", "OSUSZ_KOND", {20, 0.008}, {12, 0.006}, false, 2, 2, false, {}},
        {"osuszacz podnosi x", "OSUSZ_SORP", a, {40, 0.00501}, false, 2, 1, false, {"osuszacz PODNOSI wilgotnosc"}},
        {"wentylator grzeje o 0,5 K", "WENTYLATOR", a, {20.5, 0.005}, false, 2, 2, false, {}},
        {"wentylator chlodzi o 0,002 K", "WENTYLATOR", a, {19.998, 0.005}, false, 2, 1, false, {"wentylator CHLODZI"}},
        {"wentylator zmienia x", "WENTYLATOR", a, {21, 0.0051}, false, 2, 1, false, {"wentylator zmienia X"}},
        {"chlodnica: tylko nasycenie", "CHLODZENIE", {26, 0.011}, {14, 0.0095}, false, 1, 1, true, {}},
        {"RH 1,0004", "CHLODZENIE", {26, 0.011}, ZWilgotnosci(14, 1.0004), false, 1, 1, true, {}},
        {"RH 1,0006", "CHLODZENIE", {26, 0.011}, ZWilgotnosci(14, 1.0006), false, 1, 0, true,
         {"stan PONAD krzywa nasycenia: RH=100,06 %"}},
        {"odpornosc: nagrzewnica zmienia x", "GRZANIE", a, {30, 0.006}, true, 2, 2, false, {}},
        {"odpornosc: nasycenie nadal badane", "GRZANIE", a, ZWilgotnosci(5, 1.2), true, 2, 1, false,
         {"stan PONAD krzywa nasycenia: RH=120,00 %"}},
    };
    // The rows enclose the tolerances. A drift of x by 0.004 g/kg passes and 0.01 fails; an
    // enthalpy off by 0.03 kJ/kg passes and 0.1 fails; RH 1.0004 passes and 1.0006 fails. In
    // robustness mode the heater going from 5 to 6 g/kg is counted as met, but a state above
    // saturation still fails.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The pressure must be the one ZWilgotnosci used to build the states. RH depends on it,
        // and with another value 1.0006 would not come back as 100,06 %.
        const TOcenaPrzemianyNarysowanej o = OcenPrzemianeNarysowana(L(p.kod), p.p1, p.p2, p.odpornosc, kP);
        EXPECT_EQ(o.Niezmienniki, p.niezmienniki);
        EXPECT_EQ(o.Spelnione, p.spelnione);
        EXPECT_EQ(o.BezWlasnego, p.bezWlasnego);
        EXPECT_EQ(o.Bledy, p.bledy);
    }
}

TEST(NiezmiennikiNarysowane, ScenariuszIWpisBledu)
{
    EXPECT_EQ(ScenariuszNaWykres(QStringLiteral("analiza system lato zyski q=1 PROBNY")),
              QStringLiteral("analiza system lato zyski q=1"));
    // The reverse of KomendaProbna: the trial word is taken out wherever it stands, in any case
    // and more than once, and no double blank stays behind. Only then does the scenario get drawn.
    EXPECT_EQ(ScenariuszNaWykres(QStringLiteral("analiza system probny lato Probny")), QStringLiteral("analiza system lato"));
    EXPECT_EQ(ScenariuszNaWykres(QStringLiteral("analiza system lato")), QStringLiteral("analiza system lato"));

    // 115 characters, so the entry has to cut the scenario at 90. The message follows after a CR
    // LF inside the same string, which makes one entry two lines of the report.
    const QString dlugi = QStringLiteral("analiza system ") + QString(100, u'x');
    EXPECT_EQ(WpisBleduNarysowanego(QStringLiteral("GRZANIE"), dlugi, QStringLiteral("m")),
              QStringLiteral("[BLAD] [GRZANIE] ") + dlugi.left(90) + QStringLiteral("\r\n        m"));
}

// ---------------------------------------------------------------- the suites on the program's engine

QStringList Linie(const QString& tekst)
{
    // Text ending in CR LF leaves an empty piece after the last break. Only that one is removed,
    // so an empty line that belongs to the report is still seen by the checks.
    QStringList l = tekst.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

bool ZapiszKorpus(const QString& folder, const QStringList& linie)
{
    // Uses the suite's own writer, which ends every line with CR LF. The result goes back to the
    // caller, so a test can stop if its corpus was not written.
    return ZapiszPlikWyniku(QDir(folder).filePath(QStringLiteral("testy_fizyka.txt")), linie);
}

TEST(TestFizyki, WbudowanyKorpusWPrzebieguWsadowym)
{
    // The flag is global and may be left set by an earlier run. Cleared here, it can only become
    // true again through this run.
    KorpusFizykiOdtworzony = false;
    // Taken before the run to show afterwards that thirty trial sizings added no point and no
    // process to the chart.
    const int punkty = IlePunktow;
    const int przemiany = IlePrzemian;
    QStringList slad;
    // The listener writes into the local slad, so it has to be taken off again before this test
    // returns.
    UstawSluchaczaSladu([&](const QString& t) { slad << t; });
    QString korpus;
    const testhelpers::TWynikUruchomienia w = testhelpers::UruchomZestawWsadowo(
        [&](const QString& sciezka) {
            TestFizyki();
            // Read inside the call, since sciezka, and with it the folder of this run, is known
            // only here.
            korpus = testhelpers::TekstWyniku(QFileInfo(sciezka).dir().filePath(QStringLiteral("testy_fizyka.txt")));
        },
        QStringLiteral("testy_fizyka_wynik.txt"), testhelpers::TRodzajWyniku::Sprawdzenia);
    UstawSluchaczaSladu({});
    EXPECT_TRUE(w.Werdykt.Zaliczony) << w.Werdykt.Powod.toStdString() << "\n" << w.Tekst.toStdString();
    EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
    EXPECT_EQ(korpus, DomyslnyKorpusFizyki().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    const QStringList l = Linie(w.Tekst);
    // Title, result line, four warning lines and thirty verdicts make 36. It is a lower bound
    // because information lines may stand between the verdicts.
    ASSERT_GE(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("=== TEST FIZYKI (scenariusze doboru, tryb probny) ==="));
    EXPECT_EQ(l[1], QStringLiteral("WYNIK: 30/30 scenariuszy poprawnych   [UWAGA: KORPUS ODTWORZONY Z WERSJI WBUDOWANEJ - to "
                                   "NIE jest Twoj dorobek]"));
    EXPECT_EQ(l.mid(2, 4), (QStringList{
                               "[UWAGA] Pliku testy_fizyka.txt NIE BYLO - korpus",
                               "        odtworzony z WERSJI WBUDOWANEJ (42 linii). Wynik ponizej",
                               "        dotyczy TYLKO scenariuszy domyslnych - dopisane wczesniej przypadki ZGINELY.",
                               "        Odtworz plik z kopii, zanim uznasz zielony raport za potwierdzenie.",
                           }));
    // Filtered over the whole report and not read by position, since [INFO] lines can shift the
    // verdicts.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^\\[OK\\]   analiza system "))).size(), 30);
    // Each scenario traced as the trial it ran, with its summary.
    EXPECT_EQ(slad.filter(QRegularExpression(QStringLiteral("^scenariusz: analiza system .* probny$"))).size(), 30);
    // One summary line for each of the thirty trials. Together with the line above it shows that
    // no scenario passed without a traced result.
    EXPECT_EQ(slad.filter(QRegularExpression(QStringLiteral("^   wynik: "))).size(), 30);

    // Trials drew nothing, and the hand-over is empty and the quiet mode as it was.
    EXPECT_EQ(IlePunktow, punkty);
    EXPECT_EQ(IlePrzemian, przemiany);
    EXPECT_TRUE(analysis::WynikProbnyAnalizy.isEmpty());
    EXPECT_FALSE(analysis::CzekaWynikProbny);
    EXPECT_FALSE(analysis::BilansDoPoprawy);
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_FALSE(assistant::PytanieProgramu);
    EXPECT_TRUE(assistant::PytanieOczekujace.isEmpty());
    // The run found no corpus and wrote the built-in one, which sets the flag. It is cleared at
    // once so that the next suite does not report a restored corpus.
    EXPECT_TRUE(KorpusFizykiOdtworzony);
    KorpusFizykiOdtworzony = false;
}

// The physics scenarios started as the menu starts them, in a program folder of their own.
class TestFizykiZMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        staryFolder = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", program.path().toUtf8());
        KorpusFizykiOdtworzony = false;
        // The tests look for the suite's reply in the assistant's answers; an emptied session
        // makes sure that a reply found there comes from this run.
        assistant::WyczyscSesje();
        jezyk = core::InterfaceState::instance().languageNumber();
        // The expected boxes are in Polish, which number 1 selects. The number found before is
        // kept in jezyk for TearDown.
        core::InterfaceState::instance().setLanguageNumber(1);
        okno.Komunikat = [this](const QString& tytul, const QString& tekst) { komunikaty << tytul + u'|' + tekst; };
        okno.PokazAsystenta = [this] { ++maskotka; };
        okno.Postep = [this](int i, int n) {
            postep << QStringLiteral("%1/%2").arg(i).arg(n);
            // Called with the number of the scenario, starting at 1. False ends the run: with
            // przerwijPo at 1 it stops after the first, while the default 1000 lies far above the
            // corpora written here.
            return i < przerwijPo;
        };
        UstawSluchaczaSladu([this](const QString& t) { slad << t; });
    }
    void TearDown() override
    {
        // The listener holds this and appends to a member, so it must be gone before the fixture
        // is destroyed.
        UstawSluchaczaSladu({});
        KorpusFizykiOdtworzony = false;
        assistant::WyczyscSesje();
        core::InterfaceState::instance().setLanguageNumber(jezyk);
        qputenv("VYGRAF_DATA", staryFolder);
    }
    QString Plik(const char* nazwa) const { return QDir(program.path()).filePath(QLatin1String(nazwa)); }

    QTemporaryDir program;
    QByteArray staryFolder;
    TOknoTestuFizyki okno;
    QStringList komunikaty, postep, slad;
    int maskotka = 0;
    int przerwijPo = 1000;
    int jezyk = 0;
};

TEST_F(TestFizykiZMenu, BezScenariuszyPokazujeOknoIZostawiaStaryWynik)
{
    // przygotuj puts something into the corpus's place that holds no scenario: remarks only, other
    // commands only, or a folder. As something exists there, the built-in corpus is not written.
    const struct {
        const char* nazwa;
        std::function<bool(const QString& korpus)> przygotuj;
    } przypadki[] = {
        {"same komentarze",
         [](const QString& k) { return ZapiszPlikWyniku(k, {"# tylko komentarz", "#TRYB=ODPORNOSC", "", "  # i jeszcze"}); }},
        {"tylko komendy spoza analizy",
         [](const QString& k) { return ZapiszPlikWyniku(k, {"zapisz projekt jako x", "wyczysc wykres"}); }},
        // A folder in the corpus's place: it cannot be read, and nothing is written over it.
        {"korpusu nie da sie czytac", [](const QString& k) { return QDir().mkpath(k); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        const QString korpus = Plik("testy_fizyka.txt");
        // The row before may have left a file. remove deals with a file and the next line with a
        // folder, so together they clear whatever stands under that name.
        QFile::remove(korpus);
        QDir(korpus).removeRecursively();
        ASSERT_TRUE(p.przygotuj(korpus));
        // The old result is the marker: a run without scenarios has to end before it writes a
        // report, so this text must still be there afterwards.
        ASSERT_TRUE(ZapiszPlikWyniku(Plik("testy_fizyka_wynik.txt"), {"stary wynik"}));
        TestFizyki(okno);
        EXPECT_EQ(komunikaty, QStringList{"VY GRAF|Brak scenariuszy w pliku testy_fizyka.txt"});
        EXPECT_EQ(testhelpers::TekstWyniku(Plik("testy_fizyka_wynik.txt")), QStringLiteral("stary wynik\r\n"));
        // Neither progress nor the assistant's panel appears, so the run ended before the first
        // scenario and the box is all the user gets.
        EXPECT_TRUE(postep.isEmpty());
        EXPECT_EQ(maskotka, 0);
        EXPECT_FALSE(KorpusFizykiOdtworzony);
        EXPECT_TRUE(slad.filter(QStringLiteral("scenariusz: ")).isEmpty());
    }
    // The last row's folder is still in place. The run after the language change depends on it, as
    // it again offers a corpus without scenarios.
    EXPECT_TRUE(QFileInfo(Plik("testy_fizyka.txt")).isDir());
    // The box speaks the interface's language.
    komunikaty.clear();
    // Number 2 gives the same message in English. TearDown sets the language back.
    core::InterfaceState::instance().setLanguageNumber(2);
    TestFizyki(okno);
    EXPECT_EQ(komunikaty, QStringList{"VY GRAF|No scenarios in testy_fizyka.txt"});
}

TEST_F(TestFizykiZMenu, WlasnyKorpusPokazujeWynikIOdpowiedz)
{
    // Five lines for five rules: a remark, a scenario with the trial word already in capitals, a
    // command that is no analysis, the mode line in small letters, and a scenario with blanks
    // around it and a room RH out of range.
    ASSERT_TRUE(ZapiszKorpus(program.path(), {
                                                 "# wlasne",
                                                 "analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie "
                                                 "t=24 rh=50 PROBNY",
                                                 "zapisz projekt jako x",
                                                 "#tryb=odpornosc",
                                                 "  analiza system lato odzysk=50 chlodnica tsc=7 zyski q=30 mw=0 "
                                                 "pomieszczenie t=24 rh=101  ",
                                             }));
    TestFizyki(okno);
    // "PROBNY" is not doubled; the other command never reached the dispatcher.
    EXPECT_EQ(slad.filter(QStringLiteral("scenariusz: ")),
              (QStringList{"scenariusz: analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24 "
                           "rh=50 PROBNY",
                           "scenariusz: analiza system lato odzysk=50 chlodnica tsc=7 zyski q=30 mw=0 pomieszczenie t=24 "
                           "rh=101 probny"}));
    // Had the skipped line been run, it would have saved a project as x. Both spellings of the
    // name are looked for.
    EXPECT_FALSE(QFile::exists(Plik("x.vyc")));
    EXPECT_FALSE(QFile::exists(Plik("x")));
    // Progress counts scenarios only, so the skipped command raises neither the step nor the
    // total.
    EXPECT_EQ(postep, (QStringList{"1/2", "2/2"}));
    EXPECT_EQ(maskotka, 1);

    const QStringList l = Linie(testhelpers::TekstWyniku(Plik("testy_fizyka_wynik.txt")));
    ASSERT_GE(l.size(), 6) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], QStringLiteral("=== TEST FIZYKI (scenariusze doboru, tryb probny) ==="));
    EXPECT_EQ(l[1], QStringLiteral("WYNIK: 2/2 scenariuszy poprawnych"));
    // The report quotes the line of the corpus, not the command that was run. The second scenario
    // below therefore appears without the " probny" that its trace line has, and without its outer
    // blanks.
    EXPECT_EQ(l[2], QStringLiteral("[OK]   analiza system lato odzysk=50 chlodnica tsc=8 zyski q=30 mw=0 pomieszczenie t=24 "
                                   "rh=50 PROBNY"));
    // The note stands where the line stood in the corpus, between the two scenarios, and is not
    // counted in the 2/2.
    EXPECT_EQ(l[3], QStringLiteral("[UWAGA] pominieto (nie jest komenda analizy): zapisz projekt jako x"));
    // The room RH of 101 is refused with a hint: in robustness mode that passes.
    EXPECT_TRUE(l[4].startsWith(QLatin1String("[INFO] odmowa z podpowiedzia: "))) << l[4].toStdString();
    EXPECT_EQ(l[5], QStringLiteral("[OK]   analiza system lato odzysk=50 chlodnica tsc=7 zyski q=30 mw=0 pomieszczenie t=24 "
                                   "rh=101"));

    EXPECT_TRUE(assistant::OdpowiedziAsystenta().contains(
        QStringLiteral("Test fizyki: 2/2 poprawnych. Szczegoly w pliku testy_fizyka_wynik.txt")));
    ASSERT_EQ(komunikaty.size(), 1);
    // Linie dropped the empty piece after the last break, so the box is compared with the report
    // less its closing CR LF.
    EXPECT_EQ(komunikaty[0], QStringLiteral("VY GRAF - test fizyki|") + l.join(QStringLiteral("\r\n")));
    EXPECT_FALSE(TestFizykiTrwa);
}

TEST_F(TestFizykiZMenu, AnulujKonczyPoBiezacymScenariuszu)
{
    ASSERT_TRUE(ZapiszKorpus(program.path(), {"analiza system lato chlodnica tsc=7 zyski q=20 mw=2 pomieszczenie t=24 rh=50",
                                              "analiza system zima nagrzewnica zyski q=-10 mw=0 pomieszczenie t=20 rh=50",
                                              "analiza system zima nagrzewnica zyski q=-1 mw=0 pomieszczenie t=20 rh=50"}));
    // Has to be set before the run: the progress hook reads it at each scenario, and at the first
    // it returns 1 < 1, which stops the suite.
    przerwijPo = 1;
    TestFizyki(okno);
    EXPECT_EQ(postep, QStringList{"1/3"});
    EXPECT_EQ(slad.filter(QStringLiteral("scenariusz: ")).size(), 1);
    const QStringList l = Linie(testhelpers::TekstWyniku(Plik("testy_fizyka_wynik.txt")));
    // Title, result, one verdict and the note of the interruption; the two scenarios not reached
    // leave no lines.
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    // The total is what ran, not what the corpus holds: 1/1, with the 3 named only in the last
    // line.
    EXPECT_EQ(l[1], QStringLiteral("WYNIK: 1/1 scenariuszy poprawnych"));
    EXPECT_EQ(l[3], QStringLiteral("[UWAGA] przerwano po 1 z 3"));
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().contains(
        QStringLiteral("Test fizyki: 1/1 poprawnych. Szczegoly w pliku testy_fizyka_wynik.txt")));
}

TEST(TestStanowNarysowanych, WbudowanyKorpusNaWykresie)
{
    // Starts from a known state, so that a flag left by the physics suite cannot pass for one set
    // here.
    KorpusFizykiOdtworzony = false;
    const testhelpers::TWynikUruchomienia w = testhelpers::UruchomZestawWsadowo(
        TestStanowNarysowanych, QStringLiteral("testy_narysowane_wynik.txt"), testhelpers::TRodzajWyniku::Sprawdzenia);
    EXPECT_TRUE(w.Werdykt.Zaliczony) << w.Werdykt.Powod.toStdString() << "\n" << w.Tekst.toStdString();
    EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
    // The chart is cleared at the end; the options as they were.
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_FALSE(assistant::PytanieProgramu);
    EXPECT_TRUE(assistant::PytanieOczekujace.isEmpty());

    const QStringList l = Linie(w.Tekst);
    // Five heading lines and seven closing ones. Fatal, because the next checks read the first
    // five lines and the seventh from the end.
    ASSERT_GE(l.size(), 12);
    EXPECT_EQ(l.mid(0, 5), NaglowekStanowNarysowanych());
    EXPECT_EQ(l[0], QStringLiteral("=== NIEZMIENNIKI NA STANACH NARYSOWANYCH ==="));
    EXPECT_EQ(l[3], QStringLiteral("Kontrakt wziety z komentarza filtru \"tuz przed rysowaniem\"."));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Ukladow narysowanych: (\\d+), przemian sprawdzonych: (\\d+)$")).match(l[l.size() - 7]);
    ASSERT_TRUE(m.hasMatch()) << l[l.size() - 7].toStdString();
    // A lower bound and not an exact number, as not every one of the 30 scenarios need end in a
    // drawing. The next line asks for more processes than systems, so at least one system has to
    // have given several.
    EXPECT_GE(m.captured(1).toInt(), 20);
    EXPECT_GT(m.captured(2).toInt(), m.captured(1).toInt());
    EXPECT_TRUE(l.last().endsWith(QLatin1String(" niezmiennikow spelnionych."))) << l.last().toStdString();
}

TEST(TestStanowNarysowanych, KorpusBezScenariuszyDajeZeroZZera)
{
    const testhelpers::TWynikUruchomienia w = testhelpers::UruchomZestawWsadowo(
        [](const QString& sciezka) {
            // The corpus is written before the suite starts, in the folder of the report. Finding
            // it there, the suite does not fall back on the built-in scenarios.
            ZapiszPlikWyniku(QFileInfo(sciezka).dir().filePath(QStringLiteral("testy_fizyka.txt")),
                             {"# nic", "#TRYB=ODPORNOSC", "zapisz projekt jako x"});
            TestStanowNarysowanych(sciezka);
        },
        QStringLiteral("testy_narysowane_wynik.txt"), testhelpers::TRodzajWyniku::Sprawdzenia);
    // Left as constructed: its counts must be zero for the closing lines to match a run that drew
    // nothing.
    TLicznikiNarysowanych zero;
    // The whole report is compared, so the skipped command and the remarks may leave no line
    // between the heading and the closing part.
    EXPECT_EQ(Linie(w.Tekst), NaglowekStanowNarysowanych() + ZakonczenieStanowNarysowanych(zero));
    EXPECT_TRUE(w.Tekst.endsWith(QStringLiteral("\r\n\r\nWYNIK: 0/0 niezmiennikow spelnionych.\r\n")));
    EXPECT_TRUE(w.Tekst.contains(QStringLiteral("\r\nUkladow narysowanych: 0, przemian sprawdzonych: 0\r\n")));
}

}  // namespace
