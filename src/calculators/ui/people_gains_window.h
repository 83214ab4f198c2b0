#pragma once
// The window of heat gains from people TForm13: activity, air temperature,
// number of people and simultaneity factor give the total, sensible and latent
// heat and the moisture; it recalculates at every change of an input.
#include "calculators/internal_gains/people_gains.h"

#include "calculators/ui/calculator_dialog.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TImage;

namespace calculators {

// An up-down: two arrow buttons over a position between its limits (no wrap).
// A click moves the position by one and runs OnClick; setting the position
// from code clamps it and runs nothing.
class TStrzalki : public QWidget {
    Q_OBJECT
public:
    TStrzalki(int min, int max, int pozycja, QWidget* parent = nullptr);
    int Position() const { return pozycja_; }
    void SetPosition(double p);
    // A click on the upper (+1) or lower (−1) arrow.
    void Klik(int krok);
    std::function<void()> OnClick;

private:
    int min_, max_, pozycja_;
};

class TForm13 : public OknoKalkulatora {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
    ~TForm13() override;

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;  // t [°C], n, f
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr, *Edit7 = nullptr, *Edit6 = nullptr;  // Qc, Qs, Qm [W], Wc [kg/h]
    TStrzalki *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr;
    // Captions: activity, temperature, people, factor; total, sensible, latent heat, moisture.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label22 = nullptr, *Label7 = nullptr;
    TImage* Image1 = nullptr;
    QPushButton *Button1 = nullptr, *BitBtn1 = nullptr;

    // The chosen activity's rows; zero until the first pick.
    gains::TWierszLudzi Wiersz;

    void Button1Click() { Oblicz(true); }
    void ComboBox1Change();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void UpDown1Click();
    void UpDown3Click();
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;

protected:
    bool event(QEvent* e) override;

private:
    // The calculation; a text that does not convert stops it, with the
    // general error message when `zKomunikatem`, silently otherwise.
    void Oblicz(bool zKomunikatem);
    // A field's change: a number sets its up-down to number × skala (rounded)
    // and recalculates; anything else changes nothing.
    void ZmianaPola(QLineEdit* pole, TStrzalki* strzalki, double skala);
};
extern TForm13* Form13;

}  // namespace calculators
