// The chart document's tables and the routines that keep them consistent: point
// properties from t, x and the chart pressure; mixed points as the mass-weighted
// mean of their sources; deletions that compact the tables with their parallel
// arrays; the point picker's list.
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"

#include "chart/chart_settings.h"
#include "chart/process_kinds.h"

#include <QObject>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

// Holds the state the chart operations share and keeps row n of the parallel tables describing one
// object. Points are looked up by name at each use, so moving rows in a deletion needs no
// renumbering of the records that refer to them. Properties flow from T, X and pressure through
// PrzeliczWlasnosciPunktu, which remembers the last results of each slot. Deletions shift the
// later rows up, clear the freed slot and lower the count. The window is reached only through
// ChartHooks, and each callback is tested before its call.
TRekordWykresu Wykres;
int IlePunktow = 0;
int IlePrzemian = 0;
int IleWspolczynnikow = 0;
bool WykresZmieniony = false;
QString PlikWykresu;
QString TytulPliku;
automat AutomatPrzeplywu;

TTablica<int, MaksPrzemian> KoloryPrzemian;
TTablica<bool, MaksPrzemian> ZaznaczonePrzemiany;
TTablica<TWynikPrzemiany, MaksPrzemian> WynikiPrzemian;
TTablica<int, MaksWspolczynnikow> KoloryWspolczynnikow;
TTablica<int, MaksWspolczynnikow> RozmiaryCzcionekWspolczynnikow;

TTablica<TMieszanie, MaksMieszan> Mieszania;
int IleMieszan = 0;
TTablica<TElementRysunku, MaksElementow> Elementy;
int IleElementow = 0;
TTablica<TStrefaUzytkownika, MaksStref> Strefy;
int IleStref = 0;
TTablica<TObrazNaWykresie, MaksObrazow> Obrazy;
int IleObrazow = 0;
TTablica<int, MaksObrazow> IndeksBitmapy;

TTablica<bool, MaksPunktow> ZaznaczonePunkty;
TTablica<bool, MaksElementow> ZaznaczoneElementy;
TTablica<bool, MaksObrazow> ZaznaczoneObrazy;
int IleZaznaczonych = 0;

// With four points and n = 2, rows 3 and 4 move to 2 and 3, slot 4 is cleared and the count
// becomes 3. The kept property results do not move with the rows: a shifted point whose inputs
// differ from its new slot's record is simply computed again.
void UsunWierszPunktu(int n)
{
    if (IlePunktow <= 0 || n < 1 || n > IlePunktow || n > MaksPunktow) return;
    for (int i = n; i < IlePunktow; ++i) {
        Wykres.Punkty[i] = Wykres.Punkty[i + 1];
        ZaznaczonePunkty[i] = ZaznaczonePunkty[i + 1];
    }
    Wykres.Punkty[IlePunktow] = TPunktWykresu{};
    ZaznaczonePunkty[IlePunktow] = false;
    --IlePunktow;
}

int WybranyPunkt = 0, WybranaPrzemiana = 0, WybranyWspolczynnik = 0, WybranyElement = 0, WybranaStrefa = 0,
    WybranyObraz = 0;

QStringList ListaPunktowForm31;
ChartViewHooks ChartHooks;

void ZwolnijKontrolkeObrazu(QObject* obraz)
{
    // Null is an ordinary input: WyczyscTabeleWykresu passes the pointer of every slot, used or
    // not.
    if (!obraz) return;
    if (ChartHooks.zwolnijObraz) ChartHooks.zwolnijObraz(obraz);
    else delete obraz;
}

