#pragma once
// The state the AHU block diagram is drawn from: the block list the engine
// writes after a drawn analysis (names and kinds, the airflows and flags of the
// diagram), the store of up to eight analysed systems keyed by their name
// suffix, the suggested-section data, the exhaust side of the last analysis
// with heat recovery, and the variant counter shown in the diagram's title.
#include "analysis/context.h"
#include "chart/short_string.h"

#include <QString>

#include <array>
#include <vector>

namespace analysis {

inline constexpr int kMaksBlokowSchematu = 27;

// Block kinds beyond the section kinds 1..6: intake, the exhaust side of a
// recovery, discharge, room, the suggested reheat coil and humidifier, fan, ground exchanger.
enum RodzajBloku : int {
    kBlokCzerpnia = 0,
    kBlokWywiewOdzysku = 7,
    kBlokWyrzutnia = 8,
    kBlokPomieszczenie = 9,
    kBlokNagrzewnicaPodpowiedz = 10,
    kBlokNawilzaczPodpowiedz = 11,
    kBlokWentylator = 12,
    kBlokGwc = 13,
};

extern TablicaOd1<TShortString<12>, kMaksBlokowSchematu> BlokiSchematu;
extern TablicaOd1<int, kMaksBlokowSchematu> RodzajeBlokowSchematu;
extern int IleBlokowSchematu;
// Airflows shown on the diagram [m3/h], rounded; 0 = not shown.
extern int PrzeplywSchematu;
extern int SchematPrzeplywWywiewu;
extern int SchematPrzeplywWyrzutu;
extern int SchematPrzeplywCzerpni;
extern int SchematPrzeplywRecyrkulacji;
extern bool SchematMieszanie;
extern bool SchematLato;
extern bool SchematPelnaRecyrkulacja;
extern bool SchematOdzysk;
extern bool SchematNawiewnoWywiewny;
extern bool SchematSekcjeWywiewu;
extern int SchematIleSekcjiWywiewu;
extern std::array<int, kMaksSekcjiWywiewu> SchematRodzajeWywiewu;
// Variant name of the stored system a loaded chain belongs to (empty otherwise).
extern QString NazwaUkladuSchematu;

// One analysed system kept for the diagrams, keyed by the name suffix of its points.
struct TZapisanyUklad {
    TShortString<8> Klucz;
    bool NawiewnoWywiewny = false;
    bool Odzysk = false;
    bool SekcjeWywiewu = false;
    int IleSekcjiWywiewu = 0;
    std::array<int, kMaksSekcjiWywiewu> RodzajeWywiewu{};
    int PrzeplywWywiewu = 0;
    int PrzeplywWyrzutu = 0;
    int PrzeplywCzerpni = 0;
    TShortString<24> NazwaWariantu;
    bool Lato = false;
};
inline constexpr int kMaksZapisanychUkladow = 8;
extern std::vector<TZapisanyUklad> ZapisaneUklady;

// Variants drawn so far, the current variant's name ("Wariant n" / "Variant n")
// and the counter's value at the last drawn analysis (0 after a new chart).
extern int LicznikWariantow;
extern QString NazwaAnalizy;
extern int NumerAnalizy;

// Suggested sections: the block after which the reheat coil / humidifier stands
// (empty: none) and the suggested reheat capacity [kW].
extern QString PodpowiedzNagrzewnicyPo;
extern QString PodpowiedzNawilzaczaPo;
extern double MocPodpowiedzianejNagrzewnicy;

// Exhaust side of the last analysis with heat recovery: room state, state after
// the exhaust-side sections, the discharge (EHA) state [C, kg/kg] and the airflow
// through the recuperator [m3/h].
struct TStronaWywiewna {
    bool Jest = false;
    double TPom = 0, XPom = 0;
    double TPoSekcjach = 0, XPoSekcjach = 0;
    double TWyrzutu = 0, XWyrzutu = 0;
    bool Sekcje = false;
    double VWyrzutu = 0;
};
extern TStronaWywiewna StronaWywiewna;

// Descriptions of the block kinds 0..13 in the current language.
extern std::array<QString, 14> OpisyBlokow;
void UstawOpisyBlokow();

// Block kind of a point's process-type code (compared exactly): 1 recovery,
// 2 mixing, 3 cooling, 4 heating, 5 humidifying, 6 drying, 9 supply, 12 fan,
// 13 ground exchanger; -1 for any other code, the empty one too.
int RodzajBlokuDlaKodu(const QString& kod);

// The process chains found on the chart: each starts at a point that begins a
// drawn process and ends none, and follows the drawn processes point to point.
// Per chain the block names (cut to 12 characters) and kinds, the block count
// (2..26) and the airflow of the process into its last block [m3/h], rounded.
struct TLancuchPrzemian {
    std::array<TShortString<12>, kMaksBlokowSchematu> Nazwy;
    std::array<int, kMaksBlokowSchematu> Rodzaje{};
    int IleBlokow = 0;
    int Przeplyw = 0;
};
inline constexpr int kMaksLancuchow = 8;
extern std::array<TLancuchPrzemian, kMaksLancuchow> LancuchyPrzemian;
extern int IleLancuchow;

// Rebuilds the chains from the chart and returns their count; uncoloured
// section processes (kinds 1..6) take their section's colour on the way.
int ZbudujLancuchyPrzemian();
// Loads chain c (0-based) into the block list with its suggestion blocks and
// the airflows and flags of its stored system (or of the AHU selection
// calculator's plot); a chain that was not kept leaves no blocks.
void WczytajLancuchDoSchematu(int c);
// Puts the suggested block (name, kind) right after the last block named
// `po` (any case), when 1 < blocks <= 26 and no block of that kind exists.
void WstawBlokPodpowiedzi(const QString& po, const QString& nazwa, int rodzaj);
// The suggested reheat coil "HC?" and humidifier "HU?".
void WstawBlokiPodpowiedzi();
// Inserts the chart's mixing points that the block list lacks, each after the
// block its feed starts from.
void WstawBlokMieszania();
// A chart point described "EXHOUST" (any case) marks a plot of the AHU selection calculator.
bool JestPunktEXHOUST();

// "_" and the digits after the last '_' of a point name when only digits (at
// least one) follow it ("RA_2" -> "_2"); empty otherwise.
QString WyciagnijPrzyrostekNazwy(const QString& nazwa);

// Clears the block diagram: no blocks, no system name, variant 0. Undo runs it,
// since the diagram no longer matches the restored chart.
void WyczyscSchematBlokowy();

// Forgets the diagram state of the previous analysis (before an analysis that
// neither continues the drawn system nor is a trial): blocks, airflows, flags,
// the store, the hover records, the exhaust side, the suggestions and the
// stored answer of the last analysis.
void ZresetujStanSchematu();

}  // namespace analysis
