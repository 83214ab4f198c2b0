// The assistant's option switches and the speech and panel services as flags:
// the listener and the panel have no work to do before they are built.
#include "assistant/options.h"

namespace assistant {

bool KatalogKontrolekGotowy = false;

bool AsystentMowi = false;
bool AsystentNasluch = false;
bool AsystentWeryfikuje = false;
bool AsystentPytaPrzedKasowaniem = true;
bool AsystentDrugaOpinia = false;
std::atomic<bool> AsystentBezNarzedzi{true};
bool AsystentPamiecPolecen = true;
bool AsystentLokalnie = true;
bool AsystentZatwierdzaZalozenia = false;
bool GlosAI = true;
bool MowaDozwolona = false;
std::function<void()> NaSlowoBudzace;

namespace {
bool nasluch = false;
bool widoczny = false;
}  // namespace

void UstawNasluch(bool wlacz) { nasluch = wlacz; }
bool CzyNasluchuje() { return nasluch; }
void UstawWidocznoscAsystenta(bool pokaz) { widoczny = pokaz; }
bool CzyAsystentWidoczny() { return widoczny; }

int WywolaniaZbudujPanelAsystenta = 0;
void ZbudujPanelAsystenta() { ++WywolaniaZbudujPanelAsystenta; }

}  // namespace assistant
