// The chart surface's mouse: press, drag moves and release of selection, the
// element, process and zone drags, the rubber band, the middle-button pan, the
// zone corners, and the drawing tools of Panel5 with their previews and the
// in-place text editor. The arithmetic is the chart engine's (chart_gestures);
// this file reads the mouse, calls it and shows the result.
#include "mainwindow/ui/main_window.h"

#include "analysis/block_diagram_drawing.h"
#include "assistant/chart_services.h"
#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "chart/pointer_constraints.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/theme.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/view.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

namespace {

// Turns mouse presses, moves and releases on the chart into gestures, and builds the drawing tools
// and the in-place text editor. A press goes through an ordered chain of tests, and the one that
// claims it stores the start in the gesture state and in global flags. Moves paint previews into
// the chart picture, while a release applies the drag and refreshes the window. The drawing tools
// differ: they store their element on a press, after one click for a text and two for a shape.
// This accessor returns the one shared state by reference, so what a press writes is what the move
// and release read.
TStanGestow& G()
{
    return StanGestow;
}

// With no clock set each reading is 0, so measured intervals are 0 too: two presses on the same
// text then count as a double press, and the editor's 400 ms wait never runs out.
std::int64_t Teraz()
{
    return ZegarOdczytuKursora ? ZegarOdczytuKursora() : 0;
}

// One refresh of a passing state (a dragged object left out) past the undo
// detector; the detector is back also when the refresh fails.
struct TBezWykrywaczaCofania {
    TBezWykrywaczaCofania() { PominWykrywaczCofania = true; }
    // The flag is a plain bool and not a counter, so the end of an inner guard would switch the
    // detector back on for the outer one too. Do not nest these.
    ~TBezWykrywaczaCofania() { PominWykrywaczCofania = false; }
    // A copy would clear the flag in its own destructor, while the first guard still needs it.
    TBezWykrywaczaCofania(const TBezWykrywaczaCofania&) = delete;
    TBezWykrywaczaCofania& operator=(const TBezWykrywaczaCofania&) = delete;
};

// These are the kinds that need two clicks: 2 line, 3 rectangle, 4 ellipse, 5 arrow and 7 bubble.
// Kind 1, the text, takes a single click and is tested separately; 0 means no tool.
bool NarzedzieKsztaltu(int n)
{
    return (n >= 2 && n <= 5) || n == 7;
}

QRect Prostokat(QPoint a, QPoint b)
{
    // A drag up or to the left puts the second corner before the first; normalizing swaps them, so
    // the frame is the same whichever way it was drawn.
    return QRect(a, b).normalized();
}

// The drawing tools' messages: language lines with the Polish and English texts.
struct TKomunikatNarzedzia {
    int linia;
    const char* pl;
    const char* en;
};
const TKomunikatNarzedzia kTekst{2974, "Narzedzie TEKST: kliknij miejsce na wykresie i wpisz tresc (Enter = nowa linia). Klik poza tekstem konczy.",
                                 "TEXT tool: click a spot on the chart and type (Enter = new line). Click elsewhere to finish."};
const TKomunikatNarzedzia kLinia{2975, "Narzedzie LINIA: kliknij poczatek, potem koniec. Esc lub prawy przycisk anuluje. Pomocne: F8 orto, F3 snap, F9 siatka.",
                                 "LINE tool: click the start, then the end. Esc or right-click cancels. Helpful: F8 ortho, F3 snap, F9 grid."};
const TKomunikatNarzedzia kShr{2976, "LINIA SHR: kliknij poczatek i koniec - nad linia pojawi sie SHR i epsilon wyliczone z nachylenia. Esc anuluje.",
                               "SHR LINE: click the start and the end - SHR and epsilon from the slope appear above the line. Esc cancels."};
const TKomunikatNarzedzia kElipsa{2977, "Narzedzie KOLO/ELIPSA: kliknij dwa przeciwlegle rogi. Esc lub prawy przycisk anuluje.",
                                  "CIRCLE/ELLIPSE tool: click two opposite corners. Esc or right-click cancels."};
const TKomunikatNarzedzia kProstokat{2978, "Narzedzie PROSTOKAT: kliknij dwa przeciwlegle rogi. Esc lub prawy przycisk anuluje.",
                                     "RECTANGLE tool: click two opposite corners. Esc or right-click cancels."};
const TKomunikatNarzedzia kStrzalka{2979, "Narzedzie STRZALKA: kliknij poczatek, potem koniec (tam grot). F8/F3/F9 pomagaja celowac.",
                                    "ARROW tool: click the start, then the end (arrowhead there). F8/F3/F9 help aiming."};
const TKomunikatNarzedzia kDymek{2980, "Narzedzie DYMEK: kliknij ostrze ogonka, potem rog dymka - i wpisz komentarz. Esc anuluje.",
                                 "BUBBLE tool: click the tail tip, then the bubble corner - and type the comment. Esc cancels."};

// Sends Esc of the text editor to the main window's handler; other keys resize it.
class FiltrEdytora : public QObject {
public:
    // The window is the filter's parent and so deletes it.
    explicit FiltrEdytora(TForm25* okno) : QObject(okno), okno_(okno) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            okno_->EdytorTekstuElementuEsc();
            // Returning true stops the key here, so the editor itself does not see Esc.
            return true;
        }
        // A filter sees the key before the editor does. The resize is therefore queued, to run
        // once the editor has taken the key and its text is up to date.
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
            QMetaObject::invokeMethod(okno_, [w = okno_] { w->DopasujRozmiarEdytoraTekstu(); }, Qt::QueuedConnection);
        return QObject::eventFilter(o, e);
    }

private:
    TForm25* okno_;
};

}  // namespace

void TForm25::PokazObrazWykresu()
{
    // The label holds its own pixmap, so whatever is painted into ObrazWykresu stays unseen until
    // this is called.
    if (Image1) Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
}

void TForm25::Rozmiaroryginalny1Click()
{
    DopasujZakresDoPunktowWykresu();
}

