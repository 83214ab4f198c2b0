// Chain building and small physics of the analysis: section insertion, chain
// points on the chart through the assistant's chart services, mass flows, the
// moisture-gain test, humidifier temperatures (steam at 100 C brings 2676 kJ/kg)
// and the counterflow effectiveness of a recovery exchanger at unequal flows.
#include "analysis/chain.h"

#include "assistant/chart_services.h"
#include "chart/chart_document.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "core/interface_state.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

constexpr double kEntalpiaPary = 2676.0;  // saturated steam at 100 C [kJ/kg]

}  // namespace

// The refusal covers p = IleSekcji + 1 as the highest place, which appends. Only the slot's kind,
// flags and parameters are rewritten, so labels must be given after this call.
bool WstawSekcjeDoLancucha(int p, int rodzaj, TKontekstAnalizy& k)
{
    // Moving the last section up would write past the table; a full chain keeps its sections.
    if (k.IleSekcji >= kMaksSekcji || p < 1 || p > k.IleSekcji + 1) return false;
    // Runs from the last section down so that each one is copied before its slot is overwritten:
    // with 5 sections and p = 3 the moves are 5 to 6, 4 to 5, 3 to 4. Counting upwards would
    // repeat section 3 to the end.
    for (int i = k.IleSekcji; i >= p; --i) {
        TSekcjaAnalizy& cel = k.Sekcje[i + 1];
        const TSekcjaAnalizy& zrodlo = k.Sekcje[i];
        cel.Rodzaj = zrodlo.Rodzaj;
        cel.Para = zrodlo.Para;
        cel.Kondensacyjny = zrodlo.Kondensacyjny;
        cel.Parametry = zrodlo.Parametry;
    }
    ++k.IleSekcji;
    TSekcjaAnalizy& s = k.Sekcje[p];
    s.Rodzaj = rodzaj;
    s.Para = false;
    s.Kondensacyjny = false;
    s.Parametry.fill(kBrak);
    return true;
}

QString EtykietaRodzaju(int rodzaj, int n)
{
    const QString etykieta = QString::fromLatin1(OpisRodzaju(rodzaj).Etykieta);
    if (rodzaj == kMieszanie || n <= 1)
        return etykieta;
    return etykieta + QString::number(n);
}

void UstawObecnoscRodzaju(int rodzaj, bool para, TKontekstAnalizy& k)
{
    switch (rodzaj) {
    case kOdzysk: k.MaOdzysk = true; break;
    case kMieszanie: k.MaMieszanie = true; break;
    case kChlodnica: k.MaChlodnice = true; break;
    case kNagrzewnica: k.MaNagrzewnice = true; break;
    case kNawilzacz:
        k.MaNawilzacz = true;
        if (para)
            k.MaNawilzaczParowy = true;
        break;
    case kOsuszacz: k.MaOsuszacz = true; break;
    default: break;
    }
}

bool WstawSekcjeZEtykieta(int p, int rodzaj, TKontekstAnalizy& k)
{
    // The kind is checked as well as the place, because it indexes LicznikRodzaju below.
    if (k.IleSekcji >= kMaksSekcji || p < 1 || p > k.IleSekcji + 1 || rodzaj < kOdzysk || rodzaj > kGwc)
        return false;
    for (int i = k.IleSekcji; i >= p; --i)
        k.Sekcje[i + 1] = k.Sekcje[i];
    ++k.IleSekcji;
    TSekcjaAnalizy& s = k.Sekcje[p];
    s = TSekcjaAnalizy();
    s.Rodzaj = rodzaj;
    // The running count can meet a label an insert numbered by the chain gave
    // ("HC2"): the next free number is taken, as two systems would be told apart.
    int& licznik = k.LicznikRodzaju[static_cast<std::size_t>(rodzaj)];
    // With the counter at 1 and "CC2" already taken, the first pass rejects "CC2", the second
    // accepts "CC3" and the counter stays at 3. The other sections can block fewer labels than the
    // loop has passes, so it ends on a free one. Mixing skips the comparison because its label
    // carries no number.
    for (int proby = 0; proby <= kMaksSekcji; ++proby) {
        s.Etykieta = EtykietaRodzaju(rodzaj, ++licznik);
        bool zajeta = false;
        for (int i = 1; i <= k.IleSekcji && rodzaj != kMieszanie; ++i)
            zajeta = zajeta || (i != p && k.Sekcje[i].Etykieta.trimmed() == s.Etykieta);
        if (!zajeta)
            break;
    }
    s.KodPrzemiany = KodPrzemianyRodzaju(rodzaj, false, false);
    UstawObecnoscRodzaju(rodzaj, false, k);
    return true;
}

