#pragma once
// Windows of the AHU annual energy calculator that start-up creates: the
// calculator, its heating and cooling curves, the price edits and the
// component charts (the curve and chart windows in their own headers).
#include <QDialog>

#include <QMap>
#include <QUrl>

#include <array>
#include <cstdint>
#include <functional>

#include "energy/balance.h"
#include "energy/energy_report.h"
#include "energy/scheme.h"
#include "energy/window_model.h"
#include "energy/stored_settings.h"
#include "energy/kze_project.h"
// The curve and component chart windows.
#include "energy/ui/component_charts_window.h"
#include "energy/ui/curve_windows.h"

class QCheckBox;
class QKeyEvent;
class QScreen;
class QMouseEvent;
class QWheelEvent;
class QCustomPlot;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
namespace shell {
class TPrzewodnik;
}

namespace energy {

class TBilansWTle;
class TUkladPlotna;
class TWykresKolowy;

// The 13 currency labels: beside the prices of the heater, cooler, humidifier,
// fans, frost protection, reheater and water, then beside the costs Kh, Kc, Km,
// Kf, the total and KH2O.
inline constexpr int kEtykietyWaluty[13] = {121, 78, 98, 149, 105, 83, 84, 89, 141, 113, 123, 311, 316};
// The currency label beside price field `pole` (Edit10 ...); 0 for other fields.
int EtykietaWalutyCeny(int pole);

class TForm21;
// The energy calculator's guided tour from step 1 on that window (the
// "Samouczek" button and F1); nothing without a window.
void UruchomSamouczek21(TForm21* okno);
// The switch "Samouczek21NiePokazuj" that keeps the tour from starting by itself.
bool CzyNiePokazywacSamouczka21();
void UstawSamouczek21NiePokazuj(bool niePokazuj);
// The calculator's own temporary folder (private, removed at exit), with its
// trailing separator; the system's when that cannot be made, empty when the
// system has none.
QString FolderTymczasowy21();
// Whether the internet can be reached (the platform's connectivity probe).
bool CzyJestInternet21();

// An up-down of two arrow buttons with a position between its limits (no wrap);
// a click moves the position by one step, then runs OnClick.
class TUpDown : public QWidget {
public:
    TUpDown(int min, int max, int position, QWidget* parent = nullptr);
    int Position() const { return position_; }
    void SetPosition(int p);
    // A click on the upper (+1) or lower (−1) arrow.
    void Klik(int krok);
    std::function<void()> OnClick;

private:
    int min_, max_, position_;
};

// AHU annual energy calculator: the general data group (climate source, region,
// country and city pickers, pressure field, calculation period) and the weekly
// operating schedule (day boxes, hour lists, select-all boxes, copy, link and fill
// buttons, 336 airflow fields). Its controls feed the window model `Model`, the
// balance's only input.
class TForm21 : public QDialog {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);
    ~TForm21() override;

    TForm21Model Model;

    // ---- reports (energy_report_window.cpp) ----
    // "Eksportuj wyniki": the workbook through the report header dialog, or the PDF.
    void PodlaczEksport21();
    void BitBtn2Click();
    // The workbook of the last balance in the temporary folder, opened with the
    // desktop's application; a workbook that cannot be written gets its message.
    void CreateRaportKZE(QObject* Sender = nullptr);
    // The PDF report after the details and file dialogs.
    void CreateRaportPdfKZE();
    // What both reports print, as the window shows it now.
    TDaneRaportuKZE DaneRaportuKZE(const QDateTime& chwila);
    // The export dialogs every window shares, given by start-up (this window
    // sits below their folder): the Excel/PDF choice under a control (0 when
    // dismissed), the report details (false on Cancel), the PDF file (empty on
    // Cancel) and the window's own picture. One not given: no choice, no
    // details, no file, no picture.
    struct TUslugiEksportu21 {
        std::function<int(QWidget* kontrolka, bool polski)> WybierzRodzaj;
        std::function<bool(QString& projekt, QString& etap, QString& inwestor, QString& projektant, bool polski)>
            PytajDane;
        std::function<QString(const QString& nazwa, bool polski)> WybierzPlik;
        std::function<QImage(QWidget* okno)> Przechwyc;
    };
    static TUslugiEksportu21 UslugiEksportu;
    // The workbook last written by CreateRaportKZE (empty when none) and the calls.
    QString OstatniRaportKZE;
    int WywolaniaCreateRaportKZE = 0;
    // Captions and hints of the two chart buttons (skipped while they do not exist).
    void OdswiezTekstyPrzyciskowWykresu();
    // The region list ComboBox9 in the interface language, its choice kept.
    void WypelnijRegiony21();