// ---- press ---------------------------------------------------------------------

void TForm25::Image4MouseDown(Qt::MouseButton przycisk, Qt::KeyboardModifiers klawisze, int x, int y)
{
    // The order of the steps decides who gets a press. With the editor open, for example, a press
    // ends the edit before it can select an object beneath, and a tool's press is taken before
    // selection, so a shape can start on top of another object.
    TStanGestow& g = G();
    const bool lewy = przycisk == Qt::LeftButton, prawy = przycisk == Qt::RightButton;
    const bool shift = klawisze & Qt::ShiftModifier;
    // 1. The protractor's dial takes a left press while no tool is on.
    if (lewy && RodzajNarzedzia == 0 && !RysowanieStrefy && KatomierzKlikniecie(x, y)) return;
    // 2. A picked chart picture is released.
    OdznaczObraz();
    // 3. A press while the text editor is open finishes the edit (after 400 ms).
    if (EdytorTekstu && !EdytorTekstu->isHidden()) {
        // The delay keeps the presses that opened the editor from closing it at once. Opened at
        // 1000, a press at 1300 is swallowed and one at 1401 ends the edit. In both cases the
        // press goes no further.
        if (Teraz() - g.edytorOtwarty > 400) {
            ZakonczEdycjeTekstuElementu();
            PominKlikniecie = true;
        }
        return;
    }
    // 4. Shift + right toggles the object under the pointer in the multi-selection.
    if (prawy && shift) {
        PominMenuKontekstowe = true;
        // A refresh is needed only if something was toggled; the press is consumed either way.
        if (PrzelaczZaznaczeniePodKursorem(x, y)) FormActivate();
        return;
    }
    // 5. The overlay boxes: the process table's buttons, stretch and drag, the
    //    block diagram's drag, the map legend's drag.
    if (lewy && RodzajNarzedzia == 0 && !RysowanieStrefy && !PierwszyNaroznik && NacisniecieNakladki(x, y)) {
        PokazObrazWykresu();
        return;
    }
    // 6. The zone polygon's corners.
    if (RysowanieStrefy && przycisk != Qt::MiddleButton) {
        PominKlikniecie = true;
        if (prawy) {
            PominMenuKontekstowe = true;
            ZakonczRysowanieStrefy();
        } else if (lewy) {
            double t = 0, xg = 0;
            // Corners are kept in chart units and not in pixels, so they do not depend on the
            // scale or scroll position at the time of the click.
            EkranNaWykres(x, y, t, xg);
            DodajWierzcholekStrefy(t, xg);  // a 41st corner is ignored
            FormActivate();
        }
        return;
    }
    // 7. A double press on a text or a bubble opens the editor.
    if (lewy && RodzajNarzedzia == 0) {
        int czesc = 0;
        const int e = ZnajdzElementPodKursorem(x, y, czesc);
        // Kinds 1 and 7, text and bubble, are the ones that carry an editable text.
        if (e > 0 && (Elementy[e].Rodzaj == 1 || Elementy[e].Rodzaj == 7)) {
            if (e == g.ostatniTekst && Teraz() - g.ostatniTekstCzas <= 600) {
                // The memory is cleared so that a third quick press starts a new pair. The first
                // press of a pair is only remembered here and goes on to step 9, where it selects
                // the element and may drag it.
                g.ostatniTekst = 0;
                g.ostatniTekstCzas = 0;
                PierwszyNaroznik = false;
                EdytujTekstLubDymek(e);
                return;
            }
            g.ostatniTekst = e;
            g.ostatniTekstCzas = Teraz();
        }
    }
    // 8. A right press after a tool's first corner cancels the drawing.
    if (prawy && PierwszyNaroznik && NarzedzieKsztaltu(RodzajNarzedzia)) {
        PominMenuKontekstowe = true;
        AnulujRysowanie();
        return;
    }
    // The drawing tools' presses.
    if (lewy && (RodzajNarzedzia == 1 || NarzedzieKsztaltu(RodzajNarzedzia))) {
        NacisniecieNarzedzia(x, y, shift);
        return;
    }
    // 9. Selection and the drags that start on an object.
    if (lewy && RodzajNarzedzia == 0) {
        // The first hit wins, in the order zone, element, point, process, direction line. An
        // element lying inside a zone is therefore reached only where the zone's hit test finds
        // nothing.
        WybranyWspolczynnik = 0;
        if (const int z = ZnajdzStrefePodKursorem(x, y)) {
            WybranaStrefa = z;
            WybranyElement = 0;
            PominKlikniecie = true;
            // A predefined zone can be selected but not dragged: PrzesuwanaStrefa stays unset, so
            // the release finds no zone to move.
            if (StrefyPredefiniowane[z]) {
                FormActivate();
                return;
            }
            // The zone is left out of one refresh, which becomes the drag's background.
            EkranNaWykres(x, y, PoczatekPrzesuwaniaStrefyT, PoczatekPrzesuwaniaStrefyX);
            Strefy[z].Widoczna = false;
            {
                // The inner block limits the guard to this one refresh. Without it the hidden zone
                // would pass before the undo detector as if the chart had been edited.
                const TBezWykrywaczaCofania bez;
                FormActivate();
            }
            Strefy[z].Widoczna = true;
            PrzesuwanaStrefa = z;
            return;
        }
        int czesc = 0;
        if (const int e = ZnajdzElementPodKursorem(x, y, czesc)) {
            WybranyElement = e;
            WybranaPrzemiana = 0;
            PominKlikniecie = true;
            PrzesuwanieElementu = true;
            // The part tells what the drag moves: 1 the first end, 2 the second end, 3 the whole
            // element.
            g.czesc = czesc;
            g.ruszono = false;
            // The press point is kept in chart units because the drag adds differences from it to
            // the element's ends. The element so does not jump to the pointer when grabbed off its
            // end.
            EkranNaWykres(x, y, g.t0, g.x0);
            CzescPrzeciaganegoElementu = czesc;
            PoczatekPrzeciaganiaElementuT = g.t0;
            PoczatekPrzeciaganiaElementuX = g.x0;
            const int rodzaj = Elementy[e].Rodzaj;
            // A text is previewed as a rectangle, kind 3; other kinds are previewed as themselves.
            // This must be read before the kind is set to 0 below.
            g.rodzajPodgladu = rodzaj == 1 ? 3 : rodzaj;
            // One refresh without the element, kept as the preview's background.
            Elementy[e].Rodzaj = 0;
            {
                const TBezWykrywaczaCofania bez;
                FormActivate();
            }
            // A deep copy is needed, because the previews paint into ObrazWykresu itself. It has
            // to be taken before another refresh brings the element back into the picture.
            TloPodgladuRysowania = ObrazWykresu.copy();
            Elementy[e].Rodzaj = rodzaj;
            return;
        }
        if (const int p = ZnajdzPunktPodKursorem(x, y)) {
            // Pressing the point that is already selected alone changes nothing, so the refresh is
            // skipped. This branch does not return: the press can still start a label drag in step
            // 10.
            if (p != WybranyPunkt || WybranyElement != 0 || WybranaPrzemiana != 0) {
                WybranyPunkt = p;
                WybranyElement = WybranaPrzemiana = 0;
                FormActivate();
            }
        } else if (const int pr = ZnajdzOdcinekPrzemiany(x, y)) {
            WybranaPrzemiana = pr;
            WybranyPunkt = WybranyElement = 0;
            PominKlikniecie = true;
            g.przemiana = true;
            // False means that no inverted line is on the picture yet, so the first move has
            // nothing to erase.
            g.liniaRysowana = false;
            // The segment's ends are copied from the globals that go with the hit test, so the
            // drag keeps its own starting line.
            g.odcinekA = OdcinekPrzemianyA;
            g.odcinekB = OdcinekPrzemianyB;
            g.nacisk = {x, y};
            g.przesuniecie = {0, 0};
            FormActivate();
        } else if (const int l = ZnajdzLinieKierunkowaPodKursorem(x, y)) {
            WybranyWspolczynnik = l;
            WybranyPunkt = WybranyElement = WybranaPrzemiana = 0;
            PominKlikniecie = true;
            FormActivate();
        } else if (WybranyPunkt != 0 || WybranyElement != 0 || WybranaPrzemiana != 0) {
            WybranyPunkt = WybranyElement = WybranaPrzemiana = 0;
            FormActivate();
        }
    }
    // 10. By button.
    if (przycisk == Qt::MiddleButton) {
        // The second press of a double press fits the view and returns before a new pan is
        // started.
        if (DrugieNacisniecieSrodkowe(Teraz())) {
            Rozmiaroryginalny1Click();
            return;
        }
        g.pan = true;
        PrzesuwanieWidoku = true;
        g.panNacisk = {x, y};
        g.panPrzesuniecie = {0, 0};
        // Each pan move shifts this untouched copy by the total distance since the press, so
        // neither errors nor blank edges build up from move to move.
        TloPodgladuRysowania = ObrazWykresu.copy();
        return;
    }
    if (prawy) {
        MenuElementowRysunku(x, y);
        return;
    }
    if (!lewy) return;
    // Selection above may have found a point or nothing and still come here, so a label can be
    // dragged without being an object of its own in step 9.
    if (RozpocznijPrzesuwanieOpisu(x, y)) {
        PokazObrazWykresu();
        return;
    }
    int czesc = 0;
    const bool zajety = PrzesuwanieTabeli || PrzesuwanieSchematu || PrzesuwanieLegendyMapy || g.pan ||
                        RodzajNarzedzia != 0 || PierwszyNaroznik || RysowanieStrefy || PrzesuwaniePunktu ||
                        PrzesuwanieElementu || g.przemiana;
    // The hit tests are repeated because step 9 falls through after a point, a process or a
    // direction line. The rubber band starts only on empty ground, outside the table and the
    // diagram's blocks and with no other gesture under way.
    const bool cosPod = ZnajdzPunktPodKursorem(x, y) > 0 || ZnajdzElementPodKursorem(x, y, czesc) > 0 ||
                        ZnajdzOdcinekPrzemiany(x, y) > 0 || ZnajdzStrefePodKursorem(x, y) > 0 ||
                        (KatomierzWidoczny && CzyKursorNaKatomierzu(x, y));
    bool nakladka = StanOknaGlownego.ProstokatTabeli.contains(x, y);
    for (const analysis::TBlokSchematu& b : analysis::ObszaryBlokow) nakladka = nakladka || b.prostokat.contains(x, y);
    if (!zajety && !cosPod && !nakladka) {
        g.ramka = true;
        g.ramkaRysowana = false;
        g.ramkaA = g.ramkaB = {x, y};
    }
}

