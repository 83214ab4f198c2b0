#pragma once
// Design guides of the nine installation kinds as static HTML pages, Polish or
// English: an illustration of the kind's key design point, a chart of its
// recommended velocities, design rules with criteria, common mistakes and a
// worked example, balancing and control, and a disclaimer. The editor's
// manual (editor_manual.h) reuses the blocks for its per-kind chapters.
// Every text is fixed and carries only its own markup, so nothing is escaped.
#include <QString>

namespace network {

// The CSS of the guide pages and of the manual.
QString StylPoradnika();
// The kind's fixed SVG illustration (its labels are Polish in both languages).
QString IlustracjaRodzaju(int rodzaj);

// The velocity chart's geometry for four limits [m/s]: the axis maximum
// (1.15 × the larger maximum, at least 1) and each limit's x in pixels.
struct TGeometriaWykresuPredkosci {
    double osMaks = 1;
    int xSiecMin = 0, xSiecMax = 0, xPodMin = 0, xPodMax = 0;
    int SzerokoscSieci() const;   // at least 4 px
    int SzerokoscPodejsc() const;  // at least 4 px
};
TGeometriaWykresuPredkosci GeometriaWykresuPredkosci(double sieciMin, double sieciMax, double podejsciaMin,
                                                     double podejsciaMax);
// x(v) = 70 + v × 520 / axis maximum, rounded to a whole pixel, halves to even.
int XPredkosci(double v, double osMaks);
QString WykresPredkosciSVG(int rodzaj, bool polski);
QString WykresPredkosciSVG(double sieciMin, double sieciMax, double podejsciaMin, double podejsciaMax, bool polski);

QString ZasadyProjektowaniaHTML(int rodzaj, bool polski);
QString RegulacjaHTML(int rodzaj, bool polski);
QString BudujPoradnikHTML(int rodzaj, bool polski);

// The page's file name in a folder: "poradnik_<word>_<pl|en>.html".
QString SciezkaPoradnika(int rodzaj, bool polski, const QString& folder);
// Writes the page (UTF-8 with BOM, one line + CR LF) and returns its full
// path; empty on any failure. The folder is not created.
QString ZapiszPoradnik(int rodzaj, bool polski, const QString& folder);

// Writes `strona` as one line + CR LF in UTF-8 with BOM to `sciezka`; the
// path, or empty on any failure.
QString ZapiszStroneHTML(const QString& sciezka, const QString& strona);

}  // namespace network
