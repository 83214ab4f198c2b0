// The demanding engineer's cases on heat and insulation, ducts, given
// pressures, a fan at a node, segment roles and balancing (S29 to S36).
#include "network/engine/bill_of_materials.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/sizing.h"
#include "network/engine/thermal.h"
#include "network/selftest/engineer_cases.h"

#include <cmath>
#include <numbers>

namespace network::samotest {

namespace {

// A value of a chart point the chart may lack: "-" then.
QString Punkt(const QVector<double>& t, int i, int miejsc)
{
    // The index may be -1 when the caller passes n - 1 of an empty profile. The check has to sit
    // here because message texts are built before the check routine is called, so they are
    // evaluated even when the condition has already failed.
    return i >= 0 && i < t.size() ? L(miejsc, t[i]) : QStringLiteral("-");
}

// Area in mm² from the sides stored in the segment at the time of the call. It is 0 until sizing
// has filled in a 0x0 duct. Divide by 1e6 for m².
double Pole(int s) { return Odcinki[s].Amm * Odcinki[s].Bmm; }

}  // namespace

// Runs in two halves. The first calls the heat routines directly and compares them with hand
// figures. The second builds one 100 m pipe and recalculates it with changed global settings:
// bare, insulated, with its own ambient, then as a steam line. Each run overwrites the results of
// the one before, so values needed later are saved first.
void TSymulacjaInzyniera::S29()
{
    WyczyscModel();
    // The routines on their own.
    const double r = OporCieplnyRury(9, 0.04, 0.0394, 0.0603);
    // Wall conduction plus the surface film. The outer diameter 0.1391 m is 0.0603 + 2 * 0.0394,
    // because insulation adds its thickness on both sides. The two parts come to about 3.33 + 0.25
    // = 3.58 m*K/W.
    const double rReczny = std::log(0.1391 / 0.0603) / (2 * std::numbers::pi * 0.04) + 1 / (std::numbers::pi * 0.1391 * 9);
    Sprawdz(std::abs(r - rReczny) < 1e-9, W("S29: opor cieplny zgodny z rachunkiem (") + L(4, r) + W(" m*K/W)"));
    // Extra insulation raises the resistance only above the critical radius lambda/alpha, here
    // 0.04/9 = 4.4 mm. The pipe radius of 30 mm is well beyond it; with a very thin pipe this
    // comparison could turn round.
    Sprawdz(OporCieplnyRury(9, 0.04, 0.05, 0.06) > OporCieplnyRury(9, 0.04, 0, 0.06), W("S29: izolacja ZWIEKSZA opor cieplny"));
    // The ambient temperature goes before the fluid temperature: (80 - 20) / 2 = 30 W/m. Swapping
    // them would flip the sign of the loss.
    Sprawdz(std::abs(StrataCieplaNaMetr(2, 20, 80) - 30) < 1e-9, W("S29: strata = (Tplyn - Totocz)/R"));
    const double q1 = StrataCieplaNaMetr(OporCieplnyRury(9, 0.04, 0.02, 0.06), 20, 80);
    const double q2 = StrataCieplaNaMetr(OporCieplnyRury(9, 0.04, 0.06, 0.06), 20, 80);
    Sprawdz(q1 > q2, W("S29: grubsza izolacja daje mniejsza strate (") + L(1, q1) + W(" -> ") + L(1, q2) + W(" W/m)"));
    // The routine takes the outer diameter over the insulation: 0.06 + 2 * 0.06 = 0.18 m and 0.06
    // + 2 * 0.02 = 0.10 m. Each diameter must be paired with the loss worked out for the same
    // thickness.
    Sprawdz(TemperaturaPowierzchni(9, 0.18, q2, 20) < TemperaturaPowierzchni(9, 0.10, q1, 20),
            W("S29: grubsza izolacja daje chlodniejsza powierzchnie"));
    // The first argument is the heat capacity flow in W/K. A tiny positive value stands in for no
    // flow, and the exponent then becomes so large that the whole temperature difference is used
    // up.
    Sprawdz(std::abs(TemperaturaKoncaOdcinka(1e-12, 2, 100, 20, 80) - 20) < 0.5,
            W("S29: bez przeplywu plyn osiaga temperature otoczenia"));
    // The opposite limit: the exponent is 100 / (2 * 1e9) = 5e-8, so the fluid loses about 3e-6 K
    // of its 60 K lead.
    Sprawdz(std::abs(TemperaturaKoncaOdcinka(1e9, 2, 100, 20, 80) - 80) < 0.01,
            W("S29: przy ogromnym przeplywie plyn nie stygnie"));
    const double t50 = TemperaturaKoncaOdcinka(500, 2, 50, 20, 80);
    const double t100 = TemperaturaKoncaOdcinka(500, 2, 100, 20, 80);
    Sprawdz(t50 > t100, W("S29: dluzsza trasa = wieksze wychlodzenie (") + L(2, t50) + W(" -> ") + L(2, t100) + W(" °C)"));
    Sprawdz(20 < t50 && t50 < 80, W("S29: temperatura konca miedzy plynem a otoczeniem"));
    // The exponent is length / (R * heat capacity flow) = 100 / (2 * 500) = 0.1, which gives about
    // 74.29 °C. The 50 m run has half the exponent and ends at about 77.07 °C.
    Sprawdz(std::abs(t100 - (20 + 60 * std::exp(-0.1))) < 1e-9, W("S29: wychlodzenie zgodne z wzorem wykladniczym"));
    // Relative humidity in percent comes first, air temperature second. Saturated air is already
    // at its dew point, which gives a reference value without any table.
    Sprawdz(std::abs(PunktRosy(100, 20) - 20) < 0.2, W("S29: przy 100% wilgotnosci punkt rosy = temperatura"));
    Sprawdz(PunktRosy(60, 25) < 25,
            W("S29: przy 60% punkt rosy nizszy od temperatury (") + L(1, PunktRosy(60, 25)) + W(" °C)"));
    Sprawdz(PunktRosy(50, 25) < PunktRosy(80, 25), W("S29: wieksza wilgotnosc = wyzszy punkt rosy"));
    // Thickness choice: by the loss, by the surface, against condensation.
    auto strata = [](double sMm, double lambda, double d, double ta, double tf) {
        // The selection routine returns millimetres while the resistance routine wants metres,
        // hence the division. The pipe diameter d is already in metres, and the ambient
        // temperature again goes before that of the fluid.
        return StrataCieplaNaMetr(OporCieplnyRury(9, lambda, sMm / 1000, d), ta, tf);
    };
    // The first argument picks the criterion: 0 heat loss, 1 surface temperature, 2 condensation.
    // Then come the limits 55 °C and 20 W/m, alpha, lambda, the diameter in metres, humidity,
    // ambient and fluid. Here 60 K at 20 W/m needs R of at least 3 m*K/W, a little over 29 mm of
    // insulation.
    const double s1 = DobierzGruboscIzolacji(0, 55, 20, 9, 0.04, 0.0603, 60, 20, 80);
    Sprawdz(s1 > 0, W("S29: dobrano grubosc izolacji na strate 20 W/m (") + L(0, s1) + W(" mm)"));
    Sprawdz(strata(s1, 0.04, 0.0603, 20, 80) <= 20.000000001, W("S29: dobrana grubosc FAKTYCZNIE spelnia kryterium"));
    // If the first thickness of the series was chosen, there is nothing thinner to compare with
    // and the check is left out.
    if (GruboscIzolacjiZSzeregu(0) < s1) {
        double t = 0;
        // Searches the whole series for the largest thickness below the chosen one, so the search
        // itself does not depend on the position of the chosen size.
        for (int i = 0; i < LiczbaGrubosciIzolacji(); ++i)
            if (GruboscIzolacjiZSzeregu(i) < s1) t = std::max(t, GruboscIzolacjiZSzeregu(i));
        // One step down is enough to prove the minimum: above the critical radius the loss grows
        // steadily as the insulation gets thinner, so still thinner sizes would fail too.
        Sprawdz(strata(t, 0.04, 0.0603, 20, 80) > 20, W("S29: dobrana grubosc jest NAJMNIEJSZA z szeregu"));
    }
    const double s2 = DobierzGruboscIzolacji(1, 55, 20, 9, 0.04, 0.0889, 60, 20, 180);
    Sprawdz(s2 > 0, W("S29: dobrano izolacje na temperature powierzchni 55 °C (") + L(0, s2) + W(" mm)"));
    // The surface temperature depends on both the loss and the outer diameter, so both are worked
    // out again for the chosen thickness: s2 is in mm, added twice and turned into metres.
    Sprawdz(TemperaturaPowierzchni(9, 0.0889 + 2 * s2 / 1000, strata(s2, 0.04, 0.0889, 20, 180), 20) <= 55.000001,
            W("S29: dobrana grubosc trzyma temperature powierzchni"));
    // A cold pipe: fluid at 6 °C in air at 26 °C and 70 % humidity, whose dew point is about 20
    // °C. Heat flows inwards, so the surface is colder than the air and the insulation has to keep
    // it above that dew point.
    const double s3 = DobierzGruboscIzolacji(2, 55, 20, 9, 0.036, 0.0603, 70, 26, 6);
    Sprawdz(s3 > 0, W("S29: dobrano izolacje przeciw wykropleniu na rurze zimnej (") + L(0, s3) + W(" mm)"));
    Sprawdz(PunktRosy(70, 26) < TemperaturaPowierzchni(9, 0.0603 + 2 * s3 / 1000, strata(s3, 0.036, 0.0603, 26, 6), 26),
            W("S29: powierzchnia CIEPLEJSZA niz punkt rosy - nie wykropli sie"));
    // The routine returns J/kg, so the message divides by 1000. The margin of 12000 J/kg is about
    // 0.5 % of the reference value.
    Sprawdz(std::abs(CieploParowania(100) - 2257000) < 12000,
            W("S29: cieplo parowania wody przy 100 °C ok. 2257 kJ/kg (") + L(0, CieploParowania(100) / 1000) + u')');
    Sprawdz(CieploParowania(180) < CieploParowania(100), W("S29: cieplo parowania maleje z temperatura"));
    // Pressure goes in as absolute Pa and the result is in °C. 101325 Pa is one standard
    // atmosphere, where water boils at 100 °C.
    Sprawdz(std::abs(TemperaturaNasycenia(101325) - 100) < 1.5,
            W("S29: temperatura nasycenia przy 1 atm ok. 100 °C (") + L(2, TemperaturaNasycenia(101325)) + u')');
    Sprawdz(TemperaturaNasycenia(700000) > TemperaturaNasycenia(101325),
            W("S29: wyzsze cisnienie = wyzsza temperatura nasycenia"));

    // The thermal pass of a network.
    WyczyscModel();
    // These settings are global and shared with other cases, so everything the thermal pass is
    // meant to use is set outright before the first run.
    TermikaWlaczona = true;
    ParaNasycona = false;
    DobierzIzolacje = false;
    TemperaturaCzynnika = 80;
    TemperaturaOtoczenia = 20;
    CieploWlasciwe = 4190;
    GruboscIzolacji = 0;
    MaterialIzolacji = 0;
    AlfaPowierzchni = 9;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 100, 0, 0, 2);
    const int f = DodajOdcinekSymulacji(src, o, 50);
    Sprawdz(Oblicz(), W("S29: siec z termika policzona"));
    Sprawdz(std::abs(O(f).Twe - 80) < 1e-9, W("S29: na wejsciu temperatura czynnika"));
    Sprawdz(20 < O(f).Twy && O(f).Twy < 80, W("S29: plyn ostygl wzdluz rury (") + L(2, O(f).Twy) + W(" °C)"));
    Sprawdz(O(f).StrataW > 0, W("S29: strata ciepla dodatnia (") + L(0, O(f).StrataW) + W(" W)"));
    // Energy balance of the stream: m³/h to m³/s, times density, heat capacity and cooling. At 2
    // m³/h and 998.2 kg/m³ the stream carries about 2324 W per kelvin, so the loss and the outlet
    // temperature have to agree with each other.
    const double reczna = O(f).Q / 3600 * GestoscPlynu * CieploWlasciwe * (O(f).Twe - O(f).Twy);
    Sprawdz(std::abs(O(f).StrataW - reczna) < 0.5, W("S29: strata zgodna z bilansem energii strumienia (program ") +
                                                       L(2, O(f).StrataW) + W(" W, recznie ") + L(2, reczna) + W(" W)"));
    // Saved now because the next calculation overwrites the segment's outlet temperature.
    const double goly = O(f).Twy;
    GruboscIzolacji = 50;
    Sprawdz(Oblicz(), W("S29: ta sama siec z izolacja 50 mm policzona"));
    Sprawdz(goly < O(f).Twy, W("S29: izolacja ograniczyla wychlodzenie (") + L(2, goly) + W(" -> ") + L(2, O(f).Twy) + W(" °C)"));
    Sprawdz(DlugoscIzolacji > 0, W("S29: metry izolacji policzone do zestawienia"));
    bool izolacja = false;
    // The group name is compared through the same two-language helper, so the search does not rest
    // on one fixed language.
    for (const TPozZest& p : BudujZestawienie())
        if (p.Grupa == TekstRV(u"Izolacja", u"Insulation")) izolacja = true;
    Sprawdz(izolacja, W("S29: izolacja trafila do zestawienia materialu"));
    Odcinki[f].TotoczWl = true;
    Odcinki[f].Totocz = -20;
    Oblicz();
    Sprawdz(O(f).Twy < goly + 30,
            W("S29: zimniejsze otoczenie odcinka = wieksze wychlodzenie (") + L(2, O(f).Twy) + W(" °C)"));
    // The segment's own ambient is switched off again so that the steam runs lose heat to the
    // general 20 °C. Totocz keeps its -20, but the flag is down.
    Odcinki[f].TotoczWl = false;
    // Saturated steam gives up heat by condensing at constant temperature. The loss must therefore
    // show up as condensate, with equal temperatures at both ends of the pipe.
    ParaNasycona = true;
    TemperaturaCzynnika = 160;
    GruboscIzolacji = 0;
    Sprawdz(Oblicz(), W("S29: rurociag parowy policzony"));
    Sprawdz(std::abs(O(f).Twy - O(f).Twe) < 1e-9, W("S29: para NIE stygnie - temperatura bez zmian"));
    Sprawdz(O(f).KondensatKgH > 0, W("S29: powstaje kondensat (") + L(2, O(f).KondensatKgH) + W(" kg/h)"));
    // W divided by J/kg gives kg/s, and 3600 turns it into kg/h. With a latent heat of roughly
    // 2.08 MJ/kg at 160 °C, each kilowatt lost makes about 1.73 kg/h.
    Sprawdz(std::abs(O(f).KondensatKgH - O(f).StrataW / CieploParowania(160) * 3600) < 0.01,
            W("S29: kondensat = strata ciepla / cieplo parowania"));
    const double golyKondensat = O(f).KondensatKgH;
    GruboscIzolacji = 60;
    Oblicz();
    Sprawdz(golyKondensat > O(f).KondensatKgH, W("S29: izolacja ograniczyla kondensacje (") + L(2, golyKondensat) +
                                                   W(" -> ") + L(2, O(f).KondensatKgH) + W(" kg/h)"));
    // Puts back the switches that later cases would otherwise inherit, above all the thermal pass
    // and the steam mode.
    ParaNasycona = false;
    TermikaWlaczona = false;
    GruboscIzolacji = 0;
    TemperaturaCzynnika = 80;
}

