// Systems and topologies: fourteen families of small installations, each
// judged by conservation laws (continuity, global balance, the loop law,
// energy balances, hydrostatics) rather than by known numbers.
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/routes.h"
#include "network/engine/thermal.h"
#include "network/selftest/network_selftest.h"
#include "network/selftest/selftest_frame.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace network {

namespace {

using namespace samotest;

// Turns a difference of pressure heads in metres into pascals in the path check, which allows 1
// Pa. Rounding it to 9.81 would move the result by about 3.3 Pa for each metre of water, so 12 m
// would be some 40 Pa off. kSlup6m in T5 is built from the same value.
constexpr double kG = 9.80665;

// Each test follows one pattern: Sekcja empties the model and restores the default settings, the
// test builds a small network and calculates it, then checks read the global tables the
// calculation filled. The node and segment numbers kept in local constants are indices into those
// tables, valid only until the next Sekcja. A failed check is recorded and the run goes on, so one
// bad network does not hide the results of the others.
class TSymulacjaSystemow {
public:
    TListaWynikow wyniki{QStringLiteral("=== SYMULACJA SYSTEMOW I TOPOLOGII ===")};

    void Uruchom()
    {
        wyniki.Linia(QStringLiteral("Sprawdzane sa PRAWA ZACHOWANIA, nie z gory znane liczby."));
        wyniki.Linia();
        T1();
        T2();
        T3();
        T4();
        T5();
        T6();
        T7();
        T8();
        T9();
        T10();
        T11();
        T12();
        T13();
        T14();
    }

private:
    // Prefix of the check lines, replaced by Sekcja; the initial text would show only on a check
    // made before the first section.
    QString sekcja_ = QStringLiteral("START");

    // Has to be the first call of a test, or of each pass of its loop. It wipes the nodes and
    // segments and puts the settings back, so suction, air or a calculation mode set before it
    // would be lost.
    void Sekcja(const char* tytul)
    {
        sekcja_ = QString::fromUtf8(tytul);
        ResetujSiecTestowa();
    }

    void SprawdzSekcja(bool ok, const QString& tekst) { wyniki.Sprawdz(ok, sekcja_ + QStringLiteral(": ") + tekst); }
    // `przed` has to end with an open bracket, because the result list adds the calculation's
    // message and the closing one.
    void SprawdzObliczenie(const QString& przed) { wyniki.SprawdzObliczenie(sekcja_ + QStringLiteral(": ") + przed); }

    // The message is a global of the last calculation, so it is worth reading only before the next
    // one runs.
    static QString Msg() { return KomunikatObliczen; }

    // WyczyscModel leaves the settings alone, so the ones the tests change are put back here one
    // by one: water, open system, pressure side, known outflows, no thermal part. A new test that
    // changes another setting has to add it here or restore it itself, or the change will carry
    // over into the later sections. The temperatures and insulation data of T9 are not among them;
    // only the thermal switch is.
    static void ResetujSiecTestowa()
    {
        WyczyscModel();
        TermikaWlaczona = false;
        ParaNasycona = false;
        DobierzIzolacje = false;
        InstalacjaSsaca = false;
        TrybObliczen = 0;
        UkladOtwarty = true;
        UstawWode();
        RMaks = 150;
        TrybSzeregu = 0;
    }

    // Sekcja sets water, so this has to come after it. RMaks is left as it was, and tests that
    // size air ducts lower it separately.
    static void UstawPowietrze()
    {
        GestoscPlynu = 1.2;
        LepkoscPlynu = 1.81e-5;
    }

    // Sources on one side, outlets and sprinkler heads on the other, in m3/h. Absolute values are
    // summed, so the sign a flow carries in the table does not matter. Plain nodes are left out,
    // since MaksBladCiaglosci covers them. With sources giving 6 and 4 and one outlet taking 10,
    // the result is |10 - 10| = 0.
    static double BladBilansu()
    {
        double zrodla = 0, odplywy = 0;
        for (const TWezelRV& w : Wezly) {
            if (w.Rodzaj == rwZrodlo) zrodla += std::abs(w.QWyn);
            else if (w.Rodzaj == rwOdplyw || w.Rodzaj == rwTryskacz) odplywy += std::abs(w.QWyn);
        }
        return std::abs(zrodla - odplywy);
    }

    // Recomputes the derived columns of each segment from the others and stops at the first
    // mismatch. An empty table counts as consistent.
    static bool TabelaOdcinkowSpojna()
    {
        for (const TOdcinekRV& o : Odcinki) {
            // The total drop is compared with its four parts to within 0.5 Pa, enough for rounding
            // in the sum. A machine's rise sits in the parts as a negative loss, so the total may
            // be below zero.
            if (std::abs(o.DpRazem - (o.DpLin + o.DpMiejsc + o.DpZawor + o.DpArm)) > 0.5) return false;
            // Q is in m3/h and Pole in m2, so 3600 brings the speed to m/s: 36 m3/h through 0.01
            // m2 gives 36 / (3600 · 0.01) = 1 m/s. A segment without an area is skipped, which
            // also avoids dividing by zero.
            if (o.Pole > 1e-9 && std::abs(o.V - std::abs(o.Q) / (3600 * o.Pole)) > 1e-6) return false;
            // Without flow there is no meaningful Reynolds number or friction factor, so both are
            // tested only above a tiny flow. Writing the condition as a negated conjunction makes
            // a NaN fail, because its comparisons are false.
            if (o.Q > 1e-6 && !(o.Re > 0 && o.Lam > 0 && o.Lam <= 1)) return false;
        }
        return true;
    }

