// The process table as the interpreter edits it. A process whose name is its
// ends label ("P1-P2") is named by its ends and takes a new name when an end
// changes, with the points anchored to it and the airflow link following; the
// process kind lives on the end point, so a new end without a kind takes the
// old end's kind.
#include "assistant_commands/process_table_commands.h"

#include "assistant/chart_services.h"
#include "assistant/request_text.h"
#include "assistant_commands/command_units.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/point_edit_commands.h"
#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <algorithm>

namespace assistant {

namespace {

using numtext::FixedStr;
using numtext::RoundHalfEven;

QString Cudzyslow(const QString& s) { return u'"' + s + u'"'; }
bool Rowne(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// The count is clamped to the table's capacity, so loops that run from 1 to this value stay within
// the slots whatever the global holds.
int IlePrzemianTabeli() { return std::clamp(IlePrzemian, 0, MaksPrzemian); }
bool OPrzemianie(const RozbiorPolecenia& r) { return r.ma(fPrzemiana) || r.ma(fPrzemiany); }

// The table number the first bare number names (halves to even), 0 when none.
int PoNumerze(const RozbiorPolecenia& r)
{
    if (r.Liczby.isEmpty()) return 0;
    const double n = RoundHalfEven(r.Liczby.first());
    // The range is tested on the double before the cast, because converting a huge value to int is
    // undefined. 2.5 rounds to 2 and 3.5 to 4.
    return n >= 1 && n <= IlePrzemianTabeli() ? static_cast<int>(n) : 0;
}

// Direction and letter case do not matter: P1 P2 also finds a process drawn from p2 to p1. If
// several processes join the same two points, the lowest table number wins.
int PoKoncach(const QString& a, const QString& b)
{
    for (int i = 1; i <= IlePrzemianTabeli(); ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        if ((Rowne(p.Punkt1.view(), a) && Rowne(p.Punkt2.view(), b))
            || (Rowne(p.Punkt1.view(), b) && Rowne(p.Punkt2.view(), a)))
            return i;
    }
    return 0;
}

int PoNazwie(const RozbiorPolecenia& r)
{
    // Words are tried in the order they were typed, and the first that names a process decides; 0
    // means none did.
    for (const QString& s : r.Slowa)
        if (const int k = ZnajdzPrzemianePoNazwie(s)) return k;
    return 0;
}

QString EtykietaKoncow(const TPrzemianaWykresu& p) { return p.Punkt1.str() + u'-' + p.Punkt2.str(); }

// A process named by its ends follows them.
void NazwaAutomatyczna(int k, const QString& staraNazwa, const QString& staraEtykieta)
{
    // Both old texts must be copied before an end is changed, since the comparison shows whether
    // the name was automatic. After moving the second end to P5, "P1-P2" becomes "P1-P5", while a
    // name such as NAWIEW stays.
    if (staraNazwa != staraEtykieta) return;
    NazwijPrzemiane(k, EtykietaKoncow(Wykres.Przemiany[k]));
}

// The end point `stary` gives way to point `nowy`: the kind moves with the end.
void RodzajKonca(const QString& stary, int nowy)
{
    // Call this before the process gets its new end, while its old end name can still be read. A
    // kind already set on the new point is kept, and the old point keeps its own, as other
    // processes may end there.
    const int s = ZnajdzPunktPoNazwie(stary);
    if (s == 0 || nowy == 0) return;
    if (Wykres.Punkty[nowy].KodPrzemiany.str().trimmed().isEmpty())
        Wykres.Punkty[nowy].KodPrzemiany = Wykres.Punkty[s].KodPrzemiany.str();
}

// The kind codes the line names, the named points' own words taken out.
QString KodyBezPunktow(const RozbiorPolecenia& r, const QStringList& punkty)
{
    // The text is padded with spaces so that only whole words match: removing P1 leaves P10 alone.
    // Without the removal, a point whose name looks like a kind word would select processes by
    // that kind.
    QString s = u' ' + UproscTekst(r.Linia) + u' ';
    for (const QString& p : punkty) {
        const QString f = UproscTekst(p);
        s.replace(u' ' + f + u' ', QStringLiteral(" "));
        // A name with an underscore is also removed in its spaced form, so p_3 is taken out when
        // it stands in the text as "p 3".
        s.replace(u' ' + QString(f).replace(u'_', u' ') + u' ', QStringLiteral(" "));
    }
    return KodyRodzajowZeSlow(s);
}

bool RodzajPasuje(int k, const QString& kody)
{
    const QString kod = PodajKodPrzemiany(k);
    // Codes in the list end with '|', and including it keeps a code that is merely the beginning
    // of a longer one from matching. A process without a kind never matches.
    return !kod.isEmpty() && kody.contains(kod + u'|');
}

QString Przeplyw(const RozbiorPolecenia& r, double v)
{
    // Flows are held in m³/h; the conversion to cfm is for the reply alone.
    return r.IP ? FixedStr(V2CFM(v), 0) + QStringLiteral(" cfm") : FixedStr(v, 0) + QStringLiteral(" m3/h");
}

// Called once the table has been edited, so the redraw shows the finished state.
void PoZmianie()
{
    WykresZmieniony = true;
    PrzerysujWykres();
}

}  // namespace

bool WarunekNumerCzyNazwa(const RozbiorPolecenia& r)
{
    if (!(r.ma(fUsun) || r.ma(fZmien) || r.ma(fPrzeplyw) || r.ma(fUkryj) || r.ma(fPokaz)) || !OPrzemianie(r)) return false;
    // A bare number was read as a point's name, yet it could equally be a table number. The words
    // for "number", "point" or "all", or a further number or point, settle the matter and no
    // question is needed.
    if (r.ma(fWszystko) || r.ma(fNumer) || r.ma(fPunkt) || r.NazwanePunkty.size() != 1 || !r.Liczby.isEmpty())
        return false;
    double n = 0;
    if (!OdczytajLiczbe(r.NazwanePunkty.first(), n)) return false;
    n = RoundHalfEven(n);
    // With a point called 3 the question arises only if the table has at least three processes;
    // with two, the number can only mean the point.
    return n >= 1 && n <= IlePrzemianTabeli();
}

bool WarunekEdycjaPrzemianyNr(const RozbiorPolecenia& r)
{
    // An end given as punkt1= or punkt2= is enough. An airflow alone counts only together with a
    // number to pick the process and fewer than two named points; a pair of points with an airflow
    // meets WarunekPrzeplywPrzemiany instead.
    return r.ma(fZmien) && OPrzemianie(r) && r.Nazwa.isEmpty()
           && (!r.Punkt1.isEmpty() || !r.Punkt2.isEmpty()
               || (r.V.podany && !r.Liczby.isEmpty() && r.NazwanePunkty.size() < 2));
}

bool WarunekKtoraPrzemiana(const RozbiorPolecenia& r)
{
    // Each exclusion is something another handler can act on, so this matches only when the line
    // says that a process should change but not what to change.
    return r.ma(fZmien) && OPrzemianie(r) && r.Nazwa.isEmpty() && !r.V.podany && r.Punkt1.isEmpty()
           && r.Punkt2.isEmpty() && r.NazwanePunkty.size() < 2 && !r.ma(fPrzeplyw) && !r.ma(fWszystko) && !r.ma(fUsun);
}

bool WarunekZaczepKoncaPrzemiany(const RozbiorPolecenia& r)
{
    // Two points with no airflow, name or number are read as old end and new end. With an airflow,
    // the same two points would identify the process instead.
    return r.ma(fZmien) && OPrzemianie(r) && r.NazwanePunkty.size() >= 2 && r.Nazwa.isEmpty() && !r.V.podany
           && !r.ma(fPrzeplyw) && r.Liczby.isEmpty() && !r.ma(fUsun);
}

bool WarunekPrzeplywPrzemiany(const RozbiorPolecenia& r)
{
    // A named colour makes the line the process colour family's ("kolor
    // przemiany czerwony wszystkie"), which comes later in the order.
    return (OPrzemianie(r) || r.ma(fPrzeplyw)) && !r.ma(fUsun) && r.Nazwa.isEmpty()
           && (r.ma(fZmien) || r.ma(fWszystko) || r.ma(fPrzeplyw)) && !(r.ma(fKolor) && r.ma(fKolorNazwany));
}

bool WarunekUsunPrzemiane(const RozbiorPolecenia& r)
{
    // Unrecognised words are let in because they may be a process name; the handler looks them up
    // and replies if nothing fits. Lines that mention a point or "all" are left out.
    return r.ma(fUsun) && OPrzemianie(r) && !r.ma(fPunkt) && !r.ma(fWszystko)
           && (r.NazwanePunkty.size() >= 2 || !r.Liczby.isEmpty() || !r.NierozpoznaneSlowa.trimmed().isEmpty());
}

bool PolecenieNumerCzyNazwa(RozbiorPolecenia& r, bool)
{
    // Relies on WarunekNumerCzyNazwa having matched: the list then holds exactly one entry, and it
    // reads as a number. Nothing on the chart changes here.
    const QString p = r.NazwanePunkty.first();
    double n = 0;
    OdczytajLiczbe(p, n);
    const QString nr = QString::number(static_cast<int>(RoundHalfEven(n)));
    return OdpowiedzPara(
        QStringLiteral("Na wykresie jest PUNKT o nazwie ") + Cudzyslow(p) + QStringLiteral(" oraz PRZEMIANA nr ") + nr
            + QStringLiteral(" w tabeli. Doprecyzuj: dopisz slowo ") + Cudzyslow(QStringLiteral("numer"))
            + QStringLiteral(" (np. ") + Cudzyslow(QStringLiteral("usun przemiana numer ") + nr)
            + QStringLiteral(") dla przemiany z tabeli, albo napisz ") + Cudzyslow(QStringLiteral("... punkt ") + p)
            + QStringLiteral(" dla punktu."),
        QStringLiteral("The chart has BOTH a POINT named ") + Cudzyslow(p) + QStringLiteral(" and PROCESS #") + nr
            + QStringLiteral(" in the table. Please clarify: add the word ") + Cudzyslow(QStringLiteral("numer"))
            + QStringLiteral(" (e.g. ") + Cudzyslow(QStringLiteral("usun przemiana numer ") + nr)
            + QStringLiteral(") for the table process, or say ") + Cudzyslow(QStringLiteral("... punkt ") + p)
            + QStringLiteral(" for the point."));
}

bool PolecenieEdycjaPrzemianyNr(RozbiorPolecenia& r, bool)
{
    int k = PoNumerze(r);
    // Ends are tried only when no valid table number was given, and a name last. A number outside
    // the table counts as none, so the later ways still get their turn.
    if (k == 0 && r.NazwanePunkty.size() >= 2) k = PoKoncach(r.NazwanePunkty[0], r.NazwanePunkty[1]);
    if (k == 0) k = PoNazwie(r);
    if (k == 0)
        return OdpowiedzPara(
            QStringLiteral("Podaj przemiane numerem z tabeli, nazwa albo koncami (edytuj przemiane 2 / NAWIEW / P1 P2 ...)."),
            QStringLiteral("Give the process by its table number, name or ends (edytuj przemiane 2 / NAWIEW / P1 P2 ...)."));
    TPrzemianaWykresu& pr = Wykres.Przemiany[k];
    // Copies, not references: the assignments below overwrite the ends from which the label is
    // built.
    const QString staraNazwa = pr.Nazwa.str();
    const QString staraEtykieta = EtykietaKoncow(pr);
    QString zmiany;
    const auto brakPunktu = [](const QString& w) {
        return OdpowiedzPara(QStringLiteral("Nie ma punktu ") + Cudzyslow(w) + u'.',
                             QStringLiteral("Point ") + Cudzyslow(w) + QStringLiteral(" does not exist."));
    };
    if (!r.Punkt1.isEmpty()) {
        const int p = ZnajdzPunktPoNazwie(r.Punkt1);
        if (p == 0) return brakPunktu(r.Punkt1);
        // The point's own spelling is stored, not the typed one, so the label built from the ends
        // matches the chart.
        pr.Punkt1 = Wykres.Punkty[p].Nazwa.str();
        zmiany += QStringLiteral("punkt1=") + pr.Punkt1.str() + QStringLiteral("  ");
    }
    if (!r.Punkt2.isEmpty()) {
        const int p = ZnajdzPunktPoNazwie(r.Punkt2);
        if (p == 0) {
            if (!zmiany.isEmpty()) PoZmianie();  // the first end has changed already
            return brakPunktu(r.Punkt2);
        }
        RodzajKonca(pr.Punkt2.str(), p);
        pr.Punkt2 = Wykres.Punkty[p].Nazwa.str();
        zmiany += QStringLiteral("punkt2=") + pr.Punkt2.str() + QStringLiteral("  ");
    }
    if (r.V.podany) {
        pr.V = r.PrzeplywNowychPrzemian;
        zmiany += QStringLiteral("V=") + Przeplyw(r, pr.V);
    }
    // Done once after both ends are set, so that changing P1-P2 to P5 and P6 renames it straight
    // to P5-P6 with no step in between.
    NazwaAutomatyczna(k, staraNazwa, staraEtykieta);
    PoZmianie();
    const QString tekst = QString::number(k) + QStringLiteral(" (") + Wykres.Przemiany[k].Nazwa.str()
                          + QStringLiteral("): ") + zmiany.trimmed();
    return OdpowiedzPara(QStringLiteral("Zmieniono przemiane nr ") + tekst, QStringLiteral("Changed process no. ") + tekst);
}

bool PolecenieKtoraPrzemiana(RozbiorPolecenia& r, bool)
{
    // A valid number puts that process and its number into the example reply, ready to be retyped
    // with the missing part; otherwise the reply explains how to point at one.
    const int n = PoNumerze(r);
    if (n > 0) {
        const QString nr = QString::number(n);
        const QString nazwa = Wykres.Przemiany[n].Nazwa.str();
        return OdpowiedzPara(QStringLiteral("Przemiana nr ") + nr + QStringLiteral(" (") + nazwa
                                 + QStringLiteral("): podaj punkt1=<nazwa>, punkt2=<nazwa> i/lub v=<przeplyw>. Np.: "
                                                  "edytuj przemiane ")
                                 + nr + QStringLiteral(" punkt1=M6 v=2000."),
                             QStringLiteral("Process no. ") + nr + QStringLiteral(" (") + nazwa
                                 + QStringLiteral("): give punkt1=<name>, punkt2=<name> and/or v=<airflow>. E.g.: "
                                                  "edytuj przemiane ")
                                 + nr + QStringLiteral(" punkt1=M6 v=2000."));
    }
    return OdpowiedzPara(
        QStringLiteral("Ktora przemiane edytowac? Wskaz ja numerem z tabeli (edytuj przemiane 2) albo koncami (edytuj "
                       "przemiane P1 P2). Zmienic mozna: punkt1=, punkt2=, v= (albo caly koniec: zmien przemiana STARY "
                       "NOWY)."),
        QStringLiteral("Which process should I edit? Give its table number (edytuj przemiane 2) or its ends (edytuj "
                       "przemiane P1 P2). You can change: punkt1=, punkt2=, v= (or re-anchor: zmien przemiana OLD NEW)."));
}

bool PolecenieZaczepKoncaPrzemiany(RozbiorPolecenia& r, bool)
{
    // Order matters: the first point is the end to be replaced, the second its replacement. The
    // condition guarantees that both are there.
    const QString stary = r.NazwanePunkty[0];
    const QString nowy = r.NazwanePunkty[1];
    const QString kody = KodyBezPunktow(r, {stary, nowy});
    QList<int> kandydaci;
    for (int i = 1; i <= IlePrzemianTabeli(); ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        // A process qualifies with the old point at either end; a kind named in the line narrows
        // the choice further.
        if (!Rowne(p.Punkt1.view(), stary) && !Rowne(p.Punkt2.view(), stary)) continue;
        if (!kody.isEmpty() && !RodzajPasuje(i, kody)) continue;
        kandydaci << i;
    }
    if (kandydaci.isEmpty())
        return OdpowiedzPara(QStringLiteral("Nie znalazlem przemiany z punktem ") + stary + u'.',
                             QStringLiteral("No process with point ") + stary + QStringLiteral(" found."));
    // P2 ends P1-P2 and also starts P2-P3, so "zmien przemiana P2 P7" would fit both. Nothing is
    // changed until the kind leaves a single candidate.
    if (kandydaci.size() > 1)
        return OdpowiedzPara(QStringLiteral("Punkt ") + stary
                                 + QStringLiteral(" nalezy do kilku przemian - dodaj rodzaj, np.: zmien przemiana chlodzenie ")
                                 + stary + u' ' + nowy + u'.',
                             QStringLiteral("Point ") + stary
                                 + QStringLiteral(" belongs to several processes - add the kind, e.g.: zmien przemiana chlodzenie ")
                                 + stary + u' ' + nowy + u'.');
    const int p = ZnajdzPunktPoNazwie(nowy);
    if (p == 0)
        return OdpowiedzPara(QStringLiteral("Nie ma punktu ") + nowy + u'.',
                             QStringLiteral("Point ") + nowy + QStringLiteral(" does not exist."));
    const int k = kandydaci.first();
    TPrzemianaWykresu& pr = Wykres.Przemiany[k];
    const QString staraNazwa = pr.Nazwa.str();
    const QString staraEtykieta = EtykietaKoncow(pr);
    // One end is replaced, and the first is checked before the second. The else branch needs no
    // test, because a candidate has the old point at one of its ends. The kind is carried over
    // only there, as it lives on the end point.
    if (Rowne(pr.Punkt1.view(), stary)) {
        pr.Punkt1 = Wykres.Punkty[p].Nazwa.str();
    } else {
        RodzajKonca(pr.Punkt2.str(), p);
        pr.Punkt2 = Wykres.Punkty[p].Nazwa.str();
    }
    NazwaAutomatyczna(k, staraNazwa, staraEtykieta);
    PoZmianie();
    const QString tekst = staraNazwa + QStringLiteral(" -> ") + EtykietaKoncow(Wykres.Przemiany[k]);
    return OdpowiedzPara(QStringLiteral("Zmieniono przemiane: ") + tekst, QStringLiteral("Changed process: ") + tekst);
}

bool PoleceniePrzeplywPrzemiany(RozbiorPolecenia& r, bool MoznaLLM)
{
    if (!r.V.podany && r.Liczby.isEmpty()) {
        // Returning false leaves the line unhandled so that it can still go elsewhere; when that
        // is not allowed, the user gets the hint instead.
        if (MoznaLLM) return false;
        return OdpowiedzPara(QStringLiteral("Podaj przeplyw, np.: zmien przeplyw wszystkich przemian na 3000."),
                             QStringLiteral("Give the airflow, e.g.: change airflow of all processes to 3000."));
    }
    // A flow given as V is already in m³/h, while a bare number is still in the user's units and
    // is converted from cfm under IP.
    const double v = r.V.podany ? r.PrzeplywNowychPrzemian : (r.IP ? CFM2V(r.Liczby.first()) : r.Liczby.first());
    QStringList istniejace;
    // Only names of existing points are taken out before the search for kinds, so a kind word
    // mistaken for a point still counts as a kind.
    for (const QString& p : r.NazwanePunkty)
        if (ZnajdzPunktPoNazwie(p) > 0) istniejace << p;
    const QString kody = KodyBezPunktow(r, istniejace);
    const bool wszystkie = r.ma(fWszystko);
    const int pary = static_cast<int>(r.NazwanePunkty.size());
    QList<int> cele;
    for (int i = 1; i <= IlePrzemianTabeli(); ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        bool cel;
        // The first rule that applies decides: a named kind beats everything, even "all" or a pair
        // of ends. Next comes a table number, accepted only beside an explicit V, since otherwise
        // the number is the airflow itself. "All" or fewer than two points then selects every
        // process, and a pair selects those joining it in either direction.
        if (!kody.isEmpty())
            cel = RodzajPasuje(i, kody);
        else if (!wszystkie && pary < 2 && r.V.podany && PoNumerze(r) > 0)
            cel = i == PoNumerze(r);
        else if (wszystkie || pary < 2)
            cel = true;
        else
            cel = (Rowne(p.Punkt1.view(), r.NazwanePunkty[0]) && Rowne(p.Punkt2.view(), r.NazwanePunkty[1]))
                  || (Rowne(p.Punkt1.view(), r.NazwanePunkty[1]) && Rowne(p.Punkt2.view(), r.NazwanePunkty[0]));
        if (cel) cele << i;
    }
    if (cele.isEmpty())
        return OdpowiedzPara(QStringLiteral("Nie znalazlem pasujacej przemiany."),
                             QStringLiteral("No matching process found."));
    for (const int i : cele) Wykres.Przemiany[i].V = v;
    PoZmianie();
    const QString ile = QString::number(cele.size());
    return OdpowiedzPara(QStringLiteral("Ustawiono przeplyw ") + ile + QStringLiteral(" przemian(y) na ") + Przeplyw(r, v),
                         QStringLiteral("Airflow set for ") + ile + QStringLiteral(" process(es): ") + Przeplyw(r, v));
}

bool PolecenieUsunPrzemiane(RozbiorPolecenia& r, bool)
{
    int k = 0;
    // With two points named, a number is not used as a table number; the name and then the ends
    // decide.
    if (r.NazwanePunkty.size() < 2 && !r.Liczby.isEmpty()) k = PoNumerze(r);
    if (k == 0) k = PoNazwie(r);
    if (k == 0 && r.NazwanePunkty.size() >= 2) k = PoKoncach(r.NazwanePunkty[0], r.NazwanePunkty[1]);
    if (k == 0)
        return OdpowiedzPara(
            QStringLiteral("Nie znalazlem takiej przemiany - podaj jej numer z tabeli albo oba konce."),
            QStringLiteral("No such process - give its table number or both end points."));
    // Asked only once the process is known, so a mistyped command does not trigger the guard.
    if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
    // Copied now because the deletion clears the slot, and the reply still needs the name.
    const QString nazwa = Wykres.Przemiany[k].Nazwa.str();
    // The chart's own deletion moves colours and selection flags with their
    // processes, clears the freed slot and hides every flow label.
    WybranaPrzemiana = k;
    // Acts on the selection set just above, so that line has to come first.
    UsunWybranaPrzemiane();
    PoZmianie();
    return OdpowiedzPara(QStringLiteral("Usunieto przemiane ") + nazwa + QStringLiteral(" (punkty zostaly)."),
                         QStringLiteral("Deleted process ") + nazwa + QStringLiteral(" (its points were kept)."));
}

}  // namespace assistant
