#pragma once
// Heating and cooling coil window: the start point, the airflow, the kind's
// given quantity in one of two directions, the end state computed by the coil
// engine and, on DRAW PROCESS, the end point and the process on the chart.
// Created hidden at start-up; the process bar sets its kind, captions and units.
#include "dialogs/coil_processes.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TForm40 : public QDialog {
    Q_OBJECT
public:
    explicit TForm40(QWidget* parent = nullptr);
    ~TForm40() override;

    QGroupBox *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13, *Edit14;
    QLabel *Label5, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label18,
        *Label22, *Label23, *Label26;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QToolButton* SpeedButton1;

    void Button1Click();   // LOAD POINT
    void Button2Click();   // DEFINE NEW
    void Button3Click();   // CALCULATE
    void Button4Click();   // DRAW PROCESS
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void SpeedButton1Click();
    Q_INVOKABLE void FormActivate();
    void FormClose();

    // The process bar's set-up of a kind (3, 5..11): the group boxes, caption,
    // hints, radio captions and unit labels for the unit system, and the given,
    // computed and result fields emptied; every other field keeps its value.
    void PrzygotujRodzaj(int rodzaj, bool ip);

    // LOAD POINT after the picker: the point named in Edit1 becomes the start.
    void WczytajPunktStartu();
    // Shows the point data dialog modally; tests replace it.
    static std::function<void(QDialog*)> PokazModalnie;

    // The last calculation (kept for DRAW PROCESS).
    const dialogs::TWynikKalkulatora& Wynik() const { return wynik_; }
    bool MaPunktStartu() const { return maStart_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    // CALCULATE: true when an end state was computed.
    bool Oblicz();
    bool otwarty_ = false;
    bool maStart_ = false;
    dialogs::TWynikKalkulatora wynik_;
};

extern TForm40* Form40;
