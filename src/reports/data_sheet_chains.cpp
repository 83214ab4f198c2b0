// The data sheet's chains and sources: which system is loaded (the analysis
// diagram or a process chain of the chart), its season and variant, the chart
// points and processes found by name, and the source-type list of the coils
// and humidifiers with the input dialog's defaults and limits.
#include "reports/data_sheet.h"

#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace reports {

// Turns the diagram and chains held in We into one loaded chain inside TStanKarty, and keeps the
// input dialog's values in globals that outlive a single sheet. WczytajLancuchKarty is the way in:
// it clears the old chain, copies the blocks, then settles airflow, number and season, which the
// diagram drawing reads afterwards. ZbierzZrodlaKarty loads every system in turn to rebuild
// ZrodlaKarty, and has to run before PrzyjmijPolaKarty, because the dialog's choices are matched
// to that list by position alone.
QString NazwaSystemu;
double SprezNawiewu = 400;
double SprezWywiewu = 300;
double SprawnoscNawiewu = 65;
double SprawnoscWywiewu = 65;
std::array<TKartaUrz, kMaksZrodelKarty> ZrodlaKarty;
int IleZrodelKarty = 0;

void TStanKarty::UstawJednostki(bool si)
{
    SI = si;
    const char* const siJ[] = {"oC", "g/kg", "kg/m3", "kJ/kg", "Pa", "kW", "kg/h", "m3/h"};
    const char* const ipJ[] = {"F", "gr/lb", "lb/ft3", "Btu/lb", "in.Hg", "Btu/h", "lb/h", "CFM"};
    const char* const* j = si ? siJ : ipJ;
    // The targets must stay in the order of both text tables, since the loop pairs them by index.
    QString* cel[] = {&JT, &JX, &JRo, &JH, &JP, &JQ, &JM, &JV};
    for (int i = 0; i < 8; ++i) *cel[i] = QString::fromLatin1(j[i]);
}

// Resets only what belongs to one chain. The language, units, section counter, running sums and
// summary survive, so several systems can be loaded one after another into the same sheet.
void TStanKarty::WyczyscLancuch()
{
    Nazwy.fill(QString());
    Rodzaje.fill(-1);
    IleBlokow = 0;
    Przeplyw = 0;
    NumerLancucha = 0;
    Sezon = -1;
    OstatnioAnalizowany = false;
}

QString TekstKarty(const TStanKarty& s, const TParaKarty& p)
{
    return QString::fromLatin1(s.Polski ? p.pl : p.en);
}

namespace {

QString Przyrostek(const TStanKarty& s, const QString& nazwa)
{
    // Calling an empty std::function throws, so a caller that supplied no suffix routine gets an
    // empty suffix instead.
    return s.We.Przyrostek ? s.We.Przyrostek(nazwa) : QString();
}

// "|" + name1 + "|" + name2 ... of the names, upper-cased, leaving out kind 10 when asked.
QString Zlaczenie(const TBlokiKarty& b, bool bezPodpowiedzi)
{
    // The separator before each name keeps different splits apart: "AB", "C" gives "|AB|C" while
    // "A", "BC" gives "|A|BC".
    QString w;
    for (int i = 0; i < b.Nazwy.size(); ++i) {
        if (bezPodpowiedzi && i < int(b.Rodzaje.size()) && b.Rodzaje[size_t(i)] == 10) continue;
        w += QLatin1Char('|') + ObetnijBiale(b.Nazwy[i]);
    }
    return w.toUpper();
}

// Blocks beyond the 27th are dropped so that the fixed arrays hold, and a name without a matching
// kind gets -1.
void Zaladuj(TStanKarty& s, const TBlokiKarty& b)
{
    s.IleBlokow = std::min<int>(int(b.Nazwy.size()), kMaksBlokowKarty);
    for (int i = 0; i < s.IleBlokow; ++i) {
        s.Nazwy[size_t(i)] = ObetnijBiale(b.Nazwy[i]);
        s.Rodzaje[size_t(i)] = i < int(b.Rodzaje.size()) ? b.Rodzaje[size_t(i)] : -1;
    }
}

}  // namespace

