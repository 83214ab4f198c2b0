#pragma once
// What other parts of the assistant add to the model's context: the menu and
// toolbar captions, the user's long-term memory, the knowledge base and the
// learned examples. Each owner replaces its routine here when it is built; the
// lists are empty until then.
#include <QString>

namespace assistant {

// "|"-joined captions of the main menu items.
QString PodajPozycjeMenu();
// Captions and hints of the toolbar buttons and switches.
QString PodajNapisyPrzyciskow();
// Every remembered preference as one text; empty when the memory is empty.
QString PamiecWszystko();
// Stores the fact `nazwa` with its text (a blank text forgets it) / forgets it.
// Least forms until the memory is built: nothing is stored.
void PamiecZapisz(const QString& nazwa, const QString& wartosc);
void PamiecUsun(const QString& nazwa);
// Up to `ile` excerpts of the knowledge files relevant to the request; empty when none.
QString WiedzaSzukaj(const QString& pytanie, int ile);
// Up to `ile` earlier successful commands for similar requests; empty when none.
QString NaukaPrzyklady(const QString& pytanie, int ile);

}  // namespace assistant
