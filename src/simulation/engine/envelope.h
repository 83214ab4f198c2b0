#pragma once
// Heat through the room's envelope in one time step: the six elements (layered
// conduction where defined, U·A otherwise), the windows, their solar gains and the
// thermal bridges. The run calls KrokObudowy48 once per step while the envelope
// option is on; with it off the run leaves every flow 0 and the nodes and inner
// surface temperatures as they are.

#include "simulation/engine/walls.h"

#include <QString>

#include <array>

namespace simulation {

inline constexpr int kWezlyPrzegrody = 20;  // nodes through an element's thickness
inline constexpr int kOkna = 5;             // windows of N, S, E, W and skylights of R

enum class TrybDanych { Const = 0, Profil = 1, ProfilKlimat = 2 };

struct EnvelopeStepInput {
    const std::array<TWallData, kLiczbaPrzegrod>* walls = nullptr;
    const std::array<bool, kLiczbaPrzegrod>* defined = nullptr;
    std::array<double, kLiczbaPrzegrod> Aw{};  // net areas (floor gross) [m²]
    std::array<double, kLiczbaPrzegrod> Uw{};  // U of the window fields [W/(m² K)]
    std::array<double, kLiczbaPrzegrod> to{};  // other-side temperatures [°C]
    std::array<double, kOkna> Ao{};            // window areas [m²]
    std::array<double, kOkna> Uo{};            // window U [W/(m² K)]
    std::array<double, kOkna> g{};             // solar transmittance [-]
    std::array<QString, 4> azymuty;            // azimuth strings of N, S, E, W
    double szerokosc = 0;                      // latitude [°], north positive
    int miesiac = 7, dzien = 15, godzina = 12; // solar date and hour of the step
    TrybDanych tryb = TrybDanych::Const;
    bool sze = false;                          // seasonal energy balance mode
    double ti = 0;                             // room temperature [°C]
    double dt = 0;                             // step [s]
    bool mostki = false;                       // thermal bridges applied
    double f = 0;                              // bridge share of the transmission [-]
};

// Kept from step to step within a run.
struct EnvelopeState {
    std::array<std::array<double, kWezlyPrzegrody>, kLiczbaPrzegrod> WezlyPrzegrod48{};  // [°C], node 0 outer, 19 room side
    std::array<double, kLiczbaPrzegrod> tp{};  // inner surface temperatures [°C]
};

struct EnvelopeStepResult {
    double Qw = 0;    // opaque elements [W], positive into the room
    double Qo = 0;    // windows with solar gains [W]
    double Qenv = 0;  // Qw + Qo [W]
    std::array<double, kLiczbaPrzegrod> Q{};   // per element [W]
    std::array<double, kOkna> Qo_w{};          // window transmission [W]
    std::array<double, kOkna> Qsol{};          // window solar gains [W]
};

// One step: sun on the external walls and the roof (sol-air temperatures) and
// through the windows, a Crank–Nicolson step of each defined element with area
// (U·A of its field otherwise), window transmission, thermal bridges. Advances
// the node arrays and sets the inner surface temperatures (node 19, or ti for an
// element computed by U·A).
EnvelopeStepResult KrokObudowy48(const EnvelopeStepInput& in, EnvelopeState& stan);

}  // namespace simulation
