// Reading the loss tables and looking them up. The reader works on the bytes in
// memory so the same code serves the installation's files and any input a test
// or the fuzzer hands it; the lookup holds each coordinate to its axis, so a
// value outside a table gives the edge of the table, never cells beyond it.
#include "calculators/duct/loss_tables.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/numtext.h"
#include "platform/paths.h"

#include <QFile>

#include <algorithm>

namespace duct {

TSiatkaStrat SiatkaStrat;
TSiatkaOdsadzek SiatkaOdsadzek;

namespace {

constexpr int kMaksWartosci = 16;
constexpr int kMaksWierszy = 16;

QString KomunikatTabeli(const QString& plik)
{
    const char* pl = "Nie można odczytać tabeli współczynników strat (brak pliku, pusty wiersz, wartość, która nie "
                     "jest liczbą, albo więcej niż 16 wartości lub wierszy):";
    const char* en = "The loss-coefficient table cannot be read (the file is missing, or it has a blank line, a value "
                     "that is not a number, or more than 16 values or lines):";
    return core::TekstJezyka(LiniaBleduTabeliStrat, QString::fromUtf8(core::CzyPolski() ? pl : en)) +
           QStringLiteral("\r\n") + plik;
}

bool Blad(const QString& plik, QString* blad)
{
    if (blad) *blad = KomunikatTabeli(plik);
    return false;
}

// A table that fails part way is not kept in part: the grid is cleared again.
bool Niewczytana(const QString& plik, QString* blad)
{
    SiatkaStrat = TSiatkaStrat{};
    return Blad(plik, blad);
}

// Straight line through (x1, y1) and (x2, y2) at x; two equal x give y1.
double g(double x1, double y1, double x2, double y2, double x)
{
    if (x2 == x1) return y1;
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

// The built-in offset grid, rows by e/L, columns by diameter.
constexpr double kOdsadzki[14][14] = {
    {0.21, 0.21, 0.20, 0.18, 0.18, 0.17, 0.17, 0.18, 0.17, 0.17, 0.17, 0.17, 0.17, 0.17},
    {0.21, 0.21, 0.20, 0.18, 0.18, 0.17, 0.17, 0.18, 0.17, 0.17, 0.17, 0.17, 0.17, 0.17},
    {0.21, 0.21, 0.20, 0.19, 0.18, 0.17, 0.17, 0.18, 0.17, 0.17, 0.17, 0.17, 0.17, 0.17},
    {0.21, 0.21, 0.20, 0.19, 0.18, 0.17, 0.18, 0.18, 0.17, 0.18, 0.18, 0.18, 0.18, 0.18},
    {0.28, 0.28, 0.26, 0.26, 0.26, 0.26, 0.28, 0.26, 0.26, 0.28, 0.28, 0.28, 0.28, 0.28},
    {0.38, 0.38, 0.35, 0.35, 0.35, 0.36, 0.40, 0.35, 0.36, 0.40, 0.40, 0.40, 0.40, 0.40},
    {0.49, 0.49, 0.44, 0.44, 0.45, 0.47, 0.52, 0.45, 0.47, 0.52, 0.52, 0.52, 0.52, 0.52},
    {0.60, 0.60, 0.53, 0.53, 0.54, 0.59, 0.68, 0.54, 0.59, 0.68, 0.68, 0.68, 0.68, 0.68},
    {0.68, 0.68, 0.63, 0.64, 0.67, 0.74, 0.74, 0.67, 0.74, 0.84, 0.84, 0.84, 0.84, 0.84},
    {0.80, 0.80, 0.77, 0.76, 0.80, 0.85, 0.84, 0.80, 0.87, 1.05, 1.05, 1.05, 1.05, 1.05},
    {0.91, 0.91, 0.92, 0.87, 0.91, 0.94, 0.98, 0.92, 1.05, 1.16, 1.16, 1.16, 1.16, 1.16},
    {1.00, 1.00, 1.06, 0.95, 0.94, 0.98, 1.07, 1.08, 1.16, 1.25, 1.25, 1.25, 1.25, 1.25},
    {1.00, 1.00, 1.06, 0.95, 0.94, 0.98, 1.07, 1.08, 1.16, 1.25, 1.25, 1.25, 1.25, 1.25},
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.07, 1.08, 1.16, 1.25, 1.25, 1.25, 1.25, 1.25},
};
// The 14th e/L has no axis value; it stays 0 and is never bracketed.
constexpr double kOsE[14] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.1, 0};
constexpr double kOsD[14] = {0, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 900, 1000, 1120};

}  // namespace