    // Creation: handlers bound, pickers unsorted, regions listed, comma hook.
    void FormCreate();
    // The main window's menu command: unsaved work flagged, then shown modally.
    Q_INVOKABLE void Kalkulatorzuyciaenergii1Click();

    // Climate source and place.
    void PokazUkryjRegion21();
    void UstawPoleCisnienia21();
    void DopasujSzerokoscListy(QComboBox* lista);
    void ComboBox9Change();
    // Creation's frame: the country and region lists widened when they drop
    // down (their close-up does nothing), the program's hint window and
    // timings, the pies emptied.
    void ComboBox69DropDown(QComboBox* lista);
    void ComboBox69CloseUp() {}
    void PodepnijListy69();
    bool ZdarzenieListy69(QObject* o, QEvent* e);
    void UstawPodpowiedzi21();
    void WyczyscWykresyKolowe();
    // Stored inputs: every activation sharpens the pictures, fits the window and
    // keeps the chart behind; each opening reloads the stored values (false:
    // a stored value was no number, its box shown) and resets the results;
    // closing stores them (false: a field was no number, the window stays).
    void AktywacjaKazdorazowa21();
    void AktywacjaOtwarcia21();
    bool WczytajUstawienia21();
    bool FormClose();
    void done(int r) override;
    QLineEdit* PoleWartosci(const TWartoscKZE& w) const;
    // Project files: "Save as" (BitBtn4) and "Open" (BitBtn5, then the city label,
    // the caption and the run); the file dialog (tests replace it).
    void BitBtn4Click();
    void BitBtn5Click();
    void ZapiszProjektKZE();
    bool WczytajProjektKZE();  // false: the file could not be read or was refused, nothing changed
    void ZastosujProjektKZE(const TProjektKZE& p);
    QList<TLiniaKZE> LinieProjektuKZE() const;
    void OdswiezTytulKZE();
    void UlozPrzyciskiProjektu();
    static std::function<QString(QWidget*, bool zapis)> WybierzPlikKZE;
    // "Kup spersjonalizowane szkolenie online": the maker's training page.
    void BitBtn6Click();
    void Edit7KeyUp() {}
    void ComboBox6Change();
    void ComboBox1Change();
    void RadioButton12Click();
    void RadioButton13Click();
    // The country's currency code into the 13 currency labels (unchanged for a
    // country not in the table).
    void UstawWaluteKraju();
    // The last run's pies onto Chart1..Chart4.
    void PokazWykresyKolowe();

    // The annual chart: redrawn over the view, the whole year, zoom about an hour.
    void OdswiezWykresRoczny();
    void PokazCalyRok();
    void PowiekszWykresRoczny(int godzina, bool przybliz);

    // The annual chart in use: the two buttons above it, full screen (F11), keys,
    // wheel zoom or scrolling, middle-button pan and double press, the read-out
    // of the hour under the pointer; the window's scroll bar, fit to the screen,
    // capture and close.
    void UtworzPrzyciskiWykresu();
    void WykresPelnyEkranClick();
    void WykresResetClick() { PokazCalyRok(); }
    bool Form21Klawisz(QKeyEvent* e);          // true: the key is consumed
    void PelnyEkranKlawisz(QKeyEvent* e);      // never consumes
    bool WykresMouseWheel(QObject* zrodlo, QWheelEvent* e);  // true: handled
    void WykresMouseDown(QMouseEvent* e);
    void WykresMouseUp(QMouseEvent* e);
    void Image1MouseMove(QMouseEvent* e);
    void OdswiezPasekPrzewijania();
    void DopasujOknoDoEkranu21();
    void BitBtn14Click();
    void BitBtn1Click();
    // The series ticks of "ELEMENTY WYKRESU", in the chart's table order.
    std::array<bool, 10> ZaznaczoneSerieWykresu() const;
    // The tick clock [ms] of the double press and the OK/Cancel question of the capture (tests replace them).
    static std::function<std::uint32_t()> ZegarMs;
    static std::function<bool(QWidget*, const QString& tytul, const QString& tekst)> PytanieOKAnuluj;
    QToolButton* PrzyciskPelnyEkran = nullptr;
    QToolButton* PrzyciskCalyRok = nullptr;
    QWidget* FormaPelnyEkran = nullptr;
    QCustomPlot* ObrazPelnyEkran = nullptr;
    QCheckBox* ElementWykresu[10] = {};  // "ELEMENTY WYKRESU", table order

