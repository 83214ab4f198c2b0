#pragma once
// The program's own settings, "Software\VY GRAF\SETTINGS" in the settings store:
// one value looked up through the roots a caller names, in that order.
#include "platform/settings_store.h"

#include <QString>

#include <initializer_list>

namespace platform {

// Value `nazwa` of "Software\VY GRAF\SETTINGS", blanks trimmed, from the first
// of `korzenie` that holds a non-empty one; empty when none does.
QString UstawienieProgramu(const QString& nazwa,
                           std::initializer_list<SettingsRoot> korzenie = {SettingsRoot::LocalMachine,
                                                                          SettingsRoot::CurrentUser});

// The product's web address for texts (report footers, the translation
// prompt): the installation's value "ADRESWWW" (machine-wide only), else
// "www.vy-graf.com".
QString AdresWwwProgramu();

}  // namespace platform
