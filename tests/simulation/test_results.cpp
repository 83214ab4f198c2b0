// Results of the run: the per-step accounting (exceedance log, SZE, peaks),
// the chart series values and the end-of-run texts.
#include "run_fixture.h"

#include "simulation/engine/results.h"

#include <cmath>

namespace simtest {
namespace {

// A step record with every column 0 except the ones given.
struct Wiersz {
    double v[kKolumn] = {};
    // Returns the record itself so that sets can be chained. In a call such as
    // krok(Wiersz().u(...).v, k) the temporary lives only until the call ends; named records like
    // heating below are copies and keep their values.
    Wiersz& u(Kol k, double x)
    {
        v[static_cast<int>(k)] = x;
        return *this;
    }
};

// Shared step context. The set points 24 and 50 repeat those given to start(), dt is 600 s, so 1
// kW over one step is 1/6 kWh, and miesiacOkna is the month used for the sums when klimat is
// false.
KontekstKroku Kontekst(int nawiew, bool klimat = false)
{
    KontekstKroku k;
    k.nawiew = nawiew;
    k.klimat = klimat;
    k.ti_req = 24;
    k.RHi_req = 50;
    k.dt = 600;
    k.miesiacOkna = 7;
    return k;
}

TEST(ExceedanceLog, OneLinePerHourAndTheModesDecideWhatCounts)
{
    RozliczenieRunu r;
    r.start(24, 50, 0.009);
    const auto k18 = Kontekst(18);
    // Two misses in hour 0, then one in hour 1.
    r.krok(Wiersz().u(Kol::t, 600).u(Kol::ti, 25.234).u(Kol::RHi, 50).v, k18);
    // Still hour 0, which already has its line from the temperature miss, so this humidity miss
    // adds neither a line nor a humidity hour.
    r.krok(Wiersz().u(Kol::t, 1200).u(Kol::ti, 24).u(Kol::RHi, 53.25).v, k18);
    // 3600 s falls in hour 1, not hour 0: the hour is the whole part of t / 3600.
    r.krok(Wiersz().u(Kol::t, 3600).u(Kol::ti, 24).u(Kol::RHi, 47.5).v, k18);
    ASSERT_EQ(r.przekroczenia.size(), 2);
    EXPECT_EQ(r.przekroczenia[0], QStringLiteral("godz     0 | ti=25,23 stC (zad 24,00, dT=1,23) "));
    EXPECT_EQ(r.przekroczenia[1], QStringLiteral("godz     1 | RHi=47,5% (zad 50,0, dRH=-2,5) "));
    EXPECT_EQ(r.godzinyPrzekroczen, 2);
    EXPECT_EQ(r.godzinyTemperatury, 1);
    // Two steps missed the humidity, but only the one that opened an hour's line is counted.
    EXPECT_EQ(r.godzinyWilgotnosci, 1);

    // Temperature-only control ignores the humidity; the climate hour names the line; IP in °F.
    RozliczenieRunu t;
    t.start(24, 50, 0.009);
    auto k33 = Kontekst(33, true);
    k33.ip = true;
    k33.dzien = 5;
    k33.miesiac = 7;
    k33.godzina = 13;
    // The humidity is 30 points off here, yet in mode 33 only ti is compared, and ti equals its
    // set point.
    t.krok(Wiersz().u(Kol::t, 600).u(Kol::ti, 24).u(Kol::RHi, 80).v, k33);
    t.krok(Wiersz().u(Kol::t, 7200).u(Kol::ti, 25).u(Kol::RHi, 80).v, k33);
    ASSERT_EQ(t.przekroczenia.size(), 1);
    // 25 °C prints as 25 · 1.8 + 32 = 77, but the difference of 1 K is scaled without the offset:
    // 1.8, not 33.8.
    EXPECT_EQ(t.przekroczenia[0], QStringLiteral("05-07 13:00 | ti=77,00 stF (zad 75,20, dT=1,80) "));
    EXPECT_EQ(t.godzinyWilgotnosci, 0);

    // Fixed supply modes log nothing.
    RozliczenieRunu f;
    f.start(24, 50, 0.009);
    // Six degrees above the set point would be logged in mode 18; mode 17 skips the check.
    f.krok(Wiersz().u(Kol::t, 600).u(Kol::ti, 30).v, Kontekst(17));
    EXPECT_TRUE(f.przekroczenia.isEmpty());
}

TEST(SeasonalSummary, TimeTextsMonthsAndUnits)
{
    // Heating 2 kW for one 600 s step in hour 13 of 15 July, cooling 3 kW later.
    const Wiersz heating = Wiersz().u(Kol::t, 600).u(Kol::Qh_now, 2000).u(Kol::te, -5.04).u(Kol::m_ctrl, 1);
    // Cooling power comes from the enthalpy drop times the controlled flow, (50 - 47) · 1 = 3 kW,
    // which over 600 s makes 0.5 kWh.
    const Wiersz cooling = Wiersz().u(Kol::t, 1200).u(Kol::h_pre, 50).u(Kol::hs, 47).u(Kol::m_ctrl, 1);

    RozliczenieRunu bezKlimatu;
    bezKlimatu.start(24, 50, 0.009);
    bezKlimatu.krok(heating.v, Kontekst(35));
    bezKlimatu.krok(cooling.v, Kontekst(35));
    EXPECT_EQ(bezKlimatu.szeCzasGrzania, QStringLiteral("-"));
    EXPECT_EQ(bezKlimatu.szeCzasChlodu, QStringLiteral("-"));
    // 2 kW · 600 s / 3600 = 1/3 kWh. Without climate data the month comes from miesiacOkna, and
    // the peak times above stay at a dash because there is no date to give.
    EXPECT_NEAR(bezKlimatu.szeMiesiace[7].Qh, 2.0 / 6.0, 1e-12);  // the window's month

    RozliczenieRunu r;
    r.start(24, 50, 0.009);
    auto k = Kontekst(35, true);
    k.dzien = 15;
    k.miesiac = 3;
    // The climate hour is counted from 1 in the peak text, so 14 prints as 13:00. The exceedance
    // log prints its hour unchanged.
    k.godzina = 14;
    r.krok(heating.v, k);
    // The month is changed between the two steps so that heating and cooling must land in separate
    // monthly rows.
    k.miesiac = 4;
    r.krok(cooling.v, k);
    EXPECT_EQ(r.szeCzasGrzania, QStringLiteral("15.03 13:00, te=-5,0 stC"));
    EXPECT_DOUBLE_EQ(r.szeSzczytGrzania, 2.0);
    EXPECT_DOUBLE_EQ(r.szeSzczytChlodu, 3.0);

    // The second argument is the condensation in the zone. 0.125 is exact in binary and prints as
    // 0,13, so a tie is rounded away from zero.
    const QString s = TekstSZE48(r, 0.125);
    EXPECT_TRUE(s.startsWith(QStringLiteral("SEZONOWE ZAPOTRZEBOWANIE ENERGII (SZE)\r\n(ts, RHs dobierane")));
    EXPECT_TRUE(s.contains(QStringLiteral("Qh    (nagrzewnica)          = 0,3 kWh\r\n")));
    EXPECT_TRUE(s.contains(QStringLiteral("Qc    (chlodnica)            = 0,5 kWh\r\n")));
    EXPECT_TRUE(s.contains(QStringLiteral("wykroplenie w strefie        = 0,13 kg\r\n\r\n")));
    EXPECT_TRUE(s.contains(QStringLiteral("szczyt grzania: 2,00 kW  (15.03 13:00, te=-5,0 stC)\r\n")));
    // Only months that received something get a row: 03 follows the heading directly and 04 ends
    // the text.
    EXPECT_TRUE(s.endsWith(QStringLiteral("Miesiace [Qh+Qh-d kWh | Qc kWh | mw kg | md kg]:\r\n"
                                          "03:  0,3 | 0,0 | 0,0 | 0,0\r\n04:  0,0 | 0,5 | 0,0 | 0,0\r\n")));
}

TEST(SeriesValues, UnitsRoundingAndMissingPoints)
{
    const Wiersz w = Wiersz()
                       .u(Kol::xi, 0.0085)
                       .u(Kol::ti, 20)
                       .u(Kol::ts, 16)
                       .u(Kol::Qh_now, 1500)
                       .u(Kol::Qc_now, -2)
                       .u(Kol::mh, 0.1234567);
    const auto si = WartosciSerii48(w.v, false);
    EXPECT_DOUBLE_EQ(si[7], 8.5);
    EXPECT_DOUBLE_EQ(si[42], 8.5);
    // m_ctrl is left at 0 in this record. NaN makes a gap in the curve instead of a false point.
    EXPECT_TRUE(std::isnan(si[2]));  // no controlled flow: no supply point in SI
    EXPECT_DOUBLE_EQ(si[11], 1.5);
    // Qh_now is held in W and divided by 1000, while Qc_now is already in kW and passes unchanged
    // with its sign.
    EXPECT_DOUBLE_EQ(si[10], -2);
    // SI values of this series are rounded to five decimals; the IP value below is converted from
    // the unrounded column.
    EXPECT_DOUBLE_EQ(si[37], 0.12346);
    const auto ip = WartosciSerii48(w.v, true);
    EXPECT_DOUBLE_EQ(ip[7], X2W(8.5));
    EXPECT_DOUBLE_EQ(ip[0], 68);
    // Unlike in SI, the supply temperature is given in IP even when the controlled flow is 0.
    EXPECT_DOUBLE_EQ(ip[2], T2F(16));
    EXPECT_DOUBLE_EQ(ip[11], Q2BTU(1.5));
    EXPECT_DOUBLE_EQ(ip[37], KGH2LBH(0.1234567));
}

TEST(ControlSummary, RecordsDatesAndImperialUnits)
{
    RozliczenieRunu r;
    r.start(24, 50, 0.009);
    // With a single step every recorded value of a quantity coincides, hence 24 / 24 / 24 below;
    // the test therefore says nothing about the order of the three.
    r.krok(Wiersz().u(Kol::t, 600).u(Kol::ti, 24).u(Kol::RHi, 50).u(Kol::xi, 0.009).u(Kol::Qc_now, -1.26).u(Kol::h, 0).u(Kol::te, 30)
               .u(Kol::RHe, 40).u(Kol::xe, 0.0105).u(Kol::ts, 14).u(Kol::xs, 0.008).u(Kol::p, 101325).v,
           Kontekst(18));
    // Stands in for the language file: each text becomes its own number, so the checks show which
    // line is used where.
    const auto linia = [](int n) { return QStringLiteral("<%1>").arg(n); };
    const QString s = PodsumowanieRegulacji48(r, 24, 50, 0.009, false, linia);
    EXPECT_TRUE(s.startsWith(QStringLiteral("<2323>\r\n\r\n<2330>\r\n<2331>24 / 24 / 24 st.C\r\n")));
    EXPECT_TRUE(s.contains(QStringLiteral("<2333>9 / 9 / 9 g/kg\r\n\r\n<2334>\r\n<2335>14 / 14 st.C\r\n"
                                          "<2336>8 / 8 g/kg\r\n")));
    // The peak of -1.26 kW is printed without its sign and rounded. A step at 600 s without
    // climate data is dated day 1, 0:00.
    EXPECT_TRUE(s.endsWith(QStringLiteral("<2339>1,3 kW\r\n<2340><2346>1<2345><2341>0:00\r\n"
                                          "<2342>30 st.C,  40 %  (10,5 g/kg)\r\n\r\n<2343>")));
    const QString ip = PodsumowanieRegulacji48(r, 24, 50, 0.009, true, linia);
    // Converted from 1.26 kW before rounding; the printed 1,3 would give about 4436.
    EXPECT_TRUE(ip.contains(QStringLiteral("<2339>4299,1 BTU/h\r\n")));
    EXPECT_TRUE(ip.contains(QStringLiteral("<2342>86 F,  40 %  (73,5 gr/lb)")));
    EXPECT_FALSE(ip.contains(QStringLiteral("st.C")));
}

TEST(ExceedanceReport, LinesAroundTheLog)
{
    const auto linia = [](int n) { return QStringLiteral("<%1>").arg(n); };
    const QStringList l = LinieRaportuPrzekroczen48(3, 2, 1, {QStringLiteral("a"), QStringLiteral("b")}, linia);
    const QStringList oczekiwane{"<2308>", "<2309>", "<2310>", "", "<2311>", "", "<2312>3", "<2313>2<2315>",
                                 "<2314>1<2315>", QString(90, QLatin1Char('-')), "a", "b"};
    EXPECT_EQ(l, oczekiwane);
}

// The tests above feed hand-made records; these take theirs from real runs.
class ResultsRunTest : public RunTest {};

TEST_F(ResultsRunTest, ARunWithoutCoolingReportsZeroCooling)
{
    RunSnapshot m = Baza();
    Ustaw(m, "Edit11", "30");
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    const KoniecRunu k = KoniecRunu48(p->wynik(), false, Linia);
    ASSERT_TRUE(k.wyniki);
    // Compared as text, so a zero must come out as a plain 0, with no minus sign or decimals.
    EXPECT_EQ(k.pola.at(QStringLiteral("Edit109")), QStringLiteral("0"));
    EXPECT_EQ(k.pola.at(QStringLiteral("Edit115")), QStringLiteral("0"));
    EXPECT_FALSE(k.sze || k.raportPrzekroczen || k.podsumowanie);
}

TEST_F(ResultsRunTest, TheAccountingAddsUpTheStepRecords)
{
    // A seasonal run over two climate hours: the totals are the sums of the
    // records, the peak times come from the climate hours, and an IP run
    // reports the same kWh and kg.
    RunSnapshot m = Baza();
    Dane(m, 31);
    TrybNawiewu(m, 35);
    Ustaw(m, "Edit21", "7200");
    Ustaw(m, "Edit4", "60");
    Ustaw(m, "Edit84", "24");
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    const auto& r = *p->wynik().rozliczenie;
    double qh = 0, qc = 0;
    for (std::int64_t i = 0; i < p->n(); ++i) {
        // Qh_now is in W, so 0.001 gives kW; the factor 60 is the time step set in Edit4 and must
        // change with it.
        qh += 0.001 * (*p)(Kol::Qh_now, i) * 60 / 3600.0;
        // The difference is cut at zero step by step, so a step that warms the air does not reduce
        // the cooling total.
        qc += std::max(0.0, ((*p)(Kol::h_pre, i) - (*p)(Kol::hs, i)) * (*p)(Kol::m_ctrl, i)) * 60 / 3600.0;
    }
    EXPECT_NEAR(r.szeQh, qh, 1e-12);
    EXPECT_NEAR(r.szeQc, qc, 1e-12);
    // Keeps the two comparisons above from passing merely because both sums are zero.
    EXPECT_GT(r.szeQh + r.szeQc, 0);
    // Each text is a single dash until a peak is found, so this asks for at least one peak time.
    EXPECT_NE(r.szeCzasGrzania + r.szeCzasChlodu, QStringLiteral("--"));
    const KoniecRunu si = KoniecRunu48(p->wynik(), false, Linia);
    const KoniecRunu ip = KoniecRunu48(p->wynik(), true, Linia);
    ASSERT_TRUE(si.sze);
    EXPECT_EQ(si.tekstSZE, ip.tekstSZE);
    EXPECT_TRUE(ip.tekstSZE.contains(QStringLiteral(" kWh\r\n")));
    // Shows that the IP switch did reach the fields, since the seasonal text is the same in both
    // systems.
    EXPECT_NE(si.pola.at(QStringLiteral("Edit22")), ip.pola.at(QStringLiteral("Edit22")));
}

}  // namespace
}  // namespace simtest
