#pragma once
// Sizing of a balancing element that throttles a pressure difference at a given
// airflow: a concentric orifice plate (its bore in a circular duct, its sides in
// a rectangular one) or a single-blade damper (its blade angle). The element's
// free-area ratio m follows from the loss coefficient the pressure requires.
#include <QString>

namespace ventilation {

enum class TPrzekroj { Okragly, Prostokatny };
enum class TElement { Kryza, Przepustnica };

// The first empty field, in the order the window checks them.
enum class TBrakDoboru { Nic, Cisnienie, Przeplyw, Srednica, BokA, BokB, Blad };

struct TDobor {
    TBrakDoboru brak = TBrakDoboru::Nic;
    QString blad;        // the general error message when brak is Blad
    double m = 0;        // free-area ratio
    double wynik1 = 0;   // bore or side a [mm], or blade angle [deg]
    double wynik2 = 0;   // side b [mm] (orifice in a rectangular duct)
    bool policzony() const { return brak == TBrakDoboru::Nic; }
};

// Loss coefficient of the element at free-area ratio m.
double ZetaElementu(double m);

// The smallest m on the grid 0.00001 .. 1 (steps of 0.00001) whose loss
// coefficient does not exceed `zetaWymagana`; 1 when none does. At most
// 100 000 steps.
double StopienOtwarcia(double zetaWymagana);

// The orifice rectangle similar to the duct A x B [m] with area m*A*B: side b
// grows by 0.0001 m and side a by 0.0001*A/B until a*b reaches the area.
void BokiKryzy(double a, double b, double m, double& bokA, double& bokB);

// The whole sizing over the field texts (decimal comma): pressure difference
// [Pa], airflow [m3/h], density [kg/m3], diameter or side A [mm], side B [mm].
// The results are whole numbers, halves to even.
TDobor DobierzElement(TPrzekroj przekroj, TElement element, const QString& cisnienie, const QString& przeplyw,
                      const QString& gestosc, const QString& wymiar1, const QString& wymiar2);

}  // namespace ventilation
