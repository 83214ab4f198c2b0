// The block diagram's drawing on the chart picture: the panel's sizes from its
// scale and the room beside the process table, its place (automatic, moved,
// pinned to a chart position or stacked over the previous system's panel), the
// frame with its icons, the blocks and arrows of the supply row, the dotted
// recirculation, the exhaust row of a supply-and-exhaust unit and the airflow
// labels. Each block leaves a hover record for the mouse handlers.
#include "analysis/block_diagram_drawing.h"
#include "analysis/block_diagram_state.h"
#include "analysis/messages.h"

#include "chart/chart_document.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_layer.h"
#include "chart/process_kinds.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "platform/numtext.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace analysis {

// Paints the block diagram onto the chart picture and records where its parts lie for the mouse.
// RysujSchematBlokowy is the way in: it clears the old areas, has the chains built, loads each one
// into the shared block list and draws it before the next load replaces it. RysujPanel takes its
// sizes from GeometriaSchematu, settles the position, then paints the frame, the supply row and
// whatever lies below it. It leaves the frame's top in GoraSchematu, from which the next panel is
// stacked upwards through NastepnySchematY.
std::vector<TBlokSchematu> ObszaryBlokow;
// The layout of the last redraw; -1 means none yet, so the first redraw keeps the stored offsets
// and pin.
int UkladSchematu = -1;
// The first panel's place before any user offset; updated only while the panel is neither moved
// nor pinned.
int PozycjaAutoSchematuX = 0, PozycjaAutoSchematuY = 0;
// The first panel's place with offset or pin applied but before it is held inside the picture. The
// collapsed handle is drawn here.
int PozycjaSchematuX = 0, PozycjaSchematuY = 0;
// Frame edges of the panel drawn last.
int DolSchematu = 0, GoraSchematu = 0;
// Where the bottom of a stacked panel should come; -9999 means not stacked. The tests compare with
// -9000, so ordinary negative coordinates still count as positions.
int NastepnySchematY = -9999;

namespace {

constexpr int kMaksObszarow = 41;
constexpr int kBrakPozycji = -9999;

int R(double v) { return int(std::nearbyint(v)); }  // halves to even, as every size of the panel

// Packs red into the lowest byte and blue into the third, the order that the three readers below
// undo.
int Win(int r, int g, int b) { return r | (g << 8) | (b << 16); }
int Czerwony(int k) { return k & 0xFF; }
int Zielony(int k) { return (k >> 8) & 0xFF; }
int Niebieski(int k) { return (k >> 16) & 0xFF; }
const QColor kSzary(128, 128, 128);

bool TeSameLitery(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The painter and the sizes of the panel being drawn.
struct TPanel {
    // Null until RysujPanel opens its painter; RysujBlok dereferences it without a check.
    QPainter* p = nullptr;
    TGeometriaSchematu g;
    QFont zwykla, gruba;
    QColor tlo, tekst;
};

// Qt places text by its baseline, so the ascent is added to let callers give the top edge instead.
void Tekst(QPainter& p, int x, int y, const QString& t)
{
    p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), t);
}
int Szerokosc(const QFont& f, const QString& t) { return SzerokoscTekstuWykresu(f, t); }
// Text wider than the box gets a negative offset and sticks out on both sides; it is not clipped.
void Wysrodkuj(QPainter& p, const QRect& r, const QString& t)
{
    const QFontMetrics fm(p.font());
    Tekst(p, r.left() + (r.width() - fm.horizontalAdvance(t)) / 2, r.top() + (r.height() - fm.height()) / 2, t);
}

// The first drawn-or-not process among the first 20 ending at `nazwa` (any case); 0 when none.
int PierwszaPrzemianaDo(QStringView nazwa)
{
    for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
        if (TeSameLitery(Wykres.Przemiany[n].Punkt2.view(), nazwa)) return n;
    return 0;
}
// The counterpart of the search above: with processes 2 and 5 both ending at the point, that one
// returns 2 and this one 5. The supply blocks use the first, the exhaust row the last.
int OstatniaPrzemianaDo(QStringView nazwa)
{
    int w = 0;
    for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
        if (TeSameLitery(Wykres.Przemiany[n].Punkt2.view(), nazwa)) w = n;
    return w;
}

