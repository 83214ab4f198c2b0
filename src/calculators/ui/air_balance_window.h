#pragma once
// The room air balance window TForm7: the ventilation airflow of a room from
// its occupants, from the air changes of its room type, or from the items of a
// flat after PN-83/B-03430, as a minimum, a maximum and a mean airflow.
#include "calculators/ventilation/air_balance.h"

#include "calculators/ui/calculator_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace calculators {

class TForm7 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox5 = nullptr,
              *GroupBox6 = nullptr, *GroupBox7 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr,
                 *RadioButton6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Image1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    std::array<QCheckBox*, 7> CheckBox{};   // CheckBox1..CheckBox7
    std::array<QLineEdit*, 7> EditLiczby{};  // their count fields Edit3, Edit10..Edit15
    QPushButton *Button1 = nullptr, *Button3 = nullptr, *Button5 = nullptr, *BitBtn2 = nullptr;

    void FormActivate() override;
    void FormClose() override;
    void FormKeyPress(QChar znak);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton6Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void ComboBox1Change();
    void ListBox1Click();
    void ListBox2Click();
    // Box i (0..6) of the flat: ticking enables its count field, clearing
    // empties and disables it and drops its count to 0.
    void CheckBoxClick(int i);
    // Count field i: while ticked and not empty, its text is the count; a text
    // that is not a whole number shows the general error message and keeps it.
    void EditLiczbyChange(int i);
    void Button1Click();
    void Button3Click();
    void Button5Click();

    // The counts of the flat's items as held.
    const std::array<int, 7>& LiczbyMieszkania() const { return liczby; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::array<int, 7> liczby{};
    // The air changes of the last room type clicked; none until one is.
    const ventilation::TRodzajPomieszczenia* wybrany = nullptr;
    void PokazPanel(QGroupBox* panel);
    // Fixes the window's size to the largest panel's, at least the design height.
    void UstalRozmiar();
    void PokazWynik(const ventilation::TBilans& b);
};
extern TForm7* Form7;

}  // namespace calculators
