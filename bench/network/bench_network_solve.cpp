// The whole network solve and one nodal Newton solve at the final sizes over a
// looped water network of 1,000 nodes: a 40 × 25 grid of 20 m pipes fed at one
// corner, with receivers along the far edge whose flows grow away from the
// source side (so that every pipe keeps a through-flow), hot water at 80 °C, in
// known-receivers mode, every Re above 4000; also a 10 × 10 grid of the same
// kind. Counters newton_it: Newton iterations of the solve; min_re: the
// smallest Re of the network. When the peer hydraulic solver is built beside
// this program (see CMakeLists.txt), the same network is written as its input
// file (demands = receiver flows, a reservoir at the solved source head,
// Darcy–Weisbach with our roughness and last minor-loss coefficients, accuracy
// 1e-6) and solved there in the same run: counters peer_us (its time per solve
// [µs]), peer_it (its iterations), x_peer (our nodal solve's time / the peer's), dq_pct (largest flow
// deviation [% of the flow]), dh_pct (largest head deviation [% of the head
// loss from the source]) and dlam_pct (largest difference [%] between the
// peer's explicit friction factor, Swamee–Jain, and our Colebrook–White at our
// solution's Re: the part of the deviation that is the formulas', not the
// solvers'). The deviations are also measured against a second input whose pipe
// roughnesses and minor-loss coefficients are matched, pipe by pipe, to our
// friction factor and gravity at our solved flows (dq_match_pct, dh_match_pct;
// unmatched counts pipes no roughness could match): there both describe the
// same losses, so what remains is the solvers' own difference.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "network/engine/calculation_context.h"
#include "network/engine/losses.h"
#include "network/engine/model.h"
#include "network/engine/network_solve.h"
#include "network/engine/sizing.h"
#include "network/engine/solver.h"

#ifdef VY_PEER_EPANET
extern "C" {
#include "epanet2_2.h"
}
#endif

using namespace network;

