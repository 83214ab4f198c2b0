// Point change, rename and anchoring. Names compare without regard to case;
// a typed name (nazwa=) is read as the chart writes names: "_" as a blank,
// upper case. The anchor itself is followed by the chart engine; here it is
// only set and the point placed on its line once.
#include "assistant_commands/point_edit_commands.h"

#include "assistant/chart_services.h"
#include "assistant/request_text.h"
#include "assistant_commands/command_units.h"
#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace assistant {

namespace {

using numtext::FloatToStrFixed;

// Applies chat edits to points and processes already on the chart: renaming, changing a state,
// anchoring and detaching. Handlers look up an entry by name, work on its record in the shared
// Wykres arrays, mark the chart as changed, redraw and reply. Points, processes, slope lines and
// mixing records refer to each other by name, so a rename must rewrite each reference that still
// holds the old text. Whenever T or X is written, PrzeliczPunkt has to run before the derived
// values are read. A point anchored here follows either a process or a slope line, and setting one
// clears the other.
QString Cudzyslow(const QString& s) { return u'"' + s + u'"'; }

bool Rowne(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// "p_5" becomes "P 5".
QString NazwaWykresu(const QString& wpisana) { return QString(wpisana).replace(u'_', u' ').toUpper(); }

bool NieZnamPunktu()
{
    return OdpowiedzPara(QStringLiteral("Nie znam takiego punktu."), QStringLiteral("I do not know that point."));
}

// Tells a pure rename from a rename with new values; a bare number without a key does not count.
bool JestParametrStanu(const RozbiorPolecenia& r)
{
    return r.T.podany || r.RH.podany || r.X.podany || r.H.podany || r.Wbt.podany || r.Dpt.podany;
}

// With two named points the process is sought by its ends only, in either direction. Otherwise
// each word is tried as an old name, and a table number is the last resort.
bool NowaNazwaPrzemiany(const RozbiorPolecenia& r, const QString& nowa)
{
    int k = 0;
    if (r.NazwanePunkty.size() >= 2) {
        // Bounded by both the count and the array size; the first match ends the loop.
        for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian && k == 0; ++i) {
            const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
            const QString& a = r.NazwanePunkty[0];
            const QString& b = r.NazwanePunkty[1];
            if ((Rowne(pr.Punkt1.view(), a) && Rowne(pr.Punkt2.view(), b))
                || (Rowne(pr.Punkt1.view(), b) && Rowne(pr.Punkt2.view(), a)))
                k = i;
        }
    } else {
        for (const QString& slowo : r.Slowa)
            if ((k = ZnajdzPrzemianePoNazwie(slowo)) > 0) break;
        if (k == 0 && !r.Liczby.isEmpty()) {
            // Rounded to the nearest row, so 2.6 means process 3; a number outside 1..IlePrzemian
            // leaves k at 0 and leads to the hint.
            const double nr = std::round(r.Liczby.first());
            if (nr >= 1 && nr <= IlePrzemian) k = static_cast<int>(nr);
        }
    }
    if (k == 0)
        return OdpowiedzPara(
            QStringLiteral("Nie znalazlem przemiany - wskaz ja stara nazwa, numerem z tabeli albo koncami (zmien przemiana P1 P2 nazwa=...)."),
            QStringLiteral("Process not found - give its old name, its table number or both ends (zmien przemiana P1 P2 nazwa=...)."));
    // Copied before the rename overwrites it, because the reply quotes both names.
    const QString stara = Wykres.Przemiany[k].Nazwa.str();
    NazwijPrzemiane(k, nowa);
    WykresZmieniony = true;
    PrzerysujWykres();
    // Read back from the record, so the reply shows the name as stored, not as typed.
    const QString nowaZapisana = Wykres.Przemiany[k].Nazwa.str();
    return OdpowiedzPara(QStringLiteral("Zmieniono nazwe przemiany ") + Cudzyslow(stara) + QStringLiteral(" na ")
                             + Cudzyslow(nowaZapisana) + u'.',
                         QStringLiteral("Process ") + Cudzyslow(stara) + QStringLiteral(" renamed to ")
                             + Cudzyslow(nowaZapisana) + u'.');
}

// Renames point p to `nowa` with every reference to it: process ends (an
// automatic "A-B" process name formed again), slope-line anchors and the
// names of the mixing records. False after a refusal, which has replied.
bool NazwijPunkt(int p, const QString& nowa)
{
    // Duplicates are sought using the short stored form of the name, since that is what the chart
    // will hold.
    const TShortString<10> nowaKrotka(nowa);
    // Point p itself is skipped, so a change of case only, or the same name again, is accepted.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (i != p && Rowne(Wykres.Punkty[i].Nazwa.view(), nowaKrotka.view())) {
            OdpowiedzPara(QStringLiteral("Punkt o nazwie ") + Cudzyslow(nowa) + QStringLiteral(" juz istnieje."),
                          QStringLiteral("Point named ") + Cudzyslow(nowa) + QStringLiteral(" already exists."));
            return false;
        }
    const QString stara = Wykres.Punkty[p].Nazwa.str();
    Wykres.Punkty[p].Nazwa = nowa;
    // References get the stored form, not the typed one, so that later lookups by name still
    // match.
    const QString nowaZapisana = Wykres.Punkty[p].Nazwa.str();

    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        const bool pierwszy = Rowne(pr.Punkt1.view(), stara);
        const bool drugi = Rowne(pr.Punkt2.view(), stara);
        if (!pierwszy && !drugi) continue;
        // Formed before the ends change, to recognise a name that was never customised. Renaming
        // P1 to P5 turns "P1-P2" into "P5-P2", while a process with a name of its own keeps it.
        // NazwijPrzemiane does the renaming so that anchored points follow.
        const QString automatyczna = pr.Punkt1.str() + u'-' + pr.Punkt2.str();
        if (pierwszy) pr.Punkt1 = nowaZapisana;
        if (drugi) pr.Punkt2 = nowaZapisana;
        if (Rowne(pr.Nazwa.view(), automatyczna)) NazwijPrzemiane(i, pr.Punkt1.str() + u'-' + pr.Punkt2.str());
    }
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i)
        if (Rowne(Wykres.Wspolczynniki[i].PunktPrzeciecia.view(), stara)) Wykres.Wspolczynniki[i].PunktPrzeciecia = nowaZapisana;
    for (int i = 1; i <= IleMieszan && i <= MaksMieszan; ++i) {
        TMieszanie& m = Mieszania[i];
        // The result point and both inputs can each hold the old name, so all three are checked.
        // These records live in Mieszania, outside Wykres.
        for (TShortString<20>* n : {&m.PunktWynikowy, &m.Punkt1, &m.Punkt2})
            if (Rowne(n->view(), stara)) *n = nowaZapisana;
    }
    // The redraw is left to the caller, which may still change the state.
    WykresZmieniony = true;
    return true;
}