// Once the list is full it returns -1; the block is still painted but has no hover record, so
// callers must test the index before using it.
int DodajObszar(const QRect& r, int przemiana, int rodzaj, const QString& nazwa, const QString& opis)
{
    if (int(ObszaryBlokow.size()) >= kMaksObszarow) return -1;
    ObszaryBlokow.push_back({r, opis, rodzaj, przemiana, nazwa.left(16)});
    return int(ObszaryBlokow.size()) - 1;
}

// Any kind other than the suggested humidifier gets the heater's text. The capacity is added above
// 0.01 kW only, as whole Btu/h in IP units or with two decimals in kW.
QString OpisPodpowiedzi(int rodzaj)
{
    if (rodzaj == kBlokNawilzaczPodpowiedz)
        return Wybierz("Proponowany nawilzacz parowy - tej sekcji NIE ma w ukladzie. Dodaj go, jesli RH pomieszczenia "
                       "ma byc trzymane takze BEZ zyskow wilgoci. Usuniecie sugestii: \"usun sugestie\".",
                       "Suggested steam humidifier - NOT part of the system. Add it if the room RH must hold also "
                       "WITHOUT moisture gains. Remove the suggestion: \"usun sugestie\".");
    QString t = Wybierz("Proponowana nagrzewnica wtorna (reheat) - tej sekcji NIE ma w ukladzie. Dodaj ja, jesli "
                        "wilgotnosc pomieszczenia ma byc kontrolowana w calym zakresie pracy. Usuniecie sugestii: "
                        "\"usun sugestie\".",
                        "Suggested reheat coil - NOT part of the system. Add it if the room humidity is to be "
                        "controlled over the whole operating range. Remove the suggestion: \"usun sugestie\".");
    if (MocPodpowiedzianejNagrzewnicy > 0.01) {
        const double q = MocPodpowiedzianejNagrzewnicy;
        t += QStringLiteral("\r\n")
             + Wybierz("Sugerowana moc grzewcza: Qhc2 = ", "Suggested heating capacity: Qhc2 = ")
             + (core::CzyIP() ? QString::number(R(Q2BTU(q))) + QStringLiteral(" Btu/h")
                              : numtext::FixedStr(q, 2) + QStringLiteral(" kW"));
    }
    return t;
}

// One block W x h at (bx, by) with its hover record; returns the record's index (-1 none).
int RysujBlok(TPanel& pn, int bx, int by, int rodzaj, const QString& nazwa, int h = -1)
{
    QPainter& p = *pn.p;
    // A negative height stands for the normal block height; the tall room passes its own.
    const QRect r(bx, by, pn.g.W, h < 0 ? pn.g.Hb : h);
    p.save();
    // Suggested blocks are dashed and unfilled, and are recorded with process 0 because no process
    // on the chart belongs to them.
    if (rodzaj == kBlokNagrzewnicaPodpowiedz || rodzaj == kBlokNawilzaczPodpowiedz) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kSzary, 1, Qt::DashLine));
        p.drawRoundedRect(r, 6, 6);
        p.setFont(pn.gruba);
        Wysrodkuj(p, r, nazwa);
        p.restore();
        return DodajObszar(r, 0, rodzaj, nazwa, OpisPodpowiedzi(rodzaj));
    }
    const int nr = PierwszaPrzemianaDo(nazwa);
    // The colour of the first process into the point wins, less the one added on storing; the
    // kind's own colour is the fallback.
    const int kolor = nr > 0 && KoloryPrzemian[nr] > 0 ? KoloryPrzemian[nr] - 1 : KolorSekcji(rodzaj);
    p.setBrush(KolorQt(kolor));
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(r, 6, 6);
    // Weighted brightness from 0 to 255000, with black text above the middle. Yellow (255, 255, 0)
    // gives 225930 and black text, pure red gives 76245 and white text.
    const int jasnosc = 299 * Czerwony(kolor) + 587 * Zielony(kolor) + 114 * Niebieski(kolor);
    p.setPen(jasnosc > 127999 ? Qt::black : Qt::white);
    p.setFont(pn.gruba);
    const QString slowo = Wybierz("pomieszcz.", "room");
    const int wys = QFontMetrics(pn.gruba).height();
    // The second line is used only if the block is tall enough and the word fits its width;
    // otherwise the name is simply centred.
    if (h >= 0 && h > wys + 8 && pn.g.W - 4 >= Szerokosc(pn.zwykla, slowo)) {
        // The tall room block: its name above the middle, the word below.
        const QFontMetrics fm(pn.gruba);
        Tekst(p, bx + (pn.g.W - fm.horizontalAdvance(nazwa)) / 2, by + h / 2 - wys - 1, nazwa);
        p.setFont(pn.zwykla);
        Tekst(p, bx + (pn.g.W - QFontMetrics(pn.zwykla).horizontalAdvance(slowo)) / 2, by + h / 2 + 1, slowo);
    } else {
        Wysrodkuj(p, r, nazwa);
    }
    p.restore();
    // Kinds outside the table, negative ones included, get an empty description instead of reading
    // past it.
    const QString opis = rodzaj >= 0 && rodzaj < int(OpisyBlokow.size()) ? OpisyBlokow[size_t(rodzaj)] : QString();
    return DodajObszar(r, nr, rodzaj, nazwa, opis);
}

