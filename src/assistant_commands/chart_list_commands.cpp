// Connecting, listing and deleting. Lists go to the chat line by line after
// the reply; numbers in fixed point with the decimal comma.
#include "assistant_commands/chart_list_commands.h"

#include "assistant/chart_services.h"
#include "assistant_commands/command_units.h"
#include "assistant_commands/dispatcher_checks.h"
#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <algorithm>

namespace assistant {

namespace {

using numtext::FloatToStrFixed;

// Empties the process table. The freed slots lose their colour, selection and
// results as a single deletion clears its last slot, so that the next process
// starts in the default colour.
void UsunWszystkiePrzemiany()
{
    // Only slots up to IlePrzemian hold data to reset, but the labels are hidden for the whole
    // table, up to MaksPrzemian.
    for (int i = 1; i <= MaksPrzemian; ++i) {
        if (i <= IlePrzemian) {
            Wykres.Przemiany[i] = TPrzemianaWykresu{};
            KoloryPrzemian[i] = 0;
            ZaznaczonePrzemiany[i] = false;
            WynikiPrzemian[i] = TWynikPrzemiany{};
        }
        UkryjEtykietyPrzemiany(i);
    }
    // The count and the selection go to zero together, so WybranaPrzemiana cannot point at a
    // process that no longer exists.
    IlePrzemian = 0;
    WybranaPrzemiana = 0;
}

void UsunWszystkiePunkty()
{
    // Runs from the last point down, since a deletion moves the rows below it: with three points
    // the order is 3, 2, 1 and each number still names the row it meant at the start. The min
    // keeps the first index inside the table.
    for (int n = std::min(IlePunktow, MaksPunktow); n >= 1; --n) UsunPunktNrZPrzemianami(n, Wykres.Punkty[n].Nazwa.str());
    for (int i = 1; i <= MaksPrzemian; ++i) UkryjEtykietyPrzemiany(i);
}

// The points the request names, in the order of its tokens: a token naming a
// point, or one that names none joined with the next token by a blank.
QStringList PunktyDoUsuniecia(const RozbiorPolecenia& r)
{
    // Holds the names as stored in the chart, not as typed, so the caller can look each one up
    // again after earlier deletions have shifted the numbers.
    QStringList nazwy;
    const QStringList& s = r.Slowa;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (const int n = ZnajdzPunktPoNazwie(s[i]); n > 0) {
            nazwy << Wykres.Punkty[n].Nazwa.str();
        } else if (i + 1 < s.size()) {
            // Covers point names of two words. For the tokens "usun", "Punkt", "A" and a point
            // "Punkt A", neither "usun" nor "usun Punkt" matches, then "Punkt" fails alone but
            // "Punkt A" is found. The extra step of i keeps "A" from being looked up again by
            // itself. A name of three or more words is not put together here.
            if (const int m = ZnajdzPunktPoNazwie(s[i] + u' ' + s[i + 1]); m > 0) {
                nazwy << Wykres.Punkty[m].Nazwa.str();
                ++i;
            }
        }
    }
    return nazwy;
}

}  // namespace

bool PoleceniePolaczPunkty(RozbiorPolecenia& r, bool)
{
    // NazwanePunkty must hold at least two entries, because both are read without a size test. The
    // first is the start of the process and the second its end, as in the name a-b of the reply.
    const QString& a = r.NazwanePunkty[0];
    const QString& b = r.NazwanePunkty[1];
    QString komunikat;
    // On failure DodajPrzemiane's own message is the reply. The line still counts as handled, and
    // the chart is not redrawn.
    if (!DodajPrzemiane(a, b, komunikat, r.PrzeplywNowychPrzemian)) {
        AsystentOdpowiedz(komunikat);
        return true;
    }
    const QString nazwa = a + u'-' + b + u'.';
    AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Dodano przemiane "), QStringLiteral("Added process ")) + nazwa);
    PrzerysujWykres();
    return true;
}

