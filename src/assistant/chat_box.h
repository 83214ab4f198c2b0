#pragma once
// What the main window's keys ask of the assistant's chat box. There is no chat
// box in this build yet: both answer false unless a caller (a test, the chat
// box when it comes) puts its own answer in, so Esc, Delete, Ctrl+A and Ctrl+Z
// act on the chart.
#include <functional>

namespace assistant {

// The chat box is the active control and holds non-blank text.
bool CzyPoleCzatuMaTekst();
// The chat box is the active control and is blank.
bool CzyPustePoleCzatuMaFokus();
extern std::function<bool()> OdpowiedzPolaCzatuZTekstem;
// The assistant's mascot and chat panel shown (true) or hidden unless pinned;
// until the panel exists only the wish is kept.
void UstawWidocznoscMaskotki(bool pokaz);
extern bool WidocznoscMaskotki;
extern std::function<bool()> OdpowiedzPustegoPolaCzatu;

}  // namespace assistant
