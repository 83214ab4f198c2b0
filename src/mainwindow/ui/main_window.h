#pragma once
// The main window: the psychrometric chart with its panels. It owns the twenty
// process flow labels (Label51..Label70), the unit selector ComboBox3 and the
// language items of the main menu, which drive the program-wide interface state.
// FormActivate is the program-wide refresh every writer of the chart calls.
#include "chart/cursor_readout.h"
#include "shell/ui/hint_window.h"

#include <QCursor>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <QRect>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>
#include <functional>
#include <optional>

namespace shell {
struct TUstawieniaOkna;
class TPrzewodnik;
}

class QAction;
class QCheckBox;
class QFont;
class QFrame;
class QSpinBox;
class QSlider;
class QComboBox;
class QMenu;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QKeyEvent;
class QMouseEvent;
class QPlainTextEdit;
class QTimer;
class QTreeView;
class QDialog;
class QImage;
class QToolButton;
class QUrl;

class TForm25 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);
    ~TForm25() override;

    // Creation set-up after the controls exist, in its fixed order (menu
    // shortcut, comma hook, region list, handlers, hints, zones, timers, the
    // window and chart sizes, flow labels, picture cache, smoothing factor).
    void FormCreate();
    // Frees the map panel's link lists and the chart pictures' bitmaps.
    void FormDestroy();
    bool Niszczenie = false;  // set while the window is being destroyed

    // After a monitor DPI change: one redraw, errors swallowed.
    void PoZmianieDpiMonitora(int staryDpi, int nowyDpi);
    // Resize debounce: each size event restarts TimerRozmiaru (250 ms); its tick
    // redraws once unless the chart image already fits the client area.
    void RozmiarOknaZmieniony();
    void RozmiarTimerTick();
    QTimer* TimerRozmiaru = nullptr;

    // Supersampling factor of the smoothing pass, kept in 1..8 (1 = pass off).
    void UstawWygladzanieAA(int czynnik);
    // The smoothing pass over the finished chart image (factor at most 2).
    void WygladzWykresAA();
    int FAAUpscale = 1;

    // Option check boxes with a click handler: each shows or hides its part of
    // the window (CheckBox7 the climate-map panel, CheckBox8 the toolbox,
    // CheckBox2 the section-picture bar).
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    // Climate-map panel (climate_panel.cpp): region, country, station and map
    // kind chosen (callable with no sender), the country and city lists
    // fetched on demand before they open. A download runs under the network
    // layer's wait helper, Esc cancels it; each gives the step's outcome (0
    // done, -1 cancelled, else the line of the warning it showed).
    int ComboBox8Change();
    int ComboBox4Change();
    int ComboBox5Change();
    void ComboBox6Change();
    void ComboBox4DropDown();
    void ComboBox5DropDown();
    int UpewnijSieZeSaKrajeEPW();
    int UpewnijSieZeSaLokalizacjeEPW();
    void PodepnijPanelMapy();
    // The map panel and the toolbox dragged with the left button (dx, dy in px).
    void Panel4MouseMove(int dx, int dy);
    void Panel5MouseMove(int dx, int dy);
    void Panel5MouseUp();
    // The assistant option items of the main menu: each copies its tick into
    // its flag and writes the settings.
    void AsystentGlos1Click();
    void AsystentWake1Click();
    void AsystentGlosAI1Click();
    void AsystentWeryf1Click();
    void AsystentPotw1Click();
    void AsystentOpinia1Click();
    void AsystentPamiec1Click();
    void AsystentZalozenia1Click();
    void AsystentLokalne1Click();
    void AsystentTools1Click();
    // The golden set of the assistant (options menu): its item, caption and handler.
    void ZbudujPozycjeTestuAsystenta(QMenu* menu);
    void AsystentTest1Click();
    // The physics scenarios (options menu): their item, caption and handler.
    void ZbudujPozycjeTestuFizyki(QMenu* menu);
    void AsystentTestFiz1Click();
    // The understanding test without the model (options menu): its item and handler.
    void ZbudujPozycjeTestuJezyka(QMenu* menu);
    void AsystentTestJez1Click();
    // ---- the assistant's picture and voice input (main_window_media.cpp) ----
    // The microphone button of the assistant's chat panel (also the wake phrase).
    void AsystentMikClick();
    // The chat window's picture button: a picture file sent to the vision model.
    void AsystentObrazClick();
    // The recording panel's stop and cancel buttons.
    void AsystentGlosStopClick();
    void AsystentGlosAnulujClick();
    // Hands the chat window's parts to the picture and voice input.
    void PodepnijMediaAsystenta();
    // The picture dialog (tests answer it): the chosen file, empty on cancel.
    std::function<QString()> WybierzPlikObrazu;
    // ---- the assistant's chat window on this window (main_window_assistant.cpp) ----
    // Hands the window's parts to the assistant's panel and builds it once.
    void PodepnijPanelAsystenta();
    // The assistant console's catalogue of controls and its window hooks.
    void PodepnijKonsoleAsystenta();
    // The controls the assistant's chart-look and section-photo commands set:
    // the comfort-field picker, the zone file button, the animation slider, the
    // section-photo toolbox, the settings dialog's photo buttons, the report.
    void PodepnijWykresAsystenta();
    // Section picture for process n: clicks the toolbox button whose matching
    // text equals one of the "|"-separated words (else, in a second pass,
    // contains one) and places the new picture at the middle of the process;
    // true when a picture was placed.
    bool WstawZdjecieSekcjiPrzemiany(int n, const QString& slowa);
    // A key in the chat window's edit box: true when used (the box does not get it).
    bool AsystentEditKeyDown(int klawisz, Qt::KeyboardModifiers shift);
    // The chat window's copy menu (copy, paste, select all by the item's tag).
    void AsystentMenuKlik(QObject* Sender);
    // The panel's speech toggle: the assistant's voice on while it is down.
    void AsystentGlosBtnClick();
    // Tells in the chat what the option item switched (assumptions, local
    // understanding, tools on); unticked assumptions drop a waiting proposal.
    void PowiedzOpcjeAsystenta(QAction* pozycja);
    // The one-time start-up set-up of the first activation is done.
    bool JednorazowaKonfiguracja = false;

    // The first show (run once the event loop runs after the window first
    // shows): the batch timer in the batch test mode, the chart of the first
    // command-line argument, the explicit first refresh, the tour on a plain
    // start. The arguments are those after the program's name.
    void FormShow();
    void FormShow(const QStringList& argumenty);
    // The start-up boxes (the news window, then the guided tour) wait until the
    // chart has been painted once, and then run in the order they were asked
    // for; once it has been painted, or while the window is not shown, a box
    // runs at once. A window that is never painted runs them after a few seconds.
    void PoPierwszymWykresie(std::function<void()> krok);
    // The chart has been painted and the boxes waiting for it have run.
    bool PoczatkoweOknaPokazane() const { return krokiPoWykresie_ == TKrokiPoWykresie::Wykonane; }
    // The batch test mode (main_window_batch.cpp): the 1000 ms batch timer's
    // tick runs the test harness's runner; the 250 ms guard timer, which the
    // runner creates on this window, closes windows that wait for a person.
    void BatchTimerTimer();
    void BatchModalTimerTimer();
    QTimer* TimerTestowWsadowych = nullptr;
    // Empties the chart tables and the lists and fields of the windows that show them.
    void WyczyscListyWykresu();

    // The program-wide refresh every writer of the chart runs after a change:
    // brings the chart's derived state up to date, draws the chart image at the
    // window's size and shows it in Image1. Invokable by name: the unit-system
    // self-test refreshes every form that has it after a switch.
    Q_INVOKABLE void FormActivate();
    int LicznikPrzerysowan = 0;   // full redraws so far (the resize pause is measured by it)

    // Default place of the point panel: (50, 160) in Carrier; in Mollier the
    // bottom right of the chart; each coordinate at least 5, kept inside the
    // window, stored in PanelPunktowX/Y.
    void UstawDomyslnaPozycjePaneluPunktow();
    // Shows the logo file fitted in the point panel's Image5 (the chart settings
    // dialog's logo follows when that dialog exists); the name becomes PlikLogo
    // even when the file is missing.
    void UstawLogo(const QString& plik);

    // Flow-label look for the current theme and the label mouse wiring.
    void UstawWygladEtykietAnimacji();
    void PodepnijZdarzeniaEtykietAnimacji();

    // Mouse handlers of the flow labels (the label's "Tag" property is its process number).
    void EtykietaAnimacjiMouseDown(QLabel* etykieta, QMouseEvent* e);
    void EtykietaAnimacjiMouseMove(QLabel* etykieta, QMouseEvent* e);
    void EtykietaAnimacjiMouseUp(QLabel* etykieta, QMouseEvent* e);

    // Unit selector: 0 "SI", 1 "IP"; its change handler runs on the user's
    // choice and converts every window to the chosen system, then refreshes.
    void ComboBox3Change();
    // For callers in code: sets the selector's index and switches only when it
    // changes. False when the switch refused (the selector kept its index).
    // Invokable by name for the unit-system self-test, which drives the switch.
    Q_INVOKABLE bool UstawUkladJednostek(int indeks);
    // Layout selector: 0 Mollier, 1 Carrier.
    void ComboBox2Change();

    // The program settings: the first-run defaults and the loader once per run
    // (the main window's layout, unit, language, point-panel place and logo
    // come back into its controls without their change handlers), and the
    // writer with this window's present choices.
    void WczytajUstawienia();
    void ZapiszUstawienia();
    // The same writer with its failure ignored (the chart settings dialog's closing).
    void ZapiszUstawieniaCicho();
    // This window's present choices as the settings writer takes them.
    shell::TUstawieniaOkna UstawieniaOkna() const;

    // Mouse on the chart surface, at chart pixels (x, y) (main_window_mouse.cpp):
    // selection, drags, the pan, zone corners and the drawing tools' presses.
    // The chart picture and its overlay Image4 share the handlers; pointer
    // moves go to Image4MouseMove.
    void Image4MouseDown(Qt::MouseButton przycisk, Qt::KeyboardModifiers klawisze, int x, int y);
    void Image4MouseUp(Qt::MouseButton przycisk, Qt::KeyboardModifiers klawisze, int x, int y);
    void Image1MouseDown(Qt::MouseButton przycisk, int x, int y) { Image4MouseDown(przycisk, Qt::NoModifier, x, y); }
    void Image1MouseUp(int x, int y) { Image4MouseUp(Qt::LeftButton, Qt::NoModifier, x, y); }
    void Image4MouseDown(Qt::MouseButton przycisk, int x, int y) { Image1MouseDown(przycisk, x, y); }
    void Image4MouseUp(int x, int y) { Image1MouseUp(x, y); }
    // The chart's key table (main_window_keys.cpp): every key of the window is
    // seen here before the focused control; true when the key was used (the
    // control does not receive it).
    bool FormKeyDown(int klawisz, Qt::KeyboardModifiers shift = Qt::NoModifier);
    void Image1MouseLeave();
    // The drags' share of a pointer move; true when a drag took it.
    bool PrzeciaganieWykresu(Qt::MouseButtons przyciski, Qt::KeyboardModifiers klawisze, int x, int y);
    void ZakonczPrzesuwaniePrzemiany();
    void Rozmiaroryginalny1Click();
    bool PominMenuKontekstowe = false;   // the context-menu event after a press that took the right button
    // Drawing panel (Panel5): the seven tools, font, colour, width, the panels' close buttons.
    void SpeedButton25Click();
    void SpeedButton26Click();
    void SpeedButton37Click();
    void SpeedButton27Click();
    void SpeedButton28Click();
    void SpeedButton29Click();
    void SpeedButton33Click();
    void SpeedButton30Click();
    void SpeedButton31Click();
    void ComboBox7Change();
    void SpeedButton34Click();
    void SpeedButton35Click();
    // Cancels a drawing whose first corner is placed (right press, Esc).
    void AnulujRysowanie();
    // The in-place text editor of text and bubble elements.
    void RozpocznijEdycjeTekstuElementu(int n, int px, int py);
    void DopasujRozmiarEdytoraTekstu();
    void ZakonczEdycjeTekstuElementu();
    void ZamknijEdytorTekstu();
    void EdytorTekstuElementuEsc();
    QPlainTextEdit* EdytorTekstu = nullptr;
    // The font and colour dialogs (Qt widgets); tests answer them.
    std::function<bool(QFont& czcionka)> WyborCzcionki;
    std::function<bool(int& kolor)> WyborKoloru;
    QToolButton *SpeedButton25 = nullptr, *SpeedButton26 = nullptr, *SpeedButton37 = nullptr, *SpeedButton27 = nullptr,
                *SpeedButton28 = nullptr, *SpeedButton29 = nullptr, *SpeedButton33 = nullptr, *SpeedButton30 = nullptr,
                *SpeedButton31 = nullptr, *SpeedButton34 = nullptr, *SpeedButton35 = nullptr;
    // The overlay's cursor for the active drawing tool: I-beam for text, the
    // cross for the shape tools, else the program's own cursor 1 when its file
    // was found, else the default.
    void PrzywrocKursorWykresu();
    // Loads the program's own cursors "vy.cur" (1) and "vy2.cur" (2) from the
    // installation data folder; the first redraw does it once. Cursor 1 goes to
    // Image1 and Image4 when present; a missing cursor 2 is the arrow.
    void WczytajKursoryProgramu();
    bool MaKursorWlasny1 = false;
    QCursor KursorWlasny1, KursorWlasny2;
    // User comfort zones of the toolbox: the list with its ticks, the zone tool,
    // deleting, saving and loading a zone file.
    void OdswiezListeStref();
    void CheckListBox1ClickCheck();
    void CheckListBox1Click();
    void SpeedButton32Click();
    void ZakonczRysowanieStrefy();
    void PodepnijPrzyciskUsunStrefe();
    void BtnUsunStrefeClick();
    void BitBtnZapiszStrefeClick();
    void BitBtnWczytajStrefeClick();

    // The window's message boxes, questions, input box and file dialogs (Qt
    // widgets, never native ones); tests put their own answers here.
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    std::function<bool(const QString& tytul, const QString& tekst)> Pytanie;
    std::function<bool(const QString& tytul, const QString& etykieta, QString& tekst)> PodajTekst;
    std::function<QString(bool zapis, const QString& proponowana)> WybierzPlikStrefy;

    // The protractor check box "KĄTOMIERZ SHR/eps" of the toolbox.
    void CheckBox10Click();

    // Colour theme: the two menu items and the theme button of the point panel.
    void LightMode1Click();
    void DarkMode1Click();
    void SpeedButtonMotywClick();

    // A language item of the main menu (1..21, numbered as the setting stores
    // them): with its file present, every item unticked but this one, the file
    // loaded and applied to every window, the region list refilled, a refresh;
    // without it, a message and nothing changed.
    void PozycjaJezykaClick(int numer);
    // Gives the window every menu item, label, button and pop-up item the
    // language table names (plain until their parts are built).
    void UzupelnijKontrolkiJezyka();
    // The designed captions of those items, Polish or English.
    void PodpiszNowePozycje(bool polski);
    // Ticks one language item (1..21, numbered as the setting stores them) and
    // unticks the others.
    void ZaznaczJezyk(int numer);
    // Ticks the item of the interface language in force (set from anywhere)
    // and gives the window's captions in it.
    void PokazJezyk(int numer);
    // Polish captions with the Polish item, else English; commands whose
    // window is not part of the program yet are disabled with a hint.
    void ZastosujPodpisyJezyka();

    QLabel* Etykieta(int n) const { return etykiety_.at(size_t(n - 1)); }  // flow label of process n, 1..20

    QLabel* Image1 = nullptr;          // the chart image
    QLabel* Image4 = nullptr;          // transparent overlay on Image1, same size
    QComboBox* ComboBox2 = nullptr;    // chart layout
    QComboBox* ComboBox3 = nullptr;    // unit system
    QGroupBox* GroupBox3 = nullptr;    // point panel
    QToolButton* SpeedButtonMotyw = nullptr;
    // Read-out of the air state under the cursor: x, t, h, ρ, RH, pv, pd, dew point, wet bulb.
    std::array<QLabel*, 9> EtykietyOdczytu{};
    QAction* Edytujpunkt2 = nullptr;                 // point context menu: edit the point
    QAction* Dodajwspczynnikkierunkowy1 = nullptr;   // point context menu: add a direction line
    QLabel* Image5 = nullptr;          // logo in the point panel
    QLabel* Image2 = nullptr;          // fog marker of the cursor read-out
    QLabel* Image3 = nullptr;          // ice/frost marker
    QWidget* Panel5 = nullptr;         // drawing toolbox
    QCheckBox* CheckBox10 = nullptr;   // protractor shown
    QToolButton* SpeedButton32 = nullptr;        // zone tool
    QListWidget* CheckListBox1 = nullptr;        // user comfort zones, ticked when shown
    QPushButton* BitBtnZapiszStrefe = nullptr;
    QPushButton* BitBtnWczytajStrefe = nullptr;
    QPushButton* BitBtn29 = nullptr;             // delete zone
    QSpinBox* UpDown1 = nullptr;       // barometric pressure [hPa], 600..1200
    QLabel* Label38 = nullptr;         // altitude belonging to the pressure
    QLabel* Label71 = nullptr;         // wet-bulb legend
    // Option check boxes 1..11 (index 0 unused; CheckBox10 is the protractor's).
    std::array<QCheckBox*, 12> CheckBoxy{};
    QCheckBox* CheckBox(int n) const { return CheckBoxy.at(size_t(n)); }
    QComboBox* ComboBox1 = nullptr;    // comfort-field picker
    QComboBox* ComboBox4 = nullptr;    // climate map: country
    QComboBox* ComboBox5 = nullptr;    // climate map: city
    QComboBox* ComboBox6 = nullptr;    // climate map: map kind
    QComboBox* ComboBox7 = nullptr;
    QComboBox* ComboBox8 = nullptr;    // climate map: WMO region
    QLabel* Label80 = nullptr;         // climate map: cell size
    QFrame* Panel4 = nullptr;          // climate-map panel
    QGroupBox* GroupBox4 = nullptr;    // comfort-field bar
    QGroupBox* GroupBox7 = nullptr;    // section pictures bar
    QAction* Zakocz1 = nullptr;        // exit item of the main menu
    std::array<QAction*, 5> PozycjeStrefKomfortu{};  // five standard comfort-zone items (hidden)
    QAction* AsystentGlos1 = nullptr;
    QAction* AsystentWake1 = nullptr;
    QAction* AsystentGlosAI1 = nullptr;
    QAction* AsystentWeryf1 = nullptr;
    QAction* AsystentPotw1 = nullptr;
    QAction* AsystentOpinia1 = nullptr;
    QAction* AsystentPamiec1 = nullptr;
    QAction* AsystentZalozenia1 = nullptr;
    QAction* AsystentLokalne1 = nullptr;
    QAction* AsystentTools1 = nullptr;
    QAction* AsystentTest1 = nullptr;  // "Test asystenta (golden-set)..."
    QAction* AsystentTestFiz1 = nullptr;  // "Test fizyki (scenariusze doboru)..."
    QAction* AsystentTestJez1 = nullptr;  // "Test rozumienia bez modelu..."
    QAction* LightMode1 = nullptr;
    QAction* DarkMode1 = nullptr;
    QAction* Polski1 = nullptr;
    QAction* Angielski1 = nullptr;
    std::array<QAction*, 21> JezykiMenu{};  // language items by number − 1
    QAction* Kalkulatorstratcinienia1 = nullptr;  // Narzędzia > Kalkulatory: the duct pressure-loss sheet

    // ---- chart refresh, hover read-out and crosshair (main_window_refresh.cpp, main_window_hover.cpp) ----
    // The refresh's window steps, plugged into the chart engine's refresh.
    void PodepnijKrokiOdswiezania();
    // Process animation timer from the speed slider; picture handles after the
    // pictures moved. Both wait for the animation and picture tools.
    void UstawTimerAnimacji();
    void OdswiezUchwytyObrazu();
    // The first activation's control set-up: the animation timer and the
    // crosshair timer, the point panel's cursor, arrow cursors of the speed
    // buttons, the assistant panel, the panel pins, the delete item of the
    // drawing elements' pop-up menu and the tour's menu item.
    void UstawKontrolkiStartowe();
    // Panel routines of the layout (movable group boxes, their places, pins, child cursors).
    void UstawPrzeciaganieGrup();
    void WczytajPolozeniaGrup();
    void UtworzPinyPaneli();
    void UstawKursorStrzalkiDzieci(QWidget* panel);
    // Once-duties of the first activation, each run once in the run.
    bool StartWersjaWindows = false, StartKursory = false, StartUstawienia = false, StartKontrolki = false,
         StartGrupy = false, StartKursoryPaneli = false, StartDialogUstawien = false, StartSkojarzenie = false;
    bool KontrolkiUstawienOdtworzone = false;  // TForm26 does not reload its controls on activation
    int SzerokoscMonitora = 0, WysokoscMonitora = 0;
    // Mouse move over the chart (overlay Image4): drags, hint, hover cursor,
    // tool previews, object hover and the read-out of the air under the pointer.
    void Image4MouseMove(Qt::MouseButtons przyciski, Qt::KeyboardModifiers klawisze, int x, int y);
    void Image4MouseMove(Qt::MouseButtons przyciski, int x, int y) { Image4MouseMove(przyciski, Qt::NoModifier, x, y); }
    void Image4MouseLeave();
    // The red crosshair following the pointer, every 17 ms.
    void Timer1Timer();
    QTimer* Timer1 = nullptr;
    QFrame* LiniaCelownikaPozioma = nullptr;  // TLiniaCelownika, created on the first tick
    QFrame* LiniaCelownikaPionowa = nullptr;
    QPoint PozycjaWskaznika{-1, -1};          // pointer on the chart surface, from the last move; (-1, -1) outside
    QPoint OstatniaPozycjaCelownika{-2, -2};  // position of the previous tick
    bool PrzesuwanieWidoku = false;           // the middle-button pan runs (the pan sets it)
    // The chart cursor as last set: a shape, or the program's own cursor 1 or 2 (0 none).
    Qt::CursorShape PokazanyKursor = Qt::CrossCursor;
    int PokazanyKursorWlasny = 0;
    // Hover marks read by the press handlers.
    bool ZnacznikKoncaElementu = false;
    int TekstowyElementPodKursorem = 0;
    // The hint of Image4 as last set.
    QString PodpowiedzWykresu;

    // ---- chart click, point commands and chart project commands (main_window_points.cpp, main_window_project.cpp) ----
    // Creates the point tree, its pop-up menu, the point and project items of
    // the main menu, the chart click on Image1 and Image4 and the analysis's
    // new-chart command; runs once.
    void PodepnijPoleceniaPunktowIProjektu();
    QTreeView* TreeView1 = nullptr;            // point tree: a node per point with its property lines
    QMenu* PopupMenu1 = nullptr;               // the point tree's pop-up menu
    QAction* Edytujpunkt1 = nullptr;
    QAction* Usupunkt1 = nullptr;
    QAction* Dodajpunkt2 = nullptr;            // "Dodaj punkt dowolny"
    QAction* Definiujprzemian1 = nullptr;
    QAction* Listaprzemian1 = nullptr;
    QAction* Wspkierunkowyprzemiany1 = nullptr;  // define a direction line; enabled once a point exists
    QAction* Nowy1 = nullptr;
    QAction* Otwrz1 = nullptr;
    QAction* Za = nullptr;                     // save
    QAction* Zapisz1 = nullptr;                // save as
    QAction* Zapiszjakoobraz1 = nullptr;
    QAction* Ustawieniawydruku1 = nullptr;
    QAction* Drukuj1 = nullptr;
    // A click on the chart at chart pixel `poz` (after the button's release).
    void Image1Click(QPoint poz);
    bool KlikPoPrzesunieciuPunktu = false;     // the release already dropped a moved point
    // A click released on a point waits the double-click time, so that a double
    // click there edits the point instead of defining a new one.
    QTimer* OdlozoneKlikniecie = nullptr;
    void Image1DblClick(int x, int y);
    void EdytujPunkt(int n);                   // fills the point data dialog from point n and shows it
    void Dodajpunkt2Click();
    void TreeView1Click();
    void TreeView1DblClick();
    void Usupunkt1Click();
    void Definiujprzemian1Click();
    void Listaprzemian1Click();
    void Wspkierunkowyprzemiany1Click();
    void Dodajpunktmieszania1Click();
    // The name of the top-level node above the tree's selected node; empty when none.
    QString NazwaPunktuZDrzewa() const;
    // Rebuilds the point picker's list and the point tree for all points.
    void OdswiezListyPunktow();
    void Nowy1Click();
    // The pressure up-down's handler: the chart's pressure from its position,
    // every point recomputed at it, a redraw. Run directly it does not move the up-down.
    void UpDown1Click(bool wGore);
    // Puts a picture of the AHU selection window on the chart, fitted into
    // 420 x 320 px (never enlarged), 40 px + 20 px per picture in from the corner.
    void WstawZrzutForm14(const QImage& zrzut);

    // ---- chart pictures (main_window_pictures.cpp) ----
    // The pictures' hooks, their pop-up menu PopupMenu5 and the own-photo
    // button SpeedButton36 of the toolbox; runs once.
    void PodepnijObrazy();
    // The control of picture n (a label over the chart showing its bitmap at its bounds).
    QObject* UtworzKontrolkeZdjecia(int n);
    // Shows picture n's bitmap and bounds in its control (or in `kontrolka`).
    void PokazZdjecie(int n, QObject* kontrolka = nullptr);
    // A chart-image pixel in the coordinates of the pictures' parent.
    QPoint PunktObrazuWykresu(QPoint p) const;
    void UtworzUchwytyObrazu();
    void PokazUchwytyObrazu(int n);
    void UkryjUchwytyObrazu();
    void ZdjecieUzytkownikaMouseDown(QWidget* obraz, Qt::MouseButton przycisk, Qt::KeyboardModifiers klawisze, int x,
                                     int y);
    void ZdjecieUzytkownikaMouseMove(QWidget* obraz, Qt::MouseButtons przyciski, int x, int y);
    void ZdjecieUzytkownikaMouseUp(QWidget* obraz, Qt::MouseButton przycisk, int x, int y);
    // Handle presses and moves take the pointer's screen position.
    void UchwytZdjeciaMouseDown(int tag, Qt::MouseButton przycisk, QPoint ekran);
    void UchwytZdjeciaMouseMove(Qt::MouseButtons przyciski, QPoint ekran);
    void UchwytZdjeciaMouseUp(QPoint ekran);
    void SpeedButton36Click();
    // The own photo from a file: read, fitted into 300 x 200 px on the cascade, or the message 2434.
    void WstawZdjecieZPliku(const QString& plik);
    void Kopiujobraz1Click();
    void Usuobraz1Click();
    // "+" and "-" of the section palette: every picture 5 px wider or narrower.
    void BitBtn19Click();
    void BitBtn20Click();
    QMenu* PopupMenu5 = nullptr;
    QAction* Kopiujobraz1 = nullptr;
    QAction* Usuobraz1 = nullptr;
    QToolButton* SpeedButton36 = nullptr;
    QWidget* RamkaObrazu = nullptr;
    std::array<QWidget*, 8> UchwytyObrazu{};
    int UchwytAktywny = 0;            // handle 1..8 being dragged, 0 none
    QRect StanUchwytu;                // the picture's bounds at the handle press
    QPoint StanUchwytuMysz;           // the pointer's screen position at the handle press
    bool PrzesuwanieObrazu = false;
    QPoint PunktChwytuObrazu;         // the press inside the dragged picture
    // The warning box ("VY GRAF", warning icon), the photo file dialog
    // (title, filter in the "name|patterns|..." form) and the showing of a
    // pop-up menu at a screen point; tests put their own here.
    std::function<void(const QString& tekst)> OstrzezenieObrazu;
    std::function<QString(const QString& tytul, const QString& filtr)> WybierzZdjecie;
    std::function<void(QMenu* menu, QPoint ekran)> PokazMenu;

    // ---- the chart's context menu (main_window_context_menu.cpp) ----
    // Builds the menu for what lies under chart pixel (x, y) and shows it at
    // the pointer when it has items (after a refresh that shows the new pick).
    void MenuElementowRysunku(int x, int y);
    // Appends an item (its tag as the action's data), a separator, or copies of
    // another menu's visible items that run their source's command.
    void DodajPozycjeMenuWykresu(const QString& podpis, int tag, bool dostepna = true);
    void DodajSeparatorMenuWykresu();
    void DolaczPozycjeMenu(QMenu* menu);
    // The chosen item's command by its tag; anything but a menu item is ignored.
    void MenuWykresuKlik(QObject* Sender);
    QMenu* MenuWykresu = nullptr;
    // What the AHU selection window asks of this window.
    void PodlaczKalkulatorKCW();
    void Otwrz1Click();
    void ZaClick();
    void Zapisz1Click();
    void Zapiszjakoobraz1Click();
    void Ustawieniawydruku1Click();
    void Drukuj1Click();
    void Eksportujwartocipunktwdoplikutxt1Click();
    // Prints the picture on the chosen printer at `procent` % of its page fit.
    void DrukujObrazWykresu(const QImage& obraz, int procent);
    // Whether the system has a printer to print on; without one printing
    // offers a PDF file instead. Tests put their own here.
    std::function<bool()> JestDrukarka;
    // Modal runs of other windows and the file dialogs; tests put their own here.
    // File kinds: 0 open chart, 1 save chart, 2 save picture, 3 save point list,
    // 4 save the printed chart as PDF.
    std::function<void(QDialog* okno)> PokazModalnie;
    std::function<QString(int rodzaj, const QString& folder)> WybierzPlik;
    // The program's file dialog for a file kind, starting in `folder`; empty when cancelled.
    QString OknoPliku(int rodzaj, const QString& folder);

    // ---- keyboard and menu commands, flow labels, standard zones (main_window_keys.cpp) ----
    // The key filter, the menu items with their shortcuts, the repeat-tool
    // buttons of the toolbox and the comfort-zone picker; runs once.
    void PodepnijKlawiszeIPolecenia();
    // The main window's active control is an edit field or a combo box (a
    // blank chat box excepted); false when that cannot be told.
    bool CzyPoleTekstoweMaFokus() const;
    void ZaznaczWszystkoNaWykresie();
    void Cofnij1Click();
    void UsunElement1Click();
    void Zakocz1Click();
    void Usermanual1Click();
    void Ustawienia1Click();
    // "O programie": the About box, modally.
    void Oprogramie1Click();
    // Help > update: the update window; the "Błąd" button: the feedback form.
    void Sprawdaktualizacj1Click();
    void BitBtn18Click();
    // F1: the online page when the probe answers, else the installed help page,
    // else the manual.
    void PomocF1();
    void PrzelaczTrybBialejKartki();
    // The comfort-zone picker's choice.
    void ComboBox1Change();
    // "DIAG MIGOTANIA: ..." of the six diagnostic switches (1 = feature on).
    QString LiniaDiagnostyczna() const;
    QAction* Cofnij1 = nullptr;
    QAction* UsunElement1 = nullptr;
    QAction* Usermanual1 = nullptr;
    QAction* Ustawienia1 = nullptr;
    // White canvas mode: the seven controls' visibility (-1 absent) and the toolbox's place (x −1 none).
    std::array<int, 7> WidocznoscPrzedBialaKartka{};
    QPoint PozycjaPrzybornikaPrzedBialaKartka{-1, -1};
    // The flow label being dragged (process 1..20, 0 none) and the press point on it.
    int PrzesuwanaEtykieta = 0;
    QPoint PunktChwytuEtykiety;
    // Opening a page or file with the desktop, and the connectivity probe (run
    // off the UI thread); tests put their own here.
    std::function<bool(const QUrl& adres)> OtworzAdres;
    std::function<bool()> SondaInternetu;

    // ---- guided tour (main_window_tour.cpp) ----
    // The tour's missing targets and its Help item; runs once.
    void PodepnijSamouczek();
    void UruchomSamouczek();
    void samouczek1Click();
    void SamouczekMenuClick();
    // Forces the ten option boxes on (their states recorded once) after the settings load.
    void Wymus();
    void PrzywrocOpcjePoSamouczku();
    void PokazKrokSamouczka(int n);
    void TrescKrokuSamouczka(int n);
    // The shared tour with this window's step table, layout and handlers, and
    // the window's names of its controls; once.
    void PodepnijPrzewodnik();
    void SamouczekTimerTimer();
    void SamouczekDalejClick();
    void SamouczekWsteczClick();
    void SamouczekPominClick();
    void SamouczekChkNiePokazujClick();
    void ZakonczSamouczek();
    // The example chart of the installation ("example.vyc"); empty when missing.
    QString SciezkaPrzykladowegoWykresu() const;
    // Loads the example chart as an unnamed chart; false when the user kept his changes.
    bool WczytajPrzykladowyWykres();
    int KrokSamouczka = 0;
    // Bubble, frames, glide, pulse and placement; below it the window's names
    // for the tour's controls, set when they are built.
    shell::TPrzewodnik* Samouczek = nullptr;
    QFrame* DymekSamouczka = nullptr;
    QFrame* ObwodkaDymka = nullptr;
    QLabel* TytulSamouczka = nullptr;
    QLabel* MaskotkaSamouczka = nullptr;
    QLabel* LicznikSamouczka = nullptr;
    QLabel* TekstSamouczka = nullptr;
    QCheckBox* ChkNiePokazuj = nullptr;
    QPushButton* BtnPomin = nullptr;
    QPushButton* BtnWstecz = nullptr;
    QPushButton* BtnDalej = nullptr;
    std::array<QFrame*, 4> RamkaCelu{}, RamkaDrugiegoCelu{};  // top, bottom, left, right
    QTimer* TimerSamouczka = nullptr;
    // The step shown: title and text, targets, the block-diagram area (step
    // 13, client coordinates; empty when the chart shows none).
    QString TytulKroku, TekstKroku;
    QWidget* CelGlowny = nullptr;
    QWidget* CelDrugi = nullptr;
    std::vector<QWidget*> CeleDodatkowe;
    QRect ObszarSchematuKroku;
    // The ten forced options and their recorded states.
    std::array<bool, 10> OpcjeSamouczka{};
    bool OpcjeZapamietane = false;

    // ---- reports (main_window_reports.cpp) ----
    // The "CREATE RAPORT" button on the option strip and the reports' screen picture.
    void PodepnijRaporty();
    QPushButton* BitBtn16 = nullptr;
    // The export choice under the button: Excel runs the chart report through
    // the report header dialog (when the desktop can open a workbook).
    void BitBtn16Click();
    // The chart's spreadsheet report in SI or IP; a failure is shown, titled "VY GRAF".
    void CreateRaportSI(QObject* Sender = nullptr);
    void CreateRaportIP(QObject* Sender = nullptr);

    // ---- closing, launchers, links, point library and screenshots (main_window_close.cpp,
    // main_window_launchers.cpp, main_window_links.cpp, main_window_screenshots.cpp) ----
    // The close event: asks about the calculators' unsaved work, stores the
    // settings, zones and panel places, offers to save a changed chart. False
    // when the window stays open.
    bool FormClose();
    // "ZAMKNIJ": asks, then closes the window (which runs FormClose).
    void BitBtn1Click();
    // A Yes/No/Cancel question; answers QMessageBox::Yes, No or Cancel. Tests put their own here.
    std::function<int(const QString& tytul, const QString& tekst)> PytanieTakNieAnuluj;
    // Ends the application once the window has agreed to close; tests put their own here.
    std::function<void()> ZakonczAplikacje;
    // The real launchers, menu items and bars (main_window_launchers.cpp); runs once.
    void PodepnijPoleceniaIPaski();
    // After a relabelling: the bars' buttons take their captions' widths again and a panel
    // whose new captions need more room than it has grows to it.
    void DopasujPaneleDoPodpisow();
    void Zapamitajpunktwbibliotece1Click();
    void Wczytajpunktzbiblioteki2Click();
    void DodajPunkt4Click();
    void Definiujpunktchodzenia2Click();
    void Definiujpunktchodzenia4Click();
    void Lis1Click();
    void BitBtn10Click();
    void BitBtn22Click();
    // The pipe pressure-loss calculator, opened by the assistant's commands.
    void Button3Click();
    // The web site, the online manual, the knowledge and video links.
    void Stronawwwprogramu1Click();
    void PodepnijLogo();  // Image5's click opens the site
    void OnlineUsermnual25languages1Click();
    void BitBtn12Click();
    void BitBtn15Click();
    void OtworzLinkZSerwera(const QString& zdalnyPL, const QString& zdalnyEN);
    // The link file's fetch (off the UI thread; Esc sets `anuluj`); empty: the
    // maker's file server. Tests put their own here.
    std::function<bool(const QString& zdalny, const QString& lokalny, const std::atomic_bool& anuluj)> PobierzLink;
    // "POBIERZ WYKRES" and its two items.
    void BitBtn14Click();
    void KOPIUJDOSCHOWKA1Click();
    void OTWRZIEDYTUJWPAINT1Click();
    void ZrobZrzutWykresu();
    // The pause of the clipboard copy [ms]; tests put their own here.
    std::function<void(int ms)> Czekaj;
    // An OK/Cancel question; true for OK. Tests put their own here.
    std::function<bool(const QString& tytul, const QString& tekst)> PytanieOKAnuluj;
    QMenu* PopupMenu2 = nullptr;       // the chart's pop-up menu
    QMenu* PopupMenu4 = nullptr;       // "POBIERZ WYKRES"
    QGroupBox* GroupBox1 = nullptr;    // calculators bar
    QGroupBox* GroupBox2 = nullptr;    // heat and moisture balance bar
    QGroupBox* GroupBox8 = nullptr;    // links bar
    // ---- chart view commands (main_window_view.cpp) ----
    // The axis buttons Button4..Button9, the view menu's range items, the fit
    // items and the top-level "X+", "X-", "T+", "T-"; the wheel's routing. Once.
    void PodepnijPoleceniaWidoku();
    // Axis commands: highest x ± 5, highest t ± 5, lowest t ± 5; each redraws.
    void XXX1Click();
    void XXX2Click();
    void ttt1Click();
    void ttt2Click();
    void Button8Click();
    void Button9Click();
    // The wheel at `pozycja` (central-widget pixels): a list under the pointer
    // scrolls three lines a step, else the chart zooms about the pointer (one
    // step at most every 14 ms). False when nothing under the pointer takes it.
    bool FormMouseWheel(Qt::KeyboardModifiers shift, QPoint pozycja, int delta);
    void PodepnijKolko();
    // The millisecond tick the wheel's gate and the animation share.
    static std::int64_t CzasZegaraMs();
    // Opens the in-place editor on text or bubble element e (a double click or a double press).
    void EdytujTekstLubDymek(int e);
    // Moves a chart picture's control to its mirrored place for the other layout.
    static void OdbijPolozenieObrazu(QWidget* kontrolka);

    // ---- process animation (main_window_animation.cpp) ----
    // The speed slider TrackBar1 (0..400; 400 stops) and Timer2; once.
    void PodepnijAnimacje();
    void TrackBar1Change();
    // One animation tick: flow-label texts, the phase, the markers.
    void Timer2Timer();
    void RysujKropkiAnimacji();
    // The flow labels' texts from the ticked boxes, shown beside drawn processes.
    void OdswiezEtykietyPrzeplywu();
    // Places flow label `etykieta` beside the marker at chart-image pixel (x, y).
    void UstawEtykietePrzeplywu(QLabel* etykieta, int x, int y, int odstepX, int odstepY, int dx, int dy);
    // A drag, a drawing tool or a running tick keeps the animation still.
    bool WykresZajetyDlaAnimacji() const;
    QSlider* TrackBar1 = nullptr;
    QTimer* Timer2 = nullptr;
    // The picture of Image1 the last tick drew its markers on (0 none).
    qint64 KluczObrazuAnimacji = 0;

    // ---- side panels, pins and layout (main_window_panels.cpp) ----
    // Side panel i (0 section palette, 1 point panel, 2 climate map, 3 drawing
    // tools), found from its close button; nullptr when not built.
    QWidget* PanelPinu(int i) const;
    void ZapiszPinyPaneli();
    void RysujGlifPinu(int i);
    void PinPaneluClick(int i);
    void PinBelkaClick(int i);
    void ZwinPanel(int i);
    void RozwinPanel(int i);
    // Every 150 ms: the side panels' auto-hide and the process table's.
    void PinPaneluTimerTimer();
    // The point panel's "X".
    void BitBtn28Click();
    // The section palette GroupBox7 with its twelve section buttons and four
    // small ones, and the point panel's "X"; once.
    void PodepnijPanele();
    void UlozZamknieciePaneluPunktow();
    // A section button k (0..11, SpeedButton12 + k): the settings dialog's
    // picture of that section put on the chart under the button.
    void WstawZdjecieSekcji(int k);
    // The drags of the point panel and of the movable group boxes (global pointer pixels).
    void UstawPrzeciaganieGrupy(QWidget* grupa);
    void GBUniwersalnyMouseDown(QWidget* grupa, QPoint globalnie);
    void GBUniwersalnyMouseMove(QWidget* grupa, Qt::MouseButtons przyciski, QPoint globalnie);
    void GBUniwersalnyMouseUp(QWidget* grupa);
    // The group boxes' places, written when the window closes.
    void ZapiszPolozeniaGrup();
    void Panel4MouseUp();
    // After a size change: minimised keeps the monitor's size behind it; maximised redraws.
    void WMSize();
    std::array<QWidget*, 4> PanelePinow{};
    std::array<QToolButton*, 4> PrzyciskiPinow{};
    std::array<QFrame*, 4> BelkiPaneli{};
    std::array<QLabel*, 4> EtykietyBelek{};
    QTimer* TimerPinow = nullptr;
    // The pointer (global pixels) and the focused control as the pin timer sees
    // them; the system's unless a test puts its own.
    std::function<QPoint()> PozycjaWskaznikaPinow;
    std::function<QWidget*()> FokusPinow;
    int LicznikTabeli = 0;
    QWidget* PrzesuwanaGrupa = nullptr;
    QPoint PunktChwytuGrupy;
    bool PrzeciaganiePanelu = false;   // Panel4 or Panel5 moved since its press

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // runs FormClose
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window's parts, built in this order by the constructor: the chart
    // image with its overlay, the floating panels, the option strip, the bars,
    // the flow labels, the main menu; then the chart's hooks, the message
    // boxes and the option boxes' handlers are wired.
    void ZbudujObrazWykresu(QWidget* centralny);
    void ZbudujPanelPunktow(QWidget* centralny);
    void ZbudujPrzybornik(QWidget* centralny);
    // The drawing tools' buttons on Panel5 and the panels' close buttons.
    void ZbudujNarzedziaRysowania();
    void WybierzNarzedzie(int rodzaj, bool shr, int przycisk, const QString& pl, const QString& en, int linia);
    void NacisniecieNarzedzia(int x, int y, bool shift);
    void PokazObrazWykresu();
    void ZbudujPanelMapy(QWidget* centralny);
    void ZbudujPasekOpcji(QWidget* centralny);
    void ZbudujPaskiKomfortuISekcji(QWidget* centralny);
    void ZbudujEtykietyPrzemian(QWidget* centralny);
    void ZbudujMenu();
    void ZbudujMenuStrefKomfortu();
    void ZbudujMenuAsystenta();
    void ZbudujMenuJezyka();
    void ZbudujMenuNarzedzi();
    void Kalkulatorstratcinienia1Click();
    // "F.E.M.": the simulation launcher, modally.
    void BitBtn24Click();
    // The menu bar has one right-hand corner: every button placed there shares one strip.
    void DodajDoRoguMenu(QWidget* w);
    QPushButton* BitBtn24 = nullptr;
    void PodepnijHaczykiWykresu();
    void PodepnijOknaDialogowe();
    // The process bar under the point list: a free point, a default process, an
    // SHR slope line, mixing and the coil calculator's kinds.
    void ZbudujPasekPrzemian();
    void SpeedButton1Click();
    void SpeedButton24Click();
    void SpeedButton11Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void PrzygotujOknoKalkulatoraPrzemiany(int rodzaj);
    int IlePrzemianPrzed = 0;
    void PodepnijPoleOpcji();
    // Copies the visibility flags the chart engine keeps for an image export
    // onto the widgets, and the widgets' state into the engine's mirror.
    void ZastosujStanOkna();
    void ZapiszStanOkna();
    // The client area (the window less its menu bar), in px.
    QSize ObszarKlienta() const;
    // The message of settings that could not be stored, with the store's reason.
    void ZglosBladZapisuUstawien(const QString& blad);
    void PokazZnaczniki();
    // The option strip's height along the bottom of the client area: the
    // margin the chart image leaves below itself.
    static constexpr int kWysokoscPaskaOpcji = 60;
    // Where the chart writes its vertical axis title (image pixels).
    static constexpr QRect kTytulOsiPionowej{60, 0, 250, 34};
    // The client area above the option strip, where the floating panels stay.
    QRect ObszarPaneli() const;
    // The axis titles' places on the chart, in client pixels.
    std::vector<QRect> ObszaryTytulowOsi() const;
    void UlozPasekOpcji();
    // Keeps the shown floating panels inside ObszarPaneli, clear of the axis
    // titles and of one another (shown places only).
    void RozsunPanele();
    // Places the point panel and the toolbox, and gives the chart their rectangles.
    void UlozPanele();
    void ZapiszPolozeniaPaneli();
    // Hover steps of Image4MouseMove (main_window_hover.cpp).
    void UstawKursorWykresu(Qt::CursorShape ksztalt);
    void UstawKursorWlasny(int numer);
    bool KursorPrzeciaganiaIPodgladu(Qt::MouseButtons przyciski, Qt::KeyboardModifiers klawisze, int x, int y);
    void OdczytPodKursorem(Qt::MouseButtons przyciski, Qt::KeyboardModifiers klawisze, int x, int y);
    // Writes the read-out labels for state `s` in the current unit system and
    // keeps it, so a unit switch can show the same state in the new units.
    void PokazOdczytKursora(const TStanPowietrza& s);
    std::optional<TStanPowietrza> stanOdczytu_;  // the state the read-out labels show

    // The boxes waiting for the first painted chart, and where that wait is.
    enum class TKrokiPoWykresie { CzekajaNaWykres, Zaplanowane, Wykonane };
    TKrokiPoWykresie krokiPoWykresie_ = TKrokiPoWykresie::CzekajaNaWykres;
    std::deque<std::function<void()>> poWykresie_;
    void ZaplanujKrokiPoWykresie();
    void WykonajKrokiPoWykresie();

    std::array<QLabel*, 20> etykiety_{};
    bool pierwszeRysowanie_ = true;
    bool pierwszePokazanie_ = true;  // the window has not been shown yet  // the first redraw of the run is still to come
    static constexpr int kBrakUkladu = -2;
    int ostatniUklad_ = kBrakUkladu;  // layout of the last panel placement
    bool dpiPodpiete_ = false;
    QMetaObject::Connection dpiEkranu_;  // the DPI hook of the screen the window is on
    QPoint punktChwytu_;  // last mouse point of a panel drag (global)
    bool kursoryWczytane_ = false;
    // The zone tool's rubber line from the last vertex to the cursor, as drawn (XOR).
    bool liniaStrefy_ = false;
    QPoint liniaStrefyA_, liniaStrefyB_;
};

