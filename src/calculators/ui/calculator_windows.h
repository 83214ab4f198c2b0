#pragma once
// The windows of the duct, acoustics and load calculators that start-up
// creates, each in its own file, and what they share.
#include "calculators/ui/acoustic_calculator_window.h"
#include "calculators/ui/air_balance_window.h"
#include "calculators/ui/air_data_window.h"
#include "calculators/ui/duct_heat_window.h"
#include "calculators/ui/fitting_catalogue_window.h"
#include "calculators/ui/fitting_dialog_window.h"
#include "calculators/ui/hot_surface_window.h"
#include "calculators/ui/noise_tools_window.h"
#include "calculators/ui/orifice_window.h"
#include "calculators/ui/people_gains_window.h"
#include "calculators/ui/pool_window.h"
#include "calculators/ui/pressure_loss_window.h"
#include "calculators/ui/water_surface_window.h"

#include <QDialog>

#include <functional>

namespace calculators {

// The main window's chart picture (TForm25.Image4), when the main window
// exists; the calculator windows hide it while they are open.
QWidget* ObrazWykresu();

// The calculators' own message box: the text, the title "VY GRAF info", the
// button OK (and Cancel when zAnuluj); the answer is not used. Tests replace it.
extern std::function<void(const QString& tekst, bool zAnuluj)> KomunikatInfo;

}  // namespace calculators
