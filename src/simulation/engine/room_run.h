#pragma once
// One room simulation run: the room air temperature (explicit Euler), humidity
// ratio (implicit, solved together with up to seven hygroscopic buffers) and
// relative humidity advanced in steps of dt over the simulated time, under gains,
// infiltration, a supply stream in one of six supply modes with PID or
// steady-state control and heat recovery, equipment storage and the envelope.
//
// Threads: the run object is built on the UI thread from a snapshot; run() goes
// on a worker and touches nothing of the windows. The window acts on it through
// the run's own pause and stop requests (read at the top of every step, so two
// runs never hold or end each other), through replaceSnapshot (effective at the
// next step) and reads the step records, whose
// finished prefix is published by an atomic count. Messages, the step count and
// progress reach the caller through callbacks called on the worker thread.

#include "simulation/engine/envelope.h"
#include "simulation/engine/run_snapshot.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace simulation {

// The oscillation counter after one temperature update: dPrev and d are the
// changes of ti [K] over the previous and the present step. It counts a swing
// that reverses, outgrows the previous one and exceeds 0.2 K; it restarts at 0
// only when the two changes do not have opposite signs; otherwise it keeps j.
int LicznikOscylacji(double dPrev, double d, int j);

// A message box the run asks for. `linie` are the language lines the text is
// composed of (empty for built-in texts); `tekst` is the composed text.
struct RunMessage {
    enum class Ikona { Informacja, Ostrzezenie, Blad };
    QString tytul;
    Ikona ikona = Ikona::Informacja;
    std::vector<int> linie;
    QString tekst;
};

struct RunCallbacks {
    // Text of a language line (the window passes its language table). Lines read
    // as empty when unset.
    std::function<QString(int)> linia;
    // Message sink; warnings do not hold the run.
    std::function<void(const RunMessage&)> wiadomosc;
    // Called once, before step 0: the number of steps NS (the loop makes NS + 1)
    // and the chart date origin DataStartuWykresu48 [days since 30.12.1899].
    std::function<void(std::int64_t NS, double DataStartuWykresu48)> start;
    // Step s has begun; called every M = (NS div 1000)·20 steps, never when M = 0.
    std::function<void(std::int64_t s)> postep;
};

enum class RunResult { NotRun, Refused, Finished, Stopped, OscillationStop, NumericStop, Failed };
enum class RefusalCheck { None, Climate, Element, TimeStep, TotalTime, Volume, Pressure };

// Quantities of one finished step, SI. Time is the simulated time after the step.
enum class Kol : int {
    t,        // [s]
    h,        // hour of the day 0..23
    kh,       // climate hour read (PROFIL+KLIMAT), else 0
    ti, xi, RHi,             // room [°C], [kg/kg], [%]
    te, RHe, xe,             // outdoor [°C], [%], [kg/kg]
    ts, tsd, RHs, xs, hs,    // supply [°C], [°C], [%], [kg/kg], [kJ/kg]
    t_pre, x_pre, h_pre,     // air entering the coil [°C], [kg/kg], [kJ/kg]
    t_rec, x_rec,            // outdoor air after recovery [°C], [kg/kg]
    m_ctrl, m_sup, m_inf,    // mass flows [kg/s]
    cp,                      // room air specific heat [J/(kg K)]
    rho,                     // room air density [kg/m³]
    p,                       // barometric pressure [Pa]
    Qg, Qa, Qinf, Qenv, Qw, Qo, Qs, Qv,   // heat flows into the room air [W]
    QN, QS, QE, QW, QR, QF,               // per element [W]
    Qotr, Qsol,                           // window transmission and solar gains [W], before bridges
    TpN, TpS, TpE, TpW, TpR, TpF,         // inner surface temperatures [°C]
    teq,                     // equipment temperature [°C]
    mh,                      // moisture rate of the unit [kg/h], + humidifies
    mwg,                     // internal moisture gains [kg/h]
    mInf,                    // infiltration moisture [kg/h]
    mBuf,                    // moisture from the envelope and equipment [kg/h]
    kondensat,               // condensate in the zone so far [kg] (SZE)
    Qc_now,                  // cooling power [kW], ≤ 0
    Qh_now,                  // heater power [W]
    Qhd_now,                 // reheat after dehumidification [W]
    dt_max,                  // stability limit of the step [s]
    nawiew,                  // supply mode the step ran with (17, 18, 32 ... 35)
    Liczba
};
inline constexpr int kKolumn = static_cast<int>(Kol::Liczba);

// Column-major storage reserved for NS + 1 steps before the first step; it never
// reallocates. Read a row only below RoomSimulationRun::gotoweRekordy().
class StepRecords {
public:
    std::int64_t pojemnosc() const { return n_; }
    const double* kolumna(Kol k) const { return dane_.get() + static_cast<int>(k) * n_; }
    double operator()(Kol k, std::int64_t i) const { return kolumna(k)[i]; }

private:
    friend class RoomSimulationRun;
    std::unique_ptr<double[]> dane_;
    std::int64_t n_ = 0;
};

// The run's results accounting (simulation/engine/results.h).
struct RozliczenieRunu;

