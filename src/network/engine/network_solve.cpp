// The network solve. It writes roles, numbering, sizes and results into the
// model as it goes, as the editor shows them; only a cancel undoes that, since
// a solve that fails on its own leaves its state for the user to see where.
#include "network/engine/network_solve.h"

#include "network/engine/calculation_context.h"
#include "network/engine/engine_seams.h"
#include "network/engine/catalogues.h"
#include "network/engine/losses.h"
#include "network/engine/model.h"
#include "network/engine/solver.h"
#include "network/engine/thermal.h"
#include "network/engine/units.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

QString ListaNumerow(const QVector<int>& nr)
{
    QStringList t;
    for (int v : nr) t << QString::number(v);
    return t.join(QStringLiteral(", "));
}

QString Q16(const char16_t* t) { return QString::fromUtf16(t); }

bool Blad(const QString& pl, const QString& en)
{
    KomunikatObliczen = CzyPolskiRV() ? pl : en;
    return false;
}

// The solve proper; false on failure with the message set, or on a cancel.
bool PoliczSiecWewn()
{
    InstalacjaPoliczona = false;
    KomunikatObliczen.clear();
    WymaganeCisnienieZrodla = 0;
    Sciezki.clear();

    const int N = Wezly.size(), S = Odcinki.size();
    if (N < 2 || S == 0)
        return Blad(Q16(u"Narysuj instalację: co najmniej źródło, odcinek i odbiornik."),
                    Q16(u"Draw the installation: at least a source, a segment and a receiver."));
    QVector<int> stopien(N, 0);
    for (const TOdcinekRV& o : Odcinki) {
        if (o.W1 < 0 || o.W1 >= N || o.W2 < 0 || o.W2 >= N || o.W1 == o.W2)
            return Blad(Q16(u"Uszkodzony odcinek w rysunku."), Q16(u"Corrupted segment in the drawing."));
        ++stopien[o.W1];
        ++stopien[o.W2];
    }
    KontekstObliczen k;
    k.Incydentne = ListyIncydencji();

    // Roles.
    if (IndeksZrodla() < 0) Wezly[0].Rodzaj = rwZrodlo;
    for (int i = 0; i < N; ++i) {
        TWezelRV& w = Wezly[i];
        if (stopien[i] > 1 && w.Rodzaj == rwOdplyw && !w.RolaReczna) {
            w.Rodzaj = rwWezel;
            w.Przeplyw = 0;
        }
    }
    int odbiorniki = 0;
    for (const TWezelRV& w : Wezly)
        if (CzyOdbiornik(w.Rodzaj)) ++odbiorniki;
    for (int i = 0; i < N; ++i)
        if (Wezly[i].Rodzaj == rwWezel && stopien[i] == 1) {
            Wezly[i].Rodzaj = rwOdplyw;
            ++odbiorniki;
        }
    if (odbiorniki == 0)
        return Blad(Q16(u"Instalacja nie ma ani jednego odbiornika/odpływu."), Q16(u"The installation has no receiver / outlet."));
    for (TOdcinekRV& o : Odcinki) o.Podejscie = Wezly[o.W1].Rodzaj != rwWezel || Wezly[o.W2].Rodzaj != rwWezel;
    UstalRoleOdcinkow();

    const int zr = IndeksZrodla();

    // Reachability and numbering.
    QVector<int> rodzic(N, -1), kolejka;
    QVector<bool> odw(N, false);
    kolejka.reserve(N);
    kolejka.append(zr);
    odw[zr] = true;
    for (int g = 0; g < kolejka.size(); ++g) {
        const int w = kolejka[g];
        for (int s : k.Incydentne[w]) {
            const int d = DrugiKoniecOdcinka(s, w);
            if (d < 0 || odw[d]) continue;
            odw[d] = true;
            rodzic[d] = s;
            kolejka.append(d);
        }
    }
    if (kolejka.size() < N) {
        QVector<int> samotne, fragment;
        for (int i = 0; i < N; ++i) {
            Wezly[i].Odciety = !odw[i];
            if (odw[i]) continue;
            (stopien[i] == 0 ? samotne : fragment).append(i + 1);
        }
        QString t;
        if (!samotne.isEmpty()) {
            const QString m = QString::number(samotne.size()), l = ListaNumerow(samotne);
            t = CzyPolskiRV() ? Q16(u"Na rysunku jest ") + m + Q16(u" SAMOTNY punkt (nr ") + l +
                                    Q16(u") - nie dochodzi do niego żadna rura. Usuń go (zaznacz i Del) "
                                    u"albo poprowadź do niego odcinek.")
                              : Q16(u"The drawing has ") + m + Q16(u" LONE point (no. ") + l +
                                    Q16(u") with no pipe attached. Delete it (select and Del) or route a segment to it.");
        }
        if (!fragment.isEmpty()) {
            const QString l = ListaNumerow(fragment);
            if (!t.isEmpty()) t += QStringLiteral("  ");
            t += CzyPolskiRV() ? Q16(u"Fragment z węzłami ") + l +
                                     Q16(u" nie łączy się ze źródłem - rury się stykają, "
                                     u"ale nie mają wspólnego węzła. Połącz je (klik w rurę dzieli ją i zaczyna odgałęzienie).")
                               : Q16(u"The fragment with nodes ") + l +
                                     Q16(u" does not reach the source - pipes touch "
                                     u"but share no node. Join them (clicking a pipe splits it and starts a branch).");
        }
        KomunikatObliczen = t;
        return false;
    }
    for (int i = 0; i < N; ++i) Wezly[i].Odciety = false;
    for (int p = 0; p < N; ++p) Wezly[kolejka[p]].Numer = p + 1;

    // Boundary conditions.
    DopasujKontekst(k);
    const double f = WspolczynnikPrzeplywuRzeczywistego();
    k.f = f;
    const double rho = GestoscPlynu, rhoG = rho * GrawitacjaRV;
    const int tryb = TrybObliczen;
    int stale = 0;
    for (int i = 0; i < N; ++i) {
        const TWezelRV& w = Wezly[i];
        k.H[i] = w.Z;
        k.WyplywStaly[i] = 0;
        k.Staly[i] = false;
        const double Q = w.Przeplyw;
        switch (w.Rodzaj) {
        case rwZrodlo:
            if (tryb == 1) {
                if (Q > 1e-9)
                    k.WyplywStaly[i] = (InstalacjaSsaca ? 1 : -1) * Q * f / 3600;
                else {
                    k.Staly[i] = true;
                    k.H[i] = WymaganeCisnienieWezla(i) / rhoG + w.Z;
                }
            } else {
                if (Q > 1e-9 && i != zr)
                    k.WyplywStaly[i] = -Q * f / 3600;
                else {
                    k.Staly[i] = true;
                    k.H[i] = CisnienieZasilaniaTryskaczy / rhoG + w.Z;
                }
            }
            break;
        case rwOdplyw:
            if (tryb == 1) {
                if (CzyEmiter(i))
                    k.H[i] = WymaganeCisnienieWezla(i) / rhoG + w.Z + 5;
                else {
                    k.Staly[i] = true;
                    k.H[i] = WymaganeCisnienieWezla(i) / rhoG + w.Z;
                }
            } else {
                k.WyplywStaly[i] = (InstalacjaSsaca ? -1 : 1) * std::max(Q, 0.0) * f / 3600;
            }
            break;
        case rwTryskacz:
            k.H[i] = w.Z + 5;
            break;
        case rwWezel:
            break;
        }
        if (k.Staly[i]) ++stale;
    }
    if (stale == 0) return Blad(Q16(u"Brak węzła odniesienia ciśnienia."), Q16(u"No pressure reference node."));

    if (tryb == 1) {
        double sumaZr = 0;
        for (const TWezelRV& w : Wezly)
            if (w.Rodzaj == rwZrodlo) sumaZr += std::max(w.Przeplyw, 0.0);
        if (!(sumaZr > 1e-9)) {
            bool naped = false;
            for (const TOdcinekRV& o : Odcinki)
                for (int a = 0; a < std::clamp(o.IleArm, 0, 8); ++a)
                    if (o.Arm[a].TypStraty == 2 && (o.Arm[a].Wartosc < 0 || o.Arm[a].Krzywa)) naped = true;
            double hMin = 1e300, hMax = -1e300;
            for (int i = 0; i < N; ++i) {
                if (CzyEmiter(i)) naped = true;
                if (k.Staly[i]) {
                    hMin = std::min(hMin, k.H[i]);
                    hMax = std::max(hMax, k.H[i]);
                }
            }
            if (hMax - hMin > 1e-6) naped = true;
            if (!naped)
                return Blad(Q16(u"W trybie \"znam źródła\" podaj wydajność źródła albo to, co napędza przepływ: maszynę "
                            u"(przyrost lub charakterystykę) albo różnicę ciśnień i poziomów między źródłem a odbiornikami."),
                            Q16(u"In \"known sources\" mode enter a source capacity or what drives the flow: a machine (rise or "
                            u"curve) or a pressure / level difference between source and receivers."));
        }
    }

    k.n = 0;
    for (int i = 0; i < N; ++i) k.IndeksWolny[i] = k.Staly[i] ? -1 : k.n++;
    for (int s = 0; s < S; ++s) {
        k.q[s] = 0.001;
        Odcinki[s].Kier1do2 = true;
    }
    for (int i : kolejka)
        if (i != zr) Odcinki[rodzic[i]].Kier1do2 = Odcinki[rodzic[i]].W2 == i;
    for (int s = 0; s < S; ++s) {
        // The starting flow points the way the drawing says, away from the source.
        if (!Odcinki[s].Kier1do2) k.q[s] = -0.001;
        TOdcinekRV& o = Odcinki[s];
        o.KolankaAuto = 0;
        o.TrojnikZeta = 0;
        o.RedukcjaZeta = 0;
        o.Pole = 0;
    }

    bool ok = false;
    for (int p = 1; p <= 8; ++p) {
        if (CzyAnulowano()) return false;
        ZglosPostep(eoPrzebiegZewnetrzny, p);
        OporyOdcinkow(p <= 4, k);
        ZetaZGeometrii(k);
        ok = RozwiazWezlowo(k);
        if (CzyAnulowano()) return false;
        if (ok && p <= 4) {
            for (int s = 0; s < S; ++s) Odcinki[s].Q = std::fabs(k.q[s]) * 3600;
            UstalRoleOdcinkow();
        }
        if (ok && p >= 5) break;
    }
    if (!ok)
        return Blad(Q16(u"Obliczenia nie zbiegły się. Sprawdź geometrię, przepływy i średnice."),
                    Q16(u"The calculation did not converge. Check geometry, flows and diameters."));

    for (int s = 0; s < S; ++s) WynikiStratOdcinka(s, k.q[s]);

    // Pressure reference.
    CisnienieBazowe = 0;
    WezelOdniesienia = -1;
    int pasywne = -1;
    for (int i = 0; i < N && pasywne < 0; ++i)
        if (Wezly[i].Rodzaj == rwZrodlo && Wezly[i].PwlZadane && CzyZrodloPasywne(Wezly[i].TypZr)) pasywne = i;
    if (pasywne >= 0) {
        CisnienieBazowe = WymaganeCisnienieWezla(pasywne) - (k.H[pasywne] - Wezly[pasywne].Z) * rhoG;
        WezelOdniesienia = pasywne;
    } else if (tryb == 1) {
        // Every fixed head of this mode already holds its node's given pressure
        // (a source or outlet sits at req/(ρg) + Z), so the heads are gauge
        // pressures as they stand: adding the source's requirement once more
        // would show a source of 1 bar at 2 bar and shift every node with it.
        CisnienieBazowe = 0;
        WezelOdniesienia = zr;
    } else {
        const double o = UkladOtwarty && !szwy::BezHydrostatyki ? 1 : 0, reqS = WymaganeCisnienieWezla(zr);
        int naj = -1;
        double najW = 0;
        for (int u = 0; u < N; ++u) {
            if (u == zr || !CzyOdbiornik(Wezly[u].Rodzaj)) continue;
            const double W = WymaganeCisnienieWezla(u) + (k.H[zr] - k.H[u]) * rhoG +
                             (Wezly[u].Z - Wezly[zr].Z) * rhoG * o - reqS;
            if (naj < 0 || W > najW) {
                naj = u;
                najW = W;
            }
        }
        if (naj >= 0) {
            CisnienieBazowe = WymaganeCisnienieWezla(naj) - (k.H[naj] - Wezly[naj].Z) * rhoG;
            WezelOdniesienia = naj;
        } else {
            CisnienieBazowe = reqS;
            WezelOdniesienia = zr;
        }
    }

    // Node results. Every head first: a machine's discharge pressure reads
    // the head of its discharge node, which may come later in the table.
    for (int i = 0; i < N; ++i) Wezly[i].H = k.H[i];
    for (int i = 0; i < N; ++i) {
        TWezelRV& w = Wezly[i];
        w.PSsanie = w.PTloczenie = 0;
        if (w.MaMaszyne) {
            w.PSsanie = CisnienieWezla(i);
            w.PTloczenie = (w.MaszynaTl >= 0 && w.MaszynaTl < N) ? CisnienieWezla(w.MaszynaTl) : w.PSsanie;
            w.NPSHa = -999;
            if (!CzyGaz()) {
                double v = 0;
                for (int s : k.Incydentne[i])
                    if (!(Odcinki[s].W1 == i && Odcinki[s].W2 == w.MaszynaTl)) v = std::max(v, Odcinki[s].V);
                w.NPSHa = (CisnienieAtmosferyczne + w.PSsanie - CisnienieParyNasyconej(TemperaturaCzynnika)) / rhoG +
                          v * v / 19.6133;
            }
        }
        w.DpRegulator = w.Pwyn = w.Qlmin = 0;
        if (w.Rodzaj == rwTryskacz) {
            w.Pwyn = std::max((k.H[i] - w.Z) * rhoG / 100000, 0.0);
            if (CzyCzynnyTryskacz(i)) w.Qlmin = std::sqrt(w.Pwyn) * w.KFactor;
        }
        double wplyw = 0, wyplyw = 0;
        for (int s : k.Incydentne[i]) {
            if (WezelKoncowyPrzeplywu(s) == i) wplyw += std::fabs(k.q[s]);
            else wyplyw += std::fabs(k.q[s]);
        }
        w.QWyn = 3600 * (wplyw - wyplyw);
    }

    // Circuits.
    const TWezelRV& zrodlo = Wezly[zr];
    const double reqS = WymaganeCisnienieWezla(zr);
    double bilans = -1e30;
    for (int i = 0; i < N; ++i) {
        const TWezelRV& w = Wezly[i];
        if (!CzyOdbiornik(w.Rodzaj)) continue;
        TSciezkaRV c;
        c.Lisc = i;
        if (w.Rodzaj == rwTryskacz) c.Q = w.Qlmin * 60 / 1000;
        else if (tryb == 1 || CzyEmiter(i)) c.Q = std::fabs(w.QWyn);
        else c.Q = std::max(w.Przeplyw, 0.0) * f;
        c.DpPa = rhoG * (InstalacjaSsaca ? k.H[i] - k.H[zr] : k.H[zr] - k.H[i]);
        c.DpHydroPa = UkladOtwarty && !szwy::BezHydrostatyki ? rhoG * (w.Z - zrodlo.Z) : 0.0;
        c.DpCisnPa = WymaganeCisnienieWezla(i) - reqS;
        bilans = std::max(bilans, c.DpPa + c.DpHydroPa + c.DpCisnPa);
        Sciezki.append(c);
    }
    if (bilans < -1e29) bilans = 0;
    BilansCisnieniaZrodla = bilans;
    WymaganeCisnienieZrodla = std::max(bilans, 0.0);
    const bool zrPasywne = CzyZrodloPasywne(zrodlo.TypZr) || zrodlo.PwlZadane;
    for (TSciezkaRV& c : Sciezki) {
        TWezelRV& lisc = Wezly[c.Lisc];
        c.NadwyzkaPa = std::max(bilans - (c.DpPa + c.DpHydroPa + c.DpCisnPa), 0.0);
        lisc.PWym = WymaganeCisnienieWezla(c.Lisc);
        if (zrPasywne) {
            lisc.PDost = reqS - c.DpPa - c.DpHydroPa;
            lisc.DeficytPa = std::max(lisc.PWym - lisc.PDost, 0.0);
        } else {
            lisc.PDost = lisc.PWym + c.NadwyzkaPa;
            lisc.DeficytPa = 0;
        }
        if (lisc.MaRegulator) {
            lisc.DpRegulator = c.NadwyzkaPa;
            c.DpZaworuPa = c.NadwyzkaPa;
        } else {
            for (int w = c.Lisc, krok = 0; w != zr && rodzic[w] >= 0 && krok < N; ++krok) {
                const int s = rodzic[w];
                if (Odcinki[s].Zawor == zwRegulacyjny) {
                    c.OdcinekZaworu = s;
                    c.DpZaworuPa = Odcinki[s].DpZawor + c.NadwyzkaPa;
                    break;
                }
                w = DrugiKoniecOdcinka(s, w);
                if (w < 0) break;
            }
        }
        if (c.DpZaworuPa > 1 && c.Q > 0) c.KvWym = c.Q * std::sqrt(rho / 1000) / std::sqrt(c.DpZaworuPa / 100000);
    }

    if (tryb == 1) {
        double hMin = 1e300;
        for (int i = 0; i < N; ++i)
            if (CzyOdbiornik(Wezly[i].Rodzaj)) hMin = std::min(hMin, k.H[i]);
        for (int i = 0; i < N; ++i)
            if (Wezly[i].Rodzaj == rwZrodlo && Wezly[i].MaRegulator && hMin < 1e299)
                Wezly[i].DpRegulator = rhoG * (k.H[i] - hMin);
        for (const TSciezkaRV& c : Sciezki) {
            const double qw = Wezly[c.Lisc].QWyn;
            if (InstalacjaSsaca ? qw > 1e-6 : qw < -1e-6) {
                const QString nr = QString::number(Wezly[c.Lisc].Numer);
                KomunikatObliczen = CzyPolskiRV()
                                        ? Q16(u"UWAGA: przez zakończenie nr ") + nr +
                                              Q16(u" płyn płynie W PRZECIWNĄ stronę niż zakładano. Sprawdź różnice wysokości, "
                                              u"wydajności źródeł i średnice.")
                                        : Q16(u"NOTE: at terminal no. ") + nr +
                                              Q16(u" the fluid flows the OPPOSITE way than assumed. Check elevations, "
                                              u"source capacities and diameters.");
                break;
            }
        }
    }

    PoliczTermike();
    InstalacjaPoliczona = true;
    if (KomunikatObliczen.isEmpty()) ZbierzOstrzezenia(KomunikatObliczen);
    return true;
}

}  // namespace