    // The pressure drop stored for a circuit has to equal rho·g times the head difference between
    // the source and the circuit's end node, within 1 Pa. With water, a head difference of 2 m
    // stands for 998.2 · 9.80665 · 2, or about 19578 Pa. Without a source there is nothing to
    // compare and the check passes; an end node outside the table fails it before it is used as an
    // index.
    static bool SpadekSciezkiZgodny()
    {
        const int s = IndeksZrodla();
        if (s < 0) return true;
        for (const TSciezkaRV& c : Sciezki) {
            if (c.Lisc < 0 || c.Lisc >= Wezly.size()) return false;
            // On the suction side the flow runs from the outlets towards the source, so the head
            // falls the other way and the difference is taken in reverse to stay positive.
            const double dh = InstalacjaSsaca ? Wezly[c.Lisc].H - Wezly[s].H : Wezly[s].H - Wezly[c.Lisc].H;
            if (std::abs(c.DpPa - GestoscPlynu * kG * dh) > 1) return false;
        }
        return true;
    }

    // Walks the node list in order and adds the head difference of each neighbouring pair joined
    // by a segment, whichever way the segment was drawn. The node order therefore has to follow
    // the ring; a pair with no segment between them adds nothing.
    static double SumaPetli(const QVector<int>& cykl)
    {
        double suma = 0;
        for (int i = 0; i < cykl.size(); ++i) {
            // The modulo closes the ring: for four nodes the last pair is cykl[3] with cykl[0].
            const int a = cykl[i], b = cykl[(i + 1) % cykl.size()];
            for (const TOdcinekRV& o : Odcinki)
                if ((o.W1 == a && o.W2 == b) || (o.W1 == b && o.W2 == a)) {
                    suma += Wezly[a].H - Wezly[b].H;
                    // Two parallel segments between the same nodes would otherwise count the pair
                    // twice.
                    break;
                }
        }
        return std::abs(suma);
    }

    // Judges the results of the last calculation, so it belongs after a successful one and again
    // after each recalculation within a test. The four checks are recorded independently of each
    // other, and the two flow errors are printed with eight decimals so that a near miss can be
    // read from the list.
    void SprawdzPrawaZachowania()
    {
        const double ciaglosc = MaksBladCiaglosci();
        SprawdzSekcja(ciaglosc < 1e-4,
                      QStringLiteral("ciaglosc w kazdym wezle posrednim (blad ") + L(8, ciaglosc) + QStringLiteral(" m3/h)"));
        const double bilans = BladBilansu();
        SprawdzSekcja(bilans < 1e-4,
                      QStringLiteral("bilans globalny zrodla = odplywy (blad ") + L(8, bilans) + QStringLiteral(" m3/h)"));
        SprawdzSekcja(TabelaOdcinkowSpojna(), QStringLiteral("tabela odcinkow spojna (Dp razem = suma skladnikow, v = Q/A)"));
        SprawdzSekcja(SpadekSciezkiZgodny(), QStringLiteral("spadek sciezki zgodny z roznica wysokosci cisnienia"));
    }

    // Shifting all nodes together leaves the lengths and the height differences between them
    // unchanged. T5 relies on this, and calls it again with the opposite sign to undo the shift.
    static void PodniesWezly(double dz)
    {
        for (TWezelRV& w : Wezly) w.Z += dz;
    }

    // Keeps the sign, unlike QW, so a comparison with a positive number also fails when the flow
    // comes out negative. The builders' node order W1, W2 is therefore chosen along the expected
    // flow.
    static double Qs(int s) { return Odcinki[s].Q; }
    static double QW(int w) { return std::abs(Wezly[w].QWyn); }

    void T1()
    {
        Sekcja("T1 promienista");
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        const int j = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
        const int o1 = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, 2);
        const int o2 = DodajWezelSymulacji(rwOdplyw, 10, 8, 0, 3);
        const int o3 = DodajWezelSymulacji(rwOdplyw, 10, 0, 4, 1.5);
        const int a = DodajOdcinekSymulacji(src, j, 50);
        const int b = DodajOdcinekSymulacji(j, o1, 32);
        const int c = DodajOdcinekSymulacji(j, o2, 32);
        const int d = DodajOdcinekSymulacji(j, o3, 25);
        SprawdzObliczenie(QStringLiteral("siec policzona ("));
        SprawdzPrawaZachowania();
        // The trunk has to carry 2 + 3 + 1.5 = 6.5 m3/h, whatever the sizes, since a tree network
        // leaves the flows no freedom.
        SprawdzSekcja(std::abs(Qs(a) - 6.5) < 1e-6,
                      QStringLiteral("magistrala niesie sume odbiornikow 6,5 m3/h (") + L(4, Qs(a)) + u')');
        SprawdzSekcja(std::abs(Qs(b) - 2) + std::abs(Qs(c) - 3) + std::abs(Qs(d) - 1.5) < 1e-6,
                      QStringLiteral("kazda galaz niesie swoj zadany przeplyw"));
    }

