// Two-season sizing of one AHU.
#include "analysis/two_season.h"

#include "analysis/analyzer.h"
#include "analysis/context.h"
#include "analysis/formatters.h"
#include "analysis/last_analysis.h"
#include "analysis/messages.h"
#include "analysis/readers.h"
#include "analysis/run_end.h"
#include "assistant/room_types.h"
#include "assistant/session/session.h"
#include "platform/numtext.h"

#include <cmath>
#include <exception>

namespace analysis {

namespace {

// Splits one request into shared, summer and winter parts, sizes each season in a silent trial,
// then draws both systems at the larger airflow. The engine is the replaceable function held here,
// or AnalizaSystemu when that is empty. It returns nothing, so results come back through shared
// globals: OstatniaAnaliza.V after a trial, AnalizaOdrzucona after the first drawing run. Both
// trials must be finished and read before the drawing starts, and the season that sets the airflow
// is drawn first.
std::function<void(const QString&)>& Silnik()
{
    static std::function<void(const QString&)> s;
    return s;
}

void Uruchom(const QString& komenda)
{
    if (Silnik())
        Silnik()(komenda);
    else
        AnalizaSystemu(komenda, false);
}

// Lowers the command's flag on every way out once it was raised.
struct TFlagaDoboru {
    // Tied to scope because the drawing runs in AnalizaDwusezonowa have no try block: an exception
    // passing through them still runs the destructor.
    TFlagaDoboru() { DoborDwusezonowyTrwa = true; }
    ~TFlagaDoboru() { DoborDwusezonowyTrwa = false; }
};

}  // namespace

// Passing an empty function brings AnalizaSystemu back, because Uruchom tests for emptiness on
// each run.
void UstawSilnikDwusezonowy(std::function<void(const QString& komenda)> silnik)
{
    Silnik() = std::move(silnik);
}

// RozdzielSezony cuts the original request at positions found in this result, so the folding must
// not change the length.
QString UproscTekstSezonow(const QString& tekst)
{
    return assistant::BezPolskichZnakow(tekst);
}

// Expects text already folded by UproscTekstSezonow, since a capital or a Polish letter ends the
// run. A negative position counts as 0; one at or past the end comes back unchanged. In "lato:
// q=5" position 0 gives 4.
int KoniecSlowa(const QString& tekst, int pozycja)
{
    int i = std::max(pozycja, 0);
    while (i < tekst.size() && tekst[i] >= u'a' && tekst[i] <= u'z')
        ++i;
    return i;
}

QString OczyscCzescSezonu(const QString& tekst)
{
    QString t = tekst.trimmed();
    int i = 0;
    while (i < t.size() && (t[i] == u' ' || t[i] == u'-' || t[i] == u':'))
        ++i;
    return t.mid(i).trimmed();
}

// Searches the folded copy but cuts the original, so the parts keep their letter case. For
// "analiza dwusezonowa odzysk=70 lato: q=5 zima: q=3" the season words stand at 30 and 40 and end
// at 34 and 44, giving Lato "q=5", Zima "q=3" and Wspolna "odzysk=70".
TCzesciSezonow RozdzielSezony(const QString& prosba)
{
    TCzesciSezonow c;
    const QString m = UproscTekstSezonow(prosba);
    const int p = static_cast<int>(m.indexOf(QLatin1String("lato")));
    // The result is used as a 1-based position with 0 for not found; less 1 it is a QString index,
    // or negative and caught below.
    const int z = ZnajdzSlowoZima(m) - 1;
    if (p < 0 || z < 0)
        return c;
    c.Jest = true;
    const int ep = KoniecSlowa(m, p);
    const int ez = KoniecSlowa(m, z);
    // A cut that would end before its start is an empty part.
    const auto wytnij = [&](int od, int doPozycji) { return doPozycji > od ? prosba.mid(od, doPozycji - od) : QString(); };
    c.LatoPierwsze = p < z;
    if (c.LatoPierwsze) {
        c.Lato = wytnij(ep, z);
        c.Zima = prosba.mid(ez);
    } else {
        c.Zima = wytnij(ez, p);
        c.Lato = prosba.mid(ep);
    }
    c.Lato = OczyscCzescSezonu(c.Lato);
    c.Zima = OczyscCzescSezonu(c.Zima);
    // Only text before the first season word is shared. In the list the long forms stand before
    // "dwusezon", which would otherwise cut them short and leave endings such as "owa" in the
    // command.
    QString w = prosba.left(std::min(p, z));
    for (const char* slowo :
         {"analiza", "dwusezonowa", "dwusezonowy", "dwusezonowe", "dwusezon", "centrala", "centrale", "system"})
        w.replace(QString::fromLatin1(slowo), QStringLiteral(" "), Qt::CaseInsensitive);
    c.Wspolna = w.trimmed();
    return c;
}

double ProbaSezonu(const QString& slowoSezonu, const QString& czescSezonu, const QString& czescWspolna)
{
    // Set before the run, so a run that fails or never stores an airflow reads as -1 and not as
    // the previous result.
    OstatniaAnaliza.V = -1;
    const QString komenda = QStringLiteral("analiza system ") + slowoSezonu + u' ' + czescWspolna.trimmed() + u' '
                            + czescSezonu.trimmed() + QStringLiteral(" probny");
    // Both catch blocks swallow the exception, so the line that ends the silence is reached
    // however the run ends.
    AnalizaCicha = true;
    // A broken trial reads as a season without an airflow; its reason goes to the log.
    try {
        Uruchom(komenda);
    } catch (const std::exception& e) {
        assistant::ZapiszLogAsystenta(QStringLiteral("DWUSEZON-PROBNY"), QString::fromUtf8(e.what()));
    } catch (...) {
        assistant::ZapiszLogAsystenta(QStringLiteral("DWUSEZON-PROBNY"), QStringLiteral("?"));
    }
    AnalizaCicha = false;
    // A trial leaves no question open.
    assistant::PytanieOczekujace.clear();
    assistant::PytanieProgramu = false;
    AnalizaCzekajacaNaDecyzje.clear();
    double r = OstatniaAnaliza.V;
    // NaN and infinity become -1 as well, so the caller needs only a test for greater than 0. The
    // rounding below is for the log; the unrounded value is returned.
    if (!std::isfinite(r))
        r = -1;
    assistant::ZapiszLogAsystenta(QStringLiteral("DWUSEZON-PROBNY"),
                                  slowoSezonu + QStringLiteral(" Vn=") + numtext::FloatToStr(numtext::RoundHalfEven(r))
                                      + QStringLiteral("  [") + komenda + u']');
    return r;
}

bool AnalizaDwusezonowa(const QString& prosba)
{
    const TCzesciSezonow c = RozdzielSezony(prosba);
    if (!c.Jest) {
        assistant::AsystentOdpowiedz(Wybierz(
            "Dobor dwusezonowy wymaga OBU sezonow. Format: analiza dwusezonowa <wspolne: odzysk=.. mieszanie=.. "
            "swieze=..> lato: <sekcje + zyski q=.. mw=.. pomieszczenie t=.. rh=..> zima: <sekcje + zyski + "
            "pomieszczenie>.",
            "Two-season sizing needs BOTH seasons. Format: analiza dwusezonowa <shared: odzysk=.. mieszanie=.. "
            "swieze=..> lato: <sections + gains q=.. mw=.. pomieszczenie t=.. rh=..> zima: <sections + gains + "
            "room>."));
        return true;
    }
    assistant::AsystentOdpowiedz(Wybierz(
        "Dobor dwusezonowy: licze osobno lato i zime (w pamieci), potem wspolny strumien i rysuje oba uklady...",
        "Two-season sizing: computing summer and winter separately (in memory), then the common airflow, and drawing "
        "both systems..."));

    TFlagaDoboru flaga;
    double s = ProbaSezonu(QStringLiteral("lato"), c.Lato, c.Wspolna);
    double w = ProbaSezonu(QStringLiteral("zima"), c.Zima, c.Wspolna);
    if (!(s > 0) && !(w > 0)) {
        assistant::AsystentOdpowiedz(
            Wybierz("Nie udalo sie dobrac strumienia dla zadnego sezonu - sprawdz dane (zyski q/mw, pomieszczenie "
                    "t/rh, sekcje; w zimie podaj nagrzewnice).",
                    "Could not size either season - check the data (gains q/mw, room t/rh, sections; for winter "
                    "provide a heater)."));
        return true;
    }
    // A season without an airflow takes over the other's, so both are still drawn. At most one of
    // these two assignments applies, as the case with neither has returned.
    if (!(s > 0))
        s = w;
    if (!(w > 0))
        w = s;
    // With s = 5400 and w = 6200 winter dictates: it is drawn first with vmin=6200, then summer
    // with the same vmin. Equal airflows count as summer.
    const bool zimaDyktuje = w > s;
    const double v = numtext::RoundHalfEven(std::max(s, w));
    const QString n = FormatujLiczbePrzeplywuSIIP(v);
    const auto komenda = [&](bool zima) {
        return QStringLiteral("analiza system ") + (zima ? QStringLiteral("zima") : QStringLiteral("lato")) + u' '
               + c.Wspolna + u' ' + (zima ? c.Zima : c.Lato) + QStringLiteral(" vmin=") + n;
    };
    // Cleared first, so that a refusal left by an earlier run is not taken for this one. If the
    // first drawing is refused, the second is not started.
    AnalizaOdrzucona = false;
    Uruchom(komenda(zimaDyktuje));
    if (AnalizaOdrzucona) {
        WyczyscKorekteBilansu();
        return true;
    }
    Uruchom(komenda(!zimaDyktuje) + QStringLiteral(" ten sam"));

    const QString dyktuje = zimaDyktuje ? Wybierz("zima", "winter") : Wybierz("lato", "summer");
    assistant::AsystentOdpowiedz(
        Wybierz("Dobor dwusezonowy gotowy: lato ", "Two-season design done: summer ") + FormatujPrzeplywSIIP(s)
        + Wybierz(", zima ", ", winter ") + FormatujPrzeplywSIIP(w)
        + Wybierz(" -> wspolny strumien ", " -> common airflow ") + FormatujPrzeplywSIIP(v)
        + Wybierz(" (dyktuje ", " (set by ") + dyktuje
        + Wybierz("). Narysowano oba uklady obok siebie, kazdy z wlasnym schematem blokowym. Wspolny strumien to jedna "
                  "MASA powietrza, podana przy gestosci pomieszczenia; objetosci rzeczywiste na schematach roznia sie "
                  "miedzy sezonami (latem mniejsza, zima wieksza), bo zimny nawiew jest gestszy - to nie rozjazd, "
                  "tylko ta sama masa w dwu gestosciach.",
                  "). Both systems drawn side by side, each with its own block diagram. The common airflow is one MASS "
                  "of air, stated at room density; the actual volumes on the diagrams differ between seasons (smaller "
                  "in summer, larger in winter) because cold supply air is denser - not a mismatch, the same mass at "
                  "two densities."));
    // Cleared only after both drawings; the refusal path above clears it too.
    WyczyscKorekteBilansu();
    return true;
}

}  // namespace analysis
