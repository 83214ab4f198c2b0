// The mixing degree referred to exhaust: fixed analysis lines run through the
// assistant's entry, and what the engine computes and draws checked against
// the mixing convention (recirculation is a share of the EXHAUST), the fresh-
// air minimum with the recirculation ceiling, the heater it adds before a
// humidifier, mixing by enthalpy, the dry-air mass along a branch and the
// steam humidifier. It leaves the last analysed system drawn.
#include "selftest/ui/mixing_suite.h"

#include "analysis/block_diagram_state.h"
#include "analysis/chain.h"
#include "analysis/last_analysis.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "chart/chart_document.h"
#include "chart/process_kinds.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "selftest/report.h"
#include "selftest/ui/suites.h"
#include "selftest/unit_checks.h"

#include <cmath>
#include <exception>

namespace selftest {

namespace mieszanie {

namespace {

// Used before each line sent by AnalizaPodajSwieze, so that a question left open by an earlier
// line is not still pending when the next one goes in.
void WyczyscPytania()
{
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
}

// The numbers of the result: at most w significant digits and d decimals.
QString F(double v, int w, int d) { return numtext::FloatToStrFixed(v, w, d); }

// The drawn mixing chamber: the end point of every process into a point named
// "MA..." and its two streams, the return one starting at "RA...". A later
// process overwrites an earlier one.
struct TMieszanie {
    // Mixed point, return stream and the other stream, in that order. Temperatures are in C and
    // humidity ratios in kg/kg, which is why reports multiply X by 1000 to print g/kg.
    double TMA, XMA, TR, XR, TO, XO;
};
// Whatever is not found keeps the start values, so callers pass impossible ones, such as -999 C or
// a humidity ratio of -1, and test for them afterwards to tell a missing chamber from a real
// reading.
TMieszanie OdczytajMieszanie(double tStart, double xStart)
{
    TMieszanie m{tStart, xStart, tStart, xStart, tStart, xStart};
    // Processes and points are numbered from 1. The second bound keeps the index within the table
    // even if the counter exceeds its capacity.
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        const QString koniec = p.Punkt2.str();
        const QString poczatek = p.Punkt1.str();
        // Matches by prefix, so a name that merely begins with MA is accepted too; JestMA, by
        // contrast, wants exactly "MA".
        if (!koniec.startsWith(QLatin1String("MA"))) continue;
        double t = 0, x = 0;
        if (ZnajdzPunktTX(koniec, t, x)) {
            m.TMA = t;
            m.XMA = x;
        }
        if (ZnajdzPunktTX(poczatek, t, x)) {
            if (poczatek.startsWith(QLatin1String("RA"))) {
                m.TR = t;
                m.XR = x;
            } else {
                m.TO = t;
                m.XO = x;
            }
        }
    }
    return m;
}

// The processes whose airflow differs by more than 1 m3/h from the first one's.
int RozneStrumienie()
{
    // With no process there is no first airflow to compare against, so the answer is zero
    // differences.
    if (IlePrzemian < 1) return 0;
    const double v1 = Wykres.Przemiany[1].V;
    int j = 0;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i)
        if (std::abs(Wykres.Przemiany[i].V - v1) > 1) ++j;
    return j;
}

// The temperature of humid air at that enthalpy and humidity ratio.
double TZEntalpii(double h, double x) { return (h - 2501 * x) / (1.005 + 1.84 * x); }

}  // namespace

// Returns the fresh airflow in m3/h, or -1 when the line raised an exception or produced no supply
// flow. The chart and WynikOstatniejAnalizy keep the result, and the checks that follow a call
// read them, so they must run before the next line is sent.
double AnalizaPodajSwieze(const QString& polecenie)
{
    // Without this reset a line that computes nothing would leave the previous system's flows in
    // place, and the check would pass on old numbers.
    analysis::WynikOstatniejAnalizy.Jest = false;
    analysis::WynikOstatniejAnalizy.VNawiew = 0;
    analysis::WynikOstatniejAnalizy.VCzerpni = 0;
    WyczyscPytania();
    // The suite wrote the line: its analysis replaces the last drawn one unasked.
    const assistant::TLinieWlasneTestu wlasna;
    try {
        assistant::AsystentWejscie(polecenie, true);
    } catch (const std::exception&) {
        return -1;
    }
    // Success is judged by the supply flow, not the fresh one, because zero fresh air is a valid
    // result of full recirculation.
    return analysis::WynikOstatniejAnalizy.VNawiew > 0 ? analysis::WynikOstatniejAnalizy.VCzerpni : -1;
}

// The first point with exactly this name wins. When none matches, t and x are left as the caller
// set them.
bool ZnajdzPunktTX(const QString& nazwa, double& t, double& x)
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        if (p.Nazwa.str() == nazwa) {
            t = p.T;
            x = p.X;
            return true;
        }
    }
    return false;
}

