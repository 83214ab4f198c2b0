#pragma once
// The fitting calculation of the pressure-loss sheet over one set of working
// values for the whole program: section velocities from the fitting dialog's
// field texts, the local loss coefficient of each of the forty fitting types
// from its rule and the loss tables, friction and the pressure losses with the
// sheet's running total, the default length, and the sheet row the dialog
// stores. Lengths inside are metres, flows m³/h or m³/s as each velocity block
// says, losses Pa; the field texts carry the dialog's units (mm, m³/h).
#include "calculators/duct/fitting_record.h"
#include "calculators/duct/pressure_loss_sheet.h"

#include <QString>

#include <array>
#include <optional>

namespace duct {

// An error that ends a calculation, as the program's general error box shows
// it: a text that is not a number, a table that cannot be read, a result that
// is not finite (no floating-point traps: the result is checked instead).
struct BladKsztaltki {
    QString tekst;
};

// The fitting dialog's field texts (and item indexes, -1 when no item is
// selected, which every rule reads as item 0), as the calculation reads them.
struct TPolaKsztaltki {
    QString nazwa, znacznik;                     // Edit4, Edit5
    QString dlugosc;                             // Edit1, L [mm]
    QString przeplywC, przeplywB;                // Edit2 Vc, Edit9 Vb [m³/h]
    QString srednica1, srednica2;                // ComboBox1 Φ1, ComboBox2 Φ2 [mm]
    QString wymiarA, wymiarB, wymiarC, wymiarD;  // ComboBox8, 9, 4, 5 [mm]
    QString kat;                                 // ComboBox6, α [deg]
    QString rd;                                  // ComboBox7, R/D [-]
    QString wymiarE;                             // Edit15, e [mm]
    QString chropowatosc;                        // Edit6, k [mm]
    QString strataDodatkowa;                     // Edit7 [Pa]
    QString zetaDodatkowa;                       // Edit10 [-]
    bool trybPa = true;                          // RadioButton1: additional loss in Pa
    bool trybZeta = false;                       // RadioButton2: additional loss as ζ
    int kolanoOkr = -1, kolanoProst = -1;        // ComboBox10, ComboBox11
    int przelot = -1, strugi = -1;               // ComboBox12 (0 passage, 1 branch), ComboBox13 (0 dividing, 1 combining)
    QString tekstKolanaOkr, tekstPrzelotu, tekstStrug;  // the three combos' texts as shown
    bool czerpnia = true;                        // RadioButton3 (intake) checked
    bool mocWdB = true;                          // RadioButton5 (dB) checked
    QString predkoscC;                           // Edit3 as shown [m/s]
    QString material, materialIzolacji;          // ComboBox3, ComboBox14
    QString gruboscScianki, gruboscIzolacji;     // Edit11, Edit12 [mm]
    QString gestoscScianki, gestoscIzolacji;     // Edit13, Edit14 [kg/m³]
    QString masa;                                // Edit24 [kg]
    std::array<QString, PasmaOktawowe> tlumienie, szumWlasny, mocAkustyczna;  // Edit16.., Edit25.., Edit33..
};

// The working values of the fitting calculation.
struct TWartosciKsztaltki {
    double e = 0;                                // offset [m]
    double D1 = 0, D2 = 0, A = 0, B = 0, C = 0, D = 0;  // [m]
    double Dh1 = 0, Dh2 = 0;                     // hydraulic diameters of the main and second section [m]
    double Vc = 0, Vb = 0, Vs = 0;               // main, branch and straight-through flow [m³/h or m³/s]
    double wc = 0, wb = 0, ws = 0;               // main, branch and second velocity [m/s]
    double L = 0, k = 0;                         // length, roughness [m]
    double alfa = 0, r = 0, R = 0;               // angle [deg], radius ratio [-], bend radius [m]
    double rho = 0;                              // air density of the dialog [kg/m³]
    double zeta = 0, dpDod = 0;                  // local loss coefficient [-], additional loss [Pa]
    double Re = 0, lambda = 0;                   // Reynolds number, friction factor
    double dpLin = 0, dpLoc = 0, dpCal = 0;      // friction, local and total loss [Pa]
};
extern TWartosciKsztaltki WartosciKsztaltki;
// Running total of the sheet's total losses [Pa].
extern double SumaStratArkusza;

// Language lines of the calculation's messages.
inline constexpr int LiniaPrzeplywuOdgalezienia = 596;  // Vb greater than Vc
inline constexpr int LiniaKataTrojnika = 670;           // tee angle without a table
inline constexpr int LiniaKataLaczeniaStrug = 672;      // combining rectangular tee not at 90°
inline constexpr int LiniaKataLukuProstokatnego = 2955; // rectangular bend angle without a table

// The text of a field as a number; a text that is not one throws the platform's conversion error.
double LiczbaPola(const QString& tekst);
// A number written as a field shows it: rounded to `miejsca` decimals (halves to even), shortest form.
QString TekstPola(double v, int miejsca);

// --- section velocities ----------------------------------------------------------

// Which of the nine velocity blocks a type belongs to (0 outside 1..40).
int BlokPredkosci(int rodzaj);

// What the velocity step writes into the dialog.
struct TPredkosci {
    QString predkoscC;                           // Edit3: wc [m/s]
    std::optional<QString> predkoscB;            // Edit8 where the block writes it: wb or ws [m/s]
    std::optional<QString> strataDodatkowa;      // Edit7 when the ζ mode converted it [Pa]
    std::optional<QString> zetaDodatkowa;        // Edit10 when the Pa mode converted it [-]
};

// Dimensions, flows and velocities of type `rodzaj` from the field texts into
// the working values; the additional loss converted between Pa and ζ with the
// density `gestosc` [kg/m³] when Vc is not 0 (its own errors leave the field).
// An empty flow keeps its working value. Throws BladKsztaltki for a dimension
// or flow that is not a number or a velocity that is not finite.
TPredkosci ObliczPredkosciKsztaltki(int rodzaj, const TPolaKsztaltki& p, double gestosc);

// --- loss coefficient and losses ---------------------------------------------------

// The add action's inputs: L, Δp_dod, k, R (types 2 and 11), α and e from the
// field texts. An empty length of a type that may have none (2, 9, 11, 18) is 0.
void UstawWartosciDodawania(int rodzaj, const TPolaKsztaltki& p);

// Where the loss coefficient was read.
struct TOdczytTabeli {
    QString plik;
    double p1 = 0, p2 = 0;
};

// The sheet's side of the loss step: its total-loss field and, in edit mode,
// the edited slot. The step rewrites `pole` as the sheet's field would change.
struct TSumaArkusza {
    QString pole;
    int wiersz = -1;
};

struct TWynikZety {
    bool policzone = false;                      // false: a check refused the fitting
    QString komunikat;                           // the refusal, shown in a box captioned "VY GRAF"
    std::optional<TOdczytTabeli> tabela;         // the last table lookup of the rule
    double w = 0, D = 0;                         // velocity [m/s] and diameter [m] of the losses
};

// The checks, the rule of type `rodzaj` and then ObliczStratyKsztaltki(w, D)
// once. Throws BladKsztaltki when a table cannot be read (naming the file) or a
// result is not finite.
TWynikZety ObliczZetaKsztaltki(int rodzaj, const TPolaKsztaltki& p, TSumaArkusza& suma);

// True for the types whose losses include friction (straight kinds).
bool MaTarcie(int rodzaj);

// Colebrook's friction factor found by stepping λ by 0.00001 from 0 until the
// right side exceeds 1/√λ; after 10⁶ steps (λ = 10) laminar 64/Re. `kD` is k/D.
double WspolczynnikTarcia(double Re, double kD, long* kroki = nullptr);

// Friction, local and total loss at velocity w [m/s] and diameter D [m], with ν
// = LepkoscObliczen; keeps SumaStratArkusza (edit mode first takes the edited
// row's total out of the sheet's field). Throws BladKsztaltki for a Reynolds
// number that is not finite or not above 0, a loss that is not finite, or a
// sheet total that is not a number.
void ObliczStratyKsztaltki(int rodzaj, double w, double D, TSumaArkusza& suma);

// --- default length and the stored row -------------------------------------------------

// The default length [mm] of type `rodzaj` from the dimensions [mm], rounded to
// whole millimetres (halves to even); none for the types without one.
std::optional<double> DomyslnaDlugoscKsztaltki(int rodzaj, double A, double B, double C, double D, double D1,
                                               double D2, double e);
// The same from the field texts, as the dialog writes it into Edit1 (throws for a dimension that is not a number).
std::optional<QString> DomyslnaDlugoscPola(int rodzaj, const TPolaKsztaltki& p);

// A silencer's attenuation stored negative: each text whose number is above 0 gets a leading "-".
void UjemneTlumienie(std::array<QString, PasmaOktawowe>& tlumienie);

// The row of the sheet as the add action writes it into slot `slot` (Lp is the
// slot), from the fields and the working values. Throws BladKsztaltki (writing
// nothing) when the row's coefficient ζ + 2·Δp_dod/(ρ·wc²) is not finite.
void ZapiszKsztaltke(TRekordKsztaltki& r, int slot, int rodzaj, const TPolaKsztaltki& p);

// The sheet's ten totals after a row is stored: SumaStratArkusza to 2 decimals,
// the mass to 2 and the eight octave sums to 1 decimal, over slots 0..IleKsztaltek-1.
std::array<QString, SumyArkusza> SumyPoZapisie();

}  // namespace duct
