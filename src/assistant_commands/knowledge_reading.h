#pragma once
// The first reading of the knowledge files before a model request: a folder of
// large documents is read on a worker while the window waits (painted, no
// other input, Esc cancels) with "Czytam pliki wiedzy... n/N" in the chat title.
namespace assistant {

// Reads the knowledge files not in the cache yet; false when the user cancelled
// (the request then goes without passages; what was read stays in the cache).
// Off the application's thread, or without one, it simply reads.
bool PrzeczytajPlikiWiedzyCzekajac();

}  // namespace assistant
