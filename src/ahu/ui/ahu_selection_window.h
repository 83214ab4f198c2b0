#pragma once
// The AHU selection window TForm14 ("CENTRALE WENTYLACYJNE"): every control of
// the calculator's model as a widget with its name, bound to the model; the
// section boxes keep their design X positions (the calculation order reads
// them); inputs calculate on key release; SI/IP; project files; the results.
#include <QColor>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <functional>

#include "ahu/calculator.h"

class QComboBox;

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace ahu {

// What the selection window asks of the main window; set there at start-up
// (empty in tests that do not need it).
struct THakiOknaGlownegoKCW {
    std::function<void()> nowyWykres;                 // the new-chart command
    std::function<void(bool wGore)> cisnienie;        // the pressure up-down's handler, one step
    std::function<bool()> cisnienieMozeWGore;         // that up-down is below its maximum
    std::function<void(const QImage& zrzut)> wstawZrzut;  // a picture of the window on the chart
    std::function<void(const QString& plik, const QString& miasto, const QString& kraj, const QString& region)>
        mapaKlimatu;                                  // the climate year on the chart's map
};
extern THakiOknaGlownegoKCW HakiOknaGlownegoKCW;

// Widens a combo box's drop-down list to its widest item (+30 px, at most the screen - 40 px).
void DopasujSzerokoscListy(QComboBox* c);

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
    ~TForm14() override;

    // The calculator and its model: the one source of the controls' state.
    TKalkulatorKCW Kalkulator;

    QColor FUserFontColor, FUserBackColor, FCalcFontColor, FCalcBackColor;
    double FDpiScale = 1;
    int FProjSzer = 0, FProjWys = 0;

    QScrollArea* ScrollBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    // The flow-animation switch, which the report header turns off while it reports.
    QCheckBox* CheckBox17 = nullptr;

    // Stand-in until the window's spreadsheet report is built: counts its calls.
    void CreateRaportKCWSI(QObject* Sender = nullptr);
    int WywolaniaCreateRaportKCWSI = 0;

    // A control by its name (nullptr when the window has none).
    QWidget* Kontrolka(const QString& nazwa) const { return kontrolki_.value(nazwa); }
    QLineEdit* Edit(int n) const;

    int Skaluj(int projekt) const;
    void PoZmianieDpiMonitora(int stare, int nowe);
    void DopasujDoEkranu();
    // The same on a given work area [px] (the monitor's, or a test's).
    void DopasujDoEkranu(const QRect& obszar);
    void UstawZakresPrzewijania();

    void FormActivate();
    void FormShow();
    void FormClose();
    void FormMouseWheel(int delta, bool shift);

    // Units of the window: the captions of the newer fields, and the conversion
    // of the window's own stored inputs (then the captions and desiccant hints).
    void UstawJednostkiKCW();
    void ZmienUkladJednostekKCW(bool NaIP);

    void UstawPodpowiedziSekcji();
    void UstawNaglowkiSekcji();
    void UstawPodpowiedziOsuszacza();
    void OznaczPoleObliczane(QLineEdit* e);
    void OznaczPolePodane(QLineEdit* e, bool tylkoOdczyt);
    void DomyslneKolory();
    // Captions and hints from the language table (designed Polish texts as defaults).
    void ZastosujJezyk14();

    // Handlers.
    void Button1Click();
    void Button2Click();
    void KeyUp(const QString& edit);
    void Edit96Change();
    void ZamienKropkeNaPrzecinek14(QLineEdit* e);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void BitBtn3Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void WGMIASTA1Click();
    void WGMIASTA2Click();
    void DOWOLNE1Click();
    void DOWOLNE2Click();
    void ComboBox4Change();
    void ComboBox3Change();
    void ComboBox2Change();
    void ComboBox3DropDown();
    void ComboBox2DropDown();
    // Makes the chosen station's EPW file available and loads it.
    bool PobierzEPWDlaLokalizacji();
    void WypelnijRegiony14();
    void ZapiszPlikKCW();
    void OtworzPlikKCW();
    // Reads a project; a failure is shown as a "VY GRAF" message.
    bool WczytajPlikKCW(const QString& plik);

    // The tour (started by F1, F11 and SpeedButton6) and its switch; empty until built.
    std::function<void()> UruchomSamouczekKCW;
    // Shows a message (a Qt message box; tests replace it).
    std::function<void(const TKomunikatKCW&)> PokazKomunikat;
    // Asks for a file name (save or open); empty = cancelled. Tests replace it.
    std::function<QString(bool zapis)> WybierzPlik;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Buduj();
    void Odswiez(const QString& nazwa);
    void OdswiezWszystko();
    void KliknietoPrzelacznik(const QString& nazwa);
    void KliknietoRadio(int n);
    void ObrazOdzysku(int przycisk);
    void UstawObraz(const QString& kontrolka, const QString& plik);
    void PolozenieProjektowe(const QString& nazwa, int lewa, int gora);
    void Przecinek(QLineEdit* e);
    QString NazwaOkna() const;

    void UstawSezon14(bool lato);
    void WartosciUzytkownika14(bool lato);
    void DaneKlimatyczne14(bool lato);
    void PodpisGrupy13(bool lato, const QString& pozycja);

    // Country-page and station-archive addresses, aligned with ComboBox3 and ComboBox2.
    QStringList AdresyKrajow14;
    QStringList AdresyStacji14;
    QHash<QString, QWidget*> kontrolki_;
    QHash<QString, QPoint> projekt_;  // design positions of the placed controls
    bool odswieza_ = false;
    bool dpiPodlaczone_ = false;
    bool zmianaUkladu_ = false;  // a unit switch waits for its conversion
};
extern TForm14* Form14;

// "VY GRAF" messages and hints pick Polish or English by the interface language.
void UstawPodpowiedzPLEN(QWidget* w, const QString& pl, const QString& en);

}  // namespace ahu
