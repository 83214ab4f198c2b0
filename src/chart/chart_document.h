#pragma once
// The chart document: fixed-size global tables of points, processes, direction
// lines, mixing records, drawing elements, user zones and pictures, with the
// rule that derives a point's properties from t, x and the chart pressure, the
// recompute of mixed points, the deletions of the selected point, process or
// direction line, and the point picker's list.
//
// Every table is 1-based with the program's fixed capacity: slot 0 exists but is
// never used. Used slots are always the leading ones, 1..count; a slot above its
// count is free and cleared. A writer checks the capacity before it appends and
// leaves the tables unchanged when the table is full. Records refer to points by
// name only. Only the UI thread touches these tables.
//
// Units: temperatures [°C], humidity ratio [kg water/kg dry air] (drawing
// element and zone Y coordinates: [g/kg]), enthalpy [kJ/kg dry air], density
// [kg/m³], pressures [Pa], volume flows [m³/h]; colours are Windows colour values
// 0x00BBGGRR (an own colour of a point, process or direction line is stored as
// colour + 1, 0 meaning the default colour).
#include "chart/short_string.h"
#include "physics/humid_air.h"  // CisnienieBarometryczne, the chart's working pressure [Pa]

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cassert>
#include <functional>

class QObject;

// Capacities of the tables; they belong to the file formats and the behaviour.
inline constexpr int MaksPunktow = 50;
inline constexpr int MaksPrzemian = 20;
inline constexpr int MaksWspolczynnikow = 20;      // slots of the record
inline constexpr int MaksLiniiKierunkowych = 19;   // slots in use; slot 20 carries the automatic-airflow link in files
inline constexpr int MaksMieszan = 20;
inline constexpr int MaksElementow = 200;
inline constexpr int MaksStref = 30;
inline constexpr int MaksWierzcholkowStrefy = 40;
inline constexpr int MaksObrazow = 50;

// Bounds of the stored drawing values. Each is the whole range the program
// itself gives the value, so that reading a file clamps only what a crafted or
// damaged file carries and a file the program wrote reads back unchanged.
inline constexpr int MaksKolorRGB = 0xFFFFFF;        // colours come from colour dialogs and themes as plain RGB
inline constexpr int MaksRozmiarCzcionki = 512;      // [pt] the largest size the font dialog accepts; 0 = default
inline constexpr int MaksGruboscElementu = 30;       // [px] the width box and the thickness prompt limit pens to 1..30
// [px] a label is dragged on the chart image, where a point is placed at most
// 32000 px off either way: its offset from the point stays within twice that.
inline constexpr int MaksPrzesuniecieOpisu = 64000;

// A 1-based table of N slots: valid indexes are 1..N (slot 0 is unused). An
// index outside 1..N is a fault of the caller: debug builds stop at the assert;
// release builds read and write the spare slot 0 instead, which no routine
// uses, so a bad index never reaches memory outside the table.
template <class T, int N>
struct TTablica {
    static constexpr int Pojemnosc = N;
    std::array<T, N + 1> slot{};

    static constexpr bool Wazny(int i) { return i >= 1 && i <= N; }
    T& operator[](int i) { assert(Wazny(i)); return slot[Wazny(i) ? size_t(i) : 0]; }
    const T& operator[](int i) const { assert(Wazny(i)); return slot[Wazny(i) ? size_t(i) : 0]; }
    // Clears every slot to its default value.
    void wyczysc() { slot.fill(T{}); }
    bool operator==(const TTablica&) const = default;
};

// A named air state with its derived properties and label placement.
struct TPunktWykresu {
    TShortString<10> Nazwa;            // point name; empty = free slot
    TShortString<30> Opis;             // description shown with the point
    double X = 0;                      // humidity ratio [kg/kg]
    double T = 0;                      // dry-bulb temperature [°C]
    double RH = 0;                     // relative humidity [fraction 0..1]
    double H = 0;                      // specific enthalpy [kJ/kg dry air]
    double Ro = 0;                     // density of the humid air [kg/m³]
    double Pp = 0;                     // vapour partial pressure [Pa]
    double Pg = 0;                     // dry-air partial pressure [Pa]
    double TM = 0;                     // wet-bulb temperature [°C]
    double TR = 0;                     // dew-point temperature [°C]
    bool NaPrzemianie = false;         // placed on a process line
    TShortString<20> Przemiana;        // name of that process
    bool NaWspolczynniku = false;      // placed on a direction line
    TShortString<20> Wspolczynnik;     // name of that direction line
    TShortString<2> PolozenieOpisu;    // label placement: "_D" below, "_P" right, "_G" above, "_L" left
    TShortString<30> Zarezerwowane;    // kept empty, saved unchanged
    TShortString<30> KodPrzemiany;     // code of the process that produced the point
    bool OpisPrzesuniety = false;      // label placed explicitly
    bool Ukryty = false;               // point hidden
    double Kolor = 0;                  // own colour + 1; 0 = default colour
    double RozmiarCzcionki = 0;        // own label font size; 0.5 or less = default
    int OpisDX = 0;                    // label offset [px]
    int OpisDY = 0;
    bool operator==(const TPunktWykresu&) const = default;
};