// First asks the duct selection for four combinations of height limit and side ratio, then lets a
// network of 0x0 ducts be sized and balanced. Both halves work to 1.5 Pa/m and 6 m/s in the main.
void TSymulacjaInzyniera::S30()
{
    WyczyscModel();
    PowietrzeB();
    // Duct sizing on its own: 1 m³/s, at most 6 m/s and 1.5 Pa/m.
    auto kanal = [](double hMaks, double proporcja, double& a, double& b) {
        return DobierzKanal(a, b, proporcja, hMaks, 1.5, 6, 1);
    };
    // The sides are in mm and the flow is 1 m³/s, so the speed is 1 / area in m². A duct without
    // area gives 0, which would pass an upper limit; that is why the speed check also demands a
    // positive product of the sides.
    auto predkosc = [](double a, double b) { return a * b > 0 ? 1 / (a * b / 1e6) : 0.0; };
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0, a3 = 0, b3 = 0, a4 = 0, b4 = 0;
    // The result is stored before the check because the message prints a1 and b1, which this call
    // fills in. C++ does not fix the order in which arguments are evaluated, so a call inside the
    // check could print the old zeros.
    const bool ok1 = kanal(400, 4, a1, b1);
    Sprawdz(ok1, W("S30: kanal dobrany (") + L(0, a1) + u'x' + L(0, b1) + u')');
    Sprawdz(b1 <= 400.000000001, W("S30: wysokosc nie przekracza H maks = 400"));
    Sprawdz(b1 <= a1, W("S30: szerokosc >= wysokosc (A to bok szerszy)"));
    Sprawdz(a1 * b1 > 0 && predkosc(a1, b1) <= 6.000000001,
            W("S30: predkosc w dobranym kanale <= 6 m/s (") + L(2, predkosc(a1, b1)) + u')');
    Sprawdz(b1 > 0 && a1 / b1 <= 4.000000001, W("S30: proporcja bokow <= 4"));
    // Looks for the tallest series side below the chosen height; -1 means there is none and the
    // minimum is proved already.
    double nizszy = -1;
    for (int i = 0; i < LiczbaBokowKanalu; ++i)
        if (BokKanalu(i) < b1 - 0.01) nizszy = std::max(nizszy, BokKanalu(i));
    // Gives the lower height its greatest allowed width, four times the height, and expects even
    // that to be too fast. For example 800x200 has 0.16 m² and 6.25 m/s. By speed alone, heights
    // below about 204 mm cannot pass.
    Sprawdz(nizszy < 0 || 1 / (nizszy * 4 * nizszy / 1e6) > 6,
            W("S30: o stopien nizszy kanal juz nie spelnia kryterium - dobor jest NAJNIZSZY"));
    const bool ok2 = kanal(250, 4, a2, b2);
    Sprawdz(ok2 && b2 <= 250.000000001, W("S30: przy H maks = 250 dobrano kanal ") + L(0, a2) + u'x' + L(0, b2));
    Sprawdz(b2 <= b1 + 1e-9, W("S30: nizszy limit nie dal wyzszego kanalu (") + L(0, b1) + W(" -> ") + L(0, b2) + u')');
    Sprawdz(a2 >= a1 - 1e-9, W("S30: a szerokosc nie zmalala (") + L(0, a1) + W(" -> ") + L(0, a2) + u')');
    // The ratio has to grow together with the tighter limit. At ratio 4 a 600x150 duct would run
    // at 11.1 m/s, while ratio 8 allows 1200x150 with 0.18 m² and 5.56 m/s.
    const bool ok3 = kanal(150, 8, a3, b3);
    Sprawdz(ok3 && b3 <= 150.000000001 && b3 < b1, W("S30: limit 150 wymusil nizszy kanal ") + L(0, a3) + u'x' + L(0, b3));
    Sprawdz(a1 < a3, W("S30: nizszy kanal jest szerszy (") + L(0, a1) + W(" -> ") + L(0, a3) + u')');
    // The largest duct allowed here is 200x100, or 0.02 m², which means 50 m/s. The routine has to
    // return false instead of offering a duct that breaks a limit.
    Sprawdz(!kanal(100, 2, a4, b4), W("S30: przy H maks = 100 i proporcji 2 program UCZCIWIE mowi, ze nie da sie"));

    // A duct network sized by the program, then balanced.
    WyczyscModel();
    PowietrzeB();
    RMaks = 1.5;
    KryteriumPredkosci = true;
    VMagistrali = 6;
    VPodejscia = 3;
    HMaks = 400;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, 1800);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 10, 8, 0, 1800);
    const int f = DodajOdcinekSymulacji(src, j, 0);
    const int u = DodajOdcinekSymulacji(j, o1, 0);
    const int v = DodajOdcinekSymulacji(j, o2, 0);
    // Zero sides ask the program to choose the size. The shape must be set as well, since the
    // segments were added with only a diameter of 0.
    for (int s : {f, u, v}) {
        Odcinki[s].Ksztalt = ksProstokatny;
        Odcinki[s].Amm = Odcinki[s].Bmm = 0;
    }
    SprawdzObliczenie(W("S30: siec kanalow 0x0 policzona ("));
    Sprawdz(O(f).Amm > 0 && O(f).Bmm > 0, W("S30: magistrala dostala wymiary ") + L(0, O(f).Amm) + u'x' + L(0, O(f).Bmm));
    Sprawdz(O(f).Bmm <= 400.000000001, W("S30: magistrala nie wyzsza niz H maks"));
    Sprawdz(O(f).V <= 6.000001, W("S30: predkosc w magistrali <= 6 m/s (") + L(2, O(f).V) + u')');
    Sprawdz(O(u).V <= 3.000001, W("S30: predkosc w podejsciu <= 3 m/s (") + L(2, O(u).V) + u')');
    // By speed alone both need the same area: the main 1 / 6 and a branch 0.5 / 3, each 0.167 m².
    // Equal ducts are therefore a correct outcome, and the comparison allows them.
    Sprawdz(Pole(f) >= Pole(u) - 1e-6, W("S30: magistrala ma przekroj nie mniejszy niz podejscie (") + L(4, Pole(f) / 1e6) +
                                           W(" vs ") + L(4, Pole(u) / 1e6) + W(" m2)"));
    // Taken before balancing, which changes the sides stored in the segments. The branch to o2 is
    // 8 m long against 10 m for o1, so the two start out unequal.
    const double przed = Pole(u) + Pole(v);
    // Called before the check so that the message shows the text left by balancing, whatever the
    // order of argument evaluation.
    const bool zbalansowane = DlawienieSrednicami();
    Sprawdz(zbalansowane, W("S30: balansowanie na kanalach dziala (") + KomunikatObliczen + u')');
    const double po = Pole(u) + Pole(v);
    Sprawdz(po <= przed + 1e-9,
            W("S30: balansowanie NIE powiekszylo kanalow (") + L(0, przed) + W(" -> ") + L(0, po) + W(" mm2)"));
}

