#pragma once
// The main window: the psychrometric chart with its panels. It owns the twenty
// process flow labels (Label51..Label70), the unit selector ComboBox3 and the
// language items of the main menu, which drive the program-wide interface state.
// FormActivate is the program-wide refresh every writer of the chart calls.
#include <QCursor>
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class QToolButton;

class TForm25 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);
    ~TForm25() override;

    // The program-wide refresh every writer of the chart runs after a change:
    // brings the chart's derived state up to date, draws the chart image at the
    // window's size and shows it in Image1.
    void FormActivate();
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

    // Unit selector: 0 "SI", 1 "IP"; its change handler runs on the user's choice.
    void ComboBox3Change();
    // Layout selector: 0 Mollier, 1 Carrier.
    void ComboBox2Change();

    // The program settings: the first-run defaults and the loader once per run
    // (the main window's layout, unit, language, point-panel place and logo
    // come back into its controls without their change handlers), and the
    // writer with this window's present choices.
    void WczytajUstawienia();
    void ZapiszUstawienia();

    // Mouse on the chart image, at chart pixels (x, y): the SHR/eps protractor's
    // needle, hover, drag, resize and pin, the fog and ice markers, the cursor
    // shape and the hint.
    void Image1MouseMove(Qt::MouseButtons przyciski, int x, int y);
    void Image1MouseDown(Qt::MouseButton przycisk, int x, int y);
    void Image1MouseUp(int x, int y);
    void Image1MouseLeave();
    // The transparent overlay Image4 lies on the chart image and takes its mouse
    // work; its handlers are the chart image's.
    void Image4MouseMove(Qt::MouseButtons przyciski, int x, int y) { Image1MouseMove(przyciski, x, y); }
    void Image4MouseDown(Qt::MouseButton przycisk, int x, int y) { Image1MouseDown(przycisk, x, y); }
    void Image4MouseUp(int x, int y) { Image1MouseUp(x, y); }
    // The keys of the chart that belong to the zone tool and the point drag:
    // Enter closes the zone polygon; Escape cancels the zone tool or a point
    // drag. True when the key was used.
    bool FormKeyDown(int klawisz);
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
    // The chart's context menu at (x, y): the protractor's pin and hide items on
    // the dial or its pin button, else nullptr. The caller owns the menu.
    QMenu* MenuKontekstoweWykresu(int x, int y);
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

    // Ticks one language item (1..21, numbered as the setting stores them) and
    // unticks the others.
    void ZaznaczJezyk(int numer);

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
    QAction* Zakocz1 = nullptr;        // exit item of the main menu
    QAction* LightMode1 = nullptr;
    QAction* DarkMode1 = nullptr;
    QAction* Polski1 = nullptr;
    QAction* Angielski1 = nullptr;
    std::array<QAction*, 21> JezykiMenu{};  // language items by number − 1

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Copies the visibility flags the chart engine keeps for an image export
    // onto the widgets, and the widgets' state into the engine's mirror.
    void ZastosujStanOkna();
    void ZapiszStanOkna();
    void PokazZnaczniki();
    // Places the point panel and the toolbox, and gives the chart their rectangles.
    void UlozPanele();
    void ZapiszPolozeniaPaneli();
    void OdczytKursora(Qt::MouseButtons przyciski, int x, int y);

    std::array<QLabel*, 20> etykiety_{};
    QTimer* opoznionyRozmiar_ = nullptr;  // delayed redraw after a resize
    bool kursoryWczytane_ = false;
    // The zone tool's rubber line from the last vertex to the cursor, as drawn (XOR).
    bool liniaStrefy_ = false;
    QPoint liniaStrefyA_, liniaStrefyB_;
};

extern TForm25* Form25;
// The last toolbox button that started a drawing tool (25..37; 32 the zone tool), 0 none.
extern int OstatnieNarzedzie;
// The point panel's remembered place; (0, 0) = its default.
extern int PanelPunktowX, PanelPunktowY;
// The logo picture file shown in the point panel.
extern QString PlikLogo;