// The state change of point p; false after a refusal or the declined hint
// (then `obsluzone` is false and nothing was said).
bool ZmienStan(RozbiorPolecenia& r, int p, bool MoznaLLM, bool& obsluzone)
{
    obsluzone = true;
    TPunktWykresu& P = Wykres.Punkty[p];
    const double pb = CisnienieBarometryczne;
    bool tPodane = r.T.podany;
    double tWpisane = r.T.wartosc;
    if (!JestParametrStanu(r)) {
        if (r.Liczby.isEmpty()) {
            // Nothing to change was found, and the model may still understand the line: report it
            // as not handled and stay silent.
            if (MoznaLLM) {
                obsluzone = false;
                return false;
            }
            OdpowiedzPara(
                QStringLiteral("Podaj, co zmienic w punkcie: nazwa=, t=, rh=, x=, h=, wbt= (mokry termometr), dpt= (punkt "
                               "rosy) - reszte przelicze. Np.: zmien P2 t=40 rh=60."),
                QStringLiteral("Tell me what to change: nazwa=, t=, rh=, x=, h=, wbt= (wet bulb), dpt= (dew point) - I "
                               "compute the rest. E.g.: change P2 t=104 rh=60."));
            return false;
        }
        // A number without a key is read as the new temperature, in the user's units.
        tPodane = true;
        tWpisane = r.Liczby.first();
    }
    // The work is done on copies, so a refusal further down leaves the point's state untouched. A
    // quantity not given keeps its present value.
    double t = P.T, x = P.X;
    // The order decides between conflicting inputs: dpt replaces x, wbt replaces both, and rh
    // replaces all three. The new t comes first because the wet bulb, rh and h steps use it.
    if (tPodane) t = TemperaturaPolecenia(r, tWpisane);
    if (r.X.podany) x = WilgocPolecenia(r, r.X.wartosc);
    // Air holds at its dew point exactly the moisture that saturates it there, so x does not
    // depend on t.
    if (r.Dpt.podany) x = XNasycenia(TemperaturaPolecenia(r, r.Dpt.wartosc));
    if (r.Wbt.podany) {
        const double cel = TemperaturaPolecenia(r, r.Wbt.wartosc);
        // The wet bulb temperature is inverted by search: x grows from dry air in steps of 0.02
        // g/kg until the target is reached or x gets to 0.2 kg/kg. A target at or below the wet
        // bulb of dry air leaves x at 0.
        x = 0;
        while (x < 0.2 && temp_mokra(x, t, pb) < cel) x += 0.00002;
    }
    if (r.RH.podany) {
        // The negated form also refuses NaN.
        if (!(r.RH.wartosc > 0 && r.RH.wartosc <= 100)) {
            OdpowiedzPara(QStringLiteral("Wilgotnosc wzgledna musi byc w zakresie 0-100%."),
                          QStringLiteral("Relative humidity must be within 0-100%."));
            return false;
        }
        x = wilgoc_x(r.RH.wartosc / 100, cisnienie_nasycenia(t), pb);
    } else if (r.H.podany) {
        // Looked at only when rh is absent. With t but no x given, t is held and x solved;
        // otherwise x is held and t solved. For h=50 and a point at x=0.008, h alone gives t of
        // about 29.4 °C, while t=20 with h=50 gives x = 29.9 / 2537.8 = 0.0118.
        const double h = EntalpiaPolecenia(r, r.H.wartosc);
        if (tPodane && !r.X.podany) x = wilgoc_z_entalpii(h, t);
        else t = temperatura_z_entalpii(h, x);
    }
    // Checked after the h step, which may have computed t itself; NaN fails the comparison and is
    // refused as well.
    if (!(t >= -80 && t <= 250)) {
        OdpowiedzPara(QStringLiteral("Temperatura poza zakresem programu."), QStringLiteral("Temperature out of program range."));
        return false;
    }
    // An enthalpy too low for the temperature gives a negative x, for example h=10 at t=20; it
    // becomes dry air.
    if (x < 0) x = 0;
    // The 0.1% margin lets rh=100 through despite rounding.
    if (!(RHStanu(t, x) <= 1.001)) {
        OdpowiedzPara(QStringLiteral("Taki stan lezalby POWYZEJ krzywej nasycenia (rh>100%)."),
                      QStringLiteral("That state would lie ABOVE the saturation curve (rh>100%)."));
        return false;
    }
    // First write to the point: all refusals are behind. PrzeliczPunkt must follow before RH is
    // read for the reply.
    P.T = t;
    P.X = x;
    PrzeliczPunkt(p);
    WykresZmieniony = true;

    const QString rh = FloatToStrFixed(100 * P.RH, 7, 1);
    // The ratio kg/kg equals lb/lb, and a pound has 7000 grains: x=0.008 is shown as 56 gr/lb or 8
    // g/kg.
    const QString stan = r.IP ? QStringLiteral(": t=") + FloatToStrFixed(T2F(P.T), 7, 1) + QStringLiteral("°F, rh=") + rh
                                    + QStringLiteral("%, x=") + FloatToStrFixed(P.X * 7000, 7, 2) + QStringLiteral(" gr/lb")
                              : QStringLiteral(": t=") + FloatToStrFixed(P.T, 7, 1) + QStringLiteral("°C, rh=") + rh
                                    + QStringLiteral("%, x=") + FloatToStrFixed(P.X * 1000, 7, 2) + QStringLiteral(" g/kg");
    OdpowiedzPara(QStringLiteral("Zmieniono punkt ") + Cudzyslow(P.Nazwa.str()) + stan,
                  QStringLiteral("Changed point ") + Cudzyslow(P.Nazwa.str()) + stan);
    PrzerysujWykres();
    return true;
}

