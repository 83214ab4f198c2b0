#pragma once
// Computations of the slope-line dialogs: ε = Δh/Δx [kJ/kg] of a direction line
// from the room's total heat and moisture gains or from a sensible heat ratio,
// the gains as the chart record keeps them (always SI), writing a line from the
// dialog's fields, and deleting one with the records that refer to it.
//
// Units: heat gains Q [kW] (IP: Btu/h), moisture gains W [kg/s] (IP: lb/s),
// ε [kJ/kg], t [°C].
#include <QString>

namespace dialogs {

extern bool EdycjaWspolczynnika;     // the definition dialog edits slot EdytowanyWspolczynnik
extern int EdytowanyWspolczynnik;    // 1-based, the row last selected in the list

// Language lines of the table-full messages of direction lines and mixing records.
inline constexpr int LiniaLimituWspolczynnikow = 2970;
inline constexpr int LiniaLimituMieszan = 2971;
QString KomunikatLimituWspolczynnikow();
QString KomunikatLimituMieszan();

// ε from the gains: SI q/w, IP BTU2Q(q)/LBH2KGH(w). False when the result is not
// a finite number (w = 0 and the like).
bool EpsZZyskow(double q, double w, bool ip, double& eps);

// ε from the SHR typed as `shrTekst` through the point named `punkt` (its
// temperature; the last point when no point has the name):
// ε = (2501 + 1.84 t)/(1 − SHR), SHR 1 taken as 0.999999 and 0 as 0.01.
// Returns 0 with eps set, else the language line to show: 1546 for an SHR above
// 1 or not a number, 1548 for no crossing point given or no point on the chart.
int EpsZSHR(const QString& shrTekst, const QString& punkt, double& eps);

// A number as the gains fields of the record keep it: the general format of the
// number module at the most digits that fit in 10 characters, so an exponent is
// never cut off.
QString TekstZyskow(double v);
// The typed gains text as the record keeps it: SI as typed (cut to 10); IP
// converted to kW (heat) or kg/s (moisture). An IP text that is no number is
// kept as nothing.
QString ZyskiDoZapisu(const QString& wpisane, bool ip, bool cieplo);
// The record's gains text as the dialog shows it in the current unit system.
QString ZyskiDoPola(const QString& zapisane, bool ip, bool cieplo);

// The definition dialog's fields at OK. Every field has its default, so a
// caller may list only the leading ones ({name, value, point}).
struct TPolaWspolczynnika {
    QString nazwa{};        // Edit1
    QString wartosc{};      // Edit2, ε
    QString punkt{};        // Edit3, crossing point
    bool rysuj = true;      // CheckBox1
    QString zyskiCiepla{};  // Edit4 as typed
    QString zyskiWilgoci{}; // Edit5 as typed
    bool shr = false;       // SHR mode
    QString shrTekst{};     // Edit9
};
// Writes the line: edits slot EdytowanyWspolczynnik when EdycjaWspolczynnika
// (the link's line name and the points bound by the old name follow a rename),
// else appends one. True when written (WykresZmieniony is then set); false with
// the message to show in `komunikat`, nothing written.
bool ZapiszWspolczynnik(const TPolaWspolczynnika& pola, bool ip, QString& komunikat);

// Deletes line k (1..IleWspolczynnikow): ends the automatic-airflow link that
// names it, unbinds the points placed on it (they keep their place), then
// removes the slot with its colour and label size. Nothing for k out of range.
void UsunWspolczynnik(int k);

}  // namespace dialogs
