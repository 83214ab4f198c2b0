// The chart's look as the interpreter sets it. Deleting drawing elements is a
// deletion of the user's work: a model's line asks the user first. An automatic
// extreme-point bubble that goes is remembered as deleted, so the climate map
// does not bring it back.
#include "assistant_commands/chart_style_commands.h"

#include "assistant/chart_services.h"
#include "assistant/request_text.h"
#include "assistant_commands/command_units.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/visibility.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/pointer_constraints.h"
#include "climate/extreme_points.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace assistant {

// The hooks start empty and are tested before each call, so the commands below still run and reply
// when none is installed.
TStylWykresuHooks StylWykresuHooks;

namespace {

QString Cudzyslow(const QString& s) { return u'"' + s + u'"'; }

// True as soon as one pattern occurs anywhere in s. The match is case-sensitive and not limited to
// whole words, so callers pass the normalised line and put blanks around a pattern that must stand
// alone.
bool ZawieraKtores(const QString& s, std::initializer_list<const char*> wzorce)
{
    for (const char* w : wzorce)
        if (s.contains(QLatin1String(w))) return true;
    return false;
}

// The common end of commands that alter the chart: it marks the chart as changed and then redraws
// it.
void PoZmianie()
{
    WykresZmieniony = true;
    PrzerysujWykres();
}

// Bounds the element count to the table, so that loops from 1 to this number never index outside
// Elementy, and run zero times for a negative count.
int IleElementowTabeli() { return std::clamp(IleElementow, 0, MaksElementow); }

// Removes element n as the chart's own deletion does.
void UsunElement(int n)
{
    // Must come before the removal, because the bubble is identified by its number and n no longer
    // stands for this element once it has been deleted.
    climate::OznaczUsunietyDymekEkstremum(n);
    UsunElementRysunku(n);
}

// Without the hook the list is empty, and the loops over it, which start at 1, simply do nothing.
QStringList PolaKomfortu() { return StylWykresuHooks.polaKomfortu ? StylWykresuHooks.polaKomfortu() : QStringList{}; }

}  // namespace

// Tells whether a show or hide request is about points and processes. Delete and insert requests
// are excluded first, then lines that mention something with its own visibility, such as a zone,
// the map or the grid.
bool WarunekWidocznosciPunktow(const RozbiorPolecenia& r)
{
    if (!(r.ma(fUkryj) || r.ma(fPokaz)) || r.ma(fUsun) || r.ma(fWstaw)) return false;
    for (FlagaPolecenia f : {fStrefa, fMapa, fKatomierz, fAnimacja, fEpsilon, fShr, fChmurka, fSiatka})
        if (r.ma(f)) return false;
    // What remains must name its subject: points, processes, everything or particular points. The
    // label word counts only when hiding, and a season alone only if no Nazwa came with it, since
    // the word may then belong to that name.
    return r.ma(fPunkt) || r.ma(fPrzemiany) || r.ma(fPrzemiana) || r.ma(fWszystko) || !r.NazwanePunkty.isEmpty()
           || (r.ma(fLista) && r.ma(fUkryj)) || ((r.ma(fLato) || r.ma(fZima)) && r.Nazwa.isEmpty());
}

// Named points rule this out, so a line that deletes particular points is not taken for a deletion
// of drawing elements.
bool WarunekUsunElementy(const RozbiorPolecenia& r)
{
    return r.ma(fUsun) && (r.RodzajElementu != 0 || r.ma(fChmurka)) && r.NazwanePunkty.isEmpty();
}

// Needs a recognised colour, at least one named point and a word for points or labels. Any mention
// of a process, epsilon or SHR rules it out, as the colour would then be meant for something else.
bool WarunekKoloruEtykiet(const RozbiorPolecenia& r)
{
    return r.ma(fKolor) && r.ma(fKolorNazwany) && !r.NazwanePunkty.isEmpty() && (r.ma(fPunkt) || r.ma(fLista))
           && !r.ma(fPrzemiana) && !r.ma(fPrzemiany) && !r.ma(fEpsilon) && !r.ma(fShr);
}

