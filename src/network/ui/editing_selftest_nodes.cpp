// The editing-session self-test on node types and the network's calculation
// switches: hydrants and intakes from the palette, the regulation and balancing
// toggles, the selection frame, gas flows at normal and standard conditions, and
// the two sizing criteria.
#include "network/ui/editing_selftest_scenarios.h"
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/units.h"
#include "platform/paths.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace network::symulacja {

namespace {

// A selection set holds one flag per node or segment index, so its length says nothing about how
// much is selected. The true entries have to be counted.
int LiczbaZaznaczonych(const QVector<bool>& zbior) { return int(std::count(zbior.cbegin(), zbior.cend(), true)); }

// Fittings set or inserted by the automatic regulation, over all segments.
int ElementyRegulacji()
{
    int n = 0;
    // Two limits stop the inner loop: IleArm and a fixed cap of 8, so a larger IleArm does not
    // lead to reading past Arm[7]. AutoReg is summed as a number, so fittings without the flag add
    // nothing.
    for (const TOdcinekRV& d : Odcinki)
        for (int k = 0; k < d.IleArm && k < 8; ++k) n += d.Arm[k].AutoReg;
    return n;
}

// Drags a selection frame between two drawing points by calling the window's own press, move and
// release handlers in that order. The modifier goes to the press and the move, since the release
// handler takes none. The start point should lie on empty canvas, because that is where a press
// arms the frame.
void Ramka(TSesjaEdycji& s, double x0, double z0, double x1, double z1, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    TForm60& f = *s.Okno;
    // Both corners are converted at the time of the call, before the press, so the drag follows
    // whatever pan and zoom are in force. E22 relies on this after it shifts the view.
    const int px = EkranXTestu(x0, 0), py = EkranYTestu(0, z0), qx = EkranXTestu(x1, 0), qy = EkranYTestu(0, z1);
    f.PaintBox1MouseDown(Qt::LeftButton, px, py, mods);
    f.PaintBox1MouseMove(Qt::LeftButton, qx, qy, mods);
    f.PaintBox1MouseUp(Qt::LeftButton, qx, qy);
}

// Works on the nodes that exist at the moment of the call, so the network must be drawn first.
// Sources and other node kinds keep their values; q is given to each outflow separately and is not
// a total to share out.
void OdplywyPo(double q)
{
    for (TWezelRV& w : Wezly)
        if (w.Rodzaj == rwOdplyw) {
            w.RolaReczna = true;
            w.Przeplyw = q;
        }
}

// The null test comes first because the tooltip is read through the pointer. A button passes if it
// has both a tooltip and a click handler registered with the window.
bool MaObsluge(const TForm60& f, const QAbstractButton* b) { return b && !b->toolTip().isEmpty() && bool(f.ObslugaKlikniecia(b)); }

}  // namespace

// Writes the globals and nothing else: no panel field is refreshed and nothing is recalculated. A
// scenario that needs the panel to agree calls OdswiezPolaPlynu afterwards, as E27 does.
void WartosciWody()
{
    GestoscPlynu = 998.2;
    LepkoscPlynu = 0.001002;
    RMaks = 150;
}

// The global flags and the buttons are set separately because setChecked does not emit clicked(),
// so a click handler cannot be counted on to carry the state across. Setting one side alone would
// let a mode left on by an earlier scenario leak into the next.
void PrzelacznikiWylaczone(TForm60& f)
{
    BalansowanieSrednicami = false;
    RegulacjaAuto = false;
    f.btnBalans->setChecked(false);
    f.btnRegulacja->setChecked(false);
}

