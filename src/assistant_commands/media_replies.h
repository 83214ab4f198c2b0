#pragma once
// The picture and voice input hand their results to this side: a picture's
// reply to the reply handler, a recognised sentence to the dispatcher, and the
// cancel word's discard flag to both.
namespace assistant {

// Installs the command side's hooks of THakiMediow (the windows add theirs).
void PodepnijMediaDoPolecen();

}  // namespace assistant
