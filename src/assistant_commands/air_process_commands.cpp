// Heating, cooling, humidification, dehumidification and mixing on the chart.
// State in SI: t [°C], x [kg/kg], h [kJ/kg], airflow V [m³/h], capacity [kW],
// water flow [kg/h]; h = 1.005 t + x (2501 + 1.84 t). The services of
// assistant/chart_services.h own the limits, the names and the insertion
// messages. The capacity here turns into a temperature change with 1 kJ/(kg K)
// and a mass flow of Ro·V/3600 kg/s.
#include "assistant_commands/air_process_commands.h"

#include "assistant/chart_services.h"
#include "assistant_commands/command_units.h"
#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace assistant {

namespace {

using numtext::FloatToStr;
using numtext::FloatToStrFixed;

// The outlet temperature on the coil's SHR line through the start state at
// humidity ratio x: SHR (hS − h) = 1.005 (tS − t).
double TemperaturaSHR(double shr, double tS, double hS, double x)
{
    // The header's h = 1.005 t + x (2501 + 1.84 t) is put into the line's equation and the terms
    // with t are collected on one side. Example: tS = 30, hS = 60.82 (12 g/kg), shr = 0.7, x =
    // 0.010 gives 5.08 / 0.2886, about 17.6 °C.
    return (1.005 * tS + shr * (2501 * x - hS)) / (1.005 - shr * (1.005 + 1.84 * x));
}

// Ends a condensing command whose surface holds as much moisture at saturation as the air does, or
// more. The callers test xS <= xADP first, which also keeps the divisor xADP - xS from being zero.
bool BrakKondensacji()
{
    return OdpowiedzPara(
        QStringLiteral("Temperatura scianki chlodnicy (ADP, tsc=) jest powyzej punktu rosy powietrza - brak wykraplania."),
        QStringLiteral("Coil surface temperature (tsc) is above the air dew point - no condensation."));
}

// Used for a target rh of the humidity commands. The heating and cooling command gives no such
// reply: it ignores an rh outside its range.
bool ZlaWilgotnosc()
{
    return OdpowiedzPara(QStringLiteral("Wilgotnosc wzgledna musi byc w zakresie 0-100%."),
                         QStringLiteral("Relative humidity must be within 0-100%."));
}

// The start point: the first named point, or 0 after the hint (or declined).
int PunktStartowy(const RozbiorPolecenia& r, const char* pl, const char* en)
{
    // Only the first name is looked up. A name that matches no point ends in the same hint as a
    // line without a name.
    if (!r.NazwanePunkty.isEmpty())
        if (const int s = ZnajdzPunktPoNazwie(r.NazwanePunkty.first()); s > 0) return s;
    AsystentOdpowiedz(WybierzTekstJezyka(QString::fromLatin1(pl), QString::fromLatin1(en)));
    return 0;
}

// The outlet with its process from point s; the service's message is the
// reply. Redraws when it succeeds.
bool DodajWylot(int s, const QString& kod, const RozbiorPolecenia& r, double t2, double x2)
{
    QString komunikat;
    // ok decides the redraw only. A refusal by the service still counts as a handled line, because
    // its message has gone to the chat.
    const bool ok = DodajPunktIPrzemiane(s, kod, r.Nazwa, komunikat, t2, x2, r.PrzeplywNowychPrzemian);
    AsystentOdpowiedz(komunikat);
    if (ok) PrzerysujWykres();
    return true;
}

}  // namespace

