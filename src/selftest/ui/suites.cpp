// Stand-ins of the suites that are not built yet: each does nothing and
// writes no file, so the run goes on and CI sees no result to check for it.
#include "selftest/ui/suites.h"

namespace selftest {

void TestBramki(const QString&) {}
void TestRozumieniaBezModelu() {}
void TestFizyki() {}
void TestObrazuUkladu(const QString&) {}
void TestRozmowySymulowanej(const QString&) {}
void TestStopniaMieszania(const QString&) {}
void TestDrugiegoZrodlaStalych(const QString&) {}
void TestStanowNarysowanych(const QString&) {}
void TestStresu(const QString&) {}
void TestOdczytowGranicznych(const QString&) {}
void TestZalegania(const QString&) {}
void TestKomendAngielskich(const QString&) {}
void TestKartyZadania() {}
void TestyUkladuJednostek(const QString&) {}
void ArtefaktyPorownawcze(const QString&, const QString&) {}
void PrzejazdPromptowSwiatowych(const QString&, const QString&) {}

}  // namespace selftest
