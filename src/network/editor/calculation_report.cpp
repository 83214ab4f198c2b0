// The HTML report: the page is assembled line by line from the model and the
// results of the last calculation (never from the editor's grids), the drawing
// is painted off screen at a fitted view and embedded as Base64 PNG, and the
// whole page is saved in one go through the program's safe file writer.
#include "network/editor/calculation_report.h"

#include "network/editor/canvas.h"
#include "network/editor/cell_text.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/natural_distribution.h"
#include "network/engine/network_solve.h"
#include "network/engine/units.h"
#include "platform/numtext.h"
#include "platform/save_file.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace network {

namespace {

using namespace komorki;

// One assumption: "<div><b>label:</b> value</div>", coloured when asked; the
// label is encoded here, the value is given as HTML.
QString Zalozenie(const QString& etykieta, const QString& wartoscHtml, const char* kolor = nullptr)
{
    // The colour goes into the style attribute as it stands, so callers pass a plain CSS value
    // such as "#c60". With a null pointer the div carries no style and keeps the page's own text
    // colour.
    const QString otwarcie =
        kolor ? QStringLiteral("<div style=\"color:") + QLatin1String(kolor) + QStringLiteral("\">") : QStringLiteral("<div>");
    return otwarcie + QStringLiteral("<b>") + KodujHTML(etykieta) + QStringLiteral(":</b> ") + wartoscHtml +
           QStringLiteral("</div>");
}

// The order of the arguments picks the overload and with it the encoding. A colour or nullptr in
// the middle lands here and the value is encoded as plain text; a value in second place goes to
// the overload above and is written as raw HTML. Swapping the two for a value that holds "<" or
// "&" would break the markup.
QString Zalozenie(const QString& etykieta, const char* kolor, const QString& wartosc)
{
    return Zalozenie(etykieta, KodujHTML(wartosc), kolor);
}

QString Uwaga(const QString& tekst) { return QStringLiteral("<div class=\"uw\">") + KodujHTML(tekst) + QStringLiteral("</div>"); }

// With `tabela` set the heading also opens a table, and the caller has to append the closing tag
// itself once its rows are written. Pass false when something other than rows follows, as the
// drawing does.
QString Naglowek(const QString& tekst, bool tabela)
{
    return QStringLiteral("<h2>") + KodujHTML(tekst) + QStringLiteral("</h2>") + (tabela ? QStringLiteral("<table>") : QString());
}

// Leaves the body element open: the fragments added afterwards are its content, and LinieRaportu
// closes it with its last line. The styles stand in the page itself, so the saved report needs no
// second file.
void Glowa(QStringList& l)
{
    // The language attribute follows the same switch as the texts, so the declared language
    // matches what the reader sees.
    l << QStringLiteral("<!DOCTYPE html><html lang=\"") + (CzyPolskiRV() ? QStringLiteral("pl") : QStringLiteral("en")) +
             QStringLiteral("\"><head>")
      << QStringLiteral("<meta charset=\"utf-8\">")
      << QStringLiteral("<title>") +
             KodujHTML(T(u"RUROVIA - raport obliczeń hydraulicznych", u"RUROVIA - hydraulic calculation report")) +
             QStringLiteral("</title>")
      << QStringLiteral("<style>")
      << QStringLiteral("@page { size: A4 landscape; margin: 12mm }")
      << QStringLiteral("body { font: 11pt 'Segoe UI', Arial, sans-serif; color: #222; margin: 18px }")
      << QStringLiteral("h1 { font-size: 17pt; color: #0a3d62; margin: 0 0 2px }")
      << QStringLiteral("h2 { font-size: 12pt; color: #0a3d62; border-bottom: 2px solid #0a3d62; padding-bottom: 3px; margin: 22px 0 8px }")
      << QStringLiteral(".pod { color: #666; font-size: 9.5pt; margin-bottom: 14px }")
      << QStringLiteral("table { border-collapse: collapse; width: 100%; font-size: 9pt }")
      << QStringLiteral("th { background: #0a3d62; color: #fff; padding: 5px 6px; text-align: right; font-weight: 600 }")
      << QStringLiteral("th:first-child, td:first-child { text-align: left }")
      << QStringLiteral("td { border-bottom: 1px solid #dde3e8; padding: 4px 6px; text-align: right }")
      << QStringLiteral("tr:nth-child(even) td { background: #f6f9fb }")
      << QStringLiteral(".rys { width: 100%; border: 1px solid #ccd; border-radius: 4px }")
      << QStringLiteral(".kv { display: flex; flex-wrap: wrap; gap: 6px 26px; font-size: 10pt }")
      << QStringLiteral(".kv div { min-width: 210px } .kv b { color: #0a3d62 }")
      << QStringLiteral(".uw { font-size: 9pt; color: #666; margin-top: 16px; border-top: 1px solid #ddd; padding-top: 8px }")
      << QStringLiteral("</style></head><body>");
}

// Fills one flex container with label and value pairs. Many of them depend on the current
// settings, so a line that doesn't apply is left out instead of being shown empty. The container
// is opened here and closed at the end of the function, so an early return in between would leave
// the rest of the page inside it.
void Zalozenia(QStringList& l)
{
    // The unit carries its own leading space, so it can be joined straight to a formatted
    // pressure.
    const QString j = QStringLiteral(" ") + JednostkaCisnienia();
    l << QStringLiteral("<h2>") + KodujHTML(T(u"Założenia", u"Assumptions")) + QStringLiteral("</h2><div class=\"kv\">");
    const TPlynRV plyn = PobierzPlyn(IndeksPlynu);
    l << Zalozenie(T(u"Płyn", u"Fluid"), nullptr, CzyPolskiRV() ? plyn.NazwaPL : plyn.NazwaEN);
    // The density and viscosity lines are written by hand because their labels and units are fixed
    // symbols with nothing to encode.
    l << QStringLiteral("<div><b>ρ:</b> ") + L(1, GestoscPlynu) + QStringLiteral(" kg/m³</div>");
    l << QStringLiteral("<div><b>μ:</b> ") + numtext::FloatToStr(LepkoscPlynu) + QStringLiteral(" Pa·s</div>");
    if (KryteriumR) l << Zalozenie(T(u"Kryterium R", u"R criterion"), nullptr, L(0, RMaks) + QStringLiteral(" Pa/m"));
    if (KryteriumPredkosci)
        l << Zalozenie(T(u"Kryterium prędkości", u"Velocity criterion"), nullptr, T(u"wg roli odcinka", u"by segment role"));
    // With both criteria off nothing has sized the pipes, so the report says so in orange.
    // Otherwise a reader could take the diameters in the segment table for the program's choice.
    if (!KryteriumR && !KryteriumPredkosci)
        l << Zalozenie(T(u"Dobór przekrojów", u"Section sizing"), "#c60",
                       T(u"WYŁĄCZONY - oba kryteria odznaczone. Średnice pochodzą z rysunku albo zostały wpisane ręcznie, program ich nie dobierał.",
                         u"OFF - both criteria unchecked. The diameters come from the drawing or were entered by hand; the program did not size them."));
    // Modes 1 and 2 describe the pipe by its outside diameter, with a wall thickness or an SDR.
    // Any other mode number falls through to the last text, where the nominal size counts as the
    // inside diameter.
    QString wymiar;
    if (TrybSzeregu == 1) wymiar = T(u"Dz, ścianka ", u"Do, wall ") + L(2, GruboscScianki) + QStringLiteral(" mm");
    else if (TrybSzeregu == 2) wymiar = T(u"Dz, SDR ", u"Do, SDR ") + L(1, SDR);
    else wymiar = T(u"DN = średnica wewnętrzna", u"DN = inside diameter");
    l << Zalozenie(T(u"Wymiar rur", u"Pipe size"), nullptr, wymiar);
    // The two limits are printed only while the velocity criterion is on, since they play no part
    // in the listed sizing criteria without it.
    if (KryteriumPredkosci)
        l << Zalozenie(T(u"v maks (sieć / podejście)", u"v max (main / branch)"), nullptr,
                       L(1, VMagistrali) + QStringLiteral(" / ") + L(1, VPodejscia) + QStringLiteral(" m/s"));
    l << Zalozenie(T(u"Układ", u"System"), nullptr,
                   UkladOtwarty ? T(u"otwarty (z hydrostatyką)", u"open (with hydrostatics)") : T(u"zamknięty (obieg)", u"closed loop"));
    l << Zalozenie(T(u"Kierunek", u"Direction"), nullptr,
                   InstalacjaSsaca ? T(u"ssący / wywiewny", u"suction / exhaust") : T(u"tłoczny / nawiewny", u"supply"));
    l << Zalozenie(T(u"Tryb", u"Mode"), nullptr, TrybObliczen == 1 ? T(u"znam źródła", u"known sources") : T(u"znam odbiorniki", u"known receivers"));
    // A negative index means there is no source node. The test has to come before the node list is
    // indexed; without a source the line is simply missing.
    const int zr = IndeksZrodla();
    if (zr >= 0) {
        const TWezelRV& w = Wezly[zr];
        QString z = NazwaRodzajuWezla(zr);
        if (w.PwlZadane) z += QStringLiteral(", p ") + P(w.Pwl) + j;
        if (CzyZrodloPasywne(w.TypZr)) z += T(u" (pasywne)", u" (passive)");
        l << Zalozenie(T(u"Źródło", u"Source"), nullptr, z);
    }
    // Both conditions are needed: at least one machine has to be waiting for sizing and the rise
    // found has to be positive. A zero rise is not reported as a result.
    if (LiczbaMaszynDoDoboru > 0 && PrzyrostDobrany > 0)
        l << Zalozenie(T(u"Dobrany przyrost maszyny", u"Sized machine rise"), nullptr, P(PrzyrostDobrany) + j);
    // A passive source is judged by whether its pressure is enough, any other source by the
    // pressure it has to deliver. So exactly one of the three lines below appears: shortfall,
    // sufficient or required pressure.
    if (CzyJestZrodloPasywne()) {
        // A shortfall of up to 1 Pa is rounding, not a missing pressure.
        if (BrakCisnienia > 1)
            l << Zalozenie(T(u"BRAKUJE ciśnienia", u"Pressure SHORTFALL"), "#c00", P(BrakCisnienia) + j);
        else l << Zalozenie(T(u"Ciśnienie źródła pasywnego", u"Passive source pressure"), nullptr, T(u"wystarcza", u"sufficient"));
    } else {
        l << Zalozenie(T(u"Wymagane ciśnienie źródła", u"Required source pressure"), nullptr, P(WymaganeCisnienieZrodla) + j);
    }
    // Deviations below 5 % are not mentioned. At 4.9 the line is missing, at 5 it appears in
    // orange and points the reader to the q_real columns of the tables further down.
    if (OdchylkaRozplywu >= 5)
        l << Zalozenie(T(u"Rozpływ naturalny (bez regulacji)", u"Natural distribution (unregulated)"), "#c60",
                       T(u"odbiorniki dostaną do ±", u"receivers would get up to ±") + L(0, OdchylkaRozplywu) +
                           T(u"% względem q_req – kolumny q_real w tabelach; przycisk „Regulacja\" wstawia nastawy.",
                             u"% vs q_req – see the q_real columns; the \"Regulation\" button inserts the settings."));
    l << Zalozenie(T(u"Materiał przewodu", u"Conduit material"), nullptr,
                   NazwaMaterialu(IndeksMaterialu) + QStringLiteral(", k = ") + L(4, ChropowatoscK) + QStringLiteral(" mm"));
    // This one uses the raw HTML overload because a second bold label sits inside the value. The
    // texts are therefore encoded piece by piece, and encoding the whole value would show the tags
    // as text. The pressure is held in pascals, so 101325 is divided to 101.325 before it is
    // rounded for kPa.
    l << Zalozenie(T(u"Ciśnienie atmosferyczne", u"Atmospheric pressure"),
                   KodujHTML(L(2, CisnienieAtmosferyczne / 1000)) + QStringLiteral(" kPa;  <b>") +
                       KodujHTML(T(u"temperatura czynnika", u"fluid temperature")) + QStringLiteral(":</b> ") +
                       L(1, TemperaturaCzynnika) + QStringLiteral(" °C"));
    if (CzyGaz()) {
        // The gas line is also built as HTML and handed to the raw overload, so each part taken
        // from a text or a number goes through KodujHTML here. Both working and absolute pressure
        // are given, the latter divided by 1000 for kPa.
        QString g = KodujHTML(T(u"ciśnienie robocze ", u"working pressure ") + P(CisnienieRoboczeGazu) + j +
                              QStringLiteral(" (p abs. ") + L(1, CisnienieBezwzgledne(CisnienieRoboczeGazu) / 1000) +
                              QStringLiteral(" kPa), ")) +
                    KodujHTML(T(u"strumienie podane w warunkach: ", u"flows given in: ") + OpisWarunkowOdniesienia(WarunkiPrzeplywuGazu));
        // From 1 upwards the flows are stated at reference conditions, so the factor is printed in
        // both directions: one reference unit in actual m³/h and one actual m³/h in reference
        // units. With 0 there is nothing to convert and the addition is left out.
        if (WarunkiPrzeplywuGazu >= 1) {
            const QString u = WarunkiPrzeplywuGazu == 1 ? QStringLiteral("Nm³/h") : QStringLiteral("m³/h std");
            g += KodujHTML(QStringLiteral(", 1 ") + u + QStringLiteral(" = ") + L(4, WspolczynnikPrzeplywuRzeczywistego()) +
                           T(u" m³/h rzecz.;  1 m³/h rzecz. = ", u" m³/h actual;  1 m³/h actual = ") +
                           L(4, PrzeplywOdniesiony(1)) + QStringLiteral(" ") + u);
        }
        l << Zalozenie(T(u"Gaz", u"Gas"), g);
    }
    // Only nodes with a machine are listed, and a value of -500 or less is treated as no result
    // and skipped. A node at 0.8 m gets its line with the cavitation warning, one at 1 m gets the
    // line alone.
    for (const TWezelRV& w : Wezly)
        if (w.MaMaszyne && w.NPSHa > -500)
            l << Zalozenie(T(u"NPSH dostępne, węzeł ", u"NPSH available, node ") + QString::number(w.Numer), nullptr,
                           L(2, w.NPSHa) + QStringLiteral(" m") + (w.NPSHa < 1 ? T(u" - KAWITACJA!", u" - CAVITATION!") : QString()));
    if (CzySaCzynneTryskacze()) {
        l << Zalozenie(T(u"Tryb tryskaczy", u"Sprinkler mode"), nullptr,
                       ZadaneCisnienieZasilania ? T(u"zadane ciśnienie zasilania", u"given supply pressure")
                                                : T(u"dobór ciśnienia do wymagań głowic", u"supply pressure sized to head demand"));
        // Pascals to bar: 350000 / 100000 gives 3.5, printed with three decimals.
        l << Zalozenie(T(u"Ciśnienie zasilania", u"Supply pressure"), nullptr,
                       L(3, CisnienieZasilaniaTryskaczy / 100000) + QStringLiteral(" bar"));
    }
    l << Zalozenie(T(u"Węzły / odcinki", u"Nodes / segments"), nullptr,
                   QString::number(Wezly.size()) + QStringLiteral(" / ") + QString::number(Odcinki.size()));
    l << QStringLiteral("</div>");
}

// Heading of the optional reference-flow column. The segment and circuit tables both use it, so
// symbol and unit read the same in each.
QString KomorkaOdniesiona() { return SymbolPrzeplywu() + QStringLiteral(" [") + JednostkaPrzeplywuGazu() + QStringLiteral("]"); }
QString KomorkaQReal()
{
    return T(u"q_real bez reg. [", u"q_real unreg. [") + JednostkaPrzeplywuGazu() + QStringLiteral("]");
}

void TabelaOdcinkowRaportu(QStringList& l)
{
    l << Naglowek(T(u"Odcinki", u"Segments"), true);
    const QString q = QStringLiteral("Q [m³/h]");
    // Header and data rows have to keep the same number of cells: two leading, the flow and
    // sixteen trailing ones. The reference-flow cell is added for both by DodajWierszZPrzeplywem,
    // which makes 19 or 20 columns. A new column needs its cell in both calls, at the same
    // position.
    DodajWierszZPrzeplywem(l, {T(u"Odcinek", u"Segment"), T(u"Węzły", u"Nodes")}, KomorkaOdniesiona(), q,
                           {KomorkaQReal(), T(u"Przekrój (nom.)", u"Section (nom.)"), T(u"d wewn [mm]", u"d in [mm]"),
                            QStringLiteral("L [m]"), QStringLiteral("v [m/s]"), QStringLiteral("Re"), QStringLiteral("λ"),
                            QStringLiteral("R [Pa/m]"), QStringLiteral("Δp lin") + U(), QStringLiteral("Σζ"),
                            T(u"Δp miejsc", u"Δp local") + U(), T(u"Δp zawór", u"Δp valve") + U(),
                            T(u"Δp armatura", u"Δp fittings") + U(), T(u"Δp hydrost.", u"Δp static") + U(),
                            T(u"Δp razem", u"Δp total") + U(), T(u"Armatura", u"Fittings")},
                           true);
    // The remembered flows belong to the segments by index, so they are used only when both lists
    // have the same length. This also keeps the indexing in the loop within bounds; otherwise the
    // column shows the placeholder.
    const bool naturalne = ZapamietanePrzeplywy.size() == Odcinki.size();
    for (int i = 0; i < Odcinki.size(); ++i) {
        const TOdcinekRV& o = Odcinki[i];
        // The nodes are listed in the direction of flow. A segment drawn from node 3 to node 7
        // whose flow runs backwards appears as 7–3.
        const int od = o.Kier1do2 ? o.W1 : o.W2, doW = o.Kier1do2 ? o.W2 : o.W1;
        QString qReal = kMinus;
        if (naturalne) {
            qReal = FormatujPrzeplywRzeczywisty(2, ZapamietanePrzeplywy[i]);
            // The mark means that the unregulated flow runs against the calculated one, which the
            // figure alone may not make plain.
            if (CzyKierunekOdwrocony(i)) qReal += T(u" (wstecz!)", u" (reversed!)");
        }
        QStringList arm;
        // The stored count is limited to 0..8 before it is used as an index, so a count outside
        // that range can't lead the loop past the eight entries it may read.
        for (int k = 0; k < std::clamp(o.IleArm, 0, 8); ++k) {
            const TArmaturaRV& a = o.Arm[k];
            // Loss type 2 is a pressure and goes through the pressure formatter to match the unit
            // of the other pressure columns. The other types are printed as bare numbers with two
            // decimals.
            arm << NazwaArm(a.Rodzaj) + QStringLiteral(" (") + OpisPolaStraty(a.TypStraty) + QStringLiteral("=") +
                       (a.TypStraty == 2 ? P(a.Wartosc) : L(2, a.Wartosc)) + QStringLiteral(")");
        }
        // Segments are numbered from 1, the same number the heat balance uses, so rows can be
        // matched between the tables. The hydraulic diameter is multiplied by 1000 for
        // millimetres, and the static column holds the placeholder in a closed loop, where the
        // assumptions speak of no hydrostatics.
        DodajWierszZPrzeplywem(
            l, {QString::number(i + 1), QString::number(NumerWezla(od)) + QStringLiteral("–") + QString::number(NumerWezla(doW))},
            L(3, PrzeplywOdniesiony(o.Q)), L(3, o.Q),
            {qReal,
             o.Ksztalt == ksProstokatny ? L(0, o.Amm) + QStringLiteral("×") + L(0, o.Bmm) : QStringLiteral("Ø") + L(0, o.DN),
             L(1, o.Dh * 1000), L(2, o.Dlug), L(3, o.V), L(0, o.Re), L(5, o.Lam), L(1, o.Rjed), P(o.DpLin), L(2, o.ZetaSuma),
             P(o.DpMiejsc), P(o.DpZawor), P(o.DpArm), UkladOtwarty ? P(o.DpHydro) : kMinus, P(o.DpRazem),
             arm.join(QStringLiteral(", "))},
            false);
    }
    l << QStringLiteral("</table>");
}

void TabelaObiegowRaportu(QStringList& l)
{
    l << Naglowek(T(u"Obiegi", u"Circuits"), true);
    DodajWierszZPrzeplywem(l, {T(u"Odbiornik / odpływ", u"Receiver / outlet")}, KomorkaOdniesiona(), QStringLiteral("Q [m³/h]"),
                           {T(u"Δp opory", u"Δp friction") + U(), T(u"Δp hydrost.", u"Δp static") + U(),
                            T(u"Nadwyżka", u"Excess") + U(), T(u"Δp dławienia", u"Throttle Δp") + U(),
                            T(u"kv wym.", u"req. kv"), T(u"p wym.", u"p req.") + U(), T(u"p dost.", u"p avail.") + U(),
                            T(u"Brakuje", u"Short") + U(), KomorkaQReal()},
                           true);
    for (const TSciezkaRV& c : Sciezki) {
        // A path whose end index lies outside the node list gets a default node instead of reading
        // past the end. The row is still written from the path's own figures. The node is a copy
        // because the two branches yield different objects.
        const TWezelRV w = c.Lisc >= 0 && c.Lisc < Wezly.size() ? Wezly[c.Lisc] : TWezelRV{};
        QString nazwa = T(u"węzeł ", u"node ") + QString::number(w.Numer);
        if (!w.Nazwa.isEmpty()) nazwa += QStringLiteral(" (") + w.Nazwa + QStringLiteral(")");
        if (w.Rodzaj == rwOdplyw && w.TypOdb != toOgolny) nazwa += QStringLiteral(" – ") + NazwaTypuOdbiornika(w.TypOdb);
        QString qReal = kMinus;
        // The ratio is formed only for an outlet with a natural flow and a required flow above
        // 1e-9, which rules out a division by zero. A natural flow of 1.2 against 1.0 gives (1.2 /
        // 1.0 - 1) * 100 = 20 with a plus in front; for 0.8 the result is -20 and brings its own
        // sign.
        if (w.Rodzaj == rwOdplyw && w.QNat > 0 && w.Przeplyw > 1e-9)
            qReal = L(1, w.QNat) + QStringLiteral(" (") + (w.QNat >= w.Przeplyw ? QStringLiteral("+") : QString()) +
                    L(0, (w.QNat / w.Przeplyw - 1) * 100) + QStringLiteral("%)");
        // A shortfall counts only above 1 Pa, the same limit as in the assumptions, so rounding
        // doesn't raise a warning in one place and not in the other. Non-positive kv and required
        // pressure are shown as the placeholder, not as zero.
        DodajWierszZPrzeplywem(l, {nazwa}, L(3, PrzeplywOdniesiony(c.Q)), L(3, c.Q),
                               {P(c.DpPa), UkladOtwarty ? P(c.DpHydroPa) : kMinus, P(c.NadwyzkaPa), P(c.DpZaworuPa),
                                c.KvWym > 0 ? L(2, c.KvWym) : kMinus, w.PWym > 0 ? P(w.PWym) : kMinus, P(w.PDost),
                                w.DeficytPa > 1 ? P(w.DeficytPa) + QStringLiteral(" !") : kMinus, qReal},
                               false);
    }
    l << QStringLiteral("</table>");
}

void TabelaTryskaczyRaportu(QStringList& l)
{
    // Leaves before the heading is written, so a network without sprinkler nodes gets no empty
    // table. Inactive heads still count here and are listed below.
    if (std::none_of(Wezly.begin(), Wezly.end(), [](const TWezelRV& w) { return w.Rodzaj == rwTryskacz; })) return;
    l << Naglowek(T(u"Głowice tryskaczowe", u"Sprinkler heads"), true);
    DodajWierszTabeli(l,
                      {T(u"Głowica", u"Head"), T(u"Węzeł", u"Node"), T(u"Typ", u"Type"), QStringLiteral("K"),
                       T(u"Rzędna [m]", u"Level [m]"), T(u"p wym. [bar]", u"p req. [bar]"),
                       T(u"p rzecz. [bar]", u"p actual [bar]"), QStringLiteral("Q [l/min]"), T(u"Ocena", u"Check")},
                      true);
    int n = 0;
    double suma = 0;
    for (const TWezelRV& w : Wezly) {
        if (w.Rodzaj != rwTryskacz) continue;
        QString ocena;
        // The order of the tests matters, as each one relies on the earlier ones having failed.
        // With a required 0.500 bar, 0.498 is too low, 0.5005 is governing and 0.502 is ok. The
        // band of 0.001 bar on either side absorbs rounding, so the head that sets the supply
        // pressure isn't reported as short.
        if (!w.Czynny) ocena = T(u"nieczynna", u"inactive");
        else if (w.Pwyn < w.Pmin - 0.001) ocena = T(u"ZA MAŁO", u"TOO LOW");
        else if (w.Pwyn < w.Pmin + 0.001) ocena = T(u"miarodajna", u"governing");
        else ocena = QStringLiteral("ok");
        // Inactive heads are left out of the sum, in keeping with the placeholders in their
        // pressure and flow cells.
        if (w.Czynny) suma += w.Qlmin;
        DodajWierszTabeli(l,
                          {QStringLiteral("T") + QString::number(++n), QString::number(w.Numer), NazwaArm(w.RodzajGlowicy),
                           L(0, w.KFactor), L(2, w.Z), L(3, w.Pmin), w.Czynny ? L(3, w.Pwyn) : kMinus,
                           w.Czynny ? L(1, w.Qlmin) : kMinus, ocena},
                          false);
    }
    // Five empty cells bring the supply pressure under the actual pressure and the sum under the
    // flow. The last cell repeats the sum in m³/h: 120 l/min * 60 / 1000 = 7.2.
    DodajWierszTabeli(l,
                      {T(u"RAZEM", u"TOTAL"), QString(), QString(), QString(), QString(), QString(),
                       T(u"zasilanie ", u"supply ") + L(3, CisnienieZasilaniaTryskaczy / 100000) + QStringLiteral(" bar"),
                       L(1, suma), L(2, suma * 60 / 1000) + QStringLiteral(" m³/h")},
                      false);
    l << QStringLiteral("</table>");
}

void BilansCieplnyRaportu(QStringList& l)
{
    if (!TermikaWlaczona) return;
    l << Naglowek(T(u"Bilans cieplny i izolacja", u"Heat balance and insulation"), true);
    DodajWierszTabeli(l,
                      {T(u"Odcinek", u"Segment"), T(u"Węzły", u"Nodes"), T(u"T wejście [°C]", u"T in [°C]"),
                       T(u"T wyjście [°C]", u"T out [°C]"), T(u"Otoczenie [°C]", u"Ambient [°C]"),
                       T(u"Izolacja [mm]", u"Insulation [mm]"), T(u"Strata [W]", u"Loss [W]"),
                       ParaNasycona ? T(u"Kondensat [kg/h]", u"Condensate [kg/h]") : T(u"T powierzchni [°C]", u"Surface T [°C]")},
                      true);
    // Both sums run over all segments, whichever of them is shown. The condensate sum is used only
    // for saturated steam.
    double strata = 0, kondensat = 0;
    for (int i = 0; i < Odcinki.size(); ++i) {
        const TOdcinekRV& o = Odcinki[i];
        strata += o.StrataW;
        kondensat += o.KondensatKgH;
        QString izol;
        // A negative thickness is a marker, not a size: no thickness was enough. Zero means a bare
        // pipe, and only positive values are printed as millimetres, so the sign has to be tested
        // first.
        if (o.GrubDobrana < 0) izol = T(u"za mało!", u"not enough!");
        else if (o.GrubDobrana == 0) izol = T(u"goła", u"bare");
        else izol = L(0, o.GrubDobrana);
        // Drawing direction here, unlike the segment table's flow direction.
        DodajWierszTabeli(l,
                          {QString::number(i + 1), QString::number(NumerWezla(o.W1)) + QStringLiteral("–") + QString::number(NumerWezla(o.W2)),
                           L(1, o.Twe), L(1, o.Twy), L(1, o.TotoczWl ? o.Totocz : TemperaturaOtoczenia), izol, L(0, o.StrataW),
                           ParaNasycona ? L(2, o.KondensatKgH) : L(1, o.Tpow)},
                          false);
    }
    // The last cell stays empty unless the medium is saturated steam, because the column then
    // holds surface temperatures and adding those up has no meaning.
    DodajWierszTabeli(l,
                      {T(u"RAZEM", u"TOTAL"), QString(), QString(), QString(), QString(), QString(), L(0, strata),
                       ParaNasycona ? L(2, kondensat) : QString()},
                      false);
    l << QStringLiteral("</table>");
    l << Uwaga(T(u"Opór cieplny liczony na metr rurociągu: przewodzenie przez izolację ln(Dz_izol/Dz_rury)/(2πλ) plus przejmowanie na powierzchni 1/(π·Dz_izol·α). Temperatura na końcu odcinka wynika z wykładniczego schładzania wzdłuż drogi, a w węźle strumienie mieszają się wagowo. Dla pary nasyconej temperatura się nie zmienia – oddane ciepło ją skrapla, dlatego zamiast wychłodzenia podany jest strumień kondensatu.",
                 u"Thermal resistance per metre: conduction through the insulation ln(Do_ins/Do_pipe)/(2πλ) plus the surface film 1/(π·Do_ins·α). The outlet temperature follows exponential cooling along the run, and streams mix by mass at each node. Saturated steam does not cool – the heat lost condenses it, so the condensate rate is given instead."));
}

void ZestawienieRaportu(QStringList& l, const TZestawienie& z)
{
    if (z.isEmpty()) return;
    l << Naglowek(T(u"Zestawienie materiału", u"Material take-off"), true);
    DodajWierszTabeli(l,
                      {T(u"Grupa", u"Group"), T(u"Pozycja", u"Item"), T(u"Parametr", u"Parameter"), T(u"Ilość", u"Quantity"),
                       T(u"Jedn.", u"Unit")},
                      true);
    // Lengths in metres keep two decimals while other units are rounded to whole numbers. The unit
    // is compared as text, so a different spelling of "m" would lose the decimals.
    for (const TPozZest& p : z)
        DodajWierszTabeli(l,
                          {p.Grupa, p.Nazwa, p.Parametr, L(p.Jednostka == QStringLiteral("m") ? 2 : 0, p.Ilosc), p.Jednostka},
                          false);
    l << QStringLiteral("</table>");
    l << Uwaga(T(u"Zestawienie wynika z rysunku: długości rur z geometrii, kolanka i trójniki rozpoznane z załamań i rozgałęzień, armatura policzona ze wstawionych elementów. Nie zawiera zapasu montażowego ani elementów, których nie ma na schemacie.",
                 u"The take-off follows the drawing: pipe lengths from the geometry, elbows and tees recognised from bends and branches, fittings counted from the inserted items. It contains no installation allowance and no items absent from the diagram."));
}

}  // namespace

