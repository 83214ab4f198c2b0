#pragma once
// The process definition dialog "DEFINICJA PRZEMIANY POWIETRZA": a process
// between two chart points with its airflow typed as a volume or a mass in SI or
// IP, and the automatic airflow link that sizes the airflow from a direction
// line's total heat gains. The volume/mass radios are views of the program-wide
// choice (dialogs/flow_choice.h).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(QWidget* parent = nullptr);
    ~TForm30() override;

    // Openings: a new process / process n (1-based) of the chart, then shown
    // modally. The Przygotuj* steps alone leave the dialog hidden.
    void PrzygotujDodawanie();
    void PrzygotujEdycje(int n);
    int DodajPrzemiane();
    int EdytujPrzemiane(int n);

    // Handlers.
    Q_INVOKABLE void FormActivate();
    void FormClose();
    void RadioButton1Click();
    void RadioButton2Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void CheckBox2Click();
    void ComboBox1Change();
    void Button1Click();   // OK
    void Button2Click();   // pick the start point
    void Button3Click();   // pick the end point
    void BitBtn1Click();   // "ANULUJ"

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton *Button1, *Button2, *Button3, *BitBtn1;
    QCheckBox *CheckBox1, *CheckBox2;
    QRadioButton *RadioButton1, *RadioButton2;
    QComboBox* ComboBox1;
    QLabel *Label5, *Label7, *Label8, *Label9;

    // Escape and the close box cancel like ANULUJ.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void UstawPolaPrzeplywu();
    // The automatic airflow into Edit4; messages only when `komunikaty`.
    void PrzeplywAutomatyczny(bool komunikaty);
    bool otwarty_ = false;
    // True while an opening writes the unit fields from Edit4: their handlers
    // would write Edit4 back from a rounded value.
    bool wpisujePrzeplyw_ = false;
};

extern TForm30* Form30;
