// The assistant's option switches.
#include "assistant/options.h"

namespace assistant {

bool KatalogKontrolekGotowy = false;

bool GlosAsystenta = false;
bool NasluchAsystenta = false;
bool AsystentWeryfikacja = false;
bool AsystentPotwierdzanie = true;
bool AsystentDrugaOpinia = false;
// The name is a negation: starting as true, it keeps the experimental model tools off until false
// is stored here.
std::atomic<bool> AsystentBezNarzedzi{true};
bool AsystentPamiecPolecen = true;
bool AsystentRozumienieLokalne = true;
bool AsystentZatwierdzajZalozenia = false;

}  // namespace assistant
