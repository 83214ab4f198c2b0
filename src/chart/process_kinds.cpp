// Process kinds and capacities. Capacities come from the dry-air mass flow at the
// start point (volume flow × dry-air density) times the enthalpy, temperature
// and humidity-ratio differences; texts are rounded to two decimals halves to
// even and written in the general format with the decimal comma.
#include "chart/process_kinds.h"
#include "chart/undo.h"

#include "chart/drawing_layer.h"
#include "chart/theme.h"

#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// Turns process codes into display names, stamps codes on end points, computes the heat and
// moisture figures, sizes a common airflow and extends a coil's line to saturation. The code lives
// on the end point, not on the process, so naming a process starts with finding its points by
// name. Naming goes through PierwszyPunktONazwie, capacities and airflow through
// OstatniPunktONazwie, so they may settle on different points when a name repeats. The capacities
// read the V that the automatic airflow writes, so a new airflow reaches the texts once they are
// computed again. Lists count from 1, and a lookup result of 0 means no such point.
struct NazwaKodu {
    const char* kod;
    const char* polska;
    const char* angielska;
};

// Codes are matched exactly and stay plain ASCII; the names are UTF-8 and must be decoded as such.
// Some codes, such as ODZYSK or GWC, have a name here although KodPrzemianyDlaRodzaju does not
// return them.
const NazwaKodu kNazwyKodow[] = {
    {"CHLODZENIE", "CHŁODZENIE", "COOLING"},
    {"GRZANIE", "OGRZEWANIE", "HEATING"},
    {"MIESZANIE", "MIESZANIE", "MIXING"},
    {"ODZYSK", "ODZYSK CIEPŁA", "HEAT RECOVERY"},
    {"CHL_ADIAB", "CHŁODZENIE ADIABATYCZNE", "ADIABATIC COOLING"},
    {"NAWILZ_WODA", "NAWILŻANIE WODNE", "WATER HUMIDIFICATION"},
    {"NAWILZ_PARA", "NAWILŻANIE PAROWE", "STEAM HUMIDIFICATION"},
    {"NAWILZANIE", "NAWILŻANIE", "HUMIDIFICATION"},
    {"OSUSZ_SORP", "OSUSZANIE SORPCYJNE", "DESICCANT DEHUMIDIFICATION"},
    {"OSUSZ_KOND", "OSUSZANIE KONDENSACYJNE", "CONDENSING DEHUMIDIFICATION"},
    {"NAWIEW", "NAWIEW", "SUPPLY AIR"},
    {"WYWIEW", "WYWIEW", "EXHAUST AIR"},
    {"WENTYLATOR", "WENTYLATOR", "FAN"},
    {"GWC", "WYMIENNIK GRUNTOWY", "GROUND HEAT EXCHANGER"},
};

QString PoJezyku(const char* polski, const char* angielski)
{
    return QString::fromUtf8(core::CzyPolski() ? polski : angielski);
}

// Red sits in the low byte: Rgb(128, 160, 192) gives 0x00C0A080.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace

// An unlisted kind gives an empty code, for which NazwaKoduPrzemiany in turn gives an empty name.
QString KodPrzemianyDlaRodzaju(int rodzaj)
{
    switch (rodzaj) {
    case 2: return QStringLiteral("MIESZANIE");
    case 3:
    case 6: return QStringLiteral("CHLODZENIE");
    case 5: return QStringLiteral("GRZANIE");
    case 7: return QStringLiteral("CHL_ADIAB");
    case 8: return QStringLiteral("NAWILZ_WODA");
    case 9: return QStringLiteral("NAWILZ_PARA");
    case 10: return QStringLiteral("OSUSZ_SORP");
    case 11: return QStringLiteral("OSUSZ_KOND");
    default: return {};
    }
}

QString NazwaKoduPrzemiany(const QString& kod)
{
    for (const NazwaKodu& n : kNazwyKodow)
        if (kod == QLatin1String(n.kod)) return PoJezyku(n.polska, n.angielska);
    return {};
}