    void T2()
    {
        Sekcja("T2 pierscieniowa");
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        const int w1 = DodajWezelSymulacji(rwWezel, 15, 10, 0, 0);
        const int w2 = DodajWezelSymulacji(rwWezel, 15, -10, 0, 0);
        const int o = DodajWezelSymulacji(rwOdplyw, 30, 0, 0, 8);
        // Both halves of the ring have the same lengths and sizes, as w1 and w2 mirror each other
        // about the x axis, so the 8 m3/h has to split into 4 and 4.
        const int a = DodajOdcinekSymulacji(src, w1, 40);
        DodajOdcinekSymulacji(w1, o, 40);
        const int c = DodajOdcinekSymulacji(src, w2, 40);
        const int d = DodajOdcinekSymulacji(w2, o, 40);
        const QVector<int> petla{src, w1, o, w2};
        SprawdzObliczenie(QStringLiteral("pierscien policzony ("));
        SprawdzPrawaZachowania();
        SprawdzSekcja(std::abs(Qs(a) + Qs(c) - 8) < 1e-4, QStringLiteral("obie galezie razem niosa caly przeplyw (") +
                                                              L(3, Qs(a)) + QStringLiteral(" + ") + L(3, Qs(c)) + u')');
        SprawdzSekcja(std::abs(Qs(a) - Qs(c)) < 1e-4, QStringLiteral("galezie SYMETRYCZNE dostaly po polowie"));
        const double blad = SumaPetli(petla);
        SprawdzSekcja(blad < 1e-6, QStringLiteral("PRAWO PETLI: suma roznic wysokosci po obwodzie = 0 (blad ") +
                                       L(9, blad) + QStringLiteral(" m)"));
        // Narrowing both segments of the lower half, and nothing else, makes size the only
        // difference between the two ways. The ring is calculated again without a new section, so
        // the indices and the loop list stay valid.
        Odcinki[c].DNmm = 25;
        Odcinki[d].DNmm = 25;
        SprawdzSekcja(Oblicz(), QStringLiteral("pierscien asymetryczny policzony"));
        SprawdzPrawaZachowania();
        SprawdzSekcja(Qs(c) < Qs(a), QStringLiteral("szersza galaz bierze WIECEJ (") + L(3, Qs(a)) + QStringLiteral(" > ") +
                                         L(3, Qs(c)) + QStringLiteral(" m3/h)"));
        SprawdzSekcja(SumaPetli(petla) < 1e-6, QStringLiteral("prawo petli spelnione takze przy asymetrii"));
    }

