// Results of a room simulation run: the per-step accounting of the air-handling
// unit (status, exceedance log, extremes, peaks, totals, seasonal summary, peak
// records), the chart series values of a step record, and the end-of-run texts.
#include "simulation/engine/results.h"

#include "physics/converters.h"
#include "platform/numtext.h"
#include "simulation/engine/routines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace simulation {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Reads one quantity of a step record, a flat array indexed by Kol. There is no bounds check, so w
// has to hold kKolumn values.
double K(const double* w, Kol k) { return w[static_cast<int>(k)]; }

// The supply modes whose control results are judged: they get a status, an exceedance log, supply
// extremes and peak records. Within krok, 18 and 35 are also checked for humidity, and 35 alone
// feeds the seasonal summary.
bool Automat(int nawiew) { return nawiew == 18 || nawiew == 33 || nawiew == 35; }

// "%0Nd"
QString Zera(int v, int szer) { return QStringLiteral("%1").arg(v, szer, 10, QLatin1Char('0')); }
// "%.Nf" with the program's decimal comma.
QString Staly(double v, int miejsc) { return numtext::FloatToStrFixed(v, 15, miejsc); }
// A value rounded to `miejsc` decimals in the general format ("0", "22,5").
QString Zaokr(double v, int miejsc) { return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsc)); }

}  // namespace

StatusCentrali StatusKroku(const double* w, int nawiew)
{
    StatusCentrali s;
    // The negated comparison also catches a NaN flow. Without supply air, or in another mode, the
    // status is returned as constructed.
    if (!Automat(nawiew) || !(K(w, Kol::m_ctrl) > 1e-9)) return s;
    const double ts = K(w, Kol::ts), tsd = K(w, Kol::tsd), mh = K(w, Kol::mh);
    // The margins here and below keep rounding noise from lighting a status. A drop of hs by 0.005
    // below h_pre is ignored, one of 0.02 counts as cooling.
    s.chlodzenie = K(w, Kol::hs) < K(w, Kol::h_pre) - 0.01;
    // Two independent signs of heating: ts above t_pre, or tsd below ts, which means the air was
    // warmed again after tsd. With t_pre = 20, ts = 18 and tsd = 12 the second test alone reports
    // heating, so cooling and heating can be on together.
    s.grzanie = ts > K(w, Kol::t_pre) + 0.05 || tsd < ts - 0.05;
    // The sign of mh decides, so drying and humidifying exclude each other, and within ±1e-6
    // neither is shown.
    s.osuszanie = mh < -1e-6;
    s.nawilzanie = mh > 1e-6;
    return s;
}

// Has to run before the first krok of a run. Assigning a fresh object clears the counters, sums,
// log and peak records of the previous run in one go.
void RozliczenieRunu::start(double ti0, double RHi0, double xi0)
{
    *this = RozliczenieRunu{};
    // The room extremes start from the initial state; starting from 0 would leave a minimum of 0
    // °C in a room that never got that cold.
    tiMax = tiMin = ti0;
    RHiMax = RHiMin = RHi0;
    xiMax = xiMin = xi0;
}