bool BliskoWartosci(double zmierzona, double oczekiwana)
{
    // Written as a negated comparison so that NaN is rejected along with zero and the -1 of a
    // failed run. A check that expects zero fresh air therefore cannot use this function and tests
    // a range instead.
    if (!(zmierzona > 0)) return false;
    // The tolerance is 0.5 % but at least 2 m3/h: 14 for an expected 2800, and 2 for 170.4, where
    // the percentage alone would allow only 0.85.
    return std::abs(zmierzona - oczekiwana) <= std::max(2.0, 0.005 * oczekiwana);
}

}  // namespace mieszanie

namespace {

using jednostki::TRaport;
using namespace mieszanie;

// Supply and exhaust are both 852 m3/h here, so a share of the exhaust equals the same share of
// the supply. The %s marks where the mixing words go.
const QString kSzablon = QStringLiteral(
    "analiza system nowy zima zewnetrze t=-20 rh=90 %s nawiew v=852 wywiew v=852 nagrzewnica t=32 zyski q=5 mw=1.2 "
    "pomieszczenie t=22 rh=50");
QString Szablon(const QString& token) { return QString(kSzablon).replace(QLatin1String("%s"), token); }

bool JestMA()
{
    double t = 0, x = 0;
    return ZnajdzPunktTX(QStringLiteral("MA"), t, x);
}

void Grupa1(TRaport& r)
{
    const QString ogon = QStringLiteral(" chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50");
    // Only the mixing degree and the two airflows vary between the cases; the cooler, gains and
    // room stay fixed, so a change in fresh air comes from the flows alone.
    auto przypadek = [&](const char* uklad, const char* przed, const char* po) {
        const double f = AnalizaPodajSwieze(QStringLiteral("analiza system lato ") + QLatin1String(uklad) + ogon);
        r.Linia(QLatin1String(przed) + F(f, 8, 0) + QLatin1String(po));
        return f;
    };
    const double f1 = przypadek("mieszanie=80 nawiew v=10000 wywiew v=9000",
                                "  (1) nawiew 10000 / wywiew 9000, mieszanie=80  -> swieze = ",
                                " m3/h  (80% z 9000 = 7200 recyrkulatu)");
    r.Sprawdz(BliskoWartosci(f1, 2800), QStringLiteral("1. podcisnienie: recyrkulacja to 80% WYWIEWU, wiec swieze 2800"));
    const double f2 = przypadek("mieszanie=80 nawiew v=10000 wywiew v=11000",
                                "  (2) nawiew 10000 / wywiew 11000, mieszanie=80 -> swieze = ",
                                " m3/h  (80% z 11000 = 8800 recyrkulatu)");
    r.Sprawdz(BliskoWartosci(f2, 1200), QStringLiteral("2. nadcisnienie: 80% z wiekszego wywiewu -> mniej swiezego (1200)"));
    const double f3 = przypadek("mieszanie=80 nawiew v=10000 wywiew v=10000",
                                "  (3) uklad zbilansowany 10000/10000                -> swieze = ", " m3/h");
    r.Sprawdz(BliskoWartosci(f3, 2000), QStringLiteral("3. uklad zbilansowany: 80% wywiewu = 80% nawiewu, swieze 2000"));
    // 2000 is what 100 - 80 % of the 10000 supply would give. Both unbalanced cases must miss it,
    // which catches an engine that refers the degree to the supply.
    r.Sprawdz(!BliskoWartosci(f1, 2000) && !BliskoWartosci(f2, 2000),
              QStringLiteral("4. przy NIEZBILANSOWANYM udzial swiezego w nawiewie ROZNI sie od 100-mieszanie"));
    const double f5 = przypadek("mieszanie=90 nawiew v=10000 wywiew v=5000",
                                "  (5) nawiew 10000 / wywiew 5000, mieszanie=90  -> swieze = ",
                                " m3/h  (90% z 5000 = 4500 recyrkulatu)");
    r.Sprawdz(BliskoWartosci(f5, 5500), QStringLiteral("5. skrajny udzial przy malym wywiewie jest wykonalny bez przycinania"));
    // 95 % of 13000 is 12350, more than the 10000 supplied. Recirculation has to stop at the
    // supply, leaving no fresh air.
    const double f6 = przypadek("mieszanie=95 nawiew v=10000 wywiew v=13000",
                                "  (6) nawiew 10000 / wywiew 13000, mieszanie=95 -> swieze = ",
                                " m3/h  (bez przyciecia byloby -2350)");
    r.Sprawdz(f6 >= 0, QStringLiteral("6. wywiew WIEKSZY od nawiewu przy wysokim udziale nie daje UJEMNEGO swiezego"));
    // Stricter than the check above, which any non-negative amount would pass. The lower bound
    // also keeps out the -1 of a failed analysis.
    r.Sprawdz(f6 >= 0 && f6 < 1,
              QStringLiteral("7. recyrkulat nie przekracza nawiewu, wiec swieze wychodzi ZERO, nie liczba ujemna"));
    r.Linia();
}

void Grupa2i3(TRaport& r)
{
    r.Linia(QStringLiteral("--- JAWNY STOPIEN vs DOBOR ENERGOOSZCZEDNY (free cooling) ---"));
    // Reads the chart at the moment it is called, so each report line must be built before the
    // next analysis redraws the system.
    auto komora = [] { return JestMA() ? QStringLiteral("JEST") : QStringLiteral("NIE MA"); };
    const QString naWykresie = QStringLiteral(" m3/h, komora mieszania na wykresie: ");
    const double f8 = AnalizaPodajSwieze(Szablon(QStringLiteral("mieszanie=100")));
    const bool ma8 = JestMA();
    r.Linia(QStringLiteral("  (8) mieszanie=100 przy -20 C na zewnatrz -> swieze = ") + F(f8, 8, 2) + naWykresie + komora());
    // All of the 852 exhaust returns, so the expected fresh air is zero. The chamber must be drawn
    // as well, since that shows the mixing section was kept.
    r.Sprawdz(f8 >= 0 && f8 < 1 && ma8,
              QStringLiteral("8. JAWNE mieszanie=100 przezywa dobor energooszczedny (swieze ~0, komora narysowana)"));
    const double f9 = AnalizaPodajSwieze(Szablon(QStringLiteral("mieszanie")));
    const bool ma9 = JestMA();
    r.Linia(QStringLiteral("  (9) goly token \"mieszanie\" w tej samej pogodzie -> swieze = ") + F(f9, 8, 2) + naWykresie +
            komora());
    // About 24 % of 852 is 204 m3/h. The wide band accepts a degree found by the temperature
    // balance but refuses both full recirculation and full fresh air.
    r.Sprawdz(f9 > 150 && f9 < 300 && ma9,
              QStringLiteral("9. goly \"mieszanie\" przy mrozie i zyskach = economizer: stopien z bilansu temperatur "
                             "(~24 % swiezego), komora zostaje"));
    // The position is looked up in kSzablon but applied to the filled-in text. That holds because
    // the outdoor part stands before %s, so the inserted token does not shift it. The 11 is the
    // length of "t=-20 rh=90" and must change with it.
    const double f9b = AnalizaPodajSwieze(
        Szablon(QStringLiteral("mieszanie")).replace(kSzablon.indexOf(QLatin1String("t=-20 rh=90")), 11, QStringLiteral("t=15 rh=50")));
    const bool ma9b = JestMA();
    r.Linia(QStringLiteral("  (9b) goly token \"mieszanie\" w LAGODNA pogode (15 C, zyski) -> swieze = ") + F(f9b, 8, 2) +
            naWykresie + komora());
    r.Sprawdz(f9b > 800 && !ma9b,
              QStringLiteral("9b. PROBA KONTROLNA: goly \"mieszanie\" w lagodna pogode NADAL podlega optymalizacji "
                             "(100 % swiezego, bez komory)"));
    const double f10 = AnalizaPodajSwieze(Szablon(QStringLiteral("mieszanie=50")));
    r.Linia(QStringLiteral("  (10) mieszanie=50 w tej samej pogodzie -> swieze = ") + F(f10, 8, 1) +
            QStringLiteral(" m3/h (polowa z 852)"));
    r.Sprawdz(BliskoWartosci(f10, 426),
              QStringLiteral("10. przezyla WARTOSC, nie tylko sekcja: mieszanie=50 daje polowe swiezego"));
    r.Linia();

    r.Linia(QStringLiteral("--- MINIMUM CZERPNI I SUFIT RECYRKULACJI RAZEM ---"));
    // The ceiling decides here: 852 - 681.6 = 170.4 is already above the requested 100. Were the
    // minimum alone to decide, recirculation would rise to 752 of 852, the 88.3 % named in the
    // check.
    const double f11 = AnalizaPodajSwieze(Szablon(QStringLiteral("mieszanie=80 swieze=100")));
    r.Linia(QStringLiteral("  (11) mieszanie=80 swieze=100 przy nawiewie 852 -> swieze = ") + F(f11, 8, 1) +
            QStringLiteral(" m3/h  (sufit 80% wywiewu daje 852-681,6 = 170,4)"));
    r.Sprawdz(BliskoWartosci(f11, 170.4), QStringLiteral("11. sufit recyrkulacji DZIALA: 80% wywiewu, a nie 88,3%"));
    // The opposite case: a 95 % ceiling would leave only 42.6 m3/h of fresh air, so the requested
    // 400 is the binding limit.
    const double f12 = AnalizaPodajSwieze(Szablon(QStringLiteral("mieszanie=95 swieze=400")));
    r.Linia(QStringLiteral("  (12) mieszanie=95 swieze=400 -> swieze = ") + F(f12, 8, 1) +
            QStringLiteral(" m3/h  (sufit 95% nie ogranicza, decyduje minimum)"));
    r.Sprawdz(BliskoWartosci(f12, 400),
              QStringLiteral("12. PROBA KONTROLNA: przy luznym sufcie decyduje MINIMUM czerpni, nie sufit"));
    r.Linia();
}

void Grupa4(TRaport& r)
{
    r.Linia(QStringLiteral("--- DOKLADANA NAGRZEWNICA PRZED NAWILZACZEM ---"));
    const QString poczatek = QStringLiteral(
        "analiza system nowy zima zewnetrze t=-15 rh=90 odzysk=70 mieszanie swieze=1000 nawilzacz woda ");
    const QString koniec = QStringLiteral("zyski q=-40 mw=3 pomieszczenie t=22 rh=50");
    // The loop value doubles as the check number. Run 14 differs only by a heater written after
    // the humidifier, while in run 13 the program has to add one itself.
    for (int bieg : {13, 14}) {
        AnalizaPodajSwieze(poczatek + (bieg == 14 ? QStringLiteral("nagrzewnica t=32 ") : QString()) + koniec);
        double tc = 0, xc = 0, tu = 0, xu = 0;
        const bool hc = ZnajdzPunktTX(QStringLiteral("HC"), tc, xc);
        const bool hu = ZnajdzPunktTX(QStringLiteral("HU"), tu, xu);
        r.Linia((bieg == 13 ? QStringLiteral("  (13) program doklada nagrzewnice: HC ")
                            : QStringLiteral("  (14) czlowiek napisal \"nawilzacz ... nagrzewnica\": HC ")) +
                (hc ? F(tc, 6, 1) + QStringLiteral(" C / ") + F(xc * 1000, 6, 2) : QStringLiteral("- C / -")) +
                QStringLiteral(" g,  HU ") +
                (hu ? F(tu, 6, 1) + QStringLiteral(" C / ") + F(xu * 1000, 6, 2) : QStringLiteral("- C / -")) +
                QStringLiteral(" g"));
        // Heating leaves the humidity ratio unchanged. A heater placed before the humidifier
        // therefore ends drier than HU, and one placed after it ends with the same x. The margin
        // of 0.00005 kg/kg is 0.05 g/kg.
        if (bieg == 13)
            r.Sprawdz(hc && hu && xc < xu - 0.00005,
                      QStringLiteral("13. dokladana nagrzewnica stoi PRZED nawilzaczem (x za HC < x za HU)"));
        else
            r.Sprawdz(hc && hu && std::abs(xc - xu) < 0.00005,
                      QStringLiteral("14. PROBA KONTROLNA: kolejnosc wpisana przez uzytkownika NIE jest ruszana (x za HC = x za HU)"));
    }
    r.Linia();
}

void Grupa5(TRaport& r)
{
    r.Linia(QStringLiteral("--- SCHEMAT: OBJETOSC RZECZYWISTA W KANALE"));
    AnalizaPodajSwieze(QStringLiteral("analiza system zima mieszanie=70 nawiew v=10000 wywiew v=10000 zewnetrze t=-15 "
                                      "rh=90 nagrzewnica t=22 zyski q=-40 mw=0 pomieszczenie t=22 rh=35"));
    const auto& w = analysis::WynikOstatniejAnalizy;
    // The same fresh stream expressed in two volumes: m at the density of the room air, d at the
    // density of the outdoor air in the intake.
    const double m = w.VCzerpni;
    const double d = analysis::SchematPrzeplywCzerpni;
    r.Linia(QStringLiteral("  swieze w bazie pomieszczenia (silnik): ") + F(m, 9, 1) +
            QStringLiteral(" m3/h   na schemacie (rzeczywiste w czerpni): ") + F(d, 9, 1) + QStringLiteral(" m3/h"));
    // Air at -15 C takes roughly an eighth less volume than at 22 C, so a difference under 2 %
    // would mean the diagram still shows the room-based figure.
    r.Sprawdz(m > 1 && d > 1 && std::abs(d - m) > 0.02 * m,
              QStringLiteral("A1. schemat NIE pokazuje juz bazy pomieszczenia (liczby sie roznia)"));
    const double p = CisnienieBarometryczne;
    // Each volume is multiplied by the dry-air density of its own state. The products must agree,
    // because mass is what the change of reference volume preserves.
    const double m1 = m * w.GestoscSuchaPom;
    const double xz = wilgoc_x(w.RhZew / 100, cisnienie_nasycenia(w.TZew), p);
    const double m2 = gestosc_sucha(xz, w.TZew, p) * d;
    r.Linia(QStringLiteral("  masa z obu stron: ") + F(m1, 9, 1) + QStringLiteral(" wobec ") + F(m2, 9, 1) +
            QStringLiteral(" kg s.p./h"));
    r.Sprawdz(m1 > 1 && std::abs(m2 - m1) < 0.002 * m1,
              QStringLiteral("A2. obie liczby niosa TE SAMA mase (0,2 % na zaokraglenie do calych m3/h)"));
    r.Linia();
}

void Grupa6i7(TRaport& r)
{
    r.Linia(QStringLiteral("--- MIESZANIE: ENTALPIA, NIE SREDNIA TEMPERATUR"));
    // Works the half-and-half mixture by hand, without the engine. The enthalpies are about
    // 104.565 and 42.442 kJ/kg, their mean is 73.503, and the mean humidity ratio is 0.0165.
    const double h = (entalpia(0.025, 40) + entalpia(0.008, 22)) / 2;
    const double t = TZEntalpii(h, 0.0165);
    r.Linia(QStringLiteral("  40 C/25 g/kg + 22 C/8 g/kg po polowie  ->  t_MA = ") + F(t, 8, 4) +
            QStringLiteral(" C   (srednia temperatur: 31,0000)"));
    r.Sprawdz(std::abs(t - 31.136) < 0.003, QStringLiteral("E1. t mieszaniny wychodzi z ENTALPII, nie ze sredniej temperatur"));
    // Guards the meaning of E1: the plain average is 31 C, so the 0.136 K gap must be far larger
    // than E1's tolerance of 0.003 K.
    r.Sprawdz(std::abs(31 - t) > 0.1, QStringLiteral("E2. roznica wobec linearyzacji jest realna, nie szumem (>0,1 K)"));
    AnalizaPodajSwieze(QStringLiteral("analiza system lato mieszanie=50 nawiew v=10000 wywiew v=10000 zewnetrze t=40 "
                                      "x=25 chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=22 x=8"));
    const QString e3 = QStringLiteral("E3. NARYSOWANY punkt MA tez wychodzi z entalpii (0,003 K)");
    const TMieszanie m = OdczytajMieszanie(-999, 0);
    // A start value still in place means that a point was not drawn. Equal humidity of both
    // streams would make the division below meaningless, so that case fails E3 as well.
    if (m.TMA <= -900 || m.TO <= -900 || m.TR <= -900 || std::abs(m.XR - m.XO) <= 1e-9) {
        r.Sprawdz(false, e3);
    } else {
        // The return share comes from where MA lies between the two streams in humidity. The
        // enthalpy mixed in that share then gives the temperature which the drawn MA has to match.
        const double w = (m.XMA - m.XO) / (m.XR - m.XO);
        const double th = TZEntalpii((1 - w) * entalpia(m.XO, m.TO) + w * entalpia(m.XR, m.TR), m.XMA);
        r.Linia(QStringLiteral("  na NARYSOWANYM ukladzie: t_MA = ") + F(m.TMA, 8, 4) + QStringLiteral(" C, z entalpii wychodzi ") +
                F(th, 8, 4) + QStringLiteral(" C"));
        r.Sprawdz(std::abs(m.TMA - th) < 0.003, e3);
    }
    r.Linia();

    r.Linia(QStringLiteral("--- UDZIAL Z POLOZENIA MA = UDZIAL Z PODZIALU MAS"));
    AnalizaPodajSwieze(QStringLiteral("analiza system lato mieszanie=75 nawiew v=10000 wywiew v=10000 zewnetrze t=35 "
                                      "rh=60 chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50"));
    const auto& wy = analysis::WynikOstatniejAnalizy;
    const double suma = wy.VCzerpni + wy.VRecyrkulacji;
    // The first route to the recirculation share: from the engine's flows, with -1 when there is
    // no usable sum. For mieszanie=75 at equal supply and exhaust it should be near 75 %.
    const double um = suma > 1 ? wy.VRecyrkulacji * 100 / suma : -1;
    const TMieszanie k = OdczytajMieszanie(-1, -1);
    // The second route uses only the humidity ratios read from the chart. Since these cannot be
    // negative, a leftover -1 reveals a missing point, and K1 then reports the failure.
    const double up = k.XMA >= 0 && k.XO >= 0 && k.XR >= 0 && std::abs(k.XR - k.XO) > 1e-9
                          ? (k.XMA - k.XO) * 100 / (k.XR - k.XO)
                          : -1;
    r.Linia(QStringLiteral("  udzial z podzialu mas: ") + F(um, 8, 4) + QStringLiteral(" %   z polozenia MA: ") + F(up, 8, 4) +
            QStringLiteral(" %"));
    r.Sprawdz(um > 0 && up > 0, QStringLiteral("K1. obie drogi wyznaczaja udzial recyrkulacji (uklad sie policzyl)"));
    r.Sprawdz(um > 0 && up > 0 && std::abs(um - up) < 0.01,
              QStringLiteral("K2. punkt MA lezy DOKLADNIE tam, gdzie kaze podzial mas (0,01 pkt proc.)"));
    r.Linia();
}

void Grupa8i9(TRaport& r)
{
    r.Linia(QStringLiteral("--- MASA Z MOCY = MASA ZADEKLAROWANA (galaz bez wezla)"));
    // No mixing word is given, so the branch has no node where air joins or leaves, and the
    // dry-air mass must be the same in each of its sections.
    AnalizaPodajSwieze(QStringLiteral(
        "analiza system lato nawiew v=10000 chlodnica tsc=8 t=14 nagrzewnica t=18 zyski q=30 mw=5 pomieszczenie t=24 rh=50"));
    // The reference mass: the supply flow times the dry-air density of the room state to which
    // that flow refers.
    const double a = analysis::WynikOstatniejAnalizy.VNawiew * analysis::WynikOstatniejAnalizy.GestoscSuchaPom;
    r.Linia(QStringLiteral("  masa zadeklarowana (kotwica): ") + F(a, 10, 1) + QStringLiteral(" kg s.p./h"));
    int sekcje = 0;
    double odchylenie = 0;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        const TPunktWykresu* p1 = nullptr;
        const TPunktWykresu* p2 = nullptr;
        for (int j = 1; j <= IlePunktow && j <= MaksPunktow; ++j) {
            const QString n = Wykres.Punkty[j].Nazwa.str();
            // Process ends are linked to points by name. The first match is kept, as in
            // ZnajdzPunktTX, but a pointer is needed here because the enthalpy is read too.
            if (!p1 && n == p.Punkt1.str()) p1 = &Wykres.Punkty[j];
            if (!p2 && n == p.Punkt2.str()) p2 = &Wykres.Punkty[j];
        }
        // Skips processes with an unresolved end or almost no enthalpy change; a mass derived from
        // power divides by that change, so near zero it says nothing.
        if (!p1 || !p2 || std::abs(p2->H - p1->H) < 0.05) continue;
        // p.V is taken as the volume at the process's starting state, so it is converted with the
        // density of p1 and not with that of the room.
        const double m = gestosc_sucha(p1->X, p1->T, CisnienieBarometryczne) * p.V;
        if (a > 1) {
            ++sekcje;
            odchylenie = std::max(odchylenie, std::abs(m - a) * 100 / a);
        }
    }
    r.Linia(QStringLiteral("  sekcji sprawdzonych: ") + Liczba(sekcje) + QStringLiteral(", najwieksze odchylenie od kotwicy: ") +
            F(odchylenie, 8, 3) + QStringLiteral(" %"));
    // At least two sections are required, because with none checked the deviation would stay at 0
    // and the test would pass without having measured anything.
    r.Sprawdz(sekcje >= 2 && odchylenie < 0.1,
              QStringLiteral("M1. masa sekcji nie dryfuje wzdluz galezi bez wezla (max 0,1 %)"));
    r.Linia();