namespace {

int kSzer = 40, kDl = 25;   // grid size, set per run from the benchmark's arguments
constexpr double kKrok = 20, kOdbiornik = 20.0;  // [m], mean flow per receiver [m³/h]
constexpr double kZasilanie = 1e6;               // source pressure [Pa]

int Nr(int x, int y) { return y * kSzer + x; }

void Siatka()
{
    Model = TModelRV{};
    TrwaBalansowanie = false;
    GestoscPlynu = 971.8;     // water at 80 °C
    LepkoscPlynu = 0.000355;
    for (int y = 0; y < kDl; ++y)
        for (int x = 0; x < kSzer; ++x) {
            TWezelRV w;
            w.X = x * kKrok;
            w.Y = y * kKrok;
            if (y == kDl - 1) {
                w.Rodzaj = rwOdplyw;
                w.RolaReczna = true;
                w.Przeplyw = kOdbiornik * 2 * (x + 1) / (kSzer + 1);
            }
            Wezly.append(w);
        }
    Wezly[0].Rodzaj = rwZrodlo;
    for (int y = 0; y < kDl; ++y)
        for (int x = 0; x < kSzer; ++x) {
            TOdcinekRV o;
            o.W1 = Nr(x, y);
            if (x + 1 < kSzer) {
                o.W2 = Nr(x + 1, y);
                Odcinki.append(o);
            }
            if (y + 1 < kDl) {
                o.W2 = Nr(x, y + 1);
                Odcinki.append(o);
            }
        }
    CisnienieZasilaniaTryskaczy = kZasilanie;
}

// The record as the solve sets it up, at the final sizes, flows starting at 1 l/s
// in the final directions.
void KontekstKoncowy(KontekstObliczen& k)
{
    k = KontekstObliczen{};
    DopasujKontekst(k);
    const double rg = GestoscPlynu * GrawitacjaRV;
    k.n = 0;
    for (int i = 0; i < k.N; ++i) {
        const TWezelRV& w = Wezly[i];
        k.Staly[i] = w.Rodzaj == rwZrodlo;
        k.H[i] = k.Staly[i] ? kZasilanie / rg + w.Z : w.Z;
        k.WyplywStaly[i] = w.Rodzaj == rwOdplyw ? w.Przeplyw / 3600 : 0;
        k.IndeksWolny[i] = k.Staly[i] ? -1 : k.n++;
    }
    for (int s = 0; s < k.S; ++s) k.q[s] = Odcinki[s].Kier1do2 ? 0.001 : -0.001;
}

void BM_PoliczSiec(benchmark::State& state)
{
    kSzer = static_cast<int>(state.range(0));
    kDl = static_cast<int>(state.range(1));
    int iteracje = 0;
    for (auto _ : state) {
        Siatka();
        if (!PoliczSiec()) state.SkipWithError(KomunikatObliczen.toStdString().c_str());
        iteracje = LiczbaIteracji;
    }
    state.counters["newton_it"] = iteracje;
}
BENCHMARK(BM_PoliczSiec)->Args({40, 25})->Args({10, 10})->Unit(benchmark::kMillisecond);

#ifdef VY_PEER_EPANET
QString Liczba(double v) { return QString::number(v, 'g', 12); }

// The peer's gravity (32.2 ft/s²) over ours: its head losses are this much smaller.
constexpr double kPeerG = 32.2 * 0.3048 / GrawitacjaRV;

// Roughness [mm] for which the peer's explicit friction factor (Swamee–Jain)
// equals ours (Colebrook–White) at flow q [m³/s], scaled by the peer's gravity
// so that the head losses match too; -1 when no roughness can give it.
double ChropowatoscDopasowana(const TOdcinekRV& o, double q)
{
    const double re = GestoscPlynu * std::fabs(q) / o.Pole * o.Dh / LepkoscPlynu;
    if (!(re > 4000)) return -1;
    const double lam = LambdaColebrook(o.Dh, ChropowatoscM(), re) * kPeerG;
    const double e = 3.7 * (std::pow(10.0, -0.5 / std::sqrt(lam)) - 5.74 / std::pow(re, 0.9));
    return e >= 0 ? e * o.Dh * 1000 : -1;
}

// The solved network in the peer's input format; false when it cannot be written.
// `dopasuj`: each pipe's roughness and minor-loss coefficient matched to our
// friction and gravity at the solved flows `q` (so that both describe exactly
// the same losses there), and the peer's convergence tightened.
bool ZapiszWejscie(const QString& plik, bool dopasuj = false, const QVector<double>& q = {})
{
    const double rg = GestoscPlynu * GrawitacjaRV;
    QString t = QStringLiteral("[TITLE]\nGrid\n\n[JUNCTIONS]\n");
    for (int i = 1; i < Wezly.size(); ++i)
        t += QStringLiteral("N%1 %2 %3\n").arg(i).arg(Liczba(Wezly[i].Z)).arg(Liczba(Wezly[i].Rodzaj == rwOdplyw ? Wezly[i].Przeplyw : 0));
    t += QStringLiteral("\n[RESERVOIRS]\nN0 %1\n\n[PIPES]\n").arg(Liczba(kZasilanie / rg + Wezly[0].Z));
    for (int s = 0; s < Odcinki.size(); ++s) {
        const TOdcinekRV& o = Odcinki[s];
        double chrop = ChropowatoscM() * 1000, zeta = o.ZetaSuma;
        if (dopasuj) {
            chrop = std::max(ChropowatoscDopasowana(o, q[s]), 0.0);
            zeta *= kPeerG;
        }
        t += QStringLiteral("P%1 N%2 N%3 %4 %5 %6 %7 Open\n")
                 .arg(s)
                 .arg(o.W1)
                 .arg(o.W2)
                 .arg(Liczba(o.Dlug))
                 .arg(Liczba(o.Dh * 1000))
                 .arg(Liczba(chrop))
                 .arg(Liczba(zeta));
    }
    // Viscosity relative to the peer's water at 20 °C (1.1e-5 ft²/s).
    const double nu = LepkoscPlynu / GestoscPlynu / (1.1e-5 * 0.3048 * 0.3048);
    t += QStringLiteral("\n[OPTIONS]\nUnits CMH\nHeadloss D-W\nAccuracy 0.000001\nTrials 200\nViscosity %1\n"
                        "Specific Gravity 1\n%2\n[REPORT]\nStatus No\nSummary No\n\n[END]\n")
             .arg(Liczba(nu))
             .arg(dopasuj ? QStringLiteral("HEADERROR 0.000001\nFLOWCHANGE 0.000001\n") : QString());
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(t.toUtf8());
    return f.commit();
}
#endif

void BM_RozwiazWezlowo(benchmark::State& state)
{
    kSzer = static_cast<int>(state.range(0));
    kDl = static_cast<int>(state.range(1));
    Siatka();
    if (!PoliczSiec()) {
        state.SkipWithError(KomunikatObliczen.toStdString().c_str());
        return;
    }
    for (TOdcinekRV& o : Odcinki) o.DNmm = o.DN;
    const TModelRV rozwiazany = Model;
    KontekstObliczen k;
    int iteracje = 0;
    double nasz = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Model = rozwiazany;
        Wezly.detach();      // the copy the solve would otherwise make on its first write
        Odcinki.detach();
        KontekstKoncowy(k);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!RozwiazWezlowo(k)) state.SkipWithError("no convergence");
        nasz += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        iteracje = LiczbaIteracji;
    }
    state.counters["newton_it"] = iteracje;
    nasz /= std::max<double>(1, state.iterations());
    double minRe = 1e300;
    for (const TOdcinekRV& o : Odcinki) minRe = std::min(minRe, o.Re);
    state.counters["min_re"] = minRe;
