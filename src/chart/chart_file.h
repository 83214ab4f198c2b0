#pragma once
// The chart project file (.vyc): the 15368-byte image of the chart record
// (points, processes, direction lines, pressure; numbers little-endian,
// ShortStrings as a length byte and Windows-1250 bytes, pads zero), optionally
// followed by a UTF-8 text trailer with the drawing elements, comfort zones,
// climate-map choice and pictures, closed by "VYCEND!!" and the trailer's start
// offset. Files of the older 10968-byte record are read too.
#include "chart/chart_document.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

inline constexpr int RozmiarRekorduWykresu = 15368;
inline constexpr int RozmiarRekorduWykresuStarego = 10968;

// One point as the 256-byte record the chart file and the point library share,
// written into / read from `bajty` at byte offset `offset` (the caller sizes
// the buffer). The reader clamps the label fields as the chart file's reader does.
inline constexpr int RozmiarRekorduPunktu = 256;
void PiszRekordPunktu(QByteArray& bajty, int offset, const TPunktWykresu& punkt);
void CzytajRekordPunktu(QByteArrayView bajty, int offset, TPunktWykresu& punkt);

// The byte image of a chart record.
QByteArray ObrazRekorduWykresu(const TRekordWykresu& rekord);
// Reads a record image: 15368 bytes or more as the record; 10968 or more as the
// older form, converted: each point keeps its names, properties and both link
// flags and names, its label placement is "_P" and its label fields are 0.
// Label colours, font sizes and offsets beyond what the program writes are
// clamped (chart_document.h). False (record untouched) for fewer bytes or for a
// named point whose T or X is not a finite number.
bool RekordWykresuZObrazu(QByteArrayView bajty, TRekordWykresu& rekord);

// The trailer text of the present elements, zones, map choice and pictures;
// empty when there are no elements, zones and pictures.
QByteArray TekstDodatkowPlikuWykresu();
// Appends the trailer to the file that holds the record image, through a safe
// save of the whole file. False, with the cause in `blad`, when the file is
// missing or cannot be read or written; the file then stays as it was.
bool DopiszDodatkiPlikuWykresu(const QString& sciezka, QString* blad = nullptr);
// Reads the trailer of the file into the elements, zones, map choice and pictures;
// element colours, pen widths and font sizes and zone colours beyond what the
// program writes are clamped (chart_document.h).
void WczytajDodatkiPlikuWykresu(const QString& sciezka);
// The same from the file's bytes.
void WczytajDodatkiZBajtow(const QByteArray& plik);

// The bitmap as PNG in Base64 without line breaks; empty for no bitmap.
QString BitmapaDoBase64(const QImage& bitmapa);
// Decodes a PNG in Base64; a null image for an empty text, no bytes, a broken
// picture or one larger than 16384 px either way.
QImage Base64DoBitmapy(const QString& tekst);

// Saves the chart to `sciezka` with `cisnienie` [Pa] stored as the chart
// pressure and the automatic-airflow link in direction-line slot 20: record and
// trailer go to a temporary file that replaces the old one only when complete.
// False with the reason in `blad` on failure; the old file stays whole.
bool ZapiszPlikWykresu(const QString& sciezka, double cisnienie, QString* blad = nullptr);
// The bytes ZapiszPlikWykresu writes (record and trailer); sets the pressure and
// the link slot of the record as the save does.
QByteArray BajtyPlikuWykresu(double cisnienie);
// IlePunktow, IlePrzemian, IleWspolczynnikow := the leading named slots of
// Wykres (direction lines without slot 20, the automatic-airflow link).
void PoliczZajeteSloty();
// Opens a chart: empties the tables, reads the record and trailer, clears the
// undo history, counts the used slots, restores the link, takes the pressure
// (101325 when not positive) into the settings and recomputes every point.
// False with the reason for a file that cannot be read or is too short (the
// tables are then left as they were).
bool WczytajPlikWykresu(const QString& sciezka, QString* blad = nullptr);
// The same from the file's bytes; the reason (without the path) in `blad`.
bool WczytajWykresZBajtow(const QByteArray& bajty, QString* blad = nullptr);
