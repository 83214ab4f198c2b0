#pragma once
// The climate year of the local climate package for a balance run: a country
// folder's city file, two header lines and 8760 scrambled hour lines, read into
// the run's copy of the calculator's state.
#include <QByteArray>
#include <QString>

#include "energy/calculator_state.h"

namespace energy {

// Reads the package file `sciezka` into the run's copy `d`, the key being the
// country field's text (d.Okno.ComboBox6):
// the chart's hours := 8760; every record's number, date, t [°C], RH [%],
// x [kg/kg] and schedule airflows [m³/h, cfm in IP] zeroed (the pressure kept,
// the hourly-pressure flag cleared); the week table rebuilt from the window's
// schedule fields. A missing file: message line 822 among the run's messages,
// false. A file that cannot be read or is larger than the package cap raises
// EBladObliczen("EInOutError"); then as WczytajPakietKlimatuZDanych.
bool WczytajPakietKlimatu(TDaneKalkulatora& d, const QString& sciezka, const TTekstJezyka& tekst);

// The same on a file's bytes: the preparation above, then hour i = 1..8760 from
// data line i: month, day, hour and RH whole numbers, t and x numbers with "."
// decimals, number i and the week-table entry i mod 168; the year is then
// IleGodzinKlimatu 8760 under "City, Country". A token that is not a number,
// a line of fewer than six tokens or a file of fewer than 8760 data lines
// raises EBladObliczen("EConvertError") and leaves no year (hour count 0, no
// place); a line without x stores x = 0.
void WczytajPakietKlimatuZDanych(TDaneKalkulatora& d, const QByteArray& dane);

}  // namespace energy
