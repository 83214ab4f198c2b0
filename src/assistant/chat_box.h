#pragma once
// What the main window's keys ask of the assistant's chat box. There is no chat
// box in this build yet: both answer false, so Esc, Delete, Ctrl+A and Ctrl+Z
// act on the chart.
namespace assistant {

// The chat box is the active control and holds non-blank text.
bool CzyPoleCzatuMaTekst();
// The chat box is the active control and is blank.
bool CzyPustePoleCzatuMaFokus();

}  // namespace assistant
