// The balance run: checks and inputs, the period, then for every selected hour the
// air flows and mass balance, fan powers, set points and the section models, each
// section's useful and final energy and CO2 accumulated per calendar hour and per
// year; after the loop the emissions, TOE and the hand-on steps. A division by a
// zero that the computation cannot avoid (a source efficiency of 0, two curve
// points at one temperature) fails the run through its guard.
#include "energy/balance.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

#include "climate/climate_package.h"
#include "energy/climate_year.h"
#include "energy/later_steps.h"
#include "energy/package_reader.h"
#include "energy/schedule.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "core/interface_state.h"

namespace energy {

TTabeleGodzinowe TabeleGodzinowe21;
TSumyRoczne SumyRoczne21;
TDaneWejsciowe WejscieBilansu21;
TStanObliczen StanObliczen21;
TBilansMiesieczny BilansMiesieczny21{};
TSeriaStanow TGodz = SeriaStanowZerowa(), RHGodz = SeriaStanowZerowa(), XGodz = SeriaStanowZerowa();
TWykresyKolowe WykresyKolowe21;

const int kEtykietyWynikow[17] = {71, 72, 79, 80, 95, 96, 136, 137, 110, 111, 198, 106, 196, 186, 187, 188, 189};

TTabeleGodzinowe::TTabeleGodzinowe() { Wyczysc(); }

void TTabeleGodzinowe::Wyczysc()
{
    for (std::vector<double>* v : {&EhU, &EcU, &EmU, &EafU, &EdrU, &EfU, &EhE, &EcE, &EmE, &EafE, &EdrE, &EfE,
                                   &CO2h, &CO2c, &CO2m, &CO2af, &CO2dr, &CO2f, &CO2, &WodaAC, &Kondensat})
        v->assign(kGodzinRoku + 1, 0.0);
}

namespace {

// A check that ends the run with its message.
struct Zatrzymanie {};
// A cancel between hours.
struct Anulowanie {};

}  // namespace

double Dziel(double a, double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EBladObliczen(QStringLiteral("EInvalidOp"), numtext::BladOperacjiBezWartosci());
        throw EBladObliczen(QStringLiteral("EZeroDivide"), numtext::BladDzieleniaPrzezZero());
    }
    const double w = a / b;
    if (!std::isfinite(w) && std::isfinite(a) && std::isfinite(b))
        throw EBladObliczen(QStringLiteral("EOverflow"), QStringLiteral("Floating point overflow"));
    return w;
}

namespace {

// A result that must be a number (e.g. a curve lookup over two points at one temperature).
double Sprawdz(double w)
{
    if (std::isnan(w))
        throw EBladObliczen(QStringLiteral("EInvalidOp"), numtext::BladOperacjiBezWartosci());
    return w;
}

// The ordinary text-to-number conversion of the curve fields (decimal comma).
double NaLiczbe(const QString& tekst)
{
    double v = 0;
    if (!numtext::TryStrToFloat(tekst, v) || !std::isfinite(v))
        throw EBladObliczen(QStringLiteral("EConvertError"),
                            numtext::BladKonwersjiLiczby(tekst));
    return v;
}

// Fan power [kW] from its pressure rise [Pa], air flow [m³/h] and efficiency (fraction).
double MocWentylatora(double dp, double V, double eta)
{
    return Dziel(Dziel(dp * V / 3600.0, eta), 1000.0);
}

// Where one section's hour goes: its hourly useful, final and CO2 arrays, its
// annual useful and final totals, the efficiency of its source and its emission
// factor [t/kWh]. The cooler charges CO2 on its final energy, the others on the
// useful energy over the efficiency.
struct TSekcja {
    std::vector<double>& U;
    std::vector<double>& E;
    std::vector<double>& CO2;
    double& SumaU;
    double& SumaE;
    double eta;
    double f;
    bool CO2ZKoncowej = false;
};

// The accumulation rule: the useful power Q [kW] of hour Nr into the hourly array
// and the useful total, Q/η into the final array and total, and the hour's CO2.
void Nalicz(const TSekcja& s, int Nr, double Q)
{
    s.U[Nr] = Q;
    s.SumaU += Q;
    s.E[Nr] = Dziel(Q, s.eta);
    s.SumaE += s.E[Nr];
    s.CO2[Nr] = s.CO2ZKoncowej ? s.E[Nr] * s.f : Dziel(Q * s.f, s.eta);
}

// Working values of one hour, SI (t [°C], x [kg/kg], RH [%], flows [m³/h], mass
// flows [kg/h], powers [kW]), handed from each step of the hour to the next.
struct TGodzina {
    TGodzinaKlimatu21* rek = nullptr;  // the hour's copy (frost protection preheats it)
    int Nr = 0;                        // calendar hour, 0 outside 1..8760
    TStanGodziny st;                   // what the air-state series takes
    double p = 0;                      // the hour's pressure [Pa]
    double xiwH = 0, xisH = 0, hisH = 0;  // room air at that pressure
    double t0 = 0, RH0 = 0;            // outdoor air of the record
    double etaTW = 0, etaTS = 0, etaX = 0;
    double r = 0, Vs = 0, Voa = 0, Vex = 0, Vrec = 0;
    double ms = 0, mex = 0, mrec = 0, meha = 0, moa = 0;
    double Psf = 0, Prf = 0;           // fan powers
    double tsw = 0, tss = 0;           // supply set points, winter and summer
    double tref = 0, fiRef = 0;        // humidifier reference
    double t = 0, RH = 0, xo = 0;      // outdoor air after frost protection
};

class Przebieg {
public:
    Przebieg(TDaneKalkulatora& d, const TUslugiBilansu& u)
        : d_(d), u_(u), tx_(u.Tekst ? u.Tekst : TTekstJezyka(TekstDomyslny)), o_(d.Okno)
    {
    }

