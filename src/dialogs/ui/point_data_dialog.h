#pragma once
// The point data dialog "DANE PUNKTU": adds a chart point by its dry-bulb
// temperature and one of humidity ratio, relative humidity, enthalpy or wet bulb
// (every other property shown live, SI or IP), or edits one; the point may be
// attached to a process or a direction line, and a process to another point can
// be created in the same step. The other windows also look its components up by
// name (the main window's zone toolbox falls back on it for its delete button).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TForm29 : public QDialog {
    Q_OBJECT
public:
    explicit TForm29(QWidget* parent = nullptr);
    ~TForm29() override;

    // The child component with this object name, or nullptr.
    QObject* FindComponent(const QString& nazwa) const;

    // Openings: prepare the fields for a new point / for point n (1-based), then
    // show modally. The Przygotuj* steps alone leave the dialog hidden.
    void PrzygotujDodawanie();
    void PrzygotujEdycje(int n);
    int DodajPunkt();
    int EdytujPunkt(int n);

    // Handlers.
    Q_INVOKABLE void FormActivate();
    void FormClose();
    void RadioButton3Click();   // second property: humidity ratio
    void RadioButton4Click();   // relative humidity
    void RadioButton7Click();   // enthalpy
    void RadioButton10Click();  // wet bulb
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit6Change();
    void Edit10Change();
    void Edit12Change();
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button1Click();        // OK
    void Button2Click();        // "WCZYTAJ PUNKT": pick the other point of the process
    void BitBtn2Click();        // "ANULUJ"
    void EtykietaOpisuClick();  // a label-position radio clicked by the user

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11,
        *Edit12, *Edit13;
    QSpinBox *UpDown1, *UpDown2, *UpDown3;  // field value × 100
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton7, *RadioButton10;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton5, *RadioButton6;  // label below, right, above, left
    QRadioButton *RadioButton8, *RadioButton9;  // process from this point / to this point
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QComboBox *ComboBox1, *ComboBox2;
    QGroupBox *GroupBox1, *GroupBox4, *GroupBox3;  // the point, its label position, the process
    QPushButton *Button1, *Button2, *BitBtn2;
    // Unit captions, set by the main window's redraw.
    QLabel *Label3, *Label5, *Label7, *Label8, *Label9, *Label11, *Label13, *Label14, *Label15, *Label17,
        *Label18, *Label20, *Label22, *Label24;

    // Escape and the close box cancel like ANULUJ.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UstawTryb(bool x, bool rh, bool h, bool t, bool wbt, bool ud1, bool ud2, bool ud3, bool zmienH);
    void UstawUpDown(QSpinBox* ud, const QLineEdit* pole);
    void PokazStan(bool pokazRH, bool pokazX, bool pokazH);
    void PokazStanPomocniczy();
    void WypelnijPolaPunktu(int n);
    bool otwarty_ = false;
};

extern TForm29* Form29;