// One segment changes from duct to pipe and back to duct. Each time the old sizes are zeroed, so a
// new size has to come from selection for the new shape.
void TSymulacjaInzyniera::S31()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1.5;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 15, 0, 0, 2000);
    const int f = DodajOdcinekSymulacji(src, o, 0);
    Odcinki[f].Ksztalt = ksProstokatny;
    Odcinki[f].Amm = 600;
    Odcinki[f].Bmm = 300;
    Sprawdz(Oblicz(), W("S31: kanal 600x300 policzony"));
    // For a duct DN holds the hydraulic diameter, 2 * 600 * 300 / 900 = 400 mm. It is kept to show
    // that the pipe chosen later is not this leftover.
    const double stara = O(f).DN;
    Odcinki[f].Ksztalt = ksOkragly;
    Odcinki[f].DNmm = Odcinki[f].Amm = Odcinki[f].Bmm = 0;
    SprawdzObliczenie(W("S31: po zmianie na rure policzono ("));
    Sprawdz(RozmiarZSzereguJest(O(f).DN),
            W("S31: rura dostala srednice Z SZEREGU (\u00D8") + L(0, O(f).DN) + W("), a nie resztke po kanale"));
    // At 2000 m³/h and 3 m/s a round pipe needs about 486 mm, so a result of 400 mm could not come
    // from the speed criterion.
    Sprawdz(std::abs(O(f).DN - stara) > 0.5, W("S31: srednica NIE jest stara srednica hydrauliczna kanalu"));
    Sprawdz(O(f).V <= 3.000001, W("S31: predkosc w podejsciu trzyma kryterium"));
    Odcinki[f].Ksztalt = ksProstokatny;
    Odcinki[f].Amm = Odcinki[f].Bmm = 0;
    Sprawdz(Oblicz(), W("S31: po zmianie na kanal policzono"));
    Sprawdz(O(f).Amm > 0 && O(f).Bmm > 0, W("S31: kanal dostal wymiary ") + L(0, O(f).Amm) + u'x' + L(0, O(f).Bmm));
    // Fluid and friction limit are global; the water cases count on water and 150 Pa/m.
    UstawWode();
    RMaks = 150;
}