// Places point p on the slope line k at its own temperature.
bool ZaczepNaLinii(int p, int k)
{
    const TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[k];
    // A blank name counts as no anchor and is not looked up.
    const int b = w.PunktPrzeciecia.str().trimmed().isEmpty() ? 0 : ZnajdzPunktPoNazwie(w.PunktPrzeciecia.str());
    if (b <= 0) return OdpowiedzPara(QStringLiteral("Ta linia nie ma punktu zaczepienia."), QStringLiteral("That line has no anchor point."));
    TPunktWykresu& P = Wykres.Punkty[p];
    const double tP = P.T, tB = Wykres.Punkty[b].T, xB = Wykres.Punkty[b].X;
    const double eps = w.Wartosc;
    // Divisor of the solution for x; near zero the line runs along the isotherm tP. With eps=5000,
    // an anchor at 20 °C and 0.010 kg/kg and tP=15, D is -2471.4 and x = (-24.622 + 5.025) /
    // -2471.4, about 0.00793.
    const double D = 2501 - eps + 1.84 * tP;
    if (std::fabs(D) < 0.01)
        return OdpowiedzPara(QStringLiteral("Ta linia nie osiaga temperatury punktu."),
                             QStringLiteral("That line does not reach the point temperature."));
    // The point of temperature tP on h − hB = eps (x − xB).
    P.X = std::max(0.0, ((1.84 * tB + 2501 - eps) * xB + 1.005 * (tB - tP)) / D);
    PrzeliczPunkt(p);
    // The anchor is held as a flag plus the line's name, and the process anchor is cleared so that
    // the point follows one line only.
    P.NaWspolczynniku = true;
    P.Wspolczynnik = w.Nazwa.str();
    P.NaPrzemianie = false;
    P.Przemiana = QString();
    WykresZmieniony = true;
    PrzerysujWykres();
    const QString linia = w.Nazwa.str().trimmed();
    return OdpowiedzPara(QStringLiteral("Zaczepiono punkt ") + Cudzyslow(P.Nazwa.str()) + QStringLiteral(" na linii ") + linia
                             + QStringLiteral(" - bedzie podazal za ta linia."),
                         QStringLiteral("Point ") + Cudzyslow(P.Nazwa.str()) + QStringLiteral(" anchored to line ") + linia
                             + QStringLiteral(" - it will follow that line."));
}