    r.Linia(QStringLiteral("--- PRZELICZV NIE NADPISUJE STRUMIENI Z SILNIKA"));
    AnalizaPodajSwieze(QStringLiteral("analiza system lato mieszanie=70 nawiew v=10000 wywiew v=10000 chlodnica tsc=8 "
                                      "zyski q=30 mw=5 pomieszczenie t=24 rh=50"));
    // The count before the recomputation is the baseline for R2. R1 requires it to be above zero,
    // otherwise two equal zeros would prove nothing.
    const int j = RozneStrumienie();
    r.Linia(QStringLiteral("  po analizie: przemian ") + Liczba(IlePrzemian) + QStringLiteral(", o strumieniu roznym od pierwszej: ") +
            Liczba(j));
    r.Sprawdz(j > 0, QStringLiteral("R1. silnik nadal rozroznia strumienie sekcji (komora mieszania dzieli)"));
    // The user's setting is saved and restored around the call. Since std::exception is caught
    // inside, the line that puts it back is reached on that path too.
    const bool byl = AutomatPrzeplywu._check;
    AutomatPrzeplywu._check = true;
    try {
        UstawAutomatycznyStrumienPowietrza();
    } catch (const std::exception&) {
        // The count below tells what the recomputation left.
    }
    AutomatPrzeplywu._check = byl;
    const int k = RozneStrumienie();
    r.Linia(QStringLiteral("  po przeliczV z wlaczonym autoV: roznych ") + Liczba(k));
    r.Sprawdz(k == j, QStringLiteral("R2. przerysowanie NIE zrownalo strumieni - wynik silnika przetrwal"));
    r.Linia();
}

