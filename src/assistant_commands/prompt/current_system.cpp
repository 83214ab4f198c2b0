// The CURRENT SYSTEM block. Section duties are computed again from the chart's
// own points (dry-air mass flow from the inlet density), so a process counts
// only when both its ends are still on the chart.
#include "assistant_commands/prompt/current_system.h"

#include "analysis/last_analysis.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace assistant {

namespace {

// Describes the last analysed unit as one line of text for the language model. AsystentStanUkladu
// takes the season, airflows, states and gains from the analysis record, and Sekcje works out the
// duties of the processes from the chart. All calculation is done in SI units, and the small
// formatters convert only when a number is printed, steered by the ip flag passed down from the
// top. The code only reads the shared record and chart, so the text shows both as they are at the
// time of the call.
QString Liczba(double v, int miejsca) { return numtext::FloatToStrFixed(v, 15, miejsca, u'.'); }

QString Temperatura(double t, bool ip) { return ip ? Liczba(T2F(t), 1) + u'F' : Liczba(t, 1) + u'C'; }
// The moisture content comes in as kg/kg and is scaled to g/kg first, because X2W is given g/kg
// too. A value of 0.0075 prints as "7.50g/kg".
QString Wilgoc(double x, bool ip)
{
    return ip ? Liczba(X2W(x * 1000), 2) + QStringLiteral("gr/lb") : Liczba(x * 1000, 2) + QStringLiteral("g/kg");
}
QString Przeplyw(double v, bool ip) { return ip ? Liczba(V2CFM(v), 0) + QStringLiteral("CFM") : Liczba(v, 0) + QStringLiteral("m3/h"); }
QString Moc(double q, bool ip) { return ip ? Liczba(Q2BTU(q), 0) + QStringLiteral("Btu/h") : Liczba(q, 2) + QStringLiteral("kW"); }
QString Masa(double m, bool ip) { return ip ? Liczba(KGH2LBH(m), 2) + QStringLiteral("lb/h") : Liczba(m, 2) + QStringLiteral("kg/h"); }

// "t=… rh=…% x=…", the relative humidity from x at the chart pressure, within 0..1.
QString Stan(double t, double x, double p, bool ip)
{
    // NaN has to be tested by name, since both range comparisons are false for it and it would
    // reach the text. It is shown as 100 %, like a state above saturation. Only the printed
    // humidity is limited; x is written as it was given.
    double fi = wilgotnosc(x, cisnienie_nasycenia(t), p);
    if (std::isnan(fi) || fi > 1) fi = 1;
    if (fi < 0) fi = 0;
    return QStringLiteral("t=") + Temperatura(t, ip) + QStringLiteral(" rh=") + Liczba(fi * 100, 0) + QStringLiteral("% x=") +
           Wilgoc(x, ip);
}

// Takes the humidity in percent, turns it into a moisture content and lets Stan derive the
// humidity back from that, so that states given by rh and by x are written in the same form.
QString StanZRh(double t, double rhProcent, double p, bool ip)
{
    return Stan(t, wilgoc_x(rhProcent / 100, cisnienie_nasycenia(t), p), p, ip);
}

// The last point of that exact name; 0 when there is none.
int Punkt(const QString& nazwa)
{
    // The chart arrays are used from index 1, which leaves 0 free to mean that no point was found.
    int w = 0;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa.str() == nazwa) w = i;
    return w;
}

