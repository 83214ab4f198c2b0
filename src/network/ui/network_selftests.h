#pragma once
// The self-tests of the pipe pressure-loss calculator, the network engine and
// the network editor that the batch test runner calls, each with the full
// path of its result file. Until their own work lands they are stand-ins that
// write nothing.
#include <QString>

namespace network {

// The pipe pressure-loss calculator's window; "testy_form57_wynik.txt".
void TestInterfejsuForm57(const QString& plik);
// The network engine; "testy_rurovia_wynik.txt".
void TestEdytoraRV(const QString& plik);
// The demanding engineer; "symulacja_rurovia_wynik.txt".
void SymulacjaInzynieraRV(const QString& plik);
// The editing scenarios; "symulacja_edycji_wynik.txt".
void SymulacjaEdycjiRV(const QString& plik);
// The click-through of the editor; "symulacja_interfejsu_wynik.txt".
void SymulacjaInterfejsuRV(const QString& plik);
// Systems and topologies; "symulacja_systemow_wynik.txt".
void SymulacjaSystemowRV(const QString& plik);

}  // namespace network
