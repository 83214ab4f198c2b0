// The demanding engineer's cases on receiver and source types, NPSH, gas at
// reference conditions, a pump curve, natural flows, automatic regulation, a
// siphon and kvs valves on water and gas (S37 to S50).
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/routes.h"
#include "network/engine/units.h"
#include "network/selftest/engineer_cases.h"

#include <cmath>

namespace network::samotest {

namespace {

// Messages may come out in Polish or in English, so a hit on either text is enough. The match is
// case-sensitive, and both texts must end with a zero, because fromUtf16 gets no length.
bool Zawiera(const QString& tekst, const char16_t* a, const char16_t* b)
{
    return tekst.contains(QString::fromUtf16(a)) || tekst.contains(QString::fromUtf16(b));
}

// Fittings put in by automatic regulation, on segment s or (s < 0) anywhere.
int ElementyRegulacji(int s = -1)
{
    int ile = 0;
    // The count of fittings is clamped to 0..8 before it is used as a loop limit, so a bad IleArm
    // cannot lead to an index outside 0..7.
    for (int i = 0; i < Odcinki.size(); ++i)
        if (s < 0 || i == s)
            for (int k = 0; k < std::clamp(Odcinki[i].IleArm, 0, 8); ++k)
                if (Odcinki[i].Arm[k].AutoReg) ++ile;
    return ile;
}

// A value read from a table that may lack it: "-" then.
QString Wartosc(bool jest, int miejsc, double w) { return jest ? L(miejsc, w) : QStringLiteral("-"); }

// The node starts with flow 0 and the type fills in the rest: a W25 hydrant brings 3.6 m3/h and
// 200 kPa, a toNawiewnik 150 m3/h. A case that wants another flow writes it after this call.
int Odbiornik(double x, double y, double z, int typ)
{
    const int o = DodajWezelSymulacji(rwOdplyw, x, y, z, 0);
    UstawTypOdbiornikaWezla(o, typ);
    return o;
}

// Works like Odbiornik, for the supply side. Cases with a pressurised source write Pwl after this
// call, once the type has been set.
int Zrodlo(double x, double y, double z, int typ)
{
    const int s = DodajWezelSymulacji(rwZrodlo, x, y, z, 0);
    UstawTypZrodlaWezla(s, typ);
    return s;
}

}  // namespace

// Four separate models, each started with WyczyscModel: a hydrant on water, a diffuser on air, a
// general outlet on the same air, and a target tank on water again. The variables src and o are
// reused, so an index is valid only until the next clearing.
void TSymulacjaInzyniera::S37()
{
    WyczyscModel();
    UstawWode();
    TrybObliczen = 0;
    KryteriumPredkosci = false;
    int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, 2);
    DodajOdcinekSymulacji(src, o, 50);
    Sprawdz(Oblicz(), W("S37: odbiornik ogolny policzony"));
    // The type is changed on a node that already has a flow of 2, to show that a hydrant overrides
    // it: 1.0 dm3/s * 3.6 = 3.6 m3/h. The model has to be calculated again before pressures are
    // read.
    UstawTypOdbiornikaWezla(o, toHydrantW25);
    Sprawdz(std::abs(Wezly[o].Przeplyw - 3.6) < 1e-9, W("S37: hydrant DN25 dostal 1,0 dm3/s = 3,6 m3/h"));
    Sprawdz(Wezly[o].PwlZadane && std::abs(Wezly[o].Pwl - 200000) < 1e-6, W("S37: hydrant wymaga 0,2 MPa na zaworze"));
    Sprawdz(Oblicz(), W("S37: hydrant policzony"));
    Sprawdz(WymaganeCisnienieZrodla > 200000, W("S37: wymagane cisnienie zrodla zawiera 0,2 MPa hydrantu (") +
                                                  L(1, WymaganeCisnienieZrodla / 1000) + W(" kPa)"));
    // The node needs exactly the hydrant's own 200 kPa, while the source must also cover the pipe
    // losses; that is why the check on the source above is a strict "greater than".
    Sprawdz(std::abs(Wezly[o].PWym - 200000) < 1e-6, W("S37: p wymagane w wezle = 200 kPa"));
    const QString nazwa = NazwaRodzajuWezla(o);
    Sprawdz(!nazwa.isEmpty(), W("S37: typ ma nazwe (") + nazwa + u')');

    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 150);
    DodajOdcinekSymulacji(src, o, 200);
    UstawTypOdbiornikaWezla(o, toNawiewnik);
    Sprawdz(Wezly[o].Charakt && std::abs(Wezly[o].DpKat - 30) < 1e-9, W("S37: nawiewnik ma charakterystyke 30 Pa przy 150 m3/h"));
    Sprawdz(Oblicz(), W("S37: nawiewnik policzony"));
    Sprawdz(std::abs(Wezly[o].PWym - 30) < 1e-6, W("S37: przy 150 m3/h p wymagane = 30 Pa"));
    // The flow is doubled without touching the catalogue point, so the required pressure must
    // follow the square law: 30 * (300 / 150)^2 = 120 Pa.
    Wezly[o].Przeplyw = 300;
    Oblicz();
    Sprawdz(std::abs(Wezly[o].PWym - 120) < 1e-6,
            W("S37: przy 300 m3/h p wymagane = 120 Pa (kwadratowo, ") + L(1, Wezly[o].PWym) + u')');

    WyczyscModel();
    src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 1000);
    const int f = DodajOdcinekSymulacji(src, o, 250);
    UstawTypOdbiornikaWezla(o, toOgolny);
    Sprawdz(!Wezly[o].ZetaZadana && std::abs(ZetaWezla(o) - 1) < 1e-9, W("S37: wylot ogolny ma domyslnie zeta = 1"));
    Oblicz();
    // The reference run uses the default zeta of 1. Flow and diameter stay the same in the second
    // run, so pipe losses cancel in the difference and only the outlet term is left.
    const double baza = WymaganeCisnienieZrodla;
    Wezly[o].ZetaZadana = true;
    Wezly[o].Zeta = 3;
    Oblicz();
    // Zeta rises by 2 and the air density is 1.2 kg/m3, hence 2 * 1.2 = 2.4. In a 250 mm bore 1000
    // m3/h gives v of about 5.66 m/s, so the source needs about 38.4 Pa more. The tolerance is 2%
    // plus 0.05 Pa.
    const double oczekiwane = 2.4 * O(f).V * O(f).V / 2;
    const double roznica = WymaganeCisnienieZrodla - baza;
    Sprawdz(std::abs(roznica - oczekiwane) < 0.02 * oczekiwane + 0.05,
            W("S37: zeta wylotu 1 -> 3 podniosla wymagane o 2*rho*v^2/2 (") + L(2, roznica) + W(" = ") + L(2, oczekiwane) +
                W(" Pa)"));

    UstawWode();
    RMaks = 150;
    WyczyscModel();
    src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 4);
    DodajOdcinekSymulacji(src, o, 50);
    UstawTypOdbiornikaWezla(o, toZbiornik);
    Oblicz();
    const double bazaZbiornika = WymaganeCisnienieZrodla;
    // Only the tank's pressure changes between the two runs, so friction cancels and the source
    // has to rise by the same 50 kPa, within 1 Pa.
    Wezly[o].Pwl = 50000;
    Oblicz();
    Sprawdz(std::abs(WymaganeCisnienieZrodla - bazaZbiornika - 50000) < 1,
            W("S37: zbiornik docelowy 50 kPa obciazyl zrodlo dokladnie o 50 kPa"));
    Sprawdz(ArmTypuOdbiornika(toHydrantW25) == arHydrantW, W("S37: hydrant ma swoj symbol"));
    bool nazwy = true;
    for (int t = 0; t <= 16; ++t)
        if (NazwaTypuOdbiornika(t).isEmpty()) nazwy = false;
    Sprawdz(nazwy, W("S37: kazdy typ odbiornika ma nazwe"));
}