bool PolecenieIzolinieIEtykiety(RozbiorPolecenia& r, bool)
{
    const bool ukryj = r.ma(fUkryj);
    // The blanks at both ends let " x " and " h " match as whole words even when they open or
    // close the line.
    const QString s = u' ' + r.Norm + u' ';
    int ile = 0;
    // Writes the same state to every setting it is given and counts the settings written,
    // including those that already had that state. The count goes into the reply, and zero means
    // that the line named no kind.
    const auto ustaw = [&](TUstawienie<bool>& pole) {
        pole = !ukryj;
        ++ile;
    };
    TUstawieniaWykresu& u = UstawieniaWykresu;
    // Isolines and axis labels are separate groups of settings. The tests within a group are
    // independent, so one line can switch several kinds: with fIzolinie, "gestosc entalpia" sets
    // two.
    if (r.ma(fIzolinie)) {
        if (s.contains(u"wilgot")) ustaw(u.CheckBox1);
        if (ZawieraKtores(s, {"gestos", "density", "rho"})) ustaw(u.CheckBox2);
        if (ZawieraKtores(s, {"entalp", "enthalp"})) ustaw(u.CheckBox3);
        // No kind named means the whole group, so the count becomes three here and five in the
        // branch for labels.
        if (ile == 0)
            for (TUstawienie<bool>* pole : {&u.CheckBox1, &u.CheckBox2, &u.CheckBox3}) ustaw(*pole);
    } else {
        if (ZawieraKtores(s, {"temperatur", "dbt"})) ustaw(u.CheckBox9);
        if (ZawieraKtores(s, {" x ", "zawartosc"})) ustaw(u.CheckBox10);
        if (ZawieraKtores(s, {"rh", "wzgledn", "wilgotnosc"})) ustaw(u.CheckBox11);
        if (ZawieraKtores(s, {"entalp", " h "})) ustaw(u.CheckBox12);
        if (ZawieraKtores(s, {"gestos", "rho"})) ustaw(u.CheckBox13);
        if (ile == 0)
            for (TUstawienie<bool>* pole : {&u.CheckBox9, &u.CheckBox10, &u.CheckBox11, &u.CheckBox12, &u.CheckBox13})
                ustaw(*pole);
    }
    PoZmianie();
    const QString n = QString::number(ile);
    if (ukryj)
        return OdpowiedzPara(QStringLiteral("Ukryto: ") + n + QStringLiteral(" pozycji."),
                             QStringLiteral("Hidden: ") + n + QStringLiteral(" item(s)."));
    return OdpowiedzPara(QStringLiteral("Pokazano: ") + n + QStringLiteral(" pozycji."),
                         QStringLiteral("Shown: ") + n + QStringLiteral(" item(s)."));
}

bool PolecenieWidocznoscPunktowIPrzemian(RozbiorPolecenia& r, bool)
{
    // Zero stands for no number given.
    int nr = 0;
    if (!r.Liczby.isEmpty()) {
        const double v = r.Liczby.first();
        const double calkowita = numtext::RoundHalfEven(v);
        // A number is used only if it is whole to within 0.001: 3.0004 gives 3, while 2.5 is
        // ignored and nr stays 0. The limit on size is tested before the cast, since converting a
        // double too large for int is undefined.
        if (std::abs(v - calkowita) < 0.001 && std::abs(calkowita) <= 1e6) nr = static_cast<int>(calkowita);
    }
    QString odpowiedz;
    // The line's flags are passed on as they are and the callee decides what they select, filling
    // odpowiedz with the reply. Either process word selects processes, and the label word counts
    // as points.
    UstawWidocznoscPunktowIPrzemian(r.ma(fUkryj), r.ma(fLato), r.ma(fZima), odpowiedz, nr, r.Nazwa, 2, r.NazwanePunkty,
                                    static_cast<int>(r.NazwanePunkty.size()), r.ma(fPrzemiana) || r.ma(fPrzemiany),
                                    r.ma(fPunkt) || r.ma(fLista), r.ma(fWszystko));
    AsystentOdpowiedz(odpowiedz);
    PoZmianie();
    return true;
}

