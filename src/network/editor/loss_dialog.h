#pragma once
// What the loss dialog of one fitting or machine computes, without widgets:
// the fields' first contents (a machine's rise shown positive in the display
// unit, its curve as shut-off pressure and free delivery) and the confirmed
// fields written back into the fitting slot with their defaults and clamps.
#include "network/engine/model.h"

#include <QString>

namespace network {

// The loss dialog's fields as text, the list index and the machine boxes.
struct TPolaStratyRV {
    int Typ = 0;              // loss-type list index; -1 = none selected
    QString Wartosc;          // ζ, kvs, or Δp in JednostkaCisnienia (a machine's rise positive)
    QString DN;               // connection size [mm]; empty = as the pipe
    bool Dobierz = false;     // machine: the calculation sizes the rise
    bool Krzywa = false;      // machine: works on its curve
    QString A;                // shut-off pressure in JednostkaCisnienia
    QString Q0;               // free delivery in the flow unit of the settings; empty = none
};

TPolaStratyRV PolaStraty(const TArmaturaRV& a);
// The OK steps: type, value (an unreadable field keeps the value the field showed
// at opening, so an emptied field keeps the stored loss), Δp into pascals with a
// machine's rise always negative, the kvs and ζ clamps, connection size, and for a
// machine the size and curve flags, A and B, and Δp whenever either flag is set.
// `przed` are the fields as the dialog opened.
void ZastosujPolaStraty(TArmaturaRV& a, const TPolaStratyRV& p, const TPolaStratyRV& przed);

// After a machine is placed with its suction node `ssanie`: the last segment (searched
// from the end of the table) that starts at that node and carries fittings; its
// last fitting is the machine. -1 when there is none.
int OdcinekMaszyny(int ssanie);

}  // namespace network
