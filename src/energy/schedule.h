#pragma once
// The calculation period and the week schedule: which calendar hours of the
// climate year a run computes (whole weeks of the period, then whole days, each
// day's box and hour ticks counted from the start day) and the week table of VAV
// airflows.
#include <vector>

#include "energy/messages.h"
#include "energy/shared_values.h"
#include "energy/window_model.h"

namespace energy {

// The week table from Edit(34 + k) (supply) and Edit(202 + k) (exhaust), k = 0..167,
// as typed (m³/h, or cfm in IP); a text that is not a number is 0.
THarmonogramTygodnia WczytajHarmonogramTygodnia(const TForm21Model& okno);

// Result of the period selection.
struct TWyborGodzin {
    bool OkresOdwrocony = false;  // the stop day lies before the start day (line 823)
    int Poczatek = 0;             // ks, start record
    int Koniec = 0;               // ke, stop record
    std::vector<int> Rekordy;     // selected record numbers, in period order
};

// Selects the hours of the period Edit3/Edit4 .. Edit5/Edit6 (EBladPola for a bad
// field) admitted by CheckBox1..7 and CheckListBox1..7, over records 1..8760 of
// `klimat` (index 0 unused, 8761 entries).
TWyborGodzin WybierzGodziny(const TForm21Model& okno, const std::vector<TGodzinaKlimatu21>& klimat, const TTekstJezyka& tekst);

// Week-table entry of a calendar hour number: Nr mod 168.
inline int WpisHarmonogramu(int nr) { return ((nr % 168) + 168) % 168; }

}  // namespace energy
