// The chart under the moving pointer: drags that take the move first, the hint
// of the object under the pointer, the hover cursor, tool previews, the object
// marks, the point hover and the read-out of the air state (at most every 15 ms);
// and the red crosshair that follows the pointer on a 17 ms tick.
#include "mainwindow/ui/main_window.h"
#include "shell/ui/window_helpers.h"

#include "analysis/block_diagram_drawing.h"
#include "assistant/chart_services.h"
#include "chart/chart_document.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "chart/pointer_constraints.h"
#include "chart/process_lines.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/refresh.h"
#include "chart/table_box.h"
#include "chart/user_zones.h"
#include "chart/view.h"
#include "shell/ui/theme_window.h"

#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QToolTip>

namespace {

bool NarzedzieAktywne() { return RodzajNarzedzia != 0 || RysowanieStrefy; }

// Any block of the drawn block diagram lies under the pointer.
bool NadBlokiemSchematu(const QPoint& p)
{
    for (const analysis::TBlokSchematu& b : analysis::ObszaryBlokow)
        if (b.prostokat.contains(p)) return true;
    return false;
}

}  // namespace

// Keeps the record of the shown cursor in step with Image4: a standard shape sets the custom
// number to 0. Image4MouseMove relies on these fields to recognise a leftover move or resize
// cursor, so cursor changes should go through here or UstawKursorWlasny.
void TForm25::UstawKursorWykresu(Qt::CursorShape ksztalt)
{
    PokazanyKursor = ksztalt;
    PokazanyKursorWlasny = 0;
    Image4->setCursor(ksztalt);
}

// Number 2 picks the second custom cursor and any other number the first. PokazanyKursor keeps the
// last standard shape meanwhile, so it describes the screen only while PokazanyKursorWlasny is 0.
void TForm25::UstawKursorWlasny(int numer)
{
    if (BezWlasnychKursorow) {
        UstawKursorWykresu(Qt::CrossCursor);
        return;
    }
    PokazanyKursorWlasny = numer;
    Image4->setCursor(numer == 2 ? KursorWlasny2 : KursorWlasny1);
}