QString KodujHTML(const QString& tekst)
{
    QString s = tekst;
    // The ampersand has to go first. Done last, it would also catch those of the entities just
    // inserted, and "<" would end up as "&amp;lt;".
    s.replace(QChar('&'), QStringLiteral("&amp;"));
    s.replace(QChar('<'), QStringLiteral("&lt;"));
    s.replace(QChar('>'), QStringLiteral("&gt;"));
    return s;
}

// Cells are encoded here, so callers hand over plain text. A cell that was already encoded, or
// that contains tags, would show up literally on the page.
void DodajWierszTabeli(QStringList& linie, const QStringList& komorki, bool naglowek)
{
    const QString otw = naglowek ? QStringLiteral("<th>") : QStringLiteral("<td>");
    const QString zam = naglowek ? QStringLiteral("</th>") : QStringLiteral("</td>");
    QString w = QStringLiteral("<tr>");
    for (const QString& k : komorki) w += otw + KodujHTML(k) + zam;
    linie << w + QStringLiteral("</tr>");
}

void DodajWierszZPrzeplywem(QStringList& linie, const QStringList& przed, const QString& komorkaOdniesiona,
                            const QString& komorkaPrzeplywu, const QStringList& po, bool naglowek)
{
    QStringList k = przed;
    // The same test decides for header and data rows, so the optional column appears in both or in
    // neither. Callers always pass the cell and needn't ask themselves.
    if (CzyPrzeplywWWarunkachOdniesienia()) k << komorkaOdniesiona;
    k << komorkaPrzeplywu << po;
    DodajWierszTabeli(linie, k, naglowek);
}

