#pragma once
// The noise of a ventilation system followed into a room octave by octave
// (63 .. 8000 Hz): source, silencer, duct run and terminal summed by energy to
// the A-weighted sound power entering the room, then the sound pressure at a
// distance in a room of given size, absorption and directivity, rated NR and
// NC. Also the energy sum of single sources and the level at a distance from
// one source. Every input is a field text with the decimal comma; every result
// is a text rounded to one decimal, half to even, in the program's format.
#include "calculators/acoustics/noise_rating.h"

#include <QString>

#include <array>
#include <span>

namespace acoustics {

using TPasma = std::array<QString, PasmaOceny>;

// 10 · log10(Σ 10^(Li/10)) of levels Li [dB] → [dB].
double SumaEnergetyczna(std::span<const double> poziomy);
// v rounded to one decimal, half to even, shortest form with the decimal comma ("13,6", "62").
QString Dziesiate(double v);

// The calculator's inputs, in the order they are read.
struct TWejscieAkustyki {
    QString L, W, H;  // room length, width, height [m]
    QString r;        // distance from the terminal to the listener [m]
    QString alfa;     // mean absorption coefficient [-]
    QString Q;        // directivity factor [-]
    TPasma zrodlo;          // source sound power [dB, or dB(A) when !zrodloWdB]
    TPasma tlumikTlumienie; // silencer insertion loss [dB], either sign
    TPasma tlumikSzum;      // silencer self-noise [dB]
    TPasma kanalyTlumienie; // duct run attenuation [dB], either sign
    TPasma kanalySzum;      // duct run self-noise [dB]
    TPasma nawiewnik;       // terminal sound power [dB(A)]
    bool zrodloWdB = true;  // source entered in dB (Lw) rather than dB(A) (Lwa)
};

// Position of a field in the reading order: the six room fields, then the six
// band rows of eight.
enum TPoleAkustyki : int {
    PoleL = 0, PoleW, PoleH, PoleR, PoleAlfa, PoleQ,
    PoleZrodlo = 6, PoleTlumikTlumienie = 14, PoleTlumikSzum = 22, PoleKanalyTlumienie = 30,
    PoleKanalySzum = 38, PoleNawiewnik = 46, LiczbaPolAkustyki = 54
};

struct TWynikAkustyki {
    // The first field that holds no number, -1 when all do; then nothing else is set.
    int zlePole = -1;
    // Totals of the source and the terminal [dB / dB(A)].
    QString zrodloSuma, nawiewnikSuma;
    // A-weighted sound power entering the room per band and total [dB(A)].
    TPasma LwA;
    QString LwASuma;
    // Why the room step failed (a division by zero, the logarithm of a
    // non-positive number); empty when it did not. On failure the sound
    // pressure and the ratings are not set.
    QString bladPomieszczenia;
    // A-weighted sound pressure at the listener per band and total [dB(A)].
    TPasma LpA;
    QString LpASuma;
    std::array<double, PasmaOceny> widmo{};  // its unweighted whole-dB spectrum
    TOcenaHalasu ocena;
};

TWynikAkustyki ObliczAkustykePomieszczenia(const TWejscieAkustyki& we);

// Energy sum of up to eight single sources [dB or dB(A)] to one decimal;
// zlePole is the first field that holds no number (then no sum).
struct TSumaZrodel {
    int zlePole = -1;
    QString suma;
};
TSumaZrodel SumujZrodla(std::span<const QString> poziomy);

// Sound pressure at R [m] from a source of sound power Lw [dB] with
// directivity Q: Lw + 10 · log10(Q / (12.566368 · R²)), to one decimal.
// zlePole 0 for Lw, 1 for R (no number, or R = 0); then no result.
struct TPoziomWOdleglosci {
    int zlePole = -1;
    QString Lp;
};
TPoziomWOdleglosci PoziomWOdleglosci(const QString& Lw, const QString& R, int Q);

}  // namespace acoustics
