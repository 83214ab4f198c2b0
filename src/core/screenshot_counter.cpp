// The program-wide screenshot counter.
#include "core/screenshot_counter.h"

#include <atomic>

namespace core {

namespace {
std::atomic_int licznik{0};
}  // namespace

int NastepnyNumerZrzutu() { return ++licznik; }
int LicznikZrzutow() { return licznik.load(); }
void ZerujLicznikZrzutow() { licznik = 0; }

}  // namespace core
