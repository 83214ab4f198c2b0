#pragma once
// What a room simulation run leaves besides its step records: per-step status
// of the air-handling unit, the log of hours that missed the set points, the
// running extremes, the unit's peaks and totals (kW, kWh, kg), the seasonal
// energy summary (SZE) with its month table and peak times, and the peak
// records of the control summary; then, from those, the chart series values
// and the end-of-run texts (result fields, SZE summary, control summary,
// exceedance report). Energies in kWh, powers in kW unless a name says W,
// moisture in kg and kg/h, temperatures in °C, humidity ratios in kg/kg.
//
// The accounting runs on the run's worker thread, step by step, and travels
// in the run's outcome; the texts are built on the UI thread from it.

#include "simulation/engine/room_run.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>

namespace simulation {

// What a step needs besides its record: the inputs in force and the climate hour.
struct KontekstKroku {
    int nawiew = 0;        // checked supply button: 17, 18, 32, 33, 34, 35 (0 none)
    bool klimat = false;   // PROFIL+KLIMAT
    bool ip = false;       // unit system of the step
    double ti_req = 0;     // [°C]
    double RHi_req = 0;    // [%]
    double dt = 0;         // [s]
    int miesiacOkna = 0;   // the window's month (CONST and PROFIL)
    int GodzinaStartuKlimatu48 = 1;
    // The climate hour read by the step (PROFIL+KLIMAT), else zeros.
    int dzien = 0, miesiac = 0, godzina = 0;
};

// The four status pictures of the window after a step.
struct StatusCentrali {
    bool grzanie = false, chlodzenie = false, osuszanie = false, nawilzanie = false;
    bool operator==(const StatusCentrali&) const = default;
};
// From a step record (Kol order) and the supply mode in force.
StatusCentrali StatusKroku(const double* wiersz, int nawiew);

// A peak of the control summary: the step's power and its outdoor state.
struct RekordSzczytu {
    double wartosc = 0;           // [kW]; cooling negative
    double te = 0, RHe = 0, xe = 0;  // [°C], [%], [kg/kg]
    int godzina = 0, dzien = 0, miesiac = 0;
};

struct WierszMiesiacaSZE {
    double Qh = 0, Qc = 0, Qhd = 0, nawilzanie = 0, osuszanie = 0;  // [kWh], [kg], positive
};

struct RozliczenieRunu {
    // Reset at the start of a run; ti0 [°C], RHi0 [%], xi0 [kg/kg].
    void start(double ti0, double RHi0, double xi0);
    // One finished step (after its record is written).
    void krok(const double* wiersz, const KontekstKroku& k);

    StatusCentrali status;  // of the last step
    int nawiew = 0;         // supply mode of the last step

    // Extremes (from the initial values).
    double tiMax = 0, tiMin = 0, RHiMax = 0, RHiMin = 0, xiMax = 0, xiMin = 0;
    // Seen supply extremes (automatic modes); ±1e30 until seen.
    double tsMin = 1e30, tsMax = -1e30, xsMin = 1e30, xsMax = -1e30, RHsMin = 1e30, RHsMax = -1e30;
    // Peaks: cooling [kW] (most negative), heater and reheat [W], moisture
    // rates [kg/h] (largest humidification, most negative).
    double szczytQc = 0, szczytQh = 0, szczytQhd = 0, szczytNawilzania = 0, szczytOsuszania = 0;
    // Totals: heater, reheat [kWh], cooling [kWh, ≤ 0], humidification [kg],
    // dehumidification [kg, ≤ 0].
    double sumaQh = 0, sumaQhd = 0, sumaQc = 0, sumaNawilzania = 0, sumaOsuszania = 0;

    // Seasonal summary (SZE mode), all positive.
    double szeQh = 0, szeQhd = 0, szeQc = 0, szeNawilzanie = 0, szeOsuszanie = 0;
    double szeSzczytGrzania = 0, szeSzczytChlodu = 0;  // [kW]
    QString szeCzasGrzania = QStringLiteral("-"), szeCzasChlodu = QStringLiteral("-");
    std::array<WierszMiesiacaSZE, 13> szeMiesiace{};   // months 1..12

    // Control summary.
    RekordSzczytu szczytChlodzenia, szczytGrzania;

    // Exceedance log.
    int godzinyPrzekroczen = 0, godzinyTemperatury = 0, godzinyWilgotnosci = 0;
    long long ostatniaGodzina = -1;
    QStringList przekroczenia;
};

// The 44 series values of step i: Chart1 0..3, Chart2 4..6, Chart3 7..9,
// Chart4 10..21, Chart5 22..28, Chart6 29..36, Chart7 37..43, each in the
// window's display unit. NaN where the chart gets no point (ts and tsd in SI
// while the controlled flow is zero).
inline constexpr int kLiczbaSerii = 44;
// First series index of each chart 1..7 (index 0 unused), and the end.
inline constexpr std::array<int, 9> kPierwszaSeria{0, 0, 4, 7, 10, 22, 29, 37, 44};
std::array<double, kLiczbaSerii> WartosciSerii48(const double* wiersz, bool ip);
std::array<double, kLiczbaSerii> WartosciSerii48(const StepRecords& r, std::int64_t i, bool ip);

// The end-of-run result fields of the window (name → text), 0.1, IP converted.
// ti, RHi, xi: the final room state [°C], [%], [kg/kg].
std::map<QString, QString> PolaWynikow48(const RozliczenieRunu& r, double ti, double RHi, double xi, bool ip);

// The SZE summary box text (SI in both unit systems); condensate [kg].
QString TekstSZE48(const RozliczenieRunu& r, double kondensat);

// The control summary (language lines through `linia`).
QString PodsumowanieRegulacji48(const RozliczenieRunu& r, double ti, double RHi, double xi, bool ip,
                                const std::function<QString(int)>& linia);

// The exceedance report's lines, as its memo shows them.
QStringList LinieRaportuPrzekroczen48(int godziny, int godzinyT, int godzinyRH, const QStringList& lista,
                                      const std::function<QString(int)>& linia);

// The end-of-run output of a run that produced results (finished, oscillation
// or numeric stop): the result fields, then by the last step's supply mode the
// SZE box, the exceedance report or the control summary. Nothing for a run
// that was refused, stopped or failed (`wyniki` false).
struct KoniecRunu {
    bool wyniki = false;
    std::map<QString, QString> pola;
    bool sze = false;                 // box "VY GRAF - SZE" with tekstSZE
    QString tekstSZE;
    bool raportPrzekroczen = false;   // PokazRaportPrzekroczen48 with the log
    int godziny = 0, godzinyT = 0, godzinyRH = 0;
    QStringList przekroczenia;
    bool podsumowanie = false;        // box titled line 2324 with tekstPodsumowania
    QString tekstPodsumowania;
};
KoniecRunu KoniecRunu48(const RunOutcome& o, bool ip, const std::function<QString(int)>& linia);

}  // namespace simulation