#ifdef VY_PEER_EPANET
    // The peer: timed on the input as specified; the deviations on it and on
    // the input whose losses are matched to ours.
    // A folder of this run: the smoke run and the timed run may go at once.
    const QTemporaryDir tymczasowy;
    if (!tymczasowy.isValid()) return;
    const QString katalog = tymczasowy.path(), inp = katalog + QStringLiteral("/vy_bench_grid.inp");
    const QString inpDop = katalog + QStringLiteral("/vy_bench_grid_matched.inp");
    const QString rpt = katalog + QStringLiteral("/vy_bench_grid.rpt");
    if (!ZapiszWejscie(inp) || !ZapiszWejscie(inpDop, true, k.q)) return;
    const double hZr = kZasilanie / (GestoscPlynu * GrawitacjaRV);
    struct Obcy {
        double us = 0, it = 0, dq = 0, dh = 0;
        int blad = 0;
    };
    auto rozwiazObcym = [&](const QString& plik, int powtorzen) {
        Obcy w;
        EN_Project ph = nullptr;
        EN_createproject(&ph);
        if (EN_open(ph, plik.toLocal8Bit().constData(), rpt.toLocal8Bit().constData(), "") > 100) {
            EN_deleteproject(ph);
            w.blad = 1000;
            return w;
        }
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < powtorzen; ++i) w.blad = EN_solveH(ph);
        w.us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / powtorzen;
        EN_getstatistic(ph, EN_ITERATIONS, &w.it);
        if (w.blad <= 100) {
            for (int s = 0; s < Odcinki.size(); ++s) {
                int idx = 0;
                double q = 0;
                EN_getlinkindex(ph, QStringLiteral("P%1").arg(s).toLatin1().constData(), &idx);
                EN_getlinkvalue(ph, idx, EN_FLOW, &q);
                const double nas = k.q[s] * 3600;
                if (std::fabs(nas) > 1e-3) w.dq = std::max(w.dq, std::fabs(q - nas) / std::fabs(nas) * 100);
            }
            for (int i = 1; i < Wezly.size(); ++i) {
                int idx = 0;
                double h = 0;
                EN_getnodeindex(ph, QStringLiteral("N%1").arg(i).toLatin1().constData(), &idx);
                EN_getnodevalue(ph, idx, EN_HEAD, &h);
                const double strata = std::fabs(hZr - k.H[i]);
                if (strata > 1e-6) w.dh = std::max(w.dh, std::fabs(h - k.H[i]) / strata * 100);
            }
        }
        EN_deleteproject(ph);
        return w;
    };
    const Obcy jak = rozwiazObcym(inp, 20), dop = rozwiazObcym(inpDop, 1);
    double dlam = 0;
    int niedopasowane = 0;
    for (int s = 0; s < Odcinki.size(); ++s) {
        const TOdcinekRV& o = Odcinki[s];
        if (!(o.Dh > 0) || !(o.Re > 0)) continue;
        const double x = std::log10(ChropowatoscM() / o.Dh / 3.7 + 5.74 / std::pow(o.Re, 0.9));
        const double sj = 0.25 / (x * x), cw = LambdaColebrook(o.Dh, ChropowatoscM(), o.Re);
        dlam = std::max(dlam, std::fabs(sj - cw) / cw * 100);
        niedopasowane += ChropowatoscDopasowana(o, k.q[s]) < 0;
    }
    state.counters["dlam_pct"] = dlam;
    state.counters["peer_us"] = jak.us;
    state.counters["peer_it"] = jak.it;
    state.counters["x_peer"] = jak.us > 0 ? nasz / jak.us : 0;
    state.counters["dq_pct"] = jak.dq;
    state.counters["dh_pct"] = jak.dh;
    state.counters["peer_err"] = jak.blad;
    state.counters["dq_match_pct"] = dop.dq;
    state.counters["dh_match_pct"] = dop.dh;
    state.counters["match_err"] = dop.blad;
    state.counters["unmatched"] = niedopasowane;
#endif
}
BENCHMARK(BM_RozwiazWezlowo)->Args({40, 25})->Args({10, 10})->Unit(benchmark::kMillisecond);

}  // namespace
