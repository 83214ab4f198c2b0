// Flow-label offsets and the picked picture's delete.
#include "chart/flow_labels.h"

#include "chart/chart_pictures.h"

#include <algorithm>

// Holds the flow-label offsets and removes the picked picture by closing the gap in four parallel
// tables that share one slot index, so record, bitmap index, selection flag and zoom source stay
// together.
TTablica<TPrzesuniecieEtykiety, MaksPrzemian> PrzesuniecieEtykiety;

void UsunZaznaczonyObraz()
{
    const int n = WybranyObraz;
    const int ile = std::min(IleObrazow, int(MaksObrazow));
    if (n < 1 || n > ile) return;
    if (ChartHooks.ukryjUchwytyObrazu) ChartHooks.ukryjUchwytyObrazu();
    // Saved first, since the shift below overwrites slot n.
    QObject* obraz = Obrazy[n].Obraz;
    for (int i = n; i < ile; ++i) {
        Obrazy[i] = Obrazy[i + 1];
        IndeksBitmapy[i] = IndeksBitmapy[i + 1];
        ZaznaczoneObrazy[i] = ZaznaczoneObrazy[i + 1];
        ZrodlaSkalowania[i] = ZrodlaSkalowania[i + 1];
    }
    ZrodlaSkalowania[ile] = QImage();
    Obrazy[ile] = TObrazNaWykresie{};
    IndeksBitmapy[ile] = 0;
    ZaznaczoneObrazy[ile] = false;
    IleObrazow = ile - 1;
    WybranyObraz = 0;
    ZwolnijKontrolkeObrazu(obraz);
}