// Calculates one fan line twice: first the program chooses the pressure rise, then the fan gives
// nothing. The source is passive and cannot make up a shortage, so the whole need falls on the fan
// or shows up as a deficit.
void TSymulacjaInzyniera::S38()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    const TLiniaWentylatora linia = LiniaZWentylatorem(true, 10, 20, 1500, 315);
    const int src = linia.src, m = linia.m, o = linia.o, v = linia.krociec, k = linia.slot;
    Odcinki[v].Arm[k].Wartosc = 0;
    // Dobierz asks the calculation to find the rise. It comes back in Wartosc with a minus sign,
    // because a rise is a negative loss, and that is why the check further down compares -Wartosc
    // with PrzyrostDobrany.
    Odcinki[v].Arm[k].Dobierz = true;
    Sprawdz(CzyZrodloPasywne(Wezly[src].TypZr) && Wezly[src].PwlZadane && Wezly[src].Pwl == 0,
            W("S38: czerpnia = zrodlo pasywne na atmosferze"));
    // This helper runs the calculation itself, so no separate Oblicz() comes before the checks
    // that read the results.
    SprawdzObliczenie(W("S38: czerpnia + wentylator \"dobierz\" policzone ("));
    Sprawdz(LiczbaMaszynDoDoboru == 1, W("S38: program widzi jedna maszyne do doboru"));
    Sprawdz(PrzyrostDobrany > 10, W("S38: wentylator dobrany na ") + L(1, PrzyrostDobrany) + W(" Pa"));
    Sprawdz(std::abs(BilansCisnieniaZrodla) < 1,
            W("S38: w zrodle pasywnym zostaje ZERO (") + L(2, BilansCisnieniaZrodla) + W(" Pa)"));
    Sprawdz(BrakCisnienia < 1, W("S38: nic nie brakuje"));
    Sprawdz(std::abs(-O(v).Arm[k].Wartosc - PrzyrostDobrany) < 1e-6, W("S38: przyrost siedzi na elemencie wentylatora"));
    Sprawdz(std::abs(Wezly[m].PTloczenie - Wezly[m].PSsanie - PrzyrostDobrany) < 1, W("S38: tloczenie - ssanie = dobrany przyrost"));
    // The route has three segments and the profile six points: 0 is the intake, 5 the outlet, and
    // the fan's jump lies between 2 and 3. Points are read only when Pelny(6) holds; otherwise the
    // message shows "-".
    const TProfil p(src, o);
    const bool pelny = p.Pelny(6);
    Sprawdz(pelny && std::abs(p.stat[0]) < 2 && std::abs(p.stat[5]) < 2,
            W("S38: czerpnia i wylot na atmosferze (") + Wartosc(pelny, 1, pelny ? p.stat[0] : 0) + W(" / ") +
                Wartosc(pelny, 1, pelny ? p.stat[5] : 0) + W(" Pa)"));
    Sprawdz(pelny && p.stat[1] < 0 && p.stat[3] > 0, W("S38: ssanie ujemne przed, tloczenie dodatnie za"));
    Sprawdz(Wezly[o].DeficytPa < 1, W("S38: odbiornik bez deficytu"));
    // Switching off the sizing alone would leave the rise found earlier in Wartosc, so the value
    // is zeroed as well. With flows given (mode 0) the calculation still succeeds and reports a
    // shortage, unlike S42, where mode 1 refuses to calculate.
    Odcinki[v].Arm[k].Dobierz = false;
    Odcinki[v].Arm[k].Wartosc = 0;
    Sprawdz(Oblicz(), W("S38: czerpnia bez doboru policzona"));
    Sprawdz(BrakCisnienia > 10, W("S38: bez wentylatora BRAKUJE ") + L(1, BrakCisnienia) + W(" Pa"));
    Sprawdz(Zawiera(KomunikatObliczen, u"brakuje", u"short"), W("S38: komunikat mowi wprost, ze brakuje cisnienia"));
    Sprawdz(Wezly[o].DeficytPa > 10, W("S38: odbiornik pokazuje deficyt ") + L(1, Wezly[o].DeficytPa) + W(" Pa"));
}

