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

class QColorDialog;
class QUrl;

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace shell {
class TPrzewodnik;
}

namespace ahu {

// The tour's switch, "SamouczekKCWNiePokazuj": true keeps the tour from
// starting by itself; false when missing or on any error.
bool SamouczekKCWWylaczony();
void UstawSamouczekKCWNiePokazuj(bool niePokazuj);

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

    // The spreadsheet report, run by the report header dialog for code 14.
    void CreateRaportKCWSI(QObject* Sender = nullptr);

    // ---- The button bar's extras: the export menu and the PDF report, the
    // hand-over to the energy calculator, the window picture, the video
    // manual, the field colours and the flow animation.
    void SpeedButton1Click();
    void RaportPdfKCW();
    void BitBtn5Click();
    void BitBtn14Click();
    void SpeedButton2Click();
    void WczytajKolory();
    void ZastosujKolory();
    void ZapiszKolory();
    void SpeedButton5Click();
    void CheckBox17Click();
    void Timer1Timer();
    // What these reach outside the window; tests replace them. A question with
    // OK and Cancel (true: OK), one with Yes and No (true: Yes), a run of the
    // colour dialog (true: a colour chosen), the desktop's opener of a file or
    // link, and the modal show of the energy calculator.
    std::function<bool(const QString& tytul, const QString& tekst)> PytanieOKAnuluj;
    std::function<bool(const QString& tytul, const QString& tekst)> PytanieTakNie;
    std::function<bool(QColorDialog& okno)> UruchomDialogKoloru;
    std::function<void(const QUrl& adres)> OtworzAdres;
    std::function<void(QDialog* okno)> PokazModalnie;

    // A control by its name (nullptr when the window has none).
    QWidget* Kontrolka(const QString& nazwa) const { return kontrolki_.value(nazwa); }
    QLineEdit* Edit(int n) const;

    int Skaluj(int projekt) const;
    void PoZmianieDpiMonitora(int stare, int nowe);
    void DopasujDoEkranu();
    // The same on a given work area [px] (the monitor's, or a test's).
    void DopasujDoEkranu(const QRect& obszar);
    void UstawZakresPrzewijania();

    Q_INVOKABLE void FormActivate();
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

    // The guided tour of ten steps (ahu_selection_tour.cpp): started by F1,
    // F11, SpeedButton6, the first showing and the main window's tour through
    // UruchomSamouczekKCW (set when the window is built).
    std::function<void()> UruchomSamouczekKCW;
    shell::TPrzewodnik* SamouczekKCW = nullptr;
    void PodepnijSamouczekKCW();
    void StartujSamouczekKCW();
    void SamouczekKCWFormShow();
    void PokazKrokSamouczkaKCW(int krok);
    void PrzewinDoCeluKCW(QWidget* cel);
    void ZakonczSamouczek();
    void SamouczekKCWDalejClick();
    void SamouczekKCWWsteczClick();
    void SamouczekKCWZamknijClick();
    void SamouczekKCWNiePokazujClick();
    void SamouczekKCWTimerTimer();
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
    void paintEvent(QPaintEvent* e) override;

private:
    void Buduj();
    void Odswiez(const QString& nazwa);
    void OdswiezWszystko();
    void KliknietoPrzelacznik(const QString& nazwa);
    void KliknietoRadio(int n);
    void ObrazOdzysku(int przycisk);
    void UstawObraz(const QString& kontrolka, const QString& plik);
    void KolorujPole(QLineEdit* e, const QColor& tlo, const QColor& pismo);
    void PodepnijDodatki();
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
