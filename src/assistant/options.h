#pragma once
// The assistant's option switches and the few speech services the program
// settings and the main menu reach. Until the assistant's speech is built, the
// listener keeps its flag and does nothing else.
#include <atomic>
#include <functional>

namespace assistant {

// Options of the main menu's assistant items (each stored as a setting).
extern bool AsystentMowi;                 // answers are spoken
extern bool AsystentNasluch;              // listening for the wake phrase
extern bool AsystentWeryfikacja;          // own check of its results
extern bool AsystentPotwierdzanie;        // asks before deleting
extern bool AsystentDrugaOpinia;          // second opinion for hard analyses
// Read by the model request worker as well: atomic, so the menu and the
// settings may switch it while a request runs.
extern std::atomic<bool> AsystentBezNarzedzi;  // experimental model tools switched off
extern bool AsystentPamiecPolecen;        // command memory
extern bool AsystentRozumienieLokalne;    // local understanding of AHU selection requests
extern bool AsystentZatwierdzajZalozenia;  // assumptions shown for approval before drawing

// Speech service: the cloud voice instead of the system voice (starts true);
// spoken answers allowed (false until the settings are loaded).
extern bool GlosAI;
extern bool MowaDozwolona;
// True once the catalogue of the main window's controls (captions and hints)
// has been built; a language change clears it, so the next use rebuilds it.
extern bool KatalogKontrolekGotowy;
// Called when the wake phrase is recognised; the settings loader installs it.
extern std::function<void()> NaSlowoBudzace;

// Stores the listening flag and starts or stops the wake-phrase listener.
void UstawNasluch(bool wlacz);
bool CzyNasluchuje();

}  // namespace assistant
