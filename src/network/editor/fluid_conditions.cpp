// The editor's fluid choice, velocity, conditions and thermal settings as the
// dialogs read them: each field's number with the current setting as default,
// then the limits; the live line of the conditions dialog from the gas law
// (ρ = ρ_n · p_abs/p_n · T_n/T); and where the help pages are written.
#include "network/editor/fluid_conditions.h"

#include "network/editor/design_guides.h"
#include "network/editor/editor_manual.h"
#include "network/editor/editor_state.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation_kinds.h"
#include "network/engine/thermal.h"
#include "network/engine/units.h"
#include "platform/paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace network {

// Carries values between the dialogs' text fields and the settings shared with the calculation.
// The Pola functions format the current settings into fields, and the Zatwierdz functions read the
// fields back, fall back on a default where there is no number, and apply the limits. ZmienPlyn
// does the same job for a choice from the fluid list, and like the three Zatwierdz functions it
// clears InstalacjaPoliczona, since earlier results no longer match the settings. For a liquid the
// caller still has to call WyczyscUstawieniaGazu after ZmienPlyn. The last functions choose a
// folder for the help pages and have them written there.
int OstatniRodzajInstalacji = -1;

namespace {

QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }
QString F(int miejsc, double v) { return FormatujLiczbeRV(miejsc, v); }

constexpr double kPNormalne = 101325.0;
// 0 °C in kelvin. It serves both as the reference temperature of normal conditions and as the
// offset from °C to K.
constexpr double kTNormalna = 273.15;

}  // namespace

// The order matters: the temperature is settled first, the normal density is derived from it, and
// the working density from both. The result tells the dialog what to refresh and whether to show
// hints.
TZmianaPlynuRV ZmienPlyn(int indeks)
{
    TZmianaPlynuRV z;
    const TPlynRV f = PobierzPlyn(indeks);
    IndeksPlynu = indeks;
    // An entry without a density leaves the density and viscosity in use as they are, and it
    // counts as neither gas nor liquid further down.
    if (f.Rho > 0) {
        GestoscPlynu = f.Rho;
        LepkoscPlynu = f.Mu;
        z.UstawionoRho = true;
    }
    InstalacjaPoliczona = false;
    // 100 kg/m³ divides gases from liquids; z.Ciecz uses the same limit from the other side, so
    // the two must change together.
    const bool gaz = f.Rho > 0 && f.Rho < 100;
    // A temperature set by hand in the conditions dialog survives a change of fluid. Otherwise the
    // one found in the fluid's name is taken. Without one there, a gas goes to 20 °C and a liquid
    // keeps the current value.
    if (!TemperaturaRecznie) {
        double t = 20;
        if (TemperaturaZNazwyPlynu(f.NazwaPL, t)) TemperaturaCzynnika = t;
        else if (gaz) TemperaturaCzynnika = 20;
    }
    if (gaz) {
        // A name marked "(n)" lists the density at normal conditions already; else it is referred to 0 °C.
        GestoscNormalna = f.NazwaPL.contains(QStringLiteral("(n)"))
                              ? f.Rho
                              : (TemperaturaCzynnika + kTNormalna) / kTNormalna * f.Rho;
        // With a working gauge pressure above zero the catalogue density set earlier is replaced
        // by the density at that pressure and temperature.
        if (CisnienieRoboczeGazu > 0) {
            GestoscPlynu = GestoscGazuRobocza(TemperaturaCzynnika, CisnienieRoboczeGazu, GestoscNormalna);
            z.UstawionoRho = true;
        }
    }
    z.Rodzaj = RodzajInstalacjiZPlynu(f.NazwaPL, f.NazwaEN, f.Rho);
    // The kind is remembered at once, so choosing another fluid of the same kind does not ask for
    // the hints again.
    if (z.Rodzaj != OstatniRodzajInstalacji) {
        OstatniRodzajInstalacji = z.Rodzaj;
        z.PokazWskazowki = true;
    }
    z.Ciecz = f.Rho >= 100;
    return z;
}

// A normal density of 0 means "not known": PolaWarunkow then derives one from the panel density.
// Flow conditions 0 means flows are taken as actual volume, with no conversion.
void WyczyscUstawieniaGazu()
{
    GestoscNormalna = 0;
    CisnienieRoboczeGazu = 0;
    WarunkiPrzeplywuGazu = 0;
}

