#pragma once
// Which dialog field the point picker fills: the process kind or dialog it
// serves (1..11) and the three slot flags the asking dialog raises before it
// opens the picker. The picker drops all three flags whenever it closes.
#include <QString>

namespace dialogs {

extern int TrybWyboruPunktu;       // 1 process definition, 2 mixing, 3 and 5..11 coil calculator, 4 point data
extern bool WybieranyPunkt1;       // first point field of the mode
extern bool WybieranyPunkt2;       // second point field (modes 1 and 2 only)
extern bool WybieranyPunktLinii;   // crossing point of the direction-line dialog

// A field of a dialog, by the object names of its window and its control.
struct TPolePunktu {
    QString okno;   // e.g. "Form30"; empty: no field
    QString pole;   // e.g. "Edit2"
};

// The first-slot (druga = false) or second-slot (druga = true) field of a mode;
// empty for a mode outside 1..11 and for the second slot outside modes 1 and 2.
TPolePunktu PolePunktuTrybu(int tryb, bool druga);
// The crossing-point field of the direction-line dialog.
TPolePunktu PolePunktuLinii();

}  // namespace dialogs