// The same hydrant is fed first with more pressure than it needs and then with less. The source
// pressure is fixed, so the result is a surplus or a deficit instead of a required source
// pressure.
void TSymulacjaInzyniera::S39()
{
    WyczyscModel();
    UstawWode();
    RMaks = 150;
    const int src = Zrodlo(0, 0, 0, tzWodociag);
    Wezly[src].Pwl = 300000;
    const int o = Odbiornik(20, 0, 0, toHydrantW25);
    DodajOdcinekSymulacji(src, o, 50);
    Sprawdz(Oblicz(), W("S39: wodociag 3 bar + hydrant policzone"));
    // The reference serves only the checks on the first run. After the second calculation the node
    // is read by index again, so nothing depends on the node staying at the same address.
    const TWezelRV& h = Wezly[o];
    Sprawdz(h.DeficytPa < 1e-6, W("S39: przy 3 bar hydrant ma zapas (deficyt 0)"));
    Sprawdz(h.PWym < h.PDost, W("S39: p dostepne ") + L(1, h.PDost / 1000) + W(" kPa > wymagane ") + L(1, h.PWym / 1000) +
                                  W(" kPa"));
    Sprawdz(BilansCisnieniaZrodla < 0, W("S39: wymagane ujemne = nadmiar do zdlawienia"));
    Wezly[src].Pwl = 150000;
    Sprawdz(Oblicz(), W("S39: wodociag 1,5 bar policzony"));
    // The hydrant needs 200 kPa and the source offers 150 kPa, so 50 kPa is missing before any
    // pipe loss is counted. The limit of 49999 Pa leaves 1 Pa for rounding.
    Sprawdz(Wezly[o].DeficytPa > 49999,
            W("S39: przy 1,5 bar brakuje co najmniej 50 kPa (") + L(1, Wezly[o].DeficytPa / 1000) + W(" kPa)"));
    // With a single receiver the shortage at the source and the deficit at the node are the same
    // quantity seen from both ends, so they must agree within 1 Pa.
    Sprawdz(std::abs(Wezly[o].DeficytPa - BrakCisnienia) < 1, W("S39: deficyt odbiornika = brak w zrodle"));
    Sprawdz(Zawiera(KomunikatObliczen, u"brakuje", u"short"), W("S39: komunikat o braku"));
}

// The pump stands 5 m above an open tank, so its suction side is below atmospheric pressure. Three
// runs change one condition at a time: cold water, water at 95 C, then cold water under a lower
// atmospheric pressure.
void TSymulacjaInzyniera::S40()
{
    WyczyscModel();
    TemperaturaCzynnika = 20;
    TemperaturaRecznie = true;
    CisnienieAtmosferyczne = 101325;
    UkladOtwarty = true;
    UstawWode();
    const int src = Zrodlo(0, 0, 0, tzZbiornik);
    const int y = DodajWezelSymulacji(rwWezel, 5, 0, 5, 0);
    const int t = DodajWezelSymulacji(rwWezel, 5.3, 0, 5, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 5, 5);
    DodajOdcinekSymulacji(src, y, 50);
    const int v = DodajOdcinekSymulacji(y, t, 50);
    DodajOdcinekSymulacji(t, o, 50);
    const int k = MaszynaWWezle(y, t, v, arPompa);
    Odcinki[v].Arm[k].Dobierz = true;
    SprawdzObliczenie(W("S40: zbiornik + pompa 5 m wyzej policzone ("));
    // The 5 m column alone takes 5 * 998.2 * 9.80665, about 48.9 kPa, and friction adds to it. The
    // limit of -40 kPa therefore holds whatever the exact losses are.
    Sprawdz(Wezly[y].PSsanie < -40000,
            W("S40: ssanie ") + L(1, Wezly[y].PSsanie / 1000) + W(" kPa (5 m slupa + straty)"));
    const double zimna = Wezly[y].NPSHa;
    Sprawdz(3 < zimna && zimna < 7, W("S40: NPSHa zimnej wody ") + L(2, zimna) + W(" m (ok. 10,3 - 5 - straty)"));
    Sprawdz(!KomunikatObliczen.contains(QLatin1String("NPSH")), W("S40: zimna woda - bez ostrzezenia"));
    // Near boiling the vapour pressure takes up most of the atmospheric head, and the 5 m lift
    // needs more than what remains, so NPSHa has to fall below 1 m and the message has to mention
    // it.
    TemperaturaCzynnika = 95;
    Oblicz();
    Sprawdz(Wezly[y].NPSHa < 1, W("S40: woda 95 C: NPSHa ") + L(2, Wezly[y].NPSHa) + W(" m - kawitacja"));
    Sprawdz(KomunikatObliczen.contains(QLatin1String("NPSH")),
            W("S40: ostrzezenie o kawitacji w komunikacie [") + KomunikatObliczen + u']');
    // The temperature goes back to 20 before the air pressure is lowered, so vapour pressure, lift
    // and losses cancel against the first run. What remains is (101325 - 80000) / (998.2 *
    // 9.80665) = 2.178 m.
    TemperaturaCzynnika = 20;
    CisnienieAtmosferyczne = 80000;
    Oblicz();
    const double spadek = zimna - Wezly[y].NPSHa;
    Sprawdz(std::abs(spadek - 2.1784660630889921631) < 0.05,
            W("S40: p_atm 80 kPa obniza NPSHa o ") + L(2, spadek) + W(" m (= 21,3 kPa / rho g)"));
    // These are shared globals, so they are put back here; otherwise later cases would start with
    // manual temperature and 80 kPa of air pressure.
    CisnienieAtmosferyczne = 101325;
    TemperaturaCzynnika = 80;
    TemperaturaRecznie = false;
}