// A process joining a start and an end point by name.
struct TPrzemianaWykresu {
    TShortString<20> Nazwa;            // process name; empty = free slot
    TShortString<10> Punkt1;           // start point name
    TShortString<10> Punkt2;           // end point name
    bool Rysuj = false;                // drawn, results shown
    double V = 0;                      // volume flow of air [m³/h]
    bool operator==(const TPrzemianaWykresu&) const = default;
};

// A direction line (heat-to-moisture ratio, or SHR when the name begins "SHR=").
struct TWspolczynnikKierunkowy {
    TShortString<20> Nazwa;            // line name; empty = free slot
    double Wartosc = 0;                // ε [kJ/kg] or the SHR
    TShortString<10> PunktPrzeciecia;  // name of the point the line passes through
    bool Rysuj = false;
    TShortString<10> ZyskiCiepla;      // total heat gains as text [kW]
    TShortString<10> ZyskiWilgoci;     // moisture gains as text
    bool operator==(const TWspolczynnikKierunkowy&) const = default;
};

// The chart record; its byte image opens the chart project file.
struct TRekordWykresu {
    TTablica<TPunktWykresu, MaksPunktow> Punkty;
    TTablica<TPrzemianaWykresu, MaksPrzemian> Przemiany;
    TTablica<TWspolczynnikKierunkowy, MaksWspolczynnikow> Wspolczynniki;
    double Cisnienie = 0;              // barometric pressure stored with the chart [Pa]
    bool operator==(const TRekordWykresu&) const = default;
};

// Result texts of one process (kW and kg/h, or Btu/h and lb/h), rebuilt at every redraw.
struct TWynikPrzemiany {
    TShortString<10> Qt, Qs, Ql, W;    // total, sensible, latent heat; moisture
    bool operator==(const TWynikPrzemiany&) const = default;
};

// A mixing record: the mixed point is recomputed from its two sources at every redraw.
struct TMieszanie {
    TShortString<20> PunktWynikowy;    // name of the mixed point
    TShortString<20> Punkt1, Punkt2;   // names of the two sources
    double V1 = 0, V2 = 0;             // volume flows of the sources [m³/h]
    bool operator==(const TMieszanie&) const = default;
};

// A drawing element on the chart.
struct TElementRysunku {
    int Rodzaj = 0;                    // 0 free, 1 text, 2 line or SHR line, 3 rectangle, 4 ellipse, 5 arrow, 7 comment bubble
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // anchors: X temperature [°C], Y humidity ratio [g/kg]
    int Kolor = 0;                     // colour itself (not + 1)
    int Grubosc = 0;                   // pen width 1..30
    TShortString<120> Tekst;
    TShortString<40> Czcionka;         // font name, "Tahoma" by default
    int RozmiarCzcionki = 0;
    bool Pogrubienie = false, Kursywa = false, Podkreslenie = false;
    int Znacznik = 0;                  // 777: comment bubble placed automatically at an extreme point
    bool operator==(const TElementRysunku&) const = default;
};

// A user comfort zone: a polygon of up to 40 vertices.
struct TStrefaUzytkownika {
    bool Widoczna = false;             // zone shown
    TShortString<60> Nazwa;
    int Ile = 0;                       // number of vertices, at most 40
    TTablica<double, MaksWierzcholkowStrefy> X;  // vertex coordinates (chart coordinates)
    TTablica<double, MaksWierzcholkowStrefy> Y;
    int Kolor = 0x8000;                // colour itself; RGB (0, 128, 0) by default
    int Zarezerwowane = 0;
    bool operator==(const TStrefaUzytkownika&) const = default;
};

// A picture placed on the chart: the picture as shown, the bounds of its control
// on the main window and its chart position. The main window makes the control
// (Obraz) from the entry; the entry owns it.
struct TObrazNaWykresie {
    bool Jest = false;                 // the slot holds a picture
    QImage Bitmapa;                    // the picture at the control's size
    QRect Granice;                     // the control's bounds [px]
    double X = 0, Y = 0;               // chart coordinates of the picture's corner
    QObject* Obraz = nullptr;          // the picture control, when the window made one
    bool operator==(const TObrazNaWykresie&) const = default;
};

