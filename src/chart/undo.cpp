// Undo history. The chart record is compared field by field the way its file
// image would differ: numbers bit for bit, texts by their characters (never
// pad bytes or characters past a name's length); the extras (elements, zones,
// process colours, pictures) through one checksum.
#include "chart/undo.h"

#include <cmath>
#include <cstring>

// Keeps a bounded stack of chart snapshots, filled by comparing the live chart with the state last
// seen. RejestrujStanDoCofniecia pushes that remembered state when something differs, then
// remembers the current one, so each entry holds the chart as it was before a change.
// WykonajCofnij copies the top entry back into the global chart data. DolaczDoOstatniegoKroku
// moves the remembered state forward without a new entry, and WyczyscCofanie empties the stack and
// invalidates that state. The tables are used from index 1.
TTablica<TMigawkaCofania, MaksCofniec> Cofniecia;
int IleCofniec = 0;
// While set, changes are still taken into the remembered state but push no entry.
bool PomijajRejestracjeCofania = false;
// Stops the detector altogether: the remembered state stays as it was, so a later call sees the
// changes made meanwhile.
bool PominWykrywaczCofania = false;

namespace {

struct TStanPoprzedni {
    // False until the first registration and after clearing; then there is nothing to compare
    // with.
    bool wazny = false;
    TRekordWykresu wykres;
    int ilePunktow = 0, ilePrzemian = 0, ileWspolczynnikow = 0;
    TTablica<int, MaksPrzemian> koloryPrzemian;
    TTablica<TElementRysunku, MaksElementow> elementy;
    TTablica<TStrefaUzytkownika, MaksStref> strefy;
    TTablica<TStanObrazu, MaksObrazow> obrazy;
    int ileObrazow = 0;
    int ileElementowDodatki = 0;   // counts kept with the remembered extras
    int ileStrefDodatki = 0;
    int ileElementow = -1;         // counts the comparison uses (−1 after clearing)
    int ileStref = -1;
    std::int32_t sumaKontrolna = 0;
};

// A NaN equals itself here when its bits match, whereas == would report a change at every call;
// 0.0 and -0.0 count as different.
bool Bitowo(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool TakieSame(const TPunktWykresu& a, const TPunktWykresu& b)
{
    return a.Nazwa == b.Nazwa && a.Opis == b.Opis && Bitowo(a.X, b.X) && Bitowo(a.T, b.T) && Bitowo(a.RH, b.RH) &&
           Bitowo(a.H, b.H) && Bitowo(a.Ro, b.Ro) && Bitowo(a.Pp, b.Pp) && Bitowo(a.Pg, b.Pg) && Bitowo(a.TM, b.TM) &&
           Bitowo(a.TR, b.TR) && a.NaPrzemianie == b.NaPrzemianie && a.Przemiana == b.Przemiana &&
           a.NaWspolczynniku == b.NaWspolczynniku && a.Wspolczynnik == b.Wspolczynnik &&
           a.PolozenieOpisu == b.PolozenieOpisu && a.Zarezerwowane == b.Zarezerwowane &&
           a.KodPrzemiany == b.KodPrzemiany && a.OpisPrzesuniety == b.OpisPrzesuniety && a.Ukryty == b.Ukryty &&
           Bitowo(a.Kolor, b.Kolor) && Bitowo(a.RozmiarCzcionki, b.RozmiarCzcionki) && a.OpisDX == b.OpisDX &&
           a.OpisDY == b.OpisDY;
}

bool TakieSame(const TPrzemianaWykresu& a, const TPrzemianaWykresu& b)
{
    return a.Nazwa == b.Nazwa && a.Punkt1 == b.Punkt1 && a.Punkt2 == b.Punkt2 && a.Rysuj == b.Rysuj && Bitowo(a.V, b.V);
}

bool TakieSame(const TWspolczynnikKierunkowy& a, const TWspolczynnikKierunkowy& b)
{
    return a.Nazwa == b.Nazwa && Bitowo(a.Wartosc, b.Wartosc) && a.PunktPrzeciecia == b.PunktPrzeciecia &&
           a.Rysuj == b.Rysuj && a.ZyskiCiepla == b.ZyskiCiepla && a.ZyskiWilgoci == b.ZyskiWilgoci;
}

// Equal exactly when the two records' file images would be equal.
bool TakieSame(const TRekordWykresu& a, const TRekordWykresu& b)
{
    // Goes through all slots, not just those in use, so a difference beyond the current count is
    // also a change.
    for (int i = 1; i <= MaksPunktow; ++i)
        if (!TakieSame(a.Punkty[i], b.Punkty[i])) return false;
    for (int i = 1; i <= MaksPrzemian; ++i)
        if (!TakieSame(a.Przemiany[i], b.Przemiany[i])) return false;
    for (int i = 1; i <= MaksWspolczynnikow; ++i)
        if (!TakieSame(a.Wspolczynniki[i], b.Wspolczynniki[i])) return false;
    return Bitowo(a.Cisnienie, b.Cisnienie);
}

// Built on first use, so it does not depend on the order in which globals are initialised.
TStanPoprzedni& Poprzedni()
{
    static TStanPoprzedni stan;
    return stan;
}

// Nearest integer, halves to even, wrapped into 32 bits as the sum is.
std::uint32_t Rnd(double v)
{
    // Converting NaN or infinity to an integer is undefined, so they count as 0.
    if (!std::isfinite(v)) return 0;
    // The remainder stays within 2^32 either way and fits 64 bits; the cast then wraps it. 12.5
    // gives 12, and -1 gives 4294967295.
    const double r = std::nearbyint(std::fmod(v, 4294967296.0));
    return std::uint32_t(std::int64_t(r));
}

TStanObrazu StanObrazu(int i)
{
    const TObrazNaWykresie& o = Obrazy[i];
    // An absent picture gives the default state, whatever its slot still holds.
    if (!o.Jest) return {};
    return TStanObrazu{true, o.Granice, IndeksBitmapy[i], o.X, o.Y};
}

}  // namespace

std::int32_t SumaKontrolnaDodatkow()
{
    // Unsigned arithmetic lets the sum wrap, where signed overflow would be undefined. Two
    // elements and one zone start it at 14 + 13 = 27.
    std::uint32_t c = 7u * std::uint32_t(IleElementow) + 13u * std::uint32_t(IleStref);
    for (int i = 1; i <= IleElementow && i <= MaksElementow; ++i) {
        const TElementRysunku& e = Elementy[i];
        if (e.Znacznik == 777) continue;
        // Coordinates enter in rounded hundredths: 1.234 counts as 123.
        c += 3u * std::uint32_t(e.Rodzaj) + Rnd(100 * e.X1) + Rnd(100 * e.Y1) + Rnd(100 * e.X2) + Rnd(100 * e.Y2) +
             std::uint32_t(e.Kolor) + 17u * std::uint32_t(e.Grubosc) + 31u * std::uint32_t(e.RozmiarCzcionki) +
             std::uint32_t(e.Tekst.length());
    }
    for (int i = 1; i <= IleStref && i <= MaksStref; ++i) {
        const TStrefaUzytkownika& s = Strefy[i];
        c += 5u * std::uint32_t(s.Ile) + std::uint32_t(s.Kolor);
        // A zone without vertices has no first point to read.
        if (s.Ile > 0) c += Rnd(100 * s.X[1]) + Rnd(100 * s.Y[1]);
    }
    for (int n = 1; n <= MaksPrzemian; ++n) c += 19u * std::uint32_t(KoloryPrzemian[n]);
    c += 101u * std::uint32_t(IleObrazow);
    for (int i = 1; i <= MaksObrazow; ++i) {
        if (!Obrazy[i].Jest) continue;
        const QRect& g = Obrazy[i].Granice;
        c += 3u * std::uint32_t(g.left()) + 5u * std::uint32_t(g.top()) + 7u * std::uint32_t(g.width()) +
             11u * std::uint32_t(g.height()) + 13u * std::uint32_t(IndeksBitmapy[i]);
    }
    return std::int32_t(c);
}

void ZapiszStanCofania(const TRekordWykresu& rekord, int ilePunktow, int ilePrzemian, int ileWspolczynnikow)
{
    // When full, entries 2 to MaksCofniec move down by one; the oldest is lost and the last slot
    // becomes free.
    if (IleCofniec >= MaksCofniec) {
        for (int i = 1; i < MaksCofniec; ++i) Cofniecia[i] = Cofniecia[i + 1];
        IleCofniec = MaksCofniec - 1;
    }
    ++IleCofniec;
    // The extras come from the remembered state, not from the parameters, so this must run before
    // that state is overwritten.
    const TStanPoprzedni& p = Poprzedni();
    TMigawkaCofania& m = Cofniecia[IleCofniec];
    m.Wykres = rekord;
    m.IlePunktow = ilePunktow;
    m.IlePrzemian = ilePrzemian;
    m.IleWspolczynnikow = ileWspolczynnikow;
    m.Obrazy = p.obrazy;
    m.IleObrazow = p.ileObrazow;
    m.Elementy = p.elementy;
    m.IleElementow = p.ileElementowDodatki;
    m.Strefy = p.strefy;
    m.IleStref = p.ileStrefDodatki;
    m.KoloryPrzemian = p.koloryPrzemian;
}

void RejestrujStanDoCofniecia()
{
    if (PominWykrywaczCofania) return;
    // An exception ends here, so a failure to record a step does not reach the caller.
    try {
        TStanPoprzedni& p = Poprzedni();
        const std::int32_t c = SumaKontrolnaDodatkow();
        const bool dodatkiZmienione = IleElementow != p.ileElementow || IleStref != p.ileStref || c != p.sumaKontrolna;
        // The first call after clearing only sets the starting point.
        if (p.wazny && !PomijajRejestracjeCofania) {
            if (!TakieSame(Wykres, p.wykres) || IlePunktow != p.ilePunktow || IlePrzemian != p.ilePrzemian ||
                IleWspolczynnikow != p.ileWspolczynnikow || dodatkiZmienione)
                ZapiszStanCofania(p.wykres, p.ilePunktow, p.ilePrzemian, p.ileWspolczynnikow);
        }
        // Refreshed at each call, pushed or not, so the next comparison starts from here.
        p.wykres = Wykres;
        p.koloryPrzemian = KoloryPrzemian;
        p.ilePunktow = IlePunktow;
        p.ilePrzemian = IlePrzemian;
        p.ileWspolczynnikow = IleWspolczynnikow;
        p.elementy = Elementy;
        p.strefy = Strefy;
        // Pictures are kept as bounds, position and bitmap index, not as pixels.
        for (int i = 1; i <= MaksObrazow; ++i) p.obrazy[i] = StanObrazu(i);
        p.ileObrazow = IleObrazow;
        p.ileElementowDodatki = IleElementow;
        p.ileStrefDodatki = IleStref;
        p.ileElementow = IleElementow;
        p.ileStref = IleStref;
        p.sumaKontrolna = c;
        p.wazny = true;
    } catch (...) {
    }
}

bool WykonajCofnij()
{
    if (IleCofniec <= 0) return false;
    // The destructor lifts the suppression even if a step below throws. A registration triggered
    // meanwhile takes over the restored chart without pushing it as a new change.
    struct Pomijanie {
        Pomijanie() { PomijajRejestracjeCofania = true; }
        ~Pomijanie() { PomijajRejestracjeCofania = false; }
    } pomijanie;

    const TMigawkaCofania& m = Cofniecia[IleCofniec];
    Wykres = m.Wykres;
    IlePunktow = m.IlePunktow;
    IlePrzemian = m.IlePrzemian;
    IleWspolczynnikow = m.IleWspolczynnikow;
    Elementy = m.Elementy;
    IleElementow = m.IleElementow;
    // The selected index may not exist in the restored table; the same goes for the zone
    // selection.
    WybranyElement = 0;
    Strefy = m.Strefy;
    IleStref = m.IleStref;
    WybranaStrefa = 0;
    KoloryPrzemian = m.KoloryPrzemian;
    if (ChartHooks.odswiezListeStref) ChartHooks.odswiezListeStref();
    OdtworzObrazyWykresu(&m.Obrazy[1], MaksObrazow);
    // Done only after the last use of m, which refers to the top entry itself.
    --IleCofniec;
    WykresZmieniony = true;
    if (ChartHooks.wyczyscSchematBlokowy) ChartHooks.wyczyscSchematBlokowy();
    // Labels are hidden for processes beyond the restored count and for those not drawn.
    for (int n = 1; n <= MaksPrzemian; ++n)
        if (n > IlePrzemian || !Wykres.Przemiany[n].Rysuj) UkryjEtykietyPrzemiany(n);
    PrzerysujWykres();
    return true;
}

// Makes a follow-up change part of the previous step, so one undo takes back both. `przed` is the
// record before that change; if it differs from the remembered one, an unregistered edit is
// pending and nothing is merged, so that edit still gets its own step.
void DolaczDoOstatniegoKroku(const TRekordWykresu& przed)
{
    TStanPoprzedni& p = Poprzedni();
    if (p.wazny && IlePunktow == p.ilePunktow && IlePrzemian == p.ilePrzemian && TakieSame(przed, p.wykres))
        p.wykres = Wykres;
}

void WyczyscCofanie()
{
    // Old entries stay in the table but cannot be reached with a count of 0.
    IleCofniec = 0;
    TStanPoprzedni& p = Poprzedni();
    p.wazny = false;
    // No real count is -1, so the extras cannot match by chance.
    p.ileElementow = -1;
    p.ileStref = -1;
    p.sumaKontrolna = 0;
}