namespace {

// Comparing bits lets a NaN input match itself, which == would refuse, so such a point does not
// rerun the physics at each refresh. 0.0 and −0.0 count as different, which costs only one more
// computation.
bool Bitowo(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The last inputs and results of one slot of the point table.
struct TOstatnieWlasnosci {
    // Stays false until the slot's first computation, so the initial zeros cannot pass for kept
    // results of a point with zero inputs.
    bool jest = false;
    double T = 0, X = 0, p = 0;
    double RH = 0, H = 0, Ro = 0, Pp = 0, Pg = 0, TM = 0, TR = 0;
};
// Indexed like the point table, with slot 0 unused. Clearing the chart need not clear this: an
// entry is used only when all three inputs match, and the results depend on nothing else in the
// document.
std::array<TOstatnieWlasnosci, MaksPunktow + 1> OstatnieWlasnosci;

void ObliczWlasnosci(TPunktWykresu& pt, double p);

}  // namespace

// Tells a table row from a free-standing record by its address. A free-standing record is computed
// directly, with neither kept results nor the przeliczonoPunkt callback.
void PrzeliczWlasnosciPunktu(TPunktWykresu& pt, double p)
{
    const TPunktWykresu* const pierwszy = &Wykres.Punkty[1];
    const std::ptrdiff_t n = &pt - pierwszy + 1;
    if (!(&pt >= pierwszy && &pt <= &Wykres.Punkty[MaksPunktow])) {
        ObliczWlasnosci(pt, p);
        return;
    }
    TOstatnieWlasnosci& o = OstatnieWlasnosci[size_t(n)];
    if (o.jest && Bitowo(o.T, pt.T) && Bitowo(o.X, pt.X) && Bitowo(o.p, p)) {
        pt.RH = o.RH;
        pt.H = o.H;
        pt.Ro = o.Ro;
        pt.Pp = o.Pp;
        pt.Pg = o.Pg;
        pt.TM = o.TM;
        pt.TR = o.TR;
        return;
    }
    const double t = pt.T, x = pt.X;
    ObliczWlasnosci(pt, p);
    // The values fill the members in declaration order, so reordering the struct's fields without
    // this list would swap properties silently.
    o = TOstatnieWlasnosci{true, t, x, p, pt.RH, pt.H, pt.Ro, pt.Pp, pt.Pg, pt.TM, pt.TR};
    if (ChartHooks.przeliczonoPunkt) ChartHooks.przeliczonoPunkt(int(n));
}

namespace {

void ObliczWlasnosci(TPunktWykresu& pt, double p)
{
    const double ps = cisnienie_nasycenia(pt.T);
    double rh = wilgotnosc(pt.X, ps, p);
    // Above saturation, or no saturation pressure at all (ps = 0 at −272 °C or a
    // NaN temperature): the stored state is saturated.
    if (!std::isfinite(rh) || rh > 1) rh = 1;
    pt.RH = rh;
    pt.H = entalpia(pt.X, pt.T);
    pt.Ro = gestosc(pt.X, pt.T, p);
    // Uses the limited rh, so the vapour pressure stops at saturation: a raw ratio of 1.2 with ps
    // = 2000 Pa stores RH = 1 and Pp = 2000 Pa, while X keeps its full value and still drives H,
    // Ro, TM and TR.
    pt.Pp = rh * ps;
    pt.Pg = p - pt.Pp;
    pt.TM = temp_mokra(pt.X, pt.T, p);
    pt.TR = punkt_rosy(pt.X, p);
}

}  // namespace

void PrzeliczPunkt(int n)
{
    // The limit is the capacity, not IlePunktow, so a slot above the count is computed too.
    if (n < 1 || n > MaksPunktow) return;
    PrzeliczWlasnosciPunktu(Wykres.Punkty[n], CisnienieBarometryczne);
}

// Records run in table order. A mixed point that is a source of a later record supplies its new
// state in the same pass; one used by an earlier record supplies the state from before this pass.
void PrzeliczPunktyMieszania()
{
    const double p = CisnienieBarometryczne;
    for (int r = 1; r <= IleMieszan && r <= MaksMieszan; ++r) {
        const TMieszanie m = Mieszania[r];
        for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
            // Without the empty-name test, a record with no result name would match unnamed
            // points.
            if (Wykres.Punkty[i].Nazwa.isEmpty() || !(Wykres.Punkty[i].Nazwa == m.PunktWynikowy.view())) continue;
            const int z1 = PierwszyPunktONazwie(m.Punkt1.view());
            const int z2 = PierwszyPunktONazwie(m.Punkt2.view());
            if (z1 == 0 || z2 == 0) continue;
            const TPunktWykresu& s1 = Wykres.Punkty[z1];
            const TPunktWykresu& s2 = Wykres.Punkty[z2];
            const double m1 = m.V1 * s1.Ro;
            const double m2 = m.V2 * s2.Ro;
            // Written as a negated comparison so that a NaN mass flow is skipped as well as a zero
            // or negative one.
            if (!(m1 + m2 > 0)) continue;
            // b is the second source's share of the mass: flows of 1000 and 500 m³/h at 1.2 kg/m³
            // give 1200 and 600, so b = 1/3, and sources at 20 and 32 °C mix to 24 °C.
            const double b = 1 - m1 / (m1 + m2);
            const double t = s1.T + b * (s2.T - s1.T);
            // Both t and x are worked out before pt is written, because pt may be the same row as
            // s1 or s2.
            const double x = s1.X + b * (s2.X - s1.X);
            TPunktWykresu& pt = Wykres.Punkty[i];
            pt.Nazwa = m.PunktWynikowy.view();
            pt.Opis.clear();
            pt.X = x;
            pt.T = t;
            PrzeliczWlasnosciPunktu(pt, p);
            // The mixing record now determines the position; with these flags left set,
            // PrzeliczPunktyZwiazane would move the point back onto its process or slope line.
            pt.NaPrzemianie = false;
            pt.NaWspolczynniku = false;
            pt.Przemiana.clear();
            pt.Wspolczynnik.clear();
        }
    }
}

