#pragma once
// The assistant's option switches of the main menu, each stored as a setting.
// The voice itself is in speech.h, the wake listener in wake.h.
#include <atomic>

namespace assistant {

// Options of the main menu's assistant items (each stored as a setting).
extern bool GlosAsystenta;                // answers are spoken
extern bool NasluchAsystenta;             // listening for the wake phrase
extern bool AsystentWeryfikacja;          // own check of its results
extern bool AsystentPotwierdzanie;        // asks before deleting
extern bool AsystentDrugaOpinia;          // second opinion for hard analyses
// Read by the model request worker as well: atomic, so the menu and the
// settings may switch it while a request runs.
extern std::atomic<bool> AsystentBezNarzedzi;  // experimental model tools switched off
extern bool AsystentPamiecPolecen;        // command memory
extern bool AsystentRozumienieLokalne;    // local understanding of AHU selection requests
extern bool AsystentZatwierdzajZalozenia;  // assumptions shown for approval before drawing

// True once the catalogue of the main window's controls (captions and hints)
// has been built; a language change clears it, so the next use rebuilds it.
extern bool KatalogKontrolekGotowy;

}  // namespace assistant
