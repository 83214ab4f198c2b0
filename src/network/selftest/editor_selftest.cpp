// The editor test: a small installation built as the editor would hold it,
// calculated, extended, closed into a ring, given a second source and brought
// back to one, with the numbering, flows, tee roles, sizes, elbows, circuits
// and the regulating valve checked on the way.
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/selftest/network_selftest.h"
#include "network/selftest/selftest_frame.h"

#include <cmath>

namespace network {

namespace {

using namespace samotest;

// Runs as one story on the global model: later stages reuse the nodes and segments of earlier ones
// by index, so the stages cannot be reordered or run alone.
void PrzebiegTestuEdytora(TListaWynikow& w)
{
    Wezly.clear();
    Odcinki.clear();
    UstawWode();
    RMaks = 150;

    // Source n1 feeds a tee n2 10 m away; from there a 3 m riser goes to n3 (flow 1.0) and a
    // straight 6 m run to n4 (flow 0.5). The expected 1.5 in o1 is their sum.
    const int n1 = DodajWezelTestu(true, 0, 0, 0, 0);
    const int n2 = DodajWezelTestu(false, 10, 0, 0, 0);
    const int n3 = DodajWezelTestu(false, 10, 0, 3, 1.0);
    const int n4 = DodajWezelTestu(false, 16, 0, 0, 0.5);
    const int o1 = DodajOdcinekTestu(n1, n2);
    const int o2 = DodajOdcinekTestu(n2, n3);
    const int o3 = DodajOdcinekTestu(n2, n4);
    Odcinki[o3].Zawor = zwRegulacyjny;
    Odcinki[o3].ZetaZaworu = 4;
    w.SprawdzObliczenie(QStringLiteral("przeliczenie modelowej instalacji ("));
    // Without a result the flows, sizes and paths would not belong to this model, so the checks
    // are skipped; the calculation itself has already been reported.
    if (InstalacjaPoliczona) {
        // These references must not outlive the block: segments are added further down, and
        // growing the list may move its elements.
        const TOdcinekRV& a = Odcinki[o1];
        const TOdcinekRV& b = Odcinki[o2];
        const TOdcinekRV& c = Odcinki[o3];
        w.Sprawdz(Wezly[n1].Numer == 1, QStringLiteral("zrodlo ma numer 1"));
        w.Sprawdz(Wezly[n2].Numer == 2, QStringLiteral("trojnik ma numer 2 (BFS)"));
        w.Sprawdz(std::abs(a.Q - 1.5) < 1e-6, QStringLiteral("przeplyw odcinka zrodlowego = suma odbiornikow (1,5)"));
        w.Sprawdz(std::abs(b.Q - 1.0) < 1e-6, QStringLiteral("przeplyw pionu = 1,0"));
        w.Sprawdz(std::abs(c.Q - 0.5) < 1e-6, QStringLiteral("przeplyw galezi poziomej = 0,5"));
        w.Sprawdz(std::abs(b.Dlug - 3) < 1e-6, QStringLiteral("dlugosc pionu z geometrii = 3 m"));
        // o2 leaves the tee at a right angle to the supply and is expected to get the branch value
        // 1.5, while o3 continues in line and gets 0.3.
        w.Sprawdz(std::abs(b.TrojnikZeta - 1.5) < 1e-6, QStringLiteral("pion rozpoznany jako ODGALEZIENIE trojnika"));
        w.Sprawdz(std::abs(c.TrojnikZeta - 0.3) < 1e-6, QStringLiteral("galaz prosta rozpoznana jako PRZELOT"));
        w.Sprawdz(RozmiarZSzereguJest(a.DN, true), QStringLiteral("srednica z szeregu DN (DN") + L(0, a.DN) + u')');
        w.Sprawdz(a.Rjed <= RMaks + 0.001,
                  QStringLiteral("R odcinka zrodlowego <= kryterium (") + L(1, a.Rjed) + QStringLiteral(" Pa/m)"));
        // The turn into the riser is already covered by the tee's branch loss; an automatic elbow
        // here would count it twice.
        w.Sprawdz(b.KolankaAuto == 0, QStringLiteral("pion za trojnikiem bez falszywego kolanka"));
        w.Sprawdz(Sciezki.size() == 2, QStringLiteral("wykryto 2 odbiorniki"));
        for (const TSciezkaRV& s : Sciezki) w.Sprawdz(s.NadwyzkaPa >= -0.001, QStringLiteral("nadwyzka sciezki nieujemna"));
        // The path with the greatest demand sets the pressure, so at least one surplus must be
        // zero, here within 0.5 Pa, while the others may only lie above it.
        bool krytyczny = false;
        double suma = 0;
        for (const TSciezkaRV& s : Sciezki) {
            if (std::abs(s.NadwyzkaPa) < 0.5) krytyczny = true;
            suma += s.Q;
        }
        w.Sprawdz(krytyczny, QStringLiteral("obieg krytyczny ma nadwyzke 0"));
        w.Sprawdz(std::abs(suma - 1.5) < 1e-6, QStringLiteral("suma przeplywow sciezek = 1,5"));
        // The path is looked up by its end node, so the check does not depend on the order of
        // Sciezki.
        for (const TSciezkaRV& s : Sciezki)
            if (s.Lisc == n4)
                w.Sprawdz(s.OdcinekZaworu == o3, QStringLiteral("zawor regulacyjny znaleziony na sciezce odbiornika 0,5"));
    }

    // Extension: the horizontal run turns down, then into the depth.
    const int n5 = DodajWezelTestu(false, 16, 0, -2, 0);
    const int n6 = DodajWezelTestu(false, 16, 4, -2, 0.3);
    // n4 stops being a receiver and becomes a pass-through node. Its 0.5 drops out and n6 brings
    // 0.3, hence 1.0 + 0.3 = 1.3 in o1.
    Wezly[n4].Przeplyw = 0;
    Wezly[n4].Rodzaj = rwWezel;
    const int o4 = DodajOdcinekTestu(n4, n5);
    const int o5 = DodajOdcinekTestu(n5, n6);
    w.SprawdzObliczenie(QStringLiteral("przeliczenie po rozbudowie ("));
    if (InstalacjaPoliczona) {
        // An elbow is booked on the segment after the bend: the turn at n5 on o5, the turn at n4
        // on o4.
        w.Sprawdz(Odcinki[o5].KolankaAuto == 1, QStringLiteral("zalamanie pion->glab wykryte jako KOLANO (auto)"));
        w.Sprawdz(Odcinki[o4].KolankaAuto == 1, QStringLiteral("zalamanie poziom->pion wykryte jako KOLANO (auto)"));
        w.Sprawdz(std::abs(Odcinki[o1].Q - 1.3) < 1e-6, QStringLiteral("suma przeplywow po rozbudowie = 1,3"));
    }

    // A ring: a second segment beside the valve branch.
    DodajOdcinekTestu(n2, n4);
    // Two parallel segments between n2 and n4 leave the split to the solver, so the test checks
    // the balance at the nodes rather than fixed flows. The error is read only after a successful
    // calculation.
    if (w.SprawdzObliczenie(QStringLiteral("siec PIERSCIENIOWA policzona ("))) {
        const double blad = MaksBladCiaglosci();
        w.Sprawdz(blad < 1e-6, QStringLiteral("ciaglosc w wezlach posrednich pierscienia (max blad ") + L(9, blad) +
                                   QStringLiteral(" m3/h)"));
    }

    // Two sources: the ring opened again, the far end feeding back.
    Odcinki.removeLast();
    // The ring segment was the last one added, which is why removing the last element opens the
    // ring. n6 then turns from a 0.3 receiver into a second source, leaving n3 as the one with a
    // set flow.
    Wezly[n6].Rodzaj = rwZrodlo;
    Wezly[n6].Przeplyw = 0;
    w.SprawdzObliczenie(QStringLiteral("dwa zrodla liczone poprawnie (metoda wezlowa) ("));

    // Back to one source.
    Wezly[n6].Rodzaj = rwOdplyw;
    Wezly[n6].RolaReczna = true;
    Wezly[n6].Przeplyw = 0.3;
    w.Sprawdz(Oblicz(), QStringLiteral("model znow liczy sie po powrocie do jednego zrodla"));
}

}  // namespace

void TestEdytoraRV(const QString& plik)
{
    TListaWynikow wyniki(QStringLiteral("=== TEST EDYTORA RUROVIA (siec, hydraulika, dlawienie) ==="));
    {
        // The inner block ends this object's life before the results are written, so its
        // destructor runs ahead of Zapisz.
        const TZachowanyModel zachowany;
        PrzebiegTestuEdytora(wyniki);
    }
    wyniki.Zapisz(plik);
}

}  // namespace network