// ---- drag moves ------------------------------------------------------------------

bool TForm25::PrzeciaganieWykresu(Qt::MouseButtons przyciski, Qt::KeyboardModifiers klawisze, int x, int y)
{
    // True means that a drag has used the move. The drawing tools paint their previews but still
    // end in false. Each drag also requires its button to be held, so a flag alone does not keep
    // it moving.
    TStanGestow& g = G();
    const bool lewy = przyciski & Qt::LeftButton;
    const bool shift = klawisze & Qt::ShiftModifier;
    if (g.ramka && lewy) {
        // Drawing the same frame twice with XOR restores the pixels, so the old one is erased with
        // the old corner before ramkaB changes. From (50,50) to (80,90) and then to (20,30), the
        // first frame goes out with (80,90) and the second spans (20,30) to (50,50).
        if (g.ramkaRysowana) RysujProstokatXOR(Prostokat(g.ramkaA, g.ramkaB));
        g.ramkaB = {x, y};
        RysujProstokatXOR(Prostokat(g.ramkaA, g.ramkaB));
        g.ramkaRysowana = true;
        PokazObrazWykresu();
        return true;
    }
    if (g.przemiana && lewy) {
        // The old line is erased at the previous shift, before przesuniecie is replaced below.
        if (g.liniaRysowana)
            RysujLinieXOR(g.odcinekA.x() + g.przesuniecie.x(), g.odcinekA.y() + g.przesuniecie.y(),
                          g.odcinekB.x() + g.przesuniecie.x(), g.odcinekB.y() + g.przesuniecie.y());
        int px = x, py = y;
        // Alignment is measured from the press point, not from the last move. Without it, a press
        // at (100,100) and a pointer at (140,150) give a shift of (40,50), and a segment end at
        // (10,20) is drawn at (50,70).
        if (TrybOrto || shift) WyrownajOrto(px, py, g.nacisk.x(), g.nacisk.y());
        g.przesuniecie = QPoint(px, py) - g.nacisk;
        RysujLinieXOR(g.odcinekA.x() + g.przesuniecie.x(), g.odcinekA.y() + g.przesuniecie.y(),
                      g.odcinekB.x() + g.przesuniecie.x(), g.odcinekB.y() + g.przesuniecie.y());
        g.liniaRysowana = true;
        UstawKursorWykresu(Qt::SizeAllCursor);
        PokazObrazWykresu();
        return true;
    }
    // Elements are numbered from 1, so the range test also rejects 0, no selection, and a number
    // left over after elements were removed.
    if (PrzesuwanieElementu && lewy && WybranyElement >= 1 && WybranyElement <= IleElementow) {
        int px = x, py = y;
        // The release calls the same alignment with the actual pointer, so the element lands where
        // the preview showed it.
        WyrownajOrtoElementu(px, py, shift);
        double t = 0, xg = 0;
        EkranNaWykres(px, py, t, xg);
        const TElementRysunku& e = Elementy[WybranyElement];
        double t1 = e.X1, x1 = e.Y1, t2 = e.X2, x2 = e.Y2;
        // With ends at T 20 and 30, a press at 25 and the pointer now at 27, part 3 gives 22 and
        // 32, part 1 gives 22 and 30, and part 2 gives 20 and 32. The stored element is untouched
        // until the release.
        if (g.czesc == 1 || g.czesc == 3) {
            t1 += t - g.t0;
            x1 += xg - g.x0;
        }
        if (g.czesc == 2 || g.czesc == 3) {
            t2 += t - g.t0;
            x2 += xg - g.x0;
        }
        int ax = 0, ay = 0, bx = 0, by = 0;
        WykresNaEkran(t1, x1, ax, ay);
        WykresNaEkran(t2, x2, bx, by);
        if (e.Rodzaj == 7) {
            // The bubble is painted straight into the picture, so the clean background is put back
            // first; otherwise each move would leave a bubble behind.
            if (!TloPodgladuRysowania.isNull()) ObrazWykresu = TloPodgladuRysowania.copy();
            RysujDymekKomentarza(e, ax, ay, bx, by);
        } else {
            RysujPodgladKsztaltu(g.rodzajPodgladu, ax, ay, bx, by, e.Kolor, e.Grubosc);
        }
        // Only a drag that reached this point changes the element on release; a press without a
        // move just selects it.
        g.ruszono = true;
        PokazObrazWykresu();
        return true;
    }
    if (g.pan && (przyciski & Qt::MiddleButton) && !TloPodgladuRysowania.isNull()) {
        // The limited shift is stored and used again by the release, so the view ends where the
        // shown picture stood.
        g.panPrzesuniecie = OgraniczPrzesuniecieWidoku(x - g.panNacisk.x(), y - g.panNacisk.y());
        ObrazWykresu = ObrazPrzesunietegoWidoku(TloPodgladuRysowania, g.panPrzesuniecie);
        PokazObrazWykresu();
        return true;
    }
    // The drawing tools: cursor, snap marker, the preview after a first corner.
    const int narzedzie = RodzajNarzedzia;
    if (narzedzie == 1 || NarzedzieKsztaltu(narzedzie)) {
        UstawKursorWykresu(narzedzie == 1 ? Qt::IBeamCursor : Qt::CrossCursor);
        if (!PierwszyNaroznik && NarzedzieKsztaltu(narzedzie)) {
            // The old marker is taken off at its stored place before a new target is looked for;
            // znacznik tells whether one is on the picture at all.
            if (g.znacznik) {
                RysujProstokatXOR(g.znacznikProstokat);
                g.znacznik = false;
            }
            int tx = 0, ty = 0;
            if (TrybSnap && ZnajdzCelPrzyciagania(x, y, tx, ty)) {
                // Both corners belong to the rectangle, so the marker is 13 pixels wide: for a
                // target at x 100 it covers 94 to 106.
                g.znacznikProstokat = QRect(QPoint(tx - 6, ty - 6), QPoint(tx + 6, ty + 6));
                RysujProstokatXOR(g.znacznikProstokat);
                g.znacznik = true;
            }
            PokazObrazWykresu();
        } else if (PierwszyNaroznik) {
            int px = x, py = y;
            // The second click adjusts its position with the same call and the same first corner,
            // so the shape is stored as previewed.
            DopasujKursorRysowania(px, py, g.rogPx.x(), g.rogPx.y(), true, shift);
            RysujPodgladKsztaltu(narzedzie, g.rogPx.x(), g.rogPx.y(), px, py, KolorRysowania, GruboscRysowania);
            if (Przyciagnieto) {
                QPainter p(&ObrazWykresu);
                p.setPen(QPen(QColor(0, 255, 0), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRect(QPoint(px - 6, py - 6), QPoint(px + 6, py + 6)));
            }
            g.podglad = true;
            PokazObrazWykresu();
        }
    }
    return false;
}

// ---- release -------------------------------------------------------------------------

void TForm25::ZakonczPrzesuwaniePrzemiany()
{
    TStanGestow& g = G();
    if (!g.przemiana) return;
    // The flag is cleared first, so a second call does nothing.
    g.przemiana = false;
    if (g.liniaRysowana)
        RysujLinieXOR(g.odcinekA.x() + g.przesuniecie.x(), g.odcinekA.y() + g.przesuniecie.y(),
                      g.odcinekB.x() + g.przesuniecie.x(), g.odcinekB.y() + g.przesuniecie.y());
    g.liniaRysowana = false;
    // The drag is applied as a pixel shift from the press. If the mouse never moved, the shift is
    // still (0,0) from the press.
    PrzesunPrzemianeOPiksele(WybranaPrzemiana, g.nacisk, g.przesuniecie);
}

void TForm25::Image4MouseUp(Qt::MouseButton przycisk, Qt::KeyboardModifiers klawisze, int x, int y)
{
    TStanGestow& g = G();
    const bool lewy = przycisk == Qt::LeftButton;
    const bool shift = klawisze & Qt::ShiftModifier;
    // 1. The rubber band.
    if (g.ramka && lewy) {
        // The frame is erased with the corner it was last drawn with, while the selection uses the
        // point of release, which may be a little further on.
        g.ramka = false;
        if (g.ramkaRysowana) RysujProstokatXOR(Prostokat(g.ramkaA, g.ramkaB));
        g.ramkaRysowana = false;
        // Without a result the picture only has to be shown again, with the frame gone; a change
        // of selection needs the full refresh.
        if (ZakonczRamkeZaznaczenia(g.ramkaA, {x, y}, shift) != TKoniecRamki::Nic) FormActivate();
        else PokazObrazWykresu();
        return;
    }
    // 2. The process drag.
    if (g.przemiana) {
        ZakonczPrzesuwaniePrzemiany();
        PrzywrocKursorWykresu();
        PominKlikniecie = true;
        FormActivate();
        return;
    }
    // 3. The overlays' drags and a label drag.
    if (PrzesuwanieOpisu || CzyTrwaGestNakladki()) {
        // The condition covers two kinds of drag, and both endings are called whichever of them
        // was running.
        ZakonczPrzesuwanieOpisu();
        if (PuszczenieNakladki()) PrzywrocKursorWykresu();
        PokazObrazWykresu();
        return;
    }
    if (PrzesuwaniePunktu) {
        // The dropped point takes the chart state under the cursor; its name,
        // label and links stay.
        PrzesuwaniePunktu = false;
        const int n = WybranyPunkt;
        // The number must fit both the count of points and the array's size, and both scales must
        // be non-zero for a pixel to have a chart value. If the test fails, the point stays where
        // it was and the drag still ends.
        if (n >= 1 && n <= std::min(IlePunktow, int(MaksPunktow)) && SkalaPozioma != 0 && SkalaPionowa != 0) {
            const QPoint cel = PolozeniePrzesuwanegoPunktu(n, x, y, shift);
            double t = 0, xk = 0;
            KursorNaWykres(cel.x(), cel.y(), ObrazWykresu.height(), t, xk);
            Wykres.Punkty[n].T = t;
            Wykres.Punkty[n].X = xk;
            // This works from T and X, so it has to follow the two assignments.
            PrzeliczPunkt(n);
            WykresZmieniony = true;
        }
        PrzywrocKursorWykresu();
        FormActivate();
        return;
    }
    // 4. The zone drag.
    if (PrzesuwanaStrefa > 0) {
        // The zone moves by the difference between press and release: pressed at T 20 and released
        // at T 23, it shifts by 3. Another button's release ends the drag without moving anything.
        if (lewy && PrzesuwanaStrefa <= IleStref) {
            double t = 0, xg = 0;
            EkranNaWykres(x, y, t, xg);
            PrzesunStrefeUzytkownika(PrzesuwanaStrefa, t - PoczatekPrzesuwaniaStrefyT, xg - PoczatekPrzesuwaniaStrefyX);
            WykresZmieniony = true;
        }
        PrzesuwanaStrefa = 0;
        PominKlikniecie = true;
        // The refresh is needed even without a move, because the picture was last drawn with the
        // zone left out.
        FormActivate();
        return;
    }
    // 5. While the text editor is open nothing else ends.
    if (EdytorTekstu && !EdytorTekstu->isHidden()) {
        // The editor opens on a press, so the release of that press arrives here. Clearing the
        // drag flags keeps it from moving the element being edited.
        PrzesuwanieElementu = false;
        g.czesc = 0;
        PierwszyNaroznik = false;
        g.podglad = false;
        return;
    }
    // 6. Without an element drag: the pan's end, else the protractor.
    if (!PrzesuwanieElementu) {
        if (przycisk == Qt::MiddleButton) {
            if (g.pan) {
                g.pan = false;
                PrzesuwanieWidoku = false;
                // When the view reports no change, no refresh follows, so the unshifted picture is
                // put back by hand.
                if (!ZakonczPrzesuwanieWidoku(g.panPrzesuniecie.x(), g.panPrzesuniecie.y()) &&
                    !TloPodgladuRysowania.isNull()) {
                    ObrazWykresu = TloPodgladuRysowania.copy();
                    PokazObrazWykresu();
                }
            }
            return;
        }
        // The flags are read before the protractor is told of the release, so the cursor is reset
        // only if it was being moved or scaled up to now.
        const bool trwalo = KatomierzPrzesuwany || KatomierzSkalowany;
        KatomierzPuszczenie();
        if (trwalo) Image1->unsetCursor();
        return;
    }
    // 7. The element drag: the end goes exactly where it was released.
    if (lewy && WybranyElement >= 1 && WybranyElement <= IleElementow && g.ruszono) {
        int px = x, py = y;
        WyrownajOrtoElementu(px, py, shift);
        // The element's number and part are still needed here, so the drag state is cleared only
        // afterwards.
        ZakonczPrzeciaganieElementu(WybranyElement, g.czesc, g.t0, g.x0, px, py);
    }
    PrzesuwanieElementu = false;
    g.czesc = 0;
    g.ruszono = false;
    PominKlikniecie = true;
    // Also needed after a plain click: the press drew the picture without this element, and this
    // refresh brings it back.
    FormActivate();
}

// ---- drawing tools ---------------------------------------------------------------

void TForm25::WybierzNarzedzie(int rodzaj, bool shr, int przycisk, const QString& pl, const QString& en, int linia)
{
    const QString komunikat = core::TekstJezyka(linia, core::CzyPolski() ? pl : en);
    // The bubble's hint comes before the tool.
    if (rodzaj == 7) assistant::PokazDymekAsystenta(komunikat);
    RodzajNarzedzia = rodzaj;
    LiniaSHR = shr;
    if (rodzaj == 7) PierwszyNaroznik = false;
    WybranyElement = 0;
    FormActivate();
    PrzywrocKursorWykresu();
    // The number of the button is remembered and not the tool's kind, since buttons 26 and 37 both
    // choose kind 2.
    OstatnieNarzedzie = przycisk;
    if (rodzaj != 7) assistant::PokazDymekAsystenta(komunikat);
}

// The button's number is pasted into the method's name, so the first use below defines
// SpeedButton25Click. The line and the SHR line share kind 2 and differ only in the shr argument.
#define VY_NARZEDZIE(przycisk, rodzaj, shr, tekst)                                                           \
    void TForm25::SpeedButton##przycisk##Click()                                                             \
    {                                                                                                        \
        WybierzNarzedzie(rodzaj, shr, przycisk, QString::fromUtf8(tekst.pl), QString::fromUtf8(tekst.en), tekst.linia); \
    }
VY_NARZEDZIE(25, 1, false, kTekst)
VY_NARZEDZIE(26, 2, false, kLinia)
VY_NARZEDZIE(37, 2, true, kShr)
VY_NARZEDZIE(27, 4, false, kElipsa)
VY_NARZEDZIE(28, 3, false, kProstokat)
VY_NARZEDZIE(29, 5, false, kStrzalka)
VY_NARZEDZIE(33, 7, false, kDymek)
#undef VY_NARZEDZIE

void TForm25::NacisniecieNarzedzia(int x, int y, bool shift)
{
    // One method serves all three clicks: the text's only click, a shape's first corner and its
    // second. RodzajNarzedzia and PierwszyNaroznik tell which one it is.
    TStanGestow& g = G();
    PominKlikniecie = true;
    // The marker must go before anything else is painted or the picture is copied below; otherwise
    // it would stay in the preview's background.
    if (g.znacznik) {
        RysujProstokatXOR(g.znacznikProstokat);
        g.znacznik = false;
    }
    int px = x, py = y;
    DopasujKursorRysowania(px, py, g.rogPx.x(), g.rogPx.y(), PierwszyNaroznik, shift);
    double t = 0, xg = 0;
    EkranNaWykres(px, py, t, xg);
    const int narzedzie = RodzajNarzedzia;
    if (narzedzie == 1) {
        // A text has one anchor, so both ends get the same point. A result of 0 means nothing was
        // added; the tool is switched off all the same.
        if (const int n = DodajElementRysunku(1, t, xg, t, xg)) {
            // An empty stored text marks the element as new, and Esc in the editor relies on this
            // to remove it.
            Elementy[n].Tekst.clear();
            WybranyElement = n;
            WykresZmieniony = true;
            RozpocznijEdycjeTekstuElementu(n, x, y);
        }
        RodzajNarzedzia = 0;
        PrzywrocKursorWykresu();
        return;
    }
    if (PierwszyNaroznik) {
        const int n = DodajElementRysunku(narzedzie, g.rogT, g.rogX, t, xg);
        if (n > 0) {
            TElementRysunku& e = Elementy[n];
            e.Kolor = KolorRysowania;
            e.Grubosc = GruboscRysowania;
            if (narzedzie == 2 && LiniaSHR) {
                // The stored text sets an SHR line apart from a plain line of the same kind.
                e.Tekst = "SHR";
                e.RozmiarCzcionki = 12;
            }
            WybranyElement = n;
            WykresZmieniony = true;
        }
        // A tool draws one shape per choice. The state is reset before the refresh, and also when
        // no element could be added.
        LiniaSHR = false;
        PierwszyNaroznik = false;
        g.podglad = false;
        RodzajNarzedzia = 0;
        PrzywrocKursorWykresu();
        if (n > 0 && narzedzie == 7) {
            Elementy[n].Tekst.clear();
            // The refresh comes before the editor is opened, so the bubble is already visible
            // under it. The editor sits 12 pixels inside from the second corner: a corner at
            // (200,100) gives (212,112).
            FormActivate();
            int bx = 0, by = 0;
            WykresNaEkran(Elementy[n].X2, Elementy[n].Y2, bx, by);
            RozpocznijEdycjeTekstuElementu(n, bx + 12, by + 12);
        } else {
            FormActivate();
        }
        return;
    }
    // The first corner is kept twice: in chart units for the element to be stored, and in pixels
    // for the preview and the alignment of the second corner.
    g.rogT = t;
    g.rogX = xg;
    g.rogPx = {px, py};
    PierwszyNaroznik = true;
    g.podglad = false;
    // Copied before the dot is painted, so the dot is not part of the background.
    TloPodgladuRysowania = ObrazWykresu.copy();
    QPainter p(&ObrazWykresu);
    p.setPen(QPen(KolorQt(KolorRysowania), 1));
    p.setBrush(KolorQt(KolorRysowania));
    p.drawEllipse(QRect(QPoint(px - 3, py - 3), QPoint(px + 3, py + 3)));
    // The painter has to let go of the picture before it is read for display.
    p.end();
    PokazObrazWykresu();
}

void TForm25::AnulujRysowanie()
{
    // An unfinished shape was never stored as an element, so resetting the state and refreshing is
    // enough to remove it, preview and dot included.
    PierwszyNaroznik = false;
    G().podglad = false;
    RodzajNarzedzia = 0;
    LiniaSHR = false;
    PrzywrocKursorWykresu();
    PominKlikniecie = true;
    FormActivate();
}

void TForm25::SpeedButton30Click()
{
    QFont f(CzcionkaRysowania, RozmiarCzcionkiRysowania);
    f.setBold(PogrubienieRysowania);
    f.setItalic(KursywaRysowania);
    // An unset picker and a cancelled one both leave the settings as they are.
    if (!WyborCzcionki || !WyborCzcionki(f)) return;
    // Qt gives a point size of -1 for a font sized in pixels; the present size is kept then.
    ZastosujCzcionke(f.family(), f.pointSize() > 0 ? f.pointSize() : RozmiarCzcionkiRysowania, KolorRysowania, f.bold(),
                     f.italic());
}

void TForm25::SpeedButton31Click()
{
    int kolor = KolorDlaDialogu();
    if (!WyborKoloru || !WyborKoloru(kolor)) return;
    ZastosujKolor(kolor);
}

void TForm25::ComboBox7Change()
{
    if (!ComboBox7) return;
    ZastosujGrubosc(GruboscZTekstu(ComboBox7->currentText(), GruboscRysowania));
    FormActivate();
}

void TForm25::SpeedButton34Click()
{
    if (QCheckBox* c = CheckBox(7)) c->setChecked(false);
}

void TForm25::SpeedButton35Click()
{
    if (Panel5) Panel5->hide();
    if (QCheckBox* c = CheckBox(8)) c->setChecked(false);
}

void TForm25::ZbudujNarzedziaRysowania()
{
    // SpeedButton25 doubles as the sign that the tools are built. A second run would add the
    // buttons and their connections again.
    if (!Panel5 || SpeedButton25) return;
    const auto przycisk = [this](QWidget* rodzic, const char* nazwa, const QString& tekst, void (TForm25::*h)()) {
        auto* b = new QToolButton(rodzic);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        b->setToolTip(tekst);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The handler is passed as a pointer to a member, and the lambda drops the checked
        // argument that the clicked signal carries.
        connect(b, &QToolButton::clicked, this, [this, h] { (this->*h)(); });
        return b;
    };
    SpeedButton25 = przycisk(Panel5, "SpeedButton25", QStringLiteral("WSTAW OPIS"), &TForm25::SpeedButton25Click);
    SpeedButton26 = przycisk(Panel5, "SpeedButton26", QString::fromUtf8("RYSUJ LINIĘ"), &TForm25::SpeedButton26Click);
    // Its handler is attached here, as the assistant panel's builder would.
    SpeedButton37 = przycisk(Panel5, "SpeedButton37", QStringLiteral("ADD USER SHR LINE"), &TForm25::SpeedButton37Click);
    SpeedButton27 = przycisk(Panel5, "SpeedButton27", QString::fromUtf8("RYSUJ OKRĄG/ELIPSĘ"), &TForm25::SpeedButton27Click);
    SpeedButton28 = przycisk(Panel5, "SpeedButton28", QString::fromUtf8("RYSUJ PROSTOKĄT"), &TForm25::SpeedButton28Click);
    SpeedButton29 = przycisk(Panel5, "SpeedButton29", QString::fromUtf8("RYSUJ STRZAŁKĘ"), &TForm25::SpeedButton29Click);
    SpeedButton33 = przycisk(Panel5, "SpeedButton33", QStringLiteral("DODAJ KOMENTARZ W CHMURCE"), &TForm25::SpeedButton33Click);
    SpeedButton30 = przycisk(Panel5, "SpeedButton30", QStringLiteral("Aa"), &TForm25::SpeedButton30Click);
    SpeedButton31 = przycisk(Panel5, "SpeedButton31", QString::fromUtf8("KOLOR ELEMENTÓW"), &TForm25::SpeedButton31Click);
    SpeedButton35 = przycisk(Panel5, "SpeedButton35", QStringLiteral("X"), &TForm25::SpeedButton35Click);
    if (Panel4) {
        SpeedButton34 = przycisk(Panel4, "SpeedButton34", QStringLiteral("X"), &TForm25::SpeedButton34Click);
        // Above the climate lists at the panel's right, not over the first of them.
        if (auto* uklad = qobject_cast<QBoxLayout*>(Panel4->layout())) {
            uklad->insertWidget(0, SpeedButton34, 0, Qt::AlignRight);
            Panel4->adjustSize();
        }
    }
    if (ComboBox7) {
        ComboBox7->setParent(Panel5);
        ComboBox7->setEditable(true);
        // Entries already in the list are kept; these widths only fill an empty one.
        if (ComboBox7->count() == 0)
            ComboBox7->addItems({"1", "2", "3", "4", "5", "6", "8", "10"});
        ComboBox7->setCurrentText(QString::number(GruboscRysowania));
        // The activated signal comes from the user's choice and not from setCurrentText, so
        // setting the width in code does not call the handler. Typed values arrive through
        // editingFinished, on Enter or when the field loses focus.
        connect(ComboBox7, &QComboBox::activated, this, [this] { ComboBox7Change(); });
        if (ComboBox7->lineEdit())
            connect(ComboBox7->lineEdit(), &QLineEdit::editingFinished, this, [this] { ComboBox7Change(); });
        ComboBox7->show();
    }
    auto* siatka = new QGridLayout;
    const QList<QWidget*> kolejne{SpeedButton25, SpeedButton26, SpeedButton37, SpeedButton27, SpeedButton28,
                                  SpeedButton29, SpeedButton33, SpeedButton30, SpeedButton31};
    // Three buttons to a row: index 4, SpeedButton28, lands in row 1, column 1. The nine buttons
    // fill rows 0 to 2, which leaves row 3 for the width list and the closing button.
    for (int i = 0; i < kolejne.size(); ++i) siatka->addWidget(kolejne[i], i / 3, i % 3);
    if (ComboBox7) siatka->addWidget(ComboBox7, 3, 0, 1, 2);
    siatka->addWidget(SpeedButton35, 3, 2);
    if (auto* uklad = qobject_cast<QBoxLayout*>(Panel5->layout())) uklad->insertLayout(0, siatka);
    Panel5->adjustSize();

    // Both pickers are assigned without a test for an earlier one, so a replacement must be set
    // after this method has run. On a false result the argument is left unchanged.
    WyborCzcionki = [this](QFont& f) {
        QFontDialog d(f, this);
        d.setObjectName("FontDialog1");
        d.setOption(QFontDialog::DontUseNativeDialog);
        if (d.exec() != QDialog::Accepted) return false;
        f = d.selectedFont();
        return true;
    };
    WyborKoloru = [this](int& kolor) {
        QColorDialog d(KolorQt(kolor), this);
        d.setObjectName("ColorDialog1");
        d.setOption(QColorDialog::DontUseNativeDialog);
        if (d.exec() != QDialog::Accepted) return false;
        const QColor c = d.selectedColor();
        // Red goes into the lowest byte, then green, then blue: red 255, green 128, blue 0 gives
        // 255 + 128 * 256 = 33023.
        kolor = c.red() | (c.green() << 8) | (c.blue() << 16);
        return true;
    };
}

// ---- in-place text editor -----------------------------------------------------------

void TForm25::RozpocznijEdycjeTekstuElementu(int n, int px, int py)
{
    if (n < 1 || n > IleElementow || n > MaksElementow) return;
    TStanGestow& g = G();
    g.edytowany = n;
    // The editor is created once and then reused, so its filter and its connection are also made
    // only once.
    if (!EdytorTekstu) {
        EdytorTekstu = new QPlainTextEdit(Image1 ? Image1->parentWidget() : this);
        EdytorTekstu->setObjectName("EdytorTekstu");
        EdytorTekstu->setLineWrapMode(QPlainTextEdit::NoWrap);
        EdytorTekstu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        EdytorTekstu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        EdytorTekstu->setFrameShape(QFrame::NoFrame);
        EdytorTekstu->installEventFilter(new FiltrEdytora(this));
        connect(EdytorTekstu, &QPlainTextEdit::textChanged, this, [this] { DopasujRozmiarEdytoraTekstu(); });
    }
    const TElementRysunku& e = Elementy[n];
    QPalette pal = EdytorTekstu->palette();
    pal.setColor(QPalette::Base, KolorQt(KolorTlaWykresu));
    pal.setColor(QPalette::Text, KolorQt(e.Kolor));
    EdytorTekstu->setPalette(pal);
    QFont f(e.Czcionka.isEmpty() ? QStringLiteral("Tahoma") : e.Czcionka.str());
    // A size of 0 or less counts as unset and becomes 14, just as an empty font name becomes
    // Tahoma.
    f.setPointSize(e.RozmiarCzcionki > 0 ? e.RozmiarCzcionki : 14);
    f.setBold(e.Pogrubienie);
    f.setItalic(e.Kursywa);
    EdytorTekstu->setFont(f);
    // The editor is a sibling of Image1 and not its child, so the label's own position is added to
    // the point on the chart.
    EdytorTekstu->move((Image1 ? Image1->pos() : QPoint()) + QPoint(px, py));
    QString tekst = e.Tekst.str();
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EdytorTekstu->setPlainText(tekst);
    EdytorTekstu->show();
    DopasujRozmiarEdytoraTekstu();
    EdytorTekstu->raise();
    EdytorTekstu->setFocus();
    EdytorTekstu->selectAll();
    // The 400 ms during which a press cannot close the editor are counted from here.
    g.edytorOtwarty = Teraz();
}

void TForm25::DopasujRozmiarEdytoraTekstu()
{
    if (!EdytorTekstu) return;
    const QFontMetrics fm(EdytorTekstu->font());
    const QString tekst = EdytorTekstu->toPlainText();
    const QStringList linie = tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
    int szerokosc = 20;
    for (const QString& l : linie) szerokosc = std::max(szerokosc, fm.horizontalAdvance(l));
    // One spare row leaves room for the next line before Enter is pressed; an empty text gets two
    // rows. Three lines with the widest at 90 pixels and a row height of 18 give 106 by 18 * 4 + 8
    // = 80.
    const int wiersze = linie.isEmpty() ? 2 : int(linie.size()) + 1;
    EdytorTekstu->resize(szerokosc + 16, fm.boundingRect(QStringLiteral("Wg")).height() * wiersze + 8);
}

void TForm25::ZakonczEdycjeTekstuElementu()
{
    // A hidden editor means that no edit is open, so a repeated call does not write the old text
    // again.
    if (!EdytorTekstu || EdytorTekstu->isHidden()) return;
    QString tekst = EdytorTekstu->toPlainText();
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The text goes to the element remembered when the editor was opened, whatever is selected
    // now, so edytowany is cleared only after this.
    ZapiszTekstElementu(G().edytowany, tekst);
    G().edytowany = 0;
    ZamknijEdytorTekstu();
    FormActivate();
}

void TForm25::ZamknijEdytorTekstu()
{
    // Hiding is what ends an edit: the mouse handlers take a hidden editor for a closed one, and
    // the widget stays for the next text.
    if (EdytorTekstu) EdytorTekstu->hide();
}

void TForm25::EdytorTekstuElementuEsc()
{
    TStanGestow& g = G();
    // What was typed is never written to the element here, so one that already had a text keeps it
    // as it was.
    const int n = g.edytowany;
    // A new element has no stored text yet: Esc takes it away.
    if (n >= 1 && n <= IleElementow && Elementy[n].Tekst.isEmpty()) UsunElementRysunku(n);
    g.edytowany = 0;
    ZamknijEdytorTekstu();
    FormActivate();
}
