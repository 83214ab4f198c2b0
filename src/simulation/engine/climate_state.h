#pragma once
// The room simulation's own climate year (kept apart from the chart's): up to
// 8760 hours with a barometric pressure per hour, the location, and the flags
// that say where the year came from. A run works on a copy (ClimateCopy).

#include "climate/epw_hours.h"

#include <QString>

#include <memory>
#include <vector>

namespace simulation {

inline constexpr int kGodzinRoku = 8760;

// Hours 1..IleGodzinKlimatu (index 0 unused); T [°C], RH [%].
extern climate::TGodzinaEPW KlimatSymulacji[kGodzinRoku + 1];
// Barometric pressure of each hour [Pa], same indexing.
extern double CisnieniaKlimatu[kGodzinRoku + 1];
extern int IleGodzinKlimatu;              // starts at 8760
extern QString LokalizacjaKlimatu;        // "city, country"
extern double SzerokoscKlimatu;           // latitude [°], north positive
extern double WysokoscKlimatu;            // station elevation [m]
extern double SrednieCisnienieKlimatu;    // mean pressure of the year [Pa]
extern bool KlimatWczytany;               // the table holds a climate year
extern bool CisnienieZPliku;              // the pressure comes from the climate data
extern bool KlimatZProjektu;              // the year came embedded in the opened project
extern bool CisnienieZProjektu;           // CisnienieZPliku as stored in that project
extern QString SciezkaEPW48;              // EPW file in use
extern QString SciezkaEPWProjektu;        // EPW path read from the opened project
extern bool OdtwarzanieKaskady;           // the location lists are being restored

// The climate hour read for index k with n hours held: n outside 1..8760 counts
// as 8760; min(k, n) for k > 0, else 1.
int IndeksGodzinyKlimatu48(int k, int n);
// The same with n = IleGodzinKlimatu.
int IndeksGodzinyKlimatu48(int k);

// What a run needs of the climate state, copied once on the UI thread.
struct ClimateCopy {
    std::vector<climate::TGodzinaEPW> godziny;  // index 0 unused, size 8761
    std::vector<double> cisnienia;               // [Pa], index 0 unused, size 8761
    int ileGodzin = kGodzinRoku;
    bool wczytany = false;
    bool cisnienieZPliku = false;
    bool zProjektu = false;
};

// Copies the globals above.
std::shared_ptr<const ClimateCopy> KopiujKlimatSymulacji();

}  // namespace simulation
