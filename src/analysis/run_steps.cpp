// Completion, solve and answer steps of an analysis run; not carried out yet.
#include "analysis/run_steps.h"

namespace analysis {

void UstalPowietrzeZewnetrzne(TKontekstAnalizy&) {}
void UstalPrzypadkiPomieszczenia(TKontekstAnalizy&) {}
void UzupelnijLancuchPrzedWyborem(TKontekstAnalizy&) {}
void WybierzOptimumEnergetyczne(TKontekstAnalizy&) {}
void UzupelnijLancuchPoWyborze(TKontekstAnalizy&) {}
void UstalStopienZmieszania(TKontekstAnalizy&) {}
void WilgotnosciZTemperaturMokrych(TKontekstAnalizy&) {}
void RozwiazIOdpowiedz(TKontekstAnalizy&) {}

}  // namespace analysis
