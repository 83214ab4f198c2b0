#pragma once
// The point definition dialog: names a point placed by a click on the chart,
// chooses its label side and may create a process that ends at it.
#include <QDialog>

class QLineEdit;
class QRadioButton;
class QComboBox;
class QGroupBox;
class QPushButton;
class QToolButton;
class QLabel;

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);
    ~TForm27() override;

    QLineEdit* Edit1 = nullptr;      // name of the new point
    QRadioButton* RadioButton1 = nullptr;  // point only
    QRadioButton* RadioButton2 = nullptr;  // process from the point defined last
    QRadioButton* RadioButton3 = nullptr;  // process from a chosen point
    QGroupBox* GroupBox1 = nullptr;  // "PUNKT"
    QGroupBox* GroupBox2 = nullptr;  // "PRZEMIANA"
    QGroupBox* GroupBox3 = nullptr;  // label position
    QComboBox* ComboBox1 = nullptr;  // start point of the process
    QLineEdit* Edit2 = nullptr;      // process name
    QRadioButton* RadioButton8 = nullptr;  // airflow as volume
    QRadioButton* RadioButton9 = nullptr;  // airflow as mass
    QLineEdit* Edit3 = nullptr;      // m³/h
    QLineEdit* Edit4 = nullptr;      // kg/h
    QLineEdit* Edit5 = nullptr;      // cfm
    QLineEdit* Edit6 = nullptr;      // lb/h
    QRadioButton* RadioButton4 = nullptr;  // label below
    QRadioButton* RadioButton5 = nullptr;  // label right
    QRadioButton* RadioButton6 = nullptr;  // label above
    QRadioButton* RadioButton7 = nullptr;  // label left
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // cancel
    QPushButton* BitBtn1 = nullptr;  // help
    QToolButton* SpeedButton1 = nullptr;  // help

    // Set by OK once the name test has passed, cleared by cancel.
    bool Zaakceptowany = false;
};

extern TForm27* Form27;