// Places point p on process k (within its ends) and anchors it there.
bool ZaczepNaPrzemianie(int p, int k)
{
    const TPrzemianaWykresu& pr = Wykres.Przemiany[k];
    // The ends are stored as names and must be resolved to indexes; 0 means that no such point
    // exists.
    const int a = ::OstatniPunktONazwie(pr.Punkt1);
    const int b = ::OstatniPunktONazwie(pr.Punkt2);
    if (a == 0 || b == 0)
        return OdpowiedzPara(QStringLiteral("Ta przemiana nie ma kompletnych punktow."),
                             QStringLiteral("That process has incomplete end points."));
    TPunktWykresu& P = Wykres.Punkty[p];
    const double tA = Wykres.Punkty[a].T, xA = Wykres.Punkty[a].X;
    const double tB = Wykres.Punkty[b].T, xB = Wykres.Punkty[b].X;
    // The position is normally taken from the point's temperature. On an isothermal process that
    // would divide by zero, so x is used, unless x is constant too and there is no segment at all.
    if (std::fabs(tB - tA) <= 1e-9) {
        if (std::fabs(xB - xA) < 1e-12)
            return OdpowiedzPara(QStringLiteral("Oba konce tej przemiany leza w tym samym punkcie."),
                                 QStringLiteral("Both ends of that process coincide."));
        // Limited to the segment: between 0.005 and 0.010 kg/kg, a point at 0.012 gives 1.4, cut
        // to 1, and lands on the second end.
        const double s = std::clamp((P.X - xA) / (xB - xA), 0.0, 1.0);
        P.T = tA;
        P.X = xA + s * (xB - xA);
    } else {
        // With ends at 20 and 30 °C, a point at 24 °C keeps its temperature and gets the x of 0.4
        // of the way; one at 35 °C is drawn back to the second end.
        const double s = std::clamp((P.T - tA) / (tB - tA), 0.0, 1.0);
        P.T = tA + s * (tB - tA);
        P.X = xA + s * (xB - xA);
    }
    PrzeliczPunkt(p);
    P.NaPrzemianie = true;
    P.Przemiana = pr.Nazwa.str();
    P.NaWspolczynniku = false;
    P.Wspolczynnik = QString();
    WykresZmieniony = true;
    PrzerysujWykres();
    const QString nazwa = pr.Nazwa.str().trimmed();
    return OdpowiedzPara(QStringLiteral("Zaczepiono punkt ") + Cudzyslow(P.Nazwa.str()) + QStringLiteral(" na przemianie ")
                             + nazwa + QStringLiteral(" - bedzie podazal za ta linia."),
                         QStringLiteral("Point ") + Cudzyslow(P.Nazwa.str()) + QStringLiteral(" anchored to process ") + nazwa
                             + QStringLiteral(" - it will follow that line."));
}