// The number before each section is its place in this list, not in the process table. If process 2
// has lost an end, process 3 is listed as "2)".
QString Sekcje(double p, bool ip)
{
    QStringList czesci;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        const int a = Punkt(pr.Punkt1.str()), b = Punkt(pr.Punkt2.str());
        if (!a || !b) continue;
        const TPunktWykresu& we = Wykres.Punkty[a];
        const TPunktWykresu& wy = Wykres.Punkty[b];
        // Density in kg/m3 times m3/h, divided by 3600, gives kg/s of dry air, so the products
        // with kJ/kg below come out in kW. At 1.2 kg/m3 and 3600 m3/h the flow is 1.2 kg/s.
        const double m = gestosc_sucha(we.X, we.T, p) * pr.V / 3600;
        const double qs = (1.005 + 1.84 * we.X) * (wy.T - we.T) * m;
        double qt = qs, ql = 0, w = 0;
        // A change in x below 0.005 g/kg counts as none: the total equals the sensible duty, and
        // the latent duty and moisture stay 0. Above it the total comes from the enthalpies and
        // the latent part is the remainder. Drying gives a negative w: 1 kg/s going from 0.010 to
        // 0.008 kg/kg is -7.2 kg/h.
        if (std::fabs(wy.X - we.X) >= 0.000005) {
            qt = m * (wy.H - we.H);
            ql = qt - qs;
            w = m * (wy.X - we.X) * 3600;
        }
        czesci << QString::number(czesci.size() + 1) + QStringLiteral(") ") + pr.Punkt1.str() + QStringLiteral("->") +
                      pr.Punkt2.str() + QStringLiteral(" [") + pr.Nazwa.str() + QStringLiteral("] in ") +
                      Stan(we.T, we.X, p, ip) + QStringLiteral(" -> out ") + Stan(wy.T, wy.X, p, ip) + QStringLiteral(" Qt=") +
                      Moc(qt, ip) + QStringLiteral(" Qs=") + Moc(qs, ip) + QStringLiteral(" Ql=") + Moc(ql, ip) +
                      QStringLiteral(" Wt=") + Masa(w, ip) + QStringLiteral(" V=") + Przeplyw(pr.V, ip);
    }
    return czesci.join(QStringLiteral("; "));
}

}  // namespace

QString AsystentStanUkladu()
{
    const analysis::TWynikOstatniejAnalizy& r = analysis::WynikOstatniejAnalizy;
    if (!r.Jest) return {};
    const bool ip = core::CzyIP();
    const double p = CisnienieBarometryczne;
    QString s = QStringLiteral("CURRENT SYSTEM AS COMPUTED BY THE PROGRAM (these numbers are the truth about the drawn unit "
                               "- reason with them, never invent others): season=") +
                (r.Lato ? QStringLiteral("summer(lato)") : QStringLiteral("winter(zima)")) + QStringLiteral("; pressure=") +
                Liczba(p / 100, 0) + QStringLiteral("hPa; supply=") + Przeplyw(r.VNawiew, ip) + QStringLiteral("; exhaust=") +
                Przeplyw(r.VWywiew, ip) + QStringLiteral("; layout=") + r.Uklad + QStringLiteral(" || OUTDOOR OA: ") +
                StanZRh(r.TZew, r.RhZew, p, ip) + QStringLiteral(" || ROOM RA: ") + StanZRh(r.TPom, r.RhPom, p, ip);
    if (r.ZyskiPodane)
        s += QStringLiteral(" || GAINS to be carried away: q=") + Moc(r.Q, ip) + QStringLiteral(" mw=") + Masa(r.Mw, ip);
    else
        s += QStringLiteral(" || GAINS: not given (the room state came from the airflow, not from a load)");
    s += QStringLiteral(" || SUPPLY ACHIEVED: ") + Stan(r.TNawiewu, r.XNawiewu, p, ip);
    if (r.WymaganyNawiewJest)
        s += QStringLiteral(" || SUPPLY REQUIRED by the room balance (the state the unit MUST reach to carry the gains at "
                            "this airflow): ") +
             Stan(r.TWymagane, r.XWymagane, p, ip) +
             QStringLiteral(" -- compare it with SUPPLY ACHIEVED: a gap here IS the answer to \"why is this section here\".");
    if (IlePrzemian > 0)
        s += QStringLiteral(" || SECTIONS (inlet -> outlet, total/sensible duty, moisture; negative duty = cooling, "
                            "negative moisture = condensate): ") +
             Sekcje(p, ip);
    // The line breaks of the notes become blanks, because the whole block has to stay on one line.
    const QString uwagi = r.Uwagi.trimmed();
    if (!uwagi.isEmpty())
        s += QStringLiteral(" || ENGINE NOTES from that analysis (corrections and warnings the program itself made): ") +
             QString(uwagi).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return s;
}

}  // namespace assistant
