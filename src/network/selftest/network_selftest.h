#pragma once
// The network engine's self-tests that the batch test runner calls, each with
// the full path of its result file. Each builds small installations in the
// network model, keeps the user's model (and the calculation's globals) aside
// and puts it back at its end, also when an exception leaves it; only the
// circuits of the last calculation stay empty and the model uncalculated. An
// exception writes no file and reaches the caller.
#include <QString>

#include <functional>

namespace network {

// The editor test: a small installation extended, ringed, given a second
// source and brought back; "testy_rurovia_wynik.txt".
void TestEdytoraRV(const QString& plik);
// The demanding engineer's hand calculations; "symulacja_rurovia_wynik.txt".
void SymulacjaInzynieraRV(const QString& plik);
// Conservation laws over fourteen families of installations;
// "symulacja_systemow_wynik.txt".
void SymulacjaSystemowRV(const QString& plik);

// Test seam: called after every installation calculation of the suites, with
// the calculation's result; it may change the results or throw. Empty in the
// program.
extern std::function<void(bool)> PoObliczeniuSamotestuRV;
// Test seam: given each design guide page (kind, page) the demanding engineer
// checks, returns the page to check instead. Empty in the program.
extern std::function<QString(int, const QString&)> PoBudowiePoradnikaRV;

}  // namespace network