// Compressed gas with the flow entered at reference conditions. The factor k turns it into the
// actual flow in the pipe, and the case checks that pipes, velocities and the balance guard use
// the same conversion.
void TSymulacjaInzyniera::S41()
{
    WyczyscModel();
    GestoscPlynu = 9.6;
    LepkoscPlynu = 1.85e-5;
    RMaks = 300;
    CisnienieRoboczeGazu = 700000;
    TemperaturaCzynnika = 20;
    TemperaturaRecznie = true;
    WarunkiPrzeplywuGazu = 1;
    const double k = WspolczynnikPrzeplywuRzeczywistego();
    // By hand: 101325 / (101325 + 700000) * 293.15 / 273.15 = 0.1264 * 1.0732 = 0.1357. So 100
    // Nm3/h entered at the outlet becomes about 13.57 m3/h in the pipe.
    Sprawdz(std::abs(k - 0.13570523888453351553) < 1e-9,
            W("S41: mnoznik Nm3/h -> m3/h = ") + L(4, k) + W(" (p_n/p_abs * T/T_n)"));
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 100);
    const int f = DodajOdcinekSymulacji(src, o, 25);
    SprawdzObliczenie(W("S41: siec sprezonego powietrza policzona ("));
    Sprawdz(std::abs(O(f).Q - 100 * k) < 1e-6,
            W("S41: w rurze plynie ") + L(2, O(f).Q) + W(" m3/h rzeczywistych ze 100 Nm3/h"));
    // An empty message matters here: comparing the entered 100 with 13.57 in the pipe would look
    // like a flow imbalance unless both were first brought to the same units.
    Sprawdz(KomunikatObliczen.isEmpty(), W("S41: straznik bilansu nie krzyczy (liczy w tych samych jednostkach)"));
    const double vN = O(f).V;
    WarunkiPrzeplywuGazu = 0;
    Oblicz();
    // The entered number stays 100 but now means actual m3/h, so the velocity grows by 1 / k,
    // about 7.37 times. The test for vN > 0 comes first, to guard the division.
    Sprawdz(vN > 0 && std::abs(O(f).V / vN - 1 / k) < 1e-6,
            W("S41: te same 100 jako m3/h rzeczywiste daja v ") + L(2, 1 / k) + W(" razy wieksza"));
    // By hand: 1.293 * (801325 / 101325) * (273.15 / 293.15), about 9.53 kg/m3.
    const double rho = GestoscGazuRobocza(20, 700000, 1.293);
    Sprawdz(std::abs(rho - 9.53) < 0.1, W("S41: gestosc powietrza 7 bar(g), 20 C = ") + L(2, rho) + W(" kg/m3"));
    Sprawdz(std::abs(CisnienieBezwzgledne(0) - 101325) < 1e-9, W("S41: p absolutne atmosfery = 101 325 Pa"));
    double t = 0;
    Sprawdz(TemperaturaZNazwyPlynu(W("Woda 80 °C"), t) && std::abs(t - 80) < 1e-9, W("S41: \"Woda 80 °C\" -> 80"));
    Sprawdz(TemperaturaZNazwyPlynu(W("Powietrze -20 °C"), t) && std::abs(t + 20) < 1e-9,
            W("S41: \"Powietrze -20 °C\" -> -20"));
    Sprawdz(!TemperaturaZNazwyPlynu(W("Gaz ziemny (n)"), t), W("S41: nazwa bez temperatury -> brak"));
    // The gas settings are cleared before water returns; a conversion left switched on would scale
    // the flows of the following cases.
    CisnienieRoboczeGazu = 0;
    WarunkiPrzeplywuGazu = 0;
    TemperaturaCzynnika = 80;
    TemperaturaRecznie = false;
    UstawWode();
    RMaks = 150;
}

// Mode 1 turns the task round: flows are not given but found from what drives them. The case tries
// the three situations in turn: a level difference, a pump with a curve, and no drive at all.
void TSymulacjaInzyniera::S42()
{
    WyczyscModel();
    TrybObliczen = 1;
    UkladOtwarty = true;
    int src = Zrodlo(0, 0, 10, tzZbiornik);
    int o = Odbiornik(20, 0, 0, toZbiornik);
    const int f = DodajOdcinekSymulacji(src, o, 50);
    SprawdzObliczenie(W("S42: grawitacja zbiornik -> zbiornik policzona ("));
    Sprawdz(O(f).Q > 0.5, W("S42: plynie ") + L(2, O(f).Q) + W(" m3/h z samej roznicy poziomow"));
    const double straty = O(f).DpLin + O(f).DpMiejsc + O(f).DpZawor;
    // All of the available head must be used up in the pipe: 10 m * 998.2 * 9.80665 = 97889.98 Pa.
    // The tolerance is 1% of that.
    Sprawdz(std::abs(straty - 97889.9803) < 978.899803,
            W("S42: straty na rurze = 10 m slupa wody (") + L(2, straty / 1000) + W(" kPa)"));

    WyczyscModel();
    TrybObliczen = 1;
    src = Zrodlo(0, 0, 0, tzZbiornik);
    const int z = DodajWezelSymulacji(rwWezel, 5, 0, 0, 0);
    const int t = DodajWezelSymulacji(rwWezel, 5.3, 0, 0, 0);
    o = Odbiornik(40, 0, 0, toZbiornik);
    DodajOdcinekSymulacji(src, z, 40);
    const int v = DodajOdcinekSymulacji(z, t, 40);
    const int u = DodajOdcinekSymulacji(t, o, 40);
    const int k = MaszynaWWezle(z, t, v, arPompa);
    TArmaturaRV& pompa = Odcinki[v].Arm[k];
    pompa.TypStraty = 2;
    pompa.Krzywa = true;
    // The curve gives a rise of A - B * Q^2, with Q in m3/h. It reaches zero at sqrt(100000 /
    // 1000) = 10 m3/h, which is the upper bound of the check on the working point.
    pompa.A = 100000;
    pompa.B = 1000;
    SprawdzObliczenie(W("S42: pompa z charakterystyka policzona ("));
    const double q = O(u).Q;
    Sprawdz(0.5 < q && q < 10, W("S42: punkt pracy ") + L(2, q) + W(" m3/h (miedzy 0 a Q_max)"));
    const double przyrost = 100000 - 1000 * q * q;
    // After the calculation Wartosc holds the rise at the working point, again with a minus sign,
    // so it must equal the curve evaluated at the flow that was found.
    Sprawdz(std::abs(-O(v).Arm[k].Wartosc - przyrost) < 1,
            W("S42: przyrost pompy w punkcie pracy ") + L(2, przyrost / 1000) + W(" kPa"));
    double suma = 0;
    // The model is one line between two open tanks at the same level, so adding up all segments
    // follows the whole route. The pump's rise enters DpRazem as a negative loss, and the sum must
    // close to zero.
    for (const TOdcinekRV& s : Odcinki) suma += s.DpRazem;
    Sprawdz(std::abs(suma) < 0.01 * przyrost + 1,
            W("S42: suma spadkow na trasie = 0 (straty = przyrost pompy, ") + L(1, suma) + W(" Pa)"));
    const double skok = Wezly[z].PTloczenie - Wezly[z].PSsanie;
    // DpRazem of the stub is its losses minus the pump's rise, while the jump at the node is the
    // rise minus the losses. The two are opposite, so their sum is zero.
    Sprawdz(std::abs(skok + O(v).DpRazem) < 1,
            W("S42: skok na pompie = przyrost z charakterystyki minus straty krocca (") + L(0, skok) + W(" Pa)"));
    Odcinki[v].Arm[k].Krzywa = false;
    Odcinki[v].Arm[k].Wartosc = 0;
    // The result is stored first because the message text includes KomunikatObliczen. C++ does not
    // fix the order in which arguments are evaluated, so a call made inside Sprawdz could run
    // after the old message had been read.
    const bool policzona = Oblicz();
    Sprawdz(!policzona, W("S42: bez napedu program ODMAWIA (") + KomunikatObliczen + u')');
    Sprawdz(Zawiera(KomunikatObliczen, u"napędza", u"drives"), W("S42: komunikat tlumaczy, co moze napedzac przeplyw"));
    TrybObliczen = 0;
}