// Books one step record into the running totals. Steps have to come in time order, each once,
// because the hour log compares with the last logged hour and the sums add rate times k.dt, in
// seconds. Room extremes, peaks and energy sums are kept in every mode, the other sections by
// mode. Qc_now is in kW and negative when cooling, while Qh_now and Qhd_now are in W, hence the
// factors 0.001.
void RozliczenieRunu::krok(const double* w, const KontekstKroku& k)
{
    const double t = K(w, Kol::t), ti = K(w, Kol::ti), RHi = K(w, Kol::RHi), xi = K(w, Kol::xi);
    const double te = K(w, Kol::te), mh = K(w, Kol::mh), dt = k.dt;
    const bool automat = Automat(k.nawiew);
    const bool sze = k.nawiew == 35;

    // Kept for KoniecRunu48, which picks the closing texts by the mode of the last booked step.
    nawiew = k.nawiew;
    // 1. Status pictures.
    status = StatusKroku(w, k.nawiew);

    // 2. Exceedance log: one line per simulated hour with a miss.
    if (automat) {
        // Tolerances are 0.1 K and 1 percentage point, both exclusive. Mode 33 is judged by
        // temperature alone.
        const bool missT = std::abs(ti - k.ti_req) > 0.1;
        const bool missRH = (k.nawiew == 18 || k.nawiew == 35) && std::abs(RHi - k.RHi_req) > 1.0;
        // Whole hours since the start of the simulation: t = 7250 s gives hour 2. It serves as the
        // key of the log, independent of the calendar.
        const long long godz = static_cast<long long>(std::trunc(t / 3600.0));
        // The first step with a miss speaks for its hour: its values go into the line and its
        // flags decide which counters rise. Later misses in the same hour add nothing, so short
        // time steps don't inflate the counts.
        if ((missT || missRH) && godz != ostatniaGodzina) {
            ostatniaGodzina = godz;
            ++godzinyPrzekroczen;
            if (missT) ++godzinyTemperatury;
            if (missRH) ++godzinyWilgotnosci;
            // With climate data the line starts with day, month and hour, as in "03-07 14:00 ";
            // otherwise with the simulated hour padded to five places, which keeps the columns
            // aligned.
            QString linia = k.klimat ? Zera(k.dzien, 2) + QLatin1Char('-') + Zera(k.miesiac, 2) + QLatin1Char(' ') +
                                           Zera(k.godzina, 2) + QStringLiteral(":00 ")
                                     : QStringLiteral("godz %1 ").arg(godz, 5);
            if (missT) {
                const double a = k.ip ? T2F(ti) : ti, b = k.ip ? T2F(k.ti_req) : k.ti_req;
                // A temperature difference takes the factor 9/5 without the offset of 32: 1.5 K is
                // 2.7 °F. Passing it through T2F would give 34.7.
                const double d = k.ip ? (ti - k.ti_req) * 9.0 / 5.0 : ti - k.ti_req;
                linia += QStringLiteral("| ti=%1 %2 (zad %3, dT=%4) ")
                             .arg(Staly(a, 2), k.ip ? QStringLiteral("stF") : QStringLiteral("stC"), Staly(b, 2),
                                  Staly(d, 2));
            }
            if (missRH)
                linia += QStringLiteral("| RHi=%1% (zad %2, dRH=%3) ")
                             .arg(Staly(RHi, 1), Staly(k.RHi_req, 1), Staly(RHi - k.RHi_req, 1));
            przekroczenia.append(linia);
        }
    }

    // 3. Extremes of the room air and of the unit's moisture rate.
    tiMax = std::max(tiMax, ti);
    tiMin = std::min(tiMin, ti);
    RHiMax = std::max(RHiMax, RHi);
    RHiMin = std::min(RHiMin, RHi);
    xiMax = std::max(xiMax, xi);
    xiMin = std::min(xiMin, xi);
    // mh carries both directions in its sign, so the humidifying peak is its maximum and the
    // drying peak its minimum; the latter is stored as a negative number.
    szczytNawilzania = std::max(szczytNawilzania, mh);
    szczytOsuszania = std::min(szczytOsuszania, mh);

    // 4. Supply extremes of the automatic modes.
    if (automat) {
        const double ts = K(w, Kol::ts), xs = K(w, Kol::xs);
        // Computed anew from ts, xs and p, so these extremes don't come from the RHs column that
        // the charts plot.
        const double RHs = WilgotnoscWzgledna48(ts, xs, K(w, Kol::p));
        tsMin = std::min(tsMin, ts);
        tsMax = std::max(tsMax, ts);
        xsMin = std::min(xsMin, xs);
        xsMax = std::max(xsMax, xs);
        RHsMin = std::min(RHsMin, RHs);
        // The maximum is capped at saturation, so a computed 103 % is recorded as 100.
        RHsMax = std::min(100.0, std::max(RHsMax, RHs));
    }

    // 6, 7. Cooling, heater and reheat.
    const double Qc = K(w, Kol::Qc_now), Qh = K(w, Kol::Qh_now), Qhd = K(w, Kol::Qhd_now);
    // Cooling is negative, so the peak is the minimum and the sum runs downwards: −6 kW over 60 s
    // adds −0.1 kWh.
    szczytQc = std::min(szczytQc, Qc);
    sumaQc += Qc * dt / 3600.0;
    // The two heating peaks stay in W and are scaled when shown, while the sums are kWh at once:
    // 3000 W over 60 s adds 0.001 · 3000 · 60 / 3600 = 0.05.
    szczytQh = std::max(szczytQh, Qh);
    szczytQhd = std::max(szczytQhd, Qhd);
    sumaQh += 0.001 * Qh * dt / 3600.0;
    sumaQhd += 0.001 * Qhd * dt / 3600.0;
    // The two directions are summed apart so that drying doesn't cancel humidifying; sumaOsuszania
    // grows negative.
    if (mh > 0) sumaNawilzania += mh * dt / 3600.0;
    else sumaOsuszania += mh * dt / 3600.0;

    // 8. Seasonal summary.
    if (sze) {
        // Stamp of a peak in the seasonal text. It prints godzina − 1, so 14 appears as "13:00",
        // and te stays in °C whatever the unit system.
        const auto czas = [&] {
            return Zera(k.dzien, 2) + QLatin1Char('.') + Zera(k.miesiac, 2) + QLatin1Char(' ') +
                   Zera(k.godzina - 1, 2) + QStringLiteral(":00, te=") +
                   numtext::FormatFloat(QStringLiteral("0.0"), te) + QStringLiteral(" stC");
        };
        // The seasonal cooling is worked out from the enthalpy drop times the flow and not from
        // Qc_now, and is positive: h_pre = 50, hs = 44 and m_ctrl = 0.5 give 3 kW. A rise in
        // enthalpy counts as 0.
        const double QcSZE = std::max(0.0, (K(w, Kol::h_pre) - K(w, Kol::hs)) * K(w, Kol::m_ctrl));
        szeQc += QcSZE * dt / 3600.0;
        // Strictly greater, so of several equal peaks the first keeps its time stamp. Without
        // climate data the peak is still recorded but no stamp is set.
        if (QcSZE > szeSzczytChlodu) {
            szeSzczytChlodu = QcSZE;
            if (k.klimat) szeCzasChlodu = czas();
        }
        // The step's amounts are computed once and added to both the season and the month, which
        // keeps the monthly rows consistent with the totals.
        const double dQh = 0.001 * Qh * dt / 3600.0, dQhd = 0.001 * Qhd * dt / 3600.0;
        szeQh += dQh;
        szeQhd += dQhd;
        // Heater and reheat of the same step are added before looking for the peak. The result can
        // be below the sum of szczytQh and szczytQhd, which may come from different steps.
        const double grzanie = (Qh + Qhd) * 0.001;
        if (grzanie > szeSzczytGrzania) {
            szeSzczytGrzania = grzanie;
            if (k.klimat) szeCzasGrzania = czas();
        }
        // Unlike sumaOsuszania above, drying is added here as a positive amount.
        double dNaw = 0, dOsu = 0;
        if (mh > 0) dNaw = mh * dt / 3600.0;
        else dOsu = std::abs(mh) * dt / 3600.0;
        szeNawilzanie += dNaw;
        szeOsuszanie += dOsu;
        // Without climate data the whole step goes to the month given by miesiacOkna. A month
        // outside 1..12 is left out of the monthly rows, though the season totals already hold the
        // step; the test also guards the array index.
        const int mies = k.klimat ? k.miesiac : k.miesiacOkna;
        if (mies >= 1 && mies <= 12) {
            auto& r = szeMiesiace[std::size_t(mies)];
            r.Qh += dQh;
            r.Qc += QcSZE * dt / 3600.0;
            r.Qhd += dQhd;
            r.nawilzanie += dNaw;
            r.osuszanie += dOsu;
        }
    }

    // 10. Peak records of the control summary.
    if (automat) {
        // Freezes the outdoor conditions and the time together with the new peak, so the summary
        // can tell under what weather it occurred. Storing v is what makes the next comparison
        // work.
        const auto zapisz = [&](RekordSzczytu& r, double v) {
            r.wartosc = v;
            r.te = te;
            r.RHe = K(w, Kol::RHe);
            r.xe = K(w, Kol::xe);
            r.godzina = int(K(w, Kol::h));
            if (k.klimat) {
                r.dzien = k.dzien;
                r.miesiac = k.miesiac;
            } else {
                // Day of the run counted from 1, shifted by the starting hour: t = 18000 s is 5 h,
                // and with a start at hour 20 (5 + 20 − 1) / 24 + 1 gives day 2. Month 0 tells
                // PodsumowanieRegulacji48 to print a day number instead of a date.
                r.dzien = int((static_cast<long long>(std::trunc(t / 3600.0)) + k.GodzinaStartuKlimatu48 - 1) / 24 + 1);
                r.miesiac = 0;
            }
        };
        // Cooling peaks are looked for downwards because Qc is negative. A run without cooling
        // leaves the record untouched, with its day still 0, which the summary tests.
        if (Qc < szczytChlodzenia.wartosc) zapisz(szczytChlodzenia, Qc);
        const double grzanie = (Qh + Qhd) * 0.001;
        if (grzanie > szczytGrzania.wartosc) zapisz(szczytGrzania, grzanie);
    }
}

