// The visibility of points and processes. Points carry the hidden flag and
// processes the draw flag; the two are kept consistent here.
#include "assistant_commands/visibility.h"

#include "analysis/last_analysis.h"
#include "assistant/chart_services.h"
#include "assistant/language.h"
#include "chart/chart_document.h"

#include <algorithm>

namespace assistant {

namespace {

// Bounds the points that ZbierzUklad gathers, not the processes; the next constant bounds the
// systems that WybierzUkladSezonu tells apart.
constexpr int MaksPunktowUkladu = 50;
constexpr int MaksUkladow = 6;

bool Rowne(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// The global counts are clamped to the table limits, so that the loops from 1 up to these values
// stay within them whatever the counts hold.
int IlePrzemianTabeli() { return std::clamp(IlePrzemian, 0, MaksPrzemian); }
int IlePunktowTabeli() { return std::clamp(IlePunktow, 0, MaksPunktow); }
QString PE(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

// A name the analysis gives the system it draws when the plain names are taken.
bool CzyNazwaDrugiegoUkladu(const QString& nazwa)
{
    // "OA_2" passes, "OA_1" does not, and neither does "OA_10", whose last but one character is a
    // digit.
    const qsizetype n = nazwa.size();
    return n >= 2 && nazwa[n - 2] == u'_' && nazwa[n - 1] >= u'2' && nazwa[n - 1] <= u'9';
}

bool KoniecPrzemiany(int k, const QString& nazwa)
{
    // The number k is not checked here; callers pass 1..IlePrzemianTabeli(). Names are compared
    // without regard to case.
    const TPrzemianaWykresu& p = Wykres.Przemiany[k];
    return Rowne(p.Punkt1.view(), nazwa) || Rowne(p.Punkt2.view(), nazwa);
}

// The points of a system get the hidden flag, its processes follow.
void UstawUklad(const QList<int>& punkty, const QList<int>& przemiany, bool ukryj, int& n, int& m)
{
    // Points must go first: when showing, UstawWidocznoscPrzemiany draws a process only if both
    // its ends are already visible, so the reverse order would leave the processes of a hidden
    // system undrawn.
    for (const int i : punkty) {
        if (Wykres.Punkty[i].Ukryty != ukryj) ++n;
        Wykres.Punkty[i].Ukryty = ukryj;
    }
    for (const int k : przemiany) UstawWidocznoscPrzemiany(k, ukryj, m);
}

QString Pkt(int n, int m)
{
    return QString::number(n) + PE(" pkt, ", " pts, ") + QString::number(m) + PE(" przemian.", " processes.");
}

}  // namespace

bool CzyMoznaPokazacPrzemiane(int n)
{
    // The number is tested before the table is read. An end whose name finds no point counts as
    // missing, and the process then cannot be shown.
    if (n < 1 || n > IlePrzemianTabeli()) return false;
    const int a = ZnajdzPunktPoNazwie(Wykres.Przemiany[n].Punkt1.str());
    const int b = ZnajdzPunktPoNazwie(Wykres.Przemiany[n].Punkt2.str());
    return a > 0 && b > 0 && !Wykres.Punkty[a].Ukryty && !Wykres.Punkty[b].Ukryty;
}

void UstawWidocznoscPrzemiany(int n, bool ukryj, int& ile)
{
    if (n < 1 || n > IlePrzemianTabeli()) return;
    TPrzemianaWykresu& p = Wykres.Przemiany[n];
    if (ukryj) {
        // A process that is already hidden returns early, so ile counts real changes only and the
        // labels are hidden just on the transition.
        if (!p.Rysuj) return;
        p.Rysuj = false;
        UkryjEtykietyPrzemiany(n);
        ++ile;
    } else if (!p.Rysuj && CzyMoznaPokazacPrzemiane(n)) {
        // Reached only with both ends visible. Otherwise the request to show is passed over
        // silently and ile stays as it was.
        p.Rysuj = true;
        ++ile;
    }
}

void UstawWidocznoscPunktu(int i, bool ukryj, int& ilePunktow, int& ilePrzemian)
{
    if (i < 1 || i > IlePunktowTabeli()) return;
    if (Wykres.Punkty[i].Ukryty != ukryj) ++ilePunktow;
    // The flag has to be set before the loop below, because showing a process reads it. If P1 is
    // shown while P2 stays hidden, the process P1-P2 remains undrawn until P2 is shown too.
    Wykres.Punkty[i].Ukryty = ukryj;
    const QString nazwa = Wykres.Punkty[i].Nazwa.str();
    for (int k = 1; k <= IlePrzemianTabeli(); ++k)
        if (KoniecPrzemiany(k, nazwa)) UstawWidocznoscPrzemiany(k, ukryj, ilePrzemian);
}

void ZbierzUklad(int start, QList<int>& punkty, QList<int>& przemiany)
{
    // Both lists are emptied before the range test, so a start of 0, as from a failed name lookup,
    // gives an empty system instead of leaving old contents.
    punkty.clear();
    przemiany.clear();
    if (start < 1 || start > IlePunktowTabeli()) return;
    punkty << start;
    // The list of points doubles as the queue: points appended in the body lengthen it, and its
    // size is read again on each pass. With processes A-B and B-C, a start at A gives A, B, C.
    for (qsizetype q = 0; q < punkty.size(); ++q) {
        const QString nazwa = Wykres.Punkty[punkty[q]].Nazwa.str();
        for (int k = 1; k <= IlePrzemianTabeli(); ++k) {
            // Each process is taken once, from whichever of its ends is reached first; this also
            // keeps loops in the chart from being walked for ever.
            if (przemiany.contains(k) || !KoniecPrzemiany(k, nazwa)) continue;
            przemiany << k;
            const TPrzemianaWykresu& p = Wykres.Przemiany[k];
            const QString inny = Rowne(p.Punkt1.view(), nazwa) ? p.Punkt2.str() : p.Punkt1.str();
            const int j = ZnajdzPunktPoNazwie(inny);
            // A name that finds no point, a point already listed and a point beyond the limit are
            // not queued, but the process leading there stays in the list.
            if (j > 0 && !punkty.contains(j) && punkty.size() < MaksPunktowUkladu) punkty << j;
        }
    }
}

bool WybierzUkladSezonu(bool lato, QList<int>& punkty, QList<int>& przemiany, QString& komunikat)
{
    struct Uklad {
        QList<int> punkty, przemiany;
        bool drugi = false;
    };
    QList<Uklad> uklady;
    QList<int> zajete;
    for (int i = 1; i <= IlePunktowTabeli(); ++i) {
        // Points gathered into an earlier system are skipped, so each system is collected once,
        // from its lowest-numbered point.
        if (zajete.contains(i)) continue;
        const QString nazwa = Wykres.Punkty[i].Nazwa.str();
        bool wPrzemianie = false;
        for (int k = 1; k <= IlePrzemianTabeli() && !wPrzemianie; ++k) wPrzemianie = KoniecPrzemiany(k, nazwa);
        // A point without any process forms no system; counting it would spoil the test for
        // exactly two systems below.
        if (!wPrzemianie) continue;
        if (uklady.size() == MaksUkladow) break;  // a seventh system: stop looking
        Uklad u;
        ZbierzUklad(i, u.punkty, u.przemiany);
        // One suffixed name is enough to mark the whole system as the second, since the points it
        // shares no name clash with may keep plain names.
        for (const int p : u.punkty) u.drugi = u.drugi || CzyNazwaDrugiegoUkladu(Wykres.Punkty[p].Nazwa.str());
        zajete += u.punkty;
        uklady << u;
    }
    const analysis::TSezon sezon = analysis::SezonOstatniejAnalizy;
    const analysis::TSezon chciany = lato ? analysis::TSezon::Lato : analysis::TSezon::Zima;
    const auto wynik = [&](const Uklad& u) {
        punkty = u.punkty;
        przemiany = u.przemiany;
        return true;
    };
    if (uklady.isEmpty()) {
        komunikat = PE("Na wykresie nie ma przemian polaczonych w uklad.", "There are no connected processes on the chart.");
        return false;
    }
    if (uklady.size() == 1) {
        // With a single system the names do not help, and only the season of the last analysis can
        // tell whether it is the one asked for.
        if (sezon == analysis::TSezon::Brak) {
            komunikat = PE("Nie wiem, ktory uklad to lato, a ktory zima - uzyj: ukryj przemiany od <punkt>.",
                           "I cannot tell which system is summer and which is winter - use: hide processes from <point>.");
            return false;
        }
        if (sezon == chciany) return wynik(uklady.first());
        komunikat = PE("Na wykresie jest tylko jeden uklad i wyglada na uklad drugiego sezonu - nic do zrobienia.",
                       "There is only one system on the chart and it looks like the other season - nothing to do.");
        return false;
    }
    int drugi = -1, zwykly = -1, ileDrugich = 0, ileZwyklych = 0;
    for (int i = 0; i < uklady.size(); ++i) {
        if (uklady[i].drugi) {
            drugi = i;
            ++ileDrugich;
        } else {
            zwykly = i;
            ++ileZwyklych;
        }
    }
    // The choice needs exactly one suffixed system, one plain system and a known season. If the
    // last analysis was for summer and the chart holds OA and OA_2 systems, a request for summer
    // takes the OA_2 system and one for winter the OA system.
    if (ileDrugich != 1 || ileZwyklych != 1 || sezon == analysis::TSezon::Brak) {
        komunikat = PE("Nie potrafie jednoznacznie wskazac ukladu lata/zimy - uzyj: ukryj przemiany od <punkt> (np. od OA "
                       "albo OA_2).",
                       "I cannot unambiguously identify the summer/winter system - use: hide processes from <point> (e.g. "
                       "from OA or OA_2).");
        return false;
    }
    // The analysis drew the suffixed system last, for its season.
    return wynik(uklady[sezon == chciany ? drugi : zwykly]);
}

void UstawWidocznoscPunktowIPrzemian(bool ukryj, bool lato, bool zima, QString& odpowiedz, int nrPrzemiany,
                                     const QString& nazwaNieznaleziona, int ostatniIndeksNazwy,
                                     const QStringList& nazwy, int ileNazw, bool przemiany, bool punkty,
                                     bool wszystko)
{
    const QString P = ukryj ? PE("Ukryto ", "Hidden: ") : PE("Pokazano ", "Shown: ");
    int n = 0, m = 0;
    // The count is kept within the list, and value() gives an empty name for an index outside it.
    ileNazw = std::clamp(ileNazw, 0, static_cast<int>(nazwy.size()));
    const auto nazwa = [&](int i) { return nazwy.value(i); };

    // The season path needs exactly one of the two seasons. Points given by name take precedence
    // over it, unless the request is about processes or everything.
    if (lato != zima && !(!przemiany && !wszystko && ileNazw > 0)) {
        QList<int> pk, pr;
        // On failure the reply already holds the explanation and no flag has been touched.
        if (!WybierzUkladSezonu(lato, pk, pr, odpowiedz)) return;
        UstawUklad(pk, pr, ukryj, n, m);
        odpowiedz = P + (lato ? PE("uklad LATA: ", "the SUMMER system: ") : PE("uklad ZIMY: ", "the WINTER system: "))
                    + Pkt(n, m);
        return;
    }
    const auto wszystkiePrzemiany = [&] {
        for (int k = 1; k <= IlePrzemianTabeli(); ++k) UstawWidocznoscPrzemiany(k, ukryj, m);
        odpowiedz = P + PE("wszystkie przemiany (", "all processes (") + QString::number(m) + u')' + u'.';
    };
    if (przemiany && nrPrzemiany >= 1 && nrPrzemiany <= IlePrzemianTabeli()) {
        UstawWidocznoscPrzemiany(nrPrzemiany, ukryj, m);
        const TPrzemianaWykresu& p = Wykres.Przemiany[nrPrzemiany];
        odpowiedz = P + PE("przemiane nr ", "process #") + QString::number(nrPrzemiany) + QStringLiteral(" (")
                    + p.Punkt1.str() + u'-' + p.Punkt2.str() + QStringLiteral(").");
    } else if (wszystko) {
        if (!przemiany || punkty) {
            // All point flags are set before any process is handled, so that showing everything
            // finds the ends visible.
            for (int i = 1; i <= IlePunktowTabeli(); ++i) {
                if (Wykres.Punkty[i].Ukryty != ukryj) ++n;
                Wykres.Punkty[i].Ukryty = ukryj;
            }
            for (int k = 1; k <= IlePrzemianTabeli(); ++k) UstawWidocznoscPrzemiany(k, ukryj, m);
            odpowiedz = P + PE("wszystko: ", "everything: ") + Pkt(n, m);
        } else {
            wszystkiePrzemiany();
        }
    } else if (przemiany && ileNazw > 1) {
        int znalezione = 0;
        for (int k = 1; k <= IlePrzemianTabeli(); ++k) {
            const TPrzemianaWykresu& p = Wykres.Przemiany[k];
            // The ends are accepted in either order, so "P2 P1" finds the process P1-P2.
            if ((Rowne(p.Punkt1.view(), nazwa(0)) && Rowne(p.Punkt2.view(), nazwa(1)))
                || (Rowne(p.Punkt1.view(), nazwa(1)) && Rowne(p.Punkt2.view(), nazwa(0)))) {
                UstawWidocznoscPrzemiany(k, ukryj, m);
                // Counts matches rather than changes; a process that is already hidden is
                // therefore not reported as missing.
                ++znalezione;
            }
        }
        if (znalezione == 0)
            odpowiedz = PE("Nie znalazlem przemiany miedzy ", "No process found between ") + nazwa(0) + PE(" i ", " and ")
                        + nazwa(1) + u'.';
        else
            odpowiedz = P + PE("przemiane ", "the process ") + nazwa(0) + u'-' + nazwa(1) + u'.';
    } else if (przemiany && ileNazw == 1) {
        QList<int> pk, pr;
        // The whole connected system is taken, in both directions from the point and not only
        // downstream. An unknown name gives empty lists and a reply with zero counts.
        ZbierzUklad(ZnajdzPunktPoNazwie(nazwa(0)), pk, pr);
        UstawUklad(pk, pr, ukryj, n, m);
        odpowiedz = P + PE("lancuch od punktu ", "the chain from point ") + nazwa(0) + QStringLiteral(": ") + Pkt(n, m);
    } else if (ileNazw == 0) {
        if (przemiany)
            wszystkiePrzemiany();
        else if (!nazwaNieznaleziona.isEmpty())
            odpowiedz = PE("Nie znalazlem punktu o nazwie ", "No point named ") + nazwaNieznaleziona + u'.';
        else
            odpowiedz = PE("Podaj, co ukryc/pokazac, np.: ukryj punkt P1 / ukryj przemiany lata / pokaz wszystko.",
                           "Tell me what to hide/show, e.g.: hide point P1 / hide summer processes / show everything.");
    } else {
        // At least one name is present here. With a highest index of 2 and two names given, the
        // loop stops at index 1.
        const int ostatni = std::min(ileNazw - 1, ostatniIndeksNazwy);
        for (int i = 0; i <= ostatni; ++i) UstawWidocznoscPunktu(ZnajdzPunktPoNazwie(nazwa(i)), ukryj, n, m);
        odpowiedz = P + QString::number(n) + PE(" pkt (wraz z ich przemianami: ", " pts (incl. their processes: ")
                    + QString::number(m) + QStringLiteral(").");
    }
}

}  // namespace assistant
