#pragma once
// Parameters of a plain request for an air-handling unit, read by an ordered
// series of regular-expression rules (states of air, coil temperatures,
// recovery, fresh-air shares, flows, loads), and the number finders the local
// parser uses with its word lists. Every value taken is blanked out of the
// working text; the text keeps its length, so positions stay valid.
//
// Positions are counted from 1 (0: none), as the parser's section order uses them.
#include "assistant/local/word_lists.h"

#include <QString>

#include <limits>

namespace assistant {

struct TParametryZdania {
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double TZew = NaN, RHZew = NaN, TMokryZew = NaN;  // outdoor dry bulb [°C], rh [%], wet bulb [°C]
    double TPom = NaN, RHPom = NaN;                    // room [°C], [%]
    double TZaChlodnica = NaN;                         // air leaving the cooling coil [°C]
    double TNawiew = NaN, TReheat = NaN, TPodgrzew = NaN, TAdp = NaN;  // supply, reheat, preheat, ADP [°C]
    double SprawnoscJawna = NaN, SprawnoscUtajona = NaN;  // recovery efficiency, sensible and latent [%]
    double DTNawiew = NaN;                             // supply temperature difference [K]
    double QJawne = NaN;                               // sensible room load [kW]
    double ZyskWilgoci = NaN;                          // moisture load [kg/h]
    double Recyrkulacja = NaN;                         // recirculated share of the supply air [%]
    double StrumienCalk = NaN, StrumienSwiezy = NaN;   // total and fresh-air flow [m³/h]
    bool PelneSwieze = false;     // 100 % outdoor air
    bool Nasycone = false;        // the coil's leaving air is saturated
    bool JednostkiIP = false;     // the request uses inch-pound units
    bool OdzyskEntalpii = false;  // the recovery also recovers moisture
    bool DrugaZewnetrzna = false; // a second outdoor temperature is named
    int PozycjaChlodnicy = 0;     // where a coil temperature was stated
    int PozycjaNagrzewnicy = 0;   // where a reheat or supply temperature was stated
    double WodaZasilanie = NaN, WodaPowrot = NaN;  // chilled water supply and return [°C]
};

// Reads the parameters out of the normalised working text (lower case, units
// as tokens, a blank at both ends), blanking what it takes.
TParametryZdania WyciagnijParametry(QString& tekst, const TSlownik& s);

// A number whose first digit lies from `start` to `start` + `okno` (1-based):
// its value, its start (of a "-" before it) and its length.
bool LiczbaWOknie(const QString& tekst, int start, int okno, double& wartosc, int& poczatek, int& dlugosc);
// The number after a word of the list (within 26 characters of it), with the
// required unit after it when `jednostka` is not empty; blanks word to number.
bool LiczbaPoSlowie(QString& tekst, const QString& lista, const QString& jednostka, double& wartosc);
// The last number within 22 characters before a word of the list; blanks number to word.
bool LiczbaPrzedSlowem(QString& tekst, const QString& lista, double& wartosc);
// The nearer number on either side of a word of the list; in temperature mode a
// number directly followed by "%" is passed over.
bool LiczbaObokSlowa(QString& tekst, const QString& lista, bool temperatura, double& wartosc);
// Whether some alternative of the list occurs in the text.
bool ZawieraSlowo(const QString& tekst, const QString& lista);
// The smallest 1-based position of an alternative of the list; 0 when none.
int PierwszaPozycjaSlowa(const QString& tekst, const QString& lista);

}  // namespace assistant
