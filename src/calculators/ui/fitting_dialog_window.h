#pragma once
// The fitting dialog TForm17: every field of one fitting of the pressure-loss
// sheet (dimensions, angle, flows, material, additional loss, walls and
// insulation, octave rows) with its picture. The catalogue shows the fields a
// type needs and fills in its defaults before it opens the dialog. While the
// user types, the field handlers show velocities, mass and acoustics from the
// duct engine; the add action computes the losses and stores the sheet row.
#include "calculators/duct/fitting_calculation.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace calculators {

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
    ~TForm17() override;

    // Controls by their number: Edit[4] is Edit4, ComboBox[10] is ComboBox10 ...
    // (index 0 and numbers the window does not have stay null).
    std::array<QLineEdit*, 41> Edit{};
    std::array<QComboBox*, 15> ComboBox{};
    std::array<QLabel*, 69> Label{};
    std::array<QRadioButton*, 7> RadioButton{};
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, 4> ImageTrojnika{};  // Image19 .. Image22
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button1 = nullptr;

    // Message boxes (a Qt message box by default; tests replace it).
    enum class Okno { Informacja, Blad };
    static std::function<void(Okno, const QString& tytul, const QString& tekst)> Komunikat;

    // The fields as the fitting calculation reads them.
    duct::TPolaKsztaltki Pola() const;

    // Window events.
    Q_INVOKABLE void FormActivate();
    void FormClose();
    void FormPaint();
    void FormDestroy();
    void FormKeyPress(QChar znak);
    void BitBtn2Click();
    // The add action: checks, losses, the row into the sheet, totals, close.
    // After a message the dialog stays open with what was typed.
    void Button1Click();
    void BitBtn1Click() { Button1Click(); }
    // Field actions that change only the window.
    void ComboBox10Change();
    void RadioButton1Click();
    void RadioButton2Click();
    // Field actions that recompute.
    void Edit1Change();
    void Edit2Change();
    void Edit6Change();
    void Edit7Change();
    void Edit9Change();
    void Edit10Change();
    void EditScianyChange(int n);  // Edit11 .. Edit14
    void Edit15Change();
    void CheckBox1Click() { Edit15Change(); }
    void ComboWymiaruChange();  // ComboBox1, 2, 4, 5, 8, 9
    void ComboBox3Change();
    void ComboBox11Change();
    void ComboBox12Change();
    void ComboBox13Change();
    void ComboBox14Change();

    // The engine's results written into the fields; false (message shown unless
    // `ciche`) when the computation ended with an error.
    bool ObliczPredkosci(double gestosc, bool ciche = false);
    bool ObliczMase(bool ciche = false);
    bool ObliczAkustyke(bool ciche = false);
    bool UstawDomyslnaDlugosc(bool ciche = false);
    bool UstawGrubosc(bool ciche = false);
    // The stored wall thickness of the edited row into Edit11.
    void GruboscEdytowanegoWiersza();
    // Shows the one tee sketch of the current passage and flow.
    void PokazSzkicTrojnika();

    // Loads a picture of the installation's calc folder into a picture control;
    // a missing file leaves it empty.
    static void WczytajObraz(QLabel* obraz, const QString& plik);

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

public:
    void done(int wynik) override;
};
extern TForm17* Form17;

// The section velocities of the dialog's fields with the catalogue's density;
// a text that is not a number shows the error and gives false (the catalogue's
// action then ends before the dialog opens).
bool ObliczPredkosciKsztaltki();
// In edit mode, the selected sheet row into the dialog's fields; otherwise nothing.
void WczytajKsztaltkeDoOkna();

}  // namespace calculators
