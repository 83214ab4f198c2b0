#pragma once
// What the pressure-loss sheet hands to the room acoustic calculator: the duct
// run's attenuation summed over its fittings, and the texts of the last fan,
// the last silencer, the last air terminal and of the fitting with the
// loudest 63 Hz self-noise.
#include "calculators/duct/fitting_record.h"

#include <QString>

#include <array>
#include <optional>

namespace duct {

using TPasmoTekstow = std::array<QString, PasmaOktawowe>;

struct TKopiaAkustyki {
    // Sum of the attenuation over the fittings that are neither fans nor
    // silencers, 1 decimal [dB], 63 .. 8000 Hz.
    TPasmoTekstow tlumienieKanalow;
    // The last fan's sound power texts and whether they are in dB (MocWdB);
    // none when the sheet holds no fan.
    std::optional<TPasmoTekstow> zrodlo;
    bool zrodloWdB = true;
    // The last silencer's insertion loss and self-noise texts.
    std::optional<TPasmoTekstow> tlumikTlumienie, tlumikSzum;
    // The last air terminal's sound power texts [dB(A)].
    std::optional<TPasmoTekstow> nawiewnik;
    // The self-noise texts of the slot loudest at 63 Hz (slot 0 when none is above 0 dB).
    TPasmoTekstow szumKanalow;
};

// Reads slots 0 .. IleKsztaltek of the sheet's table.
TKopiaAkustyki KopiaDoKalkulatoraAkustycznego();

}  // namespace duct