// The values stand in chart order, Chart6 at 29..36 and Chart7 at 37..43, whereas the series
// numbers of PolozenieSerii48 put Chart7 before Chart6. An index here is therefore not simply the
// series number less one. The loops for Chart5 and Chart6 need QN and TpN to open six consecutive
// columns each.
std::array<double, kLiczbaSerii> WartosciSerii48(const double* w, bool ip)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto T = [ip](double v) { return ip ? T2F(v) : v; };
    // The records hold kg/kg and the charts show g/kg: 0.0075 becomes 7.5. X2W is given g/kg as
    // well.
    const auto X = [ip](double x) { return ip ? X2W(1000.0 * x) : 1000.0 * x; };
    // Qk takes kW and Qw takes W; swapping them shifts a curve by a factor of 1000. Qc_now is the
    // one series that goes through Qk.
    const auto Qk = [ip](double kW) { return ip ? Q2BTU(kW) : kW; };
    const auto Qw = [ip](double W) { return ip ? Q2BTU(W * 0.001) : W * 0.001; };
    // In SI the value is rounded to five decimals, so a residue such as 0.000004 is plotted as 0;
    // IP values are not rounded.
    const auto M = [ip](double kgh) { return ip ? KGH2LBH(kgh) : numtext::RoundHalfEven(kgh, 5); };

    std::array<double, kLiczbaSerii> s{};
    const bool przeplyw = K(w, Kol::m_ctrl) * K(w, Kol::cp) > 1e-9;
    // Chart1
    s[0] = T(K(w, Kol::ti));
    s[1] = T(K(w, Kol::te));
    // In SI a step without supply air gives NaN in place of a supply temperature, so that the
    // curve shows no value for air that isn't flowing. In IP the recorded temperature is passed
    // on.
    s[2] = (ip || przeplyw) ? T(K(w, Kol::ts)) : nan;
    s[3] = (ip || przeplyw) ? T(K(w, Kol::tsd)) : nan;
    // Chart2
    s[4] = K(w, Kol::RHi);
    s[5] = K(w, Kol::RHe);
    s[6] = K(w, Kol::RHs);
    // Chart3
    s[7] = X(K(w, Kol::xi));
    s[8] = X(K(w, Kol::xe));
    s[9] = X(K(w, Kol::xs));
    // Chart4
    const double Qo = K(w, Kol::Qo), Qwl = K(w, Kol::Qw), Qa = K(w, Kol::Qa), Qg = K(w, Kol::Qg);
    const double Qinf = K(w, Kol::Qinf), Qv = K(w, Kol::Qv), Qh = K(w, Kol::Qh_now), Qhd = K(w, Kol::Qhd_now);
    s[10] = Qk(K(w, Kol::Qc_now));
    s[11] = Qw(Qh);
    s[12] = Qw(Qo);
    s[13] = Qw(Qwl);
    s[14] = Qw(Qa);
    s[15] = Qw(Qg);
    s[16] = Qw(K(w, Kol::Qs));
    s[17] = Qw(Qinf);
    // Sum of the six loads in W, converted once. Qs, though plotted in the same chart, is not part
    // of it, nor are the outputs Qc_now, Qh_now and Qhd_now.
    s[18] = Qw(Qo + Qwl + Qa + Qg + Qinf + Qv);
    s[19] = Qw(Qv);
    s[20] = Qw(Qhd);
    s[21] = Qw(Qh + Qhd);
    // Chart5
    for (int e = 0; e < 6; ++e) s[std::size_t(22 + e)] = Qw(w[static_cast<int>(Kol::QN) + e]);
    s[28] = Qw(Qo);
    // Chart6
    for (int e = 0; e < 6; ++e) s[std::size_t(29 + e)] = T(w[static_cast<int>(Kol::TpN) + e]);
    s[35] = T(K(w, Kol::te));
    s[36] = T(K(w, Kol::ti));
    // Chart7
    s[37] = M(K(w, Kol::mh));
    s[38] = M(K(w, Kol::mwg));
    s[39] = M(K(w, Kol::mInf));
    s[40] = M(K(w, Kol::mBuf));
    // The order xe, xi, xs follows the legend of Chart7 and differs from Chart3, which starts with
    // xi.
    s[41] = X(K(w, Kol::xe));
    s[42] = X(K(w, Kol::xi));
    s[43] = X(K(w, Kol::xs));
    return s;
}

