#pragma once
// Windows of the room simulation workbench that start-up creates: the
// launcher, the room simulation and the simulator settings here; the wall,
// profile, CO2 and overpressure windows have files of their own.
#include "simulation/engine/climate_cascade.h"
#include "simulation/engine/fem_project.h"
#include "simulation/engine/result_axis.h"
#include "simulation/engine/room_run.h"
#include "simulation/report/fem_report.h"
#include "simulation/ui/co2_window.h"
#include "simulation/ui/overpressure_window.h"
#include "simulation/ui/profile_window.h"
#include "simulation/ui/settings_window.h"
#include "simulation/ui/wall_definition_window.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QHash>
#include <QVector>

#include <array>
#include <optional>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QCustomPlot;
class QCPGraph;
class QCheckBox;
class QGridLayout;
class QTimer;
class QComboBox;
class QLabel;
class QProgressBar;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QTableWidget;
class TImage;

namespace shell {
class TPrzewodnik;
}

namespace simulation {

struct KoniecRunu;

// Simulation launcher.
class TForm47 : public QDialog {
    Q_OBJECT
public:
    explicit TForm47(QWidget* parent = nullptr);
    ~TForm47() override;
    // Each shows its simulation modally: room, CO2, overpressure; the
    // launcher stays beneath.
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
extern TForm47* Form47;

// Room simulation: the inputs of a run in their groups inside a scroll box,
// the run controls, the result fields, the chart panels and the project file.
class TForm48 : public QDialog {
    Q_OBJECT
public:
    explicit TForm48(QWidget* parent = nullptr);
    ~TForm48() override;

    // Reports (room_window_report.cpp). RAPORT offers the spreadsheet, made
    // by the report header dialog's OK (CreateRaportfem, which counts its
    // calls), or the PDF (RaportPdf). Both read the fields, the charts and the
    // values the last run kept.
    void BitBtn3Click();
    void CreateRaportfem(QObject* Sender = nullptr);
    int WywolaniaCreateRaportfem = 0;
    void RaportPdf();
    TDaneRaportuFEM DaneRaportu48(const QDateTime& chwila) const;
    // The inputs and extremes of the last run as it left them (also after a
    // stop); 0 before any run.
    WartosciRunuRaportu WartosciRaportu48;
    // Pictures (room_window_pictures.cpp): the schematic's section and plan,
    // and the unit's four status pictures beside the run buttons, shown from
    // the last charted record in the automatic supply modes.
    TImage* ObrazSchematu48(const char* nazwa, const char* plik, QWidget* rodzic);
    std::array<TImage*, 4> UtworzObrazkiStanu48(QWidget* rodzic);
    std::array<TImage*, 4> ObrazkiStanu48{};  // heating, cooling, dehumidification, humidification
    void UstawObrazkiStanu48(const double* wiersz);
    void UkryjObrazkiStanu48();

    // Each element button shows language line 2118 when its element is defined,
    // else line 2117.
    void UpdateWallButtonsCaptions();
    Q_INVOKABLE void FormActivate();
    void FormResize();
    // Once per window: the window fits the screen's work area, centred.
    void DopasujDoEkranu48();
    bool FSizeAdjustedToScreen = false;
    // Every showing marks the work as not saved; the first one starts the tour.
    void Sam48FormShow();

    // ---- guided tour (room_window_tour.cpp) ----
    // The tour button and F1 / F11; once, at the first showing.
    void PodepnijSamouczek48();
    // Step 1, over the example project when none is open: at the automatic
    // first start without a question, else after a Yes to PytanieSamouczka48.
    void UruchomSamouczek48(bool automatycznie = false);
    void PokazKrokSamouczka48(int krok);
    void ZamknijSamouczek48();
    void Sam48DalejClick();
    void Sam48WsteczClick();
    void Sam48PominClick();
    void Sam48ChkClick();
    bool Sam48KeyDown(int klawisz);   // true: the key is consumed
    void Sam48TimerTimer();
    void SpeedButton31Click();
    // The question whether the example may replace the inputs (tests replace it); true for Yes.
    static std::function<bool(const QString& tekst)> PytanieSamouczka48;
    shell::TPrzewodnik* Samouczek48 = nullptr;
    // The region list ComboBox4 in the interface language, its choice kept.
    void WypelnijRegiony48();
    // The "define" button of element k (0..5: N, S, E, W, roof, floor): the wall
    // window edits that element, modally; the captions are refreshed afterwards.
    void SpeedButtonPrzegrodyClick(int k);
    // The U field of element k (Edit37..Edit42), nullptr outside 0..5.
    QLineEdit* PoleU(int k) const;