bool CzyKodChlodzenia(const TPunktWykresu& punkt)
{
    return punkt.KodPrzemiany == "CHLODZENIE";
}

QString PodajNazwePrzemiany(int n)
{
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian) return {};
    const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
    const int koniec = PierwszyPunktONazwie(pr.Punkt2.view());
    if (koniec == 0) return {};
    const TPunktWykresu& e = Wykres.Punkty[koniec];
    // Only the plain cooling code is split into wet and dry; adiabatic cooling keeps its own table
    // name.
    if (!CzyKodChlodzenia(e)) return NazwaKoduPrzemiany(e.KodPrzemiany.str());
    const int start = PierwszyPunktONazwie(pr.Punkt1.view());
    // Without a start point wet and dry cannot be told apart, so the general cooling name is used.
    if (start == 0) return NazwaKoduPrzemiany(e.KodPrzemiany.str());
    // With the start at 0.01000 kg/kg the limit is 0.00998: an end at 0.00997 is wet, one at
    // 0.00999 still dry.
    if (e.X < Wykres.Punkty[start].X - 0.00002) return PoJezyku("CHŁODZENIE MOKRE", "WET COOLING");
    return PoJezyku("CHŁODZENIE SUCHE", "DRY COOLING");
}

void OznaczPunktyKoncowePrzemian(int przed, const QString& kod)
{
    if (przed >= IlePrzemian) return;
    // The stamp belongs to the step that added the processes: undone on its own,
    // a cooling coil would stay behind as a straight line without its code.
    const TRekordWykresu bezKodu = Wykres;
    for (int k = std::max(przed + 1, 1); k <= IlePrzemian && k <= MaksPrzemian; ++k) {
        const TShortString<10> koniec = Wykres.Przemiany[k].Punkt2;
        // All points bearing the name get the code, so a lookup that picks another of the
        // duplicates still reads the same one.
        for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
            if (Wykres.Punkty[i].Nazwa == koniec) Wykres.Punkty[i].KodPrzemiany = kod;
    }
    DolaczDoOstatniegoKroku(bezKodu);
    PrzerysujWykres();
}