std::array<double, kLiczbaSerii> WartosciSerii48(const StepRecords& r, std::int64_t i, bool ip)
{
    // Gathers record i from the column store into the flat form that the other overload and K
    // expect. i has to be an existing record.
    double w[kKolumn];
    for (int k = 0; k < kKolumn; ++k) w[k] = r(static_cast<Kol>(k), i);
    return WartosciSerii48(w, ip);
}

std::map<QString, QString> PolaWynikow48(const RozliczenieRunu& r, double ti, double RHi, double xi, bool ip)
{
    // The helpers convert first and round last, so the rounding applies to the number the user
    // sees.
    const auto T = [ip](double v) { return Zaokr(ip ? T2F(v) : v, 1); };
    const auto X = [ip](double x) { return Zaokr(ip ? X2W(1000.0 * x) : 1000.0 * x, 1); };
    const auto P = [ip](double kW) { return Zaokr(ip ? Q2BTU(kW) : kW, 1); };
    const auto M = [ip](double kg) { return Zaokr(ip ? KGH2LBH(kg) : kg, 1); };
    // Energies stay in kWh for IP too, which is why this helper takes no unit switch.
    const auto E = [](double kWh) { return Zaokr(kWh, 1); };
    const auto R = [](double v) { return Zaokr(v, 1); };
    // The keys are the names of the output fields. The cooling peak is shown as a magnitude, while
    // Edit111, Edit115 and Edit117 keep the negative sign of the accounting. The heating peaks are
    // still in W and are scaled to kW here.
    return {
        {QStringLiteral("Edit22"), T(ti)},
        {QStringLiteral("Edit23"), R(RHi)},
        {QStringLiteral("Edit24"), X(xi)},
        {QStringLiteral("Edit19"), T(r.tiMax)},
        {QStringLiteral("Edit71"), T(r.tiMin)},
        {QStringLiteral("Edit18"), R(r.RHiMax)},
        {QStringLiteral("Edit70"), R(r.RHiMin)},
        {QStringLiteral("Edit9"), X(r.xiMax)},
        {QStringLiteral("Edit20"), X(r.xiMin)},
        {QStringLiteral("Edit108"), P(r.szczytQh * 0.001)},
        {QStringLiteral("Edit52"), P(r.szczytQhd * 0.001)},
        {QStringLiteral("Edit109"), P(std::abs(r.szczytQc))},
        {QStringLiteral("Edit110"), M(r.szczytNawilzania)},
        {QStringLiteral("Edit111"), M(r.szczytOsuszania)},
        {QStringLiteral("Edit114"), E(r.sumaQh)},
        {QStringLiteral("Edit53"), E(r.sumaQhd)},
        {QStringLiteral("Edit54"), E(r.sumaQh + r.sumaQhd)},
        {QStringLiteral("Edit115"), E(r.sumaQc)},
        {QStringLiteral("Edit116"), M(r.sumaNawilzania)},
        {QStringLiteral("Edit117"), M(r.sumaOsuszania)},
    };
}

