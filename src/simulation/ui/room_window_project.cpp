// The simulation window's project buttons: ZAPISZ and OTWÓRZ.
#include "simulation/ui/simulation_windows.h"

namespace simulation {

void TForm48::BitBtn1Click() {}
void TForm48::BitBtn2Click() {}

}  // namespace simulation
