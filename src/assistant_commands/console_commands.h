#pragma once
// The assistant's console words: the user's model key, the chosen model, the
// note naming the model that answered, and any menu item or button of the main
// window by its caption. KomendaKonsoli (dispatcher_neighbours.h) runs them.
#include <QString>

namespace assistant {

// The pages where free Groq and Google AI Studio keys are obtained: settings
// (Software\VY GRAF\ASYSTENT_DOSTAWCY: STRONA_KLUCZY_GROQ, STRONA_KLUCZY_GOOGLE),
// with the providers' public pages when unset.
QString StronaKluczyGroq();
QString StronaKluczyGoogle();
// The bracket naming both pages, in the interface language.
QString GdzieKluczDarmowy();

}  // namespace assistant
