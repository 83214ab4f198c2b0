#pragma once
// The wall window TForm55: one envelope element of the simulated room defined
// layer by layer from the material table, with its U shown while typing, and
// named presets in the user's settings.
#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TImage;

namespace simulation {

class TForm55 : public QDialog {
    Q_OBJECT
public:
    explicit TForm55(QWidget* parent = nullptr);
    ~TForm55() override;

    // Message boxes and the name prompt of the window go through these hooks
    // (Qt dialogs by default); tests replace them.
    static std::function<void(const QString& tekst)> Komunikat55;
    static std::function<bool(const QString& tekst)> Pytanie55;  // true for Yes
    // false when the user cancels; `tekst` holds the default and receives the answer.
    static std::function<bool(const QString& tytul, const QString& etykieta, QString& tekst)> PodajTekst55;

    // Routines of the window.
    void FillMaterialCombo(QComboBox* lista);
    void UpdateUDisplay();
    void ClearWallForm();
    void StoreWall();
    void LoadWall();
    // Unit labels of the columns for the display unit system (the unit switch calls it).
    void UstawEtykietyJednostek55(bool ip);

    // Handlers.
    void FormCreate();
    void FormShow();
    Q_INVOKABLE void FormActivate();
    void ComboBoxChange(int k);  // material list of row k (1..5), on the user's choice
    void SpeedButton1Click();    // clear
    void SpeedButton2Click();    // save a preset
    void SpeedButton3Click();    // load a preset
    void SpeedButton4Click();    // delete a preset
    void BitBtn1Click();         // OK
    void BitBtn2Click();         // Cancel

    // Controls. Row k's fields: d Edit(5k−4), lambda Edit(5k−3), C Edit(5k−2),
    // rho Edit(5k−1), delta Edit(5k); reachable by index through Pole(k, q).
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21, *Edit22, *Edit23, *Edit24,
        *Edit25, *Edit26;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *BitBtn1, *BitBtn2;
    TImage* Image1 = nullptr;  // a layered wall in section

    QComboBox* Lista(int k) const;       // k = 1..5
    QLineEdit* Pole(int k, int q) const; // k = 1..5, q = 0 d, 1 lambda, 2 C, 3 rho, 4 delta

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Shows the record of `element` in the fields, values in the display unit.
    // As LoadWall (zapisany false): enabled layers with their row, disabled ones as
    // row 0 and "0". As stored (zapisany true, the activation and a loaded preset):
    // every layer with its stored row and values, a zero as an empty field.
    void PokazRekord55(int element, bool zapisany);
    void WpiszUDoOkna48(int element, double U);
    std::array<QLineEdit*, 26> pola_{};
    std::array<QComboBox*, 5> listy_{};
};
extern TForm55* Form55;

}  // namespace simulation