// The hydrant needs 200 kPa at its valve, so it decides the source pressure even though the other
// outlet has the longer branch and the larger flow. Balancing by diameters must narrow routes with
// a surplus and leave this one alone.
void TSymulacjaInzyniera::S43()
{
    WyczyscModel();
    KryteriumPredkosci = true;
    const int src = Zrodlo(0, 0, 0, tzWodociag);
    Wezly[src].Pwl = 400000;
    const int j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int h = Odbiornik(20, 0, 0, toHydrantW25);
    const int o = DodajWezelSymulacji(rwOdplyw, 10, 30, 0, 6);
    // Diameter 0 leaves the choice to the calculation, so the DN read below is a result and not an
    // input.
    DodajOdcinekSymulacji(src, j, 0);
    const int u = DodajOdcinekSymulacji(j, h, 0);
    DodajOdcinekSymulacji(j, o, 0);
    Sprawdz(Oblicz(), W("S43: wodociag + hydrant + wylot policzone"));
    const double stara = O(u).DN;
    const int c = IndeksSciezkiLiscia(h);
    Sprawdz(c >= 0, W("S43: hydrant ma sciezke"));
    // The index is tested before Sciezki is read, because a leaf without a route gives a negative
    // one. A surplus near zero marks the route that sets the pressure for the whole network.
    Sprawdz(c >= 0 && Sciezki[c].NadwyzkaPa < 1,
            W("S43: hydrant jest obiegiem KRYTYCZNYM (nadwyzka 0), choc tarcie na nim male"));
    const bool zbalansowane = DlawienieSrednicami();
    Sprawdz(zbalansowane, W("S43: balansowanie wykonane (") + KomunikatObliczen + u')');
    Sprawdz(O(u).DN >= stara - 1e-9,
            W("S43: podejscie hydrantu NIE zostalo zwezone (DN ") + L(0, stara) + W(" -> ") + L(0, O(u).DN) + u')');
    Sprawdz(Wezly[h].DeficytPa < 1, W("S43: hydrant po balansowaniu bez deficytu"));
    // The flow is entered before the type is set, to show how the types differ: toNawiewnik keeps
    // the 350 and stores 150 only as its catalogue point, while the DN52 hydrant replaces it with
    // 2.5 * 3.6 = 9 m3/h.
    Wezly[o].Przeplyw = 350;
    UstawTypOdbiornikaWezla(o, toNawiewnik);
    Sprawdz(std::abs(Wezly[o].Przeplyw - 350) < 1e-9, W("S43: nawiewnik zachowal wpisane 350 (typ katalogowy)"));
    Sprawdz(std::abs(Wezly[o].QKat - 150) < 1e-9, W("S43: ...a punkt katalogowy zostal katalogowy (150)"));
    UstawTypOdbiornikaWezla(o, toHydrantW52);
    Sprawdz(std::abs(Wezly[o].Przeplyw - 9) < 1e-9, W("S43: hydrant DN52 narzucil 2,5 dm3/s (typ normatywny)"));
    KryteriumPredkosci = false;
}

// Two identical diffusers, one 15 m from the source and one 40 m away. The source pressure is set
// by the far one, so without throttling the near one takes more than its 150 m3/h; QNat holds
// these natural flows.
void TSymulacjaInzyniera::S44()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    KryteriumPredkosci = false;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o1 = Odbiornik(10, 5, 0, toNawiewnik);
    const int o2 = Odbiornik(40, 0, 0, toNawiewnik);
    DodajOdcinekSymulacji(src, j, 0);
    DodajOdcinekSymulacji(j, o1, 0);
    DodajOdcinekSymulacji(j, o2, 0);
    Sprawdz(Oblicz(), W("S44: siec z dwoma nawiewnikami policzona"));
    const int c1 = IndeksSciezkiLiscia(o1);
    const bool jest = c1 >= 0;
    const double nadwyzka = jest ? Sciezki[c1].NadwyzkaPa : 0;
    Sprawdz(jest && nadwyzka > 5, W("S44: bliski nawiewnik ma nadwyzke (") + Wartosc(jest, 1, nadwyzka) + W(" Pa)"));
    // The limit is 3% above the required flow: 150 * 1.03 = 154.5. The far diffuser is held to the
    // same margin, 4.5 m3/h, in both directions.
    Sprawdz(Wezly[o1].QNat > 154.5, W("S44: bez regulacji bliski wyrzuci WIECEJ niz zadane [") + OpisRozplywu + W("] (") +
                                         L(1, Wezly[o1].QNat) + W(" zamiast 150 m3/h; dpZr=") +
                                         L(1, WymaganeCisnienieZrodla) + W(" pOdn=") + L(1, CisnienieBazowe) +
                                         W(" pSrc=") + L(1, CisnienieWezla(src)) + W(" PWym1=") + L(1, Wezly[o1].PWym) +
                                         W(" nadw1=") + Wartosc(jest, 1, nadwyzka) + u')');
    Sprawdz(std::abs(Wezly[o2].QNat - 150) < 4.5,
            W("S44: krytyczny dostaje dokladnie swoje (") + L(1, Wezly[o2].QNat) + W(" m3/h)"));
    Sprawdz(OdchylkaRozplywu >= 3, W("S44: najwieksza odchylka zmierzona (") + L(1, OdchylkaRozplywu) + W("%)"));
    // Natural flows come from a second solution of the same model. From here on the checks make
    // sure it leaves no trace: the mode, the required flow, the main results and the source
    // pressure must be as before.
    Sprawdz(TrybObliczen == 0, W("S44: tryb obliczen nietkniety"));
    Sprawdz(std::abs(Wezly[o1].Przeplyw - 150) < 1e-9, W("S44: zadany przeplyw nietkniety"));
    Sprawdz(InstalacjaPoliczona, W("S44: wyniki glownego rozwiazania zostaly"));
    Sprawdz(!(Wezly[src].PwlZadane && Wezly[src].Pwl != 0), W("S44: zrodlo bez sladow po drugim rozwiazaniu"));
}