// The first entry whose trimmed name is not empty and occurs in the folded request.
template <class Nazwa>
int PierwszyWTekscie(int ile, const QString& norm, Nazwa nazwa)
{
    // List order decides, not the position in the text: if several names occur in the request, the
    // lowest index wins. Blank names are skipped because an empty string is contained in any text.
    for (int i = 1; i <= ile; ++i) {
        const QString n = nazwa(i).trimmed();
        if (!n.isEmpty() && norm.contains(UproscTekst(n))) return i;
    }
    return 0;
}

}  // namespace

// Renames process k and carries the new name to what refers to it. It neither marks the chart as
// changed nor redraws, so callers must do both.
void NazwijPrzemiane(int k, const QString& nowa)
{
    TPrzemianaWykresu& pr = Wykres.Przemiany[k];
    const QString stara = pr.Nazwa.str();
    pr.Nazwa = nowa;
    const QString zapisana = pr.Nazwa.str();
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        TPunktWykresu& pt = Wykres.Punkty[i];
        // Only points whose process anchor is active are updated; the old name is compared, hence
        // the copy taken before the assignment.
        if (pt.NaPrzemianie && Rowne(pt.Przemiana.view(), stara)) pt.Przemiana = zapisana;
    }
    // The flow automaton also remembers a process by name and would lose it after the rename; an
    // empty entry is left alone.
    if (!AutomatPrzeplywu._nazwa_przemiany.isEmpty() && Rowne(AutomatPrzeplywu._nazwa_przemiany, stara))
        AutomatPrzeplywu._nazwa_przemiany = zapisana;
}

// Clears both kinds of anchor, whichever was set. T and X stay as they are, so the point does not
// move on the chart.
bool PolecenieOdczepPunkt(RozbiorPolecenia& r, bool)
{
    const int p = ZnajdzPunktPoNazwie(r.NazwanePunkty.first());
    if (p <= 0) return NieZnamPunktu();
    TPunktWykresu& P = Wykres.Punkty[p];
    P.NaPrzemianie = false;
    P.NaWspolczynniku = false;
    P.Przemiana = QString();
    P.Wspolczynnik = QString();
    WykresZmieniony = true;
    PrzerysujWykres();
    return OdpowiedzPara(QStringLiteral("Odczepiono punkt ") + Cudzyslow(P.Nazwa.str()) + QStringLiteral(" - porusza sie znow swobodnie."),
                         QStringLiteral("Point ") + Cudzyslow(P.Nazwa.str()) + QStringLiteral(" detached - it moves freely again."));
}

