// NR and NC curves and the band rating: the first curve at or above the level
// in the band, interpolated linearly towards the curve below it.
#include "calculators/acoustics/noise_rating.h"

#include "platform/numtext.h"

#include <algorithm>

namespace acoustics {

// Both tables have no levels until InitNoiseCurves runs; the rating functions call it themselves
// on first use.
std::array<TNoiseCurve, LiczbaKrzywychNR> NRCurves;
std::array<TNoiseCurve, LiczbaKrzywychNC> NCCurves;

namespace {

constexpr int kPasmaNR[9] = {31, 63, 125, 250, 500, 1000, 2000, 4000, 8000};
constexpr int kPasmaNC[8] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

// One row per curve, in rising order, with columns in the order of kPasmaNR. OcenPasmo relies on
// the levels rising down each column.
constexpr int kPoziomyNR[LiczbaKrzywychNR][9] = {
    {55, 36, 22, 12, 5, 0, -4, -6, -8},            {62, 43, 31, 21, 15, 10, 7, 4, 2},
    {69, 51, 39, 31, 24, 20, 17, 14, 13},          {76, 59, 48, 40, 34, 30, 27, 25, 23},
    {83, 67, 57, 49, 44, 40, 37, 35, 33},          {89, 75, 66, 59, 54, 50, 47, 45, 44},
    {96, 83, 74, 68, 63, 60, 57, 55, 54},          {103, 91, 83, 77, 73, 70, 68, 66, 64},
    {110, 99, 92, 86, 83, 80, 78, 76, 74},         {117, 107, 100, 96, 93, 90, 88, 86, 85},
    {124, 115, 109, 105, 102, 100, 98, 96, 95},    {130, 122, 118, 114, 112, 110, 108, 107, 105},
    {137, 130, 126, 124, 122, 120, 118, 117, 116}, {144, 138, 135, 133, 131, 130, 128, 127, 126},
};

constexpr int kPoziomyNC[LiczbaKrzywychNC][8] = {
    {47, 36, 29, 22, 17, 14, 12, 11}, {51, 40, 33, 26, 22, 19, 17, 16}, {54, 44, 37, 31, 27, 24, 22, 21},
    {57, 48, 41, 35, 31, 29, 28, 27}, {60, 52, 45, 40, 36, 34, 33, 32}, {64, 56, 50, 45, 41, 39, 38, 37},
    {67, 60, 54, 49, 46, 44, 43, 42}, {71, 64, 58, 54, 51, 49, 48, 47}, {74, 67, 62, 58, 56, 54, 53, 52},
    {77, 71, 67, 63, 61, 59, 58, 57}, {80, 75, 71, 68, 66, 64, 63, 62}, {83, 79, 75, 72, 71, 70, 69, 68},
};

template <size_t N>
double OcenPasmo(const std::array<TNoiseCurve, N>& krzywe, int kolumna, double pierwszy, double krok, double level)
{
    // The curves rise from one to the next in every band: the first at or
    // above the level bounds it from above.
    for (size_t i = 0; i < N; ++i) {
        const double Lh = krzywe[i].Levels[size_t(kolumna)];
        if (Lh < level) continue;
        // There is no curve below to interpolate from. For NC this means 0 rather than 15, even
        // when the level lies exactly on the NC 15 curve.
        if (i == 0) return 0;
        const double Nh = pierwszy + krok * double(i), Nl = Nh - krok;
        const double Ll = krzywe[i - 1].Levels[size_t(kolumna)];
        // At 63 Hz a level of 55 dB lies between NR 20 (51) and NR 30 (59): 30 + (55 - 59) · (20 -
        // 30) / (51 - 59) = 25.
        return Nh + (level - Lh) * (Nl - Nh) / (Ll - Lh);
    }
    // Above the top curve nothing is extrapolated: NR stops at 0 + 10 · 13 = 130 and NC at 15 + 5
    // · 11 = 70.
    return pierwszy + krok * double(N - 1);
}

}  // namespace

void InitNoiseCurves()
{
    for (int i = 0; i < LiczbaKrzywychNR; ++i) {
        NRCurves[size_t(i)].Frequencies.assign(std::begin(kPasmaNR), std::end(kPasmaNR));
        NRCurves[size_t(i)].Levels.assign(std::begin(kPoziomyNR[i]), std::end(kPoziomyNR[i]));
    }
    for (int i = 0; i < LiczbaKrzywychNC; ++i) {
        NCCurves[size_t(i)].Frequencies.assign(std::begin(kPasmaNC), std::end(kPasmaNC));
        NCCurves[size_t(i)].Levels.assign(std::begin(kPoziomyNC[i]), std::end(kPoziomyNC[i]));
    }
}

double RateBandNR(int band, double level)
{
    // The first curve stands for the whole table, since InitNoiseCurves fills all curves together.
    // The band is not checked and must be 0..7.
    if (NRCurves[0].Levels.empty()) InitNoiseCurves();
    // The NR curves hold the 31.5 Hz band first; the rating starts at 63 Hz.
    return OcenPasmo(NRCurves, band + 1, 0, 10, level);
}

double RateBandNC(int band, double level)
{
    if (NCCurves[0].Levels.empty()) InitNoiseCurves();
    // The NC curves start at 63 Hz, so the band is the column itself, without the shift that NR
    // needs.
    return OcenPasmo(NCCurves, band, 15, 5, level);
}

TOcenaHalasu OcenWidmo(const std::array<double, PasmaOceny>& poziomy)
{
    TOcenaHalasu o;
    for (int k = 0; k < PasmaOceny; ++k) {
        // Starting from 0 and keeping the larger value leaves the worst band: ratings of 24.5 and
        // 31.2 round to 24 and 31 and give 31. NR and NC may be set by different bands.
        o.NR = std::max(o.NR, int(numtext::RoundHalfEven(RateBandNR(k, poziomy[size_t(k)]), 0)));
        o.NC = std::max(o.NC, int(numtext::RoundHalfEven(RateBandNC(k, poziomy[size_t(k)]), 0)));
    }
    return o;
}

}  // namespace acoustics