QString TekstSZE48(const RozliczenieRunu& r, double kondensat)
{
    // The text is metric in both unit systems; there is no unit parameter.
    const auto f1 = [](double v) { return numtext::FormatFloat(QStringLiteral("0.0"), v); };
    const auto f2 = [](double v) { return numtext::FormatFloat(QStringLiteral("0.00"), v); };
    QString s = QStringLiteral(
        "SEZONOWE ZAPOTRZEBOWANIE ENERGII (SZE)\r\n(ts, RHs dobierane automatycznie dla ti_req / RHi_req;\r\n"
        " fizyka: chlodnica chwilowo, tilt 90/0, wspolna os godzin,\r\n mostki tylko na przenikanie, "
        "wykroplenie bilansowane)\r\n\r\nQh    (nagrzewnica)          = ");
    // Completes the line left open by the end of the literal above, so nothing may be added
    // between the two.
    s += f1(r.szeQh) + QStringLiteral(" kWh") + kCRLF;
    s += QStringLiteral("Qh-d  (dogrzew po osuszaniu) = ") + f1(r.szeQhd) + QStringLiteral(" kWh") + kCRLF;
    s += QStringLiteral("Qh    RAZEM                  = ") + f1(r.szeQh + r.szeQhd) + QStringLiteral(" kWh") + kCRLF;
    s += QStringLiteral("Qc    (chlodnica)            = ") + f1(r.szeQc) + QStringLiteral(" kWh") + kCRLF;
    s += QStringLiteral("mw    (nawilzanie)           = ") + f1(r.szeNawilzanie) + QStringLiteral(" kg") + kCRLF;
    s += QStringLiteral("md    (osuszanie)            = ") + f1(r.szeOsuszanie) + QStringLiteral(" kg") + kCRLF;
    s += QStringLiteral("wykroplenie w strefie        = ") + f2(kondensat) + QStringLiteral(" kg") + kCRLF + kCRLF;
    // Without climate data no peak time was stamped and the brackets stay empty.
    s += QStringLiteral("szczyt grzania: ") + f2(r.szeSzczytGrzania) + QStringLiteral(" kW  (") + r.szeCzasGrzania +
         QLatin1Char(')') + kCRLF;
    s += QStringLiteral("szczyt chlodu : ") + f2(r.szeSzczytChlodu) + QStringLiteral(" kW  (") + r.szeCzasChlodu +
         QLatin1Char(')') + kCRLF;
    s += QStringLiteral("godziny z przekroczeniem ti/RHi: ") + QString::number(r.godzinyPrzekroczen) + kCRLF + kCRLF;
    s += QStringLiteral("Miesiace [Qh+Qh-d kWh | Qc kWh | mw kg | md kg]:") + kCRLF;
    for (int m = 1; m <= 12; ++m) {
        const auto& w = r.szeMiesiace[std::size_t(m)];
        // Months the run didn't touch are skipped, so a run within July lists one row. The
        // threshold compares the plain sum of kWh and kg with 0.0005, below what the one-decimal
        // format could show.
        if (w.Qh + w.Qc + w.Qhd + w.nawilzanie + w.osuszanie <= 0.0005) continue;
        s += Zera(m, 2) + QStringLiteral(":  ") + f1(w.Qh + w.Qhd) + QStringLiteral(" | ") + f1(w.Qc) +
             QStringLiteral(" | ") + f1(w.nawilzanie) + QStringLiteral(" | ") + f1(w.osuszanie) + kCRLF;
    }
    return s;
}

