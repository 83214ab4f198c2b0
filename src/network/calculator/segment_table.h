#pragma once
// The table of remembered segments of the pipe calculator, without widgets:
// the unit factors of its fields and cells, the column headers by language,
// unit system, fluid class and flow kind, the conversion of a row on a unit
// switch, and the semicolon-separated file (UTF-8 with a byte-order mark,
// quoted where a cell holds ";" or a quote; older files in Windows-1250 or
// without quotes read as well).
#include "network/calculator/fluids_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace network {

// IP value = SI value × factor.
namespace jednostki57 {
inline constexpr double kGestosc = 0.0624279605761;       // kg/m³ → lb/ft³
inline constexpr double kLepkosc = 0.6719689751395;       // Pa·s → lb/(ft·s)
inline constexpr double kPrzeplyw = 35.3146667214886;     // m³/h → ft³/h
inline constexpr double kMasa = 2.20462262184878;         // kg → lb
inline constexpr double kDlugosc = 3.28083989501312;      // m → ft
inline constexpr double kPredkosc = 3.28083989501312;     // m/s → ft/s
inline constexpr double kPaInH2O = 0.00401463075975562;   // Pa → inH₂O
inline constexpr double kJednostkowy = 0.00401463075975562 * 30.48;   // Pa/m → inH₂O/100 ft
inline constexpr double kMmIn = 1 / 25.4;                 // mm → in
inline constexpr double kBar = 14.503773800722;           // bar → psi
inline constexpr double kPole = 10.7639104167097;         // m² → ft²
inline constexpr double kCaleNaMetr = 39.3700787401575;   // m → in
inline constexpr double kGpm = 4.4028675393;              // m³/h → GPM
inline constexpr double kLsNaM3h = 0.27777777777777777778;   // m³/h → l/s
inline constexpr double kGrawitacyjny = kGpm / kLsNaM3h;  // l/s → GPM
}  // namespace jednostki57

// Fluid class of the captions, hints and table headers.
enum class KlasaPlynu57 { Ciecz, GazUzytkownika, Para, GazTabeli };
// The class of fluid index `k` (0 = the user's fluid, a gas when `gazUzytkownika`).
KlasaPlynu57 KlasaPlynu(int k, bool gazUzytkownika);

// Columns of the table: 0 (always empty) and the 26 data columns.
inline constexpr int KolumnyTabeli57 = 27;
// One table row: KolumnyTabeli57 cells (shorter rows read as blank cells).
using TWierszTabeli57 = QStringList;

// Lenient number reading of the calculator's fields: trimmed; "," and "." are
// both the decimal separator; blank or unreadable text gives `domyslna`.
double CzytajLiczbe57(const QString& tekst, double domyslna);

// Header row (27 texts, column 0 empty) for the window's current state.
QStringList NaglowkiTabeli57(bool polski, bool ip, KlasaPlynu57 klasa, bool grawitacja);

// Column 3 of a row stored under gravity flow.
QString TekstGrawitacyjny57(bool polski);

// Converts the numbers of a stored row from one unit system to the other, each
// row by its own kind: a gravity row (column 3 "Grawitacyjny"/"Gravity") has
// its gravity flow in column 7, the wetted perimeter in 22 and Dh in 23; a row
// whose fluid (column 2) is one of the table's steams has a mass flow in 7.
// Non-blank cells are read leniently and written as plain numbers; the columns
// of names, Rs, ε, ζ (or filling), slope, Z, Re and λ keep their texts.
void PrzeliczWiersz57(TWierszTabeli57& wiersz, bool zIP, bool doIP, const TBazaPlynow57& plyny);

// True when columns 1..26 of the row are all blank after trimming.
bool PustyWiersz57(const TWierszTabeli57& wiersz);
// The lowest row from 1 on with a non-blank cell in columns 1..26; 0 for none.
int OstatniWierszDanych57(const QList<TWierszTabeli57>& wiersze);

// The file of the table: one line per row (row 0 first), cells 1..26 joined by
// ";", CR LF after every line, UTF-8 after a byte-order mark.
QByteArray ZapiszCsvTabeli57(const QList<TWierszTabeli57>& wiersze);
// The lines of a file as fields (a field in quotes without them, inner doubled
// quotes single). A byte-order mark decides the encoding, else UTF-8 when the
// bytes are valid UTF-8, else Windows-1250.
QList<QStringList> CzytajCsvTabeli57(QByteArrayView bajty);

}  // namespace network
