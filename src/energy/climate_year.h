#pragma once
// The energy calculator's climate year from the public EPW repository: an EPW
// file read by the climate services (climate::CzytajEPW) into the run's year,
// the country and station lists of the repository's pages, the pressure field
// that follows the year, and the loader that the balance calls for the chosen
// station (cache first, else the station's archive downloaded and unpacked into
// the cache).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "energy/calculator_state.h"

namespace energy {

// Absolute links of the chosen region's country pages and of the chosen
// country's station archives; entry i belongs to item i of its picker. Created
// on first use, freed with the window.
extern std::unique_ptr<QStringList> LinkiKrajowEPW21;
extern std::unique_ptr<QStringList> LinkiStacjiEPW21;

// Field n (from 1) of a comma-separated line, blanks trimmed; empty when the
// line has fewer fields. Quotes get no special treatment (climate::PoleEPW).
QString PoleCSV21(const QString& linia, int n);

// Reads an EPW text into the run's climate year (d.Klimat, counts, place,
// elevation [m], mean pressure [Pa], pressure flag); Vs and Vex of the rows are
// kept. Numbers use "." whatever the program's separator. True when 8000 or
// more rows were accepted; with fewer the rows stay loaded and the answer is false.
bool WczytajEPW21(TDaneKalkulatora& d, const QByteArray& dane);
// The same for a file; a missing or unreadable file gives false with the year cleared.
bool WczytajEPW21(TDaneKalkulatora& d, const QString& plik);

// Country picker texts of a region page's links: "/index.html" removed, the
// last path part, "_" as blanks ("…/POL_Poland/index.html" → "POL Poland").
QStringList NazwyKrajowEPW21(const QStringList& linki);

// A country's stations in picker order: raw names (archive name without its
// extension) with their links, ordered by cleaned name, then by link index
// compared as text (keys "cleaned name" + tab + index, case-insensitive collation).
struct TStacjeEPW21 {
    QStringList Nazwy;
    QStringList Linki;
};
TStacjeEPW21 UporzadkujStacjeEPW21(const QStringList& linki);

// What the pressure field shows: taken from the climate year (read-only, the
// mean pressure as text, hint line 2500) or typed by the user (editable, text
// unchanged, hint line 2498).
struct TPoleCisnienia21 {
    bool ZKlimatu = false;
    QString Tekst;       // set only when ZKlimatu
    int Linia = 2498;
    QString Podpowiedz;
};
// `srednie` [Pa]; SI shows whole Pa, IP in.Hg to 2 decimals (halves to even).
TPoleCisnienia21 PoleCisnienia21(bool cisnienieZKlimatu, bool repozytorium, double srednie, bool ip,
                                 const TTekstJezyka& tekst);

// The station's EPW year for the balance (on the run's copy): the cached file
// FolderEPW + name + ".epw" without network access, else the archive link
// downloaded into the cache, its EPW entry unpacked and the archive deleted.
// On success the copy's pressure field follows the year. False after its box
// among the run's messages (lines 2452, 2453, 2422, 2423, 2424).
bool PobierzEPWDlaLokalizacji21(TDaneKalkulatora& d, const TTekstJezyka& tekst);

}  // namespace energy
