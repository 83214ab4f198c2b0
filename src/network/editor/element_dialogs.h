#pragma once
// What the editor's segment, node and hazard-class dialogs compute, without
// widgets: the fields' first contents, the confirmed fields written into the
// segment or node record with their defaults and limits, the preview of a node
// type's presets, and the sprinkler head's flow, pressure and water demand
// from an EN 12845 hazard class. Texts are Polish or English by CzyPolskiRV.
#include "network/engine/model.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace network {

// ---- segment dialog ----------------------------------------------------------------------

// The segment dialog's fields as text and list indexes.
struct TPolaOdcinkaRV {
    QString Dlugosc;          // [m]; empty = the drawn length
    int Ksztalt = 0;          // shape list index; -1 = none selected
    QString A, B;             // duct sides [mm]
    double Rozmiar = 0;       // size of the selected size entry [mm]; 0 = "auto"
    QString Kolanka;          // extra elbows [pcs]
    QString ZetaDod;
    int Zawor = 0;            // valve list index
    QString ZetaZaworu;
    QString Totocz;           // [°C]; empty = the thermal setting
    QString IzolGrub;         // [mm]; empty = the thermal setting
    int Rola = 0;             // role list index; 0 = "auto"
};

// One entry of the size list: its text and size [mm] (0 for "auto").
struct TPozycjaRozmiaruRV {
    QString Tekst;
    double Rozmiar = 0;
};

TPolaOdcinkaRV PolaOdcinka(const TOdcinekRV& o);
// The OK steps: length, shape, sides, size, elbows, extra ζ, valve and its ζ,
// local ambient, role, local insulation, the valve's typical ζ when none is set.
void ZastosujPolaOdcinka(TOdcinekRV& o, const TPolaOdcinkaRV& p);
// "auto", the sizes of the current series, and a stored size outside the series
// kept as an entry of its own; `wybrana` = the entry matching DNmm [mm].
QVector<TPozycjaRozmiaruRV> PozycjeRozmiarow(double DNmm, int& wybrana);
// "auto – <role>" and the three roles with their velocity limits [m/s].
QStringList PozycjeRoliOdcinka(TRolaOdc rola);

// ---- node dialog -------------------------------------------------------------------------

struct TPolaWezlaRV {
    QString Nazwa;
    QString Q;                // flow in the flow unit of the settings
    QString Pwl;              // in JednostkaCisnienia; empty = atmosphere
    bool Regulator = false;
    int Rola = -1;            // TRodzajWezla; -1 = none selected
    int Typ = -1;             // source or receiver type; -1 = none selected
    QString Zeta;             // empty = 1.0
    bool Charakt = false;
    QString QKat, DpKat;      // flow unit; JednostkaCisnienia
    int K = 0;                // K list index: 0 = custom (or none), 1..9 standard factors
    QString Kw;               // custom K [l/min/bar^0.5]
    QString Pmin;             // [bar]
    bool Czynny = false;
};

TPolaWezlaRV PolaWezla(const TWezelRV& w);
// The OK steps: name, flow, pressure, regulator, role (always set by hand),
// type, ζ, characteristic (receivers only), catalogue point, K, required
// pressure, operating state, and K 80 for a sprinkler without one.
void ZastosujPolaWezla(TWezelRV& w, const TPolaWezlaRV& p);
// The K list entry of a K factor: the standard factor within 0.01, else 0 (custom).
int IndeksWspolczynnikaK(double K);
// The node with a typed flow and the presets of a source or receiver type
// applied; other roles leave it as it is.
TWezelRV PodgladTypuWezla(TWezelRV w, int rola, int typ, const QString& przeplyw);
// "= m kg/h": the mass flow of a gas flow at the working density.
QString OpisMasyGazu(double przeplyw);

// ---- hazard-class dialog -----------------------------------------------------------------

struct TWynikKlasyRV {
    double K = 80;            // head K [l/min/bar^0.5], at least 1
    double q = 0;             // head flow [l/min]
    double p = 0;             // head pressure [bar]
    double A = 0;             // design area [m²]
    int n = 0;                // heads in the design area
};
inline constexpr double MinimalneCisnienieTryskacza = 0.5;   // code minimum [bar]

// "OH1 – średnie, grupa 1   (5,00 mm/min, 72 m²)".
QString OpisKlasyZagrozenia(int i);
// From the class, the density [mm/min], area per head [m²] and K fields and the dry-system box.
TWynikKlasyRV PrzeliczKlase(int klasa, const QString& gestosc, const QString& powNaGlowice, const QString& K,
                            bool suchy);
// The four result lines.
QString OpisWynikuKlasy(const TWynikKlasyRV& w);

}  // namespace network