QString PodsumowanieRegulacji48(const RozliczenieRunu& r, double ti, double RHi, double xi, bool ip,
                                const std::function<QString(int)>& linia)
{
    // Calling an empty std::function throws, so without a text source every label becomes an empty
    // string and the numbers are still written.
    const auto L = [&linia](int n) { return linia ? linia(n) : QString(); };
    const auto T = [ip](double v) { return Zaokr(ip ? T2F(v) : v, 1); };
    // SI shows moisture content with two decimals, IP with one: 0.00746 kg/kg prints as 7.46, with
    // the program's decimal sign.
    const auto X = [ip](double x) { return ip ? Zaokr(X2W(1000.0 * x), 1) : Zaokr(1000.0 * x, 2); };
    const auto P = [ip](double kW) { return Zaokr(ip ? Q2BTU(kW) : kW, 1); };
    const auto R = [](double v) { return Zaokr(v, 1); };
    const QString stC = ip ? QStringLiteral(" F") : QStringLiteral(" st.C");
    const QString stCp = ip ? QStringLiteral(" F,  ") : QStringLiteral(" st.C,  ");
    const QString gkg = ip ? QStringLiteral(" gr/lb") : QStringLiteral(" g/kg");
    const QString kW = ip ? QStringLiteral(" BTU/h") : QStringLiteral(" kW");
    const QString sl = QStringLiteral(" / ");

    // The labels come by number from linia and the code adds no space after them, so any spacing
    // before a value has to be part of the label.
    QString s = L(2323) + kCRLF + kCRLF;
    s += L(2330) + kCRLF;
    // Order of the three values: state at the end of the run, minimum, maximum; the two lines
    // below follow it.
    s += L(2331) + T(ti) + sl + T(r.tiMin) + sl + T(r.tiMax) + stC + kCRLF;
    s += L(2332) + R(RHi) + sl + R(r.RHiMin) + sl + R(r.RHiMax) + QStringLiteral(" %") + kCRLF;
    s += L(2333) + X(xi) + sl + X(r.xiMin) + sl + X(r.xiMax) + gkg + kCRLF + kCRLF;
    s += L(2334) + kCRLF;
    // These extremes are filled in the automatic modes alone, which holds for 18 and 33, the modes
    // KoniecRunu48 calls this for.
    s += L(2335) + T(r.tsMin) + sl + T(r.tsMax) + stC + kCRLF;
    s += L(2336) + X(r.xsMin) + sl + X(r.xsMax) + gkg + kCRLF;
    s += L(2337) + R(r.RHsMin) + sl + R(r.RHsMax) + QStringLiteral(" %") + kCRLF + kCRLF;
    const auto rekord = [&](const RekordSzczytu& p, int tytul) {
        // Month below 1 marks a run without climate data: the day number stands between two
        // labels. Otherwise it is a date such as "15.7".
        QString data = p.miesiac < 1 ? L(2346) + QString::number(p.dzien) + L(2345)
                                     : QString::number(p.dzien) + QLatin1Char('.') + QString::number(p.miesiac);
        // The magnitude is taken because the cooling record is negative, so one builder serves
        // both peaks.
        return L(tytul) + P(std::abs(p.wartosc)) + kW + kCRLF + L(2340) + data + L(2341) + QString::number(p.godzina) +
               QStringLiteral(":00") + kCRLF + L(2342) + T(p.te) + stCp + R(p.RHe) + QStringLiteral(" %  (") +
               X(p.xe) + gkg + QLatin1Char(')');
    };
    // Day 0 means that no step set the record; a single line then replaces the block, which would
    // otherwise show zeros as if they were weather data.
    if (r.szczytChlodzenia.dzien != 0) s += rekord(r.szczytChlodzenia, 2339) + kCRLF + kCRLF;
    else s += L(2338) + kCRLF + kCRLF;
    if (r.szczytGrzania.dzien != 0) s += rekord(r.szczytGrzania, 2344);
    else s += L(2343);
    return s;
}