// The inputs and extremes of a run as the run read and left them, which the
// reports show: the run's own numbers, not the fields' texts, so a report made
// after the fields changed still tells what was simulated.
struct WartosciRunuRaportu {
    double Tt = 0, dt = 0;           // simulated time and step [s]
    double szerokosc = 0;            // latitude [°], negative in the south
    double n = 0;                    // infiltration air changes [1/h]
    double RHa = 0;                  // initial equipment RH [%]
    double RHi_req = 0;              // required room RH [%]
    double etaSat = 0;               // spray chamber saturation efficiency, 0..1
    double Kp = 0, Kd = 0, Ki = 0;   // PID gains
    double histereza = 0;            // controller hysteresis Dt [K]
    std::array<double, 4> gOkien{};  // window solar transmittance of N, S, E, W
    double gSwietlikow = 0;          // skylight solar transmittance of the roof
    double RHiKoniec = 0, RHiMax = 0, RHiMin = 0;  // final, maximum, minimum room RH [%]
};

struct FinalState {
    double ti = 0, xi = 0, RHi = 0;  // [°C], [kg/kg], [%]
    double t = 0;                    // simulated time [s]
    double teq = 0;                  // equipment temperature [°C]
    double ts = 0, tsd = 0, RHs = 0, xs = 0, hs = 0;
    double p = 0;                    // [Pa]
    double calkaPID = 0, bladPoprzedni = 0;
    std::array<double, 7> u{};       // buffer contents [kg/kg], 1..6 elements, 7 equipment
    std::array<double, 7> masa{};    // active masses [kg]
    std::array<double, 7> pole{};    // exchange areas [m²]
    double kondensat = 0;            // [kg]
    EnvelopeState obudowa;
    std::array<QString, 4> AzymutyScian48;
    WartosciRunuRaportu raport;
};

struct RunOutcome {
    RunResult wynik = RunResult::NotRun;
    RefusalCheck odmowa = RefusalCheck::None;
    int przegroda = -1;              // the first undefined element (Element refusal)
    std::int64_t NS = -1;            // Round(Tt/dt); the loop makes NS + 1 steps
    std::int64_t krokow = 0;         // records written
    double DataStartuWykresu48 = 0;  // chart date origin, days since 30.12.1899
    double dtMax = 0;                // last stability limit [s]
    double sugerowanyKrok = 0;       // oscillation stop: the step suggested [s]
    bool ostrzezenieStabilnosci = false;
    // The climate counted as loaded (a year embedded in the project with a month in
    // its first hour counts); the window sets KlimatWczytany from it.
    bool KlimatWczytany = false;
    // Simulated hours whose climate hour had no usable pressure (zero, negative or
    // not finite) while the climate supplies the pressure; those steps ran at the
    // site pressure the run started with.
    std::int64_t godzinyBezCisnienia = 0;
    FinalState stan;
    // Status, extremes, peaks, totals, the seasonal summary and the exceedance
    // log, as far as the run got; set once the set-up is done.
    std::shared_ptr<const RozliczenieRunu> rozliczenie;
};

class RoomSimulationRun {
public:
    RoomSimulationRun(RunSnapshot snapshot, RunCallbacks callbacks);
    ~RoomSimulationRun();
    RoomSimulationRun(const RoomSimulationRun&) = delete;
    RoomSimulationRun& operator=(const RoomSimulationRun&) = delete;

    // The whole run; returns when it has ended. Call once.
    void run();

    // Replaces the inputs read at every step (modes, options, hour lists, CONST
    // fields, unit system); the set-up and the profile were read at the start.
    // Takes effect at the top of the next step. Returns the new version.
    std::uint64_t replaceSnapshot(RunSnapshot snapshot);

    // Pause and stop requests of this run, from any thread, before or during
    // run(). A paused run waits at the top of its next step; a stopped one ends
    // there (also from a pause) and clears both of its requests.
    void UstawPauzeSymulacji(bool pauza);
    void UstawStopSymulacji(bool stop);
    bool PauzaSymulacji() const { return pauza_.load(); }
    bool StopSymulacji() const { return stop_.load(); }

    // −1 until known.
    std::int64_t liczbaKrokow() const { return ns_.load(std::memory_order_acquire); }
    // Index of the step in progress.
    std::int64_t biezacyKrok() const { return krok_.load(std::memory_order_acquire); }
    // Number of complete records; rows below it never change again.
    std::int64_t gotoweRekordy() const { return gotowe_.load(std::memory_order_acquire); }
    // Valid once gotoweRekordy() > 0 has been seen (or after run()).
    const StepRecords& rekordy() const { return rekordy_; }
    // Valid after run() has returned.
    const RunOutcome& wynik() const { return wynik_; }

    // Upper limit of the record storage [bytes]; a longer run fails as out of memory
    // before its first step. By default 8 GiB, but at most half the physical memory:
    // storage the system only promises would end the program when it is touched.
    void ustawLimitRekordow(std::size_t bajty) { limitRekordow_ = bajty; }
    static std::size_t domyslnyLimitRekordow();

    struct Impl;

private:
    RunSnapshot snapshot_;   // guarded by mutex_ while the run is going
    std::uint64_t wersja_ = 0;
    std::atomic<std::uint64_t> wersjaAtom_{0};
    std::mutex mutex_;
    RunCallbacks cb_;
    std::size_t limitRekordow_ = domyslnyLimitRekordow();

    std::atomic<bool> pauza_{false};
    std::atomic<bool> stop_{false};
    std::mutex sterowanieMutex_;
    std::condition_variable sterowanieCv_;

    std::atomic<std::int64_t> ns_{-1};
    std::atomic<std::int64_t> krok_{0};
    std::atomic<std::int64_t> gotowe_{0};
    StepRecords rekordy_;
    RunOutcome wynik_;
};

}  // namespace simulation