void DodajPunktLancucha(const QString& nazwa, const QString& kodPrzemiany, double t, double x,
                        TKontekstAnalizy& k)
{
    QString kandydat = nazwa;
    int proby = 1;
    while (assistant::ZnajdzPunktPoNazwie(kandydat) > 0 && proby < 9) {
        ++proby;
        kandydat = nazwa + u'_' + QString::number(proby);
    }
    QString komunikat;
    // When the chart refuses the point, OstatniPunktLancucha keeps the previous point, so a later
    // call would join to that one.
    if (!assistant::WstawPunktNaWykres(kandydat, komunikat, t, x)) {
        k.LimitWykresu = true;
        return;
    }
    // The new point is taken as the last in the table, so nothing may add a point between the
    // insert and this line.
    TPunktWykresu& punkt = Wykres.Punkty[IlePunktow];
    if (!kodPrzemiany.isEmpty())
        punkt.KodPrzemiany = kodPrzemiany.left(30);
    // The name is read back from the chart record, so the process below and the next call look up
    // the text the chart really holds.
    const QString zapisana = punkt.Nazwa.str();
    if (!k.OstatniPunktLancucha.isEmpty()) {
        if (!assistant::DodajPrzemiane(k.OstatniPunktLancucha, zapisana, komunikat, k.VNawiew))
            k.LimitWykresu = true;
    }
    k.OstatniPunktLancucha = zapisana;
}

QString PodajNazweSekcji(int i, const TKontekstAnalizy& k)
{
    if (i < 1 || i > kMaksSekcji)
        return {};
    const TSekcjaAnalizy& s = k.Sekcje[i];
    return s.NazwaPunktu.isEmpty() ? s.Etykieta : s.NazwaPunktu;
}

void WlotSekcji(const TKontekstAnalizy& k, int i, double& t, double& x)
{
    if (i <= 1) {
        t = k.TZew;
        x = k.XZew;
    } else {
        t = k.Sekcje[i - 1].TWylotu;
        x = k.Sekcje[i - 1].XWylotu;
    }
}

double ObliczStrumienMasy(double t, double x, double v)
{
    return gestosc_sucha(x, t, CisnienieBarometryczne) * v;
}

double ObliczStrumienMasyPowietrza(const TKontekstAnalizy& k)
{
    return ObliczStrumienMasy(k.TPom, k.XPom, k.VNawiew);
}