// Moves a given pressure from the receiver to the source and then turns it into suction, each time
// comparing with the same network open to atmosphere. The flow is fixed at 5 m³/h, so the friction
// losses stay equal and the differences come from the given pressure alone.
void TSymulacjaInzyniera::S32()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 5);
    const int f = DodajOdcinekSymulacji(src, o, 50);
    Sprawdz(Oblicz(), W("S32: instalacja do atmosfery policzona"));
    const double baza = WymaganeCisnienieZrodla;
    Wezly[o].PwlZadane = true;
    Wezly[o].Pwl = 40000;
    Sprawdz(Oblicz(), W("S32: odbiornik pod cisnieniem policzony"));
    Sprawdz(std::abs(WymaganeCisnienieZrodla - baza - 40000) < 1,
            W("S32: zbiornik pod cisnieniem 40 kPa obciazyl zrodlo DOKLADNIE o 40 kPa (") +
                L(1, WymaganeCisnienieZrodla - baza) + W(" Pa)"));
    Sprawdz(std::abs(O(f).Q - 5) < 1e-6, W("S32: przeplyw zadany nie zmienil sie przez cisnienie odbiornika"));
    Wezly[o].PwlZadane = false;
    Wezly[src].PwlZadane = true;
    Wezly[src].Pwl = 40000;
    Sprawdz(Oblicz(), W("S32: zrodlo pod cisnieniem policzone"));
    // The signed balance is used here because baza is smaller than 40 kPa and the result is
    // negative. The required pressure is cut off at zero and would hide the size of the surplus.
    Sprawdz(std::abs(BilansCisnieniaZrodla - baza + 40000) < 1,
            W("S32: zrodlo pod cisnieniem 40 kPa ODCIAZYLO wymagane o 40 kPa (") + L(1, BilansCisnieniaZrodla - baza) +
                W(" Pa)"));
    Sprawdz(WymaganeCisnienieZrodla == 0, W("S32: wymagane obciete do zera - zrodlo ma NADMIAR (") +
                                              L(0, -BilansCisnieniaZrodla) + W(" Pa do zdlawienia)"));
    Wezly[src].Pwl = -20000;
    Sprawdz(Oblicz(), W("S32: zrodlo na podcisnieniu policzone"));
    Sprawdz(std::abs(BilansCisnieniaZrodla - baza - 20000) < 1,
            W("S32: ssanie -20 kPa na zrodle dolozylo 20 kPa do wymaganego"));
    const TProfil p(src, o);
    // Guards back() and stat[0] below: && stops before them when the route gave no points or the
    // series has a different length.
    const bool wykres = p.n > 1 && p.stat.size() == p.n;
    Sprawdz(wykres && std::abs(p.stat.back()) < 1,
            W("S32: wykres konczy sie na cisnieniu odbiornika = 0 (") + Punkt(p.stat, p.n - 1, 0) + W(" Pa)"));
    // The chart starts from the losses of the route, close to baza, and leaves out the extra 20
    // kPa that the suction added to the required pressure.
    Sprawdz(wykres && std::abs(p.stat[0] - baza) < 2, W("S32: zrodlo na wykresie pokazuje straty trasy (") +
                                                           Punkt(p.stat, 0, 0) + W(" = ") + L(0, baza) + W(" Pa)"));
    Wezly[src].PwlZadane = false;
}

