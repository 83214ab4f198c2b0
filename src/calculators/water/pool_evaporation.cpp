// Pool hall moisture after VDI 2089: evaporation from the water surface by the
// VDI formula with a pool-use coefficient, fixed rates for attractions and wet
// floors, the moisture and glazing air flows, the pool's heat, and its report.
#include "calculators/water/pool_evaporation.h"

#include "calculators/water/result_text.h"
#include "physics/humid_air.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/number_errors.h"

#include <cmath>

namespace water {

const std::array<TAtrakcja, kIleAtrakcji> kAtrakcje = {{
    {"DZIKA RZEKA", "mb", 300},
    {"GEJZER POWIETRZNY DENNY", "szt", 5000},
    {"GEJZER WODNY DENNY", "szt", 3000},
    {"GRZYBEK", "szt", 3000},
    {"KURTYNA WODNA", "szt", 5000},
    {"LEŻANKA DO MASAŻU", "szt", 5000},
    {"MASZYNA PŁYWACKA", "szt", 3000},
    {"ZJEŻDZALNIA", "szt", 500},
    {"WANNA DO HYDROMASAŻU", "m2", 800},
    {"NATRYSK", "szt", 400},
}};

// The names do not run in numeric order and one is a combo box, so a field's index cannot be
// worked out from the digits in its name.
const std::array<const char*, kIlePolBasenu> kPolaBasenu = {
    "Edit1", "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit28", "Edit29",    "Edit18",
    "Edit6", "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",    "Edit13",
    "Edit14", "Edit15", "Edit16", "Edit17", "ComboBox2", "Edit19"};

namespace {

// Supply air per metre of glazing [m3/h per m] at 1 .. 7 m.
constexpr std::array<double, 7> kPowietrzeNaOkna = {120, 200, 250, 300, 330, 370, 400};

// Gas constant of water vapour as the VDI evaporation formula takes it [J/(kg K)].
constexpr double kRParyVdi = 461.2;

constexpr double kCisnienieDomyslne = 101300;  // [Pa]

QString Linia(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Five blanks and the name to 46 characters, the value padded to 10, five
// blanks and the unit.
QString LiniaParametru(const char* nazwa, const QString& wartosc, const char* jednostka)
{
    // Padding counts characters after conversion from UTF-8, so a Polish letter takes one column
    // and not two. Names are not cut: one longer than 41 characters pushes the value to the right.
    QString l = QStringLiteral("     ") + QString::fromUtf8(nazwa);
    while (l.size() < 46) l += QLatin1Char(' ');
    l += DopelnijSpacjami(wartosc, 10);
    // A null or empty unit ends the line after the value, as the pool type and the pool-use
    // coefficient need.
    if (jednostka && *jednostka) l += QStringLiteral("     ") + QString::fromUtf8(jednostka);
    return l;
}

}  // namespace

// Positions outside 1 to 4, including 0 and negative ones, fall to the default of 7.
double WspolczynnikBasenu(int pozycja)
{
    switch (pozycja) {
    case 1: return 21;
    case 2: return 28;
    case 3: return 40;
    case 4: return 50;
    default: return 7;
    }
}

double StrumienPowietrzaNaOkna(double h)
{
    // Heights outside the table take its end values instead of being extrapolated. NaN is caught
    // here because it would fail every comparison that follows.
    if (std::isnan(h) || h <= 1) return kPowietrzeNaOkna.front();
    if (h >= 7) return kPowietrzeNaOkna.back();
    // Linear interpolation between whole metres: h = 2.5 takes k = 2 and gives 200 + 0.5 * (250 -
    // 200) = 225. At a whole metre both neighbouring segments give the same value, so it does not
    // matter which one matches first.
    for (int k = 1; k < 7; ++k)
        if (k <= h && h <= k + 1) return kPowietrzeNaOkna[k - 1] + (h - k) * (kPowietrzeNaOkna[k] - kPowietrzeNaOkna[k - 1]);
    return kPowietrzeNaOkna.back();
}

// Calculates with unrounded numbers throughout and turns them into texts only at the end. An early
// return carries the state and the message, with no result texts set.
TWynikBasenu ObliczBasen(const TDaneBasenu& dane)
{
    TWynikBasenu r;
    // 1. Inputs.
    std::array<double, kIlePolBasenu> v{};
    for (int i = 0; i < kIlePolBasenu; ++i) {
        const QString& t = dane.pola[i];
        if (t.isEmpty()) {
            // An empty field counts as 0, except the pressure, which takes the default. The first
            // unreadable field ends the run, and zlePole keeps its index.
            v[i] = i == PoleP ? kCisnienieDomyslne : 0;
        } else if (!numtext::TryStrToFloat(t, v[i])) {
            r.stan = TStanBasenu::ZlyTekst;
            r.zlePole = i;
            r.blad = numtext::BladKonwersjiLiczby(t);
            return r;
        }
    }
    // Humidities are entered in percent and used as fractions from here on.
    const double F = v[PoleF], tw = v[PoleTw], ti = v[PoleTi], fiI = v[PoleFiI] / 100, p = v[PoleP];
    const double tk = v[PoleTk], fiK = v[PoleFiK] / 100, w = v[PoleW];
    const double Fmp = v[PoleFmp], tmp = v[PoleTmp], Hs = v[PoleHs], Ls = v[PoleLs];

    // 2 .. 4. Pool use, supply air, hall air.
    const double E = WspolczynnikBasenu(dane.rodzaj);
    QString blad;
    const double xk = wilgoc_x(fiK, cisnienie_nasycenia(tk), p);
    const double rhoK = gestosc(xk, tk, p);
    const double psi = cisnienie_nasycenia(ti);
    // Partial pressure of the vapour in the hall air; its distance from the saturation pressure at
    // the water temperature drives the evaporation below.
    const double pd = fiI * psi;
    const double xi = wilgoc_x(fiI, psi, p);
    // 5 .. 8. Moisture [kg/h].
    const double Wb = F * E * (cisnienie_nasycenia(tw) - pd) / ((tw + 273.15) * kRParyVdi);
    double suma = 0;
    for (int k = 0; k < kIleAtrakcji; ++k) suma += v[PoleAtrakcji1 + k] * kAtrakcje[k].wilgoc;
    const double Wa = suma / 1000;
    // With air at 30 °C, a floor at 27 °C and 100 m2 this is 3 * 6.3 * 100 / 1000 = 1.89 kg/h.
    const double Wp = (ti - tmp) * 6.3 * Fmp / 1000;
    const double Wc = Wa + Wb + Wp;
    // 9, 10. Air flows [m3/h].
    const double V = Wc / ((xi - xk) * rhoK);
    // The text has to be tested, not Hs: an empty height has already become 0, for which
    // StrumienPowietrzaNaOkna would return 120 and not 0.
    const double Vo = (dane.pola[PoleHs].isEmpty() ? 0.0 : StrumienPowietrzaNaOkna(Hs)) * Ls;
    // The quantities V is built from come before V, so an error is reported at its source and not
    // at the final quotient.
    for (double d : {xk, rhoK, xi, Wb, V}) {
        if (!Skonczona(d, blad)) {
            r.stan = TStanBasenu::Blad;
            r.blad = blad;
            return r;
        }
    }
    // 11. The larger flow governs; V wins a tie.
    r.oknaWymiaruja = std::isnan(V) || std::isnan(Vo) || Vo > V;
    // 12. Heat [kW] at the water temperature.
    const double alfa = 5.7 + 4.07 * w;
    // The bracket is the enthalpy of vapour in kJ/kg and 3600 turns hours into seconds: 36 kg/h at
    // 28 °C gives about 25.5 kW. Wc is the total, so attractions and wet floors count here too.
    const double Qm = (2501 + 1.84 * tw) * Wc / 3600;
    // Turns negative when the hall air is warmer than the water, since heat then flows into the
    // pool.
    const double Qs = alfa * F * (tw - ti) / 1000;

    // Moisture contents are held in kg/kg and shown in g/kg.
    r.xi = Pokaz(xi * 1000, 2);
    r.xk = Pokaz(xk * 1000, 2);
    r.Wb = Pokaz(Wb, 1);
    r.Wa = Pokaz(Wa, 1);
    r.Wp = Pokaz(Wp, 1);
    r.Wc = Pokaz(Wc, 1);
    r.V = Pokaz(V, 1);
    r.Vo = Pokaz(Vo, 1);
    r.Qm = Pokaz(Qm, 1);
    r.Qs = Pokaz(Qs, 1);
    r.E = numtext::FloatToStr(E);
    return r;
}

QString DopelnijSpacjami(const QString& tekst, int szerokosc)
{
    QString t = tekst;
    if (t.size() < szerokosc)
        for (qsizetype i = t.size(); i <= szerokosc; ++i) t += QLatin1Char(' ');
    return t;
}

// Lays out texts that arrive ready in r and calculates nothing, so the inputs and results passed
// in have to come from the same run.
QStringList RaportBasenu(const TRaportBasenu& r)
{
    QStringList l;
    const auto pole = [&r](int i) { return r.pola[i]; };
    l << QString() << QString();
    l << QStringLiteral("   ") + r.podpisOknaGlownego;
    l << Linia("   WYKRES MOLLIERA - MODUŁ OBLICZANIA BASENU") << QString() << Linia("   DANE WEJŚCIOWE:")
      << Linia("   LUSTRO BASENU:") << QString();
    l << Linia("         PARAMETR                              WARTOŚĆ      JEDNOSTKA")
      << Linia("           [-]                                   [-]          [-]");
    l << LiniaParametru("RODZAJ BASENU", r.rodzaj, nullptr)
      << LiniaParametru("POWIERZCHNIA LUSTRA BASENU", pole(PoleF), "m2")
      << LiniaParametru("TEMPERATURA WODY W BASENIE", pole(PoleTw), "oC")
      << LiniaParametru("TEMPERATURA POWIETRZA HALI BASENOWEJ", pole(PoleTi), "oC")
      << LiniaParametru("WILGOTNOŚĆ WZGLĘDNA POWIETRZA W HALI", pole(PoleFiI), "%")
      << LiniaParametru("CIŚNIENIE ATMOSFERYCZNE", pole(PoleP), "Pa")
      << LiniaParametru("TEMPERATURA POWIETRZA KLIMATYZUJĄCEGO", pole(PoleTk), "oC")
      << LiniaParametru("WILGOTNOŚĆ POWIETRZA KLIMATYZUJĄCEGO", pole(PoleFiK), "%")
      << LiniaParametru("PRĘDKOŚĆ POWIETRZA NAD LUSTREM BASENU", pole(PoleW), "m/s");
    l << QString() << Linia("     ATRAKCJE WODNE:") << QString();
    // A tick decides only whether the row is printed; ObliczBasen sums the attractions by their
    // field values.
    for (int k = 0; k < kIleAtrakcji; ++k)
        if (r.zaznaczone[k]) l << LiniaParametru(kAtrakcje[k].nazwa, pole(PoleAtrakcji1 + k), kAtrakcje[k].jednostka);
    l << QString() << Linia("     MOKRE POSADZKI:") << QString()
      << LiniaParametru("POWIERZCHNIA MOKRYCH POSADZEK", pole(PoleFmp), "m2")
      << LiniaParametru("TEMPERATURA POSADZEK", pole(PoleTmp), "oC");
    l << QString() << Linia("     NAWIEW NA OKNA:") << QString()
      << LiniaParametru("WYSOKOŚĆ SZKLENIA", pole(PoleHs), "mb") << LiniaParametru("DŁUGOŚĆ SZKLENIA", pole(PoleLs), "mb");
    l << QString() << QString() << QString() << Linia("   WYNIKI OBLICZEŃ:") << QString();
    // r.wyniki has to follow this order, which differs from the order in which ObliczBasen sets
    // its results: evaporation comes first here and the moisture contents near the end.
    static const std::array<std::pair<const char*, const char*>, 11> kWyniki = {{
        {"ZYSKI WILGOCI OD LUSTRA BASENU", "kg/h"},
        {"ZYSKI WILGOCI OD ATRAKCJI WODNYCH", "kg/h"},
        {"ZYSKI WILGOCI OD MOKRYCH POSADZEK", "kg/h"},
        {"CAŁKOWITE ZYSKI WILGOCI", "kg/h"},
        {"STRUMIEŃ POWIETRZA DO ASYMILACJI WILGOCI", "m3/h"},
        {"STRUMIEŃ POWIETRZA DO OSUSZANIA OKIEN", "m3/h"},
        {"ZYSKI CIEPŁA MOKREGO BASENU", "kW"},
        {"ZYSKI CIEPŁA SUCHEGO BASENU", "kW"},
        {"ZAWARTOŚĆ WILGOCI POW. HALI BASENOWEJ", "g/kg"},
        {"ZAWARTOŚĆ WILGOCI POW. KLIMATYZACYJNEGO", "g/kg"},
        {"WSPÓŁCZYNNIK W ZALEŻNY OD RODZAJU BASENU", nullptr},
    }};
    for (size_t k = 0; k < kWyniki.size(); ++k) l << LiniaParametru(kWyniki[k].first, r.wyniki[k], kWyniki[k].second);
    return l;
}

// Every line ends with CR LF, the last one included. The whole text is encoded at once in
// Windows-1250, a single-byte code page that has the Polish letters of the labels.
QByteArray PlikRaportuBasenu(const QStringList& linie)
{
    QString tekst;
    for (const QString& l : linie) tekst += l + QStringLiteral("\r\n");
    return platform::FromUnicode(tekst, 1250);
}

}  // namespace water