// The automatic-airflow link: the process whose airflow is sized from the heat
// gains of a direction line.
struct automat {
    QString _nazwa_przemiany;
    QString _nazwa_eps;
    bool _check = false;
};

// ---- the document's globals ------------------------------------------------

extern TRekordWykresu Wykres;
extern int IlePunktow;
extern int IlePrzemian;
extern int IleWspolczynnikow;
extern bool WykresZmieniony;           // changed since last saved or opened
extern QString PlikWykresu;            // full path of the current chart file
extern QString TytulPliku;             // " - " + file name, appended to the main window's caption
extern automat AutomatPrzeplywu;

extern TTablica<int, MaksPrzemian> KoloryPrzemian;               // own colour + 1 of process n
extern TTablica<bool, MaksPrzemian> ZaznaczonePrzemiany;         // process n in the multiple selection
extern TTablica<TWynikPrzemiany, MaksPrzemian> WynikiPrzemian;
extern TTablica<int, MaksWspolczynnikow> KoloryWspolczynnikow;   // own colour + 1 of direction line n
extern TTablica<int, MaksWspolczynnikow> RozmiaryCzcionekWspolczynnikow;  // own label font size; 0 = default
// The same table under the name the assistant's code uses.
inline TTablica<int, MaksWspolczynnikow>& RozmiaryOpisowWspolczynnikow = RozmiaryCzcionekWspolczynnikow;

extern TTablica<TMieszanie, MaksMieszan> Mieszania;
extern int IleMieszan;
extern TTablica<TElementRysunku, MaksElementow> Elementy;
extern int IleElementow;
extern TTablica<TStrefaUzytkownika, MaksStref> Strefy;
extern int IleStref;
extern TTablica<TObrazNaWykresie, MaksObrazow> Obrazy;
extern int IleObrazow;
extern TTablica<int, MaksObrazow> IndeksBitmapy;  // 1-based index in the picture bitmap cache; 0 = none

// Multiple selection flags and their count.
extern TTablica<bool, MaksPunktow> ZaznaczonePunkty;
extern TTablica<bool, MaksElementow> ZaznaczoneElementy;
extern TTablica<bool, MaksObrazow> ZaznaczoneObrazy;
extern int IleZaznaczonych;

// Removes row n (1..IlePunktow) of the points table with its selection flag; the
// rows below move up. Nothing else refers to the point any more once this runs:
// callers clear the processes and lines that named it first.
void UsunWierszPunktu(int n);

// Picked objects on the chart; 0 = none.
extern int WybranyPunkt, WybranaPrzemiana, WybranyWspolczynnik, WybranyElement, WybranaStrefa, WybranyObraz;

// The names the point picker window lists (its ListBox1 shows exactly these).
extern QStringList ListaPunktowForm31;

// ---- what the engine asks of the main window -------------------------------

// The main window plugs its widgets in here once, when it is created. Every
// callback may be left empty (tests, the engine without a window).
struct ChartViewHooks {
    // Hide the flow label of process n (1..20), TForm25.Label51 + n − 1.
    std::function<void(int n)> ukryjEtykietePrzemiany;
    // The point picker's list changed: show exactly these names in TForm31.ListBox1.
    std::function<void(const QStringList& nazwy)> pokazListePunktow;
    // A chart picture is removed from the tables: free its control. When empty,
    // the engine deletes the object itself.
    std::function<void(QObject* obraz)> zwolnijObraz;
    // The program-wide redraw TForm25.FormActivate, which every writer of the
    // tables runs after a change.
    std::function<void()> przerysuj;
    // Keeps the fog companions of points above saturation (the assistant's
    // UzupelnijPunktyMgly); run by the redraw right after the mixed points.
    std::function<void()> uzupelnijPunktyMgly;
    // Apply the visibility flags of StanOknaGlownego to the window's widgets.
    std::function<void()> zastosujStanOkna;
    // Repaint the main window now and process pending events, so that a capture
    // that follows sees the finished picture.
    std::function<void()> odswiezOkno;
    // Loads the stored climate year of a station (a plain file name); false
    // when there is none. Provided by the climate services.
    std::function<bool(const QString& stacja)> wczytajZapisanyEPW;
    // Rebuilds the main window's list of comfort zones after the zones changed.
    std::function<void()> odswiezListeStref;
    // Clears the AHU block diagram (its blocks, chain name and variant number)
    // after an undo. Provided by the analysis engine.
    std::function<void()> wyczyscSchematBlokowy;
    // Point n's properties were computed afresh: its T, X or the pressure
    // differ from the last computation for its slot (a repeat takes the kept
    // values). Lets a caller see which points a refresh recomputed.
    std::function<void(int n)> przeliczonoPunkt;
    // Chart pictures: make the control of slot n from its entry (its bitmap at
    // its bounds) when the picture enters the tables (insert, copy, chart file,
    // undo); the entry keeps it in Obraz. Hide the selection frame and handles.
    // Show a warning of the picture routines, titled "VY GRAF".
    std::function<QObject*(int n)> utworzObraz;
    std::function<void()> ukryjUchwytyObrazu;
    std::function<void(const QString& tekst)> ostrzezenieObrazu;
};
extern ChartViewHooks ChartHooks;