bool CofnijGdyAnulowano(const TModelRV& przed)
{
    if (!CzyAnulowano()) return false;
    Model = przed;
    KomunikatObliczen.clear();
    InstalacjaPoliczona = false;
    return true;
}

bool PoliczSiec()
{
    const TModelRV przed = Model;
    const bool wynik = PoliczSiecWewn();
    if (CofnijGdyAnulowano(przed)) return false;
    return wynik;
}

void ZbierzOstrzezenia(QString& tekst)
{
    tekst.clear();
    if (Wezly.isEmpty() || Odcinki.isEmpty()) return;
    QStringList czesci;
    if (TrybObliczen == 0) {
        QVector<int> zerowe;
        for (const TWezelRV& w : Wezly)
            if (w.Rodzaj == rwOdplyw && std::fabs(w.Przeplyw) < 1e-9) zerowe.append(w.Numer);
        if (!zerowe.isEmpty()) {
            const QString l = ListaNumerow(zerowe);
            czesci << (CzyPolskiRV() ? Q16(u"UWAGA: odbiornik ") + l + Q16(u" ma zerowy przepływ - nic do niego nie płynie.")
                                     : Q16(u"NOTE: receiver ") + l + Q16(u" has zero flow - nothing reaches it."));
        }
    }
    double A = 0, B = 0;
    for (const TWezelRV& w : Wezly) {
        if (w.Rodzaj == rwZrodlo) A += std::fabs(w.QWyn);
        else if (CzyOdbiornik(w.Rodzaj)) B += std::fabs(w.QWyn);
    }
    const QString a = FormatujPrzeplywRzeczywistyZSymbolem(3, A), b = FormatujPrzeplywRzeczywistyZSymbolem(3, B);
    if (A > 1e-9 && std::fabs(A - B) > 0.001)
        czesci << (CzyPolskiRV() ? Q16(u"BŁĄD BILANSU: źródła dają ") + a + Q16(u", a odbiorniki biorą ") + b + Q16(u".")
                                 : Q16(u"BALANCE ERROR: sources deliver ") + a + Q16(u", receivers take ") + b + Q16(u"."));
    double M = 0;
    for (const TOdcinekRV& o : Odcinki) M = std::max(M, o.Q);
    if (B > 1e-9 && M > 1.001 * B) {
        const QString m = FormatujPrzeplywRzeczywistyZSymbolem(3, M);
        czesci << (CzyPolskiRV() ? Q16(u"BŁĄD BILANSU: odcinek niesie ") + m + Q16(u", choć suma odbiorników to ") + b + Q16(u".")
                                 : Q16(u"BALANCE ERROR: a segment carries ") + m + Q16(u" while the receivers total ") + b + Q16(u"."));
    }
    QVector<int> stopien(Wezly.size(), 0);
    for (const TOdcinekRV& o : Odcinki) {
        if (o.W1 >= 0 && o.W1 < stopien.size()) ++stopien[o.W1];
        if (o.W2 >= 0 && o.W2 < stopien.size()) ++stopien[o.W2];
    }
    QVector<int> wielokrotne;
    for (int i = 0; i < Wezly.size(); ++i)
        if (CzyOdbiornik(Wezly[i].Rodzaj) && stopien[i] > 1) wielokrotne.append(Wezly[i].Numer);
    if (!wielokrotne.isEmpty()) {
        const QString l = ListaNumerow(wielokrotne);
        czesci << (CzyPolskiRV() ? Q16(u"Sprawdź węzeł ") + l + Q16(u": to odbiornik, a jednocześnie łączy kilka rur.")
                                 : Q16(u"Check node ") + l + Q16(u": it is a receiver and joins several pipes at once."));
    }
    tekst = czesci.join(QStringLiteral("  "));
}

void TekstBilansu(QString& tekst)
{
    double A = 0, B = 0;
    int ile = 0;
    for (const TWezelRV& w : Wezly) {
        if (w.Rodzaj == rwZrodlo) A += std::fabs(w.QWyn);
        else if (CzyOdbiornik(w.Rodzaj)) {
            B += std::fabs(w.QWyn);
            ++ile;
        }
    }
    const QString a = FormatujPrzeplywRzeczywisty(3, A), b = FormatujPrzeplywRzeczywisty(3, B);
    tekst = CzyPolskiRV() ? Q16(u"Bilans: źródła ") + a + Q16(u" = odbiorniki ") + b + Q16(u" (") + QString::number(ile) + Q16(u" szt.)")
                          : Q16(u"Balance: sources ") + a + Q16(u" = receivers ") + b + Q16(u" (") + QString::number(ile) + Q16(u" pcs)");
}

bool CzySaCzynneTryskacze()
{
    for (int i = 0; i < Wezly.size(); ++i)
        if (CzyCzynnyTryskacz(i)) return true;
    return false;
}

}  // namespace network
