#pragma once
// The switches that keep a window's guided tour from starting by itself: a
// value under the current user's "Software\VY GRAF", "SamouczekNiePokazuj" for
// the main window, "Samouczek57NiePokazuj" and the like for the others.
#include <QString>

namespace shell {

// True only when the value reads "1"; false when it is missing or on any
// error. The key is opened read-only, never created.
bool CzyNiePokazywacSamouczka(const QString& wartosc);
// Writes "1" or "0", creating the key when missing; errors are ignored.
void UstawSamouczekNiePokazuj(const QString& wartosc, bool niePokazuj);

// The main window's switch.
bool CzyNiePokazywacSamouczka();
void UstawSamouczekNiePokazuj(bool niePokazuj);

}  // namespace shell
