// Slope-line computations: ε from the gains (Q/W) or from an SHR through a
// point's temperature (ε = (2501 + 1.84 t)/(1 − SHR)), the gains kept in SI in
// the record, and the writes and deletions of the direction-line table.
#include "dialogs/slope_lines.h"

#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "platform/numtext.h"

#include <cmath>
#include <limits>

namespace dialogs {

// Computes ε for direction lines and keeps their slots in the chart's 1-based coefficient table.
// EpsZZyskow and EpsZSHR report failure through their return value and leave eps untouched then.
// ZyskiDoZapisu and ZyskiDoPola convert gains texts between the displayed unit system and the
// stored SI form, both formatting converted values through TekstZyskow. ZapiszWspolczynnik checks
// its fields before it changes anything, then edits or appends depending on the two globals
// defined here, which have to be set before the call.
bool EdycjaWspolczynnika = false;
int EdytowanyWspolczynnik = 0;

QString KomunikatLimituWspolczynnikow()
{
    return core::TekstJezyka(LiniaLimituWspolczynnikow,
                             core::CzyPolski() ? QStringLiteral("Osiagnieto maksymalna liczbe wspolczynnikow (19).")
                                               : QStringLiteral("Maximum number of slope coefficients (19) reached."));
}

QString KomunikatLimituMieszan()
{
    return core::TekstJezyka(LiniaLimituMieszan,
                             core::CzyPolski() ? QStringLiteral("Osiagnieto maksymalna liczbe mieszan (20).")
                                               : QStringLiteral("Maximum number of mixing records (20) reached."));
}

bool EpsZZyskow(double q, double w, bool ip, double& eps)
{
    const double e = ip ? BTU2Q(q) / LBH2KGH(w) : q / w;
    // w is not tested beforehand: 5/0 gives infinity and 0/0 gives NaN, and both stop here.
    if (!std::isfinite(e)) return false;
    eps = e;
    return true;
}

int EpsZSHR(const QString& shrTekst, const QString& punkt, double& eps)
{
    double shr = 0;
    if (!numtext::TryStrToFloat(shrTekst, shr)) return 1546;
    // An SHR of exactly 1 would leave no latent part, so w would be 0 and the division for ε would
    // fail.
    if (shr == 1) shr = 0.999999;
    else if (shr == 0) shr = 0.01;
    if (shr > 1) return 1546;
    if (punkt.isEmpty()) return 1548;
    int n = 0;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa == punkt) { n = i; break; }
    // The search takes the first point with the name. An empty chart leaves n at 0 and ends in
    // 1548.
    if (n == 0) n = std::min(IlePunktow, MaksPunktow);
    if (n < 1) return 1548;
    const double t = Wykres.Punkty[n].T;
    // A reference total of 10^6 split by the SHR; the latent part carries the moisture.
    const double calkowite = 1e6;
    // The total cancels out of the result. For SHR 0.75 and t = 20 the latent part is 250000, w is
    // 250000/2537.8 ≈ 98.51, and ε comes to about 10151.
    const double utajone = calkowite - shr * calkowite;
    const double w = utajone / (1.84 * t + 2501);
    eps = calkowite / w;
    return 0;
}

QString TekstZyskow(double v)
{
    // The general form and the exponent form at the most digits that fit; the
    // one that reads back closer wins (small gains keep more digits as 4,98951E-4).
    QString najlepszy;
    double blad = std::numeric_limits<double>::infinity();
    // The loop returns at the first digit count that yields a usable text, so the two forms
    // compete only at equal precision. On a tie the general form stays, because it is tried first
    // and the comparison is strict.
    for (int cyfry = 15; cyfry >= 1; --cyfry) {
        for (const QString& s : {numtext::FloatToStrGeneral(v, cyfry), numtext::FloatToStrExponent(v, cyfry, 1)}) {
            double r = 0;
            if (s.length() > 10 || !numtext::TryStrToFloat(s, r)) continue;
            if (std::fabs(r - v) < blad) {
                blad = std::fabs(r - v);
                najlepszy = s;
            }
        }
        if (!najlepszy.isEmpty()) return najlepszy;
    }
    return numtext::FloatToStrGeneral(v, 1);
}