// Checks a fan between intake and discharge, first with 400 Pa, more than the line needs, then set
// to exactly the losses. The second setting is derived from the chart of the first run.
void TSymulacjaInzyniera::S33()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    const TLiniaWentylatora linia = LiniaZWentylatorem(false, 10, 20, 1500, 315);
    const int src = linia.src, l = linia.m, o = linia.o, a = linia.dolot, v = linia.krociec, k = linia.slot;
    // A negative value in a fitting is a pressure gain, so -400 makes the fan add 400 Pa.
    Odcinki[v].Arm[k].Wartosc = -400;
    SprawdzObliczenie(W("S33: wentylacja z wentylatorem w wezle policzona ("));
    const TWezelRV& m = Wezly[l];
    Sprawdz(m.PSsanie < 0, W("S33: PRZED wentylatorem jest SSANIE (") + L(1, m.PSsanie) + W(" Pa)"));
    Sprawdz(m.PTloczenie > 0, W("S33: ZA wentylatorem jest TLOCZENIE (") + L(1, m.PTloczenie) + W(" Pa)"));
    Sprawdz(std::abs(m.PTloczenie - m.PSsanie - 400) < 5,
            W("S33: tloczenie - ssanie = przyrost wentylatora 400 Pa (") + L(1, m.PTloczenie - m.PSsanie) + u')');
    const TProfil p(src, o);
    // Each segment gives two points: 0 and 1 for the intake pipe, 2 and 3 for the stub with the
    // fan, 4 and 5 for the discharge pipe. The indices below rely on this.
    Sprawdz(p.n == 6, W("S33: wykres ma 6 punktow (3 odcinki: rura, krociec, rura)"));
    if (!p.Pelny(6)) return;
    Sprawdz(std::abs(p.stat[5]) < 1, W("S33: wyrzut do atmosfery: p_stat na koncu = 0 (") + L(2, p.stat[5]) + u')');
    Sprawdz(std::abs(p.stat[3] - p.stat[2] - 400) < 5,
            W("S33: skok na wykresie = przyrost wentylatora 400 Pa (") + L(1, p.stat[3] - p.stat[2]) + u')');
    // The outlet is held at atmospheric pressure, so whatever the fan adds beyond the losses
    // appears at the other end as suction.
    Sprawdz(p.stat[0] < -300,
            W("S33: czerpnia pokazuje NADMIAR wentylatora jako dodatkowe ssanie (") + L(1, p.stat[0]) + W(" Pa)"));
    // The start of the chart equals losses minus 400, so adding 400 gives the losses. A reading of
    // -340 Pa, for example, would mean the line needs 60 Pa.
    const double potrzeba = p.stat[0] + 400;
    Odcinki[v].Arm[k].Wartosc = -potrzeba;
    Sprawdz(Oblicz(), W("S33: wentylator dobrany na straty (") + L(1, potrzeba) + W(" Pa) policzony"));
    const TProfil n(src, o);
    // Kept as a flag so that the remaining checks fail one by one while the method still goes on
    // to restore water and the friction limit.
    const bool pelny = n.Pelny(6);
    Sprawdz(pelny && std::abs(n.stat[0]) < 2 && std::abs(n.stat[5]) < 2,
            W("S33: przy wentylatorze = stratom OBA konce na atmosferze (") + Punkt(n.stat, 0, 1) + W(" / ") +
                Punkt(n.stat, 5, 1) + W(" Pa)"));
    Sprawdz(pelny && n.stat[1] < 0 && n.stat[3] > 0, W("S33: ssanie ujemne przed, tloczenie dodatnie za wentylatorem (") +
                                                         Punkt(n.stat, 1, 1) + W(" / ") + Punkt(n.stat, 3, 1) + u')');
    Sprawdz(pelny && n.stat[1] < 0, W("S33: przed wentylatorem p_stat UJEMNE (ssanie), ") + Punkt(n.stat, 1, 1));
    Sprawdz(pelny && n.stat[3] > 0, W("S33: za wentylatorem p_stat DODATNIE (tloczenie), ") + Punkt(n.stat, 3, 1));
    // The message needs its own test of pelny, because its text is built even when the condition
    // is false and would otherwise index a short chart.
    Sprawdz(pelny && std::abs(n.stat[3] - n.stat[2] - potrzeba) < 5,
            W("S33: skok na wykresie = aktualny przyrost wentylatora (") +
                (pelny ? L(1, n.stat[3] - n.stat[2]) : QStringLiteral("-")) + W(" = ") + L(1, potrzeba) + W(" Pa)"));
    Sprawdz(pelny && std::abs(n.dyn[0] - O(a).V * O(a).V * 1.2 / 2) < 1e-6, W("S33: p_dyn = rho*v^2/2 dla powietrza"));
    UstawWode();
    RMaks = 150;
}