// The first named point is the one to anchor. Names two and three, if present, are the ends of the
// process; otherwise a process name is sought in the text. A slope line is tried when no process
// was found, and after that the line goes to the model or gets a hint.
bool PolecenieZaczepPunkt(RozbiorPolecenia& r, bool MoznaLLM)
{
    const int p = ZnajdzPunktPoNazwie(r.NazwanePunkty.first());
    if (p <= 0) return NieZnamPunktu();
    int k = 0;
    if (r.NazwanePunkty.size() >= 3)
        k = ZnajdzPrzemianeMiedzy(r.NazwanePunkty[1], r.NazwanePunkty[2]);
    else
        k = PierwszyWTekscie(std::min(IlePrzemian, MaksPrzemian), r.Norm,
                             [](int i) { return Wykres.Przemiany[i].Nazwa.str(); });
    if (k > 0) return ZaczepNaPrzemianie(p, k);
    const int w = PierwszyWTekscie(std::min(IleWspolczynnikow, MaksWspolczynnikow), r.Norm,
                                   [](int i) { return Wykres.Wspolczynniki[i].Nazwa.str(); });
    if (w > 0) return ZaczepNaLinii(p, w);
    if (MoznaLLM) return false;
    return OdpowiedzPara(
        QStringLiteral("Podaj, na czym zaczepic: przemiana (dwa konce lub nazwa) albo linia SHR/eps (np. E1)."),
        QStringLiteral("Tell me what to anchor to: a process (two ends or name) or an SHR/eps line (e.g. E1)."));
}

bool PolecenieKtoryPunktZmienic(RozbiorPolecenia&, bool)
{
    return OdpowiedzPara(
        QStringLiteral("Ktory punkt edytowac? Np.: edytuj punkt P5. Zmienic mozna: nazwa=, t=, rh=, x=, h=, wbt= (temp. "
                       "mokrego termometru), dpt= (punkt rosy) - reszte przelicze."),
        QStringLiteral("Which point should I edit? E.g.: edytuj punkt P5. You can change: nazwa=, t=, rh=, x=, h=, wbt= (wet "
                       "bulb), dpt= (dew point) - I will compute the rest."));
}

// With nazwa= this is a rename, of a process if the request mentions one and of a point otherwise,
// and a point may get a new state in the same line. Without nazwa= only the state changes. For a
// point, at least one name must be in NazwanePunkty.
bool PolecenieZmienPunktLubPrzemiane(RozbiorPolecenia& r, bool MoznaLLM)
{
    if (!r.Nazwa.isEmpty()) {
        const QString nowa = NazwaWykresu(r.Nazwa);
        if (r.ma(fPrzemiana) || r.ma(fPrzemiany)) return NowaNazwaPrzemiany(r, nowa);
        const QString& nazwaP = r.NazwanePunkty.first();
        const int p = ZnajdzPunktPoNazwie(nazwaP);
        if (p <= 0)
            return OdpowiedzPara(QStringLiteral("Nie znalazlem punktu ") + nazwaP + u'.',
                                 QStringLiteral("Point ") + nazwaP + QStringLiteral(" not found."));
        const QString stara = Wykres.Punkty[p].Nazwa.str();
        // The refusal has already been answered, so the line is handled and the state stays
        // unchanged.
        if (!NazwijPunkt(p, nowa)) return true;
        if (!JestParametrStanu(r)) {
            PrzerysujWykres();
            const QString nowaZapisana = Wykres.Punkty[p].Nazwa.str();
            return OdpowiedzPara(QStringLiteral("Zmieniono nazwe punktu ") + Cudzyslow(stara) + QStringLiteral(" na ")
                                     + Cudzyslow(nowaZapisana) + u'.',
                                 QStringLiteral("Point ") + Cudzyslow(stara) + QStringLiteral(" renamed to ")
                                     + Cudzyslow(nowaZapisana) + u'.');
        }
        // The state change follows; a refused one keeps the new name.
        bool obsluzone = true;
        // ZmienStan redraws only on success, so after a refusal the new name still has to be
        // drawn. A state parameter is known to be present here, so the silent, unhandled exit
        // cannot occur.
        if (!ZmienStan(r, p, MoznaLLM, obsluzone)) PrzerysujWykres();
        return true;
    }
    const int p = ZnajdzPunktPoNazwie(r.NazwanePunkty.first());
    if (p <= 0) return NieZnamPunktu();
    bool obsluzone = true;
    ZmienStan(r, p, MoznaLLM, obsluzone);
    // A refused change still counts as handled; false is returned only when the hint was withheld
    // in favour of the model.
    return obsluzone;
}

}  // namespace assistant