void Grupa10i11(TRaport& r)
{
    r.Linia(QStringLiteral("--- STALE FIZYCZNE (ASHRAE: 287,042 / 461,524 / 0,621945)"));
    // Arguments are humidity ratio in kg/kg, temperature in C and pressure in Pa, so 10 g/kg is
    // passed as 0.01.
    const double ro = gestosc(0.01, 20, 101325);
    r.Linia(QStringLiteral("  gestosc(x=10 g/kg, 20 C, 101325 Pa) = ") + F(ro, 9, 6) +
            QStringLiteral(" kg/m3   (na starych stalych bylo 1,197122)"));
    r.Sprawdz(std::abs(ro - 1.196944) < 2e-5, QStringLiteral("S1. gestosc liczona na stalych ASHRAE, nie na zaokragleniach"));
    // Measures the distance from the result on the former constants: (1.197122 - 1.196944) /
    // 1.196944 is about 0.0149 %.
    r.Sprawdz(std::abs((1.197122 - ro) * 100 / ro - 0.0149) < 0.003,
              QStringLiteral("S2. roznica wobec starych stalych jest tam, gdzie ma byc (~0,015%)"));
    r.Linia();

    r.Linia(QStringLiteral("--- NAWILZACZ PAROWY: przyrost temperatury z entalpii pary 100 C"));
    // Arguments are the final humidity ratio, the initial one and the inlet temperature. With
    // about 2676 kJ/kg for steam at 100 C, 0.005 kg/kg adds 13.38 to the inlet's 32.789 kJ/kg, and
    // 46.169 at x = 0.01 corresponds to about 20.675 C.
    const double t2 = analysis::ObliczTPoNawilzaniuPara(0.01, 0.005, 20);
    r.Linia(QStringLiteral("  wlot 20,0 C / 5 g/kg  ->  nawilzenie do 10 g/kg  ->  wylot ") + F(t2, 8, 3) +
            QStringLiteral(" C   (izotermicznie byloby 20,000)"));
    r.Sprawdz(t2 > 20.5, QStringLiteral("P1. nawilzanie parowe PODNOSI temperature, a nie zostawia jej stalej"));
    r.Sprawdz(std::abs(t2 - 20.68) < 0.02, QStringLiteral("P2. przyrost zgodny z rachunkiem recznym (20,68 C +/- 0,02)"));
    r.Sprawdz(std::abs(analysis::ObliczTPoNawilzaniuPara(0.005, 0.005, 20) - 20) < 1e-9,
              QStringLiteral("P3. zerowy przyrost wilgoci nie rusza temperatury"));
    const double t3 = analysis::ObliczTPoNawilzaniuPara(0.015, 0.005, 20);
    // Not exactly double, because the extra vapour also raises the heat capacity of the air: with
    // the same steam figure the rises are about 1.338 K and 2 x 0.675 K, well inside the 0.05 K
    // allowed.
    r.Sprawdz(std::abs((t3 - 20) - 2 * (t2 - 20)) < 0.05,
              QStringLiteral("P4. dwa razy wiecej pary to blisko dwa razy wiekszy przyrost"));
    // Keeping 2500 fresh needs 7500 of return air, which the 9000 exhaust can supply, so the
    // requested minimum must come out unchanged.
    const double f = AnalizaPodajSwieze(QStringLiteral("analiza system lato mieszanie swieze=2500 nawiew v=10000 wywiew "
                                                       "v=9000 chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50"));
    r.Linia(QStringLiteral("  (6) swieze=2500 przy nawiewie 10000 / wywiewie 9000 -> swieze = ") + F(f, 8, 0) +
            QStringLiteral(" m3/h"));
    r.Sprawdz(BliskoWartosci(f, 2500), QStringLiteral("6. zadane minimum swiezego trzymane co do wartosci"));
    r.Linia();
}