// Points right, with the head at x2, so x1 is expected to be the smaller.
void Strzalka(QPainter& p, int x1, int x2, int y)
{
    p.drawLine(x1, y, x2, y);
    p.drawLine(x2, y, x2 - 4, y - 3);
    p.drawLine(x2, y, x2 - 4, y + 3);
}

// Step 1: every drawn process into a mixing point takes the mixing colour.
void KolorMieszania()
{
    for (int pt = 1; pt <= std::min(IlePunktow, MaksPunktow); ++pt) {
        if (Wykres.Punkty[pt].KodPrzemiany.str() != u"MIESZANIE") continue;
        const QString nazwa = Wykres.Punkty[pt].Nazwa.str();
        // The first process into the point that already has a colour sets it for all drawn ones,
        // with the mixing colour as default. This must run before the blocks are drawn, because
        // RysujBlok reads the same table.
        int kolor = KolorSekcji(2);
        for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
            if (Wykres.Przemiany[n].Punkt2 == nazwa && KoloryPrzemian[n] > 0) {
                kolor = KoloryPrzemian[n] - 1;
                break;
            }
        for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
            if (Wykres.Przemiany[n].Rysuj && Wykres.Przemiany[n].Punkt2 == nazwa) KoloryPrzemian[n] = kolor + 1;
    }
}

// A zero `k` means a single panel, titled with the analysis variant or name; otherwise `k` is the
// system number shown.
QString Tytul(int k)
{
    const QString liczba = LiczbaPrzeplywuSchematu(PrzeplywSchematu) + JednostkaPrzeplywuSchematu();
    QString t;
    if (k == 0) {
        // The airflow belongs to the second choice only, so below 1 m3/h the title stays bare and
        // no bracket is left open.
        t = PrzeplywSchematu < 1 ? Wybierz("Schemat AHU", "AHU diagram")
                                 : Wybierz("Schemat AHU  (nawiew V=", "AHU diagram  (supply V=") + liczba;
        if (NumerAnalizy > 0)
            t += QStringLiteral("  [") + Wybierz("Wariant ", "Variant ") + QString::number(NumerAnalizy) + u']';
        else if (!NazwaAnalizy.isEmpty())
            t += QStringLiteral("  [") + NazwaAnalizy + u']';
    } else {
        t = Wybierz("Uklad ", "System ") + QString::number(k);
        if (!NazwaUkladuSchematu.isEmpty()) t += QStringLiteral(" [") + NazwaUkladuSchematu + u']';
        if (PrzeplywSchematu > 0) t += Wybierz("  (nawiew V=", "  (supply V=") + liczba;
    }
    return t;
}