    TWynikPrzebiegu Uruchom();

private:
    // The run's steps, in order.
    void Kroki();
    void WczytajKrzywe();
    void WczytajKlimat();
    void WczytajDane();
    void WybierzGodzinyOkresu();
    void PunktyStale();
    void PetlaGodzin();
    void SumyRoczne();
    TEkstremaWykresu WykresRoczny();
    void TemperaturyProjektowe(const TEkstremaWykresu& ekstrema);

    // One hour's steps, in order.
    void Godzina(int i);
    void PowietrzeGodziny(int i, TGodzina& g);
    void MoceWentylatorow(TGodzina& g);
    void NastawyGodziny(TGodzina& g);
    void OchronaPrzedSzronem(TGodzina& g);
    void Nagrzewnica(TGodzina& g);
    void ChlodnicaIDogrzewacz(TGodzina& g);
    void Nawilzacz(TGodzina& g);
    void ChlodnicaAdiabatyczna(TGodzina& g);
    void Wentylatory(TGodzina& g);

    void Stop(const QString& tytul, int linia, const QString& dopisek = QString(), bool przewin = false);
    double Pole(int n) const;
    double Temperatura(int n) const { return d_.IP ? F2T(Pole(n)) : Pole(n); }
    double Przeplyw(double v) const { return d_.IP ? CFM2V(v) : v; }
    double ps(double t) const { return cisnienie_nasycenia21(t); }
    double xz(double fi, double t) const { return wilgoc_x21(fi, ps(t), p_); }

    TDaneKalkulatora& d_;
    const TUslugiBilansu& u_;
    TTekstJezyka tx_;
    const TForm21Model& o_;
    TDaneWejsciowe& w_ = d_.Wejscie;
    TSumyRoczne& s_ = d_.Sumy;
    TTabeleGodzinowe& g_ = d_.Godzinowe;

