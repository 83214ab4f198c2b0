// The assistant's option switches and the listener as a flag: it has no work
// to do before speech is built.
#include "assistant/options.h"

namespace assistant {

bool KatalogKontrolekGotowy = false;

bool AsystentMowi = false;
bool AsystentNasluch = false;
bool AsystentWeryfikacja = false;
bool AsystentPotwierdzanie = true;
bool AsystentDrugaOpinia = false;
std::atomic<bool> AsystentBezNarzedzi{true};
bool AsystentPamiecPolecen = true;
bool AsystentRozumienieLokalne = true;
bool AsystentZatwierdzajZalozenia = false;
bool GlosAI = true;
bool MowaDozwolona = false;
std::function<void()> NaSlowoBudzace;

namespace {
bool nasluch = false;
}  // namespace

void UstawNasluch(bool wlacz) { nasluch = wlacz; }
bool CzyNasluchuje() { return nasluch; }

}  // namespace assistant
