#pragma once
// Emission factors of the energy calculator: the built-in factor of each of the
// 18 energy sources, and the carbon intensity of grid electricity by country,
// from a public CSV table cached for 30 days in the user's data folder, with
// the installation's own table as the fallback and 337.93 g/kWh as the default.
#include <QDateTime>
#include <QString>
#include <QVector>

#include "energy/messages.h"

namespace energy {

// Factor [t CO2/kWh] of source list index -1..18 (-1: nothing chosen); 0 outside.
double WskaznikEmisjiPaliwa(int indeks);
inline constexpr int kIndeksSieci = 17;                 // grid electricity
inline constexpr double kDomyslnyWskaznikSieci = 0.00033793;  // t CO2/kWh

// One row of the country table, texts cut to 50, 10, 10 and 20 characters.
struct TWskaznikKraju {
    QString Nazwa;    // country or region
    QString Kod;      // the source's entity code (ISO alpha-3 for countries)
    QString Rok;      // year as text
    QString Wartosc;  // g CO2/kWh as text with a decimal comma
};
inline constexpr int kMaksWskaznikowKrajow = 400;
extern QVector<TWskaznikKraju> WskaznikiKrajow;  // at most 400 rows; empty: no table
extern QString ZrodloWskaznikowCO2;               // where the table came from

// Trimmed, upper case, "_" as blanks, "." removed, double blanks collapsed.
QString NormalizujNazweKraju(const QString& tekst);
// "POL_Poland" / "POL Poland" → ("POL", "Poland"): a three-letter ASCII code,
// a blank as the 4th character and more after it; otherwise no code and the
// trimmed text as the name.
void RozdzielKodKraju(const QString& tekst, QString& kod, QString& nazwa);
// The table from the downloaded CSV (header, then entity, code, year, value with
// "." decimals): each entity keeps its latest year; at most 400 entities, in file
// order. True when a row was stored.
bool ParsujWskaznikiCSV(const QString& tekst);
// The table from the installation's file text: lines with at least three commas,
// name, code, year and the rest as the value ("." as ","), untrimmed, at most 400.
bool WczytajPlikWskaznikowCO2(const QString& tekst);
// The country's row by its code, else by its normalised name.
bool ZnajdzWskaznikKraju(const QString& kraj, QString& wartosc, QString& rok);

// The cache file "co2_owid.csv" in the user's data folder (created).
QString PlikWskaznikowCO2();
// The CSV endpoint: the setting "AdresWskaznikowCO2" (https only) + the fixed
// path and query; empty when the setting is not an https address.
QString AdresWskaznikowCO2();
void UstawAdresWskaznikowCO2(const QString& adres);
// Loads the country table: a cache younger than 30 days (by its last-write time,
// against `teraz`), else the download (written to the cache), else the
// installation's calc/co2.txt. True when the table has rows.
bool WczytajWskaznikiCO2(const TTekstJezyka& tekst, const QDateTime& teraz = QDateTime::currentDateTime());

// The factor field's text for source `indeks` and the country text: the
// country's stored value for grid electricity (else 337,93), the table value in
// g/kWh otherwise. Empty (field left alone) outside -1..18.
QString TekstWskaznikaCO2(int indeks, const QString& kraj);

// The info line under the emission group: caption and hint.
struct TInfoCO2 {
    QString Tekst;
    QString Podpowiedz;
};
TInfoCO2 InfoCO2(const QString& kraj, const TTekstJezyka& tekst);

}  // namespace energy
