#pragma once
// The switch that keeps the main window's guided tour from starting by itself:
// "SamouczekNiePokazuj" under the current user's "Software\VY GRAF".
namespace shell {

// True only when the value reads "1"; false when it is missing or on any error.
bool CzyNiePokazywacSamouczka();
// Writes "1" or "0"; errors are ignored.
void UstawSamouczekNiePokazuj(bool niePokazuj);

}  // namespace shell