void Grupa12(TRaport& r)
{
    r.Linia(QStringLiteral("--- NAGRZEWNICA DOBRANA POD NAWILZACZ: ADIABAT KONTRA PARA ---"));
    // Filled by the adiabatic run and compared in the steam run, so the loop must take false
    // first. If the first run finds no points, the -999 makes the comparison fail as well.
    double ta = -999;
    for (const bool para : {false, true}) {
        analysis::WynikOstatniejAnalizy.Jest = false;
        assistant::PytanieProgramu = false;
        assistant::PytanieOczekujace.clear();
        const assistant::TLinieWlasneTestu wlasna;
        try {
            assistant::AsystentWejscie(para ? QStringLiteral("analiza system zima nagrzewnica nawilzacz para x=8 zyski "
                                                             "q=-40 mw=0 pomieszczenie t=20 rh=40")
                                            : QStringLiteral("analiza system zima nagrzewnica nawilzacz woda zyski q=-40 "
                                                             "mw=0 pomieszczenie t=20 rh=40"),
                                       true);
        } catch (const std::exception&) {
            // A run that raised draws no HC/HU and fails below.
        }
        double tc = 0, xc = 0, tu = 0, xu = 0;
        const bool oba = ZnajdzPunktTX(QStringLiteral("HU"), tu, xu) && ZnajdzPunktTX(QStringLiteral("HC"), tc, xc);
        if (!oba) {
            r.Sprawdz(false, para ? QStringLiteral("b. nawilzacz PAROWY: uklad narysowany z punktami HC i HU")
                                  : QStringLiteral("a. nawilzacz ADIABATYCZNY: uklad narysowany z punktami HC i HU"));
        } else if (!para) {
            ta = tu;
            r.Linia(QStringLiteral("  (a) adiabat: HC = ") + F(tc, 8, 2) + QStringLiteral(" C  ->  HU (nawiew) = ") + F(tu, 8, 2) +
                    QStringLiteral(" C"));
            // The room is at 20 C and the gains are negative, so supply air has to arrive warmer
            // to cover the loss; 0.5 K is the least accepted surplus.
            r.Sprawdz(tu > 20.5, QStringLiteral("a. nawilzacz ADIABATYCZNY: nawiew jest CIEPLEJSZY od pomieszczenia"));
        } else {
            r.Linia(QStringLiteral("  (b) para:    HC = ") + F(tc, 8, 2) + QStringLiteral(" C  ->  HU (nawiew) = ") + F(tu, 8, 2) +
                    QStringLiteral(" C   [adiabat dal ") + F(ta, 8, 2) + QStringLiteral("]"));
            // Both humidifiers serve the same room load, so HU should agree within 0.15 K although
            // the heater's share of the work differs.
            r.Sprawdz(std::abs(tu - ta) < 0.15,
                      QStringLiteral("b. nawilzacz PAROWY daje TEN SAM nawiew co adiabatyczny (entalpia pary ODJETA od "
                                     "nagrzewnicy)"));
        }
    }
}

}  // namespace