// Draws nothing for fewer than two blocks. `pierwszy` marks the panel that owns the icons and the
// stored position, and a `y0` above -9000 replaces the computed height.
void RysujPanel(int y0, bool pierwszy, int k)
{
    const int n = IleBlokowSchematu;
    if (n <= 1 || ObrazWykresu.isNull()) return;
    KolorMieszania();
    const int szer = ObrazWykresu.width(), wys = ObrazWykresu.height();
    TPanel pn;
    pn.g = GeometriaSchematu(SkalaSchematu, SzerokoscDostepnaSchematu(), n, pierwszy, SchematNawiewnoWywiewny,
                             SchematMieszanie);
    const TGeometriaSchematu& g = pn.g;
    // Converts points to pixels at 96 per inch: 7 pt is 9.33, rounded to 9 px.
    const int px = R(g.Czcionka * 96.0 / 72.0);
    pn.zwykla = CzcionkaWykresu(QStringLiteral("Segoe UI"), px);
    pn.gruba = CzcionkaWykresu(QStringLiteral("Segoe UI"), px, true);
    pn.tlo = CiemnyMotyw ? QColor(48, 48, 48) : QColor(Qt::white);
    pn.tekst = CiemnyMotyw ? QColor(208, 208, 208) : QColor(Qt::black);
    const int krok = g.W + g.G;

    const QString tytul = Tytul(k);
    // Wide enough for the row or the title, whichever is longer. Five blocks of 52 with gaps of 16
    // need 4 * 68 + 52 + 8 = 332.
    int dw = std::max((n - 1) * krok + g.W + 8, Szerokosc(pn.gruba, tytul) + 6);
    if (PrzeplywSchematu > 0)
        dw = std::max(dw, Szerokosc(pn.zwykla, Wybierz("nawiew V=", "supply V=") + LiczbaPrzeplywuSchematu(PrzeplywSchematu))
                              + (n - 1) * krok - 18);

    // Place: beside or under the process table, else at the bottom left.
    const QRect tab = StanOknaGlownego.ProstokatTabeli;
    const bool tabela = !tab.isEmpty(), mollier = UkladMolliera();
    const int tabPrawa = tab.left() + tab.width(), tabDol = tab.top() + tab.height();
    int x = 0, y = 0;
    if (tabela && !mollier) {
        x = tabPrawa + 20;
        // A single panel is centred on the table's height, using g.B as the full height of the
        // frame; numbered systems start level with the table's top.
        y = k == 0 ? (tabDol - tab.top() - g.B) / 2 + tab.top() + g.P + 8 : tab.top() + g.P + 8;
    } else if (tabela) {
        x = tabPrawa - dw;
        y = tabDol + g.P + 20;
    } else {
        x = 40;
        y = (wys - 20) - g.D - 10;
    }
    x = std::max(x, 40);
    // Fitting to the picture is skipped for a moved or pinned panel, so that it does not shift
    // what the user has set.
    if (PrzesuniecieSchematuX == 0 && PrzesuniecieSchematuY == 0 && !SchematPrzypiety) {
        const int yAuto = y;
        // A panel reaching too low goes above the table when it was placed under it, otherwise up
        // from the bottom of the picture.
        if (y + g.D > wys - 30) y = ((tabela && mollier) ? tab.top() : wys - 20) - g.D - 10;
        y = std::max(y, g.P + 16);
        if (pierwszy) {
            PozycjaAutoSchematuX = x;
            PozycjaAutoSchematuY = y;
            PrzesuniecieAutoSchematuY = y - yAuto;
        }
    }
    x += PrzesuniecieSchematuX;
    y += PrzesuniecieSchematuY;
    if (SchematPrzypiety && PinezkaSchematuT > -9000) {
        // The pin keeps the frame's top-left corner as a chart position.
        WykresNaEkran(PinezkaSchematuT, PinezkaSchematuX, x, y);
        // Undoes the frame's margins, which are 8 to the left and g.P + 8 above, so the pinned
        // corner is the frame's and not the row's. The pin replaces x and y, offsets included.
        x += 8;
        y += g.P + 8;
    }
    if (y0 > -9000) y = y0;
    // Comes after the pin and y0, so a stacked panel follows its neighbour in height whatever they
    // say.
    if (NastepnySchematY > -9000) y = NastepnySchematY - g.D;
    // Stored before the limits below, so the picture's edges do not alter the remembered place.
    if (pierwszy) {
        PozycjaSchematuX = x;
        PozycjaSchematuY = y;
    }
    // The right limit is applied before the left one, so a panel wider than the picture keeps its
    // left side visible. The same order favours the top over the bottom.
    if (x + dw > szer - 4) x = szer - 4 - dw;
    x = std::max(x, 12);
    if (y + g.D > wys - 4) y = wys - 4 - g.D;
    y = std::max(y, g.P + 12);

    // Frame.
    const int ys = y + g.T, ye = y + g.T + g.Hb + g.E;
    const int lewa = x - 8, gora = y - g.P - 8, prawa = x + dw;
    const int dol = SchematNawiewnoWywiewny ? ye + g.Hb + 16 : SchematMieszanie ? ys + g.Hb + 20 : ys + g.Hb + 8;
    QPainter p(&ObrazWykresu);
    p.setRenderHint(QPainter::Antialiasing, false);
    pn.p = &p;
    p.setBrush(pn.tlo);
    p.setPen(QPen(kSzary, 1));
    const QRect ramka(lewa, gora, prawa - lewa, dol - gora);
    p.drawRoundedRect(ramka, 8, 8);
    // The first panel starts a new area and the later ones extend it, so it ends up covering the
    // whole stack.
    ProstokatSchematu = pierwszy || ProstokatSchematu.isEmpty() ? ramka : ProstokatSchematu.united(ramka);
    const int kolorTekstu = Win(pn.tekst.red(), pn.tekst.green(), pn.tekst.blue());
    if (pierwszy) {
        IkonaPinezkiSchematu = QRect(prawa - 21, gora + 3, 14, 14);
        IkonaZwijaniaSchematu = QRect(prawa - 38, gora + 3, 14, 14);
        UchwytRozmiaruSchematu = QRect(prawa - 12, dol - 12, 12, 12);
        RysujIkonePinezki(p, IkonaPinezkiSchematu, SchematPrzypiety, kolorTekstu);
        RysujIkoneZwijania(p, IkonaZwijaniaSchematu, SchematAutoukrywanie, kolorTekstu);
        p.setPen(QPen(kSzary, 1));
        for (int i = 0; i < 3; ++i) p.drawLine(prawa - 4 * i - 2, dol - 2, prawa - 2, dol - 4 * i - 2);
    }

    // Supply row.
    int mieszanie = -1, odzysk = -1;
    const int ostatni = n - 1;
    // In a supply-and-exhaust unit a room at the end spans both rows, 26 + 30 + 26 = 82 px at
    // scale 1, and the return lines then start from its left edge.
    const bool wysokiPokoj = SchematNawiewnoWywiewny && RodzajeBlokowSchematu[n] == kBlokPomieszczenie;
    for (int i = 0; i < n; ++i) {
        const int rodzaj = RodzajeBlokowSchematu[i + 1];
        const QString nazwa = BlokiSchematu[i + 1].str();
        if (rodzaj == 2) mieszanie = i;
        if (rodzaj == 1) odzysk = i;
        const int bx = x + i * krok;
        if (i == ostatni && wysokiPokoj) RysujBlok(pn, bx, ys, rodzaj, nazwa, ye + g.Hb - ys);
        else RysujBlok(pn, bx, ys, rodzaj, nazwa);
        if (i < ostatni) {
            p.setPen(QPen(pn.tekst, 1));
            Strzalka(p, bx + g.W, bx + krok, ys + g.Hb / 2);
        }
    }
    const int xOst = x + ostatni * krok;
    p.setFont(pn.zwykla);

    // Recirculation under the row.
    if (SchematMieszanie && mieszanie >= 0) {
        const int yr = ys + g.Hb + 8, xm = x + mieszanie * krok + g.W / 2;
        p.setPen(QPen(kSzary, 1, Qt::DotLine));
        int xs = xOst;
        if (!wysokiPokoj) {
            xs = xOst + g.W / 2;
            p.drawLine(xs, ys + g.Hb, xs, yr);
        }
        p.drawLine(xs, yr, xm, yr);
        p.drawLine(xm, yr, xm, ys + g.Hb);
        const QString nazwaMix = BlokiSchematu[mieszanie + 1].str();
        const QString przed = mieszanie > 0 ? BlokiSchematu[mieszanie].str() : QString();
        double v = 0;
        for (int m = 1; m <= std::min(IlePrzemian, MaksPrzemian); ++m) {
            const TPrzemianaWykresu& pr = Wykres.Przemiany[m];
            if (!pr.Rysuj || !TeSameLitery(pr.Punkt2.view(), nazwaMix)) continue;
            // The process from the block just before the mixing box is the fresh air, so it is
            // left out; the largest of the others counts as the return airflow.
            if (mieszanie > 0 && TeSameLitery(pr.Punkt1.view(), przed)) continue;
            v = std::max(v, pr.V);
        }
        // Negated so that NaN also falls back, first to the stored recirculation and then to the
        // extract airflow.
        if (!(v > 0)) v = SchematPrzeplywRecyrkulacji > 0 ? SchematPrzeplywRecyrkulacji : SchematPrzeplywWywiewu;
        QString t = SchematPelnaRecyrkulacja ? Wybierz("recyrk. 100%", "recirc. 100%") : Wybierz("recyrk.", "recirc.");
        if (v > 0) t += Wybierz(" wywiew V=", " return V=") + LiczbaPrzeplywuSchematu(v);
        const int tw = Szerokosc(pn.zwykla, t);
        int tx = x + krok * (mieszanie + ostatni) / 2 - tw / 2;
        // Kept inside the frame, with the left edge winning when the text is too long.
        tx = std::max(x, std::min(tx, prawa - 4 - tw));
        p.setPen(pn.tekst);
        Tekst(p, tx, yr + 1, t);
    }

    // Exhaust row of a supply-and-exhaust unit.
    if (SchematNawiewnoWywiewny) {
        QString nazwaHR = QStringLiteral("HR"), nazwaRA = QStringLiteral("RA");
        for (int i = 1; i <= n; ++i) {
            if (RodzajeBlokowSchematu[i] == 1) nazwaHR = BlokiSchematu[i].str();
            if (RodzajeBlokowSchematu[i] == kBlokPomieszczenie) nazwaRA = BlokiSchematu[i].str();
        }
        const int prHR = OstatniaPrzemianaDo(nazwaHR), prRA = OstatniaPrzemianaDo(nazwaRA);
        const auto ustawPrzemiane = [](int rekord, int nr) {
            if (rekord >= 0) ObszaryBlokow[size_t(rekord)].przemiana = nr;
        };
        // "EHA" is only a label here, so the hover record is pointed at the last process into the
        // recovery block, or failing that into the room.
        ustawPrzemiane(RysujBlok(pn, x, ye, kBlokWyrzutnia, QStringLiteral("EHA")), prHR > 0 ? prHR : prRA);
        const bool zOdzyskiem = SchematOdzysk && odzysk >= 0;
        if (zOdzyskiem)
            for (int i = 0; i < n; ++i) {
                // Every recovery block gets a twin below it, marked with an apostrophe and tied to
                // it by a dotted line.
                if (RodzajeBlokowSchematu[i + 1] != 1) continue;
                const QString nazwa = BlokiSchematu[i + 1].str();
                const int nr = OstatniaPrzemianaDo(nazwa);
                ustawPrzemiane(RysujBlok(pn, x + i * krok, ye, kBlokWywiewOdzysku, nazwa + u'\''), nr > 0 ? nr : prHR);
                p.setPen(QPen(kSzary, 1, Qt::DotLine));
                const int xc = x + i * krok + g.W / 2;
                p.drawLine(xc, ys + g.Hb, xc, ye);
            }
        // The exhaust path leftwards, around the recuperator's exhaust side.
        const int srodek = ye + g.Hb / 2;
        p.setPen(QPen(pn.tekst, 1));
        int xb = xOst;
        if (!wysokiPokoj) {
            xb = xOst + g.W / 2;
            p.drawLine(xb, ys + g.Hb, xb, srodek);
        }
        // Goes from right to left, drawing the line up to each recovery block and resuming at its
        // left edge, so the line does not cross a block already painted.
        if (zOdzyskiem)
            for (int i = n - 1; i >= 0; --i) {
                if (RodzajeBlokowSchematu[i + 1] != 1) continue;
                const int bl = x + i * krok;
                if (xb > bl + g.W + 1) p.drawLine(xb, srodek, bl + g.W + 1, srodek);
                xb = std::min(xb, bl);
            }
        p.drawLine(xb, srodek, x + g.W, srodek);
        p.drawLine(x + g.W, srodek, x + g.W + 4, srodek - 3);
        p.drawLine(x + g.W, srodek, x + g.W + 4, srodek + 3);
        if (SchematSekcjeWywiewu && odzysk >= 0) {
            const int m = std::clamp(SchematIleSekcjiWywiewu, 0, int(SchematRodzajeWywiewu.size()));
            const QString opis = Wybierz(
                "Sekcja po stronie WYWIEWU (przed odzyskiem) - kondycjonuje powietrze wywiewane, zanim trafi do "
                "rekuperatora.",
                "Exhaust-side section (before recovery) - conditions the exhaust air before it enters the recuperator.");
            for (int j = 0; j < m; ++j) {
                const int rodzaj = SchematRodzajeWywiewu[size_t(j)];
                const QString nazwa = rodzaj == 3   ? QStringLiteral("CC'")
                                      : rodzaj == 4 ? QStringLiteral("HC'")
                                      : rodzaj == 5 ? QStringLiteral("SPR")
                                                    : QStringLiteral("?");
                // Sections follow the air from the room, so the last one sits next to the
                // recuperator. With recovery in column 1 and two sections, the first takes column
                // 3 and the second column 2. They are painted over the path line drawn above.
                const int rekord = RysujBlok(pn, x + odzysk * krok + (m - j) * krok, ye, rodzaj, nazwa);
                if (rekord >= 0) {
                    ObszaryBlokow[size_t(rekord)].przemiana = prHR;
                    ObszaryBlokow[size_t(rekord)].podpis = opis;
                }
            }
        }
        p.setFont(pn.zwykla);
        p.setPen(pn.tekst);
        if (SchematPrzeplywWyrzutu > 0)
            Tekst(p, x, ye + g.Hb + 1, Wybierz("wyrzut V=", "exhaust V=") + LiczbaPrzeplywuSchematu(SchematPrzeplywWyrzutu));
        if (SchematPrzeplywWywiewu > 0) {
            const QString t = Wybierz("wywiew V=", "return V=") + LiczbaPrzeplywuSchematu(SchematPrzeplywWywiewu);
            // Right-aligned to end 4 px before the last column, clear of a tall room block.
            Tekst(p, xOst - 4 - Szerokosc(pn.zwykla, t), ye - 12, t);
        }
    }

    // Airflows over the supply row, and the title.
    p.setFont(pn.zwykla);
    p.setPen(pn.tekst);
    if (SchematPrzeplywCzerpni > 0)
        Tekst(p, x, ys - 12, Wybierz("czerpnia V=", "intake V=") + LiczbaPrzeplywuSchematu(SchematPrzeplywCzerpni));
    if (PrzeplywSchematu > 0)
        Tekst(p, x + ostatni * krok - 24, ys - 12,
              Wybierz("nawiew V=", "supply V=") + LiczbaPrzeplywuSchematu(PrzeplywSchematu));
    p.setFont(pn.gruba);
    Tekst(p, x, y - 5, tytul);
    // Set at the very end, so a panel that stops early leaves the previous edges in place.
    DolSchematu = dol;
    GoraSchematu = gora;
}

}  // namespace

