#pragma once
// Windows of the duct, acoustics and load calculators that start-up creates;
// each is an empty window until its calculator is built. The pressure-loss
// sheet TForm15, the basic air data TForm12, the fitting catalogue TForm16,
// the fitting dialog TForm17, the air balance TForm7 and the orifice and
// damper sizing TForm8 have their own files.
#include "calculators/ui/air_balance_window.h"
#include "calculators/ui/air_data_window.h"
#include "calculators/ui/fitting_catalogue_window.h"
#include "calculators/ui/fitting_dialog_window.h"
#include "calculators/ui/orifice_window.h"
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


// Heat gains from people.
class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
    ~TForm13() override;
};
extern TForm13* Form13;


// Acoustic calculator.
class TForm22 : public QDialog {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);
    ~TForm22() override;
};
extern TForm22* Form22;

// Acoustic help.
class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);
    ~TForm23() override;
};
extern TForm23* Form23;

// Duct heat loss and gain.
class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);
    ~TForm24() override;
};
extern TForm24* Form24;

// Calculation scheme.
class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget* parent = nullptr);
    ~TForm33() override;
};
extern TForm33* Form33;

// Noise source sum.
class TForm34 : public QDialog {
    Q_OBJECT
public:
    explicit TForm34(QWidget* parent = nullptr);
    ~TForm34() override;
};
extern TForm34* Form34;

// Sound pressure level at a distance.
class TForm35 : public QDialog {
    Q_OBJECT
public:
    explicit TForm35(QWidget* parent = nullptr);
    ~TForm35() override;
};
extern TForm35* Form35;

// Heat gains from hot surfaces.
class TForm51 : public QDialog {
    Q_OBJECT
public:
    explicit TForm51(QWidget* parent = nullptr);
    ~TForm51() override;
};
extern TForm51* Form51;

}  // namespace calculators
