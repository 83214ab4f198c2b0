#pragma once
// The chart project commands without their dialogs: new chart, open, save and
// save as of a .vyc file, the chart picture as a bitmap with its caption lines,
// the print fit, the point-list export and the recompute of every point after a
// pressure change. Each routine takes the path the window's dialog chose.
#include <QPageLayout>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QStandardItemModel;

// Recomputes H, Ro, RH, Pp, Pg, TR, TM of points 1..IlePunktow from their
// X [kg/kg], T [°C] and CisnienieBarometryczne [Pa]; names, links and labels stay.
void PrzeliczPunktyWykresu();

// The document part of the new-chart command: no file, empty tables (points,
// processes, direction lines, mixings, elements, zones, pictures), drawing tool
// ended, no picked element or zone, empty undo history, the zone list refilled,
// " - noname.vyc", no airflow link, unchanged chart, no manual axis range,
// airflow given as volume.
void NowyWykresProjektu();

// Open: empties the tables, reads the record (the older 10968-byte form as a
// fallback) and its trailer, counts the used slots, takes the file's pressure
// (101325 Pa when it is not a finite number above 0), recomputes every point,
// sets the axis up-downs to their working ranges and, unless the view range is
// manual, widens them to the points; restores the airflow link and shows the
// pressure. PlikWykresu and TytulPliku name the file only after a successful
// read. False with the reason in `blad` when the file cannot be read as a chart:
// the point, process and direction-line slots, the mixing count and the
// pictures then stay empty and the chart is unnamed (" - noname.vyc"); drawing
// elements, zones and the undo history are left as they were.
bool OtworzWykresProjektu(const QString& sciezka, QString* blad = nullptr);

// Save (`jako` false) and Save as (`jako` true) of the chart to `sciezka` with
// the pressure text of the settings (decimal comma) [Pa]; Save stores exactly 0
// as 101300 Pa, Save as stores it unchanged. A text that is not a number stops
// before anything is written. The file is replaced only when complete; on
// success PlikWykresu and TytulPliku name it and WykresZmieniony is cleared. On
// failure the reason is in `blad`, the old file is whole and the chart stays
// changed.
bool ZapiszWykresProjektu(const QString& sciezka, const QString& tekstCisnienia, bool jako,
                          QString* blad = nullptr);

// Writes the two caption lines of a chart without processes onto the picture in
// a 20-pixel font: `tytul` at `logo` (top-left corner of the logo) and
// "pb = <pressure [hPa]> hPa" 20 px right and 25 px lower.
void DopiszPodpisWykresu(QImage& obraz, QPoint logo, const QString& tytul, double cisnienie);
// The caption's title line (language line 75).
QString TytulPodpisuWykresu();
// Saves the picture as a BMP file through a temporary file; false with the reason.
bool ZapiszObrazBMP(const QImage& obraz, const QString& sciezka, QString* blad = nullptr);
// Writes the picture as a one-page PDF file of the page layout, placed as the
// printer would place it (DopasowanieWydruku at `procent` %), through a
// temporary file; false with the reason. What printing offers without a printer.
bool ZapiszObrazPDF(const QImage& obraz, const QPageLayout& strona, int procent, const QString& sciezka,
                    QString* blad = nullptr);

// Where a picture of size `obraz` is printed on a page of `strona` device units
// at `procent` %: fitted to the page keeping its proportions, then scaled by
// procent/110 (rounded halves to even), at (250, 250). Empty for an empty picture.
QRect DopasowanieWydruku(QSize obraz, QSize strona, int procent);

// Writes the point tree as text: one line per node, each preceded by one tab per
// level below the top, UTF-8, through a temporary file. False with the reason.
bool EksportujDrzewoPunktow(const QStandardItemModel& drzewo, const QString& sciezka, QString* blad = nullptr);