// A branch with two diffusers hangs beside a long run to a grille. The case checks that regulation
// throttles the surplus shared by the branch once, at its start, and that repeating or removing
// the regulation leaves no extra fittings.
void TSymulacjaInzyniera::S45()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    KryteriumPredkosci = false;
    // The fluid index decides which fitting regulation puts in: with 10 the case expects a damper,
    // with 0 a control valve, as its last check shows.
    IndeksPlynu = 10;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int t = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int m = DodajWezelSymulacji(rwWezel, 10, 4, 0, 0);
    const int o1 = Odbiornik(10, 8, 0, toNawiewnik);
    const int o2 = Odbiornik(14, 4, 0, toNawiewnik);
    const int o3 = Odbiornik(60, 0, 0, toKratka);
    // Written after the type, so it replaces the catalogue flow. With 400 m3/h over 50 m against
    // 300 m3/h in the branch, the grille's route becomes the critical one.
    Wezly[o3].Przeplyw = 400;
    const int f = DodajOdcinekSymulacji(src, t, 0);
    const int u = DodajOdcinekSymulacji(t, m, 0);
    const int v = DodajOdcinekSymulacji(m, o1, 0);
    DodajOdcinekSymulacji(m, o2, 0);
    const int p = DodajOdcinekSymulacji(t, o3, 0);
    Sprawdz(Oblicz(), W("S45: siec galaz + kratka policzona"));
    Sprawdz(Oblicz(), W("S45: drugie przeliczenie (role z przeplywow)"));
    Sprawdz(O(u).Rola == roOdgalezienie, W("S45: odcinek galezi rozpoznany jako ODGALEZIENIE (o1=") + NazwaRoli(O(f).Rola) +
                                             W(" o2=") + NazwaRoli(O(u).Rola) + W(" o3=") + NazwaRoli(O(v).Rola) +
                                             W(" o5=") + NazwaRoli(O(p).Rola) + u')');
    const double przed = NajwiekszaNadwyzka();
    Sprawdz(przed > 15, W("S45: przed regulacja nadwyzka ") + L(1, przed) + W(" Pa"));
    int ile = 0;
    QString tekst;
    Sprawdz(AutoRegulacja(ile, tekst), W("S45: auto-regulacja wykonana"));
    // The text and the count are filled in by AutoRegulacja through references, so they are used
    // only in statements that follow the call.
    Sprawdz(Zawiera(tekst, u"Auto-regulacja", u"Auto-regulation"), W("S45: opis: ") + tekst);
    QString d;
    for (int s = 0; s < Odcinki.size(); ++s)
        for (int k = 0; k < std::clamp(Odcinki[s].IleArm, 0, 8); ++k)
            if (Odcinki[s].Arm[k].AutoReg)
                d += W(" [o") + C(s + 1) + W(": ") + L(1, Odcinki[s].Arm[k].Wartosc) + W(" Pa]");
    // Gathers details for the message below and checks nothing itself. A route is tested for being
    // empty before its last segment is read.
    for (const TSciezkaRV& c : Sciezki) {
        QVector<int> trasa;
        if (ZnajdzTrase(IndeksZrodla(), c.Lisc, trasa) && !trasa.isEmpty())
            d += W(" {lisc ") + C(c.Lisc) + W(": term o") + C(trasa.back() + 1) + W(", nadw ") + L(1, c.NadwyzkaPa) + u'}';
        else
            d += W(" {lisc ") + C(c.Lisc) + W(": BEZ TRASY}");
    }
    Sprawdz(ile > 0, W("S45: wstawiono ") + C(ile) + W(" element(y) — ") + d);
    const double po = NajwiekszaNadwyzka();
    Sprawdz(po <= 5, W("S45: po regulacji najwieksza nadwyzka ") + L(2, po) + W(" Pa (prog 5)"));
    Sprawdz(OdchylkaRozplywu < 5, W("S45: rozplyw naturalny = zadany (odchylka ") + L(1, OdchylkaRozplywu) + W("%)"));
    // Only segment u is searched, since it feeds both diffusers. A damper there of more than 10 Pa
    // shows that the common part of the surplus was taken out upstream and not separately at each
    // outlet.
    bool przepustnica = false;
    for (int k = 0; k < std::clamp(O(u).IleArm, 0, 8); ++k) {
        const TArmaturaRV& a = O(u).Arm[k];
        if (a.AutoReg && a.Rodzaj == arPrzepustnica && a.Wartosc > 10) przepustnica = true;
    }
    Sprawdz(przepustnica, W("S45: wspolna nadwyzka galezi zdlawiona przepustnica na jej POCZATKU"));
    Sprawdz(ElementyRegulacji(p) == 0, W("S45: obieg krytyczny NIE dostal dlawienia"));
    // Counted before and after a second regulation: fittings from the first one have to be
    // replaced or kept, not joined by new ones.
    const int k1 = ElementyRegulacji();
    Sprawdz(AutoRegulacja(ile, tekst), W("S45: druga regulacja wykonana"));
    const int k2 = ElementyRegulacji();
    Sprawdz(k1 == k2, W("S45: ponowna regulacja nie mnozy elementow (") + C(k1) + W(" -> ") + C(k2) + u')');
    UsunAutoRegulacjeRV();
    Sprawdz(ElementyRegulacji() == 0, W("S45: UsunAutoRegulacjeRV zdjal wszystkie elementy"));
    // The index is set back together with the fluid, because the last check asks for the
    // regulating element of water.
    IndeksPlynu = 0;
    UstawWode();
    RMaks = 150;
    Sprawdz(RodzajElementuRegulacji() == arZawRegulacyjny, W("S45: dla wody regulacja zaworem regulacyjnym"));
}

// The siphon effect comes from unequal diameters: a long narrow pipe near the top and a wide one
// falling 11 m. The wide pipe has little friction, so the water column in it pulls the pressure at
// j far below atmospheric.
void TSymulacjaInzyniera::S46()
{
    WyczyscModel();
    TrybObliczen = 1;
    UkladOtwarty = true;
    KryteriumPredkosci = false;
    UstawWode();
    const int src = Zrodlo(0, 0, 12, tzZbiornik);
    const int j = DodajWezelSymulacji(rwWezel, 0.5, 0, 11, 0);
    const int o = Odbiornik(1, 0, 0, toZbiornik);
    const int f = DodajOdcinekSymulacji(src, j, 25);
    // The entered length replaces the one from the coordinates, which would be only about 1.1 m,
    // so that most of the loss falls on the upper pipe.
    Odcinki[f].DlugoscReczna = 25;
    DodajOdcinekSymulacji(j, o, 110);
    Sprawdz(Oblicz(), W("S46: spad syfoniczny policzony"));
    Sprawdz(O(f).Q > 0.5, W("S46: grawitacja napedza przeplyw (") + L(2, O(f).Q) + W(" m3/h)"));
    // A column of 11 m corresponds to about 108 kPa of suction, less the friction in the lower
    // pipe. The limit of -80 kPa leaves room for that friction.
    Sprawdz(CisnienieWezla(j) < -80000,
            W("S46: za przewezeniem jest ") + L(1, CisnienieWezla(j) / 1000) + W(" kPa (silne podcisnienie)"));
    Sprawdz(Zawiera(KomunikatObliczen, u"podciśnienie", u"below"),
            W("S46: program OSTRZEGA o kawitacji/zapadnieciu rury: ") + KomunikatObliczen);
    // With 110 mm along the whole route, friction is spread over both pipes instead of being
    // concentrated above j, so the same height no longer causes the deep suction and the warning
    // must go.
    Odcinki[f].DNmm = 110;
    Sprawdz(Oblicz(), W("S46: po pogrubieniu gornego odcinka policzone"));
    Sprawdz(!Zawiera(KomunikatObliczen, u"podciśnienie", u"below"),
            W("S46: rownomierne srednice = bez ostrzezenia (") + KomunikatObliczen + u')');
    TrybObliczen = 0;
    KryteriumPredkosci = true;
}

