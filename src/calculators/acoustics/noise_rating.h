#pragma once
// The NR (noise rating) and NC (noise criterion) curves of rooms as octave-band
// sound pressure tables, the A-weighting of the same bands, and the rating of
// an unweighted octave spectrum: each band interpolated between the curves
// around it, the spectrum rated by its worst band.
#include <array>
#include <vector>

namespace acoustics {

// One rating curve: its band centres [Hz] and its level in each band [dB].
struct TNoiseCurve {
    std::vector<int> Frequencies;
    std::vector<double> Levels;
};

// NR 0, 10 .. 130 over 31.5 (held as 31), 63 .. 8000 Hz.
inline constexpr int LiczbaKrzywychNR = 14;
// NC 15, 20 .. 70 over 63 .. 8000 Hz.
inline constexpr int LiczbaKrzywychNC = 12;
inline constexpr int PasmaOceny = 8;  // 63, 125, 250, 500, 1000, 2000, 4000, 8000 Hz

extern std::array<TNoiseCurve, LiczbaKrzywychNR> NRCurves;
extern std::array<TNoiseCurve, LiczbaKrzywychNC> NCCurves;

// A-weighting corrections of the bands 63 .. 8000 Hz [dB]: dB(A) = dB + correction.
inline constexpr std::array<int, PasmaOceny> AWeighting = {-26, -16, -9, -3, 0, 1, 1, -1};

// Fills both curve tables (again, with the same values, when called again).
void InitNoiseCurves();

// The NR or NC number of one band: band 0..7 (63 .. 8000 Hz), level an
// unweighted sound pressure level [dB]. 0 at or below the lowest curve, the top
// curve's number above the top curve, linear between the curves otherwise.
double RateBandNR(int band, double level);
double RateBandNC(int band, double level);

// The NR and NC of an unweighted spectrum [dB, 63 .. 8000 Hz]: each band's
// rating rounded half to even, the largest, at least 0.
struct TOcenaHalasu {
    int NR = 0;
    int NC = 0;
};
TOcenaHalasu OcenWidmo(const std::array<double, PasmaOceny>& poziomy);

}  // namespace acoustics
