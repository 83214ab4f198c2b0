#pragma once
// Everything one balance run reads and writes, gathered into one object: the
// window models, the shared values, the hourly arrays and annual totals, the run
// state and the messages. A run works on such a copy, so that the window can run
// it off the UI thread; the copy is written back on the UI thread when it ends.
#include <QList>
#include <array>
#include <cstdint>
#include <vector>

#include "energy/field_input.h"
#include "energy/messages.h"
#include "energy/shared_values.h"
#include "energy/window_model.h"

namespace energy {

// Hourly arrays, indexed by the calendar hour number 1..8760 (slot 0 unused);
// energies in kWh per hour (= kW), CO2 in t, water in kg.
struct TTabeleGodzinowe {
    TTabeleGodzinowe();
    void Wyczysc();

    // Useful energy of the heater HC (with the adiabatic humidifier's reheat),
    // cooler CC, humidifier HA, frost-protection heater AF, reheater DR and fans.
    std::vector<double> EhU, EcU, EmU, EafU, EdrU, EfU;
    // Final energy: useful divided by the seasonal efficiency of the source.
    std::vector<double> EhE, EcE, EmE, EafE, EdrE, EfE;
    // CO2 of each section and in total [t].
    std::vector<double> CO2h, CO2c, CO2m, CO2af, CO2dr, CO2f, CO2;
    std::vector<double> WodaAC;     // water evaporated by the adiabatic cooler [kg]
    std::vector<double> Kondensat;  // condensate of the cooler [kg]
};

// Annual totals [kWh], water and condensate [kg], CO2 [t], TOE [t].
struct TSumyRoczne {
    double EhU = 0, EhE = 0, EafU = 0, EafE = 0, EdrU = 0, EdrE = 0;
    double EcU = 0, EcE = 0, EmU = 0, EmE = 0;
    double EsfU = 0, ErfU = 0, EfE = 0, EsfE = 0, ErfE = 0;
    double Erek = 0;  // heat reclaimed by the heat exchanger
    double Erec = 0;  // heat reclaimed by mixing with recirculated air
    double Woda = 0, Kondensat = 0;
    double CO2h = 0, CO2c = 0, CO2m = 0, CO2f = 0, CO2 = 0, TOE = 0;
};

// Monthly sums of a run: 13 rows (1 useful heat, 2 final heat, 3 useful cooling,
// 4 final cooling, 5 useful humidification, 6 final humidification, 7 useful fan
// energy, 8 final fan energy, 9 CO2 total, 10 CO2 of heating, 11 of cooling, 12 of
// humidification, 13 of fans) by month; row k, month m at [k - 1][m - 1]; kWh, t.
using TBilansMiesieczny = std::array<std::array<double, 12>, 13>;

// Air state at the ten points along the unit (0 outdoor air .. 9 supply air) by
// the selected hour's index i = 1..8760 (slot 0 unused): series k at [k][i].
inline constexpr int kPunktowStanu = 10;
using TSeriaStanow = std::array<std::vector<double>, kPunktowStanu>;
// Ten series of 8760 zeros.
inline TSeriaStanow SeriaStanowZerowa()
{
    TSeriaStanow s;
    for (std::vector<double>& v : s) v.assign(kGodzinRoku + 1, 0.0);
    return s;
}

// One point of a pie chart: its legend text, colour (0xRRGGBB) and value (SI).
struct TPunktKolowy {
    QString Etykieta;
    std::uint32_t Kolor = 0;
    double Wartosc = 0;
};
using TSeriaKolowa = QList<TPunktKolowy>;
// The four pies: useful energy, final energy, CO2 and costs.
using TWykresyKolowe = std::array<TSeriaKolowa, 4>;

// Inputs of a run, converted to SI (fractions where the field holds percent).
struct TDaneWejsciowe {
    double pb = 0;                 // barometric pressure [Pa]
    double r = 0;                  // recirculation share
    double tsc = 0, tis = 0, fiW = 0, tiw = 0, fiS = 0;
    double etaSF = 0, etaEXF = 0;  // fan efficiencies
    double dps = 0, dpex = 0;      // fan pressures [Pa]
    double teh = 0, tccs = 0, tac = 0, tdr = 0;
    double XdrGkg = 0;             // target humidity ratio [g/kg]
    double etaA = 0;               // adiabatic cooler efficiency [%]
    double Ch = 0, Cc = 0, Cm = 0, Cfan = 0, Caf = 0, Cdr = 0;  // prices per kWh
    double CH2O = 0;               // price of water per m³
    double etaH = 0, etaC = 0, etaM = 0, etaF = 0, etaAF = 0, etaDR = 0;
    double fh = 0, fc = 0, fhum = 0, ff = 0, faf = 0, fdr = 0;  // t CO2 per kWh
    double VsNom = 0, VexNom = 0;  // nominal fan flows [m³/h]
    // Airflows of the last computed hour [m³/h].
    double VsOstatni = 0, VexOstatni = 0;
};

struct TDaneKalkulatora {
    TForm21Model Okno;
    TFormKrzywejModel Okno41{TFormKrzywejModel::Rodzaj::Grzewcza};
    TFormKrzywejModel Okno42{TFormKrzywejModel::Rodzaj::Chlodnicza};
    bool IP = false;  // unit system of the main window at the start of the run

    std::vector<TGodzinaKlimatu21> Klimat = std::vector<TGodzinaKlimatu21>(kGodzinRoku + 1);
    int IleGodzinKlimatu = 0;
    bool KlimatWczytany = false;
    bool CisnienieZKlimatu = false;
    int IleGodzinWykresu = kGodzinRoku;
    double CisnienieObliczen = 0;
    double StrumienNawiewu = 0;
    double UdzialRecyrkulacji = 0;
    TKrzywa KrzywaGrzewcza{};
    TKrzywa KrzywaChlodnicza{};
    THarmonogramTygodnia Harmonogram{};
    bool WynikiGotowe = false;
    QString LokalizacjaKlimatu;
    double WysokoscStacji = 0;
    double SrednieCisnienieKlimatu = 0;
    // The station chosen in the window: its index in the station list (-1: none),
    // its text, and its archive link (only when the window's link list has an
    // entry for that index).
    int StacjaIndeks = -1;
    QString StacjaNazwa;
    bool StacjaLinkJest = false;
    QString StacjaLink;
    // The station's pressure refreshed the pressure field (Edit374's text and hint).
    bool PoleCisnieniaOdswiezone = false;

    TTabeleGodzinowe Godzinowe;
    TSumyRoczne Sumy;
    TBilansMiesieczny BilansMiesieczny{};
    // Temperature [°C], relative humidity [%] and humidity ratio [kg/kg] series.
    TSeriaStanow TGodz = SeriaStanowZerowa(), RHGodz = SeriaStanowZerowa(), XGodz = SeriaStanowZerowa();
    TWykresyKolowe WykresyKolowe;
    TDaneWejsciowe Wejscie;
    TStanObliczen Stan;
    std::vector<TGodzinaKlimatu21> GodzinyWybrane;  // copies of the selected hours
    QList<TKomunikat> Komunikaty;                   // messages of the run, in order
    // Window texts the run changed, so that only they are written back.
    bool Memo1Wyczyszczone = false;
    bool ProjektowaGrzewcza = false;   // TForm41 Edit24 and Edit1
    bool ProjektowaChlodnicza = false; // TForm42 Edit24 and Edit1
};

}  // namespace energy
