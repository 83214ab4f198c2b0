// Cells of the result tables: numbers through FormatujLiczbeRV with the
// decimals each column names, pressures in the display unit (Pa for a gas,
// kPa otherwise), "-" where a value does not apply.
#include "network/editor/result_tables.h"

#include "network/editor/cell_text.h"
#include "network/engine/bill_of_materials.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/units.h"

#include <cmath>

namespace network {

using namespace komorki;

// Builds each table from a pair of functions: the layout function returns the headers, and the
// filling function starts from that layout and appends rows of text cells in the same order.
// Nothing but position ties a cell to its header, so an optional column has to be tested by the
// same condition in both functions of the pair, and every branch that fills a row must add the
// same number of cells. The figures are read from the model's tables as they stand; apart from the
// bill of materials, which is built on request, little more than unit conversions, differences and
// sums is worked out here.
TTabelaRV UkladTabeliOdcinkow()
{
    const int r = LiczbaKolumnPrzeplywuOdniesienia();
    TTabelaRV t;
    t.Naglowki << T(u"Odcinek", u"Segment") << T(u"Węzły", u"Nodes");
    // This optional column pushes all later ones right by one, which the index list at the end has
    // to follow.
    if (r == 1) t.Naglowki << SymbolPrzeplywu() + QStringLiteral(" [") + JednostkaPrzeplywuGazu() + QStringLiteral("]");
    t.Naglowki << QStringLiteral("Q [") + JednostkaPrzeplywuRzeczywistego() + QStringLiteral("]")
               << T(u"Przekrój (nom.)", u"Section (nom.)") << T(u"d wewn [mm]", u"d in [mm]") << QStringLiteral("L [m]")
               << QStringLiteral("v [m/s]") << QStringLiteral("Re") << QStringLiteral("λ") << QStringLiteral("R [Pa/m]")
               << QStringLiteral("Δp lin") + U() << QStringLiteral("Σζ") << T(u"Δp miejsc", u"Δp local") + U()
               << T(u"Δp zawór", u"Δp valve") + U() << T(u"Δp armatura", u"Δp fittings") + U()
               << T(u"Δp hydrost.", u"Δp static") + U() << T(u"Δp razem", u"Δp total") + U();
    if (TermikaWlaczona)
        t.Naglowki << T(u"T wejście [°C]", u"T in [°C]") << T(u"T wyjście [°C]", u"T out [°C]")
                   << T(u"Izolacja [mm]", u"Insulation [mm]") << T(u"Strata [W]", u"Loss [W]")
                   << (ParaNasycona ? T(u"Kondensat [kg/h]", u"Condensate [kg/h]") : T(u"T powierzchni [°C]", u"Surface T [°C]"));
    // Positions of the flow columns in the header above: index 2 is the actual flow, or the
    // reference flow with the actual one moved to 3. A column inserted before them changes these
    // numbers.
    t.KolumnyPrzeplywu = r == 1 ? QVector<int>{2, 3} : QVector<int>{2};
    return t;
}

TTabelaRV TabelaOdcinkow()
{
    TTabelaRV t = UkladTabeliOdcinkow();
    const int r = LiczbaKolumnPrzeplywuOdniesienia();
    for (int i = 0; i < Odcinki.size(); ++i) {
        const TOdcinekRV& o = Odcinki[i];
        QStringList w;
        w << QString::number(i + 1);
        // The nodes are shown in flow direction, not in the order they were drawn: with Kier1do2
        // false, a segment from node 4 to node 7 reads "7 - 4".
        const int gora = o.Kier1do2 ? o.W1 : o.W2, dol = o.Kier1do2 ? o.W2 : o.W1;
        w << QString::number(NumerWezla(gora)) + QStringLiteral(" - ") + QString::number(NumerWezla(dol));
        if (r == 1) w << L(3, PrzeplywOdniesiony(o.Q));
        w << L(3, o.Q);
        // A rectangular duct shows its two sides, any other shape the nominal diameter.
        w << (o.Ksztalt == ksProstokatny ? L(0, o.Amm) + QStringLiteral("×") + L(0, o.Bmm) : QStringLiteral("Ø") + L(0, o.DN));
        // Dh is held in metres and shown in millimetres. The hydrostatic cell becomes a dash when
        // the system is not open, so the row keeps its length.
        w << L(1, o.Dh * 1000) << L(2, o.Dlug) << L(3, o.V) << L(0, o.Re) << L(5, o.Lam) << L(1, o.Rjed) << P(o.DpLin)
          << L(2, o.ZetaSuma) << P(o.DpMiejsc) << P(o.DpZawor) << P(o.DpArm) << (UkladOtwarty ? P(o.DpHydro) : kMinus)
          << P(o.DpRazem);
        if (TermikaWlaczona) {
            w << L(1, o.Twe) << L(1, o.Twy);
            // The negated test sends negative values and NaN to the warning; exactly 0 means bare
            // pipe, and a positive value is the thickness itself.
            if (!(o.GrubDobrana >= 0)) w << T(u"za mało!", u"not enough!");
            else if (o.GrubDobrana == 0) w << T(u"goła", u"bare");
            else w << L(0, o.GrubDobrana);
            // The last cell must switch on ParaNasycona just as its header does: condensate for
            // saturated steam, otherwise surface temperature.
            w << L(0, o.StrataW) << (ParaNasycona ? L(2, o.KondensatKgH) : L(1, o.Tpow));
        }
        t.Wiersze.append(w);
    }
    return t;
}

TTabelaRV UkladTabeliSciezek()
{
    const int r = LiczbaKolumnPrzeplywuOdniesienia();
    TTabelaRV t;
    t.Naglowki << T(u"Odbiornik / odpływ", u"Receiver / outlet");
    if (r == 1) t.Naglowki << SymbolPrzeplywu() + QStringLiteral(" [") + JednostkaPrzeplywuGazu() + QStringLiteral("]");
    t.Naglowki << QStringLiteral("Q [") + JednostkaPrzeplywuRzeczywistego() + QStringLiteral("]")
               << T(u"Δp opory", u"Δp friction") + U() << T(u"Δp hydrost.", u"Δp static") + U()
               << T(u"Nadwyżka", u"Excess") + U() << T(u"Regulacja", u"Regulation")
               << T(u"Δp dławienia", u"Throttle Δp") + U() << T(u"kv wym.", u"req. kv") << T(u"p wym.", u"p req.") + U()
               << T(u"p dost.", u"p avail.") + U() << T(u"Brakuje", u"Short") + U()
               << QStringLiteral("q_real [") + JednostkaPrzeplywuGazu() + QStringLiteral("]")
               << T(u"Odchyłka [%]", u"Deviation [%]");
    // Only one column precedes the flows here, so the indexes are one lower than in the segment
    // table.
    t.KolumnyPrzeplywu = r == 1 ? QVector<int>{1, 2} : QVector<int>{1};
    return t;
}

TTabelaRV TabelaSciezek()
{
    TTabelaRV t = UkladTabeliSciezek();
    const int r = LiczbaKolumnPrzeplywuOdniesienia();
    for (const TSciezkaRV& c : Sciezki) {
        const bool jest = c.Lisc >= 0 && c.Lisc < Wezly.size();
        // A circuit whose end node is not in the table gets a default node, so its row is still
        // complete instead of reading outside Wezly.
        const TWezelRV w = jest ? Wezly[c.Lisc] : TWezelRV{};
        QStringList k;
        QString nazwa = T(u"węzeł ", u"node ") + QString::number(w.Numer);
        if (!w.Nazwa.isEmpty()) nazwa += QStringLiteral(" (") + w.Nazwa + QStringLiteral(")");
        // The receiver type is added only when it says more than the general kind.
        if (w.Rodzaj == rwOdplyw && w.TypOdb != toOgolny) nazwa += QStringLiteral(" – ") + NazwaTypuOdbiornika(w.TypOdb);
        k << nazwa;
        if (r == 1) k << L(3, PrzeplywOdniesiony(c.Q));
        k << L(3, c.Q) << P(c.DpPa) << (UkladOtwarty ? P(c.DpHydroPa) : kMinus) << P(c.NadwyzkaPa);
        const QString kv = c.KvWym > 0 ? L(2, c.KvWym) : kMinus;
        // Each of the three cases adds three cells: advice, throttling loss and kv. A regulator in
        // the node takes precedence over a valve on a segment. With neither, an excess of up to
        // 1000 Pa gets only a dash, while 1500 Pa brings the advice to add one.
        if (w.MaRegulator) k << T(u"regulator w węźle", u"node regulator") << P(c.DpZaworuPa) << kv;
        else if (c.OdcinekZaworu < 0)
            k << (c.NadwyzkaPa <= 1000 ? kMinus : T(u"dodaj zawór/regulator!", u"add a valve/regulator!")) << kMinus << kMinus;
        else k << T(u"zawór na odc. ", u"valve on seg. ") + QString::number(c.OdcinekZaworu + 1) << P(c.DpZaworuPa) << kv;
        // A shortage of 1 Pa or less counts as none; a larger one is marked with an exclamation
        // mark.
        k << (w.PWym > 0 ? P(w.PWym) : kMinus) << P(w.PDost)
          << (w.DeficytPa > 1 ? P(w.DeficytPa) + QStringLiteral(" !") : kMinus);
        // The flow is the divisor below, so a receiver with practically none shows dashes. A
        // natural flow of 12 against 10 gives (1.2 − 1) · 100 = "+20%"; for 8 the number carries
        // its own minus.
        if (w.Rodzaj == rwOdplyw && w.QNat > 0 && w.Przeplyw > 1e-9) {
            const double d = (w.QNat / w.Przeplyw - 1) * 100;
            k << L(1, w.QNat) << (w.QNat >= w.Przeplyw ? QStringLiteral("+") : QString()) + L(0, d) + QStringLiteral("%");
        } else {
            k << kMinus << kMinus;
        }
        t.Wiersze.append(k);
    }
    return t;
}

int LiczbaTryskaczy()
{
    int n = 0;
    // The comparison adds 1 for a sprinkler node and 0 for any other.
    for (const TWezelRV& w : Wezly) n += w.Rodzaj == rwTryskacz;
    return n;
}

TTabelaRV UkladTabeliTryskaczy()
{
    TTabelaRV t;
    t.Naglowki << T(u"Głowica", u"Head") << T(u"Węzeł", u"Node") << T(u"Typ", u"Type") << QStringLiteral("K")
               << T(u"Rzędna [m]", u"Level [m]") << T(u"p wym. [bar]", u"p req. [bar]")
               << T(u"p rzecz. [bar]", u"p actual [bar]") << QStringLiteral("Q [l/min]") << T(u"Ocena", u"Check");
    return t;
}

TTabelaRV TabelaTryskaczy()
{
    TTabelaRV t = UkladTabeliTryskaczy();
    int k = 0;
    double suma = 0;
    for (const TWezelRV& w : Wezly) {
        if (w.Rodzaj != rwTryskacz) continue;
        QStringList z;
        // The counter runs over inactive heads as well, so switching a head on or off does not
        // renumber the others.
        z << QStringLiteral("T") + QString::number(++k) << QString::number(w.Numer) << NazwaArm(w.RodzajGlowicy)
          << L(0, w.KFactor) << L(2, w.Z) << L(3, w.Pmin);
        // Only active heads show a pressure and flow and count towards the total.
        if (w.Czynny) {
            z << L(3, w.Pwyn) << L(1, w.Qlmin);
            suma += w.Qlmin;
            // Without a current calculation there is no verdict. Otherwise a band of 0.001 bar
            // around the requirement decides: for 0.500 required, 0.498 is too low, 0.5005 is
            // governing and 0.502 is ok.
            if (!InstalacjaPoliczona) z << kMinus;
            else if (w.Pwyn < w.Pmin - 0.001) z << T(u"ZA MAŁO", u"TOO LOW");
            else if (w.Pwyn >= w.Pmin + 0.001) z << QStringLiteral("ok");
            else z << T(u"miarodajna", u"governing");
        } else {
            z << kMinus << kMinus << T(u"nieczynna", u"inactive");
        }
        t.Wiersze.append(z);
    }
    // The total row appears only when there are heads. Its empty cells put the supply pressure
    // under the actual pressure and the sum under Q. The pressure is turned from pascals into bar,
    // and 1000 l/min reads 60 m³/h in the last cell.
    if (k > 0)
        t.Wiersze.append(QStringList{T(u"RAZEM", u"TOTAL"), QString(), QString(), QString(), QString(), QString(),
                                     T(u"zasilanie ", u"supply ") + L(3, CisnienieZasilaniaTryskaczy / 100000) + QStringLiteral(" bar"),
                                     L(1, suma), L(2, suma * 60 / 1000) + QStringLiteral(" m³/h")});
    return t;
}

TTabelaRV UkladTabeliZestawienia()
{
    TTabelaRV t;
    t.Naglowki << T(u"Grupa", u"Group") << T(u"Pozycja", u"Item") << T(u"Parametr", u"Parameter")
               << T(u"Ilość", u"Quantity") << T(u"Jedn.", u"Unit");
    return t;
}

TTabelaRV TabelaZestawienia()
{
    TTabelaRV t = UkladTabeliZestawienia();
    // Lengths in metres keep two decimals; any other unit is shown as a whole number.
    for (const TPozZest& p : BudujZestawienie())
        t.Wiersze.append(QStringList{p.Grupa, p.Nazwa, p.Parametr, L(p.Jednostka == u"m" ? 2 : 0, p.Ilosc), p.Jednostka});
    return t;
}

}  // namespace network
