#pragma once
// Estimated mass of a fitting: the sheet-metal wall plus the insulation of a
// simple solid body per fitting type, the wall thickness by size class, and the
// defaults that the duct and insulation materials fill in.
#include "calculators/duct/fitting_calculation.h"

#include <QString>

#include <optional>

namespace duct {

// Wall and insulation of a body: thicknesses t, s [m], densities ρs, ρi [kg/m³].
struct TScianka {
    double t = 0, s = 0, rhoS = 0, rhoI = 0;
};

// The bodies; dimensions [m], angle α [deg], radius ratio r [-]; each returns kg.
double MasaRuryOkraglej(double d, double l, const TScianka& w);
double MasaLukuOkraglego(double D1, double alfa, double r, const TScianka& w);
double MasaTrojnikaOkraglego(double D1, double D2, double L, const TScianka& w);
double MasaCzerpniOkraglej(double D1, const TScianka& w);
double MasaTrojnikaOrlowegoOkraglego(double D1, double D2, double L, double alfa, const TScianka& w);
double MasaPrzejscia(double D1, double C, double D, double L, const TScianka& w);
double MasaRedukcjiOkraglej(double D1, double D2, double L, const TScianka& w);
double MasaKratkiOkraglej(double D1, const TScianka& w);
double MasaKanaluProstokatnego(double a, double b, double L, const TScianka& w);
double MasaLukuProstokatnego(double A, double B, double alfa, double r, const TScianka& w);
double MasaOdsadzkiProstokatnej(double A, double B, double L, const TScianka& w);
double MasaTrojnikaProstokatnego(double A, double B, double C, double D, double L, const TScianka& w);
double MasaRedukcjiProstokatnej(double A, double B, double C, double D, double L, const TScianka& w);
double MasaCzerpniProstokatnej(double A, double B, double L, const TScianka& w);
double MasaTrojnikaOrlowegoProstokatnego(double A, double B, double C, double D, double L, double alfa,
                                         const TScianka& w);
double MasaKratkiProstokatnej(double a, double b, const TScianka& w);

// The mass [kg] of type `rodzaj` from the dialog's texts (every dimension is
// read, hidden ones too). The swirl diffuser and the roof fan have no body and
// weigh 0. Throws BladKsztaltki for a text that is not a number.
double ObliczMaseKsztaltki(int rodzaj, const TPolaKsztaltki& p);

// The wall thickness text [mm] of the largest of the six dimensions: up to 250
// mm "0,63", to 500 mm "0,75", to 1000 mm "0,88", above "1,0". Throws as above.
QString UstawGruboscScianki(const TPolaKsztaltki& p);

// What choosing duct material item `pozycja` (-1: none) fills in: the roughness
// text [mm] and whether the field stays editable, and the wall density text.
struct TMaterialPrzewodu {
    std::optional<QString> chropowatosc;
    bool edycjaChropowatosci = false;
    std::optional<QString> gestosc;
};
TMaterialPrzewodu MaterialPrzewodu(int pozycja);
// The insulation density text [kg/m³] of insulation item `pozycja`; none outside the list.
std::optional<QString> GestoscIzolacji(int pozycja);

}  // namespace duct