bool WczytajTabeleStratZDanych(QByteArrayView dane, const QString& plik, QString* blad)
{
    SiatkaStrat = TSiatkaStrat{};
    if (dane.isEmpty()) return Blad(plik, blad);
    qsizetype start = 0;
    int l = 0;
    while (start < dane.size()) {
        qsizetype koniec = dane.indexOf('\n', start);
        if (koniec < 0) koniec = dane.size();
        QByteArrayView linia = dane.sliced(start, koniec - start);
        start = koniec + 1;
        if (linia.endsWith('\r')) linia.chop(1);
        if (linia.isEmpty() || l >= kMaksWierszy) return Niewczytana(plik, blad);
        QString tekst;
        int t = 0;
        for (char znak : linia) {
            if (znak != ',') {
                tekst += QLatin1Char(znak);
                continue;
            }
            double v = 0;
            if (t >= kMaksWartosci || !numtext::TryStrToFloat(tekst.replace(u'.', u','), v, u','))
                return Niewczytana(plik, blad);
            SiatkaStrat.cell[t][l] = v;
            SiatkaStrat.OstatniaKolumna = t;
            ++t;
            tekst.clear();
        }
        SiatkaStrat.OstatniWiersz = l;
        ++l;
    }
    return true;
}

bool WczytajTabeleStrat(const QString& plik, QString* blad)
{
    SiatkaStrat = TSiatkaStrat{};
    const QString sciezka =
        platform::IsPlainFileName(plik) ? platform::InstallationFile(QStringLiteral("calc/") + plik) : QString();
    QFile f(sciezka);
    if (sciezka.isEmpty() || !f.open(QIODevice::ReadOnly)) return Blad(plik, blad);
    const QByteArray dane = f.readAll();
    if (f.error() != QFileDevice::NoError) return Blad(plik, blad);
    return WczytajTabeleStratZDanych(dane, plik, blad);
}

double InterpolujTabele(double p1, double p2)
{
    const TSiatkaStrat& s = SiatkaStrat;
    auto c = [&](int t, int l) { return s.cell[t][l]; };
    if (s.OstatniaKolumna >= 1) p1 = std::clamp(p1, std::min(c(1, 0), c(s.OstatniaKolumna, 0)), std::max(c(1, 0), c(s.OstatniaKolumna, 0)));
    if (s.OstatniWiersz >= 1) p2 = std::clamp(p2, std::min(c(0, 1), c(0, s.OstatniWiersz)), std::max(c(0, 1), c(0, s.OstatniWiersz)));
    int r = 1;
    while (r <= s.OstatniaKolumna && c(r, 0) <= p1) ++r;
    int k = 1;
    while (k <= s.OstatniWiersz && c(0, k) <= p2) ++k;
    const double ya = g(c(r - 1, 0), c(r - 1, k - 1), c(r, 0), c(r, k - 1), p1);
    const double yb = g(c(r - 1, 0), c(r - 1, k), c(r, 0), c(r, k), p1);
    return g(c(0, k - 1), ya, c(0, k), yb, p2);
}

void WypelnijTabeleOdsadzek()
{
    for (int i = 0; i < 14; ++i) {
        SiatkaOdsadzek.osE[i] = kOsE[i];
        SiatkaOdsadzek.osD[i] = kOsD[i];
        for (int j = 0; j < 14; ++j) SiatkaOdsadzek.cell[i][j] = kOdsadzki[i][j];
    }
}

double InterpolujOdsadzke(double eL, double dMm)
{
    const TSiatkaOdsadzek& s = SiatkaOdsadzek;
    int i = 1;
    while (i <= 12 && eL >= s.osE[i]) ++i;
    --i;
    int j = 1;
    while (j <= 12 && dMm >= s.osD[j]) ++j;
    --j;
    double ya = 0, yb = 0;
    if (eL >= s.osE[11]) {
        // The last usable interval ends at 1.1: beyond it the 1.1 row.
        ya = s.cell[11][j];
        yb = s.cell[11][j + 1];
    } else {
        ya = g(s.osE[i], s.cell[i][j], s.osE[i + 1], s.cell[i + 1][j], eL);
        yb = g(s.osE[i], s.cell[i][j + 1], s.osE[i + 1], s.cell[i + 1][j + 1], eL);
    }
    return g(s.osD[j], ya, s.osD[j + 1], yb, dMm);
}

}  // namespace duct