// The demands add up to 1200 m³/h at the source: 900 goes on to j2 and 300 turns off towards m. At
// j2, 600 goes to o and 300 to o3. Roles are recognised by the calculation and decide the speed
// limit: 6, 4.5 or 3 m/s.
void TSymulacjaInzyniera::S35()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    KryteriumPredkosci = true;
    VMagistrali = 6;
    VOdgalezienia = 4.5;
    VPodejscia = 3;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j1 = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int j2 = DodajWezelSymulacji(rwWezel, 20, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 30, 0, 0, 600);
    const int m = DodajWezelSymulacji(rwWezel, 10, 8, 0, 0);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 10, 16, 0, 300);
    const int o3 = DodajWezelSymulacji(rwOdplyw, 20, 6, 0, 300);
    const int f = DodajOdcinekSymulacji(src, j1, 0);
    const int u = DodajOdcinekSymulacji(j1, j2, 0);
    const int v = DodajOdcinekSymulacji(j2, o, 0);
    const int g = DodajOdcinekSymulacji(j1, m, 0);
    const int p = DodajOdcinekSymulacji(m, o2, 0);
    const int w = DodajOdcinekSymulacji(j2, o3, 0);
    Sprawdz(Oblicz(), W("S35: siec z odgalezieniami policzona"));
    Sprawdz(O(f).Rola == roMagistrala, W("S35: odcinek od zrodla = MAGISTRALA"));
    Sprawdz(O(u).Rola == roMagistrala, W("S35: ciag za najwiekszym przeplywem = MAGISTRALA"));
    // The segment carries the larger flow at j2, yet it ends at a receiver, and that outweighs the
    // flow.
    Sprawdz(O(v).Rola == roPodejscie, W("S35: ostatni odcinek przed odbiornikiem = PODEJSCIE"));
    Sprawdz(O(g).Rola == roOdgalezienie, W("S35: galaz miedzy rozgalezieniami = ODGALEZIENIE"));
    Sprawdz(O(p).Rola == roPodejscie, W("S35: koncowka galezi = PODEJSCIE"));
    Sprawdz(O(w).Rola == roPodejscie, W("S35: odgalezienie konczace sie odbiornikiem = PODEJSCIE"));
    bool limity = true;
    for (const TOdcinekRV& s : Odcinki)
        if (s.V > PredkoscDopuszczalna(s.Rola) + 1e-6) limity = false;
    Sprawdz(limity, W("S35: kazdy odcinek trzyma limit predkosci swojej roli"));
    // Both fields are needed: without RolaReczna the next calculation would recognise the role
    // afresh and put the branch role back.
    Odcinki[g].Rola = roMagistrala;
    Odcinki[g].RolaReczna = true;
    Oblicz();
    Sprawdz(O(g).Rola == roMagistrala, W("S35: rola ustawiona recznie PRZETRWALA przeliczenie"));
    Odcinki[g].RolaReczna = false;
    Oblicz();
    Sprawdz(O(g).Rola == roOdgalezienie, W("S35: po zdjeciu blokady program znow rozpoznal role"));
}