QString ZyskiDoZapisu(const QString& wpisane, bool ip, bool cieplo)
{
    if (!ip) return wpisane.left(10);
    if (wpisane.isEmpty()) return {};
    double v = 0;
    if (!numtext::TryStrToFloat(wpisane, v)) return {};
    return TekstZyskow(cieplo ? BTU2Q(v) : LBH2KGH(v));
}

QString ZyskiDoPola(const QString& zapisane, bool ip, bool cieplo)
{
    if (!ip || zapisane.isEmpty()) return zapisane;
    double v = 0;
    // Text that is no number is shown unchanged here, whereas ZyskiDoZapisu drops it.
    if (!numtext::TryStrToFloat(zapisane, v)) return zapisane;
    return TekstZyskow(cieplo ? Q2BTU(v) : KGH2LBH(v));
}

bool ZapiszWspolczynnik(const TPolaWspolczynnika& pola, bool ip, QString& komunikat)
{
    const auto linia = [&](int n) {
        komunikat = core::TekstJezyka(n, QString());
        return false;
    };
    if (pola.nazwa.isEmpty()) return linia(270);
    double e = 0;
    if (pola.wartosc.isEmpty() || !numtext::TryStrToFloat(pola.wartosc, e)) return linia(271);
    if (pola.punkt.isEmpty()) return linia(272);
    // Edit mode counts only with a selected row inside both the used part of the table and its
    // capacity. With row 0 selected, the call appends instead.
    const bool edycja = EdycjaWspolczynnika && EdytowanyWspolczynnik >= 1 &&
                        EdytowanyWspolczynnik <= IleWspolczynnikow && EdytowanyWspolczynnik <= MaksLiniiKierunkowych;
    // Capacity matters only for appending, so a full table can still be edited.
    if (!edycja && IleWspolczynnikow >= MaksLiniiKierunkowych) {
        komunikat = KomunikatLimituWspolczynnikow();
        return false;
    }

    WykresZmieniony = true;
    int slot = 0;
    if (edycja) {
        // The edit flag serves one write; the next call appends unless it is set again.
        EdycjaWspolczynnika = false;
        slot = EdytowanyWspolczynnik;
        // Read before the slot is overwritten, because the points below are matched by the old
        // name.
        const QString stara = Wykres.Wspolczynniki[slot].Nazwa.str();
        const TShortString<20> nowa(pola.nazwa);
        Wykres.Wspolczynniki[slot].Nazwa = nowa;
        if (AutomatPrzeplywu._check) AutomatPrzeplywu._nazwa_eps = pola.nazwa;
        // Points placed on the line follow it under its new name.
        if (!stara.isEmpty() && stara != nowa.str())
            for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
                if (Wykres.Punkty[i].Wspolczynnik == stara) Wykres.Punkty[i].Wspolczynnik = nowa.view();
    } else {
        slot = ++IleWspolczynnikow;
        // Starts from a default record so that nothing the slot held earlier survives in the new
        // line.
        Wykres.Wspolczynniki[slot] = TWspolczynnikKierunkowy{};
        // Only an appended line gets the prefix: SHR text 0.75 and name N1 give "SHR=0.75 N1". An
        // edit stores the name as given.
        Wykres.Wspolczynniki[slot].Nazwa =
            pola.shr ? QStringLiteral("SHR=") + pola.shrTekst + QLatin1Char(' ') + pola.nazwa : pola.nazwa;
    }
    TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[slot];
    w.Wartosc = e;
    w.PunktPrzeciecia = pola.punkt;
    w.Rysuj = pola.rysuj;
    w.ZyskiCiepla = ZyskiDoZapisu(pola.zyskiCiepla, ip, true);
    w.ZyskiWilgoci = ZyskiDoZapisu(pola.zyskiWilgoci, ip, false);
    return true;
}

void UsunWspolczynnik(int k) { UsunWspolczynnikZPowiazaniami(k); }

}  // namespace dialogs