    double& p_ = d_.CisnienieObliczen;
    // Field values parsed at their first read. The run works on its own copy of the
    // window, whose fields no step changes, so every later read would parse the same
    // text to the same number; a text that fails to parse ends the run at once.
    static constexpr int kPolWPamieci = 512;
    mutable std::array<double, kPolWPamieci> wartosciPol_{};
    mutable std::bitset<kPolWPamieci> znanePola_;
    // Sections and modes.
    bool AF = false, HR = false, MA = false, SF = false, HC = false, CC = false, DR = false, HA = false,
         AC = false, RF = false, VAV = false, trybXdr = false, parowy = false;
    // Constants of the run.
    double xccs = 0, hccs = 0, xis = 0, his = 0, xiw = 0, hiw = 0, rhoW = 0, rhoS = 0;
};

double Przebieg::Pole(int n) const
{
    const bool wPamieci = n >= 0 && n < kPolWPamieci;
    if (wPamieci && znanePola_[n]) return wartosciPol_[n];
    const double v = WartoscPola(o_.Edit(n), tx_);
    if (wPamieci) {
        wartosciPol_[n] = v;
        znanePola_[n] = true;
    }
    return v;
}

void Przebieg::Stop(const QString& tytul, int linia, const QString& dopisek, bool przewin)
{
    TKomunikat k = KomunikatLinii(tytul, linia, tx_, dopisek);
    k.PrzewinNaDol = przewin;
    d_.Komunikaty << k;
    throw Zatrzymanie{};
}

TWynikPrzebiegu Przebieg::Uruchom()
{
    TWynikPrzebiegu wynik = TWynikPrzebiegu::Zakonczony;
    try {
        Kroki();
    } catch (const Zatrzymanie&) {
        return TWynikPrzebiegu::Zatrzymany;
    } catch (const Anulowanie&) {
        return TWynikPrzebiegu::Przerwany;
    } catch (const std::exception&) {
        for (int n : kEtykietyWynikow) d_.Okno.Label[n] = QStringLiteral("0");
        d_.Komunikaty << KomunikatLinii(QStringLiteral("VY GRAF INFO"), 1373, tx_);
        wynik = TWynikPrzebiegu::Blad;
    }
    try {
        WypelnijWykresyKolowe21(d_, tx_);
    } catch (const std::exception&) {
        // the pies are decoration; the results stand without them
    }
    return wynik;
}

void Przebieg::Kroki()
{
    // The old results are about to be cleared or replaced: until this run reaches
    // its chart, nothing may show them as ready, also when it fails before clearing.
    d_.WynikiGotowe = false;

    WczytajKrzywe();
    WczytajKlimat();
    WczytajDane();
    WybierzGodzinyOkresu();
    PunktyStale();
    PetlaGodzin();
    SumyRoczne();
    TemperaturyProjektowe(WykresRoczny());

    // 19. The results.
    d_.Stan.EtapObliczen = tx_(2631, QString());
    PokazWyniki21(d_);
}

void Przebieg::WczytajKrzywe()
{
    // 1. The week table, in VAV afresh from its grid.
    VAV = o_.RadioButton(2);
    if (VAV) d_.Harmonogram = WczytajHarmonogramTygodnia(o_);

    // 2. The curve tables from the curve windows' points (Edit k, Edit k + 12), the
    //    heating curve first.
    auto czytajKrzywa = [&](const TFormKrzywejModel& f, TKrzywa& krzywa) {
        for (int k = 1; k <= kPunktowKrzywej; ++k) {
            double te = NaLiczbe(f.EditText(k));
            double t = NaLiczbe(f.EditText(k + 12));
            if (d_.IP) { te = F2T(te); t = F2T(t); }
            krzywa[k - 1] = TPunktKrzywej{te, t};
        }
    };
    czytajKrzywa(d_.Okno41, d_.KrzywaGrzewcza);
    czytajKrzywa(d_.Okno42, d_.KrzywaChlodnicza);

    // 3. Hourly arrays, air-state series and monthly sums cleared.
    g_.Wyczysc();
    if (u_.SerieStanow) WyczyscSerieStanow21(d_);
}

void Przebieg::WczytajKlimat()
{
    // 4. A city must be chosen.
    if (o_.ComboBox1.isEmpty()) Stop(QStringLiteral("VY GRAF"), 1191);
    d_.Stan.EtapObliczen = tx_(2626, QString());

    // 5. The climate year.
    if (d_.KlimatWczytany && d_.IleGodzinKlimatu > 0) {
        d_.IleGodzinWykresu = d_.IleGodzinKlimatu;
    } else if (!o_.RadioButton(12)) {
        const QString kraj = o_.ComboBox6;
        const QString miasto = o_.ComboBox1;
        auto obca = [](const QString& n) {
            return n.contains(QChar(u'/')) || n.contains(QChar(u'\\')) || n.contains(QStringLiteral(".."));
        };
        // A name that would lead out of the package folder is a missing file.
        if (obca(kraj) || obca(miasto)) Stop(QStringLiteral("VY GRAF"), 822);
        const QString folder = climate::FolderPakietuKlimatu(u_.FolderDanych);
        const QString folderKraju = platform::ResolveInFolder(folder, kraj);
        const QString sciezka = platform::ResolveInFolder(folderKraju, miasto + QStringLiteral(".txt"));
        if (folder.isEmpty() || folderKraju.isEmpty() || sciezka.isEmpty()) Stop(QStringLiteral("VY GRAF"), 822);
        if (!WczytajPakietKlimatu(d_, sciezka, tx_)) throw Zatrzymanie{};
    } else if (!PobierzEPWDlaLokalizacji21(d_, tx_)) {
        throw Zatrzymanie{};
    }
}

void Przebieg::WczytajDane()
{
    // 6. At least one section that uses energy or water.
    HC = o_.CheckBox(15); CC = o_.CheckBox(16); HA = o_.CheckBox(17);
    SF = o_.CheckBox(18); RF = o_.CheckBox(19); AC = o_.CheckBox(20);
    AF = o_.CheckBox(36); HR = o_.CheckBox(35); MA = o_.CheckBox(23); DR = o_.CheckBox(30);
    if (!(HC || CC || HA || SF || RF || AC)) Stop(QStringLiteral("VY GRAF"), 1192, QString(), true);
    trybXdr = o_.RadioButton(11);
    parowy = o_.RadioButton(8);

    // 7. Totals cleared, inputs read and converted to SI.
    d_.Stan.EtapObliczen = tx_(2626, QString());
    s_ = TSumyRoczne{};
    w_ = TDaneWejsciowe{};
    w_.pb = d_.IP ? INHG2PA(Pole(374)) : Pole(374);
    if (!(w_.pb >= 30000 && w_.pb <= 120000)) w_.pb = 101300;
    p_ = w_.pb;
    w_.r = MA ? Pole(27) / 100.0 : 0.0;
    // The shared supply flow and recirculation share follow their fields as typed;
    // a field that is not a number leaves the shared value as it was.
    d_.UdzialRecyrkulacji =
        numtext::StrToFloatDef(o_.EditText(27), d_.UdzialRecyrkulacji * 100.0, numtext::kProgramSeparator, true) / 100.0;
    d_.StrumienNawiewu =
        Przeplyw(numtext::StrToFloatDef(o_.EditText(1), d_.IP ? V2CFM(d_.StrumienNawiewu) : d_.StrumienNawiewu,
                                        numtext::kProgramSeparator, true));
    w_.tsc = Temperatura(9);
    w_.tis = Temperatura(13);
    w_.fiW = Pole(14) / 100.0;
    w_.tiw = Temperatura(31);
    w_.fiS = Pole(29) / 100.0;
    w_.etaSF = Pole(18) / 100.0;
    w_.etaEXF = Pole(21) / 100.0;
    w_.dps = d_.IP ? INWG2PA(Pole(17)) : Pole(17);
    w_.dpex = d_.IP ? INWG2PA(Pole(20)) : Pole(20);
    w_.teh = Temperatura(22);
    w_.tccs = Temperatura(23);
    w_.tac = Temperatura(24);
    w_.tdr = Temperatura(380);
    w_.XdrGkg = d_.IP ? W2X(Pole(388)) : Pole(388);
    w_.etaA = Pole(25);
    const double naKWh = d_.IP ? Q2KBTU(1.0) : 1.0;
    w_.Ch = Pole(10) * naKWh;
    w_.Cc = Pole(11) * naKWh;
    w_.Cm = Pole(16) * naKWh;
    w_.Cfan = Pole(19) * naKWh;
    w_.Caf = Pole(387) * naKWh;
    w_.Cdr = Pole(386) * naKWh;
    w_.CH2O = Pole(26) * (d_.IP ? m32ft3(1.0) : 1.0);
    w_.etaH = Pole(370) / 100.0;
    w_.etaC = Pole(371) / 100.0;
    w_.etaM = Pole(372) / 100.0;
    w_.etaF = Pole(373) / 100.0;
    w_.etaAF = Pole(381) / 100.0;
    w_.etaDR = Pole(383) / 100.0;

    // 8. Nominal fan flows.
    w_.VsNom = SF ? Przeplyw(Pole(1)) : 0.0;
    w_.VexNom = RF ? Przeplyw(Pole(30)) : 0.0;
    if (SF && w_.VsNom == 0) Stop(QStringLiteral("VY-GRAF INFO"), 1597);
    if (RF && w_.VexNom == 0) Stop(QStringLiteral("VY-GRAF INFO"), 1598);
}

void Przebieg::WybierzGodzinyOkresu()
{
    // 9. Emission factors [t/kWh], the period and the selected hours.
    w_.fh = Pole(376) / 1e6;
    w_.fc = Pole(377) / 1e6;
    w_.fhum = Pole(378) / 1e6;
    w_.ff = Pole(379) / 1e6;
    w_.faf = Pole(382) / 1e6;
    w_.fdr = Pole(384) / 1e6;
    const TWyborGodzin wybor = WybierzGodziny(o_, d_.Klimat, tx_);
    if (wybor.OkresOdwrocony) Stop(QStringLiteral("VY GRAF"), 823);
    d_.GodzinyWybrane.clear();
    d_.GodzinyWybrane.reserve(wybor.Rekordy.size());
    for (int r : wybor.Rekordy) d_.GodzinyWybrane.push_back(d_.Klimat[r]);
}

void Przebieg::PunktyStale()
{
    // 10. Coil surface point and room points.
    xccs = xz(1.0, w_.tccs);
    hccs = entalpia21(xccs, w_.tccs);
    xis = xz(w_.fiS, w_.tis);
    his = entalpia21(xis, w_.tis);
    xiw = xz(w_.fiW, w_.tiw);
    hiw = entalpia21(xiw, w_.tiw);
    rhoW = gestosc21(xiw, w_.tiw, p_);
    rhoS = gestosc21(xis, w_.tis, p_);

    // 11. The Xdr target cannot lie below what the coil surface can reach.
    if (DR && trybXdr && w_.XdrGkg / 1000.0 < xccs) {
        const double pokaz = d_.IP ? X2W(xccs * 1000.0) : xccs * 1000.0;
        Stop(QStringLiteral("VY GRAF INFO"), 1599, numtext::FloatToStr(numtext::RoundHalfEven(pokaz, 2)));
    }
}

void Przebieg::PetlaGodzin()
{
    // 12.–13. The hour loop.
    d_.Okno.Memo1.clear();
    d_.Memo1Wyczyszczone = true;
    d_.Stan.EtapObliczen = QStringLiteral("obliczenia godzinowe");
    const int ile = static_cast<int>(d_.GodzinyWybrane.size());
    d_.Stan.LiczbaGodzinObliczen = ile;
    for (int i = 1; i <= ile; ++i) {
        if (u_.Anuluj && u_.Anuluj->load()) throw Anulowanie{};
        Godzina(i);
        if (u_.Postep) u_.Postep(i, ile);
    }

    // 14. Some hour must be ticked somewhere in the week.
    bool jestGodzina = false;
    for (int dz = 1; dz <= 7 && !jestGodzina; ++dz)
        for (int h = 0; h < 24; ++h)
            if (o_.CheckListBox[dz][h]) { jestGodzina = true; break; }
    if (!jestGodzina) Stop(QStringLiteral("VY GRAF"), 1189);
}

void Przebieg::SumyRoczne()
{
    // 15. Useful totals of sections that are not in the unit.
    if (!HC) s_.EhU = 0;
    if (!DR) s_.EdrU = 0;
    if (!CC) s_.EcU = 0;
    if (!HA) s_.EmU = 0;
    if (!SF) s_.EsfU = 0;
    if (!RF) s_.ErfU = 0;
    if (!AC) s_.Woda = 0;

    // 16. Annual emissions and tonnes of oil equivalent.
    d_.Stan.EtapObliczen = QStringLiteral("sumy roczne, koszty i emisja CO₂");
    s_.CO2h = s_.EhE * w_.fh + s_.EafE * w_.faf + s_.EdrE * w_.fdr;
    s_.CO2c = Dziel(s_.EcU * w_.fc, w_.etaC);
    s_.CO2m = parowy ? Dziel(s_.EmU * w_.fhum, w_.etaM) : 0.0;
    s_.CO2f = Dziel((s_.EsfU + s_.ErfU) * w_.ff, w_.etaF);
    s_.CO2 = s_.CO2h + s_.CO2c + s_.CO2m + s_.CO2f;
    s_.TOE = (s_.EhE + s_.EafE + s_.EdrE + s_.EcE + s_.EmE + s_.EfE) / 11630.0;
    PoliczSumyMiesieczne21(d_);
}

TEkstremaWykresu Przebieg::WykresRoczny()
{
    // 17. The annual chart.
    d_.Stan.EtapObliczen = QStringLiteral("rysowanie wykresu");
    d_.WynikiGotowe = true;
    TEkstremaWykresu ekstrema;
    try {
        ekstrema = EkstremaRoku21(d_);
    } catch (const std::exception& blad) {
        const auto* eb = dynamic_cast<const EBladObliczen*>(&blad);
        const EBladObliczen e = eb ? *eb : EBladObliczen(QStringLiteral("Exception"), QString::fromLocal8Bit(blad.what()));
        TKomunikat k;
        k.Tytul = QStringLiteral("VY GRAF - ") + tx_(2630, QString());
        k.Ikona = TIkona::Ostrzezenie;
        k.Linie << 2628 << 2629 << 2630;
        k.Tekst = tx_(2628, QString()) + QStringLiteral("\r\n\r\n") + tx_(2629, QString()) + QStringLiteral(": ") +
                  e.Klasa() + QStringLiteral(": ") + e.Tresc();
        d_.Komunikaty << k;
    }
    return ekstrema;
}

void Przebieg::TemperaturyProjektowe(const TEkstremaWykresu& ekstrema)
{
    // 18. The curve windows' design temperatures follow the climate.
    //     The design temperature and the curve's first point move together.
    auto projektowa = [](TFormKrzywejModel& okno, double t) {
        const QString tekst = numtext::FloatToStr(t);
        okno.SetEditText(24, tekst);
        okno.SetEditText(1, tekst);
    };
    if (ekstrema.Sa) {
        const double tmin = d_.IP ? T2F(ekstrema.TMin) : ekstrema.TMin;
        const double tmax = d_.IP ? T2F(ekstrema.TMax) : ekstrema.TMax;
        if (tmin < NaLiczbe(d_.Okno41.EditText(24))) {
            projektowa(d_.Okno41, numtext::RoundHalfEven(tmin, 0) - 1);
            d_.ProjektowaGrzewcza = true;
        }
        if (tmax > NaLiczbe(d_.Okno42.EditText(24))) {
            projektowa(d_.Okno42, numtext::RoundHalfEven(tmax, 0) + 1);
            d_.ProjektowaChlodnicza = true;
        }
    }
}

void Przebieg::Godzina(int i)
{
    TGodzina g;
    PowietrzeGodziny(i, g);
    MoceWentylatorow(g);
    NastawyGodziny(g);
    OchronaPrzedSzronem(g);
    Nagrzewnica(g);
    ChlodnicaIDogrzewacz(g);
    Nawilzacz(g);
    ChlodnicaAdiabatyczna(g);
    Wentylatory(g);

    // r. CO2 of the hour and the air states after every section.
    const int Nr = g.Nr;
    g_.CO2[Nr] = g_.CO2h[Nr] + g_.CO2c[Nr] + g_.CO2m[Nr] + g_.CO2af[Nr] + g_.CO2dr[Nr] + g_.CO2f[Nr];
    w_.VsOstatni = g.Vs;
    w_.VexOstatni = g.Vex;
    if (u_.SerieStanow) ZapiszPunktyGodziny21(d_, g.st, tx_);
}

void Przebieg::PowietrzeGodziny(int i, TGodzina& g)
{
    TGodzinaKlimatu21& rek = d_.GodzinyWybrane[i - 1];
    g.rek = &rek;
    g.Nr = (rek.Nr >= 1 && rek.Nr <= kGodzinRoku) ? rek.Nr : 0;
    g.st.i = i;
    g.st.Nr = g.Nr;

    // a. The hour and its pressure.
    d_.Stan.GodzinaObliczen = i;
    d_.Stan.Dzien = rek.Dzien;
    d_.Stan.Miesiac = rek.Miesiac;
    d_.Stan.T = rek.T;
    d_.Stan.RH = rek.RH;
    if (d_.CisnienieZKlimatu && rek.P > 30000 && rek.P < 120000) p_ = rek.P;
    const double p = g.p = p_;
    // The sections take the room air at the hour's own pressure; the constants of
    // the run (coil point, the densities of the mass balance) keep the field's.
    g.xiwH = xz(w_.fiW, w_.tiw);
    g.xisH = xz(w_.fiS, w_.tis);
    g.hisH = entalpia21(g.xisH, w_.tis);

    // b. Recovery efficiencies at balanced flow.
    if (HR) {
        g.etaTW = Pole(7) / 100.0;
        g.etaTS = Pole(12) / 100.0;
        g.etaX = Pole(15) / 100.0;
    }

    // c. Air flows of the hour [m³/h].
    const double r = g.r = w_.r;
    double Vs, Voa, Vex;
    if (!VAV) {
        Vs = Przeplyw(Pole(1));
        Voa = Przeplyw(Pole(28));
        Vex = Przeplyw(Pole(30));
    } else {
        const TWpisHarmonogramu& e = d_.Harmonogram[WpisHarmonogramu(rek.Nr)];
        Vs = Przeplyw(e.Vs);
        Voa = (1 - r) * Vs;
        Vex = Przeplyw(e.Vex);
    }
    double Veha = (1 - r) * Vex;
    const double Vrec = r * Vex;

    // d. Efficiencies at the hour's unequal flows.
    if (Voa == 0 || Veha == 0) {
        g.etaTW = g.etaTS = g.etaX = 0;
    } else {
        g.etaTW = KorektaSprawnosci21(g.etaTW, Veha, Voa);
        g.etaTS = KorektaSprawnosci21(g.etaTS, Veha, Voa);
        g.etaX = KorektaSprawnosci21(g.etaX, Veha, Voa);
    }

    // e. Densities and mass balance [kg/h].
    const double t0 = g.t0 = rek.T;
    const double RH0 = g.RH0 = rek.RH;
    const bool grzanie = w_.teh >= t0;
    const double rhoR = grzanie ? gestosc21(xiw, w_.tiw, p) : gestosc21(xis, w_.tis, p);
    const double xo0 = xz(RH0 / 100.0, t0);
    const double rhoO = gestosc21(xo0, t0, p);
    double rhoEha;
    if (grzanie) {
        rhoEha = (g.etaTW > 0 && w_.teh > t0) ? gestosc21(xiw, t0 + (1 - g.etaTW) * (w_.tiw - t0), p)
                                              : gestosc21(xiw, w_.tiw, p);
    } else {
        rhoEha = g.etaTS > 0 ? gestosc21(xis, t0 + (1 - g.etaTS) * (w_.tis - t0), p) : gestosc21(xis, w_.tis, p);
    }
    g.ms = rhoR * Vs;
    g.mex = rhoR * Vex;
    g.mrec = rhoR * Vrec;
    g.meha = g.mex - g.mrec;
    g.moa = g.ms - g.mrec;
    Veha = Dziel(g.meha, rhoEha);
    Voa = Dziel(g.moa, rhoO);
    g.Vs = Vs;
    g.Voa = Voa;
    g.Vex = Vex;
    g.Vrec = Vrec;
}

void Przebieg::MoceWentylatorow(TGodzina& g)
{
    // g. Fan powers [kW], computed whether or not the fans are in the unit.
    // In VAV the pressure follows the square of the flow ratio.
    if (!VAV) {
        g.Psf = MocWentylatora(w_.dps, g.Vs, w_.etaSF);
        g.Prf = MocWentylatora(w_.dpex, g.Vex, w_.etaEXF);
    } else {
        g.Psf = w_.VsNom > 0 ? MocWentylatora(std::pow(g.Vs / w_.VsNom, 2) * w_.dps, g.Vs, w_.etaSF) : 0.0;
        g.Prf = w_.VexNom > 0 ? MocWentylatora(std::pow(g.Vex / w_.VexNom, 2) * w_.dpex, g.Vex, w_.etaEXF) : 0.0;
    }
}

void Przebieg::NastawyGodziny(TGodzina& g)
{
    // h. Supply set points [°C].
    const double t0 = g.t0;
    if (o_.CheckBox(21)) {
        g.tsw = Sprawdz(OdczytajKrzywa21(d_.KrzywaGrzewcza, t0));
        if (g.tsw == kPozaKrzywa) g.tsw = t0;
    } else {
        g.tsw = Temperatura(2);
    }
    if (o_.CheckBox(22)) {
        g.tss = Sprawdz(OdczytajKrzywaMalejaca21(d_.KrzywaChlodnicza, t0));
        if (g.tss == kPozaKrzywa) g.tss = t0;
    } else {
        g.tss = Temperatura(8);
    }

    // i. Outdoor state as point 0.
    TStanGodziny& st = g.st;
    st.t0 = t0; st.RH0 = g.RH0; st.t = t0; st.RH = g.RH0;
    st.etaTW = g.etaTW; st.etaTS = g.etaTS; st.etaX = g.etaX;
    st.tiw = w_.tiw; st.xiw = g.xiwH; st.tis = w_.tis; st.xis = g.xisH; st.teh = w_.teh; st.tsc = w_.tsc;
    st.tsw = g.tsw; st.tss = g.tss; st.tccs = w_.tccs; st.xccs = xccs; st.tdr = w_.tdr;
    st.Voa = g.Voa; st.Vrec = g.Vrec; st.Vs = g.Vs; st.moa = g.moa; st.mex = g.mex; st.ms = g.ms; st.r = g.r;
    st.Psf = g.Psf; st.Prf = g.Prf; st.rhoW = rhoW;
    if (u_.SerieStanow) ZapiszPunktZero21(d_, st);

    // j. The reheat temperature may not exceed the summer room temperature.
    if (DR && w_.tdr > w_.tis) Stop(QStringLiteral("VY-GRAF INFO"), 1498);

    // k. Humidifier reference state.
    if (o_.RadioButton(3)) {
        g.tref = g.tsw;
        g.fiRef = Pole(385) / 100.0;
    } else {
        g.tref = Temperatura(31);
        g.fiRef = Pole(14) / 100.0;
    }
    const double xref = xz(g.fiRef, g.tref);
    st.tref = g.tref; st.fiRef = g.fiRef; st.xref = xref;
}

void Przebieg::OchronaPrzedSzronem(TGodzina& g)
{
    // l. Frost protection: preheats the hour's copy to the frost limit.
    TGodzinaKlimatu21& rek = *g.rek;
    const double p = g.p;
    double Qaf = 0;
    if (AF) {
        const double xo = xz(rek.RH / 100.0, rek.T);
        const double tfr = (g.etaTW > 0 && g.moa > 0 && g.meha > 0)
                               ? u_.Wyszukiwania.GranicaSzronu(w_.tiw, g.xiwH, g.etaTW, g.moa, g.meha, xo, p)
                               : rek.T;
        if (tfr > rek.T && HR) {
            const double q = cieplo_wlasciwe21(xo) * g.moa / 3600.0 * (tfr - rek.T);
            const double rh = 100.0 * wilgotnosc21(xo, ps(tfr), p);
            // A failure here costs only this hour's frost protection.
            if (std::isfinite(q) && std::isfinite(rh)) {
                Qaf = q;
                rek.T = tfr;
                rek.RH = rh;
            }
        }
    }
    // Every hour, with AF in the unit or not.
    Nalicz({g_.EafU, g_.EafE, g_.CO2af, s_.EafU, s_.EafE, w_.etaAF, w_.faf}, g.Nr, Qaf);

    g.t = rek.T;
    g.RH = rek.RH;
    g.st.t = g.t;
    g.st.RH = g.RH;
    g.xo = xz(g.RH / 100.0, g.t);
}

void Przebieg::Nagrzewnica(TGodzina& g)
{
    // m. Heater, in heating hours: heat recovery, mixing, then up to tsw.
    const double t = g.t, xo = g.xo, moa = g.moa, mrec = g.mrec;
    if (HC && w_.teh >= t) {
        const double tHR = std::min(t + g.etaTW * (w_.tiw - t), w_.tiw);
        const double mm = moa + mrec;
        // Without recirculated air the mixture is the recovered air itself, exactly.
        const bool miesza = mm > 0 && mrec != 0;
        const double tmix = miesza ? (moa * tHR + mrec * w_.tiw) / mm : tHR;
        const double xHR = xo + g.etaX * (g.xiwH - xo);
        const double xmix = miesza ? (moa * xHR + mrec * g.xiwH) / mm : xHR;
        double Q = cieplo_wlasciwe21(xmix) * mm / 3600.0 * (g.tsw - tmix);
        if (Q < 0) Q = 0;
        s_.Erek += cieplo_wlasciwe21(xo) * moa / 3600.0 * (tHR - t);
        s_.Erec += cieplo_wlasciwe21(xmix) * mm / 3600.0 * (tmix - tHR);
        if (SF && o_.CheckBox(37)) Q = std::max(Q - g.Psf, 0.0);
        if (RF && o_.CheckBox(39)) Q = std::max(Q - g.Prf * g.r, 0.0);
        Nalicz({g_.EhU, g_.EhE, g_.CO2h, s_.EhU, s_.EhE, w_.etaH, w_.fh}, g.Nr, Q);
    }
}

void Przebieg::ChlodnicaIDogrzewacz(TGodzina& g)
{
    // n. Summer states after heat recovery and mixing, every hour.
    const double t = g.t, xo = g.xo, ms = g.ms, moa = g.moa, tss = g.tss, etaX = g.etaX;
    const int Nr = g.Nr;
    const double Xdr = (DR && trybXdr) ? (d_.IP ? W2X(Pole(388)) : Pole(388)) / 1000.0 : 100000.0;
    g.st.Xdr = Xdr;
    const double tHRs = t >= w_.tis ? t - g.etaTS * (t - w_.tis) : t;
    const double h1 = entalpia21(xo, tHRs);
    const double xHRs = (1 - etaX) * xo + etaX * g.xisH;
    const double h2 = entalpia21(xHRs, tHRs);
    const double hHRs = std::min(h1, h2);
    const double xHR = h2 > h1 + 0.0001 ? xo : xHRs;
    const double mrecS = ms - moa;
    double hmix, tmix, xmix;
    if (ms != 0) {
        hmix = (moa * hHRs + mrecS * g.hisH) / ms;
        tmix = (moa * tHRs + mrecS * w_.tis) / ms;
        xmix = (moa * xHR + mrecS * g.xisH) / ms;
    } else {
        // No air this hour (a zero airflow of the week table): nothing is mixed.
        hmix = hHRs;
        tmix = tHRs;
        xmix = xHR;
    }

    // Cooler and reheater.
    if (CC && (t > w_.tsc || (DR && xmix > Xdr))) {
        double Q;
        double xcc = xmix, tcc = tss;
        const bool mokra = xmix > xccs;
        if (!mokra) {
            Q = cieplo_wlasciwe21(xmix) * ms / 3600.0 * (tmix - tss);
        } else {
            if (hHRs < hmix) {
                hmix = hHRs;
                tmix = tHRs;
            }
            xcc = tmix > w_.tccs ? xccs + (xmix - xccs) * (tss - w_.tccs) / (tmix - w_.tccs) : xmix;
            tcc = xmix > Xdr ? w_.tccs + (Xdr - xccs) * (tmix - w_.tccs) / (xmix - xccs) : tss;
            double hcc;
            if (DR && trybXdr && xmix > Xdr) {
                if (xcc > Xdr) xcc = Xdr;
                hcc = tcc < tss ? entalpia21(xcc, tcc) : entalpia21(xcc, tss);
            } else {
                hcc = entalpia21(xcc, tss);
            }
            if (hmix < hcc) hmix = hcc;
            Q = ms / 3600.0 * (hmix - hcc);
        }
        if (Q > 0) {
            if (SF && o_.CheckBox(38)) Q += g.Psf;
            if (RF && o_.CheckBox(40)) Q += g.Prf * g.r;
            Nalicz({g_.EcU, g_.EcE, g_.CO2c, s_.EcU, s_.EcE, w_.etaC, w_.fc, true}, Nr, Q);
            if (mokra) {
                const double kond = (xmix - xcc) * ms;
                g_.Kondensat[Nr] = kond;
                s_.Kondensat += kond;
                if (DR) {
                    double Qdr = 0;
                    if (!trybXdr) {
                        if (tss < w_.tdr) Qdr = cieplo_wlasciwe21(xcc) * ms / 3600.0 * (w_.tdr - tss);
                    } else if (xmix > Xdr && tss > tcc) {
                        Qdr = cieplo_wlasciwe21(xcc) * ms / 3600.0 * (tss - tcc);
                    }
                    Nalicz({g_.EdrU, g_.EdrE, g_.CO2dr, s_.EdrU, s_.EdrE, w_.etaDR, w_.fdr}, Nr, Qdr);
                }
            }
        }
    }
}

void Przebieg::Nawilzacz(TGodzina& g)
{
    // o. Humidifier: up to the reference humidity at tref.
    const double xo = g.xo, ms = g.ms, moa = g.moa, mex = g.mex, r = g.r, etaX = g.etaX, xiwH = g.xiwH;
    const double tref = g.tref;
    const int Nr = g.Nr;
    if (HA && ms != 0) {
        double x1 = (etaX > 0 && moa > 0) ? xo + etaX * (xiwH * mex * (1 - r) - moa * xo) / moa : xo;
        x1 = (x1 * moa + xiwH * mex * r) / ms;
        const double hh1 = entalpia21(x1, tref);
        const double xt = xz(g.fiRef, tref);
        const double ht = entalpia21(xt, tref);
        if (parowy) {
            if (xt > x1 && hh1 < ht) {
                const double Q = std::max(ms / 3600.0 * (ht - hh1), 0.0);
                Nalicz({g_.EmU, g_.EmE, g_.CO2m, s_.EmU, s_.EmE, w_.etaM, w_.fhum}, Nr, Q);
            }
        } else if (xt > x1) {
            // Adiabatic: the air cools along its enthalpy; the heater brings it back to tref.
            const double tad = temperatura_z_entalpii(hh1, xt);
            const double Q = cieplo_wlasciwe21(xt) * ms / 3600.0 * (tref - tad);
            g_.EhU[Nr] += Q;
            s_.EhU += Q;
            g_.EhE[Nr] = Dziel(g_.EhU[Nr], w_.etaH);
            s_.EhE += Dziel(Q, w_.etaH);
            g_.CO2h[Nr] = Dziel(g_.EhU[Nr] * w_.fh, w_.etaH);
            g_.EmU[Nr] = Q;
            g_.EmE[Nr] = 0;
            g_.CO2m[Nr] = 0;
        }
    }
}

void Przebieg::ChlodnicaAdiabatyczna(TGodzina& g)
{
    // p. Adiabatic cooler: water evaporated into the outdoor air above tac.
    if (g.t > w_.tac) {
        const double twb = u_.Wyszukiwania.TempMokra(g.xo, g.t, g.p);
        const double xwb = xz(1.0, twb);
        if (w_.etaA > 0) {
            const double woda = (xwb - g.xo) * g.ms * w_.etaA / 100.0;
            g_.WodaAC[g.Nr] = woda;
            s_.Woda += woda;
        }
    }
}

void Przebieg::Wentylatory(TGodzina& g)
{
    // q. Fans.
    const int Nr = g.Nr;
    if (SF || RF) {
        const double Esf = SF ? g.Psf : 0.0;
        const double Erf = RF ? g.Prf : 0.0;
        s_.EsfU += Esf;
        s_.ErfU += Erf;
        g_.EfU[Nr] = Esf + Erf;
        g_.EfE[Nr] = Dziel(g_.EfU[Nr], w_.etaF);
        s_.EfE += g_.EfE[Nr];
        s_.EsfE += Dziel(Esf, w_.etaF);
        s_.ErfE += Dziel(Erf, w_.etaF);
        g_.CO2f[Nr] = Dziel(g_.EfU[Nr] * w_.ff, w_.etaF);
    }
}

// Calls f(shared value, the run's copy of it) for every shared value and result
// a run copies at its start and writes back at its end (the climate year aside).
template <class F>
void ZaWspolnymi(TDaneKalkulatora& d, F&& f)
{
    f(IleGodzinKlimatu21, d.IleGodzinKlimatu);
    f(KlimatWczytany, d.KlimatWczytany);
    f(CisnienieZKlimatu21, d.CisnienieZKlimatu);
    f(IleGodzinWykresu, d.IleGodzinWykresu);
    f(CisnienieObliczen, d.CisnienieObliczen);
    f(StrumienNawiewu, d.StrumienNawiewu);
    f(UdzialRecyrkulacji, d.UdzialRecyrkulacji);
    f(KrzywaGrzewcza, d.KrzywaGrzewcza);
    f(KrzywaChlodnicza, d.KrzywaChlodnicza);
    f(HarmonogramTygodnia, d.Harmonogram);
    f(WynikiGotowe, d.WynikiGotowe);
    f(TabeleGodzinowe21, d.Godzinowe);
    f(SumyRoczne21, d.Sumy);
    f(WejscieBilansu21, d.Wejscie);
    f(StanObliczen21, d.Stan);
    f(BilansMiesieczny21, d.BilansMiesieczny);
    f(TGodz, d.TGodz);
    f(RHGodz, d.RHGodz);
    f(XGodz, d.XGodz);
    f(WykresyKolowe21, d.WykresyKolowe);
    f(LokalizacjaKlimatu21, d.LokalizacjaKlimatu);
    f(WysokoscStacji21, d.WysokoscStacji);
    f(SrednieCisnienieKlimatu21, d.SrednieCisnienieKlimatu);
}

}  // namespace

