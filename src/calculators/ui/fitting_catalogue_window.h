#pragma once
// The fitting catalogue TForm16: forty picture buttons, one per fitting type.
// A button lays the fitting dialog out for its type (fields shown, defaults,
// tag, name, picture), computes the velocities, loads the sheet row in edit
// mode and opens the dialog modally; the catalogue stays open for the next one.
#include <QDialog>

#include <array>
#include <functional>

class QGroupBox;
class QPushButton;
class QToolButton;

namespace calculators {

// Air density [kg/m³] of the catalogue, taken from the basic air data on each
// activation; the additional-loss conversion uses it.
extern double GestoscPowietrzaKsztaltki;

class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
    ~TForm16() override;

    // Shows the fitting dialog modally (a seam tests replace).
    static std::function<void(QDialog*)> PokazModalnie;

    QGroupBox* GroupBox1 = nullptr;
    std::array<QToolButton*, 41> SpeedButton{};  // SpeedButton1 .. SpeedButton40 at their numbers
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button1 = nullptr;

    // The button number of a fitting type and back (they differ: type 2 is SpeedButton3).
    static int PrzyciskRodzaju(int rodzaj);
    static int RodzajPrzycisku(int przycisk);

    // The action of button `przycisk` (1..40).
    void SpeedButtonClick(int przycisk);
    // The button action of fitting type `rodzaj` (1..40), as the sheet's edit command calls it.
    void AkcjaRodzaju(int rodzaj);
    // Resets the fitting dialog to its state common to all types.
    static void PrzygotujOknoKsztaltki();
    void Button1Click();

    Q_INVOKABLE void FormActivate();
    void FormPaint();
    void FormDestroy();
    void FormKeyPress(QChar znak);

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
extern TForm16* Form16;

}  // namespace calculators