extern TForm25* Form25;
// The command-line arguments after the program's name that the first show
// reads (start-up sets them; tests and other hosts leave them empty).
extern QStringList ArgumentyStartu;
// The current folder when the main window first showed.
extern QString KatalogStartowy;
// Set at the end of a start in the batch test mode; the batch runner waits for it.
extern bool StartGotowy;
// The last toolbox button that started a drawing tool (25..37; 32 the zone tool), 0 none.
extern int OstatnieNarzedzie;
// The point panel's remembered place; (0, 0) = its default.
extern int PanelPunktowX, PanelPunktowY;
// The logo picture file shown in the point panel.
extern QString PlikLogo;
// The main window is double-buffered (a diagnostic key toggles it).
extern bool PrzelacznikBuforowania;
// The running program starts the guided tour at the main window's first show
// (start-up switches it on; tests and other hosts leave it off).
extern bool SamouczekPrzyStarcie;
// Remembered places of the climate-map panel, one per layout; x = -1 none.
extern QPoint PozycjaMapyMollier, PozycjaMapyCarrier;
// The toolbox was dragged by hand since the last layout placement.
extern bool PrzybornikPrzesuniety;

// Floating panels of the main window (client pixels); nothing without Form25.
void UstawPanelMapy();
void UstawPanelPrzybornika();
void UtrzymajPaneleWOknie();
void UlozPanelePoZmianieUkladu();
// Refills the map panel's region list with the seven WMO regions in the
// interface language, keeping the chosen index while it is still in range.
void WypelnijRegionyEPW();
// Hints of the panels' pin buttons (none exist yet).
void UstawPodpowiedziPinow();
// The AHU window's region list refilled in the interface language.
void WypelnijRegiony14();
// Selects the item equal to `tekst` (any case), adding it at the end when
// absent; nothing for an empty text. Raises no change handler.
void ZaznaczLubDodajPozycje(QComboBox* lista, const QString& tekst);
// Puts a given EPW file on the climate map with its city, country and region
// (the AHU calculator, the guided tours); nothing when it does not read.
void PokazMapeKlimatuZPliku(const QString& plik, const QString& miasto, const QString& kraj, const QString& region);
// Pixel size of the monitor nearest to the main window (the first monitor
// without one); 0 × 0 without a monitor.
void GetCurrentMonitorDimensions(int& szerokosc, int& wysokosc);
// Copies a screen strip as wide as the monitor and as high as the main window
// to the clipboard, with the chart view prepared for an image export; where
// the platform gives no screen picture the main window's own picture is used.
void KopiujEkranDoSchowka();
// Message of a failed monitor query; tests put their own receiver here.
extern std::function<void(const QString&)> KomunikatBleduMonitora;