    // Emission factors: each source list writes its row's factor field (index -1
    // when text was typed); the info line tells where the grid factors come from.
    void ComboBox2Change(int indeks);
    void ComboBox3Change(int indeks);
    void ComboBox4Change(int indeks);
    void ComboBox5Change(int indeks);
    void ComboBox7Change(int indeks);
    void ComboBox8Change(int indeks);
    void UstawWskaznikCO2(QLineEdit* pole, int indeks);
    void OdswiezInfoCO2();
    int WywolaniaOdswiezInfoCO2 = 0;
    QLabel* EtykietaZrodlaCO2 = nullptr;

    // Period.
    void UpDown1Click() { DzienOkresu(1, 2, 3); }
    void UpDown3Click() { DzienOkresu(3, 4, 5); }
    void UpDown2Click() { MiesiacOkresu(1, 2, 3, 4); }
    void UpDown4Click() { MiesiacOkresu(3, 4, 5, 6); }

    // Schedule: day d = 1..7.
    void CheckBoxDniaClick(int d);
    void ZaznaczWszystkieClick(int d);
    void KopiujDzienClick(int d);
    void PolaczDzienClick(int d);
    void WypelnijDzienClick(int d);
    // Supply field N (34..201): the exhaust field N + 168 follows on a linked day.
    void NawiewZmieniony(int n);
    void UstawDostepnoscDnia(int pierwszyNawiew, int pierwszyWywiew, int dzien);
    void UstawWidocznoscEditow();
    void RadioButton1Click();
    void RadioButton2Click();

    // Airflow summary, recirculation share, site altitude and working pressure;
    // false when the summary stopped at a field that holds no number.
    bool Edit1Change();
    void Edit27Change();
    void Edit1KeyUp();
    void Edit27KeyUp() { Edit1KeyUp(); }
    void Edit30KeyUp() { Edit1KeyUp(); }
    void UpDown11Click();
    void Edit374KeyUp();
    void Edit375KeyUp();

    // Component boxes of the scheme: the component's controls, picture and chart
    // button follow the box, then the component's own rules.
    void SkladnikClick(int box);
    void CheckBox15Click() { SkladnikClick(kBoxHC); }
    void CheckBox16Click() { SkladnikClick(kBoxCC); }
    void CheckBox30Click() { SkladnikClick(kBoxDR); }
    void CheckBox17Click() { SkladnikClick(kBoxHA); }
    void CheckBox20Click() { SkladnikClick(kBoxAC); }
    void CheckBox18Click() { SkladnikClick(kBoxSF); }
    void CheckBox19Click() { SkladnikClick(kBoxRF); }
    void CheckBox35Click() { SkladnikClick(kBoxHR); }
    void CheckBox36Click() { SkladnikClick(kBoxAF); }
    // "FUNKCJE BETA": its message on every click, then the chart buttons.
    void CheckBox41Click();
    // A chart button: its mode, then the component chart window, modal.
    void PrzyciskWykresuClick(int bitBtn);
    void BitBtn7Click() { PrzyciskWykresuClick(7); }
    void BitBtn16Click() { PrzyciskWykresuClick(16); }
    // The percentage up-downs write their position into their field.
    void UpDownProcentuClick(int upDown);
    // End of heating and start of cooling copied into the curve windows.
    void Edit22Change();
    void Edit9Change();
    // Supply temperatures from the curves, the mixing chamber, the exchanger
    // type, the dehumidification mode.
    void CheckBox21Click();
    void CheckBox22Click();
    void CheckBox23Click();
    void RadioButton5Click() { WymiennikClick(TTypWymiennika::CF, 5); }
    void RadioButton6Click() { WymiennikClick(TTypWymiennika::R, 6); }
    void RadioButton7Click() { WymiennikClick(TTypWymiennika::GL, 7); }
    void RadioButton10Click();
    void RadioButton11Click();
    // "Samouczek", "Instrukcja" and the two logos.
    void SpeedButton15Click() { UruchomSamouczek21(this); }
    void BitBtn3Click();
    void Image3Click();
    void Image4Click();
    // The picture file last given to a scheme picture (empty when it could not be loaded).
    QString ObrazSchematu(int image) const;

    // Modal windows this one opens and the links it hands to the desktop (tests replace them).
    static std::function<void(QDialog*)> PokazModalnie;
    static std::function<void(const QUrl&)> OtworzAdres;
    static std::function<bool(const QString& zdalny, const QString& lokalny)> PobierzPlikFTP21;
    static std::function<bool()> SondaInternetu21;

    // "OBLICZENIA": the balance on a worker with progress and cancel.
    void Button1Click();
    // A run has been started and its end not yet shown.
    bool ObliczeniaTrwaja() const;

    // The day's controls.
    QCheckBox* PoleDnia(int d) const { return CheckBox[d]; }
    QCheckBox* ZaznaczWszystkie(int d) const;
    QLineEdit* PoleEdycji(int n) const { return n > 0 && n < kPol ? Edit[n] : nullptr; }

