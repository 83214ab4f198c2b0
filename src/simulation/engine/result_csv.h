#pragma once
// The CSV table of one result chart: UTF-8 with a byte-order mark, CR LF line
// ends, ";" between cells, a header of the time cell and one cell per series,
// then one line per point of the longest series with the time (a date and time
// on date axes, else "%.6f") and each series' value ("%.6f", the program's
// decimal comma), empty where a series has no point at that time.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace simulation {

// The series of one chart as the writer reads them; x values increase within a series.
class SerieWykresuCSV {
public:
    virtual ~SerieWykresuCSV() = default;
    virtual int liczbaSerii() const = 0;
    virtual std::int64_t liczbaPunktow(int seria) const = 0;
    virtual double x(int seria, std::int64_t i) const = 0;
    virtual double y(int seria, std::int64_t i) const = 0;
    virtual QString tytul(int seria) const = 0;
    // The x values are date-axis days (since 30.12.1899).
    virtual bool xDaty() const = 0;
};

// The header cell of series `indeks` (0-based): its entry of `tytuly` when that
// is not blank, else the series' own title trimmed, else "Series" + (indeks + 1).
QString TytulKolumnyCSV48(int indeks, const QStringList* tytuly, const SerieWykresuCSV& wykres);

// The whole file's bytes; empty when the chart has no series.
QByteArray TrescCSV48(const SerieWykresuCSV& wykres, const QString& pierwszaKomorka, const QStringList* tytuly);

// Writes the table to `plik` through a save file. A link found under that name
// is removed first and never followed; false with `blad` set when the link
// cannot be removed or the file cannot be written. Nothing is written (true)
// when the chart has no series.
bool EksportujWykresCSV48(const SerieWykresuCSV* wykres, const QString& plik, const QString& pierwszaKomorka,
                          const QStringList* tytuly, QString* blad = nullptr);

}  // namespace simulation