void WczytajLancuchKarty(TStanKarty& s, int a)
{
    s.WyczyscLancuch();
    if (a < 0) {
        Zaladuj(s, s.We.Schemat);
        s.Przeplyw = s.We.Schemat.Przeplyw;
        s.NumerLancucha = 1;
        s.OstatnioAnalizowany = true;
        s.Sezon = s.We.SezonOstatniejAnalizy;
        return;
    }
    // An index past the last chain leaves the cleared state, with no blocks and chain number 0.
    if (a >= int(s.We.Lancuchy.size())) return;
    const TBlokiKarty& l = s.We.Lancuchy[size_t(a)];
    Zaladuj(s, l);
    s.Przeplyw = l.Przeplyw > 0 ? l.Przeplyw : s.We.Schemat.Przeplyw;
    s.NumerLancucha = a + 1;
    s.Sezon = SezonLancucha(s, a);
    // On a variant sheet the season stored with the chain's analysis replaces the one derived from
    // names, because SezonLancucha gives suffixed and plain chains opposite seasons while variants
    // share one.
    if (s.Wariantowa) {
        const int k = AnalizaLancucha(s, a);
        if (k >= 0) s.Sezon = s.We.Analizy[size_t(k)].Sezon;
    }
    // A chain counts as the last analysed one when its names equal the diagram's in the same
    // order, ignoring case. Suggested reheat coils are left out of the diagram's side only, so a
    // diagram that gained one still matches its chain.
    s.OstatnioAnalizowany = Zlaczenie(l, false) == Zlaczenie(s.We.Schemat, true);
}

// A single chain takes the last analysis' season. With several, an underscore in the first block's
// name marks the chains of that season and the rest get the opposite one: after a summer analysis
// (1), a chain starting "OA_2" gets 1 and one starting "OA" gets 1 - 1 = 0. Without an underscored
// chain there is nothing to tell them apart, so the result is -1.
int SezonLancucha(const TStanKarty& s, int a)
{
    const int ost = s.We.SezonOstatniejAnalizy;
    const auto& l = s.We.Lancuchy;
    if (l.size() <= 1) return ost;
    if (ost < 0) return -1;
    auto drugi = [](const TBlokiKarty& b) { return !b.Nazwy.isEmpty() && b.Nazwy.front().contains(QLatin1Char('_')); };
    if (std::none_of(l.begin(), l.end(), drugi)) return -1;
    if (a < 0 || a >= int(l.size())) return -1;
    return drugi(l[size_t(a)]) ? ost : 1 - ost;
}

QString NazwaSezonu(const TStanKarty& s, int sezon)
{
    if (sezon == 1) return TekstKarty(s, {"LATO", "SUMMER"});
    if (sezon == 0) return TekstKarty(s, {"ZIMA", "WINTER"});
    return {};
}

// The first block name that yields a suffix decides for the whole chain. A chain with no suffix at
// all still matches an analysis stored with an empty one.
int AnalizaLancucha(const TStanKarty& s, int a)
{
    if (a < 0 || a >= int(s.We.Lancuchy.size())) return -1;
    QString przyrostek;
    for (const QString& n : s.We.Lancuchy[size_t(a)].Nazwy) {
        przyrostek = Przyrostek(s, ObetnijBiale(n));
        if (!przyrostek.isEmpty()) break;
    }
    for (size_t k = 0; k < s.We.Analizy.size(); ++k)
        if (s.We.Analizy[k].Przyrostek == przyrostek) return int(k);
    return -1;
}

QString NazwaWariantu(const TStanKarty& s, int a)
{
    const int k = AnalizaLancucha(s, a);
    if (k >= 0 && !s.We.Analizy[size_t(k)].Nazwa.isEmpty()) return s.We.Analizy[size_t(k)].Nazwa;
    return TekstKarty(s, {"Wariant ", "Variant "}) + QString::number(a + 1);
}

int IndeksPunktuONazwie(const QString& nazwa)
{
    const QString szukana = ObetnijBiale(nazwa);
    int w = 0;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (ObetnijBiale(Wykres.Punkty[i].Nazwa.str()).compare(szukana, Qt::CaseInsensitive) == 0) w = i;
    return w;
}

int PrzemianaKonczacaSieW(const QString& nazwaPunktu)
{
    const QString szukana = ObetnijBiale(nazwaPunktu);
    int w = 0;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        if (p.Rysuj && ObetnijBiale(p.Punkt2.str()).compare(szukana, Qt::CaseInsensitive) == 0) w = i;
    }
    return w;
}

// ---- source types ---------------------------------------------------------

