#pragma once
// The water-surface window TForm11: the heat and moisture an open water
// surface gives to the room air after Nawrocki and Lipska, with every
// intermediate quantity of the method; it computes only on its button.
#include "calculators/water/water_surface_gains.h"

#include "calculators/ui/calculator_dialog.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace calculators {

class TForm11 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
    ~TForm11() override;

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QScrollArea* Przewijanie = nullptr;  // the window's own scrolling
    // Inputs Edit1..Edit6: F, ti, φ, p, tw, w.
    std::array<QLineEdit*, water::kIleDanychWody> Dane{};
    // Results Edit7..Edit22.
    std::array<QLineEdit*, water::kIleWynikowWody> Wyniki{};
    QPushButton *Button1 = nullptr, *BitBtn1 = nullptr;

    void FormActivate() override;
    void FormClose() override;
    void Button1Click();

protected:
};
extern TForm11* Form11;

}  // namespace calculators