QByteArray ObrazRaportuPNG(const TStanRysunkuRV& stan, const std::function<void()>& przerysuj)
{
    // Takes the current view when it is built and puts it back in its destructor, which covers a
    // normal exit and an exception alike. The callback is held by reference and runs inside the
    // destructor, so it must not throw: that would end the program instead of reaching a catch.
    struct Przywroc {
        double zoom = ZoomWidoku;
        int x = OffsetXWidoku, y = OffsetYWidoku;
        const std::function<void()>& po;
        ~Przywroc()
        {
            ZoomWidoku = zoom;
            OffsetXWidoku = x;
            OffsetYWidoku = y;
            if (po) po();
        }
    };
    // A new QImage has undefined contents, so it is filled with white before painting.
    QImage obraz(SzerokoscObrazuRaportu, WysokoscObrazuRaportu, QImage::Format_RGB888);
    obraz.fill(Qt::white);
    {
        // Has to be created before the view is fitted, or it would save the fitted view. As the
        // first object of the block it is also destroyed last: the painter has ended by the time
        // the callback redraws the screen, and before the image is encoded below.
        const Przywroc przywroc{ZoomWidoku, OffsetXWidoku, OffsetYWidoku, przerysuj};
        DopasujWidok(Model, SzerokoscObrazuRaportu, WysokoscObrazuRaportu);
        // The screen keeps its own label rectangles; these are the picture's.
        TProstokatyRysunku prostokaty;
        QPainter p(&obraz);
        TPlotnoQt c(p);
        RysujInstalacje(c, SzerokoscObrazuRaportu, WysokoscObrazuRaportu, Model, stan, prostokaty);
    }
    QByteArray png;
    // The buffer writes straight into `png`, which therefore has to be declared first and outlive
    // it. If encoding fails, an empty array is returned, not a partial picture.
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "PNG")) return {};
    return png;
}

