#pragma once
// CO2 in one well-mixed ventilated room with people: the activity table, the
// emission of a person, the hourly presence and ventilation windows and one
// explicit step of the concentration. QtCore only; the window drives the run.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace simulation {

// MET of activity `indeks` of the 24-entry list; 1.2 for any other index.
double WspolczynnikMET(int indeks);
// CO2 emission of one person [mg/s] at `met`.
double EmisjaCO2Osoby(double met);

// The 24-hour profile: people and supply flow present in [start, end) minutes of each hour.
struct ProfilCO2 {
    std::array<double, 24> np{}, ps{}, pe{}, vs{}, vs0{}, vs1{};
};
// Reads the profile from its two grids: `komorka`(grid 0 people / 1 ventilation,
// row 1..3, hour 0..23) gives the cell's text. Counts default to 0, start minutes
// to 0, end minutes to 60; minutes are held in 0..60 and an end below its start
// pulls the start down to it.
ProfilCO2 CzytajProfilCO2(const std::function<QString(int siatka, int wiersz, int godzina)>& komorka);

// Hour of the day and whole minute within the hour of simulated time t [s] (t >= 0).
struct GodzinaMinuta {
    int godzina = 0;
    int minuta = 0;
};
GodzinaMinuta GodzinaIMinutaCO2(double t);

// People and supply flow the profile gives at time t.
struct ObsadaCO2 {
    double n = 0;
    double vs = 0;
};
ObsadaCO2 ObsadaProfilu(const ProfilCO2& p, double t);

// The change of the room concentration C [mg/m3] over one step dt [s] with supply
// concentration cs, supply flow vs [m3/h], emission e [mg/s] and volume v [m3].
double KrokCO2(double c, double cs, double vs, double e, double v, double dt);

// Number of steps of a run: Tt/dt rounded to the nearest integer, halves to even.
std::int64_t LiczbaKrokowCO2(double tt, double dt);
// Steps between two chances for the window to repaint: N div 100, at least 1.
std::int64_t CoIleKrokowCO2(std::int64_t n);

}  // namespace simulation