// Like S38, but with a fan whose rise is fixed, so the drawn profile can be compared with a known
// number.
void TSymulacjaInzyniera::S47()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    KryteriumPredkosci = false;
    const TLiniaWentylatora linia = LiniaZWentylatorem(true, 12, 24, 1200, 315);
    const int src = linia.src, n = linia.m, o = linia.o;
    // The minus sign makes this a rise of 400 Pa; the profile must show it as a jump between
    // points 2 and 3.
    Odcinki[linia.krociec].Arm[linia.slot].Wartosc = -400;
    Sprawdz(Oblicz(), W("S47: czerpnia + wentylator o stalym przyroscie policzone"));
    const TProfil p(src, o);
    Sprawdz(p.n == 6, W("S47: wykres ma komplet punktow"));
    // An incomplete profile has already failed the check on the number of points, so the values
    // are skipped to avoid reading points that do not exist.
    if (p.Pelny(6)) {
        Sprawdz(std::abs(p.stat[0]) < 0.5, W("S47: wykres ZACZYNA sie od 0 przy czerpni (") + L(2, p.stat[0]) + W(" Pa)"));
        Sprawdz(p.stat[1] < -1, W("S47: przed wentylatorem PODCISNIENIE (") + L(1, p.stat[1]) + W(" Pa)"));
        Sprawdz(p.stat[3] > 1, W("S47: za wentylatorem nadcisnienie (") + L(1, p.stat[3]) + W(" Pa)"));
        Sprawdz(std::abs(p.stat[3] - p.stat[2] - 400) < 1, W("S47: skok na maszynie = przyrost 400 Pa"));
    }
    Sprawdz(Wezly[n].PSsanie < 0,
            W("S47: dymek maszyny tez pokazuje ssanie ujemne (") + L(1, Wezly[n].PSsanie) + W(" Pa)"));
}

// Design and natural flow run in opposite directions here. By design s2 supplies 200: 100 leaves
// at o2 and the other 100 goes on through u to o1. The strong fan in front of o2 then turns the
// flow in u round.
void TSymulacjaInzyniera::S48()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    KryteriumPredkosci = false;
    const int s1 = Zrodlo(0, 0, 0, tzCzerpnia);
    const int j1 = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int j2 = DodajWezelSymulacji(rwWezel, 20, 0, 0, 0);
    const int s2 = DodajWezelSymulacji(rwZrodlo, 30, 0, 0, 200);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 10, 6, 0, 100);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 20, 6, 0, 100);
    DodajOdcinekSymulacji(s1, j1, 250);
    // Drawn from j1 to j2, so the design flow from j2 to j1 gives Kier1do2 = false, and a reversal
    // shows as a direction different from this one.
    const int u = DodajOdcinekSymulacji(j1, j2, 250);
    DodajOdcinekSymulacji(j2, s2, 250);
    DodajOdcinekSymulacji(j1, o1, 200);
    const int p = DodajOdcinekSymulacji(j2, o2, 200);
    WstawArm(p, arWentylator);
    Odcinki[p].Arm[0].TypStraty = 2;
    Odcinki[p].Arm[0].Wartosc = -2000;
    SprawdzObliczenie(W("S48: siec z dwoma zrodlami i wentylatorem policzona ("));
    Sprawdz(ZapamietanePrzeplywy.size() == Odcinki.size(), W("S48: q_real odcinkow policzone"));
    Sprawdz(!O(u).Kier1do2, W("S48: w projekcie srodkowy odcinek plynie w LEWO (") + L(1, O(u).Q) + W(" m3/h)"));
    Sprawdz(Wezly[o2].QNat > 200,
            W("S48: wentylator naprawde wyssie duzo wiecej niz zadane (") + L(0, Wezly[o2].QNat) + W(" zamiast 100 m3/h)"));
    // Flows and directions are kept in two lists indexed like Odcinki, so both sizes are checked
    // before u is used. The flow must also exceed 0.001, because the direction of standing water
    // or air would prove nothing.
    const bool jest = u < ZapamietanePrzeplywy.size() && u < ZapamietaneKierunki.size();
    Sprawdz(jest && ZapamietanePrzeplywy[u] > 0.001 && ZapamietaneKierunki[u] != O(u).Kier1do2,
            W("S48: NAPRAWDE srodkowy odcinek plynie W PRAWO - kierunek q_real przeciwny do projektu (") +
                Wartosc(jest, 1, jest ? ZapamietanePrzeplywy[u] : 0) + W(" m3/h)"));
    KryteriumPredkosci = true;
}