// Runs the groups in order and gathers their lines and scores in one TRaport. The groups share the
// chart and the last analysis result, so the order also decides which system is left drawn at the
// end.
void TestStopniaMieszania(const QString& plik)
{
    TRaport r;
    r.Linia(QStringLiteral("=== STOPIEN ZMIESZANIA ODNIESIONY DO WYWIEWU ==="));
    r.Linia(QStringLiteral("mieszanie=80 znaczy: recyrkulacja = 80% WYWIEWU - recyrkulat pochodzi ze strumienia"));
    r.Linia(QStringLiteral("wywiewanego z pomieszczenia. Przy ukladzie NIEZBILANSOWANYM udzial swiezego"));
    r.Linia(QStringLiteral("w NAWIEWIE jest wtedy INNY niz 100-mieszanie - i program ma to pokazac."));
    r.Linia();
    const bool cicha = assistant::AnalizaCicha;
    const bool zalozenia = assistant::AsystentZatwierdzajZalozenia;
    assistant::AnalizaCicha = true;
    assistant::AsystentZatwierdzajZalozenia = false;
    // Called on both ways out. The two switches return to their saved values, while pending
    // questions are simply cleared, since they came from the suite's own lines.
    auto przywroc = [&] {
        assistant::AnalizaCicha = cicha;
        assistant::AsystentZatwierdzajZalozenia = zalozenia;
        assistant::PytanieProgramu = false;
        assistant::PytanieOczekujace.clear();
    };
    try {
        Grupa1(r);
        Grupa2i3(r);
        Grupa4(r);
        Grupa5(r);
        Grupa6i7(r);
        Grupa8i9(r);
        Grupa10i11(r);
        Grupa12(r);
    } catch (...) {
        // The runner traces what ended the suite; the flags go back first.
        przywroc();
        // On this path the report is not written, because the call that saves it comes after the
        // try block.
        throw;
    }
    przywroc();
    r.Linia();
    r.Linia(QStringLiteral("WYNIK: ") + Liczba(r.Poprawne) + u'/' + Liczba(r.Wszystkie) + QStringLiteral(" poprawnych."));
    ZapiszPlikWyniku(plik, r.Linie);
}

}  // namespace selftest