// Works as a series of gates: a mixing section, both gains stated, a latent load of at least 5 kW.
// Then a stated airflow is judged by the humidity rise it would carry (0.0012 kg/kg or more), and
// without one the latent load is weighed against the rest of the heat gains.
bool CzyZyskiWilgociZnaczace(bool surowe, const TKontekstAnalizy& k)
{
    bool mieszanie = k.MaMieszanie;
    for (int i = 1; i <= k.IleSekcji && !mieszanie; ++i)
        mieszanie = k.Sekcje[i].Rodzaj == kMieszanie;
    if (!mieszanie)
        return false;
    if (!Podana(k.QZyski) || !Podana(k.MwZyski) || !(k.MwZyski > 0.05))
        return false;

    double q = k.QZyski;
    double mw = k.MwZyski;
    double v = k.VNawiew;
    double t = k.TPom;
    if (surowe) {
        if (!core::CzyIP()) {
            // In SI mode a raw room temperature of 45 to 140 is read as Fahrenheit: 75 becomes
            // 23.9 C.
            if (t >= 45 && t <= 140)
                t = (t - 32) / 1.8;
        } else {
            mw = LBH2KGH(mw);
            q = BTU2Q(q);
            if (v > 0)
                v = CFM2V(v);
            if (Podana(t))
                t = F2T(t);
        }
    }
    const double tL = Podana(t) ? t : 25.0;
    // At 24 C a gain of 10 kg/h gives (2501 + 44.16) * 10 / 3600 = 7.07 kW, which passes the 5 kW
    // gate.
    const double L = (2501 + 1.84 * tL) * mw / 3600;  // latent load [kW]
    if (L < 5)
        return false;
    // The placeholder airflow of a sized system is no stated airflow.
    if (!k.VNawiewDobierany && v > 0) {
        // The context still holds unconverted values here, so ObliczStrumienMasyPowietrza can't be
        // used and a fixed density of 1.17 kg/m3 stands in. For 10 kg/h, 5000 m3/h gives 0.0017
        // (true) and 8000 m3/h gives 0.0011 (false).
        if (surowe)
            return mw / (1.17 * v) >= 0.0012;
        const double m = ObliczStrumienMasyPowietrza(k);
        // Written as a negation so that a NaN mass flow also ends here, before the division.
        if (!(m > 1))
            return false;
        return mw / m >= 0.0012;
    }
    // With q = 20 kW and L = 7.07 kW the remainder is 12.93 and half of it 6.47, so the gains
    // matter; with q = 25 kW half is 8.97 and they don't.
    return L >= 0.5 * std::abs(q - L);
}

double ObliczTPoNawilzaniuPara(double x2, double x1, double t1)
{
    if (!(x1 < x2))
        return t1;
    const double h2 = entalpia_hx(x1, t1) + (x2 - x1) * kEntalpiaPary;
    return temperatura_z_entalpii(h2, x2);
}

double ObliczTPrzedNawilzaczem(bool woda, bool para, double xA, double xB, double h)
{
    (void)para;  // anything but a water humidifier is a steam one
    if (xA > 0.0001 && xA < xB) {
        if (woda)
            return temperatura_z_entalpii(h, xA);
        // Takes the steam's enthalpy off h, then solves h = 1.005 t + x (2501 + 1.84 t) for t at
        // xA.
        return (h - (xB - xA) * kEntalpiaPary - 2501 * xA) / (1.005 + 1.84 * xA);
    }
    return temperatura_z_entalpii(h, xB);
}

// Derives NTU from the equal-flow effectiveness, keeps it while the flow ratio changes, and
// applies the counterflow formula. For e0 = 0.75 NTU is 3; at a = 1000, b = 2000 the result is
// 0.874, and with the flows swapped it is halved to 0.437. Missing or tiny flows return e0
// unchanged.
double PrzeliczSprawnoscOdzysku(double a, double b, double e0)
{
    if (!(e0 > 0) || !(a > 0.01) || !(b > 0.01))
        return e0;
    double R = b / a;
    if (R > 1)
        R = a / b;
    // Near equal flows the formula below tends to 0/0, while its limit is e0 itself.
    if (R > 0.999)
        return e0;
    // The cap keeps 1 - e away from zero in the next line.
    const double e = std::min(e0, 0.98);
    const double NTU = e / (1 - e);
    const double E = std::exp(-NTU * (1 - R));
    double eps = (1 - E) / (1 - R * E);
    if (b < a)
        eps *= b / a;
    return std::clamp(eps, 0.0, 1.0);
}

}  // namespace analysis