// The water counterpart of S44 and S45: one outlet 3 m from the tee, another 40 m away, both set
// to 3.6 m3/h. Natural flow is checked first, then regulation with a valve instead of a damper.
void TSymulacjaInzyniera::S49()
{
    WyczyscModel();
    IndeksPlynu = 0;
    UstawWode();
    RMaks = 150;
    KryteriumPredkosci = false;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j = DodajWezelSymulacji(rwWezel, 5, 0, 0, 0);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 5, 3, 0, 3.6);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 45, 0, 0, 3.6);
    DodajOdcinekSymulacji(src, j, 32);
    DodajOdcinekSymulacji(j, o1, 25);
    DodajOdcinekSymulacji(j, o2, 25);
    SprawdzObliczenie(W("S49: woda policzona ("));
    Sprawdz(ZapamietanePrzeplywy.size() == Odcinki.size(), W("S49: q_real odcinkow policzone takze dla cieczy"));
    // The limits follow from 3.6 m3/h: the near outlet must exceed it by 3% (3.708), while the far
    // one may lie between half of it (1.8) and 2% above it (3.672).
    Sprawdz(Wezly[o1].QNat > 3.708, W("S49: bliski odbiornik bez regulacji dostanie WIECEJ (") + L(2, Wezly[o1].QNat) +
                                        W(" zamiast 3.6 m3/h) [") + OpisRozplywu + u']');
    Sprawdz(1.8 < Wezly[o2].QNat && Wezly[o2].QNat < 3.672,
            W("S49: krytycznemu ubywa, ale plynie (") + L(2, Wezly[o2].QNat) + W(" m3/h)"));
    Sprawdz(OdchylkaRozplywu > 3, W("S49: odchylka zmierzona (") + L(1, OdchylkaRozplywu) + W("%)"));
    int ile = 0;
    QString tekst;
    Sprawdz(AutoRegulacja(ile, tekst), W("S49: auto-regulacja dla wody wykonana"));
    bool zawor = false;
    for (const TOdcinekRV& s : Odcinki)
        for (int k = 0; k < std::clamp(s.IleArm, 0, 8); ++k)
            if (s.Arm[k].AutoReg && s.Arm[k].Rodzaj == arZawRegulacyjny) zawor = true;
    Sprawdz(zawor, W("S49: dla wody elementem jest ZAWOR regulacyjny — ") + tekst);
    // Starts from zero, so routes without a surplus do not count, and leaves marked MaRegulator
    // are left out. The threshold for water is 500 Pa, against 5 Pa for air in S45.
    double mx = 0;
    for (const TSciezkaRV& c : Sciezki)
        if (c.Lisc >= 0 && c.Lisc < Wezly.size() && !Wezly[c.Lisc].MaRegulator) mx = std::max(mx, c.NadwyzkaPa);
    Sprawdz(mx <= 500, W("S49: nadwyzki wody zdlawione ponizej progu (") + L(0, mx) + W(" Pa)"));
    KryteriumPredkosci = true;
}

// The first part puts one kvs valve on water and then on gas, in an unchanged network. The second
// converts a card flow from reference to actual conditions and back, using formulas only, without
// calculating the network again.
void TSymulacjaInzyniera::S50()
{
    WyczyscModel();
    IndeksPlynu = 0;
    UstawWode();
    RMaks = 150;
    KryteriumPredkosci = false;
    WarunkiPrzeplywuGazu = 0;
    CisnienieRoboczeGazu = 0;
    GestoscNormalna = 0;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, 10);
    const int f = DodajOdcinekSymulacji(src, o, 50);
    WstawArm(f, arZawRegulacyjny);
    // Type 1 makes the value a kvs, so the drop is (Q / kvs)^2 * 1 bar * rho / 1000. With Q = 10
    // and kvs = 10 this gives 100000 * 0.9982 = 99820 Pa.
    Odcinki[f].Arm[0].TypStraty = 1;
    Odcinki[f].Arm[0].Wartosc = 10;
    Sprawdz(Oblicz(), W("S50: siec wodna z zaworem kvs policzona"));
    const double dpw = O(f).DpArm;
    Sprawdz(std::abs(dpw - 99820) < 1500,
            W("S50a: kvs na WODZIE daje spadek z karty (") + L(0, dpw) + W(" Pa, oczekiwane ~99820)"));
    IndeksPlynu = 13;
    GestoscPlynu = 2.976;
    LepkoscPlynu = 1.1e-5;
    RMaks = 20;
    Sprawdz(Oblicz(), W("S50: ta sama siec na gazie policzona"));
    const double dpg = O(f).DpArm;
    // Flow and kvs are the same in both runs, so the drops must relate as the densities: 2.976 /
    // 998.2 = 0.00298, or about 298 Pa on gas. If density were ignored the ratio would be 1. The
    // lower bound on dpw keeps the division defined.
    const double stosunek = dpg / std::max(dpw, 1e-9);
    Sprawdz(std::abs(stosunek - 0.0029813664596273293) < 0.02,
            W("S50a: ten sam kvs na gazie dlawi proporcjonalnie do gestosci (") + L(1, dpg) + W(" Pa wobec ") + L(0, dpw) +
                W(" Pa, stosunek ") + L(4, stosunek) + u')');
    CisnienieRoboczeGazu = 350000;
    WarunkiPrzeplywuGazu = 1;
    GestoscNormalna = 0.717;
    TemperaturaCzynnika = 20;
    TemperaturaRecznie = true;
    CisnienieAtmosferyczne = 101330;
    Sprawdz(CzyPrzeplywWWarunkachOdniesienia(), W("S50b: gaz w warunkach normalnych"));
    // The absolute pressure is 101330 + 350000 = 451330 Pa, so 500 at reference conditions becomes
    // roughly 500 * 0.2245 * 1.0732, about 120.5 m3/h.
    const double q = PrzeplywRzeczywisty(500);
    Sprawdz(std::abs(q - WspolczynnikPrzeplywuRzeczywistego() * 500) < 1e-9, W("S50b: przelicznik punktu karty"));
    TArmaturaRV& a = Odcinki[f].Arm[0];
    a.TypStraty = 2;
    a.Krzywa = true;
    a.A = 2000;
    // B is chosen so that the curve A - B * q^2 crosses zero exactly at q. Then sqrt(A / B) gives
    // q back, and converting it to reference conditions must return the 500 from the card. B takes
    // the actual flow, not the reference one.
    a.B = 2000 / (q * q);
    Sprawdz(std::abs(a.A - q * q * a.B) < 1e-6, W("S50b: przy wydajnosci z karty przyrost maszyny = 0"));
    const double zPowrotem = PrzeplywOdniesiony(std::sqrt(a.A / a.B));
    Sprawdz(std::abs(zPowrotem - 500) < 0.01, W("S50b: okno pokazuje z powrotem 500 ") + JednostkaPrzeplywuGazu() + W(" (") +
                                                  L(2, zPowrotem) + u')');
    // Other cases still run after this one in Uruchom, so gas conditions, temperature, fluid and
    // the velocity criterion are all set back.
    CisnienieRoboczeGazu = 0;
    WarunkiPrzeplywuGazu = 0;
    GestoscNormalna = 0;
    TemperaturaRecznie = false;
    TemperaturaCzynnika = 80;
    CisnienieAtmosferyczne = 101325;
    IndeksPlynu = 0;
    UstawWode();
    RMaks = 150;
    KryteriumPredkosci = true;
}

}  // namespace network::samotest