// Works in three steps: t2 from a temperature, a bare number or a capacity; the check that t2 lies
// on the right side of tS; then x2 from the kind of process. Only after that is the chart touched,
// so a rejected line leaves it as it was.
bool PolecenieGrzanieChlodzenie(RozbiorPolecenia& r, bool MoznaLLM)
{
    const bool grzanie = r.ma(fGrzej);  // a heating word wins
    // Declined before PunktStartowy can answer, so that no hint appears in the chat for a line the
    // model may still take.
    if (r.NazwanePunkty.isEmpty() && MoznaLLM) return false;
    const int s = PunktStartowy(r, "Podaj punkt startowy, np.: ogrzej P1 do 30.", "Give the start point, e.g.: heat P1 to 86.");
    if (s == 0) return true;
    const TPunktWykresu& S = Wykres.Punkty[s];
    const QString nazwaS = S.Nazwa.str();
    const double tS = S.T, xS = S.X, hS = S.H;
    const double p = CisnienieBarometryczne;

    // wylotADP says that t2 and x2 already lie on the coil line and must not be worked out again;
    // punktADP says that the point ADP is to be drawn as well. A target temperature with tsc sets
    // only the second.
    bool wylotADP = false, punktADP = false;
    double tADP = 0, xADP = 0;
    QString uwaga;
    // Starting from xS makes the process dry unless a branch below changes x2.
    double t2 = 0, x2 = xS;
    if (r.T.podany) {
        t2 = TemperaturaPolecenia(r, r.T.wartosc);
    } else if (r.Liczby.isEmpty()) {
        // A temperature, written t= or as a bare number, takes precedence; a capacity is read only
        // when neither is there.
        if (!r.Q.podany) {
            if (MoznaLLM) return false;
            return OdpowiedzPara(
                QStringLiteral("Podaj temperature docelowa (ogrzej P1 do 30) albo moc i przeplyw (ogrzej P1 q=10 v=2000)."),
                QStringLiteral("Give the target temperature (heat P1 to 86) or power and airflow (ogrzej P1 q=10 v=2000)."));
        }
        const double Q = MocPolecenia(r, r.Q.wartosc);
        // With Ro = 1.2 and 2000 m³/h this is 0.667 kg/s, so 10 kW shifts the temperature by 15 K
        // in the branch without a coil surface.
        const double m = S.Ro * r.PrzeplywNowychPrzemian / 3600;  // kg/s
        if (!grzanie && r.Tsc.podany) {
            tADP = TemperaturaPolecenia(r, r.Tsc.wartosc);
            // A surface above the dew point cannot moisten the air, so the humidity ratio is
            // capped at xS and the line becomes a dry one.
            xADP = std::min(XNasycenia(tADP), xS);
            // The floor keeps the divisor of f positive when the surface is no colder than the
            // air. f is then clipped to 1, t2 becomes tADP, and the check against tS rejects the
            // line.
            const double dH = std::max(hS - entalpia_hx(xADP, tADP), 0.001);
            // The share of the way from the start to the ADP that the capacity pays for: 10 kW
            // with m = 0.667 and dH = 30 gives 10 / 20 = 0.5, the middle of the line.
            double f = Q / (m * dH);
            if (f > 1) {
                const QString q = FloatToStrFixed(Q, 7, 1);
                const QString adp = FloatToStr(std::round(tADP * 10) / 10);
                const QString osiagalna = FloatToStrFixed(m * dH, 7, 1);
                uwaga = QStringLiteral(" ")
                        + WybierzTekstJezyka(QStringLiteral("UWAGA: zadana moc ") + q + QStringLiteral(" kW przekracza osiagalna przy ADP=")
                                                 + adp + QStringLiteral(" C (ok. ") + osiagalna
                                                 + QStringLiteral(" kW) - wylot przycieto do punktu ADP."),
                                             QStringLiteral("NOTE: the requested capacity ") + q
                                                 + QStringLiteral(" kW exceeds what is achievable at ADP=") + adp
                                                 + QStringLiteral(" C (about ") + osiagalna
                                                 + QStringLiteral(" kW) - the outlet was clipped to the ADP point."));
                // Past 1 the outlet would be colder than the coil surface itself.
                f = 1;
            }
            t2 = tS + f * (tADP - tS);
            x2 = xS + f * (xADP - xS);
            wylotADP = punktADP = true;
        } else {
            // The whole capacity goes into temperature here; x2 is still settled further down from
            // the t2 found.
            t2 = grzanie ? tS + Q / m : tS - Q / m;
        }
    } else {
        t2 = TemperaturaPolecenia(r, r.Liczby.first());
    }
    const bool rhPodane = r.RH.podany && r.RH.wartosc > 0 && r.RH.wartosc <= 100;

    QString kod, etykieta;
    if (grzanie) {
        // Written as a negation so that a NaN is refused along with an equal or lower temperature.
        if (!(t2 > tS))
            return OdpowiedzPara(QStringLiteral("Temperatura docelowa musi byc WYZSZA od temperatury punktu ") + nazwaS + u'.',
                                 QStringLiteral("Target temperature must be HIGHER than the temperature of ") + nazwaS + u'.');
        // Unlike in cooling, x2 is not capped at xS, so the heated air may also gain moisture.
        if (rhPodane) x2 = wilgoc_x(r.RH.wartosc / 100, cisnienie_nasycenia(t2), p);
        kod = QStringLiteral("GRZANIE");
        etykieta = WybierzTekstJezyka(QStringLiteral("Ogrzewanie: "), QStringLiteral("Heating: "));
    } else {
        if (!(t2 < tS))
            return OdpowiedzPara(QStringLiteral("Temperatura docelowa musi byc NIZSZA od temperatury punktu ") + nazwaS + u'.',
                                 QStringLiteral("Target temperature must be LOWER than the temperature of ") + nazwaS + u'.');
        kod = QStringLiteral("CHLODZENIE");
        etykieta = WybierzTekstJezyka(QStringLiteral("Chlodzenie: "), QStringLiteral("Cooling: "));
        // Must stay first: the branches below would replace the x2 that belongs to the capacity.
        if (wylotADP) {
            etykieta = WybierzTekstJezyka(QStringLiteral("Chlodzenie (moc calkowita, ADP): "),
                                          QStringLiteral("Cooling (total capacity, ADP): "));
        } else if (r.Woda) {
            // Evaporating water cools the air at constant enthalpy, so x rises: from 30 °C and 12
            // g/kg (h = 60.82) down to 25 °C it comes to about 14.0 g/kg.
            x2 = wilgoc_z_entalpii(hS, t2);
            kod = QStringLiteral("CHL_ADIAB");
            etykieta = WybierzTekstJezyka(QStringLiteral("Chlodzenie adiabatyczne: "), QStringLiteral("Adiabatic cooling: "));
        } else if (r.Tsc.podany && !r.RH.podany) {
            tADP = TemperaturaPolecenia(r, r.Tsc.wartosc);
            // The outlet stays at least 0.05 K above the surface temperature, however low the
            // target is.
            if (t2 < tADP + 0.05) t2 = tADP + 0.05;
            xADP = std::min(XNasycenia(tADP), xS);
            // Interpolates between the ADP and the start. With tS = 30, xS = 12 g/kg, tADP = 7,
            // xADP = 6.2 g/kg and t2 = 12 it gives 6.2 + 5/23 · 5.8, about 7.5 g/kg. A start
            // within 0.05 K of the surface takes xADP, which avoids dividing by almost zero.
            x2 = tS - tADP > 0.05 ? xADP + (t2 - tADP) / (tS - tADP) * (xS - xADP) : xADP;
            punktADP = true;
        } else if (rhPodane) {
            // Cooling over a coil adds no water, so an rh that would need more than xS leaves x
            // unchanged.
            x2 = std::min(wilgoc_x(r.RH.wartosc / 100, cisnienie_nasycenia(t2), p), xS);
        } else {
            x2 = t2 < S.TR ? XNasycenia(t2) : xS;  // cooled to saturation and dried, or sensible only
        }
    }

    QString komunikat;
    // The outlet goes in before the ADP, so a refusal here leaves no lone ADP point on the chart.
    if (!DodajPunktIPrzemiane(s, kod, r.Nazwa, komunikat, t2, x2, r.PrzeplywNowychPrzemian)) {
        AsystentOdpowiedz(komunikat);
        return true;
    }
    if (punktADP) {
        // "ADP", then the first free of "ADP_2".."ADP_9"; the service suffixes a taken "ADP_9".
        QString nazwa = QStringLiteral("ADP");
        for (int k = 2; k <= 9 && ZnajdzPunktPoNazwie(nazwa) > 0; ++k) nazwa = QStringLiteral("ADP_") + QString::number(k);
        QString drugi;
        // The ADP is an extra: if it cannot be inserted, the outlet stays and the reply simply
        // lacks its message.
        if (WstawPunktNaWykres(nazwa, drugi, tADP, xADP)) komunikat += u' ' + drugi;
    }
    AsystentOdpowiedz(etykieta + komunikat + uwaga);
    PrzerysujWykres();
    return true;
}

