// Layered element conduction: cells per layer by thickness, a Crank–Nicolson
// step on the node grid, solved by the Thomas algorithm.
#include "simulation/engine/conduction.h"

#include <cmath>

namespace simulation {

namespace {

constexpr int kMaksWezlow = 64;  // grids up to this size are built on the stack

// Thomas algorithm into x (the work arrays cp, dp hold n entries).
void Thomas(const double* a, const double* b, const double* c, const double* d, int n, double* cp, double* dp,
            double* x)
{
    if (n <= 0) return;
    double m = b[0];
    if (std::abs(m) < 1e-20) m = 1e-20;
    cp[0] = n > 1 ? c[0] / m : 0.0;
    dp[0] = d[0] / m;
    for (int i = 1; i < n; ++i) {
        m = b[i] - a[i] * cp[i - 1];
        if (std::abs(m) < 1e-20) m = 1e-20;
        cp[i] = i < n - 1 ? c[i] / m : 0.0;
        dp[i] = (d[i] - a[i] * dp[i - 1]) / m;
    }
    x[n - 1] = dp[n - 1];
    for (int i = n - 2; i >= 0; --i) x[i] = dp[i] - cp[i] * x[i + 1];
}

// Cells per usable layer into `n` (L entries); false when no grid can be built.
struct Warstwa {
    double d, lambda, C;
};
bool Podziel(const std::array<TWallLayer, 5>& layers, int nodes, Warstwa* w, int* n, int& L, double& D)
{
    L = 0;
    D = 0;
    if (nodes <= 1) return false;
    for (const TWallLayer& l : layers) {
        if (!(l.Enabled && l.d > 0)) continue;
        w[L++] = {l.d, l.lambda, l.ro * l.c};
        D += l.d;
    }
    if (L == 0 || !(D > 0)) return false;
    const int M = nodes - 1;
    if (M < L) return false;
    const int E = M < 2 * L ? 1 : 2;
    const int R = std::max(0, M - E * L);
    int suma = 0;
    int najgrubsza = 0;
    for (int i = 0; i < L; ++i) {
        // Halves go to the even count (the default rounding mode).
        n[i] = std::max(1, E + int(std::nearbyint(R * w[i].d / D)));
        suma += n[i];
        if (w[i].d > w[najgrubsza].d) najgrubsza = i;
    }
    if (suma != M) n[najgrubsza] = std::max(1, n[najgrubsza] + (M - suma));
    return true;
}

}  // namespace

std::vector<int> KomorkiWarstw48(const std::array<TWallLayer, 5>& layers, int nodes)
{
    Warstwa w[5];
    int n[5];
    int L = 0;
    double D = 0;
    if (!Podziel(layers, nodes, w, n, L, D)) return {};
    return std::vector<int>(n, n + L);
}

double KrokPrzegrody48(const std::array<TWallLayer, 5>& layers, std::span<double> nodes, double alpha_e,
                       double alpha_i, double A, double dt, double T_out, double T_in)
{
    const int N = int(nodes.size());
    if (N <= 1 || !(dt > 0)) return 0;
    Warstwa w[5];
    int n[5];
    int L = 0;
    double D = 0;
    if (!Podziel(layers, N, w, n, L, D)) return 0;

    std::vector<double> sterta;
    double stos[7 * kMaksWezlow];
    double* buf = stos;
    if (N > kMaksWezlow) {
        sterta.resize(std::size_t(7) * std::size_t(N));
        buf = sterta.data();
    }
    double* x = buf;            // node positions [m]
    double* lam = buf + N;      // cell conductivities, cells 0..N−2
    double* C = buf + 2 * N;    // cell volumetric capacities
    double* a = buf + 3 * N;    // lower
    double* b = buf + 4 * N;    // diagonal
    double* c = buf + 5 * N;    // upper
    double* d = buf + 6 * N;    // right-hand side

    // Grid: each layer's cells in order; a layer list longer than the grid is cut
    // at the last node, a shorter one (not produced by the division) keeps the
    // last layer's properties.
    x[0] = 0;
    int j = 0;
    for (int i = 0; i < L && j < N - 1; ++i) {
        const double dx = w[i].d / n[i];
        for (int q = 0; q < n[i] && j < N - 1; ++q) {
            lam[j] = w[i].lambda;
            C[j] = w[i].C;
            x[j + 1] = x[j] + dx;
            ++j;
        }
    }
    for (; j < N - 1; ++j) {
        lam[j] = w[L - 1].lambda;
        C[j] = w[L - 1].C;
        x[j + 1] = x[j];
    }
    x[N - 1] = D;
    for (int q = 0; q < N - 1; ++q)
        if (!(C[q] > 0)) C[q] = 1e-12;
    auto odl = [](double v) { return v > 0 ? v : 1e-9; };

    const double* T = nodes.data();
    {
        const double dl = odl(x[1] - x[0]);
        const double K = dl * C[0] / 2;
        const double aa = dt * (lam[0] / dl) / K;
        const double bb = dt * alpha_e / K;
        a[0] = 0;
        b[0] = 1 + (aa + bb) / 2;
        c[0] = -aa / 2;
        d[0] = (1 - (aa + bb) / 2) * T[0] + (aa / 2) * T[1] + bb * T_out;
    }
    for (int q = 1; q < N - 1; ++q) {
        const double dw = odl(x[q] - x[q - 1]);
        const double de = odl(x[q + 1] - x[q]);
        const double K = (dw * C[q - 1] + de * C[q]) / 2;
        const double aw = dt * (lam[q - 1] / dw) / K;
        const double ae = dt * (lam[q] / de) / K;
        a[q] = -aw / 2;
        b[q] = 1 + (aw + ae) / 2;
        c[q] = -ae / 2;
        d[q] = (1 - (aw + ae) / 2) * T[q] + (aw / 2) * T[q - 1] + (ae / 2) * T[q + 1];
    }
    {
        const int q = N - 1;
        const double dl = odl(x[q] - x[q - 1]);
        const double K = dl * C[q - 1] / 2;
        const double aa = dt * (lam[q - 1] / dl) / K;
        const double bb = dt * alpha_i / K;
        a[q] = -aa / 2;
        b[q] = 1 + (aa + bb) / 2;
        c[q] = 0;
        d[q] = (1 - (aa + bb) / 2) * T[q] + (aa / 2) * T[q - 1] + bb * T_in;
    }
    const double stary = T[N - 1];
    // The solve reuses the grid arrays as its work space: x and lam are no longer needed.
    Thomas(a, b, c, d, N, x, lam, nodes.data());
    return ((nodes[std::size_t(N - 1)] + stary) / 2 - T_in) * alpha_i * A;
}

std::vector<double> RozwiazTrojdiagonalny48(std::span<const double> lower, std::span<const double> diag,
                                            std::span<const double> upper, std::span<const double> rhs, int n)
{
    if (n <= 0) return {};
    const std::size_t rozmiar = static_cast<std::size_t>(n);
    std::vector<double> x(rozmiar), cp(rozmiar), dp(rozmiar);
    Thomas(lower.data(), diag.data(), upper.data(), rhs.data(), n, cp.data(), dp.data(), x.data());
    return x;
}

}  // namespace simulation