void PrzerysujWykres()
{
    if (ChartHooks.przerysuj) ChartHooks.przerysuj();
}

void UkryjEtykietyPrzemiany(int n)
{
    if (n < 1 || n > MaksPrzemian) return;
    // Cleared before the callback, so the stored state is right even if the window throws.
    StanOknaGlownego.EtykietyPrzemianWidoczne[n] = false;
    // Hiding a label is cosmetic: a failure of the window must not stop the
    // deletion or the undo step that asked for it.
    try {
        if (ChartHooks.ukryjEtykietePrzemiany) ChartHooks.ukryjEtykietePrzemiany(n);
    } catch (...) {
    }
}

void UsunWybranaPrzemiane()
{
    const int s = WybranaPrzemiana;
    if (s < 1 || s > IlePrzemian || IlePrzemian > MaksPrzemian) return;
    for (int i = s; i < IlePrzemian; ++i) {
        Wykres.Przemiany[i] = Wykres.Przemiany[i + 1];
        KoloryPrzemian[i] = KoloryPrzemian[i + 1];
        ZaznaczonePrzemiany[i] = ZaznaczonePrzemiany[i + 1];
    }
    Wykres.Przemiany[IlePrzemian] = TPrzemianaWykresu{};
    KoloryPrzemian[IlePrzemian] = 0;
    ZaznaczonePrzemiany[IlePrzemian] = false;
    --IlePrzemian;
    // Labels belong to slot numbers and the later processes have just changed slots, so all twenty
    // are hidden, not only the deleted one.
    for (int n = 1; n <= MaksPrzemian; ++n) UkryjEtykietyPrzemiany(n);
    WybranaPrzemiana = 0;
}

void UsunWybranyWspolczynnikKierunkowy()
{
    // Counts the leading named slots instead of trusting IleWspolczynnikow, and stops at 19 so
    // that slot 20 is never shifted.
    int n = 0;
    while (n < MaksLiniiKierunkowych && !Wykres.Wspolczynniki[n + 1].Nazwa.isEmpty()) ++n;
    const int s = WybranyWspolczynnik;
    if (s >= 1 && s <= n) {
        for (int i = s; i < n; ++i) {
            Wykres.Wspolczynniki[i] = Wykres.Wspolczynniki[i + 1];
            KoloryWspolczynnikow[i] = KoloryWspolczynnikow[i + 1];
            RozmiaryCzcionekWspolczynnikow[i] = RozmiaryCzcionekWspolczynnikow[i + 1];
        }
        Wykres.Wspolczynniki[n] = TWspolczynnikKierunkowy{};
        KoloryWspolczynnikow[n] = 0;
        RozmiaryCzcionekWspolczynnikow[n] = 0;
        // Set from the counted names, not decremented, so the count agrees with the table even if
        // it differed before. With three names and s = 2, row 3 moves to 2 and the count becomes
        // 2.
        IleWspolczynnikow = n - 1;
    }
    WybranyWspolczynnik = 0;
}

