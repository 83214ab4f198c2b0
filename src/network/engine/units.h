#pragma once
// Display units and number text of the network engine. A fluid counts as a gas
// when its density is below 100 kg/m³ or a normal density is given; gas
// pressures show in Pa (paired unit kPa), liquid pressures in kPa (paired bar).
// Gas flows may be entered at normal (0 °C, 101325 Pa, "Nm³/h") or standard
// (15 °C, 101325 Pa, "Sm³/h") conditions and convert to the actual flow in the
// pipe. Reads the settings of the model (model.h).
#include <QString>

namespace network {

// Number text: "." and "," both read as the decimal separator, blanks around
// ignored; the default when the text is no number.
double CzytajLiczbeRV(const QString& tekst, double domyslna);
// Fixed notation with `miejsc` decimals, at most 12 significant digits, decimal comma.
QString FormatujLiczbeRV(int miejsc, double wartosc);
// The temperature written before "°C" (or " C") in a fluid name [°C]; false with 20 when none.
bool TemperaturaZNazwyPlynu(const QString& nazwa, double& temperatura);

// Fluid kind and pressure units.
bool CzyGaz();
QString JednostkaCisnienia();                 // "Pa" or "kPa"
double PaNaJednostke(double pa);
double JednostkaNaPa(double wartosc);
QString JednostkaCisnieniaDruga();            // "kPa" or "bar"
double PaNaJednostkeDruga(double pa);
double JednostkaDrugaNaPa(double wartosc);
QString FormatujCisnienie(double pa);         // gas: Pa, 0 decimals; liquid: kPa, 2 decimals
QString OpisPolaStraty(int typStraty);

// Gas conditions and flows.
double CisnienieBezwzgledne(double nadcisnieniePa);     // [Pa], at least 1000
double GestoscGazuRobocza(double tC, double nadcisnieniePa, double gestoscNormalna);   // [kg/m³]
double CisnienieParyNasyconej(double tC);               // [Pa]
bool CzyPrzeplywWWarunkachOdniesienia();
int LiczbaKolumnPrzeplywuOdniesienia();
double WspolczynnikPrzeplywuRzeczywistego();
double PrzeplywRzeczywisty(double qOdniesienia);        // [m³/h]
double PrzeplywOdniesiony(double qRzeczywisty);         // [m³/h at reference conditions]
QString JednostkaPrzeplywuGazu();
QString JednostkaPrzeplywuRzeczywistego();
QString SymbolPrzeplywu();
QString OpisWarunkowOdniesienia(int tryb);
QString FormatujPrzeplywOdniesiony(int d, double q);
QString FormatujPrzeplywRzeczywisty(int d, double q);
QString FormatujPrzeplywOdniesionyZSymbolem(int d, double q);
QString FormatujPrzeplywRzeczywistyZSymbolem(int d, double q);

}  // namespace network