// Sizes follow the scale `s`, while the block width is an equal share of the room `A` after the
// gaps, between 20 and 52 at scale 1. Five blocks in 300 px get (300 - 64) / 5 = 47. The lower
// limit wins, so a crowded row can be wider than `A`.
TGeometriaSchematu GeometriaSchematu(double s, int A, int n, bool pierwszy, bool nawiewnoWywiewny, bool mieszanie)
{
    TGeometriaSchematu g;
    g.Czcionka = std::max(5, R(7 * s));
    g.Hb = R(26 * s);
    g.G = R(16 * s);
    g.E = R(30 * s);
    g.T = R(24 * s);
    g.W = n > 0 ? (A - (n - 1) * g.G) / n : 0;
    g.W = std::max(std::min(g.W, R(52 * s)), R(20 * s));
    // Extra height at the top, given to the first panel, which carries the icons.
    g.P = pierwszy ? 18 : 0;
    // g.B is the full height of the frame and g.D the depth from the panel's y to just above its
    // lower edge. Both repeat the margins used for `dol` and `gora` in RysujPanel, so they have to
    // change together.
    if (nawiewnoWywiewny) {
        g.D = g.T + g.Hb + g.E + g.Hb + 14;
        g.B = g.T + g.Hb + g.E + g.Hb + g.P + 24;
    } else if (mieszanie) {
        g.D = g.T + g.Hb + 16;
        g.B = g.T + g.Hb + g.P + 28;
    } else {
        g.D = g.T + g.Hb;
        g.B = g.T + g.Hb + g.P + 16;
    }
    return g;
}

