// The menu and button lists come from the control catalogue.
#include "assistant_commands/prompt/context_sources.h"

#include "assistant/control_catalogue.h"

namespace assistant {

QString PodajPozycjeMenu() { return PodajPozycjeMenuKatalogu(); }
QString PodajNapisyPrzyciskow() { return PodajNapisyPrzyciskowKatalogu(); }

}  // namespace assistant