QStringList LinieRaportuPrzekroczen48(int godziny, int godzinyT, int godzinyRH, const QStringList& lista,
                                      const std::function<QString(int)>& linia)
{
    const auto L = [&linia](int n) { return linia ? linia(n) : QString(); };
    // The empty strings are blank lines of the report. An hour missing both targets counts in
    // godzinyT and in godzinyRH, so the two can add up to more than godziny: 5 hours with both
    // misses give 5, 5 and 5.
    QStringList s{L(2308), L(2309), L(2310), QString(), L(2311), QString()};
    s << L(2312) + QString::number(godziny);
    s << L(2313) + QString::number(godzinyT) + L(2315);
    s << L(2314) + QString::number(godzinyRH) + L(2315);
    s << QString(90, QLatin1Char('-'));
    s << lista;
    return s;
}

KoniecRunu KoniecRunu48(const RunOutcome& o, bool ip, const std::function<QString(int)>& linia)
{
    KoniecRunu k;
    // A run stopped for oscillation or numeric trouble still shows what it had booked up to that
    // point; for other outcomes the caller gets the result as constructed.
    const bool wyniki = o.wynik == RunResult::Finished || o.wynik == RunResult::OscillationStop ||
                        o.wynik == RunResult::NumericStop;
    // The accounting is optional in the outcome, so the pointer is tested before it is
    // dereferenced below.
    if (!wyniki || !o.rozliczenie) return k;
    const RozliczenieRunu& r = *o.rozliczenie;
    const FinalState& f = o.stan;
    k.wyniki = true;
    k.pola = PolaWynikow48(r, f.ti, f.RHi, f.xi, ip);
    // Mode 35 gets the seasonal text, which carries its own count of missed hours, so it is absent
    // from the branch below.
    if (r.nawiew == 35) {
        k.sze = true;
        k.tekstSZE = TekstSZE48(r, f.kondensat);
    }
    if (r.nawiew == 18 || r.nawiew == 33) {
        // Either the report or the summary, not both: a single missed hour is enough to show the
        // exceedance list in place of the control summary.
        if (r.godzinyPrzekroczen > 0) {
            k.raportPrzekroczen = true;
            k.godziny = r.godzinyPrzekroczen;
            k.godzinyT = r.godzinyTemperatury;
            k.godzinyRH = r.godzinyWilgotnosci;
            k.przekroczenia = r.przekroczenia;
        } else {
            k.podsumowanie = true;
            k.tekstPodsumowania = PodsumowanieRegulacji48(r, f.ti, f.RHi, f.xi, ip, linia);
        }
    }
    return k;
}

}  // namespace simulation
