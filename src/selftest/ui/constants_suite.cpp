// The second source of physical constants: the scan of the program's own
// sources, when they lie beside the program, written as the suite's result.
#include "platform/paths.h"
#include "selftest/constants_scan.h"
#include "selftest/report.h"
#include "selftest/ui/suites.h"
#include "selftest/unit_checks.h"

namespace selftest {

void TestDrugiegoZrodlaStalych(const QString& plik)
{
    // The file is the suite's whole output; a write that fails is no fault of
    // the sources and the run goes on.
    ZapiszPlikWyniku(plik, stale::RaportZrodel(jednostki::FolderZrodel(platform::ProgramFolder())));
}

}  // namespace selftest
