// Period selection over the climate year: start and stop records by day and month
// (8760 when absent), whole weeks then whole days from the start record, weekdays
// counted from the start day; the week table of the VAV airflows.
#include "energy/schedule.h"

#include "energy/field_input.h"
#include "platform/numtext.h"

#include <algorithm>

namespace energy {

THarmonogramTygodnia WczytajHarmonogramTygodnia(const TForm21Model& okno)
{
    THarmonogramTygodnia h{};
    for (int k = 0; k < 168; ++k) {
        // Supply fields run from Edit34 to Edit201 and exhaust fields from Edit202 to Edit369, so
        // k = 167 reads the last field of each block.
        h[k].Vs = numtext::StrToFloatDef(okno.EditText(34 + k), 0, numtext::kProgramSeparator, true);
        h[k].Vex = numtext::StrToFloatDef(okno.EditText(202 + k), 0, numtext::kProgramSeparator, true);
    }
    return h;
}

namespace {

// Returns the first match, which is the day's earliest record. The bound follows the table's size,
// so an empty table skips the loop and gives 8760.
int ZnajdzRekord(const std::vector<TGodzinaKlimatu21>& klimat, int dzien, int miesiac)
{
    const int ile = std::min<int>(kGodzinRoku, static_cast<int>(klimat.size()) - 1);
    for (int n = 1; n <= ile; ++n)
        if (klimat[n].Dzien == dzien && klimat[n].Miesiac == miesiac) return n;
    return kGodzinRoku;
}

}  // namespace

TWyborGodzin WybierzGodziny(const TForm21Model& okno, const std::vector<TGodzinaKlimatu21>& klimat, const TTekstJezyka& tekst)
{
    TWyborGodzin w;
    const int dzienStart = WartoscPolaCalkowita(okno.Edit(3), tekst);
    const int miesiacStart = WartoscPolaCalkowita(okno.Edit(4), tekst);
    const int dzienStop = WartoscPolaCalkowita(okno.Edit(5), tekst);
    const int miesiacStop = WartoscPolaCalkowita(okno.Edit(6), tekst);
    const int ks = ZnajdzRekord(klimat, dzienStart, miesiacStart);
    const int ke = ZnajdzRekord(klimat, dzienStop, miesiacStop);
    w.Poczatek = ks;
    w.Koniec = ke;
    // ke + 23 is the last hour of the stop day. A reversed period returns with Rekordy empty.
    if (ke + 23 <= ks) {
        w.OkresOdwrocony = true;
        return w;
    }
    // The stop day counts in full, hence + 24. With ks = 1 and ke = 217, n is 240: one week and 72
    // / 24 = 3 further days.
    const int n = ke + 24 - ks;
    const int tygodnie = n / 168;
    const int dni = (n % 168) / 24;
    auto dodajDzien = [&](int baza, int d) {
        if (!okno.CheckBox(d)) return;
        for (int h = 0; h < 24; ++h) {
            if (!okno.CheckListBox[d][h]) continue;
            const int r = baza + 24 * (d - 1) + h;
            // When the stop day was not found, ke is 8760 and the period can run past the year's
            // end; those hours are dropped here.
            if (r >= 1 && r <= kGodzinRoku) w.Rekordy.push_back(r);
        }
    };
    for (int t = 1; t <= tygodnie; ++t)
        for (int d = 1; d <= 7; ++d) dodajDzien(ks + 168 * (t - 1), d);
    for (int d = 1; d <= dni; ++d) dodajDzien(ks + 168 * tygodnie, d);
    return w;
}

}  // namespace energy