int SzerokoscDostepnaSchematu()
{
    const QRect tab = StanOknaGlownego.ProstokatTabeli;
    const int szer = ObrazWykresu.isNull() ? StanOknaGlownego.SzerokoscObrazu : ObrazWykresu.width();
    int a = szer - 56;
    // Under the table the panel may reach from the picture's left side to the table's right edge;
    // beside it, only what remains to the right. With a 1200 px picture and that edge at 400 this
    // gives 352 or 764.
    if (!tab.isEmpty()) a = UkladMolliera() ? tab.left() + tab.width() - 48 : szer - (tab.left() + tab.width()) - 36;
    return std::max(a, 120);
}

QString LiczbaPrzeplywuSchematu(double v)
{
    return QString::number(R(core::CzyIP() ? V2CFM(v) : v));
}

// Carries the closing bracket of the "(supply V=" opened in Tytul, so it does not suit text
// without one.
QString JednostkaPrzeplywuSchematu()
{
    return core::CzyIP() ? QStringLiteral(" CFM)") : QStringLiteral(" m3/h)");
}

// Because nothing thrown leaves this function, the caller goes on to reset NastepnySchematY after
// a failed stacked panel.
void RysujJedenSchemat(int y0, bool pierwszy, int k)
{
    try {
        RysujPanel(y0, pierwszy, k);
    } catch (...) {
        // A fault ends this panel only; the redraw goes on.
    }
}