    void T3()
    {
        Sekcja("T3 wiele zrodel");
        const int s1 = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        // A source with a given flow supplies exactly that much, while the one left at zero makes
        // up the balance: 10 - 4 = 6 m3/h from s1.
        const int s2 = DodajWezelSymulacji(rwZrodlo, 40, 0, 0, 4);
        const int j = DodajWezelSymulacji(rwWezel, 20, 0, 0, 0);
        const int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 5, 10);
        DodajOdcinekSymulacji(s1, j, 50);
        DodajOdcinekSymulacji(s2, j, 50);
        const int e = DodajOdcinekSymulacji(j, o, 40);
        SprawdzObliczenie(QStringLiteral("dwa zrodla policzone ("));
        SprawdzPrawaZachowania();
        SprawdzSekcja(std::abs(Qs(e) - 10) < 1e-4, QStringLiteral("odbiornik dostal swoje 10 m3/h"));
        SprawdzSekcja(std::abs(QW(s2) - 4) < 0.001,
                      QStringLiteral("zrodlo o zadanej wydajnosci dalo dokladnie 4 m3/h (") + L(3, QW(s2)) + u')');
        SprawdzSekcja(std::abs(QW(s1) - 6) < 0.001,
                      QStringLiteral("zrodlo bilansujace pokrylo RESZTE, czyli 6 m3/h (") + L(3, QW(s1)) + u')');
    }

    void T4()
    {
        Sekcja("T4 znam zrodla");
        // In this mode the flow is given at the source and the outlets are left at zero, so their
        // shares are a result. Both branches are 32 mm and level, 15 m to o1 and 12 m to o2, so
        // the shorter one has less resistance and takes more of the 12 m3/h.
        TrybObliczen = 1;
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 12);
        const int j = DodajWezelSymulacji(rwWezel, 15, 0, 0, 0);
        const int o1 = DodajWezelSymulacji(rwOdplyw, 30, 0, 0, 0);
        const int o2 = DodajWezelSymulacji(rwOdplyw, 15, 12, 0, 0);
        DodajOdcinekSymulacji(src, j, 50);
        DodajOdcinekSymulacji(j, o1, 32);
        DodajOdcinekSymulacji(j, o2, 32);
        SprawdzObliczenie(QStringLiteral("tryb \"znam zrodla\" policzony ("));
        SprawdzPrawaZachowania();
        const double suma = QW(o1) + QW(o2);
        SprawdzSekcja(std::abs(suma - 12) < 0.001,
                      QStringLiteral("rozplyw na odplywach sumuje sie do wydajnosci zrodla (") + L(3, suma) +
                          QStringLiteral(" m3/h)"));
        SprawdzSekcja(QW(o1) < QW(o2), QStringLiteral("blizszy odplyw bierze wiecej (") + L(3, QW(o2)) +
                                           QStringLiteral(" > ") + L(3, QW(o1)) + u')');
        TrybObliczen = 0;
    }

    void T5()
    {
        Sekcja("T5 zamkniety/otwarty");
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        const int j = DodajWezelSymulacji(rwWezel, 0, 0, 12, 0);
        const int o = DodajWezelSymulacji(rwOdplyw, 10, 0, 12, 4);
        const int a = DodajOdcinekSymulacji(src, j, 40);
        const int b = DodajOdcinekSymulacji(j, o, 40);
        // In a closed circuit the column going up is balanced by the one coming down, so the
        // required pressure must not depend on height; p1 is kept to compare it before and after
        // the 25 m lift.
        UkladOtwarty = false;
        SprawdzSekcja(Oblicz(), QStringLiteral("obieg zamkniety policzony"));
        SprawdzPrawaZachowania();
        const double p1 = WymaganeCisnienieZrodla;
        PodniesWezly(25);
        SprawdzSekcja(Oblicz(), QStringLiteral("obieg zamkniety po podniesieniu o 25 m policzony"));
        SprawdzSekcja(std::abs(WymaganeCisnienieZrodla - p1) < 1,
                      QStringLiteral("OBIEG ZAMKNIETY obojetny na podniesienie calosci (") + L(1, p1) +
                          QStringLiteral(" -> ") + L(1, WymaganeCisnienieZrodla) + QStringLiteral(" Pa)"));
        // The nodes go back to their first heights before the open system is measured, so that p2
        // belongs to the original geometry, with the source at 0 and the outlet at 12 m.
        PodniesWezly(-25);
        UkladOtwarty = true;
        SprawdzSekcja(Oblicz(), QStringLiteral("uklad otwarty policzony"));
        const double p2 = WymaganeCisnienieZrodla;
        Wezly[j].Z += 6;
        Wezly[o].Z += 6;
        // Only the far nodes are raised, so segment a would grow from 12 to 18 m and add friction.
        // Fixing the lengths at the original 12 and 10 m leaves the water column as the only
        // change, and the difference can be compared with rho·g·h to within 5 Pa.
        Odcinki[a].DlugoscReczna = 12;
        Odcinki[b].DlugoscReczna = 10;
        SprawdzSekcja(Oblicz(), QStringLiteral("uklad otwarty po podniesieniu odbiornika policzony"));
        constexpr double kSlup6m = 58733.98818;   // 998.2 · 9.80665 · 6
        const double roznica = WymaganeCisnienieZrodla - p2;
        SprawdzSekcja(std::abs(roznica - kSlup6m) < 5,
                      QStringLiteral("UKLAD OTWARTY: podniesienie o 6 m kosztuje dokladnie rho*g*h (") + L(1, roznica) +
                          QStringLiteral(" vs ") + L(1, kSlup6m) + QStringLiteral(" Pa)"));
    }

    void T6()
    {
        Sekcja("T6 ssacy");
        // The same tree as a pressure system, but with air drawn from the grilles towards the fan
        // at the source. The collecting duct still has to show the sum, 400 + 250 = 650 m3/h, with
        // a positive sign.
        InstalacjaSsaca = true;
        UstawPowietrze();
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        const int j = DodajWezelSymulacji(rwWezel, 12, 0, 0, 0);
        const int o1 = DodajWezelSymulacji(rwOdplyw, 24, 0, 0, 400);
        const int o2 = DodajWezelSymulacji(rwOdplyw, 12, 0, 3, 250);
        const int a = DodajOdcinekSymulacji(src, j, 250);
        DodajOdcinekSymulacji(j, o1, 200);
        DodajOdcinekSymulacji(j, o2, 160);
        SprawdzObliczenie(QStringLiteral("uklad wywiewny policzony ("));
        SprawdzPrawaZachowania();
        SprawdzSekcja(std::abs(Qs(a) - 650) < 0.001,
                      QStringLiteral("kanal zbiorczy niesie sume kratek 650 m3/h (") + L(2, Qs(a)) + u')');
        SprawdzSekcja(std::abs(QW(src) - 650) < 0.001, QStringLiteral("wentylator zasysa cala sume"));
        InstalacjaSsaca = false;
    }

    void T7()
    {
        Sekcja("T7 mieszana");
        const int s1 = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        // The ring w1, w2, w3 is fed at w1 by the balancing source and at w3 by the one fixed at 3
        // m3/h. The outlets take 2.5 + 1.8 + 3.2 = 7.5 m3/h, which leaves 4.5 for s1.
        const int s2 = DodajWezelSymulacji(rwZrodlo, 40, 20, 0, 3);
        const int w1 = DodajWezelSymulacji(rwWezel, 20, 0, 0, 0);
        const int w2 = DodajWezelSymulacji(rwWezel, 40, 0, 0, 0);
        const int w3 = DodajWezelSymulacji(rwWezel, 20, 20, 0, 0);
        const int o1 = DodajWezelSymulacji(rwOdplyw, 20, 0, 6, 2.5);
        const int o2 = DodajWezelSymulacji(rwOdplyw, 40, 0, 3, 1.8);
        const int o3 = DodajWezelSymulacji(rwOdplyw, 20, 30, 0, 3.2);
        DodajOdcinekSymulacji(s1, w1, 50);
        DodajOdcinekSymulacji(w1, w2, 40);
        DodajOdcinekSymulacji(w1, w3, 40);
        DodajOdcinekSymulacji(w3, w2, 40);
        DodajOdcinekSymulacji(w1, o1, 25);
        DodajOdcinekSymulacji(w2, o2, 25);
        DodajOdcinekSymulacji(w3, o3, 32);
        DodajOdcinekSymulacji(s2, w3, 40);
        SprawdzObliczenie(QStringLiteral("siec mieszana policzona ("));
        SprawdzPrawaZachowania();
        const double blad = SumaPetli({w1, w2, w3});
        SprawdzSekcja(blad < 1e-6, QStringLiteral("prawo petli w pierscieniu wewnatrz sieci mieszanej (blad ") +
                                       L(9, blad) + QStringLiteral(" m)"));
        const double suma = QW(s1) + QW(s2);
        SprawdzSekcja(std::abs(suma - 7.5) < 0.001,
                      QStringLiteral("oba zrodla razem daja sume odbiornikow 7,5 m3/h (") + L(3, suma) + u')');
        SprawdzSekcja(std::abs(QW(s2) - 3) < 0.001, QStringLiteral("zrodlo o zadanej wydajnosci trzyma swoje 3 m3/h"));
    }

    void T8()
    {
        Sekcja("T8 tryskacze");
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        const int j = DodajWezelSymulacji(rwWezel, 20, 0, 0, 0);
        int h[3];
        // The heads lie in one row at 23, 26 and 29 m, each fed through the one before it, so a
        // head is both an outflow and a way through to the next.
        for (int i = 0; i < 3; ++i) h[i] = DodajGlowiceSymulacji(23 + 3 * i, 0, 0, 80, 0.5);
        const int a = DodajOdcinekSymulacji(src, j, 65);
        DodajOdcinekSymulacji(j, h[0], 40);
        DodajOdcinekSymulacji(h[0], h[1], 32);
        DodajOdcinekSymulacji(h[1], h[2], 25);
        SprawdzObliczenie(QStringLiteral("instalacja tryskaczowa policzona ("));
        SprawdzPrawaZachowania();
        bool glowice = true;
        double najmniejsze = std::numeric_limits<double>::max(), suma = 0;
        for (int i : h) {
            const TWezelRV& w = Wezly[i];
            // At 0.5 bar a head with K = 80 gives 80 · sqrt(0.5) = 56.57 l/min. Clamping the
            // pressure at zero keeps the root from becoming NaN, whose comparison would be false
            // and let the head pass.
            if (std::abs(w.Qlmin - 80 * std::sqrt(std::max(w.Pwyn, 0.0))) > 0.05 || w.Pwyn < w.Pmin - 0.002)
                glowice = false;
            najmniejsze = std::min(najmniejsze, w.Pwyn);
            // From l/min to m3/h: 56.57 · 60 / 1000 = 3.39, so that the sum can be compared with
            // the flow in the feeding pipe.
            suma += w.Qlmin * 60 / 1000;
        }
        SprawdzSekcja(glowice, QStringLiteral("na kazdej glowicy Q = K*sqrt(p) i zadna ponizej wymagania"));
        // The worst head has to sit right at its 0.5 bar. More would mean that the supply was set
        // higher than needed, and less would leave the head short.
        SprawdzSekcja(std::abs(najmniejsze - 0.5) < 0.002, QStringLiteral("najgorsza glowica dokladnie na wymaganym cisnieniu (") +
                                                              L(4, najmniejsze) + QStringLiteral(" bar)"));
        SprawdzSekcja(std::abs(Qs(a) - suma) < 0.001,
                      QStringLiteral("rura zasilajaca niesie SUME wyplywow (") + L(3, Qs(a)) + QStringLiteral(" m3/h)"));
    }

    void T9()
    {
        Sekcja("T9 termika");
        TermikaWlaczona = true;
        TemperaturaCzynnika = 80;
        TemperaturaOtoczenia = 15;
        CieploWlasciwe = 4190;
        GruboscIzolacji = 30;
        MaterialIzolacji = 0;
        AlfaPowierzchni = 9;
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        const int j = DodajWezelSymulacji(rwWezel, 50, 0, 0, 0);
        const int o1 = DodajWezelSymulacji(rwOdplyw, 90, 0, 0, 2);
        const int o2 = DodajWezelSymulacji(rwOdplyw, 50, 40, 0, 3);
        const int a = DodajOdcinekSymulacji(src, j, 50);
        const int b = DodajOdcinekSymulacji(j, o1, 32);
        const int c = DodajOdcinekSymulacji(j, o2, 32);
        SprawdzSekcja(Oblicz(), QStringLiteral("siec z termika policzona"));
        SprawdzPrawaZachowania();
        bool energia = true;
        double suma = 0;
        for (const TOdcinekRV& o : Odcinki) {
            // The heat given up is mass flow times specific heat times cooling. For 5 m3/h of
            // water at 998.2 kg/m3 cooling by 0.1 K this is 5 / 3600 · 998.2 · 4190 · 0.1, or
            // about 581 W. The 0.5 W allowed is far below such a loss.
            const double bilans = o.Q / 3600 * GestoscPlynu * CieploWlasciwe * (o.Twe - o.Twy);
            // Besides the balance, the fluid may not warm up on its way nor cool below the
            // surroundings; the 1e-9 margins only absorb rounding.
            if (o.Twy > o.Twe + 1e-9 || std::abs(o.StrataW - bilans) > 0.5 || o.Twy < TemperaturaOtoczenia - 1e-9)
                energia = false;
            suma += o.StrataW;
        }
        SprawdzSekcja(energia, QStringLiteral("na kazdym odcinku bilans energii sie zgadza i plyn tylko stygnie"));
        SprawdzSekcja(std::abs(SumaStratCiepla - suma) < 1,
                      QStringLiteral("laczna strata = suma strat odcinkow (") + L(0, SumaStratCiepla) + QStringLiteral(" W)"));
        SprawdzSekcja(std::abs(Odcinki[b].Twe - Odcinki[c].Twe) < 1e-9,
                      QStringLiteral("obie galezie startuja z temperatury wspolnego wezla (") + L(2, Odcinki[b].Twe) +
                          QStringLiteral(" °C)"));
        SprawdzSekcja(std::abs(Odcinki[b].Twe - Odcinki[a].Twy) < 1e-9,
                      QStringLiteral("temperatura wezla = temperatura konca odcinka doplywowego"));
        TermikaWlaczona = false;
    }

    // The three bits of k choose the case: bit 0 a closed system, bit 1 suction, bit 2 air. So k =
    // 5 is a closed pressure system with air, and k = 2 an open suction system with water.
    void T10()
    {
        for (int k = 0; k < 8; ++k) {
            Sekcja("T10 konfiguracje");
            UkladOtwarty = (k & 1) == 0;
            InstalacjaSsaca = (k & 2) != 0;
            if (k & 4) UstawPowietrze();
            const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
            const int j = DodajWezelSymulacji(rwWezel, 18, 0, 0, 0);
            const int o1 = DodajWezelSymulacji(rwOdplyw, 36, 0, 2, 5);
            const int o2 = DodajWezelSymulacji(rwOdplyw, 18, 14, 0, 4);
            const int n = DodajWezelSymulacji(rwWezel, 18, 7, 0, 0);
            // A zero size leaves the choice to the calculation. That is why the check below reads
            // the resulting DN and requires it to belong to the series.
            DodajOdcinekSymulacji(src, j, 0);
            DodajOdcinekSymulacji(j, o1, 0);
            DodajOdcinekSymulacji(j, n, 0);
            DodajOdcinekSymulacji(n, o2, 0);
            const QString kt = QStringLiteral("konfiguracja ") + C(k);
            if (!Oblicz()) {
                SprawdzSekcja(false, kt + QStringLiteral(" policzona (") + Msg() + u')');
                // The tables of a failed calculation are not worth judging, so the remaining
                // checks are skipped; the next pass starts from an empty model anyway.
                continue;
            }
            SprawdzKonfiguracje(kt);
            bool zSzeregu = true;
            for (const TOdcinekRV& o : Odcinki)
                if (!RozmiarZSzereguJest(o.DN)) zSzeregu = false;
            SprawdzSekcja(zSzeregu, kt + QStringLiteral(": dobrane srednice sa z szeregu"));
        }
    }

    // Continuity, the global balance and the segment table of configuration `kt`.
    void SprawdzKonfiguracje(const QString& kt)
    {
        SprawdzSekcja(MaksBladCiaglosci() < 1e-4, kt + QStringLiteral(": ciaglosc zachowana"));
        SprawdzSekcja(BladBilansu() < 1e-4, kt + QStringLiteral(": bilans globalny zachowany"));
        SprawdzSekcja(TabelaOdcinkowSpojna(), kt + QStringLiteral(": tabela odcinkow spojna"));
    }

    // Three fluids times four cases: k / 4 picks water, air or a heavier and more viscous liquid,
    // and k % 4 picks the network and the imposed pressure. Case 1 puts a pressure at outlet o1,
    // case 3 at the source, and cases 2 and 3 add a segment that closes a ring. For k = 7 this
    // gives f = 1 and t = 3: air, a ring, a pressure at the source and, as k is odd, a closed
    // system.
    void T11()
    {
        for (int k = 0; k < 12; ++k) {
            const int f = k / 4, t = k % 4;
            Sekcja("T11 plyny/cisnienia/topologie");
            const bool powietrze = f == 1;
            if (f == 1) {
                UstawPowietrze();
                RMaks = 1;
            } else if (f == 2) {
                GestoscPlynu = 1050;
                LepkoscPlynu = 0.0045;
            }
            UkladOtwarty = k % 2 == 0;
            const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
            const int j = DodajWezelSymulacji(rwWezel, 12, 0, 0, 0);
            const int o1 = DodajWezelSymulacji(rwOdplyw, 24, 0, 2, powietrze ? 900 : 4);
            const int n = DodajWezelSymulacji(rwWezel, 12, 10, 0, 0);
            const int o2 = DodajWezelSymulacji(rwOdplyw, 12, 20, 0, powietrze ? 600 : 3);
            const int a = DodajOdcinekSymulacji(src, j, 0);
            const int b = DodajOdcinekSymulacji(j, o1, 0);
            DodajOdcinekSymulacji(j, n, 0);
            const int d = DodajOdcinekSymulacji(n, o2, 0);
            // Together with j-o1 and j-n this closes a ring, so o1 is reached two ways and the
            // flows depend on the sizes chosen.
            if (t >= 2) DodajOdcinekSymulacji(n, o1, 0);
            if (t == 1) {
                Wezly[o1].PwlZadane = true;
                Wezly[o1].Pwl = powietrze ? 150 : 20000;
            } else if (t == 3) {
                Wezly[src].PwlZadane = true;
                Wezly[src].Pwl = powietrze ? 100 : 15000;
            }
            const QString kt = QStringLiteral("konfiguracja ") + C(k);
            if (!Oblicz()) {
                QString dn;
                // The failure line lists the sizes reached when the calculation gave up. Reading
                // four by index is possible because each case builds at least four segments; the
                // last entry is the fifth one when there is a ring.
                for (int s = 0; s < 4; ++s) dn += L(0, Odcinki[s].DN) + u'/';
                dn += L(0, Odcinki.back().DN);
                SprawdzSekcja(false, kt + QStringLiteral(" policzona (") + Msg() + QStringLiteral("; iteracji ") +
                                         C(LiczbaIteracji) + QStringLiteral(", DN: ") + dn + u')');
                continue;
            }
            SprawdzKonfiguracje(kt);
            SprawdzSekcja(Odcinki[a].Rola == roMagistrala, kt + QStringLiteral(": odcinek od zrodla = magistrala"));
            SprawdzSekcja(Odcinki[b].Rola == roPodejscie && Odcinki[d].Rola == roPodejscie,
                          kt + QStringLiteral(": odcinki przy odbiornikach = podejscia"));
            bool limity = true;
            // The permitted speed depends on the role the calculation gave the segment, so the
            // roles checked above also decide which limit applies here.
            for (const TOdcinekRV& o : Odcinki)
                if (o.V > PredkoscDopuszczalna(o.Rola) + 1e-6) limity = false;
            SprawdzSekcja(limity, kt + QStringLiteral(": limity predkosci wg roli trzymane"));
            if (t == 1)
                SprawdzSekcja(Wezly[o1].Pwl < BilansCisnieniaZrodla,
                              kt + QStringLiteral(": odbiornik pod cisnieniem podniosl wymagane ponad swoje p"));
            if (t == 3)
                SprawdzSekcja(BilansCisnieniaZrodla < 0,
                              kt + QStringLiteral(": zrodlo pod cisnieniem - wymagane UJEMNE (nadmiar do zdlawienia)"));
            int od = -1, doW = -1;
            // Fills both node numbers by reference with the route that is shown by default; the
            // profile is then taken along that same route.
            DomyslnaTrasa(od, doW);
            QVector<double> odl, stat, dyn, calk;
            QStringList etyk;
            const int punkty = ProfilCisnienTrasy(od, doW, odl, stat, dyn, calk, etyk);
            // The profile may come back empty, so its last point is read only when there is one;
            // the check below repeats the condition so that the substitute zero cannot pass as a
            // result.
            const double koniec = punkty >= 2 && !stat.isEmpty() ? stat.back() : 0;
            const double wymagane = WymaganeCisnienieWezla(doW);
            SprawdzSekcja(punkty >= 2 && !stat.isEmpty() && std::abs(koniec - wymagane) <= 2,
                          kt + QStringLiteral(": wykres konczy sie na cisnieniu odbiornika (") + L(0, koniec) +
                              QStringLiteral(" = ") + L(0, wymagane) + QStringLiteral(" Pa)"));
        }
    }

    void T12()
    {
        // One row per fluid: density, viscosity, the sizing limit, the machine's rise and the
        // outlet's flow. The rise has to suit the density, hence 300 Pa for the light air and
        // 25000 Pa for water.
        struct TPlyn {
            double rho, mu, rMaks, przyrost, q;
        };
        const TPlyn plyny[3] = {{998.2, 0.001002, 150, 25000, 3}, {1.2, 1.81e-5, 1, 300, 1200}, {9.6, 1.85e-5, 300, 80000, 60}};
        for (int f = 0; f < 3; ++f) {
            Sekcja("T12 maszyna w wezle");
            const TPlyn& p = plyny[f];
            GestoscPlynu = p.rho;
            LepkoscPlynu = p.mu;
            RMaks = p.rMaks;
            const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
            const int m1 = DodajWezelSymulacji(rwWezel, 8, 0, 0, 0);
            const int m2 = DodajWezelSymulacji(rwWezel, 8.3, 0, 0, 0);
            const int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, p.q);
            DodajOdcinekSymulacji(src, m1, 0);
            // A stub of 0.3 m between m1 and m2 carries the machine's fitting, while the suction
            // and discharge pressures are read from node m1.
            const int s = DodajOdcinekSymulacji(m1, m2, 0);
            DodajOdcinekSymulacji(m2, o, 0);
            const int slot = MaszynaWWezle(m1, m2, s, arPompa);
            Odcinki[s].Arm[slot].TypStraty = 2;
            // A fitting's value counts as a loss, so a machine's rise is entered with a minus
            // sign.
            Odcinki[s].Arm[slot].Wartosc = -p.przyrost;
            const QString pf = QStringLiteral("plyn ") + C(f);
            SprawdzObliczenie(pf + QStringLiteral(": siec z maszyna policzona ("));
            SprawdzPrawaZachowania();
            const double skok = Wezly[m1].PTloczenie - Wezly[m1].PSsanie;
            // The stub has some friction of its own, so the step may differ from the given rise by
            // 2 % and 2 Pa: 502 Pa for water, 8 Pa for air.
            SprawdzSekcja(std::abs(skok - p.przyrost) < 0.02 * p.przyrost + 2,
                          pf + QStringLiteral(": tloczenie - ssanie = przyrost ") + L(0, p.przyrost) + QStringLiteral(" Pa (") +
                              L(0, skok) + u')');
            SprawdzSekcja(Wezly[m1].PSsanie < Wezly[m1].PTloczenie, pf + QStringLiteral(": za maszyna cisnienie WYZSZE niz przed"));
            QVector<double> odl, stat, dyn, calk;
            QStringList etyk;
            const int punkty = ProfilCisnienTrasy(src, o, odl, stat, dyn, calk, etyk);
            // The route src, m1, m2, o gives six points, and the machine's step lies between the
            // points with index 2 and 3. The size is tested first because the two reads are
            // unchecked.
            SprawdzSekcja(punkty == 6 && stat.size() == 6 && stat[2] < stat[3],
                          pf + QStringLiteral(": wykres ma skok w gore na krocu maszyny"));
        }
        UstawWode();
        RMaks = 150;
    }

    void T13()
    {
        Sekcja("T13 dwa wentylatory rownolegle");
        UstawPowietrze();
        RMaks = 1;
        TrybObliczen = 0;
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        UstawTypZrodlaWezla(src, tzCzerpnia);
        const int t = DodajWezelSymulacji(rwWezel, 5, 0, 0, 0);
        const int a1 = DodajWezelSymulacji(rwWezel, 8, 0, 0, 0);
        const int a2 = DodajWezelSymulacji(rwWezel, 8.3, 0, 0, 0);
        const int oA = DodajWezelSymulacji(rwOdplyw, 38, 0, 0, 1000);
        const int b1 = DodajWezelSymulacji(rwWezel, 5, 3, 0, 0);
        const int b2 = DodajWezelSymulacji(rwWezel, 5, 3.3, 0, 0);
        const int oB = DodajWezelSymulacji(rwOdplyw, 5, 8, 0, 500);
        DodajOdcinekSymulacji(src, t, 0);
        DodajOdcinekSymulacji(t, a1, 0);
        const int fA = DodajOdcinekSymulacji(a1, a2, 0);
        DodajOdcinekSymulacji(a2, oA, 0);
        DodajOdcinekSymulacji(t, b1, 0);
        const int fB = DodajOdcinekSymulacji(b1, b2, 0);
        DodajOdcinekSymulacji(b2, oB, 0);
        const int kA = MaszynaWWezle(a1, a2, fA, arWentylator);
        const int kB = MaszynaWWezle(b1, b2, fB, arWentylator);
        // With this flag the calculation chooses the rise itself and writes it into Wartosc, again
        // as a negative loss, which is why the sign is turned when rA and rB are read.
        Odcinki[fA].Arm[kA].Dobierz = true;
        Odcinki[fB].Arm[kB].Dobierz = true;
        SprawdzObliczenie(QStringLiteral("T13: siec z dwoma wentylatorami policzona ("));
        SprawdzPrawaZachowania();
        const double rA = -Odcinki[fA].Arm[kA].Wartosc, rB = -Odcinki[fB].Arm[kB].Wartosc;
        SprawdzSekcja(LiczbaMaszynDoDoboru == 2, QStringLiteral("T13: dwie maszyny do doboru"));
        SprawdzSekcja(rA > 0 && rB > 0, QStringLiteral("T13: oba wentylatory dostaly przyrost (") + L(1, rA) +
                                            QStringLiteral(" / ") + L(1, rB) + QStringLiteral(" Pa)"));
        // Behind its fan branch A has about 30 m of duct and 1000 m3/h, and branch B about 5 m and
        // 500 m3/h. Each fan serves only its own branch, so the two rises must come out different.
        SprawdzSekcja(rB < rA, QStringLiteral("T13: dluga galaz potrzebuje WIECEJ niz krotka"));
        // The fans have to cover the whole demand, leaving nothing for the air intake to supply.
        SprawdzSekcja(std::abs(BilansCisnieniaZrodla) < 1,
                      QStringLiteral("T13: w czerpni zostaje zero (") + L(2, BilansCisnieniaZrodla) + QStringLiteral(" Pa)"));
        SprawdzSekcja(BrakCisnienia < 1, QStringLiteral("T13: nic nie brakuje"));
        // A fan chosen too strong for its branch would leave an excess on that circuit, so at most
        // 1 Pa is accepted.
        bool bezNadwyzki = true;
        for (const TSciezkaRV& c : Sciezki)
            if (c.NadwyzkaPa > 1) bezNadwyzki = false;
        SprawdzSekcja(bezNadwyzki,
                      QStringLiteral("T13: zadna galaz nie ma nadwyzki - kazda ma wlasna maszyne dobrana co do Pa"));
        SprawdzSekcja(Wezly[oA].DeficytPa < 1 && Wezly[oB].DeficytPa < 1, QStringLiteral("T13: oba odbiorniki bez deficytu"));
        SprawdzSekcja(std::abs(PrzyrostDobrany - (rA + rB)) < 1e-6, QStringLiteral("T13: suma dobranych = suma przyrostow"));
        // The same step seen from two sides: the segment's total is negative and the node's
        // discharge minus suction positive, so their sum has to vanish. With -120 Pa on the
        // segment and 120 Pa at the node it is 0.
        SprawdzSekcja(std::abs(Odcinki[fA].DpRazem + (Wezly[a1].PTloczenie - Wezly[a1].PSsanie)) < 1,
                      QStringLiteral("T13: skok na wentylatorze A zgodny z solverem"));
        SprawdzSekcja(std::abs(Wezly[b1].PTloczenie - Wezly[b1].PSsanie + Odcinki[fB].DpRazem) < 1,
                      QStringLiteral("T13: skok na wentylatorze B zgodny z solverem"));
    }

    // Both pumps stand on the only way to the outlet, so either could cover the demand. The checks
    // fix how it is shared: the first in the flow takes all of it and the second stays at zero.
    void T14()
    {
        Sekcja("T14 maszyny szeregowo");
        const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
        UstawTypZrodlaWezla(src, tzZbiornik);
        const int p1 = DodajWezelSymulacji(rwWezel, 5, 0, 0, 0);
        const int q1 = DodajWezelSymulacji(rwWezel, 5.3, 0, 0, 0);
        const int p2 = DodajWezelSymulacji(rwWezel, 15, 0, 0, 0);
        const int q2 = DodajWezelSymulacji(rwWezel, 15.3, 0, 0, 0);
        const int o = DodajWezelSymulacji(rwOdplyw, 30, 0, 8, 6);
        DodajOdcinekSymulacji(src, p1, 0);
        const int s1 = DodajOdcinekSymulacji(p1, q1, 0);
        DodajOdcinekSymulacji(q1, p2, 0);
        const int s2 = DodajOdcinekSymulacji(p2, q2, 0);
        DodajOdcinekSymulacji(q2, o, 0);
        const int k1 = MaszynaWWezle(p1, q1, s1, arPompa);
        const int k2 = MaszynaWWezle(p2, q2, s2, arPompa);
        Odcinki[s1].Arm[k1].Dobierz = true;
        Odcinki[s2].Arm[k2].Dobierz = true;
        SprawdzObliczenie(QStringLiteral("T14: dwie pompy szeregowo policzone ("));
        SprawdzPrawaZachowania();
        const double r1 = -Odcinki[s1].Arm[k1].Wartosc, r2 = -Odcinki[s2].Arm[k2].Wartosc;
        // The column of 8 m of water alone is 998.2 · 9.80665 · 8, or about 78312 Pa. The limit
        // lies a little above it, so the pump must also cover some friction.
        SprawdzSekcja(r1 > 78320, QStringLiteral("T14: pierwsza pompa bierze wszystko (w tym 8 m slupa): ") + L(1, r1 / 1000) +
                                      QStringLiteral(" kPa"));
        SprawdzSekcja(std::abs(r2) < 1e-6, QStringLiteral("T14: druga pompa zostaje na zerze (") + L(1, r2) + QStringLiteral(" Pa)"));
        SprawdzSekcja(std::abs(BilansCisnieniaZrodla) < 1, QStringLiteral("T14: w zbiorniku zostaje zero"));
        SprawdzSekcja(Wezly[o].DeficytPa < 1, QStringLiteral("T14: odbiornik na +8 m bez deficytu"));
        UstawWode();
    }
};

}  // namespace

// Runs the whole simulation on the global model and writes the result list to `plik`; the user's
// model is back in place before the file is written.
void SymulacjaSystemowRV(const QString& plik)
{
    TSymulacjaSystemow symulacja;
    {
        // It needs a name: an unnamed object would be destroyed at the end of this line and give
        // the model back before the tests ran. The inner block ends its life right after Uruchom,
        // while the results survive in `symulacja` outside.
        const samotest::TZachowanyModel zachowany;
        symulacja.Uruchom();
    }
    symulacja.wyniki.Zapisz(plik);
}

}  // namespace network
