#pragma once
// SI/IP unit converters: one formula each, source unit '2' target unit.
// Each is evaluated in extended precision and rounded to double on return.
// Absolute enthalpy (I2H, H2I) carries the 7.681 Btu/lb datum shift between the
// SI and IP zeros; an enthalpy difference (Di2Btulb, Btulb2Di) does not.

double T2F(double x);            // °C → °F
double F2T(double x);            // °F → °C
double I2H(double x);            // absolute enthalpy kJ/kg → Btu/lb
double H2I(double x);            // absolute enthalpy Btu/lb → kJ/kg
double Di2Btulb(double x);       // enthalpy difference kJ/kg → Btu/lb
double Btulb2Di(double x);       // enthalpy difference Btu/lb → kJ/kg
double X2W(double x);            // humidity ratio g/kg → gr/lb
double W2X(double x);            // humidity ratio gr/lb → g/kg
double RO2D(double x);           // density kg/m³ → lb/ft³
double D2RO(double x);           // density lb/ft³ → kg/m³
double Q2BTU(double x);          // power kW → Btu/h
double BTU2Q(double x);          // power Btu/h → kW
double Q2KBTU(double x);         // power kW → kBtu/h (also energy kWh → kBtu)
double KBTU2Q(double x);         // power kBtu/h → kW (also energy kBtu → kWh)
double KGH2LBH(double x);        // mass flow kg/h → lb/h
double LBH2KGH(double x);        // mass flow lb/h → kg/h
double V2CFM(double x);          // volume flow m³/h → cfm
double CFM2V(double x);          // volume flow cfm → m³/h
double PA2INHG(double x);        // pressure Pa → in.Hg (mercury column)
double INHG2PA(double x);        // pressure in.Hg → Pa
double PA2INWG(double x);        // pressure Pa → in.WG (water column)
double INWG2PA(double x);        // pressure in.WG → Pa
double m2ft(double x);           // length m → ft
double ft2m(double x);           // length ft → m
double m32ft3(double x);         // volume m³ → ft³
double ft32m3(double x);         // volume ft³ → m³
double m22ft2(double x);         // area m² → ft²
double ft22m2(double x);         // area ft² → m²
double kg2lb(double x);          // mass kg → lb
double lb2kg(double x);          // mass lb → kg
double Wm2K2BTUft2F(double x);   // heat-transfer coefficient W/(m²·K) → Btu/(h·ft²·°F)
double BTUft2F2Wm2K(double x);   // heat-transfer coefficient Btu/(h·ft²·°F) → W/(m²·K)
double Wm22BTUft2(double x);     // heat flux W/m² → Btu/(h·ft²)
double BTUft22Wm2(double x);     // heat flux Btu/(h·ft²) → W/m²
double JkgK2BTUlbF(double x);    // specific heat J/(kg·K) → Btu/(lb·°F)
double BTUlbF2JkgK(double x);    // specific heat Btu/(lb·°F) → J/(kg·K)
double PERM2SI(double x);        // vapour permeance perm → kg/(Pa·s·m²)
double SI2PERM(double x);        // vapour permeance kg/(Pa·s·m²) → perm
