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