bool PolecenieListaPrzemian(RozbiorPolecenia& r, bool)
{
    if (IlePrzemian <= 0)
        return OdpowiedzPara(QStringLiteral("Brak przemian na wykresie."), QStringLiteral("No processes on the chart."));
    OdpowiedzPara(QStringLiteral("Przemiany na wykresie:"), QStringLiteral("Processes on the chart:"));
    // The second bound keeps the walk inside the table should the count ever exceed MaksPrzemian.
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        // V is kept in m3/h and converted only for display. The closing bracket comes with the
        // unit, matching the "(V=" added below.
        const QString v = r.IP ? FloatToStrFixed(V2CFM(pr.V), 7, 0) + QStringLiteral(" cfm)")
                               : FloatToStrFixed(pr.V, 7, 0) + QStringLiteral(" m3/h)");
        DopiszDoCzatu(QStringLiteral("   ") + pr.Nazwa.str() + QStringLiteral("   (V=") + v, false);
    }
    return true;
}

bool PolecenieListaPunktow(RozbiorPolecenia& r, bool)
{
    if (IlePunktow <= 0)
        return OdpowiedzPara(QStringLiteral("Brak punktow na wykresie."), QStringLiteral("No points on the chart."));
    OdpowiedzPara(QStringLiteral("Punkty na wykresie:"), QStringLiteral("Points on the chart:"));
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        // RH is stored as a fraction, so 0.5 is shown as 50%.
        const QString rh = FloatToStrFixed(100 * p.RH, 7, 0) + u'%';
        // Temperature is stored in °C and x in kg/kg, hence the factor 1000: 0.0075 becomes 7,50
        // g/kg. In IP units the line ends after rh.
        const QString linia =
            r.IP ? QStringLiteral(": t=") + FloatToStrFixed(T2F(p.T), 7, 1) + QStringLiteral("°F, rh=") + rh
                 : QStringLiteral(": t=") + FloatToStrFixed(p.T, 7, 1) + QStringLiteral("°C, rh=") + rh
                       + QStringLiteral(", x=") + FloatToStrFixed(1000 * p.X, 7, 2) + QStringLiteral(" g/kg");
        DopiszDoCzatu(QStringLiteral("   ") + p.Nazwa.str() + linia, false);
    }
    return true;
}

bool PolecenieUsunPunkty(RozbiorPolecenia& r, bool MoznaLLM)
{
    if (r.ma(fWszystko)) {
        if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
        // Processes alone are deleted only if the line speaks of them and of nothing else. With
        // fPunkt or fLista also set, or with no kind named, the points go, and their processes
        // with them.
        const bool przemiany = r.ma(fPrzemiany) && !r.ma(fPunkt) && !r.ma(fLista);
        if (przemiany) UsunWszystkiePrzemiany();
        else UsunWszystkiePunkty();
        WykresZmieniony = true;
        PrzerysujWykres();
        return przemiany ? OdpowiedzPara(QStringLiteral("Usunieto wszystkie przemiany."), QStringLiteral("All processes deleted."))
                         : OdpowiedzPara(QStringLiteral("Usunieto wszystkie punkty (wraz z przemianami)."),
                                         QStringLiteral("All points deleted (with their processes)."));
    }
    // Names are resolved before the guard is asked, so a line that names no existing point raises
    // no question and falls through to the cases below.
    if (!PunktyDoUsuniecia(r).isEmpty()) {
        if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;
        // Looked up again as the walk goes: a deletion moves the rows below it.
        int usuniete = 0;
        QString komunikat;
        for (const QString& nazwa : PunktyDoUsuniecia(r)) usuniete += UsunPunktZPrzemianami(nazwa, komunikat);
        WykresZmieniony = true;
        PrzerysujWykres();
        return OdpowiedzPara(QStringLiteral("Usunieto punkty: ") + QString::number(usuniete),
                             QStringLiteral("Deleted points: ") + QString::number(usuniete));
    }
    if (!r.Nazwa.isEmpty()) {
        // Consent is asked only when the point exists. For an unknown name the deletion call is
        // still made, because its komunikat is the reply.
        if (ZnajdzPunktPoNazwie(r.Nazwa) > 0 && !ZgodaNaKomendeNiszczaca(r.Linia)) return true;
        QString komunikat;
        UsunPunktZPrzemianami(r.Nazwa, komunikat);
        AsystentOdpowiedz(komunikat);
        PrzerysujWykres();
        return true;
    }
    // Returning false leaves the line unhandled, so it can still be interpreted in another way;
    // the hint is given only when that is not allowed.
    if (MoznaLLM) return false;
    return OdpowiedzPara(QStringLiteral("Podaj nazwe punktu, np.: usun punkt P1."),
                         QStringLiteral("Give the point name, e.g.: delete point P1."));
}

}  // namespace assistant
