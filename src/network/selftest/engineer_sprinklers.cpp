// The demanding engineer's sprinkler cases and the bill of materials: heads on
// K·√p, near and far heads, an inactive head, a given supply pressure, the
// numbering and the items of the bill, and the sprinkler design formulas.
#include "network/engine/bill_of_materials.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/installation_kinds.h"
#include "network/engine/model.h"
#include "network/selftest/engineer_cases.h"

#include <cmath>

namespace network::samotest {

namespace {

// Every head on the drawing gives K·√p within 0.05 l/min.
bool GlowiceNaKPierwiastekP(double k)
{
    // The pressure is clamped at zero because the root of a negative one is NaN, and NaN > 0.05 is
    // false, so the head would pass. K 80 at 0.5 bar must give 56.57 l/min. Switched-off heads are
    // not skipped: one with no outflow but some pressure would fail.
    for (const TWezelRV& w : Wezly)
        if (w.Rodzaj == rwTryskacz && std::abs(w.Qlmin - k * std::sqrt(std::max(w.Pwyn, 0.0))) > 0.05) return false;
    return true;
}

// The sum of the rounded quantities of the items whose name begins with `poczatek`, and their number.
int PozycjeOdNazwy(const TZestawienie& z, const QString& poczatek, double* ilosc = nullptr)
{
    int ile = 0;
    double suma = 0;
    for (const TPozZest& p : z)
        if (p.Nazwa.startsWith(poczatek)) {
            ++ile;
            // Each item is rounded before it is added, so two items of 1.4 count as 2, not 3. The
            // sum is therefore a whole number and callers may compare it with ==.
            suma += std::round(p.Ilosc);
        }
    if (ilosc) *ilosc = suma;
    return ile;
}

}  // namespace

// Works on one network at a time and changes one input between calculations, so each check depends
// on the state left by the step before. Without a given supply pressure, Oblicz sets
// CisnienieZasilaniaTryskaczy so that the worst head just gets its Pmin; with one, that same
// global is the input.
void TSymulacjaInzyniera::S25()
{
    WyczyscModel();
    ZadaneCisnienieZasilania = false;
    UkladOtwarty = true;
    int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int h = DodajGlowiceSymulacji(20, 0, 0, 80, 0.5);
    int f = DodajOdcinekSymulacji(src, h, 50);
    Odcinki[f].DlugoscReczna = 20;
    const double q80 = 80 * std::sqrt(0.5);
    SprawdzObliczenie(W("S25: instalacja z jedna glowica policzona ("));
    // The reference reads results in place and holds only while no node is added and the model is
    // not cleared; later steps index Wezly again.
    const TWezelRV& g = Wezly[h];
    Sprawdz(std::abs(g.Pwyn - 0.5) < 0.001, W("S25: cisnienie na glowicy = wymagane 0,5 bar (") + L(4, g.Pwyn) + u')');
    Sprawdz(std::abs(g.Qlmin - q80) < 0.05,
            W("S25: wyplyw Q = K*sqrt(p) = ") + L(2, q80) + W(" l/min (program ") + L(2, g.Qlmin) + u')');
    // Heads count in l/min and pipes in m3/h, hence 60 / 1000: 56.57 l/min is 3.394 m3/h.
    Sprawdz(std::abs(O(f).Q - g.Qlmin * 60 / 1000) < 1e-4, W("S25: przeplyw w rurze = wyplyw glowicy (ciaglosc)"));
    // The global is in Pa while Pwyn is in bar, so 0.5 bar at the head is 50000 here. Source and
    // head lie at the same height, so the excess is pipe loss alone.
    Sprawdz(CisnienieZasilaniaTryskaczy > 50000, W("S25: cisnienie zasilania wieksze niz na glowicy o straty (") +
                                                     L(3, CisnienieZasilaniaTryskaczy / 1e5) + W(" bar)"));
    // Kept aside because the next Oblicz overwrites the global.
    const double p80 = CisnienieZasilaniaTryskaczy;

    // Pmin stays at 0.5 bar, so doubling K doubles the outflow, from 56.57 to 113.14 l/min, and
    // only the pipe loss raises the supply pressure.
    Wezly[h].KFactor = 160;
    Sprawdz(Oblicz(), W("S25: ta sama siec z glowica K=160 policzona"));
    Sprawdz(std::abs(Wezly[h].Pwyn - 0.5) < 0.001, W("S25: nadal 0,5 bar na glowicy"));
    Sprawdz(std::abs(Wezly[h].Qlmin - 160 * std::sqrt(std::max(Wezly[h].Pwyn, 0.0))) < 0.01,
            W("S25: dwa razy wieksze K = dwa razy wiekszy wyplyw (") + L(2, Wezly[h].Qlmin) + W(" l/min)"));
    Sprawdz(p80 < CisnienieZasilaniaTryskaczy, W("S25: wiekszy wyplyw wymaga WYZSZEGO cisnienia zasilania (wieksze straty)"));

    // Going back to K 80 gives a fresh baseline; otherwise the difference after lifting the head
    // would also hold the change in pipe loss.
    Wezly[h].KFactor = 80;
    Oblicz();
    const double baza = CisnienieZasilaniaTryskaczy;
    Wezly[h].Z = 10;
    Sprawdz(Oblicz(), W("S25: glowica podniesiona o 10 m policzona"));
    Sprawdz(std::abs(Wezly[h].Pwyn - 0.5) < 0.001, W("S25: na glowicy nadal 0,5 bar"));
    const double slup = CisnienieZasilaniaTryskaczy - baza;
    // The expected column is density times g times height: 998.2 * 9.80665 * 10 = 97889.98 Pa. It
    // holds only for a fluid density of 998.2, which must be in force before this function runs.
    Sprawdz(std::abs(slup - 97889.9803) < 60,
            W("S25: zrodlo musi dolozyc dokladnie slup 10 m (") + L(2, slup / 1000) + W(" kPa)"));
    Wezly[h].Z = 0;

    // The near and the far head on one supply.
    WyczyscModel();
    ZadaneCisnienieZasilania = false;
    src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    // The heads stand 3 and 30 from the junction on equal pipes with equal K and Pmin, so only the
    // branch length can make their pressures differ.
    const int h1 = DodajGlowiceSymulacji(13, 0, 0, 80, 0.5);
    const int h2 = DodajGlowiceSymulacji(40, 0, 0, 80, 0.5);
    f = DodajOdcinekSymulacji(src, j, 65);
    const int u = DodajOdcinekSymulacji(j, h1, 50);
    DodajOdcinekSymulacji(j, h2, 50);
    Sprawdz(Oblicz(), W("S25: dwie glowice policzone"));
    const TWezelRV& g1 = Wezly[h1];
    const TWezelRV& g2 = Wezly[h2];
    Sprawdz(g2.Pwyn < g1.Pwyn + 1e-6, W("S25: dalsza glowica ma NIZSZE cisnienie (") + L(3, g2.Pwyn) + W(" < ") +
                                          L(3, g1.Pwyn) + W(" bar)"));
    Sprawdz(std::abs(g2.Pwyn - 0.5) < 0.002, W("S25: to DALSZA glowica siedzi dokladnie na wymaganym cisnieniu"));
    Sprawdz(g2.Qlmin < g1.Qlmin, W("S25: blizsza glowica leje WIECEJ (") + L(1, g1.Qlmin) + W(" > ") + L(1, g2.Qlmin) +
                                     W(" l/min)"));
    bool ponizej = false;
    // The start value also catches a network with no active head: the loop would then leave
    // ponizej false, but 1e30 fails the check against 0.5.
    double najmniejsze = 1e30;
    for (int i = 0; i < Wezly.size(); ++i)
        if (CzyCzynnyTryskacz(i)) {
            if (Wezly[i].Pwyn < Wezly[i].Pmin - 0.002) ponizej = true;
            najmniejsze = std::min(najmniejsze, Wezly[i].Pwyn);
        }
    Sprawdz(!ponizej, W("S25: ZADNA czynna glowica nie jest ponizej wymaganego cisnienia"));
    Sprawdz(std::abs(najmniejsze - 0.5) < 0.002,
            W("S25: najgorsza glowica siedzi DOKLADNIE na wymaganym (") + L(4, najmniejsze) + W(" bar)"));
    Sprawdz(std::abs(O(f).Q - (g1.Qlmin + g2.Qlmin) * 60 / 1000) < 0.001,
            W("S25: rura zasilajaca niesie SUME wyplywow (") + L(3, O(f).Q) + W(" m3/h)"));
    Sprawdz(GlowiceNaKPierwiastekP(80), W("S25: na kazdej glowicy Q = K*sqrt(p)"));

    // The head is only switched off; its node and pipe stay in the network, so the checks below
    // can read a zero flow from both.
    Wezly[h1].Czynny = false;
    Sprawdz(Oblicz(), W("S25: siec z jedna glowica wylaczona policzona"));
    Sprawdz(std::abs(Wezly[h1].Qlmin) < 1e-9, W("S25: glowica nieczynna ma zerowy wyplyw"));
    Sprawdz(std::abs(O(u).Q) < 1e-4, W("S25: do nieczynnej glowicy nic nie plynie (") + L(6, O(u).Q) + W(" m3/h)"));
    Sprawdz(Wezly[h2].Qlmin > 1, W("S25: czynna glowica dalej pracuje"));

    // From here the supply pressure is an input, 300000 Pa or 3 bar, and head pressures follow
    // from it. The first head is switched on again so that both discharge when K·√p is checked for
    // every head.
    ZadaneCisnienieZasilania = true;
    Wezly[h1].Czynny = true;
    CisnienieZasilaniaTryskaczy = 300000;
    Sprawdz(Oblicz(), W("S25: tryb zadanego cisnienia zasilania policzony"));
    Sprawdz(std::abs(CisnienieZasilaniaTryskaczy - 300000) < 1, W("S25: program NIE ruszyl zadanego cisnienia"));
    Sprawdz(Wezly[h2].Pwyn > 0.5,
            W("S25: przy 3 barach glowica ma zapas nad wymaganym (") + L(3, Wezly[h2].Pwyn) + W(" bar)"));
    Sprawdz(GlowiceNaKPierwiastekP(80), W("S25: przy zadanym cisnieniu tez Q = K*sqrt(p)"));
    // Both are globals that outlive this case, so they are put back to calculated pressure and
    // zero.
    ZadaneCisnienieZasilania = false;
    CisnienieZasilaniaTryskaczy = 0;
}

void TSymulacjaInzyniera::S26()
{
    WyczyscModel();
    int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    int j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 10, 0, 4, 3);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 25, 0, 0, 2);
    const int f = DodajOdcinekSymulacji(src, j, 50);
    DodajOdcinekSymulacji(j, o1, 32);
    const int v = DodajOdcinekSymulacji(j, o2, 40);
    WstawArm(f, arZawKulowy);
    WstawArm(f, arFiltrSiatkowy);
    WstawArm(v, arZawKulowy);
    Sprawdz(Oblicz(), W("S26: siec do zestawienia policzona"));
    const int ile = NumerujOdcinkiIArmature();
    Sprawdz(ile == 3, W("S26: ponumerowano wszystkie 3 elementy (") + C(ile) + u')');
    // The fitting counts are tested first, so Arm is read only where fittings exist. Numbers run
    // on from the source: the valve and filter on the supply pipe take 1 and 2, the valve on the
    // branch takes 3.
    Sprawdz(O(f).IleArm >= 2 && O(v).IleArm >= 1 && O(f).Arm[0].Numer == 1 && O(f).Arm[1].Numer == 2 &&
                O(v).Arm[0].Numer == 3,
            W("S26: numery ida po kolei wzdluz instalacji"));
    TZestawienie z = BudujZestawienie();
    Sprawdz(!z.isEmpty(), W("S26: zestawienie nie jest puste (") + C(z.size()) + W(" pozycji)"));
    double metry = 0, dlugosci = 0;
    // Pipes are told from the other items by their unit alone, so an item of another kind measured
    // in metres would break the comparison below.
    for (const TPozZest& p : z)
        if (p.Jednostka == QLatin1String("m")) metry += p.Ilosc;
    for (const TOdcinekRV& o : Odcinki) dlugosci += o.Dlug;
    Sprawdz(std::abs(metry - dlugosci) < 1e-6,
            W("S26: metry rur w zestawieniu = suma dlugosci odcinkow (") + L(2, metry) + W(" m)"));
    const QString kulowy = NazwaArm(arZawKulowy);
    double kulowych = 0;
    PozycjeOdNazwy(z, kulowy, &kulowych);
    Sprawdz(kulowych == 2, W("S26: policzono oba zawory kulowe (") + C((long long)kulowych) + u')');
    // Three pipes meet at the junction, which must yield a tee though none was inserted. Both
    // wordings are passed so that the search matches the language in use.
    Sprawdz(PozycjeOdNazwy(z, TekstRV(u"Trójnik", u"Tee")) > 0, W("S26: rozgalezienie policzone jako TROJNIK"));
    // A third ball valve makes two on DN 50 and one on DN 40. Items are grouped by name and size,
    // so the bill must show two items; the list is built anew because the earlier one is a
    // snapshot.
    WstawArm(f, arZawKulowy);
    Oblicz();
    z = BudujZestawienie();
    Sprawdz(PozycjeOdNazwy(z, kulowy) == 2, W("S26: te same elementy o roznych srednicach to 2 pozycje, nie 3"));

    WyczyscModel();
    src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 10, 0, 4, 3);
    DodajOdcinekSymulacji(src, j, 50);
    // The route runs 10 along x and then 4 straight up at the same DN, so the middle node joins
    // just two pipes at a right angle: an elbow, not a tee. It is counted on the second pipe.
    const int u = DodajOdcinekSymulacji(j, o, 50);
    Sprawdz(Oblicz(), W("S26: trasa z jednym zalamaniem policzona"));
    Sprawdz(O(u).KolankaAuto == 1, W("S26: zalamanie rozpoznane jako kolano"));
    z = BudujZestawienie();
    Sprawdz(PozycjeOdNazwy(z, TekstRV(u"Kolano", u"Elbow")) > 0,
            W("S26: kolano z zalamania rury trafilo do zestawienia"));
}

