// The point picker's mode, slot flags and the field each mode addresses.
#include "dialogs/point_picker_state.h"

namespace dialogs {

// 0 stands for no mode; PolePunktuTrybu answers it with an empty field.
int TrybWyboruPunktu = 0;
bool WybieranyPunkt1 = false;
bool WybieranyPunkt2 = false;
bool WybieranyPunktLinii = false;

TPolePunktu PolePunktuTrybu(int tryb, bool druga)
{
    switch (tryb) {
    case 1: return {QStringLiteral("Form30"), druga ? QStringLiteral("Edit3") : QStringLiteral("Edit2")};
    case 2: return {QStringLiteral("Form10"), druga ? QStringLiteral("Edit3") : QStringLiteral("Edit2")};
    // Mode 4 has a single point field, so asking for its second slot leaves the switch and reaches
    // the empty result, as it does for the coil modes below.
    case 4: if (!druga) return {QStringLiteral("Form29"), QStringLiteral("Edit12")}; break;
    case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
        if (!druga) return {QStringLiteral("Form40"), QStringLiteral("Edit1")};
        break;
    default: break;
    }
    return {};
}

// Needs no mode, because the direction-line dialog has one crossing-point field, flagged
// separately by WybieranyPunktLinii.
TPolePunktu PolePunktuLinii()
{
    return {QStringLiteral("Form3"), QStringLiteral("Edit3")};
}

}  // namespace dialogs