TKryteriaRodzajuRV KryteriaRodzaju(int rodzaj)
{
    TKryteriaRodzajuRV k;
    ZalecanePredkosci(rodzaj, k.SieciMin, k.SieciMax, k.PodejsciaMin, k.PodejsciaMax);
    k.R = ZalecaneKryteriumR(rodzaj);
    return k;
}

// Takes the upper ends of the recommended ranges as limits; the lower ends appear only in the text
// of LiniaKryteriow. VOdgalezienia has no value among the criteria and stays as it was.
void ZastosujKryteriaRodzaju(int rodzaj)
{
    const TKryteriaRodzajuRV k = KryteriaRodzaju(rodzaj);
    VMagistrali = k.SieciMax;
    VPodejscia = k.PodejsciaMax;
    KryteriumPredkosci = true;
    RMaks = k.R;
}

QString LiniaKryteriow(int rodzaj)
{
    const TKryteriaRodzajuRV k = KryteriaRodzaju(rodzaj);
    return W(u"Podstawione kryteria:  prędkość w sieci ", u"Applied criteria:  network velocity ") + F(1, k.SieciMin) +
           QStringLiteral("–") + F(1, k.SieciMax) + QStringLiteral(" m/s,   ") + W(u"w podejściu ", u"branch ") +
           F(1, k.PodejsciaMin) + QStringLiteral("–") + F(1, k.PodejsciaMax) + QStringLiteral(" m/s,   ") +
           W(u"kryterium R ", u"R criterion ") + F(0, k.R) + QStringLiteral(" Pa/m.");
}

QString NotaGazuWskazowek()
{
    return W(u"Strumienie gazu: ", u"Gas flows: ") + OpisWarunkowOdniesienia(WarunkiPrzeplywuGazu) +
           W(u". Zmienisz w oknie „Warunki”.", u". Change it in “Conditions”.");
}

int LiczbaOdcinkowRoli(TRolaOdc r)
{
    return int(std::count_if(Odcinki.cbegin(), Odcinki.cend(), [r](const TOdcinekRV& o) { return o.Rola == r; }));
}

// A field without a number keeps the current velocity, and "0" becomes 0.1, so a velocity limit
// can't end up zero or negative.
void ZatwierdzPredkosci(bool kryterium, const QString& magistrala, const QString& odgalezienie,
                        const QString& podejscie)
{
    KryteriumPredkosci = kryterium;
    VMagistrali = std::max(0.1, CzytajLiczbeRV(magistrala, VMagistrali));
    VOdgalezienia = std::max(0.1, CzytajLiczbeRV(odgalezienie, VOdgalezienia));
    VPodejscia = std::max(0.1, CzytajLiczbeRV(podejscie, VPodejscia));
    InstalacjaPoliczona = false;
}

// Fills the dialog from the settings, with the atmospheric pressure shown in kPa although it is
// stored in Pa. ZatwierdzWarunki and LiniaWarunkow multiply that field by 1000 again.
TPolaWarunkowRV PolaWarunkow(bool gaz)
{
    TPolaWarunkowRV p;
    p.PAtm = F(2, CisnienieAtmosferyczne / 1000);
    p.T = F(1, TemperaturaCzynnika);
    p.PRob = FormatujCisnienie(CisnienieRoboczeGazu);
    p.Warunki = std::clamp(WarunkiPrzeplywuGazu, 0, 2);
    if (GestoscNormalna > 0) {
        p.RhoN = F(3, GestoscNormalna);
    } else {
        // The panel density referred to normal conditions; a gas keeps it even if the dialog is cancelled.
        const double rhoN = GestoscPlynu * kPNormalne / CisnienieBezwzgledne(CisnienieRoboczeGazu) *
                            (TemperaturaCzynnika + kTNormalna) / kTNormalna;
        if (gaz) GestoscNormalna = rhoN;
        p.RhoN = F(3, rhoN);
    }
    p.UstawRho = gaz;
    return p;
}

