#pragma once
// Fixed catalogues of the network model: conduit materials with roughness, the
// two size series and duct sides, the 119 fitting and equipment kinds (names,
// codes, default losses, palette categories, kind classes), receiver and source
// types with the presets they put into a node, sprinkler K factors and hazard
// classes, and the editor's fluid list. Texts are Polish or English by
// CzyPolskiRV. A number outside a table is limited or answered with a fallback.
#include "network/engine/model.h"

#include <QString>
#include <cstdint>

namespace network {

// Materials [k in mm].
int LiczbaMaterialow();                      // 12
QString NazwaMaterialu(int i);               // empty outside 0..11
double ChropowatoscMaterialu(int i);         // k [mm]; -1 for row 11 and outside

// Size series (by TrybSzeregu) [mm].
int LiczbaRozmiarow();                       // 29
double RozmiarZSzeregu(int i);               // index limited to 0..28
double SrednicaWewnetrzna(double rozmiarMm); // inner diameter [mm], at least 0.5
bool CzyRozmiarWSzeregu(double srednicaMm);

// Duct sides for rectangular sizing [mm].
inline constexpr int LiczbaBokowKanalu = 18;
double BokKanalu(int i);                     // index limited to 0..17

// Fitting and equipment kinds (a kind number as int so that bad numbers can be asked).
QString NazwaArm(int k);                     // "?" outside 0..118
QString SymbolArm(int k);                    // "?" outside 0..118
// Default loss: type (0 ζ, 1 kvs [m³/h], 2 Δp [Pa]) and value; ζ 0.5 outside 0..118.
void DomyslnaStrataArm(int k, std::uint8_t& typStraty, double& wartosc);
std::uint8_t KategorieArm(int k);            // bit c = palette category c
QString NazwaKategoriiArm(int c);
bool CzyMaszyna(int k);
bool CzyArmPowietrzna(int k);
bool CzyGlowicaTryskacza(int k);
bool CzyArmNaWezle(int k);

// Receiver and source types.
QString NazwaTypuOdbiornika(int t);
QString NazwaTypuZrodla(int t);
TRodzajArm ArmTypuOdbiornika(int t);
TRodzajArm ArmTypuZrodla(int t);
bool TypOdbiornikaZArm(int k, TTypOdb& t);   // false with type 0 when the kind stands for none
bool TypZrodlaZArm(int k, TTypZr& t);
bool CzyZrodloPasywne(int t);                // types 1..4
QString OpisTypuOdbiornika(int t);
QString OpisTypuZrodla(int t);
void ZastosujTypOdbiornika(TWezelRV& w, int t);
void UstawTypOdbiornikaWezla(int i, int t);
void ZastosujTypZrodla(TWezelRV& w, int t);
void UstawTypZrodlaWezla(int i, int t);
bool UstawWezelZArm(int i, int k);           // a palette kind dropped on a node
QString NazwaRodzajuWezla(int i);
bool CzyJestZrodloPasywne();

// Sprinklers.
int LiczbaWspolczynnikowK();                 // 9
double WspolczynnikK(int i);                 // [l/(min·bar^0.5)], index limited to 0..8
QString OpisWspolczynnikaK(int i);

struct TKlasaZagr {
    QString Symbol, OpisPL, OpisEN;
    double Gestosc;        // design density [mm/min]
    double PowDzialania;   // area of operation [m²]
    double PowNaGlowice;   // largest area per head [m²]
};
int LiczbaKlasZagrozenia();                  // 12
TKlasaZagr PobierzKlaseZagrozenia(int i);    // index limited to 0..11

// Fluid list of the editor: 16 built-in fluids, then the fluids table's entries.
inline constexpr int LiczbaPlynowWbudowanych = 16;
TPlynRV PlynWbudowany(int i);                // index limited to 0..15
void BudujListePlynow();
TPlynRV PobierzPlyn(int i);                  // fluid 0 outside the list

}  // namespace network