void TSymulacjaInzyniera::S27()
{
    Sprawdz(LiczbaKlasZagrozenia() > 11, W("S27: katalog klas zagrozenia wczytany"));
    // One millimetre of water on one square metre is one litre, so 5 * 12 gives 60 l/min with no
    // conversion factor.
    Sprawdz(std::abs(WydatekZGestosci(5, 12) - 60) < 1e-9, W("S27: 5 mm/min na 12 m2 = 60 l/min"));
    // (60 / 80)^2 = 0.5625 bar, the inverse of Q = K·√p.
    Sprawdz(std::abs(CisnienieZKiQ(80, 60) - 0.5625) < 1e-9, W("S27: p = (Q/K)^2 = ") + L(4, 0.5625) + W(" bar"));
    // An exact division must not gain a head: 144 / 12 stays 12, while 145 / 12 = 12.08 goes up to
    // 13.
    Sprawdz(LiczbaGlowic(12, 144) == 12, W("S27: 144 m2 przy 12 m2/glowice = 12 glowic"));
    Sprawdz(LiczbaGlowic(12, 145) == 13, W("S27: niepelna glowica liczy sie w GORE (13, nie 12)"));

    WyczyscModel();
    ZadaneCisnienieZasilania = false;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    // Closes the loop between formulas and engine: density and area give 60 l/min, that gives
    // 0.5625 bar as the head's Pmin, and the calculated network must return 60 l/min.
    const int h = DodajGlowiceSymulacji(15, 0, 0, 80, CisnienieZKiQ(80, WydatekZGestosci(5, 12)));
    DodajOdcinekSymulacji(src, h, 50);
    Sprawdz(Oblicz(), W("S27: instalacja wg klasy OH2 policzona"));
    Sprawdz(std::abs(Wezly[h].Qlmin - 60) < 0.1,
            W("S27: glowica daje dokladnie wymagane 60 l/min (") + L(2, Wezly[h].Qlmin) + u')');
}

}  // namespace network::samotest
