#pragma once
// Windows of the duct, acoustics and load calculators that start-up creates;
// each is an empty window until its calculator is built. The pressure-loss
// sheet TForm15, the basic air data TForm12, the fitting catalogue TForm16,
// the fitting dialog TForm17, the air balance TForm7 and the orifice and
// damper sizing TForm8, the gains from people TForm13 and from hot surfaces
// TForm51, the acoustic calculator TForm22 with its help TForm23, the
// noise source sum TForm34 and the level at a distance TForm35 have their own files.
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
#include "calculators/ui/pressure_loss_window.h"

#include <QDialog>

#include <functional>

namespace calculators {

// The main window's chart picture (TForm25.Image4), when the main window
// exists; the calculator windows hide it while they are open.
QWidget* ObrazWykresu();

// The calculators' own message box: the text, the title "VY GRAF info", the
// button OK (and Cancel when zAnuluj); the answer is not used. Tests replace it.
extern std::function<void(const QString& tekst, bool zAnuluj)> KomunikatInfo;

// Heat gains from a water surface.
class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
    ~TForm11() override;
};
extern TForm11* Form11;

// Pool after VDI 2089.
class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
    ~TForm18() override;
};
extern TForm18* Form18;

}  // namespace calculators