    // Option boxes, operating modes, supply modes, wall azimuths and the
    // fields whose change updates others (room_window_layout.cpp).
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void TrybPracyClick(int tryb);         // 0 CONST, 1 PROFIL, 2 PROFIL+ KLIMAT
    void TrybNawiewuClick(int przycisk);   // RadioButton17, 18, 32, 33, 34 or 35
    void AzymutClick(int sciana, const QString& az);  // sciana 0..3: N, S, E, W
    void GeometriaChange(int wymiar);      // 0 A (Edit5), 1 B (Edit6), 2 H (Edit7)
    void Edit2Change();
    void Edit3Change();
    void Edit8Change();
    void Edit91Change();
    void Edit10Change();
    void Edit11Change();
    void Edit12Change();
    void Edit13Change();
    void Edit14Change();
    void Edit17Change();
    void BitBtn8Click();     // MANUAL
    void SpeedButton1Click();  // the hourly profiles
    // Result charts, time axis, zoom, pan, synchronisation and enlarging
    // (room_window_charts.cpp).
    std::array<QCustomPlot*, 7> Wykresy{};
    QCustomPlot* NowyWykres48(int indeks, QWidget* panel);
    QCustomPlot* WykresNr48(int indeks) const;   // 0..6 → Chart1..Chart7, else none
    QCPGraph* SeriaNr48(int nr) const;           // 1..44 (Chart7 before Chart6), else none
    double OsX(double t) const;                  // t [s] → x of the current axis
    void UstawOsCzasu();
    void PrzelaczJednostkeCzasu();
    void SynchronizujOsie48();
    std::optional<ZakresDanych> ZakresDanychX48(QCustomPlot* wykres) const;
    void PowiekszWykres48(QCustomPlot* wykres, double x, bool przybliz);
    void WykresMyszWcisnieta48(QCustomPlot* wykres, Qt::MouseButton przycisk, double x, bool podwojnie);
    void WykresMyszRuch48(QCustomPlot* wykres, Qt::MouseButtons przyciski, double x);
    void WykresMyszPuszczona48(QCustomPlot* wykres, Qt::MouseButton przycisk);
    // The window's wheel at a global position: zoom of the chart under the
    // mouse, else scrolling by half the delta.
    void ScrollBox1MouseWheel(int delta, const QPoint& pozycja);
    void PowiekszPrzywroc48(int indeks);
    void SpeedButton8Click() { PowiekszPrzywroc48(0); }
    void SpeedButton9Click() { PowiekszPrzywroc48(1); }
    void SpeedButton10Click() { PowiekszPrzywroc48(2); }
    void SpeedButton11Click() { PowiekszPrzywroc48(3); }
    void SpeedButton12Click() { PowiekszPrzywroc48(4); }
    void SpeedButton13Click() { PowiekszPrzywroc48(5); }
    void SpeedButton15Click() { PowiekszPrzywroc48(6); }
    // Every series emptied (START, a stopped run).
    void WyczyscSerie48();
    // Room in every series for `ile` points (a run's steps), so its batches
    // never move the points already charted.
    void RezerwujSerie48(std::int64_t ile);
    // The run's finished records not yet charted, added in one batch per
    // chart (the series timer during a run, and once at its end).
    void DopiszRekordy48();
    // Rows [od, doWiersza): simulated time [s] and the 44 series values (NaN: no point).
    void DopiszWiersze48(std::int64_t od, std::int64_t doWiersza, const std::function<double(std::int64_t)>& czas,
                         const std::function<std::array<double, 44>(std::int64_t)>& serie);
    // Bottom axis automatic, then left axis to the visible points.
    void SkalujAutomatycznie48(int indeks);
    // Records charted so far of the current run.
    std::int64_t DopisaneRekordy48 = 0;
    bool AutoX48[7] = {true, true, true, true, true, true, true};
    // Exports (room_window_charts.cpp): CSV into the temporary folder, then
    // opened; the chart's bitmap into a chosen file.
    void EksportujCSV48(int indeks);
    void ZapiszBMP48(int indeks);
    void SpeedButton24Click() { EksportujCSV48(0); }
    void SpeedButton25Click() { EksportujCSV48(1); }
    void SpeedButton26Click() { EksportujCSV48(2); }
    void SpeedButton27Click() { EksportujCSV48(3); }
    void SpeedButton28Click() { EksportujCSV48(4); }
    void SpeedButton29Click() { EksportujCSV48(5); }
    void SpeedButton30Click() { EksportujCSV48(6); }
    void SpeedButton2Click() { ZapiszBMP48(0); }
    void SpeedButton3Click() { ZapiszBMP48(1); }
    void SpeedButton4Click() { ZapiszBMP48(2); }
    void SpeedButton5Click() { ZapiszBMP48(3); }
    void SpeedButton7Click() { ZapiszBMP48(4); }
    void SpeedButton6Click() { ZapiszBMP48(5); }
    void SpeedButton14Click() { ZapiszBMP48(6); }
    // The bitmap save dialog (tests replace it); empty: cancelled.
    static std::function<QString(const QString& filtr)> WybierzPlikBMP48;
    // Series colours from "SeriesColor" + n under the simulator's key, and
    // every series' colour written there (nothing when the key cannot be made).
    void WczytajKoloryWykresow48();
    void ZapiszKoloryWykresow48();
    // USTAWIENIA: the settings window shows the series colours; its OK gives
    // its panels' colours to the series and stores them (room_window_settings.cpp).
    void SpeedButton23Click();
    // VIDEO: line 20 of the language's link list opened as the help video.
    void SpeedButton16Click();
    void PodlaczUstawienia48();
    // Axis synchronisation: started after the first snapshot.
    bool FSynchronizacjaStart = false;
    QTimer* FZegarOsi = nullptr;
    QTimer* FZegarSerii = nullptr;
    // The run's reading of the unit system at START (the charts' values).
    bool FIpSerii = false;
    bool FStartRunuOdebrany = false;
    // The run's chart date origin arrived: the axis is set up for its points.
    void UstawStartWykresow48(double dataStartu, std::int64_t NS);
    // The run's query of the seasonal-balance supply mode.
    bool TiltRB35() const;
    // The supply temperature set-point series of the first chart is drawn.
    bool SeriaTsdAktywna = false;
    // The run's inputs, project lines and relabelling reach the controls by name.
    template <class T = QWidget>
    T* K(const char* nazwa) const { return findChild<T*>(QString::fromLatin1(nazwa)); }
    // Edits, boxes, lists and buttons of the window in the order they were made:
    // the order of a project file, in which every control comes after the
    // controls whose handlers write it.
    QVector<QWidget*> KolejnoscKontrolek;
    // Opens the manual (tests replace it).
    static std::function<void(const QString& plik)> OtworzPlik48;