// Covers both ways a palette symbol reaches a node: applied at once to the selected node, or armed
// and held until a node is clicked. The steps build on each other, because the final calculation
// needs node 0 turned into an intake and node 1 back as a general outflow.
void E18(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    s.Woda();
    s.NarysujCiag(12);
    TSesjaEdycji::Odplyw(1, 2.0);
    // Baseline taken while node 1 is still a bare dot. It has to precede the palette click, as the
    // later pixel counts are judged against it.
    const int p0 = s.PoliczPikseleNadPunktem(EkranXTestu(12, 0), EkranYTestu(0, 0));
    // One button stands in for the whole palette, with its Tag property changed before each click.
    // The window is its Qt parent, but the unique_ptr deletes it first at reset(), and a destroyed
    // QObject removes itself from its parent, so it is not deleted twice.
    auto przycisk = std::make_unique<QToolButton>(&f);
    const auto paleta = [&](int rodzaj) {
        przycisk->setProperty("Tag", rodzaj);
        f.PrzyciskPaletyClick(przycisk.get());
    };

    // Node 1 is made the sole selection by clearing the segment index, so the palette click has a
    // node to act on straight away.
    f.FStan.FZaznW = 1;
    f.FStan.FZaznO = -1;
    paleta(arHydrantW);
    // A copy taken after the click. value() yields a default node if index 1 does not exist, so a
    // failed drawing shows up as failed checks instead of an out-of-range access.
    const TWezelRV w1 = Wezly.value(1);
    s.ZapiszSprawdzenie(w1.Rodzaj == rwOdplyw && w1.TypOdb == toHydrantW25,
                        QStringLiteral("E18: klik w hydrant na palecie nadal wezlowi typ HYDRANT (") + NazwaRodzajuWezla(1) + u')');
    s.ZapiszSprawdzenie(std::fabs(w1.Przeplyw - 3.6) < 1e-9, QStringLiteral("E18: hydrant dostal przeplyw 3,6 m3/h"));
    // Pwl is held in pascals, so the 200 kPa in the message is 200000 here. PwlZadane is checked
    // too, because the number alone does not show that the pressure is imposed.
    s.ZapiszSprawdzenie(w1.PwlZadane && std::fabs(w1.Pwl - 200000) < 1e-6, QStringLiteral("E18: hydrant wymaga 200 kPa"));
    const int p1 = s.PoliczPikseleNadPunktem(EkranXTestu(12, 0), EkranYTestu(0, 0));
    // The margin is relative to the bare dot: with p0 at 20 px, p1 would have to be at least 51.
    s.ZapiszSprawdzenie(p1 > p0 + 30, QStringLiteral("E18: nad wezlem POJAWIL SIE symbol hydrantu (") + N(p0) + QStringLiteral(" -> ") + N(p1) +
                                          QStringLiteral(" px)"));
    UstawTypOdbiornikaWezla(1, toOgolny);
    const int p2 = s.PoliczPikseleNadPunktem(EkranXTestu(12, 0), EkranYTestu(0, 0));
    // The counts are whole numbers, so a difference of at most 2 px from the baseline passes. This
    // shows that the symbol disappears along with the receiver type.
    s.ZapiszSprawdzenie(std::abs(p2 - p0) < 3, QStringLiteral("E18: typ ogolny = znow sama kropka (") + N(p2) + QStringLiteral(" px)"));

    // With neither a node nor a segment selected, the palette has no target, so the symbol's kind
    // must stay in FArmCzeka until a node is clicked.
    f.FStan.FZaznW = -1;
    f.FStan.FZaznO = -1;
    paleta(arCzerpnia);
    s.ZapiszSprawdzenie(f.FArmCzeka == arCzerpnia, QStringLiteral("E18: bez zaznaczenia czerpnia czeka na klik w wezel"));
    // The interface may run in Polish or English, so text checks accept a fragment of either
    // version. A change to a status message in one language has to be matched here.
    const QString stan = f.LabStatus->text();
    s.ZapiszSprawdzenie(stan.contains(QStringLiteral("WĘZEŁ")) || stan.contains(QStringLiteral("NODE")),
                        QStringLiteral("E18: pasek stanu mowi, ze trzeba wskazac WEZEL"));
    s.KliknijW(0, 0, 0);
    const TWezelRV w0 = Wezly.value(0);
    s.ZapiszSprawdzenie(w0.Rodzaj == rwZrodlo && w0.TypZr == tzCzerpnia,
                        QStringLiteral("E18: klik w zrodlo zrobil z niego CZERPNIE (") + NazwaRodzajuWezla(0) + u')');
    // Arming lasts for one use. A negative value means nothing is waiting; if the kind stayed, the
    // next click on a node would convert that one as well.
    s.ZapiszSprawdzenie(f.FArmCzeka < 0, QStringLiteral("E18: uzbrojenie zdjete po uzyciu"));
    s.ZapiszSprawdzenie(CzyZrodloPasywne(w0.TypZr) && w0.PwlZadane && w0.Pwl == 0, QStringLiteral("E18: czerpnia = pasywne zrodlo na atmosferze"));
    const int pz = s.PoliczPikseleNadPunktem(EkranXTestu(0, 0), EkranYTestu(0, 0));
    s.ZapiszSprawdzenie(pz > 30, QStringLiteral("E18: nad zrodlem jest symbol czerpni (") + N(pz) + QStringLiteral(" px)"));

    // The counter-case: node 1 is an outflow, and a pump belongs to a source. Its kind must
    // survive the click.
    f.FStan.FZaznW = 1;
    f.FStan.FZaznO = -1;
    paleta(arPompa);
    s.ZapiszSprawdzenie(Wezly.value(1).Rodzaj == rwOdplyw, QStringLiteral("E18: pompa kliknieta na odbiornik NIE robi z niego zrodla"));
    // Cleared by hand so that a pump possibly left waiting cannot affect the steps that follow.
    f.FArmCzeka = -1;
    przycisk.reset();
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E18: siec z czerpnia policzona"));
    // The intake sits at zero pressure and nothing in the network raises it, so the outflow cannot
    // be served and a positive shortfall must be reported.
    s.ZapiszSprawdzenie(BrakCisnienia > 0, QStringLiteral("E18: czerpnia bez wentylatora: brakuje ") + FormatujCisnienie(BrakCisnienia) + u' ' +
                                              JednostkaCisnienia());
    const QString stan2 = f.LabStatus->text();
    s.ZapiszSprawdzenie(stan2.contains(QStringLiteral("BRAKUJE")) || stan2.contains(QStringLiteral("SHORT")),
                        QStringLiteral("E18: pasek stanu pokazuje BRAK, nie \"wymagane cisnienie zrodla\""));
    (void)f.OpisPodKursorem();
    // The hover state is set directly instead of moving the mouse. The segment and fitting indices
    // are cleared so that the tooltip describes node 1.
    f.FHovW = 1;
    f.FHovO = -1;
    f.FStan.FHovArmO = -1;
    const QString dymek = f.OpisPodKursorem();
    s.ZapiszSprawdzenie(dymek.contains(QStringLiteral("BRAKUJE")) || dymek.contains(QStringLiteral("SHORT")),
                        QStringLiteral("E18: dymek nad odbiornikiem mowi o deficycie"));
    f.FHovW = -1;
    s.ZapiszSprawdzenie(MaObsluge(f, f.btnWarunki), QStringLiteral("E18: przycisk Warunki ma dymek i obsluge"));
    f.btnWarunkiClick();
    // The condition is constant because arriving here is the test: the line is recorded only once
    // btnWarunkiClick has returned. A dialog waiting for input would keep the session from getting
    // this far.
    s.ZapiszSprawdzenie(true, QStringLiteral("E18: klik w Warunki w symulacji nie zawiesza (okno pominiete)"));
}

