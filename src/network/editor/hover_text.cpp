// The hover texts read the model as the drawing does and format every number
// through the engine's unit helpers, so the tooltip shows the units the
// tables show.
#include "network/editor/hover_text.h"

#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/natural_distribution.h"
#include "network/engine/units.h"

#include <cmath>

namespace network {

namespace {

// Builds the tooltip for whatever lies under the cursor. OpisPodKursorem checks the indexes,
// decides between fitting, node and segment, and calls one of three functions that assemble the
// text line by line, joined with this separator. Those functions index Odcinki and Wezly directly
// and rely on that check. Entered data is shown at any time, while calculated values are added
// only when InstalacjaPoliczona is set, since they would otherwise not belong to the current
// drawing.
const QString NL = QStringLiteral("\r\n");

QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }
QString L(int n, double v) { return FormatujLiczbeRV(n, v); }
// A pressure with its unit after it.
QString P(double pa) { return FormatujCisnienie(pa) + QStringLiteral(" ") + JednostkaCisnienia(); }

// Gives name and number, then the loss, then lines for sizing, regulation and a machine curve as
// they apply, and last the flow in the segment that carries the fitting.
QString OpisArmatury(int o, int i)
{
    const TOdcinekRV& s = Odcinki[o];
    const TArmaturaRV& a = s.Arm[i];
    QString t = NazwaArm(a.Rodzaj);
    if (a.Numer >= 1) t += QStringLiteral("  (nr ") + QString::number(a.Numer) + QStringLiteral(")");
    // Loss type 2 is a pressure and gets the pressure unit; the other types are printed as plain
    // numbers with two decimals.
    t += NL + OpisPolaStraty(a.TypStraty) + QStringLiteral(" = ") + (a.TypStraty == 2 ? P(a.Wartosc) : L(2, a.Wartosc));
    if (a.Dobierz) t += W(u"  [dobierana przez program]", u"  [sized by the program]");
    if (a.AutoReg) {
        t += NL + W(u"[auto-regulacja] nastawa: zdławić ", u"[auto-regulation] setting: throttle ") + P(a.Wartosc);
        // kv is a figure for liquids, so gases are left out. The tests for a throttled pressure
        // above 1 Pa and a positive flow avoid dividing by almost nothing and printing a
        // meaningless value.
        if (!CzyGaz() && a.Wartosc > 1 && InstalacjaPoliczona && s.Q > 0) {
            // Density is taken relative to 1000 kg/m³ and the pressure drop in bar. With density
            // 1000, Q = 10 and 25000 Pa this is 1 · 10 / √0.25 = 20.
            const double kv = std::sqrt(GestoscPlynu / 1000) * s.Q / std::sqrt(a.Wartosc / 100000);
            t += QStringLiteral(",  kv = ") + L(2, kv);
        }
    }
    if (a.Krzywa) {
        const double f = WspolczynnikPrzeplywuRzeczywistego();
        // The curve is printed for flows in the displayed unit. As Q is squared there, the factor
        // f enters squared too: f = 1.1 makes the printed coefficient 1.21 times a.B, before the
        // change of pressure unit.
        const double b = PaNaJednostke(a.B * f * f);
        t += NL + W(u"charakterystyka Δp = ", u"curve Δp = ") + FormatujCisnienie(a.A) + QStringLiteral(" − ") + L(4, b) +
             QStringLiteral("·Q²  [") + JednostkaCisnienia() + QStringLiteral(", ") + JednostkaPrzeplywuGazu() +
             QStringLiteral("]") + W(u" (punkt pracy powyżej)", u" (operating point above)");
    }
    if (!InstalacjaPoliczona) return t;
    // Segments are counted from 0 in the model and from 1 on the screen; OpisOdcinka does the
    // same.
    t += NL + W(u"odcinek ", u"segment ") + QString::number(o + 1) + QStringLiteral(":  ") +
         FormatujPrzeplywRzeczywistyZSymbolem(2, s.Q) + QStringLiteral(",  v = ") + L(2, s.V) + QStringLiteral(" m/s");
    return t;
}

// The lines come in a fixed order: heading, entered data, then results. The same stored field can
// carry a different label depending on the node's kind, so check `odplyw` before reusing a line.
QString OpisWezla(int i)
{
    const TWezelRV& w = Wezly[i];
    const bool odplyw = w.Rodzaj == rwOdplyw;
    QString t = w.Rodzaj == rwTryskacz ? W(u"TRYSKACZ K=", u"SPRINKLER K=") + L(0, w.KFactor)
                                       : NazwaRodzajuWezla(i).toUpper();
    if (w.Rodzaj == rwZrodlo && CzyZrodloPasywne(w.TypZr)) t += W(u" (pasywne)", u" (passive)");
    if (w.Numer > 0) t += QStringLiteral("  nr ") + QString::number(w.Numer);
    if (!w.Nazwa.isEmpty()) t += QStringLiteral("  „") + w.Nazwa + QStringLiteral("”");
    if (w.MaMaszyne) t += NL + NazwaArm(w.Maszyna);
    if (odplyw) {
        t += NL + QStringLiteral("Q = ") + FormatujPrzeplywOdniesiony(2, w.Przeplyw);
        // The characteristic is a pair of pressure and flow, shown only when its flow is positive.
        if (w.Charakt && w.QKat > 0)
            t += NL + W(u"charakterystyka: ", u"characteristic: ") + P(w.DpKat) + W(u" przy ", u" at ") + L(2, w.QKat) +
                 QStringLiteral(" ") + JednostkaPrzeplywuGazu();
    }
    // One field, two meanings: at an outlet it is the pressure that is needed, at other nodes the
    // pressure that is on offer.
    if (w.PwlZadane)
        t += NL + (odplyw ? W(u"p wymagane ", u"p required ") : W(u"p dyspozycyjne ", u"p available ")) + P(w.Pwl);
    if (w.ZetaZadana) t += NL + QStringLiteral("ζ = ") + L(2, w.Zeta);
    else if (w.Rodzaj == rwZrodlo || CzyOdbiornik(w.Rodzaj)) t += NL + QStringLiteral("ζ = 1,0");
    t += NL + QStringLiteral("z = ") + L(2, w.Z) + QStringLiteral(" m");
    // Everything below is a result of the calculation, including the warning that the node has no
    // connection to a source.
    if (!InstalacjaPoliczona) return t;
    t += NL + QStringLiteral("p = ") + P(CisnienieWezla(i)) + W(u" (nadciśnienie)", u" (gauge)");
    if (odplyw) {
        if (w.PWym > 0) t += NL + W(u"wymagane ", u"required ") + P(w.PWym) + W(u",  dostępne ", u",  available ") + P(w.PDost);
        // A shortfall of 1 Pa or less is not reported.
        if (w.DeficytPa > 1) t += NL + W(u"!! BRAKUJE ", u"!! SHORT BY ") + P(w.DeficytPa);
        // Compares the demanded flow with the one that would settle without regulation; it needs
        // both to be positive.
        if (w.QNat > 0 && w.Przeplyw > 1e-9)
            t += NL + QStringLiteral("q_req = ") + FormatujPrzeplywOdniesiony(1, w.Przeplyw) +
                 W(u",  q_real (bez regulacji) = ", u",  q_real (unregulated) = ") + FormatujPrzeplywOdniesiony(1, w.QNat);
    }
    if (w.MaMaszyne) {
        t += NL + W(u"ssanie ", u"suction ") + P(w.PSsanie) + W(u" → tłoczenie ", u" → discharge ") + P(w.PTloczenie);
        // Suction is stored as gauge pressure. The absolute value is shown next to it, together
        // with the atmospheric pressure used, so the two can be compared.
        t += NL + W(u"p abs. ssania ", u"abs. suction p ") + L(2, CisnienieBezwzgledne(w.PSsanie) / 1000) +
             QStringLiteral(" kPa (p_atm ") + L(2, CisnienieAtmosferyczne / 1000) + QStringLiteral(" kPa)");
        // A value of -500 or less leaves the whole line out. Below 1 m the cavitation warning is
        // added, from 1 up to but not including 3 m the milder note: 2.4 m gets the note, 3 m gets
        // nothing.
        if (w.NPSHa > -500) {
            t += NL + QStringLiteral("NPSHa = ") + L(2, w.NPSHa) + QStringLiteral(" m");
            if (w.NPSHa < 1) t += W(u"  !! KAWITACJA", u"  !! CAVITATION");
            else if (w.NPSHa < 3) t += W(u"  (mało - sprawdź NPSHr pompy)", u"  (low - check pump NPSHr)");
        }
    }
    // Sprinkler results are printed in bar and l/min, whatever pressure unit is chosen for the
    // other lines.
    if (w.Rodzaj == rwTryskacz)
        t += NL + QStringLiteral("p = ") + L(2, w.Pwyn) + QStringLiteral(" bar,  Q = ") + L(1, w.Qlmin) + QStringLiteral(" l/min");
    if (w.Odciety) t += NL + W(u"!! NIE ŁĄCZY SIĘ ZE ŹRÓDŁEM", u"!! NOT CONNECTED TO THE SOURCE");
    return t;
}

QString OpisOdcinka(int i)
{
    const TOdcinekRV& s = Odcinki[i];
    // Both ends must be existing nodes before their distance can be taken below. A missing end
    // shows "?" instead of its number.
    const bool konce = s.W1 >= 0 && s.W1 < Wezly.size() && s.W2 >= 0 && s.W2 < Wezly.size();
    const auto numer = [](int w) { return w >= 0 && w < Wezly.size() ? QString::number(Wezly[w].Numer) : QStringLiteral("?"); };
    QString t = W(u"odcinek ", u"segment ") + QString::number(i + 1) + QStringLiteral("  ") + numer(s.W1) +
                QStringLiteral("–") + numer(s.W2) + QStringLiteral("   [") + NazwaRoli(s.Rola) +
                (s.RolaReczna ? QStringLiteral(" *") : QString()) + QStringLiteral("]") + NL;
    // The size comes from the first source that applies: the sides of a rectangular duct, the
    // calculated diameter, the entered diameter, or "auto" when there is none yet.
    if (s.Ksztalt == ksProstokatny) t += W(u"kanał ", u"duct ") + L(0, s.Amm) + QStringLiteral("×") + L(0, s.Bmm) + QStringLiteral(" mm");
    else if (InstalacjaPoliczona) t += QStringLiteral("Ø") + L(0, s.DN) + QStringLiteral(" mm");
    else if (s.DNmm > 0) t += QStringLiteral("Ø") + L(0, s.DNmm) + QStringLiteral(" mm");
    else t += QStringLiteral("Ø auto");
    // An entered length wins over the drawing. Without one the distance between the two nodes in
    // space is used, and 0 when an end is missing.
    const double dl = s.Dlug > 0 ? s.Dlug : konce ? Odleglosc3D(Wezly[s.W1], Wezly[s.W2]) : 0.0;
    t += QStringLiteral(",  L = ") + L(2, dl) + QStringLiteral(" m");
    if (InstalacjaPoliczona) {
        t += NL + QStringLiteral("Q = ") + FormatujPrzeplywRzeczywisty(2, s.Q) + QStringLiteral(",   v = ") + L(2, s.V) +
             QStringLiteral(" m/s") + QStringLiteral("  (limit ") + L(1, PredkoscDopuszczalna(s.Rola)) + QStringLiteral(")");
        t += NL + QStringLiteral("R = ") + L(1, s.Rjed) + QStringLiteral(" Pa/m,   Δp = ") + P(s.DpRazem) +
             QStringLiteral("   (lin ") + FormatujCisnienie(s.DpLin) + QStringLiteral(", ζ ") + L(2, s.ZetaSuma) + QStringLiteral(")");
        if (CzyPrzeplywZmieniony(i)) {
            // The list of remembered flows may be shorter than the list of segments, so an index
            // beyond its end counts as 0.
            const double qn = i < ZapamietanePrzeplywy.size() ? ZapamietanePrzeplywy[i] : 0.0;
            t += NL + W(u"q_real (bez regulacji) = ", u"q_real (unregulated) = ") + FormatujPrzeplywRzeczywisty(2, qn);
            if (CzyKierunekOdwrocony(i)) t += W(u"  !! PRZECIWNY KIERUNEK", u"  !! REVERSED DIRECTION");
        }
    }
    if (s.IleArm > 0) {
        QStringList kody;
        // At most 8 fittings are read, the same limit that OpisPodKursorem sets for armI; the two
        // must stay equal.
        for (int k = 0; k < s.IleArm && k < 8; ++k) kody << SymbolArm(s.Arm[k].Rodzaj);
        t += NL + W(u"armatura: ", u"fittings: ") + kody.join(QStringLiteral(", "));
    }
    return t;
}

}  // namespace

// A fitting comes before a node and a node before a segment, so the smaller object wins where they
// overlap. An index that is negative or too large means "not this one", and if none fits the text
// is empty.
QString OpisPodKursorem(int armO, int armI, int w, int o)
{
    if (armO >= 0 && armO < Odcinki.size()) {
        // Once the fitting's segment is valid the search ends here: a wrong fitting index gives an
        // empty text and does not fall through to the node or segment.
        if (armI < 0 || armI >= std::min(Odcinki[armO].IleArm, 8)) return QString();
        return OpisArmatury(armO, armI);
    }
    if (w >= 0 && w < Wezly.size()) return OpisWezla(w);
    if (o >= 0 && o < Odcinki.size()) return OpisOdcinka(o);
    return QString();
}

}  // namespace network
