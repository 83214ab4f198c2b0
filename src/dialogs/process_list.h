#pragma once
// Computations of the process list: each process row's total and sensible heat,
// moisture and airflow (SI or IP, volume or mass), the fixed-width text export of
// the list with the defined points, and deleting a process with the records that
// refer to it.
//
// Units: ṁ [kg/s] = V/3600 · ρ_start (humid-air density of the start point),
// V [m³/h], heat [kW] (IP Btu/h), moisture [kg/h] (IP lb/h); the sensible heat
// is ṁ·Δt [K] with no specific-heat factor.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace dialogs {

// The texts of one row of the list, as its eight columns show them.
struct TWierszPrzemiany {
    QString nazwa, punkt1, punkt2;
    bool rysuj = false;
    QString qt, qs, w, v;  // total heat, sensible heat, moisture, airflow column
};

// Row of process i (1..IlePrzemian). Start and end points are found by name;
// when either is missing the three result columns stay empty. `masa`: the last
// column shows the mass flow V·ρ_start instead of the volume.
TWierszPrzemiany WierszPrzemiany(int i, bool ip, bool masa);

// `tekst` padded with blanks to `szerokosc` + 1 characters; a text of the width
// or longer is returned unchanged.
QString UzupelnijSpacjami(const QString& tekst, int szerokosc);

// The export's lines: the head (with the main window's caption `tytul` and the
// pressure p [Pa]), the two fixed header lines, one line per row, then the first
// 10·IlePunktow texts of the point tree `drzewo` (its nodes in order) with an
// empty line after every tenth.
QStringList LinieEksportuPrzemian(const QString& tytul, double p, const QList<TWierszPrzemiany>& wiersze,
                                  const QStringList& drzewo);
// The point tree's node texts in order: each point, then its property lines.
QStringList TekstyDrzewaPunktow();

// Draws process n (1..IlePrzemian) as a straight segment between its two points
// on the chart image `obraz` in `kolor`, placed as the current view places them;
// nothing when the process is not drawn or a point is missing.
void ZaznaczPrzemianeNaWykresie(QImage& obraz, int n, QColor kolor);

// Deletes process k (1..IlePrzemian): ends the automatic-airflow link that names
// it, unbinds the points placed on it (they keep their place), then removes the
// slot with its colour and selection flag. Nothing for k out of range.
void UsunPrzemianeZListy(int k);

}  // namespace dialogs
