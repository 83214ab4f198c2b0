// Program-wide language and unit-system state with change notification.
#include "core/interface_state.h"

namespace core {

InterfaceState& InterfaceState::instance()
{
    static InterfaceState state;
    return state;
}

void InterfaceState::setLanguageNumber(int number)
{
    if (number == languageNumber_) return;
    languageNumber_ = number;
    emit languageChanged(number);
}

void InterfaceState::setUnitSystem(int index)
{
    if (index == unitSystem_) return;
    unitSystem_ = index;
    emit unitSystemChanged(index);
}

}  // namespace core
