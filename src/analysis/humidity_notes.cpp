// Notes written once the system is drawn, where the result departs from the
// request or from good practice: a coil asked beyond its ADP and condensation in
// the recovery exchanger (analysis notes), then an unsettled airflow sizing, a
// missed room humidity, a pool hall kept too dry and a very dry or very humid
// room without any humidity section (balance notes). No note changes the solution.
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/notes.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

// One decimal after rounding to 8 significant digits, the program's comma.
QString F(double v)
{
    return numtext::FloatToStrFixed(v, 8, 1);
}

// The room relative humidity reached, as a fraction of at most 1 (NaN stays NaN).
double RhPomieszczenia(const TKontekstAnalizy& k)
{
    return k.RhPomieszczenia > 1 ? 1.0 : k.RhPomieszczenia;
}

void NotaZbieznosci(TKontekstAnalizy& k)
{
    if (!k.VNawiewDobierany || k.StrumienZbiegl)
        return;
    k.UwagiBilansu += Wybierz(
        QStringLiteral("STRAZNIK ZBIEZNOSCI: dobor strumienia nawiewu nie ustabilizowal sie w limicie obiegow - "
                       "strumien, odzysk i recyrkulacja zapetlaja sie nawzajem. Wynik jest przyblizeniem, nie "
                       "rozwiazaniem: podaj strumien wprost (")
            + Cudzyslow(QStringLiteral("nawiew v=...")) + QStringLiteral(") albo okresl wylot sekcji. "),
        QStringLiteral("CONVERGENCE GUARD: the supply airflow sizing did not settle within the iteration limit - "
                       "airflow, recovery and recirculation feed back into each other. The result is an "
                       "approximation, not a solution: give the airflow directly (")
            + Cudzyslow(QStringLiteral("nawiew v=...")) + QStringLiteral(") or set a section outlet. "));
}

void NotaWilgotnosciZadanej(TKontekstAnalizy& k, double rh, double s)
{
    if (!k.RhPomZnana || !(s > 0) || !(rh > 0) || !(std::abs(100 * rh - s) > 1))
        return;
    k.UwagiBilansu += Wybierz(
        QStringLiteral("NIE DOWIOZLEM ZADANEJ WILGOTNOSCI: prosiles o RH ") + F(s)
            + QStringLiteral(" % w pomieszczeniu, a z tego ukladu wychodzi ") + F(100 * rh)
            + QStringLiteral(" %. Liczby sa policzone poprawnie - to ZADANY zestaw urzadzen nie jest w stanie "
                             "osiagnac tej wilgotnosci (najczesciej: ADP chlodnicy za wysoki lub za niski, albo "
                             "osuszacz zadany do X ponizej celu). Zmien parametr, ktory to ogranicza, albo pozwol "
                             "programowi dobrac go samodzielnie. "),
        QStringLiteral("THE REQUESTED HUMIDITY WAS NOT MET: you asked for RH ") + F(s)
            + QStringLiteral(" % in the room, but this system yields ") + F(100 * rh)
            + QStringLiteral(" %. The figures are computed correctly - the SPECIFIED equipment simply cannot reach "
                             "that humidity (typically: the coil ADP is too high or too low, or the dehumidifier is "
                             "set to an X below the target). Change the limiting parameter, or let the program size "
                             "it itself. "));
}

// A pool hall is never humidified: a hall that ends too dry takes too much
// outdoor air, and the share that would carry its moisture gains away is proposed.
void NotaBasenu(TKontekstAnalizy& k, double rh, double s)
{
    if (!k.ZyskiWilgociZnaczace || !Podana(s) || !(rh > 0) || !(s - 1 > 100 * rh) || k.MaNawilzacz
        || k.MaOsuszacz || k.BasenLatem)
        return;
    const double xS = wilgoc_x(s / 100, cisnienie_nasycenia(k.TPom), CisnienieBarometryczne);
    if (!(xS > k.XZew))
        return;
    double udzial = 0;
    const double m = ObliczStrumienMasyPowietrza(k);
    if (m > 1 && xS - k.XZew > 0.0001)
        udzial = k.MwZyski / (m * (xS - k.XZew)) * 100;
    if (udzial > 100)
        udzial = 100;
    QString aPl, aEn;
    if (udzial > 0) {
        const QString liczby = R0(udzial) + QStringLiteral(" % (") + R0(udzial / 100 * k.VNawiew) + QStringLiteral(" m3/h)");
        aPl = QStringLiteral(" do ok. ") + liczby;
        aEn = QStringLiteral(" to about ") + liczby;
    }
    k.UwagiBilansu += Wybierz(
        QStringLiteral("BASEN: pomieszczenie wychodzi ZA SUCHO (") + F(100 * rh) + QStringLiteral(" % przy zadanych ")
            + R0(s)
            + QStringLiteral(" %) - to znak, ze udzial powietrza swiezego jest ZA DUZY. W basenach nawilzania sie nie "
                             "stosuje: zmniejsz udzial swiezego")
            + aPl + QStringLiteral(", nie ponizej minimum higienicznego, albo napisz ")
            + Cudzyslow(QStringLiteral("mieszanie")) + QStringLiteral(" bez wartosci (z ")
            + Cudzyslow(QStringLiteral("swieze=<min>")) + QStringLiteral("), a udzial dobiore sam. "),
        QStringLiteral("POOL HALL: the room ends up TOO DRY (") + F(100 * rh) + QStringLiteral(" % vs the requested ")
            + R0(s)
            + QStringLiteral(" %) - the fresh-air share is TOO LARGE. Pool halls are never humidified: reduce the "
                             "fresh-air share")
            + aEn + QStringLiteral(", not below the hygienic minimum, or write bare ")
            + Cudzyslow(QStringLiteral("mieszanie")) + QStringLiteral(" (with ")
            + Cudzyslow(QStringLiteral("swieze=<min>")) + QStringLiteral(") and I will size the share. "));
}

