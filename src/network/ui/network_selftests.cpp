// Stand-ins of the network self-tests: nothing runs and no file is written.
#include "network/ui/network_selftests.h"

namespace network {

void TestInterfejsuForm57(const QString&) {}
void TestEdytoraRV(const QString&) {}
void SymulacjaInzynieraRV(const QString&) {}
void SymulacjaEdycjiRV(const QString&) {}
void SymulacjaInterfejsuRV(const QString&) {}
void SymulacjaSystemowRV(const QString&) {}

}  // namespace network
