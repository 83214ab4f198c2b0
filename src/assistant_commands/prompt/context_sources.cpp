// Least forms: nothing of these lists exists yet, so the context leaves their
// entries out.
#include "assistant_commands/prompt/context_sources.h"

namespace assistant {

QString PodajPozycjeMenu() { return {}; }
QString PodajNapisyPrzyciskow() { return {}; }
QString PamiecWszystko() { return {}; }
void PamiecZapisz(const QString&, const QString&) {}
void PamiecUsun(const QString&) {}
QString WiedzaSzukaj(const QString&, int) { return {}; }
QString NaukaPrzyklady(const QString&, int) { return {}; }

}  // namespace assistant