// Finds x2 first, from x, a bare number, rh or mw in that order, then checks its direction against
// xS, and last derives t2 from the process. Only the two condensing walks to an rh find t2
// together with x2.
bool PolecenieNawilzanieOsuszanie(RozbiorPolecenia& r, bool MoznaLLM)
{
    const bool nawilz = r.ma(fNawilz);  // humidification wins
    const bool woda = r.Woda;
    const bool sorpcja = r.ma(fSorpcyjnie);
    if (r.NazwanePunkty.isEmpty() && MoznaLLM) return false;
    const int s = PunktStartowy(r, "Podaj punkt startowy, np.: nawilz P1 do x=10.", "Give the start point, e.g.: humidify P1 to x=70.");
    if (s == 0) return true;
    const TPunktWykresu& S = Wykres.Punkty[s];
    const QString nazwaS = S.Nazwa.str();
    const double tS = S.T, xS = S.X, hS = S.H;
    const double p = CisnienieBarometryczne;
    const double shr = r.SHR.wartosc;
    // A value outside the open range 0 to 1 counts as not given, so the line falls through to tsc
    // or to the request for more data.
    const bool zShr = r.SHR.podany && shr > 0 && shr < 1;

    double x2 = 0, t2 = 0;
    // Set by the walks, so that the last step does not compute a different t2 for the x2 they
    // found.
    bool t2Ustalone = false;
    if (r.X.podany) {
        x2 = WilgocPolecenia(r, r.X.wartosc);
    } else if (!r.Liczby.isEmpty()) {
        x2 = WilgocPolecenia(r, r.Liczby.first());
    } else if (r.RH.podany) {
        const double rh = r.RH.wartosc;
        if (!(rh > 0 && rh <= 100)) return ZlaWilgotnosc();
        const double cel = rh / 100;
        const QString rhTekst = FloatToStr(rh);
        if (nawilz && !woda) {
            // Steam leaves the temperature at tS, so the target x follows directly from the
            // saturation pressure there, without a walk.
            x2 = wilgoc_x(cel, cisnienie_nasycenia(tS), p);
        } else if (nawilz || sorpcja) {
            // Along the start enthalpy, one step at least, up to 0.2 kg/kg or down to 0.
            double x = xS;
            for (;;) {
                // Each step of 0.02 g/kg changes the temperature as well as x, hence the search by
                // steps instead of one formula.
                x += nawilz ? 0.00002 : -0.00002;
                const double rhx = RHStanu(temperatura_z_entalpii(hS, x), x);
                if (nawilz ? (rhx >= cel || x > 0.2) : (rhx <= cel || x <= 0)) break;
            }
            // The last downward step can land just below zero.
            x2 = std::max(x, 0.0);
        } else if (cel <= S.RH + 0.005) {
            // Both values are fractions, and the margin is half a percentage point: from 60 % a
            // target of 60.4 % is refused and 61 % goes on.
            return OdpowiedzPara(
                QStringLiteral("Przy osuszaniu KONDENSACYJNYM rh ROSNIE w strone nasycenia (spada x i temperatura). Aby "
                               "OBNIZYC rh, uzyj osuszania sorpcyjnego (osusz ")
                    + nazwaS + QStringLiteral(" rh=") + rhTekst + QStringLiteral(" sorpcyjnie) albo podaj mw= lub do x=."),
                QStringLiteral("In CONDENSING dehumidification rh RISES towards saturation (x and temperature drop). To LOWER "
                               "rh use desiccant drying (osusz ")
                    + nazwaS + QStringLiteral(" rh=") + rhTekst + QStringLiteral(" sorpcyjnie) or give mw= / target x."));
        } else if (zShr) {
            // Dries in steps of 0.01 g/kg along the SHR line until the target rh is met. The lower
            // bound on x ends the loop if it is never met.
            double x = xS, t = tS;
            do {
                x -= 0.00001;
                t = TemperaturaSHR(shr, tS, hS, x);
            } while (!(RHStanu(t, x) >= cel) && x > 0.0000001);
            x2 = x;
            t2 = t;
            t2Ustalone = true;
        } else if (r.Tsc.podany) {
            const double tADP = TemperaturaPolecenia(r, r.Tsc.wartosc);
            const double xADP = XNasycenia(tADP);
            // Cooling merely caps xADP at xS, but a drying command needs real condensation, so
            // here the line is refused.
            if (xS <= xADP) return BrakKondensacji();
            double x = xS, t = tS;
            do {
                x -= 0.00001;
                // The straight line from the start to the ADP, with x as its parameter: t is tS at
                // xS and tADP at xADP, where the loop stops at the latest.
                t = tS + (x - xS) / (xADP - xS) * (tADP - tS);
            } while (!(RHStanu(t, x) >= cel) && x > xADP);
            x2 = x;
            t2 = t;
            t2Ustalone = true;
        } else {
            return OdpowiedzPara(
                QStringLiteral("Osuszanie kondensacyjne do zadanego rh nie jest jednoznaczne - podaj dodatkowo shr= (0-1) "
                               "albo tsc= (ADP - temperatura scianki chlodnicy), np.: osusz ")
                    + nazwaS + QStringLiteral(" rh=") + rhTekst
                    + QStringLiteral(" tsc=5. Mozesz tez podac mw= (ilosc wykroplonej wody) zamiast rh."),
                QStringLiteral("Condensing dehumidification to a target rh is not unique - also give shr= (0-1) or tsc= "
                               "(coil surface temperature), e.g.: osusz ")
                    + nazwaS + QStringLiteral(" rh=") + rhTekst
                    + QStringLiteral(" tsc=5. You can also give mw= (condensed water) instead of rh."));
        }
    } else if (r.Mw.podany) {
        // Example: 10 kg/h of water in 2000 m³/h at Ro = 1.2 is 10 / 2400, about 4.2 g/kg.
        const double dx = WodaPolecenia(r, r.Mw.wartosc) / (S.Ro * r.PrzeplywNowychPrzemian);  // both per hour
        // Asking for more water than the air carries gives x2 = 0, not a negative value.
        x2 = std::max(nawilz ? xS + dx : xS - dx, 0.0);
    } else {
        if (MoznaLLM) return false;
        return OdpowiedzPara(
            QStringLiteral("Podaj docelowe x (nawilz P1 do x=10) albo wydajnosc i przeplyw (nawilz P1 mw=10 v=2000)."),
            QStringLiteral("Give target x (humidify P1 to x=70) or capacity and airflow (nawilz P1 mw=10 v=2000)."));
    }

    QString kod;
    if (nawilz) {
        // Also catches a steam target rh below that of the start point, which yields an x2 under
        // xS.
        if (!(x2 > xS))
            return OdpowiedzPara(QStringLiteral("Docelowe x musi byc WIEKSZE niz x punktu ") + nazwaS + u'.',
                                 QStringLiteral("Target x must be GREATER than x of ") + nazwaS + u'.');
        if (woda) {
            t2 = temperatura_z_entalpii(hS, x2);  // constant enthalpy
            kod = QStringLiteral("NAWILZ_WODA");
        } else {
            t2 = tS;
            kod = QStringLiteral("NAWILZ_PARA");
        }
    } else {
        if (!(x2 < xS))
            return OdpowiedzPara(QStringLiteral("Docelowe x musi byc MNIEJSZE niz x punktu ") + nazwaS + u'.',
                                 QStringLiteral("Target x must be SMALLER than x of ") + nazwaS + u'.');
        if (sorpcja) {
            // The sorption heat: 500.2 kJ per kg of water removed warms the air.
            t2 = temperatura_z_entalpii(hS + 500.2 * (xS - x2), x2);
            kod = QStringLiteral("OSUSZ_SORP");
        } else {
            kod = QStringLiteral("OSUSZ_KOND");
            if (t2Ustalone) {
                // the walk fixed it
            } else if (r.Tsc.podany) {
                const double tADP = TemperaturaPolecenia(r, r.Tsc.wartosc);
                const double xADP = XNasycenia(tADP);
                if (xS <= xADP) return BrakKondensacji();
                // The coil cannot dry the air below the saturation value at its surface; a lower
                // target ends at the ADP itself.
                x2 = std::max(x2, xADP);
                t2 = tS + (x2 - xS) / (xADP - xS) * (tADP - tS);
            } else if (zShr) {
                t2 = TemperaturaSHR(shr, tS, hS, x2);
                // Where the SHR line would pass through saturation, the outlet is moved to the dew
                // point at x2, and the given shr no longer holds for it.
                if (RHStanu(t2, x2) > 1) t2 = punkt_rosy(x2, p);
            } else {
                t2 = punkt_rosy(x2, p);  // cooled to saturation at x2
            }
        }
    }
    return DodajWylot(s, kod, r, t2, x2);
}

