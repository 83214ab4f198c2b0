#pragma once
// The self-tests of the pipe pressure-loss calculator, the network engine and
// the network editor that the batch test runner calls, each with the full
// path of its result file.
#include <QString>

#include <functional>

namespace network {

class TForm57;

// The pipe pressure-loss calculator's window, in a window of its own;
// "testy_form57_wynik.txt". Raises nothing of its own; a write failure is
// ignored.
void TestInterfejsuForm57(const QString& plik);
// Test seam: runs on that window before the checks (empty in the program).
extern std::function<void(TForm57&)> PrzygotujTestForm57;
// The editing scenarios; "symulacja_edycji_wynik.txt" (editing_selftest.cpp). Raises nothing.
void SymulacjaEdycjiRV(const QString& plik);
// The click-through of the editor; "symulacja_interfejsu_wynik.txt" (interface_selftest.cpp).
// An exception that escapes a step goes on to the caller, the lines so far written.
void SymulacjaInterfejsuRV(const QString& plik);

}  // namespace network
