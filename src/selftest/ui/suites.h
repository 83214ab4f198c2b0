#pragma once
// The suites of the built-in test harness that the batch runner calls. Each
// is a routine with no result, given the full path of its result file or
// naming its own file; it shows no window in a batch run and writes its file
// once at its end. Until a suite's own work lands it is a stand-in here that
// writes nothing.
#include <QString>

namespace selftest {

// The assistant's input gate; "testy_bramka_wynik.txt".
void TestBramki(const QString& plik);
// Understanding without the model; writes its own "testy_jezyka_wynik.txt".
void TestRozumieniaBezModelu();
// The physics scenarios; writes its own "testy_fizyka_wynik.txt".
void TestFizyki();
// The system picture for the model; "testy_obraz_wynik.txt".
void TestObrazuUkladu(const QString& plik);
// The simulated conversation with the model; "testy_rozmowa_wynik.txt".
void TestRozmowySymulowanej(const QString& plik);
// The mixing degree referred to exhaust; "testy_mieszanie_wynik.txt".
void TestStopniaMieszania(const QString& plik);
// The second source of physical constants; "testy_zrodla_wynik.txt".
void TestDrugiegoZrodlaStalych(const QString& plik);
// Invariants on drawn states; "testy_narysowane_wynik.txt".
void TestStanowNarysowanych(const QString& plik);
// Stress sentences; "testy_stres_wynik.txt".
void TestStresu(const QString& plik);
// Boundary readings; "testy_granice_wynik.txt".
void TestOdczytowGranicznych(const QString& plik);
// State carry-over; "testy_zaleganie_wynik.txt".
void TestZalegania(const QString& plik);
// English commands; "testy_angielski_wynik.txt".
void TestKomendAngielskich(const QString& plik);
// The task card; writes its own "testy_karta_wynik.txt".
void TestKartyZadania();
// The unit system; "testy_jednostki_wynik.txt".
void TestyUkladuJednostek(const QString& plik);
// The comparison artefacts: the commands file and the output folder.
void ArtefaktyPorownawcze(const QString& plikKomend, const QString& folder);
// The foreign-market prompts through the model: the prompts file and the result file.
void PrzejazdPromptowSwiatowych(const QString& plikPromptow, const QString& plikWyniku);

}  // namespace selftest
