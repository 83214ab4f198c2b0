#pragma once
// The direction-line definition dialog "DEFINICJA WSPÓŁCZYNNIKA KIERUNKOWEGO":
// a line through a chart point given by the room's total heat and moisture
// gains, by ε typed directly, or by an SHR; adds a line or edits the one the
// slope-line list opened it for.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Handlers.
    Q_INVOKABLE void FormActivate();
    void FormClose();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit2KeyPress();   // a key typed into Edit2
    void Edit9Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();    // OK
    void Button2Click();    // "WCZYTAJ PUNKT"
    void BitBtn1Click();    // "ANULUJ"

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit9;
    QCheckBox* CheckBox1;
    QRadioButton *RadioButton1, *RadioButton2;
    QGroupBox *GroupBox1, *GroupBox2;
    QLabel *Label4, *Label5, *Label6, *Label7;  // units of Edit4, Edit5, Edit6 and ε
    QPushButton *Button1, *Button2, *BitBtn1;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool otwarty_ = false;
    bool wpisuje_ = false;  // code writes Edit6 at activation: its handler stays out
};

extern TForm3* Form3;
