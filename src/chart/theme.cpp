// Theme state of the chart and the flow labels' look in the light and dark theme.
#include "chart/theme.h"

bool CiemnyMotyw = false;

TWygladEtykietyAnimacji WygladEtykietyAnimacji(bool ciemny)
{
    if (ciemny) return {QColor(70, 70, 70), QColor(Qt::white), false, false};
    return {QColor(255, 255, 225), QColor(Qt::black), true, true};
}