bool PolecenieUsunElementyRysunku(RozbiorPolecenia& r, bool)
{
    // fChmurka takes precedence over RodzajElementu and always means kind 7.
    const int rodzaj = r.ma(fChmurka) ? 7 : r.RodzajElementu;
    if (r.ma(fWszystko)) {
        bool jest = false;
        // Looks first without deleting, so the user is not asked for consent when there is nothing
        // of that kind. In that case the reply gives a count of 0.
        for (int n = 1; n <= IleElementowTabeli(); ++n) jest = jest || Elementy[n].Rodzaj == rodzaj;
        if (jest && !ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
        int ile = 0;
        // Goes from the end so that a removal can only disturb numbers already visited: with
        // matches at 2 and 5, element 5 goes first and 2 is still in its place. The start value is
        // read once, before the count begins to fall.
        for (int n = IleElementowTabeli(); n >= 1; --n) {
            if (Elementy[n].Rodzaj != rodzaj) continue;
            UsunElement(n);
            ++ile;
        }
        // The chart is marked as changed only if something was really removed.
        if (ile > 0) PoZmianie();
        const QString c = QString::number(ile);
        return OdpowiedzPara(QStringLiteral("Usunieto elementy: ") + c, QStringLiteral("Deleted elements: ") + c);
    }
    // Without fWszystko just one element goes, the last of its kind. A result of 0 means there is
    // none, and that is answered before the guard is asked.
    const int n = OstatniElementRodzaju(rodzaj);
    if (n == 0)
        return OdpowiedzPara(QStringLiteral("Nie ma takiego elementu na wykresie."),
                             QStringLiteral("No such element on the chart."));
    if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
    UsunElement(n);
    PoZmianie();
    return OdpowiedzPara(QStringLiteral("Usunieto ostatni element tego typu."),
                         QStringLiteral("Deleted the last element of that kind."));
}

bool PolecenieStrefyKomfortu(RozbiorPolecenia& r, bool MoznaLLM)
{
    const bool ukryj = r.ma(fUkryj);
    // Loading from a file is handled before any name is considered. The reply goes out first so
    // that it is already in the chat when the dialog opens.
    if (r.ma(fPlik)) {
        OdpowiedzPara(QStringLiteral("Otwieram wczytywanie strefy z pliku."), QStringLiteral("Opening zone file dialog."));
        if (StylWykresuHooks.wczytajStrefeZPliku) StylWykresuHooks.wczytajStrefeZPliku();
        return true;
    }
    const QString cytat = TekstWCudzyslowie(r.Linia);
    const QStringList pola = PolaKomfortu();
    const int ileStref = std::clamp(IleStref, 0, MaksStref);
    // Lists the zones on request, and also when the line holds no name to search for. An empty
    // name must not reach the search below, because every text contains the empty string and all
    // zones would match.
    if (r.ma(fLista) || (r.NierozpoznaneSlowa.trimmed().isEmpty() && cytat.isEmpty())) {
        OdpowiedzPara(QStringLiteral("Dostepne strefy/pola komfortu:"), QStringLiteral("Available comfort zones/fields:"));
        // Starts at 1 because item 0 of the list is the choice that switches the field off, as the
        // hide case further down uses it.
        for (qsizetype i = 1; i < pola.size(); ++i) DopiszDoCzatu(QStringLiteral("   ") + pola[i], false);
        for (int n = 1; n <= ileStref; ++n)
            DopiszDoCzatu(QStringLiteral("   ") + Strefy[n].Nazwa.str()
                              + (Strefy[n].Widoczna ? WybierzTekstJezyka(QStringLiteral(" (uzytkownika, widoczna)"),
                                                                         QStringLiteral(" (user, visible)"))
                                                    : WybierzTekstJezyka(QStringLiteral(" (uzytkownika, ukryta)"),
                                                                         QStringLiteral(" (user, hidden)"))),
                          false);
        return OdpowiedzPara(
            QStringLiteral("Ktora strefe wczytac? Napisz np.: strefa ashrae - albo: strefa z pliku."),
            QStringLiteral("Which zone should I load? Type e.g.: strefa ashrae - or: strefa z pliku (from file)."));
    }
    // A quoted name wins over the unrecognised words, so a name can be given exactly even if the
    // line holds other words.
    const QString nazwa = cytat.isEmpty() ? r.NierozpoznaneSlowa.trimmed() : cytat;
    // Both sides folded: the request's words come folded, a zone's name may
    // carry Polish letters.
    const QString szukana = UproscTekst(nazwa);
    int ile = 0;
    // User zones are searched before the built-in fields, and every zone containing the text is
    // set. With zones "Biuro A" and "Biuro B", "biuro" changes both and the reply says 2.
    for (int n = 1; n <= ileStref; ++n) {
        if (!UproscTekst(Strefy[n].Nazwa.str()).contains(szukana)) continue;
        Strefy[n].Widoczna = !ukryj;
        ++ile;
    }
    if (ile > 0) {
        // The zone list in the window shows visibility too and has to be refreshed along with the
        // chart.
        if (ChartHooks.odswiezListeStref) ChartHooks.odswiezListeStref();
        PrzerysujWykres();
        const QString c = QString::number(ile);
        if (ukryj) return OdpowiedzPara(QStringLiteral("Ukryto strefy: ") + c, QStringLiteral("Hidden zones: ") + c);
        return OdpowiedzPara(QStringLiteral("Pokazano strefy: ") + c, QStringLiteral("Shown zones: ") + c);
    }
    // Reached only when no user zone matched. One field can be selected at a time, so the first
    // match ends the search, unlike with the zones above.
    for (qsizetype i = 1; i < pola.size(); ++i) {
        if (!UproscTekst(pola[i]).contains(szukana)) continue;
        // Hiding selects item 0 instead of the field that was found, so the name only has to match
        // some field, not the one in use.
        if (StylWykresuHooks.wybierzPoleKomfortu) StylWykresuHooks.wybierzPoleKomfortu(ukryj ? 0 : static_cast<int>(i));
        PrzerysujWykres();
        if (ukryj) return OdpowiedzPara(QStringLiteral("Wylaczam pole komfortu."), QStringLiteral("Comfort field switched off."));
        return OdpowiedzPara(QStringLiteral("Wczytano pole komfortu: ") + pola[i],
                             QStringLiteral("Comfort field loaded: ") + pola[i]);
    }
    // An unknown name may still be understood in another way if that is allowed; false leaves the
    // line unhandled and no reply has been sent.
    if (MoznaLLM) return false;
    return OdpowiedzPara(QStringLiteral("Nie znalazlem strefy o nazwie zawierajacej ") + Cudzyslow(nazwa)
                             + QStringLiteral(". Wpisz: strefa (lista) albo: strefa z pliku."),
                         QStringLiteral("No zone with name containing ") + Cudzyslow(nazwa)
                             + QStringLiteral(". Type: strefa (list) or: strefa z pliku (from file)."));
}

bool PolecenieKolorEtykietPunktow(RozbiorPolecenia& r, bool)
{
    int ile = 0;
    for (const QString& nazwa : r.NazwanePunkty) {
        const int p = ZnajdzPunktPoNazwie(nazwa);
        // Names that match no point are skipped without a message, so the count in the reply can
        // be lower than the number of names in the line.
        if (p < 1 || p > MaksPunktow) continue;
        // The colour is stored one higher than its number in the request, so colour 0 is kept as 1
        // and a stored 0 never results from this command.
        Wykres.Punkty[p].Kolor = r.Kolor + 1;
        ++ile;
    }
    PoZmianie();
    const QString c = QString::number(ile);
    return OdpowiedzPara(QStringLiteral("Zmieniono kolor punktow: ") + c, QStringLiteral("Point colour changed: ") + c);
}

bool PolecenieOrtoSnapSkok(RozbiorPolecenia& r, bool)
{
    const QString s = r.Norm;
    // Changes the mode it is given in place and returns the new state, which selects the reply.
    // Without a word for on or off it toggles, so "orto" alone switches the mode on and, when
    // repeated, off again. Off is tested first and wins if both words occur.
    const auto przelacz = [&](bool& tryb) {
        if (s.contains(u"wylacz") || s.contains(u"off") || r.ma(fUkryj)) tryb = false;
        else if (s.contains(u"wlacz") || s.contains(u" on")) tryb = true;
        else tryb = !tryb;
        return tryb;
    };
    // The three modes are tested one after another, not as alternatives: a line naming ORTO and
    // SNAP switches both by the same word and gives two replies.
    if (r.ma(fOrto)) {
        if (przelacz(TrybOrto))
            OdpowiedzPara(QStringLiteral("Tryb ORTO wlaczony (F8) - poziomo, pionowo, po stalej entalpii lub stalej "
                                         "wilgotnosci wzglednej."),
                          QStringLiteral("ORTHO mode on (F8) - horizontal/vertical drawing only."));
        else
            OdpowiedzPara(QStringLiteral("Tryb ORTO wylaczony."), QStringLiteral("ORTHO mode off."));
    }
    if (r.ma(fSnap)) {
        if (przelacz(TrybSnap))
            OdpowiedzPara(QStringLiteral("SNAP wlaczony (F3) - kursor przyciaga do punktow wykresu."),
                          QStringLiteral("SNAP on (F3) - the cursor attaches to chart points."));
        else
            OdpowiedzPara(QStringLiteral("SNAP wylaczony."), QStringLiteral("SNAP off."));
    }
    if (r.ma(fSkok)) {
        if (przelacz(SkokPoSiatce))
            OdpowiedzPara(QStringLiteral("SKOK PO SIATCE wlaczony (F9): t co 0,1 stC, x co 0,05 g/kg."),
                          QStringLiteral("GRID STEP on (F9): t every 0.1 C, x every 0.05 g/kg."));
        else
            OdpowiedzPara(QStringLiteral("SKOK PO SIATCE wylaczony."), QStringLiteral("GRID STEP off."));
    }
    return true;
}

bool PolecenieAnimacja(RozbiorPolecenia& r, bool)
{
    int min = 0, max = 0, pozycja = 0;
    // True only when the hook exists and has filled in the range and position; otherwise all three
    // stay 0 and nothing is written at the end.
    const bool suwak = StylWykresuHooks.suwakAnimacji && StylWykresuHooks.suwakAnimacji(min, max, pozycja);
    const QString& s = r.Norm;
    if (r.ma(fUkryj) || s.contains(u"stop")) {
        // The top end of the slider means stopped, and lower positions mean faster.
        pozycja = max;
        OdpowiedzPara(QStringLiteral("Zatrzymuje animacje przemian."), QStringLiteral("Stopping the process animation."));
    } else if (s.contains(u"szybciej") || s.contains(u"faster")) {
        // Moves by a fifth of the maximum: with a range of 0 to 100, 50 becomes 30, and the result
        // never falls below min. From the stopped position it gives 80, which sets the animation
        // going again.
        pozycja = std::max(min, pozycja - max / 5);
        OdpowiedzPara(QStringLiteral("Przyspieszam animacje."), QStringLiteral("Speeding up the animation."));
    } else if (s.contains(u"wolniej") || s.contains(u"slower")) {
        // Stops one short of max, so that slowing down never turns into stopping: with a maximum
        // of 100, 90 becomes 99, not 110.
        pozycja = std::min(max - 1, pozycja + max / 5);
        OdpowiedzPara(QStringLiteral("Zwalniam animacje."), QStringLiteral("Slowing down the animation."));
    } else {
        // A line with no word for speed or stopping starts at half the maximum, whatever the
        // position was before.
        pozycja = max / 2;
        OdpowiedzPara(QStringLiteral("Wlaczam animacje przemian."), QStringLiteral("Starting the process animation."));
    }
    if (suwak && StylWykresuHooks.ustawSuwakAnimacji) StylWykresuHooks.ustawSuwakAnimacji(pozycja);
    return true;
}

}  // namespace assistant