// Both receivers take 400 m³/h, but one is 4 m from the junction and the other 50 m. The short
// branch therefore has pressure to spare, and balancing should use it up with a smaller diameter.
void TSymulacjaInzyniera::S36()
{
    WyczyscModel();
    PowietrzeB();
    RMaks = 1;
    KryteriumPredkosci = true;
    VPodejscia = 3;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 14, 0, 0, 400);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 60, 0, 0, 400);
    const int f = DodajOdcinekSymulacji(src, j, 0);
    const int u = DodajOdcinekSymulacji(j, o1, 0);
    const int v = DodajOdcinekSymulacji(j, o2, 0);
    auto lim = [](int s) { return PredkoscDopuszczalna(Odcinki[s].Rola); };
    Sprawdz(Oblicz(), W("S36: siec przed balansowaniem policzona"));
    // Checked before balancing on purpose, since throttling by diameter raises the speed. At 400
    // m³/h the 3 m/s limit needs a bore of at least about 217 mm.
    Sprawdz(O(u).V <= 3.000001, W("S36: przed balansowaniem podejscie trzyma limit 3 m/s (") + L(2, O(u).V) + u')');
    const double przed = NajwiekszaNadwyzka();
    Sprawdz(przed > 10, W("S36: jest nadwyzka do zdlawienia (") + L(0, przed) + W(" Pa)"));
    const bool zbalansowane = DlawienieSrednicami();
    Sprawdz(zbalansowane, W("S36: balansowanie wykonane (") + KomunikatObliczen + u')');
    const double po = NajwiekszaNadwyzka();
    // The long message is for diagnosis. Its labels o1, o2 and o3 stand for segments f, u and v,
    // so "o2" is the nearer branch and not node o2.
    Sprawdz(po < przed, W("S36: nadwyzka ZMALALA (") + L(0, przed) + W(" -> ") + L(0, po) + W(" Pa; o1 O") +
                            L(0, O(f).DN) + W(" v=") + L(2, O(f).V) + W(" lim ") + L(1, lim(f)) + W("; o2 O") +
                            L(0, O(u).DN) + W(" v=") + L(2, O(u).V) + W(" lim ") + L(1, lim(u)) + W(" bal=") +
                            (O(u).DNzBalansu ? u'1' : u'0') + W("; o3 O") + L(0, O(v).DN) + W(" v=") + L(2, O(v).V) +
                            W(") ") + KomunikatObliczen);
    Sprawdz(std::abs(O(u).Q - 400) < 0.001, W("S36: zadany przeplyw blizszej galezi zachowany"));
    // While this flag is set the speed criterion does not hold, so a flag left on would change the
    // sizing of later calculations.
    Sprawdz(!TrwaBalansowanie, W("S36: po balansowaniu tryb wylaczony (kryterium znow dziala)"));
    UstawWode();
    RMaks = 150;
}

}  // namespace network::samotest