    QCheckBox* CheckBox4;
    QLineEdit *Edit37, *Edit38, *Edit39, *Edit40, *Edit41, *Edit42;
    QPushButton *SpeedButton17, *SpeedButton18, *SpeedButton19, *SpeedButton20, *SpeedButton21, *SpeedButton22;
    // Orientation strings of the walls N, S, E, W (the wall window's caption names them).
    std::array<QString, 4> AzymutyScian48{QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("E"),
                                          QStringLiteral("W")};

    // Climate source, location lists, pressure and altitude, and the run's
    // end-of-run output (room_window_climate.cpp).
    void UtworzKontrolkiKlimatu();
    void OdswiezZrodloKlimatu();
    void UstawPoleCisnienia();
    void PokazUkryjRegion48();
    void ZastosujDaneEPW48(bool pokazKomunikat);
    void OdtworzKaskadeKlimatu(const QString& region, const QString& kraj, const QString& miasto);
    void ComboBox4Change();
    void ComboBox3Change();
    void ComboBox2Change();
    void ComboBox2DropDown();
    void ComboBox2CloseUp();
    void Edit1Change();
    void Edit55Change();
    void RadioButton21Click();
    void RadioButton22Click();
    void DopasujSzerokoscListy(QComboBox* lista);
    // The city list, which widens while it is dropped down.
    QComboBox* NowaListaMiast48(QWidget* rodzic);
    void RozszerzComboBox2();
    void PrzywrocSzerokoscComboBox2();
    // The combo boxes take the cascade's lists (no handler runs).
    void PokazListyKlimatu();
    // The result fields and, by mode, the SZE box, the exceedance report or
    // the control summary of a finished run.
    void PokazWynikiRunu(const KoniecRunu& k);

