#pragma once
// The window of heat gains from hot surfaces TForm51: a plate or a cylinder,
// its size, its temperature and the room's, the air velocity and the
// emissivity give the convective, radiative and total heat; a second button
// opens the manual of the method.
#include "calculators/ui/calculator_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TImage;

namespace calculators {

class TForm51 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm51(QWidget* parent = nullptr);
    ~TForm51() override;

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;  // surface type, colour
    // L [m], W or D [m], ts [°C], ti [°C], w [m/s], ε.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;  // Qk, Qr, Qt [W]
    // Captions: type, colour, L, the second dimension ("W" or "d"), ts, ti, wi, ε.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *BitBtn1 = nullptr;

    void Button1Click();
    void Button2Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void FormActivate() override;
    void FormPaint() override;
    // The picture of the type at list position `pozycja` (none for -1).
    void ComboBox1ChangeSurface(int pozycja);
    // The chosen type's position; -1 while the list shows a typed text.
    int PozycjaTypu() const;

protected:
    bool event(QEvent* e) override;
};
extern TForm51* Form51;

}  // namespace calculators