// Works on the texts as typed and stores nothing, so it can run while the user is still editing.
QString LiniaWarunkow(const TPolaWarunkowRV& p)
{
    const double rhoN = CzytajLiczbeRV(p.RhoN, GestoscNormalna);
    const double pRob = JednostkaNaPa(CzytajLiczbeRV(p.PRob, 0));
    const double t = CzytajLiczbeRV(p.T, TemperaturaCzynnika);
    const double pAtm = std::max(1000.0, 1000 * CzytajLiczbeRV(p.PAtm, CisnienieAtmosferyczne / 1000));
    // The floors of 1000 Pa and 100 K keep the divisors below away from zero while a field is half
    // typed.
    const double pAbs = std::max(1000.0, pAtm + pRob);
    const double T = std::max(100.0, t + kTNormalna);
    // With 20 °C, 101.325 kPa, no gauge pressure and a normal density of 1.293, this gives 1.293 ·
    // 273.15 / 293.15 ≈ 1.205 kg/m³.
    const double rho = kTNormalna / T * pAbs / kPNormalne * rhoN;
    // f is the actual volume in the duct of one cubic metre at the chosen reference conditions. At
    // 20 °C and 101.325 kPa absolute it is 1.0732 for the 0 °C reference and 1.0174 for the 15 °C
    // one (288.15 K). For other list indexes, -1 included, it stays 1.
    double f = 1;
    QString u = QStringLiteral("m³/h");
    if (p.Warunki == 1) {
        f = T / kTNormalna * kPNormalne / pAbs;
        u = QStringLiteral("Nm³/h");
    } else if (p.Warunki == 2) {
        f = T / 288.15 * kPNormalne / pAbs;
        u = QStringLiteral("m³/h (std)");
    }
    return W(u"p abs. w przewodzie = ", u"abs. p in the duct = ") + F(1, pAbs / 1000) +
           W(u" kPa;  gęstość rzeczywista ρ = ", u" kPa;  actual density ρ = ") + F(3, rho) +
           QStringLiteral(" kg/m³;  1 ") + u + QStringLiteral(" = ") + F(4, f) +
           W(u" m³/h w przewodzie. Prędkości i straty liczą się z objętości RZECZYWISTEJ.",
             u" m³/h in the duct. Velocities and losses use the ACTUAL volume.");
}

// Atmospheric pressure and temperature are stored for any fluid; the pressure, flow conditions and
// normal density fields are read for a gas only. Temperature and pressure must be stored before
// the working density is computed from them.
bool ZatwierdzWarunki(const TPolaWarunkowRV& p, bool gaz)
{
    CisnienieAtmosferyczne = std::max(1000.0, 1000 * CzytajLiczbeRV(p.PAtm, CisnienieAtmosferyczne / 1000));
    const double t = CzytajLiczbeRV(p.T, TemperaturaCzynnika);
    // Only a value that differs from the stored one counts as set by hand. From then on ZmienPlyn
    // leaves the temperature alone.
    if (std::abs(t - TemperaturaCzynnika) > 1e-9) TemperaturaRecznie = true;
    TemperaturaCzynnika = t;
    bool rho = false;
    if (gaz) {
        // The default is 0 here and not the current pressure, so an emptied field means no gauge
        // pressure.
        CisnienieRoboczeGazu = JednostkaNaPa(CzytajLiczbeRV(p.PRob, 0));
        WarunkiPrzeplywuGazu = std::clamp(p.Warunki, 0, 2);
        GestoscNormalna = std::max(0.0, CzytajLiczbeRV(p.RhoN, GestoscNormalna));
        // Without a positive normal density there is nothing to compute from, so the panel density
        // stays and the function returns false.
        if (p.UstawRho && GestoscNormalna > 0) {
            GestoscPlynu = GestoscGazuRobocza(TemperaturaCzynnika, CisnienieRoboczeGazu, GestoscNormalna);
            rho = true;
        }
    }
    InstalacjaPoliczona = false;
    return rho;
}

TPolaTermikiRV PolaTermiki()
{
    TPolaTermikiRV p;
    p.Wl = TermikaWlaczona;
    p.TPlynu = F(1, TemperaturaCzynnika);
    p.TOtocz = F(1, TemperaturaOtoczenia);
    p.RH = F(0, WilgotnoscOtoczenia);
    p.Alfa = F(1, AlfaPowierzchni);
    p.Cp = F(0, CieploWlasciwe);
    // The stored index is brought into the range of the list, so the dialog opens on an existing
    // material.
    p.IzolMat = std::clamp(MaterialIzolacji, 0, LiczbaIzolacji() - 1);
    p.IzolGrub = F(0, GruboscIzolacji);
    p.Dobierz = DobierzIzolacje;
    p.Kryterium = std::clamp(KryteriumIzolacji, 0, 2);
    p.MaxStrata = F(1, DopuszczalnaStrata);
    p.MaxTpow = F(1, DopuszczalnaTPowierzchni);
    p.ParaNasycona = ParaNasycona;
    return p;
}

