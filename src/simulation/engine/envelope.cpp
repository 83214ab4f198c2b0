// Envelope step of the room simulation: sol-air temperatures and window gains
// from the sun model, layered conduction of each defined element, steady U·A
// flows elsewhere, and the thermal-bridge shares of the transmission.
#include "simulation/engine/envelope.h"

#include "simulation/engine/conduction.h"
#include "simulation/engine/solar.h"

namespace simulation {

namespace {

constexpr double kAbsorpcjaSciany = 0.6;  // outer surface absorptance of the walls
constexpr double kAbsorpcjaDachu = 0.85;  // of the roof

}  // namespace

EnvelopeStepResult KrokObudowy48(const EnvelopeStepInput& in, EnvelopeState& stan)
{
    EnvelopeStepResult r;
    const auto& walls = *in.walls;
    const auto& defined = *in.defined;
    const bool klimat = in.tryb == TrybDanych::ProfilKlimat;
    const QString& azE = in.azymuty[2];

    // Irradiance on the opaque walls (for the sol-air temperatures) and on the windows.
    std::array<double, kLiczbaPrzegrod> I{};  // sol-air irradiance of N, S, E, W, R
    std::array<double, kOkna> Iw{};           // window irradiance of N, S, E, W, R
    for (int k = 0; k < 4; ++k) {
        const QString& az = in.azymuty[std::size_t(k)];
        const double thetaV = KatPadaniaDaty48(in.miesiac, in.dzien, az, 90, in.godzina, in.szerokosc);
        // Outside the seasonal mode the incidence angle is passed as the tilt
        // (tilt 90 only in SZE); the windows in PROFIL+KLIMAT always get it.
        const double tiltSciany = TiltRB35(in.sze, thetaV, 90);
        I[std::size_t(k)] = Naslonecznienie48(in.miesiac, in.dzien, in.godzina, az, tiltSciany, in.szerokosc);
        const double tiltOkna = klimat ? thetaV : tiltSciany;
        Iw[std::size_t(k)] = tiltOkna == tiltSciany
                                 ? I[std::size_t(k)]
                                 : Naslonecznienie48(in.miesiac, in.dzien, in.godzina, az, tiltOkna, in.szerokosc);
    }
    I[4] = Naslonecznienie48(in.miesiac, in.dzien, in.godzina, azE, 0, in.szerokosc);
    if (klimat) {
        const double thetaH = KatPadaniaDaty48(in.miesiac, in.dzien, azE, 0, in.godzina, in.szerokosc);
        Iw[4] = Naslonecznienie48(in.miesiac, in.dzien, in.godzina, azE, thetaH, in.szerokosc);
    } else {
        Iw[4] = I[4];
    }

    // Opaque elements.
    for (int k = 0; k < kLiczbaPrzegrod; ++k) {
        const std::size_t i = std::size_t(k);
        const TWallData& w = walls[i];
        double ta = in.to[i];
        if (k < 5 && w.IsExternal && w.alpha_ze > 0)
            ta = in.to[i] + I[i] * (k == 4 ? kAbsorpcjaDachu : kAbsorpcjaSciany) / w.alpha_ze;
        if (in.Aw[i] > 0 && defined[i]) {
            auto& wezly = stan.WezlyPrzegrod48[i];
            r.Q[i] = KrokPrzegrody48(w.Layers, wezly, w.alpha_ze, w.alpha_zi, in.Aw[i], in.dt, ta, in.ti);
            stan.tp[i] = wezly[kWezlyPrzegrody - 1];
        } else {
            r.Q[i] = in.Aw[i] * in.Uw[i] * (in.to[i] - in.ti);
            stan.tp[i] = in.ti;
        }
        r.Qw += r.Q[i];
    }
    if (in.mostki) r.Qw *= 1 + in.f;

    // Windows: transmission to the other side of their element, and the sun
    // through the glass of external, defined elements only.
    double transmisja = 0, slonce = 0;
    for (int o = 0; o < kOkna; ++o) {
        const std::size_t i = std::size_t(o);
        r.Qo_w[i] = in.Uo[i] * in.Ao[i] * (in.to[i] - in.ti);
        const double g = defined[i] && walls[i].IsExternal ? in.g[i] : 0.0;
        r.Qsol[i] = Iw[i] * in.Ao[i] * g;
        transmisja += r.Qo_w[i];
        slonce += r.Qsol[i];
    }
    r.Qo = transmisja + slonce;
    if (in.mostki) {
        if (in.sze) r.Qo += in.f * transmisja;
        else r.Qo *= 1 + in.f;
    }
    r.Qenv = r.Qw + r.Qo;
    return r;
}

}  // namespace simulation