std::unique_ptr<TDaneKalkulatora> PrzygotujBilans(const TForm21Model& okno, const TFormKrzywejModel& okno41,
                                                  const TFormKrzywejModel& okno42)
{
    auto d = std::make_unique<TDaneKalkulatora>();
    d->Okno = okno;
    d->Okno41 = okno41;
    d->Okno42 = okno42;
    d->IP = core::CzyIP();
    std::copy(GodzinyKlimatu21.begin(), GodzinyKlimatu21.end(), d->Klimat.begin());
    ZaWspolnymi(*d, [](auto& wspolna, auto& kopia) { kopia = wspolna; });
    d->StacjaIndeks = okno.ComboBox1Index;
    d->StacjaNazwa = okno.ComboBox1;
    d->StacjaLinkJest = LinkiStacjiEPW21 && okno.ComboBox1Index >= 0 && okno.ComboBox1Index < LinkiStacjiEPW21->size();
    if (d->StacjaLinkJest) d->StacjaLink = LinkiStacjiEPW21->at(okno.ComboBox1Index);
    return d;
}

TWynikPrzebiegu ObliczBilans(TDaneKalkulatora& d, const TUslugiBilansu& uslugi)
{
    Przebieg p(d, uslugi);
    return p.Uruchom();
}

void ZakonczBilans(TDaneKalkulatora& d, TForm21Model& okno, TFormKrzywejModel& okno41,
                   TFormKrzywejModel& okno42, IRaportBilansu* raport)
{
    std::copy(d.Klimat.begin(), d.Klimat.begin() + GodzinyKlimatu21.size(), GodzinyKlimatu21.begin());
    ZaWspolnymi(d, [](auto& wspolna, auto& kopia) { wspolna = std::move(kopia); });
    // Only what the run writes on the windows goes back: the user may have typed
    // elsewhere meanwhile.
    for (const auto& [n, tekst] : d.Okno.Label) okno.Label[n] = tekst;
    if (d.Memo1Wyczyszczone) okno.Memo1 = d.Okno.Memo1;
    if (d.PoleCisnieniaOdswiezone) {
        okno.SetEditText(374, d.Okno.EditText(374));
        okno.SetEditHint(374, d.Okno.Edit(374)->Hint);
    }
    for (int n : {1, 24}) {
        if (d.ProjektowaGrzewcza) okno41.SetEditText(n, d.Okno41.EditText(n));
        if (d.ProjektowaChlodnicza) okno42.SetEditText(n, d.Okno42.EditText(n));
    }
    if (raport)
        for (const TKomunikat& k : d.Komunikaty) raport->Pokaz(k);
    d.Komunikaty.clear();
}