QStringList LinieRaportu(const QByteArray& obrazBase64, const QString& czas, const TZestawienie& zestawienie)
{
    QStringList l;
    Glowa(l);
    l << QStringLiteral("<h1>") + KodujHTML(T(u"Obliczenia hydrauliczne instalacji", u"Hydraulic calculation of the installation")) +
             QStringLiteral("</h1>");
    l << QStringLiteral("<div class=\"pod\">VY-GRAF · RUROVIA · ") + KodujHTML(czas) + QStringLiteral("</div>");
    Zalozenia(l);
    l << Naglowek(T(u"Schemat instalacji (aksonometria)", u"Installation diagram (axonometry)"), false);
    // Base64 contains neither quotes nor angle brackets, so the data can stand in the attribute
    // without encoding.
    l << QStringLiteral("<img class=\"rys\" alt=\"schemat\" src=\"data:image/png;base64,") + QString::fromLatin1(obrazBase64) +
             QStringLiteral("\">");
    // The order of these calls is the order on the page. The last three add nothing when they
    // don't apply, so no test is needed here.
    TabelaOdcinkowRaportu(l);
    TabelaObiegowRaportu(l);
    TabelaTryskaczyRaportu(l);
    BilansCieplnyRaportu(l);
    ZestawienieRaportu(l, zestawienie);
    l << Uwaga(T(u"Opory liniowe wg Darcy-Weisbacha ze współczynnikiem tarcia z równania Colebrooka-White'a; opory miejscowe jako Σζ·ρ·v²/2. Armatura podana przez kvs przeliczana jest na opór kwadratowy (Δp[bar]=(Q/kvs)²), a podana przez Δp wchodzi jako stała różnica ciśnienia (wartość ujemna = przyrost, czyli pompa lub wentylator). Wyniki są obliczeniem projektowym i nie zastępują doboru urządzeń z katalogów producentów.",
                 u"Friction losses per Darcy-Weisbach with the Colebrook-White friction factor; local losses as Σζ·ρ·v²/2. Fittings given by kvs are converted to a quadratic resistance (Δp[bar]=(Q/kvs)²); fittings given by Δp enter as a constant pressure difference (a negative value is a gain, i.e. a pump or a fan). The results are a design calculation and do not replace selection from manufacturer catalogues."));
    l << QStringLiteral("</body></html>");
    return l;
}

bool ZapiszRaportRV(const QString& Plik, const TStanRysunkuRV& stan, const std::function<void()>& przerysuj)
{
    try {
        if (Odcinki.isEmpty()) return false;
        // Calculates only when the stored results are out of date. This has to come before the
        // drawing, the tables and the take-off, which would otherwise be built from old figures.
        if (!InstalacjaPoliczona && !ObliczInstalacje()) return false;
        const QByteArray png = ObrazRaportuPNG(stan, przerysuj);
        const QStringList linie =
            LinieRaportu(png.toBase64(), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                         BudujZestawienie());
        // The page is gathered in memory and written in one call, so an exception while building
        // it leaves the target file untouched. The three bytes in front are the UTF-8 byte order
        // mark.
        QByteArray dane("\xEF\xBB\xBF");
        for (const QString& linia : linie) dane += linia.toUtf8() + "\r\n";
        return platform::SaveFile(Plik, dane) && QFileInfo::exists(Plik);
    } catch (...) {
        // The report is an extra: whatever went wrong, the editor goes on and says "not saved".
        return false;
    }
}

}  // namespace network