namespace {

// Compares bits, not values: a NaN input matches itself and does not force a new computation at
// each redraw, while 0.0 and −0.0 count as different.
bool Bitowo(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What one process's results were last computed from, and the texts they gave:
// a redraw whose process and end points did not change writes them again.
struct TOstatnieWyniki {
    bool jest = false;
    double sX = 0, sT = 0, sH = 0, eX = 0, eT = 0, eH = 0, V = 0, p = 0;
    bool ip = false;
    QString Qt, Qs, Ql, W;
    bool takieSame(const TPunktWykresu& s, const TPunktWykresu& e, double v, double cisnienie, bool jednostkiIP) const
    {
        return jest && Bitowo(sX, s.X) && Bitowo(sT, s.T) && Bitowo(sH, s.H) && Bitowo(eX, e.X) && Bitowo(eT, e.T) && Bitowo(eH, e.H) &&
               Bitowo(V, v) && Bitowo(p, cisnienie) && ip == jednostkiIP;
    }
};
// Indexed by process number, entry 0 unused. When a number comes to stand for another process,
// differing inputs make its entry stale by themselves.
std::array<TOstatnieWyniki, MaksPrzemian + 1> OstatnieWyniki;

}  // namespace

// Each process is computed from the T, X and H of its end points, its V, the pressure and the unit
// system. A new input to the formulas must also join TOstatnieWyniki, its comparison and the
// assignments that fill it, or old texts would survive a change.
void PrzeliczWynikiPrzemian(TWynikiPrzemianCale* cale)
{
    const double p = CisnienieBarometryczne;
    const bool ip = core::CzyIP();
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        const int si = OstatniPunktONazwie(pr.Punkt1.view());
        const int ei = OstatniPunktONazwie(pr.Punkt2.view());
        // The matching row of `cale` is left as the caller passed it, too.
        if (si == 0 || ei == 0) continue;
        const TPunktWykresu& s = Wykres.Punkty[si];
        const TPunktWykresu& e = Wykres.Punkty[ei];
        TWynikPrzemiany& wynik = WynikiPrzemian[i];
        TOstatnieWyniki& o = OstatnieWyniki[size_t(i)];
        if (!o.takieSame(s, e, pr.V, p, ip)) {
            const double vs = pr.V / 3600;
            const double ro = gestosc_sucha(s.X, s.T, p);
            // Heat capacity of the moist air per kg of dry air [kJ/(kg·K)], taken at the start's
            // humidity ratio.
            const double cp = 1.005 + 1.84 * s.X;
            const double dx = e.X - s.X;
            // Negated so that a NaN difference counts as a purely sensible process.
            const bool jawne = !(std::fabs(dx) >= 0.000005);
            // With V = 3600 m³/h, ro = 1.2, X = 0.010 and a rise of 10 K: 1.2 · 1 · 1.0234 · 10 =
            // 12.28 kW.
            double qs = ro * vs * cp * (e.T - s.T);
            // At unchanged humidity the total takes the sensible value, so rounding in H cannot
            // show up as latent heat.
            double qt = jawne ? qs : ro * vs * (e.H - s.H);
            double w = jawne ? 0 : ro * vs * dx * 3600;
            if (ip) {
                qt = Q2BTU(qt);
                qs = Q2BTU(qs);
                w = KGH2LBH(w);
            }
            // The entry is invalid while its texts are being replaced; an exception midway cannot
            // leave a mix of old and new texts marked as current.
            o.jest = false;
            o.Qt = numtext::FloatToStr(numtext::RoundHalfEven(qt, 2));
            o.Qs = numtext::FloatToStr(numtext::RoundHalfEven(qs, 2));
            // The latent part is the difference of the two values as they are
            // written, so the three texts always add up.
            const TShortString<10> zapisaneQt(o.Qt), zapisaneQs(o.Qs);
            // For 12.346 and 10.004 the written values 12.35 and 10 give 2.35, where the raw
            // difference would round to 2.34.
            const double qtZapisane = numtext::StrToFloatDef(zapisaneQt.str(), 0);
            const double qsZapisane = numtext::StrToFloatDef(zapisaneQs.str(), 0);
            o.Ql = numtext::FloatToStr(qtZapisane - qsZapisane);
            o.W = jawne ? QStringLiteral("0") : numtext::FloatToStr(numtext::RoundHalfEven(w, 2));
            o.sX = s.X, o.sT = s.T, o.sH = s.H, o.eX = e.X, o.eT = e.T, o.eH = e.H, o.V = pr.V, o.p = p, o.ip = ip;
            o.jest = true;
        }
        wynik.Qt = o.Qt;
        wynik.Qs = o.Qs;
        wynik.Ql = o.Ql;
        wynik.W = o.W;
        if (cale) (*cale)[size_t(i)] = {o.Qt, o.Qs, o.Ql, o.W};
    }
}

bool PrzeplywyZAnalizy = false;

