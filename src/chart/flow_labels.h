#pragma once
// Where the user dragged each process's flow label away from its automatic
// place on the process line, and the pictures' delete of the picked picture.
#include "chart/chart_document.h"

// Offset [px] of the flow label of process n (1..20).
struct TPrzesuniecieEtykiety {
    int DX = 0, DY = 0;
    bool operator==(const TPrzesuniecieEtykiety&) const = default;
};
extern TTablica<TPrzesuniecieEtykiety, MaksPrzemian> PrzesuniecieEtykiety;

// Deletes the picked chart picture WybranyObraz: the handles are hidden, its
// control is freed, the later picture records with their bitmap indexes and
// zoom sources move down one slot, the count drops and WybranyObraz becomes 0.
// The cache entry stays. Nothing for a pick outside 1..IleObrazow.
void UsunZaznaczonyObraz();
