#pragma once
// The orifice plate and damper sizing window TForm8: the pressure difference
// to throttle, the airflow, the air density and the duct's size give the bore
// or sides of an orifice plate, or the blade angle of a damper.
#include "calculators/ui/calculator_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace calculators {

class TForm8 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    // Prompts: pressure, airflow, density, diameter, side A, side B.
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label19 = nullptr, *Label5 = nullptr, *Label15 = nullptr,
           *Label7 = nullptr;
    // Units of the inputs: Pa, m3/h, kg/m3, mm (diameter or side A), mm (side B).
    QLabel *Label2 = nullptr, *Label4 = nullptr, *Label20 = nullptr, *Label6 = nullptr, *Label8 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;
    // Result captions: bore, side A, side B, blade angle; values; units.
    QLabel *Label9 = nullptr, *Label16 = nullptr, *Label10 = nullptr, *Label17 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    QPushButton *Button1 = nullptr, *BitBtn2 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;

    void FormActivate() override;
    void FormClose() override;
    void RadioButton1Click() { PokazWybor(); }
    void RadioButton2Click() { PokazWybor(); }
    void RadioButton4Click() { PokazWybor(); }
    void RadioButton5Click() { PokazWybor(); }
    void Button1Click();

private:
    // Hides every dimension prompt, result caption, value and unit, empties the
    // values and shows the set of the current cross-section and element.
    void PokazWybor();
};
extern TForm8* Form8;

}  // namespace calculators
