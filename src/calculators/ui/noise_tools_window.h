#pragma once
// The two small windows of the room acoustic calculator: TForm34 adds up to
// eight sound sources by energy, TForm35 gives the sound pressure level at a
// distance R from a source of known sound power and directivity Q.
#include "calculators/ui/calculator_dialog.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace calculators {

class TForm34 : public QDialog {
    Q_OBJECT
public:
    explicit TForm34(QWidget* parent = nullptr);
    ~TForm34() override;

    QGroupBox* GroupBox3 = nullptr;
    std::array<QLineEdit*, 8> Zrodla{};  // Edit1 .. Edit8 [dB or dB(A)]
    QLineEdit* Edit9 = nullptr;          // their sum
    QPushButton *Button1 = nullptr, *BitBtn1 = nullptr;

    void Button1Click();
};
extern TForm34* Form34;

class TForm35 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm35(QWidget* parent = nullptr);
    ~TForm35() override;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;  // Lw(A) [dB], R [m]
    std::array<QRadioButton*, 4> Kierunkowosc{};   // RadioButton1 .. 4: Q 1, 2, 4, 8
    std::array<QLabel*, 4> Obrazy{};               // Image2 .. Image5
    QLabel* Label9 = nullptr;                      // Lp(A) [dB]
    QPushButton *Button1 = nullptr, *BitBtn1 = nullptr;

    void Button1Click();
    // RadioButton1Click .. RadioButton4Click: the picture of placement i (0..3).
    void RadioButtonClick(int i);
    void FormActivate() override;
    void FormPaint() override;

protected:
};
extern TForm35* Form35;

}  // namespace calculators