// Averages x and h, which the two streams conserve per kg, and derives t from them instead of
// averaging temperatures. Only the ratio of the shares matters: 30 70 and 3 7 give the same point.
bool PolecenieMieszanie(RozbiorPolecenia& r, bool MoznaLLM)
{
    if (r.NazwanePunkty.size() < 2) {
        if (MoznaLLM) return false;
        return OdpowiedzPara(QStringLiteral("Podaj DWA punkty do zmieszania, np.: zmieszaj P1 P2 30 70."),
                             QStringLiteral("Give TWO points to mix, e.g.: mix P1 P2 30 70."));
    }
    // A single number is ignored, and the mixture is then half and half.
    const double a = r.Liczby.size() >= 2 ? r.Liczby[0] : 50;
    const double b = r.Liczby.size() >= 2 ? r.Liczby[1] : 50;
    if (!(a > 0) || !(b > 0))
        return OdpowiedzPara(QStringLiteral("Udzialy mieszania musza byc dodatnie."),
                             QStringLiteral("Mixing shares must be positive."));
    const int nA = ZnajdzPunktPoNazwie(r.NazwanePunkty[0]);
    const int nB = ZnajdzPunktPoNazwie(r.NazwanePunkty[1]);
    // Declined without a reply even when the line may not go to the model, unlike the other
    // commands, which answer an unknown name with a hint.
    if (nA <= 0 || nB <= 0) return false;
    const TPunktWykresu& A = Wykres.Punkty[nA];
    const TPunktWykresu& B = Wykres.Punkty[nB];
    const QString nazwaA = A.Nazwa.str(), nazwaB = B.Nazwa.str();
    // Shares 30 and 70 of air with 12 and 4 g/kg give (360 + 280) / 100 = 6.4 g/kg.
    const double x = (a * A.X + b * B.X) / (a + b);
    const double h = (a * A.H + b * B.H) / (a + b);
    const double t = temperatura_z_entalpii(h, x);

    // The default name counts the point about to be added: with four points on the chart it is M5.
    const QString nazwa = r.Nazwa.isEmpty() ? QStringLiteral("M") + QString::number(IlePunktow + 1) : r.Nazwa;
    QString komunikat;
    if (!WstawPunktNaWykres(nazwa, komunikat, t, x)) {
        AsystentOdpowiedz(komunikat);
        return true;
    }
    // No mixing record: the point stays where it was mixed when a source moves.
    TPunktWykresu& M = Wykres.Punkty[IlePunktow];
    // Relies on the insertion having put the new point last and raised IlePunktow already; the
    // code must be set after it.
    M.KodPrzemiany = QStringLiteral("MIESZANIE");
    // Read back from the chart because the service may have added a suffix to a name already
    // taken, and the processes find their points by name.
    const QString nazwaM = M.Nazwa.str();
    const double V = r.PrzeplywNowychPrzemian;
    QString pomijany;
    // The two airflows add up to V: 1000 m³/h with shares 30 and 70 becomes 300 and 700. The
    // messages of both calls are dropped; the reply carries only that of the inserted point.
    DodajPrzemiane(nazwaA, nazwaM, pomijany, V * a / (a + b));
    DodajPrzemiane(nazwaB, nazwaM, pomijany, V * b / (a + b));
    const QString opis = nazwaA + QStringLiteral(" (") + FloatToStrFixed(a, 7, 0) + QStringLiteral(") + ") + nazwaB
                         + QStringLiteral(" (") + FloatToStrFixed(b, 7, 0) + QStringLiteral(") -> ") + nazwaM
                         + QStringLiteral(". ");
    AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Zmieszano "), QStringLiteral("Mixed ")) + opis + komunikat);
    PrzerysujWykres();
    return true;
}

}  // namespace assistant