// Frees the control of a chart picture that left the tables: through the
// window's hook when it set one, else deleted here, where QObject is a complete
// type, so its destructor runs and takes it out of its parent's children.
// Nothing for a null control.
void ZwolnijKontrolkeObrazu(QObject* obraz);

// ---- routines ---------------------------------------------------------------

// Recomputes RH, H, Ro, Pp, Pg, TM, TR of point n (1..50) from its T [°C], X [kg/kg]
// and CisnienieBarometryczne [Pa]; RH above 1 or not finite is stored as 1.
// Nothing else of the point changes. n outside 1..50 does nothing. Each slot
// keeps its last inputs and results: the same T, X and pressure (bit for bit)
// take the kept results, so a refresh runs the physics only for changed points.
void PrzeliczPunkt(int n);
// The same rule applied to a record; a record of the point table goes through
// its slot's kept results as above.
void PrzeliczWlasnosciPunktu(TPunktWykresu& p, double cisnienie);

// Recomputes every mixed point from its mixing record (mass-weighted t and x).
// A record with a missing source or no mass flow leaves its point unchanged.
void PrzeliczPunktyMieszania();

// Delete the process, direction line or point picked in WybranaPrzemiana,
// WybranyWspolczynnik or WybranyPunkt and set that index to 0 (an index out of
// the used range deletes nothing; the process deletion then also keeps the index).
// The caller sets WykresZmieniony and redraws.
void UsunWybranaPrzemiane();
void UsunWybranyWspolczynnikKierunkowy();
void UsunWybranyPunkt();
// Deletes direction line k (1..IleWspolczynnikow, at most the slots in use) as
// a user's deletion does: the points placed on it and the automatic-airflow
// link that follows its heat gains let go of it first; sets WykresZmieniony.
// Any other k deletes nothing.
void UsunWspolczynnikZPowiazaniami(int k);

// Removes point n (1..IlePunktow) and every process that starts or ends at a
// point named `nazwa` (letters compared without regard to case), compacting both
// tables with the process colours, selection flags and results; hides the flow
// labels of process slots that end up free or not drawn and sets WykresZmieniony.
// The tables are changed only once the whole removal is prepared. Returns false
// (nothing changed) for n out of range.
bool UsunPunktNrZPrzemianami(int n, const QString& nazwa);

// Empties the point picker's list / fills it with the names of points 1..n.
void WyczyscListePunktowForm31();
void WypelnijListePunktowForm31(int n);

// Runs the main window's redraw (TForm25.FormActivate) when a window is plugged in.
void PrzerysujWykres();

// Hides the flow label of process n (1..20); other n are ignored.
void UkryjEtykietyPrzemiany(int n);

// Empties every chart table as the new-chart command does: points, processes,
// direction lines, mixing records, elements, zones, pictures (their controls are
// freed), process colours and results, selections and picked indexes; the flow
// labels of all twenty processes are hidden. The automatic-airflow link, the
// pressure and the file name stay. The undo history is left alone: the new-chart
// command also calls WyczyscCofanie().
void WyczyscTabeleWykresu();

// ---- name helpers shared by the chart's users --------------------------------

// Text with leading and trailing characters up to the blank (control characters
// included) removed.
QString ObetnijBiale(const QString& s);
// The last used point (1..IlePunktow) whose name equals `nazwa` exactly; 0 when
// none. Several points may carry one name: the last is the one every process,
// direction line, table and hit test refers to.
int OstatniPunktONazwie(QStringView nazwa);
inline int OstatniPunktONazwie(const QString& nazwa) { return OstatniPunktONazwie(QStringView(nazwa)); }
template <int N>
int OstatniPunktONazwie(const TShortString<N>& nazwa)
{
    return OstatniPunktONazwie(nazwa.view());
}
// The first used point whose name equals `nazwa` exactly; 0 when none.
int PierwszyPunktONazwie(QStringView nazwa);
inline int PierwszyPunktONazwie(const QString& nazwa) { return PierwszyPunktONazwie(QStringView(nazwa)); }
template <int N>
int PierwszyPunktONazwie(const TShortString<N>& nazwa)
{
    return PierwszyPunktONazwie(nazwa.view());
}
// Equal when the texts match with ASCII letters compared without regard to case.
bool RowneBezWielkosciLiter(QStringView a, QStringView b);