    // The run on a worker thread: START, PAUZA, WZNÓW, STOP, the date chain,
    // the snapshot of the run's inputs (room_window_run.cpp).
    void UtworzKontrolkiRunu();
    void PodlaczZmianyRunu();
    void BitBtn6Click();  // START
    void BitBtn7Click();  // STOP
    void BitBtn4Click();  // PAUZA
    void BitBtn5Click();  // WZNÓW
    void DatyChange();    // Edit104..Edit107
    void Edit21Change();
    // The inputs of a run as the controls hold them now.
    RunSnapshot Migawka() const;
    // Waits for the worker of a run in progress (tests, closing).
    void CzekajNaKoniecRunu();
    bool PauzaSymulacji = false;  // PAUZA pressed (also before START)
    std::unique_ptr<RoomSimulationRun> Run;
    QProgressBar* ProgressBar1 = nullptr;

    KaskadaKlimatu48 Kaskada;
    QRadioButton *RadioButton21 = nullptr, *RadioButton22 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit55 = nullptr, *Edit74 = nullptr;
    bool FBlokadaCisnienia = false;     // the pressure-altitude link suspended
    // The project file's buttons: ZAPISZ and OTWÓRZ (room_window_project.cpp).
    void BitBtn1Click();
    void BitBtn2Click();
    // Esc closes the window as its close box does: a run in progress stops first.
    void reject() override;
    // The controls of this window, the profile window and the settings window
    // as the project file reads and writes them.
    RejestrFEM RejestrProjektu48();
    // Saving and opening without their dialogs; opening a file that does not
    // exist does nothing.
    bool ZapiszProjekt48(const QString& plik, QString* blad = nullptr);
    void WczytajProjekt48(const QString& plik);
    void UstawTytulProjektu48(const QString& plik);
    // The file dialogs of ZAPISZ and OTWÓRZ (tests replace them); empty: cancelled.
    static std::function<QString(bool zapis)> WybierzPlikFEM48;
    void Komunikat(QMessageBox::Icon ikona, const QString& tytul, const QString& tekst);
    int FSzerokoscComboBox2 = -1;       // the city list's initial width
    // Boxes of this window (tests replace it).
    static std::function<void(QMessageBox::Icon, const QString& tytul, const QString& tekst)> Komunikat48;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ZbudujOkno48();
    void PodlaczWykresy48();
    void SkalujY48(int indeks);
    void UstawZakresX48(int indeks, double min, double max);
    std::array<OknoOsi, 7> StanOsi48() const;
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    QGridLayout* FSiatkaWykresow = nullptr;
    std::array<OknoOsi, 7> FMigawkaOsi{};
    bool FSynchronizacjaTrwa = false;
    QCustomPlot* FPrzesuwany = nullptr;
    double FPrzesuwanieX = 0, FPrzesuwanieMin = 0, FPrzesuwanieMax = 0, FWartoscNaPiksel = 0;
    struct Powiekszenie { bool aktywne = false; int przewijanie = 0; QRect geometria; };
    std::array<Powiekszenie, 7> FPowiekszenie{};
    // Value extremes of each series' points (automatic left axes).
    std::array<std::pair<double, double>, 44> FZakresY{};
    QHash<QString, QLabel*> FPodpisy;  // caption label of each field
    void PodlaczHandlery48();
    void PodlaczRaporty48();
    void SzaryWiersz(int wiersz, bool szary);
    void EtykietyTrybu();
    void ZakonczRun();
    void ZatrzymajRunPrzedZamknieciem();
    std::thread FWatek;
    std::uint64_t FNrRunu = 0;  // the run whose end the window waits for
    std::shared_ptr<std::atomic<bool>> FZywy = std::make_shared<std::atomic<bool>>(true);
};
extern TForm48* Form48;

// The project last saved or opened, and the window's caption before a path was added.
extern QString SciezkaProjektuFEM;
extern QString TytulOknaFEM;
// A run is in progress (START is ignored meanwhile).
extern bool SymulacjaTrwa48;
// Work in the room simulation is not saved.
extern bool PracaNiezapisana48;
// The switch "Samouczek48NiePokazuj" that keeps the tour from starting by itself.
bool CzyNiePokazywacSamouczka48();
void UstawSamouczek48NiePokazuj(bool niePokazuj);
// The simulated period: start and end day and month, and the 1-based hours of
// the year of the start and end days.
extern int DzienStartu48, MiesiacStartu48, DzienKonca48, MiesiacKonca48;
extern int GodzinaStartuKlimatu48, GodzinaKoncaKlimatu48;


}  // namespace simulation