void UsunWspolczynnikZPowiazaniami(int k)
{
    if (k < 1 || k > IleWspolczynnikow || k > MaksLiniiKierunkowych) return;
    const QString nazwa = Wykres.Wspolczynniki[k].Nazwa.str();
    if (nazwa == AutomatPrzeplywu._nazwa_eps) {
        AutomatPrzeplywu._check = false;
        AutomatPrzeplywu._nazwa_eps.clear();
        AutomatPrzeplywu._nazwa_przemiany.clear();
    }
    // Points are released while the name still identifies the line. They keep their T and X and so
    // stay where they are.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        TPunktWykresu& p = Wykres.Punkty[i];
        if (p.Wspolczynnik == nazwa) {
            p.Wspolczynnik.clear();
            p.NaWspolczynniku = false;
        }
    }
    // Borrows the selection to reuse the deletion below, which sets it to 0; a different line
    // picked earlier is therefore no longer picked.
    WybranyWspolczynnik = k;
    UsunWybranyWspolczynnikKierunkowy();
    WykresZmieniony = true;
}

// The row to remove comes from n, the processes from nazwa alone. Processes attached to another
// point of the same name, or one differing only in ASCII letter case, go too.
bool UsunPunktNrZPrzemianami(int n, const QString& nazwa)
{
    if (n < 1 || n > IlePunktow || n > MaksPunktow) return false;

    // Prepared on copies and committed at the end, so the tables are never left
    // half-compacted.
    auto przemiany = Wykres.Przemiany;
    auto kolory = KoloryPrzemian;
    auto zaznaczone = ZaznaczonePrzemiany;
    auto wyniki = WynikiPrzemian;
    int ilePrzemian = std::min(IlePrzemian, MaksPrzemian);
    int i = 1;
    while (i <= ilePrzemian) {
        if (RowneBezWielkosciLiter(przemiany[i].Punkt1.view(), nazwa) ||
            RowneBezWielkosciLiter(przemiany[i].Punkt2.view(), nazwa)) {
            // i does not advance after a removal, because the next process has moved into row i.
            // If rows 2 and 3 of four match, row 2 is removed twice and the old row 4 ends up
            // second.
            for (int k = i; k < ilePrzemian; ++k) {
                przemiany[k] = przemiany[k + 1];
                wyniki[k] = wyniki[k + 1];
                kolory[k] = kolory[k + 1];
                zaznaczone[k] = zaznaczone[k + 1];
            }
            // A freed slot is cleared whole, so that nothing that counts the
            // leading names (the chart file reader) can bring it back.
            przemiany[ilePrzemian] = TPrzemianaWykresu{};
            wyniki[ilePrzemian] = TWynikPrzemiany{};
            kolory[ilePrzemian] = 0;
            zaznaczone[ilePrzemian] = false;
            --ilePrzemian;
        } else {
            ++i;
        }
    }

    auto punkty = Wykres.Punkty;
    auto zaznaczonePunkty = ZaznaczonePunkty;
    const int ilePunktow = IlePunktow;
    for (int k = n; k < ilePunktow; ++k) {
        punkty[k] = punkty[k + 1];
        zaznaczonePunkty[k] = zaznaczonePunkty[k + 1];
    }
    punkty[ilePunktow] = TPunktWykresu{};
    zaznaczonePunkty[ilePunktow] = false;

    Wykres.Przemiany = przemiany;
    KoloryPrzemian = kolory;
    ZaznaczonePrzemiany = zaznaczone;
    WynikiPrzemian = wyniki;
    IlePrzemian = ilePrzemian;
    Wykres.Punkty = punkty;
    ZaznaczonePunkty = zaznaczonePunkty;
    IlePunktow = ilePunktow - 1;

    // Runs after the commit because it reads the new count and the shifted Rysuj flags. Labels of
    // slots that still hold a drawn process are left alone.
    for (int k = 1; k <= MaksPrzemian; ++k)
        if (k > IlePrzemian || !Wykres.Przemiany[k].Rysuj) UkryjEtykietyPrzemiany(k);
    WykresZmieniony = true;
    return true;
}

