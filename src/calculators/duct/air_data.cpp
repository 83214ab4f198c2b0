// Air data of the pressure-loss calculator. The humidity ratio and the density
// come from the chart's physics; the saturation pressure is the same Magnus form
// without the chart's floor near absolute zero, and the viscosity follows
// Sutherland's law divided by the density.
#include "calculators/duct/air_data.h"

#include "physics/humid_air.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <cmath>

namespace duct {

double GestoscObliczen = 0;
double LepkoscObliczen = 0;

double CisnienieNasyceniaDanychPowietrza(double t) { return cisnienie_nasycenia_double(t); }

TDanePowietrza ObliczDanePowietrza(const QString& temperatura, const QString& wilgotnosc, const QString& cisnienie)
{
    TDanePowietrza d;
    if (temperatura.isEmpty() || wilgotnosc.isEmpty() || cisnienie.isEmpty() || temperatura == QStringLiteral("-"))
        return d;
    double fiProcent = 0;
    const auto liczba = [&d](const QString& tekst, double& wartosc) {
        if (numtext::TryStrToFloat(tekst, wartosc)) return true;
        d.stan = TStanDanychPowietrza::Blad;
        d.blad = numtext::BladKonwersjiLiczby(tekst);
        return false;
    };
    if (!liczba(temperatura, d.t) || !liczba(wilgotnosc, fiProcent) || !liczba(cisnienie, d.p)) return d;
    d.fi = fiProcent / 100;
    d.ps = CisnienieNasyceniaDanychPowietrza(d.t);
    d.x = wilgoc_x(d.fi, d.ps, d.p);
    d.gestosc = gestosc(d.x, d.t, d.p);
    d.lepkosc = std::pow((d.t + 273.15) / 273.15, 1.5) * 0.006676 / ((d.t + 385) * d.gestosc);
    d.tekstGestosci = numtext::FloatToStr(numtext::RoundHalfEven(d.gestosc, 3));
    d.tekstLepkosci = numtext::FloatToStr(numtext::RoundHalfEven(d.lepkosc, 6));
    d.stan = TStanDanychPowietrza::Policzone;
    GestoscObliczen = d.gestosc;
    LepkoscObliczen = d.lepkosc;
    return d;
}

}  // namespace duct
