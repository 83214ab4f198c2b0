#pragma once
// Heat a warm surface gives to a room: convection by Nusselt correlations
// (forced from an air velocity of 0.1 m/s, free below) with the air properties
// at the film temperature, and radiation by the Stefan-Boltzmann law with an
// emissivity chosen by the surface's colour. Flat rectangles (two kinds that
// differ in the free-convection law) and cylinders (two kinds computed alike).
#include <QString>

namespace gains {

// Air at the film temperature tf [°C]: thermal conductivity [W/(m·K)],
// kinematic viscosity [m2/s], Prandtl number [-], expansion coefficient [1/K].
double PrzewodnoscPowietrza(double tf);
double LepkoscPowietrza(double tf);
double LiczbaPrandtla(double tf);
double RozszerzalnoscPowietrza(double tf);

// Convective coefficient [W/(m2·K)] of a flat surface of characteristic length
// L [m] (kind 1: the free-convection law of a plate heating upwards, any other
// kind the vertical plate's) and of a cylinder of diameter D [m], in air of
// velocity w [m/s] at ti [°C] beside a surface at ts [°C]. The temperature
// difference is taken as at least 0.1 K.
double AlfaPlyty(int rodzaj, double w, double L, double ti, double ts);
double AlfaWalca(double w, double D, double ti, double ts);

// Convective, radiative and total heat [W]; each signed like ts - ti.
struct TZyskiPowierzchni {
    double Qk = 0, Qr = 0, Qt = 0;
};
// A rectangle W x L [m] (characteristic length the larger side) of emissivity
// eps [-].
TZyskiPowierzchni ZyskiPlyty(int rodzaj, double eps, double w, double ti, double ts, double W, double L);
// A cylinder of length L [m] and diameter D [m].
TZyskiPowierzchni ZyskiWalca(double eps, double w, double ti, double ts, double L, double D);

// Emissivity of the colour code 1..6 of the window's list (position + 1);
// 0.90 for any other code.
double EmisyjnoscKoloru(int kod);

// The calculation over the field texts (decimal comma) for the surface type
// at list position `typ` (0, 1 plates; 2, 3 cylinders; any other: nothing
// computed, every result 0). `dlugosc` is L, `wymiar2` W of a plate or D of a
// cylinder. Converted in the order ts, ti, w, eps, then L and W (plates) or D
// and L (cylinders); the first text that does not convert stops it with the
// general error message naming its field (`pola` gives the field names in the
// order ts, ti, w, eps, L, W/D). Results in the format "0.00".
struct TWynikPowierzchni {
    bool policzony = false;
    QString blad;
    QString Qk, Qr, Qt;
};
struct TPolaPowierzchni {
    QString ts, ti, w, eps, L, W;
};
TWynikPowierzchni ObliczZyskiPowierzchni(int typ, const TPolaPowierzchni& teksty, const TPolaPowierzchni& pola);

}  // namespace gains