void UsunWybranyPunkt()
{
    const int n = WybranyPunkt;
    // The picked slot itself goes, even when another point's name differs from
    // it only in letter case.
    if (n >= 1 && n <= IlePunktow && n <= MaksPunktow) UsunPunktNrZPrzemianami(n, Wykres.Punkty[n].Nazwa.str());
    WybranyPunkt = 0;
}

void WyczyscListePunktowForm31()
{
    ListaPunktowForm31.clear();
    if (ChartHooks.pokazListePunktow) ChartHooks.pokazListePunktow(ListaPunktowForm31);
}

void WypelnijListePunktowForm31(int n)
{
    // Appends to what is already listed, so a refill needs WyczyscListePunktowForm31 first or the
    // names appear twice. An n above IlePunktow adds the blank names of free slots.
    for (int i = 1; i <= n && i <= MaksPunktow; ++i) ListaPunktowForm31.append(Wykres.Punkty[i].Nazwa.str());
    if (ChartHooks.pokazListePunktow) ChartHooks.pokazListePunktow(ListaPunktowForm31);
}

void WyczyscTabeleWykresu()
{
    PrzeplywyZAnalizy = false;
    // Saved across the reset, since a fresh record has a pressure of 0.
    const double cisnienie = Wykres.Cisnienie;
    Wykres = TRekordWykresu{};
    Wykres.Cisnienie = cisnienie;
    IlePunktow = IlePrzemian = IleWspolczynnikow = 0;
    KoloryPrzemian.wyczysc();
    ZaznaczonePrzemiany.wyczysc();
    WynikiPrzemian.wyczysc();
    KoloryWspolczynnikow.wyczysc();
    RozmiaryCzcionekWspolczynnikow.wyczysc();
    Mieszania.wyczysc();
    IleMieszan = 0;
    Elementy.wyczysc();
    IleElementow = 0;
    Strefy.wyczysc();
    IleStref = 0;
    for (int i = 1; i <= MaksObrazow; ++i) {
        // The entry is emptied before its control is freed, so code run by the release callback
        // finds no pointer to a dying object in the table.
        QObject* obraz = Obrazy[i].Obraz;
        Obrazy[i] = TObrazNaWykresie{};
        ZwolnijKontrolkeObrazu(obraz);
    }
    IleObrazow = 0;
    IndeksBitmapy.wyczysc();
    ZrodlaSkalowania.wyczysc();
    ZaznaczonePunkty.wyczysc();
    ZaznaczoneElementy.wyczysc();
    ZaznaczoneObrazy.wyczysc();
    IleZaznaczonych = 0;
    WybranyPunkt = WybranaPrzemiana = WybranyWspolczynnik = WybranyElement = WybranaStrefa = WybranyObraz = 0;
    for (int n = 1; n <= MaksPrzemian; ++n) UkryjEtykietyPrzemiany(n);
}

// Slot 0 is never a point, so 0 can mean not found. For names A, B, A a search for A gives 1 here
// and 3 from OstatniPunktONazwie; the mixing recompute takes its sources from this one.
int PierwszyPunktONazwie(QStringView nazwa)
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa == nazwa) return i;
    return 0;
}

int OstatniPunktONazwie(QStringView nazwa)
{
    for (int i = std::min(IlePunktow, MaksPunktow); i >= 1; --i)
        if (Wykres.Punkty[i].Nazwa == nazwa) return i;
    return 0;
}

QString ObetnijBiale(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a).unicode() <= u' ') ++a;
    while (b > a && s.at(b - 1).unicode() <= u' ') --b;
    // For "  a b " the bounds are a = 2 and b = 5, giving "a b" with the inner blank kept. Text of
    // blanks only ends with a = b and gives an empty string.
    return s.mid(a, b - a);
}

// Only A to Z are folded, by adding 32, so accented capitals such as Ł stay different from their
// small forms. The length test comes first because the loop indexes b by the length of a.
bool RowneBezWielkosciLiter(QStringView a, QStringView b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t ca = a.at(i).unicode(), cb = b.at(i).unicode();
        if (ca >= u'A' && ca <= u'Z') ca = char16_t(ca + 32);
        if (cb >= u'A' && cb <= u'Z') cb = char16_t(cb + 32);
        if (ca != cb) return false;
    }
    return true;
}
