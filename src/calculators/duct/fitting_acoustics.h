#pragma once
// Octave-band acoustics of a fitting: the attenuation it gives to sound along
// the duct (negative dB) and the noise its flow generates (dB), in the bands
// 63 .. 8000 Hz, by the rule of its type.
#include "calculators/duct/fitting_calculation.h"

#include <QString>

#include <array>
#include <optional>

namespace duct {

// The eight band centres [Hz].
inline constexpr std::array<double, PasmaOktawowe> PasmaHz = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

// Straight round duct of length L [m] at f [Hz] → dB.
double TlumienieKanaluOkraglego(double f, double L);
// Straight unlined rectangular duct of sides a, b and length L [m] at f [Hz] → dB.
double TlumienieKanaluProstokatnego(double a, double b, double f, double L);
// Round elbow of angle α [deg] and diameter d [mm] at f [Hz] → dB (0 up to 60°).
double TlumienieKolanaOkraglego(double alfa, double dMm, double f);
// Rectangular elbow of sides a, b [mm] at f [Hz] and angle α [deg] → dB.
double TlumienieKolanaProstokatnego(double aMm, double bMm, double f, double alfa);
// Power split of a round tee, main dm and branch db (any one length unit); `przelot` 1 is the branch, else the passage.
double PodzialMocy(double dm, double db, int przelot);
// Power split of a rectangular tee of main A × B and branch C × D.
double PodzialMocyProstokatny(double A, double B, double C, double D, int przelot);
// The flexible-duct table of diameter d [mm]; empty for no diameter.
QString PlikFleksu(double dMm);
// Flexible duct of diameter d [mm] and length L [m] at f [Hz] → dB from its
// table (throws BladKsztaltki when the table cannot be read).
double TlumienieFleksu(double dMm, double L, double f);
// Air terminal of diameter d [mm] at f [Hz] → dB from "nawiewnik.txt" (throws as above).
double TlumienieNawiewnika(double f, double dMm);
// Flow noise at velocity w [m/s] through area F [m²] → dB, never below 0.
double HalasWlasnyKsztaltki(double w, double F);

// What the acoustics write: the attenuation row (none for silencers and fans,
// whose row holds what the user typed) and the self-noise row, 1 decimal each.
struct TAkustyka {
    std::optional<std::array<QString, PasmaOktawowe>> tlumienie;
    std::array<QString, PasmaOktawowe> szumWlasny;
};
// The working arrays of the last computation [dB].
extern std::array<double, PasmaOktawowe> TlumienieKsztaltki;
extern std::array<double, PasmaOktawowe> SzumWlasnyKsztaltki;

// The rows of type `rodzaj` from the dialog's texts; wc is the shown Edit3
// (0 when empty). Throws BladKsztaltki for a text that is not a number or a
// table that cannot be read.
TAkustyka ObliczAkustykeKsztaltki(int rodzaj, const TPolaKsztaltki& p);

}  // namespace duct