    // Every message box of the window (tests replace it).
    static std::function<void(QWidget*, const TKomunikat&)> Komunikat;

    // ---- guided tour (energy_calculator_tour.cpp) ----
    void PokazKrokSamouczka21(int krok);
    void ZamknijSamouczek21();
    void Sam21DalejClick();
    void Sam21WsteczClick();
    void Sam21PominClick();
    void Sam21ChkClick();
    void Sam21FormShow();   // run by every showing of the window
    void Sam21TimerTimer();
    shell::TPrzewodnik* Samouczek21 = nullptr;

    static constexpr int kPol = 400;
    QScrollArea* ScrollBox1 = nullptr;
    QGroupBox* GroupBox14 = nullptr;
    QRadioButton* RadioButton[14] = {};
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBoxZrodla[9] = {};  // ComboBox2..5, 7, 8: the energy sources
    QLabel* Label166 = nullptr;
    QLabel* Label322 = nullptr;
    QLineEdit* Edit[kPol] = {};
    TUpDown* UpDown[12] = {};
    QCheckBox* CheckBox[43] = {};
    QListWidget* CheckListBox[8] = {};
    QPushButton* Button[8] = {};
    QToolButton* SpeedButton[16] = {};
    QLabel* Image[19] = {};       // scheme pictures Image2..Image18, logos Image3 and Image4
    QPushButton* BitBtn[18] = {};  // chart buttons, "Instrukcja" (BitBtn3) and the training page (BitBtn6)
    QGroupBox* GroupBox11 = nullptr;  // exchanger type
    QGroupBox* GroupBox12 = nullptr;  // humidifier kind
    QGroupBox* GroupBox13 = nullptr;  // dehumidification mode
    TUkladPlotna* Plotno = nullptr;   // the scheme drawing
    QGroupBox* GroupBox3 = nullptr;   // "WYNIKI ROCZNE"
    TWykresKolowy* Chart[5] = {};     // Chart1..Chart4: Series1, PieSeries1..3
    QCustomPlot* Image1 = nullptr;    // the annual chart

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ZbudujOkno();
    QWidget* ZbudujDaneOgolne();
    QWidget* ZbudujHarmonogram();
    QWidget* ZbudujEmisje();
    QWidget* ZbudujSchemat();
    QWidget* ZbudujWyniki();
    QWidget* ZbudujWykresRoczny();
    void PodepnijWykresRoczny();
    bool ZdarzenieWykresu(QObject* o, QEvent* e);
    bool PelnyEkranWidoczny() const;
    void PodepnijSchemat();
    void WymiennikClick(TTypWymiennika typ, int radio);
    void UstawUklad(const TUkladSchematu& u);
    void UstawObraz(int image, const QString& plik);
    // Shows or hides a control with its caption and unit labels; enables likewise.
    void Widoczny(const QString& nazwa, bool on);
    void Wlaczony(const QString& nazwa, bool on);
    void GrupaGrzania();
    void GrupaWentylatorow();
    QMap<QWidget*, QList<QWidget*>> towarzysze_;  // a field's caption and unit labels
    bool vavWybrany_ = false;  // VAV was selected when its click began
    // The source list's handler of each of the six rows, by the list's number.
    void ZrodloEnergii(int lista, int indeks);
    void DzienOkresu(int upDzien, int upMiesiac, int editDzien);
    void MiesiacOkresu(int upDzien, int upMiesiac, int editDzien, int editMiesiac);
    // The controls' state into Model, and what a run changed back onto the controls.
    void ZapiszModel();
    void PokazModel();
    void KoniecObliczen(TWynikPrzebiegu wynik);
    void Pokaz(const TKomunikat& k);

    TBilansWTle* bilans_ = nullptr;
    bool czytanieKZE_ = false;  // a project is being applied: no box, no window
    QProgressDialog* postep_ = nullptr;
    QWidget* obrazGlowny_ = nullptr;  // the main window's chart picture, hidden while shown
};
extern TForm21* Form21;
// A curve window's fields as the balance and the reports read them.
TFormKrzywejModel ModelKrzywej(TFormKrzywejModel::Rodzaj rodzaj, QLineEdit* const (&pola)[29]);
// The project file last chosen in the calculator's save or open dialog.
extern QString PlikKZE;
// The monitor the calculator fits itself to: the active window's, else the main
// window's, else the primary one.
QScreen* MonitorAktywnegoOkna21();

// Energy prices.
class TForm43 : public QDialog {
    Q_OBJECT
public:
    explicit TForm43(QWidget* parent = nullptr);
    ~TForm43() override;
};
extern TForm43* Form43;

}  // namespace energy
