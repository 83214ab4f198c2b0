#pragma once
// The selection data sheet's working state and the routines its parts share:
// the systems found on the chart (the analysis diagram or the process chains),
// their season or variant, the number texts in SI or IP, the air-state lines,
// the word-wrapped paragraph, the design-assumptions block, the source types
// of the coils and humidifiers, and the capacity summary with the variant
// verdict. Everything is written through TPdfDoc; every text is Polish or
// English by the sheet's Polish flag.
//
// The sheet reads the analysis engine's diagram, chains and last analysis
// through TWejscieKarty, a copy the caller fills (the analysis engine itself
// writes reports, so this library cannot reach it).
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace reports {

class TPdfDoc;

// ---- what the sheet reads of the analysis ----------------------------------

// One chain of blocks: names and kinds in chain order, and its airflow [m3/h].
// Kinds: 0 intake, 1 heat recovery, 2 mixing, 3 cooling coil, 4 heating coil,
// 5 humidifier, 6 dehumidifier, 9 room, 10 suggested reheat coil,
// 11 suggested humidifier, 12 fan, 13 ground exchanger.
struct TBlokiKarty {
    QStringList Nazwy;
    std::vector<int> Rodzaje;
    int Przeplyw = 0;
};

// One stored analysed system: the name suffix of its points ("_2"), its
// variant name and season (1 summer, 0 winter).
struct TAnalizaKarty {
    QString Przyrostek;
    QString Nazwa;
    int Sezon = 1;
};

struct TWejscieKarty {
    TBlokiKarty Schemat;                // the analysis diagram; Przeplyw = its supply airflow
    int SezonOstatniejAnalizy = -1;     // 1 summer, 0 winter, -1 none
    std::vector<TBlokiKarty> Lancuchy;  // the process chains of the chart
    std::vector<TAnalizaKarty> Analizy; // the stored analyses
    // Room data of the last analysis.
    bool DanePomieszczenia = false;
    double TPomieszczenia = 0;    // [C]
    double RHPomieszczenia = 0;   // [%]
    double TNawiewu = 0;          // [C]
    double PrzeplywNawiewu = 0;   // [m3/h]
    double ZyskiCiepla = 0;       // [kW]
    double ZyskiWilgoci = 0;      // [kg/h]
    // The diagram's state as the analysis left it.
    bool Obiegowy = false;            // 100 % recirculation
    int PrzeplywCzerpni = 0;          // [m3/h], 0 = not shown
    int PrzeplywWywiewu = 0;          // [m3/h], 0 = not shown
    double MocNagrzewnicyWtornej = 0; // suggested reheat [kW]
    bool NagrzewnicaWtornaSugerowana = false;
    // The exhaust side of the last analysis: the unit has one, its states are
    // published (room, before the recovery, discharge [C, kg/kg]), the airflow
    // through the recovery and at the discharge [m3/h], the kinds of the
    // exhaust treatment sections.
    bool StronaWywiewna = false;
    bool WywiewPoliczony = false;
    double WywiewPrzeplyw = 0;
    int PrzeplywWyrzutu = 0;
    double TWywiewuPom = 0, XWywiewuPom = 0;
    double TPrzedOdzyskiem = 0, XPrzedOdzyskiem = 0;
    double TWyrzutu = 0, XWyrzutu = 0;
    std::vector<int> SekcjeWywiewu;
    // Loads chain c into the analysis' block diagram and refreshes the diagram
    // part of this copy (the fans of each variant); none: the diagram stays.
    std::function<void(int c, TWejscieKarty& we)> SchematLancucha;
    QString Zadanie;              // the request of the last analysis
    QString Uwagi;                // its notes
    // "_" + digits ending a point name ("RA_2" -> "_2"), else empty.
    std::function<QString(const QString&)> Przyrostek;
};

// ---- the export's working state --------------------------------------------

inline constexpr int kMaksBlokowKarty = 27;
inline constexpr int kMaksLancuchowKarty = 8;
inline constexpr int kMaksPodsumowania = 64;
// Summary kinds of the fans beside the block kinds.
inline constexpr int kRodzajWentylatoraNawiewu = 20;
inline constexpr int kRodzajWentylatoraWywiewu = 21;

// One described capacity. Sign: heat or water added to the air is positive.
struct TWpisPodsumowania {
    int Sezon = -1;      // season of the chain when recorded; -1 every season
    int Lancuch = 0;     // chain number
    int Rodzaj = 0;      // block kind, 20 supply fan, 21 exhaust fan
    QString Nazwa, Etykieta;
    double Qt = 0, Qs = 0;  // [kW]
    double Wt = 0;          // [kg/h]
    double Pel = 0;         // [kW]
    double Gaz = 0;         // [m3/h]
};

struct TStanKarty {
    TPdfDoc* Doc = nullptr;
    bool Polski = false;
    bool SI = true;
    // Unit texts: temperature, humidity ratio, density, enthalpy, pressure,
    // power, mass flow, airflow.
    QString JT, JX, JRo, JH, JP, JQ, JM, JV;
    // The loaded chain.
    std::array<QString, kMaksBlokowKarty> Nazwy;
    std::array<int, kMaksBlokowKarty> Rodzaje{};
    int IleBlokow = 0;
    int Przeplyw = 0;        // [m3/h]
    int NumerLancucha = 0;   // 1 the analysis diagram, index + 1 a chain
    int Sezon = -1;          // 1 summer, 0 winter, -1 none
    bool OstatnioAnalizowany = false;
    bool Wariantowa = false;  // the sheet compares same-season variants
    int NumerSekcji = 0;      // running over every system of the sheet
    // Running sums of the assumed pressure drops of the supply and exhaust
    // lines [Pa], and each chain's own share of them.
    double SumaNawiewu = 0, SumaWywiewu = 0;
    std::array<double, kMaksLancuchowKarty> SumyNawiewuLancuchow{};
    std::array<double, kMaksLancuchowKarty> SumyWywiewuLancuchow{};
    std::vector<TWpisPodsumowania> Podsumowanie;
    double TemperaturaCOP = 0;  // [C]
    TWejscieKarty We;

    TStanKarty() { WyczyscLancuch(); }
    // The eight unit texts of SI or IP.
    void UstawJednostki(bool si);
    // 27 empty names, kinds -1, no blocks, airflow and chain number 0, no season.
    void WyczyscLancuch();
};

// ---- run-long values, set by the input dialog -------------------------------

extern QString NazwaSystemu;
extern double SprezNawiewu;      // supply external static [Pa], 400
extern double SprezWywiewu;      // exhaust external static [Pa], 300
extern double SprawnoscNawiewu;  // supply motor efficiency [%], 65
extern double SprawnoscWywiewu;  // exhaust motor efficiency [%], 65

// One source-type choice of a cooling coil (3), heating coil (4) or humidifier (5).
struct TKartaUrz {
    QString Naz;
    int Typ = 0;
    int Wyb = 0;      // chosen option
    double Wsp = 0;   // EER of the cooling source or COP of the heat source
};
inline constexpr int kMaksZrodelKarty = 24;
extern std::array<TKartaUrz, kMaksZrodelKarty> ZrodlaKarty;
extern int IleZrodelKarty;

// ---- texts ---------------------------------------------------------------

// A Polish / English pair of the sheet's own texts.
struct TParaKarty {
    const char* pl;
    const char* en;
};
QString TekstKarty(const TStanKarty& s, const TParaKarty& p);

// ---- chains and names -------------------------------------------------------

// Loads chain `a` (0-based) or, for -1, the analysis diagram.
void WczytajLancuchKarty(TStanKarty& s, int a);
// Season of chain `a`: 1 summer, 0 winter, -1 none.
int SezonLancucha(const TStanKarty& s, int a);
// "LATO" / "SUMMER", "ZIMA" / "WINTER", else empty.
QString NazwaSezonu(const TStanKarty& s, int sezon);
// The stored analysis of chain `a` (index in We.Analizy), -1 when none.
int AnalizaLancucha(const TStanKarty& s, int a);
// Its stored name, else "Wariant " / "Variant " + (a + 1).
QString NazwaWariantu(const TStanKarty& s, int a);
// Chart point 1..IlePunktow named so (trimmed, any case; the last wins), 0 when none.
int IndeksPunktuONazwie(const QString& nazwa);
// Drawn chart process 1..IlePrzemian ending at the point so named (the last wins), 0 when none.
int PrzemianaKonczacaSieW(const QString& nazwaPunktu);

// ---- number texts: SI value -> number, a blank and the sheet's unit ------------

QString TekstTemperatury(const TStanKarty& s, double t);        // [C]
QString TekstWilgoci(const TStanKarty& s, double x);            // [kg/kg]
QString TekstEntalpii(const TStanKarty& s, double h);           // [kJ/kg]
QString TekstGestosci(const TStanKarty& s, double ro);          // [kg/m3]
QString TekstPrzeplywu(const TStanKarty& s, double v);          // [m3/h]
QString TekstMocy(const TStanKarty& s, double q);               // [kW]
QString TekstStrumieniaMasy(const TStanKarty& s, double m);     // [kg/h]
QString TekstCisnieniaPa(double p);                             // [Pa], "Pa" in both systems
// Relative humidity [%] of x [kg/kg] at t [C] and the chart pressure, 0..100.
double WilgotnoscProcent(double x, double t);

// ---- lines --------------------------------------------------------------------

// "   - label  t=...   RH=... %   X=...   h=...   ro=...   V=..." at 9 pt.
void WypiszStanPowietrza(TStanKarty& s, const QString& etykieta, double v, double x, double t);
// The same for chart point `punkt` (nothing for 0 or less).
void WypiszStanPunktu(TStanKarty& s, const QString& etykieta, int punkt, double v);
// prefix + "Outdoor air (" season or point name + "): t=..." from the point's own values.
void WypiszPowietrzeZewnetrzne(TStanKarty& s, const QString& prefiks, const QString& nazwaPunktu, int sezon);
// The text wrapped to the content width at `rozmiarPt`, line by line.
void TekstZawijany(TStanKarty& s, const QString& tekst, int rozmiarPt);
// The design-assumptions block of the loaded chain.
void ZalozeniaDoboru(TStanKarty& s);

// ---- source types -------------------------------------------------------------

// Rebuilds ZrodlaKarty from the diagram and the chains, keeping the choices
// of sections that still exist (by name and type).
void ZbierzZrodlaKarty(const TStanKarty& s);
// Lowest temperature of the chart points [C]; 0 without points.
double NajnizszaTemperaturaPunktow();
// Entry of ZrodlaKarty named so (trimmed, any case; the last wins), -1 when none.
int IndeksZrodlaKarty(const QString& nazwa);
// The number in a field: blanks removed, ',' and '.' both decimal; else `domyslna`.
double LiczbaZPolaKarty(const QString& tekst, double domyslna);

// The texts of the input dialog's fields and its choices, as OK leaves them.
struct TPolaKarty {
    QString Projekt, Etap, Inwestor, Projektant, Nazwa;
    QString SprezNawiewu, SprawnoscNawiewu, SprezWywiewu, SprawnoscWywiewu;
    std::vector<int> Wybory;     // per entry of ZrodlaKarty: the selected option, -1 none
    std::vector<QString> Wsp;    // per entry: the EER / COP field (unused for humidifiers)
};
// OK of the input dialog: the trimmed project data into the four strings and
// NazwaSystemu, the fan values and choices with their defaults and limits.
void PrzyjmijPolaKarty(const TPolaKarty& p, QString& projekt, QString& etap, QString& inwestor,
                       QString& projektant);

// ---- sections and fans -------------------------------------------------------------

// Assumed air-side pressure drop of a block kind [Pa].
double OporSekcjiZalozony(int rodzaj);
// Next section number, 30 mm reserved, "n. title" at 10 pt bold, then the picture or tag.
void NaglowekSekcjiKarty(TStanKarty& s, const QString& tytul, int obrazek, const QString& etykieta);
// The section's picture "raport_sek_<n>.png" / ".jpg" at most 30 mm wide, else
// a 22 x 11 mm box in the section colour with the tag.
void RysujObrazekSekcji(TStanKarty& s, int obrazek, const QString& etykieta);
// The numbered descriptions of the loaded chain's sections with their summary
// entries; on the last analysed chain the supply pressure drops are summed.
void OpisySekcjiKarty(TStanKarty& s);
// The installed motor [kW] for a fan input P [kW]: 1.15 P up the IEC series, above 90 kW the next whole number.
double MocSilnikaIEC(double p);
// The fan sections and the unit's weight and size: of each variant on a
// variant sheet (its stored drops), else of the analysis diagram with the
// running drops.
void ZespolyWentylatoroweKarty(TStanKarty& s);

// ---- block diagram (drawn on the canvas, not filtered) ---------------------------------

// The diagram of the loaded chain at the write position, which moves below it;
// nothing for fewer than 2 blocks.
void RysujSchematKarty(TStanKarty& s);

// ---- capacity summary ------------------------------------------------------------

// Appends an entry with the loaded chain's season and number (at most 64).
void DodajDoPodsumowania(TStanKarty& s, int rodzaj, const QString& nazwa, const QString& etykieta, double pel,
                         double wt, double qs, double qt);
// Gas of the last entry [m3/h] (negative or NaN: 0).
void UstawGazOstatniego(TStanKarty& s, double gaz);
// The formatted value without its unit text, trimmed.
QString BezJednostki(const QString& wartosc, const QString& jednostka);
// "cooling", "heating", "humidification", "drying (regen.)" for kinds 3..6, else empty.
QString NazwaProcesuSekcji(const TStanKarty& s, int rodzaj);
// One table of the entries of the season (none: any; entries of season -1
// match every season) and chain number (none: any) with its totals; false,
// nothing written, when no entry matches.
bool TabelaMocySekcji(TStanKarty& s, std::optional<int> sezon, const QString& tytul, std::optional<int> lancuch);
// The summary section and, on a variant sheet, the comparison of the first two variants.
void PodsumowanieKarty(TStanKarty& s);
// The variant comparison alone.
void PorownanieWariantow(TStanKarty& s);

}  // namespace reports
