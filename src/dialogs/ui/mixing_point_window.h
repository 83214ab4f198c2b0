#pragma once
// The mixing point dialog "PUNKT MIESZANIA": the point where two air streams
// given by two chart points and their airflows mix, shown live as the fields
// change and added on OK with its mixing record (and, on request, the two
// mixing processes), so that it follows its sources at every refresh.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
    ~TForm10() override;

    // Handlers.
    Q_INVOKABLE void FormActivate();
    void FormClose();
    void Edit2Change();       // also on every change of Edit3, Edit4, Edit5
    void Button1Click();      // OK
    void Button2Click();      // pick stream 1
    void Button3Click();      // pick stream 2
    void BitBtn1Click();      // "ANULUJ"
    void SpeedButton1Click(); // help video

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QCheckBox* CheckBox1;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;  // result, stream 1, stream 2, processes
    QLabel *Label2, *Label6, *Label7, *Label10;  // units of Edit4, Edit5, Edit6, Edit7
    QPushButton *Button1, *Button2, *Button3, *BitBtn1;
    QToolButton* SpeedButton1;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool otwarty_ = false;
};

extern TForm10* Form10;