TWynikPrzebiegu PrzeprowadzBilans(TDaneKalkulatora& d, const TUslugiBilansu& uslugi)
{
    const TTekstJezyka tx = uslugi.Tekst ? uslugi.Tekst : TTekstJezyka(TekstDomyslny);
    d.Stan.EtapObliczen = tx(2613, QString());
    d.Stan.GodzinaObliczen = 0;
    TWynikPrzebiegu wynik;
    try {
        wynik = ObliczBilans(d, uslugi);
    } catch (const EBladObliczen& e) {
        TKomunikat k = RaportBleduPrzycisku(e, d.Stan, tx);
        if (const auto* bp = dynamic_cast<const EBladPola*>(&e)) k.Pole = bp->Pole;
        d.Komunikaty << k;
        wynik = TWynikPrzebiegu::Blad;
    }
    d.Stan.EtapObliczen.clear();
    d.Stan.GodzinaObliczen = 0;
    return wynik;
}

TWynikPrzebiegu Button1Click(TForm21Model& okno, TFormKrzywejModel& okno41, TFormKrzywejModel& okno42,
                             const TUslugiBilansu& uslugi, IRaportBilansu* raport)
{
    auto d = PrzygotujBilans(okno, okno41, okno42);
    const TWynikPrzebiegu wynik = PrzeprowadzBilans(*d, uslugi);
    ZakonczBilans(*d, okno, okno41, okno42, raport);
    return wynik;
}

}  // namespace energy