// Builds a tee whose arms are 20 and 4 long with equal outflows. The short arm has pressure to
// spare, which gives the regulation something to throttle. The same network is then recalculated
// repeatedly to show that the fittings neither multiply nor stay behind.
void E19(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    s.Powietrze();
    s.NarysujTrase({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
    // The short arm is drawn click by click from the existing node at x = 10, so that it joins the
    // trunk there. The right click ends the run, and NowyCiag before and after keeps it apart from
    // other drawing.
    s.TrybRysowania();
    s.NowyCiag();
    s.KliknijW(10, 0, 0);
    s.RuszMysza(EkranXTestu(10, 0), EkranYTestu(0, 4));
    s.Kliknij(EkranXTestu(10, 0), EkranYTestu(0, 4));
    s.KliknijPrawym();
    s.TrybWskazywania();
    s.NowyCiag();
    OdplywyPo(400);

    s.ZapiszSprawdzenie(!f.btnRegulacja->toolTip().isEmpty(), QStringLiteral("E19: przycisk Regulacja ma dymek"));
    s.ZapiszSprawdzenie(f.btnRegulacja->isCheckable(), QStringLiteral("E19: Regulacja jest przyciskiem-przelacznikiem"));
    // A real click flips a checkable button before its handler runs. The handler is called
    // directly here, so the state must be set first; the same pairing recurs wherever these
    // buttons are used.
    f.btnRegulacja->setChecked(true);
    f.btnRegulacjaClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E19: klik w Regulacje policzyl i uregulowal siec"));
    const QString stan = f.LabStatus->text();
    s.ZapiszSprawdzenie(stan.contains(QStringLiteral("Auto-regulacja")) || stan.contains(QStringLiteral("zrównoważona")) ||
                            stan.contains(QStringLiteral("Auto-regulation")) || stan.contains(QStringLiteral("balanced")),
                        QStringLiteral("E19: pasek stanu opowiada, co zrobila regulacja"));
    // The largest excess over the paths, starting from 0 so that negative values do not count.
    // With excesses of 1.2 and 4.8 Pa, m is 4.8 and passes the 5 Pa limit.
    double m = 0;
    for (const TSciezkaRV& p : Sciezki) m = std::max(m, p.NadwyzkaPa);
    s.ZapiszSprawdzenie(m <= 5, QStringLiteral("E19: nadwyzki po regulacji ponizej progu (") + L(2, m) + QStringLiteral(" Pa)"));
    const int n = ElementyRegulacji();
    s.ZapiszSprawdzenie(n > 0, QStringLiteral("E19: klik faktycznie WSTAWIL element regulacyjny (") + N(n) + u')');
    // Regulation marks its work through the ordinary segment selection, the same set that the
    // selection frame fills.
    const int podswietlone = LiczbaZaznaczonych(f.FStan.FZazOdc);
    s.ZapiszSprawdzenie(podswietlone > 0,
                        QStringLiteral("E19: wstawione elementy sa podswietlone na rysunku (") + N(podswietlone) + QStringLiteral(" odc.)"));
    // The button stays checked during these calls, so each one runs over a network that already
    // holds automatic fittings. The count must remain n, which fails if a pass adds new fittings
    // without replacing or reusing the old ones.
    f.btnObliczClick();
    f.btnRegulacjaClick();
    f.btnObliczClick();
    f.btnRegulacjaClick();
    s.ZapiszSprawdzenie(ElementyRegulacji() == n, QStringLiteral("E19: ponowne kliki NIE mnoza elementow (") + N(n) + QStringLiteral(" -> ") +
                                                      N(ElementyRegulacji()) + u')');
    f.btnObliczClick();
    s.ZapiszSprawdzenie(ElementyRegulacji() == n,
                        QStringLiteral("E19: przy wcisnietym przycisku zwykle Oblicz TEZ reguluje (") + N(ElementyRegulacji()) + u')');
    f.btnRegulacja->setChecked(false);
    f.btnRegulacjaClick();
    s.ZapiszSprawdzenie(ElementyRegulacji() == 0,
                        QStringLiteral("E19: wycisniecie przycisku ZDJELO wszystkie elementy (") + N(ElementyRegulacji()) + QStringLiteral(" zostalo)"));
    s.ZapiszSprawdzenie(!RegulacjaAuto, QStringLiteral("E19: tryb regulacji wylaczony"));
    // Recalculates once more after release: removing the fittings is not enough if the mode would
    // put them back on the next run.
    f.btnObliczClick();
    s.ZapiszSprawdzenie(ElementyRegulacji() == 0, QStringLiteral("E19: po wycisnieciu kolejne Oblicz juz nie reguluje"));
}

// Node positions and frame bounds are chosen so that each frame has a known catch. Selections
// carry over between steps, so the order of the frames matters.
void E22(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    s.NarysujCiag(6, 12);
    // Written out instead of calling Ramka because FRamka has to be examined between the press and
    // the release.
    f.PaintBox1MouseDown(Qt::LeftButton, EkranXTestu(-2, 0), EkranYTestu(0, 2), Qt::NoModifier);
    s.ZapiszSprawdzenie(f.FRamka, QStringLiteral("E22: klik w puste miejsce uzbroil ramke"));
    f.PaintBox1MouseMove(Qt::LeftButton, EkranXTestu(14, 0), EkranYTestu(0, -2), Qt::NoModifier);
    f.PaintBox1MouseUp(Qt::LeftButton, EkranXTestu(14, 0), EkranYTestu(0, -2));
    s.ZapiszSprawdzenie(!f.FRamka, QStringLiteral("E22: puszczenie klawisza konczy ramke"));
    const auto wezly = [&f] { return LiczbaZaznaczonych(f.FStan.FZazWez); };
    const auto odcinki = [&f] { return LiczbaZaznaczonych(f.FStan.FZazOdc); };
    s.ZapiszSprawdzenie(wezly() == 3, QStringLiteral("E22: ramka zaznaczyla WSZYSTKIE 3 wezly (") + N(wezly()) + u')');
    s.ZapiszSprawdzenie(odcinki() == 2, QStringLiteral("E22: ...i oba odcinki (") + N(odcinki()) + u')');
    // Spans x from -2 to 2, which takes in the node at 0 and not the one at 6. The segment between
    // them has one end outside, and a segment counts only when both of its ends are in the frame.
    Ramka(s, -2, 2, 2, -2);
    s.ZapiszSprawdzenie(wezly() == 1, QStringLiteral("E22: czesciowa ramka zaznacza tylko wezly w srodku (") + N(wezly()) + u')');
    s.ZapiszSprawdzenie(odcinki() == 0, QStringLiteral("E22: odcinek z koncem poza ramka NIE wchodzi do zaznaczenia"));
    // The previous frame left a single node selected, so everything is framed again before the
    // delete.
    Ramka(s, -2, 2, 14, -2);
    f.btnUsunClick();
    s.ZapiszSprawdzenie(Wezly.isEmpty(), QStringLiteral("E22: Del po ramce usunal caly zaznaczony rysunek (") + N(Wezly.size()) +
                                             QStringLiteral(" wezlow zostalo)"));
    // The release is 2 px and 1 px away from the press with no move event between, as when a hand
    // shakes slightly during a click.
    f.PaintBox1MouseDown(Qt::LeftButton, 50, 50, Qt::NoModifier);
    f.PaintBox1MouseUp(Qt::LeftButton, 52, 51);
    s.ZapiszSprawdzenie(!f.FRamka, QStringLiteral("E22: zwykly klik to nie ramka"));

    s.NarysujTrase({{0, 0, 0}, {8, 0, 0}});
    s.TrybWskazywania();
    s.NowyCiag();
    // The view is shifted through its globals, so a frame that mixed up screen and drawing
    // coordinates would miss the node. These values outlive the scenario, and the end of the
    // method undoes them with the exact inverse steps.
    OffsetXWidoku += 137;
    OffsetYWidoku -= 61;
    ZoomWidoku *= 1.6;
    Ramka(s, -1, 1, 1, -1);
    s.ZapiszSprawdzenie(wezly() == 1, QStringLiteral("E22: ramka trafia wezel takze po pan+zoom (") + N(wezly()) + u')');
    s.ZapiszSprawdzenie(f.FStan.FZaznW >= 0, QStringLiteral("E22: pojedynczy element z ramki przechodzi do zwyklego zaznaczenia"));
    // The first frame holds the node at 0 and this one the node at 8, so adding gives 2. Without
    // Ctrl the frame would replace the selection and the count would stay at 1.
    Ramka(s, 7, 1, 9, -1, Qt::ControlModifier);
    s.ZapiszSprawdzenie(wezly() == 2, QStringLiteral("E22: ramka z Ctrl DOKLADA do zaznaczenia (") + N(wezly()) + QStringLiteral(" wezly)"));
    // No Ctrl, so the selection shrinks to the node at x = 8; the segment is left out because its
    // other end lies at 0. The delete must therefore lower the node count by exactly one, from 2
    // to 1.
    Ramka(s, 3, 1, 9, -1);
    const int m = Wezly.size();
    f.btnUsunClick();
    s.ZapiszSprawdzenie(m == Wezly.size() + 1,
                        QStringLiteral("E22: Del po ramce z JEDNYM wezlem usuwa go (") + N(m) + QStringLiteral(" -> ") + N(Wezly.size()) + u')');
    ZoomWidoku /= 1.6;
    OffsetXWidoku -= 137;
    OffsetYWidoku += 61;
}

// Follows one flow of 100 Nm³/h through conversion, calculation, tables, tooltip and report. The
// aim is that the normal and the in-pipe value each appear with their own unit and are never
// swapped.
void E23(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    s.Gaz(1);
    s.NarysujCiag(12);
    TSesjaEdycji::Odplyw(Wezly.size() - 1, 100);
    s.ZapiszSprawdzenie(CzyGaz() && CzyPrzeplywWWarunkachOdniesienia(), QStringLiteral("E23: gaz w warunkach normalnych rozpoznany"));
    // This factor is the reference for the rest of the scenario: 100 Nm³/h × 0.2409 gives about
    // 24.09 m³/h in the pipe, the number later expected in segment 0 and in its tooltip.
    const double wsp = WspolczynnikPrzeplywuRzeczywistego();
    s.ZapiszSprawdzenie(std::fabs(wsp - 0.2409) < 0.002, QStringLiteral("E23: przelicznik Nm3/h -> m3/h = ") + L(4, wsp));
    s.ZapiszSprawdzenie(std::fabs(PrzeplywOdniesiony(PrzeplywRzeczywisty(123.4)) - 123.4) < 1e-9,
                        QStringLiteral("E23: przeliczenie tam i z powrotem nie gubi wartosci"));
    const QString t = FormatujPrzeplywOdniesionyZSymbolem(1, 100);
    s.ZapiszSprawdzenie(t.contains(QStringLiteral("Nm³/h")) && t.contains(QStringLiteral("Qn=")) && t.contains(L(2, PrzeplywRzeczywisty(100))),
                        QStringLiteral("E23: opis strumienia niesie OBIE liczby i obie jednostki (") + t + u')');
    // One text is built from the normal flow, the other from the in-pipe flow. They must match
    // character for character, so both formatters have to convert and round alike.
    s.ZapiszSprawdzenie(t == FormatujPrzeplywRzeczywistyZSymbolem(1, PrzeplywRzeczywisty(100)),
                        QStringLiteral("E23: ta sama para liczb niezaleznie od tego, ktora jest zrodlowa"));
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E23: siec gazowa policzona (") + KomunikatObliczen + u')');
    const double q0 = Odcinki.value(0).Q;
    s.ZapiszSprawdzenie(std::fabs(q0 - wsp * 100) < 0.05, QStringLiteral("E23: odcinek liczony strumieniem RZECZYWISTYM (") + L(2, q0) +
                                                               QStringLiteral(" m3/h)"));
    f.WypelnijTabeleWynikow();
    s.ZapiszSprawdzenie(f.GridOdc->columnCount() == 18,
                        QStringLiteral("E23: tabela odcinkow ma dodatkowa kolumne strumienia (") + N(f.GridOdc->columnCount()) + u')');
    // Row 0 of the grid holds the headers and data starts at row 1. Column 2 carries the normal
    // flow and column 3 the in-pipe flow.
    const QString h2 = Komorka(f.GridOdc, 0, 2), h3 = Komorka(f.GridOdc, 0, 3);
    s.ZapiszSprawdzenie(h2.contains(QStringLiteral("Nm³/h")), QStringLiteral("E23: kolumna 1 w warunkach normalnych (") + h2 + u')');
    // "Nm³/h" itself contains "m³/h", so finding the shorter unit proves nothing until the longer
    // one is ruled out.
    s.ZapiszSprawdzenie(h3.contains(QStringLiteral("m³/h")) && !h3.contains(QStringLiteral("Nm³/h")),
                        QStringLiteral("E23: kolumna 2 w warunkach rury (") + h3 + u')');
    const QString c2 = Komorka(f.GridOdc, 1, 2), c3 = Komorka(f.GridOdc, 1, 3);
    s.ZapiszSprawdzenie(c2 != c3, QStringLiteral("E23: obie kolumny pokazuja ROZNE liczby (") + c2 + QStringLiteral(" / ") + c3 + u')');
    const QString s1 = Komorka(f.GridSciezki, 0, 1), s12 = Komorka(f.GridSciezki, 0, 12);
    s.ZapiszSprawdzenie(s1.contains(QStringLiteral("Nm³/h")), QStringLiteral("E23: obiegi maja kolumne normalna (") + s1 + u')');
    s.ZapiszSprawdzenie(s12.contains(QStringLiteral("Nm³/h")), QStringLiteral("E23: q_real stoi w TYCH SAMYCH warunkach co Qn (") + s12 + u')');
    f.FHovO = 0;
    f.FHovW = -1;
    f.FStan.FHovArmO = -1;
    const QString dymek = f.OpisPodKursorem();
    s.ZapiszSprawdzenie(dymek.contains(QStringLiteral("Nm³/h")) && dymek.contains(QStringLiteral("24,09")),
                        QStringLiteral("E23: dymek odcinka podaje OBIE wartosci z jednostkami"));
    // The tolerance of 5 also tells the units apart: a QNat left in pipe conditions would be near
    // 24 and fail against 100. Outflows whose QNat is zero or negative are skipped.
    for (const TWezelRV& w : Wezly)
        if (w.Rodzaj == rwOdplyw && w.QNat > 0)
            s.ZapiszSprawdzenie(std::fabs(w.QNat - 100) < 5, QStringLiteral("E23: q_real w TYCH SAMYCH warunkach co q_req (") + L(2, w.QNat) +
                                                                 QStringLiteral(" wobec 100 ") + JednostkaPrzeplywuGazu() + u')');
    f.FHovO = -1;
    const QString plik = FolderProgramu() + QStringLiteral("sym_raport_gaz.html");
    // An exception becomes a failed check so that the remaining scenarios still run. Whether the
    // file exists is tested separately below.
    try {
        f.ZapiszRaportRV(plik);
    } catch (const std::exception&) {
        s.ZapiszSprawdzenie(false, QStringLiteral("E23: zapis raportu wywalil sie wyjatkiem"));
    }
    if (QFile::exists(plik)) {
        const QString r = CzytajUtf8(plik);
        s.ZapiszSprawdzenie(r.contains(QStringLiteral("Qn [Nm³/h]")), QStringLiteral("E23: raport ma kolumne w warunkach normalnych"));
        s.ZapiszSprawdzenie(r.contains(QStringLiteral("Q [m³/h]")), QStringLiteral("E23: raport ma kolumne w warunkach rury"));
        // The factor and its inverse, about 0.2409 and 4.15, must both be printed. The last
        // condition makes sure they differ, since with a factor of 1 a single number would satisfy
        // both searches.
        s.ZapiszSprawdzenie(r.contains(L(4, wsp)) && r.contains(L(4, 1 / wsp)) && std::fabs(wsp - 1 / wsp) > 1e-6,
                            QStringLiteral("E23: raport podaje przelicznik w OBIE strony (") + L(4, wsp) + QStringLiteral(" i ") + L(4, 1 / wsp) + u')');
        QFile::remove(plik);
    } else {
        s.ZapiszSprawdzenie(false, QStringLiteral("E23: raport nie powstal"));
    }
    // Puts the shared conditions, temperature and fluid values back to water, because these
    // globals would otherwise carry gas settings into the next scenario.
    s.ZerujWarunki();
    TemperaturaCzynnika = 80;
    WartosciWody();
}

// Takes the table without reference conditions as a snapshot, then switches conditions and checks
// that a single column was inserted, with headers and data moved together.
void E25(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    TermikaWlaczona = false;
    s.Gaz(0);
    s.NarysujCiag(12);
    TSesjaEdycji::Odplyw(Wezly.size() - 1, 100);
    s.ZapiszSprawdzenie(!CzyPrzeplywWWarunkachOdniesienia(), QStringLiteral("E25: gaz podany w warunkach rury ma JEDNA kolumne strumienia"));
    f.btnObliczClick();
    f.WypelnijTabeleWynikow();
    s.ZapiszSprawdzenie(f.GridOdc->columnCount() == 17,
                        QStringLiteral("E25: bez warunkow umownych tabela ma 17 kolumn (") + N(f.GridOdc->columnCount()) + u')');
    const int c = f.GridOdc->columnCount();
    QStringList naglowki, dane;
    for (int k = 0; k < c; ++k) {
        naglowki << Komorka(f.GridOdc, 0, k);
        dane << Komorka(f.GridOdc, 1, k);
    }
    // Changed after the calculation, and only the table is refilled. The results stay the same, so
    // any difference from the snapshot comes from how they are presented.
    WarunkiPrzeplywuGazu = 2;
    s.ZapiszSprawdzenie(CzyPrzeplywWWarunkachOdniesienia() && SymbolPrzeplywu() == QStringLiteral("Qs") &&
                            JednostkaPrzeplywuGazu() == QStringLiteral("Sm³/h"),
                        QStringLiteral("E25: warunki standardowe maja wlasny symbol i jednostke (") + SymbolPrzeplywu() + u' ' +
                            JednostkaPrzeplywuGazu() + u')');
    const double wsp = WspolczynnikPrzeplywuRzeczywistego();
    // The expected factor is rebuilt from the gas law: pressure ratio times temperature ratio,
    // with 288.15 K being 15 °C. At equal temperatures, four times the absolute pressure gives
    // 0.25. Using 273.15 K, the base for normal conditions, would fail this check.
    s.ZapiszSprawdzenie(std::fabs(wsp - 101325 / CisnienieBezwzgledne(CisnienieRoboczeGazu) * (TemperaturaCzynnika + 273.15) / 288.15) <= 1e-9,
                        QStringLiteral("E25: przelicznik standardowy liczony od 15 °C (") + L(4, wsp) + u')');
    f.WypelnijTabeleWynikow();
    s.ZapiszSprawdzenie(f.GridOdc->columnCount() == c + 1, QStringLiteral("E25: doszla DOKLADNIE jedna kolumna (") + N(f.GridOdc->columnCount()) + u')');
    QString roznice;
    const QString cudzyslow(u'"');
    // An old column k should now be at k + 1; with c = 17 this compares 3 to 16 with 4 to 17. Old
    // column 2 is checked separately below. Mismatches are collected as text, so an empty string
    // means success and a failure names the columns.
    for (int k = 3; k <= c - 1; ++k) {
        const QString nh = Komorka(f.GridOdc, 0, k + 1), nd = Komorka(f.GridOdc, 1, k + 1);
        if (nh != naglowki[k])
            roznice += QStringLiteral(" naglowek ") + N(k) + u':' + cudzyslow + naglowki[k] + cudzyslow + QStringLiteral("->") + cudzyslow + nh + cudzyslow;
        if (nd != dane[k])
            roznice += QStringLiteral(" dane ") + N(k) + u':' + cudzyslow + dane[k] + cudzyslow + QStringLiteral("->") + cudzyslow + nd + cudzyslow;
    }
    s.ZapiszSprawdzenie(roznice.isEmpty(), QStringLiteral("E25: naglowki I dane przesunely sie o TYLE SAMO") + roznice);
    const QString c2 = Komorka(f.GridOdc, 1, 2), c3 = Komorka(f.GridOdc, 1, 3);
    const double qs = CzytajLiczbeRV(c2, -1), q = CzytajLiczbeRV(c3, -2);
    // Both numbers are read back from the rounded cell text, hence the wider tolerance of 0.01.
    s.ZapiszSprawdzenie(std::fabs(wsp * qs - q) < 0.01, QStringLiteral("E25: Qs x przelicznik = Q w rurze (") + c2 + QStringLiteral(" / ") + c3 + u')');
    // The in-pipe flow moved from column 2 to column 3. Comparing strings also catches a change in
    // rounding or formatting.
    s.ZapiszSprawdzenie(c3 == dane.value(2), QStringLiteral("E25: kolumna Q w rurze niesie DOKLADNIE te sama liczbe co wczesniej (") +
                                                 dane.value(2) + QStringLiteral(" -> ") + c3 + u')');
    // Heat columns come after the flow columns: 18 are already there, at indices 0 to 17, so the
    // first new one is 18 and five of them give 23.
    TermikaWlaczona = true;
    f.WypelnijTabeleWynikow();
    s.ZapiszSprawdzenie(f.GridOdc->columnCount() == 23, QStringLiteral("E25: gaz z termika ma 23 kolumny (") + N(f.GridOdc->columnCount()) + u')');
    const QString h18 = Komorka(f.GridOdc, 0, 18);
    s.ZapiszSprawdzenie(h18.contains(QStringLiteral("°C")), QStringLiteral("E25: pierwsza kolumna termiczna stoi na swoim miejscu (") + h18 + u')');
    TermikaWlaczona = false;
    s.ZerujWarunki();
    TemperaturaCzynnika = 80;
    s.Woda();
}

namespace {
// Flattens the diameters, rounded to whole numbers, into one text, so two calculations can be
// compared with a single equality and shown in the message. Segment order is part of the
// comparison.
QString ListaDN()
{
    QString t;
    for (const TOdcinekRV& d : Odcinki) t += L(0, d.DN) + u' ';
    return t;
}
}  // namespace

// The two arms are 4 and 50 long with equal outflows, so the short one has excess pressure that
// balancing can use up by narrowing it. The narrowing must stay put on recalculation and vanish
// when the mode is switched off.
void E26(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    // Cuts both grids back to the header row, so rows from an earlier scenario do not linger.
    f.GridOdc->setRowCount(1);
    f.GridSciezki->setRowCount(1);
    RysDN = 0;
    PrzelacznikiWylaczone(f);
    GestoscPlynu = 1.2;
    LepkoscPlynu = 0.0000181;
    RMaks = 1;
    CisnienieAtmosferyczne = 101325;
    CisnienieRoboczeGazu = 0;
    WarunkiPrzeplywuGazu = 0;
    GestoscNormalna = 0;
    // Must follow the direct writes above; until then the panel fields can still show the previous
    // fluid.
    s.OdswiezPolaPlynu();
    s.NarysujTrase({{0, 0, 0}, {10, 0, 0}, {14, 0, 0}});
    s.NarysujTrase({{10, 0, 0}, {60, 0, 0}});
    s.TrybWskazywania();
    s.NowyCiag();
    OdplywyPo(400);

    s.ZapiszSprawdzenie(f.btnBalans->isCheckable(), QStringLiteral("E26: Balansuj jest przyciskiem-przelacznikiem"));
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E26: siec przed balansowaniem policzona"));
    // Diameters from ordinary sizing, saved before balancing is switched on. They are what the
    // network must return to at the end.
    QStringList przed;
    for (const TOdcinekRV& d : Odcinki) przed << L(0, d.DN);
    const auto zwezone = [] { return int(std::count_if(Odcinki.cbegin(), Odcinki.cend(), [](const TOdcinekRV& d) { return d.DNzBalansu; })); };
    s.ZapiszSprawdzenie(zwezone() == 0, QStringLiteral("E26: bez trybu zaden odcinek nie jest zwezony balansowaniem"));
    f.btnBalans->setChecked(true);
    f.btnBalansClick();
    s.ZapiszSprawdzenie(BalansowanieSrednicami, QStringLiteral("E26: wcisniety przycisk wlacza tryb dlawienia"));
    const int n = zwezone();
    s.ZapiszSprawdzenie(n > 0, QStringLiteral("E26: dlawienie zwezilo przynajmniej jeden odcinek (") + N(n) + QStringLiteral(") - ") + KomunikatObliczen);
    const QString a = ListaDN();
    // The button is still down, so this sizes a network that is already narrowed. Starting from
    // the narrowed diameters instead of sizing afresh would shrink the pipes a little more on each
    // run.
    f.btnObliczClick();
    QString b = ListaDN();
    s.ZapiszSprawdzenie(a == b, QStringLiteral("E26: kolejne Oblicz NIE zweza rur dalej (") + a + QStringLiteral("-> ") + b + u')');
    f.btnObliczClick();
    b = ListaDN();
    s.ZapiszSprawdzenie(a == b, QStringLiteral("E26: i trzecie przeliczenie tez nie (") + b + u')');
    f.btnBalans->setChecked(false);
    f.btnBalansClick();
    s.ZapiszSprawdzenie(!BalansowanieSrednicami, QStringLiteral("E26: wycisniety przycisk wylacza tryb"));
    s.ZapiszSprawdzenie(zwezone() == 0, QStringLiteral("E26: po wycisnieciu nie zostal zaden slad po dlawieniu"));
    // The sizes are compared first because the loop runs over the present segments; value(i)
    // returns an empty string where the earlier list has no entry.
    bool wrocily = przed.size() == Odcinki.size();
    QString lista;
    for (int i = 0; i < Odcinki.size(); ++i) {
        const QString teraz = L(0, Odcinki[i].DN);
        wrocily = wrocily && przed.value(i) == teraz;
        lista += przed.value(i) + QStringLiteral("->") + teraz + u' ';
    }
    s.ZapiszSprawdzenie(wrocily, QStringLiteral("E26: srednice WROCILY do zwyklego doboru (") + lista + u')');
    TSesjaEdycji::WyczyscModel();
    s.Woda();
}

// Runs one pipe through the combinations of the two sizing criteria: both, velocity alone, R
// alone, neither. Each step starts from the state left by the one before, and both criteria are
// switched back on at the end.
void E27(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    PrzelacznikiWylaczone(f);
    WartosciWody();
    KryteriumR = true;
    KryteriumPredkosci = true;
    VMagistrali = 6.0;
    VPodejscia = 3.0;
    f.PokazUstawieniaNaPasku();
    s.ZapiszSprawdzenie(f.chKrytR && f.chKrytV, QStringLiteral("E27: oba kryteria maja wlasne pole wyboru w pasku"));
    // The rest of the scenario dereferences both boxes, so a missing one ends it here after the
    // failed check above.
    if (!f.chKrytR || !f.chKrytV) return;
    s.ZapiszSprawdzenie(f.chKrytR->isChecked() && f.chKrytV->isChecked(), QStringLiteral("E27: na starcie oba kryteria wlaczone"));
    s.OdswiezPolaPlynu();
    s.NarysujCiag(20);
    TSesjaEdycji::Odplyw(Wezly.size() - 1, 12);
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E27: siec z oboma kryteriami policzona"));
    // Fetches segment 0 anew on each call, so a check after a recalculation sees the new result.
    // d0 is a plain number and keeps the diameter sized under both criteria.
    const auto o0 = [] { return Odcinki.value(0); };
    const double d0 = o0().DN;
    s.ZapiszSprawdzenie(o0().V <= PredkoscDopuszczalna(o0().Rola) + 1e-6,
                        QStringLiteral("E27: z kryterium predkosci limit dotrzymany (") + L(2, o0().V) + QStringLiteral(" m/s)"));
    f.chKrytR->setChecked(false);
    f.KryteriaDoboruClick();
    s.ZapiszSprawdzenie(!KryteriumR, QStringLiteral("E27: odhaczenie wylacza kryterium R"));
    s.ZapiszSprawdzenie(!f.edKryt->isEnabled(), QStringLiteral("E27: pole R gasnie razem z kryterium"));
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E27: siec bez kryterium R policzona"));
    // Dropping one limit can only let a smaller pipe through, so the diameter may stay or fall.
    // The 0.01 absorbs floating-point noise.
    s.ZapiszSprawdzenie(o0().DN <= d0 + 0.01,
                        QStringLiteral("E27: bez progu R srednica nie rosnie (") + L(0, d0) + QStringLiteral(" -> ") + L(0, o0().DN) + u')');
    s.ZapiszSprawdzenie(o0().V <= PredkoscDopuszczalna(o0().Rola) + 1e-6,
                        QStringLiteral("E27: samo kryterium predkosci dalej pilnuje limitu (") + L(2, o0().V) + QStringLiteral(" m/s)"));
    // Both boxes are set before the single handler call that reads them. R goes on before V goes
    // off, so there is no moment with both off.
    f.chKrytR->setChecked(true);
    f.chKrytV->setChecked(false);
    f.KryteriaDoboruClick();
    s.ZapiszSprawdzenie(KryteriumR && !KryteriumPredkosci, QStringLiteral("E27: zostalo samo kryterium R"));
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E27: siec z samym kryterium R policzona"));
    s.ZapiszSprawdzenie(o0().Rjed <= RMaks + 1e-6, QStringLiteral("E27: prog R dotrzymany (") + L(1, o0().Rjed) + QStringLiteral(" Pa/m)"));
    // With DNmm cleared, segment 0 has no size of its own here, and the later DN > 0 check shows
    // that the calculation still arrives at one. The emptiness test is needed because operator[]
    // requires a valid index.
    if (!Odcinki.isEmpty()) Odcinki[0].DNmm = 0;
    f.chKrytR->setChecked(false);
    f.chKrytV->setChecked(false);
    f.KryteriaDoboruClick();
    s.ZapiszSprawdzenie(!KryteriumR && !KryteriumPredkosci, QStringLiteral("E27: oba kryteria wylaczone"));
    // Checked before Calculate is pressed, so the message has to be in place as soon as the
    // checkbox handler returns.
    s.ZapiszSprawdzenie(KomunikatObliczen.contains(QStringLiteral("NIE dobiera")) || KomunikatObliczen.contains(QStringLiteral("does NOT size")),
                        QStringLiteral("E27: program MOWI, ze nie dobiera przekrojow (") + KomunikatObliczen + u')');
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E27: siec bez kryteriow tez sie liczy"));
    s.ZapiszSprawdzenie(o0().DN > 0, QStringLiteral("E27: odcinek ma sensowna srednice (") + L(0, o0().DN) + u')');
    const QString plik = FolderProgramu() + QStringLiteral("sym_kryteria.html");
    f.ZapiszRaportRV(plik);
    if (QFile::exists(plik)) {
        const QString r = CzytajUtf8(plik);
        // An absence has to be checked in both languages, hence the AND here, whereas the search
        // for a required phrase below uses OR.
        s.ZapiszSprawdzenie(!r.contains(QStringLiteral("Kryterium R")) && !r.contains(QStringLiteral("R criterion")),
                            QStringLiteral("E27: raport NIE wymienia wylaczonego kryterium R"));
        s.ZapiszSprawdzenie(r.contains(QStringLiteral("WYŁĄCZONY")) || r.contains(QStringLiteral("OFF - both")),
                            QStringLiteral("E27: raport mowi wprost, ze doboru nie bylo"));
        QFile::remove(plik);
    } else {
        s.ZapiszSprawdzenie(false, QStringLiteral("E27: raport kryteriow nie powstal"));
    }
    // Restores both criteria through the same boxes and handler, so the globals and the bar agree
    // for whatever runs next.
    f.chKrytR->setChecked(true);
    f.chKrytV->setChecked(true);
    f.KryteriaDoboruClick();
    s.ZapiszSprawdzenie(KryteriumR && KryteriumPredkosci, QStringLiteral("E27: oba kryteria z powrotem wlaczone"));
    TSesjaEdycji::WyczyscModel();
}

}  // namespace network::symulacja