void RysujSchematBlokowy()
{
    ObszaryBlokow.clear();
    const int uklad = StanOknaGlownego.ComboBox2 > 0 ? 1 : 0;
    if (uklad != UkladSchematu && UkladSchematu != -1) {
        // The offsets belonged to the other layout's chart.
        PrzesuniecieSchematuX = PrzesuniecieSchematuY = 0;
        SchematPrzypiety = false;
        PrzesuwanieSchematu = false;
        PinezkaSchematuT = PinezkaSchematuX = -9999;
    }
    UkladSchematu = uklad;
    // Cleared before the checks for a hidden or collapsed diagram, so the mouse finds no areas of
    // a panel that is no longer drawn.
    ProstokatSchematu = IkonaPinezkiSchematu = UchwytRozmiaruSchematu = QRect();
    IkonaZwijaniaSchematu = UchwytZwinietegoSchematu = QRect();
    DolSchematu = 0;
    if (!StanOknaGlownego.SchematWidoczny || ObrazWykresu.isNull()) return;
    // Leaves before the chains are rebuilt, so a collapsed diagram keeps its block list and shows
    // only the handle.
    if (SchematZwiniety) {
        int x = PozycjaSchematuX, y = PozycjaSchematuY;
        // No panel has been placed yet, so the handle goes near the bottom left corner.
        if (x <= 0 && y <= 0) {
            x = 40;
            y = ObrazWykresu.height() - 60;
        }
        QPainter p(&ObrazWykresu);
        UchwytZwinietegoSchematu = RysujUchwytPanelu(p, x, y, KolorTlaWykresu, KolorTekstuWykresu);
        return;
    }
    const int c = ZbudujLancuchyPrzemian();
    if (c < 2) {
        bool jestOA = false;
        for (int i = 1; i <= std::min(IlePunktow, MaksPunktow) && !jestOA; ++i)
            jestOA = TeSameLitery(Wykres.Punkty[i].Nazwa.view(), u"OA");
        // With fewer than two chains the present block list is kept if it has at least two blocks
        // and either a point named OA exists or full recirculation is set. Otherwise the single
        // chain is loaded, and with no chain the list is emptied.
        if ((!jestOA && !SchematPelnaRecyrkulacja) || IleBlokowSchematu <= 1) {
            if (c != 1) {
                IleBlokowSchematu = 0;
                return;
            }
            WczytajLancuchDoSchematu(0);
            if (IleBlokowSchematu < 2) return;
        }
        // Needed after both paths, since neither a kept list nor a loaded chain is sure to contain
        // the mixing point.
        WstawBlokMieszania();
        RysujJedenSchemat(kBrakPozycji, true, 0);
        return;
    }
    bool pierwszy = true;
    for (int i = 0; i < c; ++i) {
        WczytajLancuchDoSchematu(i);
        if (IleBlokowSchematu < 2) continue;
        if (pierwszy) {
            // The number comes from the chain's index, so it does not close up when a chain is
            // skipped.
            RysujJedenSchemat(kBrakPozycji, true, i + 1);
            pierwszy = false;
        } else {
            // Puts the next panel above the one just drawn. The 22 px are measured to g.D, and the
            // frame reaches a little lower, so a plain panel leaves a gap of 14.
            NastepnySchematY = GoraSchematu - 22;
            RysujJedenSchemat(kBrakPozycji, false, i + 1);
            // Without this reset the first panel of the next redraw would be placed as if it were
            // stacked too.
            NastepnySchematY = kBrakPozycji;
        }
    }
}

}  // namespace analysis