void UstawAutomatycznyStrumienPowietrza()
{
    // Later canvas text of the redraw is written in the theme's text colour.
    PlotnoWykresu.kolorCzcionki = KolorTekstuWykresu;
    const automat& a = AutomatPrzeplywu;
    // The text colour above is set even when the airflow is left alone.
    if (!a._check || PrzeplywyZAnalizy) return;
    int k = 0;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i)
        if (Wykres.Przemiany[i].Nazwa == a._nazwa_przemiany) { k = i; break; }
    if (k == 0) return;
    const int si = OstatniPunktONazwie(Wykres.Przemiany[k].Punkt1.view());
    const int ei = OstatniPunktONazwie(Wykres.Przemiany[k].Punkt2.view());
    int j = 0;
    for (int i = 1; i <= MaksWspolczynnikow; ++i)
        if (Wykres.Wspolczynniki[i].Nazwa == a._nazwa_eps) { j = i; break; }
    if (si == 0 || ei == 0 || j == 0) return;
    double q = 0;
    if (!numtext::TryStrToFloat(Wykres.Wspolczynniki[j].ZyskiCiepla.str(), q)) return;
    const TPunktWykresu& s = Wykres.Punkty[si];
    const TPunktWykresu& e = Wykres.Punkty[ei];
    if (s.H == e.H) return;
    // kW over kJ/kg gives kg/s, times 3600 kg/h; the sign of the gains and the direction of the
    // process drop out. Gains of 10 with enthalpies 50 and 40 give 3600 kg/h, which at a density
    // of 1.2 is 3000 m³/h.
    const double m = std::fabs(q / (s.H - e.H) * 3600);
    double ro = gestosc_sucha(s.X, s.T, CisnienieBarometryczne);
    if (ro <= 0.1) ro = 0.1;
    const double v = numtext::RoundHalfEven(m / ro, 0);
    // Stops a NaN or infinite result before it overwrites the airflow of all processes.
    if (!std::isfinite(v)) return;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) Wykres.Przemiany[i].V = v;
}

// Works along the line by a fraction s, 0 at the start and 1 at the end: walks past the end until
// the relative humidity reaches 1, then bisects that step. On false both outputs are 0.
bool WyznaczPunktADP(const TPunktWykresu& start, const TPunktWykresu& koniec, double& t, double& x, double p)
{
    t = 0;
    x = 0;
    if (!(p > 0)) p = 101325;
    if (!(koniec.T < start.T - 0.05 && koniec.X < start.X - 0.00002)) return false;
    const auto fi = [&](double s) {
        double ts = start.T + s * (koniec.T - start.T);
        double xs = start.X + s * (koniec.X - start.X);
        if (ts < -60) ts = -60;
        if (xs < 0) xs = 0;
        return wilgotnosc(xs, cisnienie_nasycenia(ts), p);
    };
    // An end this close to saturation is itself taken as the dew point.
    if (fi(1) >= 0.995) {
        t = koniec.T;
        x = koniec.X;
        return true;
    }
    double dol = 1, gora = 0;
    bool znaleziono = false;
    for (double s = 1;;) {
        const double nastepne = s + 0.05;
        if (!(nastepne < 10)) break;
        if (fi(nastepne) >= 1) {
            dol = s;
            gora = nastepne;
            znaleziono = true;
            break;
        }
        s = nastepne;
    }
    if (!znaleziono) return false;
    // Keeps the humidity below 1 at `dol` and at least 1 at `gora`; 40 halvings shrink the 0.05
    // step to about 5e-14.
    for (int i = 0; i < 40; ++i) {
        const double srodek = (dol + gora) / 2;
        if (fi(srodek) < 1) dol = srodek;
        else gora = srodek;
    }
    const double s = (dol + gora) / 2;
    t = start.T + s * (koniec.T - start.T);
    x = std::max(0.0, start.X + s * (koniec.X - start.X));
    return true;
}

int KolorSekcji(int rodzaj)
{
    switch (rodzaj) {
    case 0: return Rgb(128, 160, 192);
    case 1:
    case 7: return Rgb(56, 176, 72);
    case 2: return Rgb(230, 130, 30);
    case 3: return Rgb(24, 88, 232);
    case 4: return Rgb(212, 36, 36);
    case 5: return Rgb(0, 176, 168);
    case 6: return Rgb(160, 60, 176);
    case 8: return Rgb(124, 92, 64);
    case 9: return Rgb(240, 144, 120);
    case 12: return Rgb(144, 144, 144);
    case 13: return Rgb(153, 102, 51);
    default: return Rgb(255, 255, 255);
    }
}