// The order of the steps is the order of priority: a step that takes the move returns, and nothing
// after it runs. Hints and markers are refreshed before the hover cursors, so they stay current
// even where a cursor branch ends the move early.
void TForm25::Image4MouseMove(Qt::MouseButtons przyciski, Qt::KeyboardModifiers klawisze, int x, int y)
{
    // Stored before any early return, because Timer1Timer reads it on its own tick to place the
    // crosshair.
    PozycjaWskaznika = {x, y};
    const bool lewy = przyciski & Qt::LeftButton;
    if (PrzeciaganieWykresu(przyciski, klawisze, x, y)) return;

    // Drags that take the move before anything else (the rubber band, the
    // process drag and the overlays' stretches come with their tools).
    if (lewy && (KatomierzPrzesuwany || KatomierzSkalowany)) {
        KatomierzPrzeciaganie(x, y);
        // Image1 holds a pixmap made from ObrazWykresu, not the image itself, so changes to the
        // image stay invisible until it is converted again.
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
        return;
    }
    if (lewy && RuchNakladki(x, y)) {
        UstawKursorWykresu(SkalowanieTabeli || SkalowanieSchematu ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
        return;
    }
    // With either scale at zero, the hints, hit tests and read-out below are all skipped. The
    // drags above have already had their chance.
    if (SkalaPozioma == 0 || SkalaPionowa == 0) return;

    // The hint of the object under the pointer.
    QString hint;
    // A hint from the block diagram wins, and the context for the chart's other hints is then not
    // built at all.
    if (!analysis::HintBlokuSchematu(x, y, hint)) {
        TKontekstHintu k;
        const TObszaryTabeli& t = ObszaryTabeli;
        k.autoukrywanieTabeli = t.zwijanie.qrect();
        k.tabelaPokazana = !StanOknaGlownego.ProstokatTabeli.isEmpty();
        k.pinezkaTabeli = t.pinezka.qrect();
        k.uchwytTabeli = t.uchwytRozmiaru.qrect();
        // At most nine columns are taken: a count of 12 still visits indexes 0 to 8. Columns
        // without a hint are left out of the list.
        for (int i = 0; i < std::min(t.ileKolumn, 9); ++i)
            if (!t.podpowiedzi[size_t(i)].isEmpty())
                k.wierszeTabeli.emplace_back(t.kolumny[size_t(i)].qrect(), t.podpowiedzi[size_t(i)]);
        // The block diagram's buttons as its last drawing left them.
        k.autoukrywanieSchematu = IkonaZwijaniaSchematu;
        k.schematJest = !ProstokatSchematu.isEmpty();
        k.pinezkaSchematu = IkonaPinezkiSchematu;
        k.uchwytSchematu = UchwytRozmiaruSchematu;
        k.narzedzieAktywne = NarzedzieAktywne();
        k.typoweSHR = assistant::PodajTypoweSHR();
        hint = HintWykresu(x, y, k);
    }
    // Touching the tooltip only when the text changes lets a visible hint stay up while the
    // pointer moves within one object. An empty text clears the old hint.
    if (hint != PodpowiedzWykresu) {
        QToolTip::hideText();
        PodpowiedzWykresu = hint;
        Image4->setToolTip(hint);
    }

    // Fog and ice markers; the protractor's handle, hover and needle.
    PokazZnacznikiMglyILodu(x, y);
    PokazZnaczniki();
    if (!lewy) KatomierzRuchMyszy(x, y);

    // Hover cursors that end the move.
    if (WskazowkaAktywna) {
        UstawKursorWykresu(Qt::CrossCursor);
        return;
    }
    // A held modifier also makes this false. With Shift down the hover branches are skipped, which
    // leaves OdczytPodKursorem free to show the copy cursor.
    const bool wolne = !NarzedzieAktywne() && przyciski == Qt::NoButton && klawisze == Qt::NoModifier;
    if (wolne) {
        // The overlays' buttons, bars and grips: the diagram's before the table's.
        const TObszaryTabeli& t = ObszaryTabeli;
        const QPoint p(x, y);
        // BlankCursor stands for "nothing hit" here, as no branch below assigns it.
        Qt::CursorShape kt = Qt::BlankCursor;
        if (IkonaZwijaniaSchematu.contains(p) || t.zwijanie.qrect().contains(p)) kt = Qt::ArrowCursor;
        else if ((SchematZwiniety && UchwytZwinietegoSchematu.contains(p)) || t.uchwytZwinietej.qrect().contains(p))
            kt = Qt::PointingHandCursor;
        else if (UchwytRozmiaruSchematu.contains(p)) kt = Qt::SizeFDiagCursor;
        else if (IkonaPinezkiSchematu.contains(p) || NadBlokiemSchematu(p)) kt = Qt::ArrowCursor;
        else if (KatomierzWidoczny && PrzyciskPinezkiKatomierza.contains(p)) kt = Qt::ArrowCursor;
        else if (t.pinezka.qrect().contains(p)) kt = Qt::ArrowCursor;
        else if (t.uchwytRozmiaru.qrect().contains(p)) kt = Qt::SizeFDiagCursor;
        if (kt != Qt::BlankCursor) {
            UstawKursorWykresu(kt);
            return;
        }
        const Qt::CursorShape k = KursorNadWykresem(x, y);
        // An arrow from KursorNadWykresem means it has no cursor to suggest, so the search
        // continues.
        if (k != Qt::ArrowCursor) {
            UstawKursorWykresu(k);
            return;
        }
    }

    // True only while a zone is being dragged. The zone tool's rubber line is drawn in the same
    // call but returns false, so the read-out still follows the pointer.
    if (KursorPrzeciaganiaIPodgladu(przyciski, klawisze, x, y)) return;

    // Object hover: zone labels, drawing elements, processes.
    if (wolne) {
        int czesc = 0;
        if (const int z = ZnajdzStrefePodKursorem(x, y)) {
            if (StrefyPredefiniowane[z]) PrzywrocKursorWykresu();
            else UstawKursorWykresu(Qt::SizeAllCursor);
            KursorNadObiektem = true;
        } else if (const int e = ZnajdzElementPodKursorem(x, y, czesc)) {
            // Parts 1 and 2 of an element get the resize cursor, any other part the move cursor.
            // The flag is kept because OdczytPodKursorem chooses its cursor again later in the
            // same move.
            ZnacznikKoncaElementu = czesc == 1 || czesc == 2;
            UstawKursorWykresu(ZnacznikKoncaElementu ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
            KursorNadObiektem = true;
            TekstowyElementPodKursorem = Elementy[e].Rodzaj == 1 ? e : 0;
        } else if (ZnajdzPunktPodKursorem(x, y) == 0 && ZnajdzOdcinekPrzemiany(x, y) > 0) {
            UstawKursorWykresu(Qt::SizeAllCursor);
            KursorNadObiektem = true;
        } else {
            // The flags must be cleared when nothing is hit, or OdczytPodKursorem would go on
            // showing the cursor of the object just left.
            KursorNadObiektem = ZnacznikKoncaElementu = false;
            TekstowyElementPodKursorem = 0;
            // Restores the cursor only if a move or resize shape is still showing. The custom
            // number is tested first because PokazanyKursor is out of date while a custom cursor
            // is shown.
            if (PokazanyKursorWlasny == 0 && (PokazanyKursor == Qt::SizeAllCursor || PokazanyKursor == Qt::SizeFDiagCursor ||
                                              PokazanyKursor == Qt::SizeBDiagCursor))
                PrzywrocKursorWykresu();
        }
    }

    // The label and table drags take the move from the read-out.
    bool nad = false;
    // The point label drag is tried only if the table or diagram did not take the move.
    if (PrzesunTabeleLubDiagram(x, y, lewy, nad) || PrzesunOpisPunktu(x, y, lewy, nad)) {
        if (nad) UstawKursorWykresu(Qt::SizeAllCursor);
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
        return;
    }
    OdczytPodKursorem(przyciski, klawisze, x, y);
}

bool TForm25::KursorPrzeciaganiaIPodgladu(Qt::MouseButtons przyciski, Qt::KeyboardModifiers, int x, int y)
{
    // A user zone dragged by its name: its outline over the chart copy.
    if ((przyciski & Qt::LeftButton) && PrzesuwanaStrefa > 0) {
        double t = 0, xg = 0;
        EkranNaWykres(x, y, t, xg);
        // Starting from the clean copy removes the outline drawn at the previous move. copy()
        // gives the picture its own pixels, so the stored copy stays unmarked.
        if (KopiaObrazuWykresuAktualna) ObrazWykresu = KopiaObrazuWykresu.copy();
        // The shift is passed in chart units as the distance from where the drag began: from 20
        // and 8 to 23 and 7 gives +3 and -1.
        RysujObrysPrzesuwanejStrefy(PrzesuwanaStrefa, t - PoczatekPrzesuwaniaStrefyT, xg - PoczatekPrzesuwaniaStrefyX);
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
        return true;
    }
    // The zone tool's rubber line from the last vertex; the other tools' previews,
    // the element drag and the pan come with the drawing tools.
    if (RysowanieStrefy && IleWierzcholkowStrefy > 0) {
        // Drawing the same XOR line twice restores the pixels, so the old line is erased with
        // exactly its stored end points. If ObrazWykresu is redrawn in between, liniaStrefy_ must
        // be reset, or this call would draw a line instead of removing one.
        if (liniaStrefy_) RysujLinieXOR(liniaStrefyA_.x(), liniaStrefyA_.y(), liniaStrefyB_.x(), liniaStrefyB_.y());
        int px = 0, py = 0;
        // Vertices are numbered from 1, so with four vertices the line starts at index 4. The
        // limit keeps the index within MaksWierzcholkowStrefy.
        const int k = std::min(IleWierzcholkowStrefy, int(MaksWierzcholkowStrefy));
        WykresNaEkran(NowaStrefaT[k], NowaStrefaX[k], px, py);
        liniaStrefyA_ = {px, py};
        liniaStrefyB_ = {x, y};
        RysujLinieXOR(px, py, x, y);
        liniaStrefy_ = true;
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
    }
    return false;
}

void TForm25::OdczytPodKursorem(Qt::MouseButtons przyciski, Qt::KeyboardModifiers klawisze, int x, int y)
{
    const bool lewy = przyciski & Qt::LeftButton;
    const bool shift = klawisze & Qt::ShiftModifier;
    // A move refused by this time check changes neither the cursor nor the read-out; they catch up
    // with a later move.
    if (!CzasNaOdczytKursora(PrzesuwaniePunktu)) return;

    // The preview and the drop share one corrected position.
    const QPoint cel = PrzesuwaniePunktu ? PolozeniePrzesuwanegoPunktu(WybranyPunkt, x, y, shift) : QPoint(x, y);
    const int px = cel.x(), py = cel.y();
    PozycjaKursora = {px, py};
    double t = 0, xk = 0;
    // While a point is dragged this converts its corrected position, so the read-out shows the air
    // state where the point would land, not under the raw pointer.
    KursorNaWykres(px, py, WysokoscWykresu, t, xk);

    if (PrzesuwaniePunktu) {
        RysujPodgladPrzesuwaniaPunktu(px, py);
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
    } else {
        bool naZewnatrz = false;
        const int k = ZnajdzPunktDoOdczytu(t, xk, naZewnatrz);
        auto* biblioteka = findChild<QAction*>(QStringLiteral("Zapamitajpunktwbibliotece1"));
        if (k > 0) {
            UstawKursorWlasny(2);
            EdytowanyPunkt = PunktPodKursorem = PrzesuwanyPunkt = k;
            Edytujpunkt2->setEnabled(true);
            Dodajwspczynnikkierunkowy1->setEnabled(true);
            if (biblioteka) biblioteka->setEnabled(true);
            // This move only arms the drag. The preview starts with the next accepted move, which
            // finds PrzesuwaniePunktu set and takes the point's number from WybranyPunkt.
            if (lewy) {
                PrzesuwaniePunktu = true;
                WybranyPunkt = k;
            }
            return;  // no read-out while the pointer is on a point
        }
        Edytujpunkt2->setEnabled(false);
        Dodajwspczynnikkierunkowy1->setEnabled(false);
        if (biblioteka) biblioteka->setEnabled(false);

        int czesc = 0;
        // The first matching condition below sets the cursor. The protractor is tested before the
        // tools, so a tool over it still shows the move cursor. Tool 6 has no entry of its own and
        // falls through to the hover flags.
        const int narzedzie = RodzajNarzedzia;
        if (shift && !lewy &&
            (ZnajdzPunktPodKursorem(x, y) > 0 || ZnajdzElementPodKursorem(x, y, czesc) > 0 || ZnajdzPrzemianePodKursorem(x, y) > 0))
            UstawKursorWykresu(Qt::DragCopyCursor);
        else if (Image5 && Image5->isVisible() && Image5->rect().contains(MapujMiedzyKontrolkami(Image4, Image5, QPoint(x, y))))
            UstawKursorWykresu(Qt::PointingHandCursor);
        else if (UchwytKatomierzaPodKursorem == 0 || UchwytKatomierzaPodKursorem == 2)
            UstawKursorWykresu(Qt::SizeFDiagCursor);
        else if (UchwytKatomierzaPodKursorem == 1 || UchwytKatomierzaPodKursorem == 3)
            UstawKursorWykresu(Qt::SizeBDiagCursor);
        else if (CzyKursorNaKatomierzu(x, y) ||
                 (narzedzie == 0 && !StanOknaGlownego.ProstokatLegendy.isEmpty() && StanOknaGlownego.ProstokatLegendy.contains(x, y)))
            UstawKursorWykresu(Qt::SizeAllCursor);
        else if (narzedzie == 1)
            UstawKursorWykresu(Qt::IBeamCursor);
        else if ((narzedzie >= 2 && narzedzie <= 5) || narzedzie == 7)
            UstawKursorWykresu(Qt::CrossCursor);
        else if (ZnacznikKoncaElementu)
            UstawKursorWykresu(Qt::SizeFDiagCursor);
        else if (KursorNadObiektem)
            UstawKursorWykresu(Qt::SizeAllCursor);
        else if (RysowanieStrefy)
            UstawKursorWykresu(Qt::CrossCursor);
        else if (MaKursorWlasny1)
            UstawKursorWlasny(1);
        else
            UstawKursorWykresu(Qt::CrossCursor);
    }

    // Reached both in a point drag and over empty chart, but not while hovering a point, which has
    // returned above.
    ObliczOdczytKursora(t, xk);
    PokazOdczytKursora(StanBiezacy);
}

// Keeps the state last shown in stanOdczytu_. Texts and labels are paired by index, so
// EtykietyOdczytu needs a valid label for every text returned.
void TForm25::PokazOdczytKursora(const TStanPowietrza& s)
{
    stanOdczytu_ = s;
    const auto teksty = TekstyOdczytuKursora(s);
    for (size_t i = 0; i < teksty.size(); ++i) EtykietyOdczytu[i]->setText(teksty[i]);
}

void TForm25::Image4MouseLeave()
{
    // This position lies outside the picture, so the next tick of Timer1Timer that gets that far
    // hides the crosshair.
    PozycjaWskaznika = {-1, -1};
    UkryjZnacznikiMglyILodu();
    // An error in the protractor's cleanup is swallowed so that the markers are still refreshed
    // afterwards.
    try {
        KatomierzOpuszczenieWykresu();
    } catch (...) {
    }
    PokazZnaczniki();
}

// The crosshair is two one-pixel frames laid over the picture, so following the pointer does not
// touch ObrazWykresu. During a drag the tick returns at once and leaves the lines as they are.
void TForm25::Timer1Timer()
{
    if (CzyTrwaPrzeciaganie()) return;
    // Both lines are created together on the first tick that gets here, so testing one pointer
    // covers the two.
    if (!LiniaCelownikaPozioma) {
        for (QFrame** l : {&LiniaCelownikaPozioma, &LiniaCelownikaPionowa}) {
            auto* linia = new TLiniaCelownika(centralWidget());
            linia->setObjectName(l == &LiniaCelownikaPozioma ? QStringLiteral("LiniaCelownikaPozioma")
                                                              : QStringLiteral("LiniaCelownikaPionowa"));
            linia->setFrameShape(QFrame::NoFrame);
            linia->setAutoFillBackground(true);
            QPalette pal = linia->palette();
            pal.setColor(QPalette::Window, Qt::red);
            linia->setPalette(pal);
            linia->hide();
            // At the back of the panels, in front of the chart picture.
            linia->lower();
            *l = linia;
        }
        // Lowered after the lines, so the picture ends up beneath them; the reverse order would
        // hide the lines behind it.
        Image1->lower();
    }
    auto ukryj = [this] {
        LiniaCelownikaPozioma->hide();
        LiniaCelownikaPionowa->hide();
        StanOknaGlownego.LinieCelownikaWidoczne[0] = StanOknaGlownego.LinieCelownikaWidoczne[1] = false;
    };
    // Off, in the middle-button pan and while the chart is drawn for an export
    // the lines stay hidden, whether or not the pointer moves.
    if (BezCelownika || PrzesuwanieWidoku || TrybEksportuObrazu) {
        ukryj();
        // This value equals neither a position on the chart nor the (-1, -1) of a pointer that has
        // left. Once the lines are allowed again, the next tick therefore places them even if the
        // pointer has not moved.
        OstatniaPozycjaCelownika = {-2, -2};
        return;
    }
    const QPoint p = PozycjaWskaznika;
    if (p == OstatniaPozycjaCelownika) return;
    OstatniaPozycjaCelownika = p;
    // Brings Image4's rectangle into the coordinates the lines use. With Image1 at (100, 50) and
    // Image4 at (10, 20), it starts at (110, 70), and a pointer at (30, 40) puts the lines at x =
    // 140 and y = 110.
    const QRect s = Image4->geometry().translated(Image1->pos());
    if (p.x() >= 0 && p.x() < s.width() && p.y() >= 0 && p.y() < s.height()) {
        for (QFrame* l : {LiniaCelownikaPozioma, LiniaCelownikaPionowa}) {
            // Puts the red back if something else has recoloured the line, and skips setPalette
            // when the colour is already right.
            if (l->palette().color(QPalette::Window) != QColor(Qt::red)) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, Qt::red);
                l->setPalette(pal);
            }
        }
        LiniaCelownikaPozioma->setGeometry(s.left(), s.top() + p.y(), s.width(), 1);
        LiniaCelownikaPionowa->setGeometry(s.left() + p.x(), s.top(), 1, s.height());
        LiniaCelownikaPozioma->show();
        LiniaCelownikaPionowa->show();
        StanOknaGlownego.LinieCelownikaWidoczne[0] = StanOknaGlownego.LinieCelownikaWidoczne[1] = true;
    } else {
        ukryj();
    }
}