// A room that ends very dry or very humid with nothing to humidify or dry the
// air; a room humidity that is not a number counts as too dry.
void NotaBrakuSekcjiWilgotnosci(TKontekstAnalizy& k, double rh)
{
    const bool nieznana = std::isnan(rh);
    if (!(rh > 0 || nieznana) || k.MaNawilzacz || k.MaOsuszacz || !(rh < 0.15 || rh > 0.95 || nieznana))
        return;
    QString bPl, bEn;
    if (rh >= 0.15) {
        bPl = QStringLiteral("Tak wilgotno grozi wykraplaniem na chlodnych przegrodach. Rozwaza sie wtedy osuszanie (")
              + Cudzyslow(QStringLiteral("osuszacz")) + QStringLiteral(") albo glebsze chlodzenie z podgrzewem wtornym.");
        bEn = QStringLiteral("That risks condensation on cold surfaces. The usual answers are dehumidification (")
              + Cudzyslow(QStringLiteral("osuszacz")) + QStringLiteral(") or deeper cooling with reheat.");
    } else {
        bPl = QStringLiteral("Tak sucho jest normalne zima przy powietrzu zewnetrznym, ale bywa klopotliwe: "
                             "elektrostatyka, drewno, papier, blony sluzowe. Nawilzacz dolozysz pisząc ")
              + Cudzyslow(QStringLiteral("nawilzacz para")) + QStringLiteral(" albo ")
              + Cudzyslow(QStringLiteral("nawilzacz woda")) + u'.';
        bEn = QStringLiteral("That is normal in winter with outdoor air, but it can be a problem: static, timber, "
                             "paper, mucous membranes. Add one with ")
              + Cudzyslow(QStringLiteral("nawilzacz para")) + QStringLiteral(" or ")
              + Cudzyslow(QStringLiteral("nawilzacz woda")) + u'.';
    }
    k.UwagiBilansu += Wybierz(QStringLiteral("UWAGA WILGOTNOSC: w pomieszczeniu wychodzi ") + F(100 * rh)
                                  + QStringLiteral(" % wilgotnosci wzglednej, a uklad nie ma ZADNEJ sekcji nawilzania "
                                                   "ani osuszania. ")
                                  + bPl + u' ',
                              QStringLiteral("HUMIDITY NOTE: the room ends up at ") + F(100 * rh)
                                  + QStringLiteral(" % relative humidity and the system has NO humidifying or "
                                                   "dehumidifying section at all. ")
                                  + bEn + u' ');
}

}  // namespace

void RegulaPunktuADP(TKontekstAnalizy& k)
{
    if (!k.PrzeciazenieChlodnicy)
        return;
    DodajUwage(k, Wybierz("UWAGA: zadana MOC chlodnicy jest WIEKSZA niz fizycznie osiagalna przy jej ADP (tsc=) - "
                          "powietrza nie da sie schlodzic PONIZEJ punktu ADP. Przyjeto wylot W punkcie ADP; obniz ADP "
                          "albo zmniejsz moc.",
                          "NOTE: the requested coil CAPACITY exceeds what is physically achievable at its ADP (tsc=) - "
                          "air cannot be cooled BELOW the ADP point. The outlet was set AT the ADP; lower the ADP or "
                          "reduce the capacity."));
}

void RegulaWyrzutu(TKontekstAnalizy& k)
{
    if (!k.MaOdzysk || !(k.VWyrzutu > 0.01) || !k.KondensacjaWOdzysku)
        return;
    const double t = k.TWyrzutu;
    const bool szron = !(t >= 0.5);  // below 0.5 C, or not a number
    const QString temperatura = FormatujTemperatureSIIP(t);
    DodajUwage(k, Wybierz(QStringLiteral("UWAGA ODZYSK: ze strumienia wywiewnego WYKRAPLA sie wilgoc w wymienniku (EHA "
                                         "na krzywej nasycenia, t=")
                              + temperatura + u')'
                              + (szron ? QStringLiteral(" - ryzyko SZRONIENIA wymiennika, przewidz odszranianie/bypass.")
                                       : QStringLiteral(".")),
                          QStringLiteral("RECOVERY NOTE: moisture from the exhaust stream CONDENSES in the exchanger "
                                         "(EHA on the saturation curve, t=")
                              + temperatura + u')'
                              + (szron ? QStringLiteral(" - exchanger FROSTING risk, provide defrost/bypass.")
                                       : QStringLiteral("."))));
}

void RegulyPoRysowaniu(TKontekstAnalizy& k)
{
    k.UwagiBilansu.clear();
    const double rh = RhPomieszczenia(k);
    const double s = k.RhPomPodana;
    NotaZbieznosci(k);
    NotaWilgotnosciZadanej(k, rh, s);
    NotaBasenu(k, rh, s);
    NotaBrakuSekcjiWilgotnosci(k, rh);
}

}  // namespace analysis
