#pragma once
// The chart's live settings as the engine reads them: one member per stateful
// control of the chart settings dialog TForm26, holding what the control holds
// (texts as text), with the dialog's designed values; and a mirror of the
// main-window state the chart engine needs (layout selector, protractor check
// box, the chart image's size). The settings are the one store: the dialog is
// their view. A control's change writes its member at once; a write to a member
// from anywhere else tells the store's listener (the dialog), which sets the
// control. The engine never reads a widget.
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// The listener of the chart settings: told the address of each member of a
// TUstawieniaWykresu whose value changed (any object; the listener knows the
// members of the one it shows). Empty while no view exists.
extern std::function<void(const void* pole)> PoZmianieUstawienWykresu;
void ZglosZmianeUstawienia(const void* pole);

// One setting: reads as its value, and a write of another value tells the
// listener. A copy takes the value only.
template <class T>
class TUstawienie {
public:
    TUstawienie() = default;
    explicit TUstawienie(const T& v) : v_(v) {}
    TUstawienie(const TUstawienie& o) : v_(o.v_) {}
    TUstawienie& operator=(const TUstawienie& o)
    {
        Ustaw(o.v_);
        return *this;
    }
    TUstawienie& operator=(const T& v)
    {
        Ustaw(v);
        return *this;
    }
    operator const T&() const { return v_; }
    const T& operator()() const { return v_; }
    const T* operator->() const { return &v_; }
    void Ustaw(const T& v)
    {
        if (v_ == v) return;
        v_ = v;
        ZglosZmianeUstawienia(this);
    }

private:
    T v_{};
};
template <class T, class U>
bool operator==(const TUstawienie<T>& a, const U& b)
{
    return a() == b;
}

inline constexpr int MaksPrzemianOkna = 20;  // flow labels of the main window, one per process

// An up-down control: a position kept inside its range. Writers go through
// UstawPozycje / UstawZakres (or assign a whole up-down), which tell the
// listener of a changed position or range.
struct TUpDown {
    int Min = 0;
    int Max = 100;
    int Position = 0;
    TUpDown(int min = 0, int max = 100, int position = 0) : Min(min), Max(max), Position(position) {}
    TUpDown(const TUpDown&) = default;
    // Sets the position, clipped to Min..Max.
    void UstawPozycje(int p)
    {
        const int nowa = p < Min ? Min : (p > Max ? Max : p);
        if (nowa == Position) return;
        Position = nowa;
        ZglosZmianeUstawienia(this);
    }
    // Sets the range and clips the position to it.
    void UstawZakres(int lo, int hi)
    {
        const bool inny = lo != Min || hi != Max;
        Min = lo;
        Max = hi;
        const int przed = Position;
        UstawPozycje(Position);
        if (inny && przed == Position) ZglosZmianeUstawienia(this);
    }
    TUpDown& operator=(const TUpDown& o)
    {
        const bool inny = o.Min != Min || o.Max != Max || o.Position != Position;
        Min = o.Min;
        Max = o.Max;
        Position = o.Position;
        if (inny) ZglosZmianeUstawienia(this);
        return *this;
    }
};