void ZbierzZrodlaKarty(const TStanKarty& stan)
{
    // The old list is copied first because the dialog's choices are carried over from it after the
    // global has been overwritten.
    const std::array<TKartaUrz, kMaksZrodelKarty> stare = ZrodlaKarty;
    const int ileStarych = std::clamp(IleZrodelKarty, 0, kMaksZrodelKarty);
    std::vector<TKartaUrz> nowe;
    // Loading a chain overwrites the chain fields, so the walk uses its own copy and the caller's
    // loaded chain stays as it was.
    TStanKarty s = stan;
    auto zbierz = [&]() {
        for (int i = 0; i < s.IleBlokow; ++i) {
            const int typ = s.Rodzaje[size_t(i)];
            const QString nazwa = ObetnijBiale(s.Nazwy[size_t(i)]);
            if (typ < 3 || typ > 5 || nazwa.isEmpty() || nowe.size() >= size_t(kMaksZrodelKarty)) continue;
            // A name is listed once even if it recurs with another kind. The diagram is collected
            // before the chains, so its entry is the one that stays.
            if (std::any_of(nowe.begin(), nowe.end(),
                            [&](const TKartaUrz& k) { return k.Naz.compare(nazwa, Qt::CaseInsensitive) == 0; }))
                continue;
            // New entries start at option 0 with a factor of 2.5 for cooling and 3.0 otherwise; an
            // old entry of the same name and kind then overrides both.
            TKartaUrz k{nazwa, typ, 0, typ == 3 ? 2.5 : 3.0};
            for (int j = 0; j < ileStarych; ++j)
                if (stare[size_t(j)].Typ == typ && stare[size_t(j)].Naz.compare(nazwa, Qt::CaseInsensitive) == 0) {
                    k.Wyb = stare[size_t(j)].Wyb;
                    k.Wsp = stare[size_t(j)].Wsp;
                }
            nowe.push_back(k);
        }
    };
    WczytajLancuchKarty(s, -1);
    zbierz();
    for (int a = 0; a < int(s.We.Lancuchy.size()); ++a) {
        WczytajLancuchKarty(s, a);
        zbierz();
    }
    ZrodlaKarty.fill(TKartaUrz{});
    std::copy(nowe.begin(), nowe.end(), ZrodlaKarty.begin());
    IleZrodelKarty = int(nowe.size());
}

double NajnizszaTemperaturaPunktow()
{
    if (IlePunktow < 1) return 0;
    // The search starts from the first point and not from 0, which would win whenever all
    // temperatures are above zero.
    double t = Wykres.Punkty[1].T;
    for (int i = 2; i <= IlePunktow && i <= MaksPunktow; ++i) t = std::min(t, Wykres.Punkty[i].T);
    return t;
}

int IndeksZrodlaKarty(const QString& nazwa)
{
    const QString szukana = ObetnijBiale(nazwa);
    int w = -1;
    for (int i = 0; i < IleZrodelKarty && i < kMaksZrodelKarty; ++i)
        if (ZrodlaKarty[size_t(i)].Naz.compare(szukana, Qt::CaseInsensitive) == 0) w = i;
    return w;
}

// Inner blanks are removed as well, so "1 200.5" reaches the parser as "1200,5".
double LiczbaZPolaKarty(const QString& tekst, double domyslna)
{
    QString t = tekst.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return numtext::StrToFloatDef(t, domyslna);
}

namespace {

double Ogranicz(double v, double dol, double gora, double zamiastDol)
{
    // NaN fails every comparison and would pass both limits, so it is tested by name and treated
    // like a value that is too low.
    if (std::isnan(v) || v < dol) return zamiastDol;
    return v > gora ? gora : v;
}

}  // namespace

void PrzyjmijPolaKarty(const TPolaKarty& p, QString& projekt, QString& etap, QString& inwestor, QString& projektant)
{
    projekt = p.Projekt.trimmed();
    etap = p.Etap.trimmed();
    inwestor = p.Inwestor.trimmed();
    projektant = p.Projektant.trimmed();
    NazwaSystemu = p.Nazwa.trimmed();
    SprezNawiewu = Ogranicz(LiczbaZPolaKarty(p.SprezNawiewu, 400), 0, 5000, 0);
    SprezWywiewu = Ogranicz(LiczbaZPolaKarty(p.SprezWywiewu, 300), 0, 5000, 0);
    // Text that is no number gives 65, while a number outside the range is limited: "3" becomes 5
    // and "120" becomes 100.
    SprawnoscNawiewu = Ogranicz(LiczbaZPolaKarty(p.SprawnoscNawiewu, 65), 5, 100, 5);
    SprawnoscWywiewu = Ogranicz(LiczbaZPolaKarty(p.SprawnoscWywiewu, 65), 5, 100, 5);
    for (int i = 0; i < IleZrodelKarty && i < kMaksZrodelKarty; ++i) {
        TKartaUrz& k = ZrodlaKarty[size_t(i)];
        if (size_t(i) < p.Wybory.size() && p.Wybory[size_t(i)] >= 0) k.Wyb = p.Wybory[size_t(i)];
        // The current factor serves as the default, so an unreadable field keeps it. Humidifiers
        // have no factor field and are passed over.
        if ((k.Typ == 3 || k.Typ == 4) && size_t(i) < p.Wsp.size())
            k.Wsp = Ogranicz(LiczbaZPolaKarty(p.Wsp[size_t(i)], k.Wsp), 1, 12, 1);
    }
}

}  // namespace reports