// Temperatures are taken without limits because they may be below zero. The other numbers get a
// floor, and humidity is held between 1 and 100, so "120" is stored as 100.
void ZatwierdzTermike(const TPolaTermikiRV& p)
{
    TermikaWlaczona = p.Wl;
    // The temperature typed here is not a hand-set one: a later fluid change may replace it.
    TemperaturaCzynnika = CzytajLiczbeRV(p.TPlynu, TemperaturaCzynnika);
    TemperaturaOtoczenia = CzytajLiczbeRV(p.TOtocz, TemperaturaOtoczenia);
    WilgotnoscOtoczenia = std::max(1.0, std::min(100.0, CzytajLiczbeRV(p.RH, WilgotnoscOtoczenia)));
    AlfaPowierzchni = std::max(0.5, CzytajLiczbeRV(p.Alfa, AlfaPowierzchni));
    CieploWlasciwe = std::max(1.0, CzytajLiczbeRV(p.Cp, CieploWlasciwe));
    // A negative index, as from a list with nothing selected, becomes the first material. The
    // upper end is not limited here but in PolaTermiki at the next opening.
    MaterialIzolacji = std::max(0, p.IzolMat);
    GruboscIzolacji = std::max(0.0, CzytajLiczbeRV(p.IzolGrub, GruboscIzolacji));
    DobierzIzolacje = p.Dobierz;
    KryteriumIzolacji = std::max(0, p.Kryterium);
    DopuszczalnaStrata = std::max(0.1, CzytajLiczbeRV(p.MaxStrata, DopuszczalnaStrata));
    DopuszczalnaTPowierzchni = CzytajLiczbeRV(p.MaxTpow, DopuszczalnaTPowierzchni);
    ParaNasycona = p.ParaNasycona;
    InstalacjaPoliczona = false;
}

// The rows must stay in catalogue order, because the row number is used directly as the material
// index in IzolMat.
QStringList PozycjeIzolacji()
{
    QStringList l;
    for (int i = 0; i < LiczbaIzolacji(); ++i) {
        const TIzolacja z = PobierzIzolacje(i);
        l << (CzyPolskiRV() ? z.NazwaPL : z.NazwaEN) + QStringLiteral("   λ = ") + F(3, z.Lambda) +
                 QStringLiteral(" W/(m·K),  do ") + F(0, z.Tmax) + QStringLiteral(" °C");
    }
    return l;
}

// "C:/App" gives "C:/App/poradnik/", or "C:/App/" when the subfolder can't be made. An empty
// program folder stays empty, which ZapiszPodrecznikRV takes as a reason to use the temporary
// folder.
QString FolderPoradnika(const QString& programu)
{
    if (TrybSymulacjiRV && !FolderSymulacjiRV.isEmpty()) return FolderSymulacjiRV;
    if (programu.isEmpty()) return programu;
    QString f = programu;
    if (!f.endsWith(u'/')) f += u'/';
    const QString poradnik = f + QStringLiteral("poradnik");
    // mkpath also succeeds when the folder already exists, so later runs take the same path.
    return QDir().mkpath(poradnik) ? poradnik + u'/' : f;
}

QString FolderPoradnika() { return FolderPoradnika(platform::ProgramFolder()); }

QString ZapiszPodrecznikRV(const QString& folder)
{
    QString sciezka = folder.isEmpty() ? QString() : ZapiszPodrecznik(CzyPolskiRV(), folder);
    if (sciezka.isEmpty()) {
        // A fresh folder of this user's own in the temporary folder, so that the page the
        // browser opens is the one written here; it stays for the browser to read.
        if (auto temp = platform::NowyFolderTymczasowy(QStringLiteral("rurovia-"))) {
            // Without this the folder and the page in it would be deleted when `temp` goes out of
            // scope, before the browser could load it.
            temp->setAutoRemove(false);
            sciezka = ZapiszPodrecznik(CzyPolskiRV(), temp->path());
        }
    }
    return sciezka;
}

QString ZapiszPoradnikRV(int rodzaj, const QString& folder)
{
    return folder.isEmpty() ? QString() : ZapiszPoradnik(rodzaj, CzyPolskiRV(), folder);
}

}  // namespace network