// Colours as Windows colour values 0x00BBGGRR.
inline constexpr int KolorRGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct TUstawieniaWykresu {
    // Chart range.
    TUstawienie<QString> Edit1{QStringLiteral("101300")};       // barometric pressure [Pa], decimal comma
    TUstawienie<QString> Edit12{QStringLiteral("0")};           // altitude [m]
    // Axis ranges, step 5, with the dialog's designed ranges; the first view
    // update widens them to the working ranges it keeps from then on. The
    // read-only edits beside them show the positions.
    TUpDown UpDown1{-60, -5, -30};                  // lowest temperature [°C]
    TUpDown UpDown2{0, 200, 40};                    // highest temperature [°C]
    TUpDown UpDown3{5, 200, 35};                    // highest humidity ratio [g/kg]
    TUstawienie<QString> Edit3{QStringLiteral("-30")}, Edit4{QStringLiteral("40")}, Edit5{QStringLiteral("35")};
    // Isolines: relative humidity, density, enthalpy, wet bulb.
    TUstawienie<bool> CheckBox1{true}, CheckBox2{true}, CheckBox3{true}, CheckBox26{true};
    // Shown on the chart and the main window's bars.
    TUstawienie<bool> CheckBox4{true};                          // logo
    TUstawienie<bool> CheckBox5{true}, CheckBox6{true}, CheckBox7{true}, CheckBox8{true};
    TUstawienie<bool> CheckBox14{true}, CheckBox15{true};      // calculator bar, balance bar
    TUstawienie<bool> CheckBox16{true};                         // news window at start
    TUstawienie<bool> CheckBox17{true};                         // process table on the chart
    TUstawienie<bool> CheckBox18{true};                         // comfort-zone bar
    TUstawienie<bool> CheckBox19{true};
    TUstawienie<bool> CheckBox20{true};                         // animate processes
    TUstawienie<bool> CheckBox21{true};                         // automatic label placement
    TUstawienie<bool> CheckBox22{true};                         // point panel
    TUstawienie<bool> CheckBox23{true};                         // climate-map panel
    TUstawienie<bool> CheckBox24{true}, CheckBox25{true}, CheckBox27{true}, CheckBox28{true}, CheckBox29{true};
    TUstawienie<bool> CheckBox30{false};                        // label size follows the zoom
    TUstawienie<bool> CheckBox31{true};                         // cooling processes drawn as curves
    TUstawienie<bool> CheckBox32{true}, CheckBox33{true};      // numbers in map cells, extreme-point bubbles
    TUstawienie<bool> CheckBox34{true};                         // assistant shown
    TUstawienie<bool> CheckBox35{true};                         // block diagram shown
    // Lines beside a point's name: DBT, X, RH, h, density.
    TUstawienie<bool> CheckBox9{false}, CheckBox10{false}, CheckBox11{false}, CheckBox12{false}, CheckBox13{false};
    // Default label placement: below, right, above, left; animated point / arrow.
    TUstawienie<bool> RadioButton1{true}, RadioButton2{false}, RadioButton3{false}, RadioButton4{false};
    TUstawienie<bool> RadioButton5{false}, RadioButton6{true};
    // Colours: RH isolines, density isolines, isenthalps, points, processes,
    // direction lines, wet-bulb isolines.
    TUstawienie<int> ColorBox1{KolorRGB(255, 0, 0)};
    TUstawienie<int> ColorBox2{KolorRGB(0, 128, 0)};
    TUstawienie<int> ColorBox3{KolorRGB(0, 0, 255)};
    TUstawienie<int> ColorBox4{KolorRGB(0, 0, 128)};
    TUstawienie<int> ColorBox5{KolorRGB(0, 0, 128)};
    TUstawienie<int> ColorBox6{KolorRGB(128, 0, 128)};
    TUstawienie<int> ColorBox7{KolorRGB(128, 0, 0)};
    TUstawienie<QString> Edit2{QStringLiteral("12")};           // point label font height
    // Line widths (texts of the up-downs 4..10, each 1..10).
    TUstawienie<QString> Edit6{QStringLiteral("1")}, Edit7{QStringLiteral("2")}, Edit8{QStringLiteral("1")},
            Edit9{QStringLiteral("3")}, Edit10{QStringLiteral("4")}, Edit11{QStringLiteral("2")},
            Edit13{QStringLiteral("1")};
    TUpDown UpDown4{1, 10, 1}, UpDown5{1, 10, 2}, UpDown6{1, 10, 1}, UpDown7{1, 10, 3}, UpDown8{1, 10, 4},
        UpDown9{1, 10, 2}, UpDown10{1, 10, 1};
    // Climate-map grid steps: the edits show position × 0.5.
    TUpDown UpDown11{0, 100, 2}, UpDown12{0, 100, 1};
    TUstawienie<QString> Edit14{QStringLiteral("1")}, Edit15{QStringLiteral("0,5")};
    // The section photos 2, 16..26 in this order: each one's picture file
    // (empty: the designed photo); and the logo picture file.
    TUstawienie<QString> Zdjecia[12];
    TUstawienie<QString> Logo;
};
// The photo numbers of the twelve section photos, in the order of Zdjecia.
inline constexpr int NumeryZdjecSekcji[12] = {2, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
extern TUstawieniaWykresu UstawieniaWykresu;

// Resets the climate-map grid steps to the defaults of the unit system (IP
// 2 °F and 2 gr/lb, SI 1 °C and 0.5 g/kg): the up-downs take twice the step,
// the edits show position × 0.5.
void PrzeliczSiatkeNaJednostki(bool naIP);

// The main-window state the chart engine reads and, for an image export, sets.
// The main window keeps the visibility flags equal to its widgets and applies
// them again when the engine asks (ChartHooks.zastosujStanOkna).
struct TStanOknaGlownego {
    int ComboBox2 = 0;           // layout: 0 (or less) Mollier, later items Carrier
    bool CheckBox10 = true;      // "KĄTOMIERZ SHR/eps" ticked
    bool CheckBox9 = false;      // "Pokaż mapę" (the climate map shown) ticked
    int SzerokoscObrazu = 800;   // size of the chart image Image1 [px]
    int WysokoscObrazu = 600;

    // Panels and helpers that a clean export picture leaves out.
    bool GroupBox3Widoczny = true;   // point panel
    bool Panel4Widoczny = true;      // climate-map panel
    bool Panel5Widoczny = true;      // drawing toolbox
    bool MaskotkaWidoczna = false;   // assistant's mascot (false while it does not exist)
    bool PanelCzatuWidoczny = false; // assistant's chat panel (false while it does not exist)
    bool DymekWidoczny = false;      // assistant's speech bubble
    int DymekPozostalyCzas = 0;      // its remaining display time
    bool LinieCelownikaWidoczne[2] = {false, false};  // the chart crosshair lines
    bool RamkiSamouczkaWidoczne[4] = {false, false, false, false};  // guided-tour frames
    bool EtykietyPrzemianWidoczne[MaksPrzemianOkna + 1] = {};       // flow labels 1..20
    bool BezAnimacji = false;        // process animation switched off
    bool SchematWidoczny = true;     // the AHU block diagram is shown

    // Where the latest redraw drew the overlays (empty: not drawn).
    QRect ProstokatTabeli;           // process table box
    QRect ProstokatKatomierza;       // SHR/eps protractor
    QRect ProstokatLegendy;          // climate-map legend
    int PrzesuniecieLegendyX = 0;    // legend drag offset [px]
    int PrzesuniecieLegendyY = 0;

    // The climate map's choice: country and city boxes, map kind (3 kinds; −1 none).
    QString ComboBox4;
    QString ComboBox5;
    int ComboBox6 = -1;
    QString ComboBox8;               // climate region of the map panel
    int ComboBox1 = -1;              // standard comfort field chosen; −1 none
    bool CheckBox1 = true;           // "Animate processes"
    int CisnienieHPa = 1013;         // the main window's pressure control [hPa]

    // The fog (Image2) and ice (Image3) markers beside the cursor.
    bool Image2Widoczny = false;
    bool Image3Widoczny = false;

    QRect ProstokatGroupBox3{10, 10, 220, 300};  // the floating point panel [px]
    QRect ProstokatPanel4;                        // climate-map panel, image coordinates; empty when hidden
    QRect ProstokatPanel5;                        // drawing toolbox, image coordinates; empty when hidden
    bool Form27RadioButton8 = true;               // the point dialog's "Objętość powietrza": flows as volume
    QString Label36;                              // the user's name the main window shows (a setting)
};

// The climate-year file loaded for the climate map (empty when none) and the
// name of the public repository the climate years come from (a setting).
extern QString PlikKlimatu;
extern QString NazwaRepozytoriumKlimatu;

// The country and station of the climate map, as the climate services remember them.
extern QString KrajMapyKlimatu;
extern QString MiastoMapyKlimatu;
extern TStanOknaGlownego StanOknaGlownego;

// Set while a point dialog is being filled with a point's data (the main window
// presetting its label-position radio buttons from the chart settings, the point
// data dialog loading a point); the label-placement hint stays silent then.
extern bool WypelnianieDanychPunktu;

// The process table's placement on the chart: drag offset [px] and pinned flag.
extern int PrzesuniecieTabeliX;
extern int PrzesuniecieTabeliY;
extern bool TabelaPrzypieta;
extern double KotwicaTabeliT, KotwicaTabeliX;  // pinned place (t [°C], x [g/kg]); −9999 none
extern QPoint PolozenieDomyslneTabeli;      // default position of the last redraw
extern QPoint PolozenieTabeli;              // position handed to the renderer
extern double SkalaTabeli;           // size factor of the process table, 0.6..2.5 (1 at start)
extern bool TabelaAutoUkrywanie;     // the table's auto-hide is on (kept by the main window)

// The SHR/eps protractor: shown (follows CheckBox10), selected, hover highlight.
extern bool KatomierzWidoczny;
extern bool KatomierzZaznaczony;
extern bool WskazowkaAktywna;

// The white canvas mode (F11): only the drawing elements on white; points cannot be hit.
extern bool TrybBialejKartki;
// The chart images show the plain cross instead of the program's own cursors.
extern bool BezWlasnychKursorow;
// The crosshair lines stay hidden (a diagnostic key switches it).
extern bool BezCelownika;

// True between PrzygotujWidokDoEksportu and PrzywrocWidokPoEksporcie: the
// crosshair stays hidden.
extern bool TrybEksportuObrazu;

// Shows or hides the AHU block diagram and redraws (a failing redraw is ignored).
void UstawWidocznoscSchematu(bool pokaz);

// The two temperature range values remembered for the settings (lower, upper) [°C].
struct TKopiaZakresuT {
    int Dolna = -30;
    int Gorna = 40;
};
extern TKopiaZakresuT KopiaZakresuT;

// A pen width [px] of the settings (Edit9, Edit10, Edit11): the integer of the
// text, at least 1; a text that is not an integer gives `ostatnia`, the last
// valid width of that edit, which a valid text updates.
int GruboscPioraUstawien(const QString& tekst, int& ostatnia);

// Takes the chart pressure from the settings' pressure text (decimal comma):
// 101325 Pa when it is not positive; a text that is not a number keeps the
// present value.
void UstawCisnienieZUstawien();
